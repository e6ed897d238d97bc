// The calculation-table window and 壁量･四分割･柱径計算 as the user meets them: the page tree, the
// calculation opening the window on 壁量判定 with its flags, 壁量判定 showing what it filled and the yellow NG
// cells; a calculation that cannot run changes no window, flag or grid. The real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "CalcFixtures.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "plan/Unit_Fuse.h"
#include "calc/Unit_Calc.h"
#include "ui/Unit_StringGrid.h"
#include "calc/Unit_InputCheck.h"
#include "calc/WallTables.h"
#include "ui/Unit_PlanBox.h"

using namespace calc_test;

namespace {

QStringList Captions(const QTabWidget* t) {
  QStringList out;
  for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
  return out;
}

QString Shown(const TStringGrid* view, int col, int row) {
  return view->model()->data(view->model()->index(row, col)).toString();
}

class CalcWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    // The key plan in front, as after drawing: the general items, which a
    // program starts with in front, are applied as another window comes up,
    // and would otherwise overwrite the house a case sets up.
    ShowForm(Form_Fuse);
    savedProject_ = std::make_unique<ProjectData>(Project);
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
    CalcWindow = CalcWindowState();
    Form_Calc->RefreshGrids();
    sub_ = Form_Main->SubWindowOf(Form_Calc);
    sub_->showNormal();
    Form_InputCheck->show();
    TestUi().Clear();
  }
  void TearDown() override {
    Project = *savedProject_;
    CalcWindow = *savedGrids_;
    Form_Calc->RefreshGrids();
    TestUi().Clear();
  }

  // A one-storey house of 40 m² whose X direction is short against the
  // earthquake (4.60 m designed for 5.60 m required), so its judgement shows
  // "NG"; Y is sufficient (7.55 m). Module 1000: 32 px = 1.00 m. The tables
  // are built as the check request leaves them; the calculation tallies them.
  //   X: panel 2.5 on y 896 and brace 30x90 1.5 on y 736, 1.00 m each     B 4.00
  //      quasi 1.6 x 0.75 = 1.2 on y 736 over 0.50 m                      Q 0.60
  //   Y: brace 90x90 3.0 on x 64 and on x 320, 1.00 m each               B 6.00
  //      quasi 1.6 x 1.00 capped 1.5 over 0.50 m and 1.6 x 0.50 over 1.00 m Q 1.55
  void OneStoreyHouse() {
    Project = *NewProject(1);
    Project.FloorAreaText = {"50.00", "00.00"};
    Project.CalcFloorArea = {40, 0};
    Project.ExposedArea[Floor1F] = {10, 12.4};
    Project.GridModule = 1000;
    PlanBuilder x{Project, Floor1F, DirX}, y{Project, Floor1F, DirY};
    x.Panel(896, 64, 96, 2);
    x.Brace(736, 64, 96, 3, 1);
    x.Quasi(736, 96, 112, 2, 75);
    y.Brace(64, 32, 64, 1, 1);
    y.Brace(320, 32, 64, 1, 1);
    y.Quasi(64, 96, 112, 2, 100);
    y.Quasi(320, 96, 128, 2, 50);
    BuildWallTables_1F(Project);
  }

  // A calculation that cannot run leaves everything the user sees as it was.
  void ExpectNothingChanged(const CalcWindowState& grids, const std::array<int, 7>& flags) {
    EXPECT_TRUE(Form_InputCheck->isVisible());
    EXPECT_FALSE(sub_->isMaximized());
    EXPECT_EQ(Form_Calc->PageControl1->currentIndex(), 1);
    EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
    EXPECT_EQ(Project.Calc.CalcDone_1Storey, flags);
    EXPECT_EQ(Project.Calc.CalcDone_2Storey, flags);
    EXPECT_EQ(CalcWindow.StringGrid3, grids.StringGrid3);
    EXPECT_EQ(CalcWindow.StringGrid9, grids.StringGrid9);
  }

  std::unique_ptr<ProjectData> savedProject_;
  std::unique_ptr<CalcWindowState> savedGrids_;
  QMdiSubWindow* sub_ = nullptr;
  // The houses here are built by hand for the chain; the check is not their subject.
  CheckEnablingEveryCalculation check_;
};

