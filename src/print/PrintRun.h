#pragma once
// A print run of the print dialog: the sheets of one group listed for the
// storey count, each item holding the sheet it prints; the target asked for
// first (a PDF file's name while the user can still answer), then the grids
// refilled; the ticked sheets printed in list order on that one target.

#include <QString>
#include <functional>
#include <vector>

#include "print/SheetFrame.h"

struct ProjectData;
struct CalcWindowState;
struct NValueWindowState;

struct PrintListItem {
  SheetId Sheet = SheetId::WallQuantity1;
  QString Text;
  bool Checked = false;
};

// 1 when the group may print (CheckPrintGroup: its done flag for the project's
// storey count is set and its calculation is of the project as it stands), else 0.
int PrintGroupFlag(const ProjectData& p, int group);

// The list of a group: with the flag set, the group's sheets for the storey
// count in list order (group 4 then one frame item per captioned frame
// button, in button order, without gaps); with it clear, nothing. Group 6
// lists nothing for one storey.
std::vector<PrintListItem> PrintListItems(int group, int storeys, int flag, const NValueWindowState& nchi);

// Whether 印刷 is enabled: with the flag set, always; with it clear, for every
// group but 4.
bool PrintButtonEnabled(int group, int flag);

// The grids the group's sheets read, refilled before any of its sheets prints:
// group 2 the quarter-division pieces and their grids (upper floor first),
// then the steps of the wall-quantity calculation that follow its
// decomposition (requirements, wall copies, side-end tallies, wall ratios), so
// the group's sheets agree; group 5 the gravity grids (lower floor first).
// Returns why a step stopped the refill, empty when it ran through.
QString RefillGroupGrids(int group, ProjectData& p, CalcWindowState& w);

struct PrintRunHooks {
  // Called once the target is open, before the grids are refilled: from here
  // on the run asks the user nothing and may hold the interface.
  std::function<void()> Started;
  // Called once before the first sheet (default RefillGroupGrids; a refill
  // that stops prints nothing and says why).
  std::function<void(int group)> Refill;
  // The plan name as the general items' edit reads now.
  std::function<QString()> PlanName;
  // Called after each sheet: the windows repaint, user input is dropped.
  std::function<void()> BetweenSheets;
};

struct PrintRunOutcome {
  QString Message;  // to show when not empty
  int SheetsPrinted = 0;
};

// Prints the ticked items of `items` for `group`: nothing when the group may
// not print (CheckPrintGroup), whose message the outcome then carries. With a sheet ticked, the target is opened first; when the
// user cancels what its opener asks (a PDF file's name), the run ends there
// and changes nothing. A sheet that cannot begin ends the run with
// "プリンターの準備ができていません" (or the target's own reason); the
// sheets before it stay printed. The target is ended after the last sheet.
PrintRunOutcome RunPrintList(const std::vector<PrintListItem>& items, int group, ProjectData& p,
                             CalcWindowState& w, const PrintRunHooks& hooks);

// One sheet of the catalogue on a target; false when the target is not ready.
// Sheets whose contents are not printed yet print their frame (and grid).
bool PrintSheet(PrintTarget& target, SheetId id, const QString& itemText, ProjectData& p, CalcWindowState& w,
                const QString& planName);

inline const QString kPrinterNotReady = QStringLiteral("プリンターの準備ができていません");
