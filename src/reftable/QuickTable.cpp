#include "reftable/QuickTable.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "model/GeneralItems.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

QuickTableRows QuickTable;

namespace {

// The keys in table order: a row's group g and item i follow from them as
//   g - 1 = 21 * solar + 7 * heightPair + bucket,  i - 1 = 5 * roof + wall,
// and its row number is 15 * (g - 1) + i.
const char* const kSolar[] = {"あり", "なし"};
struct HeightPair {
  const char* upper;   // column 2
  const char* ground;  // column 3
};
constexpr HeightPair kHeightPairs[] = {{"3200", "3200"}, {"2900", "3000"}, {"2800", "2900"}};
const char* const kBuckets[] = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"};
const char* const kRoofs[] = {"瓦", "スレート", "金属板ぶき"};
const char* const kWalls[] = {"土", "モルタル", "サイディング", "金属板張", "下見板張"};
constexpr const char* kCoefficient = "0.2";

constexpr int kBucketCount = 7;
constexpr int kItemsPerGroup = 15;
// The general items of the legal floor areas (法定床面積) and of the floor
// areas of the wall calculation (壁量算定用床面積), by edit.
constexpr int kLegalAreaEdit[] = {5, 6};  // by Floor
constexpr int kCalcAreaEdit[] = {7, 8};
constexpr int kUpperLegalAreaEdit = kLegalAreaEdit[Floor2F];
constexpr int kUpperCalcAreaEdit = kCalcAreaEdit[Floor2F];

// One roof and wall combination of a block: the required wall quantity of a
// one-storey house, those of the two floors of a two-storey house for the seven
// buckets, the column size of a one-storey house and of the upper floor, and
// that of the ground floor of a two-storey house.
struct BlockRow {
  int wall1Storey;
  int wall2Storey1F[kBucketCount];
  int wall2Storey2F[kBucketCount];
  int column;
  int column2Storey1F;
};

// Six blocks, solar "あり" then "なし", each with the three height pairs in
// order; the fifteen rows of a block are roof-major (瓦, スレート, 金属板ぶき)
// with the walls 土, モルタル, サイディング, 金属板張, 下見板張. Every value is
// as published, including those that break the trend of their row.
constexpr BlockRow kBlocks[6][kItemsPerGroup] = {
    {// solar あり, 3200 / 3200
        {26, {32, 32, 44, 50, 56, 56, 65}, {43, 43, 38, 36, 34, 33, 33}, 105, 120},  // 瓦 / 土
        {25, {31, 37, 42, 48, 54, 54, 63}, {41, 41, 37, 34, 33, 32, 32}, 105, 120},  // 瓦 / モルタル
        {24, {28, 33, 38, 43, 48, 48, 56}, {38, 38, 34, 32, 30, 30, 30}, 105, 120},  // 瓦 / サイディング
        {23, {27, 32, 37, 41, 46, 46, 54}, {37, 37, 33, 31, 29, 29, 29},  90, 120},  // 瓦 / 金属板張
        {22, {26, 30, 34, 39, 43, 43, 51}, {35, 35, 31, 29, 28, 27, 27},  90, 120},  // 瓦 / 下見板張
        {23, {29, 35, 41, 47, 53, 53, 62}, {38, 38, 34, 32, 31, 30, 30},  90, 120},  // スレート / 土
        {22, {28, 34, 39, 45, 51, 51, 52}, {37, 37, 33, 31, 30, 29, 29},  90, 120},  // スレート / モルタル
        {20, {25, 30, 35, 40, 45, 45, 53}, {33, 33, 30, 28, 27, 26, 26},  90, 120},  // スレート / サイディング
        {20, {24, 29, 34, 38, 43, 43, 50}, {32, 32, 29, 27, 26, 25, 25},  90, 120},  // スレート / 金属板張
        {19, {23, 27, 31, 36, 40, 40, 47}, {30, 30, 27, 25, 24, 24, 24},  90, 120},  // スレート / 下見板張
        {20, {26, 32, 38, 43, 49, 49, 57}, {32, 32, 29, 27, 27, 26, 26},  90, 120},  // 金属板ぶき / 土
        {19, {24, 30, 36, 41, 47, 47, 55}, {31, 31, 28, 26, 25, 25, 25},  90, 120},  // 金属板ぶき / モルタル
        {17, {22, 27, 32, 36, 41, 41, 48}, {28, 28, 25, 23, 23, 22, 22},  90, 120},  // 金属板ぶき / サイディング
        {16, {21, 25, 30, 35, 39, 39, 46}, {27, 27, 24, 22, 22, 21, 21},  90, 120},  // 金属板ぶき / 金属板張
        {15, {19, 24, 28, 32, 36, 36, 43}, {25, 25, 22, 21, 20, 20, 20},  90, 120},  // 金属板ぶき / 下見板張
    },
    {// solar あり, 2900 / 3000
        {26, {31, 37, 43, 48, 54, 54, 54}, {41, 41, 36, 34, 33, 32, 32},  90, 120},  // 瓦 / 土
        {25, {30, 36, 41, 46, 52, 52, 60}, {39, 39, 35, 33, 32, 31, 31},  90, 120},  // 瓦 / モルタル
        {23, {28, 32, 37, 42, 46, 46, 54}, {36, 36, 32, 30, 29, 28, 28},  90, 120},  // 瓦 / サイディング
        {22, {27, 31, 36, 40, 44, 44, 52}, {35, 35, 31, 30, 28, 28, 28},  90, 120},  // 瓦 / 金属板張
        {21, {26, 30, 34, 38, 42, 42, 49}, {34, 34, 30, 38, 27, 26, 26},  90, 105},  // 瓦 / 下見板張
        {23, {28, 34, 39, 45, 51, 51, 59}, {36, 36, 32, 30, 29, 29, 29},  90, 120},  // スレート / 土
        {22, {27, 33, 38, 43, 49, 49, 57}, {35, 35, 31, 29, 28, 28, 28},  90, 120},  // スレート / モルタル
        {20, {25, 29, 34, 39, 43, 43, 51}, {32, 32, 28, 27, 26, 25, 25},  90, 105},  // スレート / サイディング
        {19, {24, 28, 33, 37, 41, 41, 49}, {31, 31, 27, 26, 25, 24, 24},  90, 105},  // スレート / 金属板張
        {18, {22, 26, 31, 36, 39, 39, 45}, {29, 29, 26, 25, 24, 23, 23},  90, 105},  // スレート / 下見板張
        {19, {25, 30, 36, 41, 47, 47, 55}, {30, 30, 27, 26, 25, 25, 25},  90, 120},  // 金属板ぶき / 土
        {18, {24, 29, 34, 40, 45, 45, 53}, {29, 29, 28, 25, 24, 24, 24},  90, 120},  // 金属板ぶき / モルタル
        {16, {21, 26, 30, 35, 40, 40, 46}, {26, 26, 24, 22, 22, 21, 21},  90, 105},  // 金属板ぶき / サイディング
        {16, {20, 25, 29, 33, 38, 38, 44}, {25, 25, 23, 21, 21, 20, 20},  90, 105},  // 金属板ぶき / 金属板張
        {15, {19, 23, 27, 31, 35, 35, 41}, {24, 24, 21, 20, 19, 19, 19},  90, 105},  // 金属板ぶき / 下見板張
    },
    {// solar あり, 2800 / 2900
        {25, {31, 36, 42, 47, 53, 53, 62}, {40, 40, 36, 34, 32, 31, 31},  90, 120},  // 瓦 / 土
        {25, {30, 35, 41, 46, 51, 51, 60}, {39, 39, 35, 33, 31, 31, 31},  90, 120},  // 瓦 / モルタル
        {23, {27, 32, 37, 41, 46, 46, 54}, {36, 36, 32, 30, 29, 28, 28},  90, 105},  // 瓦 / サイディング
        {22, {27, 31, 35, 40, 44, 44, 52}, {35, 35, 31, 29, 28, 27, 27},  90, 105},  // 瓦 / 金属板張
        {21, {25, 29, 33, 37, 41, 41, 49}, {34, 34, 30, 28, 27, 26, 26},  90, 105},  // 瓦 / 下見板張
        {22, {28, 33, 39, 44, 50, 50, 58}, {35, 35, 31, 30, 29, 28, 28},  90, 120},  // スレート / 土
        {22, {27, 32, 37, 43, 48, 48, 56}, {34, 34, 31, 29, 28, 27, 27},  90, 105},  // スレート / モルタル
        {20, {24, 29, 34, 38, 43, 43, 50}, {31, 31, 28, 26, 25, 25, 25},  90, 105},  // スレート / サイディング
        {19, {24, 28, 32, 37, 41, 41, 48}, {30, 30, 27, 26, 25, 24, 24},  90, 105},  // スレート / 金属板張
        {18, {22, 26, 30, 34, 38, 38, 45}, {29, 29, 26, 24, 23, 23, 23},  90, 105},  // スレート / 下見板張
        {19, {24, 30, 35, 41, 46, 46, 54}, {30, 30, 27, 25, 25, 24, 24},  90, 105},  // 金属板ぶき / 土
        {18, {23, 29, 34, 39, 44, 44, 52}, {29, 29, 26, 25, 24, 23, 23},  90, 105},  // 金属板ぶき / モルタル
        {16, {21, 25, 30, 35, 39, 39, 46}, {26, 26, 23, 22, 21, 21, 21},  90, 105},  // 金属板ぶき / サイディング
        {16, {20, 24, 29, 33, 37, 37, 44}, {25, 25, 22, 21, 20, 20, 20},  90, 105},  // 金属板ぶき / 金属板張
        {15, {19, 23, 27, 31, 35, 35, 41}, {23, 23, 21, 20, 19, 19, 19},  90, 105},  // 金属板ぶき / 下見板張
    },
    {// solar なし, 3200 / 3200
        {24, {30, 36, 41, 47, 53, 53, 62}, {38, 38, 34, 32, 31, 30, 30}, 105, 120},  // 瓦 / 土
        {23, {28, 34, 40, 45, 51, 51, 60}, {37, 37, 33, 31, 30, 29, 29},  90, 120},  // 瓦 / モルタル
        {21, {26, 31, 36, 40, 45, 45, 53}, {34, 34, 30, 28, 27, 27, 27},  90, 120},  // 瓦 / サイディング
        {20, {25, 29, 34, 39, 43, 43, 51}, {33, 33, 29, 27, 26, 26, 26},  90, 120},  // 瓦 / 金属板張
        {19, {23, 28, 32, 36, 40, 40, 47}, {31, 31, 28, 26, 25, 24, 24},  90, 120},  // 瓦 / 下見板張
        {20, {26, 32, 38, 44, 50, 50, 59}, {34, 34, 30, 29, 28, 27, 27},  90, 120},  // スレート / 土
        {20, {25, 31, 37, 42, 48, 48, 56}, {32, 32, 29, 27, 27, 26, 26},  90, 120},  // スレート / モルタル
        {18, {23, 28, 32, 37, 42, 42, 49}, {29, 29, 26, 25, 24, 23, 23},  90, 120},  // スレート / サイディング
        {17, {22, 26, 31, 36, 40, 40, 47}, {28, 28, 25, 24, 23, 22, 22},  90, 120},  // スレート / 金属板張
        {16, {20, 25, 29, 33, 37, 37, 44}, {26, 26, 23, 22, 21, 21, 21},  90, 120},  // スレート / 下見板張
        {17, {23, 29, 35, 41, 47, 47, 54}, {28, 28, 25, 24, 23, 23, 23},  90, 120},  // 金属板ぶき / 土
        {16, {22, 27, 33, 39, 45, 45, 52}, {27, 27, 24, 23, 22, 22, 22},  90, 120},  // 金属板ぶき / モルタル
        {14, {19, 24, 29, 34, 39, 39, 45}, {23, 23, 21, 20, 20, 19, 19},  90, 120},  // 金属板ぶき / サイディング
        {14, {18, 23, 27, 32, 37, 37, 43}, {22, 22, 20, 19, 19, 18, 18},  90, 120},  // 金属板ぶき / 金属板張
        {13, {17, 21, 25, 29, 34, 34, 39}, {21, 21, 19, 18, 17, 17, 17},  90, 105},  // 金属板ぶき / 下見板張
    },
    {// solar なし, 2900 / 3000
        {23, {29, 29, 40, 45, 51, 51, 60}, {37, 37, 33, 31, 30, 29, 29},  90, 120},  // 瓦 / 土
        {22, {28, 28, 38, 44, 49, 49, 57}, {35, 35, 32, 30, 29, 28, 28},  90, 120},  // 瓦 / モルタル
        {20, {25, 25, 34, 39, 44, 44, 51}, {32, 32, 29, 27, 26, 26, 26},  90, 105},  // 瓦 / サイディング
        {20, {24, 24, 33, 37, 42, 42, 49}, {31, 31, 28, 26, 25, 25, 25},  90, 105},  // 瓦 / 金属板張
        {19, {23, 23, 31, 35, 39, 39, 46}, {30, 30, 27, 25, 24, 23, 23},  90, 105},  // 瓦 / 下見板張
        {20, {26, 26, 37, 42, 48, 48, 56}, {32, 32, 28, 27, 26, 26, 26},  90, 120},  // スレート / 土
        {19, {25, 25, 35, 41, 46, 46, 54}, {31, 31, 27, 26, 25, 25, 25},  90, 120},  // スレート / モルタル
        {17, {22, 22, 31, 36, 41, 41, 47}, {28, 28, 25, 23, 23, 22, 22},  90, 105},  // スレート / サイディング
        {17, {21, 21, 30, 34, 39, 39, 45}, {27, 27, 24, 23, 22, 21, 21},  90, 105},  // スレート / 金属板張
        {16, {20, 20, 28, 32, 36, 36, 42}, {25, 25, 22, 21, 21, 20, 20},  90, 105},  // スレート / 下見板張
        {16, {22, 22, 33, 39, 44, 44, 52}, {26, 26, 24, 23, 22, 22, 22},  90, 120},  // 金属板ぶき / 土
        {16, {21, 21, 32, 37, 42, 42, 49}, {25, 25, 23, 22, 21, 21, 21},  90, 105},  // 金属板ぶき / モルタル
        {14, {18, 18, 28, 32, 37, 37, 43}, {22, 22, 20, 19, 18, 18, 18},  90, 105},  // 金属板ぶき / サイディング
        {13, {18, 18, 26, 31, 35, 35, 41}, {21, 21, 19, 18, 18, 17, 17},  90, 105},  // 金属板ぶき / 金属板張
        {12, {16, 16, 24, 28, 32, 32, 38}, {20, 20, 18, 17, 16, 16, 16},  90, 105},  // 金属板ぶき / 下見板張
    },
    {// solar なし, 2800 / 2900
        {23, {28, 34, 39, 45, 50, 50, 59}, {36, 36, 32, 30, 29, 29, 29},  90, 120},  // 瓦 / 土
        {22, {27, 33, 38, 43, 48, 48, 57}, {35, 35, 31, 29, 28, 28, 28},  90, 105},  // 瓦 / モルタル
        {20, {25, 29, 34, 39, 43, 43, 51}, {32, 32, 28, 27, 26, 25, 25},  90, 105},  // 瓦 / サイディング
        {20, {24, 28, 33, 37, 41, 41, 49}, {31, 31, 28, 26, 25, 24, 24},  90, 105},  // 瓦 / 金属板張
        {19, {23, 27, 31, 35, 39, 39, 46}, {29, 29, 26, 25, 24, 23, 23},  90, 105},  // 瓦 / 下見板張
        {20, {25, 31, 36, 42, 47, 47, 55}, {31, 31, 28, 27, 26, 25, 25},  90, 120},  // スレート / 土
        {19, {24, 30, 35, 40, 45, 45, 53}, {30, 30, 27, 26, 25, 24, 24},  90, 105},  // スレート / モルタル
        {17, {22, 26, 31, 36, 40, 40, 47}, {27, 27, 24, 23, 22, 22, 22},  90, 105},  // スレート / サイディング
        {17, {21, 25, 30, 34, 38, 38, 45}, {26, 26, 24, 22, 22, 21, 21},  90, 105},  // スレート / 金属板張
        {16, {20, 24, 28, 32, 36, 36, 42}, {26, 25, 22, 21, 20, 20, 20},  90, 105},  // スレート / 下見板張
        {16, {22, 27, 33, 38, 44, 44, 51}, {26, 26, 23, 22, 21, 21, 21},  90, 105},  // 金属板ぶき / 土
        {15, {21, 26, 31, 37, 42, 42, 49}, {25, 25, 22, 21, 21, 20, 20},  90, 105},  // 金属板ぶき / モルタル
        {14, {18, 23, 27, 32, 37, 37, 43}, {22, 22, 20, 19, 18, 18, 18},  90, 105},  // 金属板ぶき / サイディング
        {13, {17, 22, 26, 30, 35, 35, 41}, {21, 21, 19, 18, 17, 17, 17},  90, 105},  // 金属板ぶき / 金属板張
        {12, {16, 20, 24, 28, 32, 32, 38}, {19, 19, 17, 17, 16, 16, 16},  90, 105},  // 金属板ぶき / 下見板張
    },
};

// The two entries whose column differs for one bucket only.
struct BucketException {
  int block;   // 0..5
  int item;    // 1..15
  int bucket;  // 0..6
  int column;
  int value;
};
constexpr BucketException kBucketExceptions[] = {
    {1, 2, 1, 9, 26},    // あり, 2900 / 3000, 瓦 / モルタル, bucket 0.2
    {5, 6, 0, 15, 105},  // なし, 2800 / 2900, スレート / 土, bucket 0.0
};

std::unique_ptr<const QuickTableRows> BuildTable() {
  auto table = std::make_unique<QuickTableRows>();
  for (int block = 0; block < 6; ++block) {
    int solar = block / 3, pair = block % 3;
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
      int group = 21 * solar + kBucketCount * pair + bucket + 1;
      for (int item = 1; item <= kItemsPerGroup; ++item) {
        const BlockRow& v = kBlocks[block][item - 1];
        QuickTableRow& row = (*table)[kItemsPerGroup * (group - 1) + item];
        row[1] = QString::number(group);
        row[2] = QString::fromUtf8(kHeightPairs[pair].upper);
        row[3] = QString::fromUtf8(kHeightPairs[pair].ground);
        row[4] = QString::fromUtf8(kCoefficient);
        row[5] = QString::fromUtf8(kSolar[solar]);
        row[6] = QString::fromUtf8(kBuckets[bucket]);
        row[7] = QString::fromUtf8(kRoofs[(item - 1) / 5]);
        row[8] = QString::fromUtf8(kWalls[(item - 1) % 5]);
        row[9] = QString::number(v.wall1Storey);
        row[10] = QString::number(v.wall2Storey1F[bucket]);
        row[11] = QString::number(v.wall2Storey2F[bucket]);
        row[13] = QString::number(v.column);
        row[15] = QString::number(v.column2Storey1F);
        row[17] = QString::number(v.column);
        for (const BucketException& e : kBucketExceptions)
          if (e.block == block && e.item == item && e.bucket == bucket)
            row[e.column] = QString::number(e.value);
      }
    }
  }
  return table;
}

