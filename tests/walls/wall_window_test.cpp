// The bearing-wall window driven offscreen: activation, entering pages,
// floor tabs, tool and floor buttons, zoom and underlay, the window-wide wheel
// and the grid on every plan.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Main.h"
#include "walls/Unit_Wall.h"

namespace {

TForm_Wall& W() { return *Form_Wall; }

PageCode Code(int value) { return static_cast<PageCode>(value); }

QTabWidget* Inner(WallPage page) {
  switch (page) {
    case WallPage::BearingWalls: return W().PageControl4;
    case WallPage::QuasiWalls: return W().PageControl6;
    case WallPage::StructBlocks: return W().PageControl3;
    case WallPage::QuarterRects: return W().PageControl2;
    case WallPage::CentroidRects: return W().PageControl5;
    case WallPage::Definitions: break;
  }
  return nullptr;
}

void Click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

bool ListOn(QListWidget* l) {
  return l->isEnabled() && l->palette().color(QPalette::Base) == QColor(255, 255, 255);
}
bool ListOff(QListWidget* l) {
  return !l->isEnabled() && l->currentRow() == -1 && l->selectedItems().isEmpty() &&
         l->palette().color(QPalette::Base) == QColor(240, 240, 240);
}

void Wheel(QWidget* target, int delta) {
  const QPointF pos(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &e);
}

class WallWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the main menu shows the window (leaving the general items may set the
    // storey count), then activated in a known state.
    OpenWallWindow([] {
      TestUi().Clear();
      Project.MiddleClickCount = 1;
      Project.WallWindow = WallWindowDefaults();
      for (int k = 1; k <= 4; ++k) Project.PanelWallMultiplier[k] = Project.PanelQuasiWallMultiplier[k] = 0;
    });
    PickPage(WallPage::BearingWalls);
    PickTab(W().PageControl4, 0);
    PickPage(WallPage::QuasiWalls);
    PickTab(W().PageControl6, 0);
    PickPage(WallPage::Definitions);
    TestUi().Clear();
  }
  void TearDown() override { Project.StoreyCount = 2; }
};

// ---------------------------------------------------------------------------
// Activation

struct ActivationCase {
  int storeys;
  WallPage shown;
  int code;
};

