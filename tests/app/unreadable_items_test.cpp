// A numeric general item whose text is no number, typed or from a file, stops the calculation that reads it: it
// computes nothing, its sheets stay withdrawn, and each request names the item once; a one-storey house leaves its
// upper items unread. The real windows, offscreen.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "UserInput.h"
#include "app/DiscardChanges.h"
#include "app/JkFixtures.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"

namespace {

// The numeric items: the edit (its text is line edit + 1 of a project file), what applying it says of a text that is
// no number, and how the calculation names it when it refuses.
struct Item {
  int edit;
  const char* applied;
  const char* name;
};
const Item kItems[] = {
    {5, "法定床面積・1階の入力が正しくありません！", "法定床面積・1階"},
    {6, "法定床面積・2階の入力が正しくありません！", "法定床面積・2階"},
    {7, "1階壁量算定用床面積の入力が正しくありません！", "壁量算定用床面積・1階"},
    {8, "2階壁量算定用床面積の入力が正しくありません！", "壁量算定用床面積・2階"},
    {13, "X方向2階見付面積の入力が正しくありません！", "見付面積・2階X方向"},
    {14, "X方向1階見付面積の入力が正しくありません！", "見付面積・1階X方向"},
    {15, "Y方向2階見付面積の入力が正しくありません！", "見付面積・2階Y方向"},
    {16, "Y方向1階見付面積の入力が正しくありません！", "見付面積・1階Y方向"},
    {17, "見付面積に乗ずる数値の入力が正しくありません！", "見付面積に乗ずる数値"},
    {18, "2階階高の数値入力が正しくありません！", "階高・2階"},
    {19, "1階階高の数値入力が正しくありません！", "階高・1階"},
};

// Texts that are no number in the C locale; the last as an input method in full-width mode types 30.50.
const char* const kBadTexts[] = {"nan", "inf", "33,10", "0x10", "", "３０．５０"};

// What the calculation says of an item's text.
QString Refusal(const Item& item, const QString& text) {
  const QString name = QString::fromUtf8(item.name);
  return text.isEmpty() ? name + QStringLiteral("が入力されていません！")
                        : name + QStringLiteral("「") + text + QStringLiteral("」は数値として読めません！");
}

const QString kLShape = QStringLiteral("acceptance/two-storey-l-shape.jk2");

// The grids the wall-quantity calculation fills.
std::vector<ResultGrid> WallGrids() {
  const CalcWindowState& w = CalcWindow;
  return {w.StringGrid1, w.StringGrid2, w.StringGrid3, w.StringGrid4,  w.StringGrid5,
          w.StringGrid6, w.StringGrid7, w.StringGrid8, w.StringGrid9,  w.StringGrid31,
          w.StringGrid32, w.StringGrid33, w.StringGrid34, w.StringGrid41, w.StringGrid42};
}

// What a calculation leaves for the user to see and print.
struct Computed {
  std::vector<ResultGrid> grids;
  QString quickTableCase;
  PerFloorDir<double> seismic, wind;
  decltype(CalcResults::CalcDone_2Storey) done1{}, done2{};
  bool operator==(const Computed&) const = default;
};
Computed TakeComputed() {
  return {WallGrids(), Project.QuickRef.QuickTableCase, Project.Calc.SeismicRequired, Project.Calc.WindRequired,
          Project.Calc.CalcDone_1Storey, Project.Calc.CalcDone_2Storey};
}

// How a text comes into the general items.
enum class Path { File, TypedWithTab, TypedWithoutTab };

class UnreadableItems : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    keeper = std::make_unique<PrintWindowsKeeper>();
  }
  void TearDown() override {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    keeper.reset();
    Form_Nchi->RefreshGrid();
  }

  // 既存ファイル on the bytes of a project; returns what opening it said.
  QStringList Open(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("house%1.jk2").arg(++files));
    EXPECT_TRUE(WriteBytes(path, bytes));
    DiscardChangesOnNextCommand();
    TestUi().Clear();
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    EXPECT_EQ(Project.CurrentFileName, path);
    const QStringList said = TestUi().Messages();
    TestUi().Clear();
    return said;
  }

  void ExpectEachItemStopsTheWallCalculation(Path path);

  QTemporaryDir dir;
  std::unique_ptr<PrintWindowsKeeper> keeper;
  int files = 0;
};

QByteArray House(const QString& name) { return FileBytes(TestDataPath(name)); }

// Runs a request and returns the messages it showed.
template <class F>
QStringList Said(F request) {
  TestUi().Clear();
  request();
  const QStringList said = TestUi().Messages();
  TestUi().Clear();
  return said;
}

