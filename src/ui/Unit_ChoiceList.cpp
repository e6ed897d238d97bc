/*
 * Keeps the one chosen item of a single-selection list: user input that would deselect or toggle
 * it selects it afresh, and a click on no item clears nothing.
 */
#include "ui/Unit_ChoiceList.h"

TChoiceList::TChoiceList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags TChoiceList::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
  // ClearAndSelect makes the clicked item the only choice, so a Ctrl+click on the chosen item
  // leaves it chosen.
  if (index.isValid() && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
    return QItemSelectionModel::ClearAndSelect;
  if (!index.isValid() && (flags & QItemSelectionModel::Clear)) return QItemSelectionModel::NoUpdate;
  return flags;
}
