#pragma once
// Small two-storey key plans for the direct-below tests. A stretch is written
// as it runs along X (a line position and two ends a < b); along Y the same
// stretch is turned through a right angle: its line is the x, its ends the y
// values 960 − a (the lower end on the plan) and 960 − b. So one table of
// cases serves both directions, and a result read back through the same turn
// compares with the figures written along X.

#include <memory>
#include <ostream>
#include <vector>

#include "model/ProjectData.h"

inline void PrintTo(const DirectBelowSegment& s, std::ostream* os) {
  *os << "(" << s.A << ", " << s.B << ", " << s.C << ", " << s.Flag << ")";
}
inline void PrintTo(const DirectBelowColumnCheck& k, std::ostream* os) {
  *os << "(" << k.X << ", " << k.Y << ", " << k.Flag << ")";
}

namespace direct_below_test {

constexpr int kTurn = 960;

struct Stretch {
  int line = 0, a = 0, b = 0;
  bool operator==(const Stretch&) const = default;
};

inline void PrintTo(const Stretch& s, std::ostream* os) { *os << s.line << ":" << s.a << ".." << s.b; }

// A fresh two-storey project on the 910 mm module.
inline std::unique_ptr<ProjectData> TwoStoreyProject() {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 2;
  p->GridModule = 910;
  return p;
}

inline PlanSegment SegmentOf(Dir d, const Stretch& s, int kind = 0) {
  if (d == DirX) return PlanSegment{s.a, s.line, s.b, s.line, kind};
  return PlanSegment{s.line, kTurn - s.a, s.line, kTurn - s.b, kind};
}

inline void AddWall(ProjectData& p, Floor f, Dir d, const Stretch& s) {
  int& n = p.PlanWallCount[f][d];
  p.PlanWalls[f][d][static_cast<std::size_t>(++n)] = SegmentOf(d, s);
}

inline void AddOpening(ProjectData& p, Floor f, Dir d, const Stretch& s, int kind) {
  int& n = p.OpeningCount[f][d];
  p.Openings[f][d][static_cast<std::size_t>(++n)] = SegmentOf(d, s, kind);
}

inline void AddColumn(ProjectData& p, Floor f, int x, int y) {
  int& n = p.ColumnCount[f];
  p.Columns[f][static_cast<std::size_t>(++n)] = PlanColumn{x, y, 1};
}

// A direct-below entry read back as a stretch along X.
inline Stretch StretchOf(Dir d, const DirectBelowSegment& s) {
  if (d == DirX) return {s.B, s.A, s.C};
  return {s.A, kTurn - s.B, kTurn - s.C};
}

// Entries 1..count of a direct-below list; fails the test when a slot after
// the count is not empty.
template <class List>
std::vector<Stretch> Listed(Dir d, const List& list, int count, int flag) {
  std::vector<Stretch> out;
  for (int i = 1; i < static_cast<int>(list.size()); ++i) {
    const DirectBelowSegment& s = list[static_cast<std::size_t>(i)];
    if (i <= count) {
      out.push_back(StretchOf(d, s));
      if (s.Flag != flag) out.push_back({-1, -1, -1});  // shows as a mismatch
    } else if (s.A != 0 || s.B != 0 || s.C != 0 || s.Flag != 0) {
      out.push_back({-2, i, 0});  // a stray entry after the count
    }
  }
  return out;
}

inline std::vector<Stretch> Lines(const ProjectData& p, Dir d) {
  return Listed(d, p.Balance.DirectBelowLines[d], p.Balance.DirectBelowLineCount[d], 0);
}
inline std::vector<Stretch> Frames(const ProjectData& p, Dir d) {
  return Listed(d, p.Balance.DirectBelowFrames[d], p.Balance.DirectBelowFrameCount[d], 0);
}
inline std::vector<Stretch> Overlaps(const ProjectData& p, Dir d) {
  return Listed(d, p.Balance.DirectBelowOverlaps[d], p.Balance.DirectBelowOverlapCount[d], 1);
}

// The tally table of a direction, its tallied rows and the record of its totals.
inline const DirectBelowTally* Tallies(const ProjectData& p, Dir d) {
  return d == DirX ? p.Balance.DirectBelowTalliesX.data() : p.Balance.DirectBelowTalliesY.data();
}
inline int TallyRecords(Dir d) { return d == DirX ? kDirectBelowTallyLastX + 1 : kDirectBelowTallyLastY + 1; }
inline int TotalsRecord(Dir d) { return d == DirX ? kDirectBelowRowsX : kDirectBelowRowsY; }
// The tally record of a line position (x or y in plan pixels).
inline int RowOf(Dir d, int position) { return (position - (d == DirX ? 32 : 64)) / 8; }

inline const char* DirName(Dir d) { return d == DirX ? "X" : "Y"; }

}  // namespace direct_below_test
