/*
 * Builds the wall-quantity calculation as two fixed chains of numbered steps, one for a one-storey
 * and one for a two-storey project. Each step pairs a name with a callable that works on the
 * project data and the window state and returns a StepOutcome. RunWallQuantityCalculation checks
 * the storey count and the general items, then hands the matching chain to RunChain, which stops
 * at the first failing step. Each chain is built once, on first use, as a function-local static.
 * The flag setters run after a calculation and update the calculation-done flags and the recorded
 * groups.
 */
#include "calc/CalcLauncher.h"

#include "file/ChangeGuard.h"
#include "calc/ColumnCheck.h"
#include "calc/QuarterAreas.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
#include "calc/WallJudgement.h"
#include "calc/WallSummary.h"
#include "model/CalcWindowState.h"
#include "model/GeneralItems.h"
#include "model/ProjectData.h"
#include "reftable/QuickTable.h"

namespace {

using Run = std::function<StepOutcome(ProjectData&, CalcWindowState&)>;

// The step name comes from the three choices: for example, Tally(5, Floor1F, Quasi, DirX) gives
// "TallyQuasiWallsX_1F". The lambda captures floor, class and direction by value, and the step
// never fails.
CalcStep Tally(int number, Floor floor, WallClass wallClass, Dir dir) {
  const QString name = QStringLiteral("Tally") +
                       (wallClass == WallClass::Bearing ? QStringLiteral("Bearing") : QStringLiteral("Quasi")) +
                       QStringLiteral("Walls") + (dir == DirX ? QLatin1Char('X') : QLatin1Char('Y')) +
                       (floor == Floor1F ? QStringLiteral("_1F") : QStringLiteral("_2F"));
  return {number, name, [=](ProjectData& p, CalcWindowState&) {
            TallyWalls(p, floor, wallClass, dir);
            return StepOutcome{};
          }};
}

// Steps that always run through.
CalcStep Fill(int number, const char* name, std::function<void(ProjectData&, CalcWindowState&)> fill) {
  // The wrapped routine returns nothing, so its step reports a default, successful StepOutcome and
  // can never end a chain. Only LookUp, Seismic and SideEndRequired build steps that can fail.
  return {number, QString::fromUtf8(name), [fill](ProjectData& p, CalcWindowState& w) {
            fill(p, w);
            return StepOutcome{};
          }};
}

CalcStep SummaryLabels(int n) {
  return Fill(n, "FillBuildingSummaryLabels", [](ProjectData&, CalcWindowState& w) { FillBuildingSummaryLabels(w); });
}
CalcStep SummaryValues(int n) {
  return Fill(n, "FillBuildingSummaryValues", [](ProjectData& p, CalcWindowState& w) { FillBuildingSummaryValues(p, w); });
}
CalcStep InitTable(int n) {
  return Fill(n, "InitQuickTable", [](ProjectData&, CalcWindowState&) { InitQuickTable(); });
}
CalcStep LookUp(int n) {
  // If the lookup finds nothing, the step fails with the lookup's reason. This ends the chain
  // before any grid or judgement step that follows it.
  return {n, QStringLiteral("LookUpQuickTable"), [](ProjectData& p, CalcWindowState&) {
            const QuickLookupResult r = LookUpQuickTable(p);
            return StepOutcome{r.Found, r.Reason};
          }};
}
CalcStep QuickTableGrid(int n) {
  return Fill(n, "FillQuickTableGrid", [](ProjectData& p, CalcWindowState& w) { FillQuickTableGrid(p, w); });
}
CalcStep AtticAreaGrid(int n) {
  return Fill(n, "FillAtticAreaGrid", [](ProjectData& p, CalcWindowState& w) { FillAtticAreaGrid(p, w); });
}
CalcStep CalcFloorAreaGrid(int n) {
  return Fill(n, "FillCalcFloorAreaGrid", [](ProjectData& p, CalcWindowState& w) { FillCalcFloorAreaGrid(p, w); });
}
CalcStep WallTotalsGrid(int n) {
  return Fill(n, "FillWallTotalsGrid", [](ProjectData& p, CalcWindowState& w) { FillWallTotalsGrid(p, w); });
}
CalcStep Seismic(int n) {
  // The seismic judgement is the only judgement that can stop the chain. The wind and
  // quasi-wall-share judgements go through Fill and always pass.
  return {n, QStringLiteral("JudgeSeismicWallQuantity"), [](ProjectData& p, CalcWindowState& w) {
            const JudgementOutcome r = JudgeSeismicWallQuantity(p, w);
            return StepOutcome{r.Ok, r.Message};
          }};
}
CalcStep Wind(int n) {
  return Fill(n, "JudgeWindWallQuantity", [](ProjectData& p, CalcWindowState& w) { JudgeWindWallQuantity(p, w); });
}
CalcStep QuasiShare(int n) {
  return Fill(n, "JudgeQuasiWallShare", [](ProjectData& p, CalcWindowState& w) { JudgeQuasiWallShare(p, w); });
}

CalcStep ColumnCheck(int n, Floor floor) {
  return Fill(n, floor == Floor1F ? "CheckColumnDiameters_1F" : "CheckColumnDiameters_2F",
              [floor](ProjectData& p, CalcWindowState& w) { CheckColumnDiameters(p, w, floor); });
}

CalcStep Decompose(int n, Floor floor) {
  return {n, floor == Floor1F ? QStringLiteral("DecomposeQuarterAreas_1F") : QStringLiteral("DecomposeQuarterAreas_2F"),
          [floor](ProjectData& p, CalcWindowState&) {
            DecomposeQuarterAreas(p, floor);
            return StepOutcome{};
          }};
}

// For example, DirFloorSuffix(DirY, Floor2F) gives "Y_2F". These suffixes complete the names of
// the per-floor and per-direction steps.
QString FloorSuffix(Floor floor) { return floor == Floor1F ? QStringLiteral("_1F") : QStringLiteral("_2F"); }
QString DirFloorSuffix(Dir dir, Floor floor) { return (dir == DirX ? QStringLiteral("X") : QStringLiteral("Y")) + FloorSuffix(floor); }

// The data half of DrawQuarterWallsX_1F ...: the copy into the segment lists
// (the 1/4壁量 pages draw the walls when they paint).
CalcStep QuarterWalls(int n, Floor floor, Dir dir) {
  return {n, QStringLiteral("DrawQuarterWalls") + DirFloorSuffix(dir, floor), [=](ProjectData& p, CalcWindowState&) {
            CopyBearingWallSegments(p, floor, dir);
            return StepOutcome{};
          }};
}
CalcStep SideEndRequired(int n, Floor floor) {
  return {n, QStringLiteral("CalcSideEndRequired") + FloorSuffix(floor), [floor](ProjectData& p, CalcWindowState&) {
            // A failed side-end requirement ends the chain with its message. Neither the grid step
            // after it nor any later step runs.
            const JudgementOutcome r = CalcSideEndRequired(p, floor);
            return StepOutcome{r.Ok, r.Message};
          }};
}
CalcStep SideEndRequiredGrid(int n, Floor floor) {
  return {n, QStringLiteral("FillSideEndRequiredGrid") + FloorSuffix(floor),
          [floor](ProjectData& p, CalcWindowState& w) {
            FillSideEndRequiredGrid(p, w, floor);
            return StepOutcome{};
          }};
}
// The data half of TallySideEndWallsX_1F ...: the band tables.
CalcStep SideEndTally(int n, Floor floor, Dir dir) {
  return {n, QStringLiteral("TallySideEndWalls") + DirFloorSuffix(dir, floor), [=](ProjectData& p, CalcWindowState&) {
            TallySideEndWalls(p, floor, dir);
            return StepOutcome{};
          }};
}
CalcStep WallRatio(int n) {
  return Fill(n, "FillWallRatioGrid", [](ProjectData& p, CalcWindowState& w) { FillWallRatioGrid(p, w); });
}

// True when the calculation results count at least one bearing wall on the floor, in X or in Y. It
// reads the counts in p.Calc, not the plan-wall counts used by BothFloorsHavePlanWalls.
bool HasBearingWalls(const ProjectData& p, Floor floor) {
  return p.Calc.BearingWallCount[floor][DirX] > 0 || p.Calc.BearingWallCount[floor][DirY] > 0;
}

}  // namespace

