#pragma once
// Number texts: always the C locale ("." decimal point), never the system's.
//
// FormatFixed is the one rounding helper for the "0.00" and "0.0" texts: the
// value is first written to 15 significant digits, then rounded in decimal, an
// exact half going away from zero (0.625 -> "0.63", 2.675 -> "2.68").

#include <QString>
#include <optional>

QString FormatFixed(double value, int decimals);
// The value rounded as FormatFixed writes it, read back.
double RoundFixed(double value, int decimals);

// The general decimal form: the shortest text that gives the value within 15
// significant digits ("3", "2.5", "3.25", "24.5"); an exponent only where the
// value is very large or very small ("1e+21").
QString FormatGeneral(double value);

// Reads a decimal number; leading and trailing blanks are allowed, nothing else.
std::optional<double> ParseNumber(const QString& text);
// Reads a whole number (optional sign, digits, blanks around).
std::optional<int> ParseInt(const QString& text);
// Integer texts as the file and the windows write them.
QString IntText(int value);

// Scaled integer of a decimal text without binary rounding: "2.4" with
// scale 2 gives 240. Empty when the text is no plain decimal or has more
// decimals than the scale.
std::optional<long long> ParseScaled(const QString& text, int scale);
