// Rectangles of the bearing-wall window, driven through the mouse-down and
// mouse-move routines the window's handlers call: corner order and the clamps
// of each page, the overlap refusal with its message count, the centroid kinds,
// the limit of 20, the right-press deletion with its compaction, and the
// shared two-press state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Main.h"
#include "walls/RectPlacement.h"
#include "walls/Unit_Wall.h"

// Messages read as text in failure reports.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Text the window reports once for each overlap test that holds, so the tests compare the message
// list with copies of it.
const QString kOverlap = QStringLiteral("入力が重複しています！");

// Plain mirror of PlacedRect with a defaulted equality, so vectors of them compare directly in
// EXPECT_EQ; kind defaults to 0 when a case leaves it out.
struct Rect {
  int x1, y1, x2, y2, kind = 0;
  bool operator==(const Rect&) const = default;
};

// Lets gtest print a Rect in failure reports and in the SCOPED_TRACE messages below.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{" << r.x1 << "," << r.y1 << "," << r.x2 << "," << r.y2 << " k" << r.kind << "}";
}

// Field-for-field copy in the order x1, y1, x2, y2, kind.
PlacedRect Placed(const Rect& r) { return PlacedRect{r.x1, r.y1, r.x2, r.y2, r.kind}; }

// Builds the message list expected for n refusals; with n = 0 it is empty, which equals the list
// of a press that said nothing.
QStringList Repeated(const QString& text, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << text;
  return out;
}

struct Page {
  WallPage page;
  Floor floor;
  const char* name;
};
// Each bearing-wall page on both floors; later tests pick entries by index, so index 4 and 5 must
// stay the two centroid pages.
const Page kPages[] = {
    {WallPage::QuarterRects, Floor1F, "21"},  {WallPage::QuarterRects, Floor2F, "22"},
    {WallPage::StructBlocks, Floor1F, "31"},  {WallPage::StructBlocks, Floor2F, "32"},
    {WallPage::CentroidRects, Floor1F, "51"}, {WallPage::CentroidRects, Floor2F, "52"},
};

class RectPlacementTest : public ::testing::Test {
 protected:
  // The quarter-division 1F plan is the default; tests that need another page call Use again.
  void SetUp() override { Use(WallPage::QuarterRects, Floor1F); }

  // A fresh project with the plan of page and floor in use.
  void Use(WallPage page, Floor floor) {
    // A new project per case, so counts, lists and the shared two-press state never leak from one
    // case into the next.
    p = FreshProject();
    page_ = page;
    floor_ = floor;
    // Presses reach a plan only while its page code is the active one, as the right-press and
    // other-page tests show.
    p->ActivePageCode = WallPageCode(page, floor);
    TestUi().Clear();
  }

  RectList& List() { return RectsOf(*p, page_, floor_); }
  int& Count() { return RectCountOf(*p, page_, floor_); }
  // Reads slots 1 to Count; slot 0 is never used, so the first rectangle is index 1.
  std::vector<Rect> Entries() {
    std::vector<Rect> out;
    for (int i = 1; i <= Count(); ++i) {
      const PlacedRect& r = List()[static_cast<std::size_t>(i)];
      out.push_back({r.X1, r.Y1, r.X2, r.Y2, r.Kind});
    }
    return out;
  }
  // Pre-increments the count and writes that slot, so the first Store fills slot 1; it bypasses
  // the overlap and limit checks that a Draw goes through.
  void Store(const Rect& r) { List()[static_cast<std::size_t>(++Count())] = Placed(r); }

  // Both return RectMouseDown's result, which is true when the press acted on the plan given and
  // false when it was ignored.
  bool Left(int x, int y, RectTool tool) { return RectMouseDown(*p, page_, floor_, Qt::LeftButton, x, y, tool); }
  bool Right(int x, int y, RectTool tool) { return RectMouseDown(*p, page_, floor_, Qt::RightButton, x, y, tool); }
  // Two left presses with the page's tool down (and the kind row on the centroid pages).
  void Draw(int x1, int y1, int x2, int y2, int kindRow = 0) {
    // The first field says the tool button is down; the second is the kind row, read only on the
    // centroid pages.
    const RectTool tool{true, kindRow};
    Left(x1, y1, tool);
    EXPECT_EQ(p->ClickCount, 1);
    EXPECT_TRUE(Left(x2, y2, tool));
    EXPECT_EQ(p->ClickCount, 0);
    // PlacementAccepted is 1 even when the rectangle is refused, as the overlap and limit tests
    // rely on, so Draw's checks hold for every completed pair of presses.
    EXPECT_EQ(p->PlacementAccepted, 1);
  }

