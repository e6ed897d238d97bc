// The calculation buttons of the input-check window set the done flags of the current storey count only, open
// their windows beside or instead of the check window and record the kind of the last calculation; the real
// windows, offscreen, on worked houses opened as a fresh program opens them.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "CalcFixtures.h"
#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"

using namespace calc_test;

namespace {

using Flags = std::array<int, 7>;

struct ButtonCase {
  const char* name;
  const char* house;
  int storeys;              // the storey count the buttons meet
  bool upperPlanWalls;      // the upper floor keeps its key-plan walls
  std::vector<int> buttons; // pressed in this order
  Flags one, two;           // CalcDone_1Storey, CalcDone_2Storey after them
  bool checkVisible, fesShown, chokkaShown;
  QStringList messages;
  int lastCalcKind;
};

// Every flag is 1 before the buttons, so what a button clears shows.
const Flags kAll{0, 1, 1, 1, 1, 1, 1};

const ButtonCase kCases[] = {
    {"TwoStoreysWallQuantityThenEccentricity", "two-storey-l-shape", 2, true, {1, 4},
     {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 1, 1}, false, true, false, {}, 4},
    {"TwoStoreysEccentricityKeepsTheCheckWindow", "two-storey-l-shape", 2, true, {4},
     {0, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 1, 1}, true, true, false, {}, 4},
    {"OneStoreyWallQuantityThenEccentricity", "one-storey", 1, true, {1, 4},
     {0, 0, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1}, false, true, false, {}, 4},
    // The upper-floor tables of the house are still full: the two-storey set gets nothing.
    {"OneStoreyWithUpperTablesLeftOver", "two-storey-l-shape", 1, true, {4},
     {0, 0, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 0, 0, 1}, true, true, false, {}, 4},
    {"DirectBelowWithKeyPlanWallsOnBothFloors", "two-storey-l-shape", 2, true, {5},
     {0, 1, 1, 1, 1, 1, 0}, kAll, true, false, true, {}, 5},
    {"DirectBelowWithoutUpperKeyPlanWalls", "two-storey-l-shape", 2, false, {5},
     {0, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 0}, true, false, false, {}, 5},
    // The check the button makes first disables 直下率計算 for one storey: it stops with the memo in view.
    {"DirectBelowOfOneStorey", "one-storey", 1, true, {5},
     kAll, kAll, true, false, false, {}, 0},
    // Without a storey count the check stops every calculation.
    {"NoStoreyCount", "two-storey-l-shape", 0, true, {4, 5},
     kAll, kAll, true, false, false, {}, 0},
};

class LauncherButtons : public testing::TestWithParam<ButtonCase> {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    saved_ = std::make_unique<SavedWindows>();
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
    TestUi().Clear();
  }
  void TearDown() override {
    Form_InputCheck->hide();
    saved_->Restore();
    CalcWindow = *savedGrids_;
    Form_Calc->RefreshGrids();
    TestUi().Clear();
  }

  // Opens a copy of a worked house through 既存ファイル and asks for the check
  // through the menu, as the user does.
  void OpenAndCheckThroughTheMenu(const QString& name) {
    const QString path = dir_.filePath(name + QStringLiteral(".jk2"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(CasePath(name, ".jk2"), path));
    TestUi().AnswerPath(path);
    OpenProjectCommand();
    ASSERT_EQ(Project.CurrentFileName, path);
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    TestUi().Clear();
  }

  QTemporaryDir dir_;
  std::unique_ptr<SavedWindows> saved_;
  std::unique_ptr<CalcWindowState> savedGrids_;
};

TEST_P(LauncherButtons, FlagsWindowsAndMessages) {
  const ButtonCase& c = GetParam();
  OpenAndCheckThroughTheMenu(QString::fromLatin1(c.house));
  // The storey count as the general items now give it.
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBoxAt(1), c.storeys - 1);
  Project.StoreyCount = c.storeys;
  for (int b : {1, 3, 4, 5, 6}) Form_InputCheck->ButtonAt(b)->setEnabled(true);
  const auto before = std::make_unique<ProjectData>(Project);
  if (!c.upperPlanWalls) Project.PlanWallCount[Floor2F] = {0, 0};
  Project.Calc.CalcDone_1Storey = Project.Calc.CalcDone_2Storey = kAll;
  QMdiSubWindow* fes = Form_Main->SubWindowOf(Form_Fes);
  QMdiSubWindow* chokka = Form_Main->SubWindowOf(Form_Chokka);
  // The windows the buttons ask the frame for, in the state they have or maximized.
  QStringList asked;
  const auto name = [](TForm_InputCheck::ResultWindow w) {
    switch (w) {
      case TForm_InputCheck::ResultWindow::Calc: return QStringLiteral("Form_Calc");
      case TForm_InputCheck::ResultWindow::NValue: return QStringLiteral("Form_Nchi");
      case TForm_InputCheck::ResultWindow::Eccentricity: return QStringLiteral("Form_Fes");
      case TForm_InputCheck::ResultWindow::DirectBelow: return QStringLiteral("Form_Chokka");
    }
    return QString();
  };
  const auto keep = QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormKeepingState,
                                     [&](TForm_InputCheck::ResultWindow w) { asked << name(w); });
  const auto maximize = QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormMaximized,
                                         [&](TForm_InputCheck::ResultWindow w) { asked << name(w) + " maximized"; });

  for (int b : c.buttons) Form_InputCheck->ButtonAt(b)->click();
  QObject::disconnect(keep);
  QObject::disconnect(maximize);

  EXPECT_EQ(Project.Calc.CalcDone_1Storey, c.one);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, c.two);
  EXPECT_EQ(TestUi().Messages(), c.messages);
  EXPECT_EQ(Form_InputCheck->isVisible(), c.checkVisible);
  QStringList expectedAsked;
  for (int b : c.buttons) {
    if (b == 1) expectedAsked << "Form_Calc maximized";
    if (b == 4 && c.fesShown) expectedAsked << "Form_Fes";
    if (b == 5 && c.chokkaShown) expectedAsked << "Form_Chokka";
  }
  EXPECT_EQ(asked, expectedAsked);
  EXPECT_TRUE(!c.fesShown || fes->isVisible());
  if (c.chokkaShown) {
    EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), chokka);
    // The direct-below calculation ran: the upper lines and columns are listed.
    EXPECT_GT(Project.Balance.DirectBelowLineCount[DirX], 0);
    EXPECT_GT(Project.Balance.DirectBelowColumnTotal, 0);
  } else {
    EXPECT_EQ(Project.Balance.DirectBelowLineCount, before->Balance.DirectBelowLineCount);
  }
  if (c.fesShown && !c.chokkaShown) {
    EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), fes);
  }
  EXPECT_EQ(Project.Calc.LastCalcKind, c.lastCalcKind);
}

