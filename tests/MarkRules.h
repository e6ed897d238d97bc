#pragma once
// The rule of the centre marks on a recorded plan sheet: the character of each mark ("剛" by the centre of rigidity,
// drawn as two rings; "重" by the centre of gravity, one ring) stands within half an em of its own mark's ring, nearer
// its own mark than another standing more than an em away, crosses no wall bar (the grey rectangles and polygons) and
// no ring, keeps a quarter em from every other text, and has nothing (no other text, bar or ring) between it and its
// mark. Measured on the recorded calls, in the faces the page names at the resolution it was drawn for.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TextRules.h"
#include "draw/RecordingCanvas.h"
#include "draw/Style.h"

namespace mark_rules {

// A mark: its rings (concentric ellipses drawn in a clear brush and a solid pen wider than the plan's lines).
struct Mark {
  QPointF centre;
  double radius = 0;  // the outer ring's
  double outer = 0;   // the outer ring's outer edge: its radius and half its pen
  int rings = 0;
};

struct Cell {
  QRectF box;
  double em = 0;
  QString text;
  QPoint at;
  std::size_t order = 0;
};

inline std::vector<Mark> Marks(const RecordingCanvas& page) {
  std::vector<Mark> marks;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Ellipse)) {
    if (c.Brush.Style != BrushStyle::Clear || c.Pen.Style != PenStyle::Solid || c.Pen.Width < 3) continue;
    const QPointF centre((c.X1 + c.X2) / 2.0, (c.Y1 + c.Y2) / 2.0);
    const double radius = (c.X2 - c.X1) / 2.0;
    auto m = std::find_if(marks.begin(), marks.end(),
                          [&](const Mark& k) { return QLineF(k.centre, centre).length() <= 1.0; });
    if (m == marks.end()) {
      marks.push_back({centre, 0, 0, 0});
      m = marks.end() - 1;
    }
    m->radius = std::max(m->radius, radius);
    m->outer = std::max(m->outer, radius + c.Pen.Width / 2.0);
    ++m->rings;
  }
  return marks;
}

// The text cells of the page (TextRules.h), as the mark rules measure them.
inline std::vector<Cell> Cells(const RecordingCanvas& page, int dpi) {
  std::vector<Cell> cells;
  for (const TextCell& t : TextCells(page, dpi))
    cells.push_back({QRectF(t.box), static_cast<double>(t.em), t.text, t.at, t.order});
  return cells;
}

// The wall bars: rectangles and polygons filled grey, their outlines included.
inline std::vector<QPolygonF> Bars(const RecordingCanvas& page) {
  std::vector<QPolygonF> bars;
  for (const CanvasCall& c : page.Calls()) {
    if (c.Brush.Style != BrushStyle::Solid || c.Brush.Color != clGray) continue;
    const double half = c.Pen.Width / 2.0;
    if (c.Op == CanvasOp::Rectangle)
      bars.push_back(QPolygonF(QRectF(QPointF(c.X1 - half, c.Y1 - half), QPointF(c.X2 - 1 + half, c.Y2 - 1 + half))));
    if (c.Op == CanvasOp::Polygon) {
      QPolygonF poly;
      for (const QPoint& p : c.Points) poly << QPointF(p);
      bars.push_back(poly);
    }
  }
  return bars;
}

