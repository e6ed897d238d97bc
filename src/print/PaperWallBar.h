#pragma once
// A wall of the calculation tables drawn on a paper plan grid: a grey bar with
// the wall's multiplier beside it, as the tally and eccentricity sheets show
// their walls.
//
// The wall's ends (plan pixels) are mapped onto the grid form and rounded:
// P = (R(x × 3.135 + ox), R(y × 3.135 + oy)). The bar is a rectangle in a
// solid black pen of the given width and a solid grey fill, 6 units short of
// each end (T(6)):
// - along X from (P1x + T6, P1y − T9) to (P2x − T6, P2y + T9): 18 units thick,
//   centred on its line;
// - along Y from (P1x − T6, P1y − T6) to (P2x + T9, P2y + T6): 6 units left of
//   its line and 9 right.
// The label, "MS Pゴシック" 7 pt black, stands at the bar's midpoint:
// - along X at (Round(P1x − T36 + (P2x − P1x) / 2), P1y + T12);
// - along Y at (P1x − T72, Round(P1y − T27 + (P2y − P1y) / 2)), 6 units left
//   of the layout's place so its digits keep clear of the bar;
// over a solid white brush (its box hides what lies below) or a clear one.
// With a room, a label that would run into a text taken before it moves the
// least distance that clears it, along its wall or away from it (below an X
// wall, left of a Y wall), and takes its place; with `keep` too, it keeps off
// the bars kept in the room but its own where it can (TextRoom::Place).
// Pen, brush and font stay as the label left them.

#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

#include "draw/Canvas.h"
#include "model/Records.h"
#include "print/SheetFrame.h"

class TextRoom;
struct KeepOff;

struct PaperWallBarStyle {
  int PenWidth = 4;
  bool LabelOnWhite = true;
};

// A multiplier stored as an integer, divided by its scale (10 for bearing
// walls, 1000 for quasi walls) and written "0.0": 25 / 10 → "2.5",
// 1500 / 1000 → "1.5", 0 → "0.0".
QString WallMultiplierLabel(int stored, int divisor);

// One wall's bar and label on grid form `form`; `d` is the wall's direction
// (DirX: y1 = y2, x1 < x2; DirY: x1 = x2, y1 > y2).
void DrawPaperWallBar(SheetPage& page, GridForm form, Dir d, int x1, int y1, int x2, int y2, const QString& label,
                      const PaperWallBarStyle& style, TextRoom* room = nullptr, const KeepOff* keep = nullptr);

// The same in two steps, for a sheet that places other texts about the walls
// before it draws them: where the bar and the label go (the label taken in the
// room, the canvas's font left as the label's), then the drawing.
struct PlacedPaperWallBar {
  Dir Along = DirX;
  QRect Bar;  // the rectangle's corners as drawn, in order: its right and bottom edges excluded
  QString Label;
  QPoint LabelAt;
};
PlacedPaperWallBar PlacePaperWallBar(SheetPage& page, GridForm form, Dir d, int x1, int y1, int x2, int y2,
                                     const QString& label, TextRoom* room = nullptr, const KeepOff* keep = nullptr);
// What the bar paints in a pen of `penWidth`: the outline's band centred on
// the rectangle's edges (the right and bottom ones one pixel in), the fill
// inside.
QRect PaperWallBarArea(const PlacedPaperWallBar& w, int penWidth);
void DrawPlacedPaperWallBar(SheetPage& page, const PlacedPaperWallBar& w, const PaperWallBarStyle& style);
// A floor's walls: every bar first, then every label, so that no bar (a wall
// running down from the middle of another, say) covers a label drawn before
// it.
void DrawPlacedPaperWallBars(SheetPage& page, std::span<const PlacedPaperWallBar> walls,
                             const PaperWallBarStyle& style);
// The label's font: "MS Pゴシック" 7 pt black.
CanvasFont PaperWallLabelFont();
