#pragma once
// The eccentricity window (偏心率): a tab per floor, each with three pages —
// 剛心 (rigidity table and dimension lines), ねじり剛性 (distances from the
// centre of rigidity, torsional stiffness, the centre marked 剛) and 重心・偏心率
// (centroid rectangles and the gravity grid). A page that comes into view
// (activation, page change, wheel step, a floor tab brought to the front) has
// its computing steps run by the core before its box is repainted; its paint
// only draws. The wheel scrolls the shown page of each floor wherever it turns
// over the window. Only the inner page changes write the shared page code.

#include <QWidget>

#include "model/PageCodes.h"

class QTabWidget;
class QWheelEvent;
class TPaintBox;
class TPlanScrollBox;
class TStringGrid;

class TForm_Fes : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Fes(QWidget* parent = nullptr);

  QTabWidget* PageControl10 = nullptr;  // floor tabs: TabSheet30, TabSheet20, TabSheet10
  QTabWidget* PageControl11 = nullptr;  // 1F: TabSheet11, TabSheet12, TabSheet13
  QTabWidget* PageControl12 = nullptr;  // 2F: TabSheet21, TabSheet22, TabSheet23
  QTabWidget* PageControl13 = nullptr;  // 3F: never shown
  QWidget *TabSheet10 = nullptr, *TabSheet11 = nullptr, *TabSheet12 = nullptr, *TabSheet13 = nullptr;
  QWidget *TabSheet20 = nullptr, *TabSheet21 = nullptr, *TabSheet22 = nullptr, *TabSheet23 = nullptr;
  QWidget *TabSheet30 = nullptr, *TabSheet31 = nullptr, *TabSheet32 = nullptr, *TabSheet33 = nullptr;
  TPlanScrollBox *ScrollBox11 = nullptr, *ScrollBox12 = nullptr, *ScrollBox13 = nullptr;
  TPlanScrollBox *ScrollBox21 = nullptr, *ScrollBox22 = nullptr, *ScrollBox23 = nullptr;
  TPaintBox *PaintBox11 = nullptr, *PaintBox12 = nullptr, *PaintBox13 = nullptr;
  TPaintBox *PaintBox21 = nullptr, *PaintBox22 = nullptr, *PaintBox23 = nullptr;
  // The gravity grids, right of the gravity boxes: views of CalcWindow.Fes.
  TStringGrid *StringGrid13 = nullptr, *StringGrid23 = nullptr;

 public slots:
  // The first show: the window maximised.
  void FormShow();
  // The window becomes the active child (the launcher also calls it after
  // showing the window): floor tabs by storey count, the 1F tab in front, the
  // pages' geometry, the pages in view recomputed and repainted.
  void FormActivate();
  // The user picks an inner page: its code, geometry, computing steps, repaint.
  void PageControl11Change();
  void PageControl12Change();
  // The window stops being the active child: the gravity grids' rectangle
  // columns are emptied (activation fills them again).
  void FormDeactivate();

 public:
  // A wheel turn anywhere over the window, delta as the platform gives it (120 a notch).
  void FormMouseWheel(int wheelDelta);

  void PaintBox11Paint();
  void PaintBox12Paint();
  void PaintBox13Paint();
  void PaintBox21Paint();
  void PaintBox22Paint();
  void PaintBox23Paint();

  // The page each floor's page control shows (FesRigidity1F ... FesGravity2F).
  PageCode ShownPage(Floor floor) const;
  TPlanScrollBox* ScrollBoxOf(PageCode code) const;
  TPaintBox* PaintBoxOf(PageCode code) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  // Size and scroll ranges of the page's box; the scroll position stays.
  void SetPageGeometry(PageCode code);
  // The page's computing steps, then its box repainted.
  void RefreshPage(PageCode code);
  void PageChange(Floor floor);
  // The floor tab in front: its shown page recomputed as it comes into view.
  void FloorTabChange();
  // The gravity grid views take their grids' counts and texts again.
  void RefreshGravityGrids();
  // Keeps the controls of a page that has been resized inside it.
  void FitToPage(QObject* sheet);

  bool shown_ = false;
};

extern TForm_Fes* Form_Fes;
