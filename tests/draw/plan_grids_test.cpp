/*
 * Runs each plan grid routine against a RecordingCanvas and checks the recorded calls: where the X
 * and Y names, grid lines, ticks and blue dot lattice land, and which pen, brush and font are left
 * on the canvas. Recorded sorts a canvas's calls by operation, Lattice builds the expected dots in
 * drawing order, and ProjectAtZoom supplies the zoom a grid reads. Two-zoom grids draw at 100 %
 * and 200 % and nothing at any other zoom. The 100 %-only, direct-below and bare grids use the
 * narrower 76 × 109 lattice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "model/ProjectData.h"
#include "draw/PlanGrids.h"
#include "draw/RecordingCanvas.h"

namespace {

using Pt = std::pair<int, int>;

// Splits a canvas's calls by operation once, so each test searches one kind. The pixel comparisons
// rely on each group keeping the recorded order.
struct Recorded {
  std::vector<CanvasCall> lines, rects, texts, pixels;
  explicit Recorded(const RecordingCanvas& c)
      : lines(c.CallsOf(CanvasOp::Line)),
        rects(c.CallsOf(CanvasOp::Rectangle)),
        texts(c.CallsOf(CanvasOp::Text)),
        pixels(c.CallsOf(CanvasOp::Pixel)) {}
  // Returns the first text call with exactly this string, or null. Where a string repeats, as 釘
  // does in the legend, only its first occurrence is found.
  const CanvasCall* Text(const QString& t) const {
    for (const auto& c : texts)
      if (c.Text == t) return &c;
    return nullptr;
  }
  // A missing text yields (-1, -1), so a position check fails with a visible value instead of
  // dereferencing null.
  Pt TextAt(const QString& t) const {
    const CanvasCall* c = Text(t);
    return c ? Pt{c->X1, c->Y1} : Pt{-1, -1};
  }
  // Matches the end points in the given direction only, so a line recorded upward (46,1037 to
  // 46,946) must be asked for in that order.
  bool HasLine(int x1, int y1, int x2, int y2) const {
    return std::any_of(lines.begin(), lines.end(), [&](const CanvasCall& c) {
      return c.X1 == x1 && c.Y1 == y1 && c.X2 == x2 && c.Y2 == y2;
    });
  }
};

// Pens compare whole: colour, width, style and mode.
const CanvasPen kBluePen{clBlue, 1, PenStyle::Solid, PenMode::Copy};
const CanvasPen kBlackPen{clBlack, 1, PenStyle::Solid, PenMode::Copy};

// The pixels of a lattice, in the order the grid sets them: column by column.
std::vector<Pt> Lattice(int left, int top, int step, int cols, int rows) {
  std::vector<Pt> v;
  // Columns are outer, so y varies fastest. For Lattice(32, 32, 8, 81, 113) the last point is (32
  // + 8·80, 32 + 8·112) = (672, 928).
  for (int a = 0; a < cols; ++a)
    for (int b = 0; b < rows; ++b) v.emplace_back(left + step * a, top + step * b);
  return v;
}

std::vector<Pt> PixelsOf(const Recorded& r) {
  std::vector<Pt> v;
  // Each pixel's colour is checked as it is collected, so every lattice comparison also requires
  // all dots to be blue.
  for (const auto& p : r.pixels) {
    EXPECT_EQ(p.Color, clBlue);
    v.emplace_back(p.X1, p.Y1);
  }
  return v;
}

// A single static project is reused and only its zoom is set. Each call returns the same object,
// so a later call changes the zoom seen by any earlier caller.
ProjectData& ProjectAtZoom(int zoom) {
  static ProjectData p;
  p.ZoomPercent = zoom;
  return p;
}

TEST(PlanGrid, LabelledAt100) {
  RecordingCanvas c;
  DrawKeyPlanGrid(c, ProjectAtZoom(100), 340, 57);
  const Recorded r(c);
  ASSERT_EQ(r.texts.size(), 48u);
  // Name i stands 8 left of its line at 64 + 32·i. Its y is the third argument plus 4 (340 gives
  // 344).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.TextAt(QStringLiteral("X%1").arg(i)), Pt(56 + 32 * i, 344)) << i;
  EXPECT_EQ(r.TextAt("Y0"), Pt(688, 888));  // just above the bottom line y = 896
  EXPECT_EQ(r.TextAt("Y27"), Pt(688, 24));  // above the top line y = 32
  EXPECT_EQ(r.TextAt("Y13"), Pt(688, 472));
  // First pass: line X0, its tick, its name; the name's font and the cleared brush.
  ASSERT_EQ(c.Calls().size(), 48u * 3 + 81 * 113);
  const auto& calls = c.Calls();
  // X0 runs from the top line y = 32 down to Y0 at y = 896. Its tick, from 20 to 28, sits above
  // the top line.
  EXPECT_EQ((std::array{calls[0].X1, calls[0].Y1, calls[0].X2, calls[0].Y2}), (std::array{64, 32, 64, 896}));
  EXPECT_EQ((std::array{calls[1].X1, calls[1].Y1, calls[1].X2, calls[1].Y2}), (std::array{64, 20, 64, 28}));
  EXPECT_EQ(calls[2].Text, "X0");
  for (const auto& l : r.lines) {
    EXPECT_EQ(l.Pen, kBluePen);
    EXPECT_EQ(l.Brush.Style, BrushStyle::Clear);
  }
  for (const auto& t : r.texts) {
    EXPECT_EQ(t.Font, (CanvasFont{kPaintBoxFace, 10, clBlue}));  // the paint box's face
    EXPECT_EQ(t.Brush.Style, BrushStyle::Clear);
  }
  EXPECT_TRUE(r.HasLine(672, 32, 672, 896));    // X19
  EXPECT_TRUE(r.HasLine(64, 896, 672, 896));    // Y0
  EXPECT_TRUE(r.HasLine(672, 896, 688, 896));   // its tick
  EXPECT_TRUE(r.HasLine(64, 32, 672, 32));      // Y27
  // The wide lattice covers the snap range: one module left of X0 and below Y0.
  EXPECT_EQ(PixelsOf(r), Lattice(32, 32, 8, 81, 113));
  // The last dot lies one module right of X0's row end and one module below Y0: (672, 928).
  EXPECT_EQ(PixelsOf(r).back(), Pt(672, 928));
  // State left: blue pen, clear brush, name font.
  EXPECT_EQ(c.Pen(), kBluePen);
  EXPECT_EQ(c.Brush().Style, BrushStyle::Clear);
  EXPECT_EQ(c.Font().Size, 10);
  EXPECT_EQ(c.Font().Color, clBlue);
}

// Every labelled grid with two zooms, with the left edge of its Y names at 200 %.
struct TwoZoomGrid {
  const char* name;
  void (*draw)(Canvas&, const ProjectData&, int, int);
  int yNameLeft200;
};
const TwoZoomGrid kTwoZoomGrids[] = {
    {"KeyPlan", DrawKeyPlanGrid, 1036},
    {"BearingWall_1F", DrawBearingWallGrid_1F, 1036},
    {"BearingWall_2F", DrawBearingWallGrid_2F, 1036},
    {"PanelQuasiWall_1F", DrawPanelQuasiWallGrid_1F, 1036},
    {"PanelQuasiWall_2F", DrawPanelQuasiWallGrid_2F, 1036},
    {"QuarterRect_1F", DrawQuarterRectGrid_1F, 1036},
    {"QuarterRect_2F", DrawQuarterRectGrid_2F, 1036},
    {"StructBlock_1F", DrawStructBlockGrid_1F, 1036},
    {"StructBlock_2F", DrawStructBlockGrid_2F, 1036},
    {"CentroidRect_1F", DrawCentroidRectGrid_1F, 756},
    {"CentroidRect_2F", DrawCentroidRectGrid_2F, 756},
};

// At 100 % every two-zoom grid is the same, the centroid pages included: the
// Y names stand at x = 688 whatever the horizontal scroll.
TEST(PlanGrid, EveryTwoZoomGridAt100) {
  for (const auto& k : kTwoZoomGrids) {
    SCOPED_TRACE(k.name);
    RecordingCanvas c;
    k.draw(c, ProjectAtZoom(100), 340, 500);
    const Recorded r(c);
    ASSERT_EQ(r.texts.size(), 48u);
    EXPECT_EQ(r.TextAt("X0"), Pt(56, 344));
    EXPECT_EQ(r.TextAt("X19"), Pt(664, 344));
    EXPECT_EQ(r.TextAt("Y0"), Pt(688, 888));
    EXPECT_EQ(r.TextAt("Y27"), Pt(688, 24));
    // 48 grid lines plus one tick for each of them.
    EXPECT_EQ(r.lines.size(), 96u);
    EXPECT_TRUE(r.HasLine(64, 20, 64, 28));
    // The tick of Y13, 16 long, to the right of X19.
    EXPECT_TRUE(r.HasLine(672, 480, 688, 480));
    EXPECT_EQ(PixelsOf(r), Lattice(32, 32, 8, 81, 113));
  }
}

// At 200 % plan distances from 32 double: X0 moves from 64 to 96, X19 to 1312 and Y0 from 896 to
// 1760. Names keep their offsets: X0's name is at 96 − 8, its y at 120 + 4, and Y0's name at 1760
// − 8. The fourth argument shifts the Y names' x.
TEST(PlanGrid, LabelledAt200) {
  for (const auto& k : kTwoZoomGrids) {
    SCOPED_TRACE(k.name);
    RecordingCanvas c;
    k.draw(c, ProjectAtZoom(200), 120, 500);
    const Recorded r(c);
    ASSERT_EQ(r.texts.size(), 48u);
    EXPECT_EQ(r.TextAt("X0"), Pt(88, 124));
    EXPECT_EQ(r.TextAt("X19"), Pt(1304, 124));
    EXPECT_EQ(r.TextAt("Y0"), Pt(500 + k.yNameLeft200, 1752));
    EXPECT_EQ(r.TextAt("Y13"), Pt(500 + k.yNameLeft200, 920));
    EXPECT_EQ(r.TextAt("Y27"), Pt(500 + k.yNameLeft200, 24));
    for (const auto& t : r.texts) {
      EXPECT_EQ(t.Font, (CanvasFont{kPaintBoxFace, 11, clBlue}));
      EXPECT_EQ(t.Brush.Style, BrushStyle::Clear);
    }
    for (const auto& l : r.lines) EXPECT_EQ(l.Pen, kBluePen);
    EXPECT_TRUE(r.HasLine(96, 32, 96, 1760));
    EXPECT_TRUE(r.HasLine(1312, 32, 1312, 1760));
    EXPECT_TRUE(r.HasLine(1312, 20, 1312, 28));  // the tick keeps its 100 % length
    EXPECT_TRUE(r.HasLine(96, 32, 1312, 32));
    EXPECT_TRUE(r.HasLine(96, 1760, 1312, 1760));
    // The Y ticks grow to 24 at this zoom, from 16 at 100 %.
    EXPECT_TRUE(r.HasLine(1312, 1760, 1336, 1760));
    EXPECT_EQ(r.lines.size(), 96u);
    // Same dot count as at 100 % with double the step, so the last dot is (32 + 16·80, 32 +
    // 16·112) = (1312, 1824).
    EXPECT_EQ(PixelsOf(r), Lattice(32, 32, 16, 81, 113));
    EXPECT_EQ(PixelsOf(r).back(), Pt(1312, 1824));
    EXPECT_EQ(c.Font().Size, 11);
  }
}

TEST(PlanGrid, TwoZoomGridsDrawNothingAtAnotherZoom) {
  for (int zoom : {0, 150, 400}) {
    RecordingCanvas c;
    // All eleven grids draw on one canvas, so a single stray call from any of them fails the
    // check.
    for (const auto& k : kTwoZoomGrids) k.draw(c, ProjectAtZoom(zoom), 0, 0);
    EXPECT_TRUE(c.Calls().empty()) << zoom;
  }
}

// These routines take only the canvas and the names' row: an argument of 20 puts X0's name at y
// 24. Their dots run from X0 (64) to 664, one step short of X19, and from Y27 (32) to Y0 (896).
TEST(PlanGrid, HundredPercentOnlyGridsUseTheNarrowLattice) {
  for (auto draw : {DrawColumnCheckGrid, DrawJointPlanGrid}) {
    RecordingCanvas c;
    draw(c, 20);
    const Recorded r(c);
    EXPECT_EQ(r.TextAt("X0"), Pt(56, 24));
    EXPECT_EQ(r.TextAt("Y0"), Pt(688, 888));
    EXPECT_EQ(PixelsOf(r), Lattice(64, 32, 8, 76, 109));  // X0..664, Y27..Y0
    EXPECT_TRUE(r.HasLine(672, 32, 672, 896));
  }
  RecordingCanvas c;
  // Even with the names at row 0 the routine leaves the blue pen and the 10-point blue font.
  DrawColumnCheckGrid(c, 0);
  EXPECT_EQ(c.Pen(), kBluePen);
  EXPECT_EQ(c.Font().Size, 10);
  EXPECT_EQ(c.Font().Color, clBlue);
}

TEST(PlanGrid, JointPlanLegend) {
  RecordingCanvas c;
  DrawJointPlanGrid(c, 0);
  const Recorded r(c);
  const CanvasCall* title = r.Text("凡例");
  ASSERT_TRUE(title);
  // The legend stands right of the grid, beyond the Y names at x 688.
  EXPECT_EQ(Pt(title->X1, title->Y1), Pt(728, 464));
  EXPECT_EQ(title->Font.Size, 11);
  EXPECT_EQ(title->Font.Color, clBlack);
  EXPECT_EQ(title->Font.Name, kPaintBoxFace);
  // The only rectangle drawn: the sample column, in a 2-wide fuchsia pen with no fill.
  ASSERT_EQ(r.rects.size(), 1u);  // the sample column
  EXPECT_EQ((std::array{r.rects[0].X1, r.rects[0].Y1, r.rects[0].X2, r.rects[0].Y2}), (std::array{741, 509, 748, 516}));
  EXPECT_EQ(r.rects[0].Pen, (CanvasPen{clFuchsia, 2, PenStyle::Solid, PenMode::Copy}));
  EXPECT_EQ(r.rects[0].Brush.Style, BrushStyle::Clear);
  EXPECT_EQ(r.TextAt("釘"), Pt(728, 495));  // the first "釘" is the sample's
  EXPECT_EQ(r.TextAt("PL"), Pt(748, 516));
  EXPECT_EQ(r.TextAt("柱を示す。"), Pt(776, 506));
  EXPECT_EQ(r.TextAt("羽ｽｸ"), Pt(740, 682));
  EXPECT_EQ(r.TextAt("(ｽｸﾘｭｳ釘あり)"), Pt(776, 698));
  EXPECT_EQ(r.TextAt("HD-55"), Pt(776, 858));
  EXPECT_EQ(r.TextAt("55"), Pt(740, 858));
  EXPECT_EQ(r.Text("HD-55")->Font, (CanvasFont{kPlanTextFace, 10, clBlack}));
  // Leaders: the sample's, then every coded row but 羽ｽｸ.
  std::set<int> leaders;
  // Leaders are the black horizontal lines from 760 to 768. The set collapses duplicate rows, so
  // the check is on which rows have one, not how many.
  for (const auto& l : r.lines)
    if (l.X1 == 760 && l.X2 == 768 && l.Y1 == l.Y2) {
      EXPECT_EQ(l.Pen, kBlackPen);
      leaders.insert(l.Y1);
    }
  EXPECT_EQ(leaders, (std::set<int>{512, 608, 624, 640, 656, 720, 736, 752, 768, 784, 800, 816, 832, 848, 864}));
  // The 48 grid names plus the legend's texts. Any added or dropped legend text changes this
  // total.
  EXPECT_EQ(r.texts.size(), 48u + 3 + 22 + 15);
  // The legend leaves the plan text face, not the paint box face the grid names use.
  EXPECT_EQ(c.Pen(), kBlackPen);
  EXPECT_EQ(c.Brush().Style, BrushStyle::Clear);
  EXPECT_EQ(c.Font(), (CanvasFont{kPlanTextFace, 10, clBlack}));
}

// These routines take only the canvas and draw black frames with clear brushes around the grid,
// with headings in the 10-point black paint box face.
TEST(PlanGrid, DirectBelowFrames) {
  struct Case {
    void (*draw)(Canvas&);
    std::vector<std::array<int, 4>> rects;
    std::vector<QString> texts;
  } cases[] = {
      {DrawWallDirectBelowGrid,
       {{8, 946, 744, 1037}, {744, 0, 858, 946}},
       {"壁直下率:", "重複長", "線長(X)", "重複", "長", "線長", "(Y)"}},
      {DrawColumnDirectBelowGrid, {{744, 0, 858, 1036}}, {"柱直下率:", "重複柱", "2階柱数"}},
  };
  for (const auto& k : cases) {
    RecordingCanvas c;
    k.draw(c);
    const Recorded r(c);
    std::vector<std::array<int, 4>> rects;
    for (const auto& x : r.rects) {
      rects.push_back({x.X1, x.Y1, x.X2, x.Y2});
      EXPECT_EQ(x.Pen, kBlackPen);
      EXPECT_EQ(x.Brush.Style, BrushStyle::Clear);
    }
    EXPECT_EQ(rects, k.rects);
    std::vector<QString> texts;
    for (const auto& t : r.texts) {
      texts.push_back(t.Text);
      EXPECT_EQ(t.Font, (CanvasFont{kPaintBoxFace, 10, clBlack}));
    }
    EXPECT_EQ(texts, k.texts);  // no line names
    // No ticks: every blue line lies within the grid.
    for (const auto& l : r.lines)
      if (l.Pen.Color == clBlue) {
        // Ticks would reach outside the grid's bounds of 64–672 by 32–896, so any blue line beyond
        // them fails here.
        EXPECT_TRUE(l.X1 >= 64 && l.X2 <= 672 && l.Y1 >= 32 && l.Y2 <= 896) << l.X1 << "," << l.Y1;
      }
    EXPECT_EQ(PixelsOf(r), Lattice(64, 32, 8, 76, 109));
    EXPECT_EQ(c.Pen(), kBlackPen);
    EXPECT_EQ(c.Brush().Style, BrushStyle::Clear);
  }
  RecordingCanvas c;
  DrawWallDirectBelowGrid(c);
  const Recorded r(c);
  EXPECT_EQ(r.TextAt("(Y)"), Pt(24, 1015));
  // Recorded upward, from the frame's bottom edge at 1037 to its top at 946.
  EXPECT_TRUE(r.HasLine(46, 1037, 46, 946));
  EXPECT_TRUE(r.HasLine(857, 946, 857, 1036));
}

// The bare grid at the three positions of the result pages.
TEST(PlanGrid, BareGridPositions) {
  struct Case {
    int left, top;
  } cases[] = {{64, 32}, {64, 192}, {16, 16}};
  for (auto k : cases) {
    RecordingCanvas c;
    DrawBareGrid(c, k.left, k.top);
    const Recorded r(c);
    // Only the 20 vertical and 28 horizontal grid lines: no ticks and no names.
    ASSERT_EQ(r.lines.size(), 48u);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ((std::array{r.lines[0].X1, r.lines[0].Y1, r.lines[0].X2, r.lines[0].Y2}),
              (std::array{k.left, k.top, k.left, k.top + 864}));
    // X19 lies 19 modules of 32 (608) right of the left edge.
    EXPECT_TRUE(r.HasLine(k.left + 608, k.top, k.left + 608, k.top + 864));  // X19
    EXPECT_TRUE(r.HasLine(k.left, k.top + 864, k.left + 608, k.top + 864));  // Y0
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.lines[i].X1, k.left + 32 * i);  // all X lines first
    EXPECT_EQ(PixelsOf(r), Lattice(k.left, k.top, 8, 76, 109));
    EXPECT_EQ(c.Pen(), kBluePen);
  }
}

}  // namespace
