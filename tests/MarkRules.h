#pragma once
// The rule of the centre marks on a recorded plan sheet: the character of each mark ("剛" by the centre of rigidity,
// drawn as two rings; "重" by the centre of gravity, one ring) reads as its own mark's. It stands clear: it crosses no
// wall bar (the grey rectangles and polygons) and no ring of another mark, and keeps a quarter em from every other
// text. Of two marks more than half an em apart, the middle of its cell stands nearer its own mark's centre than the
// other's by a quarter em at least (and of two more than an em apart, its cell nearer its own mark). It stands within
// half an em of its own ring with nothing (no other text, bar or ring) between it and its mark; only where the page
// has no such place may it stand farther, within a module of its ring (as where two centres overlap, whose rings and
// crosses lie between each character and its mark). Its own ring it meets only at the layout's place, and that place is exempt
// from the rest only where the page has no clear place within a module of its ring that meets the margin (the
// placement's last resort). Measured on the recorded calls, in the faces the page names at the resolution it was
// drawn for.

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

// A mark: its rings (concentric ellipses drawn one after another in a clear brush and a solid pen wider than the
// plan's lines; two marks whose centres meet are told apart by the calls drawn between them).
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
  bool following = false;  // the call before was a ring
  for (const CanvasCall& c : page.Calls()) {
    const bool ring = c.Op == CanvasOp::Ellipse && c.Brush.Style == BrushStyle::Clear &&
                      c.Pen.Style == PenStyle::Solid && c.Pen.Width >= 3;
    if (!ring) {
      following = false;
      continue;
    }
    const QPointF centre((c.X1 + c.X2) / 2.0, (c.Y1 + c.Y2) / 2.0);
    const double radius = (c.X2 - c.X1) / 2.0;
    if (!following || QLineF(marks.back().centre, centre).length() > 1.0) marks.push_back({centre, 0, 0, 0});
    Mark& m = marks.back();
    m.radius = std::max(m.radius, radius);
    m.outer = std::max(m.outer, radius + c.Pen.Width / 2.0);
    ++m.rings;
    following = true;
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

// The scale of the page, read back from a mark's outer ring (20 units of the page for the centre of rigidity, 15 for
// the centre of gravity).
inline double Scale(const Mark& m, bool rigidity) { return m.radius / (rigidity ? 20.0 : 15.0); }

// The place the layout gives a mark's character: 剛 at (RX − 20 s, RY − 60 s), 重 at (GX − 20 s, GY + 30 s).
inline QPointF LayoutPlace(const Mark& m, bool rigidity) {
  const double s = Scale(m, rigidity);
  return {m.centre.x() - 20 * s, m.centre.y() + (rigidity ? -60 : 30) * s};
}

// How far a mark reaches from its centre: its cross, 25 units of the page each way, and half its pen.
inline double Reach(const Mark& m, bool rigidity) { return 25 * Scale(m, rigidity) + (m.outer - m.radius); }

// The margin by which the middle of a box stands nearer `own`'s centre than `other`'s.
inline double Margin(const QRectF& box, const Mark& own, const Mark& other) {
  return QLineF(box.center(), other.centre).length() - QLineF(box.center(), own.centre).length();
}

// Whether a cell of the size of `ch` could stand off its own mark's rings and cross, within `near` of its ring,
// clear, meeting the margin and, with `between`, with nothing between; every measure `room` pixels stricter than the
// rule (the margin twice that: a box moved by d changes the difference of its middle's distances by up to 2 d), so
// that a place found here, on a grid of `step`, is one that a search on a grid of less than `room` pixels, a pixel
// clear, finds too. The other mark's character counts as a text whichever was placed first.
inline bool PlaceExists(const Cell& ch, const Mark& own, bool rigidity, const std::vector<Mark>& marks,
                        const std::vector<Cell>& cells, const std::vector<QPolygonF>& bars, double near, bool between,
                        double room, double step) {
  const double em = ch.em, w = ch.box.width(), h = ch.box.height();
  const double reach = Reach(own, rigidity);
  const double span = own.outer + near + std::max(w, h);
  for (double x = own.centre.x() - span; x <= own.centre.x() + span; x += step)
    for (double y = own.centre.y() - span; y <= own.centre.y() + span; y += step) {
      const QRectF box(x, y, w, h);
      const double d = DistanceToBox(own.centre, box);
      if (d <= reach + room || d - own.outer > near - room) continue;
      const QRectF wide = box.adjusted(-room, -room, room, room);
      bool clear = true;
      for (const Mark& m : marks) {
        if (&m == &own) continue;
        const double apart = QLineF(m.centre, own.centre).length();
        const double other = DistanceToBox(m.centre, box);
        // The other mark's cross reaches as far as its own.
        clear = clear && other > std::max(m.outer, reach) + room;
        if (apart > em / 2) clear = clear && Margin(box, own, m) >= em / 4 + 2 * room;
        if (apart > em) clear = clear && d + room < other;
      }
      const QPolygonF polygon(wide);
      for (std::size_t k = 0; clear && k < bars.size(); ++k) clear = !bars[k].intersects(polygon);
      const QRectF spaced = box.adjusted(-em / 4 - room, -em / 4 - room, em / 4 + room, em / 4 + room);
      for (std::size_t k = 0; clear && k < cells.size(); ++k)
        clear = cells[k].order == ch.order || !spaced.intersects(cells[k].box);
      if (!clear) continue;
      bool blocked = false;
      for (const QLineF& s : between ? BetweenLine(box, own) : std::vector<QLineF>{}) {
        for (const Cell& other : cells)
          blocked = blocked || (other.order != ch.order &&
                                SegmentMeetsPolygon(s, QPolygonF(other.box.adjusted(-room, -room, room, room))));
        for (const QPolygonF& bar : bars) blocked = blocked || SegmentMeetsPolygon(s, bar);
        for (const Mark& m : marks)
          blocked = blocked || (&m != &own && SegmentDistance(m.centre, s) <= std::max(m.outer, reach) + room);
      }
      if (!blocked) return true;
    }
  return false;
}

}  // namespace mark_rules

