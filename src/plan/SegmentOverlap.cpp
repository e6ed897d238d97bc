#include "plan/SegmentOverlap.h"

#include <algorithm>
#include <array>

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

// A line in (along, across) coordinates: along X a point (x, y) is (x, y); along
// Y it is (−y, x), so that an element runs from its start (X1, or its lower end
// Y1) to its end (X2, or its upper end Y2) with a growing along coordinate, and
// the overlap rules read the same for both directions. Along coordinates are
// wide enough to negate any stored value.
struct LineAxes {
  int startField, endField, acrossField, sign;

  template <class Seg>
  long long Start(const Seg& s) const { return sign * static_cast<long long>(s.Field(startField)); }
  template <class Seg>
  long long End(const Seg& s) const { return sign * static_cast<long long>(s.Field(endField)); }
  template <class Seg>
  int Across(const Seg& s) const { return s.Field(acrossField); }
  template <class Seg>
  void SetStart(Seg& s, long long along) const { s.Field(startField) = static_cast<int>(sign * along); }
  template <class Seg>
  void SetEnd(Seg& s, long long along) const { s.Field(endField) = static_cast<int>(sign * along); }
};
constexpr LineAxes kAlongX{0, 2, 1, +1};  // start X1, end X2, across Y1
constexpr LineAxes kAlongY{1, 3, 0, -1};  // start −Y1, end −Y2, across X1

// The new element's ends with the same field numbers as a record.
struct EndFields {
  std::array<int, 4> f;
  int Field(int i) const { return f.at(static_cast<std::size_t>(i)); }
};

// The overlap rules over one list: the new element runs from a to b on its line.
// Along X these are passes 1 to 4, along Y passes 6, 8, 7 and 9 (the two cuts of
// rules 2 and 3 never touch the same element, so their order changes nothing).
template <class Seg>
void CutAlongLine(std::vector<Seg>& list, int& count, const LineAxes& ax, const SegmentEnds& ends,
                  std::vector<OverlapChange>& changes) {
  const EndFields e{{ends.X1, ends.Y1, ends.X2, ends.Y2}};
  const long long a = ax.Start(e), b = ax.End(e);
  const int line = ax.Across(e);
  // Each rule visits the older elements 1..count (as counted when it starts) on the new one's line.
  auto onTheLine = [&](auto&& rule) {
    for (int i = 1, n = count; i <= n; ++i) {
      Seg& s = list[static_cast<std::size_t>(i)];
      if (ax.Across(s) == line) rule(s);
    }
  };
  // 1. The new element strictly inside an older one: the older keeps its part
  //    up to a, the piece is its part from b.
  onTheLine([&](Seg& s) {
    if (!(ax.Start(s) < a && ax.End(s) > a && ax.End(s) > b && a != b)) return;
    changes.push_back(OverlapChange::Cut);
    Seg& piece = list[static_cast<std::size_t>(count + 1)];
    for (int f = 0; f < kMovedFields; ++f) piece.Field(f) = s.Field(f);
    ax.SetStart(piece, b);
    ++count;
    ax.SetEnd(s, a);
  });
  // 2. An older element overlapping the new one's start.
  onTheLine([&](Seg& s) {
    if (!(ax.Start(s) < a && a < ax.End(s) && ax.End(s) <= b)) return;
    changes.push_back(OverlapChange::Cut);
    ax.SetEnd(s, a);
  });
  // 3. An older element overlapping the new one's end.
  onTheLine([&](Seg& s) {
    if (!(a <= ax.Start(s) && ax.Start(s) < b && ax.End(s) > b)) return;
    changes.push_back(OverlapChange::Cut);
    ax.SetStart(s, b);
  });
  // 4. An older element within the new one, equal ends included.
  onTheLine([&](Seg& s) {
    if (!(ax.Start(s) >= a && ax.End(s) <= b)) return;
    changes.push_back(OverlapChange::Deleted);
    ClearElement(s);
    --count;
  });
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
  CutAlongLine(d.X, d.XCount, kAlongX, ends, d.Changes);
  CompactAfterOverlap(d.X);
  CutAlongLine(d.Y, d.YCount, kAlongY, ends, d.Changes);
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
  MarkEdited(p);
  return &CommitSegmentPlacement(draft, lists);
}

template <class Seg>
int DeleteSegmentsAt(const SegmentLists<Seg>& lists, int x, int y) {
  const int hits = DeleteHits(lists.X, lists.XCount, DirX, x, y) + DeleteHits(lists.Y, lists.YCount, DirY, x, y);
  CompactAfterDeletion(lists.X, DirX);
  CompactAfterDeletion(lists.Y, DirY);
  return hits;
}

std::vector<SegmentClashAt> FindSegmentClashes(std::span<const PlanSegment> list, int count, Dir d) {
  // Along the line: along X from X1 to X2, along Y from the upper end to the
  // lower one; the line itself is Y1 along X and X1 along Y, as the editor and
  // the direct-below calculation read it. 64 bits: positions from a damaged
  // file need not fit a difference in 32.
  struct Span {
    long long line, from, to;
  };
  const auto spanOf = [d](const PlanSegment& s) {
    const long long a = d == DirX ? s.X1 : s.Y1, b = d == DirX ? s.X2 : s.Y2;
    return Span{d == DirX ? s.Y1 : s.X1, std::min(a, b), std::max(a, b)};
  };
  const auto sameEnds = [](const PlanSegment& a, const PlanSegment& b) {
    return (a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2) ||
           (a.X1 == b.X2 && a.Y1 == b.Y2 && a.X2 == b.X1 && a.Y2 == b.Y1);
  };
  const int n = CheckedCount(count, list.size());
  std::vector<SegmentClashAt> out;
  for (int j = 2; j <= n; ++j) {
    const PlanSegment& b = list[static_cast<std::size_t>(j)];
    if (b.X1 == b.X2 && b.Y1 == b.Y2) continue;
    const Span sb = spanOf(b);
    bool repeat = false, overlap = false;
    for (int i = 1; i < j && !repeat; ++i) {
      const PlanSegment& a = list[static_cast<std::size_t>(i)];
      if (sameEnds(a, b)) {
        repeat = true;
        continue;
      }
      const Span sa = spanOf(a);
      if (sa.line == sb.line && std::max(sa.from, sb.from) < std::min(sa.to, sb.to)) overlap = true;
    }
    if (repeat || overlap) out.push_back({j, repeat ? SegmentClash::Repeat : SegmentClash::Overlap});
  }
  return out;
}

std::array<KeyPlanList, 8> KeyPlanListsInCheckOrder() {
  std::array<KeyPlanList, 8> out{};
  std::size_t i = 0;
  for (Floor f : {Floor2F, Floor1F})
    for (bool openings : {false, true})
      for (Dir d : {DirX, DirY}) out[i++] = {f, d, openings};
  return out;
}

std::vector<SegmentClashAt> FindSegmentClashes(const ProjectData& p, const KeyPlanList& l) {
  return l.Openings ? FindSegmentClashes(p.Openings[l.F][l.D], p.OpeningCount[l.F][l.D], l.D)
                    : FindSegmentClashes(p.PlanWalls[l.F][l.D], p.PlanWallCount[l.F][l.D], l.D);
}

std::vector<KeyPlanList> KeyPlanListsWithClashes(const ProjectData& p) {
  std::vector<KeyPlanList> out;
  for (const KeyPlanList& l : KeyPlanListsInCheckOrder())
    if (!FindSegmentClashes(p, l).empty()) out.push_back(l);
  return out;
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