// The direct-below button computes both ratios and the next check from the menu judges them, a real 0 included;
// after 新規ファイル the ratios are no longer this project's and the check judges none.
class DirectBelowThenCheck : public LauncherButtons {
 protected:
  QStringList MemoLines() const { return Form_InputCheck->Memo1->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(DirectBelowThenCheck, RatiosOfThisCalculationOnly) {
  const QString wallLow = QStringLiteral("壁直下率が60%未満です。プラン修正が必要です。しかし");
  const QString columnLow = QStringLiteral("柱直下率が50%未満です。プラン修正が必要です。しかし");
  OpenAndCheckThroughTheMenu(QStringLiteral("two-storey-l-shape"));
  ASSERT_EQ(Project.StoreyCount, 2);
  // The upper floor's key-plan lines, openings and columns moved 8 px off every lower line and column: nothing
  // stands over a frame, both ratios are a real 0.
  for (Dir d : {DirX, DirY}) {
    for (auto* list : {&Project.PlanWalls[Floor2F][d], &Project.Openings[Floor2F][d]})
      for (PlanSegment& s : *list)
        if (s.X1 > 0) {
          (d == DirX ? s.Y1 : s.X1) -= 8;
          (d == DirX ? s.Y2 : s.X2) -= 8;
        }
  }
  // The bearing walls go with the columns, so that they still end on them and the check lets the button run.
  for (PlanColumn& c : Project.Columns[Floor2F])
    if (c.X > 0) {
      c.X -= 8;
      c.Y -= 8;
    }
  for (auto* lists : {&Project.PanelWalls, &Project.Braces, &Project.MudWalls, &Project.PanelQuasiWalls})
    for (Dir d : {DirX, DirY})
      for (PlacedWall& w : (*lists)[Floor2F][d])
        if (w.X1 > 0) {
          w.X1 -= 8;
          w.X2 -= 8;
          w.Y1 -= 8;
          w.Y2 -= 8;
        }
  Project.Balance.WallDirectBelowRatio = Project.Balance.ColumnDirectBelowRatio = 0.9;
  Form_InputCheck->Button5->setEnabled(true);
  Form_InputCheck->Button5->click();
  ASSERT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
  ASSERT_GT(Project.Balance.DirectBelowColumnTotal, 0);
  EXPECT_EQ(Project.Balance.WallDirectBelowRatio, 0);
  EXPECT_EQ(Project.Balance.ColumnDirectBelowRatio, 0);

  Form_Main->N6->trigger();
  EXPECT_TRUE(MemoLines().contains(wallLow));
  EXPECT_TRUE(MemoLines().contains(columnLow));

  DiscardChangesOnNextCommand();
  NewProjectCommand();
  Form_Ippan->ListBox1->setCurrentRow(1);  // 2階建
  Form_Main->N6->trigger();
  ASSERT_EQ(Project.StoreyCount, 2);
  EXPECT_FALSE(MemoLines().contains(wallLow));
  EXPECT_FALSE(MemoLines().contains(columnLow));
}

INSTANTIATE_TEST_SUITE_P(Sequences, LauncherButtons, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
