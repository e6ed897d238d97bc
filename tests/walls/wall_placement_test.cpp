// Wall input on the bearing-wall and quasi-wall pages, driven through the
// mouse routines the window's handlers call: two-press walls of each tool with
// their ends, kind and attribute, the overlap rules of one line, refusals that
// leave everything as it was, the limits of every list, the right-press
// deletion with its compaction, and the rubber band.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "OverlapCases.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Main.h"
#include "draw/RecordingCanvas.h"
#include "walls/Unit_Wall.h"
#include "walls/WallPlacement.h"

// Google Test prints a value in a failed expectation through a matching PrintTo overload. This one
// writes the string as UTF-8 in quotes, so message mismatches can be read.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Each message goes on its own indented line, so two message lists that differ only in one entry
// can be told apart in the failure output.
static void PrintTo(const QStringList& l, std::ostream* os) {
  for (const QString& s : l) *os << "\n    " << s.toStdString();
}
// Prints the fields in the order the brace-initializers below use them, {X1, Y1, X2, Y2, Kind,
// Attribute, Flag}. For example, {104,296,184,296,2,0,0} prints as {104,296,184,296 k2 a0 f0}.
static void PrintTo(const PlacedWall& w, std::ostream* os) {
  *os << "{" << w.X1 << "," << w.Y1 << "," << w.X2 << "," << w.Y2 << " k" << w.Kind << " a" << w.Attribute << " f"
      << w.Flag << "}";
}

namespace {

// These are the two overlap messages. The shared overlap table spells them as the characters 'A'
// and 'B', which are mapped back to these texts in the overlap test.
const QString kMsgA = QStringLiteral("入力が重複しています。\r重複部分をカットします！");
const QString kMsgB = QStringLiteral("入力が重複しています！\r既入力部分をカットします！");

// These are the page codes from the page-code table: 41 and 42 are the 1F and 2F bearing-wall
// plans, and 61 and 62 are the 1F and 2F quasi-wall plans.
constexpr PageCode kPage41 = PageCode::BearingWalls1F, kPage42 = PageCode::BearingWalls2F,
                   kPage61 = PageCode::QuasiWalls1F, kPage62 = PageCode::QuasiWalls2F;

// The row is the checked kind button, and a wall is stored as kind row + 1: Panel(1, "2.5") stores
// kind 2. The multiplier is the edit's text as typed. Reduction row -1 and an empty reduction mark
// the fields only quasi walls use.
WallTool Panel(int row = 0, const QString& multiplier = QStringLiteral("6.1")) {
  return {WallKind::PanelWall, row, multiplier, -1, {}};
}
// The kind is row + 1. In the cases below, rows 0 to 3 store a single-brace attribute (1 or 2, by
// the end pressed first), while rows 4, 5 and 7 store the crossed attribute 3. Row -1 is refused.
WallTool Brace(int row = 0) { return {WallKind::Brace, row, {}, -1, {}}; }
// The kind is row + 1: Mud(2) stores kind 3. Row 8 is refused as no mud-wall type selected.
WallTool Mud(int row = 0) { return {WallKind::MudWall, row, {}, -1, {}}; }
// The kind is row + 1, and the attribute is the reduction text times 100: Quasi(2, "2.5", 2,
// "0.39") stores kind 3 with attribute 39. A reduction row of -1 is refused.
WallTool Quasi(int row = 0, const QString& multiplier = QStringLiteral("6.1"), int reductionRow = 0,
               const QString& reduction = QStringLiteral("0.15")) {
  return {WallKind::PanelQuasiWall, row, multiplier, reductionRow, reduction};
}

// Drives WallMouseDown and its neighbours directly on a project the fixture owns, with no window
// involved.
class WallPlacementTest : public ::testing::Test {
 protected:
  // Loops over table cases call this again by hand, so each case starts from a fresh project on
  // the 1F bearing-wall page with no recorded messages.
  void SetUp() override {
    p = FreshProject();
    p->ActivePageCode = kPage41;
    TestUi().Clear();
  }

  ProjectData& P() { return *p; }
  // Returns views into the project's arrays for one floor and kind. The counts are references, so
  // writes made through a copy of the view, as in Append and Fill, change the project itself.
  SegmentLists<PlacedWall> Lists(Floor f, WallKind k) { return WallListsOf(*p, f, k); }
  // Gives the stored walls of the X list as a vector, so a whole list can be compared in one
  // expectation.
  std::vector<PlacedWall> ListX(Floor f, WallKind k) {
    const auto l = Lists(f, k);
    return Entries(l.X, l.XCount);
  }
  std::vector<PlacedWall> ListY(Floor f, WallKind k) {
    const auto l = Lists(f, k);
    return Entries(l.Y, l.YCount);
  }
  // Pre-increments before writing, so the first wall lands in slot 1 and slot 0 is never used.
  // This matches the window reading PanelWalls[...][1] as the first wall. There is no bounds
  // check: callers must stay within the list's 100 slots.
  void Append(Floor f, WallKind k, Dir d, const PlacedWall& w) {
    const auto l = Lists(f, k);
    std::span<PlacedWall> list = d == DirX ? l.X : l.Y;
    int& count = d == DirX ? l.XCount : l.YCount;
    list[static_cast<std::size_t>(++count)] = w;
  }

  // Both helpers forward to WallMouseDown. A true result means the plan must be repainted.
  bool Left(PageCode page, int x, int y, const WallTool& tool) { return WallMouseDown(*p, page, Qt::LeftButton, x, y, tool); }
  bool Right(PageCode page, int x, int y, const WallTool& tool) {
    return WallMouseDown(*p, page, Qt::RightButton, x, y, tool);
  }
  // Two left presses on the page; the result of the second.
  bool Draw(const WallTool& tool, int x1, int y1, int x2, int y2, PageCode page = kPage41) {
    // The page is made active first, because presses on any other page are ignored. The first
    // press only records the pending point (ClickCount 1, no repaint). The second press returns to
    // ClickCount 0 whether the wall was stored or refused.
    p->ActivePageCode = page;
    EXPECT_FALSE(Left(page, x1, y1, tool));
    EXPECT_EQ(p->ClickCount, 1);
    const bool repaint = Left(page, x2, y2, tool);
    EXPECT_EQ(p->ClickCount, 0);
    return repaint;
  }

