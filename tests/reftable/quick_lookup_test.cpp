// The quick-reference lookup: height classes, the floor-area ratio bucket
// (compared exactly in decimal), the roof and wall keys, the search, and the
// reasons given when no row can be used.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "model/ProjectData.h"
#include "reftable/QuickTable.h"

namespace {

// A two-storey project that matches row 1 (あり, 3200/3200, bucket 0.0, 瓦, 土).
// Projects are large, so the tests keep them on the heap.
std::unique_ptr<ProjectData> RowOneProject() {
  // The project lives on the heap behind the returned pointer; callers bind a reference to it, so
  // the pointer must stay alive as long as that reference is used.
  auto owner = std::make_unique<ProjectData>();
  ProjectData& p = *owner;
  p.StoreyCount = 2;
  // Equal heights of 3200 put both height classes at 3200, the top pair in HeightClasses.
  p.StoreyHeight = {3200, 3200};
  // Upper 10 over ground 100 gives the ratio 0.1, below 0.2, so it falls in bucket 0.0.
  p.FloorAreaText = {"100", "10"};
  // Every table row holds Co 0.2, so 0.3 serves as the value that never finds a row in the tests
  // below.
  p.BaseShearCoefText = "0.2";
  p.SolarPanels = "あり";
  // The lookup reduces these long texts to the keys 瓦 and 土 and writes the keys back into the
  // project.
  p.RoofSpec = "瓦屋根（ふき土無）";
  p.ExteriorWallSpec = "土塗り壁";
  return owner;
}

// Results a previous project would have left behind.
void FillStale(QuickRefData& q) {
  // These values differ from every expected result, so a check for row one or for empty strings
  // cannot pass on leftover data.
  q.QuickTableCase = "9_9";
  q.WallCoef_1Storey = q.WallCoef_2Storey1F = q.WallCoef_2Storey2F = "99";
  q.ColumnDia_1Storey = q.ColumnDia_2Storey1F = q.ColumnDia_2Storey2F = "150";
  q.FloorAreaRatioClass = "1.2";
  // BadFloorAreaIsReportedByName expects this ratio reset to 0 after a failure.
  q.FloorAreaRatio = 3;
}

// Checks only the label and the six result strings; the ratio fields are checked separately by the
// tests that expect them reset.
void ExpectResultsCleared(const QuickRefData& q) {
  EXPECT_EQ(q.QuickTableCase, "");
  // Pointers into q let one loop check all six strings without copying them.
  for (const QString* s : {&q.WallCoef_1Storey, &q.WallCoef_2Storey1F, &q.WallCoef_2Storey2F,
                           &q.ColumnDia_1Storey, &q.ColumnDia_2Storey1F, &q.ColumnDia_2Storey2F})
    EXPECT_EQ(*s, "");
}

TEST(QuickLookup, RowOneFromTheGeneralItemsTexts) {
  auto owner = RowOneProject();
  ProjectData& p = *owner;
  FillStale(p.QuickRef);
  // Stale results from FillStale must all be overwritten by row one's values.
  QuickLookupResult result = LookUpQuickTable(p);
  // The result converts to bool, and its reason text is streamed so that a failure explains
  // itself.
  ASSERT_TRUE(result) << result.Reason.toStdString();
  EXPECT_EQ(result.Reason, "");
  const QuickRefData& q = p.QuickRef;
  EXPECT_EQ(q.QuickTableCase, "1_1");
  EXPECT_EQ(q.QuickHeightClass_2F, "3200");
  EXPECT_EQ(q.QuickHeightClass_1F, "3200");
  EXPECT_EQ(q.FloorAreaRatioClass, "0.0");
  EXPECT_DOUBLE_EQ(q.FloorAreaRatio, 0.1);
  // The lookup also writes the legal areas it parsed from the texts back into FloorArea.
  EXPECT_EQ(p.FloorArea[Floor1F], 100);
  EXPECT_EQ(p.FloorArea[Floor2F], 10);
  // The spec texts are rewritten in place to their table keys.
  EXPECT_EQ(p.RoofSpec, "瓦");
  EXPECT_EQ(p.ExteriorWallSpec, "土");
  EXPECT_EQ(q.WallCoef_1Storey, "26");
  EXPECT_EQ(q.WallCoef_2Storey1F, "32");
  EXPECT_EQ(q.WallCoef_2Storey2F, "43");
  EXPECT_EQ(q.ColumnDia_1Storey, "105");
  EXPECT_EQ(q.ColumnDia_2Storey1F, "120");
  EXPECT_EQ(q.ColumnDia_2Storey2F, "105");
}

TEST(QuickLookup, CaseLabelAndResultsOfAMiddleRow) {
  auto owner = RowOneProject();
  ProjectData& p = *owner;
  p.SolarPanels = "なし";
  p.StoreyHeight = {3000, 2900};
  p.FloorAreaText = {"100", "40"};
  p.RoofSpec = "スレート屋根";
  p.ExteriorWallSpec = "金属板張";
  ASSERT_TRUE(LookUpQuickTable(p));
  const QuickRefData& q = p.QuickRef;
  // Label g_i: なし is s=1, 3000/2900 is h=1, and 40/100 = 0.4 is bucket b=2, so g = 21 + 7 + 2 + 1
  // = 31; スレート is roof 1 and 金属板張 is wall 3, so i = 5 + 3 + 1 = 9.
  EXPECT_EQ(q.QuickTableCase, "31_9");
  EXPECT_EQ(q.WallCoef_1Storey, "17");
  EXPECT_EQ(q.WallCoef_2Storey1F, "30");
  EXPECT_EQ(q.WallCoef_2Storey2F, "24");
  EXPECT_EQ(q.ColumnDia_1Storey, "90");
  EXPECT_EQ(q.ColumnDia_2Storey1F, "105");
  EXPECT_EQ(q.ColumnDia_2Storey2F, "90");
}

// The classes move together as one of three pairs, 2800/2900, 2900/3000 or 3200/3200, and either
// height can raise the pair. In 2800/2850 the upper height is above 2800, which gives 2900/3000. A
// height equal to a bound stays in its pair. A ground above 3000 or an upper above 2900 gives
// 3200/3200. One storey ignores h2, and a storey count other than 1 or 2 gives 0/0.
TEST(QuickLookup, HeightClasses) {
  struct Case {
    int storeys;
    double h1, h2;
    const char* class2F;
    const char* class1F;
  } cases[] = {
      {2, 2900, 2800, "2800", "2900"},   {2, 2900.5, 2800, "2900", "3000"}, {2, 2800, 2850, "2900", "3000"},
      {2, 3000, 2900, "2900", "3000"},   {2, 3000, 3200, "3200", "3200"},   {2, 2800, 3300, "3200", "3200"},
      {2, 3000.01, 2000, "3200", "3200"}, {2, 2800, 2900.01, "3200", "3200"},
      {1, 3000, 9999, "2900", "3000"},   {1, 3500, 0, "3200", "3200"},      {1, 2900, 3300, "2800", "2900"},
      {0, 2900, 2800, "0", "0"},         {3, 2900, 2800, "0", "0"},
  };
  // Each case starts from a fresh project. The result is ignored because the classes are set even
  // when the lookup fails, as it does for 0 or 3 storeys.
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.StoreyCount = c.storeys;
    p.StoreyHeight = {c.h1, c.h2};
    LookUpQuickTable(p);
    EXPECT_EQ(p.QuickRef.QuickHeightClass_2F, c.class2F) << c.storeys << " " << c.h1 << " " << c.h2;
    EXPECT_EQ(p.QuickRef.QuickHeightClass_1F, c.class1F) << c.storeys << " " << c.h1 << " " << c.h2;
  }
}

