// The wall-quantity sheets of the print house go into one PDF run through the dialog: a page per sheet and three
// for a tally of seven kinds, A4, with ink where the boxes and bars stand; the real dialog and Qt's PDF writer.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "calc/WallTallies.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

// Seven quasi-wall kinds along X on the upper floor, one wall each on its own line, tallied as the
// calculation does: 壁量-9 then needs three pages.
void SevenUpperQuasiKinds(ProjectData& p) {
  CalcResults& r = p.Calc;
  WallTable& t = r.QuasiWalls[Floor2F][DirX];
  for (int n = 1; n <= 7; ++n) {
    t[static_cast<std::size_t>(n)].F = {64, 608 + 32 * n, 160, 608 + 32 * n, 500 * n, 0, 0, 0, 2, 0};
    r.QuasiMultiplierKinds[Floor2F][DirX][static_cast<std::size_t>(n)] = 500 * n;
  }
  r.QuasiWallCount[Floor2F][DirX] = 7;
  r.QuasiMultiplierKindCount[Floor2F][DirX] = 7;
  TallyWalls(p, Floor2F, WallClass::Quasi, DirX);
}

// Share of pixels darker than white in a box of a page image (image pixels).
int Inked(const QImage& img, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += qGray(img.pixel(x, y)) < 235;
  return n;
}

class WallSheetsPdf : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    file_ = dir_.filePath(QStringLiteral("wall.pdf"));
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file_)); });
  }
  void TearDown() override { keeper_.reset(); }

  QTemporaryDir dir_;
  QString file_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

TEST_F(WallSheetsPdf, HouseSheetsOnePagePerSheetAndThreeForSevenKinds) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  SevenUpperQuasiKinds(Project);
  TestUi().Clear();

  Form_Main->N111->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 9);
  for (int row : {0, 2, 4, 6, 8}) Form_Prn->CheckListBox1->item(row)->setCheckState(Qt::Checked);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file_));

  // 壁量-1, 3, 5, 7 one page each, 壁量-9 three.
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("7"), file_});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+7\\n")))) << info.toStdString();
  EXPECT_EQ(info.count(QRegularExpression(QStringLiteral("size:\\s+595 x 842 pts \\(A4\\)"))), 7) << info.toStdString();

  // 壁量-3 (page 2) and the last page of 壁量-9 (page 7) at 60 dpi: a logical unit v lies at
  // 10 pt of margin + v × 1.4 device pixels of 600 dpi, that is 8.33 + 0.14 v image pixels.
  const auto px = [](double v) { return static_cast<int>(8.33 + 0.14 * v); };
  for (int pageNo : {2, 7}) {
    const QString png = dir_.filePath(QStringLiteral("p%1").arg(pageNo));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-f"), QString::number(pageNo), QStringLiteral("-l"), QString::number(pageNo),
             QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"), file_,
             png});
    const QImage img(png + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull()) << pageNo;
    // The X box's left rule (x 2630, y 843 to 4124) and the Y box's top rule (y 417, x 254 to 2630).
    EXPECT_GT(Inked(img, px(2620), px(1200), px(2640), px(3800)), 50) << pageNo;
    EXPECT_GT(Inked(img, px(400), px(407), px(2400), px(427)), 50) << pageNo;
  }
  const QImage p2(dir_.filePath(QStringLiteral("p2.png")));
  // The lower floor's bar along X at y 896 (logical 3800 to 3818) from x 438 to 827.
  EXPECT_GT(Inked(p2, px(460), px(3795), px(800), px(3823)), 20);
}

}  // namespace
