#include "print/TextRoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QHashFunctions>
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
// The pixels between two boxes across and down (0 where they meet or touch).
struct Apart {
  int Dx, Dy;
};
Apart BoxApart(const QRect& a, const QRect& b) {
  return {std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1}),
          std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1})};
}

double BoxDistance(const QRect& a, const QRect& b) {
  const Apart p = BoxApart(a, b);
  if (p.Dx == 0) return p.Dy;
  if (p.Dy == 0) return p.Dx;
  return std::hypot(p.Dx, p.Dy);
}

// Whether `a` stands nearer `b` than `own` and `margin` together, as
// BoxDistance(a, b) - own < margin has it: the distance lies between the
// larger of its two parts and their sum, which mostly decides it.
bool NearerThan(const QRect& a, const QRect& b, double own, int margin) {
  const Apart p = BoxApart(a, b);
  if (std::max(p.Dx, p.Dy) - own >= margin) return false;
  if (static_cast<double>(p.Dx) + p.Dy - own < margin) return true;
  return std::hypot(p.Dx, p.Dy) - own < margin;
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

}  // namespace

int TextAdvance(const Canvas& c, const QString& text) { return QFontMetrics(FontOf(c)).horizontalAdvance(text); }

namespace {

// Where a text's shown part (without the spaces about it) starts after the
// text's own start, and how wide it is.
struct Shown {
  int Lead, Width;
};

Shown Measure(const Canvas& c, const QString& text) {
  const QString shown = text.trimmed();
  const QFontMetrics fm(FontOf(c));
  const int lead = shown.isEmpty() ? 0 : fm.horizontalAdvance(text.left(static_cast<int>(text.indexOf(shown))));
  return {lead, fm.horizontalAdvance(shown)};
}

// The measures of the texts measured before, by face, size and text: a plan
// measures the same few labels (multipliers, sizes) hundreds of times.
struct MeasureKey {
  QString Face;
  int Pixels;
  QString Text;
  bool operator==(const MeasureKey&) const = default;
};
struct MeasureKeyHash {
  std::size_t operator()(const MeasureKey& k) const { return qHashMulti(0, k.Face, k.Pixels, k.Text); }
};

Shown Measured(const Canvas& c, const QString& text) {
  constexpr std::size_t kMostKept = 4096;
  thread_local std::unordered_map<MeasureKey, Shown, MeasureKeyHash> measured;
  MeasureKey key{c.Font().Name, c.FontPixelSize(), text};
  if (const auto it = measured.find(key); it != measured.end()) return it->second;
  if (measured.size() >= kMostKept) measured.clear();
  const Shown m = Measure(c, text);
  measured.emplace(std::move(key), m);
  return m;
}

}  // namespace

