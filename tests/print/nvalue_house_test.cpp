// The small two-storey print house, checked and run through the N-value calculation, prints Ｎ値-1 and the
// frame sheet of Y9 with the figures worked by hand at s = 1, its copy with a frame on the plan's first row keeps
// that frame's codes off the axis labels at the PDF's scale, and group 4 prints as one PDF file of portrait plans and
// landscape frame pages in list order; real windows offscreen, recording and PDF targets.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "nvalue/NValueTable.h"
#include "print/SheetFrame.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

class NValueHouse : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    // The dialog reads the plan name from the general-items window, as the program wires it.
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
  }
  void TearDown() override { keeper_.reset(); }

  // Opens the house, runs the check and the wall-quantity button, then the
  // N-value calculation, and shows the print dialog of group 4.
  void OpenAndCalculate() {
    ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
    ASSERT_EQ(Project.StoreyCount, 2);
    ASSERT_TRUE(Form_InputCheck->Button1->isEnabled());
    QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
    const QStringList findings = LaunchNValueCalculation(Project, NValueWindow);
    ASSERT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    TestUi().Clear();
    Form_Main->N113->trigger();
    ASSERT_TRUE(Form_Prn->isVisible());
    QStringList items;
    for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) items << Form_Prn->CheckListBox1->item(i)->text();
    ASSERT_EQ(items, (QStringList{"1階告示接合伏図", "2階告示接合伏図", "Y0通軸組", "Y9通軸組", "X0通軸組", "X4通軸組"}));
  }
  void Tick(std::initializer_list<int> rows) {
    for (int r : rows) Form_Prn->CheckListBox1->item(r)->setCheckState(Qt::Checked);
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// The house (make_print_house.py): lower floor X 64..352, Y 896..608 (Y0..Y9),
// upper floor its left part X 64..192. The N-value calculation gives these
// joint marks of the lower floor (hardware kind from N = A1·B1 + A2·B2 − L of
// the table, e.g. Y9 X0: 3.4 × 0.8 + 0 × 0.8 − 1.0 = 1.72 → HD-10):
//   X frames  Y9: X0 "10", X4 "釘", X9 "15";  Y0: X0 "40", X4 "25", X9 "釘"
//   Y frames  X0: Y0 "50", Y9 "50"
// and its other slots are empty (X 0).
// P = (Round(x × 3.135 + 59.38), Round(y × 3.135 + 449.69)) at s = 1:
//   x 64 → 260, 192 → 661, 352 → 1163;  y 896 → 3259, 608 → 2356.
struct MarkAt {
  const char* label;
  Point p;
};
const MarkAt kXMarks[] = {{"10", {260, 2356}}, {"釘", {661, 2356}}, {"15", {1163, 2356}},
                          {"40", {260, 3259}}, {"25", {661, 3259}}, {"釘", {1163, 3259}}};
const MarkAt kYMarks[] = {{"50", {260, 3259}}, {"50", {260, 2356}}};

TEST_F(NValueHouse, JointPlanAndFrameSheetWorkedByHand) {
  RecordingPrintTarget target;
  target.WidthPortrait = 3360;
  target.WidthLandscape = 3360;  // s = 1 on both
  target.Dpi = 294;  // the frame sheet's faces in paper's proportions to its layout (6850 pixels at 600 dpi)
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target)); });
  OpenAndCalculate();
  Tick({0, 3});
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_EQ(target.Jobs().size(), 2u);
  EXPECT_EQ(target.Jobs()[0].Orientation, SheetOrientation::Portrait);
  EXPECT_EQ(target.Jobs()[1].Orientation, SheetOrientation::Landscape);

  // --- Ｎ値-1 ---
  const RecordingCanvas& plan = PageOf(target, 0);
  EXPECT_EQ(At(OneText(plan, QStringLiteral("1階告示接合伏図"))), (Point{260, 300}));
  EXPECT_EQ(At(OneText(plan, QStringLiteral("（計画名    印刷の家　　　　　　邸　）"))), (Point{1000, 300}));
  // The lower floor's three panel walls in slot order (X: Y9 then Y0, then Y: X0), 13 short of each end and 8
  // either side; the brace on Y9 (192..352), the mud wall and the quasi wall on X9 are not drawn.
  std::vector<Box> bars;
  for (const CanvasCall& c : plan.CallsOf(CanvasOp::Rectangle))
    if (c.Brush.Style == BrushStyle::Solid && c.Brush.Color == clGray) bars.push_back(BoxOf(c));
  EXPECT_EQ(bars, (std::vector<Box>{{273, 2348, 648, 2364}, {273, 3251, 648, 3267}, {252, 2369, 268, 3246}}));
  // Squares P ± 13, the X labels at P + (−50, −55), the Y labels at P + (18, 10), X marks first.
  std::vector<Box> squares, wantSquares;
  for (const CanvasCall& c : plan.CallsOf(CanvasOp::Rectangle))
    if (c.Brush.Style == BrushStyle::Solid && c.Brush.Color == clWhite) squares.push_back(BoxOf(c));
  std::vector<std::pair<QString, Point>> labels, wantLabels;
  for (const CanvasCall& c : plan.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 7) labels.push_back({c.Text, At(c)});
  labels.erase(labels.begin(), labels.begin() + 2);  // the legend's sample
  for (const MarkAt& m : kXMarks) {
    wantSquares.push_back({m.p[0] - 13, m.p[1] - 13, m.p[0] + 13, m.p[1] + 13});
    wantLabels.push_back({QString::fromUtf8(m.label), {m.p[0] - 50, m.p[1] - 55}});
  }
  for (const MarkAt& m : kYMarks) {
    wantSquares.push_back({m.p[0] - 13, m.p[1] - 13, m.p[0] + 13, m.p[1] + 13});
    wantLabels.push_back({QString::fromUtf8(m.label), {m.p[0] + 18, m.p[1] + 10}});
  }
  EXPECT_EQ(squares, wantSquares);
  EXPECT_EQ(labels, wantLabels);

  // --- Y9通軸組 ---
  // Records on Y9 (plan y 608), page x = R(v × 3.3578 − 53.7): 64 → 161, 192 → 591, 352 → 1128;
  // labels at R(v × 3.3578 − 75): 140, 570, 1107.
  //   upper (yb 706, yt 406): 64–192 opening (A1 0), 192 end (A1 0)
  //   lower (yb 1006, yt 706): 64–192 panel wall (3.4), 192–352 crossed brace (0.6), 352 end (4)
  const RecordingCanvas& frame = PageOf(target, 1);
  EXPECT_EQ(OneText(frame, QStringLiteral("Y9通軸組 Ｎ値計算書")).Y1, 180);
  EXPECT_EQ(At(OneText(frame, QStringLiteral("計画名    印刷の家"))), (Point{1000, 180}));
  std::vector<Box> lines;
  for (const CanvasCall& c : frame.CallsOf(CanvasOp::Line))
    if (c.Pen.Width == 4) lines.push_back(BoxOf(c));
  EXPECT_EQ(lines, (std::vector<Box>{
                       {161, 706, 161, 406}, {161, 406, 591, 406},                         // upper 64–192
                       {591, 706, 591, 406},                                               // upper 192
                       {161, 1006, 161, 706}, {161, 706, 591, 706},                        // lower 64–192
                       {591, 1006, 591, 706}, {591, 706, 1128, 706},                       // lower 192–352
                       {591, 1006, 1128, 706}, {591, 706, 1128, 1006},                     // its brace
                       {1128, 1006, 1128, 706},                                            // lower 352
                   }));
  std::vector<Box> panels;
  for (const CanvasCall& c : frame.CallsOf(CanvasOp::Rectangle))
    if (c.Brush.Style == BrushStyle::Solid && c.Brush.Color == clGray) panels.push_back(BoxOf(c));
  EXPECT_EQ(panels, (std::vector<Box>{{161, 706, 591, 1006}, {591, 706, 1128, 1006}}));
  std::vector<std::pair<QString, Point>> a1;
  for (const CanvasCall& c : frame.CallsOf(CanvasOp::Text))
    if (c.Y1 >= 550 && c.Y1 <= 900) a1.push_back({c.Text, At(c)});
  EXPECT_EQ(a1, (std::vector<std::pair<QString, Point>>{{"0", {140, 550}},
                                                        {"0", {570, 600}},
                                                        {"3.4", {140, 850}},
                                                        {"0.6", {570, 900}},
                                                        {"4", {1107, 850}}}));
  // The table: the header at 1100, then Y9's rows of the grid (2階 X0, X4, 1階 X0, X4, X9) at 1150 … 1350,
  // columns 0–5 at 260 … 810 and 11–13 at 2570, 2790, 3010.
  struct Row {
    int y;
    QStringList first, last;
  };
  const Row kRows[] = {
      {1100, {"通", "階", "位置", "A1", "補正", "B1"}, {"L", "N値", "告示金物"}},
      {1150, {"Y9", "2階", "X0", "0.0", "0", "0.8"}, {"0.4", "-0.40", "釘"}},
      {1200, {"Y9", "2階", "X4", "0.0", "0", "0.8"}, {"0.4", "-0.40", "釘"}},
      {1250, {"Y9", "1階", "X0", "3.4", "0", "0.8"}, {"1.0", "1.72", "HD-10"}},
      {1300, {"Y9", "1階", "X4", "0.6", "0.0", "0.5"}, {"1.6", "-1.30", "釘"}},
      {1350, {"Y9", "1階", "X9", "4.0", "0.0", "0.8"}, {"0.4", "2.80", "HD-15"}},
  };
  const int firstX[] = {260, 370, 480, 590, 700, 810};
  const int lastX[] = {2570, 2790, 3010};
  auto textAt = [&](int x, int y) {
    QStringList out;
    for (const CanvasCall& c : frame.CallsOf(CanvasOp::Text))
      if (c.X1 == x && c.Y1 == y) out << c.Text;
    return out;
  };
  for (const Row& r : kRows) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(textAt(firstX[i], r.y), QStringList{r.first[i]}) << r.y << " col " << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(textAt(lastX[i], r.y), QStringList{r.last[i]}) << r.y << " col " << 11 + i;
  }
  EXPECT_TRUE(textAt(260, 1400).isEmpty());
  EXPECT_EQ(target.Jobs()[1].Pages.size(), 1u);
}

