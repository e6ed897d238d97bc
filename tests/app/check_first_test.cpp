// A calculation button of the input-check window computes only on a check of the project as it now stands: after
// another house is opened, after an edit, and at start it gives what a fresh check of the project gives or stops
// with that check's findings; 既存ファイル empties the result windows; the real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "nvalue/Unit_Nchi.h"
#include "ui/Unit_PlanBox.h"
#include "ui/Unit_StringGrid.h"

namespace {

// Every grid of the calculation window and of the eccentricity window, by name.
struct NamedGrid {
  const char* name;
  ResultGrid* (*of)(CalcWindowState&);
};
#define GRID(member) {#member, [](CalcWindowState& w) { return &w.member; }}
const NamedGrid kGrids[] = {
    GRID(StringGrid1),  GRID(StringGrid2),  GRID(StringGrid3),  GRID(StringGrid4),  GRID(StringGrid5),
    GRID(StringGrid6),  GRID(StringGrid7),  GRID(StringGrid8),  GRID(StringGrid9),  GRID(StringGrid31),
    GRID(StringGrid32), GRID(StringGrid33), GRID(StringGrid34), GRID(StringGrid37), GRID(StringGrid38),
    GRID(StringGrid39), GRID(StringGrid41), GRID(StringGrid42), GRID(Fes.StringGrid13), GRID(Fes.StringGrid23),
};
#undef GRID

// What a run leaves for the user to see and print.
struct Figures {
  QStringList memo;
  std::array<bool, 7> enabled{};
  CalcWindowState grids;
  NValueWindowState nvalue;
  std::array<int, 7> one{}, two{};
  PerFloor<ColumnList> columns{};
  bool checkVisible = false;
};

Figures Take() {
  Figures f;
  f.memo = Form_InputCheck->MemoLines();
  for (int b : {1, 3, 4, 5}) f.enabled[static_cast<std::size_t>(b)] = Form_InputCheck->ButtonAt(b)->isEnabled();
  f.grids = CalcWindow;
  f.nvalue = NValueWindow;
  f.one = Project.Calc.CalcDone_1Storey;
  f.two = Project.Calc.CalcDone_2Storey;
  f.columns = Project.Columns;
  f.checkVisible = Form_InputCheck->isVisible();
  return f;
}

void ExpectSame(const Figures& got, const Figures& fresh) {
  EXPECT_EQ(got.memo, fresh.memo);
  EXPECT_EQ(got.enabled, fresh.enabled);
  EXPECT_EQ(got.one, fresh.one);
  EXPECT_EQ(got.two, fresh.two);
  EXPECT_EQ(got.columns, fresh.columns);
  EXPECT_EQ(got.checkVisible, fresh.checkVisible);
  EXPECT_EQ(got.nvalue.StringGrid1, fresh.nvalue.StringGrid1);
  EXPECT_EQ(got.nvalue.SpeedButtonCaption, fresh.nvalue.SpeedButtonCaption);
  Figures copy = got, freshCopy = fresh;
  for (const NamedGrid& g : kGrids) EXPECT_TRUE(*g.of(copy.grids) == *g.of(freshCopy.grids)) << g.name;
}

class CheckFirst : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    saved_ = std::make_unique<SavedWindows>();
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
    savedNValue_ = std::make_unique<NValueWindowState>(NValueWindow);
    TestUi().Clear();
  }
  void TearDown() override {
    TestUi().Clear();
    Form_InputCheck->hide();
    saved_->Restore();
    CalcWindow = *savedGrids_;
    NValueWindow = *savedNValue_;
    Form_Calc->RefreshGrids();
    Form_Nchi->RefreshGrid();
    Form_Nchi->RefreshFrameButtons();
  }

  // A copy of a fixture under tests/data, opened through 既存ファイル.
  void Open(const QString& fixture) {
    const QString path = dir_.filePath(QString::number(++opened_) + QStringLiteral(".jk2"));
    ASSERT_TRUE(QFile::copy(TestDataPath(fixture), path));
    DiscardChangesOnNextCommand();
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    ASSERT_EQ(Project.CurrentFileName, path);
    TestUi().Clear();  // the range warnings the general items give for the loaded texts
  }
  static void Check() {
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    TestUi().Clear();
  }
  // キープラン入力, 一般事項 and 耐力壁配置 brought up in turn, as a user looks at a house.
  static void LookAt() {
    Form_Main->N3->trigger();
    Form_Main->N2->trigger();
    Form_Main->N5->trigger();
    QApplication::processEvents();
    TestUi().Clear();
  }
  static void Press(int button) {
    QPushButton* b = Form_InputCheck->ButtonAt(button);
    ASSERT_TRUE(b->isVisible());
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }

  QTemporaryDir dir_;
  int opened_ = 0;
  std::unique_ptr<SavedWindows> saved_;
  std::unique_ptr<CalcWindowState> savedGrids_;
  std::unique_ptr<NValueWindowState> savedNValue_;
};

