// Element input on the key plan, driven through the mouse-down and mouse-move
// routines the window's handlers call: two-press walls and openings with the
// overlap cutting and its messages, the limits of every list, columns with the
// overwrite, room names through the dialog seam, and the right-press deletions
// with their compaction.

#include <gtest/gtest.h>

#include <QLine>
#include <memory>
#include <vector>

#include "OverlapCases.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "plan/KeyPlanInput.h"
#include "draw/RecordingCanvas.h"
#include "plan/SegmentOverlap.h"

// Messages read as text in failure reports.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Expected when an older element is split or its overlapping part is cut.
const QString kMsgA = QStringLiteral("入力が重複しています。\r重複部分をカットします！");
// Expected when the new element swallows an older one whole, as the full-list test below shows.
const QString kMsgB = QStringLiteral("入力が重複しています！\r既入力部分をカットします！");

// Pre-increments the count and then writes that slot, so entries fill from slot 1 and the count
// must be below capacity. Only the ends and the kind are written; ColumnEnds and Flag keep
// whatever the slot held.
void Append(SegmentList& list, int& count, const Seg& s) {
  PlanSegment& slot = list[static_cast<std::size_t>(++count)];
  slot.X1 = s.x1;
  slot.Y1 = s.y1;
  slot.X2 = s.x2;
  slot.Y2 = s.y2;
  slot.Kind = s.kind;
}

QStringList Texts(std::initializer_list<QString> texts) { return QStringList(texts); }

// A new project is created for each SetUp. Loop tests call SetUp again before each case, so cases
// do not leak state into one another.
class KeyPlanInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = FreshProject();
    TestUi().Clear();
    TestUi().onModal = nullptr;
  }
  void TearDown() override {
    // Every answer queued for a dialog must have been consumed by the end of a test.
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().onModal = nullptr;
  }

  ProjectData& P() { return *p; }
  SegmentList& Walls(Floor f, Dir d) { return p->PlanWalls[f][d]; }
  int& WallCount(Floor f, Dir d) { return p->PlanWallCount[f][d]; }

  // The bool returned by KeyPlanMouseDown tells whether the plan needs a repaint.
  bool Left(Floor f, int x, int y, KeyPlanTool tool) { return KeyPlanMouseDown(*p, f, Qt::LeftButton, x, y, tool); }
  bool Right(Floor f, int x, int y, KeyPlanTool tool) { return KeyPlanMouseDown(*p, f, Qt::RightButton, x, y, tool); }
  // Two left presses of a wall (or an opening) on the 1F plan; the result of the second.
  bool Draw(KeyPlanTool tool, int x1, int y1, int x2, int y2, Floor f = Floor1F) {
    EXPECT_FALSE(Left(f, x1, y1, tool));
    EXPECT_EQ(p->ClickCount, 1);
    const bool repaint = Left(f, x2, y2, tool);
    EXPECT_EQ(p->ClickCount, 0);
    return repaint;
  }

  // The fields are mode, size row and kind row; -1 marks a row the mode does not use. As the tests
  // below show, kind row 0 stores kind 2 and row 1 stores kind 3, and size row n stores column
  // size n + 1.
  static KeyPlanTool WallTool() { return {KeyPlanMode::Wall, -1, -1}; }
  static KeyPlanTool OpeningTool(int kindRow = 0) { return {KeyPlanMode::Opening, -1, kindRow}; }
  static KeyPlanTool ColumnTool(int sizeRow = 0) { return {KeyPlanMode::Column, sizeRow, -1}; }
  static KeyPlanTool RoomTool() { return {KeyPlanMode::RoomName, -1, -1}; }

  std::unique_ptr<ProjectData> p;
};

// --- Overlap cutting ---------------------------------------------------------

// The table is shared with the bearing-wall editor's tests: both apply the
// same rules to the elements of one list.
std::vector<Seg> Segs(const std::vector<overlap_cases::Ends>& ends) {
  std::vector<Seg> out;
  for (const overlap_cases::Ends& e : ends) out.push_back({e.x1, e.y1, e.x2, e.y2});
  return out;
}

// Maps each letter of a case's message string to the message it stands for, in the same order.
QStringList OverlapMessages(const std::string& letters) {
  QStringList out;
  for (char m : letters) out << (m == 'A' ? kMsgA : kMsgB);
  return out;
}

// SetUp resets the project for each table case. Older elements are appended directly, then one
// wall is drawn over them. The messages and both resulting lists must match the table.
TEST_F(KeyPlanInputTest, OverlapRulesCutSplitDeleteAndLeaveTouchingAlone) {
  for (const overlap_cases::Case& c : overlap_cases::Cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const Seg& s : Segs(c.olderX)) Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), s);
    for (const Seg& s : Segs(c.olderY)) Append(Walls(Floor1F, DirY), WallCount(Floor1F, DirY), s);
    EXPECT_TRUE(Draw(WallTool(), c.x1, c.y1, c.x2, c.y2));
    EXPECT_EQ(TestUi().Messages(), OverlapMessages(c.messages));
    EXPECT_EQ(Entries(Walls(Floor1F, DirX), WallCount(Floor1F, DirX)), Segs(c.x));
    EXPECT_EQ(Entries(Walls(Floor1F, DirY), WallCount(Floor1F, DirY)), Segs(c.y));
    // The slot after the last entry is empty.
    EXPECT_EQ(Walls(Floor1F, DirX)[static_cast<std::size_t>(WallCount(Floor1F, DirX) + 1)].X1, 0);
    EXPECT_EQ(Walls(Floor1F, DirY)[static_cast<std::size_t>(WallCount(Floor1F, DirY) + 1)].X1, 0);
  }
}

