// A printed table's columns stand at their places until a row needs more room: then the column widens by what its
// widest text needs (a quarter em where figures or Latin letters meet, 0.14 em elsewhere) and the columns after it
// move with it; core only, a recording canvas at 600 dpi in the installed faces.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <vector>

#include "draw/RecordingCanvas.h"
#include "print/TableColumns.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr int kQuarter = 19;  // of the 9 pt em, 75 px at 600 dpi
constexpr int kRowGap = 11;   // 0.14 em

int Advance(const QString& text) {
  QFont f(kFace);
  f.setPixelSize(75);
  return QFontMetrics(f).horizontalAdvance(text);
}

struct Case {
  const char* name;
  std::vector<int> places;
  std::vector<std::vector<QString>> rows;
  std::vector<int> want;
};

TEST(TableColumns, WidenWhereARowNeedsIt) {
  const int name = Advance(QStringLiteral("X14.5")), wide = Advance(QStringLiteral("X14.75"));
  const int section = Advance(QStringLiteral("2F直下")), figure = Advance(QStringLiteral("1.0"));
  const int lead = Advance(QStringLiteral("    "));
  const Case kCases[] = {
      {"short texts keep their places", {0, 220, 440}, {{"Y3", "2階", "X4"}, {"通", "階", "位置"}}, {0, 220, 440}},
      {"a name before its storey: a quarter em, the rest moves along",
       {0, 220, 440},
       {{"Y3", "1階", "X4"}, {"X14.5", "2階", "X4"}},
       {0, name + kQuarter, 440 + name + kQuarter - 220}},
      {"an ideograph before a figure: 0.14 em", {0, 200}, {{"2F直下", "105"}}, {0, std::max(200, section + kRowGap)}},
      {"a figure before an ideograph: 0.14 em", {0, 100}, {{"1.0", "釘"}}, {0, figure + kRowGap}},
      {"a blank cell: from the nearest text to the left",
       {0, 100, 200},
       {{"X14.75", "", "1.0"}},
       {0, 100, wide + kQuarter}},
      {"leading blanks stand over the text before", {0, 100}, {{"X14.75", "    B2"}}, {0, wide + kQuarter - lead}},
      {"the widest row rules",
       {0, 220, 440},
       {{"X14.75", "2階"}, {"X14.5", "1階"}},
       {0, wide + kQuarter, 440 + wide + kQuarter - 220}},
      {"a later column widens on its own", {0, 220, 440}, {{"Y3", "X14.75", "6.1"}}, {0, 220, 220 + wide + kQuarter}},
      {"a row shorter than the table", {0, 100, 200}, {{"X14.75"}, {"", "", "1"}}, {0, 100, 200}},
  };
  RecordingCanvas c(600);
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  ASSERT_EQ(c.FontPixelSize(), 75);
  for (const Case& k : kCases) EXPECT_EQ(FitColumns(c, k.places, k.rows), k.want) << k.name;
}

// The right end of a table is its longest row's last printing character.
TEST(TableColumns, RightEndOfTheLongestRow) {
  RecordingCanvas c(600);
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  const std::vector<std::vector<QString>> rows{{"Y3", "告示金物 "}, {"Y3", "HD-15"}, {"X14.75"}};
  EXPECT_EQ(TableRight(c, {0, 1000}, rows), 1000 + Advance(QStringLiteral("告示金物")));
  EXPECT_EQ(TableRight(c, {0, 1000}, {}), 0);
}

TEST(TableColumns, WhatReadsAsAFigure) {
  for (const QChar ch : QStringLiteral("09AZaz０９ＡＺａｚ"))
    EXPECT_TRUE(ReadsAsFigure(ch)) << static_cast<int>(ch.unicode());
  for (const QChar ch : QStringLiteral(".-,(階直下釘 　"))
    EXPECT_FALSE(ReadsAsFigure(ch)) << static_cast<int>(ch.unicode());
}

}  // namespace
