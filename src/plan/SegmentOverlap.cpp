#include "plan/SegmentOverlap.h"

#include <algorithm>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "draw/PlanCoords.h"

namespace {

// Fields 0..5 (X1 to the second field of the kind) move with an element; Flag
// (field 6) belongs to the slot.
constexpr int kMovedFields = 6;
constexpr int kFlagField = 6;

template <class Seg>
void ClearElement(Seg& s) {
  for (int f = 0; f < kMovedFields; ++f) s.Field(f) = 0;
}

bool InsideX(int x) { return x >= kGridLeft && x <= kGridRight; }
bool InsideY(int y) { return y >= kGridTop && y <= kGridBottom; }

int CheckedCount(int count, std::size_t slotCount) {
  return std::clamp(count, 0, static_cast<int>(slotCount) - 1);
}

// Compaction after the overlap rules: an empty slot (X1 or Y1 outside the grid)
// takes the element of the next slot, which becomes empty, until the remaining
// elements fill the first slots in their order and zeros follow. Flag does not
// move.
template <class Seg>
void CompactAfterOverlap(std::vector<Seg>& list) {
  auto empty = [](const Seg& s) { return !(InsideX(s.X1) && InsideY(s.Y1)); };
  std::size_t to = 1;
  while (to < list.size() && !empty(list[to])) ++to;
  for (std::size_t from = to; from < list.size(); ++from) {
    if (empty(list[from])) continue;
    for (int f = 0; f < kMovedFields; ++f) list[to].Field(f) = list[from].Field(f);
    ++to;
  }
  for (; to < list.size(); ++to) ClearElement(list[to]);
}

// Compaction after a deletion: an empty slot (along X: X1 or X2 outside the
// grid; along Y: Y1 or Y2) takes all seven fields of the next slot, which
// becomes empty with Flag 1. 99 passes over slots 1..99 for a list of 100.
template <class Seg>
void CompactAfterDeletion(std::span<Seg> list, Dir dir) {
  if (list.size() < 3) return;
  const std::size_t last = list.size() - 1;
  auto empty = [dir](const Seg& s) {
    return dir == DirX ? !(InsideX(s.X1) && InsideX(s.X2)) : !(InsideY(s.Y1) && InsideY(s.Y2));
  };
  for (std::size_t pass = 1; pass < last; ++pass) {
    for (std::size_t j = 1; j < last; ++j) {
      if (!empty(list[j])) continue;
      list[j] = list[j + 1];
      ClearElement(list[j + 1]);
      list[j + 1].Field(kFlagField) = 1;
    }
  }
}

template <class Seg>
std::vector<Seg> WorkCopy(std::span<Seg> list, int count) {
  // Room for one split piece per element.
  std::vector<Seg> copy(list.size() + static_cast<std::size_t>(count));
  std::copy(list.begin(), list.end(), copy.begin());
  return copy;
}

// Passes 1 to 4 over the X list: the new element runs from a to b on row y0.
template <class Seg>
void CutAlongX(std::vector<Seg>& list, int& count, const SegmentEnds& e, std::vector<OverlapChange>& changes) {
  const int a = e.X1, b = e.X2, y0 = e.Y1;
  // 1. The new element strictly inside an older one: split it around the new one.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.Y1 != y0 || !(s.X1 < a && s.X2 > a && s.X2 > b && a != b)) continue;
    changes.push_back(OverlapChange::Cut);
    Seg& piece = list[static_cast<std::size_t>(count + 1)];
    for (int f = 1; f < kMovedFields; ++f) piece.Field(f) = s.Field(f);
    piece.X1 = b;
    ++count;
    s.X2 = a;
  }
  // 2. An older element overlapping the new one's start.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.Y1 != y0 || !(s.X1 < a && a < s.X2 && s.X2 <= b)) continue;
    changes.push_back(OverlapChange::Cut);
    s.X2 = a;
  }
  // 3. An older element overlapping the new one's end.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.Y1 != y0 || !(a <= s.X1 && s.X1 < b && s.X2 > b)) continue;
    changes.push_back(OverlapChange::Cut);
    s.X1 = b;
  }
  // 4. An older element within the new one, equal ends included.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.Y1 != y0 || !(s.X1 >= a && s.X2 <= b)) continue;
    changes.push_back(OverlapChange::Deleted);
    ClearElement(s);
    --count;
  }
}

