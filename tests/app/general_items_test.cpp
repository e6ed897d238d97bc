// The general items: applying the window's texts and lists to the project, the
// range warnings of the storey heights and floor areas, and the window itself.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "model/GeneralItems.h"
#include "model/ProjectData.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "plan/Unit_Fuse.h"

namespace {

// The window's state after its creation.
GeneralItemsInput StartInput() {
  // Fills only slots 1 to 19 of Edit, so texts[0] is never read. The strings must match what the
  // window puts in character for character, leading zeros included, because the creation test
  // compares them with the window's own texts: Edit13 is "00.0", Edit14 to Edit16 are "000.00",
  // and both heights are "3200".
  GeneralItemsInput in;
  const char* texts[20] = {"",     "0",    "0",      "0",      "0",      "10.0",  "10.0",
                           "10.0", "10.0", "0.0",    "0.0",    "0.0",    "0.0",   "00.0",
                           "000.00", "000.00", "000.00", "50", "3200", "3200"};
  for (int k = 1; k <= 19; ++k) in.Edit[k] = QString::fromUtf8(texts[k]);
  // ListIndex has one slot per list number, and slot 0 is unused at -1. Slot 1 at row 0 means one
  // storey in ApplyGeneralItems, and slot 6 at row 1 selects ListBox6's second row.
  in.ListIndex = {-1, 0, 0, 0, 0, 0, 1};
  return in;
}

// One apply maps every edit and list to its ProjectData field. List rows become spec texts and the
// module, so row 2 of list 4 gives 985. Numeric edits become doubles, and the height and area
// edits are also kept as the texts typed.
TEST(ApplyGeneralItems, TakesTextsListsAndNumbers) {
  ProjectData p;
  GeneralItemsInput in = StartInput();
  in.Edit[3] = "山田邸";
  in.Edit[5] = "85.5";
  in.Edit[6] = "62.25";
  in.Edit[7] = "90";
  in.Edit[8] = "64";
  in.Edit[13] = "12.5";
  in.Edit[14] = "30.75";
  in.Edit[15] = "14";
  in.Edit[16] = "33";
  in.Edit[17] = "45";
  in.Edit[18] = "2900";
  in.Edit[19] = "3000";
  // Row 1 of list 1 means two storeys, so the upper-floor edits 6, 8, 13, 15 and 18 are read as
  // numbers rather than left at 0.
  in.ListIndex = {-1, 1, 2, 3, 2, 1, 0};

  // An empty message list means every numeric text was read as a number.
  EXPECT_TRUE(ApplyGeneralItems(in, p).isEmpty());

  EXPECT_EQ(p.StoreyCount, 2);
  EXPECT_EQ(p.RoofSpec, "瓦屋根(ふき土無)");
  EXPECT_EQ(p.ExteriorWallSpec, "土塗り壁等");
  EXPECT_EQ(p.GridModule, 985);
  EXPECT_EQ(p.BaseShearCoefText, "0.3");
  EXPECT_EQ(p.SolarPanels, "なし");
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], 85.5);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor2F], 62.25);
  EXPECT_DOUBLE_EQ(p.CalcFloorArea[Floor1F], 90);
  EXPECT_DOUBLE_EQ(p.CalcFloorArea[Floor2F], 64);
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor2F][DirX], 12.5);
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor1F][DirX], 30.75);
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor2F][DirY], 14);
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor1F][DirY], 33);
  EXPECT_DOUBLE_EQ(p.WindCoefficient, 45);
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], 2900);
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor1F], 3000);
  EXPECT_EQ(p.StoreyHeightText[Floor2F], "2900");
  EXPECT_EQ(p.StoreyHeightText[Floor1F], "3000");
  EXPECT_EQ(p.FloorAreaText[Floor1F], "85.5");
  EXPECT_EQ(p.FloorAreaText[Floor2F], "62.25");

  // The image slots: typed texts unconverted, list positions from 0, the
  // attic slots 9 to 12 untouched.
  p.GeneralItemsText[9] = "keep";
  // Applied a second time so that the slot set by hand just above can be seen to survive an apply.
  ApplyGeneralItems(in, p);
  EXPECT_EQ(p.GeneralItemsText[3], "山田邸");
  EXPECT_EQ(p.GeneralItemsText[1], "0");
  EXPECT_EQ(p.GeneralItemsText[5], "85.5");
  EXPECT_EQ(p.GeneralItemsText[13], "12.5");
  EXPECT_EQ(p.GeneralItemsText[19], "3000");
  EXPECT_EQ(p.GeneralItemsText[9], "keep");
  // Slots 28 to 33 hold lists 1 to 6 in order as decimal texts of their rows, matching
  // ListIndex[1..6] = 1, 2, 3, 2, 1, 0.
  const char* positions[] = {"1", "2", "3", "2", "1", "0"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p.GeneralItemsText[28 + k], positions[k]) << 28 + k;
}

