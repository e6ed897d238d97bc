// The definitions page of the bearing-wall window driven offscreen: the lists,
// faces and totals, the multiplier edits and radio buttons of the placing
// pages, the opening-reduction table, and the page's texts through the project
// file.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "app/JkFixtures.h"
#include "TestHelpers.h"
#include "app/SavedWindows.h"
#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/ProjectImage.h"
#include "app/Unit_Main.h"
#include "app/Unit_ProjectForms.h"
#include "walls/Unit_Wall.h"
#include "walls/WallSpecs.h"
#include "model/WallWindowState.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '"' << l.join(QStringLiteral("|")).toStdString() << '"';
}

namespace {

TForm_Wall& W() { return *Form_Wall; }
QLineEdit* E(int n) { return W().DefinitionEdit(n); }

// A user's pick from the drop-down list of a combo box.
void PickItem(QComboBox* c, int index) {
  c->showPopup();
  QAbstractItemView* view = c->view();
  QApplication::processEvents();
  const QRect r = view->visualRect(view->model()->index(index, 0));
  ASSERT_TRUE(r.isValid());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
}

// Key presses that carry the characters of a text, one each (Japanese too).
void Keys(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types over the whole text of an edit, key by key.
void TypeOver(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  if (text.isEmpty())
    QTest::keyClick(e, Qt::Key_Backspace);
  else
    Keys(e, text);
}

// Moves the focus from one edit to another as a Tab press would.
void Leave(QLineEdit* from, QWidget* to) {
  from->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(from->hasFocus());
  to->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(to->hasFocus());
}

class DefinitionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenWallWindow([] {
      QApplication::setActiveWindow(Form_Main);
      Project.WallWindow = WallWindowDefaults();
      W().RefreshDefinitionsFromState();
      for (int k = 1; k <= 4; ++k) Project.PanelWallMultiplier[k] = Project.PanelQuasiWallMultiplier[k] = 0;
    });
    PickPage(WallPage::Definitions);
    TestUi().Clear();
  }
  void TearDown() override {
    // No edit keeps the focus (leaving it later would run its exit), no box its tick.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    for (int k = 1; k <= 10; ++k) W().CheckBoxAt(k)->setChecked(false);
    TestUi().Clear();
    Project.WallWindow = WallWindowDefaults();
    W().RefreshDefinitionsFromState();
  }

  // The page shows what the state holds.
  static void ExpectPageShowsState() {
    const WallWindowState& w = Project.WallWindow;
    for (int k = 1; k <= kWallComboCount; ++k) {
      EXPECT_EQ(W().ComboBoxAt(k)->currentIndex(), w.ComboIndex[k]) << "ComboBox" << k;
      EXPECT_EQ(W().ComboBoxAt(k)->currentText(), w.ComboText[k]) << "ComboBox" << k;
    }
    for (int n = 0; n <= kWallLastStoredEdit; ++n) {
      if (IsWallStoredEdit(n)) {
        EXPECT_EQ(E(n)->text(), w.Edit(n)) << "Edit" << n;
      }
    }
  }
};

// ---------------------------------------------------------------------------
// The page as created