  // SetUp replaces the project, so any view or reference taken before a SetUp call must be taken
  // again afterwards.
  std::unique_ptr<ProjectData> p;
};

// --- Placement per tool ----------------------------------------------------------

struct PlacementCase {
  const char* name;
  PageCode page;
  WallTool tool;
  int zoom;
  // These are raw mouse positions. At 100 % they equal grid positions. At 200 % a grid value is
  // (mouse + 32) / 2 after snapping: 176 becomes 104, and 336 becomes 184.
  int mx1, my1, mx2, my2;  // mouse positions of the two presses
  Dir dir;
  // X walls are stored left end first. Y walls are stored lower end first (larger y): presses at y
  // 304 then 400 store {…,400,…,304}.
  std::vector<PlacedWall> stored;  // the list of that direction afterwards
  QStringList messages;
};

// Panel walls need at least 24 px between the stored ends and are refused at 16. Braces and mud
// walls need 32 and are refused at 24. A press left of x 64 is stored from 64, so 32 to 80 is only
// 16 on the grid. A press below y 896 is stored from 896.
TEST_F(WallPlacementTest, EachToolStoresItsEndsKindAndAttribute) {
  const QString panelShort = QStringLiteral("面材は600mm以上必要です。");
  const QString braceShort = QStringLiteral("筋カイは3尺以上必要です。");
  const QString mudShort = QStringLiteral("土壁は3尺以上必要とします。");
  // A diagonal drag with equal dx and dy (64, 64) counts as a wall along X at the first press's y.
  // The second press's y is otherwise dropped for X walls.
  const PlacementCase cases[] = {
      // Panel walls: the kind of the checked radio button; the second press's y is dropped.
      {"panel", kPage41, Panel(1, "2.5"), 100, 104, 296, 184, 304, DirX, {{104, 296, 184, 296, 2, 0, 0}}, {}},
      {"panel right to left", kPage41, Panel(3, "1.0"), 100, 184, 296, 104, 296, DirX, {{104, 296, 184, 296, 4, 0, 0}}, {}},
      {"panel downwards", kPage41, Panel(), 100, 200, 304, 200, 400, DirY, {{200, 400, 200, 304, 1, 0, 0}}, {}},
      {"a tie runs along X", kPage41, Panel(), 100, 200, 304, 264, 368, DirX, {{200, 304, 264, 304, 1, 0, 0}}, {}},
      {"panel 16 px", kPage41, Panel(), 100, 104, 296, 120, 296, DirX, {}, {panelShort}},
      {"panel 24 px", kPage41, Panel(), 100, 104, 296, 128, 296, DirX, {{104, 296, 128, 296, 1, 0, 0}}, {}},
      {"second press on the first point", kPage41, Panel(), 100, 104, 296, 104, 296, DirX, {}, {panelShort}},
      {"panel at 200 %", kPage41, Panel(), 200, 176, 560, 336, 576, DirX, {{104, 296, 184, 296, 1, 0, 0}}, {}},
      {"from the left margin: stored from X0", kPage41, Panel(), 100, 32, 296, 160, 296, DirX,
       {{64, 296, 160, 296, 1, 0, 0}}, {}},
      // Measured between the stored ends: 48 px from the margin is 16 px on the grid.
      {"from the margin, 16 px on the grid", kPage41, Panel(), 100, 32, 296, 80, 296, DirX, {}, {panelShort}},
      {"below Y0, 16 px on the grid", kPage41, Panel(), 100, 200, 928, 200, 880, DirY, {}, {panelShort}},
      {"below Y0, 32 px on the grid", kPage41, Panel(), 100, 200, 928, 200, 864, DirY, {{200, 896, 200, 864, 1, 0, 0}}, {}},
      // Braces: the direction is the end pressed first; crossed braces are 3 either way.
      {"single brace from the left", kPage41, Brace(0), 100, 104, 296, 184, 296, DirX, {{104, 296, 184, 296, 1, 1, 0}}, {}},
      {"single brace from the right", kPage41, Brace(3), 100, 184, 296, 104, 296, DirX, {{104, 296, 184, 296, 4, 2, 0}}, {}},
      {"crossed brace from the left", kPage41, Brace(4), 100, 104, 296, 184, 296, DirX, {{104, 296, 184, 296, 5, 3, 0}}, {}},
      {"crossed brace from the right", kPage41, Brace(7), 100, 184, 296, 104, 296, DirX, {{104, 296, 184, 296, 8, 3, 0}}, {}},
      {"single brace from below", kPage41, Brace(1), 100, 200, 400, 200, 304, DirY, {{200, 400, 200, 304, 2, 1, 0}}, {}},
      {"single brace from above", kPage41, Brace(1), 100, 200, 304, 200, 400, DirY, {{200, 400, 200, 304, 2, 2, 0}}, {}},
      {"brace 24 px", kPage41, Brace(), 100, 104, 296, 128, 296, DirX, {}, {braceShort}},
      {"brace 32 px", kPage41, Brace(), 100, 104, 296, 136, 296, DirX, {{104, 296, 136, 296, 1, 1, 0}}, {}},
      {"brace from the margin, 24 px on the grid", kPage41, Brace(), 100, 32, 296, 88, 296, DirX, {}, {braceShort}},
      // Mud walls: the type of the list row.
      {"mud wall", kPage41, Mud(2), 100, 200, 400, 200, 304, DirY, {{200, 400, 200, 304, 3, 0, 0}}, {}},
      {"mud wall 24 px", kPage41, Mud(), 100, 104, 296, 128, 296, DirX, {}, {mudShort}},
      {"mud wall 32 px", kPage41, Mud(1), 100, 104, 296, 136, 296, DirX, {{104, 296, 136, 296, 2, 0, 0}}, {}},
      // Quasi walls: the kind and the opening reduction × 100.
      {"quasi wall, 腰窓", kPage61, Quasi(2, "2.5", 2, "0.39"), 100, 104, 296, 184, 296, DirX,
       {{104, 296, 184, 296, 3, 39, 0}}, {}},
      {"quasi wall, 全壁", kPage61, Quasi(0, "6.1", 4, "1.0"), 100, 200, 304, 200, 400, DirY,
       {{200, 400, 200, 304, 1, 100, 0}}, {}},
      {"quasi wall 16 px", kPage61, Quasi(), 100, 104, 296, 120, 296, DirX, {}, {panelShort}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own fresh project, because the fixture's automatic SetUp runs only once
    // per TEST_F.
    SetUp();
    P().ZoomPercent = c.zoom;
    const bool repaint = Draw(c.tool, c.mx1, c.my1, c.mx2, c.my2, c.page);
    // A refused wall still ends the two-press cycle, so the rubber band drawn so far must be wiped
    // by a repaint.
    EXPECT_TRUE(repaint);  // a stored wall, and a refused one, clear the band
    EXPECT_EQ(TestUi().Messages(), c.messages);
    const Floor f = FloorOfWallPage(c.page);
    EXPECT_EQ(c.dir == DirX ? ListX(f, c.tool.Kind) : ListY(f, c.tool.Kind), c.stored);
    // The list of the other direction must stay empty, which shows that the wall's direction, and
    // not only its ends, was chosen correctly.
    EXPECT_TRUE((c.dir == DirX ? ListY(f, c.tool.Kind) : ListX(f, c.tool.Kind)).empty());
  }
}

// Storing a wall writes the parsed edit text into the multiplier of that kind only. " 2.7 " is
// read as 2.7 despite the spaces. Panel and quasi multipliers are separate arrays, so placing a
// quasi wall of kind 4 leaves panel kind 2 at 2.7.
TEST_F(WallPlacementTest, PlacedKindTakesTheMultiplierItsEditShows) {
  P().PanelWallMultiplier[2] = 3.4;
  P().PanelQuasiWallMultiplier[4] = 1.0;
  Draw(Panel(1, " 2.7 "), 104, 296, 184, 296);
  EXPECT_DOUBLE_EQ(P().PanelWallMultiplier[2], 2.7);
  EXPECT_DOUBLE_EQ(P().PanelWallMultiplier[1], 0.0);
  Draw(Quasi(3, "1.5", 1, "0.22"), 104, 296, 184, 296, kPage61);
  EXPECT_DOUBLE_EQ(P().PanelQuasiWallMultiplier[4], 1.5);
  EXPECT_DOUBLE_EQ(P().PanelWallMultiplier[2], 2.7);
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelQuasiWall)[0].Attribute, 22);
}

