#include "nvalue/BraceCorrections.h"

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// Magnitude of a single (direction 1 or 2) or crossed (direction 3) brace.
std::optional<double> Magnitude(BraceCode b) {
  if (b.Direction == 1 || b.Direction == 2) {
    switch (b.Size) {
      case 15: return 0.0;
      case 30: case 45: return 0.5;
      case 90: return 2.0;
      default: return std::nullopt;
    }
  }
  if (b.Direction == 3) {
    switch (b.Size) {
      case 1515: return 0.0;
      case 3030: case 4545: return 0.5;
      case 9090: return 2.0;
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

BraceCode BraceOf(const NValueColumn& r) {
  return BraceCode{static_cast<int>(r.BraceSize), static_cast<int>(r.BraceDirection)};
}

}  // namespace

std::optional<double> StartSideCorrection(BraceCode b) {
  const std::optional<double> m = Magnitude(b);
  if (!m) return std::nullopt;
  if (b.Direction == 1) return -*m;
  if (b.Direction == 2) return *m;
  return 0.0;
}

std::optional<double> EndSideCorrection(BraceCode b) {
  const std::optional<double> m = Magnitude(b);
  if (!m) return std::nullopt;
  if (b.Direction == 1) return *m;
  if (b.Direction == 2) return -*m;
  return 0.0;
}

std::optional<double> TwoSidedCorrection(BraceCode e, BraceCode s) {
  switch (e.Direction) {
    case 0:
      // No brace before the column: the start side alone (a crossed S gives 0.0).
      return s.Direction == 0 ? std::nullopt : StartSideCorrection(s);
    case 1: {
      if (s.Direction == 0) return EndSideCorrection(e);
      if (s.Direction == 1 || s.Direction == 2) {
        const auto me = Magnitude(e), ms = Magnitude(s);
        if (!me || !ms) return std::nullopt;
        return *me + *ms;
      }
      if (s.Direction == 3) return Magnitude(s);
      return std::nullopt;
    }
    case 2:
      if (s.Direction == 0) return EndSideCorrection(e);
      if (s.Direction == 1 || s.Direction == 3) return 0.0;
      return std::nullopt;  // E 2 then S 2 has no rule
    case 3:
      if (s.Direction == 0) return EndSideCorrection(e);
      if (s.Direction == 1 || s.Direction == 3) return 0.0;
      if (s.Direction == 2) return Magnitude(s);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

QString CorrectionText(double v) { return FormatFixed(v, 1); }

void SetBraceCorrections(ProjectData& p, Floor f, Dir d) {
  NValueColumnList& recs = p.NValue.NValueColumns[f][d];
  NValueRowList& rows = p.NValue.NValueRows[f][d];
  auto rec = [&](int i) -> NValueColumn& { return recs[static_cast<std::size_t>(i)]; };
  auto write = [&](int i, std::optional<double> v) {
    if (!v) return;
    rec(i).BraceCorrection = *v;
    if (i <= kNValueRowCapacity) rows[static_cast<std::size_t>(i)].Correction = CorrectionText(*v);
  };

  // The first column of the table.
  write(1, StartSideCorrection(BraceOf(rec(1))));
  // The first column of a frame.
  for (int i = 2; i <= kNValueColumnCapacity; ++i) {
    const NValueColumn& r = rec(i);
    const NValueColumn& prev = rec(i - 1);
    if (r.Line != prev.Line && r.Line > 0 && prev.X2 != r.X1 && r.X2 > 0) {
      if (r.NonWall == 1.0) write(i, 0.0);  // a frame that begins with a segment or an opening
      else if (r.NonWall == 0) write(i, StartSideCorrection(BraceOf(r)));
    }
  }
  // A column after a gap or an overlap on the same frame.
  for (int i = 2; i <= kNValueColumnCapacity; ++i) {
    const NValueColumn& r = rec(i);
    const NValueColumn& prev = rec(i - 1);
    if (r.Line == prev.Line && r.Line > 0 && prev.X2 != r.X1 && r.X2 > 0)
      write(i, StartSideCorrection(BraceOf(r)));
  }
  // End records, and columns between two elements.
  for (int i = 2; i <= kNValueColumnCapacity; ++i) {
    const NValueColumn& r = rec(i);
    const NValueColumn& prev = rec(i - 1);
    if (r.X2 == 0)
      write(i, EndSideCorrection(BraceOf(r)));
    else if (r.Line == prev.Line && prev.X2 == r.X1 && r.X2 > 0)
      write(i, TwoSidedCorrection(BraceOf(prev), BraceOf(r)));
  }
}
