// A multiplier changed on 耐力壁定義 after walls are placed is, at once, the value the plan shows and the value the
// check request, the wall-quantity calculation and the printed 壁量-1 use; the real windows, offscreen, with the
// recording print target.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "calc/WallJudgement.h"
#include "draw/RecordingCanvas.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/WallQuantityTableSheet.h"
#include "walls/WallDrawing.h"

namespace {

// The figures a designer reads on the lower floor: the bearing-wall quantities in X and Y, the quasi-wall
// quantity in Y and the design value B + Q in Y.
struct Figures {
  QString bearingX, bearingY, quasiY, designY;
  bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Figures& f) {
  return os << f.bearingX.toStdString() << " / " << f.bearingY.toStdString() << " / " << f.quasiY.toStdString()
            << " / " << f.designY.toStdString();
}

// 入力チェック, then 壁量･四分割･柱径計算, through the menu and the check window's button.
Figures CheckAndCalculate() {
  TestUi().Clear();
  Form_Main->N6->trigger();
  EXPECT_TRUE(Form_InputCheck->isVisible());
  EXPECT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  EXPECT_EQ(TestUi().Messages(), QStringList());
  // Earthquake grid rows: 1 2F X, 2 1F X, 3 2F Y, 4 1F Y; column 4 the design value.
  const CalcResults& r = Project.Calc;
  return {FormatFixed(BearingTotal(r, Floor1F, DirX), 2), FormatFixed(BearingTotal(r, Floor1F, DirY), 2),
          FormatFixed(QuasiTotal(r, Floor1F, DirY), 2), CalcWindow.StringGrid3.Cell(4, 4)};
}

// 壁量-1 as the calculation window's grids stand.
std::unique_ptr<RecordingPrintTarget> PrintSheet() {
  auto t = std::make_unique<RecordingPrintTarget>();
  EXPECT_TRUE(PrintWallQuantityTable(*t, Project, CalcWindow, QStringLiteral("印刷の家")));
  return t;
}

std::vector<Point> PlacesOf(const RecordingCanvas& c, const QString& text) {
  std::vector<Point> places;
  for (const CanvasCall& call : TextCalls(c, text)) places.push_back(At(call));
  return places;
}

// The labels the bearing-wall plan of the lower floor shows for its placed walls.
QStringList PlanLabels() {
  RecordingCanvas c;
  for (Dir d : {DirX, DirY}) DrawPanelWalls(c, Project, Floor1F, d);
  QStringList texts;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text)) texts << call.Text;
  return texts;
}

class DefinitionsReachCalc : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    keeper_ = std::make_unique<PrintWindowsKeeper>();
  }
  void TearDown() override {
    TestUi().Clear();
    keeper_.reset();
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

TEST_F(DefinitionsReachCalc, AFaceTypedReachesTheCalculationAtOnce) {
  // The print house as saved: 面材壁倍率-1 3.7 + 2.4 = 6.1, 面材準耐-3 1.6 + 0.9 = 2.5.
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  Form_InputCheck->hide();
  const Figures saved = CheckAndCalculate();
  EXPECT_EQ(saved, (Figures{"54.52", "51.61", "5.88", "57.49"}));
  // Where 壁量-1 prints these figures.
  const auto before = PrintSheet();
  const std::vector<Point> placesX = PlacesOf(PageOf(*before), saved.bearingX);
  const std::vector<Point> placesY = PlacesOf(PageOf(*before), saved.bearingY);
  const std::vector<Point> placesDesignY = PlacesOf(PageOf(*before), saved.designY);
  ASSERT_FALSE(placesX.empty());
  ASSERT_FALSE(placesY.empty());
  ASSERT_FALSE(placesDesignY.empty());

  // The bearing-wall window, activated once as the menu shows it; then only its definitions page is worked on.
  Form_Main->N5->trigger();
  RunFormActivate(Form_Wall);
  ASSERT_NO_FATAL_FAILURE(PickPage(WallPage::Definitions));
  ASSERT_TRUE(PlanLabels().contains(QStringLiteral("6.1")));

  // 片面(1) of 面材壁倍率-1 typed from 3.7 to 5.0: the sum, the placing page's edit, the multiplier and the plan
  // labels move together.
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Wall->Edit20, QStringLiteral("5.0")));
  EXPECT_EQ(Form_Wall->Edit36->text(), QStringLiteral("7.4"));
  EXPECT_EQ(Form_Wall->Edit1->text(), QStringLiteral("7.4"));
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 7.4);
  EXPECT_TRUE(PlanLabels().contains(QStringLiteral("7.4")));
  EXPECT_FALSE(PlanLabels().contains(QStringLiteral("6.1")));

  // 片面(1) of 面材準耐-3 from 1.6 to 1.0: 1.9.
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Wall->Edit32, QStringLiteral("1.0")));
  EXPECT_EQ(Form_Wall->Edit42->text(), QStringLiteral("1.9"));
  EXPECT_EQ(Form_Wall->Edit9->text(), QStringLiteral("1.9"));
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[3], 1.9);

  // Without another look at the bearing-wall window: the check and the calculation take the new kinds.
  const Figures changed = CheckAndCalculate();
  EXPECT_EQ(changed, (Figures{"57.90", "59.22", "4.47", "63.69"}));
  const auto after = PrintSheet();
  for (const Point& p : placesX) EXPECT_EQ(TextsAt(PageOf(*after), p), QStringList{changed.bearingX});
  for (const Point& p : placesY) EXPECT_EQ(TextsAt(PageOf(*after), p), QStringList{changed.bearingY});
  for (const Point& p : placesDesignY) EXPECT_EQ(TextsAt(PageOf(*after), p), QStringList{changed.designY});

  // A face half typed is no number yet: the sum, the multiplier and the calculation keep the last valid value.
  ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Wall->Edit20, QStringLiteral("-")));
  EXPECT_EQ(Form_Wall->Edit36->text(), QStringLiteral("7.4"));
  EXPECT_EQ(Form_Wall->Edit1->text(), QStringLiteral("7.4"));
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 7.4);
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(CheckAndCalculate(), changed);
}

// A specification picked from a list is a change of the sum as well.
TEST_F(DefinitionsReachCalc, AListPickedReachesTheMultiplier) {
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  Form_InputCheck->hide();
  Form_Main->N5->trigger();
  RunFormActivate(Form_Wall);
  ASSERT_NO_FATAL_FAILURE(PickPage(WallPage::Definitions));
  // 面材壁倍率-2, face (1): "耐力なし材" writes 0.0, the sum is face (2) alone.
  ASSERT_NO_FATAL_FAILURE(PickItem(Form_Wall->ComboBox3, 5));
  EXPECT_EQ(Form_Wall->Edit37->text(), QStringLiteral("0.9"));
  EXPECT_EQ(Form_Wall->Edit2->text(), QStringLiteral("0.9"));
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[2], 0.9);
}

}  // namespace
