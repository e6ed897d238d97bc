/*
 * Computes, for one frame direction at a time, the N-value of each column end on both floors and
 * fills the N-value table rows, joint marks, frame names and findings. ComputeNValues checks the
 * storey count; in the X run it builds the frame segments of both floors, and then a DirectionRun
 * does the rest. The run first handles the upper floor when there are two storeys, because its
 * rows' correction texts feed the combined table. It then builds the lower floor's records and the
 * combined table, derives the frame names, and writes the lower rows. Each floor's elements come
 * from bearing walls, frame segments and openings, and every element start and free end becomes a
 * sorted column record with A1, corner flag and brace correction. RunNValueCalculation runs X
 * before Y, because only the X run builds the segments that both runs read.
 */
#include "nvalue/NValueCalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/NValueWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "nvalue/BraceCorrections.h"
#include "nvalue/DirTraits.h"
#include "nvalue/FrameSegments.h"
#include "nvalue/OuterCorners.h"
#include "nvalue/UpperColumnLoads.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
// Clamps a stored count into 0..capacity before it is used as a 1-based loop bound, so Bounded(-3,
// 100) gives 0 and Bounded(150, 100) gives 100.
int Bounded(int count, int capacity) { return std::clamp(count, 0, capacity); }

// The record sort: records with a line fill slots 1..k in their order, ordered
// stably by line, then along the frame; the other slots are emptied. Fields 1
// to 11 move with a record, BraceCorrection stays with its slot.
void SortRecords(NValueColumnList& recs, const DirTraits& t) {
  std::vector<NValueColumn> kept;
  // Slot numbers are 1-based, so the array has one extra entry and index 0 stays unused.
  std::array<double, kNValueColumnCapacity + 1> corrections{};
  for (int i = 1; i <= kNValueColumnCapacity; ++i) {
    corrections[At(i)] = recs[At(i)].BraceCorrection;
    if (recs[At(i)].Line > 0) kept.push_back(recs[At(i)]);
  }
  std::stable_sort(kept.begin(), kept.end(), [&](const NValueColumn& a, const NValueColumn& b) {
    if (a.Line != b.Line) return a.Line < b.Line;
    return t.Before(a.X1, b.X1);
  });
  for (int i = 1; i <= kNValueColumnCapacity; ++i) {
    recs[At(i)] = i <= static_cast<int>(kept.size()) ? kept[At(i - 1)] : NValueColumn{};
    recs[At(i)].BraceCorrection = corrections[At(i)];
  }
}

// An end record is a column at the element's far end: it starts at r.X2, and X2 = 0 marks it as an
// end record, which SetA1 tests for. It keeps the line, floor, multiplier and brace data, and its
// A1 is computed afresh.
NValueColumn EndRecordOf(const NValueColumn& r) {
  NValueColumn e;
  e.Line = r.Line;
  e.Floor = r.Floor;
  e.Multiplier = r.Multiplier;
  e.Corner = r.Corner;
  e.NonWall = r.NonWall;
  e.BraceSize = r.BraceSize;
  e.BraceDirection = r.BraceDirection;
  e.X1 = r.X2;
  e.X2 = 0;
  e.A1 = 0;
  return e;
}

// An element's line and ends, for counting the columns a floor needs.
struct Span {
  double Line = 0, X1 = 0, X2 = 0;
};

// How many column records the steps would make without slot limits.
int ColumnsNeeded(std::vector<Span> recs, const DirTraits& t) {
  auto sort = [&] {
    std::stable_sort(recs.begin(), recs.end(), [&](const Span& a, const Span& b) {
      if (a.Line != b.Line) return a.Line < b.Line;
      return t.Before(a.X1, b.X1);
    });
  };
  auto addEnds = [&](bool atGaps) {
    std::vector<Span> ends;
    const std::size_t n = recs.size();
    for (std::size_t q = 0; q < n; ++q) {
      const Span& r = recs[q];
      // End spans carry X2 = 0 and so never produce further ends.
      if (r.X2 <= 0) continue;
      const bool nextOnLine = q + 1 < n && recs[q + 1].Line == r.Line;
      if (!atGaps && !nextOnLine) ends.push_back({r.Line, r.X2, 0});
      if (atGaps && nextOnLine && recs[q + 1].X1 > 0 && recs[q + 1].X1 != r.X2) ends.push_back({r.Line, r.X2, 0});
    }
    recs.insert(recs.end(), ends.begin(), ends.end());
    sort();
  };
  std::erase_if(recs, [](const Span& s) { return s.Line <= 0; });
  sort();
  addEnds(false);
  addEnds(true);
  return static_cast<int>(recs.size());
}

