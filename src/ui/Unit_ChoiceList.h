#pragma once
// A list box of one choice, as the general-items, key-plan and bearing-wall
// windows use them: the user moves the choice but never takes it away (a
// Ctrl+click or Ctrl+Space on the chosen item keeps it chosen, a click beside
// the items changes nothing). The program may still clear it, as a list that a
// tool switches off does.

#include <QListWidget>

class TChoiceList : public QListWidget {
 public:
  explicit TChoiceList(QWidget* parent = nullptr);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};
