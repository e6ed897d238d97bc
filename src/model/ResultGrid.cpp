/*
 * Stores the grid texts in one row-major vector sized cols_ x rows_. SetSize rebuilds that vector,
 * keeps the overlapping cells and then reapplies SetFixed so the fixed counts stay within the new
 * counts. Cell, SetCell and FillCells all check Contains, so an out-of-range read gives an empty
 * text and an out-of-range write does nothing.
 */
#include "model/ResultGrid.h"

#include <algorithm>

ResultGrid::ResultGrid(int cols, int rows, int fixedCols, int fixedRows) {
  SetSize(cols, rows);
  SetFixed(fixedCols, fixedRows);
}

void ResultGrid::SetSize(int cols, int rows) {
  cols = std::max(0, cols);
  rows = std::max(0, rows);
  // The same size returns early, leaving the texts where they are.
  if (cols == cols_ && rows == rows_) return;
  std::vector<QString> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
  // Only the top-left overlap moves. For example, shrinking 5x5 to 3x4 keeps rows 0..3 and columns
  // 0..2, and each cell is re-indexed with the new width.
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
  cells_ = std::move(cells);
  cols_ = cols;
  rows_ = rows;
  SetFixed(fixedCols_, fixedRows_);
}

void ResultGrid::SetFixed(int fixedCols, int fixedRows) {
  fixedCols_ = std::clamp(fixedCols, 0, cols_);
  fixedRows_ = std::clamp(fixedRows, 0, rows_);
}

const QString& ResultGrid::Cell(int col, int row) const {
  // A static empty text gives every out-of-range read a reference that stays valid.
  static const QString empty;
  if (!Contains(col, row)) return empty;
  return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void ResultGrid::SetCell(int col, int row, const QString& text) {
  if (!Contains(col, row)) return;
  cells_[static_cast<std::size_t>(row) * cols_ + col] = text;
}

void ResultGrid::ClearCells(int firstCol, int lastCol, int firstRow, int lastRow) {
  FillCells(firstCol, lastCol, firstRow, lastRow, QString());
}

void ResultGrid::FillCells(int firstCol, int lastCol, int firstRow, int lastRow, const QString& text) {
  // The bounds are clamped to the grid first, so a wide range such as 0..INT_MAX loops only over
  // the cells that exist.
  for (int r = std::max(0, firstRow); r <= std::min(lastRow, rows_ - 1); ++r)
    for (int c = std::max(0, firstCol); c <= std::min(lastCol, cols_ - 1); ++c) SetCell(c, r, text);
}
