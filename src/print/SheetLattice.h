#pragma once
// A lattice of text places on a sheet: column positions c(i) = Trunc((x0 + dx·i) × s)
// and row positions r(j) = Trunc((y0 + dy·j) × s), the table sheets' grid of
// places for texts and rules.

#include "print/SheetFrame.h"

class SheetLattice {
 public:
  SheetLattice(long double s, int x0, int dx, int columns, int y0, int dy, int rows)
      : s_(s), x0_(x0), dx_(dx), columns_(columns), y0_(y0), dy_(dy), rows_(rows) {}

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Positions in printer pixels; an index outside the lattice is a fault of the sheet.
  int c(int i) const;
  int r(int j) const;

 private:
  long double s_;
  int x0_, dx_, columns_, y0_, dy_, rows_;
};

// The lattice of 柱-1: 61 columns from 100 by 80, 201 rows from 400 by 30.
SheetLattice ColumnTableLattice(long double s);
