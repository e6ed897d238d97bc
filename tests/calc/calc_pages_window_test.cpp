// The calculation-table window's activation and tab changes show the tabs of the storey count, lay out and scroll the plan pages, name the page in view in the page code and refresh a page before it paints; the wheel scrolls that page. The real window, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <memory>

#include "TestSupport.h"
#include "calc/CalcPages.h"
#include "calc/Unit_Calc.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "ui/Unit_PlanBox.h"

namespace {

PageCode Code(int value) { return static_cast<PageCode>(value); }


constexpr int kUpper[] = {22, 25, 31, 32, 35, 42};
constexpr int kAllPages[] = {21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 36, 37, 41, 42};

bool IsUpper(int code) { return std::find(std::begin(kUpper), std::end(kUpper), code) != std::end(kUpper); }

class CalcPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    savedProject_ = std::make_unique<ProjectData>(Project);
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
    ResetProjectData(Project);
    TestUi().Clear();
    form_ = std::make_unique<TForm_Calc>();
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    Project = *savedProject_;
    CalcWindow = *savedGrids_;
    TestUi().Clear();
  }

  QTabWidget* Control(int code) const {
    if (code < 30) return form_->PageControl2;
    if (code < 40) return form_->PageControl3;
    return form_->PageControl4;
  }
  int TopOf(int code) const { return code < 30 ? 0 : (code < 40 ? 1 : 2); }
  QWidget* Sheet(int code) const { return form_->findChild<QWidget*>(QStringLiteral("TabSheet%1").arg(code)); }

  // Selects a sub-page (and its top tab) as the program would, without a handler.
  void Preselect(int code) {
    const QSignalBlocker b1(form_->PageControl1), b2(Control(code));
    form_->PageControl1->setCurrentIndex(TopOf(code));
    Control(code)->setCurrentWidget(Sheet(code));
  }
  // The user picks a sub-tab: its control's change handler runs.
  void UserSelects(int code) { Control(code)->setCurrentWidget(Sheet(code)); }
  void UserSelectsTop(int index) { form_->PageControl1->setCurrentIndex(index); }

  // Box place in the visible area (the "top" of the box).
  int BoxTop(int code) const { return form_->PaintBoxOf(Code(code))->y(); }
  int VertPos(int code) const { return form_->ScrollBoxOf(Code(code))->VertPosition(); }
  int VertMax(int code) const { return form_->ScrollBoxOf(Code(code))->verticalScrollBar()->maximum(); }

  std::unique_ptr<TForm_Calc> form_;

 private:
  std::unique_ptr<ProjectData> savedProject_;
  std::unique_ptr<CalcWindowState> savedGrids_;
};

// One storey hides every upper-floor tab at activation, two storeys show them
// all again, and a later change of the top tab keeps it so.
TEST_F(CalcPagesTest, TabVisibility) {
  const auto expectTabs = [this](bool upperShown, const char* when) {
    SCOPED_TRACE(when);
    for (int code : kAllPages) EXPECT_EQ(form_->IsPageTabVisible(Code(code)), !IsUpper(code) || upperShown) << code;
  };
  Project.StoreyCount = 1;
  form_->FormActivate();
  expectTabs(false, "one storey");
  UserSelectsTop(1);
  UserSelectsTop(0);
  expectTabs(false, "one storey, 四分割計算 and back");
  Project.StoreyCount = 2;
  form_->FormActivate();
  expectTabs(true, "changed to two storeys");
  UserSelectsTop(1);
  UserSelectsTop(0);
  expectTabs(true, "two storeys, 四分割計算 and back");
  // No storey count chosen: activation leaves the tabs as they are.
  Project.StoreyCount = 1;
  form_->FormActivate();
  Project.StoreyCount = 0;
  form_->FormActivate();
  expectTabs(false, "no storey count after one storey");
}

