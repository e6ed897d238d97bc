// The key-plan window driven offscreen: activation, page codes, the floor tabs,
// the mode buttons with their lists, the underlay switch, zoom switching and the
// window-wide wheel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "plan/KeyPlanWindow.h"
#include "plan/Unit_Fuse.h"

namespace {

QColor WindowColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor BtnFaceColour() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

// Makes another child active, then the key-plan window, as the user does by
// switching windows. The other child is not the general items, whose apply
// would set the storey count from its list before the key plan activates.
void ActivateKeyPlanWindow() {
  QMdiArea* mdi = Form_Main->MdiArea();
  mdi->setActiveSubWindow(Form_Main->SubWindowOf(Form_Calc));
  ShowFormMaximized(Form_Fuse);
  QApplication::processEvents();
  ASSERT_EQ(mdi->activeSubWindow(), Form_Main->SubWindowOf(Form_Fuse));
}

void ClickTab(int index) {
  QTabBar* bar = Form_Fuse->PageControl4->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  QApplication::processEvents();
}

void Click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void Turn(QWidget* target, int delta) {
  const QPointF pos(5, 5);
  QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &ev);
}

struct ListExpect {
  bool enabled;
  int row;
};

void ExpectList(QListWidget* list, ListExpect e, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(list->isEnabled(), e.enabled);
  EXPECT_EQ(list->palette().color(QPalette::Base), e.enabled ? WindowColour() : BtnFaceColour());
  EXPECT_EQ(list->currentRow(), e.row);
  EXPECT_EQ(list->selectedItems().size(), e.row >= 0 ? 1 : 0);
}

// Where a paint-box point shows inside its scroll box's visible part.
QPoint OnScreen(Floor floor, QPoint boxPoint) {
  TPaintBox* box = Form_Fuse->PaintBoxOf(floor);
  return box->mapTo(Form_Fuse->ScrollBoxOf(floor)->viewport(), boxPoint);
}

// A small two-storey key plan: the outer walls of each floor with an inner wall,
// a door and windows, columns of every size and room names.
void LoadFixturePlan(ProjectData& p) {
  auto seg = [](int x1, int y1, int x2, int y2, int kind = 0) {
    PlanSegment s;
    s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2, s.Kind = kind;
    return s;
  };
  auto fill = [](auto& list, int& count, std::initializer_list<std::decay_t<decltype(list[0])>> items) {
    count = 0;
    for (const auto& it : items) list[++count] = it;
  };
  auto col = [](int x, int y, int size) {
    PlanColumn c;
    c.X = x, c.Y = y, c.Size = size;
    return c;
  };
  auto room = [](const char* x, const char* y, const char* name) {
    return RoomLabel{QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(name)};
  };
  // 1F: X2..X12 by Y3..Y15.
  fill(p.PlanWalls[Floor1F][DirX], p.PlanWallCount[Floor1F][DirX],
       {seg(128, 800, 256, 800), seg(320, 800, 448, 800), seg(128, 416, 224, 416), seg(288, 416, 448, 416),
        seg(128, 608, 288, 608)});
  fill(p.PlanWalls[Floor1F][DirY], p.PlanWallCount[Floor1F][DirY],
       {seg(128, 800, 128, 416), seg(448, 800, 448, 416), seg(288, 800, 288, 608)});
  fill(p.Openings[Floor1F][DirX], p.OpeningCount[Floor1F][DirX],
       {seg(256, 800, 320, 800, 2), seg(224, 416, 288, 416, 3)});
  fill(p.Openings[Floor1F][DirY], p.OpeningCount[Floor1F][DirY], {seg(448, 704, 448, 640, 3)});
  fill(p.Columns[Floor1F], p.ColumnCount[Floor1F],
       {col(128, 800, 1), col(448, 800, 2), col(128, 416, 3), col(448, 416, 1), col(288, 608, 2)});
  fill(p.RoomNames[Floor1F], p.RoomNameCount[Floor1F], {room("200", "700", "居間"), room("330", "500", "和室")});
  // 2F: X4..X12 by Y5..Y13.
  fill(p.PlanWalls[Floor2F][DirX], p.PlanWallCount[Floor2F][DirX],
       {seg(192, 736, 288, 736), seg(352, 736, 448, 736), seg(192, 480, 448, 480)});
  fill(p.PlanWalls[Floor2F][DirY], p.PlanWallCount[Floor2F][DirY],
       {seg(192, 736, 192, 480), seg(448, 736, 448, 480)});
  fill(p.Openings[Floor2F][DirX], p.OpeningCount[Floor2F][DirX], {seg(288, 736, 352, 736, 3)});
  fill(p.Columns[Floor2F], p.ColumnCount[Floor2F],
       {col(192, 736, 2), col(448, 736, 2), col(192, 480, 1), col(448, 480, 3)});
  fill(p.RoomNames[Floor2F], p.RoomNameCount[Floor2F], {room("260", "600", "寝室")});
}

