// The constant quick-reference table: its telling rows, the entries that break
// the trend of their row, and the row order that makes every key combination
// occur exactly once.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "TestSupport.h"
#include "reftable/QuickTable.h"

namespace {

const QStringList kSolar{"あり", "なし"};
const QStringList kUpper{"3200", "2900", "2800"};
const QStringList kGround{"3200", "3000", "2900"};
const QStringList kBuckets{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"};
const QStringList kRoofs{"瓦", "スレート", "金属板ぶき"};
const QStringList kWalls{"土", "モルタル", "サイディング", "金属板張", "下見板張"};

class QuickTableTest : public ::testing::Test {
 protected:
  void SetUp() override { InitQuickTable(); }
};

// Every cell of rows 1 to 630 against the table transcribed into
// tests/data/quick_table.csv (expanded from quick_table_blocks.csv by
// expand_quick_table.py), kept apart from the program's own data.
TEST_F(QuickTableTest, EveryRowHoldsTheTranscribedTable) {
  QFile file(TestDataPath(QStringLiteral("quick_table.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 631);
  const QStringList header = lines[0].split(QLatin1Char(','));
  ASSERT_EQ(header, (QStringList{"row", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "15", "17"}));
  int differing = 0;
  for (int r = 1; r <= 630; ++r) {
    const QStringList cells = lines[r].split(QLatin1Char(','));
    ASSERT_EQ(cells.size(), header.size()) << "line " << r + 1;
    ASSERT_EQ(cells[0].toInt(), r);
    const QuickTableRow& row = QuickTable[static_cast<std::size_t>(r)];
    for (int k = 1; k < header.size(); ++k) {
      const int column = header[k].toInt();
      if (row[static_cast<std::size_t>(column)] == cells[k]) continue;
      ++differing;
      ADD_FAILURE() << "row " << r << " column " << column << ": " << row[static_cast<std::size_t>(column)].toStdString()
                    << ", transcribed " << cells[k].toStdString();
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(QuickTableTest, TellingRowsHoldTheirTexts) {
  struct Case {
    int row;
    QStringList keysAndWalls;  // columns 1 to 11
    QStringList columns;       // columns 13, 15, 17
  } cases[] = {
      {1, {"1", "3200", "3200", "0.2", "あり", "0.0", "瓦", "土", "26", "32", "43"}, {"105", "120", "105"}},
      {459, {"31", "2900", "3000", "0.2", "なし", "0.4", "スレート", "金属板張", "17", "30", "24"}, {"90", "105", "90"}},
      {630, {"42", "2800", "2900", "0.2", "なし", "1.2", "金属板ぶき", "下見板張", "12", "38", "16"}, {"90", "105", "90"}},
  };
  for (const Case& c : cases) {
    const QuickTableRow& row = QuickTable[c.row];
    for (int col = 1; col <= 11; ++col) EXPECT_EQ(row[col], c.keysAndWalls[col - 1]) << c.row << ":" << col;
    EXPECT_EQ(row[13], c.columns[0]) << c.row;
    EXPECT_EQ(row[15], c.columns[1]) << c.row;
    EXPECT_EQ(row[17], c.columns[2]) << c.row;
  }
}

// Entries that a "tidy" table would get wrong: the two single-bucket exceptions
// with their neighbours, and values that break the trend of their row.
TEST_F(QuickTableTest, KeepsExceptionsAndTrendBreakers) {
  struct Case {
    int row, column;
    const char* text;
  } cases[] = {
      // あり, 2900/3000, 瓦/モルタル: column 9 is 26 only for bucket 0.2.
      {107, 9, "25"}, {122, 9, "26"}, {137, 9, "25"},
      // なし, 2800/2900, スレート/土: column 15 is 105 only for bucket 0.0.
      {531, 15, "105"}, {546, 15, "120"}, {621, 15, "120"},
      // あり, 3200/3200, 瓦/土: column 10 is 32 for buckets 0.0 and 0.2.
      {1, 10, "32"}, {16, 10, "32"}, {31, 10, "44"},
      // なし, 2900/3000: bucket 0.2 of column 10 repeats bucket 0.0.
      {421, 10, "29"}, {436, 10, "29"}, {435, 10, "16"}, {450, 10, "16"}, {451, 10, "40"},
      // あり, 3200/3200, スレート/モルタル, bucket 1.2: 52 after 51.
      {97, 10, "52"},
      // あり, 2900/3000, 瓦/下見板張, bucket 0.6: 38 between 30 and 27.
      {155, 11, "38"},
      // なし, 2800/2900, スレート/下見板張: 26 for 0.0, 25 for 0.2.
      {535, 11, "26"}, {550, 11, "25"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuickTable[c.row][c.column], c.text) << c.row << ":" << c.column;
}

// Columns 9, 13 and 15 hold one value per roof and wall across the seven
// buckets of a block, apart from the two single-bucket exceptions: an exception
// written into the wrong row or bucket shows up here.
TEST_F(QuickTableTest, BucketInvariantColumnsDifferOnlyAtTheTwoExceptions) {
  QStringList differing;
  for (int block = 0; block < 6; ++block)
    for (int item = 1; item <= 15; ++item)
      for (int col : {9, 13, 15}) {
        // The value of the majority of the seven buckets.
        QStringList values;
        for (int b = 0; b < 7; ++b) values << QuickTable[15 * (7 * block + b) + item][col];
        QString usual = values.count(values[0]) > 1 ? values[0] : values[1];
        for (int b = 0; b < 7; ++b)
          if (values[b] != usual)
            differing << QString("%1:%2=%3").arg(15 * (7 * block + b) + item).arg(col).arg(values[b]);
      }
  EXPECT_EQ(differing.join(' ').toStdString(), "122:9=26 531:15=105");
}

TEST_F(QuickTableTest, RowsFollowTheRowOrderRule) {
  for (int s = 0; s < 2; ++s)
    for (int h = 0; h < 3; ++h)
      for (int b = 0; b < 7; ++b)
        for (int roof = 0; roof < 3; ++roof)
          for (int wall = 0; wall < 5; ++wall) {
            int g = 21 * s + 7 * h + b + 1, i = 5 * roof + wall + 1;
            const QuickTableRow& row = QuickTable[15 * (g - 1) + i];
            QStringList expected{QString::number(g), kUpper[h], kGround[h], "0.2", kSolar[s], kBuckets[b],
                                 kRoofs[roof], kWalls[wall]};
            for (int col = 1; col <= 8; ++col) ASSERT_EQ(row[col], expected[col - 1]) << g << "_" << i;
            EXPECT_EQ(row[17], row[13]) << g << "_" << i;
            for (int col : {9, 10, 11, 13, 15}) EXPECT_FALSE(row[col].isEmpty()) << g << "_" << i;
          }
  for (int r : {0, 631, 720})
    for (int col = 0; col <= 18; ++col) EXPECT_TRUE(QuickTable[r][col].isEmpty()) << r;
}

TEST_F(QuickTableTest, EveryKeyCombinationMatchesOneRowOnlyWithCo02) {
  for (const QString& co : {QString("0.2"), QString("0.3")})
    for (const QString& solar : kSolar)
      for (int h = 0; h < 3; ++h)
        for (const QString& bucket : kBuckets)
          for (const QString& roof : kRoofs)
            for (const QString& wall : kWalls) {
              int matches = 0;
              for (int r = 1; r <= kQuickTableCapacity; ++r) {
                const QuickTableRow& row = QuickTable[r];
                if (row[2] == kUpper[h] && row[3] == kGround[h] && row[4] == co && row[5] == solar &&
                    row[6] == bucket && row[7] == roof && row[8] == wall)
                  ++matches;
              }
              EXPECT_EQ(matches, co == "0.2" ? 1 : 0) << co.toStdString() << solar.toStdString() << h;
            }
}

TEST_F(QuickTableTest, InitialisingAgainLeavesTheSameContents) {
  QuickTableRows before = QuickTable;
  QuickTable[459][10] = "99";
  InitQuickTable();
  InitQuickTable();
  EXPECT_EQ(QuickTable, before);
  EXPECT_EQ(QuickTable[459][10], "30");
}

}  // namespace
