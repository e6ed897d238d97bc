#include "balance/DirectBelow.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

constexpr int kRowStep = 8;  // the input grid

// A piece of a line as the wall routine works on it: the line's position and
// the two ends along it, counted so that the start comes first (along Y the
// plan's y negated: the lower end on the plan is the start). 64 bits, so that
// positions from a damaged file neither overflow when negated nor when summed.
struct Piece {
  long long line = 0, start = 0, end = 0;
  int flag = 0;
  long long Length() const { return end - start; }
};

// What differs between the two directions.
struct DirTraits {
  Dir d;
  int firstPosition;  // position of tally record 0
  int rows;           // tallied records 0..rows-1; the totals in record rows

  Piece FromPlan(const PlanSegment& s) const {
    if (d == DirX) return {s.Y1, s.X1, s.X2, 0};
    return {s.X1, -static_cast<long long>(s.Y1), -static_cast<long long>(s.Y2), 0};
  }
  // Along X (X1, Y, X2, Flag); along Y (X, Y1, Y2, Flag).
  DirectBelowSegment ToSegment(const Piece& q) const {
    if (d == DirX)
      return {static_cast<int>(q.start), static_cast<int>(q.line), static_cast<int>(q.end), q.flag};
    return {static_cast<int>(q.line), static_cast<int>(-q.start), static_cast<int>(-q.end), q.flag};
  }
  std::span<DirectBelowTally> Tallies(BalanceResults& b) const {
    if (d == DirX) return b.DirectBelowTalliesX;
    return b.DirectBelowTalliesY;
  }
};

DirTraits TraitsOf(Dir d) {
  if (d == DirX) return {DirX, 32, kDirectBelowRowsX};
  return {DirY, 64, kDirectBelowRowsY};
}

int SaturatedInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int CheckedCount(int count) { return std::clamp(count, 0, kSegmentCapacity); }

bool Every(const PlanSegment&) { return true; }

// Entries 1..count of a key-plan list with X1 above 0, as pieces, appended in
// list order; `take` picks which of them count.
template <class Take>
void AppendPieces(std::vector<Piece>& out, const SegmentList& list, int count, const DirTraits& t, Take take) {
  for (int i = 1; i <= CheckedCount(count); ++i) {
    const PlanSegment& s = list[static_cast<std::size_t>(i)];
    if (s.X1 > 0 && take(s)) out.push_back(t.FromPlan(s));
  }
}

// The upper floor's walls, then its openings of every kind.
std::vector<Piece> UpperLines(const ProjectData& p, const DirTraits& t) {
  std::vector<Piece> out;
  out.reserve(kDirectBelowCapacity);
  AppendPieces(out, p.PlanWalls[Floor2F][t.d], p.PlanWallCount[Floor2F][t.d], t, Every);
  AppendPieces(out, p.Openings[Floor2F][t.d], p.OpeningCount[Floor2F][t.d], t, Every);
  return out;
}

// The lower floor's walls, then its doors and windows (a plain opening of
// kind 1 is no frame).
std::vector<Piece> LowerFrames(const ProjectData& p, const DirTraits& t) {
  std::vector<Piece> out;
  out.reserve(kDirectBelowCapacity);
  AppendPieces(out, p.PlanWalls[Floor1F][t.d], p.PlanWallCount[Floor1F][t.d], t, Every);
  AppendPieces(out, p.Openings[Floor1F][t.d], p.OpeningCount[Floor1F][t.d], t,
               [](const PlanSegment& s) { return s.Kind > 1; });
  return out;
}

// By line, then by start; equal keys keep their order.
void SortPieces(std::vector<Piece>& pieces) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.line != b.line ? a.line < b.line : a.start < b.start;
  });
}

// Sorted frames of one line that touch, overlap or contain one another become
// the first of them, reaching to the farthest end.
void MergeFrames(std::vector<Piece>& frames) {
  std::vector<Piece> merged;
  merged.reserve(frames.size());
  for (const Piece& f : frames) {
    if (!merged.empty() && merged.back().line == f.line && f.start <= merged.back().end)
      merged.back().end = std::max(merged.back().end, f.end);
    else
      merged.push_back(f);
  }
  frames = std::move(merged);
}