// A bad numeric text adds one message, keeps the field's previous number and still stores its raw
// text in the image slot. The other edits are applied regardless.
TEST(ApplyGeneralItems, BadNumbersAreReportedInOrderAndTheRestIsApplied) {
  ProjectData p;
  p.ExposedArea[Floor2F][DirX] = 7;
  p.CalcFloorArea[Floor2F] = 8;
  p.StoreyHeight[Floor1F] = 2800;
  GeneralItemsInput in = StartInput();
  in.ListIndex[1] = 1;
  in.Edit[19] = "";         // emptied: no number here either
  in.Edit[13] = "abc";
  // A comma as decimal separator is not read as a number, so Edit8 counts as bad although it looks
  // numeric.
  in.Edit[8] = "1,5";
  in.Edit[14] = "21.5";

  QStringList messages = ApplyGeneralItems(in, p);

  // The messages follow the edit numbers 8, 13 and 19, not the order in which the texts were set
  // above.
  EXPECT_EQ(messages, (QStringList{"2階壁量算定用床面積の入力が正しくありません！",
                                   "X方向2階見付面積の入力が正しくありません！",
                                   "1階階高の数値入力が正しくありません！"}));
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor2F][DirX], 7);
  EXPECT_DOUBLE_EQ(p.CalcFloorArea[Floor2F], 8);
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor1F], 2800);
  EXPECT_EQ(p.GeneralItemsText[13], "abc");
  EXPECT_EQ(p.GeneralItemsText[8], "1,5");
  EXPECT_EQ(p.GeneralItemsText[19], "");
  // The height text takes the emptied text even though its number was rejected and the old 2800
  // stays.
  EXPECT_EQ(p.StoreyHeightText[Floor1F], "");
  // The items after a bad one are still taken.
  EXPECT_DOUBLE_EQ(p.ExposedArea[Floor1F][DirX], 21.5);
  // Edit18 still holds its start text "3200", so the upper height is taken from it.
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], 3200);
}

// With two storeys chosen, letters in every numeric edit give eleven messages, one per edit, in
// the order 5, 6, 7, 8 and then 13 to 19. Each message names its own item.
TEST(ApplyGeneralItems, EveryNumericItemNamesItselfWhenBad) {
  GeneralItemsInput in = StartInput();
  in.ListIndex[1] = 1;
  for (int k : {5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19}) in.Edit[k] = "x";
  ProjectData p;
  EXPECT_EQ(ApplyGeneralItems(in, p),
            (QStringList{"法定床面積・1階の入力が正しくありません！",
                         "法定床面積・2階の入力が正しくありません！",
                         "1階壁量算定用床面積の入力が正しくありません！",
                         "2階壁量算定用床面積の入力が正しくありません！",
                         "X方向2階見付面積の入力が正しくありません！",
                         "X方向1階見付面積の入力が正しくありません！",
                         "Y方向2階見付面積の入力が正しくありません！",
                         "Y方向1階見付面積の入力が正しくありません！",
                         "見付面積に乗ずる数値の入力が正しくありません！",
                         "2階階高の数値入力が正しくありません！",
                         "1階階高の数値入力が正しくありません！"}));
}

// A one-storey house has no upper floor: its upper items keep their texts,
// count as 0 and are never reported; 2階建 again takes them as typed.
TEST(ApplyGeneralItems, OneStoreyKeepsTheUpperItemsAsTextsOnly) {
  // The upper-floor values are preset to nonzero numbers so that the zeroing a one-storey apply
  // does can be seen.
  ProjectData p;
  p.FloorArea[Floor2F] = 40;
  p.CalcFloorArea[Floor2F] = 41;
  p.ExposedArea[Floor2F] = {42, 43};
  p.StoreyHeight[Floor2F] = 2800;
  GeneralItemsInput in = StartInput();
  in.ListIndex[1] = 0;
  // A mix of bad, valid and empty upper texts. With one storey none of them is read as a number,
  // so none is reported.
  const std::pair<int, const char*> upper[] = {{6, "oops"}, {8, "17.40"}, {13, "x"}, {15, ""}, {18, "2900"}};
  for (const auto& [edit, text] : upper) in.Edit[static_cast<std::size_t>(edit)] = QString::fromUtf8(text);
  EXPECT_TRUE(ApplyGeneralItems(in, p).isEmpty());
  EXPECT_EQ(p.StoreyCount, 1);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor2F], 0);
  EXPECT_DOUBLE_EQ(p.CalcFloorArea[Floor2F], 0);
  EXPECT_EQ(p.ExposedArea[Floor2F], (std::array<double, 2>{0, 0}));
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], 0);
  for (const auto& [edit, text] : upper)
    EXPECT_EQ(p.GeneralItemsText[static_cast<std::size_t>(edit)], QString::fromUtf8(text)) << edit;
  EXPECT_EQ(p.FloorAreaText[Floor2F], "oops");
  EXPECT_EQ(p.StoreyHeightText[Floor2F], "2900");

  // Switching to two storeys reads the same texts again. Edits 6, 13 and 15 now fail in edit
  // order, while Edit8's "17.40" and Edit18's "2900" are taken.
  in.ListIndex[1] = 1;
  EXPECT_EQ(ApplyGeneralItems(in, p),
            (QStringList{"法定床面積・2階の入力が正しくありません！", "X方向2階見付面積の入力が正しくありません！",
                         "Y方向2階見付面積の入力が正しくありません！"}));
  EXPECT_DOUBLE_EQ(p.CalcFloorArea[Floor2F], 17.4);
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], 2900);
}

