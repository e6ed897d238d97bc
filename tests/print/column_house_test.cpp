// A worked two-storey house taken through the menu (open, check, 壁量･四分割･柱径計算, 柱小径計算) prints 柱-1, 柱-2
// and 柱-3 from what the column check left, at s = 1.4; the real windows offscreen, recording print target.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/CalcFixtures.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"

namespace {

class ColumnHouse : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    target_.WidthPortrait = 4792;  // s = 1.4
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target_)); });
  }
  void TearDown() override { keeper_.reset(); }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  RecordingPrintTarget target_;
};

TEST_F(ColumnHouse, TwoStoreyLShapeColumnSheets) {
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_, calc_test::CasePath(QStringLiteral("two-storey-l-shape"), ".jk2")));
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  TestUi().Clear();
  Form_Main->N116->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  const auto& jobs_ = target_.Jobs();
  ASSERT_EQ(jobs_.size(), 3u);

  // 柱-1 at s = 1.4: c(i) = Trunc((100 + 80i) × 1.4), r(j) = Trunc((400 + 30j) × 1.4).
  // The lower floor's 28 columns and the upper floor's 24 in one block each.
  const RecordingCanvas& table = *jobs_[0].Pages.at(0);
  EXPECT_EQ(jobs_[0].Pages.size(), 1u);
  EXPECT_EQ(table.CallsOf(CanvasOp::Text).size(), 4u + 2 + 6 * 29 + 6 * 25);
  const auto first = TextCalls(table, QStringLiteral("X0"));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(At(first[0]), (std::array<int, 2>{364, 812}));   // row 1: c2 = 260 × 1.4, r6 = 580 × 1.4
  const auto upper = TextCalls(table, QStringLiteral("2階"));
  ASSERT_EQ(upper.size(), 24u);
  EXPECT_EQ(At(upper[0]), (std::array<int, 2>{3836, 812}));  // c33 = 2740 × 1.4
  EXPECT_EQ(At(OneText(table, QStringLiteral("2階柱"))), (std::array<int, 2>{3165, 630}));

  // 柱-2: every lower column passed, 28 rings beside the legend's. The first
  // column (64, 896), 105: P = (Round(260.02 × 1.4), Round(3258.65 × 1.4)) =
  // (Round(364.028), Round(4562.11)) = (364, 4562), d = 21; label at
  // P − (84, 74): its box (6 pt, 50 px at 600 dpi) ends above the ring's
  // outline at P.y − 21 − 3. The sixth (128, 896), 120: x = Round(460.66 × 1.4) = Round(644.924) = 645.
  const RecordingCanvas& plan1 = *jobs_[1].Pages.at(0);
  const auto rings = plan1.CallsOf(CanvasOp::Ellipse);
  ASSERT_EQ(rings.size(), 1u + 28);
  EXPECT_EQ(BoxOf(rings[1]), (std::array<int, 4>{343, 4541, 385, 4583}));
  EXPECT_EQ(BoxOf(rings[6]), (std::array<int, 4>{624, 4541, 666, 4583}));
  std::vector<CanvasCall> labels;
  for (const CanvasCall& c : plan1.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 6) labels.push_back(c);
  ASSERT_EQ(labels.size(), 28u);
  EXPECT_EQ(labels[0].Text, QStringLiteral("105"));
  EXPECT_EQ(At(labels[0]), (std::array<int, 2>{280, 4488}));
  EXPECT_EQ(labels[5].Text, QStringLiteral("120"));
  EXPECT_EQ(At(labels[5]), (std::array<int, 2>{561, 4488}));

  // 柱-3: the 24 upper columns; the first (128, 896), 105.
  const RecordingCanvas& plan2 = *jobs_[2].Pages.at(0);
  const auto rings2 = plan2.CallsOf(CanvasOp::Ellipse);
  ASSERT_EQ(rings2.size(), 1u + 24);
  EXPECT_EQ(BoxOf(rings2[1]), (std::array<int, 4>{624, 4541, 666, 4583}));
  EXPECT_EQ(OneText(plan2, QStringLiteral("２階　柱伏図")).Y1, 252);
  EXPECT_EQ(Project.Print.SheetCode, QStringLiteral("柱-3"));
}

}  // namespace
