/*
 * Turns the walls placed on a floor into its calculation wall tables. BuildWallTables builds the
 * bearing table of each direction from panel walls, braces and mud walls: it sorts the placed
 * lists into line order, counts ends on columns, merges braces and mud walls into the first
 * element with the same ends and caps the multiplier at 70 tenths. Openings are then flagged
 * against those tables, and last come the quasi-bearing tables, built likewise but without merge
 * and with their own cap. Finish is the shared tail that drops multiplier-less entries, stores the
 * rest from slot 1 and lists the distinct multipliers.
 */
#include "calc/WallTables.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// Field positions of a WallTableEntry (0-based).
enum : int { kX1, kY1, kX2, kY2, kMult, kBraceSize, kBraceDir, kMudType, kColumnEnds, kSpare };

int Clamp100(int count) { return std::clamp(count, 0, kWallTableCapacity); }

// A merge or quasi product beyond the int range stops at INT_MAX or INT_MIN instead of wrapping.
int Saturate(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The tenths of kind k of a multiplier table; 0 for a kind outside 1..last or
// a multiplier that is no whole number of tenths.
template <std::size_t N>
int KindTenths(const std::array<double, N>& multipliers, int k, int last) {
  if (k < 1 || k > last) return 0;
  return MultiplierTenths(multipliers[static_cast<std::size_t>(k)]).value_or(0);
}

// Line order of a placed list: entries 1..count by the coordinate of their line.
void SortLineOrder(PlacedWallList& list, int count, Dir d) {
  const int n = Clamp100(count);
  // Stable, so walls on one line keep their placing order; only slots 1..n move, and the sorted
  // order stays in the project's list.
  std::stable_sort(list.begin() + 1, list.begin() + 1 + n, [d](const PlacedWall& a, const PlacedWall& b) {
    return d == DirX ? a.Y1 < b.Y1 : a.X1 < b.X1;
  });
}

// Table order: X by Y1 then X1; Y by X1 then Y1 descending.
void SortTableOrder(std::span<WallTableEntry> entries, Dir d) {
  // On one Y line the larger Y1 comes first: (40, 300) precedes (40, 100), and both precede (80,
  // 500).
  std::stable_sort(entries.begin(), entries.end(), [d](const WallTableEntry& a, const WallTableEntry& b) {
    if (d == DirX) {
      if (a.F[kY1] != b.F[kY1]) return a.F[kY1] < b.F[kY1];
      return a.F[kX1] < b.F[kX1];
    }
    if (a.F[kX1] != b.F[kX1]) return a.F[kX1] < b.F[kX1];
    return a.F[kY1] > b.F[kY1];
  });
}

int ColumnsAt(const ProjectData& p, Floor f, int x, int y) {
  const int n = std::clamp(p.ColumnCount[f], 0, kColumnCapacity);
  int count = 0;
  for (int c = 1; c <= n; ++c) {
    const PlanColumn& col = p.Columns[f][static_cast<std::size_t>(c)];
    if (col.X == x && col.Y == y) ++count;
  }
  return count;
}

int ColumnEndsOf(const ProjectData& p, Floor f, int x1, int y1, int x2, int y2) {
  // The first end adds 1 when any column stands on it; the second adds every column found on its
  // point, so one column at each end gives 2.
  return (ColumnsAt(p, f, x1, y1) > 0 ? 1 : 0) + ColumnsAt(p, f, x2, y2);
}

WallTableEntry EntryOf(const PlacedWall& w) {
  WallTableEntry e;
  e.F[kX1] = w.X1;
  e.F[kY1] = w.Y1;
  e.F[kX2] = w.X2;
  e.F[kY2] = w.Y2;
  return e;
}

int SpanLength(const WallTableEntry& e, Dir d) {
  return d == DirX ? std::abs(e.F[kX2] - e.F[kX1]) : std::abs(e.F[kY1] - e.F[kY2]);
}

bool IsBraceOrMud(const WallTableEntry& e) { return e.F[kBraceSize] > 0 || e.F[kMudType] > 0; }

bool SameEnds(const WallTableEntry& a, const WallTableEntry& b) {
  return a.F[kX1] == b.F[kX1] && a.F[kY1] == b.F[kY1] && a.F[kX2] == b.F[kX2] && a.F[kY2] == b.F[kY2];
}

// Merge: the first element on a span absorbs every later brace and mud wall
// with exactly its ends (multiplier, brace size and direction, mud-wall type);
// it keeps its own count of ends on columns, since both stand on the same ends.
void Merge(std::vector<WallTableEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    WallTableEntry& a = entries[i];
    if (a == WallTableEntry{}) continue;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      WallTableEntry& b = entries[j];
      // Only a brace or mud wall is absorbed, so two panels on the same ends both stay; panels
      // come first in the vector, so a panel on those ends is the absorbing element.
      if (!SameEnds(a, b) || !IsBraceOrMud(b)) continue;
      // Adds multiplier, brace size, brace direction and mud type: a panel of 25 with a type-1
      // brace (30, size 90) becomes 55 with size 90.
      for (int k = kMult; k <= kMudType; ++k) a.F[k] = Saturate(static_cast<long long>(a.F[k]) + b.F[k]);
      // The absorbed entry keeps its ends but has no multiplier, size or mud type left, so Finish
      // drops it and no later pass absorbs it again.
      for (int k = kMult; k <= kColumnEnds; ++k) b.F[k] = 0;
    }
  }
}

