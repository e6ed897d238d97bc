#pragma once
// The record of change of the project: a revision that every edit the user
// makes advances (a change a save would write: the general items as typed,
// the key plan, the walls, braces, rectangles, the bearing-wall definitions),
// set aside by each successful calculation for its print groups and by each
// open and save. A print group is printable only from a calculation of the
// project as it stands; 新規ファイル and 既存ファイル ask before they discard a
// project changed since it was opened, saved or created.
//
// The edits mark it where they end, in the core operations that store them
// (placements, deletions, the general items noted from the window, the
// definition routines). What the check and the calculations write themselves
// (sorts, judgements, grids) marks nothing. The record is not saved.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/GeneralItems.h"

struct ProjectData;
struct WallWindowState;

struct ChangeRecord {
  // Edits of everything but the bearing-wall definitions, which count their
  // own (WallWindowState::Edits); the revision is the sum of both.
  std::uint64_t Edits = 0;
  // The revision at the last open, save or new project.
  std::uint64_t SavedAt = 0;
  // The revision each print group [1..6] was calculated at; -1 none.
  std::array<std::int64_t, 7> CalculatedAt{-1, -1, -1, -1, -1, -1, -1};
  // The general items as the window showed them when last noted.
  GeneralItemsInput GeneralItems;
};

// The revision of the project: advanced by every edit, never by a calculation.
std::uint64_t ProjectRevision(const ProjectData& p);

// An edit of the project.
void MarkEdited(ProjectData& p);
// An edit of the bearing-wall definitions.
void MarkEdited(WallWindowState& w);

// The general items as the window shows them now: an edit when they differ
// from those noted last. Returns whether they did.
bool NoteGeneralItems(ProjectData& p, const GeneralItemsInput& shown);

// An opened or new project, with the general items its window shows: unchanged
// and calculated for no group.
void StartUnchanged(ProjectData& p, const GeneralItemsInput& shown);
// The project was written to its file.
void MarkSaved(ProjectData& p);
// Whether the project changed since it was opened, saved or created.
bool ChangedSinceSaved(const ProjectData& p);

// A calculation that ran through: its print groups stand for the project as it is now.
void RecordCalculation(ProjectData& p, std::initializer_list<int> groups);
// Whether print group g (1..6) was calculated from the project as it stands.
bool CalculationCurrent(const ProjectData& p, int group);
