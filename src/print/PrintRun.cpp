/*
 * Runs the print list of a menu group. It builds the list of sheets offered, refills the group's
 * grids from fresh calculation steps, and sends each ticked sheet to its own printing function.
 * RunPrintList keeps a fixed order: the group check, then the target opened only when something is
 * ticked, then the Started hook, then the refill, then the ticked sheets in list order. It stops
 * at the first sheet that fails and ends the target's run at the end. PrintGroupFlag and
 * PrintButtonEnabled turn the same CheckPrintGroup result into the 0/1 flag the list and button
 * read.
 */
#include "print/PrintRun.h"

#include <algorithm>
#include <memory>

#include "file/ChangeGuard.h"
#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "calc/CalcLauncher.h"
#include "calc/QuarterAreas.h"
#include "calc/QuarterPages.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/ColumnSheets.h"
#include "print/PrintMenu.h"
#include "print/EccentricitySheets.h"
#include "print/WallQuantityTableSheet.h"
#include "print/WallTallySheets.h"
#include "print/WallPlanSheets.h"
#include "print/DirectBelowSheets.h"
#include "print/QuarterSheets.h"
#include "print/NValueSheets.h"

namespace {

// One list row: a sheet of the group, and whether it is offered only for a two-storey house.
struct GroupRow {
  SheetId Sheet;
  bool TwoStoreysOnly;
};

// The case numbers match the PrintGroup values. The order of the rows is the order of the printed
// list.
std::vector<GroupRow> GroupRows(int group) {
  using S = SheetId;
  switch (group) {
    case 1:
      return {{S::WallQuantity1, false}, {S::WallQuantity2, false}, {S::WallQuantity3, false},
              {S::WallQuantity4, false}, {S::WallQuantity5, false}, {S::WallQuantity6, true},
              {S::WallQuantity7, true},  {S::WallQuantity8, true},  {S::WallQuantity9, true}};
    case 2:
      return {{S::WallRatio1, false}, {S::WallRatio2, false}, {S::WallRatio3, false}, {S::WallRatio4, false},
              {S::WallRatio5, true},  {S::WallRatio6, true},  {S::WallRatio7, true}};
    case 3: return {{S::Column1, false}, {S::Column2, false}, {S::Column3, true}};
    case 4: return {{S::NValue1, false}, {S::NValue2, true}};
    case 5:
      return {{S::Eccentricity1, false}, {S::Eccentricity2, false}, {S::Eccentricity3, false},
              {S::Eccentricity4, false}, {S::Eccentricity5, true},  {S::Eccentricity6, true},
              {S::Eccentricity7, true}};
    case 6: return {{S::DirectBelow1, true}, {S::DirectBelow2, true}};
    default: return {};
  }
}

// The steps of the storey count's wall-quantity chain that follow its first
// decomposition, in the chain's order and without the decompositions: the
// requirements and their grids, the wall copies, the side-end tallies and the
// wall ratios, so that every sheet of group 2 comes from the pieces just made.
StepOutcome RerunAfterDecomposition(ProjectData& p, CalcWindowState& w) {
  // Any storey count other than 1 takes the two-storey chain.
  const CalcChain& chain = p.StoreyCount == 1 ? OneStoreyWallChain() : TwoStoreyWallChain();
  bool after = false;
  for (const CalcStep& step : chain) {
    // Every decomposition step is skipped, not only the first, because each one hits continue.
    // Steps before the first decomposition are skipped because after is still false.
    if (step.Name.startsWith(QStringLiteral("DecomposeQuarterAreas"))) {
      after = true;
      continue;
    }
    if (!after) continue;
    StepOutcome r = step.Run(p, w);
    // The first failing step ends the rerun, leaving the later steps unrun, and its outcome is
    // passed on.
    if (!r.Ok) return r;
  }
  return {};
}

}  // namespace

int PrintGroupFlag(const ProjectData& p, int group) { return CheckPrintGroup(p, group).Printable ? 1 : 0; }

