/*
 * Converts doubles and integers to and from C-locale texts. FormatFixed writes the value to 15
 * significant digits, places the decimal point by hand and lets RoundDecimalDigits round the digit
 * strings half away from zero. RoundFixed reads that text back, so a stored value equals the shown
 * one. The parsers accept only signs, digits, a point and an exponent, and the whole trimmed text
 * must be read.
 */
#include "model/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Rounds the decimal digit string (no sign, no point) "digits" with the point
// after position pointPos to the given decimals, half away from zero.
std::string RoundDecimalDigits(std::string intPart, std::string fracPart, int decimals) {
  // Only the first dropped digit decides: 2.675 with 2 decimals arrives as "2" and
  // "67500000000000", and the '5' at index 2 sets roundUp.
  bool roundUp = static_cast<int>(fracPart.size()) > decimals && fracPart[decimals] >= '5';
  fracPart.resize(static_cast<std::size_t>(decimals), '0');
  std::string all = intPart + fracPart;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
      // The carry runs left through fraction and integer digits alike; each 9 becomes 0.
      if (all[i] == '9') {
        all[i] = '0';
        --i;
      } else {
        ++all[i];
        break;
      }
    }
    // Every digit was 9: 9.996 with 2 decimals gives "999", then "000", then "1000", written
    // "10.00".
    if (i < 0) all.insert(all.begin(), '1');
  }
  std::size_t intLen = all.size() - static_cast<std::size_t>(decimals);
  std::string out = all.substr(0, intLen);
  if (decimals > 0) out += "." + all.substr(intLen);
  return out;
}

}  // namespace

QString FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return QString::number(value);
  char buf[64];
  // 15 significant digits, scientific, to get the decimal digits exactly.
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string s(buf);
  bool negative = false;
  if (s[0] == '-') {
    negative = true;
    s.erase(0, 1);
  }
  std::size_t e = s.find('e');
  int exponent = std::stoi(s.substr(e + 1));
  std::string mantissa = s.substr(0, e);
  mantissa.erase(1, 1);  // drop the point: 15 digits, value = 0.d1d2.. * 10^(exponent+1)
  std::string intPart, fracPart;
  int pointPos = exponent + 1;
  // Below 1: 0.00123 gives exponent -3, pointPos -2, and a fraction of "00" plus the 15 digits.
  if (pointPos <= 0) {
    intPart = "0";
    fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + mantissa;
  } else if (pointPos >= static_cast<int>(mantissa.size())) {
    intPart = mantissa + std::string(static_cast<std::size_t>(pointPos) - mantissa.size(), '0');
  } else {
    intPart = mantissa.substr(0, static_cast<std::size_t>(pointPos));
    fracPart = mantissa.substr(static_cast<std::size_t>(pointPos));
  }
  std::string out = RoundDecimalDigits(intPart, fracPart, decimals);
  // A negative value that rounds to zero, such as -0.001 with 2 decimals, is written "0.00"
  // without a sign.
  bool allZero = out.find_first_not_of("0.") == std::string::npos;
  if (negative && !allZero) out.insert(out.begin(), '-');
  return QString::fromStdString(out);
}

QString FormatGeneral(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  // Also catches -0.0, so it is written "0" and not "-0".
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  if (ec != std::errc()) return QString::number(value);
  return QString::fromLatin1(buf, static_cast<int>(end - buf));
}

double RoundFixed(double value, int decimals) {
  // Non-finite values come back as 0, because the parser refuses their text.
  return ParseNumber(FormatFixed(value, decimals)).value_or(0.0);
}

std::optional<double> ParseNumber(const QString& text) {
  std::string s = text.trimmed().toStdString();
  if (s.empty()) return std::nullopt;
  std::size_t start = 0;
  if (s[0] == '+') start = 1;
  // from_chars takes a leading '-' but never '+', so one '+' is skipped here and a second sign
  // after it ("+-3", "++3") is refused.
  if (start < s.size() && (s[start] == '+' || s[start] == '-') && start == 1) return std::nullopt;
  for (std::size_t i = start; i < s.size(); ++i) {
    char c = s[i];
    // This filter also keeps out "inf" and "nan", which from_chars would accept.
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    if (!ok) return std::nullopt;
  }
  double v = 0;
  const char* first = s.data() + start;
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> ParseInt(const QString& text) {
  std::string s = text.trimmed().toStdString();
  if (s.empty()) return std::nullopt;
  std::size_t start = (s[0] == '+') ? 1 : 0;
  int v = 0;
  const char* first = s.data() + start;
  const char* last = s.data() + s.size();
  if (first == last) return std::nullopt;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return v;
}

QString IntText(int value) { return QString::number(value); }

std::optional<long long> ParseScaled(const QString& text, int scale) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith('-') || t.startsWith('+')) {
    negative = t.startsWith('-');
    t.remove(0, 1);
  }
  int point = t.indexOf('.');
  QString intPart = point < 0 ? t : t.left(point);
  QString fracPart = point < 0 ? QString() : t.mid(point + 1);
  if (intPart.isEmpty() && fracPart.isEmpty()) return std::nullopt;
  // Extra decimals are refused, not rounded: "2.345" with scale 2 gives no value.
  if (fracPart.size() > scale) return std::nullopt;
  for (QChar c : intPart + fracPart)
    if (c < '0' || c > '9') return std::nullopt;
  if (intPart.size() > 15) return std::nullopt;
  long long v = intPart.isEmpty() ? 0 : intPart.toLongLong();
  for (int i = 0; i < scale; ++i) {
    // Missing decimals count as zeros: ".5" with scale 2 becomes 5, then 50.
    v = v * 10 + (i < fracPart.size() ? fracPart[i].digitValue() : 0);
  }
  return negative ? -v : v;
}