// A 2F page fills the 2F lists. Brace(5) stores kind 6 with the crossed attribute 3. A quasi
// reduction of "0.52" stores 52.
TEST_F(WallPlacementTest, UpperFloorPagesFillTheUpperFloorLists) {
  Draw(Brace(5), 104, 296, 184, 296, kPage42);
  Draw(Quasi(1, "3.4", 3, "0.52"), 200, 400, 200, 304, kPage62);
  EXPECT_EQ(ListX(Floor2F, WallKind::Brace), (std::vector<PlacedWall>{{104, 296, 184, 296, 6, 3, 0}}));
  EXPECT_EQ(ListY(Floor2F, WallKind::PanelQuasiWall), (std::vector<PlacedWall>{{200, 400, 200, 304, 2, 52, 0}}));
  EXPECT_TRUE(ListX(Floor1F, WallKind::Brace).empty());
  EXPECT_TRUE(ListY(Floor1F, WallKind::PanelQuasiWall).empty());
}

// The tool in hand at the second press decides the kind: a panel press followed by a mud press
// stores a mud wall of kind 1, and nothing in the panel list.
TEST_F(WallPlacementTest, PendingFirstPointCompletesWithTheToolThenDown) {
  EXPECT_FALSE(Left(kPage41, 104, 296, Panel()));
  EXPECT_TRUE(Left(kPage41, 184, 296, Mud(0)));
  EXPECT_EQ(ListX(Floor1F, WallKind::MudWall), (std::vector<PlacedWall>{{104, 296, 184, 296, 1, 0, 0}}));
  EXPECT_TRUE(ListX(Floor1F, WallKind::PanelWall).empty());

  // A point taken on the 1F quasi-wall plan completes on the 2F bearing-wall
  // plan shown next, as a wall of that floor.
  P().ActivePageCode = kPage61;
  // The pending point stays in the project across a page change. It is completed as a brace of the
  // page shown at the second press, and stored from below as attribute 1 because y 400 was pressed
  // first.
  EXPECT_FALSE(Left(kPage61, 200, 400, Quasi()));
  P().ActivePageCode = kPage42;
  EXPECT_TRUE(Left(kPage42, 200, 304, Brace(0)));
  EXPECT_EQ(ListY(Floor2F, WallKind::Brace), (std::vector<PlacedWall>{{200, 400, 200, 304, 1, 1, 0}}));
  EXPECT_TRUE(ListY(Floor1F, WallKind::PanelQuasiWall).empty());
}

// A left press on a page that is not the active one leaves ClickCount at 0. Middle presses are
// counted on any page, which makes two here.
TEST_F(WallPlacementTest, PressesAwayFromTheActivePageOrWithoutAToolDoNothingButTheMiddleCount) {
  const int middle = P().MiddleClickCount;
  P().ActivePageCode = kPage61;
  EXPECT_FALSE(Left(kPage41, 104, 296, Panel()));
  EXPECT_FALSE(WallMouseDown(P(), kPage41, Qt::MiddleButton, 104, 296, Panel()));
  EXPECT_FALSE(WallMouseDown(P(), kPage61, Qt::MiddleButton, 104, 296, Quasi()));
  EXPECT_EQ(P().MiddleClickCount, middle + 2);
  EXPECT_EQ(P().ClickCount, 0);
  // A bearing-wall tool is no tool of the quasi-wall page, and no tool is none.
  EXPECT_FALSE(Left(kPage61, 104, 296, Panel()));
  // A default WallTool carries no kind the quasi-wall page accepts, so the press is ignored like a
  // bearing-wall tool.
  EXPECT_FALSE(Left(kPage61, 104, 296, WallTool{}));
  EXPECT_EQ(P().ClickCount, 0);
}

