#pragma once
// Brace corrections (補正値) of the column records of one floor and direction:
// the value by the brace of the element that starts at a column (S) and of the
// element that ends there (E), written into the record's BraceCorrection and,
// for records 1..100, as text into field 16 of the row with the same number.
//
// Named per floor and direction: SetBraceCorrectionsX_1F, SetBraceCorrectionsY_1F,
// SetBraceCorrectionsX_2F, SetBraceCorrectionsY_2F.

#include <QString>
#include <optional>

#include "model/Records.h"

struct ProjectData;

// A brace as the records carry it: size 15/30/45/90 with direction 1 or 2 for a
// single brace, 1515/3030/4545/9090 with direction 3 for a crossed one, 0 and 0
// for none.
struct BraceCode {
  int Size = 0;
  int Direction = 0;
};

// Value of a brace at the column where it starts (s) or ends (e); nothing for
// a code outside the table of braces.
std::optional<double> StartSideCorrection(BraceCode b);
std::optional<double> EndSideCorrection(BraceCode b);
// Value of a column between an element with brace e that ends there and one
// with brace s that starts there; nothing where no rule applies.
std::optional<double> TwoSidedCorrection(BraceCode e, BraceCode s);
// Text of a correction: one decimal, "0.0" for a zero.
QString CorrectionText(double v);

void SetBraceCorrections(ProjectData& p, Floor f, Dir d);