// The six passes of cutting at one frame, in their order: when a candidate on
// the frame's line meets the condition it becomes the given piece, flag 1.
struct CutPass {
  bool (*applies)(const Piece& o, const Piece& f);
  Piece (*cut)(const Piece& o, const Piece& f);
};
constexpr CutPass kCutPasses[] = {
    // The candidate reaches beyond both ends of the frame.
    {[](const Piece& o, const Piece& f) { return o.start < f.start && o.end > f.end && f.start != f.end; },
     [](const Piece& o, const Piece& f) { return Piece{o.line, f.start, f.end, 1}; }},
    // It starts before the frame and ends inside it.
    {[](const Piece& o, const Piece& f) { return o.start < f.start && f.start < o.end && o.end < f.end; },
     [](const Piece& o, const Piece& f) { return Piece{o.line, f.start, o.end, 1}; }},
    // It starts before the frame and ends with it.
    {[](const Piece& o, const Piece& f) { return o.start < f.start && o.end > f.start && o.end == f.end; },
     [](const Piece& o, const Piece& f) { return Piece{o.line, f.start, o.end, 1}; }},
    // It starts inside the frame and ends beyond it.
    {[](const Piece& o, const Piece& f) { return f.start < o.start && o.start < f.end && o.end > f.end; },
     [](const Piece& o, const Piece& f) { return Piece{o.line, o.start, f.end, 1}; }},
    // It starts with the frame and ends beyond it.
    {[](const Piece& o, const Piece& f) { return o.start == f.start && o.start < f.end && o.end > f.end; },
     [](const Piece& o, const Piece& f) { return Piece{o.line, o.start, f.end, 1}; }},
    // It lies inside the frame.
    {[](const Piece& o, const Piece& f) { return o.start >= f.start && o.end <= f.end; },
     [](const Piece& o, const Piece&) { return Piece{o.line, o.start, o.end, 1}; }},
};

// Each frame in turn runs its six passes, each over all candidates; then the
// candidates that no frame cut are dropped.
void CutAtFrames(std::vector<Piece>& candidates, const std::vector<Piece>& frames) {
  for (const Piece& f : frames)
    for (const CutPass& pass : kCutPasses)
      for (Piece& o : candidates)
        if (o.line == f.line && pass.applies(o, f)) o = pass.cut(o, f);
  std::erase_if(candidates, [](const Piece& o) { return o.flag != 1; });
}

// Writes the pieces to slots 1..n of the list, zeros after them.
template <std::size_t N>
void StoreList(std::array<DirectBelowSegment, N>& list, int& count, const std::vector<Piece>& pieces,
               const DirTraits& t) {
  list.fill({});
  const std::size_t n = std::min(pieces.size(), N - 1);
  for (std::size_t i = 0; i < n; ++i) list[i + 1] = t.ToSegment(pieces[i]);
  count = static_cast<int>(n);
}

// The tally record of a line position, or -1 when it lies on no tallied row.
int RowOf(long long position, const DirTraits& t) {
  const long long offset = position - t.firstPosition;
  if (offset < 0 || offset % kRowStep != 0) return -1;
  const long long r = offset / kRowStep;
  return r < t.rows ? static_cast<int>(r) : -1;
}

