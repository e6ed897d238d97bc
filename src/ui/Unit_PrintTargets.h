#pragma once
// The print targets of Qt: a paper printer (each sheet its own print job) and
// a PDF file (the whole run one file, written through QSaveFile: an older
// file of that name stays whole until the run's last sheet is done). The
// opener the program installs runs on the printer of 印刷設定, or, when it
// holds the PDF entry, on a PDF file named through the seam.

#include <QPageLayout>
#include <QPainter>
#include <QSaveFile>
#include <memory>

#include "print/PrintTarget.h"

class QPrinter;
class QPdfWriter;
class QPainterCanvas;

class PaperPrintTarget : public PrintTarget {
 public:
  explicit PaperPrintTarget(QPrinter& printer);
  ~PaperPrintTarget() override;

  void SetOrientation(SheetOrientation o) override;
  void ForceA4() override;
  int PageWidth() const override;
  int Resolution() const override;
  bool BeginSheet() override;
  Canvas& PageCanvas() override;
  void NewPage() override;
  void EndSheet() override;
  bool EndRun() override { return true; }

 private:
  QPrinter& printer_;
  QPainter painter_;
  std::unique_ptr<QPainterCanvas> canvas_;
};

class PdfPrintTarget : public PrintTarget {
 public:
  // Pages: A4, 600 dpi, margins of 10 pt.
  static constexpr int kResolution = 600;
  explicit PdfPrintTarget(const QString& fileName);
  ~PdfPrintTarget() override;

  void SetOrientation(SheetOrientation o) override { orientation_ = o; }
  void ForceA4() override {}
  int PageWidth() const override;
  int Resolution() const override { return kResolution; }
  bool BeginSheet() override;
  Canvas& PageCanvas() override;
  void NewPage() override;
  void EndSheet() override;
  bool EndRun() override;
  QString Failure() const override { return failure_; }

 private:
  QString WriteFailure() const;
  QString fileName_;
  SheetOrientation orientation_ = SheetOrientation::Portrait;
  QSaveFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::unique_ptr<QPainterCanvas> canvas_;
  QString failure_;
};

// The page layout of a PDF sheet.
QPageLayout PdfSheetLayout(SheetOrientation o);

// Opens a run on the printer of 印刷設定 (SharedPrinter); for its PDF entry
// the file is asked through the seam, proposing the last one, ".pdf" added
// to a name typed without it (a cancelled name cancels the run); the name is
// kept by the opener, never set on the printer. A printer that is gone when a
// sheet begins, or that would write to a file, is not ready.
std::unique_ptr<PrintTarget> OpenSharedPrinterTarget(bool& cancelled);