void Check() { Form_Main->N6->trigger(); }

void Press(int button) {
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_TRUE(Form_InputCheck->ButtonAt(button)->isEnabled()) << button;
  QTest::mouseClick(Form_InputCheck->ButtonAt(button), Qt::LeftButton);
}

// 入力チェック, then 壁量･四分割･柱径計算: what each request said.
struct Requests {
  QStringList check, calculation;
};
Requests CheckAndCalculate() {
  Requests r;
  r.check = Said(Check);
  r.calculation = Said([] { Press(1); });
  return r;
}

// The print items of the wall-quantity groups refuse, saying what to run first, and open no dialog.
void ExpectWallSheetsWithdrawn() {
  for (QAction* item : {Form_Main->N111, Form_Main->N112, Form_Main->N116}) {
    const QStringList said = Said([item] { item->trigger(); });
    ASSERT_EQ(said.size(), 1) << item->text().toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("を行って下さい！"))) << said[0].toStdString();
    EXPECT_FALSE(Form_Prn->isVisible());
  }
}

void ShowGeneralItems() {
  Form_Main->N2->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Ippan));
}

// The house, calculated: 2F X needs 14.20 x 0.75 = 10.65 m against the wind.
TEST_F(UnreadableItems, TheWorkedHouseComputesNothingUntilItsMultiplierIsANumber) {
  const QByteArray house = House(kLShape);
  ASSERT_EQ(Lines(house)[17], "75");
  Open(WithLine(house, 18, "nan"));
  const Requests r = CheckAndCalculate();
  EXPECT_EQ(r.check, QStringList{"見付面積に乗ずる数値の入力が正しくありません！"});
  EXPECT_EQ(r.calculation, QStringList{"見付面積に乗ずる数値「nan」は数値として読めません！"});
  EXPECT_EQ(CalcWindow.StringGrid4.Cell(3, 1), QString());  // not the 7.10 of the start value 50
  EXPECT_TRUE(Form_InputCheck->isVisible());
  ExpectWallSheetsWithdrawn();

  // The number typed in: the calculation runs and reads it.
  ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit17, QStringLiteral("75")));
  const Requests fixed = CheckAndCalculate();
  EXPECT_EQ(fixed.check, QStringList());
  EXPECT_EQ(fixed.calculation, QStringList());
  EXPECT_EQ(CalcWindow.StringGrid4.Cell(3, 1), QStringLiteral("10.65"));
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[1], 1);
}

// Every item with every text that is no number: 入力チェック names it once with the item's message,
// 壁量･四分割･柱径計算 names it once and computes nothing, the sheets stay withdrawn.
void UnreadableItems::ExpectEachItemStopsTheWallCalculation(Path path) {
  const QByteArray house = House(kLShape);
  if (path != Path::File) {
    // A house calculated, its sheets printable, before the text is typed.
    Open(house);
    const Requests good = CheckAndCalculate();
    ASSERT_EQ(good.calculation, QStringList());
    ASSERT_EQ(Project.Calc.CalcDone_2Storey[1], 1);
  }
  for (const Item& item : kItems) {
    for (const char* bad : kBadTexts) {
      const QString text = QString::fromUtf8(bad);
      SCOPED_TRACE(testing::Message() << "Edit" << item.edit << " \"" << bad << "\"");
      const QString applied = QString::fromUtf8(item.applied);
      QLineEdit* edit = Form_Ippan->EditAt(item.edit);
      const QString good = edit->text();
      QStringList before;  // what opening or typing said
      if (path == Path::File) {
        before = Open(WithLine(house, item.edit + 1, Cp932(text)));
        ASSERT_EQ(edit->text(), text);
        for (const QString& m : before) EXPECT_EQ(m, applied);
      } else {
        ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
        before = Said([&] {
          TypeOver(edit, text);
          if (path == Path::TypedWithTab) QTest::keyClick(edit, Qt::Key_Tab);
        });
      }
      // The storey heights and legal areas warn as their text turns to letters, once (typed, a height also warns
      // of its digits on the way: "3" is too low).
      EXPECT_LE(before.count(applied), 1);

      const Computed computed = TakeComputed();
      const Requests r = CheckAndCalculate();
      EXPECT_EQ(r.check, QStringList{applied});
      EXPECT_EQ(r.calculation, QStringList{Refusal(item, text)});
      EXPECT_TRUE(TakeComputed() == computed);
      EXPECT_TRUE(Form_InputCheck->isVisible());
      ExpectWallSheetsWithdrawn();

      if (path != Path::File) {
        edit->setText(good);
        TestUi().Clear();
      }
    }
  }
}

