/*
 * Keeps the project's revision as the sum of two edit counters, advances one counter per edit,
 * notes the general items only when they differ, and clears every calculation stamp.
 */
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

void ForgetCalculations(ChangeRecord& r) {
  r.CalculatedAt.fill(-1);
  r.CalculatedDigest.fill(QByteArray());
}