bool HasColour(const QImage& image, QRect area, const QColor& colour) {
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

class KeyPlanWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
  void SetUp() override {
    ResetProjectData(Project);
    TestUi().Clear();
    // A two-storey project in the general-items window too: leaving that
    // window puts its storey list into the project.
    TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 1);
    Form_Main->N3Click();  // 100 %, shown maximized
    ActivateKeyPlanWindow();
  }
};

TEST_F(KeyPlanWindowTest, CreationSetsZoomUnderlayAndTheirButtons) {
  Project.ZoomPercent = 200;
  Project.UnderlayMode = 0;
  Click(Form_Fuse->SpeedButton34);
  Form_Fuse->FormCreate();
  EXPECT_EQ(Project.ZoomPercent, 100);
  EXPECT_EQ(Project.UnderlayMode, 2);
  EXPECT_TRUE(Form_Fuse->SpeedButton100->isChecked());
  EXPECT_FALSE(Form_Fuse->SpeedButton200->isChecked());
  EXPECT_TRUE(Form_Fuse->SpeedButton33->isChecked());
  EXPECT_FALSE(Form_Fuse->SpeedButton34->isChecked());
}

TEST_F(KeyPlanWindowTest, ActivationReturnsToTheFirstFloorInColumnMode) {
  ClickTab(1);
  Click(Form_Fuse->SpeedButton6);
  Form_Fuse->ListBox6->setCurrentRow(1);
  Turn(Form_Fuse->ScrollBox12->viewport(), -240);
  Project.ClickCount = 1;  // a wall begun on the 2F plan
  ASSERT_EQ(Project.ActivePageCode, PageCode::KeyPlan2F);

  ActivateKeyPlanWindow();

  EXPECT_EQ(Form_Fuse->PageControl4->currentIndex(), 0);
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_EQ(Form_Fuse->InputMode(), KeyPlanMode::Column);
  for (QToolButton* b : {Form_Fuse->SpeedButton4, Form_Fuse->SpeedButton6, Form_Fuse->SpeedButton5,
                         Form_Fuse->SpeedButton32})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(Form_Fuse->SpeedButton4->isChecked());
  ExpectList(Form_Fuse->ListBox4, {true, 0}, "ListBox4");
  ExpectList(Form_Fuse->ListBox6, {false, -1}, "ListBox6");
  // At 100 % both plans go back to their starting scroll position.
  EXPECT_EQ(Form_Fuse->ScrollBox11->VertPosition(), 340);
  EXPECT_EQ(Form_Fuse->ScrollBox12->VertPosition(), 340);
  EXPECT_TRUE(Form_Fuse->SpeedButton100->isChecked());
}

TEST_F(KeyPlanWindowTest, StoreyCountDecidesTheSecondTabAtActivation) {
  QTabWidget* tabs = Form_Fuse->PageControl4;
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("1階屋根・1階プラン"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("2階屋根・2階プラン"));
  EXPECT_TRUE(tabs->isTabVisible(1));

  Project.StoreyCount = 1;
  ActivateKeyPlanWindow();
  EXPECT_TRUE(tabs->isTabVisible(0));
  EXPECT_FALSE(tabs->isTabVisible(1));
  EXPECT_EQ(tabs->currentIndex(), 0);

  // Turning the project into a two-storey one shows the tab at the next activation only.
  Project.StoreyCount = 2;
  EXPECT_FALSE(tabs->isTabVisible(1));
  ActivateKeyPlanWindow();
  EXPECT_TRUE(tabs->isTabVisible(1));
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
}

