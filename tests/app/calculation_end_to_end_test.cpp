// A worked two-storey house taken through the menu as a user does (open, check, 壁量･四分割･柱径計算, the print
// items, 直下率計算, save and reopen) shows the worked results in every grid of the calculation window, prints
// only what ran and saves its columns in their checked order; the real windows, offscreen.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Main.h"
#include "calc/CalcFixtures.h"
#include "calc/Unit_Calc.h"
#include "ui/Unit_StringGrid.h"
#include "calc/Unit_InputCheck.h"
#include "file/ProjectFile.h"
#include "model/CalcWindowState.h"
#include "print/Unit_Prn.h"

using namespace calc_test;

namespace {

struct NamedGrid {
  const char* name;
  ResultGrid CalcWindowState::*model;
  TStringGrid* TForm_Calc::*view;
};

// The grids the wall-quantity calculation and the column check fill.
const NamedGrid kGrids[] = {
    {"StringGrid1", &CalcWindowState::StringGrid1, &TForm_Calc::StringGrid1},
    {"StringGrid2", &CalcWindowState::StringGrid2, &TForm_Calc::StringGrid2},
    {"StringGrid3", &CalcWindowState::StringGrid3, &TForm_Calc::StringGrid3},
    {"StringGrid4", &CalcWindowState::StringGrid4, &TForm_Calc::StringGrid4},
    {"StringGrid5", &CalcWindowState::StringGrid5, &TForm_Calc::StringGrid5},
    {"StringGrid6", &CalcWindowState::StringGrid6, &TForm_Calc::StringGrid6},
    {"StringGrid7", &CalcWindowState::StringGrid7, &TForm_Calc::StringGrid7},
    {"StringGrid8", &CalcWindowState::StringGrid8, &TForm_Calc::StringGrid8},
    {"StringGrid9", &CalcWindowState::StringGrid9, &TForm_Calc::StringGrid9},
    {"StringGrid41", &CalcWindowState::StringGrid41, &TForm_Calc::StringGrid41},
    {"StringGrid42", &CalcWindowState::StringGrid42, &TForm_Calc::StringGrid42},
};

QString Shown(const TStringGrid* view, int col, int row) {
  return view->model()->data(view->model()->index(row, col)).toString();
}

class CalculationEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    saved_ = std::make_unique<SavedWindows>();
    savedGrids_ = std::make_unique<CalcWindowState>(CalcWindow);
    CalcWindow = CalcWindowState();  // a fresh program's grids
    Form_Calc->RefreshGrids();
    Form_Prn->hide();
    TestUi().Clear();
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    Form_Prn->hide();
    Form_InputCheck->hide();
    saved_->Restore();
    CalcWindow = *savedGrids_;
    Form_Calc->RefreshGrids();
  }

  QTemporaryDir dir_;
  std::unique_ptr<SavedWindows> saved_;
  std::unique_ptr<CalcWindowState> savedGrids_;
};

TEST_F(CalculationEndToEnd, TwoStoreyHouseThroughTheMenu) {
  const QString name = QStringLiteral("two-storey-l-shape");
  const QJsonObject e = Expected(name);
  ASSERT_FALSE(e.isEmpty());
  const QString path = dir_.filePath(name + QStringLiteral(".jk2"));
  ASSERT_TRUE(QFile::copy(CasePath(name, ".jk2"), path));
  // Flags of an earlier project in this run are gone with the open.
  Project.Calc.CalcDone_2Storey.fill(1);

  // 既存ファイル, then 入力チェック・壁量ほか.
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  ASSERT_EQ(Project.CurrentFileName, path);
  TestUi().Clear();
  Form_Main->N6->trigger();
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{}));

  // Nothing has run: the print items say what to run first.
  Form_Main->N116->trigger();
  EXPECT_EQ(TestUi().Messages(), QStringList{"まず壁量・四分割・柱のを行って下さい！"});
  EXPECT_FALSE(Form_Prn->isVisible());
  TestUi().Clear();

  // 壁量･四分割･柱径計算.
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_FALSE(Form_InputCheck->isVisible());
  EXPECT_EQ(Project.Calc.CalcDone_1Storey, (std::array<int, 7>{}));
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));

  // Every grid the calculation fills, in the model and on screen, cell by cell.
  const QJsonObject grids = e["grids"].toObject();
  for (const NamedGrid& g : kGrids) {
    SCOPED_TRACE(g.name);
    const QJsonObject expected = grids[QString::fromLatin1(g.name)].toObject();
    ASSERT_FALSE(expected.isEmpty());
    const ResultGrid& model = CalcWindow.*g.model;
    const TStringGrid* view = Form_Calc->*g.view;
    EXPECT_EQ(model.ColCount(), expected["cols"].toInt());
    EXPECT_EQ(model.RowCount(), expected["rows"].toInt());
    EXPECT_EQ(view->model()->columnCount(), model.ColCount());
    EXPECT_EQ(view->model()->rowCount(), model.RowCount());
    const QJsonArray rows = expected["cells"].toArray();
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < rows[r].toArray().size(); ++c) {
        const QString cell = rows[r][c].isNull() ? QString() : rows[r][c].toString();
        EXPECT_EQ(model.Cell(c, r), cell) << "(" << c << ", " << r << ")";
        EXPECT_EQ(Shown(view, c, r), cell) << "view (" << c << ", " << r << ")";
      }
  }

  // The column group prints now; the N-value group does not.
  Form_Main->N116->trigger();
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_EQ(Form_Prn->ShownChoice(), 3);
  Form_Prn->hide();
  Form_Main->N113->trigger();
  EXPECT_EQ(TestUi().Messages(), QStringList{"まずＮ値計算を行って下さい！"});
  EXPECT_FALSE(Form_Prn->isVisible());
  TestUi().Clear();

  // 直下率計算 from the check window (both floors have key-plan walls).
  Form_Main->N6->trigger();
  QTest::mouseClick(Form_InputCheck->Button5, Qt::LeftButton);
  EXPECT_TRUE(Form_InputCheck->isVisible());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 1}));
  Form_Main->N115->trigger();
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_EQ(Form_Prn->ShownChoice(), 6);
  Form_Prn->hide();

  // 上書保存, then the file opened again: the columns in their checked order.
  Form_Main->N13->trigger();
  EXPECT_EQ(TestUi().Messages(), QStringList());
  auto fresh = std::make_unique<ProjectData>();
  ResetProjectData(*fresh);
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError error;
  ASSERT_TRUE(LoadProjectFile(path, *fresh, *loaded, &error));
  const QJsonObject saved = e["column_records_saved"].toObject();
  for (Floor f : {Floor1F, Floor2F}) {
    const QJsonArray rows = saved[f == Floor1F ? "1F" : "2F"].toArray();
    ASSERT_EQ(loaded->ColumnCount[f], rows.size());
    for (int i = 0; i < rows.size(); ++i) {
      const PlanColumn& c = loaded->Columns[f][static_cast<std::size_t>(i + 1)];
      const QJsonArray r = rows[i].toArray();
      EXPECT_EQ((std::array{c.X, c.Y, c.Size, c.Class, c.RequiredSize, c.Result}),
                (std::array{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt()}))
          << (f == Floor1F ? "1F " : "2F ") << i + 1;
    }
  }
}

}  // namespace
