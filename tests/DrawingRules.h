#pragma once
// Helpers of the tests that hold the labels of a printed plan off the drawing of the other items and by their own: the
// items a page draws after its plan grid, read back from its recorded calls, and the cells of their labels, measured in
// the faces the page names at the resolution it was drawn for.

#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>
#include <climits>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TextRules.h"
#include "draw/RecordingCanvas.h"
#include "print/SheetFrame.h"

// What a drawing call paints, as the canvas paints it: a rectangle's outline is a band of the pen's width centred on
// its one-pixel outline (left..right − 1, top..bottom − 1), filled inside; a wide line covers its width across and
// half of it beyond each end; a line of one pixel is taken to its end. A slanted line is taken by its bounds.
inline QRect PaintedArea(const CanvasCall& c) {
  const int w = std::max(1, c.Pen.Width);
  const int half = w / 2;
  if (c.Op == CanvasOp::Rectangle)
    return QRect(QPoint(std::min(c.X1, c.X2) - half, std::min(c.Y1, c.Y2) - half),
                 QPoint(std::max(c.X1, c.X2) - 1 + half, std::max(c.Y1, c.Y2) - 1 + half));
  const int left = std::min(c.X1, c.X2), right = std::max(c.X1, c.X2);
  const int top = std::min(c.Y1, c.Y2), bottom = std::max(c.Y1, c.Y2);
  if (w == 1) return QRect(QPoint(left, top), QPoint(right, bottom));
  if (c.Y1 == c.Y2) return QRect(QPoint(left - half, c.Y1 - half), QPoint(right + half, c.Y1 - half + w - 1));
  if (c.X1 == c.X2) return QRect(QPoint(c.X1 - half, top - half), QPoint(c.X1 - half + w - 1, bottom + half));
  return QRect(QPoint(left - half, top - half), QPoint(right + half, bottom + half));
}

// One item drawn on a plan: a tally's bar, a column's square, a wall's lines (the band from its outermost line to the
// other, the room between them included), a mud wall's lines, a brace's strokes; `calls` are its drawing calls in
// order, a brace's triangle or crossed figure last (not part of its area: it stands on the wall by the layout, under
// the wall's own multiplier).
struct DrawnItem {
  QRect area;
  std::vector<std::size_t> calls;
  bool column;
};

// A label of a plan: a 7 pt text after the grid, with the item drawn just before it (the one it names; a label that
// follows another with no drawing between them names the same item, a quasi wall's reduction under its multiplier).
struct PlanLabel {
  TextCell cell;
  int item;  // index into the page's items, −1 for a label with no drawing of its own (a brace without its hatch)
  bool second;  // the second label of its item
};

struct PlanDrawing {
  std::vector<DrawnItem> items;
  std::vector<PlanLabel> labels;
};

// The distance between two boxes: the pixels between them across and down, taken together as the crow flies (0 for
// boxes that meet or touch).
inline double BoxDistance(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return std::hypot(dx, dy);
}

