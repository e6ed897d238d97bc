#pragma once
// The summary grids of the 壁量判定 page beside the judgements: the building
// summary (StringGrid7 labels, StringGrid8 values), the quick-table case
// (StringGrid6), the attic areas (StringGrid1), the floor areas of the
// calculation (StringGrid2) and the wall totals (StringGrid5). Numbers are
// written "0.00" unless a grid says otherwise.

struct ProjectData;
struct CalcWindowState;

void FillBuildingSummaryLabels(CalcWindowState& w);
// Plan name, roof, exterior wall, storey count, attic classes and solar panels.
// A choice outside its list, or an attic above half its floor, leaves the row's
// previous text.
void FillBuildingSummaryValues(const ProjectData& p, CalcWindowState& w);
// The lookup's case label, height classes and required wall quantities, as texts.
void FillQuickTableGrid(const ProjectData& p, CalcWindowState& w);
// Attic areas and their increments (AtticArea_1F/_2F, AtticIncrement_1F/_2F);
// the grid's data cells are empty for one storey.
void FillAtticAreaGrid(ProjectData& p, CalcWindowState& w);
// Sets FloorArea_1F/_2F to the calculation floor areas and the attic
// increments to 0, and shows them; a negative value is not shown.
void FillCalcFloorAreaGrid(ProjectData& p, CalcWindowState& w);
// Bearing total, quasi total and their sum of every floor and direction.
void FillWallTotalsGrid(const ProjectData& p, CalcWindowState& w);
