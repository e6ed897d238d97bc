// The frame elevation and the joint-plan walls and marks draw exactly the stored records, at the places worked
// by hand below, in the order and with the pens the screens show; core only, on the recording canvas.

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

#include "NValueFixtures.h"
#include "draw/RecordingCanvas.h"
#include "nvalue/NValueDrawings.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A call as the tables below list it: kind, four coordinates (text: x, y and zeros) and the text.
using Drawn = std::tuple<CanvasOp, int, int, int, int, QString>;

Drawn L(int x1, int y1, int x2, int y2) { return {CanvasOp::Line, x1, y1, x2, y2, QString()}; }
Drawn R(int l, int t, int r, int b) { return {CanvasOp::Rectangle, l, t, r, b, QString()}; }
Drawn T(int x, int y, const char* text) { return {CanvasOp::Text, x, y, 0, 0, QString::fromUtf8(text)}; }

std::vector<Drawn> Drawing(const std::vector<CanvasCall>& calls, std::size_t from = 0) {
  std::vector<Drawn> v;
  for (std::size_t i = from; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    v.emplace_back(c.Op, c.X1, c.Y1, c.Op == CanvasOp::Text ? 0 : c.X2, c.Op == CanvasOp::Text ? 0 : c.Y2, c.Text);
  }
  return v;
}

// --- Frame elevation ---

constexpr std::size_t kGridCalls = 28 * 2 + 3;  // verticals with their labels, then the three level lines

NValueColumn Record(double line, double x1, double x2, double a1, double nonWall = 0, double brace = 0) {
  NValueColumn r;
  r.Line = line;
  r.Floor = 1;
  r.X1 = x1;
  r.X2 = x2;
  r.A1 = a1;
  r.NonWall = nonWall;
  r.BraceDirection = brace;
  return r;
}

void Put(NHouse& h, Floor f, Dir d, int slot, const NValueColumn& r) { h.p->NValue.NValueColumns[f][d][At(slot)] = r; }

// What the elevation draws after its grid.
std::vector<Drawn> Elevation(const NHouse& h, int button, const QString& caption) {
  RecordingCanvas c;
  DrawFrameElevation(c, *h.p, button, caption);
  return Drawing(c.Calls(), std::min(kGridCalls, c.Calls().size()));
}

TEST(FrameElevation, NothingDownDrawsNothingAndAnEmptyCaptionTheGridOnly) {
  NHouse h;
  Put(h, Floor1F, DirX, 1, Record(896, 64, 128, 2));
  RecordingCanvas none;
  DrawFrameElevation(none, *h.p, 0, QStringLiteral("Y0通"));
  EXPECT_TRUE(none.Calls().empty());

  for (const auto& [button, prefix] : {std::pair{1, "X"}, std::pair{25, "Y"}}) {
    RecordingCanvas c;
    DrawFrameElevation(c, *h.p, button, QString());
    ASSERT_EQ(c.Calls().size(), kGridCalls) << button;
    const std::vector<Drawn> d = Drawing(c.Calls());
    EXPECT_EQ(d[0], L(32, 32, 32, 230));
    EXPECT_EQ(d[1], T(24, 15, (std::string(prefix) + "0").c_str()));
    EXPECT_EQ(d[54], L(896, 32, 896, 230));
    EXPECT_EQ(d[55], T(888, 15, (std::string(prefix) + "27").c_str()));
    EXPECT_EQ(d[56], L(32, 50, 896, 50));
    EXPECT_EQ(d[57], L(32, 140, 896, 140));
    EXPECT_EQ(d[58], L(32, 230, 896, 230));
    const CanvasCall& line = c.Calls()[0];
    EXPECT_EQ(line.Pen, (CanvasPen{clNavy, 1, PenStyle::Dot, PenMode::Copy}));
    EXPECT_EQ(line.Brush.Style, BrushStyle::Clear);
    const CanvasCall& label = c.Calls()[1];
    EXPECT_EQ(label.Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 10, clNavy}));
    EXPECT_EQ(label.Brush.Style, BrushStyle::Clear);
  }
}