// The items and labels a page draws after its plan grid (whose last call is its label "Y0"); nothing for a page with
// no grid. Lines and rectangles in solid pens are drawing; a rectangle of pen 6 is a column's square, an item of its
// own; the other drawing calls since the last text make the item that the next text names. The drawing after the last
// label (a sheet's tables) is no item of the plan.
inline PlanDrawing ReadPlanDrawing(const RecordingCanvas& page, int dpi) {
  PlanDrawing out;
  const auto& calls = page.Calls();
  std::size_t from = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].Op == CanvasOp::Text && calls[i].Text == QStringLiteral("Y0")) from = i + 1;
  const std::vector<TextCell> cells = TextCells(page, dpi);
  int lastItem = -1;
  bool open = false, labelled = false;
  for (std::size_t i = from; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    if (c.Op == CanvasOp::Text) {
      if (c.Font.Size != 7) continue;
      // A second label with no drawing before it, written right after its item's first and within a few em of it,
      // is a quasi wall's reduction ("0.00"); any other (a brace's size without its hatch, a tally's table figure
      // after the plan) has no drawing of its own.
      static const QRegularExpression reduction(QStringLiteral("^\\d+\\.\\d\\d$"));
      for (const TextCell& cell : cells) {
        if (cell.order != i) continue;
        const PlanLabel* first = labelled && !out.labels.empty() ? &out.labels.back() : nullptr;
        const bool second = !open && first && reduction.match(c.Text).hasMatch() &&
                            BoxDistance(cell.box, first->cell.box) <= 4 * cell.em;
        out.labels.push_back({cell, open || second ? lastItem : -1, second});
      }
      labelled = open;
      open = false;
      continue;
    }
    if (c.Op == CanvasOp::Polygon && open) {
      out.items.back().calls.push_back(i);
      continue;
    }
    if ((c.Op != CanvasOp::Line && c.Op != CanvasOp::Rectangle) || c.Pen.Style != PenStyle::Solid) continue;
    const QRect area = PaintedArea(c);
    if (c.Op == CanvasOp::Rectangle && c.Pen.Width == 6) {
      out.items.push_back({area, {i}, true});
      continue;
    }
    if (open) {
      out.items.back().area |= area;
      out.items.back().calls.push_back(i);
    } else {
      out.items.push_back({area, {i}, false});
      open = true;
      labelled = false;
    }
    lastItem = static_cast<int>(out.items.size()) - 1;
  }
  if (!out.labels.empty())
    while (!out.items.empty() && out.items.back().calls.front() > out.labels.back().cell.order) out.items.pop_back();
  return out;
}

// Where the layout puts the label of an item, worked from the item's own drawing at page scale `s` (T: truncated,
// R: rounded half to even; a midpoint "a + c + (b − a) / 2" rounded in real arithmetic):
//   tally bar along X (Px1 + T6, Py − T9)–(Px2 − T6, Py + T9): (Round(Px1 − T36 + (Px2 − Px1) / 2), Py + T12);
//   tally bar along Y (Px − T6, Py2 − T6)–(Px + T9, Py1 + T6): (Px − T72, Round(Py1 − T27 + (Py2 − Py1) / 2));
//   wall along X, lines from X1 + T10 to X2 − T10 at Py ± T6: (Round(X1 − T36 + (X2 − X1) / 2), Py + T12);
//   wall along Y, lines from Y1 − T10 to Y2 + T10 at X1 − T6 and X1 + T8: (X1 − T66, Round(Y1 − T27 + (Y2 − Y1) / 2));
//   a quasi wall's reduction: T40 under its multiplier where that stands;
//   mud wall along X, lines from X1 + T12 to X2 − T12 at Py, Py ± T3: (Round(X1 + T3 + (X2 − X1) / 2), Py − T51);
//   mud wall along Y, lines from Y1 − T12 to Y2 + T12 at X1, X1 ± T3: (X1 − T50, Round(Y2 − T60 + (Y1 − Y2) / 2));
//   brace along X, its figure H ± R12, y ± R24: (H − R60, y + R24); along Y, x ± R24, G ± R12: (x + R42, G − R21).
// None for a label with no drawing of its own.
inline bool LayoutPlace(const RecordingCanvas& page, const PlanDrawing& d, const PlanLabel& l, long double s,
                        QPoint& at) {
  if (l.item < 0) return false;
  const auto T = [s](long double v) { return TruncAt(v, s); };
  const auto R = [s](long double v) { return RoundAt(v, s); };
  const auto mid = [](int first, int offset, int second) {
    return static_cast<int>(std::nearbyintl(first + offset + (static_cast<long double>(second) - first) / 2));
  };
  const DrawnItem& item = d.items[static_cast<std::size_t>(l.item)];
  const CanvasCall& c = page.Calls()[item.calls.front()];
  const CanvasCall& last = page.Calls()[item.calls.back()];
  if (last.Op == CanvasOp::Polygon) {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const QPoint& q : last.Points) {
      left = std::min(left, q.x()), right = std::max(right, q.x());
      top = std::min(top, q.y()), bottom = std::max(bottom, q.y());
    }
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    at = right - left < bottom - top ? QPoint(cx - R(60), cy + R(24)) : QPoint(cx + R(42), cy - R(21));
    return true;
  }
  if (c.Op == CanvasOp::Rectangle) {
    if (c.Y2 - c.Y1 == 2 * T(9))
      at = QPoint(mid(c.X1 - T(6), -T(36), c.X2 + T(6)), c.Y1 + T(9) + T(12));
    else
      at = QPoint(c.X1 + T(6) - T(72), mid(c.Y2 - T(6), -T(27), c.Y1 + T(6)));
    return true;
  }
  const bool alongX = c.Y1 == c.Y2;
  if (item.calls.size() == 3 && c.Pen.Width == 1) {  // a mud wall
    at = alongX ? QPoint(mid(c.X1 - T(12), T(3), c.X2 + T(12)), c.Y1 - T(51))
                : QPoint(c.X1 - T(50), mid(c.Y2 - T(12), -T(60), c.Y1 + T(12)));
    return true;
  }
  if (item.calls.size() == 2 && c.Pen.Width == 4 && (alongX || c.X1 == c.X2)) {  // a panel or quasi wall
    at = alongX ? QPoint(mid(c.X1 - T(10), -T(36), c.X2 + T(10)), c.Y1 - T(6) + T(12))
                : QPoint(c.X1 + T(6) - T(66), mid(c.Y1 + T(10), -T(27), c.Y2 - T(10)));
    return true;
  }
  return false;
}

