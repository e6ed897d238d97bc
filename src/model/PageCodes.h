#pragma once
// The page codes (ActivePageCode): which page of which window the user is
// working on. In the plan windows the tens digit names the page and the units
// digit the floor. The values are part of the behaviour (presses, rubber bands
// and the wheel answer only on the page whose code is active), so they never
// change; pages of different windows may share a value.

#include "model/Records.h"

enum class PageCode : int {
  None = 0,
  KeyPlan1F = 11,        // キープラン: 1階屋根・1階プラン
  KeyPlan2F = 12,        // キープラン: 2階屋根・2階プラン
  QuarterRects1F = 21,   // 1/4法矩形, 1階
  QuarterRects2F = 22,   // 1/4法矩形, 2階
  StructBlocks1F = 31,   // 構造ブロック, 1階壁・2階床
  StructBlocks2F = 32,   // 構造ブロック, 2階壁・R階床
  BearingWalls1F = 41,   // 耐力壁配置, 1階耐力壁
  BearingWalls2F = 42,   // 耐力壁配置, 2階耐力壁
  CentroidRects1F = 51,  // 重心矩形, 1階
  CentroidRects2F = 52,  // 重心矩形, 2階
  QuasiWalls1F = 61,     // 準耐力壁等, 1階準耐力壁
  QuasiWalls2F = 62,     // 準耐力壁等, 2階準耐力壁

  // Calculation tables (計算表).
  CalcWallJudgement = 23,  // 壁量判定
  CalcBearing1F = 21,  // 耐力壁-1F
  CalcBearing2F = 22,  // 耐力壁-2F
  CalcQuasi1F = 24,  // 準耐力-1F
  CalcQuasi2F = 25,  // 準耐力-2F
  CalcQuarterNS2F = 31,  // 北南（２F）
  CalcQuarterWE2F = 32,  // 西東（２F)
  CalcQuarterNS1F = 33,  // 北南（１F)
  CalcQuarterWE1F = 34,  // 西東（１F)
  CalcSideEnd2F = 35,  // 1/4壁量（２F)
  CalcSideEnd1F = 36,  // 1/4壁量（１F)
  CalcWallRatio = 37,  // 壁率比
  CalcColumn1F = 41,  // 柱の小径 1階
  CalcColumn2F = 42,  // 柱の小径 2階

  // 変換N値.
  NValueTable = 61,        // N値計算表
  NValueFrames = 62,       // Ｎ値軸組図
  NValueJointPlan1F = 63,  // 接合仕様伏図(1F)
  NValueJointPlan2F = 64,  // 接合仕様伏図(2F)

  // 偏心率: tens digit the floor, units digit the page.
  FesRigidity1F = 11,  // 剛心算出 （１Ｆ）
  FesTorsion1F = 12,   // ねじり剛性（１F)
  FesGravity1F = 13,   // 重心・偏心率(１Ｆ)
  FesRigidity2F = 21,  // 剛心（２Ｆ）
  FesTorsion2F = 22,   // ねじり剛性（２F)
  FesGravity2F = 23,   // 重心・偏心率(２Ｆ)
};

constexpr int PageCodeValue(PageCode code) { return static_cast<int>(code); }

// The floor a plan's code names (the units digit).
constexpr Floor FloorOfPage(PageCode code) {
  return PageCodeValue(code) % 10 == 2 ? Floor2F : Floor1F;
}