TEST_F(DefinitionsPageTest, ControlsAsCreated) {
  ExpectPageShowsState();
  // The lists as laid out (the program's start then picks their item 0): the
  // first rows of each block show a text with no item selected, 面材壁倍率-3
  // and 面材準耐-2 the text of their item 1.
  EXPECT_EQ(W().ComboBox1->currentIndex(), -1);
  EXPECT_EQ(W().ComboBox1->currentText(), QStringLiteral("構造用MFD N50@75"));
  EXPECT_EQ(W().ComboBox1->itemText(0), QStringLiteral("構造用MDF N50@75"));
  EXPECT_EQ(W().ComboBox7->itemText(0), QStringLiteral("構造用MFD N50@75"));
  EXPECT_EQ(W().ComboBox2->currentText(), QStringLiteral("ダイライトMu厚12.5大壁床勝"));
  EXPECT_EQ(W().ComboBox5->currentIndex(), -1);
  EXPECT_EQ(W().ComboBox5->currentText(), W().ComboBox5->itemText(1));
  EXPECT_EQ(W().ComboBox10->currentText(), QStringLiteral("石膏ボード厚12.5大壁床勝"));
  EXPECT_EQ(W().ComboBox3->count(), 7);
  EXPECT_EQ(W().ComboBox3->itemText(6), QString());
  EXPECT_EQ(W().ComboBox4->count(), 3);
  for (int k = 1; k <= kWallComboCount; ++k) EXPECT_TRUE(W().ComboBoxAt(k)->isEditable());
  // Faces, totals, names, the reduction table.
  const char* faces = "3.7 2.4 2.5 0.9 1.6 0.9 0.0 0.0 3.7 2.4 2.5 0.9 1.6 0.9 0.0 0.0 "
                      "6.1 3.4 2.5 0.0 6.1 3.4 2.5 0.0";
  const QStringList texts = QString::fromLatin1(faces).split(' ');
  for (int n = 20; n <= 43; ++n) EXPECT_EQ(E(n)->text(), texts[n - 20]) << n;
  EXPECT_EQ(W().Edit16->text(), QStringLiteral("ユーザー定義（記入-3)"));
  EXPECT_EQ(W().Edit44->text(), "0.8");
  EXPECT_EQ(W().Edit63->text(), "2.6");
  EXPECT_EQ(W().Edit64->text(), "0.0");
  EXPECT_EQ(W().Edit73->text(), "0.0");
  EXPECT_FALSE(W().CheckBox1->isChecked());
  EXPECT_EQ(W().CheckBox1->text(), QString());
  // Face and total edits keep the input method closed; names do not.
  EXPECT_FALSE(W().Edit20->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_FALSE(W().Edit43->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(W().Edit5->testAttribute(Qt::WA_InputMethodEnabled));
  // Where the rows stand: faces at 386, totals at 443, rows 48 px apart.
  EXPECT_EQ(W().ComboBox1->geometry().topLeft(), QPoint(120, 56));
  EXPECT_EQ(W().Edit20->geometry(), QRect(386, 56, 57, 23));
  EXPECT_EQ(W().Edit36->geometry(), QRect(443, 80, 57, 23));
  EXPECT_EQ(W().Edit22->geometry().topLeft(), QPoint(386, 104));
  EXPECT_EQ(W().Edit28->geometry().topLeft(), QPoint(386, 277));
  EXPECT_EQ(W().Edit17->geometry().topLeft(), QPoint(120, 445));
  EXPECT_EQ(W().Edit20->parentWidget(), W().TabSheet1);
  EXPECT_EQ(W().CheckBox10->parentWidget(), W().TabSheet1);
}

// ---------------------------------------------------------------------------
// Lists, faces and totals

TEST_F(DefinitionsPageTest, PickingASpecificationWritesItsMultiplier) {
  PickItem(W().ComboBox1, 5);  // 耐力なし材
  EXPECT_EQ(W().Edit20->text(), "0.0");
  EXPECT_EQ(W().Edit36->text(), "2.4");
  EXPECT_EQ(Project.WallWindow.ComboIndex[1], 5);
  EXPECT_EQ(Project.WallWindow.ComboText[1], QStringLiteral("耐力なし材"));

  PickItem(W().ComboBox3, 6);  // the empty item writes nothing
  EXPECT_EQ(W().Edit22->text(), "2.5");
  EXPECT_EQ(W().Edit37->text(), "3.4");
  EXPECT_EQ(Project.WallWindow.ComboIndex[3], 6);

  PickItem(W().ComboBox12, 2);  // 耐力なし内装材 for face (2) of 面材準耐-3
  EXPECT_EQ(W().Edit33->text(), "0.0");
  EXPECT_EQ(W().Edit42->text(), "1.6");

  // Picking the item shown again writes its multiplier again.
  TypeOver(W().Edit20, "1.1");
  PickItem(W().ComboBox1, 5);
  EXPECT_EQ(W().Edit20->text(), "0.0");
  ExpectPageShowsState();
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(DefinitionsPageTest, TypingANameOfOneself) {
  PickItem(W().ComboBox2, 1);
  QLineEdit* line = W().ComboBox2->lineEdit();
  line->setFocus();
  line->selectAll();
  Keys(line, "OSB");
  QTest::keyClick(line, Qt::Key_Return);  // neither adds nor picks an item
  EXPECT_EQ(Project.WallWindow.ComboIndex[2], -1);
  EXPECT_EQ(Project.WallWindow.ComboText[2], "OSB");
  EXPECT_EQ(W().ComboBox2->count(), 3);
  EXPECT_EQ(W().Edit21->text(), "0.9");  // only the name changes
  // The list itself no longer has the item picked before, and the name typed
  // stays as typed, the cursor where the typing left it.
  EXPECT_EQ(W().ComboBox2->currentIndex(), -1);
  EXPECT_EQ(W().ComboBox2->currentText(), "OSB");
  line->setCursorPosition(1);
  Keys(line, "x");
  EXPECT_EQ(W().ComboBox2->currentText(), "OxSB");
  EXPECT_EQ(line->cursorPosition(), 2);
  ExpectPageShowsState();
  // Typing an item's own text selects nothing either.
  line->selectAll();
  Keys(line, QStringLiteral("耐力なし内装材"));
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(Project.WallWindow.ComboIndex[2], -1);
  EXPECT_EQ(W().Edit21->text(), "0.9");
}

// Activation leaves the specifications as picked: the lists name the
// specifications whose multipliers the faces hold, and the image built for a
// save names them too.
TEST_F(DefinitionsPageTest, ActivationKeepsTheSpecificationsPicked) {
  PickItem(W().ComboBox1, 5);  // 耐力なし材: Edit20 "0.0", Edit36 "2.4"
  PickItem(W().ComboBox8, 1);  // 石膏ボード: Edit29 "0.9"
  PickItem(W().ComboBox9, 2);
  QLineEdit* line = W().ComboBox9->lineEdit();
  line->setFocus();
  line->selectAll();
  Keys(line, QStringLiteral("自社仕様"));
  line->clearFocus();
  const WallWindowState picked = Project.WallWindow;

  RunFormActivate(Form_Wall);
  EXPECT_EQ(Project.WallWindow, picked);
  ExpectPageShowsState();
  EXPECT_EQ(W().ComboBox1->currentText(), QStringLiteral("耐力なし材"));
  EXPECT_EQ(W().ComboBox9->currentText(), QStringLiteral("自社仕様"));
  EXPECT_EQ(W().ComboBox3->currentIndex(), -1);  // never picked: as laid out
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 2.4);
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[1], 4.6);

  BuildProjectImage();
  EXPECT_EQ(Project.GeneralItemsText[35], "5");   // ComboBox1
  EXPECT_EQ(Project.GeneralItemsText[37], "0");   // ComboBox3, never picked: the item its text names
  EXPECT_EQ(Project.GeneralItemsText[42], "1");   // ComboBox8
  EXPECT_EQ(Project.GeneralItemsText[43], "-1");  // ComboBox9, a name of its own
  EXPECT_EQ(Project.GeneralItemsText[51], "0.0");  // Edit20
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(DefinitionsPageTest, TypingInFacesAndTotals) {
  // "0" over face (1) of 面材壁倍率-2: the total's handler rewrites it "0.0".
  TypeOver(W().Edit22, "0");
  EXPECT_EQ(W().Edit37->text(), "0.9");
  EXPECT_EQ(W().Edit22->text(), "0.0");
  // The same in 面材壁倍率-1 leaves the "0".
  TypeOver(W().Edit20, "0");
  EXPECT_EQ(W().Edit20->text(), "0");
  EXPECT_EQ(W().Edit36->text(), "2.4");
  // Emptying a face shows "0.0" at once and the total drops by its value.
  TypeOver(W().Edit26, "1.5");
  TypeOver(W().Edit27, "0.8");
  EXPECT_EQ(W().Edit39->text(), "2.3");
  TypeOver(W().Edit27, "");
  EXPECT_EQ(W().Edit27->text(), "0.0");
  EXPECT_EQ(W().Edit39->text(), "1.5");
  // A total cannot be typed over: the first key puts the sum back.
  W().Edit40->setFocus();
  W().Edit40->end(false);
  QTest::keyClick(W().Edit40, Qt::Key_5);
  EXPECT_EQ(W().Edit40->text(), "6.1");
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  ExpectPageShowsState();
}

TEST_F(DefinitionsPageTest, AFaceThatIsNoNumberKeepsTheTotal) {
  // A number on its way: no message, the total as it was.
  TypeOver(W().Edit21, "-");
  EXPECT_EQ(W().Edit36->text(), "6.1");
  QTest::keyClicks(W().Edit21, "0.4");
  EXPECT_EQ(W().Edit36->text(), "3.3");
  TypeOver(W().Edit21, ".");
  EXPECT_EQ(W().Edit36->text(), "3.3");
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  // Letters: one message in plain words, however many keys follow.
  TypeOver(W().Edit21, "2.4");
  QTest::keyClicks(W().Edit21, "ab");
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("面材壁倍率-1 片面(2)の倍率「2.4a」が数値ではありません。\r"
                                       "基準壁倍率計は前の値のままです。")});
  EXPECT_EQ(W().Edit21->text(), "2.4ab");
  EXPECT_EQ(W().Edit36->text(), "6.1");
  // The other face and a click on the total say nothing more.
  TypeOver(W().Edit20, "1.0");
  QTest::mouseClick(W().Edit36, Qt::LeftButton);
  EXPECT_EQ(TestUi().Messages().size(), 1);
  EXPECT_EQ(W().Edit36->text(), "6.1");
  // Mended, the row adds up again.
  QTest::keyClick(W().Edit21, Qt::Key_Backspace);
  QTest::keyClick(W().Edit21, Qt::Key_Backspace);
  EXPECT_EQ(W().Edit36->text(), "3.4");
  EXPECT_EQ(TestUi().Messages().size(), 1);
}