TextCellBox TextCellAt(const Canvas& c, int x, int y, const QString& text) {
  const Shown m = Measured(c, text);
  const int em = std::max(1, c.FontPixelSize());
  return {QRect(x + m.Lead, y, m.Width, em), em};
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

// --- BoxIndex ---

namespace {

// A bucket's side in pixels, the buckets across and down from the grid's
// corner (as far as a page at the PDF's resolution and more), and the most
// buckets a box is filed in (a larger box is asked by every search) or a
// search looks in (a larger one takes every box).
constexpr int kBucketShift = 7;
constexpr int kGridCorner = -2048;
constexpr int kGridBuckets = 128;
constexpr long long kMostBuckets = 64;
constexpr long long kMostSearched = 1024;

// The pixels a box may meet across one axis, taken wide enough for a box of
// no width (which Qt lets meet a box across its edge).
void Extent(int first, int last, int& lo, int& hi) {
  lo = std::min(first, last);
  hi = std::max(first, last);
}

// The buckets a box's extent lies over, across or down; false where it
// leaves the grid.
bool Buckets(int lo, int hi, int& b0, int& b1) {
  b0 = (static_cast<long long>(lo) - kGridCorner) >> kBucketShift;
  b1 = (static_cast<long long>(hi) - kGridCorner) >> kBucketShift;
  return static_cast<long long>(lo) - kGridCorner >= 0 && b1 < kGridBuckets;
}

}  // namespace

void TextRoom::BoxIndex::Insert(int id, const QRect& box) {
  count_ = std::max(count_, id + 1);
  int l, r, t, b, bx0, bx1, by0, by1;
  Extent(box.left(), box.right(), l, r);
  Extent(box.top(), box.bottom(), t, b);
  if (!Buckets(l, r, bx0, bx1) || !Buckets(t, b, by0, by1) ||
      static_cast<long long>(bx1 - bx0 + 1) * (by1 - by0 + 1) > kMostBuckets) {
    wide_.push_back(id);
    return;
  }
  if (first_.empty()) first_.assign(static_cast<std::size_t>(kGridBuckets) * kGridBuckets, -1);
  for (int by = by0; by <= by1; ++by)
    for (int bx = bx0; bx <= bx1; ++bx) {
      int& head = first_[static_cast<std::size_t>(by * kGridBuckets + bx)];
      entries_.push_back({id, head});
      head = static_cast<int>(entries_.size()) - 1;
    }
}

void TextRoom::BoxIndex::Near(const QRect& query, std::vector<int>& out) const {
  out.clear();
  int l, r, t, b, bx0, bx1, by0, by1;
  Extent(query.left(), query.right(), l, r);
  Extent(query.top(), query.bottom(), t, b);
  const bool onGrid = Buckets(l, r, bx0, bx1) && Buckets(t, b, by0, by1);
  if (!onGrid || static_cast<long long>(bx1 - bx0 + 1) * (by1 - by0 + 1) > kMostSearched) {
    for (int id = 0; id < count_; ++id) out.push_back(id);
    return;
  }
  if (seen_.size() < static_cast<std::size_t>(count_)) seen_.resize(static_cast<std::size_t>(count_), 0);
  if (++search_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    search_ = 1;
  }
  const auto add = [&](int id) {
    std::uint32_t& s = seen_[static_cast<std::size_t>(id)];
    if (s == search_) return;
    s = search_;
    out.push_back(id);
  };
  if (!first_.empty())
    for (int by = by0; by <= by1; ++by)
      for (int bx = bx0; bx <= bx1; ++bx)
        for (int e = first_[static_cast<std::size_t>(by * kGridBuckets + bx)]; e >= 0;
             e = entries_[static_cast<std::size_t>(e)].Next)
          add(entries_[static_cast<std::size_t>(e)].Id);
  for (int id : wide_) add(id);
}

// --- TextRoom ---

namespace {

// The moves along a way for which one box meets another, [Lo, Hi]; none
// where Lo > Hi.
struct Moves {
  int Lo, Hi;
};

// The pixels a box covers across one axis as QRect::intersects takes them:
// a box of no width covers none, between its left and the pixel before it.
void Covered(int first, int last, int& lo, int& hi) {
  lo = first;
  hi = first - 1;
  if (last < first - 1)
    lo = last + 1;
  else
    hi = last;
}

// The moves `by` along `way` for which `box` moved by `by` intersects
// `other`, as QRect::intersects has it.
Moves MeetingMoves(const QRect& box, const QRect& other, Shift way) {
  if (box.isNull() || other.isNull()) return {1, 0};
  int l1, r1, t1, b1, l2, r2, t2, b2;
  Covered(box.left(), box.right(), l1, r1);
  Covered(box.top(), box.bottom(), t1, b1);
  Covered(other.left(), other.right(), l2, r2);
  Covered(other.top(), other.bottom(), t2, b2);
  const bool across = l1 <= r2 && l2 <= r1;
  const bool down = t1 <= b2 && t2 <= b1;
  switch (way) {
    case Shift::Right: return down ? Moves{l2 - r1, r2 - l1} : Moves{1, 0};
    case Shift::Left: return down ? Moves{l1 - r2, r1 - l2} : Moves{1, 0};
    case Shift::Down: return across ? Moves{t2 - b1, b2 - t1} : Moves{1, 0};
    case Shift::Up: return across ? Moves{t1 - b2, b1 - t2} : Moves{1, 0};
  }
  return {1, 0};
}

// The room a moved text keeps from another text about its cell.
QRect WithRoom(const TextCellBox& cell, int otherEm) {
  const int em = std::min(cell.Em, otherEm);
  return cell.Box.adjusted(-SideGap(em), -StackGap(em), SideGap(em), StackGap(em));
}

}  // namespace

void TextRoom::Take(const TextCellBox& cell) {
  takenIndex_.Insert(static_cast<int>(taken_.size()), cell.Box);
  taken_.push_back(cell);
}

void TextRoom::Keep(const QRect& area, int owner, ItemKind kind) {
  const int id = static_cast<int>(areas_.size());
  areaIndex_.Insert(id, area);
  if (owner != 0) areasOf_[owner].push_back(id);
  areas_.push_back({area, owner, kind});
}

void TextRoom::TakenNear(const TextCellBox& cell, std::vector<int>& out) const {
  // Texts of one row keep the row's gap (the smaller em's, no more than
  // this cell's); others meet it across.
  const int gap = RowGap(cell.Em) + 1;
  takenIndex_.Near(cell.Box.adjusted(-gap, 0, gap, 0), out);
}

bool TextRoom::IsClear(const TextCellBox& cell) const {
  std::vector<int> near;
  TakenNear(cell, near);
  return std::none_of(near.begin(), near.end(), [&](int i) { return CellsRunInto(cell, taken_[static_cast<std::size_t>(i)]); });
}

bool TextRoom::IsClearInRow(const TextCellBox& cell) const {
  std::vector<int> near;
  TakenNear(cell, near);
  return std::none_of(near.begin(), near.end(),
                      [&](int i) { return CellsRunIntoInRow(cell, taken_[static_cast<std::size_t>(i)]); });
}

int TextRoom::StepClear(const TextCellBox& cell, Shift way, int best) const {
  // Step past each text in the way until none is left; a text stepped past
  // may bring the cell onto another further along.
  int by = 0;
  std::vector<int> near;
  for (std::size_t guard = 0; guard <= taken_.size() && by < best; ++guard) {
    int step = 0;
    const TextCellBox moved = Moved(cell, way, by);
    TakenNear(moved, near);
    for (int i : near) step = std::max(step, DistanceToClear(moved, taken_[static_cast<std::size_t>(i)], way));
    if (step == 0) break;
    by += step;
  }
  return by;
}

bool TextRoom::IsOffAreas(const TextCellBox& cell, int owner) const {
  std::vector<int> near;
  areaIndex_.Near(cell.Box, near);
  return std::none_of(near.begin(), near.end(), [&](int i) {
    const Area& a = areas_[static_cast<std::size_t>(i)];
    return (a.Owner == 0 || a.Owner != owner) && a.Box.intersects(cell.Box);
  });
}

TextCellBox TextRoom::Cleared(const TextCellBox& cell, const std::vector<Shift>& ways, const QRect& within,
                              WayOrder order) const {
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
  return best == INT_MAX ? cell : Moved(cell, bestWay, best);
}

QPoint TextRoom::Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
                       const QRect& within, WayOrder order) {
  const TextCellBox cell = TextCellAt(c, at.x(), at.y(), text);
  if (IsClear(cell)) {
    Take(cell);
    return at;
  }
  const TextCellBox placed = Cleared(cell, ways, within, order);
  Take(placed);
  return at + (placed.Box.topLeft() - cell.Box.topLeft());
}

