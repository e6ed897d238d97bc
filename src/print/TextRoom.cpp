#include "print/TextRoom.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>

#include "draw/Canvas.h"

namespace {

int RowGap(int em) { return (em * 14 + 99) / 100; }
// The room a text moved keeps from the one it clears: sideways a quarter em,
// so that two figures moved side by side read as two; up or down a tenth of
// an em, so that its figures never stand on the other's.
int SideGap(int em) { return (em + 3) / 4; }
int StackGap(int em) { return (em + 9) / 10; }

int SharedHeight(const QRect& a, const QRect& b) {
  return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

QFont FontOf(const Canvas& c) {
  QFont f(c.Font().Name);
  f.setPixelSize(std::max(1, c.FontPixelSize()));
  return f;
}

// How far `cell` must go along `way` to clear `other` (0 when it is clear of it already).
int DistanceToClear(const TextCellBox& cell, const TextCellBox& other, Shift way) {
  if (!CellsRunInto(cell, other)) return 0;
  const int em = std::min(cell.Em, other.Em);
  const QRect& a = cell.Box;
  const QRect& b = other.Box;
  switch (way) {
    case Shift::Right: return b.right() + 1 + SideGap(em) - a.left();
    case Shift::Left: return a.right() + 1 + SideGap(em) - b.left();
    // Down or up until the two share no height, and a little more.
    case Shift::Down: return b.bottom() + 1 + StackGap(em) - a.top();
    case Shift::Up: return a.bottom() + 1 + StackGap(em) - b.top();
  }
  return 0;
}

Shift Opposite(Shift way) {
  switch (way) {
    case Shift::Left: return Shift::Right;
    case Shift::Right: return Shift::Left;
    case Shift::Up: return Shift::Down;
    case Shift::Down: return Shift::Up;
  }
  return way;
}

// The distance between two boxes: the pixels between them across and down,
// taken together as the crow flies (0 where they meet or touch).
double BoxDistance(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return std::hypot(dx, dy);
}

// `cell` taken across `area` along `way`, to stand as far beyond it as it
// stood before it (and clear of it).
TextCellBox Across(TextCellBox cell, const QRect& area, Shift way) {
  QRect& b = cell.Box;
  switch (way) {
    case Shift::Right: b.moveLeft(std::max(area.left() + area.right() - b.right(), area.right() + 1)); break;
    case Shift::Left: b.moveRight(std::min(area.left() + area.right() - b.left(), area.left() - 1)); break;
    case Shift::Down: b.moveTop(std::max(area.top() + area.bottom() - b.bottom(), area.bottom() + 1)); break;
    case Shift::Up: b.moveBottom(std::min(area.top() + area.bottom() - b.top(), area.top() - 1)); break;
  }
  return cell;
}

TextCellBox Moved(TextCellBox cell, Shift way, int by) {
  switch (way) {
    case Shift::Right: cell.Box.translate(by, 0); break;
    case Shift::Left: cell.Box.translate(-by, 0); break;
    case Shift::Down: cell.Box.translate(0, by); break;
    case Shift::Up: cell.Box.translate(0, -by); break;
  }
  return cell;
}

// Whether `cell` keeps the room a moved text keeps from `t`: a quarter em
// across, a tenth of an em up and down.
bool KeepsRoomFrom(const TextCellBox& cell, const TextCellBox& t) {
  const int em = std::min(cell.Em, t.Em);
  return !cell.Box.adjusted(-SideGap(em), -StackGap(em), SideGap(em), StackGap(em)).intersects(t.Box);
}

}  // namespace

int TextAdvance(const Canvas& c, const QString& text) { return QFontMetrics(FontOf(c)).horizontalAdvance(text); }

TextCellBox TextCellAt(const Canvas& c, int x, int y, const QString& text) {
  const QString shown = text.trimmed();
  const QFontMetrics fm(FontOf(c));
  const int lead = shown.isEmpty() ? 0 : fm.horizontalAdvance(text.left(static_cast<int>(text.indexOf(shown))));
  const int em = std::max(1, c.FontPixelSize());
  return {QRect(x + lead, y, fm.horizontalAdvance(shown), em), em};
}

bool CellsRunInto(const TextCellBox& a, const TextCellBox& b) {
  if (a.Box.width() <= 0 || b.Box.width() <= 0) return false;
  const int em = std::min(a.Em, b.Em);
  const int shared = SharedHeight(a.Box, b.Box);
  if (shared <= 0) return false;
  const int apart = std::max(a.Box.left() - (b.Box.right() + 1), b.Box.left() - (a.Box.right() + 1));
  // Side by side in one row they keep the row's gap; one over the other they
  // may share a little height, as long as their cells do not meet across.
  return 3 * shared > em ? apart < RowGap(em) : apart <= 0;
}

bool CellsRunIntoInRow(const TextCellBox& a, const TextCellBox& b) {
  return CellsRunInto(a, b) && 3 * SharedHeight(a.Box, b.Box) > std::min(a.Em, b.Em);
}

bool TextRoom::IsClear(const TextCellBox& cell) const {
  return std::none_of(taken_.begin(), taken_.end(), [&](const TextCellBox& t) { return CellsRunInto(cell, t); });
}

bool TextRoom::IsClearInRow(const TextCellBox& cell) const {
  return std::none_of(taken_.begin(), taken_.end(), [&](const TextCellBox& t) { return CellsRunIntoInRow(cell, t); });
}

int TextRoom::StepClear(const TextCellBox& cell, Shift way, int best) const {
  // Step past each text in the way until none is left; a text stepped past
  // may bring the cell onto another further along.
  int by = 0;
  for (std::size_t guard = 0; guard <= taken_.size() && by < best; ++guard) {
    int step = 0;
    const TextCellBox moved = Moved(cell, way, by);
    for (const TextCellBox& t : taken_) step = std::max(step, DistanceToClear(moved, t, way));
    if (step == 0) break;
    by += step;
  }
  return by;
}

bool TextRoom::IsOffAreas(const TextCellBox& cell, int owner) const {
  return std::none_of(areas_.begin(), areas_.end(), [&](const Area& a) {
    return (a.Owner == 0 || a.Owner != owner) && a.Box.intersects(cell.Box);
  });
}

bool TextRoom::KeepsRoomFromTexts(const TextCellBox& cell) const {
  return std::all_of(taken_.begin(), taken_.end(), [&](const TextCellBox& t) { return KeepsRoomFrom(cell, t); });
}

bool TextRoom::KeepsRoomFromPlans(const TextCellBox& cell) const {
  return std::all_of(planned_.begin(), planned_.end(), [&](const Planned& p) { return KeepsRoomFrom(cell, p.Cell); });
}

QPoint TextRoom::Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
                       const QRect& within, WayOrder order) {
  const TextCellBox cell = TextCellAt(c, at.x(), at.y(), text);
  if (IsClear(cell)) {
    Take(cell);
    return at;
  }
  int best = INT_MAX;
  Shift bestWay = Shift::Down;
  for (Shift way : ways) {
    const int by = StepClear(cell, way, best);
    const TextCellBox moved = Moved(cell, way, by);
    if (by < best && IsClear(moved) && (within.isNull() || within.contains(moved.Box))) {
      best = by;
      bestWay = way;
      if (order == WayOrder::AsGiven) break;
    }
  }
  if (best == INT_MAX) {
    Take(cell);
    return at;
  }
  const TextCellBox placed = Moved(cell, bestWay, best);
  Take(placed);
  return at + (placed.Box.topLeft() - cell.Box.topLeft());
}