class WallActivationTest : public WallWindowTest,
                           public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(WallActivationTest, ResetsToolsAndNamesThePlanShown) {
  const ActivationCase c = GetParam();
  // Every inner page control on its 2F tab, a tool other than 面材壁 in use,
  // a first point pending.
  const struct {
    WallPage page;
    QTabWidget* pc;
  } inner[] = {{WallPage::BearingWalls, W().PageControl4}, {WallPage::QuasiWalls, W().PageControl6},
               {WallPage::StructBlocks, W().PageControl3}, {WallPage::QuarterRects, W().PageControl2},
               {WallPage::CentroidRects, W().PageControl5}};
  for (const auto& i : inner) {
    PickPage(i.page);
    PickTab(i.pc, 1);
  }
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton2);
  ASSERT_TRUE(ListOn(W().ListBox2));
  PickPage(c.shown);
  W().RadioButton3->setChecked(true);
  Project.ClickCount = 1;
  Project.WallWindow.Edit(36) = "7.3";
  Project.WallWindow.Edit(43) = "1.8";
  Project.WallWindow.Edit(69) = "0.44";
  Project.WallWindow.ComboIndex[1] = 2;
  Project.WallWindow.ComboIndex[6] = -1;
  const WallWindowState before = Project.WallWindow;

  Project.StoreyCount = c.storeys;
  RunFormActivate(Form_Wall);

  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), c.code);
  EXPECT_EQ(Project.ClickCount, 0);
  // Floor tabs: a one-storey project shows its 1F tabs only, on the 1F page.
  // (Entering the block, quarter and centroid pages put them on 1F already.)
  for (const auto& i : inner) {
    const bool enteredOn1F = i.page == c.shown && (c.shown == WallPage::StructBlocks ||
                                                   c.shown == WallPage::QuarterRects ||
                                                   c.shown == WallPage::CentroidRects);
    EXPECT_TRUE(i.pc->isTabVisible(0));
    EXPECT_EQ(i.pc->isTabVisible(1), c.storeys == 2);
    EXPECT_EQ(i.pc->currentIndex(), c.storeys == 2 && !enteredOn1F ? 1 : 0);
    EXPECT_EQ(i.pc->currentWidget(), i.pc->widget(i.pc->currentIndex()));
  }
  // Tools: 面材壁 and 面材準耐力壁 down, no floor button down, lists off.
  EXPECT_TRUE(W().SpeedButton1->isChecked());
  EXPECT_TRUE(W().SpeedButton6->isChecked());
  for (QToolButton* b : {W().SpeedButton2, W().SpeedButton3, W().SpeedButton4, W().SpeedButton5,
                         W().SpeedButton7, W().SpeedButton8, W().SpeedButton35, W().SpeedButton36}) {
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_TRUE(b->isEnabled());
  }
  for (QListWidget* l : {W().ListBox2, W().ListBox3, W().ListBox7, W().ListBox8})
    EXPECT_TRUE(ListOff(l)) << l->objectName().toStdString();
  EXPECT_TRUE(W().Edit1->isEnabled());
  EXPECT_TRUE(W().RadioButton1->isChecked());
  EXPECT_TRUE(W().RadioButton7->isChecked());
  EXPECT_TRUE(W().RadioButton11->isChecked());
  // Both multiplier sets from the totals, shown beside the kinds.
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 7.3);
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[4], 1.8);
  EXPECT_EQ(W().Edit1->text(), "7.3");
  EXPECT_EQ(W().Edit10->text(), "1.8");
  EXPECT_EQ(W().Edit11->text(), c.storeys == 2 ? "0.44" : "0.0");
  // The specifications the user picked stay as they were.
  EXPECT_EQ(Project.WallWindow, before);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WallActivationTest,
    ::testing::Values(ActivationCase{2, WallPage::Definitions, 52},
                      ActivationCase{2, WallPage::BearingWalls, 42},
                      ActivationCase{2, WallPage::QuasiWalls, 62},
                      ActivationCase{2, WallPage::StructBlocks, 31},  // entering resets to 1F
                      ActivationCase{2, WallPage::QuarterRects, 21},
                      ActivationCase{2, WallPage::CentroidRects, 51},
                      ActivationCase{1, WallPage::Definitions, 51},
                      ActivationCase{1, WallPage::BearingWalls, 41},
                      ActivationCase{1, WallPage::QuasiWalls, 61},
                      ActivationCase{1, WallPage::StructBlocks, 31},
                      ActivationCase{1, WallPage::QuarterRects, 21},
                      ActivationCase{1, WallPage::CentroidRects, 51}));

TEST_F(WallWindowTest, ActivationAtHundredPercentLaysThePlansOutAgain) {
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton200);
  ASSERT_EQ(W().PaintBox41->size(), QSize(1376, 1888));
  // At 200 % (the key plan shares the zoom) the plans keep their size.
  RunFormActivate(Form_Wall);
  EXPECT_EQ(W().PaintBox41->size(), QSize(1376, 1888));
  EXPECT_TRUE(W().SpeedButton200->isChecked());
  Project.ZoomPercent = 100;
  RunFormActivate(Form_Wall);
  for (int code : {41, 42, 61, 62}) EXPECT_EQ(W().PaintBoxOf(Code(code))->size(), QSize(781, 980)) << code;
  EXPECT_TRUE(W().SpeedButton100->isChecked());
  EXPECT_TRUE(W().SpeedButton101->isChecked());
}

// A total that is no number: the activation still finishes, that multiplier
// keeps its value, and one message names the total.
TEST_F(WallWindowTest, ActivationWithATotalThatIsNoNumber) {
  PickPage(WallPage::BearingWalls);
  Project.PanelWallMultiplier[2] = 4.2;
  Project.ClickCount = 1;
  Project.WallWindow.Edit(37) = "abc";
  Project.WallWindow.Edit(42) = "1.7";
  RunFormActivate(Form_Wall);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[2], 4.2);
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[3], 2.5);
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[3], 1.7);
  EXPECT_EQ(Project.ActivePageCode, PageCode::BearingWalls1F);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_TRUE(W().RadioButton1->isChecked());
  EXPECT_EQ(W().Edit2->text(), "abc");
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].startsWith(
      QStringLiteral("面材壁倍率-2の基準壁倍率計「abc」が数値ではありません。\r")));
}

