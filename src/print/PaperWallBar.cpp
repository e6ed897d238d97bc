/*
 * Places and draws one calculation-table wall on a paper plan grid as a grey bar with its
 * multiplier label. PlacePaperWallBar does the placing: it maps the wall's ends onto paper, builds
 * the bar rectangle, sets the label at the bar's midpoint and, when given a TextRoom, lets the
 * room move the label clear of texts taken before it. The drawing functions paint only from that
 * placed result, so a sheet can place every wall first and draw later. DrawPaperWallBar does both
 * steps for a single wall.
 */
#include "print/PaperWallBar.h"

#include <algorithm>
#include <cmath>

#include "draw/Canvas.h"
#include "model/Numbers.h"
#include "print/TextRoom.h"

QString WallMultiplierLabel(int stored, int divisor) {
  return FormatFixed(static_cast<double>(stored) / divisor, 1);
}

CanvasFont PaperWallLabelFont() { return CanvasFont{QStringLiteral("MS Pゴシック"), 7, clBlack}; }

PlacedPaperWallBar PlacePaperWallBar(SheetPage& page, GridForm form, Dir d, int x1, int y1, int x2, int y2,
                                     const QString& label, TextRoom* room, const KeepOff* keep) {
  Canvas& c = page.C();
  const int px1 = page.R(PaperX(form, x1)), py1 = page.R(PaperY(form, y1));
  const int px2 = page.R(PaperX(form, x2)), py2 = page.R(PaperY(form, y2));
  PlacedPaperWallBar w;
  w.Along = d;
  w.Label = label;
  // Orders the corners, so a Y wall whose y1 lies below y2 on the plan still gives top < bottom;
  // with py1 = 500 and py2 = 200, the Y bar runs from 200 + T6 down to 500 − T6.
  const auto corners = [](int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  };
  if (d == DirX)
    w.Bar = corners(px1 + page.T(6), py1 - page.T(9), px2 - page.T(6), py2 + page.T(9));
  else
    w.Bar = corners(px1 - page.T(6), py1 - page.T(6), px2 + page.T(9), py2 + page.T(6));
  // The font is set before placing because the room measures the label in the canvas's current
  // font.
  c.SetFont(PaperWallLabelFont());
  // The halves are real: an odd span puts the midpoint on a half pixel.
  if (d == DirX)
    w.LabelAt = {static_cast<int>(std::nearbyint(px1 - page.T(36) + (px2 - px1) / 2.0)), py1 + page.T(12)};
  else
    // T(72) rather than the layout's T(66): the IPA face's digits are wider than
    // the layout's, and at T(66) a label's last digit reaches the bar's outline.
    w.LabelAt = {px1 - page.T(72), static_cast<int>(std::nearbyint(py1 - page.T(27) + (py2 - py1) / 2.0))};
  // Without a room the label keeps its midpoint place and nothing is recorded as taken; with one,
  // the ways are tried along the wall first, then away from it.
  if (room) {
    const std::vector<Shift> ways = d == DirX ? std::vector<Shift>{Shift::Left, Shift::Right, Shift::Down}
                                              : std::vector<Shift>{Shift::Up, Shift::Down, Shift::Left};
    w.LabelAt = keep ? room->Place(c, w.LabelAt, label, ways, *keep) : room->Place(c, w.LabelAt, label, ways);
  }
  return w;
}

// The half band comes from integer division: pen 4 gives 2, pen 1 gives 0, and pen 0 or a negative
// pen counts as 1. For a Bar from left 100 to right 200 in pen 4, the area spans 98 to 201, the
// right edge starting one pixel in because it is excluded.
QRect PaperWallBarArea(const PlacedPaperWallBar& w, int penWidth) {
  const int half = std::max(1, penWidth) / 2;
  return QRect(QPoint(w.Bar.left() - half, w.Bar.top() - half),
               QPoint(w.Bar.right() - 1 + half, w.Bar.bottom() - 1 + half));
}

namespace {

void DrawBar(Canvas& c, const PlacedPaperWallBar& w, const PaperWallBarStyle& style) {
  // The pen width comes from the style on each call, so two passes with different styles do not
  // affect each other.
  c.SetSolidPen(clBlack, style.PenWidth);
  c.SetSolidBrush(clGray);
  // The rectangle's right and bottom edges are excluded, as the canvas draws it.
  c.Rectangle(w.Bar.left(), w.Bar.top(), w.Bar.right(), w.Bar.bottom());
}

void DrawLabel(Canvas& c, const PlacedPaperWallBar& w, const PaperWallBarStyle& style) {
  c.SetFont(PaperWallLabelFont());
  // A white brush fills the text box and hides the bar or grid beneath the label; a clear brush
  // leaves them showing.
  if (style.LabelOnWhite)
    c.SetSolidBrush(clWhite);
  else
    c.SetClearBrush();
  c.TextOut(w.LabelAt.x(), w.LabelAt.y(), w.Label);
}

}  // namespace

void DrawPlacedPaperWallBar(SheetPage& page, const PlacedPaperWallBar& w, const PaperWallBarStyle& style) {
  DrawBar(page.C(), w, style);
  DrawLabel(page.C(), w, style);
}

void DrawPlacedPaperWallBars(SheetPage& page, std::span<const PlacedPaperWallBar> walls,
                             const PaperWallBarStyle& style) {
  // The first pass draws every bar before any label, so a label cannot be covered by a bar drawn
  // after it.
  for (const PlacedPaperWallBar& w : walls) DrawBar(page.C(), w, style);
  for (const PlacedPaperWallBar& w : walls) DrawLabel(page.C(), w, style);
}

void DrawPaperWallBar(SheetPage& page, GridForm form, Dir d, int x1, int y1, int x2, int y2, const QString& label,
                      const PaperWallBarStyle& style, TextRoom* room, const KeepOff* keep) {
  DrawPlacedPaperWallBar(page, PlacePaperWallBar(page, form, d, x1, y1, x2, y2, label, room, keep), style);
}