bool TextRoom::ReadsAsOwn(const TextCellBox& cell, int owner) const {
  if (owner == 0) return true;
  double own = -1;
  ItemKind kind = ItemKind::Other;
  for (const Area& a : areas_)
    if (a.Owner == owner) {
      const double d = BoxDistance(cell.Box, a.Box);
      own = own < 0 ? d : std::min(own, d);
      kind = a.Kind;
    }
  if (own < 0 || kind == ItemKind::Other) return true;
  const int margin = SideGap(cell.Em);
  return std::none_of(areas_.begin(), areas_.end(), [&](const Area& a) {
    return a.Owner != 0 && a.Owner != owner && a.Kind == kind && BoxDistance(cell.Box, a.Box) - own < margin;
  });
}

bool TextRoom::NearestOffAreas(const TextCellBox& start, const std::vector<Shift>& ways, int from,
                               const KeepOff& keep, Reading reading, WayOrder order, TextCellBox& found) const {
  // Only the texts, plans and areas within reach of the start (and the room
  // a text keeps) can stop the text; the others are left out of the steps.
  const int room = std::max(start.Em, 1) + keep.Reach;
  const QRect span = start.Box.adjusted(-room, -room, room, room);
  TextRoom near;
  for (const TextCellBox& t : taken_)
    if (t.Box.intersects(span)) near.taken_.push_back(t);
  for (const Planned& p : planned_)
    if (p.Cell.Box.intersects(span)) near.planned_.push_back(p);
  for (const Area& a : areas_)
    if (a.Box.intersects(span) && (a.Owner == 0 || a.Owner != keep.Owner)) near.areas_.push_back(a);
  // Pixel by pixel, short of any area the text would have to cross to get
  // there (one its start meets already aside): a multiplier does not jump
  // over the next wall into the next room.
  const auto crossing = [&](const TextCellBox& moved) {
    return std::any_of(near.areas_.begin(), near.areas_.end(), [&](const Area& a) {
      return a.Box.intersects(moved.Box) && !a.Box.intersects(start.Box);
    });
  };
  int best = INT_MAX;
  for (Shift way : ways) {
    for (int by = from; by <= keep.Reach && by < best; ++by) {
      const TextCellBox moved = Moved(start, way, by);
      if (crossing(moved)) break;
      if (near.IsOffAreas(moved, keep.Owner) && near.KeepsRoomFromTexts(moved) &&
          (reading != Reading::OwnAndPlans || near.KeepsRoomFromPlans(moved)) &&
          (reading == Reading::Any || ReadsAsOwn(moved, keep.Owner))) {
        best = by;
        found = moved;
        break;
      }
    }
    if (best != INT_MAX && order == WayOrder::AsGiven) break;
  }
  return best != INT_MAX;
}