// print_house_frames.jk2, the print house with its 1F X frame lines Y0 and Y27 from X0 to X19, checked and calculated
// with Ｎ値計算 through the windows, Ｎ値-1 printed at the PDF's scale (s = 1.4 at 600 dpi; the codes 7 pt = 58
// pixels, the axis labels 8 pt = 67). The frame on the plan's first row has a "釘" at each end, (64, 32) and
// (672, 32), their squares at (364, 770) and (3033, 770) ± 18. At their layout places (294, 693) and (2963, 693)
// they would run into "X0" (331, 666) and into "X18" (2859, 666) and "X19" (3000, 666), whose cells end at y 732:
// each goes down beside its square, its cell ending T(25) short of the mark (364 − 25 − 58 = 281, 3033 − 25 − 58 =
// 2950), its top a tenth of an em under the labels (739; its middle 768 above the square's 770). Every other code
// runs into nothing and stands at its layout place, P + (−70, −77) or P + (25, 14).
TEST_F(NValueHouse, CodesOnTheFirstRowKeepOffTheAxisLabels) {
  RecordingPrintTarget target;
  target.Dpi = PdfPrintTarget::kResolution;
  target.WidthPortrait = PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(target.Dpi).width();
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target)); });
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_, TestDataPath(QStringLiteral("print_house_frames.jk2"))));
  QTest::mouseClick(Form_InputCheck->Button3, Qt::LeftButton);  // Ｎ値　計算
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  TestUi().Clear();
  Form_Main->N113->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  Tick({0});
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  ASSERT_EQ(target.Jobs().size(), 1u);
  ASSERT_EQ(PageScale(target.WidthPortrait), 1.4L);
  const RecordingCanvas& plan = PageOf(target, 0);
  std::vector<std::pair<QString, Point>> codes;
  for (const CanvasCall& c : plan.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 7) codes.push_back({c.Text, At(c)});
  codes.erase(codes.begin(), codes.begin() + 2);  // the legend's sample
  EXPECT_EQ(codes, (std::vector<std::pair<QString, Point>>{
                       // X frames: Y27 (moved), Y9, Y0
                       {"釘", {281, 739}}, {"釘", {2950, 739}},
                       {"10", {294, 3221}}, {"釘", {856, 3221}}, {"15", {1558, 3221}},
                       {"40", {294, 4485}}, {"25", {856, 4485}}, {"釘", {1558, 4485}}, {"釘", {2963, 4485}},
                       // Y frames: X0
                       {"50", {389, 4576}}, {"50", {389, 3312}},
                   }));
  EXPECT_EQ(At(OneText(plan, QStringLiteral("X0"))), (Point{331, 666}));
  EXPECT_EQ(At(OneText(plan, QStringLiteral("X18"))), (Point{2859, 666}));
  EXPECT_EQ(At(OneText(plan, QStringLiteral("X19"))), (Point{3000, 666}));
}