// Row -1 means no selection. Each list's field keeps what it held, but its image slot, 28 to 33,
// still records "-1".
TEST(ApplyGeneralItems, ListsWithoutSelectionLeaveTheirValues) {
  ProjectData p;
  p.StoreyCount = 2;
  p.GridModule = 1000;
  p.RoofSpec = "スレート屋根";
  p.ExteriorWallSpec = "下見板張";
  p.BaseShearCoefText = "0.3";
  p.SolarPanels = "なし";
  GeneralItemsInput in = StartInput();
  in.ListIndex = {-1, -1, -1, -1, -1, -1, -1};
  ApplyGeneralItems(in, p);
  EXPECT_EQ(p.StoreyCount, 2);
  EXPECT_EQ(p.GridModule, 1000);
  EXPECT_EQ(p.RoofSpec, "スレート屋根");
  EXPECT_EQ(p.ExteriorWallSpec, "下見板張");
  EXPECT_EQ(p.BaseShearCoefText, "0.3");
  EXPECT_EQ(p.SolarPanels, "なし");
  for (int slot = 28; slot <= 33; ++slot) EXPECT_EQ(p.GeneralItemsText[slot], "-1") << slot;
}

// --- Change checks ---

enum class Check { Height2F, Height1F, Area1F, Total };

// One row of the change-check table: which check runs, the storey count it reads, the changed
// text, the expected messages and the value found afterwards.
struct CheckCase {
  const char* name;
  Check check;
  int storeys;        // StoreyCount last applied
  const char* text;   // the changed edit (Edit6 for the total)
  const char* edit5;  // Edit5 for the total
  QStringList messages;
  double stored;      // the value stored afterwards (previous value: 111)
};

// Boundaries traced by the rows. A height warns at 3500 and above and below 4. The first-floor
// area warns from 300 only with one storey. The total warns once Edit5 plus Edit6 reaches 300, so
// 100.1 + 199.9 = 300 warns while 150 + 149.99 = 299.99 does not. With one storey a zero upper
// height is quiet, while any other height gives the one-storey message and is still stored.
const CheckCase kCheckCases[] = {
    {"2F height 0, two storeys", Check::Height2F, 2, "0", "", {"2階の階高が小さすぎです！"}, 0},
    {"2F height 0, one storey", Check::Height2F, 1, "0", "", {}, 0},
    {"2F height 100, one storey", Check::Height2F, 1, "100", "", {"平屋のとき2階の階高は0mmです！"}, 100},
    {"2F height 3500", Check::Height2F, 2, "3500", "", {"2階の階高が3500mmを超えています！"}, 3500},
    {"2F height 3499.9", Check::Height2F, 2, "3499.9", "", {}, 3499.9},
    {"2F height 3200, one storey", Check::Height2F, 1, "3200", "", {"平屋のとき2階の階高は0mmです！"}, 3200},
    {"1F height 3500", Check::Height1F, 2, "3500", "", {"1階の階高が3500mmを超えています！"}, 3500},
    {"1F height 3500, one storey", Check::Height1F, 1, "3500", "", {"1階の階高が3500mmを超えています！"}, 3500},
    {"1F height 3499.9", Check::Height1F, 2, "3499.9", "", {}, 3499.9},
    {"1F height 4", Check::Height1F, 2, "4", "", {}, 4},
    {"1F height 3.9", Check::Height1F, 1, "3.9", "", {"1階の階高が小さすぎです！"}, 3.9},
    {"1F area 300, one storey", Check::Area1F, 1, "300", "", {"1階の床面積が300㎡を超えています！"}, 300},
    {"1F area 299.99, one storey", Check::Area1F, 1, "299.99", "", {}, 299.99},
    {"1F area 5000, two storeys", Check::Area1F, 2, "5000", "", {}, 5000},
    {"total 150 + 150", Check::Total, 2, "150", "150", {"延べ床面積が300㎡を超えています！"}, 150},
    {"total 150 + 150, one storey", Check::Total, 1, "150", "150", {"延べ床面積が300㎡を超えています！"}, 150},
    {"total 100.1 + 199.9", Check::Total, 2, "199.9", "100.1", {"延べ床面積が300㎡を超えています！"}, 199.9},
    {"total 150 + 149.99", Check::Total, 2, "149.99", "150", {}, 149.99},
    // A number being typed is no number yet: no message, the value stays.
    {"2F height emptied", Check::Height2F, 2, "", "", {}, 111},
    {"1F height a sign", Check::Height1F, 2, "-", "", {}, 111},
    {"1F area a point", Check::Area1F, 1, ".", "", {}, 111},
    {"2F height waiting for its exponent", Check::Height2F, 2, "3e", "", {}, 111},
    {"total with 2F emptied", Check::Total, 2, "", "150", {}, 111},
    {"total with 1F emptied", Check::Total, 2, "150", "", {}, 111},
    // Letters: one message naming the item, the value stays.
    {"2F height letters", Check::Height2F, 2, "32OO", "", {"2階階高の数値入力が正しくありません！"}, 111},
    {"1F height letters", Check::Height1F, 2, "abc", "", {"1階階高の数値入力が正しくありません！"}, 111},
    {"1F area letters", Check::Area1F, 1, "１０", "", {"法定床面積・1階の入力が正しくありません！"}, 111},
    {"total with 2F letters", Check::Total, 2, "x", "150", {"法定床面積・2階の入力が正しくありません！"}, 111},
    // The lower floor's letters are its own check's to report.
    {"total with 1F letters", Check::Total, 2, "150", "x", {}, 111},
    {"total with 1F emptied, 2F letters", Check::Total, 2, "x", "", {"法定床面積・2階の入力が正しくありません！"}, 111},
};

