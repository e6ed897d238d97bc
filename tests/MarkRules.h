#pragma once
// The rule of the centre marks on a recorded plan sheet: the character of each mark ("剛" by the centre of rigidity,
// drawn as two rings; "重" by the centre of gravity, one ring) reads as its own mark's. It stands clear: it crosses no
// wall bar (the grey rectangles and polygons) and no ring of another mark, and keeps a quarter em from every other
// text. Of two marks more than half an em apart, the middle of its cell stands nearer its own mark's centre than the
// other's by a quarter em at least (and of two more than an em apart, its cell nearer its own mark). It stands within
// half an em of its own ring with nothing (no other text, bar or ring) between it and its mark; only where the page
// has no such place may it stand farther (as where two centres overlap, whose rings and crosses lie between each
// character and its mark), and beyond a module of its ring, where two centres overlap, only where nothing within a
// module is clear. Its own ring it meets only at the layout's place. A character more than half an em off its ring
// where the two centres stand more than half an em apart, and any character beyond a module, is joined to its ring by
// a leader: one or two thin lines from its cell to its own ring, through no text and along no bar or line of the page
// (a stretch within a bar or a line's band longer than twice the band's width), off the other mark's rings but where
// its own ring lies within the other's reach. It may cross a bar or a line, but no stretch of it runs beside a bar's
// side, a grid line, a dimension line or a rule, within 30 degrees of it and less than a quarter em from it (on it
// included), for more than half an em: there it would read as that line's outline. A character with no such place stands in the key instead: beside a copy
// of its mark (drawn after the page's own marks), the two clear of every text, bar, line and mark of the page by a
// quarter em, and no character of its kind at the mark. Measured on the recorded calls, in the faces the page names
// at the resolution it was drawn for.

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

// The lines of the page, any pen, with the place of their call.
struct PageLine {
  QLineF line;
  int width = 1;
  bool solid = true;
  std::size_t order = 0;
};

inline std::vector<PageLine> Lines(const RecordingCanvas& page) {
  std::vector<PageLine> out;
  const auto& calls = page.Calls();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const CanvasCall& c = calls[k];
    if (c.Op != CanvasOp::Line) continue;
    out.push_back({QLineF(c.X1, c.Y1, c.X2, c.Y2), c.Pen.Width, c.Pen.Style == PenStyle::Solid, k});
  }
  return out;
}

// How long a stretch of a segment lies within a polygon (sampled every half pixel).
inline double LengthWithin(const QLineF& s, const QPolygonF& poly) {
  const int n = std::max(2, static_cast<int>(std::ceil(s.length() * 2)));
  double inside = 0;
  for (int i = 0; i < n; ++i)
    if (poly.containsPoint(s.pointAt((i + 0.5) / n), Qt::OddEvenFill)) inside += s.length() / n;
  return inside;
}

// Whether a segment runs along a band (a bar, a line's pen and a pixel either side): its stretch within is longer
// than twice the band's width and two pixels.
inline bool RunsAlong(const QLineF& s, const QPolygonF& band) {
  const QRectF r = band.boundingRect();
  return LengthWithin(s, band) > 2 * std::min(r.width(), r.height()) + 2;
}

inline QPolygonF LineBand(const QLineF& l, int width) {
  const double half = width / 2.0 + 1;
  return QPolygonF(QRectF(QPointF(std::min(l.x1(), l.x2()) - half, std::min(l.y1(), l.y2()) - half),
                          QPointF(std::max(l.x1(), l.x2()) + half + 1, std::max(l.y1(), l.y2()) + half + 1)));
}

// The leader of a character: a thin solid line from its cell (within 1.5 pixels) to its own ring, or two, the second
// going on from the first's end; empty where there is none.
inline std::vector<PageLine> LeaderOf(const Cell& ch, const Mark& own, const std::vector<PageLine>& lines) {
  const double penHalf = own.outer - own.radius;
  const auto onRing = [&](QPointF p) {
    const double r = QLineF(p, own.centre).length();
    return r >= own.radius - penHalf - 1.5 && r <= own.outer + 1;
  };
  for (const PageLine& a : lines) {
    if (!a.solid || a.width != 1) continue;
    for (const bool reversed : {false, true}) {
      const QPointF from = reversed ? a.line.p2() : a.line.p1(), to = reversed ? a.line.p1() : a.line.p2();
      if (DistanceToBox(from, ch.box) > 1.5) continue;
      const PageLine first{QLineF(from, to), a.width, a.solid, a.order};
      if (onRing(to)) return {first};
      for (const PageLine& b : lines) {
        if (&b == &a || !b.solid || b.width != 1) continue;
        if (b.line.p1() == to && onRing(b.line.p2())) return {first, b};
        if (b.line.p2() == to && onRing(b.line.p1()))
          return {first, PageLine{QLineF(b.line.p2(), b.line.p1()), b.width, b.solid, b.order}};
      }
    }
  }
  return {};
}