struct PairCase {
  const char* name;
  const char* first;   // checked and calculated first
  const char* second;  // opened while the check window stays open
  int firstButton;     // 4 or 5: the check window stays open
  int button;          // pressed in the still-open window
};

class AnotherHouse : public CheckFirst, public testing::WithParamInterface<PairCase> {};

// House N checked and calculated, house A opened and looked at, then a button of the check window still showing
// N's findings: the figures of a fresh check of A and that button.
TEST_P(AnotherHouse, ButtonGivesTheFiguresOfAFreshCheck) {
  const PairCase& c = GetParam();
  const QString first = QString::fromLatin1(c.first), second = QString::fromLatin1(c.second);

  Open(second);
  Check();
  const bool runs = Form_InputCheck->ButtonAt(c.button)->isEnabled();
  if (runs) Press(c.button);
  if (c.button == 1 && runs) ASSERT_EQ(TestUi().Messages(), QStringList());
  const QStringList freshMessages = TestUi().Messages();
  const Figures fresh = Take();
  TestUi().Clear();

  Open(first);
  Check();
  Press(c.firstButton);
  ASSERT_TRUE(Form_InputCheck->isVisible());
  const QStringList firstMemo = Form_InputCheck->MemoLines();
  TestUi().Clear();
  Open(second);
  LookAt();
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_EQ(Form_InputCheck->MemoLines(), firstMemo);  // 既存ファイル leaves the check window alone
  Form_InputCheck->ButtonAt(c.button)->setEnabled(true);
  Press(c.button);

  EXPECT_EQ(TestUi().Messages(), freshMessages);
  ExpectSame(Take(), fresh);
}

const PairCase kPairs[] = {
    // The print house has quasi-bearing walls on both floors; the L-shaped house is worked in its expected file.
    {"WallQuantityAfterEccentricity", "print_house.jk2", "acceptance/two-storey-l-shape.jk2", 4, 1},
    {"EccentricityAfterEccentricity", "print_house.jk2", "acceptance/two-storey-l-shape.jk2", 4, 4},
    {"NValueAfterDirectBelow", "acceptance/two-storey-l-shape.jk2", "print_house.jk2", 5, 3},
    {"WallQuantityOfOneStorey", "acceptance/two-storey-carry-down.jk2", "acceptance/one-storey.jk2", 4, 1},
    // A house the check stops: the button shows its findings and computes nothing.
    {"StoppedByTheCheck", "print_house.jk2", "acceptance/check-stops.jk2", 4, 1},
    {"DirectBelowStoppedByTheCheck", "print_house.jk2", "acceptance/check-stops.jk2", 4, 5},
};

