#pragma once
// A test about to run 新規ファイル or 既存ファイル on a project it changed for
// another purpose: the project counts as saved, so the command asks nothing
// (the question itself is tested in file_commands_test).

#include "file/ChangeGuard.h"
#include "app/Unit_Ippan.h"
#include "model/ProjectData.h"

inline void DiscardChangesOnNextCommand() {
  if (Form_Ippan) NoteGeneralItems(Project, Form_Ippan->ReadInput());
  MarkSaved(Project);
}
