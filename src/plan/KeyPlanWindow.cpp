/*
 * Maps each floor to its key-plan page code and back, and gives the plan view's fixed geometry at
 * 200 % or at 100 %. At 100 % the box widens to fit the legend whose right edge KeyPlanLegendRight
 * measures. Also sets which list each mode enables, and resets the page on activation.
 */
#include "plan/KeyPlanWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "draw/Style.h"
#include "model/ProjectData.h"

PageCode KeyPlanPageCode(Floor floor) { return floor == Floor2F ? PageCode::KeyPlan2F : PageCode::KeyPlan1F; }

int KeyPlanPageFloor(PageCode pageCode) {
  if (pageCode == PageCode::KeyPlan1F) return Floor1F;
  if (pageCode == PageCode::KeyPlan2F) return Floor2F;
  return -1;
}

PlanViewGeometry KeyPlanViewGeometry(int zoomPercent, int legendRight) {
  // The 200 % row is fixed and ignores legendRight.
  if (zoomPercent == 200) return {1376, 1888, 1279, 0, -1279, 1376, 1888};
  PlanViewGeometry g{713, 1010, 340, 0, -341, 713, 1010};
  // For example, a legendRight of 750 widens the box and the horizontal range from 713 to 750,
  // while 700 leaves both at 713.
  if (legendRight > g.BoxWidth) {
    g.BoxWidth = legendRight;
    g.HorzRange = legendRight;
  }
  return g;
}

int KeyPlanLegendRight() {
  // The legend's widest line starts at x = 738 in "MS Pゴシック" 12 pt (16 px on
  // the screen's 96 dpi); "凡例" above it is shorter.
  QFont font(kPlanTextFace);
  font.setPixelSize(16);
  const QFontMetrics metrics(font);
  const int textRight = 738 + metrics.horizontalAdvance(QStringLiteral("90:柱の小径を示す"));
  constexpr int kMargin = 8;
  return std::max(textRight, 737 + metrics.horizontalAdvance(QStringLiteral("凡例"))) + kMargin;
}

KeyPlanModeLists KeyPlanModeListState(KeyPlanMode mode) {
  const ModeListState off{false, -1};
  const ModeListState first{true, 0};
  switch (mode) {
    case KeyPlanMode::Column:
      return {first, off};
    case KeyPlanMode::Opening:
      return {off, first};
    // Walls and room names fall through, leaving both lists disabled with nothing selected.
    case KeyPlanMode::Wall:
    case KeyPlanMode::RoomName:
      break;
  }
  return {off, off};
}

void ActivateKeyPlan(ProjectData& p) {
  p.ActivePageCode = PageCode::KeyPlan1F;
  // Zeroing the count discards a pending first point of a wall or opening.
  p.ClickCount = 0;
}
