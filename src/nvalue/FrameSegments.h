#pragma once
// Frame segments: the parts of a floor's stored frame lines that no bearing
// wall and no opening covers, cut at every column that stands inside them. On
// the way the floor's frame lines (their first four fields) and its bearing-wall
// tables (whole rows) are sorted in place and keep that order: X tables by y,
// then x; Y tables by x, then y.
//
// Named per floor: BuildFrameSegments_1F, BuildFrameSegments_2F.

#include "model/Records.h"

struct ProjectData;

// Rebuilds FrameSegmentsX and FrameSegmentsY of the floor with their counts.
// A cut that would need a 101st row keeps the cut segment and drops the new
// piece; FrameSegmentOverflow counts such pieces.
void BuildFrameSegments(ProjectData& p, Floor f);
