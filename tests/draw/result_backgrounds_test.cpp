// Result-page backgrounds draw their grid, frame lines and headings exactly where and in the order the pages expect, and leave the canvas state the pages build on; recording canvas and one image, no window.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "draw/QPainterCanvas.h"
#include "draw/RecordingCanvas.h"
#include "draw/ResultBackgrounds.h"
#include "model/ProjectData.h"

namespace {

using Routine = void (*)(Canvas&);

const CanvasPen kBluePen{clBlue, 1, PenStyle::Solid, PenMode::Copy};
const CanvasPen kBlackPen{clBlack, 1, PenStyle::Solid, PenMode::Copy};

// One recorded call as a line of text: "line x1 y1 x2 y2", "rect l t r b",
// "text x y size text", "pixel x y".
QString Dump(const CanvasCall& c) {
  switch (c.Op) {
    case CanvasOp::Line:
      return QStringLiteral("line %1 %2 %3 %4").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2);
    case CanvasOp::Rectangle:
      return QStringLiteral("rect %1 %2 %3 %4").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2);
    case CanvasOp::Text:
      return QStringLiteral("text %1 %2 %3 %4").arg(c.X1).arg(c.Y1).arg(c.Font.Size).arg(c.Text);
    case CanvasOp::Pixel:
      return QStringLiteral("pixel %1 %2").arg(c.X1).arg(c.Y1);
    default:
      return QStringLiteral("other");
  }
}

QStringList DumpAll(const std::vector<CanvasCall>& calls) {
  QStringList out;
  for (const auto& c : calls) out << Dump(c);
  return out;
}

// The calls of one routine on a canvas in its starting state, split into the
// grid (up to the last dot) and the frame after it.
struct Drawn {
  std::vector<CanvasCall> grid, frame;
  explicit Drawn(Routine r) {
    RecordingCanvas c;
    r(c);
    const auto& calls = c.Calls();
    auto lastPixel = std::find_if(calls.rbegin(), calls.rend(),
                                  [](const CanvasCall& k) { return k.Op == CanvasOp::Pixel; });
    const auto split = lastPixel.base();  // one past the last pixel
    grid.assign(calls.begin(), split);
    frame.assign(split, calls.end());
  }
};

struct GridCase {
  const char* name;
  Routine draw;
  int left, top;  // X0/Y27 corner
};
const GridCase kGrids[] = {
    {"BearingWall", DrawBearingWallBackground, 64, 192},
    {"PanelQuasiWall", DrawPanelQuasiWallBackground, 64, 192},
    {"QuarterPlan", DrawQuarterPlanBackground, 16, 16},
    {"QuarterWall", DrawQuarterWallBackground, 64, 192},
    {"Rigidity", DrawRigidityBackground, 64, 192},
    {"Torsion", DrawTorsionBackground, 64, 192},
    {"Gravity", DrawGravityBackground, 64, 32},
};

// Lines X0..X19 first, then the 28 horizontal lines, then the 76 × 109 dots,
// all blue; nothing of the grid outside the plan's bounds.
TEST(ResultBackground, GridPositions) {
  for (const auto& k : kGrids) {
    SCOPED_TRACE(k.name);
    const Drawn d(k.draw);
    QStringList lines;
    for (int i = 0; i < 20; ++i)
      lines << QStringLiteral("line %1 %2 %1 %3").arg(k.left + 32 * i).arg(k.top).arg(k.top + 864);
    for (int j = 0; j < 28; ++j)
      lines << QStringLiteral("line %1 %2 %3 %2").arg(k.left).arg(k.top + 32 * j).arg(k.left + 608);
    ASSERT_EQ(d.grid.size(), 48u + 76 * 109);
    const std::vector<CanvasCall> gridLines(d.grid.begin(), d.grid.begin() + 48);
    EXPECT_EQ(DumpAll(gridLines), lines);
    for (const auto& l : gridLines) {
      EXPECT_EQ(l.Pen, kBluePen);
      EXPECT_EQ(l.Brush.Style, BrushStyle::Clear);
    }
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    std::vector<std::pair<int, int>> dots;
    for (auto it = d.grid.begin() + 48; it != d.grid.end(); ++it) {
      ASSERT_EQ(it->Op, CanvasOp::Pixel);
      EXPECT_EQ(it->Color, clBlue);
      minX = std::min(minX, it->X1), maxX = std::max(maxX, it->X1);
      minY = std::min(minY, it->Y1), maxY = std::max(maxY, it->Y1);
      EXPECT_EQ((it->X1 - k.left) % 8, 0);
      EXPECT_EQ((it->Y1 - k.top) % 8, 0);
      dots.emplace_back(it->X1, it->Y1);
    }
    std::sort(dots.begin(), dots.end());
    EXPECT_EQ(std::unique(dots.begin(), dots.end()), dots.end()) << "a dot set twice";
    // The dots stop one input unit short of X19 and cover Y27..Y0.
    EXPECT_EQ(minX, k.left);
    EXPECT_EQ(maxX, k.left + 600);
    EXPECT_EQ(minY, k.top);
    EXPECT_EQ(maxY, k.top + 864);
  }
}