// Where a quasi wall's reduction stands right under its multiplier `first`, one label with it: T(40) under the
// multiplier's place, or, where its cell there would run into the multiplier's (a cell taller than T(40)), a tenth of
// an em under that cell.
inline QPoint UnderItsMultiplier(const TextCell& first, const TextCell& second, long double s) {
  TextCell under = second;
  under.at = first.at + QPoint(0, TruncAt(40, s));
  under.box.moveTopLeft(second.box.topLeft() + under.at - second.at);
  if (RunInto(first, under))
    under.at.ry() += first.box.bottom() + 1 + (std::min(first.em, second.em) + 9) / 10 - under.box.top();
  return under.at;
}

inline std::string WhereArea(const QRect& r) {
  return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")-(" + std::to_string(r.right()) + ", " +
         std::to_string(r.bottom()) + ")";
}

// The ways a label may move off its layout place: along its item either way, or away from it to the side it stands
// on (below an X wall or bar, left of a Y wall or bar; above an X mud wall; right of a Y brace).
inline std::vector<QPoint> LabelWays(const RecordingCanvas& page, const PlanDrawing& d, const PlanLabel& l) {
  const DrawnItem& item = d.items[static_cast<std::size_t>(l.item)];
  const CanvasCall& c = page.Calls()[item.calls.front()];
  const CanvasCall& last = page.Calls()[item.calls.back()];
  const QPoint left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
  if (last.Op == CanvasOp::Polygon) {
    int l0 = INT_MAX, r0 = INT_MIN, t0 = INT_MAX, b0 = INT_MIN;
    for (const QPoint& q : last.Points)
      l0 = std::min(l0, q.x()), r0 = std::max(r0, q.x()), t0 = std::min(t0, q.y()), b0 = std::max(b0, q.y());
    return r0 - l0 < b0 - t0 ? std::vector<QPoint>{left, right, down} : std::vector<QPoint>{up, down, right};
  }
  const bool alongX = c.Op == CanvasOp::Rectangle ? item.area.width() > item.area.height() : c.Y1 == c.Y2;
  if (c.Op == CanvasOp::Line && c.Pen.Width == 1 && alongX) return {left, right, up};
  return alongX ? std::vector<QPoint>{left, right, down} : std::vector<QPoint>{up, down, left};
}

