// Separate windows come back where they stood when they were hidden, and on a display whose window manager maximizes
// nothing the start windows leave the main menu free; the real windows through their menus and buttons, offscreen.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "file/ChangeGuard.h"
#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Ver.h"
#include "calc/Unit_InputCheck.h"
#include "model/ChangeRecord.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"

namespace {

struct PlaceCase {
  const char* name;
  QWidget* (*window)();
  std::function<void()> show;  // as the user shows it again
  std::function<void()> hide;  // as the user puts it away
};

const PlaceCase kCases[] = {
    {"印刷", [] { return static_cast<QWidget*>(Form_Prn); },
     [] {
       Project.Calc.CalcDone_1Storey[1] = Project.Calc.CalcDone_2Storey[1] = 1;
       RecordCalculation(Project, {1});
       Form_Main->N111->trigger();
     },
     [] { QTest::mouseClick(Form_Prn->Button5, Qt::LeftButton); }},
    {"入力チェック", [] { return static_cast<QWidget*>(Form_InputCheck); }, [] { Form_Main->N6->trigger(); },
     [] { QTest::mouseClick(Form_InputCheck->Button6, Qt::LeftButton); }},
    {"操作の概要", [] { return static_cast<QWidget*>(Form_Sousa); }, [] { Form_Main->H2->trigger(); },
     [] { Form_Sousa->close(); }},
    {"バージョン情報", [] { return static_cast<QWidget*>(Form_Ver); }, [] { Form_Main->H3->trigger(); },
     [] { Form_Ver->close(); }},
};

class WindowPlaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
  void SetUp() override { TestUi().Clear(); }
};

// Each window, moved by the user and put away, comes back to that place every
// time it is shown again, although the window system's idea of the hidden
// window's place has shifted by a frame (as a window manager's does).
TEST_F(WindowPlaces, ShownAgainWhereItWasHidden) {
  for (const PlaceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget* w = c.window();
    const bool wasVisible = w->isVisible();
    c.show();
    ASSERT_TRUE(w->isVisible());
    const QPoint spot(120, 160);
    w->move(spot);
    QApplication::processEvents();
    for (int time = 1; time <= 3; ++time) {
      SCOPED_TRACE(time);
      c.hide();
      ASSERT_FALSE(w->isVisible());
      w->move(w->pos() + QPoint(10, 40));
      c.show();
      ASSERT_TRUE(w->isVisible());
      QApplication::processEvents();
      EXPECT_EQ(w->pos(), spot);
    }
    if (!wasVisible) c.hide();
  }
}

// Without a window manager the main window stays at its restored size, and the
// windows shown at start stand over its menu bar. Fitted, the main window
// fills the screen's free area and every start window stands below the menu
// bar, so ファイル takes a click and its menu opens.
TEST_F(WindowPlaces, StartWindowsFittedBelowTheMenuBar) {
  QWidget* const starts[] = {Form_InputCheck, Form_Ver, Form_Sousa};
  // Put back when the case ends, whatever its outcome: the other cases share
  // the windows.
  struct PutBack {
    QRect normal = Form_Main->normalGeometry();
    std::vector<std::pair<QWidget*, QPoint>> places;
    ~PutBack() {
      Form_Main->setGeometry(normal);
      Form_Main->showMaximized();
      for (const auto& [w, pos] : places) w->move(pos);
      QApplication::processEvents();
    }
  } putBack;
  for (QWidget* w : starts) putBack.places.emplace_back(w, w->pos());

  Form_Main->showNormal();
  Form_Main->setGeometry(308, 182, 838, 520);
  QApplication::processEvents();
  QMenuBar* bar = Form_Main->menuBar();
  const QPoint file = bar->actionGeometry(Form_Main->N1->menuAction()).center();
  // The start windows over the menu bar, as a bare display leaves them.
  const int left = bar->mapToGlobal(file).x() - 20;
  for (QWidget* w : starts) {
    w->show();
    w->move(left, Form_Main->y() - 30);
  }
  QApplication::processEvents();
  auto covered = [&] {
    const QPoint onScreen = bar->mapToGlobal(file);
    for (QWidget* w : starts)
      if (w->frameGeometry().contains(onScreen)) return true;
    return false;
  };
  ASSERT_TRUE(covered());

  FitStartWindowsToScreen();
  QApplication::processEvents();
  EXPECT_EQ(Form_Main->frameGeometry(), Form_Main->screen()->availableGeometry());
  const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
  for (QWidget* w : starts) {
    EXPECT_GE(w->frameGeometry().top(), barBottom) << w->windowTitle().toStdString();
    EXPECT_EQ(w->frameGeometry().left(), left) << w->windowTitle().toStdString();
  }
  EXPECT_FALSE(covered());
  QTest::mouseClick(bar, Qt::LeftButton, {}, file);
  EXPECT_TRUE(Form_Main->N1->isVisible());
  Form_Main->N1->hide();
}

}  // namespace
