// The room-name dialog, shown for real from a room-name press on the key plan:
// its layout, "OK" and "キャンセル" by mouse and keyboard, the name it keeps from
// one use to the next, and the 51st name that gets no dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "TestSupport.h"
#include "model/ProjectData.h"
#include "ui/Unit_UiServices.h"
#include "plan/KeyPlanInput.h"
#include "plan/Unit_Shitsu.h"

namespace {

// Records messages as the test seam does, but shows the real room-name dialog,
// running `inDialog` once it is up (the dialog must be closed there).
class RealDialogUi : public RecordingUiServices {
 public:
  std::function<void()> inDialog;
  int dialogs = 0;

  bool RunModal(ModalForm form) override {
    ++dialogs;
    if (!inDialog) {
      ADD_FAILURE() << "no dialog expected";
      return false;
    }
    QTimer::singleShot(0, Form_Shitsu, inDialog);
    return QtUiServices().RunModal(form);
  }
};

class RoomNameDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
  void SetUp() override {
    // The dialog as at its first use: nothing chosen, nothing typed.
    Form_Shitsu->ComboBox1->setCurrentIndex(-1);
    Form_Shitsu->ComboBox1->setEditText(QString());
    ResetProjectData(Project);
    SetUiServices(&ui);
  }
  void TearDown() override {
    SetUiServices(&TestUi());
    EXPECT_FALSE(Form_Shitsu->isVisible());
  }

  // A room-name press on the 1F plan at the plan point (x, y), 100 %.
  void Press(int x, int y, std::function<void()> inDialog) {
    ui.inDialog = std::move(inDialog);
    EXPECT_TRUE(KeyPlanMouseDown(Project, Floor1F, Qt::LeftButton, x, y, {KeyPlanMode::RoomName, -1, -1}));
  }

  static void Pick(int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Form_Shitsu->ComboBox1, Qt::Key_Down);
  }
  static void ClickOk() { QTest::mouseClick(Form_Shitsu->Button1, Qt::LeftButton); }
  static void ClickCancel() { QTest::mouseClick(Form_Shitsu->Button2, Qt::LeftButton); }

  RealDialogUi ui;
};

TEST_F(RoomNameDialogTest, LayoutAsTheDialogIsCreated) {
  TForm_Shitsu d;  // as at the first use
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(d.windowTitle().isEmpty());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(d.size(), QSize(334, 212));

  struct Place {
    QWidget* w;
    QRect rect;
    int fontPx;
  };
  for (const Place& p : {Place{d.Label1, {48, 48, 90, 15}, 15}, Place{d.Label2, {48, 72, 230, 13}, 13},
                         Place{d.ComboBox1, {48, 88, 233, 27}, 19}, Place{d.Button1, {48, 144, 113, 25}, 15},
                         Place{d.Button2, {168, 144, 113, 25}, 13}}) {
    SCOPED_TRACE(p.w->objectName().toStdString());
    if (qobject_cast<QLabel*>(p.w)) {  // a label is as wide and as tall as its caption needs
      EXPECT_EQ(p.w->pos(), p.rect.topLeft());
      EXPECT_GE(p.w->height(), p.rect.height());
      EXPECT_LT(p.w->geometry().bottom(), p.w == d.Label1 ? 72 : 88) << "above the control below it";
      EXPECT_GE(p.w->width(), std::max(p.rect.width(), p.w->sizeHint().width()));
      EXPECT_LE(p.w->geometry().right(), d.width());
    } else {
      EXPECT_EQ(p.w->geometry(), p.rect);
    }
    EXPECT_EQ(p.w->font().pixelSize(), p.fontPx);
  }
  EXPECT_EQ(d.Label1->text(), QStringLiteral("室名入力BOX"));
  EXPECT_EQ(d.Label2->text(), QStringLiteral("（下の▼を押すと室名のリストが現れます）"));
  EXPECT_EQ(d.Button1->text(), QStringLiteral("OK"));
  EXPECT_EQ(d.Button2->text(), QStringLiteral("キャンセル"));
  EXPECT_TRUE(d.Button1->isDefault());

  EXPECT_TRUE(d.ComboBox1->isEditable());
  EXPECT_TRUE(d.ComboBox1->currentText().isEmpty());
  QStringList items;
  for (int i = 0; i < d.ComboBox1->count(); ++i) items << d.ComboBox1->itemText(i);
  EXPECT_EQ(items, QStringList({"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６", "和８", "和４５", "洗面",
                                "浴室", "便所", "洋６", "洋４５", "納戸", "階段", "ホール", "押入", "物入"}));

  // Tab order: OK, キャンセル, the room name.
  std::vector<QWidget*> order;
  for (QWidget* w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w == d.ComboBox1->lineEdit() ? d.ComboBox1 : w);
  order.erase(std::unique(order.begin(), order.end()), order.end());
  EXPECT_EQ(order, (std::vector<QWidget*>{d.Button1, d.Button2, d.ComboBox1}));
}