// Each row starts from a fresh project with both heights and both areas at 111 and a previous text
// of "111". A stored value of 111 therefore means the check stored nothing.
TEST(GeneralItemsChangeChecks, WarnAndStoreAsTheTableSays) {
  const QString kPrevious = "111";  // the changed edit's text before the change
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.name);
    ProjectData p;
    p.StoreyCount = c.storeys;
    // Setting both floors lets each branch also confirm that the floor it does not check keeps
    // 111.
    p.StoreyHeight = {111, 111};
    p.FloorArea = {111, 111};
    QString text = QString::fromUtf8(c.text);
    QStringList messages;
    double stored = 0;
    switch (c.check) {
      case Check::Height2F:
        messages = CheckStoreyHeight2F(text, kPrevious, p);
        stored = p.StoreyHeight[Floor2F];
        EXPECT_EQ(p.StoreyHeight[Floor1F], 111);
        break;
      case Check::Height1F:
        messages = CheckStoreyHeight1F(text, kPrevious, p);
        stored = p.StoreyHeight[Floor1F];
        EXPECT_EQ(p.StoreyHeight[Floor2F], 111);
        break;
      case Check::Area1F:
        messages = CheckFloorArea1F(text, kPrevious, p);
        stored = p.FloorArea[Floor1F];
        EXPECT_EQ(p.FloorArea[Floor2F], 111);
        break;
      case Check::Total:
        // The total check takes the Edit5 text and the changed Edit6 text. Only the upper area is
        // compared here; the next test covers how both areas are stored.
        messages = CheckTotalFloorArea(QString::fromUtf8(c.edit5), text, kPrevious, p);
        stored = p.FloorArea[Floor2F];
        break;
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_DOUBLE_EQ(stored, c.stored);
    // No check changes the storey count; it is only read.
    EXPECT_EQ(p.StoreyCount, c.storeys);
  }
}

// A letters message depends on the previous text too. It comes only when the previous text was a
// number or a partial number and the new text is neither, so "32a" to "32ab" stays quiet and "-"
// to "-x" is told.
TEST(GeneralItemsChangeChecks, LettersAreReportedWhenTheTextTurnsToThem) {
  struct Step {
    const char* previous;
    const char* text;
    bool reported;
  };
  const Step steps[] = {
      {"32", "32a", true},   // a number turns to letters
      {"32a", "32ab", false},  // still letters: told already
      {"32ab", "32a", false},
      {"32a", "32", false},  // a number again
      {"", "x", true},           // from an emptied edit
      {"-", "-x", true},         // from a sign
      {"x", "", false},          // emptied: nothing to tell
      {"", "", false},
  };
  const QString bad2F = "2階階高の数値入力が正しくありません！";
  const QString bad1F = "1階階高の数値入力が正しくありません！";
  const QString badArea1F = "法定床面積・1階の入力が正しくありません！";
  const QString badArea2F = "法定床面積・2階の入力が正しくありません！";
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.previous) + " -> " + s.text);
    ProjectData p;
    p.StoreyCount = 2;
    const QString text = QString::fromUtf8(s.text), previous = QString::fromUtf8(s.previous);
    // All four checks keep the same rule, so each step expects either its own item's message or
    // nothing.
    auto expect = [&](const QString& message) {
      return s.reported ? QStringList{message} : QStringList{};
    };
    EXPECT_EQ(CheckStoreyHeight2F(text, previous, p), expect(bad2F));
    EXPECT_EQ(CheckStoreyHeight1F(text, previous, p), expect(bad1F));
    EXPECT_EQ(CheckFloorArea1F(text, previous, p), expect(badArea1F));
    // Edit5 is fixed at "10", a valid number, so only the changed upper text can cause a letters
    // message.
    EXPECT_EQ(CheckTotalFloorArea("10", text, previous, p), expect(badArea2F));
  }
}