INSTANTIATE_TEST_SUITE_P(Pairs, AnotherHouse, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// The worked figures of the L-shaped house after the print house's eccentricity calculation: the earthquake
// judgement of its expected file, not one made with the print house's quasi-bearing walls.
TEST_F(CheckFirst, WallQuantityAfterAnotherHouseMatchesTheWorkedHouse) {
  Open(QStringLiteral("print_house.jk2"));
  Check();
  Press(4);
  Open(QStringLiteral("acceptance/two-storey-l-shape.jk2"));
  Press(1);
  ASSERT_FALSE(Form_InputCheck->isVisible());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  QFile f(TestDataPath(QStringLiteral("acceptance/two-storey-l-shape.expected.json")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QJsonObject grids =
      QJsonDocument::fromJson(f.readAll()).object()["expected"].toObject()["grids"].toObject();
  for (const char* name : {"StringGrid3", "StringGrid5", "StringGrid9"}) {
    SCOPED_TRACE(name);
    const ResultGrid* g = nullptr;
    for (const NamedGrid& n : kGrids)
      if (qstrcmp(n.name, name) == 0) g = n.of(CalcWindow);
    ASSERT_TRUE(g);
    const QJsonArray rows = grids[QString::fromLatin1(name)].toObject()["cells"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    for (int r = 0; r < rows.size(); ++r)
      for (int col = 0; col < rows[r].toArray().size(); ++col)
        EXPECT_EQ(g->Cell(col, r), rows[r][col].isNull() ? QString() : rows[r][col].toString())
            << "(" << col << ", " << r << ")";
  }
}

// An edit in the general items after the check (the check window stays open beside them): the button applies
// and checks it first, so its figures are those of a check made after the edit.
TEST_F(CheckFirst, EditAfterTheCheckThenTheButton) {
  const QString house = QStringLiteral("acceptance/two-storey-l-shape.jk2");
  auto typeArea = [] {
    Form_Main->N2->trigger();
    QLineEdit* edit = Form_Ippan->EditAt(7);  // 1階 壁量算定用床面積
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("90.00"));
    TestUi().Clear();
  };
  Open(house);
  Check();
  Press(1);
  const Figures before = Take();

  Open(house);
  typeArea();
  Check();
  Press(1);
  const Figures fresh = Take();
  ASSERT_NE(fresh.grids.StringGrid3, before.grids.StringGrid3);  // the edit shows in the judgement

  Open(house);
  Check();
  typeArea();
  Form_InputCheck->show();
  Press(1);
  ExpectSame(Take(), fresh);
}

// The start-up window: an empty memo and every button enabled; each calculation button checks the new project
// first, shows the findings and computes nothing.
TEST_F(CheckFirst, StartUpButtonsCheckFirst) {
  EXPECT_EQ(Startup().checkMemo, QString());
  for (int b : {1, 3, 4, 5, 6}) EXPECT_TRUE(Startup().checkButtonEnabled[static_cast<std::size_t>(b)]) << b;

  DiscardChangesOnNextCommand();
  NewProjectCommand();
  TestUi().Clear();
  const std::array<int, 7> none{};
  for (int b : {1, 3, 4, 5}) {
    SCOPED_TRACE(b);
    // As the program starts: nothing checked yet.
    Form_InputCheck->Memo1->clear();
    for (int k : {1, 3, 4, 5, 6}) Form_InputCheck->ButtonAt(k)->setEnabled(true);
    Form_InputCheck->show();
    int asked = 0;
    const auto c1 = QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormMaximized, [&] { ++asked; });
    const auto c2 = QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormKeepingState, [&] { ++asked; });
    Press(b);
    QObject::disconnect(c1);
    QObject::disconnect(c2);

    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Form_InputCheck->isVisible());
    const QStringList memo = Form_InputCheck->MemoLines();
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_TRUE(memo.contains(QStringLiteral("１階X方向耐力壁の入力が不十分です")));
    EXPECT_EQ(memo.last(), QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！"));
    for (int k : {1, 3, 4, 5}) EXPECT_FALSE(Form_InputCheck->ButtonAt(k)->isEnabled()) << k;
    EXPECT_TRUE(Form_InputCheck->Button6->isEnabled());
    EXPECT_EQ(Project.Calc.CalcDone_1Storey, none);
    EXPECT_EQ(Project.Calc.CalcDone_2Storey, none);
    CalcWindowState fresh;
    for (const NamedGrid& g : kGrids) EXPECT_TRUE(*g.of(CalcWindow) == *g.of(fresh)) << g.name;
    EXPECT_EQ(NValueWindow.StringGrid1, NValueWindowState().StringGrid1);
    EXPECT_EQ(TestUi().Messages(), QStringList());
  }
}

// A request the check refuses (a multiplier that is no whole number of tenths) leaves neither the findings of an
// earlier check nor an enabled calculation button.
TEST_F(CheckFirst, RefusedRequestLeavesNoEnabledCalculation) {
  Open(QStringLiteral("print_house.jk2"));
  Check();
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled());
  Form_Main->N5->trigger();
  Project.PanelWallMultiplier[1] = 2.55;  // as a file holding it leaves the kind
  Form_Main->N6->trigger();
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_EQ(Form_InputCheck->MemoLines(), QStringList());
  for (int b : {1, 3, 4, 5}) EXPECT_FALSE(Form_InputCheck->ButtonAt(b)->isEnabled()) << b;
  EXPECT_TRUE(Form_InputCheck->Button6->isEnabled());
}