TEST_F(KeyPlanInputTest, WallsAndOpeningsStandSideBySide) {
  // An opening over a wall leaves the wall alone, because walls and openings live in separate
  // lists.
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 416, 320});
  EXPECT_TRUE(Draw(OpeningTool(), 192, 320, 288, 320));
  EXPECT_EQ(Entries(Walls(Floor1F, DirX), 1), (std::vector<Seg>{{96, 320, 416, 320}}));
  EXPECT_EQ(Entries(P().Openings[Floor1F][DirX], P().OpeningCount[Floor1F][DirX]),
            (std::vector<Seg>{{192, 320, 288, 320, 2}}));

  // A wall over the opening leaves it whole; an opening cuts an opening.
  EXPECT_TRUE(Draw(WallTool(), 160, 320, 320, 320));
  EXPECT_EQ(P().OpeningCount[Floor1F][DirX], 1);
  EXPECT_EQ(WallCount(Floor1F, DirX), 3);
  // The kind-3 opening from 256 to 320 overlaps the tail of the older opening, which is cut back
  // to 256.
  EXPECT_TRUE(Draw(OpeningTool(1), 256, 320, 320, 320));
  EXPECT_EQ(Entries(P().Openings[Floor1F][DirX], P().OpeningCount[Floor1F][DirX]),
            (std::vector<Seg>{{192, 320, 256, 320, 2}, {256, 320, 320, 320, 3}}));
  EXPECT_EQ(TestUi().Messages(), Texts({kMsgA, kMsgA}));  // the wall split the wall; the opening cut the opening
}

// A split piece takes the older element's fields; Flag belongs to the slot.
TEST_F(KeyPlanInputTest, SplitPieceCopiesTheOlderOpeningAndLeavesFlagsInTheirSlots) {
  // PlanSegment fields here are X1, Y1, X2, Y2, Kind, ColumnEnds and Flag.
  SegmentList& list = P().Openings[Floor2F][DirY];
  int& count = P().OpeningCount[Floor2F][DirY];
  Append(list, count, {224, 704, 224, 384, 3});
  list[1].ColumnEnds = 2;
  list[1].Flag = 2;
  list[2].Flag = 1;  // emptied by an earlier deletion
  // Without this, presses on the 2F plan would be ignored; see the test on pages that are not
  // shown.
  P().ActivePageCode = PageCode::KeyPlan2F;
  EXPECT_TRUE(Draw(OpeningTool(0), 224, 512, 224, 640, Floor2F));
  ASSERT_EQ(count, 3);
  // The lower piece takes Kind 3 and ColumnEnds 2 from the older opening, but keeps the Flag 1
  // already in slot 2.
  EXPECT_EQ(list[2], (PlanSegment{224, 512, 224, 384, 3, 2, 1}));
  EXPECT_EQ(list[1], (PlanSegment{224, 704, 224, 640, 3, 2, 2}));
  // The new element goes to the next slot with zeroed extra fields. Its Y ends are stored larger
  // first.
  EXPECT_EQ(list[3], (PlanSegment{224, 640, 224, 512, 2, 0, 0}));
}

// The same rules serve the bearing-wall lists: a split piece carries Kind and
// Attribute, a deletion marks the slot it empties.
TEST(SegmentOverlapTest, PlacedWallListsSplitAndDeleteAlike) {
  PlacedWallList x{}, y{};
  int xCount = 0, yCount = 0;
  x[1] = {96, 320, 416, 320, 5, 3, 0};
  xCount = 1;
  const SegmentLists<PlacedWall> lists = ListsOf(x, xCount, y, yCount);
  // Drafting only works out the changes and whether the list has room. Both lists stay as they
  // were until the commit.
  const auto draft = DraftSegmentPlacement(lists, DirX, {192, 320, 288, 320});
  EXPECT_EQ(draft.Changes, std::vector<OverlapChange>{OverlapChange::Cut});
  EXPECT_EQ(draft.Limit, PlacementLimit::Below);
  EXPECT_EQ(xCount, 1);  // nothing changes before the commit
  EXPECT_EQ(x[1].X2, 416);
  // The commit applies the cut and returns the new element's slot, which the caller fills in.
  PlacedWall& slot = CommitSegmentPlacement(draft, lists);
  slot.X1 = 192;
  slot.Y1 = slot.Y2 = 320;
  slot.X2 = 288;
  slot.Kind = 1;
  ASSERT_EQ(xCount, 3);
  EXPECT_EQ(x[1], (PlacedWall{96, 320, 192, 320, 5, 3, 0}));
  EXPECT_EQ(x[2], (PlacedWall{288, 320, 416, 320, 5, 3, 0}));
  EXPECT_EQ(x[3], (PlacedWall{192, 320, 288, 320, 1, 0, 0}));

  // Both elements that end at or start from (192, 320) are deleted, and the call returns that
  // count. The remaining piece moves up to slot 1.
  EXPECT_EQ(DeleteSegmentsAt(lists, 192, 320), 2);
  EXPECT_EQ(xCount, 1);
  EXPECT_EQ(x[1], (PlacedWall{288, 320, 416, 320, 5, 3, 0}));
  // The emptied slot is zeroed and marked with Flag 1.
  EXPECT_EQ(x[2], (PlacedWall{0, 0, 0, 0, 0, 0, 1}));
}

// --- Second press -------------------------------------------------------------

struct GeometryCase {
  const char* name;
  int zoom;
  // Raw mouse coordinates. At 200 % they go through the zoom mapping before snapping.
  int mx1, my1, mx2, my2;  // mouse positions of the two presses
  bool stored;
  Dir dir;
  Seg seg;
};

