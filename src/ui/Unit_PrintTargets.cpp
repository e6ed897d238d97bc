#include "ui/Unit_PrintTargets.h"

#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "draw/QPainterCanvas.h"
#include "model/UiServices.h"
#include "ui/Unit_UiServices.h"

namespace {

QPageLayout::Orientation QtOrientation(SheetOrientation o) {
  return o == SheetOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

// --- Paper ---

PaperPrintTarget::PaperPrintTarget(QPrinter& printer) : printer_(printer) {}

PaperPrintTarget::~PaperPrintTarget() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
}

void PaperPrintTarget::SetOrientation(SheetOrientation o) { printer_.setPageOrientation(QtOrientation(o)); }

void PaperPrintTarget::ForceA4() { printer_.setPageSize(QPageSize(QPageSize::A4)); }

int PaperPrintTarget::PageWidth() const { return printer_.width(); }

int PaperPrintTarget::Resolution() const { return printer_.resolution(); }

bool PaperPrintTarget::BeginSheet() {
  // Without a printer Qt would begin an unnamed PDF file: not ready. A printer
  // holding a file name would write every sheet into that file in place of a
  // job: not ready either. The printer is looked up afresh for every sheet: a
  // queue removed since it was picked (or since the last sheet) is not ready,
  // where Qt would hand the job to a queue that is no longer there.
  if (printer_.outputFormat() != QPrinter::NativeFormat || !printer_.outputFileName().isEmpty() ||
      printer_.printerName().isEmpty() ||
      !printer_.isValid() || QPrinterInfo::printerInfo(printer_.printerName()).isNull())
    return false;
  if (!painter_.begin(&printer_)) return false;
  canvas_ = std::make_unique<QPainterCanvas>(painter_, printer_.resolution());
  return true;
}

Canvas& PaperPrintTarget::PageCanvas() { return *canvas_; }

void PaperPrintTarget::NewPage() {
  canvas_->Flush();
  printer_.newPage();
}

void PaperPrintTarget::EndSheet() {
  canvas_.reset();
  painter_.end();
}

// --- PDF ---

QPageLayout PdfSheetLayout(SheetOrientation o) {
  return QPageLayout(QPageSize(QPageSize::A4), QtOrientation(o), QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

PdfPrintTarget::PdfPrintTarget(const QString& fileName) : fileName_(fileName) {}

PdfPrintTarget::~PdfPrintTarget() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  if (file_.isOpen()) file_.cancelWriting();  // a run not ended keeps the older file
}

QString PdfPrintTarget::WriteFailure() const {
  return QStringLiteral("PDFファイルを書き込めません：") + QDir::toNativeSeparators(fileName_);
}

int PdfPrintTarget::PageWidth() const {
  return PdfSheetLayout(orientation_).paintRectPixels(kResolution).width();
}

bool PdfPrintTarget::BeginSheet() {
  if (!writer_) {
    // The first sheet opens the file; the later ones are pages of it.
    file_.setFileName(fileName_);
    if (fileName_.isEmpty() || !file_.open(QIODevice::WriteOnly)) {
      failure_ = WriteFailure();
      return false;
    }
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kResolution);
    writer_->setCreator(QStringLiteral("ホルンダ2.0"));
    writer_->setPageLayout(PdfSheetLayout(orientation_));
    if (!painter_.begin(writer_.get())) {
      writer_.reset();
      file_.cancelWriting();
      failure_ = WriteFailure();
      return false;
    }
  } else {
    writer_->setPageLayout(PdfSheetLayout(orientation_));
    writer_->newPage();
  }
  canvas_ = std::make_unique<QPainterCanvas>(painter_, kResolution);
  return true;
}

Canvas& PdfPrintTarget::PageCanvas() { return *canvas_; }

void PdfPrintTarget::NewPage() {
  canvas_->Flush();
  writer_->newPage();
}

void PdfPrintTarget::EndSheet() { canvas_.reset(); }

bool PdfPrintTarget::EndRun() {
  if (!writer_) return true;
  painter_.end();
  writer_.reset();
  if (!file_.commit()) {
    failure_ = WriteFailure();
    return false;
  }
  return true;
}

// --- The program's opener ---

namespace {

// The file of the last PDF run, proposed by the next one. Kept apart from the
// shared printer: a file name set there would take a printer picked later.
QString& LastPdfFile() {
  static QString name;
  return name;
}

}  // namespace

std::unique_ptr<PrintTarget> OpenSharedPrinterTarget(bool& cancelled) {
  QPrinter& printer = SharedPrinter();
  if (printer.outputFormat() != QPrinter::PdfFormat) return std::make_unique<PaperPrintTarget>(printer);
  const QString name = Ui().SaveFileName(QStringLiteral("PDFファイル"), QStringLiteral("PDFファイル (*.pdf)"),
                                         LastPdfFile(), QStringLiteral("pdf"));
  if (name.isEmpty()) {
    cancelled = true;
    return nullptr;
  }
  LastPdfFile() = name;
  return std::make_unique<PdfPrintTarget>(name);
}