// Each "剛" and "重" of the page by its own mark, as the file's opening says. A character left at its layout place
// where that place is not clear (the placement's last resort) passes only where the page has no clear place for it
// within a module of its ring.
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
    const double module = 32 * 3.135 * Scale(*own, rigidity);  // 32 plan pixels, 3.135 units of the page each
    // The layout's place is rounded, and the scale read back from a rounded ring.
    const bool atLayoutPlace = QLineF(QPointF(ch.at), LayoutPlace(*own, rigidity)).length() <= 4.0;
    // Where it stands unclear or nearer the other mark.
    std::vector<std::string> faults;
    if (!atLayoutPlace && ownDistance <= own->outer) faults.push_back("on its own ring");
    for (const Mark& m : marks) {
      if (&m == &*own) continue;
      const double d = DistanceToBox(m.centre, ch.box);
      if (d <= m.outer) faults.push_back("on the ring of the other mark");
      const double apart = QLineF(m.centre, own->centre).length();
      if (apart > ch.em / 2 && Margin(ch.box, *own, m) < ch.em / 4)
        faults.push_back("reads as the other mark's: its middle stands " +
                         std::to_string(QLineF(ch.box.center(), own->centre).length()) +
                         " px from its own mark's centre and " +
                         std::to_string(QLineF(ch.box.center(), m.centre).length()) + " px from the other's (em " +
                         std::to_string(ch.em) + ")");
      if (apart > ch.em && ownDistance >= d) faults.push_back("nearer the other mark than its own");
    }
    const QPolygonF box(ch.box);
    for (const QPolygonF& bar : bars)
      if (bar.intersects(box)) faults.push_back("on " + Named(bar));
    const QRectF room = ch.box.adjusted(-ch.em / 4, -ch.em / 4, ch.em / 4, ch.em / 4);
    for (const Cell& other : cells)
      if (other.order != ch.order && room.intersects(other.box)) faults.push_back("within a quarter em of " + Named(other));
    // The last resort: no clear place within a module (measured 7 pixels stricter: the placement looks there on a
    // grid of 4 pixels, a pixel clear).
    if (atLayoutPlace && !faults.empty() &&
        !PlaceExists(ch, *own, rigidity, marks, cells, bars, module, false, 7.0, 4.0))
      continue;
    for (const std::string& f : faults) ADD_FAILURE() << sheet << ": " << Named(ch) << " " << f;
    // Beside its mark: within half an em of its ring, nothing between.
    std::string between;
    for (const QLineF& s : BetweenLine(ch.box, *own)) {
      for (const Cell& other : cells)
        if (other.order != ch.order && between.empty() && SegmentMeetsPolygon(s, QPolygonF(other.box)))
          between = Named(other);
      for (const QPolygonF& bar : bars)
        if (between.empty() && SegmentMeetsPolygon(s, bar)) between = Named(bar);
      for (const Mark& m : marks)
        if (&m != &*own && between.empty() && SegmentDistance(m.centre, s) <= m.outer) between = "the other mark's ring";
    }
    const bool beside = ownDistance - own->outer <= ch.em / 2 && between.empty();
    if (beside) continue;
    // Farther only within a module of its ring, and only where the page has no place beside its mark (measured 4
    // pixels stricter: the placement looks there on a grid of 2 pixels, a pixel clear).
    EXPECT_LE(ownDistance - own->outer, module)
        << sheet << ": " << Named(ch) << " stands " << ownDistance - own->outer << " px from its ring (module "
        << module << ")";
    EXPECT_FALSE(PlaceExists(ch, *own, rigidity, marks, cells, bars, ch.em / 2, true, 4.0, 2.0))
        << sheet << ": " << Named(ch) << " stands " << ownDistance - own->outer << " px from its ring"
        << (between.empty() ? "" : ", " + between + " between it and its mark")
        << ", though a place within half an em of its ring is clear";
  }
}