// The buckets are compared in decimal: pairs such as 50.5 / 10.1 are exactly
// 0.2, though their binary quotient falls just below it.
TEST(QuickLookup, RatioBucketsAreExactInDecimal) {
  // A bucket is the largest step of 0.0 … 1.0 that does not exceed the ratio, and any ratio above
  // 1.0 takes 1.2. For example, 100.001/100 gives 1.2, 99.999999/100 gives 0.8 and 79.999/100
  // gives 0.6. A ground area of 0 gives 0.0. The texts may carry spaces, trailing zeros, a bare
  // point or an exponent.
  struct Case {
    const char* ground;
    const char* upper;
    const char* bucket;
  } cases[] = {
      {"100", "100", "1.0"},    {"100", "100.5", "1.2"},   {"100", "99.9", "0.8"},    {"100", "20", "0.2"},
      {"100", "19.99", "0.0"},  {"0", "50", "0.0"},        {"10.0", "2.0", "0.2"},    {"123.4", "98.72", "0.8"},
      {"50.5", "10.1", "0.2"},  {"50.5", "10.09", "0.0"},  {"50.5", "20.2", "0.4"},   {"53.6", "32.16", "0.6"},
      {"53.6", "32.159", "0.4"}, {"100", "80", "0.8"},     {"100", "79.999", "0.6"},  {"100", "0", "0.0"},
      {"100.00", "100", "1.0"}, {" 60 ", "60.000", "1.0"}, {"1e2", "6e1", "0.6"},     {"00.00", "00.00", "0.0"},
      {"100", "100.001", "1.2"}, {"100", "99.999999", "0.8"}, {"100.", ".6e2", "0.6"},
  };
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.FloorAreaText = {c.ground, c.upper};
    QuickLookupResult result = LookUpQuickTable(p);
    EXPECT_TRUE(result) << c.ground << " " << c.upper << ": " << result.Reason.toStdString();
    EXPECT_EQ(p.QuickRef.FloorAreaRatioClass, c.bucket) << c.ground << " " << c.upper;
  }
}

