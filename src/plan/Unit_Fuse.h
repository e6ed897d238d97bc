#pragma once
// The key-plan window: one plan view per floor on two tabs, the input-mode
// buttons with their lists, and the zoom and underlay buttons.

#include <QWidget>
#include <array>

#include "plan/KeyPlanDrawing.h"
#include "plan/KeyPlanInput.h"
#include "plan/KeyPlanWindow.h"
#include "ui/Unit_PlanBox.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QTabWidget;
class QToolButton;

class TForm_Fuse : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Fuse(QWidget* parent = nullptr);

  // Components, named as the window names them.
  QToolButton* SpeedButton100 = nullptr;
  QToolButton* SpeedButton200 = nullptr;
  QToolButton* SpeedButton33 = nullptr;
  QToolButton* SpeedButton34 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* ListBox4 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QListWidget* ListBox6 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton32 = nullptr;
  QLabel* Label1 = nullptr;
  QTabWidget* PageControl4 = nullptr;
  QWidget* TabSheet11 = nullptr;
  TPlanScrollBox* ScrollBox11 = nullptr;
  TPaintBox* PaintBox11 = nullptr;
  QWidget* TabSheet12 = nullptr;
  TPlanScrollBox* ScrollBox12 = nullptr;
  TPaintBox* PaintBox12 = nullptr;

  // The input mode in force: the mode button that is down.
  KeyPlanMode InputMode() const;
  // That mode with the rows selected in the size and kind lists.
  KeyPlanTool InputTool() const;

  // The scroll box and paint box of a floor's tab.
  TPlanScrollBox* ScrollBoxOf(Floor floor) const { return floor == Floor2F ? ScrollBox12 : ScrollBox11; }
  TPaintBox* PaintBoxOf(Floor floor) const { return floor == Floor2F ? PaintBox12 : PaintBox11; }

 public slots:
  void FormCreate();
  void FormActivate();
  void SpeedButton100Click();
  void SpeedButton200Click();
  void PageControl4Change();
  void SpeedButton4lick();
  void SpeedButton6Click();
  void SpeedButton5Click();
  void SpeedButton32Click();
  void SpeedButton33Click();
  void SpeedButton34Click();
  // A wheel turn anywhere over the window, delta as the platform gives it (120 a notch).
  void FormMouseWheel(int wheelDelta);

 public:
  // The plans' handlers, wired by the floor tabs with the plan's floor:
  // PaintFloor (PaintBox11Paint, PaintBox12Paint), PlanMouseDown
  // (PaintBox11MouseDown, PaintBox12MouseDown) and PlanMouseMove
  // (PaintBox11MouseMove, PaintBox12MouseMove).
  void PaintFloor(Floor floor);
  void PlanMouseDown(Floor floor, Qt::MouseButton button, int x, int y);
  void PlanMouseMove(Floor floor, int x, int y);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyViewGeometry(Floor floor, int zoomPercent);
  void SetZoom(int zoomPercent);
  void ApplyModeLists(KeyPlanMode mode);
  void SelectColumnMode();
  void ReportRoomNameFault(Floor floor, const RoomNameDrawResult& names);
  void RouteWheelEvents(QWidget* root);

  QButtonGroup* zoomGroup_ = nullptr;
  QButtonGroup* underlayGroup_ = nullptr;
  QButtonGroup* modeGroup_ = nullptr;
  // The zoom each plan view was last laid out for.
  std::array<int, 2> viewZoom_{0, 0};
  int legendRight_ = 0;
  // The room-name fault last told for each plan (empty: none).
  std::array<QString, 2> reportedNameFault_{};
};

extern TForm_Fuse* Form_Fuse;
