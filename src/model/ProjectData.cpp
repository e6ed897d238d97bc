#include "model/ProjectData.h"

#include <algorithm>
#include <memory>

ProjectData Project;

namespace {

template <class List>
void ClearList(List& list) {
  std::fill(list.begin(), list.end(), typename List::value_type{});
}

template <class T>
void ClearAll(PerFloorDir<T>& family) {
  for (auto& perFloor : family)
    for (auto& item : perFloor) ClearList(item);
}

template <class T>
void ClearEach(PerFloor<T>& family) {
  for (auto& item : family) ClearList(item);
}

void ZeroCounts(PerFloorDir<int>& counts) {
  for (auto& f : counts) f = {0, 0};
}

}  // namespace

ProjectData::ProjectData() {
  // The reserved integer blocks take their shapes from the block table, in
  // block order (BlockSpec::ReservedIndex counts them).
  for (const BlockSpec& s : ProjectBlocks()) {
    if (s.ReservedIndex < 0) continue;
    ReservedIntBlock block;
    block.Block = s.Block;
    block.Rows = s.Rows;
    block.Cols = s.Cols;
    block.Cells.assign(static_cast<std::size_t>(s.Lines()), 0);
    ReservedItems.push_back(std::move(block));
  }
}

ReservedIntBlock* ProjectData::FindReserved(int block) {
  for (auto& r : ReservedItems)
    if (r.Block == block) return &r;
  return nullptr;
}

void ResetProjectData(ProjectData& p) {
  // Interaction and shell state.
  p.ActivePageCode = PageCode::KeyPlan1F;
  p.MiddleClickCount = 1;
  p.ClickCount = 0;
  p.ClickX1 = p.ClickY1 = p.ClickX2 = p.ClickY2 = 0;
  p.PlacementAccepted = 1;
  p.PrintMenuChoice = 0;
  p.CheckKeyPlanFlag = 0;
  p.CheckWallPlanFlag = 0;

  // General values.
  p.StoreyCount = 2;
  p.GridModule = 910;
  p.WindCoefficient = 50.0;
  p.StoreyHeight = {0, 0};
  p.FloorArea = {0, 0};
  p.CalcFloorArea = {0, 0};
  p.ExposedArea = {};
  p.UnreadGeneralItems = {};
  p.AtticArea = {0, 0};
  p.AtticCeilingHeight = {0, 0};
  p.AtticIncrement = {0, 0};
  for (int k = 1; k <= 4; ++k) {
    p.PanelWallMultiplier[k] = 0;
    p.PanelQuasiWallMultiplier[k] = 0;
  }

  // Counts.
  ZeroCounts(p.PlanWallCount);
  ZeroCounts(p.OpeningCount);
  p.ColumnCount = {0, 0};
  p.RoomNameCount = {0, 0};
  ZeroCounts(p.PanelWallCount);
  ZeroCounts(p.PanelQuasiWallCount);
  ZeroCounts(p.BraceCount);
  ZeroCounts(p.MudWallCount);
  p.StructBlockCount = {0, 0};
  p.QuarterRectCount = {0, 0};
  p.CentroidRectCount = {0, 0};
  ZeroCounts(p.FrameLineCount);
  p.ReservedCount.fill(0);

  // Item arrays, index 0 included. Room names are texts and hold "0".
  ClearAll(p.PlanWalls);
  ClearAll(p.Openings);
  ClearEach(p.Columns);
  ClearAll(p.PanelWalls);
  ClearAll(p.PanelQuasiWalls);
  ClearAll(p.Braces);
  ClearAll(p.MudWalls);
  ClearEach(p.StructBlocks);
  ClearEach(p.QuarterRects);
  ClearEach(p.CentroidRects);
  ClearAll(p.FrameLines);
  for (auto& r : p.ReservedItems) std::fill(r.Cells.begin(), r.Cells.end(), 0);
  ClearEach(p.RoomNames);
  for (auto& texts : p.ReservedRoomTexts) ClearList(texts);

  // Results of the wall-quantity calculations.
  CalcResults& c = p.Calc;
  // The calculation-done flags belong to the project they were computed for: a
  // new or opened project has nothing to print until it is calculated.
  c.CalcDone_1Storey.fill(0);
  c.CalcDone_2Storey.fill(0);
  ForgetCalculations(p.Changes);
  c.SeismicRequired = {};
  c.WindRequired = {};
  c.WindCoefficientPerM = 0;
  ClearAll(c.BearingWalls);
  for (auto& f : c.BearingMultiplierKinds) for (auto& d : f) d.fill(0);
  // The segment lists lose their entries but keep their counts.
  ClearAll(c.BearingWallSegments);
  for (auto& a : c.BearingQuantityPerLineX) a.fill(0);
  for (auto& a : c.BearingQuantityPerLineY) a.fill(0);
  for (auto& k : c.BearingKindLengthsX) for (auto& a : k) a.fill(0);
  for (auto& k : c.BearingKindLengthsY) for (auto& a : k) a.fill(0);
  for (auto* t : {&c.SideEndLxN, &c.SideEndLxS}) for (auto& a : *t) a.fill({0, 0});
  for (auto* t : {&c.SideEndLyW, &c.SideEndLyE}) for (auto& a : *t) a.fill({0, 0});
  c.QuarterPieceCount = {0, 0};
  for (auto& a : c.QuarterAreaRowCount) a.fill(0);
  // The side-end requirement tables stay; only their counts go.
  for (auto& a : c.SideEndRequiredCount) a.fill(0);

  // Results of the N-value calculation. The row counts, the corner working
  // tables and the frame segments are left as they are; of the element
  // records the eleventh field is left too.
  NValueResults& n = p.NValue;
  for (auto& f : n.NValueElements)
    for (auto& list : f)
      for (auto& rec : list)
        for (int k = 0; k < 10; ++k) rec.Field(k) = 0;
  for (auto& f : n.NValueColumns) for (auto& list : f) list.fill(NValueColumn{});
  for (auto* t : {&n.NValueCombinedColumns, &n.NValueUpperColumns})
    for (auto& list : *t) list.fill(NValueCombinedColumn{});
  for (auto& list : n.OuterCorners) list.fill(CornerPoint{});
  for (auto& list : n.FramePositions) list.fill(0);
  for (auto& f : n.JointMarks) for (auto& list : f) list.fill(JointMark{});
  for (auto& f : n.NValueRows) for (auto& list : f) list.fill(NValueRow{});
  for (auto& names : n.FrameNames) names.fill(QString());

  // Results of the eccentricity and direct-below calculations.
  p.Balance.Eccentricity = {};
  // Of the gravity tables only the flags are results; the tables, the centroid
  // texts and the dimension places stay.
  for (FloorGravity& g : p.Balance.Gravity.Floors) g.ElasticRadiiNotComputable = false;
  p.Balance.WallDirectBelowRatio = 0;
  p.Balance.ColumnDirectBelowRatio = 0;
}

void ClearCalculationResults(ProjectData& p) {
  static const std::unique_ptr<const ProjectData> atStart = [] {
    auto fresh = std::make_unique<ProjectData>();
    ResetProjectData(*fresh);
    return std::unique_ptr<const ProjectData>(std::move(fresh));
  }();
  p.QuickRef = atStart->QuickRef;
  p.Calc = atStart->Calc;
  p.NValue = atStart->NValue;
  p.Balance = atStart->Balance;
  p.Print = atStart->Print;
}