// Drops the entries without multiplier, caps the rest (cap < 0: no cap) and
// stores the first 100 in the table with count and kind list. Returns whether
// more than 100 remained.
bool Finish(std::vector<WallTableEntry> entries, int cap, WallTable& table, int& count,
            MultiplierKindList& kinds, int& kindCount) {
  // This removes absorbed entries, braces and mud walls zeroed for being short, and kinds worth 0.
  std::erase_if(entries, [](const WallTableEntry& e) { return e.F[kMult] == 0; });
  // Bearing passes 70, so a panel of 40 merged with a brace of 50 is stored as 70; quasi passes
  // 1500 on 1F and -1 on 2F.
  if (cap >= 0)
    for (WallTableEntry& e : entries) e.F[kMult] = std::min(e.F[kMult], cap);
  const bool overflow = entries.size() > static_cast<std::size_t>(kWallTableCapacity);
  // The first entries in arrival order are kept; the rest are lost and only the returned flag
  // tells of them.
  if (overflow) entries.resize(kWallTableCapacity);

  std::fill(table.begin(), table.end(), WallTableEntry{});
  std::copy(entries.begin(), entries.end(), table.begin() + 1);
  count = 0;
  // The count is taken from the stored slots whose X1 is above 0, not from the number of entries.
  for (int s = 1; s <= kWallTableCapacity; ++s)
    if (table[static_cast<std::size_t>(s)].F[kX1] > 0) ++count;

  kinds.fill(0);
  kindCount = 0;
  // Distinct multipliers in first-seen order from slot 1: 25, 30, 25 give kinds 25, 30 and
  // kindCount 2.
  for (const WallTableEntry& e : entries) {
    const int m = e.F[kMult];
    if (std::find(kinds.begin() + 1, kinds.begin() + 1 + kindCount, m) == kinds.begin() + 1 + kindCount)
      kinds[static_cast<std::size_t>(++kindCount)] = m;
  }
  return overflow;
}

void SetColumnEnds(const ProjectData& p, Floor f, std::vector<WallTableEntry>& entries) {
  for (WallTableEntry& e : entries)
    e.F[kColumnEnds] = ColumnEndsOf(p, f, e.F[kX1], e.F[kY1], e.F[kX2], e.F[kY2]);
}

bool Overlaps(const PlanSegment& o, const WallTableEntry& e, Dir d) {
  // Comparisons are strict, so an opening over x 100..200 and a wall over 200..300 on the same
  // line only touch and do not overlap.
  if (d == DirX) return o.Y1 == e.F[kY1] && o.X1 < e.F[kX2] && o.X2 > e.F[kX1];
  // Here Y1 is read as the upper and Y2 as the lower bound of each span.
  return o.X1 == e.F[kX1] && o.Y2 < e.F[kY1] && o.Y1 > e.F[kY2];
}