QString FloorText(Floor f) { return f == Floor2F ? QStringLiteral("2階") : QStringLiteral("1階"); }
QString DirText(Dir d) { return d == DirX ? QStringLiteral("X") : QStringLiteral("Y"); }

// One calculation of one direction.
class DirectionRun {
 public:
  // walls_ refers to the wall tables that ComputeNValues gathered before the frame segments were
  // built.
  DirectionRun(ProjectData& p, Dir d, const PerFloor<WallTable>& walls) : p_(p), n_(p.NValue), t_{d}, walls_(walls) {}

  void Run() {
    const Dir d = t_.d;
    n_.Findings[d].clear();
    ClearResults();
    // ComputeNValues lets only 1 or 2 reach Run. The upper rows must be written before
    // BuildCombinedTable, which parses their Correction texts.
    if (p_.StoreyCount == 2) {
      BuildFloorRecords(Floor2F);
      WriteUpperRows();
    }
    BuildFloorRecords(Floor1F);
    // The lower floor's corrections must be in its records before BuildCombinedTable copies
    // BraceCorrection into the combined table.
    SetBraceCorrections(p_, Floor1F, d);
    BuildCombinedTable();
    BuildFrameNames();
    if (p_.StoreyCount == 1) {
      WriteOneStoreyRows();
      n_.NValueRowCount[Floor1F][d] = CountedRows(Floor1F);
    } else {
      WriteTwoStoreyLowerRows();
      n_.NValueRowCount[Floor1F][d] = CountedRows(Floor1F);
    }
  }

  // Step 3 of every run; with a storey count outside 1..2 also what the run
  // would have rewritten.
  void ClearResults(bool everything = false) {
    const Dir d = t_.d;
    for (Floor f : {Floor1F, Floor2F}) {
      n_.NValueElements[f][d].fill(NValueElement{});
      n_.NValueColumns[f][d].fill(NValueColumn{});
      n_.NValueRows[f][d].fill(NValueRow{});
      if (everything) {
        n_.JointMarks[f][d].fill(JointMark{});
        n_.NValueRowCount[f][d] = 0;
      }
    }
    n_.NValueCombinedColumns[d].fill(NValueCombinedColumn{});
    n_.NValueUpperColumns[d].fill(NValueCombinedColumn{});
    n_.FramePositions[d].fill(0);
    n_.FrameNames[d].fill(QString());
    if (everything) n_.Findings[d].clear();
  }

 private:
  NValueColumn& Rec(Floor f, int i) { return n_.NValueColumns[f][t_.d][At(i)]; }
  NValueRow& Row(Floor f, int i) { return n_.NValueRows[f][t_.d][At(i)]; }