// Presses snap to the nearest 8 px lattice point, for example 101 to 104 and 299 to 296. The axis
// with the larger difference wins, and a tie goes to X; the other coordinate of the second press
// is dropped. X ends are stored left to right and Y ends larger first. x below 64 clamps to 64 and
// y above 896 clamps to 896, and an element is kept only if it is at least 16 px long after
// clamping. At 200 %, the mouse point (176, 560) maps to (176 + 32) / 2 = 104 and (560 + 32) / 2 =
// 296.
TEST_F(KeyPlanInputTest, SecondPressOrdersTheEndsAndDropsShortElements) {
  const GeometryCase cases[] = {
      {"second y dropped", 100, 104, 296, 184, 304, true, DirX, {104, 296, 184, 296}},
      {"right to left", 100, 184, 296, 104, 296, true, DirX, {104, 296, 184, 296}},
      {"downwards", 100, 200, 304, 200, 400, true, DirY, {200, 400, 200, 304}},
      {"upwards", 100, 200, 400, 200, 304, true, DirY, {200, 400, 200, 304}},
      {"a tie runs along X", 100, 200, 304, 264, 368, true, DirX, {200, 304, 264, 304}},
      {"raw mouse points snap", 100, 101, 299, 187, 301, true, DirX, {104, 296, 184, 296}},
      {"8 px: dropped", 100, 104, 296, 112, 296, false, DirX, {}},
      {"on the first point: dropped", 100, 104, 296, 104, 296, false, DirX, {}},
      {"8 px along Y: dropped", 100, 200, 400, 200, 392, false, DirY, {}},
      {"16 px: stored", 100, 104, 296, 120, 296, true, DirX, {104, 296, 120, 296}},
      {"from the left margin", 100, 32, 296, 160, 296, true, DirX, {64, 296, 160, 296}},
      // The length counts between the clamped ends: a pair of presses in the
      // margin, or one that reaches only 8 px past the grid line, stores nothing.
      {"wholly in the left margin", 100, 32, 296, 56, 296, false, DirX, {}},
      {"8 px past X0 from the margin", 100, 32, 296, 72, 296, false, DirX, {}},
      {"16 px past X0 from the margin", 100, 32, 296, 80, 296, true, DirX, {64, 296, 80, 296}},
      {"wholly below Y0", 100, 200, 928, 200, 904, false, DirY, {}},
      {"8 px above Y0 from below", 100, 200, 928, 200, 888, false, DirY, {}},
      {"below Y0", 100, 200, 928, 200, 800, true, DirY, {200, 896, 200, 800}},
      {"at 200 %", 200, 176, 560, 336, 576, true, DirX, {104, 296, 184, 296}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    P().ZoomPercent = c.zoom;
    EXPECT_EQ(Draw(WallTool(), c.mx1, c.my1, c.mx2, c.my2), c.stored);
    // None of these cases overlaps anything or reaches a limit, so no message is expected.
    EXPECT_TRUE(TestUi().Messages().isEmpty());
    EXPECT_EQ(WallCount(Floor1F, c.dir), c.stored ? 1 : 0);
    // The list of the other direction must stay empty.
    EXPECT_EQ(WallCount(Floor1F, c.dir == DirX ? DirY : DirX), 0);
    if (c.stored) {
      EXPECT_EQ(Entries(Walls(Floor1F, c.dir), 1)[0], c.seg);
    }
  }
}

TEST_F(KeyPlanInputTest, AfterADroppedElementTheNextPressIsAFirstPress) {
  Draw(WallTool(), 104, 296, 112, 296);
  // After a dropped element the next press starts afresh. ClickX1 keeps that press's snapped plan
  // x.
  EXPECT_FALSE(Left(Floor1F, 200, 304, WallTool()));
  EXPECT_EQ(P().ClickCount, 1);
  EXPECT_EQ(P().ClickX1, 200);
  EXPECT_TRUE(Left(Floor1F, 200, 400, WallTool()));
  EXPECT_EQ(Entries(Walls(Floor1F, DirY), WallCount(Floor1F, DirY)), (std::vector<Seg>{{200, 400, 200, 304}}));
}

TEST_F(KeyPlanInputTest, OpeningKindFollowsTheKindList) {
  Draw(OpeningTool(0), 104, 296, 184, 296);
  Draw(OpeningTool(1), 104, 400, 184, 400);
  EXPECT_EQ(Entries(P().Openings[Floor1F][DirX], P().OpeningCount[Floor1F][DirX]),
            (std::vector<Seg>{{104, 296, 184, 296, 2}, {104, 400, 184, 400, 3}}));
  EXPECT_EQ(WallCount(Floor1F, DirX), 0);
}

// A first point survives a change of tab and mode; the element goes to the
// lists of the plan pressed second, as an element of the mode then down.
TEST_F(KeyPlanInputTest, PendingFirstPointCompletesOnTheOtherFloor) {
  Left(Floor1F, 104, 296, OpeningTool());
  // The page of the second floor must be active, or the completing press would be ignored.
  P().ActivePageCode = PageCode::KeyPlan2F;
  EXPECT_TRUE(Left(Floor2F, 184, 296, WallTool()));
  EXPECT_EQ(Entries(Walls(Floor2F, DirX), WallCount(Floor2F, DirX)), (std::vector<Seg>{{104, 296, 184, 296}}));
  EXPECT_EQ(WallCount(Floor1F, DirX), 0);
  EXPECT_EQ(P().OpeningCount[Floor1F][DirX], 0);
}

// A column or a room name placed between the two presses of a wall leaves the
// wall's first point alone: the wall runs from where it was begun.
TEST_F(KeyPlanInputTest, PendingFirstPointSurvivesAColumnAndARoomNamePress) {
  struct Case {
    const char* name;
    KeyPlanTool between;
  } cases[] = {{"column", ColumnTool()}, {"room name", RoomTool()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Stands in for the room-name dialog: on a modal it copies the queued answer's text into
    // CurrentRoomName.
    TestUi().onModal = [this](ModalForm, const UiAnswer& a) { P().CurrentRoomName = a.text; };
    // Only the room-name press opens a dialog, so only that case queues an answer.
    if (c.between.Mode == KeyPlanMode::RoomName) TestUi().Answer({MsgResult::Ok, {}, true, QStringLiteral("台所")});
    EXPECT_FALSE(Left(Floor1F, 104, 296, WallTool()));
    // The press in between stores its element and asks for a repaint. It leaves ClickCount and the
    // screen anchor of the pending wall unchanged.
    EXPECT_TRUE(Left(Floor1F, 400, 600, c.between));
    EXPECT_EQ(P().ClickCount, 1);
    EXPECT_EQ(P().RubberBandAnchorX, 104);
    EXPECT_TRUE(Left(Floor1F, 184, 296, WallTool()));
    EXPECT_EQ(P().ClickCount, 0);
    EXPECT_EQ(Entries(Walls(Floor1F, DirX), WallCount(Floor1F, DirX)), (std::vector<Seg>{{104, 296, 184, 296}}));
    EXPECT_EQ(WallCount(Floor1F, DirY), 0);
    // Exactly one element from the press in between was stored.
    EXPECT_EQ(P().ColumnCount[Floor1F] + P().RoomNameCount[Floor1F], 1);
  }
}

TEST_F(KeyPlanInputTest, PressesOnAPlanWhosePageIsNotShownStartNoElement) {
  P().ActivePageCode = PageCode::KeyPlan2F;
  // Left and right presses on a plan whose page is not active start nothing and delete nothing.
  EXPECT_FALSE(Left(Floor1F, 104, 296, WallTool()));
  EXPECT_EQ(P().ClickCount, 0);
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 416, 320});
  EXPECT_FALSE(Right(Floor1F, 160, 320, WallTool()));
  EXPECT_EQ(WallCount(Floor1F, DirX), 1);
}