TEST_F(KeyPlanWindowTest, TabChangeSetsThePageCodeAndResetsTheModeButKeepsTheFirstPoint) {
  struct Case {
    int tab;
    PageCode code;
  } cases[] = {{1, PageCode::KeyPlan2F}, {0, PageCode::KeyPlan1F}, {1, PageCode::KeyPlan2F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    Click(Form_Fuse->SpeedButton32);
    Project.ClickCount = 1;
    ClickTab(c.tab);
    EXPECT_EQ(Form_Fuse->PageControl4->currentIndex(), c.tab);
    EXPECT_EQ(Project.ActivePageCode, c.code);
    EXPECT_EQ(KeyPlanPageFloor(c.code), c.tab);
    EXPECT_EQ(Form_Fuse->InputMode(), KeyPlanMode::Column);
    ExpectList(Form_Fuse->ListBox4, {true, 0}, "ListBox4");
    ExpectList(Form_Fuse->ListBox6, {false, -1}, "ListBox6");
    EXPECT_EQ(Project.ClickCount, 1);
  }
}

TEST_F(KeyPlanWindowTest, ModeButtonsSetTheirListsAndExcludeEachOther) {
  struct Case {
    QToolButton* TForm_Fuse::*button;
    KeyPlanMode mode;
    ListExpect size, kind;
  } cases[] = {
      {&TForm_Fuse::SpeedButton6, KeyPlanMode::Opening, {false, -1}, {true, 0}},
      {&TForm_Fuse::SpeedButton5, KeyPlanMode::Wall, {false, -1}, {false, -1}},
      {&TForm_Fuse::SpeedButton32, KeyPlanMode::RoomName, {false, -1}, {false, -1}},
      {&TForm_Fuse::SpeedButton4, KeyPlanMode::Column, {true, 0}, {false, -1}},
      {&TForm_Fuse::SpeedButton6, KeyPlanMode::Opening, {false, -1}, {true, 0}},
      {&TForm_Fuse::SpeedButton6, KeyPlanMode::Opening, {false, -1}, {true, 0}},  // pressed again
  };
  Project.ClickCount = 1;
  for (const auto& c : cases) {
    QToolButton* b = Form_Fuse->*(c.button);
    SCOPED_TRACE(b->text().toStdString());
    Form_Fuse->ListBox4->setCurrentRow(2);
    Click(b);
    EXPECT_TRUE(b->isChecked());
    int down = 0;
    for (QToolButton* m : {Form_Fuse->SpeedButton4, Form_Fuse->SpeedButton6, Form_Fuse->SpeedButton5,
                           Form_Fuse->SpeedButton32})
      down += m->isChecked();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(Form_Fuse->InputMode(), c.mode);
    ExpectList(Form_Fuse->ListBox4, c.size, "ListBox4");
    ExpectList(Form_Fuse->ListBox6, c.kind, "ListBox6");
    EXPECT_EQ(Project.ClickCount, 1);  // a first point stays in force
  }
  EXPECT_EQ(Form_Fuse->ListBox4->item(0)->text(), QStringLiteral("90"));
  EXPECT_EQ(Form_Fuse->ListBox6->item(0)->text(), QStringLiteral("戸（掃出し）"));
  EXPECT_EQ(Form_Fuse->ListBox6->item(1)->text(), QStringLiteral("マド"));
}

// A list in use always names a size or a kind: Ctrl+click and Ctrl+Space on
// the chosen item keep it chosen.
TEST_F(KeyPlanWindowTest, ModeListsNeverLoseTheirChoice) {
  for (auto [button, list] : {std::pair{Form_Fuse->SpeedButton4, Form_Fuse->ListBox4},
                              std::pair{Form_Fuse->SpeedButton6, Form_Fuse->ListBox6}}) {
    SCOPED_TRACE(list->objectName().toStdString());
    Click(button);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    ASSERT_EQ(list->currentRow(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 1);
  }
}

TEST_F(KeyPlanWindowTest, UnderlayButtonsSwitchOnlyFromTheSecondFloorTab) {
  // On the 1F tab the buttons change only their own state.
  Click(Form_Fuse->SpeedButton34);
  EXPECT_TRUE(Form_Fuse->SpeedButton34->isChecked());
  EXPECT_FALSE(Form_Fuse->SpeedButton33->isChecked());
  EXPECT_EQ(Project.UnderlayMode, 2);

  ClickTab(1);
  Click(Form_Fuse->SpeedButton34);
  EXPECT_EQ(Project.UnderlayMode, 0);
  Click(Form_Fuse->SpeedButton33);
  EXPECT_EQ(Project.UnderlayMode, 2);
  EXPECT_TRUE(Form_Fuse->SpeedButton33->isChecked());

  ClickTab(0);
  Click(Form_Fuse->SpeedButton34);
  EXPECT_EQ(Project.UnderlayMode, 2);
}

TEST_F(KeyPlanWindowTest, ZoomLaysOutBothPlansAndKeepsTabModeAndFirstPoint) {
  ClickTab(1);
  Click(Form_Fuse->SpeedButton5);
  Project.ClickCount = 1;
  const int legendRight = KeyPlanLegendRight();
  struct Case {
    QToolButton* TForm_Fuse::*button;
    int zoom, horzRange, vertRange, vertPosition;
    QPoint place;
    QSize size;
  } cases[] = {
      {&TForm_Fuse::SpeedButton200, 200, 1376, 1888, 1279, {0, 0}, {1376, 1888}},
      {&TForm_Fuse::SpeedButton100, 100, legendRight, 1010, 340, {0, -1}, {legendRight, 1010}},
      {&TForm_Fuse::SpeedButton200, 200, 1376, 1888, 1279, {0, 0}, {1376, 1888}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    Click(Form_Fuse->*(c.button));
    EXPECT_EQ(Project.ZoomPercent, c.zoom);
    for (Floor f : {Floor1F, Floor2F}) {
      TPlanScrollBox* s = Form_Fuse->ScrollBoxOf(f);
      EXPECT_EQ(s->HorzRange(), c.horzRange);
      EXPECT_EQ(s->VertRange(), c.vertRange);
      // The position is kept within the range the visible part leaves.
      const int vMax = c.vertRange - s->viewport()->height();
      EXPECT_EQ(s->verticalScrollBar()->maximum(), std::max(0, vMax));
      EXPECT_EQ(s->VertPosition(), std::min(c.vertPosition, vMax));
      EXPECT_EQ(s->BoxPlace(), c.place);
      EXPECT_EQ(Form_Fuse->PaintBoxOf(f)->size(), c.size);
      // The lower-left grid corner (X0, Y0) stays in view at both zooms.
      const QPoint corner = c.zoom == 200 ? QPoint(96, 1760) : QPoint(64, 896);
      EXPECT_TRUE(s->viewport()->rect().contains(OnScreen(f, corner)));
    }
    EXPECT_EQ(Form_Fuse->PageControl4->currentIndex(), 1);
    EXPECT_EQ(Form_Fuse->InputMode(), KeyPlanMode::Wall);
    EXPECT_EQ(Project.ClickCount, 1);
  }
  // At 100 % the vertical position 340 shows paint-box row 341 at the top.
  Click(Form_Fuse->SpeedButton100);
  EXPECT_EQ(OnScreen(Floor1F, QPoint(0, 341)), QPoint(0, 0));
}

TEST_F(KeyPlanWindowTest, ZoomKeepsTheHorizontalPositionAndThePlanInPlace) {
  Click(Form_Fuse->SpeedButton200);
  Project.MiddleClickCount = 0;  // even: the wheel scrolls horizontally
  Turn(Form_Fuse->ScrollBox11->viewport(), -240);
  TPlanScrollBox* s = Form_Fuse->ScrollBox11;
  ASSERT_EQ(s->HorzPosition(), 120);
  const QPoint x0y0 = OnScreen(Floor1F, QPoint(96, 1760));

  // Pressing 200 % again, or changing the tab, resets the vertical position only.
  Click(Form_Fuse->SpeedButton200);
  EXPECT_EQ(s->HorzPosition(), 120);
  EXPECT_EQ(OnScreen(Floor1F, QPoint(96, 1760)), x0y0);
  ClickTab(1);
  ClickTab(0);
  EXPECT_EQ(s->HorzPosition(), 120);
  EXPECT_EQ(OnScreen(Floor1F, QPoint(96, 1760)), x0y0);
  // The box stays at the origin of the scrolled area.
  EXPECT_EQ(Form_Fuse->PaintBox11->pos(), QPoint(-120, -s->VertPosition()));

  // Back at 100 % the plan fits across: no horizontal scrolling is left.
  Click(Form_Fuse->SpeedButton100);
  EXPECT_EQ(s->HorzPosition(), 0);
  EXPECT_EQ(Form_Fuse->PaintBox11->pos(), QPoint(0, -1 - 340));
}

TEST_F(KeyPlanWindowTest, ActivationAt200KeepsTheViewUnlessLaidOutForAnotherZoom) {
  Click(Form_Fuse->SpeedButton200);
  Project.MiddleClickCount = 1;
  Turn(Form_Fuse->ScrollBox11->viewport(), 120);
  const int v = Form_Fuse->ScrollBox11->VertPosition();
  ActivateKeyPlanWindow();
  EXPECT_EQ(Form_Fuse->ScrollBox11->VertPosition(), v);
  EXPECT_TRUE(Form_Fuse->SpeedButton200->isChecked());

  // The bearing-wall window switched the shared zoom to 200 % while this
  // window was laid out for 100 %: it lays itself out for 200 %.
  Click(Form_Fuse->SpeedButton100);
  Project.ZoomPercent = 200;
  ActivateKeyPlanWindow();
  EXPECT_TRUE(Form_Fuse->SpeedButton200->isChecked());
  for (Floor f : {Floor1F, Floor2F}) {
    EXPECT_EQ(Form_Fuse->ScrollBoxOf(f)->VertRange(), 1888);
    EXPECT_EQ(Form_Fuse->PaintBoxOf(f)->size(), QSize(1376, 1888));
  }
}

TEST_F(KeyPlanWindowTest, WheelScrollsTheActivePlanByTheProgramsSteps) {
  struct Case {
    int zoom, middle, delta, dx, dy;
  } cases[] = {
      {100, 1, 120, 0, -20}, {100, 1, -120, 0, 20}, {100, 0, -360, 0, 60},  {100, 1, 119, 0, -19},
      {200, 1, 120, 0, -60}, {200, 1, -120, 0, 60}, {200, 0, -120, 60, 0},  {200, 2, -240, 120, 0},
      {200, 3, 1, 0, 0},
  };
  for (const auto& c : cases) {
    for (int tab : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << c.zoom << "% middle " << c.middle << " delta " << c.delta
                                        << " tab " << tab);
      ClickTab(tab);
      Click(c.zoom == 200 ? Form_Fuse->SpeedButton200 : Form_Fuse->SpeedButton100);
      Project.MiddleClickCount = c.middle;
      const Floor active = tab == 1 ? Floor2F : Floor1F;
      TPlanScrollBox* s = Form_Fuse->ScrollBoxOf(active);
      TPlanScrollBox* other = Form_Fuse->ScrollBoxOf(tab == 1 ? Floor1F : Floor2F);
      s->SetHorzPosition(100);
      s->SetVertPosition(200);
      const int h = s->HorzPosition(), v = s->VertPosition();
      const int oh = other->HorzPosition(), ov = other->VertPosition();
      Turn(s->viewport(), c.delta);
      EXPECT_EQ(s->HorzPosition(), h + c.dx);
      EXPECT_EQ(s->VertPosition(), v + c.dy);
      EXPECT_EQ(other->HorzPosition(), oh);
      EXPECT_EQ(other->VertPosition(), ov);
    }
  }
}

// After the project reset the count of middle presses is odd: at 200 % the
// wheel scrolls vertically until a middle press on a plan makes it horizontal.
TEST_F(KeyPlanWindowTest, MiddlePressOnAPlanSwitchesTheWheelAxisAt200) {
  Click(Form_Fuse->SpeedButton200);
  TPlanScrollBox* s = Form_Fuse->ScrollBox11;
  struct Step {
    bool middlePress;
    int dx, dy;
  } steps[] = {{false, 0, -60}, {true, -60, 0}, {true, 0, -60}};
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "middle count " << Project.MiddleClickCount);
    if (step.middlePress) {
      QTest::mousePress(Form_Fuse->PaintBox11, Qt::MiddleButton, {}, QPoint(300, 1500));
      QTest::mouseRelease(Form_Fuse->PaintBox11, Qt::MiddleButton, {}, QPoint(300, 1500));
    }
    s->SetHorzPosition(200);
    s->SetVertPosition(400);
    Turn(Form_Fuse->PaintBox11, 120);
    EXPECT_EQ(s->HorzPosition(), 200 + step.dx);
    EXPECT_EQ(s->VertPosition(), 400 + step.dy);
  }
}