void TallyWalls(std::span<DirectBelowTally> table, const DirTraits& t, const std::vector<Piece>& lines,
                const std::vector<Piece>& overlaps) {
  namespace TF = TallyField;
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r] = {};
    table[r].F[TF::Position] = t.firstPosition + kRowStep * static_cast<int>(r);
  }
  std::vector<long long> line(static_cast<std::size_t>(t.rows)), over(line.size());
  for (const Piece& q : lines) {
    const int r = RowOf(q.line, t);
    if (r < 0) continue;
    line[static_cast<std::size_t>(r)] += q.Length();
    table[static_cast<std::size_t>(r)].F[TF::LineFlag] = q.flag;
  }
  for (const Piece& q : overlaps) {
    const int r = RowOf(q.line, t);
    if (r < 0 || q.flag != 1) continue;
    over[static_cast<std::size_t>(r)] += q.Length();
    table[static_cast<std::size_t>(r)].F[TF::OverlapFlag] = 1;
  }
  long long sumOver = 0, sumLine = 0;
  for (std::size_t r = 0; r < line.size(); ++r) {
    DirectBelowTally& row = table[r];
    row.F[TF::LineLength] = SaturatedInt(line[r]);
    row.F[TF::OverlapLength] = SaturatedInt(over[r]);
    row.F[TF::CountedOverlap] =
        row.F[TF::OverlapLength] > 0 && row.F[TF::OverlapFlag] == 1 ? row.F[TF::OverlapLength] : 0;
    row.F[TF::CountedLine] = row.F[TF::LineLength];
    sumOver += row.F[TF::CountedOverlap];
    sumLine += row.F[TF::CountedLine];
  }
  DirectBelowTally& totals = table[static_cast<std::size_t>(t.rows)];
  totals.F[TF::CountedOverlap] = SaturatedInt(sumOver);
  totals.F[TF::CountedLine] = SaturatedInt(sumLine);
}

double Round2(double v) { return RoundFixed(v, 2); }

}  // namespace

void CalcWallDirectBelow(ProjectData& p, Dir d) {
  if (p.StoreyCount != 2) return;
  const DirTraits t = TraitsOf(d);
  BalanceResults& b = p.Balance;

  std::vector<Piece> lines = UpperLines(p, t);
  SortPieces(lines);
  StoreList(b.DirectBelowLines[d], b.DirectBelowLineCount[d], lines, t);

  std::vector<Piece> frames = LowerFrames(p, t);
  SortPieces(frames);
  MergeFrames(frames);
  StoreList(b.DirectBelowFrames[d], b.DirectBelowFrameCount[d], frames, t);

  std::vector<Piece> overlaps = lines;
  CutAtFrames(overlaps, frames);
  StoreList(b.DirectBelowOverlaps[d], b.DirectBelowOverlapCount[d], overlaps, t);

  TallyWalls(t.Tallies(b), t, lines, overlaps);
}

void CalcColumnDirectBelow(ProjectData& p) {
  if (p.StoreyCount != 2) return;
  namespace TF = TallyField;
  BalanceResults& b = p.Balance;
  const ColumnList& upper = p.Columns[Floor2F];
  const ColumnList& lower = p.Columns[Floor1F];

  std::vector<DirectBelowColumnCheck> used, free;
  for (int i = 1; i <= kColumnCapacity; ++i) {
    const PlanColumn& c = upper[static_cast<std::size_t>(i)];
    DirectBelowColumnCheck k{c.X, c.Y, 0};
    for (int j = 1; j <= kColumnCapacity; ++j) {
      const PlanColumn& below = lower[static_cast<std::size_t>(j)];
      if (below.X > 0 && below.Y > 0 && below.X == k.X && below.Y == k.Y) k.Flag = 1;
    }
    (k.Y > 0 ? used : free).push_back(k);
  }
  std::stable_sort(used.begin(), used.end(), [](const DirectBelowColumnCheck& a, const DirectBelowColumnCheck& c) {
    return a.Y != c.Y ? a.Y < c.Y : a.X < c.X;
  });
  used.insert(used.end(), free.begin(), free.end());
  for (std::size_t i = 0; i < used.size(); ++i) b.DirectBelowColumns_2F[i + 1] = used[i];

  const DirTraits rows = TraitsOf(DirX);
  auto& table = b.DirectBelowColumnTallies;
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r] = {};
    table[r].F[TF::Position] = rows.firstPosition + kRowStep * static_cast<int>(r);
  }
  for (const DirectBelowColumnCheck& k : used) {
    const int r = k.X > 0 ? RowOf(k.Y, rows) : -1;
    if (r < 0) continue;
    DirectBelowTally& row = table[static_cast<std::size_t>(r)];
    if (k.Flag == 1) ++row.F[TF::OverColumns];
    ++row.F[TF::Columns];
  }
  DirectBelowTally& totals = table[static_cast<std::size_t>(rows.rows)];
  for (int r = 0; r < rows.rows; ++r) {
    totals.F[TF::OverColumns] += table[static_cast<std::size_t>(r)].F[TF::OverColumns];
    totals.F[TF::Columns] += table[static_cast<std::size_t>(r)].F[TF::Columns];
  }
}