TEST_F(KeyPlanInputTest, MiddlePressCountsOnEveryPlanAndDoesNothingElse) {
  // Middle presses are counted even with a bearing-wall page active and on either floor. They
  // leave the click state and every list unchanged.
  P().ActivePageCode = PageCode::BearingWalls1F;
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 416, 320});
  EXPECT_FALSE(KeyPlanMouseDown(P(), Floor1F, Qt::MiddleButton, 160, 320, WallTool()));
  EXPECT_FALSE(KeyPlanMouseDown(P(), Floor2F, Qt::MiddleButton, 160, 320, ColumnTool()));
  EXPECT_EQ(P().MiddleClickCount, 3);
  EXPECT_EQ(P().ClickCount, 0);
  EXPECT_EQ(WallCount(Floor1F, DirX), 1);
  EXPECT_EQ(P().ColumnCount[Floor2F], 0);
}

// --- Rubber band --------------------------------------------------------------

TEST_F(KeyPlanInputTest, RubberBandRunsFromTheSnappedAnchorToTheMouse) {
  P().ZoomPercent = 200;
  // The anchor is kept in screen coordinates for the band, and the click in plan coordinates for
  // the element.
  Left(Floor1F, 181, 555, WallTool());  // snaps to the screen point (176, 560)
  EXPECT_EQ(P().RubberBandAnchorX, 176);
  EXPECT_EQ(P().RubberBandAnchorY, 560);
  EXPECT_EQ(P().ClickX1, 104);
  EXPECT_EQ(P().ClickY1, 296);

  // A move while a wall is pending stores the cursor and asks for a repaint.
  EXPECT_TRUE(KeyPlanMouseMove(P(), Floor1F, 300, 571, KeyPlanMode::Wall));
  RecordingCanvas c;
  DrawRubberBand(c, P(), Floor1F, KeyPlanMode::Wall);
  ASSERT_EQ(c.Calls().size(), 1u);
  const CanvasCall& line = c.Calls()[0];
  EXPECT_EQ(line.Op, CanvasOp::Line);
  EXPECT_EQ(QLine(line.X1, line.Y1, line.X2, line.Y2), QLine(176, 560, 300, 571));
  // The band is drawn with an Xor pen, so drawing it a second time over the same pixels removes
  // it.
  EXPECT_EQ(line.Pen, (CanvasPen{clAqua, 2, PenStyle::Solid, PenMode::Xor}));
  EXPECT_EQ(line.Brush, (CanvasBrush{clAqua, BrushStyle::Solid}));

  // No band on the other plan, in column mode, or once the element is done.
  RecordingCanvas none;
  // Moves on the other floor, moves in column mode and moves after the element is finished all
  // return false. The band draws nothing in any of these states.
  EXPECT_FALSE(KeyPlanMouseMove(P(), Floor2F, 10, 10, KeyPlanMode::Wall));
  DrawRubberBand(none, P(), Floor2F, KeyPlanMode::Wall);
  DrawRubberBand(none, P(), Floor1F, KeyPlanMode::Column);
  EXPECT_FALSE(KeyPlanMouseMove(P(), Floor1F, 10, 10, KeyPlanMode::Column));
  // (336, 560) maps to (184, 296), which completes the pending wall.
  Left(Floor1F, 336, 560, WallTool());
  EXPECT_FALSE(KeyPlanMouseMove(P(), Floor1F, 10, 10, KeyPlanMode::Wall));
  DrawRubberBand(none, P(), Floor1F, KeyPlanMode::Wall);
  EXPECT_TRUE(none.Calls().empty());
  // Refused moves leave CursorX at the value stored by the last accepted move.
  EXPECT_EQ(P().CursorX, 300);
}

