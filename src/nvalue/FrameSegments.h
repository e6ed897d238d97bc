#pragma once
// Frame segments: the parts of a floor's stored frame lines that no bearing
// wall and no opening covers, cut at every column that stands inside them. On
// the way the floor's counted frame lines (their first four fields; a filled row
// past the count stays where it is) and its bearing-wall tables (whole rows) are
// sorted in place and keep that order: X tables by y, then x; Y tables by x,
// then y.
//
// Named per floor: BuildFrameSegments_1F, BuildFrameSegments_2F.

#include "model/Records.h"

struct ProjectData;

// Rebuilds FrameSegmentsX and FrameSegmentsY of the floor with their counts:
// for each direction the frame lines are sorted, the wall table is sorted, the
// lines are copied (at most 50), then the walls pass, the openings pass and the
// columns pass run, each followed by a compaction that keeps the rows starting
// inside the plan grid in their order. New pieces go at count + 1; a piece that
// would need a 101st row is stored nowhere and counted in FrameSegmentOverflow
// (the segment it was cut from is cut all the same).
void BuildFrameSegments(ProjectData& p, Floor f);