// The total check stores the lower area first and stops at the first text that cannot be read, so
// a bad Edit6 still leaves the new Edit5 value stored.
TEST(GeneralItemsChangeChecks, TotalStoresBothAreasAndStopsAtTheFirstBadOne) {
  ProjectData p;
  p.StoreyCount = 2;
  p.FloorArea = {1, 2};
  CheckTotalFloorArea("120", "80", "8", p);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], 120);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor2F], 80);
  // The lower floor cannot be read: neither area changes.
  CheckTotalFloorArea("", "90", "80", p);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], 120);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor2F], 80);
  // The upper floor cannot be read: the lower one is stored.
  CheckTotalFloorArea("130", "-", "90", p);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], 130);
  EXPECT_DOUBLE_EQ(p.FloorArea[Floor2F], 80);
}

// The stored spec text is not copied from the shown item. Row 2 of the roof list shows a
// full-width opening bracket, as the creation test checks, while RoofSpec receives an ASCII one.
TEST(GeneralItemsLists, ChoicesGiveTheTextsTheLookupKeysOn) {
  struct ListCase {
    int list;
    int row;
    QString expected;
  };
  const ListCase cases[] = {
      {2, 0, "金属板ぶき"}, {2, 1, "スレート屋根"}, {2, 2, "瓦屋根(ふき土無)"},
      {3, 0, "サイディング"}, {3, 1, "金属板張"}, {3, 2, "モルタル等"},
      {3, 3, "土塗り壁等"}, {3, 4, "下見板張"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    ProjectData p;
    GeneralItemsInput in = StartInput();
    in.ListIndex[c.list] = c.row;
    ApplyGeneralItems(in, p);
    EXPECT_EQ(c.list == 2 ? p.RoofSpec : p.ExteriorWallSpec, c.expected);
  }
  // Every module choice and the storey count.
  const int modules[] = {910, 940, 985, 1000};
  // Rows 0 to 3 give 910, 940, 985 and 1000. row % 2 alternates the storey list between rows 0 and
  // 1, giving 1 and 2 storeys.
  for (int row = 0; row < 4; ++row) {
    ProjectData p;
    GeneralItemsInput in = StartInput();
    in.ListIndex[4] = row;
    in.ListIndex[1] = row % 2;
    ApplyGeneralItems(in, p);
    EXPECT_EQ(p.GridModule, modules[row]);
    EXPECT_EQ(p.StoreyCount, row % 2 + 1);
  }
}

// A partial number is empty text, blank text, or a start that more typing could turn into a
// number: a sign, a point, or a mantissa waiting for its exponent. A lone "e", letters, a comma,
// two points, a full-width digit or a sign after digits are not partial numbers.
TEST(GeneralItemsNumbers, PartialNumbersAreTheStartsOfNumbers) {
  for (const char* t : {"", " ", "+", "-", ".", "-.", "12e", "1.5E-", ".5e+"})
    EXPECT_TRUE(IsPartialNumber(QString::fromUtf8(t))) << t;
  for (const char* t : {"e", "-e", "abc", "1,5", "1..", "..", "1e5x", "１", "3-"})
    EXPECT_FALSE(IsPartialNumber(QString::fromUtf8(t))) << t;
}

// --- The window ---

class GeneralItemsWindow : public ::testing::Test {
 protected:
  // The windows are created once for the suite and shared, so each test puts back the texts and
  // selections it changes.
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
  // Each test starts with the general items window in front and the recorded messages cleared.
  void SetUp() override {
    ShowForm(Form_Ippan);
    TestUi().Clear();
  }
  void TearDown() override { TestUi().Clear(); }
};

// Building a second window sets the project to two storeys and slot 100 to "0" without raising a
// message. The count is preset to 1 and the slot to "x" so that both writes can be seen.
TEST_F(GeneralItemsWindow, CreationSetsTheStartStateWithoutAMessage) {
  TestUi().Clear();
  Project.StoreyCount = 1;
  Project.GeneralItemsText[100] = "x";
  auto w = std::make_unique<TForm_Ippan>();
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join("|").toStdString();
  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_EQ(Project.GeneralItemsText[100], "0");

  GeneralItemsInput start = StartInput();
  GeneralItemsInput shown = w->ReadInput();
  // Edit0 is not compared, since StartInput leaves it unset.
  for (int k = 1; k <= 19; ++k) EXPECT_EQ(shown.Edit[k], start.Edit[k]) << "Edit" << k;
  EXPECT_EQ(shown.ListIndex, start.ListIndex);
  EXPECT_EQ(w->ListBox1->item(0)->text(), "平屋");
  EXPECT_EQ(w->ListBox2->item(2)->text(), "瓦屋根（ふき土無)");
  EXPECT_EQ(w->ListBox4->item(1)->text(), "@940");
  EXPECT_EQ(w->ListBox6->item(1)->text(), "あり");
  EXPECT_EQ(w->Edit3->objectName(), "Edit3");
  EXPECT_EQ(w->ListBox5->objectName(), "ListBox5");
}

// Positions are relative to Form_Ippan, which must be each control's direct parent. For lists an h
// of -1 skips the height check, because the next test ties their heights to their rows.
TEST_F(GeneralItemsWindow, ControlsStandWhereTheLayoutPutsThem) {
  struct Place {
    const char* name;
    int x, y, w, h;  // w, h 0: an edit, 23 px high, width free
  };
  const Place places[] = {
      {"Edit1", 181, 58, 0, 0},        {"Edit2", 181, 79, 0, 0},        {"Edit3", 181, 100, 0, 0},
      {"Edit4", 181, 120, 0, 0},       {"ListBox1", 181, 174, 274, -1}, {"ListBox2", 181, 218, 274, -1},
      {"ListBox3", 181, 277, 274, -1}, {"Edit5", 181, 346, 0, 0},       {"Edit6", 181, 367, 0, 0},
      {"Edit7", 181, 416, 0, 0},       {"Edit8", 181, 438, 0, 0},       {"Edit9", 181, 510, 0, 0},
      {"Edit11", 287, 510, 0, 0},      {"Edit10", 181, 532, 0, 0},      {"Edit12", 287, 533, 0, 0},
      {"Edit13", 626, 55, 0, 0},       {"Edit14", 626, 77, 0, 0},       {"Edit15", 626, 100, 0, 0},
      {"Edit16", 626, 119, 0, 0},      {"Edit17", 693, 155, 0, 0},      {"Edit18", 693, 223, 0, 0},
      {"Edit19", 694, 245, 0, 0},      {"ListBox6", 694, 314, 92, -1},  {"ListBox5", 694, 368, 92, -1},
      {"ListBox4", 693, 430, 92, -1},
  };
  for (const Place& pl : places) {
    SCOPED_TRACE(pl.name);
    auto* w = Form_Ippan->findChild<QWidget*>(pl.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), Form_Ippan);
    EXPECT_EQ(w->pos(), QPoint(pl.x, pl.y));
    if (pl.h >= 0) {  // lists: their rows, below
      EXPECT_EQ(w->height(), pl.h ? pl.h : 23);
    }
    if (pl.w) {
      EXPECT_EQ(w->width(), pl.w);
    }
    // Every listed control uses a pixel-sized font of 15.
    EXPECT_EQ(w->font().pixelSize(), 15);
  }
  // The roof list shows its three items whole, the storey list its two; the
  // lists do not run into the controls below them.
  EXPECT_FALSE(Form_Ippan->ListBox2->verticalScrollBar()->isVisible());
  EXPECT_FALSE(Form_Ippan->ListBox1->verticalScrollBar()->isVisible());
  // bottom() is the last pixel row inside the rectangle, so it must lie above the next control's
  // top row.
  EXPECT_LE(Form_Ippan->ListBox1->geometry().bottom(), Form_Ippan->ListBox2->y() - 1);
  EXPECT_LE(Form_Ippan->ListBox2->geometry().bottom(), Form_Ippan->ListBox3->y() - 1);
  EXPECT_LE(Form_Ippan->ListBox3->geometry().bottom(), Form_Ippan->Edit5->y() - 1);

  // Item captions sit directly left of their control: 112 px wide on the left,
  // 174 px on the right.
  struct CaptionPlace {
    const char* caption;
    QWidget* control;
    int width;
  };
  const CaptionPlace captions[] = {
      {"設計者名", Form_Ippan->Edit1, 112},       {"建設地（地番）", Form_Ippan->Edit4, 112},
      {"階　数", Form_Ippan->ListBox1, 112},     {"外壁材", Form_Ippan->ListBox3, 112},
      {"２階階高", Form_Ippan->Edit18, 174},     {"１階階高", Form_Ippan->Edit19, 174},
      {"太陽光発電設備", Form_Ippan->ListBox6, 174}, {"せん断力係数", Form_Ippan->ListBox5, 174},
      {"グリッド", Form_Ippan->ListBox4, 174},   {"見付面積に乗ずる数値", Form_Ippan->Edit17, 174},
  };
  // If two labels share a caption, the last one found is used. A caption must end exactly where
  // its control starts.
  for (const CaptionPlace& c : captions) {
    SCOPED_TRACE(c.caption);
    QLabel* found = nullptr;
    for (QLabel* l : Form_Ippan->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(c.caption)) found = l;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width(), c.width);
    EXPECT_EQ(found->x() + found->width(), c.control->x());
  }
}

