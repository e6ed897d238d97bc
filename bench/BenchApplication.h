// The Qt application a benchmark runs in, made once, offscreen unless the
// environment names a platform.

#pragma once

#include <QGuiApplication>
#include <cstdlib>

#include "draw/Style.h"

// A GUI application with the program's faces substituted, for drawing into images.
inline void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "horunda_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QGuiApplication(argc, argv);
    InstallFontSubstitutions();
    return a;
  }();
  (void)app;
}
