// The program's real windows for a benchmark, made once, offscreen unless the
// environment names a platform, with messages recorded instead of shown.

#pragma once

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "file/ChangeGuard.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/ChangeRecord.h"
#include "model/ProjectData.h"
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

// Opens `path` as 既存ファイル opens it, with `ui` answering its dialogs. A
// benchmark that put another project in place (or showed other general items)
// leaves a changed project, which the command first asks about: the answer is
// No, as a user who drops the benchmark's project gives.
inline void OpenProjectDroppingChanges(RecordingUiServices& ui, const QString& path) {
  if (Form_Ippan) NoteGeneralItems(Project, Form_Ippan->ReadInput());
  if (ChangedSinceSaved(Project)) ui.AnswerButton(MsgResult::No);
  ui.AnswerPath(path);
  OpenProjectCommand();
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

// While it lives, the calculation buttons of the input-check window meet a
// check that enables all four without looking at the project: for the
// capacity project, whose plan the input check stops (walls off columns), so
// that a button's chain and window can still be measured. The check itself is
// measured in input_check_window_bench.
class CheckEnablingEveryCalculation {
 public:
  CheckEnablingEveryCalculation() : saved_(Form_InputCheck->CheckRequest) {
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