  std::unique_ptr<ProjectData> p;
  WallPage page_ = WallPage::QuarterRects;
  Floor floor_ = Floor1F;
};

// --- Corners and clamps -------------------------------------------------------

TEST_F(RectPlacementTest, CornersAreStoredLowerLeftThenUpperRightWhateverTheOrderOfThePresses) {
  // The same two corners pressed in all four orders; each must come out as x1 < x2 and y1 > y2,
  // the larger y being the lower edge on screen.
  const int presses[][4] = {
      {128, 512, 256, 384}, {256, 384, 128, 512}, {128, 384, 256, 512}, {256, 512, 128, 384}};
  for (const auto& q : presses) {
    SCOPED_TRACE(testing::Message() << q[0] << "," << q[1] << " -> " << q[2] << "," << q[3]);
    Use(WallPage::QuarterRects, Floor1F);
    Draw(q[0], q[1], q[2], q[3]);
    EXPECT_EQ(Entries(), (std::vector<Rect>{{128, 512, 256, 384, 1}}));
    EXPECT_TRUE(TestUi().Messages().isEmpty());
  }
  // Two presses on one point store a rectangle of no size.
  Use(WallPage::QuarterRects, Floor1F);
  // Both presses snap to the same lattice point (200, 296), so the stored rectangle has zero width
  // and height.
  Draw(200, 296, 203, 299);
  EXPECT_EQ(Entries(), (std::vector<Rect>{{200, 296, 200, 296, 1}}));
}

