// The marks' rule on a leader beside the lines of the plan: a leader may cross a bar or a line, but no stretch of it
// runs within 30 degrees of a bar's side, a grid line or a dimension line, less than a quarter em from it, side by side
// for more than half an em. Small pages drawn by hand as the torsion plan draws its items, read back and measured as
// the rule reads a printed sheet. Core only, 600 dpi.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <string>
#include <vector>

#include "../MarkRules.h"
#include "draw/Canvas.h"
#include "draw/RecordingCanvas.h"

namespace {

constexpr int kDpi = 600;
// The centre of gravity's mark at scale 1.4: one ring of radius 21 in a pen of 4, a cross of 35 each way.
const QPoint kCentre(1000, 1000);
constexpr int kRing = 21;

enum class Item { None, Bar, GridLine, DimensionLine };

// A leader from "重" to its ring and one item beside it, in ems from the point where the leader meets the ring.
struct Case {
  const char* name;
  std::vector<QPointF> leader;  // from the character's cell to the ring; the last point is the ring's
  Item item;
  QRectF bar;   // Bar: its painted area
  QLineF line;  // GridLine, DimensionLine
  const char* fault;  // what the rule says of the leader; "" where it passes
};

int Em() { return Canvas::FontPixelSize(8, kDpi); }

// A point of the case, in pixels: `p` ems from the ring's point lower left of the centre, at 135 degrees.
QPoint At(QPointF p) {
  const double em = Em();
  const QPointF ring = QPointF(kCentre) + QPointF(-kRing, kRing) / std::sqrt(2.0);
  return QPoint(static_cast<int>(std::lround(ring.x() + p.x() * em)), static_cast<int>(std::lround(ring.y() + p.y() * em)));
}

// The page: the item, the mark, the character (its cell's top edge on the leader's first point, the point at the
// middle of the edge, where the leader leaves it downward, or at its left edge's middle for a leader leaving
// rightward) and its leader.
void Draw(RecordingCanvas& page, const Case& k) {
  const int em = Em();
  if (k.item == Item::GridLine) page.SetPen(CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy});
  if (k.item == Item::GridLine || k.item == Item::DimensionLine) {
    if (k.item == Item::DimensionLine) page.SetPen(CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy});
    const QPoint a = At(k.line.p1()), b = At(k.line.p2());
    page.Line(a.x(), a.y(), b.x(), b.y());
    if (k.item == Item::DimensionLine) {
      page.SetSolidBrush(clBlack);
      for (const QPoint& p : {a, b}) page.Ellipse(p.x() - 8, p.y() - 8, p.x() + 8, p.y() + 8);
    }
  }
  if (k.item == Item::Bar) {
    page.SetPen(CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy});
    page.SetSolidBrush(clGray);
    const QPoint a = At(k.bar.topLeft()), b = At(k.bar.bottomRight());
    // Its outline half a pen outside the rectangle's corners: the painted area from a to b.
    page.Rectangle(a.x() + 1, a.y() + 1, b.x(), b.y());
  }
  page.SetPen(CanvasPen{clBlack, 4, PenStyle::Solid, PenMode::Copy});
  page.SetClearBrush();
  page.Ellipse(kCentre.x() - kRing, kCentre.y() - kRing, kCentre.x() + kRing, kCentre.y() + kRing);
  page.Line(kCentre.x() - 35, kCentre.y(), kCentre.x() + 35, kCentre.y());
  page.Line(kCentre.x(), kCentre.y() - 35, kCentre.x(), kCentre.y() + 35);
  page.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 8, clBlack});
  const QPoint start = At(k.leader.front()), next = At(k.leader[1]);
  if (next.x() > start.x() && next.y() == start.y())
    page.TextOut(start.x() - em, start.y() - em / 2, QStringLiteral("重"));
  else
    page.TextOut(start.x() - em / 2, start.y(), QStringLiteral("重"));
  page.SetPen(CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy});
  for (std::size_t i = 0; i + 1 < k.leader.size(); ++i) {
    const QPoint a = At(k.leader[i]), b = At(k.leader[i + 1]);
    page.Line(a.x(), a.y(), b.x(), b.y());
  }
}

// What the rule says of the character's leader on the page, read back from the page alone.
std::string Fault(const RecordingCanvas& page) {
  using namespace mark_rules;
  const std::vector<Mark> marks = Marks(page);
  const std::vector<Cell> cells = Cells(page, kDpi);
  const std::vector<QPolygonF> bars = Bars(page);
  const std::vector<PageLine> lines = Lines(page);
  if (marks.size() != 1 || cells.size() != 1) return "not read back";
  const std::vector<PageLine> leader = LeaderOf(cells.front(), marks.front(), lines);
  return LeaderFault(cells.front(), marks.front(), leader, marks, cells, bars, lines, PlanLines(lines, {leader}));
}

