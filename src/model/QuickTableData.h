#pragma once
// The quick-reference table (早見表) and the results of its lookup. The results
// are texts, as the table holds them; every reader converts them itself. The
// project reset leaves them alone.

#include <QString>
#include <array>

// One row of the quick-reference table: texts [1..18], [0] unused.
//  1 group, 2 upper-floor height class, 3 ground-floor height class, 4 Co,
//  5 solar panels, 6 floor-area-ratio bucket, 7 roof, 8 exterior wall,
//  9/10/11 required wall quantity (平屋, 2階建1階, 2階建2階) in cm/m²,
//  13/15/17 required column small diameter (平屋, 2階建1階, 2階建2階) in mm.
using QuickTableRow = std::array<QString, 19>;

constexpr int kQuickTableCapacity = 720;  // rows 0..720
constexpr int kQuickTableRows = 630;      // rows 1..630 hold the data
using QuickTableRows = std::array<QuickTableRow, kQuickTableCapacity + 1>;

struct QuickRefData {
  QString QuickTableCase;                            // g_i of the matched row (試算N0)
  QString QuickHeightClass_1F, QuickHeightClass_2F;  // table columns 3 and 2
  double FloorAreaRatio = 0;                         // FloorArea_2F / FloorArea_1F
  QString FloorAreaRatioClass;                       // "0.0" .. "1.2"
  QString WallCoef_1Storey, WallCoef_2Storey1F, WallCoef_2Storey2F;     // cm/m²
  QString ColumnDia_1Storey, ColumnDia_2Storey1F, ColumnDia_2Storey2F;  // mm
};
