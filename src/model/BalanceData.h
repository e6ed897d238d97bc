#pragma once
// Results of the eccentricity and direct-below calculations.

#include <array>

#include "model/FloorDir.h"

// A direct-below line piece: along X (X1, Y, X2, Flag), along Y (X, Y1, Y2, Flag).
struct DirectBelowSegment {
  int A = 0, B = 0, C = 0;
  int Flag = 0;
};

// A direct-below column check: X, Y and Flag (1 when a lower-floor column stands below).
struct DirectBelowColumnCheck {
  int X = 0, Y = 0;
  int Flag = 0;
};

constexpr int kDirectBelowCapacity = 200;

struct FloorEccentricity {
  double GravityCentreX = 0, GravityCentreY = 0;          // m
  int GravityCentrePixelX = 0, GravityCentrePixelY = 0;   // px
  double GravityCentrePageX = 0, GravityCentrePageY = 0;  // printed page
  double RigidityCentreX = 0, RigidityCentreY = 0;
  int RigidityCentrePixelX = 0, RigidityCentrePixelY = 0;
  double RigidityCentrePageX = 0, RigidityCentrePageY = 0;
  double EccentricDistanceX = 0, EccentricDistanceY = 0;
  double ElasticRadiusX = 0, ElasticRadiusY = 0;
  double EccentricityRatioX = 0, EccentricityRatioY = 0;
};

struct BalanceResults {
  // GravityCentreX_1F ... EccentricityRatioY_2F, per floor.
  PerFloor<FloorEccentricity> Eccentricity{};
  double WallDirectBelowRatio = 0;
  double ColumnDirectBelowRatio = 0;

  // Written only by the direct-below calculations; the reset leaves them alone.
  // DirectBelowLinesX_2F, DirectBelowLinesY_2F, DirectBelowOverlapsX_2F, DirectBelowOverlapsY_2F
  PerDir<std::array<DirectBelowSegment, kDirectBelowCapacity + 1>> DirectBelowLines{};
  PerDir<int> DirectBelowLineCount{};
  PerDir<std::array<DirectBelowSegment, kDirectBelowCapacity + 1>> DirectBelowOverlaps{};
  PerDir<int> DirectBelowOverlapCount{};
  // DirectBelowColumns_2F: the 100 slots of Columns_2F with their flags.
  std::array<DirectBelowColumnCheck, 101> DirectBelowColumns_2F{};
};