TEST_F(CalcWindowTest, PageTreeAndPlacesAtCreation) {
  TForm_Calc form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("計算表"));
  EXPECT_EQ(form.size(), QSize(1284, 684));
  EXPECT_EQ(Captions(form.PageControl1),
            (QStringList{QStringLiteral("\u3000壁量計算\u3000"), QStringLiteral("\u3000四分割計算\u3000"),
                         QStringLiteral(" 柱の小径 ")}));
  EXPECT_EQ(Captions(form.PageControl2), (QStringList{QStringLiteral("壁量判定"), QStringLiteral("耐力壁-1F"),
                                                      QStringLiteral("耐力壁-2F"), QStringLiteral("準耐力-1F"),
                                                      QStringLiteral("準耐力-2F")}));
  EXPECT_EQ(Captions(form.PageControl3),
            (QStringList{QStringLiteral("北南\uFF08\uFF12F\uFF09"), QStringLiteral("西東\uFF08\uFF12F)"),
                         QStringLiteral("北南\uFF08\uFF11F)"), QStringLiteral("西東\uFF08\uFF11F)"),
                         QStringLiteral("1/4壁量\uFF08\uFF12F)"), QStringLiteral("1/4壁量\uFF08\uFF11F)"),
                         QStringLiteral("\u3000壁率比\u3000")}));
  EXPECT_EQ(Captions(form.PageControl4), (QStringList{QStringLiteral("\u30001階\u3000"), QStringLiteral("\u30002階\u3000")}));
  // Selected: 壁量計算, 壁量判定, 北南（２F）, 2階; every tab visible.
  EXPECT_EQ(form.PageControl1->currentIndex(), 0);
  EXPECT_EQ(form.PageControl2->currentIndex(), 0);
  EXPECT_EQ(form.PageControl3->currentIndex(), 0);
  EXPECT_EQ(form.PageControl4->currentIndex(), 1);
  for (QTabWidget* t : {form.PageControl1, form.PageControl2, form.PageControl3, form.PageControl4})
    for (int i = 0; i < t->count(); ++i) EXPECT_TRUE(t->isTabVisible(i));

  EXPECT_EQ(form.PageControl1->geometry(), QRect(8, 8, 1265, 665));
  EXPECT_EQ(form.Panel2->geometry(), QRect(3, 3, 1236, 592));
  EXPECT_EQ(form.StringGrid3->geometry(), QRect(664, 189, 501, 89));
  EXPECT_EQ(form.StringGrid9->geometry(), QRect(734, 475, 347, 70));
  EXPECT_EQ(form.StringGrid39->columnWidth(6), 77);  // 76 and the grid line
  EXPECT_FALSE(form.StringGrid1->isEnabled());
  // 23 heading buttons on 壁量判定: 9 round the totals, 2 and 2 beside the judgements, 10 round the share.
  EXPECT_EQ(form.Panel2->findChildren<QPushButton*>().size(), 23);
  struct Plan {
    TPlanScrollBox* box;
    QRect place;
    QPoint boxPlace;
    QSize boxSize;
  };
  const Plan plans[] = {
      {form.ScrollBox21, {0, 0, 1241, 598}, {0, -511}, {729, 1120}},
      {form.ScrollBox22, {0, 0, 1241, 598}, {0, -370}, {729, 980}},
      {form.ScrollBox31, {1, 0, 901, 592}, {0, -511}, {632, 1120}},
      {form.ScrollBox34, {1, 0, 901, 592}, {0, -512}, {640, 1120}},
      {form.ScrollBox36, {1, 0, 1241, 592}, {0, -367}, {729, 1120}},
      {form.ScrollBox42, {0, 0, 905, 598}, {0, -381}, {729, 980}},
  };
  for (const Plan& p : plans) {
    SCOPED_TRACE(p.box->objectName().toStdString());
    EXPECT_EQ(p.box->geometry(), p.place);
    EXPECT_EQ(p.box->BoxPlace(), p.boxPlace);
    EXPECT_EQ(p.box->PaintBox()->size(), p.boxSize);
  }
  EXPECT_EQ(form.PaintBox41->objectName(), QStringLiteral("PaintBox41"));
}