// --- Overlap rules -------------------------------------------------------------------

// The table is shared with the key-plan editor's tests: both apply the same
// rules to the elements of one list. Here the list is the 1F braces: the older
// braces carry a type and direction of their own into their pieces, and the new
// one is type 1 with the direction of the end pressed first.
PlacedWall OlderBrace(const overlap_cases::Ends& e, Dir d, int index) {
  // Older braces take kind 3 + index and attribute 2 (X) or 3 (Y). Every piece they leave behind
  // can then be traced to its source, and told apart from the new brace, which is always kind 1.
  return {e.x1, e.y1, e.x2, e.y2, 3 + index, d == DirX ? 2 : 3, 0};
}

std::vector<PlacedWall> OlderBraces(const std::vector<overlap_cases::Ends>& older, Dir d) {
  std::vector<PlacedWall> out;
  for (std::size_t i = 0; i < older.size(); ++i) out.push_back(OlderBrace(older[i], d, static_cast<int>(i)));
  return out;
}

// Rebuilds the expected list piece by piece in table order. Pieces of older braces keep their
// source's kind and attribute. The new brace is kind 1, with attribute 1 or 2 by its first end.
std::vector<PlacedWall> ExpectedBraces(const overlap_cases::Case& c, Dir d) {
  std::vector<PlacedWall> out;
  for (const overlap_cases::Ends& e : d == DirX ? c.x : c.y) {
    if (e.from != overlap_cases::kNew) {
      out.push_back(OlderBrace(e, d, e.from));
      continue;
    }
    // Attribute 1 means the first press was at the left end (X) or the lower end (Y, larger y),
    // which matches the single-brace cases above.
    const bool firstEnd = d == DirX ? c.x1 < c.x2 : c.y1 > c.y2;
    out.push_back({e.x1, e.y1, e.x2, e.y2, 1, firstEnd ? 1 : 2, 0});
  }
  return out;
}

// Every row of the shared overlap table is replayed on the 1F brace lists. The messages, in order,
// and both lists afterwards must match the table exactly.
TEST_F(WallPlacementTest, NewWallCutsSplitsAndDeletesOlderWallsOfItsList) {
  for (const overlap_cases::Case& c : overlap_cases::Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const PlacedWall& w : OlderBraces(c.olderX, DirX)) Append(Floor1F, WallKind::Brace, DirX, w);
    for (const PlacedWall& w : OlderBraces(c.olderY, DirY)) Append(Floor1F, WallKind::Brace, DirY, w);
    EXPECT_TRUE(Draw(Brace(0), c.x1, c.y1, c.x2, c.y2));
    QStringList messages;
    for (char m : c.messages) messages << (m == 'A' ? kMsgA : kMsgB);
    EXPECT_EQ(TestUi().Messages(), messages);
    EXPECT_EQ(ListX(Floor1F, WallKind::Brace), ExpectedBraces(c, DirX));
    EXPECT_EQ(ListY(Floor1F, WallKind::Brace), ExpectedBraces(c, DirY));
  }
}

// Only walls of the same list interact. The new kind-1 panel wall at 192–288 splits the kind-3
// panel wall at 96–416 into two pieces, giving three walls. The brace, mud, quasi and 2F panel
// walls on the same line stay single.
TEST_F(WallPlacementTest, KindsOnOneLineDoNotCutEachOther) {
  Append(Floor1F, WallKind::Brace, DirX, {96, 320, 416, 320, 1, 1, 0});
  Append(Floor1F, WallKind::MudWall, DirX, {96, 320, 416, 320, 2, 0, 0});
  Append(Floor1F, WallKind::PanelQuasiWall, DirX, {96, 320, 416, 320, 1, 15, 0});
  Append(Floor2F, WallKind::PanelWall, DirX, {96, 320, 416, 320, 1, 0, 0});
  Append(Floor1F, WallKind::PanelWall, DirX, {96, 320, 416, 320, 3, 0, 0});
  EXPECT_TRUE(Draw(Panel(0), 192, 320, 288, 320));
  EXPECT_EQ(TestUi().Messages(), QStringList{kMsgA});  // panel walls of kinds 3 and 1 cut each other
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelWall).size(), 3u);
  for (WallKind k : {WallKind::Brace, WallKind::MudWall, WallKind::PanelQuasiWall})
    EXPECT_EQ(ListX(Floor1F, k).size(), 1u);
  EXPECT_EQ(ListX(Floor2F, WallKind::PanelWall).size(), 1u);
}

// --- Refusals: nothing changes -----------------------------------------------------------

