#pragma once
// The pieces of a plan window's placing page, shared by the key-plan and
// bearing-wall windows: the floor tabs with one plan per floor (a scroll box
// holding a paint box), the speed buttons of a tool column, and the placing
// page itself with its zoom and underlay pairs.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "model/Records.h"
#include "ui/Unit_PlanBox.h"

class QButtonGroup;
class QToolButton;

// A speed button of a tool column: a checkable tool button without focus, in
// an exclusive group. Its Down state is its checked state.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& place, QButtonGroup* group);
// An exclusive group of speed buttons.
QButtonGroup* MakeSpeedButtonGroup(QObject* owner);
// Sets a speed button's Down state without running its handler; a button of
// an exclusive group may go up, leaving none down.
void SetDown(QToolButton* b, bool down);

// Keeps a child filling its parent, less fixed margins, as the parent grows.
void AnchorToParent(QWidget* child, const QMargins& margins);

// How a page control of floor tabs is laid out. Number n names its parts:
// TabSheet<n>1 and TabSheet<n>2 with ScrollBox<n>1/<n>2 and PaintBox<n>1/<n>2.
struct FloorTabsSpec {
  const char* Name = "";  // the page control's name
  int Number = 0;
  std::array<QString, 2> Captions;
  QRect Place;
  std::array<QSize, 2> ScrollSize;
  QColor Colour;               // round the paint box
  bool FontOnTabBar = true;    // the tab font on the tab bar only, or on the whole control
  bool Anchored = false;       // grows with its parent, and the scroll boxes with their tabs
};

// A page control with one tab per floor, each tab holding the plan of its
// floor. The change signal runs for the user's picks only: a floor shown from
// code blocks it.
class TFloorTabs : public QTabWidget {
  Q_OBJECT

 public:
  TFloorTabs(const FloorTabsSpec& spec, QWidget* parent);

  QWidget* Sheet(Floor floor) const { return sheets_[floor]; }
  TPlanScrollBox* ScrollBox(Floor floor) const { return scrolls_[floor]; }
  TPaintBox* PaintBox(Floor floor) const { return scrolls_[floor]->PaintBox(); }

  // The floor whose page is shown (which may be the page of a hidden tab).
  Floor CurrentFloor() const;
  // Shows a floor's page from code. A page whose tab is hidden can still be
  // shown; its tab stays hidden.
  void ShowFloor(Floor floor);
  // Shows or hides the 2F tab; with it hidden, the 1F page is shown.
  void ShowUpperFloorTab(bool shown);

  // The handlers of both plans, called with the floor of the plan.
  void OnPaint(std::function<void(Floor)> paint);
  void OnMouseDown(std::function<void(Floor, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> down);
  void OnMouseMove(std::function<void(Floor, Qt::KeyboardModifiers, int, int)> move);

 signals:
  // The user picked a floor tab.
  void FloorPicked();

 private:
  std::array<QWidget*, 2> sheets_{};
  std::array<TPlanScrollBox*, 2> scrolls_{};
};

// A placing page of the bearing-wall window: the tool column on the left
// (built by the window on this page) and the floor tabs beside it; a page may
// have the zoom pair (100%, 200%) and the underlay pair (下図表示, 非表示) on top
// of its tool column.
class TPlanPage : public QWidget {
  Q_OBJECT

 public:
  explicit TPlanPage(const char* name, QWidget* parent = nullptr);

  TFloorTabs* FloorTabs() const { return tabs_; }
  TFloorTabs* AddFloorTabs(const FloorTabsSpec& spec);

  // The pairs, named as the window names them; the handler runs when the
  // user puts a button down (zoom 100 or 200, underlay on or off).
  std::array<QToolButton*, 2> AddZoomPair(const char* name100, const char* name200,
                                          std::function<void(int zoomPercent)> onZoom);
  std::array<QToolButton*, 2> AddUnderlayPair(const char* nameOn, const char* nameOff,
                                              std::function<void(bool shown)> onUnderlay);

 private:
  TFloorTabs* tabs_ = nullptr;
};
