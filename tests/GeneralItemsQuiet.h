#pragma once
// For tests that give the print dialog general items of their own: the general-items window keeps its own texts,
// and one of its edits losing the focus (to the print dialog, to a file dialog) would note those texts as an edit of
// the project, withdrawing the sheets the test means to print. While an object of this class lives, the window's
// edits and lists signal nothing.

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <vector>

#include "app/Unit_Ippan.h"

class GeneralItemsQuiet {
 public:
  GeneralItemsQuiet() {
    if (!Form_Ippan) return;
    for (QLineEdit* e : Form_Ippan->findChildren<QLineEdit*>()) blockers_.emplace_back(e);
    for (QListWidget* l : Form_Ippan->findChildren<QListWidget*>()) blockers_.emplace_back(l);
  }

 private:
  std::vector<QSignalBlocker> blockers_;
};