TEST_F(WallPlacementTest, RefusedWallsCutNothingAndChangeNothing) {
  struct RefusalCase {
    const char* name;
    PageCode page;
    WallTool tool;
    QString message;
  };
  // Among the refused inputs are a decimal comma ("2,5"), a reduction with three decimals, an
  // unchecked kind or reduction row, and an out-of-list mud row. Each is refused with its own
  // message.
  const RefusalCase cases[] = {
      {"panel multiplier is no number", kPage41, Panel(1, "2,5"), kPanelMultiplierMessage},
      {"panel multiplier is empty", kPage41, Panel(1, ""), kPanelMultiplierMessage},
      {"no panel kind checked", kPage41, Panel(-1, "2.5"), kPanelMultiplierMessage},
      {"quasi multiplier is no number", kPage61, Quasi(2, "abc"), kQuasiMultiplierMessage},
      {"reduction with three decimals", kPage61, Quasi(0, "6.1", 0, "0.155"), kOpeningReductionMessage},
      {"reduction is no number", kPage61, Quasi(0, "6.1", 1, "0.2x"), kOpeningReductionMessage},
      {"no reduction row checked", kPage61, Quasi(0, "6.1", -1, "0.15"), kOpeningReductionMessage},
      {"no brace type selected", kPage41, Brace(-1), kBraceTypeMessage},
      {"no mud-wall type selected", kPage41, Mud(8), kMudWallTypeMessage},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // An older wall of the same list that the new one would split.
    Append(Floor1F, c.tool.Kind, DirX, {96, 320, 416, 320, 2, 7, 0});
    P().PanelWallMultiplier[2] = 3.4;
    P().PanelQuasiWallMultiplier[3] = 2.5;
    // Copies the whole project, so that the multipliers and every list array can be compared
    // against the state before the presses.
    const auto before = std::make_unique<ProjectData>(P());
    // The refused wall still returns a repaint, because the pending point is dropped and the band
    // must be cleared.
    EXPECT_TRUE(Draw(c.tool, 192, 320, 288, 320, c.page));
    EXPECT_EQ(TestUi().Messages(), QStringList{c.message});
    EXPECT_EQ(ListX(Floor1F, c.tool.Kind), (std::vector<PlacedWall>{{96, 320, 416, 320, 2, 7, 0}}));
    EXPECT_EQ(P().PanelWallMultiplier, before->PanelWallMultiplier);
    EXPECT_EQ(P().PanelQuasiWallMultiplier, before->PanelQuasiWallMultiplier);
    EXPECT_EQ(P().PanelWalls, before->PanelWalls);
    EXPECT_EQ(P().PanelQuasiWalls, before->PanelQuasiWalls);
  }
}

// The attribute is the reduction times 100. A trailing zero ("0.150") and exponent form ("2.6e-1")
// are accepted, and "0" gives 0. "0.145" and "1e30" are refused with the reduction message.
TEST_F(WallPlacementTest, ReductionHundredfoldIsReadThroughFifteenDigits) {
  struct ReductionCase {
    const char* text;
    // A value of -1 marks a refused text, for which the list must stay empty.
    int attribute;  // -1: refused
  } cases[] = {{"0.15", 15}, {"0.39", 39}, {"0.52", 52}, {"1.0", 100}, {"0.58", 58},
               {"0.150", 15}, {"2.6e-1", 26}, {"0", 0}, {"0.145", -1}, {"1e30", -1}};
  for (const ReductionCase& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    Draw(Quasi(0, "6.1", 3, QString::fromLatin1(c.text)), 104, 296, 184, 296, kPage61);
    const auto stored = ListX(Floor1F, WallKind::PanelQuasiWall);
    if (c.attribute < 0) {
      EXPECT_TRUE(stored.empty());
      EXPECT_EQ(TestUi().Messages(), QStringList{kOpeningReductionMessage});
    } else {
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0].Attribute, c.attribute);
    }
  }
}

// --- Limits ---------------------------------------------------------------------------

// Fills a list with `n` walls apart from each other: along X on rows y 40, 48,
// ... from x 600 to 640; along Y on columns x 64, 72, ... from y 896 up to 856,
// then again from 840 up to 800.
void Fill(const SegmentLists<PlacedWall>& l, Dir d, int n) {
  std::span<PlacedWall> list = d == DirX ? l.X : l.Y;
  int& count = d == DirX ? l.XCount : l.YCount;
  for (int i = 1; i <= n; ++i) {
    // Y walls take 50 columns, 64 to 456. Walls 51 and up move 56 px higher, so even 100 Y walls
    // never touch. X walls sit at y = 32 + 8i, so wall 98 lies on y 816, between x 600 and 640.
    const int x = 64 + 8 * ((i - 1) % 50), band = i > 50 ? 56 : 0;
    list[static_cast<std::size_t>(i)] = d == DirX ? PlacedWall{600, 32 + 8 * i, 640, 32 + 8 * i, 1, 0, 0}
                                                  : PlacedWall{x, 896 - band, x, 856 - band, 1, 0, 0};
  }
  // The count is set directly, because the walls are written straight into slots 1..n without
  // going through Append.
  count = n;
}