TEST_F(DefinitionsPageTest, ClickingATotalPutsTheSumBack) {
  Project.WallWindow.Edit(37) = "9.9";  // as a project file may hold it
  Project.WallWindow.Edit(23) = "0";
  W().RefreshDefinitionsFromState();
  EXPECT_EQ(W().Edit37->text(), "9.9");  // showing runs no handler
  QTest::mouseClick(W().Edit37, Qt::LeftButton);
  EXPECT_EQ(W().Edit23->text(), "0.0");
  EXPECT_EQ(W().Edit37->text(), "2.5");
}

TEST_F(DefinitionsPageTest, TextsSetByTheProgramRunTheHandlers) {
  W().Edit24->setText("2.0");
  EXPECT_EQ(W().Edit38->text(), "2.9");
  EXPECT_EQ(Project.WallWindow.Edit(38), "2.9");
  W().Edit35->setText("");
  EXPECT_EQ(W().Edit35->text(), "0.0");
  // Names and the reduction table just keep their texts.
  W().Edit6->setText(QStringLiteral("自社仕様"));
  W().Edit50->setText("3.1");
  EXPECT_EQ(Project.WallWindow.Edit(6), QStringLiteral("自社仕様"));
  EXPECT_EQ(Project.WallWindow.Edit(50), "3.1");
}

