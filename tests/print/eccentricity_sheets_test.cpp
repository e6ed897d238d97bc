// The eccentricity sheets put every figure at its line's place, draw only the dimension lines that fit on the
// plan, draw no wall's bar over another wall's multiplier, judge each floor's ratios and print the whole group from
// one run of the calculation; recording target, core only.

#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <map>
#include <memory>

#include "file/ChangeGuard.h"
#include "PrintTestSupport.h"
#include "TextRules.h"
#include "balance/BalanceLaunch.h"
#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "model/CalcWindowState.h"
#include "model/EccentricityWindowState.h"
#include "model/NValueWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/EccentricitySheets.h"
#include "print/PrintRun.h"

namespace {

// Dimension lines are the lines drawn over a solid black brush (their dots are filled).
std::vector<CanvasCall> DimLines(const RecordingCanvas& c, bool horizontal) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line))
    if (call.Brush.Style == BrushStyle::Solid && call.Brush.Color == clBlack && (call.Y1 == call.Y2) == horizontal)
      out.push_back(call);
  return out;
}

std::vector<CanvasCall> EllipsesOfPen(const RecordingCanvas& c, int width) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Ellipse))
    if (call.Pen.Width == width) out.push_back(call);
  return out;
}

// Texts on a solid white brush: the dimension labels (the table figures stand on a clear brush).
std::vector<CanvasCall> LabelsOnWhite(const RecordingCanvas& c, const QString& text) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : TextCalls(c, text))
    if (call.Brush.Style == BrushStyle::Solid && call.Brush.Color == clWhite) out.push_back(call);
  return out;
}

bool HasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2) {
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line))
    if (call.X1 == x1 && call.Y1 == y1 && call.X2 == x2 && call.Y2 == y2) return true;
  return false;
}

std::unique_ptr<ProjectData> EmptyProject(int storeys) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->GridModule = 910;
  p->Balance.RigidityPlanOriginX = 64;
  p->Balance.RigidityPlanOriginY = 1056;
  p->Balance.GravityPlanOriginX = 64;
  p->Balance.GravityPlanOriginY = 896;
  return p;
}

// The column extents a floor's sheets stack their dimension lines from.
void SetExtents(ProjectData& p, Floor f, int maxX, int minY) {
  if (f == Floor1F) {
    p.Balance.ColumnExtentMaxX = maxX;
    p.Balance.ColumnExtentMinY = minY;
  }
  p.Balance.ColumnExtentMaxXOfFloor[f] = maxX;
  p.Balance.ColumnExtentMinYOfFloor[f] = minY;
}

// Wall quantities on horizontal lines j and vertical lines i, with their sums, and the floor's rigidity and
// torsion results computed from them as the calculation computes them.
void SetLines(ProjectData& p, Floor f, std::initializer_list<std::pair<int, double>> lx,
              std::initializer_list<std::pair<int, double>> ly) {
  auto& X = p.Calc.BearingQuantityPerLineX[f];
  auto& Y = p.Calc.BearingQuantityPerLineY[f];
  X = {};
  Y = {};
  for (const auto& [j, v] : lx) {
    X[static_cast<std::size_t>(j)] = v;
    X[110] += v;
  }
  for (const auto& [i, v] : ly) {
    Y[static_cast<std::size_t>(i)] = v;
    Y[78] += v;
  }
  CalcRigidityTable(p, f);
  CalcRigidityCentre(p, f);
  CalcTorsionTable(p, f);
}

// The page in paper's proportions of type to layout: A4's printable width (575 pt) is 4792 pixels at 600 dpi, so a
// page W pixels wide prints its faces at W × 600 / 4792 dpi (421 for the 3360 of s = 1).
int PaperDpi(int width) { return (width * 600 + 2396) / 4792; }

const RecordingCanvas& Print(RecordingPrintTarget& t, ProjectData& p, Floor f, EccPlanKind kind) {
  t.Dpi = PaperDpi(t.WidthPortrait);
  EXPECT_TRUE(PrintEccentricityPlan(t, p, f, kind, QStringLiteral("邸名")));
  return PageOf(t, static_cast<int>(t.Jobs().size()) - 1);
}

// --- 偏-1 ---

struct JudgementCase {
  const char* Name;
  double Rex, Rey;
  bool NotComputable;
  double SumLx;
  const char* Expected;
};

TEST(EccentricityJudgement, ComparesWholeHundredthsAndRefusesFloorsWithoutRatios) {
  const JudgementCase cases[] = {
      {"0.30 and 0.29", 0.30, 0.29, false, 10, "<= 0.3 OK"},
      {"0.30 computed the long way", 0.1 + 0.2, 0.29, false, 10, "<= 0.3 OK"},
      {"0.31", 0.31, 0.29, false, 10, "> 0.3 NG"},
      {"Rey 0.31", 0.10, 0.31, false, 10, "> 0.3 NG"},
      {"0.00 with radii", 0.0, 0.0, false, 10, "<= 0.3 OK"},
      {"radii not computable", 0.0, 0.0, true, 10, "> 0.3 NG"},
      {"no walls along X", 0.0, 0.0, false, 0, "> 0.3 NG"},
  };
  for (const JudgementCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto p = EmptyProject(2);
    for (Floor f : {Floor1F, Floor2F}) {
      p->Balance.Eccentricity[f].EccentricityRatioX = c.Rex;
      p->Balance.Eccentricity[f].EccentricityRatioY = c.Rey;
      p->Balance.Gravity.Floors[f].ElasticRadiiNotComputable = c.NotComputable;
      p->Calc.BearingQuantityPerLineX[f][110] = c.SumLx;
      p->Calc.BearingQuantityPerLineY[f][78] = 5;
      EXPECT_EQ(EccentricityJudgement(*p, f), QString::fromUtf8(c.Expected));
    }
  }
}

