#pragma once
// Where printed sheets go: a run of sheet jobs on one target.
//
// Per sheet: SetOrientation, ForceA4, then PageWidth and Resolution for the
// paper just forced; BeginSheet (false when the target is not ready: nothing
// is begun then); the page's Canvas, with fonts at the target's resolution;
// NewPage for a page that continues the sheet; EndSheet. A begun sheet is
// always ended, so no later sheet meets an open job.
// Per run: EndRun once after the last sheet (a PDF file is committed there;
// false when that fails).
//
// A paper printer makes each sheet its own print job. A PDF run makes the
// whole run one file: the file is opened at the first sheet and committed at
// EndRun, each later sheet starts a new page.

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class Canvas;

enum class SheetOrientation { Portrait, Landscape };

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  virtual void SetOrientation(SheetOrientation o) = 0;
  // A4 paper at 100 %.
  virtual void ForceA4() = 0;
  // Printable page width in device pixels, for the orientation and paper set.
  virtual int PageWidth() const = 0;
  // Device pixels per inch: fonts in points are converted with it.
  virtual int Resolution() const = 0;

  // Begins the sheet; false when it cannot, with the reason in Failure().
  virtual bool BeginSheet() = 0;
  // The canvas of the sheet's current page (valid between BeginSheet and EndSheet).
  virtual Canvas& PageCanvas() = 0;
  virtual void NewPage() = 0;
  virtual void EndSheet() = 0;

  // Ends the run; false when what was printed could not be kept, with the
  // reason in Failure().
  virtual bool EndRun() = 0;

  // Why the last BeginSheet or EndRun failed; empty for the plain
  // "not ready" case.
  virtual QString Failure() const { return {}; }

  // The local time a sheet's job begins, for its header.
  virtual QDateTime JobTime() const { return QDateTime::currentDateTime(); }
};

// How a print run gets its target: the program opens one on the printer of
// 印刷設定 (or its PDF file); tests install recording or PDF targets. No
// opener, or an opener that gives none, means no printer is ready. An opener
// that gives none after asking the user (a cancelled file name) sets
// `cancelled`.
using PrintTargetOpener = std::function<std::unique_ptr<PrintTarget>(bool& cancelled)>;
void SetPrintTargetOpener(PrintTargetOpener opener);
std::unique_ptr<PrintTarget> OpenPrintTarget(bool& cancelled);