TEST_F(RectPlacementTest, EachPageClampsItsOwnCornersAndWritesItsKind) {
  struct Case {
    WallPage page;
    Floor floor;
    int kindRow;
    int x1, y1, x2, y2;  // presses
    Rect stored;
  };
  // The quarter pages clamp 40 to 64 and 920 to 896; the block pages keep 40 and 920 in the
  // margin; centroid 1F keeps even 32 and 928. A row of -1 is passed where the page reads no kind.
  const Case cases[] = {
      // Quarter-division: the lower-left corner kept on the grid.
      {WallPage::QuarterRects, Floor1F, -1, 40, 920, 200, 504, {64, 896, 200, 504, 1}},
      {WallPage::QuarterRects, Floor2F, -1, 200, 504, 40, 920, {64, 896, 200, 504, 1}},
      // Structural blocks: the left and lower edges may lie in the margin.
      {WallPage::StructBlocks, Floor1F, -1, 40, 920, 200, 504, {40, 920, 200, 504, 0}},
      {WallPage::StructBlocks, Floor2F, -1, 32, 928, 672, 32, {32, 928, 672, 32, 1}},
      // Centroid 1F: the whole snap range; the kind by the list row.
      {WallPage::CentroidRects, Floor1F, 0, 32, 928, 200, 504, {32, 928, 200, 504, 1}},
      {WallPage::CentroidRects, Floor1F, 6, 200, 504, 672, 32, {200, 504, 672, 32, 7}},
      // Centroid 2F: on the grid; rows 0, 1, 2 are kinds 4, 5, 8.
      {WallPage::CentroidRects, Floor2F, 0, 40, 920, 200, 504, {64, 896, 200, 504, 4}},
      {WallPage::CentroidRects, Floor2F, 1, 96, 600, 200, 504, {96, 600, 200, 504, 5}},
      {WallPage::CentroidRects, Floor2F, 2, 96, 600, 200, 504, {96, 600, 200, 504, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << PageCodeValue(WallPageCode(c.page, c.floor)) << " " << c.stored);
    Use(c.page, c.floor);
    Draw(c.x1, c.y1, c.x2, c.y2, c.kindRow);
    EXPECT_EQ(Entries(), std::vector<Rect>{c.stored});
  }
}

TEST_F(RectPlacementTest, ARectangleDrawnWhollyInTheMarginIsStoredInOrderAndCanBeDeleted) {
  struct Case {
    WallPage page;
    Floor floor;
    int x1, y1, x2, y2;
    Rect stored;
    int hitX, hitY;  // a right press that deletes it
  };
  // Both x presses lie left of 64: the left edge clamps to 64 and the right edge, also below 64,
  // joins it, leaving a rectangle of zero width that a press on that line still deletes.
  const Case cases[] = {
      // Left of X0: the right edge joins the clamped left edge.
      {WallPage::QuarterRects, Floor1F, 32, 504, 56, 304, {64, 504, 64, 304, 1}, 64, 400},
      // Below Y0: the upper edge joins the clamped lower edge.
      {WallPage::QuarterRects, Floor2F, 200, 904, 304, 928, {200, 896, 304, 896, 1}, 250, 896},
      {WallPage::CentroidRects, Floor2F, 32, 504, 56, 304, {64, 504, 64, 304, 4}, 64, 304},
      {WallPage::CentroidRects, Floor2F, 200, 904, 304, 928, {200, 896, 304, 896, 4}, 200, 896},
      // A structural block keeps its left edge in the margin; its right edge comes to X0.
      {WallPage::StructBlocks, Floor1F, 32, 504, 48, 304, {32, 504, 64, 304, 0}, 40, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << PageCodeValue(WallPageCode(c.page, c.floor)) << " " << c.stored);
    Use(c.page, c.floor);
    Draw(c.x1, c.y1, c.x2, c.y2);
    ASSERT_EQ(Entries(), std::vector<Rect>{c.stored});
    EXPECT_TRUE(Right(c.hitX, c.hitY, {true, 0}));
    EXPECT_EQ(Count(), 0);
    // Deletion resets the slot it empties to a default PlacedRect, not just the count.
    EXPECT_EQ(List()[1], PlacedRect{});
  }
}

TEST_F(RectPlacementTest, AtTwoHundredPercentAPressIsSnappedOnTheZoomedLatticeAndStoredInPlanPixels) {
  p->ZoomPercent = 200;
  const RectTool tool{true, 0};
  // Three values come from one press: Cursor keeps the raw press, the rubber-band anchor keeps the
  // snapped screen point, and Click holds the plan coordinates of the first corner.
  Left(210, 602, tool);  // snapped to (208, 608): plan (120, 320)
  EXPECT_EQ(p->ClickX1, 120);
  EXPECT_EQ(p->ClickY1, 320);
  EXPECT_EQ(p->RubberBandAnchorX, 208);
  EXPECT_EQ(p->RubberBandAnchorY, 608);
  EXPECT_EQ(p->CursorX, 210);
  EXPECT_EQ(p->CursorY, 602);
  Left(400, 800, tool);  // (400, 800): plan (216, 416)
  // The second corner maps to plan (216, 416); sorted with (120, 320), the larger y 416 becomes y1
  // and the smaller 320 becomes y2.
  EXPECT_EQ(Entries(), (std::vector<Rect>{{120, 416, 216, 320, 1}}));
}

// --- Overlap ------------------------------------------------------------------

TEST_F(RectPlacementTest, OverlapsAreRefusedOnceForEveryTestThatHoldsAndSharedSidesAreAccepted) {
  const Rect stored{128, 512, 256, 384, 1};
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    int messages;  // 0: stored
  };
  // Messages counts the overlap tests that hold. A point on the left or lower edge trips one test
  // and is refused, while a point on the right or upper edge trips none and is stored; shared
  // sides and corners are accepted.
  const Case cases[] = {
      {"exactly over it", 128, 512, 256, 384, 4},
      {"inside it", 160, 480, 224, 416, 4},
      {"around it", 96, 544, 288, 352, 1},
      {"over its right part", 200, 480, 320, 416, 2},
      {"a band across it", 96, 480, 288, 416, 2},
      {"a point strictly inside", 192, 448, 192, 448, 4},
      {"a point on its left edge", 128, 448, 128, 448, 1},
      {"a point on its lower edge", 192, 512, 192, 512, 1},
      {"a point on its right edge", 256, 448, 256, 448, 0},
      {"a point on its upper edge", 192, 384, 192, 384, 0},
      {"sharing its right edge", 256, 512, 384, 384, 0},
      {"sharing its left edge", 64, 512, 128, 384, 0},
      {"directly above it", 128, 384, 256, 256, 0},
      {"directly below it", 128, 640, 256, 512, 0},
      {"touching a corner", 256, 384, 384, 256, 0},
      {"far away", 400, 800, 480, 700, 0},
  };
  // Every case runs on all six plans, with a stored rectangle of kind 1 whatever the page.
  for (const Page& pg : kPages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << pg.name << ": " << c.name);
      Use(pg.page, pg.floor);
      Store(stored);
      Draw(c.x1, c.y1, c.x2, c.y2);
      EXPECT_EQ(TestUi().Messages(), Repeated(kOverlap, c.messages));
      // A refusal leaves the count at 1 and slot 2 empty; an acceptance appends at slot 2.
      EXPECT_EQ(Count(), c.messages ? 1 : 2);
      if (c.messages) {
        EXPECT_EQ(List()[2], PlacedRect{});
      }
    }
  }
}

