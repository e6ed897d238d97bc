#pragma once
// Shared by every test program: the recording seam and the application windows.
// (The helpers tests share, from Entries to PickPage, are in TestHelpers.h.)

#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "model/UiServices.h"

class QWidget;

// The recording services installed for the whole test run. Tests clear it first.
RecordingUiServices& TestUi();

// Creates the program's windows once per test program (offscreen).
void EnsureApplicationWindows();

// What the program's start left, seen right after the windows were created and
// before any test could touch them (tests share the windows and change them).
struct StartupWindowState {
  QWidget* form = nullptr;
  bool visible = false;    // a child: its frame in the main window
  bool maximized = false;  // a child: its frame
  QSize clientArea;        // the form's size; a child's as it is when not maximized
};
struct StartupView {
  std::vector<QWidget*> creationOrder;  // the windows after the main window, as they came into being
  std::vector<StartupWindowState> windows;
  QWidget* activeChild = nullptr;
  bool mainVisible = false;
  bool mainMaximized = false;
  QString mainCaption;  // as the program set it, without a maximized child's
  QString checkMemo;    // the input-check window's memo
  std::array<bool, 7> checkButtonEnabled{};  // its Button1, Button3 .. Button6 by number
  const StartupWindowState* Find(const QWidget* form) const;
};
// Creates the windows if need be.
const StartupView& Startup();

// Path of a fixture under tests/data.
QString TestDataPath(const QString& name);