// ---------------------------------------------------------------------------
// Entering a page

TEST_F(WallWindowTest, EnteringPages) {
  struct Case {
    WallPage page;
    int innerTab;  // tab made current before (-1: none)
    int code;      // expected code (0: unchanged)
    int zoom;
  };
  const Case cases[] = {
      {WallPage::Definitions, -1, 0, 200}, {WallPage::CentroidRects, 1, 51, 100},
      {WallPage::StructBlocks, 1, 31, 100}, {WallPage::QuarterRects, 1, 21, 100},
      {WallPage::BearingWalls, 0, 41, 100}, {WallPage::BearingWalls, 1, 42, 100},
      {WallPage::QuasiWalls, 0, 61, 100},   {WallPage::QuasiWalls, 1, 62, 100},
  };
  Project.WallWindow.Edit(38) = "2.9";
  Project.WallWindow.Edit(41) = "3.3";
  Project.WallWindow.Edit(55) = "0.21";
  Project.WallWindow.Edit(70) = "0.23";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page) * 10 + c.innerTab);
    // The page on the tab wanted; the bearing page with 筋カイ in use at 200 %.
    if (c.innerTab >= 0) {
      PickPage(c.page);
      PickTab(Inner(c.page), c.innerTab);
    }
    PickPage(WallPage::BearingWalls);
    Click(W().SpeedButton2);
    Click(W().SpeedButton200);
    PickPage(WallPage::Definitions);
    Project.ActivePageCode = static_cast<PageCode>(99);
    ASSERT_EQ(Project.ZoomPercent, 200);

    if (c.page != WallPage::Definitions) PickPage(c.page);
    EXPECT_EQ(PageCodeValue(Project.ActivePageCode), c.code ? c.code : 99);
    EXPECT_EQ(Project.ZoomPercent, c.zoom);
    if (c.code) {
      EXPECT_EQ(PageCodeValue(W().CurrentCode(c.page)), c.code);
    }
    switch (c.page) {
      case WallPage::CentroidRects:
        EXPECT_TRUE(W().SpeedButton35->isChecked());
        EXPECT_TRUE(ListOn(W().ListBox7));
        EXPECT_EQ(W().ListBox7->currentRow(), 0);
        EXPECT_TRUE(ListOff(W().ListBox8));
        EXPECT_EQ(W().PaintBox51->width(), 729);
        break;
      case WallPage::StructBlocks:
        EXPECT_TRUE(W().SpeedButton4->isChecked());
        EXPECT_EQ(W().PaintBox31->size(), QSize(781, 980));
        break;
      case WallPage::QuarterRects:
        EXPECT_TRUE(W().SpeedButton7->isChecked());
        EXPECT_TRUE(W().SpeedButton8->isEnabled());
        EXPECT_EQ(W().PaintBox21->size(), QSize(781, 980));
        break;
      case WallPage::BearingWalls:
        EXPECT_TRUE(W().SpeedButton100->isChecked());
        EXPECT_EQ(W().PaintBoxOf(Code(c.code))->size(), QSize(781, 980));
        // 1F: the tool returns to 面材壁 and the totals are shown; 2F keeps the tool.
        EXPECT_EQ(W().SpeedButton1->isChecked(), c.code == 41);
        EXPECT_EQ(W().SpeedButton2->isChecked(), c.code == 42);
        EXPECT_EQ(W().ListBox2->isEnabled(), c.code == 42);
        EXPECT_EQ(W().Label5->isEnabled(), c.code == 41);
        if (c.code == 41) {
          EXPECT_EQ(W().Edit3->text(), "2.9");
        }
        break;
      case WallPage::QuasiWalls:
        EXPECT_TRUE(W().SpeedButton101->isChecked());
        EXPECT_EQ(W().PaintBoxOf(Code(c.code))->size(), QSize(781, 980));
        EXPECT_EQ(W().Edit8->text(), "3.3");
        EXPECT_EQ(W().Edit12->text(), c.code == 61 ? "0.21" : "0.23");
        break;
      case WallPage::Definitions:
        EXPECT_TRUE(W().SpeedButton200->isChecked());
        break;
    }
    PickPage(WallPage::Definitions);
    Project.ZoomPercent = 100;
  }
}

