#include "print/PaperWallBar.h"

#include <cmath>

#include "draw/Canvas.h"
#include "model/Numbers.h"
#include "print/TextRoom.h"

QString WallMultiplierLabel(int stored, int divisor) {
  return FormatFixed(static_cast<double>(stored) / divisor, 1);
}

void DrawPaperWallBar(SheetPage& page, GridForm form, Dir d, int x1, int y1, int x2, int y2, const QString& label,
                      const PaperWallBarStyle& style, TextRoom* room) {
  Canvas& c = page.C();
  const int px1 = page.R(PaperX(form, x1)), py1 = page.R(PaperY(form, y1));
  const int px2 = page.R(PaperX(form, x2)), py2 = page.R(PaperY(form, y2));
  c.SetSolidPen(clBlack, style.PenWidth);
  c.SetSolidBrush(clGray);
  if (d == DirX)
    c.Rectangle(px1 + page.T(6), py1 - page.T(9), px2 - page.T(6), py2 + page.T(9));
  else
    c.Rectangle(px1 - page.T(6), py1 - page.T(6), px2 + page.T(9), py2 + page.T(6));

  c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 7, clBlack});
  if (style.LabelOnWhite)
    c.SetSolidBrush(clWhite);
  else
    c.SetClearBrush();
  // The halves are real: an odd span puts the midpoint on a half pixel.
  QPoint at;
  if (d == DirX)
    at = {static_cast<int>(std::nearbyint(px1 - page.T(36) + (px2 - px1) / 2.0)), py1 + page.T(12)};
  else
    // T(72) rather than the layout's T(66): the IPA face's digits are wider than
    // the layout's, and at T(66) a label's last digit reaches the bar's outline.
    at = {px1 - page.T(72), static_cast<int>(std::nearbyint(py1 - page.T(27) + (py2 - py1) / 2.0))};
  if (room) {
    const std::vector<Shift> ways = d == DirX ? std::vector<Shift>{Shift::Left, Shift::Right, Shift::Down}
                                              : std::vector<Shift>{Shift::Up, Shift::Down, Shift::Left};
    at = room->Place(c, at, label, ways);
  }
  c.TextOut(at.x(), at.y(), label);
}