QPoint TextRoom::Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
                       const KeepOff& keep, WayOrder order) {
  const auto plan = std::find_if(planned_.begin(), planned_.end(), [&](const Planned& p) {
    return p.Owner == keep.Owner;
  });
  if (plan != planned_.end()) planned_.erase(plan);
  const TextCellBox cell = TextCellAt(c, at.x(), at.y(), text);
  if (IsClear(cell)) {
    Take(cell);
    return at;
  }
  const auto take = [&](const TextCellBox& placed) {
    Take(placed);
    return at + (placed.Box.topLeft() - cell.Box.topLeft());
  };
  // The place that clears the texts (found in a room of the texts alone, so
  // that nothing is taken yet), where it also keeps off the drawing and reads
  // as its own item's.
  TextRoom texts;
  texts.taken_ = taken_;
  texts.Place(c, at, text, ways, QRect(), order);
  const TextCellBox there = texts.taken_.back();
  if (IsOffAreas(there, keep.Owner) && ReadsAsOwn(there, keep.Owner)) return take(there);
  // Else the nearest place within reach on its own side of its item; else on
  // the far side, across the item (a Y wall's multiplier right of its wall,
  // an X wall's above it), where the corner of two walls leaves no room on
  // its own side that reads as its own.
  TextCellBox found;
  if (NearestOffAreas(cell, ways, 1, keep, Reading::Own, order, found)) return take(found);
  QRect item;
  for (const Area& a : areas_)
    if (keep.Owner != 0 && a.Owner == keep.Owner) item |= a.Box;
  const auto away = std::find_if(ways.begin(), ways.end(), [&](Shift w) {
    return std::find(ways.begin(), ways.end(), Opposite(w)) == ways.end();
  });
  if (!item.isNull() && away != ways.end()) {
    std::vector<Shift> farWays = ways;
    farWays[static_cast<std::size_t>(away - ways.begin())] = Opposite(*away);
    if (NearestOffAreas(Across(cell, item, Opposite(*away)), farWays, 0, keep, Reading::OwnAndPlans,
                        WayOrder::Nearest, found))
      return take(found);
  }
  // Else the nearest place off the drawing, though it may read as another's;
  // else the place that clears the texts.
  if (NearestOffAreas(cell, ways, 1, keep, Reading::Any, order, found)) return take(found);
  return take(there);
}
