// The printer-setup dialog of 印刷設定: it offers printer, paper and
// orientation, puts what OK confirms into the printer the program keeps for
// printing, and leaves that printer alone on キャンセル. The real dialog,
// offscreen; the last case goes through the real seam.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ui/Unit_PrinterSetup.h"
#include "ui/Unit_UiServices.h"

namespace {

QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

int PaperRow(const QComboBox* c, QPageSize::PageSizeId id) {
  for (int i = 0; i < c->count(); ++i)
    if (c->itemData(i).value<QPageSize>().id() == id) return i;
  return -1;
}

void MakePdfA4Portrait(QPrinter& printer) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace

TEST(PrinterSetupDialog, OffersPrinterPaperAndOrientationAsThePrinterHoldsThem) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::B5));
  printer.setPageOrientation(QPageLayout::Landscape);
  TPrinterSetupDialog d(printer, {QStringLiteral("事務所のプリンタ"), QStringLiteral("LBP")});
  EXPECT_EQ(d.windowTitle(), QStringLiteral("プリンタの設定"));
  EXPECT_EQ(Items(d.ComboPrinter), (QStringList{"事務所のプリンタ", "LBP", kPdfPrinterEntry}));
  EXPECT_EQ(d.ComboPrinter->currentText(), kPdfPrinterEntry);
  EXPECT_EQ(d.ChosenPaper().id(), QPageSize::B5);
  EXPECT_TRUE(d.RadioLandscape->isChecked());
  EXPECT_FALSE(d.RadioPortrait->isChecked());
  // Papers the sheets may use are all there; the dialog is confirmed with OK.
  for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3}) EXPECT_GE(PaperRow(d.ComboPaper, id), 0);
  auto* buttons = d.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
  EXPECT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
  // Another printer keeps the paper chosen.
  d.ComboPrinter->setCurrentIndex(1);
  EXPECT_EQ(d.ChosenPrinter(), QStringLiteral("LBP"));
  EXPECT_EQ(d.ChosenPaper().id(), QPageSize::B5);
}

TEST(PrinterSetupDialog, OkPutsTheChoicesIntoThePrinterAndCancelLeavesIt) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    QPrinter printer;
    MakePdfA4Portrait(printer);
    TPrinterSetupDialog d(printer, {});
    d.show();
    d.ComboPaper->setCurrentIndex(PaperRow(d.ComboPaper, QPageSize::A3));
    QTest::mouseClick(d.RadioLandscape, Qt::LeftButton);
    auto* buttons = d.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(d.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), ok ? QPageSize::A3 : QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), ok ? QPageLayout::Landscape : QPageLayout::Portrait);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  }
}

// 印刷設定 through the program's own seam: the dialog it opens changes the
// printer that the sheets are printed on, and reports OK.
TEST(PrinterSetupDialog, TheRealSeamSetsTheProgramsPrinter) {
  QPrinter& kept = SharedPrinter();
  MakePdfA4Portrait(kept);
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* d = qobject_cast<TPrinterSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    d->ComboPaper->setCurrentIndex(PaperRow(d->ComboPaper, QPageSize::B4));
    d->RadioLandscape->setChecked(true);
    d->accept();
  });
  QtUiServices services;
  EXPECT_TRUE(services.PrinterSetup());
  EXPECT_TRUE(seen);
  EXPECT_EQ(kept.pageLayout().pageSize().id(), QPageSize::B4);
  EXPECT_EQ(kept.pageLayout().orientation(), QPageLayout::Landscape);
}
