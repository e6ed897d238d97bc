#include "model/ChangeRecord.h"

#include "model/ProjectData.h"

std::uint64_t ProjectRevision(const ProjectData& p) { return p.Changes.Edits + p.WallWindow.Edits; }

void MarkEdited(ProjectData& p) { ++p.Changes.Edits; }

void MarkEdited(WallWindowState& w) { ++w.Edits; }

bool NoteGeneralItems(ProjectData& p, const GeneralItemsInput& shown) {
  if (shown == p.Changes.GeneralItems) return false;
  p.Changes.GeneralItems = shown;
  MarkEdited(p);
  return true;
}

void StartUnchanged(ProjectData& p, const GeneralItemsInput& shown) {
  p.Changes.GeneralItems = shown;
  p.Changes.CalculatedAt.fill(-1);
  p.Changes.SavedAt = ProjectRevision(p);
}

void MarkSaved(ProjectData& p) { p.Changes.SavedAt = ProjectRevision(p); }

bool ChangedSinceSaved(const ProjectData& p) { return ProjectRevision(p) != p.Changes.SavedAt; }

void RecordCalculation(ProjectData& p, std::initializer_list<int> groups) {
  const auto now = static_cast<std::int64_t>(ProjectRevision(p));
  for (int g : groups)
    if (g >= 1 && g <= 6) p.Changes.CalculatedAt[static_cast<std::size_t>(g)] = now;
}

bool CalculationCurrent(const ProjectData& p, int group) {
  if (group < 1 || group > 6) return false;
  return p.Changes.CalculatedAt[static_cast<std::size_t>(group)] == static_cast<std::int64_t>(ProjectRevision(p));
}
