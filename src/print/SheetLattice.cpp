/*
 * Computes lattice positions and throws std::out_of_range for an index outside the lattice. For
 * example, ColumnTableLattice column 2 prints at Trunc(260 × s).
 */
#include "print/SheetLattice.h"

#include <stdexcept>

int SheetLattice::c(int i) const {
  if (i < 0 || i >= columns_) throw std::out_of_range("lattice column");
  return TruncAt(x0_ + static_cast<long double>(dx_) * i, s_);
}

int SheetLattice::r(int j) const {
  if (j < 0 || j >= rows_) throw std::out_of_range("lattice row");
  return TruncAt(y0_ + static_cast<long double>(dy_) * j, s_);
}

SheetLattice ColumnTableLattice(long double s) { return SheetLattice(s, 100, 80, 61, 400, 30, 201); }