// Frame Y0 (plan y 896): x = p − 32. The lower band runs from T 140 to B 230, the upper from 50 to 140; labels
// alternate B − 50, B − 30 from the first record drawn in each band.
TEST(FrameElevation, RecordsOfTheFrameAsWorkedByHand) {
  NHouse h;
  // Upper band: one wall, so its label ends odd; the lower band starts again at B − 50.
  Put(h, Floor2F, DirX, 1, Record(896, 64, 128, 2));
  Put(h, Floor1F, DirX, 1, Record(896, 64, 128, 2, 0, 1));    // wall, brace foot-to-head
  Put(h, Floor1F, DirX, 2, Record(896, 128, 192, 0, 1, 2));   // segment with a brace head-to-foot: no box
  Put(h, Floor1F, DirX, 3, Record(864, 64, 192, 9));          // frame Y1: neither drawn nor counted
  Put(h, Floor1F, DirX, 4, Record(896, 192, 256, 1.5, 0, 3)); // wall with a crossed brace
  Put(h, Floor1F, DirX, 5, Record(896, 256, 0, 0.25));        // end record: column and label only
  Put(h, Floor1F, DirX, 6, Record(896, 320, 352, 0, 1, 0));   // opening without a brace
  Put(h, Floor1F, DirX, 101, Record(896, 384, 416, 7));       // past record 100: not drawn

  const std::vector<Drawn> expected{
      // upper band
      L(32, 50, 32, 140), L(32, 50, 96, 50), R(32, 50, 96, 140), T(24, 90, "2"),
      // lower band
      L(32, 140, 32, 230), L(32, 140, 96, 140), R(32, 140, 96, 230), L(32, 230, 96, 140), T(24, 180, "2"),
      L(96, 140, 96, 230), L(96, 140, 160, 140), L(96, 140, 160, 230), T(88, 200, "0"),
      L(160, 140, 160, 230), L(160, 140, 224, 140), R(160, 140, 224, 230), L(160, 230, 224, 140),
      L(160, 140, 224, 230), T(152, 180, "1.5"),
      L(224, 140, 224, 230), T(216, 200, "0.25"),
      L(288, 140, 288, 230), L(288, 140, 320, 140), T(280, 180, "0"),
  };
  RecordingCanvas c;
  DrawFrameElevation(c, *h.p, 1, QStringLiteral("Y0通"));
  EXPECT_EQ(Drawing(c.Calls(), kGridCalls), expected);

  // Pens and brushes: black width 2 lines, the box inside-frame over a white fill, labels on the button face.
  const std::vector<CanvasCall>& calls = c.Calls();
  const CanvasCall& column = calls[kGridCalls + 4];
  EXPECT_EQ(column.Pen, (CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy}));
  const CanvasCall& box = calls[kGridCalls + 6];
  EXPECT_EQ(box.Pen, (CanvasPen{clBlack, 2, PenStyle::InsideFrame, PenMode::Copy}));
  EXPECT_EQ(box.Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  const CanvasCall& brace = calls[kGridCalls + 7];
  EXPECT_EQ(brace.Pen.Width, 2);
  EXPECT_EQ(brace.Pen.Color, clBlack);
  const CanvasCall& label = calls[kGridCalls + 8];
  EXPECT_EQ(label.Brush, (CanvasBrush{clBtnFace, BrushStyle::Solid}));
  EXPECT_EQ(label.Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 10, clBlack}));
}

// The frame name compares as text: plan y 440 is Y14.25, and only that caption draws it.
TEST(FrameElevation, AQuarterPositionMatchesOnlyItsOwnCaption) {
  NHouse h;
  Put(h, Floor1F, DirX, 1, Record(440, 96, 0, 1));
  struct Case {
    const char* caption;
    bool drawn;
  };
  for (const Case k : {Case{"Y14.25通", true}, {"Y14通", false}, {"Y14.3通", false}, {"Y14.25", false},
                       {"X14.25通", false}}) {
    const std::vector<Drawn> drawn{L(64, 140, 64, 230), T(56, 180, "1")};
    EXPECT_EQ(Elevation(h, 3, QString::fromUtf8(k.caption)), k.drawn ? drawn : std::vector<Drawn>()) << k.caption;
  }
}