TEST_F(DefinitionsPageTest, TheWheelChangesNoList) {
  PickItem(W().ComboBox4, 1);
  const WallWindowState before = Project.WallWindow;
  QWidget* target = W().ComboBox4;
  const QPointF pos(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &e);
  EXPECT_EQ(W().ComboBox4->currentIndex(), 1);
  EXPECT_EQ(Project.WallWindow, before);
}

// ---------------------------------------------------------------------------
// Multiplier edits and radio buttons of the placing pages

TEST_F(DefinitionsPageTest, LeavingAMultiplierEdit) {
  PickPage(WallPage::BearingWalls);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 6.1);  // from the activation
  TypeOver(W().Edit1, "5.0");
  Leave(W().Edit1, W().Edit2);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 5.0);
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  TypeOver(W().Edit2, "");
  Leave(W().Edit2, W().Edit3);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("面材の壁倍率が正しくありません！")});
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[2], 3.4);
  EXPECT_EQ(W().Edit2->text(), "");  // the text stays as typed

  // A changed total reaches its kind's variable and edit at once; the next
  // activation puts every total back into the edits, over a value typed there.
  TypeOver(W().Edit26, "1.5");
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[4], 1.5);
  EXPECT_EQ(W().Edit4->text(), "1.5");
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 5.0);
  RunFormActivate(Form_Wall);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 6.1);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[4], 1.5);
  EXPECT_EQ(W().Edit1->text(), "6.1");
  EXPECT_EQ(W().Edit4->text(), "1.5");

  TestUi().Clear();
  PickPage(WallPage::QuasiWalls);
  TypeOver(W().Edit10, "abc");
  Leave(W().Edit10, W().Edit11);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("面材の準耐力壁倍率が正しくありません！")});
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[4], 0.0);
  TestUi().Clear();
  TypeOver(W().Edit11, "abc");  // the reduction edits have no exit
  Leave(W().Edit11, W().Edit12);
  TypeOver(W().Edit9, "0.75");
  Leave(W().Edit9, W().Edit8);
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[3], 0.75);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(DefinitionsPageTest, QuasiKindPressesTakeTheKindSelectedBefore) {
  PickPage(WallPage::QuasiWalls);
  ASSERT_TRUE(W().RadioButton7->isChecked());
  W().RadioButton7->setFocus();  // no multiplier edit left by the presses below
  Project.PanelQuasiWallMultiplier[2] = 3.4;
  W().Edit7->setText("2.2");
  W().Edit8->setText("1.7");
  QTest::mouseClick(W().RadioButton8, Qt::LeftButton);
  EXPECT_TRUE(W().RadioButton8->isChecked());
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[1], 2.2);
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[2], 3.4);  // untouched by that press
  QTest::mouseClick(W().RadioButton8, Qt::RightButton);  // any button, the same kind
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[2], 1.7);

  W().Edit8->setText("x");
  QTest::mouseClick(W().RadioButton9, Qt::LeftButton);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("面材準耐-2の倍率「x」が数値ではありません。")});
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[2], 1.7);
  TestUi().Clear();

  // The reduction rows only check the coefficient of the row selected before.
  ASSERT_TRUE(W().RadioButton11->isChecked());
  W().Edit11->setText("");
  W().Edit12->setText("abc");
  QTest::mouseClick(W().RadioButton12, Qt::LeftButton);
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("開口低減「全開口」の係数「」が数値ではありません。")});
  EXPECT_TRUE(W().RadioButton12->isChecked());
  TestUi().Clear();
  W().Edit12->setText("0.22");
  QTest::mouseClick(W().RadioButton15, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// ---------------------------------------------------------------------------
// Opening reduction

TEST_F(DefinitionsPageTest, CheckBoxesComputeTheirRow) {
  const QString warning = QStringLiteral("準耐力壁は、横架材間垂直距離の80%以上必要です。");
  // As created (H "0.0") no box does anything.
  for (int k = 1; k <= 10; ++k) QTest::mouseClick(W().CheckBoxAt(k), Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_EQ(Project.WallWindow, WallWindowDefaults());

  struct Case {
    int box;
    QLineEdit *h, *H, *result;
    const char *hText, *HText, *expected;
    bool warns;
  };
  const Case cases[] = {
      {1, W().Edit44, W().Edit49, W().Edit54, "0.8", "3.2", "0.15", false},
      {5, W().Edit48, W().Edit53, W().Edit58, "2.0", "3.0", "0.40", true},
      {5, W().Edit48, W().Edit53, W().Edit58, "2.7", "3.0", "0.54", false},
      {10, W().Edit63, W().Edit68, W().Edit73, "2.4", "3.0", "0.48", false},  // exactly 80 %
      {10, W().Edit63, W().Edit68, W().Edit73, "1.2", "1.5", "0.48", false},  // the same, 1.2/1.5
      {7, W().Edit60, W().Edit65, W().Edit70, "0.29", "1.2", "0.15", false},  // 0.145
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    TestUi().Clear();
    TypeOver(c.h, QString::fromLatin1(c.hText));
    TypeOver(c.H, QString::fromLatin1(c.HText));
    QTest::mouseClick(W().CheckBoxAt(c.box), Qt::LeftButton);
    EXPECT_EQ(c.result->text(), QString::fromLatin1(c.expected));
    EXPECT_EQ(TestUi().Messages(), c.warns ? QStringList{warning} : QStringList{});
  }
  // Clearing the tick computes again.
  if (!W().CheckBox1->isChecked()) QTest::mouseClick(W().CheckBox1, Qt::LeftButton);
  ASSERT_TRUE(W().CheckBox1->isChecked());
  TypeOver(W().Edit44, "1.6");
  QTest::mouseClick(W().CheckBox1, Qt::LeftButton);
  EXPECT_FALSE(W().CheckBox1->isChecked());
  EXPECT_EQ(W().Edit54->text(), "0.30");
  // A length that is no number writes nothing.
  TestUi().Clear();
  TypeOver(W().Edit49, "3.2m");
  QTest::mouseClick(W().CheckBox1, Qt::LeftButton);
  EXPECT_EQ(W().Edit54->text(), "0.30");
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("1階 全開口（天井まで開口）の横架材間H「3.2m」が数値ではありません。")});
  ExpectPageShowsState();
  // The quasi-wall page takes the coefficients of its floor's table.
  PickPage(WallPage::QuasiWalls);
  PickTab(W().PageControl6, 0);
  EXPECT_EQ(W().Edit11->text(), "0.30");
  EXPECT_EQ(W().Edit15->text(), "0.54");
}