// The lowered grid as the wall pages write into it: Y27 at y 192, Y0 at y 1056,
// no dot above 192, below 1056 or right of 664.
TEST(ResultBackground, LoweredGridBounds) {
  const Drawn d(DrawBearingWallBackground);
  const auto& g = d.grid;
  EXPECT_EQ(Dump(g[20]), "line 64 192 672 192");   // Y27
  EXPECT_EQ(Dump(g[47]), "line 64 1056 672 1056"); // Y0
  for (const auto& p : g)
    if (p.Op == CanvasOp::Pixel) {
      EXPECT_GE(p.Y1, 192);
      EXPECT_LE(p.Y1, 1056);
      EXPECT_LE(p.X1, 664);
    }
}

// The frame of each page, call by call after the grid: rectangles (l t r b),
// lines (from, to: the end not painted) and texts at their top-left corner
// with their point size.
struct FrameCase {
  const char* name;
  Routine draw;
  QStringList calls;
};

const QString kDot = QString(QChar(0xFF65));  // half-width middle dot

const QStringList kWallQuantityLines1 = {
    "rect 8 1 744 186",       "rect 744 140 968 1088",  "line 914 140 914 1088",
    "line 801 164 801 1088",  "line 858 164 858 1088",  "line 744 185 968 185",
    "line 744 164 914 164",
};
const QStringList kWallQuantityLines2 = {
    "line 8 49 744 49", "line 8 94 744 94", "line 8 139 744 139", "line 42 186 42 1",
};

const FrameCase kFrames[] = {
    {"BearingWall", DrawBearingWallBackground,
     QStringList(kWallQuantityLines1) << "text 800 150 10 壁倍率"
                                      << "text 925 160 10 Lx" << kWallQuantityLines2 << "text 15 7 10 Ly"},
    {"PanelQuasiWall", DrawPanelQuasiWallBackground,
     QStringList(kWallQuantityLines1) << "text 800 150 10 有効壁倍率"
                                      << "text 925 160 10 壁長x" << kWallQuantityLines2
                                      << "text 13 7 10 壁長" << "text 15 18 10 y"},
    {"QuarterWall", DrawQuarterWallBackground,
     {"rect 8 49 744 139", "rect 744 155 858 1088", "line 801 155 801 1088", "line 744 185 858 185",
      "text 765 164 10 Lx", "text 820 164 10 計", "line 8 94 744 94", "line 42 139 42 49",
      "text 15 119 10 Ly", "text 15 74 10 計"}},
    {"Rigidity", DrawRigidityBackground,
     {"rect 758 120 958 1088", "line 822 120 822 1088", "line 886 120 886 1088", "line 758 168 958 168",
      "text 778 140 10 Lx", "text 851 140 10 Y", "text 907 140 10 Lx" + kDot + "Y",
      "rect 8 18 758 168", "line 8 72 758 72", "line 8 120 758 120", "line 47 168 47 18",
      "text 15 45 10 Ly" + kDot + "X", "text 15 89 10 X", "text 15 138 10 Ly"}},
    {"Torsion", DrawTorsionBackground,
     {"rect 758 120 958 1088", "line 822 120 822 1088", "line 886 120 886 1088", "line 758 168 958 168",
      "text 778 140 10 Lx",
      "text 851 140 10 Y", "line 851 139 858 139",
      "text 907 140 10 Lx" + kDot + "Y", "line 926 139 933 139", "text 936 135 8 2",
      "rect 8 18 758 168", "line 8 72 758 72", "line 8 120 758 120", "line 47 168 47 18",
      // The square of Ly·X̄ a pixel left of its place in the layout, clear of the column rule at x 47.
      "text 15 45 10 Ly" + kDot + "X", "line 34 41 41 41", "text 41 39 8 2",
      "text 15 89 10 X", "line 15 87 22 87",
      "text 15 138 10 Ly"}},
    {"QuarterPlan", DrawQuarterPlanBackground, {}},
    {"Gravity", DrawGravityBackground, {}},
};

TEST(ResultBackground, Frames) {
  for (const auto& k : kFrames) {
    SCOPED_TRACE(k.name);
    const Drawn d(k.draw);
    EXPECT_EQ(DumpAll(d.frame), k.calls);
    // Black solid pen, clear brush: texts without a background box in the
    // paint box's own face and colour.
    for (const auto& f : d.frame) {
      EXPECT_EQ(f.Pen, kBlackPen);
      EXPECT_EQ(f.Brush.Style, BrushStyle::Clear);
      if (f.Op == CanvasOp::Text) {
        EXPECT_EQ(f.Font.Name, kPaintBoxFace);
        EXPECT_EQ(f.Font.Color, clBlack);
      }
    }
  }
}

