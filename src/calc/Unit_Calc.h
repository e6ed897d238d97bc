#pragma once
// The calculation-table window (計算表): the wall-quantity judgement with the
// bearing-wall and quasi-bearing-wall plans, the quarter-division method with
// its wall-ratio check, and the column small-diameter check, on two levels of
// tabs. The grids show the grids of CalcWindow; the window computes nothing
// itself: a plan page asks the core to refresh its results before its box is
// invalidated, and its paint draws what the core stored.
//
// Paint handlers (PaintBox21Paint ... PaintBox42Paint) are one routine,
// PaintPlanPage, wired per page from the core's page table.

#include <QWidget>
#include <initializer_list>
#include <vector>

#include "calc/CalcPages.h"

class QTabWidget;
class QWheelEvent;
class TPaintBox;
class TPlanScrollBox;
class TStringGrid;

class TForm_Calc : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Calc(QWidget* parent = nullptr);

  QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr, *PageControl3 = nullptr, *PageControl4 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
  QWidget *TabSheet21 = nullptr, *TabSheet22 = nullptr, *TabSheet23 = nullptr, *TabSheet24 = nullptr,
          *TabSheet25 = nullptr;
  QWidget *TabSheet31 = nullptr, *TabSheet32 = nullptr, *TabSheet33 = nullptr, *TabSheet34 = nullptr,
          *TabSheet35 = nullptr, *TabSheet36 = nullptr, *TabSheet37 = nullptr;
  QWidget *TabSheet41 = nullptr, *TabSheet42 = nullptr;
  QWidget *Panel1 = nullptr, *Panel2 = nullptr;

  TStringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr,
              *StringGrid5 = nullptr, *StringGrid6 = nullptr, *StringGrid7 = nullptr, *StringGrid8 = nullptr,
              *StringGrid9 = nullptr;
  TStringGrid *StringGrid31 = nullptr, *StringGrid32 = nullptr, *StringGrid33 = nullptr, *StringGrid34 = nullptr;
  TStringGrid *StringGrid37 = nullptr, *StringGrid38 = nullptr, *StringGrid39 = nullptr;
  TStringGrid *StringGrid41 = nullptr, *StringGrid42 = nullptr;

  TPlanScrollBox *ScrollBox21 = nullptr, *ScrollBox22 = nullptr, *ScrollBox24 = nullptr, *ScrollBox25 = nullptr;
  TPlanScrollBox *ScrollBox31 = nullptr, *ScrollBox32 = nullptr, *ScrollBox33 = nullptr, *ScrollBox34 = nullptr,
                 *ScrollBox35 = nullptr, *ScrollBox36 = nullptr;
  TPlanScrollBox *ScrollBox41 = nullptr, *ScrollBox42 = nullptr;
  TPaintBox *PaintBox21 = nullptr, *PaintBox22 = nullptr, *PaintBox24 = nullptr, *PaintBox25 = nullptr;
  TPaintBox *PaintBox31 = nullptr, *PaintBox32 = nullptr, *PaintBox33 = nullptr, *PaintBox34 = nullptr,
            *PaintBox35 = nullptr, *PaintBox36 = nullptr;
  TPaintBox *PaintBox41 = nullptr, *PaintBox42 = nullptr;

  // Every grid view takes its grid's contents again.
  void RefreshGrids();
  // After a wall-quantity calculation: 壁量計算 with its three top tabs shown,
  // 壁量判定 selected and its page code set. Runs no change handler.
  void SelectWallJudgementPage();

 public slots:
  // The window becomes the active child (also when it is shown).
  void FormActivate();
  // The user selects a tab of the top control or of a sub control.
  void PageControl1Change();
  void PageControl2Change();
  void PageControl3Change();
  void PageControl4Change();

 public:
  // A wheel turn anywhere over the window, delta as the platform gives it (120 a notch).
  void FormMouseWheel(int wheelDelta);

  // The scroll box and paint box of a plan page; nullptr for another code.
  TPlanScrollBox* ScrollBoxOf(PageCode code) const;
  TPaintBox* PaintBoxOf(PageCode code) const;
  // Code of the page in view: the selected sub-page of the selected top tab.
  PageCode PageCodeInView() const;
  // Whether a page's tab is shown in its control.
  bool IsPageTabVisible(PageCode code) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PageView {
    PageCode code = PageCode::None;
    QTabWidget* control = nullptr;
    QWidget* sheet = nullptr;
    TPlanScrollBox* scroll = nullptr;  // plan pages only
    TPaintBox* box = nullptr;
    bool prepared = false;
  };

  void BuildWallJudgementPage();
  void BuildWallRatioPage();
  void BuildPlanPages();
  void BuildPageTable();

  PageView* PageOf(PageCode code);
  const PageView* PageOf(PageCode code) const;
  PageCode SelectedCode(const QTabWidget* control) const;
  void SetPageTabVisible(PageCode code, bool visible);
  void ShowPageTabs(std::initializer_list<PageCode> codes);
  void HideUpperFloorTabs();

  // Sizes and scrolls a plan page, refreshes its results and invalidates its box.
  void Prepare(PageCode code, PreparationKind kind);
  // Refreshes a plan page's results (and the views of its grids) and invalidates its box.
  void RefreshPage(PageCode code);
  // The end of every activation and tab change: the page in view gets its
  // preparation if it never had one, is refreshed, and names ActivePageCode.
  void ShowPageInView();
  void FillWallRatioGrid();
  void PaintPlanPage(PageCode code);

  std::vector<PageView> pages_;
};

extern TForm_Calc* Form_Calc;
