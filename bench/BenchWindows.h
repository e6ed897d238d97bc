// The program's real windows for a benchmark, made once, offscreen unless the
// environment names a platform, with messages recorded instead of shown.

#pragma once

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "app/Unit_Main.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"

// `ui` answers the program's questions (a recording one unless given);
// `afterCreate` runs once, when the windows exist.
inline void EnsureProgramWindows(UiServices* ui = nullptr, const std::function<void()>& afterCreate = {}) {
  static int argc = 1;
  static char name[] = "horunda_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [&] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QApplication(argc, argv);
    InitApplication(*a);
    static RecordingUiServices recording;
    SetUiServices(ui ? ui : &recording);
    CreateApplicationWindows();
    if (afterCreate) afterCreate();
    return a;
  }();
  (void)app;
}

// Each paint of the boxes adds one to `counter`.
inline void CountPaints(std::initializer_list<TPaintBox*> boxes, int& counter) {
  for (TPaintBox* box : boxes) {
    auto paint = box->OnPaint;
    box->OnPaint = [paint, &counter] {
      ++counter;
      paint();
    };
  }
}
