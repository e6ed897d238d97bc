// The wall definitions worked on the window's state: face sums and totals, the
// specification lists, when each multiplier variable takes its value, and the
// opening-reduction table with its 80 % test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/ProjectImage.h"
#include "file/ProjectImageWindows.h"
#include "walls/WallPages.h"
#include "walls/WallSpecs.h"
#include "model/WallWindowState.h"

// Lets gtest print a QString in a failed expectation as quoted UTF-8 text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Prints a Report's text, its kind as an integer and "blocks" when Blocks is set, so two reports
// that differ only in kind or blocking show the difference in a failure.
static void PrintTo(const Report& r, std::ostream* os) {
  *os << '"' << r.Text.toStdString() << "\" kind " << static_cast<int>(r.Kind) << (r.Blocks ? " blocks" : "");
}

namespace {

// The expected face-sum message: %1 is the definition name, %2 the face number 1 or 2, %3 the
// rejected text; the cases fill them with arg in that order.
const QString kFaceIsNoNumber =
    QStringLiteral("%1 片面(%2)の倍率「%3」が数値ではありません。\r基準壁倍率計は前の値のままです。");

// Face edits are numbered 20 + 2 × row + (face − 1) and totals 36 + row, for rows 0 to 7.
TEST(WallSpecs, EditNumbering) {
  EXPECT_EQ(WallFaceEdit(0, 1), 20);
  // Row 3, face 2 gives 20 + 6 + 1 = 27; row 7, face 2 gives 20 + 14 + 1 = 35.
  EXPECT_EQ(WallFaceEdit(3, 2), 27);
  EXPECT_EQ(WallFaceEdit(7, 2), 35);
  EXPECT_EQ(WallTotalEdit(0), 36);
  EXPECT_EQ(WallTotalEdit(7), 43);
  // WallRowOfEdit must invert both numberings: below 36 an even edit is face 1 and an odd one is
  // face 2, so 27 goes back to row 3, face 2.
  for (int n = 20; n <= 43; ++n) {
    const int row = WallRowOfEdit(n);
    EXPECT_TRUE(n >= 36 ? WallTotalEdit(row) == n : WallFaceEdit(row, n % 2 + 1) == n) << n;
  }
  // Edits just outside 20..43 belong to no row.
  EXPECT_EQ(WallRowOfEdit(19), -1);
  EXPECT_EQ(WallRowOfEdit(44), -1);
  // ComboBox1..6 write Edit20..25, ComboBox7..12 write Edit28..33.
  const int faces[13] = {-1, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33};
  // Combo 0 writes no face, and edits 26, 27, 34 and 35 have no combo at all.
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(WallFaceEditOfCombo(k), faces[k]) << k;
  EXPECT_EQ(WallFaceEditOfCombo(13), -1);
  // Opening reduction: h, H, coefficient of rows 1..5, 1F then 2F.
  EXPECT_EQ(OpeningReductionEdit(0, 1, 0), 44);
  EXPECT_EQ(OpeningReductionEdit(0, 5, 1), 53);
  EXPECT_EQ(OpeningReductionEdit(0, 5, 2), 58);
  EXPECT_EQ(OpeningReductionEdit(1, 1, 0), 59);
  EXPECT_EQ(OpeningReductionEdit(1, 5, 2), 73);
  // A floor past 1 or a row past 5 gives -1.
  EXPECT_EQ(OpeningReductionEdit(2, 1, 0), -1);
  EXPECT_EQ(OpeningReductionEdit(0, 6, 0), -1);
}

// ---------------------------------------------------------------------------
// Face sums

struct FaceSumCase {
  // The label shown by SCOPED_TRACE when a case fails.
  const char* what;
  std::function<QString(WallWindowState&)> act;  // returns the message shown
  // Only the listed edits are checked after the action; the others may hold anything.
  std::vector<std::pair<int, const char*>> expected;  // edit number, text
  // The text the action must return; an empty QString means no message.
  QString message;
};

// One user action on the definitions as they are when the window is created.
TEST(WallSpecs, FaceSums) {
  // Builds an action that sets one edit's text as typed and returns the message that
  // SetWallDefinitionText reports.
  auto type = [](int n, const char* text) {
    return [n, text](WallWindowState& w) { return SetWallDefinitionText(w, n, QString::fromUtf8(text)); };
  };
  // PickWallSpec gives no text back, so a pick case must expect an empty message.
  auto pick = [](int k, int index) {
    return [k, index](WallWindowState& w) {
      PickWallSpec(w, k, index);
      return QString();
    };
  };
  const FaceSumCase cases[] = {
      {"耐力なし材 for face (1) of 面材壁倍率-1", pick(1, 5), {{20, "0.0"}, {21, "2.4"}, {36, "2.4"}}, {}},
      {"a face (2) item", pick(4, 2), {{23, "0.0"}, {37, "2.5"}}, {}},
      {"a quasi list writes its own face", pick(12, 2), {{33, "0.0"}, {42, "1.6"}, {25, "0.9"}}, {}},
      {"the empty item of ComboBox3 writes nothing", pick(3, 6), {{22, "2.5"}, {37, "3.4"}}, {}},
      {"an item out of the list", pick(2, 3), {{21, "2.4"}, {36, "6.1"}}, {}},
      {"typing 0 over face (1) of 面材壁倍率-2", type(22, "0"), {{22, "0.0"}, {37, "0.9"}}, {}},
      {"typing 0 over face (1) of 面材壁倍率-3", type(24, "0"), {{24, "0.0"}, {38, "0.9"}}, {}},
      {"typing 0 over face (1) of 面材壁倍率-1", type(20, "0"), {{20, "0"}, {36, "2.4"}}, {}},
      {"typing 0 over a face of 面材準耐-2", type(30, "0"), {{30, "0"}, {41, "0.9"}}, {}},
      {"emptying a face", type(21, ""), {{21, "0.0"}, {36, "3.7"}}, {}},
      {"typing over a total", type(36, "6.1x"), {{36, "6.1"}}, {}},
      {"the sum rounds half away from zero", type(28, "1.25"), {{28, "1.25"}, {40, "3.7"}}, {}},
      {"0.05 + 0.1", [](WallWindowState& w) {
         // The faces sum to 0.15, which must show as 0.2 in Edit39.
         SetWallDefinitionText(w, 26, QStringLiteral("0.05"));
         return SetWallDefinitionText(w, 27, QStringLiteral("0.1"));
       }, {{39, "0.2"}}, {}},
      {"blanks around a number", type(25, " 1.1 "), {{25, " 1.1 "}, {38, "2.7"}}, {}},
      {"a lone minus sign", type(20, "-"), {{20, "-"}, {36, "6.1"}}, {}},
      {"a lone point", type(20, "."), {{20, "."}, {36, "6.1"}}, {}},
      {"an exponent being typed", type(20, "3e"), {{20, "3e"}, {36, "6.1"}}, {}},
      {"a negative face", type(21, "-0.4"), {{36, "3.3"}}, {}},
      {"letters in a face", type(21, "2.4a"), {{21, "2.4a"}, {36, "6.1"}},
       kFaceIsNoNumber.arg(QStringLiteral("面材壁倍率-1")).arg(2).arg(QStringLiteral("2.4a"))},
      {"letters in a quasi face", type(34, "x"), {{34, "x"}, {43, "0.0"}},
       kFaceIsNoNumber.arg(QStringLiteral("面材準耐-4")).arg(1).arg(QStringLiteral("x"))},
      {"more letters on a face that holds letters", [](WallWindowState& w) {
         // A face that already holds letters raises no second message; only the change from a
         // number to letters does.
         SetWallDefinitionText(w, 21, QStringLiteral("2.4a"));
         return SetWallDefinitionText(w, 21, QStringLiteral("2.4ab"));
       }, {{21, "2.4ab"}, {36, "6.1"}}, {}},
      {"letters again after a number", [](WallWindowState& w) {
         SetWallDefinitionText(w, 21, QStringLiteral("2.4a"));
         SetWallDefinitionText(w, 21, QStringLiteral("2.5"));
         return SetWallDefinitionText(w, 21, QStringLiteral("2.5b"));
       }, {{21, "2.5b"}, {36, "6.2"}},
       kFaceIsNoNumber.arg(QStringLiteral("面材壁倍率-1")).arg(2).arg(QStringLiteral("2.5b"))},
      {"letters after a partial number", [](WallWindowState& w) {
         // A partial number such as "-" counts as a number being typed, so the letters that follow
         // it still raise the message.
         SetWallDefinitionText(w, 29, QStringLiteral("-"));
         return SetWallDefinitionText(w, 29, QStringLiteral("-x"));
       }, {{29, "-x"}, {40, "6.1"}},
       kFaceIsNoNumber.arg(QStringLiteral("面材準耐-1")).arg(2).arg(QStringLiteral("-x"))},
      {"the other face changes while one holds letters", [](WallWindowState& w) {
         // The letters in the other face keep the total at its old 6.1 and raise no message for
         // this face.
         SetWallDefinitionText(w, 21, QStringLiteral("abc"));
         return SetWallDefinitionText(w, 20, QStringLiteral("1.0"));
       }, {{20, "1.0"}, {21, "abc"}, {36, "6.1"}}, {}},
      {"emptying a face while the other holds letters", [](WallWindowState& w) {
         SetWallDefinitionText(w, 21, QStringLiteral("abc"));
         return SetWallDefinitionText(w, 20, QString());
       }, {{20, "0.0"}, {21, "abc"}, {36, "6.1"}}, {}},
      {"a face mended after letters", [](WallWindowState& w) {
         SetWallDefinitionText(w, 21, QStringLiteral("abc"));
         return SetWallDefinitionText(w, 21, QStringLiteral("0.9"));
       }, {{36, "4.6"}}, {}},
      {"the same text again runs nothing", [](WallWindowState& w) {
         // This writes the total without any recompute, so the case can show that setting the
         // unchanged "3.7" on Edit20 does not touch it.
         w.Edit(36) = QStringLiteral("9.9");  // as a file could leave it
         return SetWallDefinitionText(w, 20, QStringLiteral("3.7"));
       }, {{36, "9.9"}}, {}},
      {"clicking a total puts the sum back", [](WallWindowState& w) {
         w.Edit(36) = QStringLiteral("9.9");
         // A click recomputes the total from its faces whatever the total holds.
         WallTotalClicked(w, 36);
         return QString();
       }, {{36, "6.1"}}, {}},
      {"clicking the total of 面材壁倍率-2 over a face of 0", [](WallWindowState& w) {
         // A click also rewrites a face of 0 in this row as "0.0", as typing 0 does for edits 22
         // and 24, but not for 20 or 30.
         w.Edit(23) = QStringLiteral("0");
         WallTotalClicked(w, 37);
         return QString();
       }, {{23, "0.0"}, {37, "2.5"}}, {}},
      {"clicking a total while a face holds letters", [](WallWindowState& w) {
         w.Edit(27) = QStringLiteral("abc");
         w.Edit(39) = QStringLiteral("1.0");
         // With letters in a face, the click leaves the total as it was.
         WallTotalClicked(w, 39);
         return QString();
       }, {{39, "1.0"}}, {}},
  };
  // Each case starts from fresh defaults, so no case sees what another did.
  for (const FaceSumCase& c : cases) {
    SCOPED_TRACE(c.what);
    WallWindowState w = WallWindowDefaults();
    EXPECT_EQ(c.act(w), c.message);
    for (const auto& [n, text] : c.expected) EXPECT_EQ(w.Edit(n), QString::fromUtf8(text)) << "Edit" << n;
  }
}

// A face change runs the face sum once more through the total, which stops at
// the first unchanged text: nothing else moves.
TEST(WallSpecs, AFaceChangeTouchesItsRowOnly) {
  // Emptying face 31 turns it to "0.0" and Edit41 to 2.5; comparing the whole state proves that no
  // other edit, combo or total moved.
  WallWindowState w = WallWindowDefaults();
  SetWallDefinitionText(w, 31, QStringLiteral(""));
  WallWindowState expected = WallWindowDefaults();
  expected.Edit(31) = QStringLiteral("0.0");
  expected.Edit(41) = QStringLiteral("2.5");
  EXPECT_EQ(w, expected);
}

// After a pick the chosen index and item text are recorded and the face and total are written;
// typed text sets the index to -1.
TEST(WallSpecs, PickingRecordsTheChoiceAndTypingClearsIt) {
  WallWindowState w = WallWindowDefaults();
  PickWallSpec(w, 1, 0);
  EXPECT_EQ(w.ComboIndex[1], 0);
  EXPECT_EQ(w.ComboText[1], QStringLiteral("構造用MDF N50@75"));
  EXPECT_EQ(w.Edit(20), QStringLiteral("4.3"));
  EXPECT_EQ(w.Edit(36), QStringLiteral("6.7"));
  // Index 6 of ComboBox3 is the empty item: the index is kept, the text is empty.
  PickWallSpec(w, 3, 6);
  EXPECT_EQ(w.ComboIndex[3], 6);
  EXPECT_EQ(w.ComboText[3], QString());
  TypeWallSpecName(w, 1, QStringLiteral("自社仕様"));
  EXPECT_EQ(w.ComboIndex[1], -1);
  EXPECT_EQ(w.ComboText[1], QStringLiteral("自社仕様"));
  EXPECT_EQ(w.Edit(20), QStringLiteral("4.3"));  // only the name changes
}

// ---------------------------------------------------------------------------
// When the multiplier variables take their values

struct Multipliers {
  // Index 0 stays 0 in every step, and 5 and 6 are checked apart below.
  std::array<double, 7> wall{};
  std::array<double, 5> quasi{};
  // The defaulted == compares each double exactly, so an expected value must equal what parsing
  // the shown text gives.
  bool operator==(const Multipliers&) const = default;
};

// Copies both arrays of the project so that a step can compare them as one value.
Multipliers Of(const ProjectData& p) { return {p.PanelWallMultiplier, p.PanelQuasiWallMultiplier}; }

// The text a routine reported, its reports joined; empty for none.
QString TextOf(const Reports& reports) {
  QStringList texts;
  for (const Report& r : reports) texts << r.Text;
  return texts.join(QLatin1Char('\n'));
}

// The steps share one ProjectData and run in order, so each step's expected arrays depend on all
// the steps before it.
TEST(WallSpecs, WhenTheMultipliersTakeTheirValues) {
  // Activation copies totals Edit36..39 into wall[1..4] and Edit40..43 into quasi[1..4]. Edit39
  // starts at 0, so wall[4] stays 0 until the typed 1.5 is activated.
  auto p = std::make_unique<ProjectData>();
  struct Step {
    const char* moment;
    std::function<QString(ProjectData&)> act;
    Multipliers after;
    QString message;
  };
  // LeaveWallMultiplierEdit reports this when a wall edit is empty or not a number, and leaves the
  // array unchanged.
  const QString badWall = QStringLiteral("面材の壁倍率が正しくありません！");
  const QString badQuasi = QStringLiteral("面材の準耐力壁倍率が正しくありません！");
  const Step steps[] = {
      {"project reset", [](ProjectData& q) { ResetProjectData(q); return QString(); }, {}, {}},
      {"activation reads the totals", [](ProjectData& q) { return TextOf(ApplyWallTotals(q)); },
       {{0, 6.1, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, {}},
      {"a changed definition waits for the next activation",
       [](ProjectData& q) { return SetWallDefinitionText(q.WallWindow, 26, QStringLiteral("1.5")); },
       {{0, 6.1, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, {}},
      {"leaving Edit1", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 1, QStringLiteral("5.0"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, {}},
      {"leaving Edit2 empty", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 2, QString())); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, badWall},
      {"leaving Edit3 with letters", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 3, QStringLiteral("2.x"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, badWall},
      {"leaving Edit10", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 10, QStringLiteral("0.7"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0.7}}, {}},
      {"leaving Edit10 with letters", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 10, QStringLiteral("abc"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0.7}}, badQuasi},
      {"leaving another edit", [](ProjectData& q) { return TextOf(LeaveWallMultiplierEdit(q, 11, QStringLiteral("9"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 3.4, 2.5, 0.7}}, {}},
      {"a quasi-kind press with kind 2 selected",
       [](ProjectData& q) { return TextOf(RefreshQuasiMultiplier(q, 2, QStringLiteral("2.25"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 2.25, 2.5, 0.7}}, {}},
      {"a quasi-kind press over letters",
       [](ProjectData& q) { return TextOf(RefreshQuasiMultiplier(q, 3, QStringLiteral("x"))); },
       {{0, 5.0, 3.4, 2.5, 0, 0, 0}, {0, 6.1, 2.25, 2.5, 0.7}},
       QStringLiteral("面材準耐-3の倍率「x」が数値ではありません。")},
      {"the next activation puts the totals back", [](ProjectData& q) { return TextOf(ApplyWallTotals(q)); },
       {{0, 6.1, 3.4, 2.5, 1.5, 0, 0}, {0, 6.1, 3.4, 2.5, 0}}, {}},
      {"a saved project loads its saved values", [](ProjectData& q) {
         // These values differ from the totals (2.5 and 6.1), so the step proves that loading
         // keeps the saved values and does not reapply the totals.
         q.PanelWallMultiplier[3] = 2.75;
         q.PanelQuasiWallMultiplier[1] = 3.0;
         BuildProjectImage(q, GeneralItemsInput{});  // general items as a new window has them
         QByteArray bytes;
         ProjectFileError error;
         // On failure the step returns the error text, which makes the message expectation fail
         // and show the text.
         if (!EncodeProjectText(q, &bytes, &error)) return ProjectFileErrorText(error);
         ResetProjectData(q);
         if (!ReadProjectText(bytes, q, &error) || !ApplyLoadedProject(q, &error)) return ProjectFileErrorText(error);
         return QString();
       }, {{0, 6.1, 3.4, 2.75, 1.5, 0, 0}, {0, 3.0, 3.4, 2.5, 0}}, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.moment);
    EXPECT_EQ(s.act(*p), s.message);
    // EXPECT_TRUE is used because Multipliers has no printer for EXPECT_EQ.
    EXPECT_TRUE(Of(*p) == s.after);
    // [5] and [6] are never written.
    EXPECT_EQ(p->PanelWallMultiplier[5], 0.0);
    EXPECT_EQ(p->PanelWallMultiplier[6], 0.0);
  }
}

// A number gives no report; an empty text or letters give one blocking warning that names the row.
// Here that is row 2 in one case and row 5 in the other.
TEST(WallSpecs, ReductionRadioButtonsOnlyCheckTheCoefficient) {
  EXPECT_EQ(CheckReductionCoefficient(1, QStringLiteral("0.15")), Reports());
  EXPECT_EQ(CheckReductionCoefficient(5, QStringLiteral("1.0")), Reports());
  EXPECT_EQ(CheckReductionCoefficient(2, QStringLiteral("")),
            (Reports{{QStringLiteral("開口低減「掃出し開口」の係数「」が数値ではありません。"), ReportKind::Warning, true}}));
  EXPECT_EQ(CheckReductionCoefficient(5, QStringLiteral("a")),
            (Reports{{QStringLiteral("開口低減「全壁」の係数「a」が数値ではありません。"), ReportKind::Warning, true}}));
}

// ---------------------------------------------------------------------------
// Opening reduction

TEST(WallSpecs, EightyPercentIsDecidedInDecimal) {
  // The cases expect below to be false when h / H equals 0.8 exactly in decimal, as with 1.2 / 1.5
  // or 2.56 / 3.2. Surrounding blanks, a leading "+" and an exponent are accepted as numbers.
  struct Case {
    const char *h, *H;
    bool below;
  };
  const Case cases[] = {
      {"2.4", "3.0", false}, {"2.4", "3", false},    {"1.2", "1.5", false},  // exactly 80 %
      {"0.84", "1.05", false}, {"1.16", "1.45", false}, {"2.56", "3.2", false},
      {"2.399", "3.0", true},  {"2.0", "3.0", true},    {"2.7", "3.0", false},
      {"2.401", "3", false},   {"0", "3.0", true},      {"-1", "3.0", true},
      {" 2.4 ", "3.00", false}, {"+2.4", "3.0", false}, {"2.3e0", "3.0", true},
      {"2.4000001", "3.0", false},  // beyond six decimals: the quotient in binary
  };
  // h of 0 or less is always below, as "0" and "-1" show.
  for (const Case& c : cases)
    EXPECT_EQ(BelowEightyPercent(QString::fromLatin1(c.h), QString::fromLatin1(c.H)), c.below)
        << c.h << " / " << c.H;
}

// One opening-reduction row, set from its h and H texts and computed for one check box.
struct ReductionCase {
  const char* what;
  // Check boxes 1..5 are the 1F rows and 6..10 the 2F rows; the loop maps 7 to floor 1, row 2.
  int checkBox;
  const char *h, *H;
  const char* result;  // the coefficient edit afterwards
  Reports reports;
};

// Every expected coefficient equals 0.6 × h / H rounded to two decimals, half away from zero. For
// example, 0.6 × 1.2 / 3.2 = 0.225 → 0.23, and 0.6 × 2.0 / 3.0 = 0.40. An H of 0 or below gives
// "0.0" with no report.
TEST(WallSpecs, OpeningReductionRows) {
  // The height warning is a plain box and the row is still computed; a text
  // that is no number stops the row with a warning box.
  const Report warning{QStringLiteral("準耐力壁は、横架材間垂直距離の80%以上必要です。"), ReportKind::Plain, false};
  // Only check boxes 5 and 10 apply the 80 % test. Check box 4 with 1.0 / 3.0, well below 80 %,
  // raises no warning.
  const ReductionCase cases[] = {
      {"H as created", 1, "0.8", "0.0", "0.0", {}},
      {"H as created, quasi row", 5, "2.6", "0.0", "0.0", {}},
      {"H below 0", 3, "2.1", "-3.0", "0.0", {}},
      {"全開口 of 1F", 1, "0.8", "3.2", "0.15", {}},
      {"掃出し開口 of 2F", 7, "1.2", "3.2", "0.23", {}},  // 0.225
      {"準耐力壁 below 80 %", 5, "2.0", "3.0", "0.40", {warning}},
      {"準耐力壁 above 80 %", 5, "2.7", "3.0", "0.54", {}},
      {"準耐力壁 at exactly 80 %", 5, "2.4", "3.0", "0.48", {}},
      {"準耐力壁 at 80 % that binary division puts below", 10, "1.2", "1.5", "0.48", {}},
      {"another row is not tested", 4, "1.0", "3.0", "0.20", {}},
      {"a half rounds away from zero", 2, "0.29", "1.2", "0.15", {}},  // 0.145
      {"a half that is exact in binary", 1, "0.5", "2.4", "0.13", {}},  // 0.125
      {"H is no number", 2, "1.2", "x", "0.0",
       {{QStringLiteral("1階 掃出し開口の横架材間H「x」が数値ではありません。"), ReportKind::Warning, true}}},
      {"h is no number", 10, "", "3.0", "0.0",
       {{QStringLiteral("2階 準耐力壁の面材高さ計「」が数値ではありません。"), ReportKind::Warning, true}}},
  };
  for (const ReductionCase& c : cases) {
    SCOPED_TRACE(c.what);
    WallWindowState w = WallWindowDefaults();
    // Check boxes 1..5 map to floor 0; 6..10 to floor 1.
    const int floor = c.checkBox <= 5 ? 0 : 1;
    // (checkBox − 1) % 5 + 1 turns 1..10 into rows 1..5 on each floor: 10 gives 9 % 5 + 1 = 5.
    const int row = (c.checkBox - 1) % 5 + 1;
    w.Edit(OpeningReductionEdit(floor, row, 0)) = QString::fromLatin1(c.h);
    w.Edit(OpeningReductionEdit(floor, row, 1)) = QString::fromLatin1(c.H);
    // The expected state differs from the input state only in this row's coefficient edit.
    WallWindowState expected = w;
    expected.Edit(OpeningReductionEdit(floor, row, 2)) = QString::fromLatin1(c.result);
    EXPECT_EQ(ComputeOpeningReductionRow(w, c.checkBox), c.reports);
    EXPECT_EQ(w, expected);  // the row's coefficient and nothing else
  }
}

}  // namespace
