/*
 * Stores each value as a 128-bit count of units and a count of decimal places, and keeps every
 * magnitude at or below 10^37. ReadPlain is the one parser. DecimalOfText hands it the trimmed
 * text. DecimalOfDouble hands it the mantissa of the double's shortest scientific text, then moves
 * the point by the exponent. Addition, multiplication and Compare bring both scales together
 * first, and give nothing where the limit would be passed. AtLeast and GreaterThan compare exactly
 * only when both sides converted, and otherwise compare the doubles.
 */
#include "calc/ExactDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxDigits = 18;
constexpr int kMaxScale = 18;
// Magnitudes up to 10^37 are kept; 10^38 would leave the 128 bits.
constexpr __int128 kLimit = static_cast<__int128>(1'000'000'000'000'000'000LL) * 1'000'000'000'000'000'000LL *
                            10;  // 10^37

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

// v * 10^n when the result stays within the limit.
bool ScaleUp(__int128& v, int n) {
  // The check comes before each multiply, so the result stays at or below 10^37. On failure v may
  // be left partly scaled, and every caller then discards it.
  for (int i = 0; i < n; ++i) {
    if (Abs(v) > kLimit / 10) return false;
    v *= 10;
  }
  return true;
}

// Reads [sign]digits[.digits] into a decimal (no exponent).
std::optional<ExactDecimal> ReadPlain(const std::string& s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  ExactDecimal d;
  int digits = 0;
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    any = true;
    // Leading zeros, even those after the point, do not count toward the 18 digits but still raise
    // Scale: "0.0005" gives Units 5, Scale 4.
    if (digits > 0 || c != '0') ++digits;
    if (digits > kMaxDigits) return std::nullopt;
    // At most 18 significant digits keep Units below 10^18, far inside 128 bits.
    d.Units = d.Units * 10 + (c - '0');
    if (point) ++d.Scale;
  }
  if (!any || d.Scale > kMaxScale) return std::nullopt;
  if (negative) d.Units = -d.Units;
  return d;
}

}  // namespace

std::optional<ExactDecimal> DecimalOfText(const QString& text) {
  return ReadPlain(text.trimmed().toStdString());
}

std::optional<ExactDecimal> DecimalOfDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double. For
  // example, 14.5 gives "1.45e+01", which becomes mantissa 145 at scale 2 and then scale 2 - 1 =
  // 1.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  std::optional<ExactDecimal> mantissa = ReadPlain(s.substr(0, e));
  if (!mantissa) return std::nullopt;
  const int exponent = std::atoi(s.c_str() + e + 1);
  ExactDecimal d = *mantissa;
  d.Scale -= exponent;
  // A large exponent gives a negative scale. For example, 1e20 gives Units 1 at scale -20, so
  // Units is scaled up by 10^20 and the scale becomes 0.
  if (d.Scale < 0) {
    if (!ScaleUp(d.Units, -d.Scale)) return std::nullopt;
    d.Scale = 0;
  }
  // Tiny values such as 1e-20 need scale 20 and are refused.
  if (d.Scale > kMaxScale) return std::nullopt;
  return d;
}

std::optional<ExactDecimal> operator+(const ExactDecimal& a, const ExactDecimal& b) {
  ExactDecimal x = a, y = b;
  // Both are aligned to the larger scale. For example, 7.28 (728, 2) + 1.5 (15, 1) gives y 150 and
  // a sum of 878 at scale 2.
  if (x.Scale < y.Scale) std::swap(x, y);
  if (!ScaleUp(y.Units, x.Scale - y.Scale)) return std::nullopt;
  const __int128 sum = x.Units + y.Units;
  if (Abs(sum) > kLimit) return std::nullopt;
  return ExactDecimal{sum, x.Scale};
}

std::optional<ExactDecimal> operator*(const ExactDecimal& a, const ExactDecimal& b) {
  // The zero case also keeps the next line from dividing by zero.
  if (a.Units == 0 || b.Units == 0) return ExactDecimal{0, a.Scale + b.Scale};
  // Because the division rounds down, |a| ≤ kLimit / |b| is enough to keep |a·b| ≤ kLimit.
  if (Abs(a.Units) > kLimit / Abs(b.Units)) return std::nullopt;  // the product stays within 10^37
  return ExactDecimal{a.Units * b.Units, a.Scale + b.Scale};
}

// The scale here is not held to the 18-place bound.
ExactDecimal ShiftDown(const ExactDecimal& a, int n) { return ExactDecimal{a.Units, a.Scale + n}; }

int Sign(const ExactDecimal& a) { return a.Units > 0 ? 1 : (a.Units < 0 ? -1 : 0); }

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
  // Differing signs decide at once, so the scaling below only meets values of one sign.
  if (Sign(a) != Sign(b)) return Sign(a) < Sign(b) ? -1 : 1;
  __int128 x = a.Units, y = b.Units;
  // Bring both to the larger scale; a value that cannot be scaled up that far
  // is larger in magnitude than anything within the limit.
  if (a.Scale < b.Scale) {
    if (!ScaleUp(x, b.Scale - a.Scale)) return Sign(a);
  } else if (b.Scale < a.Scale) {
    if (!ScaleUp(y, a.Scale - b.Scale)) return -Sign(b);
  }
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool AtLeast(const std::optional<ExactDecimal>& a, double aBinary, const std::optional<ExactDecimal>& b,
             double bBinary) {
  if (a && b) return Compare(*a, *b) >= 0;
  return aBinary >= bBinary;
}

bool GreaterThan(const std::optional<ExactDecimal>& a, double aBinary, const std::optional<ExactDecimal>& b,
                 double bBinary) {
  if (a && b) return Compare(*a, *b) > 0;
  return aBinary > bBinary;
}