inline std::string Named(const QLineF& l) {
  return "the line (" + std::to_string(l.x1()) + ", " + std::to_string(l.y1()) + ")-(" + std::to_string(l.x2()) + ", " +
         std::to_string(l.y2()) + ")";
}

// How far a stretch of a leader runs side by side with a line (a bar's side, a grid line, a dimension line): the
// length of the stretch, on the one side of the line where it is longer, whose foot on the line falls within it and
// that stands less than `near` from it (on it included); none where the two meet at 30 degrees or more. A crossing at
// 30 degrees stands within `near` of the line for 2 `near` on either side (sampled every half pixel).
inline double SideBySide(const QLineF& s, const QLineF& l, double near) {
  const double length = l.length();
  if (length <= 0 || s.length() <= 0) return 0;
  const double angle = std::fmod(s.angleTo(l), 180.0);
  if (std::min(angle, 180 - angle) >= 30) return 0;
  const QPointF along = (l.p2() - l.p1()) / length;
  const int n = std::max(2, static_cast<int>(std::ceil(s.length() * 2)));
  double left = 0, right = 0;
  for (int i = 0; i < n; ++i) {
    const QPointF p = s.pointAt((i + 0.5) / n) - l.p1();
    const double foot = p.x() * along.x() + p.y() * along.y();
    const double off = along.x() * p.y() - along.y() * p.x();
    if (foot < 0 || foot > length || std::abs(off) >= near) continue;
    if (off >= 0) left += s.length() / n;
    if (off <= 0) right += s.length() / n;
  }
  return std::max(left, right);
}

// The lines of the plan a leader keeps clear of: the grid's, the dimension lines, the tables' rules (every thin line
// but the leaders; the marks' crosses are drawn in their rings' wide pen).
inline std::vector<PageLine> PlanLines(const std::vector<PageLine>& lines,
                                       const std::vector<std::vector<PageLine>>& leaders) {
  std::vector<PageLine> out;
  for (const PageLine& l : lines) {
    if (l.width >= 3) continue;
    const bool leader = std::any_of(leaders.begin(), leaders.end(), [&](const std::vector<PageLine>& leader) {
      return std::any_of(leader.begin(), leader.end(), [&](const PageLine& m) { return m.order == l.order; });
    });
    if (!leader) out.push_back(l);
  }
  return out;
}

// What is wrong with a character's leader, or nothing. `plan`: the lines it keeps clear of (PlanLines).
inline std::string LeaderFault(const Cell& ch, const Mark& own, const std::vector<PageLine>& leader,
                               const std::vector<Mark>& marks, const std::vector<Cell>& cells,
                               const std::vector<QPolygonF>& bars, const std::vector<PageLine>& lines,
                               const std::vector<PageLine>& plan) {
  if (leader.empty()) return "has no leader to its ring";
  for (std::size_t k = 0; k < leader.size(); ++k) {
    const QLineF& s = leader[k].line;
    const QLineF rest = k == 0 ? QLineF(s.pointAt(std::min(1.0, 1.5 / std::max(1.0, s.length()))), s.p2()) : s;
    if (SegmentMeetsPolygon(rest, QPolygonF(ch.box.adjusted(0.5, 0.5, -0.5, -0.5))))
      return "has a leader back through its own cell";
    for (const Cell& other : cells)
      if (other.order != ch.order && SegmentMeetsPolygon(s, QPolygonF(other.box)))
        return "has a leader through " + Named(other);
    for (const QPolygonF& bar : bars) {
      if (RunsAlong(s, bar)) return "has a leader along " + Named(bar);
      for (int e = 0; e < bar.size(); ++e) {
        const QLineF side(bar[e], bar[(e + 1) % bar.size()]);
        const double beside = SideBySide(s, side, ch.em / 4);
        if (beside > ch.em / 2)
          return "has a leader " + std::to_string(beside / ch.em) + " em beside a side of " + Named(bar);
      }
    }
    for (const PageLine& l : plan) {
      const double beside = SideBySide(s, l.line, ch.em / 4);
      if (beside > ch.em / 2)
        return "has a leader " + std::to_string(beside / ch.em) + " em beside " + Named(l.line);
    }
    for (const PageLine& l : lines) {
      const bool mine = std::any_of(leader.begin(), leader.end(), [&](const PageLine& m) { return m.order == l.order; });
      if (mine || (l.line.dx() != 0 && l.line.dy() != 0)) continue;
      if (RunsAlong(s, LineBand(l.line, l.width))) return "has a leader along " + Named(l.line);
    }
    for (const Mark& m : marks) {
      if (&m == &own) continue;
      // Where its own ring lies within the other mark's reach, the leader cannot but cross it.
      if (QLineF(m.centre, own.centre).length() + own.outer <= Reach(m, m.rings == 2) + 1) continue;
      if (SegmentDistance(m.centre, s) <= m.outer) return "has a leader across the other mark's ring";
    }
  }
  return {};
}

}  // namespace mark_rules

