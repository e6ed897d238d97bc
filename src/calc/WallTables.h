#pragma once
// The calculation wall tables: the panel walls, braces, mud walls and panel
// quasi-bearing walls placed on a floor become one bearing-wall table and one
// quasi-bearing table per direction, with their counts and multiplier kind
// lists; the openings of the floor get the number of their ends on columns and
// whether they lie over a bearing wall. The placed lists are left in line order.
//
// Named per floor: BuildWallTables_1F, BuildWallTables_2F.

#include <QString>
#include <optional>

#include "model/Records.h"

struct ProjectData;

// Multiplier and section of a brace type (1..8); a type outside that range
// has neither.
struct BraceTypeValues {
  int Multiplier = 0;  // tenths
  int Size = 0;
};
BraceTypeValues BraceType(int type);
// Multiplier in tenths of a mud-wall type (1..3), 0 outside that range.
int MudWallMultiplier(int type);

// A kind multiplier in tenths: m x 10 written in the general form must be a
// whole number (3.7 gives 37, 0.3 gives 3); nothing otherwise (2.45).
std::optional<int> MultiplierTenths(double m);

// Converts the multiplier of every kind that is placed on the floors a check
// request builds (the upper floor unless the project has one storey). Returns
// the message that refuses the request for the first kind that is no whole
// number of tenths or is below 0, or an empty text. Kinds outside their range
// count as 0 and are not converted.
QString CheckPlacedMultipliers(const ProjectData& p);

// Builds the four tables of a floor. The upper floor of a one-storey project
// is left as it is. The kind multipliers must have passed
// CheckPlacedMultipliers; one that did not counts as 0.
void BuildWallTables(ProjectData& p, Floor f);
void BuildWallTables_1F(ProjectData& p);
void BuildWallTables_2F(ProjectData& p);
