// What the other tests of a program find in the shared project and windows:
// the project data, the frame's caption and the general-items controls, taken
// when a test starts and put back when it ends.

#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <memory>

#include "model/ProjectData.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "walls/Unit_Wall.h"

class SavedWindows {
 public:
  SavedWindows()
      : project_(std::make_unique<ProjectData>(Project)),
        caption_(Form_Main->Caption()),
        input_(Form_Ippan->ReadInput()) {}

  void Restore() const {
    for (int k = 1; k <= 19; ++k) {
      const QSignalBlocker quiet(Form_Ippan->EditAt(k));
      Form_Ippan->EditAt(k)->setText(input_.Edit[k]);
    }
    for (int k = 1; k <= 6; ++k) TForm_Ippan::SetItemIndex(Form_Ippan->ListBoxAt(k), input_.ListIndex[k]);
    Form_Main->SetCaption(caption_);
    Project = *project_;
    Form_Wall->RefreshDefinitionsFromState();
  }

 private:
  std::unique_ptr<ProjectData> project_;
  QString caption_;
  GeneralItemsInput input_;
};
