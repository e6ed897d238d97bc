// The print house opened, checked and its direct-below calculation run through the windows prints 直-1 and 直-2
// from 印刷 → 直下率計算 into one PDF of two A4 portrait pages with ink on both; real windows offscreen, Qt's PDF writer.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

// Dark pixels of one page rendered at 40 dpi, in a band of its height (fractions from the top).
int DarkPixels(const QString& pdf, int page, const QString& png, double from, double to) {
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                   QString::number(page), QStringLiteral("-r"), QStringLiteral("40"),
                                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
  const QImage img(png + QStringLiteral(".png"));
  if (img.isNull()) return -1;
  int dark = 0;
  for (int y = static_cast<int>(from * img.height()); y < static_cast<int>(to * img.height()); ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 160;
  return dark;
}

struct DirectBelowPdf : testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<PrintWindowsKeeper> keeper;
  QString pdf;

  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    keeper = std::make_unique<PrintWindowsKeeper>();
    pdf = dir.filePath(QStringLiteral("直下率.pdf"));
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(pdf)); });
  }
  void TearDown() override { keeper.reset(); }
};

TEST_F(DirectBelowPdf, HouseGroupSixIsTwoPortraitPages) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir));
  ASSERT_TRUE(Form_InputCheck->Button5->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button5, Qt::LeftButton);
  ASSERT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
  TestUi().Clear();

  Form_Main->N115->trigger();
  ASSERT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 2);
  EXPECT_EQ(Form_Prn->CheckListBox1->item(0)->text(), QStringLiteral("壁直下率計算表"));
  EXPECT_EQ(Form_Prn->CheckListBox1->item(1)->text(), QStringLiteral("柱直下率計算表"));
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);  // all
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);  // print
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(pdf));

  const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("2"), pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +2\\n")))) << info.toStdString();
  EXPECT_EQ(info.count(QStringLiteral("595 x 842 pts (A4)")), 2) << info.toStdString();
  // Both pages carry the plan (its middle) and the tables and legend at the foot.
  for (int page : {1, 2}) {
    const QString png = dir.filePath(QStringLiteral("page%1").arg(page));
    EXPECT_GT(DarkPixels(pdf, page, png, 0.3, 0.7), 200) << "page " << page;
    EXPECT_GT(DarkPixels(pdf, page, png, 0.75, 0.95), 100) << "page " << page;
  }
  EXPECT_EQ(Project.Print.SheetCode, QStringLiteral("直-2"));
  EXPECT_DOUBLE_EQ(Project.Balance.ColumnDirectBelowRatio, 0.8);
}

}  // namespace
