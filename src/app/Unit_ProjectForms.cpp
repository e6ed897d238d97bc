/*
 * Moves project values between the data and its windows: the image is built with the general-items
 * window's current input, and a loaded project is checked, put in place of Project and shown, with
 * its messages coming last.
 */
#include "app/Unit_ProjectForms.h"

#include "model/ProjectData.h"
#include "file/ProjectImageWindows.h"
#include "model/UiServices.h"
#include "app/Unit_Ippan.h"
#include "walls/Unit_Wall.h"
#include "walls/WallSpecs.h"

void BuildProjectImage() { BuildProjectImage(Project, Form_Ippan->ReadInput()); }

void InstallLoadedProject(ProjectData& loaded) {
  const GeneralItemsInput items = GeneralItemsFromImage(loaded);
  WallWindowState shown = Project.WallWindow;
  // The wall definitions are worked on a copy of the running state and then handed to loaded, so
  // the move below carries them into Project.
  const QStringList wallMessages = LoadWallDefinitions(shown, loaded.WallWindow);
  loaded.WallWindow = std::move(shown);
  // The general items are checked as the edits take them, against the storey
  // count of the project opened.
  GeneralItemsCheckedTexts checked = Form_Ippan->CheckedTexts();
  const QStringList itemMessages =
      CheckLoadedGeneralItems(Form_Ippan->ReadInput(), items, loaded.StoreyCount, checked, loaded);

  Project = std::move(loaded);
  Form_Ippan->ShowLoadedItems(items, checked);
  if (Form_Wall) Form_Wall->RefreshDefinitionsFromState();
  for (const QString& m : itemMessages) Ui().ShowMessage(m);
  for (const QString& m : wallMessages) Ui().Message(m, kAppTitle, MsgIcon::Warning);
}