TEST_F(WallPlacementTest, HundredthWallWarnsAndTheNextIsRefusedInEveryList) {
  struct LimitCase {
    PageCode page;
    WallTool tool;
    Dir dir;
    const char* where;   // 1階Ｘ方向 ...
    const char* first;   // kind word of the first line
    const char* last;    // kind word of the "不要な" line
  };
  // The kind word used in the first line and in the closing request comes from this table, and for
  // the 2F lists these words differ between themselves.
  const LimitCase cases[] = {
      {kPage41, Panel(), DirX, "1階Ｘ方向", "面材壁", "面材壁"},
      {kPage41, Panel(), DirY, "1階Ｙ方向", "面材壁", "面材壁"},
      {kPage42, Panel(), DirX, "2階Ｘ方向", "耐力壁", "耐力壁"},
      {kPage42, Panel(), DirY, "2階Ｙ方向", "耐力壁", "面材壁"},
      {kPage41, Brace(), DirX, "1階Ｘ方向", "筋カイ", "筋カイ"},
      {kPage42, Brace(), DirY, "2階Ｙ方向", "筋カイ", "筋カイ"},
      {kPage41, Mud(), DirY, "1階Ｙ方向", "土壁", "土壁"},
      {kPage42, Mud(), DirX, "2階Ｘ方向", "土壁", "土壁"},
      {kPage61, Quasi(), DirX, "1階Ｘ方向", "準耐力壁", "準耐力壁"},
      {kPage62, Quasi(), DirY, "2階Ｙ方向", "準耐力壁", "準耐力壁"},
  };
  for (const LimitCase& c : cases) {
    const QString where = QString::fromUtf8(c.where);
    SCOPED_TRACE((where + QString::fromUtf8(c.first)).toStdString());
    SetUp();
    const Floor f = FloorOfWallPage(c.page);
    // Taken after SetUp, so the view refers to this case's project.
    const SegmentLists<PlacedWall> l = Lists(f, c.tool.Kind);
    Fill(l, c.dir, 98);
    auto draw = [&](int k) {
      // A new wall on a free row (X) or column (Y).
      return c.dir == DirX ? Draw(c.tool, 104, 880 - 8 * k, 184, 880 - 8 * k, c.page)
                           : Draw(c.tool, 600 - 8 * k, 400, 600 - 8 * k, 304, c.page);
    };
    // With 98 walls filled, the 99th wall is stored without any message.
    EXPECT_TRUE(draw(0));
    EXPECT_TRUE(TestUi().Messages().isEmpty());

    // The 100th wall is still stored, but it brings the warning that the limit of 100 has been
    // reached.
    EXPECT_TRUE(draw(1));
    const QString last = QStringLiteral("不要な") + where + QString::fromUtf8(c.last) + QStringLiteral("を削除してください！");
    EXPECT_EQ(TestUi().Messages(),
              QStringList{where + QString::fromUtf8(c.first) + QStringLiteral("の入力制限100個に達しました。\r") +
                          QStringLiteral("これ以上入力するのであれば、\r") + last});
    EXPECT_EQ(c.dir == DirX ? l.XCount : l.YCount, 100);

    TestUi().Clear();
    P().ClickCount = 0;
    // The 816 row and the 560 column avoid every stored wall. With the list full, the two presses
    // end with no repaint, no pending point and a single refusal message, and the count stays at
    // 100.
    EXPECT_FALSE(Left(c.page, c.dir == DirX ? 104 : 560, c.dir == DirX ? 816 : 400, c.tool));
    EXPECT_FALSE(Left(c.page, c.dir == DirX ? 184 : 560, c.dir == DirX ? 816 : 304, c.tool));  // no repaint
    EXPECT_EQ(P().ClickCount, 0);
    EXPECT_EQ(TestUi().Messages(),
              QStringList{where + QString::fromUtf8(c.first) + QStringLiteral("の入力制限100個を越えています。\r") + last});
    EXPECT_EQ(c.dir == DirX ? l.XCount : l.YCount, 100);
    // The refusal text is also kept in the project's LimitMessage.
    EXPECT_EQ(P().LimitMessage, TestUi().Messages().back());
  }
}

// 98 walls plus a splittable one make 99. Splitting it would leave two pieces (96–192, 288–416)
// plus the new wall, 99 − 1 + 3 = 101 walls, so the whole input is refused and returns no repaint.
TEST_F(WallPlacementTest, SplitInAFullListIsRefusedAndLeavesTheOlderWallWhole) {
  const SegmentLists<PlacedWall> l = Lists(Floor1F, WallKind::PanelWall);
  Fill(l, DirX, 98);
  Append(Floor1F, WallKind::PanelWall, DirX, {96, 320, 416, 320, 2, 0, 0});
  ASSERT_EQ(l.XCount, 99);
  const PlacedWallList before = P().PanelWalls[Floor1F][DirX];
  EXPECT_FALSE(Draw(Panel(), 192, 320, 288, 320));
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("1階Ｘ方向面材壁の入力制限100個を越えています。\r不要な1階Ｘ方向面材壁を削除してください！")});
  EXPECT_EQ(l.XCount, 99);
  // The whole slot array is compared, not just the count, which shows that nothing was written
  // even in the slots beyond the count.
  EXPECT_EQ(P().PanelWalls[Floor1F][DirX], before);
}

// 99 walls plus one make 100. The new wall 736–352 covers the older 704–384 completely, which
// deletes it (message B), and is stored in the freed slot: 100 − 1 + 1 = 100, which brings the
// limit warning.
TEST_F(WallPlacementTest, DeletingAnOlderWallInAFullListFreesTheSlot) {
  const SegmentLists<PlacedWall> l = Lists(Floor1F, WallKind::MudWall);
  Fill(l, DirY, 99);
  Append(Floor1F, WallKind::MudWall, DirY, {224, 704, 224, 384, 1, 0, 0});
  EXPECT_TRUE(Draw(Mud(1), 224, 736, 224, 352));
  EXPECT_EQ(TestUi().Messages(),
            (QStringList{kMsgB, QStringLiteral("1階Ｙ方向土壁の入力制限100個に達しました。\rこれ以上入力するのであれば、\r"
                                               "不要な1階Ｙ方向土壁を削除してください！")}));
  EXPECT_EQ(l.YCount, 100);
  EXPECT_EQ(ListY(Floor1F, WallKind::MudWall).back(), (PlacedWall{224, 736, 224, 352, 2, 0, 0}));
}

// --- Deletion ----------------------------------------------------------------------------

TEST_F(WallPlacementTest, RightPressDeletesThroughThePointAndCompacts) {
  // Five panel walls of kinds 1 to 5 lie on y 96, 160, 224, 288 and 352. A press at (128, 224)
  // lies inside the third wall, so only it goes, and walls 4 and 5 move down one slot.
  for (int i = 1; i <= 5; ++i) Append(Floor1F, WallKind::PanelWall, DirX, {96, 32 + 64 * i, 160, 32 + 64 * i, i, 0, 0});
  EXPECT_TRUE(Right(kPage41, 128, 224, Panel()));  // the third, inside its ends
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelWall),
            (std::vector<PlacedWall>{{96, 96, 160, 96, 1, 0, 0}, {96, 160, 160, 160, 2, 0, 0},
                                     {96, 288, 160, 288, 4, 0, 0}, {96, 352, 160, 352, 5, 0, 0}}));
  const PlacedWallList& list = P().PanelWalls[Floor1F][DirX];
  // Every slot past the remaining four, up to 100, is reset to zeros with Flag 1, the mark of an
  // empty slot.
  for (std::size_t i = 5; i <= 100; ++i) EXPECT_EQ(list[i], (PlacedWall{0, 0, 0, 0, 0, 0, 1})) << i;

  // Both ends count as on the wall; a press that hits nothing still compacts.
  EXPECT_TRUE(Right(kPage41, 160, 96, Panel()));
  EXPECT_EQ(P().PanelWallCount[Floor1F][DirX], 3);
  SetUp();
  Append(Floor1F, WallKind::Brace, DirX, {96, 96, 160, 96, 1, 1, 0});
  // Clears the Flag of an empty slot, to show that a press that deletes nothing still runs the
  // compaction that marks slot 2 again.
  P().Braces[Floor1F][DirX][2].Flag = 0;
  EXPECT_TRUE(Right(kPage41, 400, 400, Brace()));
  EXPECT_EQ(P().Braces[Floor1F][DirX][2].Flag, 1);
  EXPECT_EQ(P().BraceCount[Floor1F][DirX], 1);
}

