#pragma once
// The print dialog (印刷): opened modeless by the print menu for one group of
// sheets, the group that PrintMenuChoice names when it comes up.

#include <QDialog>

class TForm_Prn : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Prn(QWidget* parent = nullptr);

  // The group of sheets the dialog was last shown for (PrintMenuChoice then).
  int ShownChoice() const { return shownChoice_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Takes the print menu's choice as the dialog comes up.
  void FormShow();
  int shownChoice_ = 0;
};

extern TForm_Prn* Form_Prn;
