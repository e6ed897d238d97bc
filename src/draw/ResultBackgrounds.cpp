#include "draw/ResultBackgrounds.h"

#include <QString>

#include "draw/Canvas.h"
#include "draw/PlanGrids.h"

namespace {

// X0/Y27 corners of the three grid positions.
constexpr int kLoweredLeft = 64, kLoweredTop = 192;  // the plan lowered by 160
constexpr int kMovedLeft = 16, kMovedTop = 16;       // the plan moved up and left
constexpr int kPlanLeft = 64, kPlanTop = 32;         // the plan position

constexpr int kHeadingPoints = 10;
constexpr int kSuperscriptPoints = 8;

// The half-width middle dot of the torsion and rigidity headings.
constexpr char16_t kMiddleDot = u'\uFF65';

void SetFramePen(Canvas& c) {
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
}

// A superscript "2" at (x, y), with the heading size back afterwards.
void Square(Canvas& c, int x, int y) {
  c.SetFontSize(kSuperscriptPoints);
  c.TextOut(x, y, QStringLiteral("2"));
  c.SetFontSize(kHeadingPoints);
}

enum class WallHeadings { Bearing, Quasi };

void WallQuantityFrame(Canvas& c, WallHeadings headings) {
  SetFramePen(c);
  c.Rectangle(8, 1, 744, 186);       // the Y table above the plan
  c.Rectangle(744, 140, 968, 1088);  // the X table right of it
  c.Line(914, 140, 914, 1088);       // its columns 744..801..858..914..968
  c.Line(801, 164, 801, 1088);
  c.Line(858, 164, 858, 1088);
  c.Line(744, 185, 968, 185);  // foot of the heading row
  c.Line(744, 164, 914, 164);  // caption of the first three columns above their sub-row
  c.SetFontSize(kHeadingPoints);
  if (headings == WallHeadings::Bearing) {
    c.TextOut(800, 150, QStringLiteral("壁倍率"));
    c.TextOut(925, 160, QStringLiteral("Lx"));
  } else {
    c.TextOut(800, 150, QStringLiteral("有効壁倍率"));
    c.TextOut(925, 160, QStringLiteral("壁長x"));
  }
  c.Line(8, 49, 744, 49);  // the Y table's rows 1..49..94..139..186
  c.Line(8, 94, 744, 94);
  c.Line(8, 139, 744, 139);
  c.Line(42, 186, 42, 1);  // its heading column 8..42
  if (headings == WallHeadings::Bearing) {
    c.TextOut(15, 7, QStringLiteral("Ly"));
  } else {
    c.TextOut(13, 7, QStringLiteral("壁長"));
    c.TextOut(15, 18, QStringLiteral("y"));
  }
}

void SideEndFrame(Canvas& c) {
  SetFramePen(c);
  c.Rectangle(8, 49, 744, 139);      // two rows above the plan
  c.Rectangle(744, 155, 858, 1088);  // two columns right of it
  c.Line(801, 155, 801, 1088);
  c.Line(744, 185, 858, 185);
  c.SetFontSize(kHeadingPoints);
  c.TextOut(765, 164, QStringLiteral("Lx"));
  c.TextOut(820, 164, QStringLiteral("計"));
  c.Line(8, 94, 744, 94);
  c.Line(42, 139, 42, 49);
  c.TextOut(15, 119, QStringLiteral("Ly"));
  c.TextOut(15, 74, QStringLiteral("計"));
}

// The rigidity frame; the torsion form adds a bar over each Y and X and the
// squares of Lx･Y and Ly･X.
void RigidityFrame(Canvas& c, bool torsion) {
  SetFramePen(c);
  c.Rectangle(758, 120, 958, 1088);  // three columns right of the plan
  c.Line(822, 120, 822, 1088);
  c.Line(886, 120, 886, 1088);
  c.Line(758, 168, 958, 168);  // foot of the heading row
  c.SetFontSize(kHeadingPoints);
  c.TextOut(778, 140, QStringLiteral("Lx"));
  c.TextOut(851, 140, QStringLiteral("Y"));
  if (torsion) c.Line(851, 139, 858, 139);
  c.TextOut(907, 140, QStringLiteral("Lx") + QChar(kMiddleDot) + QStringLiteral("Y"));
  if (torsion) {
    c.Line(926, 139, 933, 139);
    Square(c, 936, 135);
  }
  c.Rectangle(8, 18, 758, 168);  // three rows above the plan
  c.Line(8, 72, 758, 72);
  c.Line(8, 120, 758, 120);
  c.Line(47, 168, 47, 18);  // their heading column 8..47
  c.TextOut(15, 45, QStringLiteral("Ly") + QChar(kMiddleDot) + QStringLiteral("X"));
  if (torsion) {
    c.Line(34, 41, 41, 41);
    // A pixel left of the heading column's rule at x 47, which the face's "2" would otherwise reach.
    Square(c, 41, 39);
  }
  c.TextOut(15, 89, QStringLiteral("X"));
  if (torsion) c.Line(15, 87, 22, 87);
  c.TextOut(15, 138, QStringLiteral("Ly"));
}

}  // namespace

void DrawBearingWallBackground(Canvas& c) {
  DrawBareGrid(c, kLoweredLeft, kLoweredTop);
  WallQuantityFrame(c, WallHeadings::Bearing);
}

void DrawPanelQuasiWallBackground(Canvas& c) {
  DrawBareGrid(c, kLoweredLeft, kLoweredTop);
  WallQuantityFrame(c, WallHeadings::Quasi);
}

void DrawQuarterPlanBackground(Canvas& c) { DrawBareGrid(c, kMovedLeft, kMovedTop); }

void DrawQuarterWallBackground(Canvas& c) {
  DrawBareGrid(c, kLoweredLeft, kLoweredTop);
  SideEndFrame(c);
}

void DrawRigidityBackground(Canvas& c) {
  DrawBareGrid(c, kLoweredLeft, kLoweredTop);
  RigidityFrame(c, false);
}

void DrawTorsionBackground(Canvas& c) {
  DrawBareGrid(c, kLoweredLeft, kLoweredTop);
  RigidityFrame(c, true);
}

void DrawGravityBackground(Canvas& c) { DrawBareGrid(c, kPlanLeft, kPlanTop); }
