#pragma once
// The grids of the calculation-table window (計算表), one per grid and named as
// the grid. They belong to the window, not to the project: a new or opened
// project puts them back as the window is created (ShowResultWindowsAsAtStart),
// and the printed sheets read them cell by cell as they were last filled. One
// global instance, CalcWindow, lives for the whole run; the calculations fill
// it and the window shows it.

#include "model/EccentricityWindowState.h"
#include "model/ResultGrid.h"

struct CalcWindowState {
  CalcWindowState();

  // 壁量判定 page.
  ResultGrid StringGrid1;  // 小屋裏面積
  ResultGrid StringGrid2;  // 算定用床面積
  ResultGrid StringGrid3;  // 壁量判定（地震）
  ResultGrid StringGrid4;  // 壁量判定（風圧）
  ResultGrid StringGrid5;  // 壁量集計
  ResultGrid StringGrid6;  // 床面積に乗ずる数値 (該当早見表)
  ResultGrid StringGrid7;  // 計画建物概要, labels
  ResultGrid StringGrid8;  // 計画建物概要, values
  ResultGrid StringGrid9;  // 準耐力壁量の比

  // 四分割計算 pages: the band areas beside the plans, and 壁率比.
  ResultGrid StringGrid31, StringGrid32, StringGrid33, StringGrid34;
  ResultGrid StringGrid37, StringGrid38, StringGrid39;

  // 柱の小径 pages.
  ResultGrid StringGrid41, StringGrid42;

  // The eccentricity window's gravity grids travel with these: the calculation
  // chain that fills them and the print run that refills them both hold this
  // state, and so do the sheets that print them.
  EccentricityWindowState Fes;
};

// The calculation-table window's grids of the running program.
extern CalcWindowState CalcWindow;