const QuickTableRows& Prototype() {
  static const std::unique_ptr<const QuickTableRows> table = BuildTable();
  return *table;
}

}  // namespace

void InitQuickTable() { QuickTable = Prototype(); }

namespace {

// A decimal text read exactly: Units / 10^Scale, Units without trailing zeros
// in the fraction. Floor areas are compared in this form so that an upper floor
// of exactly 0.2, 0.4, ... times the ground floor lands in the upper bucket.
struct ExactDecimal {
  __int128 units = 0;
  int scale = 0;
};

constexpr int kMaxDigits = 18;

// Reads a plain decimal (sign, digits with one optional point, an optional
// exponent) without binary rounding; empty for anything else or for more than
// eighteen significant digits.
std::optional<ExactDecimal> ReadExactDecimal(const QString& text) {
  const QString t = text.trimmed();
  qsizetype pos = 0;
  bool negative = false;
  if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) negative = t[pos++] == '-';
  QString digits;
  int fractionDigits = 0;
  bool seenPoint = false, seenDigit = false;
  for (; pos < t.size(); ++pos) {
    QChar c = t[pos];
    if (c >= '0' && c <= '9') {
      digits += c;
      seenDigit = true;
      if (seenPoint) ++fractionDigits;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return std::nullopt;
  int exponent = 0;
  if (pos < t.size() && (t[pos] == 'e' || t[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) negativeExponent = t[pos++] == '-';
    int expDigits = 0;
    for (; pos < t.size() && t[pos] >= '0' && t[pos] <= '9'; ++pos) {
      if (++expDigits > 3) return std::nullopt;
      exponent = exponent * 10 + t[pos].digitValue();
    }
    if (expDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != t.size()) return std::nullopt;

  int scale = fractionDigits - exponent;
  while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
  while (scale > 0 && digits.size() > 1 && digits.endsWith('0')) {
    digits.chop(1);
    --scale;
  }
  if (digits == "0") scale = 0;
  if (scale < 0) {
    if (digits.size() - scale > kMaxDigits) return std::nullopt;
    digits += QString(-scale, '0');
    scale = 0;
  }
  if (digits.size() > kMaxDigits || scale > kMaxDigits) return std::nullopt;
  ExactDecimal d;
  for (QChar c : digits) d.units = d.units * 10 + c.digitValue();
  if (negative) d.units = -d.units;
  d.scale = scale;
  return d;
}

__int128 ScaledTo(const ExactDecimal& d, int scale) {
  __int128 v = d.units;
  for (int s = d.scale; s < scale; ++s) v *= 10;
  return v;
}

// Index of the bucket of upper / ground (ground > 0, upper >= 0): 0..4 for
// "0.0".."0.8" (each 0.2 wide, lower limit included), 5 for exactly 1, 6 above.
int RatioBucket(const ExactDecimal& ground, const ExactDecimal& upper) {
  int scale = std::max(ground.scale, upper.scale);
  __int128 g = ScaledTo(ground, scale), u = ScaledTo(upper, scale);
  if (u == g) return 5;
  if (u > g) return 6;
  int bucket = 0;
  while (bucket < 4 && 5 * u >= (bucket + 1) * g) ++bucket;  // R >= (bucket+1)/5
  return bucket;
}

// Reads the text of a legal floor area; an empty text counts as 0 where allowed.
std::optional<ExactDecimal> ReadFloorArea(Floor f, bool emptyIsZero, const ProjectData& p, QString& reason) {
  const QString& text = p.FloorAreaText[f];
  const QString item = GeneralItemName(kLegalAreaEdit[f]);
  if (emptyIsZero && text.trimmed().isEmpty()) return ExactDecimal{};
  std::optional<ExactDecimal> area = ReadExactDecimal(text);
  if (!area || !ParseNumber(text)) {
    reason = UnreadItemReason(item, text);
    return std::nullopt;
  }
  if (area->units < 0) {
    reason = item + QStringLiteral("「") + text + QStringLiteral("」が負の値です！");
    return std::nullopt;
  }
  return area;
}

// The floor areas of the wall calculation (壁量算定用床面積) as the general
// items stored them: a negative one would ask for a negative wall quantity.
// A one-storey house has no upper floor, so its item is not read.
bool CalcFloorAreasNotNegative(const ProjectData& p, QString& reason) {
  for (Floor f : {Floor1F, Floor2F}) {
    if (f == Floor2F && !GeneralItemCounts(kUpperCalcAreaEdit, p.StoreyCount)) continue;
    const double area = p.CalcFloorArea[f];
    if (!(area < 0)) continue;
    // Named as typed when the typed text is the value the calculation holds.
    const QString& typed = p.GeneralItemsText[static_cast<std::size_t>(kCalcAreaEdit[f])];
    const QString shown = ParseNumber(typed) == area ? typed : FormatGeneral(area);
    reason = GeneralItemName(kCalcAreaEdit[f]) + QStringLiteral("「") + shown + QStringLiteral("」が負の値です！");
    return false;
  }
  return true;
}

int UpperHeightClass(double h) { return h <= 2800 ? 0 : (h <= 2900 ? 1 : 2); }
int GroundHeightClass(double h) { return h <= 2900 ? 0 : (h <= 3000 ? 1 : 2); }

QString RoofKey(const QString& roof) {
  if (roof == QStringLiteral("瓦屋根(ふき土無)") || roof == QStringLiteral("瓦屋根（ふき土無）"))
    return QStringLiteral("瓦");
  if (roof == QStringLiteral("スレート屋根")) return QStringLiteral("スレート");
  return roof;
}

QString WallKey(const QString& wall) {
  if (wall == QStringLiteral("モルタル等")) return QStringLiteral("モルタル");
  if (wall == QStringLiteral("土塗り壁等") || wall == QStringLiteral("土塗り壁")) return QStringLiteral("土");
  if (wall == QStringLiteral("下見板壁")) return QStringLiteral("下見板張");
  return wall;
}

void ClearResults(QuickRefData& q) {
  q.QuickTableCase.clear();
  q.WallCoef_1Storey.clear();
  q.WallCoef_2Storey1F.clear();
  q.WallCoef_2Storey2F.clear();
  q.ColumnDia_1Storey.clear();
  q.ColumnDia_2Storey1F.clear();
  q.ColumnDia_2Storey2F.clear();
}

template <std::size_t N>
bool IsOneOf(const QString& key, const char* const (&texts)[N]) {
  return std::any_of(std::begin(texts), std::end(texts),
                     [&](const char* t) { return key == QString::fromUtf8(t); });
}

// Why no row carries the keys: the keys as looked for, and those the table
// does not know.
QString NoMatchReason(const ProjectData& p) {
  const QuickRefData& q = p.QuickRef;
  QString reason = (p.StoreyCount == 1 || p.StoreyCount == 2)
                       ? QStringLiteral("早見表に該当する行がありません！")
                       : QStringLiteral("階数（平屋・2階建）が選ばれていないため、早見表を引けません！");
  struct Key {
    const char* name;
    QString value;
    bool known;
  };
  const Key keys[] = {
      {"階高区分（2階／1階）", q.QuickHeightClass_2F + QStringLiteral("／") + q.QuickHeightClass_1F,
       q.QuickHeightClass_2F != QStringLiteral("0")},
      {"せん断力係数Co", p.BaseShearCoefText, p.BaseShearCoefText == QString::fromUtf8(kCoefficient)},
      {"太陽光発電設備", p.SolarPanels, IsOneOf(p.SolarPanels, kSolar)},
      {"床面積比区分", q.FloorAreaRatioClass, IsOneOf(q.FloorAreaRatioClass, kBuckets)},
      {"屋根", p.RoofSpec, IsOneOf(p.RoofSpec, kRoofs)},
      {"外壁", p.ExteriorWallSpec, IsOneOf(p.ExteriorWallSpec, kWalls)},
  };
  auto named = [](const Key& k) {
    return QString::fromUtf8(k.name) + QStringLiteral("「") + k.value + QStringLiteral("」");
  };
  reason += QStringLiteral("\r探した値：");
  for (const Key& k : keys) reason += QStringLiteral("\r　") + named(k);
  QString unknown;
  for (const Key& k : keys)
    if (!k.known) unknown += (unknown.isEmpty() ? QString() : QStringLiteral("、")) + named(k);
  if (!unknown.isEmpty()) reason += QStringLiteral("\r早見表にない値：") + unknown;
  return reason;
}

}  // namespace

QuickLookupResult LookUpQuickTable(ProjectData& p) {
  if (QuickTable[1][1].isEmpty()) InitQuickTable();
  QuickRefData& q = p.QuickRef;

  // Height classes: the larger of the two floors' classes for two storeys, the
  // ground floor's alone for one.
  q.QuickHeightClass_2F = q.QuickHeightClass_1F = QStringLiteral("0");
  int heightClass = -1;
  if (p.StoreyCount == 2)
    heightClass = std::max(UpperHeightClass(p.StoreyHeight[Floor2F]), GroundHeightClass(p.StoreyHeight[Floor1F]));
  else if (p.StoreyCount == 1)
    heightClass = GroundHeightClass(p.StoreyHeight[Floor1F]);
  if (heightClass >= 0) {
    const HeightPair& pair = kHeightPairs[2 - heightClass];
    q.QuickHeightClass_2F = QString::fromUtf8(pair.upper);
    q.QuickHeightClass_1F = QString::fromUtf8(pair.ground);
  }

  // Floor areas, their ratio and its bucket, compared exactly as typed.
  QString reason;
  std::optional<ExactDecimal> ground = ReadFloorArea(Floor1F, false, p, reason);
  // A one-storey house has no upper floor: whatever its upper legal area
  // holds, it is 0 here. Without a storey count an empty text is 0 as well, so
  // that the reason names the count, not the area.
  const bool upperCounts = GeneralItemCounts(kUpperLegalAreaEdit, p.StoreyCount);
  std::optional<ExactDecimal> upper;
  if (ground && !upperCounts) upper = ExactDecimal{};
  if (ground && upperCounts)
    upper = ReadFloorArea(Floor2F, p.StoreyCount != 2, p, reason);
  const bool areasOk = ground && upper && CalcFloorAreasNotNegative(p, reason) && WindItemsNotNegative(p, reason);
  if (!areasOk) {
    q.FloorAreaRatio = 0;
    q.FloorAreaRatioClass.clear();
    ClearResults(q);
    return {false, reason};
  }
  p.FloorArea[Floor1F] = ParseNumber(p.FloorAreaText[Floor1F]).value_or(0.0);
  p.FloorArea[Floor2F] = !upperCounts || p.FloorAreaText[Floor2F].trimmed().isEmpty()
                             ? 0.0
                             : ParseNumber(p.FloorAreaText[Floor2F]).value_or(0.0);
  q.FloorAreaRatio = p.FloorArea[Floor1F] > 0 ? p.FloorArea[Floor2F] / p.FloorArea[Floor1F] : 0.0;
  int bucket = ground->units > 0 ? RatioBucket(*ground, *upper) : 0;
  q.FloorAreaRatioClass = QString::fromUtf8(kBuckets[bucket]);

  // Roof and wall texts of the general items become the table's keys.
  p.RoofSpec = RoofKey(p.RoofSpec);
  p.ExteriorWallSpec = WallKey(p.ExteriorWallSpec);

  int first = 0, last = -1;
  if (p.SolarPanels == QString::fromUtf8(kSolar[0])) {
    first = 1;
    last = kQuickTableRows / 2;
  } else if (p.SolarPanels == QString::fromUtf8(kSolar[1])) {
    first = kQuickTableRows / 2 + 1;
    last = kQuickTableRows;
  }
  int found = 0;
  for (int r = first; r <= last; ++r) {
    const QuickTableRow& row = QuickTable[r];
    if (row[2] == q.QuickHeightClass_2F && row[3] == q.QuickHeightClass_1F && row[4] == p.BaseShearCoefText &&
        row[5] == p.SolarPanels && row[6] == q.FloorAreaRatioClass && row[7] == p.RoofSpec &&
        row[8] == p.ExteriorWallSpec) {
      found = r;
      break;  // the table holds one row per key combination
    }
  }
  if (found == 0) {
    ClearResults(q);
    return {false, NoMatchReason(p)};
  }
  const QuickTableRow& row = QuickTable[found];
  q.QuickTableCase = QString::number((found - 1) / kItemsPerGroup + 1) + QLatin1Char('_') +
                     QString::number((found - 1) % kItemsPerGroup + 1);
  q.WallCoef_1Storey = row[9];
  q.WallCoef_2Storey1F = row[10];
  q.WallCoef_2Storey2F = row[11];
  q.ColumnDia_1Storey = row[13];
  q.ColumnDia_2Storey1F = row[15];
  q.ColumnDia_2Storey2F = row[17];
  return {true, QString()};
}