  // Elements, records, end records, A1 and corner flags of one floor.
  void BuildFloorRecords(Floor f) {
    const Dir d = t_.d;
    // The floor number stored in every element and record. Slots whose Floor differs, such as
    // cleared ones, are skipped as not belonging to this floor.
    const double F = f == Floor2F ? 2.0 : 1.0;
    NValueElementList& elems = n_.NValueElements[f][d];
    std::vector<Span> all;
    int slotsNeeded = 0;

    // A row whose x1 is 0 or less adds nothing but still uses up its slot number. Every other row
    // is counted in `all` and slotsNeeded even when its slot lies beyond the element capacity and
    // nothing is stored.
    auto put = [&](int slot, int x1, int y1, int x2, int y2, double nonWall, double mult, int bSize, int bDir) {
      if (x1 <= 0) return;
      const Span s{t_.Line(x1, y1), t_.Start(x1, y1), t_.End(x2, y2)};
      all.push_back(s);
      slotsNeeded = std::max(slotsNeeded, slot);
      if (slot > kNValueElementCapacity) return;
      NValueElement& e = elems[At(slot)];
      e.Line = s.Line;
      e.Floor = F;
      e.X1 = s.X1;
      e.X2 = s.X2;
      e.NonWall = nonWall;
      e.Multiplier = mult;
      e.BraceSize = bSize;
      e.BraceDirection = bDir;
    };
    // Walls from slot 1 (the upper floor reads its count, the lower floor every
    // row), then the frame segments, then the openings.
    const WallTable& walls = walls_[f];
    const int wallCount = Bounded(p_.Calc.BearingWallCount[f][d], kWallTableCapacity);
    const int wallsRead = f == Floor2F ? wallCount : kWallTableCapacity;
    for (int i = 1; i <= wallsRead; ++i) {
      const WallTableEntry& w = walls[At(i)];
      // Field 4 holds the multiplier in tenths, so 25 becomes 2.5. Walls have NonWall 0, while
      // segments and openings have NonWall 1 and multiplier 0.
      put(i, w.F[0], w.F[1], w.F[2], w.F[3], 0, w.F[4] / 10.0, w.F[5], w.F[6]);
    }
    // Frame segments, rows 1..count, each one whose start is above 0 in slot W + i.
    const int segCount = Bounded(n_.FrameSegmentCount[f][d], kFrameSegmentCapacity);
    for (int i = 1; i <= segCount; ++i) {
      const FrameSegment& s = n_.FrameSegments[f][d][At(i)];
      put(wallCount + i, s.X1, s.Y1, s.X2, s.Y2, 1.0, 0, 0, 0);
    }
    const int openings = Bounded(p_.OpeningCount[f][d], kSegmentCapacity);
    for (int i = 1; i <= openings; ++i) {
      const PlanSegment& o = p_.Openings[f][d][At(i)];
      put(wallCount + segCount + i, o.X1, o.Y1, o.X2, o.Y2, 1.0, 0, 0, 0);
    }

    // Column records at element starts, sorted.
    NValueColumnList& recs = n_.NValueColumns[f][d];
    // Record i copies element i, so the records fill the same slots until SortRecords packs them
    // into 1..k.
    for (int i = 1; i <= kNValueElementCapacity; ++i) {
      const NValueElement& e = elems[At(i)];
      if (e.Floor != F) continue;
      NValueColumn& r = recs[At(i)];
      r.Line = e.Line;
      r.Floor = e.Floor;
      r.X1 = e.X1;
      r.X2 = e.X2;
      r.Multiplier = e.Multiplier;
      r.NonWall = e.NonWall;
      r.BraceSize = e.BraceSize;
      r.BraceDirection = e.BraceDirection;
    }
    SortRecords(recs, t_);

    // End records where a line ends, then where a gap or an overlap follows.
    for (int q = 1; q <= 99; ++q) {
      const NValueColumn& r = recs[At(q)];
      const NValueColumn& next = recs[At(q + 1)];
      if (r.Line > 0 && r.Floor == F && r.X2 > 0 && next.Line != r.Line) recs[At(q + 100)] = EndRecordOf(r);
    }
    SortRecords(recs, t_);
    // This pass runs after the re-sort, so end records already sit behind their elements. Their X2
    // of 0 keeps them out, and only a next element on the same line that starts away from r.X2 (a
    // gap or an overlap) gets an end record.
    for (int q = 1; q <= 99; ++q) {
      const NValueColumn& r = recs[At(q)];
      const NValueColumn& next = recs[At(q + 1)];
      if (r.Line > 0 && r.Floor == F && r.X2 > 0 && next.Line == r.Line && next.X1 > 0 && next.X1 != r.X2)
        recs[At(q + 100)] = EndRecordOf(r);
    }
    SortRecords(recs, t_);

    SetA1(recs, F);

    FindOuterCorners(p_, f);
    for (int i = 1; i <= kNValueColumnCapacity; ++i) {
      NValueColumn& r = recs[At(i)];
      for (int k = 1; k <= kOuterCornerCapacity; ++k) {
        const CornerPoint& c = n_.OuterCorners[f][At(k)];
        // PointX and PointY turn a line and position into a plan point. A record whose start
        // matches any outer corner of the floor gets the flag 1.0.
        if (c.X == t_.PointX(r.Line, r.X1) && c.Y == t_.PointY(r.Line, r.X1)) r.Corner = 1.0;
      }
    }

    // Findings record truncation. Segments that found no row, elements beyond the element
    // capacity, and more columns than table rows are each reported once per floor and direction.
    if (n_.FrameSegmentOverflow[f][d] > 0)
      n_.Findings[d].append(FloorText(f) + DirText(d) +
                            QStringLiteral("方向のフレーム線の分割が100を超えています。超えた分は計算されていません！"));
    if (slotsNeeded > kNValueElementCapacity)
      n_.Findings[d].append(FloorText(f) + DirText(d) +
                            QStringLiteral("方向のＮ値計算の要素が100を超えています。101番目以降は計算されていません！"));
    if (ColumnsNeeded(all, t_) > kNValueRowCapacity)
      n_.Findings[d].append(FloorText(f) + DirText(d) +
                            QStringLiteral("方向の柱が100を超えています。101本目以降のＮ値は計算されていません！"));
  }

