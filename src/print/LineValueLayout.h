#pragma once
// Values that belong to grid lines, written beside their lines on a sheet.
//
// Neighbouring lines lie 25 logical units apart on paper, closer than a value
// is wide, so their texts are staggered:
// - values of horizontal lines (one row of a table per line) alternate between
//   two sub-columns by the parity of the line's index: odd in sub-column 0,
//   even in sub-column 1;
// - values of vertical lines (one column per line) cycle through four sub-rows
//   by the line's index mod 4 (0, 1, 2, 3).
//
// Which lines get a value, and its text, is the calculation window's choice
// (ShownLineValues: every line whose value is not 0, "0.00"). The sheet gives
// the rest, in printer pixels: its place table (two x values or four y values,
// indexed by the sub-place), the line's own position (y of a horizontal line,
// x of a vertical one, converted with T or R as the sheet says) and the index
// it numbers lines by. Sheets number lines differently: `indexShift` is added
// to the table slot to give the sheet's index (0 when the sheet counts from 1
// as the tables do, −1 when it counts from 0), and a sheet that runs its
// sub-rows the other way round writes its place table in that order. A line
// a sheet places apart (the last vertical line of some sheets) is left out of
// first..last and written by the sheet itself.
//
// Each call writes in the canvas's current font and brush; it sets nothing.
// With a writer, the writer puts each value down instead (a sheet that keeps
// its figures clear of each other places them itself).

#include <array>
#include <functional>
#include <span>

#include "calc/LineValues.h"

class Canvas;
class QString;

// Puts one value's text down with its top-left corner at (x, y).
using LineValueWriter = std::function<void(int x, int y, const QString& text)>;

// The sub-column (0 or 1) of a horizontal line by the sheet's index of it.
constexpr int SubColumnOf(int index) { return index % 2 == 0 ? 1 : 0; }
// The sub-row (0 to 3) of a vertical line: its index mod 4, never negative.
constexpr int SubRowOf(int index) { return ((index % 4) + 4) % 4; }

// Writes the shown values of slots first..last of a horizontal-line table:
// slot i at (subColumnX[SubColumnOf(i + indexShift)], yOfLine(i)).
void WriteHorizontalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                               const std::array<int, 2>& subColumnX, const std::function<int(int slot)>& yOfLine,
                               int indexShift = 0, const LineValueWriter& write = {});

// Writes the shown values of slots first..last of a vertical-line table:
// slot i at (xOfLine(i), subRowY[SubRowOf(i + indexShift)]).
void WriteVerticalLineValues(Canvas& c, std::span<const double> values, int first, int last,
                             const std::array<int, 4>& subRowY, const std::function<int(int slot)>& xOfLine,
                             int indexShift = 0, const LineValueWriter& write = {});

// The slots of a per-line table or kind row, for the calls above.
template <class Row>
std::span<const double> LineSlots(const Row& row) {
  return std::span<const double>(row.data(), row.size());
}
