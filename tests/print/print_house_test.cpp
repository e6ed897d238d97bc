// The small two-storey print house, opened and checked through the menu and run through every calculation, prints
// 柱-1, 柱-2 and 柱-3 with the figures worked by hand at s = 1 and s = 1.4; real windows offscreen, recording target.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "balance/DirectBelow.h"
#include "calc/CalcLauncher.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "nvalue/NValueTable.h"
#include "print/Unit_Prn.h"

namespace {

// The house (tests/data/print_house.jk2, written by make_print_house.py).
// Lower floor, 9 x 9 grid steps (X 64..352, Y 896..608), seven columns; upper
// floor its left part (X 64..192), five columns; the upper floor's quarter
// rectangle (64, 896)-(192, 608) covers the lower columns at X 64 and 192.
//
// The column check sorts each floor by X, then Y from the bottom up, and
// writes grid texts X = (x − 64) / 32, Y = (896 − y) / 32:
//   lower  (64,896)  105 → X0 Y0 2F直下     upper  (64,896)   90 → X0 Y0 2階
//          (64,608)   90 → X0 Y9 2F直下            (64,608)  105 → X0 Y9 2階
//          (192,896)  90 → X4 Y0 2F直下            (192,896) 120 → X4 Y0 2階
//          (192,608) 120 → X4 Y9 2F直下            (192,768) 105 → X4 Y4 2階
//          (352,896) 120 → X9 Y0 平屋              (192,608)  90 → X4 Y9 2階
//          (352,768)  90 → X9 Y4 平屋
//          (352,608) 105 → X9 Y9 平屋
// Required sizes from the quick table of this house: 2F直下 105, 平屋 90,
// 2階 90; a column fits when its size is at least the required one, so the
// lower floor's 90s under the upper floor fail and every upper column fits.
struct TableRow {
  const char* x;
  const char* y;
  const char* size;
  const char* cls;
  const char* required;
  const char* judgement;
};
const TableRow kLower[] = {
    {"X0", "Y0", "105", "2F直下", "105", "OK"}, {"X0", "Y9", "90", "2F直下", "105", "NG"},
    {"X4", "Y0", "90", "2F直下", "105", "NG"},  {"X4", "Y9", "120", "2F直下", "105", "OK"},
    {"X9", "Y0", "120", "平屋", "90", "OK"},    {"X9", "Y4", "90", "平屋", "90", "OK"},
    {"X9", "Y9", "105", "平屋", "90", "OK"},
};
const TableRow kUpper[] = {
    {"X0", "Y0", "90", "2階", "90", "OK"},  {"X0", "Y9", "105", "2階", "90", "OK"},
    {"X4", "Y0", "120", "2階", "90", "OK"}, {"X4", "Y4", "105", "2階", "90", "OK"},
    {"X4", "Y9", "90", "2階", "90", "OK"},
};

// Page point of a column: P = (Round((X × 3.135 + 59.38) × s), Round((Y × 3.135 + 449.69) × s)).
//   X  64: 260.02   → s 1: 260,  s 1.4: Round(364.028)  = 364
//   X 192: 661.30   → s 1: 661,  s 1.4: Round(925.82)   = 926
//   X 352: 1162.90  → s 1: 1163, s 1.4: Round(1628.06)  = 1628
//   Y 896: 3258.65  → s 1: 3259, s 1.4: Round(4562.11)  = 4562
//   Y 768: 2857.37  → s 1: 2857, s 1.4: Round(4000.318) = 4000
//   Y 608: 2355.77  → s 1: 2356, s 1.4: Round(3298.078) = 3298
struct PlanMark {
  const char* size;
  bool fit;
  Point p1;   // s = 1
  Point p14;  // s = 1.4
};
const PlanMark kLowerMarks[] = {
    {"105", true, {260, 3259}, {364, 4562}},  {"90", false, {260, 2356}, {364, 3298}},
    {"90", false, {661, 3259}, {926, 4562}},   {"120", true, {661, 2356}, {926, 3298}},
    {"120", true, {1163, 3259}, {1628, 4562}}, {"90", true, {1163, 2857}, {1628, 4000}},
    {"105", true, {1163, 2356}, {1628, 3298}},
};
const PlanMark kUpperMarks[] = {
    {"90", true, {260, 3259}, {364, 4562}}, {"105", true, {260, 2356}, {364, 3298}},
    {"120", true, {661, 3259}, {926, 4562}}, {"105", true, {661, 2857}, {926, 4000}},
    {"90", true, {661, 2356}, {926, 3298}},
};

// The places of one scale, worked from c(i) = Trunc((100 + 80i) × s) and r(j) = Trunc((400 + 30j) × s).
struct Scale {
  const char* name;
  int width;
  int dpi;                       // the faces in paper's proportions to the layout (A4 is 4792 pixels wide at 600 dpi)
  std::array<int, 6> lowerCols;  // c(2 + 2m), m = 0..5
  std::array<int, 6> upperCols;  // c(27 + 2m)
  std::array<int, 8> rows;       // r(4 + 2k), k = 0..7
  Point lowerHeading;            // (c2 + Trunc(s), r2 − Trunc(10 × s))
  Point upperHeading;            // (c27 + Trunc(s), r2 − Trunc(10 × s))
  int d;                         // Trunc(15 × s)
  // Trunc(50 × s), Trunc(60 × s); the size's top above P: d + 3 (the ring's outline, half of its pen 6 beyond d)
  // + the 6 pt size's em (35 px at 421 dpi, 50 at 600), where Trunc(45 × s) would let its box cover the ring's top.
  int label90, label, labelUp;
  bool oneFour;
};
const Scale kScales[] = {
    // s = 1: c2 = 260 … c12 = 1060, c27 = 2260 … c37 = 3060, r4 = 520 … r18 = 940, r2 = 460.
    {"s1", 3360, 421, {260, 420, 580, 740, 900, 1060}, {2260, 2420, 2580, 2740, 2900, 3060},
     {520, 580, 640, 700, 760, 820, 880, 940}, {261, 450}, {2261, 450}, 15, 50, 60, 53, false},
    // s = 1.4: each of the above × 1.4; r2 = 644, so the headings stand at 644 − 14 = 630.
    {"s1_4", 4792, 600, {364, 588, 812, 1036, 1260, 1484}, {3164, 3388, 3612, 3836, 4060, 4284},
     {728, 812, 896, 980, 1064, 1148, 1232, 1316}, {365, 630}, {3165, 630}, 21, 70, 84, 74, true},
};

void PrintTo(const Scale& s, std::ostream* os) { *os << s.name; }

class PrintHouse : public testing::TestWithParam<Scale> {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    target_.WidthPortrait = GetParam().width;
    target_.Dpi = GetParam().dpi;
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target_)); });
  }
  void TearDown() override { keeper_.reset(); }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  RecordingPrintTarget target_;
};