// Y frames run from Y0 at the left: x = 928 − p. Frame X2 is plan x 128; a one-storey house's upper band is
// empty and draws nothing of its own.
TEST(FrameElevation, YFramesAreMirroredAlongThePlan) {
  NHouse h;
  Put(h, Floor1F, DirY, 1, Record(128, 896, 832, 3, 0, 1));
  Put(h, Floor1F, DirY, 2, Record(128, 832, 0, 3));
  Put(h, Floor1F, DirX, 1, Record(128, 896, 832, 5));  // an X frame record on the same number: other tables
  EXPECT_EQ(Elevation(h, 30, QStringLiteral("X2通")),
            (std::vector<Drawn>{L(32, 140, 32, 230), L(32, 140, 96, 140), R(32, 140, 96, 230), L(32, 230, 96, 140),
                                T(24, 180, "3"), L(96, 140, 96, 230), T(88, 200, "3")}));
  // The same caption on an X button reads the X tables, where plan y 128 is Y24.
  EXPECT_TRUE(Elevation(h, 2, QStringLiteral("X2通")).empty());
  EXPECT_EQ(Elevation(h, 2, QStringLiteral("Y24通")).size(), 4u);
}

// A damaged record far off the plan is drawn where it falls, without overflow.
TEST(FrameElevation, FarOffRecordsAreBounded) {
  NHouse h;
  Put(h, Floor1F, DirX, 1, Record(896, 1e300, -1e300, 1));
  Put(h, Floor1F, DirX, 2, Record(896, INT_MAX, 0, 1));
  const std::vector<Drawn> d = Elevation(h, 1, QStringLiteral("Y0通"));
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(std::get<1>(d[0]), (1 << 28) - 32);
  EXPECT_EQ(std::get<1>(d[2]), (1 << 28) - 32);
}

// --- Joint plans ---

void Mark(NHouse& h, Floor f, Dir d, int slot, int x, int y, int kind) {
  h.p->NValue.JointMarks[f][d][At(slot)] = JointMark{x, y, kind};
}

std::vector<Drawn> JointPlan(const NHouse& h, Floor f) {
  RecordingCanvas c;
  DrawJointPlanMarks(c, *h.p, f);
  return Drawing(c.Calls());
}

