#pragma once
// The rigidity (剛心) and torsion (ねじり剛性) pages of the eccentricity
// window: what each page computes before it is painted, and the drawing of
// what that left in the project data. The drawing reads only.
//
// The per-floor and per-direction procedures: DrawEccentricityWallsX_1F, DrawEccentricityWallsY_1F and
// the 2F twins are DrawEccentricityWalls(c, p, floor, dir); the rigidity page's
// figures and dimension lines (drawn by CalcRigidityTable_1F / _2F on screen)
// are DrawRigidityTable, the centre mark (CalcRigidityCentre_1F / _2F) is
// DrawRigidityCentreMark, the torsion figures (CalcTorsionTable_1F / _2F) are
// DrawTorsionTable.

#include "model/Records.h"

class Canvas;
struct EccentricityWindowState;
struct ProjectData;

// Computing steps of the pages, in the order the page needs them.
// Rigidity page: the plan origins and column extents, then the floor's table.
void ComputeRigidityPage(ProjectData& p, Floor floor);
// Torsion page: the centre of rigidity, the torsion table, then the floor's
// gravity grid in `w`.
void ComputeTorsionPage(ProjectData& p, EccentricityWindowState& w, Floor floor);
// Gravity page: the centre of gravity and the ratios.
void ComputeGravityPage(ProjectData& p, Floor floor);

// The grey bars of the floor's bearing walls of one direction.
void DrawEccentricityWalls(Canvas& c, const ProjectData& p, Floor floor, Dir dir);
// The rigidity table's figures and dimension lines.
void DrawRigidityTable(Canvas& c, const ProjectData& p, Floor floor);
// The red disc and 剛 at the centre of rigidity, when the floor has one.
void DrawRigidityCentreMark(Canvas& c, const ProjectData& p, Floor floor);
// The torsion table's figures and dimension lines.
void DrawTorsionTable(Canvas& c, const ProjectData& p, Floor floor);

// A whole page: background, bars, then the page's own figures.
void PaintRigidityPage(Canvas& c, const ProjectData& p, Floor floor);
// The torsion page ends with the torsion table; the marks of the centre of
// gravity are drawn after it, by the gravity routines.
void PaintTorsionPage(Canvas& c, const ProjectData& p, Floor floor);

// Pages' geometry: the rigidity and torsion boxes and the gravity boxes (size
// and scroll ranges), and the scroll positions they start at.
constexpr int kEccPlanPageWidth = 961;
constexpr int kEccPlanPageHeight = 1120;
constexpr int kGravityPageWidth = 705;
constexpr int kGravityPageHeight = 980;
constexpr int kGravityPageLeft = 4;
constexpr int kGravityPageStart1F = 383;
constexpr int kGravityPageStart2F = 365;

// The wheel's step: the delta (120 a notch) over 4, cut toward zero; the
// scroll position goes down by it.
constexpr int EccentricityWheelStep(int wheelDelta) { return wheelDelta / 4; }