// Coming back from another page shows the plan at 100 % with "100%" down.
TEST_F(WallWindowTest, ReturningToTheBearingPageAtTwoHundredPercent) {
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton200);
  PickPage(WallPage::StructBlocks);
  PickPage(WallPage::BearingWalls);
  EXPECT_EQ(Project.ZoomPercent, 100);
  EXPECT_TRUE(W().SpeedButton100->isChecked());
  EXPECT_EQ(W().PaintBox41->size(), QSize(781, 980));
  // The plan opens on its lower part: the scroll position is at its end.
  QApplication::processEvents();
  EXPECT_EQ(W().ScrollBox41->VertPosition(), W().ScrollBox41->verticalScrollBar()->maximum());
  EXPECT_GT(W().ScrollBox41->VertPosition(), 0);
}

// ---------------------------------------------------------------------------
// Floor tabs

TEST_F(WallWindowTest, FloorTabs) {
  struct Case {
    WallPage page;
    QTabWidget* TForm_Wall::*pc;
    int tab;
    int code;
    QToolButton* TForm_Wall::*down;  // button down after the change
    bool zoomTo100;
  };
  const Case cases[] = {
      {WallPage::BearingWalls, &TForm_Wall::PageControl4, 1, 42, &TForm_Wall::SpeedButton100, true},
      {WallPage::BearingWalls, &TForm_Wall::PageControl4, 0, 41, &TForm_Wall::SpeedButton100, true},
      {WallPage::QuasiWalls, &TForm_Wall::PageControl6, 1, 62, &TForm_Wall::SpeedButton101, true},
      {WallPage::QuasiWalls, &TForm_Wall::PageControl6, 0, 61, &TForm_Wall::SpeedButton101, true},
      {WallPage::StructBlocks, &TForm_Wall::PageControl3, 1, 32, &TForm_Wall::SpeedButton5, true},
      {WallPage::StructBlocks, &TForm_Wall::PageControl3, 0, 31, &TForm_Wall::SpeedButton4, true},
      {WallPage::QuarterRects, &TForm_Wall::PageControl2, 1, 22, &TForm_Wall::SpeedButton8, false},
      {WallPage::QuarterRects, &TForm_Wall::PageControl2, 0, 21, &TForm_Wall::SpeedButton7, false},
      {WallPage::CentroidRects, &TForm_Wall::PageControl5, 1, 52, &TForm_Wall::SpeedButton36, false},
      {WallPage::CentroidRects, &TForm_Wall::PageControl5, 0, 51, &TForm_Wall::SpeedButton35, false},
  };
  Project.WallWindow.Edit(56) = "0.31";
  Project.WallWindow.Edit(71) = "0.33";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PickPage(c.page);
    if (c.page == WallPage::BearingWalls || c.page == WallPage::QuasiWalls) {
      Click(W().SpeedButton2);
      Click(c.page == WallPage::BearingWalls ? W().SpeedButton200 : W().SpeedButton201);
    }
    Project.ZoomPercent = 200;
    PickTab(W().*c.pc, c.tab);
    EXPECT_EQ(PageCodeValue(Project.ActivePageCode), c.code);
    EXPECT_EQ(Project.ZoomPercent, c.zoomTo100 ? 100 : 200);
    EXPECT_TRUE((W().*c.down)->isChecked());
    if (c.page == WallPage::BearingWalls || c.page == WallPage::QuasiWalls) {
      EXPECT_EQ(W().PaintBoxOf(Code(c.code))->size(), QSize(781, 980));
      EXPECT_TRUE(W().SpeedButton1->isChecked());
      EXPECT_TRUE(ListOff(W().ListBox2));
      EXPECT_TRUE(W().Edit1->isEnabled());
      EXPECT_EQ(W().Label5->isEnabled(), c.page == WallPage::BearingWalls);
    }
    if (c.page == WallPage::QuasiWalls) {
      EXPECT_EQ(W().Edit13->text(), c.code == 61 ? "0.31" : "0.33");
    }
    if (c.page == WallPage::CentroidRects) {
      // The lists follow the floor.
      EXPECT_EQ(ListOn(W().ListBox8), c.code == 52);
      EXPECT_EQ(ListOn(W().ListBox7), c.code == 51);
    }
    Project.ZoomPercent = 100;
  }
  // At 100 % a floor change on the centroid page lays its plan out 781 wide.
  PickPage(WallPage::CentroidRects);
  ASSERT_EQ(W().PaintBox51->width(), 729);
  PickTab(W().PageControl5, 1);
  PickTab(W().PageControl5, 0);
  EXPECT_EQ(W().PaintBox51->width(), 781);
}

