/*
 * Works on a direction's combined column table in three stages that share its slots.
 * MatchUpperColumns fills each lower record's five slots from the records that follow it and lists
 * the upper columns left over. TransferUpperColumns copies slots 4 and 5 on to the next record's
 * slots 1 and 2. CarryUpperLoads turns one row's slots into lever-rule pulls and texts through
 * SlotLoad.
 */
#include "nvalue/UpperColumnLoads.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "model/Numbers.h"
#include "nvalue/NValueCalc.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Record q of the table; a record beyond the table counts as empty.
const NValueCombinedColumn& RecordAt(const NValueCombinedList& table, int q) {
  // Lets the lookahead of q+1..q+3 near the end of the table read a default record instead of
  // indexing past the table.
  static const NValueCombinedColumn kEmpty{};
  return q <= kNValueColumnCapacity ? table[At(q)] : kEmpty;
}

bool OnLineOf(const NValueCombinedColumn& u, const NValueCombinedColumn& l) { return u.Line == l.Line && u.Line > 0; }
bool Above(const NValueCombinedColumn& u, const NValueCombinedColumn& l) { return u.X1 == l.X1 && u.X1 > 0; }
// Strictly between the ends of the element that starts at l.
bool Inside(const NValueCombinedColumn& u, const NValueCombinedColumn& l, const DirTraits& t) {
  // Positions equal to either end are not inside, and l.X2 > 0 marks a record that starts an
  // element.
  return l.X2 > 0 && t.Before(l.X1, u.X1) && t.Before(u.X1, l.X2);
}

void Put(NValueCombinedColumn& l, int slot, const NValueCombinedColumn& u) {
  UpperColumnSlot& s = l.Slots[At(slot)];
  s.UpperX = u.X1;
  s.UpperA = u.A1;
  s.UpperCorner = u.Corner;
  s.UpperCorrection = u.BraceCorrection;
}

}  // namespace

std::vector<UncarriedUpperColumn> MatchUpperColumns(NValueCombinedList& combined, const DirTraits& t) {
  // Only the three records after q are tried, so this relies on the sort placing upper records
  // right after the lower record they meet. A later pattern overwrites slots that an earlier one
  // set.
  for (int q = 1; q <= kNValueColumnCapacity - 1; ++q) {
    NValueCombinedColumn& l = combined[At(q)];
    if (l.Floor != 1.0) continue;
    const NValueCombinedColumn& u1 = RecordAt(combined, q + 1);
    const NValueCombinedColumn& u2 = RecordAt(combined, q + 2);
    const NValueCombinedColumn& u3 = RecordAt(combined, q + 3);
    auto upperOnLine = [&](const NValueCombinedColumn& u) { return u.Floor == 2.0 && OnLineOf(u, l); };
    if (upperOnLine(u1) && Inside(u1, l, t)) Put(l, 4, u1);
    if (upperOnLine(u1) && upperOnLine(u2) && Inside(u1, l, t) && Inside(u2, l, t)) {
      Put(l, 4, u1);
      Put(l, 5, u2);
    }
    if (upperOnLine(u1) && upperOnLine(u2) && upperOnLine(u3) && Above(u1, l) && Inside(u2, l, t) &&
        Inside(u3, l, t)) {
      Put(l, 3, u1);
      Put(l, 4, u2);
      Put(l, 5, u3);
    }
    if (upperOnLine(u1) && upperOnLine(u2) && Above(u1, l) && Inside(u2, l, t)) {
      Put(l, 3, u1);
      Put(l, 4, u2);
    }
    if (upperOnLine(u1) && Above(u1, l)) Put(l, 3, u1);
  }

  // Upper columns the slots did not take although a lower column or element
  // stands under them.
  std::vector<std::pair<double, double>> carried;
  for (int q = 1; q <= kNValueColumnCapacity; ++q) {
    const NValueCombinedColumn& l = combined[At(q)];
    if (l.Floor != 1.0) continue;
    for (int k = 1; k <= 5; ++k)
      if (l.Slots[At(k)].UpperX > 0) carried.emplace_back(l.Line, l.Slots[At(k)].UpperX);
  }
  auto listed = [](const auto& list, double line, double position) {
    for (const auto& e : list)
      if (std::pair(e.first, e.second) == std::pair(line, position)) return true;
    return false;
  };
  std::vector<std::pair<double, double>> reported;
  std::vector<UncarriedUpperColumn> uncarried;
  for (int q = 1; q <= kNValueColumnCapacity; ++q) {
    const NValueCombinedColumn& u = combined[At(q)];
    // An upper column is reported only when a lower record on its line starts at it or spans it,
    // and only once per (line, position).
    if (u.Floor != 2.0 || u.Line <= 0) continue;
    if (listed(carried, u.Line, u.X1) || listed(reported, u.Line, u.X1)) continue;
    bool underneath = false;
    for (int r = 1; r <= kNValueColumnCapacity && !underneath; ++r) {
      const NValueCombinedColumn& l = combined[At(r)];
      underneath = l.Floor == 1.0 && OnLineOf(u, l) && (Above(u, l) || Inside(u, l, t));
    }
    if (!underneath) continue;
    reported.emplace_back(u.Line, u.X1);
    uncarried.push_back({u.Line, u.X1});
  }
  return uncarried;
}