// Every list shows its rows whole in the installed CJK face: each item's ink
// lies inside its row, and the list is as high as the rows it shows, so a
// one-line list (ListBox4 to ListBox6) shows its choice and nothing of the
// items around it, whichever item is chosen.
TEST_F(GeneralItemsWindow, ListsShowTheirItemsWhole) {
  const struct {
    QListWidget* list;
    int rows;  // rows shown at once
  } lists[] = {{Form_Ippan->ListBox1, 2}, {Form_Ippan->ListBox2, 3}, {Form_Ippan->ListBox3, 2},
               {Form_Ippan->ListBox4, 1}, {Form_Ippan->ListBox5, 1}, {Form_Ippan->ListBox6, 1}};
  // The one-row lists are stepped through every item below, so their selections are saved here and
  // put back at the end.
  const GeneralItemsInput before = Form_Ippan->ReadInput();
  for (const auto& c : lists) {
    SCOPED_TRACE(c.list->objectName().toStdString());
    const QFontMetrics fm(c.list->font());
    // Every row is taken to be as tall as row 0.
    const int rowHeight = c.list->visualItemRect(c.list->item(0)).height();
    EXPECT_GE(rowHeight, 15);
    // The viewport, not the frame, must equal the row count times the row height, so no partial
    // row shows.
    EXPECT_EQ(c.list->viewport()->height(), c.rows * rowHeight);
    for (int row = 0; row < c.list->count(); ++row) {
      SCOPED_TRACE(row);
      // The text's line is centred in the row, as the view draws it.
      const QRect ink = fm.tightBoundingRect(c.list->item(row)->text());
      // For example, a 30 px row with a 20 px font height and an ascent of 16 puts the baseline at
      // 5 + 16 = 21. The ink, measured from the baseline, must then lie between 0 and 29.
      const int baseline = (rowHeight - fm.height()) / 2 + fm.ascent();
      EXPECT_GE(baseline + ink.top(), 0);
      EXPECT_LE(baseline + ink.bottom(), rowHeight - 1);
      if (c.rows == 1) {
        // Selecting a row must scroll it so that its rectangle is exactly the viewport.
        TForm_Ippan::SetItemIndex(c.list, row);
        EXPECT_EQ(c.list->visualItemRect(c.list->item(row)), c.list->viewport()->rect());
      }
    }
  }
  // Puts back the selections of ListBox4 to ListBox6 saved before the loop.
  for (int k = 4; k <= 6; ++k)
    TForm_Ippan::SetItemIndex(Form_Ippan->ListBoxAt(k), before.ListIndex[static_cast<std::size_t>(k)]);
}

