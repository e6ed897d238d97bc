#pragma once
// The print gate and the save question, held by what a save would write.
//
// A digest of the project image (every block of the file, the general items
// as last noted from their window) is kept by each open, save and new project
// and by each calculation for its print groups. A group prints only while the
// revision of the project is the calculation's and the project gives the
// calculation's digest: whatever code wrote the project since, an edit that
// forgot to mark the record still withdraws the sheets. 新規ファイル and
// 既存ファイル ask when the project was edited or a save would write something
// else than the file holds.
//
// What the program writes itself without a user's edit (the check's and the
// calculations' sorts, flags and judgements, the print's refills, the first
// pick of the specification lists) runs under ProgramWrites: whatever stood
// for the project before such writes stands for it after them too.

#include <QByteArray>
#include <initializer_list>

#include "model/ChangeRecord.h"

struct ProjectData;

// A digest of what a save of p would write now.
QByteArray SaveImageDigest(const ProjectData& p);

// An opened or new project, with the general items its window shows: unchanged
// and calculated for no group.
void StartUnchanged(ProjectData& p, const GeneralItemsInput& shown);
// The project was written to its file.
void MarkSaved(ProjectData& p);
// Whether the project was edited since it was opened, saved or created, or a
// save would now write something else than it did then.
bool ChangedSinceSaved(const ProjectData& p);

// A calculation that ran through: its print groups stand for the project as it is now.
void RecordCalculation(ProjectData& p, std::initializer_list<int> groups);
// Whether print group g (1..6) was calculated from the project as it stands.
bool CalculationCurrent(const ProjectData& p, int group);

// The program's own writes, for as long as it lives: a print group or the
// last open or save that stood for the project when the outermost began stands
// for it after the writes, and a calculation recorded meanwhile stands for the
// project as the writes leave it. Nested writes count once.
class ProgramWrites {
 public:
  explicit ProgramWrites(ProjectData& p);
  ~ProgramWrites();
  ProgramWrites(const ProgramWrites&) = delete;
  ProgramWrites& operator=(const ProgramWrites&) = delete;

 private:
  ProjectData& p_;
};
