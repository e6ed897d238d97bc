#pragma once
// The calculation chains of the input-check window: fixed lists of steps, each
// a procedure of the calculations named as it is named, run in their order. A
// step that fails ends its chain and says why; the steps before it have run.

#include <QString>
#include <functional>
#include <vector>

struct ProjectData;
struct CalcWindowState;

struct StepOutcome {
  bool Ok = true;
  QString Message;  // why the step failed, for the user
};

struct CalcStep {
  int Number = 0;  // place of the step in the whole chain
  QString Name;    // the procedure, as it is named
  std::function<StepOutcome(ProjectData&, CalcWindowState&)> Run;
};

using CalcChain = std::vector<CalcStep>;

// 壁量･四分割･柱径計算: the steps of the one-storey and the two-storey chain
// (tallies, quick-table lookup, summary grids, wall-quantity judgements and the
// column check and the quarter division).
const CalcChain& OneStoreyWallChain();
const CalcChain& TwoStoreyWallChain();

// Runs the steps in order; stops at the first that fails and returns its outcome.
StepOutcome RunChain(const CalcChain& chain, ProjectData& p, CalcWindowState& w);

// The calculation of 壁量･四分割･柱径計算: the chain of the storey count. A
// storey count other than 1 or 2 runs nothing and says so; so does a numeric
// general item that counts and whose text the last apply could not read as a
// number: no step runs, and the message names each such item, one line each
// (UnreadGeneralItemReasons).
StepOutcome RunWallQuantityCalculation(ProjectData& p, CalcWindowState& w);

// Whether the calculation of a button of the input-check window (1, 3, 4 or
// 5) reads the numeric general items, and so names itself each whose text is
// no number: 壁量･四分割･柱径計算 does; the N-value, eccentricity and
// direct-below calculations read none of them.
bool CalculationReadsGeneralItems(int button);

// After a calculation that ran through: clears [1] to [5] of both sets of
// calculation-done flags, then sets [1] to [3] of the set of the storey count
// when its floors have bearing walls (one storey: 1F; two storeys: both).
// Groups 1 to 3 then stand for the project as it is now (RecordCalculation).
void SetWallQuantityDoneFlags(ProjectData& p);

// After an eccentricity calculation: clears [1], [2], [4] and [5] of both
// sets, then sets [5] in the set of the storey count when its floors have
// bearing walls (one storey: 1F; two storeys: both). Column and direct-below
// flags keep their state. Group 5 stands for the project as it is now.
void SetEccentricityDoneFlags(ProjectData& p);

// The direct-below flag [6]: cleared in both sets before a two-storey
// direct-below calculation, set in the two-storey set once it has run (the
// one-storey set never gets it), group 6 then standing for the project as it is now.
void ClearDirectBelowDoneFlags(ProjectData& p);
void SetDirectBelowDoneFlag(ProjectData& p);
// Both floors have key-plan walls (along X or Y on each).
bool BothFloorsHavePlanWalls(const ProjectData& p);

