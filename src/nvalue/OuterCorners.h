#pragma once
// Outer corners: the convex corners of a floor's outline, the union of its
// quarter-method rectangles. A corner of a rectangle stays an outer corner
// unless another rectangle of the floor lies against it from outside.
//
// Named per floor: FindOuterCorners_1F, FindOuterCorners_2F.

#include "model/Records.h"

struct ProjectData;

// Rebuilds the floor's working table (CornerRects with its count) and writes
// the corners found to OuterCorners, emptying the entries after them. Twenty
// rectangles can leave up to 80 points; the table holds them all. A rectangle
// count outside 0..20 is taken as the nearest bound.
void FindOuterCorners(ProjectData& p, Floor f);
