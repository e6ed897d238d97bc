/*
 * Edits the shared QPrinter through a dialog: printer, paper size and orientation are held in the
 * widgets until OK, and only accept writes them into the printer, so cancelling leaves it as it
 * was. The constructor lists the printers with a last PDF entry whose data is empty, picks the row
 * for the printer's current state, fills the papers for that printer keeping its current page
 * size, and sets the orientation. Changing the printer refills the paper list, keeping the paper
 * chosen where the new printer has it.
 */
#include "ui/Unit_PrinterSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>


namespace {

// Papers offered where the printer names none (a PDF file, a printer the
// system knows nothing about).
const QPageSize::PageSizeId kCommonPapers[] = {QPageSize::A3, QPageSize::A4,     QPageSize::A5,
                                               QPageSize::B4, QPageSize::B5,     QPageSize::Letter,
                                               QPageSize::Legal};

}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& printer, const QStringList& printerNames, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setObjectName(QStringLiteral("PrinterSetupDialog1"));
  setWindowTitle(QStringLiteral("プリンタの設定"));

  auto* printerBox = new QGroupBox(QStringLiteral("プリンタ"), this);
  ComboPrinter = new QComboBox(printerBox);
  ComboPrinter->setObjectName(QStringLiteral("ComboPrinter"));
  ComboPrinter->setMinimumWidth(280);
  // The item data is the printer name itself, read back by findData and ChosenPrinter; the PDF
  // entry's data is an empty string, which is how ChosenPrinter reports it.
  for (const QString& name : printerNames) ComboPrinter->addItem(name, name);
  ComboPrinter->addItem(kPdfPrinterEntry, QString());
  auto* printerForm = new QFormLayout(printerBox);
  printerForm->addRow(QStringLiteral("プリンタ名"), ComboPrinter);

  auto* paperBox = new QGroupBox(QStringLiteral("用紙"), this);
  ComboPaper = new QComboBox(paperBox);
  ComboPaper->setObjectName(QStringLiteral("ComboPaper"));
  auto* paperForm = new QFormLayout(paperBox);
  paperForm->addRow(QStringLiteral("サイズ"), ComboPaper);

  auto* orientationBox = new QGroupBox(QStringLiteral("印刷の向き"), this);
  RadioPortrait = new QRadioButton(QStringLiteral("縦"), orientationBox);
  RadioPortrait->setObjectName(QStringLiteral("RadioPortrait"));
  RadioLandscape = new QRadioButton(QStringLiteral("横"), orientationBox);
  RadioLandscape->setObjectName(QStringLiteral("RadioLandscape"));
  auto* orientationRow = new QHBoxLayout(orientationBox);
  orientationRow->addWidget(RadioPortrait);
  orientationRow->addWidget(RadioLandscape);
  orientationRow->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPrinterSetupDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TPrinterSetupDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(printerBox);
  column->addWidget(paperBox);
  column->addWidget(orientationBox);
  column->addWidget(buttons);

  // The dialog opens on what the printer holds now.
  const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty();
  // A printer name not in the list gives -1 and falls back to row 0, which is the PDF entry when
  // no printers were listed.
  const int row = toPdf ? ComboPrinter->count() - 1 : ComboPrinter->findData(printer.printerName());
  ComboPrinter->setCurrentIndex(row >= 0 ? row : 0);
  // Must follow the printer row being set, since FillPapers reads ChosenPrinter.
  FillPapers(printer.pageLayout().pageSize());
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  (landscape ? RadioLandscape : RadioPortrait)->setChecked(true);
  // Connected after the opening fill so it is not repeated; ChosenPaper is read before FillPapers
  // clears the list, so it carries the old choice over.
  connect(ComboPrinter, &QComboBox::currentIndexChanged, this, [this] { FillPapers(ChosenPaper()); });
}

void TPrinterSetupDialog::FillPapers(const QPageSize& keep) {
  QList<QPageSize> papers;
  const QString name = ChosenPrinter();
  // A PDF choice, or a printer offering no sizes, falls back to the common papers.
  if (!name.isEmpty()) papers = QPrinterInfo::printerInfo(name).supportedPageSizes();
  if (papers.isEmpty())
    for (QPageSize::PageSizeId id : kCommonPapers) papers << QPageSize(id);
  ComboPaper->clear();
  for (const QPageSize& p : papers) ComboPaper->addItem(p.name(), QVariant::fromValue(p));
  // The paper chosen before, where this printer has it; else A4.
  int row = -1, a4 = 0;
  // The last equivalent paper and the last A4 win. Example: keep is B5 and the printer offers A4
  // and Letter, so row stays -1 and A4 at row 0 is chosen; with neither a match nor an A4, row 0
  // is chosen.
  for (int i = 0; i < papers.size(); ++i) {
    if (papers[i].isEquivalentTo(keep)) row = i;
    if (papers[i].id() == QPageSize::A4) a4 = i;
  }
  ComboPaper->setCurrentIndex(row >= 0 ? row : a4);
}

QString TPrinterSetupDialog::ChosenPrinter() const { return ComboPrinter->currentData().toString(); }

QPageSize TPrinterSetupDialog::ChosenPaper() const { return ComboPaper->currentData().value<QPageSize>(); }

QPageLayout::Orientation TPrinterSetupDialog::ChosenOrientation() const {
  return RadioLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void TPrinterSetupDialog::accept() {
  const QString name = ChosenPrinter();
  if (name.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
  } else {
    // A file name left on the printer (Qt writes to it whatever the printer)
    // is dropped, so the jobs reach the printer picked.
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(name);
  }
  // Paper and orientation are applied for a printer and for the PDF entry alike.
  printer_.setPageSize(ChosenPaper());
  printer_.setPageOrientation(ChosenOrientation());
  QDialog::accept();
}
