#pragma once
// Underlays of the placing pages of the bearing-wall window: what the user
// places against, drawn in subdued colours between the page's grid and the
// items placed on it. Each underlay only reads the project.
//
// - Bearing-wall pages (41, 42): the floor's key-plan walls and columns in grey
//   and its structural blocks as fuchsia crosses; at 100 % and 200 %.
// - Quasi-wall pages (61, 62): the floor's panel bearing walls, its columns and
//   its structural blocks; at 100 % and 200 %.
// - Structural-block pages (31, 32): the floor's key-plan walls, openings and
//   columns, then the direct-below results of the upper floor (its lines, the
//   parts of them standing on the lower floor, and its columns); 100 % only.
// - Quarter-division and centroid rectangle pages (21, 22, 51, 52): the floor's
//   key-plan walls and columns; 100 % only.
//
// The wall pages draw their underlay only while UnderlayMode is 2 (their paint
// decides); the rectangle pages always draw theirs, which draw nothing at a zoom
// other than 100 %.

#include "model/Records.h"

struct ProjectData;
class Canvas;

// --- Per floor: the underlay of each paint box, DrawBearingWallUnderlay_1F
// (PaintBox41), _2F (42), DrawPanelQuasiWallUnderlay_1F (61), _2F (62),
// DrawBlockUnderlay_1F (31), _2F (32), DrawQuarterRectUnderlay_1F (21), _2F (22),
// DrawCentroidRectUnderlay_1F (51), _2F (52) ---
void DrawBearingWallUnderlay(Canvas& c, const ProjectData& p, Floor f);
void DrawPanelQuasiWallUnderlay(Canvas& c, const ProjectData& p, Floor f);
void DrawBlockUnderlay(Canvas& c, const ProjectData& p, Floor f);
void DrawQuarterRectUnderlay(Canvas& c, const ProjectData& p, Floor f);
void DrawCentroidRectUnderlay(Canvas& c, const ProjectData& p, Floor f);
