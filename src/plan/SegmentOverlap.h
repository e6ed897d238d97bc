#pragma once
// Walls on one line: the rules shared by every editor of straight elements
// along X or Y (the key plan's walls and openings, the bearing-wall window's
// walls). A kind and floor has two lists, one per direction, each with slots
// 0..capacity (slot 0 unused) and its own count.
//
// Records are PlanSegment or PlacedWall: X1, Y1, X2, Y2, two fields of the
// kind (fields 4 and 5: Kind and ColumnEnds, or Kind and Attribute) and Flag.
// Along X, Y1 = Y2 and X1 < X2; along Y, X1 = X2 and Y1 > Y2 (Y1 is the lower
// end on the screen).
//
// Placing a new element runs on copies of the two lists (DraftSegmentPlacement):
// the overlap rules cut, split or delete older elements of the lists, then the
// limit of the list that takes the new element is tested. The changes and the
// limit are reported, and the copies committed only when the element is stored
// (CommitSegmentPlacement; PlaceSegment does all of it), so a refused element
// leaves every older one whole.

#include <array>
#include <span>
#include <vector>

#include "model/Records.h"
#include "plan/InputLimits.h"

struct ProjectData;

template <class Seg>
struct SegmentLists {
  std::span<Seg> X;
  int& XCount;
  std::span<Seg> Y;
  int& YCount;
};

// The two lists of a kind and floor.
template <class Seg, std::size_t N>
SegmentLists<Seg> ListsOf(std::array<Seg, N>& x, int& xCount, std::array<Seg, N>& y, int& yCount) {
  return {std::span<Seg>(x), xCount, std::span<Seg>(y), yCount};
}

// A new element as the overlap rules read it: ordered (along X: X1 < X2 and
// Y1 = Y2; along Y: X1 = X2 and Y1 > Y2), before the storage clamp.
struct SegmentEnds {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// What the overlap rules did to one older element: cut back or split (the
// message "入力が重複しています。\r重複部分をカットします！") or deleted
// ("入力が重複しています！\r既入力部分をカットします！").
enum class OverlapChange { Cut, Deleted };

QString OverlapMessage(OverlapChange change);

template <class Seg>
struct SegmentPlacementDraft {
  std::vector<Seg> X, Y;  // the lists after the overlap rules (slot 0 unused)
  int XCount = 0, YCount = 0;
  std::vector<OverlapChange> Changes;  // one per changed entry, in the order of the rules
  Dir Direction = DirX;                // the list that takes the new element
  int NewCount = 0;                    // that list's count with the new element
  PlacementLimit Limit = PlacementLimit::Below;
};

// Runs the overlap rules for the new element on copies of both lists and tests
// the limit of the list of `direction` (capacity = slots − 1). The lists are not
// changed. The new element wins: an older element of the same line that
// contains it is split around it, one that overlaps an end is cut back to that
// end, one inside it (equal ends included) is deleted; touching is no overlap.
// Only the list of the new element's direction can change, but both lists are
// compacted.
template <class Seg>
SegmentPlacementDraft<Seg> DraftSegmentPlacement(const SegmentLists<Seg>& lists, Dir direction,
                                                 const SegmentEnds& ends);

// Writes the draft's lists back (Flag stays in its slot) and appends a slot for
// the new element to the list of its direction; returns that slot, whose fields
// the caller writes. Only for a draft whose Limit is not Exceeded.
template <class Seg>
Seg& CommitSegmentPlacement(const SegmentPlacementDraft<Seg>& draft, const SegmentLists<Seg>& lists);

// Places a new element: drafts it, then
// - stores nothing when PlacementAccepted is 0 and the overlap rules changed
//   nothing (PlacementAccepted goes back to 1);
// - over the limit, shows that message, ends the input (ClickCount 0) and
//   stores nothing;
// - otherwise shows one message per change, then the message of a list that
//   reaches its limit, and commits the draft.
// Returns the new element's slot, whose fields the caller writes, or nullptr
// when nothing was stored.
template <class Seg>
Seg* PlaceSegment(ProjectData& p, const SegmentLists<Seg>& lists, Dir direction, const SegmentEnds& ends,
                  const LimitPieces& pieces);

// Right-press deletion at a plan point: every element of either list that passes
// through (x, y), both ends included, is emptied (X1..field 5 zero, Flag 1) and
// its list's count lowered (never below 0); then both lists are compacted, the
// remaining elements keeping their order in slots 1..count. Returns the number
// of elements deleted.
template <class Seg>
int DeleteSegmentsAt(const SegmentLists<Seg>& lists, int x, int y);

// --- Records that lie over another record of their list ---

// How a record of a key-plan list lies over an earlier record of the same
// list: with the same two ends (written twice), or over a stretch of it of
// positive length on the same line.
enum class SegmentClash { Repeat, Overlap };

struct SegmentClashAt {
  int Slot = 0;  // the later record
  SegmentClash Kind = SegmentClash::Repeat;
  bool operator==(const SegmentClashAt&) const = default;
};

// Records 2..count (the count held to the list's slots) of one list of walls
// or openings along `d` that lie over an earlier record of the list, one entry
// each, in slot order: the same two ends in either order (Repeat), or else the
// same line (along X the same Y1, along Y the same X1) and a common stretch of
// positive length (Overlap). Records that only touch at an end lie over
// nothing, and a record of length 0 lies over nothing. The editor cuts every
// such overlap as it stores an element, so only a file written elsewhere holds
// one; a length along such a list would count the common stretch twice.
std::vector<SegmentClashAt> FindSegmentClashes(std::span<const PlanSegment> list, int count, Dir d);

// One list of the key plan: a floor's walls or openings along X or Y.
struct KeyPlanList {
  Floor F = Floor1F;
  Dir D = DirX;
  bool Openings = false;
  bool operator==(const KeyPlanList&) const = default;
};

// The eight lists in the order the input check names them: the upper floor's
// walls along X and Y, its openings along X and Y, then the lower floor's.
std::array<KeyPlanList, 8> KeyPlanListsInCheckOrder();

// The records of one key-plan list of the project that lie over an earlier
// record of it (FindSegmentClashes).
std::vector<SegmentClashAt> FindSegmentClashes(const ProjectData& p, const KeyPlanList& l);

// The lists of the key plan, in check order, that hold a record lying over
// another record of the list.
std::vector<KeyPlanList> KeyPlanListsWithClashes(const ProjectData& p);

extern template SegmentPlacementDraft<PlanSegment> DraftSegmentPlacement(const SegmentLists<PlanSegment>&, Dir,
                                                                         const SegmentEnds&);
extern template SegmentPlacementDraft<PlacedWall> DraftSegmentPlacement(const SegmentLists<PlacedWall>&, Dir,
                                                                        const SegmentEnds&);
extern template PlanSegment& CommitSegmentPlacement(const SegmentPlacementDraft<PlanSegment>&,
                                                    const SegmentLists<PlanSegment>&);
extern template PlacedWall& CommitSegmentPlacement(const SegmentPlacementDraft<PlacedWall>&,
                                                   const SegmentLists<PlacedWall>&);
extern template PlanSegment* PlaceSegment(ProjectData&, const SegmentLists<PlanSegment>&, Dir, const SegmentEnds&,
                                          const LimitPieces&);
extern template PlacedWall* PlaceSegment(ProjectData&, const SegmentLists<PlacedWall>&, Dir, const SegmentEnds&,
                                         const LimitPieces&);
extern template int DeleteSegmentsAt(const SegmentLists<PlanSegment>&, int, int);
extern template int DeleteSegmentsAt(const SegmentLists<PlacedWall>&, int, int);
