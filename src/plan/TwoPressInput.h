#pragma once
// The first press of an element entered by two presses (walls, openings,
// rectangles): the pieces every plan editor shares.

#include "draw/PlanCoords.h"

struct ProjectData;

// Takes the first point of a two-press input: the plan point in ClickX1,
// ClickY1, the snapped point in screen pixels of the zoom as the rubber band's
// anchor, and the mouse point as the band's free end.
void TakeFirstPoint(ProjectData& p, const SnappedPoint& s, int mouseX, int mouseY);