void TransferUpperColumns(NValueCombinedList& combined) {
  for (int q = 1; q <= kNValueColumnCapacity - 1; ++q) {
    const NValueCombinedColumn& r = combined[At(q)];
    NValueCombinedColumn& next = combined[At(q + 1)];
    // Empty slots 4 or 5 leave the receiver's slots 1 or 2 as they were. The receiver's own slots
    // 4 and 5 are read on the next pass, so slots move one record only.
    if (!(OnLineOf(next, r) && next.X1 == r.X2 && r.X2 > 0)) continue;
    if (r.Slots[4].UpperX > 0) next.Slots[1] = r.Slots[4];
    if (r.Slots[5].UpperX > 0) next.Slots[2] = r.Slots[5];
  }
}

// With the /32 in SlotLoad, 64 px at module 910 give 64 / 32 × 0.91 = 1.82.
double ModuleFactor(int gridModule) {
  switch (gridModule) {
    case 910: return 0.91;
    case 940: return 0.94;
    case 985: return 0.985;
    case 1000: return 1.0;
    default: break;
  }
  // Without asserts the 0 makes a and b 0, so SlotLoad takes its a = 0, b = 1, W = 1 branch.
  assert(false && "GridModule is 910, 940, 985 or 1000");
  return 0;
}

UpperSlotLoad SlotLoad(const NValueCombinedColumn& prev, const NValueCombinedColumn& rec, int slot, int gridModule) {
  UpperSlotLoad s;
  const UpperColumnSlot& u = rec.Slots.at(At(slot));
  if (u.UpperX <= 0) return s;
  s.Filled = true;
  const double f = ModuleFactor(gridModule);
  // Slots 1 and 2 stand inside the element that starts at the record before.
  const NValueCombinedColumn& element = slot <= 2 ? prev : rec;
  // Slot 4 with rec.X1 = 100, rec.X2 = 228 and UpperX = 164 at module 910 gives a = b = 1.82 and W
  // = 3.64. A slot-3 column stands at rec.X1, so its a is 0.
  s.a = std::fabs(u.UpperX - element.X1) / 32 * f;
  s.b = std::fabs(u.UpperX - element.X2) / 32 * f;
  if (s.a > 0 && s.b > 0) {
    s.W = s.a + s.b;
    s.aText = FormatFixed(s.a, 2);
    s.bText = FormatFixed(s.b, 2);
    s.WText = FormatFixed(s.W, 2);
  } else {
    s.a = 0;
    s.b = 1;
    s.W = 1;
  }
  // A real span of exactly 1 (a = b = 0.5) also loses its texts here, though the values stay.
  if (s.W == 1) {
    s.aText.clear();
    s.bText.clear();
    s.WText.clear();
  }
  // CarryUpperLoads writes this sum back into UpperA while UpperCorrection stays, so a second run
  // on the same row adds the correction again.
  s.A2 = u.UpperA + u.UpperCorrection;
  s.A2Text = FormatFixed(s.A2, 1);
  // Only exactly 1.0 counts as a corner. With A2 = 10, B2 = 0.5 and a = b = 1.82, slot 3 adds 5
  // and slot 4 adds 2.5.
  const bool corner = u.UpperCorner == 1.0;
  s.B2 = corner ? 0.8 : 0.5;
  s.B2Text = corner ? QStringLiteral("0.8") : QStringLiteral("0.5");
  // The share of the column at the element's other end falls to this one.
  if (slot == 3)
    s.P = s.A2 * s.B2;
  else if (slot <= 2)
    s.P = s.A2 * s.B2 * s.a / s.W;
  else
    s.P = s.A2 * s.B2 * s.b / s.W;
  return s;
}

CarriedLoads CarryUpperLoads(NValueCombinedList& combined, int i, int gridModule) {
  CarriedLoads c;
  // i must be at least 1 for prev to exist, and at() throws outside the table.
  NValueCombinedColumn& rec = combined.at(At(i));
  const NValueCombinedColumn& prev = combined.at(At(i - 1));
  QStringList a2, b2, a, b, w;
  for (int k = 1; k <= 5; ++k) {
    const UpperSlotLoad s = SlotLoad(prev, rec, k, gridModule);
    if (s.Filled) {
      c.AnySlot = true;
      c.SumP += s.P;
      rec.Slots[At(k)].UpperA = s.A2;
    }
    // Empty slots add empty entries, so each field always holds five entries joined by four
    // separators.
    a2 << s.A2Text;
    b2 << s.B2Text;
    a << s.aText;
    b << s.bText;
    w << s.WText;
  }
  const QString sep = QStringLiteral(" ,");
  c.A2 = a2.join(sep);
  c.B2 = b2.join(sep);
  c.a = a.join(sep);
  c.b = b.join(sep);
  c.W = w.join(sep);
  return c;
}

QString UncarriedColumnFinding(Dir d, const UncarriedUpperColumn& c) {
  return QStringLiteral("2階") + (d == DirX ? QStringLiteral("X") : QStringLiteral("Y")) +
         QStringLiteral("方向の柱（") + FrameName(d, static_cast<int>(c.Line)) + QStringLiteral(" ") +
         ColumnPositionLabel(d, c.Position) + QStringLiteral("）の引抜きが1階の柱に伝達されていません！");
}
