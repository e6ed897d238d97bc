#pragma once
// The order along a frame and the plan geometry of one frame direction, shared
// by the steps of the N-value calculation.

#include <algorithm>

#include "model/Records.h"

// What differs between the two frame directions.
struct DirTraits {
  Dir d;

  // Order along a frame: X frames from left to right (X1 ascending), Y frames
  // from the bottom of the plan up (X1 descending; positions of 0 or less are
  // never moved ahead of a positive one).
  bool Before(double a, double b) const {
    if (d == DirX) return a < b;
    return std::max(a, 0.0) > std::max(b, 0.0);
  }
  // A plan element (x1, y1) .. (x2, y2) as a line and its two ends along it.
  double Line(int x1, int y1) const { return d == DirX ? y1 : x1; }
  double Start(int x1, int y1) const { return d == DirX ? x1 : y1; }
  double End(int x2, int y2) const { return d == DirX ? x2 : y2; }
  // The plan point of a column at `position` on frame `line`.
  int PointX(double line, double position) const { return static_cast<int>(d == DirX ? position : line); }
  int PointY(double line, double position) const { return static_cast<int>(d == DirX ? line : position); }
};