bool TextRoom::ReadsAsOwn(const TextCellBox& cell, int owner) const {
  if (owner == 0) return true;
  const auto mine = areasOf_.find(owner);
  if (mine == areasOf_.end()) return true;
  double own = -1;
  ItemKind kind = ItemKind::Other;
  for (int i : mine->second) {
    const Area& a = areas_[static_cast<std::size_t>(i)];
    const double d = BoxDistance(cell.Box, a.Box);
    own = own < 0 ? d : std::min(own, d);
    kind = a.Kind;
  }
  if (kind == ItemKind::Other) return true;
  const int margin = SideGap(cell.Em);
  // Only an area nearer than its own by less than the margin counts: none
  // farther off across or down than that.
  const double reach = std::min(own + margin + 2, 1e9);
  const int r = static_cast<int>(std::ceil(reach));
  std::vector<int> near;
  areaIndex_.Near(cell.Box.adjusted(-r, -r, r, r), near);
  return std::none_of(near.begin(), near.end(), [&](int i) {
    const Area& a = areas_[static_cast<std::size_t>(i)];
    return a.Owner != 0 && a.Owner != owner && a.Kind == kind && NearerThan(cell.Box, a.Box, own, margin);
  });
}

bool TextRoom::NearestOffAreas(const TextCellBox& start, const std::vector<Shift>& ways, int from,
                               const KeepOff& keep, Reading reading, WayOrder order, TextCellBox& found) const {
  // Only the texts, plans and areas within reach of the start (and the room
  // a text keeps) can stop the text; the others are left out.
  const int room = std::max(start.Em, 1) + keep.Reach;
  const QRect span = start.Box.adjusted(-room, -room, room, room);
  std::vector<int> near;
  std::vector<const Area*> areas;
  areaIndex_.Near(span, near);
  for (int i : near) {
    const Area& a = areas_[static_cast<std::size_t>(i)];
    if (a.Box.intersects(span) && (a.Owner == 0 || a.Owner != keep.Owner)) areas.push_back(&a);
  }
  std::vector<const TextCellBox*> texts;
  takenIndex_.Near(span, near);
  for (int i : near) {
    const TextCellBox& t = taken_[static_cast<std::size_t>(i)];
    if (t.Box.intersects(span)) texts.push_back(&t);
  }
  if (reading == Reading::OwnAndPlans)
    for (const Planned& p : planned_)
      if (p.Cell.Box.intersects(span)) texts.push_back(&p.Cell);
  // How a move reads is asked of the item's own areas and of the areas of
  // its kind that may stand nearer: none farther off at the start than its
  // own, twice the reach and the margin (a move brings the text no nearer to
  // either by more than its length).
  std::vector<const Area*> own, rivals;
  ItemKind kind = ItemKind::Other;
  if (reading != Reading::Any && keep.Owner != 0)
    if (const auto mine = areasOf_.find(keep.Owner); mine != areasOf_.end())
      for (int i : mine->second) {
        own.push_back(&areas_[static_cast<std::size_t>(i)]);
        kind = own.back()->Kind;
      }
  const bool readsAny = reading == Reading::Any || own.empty() || kind == ItemKind::Other;
  const auto ownDistance = [&](const TextCellBox& cell) {
    double d = -1;
    for (const Area* a : own) {
      const double e = BoxDistance(cell.Box, a->Box);
      d = d < 0 ? e : std::min(d, e);
    }
    return d;
  };
  if (!readsAny) {
    const double far = ownDistance(start) + 2.0 * std::max(keep.Reach, 0) + SideGap(start.Em) + 2;
    const int r = static_cast<int>(std::ceil(std::min(far, 1e9)));
    areaIndex_.Near(start.Box.adjusted(-r, -r, r, r), near);
    for (int i : near) {
      const Area& a = areas_[static_cast<std::size_t>(i)];
      if (a.Owner != 0 && a.Owner != keep.Owner && a.Kind == kind) rivals.push_back(&a);
    }
  }
  // The area that read nearer at the last move is asked first: the next
  // move is mostly nearer it too.
  std::size_t nearest = 0;
  const auto readsAsOwn = [&](const TextCellBox& cell) {
    if (readsAny) return true;
    const double d = ownDistance(cell);
    const int margin = SideGap(cell.Em);
    if (nearest < rivals.size() && NearerThan(cell.Box, rivals[nearest]->Box, d, margin)) return false;
    for (std::size_t i = 0; i < rivals.size(); ++i)
      if (i != nearest && NearerThan(cell.Box, rivals[i]->Box, d, margin)) {
        nearest = i;
        return false;
      }
    return true;
  };
  // Pixel by pixel, short of any area the text would have to cross to get
  // there (one its start meets already aside): a multiplier does not jump
  // over the next wall into the next room. Each area and text rules out
  // the moves that bring the text onto it (or within its room), a run of
  // moves along the way; the reading is asked of the moves left.
  int best = INT_MAX;
  std::vector<Moves> blocked;
  for (Shift way : ways) {
    int last = std::min(keep.Reach, best == INT_MAX ? INT_MAX : best - 1);
    blocked.clear();
    for (const Area* a : areas) {
      const Moves m = MeetingMoves(start.Box, a->Box, way);
      if (m.Lo > m.Hi) continue;
      if (m.Lo <= 0 && 0 <= m.Hi)
        blocked.push_back(m);
      else if (m.Hi >= from)
        last = std::min(last, std::max(m.Lo, from) - 1);
    }
    for (const TextCellBox* t : texts) {
      const Moves m = MeetingMoves(WithRoom(start, t->Em), t->Box, way);
      if (m.Lo <= m.Hi) blocked.push_back(m);
    }
    std::sort(blocked.begin(), blocked.end(), [](const Moves& a, const Moves& b) { return a.Lo < b.Lo; });
    std::size_t next = 0;
    int cover = INT_MIN;
    for (int by = from; by <= last; ++by) {
      while (next < blocked.size() && blocked[next].Lo <= by) cover = std::max(cover, blocked[next++].Hi);
      if (cover >= by) {
        by = cover;
        continue;
      }
      const TextCellBox moved = Moved(start, way, by);
      if (readsAsOwn(moved)) {
        best = by;
        found = moved;
        break;
      }
    }
    if (best != INT_MAX && order == WayOrder::AsGiven) break;
  }
  return best != INT_MAX;
}

