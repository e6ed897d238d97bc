// The print dialog lists the shown group's sheets, ticks them by its buttons, prints its own items in list order,
// hides on close, and drops what the user does during a run; the real window offscreen, recording print target.

#include <gtest/gtest.h>

#include <optional>

#include <QCursor>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "file/ChangeGuard.h"
#include "PrintTestSupport.h"
#include "GeneralItemsQuiet.h"
#include "TestSupport.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"

namespace {

struct PrintDialogTest : ::testing::Test {
  ProjectData saved;
  std::function<GeneralItemsInput()> savedGeneralItems;
  int storeyItem = 1;  // the general items' storey list: 0 平屋, 1 2階建
  QStringList runs;    // per target opened: the sheet codes begun
  std::function<void(RecordingPrintTarget&)> onBegin;

  struct CodeTarget : RecordingPrintTarget {
    PrintDialogTest* test;
    explicit CodeTarget(PrintDialogTest* t) : test(t) {}
    bool BeginSheet() override {
      if (test->onBegin) test->onBegin(*this);
      const bool ok = RecordingPrintTarget::BeginSheet();
      if (ok) test->runs.last() += Project.Print.SheetCode + QLatin1Char(' ');
      return ok;
    }
  };

  std::optional<GeneralItemsQuiet> quiet_;
  void SetUp() override {
    EnsureApplicationWindows();
    quiet_.emplace();
    TestUi().Clear();
    saved = Project;
    savedGeneralItems = Form_Prn->GeneralItems;
    Project.Calc.CalcDone_1Storey = {};
    Project.Calc.CalcDone_2Storey = {};
    Form_Prn->GeneralItems = [this] {
      GeneralItemsInput in;
      in.ListIndex[1] = storeyItem;
      return in;
    };
    // The general items the dialog reads are those of the project as it stands.
    NoteGeneralItems(Project, Form_Prn->GeneralItems());
    SetPrintTargetOpener([this](bool&) {
      runs << QString();
      return std::unique_ptr<PrintTarget>(new CodeTarget(this));
    });
  }
  void TearDown() override {
    Form_Prn->hide();
    SetPrintTargetOpener({});
    Form_Prn->GeneralItems = savedGeneralItems;
    Project = saved;
  }

  void Show(int group) {
    Project.PrintMenuChoice = group;
    Form_Prn->hide();
    Form_Prn->show();
  }
  QStringList ListTexts() const {
    QStringList out;
    for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) out << Form_Prn->CheckListBox1->item(i)->text();
    return out;
  }
  QString Ticks() const {
    QString out;
    for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i)
      out += Form_Prn->CheckListBox1->item(i)->checkState() == Qt::Checked ? '1' : '0';
    return out;
  }
};

// The list follows the storey list of the general items as it is when the
// dialog comes up, and the flag of that storey count.
TEST_F(PrintDialogTest, ShowListsTheGroupForTheStoreyList) {
  Project.StoreyCount = 2;
  Project.Calc.CalcDone_1Storey[3] = 1;
  storeyItem = 0;  // 平屋 chosen, not yet applied
  NoteGeneralItems(Project, Form_Prn->GeneralItems());
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // calculated after the choice
  Show(3);
  EXPECT_EQ(Project.StoreyCount, 1);
  EXPECT_EQ(ListTexts(), (QStringList{"柱判定表", "1階 柱伏図"}));
  EXPECT_EQ(Ticks(), QStringLiteral("00"));
  EXPECT_TRUE(Form_Prn->Button4->isEnabled());

  storeyItem = 1;  // the flag of two storeys is clear
  Show(3);
  EXPECT_TRUE(ListTexts().isEmpty());
  EXPECT_TRUE(Form_Prn->Button4->isEnabled());
  Show(4);
  EXPECT_FALSE(Form_Prn->Button4->isEnabled());
  EXPECT_EQ(Form_Prn->windowTitle(), QStringLiteral("   印  刷"));
  EXPECT_TRUE(Form_Prn->isWindow());
  EXPECT_FALSE(Form_Prn->isModal());
}