TEST(JointPlans, LabelsByHardwareKind) {
  const char* kLabels[] = {"NG", "釘", "PL", "VP", "羽", "羽ｽｸ", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
  for (int kind = 0; kind <= 15; ++kind) EXPECT_EQ(JointMarkLabel(kind), QString::fromUtf8(kLabels[kind])) << kind;
  for (int kind : {-1, 16, 99}) EXPECT_TRUE(JointMarkLabel(kind).isEmpty()) << kind;
}

TEST(JointPlans, MarksAsWorkedByHand) {
  struct Case {
    const char* name;
    JointMark x, y;  // slot 1 of the X and of the Y table
    std::vector<Drawn> expected;
  };
  const Case kCases[] = {
      {"X 31 is an empty slot", {31, 400, 1}, {31, 400, 1}, {}},
      {"X 32 draws square and label", {32, 400, 1}, {}, {R(29, 397, 36, 404), T(15, 384, "釘")}},
      {"a column on frames of both directions", {320, 448, 6}, {320, 448, 1},
       {R(317, 445, 324, 452), T(303, 432, "10"), R(317, 445, 324, 452), T(323, 451, "釘")}},
      {"kind 0 is NG", {}, {96, 800, 0}, {R(93, 797, 100, 804), T(99, 803, "NG")}},
      {"kind 16 has a square only", {96, 800, 16}, {}, {R(93, 797, 100, 804)}},
      {"kind 5 reads 羽ｽｸ", {96, 800, 5}, {}, {R(93, 797, 100, 804), T(79, 784, "羽ｽｸ")}},
      {"Y is not tested", {96, -40, 15}, {}, {R(93, -43, 100, -36), T(79, -56, "55")}},
  };
  for (const Case& k : kCases) {
    NHouse h;
    h.p->NValue.JointMarks[Floor1F][DirX][1] = k.x;
    h.p->NValue.JointMarks[Floor1F][DirY][1] = k.y;
    EXPECT_EQ(JointPlan(h, Floor1F), k.expected) << k.name;
  }
}

TEST(JointPlans, PensAndTheOrderOfWallsSquaresAndLabels) {
  NHouse h;
  h.Wall(Floor1F, DirY, 64, 896, 768, 20);
  h.Wall(Floor1F, DirX, 896, 64, 192, 20);
  h.Wall(Floor1F, DirX, 768, 64, 192, 20);
  Mark(h, Floor1F, DirY, 100, 64, 896, 2);  // the last slot counts
  Mark(h, Floor1F, DirX, 2, 192, 896, 3);
  RecordingCanvas c;
  DrawJointPlanMarks(c, *h.p, Floor1F);
  EXPECT_EQ(Drawing(c.Calls()), (std::vector<Drawn>{L(64, 896, 192, 896), L(64, 768, 192, 768), L(64, 896, 64, 768),
                                                    R(189, 893, 196, 900), T(175, 880, "VP"), R(61, 893, 68, 900),
                                                    T(67, 899, "PL")}));
  const std::vector<CanvasCall>& calls = c.Calls();
  EXPECT_EQ(calls[0].Pen, (CanvasPen{clGray, 3, PenStyle::Solid, PenMode::Copy}));
  EXPECT_EQ(calls[3].Pen, (CanvasPen{clFuchsia, 2, PenStyle::Solid, PenMode::Copy}));
  EXPECT_EQ(calls[3].Brush.Style, BrushStyle::Clear);
  EXPECT_EQ(calls[4].Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 10, clBlack}));
  EXPECT_EQ(calls[4].Brush.Style, BrushStyle::Clear);
}

TEST(JointPlans, EachFloorDrawsItsOwnWallsAndMarks) {
  NHouse h(2);
  h.Wall(Floor1F, DirX, 896, 64, 192, 20);
  h.Wall(Floor2F, DirY, 192, 896, 768, 20);
  Mark(h, Floor1F, DirX, 1, 64, 896, 1);
  Mark(h, Floor2F, DirY, 1, 192, 768, 7);
  EXPECT_EQ(JointPlan(h, Floor1F), (std::vector<Drawn>{L(64, 896, 192, 896), R(61, 893, 68, 900), T(47, 880, "釘")}));
  EXPECT_EQ(JointPlan(h, Floor2F), (std::vector<Drawn>{L(192, 896, 192, 768), R(189, 765, 196, 772), T(195, 771, "15")}));
}

// Wall counts are used within 0..100; marks far off the plan are bounded, not overflowed.
TEST(JointPlans, DamagedCountsAndPositions) {
  NHouse h;
  h.Wall(Floor1F, DirX, 896, 64, 192, 20);
  h.p->Calc.BearingWallCount[Floor1F][DirX] = 250;
  h.p->Calc.BearingWallCount[Floor1F][DirY] = -3;
  Mark(h, Floor1F, DirX, 1, INT_MAX, INT_MIN, 1);
  const std::vector<Drawn> d = JointPlan(h, Floor1F);
  ASSERT_EQ(d.size(), 100u + 2u);
  EXPECT_EQ(d[0], L(64, 896, 192, 896));
  EXPECT_EQ(d[1], L(0, 0, 0, 0));
  constexpr int kFar = 1 << 28;
  EXPECT_EQ(d[100], R(kFar - 3, -kFar - 3, kFar + 4, -kFar + 4));
  EXPECT_EQ(d[101], T(kFar - 17, -kFar - 16, "釘"));
}

}  // namespace