// Each "剛" and "重" of the page by its own mark or in the key, as the file's opening says.
inline void ExpectMarksBesideTheirCharacters(const std::string& sheet, const RecordingCanvas& page, int dpi) {
  using namespace mark_rules;
  const std::vector<Mark> marks = Marks(page);
  const std::vector<Cell> cells = Cells(page, dpi);
  const std::vector<QPolygonF> bars = Bars(page);
  const std::vector<PageLine> lines = Lines(page);
  // The lines of the plan: every thin line but those joining a character to its own mark's ring.
  std::vector<std::vector<PageLine>> drawn;
  for (const Cell& ch : cells) {
    const bool rigidity = ch.text == QStringLiteral("剛");
    if (!rigidity && ch.text != QStringLiteral("重")) continue;
    const auto own = std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.rings == (rigidity ? 2 : 1); });
    if (own != marks.end()) drawn.push_back(LeaderOf(ch, *own, lines));
  }
  const std::vector<PageLine> plan = PlanLines(lines, drawn);
  std::vector<std::vector<PageLine>> leaders;
  for (const Cell& ch : cells) {
    const bool rigidity = ch.text == QStringLiteral("剛");
    if (!rigidity && ch.text != QStringLiteral("重")) continue;
    const int rings = rigidity ? 2 : 1;
    // The page's own mark is the first of its kind; any later one is its copy in the key.
    const auto own = std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.rings == rings; });
    if (own == marks.end()) {
      ADD_FAILURE() << sheet << ": " << Named(ch) << " has no mark";
      continue;
    }
    const auto copy = std::find_if(own + 1, marks.end(), [&](const Mark& m) {
      return m.rings == rings && DistanceToBox(m.centre, ch.box) <= Reach(m, rigidity) + ch.em;
    });
    if (copy != marks.end()) {
      // In the key: beside the copy of its mark, the two clear of everything else on the page, and no character of
      // its kind at the mark.
      const double reach = Reach(*copy, rigidity);
      const QRectF mark(copy->centre - QPointF(reach, reach), copy->centre + QPointF(reach, reach));
      const QRectF key = (mark | ch.box).adjusted(-ch.em / 4, -ch.em / 4, ch.em / 4, ch.em / 4);
      EXPECT_LE(ch.box.left() - mark.right(), ch.em / 2) << sheet << ": " << Named(ch) << " stands off its key's mark";
      EXPECT_TRUE(ch.box.top() < copy->centre.y() && ch.box.bottom() > copy->centre.y())
          << sheet << ": " << Named(ch) << " not beside its key's mark";
      for (const Cell& other : cells) {
        if (other.order == ch.order) continue;
        EXPECT_FALSE(key.intersects(other.box)) << sheet << ": the key of " << Named(ch) << " meets " << Named(other);
        EXPECT_FALSE(other.text == ch.text) << sheet << ": " << Named(ch) << " in the key, " << Named(other) << " too";
      }
      for (const QPolygonF& bar : bars)
        EXPECT_FALSE(bar.intersects(QPolygonF(key))) << sheet << ": the key of " << Named(ch) << " meets " << Named(bar);
      for (const PageLine& l : lines) {
        // The copy's own cross.
        if (mark.adjusted(-1, -1, 1, 1).contains(l.line.p1()) && mark.adjusted(-1, -1, 1, 1).contains(l.line.p2()))
          continue;
        EXPECT_FALSE(SegmentMeetsPolygon(l.line, QPolygonF(key.adjusted(-l.width, -l.width, l.width, l.width))))
            << sheet << ": the key of " << Named(ch) << " meets a line";
      }
      for (const Mark& m : marks)
        if (&m != &*copy)
          EXPECT_GT(DistanceToBox(m.centre, key), Reach(m, m.rings == 2)) << sheet << ": the key of " << Named(ch)
                                                                         << " meets a mark";
      continue;
    }
    const double ownDistance = DistanceToBox(own->centre, ch.box);
    const double module = 32 * 3.135 * Scale(*own, rigidity);  // 32 plan pixels, 3.135 units of the page each
    // The layout's place is rounded, and the scale read back from a rounded ring.
    const bool atLayoutPlace = QLineF(QPointF(ch.at), LayoutPlace(*own, rigidity)).length() <= 4.0;
    // Where it stands unclear or nearer the other mark.
    double apart = 1e300;
    std::vector<std::string> faults;
    if (!atLayoutPlace && ownDistance <= own->outer) faults.push_back("on its own ring");
    for (const Mark& m : marks) {
      if (&m == &*own) continue;
      const double d = DistanceToBox(m.centre, ch.box);
      if (d <= m.outer) faults.push_back("on the ring of another mark");
      if (m.rings == rings) continue;  // its own mark's copy in the key
      apart = std::min(apart, QLineF(m.centre, own->centre).length());
      const double between = QLineF(m.centre, own->centre).length();
      if (between > ch.em / 2 && Margin(ch.box, *own, m) < ch.em / 4)
        faults.push_back("reads as the other mark's: its middle stands " +
                         std::to_string(QLineF(ch.box.center(), own->centre).length()) +
                         " px from its own mark's centre and " +
                         std::to_string(QLineF(ch.box.center(), m.centre).length()) + " px from the other's (em " +
                         std::to_string(ch.em) + ")");
      if (between > ch.em && ownDistance >= d) faults.push_back("nearer the other mark than its own");
    }
    const QPolygonF box(ch.box);
    for (const QPolygonF& bar : bars)
      if (bar.intersects(box)) faults.push_back("on " + Named(bar));
    const QRectF room = ch.box.adjusted(-ch.em / 4, -ch.em / 4, ch.em / 4, ch.em / 4);
    for (const Cell& other : cells)
      if (other.order != ch.order && room.intersects(other.box)) faults.push_back("within a quarter em of " + Named(other));
    for (const std::string& f : faults) ADD_FAILURE() << sheet << ": " << Named(ch) << " " << f;
    const double fromRing = ownDistance - own->outer;
    // A leader wherever the character stands more than half an em off its ring of centres apart, or beyond a module.
    if ((fromRing > ch.em / 2 && apart > ch.em / 2) || fromRing > module) {
      const std::vector<PageLine> leader = LeaderOf(ch, *own, lines);
      const std::string fault = LeaderFault(ch, *own, leader, marks, cells, bars, lines, plan);
      EXPECT_EQ(fault, "") << sheet << ": " << Named(ch) << " stands " << fromRing << " px from its ring";
      for (const auto& before : leaders)
        for (const PageLine& a : before)
          for (const PageLine& b : leader)
            EXPECT_NE(a.line.intersects(b.line, nullptr), QLineF::BoundedIntersection)
                << sheet << ": the leader of " << Named(ch) << " crosses the other's";
      leaders.push_back(leader);
    }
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
    const bool beside = fromRing <= ch.em / 2 && between.empty();
    if (beside) continue;
    // Farther only where the page has no place beside its mark (measured 4 pixels stricter: the placement looks there
    // on a grid of 2 pixels, a pixel clear); of two centres together, beyond a module only where nothing within a
    // module is clear (7 pixels stricter: a grid of 4 pixels there).
    EXPECT_FALSE(PlaceExists(ch, *own, rigidity, marks, cells, bars, ch.em / 2, true, 4.0, 2.0))
        << sheet << ": " << Named(ch) << " stands " << fromRing << " px from its ring"
        << (between.empty() ? "" : ", " + between + " between it and its mark")
        << ", though a place within half an em of its ring is clear";
    if (fromRing > module && apart <= ch.em / 2)
      EXPECT_FALSE(PlaceExists(ch, *own, rigidity, marks, cells, bars, module, false, 7.0, 4.0))
          << sheet << ": " << Named(ch) << " stands " << fromRing << " px from its ring (module " << module
          << "), though a place within a module is clear";
  }
}
