// The print house opened, checked and its eccentricity calculation run through the windows prints 偏-1 to 偏-7 from
// 印刷 → 偏心率計算 into one PDF of seven A4 portrait pages in list order, and 偏-2 and 偏-4 of its lower floor as
// worked by hand; real windows offscreen, Qt's PDF writer and the recording target.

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
#include <array>
#include <memory>

#include "PrintTestSupport.h"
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

bool HasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2, int width) {
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line))
    if (call.X1 == x1 && call.Y1 == y1 && call.X2 == x2 && call.Y2 == y2 && call.Pen.Width == width) return true;
  return false;
}

bool HasRect(const RecordingCanvas& c, int l, int t, int r, int b, int width) {
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Rectangle))
    if (call.X1 == l && call.Y1 == t && call.X2 == r && call.Y2 == b && call.Pen.Width == width) return true;
  return false;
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

// Opens the print house, runs the input check and 偏心率計算, and shows the print dialog of group 5.
void OpenCalculateAndShowGroupFive(QTemporaryDir& dir) {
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
}

TEST_F(EccentricityPdf, HouseGroupFiveIsSevenPortraitPagesInListOrder) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  OpenCalculateAndShowGroupFive(dir);
  if (HasFatalFailure()) return;
  QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);  // all
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);  // print
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(pdf));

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

// The house's lower floor on the 940 module, s = 1: X walls (64, 896)-(192, 896) ×6.1, (64, 608)-(192, 608) ×3.4,
// (192, 608)-(352, 608) ×4.0, a Y wall (64, 896)-(64, 608) ×6.1; Lx 22.94 on Y0 and 31.58 on Y9, Ly 51.61 on X0;
// columns up to X9 and down to Y9 (352, 608); one centroid rectangle (64, 896)-(352, 608) of kind 1.
TEST_F(EccentricityPdf, HouseLowerFloorSheetsWorkedByHand) {
  RecordingPrintTarget target;
  target.Dpi = 421;  // A4's printable width of 3360 pixels: the faces in paper's proportions to the layout
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target)); });
  OpenCalculateAndShowGroupFive(dir);
  if (HasFatalFailure()) return;
  Form_Prn->CheckListBox1->item(1)->setCheckState(Qt::Checked);  // 偏-2
  Form_Prn->CheckListBox1->item(3)->setCheckState(Qt::Checked);  // 偏-4
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  ASSERT_EQ(target.Jobs().size(), 2u) << TestUi().Messages().join('|').toStdString();

  const RecordingCanvas& rigidity = PageOf(target, 0);
  // Y9 is line j = 73 (odd): y = 25 · 73 + 875 = 2700; Y = 9 · 0.94 = 8.46; Lx·Y = 31.58 · 8.46 = 267.1668.
  EXPECT_EQ(TextsAt(rigidity, {2606, 2700}), QStringList{QStringLiteral("31.58")});
  EXPECT_EQ(TextsAt(rigidity, {2804, 2700}), QStringList{QStringLiteral("8.46")});
  EXPECT_EQ(TextsAt(rigidity, {3005, 2700}), QStringList{QStringLiteral("267.17")});
  // Y0 is line 109 (odd, y 3600): Y and Lx·Y 0.00; the sums below at 3650.
  EXPECT_EQ(TextsAt(rigidity, {2606, 3600}), QStringList{QStringLiteral("22.94")});
  EXPECT_EQ(TextsAt(rigidity, {2804, 3600}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(rigidity, {2606, 3650}), QStringList{QStringLiteral("54.52")});
  EXPECT_EQ(TextsAt(rigidity, {3005, 3650}), QStringList{QStringLiteral("267.17")});
  // X0 is line i = 1 (mod 4 = 1): x 460, heights 738, 589, 434; ΣLy at (2460, 630), Σ(Ly·X) 0.00 at (2460, 320).
  EXPECT_EQ(TextsAt(rigidity, {460, 738}), QStringList{QStringLiteral("51.61")});
  EXPECT_EQ(TextsAt(rigidity, {460, 589}), QStringList{QStringLiteral("0.00")});
  EXPECT_EQ(TextsAt(rigidity, {2460, 630}), QStringList{QStringLiteral("51.61")});
  EXPECT_EQ(TextsAt(rigidity, {2460, 320}), QStringList{QStringLiteral("0.00")});
  // One Y dimension, to Y9: CX = Trunc(288 · 100.31 / 32 + 460) = 1362, column Round(1362 + 100.3) = 1462; the end
  // Round(3.135 · (768 − 160) + 800) = 2706; label at (1462 − 13, Round((2706 + 3612) / 2 + 2)) = (1449, 3161).
  // No X dimension: the only Y wall line is X0.
  EXPECT_TRUE(HasLine(rigidity, 1462, 3612, 1462, 2706, 1));
  EXPECT_EQ(TextsAt(rigidity, {1449, 3161}), QStringList{QStringLiteral("8.46")});
  // The south wall's bar: ends R(64 · 3.135 + 259.36) = 460 and R(192 · 3.135 + 259.36) = 861 on
  // R(896 · 3.135 + 799.34) = 3608; 6 short of each end, 9 either side; label at Round(424 + 200.5) = 624, 3620.
  EXPECT_TRUE(HasRect(rigidity, 466, 3599, 855, 3617, 2));
  EXPECT_EQ(TextsAt(rigidity, {624, 3620}), QStringList{QStringLiteral("6.1")});

  const RecordingCanvas& gravity = PageOf(target, 1);
  // Corners R(64 · 3.135 + 59.38) = 260, R(896 · 3.135 + 449.69) = 3259, R(352 · 3.135 + 59.38) = 1163,
  // R(608 · 3.135 + 449.69) = 2356; hw = hh = 903 div 2 = 451.
  EXPECT_TRUE(HasRect(gravity, 260, 2356, 1163, 3259, 8));
  EXPECT_EQ(TextsAt(gravity, {272, 3199}), QStringList{QStringLiteral("A1-1(1)")});
  // PY = Trunc(576 · 100.31 / 32 + 550) = 2355, row 2355 − 100 = 2255 to x 260 + 451 = 711, label at (485, 2231);
  // PX = Trunc(288 · 100.31 / 32 + 260) = 1162, column 1262 from 3258 to 3259 − 451 = 2808, label at (1223, 3033).
  EXPECT_TRUE(HasLine(gravity, 260, 2255, 711, 2255, 2));
  EXPECT_EQ(TextsAt(gravity, {485, 2231}), QStringList{QStringLiteral("4.23")});
  EXPECT_TRUE(HasLine(gravity, 1262, 3258, 1262, 2808, 2));
  EXPECT_EQ(TextsAt(gravity, {1223, 3033}), QStringList{QStringLiteral("4.23")});
  // The table: rectangle 1 on printed row 1 (y 3500), area 8.46² = 71.5716.
  EXPECT_EQ(TextsAt(gravity, {260, 3500}), QStringList{QStringLiteral("A1-1")});
  EXPECT_EQ(TextsAt(gravity, {1070, 3500}), QStringList{QStringLiteral("71.57")});
}

}  // namespace