TEST_F(RectPlacementTest, TheNineTestsHoldExactlyWhenTheInsidesMeet) {
  // Bit i-1 stands for test i, so 0b011000011 holds tests 1, 2, 7 and 8: four bits, matching the
  // four messages for "exactly over it".
  EXPECT_EQ(RectOverlapTests(Placed({128, 512, 256, 384}), Placed({128, 512, 256, 384})), 0b011000011u);  // 1, 2, 7, 8
  EXPECT_EQ(RectOverlapTests(Placed({128, 512, 256, 384}), Placed({160, 480, 224, 416})), 0b000011101u);  // 1, 3, 4, 5
  EXPECT_EQ(RectOverlapTests(Placed({128, 512, 256, 384}), Placed({96, 544, 288, 352})), 0b000000010u);   // 2
  // Every placement of a rectangle of positive size on a small lattice around a stored one.
  const PlacedRect e{3, 6, 6, 3};
  // The stored square covers 3..6 on both axes; every new rectangle of positive size inside 0..9
  // must trip at least one test exactly when the open interiors intersect. Zero-size rectangles
  // are left out because edge points behave unevenly.
  for (int x1 = 0; x1 <= 9; ++x1)
    for (int x2 = x1 + 1; x2 <= 9; ++x2)
      for (int y2 = 0; y2 <= 9; ++y2)
        for (int y1 = y2 + 1; y1 <= 9; ++y1) {
          const PlacedRect n{x1, y1, x2, y2};
          const bool insidesMeet = x1 < e.X2 && e.X1 < x2 && y2 < e.Y1 && e.Y2 < y1;
          ASSERT_EQ(RectOverlapTests(e, n) != 0, insidesMeet) << x1 << "," << y1 << "," << x2 << "," << y2;
        }
}

TEST_F(RectPlacementTest, EveryStoredRectangleIsTestedAndTheMessagesAddUp) {
  Store({128, 512, 256, 384, 1});
  Store({256, 512, 384, 384, 1});
  // Over both: each is a rectangle within the new one (test 2).
  Draw(96, 544, 416, 352);
  EXPECT_EQ(TestUi().Messages(), Repeated(kOverlap, 2));
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(p->PlacementAccepted, 1);
}