// After each handler the page code names the page in view, even where the
// last page prepared lies under another top tab.
TEST_F(CalcPagesTest, PageCodeAfterEachHandler) {
  enum class Handler { Activate, Top, Sub };
  const struct Case {
    const char* name;
    int storeys;
    std::vector<int> preselected;  // in order; the last decides the top tab
    Handler handler;
    int target;  // top index or sub-page for the user's pick
    int code;
  } cases[] = {
      {"activate on 耐力壁-1F with 1階 below", 2, {41, 21}, Handler::Activate, 0, 21},
      {"activate on 壁量判定 with 1階 below", 2, {41, 23}, Handler::Activate, 0, 23},
      {"activate on 耐力壁-2F in one storey", 1, {22}, Handler::Activate, 0, 24},
      {"activate on 壁率比", 2, {37}, Handler::Activate, 0, 37},
      {"activate on 2階", 2, {42}, Handler::Activate, 0, 42},
      {"activate on 1/4壁量（１F)", 1, {36}, Handler::Activate, 0, 36},
      {"top 壁量計算 with 準耐力-2F and 1階", 2, {41, 31, 25}, Handler::Top, 0, 25},
      {"top 壁量計算 in one storey on 壁量判定", 1, {23, 31}, Handler::Top, 0, 23},
      {"top 四分割計算", 2, {36, 21}, Handler::Top, 1, 36},
      {"top 柱の小径", 2, {42, 21}, Handler::Top, 2, 42},
      {"sub 準耐力-1F", 2, {21}, Handler::Sub, 24, 24},
      {"sub 壁量判定", 2, {21}, Handler::Sub, 23, 23},
      {"sub 北南（１F)", 1, {36}, Handler::Sub, 33, 33},
      {"sub 1/4壁量（２F)", 2, {31}, Handler::Sub, 35, 35},
      {"sub 壁率比", 2, {31}, Handler::Sub, 37, 37},
      {"sub 1階", 2, {42}, Handler::Sub, 41, 41},
      {"sub 2階", 2, {41}, Handler::Sub, 42, 42},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    form_ = std::make_unique<TForm_Calc>();
    form_->show();
    Project.StoreyCount = k.storeys;
    Project.ActivePageCode = Code(11);
    for (int code : k.preselected) Preselect(code);
    switch (k.handler) {
      case Handler::Activate:
        form_->FormActivate();
        break;
      case Handler::Top:
        if (form_->PageControl1->currentIndex() == k.target) Preselect(k.target == 0 ? 33 : 21);
        UserSelectsTop(k.target);
        break;
      case Handler::Sub:
        form_->PageControl1->setCurrentIndex(TopOf(k.target));
        UserSelects(k.target);
        break;
    }
    EXPECT_EQ(PageCodeValue(Project.ActivePageCode), k.code);
    EXPECT_EQ(PageCodeValue(form_->PageCodeInView()), k.code);
  }
}

// The preparations: ranges, box size, scroll to the end and the box 511 px
// above the visible corner; the light ones of a top-tab change keep the
// place (and, but for 1階, the scroll position).
TEST_F(CalcPagesTest, PreparationSizesAndScrollPositions) {
  const struct Case {
    int code;
    int horz, width;
  } full[] = {{21, 970, 970}, {22, 970, 970}, {24, 970, 970}, {25, 970, 970}, {31, 632, 632}, {32, 632, 632},
              {33, 632, 632}, {34, 632, 632}, {35, 970, 970}, {36, 970, 970}, {41, 970, 970}, {42, 970, 970}};
  Project.StoreyCount = 2;
  for (const Case& k : full) {
    SCOPED_TRACE(k.code);
    Preselect(k.code == 21 ? 22 : (k.code == 31 ? 32 : (k.code == 41 ? 42 : 21)));
    form_->PageControl1->setCurrentIndex(TopOf(k.code));
    UserSelects(k.code);
    TPlanScrollBox* s = form_->ScrollBoxOf(Code(k.code));
    EXPECT_EQ(s->HorzRange(), k.horz);
    EXPECT_EQ(s->VertRange(), 1120);
    EXPECT_EQ(form_->PaintBoxOf(Code(k.code))->size(), QSize(k.width, 1120));
    EXPECT_GT(VertMax(k.code), 0);
    EXPECT_EQ(VertPos(k.code), VertMax(k.code)) << "scrolled to the end";
    EXPECT_EQ(BoxTop(k.code), -511);
    // The foot of the plan (Y0 at 1056) is in view.
    EXPECT_LE(1056 - 511, s->viewport()->height());
  }
}

TEST_F(CalcPagesTest, LightPreparationsOfATopTabChange) {
  Project.StoreyCount = 2;
  form_ = std::make_unique<TForm_Calc>();
  form_->show();
  // 1/4壁量（２F) and 1階 selected, never prepared; 四分割計算 shown.
  Preselect(41);
  Preselect(35);
  const int top35 = BoxTop(35), top41 = BoxTop(41);
  UserSelectsTop(0);
  // 1/4壁量（２F): ranges and size, place and position kept.
  EXPECT_EQ(form_->ScrollBoxOf(Code(35))->HorzRange(), 970);
  EXPECT_EQ(form_->ScrollBoxOf(Code(35))->VertRange(), 1120);
  EXPECT_EQ(form_->PaintBoxOf(Code(35))->size(), QSize(970, 1120));
  EXPECT_EQ(VertPos(35), 0);
  EXPECT_EQ(BoxTop(35), top35);
  // 1階: scrolled to the end, the box moving with the scrolled area.
  EXPECT_EQ(form_->PaintBoxOf(Code(41))->size(), QSize(970, 1120));
  EXPECT_EQ(VertPos(41), VertMax(41));
  EXPECT_EQ(BoxTop(41), top41 - VertMax(41));
}

