/*
 * Implements the recording target's calls. Each call appends its word to the log. BeginSheet opens
 * a job holding one canvas, NewPage adds canvases to the last job, and EndSheet closes that job.
 * Calls made out of order throw std::logic_error.
 */
#include "print/RecordingPrintTarget.h"

#include <stdexcept>

void RecordingPrintTarget::SetOrientation(SheetOrientation o) {
  orientation_ = o;
  log_ << (o == SheetOrientation::Portrait ? QStringLiteral("orientation P") : QStringLiteral("orientation L"));
}

void RecordingPrintTarget::ForceA4() {
  a4_ = true;
  log_ << QStringLiteral("A4");
}

int RecordingPrintTarget::PageWidth() const {
  log_ << QStringLiteral("width");
  // A nonzero WidthBeforeA4 is the width until ForceA4 is called. For example, with WidthBeforeA4
  // 5000 the width reads 5000 before ForceA4 and 3360 (portrait) after it.
  if (!a4_ && WidthBeforeA4 != 0) return WidthBeforeA4;
  return orientation_ == SheetOrientation::Portrait ? WidthPortrait : WidthLandscape;
}

bool RecordingPrintTarget::BeginSheet() {
  if (open_) throw std::logic_error("a sheet begun while another is open");
  // The count rises even for a refused job, so RefuseJob 2 refuses only the second BeginSheet. A
  // refused job opens nothing and adds no Job.
  ++begun_;
  if (begun_ == RefuseJob) {
    failure_ = RefuseText;
    log_ << QStringLiteral("begin refused");
    return false;
  }
  open_ = true;
  Job job;
  job.Orientation = orientation_;
  job.Pages.push_back(std::make_unique<RecordingCanvas>(Dpi));
  jobs_.push_back(std::move(job));
  log_ << QStringLiteral("begin");
  return true;
}

Canvas& RecordingPrintTarget::PageCanvas() {
  if (!open_) throw std::logic_error("no sheet open");
  return *jobs_.back().Pages.back();
}

void RecordingPrintTarget::NewPage() {
  if (!open_) throw std::logic_error("no sheet open");
  jobs_.back().Pages.push_back(std::make_unique<RecordingCanvas>(Dpi));
  log_ << QStringLiteral("page");
}

void RecordingPrintTarget::EndSheet() {
  if (!open_) throw std::logic_error("no sheet open");
  open_ = false;
  // Clearing a4_ makes the next sheet read WidthBeforeA4 again until that sheet forces A4 itself.
  a4_ = false;
  jobs_.back().Ended = true;
  log_ << QStringLiteral("end");
}

bool RecordingPrintTarget::EndRun() {
  if (open_) throw std::logic_error("run ended with a sheet open");
  log_ << QStringLiteral("end run");
  if (FailEndRun) {
    failure_ = QStringLiteral("PDFファイルを書き込めません：run.pdf");
    return false;
  }
  return true;
}