  // The later rule that matches overrides an earlier one. A record that starts where the previous
  // record on its line ends gets |m(i) − m(i−1)|; other starts, ends and line changes get |m(i)|.
  // For example, a wall of 2.5 ending at 160 followed by a segment (multiplier 0) from 160 gives
  // the segment A1 = 2.5.
  static void SetA1(NValueColumnList& recs, double F) {
    auto m = [&](int i) { return recs[At(i)].Multiplier; };
    for (int i = 1; i <= kNValueColumnCapacity - 1; ++i) {
      NValueColumn& r = recs[At(i)];
      const NValueColumn& next = recs[At(i + 1)];
      if (i == 1) {
        r.A1 = std::fabs(m(1));
        continue;
      }
      const NValueColumn& prev = recs[At(i - 1)];
      const bool here = r.Floor == F;
      // Here next is r's own end record, which sits at r.X2 with X2 = 0.
      if (r.Line > 0 && here && next.X2 == 0 && next.X1 == r.X2) r.A1 = std::fabs(m(i));
      if (r.Line == prev.Line && prev.Line > 0 && here && r.X1 == prev.X2) r.A1 = std::fabs(m(i) - m(i - 1));
      if (r.Line == prev.Line && prev.Line > 0 && here && r.X1 > 0 && r.X2 > 0 && r.X1 != prev.X2)
        r.A1 = std::fabs(m(i));
      if (r.Line == next.Line && r.Line > 0 && here && r.X1 > 0 && r.X2 > 0 && next.X1 != r.X2)
        r.A1 = std::fabs(m(i));
      if (r.Line > 0 && here && r.X2 == 0) r.A1 = std::fabs(m(i));
    }
    for (int i = 2; i <= kNValueColumnCapacity - 1; ++i) {
      NValueColumn& r = recs[At(i)];
      const NValueColumn& prev = recs[At(i - 1)];
      const NValueColumn& next = recs[At(i + 1)];
      const bool here = r.Floor == F;
      if (here && r.Line != prev.Line && r.Line > 0 && prev.Line > 0) r.A1 = std::fabs(m(i));
      if (here && next.X1 == r.X2 && next.Line != r.Line && next.Line > 0 && r.Line > 0) r.A1 = std::fabs(m(i));
    }
  }

  // Fields 1 to 6 of the row of a record with a line.
  void WriteLeadingFields(NValueRow& row, double line, double position, double corner, double a1, Floor f) {
    row.Line = FrameLineLabel(t_.d, line);
    row.Spare2 = QString();
    row.Storey = FloorText(f);
    row.Position = ColumnPositionLabel(t_.d, position);
    row.Corner = FormatGeneral(corner);
    row.A1 = FormatFixed(a1, 1);
  }

  // B1, L, N, hardware and mark from the corner flag, A1 and the correction.
  JointMark WriteNValue(NValueRow& row, bool corner, double a1, double correction, double line, double position) {
    // N = (A1 + correction) × B1 − L, formatted with two decimals. With A1 = 2.5, no correction
    // and no corner: 2.5 × 0.5 − 0.6 = 0.65, which gives "0.65", and HardwareForNValue returns
    // kind 2.
    const double b1 = corner ? 0.8 : 0.5;
    const double l = corner ? 0.4 : 0.6;
    row.B1 = corner ? QStringLiteral("0.8") : QStringLiteral("0.5");
    row.L = corner ? QStringLiteral("0.4") : QStringLiteral("0.6");
    row.N = FormatFixed((a1 + correction) * b1 - l, 2);
    const JointHardware h = HardwareForNValue(row.N);
    row.Hardware = h.Text;
    return JointMark{t_.PointX(line, position), t_.PointY(line, position), h.Kind};
  }

