// The direct-below window sizes and scrolls its pages at the first show and at a page change, scrolls the page in
// front by the wheel wherever it turns, runs a page's ratio step before the page repaints (only while the lists are
// this project's last calculation) and leaves the shared page code alone; the real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <memory>

#include "DirectBelowSmallHouse.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "calc/Unit_InputCheck.h"
#include "model/PageCodes.h"
#include "model/ProjectData.h"
#include "ui/Unit_PlanBox.h"

using namespace direct_below_test;

namespace {

// A wheel turn of `delta` over a widget of the window.
void Wheel(QWidget* w, int delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

int VertMax(TPlanScrollBox* s) { return s->verticalScrollBar()->maximum(); }

// Pixels of the ratio-box text (blue) in the page's box cell; the plan's blue grid stays far from it.
int BoxInk(TPaintBox* box, const QRect& cell) {
  const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qBlue(c) > 200 && qRed(c) < 100 && qGreen(c) < 100) ++ink;
    }
  return ink;
}
const QRect kWallBoxCell(750, 966, 104, 50);
const QRect kColumnBoxCell(770, 976, 84, 40);

class DirectBelowWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    saved_ = std::make_unique<ProjectData>(Project);
    // A new two-storey project on the 910 mm module, applied from the general-items window as it leaves the front
    // (it applies its items again each time another window comes up).
    DiscardChangesOnNextCommand();
    NewProjectCommand();
    Form_Ippan->ListBox1->setCurrentRow(1);  // 2階建
    ShowForm(Form_Chokka);
    ASSERT_EQ(Project.StoreyCount, 2);
    ASSERT_EQ(Project.GridModule, 910);
    Project.ActivePageCode = PageCode::None;
    TestUi().Clear();
  }
  void TearDown() override {
    form_.reset();
    Project = *saved_;
    TestUi().Clear();
  }

  // A window of the test's own, shown: its first show has run.
  TForm_Chokka& OwnWindow() {
    form_ = std::make_unique<TForm_Chokka>();
    form_->show();
    QApplication::processEvents();
    return *form_;
  }

  // The input-check window's 直下率計算, clicked as the user clicks it (the check enables it on a sound plan).
  static void DirectBelowButton() {
    const CheckEnablingEveryCalculation check;  // a key plan without bearing walls
    QPushButton* button = Form_InputCheck->Button5;
    const bool enabled = button->isEnabled();
    button->setEnabled(true);
    button->click();
    button->setEnabled(enabled);
    QApplication::processEvents();
  }

  std::unique_ptr<TForm_Chokka> form_;

 private:
  std::unique_ptr<ProjectData> saved_;
};

TEST_F(DirectBelowWindowTest, LayoutAtCreation) {
  TForm_Chokka f;
  EXPECT_EQ(f.size(), QSize(1284, 689));
  EXPECT_EQ(f.windowTitle(), "直下率");
  EXPECT_EQ(f.PageControl1->geometry(), QRect(8, 8, 1257, 673));
  EXPECT_EQ(f.PageControl1->font().pixelSize(), 15);
  EXPECT_EQ(f.PageControl1->tabText(0), "　壁直下率　");
  EXPECT_EQ(f.PageControl1->tabText(1), "　柱直下率　");
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  EXPECT_EQ(f.ScrollBox41->parentWidget(), f.TabSheet1);
  EXPECT_EQ(f.ScrollBox42->parentWidget(), f.TabSheet2);
  EXPECT_EQ(f.PaintBox41->parentWidget(), f.ScrollBox41->viewport());
  EXPECT_EQ(f.PaintBox42->parentWidget(), f.ScrollBox42->viewport());
  EXPECT_EQ(f.ScrollBox41->width(), 1246);
  EXPECT_EQ(f.ScrollBox42->width(), 1246);
}

// The first show sizes both pages and puts the column page at the foot of its plan; a page change does the same
// and puts the wall page at its foot too.
TEST_F(DirectBelowWindowTest, FirstShowAndPageChange) {
  TForm_Chokka& f = OwnWindow();
  for (TPlanScrollBox* s : {f.ScrollBox41, f.ScrollBox42}) {
    SCOPED_TRACE(s->objectName().toStdString());
    EXPECT_EQ(s->PaintBox()->size(), QSize(970, 1120));
    EXPECT_EQ(s->HorzRange(), 970);
    EXPECT_EQ(s->VertRange(), 1120);
    EXPECT_EQ(s->HorzPosition(), 0);
  }
  EXPECT_EQ(f.ScrollBox41->VertPosition(), 0);
  PickTab(f.PageControl1, 1);
  ASSERT_GT(VertMax(f.ScrollBox42), 0);
  EXPECT_EQ(f.ScrollBox42->VertPosition(), VertMax(f.ScrollBox42));

  f.ScrollBox41->SetVertPosition(100);
  f.ScrollBox42->SetVertPosition(0);
  PickTab(f.PageControl1, 0);
  EXPECT_EQ(f.ScrollBox41->VertPosition(), VertMax(f.ScrollBox41));
  EXPECT_EQ(f.ScrollBox42->VertPosition(), VertMax(f.ScrollBox42));
  EXPECT_EQ(f.PaintBox41->y(), -VertMax(f.ScrollBox41));  // the foot of the plan in view
  EXPECT_EQ(Project.ActivePageCode, PageCode::None);
}

