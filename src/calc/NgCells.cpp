/*
 * Decides whether a cell is a judgement cell marked NG. Each grid's column and row range is picked
 * by the switch, then one test is made.
 */
#include "calc/NgCells.h"

bool IsMarkedNgCell(JudgementGrid grid, int col, int row, const QString& text) {
  struct Cells {
    int col, firstRow, lastRow;
  };
  Cells cells{};
  switch (grid) {
    case JudgementGrid::StringGrid3:
    case JudgementGrid::StringGrid4:
      cells = {6, 1, 4};
      break;
    case JudgementGrid::StringGrid9:
      cells = {3, 0, 3};
      break;
    case JudgementGrid::StringGrid39:
      cells = {6, 1, 8};
      break;
  }
  // The row range includes both ends. For example, StringGrid9 column 3 row 0 holding "NG" is
  // marked, while "ng" or " NG" is not.
  return col == cells.col && row >= cells.firstRow && row <= cells.lastRow && text == QStringLiteral("NG");
}