// Whether `box` stands on the drawing of an item other than `own`.
inline bool OnOtherItems(const PlanDrawing& d, const QRect& box, int own) {
  for (std::size_t k = 0; k < d.items.size(); ++k)
    if (static_cast<int>(k) != own && d.items[k].area.intersects(box)) return true;
  return false;
}

// Every label of a plan reads as its own item's: a label that stands off its layout place (moved off another text)
// meets no other item's drawing (a bar, a column's square, a wall's or mud wall's lines, a brace's strokes), whether
// drawn before it (its box would whiten it) or after (it would cut the label), unless no place along its ways within
// `reach` of its layout place is clear: one that meets no other item's drawing, keeps from every text written before
// it a quarter em across and a tenth of an em up and down (the room a moved text keeps), and is reached without
// crossing another item's drawing (but what its layout place meets already). At its layout place a label
// may touch what stands on its own wall (a column in the middle of the wall, a brace on the same line): that is the
// layout's. A label with no drawing of its own (a brace's size without its hatch) meets no item's drawing. `s` is the
// page's scale.
// Whether a label's box at `box` keeps its room from the texts drawn before it: a quarter em across, a tenth up and
// down, of the smaller em.
inline bool KeepsRoomFromEarlier(const std::vector<TextCell>& texts, const TextCell& label, const QRect& box) {
  for (const TextCell& t : texts) {
    if (t.order >= label.order) continue;
    const int em = std::min(label.em, t.em), side = (em + 3) / 4, stack = (em + 9) / 10;
    if (box.adjusted(-side, -stack, side, stack).intersects(t.box)) return false;
  }
  return true;
}

inline void ExpectMovedLabelsOffOtherItems(const std::string& sheet, const RecordingCanvas& page, int dpi,
                                           long double s, int reach) {
  const PlanDrawing d = ReadPlanDrawing(page, dpi);
  const std::vector<TextCell> texts = TextCells(page, dpi);
  QPoint previous;
  for (const PlanLabel& l : d.labels) {
    QPoint layout;
    const bool known = l.second ? (layout = previous + QPoint(0, TruncAt(40, s)), true)
                                : LayoutPlace(page, d, l, s, layout);
    previous = l.cell.at;
    if (known && l.cell.at == layout) continue;
    if (!OnOtherItems(d, l.cell.box, l.item)) continue;
    std::string clear;
    if (known) {
      const QRect atLayout = l.cell.box.translated(layout - l.cell.at);
      const auto roomy = [&](const QRect& box) { return KeepsRoomFromEarlier(texts, l.cell, box); };
      // An item the label would cross on its way, one it meets at its layout place aside.
      const auto crossing = [&](const QRect& moved) {
        for (std::size_t k = 0; k < d.items.size(); ++k)
          if (static_cast<int>(k) != l.item && d.items[k].area.intersects(moved) &&
              !d.items[k].area.intersects(atLayout))
            return true;
        return false;
      };
      for (const QPoint& way : LabelWays(page, d, l))
        for (int by = 1; by <= reach && clear.empty(); ++by) {
          const QRect moved = atLayout.translated(way * by);
          if (crossing(moved)) break;
          if (!OnOtherItems(d, moved, l.item) && roomy(moved))
            clear = " though (" + std::to_string(layout.x() + way.x() * by) + ", " +
                    std::to_string(layout.y() + way.y() * by) + ") is clear";
        }
      if (clear.empty()) continue;
    }
    for (std::size_t k = 0; k < d.items.size(); ++k)
      EXPECT_FALSE(static_cast<int>(k) != l.item && d.items[k].area.intersects(l.cell.box))
          << sheet << ": " << Where(l.cell) << " stands on " << (d.items[k].column ? "the column " : "the item ")
          << WhereArea(d.items[k].area) << clear;
  }
}