// An index beyond the item count clears the selection rather than keeping the old one.
TEST_F(GeneralItemsWindow, ItemIndexFollowsTheSelection) {
  QListWidget* list = Form_Ippan->ListBox3;
  TForm_Ippan::SetItemIndex(list, 4);
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 4);
  TForm_Ippan::SetItemIndex(list, -1);
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), -1);
  TForm_Ippan::SetItemIndex(list, 7);  // no such item
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), -1);
  TForm_Ippan::SetItemIndex(list, 0);
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 0);
}

// Ctrl-click and Ctrl-Space on the chosen row leave it chosen. A plain click or an arrow key moves
// the choice.
TEST_F(GeneralItemsWindow, TheUserMovesAChoiceButNeverTakesItAway) {
  QListWidget* list = Form_Ippan->ListBox2;
  TForm_Ippan::SetItemIndex(list, 1);
  auto centre = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 2);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 2);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(TForm_Ippan::ItemIndex(list), 1);
  // Back to row 0 for the tests that follow.
  TForm_Ippan::SetItemIndex(list, 0);
}

// Each keystroke changes the text and runs the 2F height check against the text before it, so the
// messages build up step by step.
TEST_F(GeneralItemsWindow, TypingRunsTheChecksOnEveryChange) {
  Project.StoreyCount = 2;
  QLineEdit* e = Form_Ippan->Edit18;
  e->setFocus();
  // setText runs the check as well; the Clear below discards what it reported.
  e->setText("3200");
  TestUi().Clear();
  // Clearing with the keyboard: each step is a partial number at worst.
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "");
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor2F], 3200);
  // "3" is below 4 mm, "36" is not, "3600" is above 3500.
  QTest::keyClicks(e, "3600");
  // The key clicks give "3", "36", "360" and "3600". Only 3, below 4, and 3600, above 3500, warn,
  // and the last number typed is stored.
  EXPECT_EQ(TestUi().Messages(), (QStringList{"2階の階高が小さすぎです！", "2階の階高が3500mmを超えています！"}));
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor2F], 3600);
  TestUi().Clear();
  QTest::keyClick(e, Qt::Key_A);
  EXPECT_EQ(TestUi().Messages(), QStringList{"2階階高の数値入力が正しくありません！"});
  // Letters keep the value stored from the last number.
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor2F], 3600);
  // Told once: more letters say nothing, until the text has been a number again.
  TestUi().Clear();
  QTest::keyClick(e, Qt::Key_B);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  // From "3600a" the text becomes "3600" and then "360". Each is a number, so the height is stored
  // again.
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "360");
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor2F], 360);
  TestUi().Clear();
  // After a number, the next letter is reported again.
  QTest::keyClick(e, Qt::Key_X);
  EXPECT_EQ(TestUi().Messages(), QStringList{"2階階高の数値入力が正しくありません！"});
  // Puts back the start text for the tests that follow.
  e->setText("3200");
}

