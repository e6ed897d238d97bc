/*
 * Writes the values that ShownLineValues chooses beside their grid lines. Each writer turns a slot
 * into a position, taken from the sheet's place table and its line-position function, and hands
 * the text either to the sheet's writer or straight to the canvas.
 */
#include "print/LineValueLayout.h"

#include "draw/Canvas.h"

namespace {

// An empty writer sends the text to the canvas, in its current font and brush.
void Put(Canvas& c, const LineValueWriter& write, int x, int y, const QString& text) {
  if (write)
    write(x, y, text);
  else
    c.TextOut(x, y, text);
}

}  // namespace

void WriteHorizontalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                               const std::array<int, 2>& subColumnX, const std::function<int(int slot)>& yOfLine,
                               int indexShift, const LineValueWriter& write) {
  for (const LineValueText& v : ShownLineValues(values, first, last))
    Put(c, write, subColumnX[static_cast<std::size_t>(SubColumnOf(v.Line + indexShift))], yOfLine(v.Line), v.Text);
}

void WriteVerticalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                             const std::array<int, 4>& subRowY, const std::function<int(int slot)>& xOfLine,
                             int indexShift, const LineValueWriter& write) {
  for (const LineValueText& v : ShownLineValues(values, first, last))
    Put(c, write, xOfLine(v.Line), subRowY[static_cast<std::size_t>(SubRowOf(v.Line + indexShift))], v.Text);
}