TEST_P(PrintHouse, ColumnSheetsWorkedByHand) {
  const Scale& sc = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  ASSERT_EQ(Project.StoreyCount, 2);
  ASSERT_EQ(Project.ColumnCount[Floor1F], 7);
  ASSERT_EQ(Project.ColumnCount[Floor2F], 5);

  // The check, then every calculation.
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join(QLatin1Char('\n')).toStdString();
  // The same chain once more, straight: it runs through again on what the button left.
  const StepOutcome wall = RunWallQuantityCalculation(Project, CalcWindow);
  EXPECT_TRUE(wall.Ok) << wall.Message.toStdString();
  Form_Calc->RefreshGrids();
  const QStringList nvalue = LaunchNValueCalculation(Project, NValueWindow);
  EXPECT_TRUE(nvalue.isEmpty()) << nvalue.join(QLatin1Char('\n')).toStdString();
  CalcDirectBelow(Project);
  EXPECT_GT(Project.Balance.DirectBelowColumnTotal, 0);
  TestUi().Clear();

  Form_Main->N116->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  const auto& jobs = target_.Jobs();
  ASSERT_EQ(jobs.size(), 3u);
  for (const auto& job : jobs) EXPECT_EQ(job.Pages.size(), 1u);

  // 柱-1: the frame's four texts, two headings and every cell of both tables (header row and the rows).
  const RecordingCanvas& table = *jobs[0].Pages.at(0);
  EXPECT_EQ(table.CallsOf(CanvasOp::Text).size(), 4u + 2 + 6 * 8 + 6 * 6);
  EXPECT_EQ(At(OneText(table, QStringLiteral("1階柱"))), sc.lowerHeading);
  EXPECT_EQ(At(OneText(table, QStringLiteral("2階柱"))), sc.upperHeading);
  EXPECT_EQ(TextsAt(table, {sc.lowerCols[0], sc.rows[0]}), QStringList{QStringLiteral("X座標")});
  EXPECT_EQ(TextsAt(table, {sc.upperCols[5], sc.rows[0]}), QStringList{QStringLiteral("　判定")});
  const auto checkRows = [&](const auto& rows, const std::array<int, 6>& cols) {
    int k = 1;
    for (const TableRow& r : rows) {
      const char* cells[6] = {r.x, r.y, r.size, r.cls, r.required, r.judgement};
      for (int m = 0; m < 6; ++m)
        EXPECT_EQ(TextsAt(table, {cols[static_cast<std::size_t>(m)], sc.rows[static_cast<std::size_t>(k)]}),
                  QStringList{QString::fromUtf8(cells[m])})
            << "row " << k << " column " << m;
      ++k;
    }
  };
  checkRows(kLower, sc.lowerCols);
  checkRows(kUpper, sc.upperCols);

  // 柱-2 and 柱-3: a ring Ellipse(P − d, P + d) for a fitting column (after the legend's ring), two lines
  // (P − d)–(P + d) and (P.x + d, P.y − d)–(P.x − d, P.y + d) for an unfit one (after the legend's cross),
  // and the size at P − (Trunc(50 s) for "90", Trunc(60 s) otherwise, Trunc(45 s)) in 6 pt.
  const auto checkPlan = [&](const RecordingCanvas& plan, const auto& marks) {
    std::vector<Box> rings, crosses;
    for (const CanvasCall& c : plan.CallsOf(CanvasOp::Ellipse)) rings.push_back(BoxOf(c));
    for (const CanvasCall& c : plan.CallsOf(CanvasOp::Line))
      if (c.Pen.Width == 6) crosses.push_back(BoxOf(c));
    std::vector<CanvasCall> labels;
    for (const CanvasCall& c : plan.CallsOf(CanvasOp::Text))
      if (c.Font.Size == 6) labels.push_back(c);
    std::vector<Box> wantRings, wantCrosses;
    std::size_t i = 0;
    ASSERT_EQ(labels.size(), std::size(marks));
    for (const PlanMark& m : marks) {
      const Point p = sc.oneFour ? m.p14 : m.p1;
      const int d = sc.d;
      if (m.fit) {
        wantRings.push_back({p[0] - d, p[1] - d, p[0] + d, p[1] + d});
      } else {
        wantCrosses.push_back({p[0] - d, p[1] - d, p[0] + d, p[1] + d});
        wantCrosses.push_back({p[0] + d, p[1] - d, p[0] - d, p[1] + d});
      }
      const int dx = QString::fromUtf8(m.size) == QLatin1String("90") ? sc.label90 : sc.label;
      EXPECT_EQ(labels[i].Text, QString::fromUtf8(m.size)) << "column " << i + 1;
      EXPECT_EQ(At(labels[i]), (Point{p[0] - dx, p[1] - sc.labelUp})) << "column " << i + 1;
      ++i;
    }
    ASSERT_GE(rings.size(), 1u);
    ASSERT_GE(crosses.size(), 2u);
    EXPECT_EQ(std::vector<Box>(rings.begin() + 1, rings.end()), wantRings);
    EXPECT_EQ(std::vector<Box>(crosses.begin() + 2, crosses.end()), wantCrosses);
  };
  checkPlan(*jobs[1].Pages.at(0), kLowerMarks);
  checkPlan(*jobs[2].Pages.at(0), kUpperMarks);
  EXPECT_EQ(Project.Print.SheetCode, QStringLiteral("柱-3"));
}

INSTANTIATE_TEST_SUITE_P(BothScales, PrintHouse, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<Scale>& i) { return std::string(i.param.name); });

}  // namespace