// A one-storey house has no upper floor: whatever its upper legal area holds,
// the ratio is 0; two storeys read it.
TEST(QuickLookup, OneStoreyReadsNoUpperArea) {
  // With one storey the upper text is never parsed, so abc or -3 still gives bucket 0.0. With two
  // storeys, an empty or unreadable upper text fails the lookup and leaves the bucket empty.
  struct Case {
    int storeys;
    const char* upper;
    bool found;
    const char* bucket;
  } cases[] = {
      {1, "", true, "0.0"},  {1, "16", true, "0.0"}, {1, "abc", true, "0.0"}, {1, "-3", true, "0.0"},
      {2, "16", true, "0.2"}, {2, "abc", false, ""},  {2, "", false, ""},
  };
  for (const Case& c : cases) {
    // The trace labels every failure in this iteration with its storey count and upper text.
    SCOPED_TRACE(std::to_string(c.storeys) + " storeys, upper \"" + c.upper + "\"");
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.StoreyCount = c.storeys;
    // A leftover that a one-storey lookup must reset to 0.
    p.FloorArea[Floor2F] = 99;
    p.FloorAreaText = {"80", QString::fromUtf8(c.upper)};
    EXPECT_EQ(static_cast<bool>(LookUpQuickTable(p)), c.found);
    EXPECT_EQ(p.QuickRef.FloorAreaRatioClass, c.bucket);
    if (c.storeys == 1) EXPECT_EQ(p.FloorArea[Floor2F], 0);
  }
}