  void WriteUpperRows() {
    const Dir d = t_.d;
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueColumn& r = Rec(Floor2F, i);
      if (r.Line > 0) WriteLeadingFields(Row(Floor2F, i), r.Line, r.X1, r.Corner, r.A1, Floor2F);
    }
    // Runs between the two loops, so the leading fields are written before the corrections are set
    // and the N-values are computed after.
    SetBraceCorrections(p_, Floor2F, d);
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueColumn& r = Rec(Floor2F, i);
      JointMark& mark = n_.JointMarks[Floor2F][d][At(i)];
      if (r.Line > 0)
        mark = WriteNValue(Row(Floor2F, i), Row(Floor2F, i).Corner == QStringLiteral("1"), r.A1, r.BraceCorrection,
                           r.Line, r.X1);
      else
        mark = JointMark{};
    }
    n_.NValueRowCount[Floor2F][d] = CountedRows(Floor2F);
  }

  void WriteOneStoreyRows() {
    const Dir d = t_.d;
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueCombinedColumn& r = n_.NValueCombinedColumns[d][At(i)];
      NValueRow& row = Row(Floor1F, i);
      if (r.Line > 0) WriteLeadingFields(row, r.Line, r.X1, r.Corner, r.A1, Floor1F);
      n_.JointMarks[Floor1F][d][At(i)] = WriteNValue(row, r.Corner == 1.0, r.A1, r.BraceCorrection, r.Line, r.X1);
      row.Correction = FormatFixed(r.BraceCorrection, 1);
    }
  }

  // The lower floor of a two-storey house: each column with the pull of the
  // upper columns its slots carry.
  void WriteTwoStoreyLowerRows() {
    const Dir d = t_.d;
    NValueCombinedList& combined = n_.NValueCombinedColumns[d];
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueCombinedColumn& r = combined[At(i)];
      NValueRow& row = Row(Floor1F, i);
      if (r.Line > 0) {
        WriteLeadingFields(row, r.Line, r.X1, r.Corner, r.A1, Floor1F);
        row.Corner = FormatFixed(r.Corner, 1);
      }
      const CarriedLoads loads = CarryUpperLoads(combined, i, p_.GridModule);
      const bool corner = r.Corner == 1.0;
      double b1 = 0, l = 0;
      row.B1 = row.L = QString();
      // Only a record with a start gets B1 and L. Otherwise both stay 0, and N reduces to SumP.
      if (r.X1 > 0) {
        b1 = corner ? 0.8 : 0.5;
        l = loads.AnySlot ? (corner ? 1.0 : 1.6) : (corner ? 0.4 : 0.6);
        row.B1 = corner ? QStringLiteral("0.8") : QStringLiteral("0.5");
        row.L = FormatFixed(l, 1);
      }
      row.A2 = loads.A2;
      row.B2 = loads.B2;
      row.a = loads.a;
      row.b = loads.b;
      row.W = loads.W;
      // The corrections' own texts stand in the rows they reached ("0" marks
      // one they did not); the others, and the last row, take the general form.
      if (i == kNValueRowCapacity || row.Correction == QStringLiteral("0"))
        row.Correction = FormatGeneral(r.BraceCorrection);
      row.N = FormatFixed((r.A1 + r.BraceCorrection) * b1 + loads.SumP - l, 2);
      const JointHardware h = HardwareForNValue(row.N);
      row.Hardware = h.Text;
      n_.JointMarks[Floor1F][d][At(i)] = JointMark{t_.PointX(r.Line, r.X1), t_.PointY(r.Line, r.X1), h.Kind};
    }
  }

  // Counts the records with a line across all column slots, end records included, and caps the
  // result at the number of table rows.
  int CountedRows(Floor f) {
    int count = 0;
    for (int i = 1; i <= kNValueColumnCapacity; ++i) count += Rec(f, i).Line > 0;
    return std::min(count, kNValueRowCapacity);
  }

  // The lower-floor records in the combined table, the upper ones staged beside
  // them, sorted together, then the upper ones taken out again.
  void BuildCombinedTable() {
    const Dir d = t_.d;
    NValueCombinedList& combined = n_.NValueCombinedColumns[d];
    NValueCombinedList& staging = n_.NValueUpperColumns[d];
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueColumn& r = Rec(Floor1F, i);
      NValueCombinedColumn& c = combined[At(i)];
      c.Line = r.Line;
      c.X1 = r.X1;
      c.X2 = r.X2;
      c.A1 = r.A1;
      c.Corner = r.Corner;
      c.BraceCorrection = r.BraceCorrection;
      c.Floor = 1.0;
    }
    for (int i = 1; i <= kNValueRowCapacity; ++i) {
      const NValueColumn& r = Rec(Floor2F, i);
      NValueCombinedColumn& s = staging[At(i)];
      s.Line = r.Line;
      s.X1 = r.X1;
      s.X2 = r.X2;
      s.A1 = r.A1;
      s.Corner = r.Corner;
      s.Floor = 2.0;
      // Text that does not parse counts as a correction of 0.
      s.BraceCorrection = ParseNumber(Row(Floor2F, i).Correction).value_or(0.0);
      combined[At(100 + i)] = s;
    }
    SortCombined(combined);
    for (const UncarriedUpperColumn& c : MatchUpperColumns(combined, t_))
      n_.Findings[d].append(UncarriedColumnFinding(d, c));
    for (int i = 1; i <= kNValueColumnCapacity; ++i)
      if (combined[At(i)].Floor == 2.0) combined[At(i)] = NValueCombinedColumn{};
    SortCombined(combined);
    TransferUpperColumns(combined);
  }

  // Records with a line first, then by line, along the frame and by floor; stable.
  void SortCombined(NValueCombinedList& table) const {
    std::vector<NValueCombinedColumn> withLine, rest;
    for (int i = 1; i <= kNValueColumnCapacity; ++i)
      (table[At(i)].Line > 0 ? withLine : rest).push_back(table[At(i)]);
    std::stable_sort(withLine.begin(), withLine.end(),
                     [&](const NValueCombinedColumn& a, const NValueCombinedColumn& b) {
                       if (a.Line != b.Line) return a.Line < b.Line;
                       if (t_.Before(a.X1, b.X1)) return true;
                       if (t_.Before(b.X1, a.X1)) return false;
                       return a.Floor < b.Floor;
                     });
    withLine.insert(withLine.end(), rest.begin(), rest.end());
    for (int i = 1; i <= kNValueColumnCapacity; ++i) table[At(i)] = withLine[At(i - 1)];
  }

  // The distinct frame lines of both floors in plan order and their names.
  void BuildFrameNames() {
    const Dir d = t_.d;
    std::array<int, kFramePositionCapacity + 1>& pos = n_.FramePositions[d];
    // Collects 100 upper and 200 lower record lines, then keeps each distinct line once.
    for (int i = 1; i <= 100; ++i) pos[At(i)] = static_cast<int>(Rec(Floor2F, i).Line);
    for (int i = 1; i <= 200; ++i) pos[At(100 + i)] = static_cast<int>(Rec(Floor1F, i).Line);
    std::vector<int> lines;
    for (int i = 1; i <= kFramePositionCapacity; ++i)
      if (pos[At(i)] > 0) lines.push_back(pos[At(i)]);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // X lines are listed from the largest value down, so their labels ascend. For example, 800 and
    // 672 become Y3 and then Y7.
    if (d == DirX) std::reverse(lines.begin(), lines.end());
    pos.fill(0);
    for (std::size_t k = 0; k < lines.size(); ++k) pos[k + 1] = lines[k];
    // Only the first kFrameNameCapacity positions get names. The finding below reports more than
    // the 24 lines that the buttons can show.
    for (int k = 1; k <= kFrameNameCapacity; ++k)
      if (pos[At(k)] > 0) n_.FrameNames[d][At(k)] = FrameName(d, pos[At(k)]);
    if (lines.size() > 24)
      n_.Findings[d].append(DirText(d) +
                            QStringLiteral("方向の通りが24を超えています。25番目以降の軸組は表示・印刷できません！"));
  }

  ProjectData& p_;
  NValueResults& n_;
  DirTraits t_;
  const PerFloor<WallTable>& walls_;
};

}  // namespace

