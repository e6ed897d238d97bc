#pragma once
// The printer-setup dialog of 印刷設定: the printer, the paper and its
// orientation, confirmed with OK. What is confirmed goes into the printer the
// program keeps for the run, on which every sheet prints; キャンセル leaves it
// as it was.

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class QComboBox;
class QPrinter;
class QRadioButton;

class TPrinterSetupDialog : public QDialog {
  Q_OBJECT

 public:
  // `printerNames`: the printers installed, as the system lists them. A last
  // entry "PDFファイル" prints to a PDF file.
  TPrinterSetupDialog(QPrinter& printer, const QStringList& printerNames, QWidget* parent = nullptr);

  QComboBox* ComboPrinter = nullptr;
  QComboBox* ComboPaper = nullptr;
  QRadioButton* RadioPortrait = nullptr;
  QRadioButton* RadioLandscape = nullptr;

  // The choices as they stand: the printer ("" for a PDF file), the paper and
  // the orientation.
  QString ChosenPrinter() const;
  QPageSize ChosenPaper() const;
  QPageLayout::Orientation ChosenOrientation() const;

 public slots:
  // Puts the choices into the printer and closes the dialog.
  void accept() override;

 private:
  void FillPapers(const QPageSize& keep);
  QPrinter& printer_;
};

// The text of the entry that prints to a PDF file.
inline const QString kPdfPrinterEntry = QStringLiteral("PDFファイル");