std::vector<PrintListItem> PrintListItems(int group, int storeys, int flag, const NValueWindowState& nchi) {
  std::vector<PrintListItem> items;
  // A flag other than 1, or a storey count other than 1 or 2, gives an empty list.
  if (flag != 1 || (storeys != 1 && storeys != 2)) return items;
  for (const GroupRow& r : GroupRows(group))
    if (storeys == 2 || !r.TwoStoreysOnly) items.push_back({r.Sheet, Sheet(r.Sheet).ListItem, false});
  if (group == 4)
    for (int n = 1; n <= kFrameButtonCount; ++n) {
      const QString caption = nchi.SpeedButtonCaption[static_cast<std::size_t>(n)];
      if (!caption.isEmpty()) items.push_back({SheetId::FrameSheet, caption + QStringLiteral("軸組"), false});
    }
  return items;
}

// Only group 4 disables the button, and only when its flag is not 1.
bool PrintButtonEnabled(int group, int flag) { return flag == 1 || group != 4; }

QString RefillGroupGrids(int group, ProjectData& p, CalcWindowState& w) {
  // Group 5: every figure of its sheets from one run of the eccentricity
  // steps, then the gravity grids, the lower floor first.
  if (group == 5) return RefillEccentricityGroup(p, w);
  // Groups other than 2 and 5 refill nothing and report no problem.
  if (group != 2) return {};
  const auto fill = [&](Floor f) {
    FillQuarterAreaGrid(p, w, f, QuarterPage::NS);
    FillQuarterAreaGrid(p, w, f, QuarterPage::WE);
  };
  // Every floor is decomposed before any grid is filled, the upper floor first in a two-storey
  // house.
  if (p.StoreyCount == 1) {
    DecomposeQuarterAreas(p, Floor1F);
    fill(Floor1F);
  } else if (p.StoreyCount == 2) {
    DecomposeQuarterAreas(p, Floor2F);
    DecomposeQuarterAreas(p, Floor1F);
    fill(Floor2F);
    fill(Floor1F);
  } else {
    return {};
  }
  // The later chain steps run only after the grids are filled, so the ratio sheets use the pieces
  // just decomposed.
  const StepOutcome r = RerunAfterDecomposition(p, w);
  return r.Ok ? QString() : r.Message;
}

bool PrintSheet(PrintTarget& target, SheetId id, const QString& itemText, ProjectData& p, CalcWindowState& w,
                const QString& planName) {
  // Sheets without a case here, the frame sheet included, fall through to a framed page holding
  // only its grid, or nothing at all.
  switch (id) {
    case SheetId::Column1: return PrintColumnCheckTable(target, p, w, planName);
    case SheetId::Column2: return PrintColumnPlan(target, p, Floor1F, planName);
    case SheetId::Column3: return PrintColumnPlan(target, p, Floor2F, planName);
    case SheetId::WallQuantity1: return PrintWallQuantityTable(target, p, w, planName);
    case SheetId::WallQuantity3: return PrintWallTally(target, p, Floor1F, WallClass::Bearing, planName);
    case SheetId::WallQuantity5: return PrintWallTally(target, p, Floor1F, WallClass::Quasi, planName);
    case SheetId::WallQuantity7: return PrintWallTally(target, p, Floor2F, WallClass::Bearing, planName);
    case SheetId::WallQuantity9: return PrintWallTally(target, p, Floor2F, WallClass::Quasi, planName);
    case SheetId::WallQuantity2: return PrintWallPlan(target, p, Floor1F, WallPlanClass::Bearing, planName);
    case SheetId::WallQuantity6: return PrintWallPlan(target, p, Floor2F, WallPlanClass::Bearing, planName);
    case SheetId::WallQuantity4: return PrintWallPlan(target, p, Floor1F, WallPlanClass::Quasi, planName);
    case SheetId::WallQuantity8: return PrintWallPlan(target, p, Floor2F, WallPlanClass::Quasi, planName);
    case SheetId::DirectBelow1: return PrintWallDirectBelowSheet(target, p, planName);
    case SheetId::DirectBelow2: return PrintColumnDirectBelowSheet(target, p, planName);
    case SheetId::WallRatio1: return PrintWallRatioTable(target, p, w, planName);
    case SheetId::WallRatio2: return PrintQuarterArea(target, p, w, Floor1F, QuarterPage::NS, planName);
    case SheetId::WallRatio3: return PrintQuarterArea(target, p, w, Floor1F, QuarterPage::WE, planName);
    case SheetId::WallRatio4: return PrintSideEndWalls(target, p, Floor1F, planName);
    case SheetId::WallRatio5: return PrintQuarterArea(target, p, w, Floor2F, QuarterPage::NS, planName);
    case SheetId::WallRatio6: return PrintQuarterArea(target, p, w, Floor2F, QuarterPage::WE, planName);
    case SheetId::WallRatio7: return PrintSideEndWalls(target, p, Floor2F, planName);
    case SheetId::NValue1: return PrintJointPlan(target, p, Floor1F, planName);
    case SheetId::NValue2: return PrintJointPlan(target, p, Floor2F, planName);
    // The frame sheet takes its table from the N-value window's grid, not from the project.
    case SheetId::FrameSheet: return PrintFrameSheet(target, itemText, p, NValueWindow.StringGrid1, planName);
    case SheetId::Eccentricity1: return PrintEccentricityTable(target, p, w.Fes, planName);
    case SheetId::Eccentricity2: return PrintEccentricityPlan(target, p, Floor1F, EccPlanKind::Rigidity, planName);
    case SheetId::Eccentricity3: return PrintEccentricityPlan(target, p, Floor1F, EccPlanKind::Torsion, planName);
    case SheetId::Eccentricity4: return PrintGravityCentrePlan(target, p, w.Fes, Floor1F, planName);
    case SheetId::Eccentricity5: return PrintEccentricityPlan(target, p, Floor2F, EccPlanKind::Rigidity, planName);
    case SheetId::Eccentricity6: return PrintEccentricityPlan(target, p, Floor2F, EccPlanKind::Torsion, planName);
    case SheetId::Eccentricity7: return PrintGravityCentrePlan(target, p, w.Fes, Floor2F, planName);
    default: break;
  }
  const SheetSpec& spec = Sheet(id);
  return PrintFramedSheet(
      target, spec, planName, p.Print.SheetCode,
      [&](SheetPage& page) {
        if (spec.Grid != GridForm::None) DrawPaperGrid(page, spec.Grid);
      },
      itemText);
}