void ComputeNValues(ProjectData& p, Dir d) {
  // The walls are collected in the order the tables have before the frame
  // segments sort them.
  const PerFloor<WallTable> walls{p.Calc.BearingWalls[Floor1F][d], p.Calc.BearingWalls[Floor2F][d]};
  DirectionRun run(p, d, walls);
  // Any other storey count clears every result of this direction and builds nothing, not even the
  // frame segments.
  if (p.StoreyCount != 1 && p.StoreyCount != 2) {
    run.ClearResults(true);
    return;
  }
  // The X run builds the segments of both floors, upper floor first, and the Y run reads what it
  // left.
  if (d == DirX) {
    BuildFrameSegments(p, Floor2F);
    BuildFrameSegments(p, Floor1F);
  }
  run.Run();
}

void ComputeNValuesX(ProjectData& p) { ComputeNValues(p, DirX); }
void ComputeNValuesY(ProjectData& p) { ComputeNValues(p, DirY); }

// The text is read in hundredths, and the first threshold at or above it gives the hardware; the
// kind is its 1-based position. For example, "1.45" becomes 145, which is above 140 and not above
// 160, so it gives kind 5. Text that does not parse, or a value above 1030, gives "NG" with kind
// 0.
JointHardware HardwareForNValue(const QString& nText) {
  struct Step {
    int upTo;  // hundredths, upper bound included
    const char* text;
  };
  static const Step kSteps[] = {{0, "釘"},       {65, "CPL"},    {100, "VP"},    {140, "羽子板"},
                                {160, "羽子ｽｸﾘｭ"}, {180, "HD-10"}, {280, "HD-15"}, {370, "HD-20"},
                                {470, "HD-25"},  {560, "HD-30"}, {640, "HD-35"}, {740, "HD-40"},
                                {840, "HD-45"},  {940, "HD-50"}, {1030, "HD-55"}};
  const std::optional<long long> n = ParseScaled(nText, 2);
  if (n) {
    int kind = 1;
    for (const Step& s : kSteps) {
      if (*n <= s.upTo) return JointHardware{QString::fromUtf8(s.text), kind};
      ++kind;
    }
  }
  return JointHardware{QStringLiteral("NG"), 0};
}

