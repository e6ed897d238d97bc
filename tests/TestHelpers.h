#pragma once
// Helpers the tests share: the stored elements of a list as plain values, a
// fresh project, what a user does with the mouse on a plan and a tab bar, and
// the bearing-wall window opened as the main menu opens it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "walls/Unit_Wall.h"
#include "walls/WallPages.h"

// --- Stored elements ---

// Ends of a stored key-plan element and its kind.
struct Seg {
  int x1, y1, x2, y2, kind = 0;
  bool operator==(const Seg&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "{" << s.x1 << "," << s.y1 << "," << s.x2 << "," << s.y2 << " k" << s.kind << "}";
}

// Entries 1..count of a key-plan list.
inline std::vector<Seg> Entries(const SegmentList& list, int count) {
  std::vector<Seg> out;
  for (int i = 1; i <= count; ++i) {
    const PlanSegment& s = list[static_cast<std::size_t>(i)];
    out.push_back({s.X1, s.Y1, s.X2, s.Y2, s.Kind});
  }
  return out;
}

// Entries 1..count of a list of walls.
inline std::vector<PlacedWall> Entries(std::span<const PlacedWall> list, int count) {
  std::vector<PlacedWall> out;
  for (int i = 1; i <= count; ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

// A project of its own, reset as a new project is.
inline std::unique_ptr<ProjectData> FreshProject() {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  return p;
}

// --- What a user does with the mouse ---

// A press and its release at (x, y) of a plan, in the plan's pixels.
inline void Press(QWidget* box, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(box, button, {}, QPoint(x, y));
}

// The mouse moved to (x, y) of a plan, no button down.
inline void Move(QWidget* box, int x, int y) {
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), box->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(box, &e);
}

// A user's pick of a tab: a click on the tab bar, which must show it.
inline void PickTab(QTabWidget* pc, int index) {
  QTabBar* bar = pc->tabBar();
  QApplication::processEvents();  // a tab shown again is laid out first
  ASSERT_TRUE(bar->isVisible()) << pc->objectName().toStdString();
  ASSERT_TRUE(pc->isTabVisible(index)) << pc->objectName().toStdString() << " " << index;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  ASSERT_EQ(pc->currentIndex(), index) << pc->objectName().toStdString();
}

// --- The bearing-wall window ---

// A page of the bearing-wall window picked by its tab.
inline void PickPage(WallPage page) { PickTab(Form_Wall->PageControl1, static_cast<int>(page)); }

// Shows the bearing-wall window as the main menu does, with two storeys; then
// `prepare` sets the project up and the window is activated.
inline void OpenWallWindow(const std::function<void()>& prepare = {}) {
  EnsureApplicationWindows();
  Form_Main->N5->trigger();
  Project.StoreyCount = 2;
  if (prepare) prepare();
  RunFormActivate(Form_Wall);
  QApplication::processEvents();
}

// --- The check before a calculation ---

// While it lives, the calculation buttons of the input-check window meet a
// check that enables all four without looking at the project, as the window
// was before any check ran. For the tests of a chain or of a result window on
// a plan built by hand, which lacks what the input check asks for (rectangles,
// columns at every wall end); the check itself is tested through the real
// request.
class CheckEnablingEveryCalculation {
 public:
  CheckEnablingEveryCalculation() {
    EnsureApplicationWindows();
    saved_ = Form_InputCheck->CheckRequest;
    Form_InputCheck->CheckRequest = [] {
      CheckRequestResult r;
      for (int b : {1, 3, 4, 5, 6}) r.Check.ButtonEnabled[static_cast<std::size_t>(b)] = true;
      return r;
    };
  }
  ~CheckEnablingEveryCalculation() { Form_InputCheck->CheckRequest = saved_; }
  CheckEnablingEveryCalculation(const CheckEnablingEveryCalculation&) = delete;
  CheckEnablingEveryCalculation& operator=(const CheckEnablingEveryCalculation&) = delete;

 private:
  std::function<CheckRequestResult()> saved_;
};