// Rows 9 to 26 of both grids at the table's places; the judgements on r17 (y 2540).
TEST(EccentricityTableSheet, PrintsBothFloorsAtTheirColumns) {
  auto p = EmptyProject(2);
  for (Floor f : {Floor1F, Floor2F}) {
    p->Calc.BearingQuantityPerLineX[f][110] = 10;
    p->Calc.BearingQuantityPerLineY[f][78] = 10;
  }
  p->Balance.Eccentricity[Floor1F].EccentricityRatioX = 0.30;
  p->Balance.Eccentricity[Floor2F].EccentricityRatioY = 0.31;
  EccentricityWindowState w;
  for (ResultGrid* g : {&w.StringGrid13, &w.StringGrid23}) {
    g->SetSize(3, kGravityGridRows);
    for (int r = 0; r < kGravityGridRows; ++r) {
      g->SetCell(0, r, QStringLiteral("L%1%2").arg(g == &w.StringGrid13 ? 1 : 2).arg(r));
      g->SetCell(1, r, QStringLiteral("V%1%2").arg(g == &w.StringGrid13 ? 1 : 2).arg(r));
    }
  }
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintEccentricityTable(t, *p, w, QStringLiteral("邸名")));
  const RecordingCanvas& c = PageOf(t);
  EXPECT_EQ(TextsAt(c, {360, 400}), QStringList{QStringLiteral("偏心率")});
  EXPECT_EQ(TextsAt(c, {1400, 500}), QStringList{QStringLiteral("1階")});
  EXPECT_EQ(TextsAt(c, {2810, 500}), QStringList{QStringLiteral("2階")});
  EXPECT_EQ(TextsAt(c, {460, 620}), QStringList{QStringLiteral("L19")});
  EXPECT_EQ(TextsAt(c, {1340, 620}), QStringList{QStringLiteral("V19")});
  EXPECT_EQ(TextsAt(c, {1870, 2420}), QStringList{QStringLiteral("L224")});
  EXPECT_EQ(TextsAt(c, {2610, 2420}), QStringList{QStringLiteral("V224")});
  EXPECT_EQ(TextsAt(c, {1460, 2540}), QStringList{QStringLiteral("<= 0.3 OK")});
  EXPECT_EQ(TextsAt(c, {2750, 2540}), QStringList{QStringLiteral("> 0.3 NG")});
  // Nothing of grid rows 0 to 8; the last grid row (26) on r18.
  EXPECT_TRUE(TextCalls(c, QStringLiteral("L18")).empty());
  EXPECT_EQ(TextsAt(c, {460, 2660}), QStringList{QStringLiteral("L126")});
  // Labels before values on each floor.
  const auto v = c.Texts();
  const QStringList texts(v.begin(), v.end());
  EXPECT_LT(texts.indexOf(QStringLiteral("L126")), texts.indexOf(QStringLiteral("V19")));
  // 20 rules and 5 verticals of pen 2.
  int rules = 0;
  for (const CanvasCall& l : c.CallsOf(CanvasOp::Line)) rules += l.Pen.Width == 2 ? 1 : 0;
  EXPECT_EQ(rules, 25);
}

TEST(EccentricityTableSheet, OneStoreyLeavesTheUpperHalfBlank) {
  auto p = EmptyProject(1);
  EccentricityWindowState w;
  w.StringGrid13.SetSize(3, kGravityGridRows);
  w.StringGrid23.SetSize(3, kGravityGridRows);
  w.StringGrid23.SetCell(0, 9, QStringLiteral("stale label"));
  w.StringGrid23.SetCell(1, 9, QStringLiteral("stale value"));
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintEccentricityTable(t, *p, w, QStringLiteral("邸名")));
  const RecordingCanvas& c = PageOf(t);
  EXPECT_TRUE(TextCalls(c, QStringLiteral("2階")).empty());
  EXPECT_TRUE(TextCalls(c, QStringLiteral("stale label")).empty());
  EXPECT_TRUE(TextCalls(c, QStringLiteral("stale value")).empty());
  EXPECT_TRUE(TextsAt(c, {2750, 2540}).empty());
  EXPECT_EQ(TextsAt(c, {1460, 2540}), QStringList{QStringLiteral("> 0.3 NG")});  // no walls: no ratio
  int rules = 0;
  for (const CanvasCall& l : c.CallsOf(CanvasOp::Line)) rules += l.Pen.Width == 2 ? 1 : 0;
  EXPECT_EQ(rules, 25);
}

// --- 偏-2 / 偏-5 ---