// Passes 6 to 9 over the Y list: the new element runs on column x0 from its
// lower end p up to its upper end q (p > q; a larger y is lower on the screen).
template <class Seg>
void CutAlongY(std::vector<Seg>& list, int& count, const SegmentEnds& e, std::vector<OverlapChange>& changes) {
  const int x0 = e.X1, p = e.Y1, q = e.Y2;
  // 6. The new element strictly inside an older one: the older keeps its lower
  //    part (up to p), the piece is its upper part (from q).
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.X1 != x0 || !(s.Y1 > p && s.Y2 < p && s.Y2 < q && p != q)) continue;
    changes.push_back(OverlapChange::Cut);
    Seg& piece = list[static_cast<std::size_t>(count + 1)];
    for (int f = 0; f < kMovedFields; ++f) piece.Field(f) = s.Field(f);
    piece.Y1 = q;
    ++count;
    s.Y2 = p;
  }
  // 7. An older element overlapping the new one's upper end.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.X1 != x0 || !(q < s.Y1 && s.Y1 <= p && s.Y2 < q)) continue;
    changes.push_back(OverlapChange::Cut);
    s.Y1 = q;
  }
  // 8. An older element overlapping the new one's lower end.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.X1 != x0 || !(s.Y1 > p && q <= s.Y2 && s.Y2 < p)) continue;
    changes.push_back(OverlapChange::Cut);
    s.Y2 = p;
  }
  // 9. An older element within the new one, equal ends included.
  for (int i = 1, n = count; i <= n; ++i) {
    Seg& s = list[static_cast<std::size_t>(i)];
    if (s.X1 != x0 || !(s.Y1 <= p && s.Y2 >= q)) continue;
    changes.push_back(OverlapChange::Deleted);
    ClearElement(s);
    --count;
  }
}

template <class Seg>
int DeleteHits(std::span<Seg> list, int& count, Dir dir, int x, int y) {
  int hits = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    Seg& s = list[i];
    const bool hit = dir == DirX ? (s.Y1 == y && s.X1 <= x && x <= s.X2) : (s.X1 == x && s.Y2 <= y && y <= s.Y1);
    if (!hit) continue;
    ClearElement(s);
    s.Field(kFlagField) = 1;
    count = std::max(0, count - 1);
    ++hits;
  }
  return hits;
}

}  // namespace

QString OverlapMessage(OverlapChange change) {
  return change == OverlapChange::Cut ? QStringLiteral("入力が重複しています。\r重複部分をカットします！")
                                      : QStringLiteral("入力が重複しています！\r既入力部分をカットします！");
}

template <class Seg>
SegmentPlacementDraft<Seg> DraftSegmentPlacement(const SegmentLists<Seg>& lists, Dir direction,
                                                 const SegmentEnds& ends) {
  SegmentPlacementDraft<Seg> d;
  d.XCount = CheckedCount(lists.XCount, lists.X.size());
  d.YCount = CheckedCount(lists.YCount, lists.Y.size());
  d.X = WorkCopy(lists.X, d.XCount);
  d.Y = WorkCopy(lists.Y, d.YCount);
  CutAlongX(d.X, d.XCount, ends, d.Changes);
  CompactAfterOverlap(d.X);
  CutAlongY(d.Y, d.YCount, ends, d.Changes);
  CompactAfterOverlap(d.Y);

  d.Direction = direction;
  const int xCapacity = static_cast<int>(lists.X.size()) - 1;
  const int yCapacity = static_cast<int>(lists.Y.size()) - 1;
  d.NewCount = (direction == DirX ? d.XCount : d.YCount) + 1;
  d.Limit = LimitFor(d.NewCount, direction == DirX ? xCapacity : yCapacity);
  // A split in the other list that would not fit refuses the element as well.
  if (d.XCount > xCapacity || d.YCount > yCapacity) d.Limit = PlacementLimit::Exceeded;
  return d;
}

