#pragma once
// A print target that prints nothing and records every sheet job with its
// pages (each a RecordingCanvas) and every call in order, so tests can check
// what a print run did. It can refuse the k-th job or fail at the run's end.

#include <QStringList>
#include <memory>
#include <vector>

#include "draw/RecordingCanvas.h"
#include "print/PrintTarget.h"

class RecordingPrintTarget : public PrintTarget {
 public:
  struct Job {
    SheetOrientation Orientation = SheetOrientation::Portrait;
    std::vector<std::unique_ptr<RecordingCanvas>> Pages;
    bool Ended = false;
  };

  // Page widths of the paper held before A4 is forced, and after.
  int WidthPortrait = 3360, WidthLandscape = 4752;
  int WidthBeforeA4 = 0;  // 0: the same as after
  int Dpi = 600;
  int RefuseJob = 0;  // the job number (from 1) that cannot begin; 0 none
  QString RefuseText;  // the failure given with a refused job
  bool FailEndRun = false;
  QDateTime Time = QDateTime(QDate(2025, 9, 5), QTime(15, 4, 5));

  void SetOrientation(SheetOrientation o) override;
  void ForceA4() override;
  int PageWidth() const override;
  int Resolution() const override { return Dpi; }
  bool BeginSheet() override;
  Canvas& PageCanvas() override;
  void NewPage() override;
  void EndSheet() override;
  bool EndRun() override;
  QString Failure() const override { return failure_; }
  QDateTime JobTime() const override { return Time; }

  const std::vector<Job>& Jobs() const { return jobs_; }
  // The calls in order: "orientation P/L", "A4", "width", "begin", "begin refused",
  // "page", "end", "end run".
  const QStringList& Log() const { return log_; }

 private:
  SheetOrientation orientation_ = SheetOrientation::Portrait;
  bool a4_ = false;
  bool open_ = false;
  int begun_ = 0;
  QString failure_;
  std::vector<Job> jobs_;
  mutable QStringList log_;
};
