#pragma once
// Results of the N-value calculation.

#include <QString>
#include <array>

#include "model/FloorDir.h"

struct NValueResults {
  // NValueElementsX_1F ... : [1..100] records of eleven reals (fields 0..10 here).
  PerFloorDir<std::array<std::array<double, 11>, 101>> NValueElements{};
  // NValueColumnsX_1F ... : [1..200] records of twelve reals.
  PerFloorDir<std::array<std::array<double, 12>, 201>> NValueColumns{};
  // NValueCombinedColumnsX/Y, NValueUpperColumnsX/Y: [1..200] records of thirty reals.
  PerDir<std::array<std::array<double, 30>, 201>> NValueCombinedColumns{};
  PerDir<std::array<std::array<double, 30>, 201>> NValueUpperColumns{};
  // OuterCorners_1F, OuterCorners_2F: [1..40] x 3 integers.
  PerFloor<std::array<std::array<int, 3>, 41>> OuterCorners{};
  // FramePositionsX, FramePositionsY: integers [1..300].
  PerDir<std::array<int, 301>> FramePositions{};
  // JointMarksX_1F ... : [1..100] x (X, Y, hardware kind 1..15).
  PerFloorDir<std::array<std::array<int, 3>, 101>> JointMarks{};
  // NValueRowsX_1F ... : texts [1..100][1..17].
  PerFloorDir<std::array<std::array<QString, 18>, 101>> NValueRows{};
  // FrameNamesX, FrameNamesY: texts [1..30].
  PerDir<std::array<QString, 31>> FrameNames{};
};
