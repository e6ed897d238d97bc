#include "nvalue/FrameSegments.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "model/ProjectData.h"

namespace {

int Bounded(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Sorts rows 1..rows by exchanges of neighbours, first by key1, then by key2
// among equal key1; a row whose key is 0 or less is never passed. `swap`
// exchanges the fields that move.
template <class Row, class Key1, class Key2, class Swap>
void ExchangeSort(std::span<Row> table, int rows, Key1 key1, Key2 key2, Swap swap) {
  for (int sweep = 0; sweep < rows; ++sweep)
    for (int i = 1; i < rows; ++i) {
      Row& a = table[static_cast<std::size_t>(i)];
      Row& b = table[static_cast<std::size_t>(i + 1)];
      if (key1(a) > key1(b) && key1(b) > 0) swap(a, b);
    }
  for (int sweep = 0; sweep < rows; ++sweep)
    for (int i = 1; i < rows; ++i) {
      Row& a = table[static_cast<std::size_t>(i)];
      Row& b = table[static_cast<std::size_t>(i + 1)];
      if (key1(a) == key1(b) && key1(b) > 0 && key2(a) > key2(b) && key2(b) > 0) swap(a, b);
    }
}

// The fields of a segment as its direction uses them: the line, the start and
// the end along the line. Along Y the positions run downwards on the plan, so
// they are compared negated and every rule reads as along X.
struct SegmentView {
  Dir d;
  int Line(const FrameSegment& s) const { return d == DirX ? s.Y1 : s.X1; }
  int Start(const FrameSegment& s) const { return d == DirX ? s.X1 : -s.Y1; }
  int End(const FrameSegment& s) const { return d == DirX ? s.X2 : -s.Y2; }
  void SetStart(FrameSegment& s, int a) const { (d == DirX ? s.X1 : s.Y1) = d == DirX ? a : -a; }
  void SetEnd(FrameSegment& s, int a) const { (d == DirX ? s.X2 : s.Y2) = d == DirX ? a : -a; }
};

struct SegmentTable {
  FrameSegmentList& rows;
  int& count;
  int& overflow;

  FrameSegment& Row(int i) { return rows[static_cast<std::size_t>(i)]; }
  // Adds a piece at count + 1 when the table has room.
  void Add(const FrameSegment& s) {
    if (count >= kFrameSegmentCapacity) {
      ++overflow;
      return;
    }
    ++count;
    Row(count) = s;
  }
  // Keeps the rows that start inside the plan grid, in their order.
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

// Removes the part of the segments on the cover's line between p and q (both
// along the line as SegmentView compares). firstOnly: case 1 cuts only the
// first row that meets it.
void Cut(SegmentTable& t, const SegmentView& v, int line, int p, int q, bool firstOnly) {
  // Case 1: the cover lies inside the segment.
  for (int i = 1; i <= t.count; ++i) {
    FrameSegment& s = t.Row(i);
    if (v.Line(s) != line) continue;
    if (v.Start(s) < p && v.End(s) > p && v.End(s) > q && p != q) {
      FrameSegment piece = s;
      v.SetStart(piece, q);
      v.SetEnd(s, p);
      t.Add(piece);
      if (firstOnly) break;
    }
  }
  // Case 2: the cover takes the end of the segment.
  for (int i = 1; i <= t.count; ++i) {
    FrameSegment& s = t.Row(i);
    if (v.Line(s) == line && v.Start(s) < p && v.End(s) > p && v.End(s) <= q) v.SetEnd(s, p);
  }
  // Case 3: the cover takes the start.
  for (int i = 1; i <= t.count; ++i) {
    FrameSegment& s = t.Row(i);
    if (v.Line(s) == line && v.Start(s) >= p && v.Start(s) < q && v.End(s) > q) v.SetStart(s, q);
  }
  // Case 4: the cover takes the whole segment.
  for (int i = 1; i <= t.count; ++i) {
    FrameSegment& s = t.Row(i);
    if (v.Line(s) == line && v.Start(s) >= p && v.End(s) <= q) s = FrameSegment{};
  }
}

void BuildDirection(ProjectData& p, Floor f, Dir d) {
  NValueResults& n = p.NValue;
  FrameLineList& lines = p.FrameLines[f][d];
  WallTable& walls = p.Calc.BearingWalls[f][d];

  // Frame lines: X by y then x, Y by x then y; the last four fields stay in their rows.
  auto lineKey1 = [d](const FrameLine& l) { return d == DirX ? l.F[1] : l.F[0]; };
  auto lineKey2 = [d](const FrameLine& l) { return d == DirX ? l.F[0] : l.F[1]; };
  ExchangeSort(std::span<FrameLine>(lines), kFrameLineCapacity, lineKey1, lineKey2,
               [](FrameLine& a, FrameLine& b) {
                 for (std::size_t k = 0; k < 4; ++k) std::swap(a.F[k], b.F[k]);
               });
  auto wallKey1 = [d](const WallTableEntry& w) { return d == DirX ? w.F[1] : w.F[0]; };
  auto wallKey2 = [d](const WallTableEntry& w) { return d == DirX ? w.F[0] : w.F[1]; };
  ExchangeSort(std::span<WallTableEntry>(walls), kWallTableCapacity, wallKey1, wallKey2,
               [](WallTableEntry& a, WallTableEntry& b) { std::swap(a, b); });

  SegmentTable t{n.FrameSegments[f][d], n.FrameSegmentCount[f][d], n.FrameSegmentOverflow[f][d]};
  const int lineCount = Bounded(p.FrameLineCount[f][d], kFrameLineCapacity);
  for (int i = 1; i <= lineCount; ++i) {
    const FrameLine& l = lines[static_cast<std::size_t>(i)];
    t.Row(i) = FrameSegment{l.F[0], l.F[1], l.F[2], l.F[3]};
  }
  t.count = lineCount;

  const SegmentView v{d};
  // A cover as a segment gives its line and its span in the view's terms.
  auto cutBy = [&](int x1, int y1, int x2, int y2, bool firstOnly) {
    const FrameSegment c{x1, y1, x2, y2};
    Cut(t, v, v.Line(c), v.Start(c), v.End(c), firstOnly);
  };
  for (int i = 1; i <= kWallTableCapacity; ++i) {
    const WallTableEntry& w = walls[static_cast<std::size_t>(i)];
    if (w.F[0] == 0 && w.F[1] == 0 && w.F[2] == 0 && w.F[3] == 0) continue;
    cutBy(w.F[0], w.F[1], w.F[2], w.F[3], d == DirX);
  }
  t.Compact();

  const int openings = Bounded(p.OpeningCount[f][d], kSegmentCapacity);
  for (int i = 1; i <= openings; ++i) {
    const PlanSegment& o = p.Openings[f][d][static_cast<std::size_t>(i)];
    cutBy(o.X1, o.Y1, o.X2, o.Y2, false);
  }
  t.Compact();

  const int columns = Bounded(p.ColumnCount[f], kColumnCapacity);
  for (int c = 1; c <= columns; ++c) {
    const PlanColumn& col = p.Columns[f][static_cast<std::size_t>(c)];
    const int line = d == DirX ? col.Y : col.X;
    const int at = d == DirX ? col.X : -col.Y;
    for (int i = 1; i <= t.count; ++i) {
      FrameSegment& s = t.Row(i);
      if (v.Line(s) == line && v.Start(s) < at && at < v.End(s)) {
        FrameSegment piece = s;
        v.SetStart(piece, at);
        v.SetEnd(s, at);
        t.Add(piece);
      }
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
  BuildDirection(p, f, DirX);
  BuildDirection(p, f, DirY);
}