// Lines 1, 2 (Y27, Y26.75) and 109 (Y0) along X; 1 (X0), 2, 3, 4 and 77 (X19) along Y; columns up to X9 and
// down to Y9, so every dimension fits.
std::unique_ptr<ProjectData> StaggerFloor(Floor f, int storeys = 2) {
  auto p = EmptyProject(storeys);
  SetExtents(*p, f, 352, 608);
  SetLines(*p, f, {{1, 1.11}, {2, 2.22}, {109, 3.33}}, {{1, 1.5}, {2, 2.5}, {3, 3.5}, {4, 4.5}, {77, 5.5}});
  return p;
}

TEST(RigidityPlanSheet, StaggersValuesByLineAndKeepsLine77ClearOfTheSums) {
  auto p = StaggerFloor(Floor1F);
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Rigidity);
  const BalanceResults& b = p->Balance;
  const auto f2 = [](double v) { return FormatFixed(v, 2); };
  // Right table: odd lines at 2606 / 2804 / 3005 (Lx and the product clear of the rules at 2600 and 3000), even at
  // 2681 / 2885 / 3080; line j at y 875 + 25 j.
  EXPECT_EQ(TextsAt(c, {2606, 900}), QStringList{QStringLiteral("1.11")});
  EXPECT_EQ(TextsAt(c, {2681, 925}), QStringList{QStringLiteral("2.22")});
  EXPECT_EQ(TextsAt(c, {2804, 900}), QStringList{QStringLiteral("24.57")});  // 27 modules of 0.91
  EXPECT_EQ(TextsAt(c, {2885, 925}), QStringList{QStringLiteral("24.34")});
  EXPECT_EQ(TextsAt(c, {3005, 900}), QStringList{f2(b.RigidityMomentsY[Floor1F][1])});
  EXPECT_EQ(TextsAt(c, {3080, 925}), QStringList{f2(b.RigidityMomentsY[Floor1F][2])});
  // A wall line on Y0: Lx, Y 0.00 and Lx·Y 0.00 at y 3600.
  EXPECT_EQ(TextsAt(c, {2606, 3600}), QStringList{QStringLiteral("3.33")});
  EXPECT_EQ(TextsAt(c, {2804, 3600}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(c, {3005, 3600}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(c, {2606, 3650}), QStringList{QStringLiteral("6.66")});
  // Top table: four heights by i mod 4; X0 at x 460 with X and Ly·X 0.00; line 77 at 2360 on the first height.
  EXPECT_EQ(TextsAt(c, {460, 738}), QStringList{QStringLiteral("1.50")});
  EXPECT_EQ(TextsAt(c, {460, 589}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(c, {460, 434}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(c, {485, 702}), QStringList{QStringLiteral("2.50")});
  EXPECT_EQ(TextsAt(c, {510, 666}), QStringList{QStringLiteral("3.50")});
  EXPECT_EQ(TextsAt(c, {535, 630}), QStringList{QStringLiteral("4.50")});
  EXPECT_EQ(TextsAt(c, {535, 475}), QStringList{QStringLiteral("0.68")});  // X3 · 0.91 / 4 steps: 0.6825
  // Line 77 stands on the first height unless its figures would run into the sums beside it, 100 units to its
  // right: here "5.50" reaches the ΣLy "17.50" at 2460. On the next height down (666, 513, 358) its Ly·X would still
  // share height with the sum "100.35" above it, so the line takes the height after that (702, 551, 396), clear of
  // every sum whole.
  // A sum whose figures would reach the table's right border at 2600 stands 6 units clear of it: "100.35", 160
  // pixels wide at the page's 421 dpi, at 2600 − 6 − 160.
  EXPECT_EQ(TextsAt(c, {2360, 702}), QStringList{QStringLiteral("5.50")});
  EXPECT_EQ(TextsAt(c, {2360, 551}), QStringList{QStringLiteral("17.29")});
  EXPECT_EQ(TextsAt(c, {2360, 396}), QStringList{f2(b.RigidityMomentsX[Floor1F][77])});
  EXPECT_EQ(TextsAt(c, {2460, 630}), QStringList{QStringLiteral("17.50")});
  EXPECT_EQ(At(OneText(c, f2(b.RigidityMomentsX[Floor1F][78]))), (Point{2434, 320}));
  // The Lx and Ly printed are the sheet's copies.
  EXPECT_EQ(p->Print.PrintQuantityPerLineX[Floor1F], p->Calc.BearingQuantityPerLineX[Floor1F]);
  EXPECT_EQ(p->Print.PrintQuantityPerLineY[Floor1F], p->Calc.BearingQuantityPerLineY[Floor1F]);

  // Dimension lines: X to lines 2, 3, 4 and 77 (none to X0), Y to lines 1 and 2 (none to Y0); two dots each.
  EXPECT_EQ(DimLines(c, true).size(), 4u);
  EXPECT_EQ(DimLines(c, false).size(), 2u);
  EXPECT_EQ(EllipsesOfPen(c, 1).size(), 12u);
  for (const CanvasCall& l : DimLines(c, true)) EXPECT_EQ(l.X1, 460);
  for (const CanvasCall& l : DimLines(c, false)) EXPECT_EQ(l.Y1, 3612);
  // The nearest X line (to X0.25, x 72) is the lowest: CY = Trunc(576 · 100.31 / 32 + 900) = 2705, row 2605 (2604.7).
  EXPECT_TRUE(HasLine(c, 460, 2605, 485, 2605));  // 72 · 3.135 + 259.38 = 485.1
  // Bars in pen 2 over grey, their labels on white.
  for (const CanvasCall& r : c.CallsOf(CanvasOp::Rectangle)) EXPECT_NE(r.Pen.Width, 4);
}

TEST(RigidityPlanSheet, SumRulesAndTheHeadingRule) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 608);
  SetLines(*p, Floor1F, {}, {});  // no walls in either direction
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Rigidity);
  EXPECT_TRUE(TextsAt(c, {2606, 3650}).empty());
  EXPECT_TRUE(TextsAt(c, {3005, 3650}).empty());
  EXPECT_TRUE(TextsAt(c, {2460, 630}).empty());
  EXPECT_EQ(TextsAt(c, {2460, 320}), QStringList{QStringLiteral("0.00")});  // Σ(Ly·X) always
  EXPECT_TRUE(HasLine(c, 400, 785, 400, 320));
  EXPECT_FALSE(HasLine(c, 420, 785, 420, 320));
  const RecordingCanvas& torsion = Print(t, *p, Floor1F, EccPlanKind::Torsion);
  EXPECT_TRUE(HasLine(torsion, 420, 785, 420, 320));
  EXPECT_FALSE(HasLine(torsion, 400, 785, 400, 320));
}

