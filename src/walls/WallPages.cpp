#include "walls/WallPages.h"

#include <QStringList>

#include "model/Numbers.h"
#include "model/ProjectData.h"

int WallPageCode(WallPage page, Floor floor) {
  const int unit = floor == Floor2F ? 2 : 1;
  switch (page) {
    case WallPage::Definitions: return 0;
    case WallPage::BearingWalls: return 40 + unit;
    case WallPage::QuasiWalls: return 60 + unit;
    case WallPage::StructBlocks: return 30 + unit;
    case WallPage::QuarterRects: return 20 + unit;
    case WallPage::CentroidRects: return 50 + unit;
  }
  return 0;
}

bool IsWallPlanCode(int code) {
  const int tens = code / 10, unit = code % 10;
  return code > 0 && tens >= 2 && tens <= 6 && (unit == 1 || unit == 2);
}

int WallActivationCode(WallPage shown, Floor innerFloor, Floor centroidFloor) {
  if (shown == WallPage::Definitions) return WallPageCode(WallPage::CentroidRects, centroidFloor);
  return WallPageCode(shown, innerFloor);
}

WallPlanLayout WallPlanLayout100(int width) {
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

std::vector<int> WallWheelPlans(int bearingCode, int quasiCode, int activePageCode,
                                int zoomPercent) {
  std::vector<int> plans{bearingCode, quasiCode};
  switch (activePageCode) {
    case kWallCodeBlock1F:
    case kWallCodeBlock2F:
      plans.push_back(activePageCode);
      break;
    case kWallCodeQuarter1F:
    case kWallCodeQuarter2F:
    case kWallCodeCentroid1F:
    case kWallCodeCentroid2F:
      if (zoomPercent == 100) plans.push_back(activePageCode);
      break;
    default:
      break;
  }
  return plans;
}

QString WallTotalRowName(int totalEdit) {
  if (totalEdit >= 36 && totalEdit <= 39)
    return QStringLiteral("面材壁倍率-%1").arg(totalEdit - 35);
  if (totalEdit >= 40 && totalEdit <= 43) return QStringLiteral("面材準耐-%1").arg(totalEdit - 39);
  return {};
}

QString ApplyWallTotals(ProjectData& p) {
  QStringList bad;
  // Bearing-wall totals first, then the quasi-wall totals, as the window reads them.
  for (int n = 36; n <= 43; ++n) {
    const std::optional<double> v = ParseNumber(p.WallWindow.Edit(n));
    double& target = n <= 39 ? p.PanelWallMultiplier[n - 35] : p.PanelQuasiWallMultiplier[n - 39];
    if (v)
      target = *v;
    else
      bad << QStringLiteral("%1の基準壁倍率計「%2」が数値ではありません。")
                 .arg(WallTotalRowName(n), p.WallWindow.Edit(n));
  }
  if (bad.isEmpty()) return {};
  bad << QStringLiteral("この倍率は前の値のままです。定義を訂正してください！");
  return bad.join(QLatin1Char('\r'));
}
