// The 柱の小径 pages show what the wall-quantity calculation left: selecting a page judges no column and writes no
// table, and the paint draws the grid, rings, crosses and the legend from the columns; the real calculation window,
// offscreen.

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalBlocker>
#include <QTabWidget>
#include <memory>

#include "CalcFixtures.h"
#include "TestSupport.h"
#include "calc/Unit_Calc.h"
#include "ui/Unit_StringGrid.h"
#include "ui/Unit_PlanBox.h"

using namespace calc_test;

namespace {

QString Shown(const TStringGrid* view, int col, int row) {
  return view->model()->data(view->model()->index(row, col)).toString();
}

class ColumnPages : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    savedProject_ = std::make_unique<ProjectData>(Project);
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
  }
  void TearDown() override {
    Project = *savedProject_;
    CalcWindow = *savedGrids_;
    Form_Calc->RefreshGrids();
  }
  std::unique_ptr<ProjectData> savedProject_;
  std::unique_ptr<CalcWindowState> savedGrids_;
};

// Two ground-floor columns; the first stands under the upper floor's quarter rectangle.
void TwoColumns() {
  Project.Columns[Floor1F][1] = PlanColumn{320, 512, 1};
  Project.Columns[Floor1F][2] = PlanColumn{160, 640, 3};  // sorts first
  Project.ColumnCount[Floor1F] = 2;
  Project.QuarterRects[Floor2F][1] = PlacedRect{288, 544, 352, 480};
  Project.QuarterRectCount[Floor2F] = 1;
}

void ShowGroundFloorColumnPage() {
  {
    const QSignalBlocker b(Form_Calc->PageControl4);
    Form_Calc->PageControl4->setCurrentIndex(1);
  }
  Form_Calc->PageControl1->setCurrentIndex(2);  // 柱の小径
  Form_Calc->PageControl4->setCurrentIndex(0);  // 1階
}

// The page draws the judgements the columns hold and judges none itself: with
// a quick-table row that would judge them otherwise, and with general items
// that give no row, the columns and the table stay as they were (a save would
// keep no judgement the calculation did not make).
TEST_F(ColumnPages, SelectingThePageJudgesNothingAndDrawsWhatTheColumnsHold) {
  for (const char* coefficient : {"0.2", "0.3"}) {
    Project = *NewProject(2);
    Project.FloorAreaText = {"100.00", "50.00"};
    Project.BaseShearCoefText = QString::fromLatin1(coefficient);
    Project.QuickRef.ColumnDia_1Storey = Project.QuickRef.ColumnDia_2Storey1F = "120";
    TwoColumns();
    // As the last calculation left them: the first OK, the second NG (each
    // with the size the calculation required of it).
    Project.Columns[Floor1F][1].RequiredSize = 1;
    Project.Columns[Floor1F][1].Result = 1;
    Project.Columns[Floor1F][2].RequiredSize = 3;
    Project.Columns[Floor1F][2].Result = 0;
    const ColumnList before = Project.Columns[Floor1F];
    CalcWindow.StringGrid41.SetCell(5, 1, "stored");
    Form_Calc->RefreshGrids();
    ShowGroundFloorColumnPage();

    EXPECT_EQ(Project.ActivePageCode, PageCode::CalcColumn1F);
    EXPECT_EQ(Project.Columns[Floor1F], before) << coefficient;  // neither sorted nor judged
    EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 1), "stored") << coefficient;
    const QImage image = Form_Calc->PaintBox41->grab().toImage();
    EXPECT_EQ(image.pixelColor(320 - 4, 512), QColor(255, 0, 255)) << coefficient;  // the ring of the OK column
    EXPECT_EQ(image.pixelColor(320, 512), QColor(255, 255, 255)) << coefficient;    // its white centre
    EXPECT_EQ(image.pixelColor(160, 640), QColor(0, 0, 128)) << coefficient;        // the cross of the NG one
    EXPECT_EQ(image.pixelColor(64, 100), QColor(0, 0, 255)) << coefficient;         // the grid line X0 under them
    EXPECT_EQ(image.pixelColor(724, 874), QColor(255, 0, 255)) << coefficient;      // the legend's sample ring
  }
}

}  // namespace