TEST(RigidityPlanSheet, TopColumnOnY27LeavesNoRoomForXDimensions) {
  auto p = StaggerFloor(Floor1F);
  SetExtents(*p, Floor1F, 352, 32);
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Rigidity);
  EXPECT_TRUE(DimLines(c, true).empty());
  EXPECT_EQ(DimLines(c, false).size(), 2u);
}

// At s = 1.4 the upper floor's Y labels stand 2 s below the middle where the lower floor's stand 2 units:
// line 1 ends at Round((32 · 3.135 + 800) · 1.4) = 1260, B = Trunc(3612 · 1.4) = 5056, middle 3158.
TEST(RigidityPlanSheet, UpperFloorYLabelOffsetAtScale14) {
  std::map<Floor, int> labelY;
  for (Floor f : {Floor1F, Floor2F}) {
    auto p = StaggerFloor(f);
    RecordingPrintTarget t;
    t.WidthPortrait = 4704;
    const RecordingCanvas& c = Print(t, *p, f, EccPlanKind::Rigidity);
    const auto labels = LabelsOnWhite(c, QStringLiteral("24.57"));
    ASSERT_EQ(labels.size(), 1u);
    labelY[f] = labels.front().Y1;
  }
  EXPECT_EQ(labelY[Floor1F], 3160);
  EXPECT_EQ(labelY[Floor2F], 3161);
}

// --- 偏-3 / 偏-6 ---

// Ly on five vertical lines and Lx on five horizontal ones, the columns at (maxX, minY).
std::unique_ptr<ProjectData> TorsionFloor(Floor f, int maxX, int minY) {
  auto p = EmptyProject(2);
  SetExtents(*p, f, maxX, minY);
  SetLines(*p, f, {{29, 2}, {45, 2}, {61, 2}, {77, 2}, {109, 2}}, {{1, 2}, {9, 2}, {17, 2}, {25, 2}, {33, 2}});
  return p;
}

struct LimitCase {
  const char* Name;
  int MaxX, MinY;
  std::size_t XLines, YLines;
};

TEST(TorsionPlanSheet, DimensionLinesOnlyWhereTheyFitAboveAndRightOfTheColumns) {
  const LimitCase cases[] = {
      {"top column on Y26", 288, 64, 0, 5},
      {"top column on Y25", 288, 96, 2, 5},
      {"right column on X18", 640, 608, 5, 0},
      {"right column on X17", 608, 608, 5, 1},
  };
  for (const LimitCase& lc : cases) {
    SCOPED_TRACE(lc.Name);
    auto p = TorsionFloor(Floor1F, lc.MaxX, lc.MinY);
    RecordingPrintTarget t;
    const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Torsion);
    EXPECT_EQ(DimLines(c, true).size(), lc.XLines);
    EXPECT_EQ(DimLines(c, false).size(), lc.YLines);
  }
}

// Three equal wall lines each way: the middle ones pass through the centre of rigidity and get dimension lines of
// length 0 labelled "0.00"; a label the calculation left negative draws nothing.
TEST(TorsionPlanSheet, ZeroLengthDimensionsAndNegativeLabels) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 288, 608);
  SetLines(*p, Floor1F, {{77, 2}, {93, 2}, {109, 2}}, {{1, 2}, {9, 2}, {17, 2}});
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Torsion);
  // X4 (the middle of X0, X4, X8) and Y4: two points each, their dots on top of each other.
  int zero = 0;
  for (const CanvasCall& l : DimLines(c, true)) zero += l.X1 == l.X2 ? 1 : 0;
  EXPECT_EQ(zero, 2);
  EXPECT_EQ(LabelsOnWhite(c, QStringLiteral("0.00")).size(), 2u);
  const std::size_t linesX = DimLines(c, true).size();

  p->Balance.TorsionDimX[Floor1F].Labels[1] = QStringLiteral("-1.00");
  const RecordingCanvas& negative = Print(t, *p, Floor1F, EccPlanKind::Torsion);
  EXPECT_EQ(DimLines(negative, true).size(), linesX - 1);
  EXPECT_TRUE(TextCalls(negative, QStringLiteral("-1.00")).empty());
}

