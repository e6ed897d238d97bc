// The 柱の小径 pages show what the check of their floor left: selecting a page looks the quick table up for the
// project as it stands, checks its floor against that row and fills the table view (with no row it writes nothing),
// and the paint draws the grid, rings, crosses and the legend over it; the real calculation window, offscreen.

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

TEST_F(ColumnPages, SelectingThePageChecksAndThePaintDrawsTheMarks) {
  // Case 31_9: 90 mm for a one-storey part, 105 mm under the upper floor. Results of another lookup are not used.
  Project = *NewProject(2);
  Project.FloorAreaText = {"100.00", "50.00"};
  Project.QuickRef.ColumnDia_1Storey = Project.QuickRef.ColumnDia_2Storey1F = "120";
  TwoColumns();
  ShowGroundFloorColumnPage();

  EXPECT_EQ(Project.ActivePageCode, PageCode::CalcColumn1F);
  EXPECT_EQ(Project.Columns[Floor1F][1].X, 160);
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 0, 1), "X3");
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 1), "OK");
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 2), "NG");
  EXPECT_EQ(Project.Columns[Floor1F][2].Class, 2);
  EXPECT_EQ(Project.Columns[Floor1F][2].RequiredSize, 2);  // 105

  const QImage image = Form_Calc->PaintBox41->grab().toImage();
  EXPECT_EQ(image.pixelColor(160 - 4, 640), QColor(255, 0, 255));  // the ring
  EXPECT_EQ(image.pixelColor(160, 640), QColor(255, 255, 255));     // its white centre
  EXPECT_EQ(image.pixelColor(320, 512), QColor(0, 0, 128));         // the cross
  EXPECT_EQ(image.pixelColor(64, 100), QColor(0, 0, 255));          // the grid line X0 under them
  EXPECT_EQ(image.pixelColor(724, 874), QColor(255, 0, 255));       // the legend's sample ring
}

// General items that give no row (Co 0.3): the page judges nothing; the columns keep what they held, and so does
// the table, while the paint still draws the plan and the stored marks.
TEST_F(ColumnPages, WithoutATableRowThePageWritesNothing) {
  Project = *NewProject(2);
  Project.FloorAreaText = {"100.00", "50.00"};
  Project.BaseShearCoefText = "0.3";
  Project.QuickRef.ColumnDia_1Storey = Project.QuickRef.ColumnDia_2Storey1F = "105";  // another project's lookup
  TwoColumns();
  Project.Columns[Floor1F][1].Result = 1;  // as a file saved it
  const ColumnList before = Project.Columns[Floor1F];
  CalcWindow.StringGrid41.SetCell(5, 1, "stored");
  ShowGroundFloorColumnPage();

  EXPECT_EQ(Project.ActivePageCode, PageCode::CalcColumn1F);
  EXPECT_EQ(Project.Columns[Floor1F], before);
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 1), "stored");
  const QImage image = Form_Calc->PaintBox41->grab().toImage();
  EXPECT_EQ(image.pixelColor(64, 100), QColor(0, 0, 255));  // the grid is drawn
}

}  // namespace
