#pragma once
// The drawings of the centre of gravity on a Canvas at the 100 % plan scale,
// from what the gravity calculation stored (balance/Gravity.h); they compute
// nothing.
//
// 重心・偏心率 page (PaintBox13 / PaintBox23): after the page background and the
// floor's calculation, DrawGravityPage draws each centroid rectangle in blue on
// the button face (later ones over earlier ones), the diagonals of the crossed
// kinds, its label "A1-n(kind)" / "A2-n(kind)", and its dimension lines to the
// centroid with black dots and labels on silver: the X line (only for a
// rectangle with X1 > 0 and Y1 > 0) stacked upwards above the highest column,
// the Y line stacked to the right beyond the rightmost column.
//
// ねじり剛性 page (PaintBox12 / PaintBox22): DrawGravityMark, last in the
// paint, marks the centre of gravity 重 at its stored pixel when both wall
// sums of the floor are positive.

#include "model/Records.h"

struct ProjectData;
class Canvas;

void DrawGravityPage(Canvas& c, const ProjectData& p, Floor floor);
void DrawGravityMark(Canvas& c, const ProjectData& p, Floor floor);