template <class Seg>
Seg& CommitSegmentPlacement(const SegmentPlacementDraft<Seg>& d, const SegmentLists<Seg>& lists) {
  auto writeBack = [](std::span<Seg> list, const std::vector<Seg>& work) {
    for (std::size_t i = 1; i < list.size(); ++i)
      for (int f = 0; f < kMovedFields; ++f) list[i].Field(f) = work[i].Field(f);
  };
  writeBack(lists.X, d.X);
  writeBack(lists.Y, d.Y);
  lists.XCount = d.XCount;
  lists.YCount = d.YCount;
  std::span<Seg> list = d.Direction == DirX ? lists.X : lists.Y;
  int& count = d.Direction == DirX ? lists.XCount : lists.YCount;
  count = d.NewCount;
  return list[static_cast<std::size_t>(count)];
}

template <class Seg>
Seg* PlaceSegment(ProjectData& p, const SegmentLists<Seg>& lists, Dir direction, const SegmentEnds& ends,
                  const LimitPieces& pieces) {
  const SegmentPlacementDraft<Seg> draft = DraftSegmentPlacement(lists, direction, ends);
  if (!draft.Changes.empty()) p.PlacementAccepted = 1;
  if (p.PlacementAccepted == 0) {
    p.PlacementAccepted = 1;
    return nullptr;
  }
  if (draft.Limit == PlacementLimit::Exceeded) {
    ShowLimitMessage(p, pieces, PlacementLimit::Exceeded);
    p.ClickCount = 0;
    return nullptr;
  }
  for (OverlapChange change : draft.Changes) Ui().ShowMessage(OverlapMessage(change));
  ShowLimitMessage(p, pieces, draft.Limit);
  return &CommitSegmentPlacement(draft, lists);
}

template <class Seg>
int DeleteSegmentsAt(const SegmentLists<Seg>& lists, int x, int y) {
  const int hits = DeleteHits(lists.X, lists.XCount, DirX, x, y) + DeleteHits(lists.Y, lists.YCount, DirY, x, y);
  CompactAfterDeletion(lists.X, DirX);
  CompactAfterDeletion(lists.Y, DirY);
  return hits;
}

template SegmentPlacementDraft<PlanSegment> DraftSegmentPlacement(const SegmentLists<PlanSegment>&, Dir,
                                                                  const SegmentEnds&);
template SegmentPlacementDraft<PlacedWall> DraftSegmentPlacement(const SegmentLists<PlacedWall>&, Dir,
                                                                 const SegmentEnds&);
template PlanSegment& CommitSegmentPlacement(const SegmentPlacementDraft<PlanSegment>&,
                                             const SegmentLists<PlanSegment>&);
template PlacedWall& CommitSegmentPlacement(const SegmentPlacementDraft<PlacedWall>&,
                                            const SegmentLists<PlacedWall>&);
template PlanSegment* PlaceSegment(ProjectData&, const SegmentLists<PlanSegment>&, Dir, const SegmentEnds&,
                                   const LimitPieces&);
template PlacedWall* PlaceSegment(ProjectData&, const SegmentLists<PlacedWall>&, Dir, const SegmentEnds&,
                                  const LimitPieces&);
template int DeleteSegmentsAt(const SegmentLists<PlanSegment>&, int, int);
template int DeleteSegmentsAt(const SegmentLists<PlacedWall>&, int, int);