// What an item's drawing is, for a label to read as its own: a column's square, a brace's strokes (its figure drawn
// last), or a wall's (a tally's bar, a wall's or a mud wall's lines).
enum class DrawnKind { Column, Brace, Wall };
inline DrawnKind KindOf(const RecordingCanvas& page, const DrawnItem& item) {
  if (item.column) return DrawnKind::Column;
  return page.Calls()[item.calls.back()].Op == CanvasOp::Polygon ? DrawnKind::Brace : DrawnKind::Wall;
}

// Whether a label's cell `box` (em `em`) reads as its own item's: it stands nearer its own item's drawing than that of
// any other item of its kind (another wall's bar or lines; for a brace's size another brace) by a quarter em. A
// column's or an item-less label reads as nothing else's.
inline bool ReadsAsOwn(const RecordingCanvas& page, const PlanDrawing& d, const QRect& box, int own, int em) {
  if (own < 0) return true;
  const DrawnItem& mine = d.items[static_cast<std::size_t>(own)];
  const DrawnKind kind = KindOf(page, mine);
  if (kind == DrawnKind::Column) return true;
  const double near = BoxDistance(box, mine.area);
  for (std::size_t k = 0; k < d.items.size(); ++k)
    if (static_cast<int>(k) != own && KindOf(page, d.items[k]) == kind &&
        BoxDistance(box, d.items[k].area) - near < (em + 3) / 4)
      return false;
  return true;
}

// `box` taken across `area` to its far side along `way`, as far beyond it as it stood before it (and at least clear
// of it).
inline QRect AcrossArea(const QRect& box, const QRect& area, const QPoint& way) {
  if (way.x() > 0) return box.translated(std::max(area.left() + area.right() - box.right(), area.right() + 1) - box.left(), 0);
  if (way.x() < 0) return box.translated(std::min(area.left() + area.right() - box.left(), area.left() - 1) - box.right(), 0);
  if (way.y() > 0) return box.translated(0, std::max(area.top() + area.bottom() - box.bottom(), area.bottom() + 1) - box.top());
  return box.translated(0, std::min(area.top() + area.bottom() - box.top(), area.top() - 1) - box.bottom());
}