// Steps that only draw (the wall bars, the column marks, the quarter lines)
// are left to the paint of their pages.
const CalcChain& OneStoreyWallChain() {
  // Numbers not listed (here 1, 2, 7, 8, 21 and 26) have no step in this chain. The 1F
  // quarter-wall copies run a second time, as 27 and 28, just before the side-end tallies.
  static const CalcChain chain{
      Tally(3, Floor1F, WallClass::Bearing, DirX),
      Tally(4, Floor1F, WallClass::Bearing, DirY),
      Tally(5, Floor1F, WallClass::Quasi, DirX),
      Tally(6, Floor1F, WallClass::Quasi, DirY),
      QuarterWalls(9, Floor1F, DirX),
      QuarterWalls(10, Floor1F, DirY),
      SummaryLabels(11),
      SummaryValues(12),
      InitTable(13),
      LookUp(14),
      QuickTableGrid(15),
      CalcFloorAreaGrid(16),
      WallTotalsGrid(17),
      Seismic(18),
      Wind(19),
      QuasiShare(20),
      ColumnCheck(22, Floor1F),
      Decompose(23, Floor1F),
      SideEndRequired(24, Floor1F),
      SideEndRequiredGrid(25, Floor1F),
      // The upper floor's grid keeps only its headings, so no requirement of
      // an earlier two-storey calculation stays on the page or the sheet.
      SideEndRequiredGrid(25, Floor2F),
      QuarterWalls(27, Floor1F, DirX),
      QuarterWalls(28, Floor1F, DirY),
      SideEndTally(29, Floor1F, DirX),
      SideEndTally(30, Floor1F, DirY),
      WallRatio(31),
  };
  return chain;
}

