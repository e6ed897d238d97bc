#include "calc/CalcPages.h"

#include <array>

#include "calc/WallQuantityPages.h"

namespace {

constexpr std::array kUpperFloorPages{kCalcPageBearing2F,   kCalcPageQuasi2F,   kCalcPageQuarterNS2F,
                                      kCalcPageQuarterWE2F, kCalcPageSideEnd2F, kCalcPageColumn2F};

// The computing and painting routines of each plan page: adding a page's
// routines is one row.
struct PageRoutines {
  int code;
  void (*refresh)(ProjectData&, CalcWindowState&);
  void (*paint)(Canvas&, const ProjectData&);
};

template <Floor F, WallClass C>
void RefreshWallPage(ProjectData& p, CalcWindowState&) {
  RefreshWallQuantityPage(p, F, C);
}
template <Floor F, WallClass C>
void PaintWallPage(Canvas& c, const ProjectData& p) {
  DrawWallQuantityPage(c, p, F, C);
}

constexpr PageRoutines kPageRoutines[] = {
    {kCalcPageBearing1F, RefreshWallPage<Floor1F, WallClass::Bearing>, PaintWallPage<Floor1F, WallClass::Bearing>},
    {kCalcPageBearing2F, RefreshWallPage<Floor2F, WallClass::Bearing>, PaintWallPage<Floor2F, WallClass::Bearing>},
    {kCalcPageQuasi1F, RefreshWallPage<Floor1F, WallClass::Quasi>, PaintWallPage<Floor1F, WallClass::Quasi>},
    {kCalcPageQuasi2F, RefreshWallPage<Floor2F, WallClass::Quasi>, PaintWallPage<Floor2F, WallClass::Quasi>},
};

const PageRoutines* RoutinesOf(int code) {
  for (const PageRoutines& r : kPageRoutines)
    if (r.code == code) return &r;
  return nullptr;
}

}  // namespace

bool IsCalcPlanPage(int code) {
  switch (code) {
    case kCalcPageBearing1F:
    case kCalcPageBearing2F:
    case kCalcPageQuasi1F:
    case kCalcPageQuasi2F:
    case kCalcPageQuarterNS2F:
    case kCalcPageQuarterWE2F:
    case kCalcPageQuarterNS1F:
    case kCalcPageQuarterWE1F:
    case kCalcPageSideEnd2F:
    case kCalcPageSideEnd1F:
    case kCalcPageColumn1F:
    case kCalcPageColumn2F:
      return true;
    default:
      return false;
  }
}

std::span<const int> UpperFloorCalcPages() { return kUpperFloorPages; }

PagePreparation PreparationOf(PreparationKind kind) {
  switch (kind) {
    case PreparationKind::Plan:
      return {970, 1120, 1120, 970, 1120, -511};
    case PreparationKind::Quarter:
      return {632, 1120, 1120, 632, 1120, -511};
    case PreparationKind::LightQuarter:
      return {632, 1120, std::nullopt, 632, 1120, std::nullopt};
    case PreparationKind::LightPlan:
      return {970, 1120, std::nullopt, 970, 1120, std::nullopt};
    case PreparationKind::LightColumn:
      return {970, 1120, 1120, 970, 1120, std::nullopt};
  }
  return {};
}

PreparationKind FullPreparationOf(int code) {
  return code >= kCalcPageQuarterNS2F && code <= kCalcPageQuarterWE1F ? PreparationKind::Quarter
                                                                       : PreparationKind::Plan;
}

int CalcWheelScroll(int wheelDelta) { return -(wheelDelta / 6); }

void RefreshCalcPage(int code, ProjectData& p, CalcWindowState& w) {
  if (const PageRoutines* r = RoutinesOf(code); r && r->refresh) r->refresh(p, w);
}

bool PaintCalcPage(int code, Canvas& c, const ProjectData& p) {
  const PageRoutines* r = RoutinesOf(code);
  if (!r || !r->paint) return false;
  r->paint(c, p);
  return true;
}

void RefillWallRatioPage(ProjectData&, CalcWindowState&) {}