QString FrameLineLabel(Dir d, double line) {
  return d == DirX ? QStringLiteral("Y") + FormatGeneral((896 - line) / 32)
                   : QStringLiteral("X") + FormatGeneral((line - 64) / 32);
}

QString ColumnPositionLabel(Dir d, double position) {
  return d == DirX ? QStringLiteral("X") + FormatGeneral((position - 64) / 32)
                   : QStringLiteral("Y") + FormatGeneral((896 - position) / 32);
}

QString FrameName(Dir d, int line) { return FrameLineLabel(d, line) + QStringLiteral("通"); }

QStringList NValueFindings(const ProjectData& p) {
  return p.NValue.Findings[DirX] + p.NValue.Findings[DirY];
}

void SetFrameButtonCaptions(const ProjectData& p, NValueWindowState& w) {
  // Caption slot 0 is unused. Names 1 to 24 of X fill slots 1 to 24, and those of Y fill slots 25
  // to 48.
  for (int k = 1; k <= 24; ++k) {
    w.SpeedButtonCaption[At(k)] = p.NValue.FrameNames[DirX][At(k)];
    w.SpeedButtonCaption[At(24 + k)] = p.NValue.FrameNames[DirY][At(k)];
  }
}

std::optional<bool> UpperJointPlanTabShown(int storeyCount) {
  if (storeyCount == 1) return false;
  if (storeyCount == 2) return true;
  return std::nullopt;
}

QStringList RunNValueCalculation(ProjectData& p, NValueWindowState& w) {
  // X must run first, because it builds the frame segments that the Y run reads.
  ComputeNValuesX(p);
  ComputeNValuesY(p);
  SetFrameButtonCaptions(p, w);
  return NValueFindings(p);
}

void ClearNValueDoneOnFindings(ProjectData& p) {
  // Only slot 4 of both done-flag arrays is cleared, and only when some finding exists.
  if (NValueFindings(p).isEmpty()) return;
  p.Calc.CalcDone_1Storey[4] = 0;
  p.Calc.CalcDone_2Storey[4] = 0;
}