const CalcChain& TwoStoreyWallChain() {
  // The upper floor comes before the ground floor in each pair of tallies, copies, column checks
  // and decompositions. Each floor's decomposition is followed by its own side-end requirement and
  // grid, so a failing 2F requirement stops the chain before 1F is decomposed.
  static const CalcChain chain{
      Tally(1, Floor2F, WallClass::Bearing, DirX),
      Tally(2, Floor2F, WallClass::Bearing, DirY),
      Tally(3, Floor1F, WallClass::Bearing, DirX),
      Tally(4, Floor1F, WallClass::Bearing, DirY),
      Tally(9, Floor2F, WallClass::Quasi, DirX),
      Tally(10, Floor2F, WallClass::Quasi, DirY),
      Tally(11, Floor1F, WallClass::Quasi, DirX),
      Tally(12, Floor1F, WallClass::Quasi, DirY),
      QuarterWalls(17, Floor2F, DirX),
      QuarterWalls(18, Floor2F, DirY),
      QuarterWalls(19, Floor1F, DirX),
      QuarterWalls(20, Floor1F, DirY),
      SummaryLabels(21),
      SummaryValues(22),
      InitTable(23),
      LookUp(24),
      QuickTableGrid(25),
      AtticAreaGrid(26),
      CalcFloorAreaGrid(27),
      WallTotalsGrid(28),
      Seismic(29),
      Wind(30),
      QuasiShare(31),
      ColumnCheck(34, Floor2F),
      ColumnCheck(35, Floor1F),
      Decompose(36, Floor2F),
      SideEndRequired(37, Floor2F),
      SideEndRequiredGrid(38, Floor2F),
      Decompose(39, Floor1F),
      SideEndRequired(40, Floor1F),
      SideEndRequiredGrid(41, Floor1F),
      QuarterWalls(43, Floor2F, DirX),
      QuarterWalls(44, Floor2F, DirY),
      SideEndTally(45, Floor2F, DirX),
      SideEndTally(46, Floor2F, DirY),
      QuarterWalls(48, Floor1F, DirX),
      QuarterWalls(49, Floor1F, DirY),
      SideEndTally(50, Floor1F, DirX),
      SideEndTally(51, Floor1F, DirY),
      WallRatio(52),
  };
  return chain;
}

