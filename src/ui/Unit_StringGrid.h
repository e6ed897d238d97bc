#pragma once
// A string grid of a result window: a table view showing one ResultGrid (of
// CalcWindow, of NValueWindow) with the grid's column widths and row height,
// its fixed cells in the button face colour and the others in the window colour
// unless the window gives its own, and, where the grid has judgement cells,
// "NG" cells in yellow. Refresh() re-reads the grid after a fill.

#include <QColor>
#include <QTableView>
#include <optional>
#include <vector>

#include "calc/NgCells.h"

class ResultGrid;
class ResultGridModel;

class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  TStringGrid(const ResultGrid* grid, QWidget* parent = nullptr);

  const ResultGrid* Grid() const { return grid_; }

  // Pixel sizes of the cells, without the 1 px grid line.
  void SetDefaultColWidth(int width);
  void SetColWidths(const std::vector<int>& widths);  // first columns; the rest keep the default
  void SetDefaultRowHeight(int height);
  void SetScrollBars(bool shown);
  // Colours of the fixed cells and of the other cells; the area beyond the
  // last cells takes the colour of the other cells.
  void SetColours(const QColor& fixed, const QColor& cells);
  const QColor& FixedColour() const { return fixedColour_; }
  const QColor& CellColour() const { return cellColour_; }
  // The grid whose judgement cells are marked, if any.
  void SetJudgementGrid(JudgementGrid grid) { judgement_ = grid; }
  std::optional<JudgementGrid> Judgement() const { return judgement_; }

  // Takes the grid's counts and texts again.
  void Refresh();

 private:
  void ApplySizes();
  const ResultGrid* grid_;
  ResultGridModel* model_;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<int> colWidths_;
  std::optional<JudgementGrid> judgement_;
  QColor fixedColour_{240, 240, 240};  // the button face
  QColor cellColour_{255, 255, 255};   // the window colour
};
