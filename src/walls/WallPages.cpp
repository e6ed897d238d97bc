/*
 * Maps the bearing-wall window's pages and floors to page codes and back, and gives the plan
 * layouts at 100 % and 200 %. It lists the plans a wheel turn scrolls and gates floor picks by
 * storey count. It reads the definition totals into the project's multipliers and gives the texts
 * the placing pages' tool columns show. WallPageCode and WallPageOf are inverse on the ten plan
 * codes; every other code maps to Definitions.
 */
#include "walls/WallPages.h"

#include <QStringList>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "model/WallWindowState.h"
#include "walls/WallSpecs.h"

PageCode WallPageCode(WallPage page, Floor floor) {
  const bool upper = floor == Floor2F;
  switch (page) {
    case WallPage::Definitions: return PageCode::None;
    case WallPage::BearingWalls: return upper ? PageCode::BearingWalls2F : PageCode::BearingWalls1F;
    case WallPage::QuasiWalls: return upper ? PageCode::QuasiWalls2F : PageCode::QuasiWalls1F;
    case WallPage::StructBlocks: return upper ? PageCode::StructBlocks2F : PageCode::StructBlocks1F;
    case WallPage::QuarterRects: return upper ? PageCode::QuarterRects2F : PageCode::QuarterRects1F;
    case WallPage::CentroidRects: return upper ? PageCode::CentroidRects2F : PageCode::CentroidRects1F;
  }
  // Reached only for a value outside the enum's cases.
  return PageCode::None;
}

WallPage WallPageOf(PageCode code) {
  switch (code) {
    case PageCode::BearingWalls1F:
    case PageCode::BearingWalls2F: return WallPage::BearingWalls;
    case PageCode::QuasiWalls1F:
    case PageCode::QuasiWalls2F: return WallPage::QuasiWalls;
    case PageCode::StructBlocks1F:
    case PageCode::StructBlocks2F: return WallPage::StructBlocks;
    case PageCode::QuarterRects1F:
    case PageCode::QuarterRects2F: return WallPage::QuarterRects;
    case PageCode::CentroidRects1F:
    case PageCode::CentroidRects2F: return WallPage::CentroidRects;
    // PageCode::None and codes of other windows fall here, which IsWallPlanCode relies on.
    default: return WallPage::Definitions;
  }
}

bool IsWallPlanCode(PageCode code) { return WallPageOf(code) != WallPage::Definitions; }

PageCode WallActivationCode(WallPage shown, Floor innerFloor, Floor centroidFloor) {
  // With the definitions page shown, the centroid plan of its own floor is activated, e.g. Floor2F
  // gives CentroidRects2F whatever innerFloor is.
  if (shown == WallPage::Definitions) return WallPageCode(WallPage::CentroidRects, centroidFloor);
  return WallPageCode(shown, innerFloor);
}

WallPlanLayout WallPlanLayout100(int width) {
  // HorzPosition stays −1, so a 100 % layout never moves the horizontal scroll.
  WallPlanLayout l;
  l.Width = width;
  l.Height = 980;
  l.HorzRange = width;
  l.VertRange = 980;
  l.VertPosition = 980;
  return l;
}

WallPlanLayout WallPlanLayout200() {
  WallPlanLayout l;
  l.Width = 1376;
  l.Height = 1888;
  l.HorzRange = 1376;
  l.VertRange = 1888;
  l.VertPosition = 1888;
  return l;
}

std::vector<PageCode> WallWheelPlans(PageCode bearingCode, PageCode quasiCode, PageCode activePageCode,
                                int zoomPercent) {
  std::vector<PageCode> plans{bearingCode, quasiCode};
  switch (activePageCode) {
    case PageCode::StructBlocks1F:
    case PageCode::StructBlocks2F:
      plans.push_back(activePageCode);
      break;
    case PageCode::QuarterRects1F:
    case PageCode::QuarterRects2F:
    case PageCode::CentroidRects1F:
    case PageCode::CentroidRects2F:
      // At 200 % the quarter and centroid plans are left out: zoom 200 with QuarterRects1F active
      // gives only the bearing and quasi plans.
      if (zoomPercent == 100) plans.push_back(activePageCode);
      break;
    default:
      break;
  }
  return plans;
}