// ---------------------------------------------------------------------------
// Through the project file

class DefinitionsFileTest : public DefinitionsPageTest {
 protected:
  void SetUp() override {
    DefinitionsPageTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    saved = std::make_unique<ProjectData>(Project);
  }
  void TearDown() override {
    Project = *saved;
    DefinitionsPageTest::TearDown();
  }

  // What the save commands write: the image built from the windows.
  QByteArray Save() {
    BuildProjectImage();
    const QString path = dir.filePath(QStringLiteral("defs.jk2"));
    QString error;
    EXPECT_TRUE(WriteProjectFile(path, Project, &error)) << error.toStdString();
    return FileBytes(path);
  }
  // What the open command does with a file.
  void Open(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("open.jk2"));
    ASSERT_TRUE(WriteBytes(path, bytes));
    auto loaded = std::make_unique<ProjectData>(Project);
    ResetProjectData(*loaded);
    ProjectFileError error;
    ASSERT_TRUE(ReadProjectFile(path, *loaded, &error)) << ProjectFileErrorText(error).toStdString();
    ASSERT_TRUE(ApplyLoadedProject(*loaded, &error)) << ProjectFileErrorText(error).toStdString();
    InstallLoadedProject(*loaded);  // shows the definitions on the page too
  }

  QTemporaryDir dir;
  std::unique_ptr<ProjectData> saved;
};

