// Values no calculation may take are refused where the user meets them, typed or from a file, naming the item
// and changing nothing; a wall written twice blocks the calculation. The real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "app/DiscardChanges.h"
#include "app/JkFixtures.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "app/Unit_ProjectForms.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "walls/Unit_Wall.h"

namespace {

// The check's lines that name a record written twice.
QStringList RepeatLines(const QStringList& memo) {
  QStringList lines;
  for (const QString& l : memo)
    if (l.contains(QStringLiteral("二重"))) lines << l;
  return lines;
}

// Lines of print_house.jk2 (from 1).
constexpr int kCalcArea1FLine = 8;           // GeneralItemsText[7]
constexpr int kWindAreaX2FLine = 14;         // GeneralItemsText[13] .. [17]: X 2F, X 1F, Y 2F, Y 1F, multiplier
constexpr int kPanelMultiplier1Line = 21;    // GeneralItemsText[20]
constexpr int kQuasiMultiplier3Line = 27;    // GeneralItemsText[26]
constexpr int kPanelWallCountX1FLine = 125;  // ItemCountsText[3]
constexpr int kBraceCountX1FLine = 131;      // ItemCountsText[9]
constexpr int kPanelWallsX1F = 1657;         // block 5, element [0, 1]
constexpr int kBracesX1F = 5899;             // block 11
constexpr int kOpeningsX1F = 18625;          // block 29
constexpr int kColumns1F = 22867;            // block 35
constexpr int kQuarterRects1F = 25126;       // block 41
constexpr int kFrameLinesX1F = 33697;        // block 79
constexpr int kRoomNames1F = 46769;          // block 108

QByteArray PrintHouse() { return FileBytes(TestDataPath(QStringLiteral("print_house.jk2"))); }

// The house with some lines replaced (line, text).
QByteArray PrintHouseWith(std::initializer_list<std::pair<int, QByteArray>> edits) {
  QList<QByteArray> lines = Lines(PrintHouse());
  for (const auto& [line, text] : edits) lines[line - 1] = text;
  return JoinCrLf(lines);
}

// The house with one more placed wall: row `row` of the list whose block starts
// at `block`, its count (at `countLine`) raised to that row.
QByteArray PrintHouseWithWall(int block, int countLine, int row, std::array<int, 7> fields) {
  QList<QByteArray> lines = Lines(PrintHouse());
  for (int f = 0; f < 7; ++f)
    lines[block + row * 7 + f - 1] = QByteArray::number(fields[static_cast<std::size_t>(f)]);
  lines[countLine - 1] = QByteArray::number(row);
  return JoinCrLf(lines);
}

// What a refused step must leave as it was: the project as a save would
// write it, the file and caption, the calculation tables and results, the
// check's memo and buttons.
struct Snapshot {
  std::array<QString, 121> general, counts;
  ProjectImage image;
  PerFloor<RoomLabelList> roomNames;
  std::array<double, 7> panelMultipliers{};
  std::array<double, 5> quasiMultipliers{};
  QString file, caption;
  PerFloorDir<WallTable> bearing, quasi;
  PerFloorDir<int> bearingCount, quasiCount;
  decltype(CalcResults::CalcDone_1Storey) done1{};
  decltype(CalcResults::CalcDone_2Storey) done2{};
  QStringList memo;
  bool checkShown = false;

  static Snapshot Take() {
    BuildProjectImage();
    Snapshot s;
    s.general = Project.GeneralItemsText;
    s.counts = Project.ItemCountsText;
    s.image = Project.Image;
    s.roomNames = Project.RoomNames;
    s.panelMultipliers = Project.PanelWallMultiplier;
    s.quasiMultipliers = Project.PanelQuasiWallMultiplier;
    s.file = Project.CurrentFileName;
    s.caption = Form_Main->Caption();
    s.bearing = Project.Calc.BearingWalls;
    s.quasi = Project.Calc.QuasiWalls;
    s.bearingCount = Project.Calc.BearingWallCount;
    s.quasiCount = Project.Calc.QuasiWallCount;
    s.done1 = Project.Calc.CalcDone_1Storey;
    s.done2 = Project.Calc.CalcDone_2Storey;
    s.memo = Form_InputCheck->MemoLines();
    s.checkShown = Form_InputCheck->isVisible();
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

class RefusedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    saved = std::make_unique<SavedWindows>();
    TestUi().Clear();
  }
  void TearDown() override {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    Form_InputCheck->hide();
    saved->Restore();
  }