TEST_F(WallPlacementTest, APressThatHitsNothingMarksTheEmptySlotsTheCompactionReaches) {
  // Slots 1..99 are the compaction's targets, each taking slot j + 1: after a
  // list of 98 every empty slot is marked, after a list of 99 slot 100 is no
  // target and keeps its Flag.
  struct Case {
    int count;
    int flag99, flag100;
  } cases[] = {{97, 1, 1}, {98, 1, 1}, {99, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SetUp();
    const SegmentLists<PlacedWall> l = Lists(Floor1F, WallKind::MudWall);
    Fill(l, DirX, c.count);
    EXPECT_TRUE(Right(kPage41, 400, 400, Mud()));
    EXPECT_EQ(l.XCount, c.count);
    EXPECT_EQ(P().MudWalls[Floor1F][DirX][99].Flag, c.flag99);
    EXPECT_EQ(P().MudWalls[Floor1F][DirX][100].Flag, c.flag100);
    // Fill writes Flag 0, and a press that hits nothing must leave the last stored wall unmarked.
    EXPECT_EQ(P().MudWalls[Floor1F][DirX][static_cast<std::size_t>(c.count)].Flag, 0);
  }
}

// Three mud walls meet at (224, 320): two X walls end there and a Y wall starts there. All three
// are deleted. The panel wall through the same point and the 2F mud wall are kept.
TEST_F(WallPlacementTest, RightPressAtAJunctionDeletesEveryWallOfTheKindThroughIt) {
  Append(Floor1F, WallKind::MudWall, DirX, {96, 320, 224, 320, 1, 0, 0});
  Append(Floor1F, WallKind::MudWall, DirX, {224, 320, 352, 320, 1, 0, 0});
  Append(Floor1F, WallKind::MudWall, DirY, {224, 448, 224, 320, 1, 0, 0});
  Append(Floor1F, WallKind::PanelWall, DirX, {96, 320, 352, 320, 1, 0, 0});
  Append(Floor2F, WallKind::MudWall, DirX, {96, 320, 224, 320, 1, 0, 0});
  P().ZoomPercent = 200;
  // At 200 % the mouse point (416, 608) maps to the grid point ((416 + 32) / 2, (608 + 32) / 2) =
  // (224, 320).
  EXPECT_TRUE(Right(kPage41, 2 * 224 - 32, 2 * 320 - 32, Mud(0)));
  EXPECT_TRUE(ListX(Floor1F, WallKind::MudWall).empty());
  EXPECT_TRUE(ListY(Floor1F, WallKind::MudWall).empty());
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelWall).size(), 1u);
  EXPECT_EQ(ListX(Floor2F, WallKind::MudWall).size(), 1u);
}

// A right press while a first point is pending deletes nothing and keeps the pending point. The
// next left press then completes the wall from (96, 400).
TEST_F(WallPlacementTest, RightPressWithAFirstPointPendingDeletesNothing) {
  Append(Floor1F, WallKind::PanelWall, DirX, {96, 320, 416, 320, 1, 0, 0});
  EXPECT_FALSE(Left(kPage41, 96, 400, Panel()));
  EXPECT_FALSE(Right(kPage41, 200, 320, Panel()));
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelWall).size(), 1u);
  EXPECT_EQ(P().ClickCount, 1);
  EXPECT_TRUE(Left(kPage41, 200, 400, Panel()));
  EXPECT_EQ(ListX(Floor1F, WallKind::PanelWall).size(), 2u);
}

TEST_F(WallPlacementTest, DeletionNeverLowersACountBelowZero) {
  // Walls in slots the count does not cover (a damaged file).
  PlacedWallList& list = P().PanelQuasiWalls[Floor2F][DirY];
  // These walls sit in slots the count of 0 does not cover. Both pass through (224, 384), one at
  // each end.
  list[1] = {224, 704, 224, 384, 1, 15, 0};
  list[2] = {224, 384, 224, 100, 1, 15, 0};
  P().PanelQuasiWallCount[Floor2F][DirY] = 0;
  // DeleteWallsAt returns how many walls it removed. The count is held at 0 instead of falling to
  // −2.
  EXPECT_EQ(DeleteWallsAt(P(), Floor2F, WallKind::PanelQuasiWall, 224, 384), 2);
  EXPECT_EQ(P().PanelQuasiWallCount[Floor2F][DirY], 0);
}

// --- Rubber band -------------------------------------------------------------------------