// Definitions entered through the page come back into the page, and a second
// save writes the same bytes.
TEST_F(DefinitionsFileTest, NonDefaultDefinitionsGoThroughAFile) {
  PickItem(W().ComboBox1, 2);
  PickItem(W().ComboBox3, 6);
  PickItem(W().ComboBox8, 2);
  QLineEdit* line = W().ComboBox11->lineEdit();
  line->setFocus();
  line->selectAll();
  Keys(line, QStringLiteral("自社仕様の面材"));
  TypeOver(W().Edit5, QStringLiteral("構造用パネル"));
  TypeOver(W().Edit6, "");
  TypeOver(W().Edit17, "0");
  TypeOver(W().Edit26, "2.25");
  TypeOver(W().Edit34, "1.1");
  TypeOver(W().Edit49, "3.2");
  QTest::mouseClick(W().CheckBox1, Qt::LeftButton);
  TypeOver(W().Edit64, "0");  // a "0" is saved as "0" and comes back empty
  TypeOver(W().Edit72, "");
  const WallWindowState entered = Project.WallWindow;
  ASSERT_EQ(entered.Edit(36), "4.9");
  ASSERT_EQ(entered.Edit(54), "0.15");

  const QByteArray first = Save();
  const QList<QByteArray> lines = Lines(first);
  EXPECT_EQ(lines[35], "2");       // slot 35: ComboBox1
  EXPECT_EQ(lines[45], "-1");      // slot 45: ComboBox11, a name of its own
  EXPECT_EQ(lines[48], "");        // slot 48: Edit6, empty
  EXPECT_EQ(lines[50], "0");       // slot 50: Edit17 reading "0"
  EXPECT_EQ(lines[57], "2.25");    // slot 57: Edit26
  EXPECT_EQ(lines[95], "0");       // slot 95: Edit64 "0"
  EXPECT_EQ(lines[103], "0");      // slot 103: Edit72 empty

  // A different page in between, so that the load has something to change.
  Project.WallWindow = WallWindowDefaults();
  W().RefreshDefinitionsFromState();
  Open(first);
  WallWindowState expected = entered;
  // Only the index of a list is saved. The lists never touched show the text
  // of an item and come back with that item picked (item 1 for 面材壁倍率-3 and
  // 面材準耐-2, item 0 for the others); ComboBox11, with a name typed into it,
  // comes back with no text.
  for (int k : {2, 4, 5, 6, 7, 9, 10, 12}) {
    ASSERT_EQ(expected.ComboIndex[k], -1) << k;
    expected.ComboIndex[k] = k == 5 || k == 6 || k == 9 || k == 10 ? 1 : 0;
  }
  ASSERT_EQ(expected.ComboIndex[11], -1);
  expected.ComboText[11].clear();
  expected.Edit(64).clear();
  EXPECT_EQ(Project.WallWindow, expected);
  ExpectPageShowsState();
  EXPECT_EQ(W().ComboBox1->currentText(), QStringLiteral("構造用合板厚9大壁N50@150四周"));
  EXPECT_EQ(W().Edit17->text(), "0");
  EXPECT_EQ(W().Edit64->text(), "");
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  EXPECT_EQ(Save(), first);
}