// The rigidity page writes the torsion page's headings without bars and
// squares; the dot in them is U+FF65, not the full-width U+30FB.
TEST(ResultBackground, TorsionHeadingsAddBarsAndSquares) {
  auto texts = [](Routine r, bool withSquares) {
    const Drawn d(r);
    QStringList t;
    for (const auto& c : d.frame)
      if (c.Op == CanvasOp::Text && (withSquares || c.Text != "2")) t << c.Text;
    return t;
  };
  auto shortLines = [](Routine r) {
    const Drawn d(r);
    int n = 0;
    for (const auto& c : d.frame)
      if (c.Op == CanvasOp::Line && c.Y1 == c.Y2 && c.X2 - c.X1 == 7) ++n;
    return n;
  };
  EXPECT_EQ(texts(DrawRigidityBackground, true), texts(DrawTorsionBackground, false));
  EXPECT_EQ(texts(DrawTorsionBackground, true).count("2"), 2);
  EXPECT_EQ(texts(DrawRigidityBackground, true).count("2"), 0);
  EXPECT_EQ(shortLines(DrawTorsionBackground), 4);
  EXPECT_EQ(shortLines(DrawRigidityBackground), 0);
  for (const QString& t : texts(DrawTorsionBackground, true)) EXPECT_FALSE(t.contains(QChar(0x30FB))) << t.toStdString();
  EXPECT_TRUE(texts(DrawTorsionBackground, true).contains(QStringLiteral(u"Lx\uFF65Y")));
}

// What each routine leaves: pages with a frame the black frame pen, a clear
// brush and size 10 in the face and colour the canvas had; pages without one
// the blue grid pen, a clear brush and the font as it was.
TEST(ResultBackground, StateLeft) {
  struct Case {
    const char* name;
    Routine draw;
    CanvasPen pen;
    int fontSize;
  } cases[] = {
      {"BearingWall", DrawBearingWallBackground, kBlackPen, 10},
      {"PanelQuasiWall", DrawPanelQuasiWallBackground, kBlackPen, 10},
      {"QuarterPlan", DrawQuarterPlanBackground, kBluePen, 12},
      {"QuarterWall", DrawQuarterWallBackground, kBlackPen, 10},
      {"Rigidity", DrawRigidityBackground, kBlackPen, 10},
      {"Torsion", DrawTorsionBackground, kBlackPen, 10},
      {"Gravity", DrawGravityBackground, kBluePen, 12},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    RecordingCanvas c;
    c.SetPen({clRed, 3, PenStyle::Dot, PenMode::Xor});
    c.SetSolidBrush(clYellow);
    c.SetFont({kPlanTextFace, 12, clNavy});
    k.draw(c);
    EXPECT_EQ(c.Pen(), k.pen);
    EXPECT_EQ(c.Brush().Style, BrushStyle::Clear);
    EXPECT_EQ(c.Font(), (CanvasFont{kPlanTextFace, k.fontSize, clNavy}));
    for (const auto& t : c.CallsOf(CanvasOp::Text)) {
      EXPECT_EQ(t.Font.Name, kPlanTextFace);
      EXPECT_EQ(t.Font.Color, clNavy);
    }
  }
}

// The backgrounds read no project value: the zoom of the plan editors leaves
// them as they are.
TEST(ResultBackground, SameAtAnyZoom) {
  const int saved = Project.ZoomPercent;
  for (const auto& k : kGrids) {
    SCOPED_TRACE(k.name);
    QStringList first;
    for (int zoom : {100, 200, 0}) {
      Project.ZoomPercent = zoom;
      RecordingCanvas c;
      k.draw(c);
      const QStringList now = DumpAll(c.Calls());
      if (first.isEmpty())
        first = now;
      else
        EXPECT_EQ(now, first) << zoom;
    }
  }
  Project.ZoomPercent = saved;
}

// Through the image canvas: the lowered grid, the frame's edges (right and
// bottom edges excluded) and the torsion bars land on the pixels the
// recording names.
TEST(ResultBackground, TorsionPageInAnImage) {
  QImage img(970, 1120, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter painter(&img);
    QPainterCanvas c(painter);
    DrawTorsionBackground(c);
  }
  auto at = [&](int x, int y) { return img.pixelColor(x, y); };
  EXPECT_EQ(at(64, 192), clBlue);     // X0 meets Y27
  EXPECT_EQ(at(64, 191), clWhite);    // nothing above the lowered grid
  EXPECT_EQ(at(672, 1056), clWhite);  // a line's end point is not painted
  EXPECT_EQ(at(671, 1056), clBlue);
  EXPECT_EQ(at(664, 1048), clBlue);   // the last dot
  EXPECT_EQ(at(758, 600), clBlack);   // the right table's left edge
  EXPECT_EQ(at(957, 600), clBlack);   // its right edge, one inside the rectangle
  EXPECT_EQ(at(958, 600), clWhite);
  for (int x = 851; x < 858; ++x) EXPECT_EQ(at(x, 139), clBlack) << x;  // the bar over Y
  EXPECT_EQ(at(858, 139), clWhite);
}

}  // namespace