// --- Limits -------------------------------------------------------------------

// Fills a list with `n` walls along X on rows of their own, from y = 32 down.
void FillRows(SegmentList& list, int& count, int n) {
  // Rows are 8 px apart from y 32 down, so no two of them overlap, and none touches the test walls
  // lower on the plan.
  for (int i = 0; i < n; ++i) Append(list, count, {600, 32 + 8 * i, 640, 32 + 8 * i});
}

TEST_F(KeyPlanInputTest, HundredthWallIsStoredAfterTheReachedMessageAndTheNextIsRefused) {
  SegmentList& list = Walls(Floor1F, DirX);
  int& count = WallCount(Floor1F, DirX);
  FillRows(list, count, 99);
  // With 99 entries, the 100th is stored and the "reached" message is shown. LimitMessage holds
  // the same text.
  EXPECT_TRUE(Draw(WallTool(), 64, 880, 128, 880));
  EXPECT_EQ(count, 100);
  EXPECT_EQ(Entries(list, 100).back(), (Seg{64, 880, 128, 880}));
  EXPECT_EQ(TestUi().Messages(), Texts({QStringLiteral("1階Ｘ方向非耐力壁の入力制限100個に達しました。\r"
                                                       "これ以上入力するのであれば、\r"
                                                       "不要な1階Ｘ方向非耐力壁を削除してください！")}));
  EXPECT_EQ(P().LimitMessage, TestUi().Messages().back());

  TestUi().Clear();
  const SegmentList before = list;
  // A 101st is refused with the "exceeded" message and leaves every slot as it was. The click
  // state still resets, so the next press is a first press.
  EXPECT_FALSE(Draw(WallTool(), 64, 888, 128, 888));
  EXPECT_EQ(TestUi().Messages(), Texts({QStringLiteral("1階Ｘ方向非耐力壁の入力制限100個を越えています。\r"
                                                       "不要な1階Ｘ方向非耐力壁を削除してください！")}));
  EXPECT_EQ(count, 100);
  EXPECT_EQ(list, before);
  // The next press starts a new element.
  Left(Floor1F, 64, 32, WallTool());
  EXPECT_EQ(P().ClickCount, 1);
}

// A split that would leave no slot for the new element refuses it before
// anything is cut: the older element stays whole.
TEST_F(KeyPlanInputTest, SplitOfAFullListIsRefusedAndLeavesTheOlderElementWhole) {
  for (int n : {99, 100}) {
    SCOPED_TRACE(n);
    SetUp();
    SegmentList& list = Walls(Floor1F, DirX);
    int& count = WallCount(Floor1F, DirX);
    Append(list, count, {96, 320, 416, 320});
    // n = 99: the split would need two more slots, one for the second piece and one for the new
    // wall, giving 101. n = 100: the list is already full.
    FillRows(list, count, n - 1);
    const SegmentList before = list;
    EXPECT_FALSE(Draw(WallTool(), 192, 320, 288, 320));
    EXPECT_EQ(TestUi().Messages(), Texts({QStringLiteral("1階Ｘ方向非耐力壁の入力制限100個を越えています。\r"
                                                         "不要な1階Ｘ方向非耐力壁を削除してください！")}));
    EXPECT_EQ(count, n);
    EXPECT_EQ(list, before);
  }
}

TEST_F(KeyPlanInputTest, SwallowingInAFullListFreesTheSlotForTheNewElement) {
  SegmentList& list = Walls(Floor2F, DirY);
  int& count = WallCount(Floor2F, DirY);
  Append(list, count, {224, 704, 224, 384});
  // 99 short Y walls on the upper rows, away from the long wall's x.
  for (int i = 1; i < 100; ++i) Append(list, count, {64 + 8 * (i % 70), 200, 64 + 8 * (i % 70), 100 - i % 30});
  ASSERT_EQ(count, 100);
  P().ActivePageCode = PageCode::KeyPlan2F;
  // The new 736..352 wall covers the older 704..384 wall completely, so the older one is removed
  // (kMsgB). That frees the slot that lets the new wall become the 100th.
  EXPECT_TRUE(Draw(WallTool(), 224, 736, 224, 352, Floor2F));
  EXPECT_EQ(TestUi().Messages(), Texts({kMsgB, QStringLiteral("2階Ｙ方向非耐力壁の入力制限100個に達しました。\r"
                                                              "これ以上入力するのであれば、\r"
                                                              "不要な2階Ｙ方向非耐力壁を削除してください！")}));
  EXPECT_EQ(count, 100);
  EXPECT_EQ(Entries(list, 100).back(), (Seg{224, 736, 224, 352}));
  // Removal moved the later entries up: slot 1 now holds the first of the short walls.
  EXPECT_EQ(list[1].Y1, 200);  // the others moved up
}

// Expected texts for one list: the first line of its "reached" message and its full "exceeded"
// message.
struct LimitTextCase {
  KeyPlanTool tool;
  Floor floor;
  Dir dir;
  QString reachedFirst, exceeded;
};

