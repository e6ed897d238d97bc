#pragma once
// The N-value window (変換N値): the N-value table, the frame elevation and the
// joint-hardware plans of both floors on four pages. The table page shows
// StringGrid1 of NValueWindow; the window computes nothing itself, its table
// page asks the core for a new calculation each time the user picks it.

#include <QWidget>

class QTabWidget;
class TStringGrid;

class TForm_Nchi : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Nchi(QWidget* parent = nullptr);

  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet61 = nullptr, *TabSheet62 = nullptr, *TabSheet63 = nullptr, *TabSheet64 = nullptr;
  QWidget* Panel1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;

  // The grid view takes the grid's contents again.
  void RefreshGrid();

 public slots:
  // Activation: the frame buttons take the frame names, and the upper-floor
  // joint-plan tab is shown for two storeys and hidden for one.
  void FormActivate();
  // The table page when the user picks it: a new calculation and the table.
  void TabSheet61Show();
  // The page the user picked: its page code, and the table refilled.
  void PageControl1Change();

 private:
  void PageChanged(int index);
};

extern TForm_Nchi* Form_Nchi;
