#pragma once
// What the input-check window's 偏心率計算 and 直下率計算 buttons run: the
// eccentricity chain as a numbered list of steps, and the direct-below
// calculation with its done flag.

#include <QString>

#include "calc/CalcLauncher.h"

struct ProjectData;
struct CalcWindowState;

// The eccentricity chain, for one storey as for two: the plan origin, then for
// 2F and then 1F the rigidity table and centre, the torsion table and the
// centre of gravity with the eccentricity ratios, then the gravity grids of 2F
// and 1F. Steps 2 to 5, the copies of the bearing-wall segments that the
// eccentricity window draws, join the list with the side-end calculation.
const CalcChain& EccentricityChain();

// 偏心率計算: records the kind of the last calculation (4) and, for a storey
// count of 1 or 2, runs the chain; another storey count runs nothing and says
// so. The done flags are the caller's, once the window is shown.
StepOutcome RunEccentricityCalculation(ProjectData& p, CalcWindowState& w);

struct DirectBelowOutcome {
  bool ShowWindow = false;  // the direct-below window is to come up
  QString Message;          // to show, when not empty
};

// 直下率計算: records the kind of the last calculation (5). Two storeys: clears
// the direct-below flag of both sets; when both floors have key-plan walls,
// refuses with DirectBelowRefusal where it has something to say, otherwise
// runs the direct-below calculation, then sets the two-storey flag and asks
// for the window. One storey: says that no direct-below ratio is needed. Any
// other storey count: nothing.
DirectBelowOutcome RunDirectBelowCalculation(ProjectData& p);

// Why the direct-below calculation cannot run on the key plan as it stands:
// a list of either floor holds a wall or an opening written twice, wholly or
// over a stretch of positive length of the same line (the input check names
// each record). One line per such list, then what to do and that the
// calculation stops; empty when every list is sound.
QString DirectBelowRefusal(const ProjectData& p);