TEST_F(KeyPlanInputTest, EveryListHasItsOwnLimitTexts) {
  const LimitTextCase cases[] = {
      {OpeningTool(), Floor1F, DirY, QStringLiteral("1階Ｙ方向開口の入力制限100個に達しました。\r"),
       QStringLiteral("1階Ｙ方向開口の入力制限100個を越えています。\r不要な1階Ｙ方向開口を削除してください！")},
      {OpeningTool(), Floor2F, DirX, QStringLiteral("2階Ｘ方向開口の入力制限100個に達しました。\r"),
       QStringLiteral("2階Ｘ方向開口の入力制限100個を越えています。\r不要な2階Ｘ方向開口を削除してください！")},
      {WallTool(), Floor2F, DirX, QStringLiteral("2階Ｘ方向非耐力壁の入力制限100個に達しました。\r"),
       QStringLiteral("2階Ｘ方向非耐力壁の入力制限100個を越えています。\r不要な2階Ｘ方向非耐力壁を削除してください！")},
  };
  for (const LimitTextCase& c : cases) {
    SCOPED_TRACE(c.reachedFirst.toStdString());
    SetUp();
    P().ActivePageCode = c.floor == Floor2F ? PageCode::KeyPlan2F : PageCode::KeyPlan1F;
    SegmentList& list = c.tool.Mode == KeyPlanMode::Opening ? P().Openings[c.floor][c.dir] : Walls(c.floor, c.dir);
    int& count = c.tool.Mode == KeyPlanMode::Opening ? P().OpeningCount[c.floor][c.dir] : WallCount(c.floor, c.dir);
    // Setting the count directly leaves slots 1 to 99 empty, so nothing overlaps. The first draw
    // becomes the 100th entry and the second is refused.
    count = 99;
    if (c.dir == DirX) {
      Draw(c.tool, 64, 896, 128, 896, c.floor);
      Draw(c.tool, 64, 888, 128, 888, c.floor);
    } else {
      Draw(c.tool, 672, 896, 672, 800, c.floor);
      Draw(c.tool, 664, 896, 664, 800, c.floor);
    }
    EXPECT_EQ(TestUi().Messages(),
              Texts({c.reachedFirst + QStringLiteral("これ以上入力するのであれば、\r") + c.exceeded.section('\r', 1), c.exceeded}));
    EXPECT_EQ(count, 100);
    // Y ends are stored larger first, so Y1 is 896 for both directions.
    EXPECT_EQ(list[100].Y1, 896);
  }
}

// --- Columns ------------------------------------------------------------------

TEST_F(KeyPlanInputTest, ColumnPressStoresTheClampedPointWithTheSelectedSize) {
  // (131, 318) snaps to (128, 320); (40, 920) clamps to (64, 896).
  EXPECT_TRUE(Left(Floor1F, 131, 318, ColumnTool(1)));
  EXPECT_TRUE(Left(Floor1F, 40, 920, ColumnTool(2)));
  ASSERT_EQ(P().ColumnCount[Floor1F], 2);
  EXPECT_EQ(P().Columns[Floor1F][1], (PlanColumn{128, 320, 2, 0, 0, 0}));
  EXPECT_EQ(P().Columns[Floor1F][2], (PlanColumn{64, 896, 3, 0, 0, 0}));
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_EQ(P().ClickCount, 0);
}

TEST_F(KeyPlanInputTest, ColumnOnAColumnTakesTheNewSizeEvenFromTheMargin) {
  PlanColumn& c = P().Columns[Floor1F][1];
  c = {64, 320, 1, 7, 2, 1};
  P().ColumnCount[Floor1F] = 1;
  // 40 and 32 clamp to 64, so every press lands on the stored column. Only Size changes; the last
  // three fields stay 7, 2 and 1.
  for (int x : {64, 40, 32}) {
    SCOPED_TRACE(x);
    TestUi().Clear();
    EXPECT_TRUE(Left(Floor1F, x, 320, ColumnTool(2)));
    EXPECT_EQ(TestUi().Messages(), Texts({QStringLiteral("入力が重複しています。\r上書きします！")}));
    EXPECT_EQ(P().ColumnCount[Floor1F], 1);
    EXPECT_EQ(c, (PlanColumn{64, 320, 3, 7, 2, 1}));
    EXPECT_EQ(P().PlacementAccepted, 1);
    // Restores the old size so that the next press overwrites again.
    c.Size = 1;
  }
  EXPECT_EQ(P().Columns[Floor1F][2], PlanColumn{});
}

TEST_F(KeyPlanInputTest, HundredthColumnIsStoredAndTheNextRefused) {
  for (int i = 0; i < 99; ++i) P().Columns[Floor2F][static_cast<std::size_t>(i + 1)] = {64 + 8 * (i % 70), 32 + 8 * (i / 70), 1};
  P().ColumnCount[Floor2F] = 99;
  P().ActivePageCode = PageCode::KeyPlan2F;
  EXPECT_TRUE(Left(Floor2F, 320, 640, ColumnTool()));
  EXPECT_EQ(P().ColumnCount[Floor2F], 100);
  EXPECT_EQ(P().Columns[Floor2F][100], (PlanColumn{320, 640, 1}));
  EXPECT_FALSE(Left(Floor2F, 320, 648, ColumnTool()));
  EXPECT_EQ(P().ColumnCount[Floor2F], 100);
  // The column texts differ from the wall texts: the refusal reads 越えました, where the walls use
  // 越えています.
  EXPECT_EQ(TestUi().Messages(),
            Texts({QStringLiteral("柱の入力制限100個に達しました。\rこれ以上入力するのであれば、\r不要な柱を削除してください！"),
                   QStringLiteral("柱の入力制限100個を越えました。\r不要な柱を削除してください！")}));
}

// --- Room names ---------------------------------------------------------------