TEST_F(KeyPlanWindowTest, WheelIsWindowWide) {
  Project.MiddleClickCount = 1;
  TPlanScrollBox* s = Form_Fuse->ScrollBox11;
  QWidget* targets[] = {Form_Fuse,
                        Form_Fuse->PaintBox11,
                        s->viewport(),
                        s->verticalScrollBar(),
                        Form_Fuse->ListBox4->viewport(),
                        Form_Fuse->ListBox6,
                        Form_Fuse->SpeedButton200,
                        Form_Fuse->Label1,
                        Form_Fuse->PageControl4->tabBar()};
  int expected = s->VertPosition();
  for (QWidget* t : targets) {
    SCOPED_TRACE(t->objectName().toStdString() + " " + t->metaObject()->className());
    Turn(t, 120);
    expected -= 20;
    EXPECT_EQ(s->VertPosition(), expected);
  }
  // A turn over the tab bar does not change the tab.
  EXPECT_EQ(Form_Fuse->PageControl4->currentIndex(), 0);

  // While another window's page is the active one, the wheel leaves the plans alone.
  Project.ActivePageCode = PageCode::QuarterRects1F;
  EXPECT_EQ(KeyPlanPageFloor(PageCode::QuarterRects1F), -1);
  Turn(Form_Fuse, 120);
  EXPECT_EQ(s->VertPosition(), expected);
}