TEST(TorsionPlanSheet, MarksTablesAndTheClosingLines) {
  auto p = TorsionFloor(Floor1F, 352, 608);
  p->Balance.Eccentricity[Floor1F].GravityCentrePixelX = 200;
  p->Balance.Eccentricity[Floor1F].GravityCentrePixelY = 800;
  p->Calc.BearingQuantityPerLineY[Floor1F][76] = 1;
  p->Calc.BearingQuantityPerLineY[Floor1F][77] = 1;
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Torsion);
  // Lines 76 and 77 both belong on the first sub-row, 25 apart, where line 77's figures would cover line 76's: it
  // takes the nearest sub-row where they stand clear whole, two down (702; on the next one, 666, the two would
  // still share height).
  EXPECT_EQ(TextsAt(c, {2335, 630}), QStringList{QStringLiteral("1.00")});
  EXPECT_EQ(TextsAt(c, {2360, 702}), QStringList{QStringLiteral("1.00")});
  // 剛: circles of 20 and 10, 重: one of 15, all pen 4; about (200 · 3.135 + 259.36, 640 · 3.135 + 800) for 重.
  const auto marks = EllipsesOfPen(c, 4);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[2].X2 - marks[2].X1, 30);
  EXPECT_EQ(marks[2].X1, 871);   // 886.36 − 15
  EXPECT_EQ(marks[2].Y1, 2791);  // 2806.4 − 15
  EXPECT_EQ(OneText(c, QStringLiteral("重")).Y1, 2836);
  EXPECT_EQ(OneText(c, QStringLiteral("剛")).Text, QStringLiteral("剛"));
  // The lower floor keeps its page positions unrounded.
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor1F].GravityCentrePageX, 886.36);
}

TEST(TorsionPlanSheet, UpperFloorRoundsPagePositionsWhenItComputesThem) {
  auto p = TorsionFloor(Floor2F, 352, 608);
  p->Balance.Eccentricity[Floor2F].GravityCentrePixelX = 200;
  p->Balance.Eccentricity[Floor2F].GravityCentrePixelY = 800;
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor2F, EccPlanKind::Torsion);
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor2F].GravityCentrePageX, 886.0);
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor2F].GravityCentrePageY, 2806.0);
  EXPECT_EQ(EllipsesOfPen(c, 4).size(), 3u);
}

// At a width outside the scale table (3600: s = 3600 / 3360) the centre of rigidity on X0 lies at
// RX = (64 · 3.135 + 259.36) · s = 492.857: the lower floor's outer circle starts at Round(492.857 − 21.429) = 471,
// the upper floor's at Round(493 − 21.429) = 472.
TEST(TorsionPlanSheet, EarlyRoundingMovesTheUpperFloorsMarkByOneUnit) {
  std::map<Floor, int> left;
  for (Floor f : {Floor1F, Floor2F}) {
    auto p = TorsionFloor(f, 352, 608);
    p->Balance.Eccentricity[f].RigidityCentrePixelX = 64;
    RecordingPrintTarget t;
    t.WidthPortrait = 3600;
    const RecordingCanvas& c = Print(t, *p, f, EccPlanKind::Torsion);
    ASSERT_EQ(EllipsesOfPen(c, 4).size(), 3u);
    left[f] = EllipsesOfPen(c, 4).front().X1;
  }
  EXPECT_EQ(left[Floor1F], 471);
  EXPECT_EQ(left[Floor2F], 472);
}

TEST(TorsionPlanSheet, NoCentreOfRigidityDrawsNoMarksAndNoDimensionLines) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 608);
  SetLines(*p, Floor1F, {{29, 2}, {109, 2}}, {});  // walls along X only: ΣLy = 0
  RecordingPrintTarget t;
  const RecordingCanvas& c = Print(t, *p, Floor1F, EccPlanKind::Torsion);
  EXPECT_TRUE(EllipsesOfPen(c, 4).empty());
  EXPECT_TRUE(TextCalls(c, QStringLiteral("剛")).empty());
  EXPECT_TRUE(TextCalls(c, QStringLiteral("重")).empty());
  EXPECT_TRUE(DimLines(c, true).empty());
  EXPECT_TRUE(DimLines(c, false).empty());
  EXPECT_EQ(TextsAt(c, {2606, 3650}), QStringList{QStringLiteral("4.00")});  // ΣLx still printed
  EXPECT_TRUE(TextsAt(c, {2460, 630}).empty());
}