// Half-width and full-width brackets both reduce to 瓦, and 下見板壁 and 下見板張 share one key. The label
// follows from the reduced keys: 金属板ぶき (roof 2) with 下見板張 (wall 4) gives i = 5·2 + 4 + 1 = 15.
TEST(QuickLookup, RoofAndWallTextsBecomeKeysOnce) {
  struct Case {
    const char* roof;
    const char* wall;
    const char* roofKey;
    const char* wallKey;
    const char* caseLabel;
  } cases[] = {
      {"瓦屋根(ふき土無)", "土塗り壁", "瓦", "土", "1_1"},
      {"瓦屋根（ふき土無）", "土塗り壁等", "瓦", "土", "1_1"},
      {"スレート屋根", "モルタル等", "スレート", "モルタル", "1_7"},
      {"金属板ぶき", "サイディング", "金属板ぶき", "サイディング", "1_13"},
      {"金属板ぶき", "金属板張", "金属板ぶき", "金属板張", "1_14"},
      {"金属板ぶき", "下見板壁", "金属板ぶき", "下見板張", "1_15"},
      {"瓦", "下見板張", "瓦", "下見板張", "1_5"},
  };
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.RoofSpec = c.roof;
    p.ExteriorWallSpec = c.wall;
    // An ASSERT inside the loop ends the whole test at the first failing case.
    ASSERT_TRUE(LookUpQuickTable(p)) << c.roof << " " << c.wall;
    EXPECT_EQ(p.RoofSpec, c.roofKey);
    EXPECT_EQ(p.ExteriorWallSpec, c.wallKey);
    EXPECT_EQ(p.QuickRef.QuickTableCase, c.caseLabel);
    // Running again on the reduced keys changes nothing.
    QuickRefData first = p.QuickRef;
    ASSERT_TRUE(LookUpQuickTable(p));
    EXPECT_EQ(p.RoofSpec, c.roofKey);
    EXPECT_EQ(p.ExteriorWallSpec, c.wallKey);
    EXPECT_EQ(p.QuickRef.QuickTableCase, first.QuickTableCase);
    EXPECT_EQ(p.QuickRef.WallCoef_2Storey1F, first.WallCoef_2Storey1F);
  }
}

// Every combination of the general items' choices finds its row by the row
// order; with Co 0.3 none does.
TEST(QuickLookup, EveryChoiceFindsItsRow) {
  // The arrays follow the table's row order, so the loop indices give the expected label directly.
  const char* solar[] = {"あり", "なし"};
  // Heights pair up by index, ground[h] with upper[h], forming the three height-class pairs.
  const double upper[] = {3200, 2900, 2800}, ground[] = {3200, 3000, 2900};
  // Over a ground of 100, these areas give the ratios 0.0 to 1.2, one per bucket in order.
  const char* upperArea[] = {"0", "20", "40", "60", "80", "100", "120"};
  const char* roofs[] = {"瓦屋根(ふき土無)", "スレート屋根", "金属板ぶき"};
  const char* walls[] = {"土塗り壁", "モルタル等", "サイディング", "金属板張", "下見板壁"};
  // One project serves all 1260 lookups. The roof and wall are reassigned every time because the
  // lookup rewrites them.
  auto owner = RowOneProject();
  ProjectData& p = *owner;
  for (int s = 0; s < 2; ++s)
    for (int h = 0; h < 3; ++h)
      for (int b = 0; b < 7; ++b)
        for (int roof = 0; roof < 3; ++roof)
          for (int wall = 0; wall < 5; ++wall)
            for (const char* co : {"0.2", "0.3"}) {
              p.SolarPanels = solar[s];
              p.StoreyHeight = {ground[h], upper[h]};
              p.FloorAreaText = {"100", upperArea[b]};
              p.RoofSpec = roofs[roof];
              p.ExteriorWallSpec = walls[wall];
              p.BaseShearCoefText = co;
              bool found = static_cast<bool>(LookUpQuickTable(p));
              // There are 21 groups per solar choice, 7 per height pair and one per bucket, and 5
              // items per roof. For なし, 2800/2900, 1.2, 金属板ぶき and 下見板壁: g = 21 + 14 + 6 + 1 = 42
              // and i = 10 + 4 + 1 = 15.
              int g = 21 * s + 7 * h + b + 1, i = 5 * roof + wall + 1;
              if (QString(co) == "0.2") {
                ASSERT_TRUE(found) << g << "_" << i;
                EXPECT_EQ(p.QuickRef.QuickTableCase, QString("%1_%2").arg(g).arg(i));
                // Each group spans 15 consecutive rows, so 42_15 is row 630. Column 11 is compared
                // with the 2F wall result, as 43 is for row one.
                EXPECT_EQ(p.QuickRef.WallCoef_2Storey2F, QuickTable[15 * (g - 1) + i][11]);
              } else {
                EXPECT_FALSE(found) << g << "_" << i;
              }
            }
}