TEST_F(UnreadableItems, EachItemThatIsNoNumberInAFileStopsTheWallCalculation) {
  ExpectEachItemStopsTheWallCalculation(Path::File);
}

TEST_F(UnreadableItems, EachItemThatIsNoNumberTypedAndLeftWithTabStopsTheWallCalculation) {
  ExpectEachItemStopsTheWallCalculation(Path::TypedWithTab);
}

TEST_F(UnreadableItems, EachItemThatIsNoNumberTypedStopsTheWallCalculation) {
  ExpectEachItemStopsTheWallCalculation(Path::TypedWithoutTab);
}

// One request names an item once. With the general items in front, the N-value, eccentricity and direct-below
// calculations read none of the items and run: the check of their click names the item, the switch to their window
// (which leaves the general items and applies them again) repeats nothing. Leaving after 入力チェック repeats nothing
// either; leaving with another text tells it.
TEST_F(UnreadableItems, EachRequestNamesTheItemOnce) {
  const QString applied = QStringLiteral("X方向1階見付面積の入力が正しくありません！");
  struct Case {
    int button;
    int group;  // the print group it computes
  } cases[] = {{3, 4}, {4, 5}, {5, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Open(House(kLShape));
    ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
    ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit14, QStringLiteral("abc")));
    EXPECT_EQ(Said(Check), QStringList{applied});
    ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
    EXPECT_EQ(Said([&] { Press(c.button); }), QStringList{applied});
    EXPECT_EQ(Project.Calc.CalcDone_2Storey[static_cast<std::size_t>(c.group)], 1);
    EXPECT_NE(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Ippan));
  }

  ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
  EXPECT_EQ(Said(Check), QStringList{applied});
  EXPECT_EQ(Said([] { Form_Main->N3->trigger(); }), QStringList());  // 入力チェック told it
  ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
  EXPECT_EQ(Said([] { Form_Main->N3->trigger(); }), QStringList{applied});
  ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit14, QStringLiteral("abcd")));
  EXPECT_EQ(Said(Check), QStringList{applied});
  ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit17, QStringLiteral("")));
  EXPECT_EQ(Said([] { Form_Main->N3->trigger(); }),
            (QStringList{applied, QStringLiteral("見付面積に乗ずる数値の入力が正しくありません！")}));
  // Several items: the calculation names each, one line each, in the order of the items.
  EXPECT_EQ(CheckAndCalculate().calculation,
            QStringList{QStringLiteral("見付面積・1階X方向「abcd」は数値として読めません！\r"
                                       "見付面積に乗ずる数値が入力されていません！")});
}

// A one-storey house reads none of its upper items (法定床面積・2階, 壁量算定用床面積 2F, 見付面積 2F X and Y,
// 2階階高), typed or from a file: nothing is said of them and the calculation runs.
TEST_F(UnreadableItems, OneStoreyLeavesTheUpperItemsUnread) {
  const int upper[] = {6, 8, 13, 15, 18};
  const QByteArray house = House(QStringLiteral("acceptance/one-storey.jk2"));
  for (const char* bad : kBadTexts) {
    SCOPED_TRACE(bad);
    const QString text = QString::fromUtf8(bad);
    QByteArray file = house;
    for (int edit : upper) file = WithLine(file, edit + 1, Cp932(text));
    EXPECT_EQ(Open(file), QStringList());
    ASSERT_EQ(Project.StoreyCount, 1);
    ASSERT_EQ(Form_Ippan->Edit18->text(), text);
    Requests r = CheckAndCalculate();
    EXPECT_EQ(r.check, QStringList());
    EXPECT_EQ(r.calculation, QStringList());
    EXPECT_EQ(Project.Calc.CalcDone_1Storey[1], 1);

    // Typed over again (2階階高 and 法定床面積・2階 warn as they are typed, as the window always does) and left.
    ASSERT_NO_FATAL_FAILURE(ShowGeneralItems());
    for (int edit : upper) TypeOver(Form_Ippan->EditAt(edit), text + text);
    QTest::keyClick(Form_Ippan->Edit18, Qt::Key_Tab);
    EXPECT_EQ(Said([] { Form_Main->N3->trigger(); }), QStringList());
    r = CheckAndCalculate();
    EXPECT_EQ(r.check, QStringList());
    EXPECT_EQ(r.calculation, QStringList());
    EXPECT_EQ(Project.Calc.CalcDone_1Storey[1], 1);
  }
}

}  // namespace