// ---------------------------------------------------------------------------
// Tool and floor buttons

TEST_F(WallWindowTest, BraceAndMudWallToolsDimTheMultipliers) {
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton3);
  EXPECT_TRUE(ListOn(W().ListBox3));
  EXPECT_EQ(W().ListBox3->currentRow(), 0);
  EXPECT_TRUE(ListOff(W().ListBox2));
  EXPECT_FALSE(W().Edit1->isEnabled());
  EXPECT_FALSE(W().Edit7->isEnabled());
  EXPECT_FALSE(W().RadioButton4->isEnabled());
  EXPECT_FALSE(W().Label5->isEnabled());
  Click(W().SpeedButton2);
  EXPECT_TRUE(ListOn(W().ListBox2));
  EXPECT_TRUE(ListOff(W().ListBox3));
  // 面材壁 enables the multipliers again but leaves the note dimmed.
  Click(W().SpeedButton1);
  EXPECT_TRUE(ListOff(W().ListBox2));
  EXPECT_TRUE(W().Edit1->isEnabled());
  EXPECT_TRUE(W().Edit10->isEnabled());
  EXPECT_TRUE(W().RadioButton4->isEnabled());
  EXPECT_FALSE(W().Label5->isEnabled());
}

TEST_F(WallWindowTest, FloorButtonsInAOneStoreyProject) {
  Project.StoreyCount = 1;
  RunFormActivate(Form_Wall);
  PickPage(WallPage::QuarterRects);
  Project.ClickCount = 1;
  Click(W().SpeedButton8);  // shows down, changes nothing
  EXPECT_TRUE(W().SpeedButton8->isChecked());
  EXPECT_EQ(Project.ActivePageCode, PageCode::QuarterRects1F);
  EXPECT_EQ(W().PageControl2->currentIndex(), 0);

  PickPage(WallPage::CentroidRects);
  Click(W().SpeedButton36);
  EXPECT_TRUE(W().SpeedButton36->isChecked());
  EXPECT_EQ(Project.ActivePageCode, PageCode::CentroidRects1F);
  EXPECT_EQ(Project.ClickCount, 1);
  Click(W().SpeedButton35);
  EXPECT_EQ(Project.ActivePageCode, PageCode::CentroidRects1F);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_TRUE(ListOn(W().ListBox7));

  // The 2F structural-block page is shown although its tab is hidden.
  PickPage(WallPage::StructBlocks);
  Click(W().SpeedButton5);
  EXPECT_EQ(Project.ActivePageCode, PageCode::StructBlocks2F);
  EXPECT_EQ(W().PageControl3->currentWidget(), W().TabSheet32);
  EXPECT_FALSE(W().PageControl3->isTabVisible(1));
  Click(W().SpeedButton4);
  EXPECT_EQ(Project.ActivePageCode, PageCode::StructBlocks1F);
  EXPECT_EQ(W().PageControl3->currentWidget(), W().TabSheet31);
  // Picking the visible 1F tab while the hidden 2F page shows brings the 1F page back.
  Click(W().SpeedButton5);
  Project.ZoomPercent = 200;
  PickTab(W().PageControl3, 0);
  EXPECT_EQ(W().PageControl3->currentWidget(), W().TabSheet31);
  EXPECT_EQ(Project.ActivePageCode, PageCode::StructBlocks1F);
  EXPECT_EQ(Project.ZoomPercent, 100);
  // Two storeys again: the 2F tabs come back and can be picked.
  PickPage(WallPage::Definitions);
  Project.StoreyCount = 2;
  RunFormActivate(Form_Wall);
  RunFormActivate(Form_Wall);
  PickPage(WallPage::BearingWalls);
  PickTab(W().PageControl4, 1);
  EXPECT_EQ(Project.ActivePageCode, PageCode::BearingWalls2F);
}