// Where walls meet or stand half a module apart, a wall's bar runs through the place of another wall's multiplier: a Y
// wall running down from the middle of an X wall through the X wall's (below its bar), a Y wall half a module left of
// another through that one's (left of its bar), an X wall half a module below another through that one's. Every
// multiplier stays whole and readable on its white box: no bar is drawn over it, on the rigidity plan and on the
// torsion plan alike, at the PDF's scale.
TEST(EccentricityPlanSheets, NoBarCoversAWallsMultiplier) {
  using Wall = BearingWallSegment;
  const struct {
    const char* name;
    std::vector<Wall> x, y;
  } cases[] = {
      {"a Y wall down from the middle of an X wall", {{128, 768, 256, 768, 16, 0, 0}},
       {{192, 896, 192, 768, 25, 0, 0}}},
      {"Y walls half a module apart, the right one first", {},
       {{208, 800, 208, 704, 25, 0, 0}, {192, 800, 192, 704, 30, 0, 0}}},
      {"X walls half a module apart, the upper one first",
       {{128, 752, 256, 752, 16, 0, 0}, {128, 768, 256, 768, 20, 0, 0}}, {}},
  };
  for (const auto& c : cases) {
    for (const EccPlanKind kind : {EccPlanKind::Rigidity, EccPlanKind::Torsion}) {
      SCOPED_TRACE(std::string(c.name) + (kind == EccPlanKind::Rigidity ? " 偏-2" : " 偏-3"));
      auto p = TorsionFloor(Floor1F, 352, 608);
      QStringList labels;
      for (const auto& [d, walls] : {std::pair{DirX, c.x}, std::pair{DirY, c.y}}) {
        p->Calc.BearingWallSegmentCount[Floor1F][d] = static_cast<int>(walls.size());
        for (std::size_t k = 0; k < walls.size(); ++k) {
          p->Calc.BearingWallSegments[Floor1F][d][k + 1] = walls[k];
          labels << FormatFixed(walls[k][4] / 10.0, 1);
        }
      }
      RecordingPrintTarget t;
      t.WidthPortrait = 4792;
      const RecordingCanvas& page = Print(t, *p, Floor1F, kind);
      const std::vector<TextCell> cells = TextCells(page, t.Dpi);
      const auto& calls = page.Calls();
      int found = 0;
      for (const TextCell& label : cells) {
        if (!labels.contains(label.text) || calls[label.order].Font.Size != 7) continue;
        ++found;
        EXPECT_EQ(calls[label.order].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
        for (std::size_t i = label.order + 1; i < calls.size(); ++i) {
          const CanvasCall& bar = calls[i];
          if (bar.Op != CanvasOp::Rectangle || bar.Brush.Color != clGray) continue;
          const int half = bar.Pen.Width / 2;
          const QRect painted(QPoint(bar.X1 - half, bar.Y1 - half), QPoint(bar.X2 - 1 + half, bar.Y2 - 1 + half));
          EXPECT_FALSE(painted.intersects(label.box))
              << "\"" << label.text.toStdString() << "\" at (" << label.at.x() << ", " << label.at.y()
              << ") under the bar (" << bar.X1 << ", " << bar.Y1 << ")-(" << bar.X2 << ", " << bar.Y2 << ")";
        }
      }
      EXPECT_EQ(found, static_cast<int>(labels.size()));
    }
  }
}

// --- 偏-4 / 偏-7 ---

void AddRect(ProjectData& p, Floor f, int x1, int y1, int x2, int y2, int kind) {
  const int n = ++p.CentroidRectCount[f];
  p.CentroidRects[f][static_cast<std::size_t>(n)] = PlacedRect{x1, y1, x2, y2, kind, 0, 0};
}

const RecordingCanvas& PrintGravity(RecordingPrintTarget& t, ProjectData& p, Floor f) {
  CalcGravityAndEccentricity(p, f);
  EccentricityWindowState w;
  FillGravityGrid(p, w, f);
  EXPECT_TRUE(PrintGravityCentrePlan(t, p, w, f, QStringLiteral("邸名")));
  return PageOf(t, static_cast<int>(t.Jobs().size()) - 1);
}

std::vector<CanvasCall> RectsOfPen(const RecordingCanvas& c, int width) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Rectangle))
    if (call.Pen.Width == width && call.Pen.Style == PenStyle::InsideFrame) out.push_back(call);
  return out;
}

int Diagonals(const RecordingCanvas& c) {
  int n = 0;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line)) n += call.Pen.Width == 8 ? 1 : 0;
  return n;
}

TEST(GravityPlanSheet, CornerExampleAndItsDimensionLines) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 608);
  AddRect(*p, Floor1F, 64, 896, 128, 832, 1);
  RecordingPrintTarget t;
  const RecordingCanvas& c = PrintGravity(t, *p, Floor1F);
  const auto rects = RectsOfPen(c, 8);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ((std::array<int, 4>{rects[0].X1, rects[0].Y1, rects[0].X2, rects[0].Y2}),
            (std::array<int, 4>{260, 3058, 461, 3259}));
  EXPECT_EQ(rects[0].Brush.Color, clWhite);
  // hw = hh = 100: the X line ends at x 360, the Y line at y 3159; pen 2 on the lower floor.
  const auto h = DimLines(c, true), v = DimLines(c, false);
  ASSERT_EQ(h.size(), 1u);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(h[0].X1, 260);
  EXPECT_EQ(h[0].X2, 360);
  EXPECT_EQ(v[0].Y1, 3258);
  EXPECT_EQ(v[0].Y2, 3159);
  EXPECT_EQ(h[0].Pen.Width, 2);
  EXPECT_EQ(OneText(c, QStringLiteral("A1-1(1)")).X1, 272);
  EXPECT_EQ(OneText(c, QStringLiteral("A1-1(1)")).Y1, 3199);
}