TEST_F(RectPlacementTest, CentroidKindsThatMayLieOverOthersAreNotTested) {
  struct Case {
    Floor floor;
    int storedKind;
    int newRow;
    bool refused;
  };
  // Some new kinds are exempt from testing against some stored kinds: 1F kind 6 over kind 1, 1F
  // kind 7 over kind 3, 2F kind 8 over kind 4. The reverse placements are all refused with four
  // messages. On 2F, rows 0, 1, 2 map to kinds 4, 5, 8.
  const Case cases[] = {
      {Floor1F, 1, 5, false},  // kind 6 over kind 1
      {Floor1F, 3, 6, false},  // kind 7 over kind 3
      {Floor1F, 6, 0, true},   // kind 1 over kind 6
      {Floor1F, 7, 4, true},   // kind 5 over kind 7
      {Floor2F, 4, 2, false},  // kind 8 over kind 4
      {Floor2F, 8, 0, true},   // kind 4 over kind 8
      {Floor2F, 8, 1, true},   // kind 5 over kind 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.floor == Floor1F ? "1F" : "2F") << " stored kind " << c.storedKind
                                    << ", new row " << c.newRow);
    Use(WallPage::CentroidRects, c.floor);
    Store({128, 512, 256, 384, c.storedKind});
    Draw(128, 512, 256, 384, c.newRow);
    EXPECT_EQ(TestUi().Messages(), Repeated(kOverlap, c.refused ? 4 : 0));
    EXPECT_EQ(Count(), c.refused ? 1 : 2);
  }
}

// --- Limits -------------------------------------------------------------------

TEST_F(RectPlacementTest, TheTwentiethIsStoredAfterAMessageAndTheTwentyFirstIsRefused) {
  struct Case {
    // Held by reference into kPages, which has static storage, so the reference outlives the loop.
    const Page& page;
    QString reachedHead, exceededHead, tail;
  };
  const Case cases[] = {
      {kPages[0], QStringLiteral("1/4矩形・1階屋根2階床の入力制限20個に達しました。"),
       QStringLiteral("1/4矩形・1階屋根2階床の入力制限20個を越えました。"), QStringLiteral("1階屋根・2階床を削除してください！")},
      {kPages[1], QStringLiteral("1/4矩形・2階屋根小屋裏の入力制限20個に達しました。"),
       QStringLiteral("1/4矩形・2階屋根小屋裏の入力制限20個を越えました。"), QStringLiteral("2階屋根・小屋裏を削除してください！")},
      {kPages[2], QStringLiteral("1階ブロックの入力制限20個に達しました。"),
       QStringLiteral("1階ブロックの入力制限20個を越えました。"), QStringLiteral("1階ブロックを削除してください！")},
      {kPages[3], QStringLiteral("2階ブロックの入力制限20個に達しました。"),
       QStringLiteral("2階ブロックの入力制限20個を越えました。"), QStringLiteral("2階ブロックを削除してください！")},
      {kPages[4], QStringLiteral("重心矩形の入力制限20個に達しました。"), QStringLiteral("重心矩形の入力制限20個を越えました。"),
       QStringLiteral("1階屋根・2階床を削除してください！")},
      {kPages[5], QStringLiteral("重心矩形の入力制限20個に達しました。"), QStringLiteral("重心矩形の入力制限20個を越えました。"),
       QStringLiteral("2階屋根・2階床を削除してください！")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.name);
    Use(c.page.page, c.page.floor);
    // Nineteen side by side in one row, without a word.
    for (int i = 0; i < 19; ++i) Draw(64 + 32 * i, 896, 96 + 32 * i, 864);
    EXPECT_EQ(Count(), 19);
    EXPECT_TRUE(TestUi().Messages().isEmpty());

    // The twentieth sits above the first, sharing its upper edge. It is stored, and one message
    // joins the reached head, a fixed middle line and the page's tail with "\r".
    Draw(64, 864, 96, 832);
    EXPECT_EQ(TestUi().Messages(),
              QStringList{c.reachedHead + "\r" + QStringLiteral("これ以上入力するのであれば、") + "\r" + c.tail});
    EXPECT_EQ(p->LimitMessage, TestUi().Messages().value(0));
    ASSERT_EQ(Count(), 20);
    EXPECT_EQ(List()[20].X1, 64);
    EXPECT_EQ(List()[20].Y2, 832);

    TestUi().Clear();
    Draw(96, 864, 128, 832);
    // The twenty-first gets the exceeded head and tail with no middle line, and the count stays
    // 20.
    EXPECT_EQ(TestUi().Messages(), QStringList{c.exceededHead + "\r" + c.tail});
    EXPECT_EQ(Count(), 20);

    // One that also overlaps is told as an overlap only.
    TestUi().Clear();
    // A duplicate of the first square at the limit yields only the four overlap messages, with no
    // limit message.
    Draw(64, 896, 96, 864);
    EXPECT_EQ(TestUi().Messages(), Repeated(kOverlap, 4));
    EXPECT_EQ(Count(), 20);
  }
}