// With no storey count (a file whose storey list picks nothing), every floor
// button and floor tab of the quarter and centroid pages takes no pick: the
// page code stays, and a button shows no other floor. The structural-block
// buttons take it.
TEST_F(WallWindowTest, FloorPicksWithoutAStoreyCount) {
  struct Case {
    const char* what;
    WallPage page;
    std::function<void()> pick;
    QTabWidget* TForm_Wall::*pc;
    bool button;  // a floor button, not a tab
    bool taken;
  };
  const Case cases[] = {
      {"SpeedButton7", WallPage::QuarterRects, [] { Click(W().SpeedButton7); }, &TForm_Wall::PageControl2, true, false},
      {"SpeedButton8", WallPage::QuarterRects, [] { Click(W().SpeedButton8); }, &TForm_Wall::PageControl2, true, false},
      {"2F tab of 1/4法矩形", WallPage::QuarterRects, [] { PickTab(W().PageControl2, 1); }, &TForm_Wall::PageControl2,
       false, false},
      {"SpeedButton35", WallPage::CentroidRects, [] { Click(W().SpeedButton35); }, &TForm_Wall::PageControl5, true, false},
      {"SpeedButton36", WallPage::CentroidRects, [] { Click(W().SpeedButton36); }, &TForm_Wall::PageControl5, true, false},
      {"SpeedButton5", WallPage::StructBlocks, [] { Click(W().SpeedButton5); }, &TForm_Wall::PageControl3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project.StoreyCount = 0;
    RunFormActivate(Form_Wall);
    PickPage(c.page);
    const PageCode before = Project.ActivePageCode;
    QWidget* shown = (W().*c.pc)->currentWidget();
    Project.ActivePageCode = PageCode::BearingWalls1F;  // another page's code, as a marker
    c.pick();
    if (c.taken) {
      EXPECT_NE(Project.ActivePageCode, PageCode::BearingWalls1F);
    } else {
      EXPECT_EQ(Project.ActivePageCode, PageCode::BearingWalls1F);
      // A button does not switch the page either (a tab bar switches its page itself).
      if (c.button) {
        EXPECT_EQ((W().*c.pc)->currentWidget(), shown);
      }
    }
    Project.ActivePageCode = before;
  }
}

TEST_F(WallWindowTest, FloorButtonsInATwoStoreyProject) {
  PickPage(WallPage::QuarterRects);
  Click(W().SpeedButton8);
  EXPECT_EQ(Project.ActivePageCode, PageCode::QuarterRects2F);
  EXPECT_EQ(W().PageControl2->currentWidget(), W().TabSheet22);
  Click(W().SpeedButton7);
  EXPECT_EQ(Project.ActivePageCode, PageCode::QuarterRects1F);
  PickPage(WallPage::CentroidRects);
  Project.ClickCount = 1;
  Click(W().SpeedButton36);
  EXPECT_EQ(Project.ActivePageCode, PageCode::CentroidRects2F);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_EQ(W().PageControl5->currentWidget(), W().TabSheet52);
  EXPECT_TRUE(ListOn(W().ListBox8));
  EXPECT_TRUE(ListOff(W().ListBox7));
  EXPECT_FALSE(W().SpeedButton35->isChecked());
}

// ---------------------------------------------------------------------------
// Zoom and underlay

TEST_F(WallWindowTest, ZoomButtonsLayOutTheirOwnPagePlans) {
  PickPage(WallPage::QuasiWalls);
  Click(W().SpeedButton201);
  EXPECT_EQ(Project.ZoomPercent, 200);
  EXPECT_EQ(W().PaintBox61->size(), QSize(1376, 1888));
  EXPECT_EQ(W().PaintBox62->size(), QSize(1376, 1888));
  EXPECT_EQ(W().PaintBox41->size(), QSize(781, 980));
  Click(W().SpeedButton201);  // already down: stays 200 %
  EXPECT_EQ(Project.ZoomPercent, 200);
  Click(W().SpeedButton101);
  EXPECT_EQ(Project.ZoomPercent, 100);
  EXPECT_EQ(W().PaintBox62->size(), QSize(781, 980));
}

TEST_F(WallWindowTest, UnderlayPairsShareTheSwitchButNotTheirState) {
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton33);
  Click(W().SpeedButton34);
  EXPECT_EQ(Project.UnderlayMode, 0);
  PickPage(WallPage::QuasiWalls);
  EXPECT_FALSE(W().SpeedButton12->isChecked());
  Click(W().SpeedButton11);
  EXPECT_EQ(Project.UnderlayMode, 2);
  EXPECT_TRUE(W().SpeedButton34->isChecked());
}