// The first use: "OK" without a choice gives an empty name.
TEST_F(RoomNameDialogTest, OkWithoutAChoiceStoresAnEmptyName) {
  Press(128, 320, ClickOk);
  ASSERT_EQ(Project.RoomNameCount[Floor1F], 1);
  EXPECT_EQ(Project.RoomNames[Floor1F][1], (RoomLabel{"128", "320", ""}));
}

TEST_F(RoomNameDialogTest, PickedNameIsStoredOnOkAndKeptForTheNextUse) {
  Press(128, 320, [] {
    Pick(2);  // 居間, 台所
    EXPECT_EQ(Project.CurrentRoomName, QStringLiteral("台所"));
    ClickOk();
  });
  ASSERT_EQ(Project.RoomNameCount[Floor1F], 1);
  EXPECT_EQ(Project.RoomNames[Floor1F][1], (RoomLabel{"128", "320", "台所"}));

  // The dialog opens with the name given last; Enter repeats it.
  Press(200, 400, [] {
    EXPECT_EQ(Form_Shitsu->ComboBox1->currentText(), QStringLiteral("台所"));
    QTest::keyClick(Form_Shitsu->ComboBox1, Qt::Key_Return);
  });
  ASSERT_EQ(Project.RoomNameCount[Floor1F], 2);
  EXPECT_EQ(Project.RoomNames[Floor1F][2], (RoomLabel{"200", "400", "台所"}));
  EXPECT_EQ(ui.dialogs, 2);
  EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(RoomNameDialogTest, CancelStoresNothingButTheDialogKeepsTheName) {
  Press(128, 320, [] {
    Pick(19);  // down to the last item, 物入
    ClickCancel();
  });
  EXPECT_EQ(Project.RoomNameCount[Floor1F], 0);
  EXPECT_EQ(Project.RoomNames[Floor1F][1], RoomLabel{});
  EXPECT_EQ(Project.CurrentRoomName, QStringLiteral("物入"));  // it follows the combo box whatever the close

  Press(128, 320, [] {
    EXPECT_EQ(Form_Shitsu->ComboBox1->currentText(), QStringLiteral("物入"));
    QTest::keyClick(Form_Shitsu->ComboBox1, Qt::Key_Escape);
  });
  EXPECT_EQ(Project.RoomNameCount[Floor1F], 0);
}

TEST_F(RoomNameDialogTest, TypedNameIsTakenAsTyped) {
  Press(128, 320, [] {
    QLineEdit* edit = Form_Shitsu->ComboBox1->lineEdit();
    edit->selectAll();
    // Japanese text arrives from the input method as a committed string.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("書斎"));
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(Project.CurrentRoomName, QStringLiteral("書斎"));
    ClickOk();
  });
  EXPECT_EQ(Project.RoomNames[Floor1F][1].Name, QStringLiteral("書斎"));
  EXPECT_EQ(Form_Shitsu->ComboBox1->count(), 19);  // the list itself does not grow
}

TEST_F(RoomNameDialogTest, FiftyFirstNameGetsTheMessageAndNoDialog) {
  for (int i = 1; i <= 50; ++i)
    Project.RoomNames[Floor1F][static_cast<std::size_t>(i)] = {"64", QString::number(24 + 8 * i), "和６"};
  Project.RoomNameCount[Floor1F] = 50;
  const RoomLabelList before = Project.RoomNames[Floor1F];
  Press(600, 600, nullptr);
  EXPECT_EQ(ui.dialogs, 0);
  EXPECT_EQ(ui.Messages(), QStringList({QStringLiteral("室名の入力数が50個を越えました。\r不要な室名を削除してください！")}));
  EXPECT_EQ(Project.RoomNameCount[Floor1F], 50);
  EXPECT_EQ(Project.RoomNames[Floor1F], before);
}

}  // namespace