TEST_F(KeyPlanInputTest, RoomNameIsStoredOnOkOnly) {
  // The dialog must be the room-name form. Its answer text becomes CurrentRoomName, which the
  // press then stores.
  TestUi().onModal = [this](ModalForm form, const UiAnswer& a) {
    EXPECT_EQ(form, ModalForm::RoomName);
    P().CurrentRoomName = a.text;
  };
  TestUi().Answer({MsgResult::Ok, {}, true, QStringLiteral("台所")});
  P().ActivePageCode = PageCode::KeyPlan2F;
  EXPECT_TRUE(Left(Floor2F, 125, 934, RoomTool()));
  ASSERT_EQ(P().RoomNameCount[Floor2F], 1);
  // The label stores the snapped and clamped position as text: 125 becomes "128" and 934 becomes
  // "896".
  EXPECT_EQ(P().RoomNames[Floor2F][1], (RoomLabel{"128", "896", "台所"}));

  // With Cancel the press still asks for a repaint, but nothing is stored.
  TestUi().Answer({MsgResult::Cancel, {}, false, QStringLiteral("居間")});
  EXPECT_TRUE(Left(Floor2F, 200, 400, RoomTool()));  // repainted all the same
  EXPECT_EQ(P().RoomNameCount[Floor2F], 1);
  EXPECT_EQ(P().RoomNames[Floor2F][2], RoomLabel{});
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(KeyPlanInputTest, FiftiethRoomNameWarnsBeforeTheDialogAndTheFiftyFirstGetsNoDialog) {
  TestUi().onModal = [this](ModalForm, const UiAnswer& a) { P().CurrentRoomName = a.text; };
  P().RoomNameCount[Floor1F] = 49;
  for (int i = 1; i <= 49; ++i) P().RoomNames[Floor1F][static_cast<std::size_t>(i)] = {"64", QString::number(32 + 8 * i), "和６"};
  TestUi().Answer({MsgResult::Ok, {}, true, QStringLiteral("納戸")});
  EXPECT_TRUE(Left(Floor1F, 600, 600, RoomTool()));
  EXPECT_EQ(P().RoomNameCount[Floor1F], 50);
  EXPECT_EQ(P().RoomNames[Floor1F][50], (RoomLabel{"600", "600", "納戸"}));
  // The 50th name shows the "reached" message first and only then opens the dialog.
  const auto& events = TestUi().Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, UiEvent::Message);
  EXPECT_EQ(events[0].text, QStringLiteral("室名の入力数が50個に達しました。\rこれ以上入力するのであれば、\r不要な室名を削除してください！"));
  EXPECT_EQ(events[1].kind, UiEvent::Modal);

  TestUi().Clear();
  // The 51st press gets the "exceeded" message and no dialog, so no queued answer is needed.
  EXPECT_TRUE(Left(Floor1F, 608, 600, RoomTool()));  // no answer queued: a dialog would abort the test
  EXPECT_EQ(TestUi().Messages(), Texts({QStringLiteral("室名の入力数が50個を越えました。\r不要な室名を削除してください！")}));
  ASSERT_EQ(TestUi().Events().size(), 1u);
  EXPECT_EQ(P().RoomNameCount[Floor1F], 50);
}

// --- Deletion -----------------------------------------------------------------

TEST_F(KeyPlanInputTest, DeletionCompactsTheListAndMarksEmptiedSlots) {
  SegmentList& list = Walls(Floor1F, DirX);
  int& count = WallCount(Floor1F, DirX);
  for (int i = 0; i < 5; ++i) Append(list, count, {96, 320 + 32 * i, 160, 320 + 32 * i, 0});
  for (int i = 1; i <= 5; ++i) list[static_cast<std::size_t>(i)].ColumnEnds = i;
  // (128, 384) lies on the third wall, y = 320 + 64.
  EXPECT_TRUE(Right(Floor1F, 128, 384, WallTool()));
  ASSERT_EQ(count, 4);
  for (int i : {1, 2, 3, 4}) {
    // Entries after the deleted one move up one slot. ColumnEnds moves with its entry, which gives
    // the was index used here.
    const int was = i < 3 ? i : i + 1;
    EXPECT_EQ(list[static_cast<std::size_t>(i)], (PlanSegment{96, 320 + 32 * (was - 1), 160, 320 + 32 * (was - 1), 0, was, 0}));
  }
  // Every slot past the new count, including slots never used, is rewritten as zeros with Flag 1.
  for (std::size_t i = 5; i <= 100; ++i) ASSERT_EQ(list[i], (PlanSegment{0, 0, 0, 0, 0, 0, 1})) << i;
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(KeyPlanInputTest, DeletionThatHitsNothingStillCompacts) {
  SegmentList& list = P().Openings[Floor1F][DirY];
  int& count = P().OpeningCount[Floor1F][DirY];
  for (int i = 0; i < 3; ++i) Append(list, count, {96 + 32 * i, 640, 96 + 32 * i, 512, 2});
  // (400, 400) is on none of the openings. The list is still compacted, which marks slots 4 to
  // 100.
  EXPECT_TRUE(Right(Floor1F, 400, 400, OpeningTool()));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list[3], (PlanSegment{160, 640, 160, 512, 2, 0, 0}));
  for (std::size_t i = 4; i <= 100; ++i) ASSERT_EQ(list[i], (PlanSegment{0, 0, 0, 0, 0, 0, 1})) << i;
}

TEST_F(KeyPlanInputTest, RightPressAtAJunctionDeletesEveryElementThroughThePoint) {
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 192, 320});
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {192, 320, 288, 320});
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {288, 320, 416, 320});
  Append(Walls(Floor1F, DirY), WallCount(Floor1F, DirY), {192, 320, 192, 192});
  Append(Walls(Floor1F, DirY), WallCount(Floor1F, DirY), {192, 480, 192, 320});
  Append(P().Openings[Floor1F][DirX], P().OpeningCount[Floor1F][DirX], {160, 320, 224, 320, 2});
  // (194, 318) snaps to (192, 320). Every wall that passes through or ends at that point is
  // deleted in both directions, and the opening there is kept.
  EXPECT_TRUE(Right(Floor1F, 194, 318, WallTool()));
  EXPECT_EQ(Entries(Walls(Floor1F, DirX), WallCount(Floor1F, DirX)), (std::vector<Seg>{{288, 320, 416, 320}}));
  EXPECT_EQ(WallCount(Floor1F, DirY), 0);
  EXPECT_EQ(P().OpeningCount[Floor1F][DirX], 1);  // only the mode's elements
}