  QString Write(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("house%1.jk2").arg(++files));
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
  }

  static void Open(const QString& path) {
    DiscardChangesOnNextCommand();
    TestUi().AnswerPath(path);
    OpenProjectCommand();
  }

  // Opens a file, as 既存ファイル does, and clears what its texts warned of.
  void OpenClean(const QByteArray& bytes) {
    const QString path = Write(bytes);
    Open(path);
    ASSERT_EQ(Project.CurrentFileName, path);
    TestUi().Clear();
  }

  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> saved;
  int files = 0;
};

// A face multiplier of the definitions page typed over; the total reaches the
// kind's multiplier when the bearing-wall window is activated again.
void TypeFace(int edit, const QString& text) {
  Form_Main->N5->trigger();
  RunFormActivate(Form_Wall);
  PickPage(WallPage::Definitions);
  TypeOver(Form_Wall->DefinitionEdit(edit), text);
  Form_Wall->DefinitionEdit(edit)->clearFocus();
  RunFormActivate(Form_Wall);
}

void Check() { Form_Main->N6->trigger(); }

// 壁量･四分割･柱径計算 in the check window.
void WallQuantityButton() {
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled());
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
}

const QString kRange = QStringLiteral("が範囲（-100000～100000）を外れています");

// The step a value is refused at.
enum class Step {
  Opening,       // 既存ファイル of a file holding it
  CheckRequest,  // 入力チェック・壁量ほか
  WallButton,    // 壁量･四分割･柱径計算 after a check that let it through
};

struct RefusedCase {
  const char* what;
  QByteArray (*file)();  // the project opened first
  void (*typed)();       // what the user types then (may be null)
  Step step;
  int line;          // Opening: the line of the house replaced ...
  const char* text;  // ... by this text
  QString message;   // the message, or its last line for a file refused on opening
};