// A file whose faces read "0" and whose totals disagree with their faces: the
// load runs the face sums, so the first save writes "0.0" and the sums, and
// every later cycle writes the same bytes.
TEST_F(DefinitionsFileTest, TheLoadRunsTheFaceSums) {
  QByteArray file = KnownValues();
  file = WithLine(file, 1 + 51, "0");     // Edit20 "0": empty on load, then "0.0"
  file = WithLine(file, 1 + 67, "9.9");   // Edit36 disagrees with its faces
  file = WithLine(file, 1 + 54, "0");     // Edit23, face (2) of 面材壁倍率-2
  Open(file);
  EXPECT_EQ(W().Edit20->text(), "0.0");
  EXPECT_EQ(W().Edit36->text(), "2.4");
  EXPECT_EQ(W().Edit23->text(), "0.0");
  EXPECT_EQ(W().Edit37->text(), "2.5");
  EXPECT_EQ(W().Edit58->text(), "0.52");
  EXPECT_EQ(W().Edit53->text(), "");  // "0" in the table comes back empty
  ExpectPageShowsState();

  const QByteArray first = Save();
  QList<QByteArray> expected = Lines(file);
  expected[51] = "0.0";
  expected[67] = "2.4";
  expected[54] = "0.0";
  expected[68] = "2.5";
  EXPECT_EQ(Lines(first), expected);
  Open(first);
  EXPECT_EQ(Save(), first);
}

// A face holding letters in a file is told once while the file loads; its
// total keeps the file's text.
TEST_F(DefinitionsFileTest, AFaceWithLettersInAFile) {
  Open(WithLine(KnownValues(), 1 + 58, "1.5x"));  // Edit27
  EXPECT_EQ(W().Edit27->text(), "1.5x");
  EXPECT_EQ(W().Edit39->text(), "2.5");
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("面材壁倍率-4 片面(2)の倍率「1.5x」が数値ではありません。\r"
                                       "基準壁倍率計は前の値のままです。")});
}

}  // namespace