PrintRunOutcome RunPrintList(const std::vector<PrintListItem>& items, int group, ProjectData& p,
                             CalcWindowState& w, const PrintRunHooks& hooks) {
  PrintRunOutcome out;
  // A failed check returns before the target is opened or any grid is refilled.
  if (const PrintGroupCheck check = CheckPrintGroup(p, group); !check.Printable) {
    // Nothing prints, and the dialog left open says why.
    out.Message = check.Message;
    return out;
  }
  // What the refills write is the program's own: the groups stay printable.
  const ProgramWrites own(p);
  // The target first: its opener may ask the user (a PDF file's name), and a
  // cancelled answer leaves everything as it was, the grids included.
  const bool anyTicked = std::any_of(items.begin(), items.end(), [](const PrintListItem& i) { return i.Checked; });
  // A list with nothing ticked opens no target, yet the refill still runs.
  std::unique_ptr<PrintTarget> target;
  if (anyTicked) {
    bool cancelled = false;
    target = OpenPrintTarget(cancelled);
    // A target that failed to open without a cancel goes on; the first ticked sheet then reports
    // kPrinterNotReady.
    if (!target && cancelled) return out;
  }
  if (hooks.Started) hooks.Started();
  // A Refill hook replaces RefillGroupGrids entirely, and its result is not checked.
  if (hooks.Refill) {
    hooks.Refill(group);
  } else if (const QString why = RefillGroupGrids(group, p, w); !why.isEmpty()) {
    // Sheets from a refill that stopped half-way would contradict each other.
    out.Message = why;
    return out;
  }

  for (const PrintListItem& item : items) {
    if (!item.Checked) continue;
    if (!target) {
      out.Message = kPrinterNotReady;
      return out;
    }
    // The plan name is asked for again before each sheet.
    const QString planName = hooks.PlanName ? hooks.PlanName() : QString();
    if (!PrintSheet(*target, item.Sheet, item.Text, p, w, planName)) {
      // A failure with no text of its own reports kPrinterNotReady.
      out.Message = target->Failure().isEmpty() ? kPrinterNotReady : target->Failure();
      break;
    }
    // Only sheets that printed are counted; BetweenSheets runs after each of them.
    ++out.SheetsPrinted;
    if (hooks.BetweenSheets) hooks.BetweenSheets();
  }
  // The run is ended even after a failed sheet, but EndRun's failure replaces no earlier message.
  if (target && !target->EndRun() && out.Message.isEmpty()) out.Message = target->Failure();
  return out;
}
