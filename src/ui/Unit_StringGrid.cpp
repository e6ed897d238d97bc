/*
 * Shows a ResultGrid in a read-only QTableView laid out like a string grid. The model reads cells
 * on demand through Cell(column, row) and keeps no copy; the delegate paints fixed and normal
 * cells in colours held on the view and marks NG judgement cells yellow. Column widths and the row
 * height come from values the view stores, each widened by 1 px for the grid line. After the
 * grid's contents change, Refresh resets the model so the view asks again for counts and cells,
 * then reapplies the sizes, since the column count may have changed.
 */
#include "ui/Unit_StringGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "model/ResultGrid.h"

namespace {

const QColor kYellow(255, 255, 0);     // "NG" judgement cells

}  // namespace

class ResultGridModel : public QAbstractTableModel {
 public:
  ResultGridModel(const ResultGrid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}
  // A flat table: any valid parent has no rows or columns.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->RowCount(); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->ColCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    // Only the text is served; colours are left to the delegate.
    if (role == Qt::DisplayRole) return grid_->Cell(index.column(), index.row());
    return {};
  }
  // Nothing sits between begin and end because the model holds no data; the reset only makes the
  // view read the grid again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  // Not owned; it is dereferenced on every call, so the grid must outlive the model.
  const ResultGrid* grid_;
};

namespace {

// Draws a cell as a string grid does: its colour, then the text 2 px in from
// the top left; a judgement cell holding "NG" on yellow.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ResultGrid& g = *grid_->Grid();
    const int col = index.column(), row = index.row();
    const QString& text = g.Cell(col, row);
    // A cell is fixed when it lies in the first FixedCols columns or the first FixedRows rows.
    QColor back = (col < g.FixedCols() || row < g.FixedRows()) ? grid_->FixedColour() : grid_->CellColour();
    // Yellow also overrides the fixed colour.
    if (grid_->Judgement() && IsMarkedNgCell(*grid_->Judgement(), col, row, text)) back = kYellow;
    painter->save();
    painter->fillRect(option.rect, back);
    painter->setFont(option.font);
    // A disabled grid still shows its texts plainly.
    painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
    // The text box starts 2 px in.
    const QFontMetrics metrics(option.font);
    // Width less 2 keeps the right edge at the cell's. Example: a cell at (0, 0, 64, 19) gives a
    // text box at (2, 2) 62 px wide and one text line high.
    const QRect r(option.rect.left() + 2, option.rect.top() + 2, option.rect.width() - 2, metrics.height());
    painter->setClipRect(option.rect);
    painter->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
  }

 private:
  TStringGrid* grid_;
};

}  // namespace

TStringGrid::TStringGrid(const ResultGrid* grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new ResultGridModel(grid, this)) {
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // No editing, no selection and no focus: the grid only displays.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setGridStyle(Qt::SolidLine);
  ApplySizes();
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  ApplySizes();
}

void TStringGrid::SetColWidths(const std::vector<int>& widths) {
  colWidths_ = widths;
  ApplySizes();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  ApplySizes();
}

void TStringGrid::SetScrollBars(bool shown) {
  // Hidden bars stay off even when the cells overflow the view.
  const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

void TStringGrid::SetColours(const QColor& fixed, const QColor& cells) {
  fixedColour_ = fixed;
  cellColour_ = cells;
  QPalette p = viewport()->palette();
  // Base fills the viewport area not covered by cells.
  p.setColor(QPalette::Base, cells);
  viewport()->setPalette(p);
  viewport()->update();
}

void TStringGrid::Refresh() {
  model_->Reset();
  ApplySizes();
}

void TStringGrid::ApplySizes() {
  // A section holds the cell and the 1 px line after it.
  verticalHeader()->setDefaultSectionSize(defaultRowHeight_ + 1);
  for (int c = 0; c < grid_->ColCount(); ++c) {
    // Columns past the given widths take the default. Example: widths {40, 60}, default 64 and 4
    // columns give sections of 41, 61, 65 and 65.
    const int width = c < static_cast<int>(colWidths_.size()) ? colWidths_[c] : defaultColWidth_;
    setColumnWidth(c, width + 1);
  }
  viewport()->update();
}
