#pragma once
// Which cells of the calculation-table window are painted yellow: a judgement
// cell (its column and rows of the grid) whose text is exactly "NG".

#include <QString>

enum class JudgementGrid { StringGrid3, StringGrid4, StringGrid9, StringGrid39 };

// True only for the exact text "NG" in the grid's judgement column and tested
// rows: StringGrid3 and 4 column 6 rows 1-4, StringGrid9 column 3 rows 0-3,
// StringGrid39 column 6 rows 1-8.
bool IsMarkedNgCell(JudgementGrid grid, int col, int row, const QString& text);