QString WallTotalRowName(int totalEdit) {
  // Rows are numbered from 1 within each group: edit 36 gives "-1", 39 gives "-4", and 40 gives
  // "-1" again.
  if (totalEdit >= 36 && totalEdit <= 39)
    return QStringLiteral("面材壁倍率-%1").arg(totalEdit - 35);
  if (totalEdit >= 40 && totalEdit <= 43) return QStringLiteral("面材準耐-%1").arg(totalEdit - 39);
  return {};
}

Reports ApplyWallTotals(ProjectData& p) {
  QStringList bad;
  // Bearing-wall totals first, then the quasi-wall totals, as the window reads them.
  for (int n = 36; n <= 43; ++n) {
    const std::optional<double> v = ParseNumber(p.WallWindow.Edit(n));
    // n − 35 maps 36..39 to slots 1..4, and n − 39 maps 40..43 to slots 1..4, so slot 0 is never
    // written.
    double& target = n <= 39 ? p.PanelWallMultiplier[n - 35] : p.PanelQuasiWallMultiplier[n - 39];
    if (v)
      TakeMultiplier(p, target, *v);
    else
      bad << QStringLiteral("%1の基準壁倍率計「%2」が数値ではありません。")
                 .arg(WallTotalRowName(n), p.WallWindow.Edit(n));
  }
  if (bad.isEmpty()) return {};
  bad << QStringLiteral("この倍率は前の値のままです。定義を訂正してください！");
  // The lines are joined with carriage returns into a single warning report.
  return {Report{bad.join(QLatin1Char('\r')), ReportKind::Warning, false}};
}

bool WallFloorTakesPick(WallPage page, Floor floor, int storeyCount) {
  switch (page) {
    case WallPage::QuarterRects:
    case WallPage::CentroidRects:
      // A storey count outside 1 and 2 blocks both floors, and a one-storey project blocks 2F.
      return floor == Floor2F ? storeyCount == 2 : storeyCount == 1 || storeyCount == 2;
    default:
      return true;
  }
}

WallToolTexts WallToolStartTexts() {
  WallToolTexts t;
  // Every multiplier edit starts at "0.0", and the five reduction coefficients start at fixed
  // texts in row order.
  t.PanelMultipliers.fill(QStringLiteral("0.0"));
  t.QuasiMultipliers.fill(QStringLiteral("0.0"));
  t.Reductions = {QStringLiteral("0.15"), QStringLiteral("0.22"), QStringLiteral("0.39"),
                  QStringLiteral("0.52"), QStringLiteral("1.0")};
  return t;
}

std::array<QString, 4> PlacingMultiplierTexts(const WallWindowState& w, WallPage page) {
  std::array<QString, 4> texts;
  int first = 0;
  if (page == WallPage::BearingWalls) first = WallTotalEdit(0);
  if (page == WallPage::QuasiWalls) first = WallTotalEdit(4);
  // A first edit of 0 marks a page with no multipliers, which leaves all four texts empty.
  if (first == 0) return texts;
  for (int i = 0; i < 4; ++i) texts[static_cast<std::size_t>(i)] = w.Edit(first + i);
  return texts;
}

std::array<QString, 5> PlacingReductionTexts(const WallWindowState& w, Floor floor) {
  std::array<QString, 5> texts;
  for (int row = 1; row <= 5; ++row)
    texts[static_cast<std::size_t>(row - 1)] = w.Edit(OpeningReductionEdit(floor == Floor2F ? 1 : 0, row, 2));
  return texts;
}
