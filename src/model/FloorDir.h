#pragma once
// Families of four (X/Y along 1F/2F) are held as arrays indexed [floor][dir];
// the comment beside each family names its members as the sheets and windows do
// (for example PlanWallsX_1F is PlanWalls[Floor1F][DirX]).

#include <array>

template <class T>
using PerFloorDir = std::array<std::array<T, 2>, 2>;

template <class T>
using PerFloor = std::array<T, 2>;

template <class T>
using PerDir = std::array<T, 2>;