// Each case changes one key of row one. Every failure must clear the stale results and give a
// reason of at least three lines: the header, 探した値：, and last the missing key with its value.
TEST(QuickLookup, NoMatchingRowClearsTheResultsAndSaysWhy) {
  struct Case {
    const char* what;
    void (*change)(ProjectData&);
    const char* header;
    const char* unknown;  // the key named as missing from the table
  } cases[] = {
      {"Co 0.3", [](ProjectData& p) { p.BaseShearCoefText = "0.3"; }, "早見表に該当する行がありません！",
       "せん断力係数Co「0.3」"},
      {"no storey count", [](ProjectData& p) { p.StoreyCount = 0; },
       "階数（平屋・2階建）が選ばれていないため、早見表を引けません！", "階高区分（2階／1階）「0／0」"},
      {"three storeys", [](ProjectData& p) { p.StoreyCount = 3; },
       "階数（平屋・2階建）が選ばれていないため、早見表を引けません！", "階高区分（2階／1階）「0／0」"},
      {"no storey count, no upper area",
       [](ProjectData& p) {
         // The storey count is what is reported, naming the 0/0 height class, not the empty upper
         // area.
         p.StoreyCount = 0;
         p.FloorAreaText[Floor2F] = "";
       },
       "階数（平屋・2階建）が選ばれていないため、早見表を引けません！", "階高区分（2階／1階）「0／0」"},
      {"no solar choice", [](ProjectData& p) { p.SolarPanels = ""; }, "早見表に該当する行がありません！",
       "太陽光発電設備「」"},
      {"unknown roof", [](ProjectData& p) { p.RoofSpec = "瓦屋根"; }, "早見表に該当する行がありません！",
       "屋根「瓦屋根」"},
      {"unknown wall", [](ProjectData& p) { p.ExteriorWallSpec = "ALC"; }, "早見表に該当する行がありません！",
       "外壁「ALC」"},
  };
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    FillStale(p.QuickRef);
    c.change(p);
    QuickLookupResult result = LookUpQuickTable(p);
    EXPECT_FALSE(result) << c.what;
    ExpectResultsCleared(p.QuickRef);
    // Lines are separated by '\r', as the full reason in the next test shows.
    QStringList lines = result.Reason.split('\r');
    ASSERT_GE(lines.size(), 3) << c.what;
    EXPECT_EQ(lines.first(), c.header) << c.what;
    EXPECT_EQ(lines.last(), QString("早見表にない値：") + c.unknown) << c.what;
    EXPECT_TRUE(lines.contains("探した値：")) << c.what;
  }
}

// After 探した値：, each key follows on its own line indented by a full-width space: height pair, Co,
// solar, bucket, then the reduced roof and wall. The reason ends with the key the table lacks.
TEST(QuickLookup, NoMatchReasonListsEveryKey) {
  auto owner = RowOneProject();
  ProjectData& p = *owner;
  p.BaseShearCoefText = "0.3";
  QuickLookupResult result = LookUpQuickTable(p);
  EXPECT_EQ(result.Reason,
            "早見表に該当する行がありません！\r探した値：\r　階高区分（2階／1階）「3200／3200」"
            "\r　せん断力係数Co「0.3」\r　太陽光発電設備「あり」\r　床面積比区分「0.0」"
            "\r　屋根「瓦」\r　外壁「土」\r早見表にない値：せん断力係数Co「0.3」");
}

