#pragma once
// The set-up the print benchmarks share: the program's windows offscreen, and
// the capacity project judged, tallied, calculated for the quarter division
// or with its N-value results and frame buttons at capacity.

#include <QStringList>

#include "file/ChangeGuard.h"
#include "BenchWindows.h"
#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "calc/CalcLauncher.h"
#include "calc/InputCheck.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintRun.h"

// The program's windows once, offscreen, messages recorded.
inline void EnsureWindows() { EnsureProgramWindows(); }

// The capacity project with every column judged, fit and unfit in turn.
inline void UseJudgedProject() {
  Project = *CapacityProject();
  Project.StoreyCount = 2;
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Project.PrintMenuChoice = 3;
  for (auto& floor : Project.Columns)
    for (std::size_t k = 1; k < floor.size(); ++k) {
      floor[k].RequiredSize = 2;
      floor[k].Result = static_cast<int>(k % 2);
    }
}

// The capacity project tallied as the wall-quantity calculation leaves it:
// 100 walls a direction in ten kinds, so each tally sheet runs to four pages.
inline void UseTalliedProject() {
  UseJudgedProject();
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      TallyWalls(Project, f, WallClass::Bearing, d);
      TallyWalls(Project, f, WallClass::Quasi, d);
      CopyBearingWallSegments(Project, f, d);
    }
}

// The N-value window at capacity: the 48 frame buttons captioned and a table
// of 59 rows for each of Y0 and X0 and one row for every other frame.
inline void FillCapacityNValueWindow(NValueWindowState& w) {
  QStringList names;
  for (int n = 1; n <= kFrameButtonCount; ++n) {
    const QString name = n <= 24 ? QStringLiteral("Y%1").arg(n - 1) : QStringLiteral("X%1").arg(n - 25);
    w.SpeedButtonCaption[static_cast<std::size_t>(n)] = name + QStringLiteral("通");
    const int rows = n == 1 || n == 25 ? 59 : 1;
    for (int r = 0; r < rows; ++r) names << name;
  }
  ResultGrid& g = w.StringGrid1;
  g.SetSize(14, static_cast<int>(names.size()) + 1);
  for (int c = 0; c < 14; ++c) g.SetCell(c, 0, QStringLiteral("見出し"));
  for (int r = 1; r <= names.size(); ++r) {
    g.SetCell(0, r, names[r - 1]);
    for (int c = 1; c < 14; ++c) g.SetCell(c, r, QStringLiteral("%1.25").arg(r + c));
  }
}

// The N-value results at capacity (every joint-mark slot on the plan, a
// hundred records a band on Y0 and X0) with the window above.
inline void UseNValueCapacity() {
  Project = *CapacityProject();
  FillCapacityNValueDrawings(Project);
  Project.Calc.CalcDone_2Storey[4] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  Project.PrintMenuChoice = 4;
  FillCapacityNValueWindow(NValueWindow);
}

// The capacity project checked, calculated and refilled for group 2: each band
// holds the pieces of 20 lower rectangles cut by 20 upper ones, each direction
// 100 walls. False when a step stops.
inline bool UseQuarterProject() {
  UseJudgedProject();
  const GeneralItemsInput items = CapacityGeneralItems();
  ApplyGeneralItems(items, Project);
  if (!RunCheckRequest(Project, items).Refusal.isEmpty()) return false;
  if (!RunWallQuantityCalculation(Project, CalcWindow).Ok) return false;
  Project.Calc.CalcDone_2Storey[2] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  return RefillGroupGrids(2, Project, CalcWindow).isEmpty();
}