TEST(LeaderBesideLines, NoStretchRunsBesideABarOrALineForMoreThanHalfAnEm) {
  // Leaders from a character below the mark, straight up to the ring, 1.5 em long; or bent.
  const std::vector<QPointF> up{{0, 1.5}, {0, 0}};
  const std::vector<QPointF> tall{{0, 4.2}, {0, 0}};
  const std::vector<QPointF> slant{{-1.5, 1.5}, {0, 0}};            // 45 degrees
  const std::vector<QPointF> shallow{{-3, 1.4}, {0, 0}};            // 25 degrees from the level
  const std::vector<QPointF> bent{{-2.5, 1.5}, {0, 1.5}, {0, 0}};  // along, then up
  const Case cases[] = {
      // A Y wall's bar left of the leader, its side 0.15 em off, beside it for 0.8 em: the leader reads as its outline.
      {"beside a bar", up, Item::Bar, QRectF(QPointF(-0.5, 0.3), QPointF(-0.15, 1.1)), {}, "em beside a side of"},
      // The same 0.4 em long: a short stretch.
      {"short beside a bar", up, Item::Bar, QRectF(QPointF(-0.5, 0.5), QPointF(-0.15, 0.9)), {}, ""},
      // 0.3 em off: clear of it.
      {"a bar a quarter em off", up, Item::Bar, QRectF(QPointF(-0.65, 0.3), QPointF(-0.3, 1.1)), {}, ""},
      // Touching its side.
      {"touching a bar", up, Item::Bar, QRectF(QPointF(-0.35, 0.3), QPointF(0, 1.1)), {}, "em beside a side of"},
      // An X wall's bar across the leader.
      {"across a bar", up, Item::Bar, QRectF(QPointF(-1, 0.6), QPointF(1, 0.9)), {}, ""},
      // A grid line 0.19 em beside the leader for 3.5 em.
      {"along a grid line", tall, Item::GridLine, {}, QLineF(0.19, -0.5, 0.19, 3.5), "em beside the line"},
      // A grid line crossed at 45 degrees, and at 25.
      {"across a grid line at 45 degrees", slant, Item::GridLine, {}, QLineF(-3, 0.75, 3, 0.75), ""},
      {"across a grid line at 25 degrees", shallow, Item::GridLine, {}, QLineF(-4, 0.7, 3, 0.7), "em beside the line"},
      // A dimension line 0.2 em under the level stretch of a bent leader, for an em; and a long one 0.3 em under it.
      {"above a dimension line", bent, Item::DimensionLine, {}, QLineF(-1.8, 1.7, -0.8, 1.7), "em beside the line"},
      {"a dimension line a quarter em off", bent, Item::DimensionLine, {}, QLineF(-2.4, 1.8, 1, 1.8), ""},
      // Nothing beside it.
      {"alone", bent, Item::None, {}, {}, ""},
  };
  for (const Case& k : cases) {
    RecordingCanvas page{kDpi};
    Draw(page, k);
    const std::string fault = Fault(page);
    if (std::string(k.fault).empty())
      EXPECT_EQ(fault, "") << k.name;
    else
      EXPECT_NE(fault.find(k.fault), std::string::npos) << k.name << ": " << fault;
  }
}

// The measure itself: side by side on one side of the line, crossings at 30 degrees and more aside, a line's stretch
// beyond its ends aside.
TEST(LeaderBesideLines, SideBySideMeasuresTheLengthBesideTheLineOnOneSide) {
  const double near = 16;
  const struct {
    const char* name;
    QLineF stretch, line;
    double length;  // within a pixel
  } cases[] = {
      {"parallel, 10 px off, overlapping 80 px", QLineF(0, 10, 100, 10), QLineF(20, 0, 300, 0), 80},
      {"parallel, on the line", QLineF(0, 0, 100, 0), QLineF(-50, 0, 300, 0), 100},
      {"parallel, 16 px off", QLineF(0, 16, 100, 16), QLineF(0, 0, 100, 0), 0},
      {"reversed", QLineF(100, -10, 0, -10), QLineF(300, 0, 20, 0), 80},
      {"crossing at 20 degrees, the longer side",
       QLineF(QPointF(0, 0), QPointF(0, 0) + QPointF(std::cos(0.349), std::sin(0.349)) * 200), QLineF(-300, 30, 300, 30),
       near / std::sin(0.349)},
      {"crossing at 30 degrees", QLineF(0, 0, 100 * std::cos(0.5236), 100 * std::sin(0.5236)), QLineF(-300, 25, 300, 25),
       0},
      {"square", QLineF(0, -100, 0, 100), QLineF(-300, 0, 300, 0), 0},
  };
  for (const auto& k : cases) EXPECT_NEAR(mark_rules::SideBySide(k.stretch, k.line, near), k.length, 1.0) << k.name;
}

}  // namespace