inline double DistanceToBox(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

// What lies between a character and its mark: the line from the cell's middle to the mark's centre, from where it
// leaves the cell to where it meets the ring; none where the two meet.
inline std::vector<QLineF> BetweenLine(const QRectF& box, const Mark& m) {
  const QLineF whole(box.center(), m.centre);
  const auto exit = [](double from, double d, double low, double high) {
    return d > 0 ? (high - from) / d : d < 0 ? (low - from) / d : 1e300;
  };
  const double leave = std::min(exit(whole.x1(), whole.dx(), box.left(), box.right()),
                                exit(whole.y1(), whole.dy(), box.top(), box.bottom()));
  const double ring = whole.length() > 0 ? 1 - m.outer / whole.length() : 0;
  if (leave >= ring) return {};
  return {QLineF(whole.pointAt(leave), whole.pointAt(ring))};
}

inline bool SegmentMeetsPolygon(const QLineF& s, const QPolygonF& poly) {
  if (poly.containsPoint(s.p1(), Qt::OddEvenFill) || poly.containsPoint(s.p2(), Qt::OddEvenFill)) return true;
  for (int k = 0; k < poly.size(); ++k) {
    const QLineF edge(poly[k], poly[(k + 1) % poly.size()]);
    if (s.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
  }
  return false;
}

inline double SegmentDistance(QPointF p, const QLineF& s) {
  const double len2 = s.dx() * s.dx() + s.dy() * s.dy();
  if (len2 <= 0) return QLineF(p, s.p1()).length();
  const double t = std::clamp(((p.x() - s.x1()) * s.dx() + (p.y() - s.y1()) * s.dy()) / len2, 0.0, 1.0);
  return QLineF(p, s.pointAt(t)).length();
}

inline std::string Named(const Cell& c) {
  return "\"" + c.text.toStdString() + "\" at (" + std::to_string(c.at.x()) + ", " + std::to_string(c.at.y()) + ")";
}

inline std::string Named(const QPolygonF& bar) {
  const QRectF r = bar.boundingRect();
  return "the wall bar (" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")-(" +
         std::to_string(r.right()) + ", " + std::to_string(r.bottom()) + ")";
}

// The place the layout gives a mark's character, from its mark's outer ring (20 units of the page for the centre of
// rigidity, 15 for the centre of gravity): 剛 at (RX − 20 s, RY − 60 s), 重 at (GX − 20 s, GY + 30 s).
inline QPointF LayoutPlace(const Mark& m, bool rigidity) {
  const double s = m.radius / (rigidity ? 20.0 : 15.0);
  return {m.centre.x() - 20 * s, m.centre.y() + (rigidity ? -60 : 30) * s};
}

}  // namespace mark_rules

// Each "剛" and "重" of the page by its own mark, as the file's opening says. Its own ring may meet the character only
// at the layout's place (剛 stands on its ring there); anywhere else the character keeps clear of it.
inline void ExpectMarksBesideTheirCharacters(const std::string& sheet, const RecordingCanvas& page, int dpi) {
  using namespace mark_rules;
  const std::vector<Mark> marks = Marks(page);
  const std::vector<Cell> cells = Cells(page, dpi);
  const std::vector<QPolygonF> bars = Bars(page);
  for (const Cell& ch : cells) {
    const bool rigidity = ch.text == QStringLiteral("剛");
    if (!rigidity && ch.text != QStringLiteral("重")) continue;
    const auto own =
        std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.rings == (rigidity ? 2 : 1); });
    if (own == marks.end()) {
      ADD_FAILURE() << sheet << ": " << Named(ch) << " has no mark";
      continue;
    }
    const double ownDistance = DistanceToBox(own->centre, ch.box);
    EXPECT_LE(ownDistance - own->outer, ch.em / 2)
        << sheet << ": " << Named(ch) << " stands " << ownDistance - own->outer << " px from its ring (em " << ch.em
        << ")";
    // The layout's place is rounded, and the scale read back from a rounded ring.
    const bool atLayoutPlace = QLineF(QPointF(ch.at), LayoutPlace(*own, rigidity)).length() <= 4.0;
    if (!atLayoutPlace) {
      EXPECT_GT(ownDistance, own->outer) << sheet << ": " << Named(ch) << " on its own ring";
    }
    for (const Mark& m : marks) {
      if (&m == &*own) continue;
      const double d = DistanceToBox(m.centre, ch.box);
      EXPECT_GT(d, m.outer) << sheet << ": " << Named(ch) << " on the ring of the other mark";
      if (QLineF(m.centre, own->centre).length() > ch.em) {
        EXPECT_LT(ownDistance, d) << sheet << ": " << Named(ch) << " nearer the other mark than its own";
      }
    }
    const QPolygonF box(ch.box);
    for (const QPolygonF& bar : bars) EXPECT_FALSE(bar.intersects(box)) << sheet << ": " << Named(ch) << " on " << Named(bar);
    const QRectF room = ch.box.adjusted(-ch.em / 4, -ch.em / 4, ch.em / 4, ch.em / 4);
    for (const Cell& other : cells) {
      if (other.order != ch.order) {
        EXPECT_FALSE(room.intersects(other.box)) << sheet << ": " << Named(other) << " within a quarter em of " << Named(ch);
      }
    }
    for (const QLineF& s : BetweenLine(ch.box, *own)) {
      for (const Cell& other : cells) {
        if (other.order != ch.order) {
          EXPECT_FALSE(SegmentMeetsPolygon(s, QPolygonF(other.box)))
              << sheet << ": " << Named(other) << " between " << Named(ch) << " and its mark";
        }
      }
      for (const QPolygonF& bar : bars)
        EXPECT_FALSE(SegmentMeetsPolygon(s, bar)) << sheet << ": " << Named(bar) << " between " << Named(ch)
                                                  << " and its mark";
      for (const Mark& m : marks) {
        if (&m != &*own) {
          EXPECT_GT(SegmentDistance(m.centre, s), m.outer)
              << sheet << ": the other mark's ring between " << Named(ch) << " and its mark";
        }
      }
    }
  }
}