double DirectBelowModuleMetres(int gridModule) {
  switch (gridModule) {
    case 910: return 0.91;
    case 940: return 0.94;
    case 985: return 0.985;
    case 1000: return 1.0;
    default: return 0.0;
  }
}

double DirectBelowMetres(int pixels, int gridModule) {
  return Round2(pixels * DirectBelowModuleMetres(gridModule) / 32);
}

void CalcWallDirectBelowRatio(ProjectData& p) {
  if (p.StoreyCount != 2) return;
  namespace TF = TallyField;
  BalanceResults& b = p.Balance;
  for (Dir d : {DirX, DirY}) {
    const DirTraits t = TraitsOf(d);
    const DirectBelowTally& totals = t.Tallies(b)[static_cast<std::size_t>(t.rows)];
    b.DirectBelowLineLength[d] = DirectBelowMetres(totals.F[TF::CountedLine], p.GridModule);
    b.DirectBelowOverlapLength[d] = DirectBelowMetres(totals.F[TF::CountedOverlap], p.GridModule);
  }
  for (Dir d : {DirX, DirY}) {
    b.DirectBelowLineLengthText[d] = FormatFixed(b.DirectBelowLineLength[d], 2);
    b.DirectBelowOverlapLengthText[d] = FormatFixed(b.DirectBelowOverlapLength[d], 2);
  }
  const std::optional<double> ratio =
      WallDirectBelowRatioOf(b.DirectBelowOverlapLength[DirX], b.DirectBelowOverlapLength[DirY],
                             b.DirectBelowLineLength[DirX], b.DirectBelowLineLength[DirY]);
  if (ratio) {
    b.WallDirectBelowRatio = *ratio;
    b.WallDirectBelowRatioText = FormatFixed(b.WallDirectBelowRatio, 2);
  }
}

std::optional<double> WallDirectBelowRatioOf(double overlapX, double overlapY, double lineX, double lineY) {
  const double line = lineX + lineY;
  if (!(line > 0)) return std::nullopt;
  return Round2((overlapX + overlapY) / line);
}

void CalcColumnDirectBelowRatio(ProjectData& p) {
  if (p.StoreyCount != 2) return;
  namespace TF = TallyField;
  BalanceResults& b = p.Balance;
  const DirectBelowTally& totals = b.DirectBelowColumnTallies[kDirectBelowRowsX];
  b.DirectBelowColumnTotal = totals.F[TF::Columns];
  b.DirectBelowOverlapColumnTotal = totals.F[TF::OverColumns];
  b.DirectBelowColumnTotalText = IntText(b.DirectBelowColumnTotal);
  b.DirectBelowOverlapColumnTotalText = IntText(b.DirectBelowOverlapColumnTotal);
  if (b.DirectBelowColumnTotal != 0) {
    b.ColumnDirectBelowRatio =
        Round2(static_cast<double>(b.DirectBelowOverlapColumnTotal) / b.DirectBelowColumnTotal);
    b.ColumnDirectBelowRatioText = FormatFixed(b.ColumnDirectBelowRatio, 2);
  } else {
    // No upper column counted: the ratio is no number.
    b.ColumnDirectBelowRatio = 0;
    b.ColumnDirectBelowRatioText = QStringLiteral("－");
  }
}

void CalcDirectBelow(ProjectData& p) {
  CalcWallDirectBelow(p, DirX);
  CalcWallDirectBelow(p, DirY);
  CalcColumnDirectBelow(p);
  CalcWallDirectBelowRatio(p);
  CalcColumnDirectBelowRatio(p);
}