StepOutcome RunChain(const CalcChain& chain, ProjectData& p, CalcWindowState& w) {
  // Steps run in vector order, not by Number. An empty chain returns the default, successful
  // outcome, and a failure leaves the effects of the earlier steps in place.
  for (const CalcStep& step : chain) {
    StepOutcome r = step.Run(p, w);
    if (!r.Ok) return r;
  }
  return {};
}

StepOutcome RunWallQuantityCalculation(ProjectData& p, CalcWindowState& w) {
  // Any storey count other than 1 or 2, such as 0 or 3, fails at once: before the general items
  // are checked and before any step runs.
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return {false, QStringLiteral("階数の入力がありません")};
  // The chain reads every numeric general item that counts for the storey
  // count (the legal floor areas and storey heights in the lookup, the floor
  // areas of the wall calculation, the exposed areas and their multiplier in
  // the judgements): one that is no number leaves nothing to compute from.
  if (const QStringList unread = UnreadGeneralItemReasons(p); !unread.isEmpty())
    return {false, unread.join(QLatin1Char('\r'))};
  // The storey count is 1 or 2 by now, so this two-way choice covers every case that reaches it.
  return RunChain(p.StoreyCount == 1 ? OneStoreyWallChain() : TwoStoreyWallChain(), p, w);
}

// Only button 1 reads them. Every other value, including one that is no button at all, gives
// false.
bool CalculationReadsGeneralItems(int button) { return button == 1; }

// Indices 1 to 5 of both flag sets are cleared first. Index 0 and index 6 are left untouched.
void SetWallQuantityDoneFlags(ProjectData& p) {
  CalcResults& c = p.Calc;
  for (int i = 1; i <= 5; ++i) c.CalcDone_1Storey[i] = c.CalcDone_2Storey[i] = 0;
  // Example: in a two-storey project whose 2F has no counted bearing walls, no flag is set, yet
  // RecordCalculation below still records groups 1 to 3.
  if (p.StoreyCount == 1 && HasBearingWalls(p, Floor1F)) {
    for (int i = 1; i <= 3; ++i) c.CalcDone_1Storey[i] = 1;
  } else if (p.StoreyCount == 2 && HasBearingWalls(p, Floor1F) && HasBearingWalls(p, Floor2F)) {
    for (int i = 1; i <= 3; ++i) c.CalcDone_2Storey[i] = 1;
  }
  RecordCalculation(p, {1, 2, 3});
}

// Withdraws the wall-quantity, the quarter-division and the N-value groups.
void SetEccentricityDoneFlags(ProjectData& p) {
  CalcResults& c = p.Calc;
  // Index 3 is not cleared, so it keeps its state, as does index 6.
  for (int i : {1, 2, 4, 5}) c.CalcDone_1Storey[i] = c.CalcDone_2Storey[i] = 0;
  if (p.StoreyCount == 1 && HasBearingWalls(p, Floor1F))
    c.CalcDone_1Storey[5] = 1;
  else if (p.StoreyCount == 2 && HasBearingWalls(p, Floor1F) && HasBearingWalls(p, Floor2F))
    c.CalcDone_2Storey[5] = 1;
  RecordCalculation(p, {5});
}

// Clears index 6 in both sets, including the one-storey set that SetDirectBelowDoneFlag never
// sets.
void ClearDirectBelowDoneFlags(ProjectData& p) { p.Calc.CalcDone_1Storey[6] = p.Calc.CalcDone_2Storey[6] = 0; }

void SetDirectBelowDoneFlag(ProjectData& p) {
  // A one-storey project gets no flag, but group 6 is recorded whatever the storey count.
  if (p.StoreyCount == 2) p.Calc.CalcDone_2Storey[6] = 1;
  RecordCalculation(p, {6});
}

bool BothFloorsHavePlanWalls(const ProjectData& p) {
  // A floor counts when its plan has at least one wall in X or in Y; both floors must count.
  auto has = [&p](Floor f) { return p.PlanWallCount[f][DirX] > 0 || p.PlanWallCount[f][DirY] > 0; };
  return has(Floor1F) && has(Floor2F);
}

