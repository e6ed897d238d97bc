#include "app/Unit_ProjectForms.h"

#include <QLineEdit>
#include <memory>

#include "model/ProjectData.h"
#include "file/ProjectImageWindows.h"
#include "model/UiServices.h"
#include "app/Unit_Ippan.h"
#include "walls/Unit_Wall.h"
#include "walls/WallSpecs.h"

namespace {

// The storey count of a project just reset.
int ResetStoreyCount() {
  static const int count = [] {
    auto p = std::make_unique<ProjectData>();
    ResetProjectData(*p);
    return p->StoreyCount;
  }();
  return count;
}

}  // namespace

void BuildProjectImage() { BuildProjectImage(Project, Form_Ippan->ReadInput()); }

void InstallLoadedProject(ProjectData& loaded) {
  const GeneralItemsInput items = GeneralItemsFromImage(loaded);
  WallWindowState shown = Project.WallWindow;
  const QStringList wallMessages = LoadWallDefinitions(shown, loaded.WallWindow);
  loaded.WallWindow = std::move(shown);
  const int storeys = loaded.StoreyCount;

  Project = std::move(loaded);
  Project.StoreyCount = ResetStoreyCount();
  for (int k = 1; k <= 19; ++k) Form_Ippan->EditAt(k)->setText(items.Edit[static_cast<std::size_t>(k)]);
  Project.StoreyCount = storeys;
  for (int k = 1; k <= 6; ++k)
    TForm_Ippan::SetItemIndex(Form_Ippan->ListBoxAt(k), items.ListIndex[static_cast<std::size_t>(k)]);
  if (Form_Wall) Form_Wall->RefreshDefinitionsFromState();
  for (const QString& m : wallMessages) Ui().Message(m, kAppTitle, MsgIcon::Warning);
}