// ---------------------------------------------------------------------------
// Wheel

TEST_F(WallWindowTest, WheelScrollsTheChosenPlans) {
  struct Case {
    WallPage page;
    int zoom;         // set with the page's zoom button (or the code for others)
    int middleClicks;
    int delta;
    int dx, dy;       // expected change of each scrolled plan
    std::vector<int> scrolled;
  };
  const Case cases[] = {
      {WallPage::BearingWalls, 100, 1, 120, 0, -20, {41, 61}},
      {WallPage::BearingWalls, 100, 1, -240, 0, 40, {41, 61}},
      {WallPage::BearingWalls, 200, 1, 120, 0, -60, {41, 61}},
      {WallPage::BearingWalls, 200, 2, 120, -60, 0, {41, 61}},
      {WallPage::QuasiWalls, 200, 3, -120, 0, 60, {41, 61}},
      {WallPage::StructBlocks, 100, 1, 120, 0, -20, {41, 61, 31}},
      {WallPage::StructBlocks, 200, 1, 120, 0, -60, {41, 61, 31}},
      {WallPage::QuarterRects, 100, 1, 120, 0, -20, {41, 61, 21}},
      {WallPage::QuarterRects, 200, 1, 120, 0, -60, {41, 61}},
      {WallPage::CentroidRects, 100, 1, 120, 0, -20, {41, 61, 51}},
      {WallPage::Definitions, 100, 1, 120, 0, -20, {41, 61}},
  };
  const int all[] = {41, 42, 61, 62, 31, 32, 21, 22, 51, 52};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page) * 1000 + c.zoom + c.middleClicks);
    PickPage(WallPage::BearingWalls);
    Click(c.zoom == 200 ? W().SpeedButton200 : W().SpeedButton100);
    PickPage(WallPage::QuasiWalls);
    Click(c.zoom == 200 ? W().SpeedButton201 : W().SpeedButton101);
    if (c.page != WallPage::QuasiWalls) PickPage(c.page);
    Project.ZoomPercent = c.zoom;
    Project.MiddleClickCount = c.middleClicks;
    QApplication::processEvents();
    // Every plan away from its ends so a step is not clamped.
    for (int code : all) {
      TPlanScrollBox* sb = W().ScrollBoxOf(Code(code));
      sb->horizontalScrollBar()->setRange(0, 1000);
      sb->verticalScrollBar()->setRange(0, 1000);
      sb->horizontalScrollBar()->setValue(500);
      sb->verticalScrollBar()->setValue(500);
    }
    QWidget* target = c.page == WallPage::Definitions ? static_cast<QWidget*>(W().TabSheet1) : W().ScrollBoxOf(W().CurrentCode(c.page))->PaintBox();
    Wheel(target, c.delta);
    for (int code : all) {
      const bool moved = std::find(c.scrolled.begin(), c.scrolled.end(), code) != c.scrolled.end();
      EXPECT_EQ(W().ScrollBoxOf(Code(code))->HorzPosition(), 500 + (moved ? c.dx : 0)) << code;
      EXPECT_EQ(W().ScrollBoxOf(Code(code))->VertPosition(), 500 + (moved ? c.dy : 0)) << code;
    }
  }
}

// A turn over a tab bar or a tool column scrolls the plans and switches nothing.
TEST_F(WallWindowTest, WheelOverTabsAndToolsScrollsThePlan) {
  PickPage(WallPage::BearingWalls);
  QApplication::processEvents();
  for (QWidget* target : {static_cast<QWidget*>(W().PageControl1->tabBar()),
                          static_cast<QWidget*>(W().PageControl4->tabBar()),
                          static_cast<QWidget*>(W().Label4),
                          static_cast<QWidget*>(W().ScrollBox41->verticalScrollBar()),
                          static_cast<QWidget*>(W().ListBox2->viewport()),
                          static_cast<QWidget*>(W().ListBox3)}) {
    W().ScrollBox41->verticalScrollBar()->setValue(100);
    Wheel(target, -120);
    EXPECT_EQ(W().ScrollBox41->VertPosition(), 120) << target->objectName().toStdString();
    EXPECT_EQ(W().PageControl1->currentIndex(), 1);
    EXPECT_EQ(W().PageControl4->currentIndex(), 0);
  }
}