// A page that comes into view without its own sub-tab having been picked (2階
// is selected at creation) opens laid out as its preparation does it.
TEST_F(CalcPagesTest, APageFirstSeenGetsItsPreparation) {
  Project.StoreyCount = 2;
  form_->FormActivate();
  EXPECT_EQ(form_->PaintBoxOf(Code(42))->width(), 729) << "as created";
  UserSelectsTop(2);
  EXPECT_EQ(form_->PaintBoxOf(Code(42))->size(), QSize(970, 1120));
  EXPECT_EQ(BoxTop(42), -511);
  EXPECT_EQ(VertPos(42), VertMax(42));
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 42);
}

// The wheel: Trunc(delta / 6) px per turn on the page of the page code, up
// for a positive delta, nothing under 6 or on the grid pages; it comes from
// any part of the window, and no tab bar or scroll box acts on it itself.
TEST_F(CalcPagesTest, Wheel) {
  Project.StoreyCount = 2;
  Preselect(23);
  UserSelects(21);
  const int end = VertPos(21);
  const struct {
    int delta, moved;
  } steps[] = {{120, -20}, {-120, 20}, {5, 0}, {-5, 0}, {6, -1}, {-11, 1}, {240, -40}, {-240, 40}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.delta);
    const int before = VertPos(21);
    form_->FormMouseWheel(s.delta);
    EXPECT_EQ(VertPos(21), before + s.moved);
    EXPECT_EQ(BoxTop(21), -511 + end - VertPos(21));
  }
  // At the end of the range the scroll bar keeps the position.
  form_->FormMouseWheel(-1200);
  EXPECT_EQ(VertPos(21), end);

  // Through the window's widgets: the scroll box's own area and the tab bar.
  const auto turn = [](QWidget* w, int delta) {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  turn(form_->ScrollBox21->viewport(), 120);
  EXPECT_EQ(VertPos(21), end - 20);
  turn(form_->PageControl2->tabBar(), 120);
  EXPECT_EQ(VertPos(21), end - 40);
  EXPECT_EQ(form_->PageControl2->currentWidget(), form_->TabSheet21) << "the tab bar does not switch";

  // 壁量判定, 壁率比 and a page of another window: nothing moves.
  for (int code : {23, 37, 11, 0}) {
    Project.ActivePageCode = Code(code);
    const int before = VertPos(21);
    form_->FormMouseWheel(120);
    EXPECT_EQ(VertPos(21), before) << code;
  }
}

// Compute, then paint: selecting a wall page, turning the wheel and activating
// run its tallies before the paint; a paint reads them and changes nothing.
TEST_F(CalcPagesTest, TalliesRunBeforeThePaint) {
  Project.StoreyCount = 2;
  CalcResults& r = Project.Calc;
  const auto setWall = [&r](int mult) {
    r.BearingWalls[Floor2F][DirX][1].F = {64, 128, 160, 128, mult, 0, 0, 0, 2, 0};
    r.BearingWallCount[Floor2F][DirX] = 1;
    r.BearingMultiplierKinds[Floor2F][DirX][1] = mult;
    r.BearingMultiplierKindCount[Floor2F][DirX] = 1;
  };
  const auto total = [&r] { return r.BearingQuantityPerLineX[Floor2F][110]; };
  Preselect(21);
  setWall(20);
  UserSelects(22);
  EXPECT_DOUBLE_EQ(total(), 5.46);  // 2.73 m × 2.0

  setWall(30);
  form_->FormMouseWheel(120);
  EXPECT_DOUBLE_EQ(total(), 8.19);

  setWall(10);
  form_->FormActivate();
  EXPECT_DOUBLE_EQ(total(), 2.73);

  // The paint draws what is stored.
  r.BearingQuantityPerLineX[Floor2F][110] = 99;
  form_->PaintBoxOf(Code(22))->grab();
  EXPECT_DOUBLE_EQ(total(), 99);
}

}  // namespace