void BuildBearing(ProjectData& p, Floor f, Dir d) {
  CalcResults& c = p.Calc;
  // Panels get table order after collection, while braces and mud walls follow them in line order
  // only.
  SortLineOrder(p.PanelWalls[f][d], p.PanelWallCount[f][d], d);
  std::vector<WallTableEntry> entries;
  const int panels = Clamp100(p.PanelWallCount[f][d]);
  for (int i = 1; i <= panels; ++i) {
    const PlacedWall& w = p.PanelWalls[f][d][static_cast<std::size_t>(i)];
    WallTableEntry e = EntryOf(w);
    // Kinds 1..6 of the panel table; a multiplier of 2.5 gives 25.
    e.F[kMult] = KindTenths(p.PanelWallMultiplier, w.Kind, 6);
    entries.push_back(e);
  }
  SortTableOrder(entries, d);

  SortLineOrder(p.Braces[f][d], p.BraceCount[f][d], d);
  const int braces = Clamp100(p.BraceCount[f][d]);
  for (int i = 1; i <= braces; ++i) {
    const PlacedWall& w = p.Braces[f][d][static_cast<std::size_t>(i)];
    WallTableEntry e = EntryOf(w);
    const BraceTypeValues t = BraceType(w.Kind);
    e.F[kMult] = t.Multiplier;
    e.F[kBraceSize] = t.Size;
    e.F[kBraceDir] = t.Size > 0 ? w.Attribute : 0;
    if (SpanLength(e, d) < 32) e.F[kMult] = 0;
    entries.push_back(e);
  }

  SortLineOrder(p.MudWalls[f][d], p.MudWallCount[f][d], d);
  const int muds = Clamp100(p.MudWallCount[f][d]);
  for (int i = 1; i <= muds; ++i) {
    const PlacedWall& w = p.MudWalls[f][d][static_cast<std::size_t>(i)];
    WallTableEntry e = EntryOf(w);
    e.F[kMult] = MudWallMultiplier(w.Kind);
    // An unknown type keeps no mud type, so Merge does not treat it as a mud wall.
    e.F[kMudType] = e.F[kMult] > 0 ? w.Kind : 0;
    if (SpanLength(e, d) < 32) e.F[kMult] = 0;
    entries.push_back(e);
  }

  SetColumnEnds(p, f, entries);
  Merge(entries);
  // 1 when more entries remained than the table holds.
  c.BearingWallOverflow[f][d] =
      Finish(std::move(entries), 70, c.BearingWalls[f][d], c.BearingWallCount[f][d],
             c.BearingMultiplierKinds[f][d], c.BearingMultiplierKindCount[f][d])
          ? 1
          : 0;
}

void MarkOpenings(ProjectData& p, Floor f, Dir d) {
  SegmentList& openings = p.Openings[f][d];
  // Column ends go to every slot of the opening list; the flags only to the first OpeningCount.
  for (int s = 1; s <= kSegmentCapacity; ++s) {
    PlanSegment& o = openings[static_cast<std::size_t>(s)];
    o.ColumnEnds = ColumnEndsOf(p, f, o.X1, o.Y1, o.X2, o.Y2);
  }
  const WallTable& table = p.Calc.BearingWalls[f][d];
  const int n = Clamp100(p.OpeningCount[f][d]);
  for (int s = 1; s <= n; ++s) {
    PlanSegment& o = openings[static_cast<std::size_t>(s)];
    // Flag 2 means the opening overlaps a wall of the bearing table just built for this direction,
    // 0 that it overlaps none.
    o.Flag = 0;
    for (int e = 1; e <= p.Calc.BearingWallCount[f][d]; ++e)
      if (Overlaps(o, table[static_cast<std::size_t>(e)], d)) {
        o.Flag = 2;
        break;
      }
  }
}