TEST_F(RefusedValuesTest, EachRefusedValueNamesItsItemAndChangesNothing) {
  const RefusedCase cases[] = {
      // 壁量算定用床面積 below 0.
      {"1F calculation area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit7, QStringLiteral("-1")); },
       Step::WallButton, 0, "", QStringLiteral("壁量算定用床面積・1階「-1」が負の値です！")},
      {"2F calculation area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit8, QStringLiteral("-0.5")); },
       Step::WallButton, 0, "", QStringLiteral("壁量算定用床面積・2階「-0.5」が負の値です！")},
      {"1F calculation area from a file", [] { return PrintHouseWith({{kCalcArea1FLine, "-1.00"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("壁量算定用床面積・1階「-1.00」が負の値です！")},
      // 見付面積 and its multiplier below 0, typed and from a file.
      {"2F X wind area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit13, QStringLiteral("-18.5")); },
       Step::WallButton, 0, "", QStringLiteral("見付面積・2階X方向「-18.5」が負の値です！")},
      {"1F X wind area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit14, QStringLiteral("-5")); },
       Step::WallButton, 0, "", QStringLiteral("見付面積・1階X方向「-5」が負の値です！")},
      {"2F Y wind area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit15, QStringLiteral("-0.01")); },
       Step::WallButton, 0, "", QStringLiteral("見付面積・2階Y方向「-0.01」が負の値です！")},
      {"1F Y wind area typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit16, QStringLiteral("-38.75")); },
       Step::WallButton, 0, "", QStringLiteral("見付面積・1階Y方向「-38.75」が負の値です！")},
      {"wind multiplier typed", PrintHouse, [] { TypeOver(Form_Ippan->Edit17, QStringLiteral("-50")); },
       Step::WallButton, 0, "", QStringLiteral("見付面積に乗ずる数値「-50」が負の値です！")},
      {"2F X wind area from a file", [] { return PrintHouseWith({{kWindAreaX2FLine, "-1"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("見付面積・2階X方向「-1」が負の値です！")},
      {"1F X wind area from a file", [] { return PrintHouseWith({{kWindAreaX2FLine + 1, "-5"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("見付面積・1階X方向「-5」が負の値です！")},
      {"2F Y wind area from a file", [] { return PrintHouseWith({{kWindAreaX2FLine + 2, "-20.0"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("見付面積・2階Y方向「-20.0」が負の値です！")},
      {"1F Y wind area from a file", [] { return PrintHouseWith({{kWindAreaX2FLine + 3, "-0.5"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("見付面積・1階Y方向「-0.5」が負の値です！")},
      {"wind multiplier from a file", [] { return PrintHouseWith({{kWindAreaX2FLine + 4, "-50"}}); }, nullptr,
       Step::WallButton, 0, "", QStringLiteral("見付面積に乗ずる数値「-50」が負の値です！")},
      // A multiplier of a placed kind below 0.
      {"panel multiplier typed", PrintHouse, [] { TypeFace(20, QStringLiteral("-3.7")); }, Step::CheckRequest, 0,
       "", QStringLiteral("面材の壁倍率（種別1）が負の値です！")},
      {"quasi multiplier typed", PrintHouse, [] { TypeFace(32, QStringLiteral("-2")); }, Step::CheckRequest, 0, "",
       QStringLiteral("面材の準耐力壁倍率（種別3）が負の値です！")},
      {"panel multiplier from a file", [] { return PrintHouseWith({{kPanelMultiplier1Line, "-2.5"}}); }, nullptr,
       Step::CheckRequest, 0, "", QStringLiteral("面材の壁倍率（種別1）が負の値です！")},
      {"quasi multiplier from a file", [] { return PrintHouseWith({{kQuasiMultiplier3Line, "-0.1"}}); }, nullptr,
       Step::CheckRequest, 0, "", QStringLiteral("面材の準耐力壁倍率（種別3）が負の値です！")},
      // Positions far outside the plans.
      {"a wall's end", PrintHouse, nullptr, Step::Opening, kPanelWallsX1F + 7 + 3, "1073741824",
       QStringLiteral("1667行目（1階X方向の面材耐力壁 1番目のY2）：位置1073741824") + kRange},
      {"a brace beyond the count", PrintHouse, nullptr, Step::Opening, kBracesX1F + 3 * 7, "-100001",
       QStringLiteral("5920行目（1階X方向の筋カイ 3番目のX1）：位置-100001") + kRange},
      {"an opening", PrintHouse, nullptr, Step::Opening, kOpeningsX1F + 7 + 2, "100001",
       QStringLiteral("18634行目（1階X方向の開口 1番目のX2）：位置100001") + kRange},
      {"a column", PrintHouse, nullptr, Step::Opening, kColumns1F + 6 + 1, "-2147483648",
       QStringLiteral("22874行目（1階の柱 1番目のY）：位置-2147483648") + kRange},
      {"a rectangle", PrintHouse, nullptr, Step::Opening, kQuarterRects1F + 7 + 2, "200000",
       QStringLiteral("25135行目（1階の1/4法算定用矩形 1番目のX2）：位置200000") + kRange},
      {"a frame line", PrintHouse, nullptr, Step::Opening, kFrameLinesX1F + 8, "-1000000",
       QStringLiteral("33705行目（1階X方向のＮ値フレーム線 1番目のX1）：位置-1000000") + kRange},
      {"a room name", PrintHouse, nullptr, Step::Opening, kRoomNames1F + 3 + 1, "+100001",
       QStringLiteral("46773行目（1階の室名 1番目のY）：位置100001") + kRange},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenClean(c.file());
    Form_InputCheck->hide();
    if (c.typed) c.typed();
    if (c.step == Step::WallButton) {
      Check();
      ASSERT_TRUE(Form_InputCheck->isVisible());
      ASSERT_EQ(Form_InputCheck->MemoLines().last(), QStringLiteral("壁量・四分割法・柱小径計算結果を表示します！"));
    }
    const QString badFile = c.step == Step::Opening ? Write(PrintHouseWith({{c.line, c.text}})) : QString();
    TestUi().Clear();
    const Snapshot before = Snapshot::Take();
    switch (c.step) {
      case Step::Opening:
        Open(badFile);
        break;
      case Step::CheckRequest:
        Check();
        break;
      case Step::WallButton:
        WallQuantityButton();
        break;
    }
    const QStringList messages = TestUi().Messages();
    EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    if (messages.size() != 1) continue;
    if (c.step == Step::Opening)
      EXPECT_EQ(messages[0], QStringLiteral("ファイルを読み込めませんでした。\r") + badFile + QStringLiteral("\r") + c.message);
    else
      EXPECT_EQ(messages[0], c.message);
    Snapshot after = Snapshot::Take();
    if (c.step == Step::CheckRequest) {
      // A refused request leaves no check behind: the memo is empty and no calculation button is enabled.
      EXPECT_EQ(after.memo, QStringList());
      for (QPushButton* b : {Form_InputCheck->Button1, Form_InputCheck->Button3, Form_InputCheck->Button4,
                             Form_InputCheck->Button5})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
      after.memo = before.memo;
    }
    EXPECT_TRUE(after == before);
    EXPECT_EQ(Project.Calc.CalcDone_2Storey, decltype(Project.Calc.CalcDone_2Storey){});
    if (c.step == Step::WallButton) {
      EXPECT_EQ(Project.QuickRef.QuickTableCase, QString());
    }
  }
}

// Two records of one list with the same ends, whatever their kinds: the check
// names the copy and blocks the calculations; a brace on a panel wall's span is
// no copy. (A copy with its ends reversed no longer opens.)
TEST_F(RefusedValuesTest, AWallWrittenTwiceBlocksTheCalculations) {
  struct Case {
    const char* what;
    QByteArray (*file)();
    QStringList lines;  // the findings about copies
  } cases[] = {
      {"a panel wall again, another kind",
       [] { return PrintHouseWithWall(kPanelWallsX1F, kPanelWallCountX1FLine, 3, {64, 896, 192, 896, 2, 0, 0}); },
       {QStringLiteral("1階　Y0通 X0を始点とするX方向面材壁が二重に入力されています！")}},
      {"a brace again, another type",
       [] { return PrintHouseWithWall(kBracesX1F, kBraceCountX1FLine, 2, {192, 608, 352, 608, 2, 1, 0}); },
       {QStringLiteral("1階　Y9通 X4を始点とするX方向筋カイが二重に入力されています！")}},
      {"a brace on a panel wall's span",
       [] { return PrintHouseWithWall(kBracesX1F, kBraceCountX1FLine, 2, {64, 896, 192, 896, 2, 1, 0}); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenClean(c.file());
    Check();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    const QStringList memo = Form_InputCheck->MemoLines();
    const QStringList copies = RepeatLines(memo);
    EXPECT_EQ(copies, c.lines);
    const bool blocked = !c.lines.isEmpty();
    EXPECT_EQ(memo.last(), blocked ? QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！")
                                   : QStringLiteral("壁量・四分割法・柱小径計算結果を表示します！"));
    for (int b : {1, 3, 4, 5}) EXPECT_EQ(Form_InputCheck->ButtonAt(b)->isEnabled(), !blocked) << "Button" << b;
    EXPECT_EQ(Project.Calc.WallCalcBlocked, blocked ? 1 : 0);
    Form_InputCheck->hide();
  }
}

// The lists whose records run along one direction, with their ends in the
// order the editors store them, and where print_house.jk2 keeps them.
struct OrderedList {
  QString label;  // as a message names the list
  int block;      // line of row 0, field X1
  int countLine;
  Dir dir;
};

std::vector<OrderedList> OrderedLists() {
  const struct {
    const char* kind;
    int block;      // line of the X_1F list; X_1F, Y_1F, X_2F, Y_2F follow 707 lines apart
    int countLine;  // line of the X_1F count; the others follow it
  } families[] = {
      {"面材耐力壁", kPanelWallsX1F, kPanelWallCountX1FLine},
      {"筋カイ", kBracesX1F, kBraceCountX1FLine},
      {"土壁", kBracesX1F + 6 * 707, kBraceCountX1FLine + 6},
      {"非耐力壁", kBracesX1F + 12 * 707, kBraceCountX1FLine + 12},
      {"開口", kOpeningsX1F, kBraceCountX1FLine + 18},
      {"面材準耐力壁", kProjectFileLines - 4 * 707 + 1, 231},
  };
  std::vector<OrderedList> lists;
  for (const auto& f : families)
    for (int k = 0; k < 4; ++k)
      lists.push_back({QStringLiteral("%1階%2方向の%3").arg(k < 2 ? 1 : 2).arg(k % 2 ? "Y" : "X").arg(QString::fromUtf8(f.kind)),
                       f.block + k * 707, f.countLine + k, k % 2 ? DirY : DirX});
  return lists;
}

// The house with `records` appended to a list after its last record, its count raised; the row of the first.
QByteArray PrintHouseAppending(const OrderedList& l, std::initializer_list<std::array<int, 7>> records, int* row = nullptr) {
  QList<QByteArray> lines = Lines(PrintHouse());
  int count = lines[l.countLine - 1].toInt();
  if (row) *row = count + 1;
  for (const auto& fields : records) {
    ++count;
    for (int f = 0; f < 7; ++f) lines[l.block + count * 7 + f - 1] = QByteArray::number(fields[static_cast<std::size_t>(f)]);
  }
  lines[l.countLine - 1] = QByteArray::number(count);
  return JoinCrLf(lines);
}

// A record whose ends are in the reverse order (X2 left of X1 along X, Y2 below Y1 along Y) is refused as 既存ファイル
// opens the file, naming the line, the list, the record and the field; the project, the windows and the caption stay.
TEST_F(RefusedValuesTest, ARecordWithItsEndsReversedIsRefusedOnOpening) {
  const std::vector<OrderedList> lists = OrderedLists();
  ASSERT_EQ(lists.size(), 24u);
  OpenClean(PrintHouse());
  for (const OrderedList& l : lists) {
    SCOPED_TRACE(l.label.toStdString());
    int row = 0;
    const bool x = l.dir == DirX;
    const QString badFile =
        Write(PrintHouseAppending(l, {x ? std::array{352, 480, 224, 480, 1, 1, 0} : std::array{288, 480, 288, 736, 1, 1, 0}}, &row));
    TestUi().Clear();
    const Snapshot before = Snapshot::Take();
    Open(badFile);
    const int line = l.block + row * 7 + (x ? 2 : 3);
    const QString reason = x ? QStringLiteral("X2の値224がX1の値352より小さく、両端の順が逆です")
                             : QStringLiteral("Y2の値736がY1の値480より大きく、両端の順が逆です");
    EXPECT_EQ(TestUi().Messages(),
              QStringList{QStringLiteral("ファイルを読み込めませんでした。\r%1\r%2行目（%3 %4番目の%5）：%6")
                              .arg(badFile)
                              .arg(line)
                              .arg(l.label)
                              .arg(row)
                              .arg(x ? QStringLiteral("X2") : QStringLiteral("Y2"), reason)});
    EXPECT_TRUE(Snapshot::Take() == before);
  }
}

// Ends that meet (a record of length 0, which older files may hold) are in no wrong order: such a file opens, each
// list one record longer.
TEST_F(RefusedValuesTest, ARecordWhoseEndsMeetStillLoads) {
  const std::vector<OrderedList> lists = OrderedLists();
  QList<QByteArray> lines = Lines(PrintHouse());
  std::vector<int> counts;
  for (const OrderedList& l : lists) {
    const int count = lines[l.countLine - 1].toInt() + 1;
    counts.push_back(count);
    const std::array<int, 7> fields = l.dir == DirX ? std::array{352, 480, 352, 480, 1, 1, 0} : std::array{288, 480, 288, 480, 1, 1, 0};
    for (int f = 0; f < 7; ++f) lines[l.block + count * 7 + f - 1] = QByteArray::number(fields[static_cast<std::size_t>(f)]);
    lines[l.countLine - 1] = QByteArray::number(count);
  }
  const QString path = Write(JoinCrLf(lines));
  Open(path);
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Project.CurrentFileName, path);
  BuildProjectImage();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(lists[i].label.toStdString());
    EXPECT_EQ(Project.ItemCountsText[static_cast<std::size_t>(lists[i].countLine - 122)], QString::number(counts[i]));
  }
  EXPECT_EQ(Project.PlanWalls[Floor2F][DirY][static_cast<std::size_t>(counts[15])].Y2, 480);
}

// A key-plan wall or opening written twice is a finding of the check that stops the direct-below calculation,
// named by its first end; a repeat of length 0, or in a house of one storey, is none.
TEST_F(RefusedValuesTest, AKeyPlanElementWrittenTwiceStopsTheDirectBelowCalculation) {
  const std::vector<OrderedList> lists = OrderedLists();
  const auto list = [&lists](const char* label) {
    for (const OrderedList& l : lists)
      if (l.label == QString::fromUtf8(label)) return l;
    ADD_FAILURE() << label;
    return lists[0];
  };
  using R = std::array<int, 7>;
  struct Case {
    const char* what;
    QByteArray file;
    QStringList lines;  // the findings about copies
  };
  const Case cases[] = {
      {"1F X wall", PrintHouseAppending(list("1階X方向の非耐力壁"), {R{64, 896, 352, 896, 0, 0, 0}}),
       {QStringLiteral("1階　Y0通 X0を始点とするX方向非耐力壁が二重に入力されています！")}},
      {"1F Y wall", PrintHouseAppending(list("1階Y方向の非耐力壁"), {R{64, 896, 64, 608, 0, 0, 0}}),
       {QStringLiteral("1階　X0通 Y0を始点とするY方向非耐力壁が二重に入力されています！")}},
      {"2F X wall", PrintHouseAppending(list("2階X方向の非耐力壁"), {R{64, 896, 192, 896, 0, 0, 0}}),
       {QStringLiteral("2階　Y0通 X0を始点とするX方向非耐力壁が二重に入力されています！")}},
      {"2F Y wall", PrintHouseAppending(list("2階Y方向の非耐力壁"), {R{64, 896, 64, 608, 0, 0, 0}}),
       {QStringLiteral("2階　X0通 Y0を始点とするY方向非耐力壁が二重に入力されています！")}},
      {"1F X opening, another kind", PrintHouseAppending(list("1階X方向の開口"), {R{192, 896, 352, 896, 2, 0, 0}}),
       {QStringLiteral("1階　Y0通 X4を始点とするX方向開口が二重に入力されています！")}},
      {"1F Y openings", PrintHouseAppending(list("1階Y方向の開口"), {R{64, 896, 64, 608, 2, 0, 0}, R{64, 896, 64, 608, 2, 0, 0}}),
       {QStringLiteral("1階　X0通 Y0を始点とするY方向開口が二重に入力されています！")}},
      {"2F X opening", PrintHouseAppending(list("2階X方向の開口"), {R{64, 608, 192, 608, 1, 0, 0}}),
       {QStringLiteral("2階　Y9通 X0を始点とするX方向開口が二重に入力されています！")}},
      {"2F Y openings, three", PrintHouseAppending(list("2階Y方向の開口"), {R{64, 800, 64, 704, 3, 0, 0}, R{64, 800, 64, 704, 3, 0, 0}, R{64, 800, 64, 704, 3, 0, 0}}),
       {QStringLiteral("2階　X0通 Y3を始点とするY方向開口が二重に入力されています！"),
        QStringLiteral("2階　X0通 Y3を始点とするY方向開口が二重に入力されています！")}},
      {"two walls of length 0 at one point", PrintHouseAppending(list("2階X方向の非耐力壁"), {R{64, 480, 64, 480, 0, 0, 0}, R{64, 480, 64, 480, 0, 0, 0}}), {}},
      {"one storey", [&] {
         QList<QByteArray> l = Lines(PrintHouseAppending(list("1階X方向の非耐力壁"), {R{64, 896, 352, 896, 0, 0, 0}}));
         l[28] = "0";  // 階数: 平屋
         return JoinCrLf(l);
       }(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenClean(c.file);
    const auto done = Project.Calc.CalcDone_2Storey;
    const double ratio = Project.Balance.WallDirectBelowRatio;
    Check();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    const QStringList memo = Form_InputCheck->MemoLines();
    const QStringList copies = RepeatLines(memo);
    EXPECT_EQ(copies, c.lines);
    if (!c.lines.isEmpty()) {
      EXPECT_TRUE(memo.contains(QStringLiteral("直下率計算結果を中止します！"))) << memo.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(Project.Calc.DirectBelowBlocked, 1);
    }
    // The check computes nothing.
    EXPECT_EQ(Project.Calc.CalcDone_2Storey, done);
    EXPECT_EQ(Project.Balance.WallDirectBelowRatio, ratio);
    Form_InputCheck->hide();
  }
}

// In a house of one storey the upper floor's wind areas are not read, whatever they hold, and -0 is 0: the
// calculation runs and its wind table shows no negative area.
TEST_F(RefusedValuesTest, OneStoreyLeavesTheUpperWindAreasUnread) {
  OpenClean(PrintHouse());
  ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox1, 0));  // 平屋
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit13, QStringLiteral("-5")));
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit14, QStringLiteral("-0")));
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit15, QStringLiteral("-1")));
  Form_Ippan->Edit15->clearFocus();
  TestUi().Clear();
  Check();
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_EQ(Project.StoreyCount, 1);
  ASSERT_NO_FATAL_FAILURE(WallQuantityButton());
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[1], 1);
  EXPECT_EQ(CalcWindow.StringGrid4.Cell(1, 2), QStringLiteral("0.00"));  // 1F X
  EXPECT_EQ(CalcWindow.StringGrid4.Cell(1, 1), QString());               // 2F X
  EXPECT_EQ(Form_Ippan->Edit13->text(), QStringLiteral("-5"));
}

}  // namespace
