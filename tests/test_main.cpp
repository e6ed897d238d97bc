// Main of every test program: an offscreen QApplication set up as the program
// sets up its own, with the recording seam installed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "app/SavedWindows.h"
#include "ui/Unit_FormSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "app/Unit_Startup.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Ver.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "plan/Unit_Shitsu.h"
#include "print/Unit_Prn.h"
#include "walls/Unit_Wall.h"

RecordingUiServices& TestUi() {
  static RecordingUiServices services;
  return services;
}

namespace {

StartupView g_startup;

// Makes the frame the active window, the platform agreeing, with every event
// before that handled.
void ActivateFrame() {
  QApplication::processEvents();
  for (int i = 0; i < 10 && QApplication::activeWindow() != Form_Main; ++i) {
    Form_Main->activateWindow();
    QApplication::processEvents();
  }
}

// The shared project and windows as the program's start left them, and the
// page every page control of the windows showed.
std::unique_ptr<SavedWindows> g_started;
std::vector<std::pair<QPointer<QTabWidget>, int>> g_startPages;

void TakeStartPages() {
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) g_startPages.emplace_back(tabs, tabs->currentIndex());
}

void PutStartPagesBack() {
  for (const auto& [tabs, index] : g_startPages)
    if (tabs && tabs->currentIndex() != index) {
      const QSignalBlocker quiet(tabs);
      tabs->setCurrentIndex(index);
    }
}

// Every test finds the shared project and windows as the start left them (the
// project as the previous test found it, while there are no windows yet): what
// a test changes there is put back when it ends, so that the cases pass alone,
// in order and shuffled alike.
class PutBackSharedState : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!g_started) before_ = std::make_unique<ProjectData>(Project);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (g_started) {
      // What the test's windows still have to hear (a child window left, which
      // applies its items) arrives first, not over the state put back.
      ActivateFrame();
      PutStartPagesBack();
      g_started->Restore();
      ActivateFrame();
    } else if (before_)
      Project = *before_;
    before_.reset();
  }

 private:
  std::unique_ptr<ProjectData> before_;
};

// Notes every object that gets a parent, in order: a form comes into being
// either with the main window as its parent or when the frame of a child
// window takes it in.
class ChildWatcher : public QObject {
 public:
  std::vector<QObject*> added;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded)
      added.push_back(static_cast<QChildEvent*>(event)->child());
    return false;
  }
};

void ObserveStartup(const std::vector<QObject*>& added) {
  const std::vector<QWidget*> forms = {Form_InputCheck, Form_Calc, Form_Nchi, Form_Ver,
                                       Form_Sousa,      Form_Shitsu, Form_Prn, Form_Fes,
                                       Form_Chokka,     Form_Wall, Form_Fuse, Form_Ippan};
  for (QObject* o : added)
    for (QWidget* f : forms)
      if (o == f && std::find(g_startup.creationOrder.begin(), g_startup.creationOrder.end(), f) ==
                        g_startup.creationOrder.end())
        g_startup.creationOrder.push_back(f);
  for (QWidget* f : forms) {
    if (!f) continue;
    StartupWindowState w;
    w.form = f;
    if (QMdiSubWindow* sub = Form_Main->SubWindowOf(f)) {
      w.visible = sub->isVisible();
      w.maximized = sub->isMaximized();
    } else {
      w.visible = f->isVisible();
      w.maximized = f->isMaximized();
    }
    w.clientArea = f->size();
    g_startup.windows.push_back(w);
  }
  QMdiSubWindow* active = Form_Main->MdiArea()->activeSubWindow();
  g_startup.activeChild = active ? active->widget() : nullptr;
  g_startup.mainVisible = Form_Main->isVisible();
  g_startup.mainMaximized = Form_Main->isMaximized();
  g_startup.mainCaption = Form_Main->Caption();
  g_startup.checkMemo = Form_InputCheck->Memo1->toPlainText();
  for (int b : {1, 3, 4, 5, 6})
    g_startup.checkButtonEnabled[static_cast<std::size_t>(b)] = Form_InputCheck->ButtonAt(b)->isEnabled();
}

}  // namespace

const StartupWindowState* StartupView::Find(const QWidget* form) const {
  for (const auto& w : windows)
    if (w.form == form) return &w;
  return nullptr;
}

void EnsureApplicationWindows() {
  if (Form_Main) return;
  ChildWatcher watcher;
  qApp->installEventFilter(&watcher);
  CreateApplicationWindows();
  qApp->removeEventFilter(&watcher);
  ObserveStartup(watcher.added);
  // The program is in its event loop before the user can touch a window: by
  // then the frame has become the active window (whatever window an earlier
  // test showed).
  ActivateFrame();
  g_started = std::make_unique<SavedWindows>();
  TakeStartPages();
}

const StartupView& Startup() {
  EnsureApplicationWindows();
  return g_startup;
}

QString TestDataPath(const QString& name) {
  return QStringLiteral(HORUNDA_TEST_DATA) + QLatin1Char('/') + name;
}

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  StartApplication(app);
  SetUiServices(&TestUi());
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PutBackSharedState);
  return RUN_ALL_TESTS();
}