TEST_F(RectPlacementTest, ACountBeyondTheCapacityIsNeitherTrustedNorWrittenPast) {
  // A count past the number of slots; the drawing is refused with the exceeded message alone, and
  // no slot from 1 up is written.
  Count() = 25;
  Draw(400, 400, 480, 320);
  EXPECT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages().value(0).startsWith(QStringLiteral("1/4矩形・1階屋根2階床の入力制限20個を越えました。")));
  for (std::size_t i = 1; i < List().size(); ++i) EXPECT_EQ(List()[i], PlacedRect{}) << i;
}

// --- Deletion -----------------------------------------------------------------

TEST_F(RectPlacementTest, ARightPressDeletesEveryRectangleHoldingThePointAndTheRestMoveDown) {
  struct Case {
    const char* name;
    int x, y;
    std::vector<Rect> after;
  };
  // a and b overlap on x 128..192 and y 384..448; c lies apart. Kinds 6 and 7 are stored directly,
  // with no checks.
  const Rect a{64, 512, 192, 384, 6}, b{128, 448, 256, 320, 7}, c{320, 800, 448, 704, 1};
  // Edges and corners count as inside: (192, 512) is a's lower-right corner. After a deletion the
  // survivors close up from slot 1, and every slot past them is reset.
  const Case cases[] = {
      {"inside the first", 80, 496, {b, c}},
      {"on the first's left edge", 64, 400, {b, c}},
      {"on the first's lower right corner", 192, 512, {b, c}},
      {"where the first two overlap", 160, 416, {c}},
      {"on the last", 448, 800, {a, b}},
      {"on none", 600, 200, {a, b, c}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Use(WallPage::CentroidRects, Floor1F);
    Store(a);
    Store(b);
    Store(c);
    EXPECT_TRUE(Right(k.x, k.y, {true, 0}));
    EXPECT_EQ(Entries(), k.after);
    for (std::size_t i = k.after.size() + 1; i < List().size(); ++i) EXPECT_EQ(List()[i], PlacedRect{}) << i;
  }
}

TEST_F(RectPlacementTest, ADeletionNeverLowersTheCountBelowZero) {
  // A rectangle past the count (as a damaged file could hold) goes, and the count stays 0.
  List()[1] = Placed({128, 512, 256, 384, 1});
  Count() = 0;
  EXPECT_TRUE(Right(192, 448, {true, 0}));
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(List()[1], PlacedRect{});
}

TEST_F(RectPlacementTest, ARightPressDeletesOnlyWhenIdleWithTheToolDownOnThePageInUse) {
  Store({128, 512, 256, 384, 1});
  EXPECT_FALSE(Right(192, 448, {false, -1}));  // tool up
  EXPECT_EQ(Count(), 1);
  p->ActivePageCode = PageCode::QuarterRects2F;  // another plan in use
  EXPECT_FALSE(Right(192, 448, {true, 0}));
  EXPECT_EQ(Count(), 1);
  p->ActivePageCode = PageCode::QuarterRects1F;
  // With a first point pending the right press is ignored, and ClickCount stays 1, so the pending
  // corner survives it.
  Left(400, 400, {true, 0});  // a first point pending
  EXPECT_FALSE(Right(192, 448, {true, 0}));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(p->ClickCount, 1);
  // A direct call for a plan that is not in use deletes nothing and returns 0.
  EXPECT_EQ(DeleteRectsAt(*p, WallPage::QuarterRects, Floor2F, 192, 448), 0);  // not the page in use
}

// --- The shared two-press state -------------------------------------------------

TEST_F(RectPlacementTest, APressWithTheToolUpStartsNothing) {
  const RectTool up{false, -1}, down{true, 0};
  Store({128, 512, 256, 384, 1});
  // Stale first-corner values, which a tool-down press must overwrite instead of pairing with.
  p->ClickX1 = 160;  // left over from another editor
  p->ClickY1 = 480;
  Left(400, 400, up);
  EXPECT_EQ(p->ClickCount, 0);
  // The next press with the tool down is a first point, not a second one.
  Left(400, 400, down);
  EXPECT_EQ(p->ClickCount, 1);
  EXPECT_EQ(Count(), 1);
  Left(480, 320, down);
  EXPECT_EQ(Entries(), (std::vector<Rect>{{128, 512, 256, 384, 1}, {400, 400, 480, 320, 1}}));
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(RectPlacementTest, APressWithTheToolUpEndsAPendingFirstPointWithoutStoring) {
  Left(400, 400, {true, 0});
  // A tool-up press drops the pending first point: ClickCount returns to 0 and nothing is stored.
  Left(480, 320, {false, -1});
  EXPECT_EQ(p->ClickCount, 0);
  EXPECT_EQ(Count(), 0);
}

TEST_F(RectPlacementTest, AFirstPointPendingFromAnotherPageCompletesOnThePageInUse) {
  Left(128, 512, {true, 0});  // on the 1F quarter plan
  p->ActivePageCode = PageCode::QuarterRects2F;     // the 2F tab is chosen
  // The pending first corner (128, 512) pairs with this press, so the rectangle lands in the 2F
  // list while the 1F count stays 0.
  EXPECT_TRUE(RectMouseDown(*p, WallPage::QuarterRects, Floor2F, Qt::LeftButton, 256, 384, {true, 0}));
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(p->QuarterRectCount[Floor2F], 1);
  EXPECT_EQ(p->QuarterRects[Floor2F][1], Placed({128, 512, 256, 384, 1}));
  // A press on a plan not in use changes nothing.
  EXPECT_FALSE(Left(128, 512, {true, 0}));
  EXPECT_EQ(p->ClickCount, 0);
}

TEST_F(RectPlacementTest, ACentroidPressWithNoKindChosenStoresNothing) {
  for (const Page& pg : {kPages[4], kPages[5]}) {
    SCOPED_TRACE(pg.name);
    Use(pg.page, pg.floor);
    // Centroid 1F has rows 0 to 6 and centroid 2F rows 0 to 2, so these rows, like -1, choose no
    // kind; both presses are consumed and nothing is stored or said.
    const int badRow = pg.floor == Floor1F ? 7 : 3;
    for (int row : {-1, badRow}) {
      Left(128, 512, {true, row});
      Left(256, 384, {true, row});
      EXPECT_EQ(p->ClickCount, 0);
      EXPECT_EQ(Count(), 0);
      EXPECT_EQ(List()[1], PlacedRect{});
    }
    EXPECT_TRUE(TestUi().Messages().isEmpty());
  }
}

TEST_F(RectPlacementTest, TheMiddleButtonCountsOnEveryPlanAndTheBandFollowsTheMouse) {
  const int before = p->MiddleClickCount;
  p->ActivePageCode = PageCode::BearingWalls1F;
  // The middle button is counted even though another page is active, and the press still returns
  // false.
  EXPECT_FALSE(RectMouseDown(*p, WallPage::CentroidRects, Floor2F, Qt::MiddleButton, 0, 0, {true, 0}));
  EXPECT_EQ(p->MiddleClickCount, before + 1);
  p->ActivePageCode = PageCode::QuarterRects1F;

  // A move updates the band only with a first point pending, the tool down and this plan in use;
  // otherwise it returns false and leaves Cursor alone.
  EXPECT_FALSE(RectMouseMove(*p, page_, floor_, 304, 304, true));  // idle
  Left(203, 299, {true, 0});
  EXPECT_FALSE(RectMouseMove(*p, page_, floor_, 304, 304, false));  // tool up
  EXPECT_FALSE(RectMouseMove(*p, WallPage::QuarterRects, Floor2F, 304, 304, true));  // not in use
  EXPECT_EQ(p->CursorX, 203);
  EXPECT_TRUE(RectMouseMove(*p, page_, floor_, 301, 302, true));
  EXPECT_EQ(p->CursorX, 301);
  EXPECT_EQ(p->CursorY, 302);
  // The anchor stays at the snapped first press (200, 296) while the cursor follows the move.
  EXPECT_EQ(p->RubberBandAnchorX, 200);
  EXPECT_EQ(p->RubberBandAnchorY, 296);
}

// --- The window's plans ------------------------------------------------------------

class RectWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Empties all six lists and their counts in the shared Project, so window tests start with no
    // rectangles.
    OpenWallWindow([] {
      for (Floor f : {Floor1F, Floor2F})
        for (WallPage page : {WallPage::QuarterRects, WallPage::StructBlocks, WallPage::CentroidRects}) {
          RectsOf(Project, page, f) = RectList{};
          RectCountOf(Project, page, f) = 0;
        }
    });
    TestUi().Clear();
  }
  // Back on the definitions page, the page the next window test expects to start from.
  void TearDown() override { PickPage(WallPage::Definitions); }

};

