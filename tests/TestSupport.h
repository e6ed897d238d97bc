#pragma once
// Shared by every test program: the recording seam and the application windows.

#include <QString>

#include "app/UiServices.h"

// The recording services installed for the whole test run. Tests clear it first.
RecordingUiServices& TestUi();

// Creates the program's windows once per test program (offscreen).
void EnsureApplicationWindows();

// Path of a fixture under tests/data.
QString TestDataPath(const QString& name);
