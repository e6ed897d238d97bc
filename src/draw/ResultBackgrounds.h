#pragma once
// The fixed backgrounds of the result pages: the bare module grid (always at
// 100 %, whatever the zoom) in one of three places and, on most pages, the
// frame of the tables beside the plan with every heading text. They draw no
// computed value and read no project data; a page's own figures are drawn
// over them afterwards.
//
// Each routine starts with the grid (blue pen, clear brush) and then draws its
// frame with a black solid pen of width 1 in copy mode and a clear brush.
// Headings are written in 10 pt (the superscript "2" in 8 pt) in the face and
// colour the canvas already has: no routine sets a typeface or a font colour.
// What a routine leaves on the canvas:
// - pages with a frame: the black frame pen, a clear brush, font size 10;
// - pages without a frame: the blue grid pen, a clear brush, the font untouched.
//
// The two floors' pages draw the same background, so each background is one
// routine without a floor. The pages' own names for them:
//   DrawBearingWallBackground_1F, DrawBearingWallBackground_2F         -> DrawBearingWallBackground
//   DrawPanelQuasiWallBackground_1F, DrawPanelQuasiWallBackground_2F   -> DrawPanelQuasiWallBackground
//   DrawQuarterNSBackground_1F, DrawQuarterNSBackground_2F,
//   DrawQuarterWEBackground_1F, DrawQuarterWEBackground_2F             -> DrawQuarterPlanBackground
//   DrawQuarterWallBackground_1F, DrawQuarterWallBackground_2F         -> DrawQuarterWallBackground
//   DrawRigidityBackground_1F, DrawRigidityBackground_2F               -> DrawRigidityBackground
//   DrawTorsionBackground_1F, DrawTorsionBackground_2F                 -> DrawTorsionBackground
//   DrawGravityBackground_1F, DrawGravityBackground_2F                 -> DrawGravityBackground

class Canvas;

// --- Calculation-table window ---
// 耐力壁-1F / 耐力壁-2F: the grid lowered by 160 (Y27 at y 192, Y0 at y 1056),
// the wall-quantity frame with the bearing-wall headings.
void DrawBearingWallBackground(Canvas& c);
// 準耐力-1F / 準耐力-2F: the same grid and frame with the quasi-wall headings.
void DrawPanelQuasiWallBackground(Canvas& c);
// 北南 and 西東 of both floors: only the grid, moved up and left (16..624 × 16..880).
void DrawQuarterPlanBackground(Canvas& c);
// 1/4壁量 of both floors: the grid lowered by 160 and the side-end frame.
void DrawQuarterWallBackground(Canvas& c);

// --- Eccentricity window ---
// 剛心: the grid lowered by 160 and the rigidity frame.
void DrawRigidityBackground(Canvas& c);
// ねじり剛性: the rigidity frame with the bars and squares of the torsion headings.
void DrawTorsionBackground(Canvas& c);
// 重心・偏心率: only the grid, at the plan position (64..672 × 32..896).
void DrawGravityBackground(Canvas& c);
