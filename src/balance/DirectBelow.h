#pragma once
// Direct-below calculation of a two-storey house: which parts of the upper
// floor's key-plan walls and openings stand on a lower-floor frame (a key-plan
// wall, a door or a window of the lower floor), which upper columns stand on a
// lower column at exactly the same point, the tallies per grid line, and the
// two direct-below ratios.
//
// The calculation reads the key plan (walls, openings, columns), StoreyCount
// and GridModule, and writes only the direct-below part of p.Balance. Every
// routine does nothing unless StoreyCount is 2.
//
// The per-direction procedures: CalcWallDirectBelowX and CalcWallDirectBelowY are
// CalcWallDirectBelow(p, DirX) and CalcWallDirectBelow(p, DirY).

#include <optional>

#include "model/Records.h"

struct ProjectData;

// The walls of one direction. Rebuilds, from scratch:
// - DirectBelowLines (2F): the upper walls, then the upper openings of every
//   kind, sorted by line position, then by the start along the line (along X:
//   by y, then x1; along Y: by x, then y1 from the bottom of the plan up);
//   equal keys keep their entry order; not merged;
// - DirectBelowFrames (1F): the lower walls, then the lower openings of kind 2
//   or 3, sorted the same way; frames of one line that touch, overlap or
//   contain one another are merged into the first;
// - DirectBelowOverlaps (2F): each upper line cut to its common part with the
//   first frame (in the frames' order) that it overlaps by more than an end
//   point, flag 1; lines over no frame are left out. A line over two separate
//   frames keeps only its part over the first;
// - the tally table of the direction (DirectBelowTalliesX, rows 0..108, totals
//   in record 109; DirectBelowTalliesY, columns 0..76, totals in record 77).
// An entry whose X1 is not above 0 is left out. Every list is packed from slot
// 1 up to its count; the slots after it are zero.
void CalcWallDirectBelow(ProjectData& p, Dir d);

// The columns: DirectBelowColumns_2F gets the 100 slots of Columns_2F, each
// flagged when a lower-floor column (X and Y above 0) stands at exactly the
// same point; the slots in use (Y above 0) come first, sorted by Y, then X.
// DirectBelowColumnTallies counts per row 0..108 the upper columns (X above 0)
// and the flagged ones, totals in record 109.
void CalcColumnDirectBelow(ProjectData& p);

// The wall ratio step: the four lengths in metres and their texts from the
// totals of both tally tables; WallDirectBelowRatio and its text only when the
// upper lines have a length (otherwise both keep their values).
void CalcWallDirectBelowRatio(ProjectData& p);

// The wall ratio of four lengths in metres: (overlap X + overlap Y) / (line X
// + line Y) rounded to 0.01; nothing when the lines have no length. The ratio
// step and the printed sheet both take it from here.
std::optional<double> WallDirectBelowRatioOf(double overlapX, double overlapY, double lineX, double lineY);

// The column ratio step: the two column totals and their texts, and
// ColumnDirectBelowRatio with its text; with no counted upper column the ratio
// is 0 and its text "－".
void CalcColumnDirectBelowRatio(ProjectData& p);

// The whole direct-below calculation in its order: the walls along X, along Y,
// the columns, then both ratio steps.
void CalcDirectBelow(ProjectData& p);

// The grid module in metres for the lengths: 0.91, 0.94, 0.985 or 1.0 for a
// module of 910, 940, 985 or 1000 mm; 0 for any other value.
double DirectBelowModuleMetres(int gridModule);

// A tally in pixels as metres, rounded to two decimals as the page shows it.
double DirectBelowMetres(int pixels, int gridModule);