void TextRoom::DropPlan(int owner) {
  const auto plan = std::find_if(planned_.begin(), planned_.end(), [&](const Planned& p) { return p.Owner == owner; });
  if (plan != planned_.end()) planned_.erase(plan);
}

QPoint TextRoom::Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
                       const KeepOff& keep, WayOrder order) {
  DropPlan(keep.Owner);
  return Settle(TextCellAt(c, at.x(), at.y(), text), at, ways, keep, order);
}

QPoint TextRoom::PlaceUnder(const Canvas& c, const TextCellBox& over, QPoint at, const QString& text,
                            const std::vector<Shift>& ways, const KeepOff& keep, WayOrder order) {
  DropPlan(keep.Owner);
  const TextCellBox cell = TextCellAt(c, at.x(), at.y(), text);
  const TextCellBox under =
      CellsRunInto(cell, over) ? Moved(cell, Shift::Down, DistanceToClear(cell, over, Shift::Down)) : cell;
  if (IsClear(under) && IsOffAreas(under, keep.Owner)) {
    Take(under);
    return at + (under.Box.topLeft() - cell.Box.topLeft());
  }
  return Settle(cell, at, ways, keep, order);
}

QPoint TextRoom::Settle(const TextCellBox& cell, QPoint at, const std::vector<Shift>& ways, const KeepOff& keep,
                        WayOrder order) {
  if (IsClear(cell)) {
    Take(cell);
    return at;
  }
  const auto take = [&](const TextCellBox& placed) {
    Take(placed);
    return at + (placed.Box.topLeft() - cell.Box.topLeft());
  };
  // The place that clears the texts (nothing taken yet), where it also keeps
  // off the drawing and reads as its own item's.
  const TextCellBox there = Cleared(cell, ways, QRect(), order);
  if (IsOffAreas(there, keep.Owner) && ReadsAsOwn(there, keep.Owner)) return take(there);
  // Else the nearest place within reach on its own side of its item; else on
  // the far side, across the item (a Y wall's multiplier right of its wall,
  // an X wall's above it), where the corner of two walls leaves no room on
  // its own side that reads as its own.
  TextCellBox found;
  if (NearestOffAreas(cell, ways, 1, keep, Reading::Own, order, found)) return take(found);
  QRect item;
  if (const auto mine = areasOf_.find(keep.Owner); keep.Owner != 0 && mine != areasOf_.end())
    for (int i : mine->second) item |= areas_[static_cast<std::size_t>(i)].Box;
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
