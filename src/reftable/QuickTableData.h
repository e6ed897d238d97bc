#pragma once
// Results of the quick-reference lookup. The reset leaves them alone.

#include <QString>

struct QuickRefData {
  QString QuickTableCase;
  int QuickHeightClass_1F = 0, QuickHeightClass_2F = 0;
  double FloorAreaRatio = 0;
  int FloorAreaRatioClass = 0;
  double WallCoef_1Storey = 0, WallCoef_2Storey1F = 0, WallCoef_2Storey2F = 0;
  double ColumnDia_1Storey = 0, ColumnDia_2Storey1F = 0, ColumnDia_2Storey2F = 0;
};