// ---------------------------------------------------------------------------
// Type lists

// The brace, mud-wall and weight lists show every item, with no scroll bar.
TEST_F(WallWindowTest, TypeListsShowEveryItem) {
  PickPage(WallPage::BearingWalls);
  QApplication::processEvents();
  for (QListWidget* l : {W().ListBox2, W().ListBox3, W().ListBox7, W().ListBox8}) {
    SCOPED_TRACE(l->objectName().toStdString());
    l->ensurePolished();
    l->doItemsLayout();
    EXPECT_EQ(l->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(l->horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < l->count(); ++row)
      EXPECT_TRUE(l->viewport()->rect().contains(l->visualItemRect(l->item(row)))) << row;
  }
}

// A type list in use always names a type: Ctrl+click and Ctrl+Space on the
// chosen item keep it chosen, and a brace is then stored of that type.
TEST_F(WallWindowTest, TypeListsNeverLoseTheirChoice) {
  struct Case {
    WallPage page;
    QToolButton* TForm_Wall::*tool;
    QListWidget* TForm_Wall::*list;
  };
  const Case cases[] = {
      {WallPage::BearingWalls, &TForm_Wall::SpeedButton2, &TForm_Wall::ListBox2},
      {WallPage::BearingWalls, &TForm_Wall::SpeedButton3, &TForm_Wall::ListBox3},
      {WallPage::CentroidRects, &TForm_Wall::SpeedButton35, &TForm_Wall::ListBox7},
      {WallPage::CentroidRects, &TForm_Wall::SpeedButton36, &TForm_Wall::ListBox8},
  };
  for (const Case& c : cases) {
    QListWidget* l = W().*c.list;
    SCOPED_TRACE(l->objectName().toStdString());
    PickPage(c.page);
    Click(W().*c.tool);
    QApplication::processEvents();
    ASSERT_TRUE(ListOn(l));
    const QPoint second = l->visualItemRect(l->item(1)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    ASSERT_EQ(l->selectedItems().size(), 1);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(l->selectedItems().size(), 1);
    EXPECT_EQ(l->currentRow(), 1);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
    // Space also searches the items by their first letter (the mud-wall list's
    // first item starts with a space): a choice remains, the one marked.
    ASSERT_EQ(l->selectedItems().size(), 1);
    EXPECT_EQ(l->selectedItems().first(), l->currentItem());
  }
  // The brace list after a Ctrl+click still gives its type to a brace.
  PickPage(WallPage::BearingWalls);
  Click(W().SpeedButton2);
  const QPoint first = W().ListBox2->visualItemRect(W().ListBox2->item(0)).center();
  QTest::mouseClick(W().ListBox2->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
  const int before = Project.BraceCount[Floor1F][DirX];
  QTest::mouseClick(W().PaintBox41, Qt::LeftButton, {}, QPoint(104, 296));
  QTest::mouseClick(W().PaintBox41, Qt::LeftButton, {}, QPoint(184, 296));
  EXPECT_EQ(Project.BraceCount[Floor1F][DirX], before + 1);
}

// ---------------------------------------------------------------------------
// Plans show their grid

TEST_F(WallWindowTest, EveryPlanShowsItsGrid) {
  for (int code : {41, 42, 61, 62, 31, 32, 21, 22, 51, 52}) {
    const QImage image = W().PaintBoxOf(Code(code))->grab().toImage();
    // Line X0 at x = 64 from y = 32 to 896 at 100 %, line Y0 at y = 896; the
    // inside of a cell off the dot lattice is clear.
    EXPECT_EQ(image.pixelColor(64, 500), QColor(0, 0, 255)) << code;
    EXPECT_EQ(image.pixelColor(300, 896), QColor(0, 0, 255)) << code;
    EXPECT_NE(image.pixelColor(80, 51), QColor(0, 0, 255)) << code;
  }
  EXPECT_EQ(W().ScrollBox41->viewport()->palette().color(QPalette::Window), QColor(255, 251, 240));
  EXPECT_EQ(W().ScrollBox51->viewport()->palette().color(QPalette::Window), QColor(192, 192, 192));
}

}  // namespace