// Topmost column at plan y 96 (PY 750): the X lines of rectangles 1 to 3 at 650, 600, 550, the fourth dropped.
TEST(GravityPlanSheet, XLinesStackUpToTheGridTop) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 96);
  for (int k = 0; k < 4; ++k) AddRect(*p, Floor1F, 64 + 32 * k, 896, 96 + 32 * k, 864, 1);
  RecordingPrintTarget t;
  const RecordingCanvas& c = PrintGravity(t, *p, Floor1F);
  std::vector<int> rows;
  for (const CanvasCall& l : DimLines(c, true)) rows.push_back(l.Y1);
  EXPECT_EQ(rows, (std::vector<int>{650, 600, 550}));
}

struct CrossCase {
  const char* Name;
  Floor F;
  int Kind;
  int Diagonals;
};

TEST(GravityPlanSheet, CrossesFollowTheWindowsRule) {
  const CrossCase cases[] = {
      {"1F kind 5", Floor1F, 5, 0}, {"1F kind 6", Floor1F, 6, 2}, {"1F kind 7", Floor1F, 7, 2},
      {"2F kind 7", Floor2F, 7, 0}, {"2F kind 8", Floor2F, 8, 2},
  };
  for (const CrossCase& cc : cases) {
    SCOPED_TRACE(cc.Name);
    auto p = EmptyProject(2);
    SetExtents(*p, cc.F, 352, 608);
    AddRect(*p, cc.F, 64, 896, 128, 832, cc.Kind);
    RecordingPrintTarget t;
    const RecordingCanvas& c = PrintGravity(t, *p, cc.F);
    EXPECT_EQ(Diagonals(c), cc.Diagonals);
    EXPECT_EQ(DimLines(c, true).front().Pen.Width, cc.F == Floor1F ? 2 : 1);
  }
}

TEST(GravityPlanSheet, RectangleWithoutPlaceIsSkippedAndOthersKeepTheirNumbers) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 608);
  AddRect(*p, Floor1F, 64, 896, 128, 832, 1);
  AddRect(*p, Floor1F, 0, 0, 0, 0, 2);
  AddRect(*p, Floor1F, 160, 896, 224, 832, 3);
  RecordingPrintTarget t;
  const RecordingCanvas& c = PrintGravity(t, *p, Floor1F);
  EXPECT_EQ(RectsOfPen(c, 8).size(), 2u);
  EXPECT_EQ(TextCalls(c, QStringLiteral("A1-1(1)")).size(), 1u);
  EXPECT_TRUE(TextCalls(c, QStringLiteral("A1-2(2)")).empty());
  EXPECT_EQ(TextCalls(c, QStringLiteral("A1-3(3)")).size(), 1u);
  EXPECT_EQ(DimLines(c, true).size(), 2u);
  EXPECT_EQ(DimLines(c, false).size(), 2u);
}

TEST(GravityPlanSheet, TwentyRectanglesFillTheTableDownTo4640) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 672, 32);
  for (int k = 0; k < 20; ++k) AddRect(*p, Floor1F, 64 + 16 * (k % 10), 896 - 32 * (k / 10), 80 + 16 * (k % 10), 864 - 32 * (k / 10), 1);
  RecordingPrintTarget t;
  const RecordingCanvas& c = PrintGravity(t, *p, Floor1F);
  EXPECT_EQ(TextsAt(c, {260, 3440}).front(), QStringLiteral("No"));
  EXPECT_EQ(TextsAt(c, {2960, 3440}).front(), QStringLiteral("面係(Y)計"));
  EXPECT_EQ(TextsAt(c, {260, 4640}), QStringList{QStringLiteral("A1-20")});
  EXPECT_EQ(TextsAt(c, {530, 3500}), QStringList{QStringLiteral("2F床")});
}

TEST(GravityPlanSheet, NoRectanglesPrintsTheHeaderAndTheSums) {
  auto p = EmptyProject(2);
  SetExtents(*p, Floor1F, 352, 608);
  RecordingPrintTarget t;
  const RecordingCanvas& c = PrintGravity(t, *p, Floor1F);
  EXPECT_TRUE(RectsOfPen(c, 8).empty());
  EXPECT_EQ(TextsAt(c, {260, 3440}), QStringList{QStringLiteral("No")});
  EXPECT_EQ(TextsAt(c, {2420, 3500}), QStringList{QStringLiteral("0.00")});  // 面*係計 of grid column 1
}

// --- The group from one run ---

struct GroupRun : ::testing::Test {
  std::unique_ptr<ProjectData> p = EmptyProject(1);
  CalcWindowState w;
  RecordingPrintTarget target;