// Every label of a plan moved off its layout place reads as its own item's: it meets no other item's drawing and
// stands nearer its own item's drawing than any other item's of its kind by a quarter em (a Y wall's multiplier
// moved left past the short X wall's label at an L corner reads as the X wall's), unless no place reads so: none
// along its ways within `reach` of its layout place, nor on the far side of its own item (its layout place taken
// across the item, then along the item or away from it within `reach`), that keeps from every text written before it
// a quarter em across and a tenth of an em up and down (across its item, from the layout places of the labels drawn
// after it as well: it does not send a label that reads right away) and is reached without crossing another item's
// drawing (but what its starting place meets already). A quasi wall's reduction right under its multiplier reads as
// its wall's with it, unless it stands on another item's drawing. `s` is the page's scale.
inline void ExpectMovedLabelsReadAsTheirOwn(const std::string& sheet, const RecordingCanvas& page, int dpi,
                                            long double s, int reach) {
  const PlanDrawing d = ReadPlanDrawing(page, dpi);
  const std::vector<TextCell> texts = TextCells(page, dpi);
  // Each label's layout cell (a reduction's under its multiplier's actual place, and planned under its layout
  // place), where known.
  std::vector<QPoint> layouts(d.labels.size());
  std::vector<bool> knowns(d.labels.size());
  std::vector<QRect> planned(d.labels.size());
  for (std::size_t i = 0; i < d.labels.size(); ++i) {
    const PlanLabel& l = d.labels[i];
    const QPoint down(0, TruncAt(40, s));
    knowns[i] = l.second ? i > 0 : LayoutPlace(page, d, l, s, layouts[i]);
    if (l.second && i > 0) layouts[i] = d.labels[i - 1].cell.at + down;
    const QPoint plannedAt = l.second && i > 0 ? layouts[i - 1] + down : layouts[i];
    if (knowns[i]) planned[i] = l.cell.box.translated(plannedAt - l.cell.at);
  }
  for (std::size_t i = 0; i < d.labels.size(); ++i) {
    const PlanLabel& l = d.labels[i];
    const QPoint layout = layouts[i];
    if (!knowns[i] || l.cell.at == layout) continue;
    const auto reads = [&](const QRect& box) {
      return !OnOtherItems(d, box, l.item) && ReadsAsOwn(page, d, box, l.item, l.cell.em);
    };
    if (reads(l.cell.box)) continue;
    // A reduction right under its multiplier is one label with it, and reads as its wall's as the multiplier does,
    // wherever it stands on no other item's drawing.
    if (l.second && l.cell.at == UnderItsMultiplier(d.labels[i - 1].cell, l.cell, s) &&
        !OnOtherItems(d, l.cell.box, l.item))
      continue;
    const auto roomy = [&](const QRect& box) { return KeepsRoomFromEarlier(texts, l.cell, box); };
    // Across its item a label keeps its room from the layout places of the labels drawn after it as well.
    const auto leavesPlans = [&](const QRect& box) {
      for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
        if (!knowns[j]) continue;
        const int em = std::min(l.cell.em, d.labels[j].cell.em), side = (em + 3) / 4, stack = (em + 9) / 10;
        if (box.adjusted(-side, -stack, side, stack).intersects(planned[j])) return false;
      }
      return true;
    };
    // The first place along `ways` from `start` (from `from` steps on) that reads as its own, short of any item it
    // would cross.
    const auto search = [&](const QRect& start, const std::vector<QPoint>& ways, int from,
                            bool across) -> std::string {
      for (const QPoint& way : ways)
        for (int by = from; by <= reach; ++by) {
          const QRect moved = start.translated(way * by);
          bool crossing = false;
          for (std::size_t k = 0; k < d.items.size(); ++k)
            crossing = crossing || (static_cast<int>(k) != l.item && d.items[k].area.intersects(moved) &&
                                    !d.items[k].area.intersects(start));
          if (crossing) break;
          if (!OnOtherItems(d, moved, l.item) && roomy(moved) && (!across || leavesPlans(moved)) &&
              ReadsAsOwn(page, d, moved, l.item, l.cell.em)) {
            const QPoint at = l.cell.at + moved.topLeft() - l.cell.box.topLeft();
            return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
          }
        }
      return {};
    };
    const QRect atLayout = l.cell.box.translated(layout - l.cell.at);
    std::vector<QPoint> ways = LabelWays(page, d, l);
    std::string clear = search(atLayout, ways, 1, false);
    if (clear.empty()) {
      ways.back() = -ways.back();
      clear = search(AcrossArea(atLayout, d.items[static_cast<std::size_t>(l.item)].area, ways.back()), ways, 0, true);
    }
    if (clear.empty()) continue;
    // The item it stands on or nearest to, of its own item's kind.
    const DrawnItem& mine = d.items[static_cast<std::size_t>(l.item)];
    std::string other;
    double nearest = 1e9;
    for (std::size_t k = 0; k < d.items.size(); ++k) {
      if (static_cast<int>(k) == l.item) continue;
      const bool on = d.items[k].area.intersects(l.cell.box);
      const double far = BoxDistance(l.cell.box, d.items[k].area);
      if (on || (KindOf(page, d.items[k]) == KindOf(page, mine) && far < nearest)) {
        nearest = on ? -1 : far;
        other = (on ? "stands on " : "stands " + std::to_string(static_cast<int>(far)) + " from ") +
                WhereArea(d.items[k].area) + ", " + std::to_string(static_cast<int>(BoxDistance(l.cell.box, mine.area))) +
                " from its own " + WhereArea(mine.area);
        if (on) break;
      }
    }
    ADD_FAILURE() << sheet << ": " << Where(l.cell) << " (its layout place (" << layout.x() << ", " << layout.y()
                  << ")) " << other << ", though " << clear << " reads as its own";
  }
}
