#pragma once
// Exact decimals for the judgements that compare figures against each other
// (design value against requirement, twice the quasi-wall total against the
// governing requirement): the figures the user typed and the tallies rounded to
// hundredths are decimals, and their binary quotients can fall on the wrong
// side of 1 (7.28 + 7.28 against 14.56 gives 0.9999999999999999).
//
// A value is Units / 10^Scale. Readers give nothing for a text or a number that
// is no plain finite decimal of at most 18 significant digits and 18 decimals;
// arithmetic gives nothing where a result would leave 128 bits. A caller then
// compares the binary values instead.

#include <QString>
#include <optional>

struct ExactDecimal {
  __int128 Units = 0;
  int Scale = 0;
};

// A decimal text: blanks around, an optional sign, digits with at most one
// point (at least one digit). "24", "0.30", "-1.5", " 7 ".
std::optional<ExactDecimal> DecimalOfText(const QString& text);

// The decimal a double stands for: its shortest text that reads back as the
// same double. For a value read from a text of at most 15 significant digits
// this is the value of that text ("14.50" gives 14.5).
std::optional<ExactDecimal> DecimalOfDouble(double value);

std::optional<ExactDecimal> operator+(const ExactDecimal& a, const ExactDecimal& b);
std::optional<ExactDecimal> operator*(const ExactDecimal& a, const ExactDecimal& b);
// a / 10^n: exact by moving the point.
ExactDecimal ShiftDown(const ExactDecimal& a, int n);

// -1, 0 or 1 as a < b, a = b, a > b.
int Compare(const ExactDecimal& a, const ExactDecimal& b);
int Sign(const ExactDecimal& a);

// a >= b, exactly where both are decimals, else on the binary values.
bool AtLeast(const std::optional<ExactDecimal>& a, double aBinary, const std::optional<ExactDecimal>& b,
             double bBinary);
// a > b in the same way.
bool GreaterThan(const std::optional<ExactDecimal>& a, double aBinary, const std::optional<ExactDecimal>& b,
                 double bBinary);
