#pragma once
// The pull of the upper-floor columns carried down onto the lower-floor columns
// of a two-storey house. The combined table of a direction holds the lower-floor
// records and, while they are matched, the upper-floor records beside them in
// one order (line, position along the frame, lower floor first). A lower column
// carries up to five upper columns in its slots: 1 and 2 inside the element that
// ends at it, 3 straight above it, 4 and 5 inside the element that starts at it.
// An upper column inside an element gives each end column the share the lever
// rule gives it; one straight above a column gives that column its whole pull.

#include <QString>
#include <vector>

#include "model/NValueData.h"
#include "nvalue/DirTraits.h"

// An upper column that stands above a lower column or inside a lower element
// and that no slot carries: its frame line and its position along the frame.
struct UncarriedUpperColumn {
  double Line = 0;
  double Position = 0;
  bool operator==(const UncarriedUpperColumn&) const = default;
};

// Matches the upper records of the sorted combined table to the lower records
// that carry them (the five patterns, for records 1..199; a record beyond 200
// counts as empty). Returns the upper columns above a lower column or inside a
// lower element that no slot took, one per position, in table order. An upper
// record stands inside a lower record only when that record starts an element.
std::vector<UncarriedUpperColumn> MatchUpperColumns(NValueCombinedList& combined, const DirTraits& t);

// Copies slots 4 and 5 of a record into slots 1 and 2 of the record at the far
// end of its element, when that record follows it directly (run once the upper
// records are out of the table again).
void TransferUpperColumns(NValueCombinedList& combined);

// Metres per plan pixel / 32 for the module: 0.91, 0.94, 0.985 or 1.0. The
// general items and the loader keep the module to these four values; another
// is a programming error (asserted), and gives 0.
double ModuleFactor(int gridModule);

// The quantities of one slot of a lower record: A2 (its upper A1 with its
// brace correction), B2 by its corner flag, the distances a and b from the
// upper column to the start and the end of the element it stands in, the span W
// and the pull P it adds. Texts are empty for an empty slot; a, b and W have
// empty texts also when the upper column stands above the lower one and
// whenever W is 1. `prev` is the record before `rec` (slots 1 and 2 measure
// from its element).
struct UpperSlotLoad {
  bool Filled = false;
  double A2 = 0, B2 = 0, a = 0, b = 0, W = 0, P = 0;
  QString A2Text, B2Text, aText, bText, WText;
};
UpperSlotLoad SlotLoad(const NValueCombinedColumn& prev, const NValueCombinedColumn& rec, int slot, int gridModule);

// What the upper columns give the row of lower record i (1..200) of the
// combined table: the five slots' texts joined by " ," for fields 8 to 12,
// whether any slot is filled, and the sum of their pulls. Stores each slot's
// A2 back into its UpperA.
struct CarriedLoads {
  bool AnySlot = false;
  double SumP = 0;
  QString A2, B2, a, b, W;
};
CarriedLoads CarryUpperLoads(NValueCombinedList& combined, int i, int gridModule);

// The finding for an upper column whose pull no lower column takes.
QString UncarriedColumnFinding(Dir d, const UncarriedUpperColumn& c);