// After a stopped check the 柱の小径 page writes nothing into the columns: the house's general items give no row
// of the quick table (Co 0.3), and the lookup of the house calculated before is not used.
TEST_F(CheckFirst, ColumnPageAfterAStoppedCheckWritesNothing) {
  Open(QStringLiteral("print_house.jk2"));
  Check();
  Press(1);
  ASSERT_FALSE(Project.QuickRef.ColumnDia_2Storey1F.isEmpty());

  Open(QStringLiteral("acceptance/check-stops.jk2"));
  Form_Main->N2->trigger();
  Form_Ippan->ListBox5->setCurrentRow(1);  // Co 0.3
  Form_InputCheck->show();
  Form_InputCheck->Button1->setEnabled(true);
  Press(1);
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_FALSE(Form_InputCheck->MemoLines().isEmpty());
  ASSERT_EQ(Form_InputCheck->MemoLines().last(), QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！"));
  const ColumnList before = Project.Columns[Floor1F];
  ASSERT_GT(Project.ColumnCount[Floor1F], 0);

  ShowForm(Form_Calc);
  Form_Calc->PageControl1->setCurrentIndex(2);  // 柱の小径
  Form_Calc->PageControl4->setCurrentIndex(0);  // 1階
  Form_Calc->PageControl4->setCurrentIndex(1);
  Form_Calc->PageControl4->setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(Project.Columns[Floor1F], before);
  EXPECT_EQ(CalcWindow.StringGrid41, CalcWindowState().StringGrid41);
}

// After 既存ファイル the result windows show nothing of the house calculated before: their grids and frame buttons
// as a fresh program has them, and nothing left for their pages to draw (the quasi-bearing tables, the N-value rows,
// the direct-below lines and the gravity and eccentricity figures the reset used to keep).
TEST_F(CheckFirst, ResultWindowsAfterOpeningAreEmpty) {
  Open(QStringLiteral("print_house.jk2"));
  Check();
  for (int b : {1, 3, 4, 5}) {
    Form_InputCheck->show();
    Press(b);
  }
  ASSERT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{0, 0, 0, 1, 0, 1, 1}));
  ASSERT_NE(CalcWindow.StringGrid3, CalcWindowState().StringGrid3);
  ASSERT_NE(NValueWindow.StringGrid1, NValueWindowState().StringGrid1);
  int quasi = 0;
  for (const auto& f : Project.Calc.QuasiWallCount) quasi += f[DirX] + f[DirY];
  ASSERT_GT(quasi, 0);
  ASSERT_GT(Project.Balance.DirectBelowLineCount[DirX], 0);

  Open(QStringLiteral("acceptance/one-storey.jk2"));
  CalcWindowState fresh;
  for (const NamedGrid& g : kGrids) EXPECT_TRUE(*g.of(CalcWindow) == *g.of(fresh)) << g.name;
  EXPECT_EQ(NValueWindow.StringGrid1, NValueWindowState().StringGrid1);
  for (int k = 1; k <= kFrameButtonCount; ++k) EXPECT_EQ(NValueWindow.Caption(k), QString()) << k;
  // The views show the emptied grids and buttons.
  const auto* judgement = Form_Calc->StringGrid3->model();
  EXPECT_EQ(judgement->data(judgement->index(2, 6)).toString(), QString());
  EXPECT_EQ(Form_Fes->StringGrid13->model()->data(Form_Fes->StringGrid13->model()->index(1, 1)).toString(), QString());
  EXPECT_EQ(Form_Nchi->StringGrid1->model()->rowCount(), NValueWindowState().StringGrid1.RowCount());
  EXPECT_EQ(Form_Nchi->SpeedButton[1]->text(), QString());
  // What the pages draw from.
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      EXPECT_EQ(Project.Calc.QuasiWallCount[f][d], 0);
      EXPECT_EQ(Project.Calc.BearingWallSegmentCount[f][d], 0);
      EXPECT_EQ(Project.NValue.NValueRowCount[f][d], 0);
      EXPECT_EQ(Project.Calc.QuasiQuantityPerLineX[f][110], 0);
    }
  EXPECT_EQ(Project.Balance.DirectBelowLineCount[DirX], 0);
  EXPECT_EQ(Project.Balance.DirectBelowColumnTotal, 0);
  for (Floor f : {Floor1F, Floor2F}) EXPECT_EQ(Project.Balance.RigidityMomentsY[f][110], 0);
  EXPECT_TRUE(Project.QuickRef.ColumnDia_2Storey1F.isEmpty());
}

}  // namespace