  void SetUp() override {
    p->Calc.CalcDone_1Storey[5] = 1;
    p->ColumnCount[Floor1F] = 1;
    p->Columns[Floor1F][1] = PlanColumn{352, 608, 1, 0, 0, 0};
    AddRect(*p, Floor1F, 64, 896, 352, 608, 1);  // its centroid on the centre of rigidity
    SetWallTables({{64, 896, 352, 896, 20}, {64, 608, 352, 608, 20}}, {{64, 896, 64, 608, 20}, {352, 896, 352, 608, 20}});
    SetLines(*p, Floor1F, {{109, 5.46}, {73, 5.46}}, {{1, 5.46}, {37, 5.46}});
    EXPECT_EQ(RunChain(EccentricityChain(), *p, w).Ok, true);
    RecordCalculation(*p, {1, 2, 3, 4, 5, 6});  // as a calculation of the house as it now stands
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target)); });
  }
  void TearDown() override { SetPrintTargetOpener({}); }

  void SetWallTables(std::vector<std::array<int, 5>> x, std::vector<std::array<int, 5>> y) {
    for (Dir d : {DirX, DirY}) {
      const auto& walls = d == DirX ? x : y;
      p->Calc.BearingWallCount[Floor1F][d] = static_cast<int>(walls.size());
      for (std::size_t k = 0; k < walls.size(); ++k)
        for (std::size_t f = 0; f < 5; ++f) p->Calc.BearingWalls[Floor1F][d][k + 1].F[f] = walls[k][f];
    }
  }
  // What the input check leaves after an edit: new wall tables and per-line quantities, nothing else.
  void InputCheckOnly(std::initializer_list<std::pair<int, double>> lx, std::initializer_list<std::pair<int, double>> ly) {
    auto& X = p->Calc.BearingQuantityPerLineX[Floor1F];
    auto& Y = p->Calc.BearingQuantityPerLineY[Floor1F];
    X = {};
    Y = {};
    for (const auto& [j, v] : lx) X[static_cast<std::size_t>(j)] = v, X[110] += v;
    for (const auto& [i, v] : ly) Y[static_cast<std::size_t>(i)] = v, Y[78] += v;
  }
  PrintRunOutcome PrintGroup() {
    auto items = PrintListItems(5, p->StoreyCount, 1, NValueWindowState{});
    for (auto& i : items) i.Checked = true;
    return RunPrintList(items, 5, *p, w, {});
  }
};

TEST_F(GroupRun, SheetsPrintTheFiguresOfTheNewTallies) {
  // A third X wall on Y4 (j = 93) after the calculation; only the input check ran.
  SetWallTables({{64, 896, 352, 896, 20}, {64, 608, 352, 608, 20}, {64, 768, 352, 768, 20}},
                {{64, 896, 64, 608, 20}, {352, 896, 352, 608, 20}});
  InputCheckOnly({{109, 5.46}, {73, 5.46}, {93, 5.46}}, {{1, 5.46}, {37, 5.46}});
  const PrintRunOutcome out = PrintGroup();
  EXPECT_EQ(out.SheetsPrinted, 4);
  const RecordingCanvas& rigidity = PageOf(target, 1);
  // Y4 at 3.64 m: Lx·Y = 5.46 · 3.64 = 19.87.
  EXPECT_EQ(TextsAt(rigidity, {2804, 875 + 25 * 93}), QStringList{QStringLiteral("3.64")});
  EXPECT_EQ(TextsAt(rigidity, {3005, 875 + 25 * 93}), QStringList{QStringLiteral("19.87")});
  EXPECT_EQ(TextsAt(rigidity, {2606, 3650}), QStringList{QStringLiteral("16.38")});
  // Σ(Lx·Y) = 19.87 + 5.46 · 8.19 (Y9) = 19.87 + 44.72 = 64.59, not the old run's 44.72.
  EXPECT_EQ(TextsAt(rigidity, {3005, 3650}), QStringList{QStringLiteral("64.59")});
  int bars = 0;
  for (const CanvasCall& r : rigidity.CallsOf(CanvasOp::Rectangle)) bars += r.Brush.Color == clGray ? 1 : 0;
  EXPECT_EQ(bars, 5);
  // The torsion sheet's figures come from the same run: a Ȳ beside the new line.
  const RecordingCanvas& torsion = PageOf(target, 2);
  EXPECT_EQ(TextsAt(torsion, {2606, 3650}), QStringList{QStringLiteral("16.38")});
  EXPECT_FALSE(TextsAt(torsion, {2804, 875 + 25 * 93}).isEmpty());
}

TEST_F(GroupRun, RemovingEveryWallOfOneDirectionJudgesTheFloorNG) {
  ASSERT_EQ(PrintGroup().SheetsPrinted, 4);
  EXPECT_EQ(TextsAt(PageOf(target, 0), {1460, 2540}), QStringList{QStringLiteral("<= 0.3 OK")});
  SetWallTables({{64, 896, 352, 896, 20}, {64, 608, 352, 608, 20}}, {});
  InputCheckOnly({{109, 5.46}, {73, 5.46}}, {});
  ASSERT_EQ(PrintGroup().SheetsPrinted, 4);
  const RecordingCanvas& after = PageOf(target, 4);
  EXPECT_EQ(TextsAt(after, {1460, 2540}), QStringList{QStringLiteral("> 0.3 NG")});
}

}  // namespace
