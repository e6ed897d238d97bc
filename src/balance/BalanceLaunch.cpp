/*
 * Sets up the two balance calculations: the eccentricity run, a fixed chain of fifteen numbered
 * steps, and the direct-below run, which checks storey count, plan walls and key-plan clashes
 * before it computes. The local helpers wrap plain functions that work per project, per floor, by
 * segment copy or by grid fill as CalcStep entries, and each entry reports an empty StepOutcome.
 * Each run records its kind in p.Calc.LastCalcKind first, even when it then refuses.
 */
#include "balance/BalanceLaunch.h"

#include <QStringList>
#include <vector>

#include "balance/DirectBelow.h"
#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "calc/SideEnd.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "plan/SegmentOverlap.h"

namespace {

using FloorStep = void (*)(ProjectData&, Floor);

// The function pointer is captured by value. The window state is ignored, and the step's name is
// taken as Latin-1 text.
CalcStep Step(int number, const char* name, void (*run)(ProjectData&)) {
  return {number, QString::fromLatin1(name), [run](ProjectData& p, CalcWindowState&) {
            run(p);
            return StepOutcome{};
          }};
}

// The data half of DrawQuarterWalls*: the bearing-wall segment lists that the
// eccentricity window draws.
CalcStep CopySegments(int number, const char* name, Floor floor, Dir dir) {
  return {number, QString::fromLatin1(name), [floor, dir](ProjectData& p, CalcWindowState&) {
            CopyBearingWallSegments(p, floor, dir);
            return StepOutcome{};
          }};
}

// The floor is captured, so one function serves both floors, as steps 6–9 and 10–13 show.
CalcStep Step(int number, const char* name, FloorStep run, Floor floor) {
  return {number, QString::fromLatin1(name), [run, floor](ProjectData& p, CalcWindowState&) {
            run(p, floor);
            return StepOutcome{};
          }};
}

// FillGravityGrid_*: the eccentricity window's gravity grid of the floor.
CalcStep FillGrid(int number, const char* name, Floor floor) {
  return {number, QString::fromLatin1(name), [floor](ProjectData& p, CalcWindowState& w) {
            FillGravityGrid(p, w.Fes, floor);
            return StepOutcome{};
          }};
}

}  // namespace

// Returns an empty string when no list clashes, which the caller takes as leave to compute.
// Example: a clash in the 2nd floor's Y openings gives 2階Y方向開口が二重に入力されています！ followed by the two
// closing lines, all joined with carriage returns.
QString DirectBelowRefusal(const ProjectData& p) {
  const std::vector<KeyPlanList> lists = KeyPlanListsWithClashes(p);
  if (lists.empty()) return {};
  QStringList lines;
  for (const KeyPlanList& l : lists)
    lines << QStringLiteral("%1階%2方向%3が二重に入力されています！")
                 .arg(l.F == Floor1F ? QStringLiteral("1") : QStringLiteral("2"),
                      l.D == DirX ? QStringLiteral("X") : QStringLiteral("Y"),
                      l.Openings ? QStringLiteral("開口") : QStringLiteral("非耐力壁"));
  lines << QStringLiteral("キープラン入力で重なった部分を削除し、入力し直してください。")
        << QStringLiteral("直下率計算を中止します！");
  return lines.join(QLatin1Char('\r'));
}

const CalcChain& EccentricityChain() {
  // Built once, on first use. The 2nd floor's calculation steps run before the 1st floor's, and
  // the grids are filled last from both floors' results.
  static const CalcChain chain{
      Step(1, "SetEccentricityPlanOrigin", SetEccentricityPlanOrigin),
      CopySegments(2, "DrawQuarterWallsX_2F", Floor2F, DirX),
      CopySegments(3, "DrawQuarterWallsY_2F", Floor2F, DirY),
      CopySegments(4, "DrawQuarterWallsX_1F", Floor1F, DirX),
      CopySegments(5, "DrawQuarterWallsY_1F", Floor1F, DirY),
      Step(6, "CalcRigidityTable_2F", CalcRigidityTable, Floor2F),
      Step(7, "CalcRigidityCentre_2F", CalcRigidityCentre, Floor2F),
      Step(8, "CalcTorsionTable_2F", CalcTorsionTable, Floor2F),
      Step(9, "CalcGravityAndEccentricity_2F", CalcGravityAndEccentricity, Floor2F),
      Step(10, "CalcRigidityTable_1F", CalcRigidityTable, Floor1F),
      Step(11, "CalcRigidityCentre_1F", CalcRigidityCentre, Floor1F),
      Step(12, "CalcTorsionTable_1F", CalcTorsionTable, Floor1F),
      Step(13, "CalcGravityAndEccentricity_1F", CalcGravityAndEccentricity, Floor1F),
      FillGrid(14, "FillGravityGrid_2F", Floor2F),
      FillGrid(15, "FillGravityGrid_1F", Floor1F),
  };
  return chain;
}

StepOutcome RunEccentricityCalculation(ProjectData& p, CalcWindowState& w) {
  // Recorded before the storey check, so a refused run still changes the last kind.
  p.Calc.LastCalcKind = 4;
  // Only 1 or 2 storeys are accepted; any other count, such as 0, ends the run with a message.
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return {false, QStringLiteral("階数の入力がありません")};
  return RunChain(EccentricityChain(), p, w);
}

DirectBelowOutcome RunDirectBelowCalculation(ProjectData& p) {
  p.Calc.LastCalcKind = 5;
  if (p.StoreyCount == 1) return {false, QStringLiteral("平屋建は直下率計算が不要です！")};
  // This case and the missing-wall case below both return a default-built outcome, with no
  // message.
  if (p.StoreyCount != 2) return {};
  // The done flags are cleared before the wall check, so an earlier result is not left printable
  // when this run stops early.
  ClearDirectBelowDoneFlags(p);
  if (!BothFloorsHavePlanWalls(p)) return {};
  // A key-plan list that holds a record twice, wholly or in part, would count
  // that length twice: nothing is computed and group 6 stays withdrawn until
  // the designer has deleted and drawn the wall again.
  const QString refusal = DirectBelowRefusal(p);
  if (!refusal.isEmpty()) return {false, refusal};
  CalcDirectBelow(p);
  // Printable only once the calculation has run through.
  SetDirectBelowDoneFlag(p);
  return {true, {}};
}
