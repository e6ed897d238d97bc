// The whole 壁量計算表 group of the print house goes into one PDF file, one A4 portrait page a sheet, and the
// brace figures of 壁量-2 reach the paper yellow; Qt's PDF writer and poppler's tools, offscreen.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "file/ChangeGuard.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "file/ProjectFile.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintRun.h"
#include "ui/Unit_PrintTargets.h"

namespace {

bool Yellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100; }

TEST(WallPlanPdf, WallQuantityGroupOfThePrintHouse) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    GTEST_SKIP() << "poppler-utils not installed";
  ProjectData current, p;
  ProjectFileError error;
  ASSERT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("print_house.jk2")), current, p, &error));
  p.Calc.CalcDone_2Storey[1] = 1;
  RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("walls.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
  std::vector<PrintListItem> items = PrintListItems(1, 2, 1, NValueWindowState{});
  ASSERT_EQ(items.size(), 9u);
  for (PrintListItem& i : items) i.Checked = true;
  CalcWindowState w;
  PrintRunHooks hooks;
  hooks.PlanName = [] { return QStringLiteral("印刷の家"); };
  const PrintRunOutcome out = RunPrintList(items, 1, p, w, hooks);
  SetPrintTargetOpener({});
  EXPECT_TRUE(out.Message.isEmpty()) << out.Message.toStdString();
  EXPECT_EQ(out.SheetsPrinted, 9);
  ASSERT_TRUE(QFile::exists(file));

  const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("9"), file});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           9"))) << info.toStdString();
  EXPECT_EQ(info.count(QStringLiteral("595 x 842 pts (A4)")), 9) << info.toStdString();

  // 壁量-2 at 150 dpi. The page prints at s = 1.4 inside margins of 10 pt (83.3 px at 600 dpi). The crossed
  // brace (192, 608)–(352, 608) has its centre at H = Round(926 + 702 / 2) = 1277, y = Round(3298.08) = 3298,
  // so at (1360.3, 3381.3) / 4 = (340.1, 845.3) in the image, its upper triangle reaching 8.5 px above.
  const QString png = dir.filePath(QStringLiteral("plan"));
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                   QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                   QStringLiteral("-singlefile"), file, png});
  const QImage img(png + QStringLiteral(".png"));
  ASSERT_FALSE(img.isNull());
  int inside = 0, elsewhere = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!Yellow(img.pixel(x, y))) continue;
      if (x >= 336 && x <= 344 && y >= 836 && y <= 854)
        ++inside;
      else
        ++elsewhere;
    }
  EXPECT_GT(inside, 4);
  EXPECT_GT(elsewhere, 4);  // the legend's samples
}

}  // namespace