TEST_F(RectWindowTest, TheQuarterPlanTakesARectangleByTwoPressesAndDeletesItByARightPress) {
  PickPage(WallPage::QuarterRects);
  QWidget* box = Form_Wall->PaintBox21;
  // Widget coordinates go through the window's own handlers, reaching the same routines as the
  // fixture above.
  Press(box, 256, 384);
  EXPECT_EQ(Project.ClickCount, 1);
  Move(box, 300, 420);
  EXPECT_EQ(QPoint(Project.CursorX, Project.CursorY), QPoint(300, 420));
  Press(box, 128, 512);
  EXPECT_EQ(Project.QuarterRectCount[Floor1F], 1);
  EXPECT_EQ(Project.QuarterRects[Floor1F][1], (PlacedRect{128, 512, 256, 384, 1}));
  // The same again is refused, once for each test that holds.
  Press(box, 128, 512);
  Press(box, 256, 384);
  EXPECT_EQ(TestUi().Messages(), Repeated(kOverlap, 4));
  EXPECT_EQ(Project.QuarterRectCount[Floor1F], 1);
  Press(box, 192, 448, Qt::RightButton);
  EXPECT_EQ(Project.QuarterRectCount[Floor1F], 0);
}

TEST_F(RectWindowTest, TheCentroidPlanStoresTheKindOfTheRowPickedAndABlockPlanNeedsItsFloorButton) {
  PickPage(WallPage::CentroidRects);
  QListWidget* kinds = Form_Wall->ListBox7;
  // Row 2 of the kind list on centroid 1F is kind 3, the row plus one.
  QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->visualItemRect(kinds->item(2)).center());
  QWidget* box = Form_Wall->PaintBox51;
  Press(box, 32, 928);
  Press(box, 128, 800);
  EXPECT_EQ(Project.CentroidRects[Floor1F][1], (PlacedRect{32, 928, 128, 800, 3}));

  // After an activation no floor button is down: a press on the block plan starts nothing.
  PickPage(WallPage::StructBlocks);
  // After activation no floor button is checked; the first press on the block plan is ignored
  // until SpeedButton4 is clicked.
  RunFormActivate(Form_Wall);
  ASSERT_FALSE(Form_Wall->SpeedButton4->isChecked());
  QWidget* blocks = Form_Wall->PaintBox31;
  Press(blocks, 96, 512);
  EXPECT_EQ(Project.ClickCount, 0);
  QTest::mouseClick(Form_Wall->SpeedButton4, Qt::LeftButton);
  Press(blocks, 96, 512);
  Press(blocks, 40, 600);
  // 1F blocks store kind 0, and the left edge 40 stays in the margin.
  EXPECT_EQ(Project.StructBlocks[Floor1F][1], (PlacedRect{40, 600, 96, 512, 0}));
}

}  // namespace
