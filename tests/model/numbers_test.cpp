// Number texts: the "0.00"/"0.0" rounding and the strict readers.

#include <gtest/gtest.h>

#include <QLocale>

#include "model/Numbers.h"

namespace {

// The cases round the decimal value as written, half away from zero: 2.675 is held in binary just
// below 2.675 yet must give "2.68", and 0.625 must give "0.63", not "0.62". Also, -0.001 must lose
// its minus sign, and 9.995 carries into a new digit as "10.00".
TEST(FormatFixed, RoundsHalfAwayFromZeroInDecimal) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {0.625, 2, "0.63"},  {2.675, 2, "2.68"},   {1.365, 2, "1.37"},  {-0.625, 2, "-0.63"},
      {0.005, 2, "0.01"},  {0.004999, 2, "0.00"}, {-0.001, 2, "0.00"}, {9.995, 2, "10.00"},
      {0.05, 1, "0.1"},    {0.15, 1, "0.2"},     {123.45, 1, "123.5"}, {0, 2, "0.00"},
      {1e-20, 2, "0.00"},  {12345678.125, 2, "12345678.13"}, {3, 0, "3"}, {0.1 + 0.2, 2, "0.30"},
  };
  // Streaming c.v names the failing input in the report, since one test covers all cases.
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals), c.text) << c.v;
}

// In binary, 0.1 + 0.2 is 0.30000000000000004. At fifteen significant digits it reads "0.3".
// Negative zero must print as "0", and 1e21 switches to exponent form.
TEST(FormatGeneral, ShortestTextWithinFifteenDigits) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {3, "3"},         {2.5, "2.5"},     {3.25, "3.25"},   {0.75, "0.75"},  {-1.5, "-1.5"},
      {0, "0"},         {-0.0, "0"},      {2.45 * 10, "24.5"}, {0.3 * 10, "3"}, {0.1 + 0.2, "0.3"},
      {27, "27"},       {1e21, "1e+21"},  {123456789012345.0, "123456789012345"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << c.v;
}

// The program runs in a Japanese locale; a locale with a decimal comma and
// grouping stands for any: the number texts and their readers never follow it.
TEST(NumberTexts, FollowNoLocale) {
  // The default locale is saved so that later tests in the same process do not run under German
  // settings.
  const QLocale before;
  for (const QLocale& l : {QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::German, QLocale::Germany)}) {
    // setDefault changes what a default-constructed QLocale uses for the whole process, so each
    // call below runs under l.
    QLocale::setDefault(l);
    SCOPED_TRACE(l.name().toStdString());
    EXPECT_EQ(FormatFixed(1234.625, 2), "1234.63");
    EXPECT_EQ(FormatFixed(12345678.125, 1), "12345678.1");
    EXPECT_EQ(FormatGeneral(12345.5), "12345.5");
    EXPECT_EQ(IntText(123456), "123456");
    EXPECT_EQ(ParseNumber("1234.5"), 1234.5);
    // German reads "1,5" as one and a half, but the reader must refuse it under every locale.
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
    EXPECT_EQ(ParseScaled("2.4", 2), 240);
  }
  QLocale::setDefault(before);
}

// Surrounding spaces, a leading sign and a missing integer part are accepted. An empty text, a
// bare sign or point, grouping, a second point, trailing letters, inf, nan and doubled signs are
// refused.
TEST(ParseNumber, AcceptsPlainDecimalsOnly) {
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_EQ(ParseNumber(" -3 "), -3.0);
  EXPECT_EQ(ParseNumber("+1.5"), 1.5);
  EXPECT_EQ(ParseNumber(".5"), 0.5);
  for (const char* bad : {"", "-", ".", "1,5", "abc", "1.2.3", "inf", "nan", "2x", "+-1"})
    EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
}

// ParseScaled(text, d) reads the text as a whole count of units of 10^-d: "2.4" with d = 2 gives
// 240, and "-0.05" gives -5. More decimals than d are refused rather than rounded, and so are
// exponent forms.
TEST(ParseScaled, ReadsDecimalTextsExactly) {
  EXPECT_EQ(ParseScaled("2.4", 2), 240);
  EXPECT_EQ(ParseScaled("3", 2), 300);
  EXPECT_EQ(ParseScaled("-0.05", 2), -5);
  EXPECT_EQ(ParseScaled("123.4", 2), 12340);
  EXPECT_FALSE(ParseScaled("1.234", 2).has_value());
  EXPECT_FALSE(ParseScaled("", 2).has_value());
  EXPECT_FALSE(ParseScaled("1e2", 2).has_value());
}

TEST(ParseInt, ReadsWholeNumbers) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt("-1"), -1);
  EXPECT_FALSE(ParseInt("1.0").has_value());
  EXPECT_FALSE(ParseInt("").has_value());
  EXPECT_FALSE(ParseInt("99999999999").has_value());
}

}  // namespace
