// The 柱の小径 pages show what the check of their floor left: selecting a page checks its floor and fills the
// table view, and the paint draws the grid, rings, crosses and the legend over it; the real calculation
// window, offscreen.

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

TEST_F(ColumnPages, SelectingThePageChecksAndThePaintDrawsTheMarks) {
  Project = *CalcProject(2);
  Project.QuickRef.ColumnDia_1Storey = "105";
  Project.QuickRef.ColumnDia_2Storey1F = "105";
  Project.QuickRef.ColumnDia_2Storey2F = "105";
  Project.Columns[Floor1F][1] = PlanColumn{320, 512, 1};  // NG
  Project.Columns[Floor1F][2] = PlanColumn{160, 640, 3};  // OK, sorts first
  Project.ColumnCount[Floor1F] = 2;
  {
    const QSignalBlocker b(Form_Calc->PageControl4);
    Form_Calc->PageControl4->setCurrentIndex(1);
  }
  Form_Calc->PageControl1->setCurrentIndex(2);  // 柱の小径
  Form_Calc->PageControl4->setCurrentIndex(0);  // 1階

  EXPECT_EQ(Project.ActivePageCode, PageCode::CalcColumn1F);
  EXPECT_EQ(Project.Columns[Floor1F][1].X, 160);
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 0, 1), "X3");
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 1), "OK");
  EXPECT_EQ(Shown(Form_Calc->StringGrid41, 5, 2), "NG");

  const QImage image = Form_Calc->PaintBox41->grab().toImage();
  EXPECT_EQ(image.pixelColor(160 - 4, 640), QColor(255, 0, 255));  // the ring
  EXPECT_EQ(image.pixelColor(160, 640), QColor(255, 255, 255));     // its white centre
  EXPECT_EQ(image.pixelColor(320, 512), QColor(0, 0, 128));         // the cross
  EXPECT_EQ(image.pixelColor(64, 100), QColor(0, 0, 255));          // the grid line X0 under them
  EXPECT_EQ(image.pixelColor(724, 874), QColor(255, 0, 255));       // the legend's sample ring
}

}  // namespace
