#include "nvalue/FrameSegments.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "model/ProjectData.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
int Bounded(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Sorts rows 1..rows by exchanges of neighbours, first by key1, then by key2
// among equal key1; a row whose key is 0 or less is never passed. `swap`
// exchanges the fields that move.
template <class Row, class Key1, class Key2, class Swap>
void ExchangeSort(std::span<Row> table, int rows, Key1 key1, Key2 key2, Swap swap) {
  for (int sweep = 0; sweep < rows; ++sweep)
    for (int i = 1; i < rows; ++i) {
      Row& a = table[At(i)];
      Row& b = table[At(i + 1)];
      if (key1(a) > key1(b) && key1(b) > 0) swap(a, b);
    }
  for (int sweep = 0; sweep < rows; ++sweep)
    for (int i = 1; i < rows; ++i) {
      Row& a = table[At(i)];
      Row& b = table[At(i + 1)];
      if (key1(a) == key1(b) && key1(b) > 0 && key2(a) > key2(b) && key2(b) > 0) swap(a, b);
    }
}

// What a cover does to a segment row that meets its case.
enum class CoverEffect {
  Split,     // the segment ends at p; a new piece from q to the old end is added
  EndAtP,    // the segment ends at p
  StartAtQ,  // the segment starts at q
  Clear,     // the row is emptied
};

// One case of a cover spanning p..q on the segment's line; the four cases run
// as four sweeps in this order.
struct CoverCase {
  bool (*meets)(const FrameSegment& s, int p, int q);
  CoverEffect effect;
};

// Along X a cover spans p = its x1 to q = its x2, left to right.
constexpr std::array<CoverCase, 4> kCoverCasesX{{
    {[](const FrameSegment& s, int p, int q) { return s.X1 < p && s.X2 > p && s.X2 > q && p != q; },
     CoverEffect::Split},
    {[](const FrameSegment& s, int p, int q) { return s.X1 < p && s.X2 > p && s.X2 <= q; }, CoverEffect::EndAtP},
    {[](const FrameSegment& s, int p, int q) { return s.X1 >= p && s.X1 < q && s.X2 > q; }, CoverEffect::StartAtQ},
    {[](const FrameSegment& s, int p, int q) { return s.X1 >= p && s.X2 <= q; }, CoverEffect::Clear},
}};

// Along Y a cover spans p = its y1 (lower end, the larger y) up to q = its y2.
constexpr std::array<CoverCase, 4> kCoverCasesY{{
    {[](const FrameSegment& s, int p, int q) { return s.Y1 > p && s.Y2 < p && s.Y2 < q && p != q; },
     CoverEffect::Split},
    {[](const FrameSegment& s, int p, int q) { return s.Y1 > p && s.Y2 < p && s.Y2 >= q; }, CoverEffect::EndAtP},
    {[](const FrameSegment& s, int p, int q) { return s.Y1 <= p && s.Y1 > q && s.Y2 < q; }, CoverEffect::StartAtQ},
    {[](const FrameSegment& s, int p, int q) { return s.Y1 <= p && s.Y2 >= q; }, CoverEffect::Clear},
}};

// What differs between the two directions. Stored rows (frame lines, wall
// entries, openings) begin with x1, y1, x2, y2; a segment names them alike.
struct Direction {
  Dir d;
  int FrameSegment::*line;   // X: y1; Y: x1
  int FrameSegment::*start;  // X: x1 (left end); Y: y1 (lower end)
  int FrameSegment::*end;    // X: x2; Y: y2
  std::size_t lineField, startField;  // the same among x1, y1, x2, y2 of a stored row: the sort keys
  const std::array<CoverCase, 4>& coverCases;
  // A bearing wall splits (case 1) only the first row that meets it, and its
  // sweep stops there; otherwise every row that meets it is split.
  bool wallSplitsFirstRowOnly;
  bool (*strictlyInside)(int start, int at, int end);
};

const Direction kDirections[2] = {
    {DirX, &FrameSegment::Y1, &FrameSegment::X1, &FrameSegment::X2, 1, 0, kCoverCasesX, true,
     [](int start, int at, int end) { return start < at && at < end; }},
    {DirY, &FrameSegment::X1, &FrameSegment::Y1, &FrameSegment::Y2, 0, 1, kCoverCasesY, false,
     [](int start, int at, int end) { return start > at && at > end; }},
};

struct SegmentTable {
  FrameSegmentList& rows;
  int& count;
  int& overflow;

  FrameSegment& Row(int i) { return rows[At(i)]; }
  // Adds a piece at count + 1; a piece that would need a 101st row is stored
  // nowhere and counted.
  void Add(const FrameSegment& s) {
    if (count >= kFrameSegmentCapacity) {
      ++overflow;
      return;
    }
    ++count;
    Row(count) = s;
  }
  // Keeps the rows that start inside the plan grid, in their order, and counts them.
  void Compact() {
    int n = 0;
    for (int i = 1; i <= kFrameSegmentCapacity; ++i) {
      const FrameSegment s = Row(i);
      if (s.X1 >= 64 && s.X1 <= 672 && s.Y1 >= 32 && s.Y1 <= 896) Row(++n) = s;
    }
    for (int i = n + 1; i <= kFrameSegmentCapacity; ++i) Row(i) = FrameSegment{};
    count = n;
  }
};

// Removes the part of the segments that the cover (x1, y1, x2, y2) lies on.
// Every sweep visits all rows of the table; rows past the count are empty and
// no case changes an empty row.
void Cut(SegmentTable& t, const Direction& dir, const FrameSegment& cover, bool splitFirstRowOnly) {
  const int line = cover.*dir.line, p = cover.*dir.start, q = cover.*dir.end;
  for (const CoverCase& c : dir.coverCases)
    for (int i = 1; i <= kFrameSegmentCapacity; ++i) {
      FrameSegment& s = t.Row(i);
      if (s.*dir.line != line || !c.meets(s, p, q)) continue;
      switch (c.effect) {
        case CoverEffect::Split: {
          FrameSegment piece = s;
          piece.*dir.start = q;
          s.*dir.end = p;
          t.Add(piece);
          break;
        }
        case CoverEffect::EndAtP: s.*dir.end = p; break;
        case CoverEffect::StartAtQ: s.*dir.start = q; break;
        case CoverEffect::Clear: s = FrameSegment{}; break;
      }
      if (c.effect == CoverEffect::Split && splitFirstRowOnly) break;
    }
}

template <std::size_t N>
FrameSegment Ends(const std::array<int, N>& fields) {
  return FrameSegment{fields[0], fields[1], fields[2], fields[3]};
}

// Only the counted rows are sorted: a filled row past the count (a line taken
// out by lowering the count, or a file written elsewhere) is not one of the
// frame lines, so it neither comes into the count nor pushes a counted line
// out of it, and stays where the file holds it.
void SortFrameLines(FrameLineList& lines, int count, const Direction& dir) {
  auto key1 = [&](const FrameLine& l) { return l.F[dir.lineField]; };
  auto key2 = [&](const FrameLine& l) { return l.F[dir.startField]; };
  // The last four fields stay in their rows.
  ExchangeSort(std::span<FrameLine>(lines), count, key1, key2, [](FrameLine& a, FrameLine& b) {
    for (std::size_t k = 0; k < 4; ++k) std::swap(a.F[k], b.F[k]);
  });
}

void SortWallTable(WallTable& walls, const Direction& dir) {
  auto key1 = [&](const WallTableEntry& w) { return w.F[dir.lineField]; };
  auto key2 = [&](const WallTableEntry& w) { return w.F[dir.startField]; };
  ExchangeSort(std::span<WallTableEntry>(walls), kWallTableCapacity, key1, key2,
               [](WallTableEntry& a, WallTableEntry& b) { std::swap(a, b); });
}

void BuildDirection(ProjectData& p, Floor f, const Direction& dir) {
  const Dir d = dir.d;
  NValueResults& n = p.NValue;
  FrameLineList& lines = p.FrameLines[f][d];
  WallTable& walls = p.Calc.BearingWalls[f][d];
  // The frame-line count is bounded to the table's rows.
  const int lineCount = Bounded(p.FrameLineCount[f][d], kFrameLineCapacity);
  SortFrameLines(lines, lineCount, dir);
  SortWallTable(walls, dir);

  // Copy.
  SegmentTable t{n.FrameSegments[f][d], n.FrameSegmentCount[f][d], n.FrameSegmentOverflow[f][d]};
  for (int i = 1; i <= lineCount; ++i) t.Row(i) = Ends(lines[At(i)].F);
  t.count = lineCount;

  // Walls pass: every row of the sorted table is a cover; an empty row cuts nothing.
  for (int i = 1; i <= kWallTableCapacity; ++i) Cut(t, dir, Ends(walls[At(i)].F), dir.wallSplitsFirstRowOnly);
  t.Compact();

  // Openings pass.
  const int openings = Bounded(p.OpeningCount[f][d], kSegmentCapacity);
  for (int i = 1; i <= openings; ++i) {
    const PlanSegment& o = p.Openings[f][d][At(i)];
    Cut(t, dir, FrameSegment{o.X1, o.Y1, o.X2, o.Y2}, false);
  }
  t.Compact();

  // Columns pass: a column strictly inside a segment cuts it in two.
  const int columns = Bounded(p.ColumnCount[f], kColumnCapacity);
  for (int c = 1; c <= columns; ++c) {
    const PlanColumn& col = p.Columns[f][At(c)];
    FrameSegment at{col.X, col.Y, col.X, col.Y};
    for (int i = 1; i <= kFrameSegmentCapacity; ++i) {
      FrameSegment& s = t.Row(i);
      if (s.*dir.line != at.*dir.line || !dir.strictlyInside(s.*dir.start, at.*dir.start, s.*dir.end)) continue;
      FrameSegment piece = s;
      piece.*dir.start = at.*dir.start;
      s.*dir.end = at.*dir.start;
      t.Add(piece);
    }
  }
  t.Compact();
}

}  // namespace

void BuildFrameSegments(ProjectData& p, Floor f) {
  NValueResults& n = p.NValue;
  for (Dir d : {DirX, DirY}) {
    n.FrameSegments[f][d].fill(FrameSegment{});
    n.FrameSegmentCount[f][d] = 0;
    n.FrameSegmentOverflow[f][d] = 0;
  }
  for (const Direction& dir : kDirections) BuildDirection(p, f, dir);
}