void BuildQuasi(ProjectData& p, Floor f, Dir d) {
  CalcResults& c = p.Calc;
  SortLineOrder(p.PanelQuasiWalls[f][d], p.PanelQuasiWallCount[f][d], d);
  std::vector<WallTableEntry> entries;
  const int n = Clamp100(p.PanelQuasiWallCount[f][d]);
  for (int i = 1; i <= n; ++i) {
    const PlacedWall& w = p.PanelQuasiWalls[f][d][static_cast<std::size_t>(i)];
    WallTableEntry e = EntryOf(w);
    // The kind's tenths times the wall's Attribute: a kind of 1.5 with Attribute 2 gives 30.
    e.F[kMult] = Saturate(static_cast<long long>(KindTenths(p.PanelQuasiWallMultiplier, w.Kind, 4)) *
                          w.Attribute);
    entries.push_back(e);
  }
  SortTableOrder(entries, d);
  SetColumnEnds(p, f, entries);
  Finish(std::move(entries), f == Floor1F ? 1500 : -1, c.QuasiWalls[f][d], c.QuasiWallCount[f][d],
         c.QuasiMultiplierKinds[f][d], c.QuasiMultiplierKindCount[f][d]);
}

// The first kind of a placed list whose multiplier the tables cannot take: no
// whole number of tenths, or below 0 (its walls would take away from the
// others). 0 is a kind without strength and stays.
struct BadKind {
  int Kind = 0;  // 0: none
  bool Negative = false;
};

template <std::size_t N>
BadKind BadPlacedKind(const PlacedWallList& list, int count, const std::array<double, N>& multipliers,
                      int last) {
  const int n = Clamp100(count);
  for (int i = 1; i <= n; ++i) {
    const int k = list[static_cast<std::size_t>(i)].Kind;
    if (k < 1 || k > last) continue;
    const double m = multipliers[static_cast<std::size_t>(k)];
    // Tenths are tested before sign, so -2.45 is reported as not in tenths and -2.5 as negative.
    if (!MultiplierTenths(m)) return {k, false};
    if (m < 0) return {k, true};
  }
  return {};
}

QString BadKindMessage(const char* item, BadKind bad) {
  return QStringLiteral("%1（種別%2）が%3")
      .arg(QString::fromUtf8(item))
      .arg(bad.Kind)
      .arg(bad.Negative ? QStringLiteral("負の値です！") : QStringLiteral("0.1単位ではありません！"));
}

}  // namespace

BraceTypeValues BraceType(int type) {
  // Indexed by type with slot 0 unused: type 1 gives multiplier 30 with size 90, type 5 multiplier
  // 50 with size 9090.
  static constexpr BraceTypeValues kTypes[] = {
      {0, 0}, {30, 90}, {20, 45}, {15, 30}, {10, 15}, {50, 9090}, {40, 4545}, {30, 3030}, {20, 1515},
  };
  if (type < 1 || type > 8) return {};
  return kTypes[type];
}

int MudWallMultiplier(int type) {
  switch (type) {
    case 1:
    case 2:
      return 10;
    case 3:
      return 15;
    default:
      return 0;
  }
}

std::optional<int> MultiplierTenths(double m) { return ParseInt(FormatGeneral(m * 10)); }

QString CheckPlacedMultipliers(const ProjectData& p) {
  for (Floor f : {Floor2F, Floor1F}) {
    // Order is 2F before 1F, panels before quasi, X before Y; the first refused kind in that order
    // is reported.
    if (f == Floor2F && p.StoreyCount == 1) continue;
    for (Dir d : {DirX, DirY})
      if (BadKind bad = BadPlacedKind(p.PanelWalls[f][d], p.PanelWallCount[f][d], p.PanelWallMultiplier, 6);
          bad.Kind)
        return BadKindMessage("面材の壁倍率", bad);
    for (Dir d : {DirX, DirY})
      if (BadKind bad = BadPlacedKind(p.PanelQuasiWalls[f][d], p.PanelQuasiWallCount[f][d],
                                      p.PanelQuasiWallMultiplier, 4);
          bad.Kind)
        return BadKindMessage("面材の準耐力壁倍率", bad);
  }
  return {};
}

void BuildWallTables(ProjectData& p, Floor f) {
  if (f == Floor2F && p.StoreyCount == 1) return;
  for (Dir d : {DirX, DirY}) BuildBearing(p, f, d);
  // Openings run after both bearing tables, whose walls their flags test.
  for (Dir d : {DirX, DirY}) MarkOpenings(p, f, d);
  for (Dir d : {DirX, DirY}) BuildQuasi(p, f, d);
}

void BuildWallTables_1F(ProjectData& p) { BuildWallTables(p, Floor1F); }
void BuildWallTables_2F(ProjectData& p) { BuildWallTables(p, Floor2F); }
