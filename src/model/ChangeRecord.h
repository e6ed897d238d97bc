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
//
// Beside the revision the record keeps digests of what a save would write
// (file/ChangeGuard.h): a print group prints only while the project gives the
// digest of its calculation, whatever code wrote the project since, and the
// discarding commands ask whenever a save would write something else than
// the file holds.

#include <QByteArray>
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
  // Digests of what a save would write: at the last open, save or new
  // project, and at the calculation of each print group [1..6] (empty: none).
  QByteArray SavedDigest;
  std::array<QByteArray, 7> CalculatedDigest{};
  // The program's own writes under way (ProgramWrites): how deeply nested,
  // and the digest before the outermost began.
  int OwnWriteDepth = 0;
  QByteArray OwnWriteBefore;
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

// Forgets every calculation: no print group stands for the project.
void ForgetCalculations(ChangeRecord& r);
