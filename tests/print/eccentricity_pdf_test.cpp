// The print house opened, checked and its eccentricity calculation run through the windows prints 偏-1 to 偏-7 from
// 印刷 → 偏心率計算 into one PDF of seven A4 portrait pages in list order; real windows offscreen, Qt's PDF writer.

#include <gtest/gtest.h>

#include <QFile>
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
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct EccentricityPdf : testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> saved;
  QString pdf;

  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    saved = std::make_unique<SavedWindows>();
    Form_Prn->hide();
    TestUi().Clear();
    pdf = dir.filePath(QStringLiteral("偏心率.pdf"));
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(pdf)); });
  }
  void TearDown() override {
    SetPrintTargetOpener({});
    TestUi().Clear();
    Form_Prn->hide();
    Form_InputCheck->hide();
    saved->Restore();
  }
};

TEST_F(EccentricityPdf, HouseGroupFiveIsSevenPortraitPagesInListOrder) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  const QString path = dir.filePath(QStringLiteral("print_house.jk2"));
  ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("print_house.jk2")), path));
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  ASSERT_EQ(Project.CurrentFileName, path);

  Form_Main->N6->trigger();
  ASSERT_TRUE(Form_InputCheck->isVisible());
  ASSERT_TRUE(Form_InputCheck->Button4->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button4, Qt::LeftButton);
  ASSERT_EQ(Project.Calc.CalcDone_2Storey[5], 1);
  TestUi().Clear();

  Form_Main->N114->trigger();
  ASSERT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 7);
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);  // all
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);  // print
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  if (const QByteArray keep = qgetenv("HORUNDA_KEEP_PDF"); !keep.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(keep));

  const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("7"), pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +7\\n")))) << info.toStdString();
  EXPECT_EQ(info.count(QStringLiteral("595 x 842 pts (A4)")), 7) << info.toStdString();
  // The pages in list order: each page's sheet code in its text.
  const QStringList codes{"偏-1", "偏-2", "偏-3", "偏-4", "偏-5", "偏-6", "偏-7"};
  for (int page = 1; page <= 7; ++page) {
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                               QStringLiteral("-l"), QString::number(page), pdf,
                                                               QStringLiteral("-")});
    EXPECT_TRUE(text.contains(codes[page - 1])) << "page " << page << ": " << text.left(400).toStdString();
  }
  EXPECT_EQ(Project.Print.SheetCode, QStringLiteral("偏-7"));
}

}  // namespace
