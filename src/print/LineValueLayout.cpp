#include "print/LineValueLayout.h"

#include "draw/Canvas.h"

void WriteHorizontalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                               const std::array<int, 2>& subColumnX, const std::function<int(int slot)>& yOfLine,
                               int indexShift) {
  for (const LineValueText& v : ShownLineValues(values, first, last))
    c.TextOut(subColumnX[static_cast<std::size_t>(SubColumnOf(v.Line + indexShift))], yOfLine(v.Line), v.Text);
}

void WriteVerticalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                             const std::array<int, 4>& subRowY, const std::function<int(int slot)>& xOfLine,
                             int indexShift) {
  for (const LineValueText& v : ShownLineValues(values, first, last))
    c.TextOut(xOfLine(v.Line), subRowY[static_cast<std::size_t>(SubRowOf(v.Line + indexShift))], v.Text);
}