// +120 moves the page in front up 20 px, ±5 moves nothing, the other page stays; over any part of the window.
TEST_F(DirectBelowWindowTest, WheelOnThePageInFront) {
  TForm_Chokka& f = OwnWindow();
  Project.ActivePageCode = PageCode::CalcBearing1F;  // another window's page: not read, not written
  f.ScrollBox41->SetVertPosition(300);
  f.ScrollBox42->SetVertPosition(50);
  Wheel(f.ScrollBox41->viewport(), 120);
  EXPECT_EQ(f.ScrollBox41->VertPosition(), 280);
  Wheel(f.PaintBox41, 5);
  Wheel(f.PageControl1->tabBar(), -5);
  EXPECT_EQ(f.ScrollBox41->VertPosition(), 280);
  Wheel(&f, -120);
  EXPECT_EQ(f.ScrollBox41->VertPosition(), 300);
  EXPECT_EQ(f.ScrollBox42->VertPosition(), 50);

  PickTab(f.PageControl1, 1);
  f.ScrollBox41->SetVertPosition(40);
  f.ScrollBox42->SetVertPosition(100);
  Wheel(f.PaintBox42, -120);
  EXPECT_EQ(f.ScrollBox42->VertPosition(), 120);
  Wheel(f.PageControl1->tabBar(), 240);
  EXPECT_EQ(f.ScrollBox42->VertPosition(), 80);
  EXPECT_EQ(f.ScrollBox41->VertPosition(), 40);
  EXPECT_EQ(Project.ActivePageCode, PageCode::CalcBearing1F);
}

// A module changed after the calculation is followed by the page that comes into view (page change, wheel step);
// the page not in front keeps its values.
TEST_F(DirectBelowWindowTest, PageChangeAndWheelRecompute) {
  BuildHouse(Project);
  Calculate(Project);
  TForm_Chokka& f = OwnWindow();
  const BalanceResults& b = Project.Balance;
  ASSERT_EQ(b.DirectBelowLineLengthText[DirX], "5.46");

  Project.GridModule = 1000;
  Project.Balance.ColumnDirectBelowRatio = 0.1;
  PickTab(f.PageControl1, 1);
  EXPECT_EQ(b.ColumnDirectBelowRatio, 0.75);
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "5.46");  // the wall page is not in front
  PickTab(f.PageControl1, 0);
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "6.00");
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirY], "4.50");

  Project.GridModule = 940;  // 192 px: 5.64 m
  Wheel(f.PaintBox41, -120);
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "5.64");
}

// Button5Click with either page in front: both ratios are current at once (the column ratio does not wait for its
// page), and the page in front shows its box.
TEST_F(DirectBelowWindowTest, ButtonWithEitherPageInFront) {
  BuildHouse(Project);
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    Form_Chokka->PageControl1->setCurrentIndex(page);
    Project.Balance.WallDirectBelowRatio = 0.1;
    Project.Balance.ColumnDirectBelowRatio = 0.1;
    DirectBelowButton();
    ASSERT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
    EXPECT_TRUE(Form_Chokka->isVisible());
    EXPECT_EQ(Form_Chokka->PageControl1->currentIndex(), page);
    EXPECT_EQ(Project.Balance.WallDirectBelowRatio, 0.57);
    EXPECT_EQ(Project.Balance.ColumnDirectBelowRatio, 0.75);
    EXPECT_EQ(Project.Balance.ColumnDirectBelowRatioText, "0.75");
    if (page == 0)
      EXPECT_GT(BoxInk(Form_Chokka->PaintBox41, kWallBoxCell), 20);
    else
      EXPECT_GT(BoxInk(Form_Chokka->PaintBox42, kColumnBoxCell), 20);
  }
}

// After 新規ファイル the lists of the project before are gone: showing either page writes no ratio, draws no box and
// no bar of the upper floor.
TEST_F(DirectBelowWindowTest, NewProjectShowsNoRatio) {
  BuildHouse(Project);
  DirectBelowButton();
  DiscardChangesOnNextCommand();
  NewProjectCommand();
  Form_Ippan->ListBox1->setCurrentRow(1);
  ASSERT_EQ(Project.Calc.CalcDone_2Storey[6], 0);
  ShowForm(Form_Chokka);
  for (int page : {1, 0}) {
    PickTab(Form_Chokka->PageControl1, page);
    Wheel(Form_Chokka, -120);
  }
  EXPECT_EQ(Project.Balance.WallDirectBelowRatio, 0);
  EXPECT_EQ(Project.Balance.ColumnDirectBelowRatio, 0);
  EXPECT_EQ(BoxInk(Form_Chokka->PaintBox41, kWallBoxCell), 0);
  EXPECT_EQ(BoxInk(Form_Chokka->PaintBox42, kColumnBoxCell), 0);
  EXPECT_EQ(Project.Balance.DirectBelowLineCount[DirX], 0);
}

}  // namespace