TEST_F(CalcWindowTest, Button1OpensTheJudgementPageAndSetsTheFlagsOfTheStoreyCount) {
  OneStoreyHouse();
  {
    const QSignalBlocker b1(Form_Calc->PageControl1), b2(Form_Calc->PageControl2);
    Form_Calc->PageControl1->setCurrentIndex(1);
    Form_Calc->PageControl1->setTabVisible(2, false);
    Form_Calc->PageControl2->setCurrentIndex(3);
  }

  Form_InputCheck->Button1Click();

  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_FALSE(Form_InputCheck->isVisible());
  EXPECT_TRUE(sub_->isVisible());
  EXPECT_TRUE(sub_->isMaximized());
  EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), sub_);
  EXPECT_EQ(Form_Calc->PageControl1->currentIndex(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Form_Calc->PageControl1->isTabVisible(i));
  EXPECT_EQ(Form_Calc->PageControl2->currentIndex(), 0);
  EXPECT_EQ(Project.ActivePageCode, PageCode::CalcWallJudgement);  // the page in view
  EXPECT_EQ(Project.Calc.CalcDone_1Storey, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{}));
  // The views show what the chain wrote.
  EXPECT_EQ(Shown(Form_Calc->StringGrid3, 6, 2), QStringLiteral("NG"));
  EXPECT_EQ(Shown(Form_Calc->StringGrid6, 1, 1), QStringLiteral("36_13"));
  EXPECT_EQ(Shown(Form_Calc->StringGrid5, 2, 1), QStringLiteral("4.60"));  // the tallies of the placed walls
  EXPECT_EQ(Shown(Form_Calc->StringGrid5, 2, 3), QStringLiteral("7.55"));
  EXPECT_EQ(Form_Calc->StringGrid3->model()->columnCount(), 7);

  // The NG cell is yellow, the OK cell below it is not.
  QApplication::processEvents();
  const QImage image = Form_Calc->StringGrid3->grab().toImage();
  auto centre = [](const TStringGrid* view, int col, int row) {
    return view->visualRect(view->model()->index(row, col)).center() + view->viewport()->pos();
  };
  EXPECT_EQ(image.pixelColor(centre(Form_Calc->StringGrid3, 6, 2) + QPoint(20, 0)), QColor(255, 255, 0));
  EXPECT_EQ(image.pixelColor(centre(Form_Calc->StringGrid3, 6, 4) + QPoint(20, 0)), QColor(255, 255, 255));
}

TEST_F(CalcWindowTest, Button1WithoutAQuickTableRowChangesNothing) {
  OneStoreyHouse();
  Project.BaseShearCoefText = "0.3";
  const std::array<int, 7> flags{0, 1, 0, 1, 1, 0, 1};
  Project.Calc.CalcDone_1Storey = Project.Calc.CalcDone_2Storey = flags;
  CalcWindow.StringGrid3.SetCell(6, 2, "OK");
  {
    const QSignalBlocker b1(Form_Calc->PageControl1);
    Form_Calc->PageControl1->setCurrentIndex(1);
  }
  const CalcWindowState before = CalcWindow;

  Form_InputCheck->Button1Click();

  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].startsWith(QStringLiteral("早見表に該当する行がありません！")));
  ExpectNothingChanged(before, flags);
}

TEST_F(CalcWindowTest, Button1WithoutAStoreyCountChangesNothing) {
  OneStoreyHouse();
  Project.StoreyCount = 0;
  const std::array<int, 7> flags{0, 1, 1, 1, 0, 0, 0};
  Project.Calc.CalcDone_1Storey = Project.Calc.CalcDone_2Storey = flags;
  {
    const QSignalBlocker b1(Form_Calc->PageControl1);
    Form_Calc->PageControl1->setCurrentIndex(1);
  }
  const CalcWindowState before = CalcWindow;

  Form_InputCheck->Button1Click();

  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("階数の入力がありません")});
  ExpectNothingChanged(before, flags);
  EXPECT_EQ(CalcWindow.StringGrid7, before.StringGrid7);
}

// Selecting 壁量判定 looks nothing up and judges nothing: after the general
// items and the walls changed, and with general items that give no quick-table
// row, it shows the grids the last calculation filled, without a message.
TEST_F(CalcWindowTest, SelectingTheJudgementPageShowsTheLastCalculation) {
  OneStoreyHouse();
  Form_InputCheck->Button1Click();
  ASSERT_EQ(CalcWindow.StringGrid3.Cell(1, 2), QStringLiteral("40.00"));
  const CalcWindowState calculated = CalcWindow;

  for (const char* coefficient : {"0.2", "0.3"}) {
    Form_Calc->PageControl2->setCurrentIndex(1);
    Project.CalcFloorArea[Floor1F] = 60;
    Project.BaseShearCoefText = QString::fromLatin1(coefficient);
    SetTotals(Project, Floor1F, DirX, 9.00, 0.60);
    Form_Calc->PageControl2->setCurrentIndex(0);

    EXPECT_EQ(Project.ActivePageCode, PageCode::CalcWallJudgement);
    for (ResultGrid CalcWindowState::*g :
         {&CalcWindowState::StringGrid1, &CalcWindowState::StringGrid2, &CalcWindowState::StringGrid3,
          &CalcWindowState::StringGrid4, &CalcWindowState::StringGrid6, &CalcWindowState::StringGrid7,
          &CalcWindowState::StringGrid8})
      EXPECT_EQ(CalcWindow.*g, calculated.*g) << coefficient;
    EXPECT_EQ(Shown(Form_Calc->StringGrid3, 1, 2), QStringLiteral("40.00")) << coefficient;
    EXPECT_EQ(Shown(Form_Calc->StringGrid2, 1, 2), QStringLiteral("40.00")) << coefficient;
    EXPECT_EQ(TestUi().Messages(), QStringList()) << coefficient;
  }
}

}  // namespace