TEST_F(WallPlacementTest, RubberBandRunsFromTheSnappedAnchorToTheMouse) {
  RecordingCanvas c;
  // With no pending point, a move asks for no repaint and the band draws nothing.
  EXPECT_FALSE(WallMouseMove(P(), kPage41, 300, 300, WallKind::PanelWall));  // nothing pending
  DrawWallRubberBand(c, P(), kPage41, WallKind::PanelWall);
  EXPECT_TRUE(c.Calls().empty());

  P().ZoomPercent = 200;
  // At 200 % the press at (181, 563) snaps to the anchor (176, 560). The band runs from that
  // snapped anchor to the raw mouse point (333, 571).
  Left(kPage41, 181, 563, Brace());
  EXPECT_TRUE(WallMouseMove(P(), kPage41, 333, 571, WallKind::Brace));
  DrawWallRubberBand(c, P(), kPage41, WallKind::Brace);
  ASSERT_EQ(c.Calls().size(), 1u);
  const CanvasCall& band = c.Calls()[0];
  EXPECT_EQ((std::array{band.X1, band.Y1, band.X2, band.Y2}), (std::array{176, 560, 333, 571}));
  // The pen is in Xor mode, so drawing the same band a second time erases it.
  EXPECT_EQ(band.Pen, (CanvasPen{clAqua, 2, PenStyle::Solid, PenMode::Xor}));
  // The band follows only the page of the pending point and a tool of that page.
  EXPECT_FALSE(WallMouseMove(P(), kPage42, 1, 1, WallKind::Brace));
  EXPECT_FALSE(WallMouseMove(P(), kPage41, 1, 1, WallKind::PanelQuasiWall));

  // On the 2F quasi-wall page the pen is green, the brush stays aqua.
  SetUp();
  P().ActivePageCode = kPage62;
  Left(kPage62, 104, 296, Quasi());
  WallMouseMove(P(), kPage62, 150, 290, WallKind::PanelQuasiWall);
  c.Clear();
  DrawWallRubberBand(c, P(), kPage62, WallKind::PanelQuasiWall);
  ASSERT_EQ(c.Calls().size(), 1u);
  EXPECT_EQ(c.Calls()[0].Pen.Color, clGreen);
  EXPECT_EQ(c.Calls()[0].Brush, (CanvasBrush{clAqua, BrushStyle::Solid}));
}

// --- Through the window ------------------------------------------------------------

class WallWindowInputTest : public ::testing::Test {
 protected:
  // Opens the real wall window with every wall list and count of the global Project emptied, for
  // both floors and both directions.
  void SetUp() override {
    OpenWallWindow([] {
      for (Floor f : {Floor1F, Floor2F})
        for (Dir d : {DirX, DirY}) {
          Project.PanelWalls[f][d] = Project.Braces[f][d] = Project.MudWalls[f][d] = Project.PanelQuasiWalls[f][d] = {};
          Project.PanelWallCount[f][d] = Project.BraceCount[f][d] = Project.MudWallCount[f][d] =
              Project.PanelQuasiWallCount[f][d] = 0;
        }
    });
    TestUi().Clear();
  }
  // Returns the window to the definitions page, so the next test starts from the same page.
  void TearDown() override { PickPage(WallPage::Definitions); }

  // Clicks the centre of the item's rectangle in the list's viewport, the way a user would pick
  // the row.
  static void PickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
};

TEST_F(WallWindowInputTest, TheBearingWallPlanTakesEachToolAndPaintsTheWalls) {
  PickPage(WallPage::BearingWalls);
  TForm_Wall& w = *Form_Wall;
  QWidget* box = w.PaintBox41;
  // The text is only typed and the edit is never left, yet the press still reads it: the stored
  // kind-1 multiplier becomes 5.0.
  w.Edit1->setText(QStringLiteral("5.0"));  // typed, never left
  Press(box, 104, 296);
  Move(box, 150, 300);
  EXPECT_EQ(QPoint(Project.CursorX, Project.CursorY), QPoint(150, 300));
  Press(box, 184, 296);
  EXPECT_EQ(Project.PanelWalls[Floor1F][DirX][1], (PlacedWall{104, 296, 184, 296, 1, 0, 0}));
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 5.0);

  QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
  // Row 4 of the brace list stores kind 5 with the crossed attribute 3. Presses at y 304 then 400
  // store the lower end first.
  PickRow(w.ListBox2, 4);
  Press(box, 200, 304);
  Press(box, 200, 400);
  EXPECT_EQ(Project.Braces[Floor1F][DirY][1], (PlacedWall{200, 400, 200, 304, 5, 3, 0}));

  QTest::mouseClick(w.SpeedButton3, Qt::LeftButton);
  Press(box, 104, 200);
  Press(box, 200, 200);
  EXPECT_EQ(Project.MudWalls[Floor1F][DirX][1], (PlacedWall{104, 200, 200, 200, 1, 0, 0}));
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  // The paint draws the walls: the aqua line of the panel wall, the red one of the mud wall.
  const QImage image = box->grab().toImage();
  // The pixels are sampled near each wall's line: aqua for the panel wall at y 296, red for the
  // mud wall at y 200.
  EXPECT_EQ(image.pixelColor(140, 299), QColor(0, 255, 255));
  EXPECT_EQ(image.pixelColor(150, 200), QColor(255, 0, 0));

  // A right press deletes walls of the tool's kind only.
  Press(box, 150, 296, Qt::RightButton);
  Press(box, 150, 200, Qt::RightButton);
  EXPECT_EQ(Project.MudWallCount[Floor1F][DirX], 0);
  EXPECT_EQ(Project.PanelWallCount[Floor1F][DirX], 1);
}

TEST_F(WallWindowInputTest, TheQuasiWallPlanTakesTheCheckedKindAndReduction) {
  PickPage(WallPage::QuasiWalls);
  TForm_Wall& w = *Form_Wall;
  QWidget* box = w.PaintBox61;
  // With these two buttons checked, the wall is stored as kind 3 with attribute 39, and the kind-3
  // quasi multiplier takes 2.5.
  w.RadioButton9->setChecked(true);
  w.Edit9->setText(QStringLiteral("2.5"));
  w.RadioButton13->setChecked(true);
  w.Edit13->setText(QStringLiteral("0.39"));
  Press(box, 104, 296);
  Press(box, 184, 296);
  EXPECT_EQ(Project.PanelQuasiWalls[Floor1F][DirX][1], (PlacedWall{104, 296, 184, 296, 3, 39, 0}));
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[3], 2.5);

  // A reduction with three decimals is refused. The count stays at 1 and no pending point is left
  // behind.
  w.Edit13->setText(QStringLiteral("0.155"));
  Press(box, 104, 400);
  Press(box, 184, 400);
  EXPECT_EQ(TestUi().Messages(), QStringList{kOpeningReductionMessage});
  EXPECT_EQ(Project.PanelQuasiWallCount[Floor1F][DirX], 1);
  EXPECT_EQ(Project.ClickCount, 0);
}

}  // namespace