// setText from code runs the same change checks as typing. Edit5 is set before the Clear so that
// only the change to Edit6 tests the total.
TEST_F(GeneralItemsWindow, ChangesFromCodeRunTheChecksToo) {
  Project.StoreyCount = 2;
  Form_Ippan->Edit5->setText("150");
  TestUi().Clear();
  Form_Ippan->Edit6->setText("150");
  EXPECT_EQ(TestUi().Messages(), QStringList{"延べ床面積が300㎡を超えています！"});
  // Raising the lower floor alone never tests the total.
  TestUi().Clear();
  // 250 + 150 = 400 would pass 300, yet a change to Edit5 runs only the lower-floor check, which
  // is quiet with two storeys.
  Form_Ippan->Edit5->setText("250");
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  Form_Ippan->Edit5->setText("10.0");
  Form_Ippan->Edit6->setText("10.0");
}

// Leaving the general items window through ShowForm applies its current texts and lists to
// Project, and the apply's messages are shown through the test seam.
TEST_F(GeneralItemsWindow, LeavingForAnotherChildAppliesTheItems) {
  ASSERT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Ippan));
  Project.ExposedArea[Floor2F][DirX] = 5;
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 1);  // 2階建: the upper items count
  Form_Ippan->Edit13->setText("abc");
  Form_Ippan->Edit14->setText("22.5");
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox4, 3);
  TestUi().Clear();

  ShowForm(Form_Calc);

  EXPECT_EQ(TestUi().Messages(), QStringList{"X方向2階見付面積の入力が正しくありません！"});
  EXPECT_DOUBLE_EQ(Project.ExposedArea[Floor2F][DirX], 5);
  EXPECT_DOUBLE_EQ(Project.ExposedArea[Floor1F][DirX], 22.5);
  // ListBox4 row 3 gives module 1000.
  EXPECT_EQ(Project.GridModule, 1000);
  EXPECT_EQ(Project.GeneralItemsText[13], "abc");

  // Coming back applies nothing; only leaving does.
  TestUi().Clear();
  ShowForm(Form_Ippan);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  // "00.0" is the start text, so the next leave applies no bad item, and row 0 of ListBox4 gives
  // 910.
  Form_Ippan->Edit13->setText("00.0");
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox4, 0);
  ShowForm(Form_Calc);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_EQ(Project.GridModule, 910);
  // Returns to the window so later tests start with it in front.
  ShowForm(Form_Ippan);
}

// The seam as the tests have it, noting which child is active at each message.
class ActiveChildAtMessage : public RecordingUiServices {
 public:
  std::vector<QWidget*> activeChild;
  // Records the active child before passing the message on, so the test can tell which window was
  // in front when each message came.
  MsgResult Message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override {
    QMdiSubWindow* sub = Form_Main->MdiArea()->activeSubWindow();
    activeChild.push_back(sub ? sub->widget() : nullptr);
    return RecordingUiServices::Message(text, title, icon, buttons);
  }
};

// The items are applied before the next window activates: the key plan opened
// right after 2階建 was chosen shows the upper floor's tab, and the apply's
// message comes while the general items are still in front.
TEST_F(GeneralItemsWindow, LeavingAppliesBeforeTheNextWindowActivates) {
  // One storey first, so the key plan opens without its 2F tab and a visible tab later can only
  // come from the apply.
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 0);
  Form_Main->N3->trigger();  // a one-storey key plan: no 2F tab
  ASSERT_FALSE(Form_Fuse->PageControl4->isTabVisible(1));
  ShowForm(Form_Ippan);

  ActiveChildAtMessage ui;
  // The recorder lives on this stack frame, so the seam is set back to TestUi below before the
  // recorder goes away.
  SetUiServices(&ui);
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 1);
  Form_Ippan->Edit13->setText("abc");
  // Triggering N3 again leaves the general items window, which applies two storeys and reports
  // Edit13 before the key plan activates.
  Form_Main->N3->trigger();
  SetUiServices(&TestUi());

  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_TRUE(Form_Fuse->PageControl4->isTabVisible(1));
  EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Fuse));
  EXPECT_EQ(ui.Messages(), QStringList{"X方向2階見付面積の入力が正しくありません！"});
  // Exactly one message, raised while Form_Ippan was still the active child.
  EXPECT_EQ(ui.activeChild, std::vector<QWidget*>{Form_Ippan});

  Form_Ippan->Edit13->setText("00.0");
  ShowForm(Form_Ippan);
}

// The call without arguments reads the window's controls into Project and returns the messages
// without showing them through the seam.
TEST_F(GeneralItemsWindow, ApplyGeneralItemsReadsTheWindow) {
  Form_Ippan->Edit17->setText("");
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 1);
  // Preset to 1 so that the two storeys chosen in ListBox1 can be seen to be applied.
  Project.StoreyCount = 1;
  TestUi().Clear();
  // The request that applies them shows the messages.
  EXPECT_EQ(ApplyGeneralItems(), QStringList{"見付面積に乗ずる数値の入力が正しくありません！"});
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_EQ(Project.StoreyCount, 2);
  Form_Ippan->Edit17->setText("50");
  TForm_Ippan::SetItemIndex(Form_Ippan->ListBox1, 0);
}

}  // namespace