TEST_F(PrintDialogTest, ButtonsTickAllNoneAndInvert) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->CheckListBox1->item(1)->setCheckState(Qt::Checked);
  QTest::mouseClick(Form_Prn->Button3, Qt::LeftButton);
  EXPECT_EQ(Ticks(), QStringLiteral("101"));
  QTest::mouseClick(Form_Prn->Button3, Qt::LeftButton);
  EXPECT_EQ(Ticks(), QStringLiteral("010"));
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
  EXPECT_EQ(Ticks(), QStringLiteral("111"));
  QTest::mouseClick(Form_Prn->Button2, Qt::LeftButton);
  EXPECT_EQ(Ticks(), QStringLiteral("000"));
}

// The close box hides the dialog with its list; 印刷  終了 clears it too; the
// next showing lists the group anew, unticked.
TEST_F(PrintDialogTest, CloseBoxKeepsTheListEndClearsIt) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->Button1Click();
  Form_Prn->close();
  EXPECT_FALSE(Form_Prn->isVisible());
  EXPECT_EQ(Ticks(), QStringLiteral("111"));
  Show(3);
  EXPECT_EQ(Ticks(), QStringLiteral("000"));
  QTest::mouseClick(Form_Prn->Button5, Qt::LeftButton);
  EXPECT_FALSE(Form_Prn->isVisible());
  EXPECT_EQ(Form_Prn->CheckListBox1->count(), 0);
  EXPECT_FALSE(Form_Prn->Button4->isEnabled());
}

TEST_F(PrintDialogTest, PrintsTickedSheetsInListOrderAndStaysOpen) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->CheckListBox1->item(0)->setCheckState(Qt::Checked);
  Form_Prn->CheckListBox1->item(2)->setCheckState(Qt::Checked);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_EQ(runs, QStringList{QStringLiteral("柱-1 柱-3 ")});
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_EQ(Ticks(), QStringLiteral("101"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// Another print item picked while the dialog is open: the menu changes
// PrintMenuChoice; the dialog still prints its own items, of its own group.
TEST_F(PrintDialogTest, MenuPickWhileOpenPrintsByTheListsItems) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->Button1Click();
  Project.PrintMenuChoice = 1;  // a pick whose flag is clear: list and group kept
  Form_Prn->Button4Click();
  EXPECT_EQ(runs, QStringList{QStringLiteral("柱-1 柱-2 柱-3 ")});
  // A pick whose flag is set shows the dialog anew: refilled for that group.
  Project.Calc.CalcDone_2Storey[1] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(1);
  EXPECT_EQ(Form_Prn->CheckListBox1->count(), 9);
  EXPECT_EQ(Ticks(), QStringLiteral("000000000"));
  EXPECT_EQ(Form_Prn->ShownChoice(), 1);
}

// No printer: the message through the seam, nothing printed, the dialog open,
// the cursor back.
TEST_F(PrintDialogTest, NotReadyIsShownAndTheDialogStays) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->Button1Click();
  onBegin = [](RecordingPrintTarget& t) { t.RefuseJob = 2; };
  Form_Prn->Button4Click();
  EXPECT_EQ(runs, QStringList{QStringLiteral("柱-1 ")});
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("プリンターの準備ができていません")});
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  TestUi().Clear();
  SetPrintTargetOpener({});
  Form_Prn->Button4Click();
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("プリンターの準備ができていません")});
}

// A click on 印刷 while the sheets print (delivered between two sheets) is
// dropped: the group prints once.
TEST_F(PrintDialogTest, ClickDuringARunIsDropped) {
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Show(3);
  Form_Prn->Button1Click();
  bool posted = false;
  onBegin = [&](RecordingPrintTarget&) {
    if (posted) return;
    posted = true;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);  // the wait cursor is up during the run
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const QPoint centre = Form_Prn->Button4->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(Form_Prn->Button4,
                                  new QMouseEvent(type, QPointF(centre), Form_Prn->Button4->mapToGlobal(QPointF(centre)),
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  };
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, QStringList{QStringLiteral("柱-1 柱-2 柱-3 ")});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
