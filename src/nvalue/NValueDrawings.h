#pragma once
// The drawings of the N-value window, from the stored results of the last
// calculation (nothing is computed here): the frame elevation (Ｎ値軸組図) of
// the frame whose button is down, and the walls and hardware marks of a joint
// plan (接合仕様伏図), drawn over the plan grid and legend of
// DrawJointPlanGrid (draw/PlanGrids.h). Both take a Canvas only, so a printed
// sheet can draw the same data on its own canvas.
//
// Named variants: DrawJointPlanMarks_1F and DrawJointPlanMarks_2F are
// DrawJointPlanMarks with Floor1F and Floor2F.

#include <QString>

#include "model/Records.h"

struct ProjectData;
class Canvas;

// --- Frame elevation (PaintBox0, 921 × 260) ---
// Screen geometry: grid verticals of lines 0..27 at x 32 + 32 i from y 32 to
// y 230, labels at (24 + 32 i, 15); level lines y 50, 140 and 230 from x 32 to
// x 896; the upper band 50..140, the lower band 140..230.
inline constexpr int kElevationTop = 50, kElevationMiddle = 140, kElevationBottom = 230;

// The direction of frame button 1..48: X for 1..24, Y for 25..48.
Dir FrameButtonDir(int button);
// Screen x of a plan position along a frame: p − 32 for X frames, 928 − p for
// Y frames, so grid line i of the frame's axis stands at 32 + 32 i.
int ElevationX(Dir d, int planPosition);
// The frame a record of the direction belongs to, by its line ("Y3通", "X4.5通").
QString RecordFrameName(Dir d, double line);

// Draws the frame named `caption` of button `downButton` (0: no button down,
// nothing drawn): the grid, then records 1..100 of the upper and of the lower
// floor's table whose frame name equals the caption as text, each with its
// column line, beam, wall box, brace diagonals and A1 label.
void DrawFrameElevation(Canvas& c, const ProjectData& p, int downButton, const QString& caption);

// --- Joint plans (PaintBox63, PaintBox64) ---
// The label of a hardware kind: 釘, PL, VP, 羽, 羽ｽｸ, 10 .. 55 for kinds 1..15,
// "NG" for kind 0 (an N-value beyond the table), the empty text (no label) for
// any other kind.
QString JointMarkLabel(int kind);

// The floor's bearing walls (X then Y, entries 1..count, the count taken within
// 0..100) as grey lines, then the squares and labels of joint-mark slots 1..100
// of the X table (label above left) and of the Y table (label below right); a
// slot whose X is below 32 is empty.
void DrawJointPlanMarks(Canvas& c, const ProjectData& p, Floor f);