TEST_F(KeyPlanInputTest, RightPressWithAFirstPointPendingKeepsWallsAndThePoint) {
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 416, 320});
  Left(Floor1F, 104, 296, WallTool());
  // While a first point is pending, a right press deletes nothing and keeps the point, so the
  // following left press completes the wall.
  EXPECT_FALSE(Right(Floor1F, 160, 320, WallTool()));
  EXPECT_EQ(WallCount(Floor1F, DirX), 1);
  EXPECT_EQ(P().ClickCount, 1);
  EXPECT_TRUE(Left(Floor1F, 184, 296, WallTool()));
  EXPECT_EQ(WallCount(Floor1F, DirX), 2);
}

TEST_F(KeyPlanInputTest, DeletionNeverLowersACountBelowZero) {
  // A damaged file: elements in slots its count does not cover.
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 416, 320});
  Append(Walls(Floor1F, DirX), WallCount(Floor1F, DirX), {96, 320, 192, 320});
  WallCount(Floor1F, DirX) = 1;
  P().Columns[Floor1F][3] = {128, 320, 1};
  // Both entries pass through (128, 320). With only one of them counted, the count stops at 0
  // rather than going negative.
  Right(Floor1F, 128, 320, WallTool());
  EXPECT_EQ(WallCount(Floor1F, DirX), 0);
  // Column slot 3 lies beyond a count of 0, and the count still does not go below 0.
  Right(Floor1F, 128, 320, ColumnTool());
  EXPECT_EQ(P().ColumnCount[Floor1F], 0);
}

TEST_F(KeyPlanInputTest, ColumnDeletionHitsTheExactPointAndKeepsTheCheckFieldsInTheirSlots) {
  ColumnList& c = P().Columns[Floor1F];
  c[1] = {128, 320, 1, 5, 1, 1};
  c[2] = {160, 320, 2, 6, 2, 0};
  c[3] = {192, 320, 3, 7, 3, 1};
  P().ColumnCount[Floor1F] = 3;
  // (168, 320) is no column point, so nothing is deleted; a hit needs the exact point.
  EXPECT_TRUE(Right(Floor1F, 168, 320, ColumnTool()));
  EXPECT_EQ(P().ColumnCount[Floor1F], 3);
  EXPECT_TRUE(Right(Floor1F, 160, 320, ColumnTool()));
  EXPECT_EQ(P().ColumnCount[Floor1F], 2);
  EXPECT_EQ(c[1], (PlanColumn{128, 320, 1, 5, 1, 1}));
  // X, Y and Size move up into slot 2, while the three check fields stay in their slots. Slot 3
  // keeps its check fields but gets a zero position and size.
  EXPECT_EQ(c[2], (PlanColumn{192, 320, 3, 6, 2, 0}));
  EXPECT_EQ(c[3], (PlanColumn{0, 0, 0, 7, 3, 1}));
}

// A name is hit from its own point or from any lattice point up to 8 px away on each axis,
// diagonals included. At 16 px it is missed.
TEST_F(KeyPlanInputTest, RoomNameIsHitOnItsPointAndTheLatticePointsAround) {
  struct HitCase {
    int dx, dy;
    bool hit;
  };
  for (HitCase h : {HitCase{0, 0, true}, {8, 8, true}, {-8, 8, true}, {8, -8, true}, {-8, 0, true}, {16, 0, false},
                    {0, -16, false}, {16, 16, false}}) {
    SCOPED_TRACE(testing::Message() << h.dx << "," << h.dy);
    SetUp();
    RoomLabelList& rooms = P().RoomNames[Floor1F];
    rooms[1] = {"96", "200", "居間"};
    rooms[2] = {"128", "320", "台所"};
    rooms[3] = {"160", "400", "浴室"};
    P().RoomNameCount[Floor1F] = 3;
    EXPECT_TRUE(Right(Floor1F, 128 + h.dx, 320 + h.dy, RoomTool()));
    EXPECT_EQ(P().RoomNameCount[Floor1F], h.hit ? 2 : 3);
    EXPECT_EQ(rooms[2].Name, h.hit ? "浴室" : "台所");
    if (h.hit) {
      // The freed last slot becomes "0", "0" and an empty name.
      EXPECT_EQ(rooms[3], (RoomLabel{"0", "0", ""}));
    }
  }
}

TEST_F(KeyPlanInputTest, RoomNameWithADamagedPositionIsSkippedByTheDeletion) {
  RoomLabelList& rooms = P().RoomNames[Floor1F];
  rooms[1] = {"128", "320", "台所"};
  rooms[2] = {"12x", "320", "居間"};
  rooms[3] = {"160", "400", "浴室"};
  P().RoomNameCount[Floor1F] = 3;
  // "12x" cannot be read, so that entry is neither hit nor reported. The 台所 entry at the point is
  // deleted, and the damaged entry moves up.
  EXPECT_TRUE(Right(Floor1F, 128, 320, RoomTool()));
  EXPECT_EQ(P().RoomNameCount[Floor1F], 2);
  EXPECT_EQ(rooms[1], (RoomLabel{"12x", "320", "居間"}));
  EXPECT_EQ(rooms[2], (RoomLabel{"160", "400", "浴室"}));
}

}  // namespace
