#pragma once
// A grid of result texts as a result window shows it and a printed sheet copies
// it: a column and a row count, the fixed columns and rows at the top left, and
// one text per cell addressed (column, row) from 0, fixed cells included. A new
// grid has the defaults of a string grid: 5 x 5 with one fixed column and row.
//
// Cells outside the counts hold nothing: reading one gives an empty text and
// writing one is ignored. Changing a count keeps the texts of the cells that
// stay inside and drops the others.

#include <QString>
#include <vector>

class ResultGrid {
 public:
  ResultGrid() = default;
  ResultGrid(int cols, int rows, int fixedCols = 1, int fixedRows = 1);

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }

  // Counts below 0 count as 0; fixed counts are kept within the counts.
  void SetSize(int cols, int rows);
  void SetFixed(int fixedCols, int fixedRows);

  const QString& Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  bool Contains(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }

  // Empties cols [firstCol, lastCol] of rows [firstRow, lastRow] (within the grid).
  void ClearCells(int firstCol, int lastCol, int firstRow, int lastRow);
  // Writes one text into cols [firstCol, lastCol] of rows [firstRow, lastRow].
  void FillCells(int firstCol, int lastCol, int firstRow, int lastRow, const QString& text);

  bool operator==(const ResultGrid&) const = default;

 private:
  int cols_ = 5;
  int rows_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  std::vector<QString> cells_ = std::vector<QString>(25);  // row-major, rows_ x cols_
};
