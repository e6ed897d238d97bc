#pragma once
// The print dialog (印刷): opened modeless by the print menu for one group of
// sheets, the group that PrintMenuChoice names when it comes up. Its list
// holds the group's sheets for the storey count, each item keeping the sheet
// it prints; 印刷 prints the ticked ones in list order.

#include <QDialog>
#include <functional>
#include <vector>

#include "model/GeneralItems.h"
#include "print/PrintRun.h"

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

class TForm_Prn : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Prn(QWidget* parent = nullptr);

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QFrame* Shape1 = nullptr;
  QListWidget* CheckListBox1 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
              *Button5 = nullptr;

  // What the general-items window holds now (its storey list and the plan
  // name, Edit3); the main window provides it.
  std::function<GeneralItemsInput()> GeneralItems;

  void FormShow();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void ResetPrintDialog();

  // The items as listed, with their ticks as they stand.
  std::vector<PrintListItem> Items() const;
  // The group of sheets the dialog was last shown for (PrintMenuChoice then).
  int ShownChoice() const { return shownGroup_; }
  // Whether the sheets are printing now (user input is dropped meanwhile).
  bool Printing() const { return printing_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GeneralItemsInput ReadGeneralItems() const;
  std::vector<PrintListItem> items_;
  int shownGroup_ = 0;
  bool printing_ = false;
  bool running_ = false;  // from 印刷 until its run is over, questions included
};

extern TForm_Prn* Form_Prn;
