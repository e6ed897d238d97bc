#pragma once
// What a routine has to tell the user: the routine returns it, the window shows
// it in order. Routines that must ask in the middle of their work (a question,
// the room-name dialog) go through the UiServices seam instead.

#include <QString>
#include <vector>

enum class ReportKind {
  Plain,        // a plain message box, no icon
  Information,
  Warning,
  Error,
};

struct Report {
  QString Text;
  ReportKind Kind = ReportKind::Plain;
  // True when the step that follows is not to run (the routine stopped there).
  bool Blocks = false;
  bool operator==(const Report&) const = default;
};

using Reports = std::vector<Report>;

// True when any report of the list blocks.
inline bool AnyBlocks(const Reports& reports) {
  for (const Report& r : reports)
    if (r.Blocks) return true;
  return false;
}