// ---------------------------------------------------------------------------
// The specification lists of a new project

namespace {

// The list k shows its item i, picked.
void ExpectItem(const WallWindowState& w, int k, int i) {
  EXPECT_EQ(w.ComboIndex[static_cast<std::size_t>(k)], i) << "ComboBox" << k;
  EXPECT_EQ(w.ComboText[static_cast<std::size_t>(k)], WallSpecItemAt(k, i).Text) << "ComboBox" << k;
}

}  // namespace

// The window's first activation (the program's start activates it) picks item
// 0 of every list that picks none, without writing a multiplier; a list that
// picks an item (from a file opened before) keeps it, and later activations
// leave every list alone. A fresh program's save then writes "0" for all
// twelve, and no list comes back empty.
TEST_F(DefinitionsFileTest, TheFirstActivationPicksTheFirstItemWhereNoneIsPicked) {
  TForm_Wall fresh;  // as the program creates it
  for (int k = 1; k <= kWallComboCount; ++k) EXPECT_EQ(Project.WallWindow.ComboIndex[k], -1) << k;
  const WallWindowState created = Project.WallWindow;
  fresh.FormActivate();
  for (int k = 1; k <= kWallComboCount; ++k) ExpectItem(Project.WallWindow, k, 0);
  for (int n = 20; n <= kWallLastStoredEdit; ++n) EXPECT_EQ(Project.WallWindow.Edit(n), created.Edit(n)) << n;
  EXPECT_EQ(fresh.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(fresh.ComboBox1->currentText(), QStringLiteral("構造用MDF N50@75"));

  // A fresh save, and the file opened again.
  W().RefreshDefinitionsFromState();
  const QByteArray bytes = Save();
  for (int k = 1; k <= kWallComboCount; ++k)
    EXPECT_EQ(Project.GeneralItemsText[static_cast<std::size_t>(WallImageSlotOfCombo(k))], "0") << k;
  Project.WallWindow = WallWindowDefaults();
  Open(bytes);
  for (int k = 1; k <= kWallComboCount; ++k) {
    ExpectItem(Project.WallWindow, k, 0);
    EXPECT_FALSE(W().ComboBoxAt(k)->currentText().isEmpty()) << k;
  }

  // A second window, first activated after a file picked item 4 of ComboBox5
  // and none in ComboBox6.
  TForm_Wall second;
  Project.WallWindow.ComboIndex[5] = 4;
  Project.WallWindow.ComboText[5] = WallSpecItemAt(5, 4).Text;
  second.FormActivate();
  ExpectItem(Project.WallWindow, 5, 4);
  ExpectItem(Project.WallWindow, 6, 0);
  // A name of one's own typed afterwards stays through the next activation.
  TypeWallSpecName(Project.WallWindow, 3, QStringLiteral("自社仕様"));
  second.FormActivate();
  EXPECT_EQ(Project.WallWindow.ComboIndex[3], -1);
  EXPECT_EQ(Project.WallWindow.ComboText[3], QStringLiteral("自社仕様"));
}

// 新規ファイル picks item 0 of all twelve lists, as a new project starts.
TEST_F(DefinitionsPageTest, NewFilePicksTheFirstItemOfEveryList) {
  const SavedWindows saved;  // 新規ファイル resets the shared project and general items
  PickItem(W().ComboBox5, 4);
  QLineEdit* line = W().ComboBox9->lineEdit();
  line->setFocus();
  line->selectAll();
  Keys(line, QStringLiteral("自社仕様"));
  line->clearFocus();
  const QString face = Project.WallWindow.Edit(28);
  DiscardChangesOnNextCommand();
  Form_Main->N11->trigger();
  for (int k = 1; k <= kWallComboCount; ++k) ExpectItem(Project.WallWindow, k, 0);
  ExpectPageShowsState();
  EXPECT_EQ(Project.WallWindow.Edit(28), face);  // no multiplier written
  Form_Main->N5->trigger();
  saved.Restore();
}
