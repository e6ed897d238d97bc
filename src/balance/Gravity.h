#pragma once
// The centre of gravity of each floor from its centroid rectangles, the
// eccentric distances, elastic radii and eccentricity ratios, and the gravity
// grid of the eccentricity window. Compute only: the gravity page and the 重
// mark are drawn from what these store (balance/GravityDrawing.h).
//
// The per-floor procedures: CalcGravityAndEccentricity_1F / _2F are
// CalcGravityAndEccentricity(p, Floor1F / Floor2F); FillGravityGrid_1F / _2F
// are FillGravityGrid(p, w, Floor1F / Floor2F).

#include <QString>

#include "model/Records.h"

struct ProjectData;
struct EccentricityWindowState;

// How a centroid rectangle of a kind is drawn on a floor's gravity plan (the
// window's page and the printed sheet alike): the upper floor draws only kinds
// 1 to 8 and crosses kind 8; the lower floor draws every kind and crosses
// kinds 6 and above.
enum class CentroidRectLook { Hidden, Plain, Crossed };
CentroidRectLook CentroidRectLookOf(Floor floor, int kind);

// The weight w of a kind on a floor (1F kinds 1..7, 2F kinds 1..8); 0 for any
// other kind.
double CentroidKindWeight(Floor floor, int kind);
// The short name of a kind in the gravity grid ("2F床" ...); empty for a kind
// the floor does not know.
QString CentroidKindName(Floor floor, int kind);

// Half the width and height of a rectangle in plan pixels, halves to even.
struct CentroidHalves {
  int HalfW = 0, HalfH = 0;
};
CentroidHalves CentroidHalvesOf(const PlacedRect& r);
// The centroid on the plan: (X1 + halfW, Y1 − halfH), kept within int.
struct CentroidPoint {
  int X = 0, Y = 0;
};
CentroidPoint CentroidPointOf(const PlacedRect& r);

// Rectangle label on the page and the grid: "A1-" / "A2-" + n.
QString CentroidRectName(Floor floor, int n);

// The rectangle entries the floor really has: its count within 0..20.
int CentroidRectCountOf(const ProjectData& p, Floor floor);

// Clears and recomputes the floor's gravity tables, centroid texts, dimension
// places and results: areas, moments, the centre of gravity, the centre of
// rigidity rounded back, ex, ey, rex, rey, Rex, Rey and the flag of radii that
// are no number. The lower floor adds the upper floor's sums as the last upper
// run left them, for two storeys only.
void CalcGravityAndEccentricity(ProjectData& p, Floor floor);

// The centre-of-gravity pixel on the torsion plan (0, 0 unless both wall sums
// are positive) and the floor's gravity grid (StringGrid13 / StringGrid23),
// from what the calculation stored. Every cell of columns 1 to count + 1 that
// holds nothing to show is emptied.
void FillGravityGrid(ProjectData& p, EccentricityWindowState& w, Floor floor);

// The gravity grids the eccentricity sheets print, refilled: the lower floor
// for one or two storeys, then the upper floor for two.
void RefillGravityGrids(ProjectData& p, EccentricityWindowState& w);

// What deactivating the eccentricity window does to its grids: the rectangle
// rows 0..8 of columns 1..count + 1 emptied on each floor shown that has a
// rectangle (the lower floor always, the upper for two storeys).
void EmptyGravityRectRows(const ProjectData& p, EccentricityWindowState& w);

// Whether the 重 mark belongs on a floor's torsion plan: both wall sums positive.
bool GravityMarkShown(const ProjectData& p, Floor floor);