// Collects the areas a widget is asked to paint.
class PaintAreas : public QObject {
 public:
  explicit PaintAreas(QWidget* w) { w->installEventFilter(this); }
  QRegion Take() {
    QApplication::processEvents();
    QRegion out = painted_;
    painted_ = QRegion();
    return out;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

 private:
  QRegion painted_;
};

// The line names stay at the edges of the visible part whatever the scroll
// position, so every scroll, by the wheel or by the bars, repaints all that is
// shown rather than moving the old pixels along.
TEST_F(KeyPlanWindowTest, EveryScrollRepaintsTheWholeVisiblePlan) {
  Click(Form_Fuse->SpeedButton200);
  TPlanScrollBox* s = Form_Fuse->ScrollBox11;
  TPaintBox* box = Form_Fuse->PaintBox11;
  PaintAreas areas(box);
  // What shows of the box: its part inside the scroll box's visible part, as
  // far as the window on the screen reaches.
  auto visible = [&] { return box->visibleRegion(); };
  struct Case {
    const char* what;
    std::function<void()> scroll;
  } cases[] = {
      {"wheel, vertical", [&] { Project.MiddleClickCount = 1; Turn(s->viewport(), 120); }},
      {"wheel, horizontal", [&] { Project.MiddleClickCount = 0; Turn(s->viewport(), -120); }},
      {"vertical bar", [&] { s->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
      {"horizontal bar", [&] { s->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    areas.Take();
    const QPoint before(s->HorzPosition(), s->VertPosition());
    c.scroll();
    ASSERT_NE(QPoint(s->HorzPosition(), s->VertPosition()), before);
    ASSERT_GT(visible().boundingRect().width(), 300);
    const QRegion painted = areas.Take();
    EXPECT_EQ(visible() - painted, QRegion());
  }
}

TEST_F(KeyPlanWindowTest, WheelStopsAtTheEndsOfTheRange) {
  for (int zoom : {100, 200}) {
    for (int middle : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << zoom << "% middle " << middle);
      Click(zoom == 200 ? Form_Fuse->SpeedButton200 : Form_Fuse->SpeedButton100);
      Project.MiddleClickCount = middle;
      TPlanScrollBox* s = Form_Fuse->ScrollBox11;
      QScrollBar* bar = (zoom == 200 && middle == 0) ? s->horizontalScrollBar() : s->verticalScrollBar();
      const int range = bar == s->horizontalScrollBar() ? s->HorzRange() : s->VertRange();
      const int visible = bar == s->horizontalScrollBar() ? s->viewport()->width() : s->viewport()->height();
      for (int i = 0; i < 40; ++i) Turn(s->viewport(), -120);
      EXPECT_EQ(bar->value(), range - visible);
      for (int i = 0; i < 40; ++i) Turn(s->viewport(), 120);
      EXPECT_EQ(bar->value(), 0);
    }
  }
}

TEST_F(KeyPlanWindowTest, TheLegendFitsInThePaintBoxAt100) {
  const int legendRight = KeyPlanLegendRight();
  EXPECT_GT(legendRight, 713 + 100);  // the 713 px of the plain box would cut it
  EXPECT_EQ(KeyPlanViewGeometry(100, legendRight).BoxWidth, legendRight);
  EXPECT_EQ(KeyPlanViewGeometry(100, 700).BoxWidth, 713);
  EXPECT_EQ(KeyPlanViewGeometry(200, legendRight).BoxWidth, 1376);
  for (Floor f : {Floor1F, Floor2F}) {
    EXPECT_GE(Form_Fuse->PaintBoxOf(f)->width(), legendRight);
    // Wide as it is, the plan fits across the view without a horizontal bar.
    EXPECT_EQ(Form_Fuse->ScrollBoxOf(f)->horizontalScrollBar()->maximum(), 0);
  }
}

TEST_F(KeyPlanWindowTest, PaintDrawsTheFloorWithTheUnderlayOnTheSecondFloor) {
  LoadFixturePlan(Project);
  const QColor navy(0, 0, 128), grey(128, 128, 128), fuchsia(255, 0, 255), black(0, 0, 0);
  // 1F at 100 %: the wall bar along Y at x = 128 spans x 125..130.
  QImage f1 = Form_Fuse->PaintBox11->grab().toImage();
  EXPECT_EQ(f1.pixelColor(126, 700), navy);
  // The legend right of the grid lies wholly inside the box.
  EXPECT_TRUE(HasColour(f1, QRect(722, 890, 15, 15), fuchsia));
  EXPECT_TRUE(HasColour(f1, QRect(830, 878, f1.width() - 830, 22), black));

  // 2F: the 1F wall at x = 128 lies outside the 2F plan; it shows grey while
  // the underlay is on.
  ClickTab(1);
  QImage f2 = Form_Fuse->PaintBox12->grab().toImage();
  EXPECT_EQ(f2.pixelColor(128, 700), grey);
  EXPECT_EQ(f2.pixelColor(193, 600), navy);
  Click(Form_Fuse->SpeedButton34);
  f2 = Form_Fuse->PaintBox12->grab().toImage();
  EXPECT_NE(f2.pixelColor(128, 700), grey);
  EXPECT_EQ(f2.pixelColor(193, 600), navy);

  // 200 %: the same 1F bar at x' = 224, 8 px thick; no legend.
  ClickTab(0);
  Click(Form_Fuse->SpeedButton200);
  f1 = Form_Fuse->PaintBox11->grab().toImage();
  EXPECT_EQ(f1.pixelColor(222, 1200), navy);
  EXPECT_FALSE(HasColour(f1, QRect(1340, 0, 36, 1888), fuchsia));
}

TEST_F(KeyPlanWindowTest, ARoomNameThatIsNoNumberIsToldOnceNotAtEveryPaint) {
  LoadFixturePlan(Project);
  Project.RoomNames[Floor1F][1].X = QStringLiteral("2O0");
  TestUi().Clear();
  for (int i = 0; i < 3; ++i) {
    Form_Fuse->PaintBox11->grab();
    QApplication::processEvents();
  }
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("'2O0' は整数ではありません")});

  // Mended and broken again, it is told again.
  Project.RoomNames[Floor1F][1].X = QStringLiteral("200");
  Form_Fuse->PaintBox11->grab();
  Project.RoomNames[Floor1F][1].X = QStringLiteral("2O0");
  Form_Fuse->PaintBox11->grab();
  QApplication::processEvents();
  EXPECT_EQ(TestUi().Messages().size(), 2);
}

}  // namespace