// An empty or blank area, one not read as a number (a comma, full-width digits) and a negative one
// each end the lookup with a one-line reason that names the floor. With one storey, the ground
// text is reported first.
TEST(QuickLookup, BadFloorAreaIsReportedByName) {
  struct Case {
    int storeys;
    const char* ground;
    const char* upper;
    const char* reason;
  } cases[] = {
      {2, "", "10", "法定床面積・1階が入力されていません！"},
      {2, "  ", "10", "法定床面積・1階が入力されていません！"},
      {2, "abc", "10", "法定床面積・1階「abc」は数値として読めません！"},
      {2, "1,5", "10", "法定床面積・1階「1,5」は数値として読めません！"},
      {2, "-5", "10", "法定床面積・1階「-5」が負の値です！"},
      {2, "100", "", "法定床面積・2階が入力されていません！"},
      {2, "100", "１０", "法定床面積・2階「１０」は数値として読めません！"},
      {2, "100", "-0.01", "法定床面積・2階「-0.01」が負の値です！"},
      {1, "", "", "法定床面積・1階が入力されていません！"},
  };
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.StoreyCount = c.storeys;
    p.FloorAreaText = {c.ground, c.upper};
    p.FloorArea = {7, 7};
    FillStale(p.QuickRef);
    QuickLookupResult result = LookUpQuickTable(p);
    EXPECT_FALSE(result) << c.ground << " / " << c.upper;
    EXPECT_EQ(result.Reason, c.reason) << c.ground << " / " << c.upper;
    ExpectResultsCleared(p.QuickRef);
    // A failed parse also resets the class and ratio that FillStale set to 1.2 and 3.
    EXPECT_EQ(p.QuickRef.FloorAreaRatioClass, "") << c.ground << " / " << c.upper;
    EXPECT_EQ(p.QuickRef.FloorAreaRatio, 0);
  }
}

// The floor areas of the wall calculation end the lookup as a negative legal
// area does; the upper floor's is not read for one storey.
TEST(QuickLookup, NegativeCalcFloorAreaIsReportedByName) {
  // Failure follows the numbers in CalcFloorArea. The reason quotes the text as written when it
  // holds the same value (-2.50 for -2.5) and the number itself when it does not (-4 against 9).
  // When both floors are negative, the ground floor is named, and -0 counts as zero.
  struct Case {
    int storeys;
    double ground, upper;
    const char* groundText;
    const char* upperText;
    const char* reason;  // empty: the lookup finds its row
  } cases[] = {
      {2, -1, 63, "-1", "63.00", "壁量算定用床面積・1階「-1」が負の値です！"},
      {2, 70.5, -0.01, "70.50", "-0.01", "壁量算定用床面積・2階「-0.01」が負の値です！"},
      {2, -2.5, -3, "-2.50", "-3", "壁量算定用床面積・1階「-2.50」が負の値です！"},
      {2, -4, 63, "9", "63", "壁量算定用床面積・1階「-4」が負の値です！"},  // the text was not applied
      {1, 70.5, -3, "70.50", "-3", ""},
      {2, 0, 0, "0", "-0", ""},
  };
  for (const Case& c : cases) {
    auto owner = RowOneProject();
    ProjectData& p = *owner;
    p.StoreyCount = c.storeys;
    p.CalcFloorArea = {c.ground, c.upper};
    p.GeneralItemsText[7] = c.groundText;
    p.GeneralItemsText[8] = c.upperText;
    FillStale(p.QuickRef);
    const QuickLookupResult result = LookUpQuickTable(p);
    EXPECT_EQ(result.Reason, c.reason) << c.ground << " / " << c.upper;
    EXPECT_EQ(bool(result), QString(c.reason).isEmpty()) << c.ground << " / " << c.upper;
    // Only a failed lookup is required to clear the stale results.
    if (!result) ExpectResultsCleared(p.QuickRef);
  }
}

// With QuickTable replaced by empty rows, the lookup still finds row one, so it does not depend on
// the table being filled beforehand.
TEST(QuickLookup, WorksBeforeTheTableWasWritten) {
  QuickTable = QuickTableRows{};
  auto owner = RowOneProject();
  ProjectData& p = *owner;
  ASSERT_TRUE(LookUpQuickTable(p));
  EXPECT_EQ(p.QuickRef.QuickTableCase, "1_1");
}

}  // namespace