// Group 4 as one PDF file: Ｎ値-1, Ｎ値-2, then three frame items in list order, the frame pages landscape A4;
// the frame page has ink in the elevation's bands and the table.
TEST_F(NValueHouse, GroupFourIsOnePdfOfPlansThenFrames) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    GTEST_SKIP() << "poppler-utils not installed";
  const QString file = dir_.filePath(QStringLiteral("nvalue.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
  OpenAndCalculate();
  Tick({0, 1, 3, 4, 5});
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file));
  const QString info = RunTool(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "5", file});
  QStringList sizes;
  for (const QString& line : info.split('\n'))
    if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral(" size: ")))
      sizes << line.section(QStringLiteral(" size: "), 1).trimmed();
  const QString portrait = QStringLiteral("595 x 842 pts (A4)"), landscape = QStringLiteral("842 x 595 pts (A4)");
  EXPECT_EQ(sizes, (QStringList{portrait, portrait, landscape, landscape, landscape}));
  EXPECT_EQ(info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("5"));

  // Page 3 (Y9) at 40 dpi: ink in the lower band (the grey panels) and in the table.
  const QString png = dir_.filePath(QStringLiteral("frame"));
  RunTool(QStringLiteral("pdftoppm"), {"-f", "3", "-l", "3", "-r", "40", "-png", "-singlefile", file, png});
  QImage img(png + QStringLiteral(".png"));
  ASSERT_FALSE(img.isNull());
  // A logical unit v lands at the 10 pt margin + v × s device pixels of 600 dpi; s from the landscape width.
  PdfPrintTarget paper(dir_.filePath(QStringLiteral("w.pdf")));
  paper.SetOrientation(SheetOrientation::Landscape);
  const long double sc = PageScale(paper.PageWidth());
  auto px = [&](int v) { return static_cast<int>((10.0 / 72 * 600 + v * sc) * 40 / 600); };
  // Share of the pixels of a box that are grey like the panels (neither white nor black).
  auto greyShare = [&](int x0, int y0, int x1, int y1) {
    int grey = 0, all = 0;
    for (int y = px(y0); y < px(y1); ++y)
      for (int x = px(x0); x < px(x1); ++x) {
        const int g = qGray(img.pixel(x, y));
        grey += g > 90 && g < 170;
        ++all;
      }
    return all ? static_cast<double>(grey) / all : 0.0;
  };
  EXPECT_GT(greyShare(200, 760, 550, 960), 0.5);    // the panel 64–192 of the lower storey (161..591)
  EXPECT_GT(greyShare(640, 760, 1080, 960), 0.3);   // the panel 192–352 under its brace (591..1128)
  EXPECT_LT(greyShare(1200, 760, 2900, 960), 0.1);  // beyond X9: the grid only
  EXPECT_LT(greyShare(200, 460, 550, 660), 0.1);    // the upper storey's 64–192 is an opening
  int ink = 0;
  for (int y = px(1140); y < px(1400); ++y)
    for (int x = px(260); x < px(1000); ++x) ink += qGray(img.pixel(x, y)) < 160;
  EXPECT_GT(ink, 50);  // the table's rows
}

}  // namespace
