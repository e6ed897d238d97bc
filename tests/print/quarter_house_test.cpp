// The print house, opened, checked and calculated through the windows, prints group 2 as seven sheets of one run:
// 壁率-4 of the lower floor worked by hand, and after a moved quarter rectangle every sheet agrees with a fresh
// calculation; one PDF file for the run with its continuation pages. Real windows offscreen.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/CalcLauncher.h"
#include "calc/QuarterPages.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

class QuarterHouse : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    // A4's printable width of 3360 pixels: the faces in paper's proportions to the layout.
    target_.Dpi = 421;
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target_)); });
  }
  void TearDown() override { keeper_.reset(); }

  // Opens the house and runs the check and 壁量･四分割･柱径計算 through the windows.
  void OpenAndCalculate() {
    ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
    ASSERT_EQ(Project.StoreyCount, 2);
    ASSERT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
    ASSERT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Project.Calc.CalcDone_2Storey[2], 1);
  }

  // 印刷 → 四分割計算, every item ticked, 印刷.
  void PrintGroupTwo() {
    TestUi().Clear();
    Form_Main->N112->trigger();
    ASSERT_TRUE(Form_Prn->isVisible());
    ASSERT_EQ(Form_Prn->CheckListBox1->count(), 7);
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join(QLatin1Char('|')).toStdString();
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  RecordingPrintTarget target_;
};

// 壁率-4 at s = 1. The house's module is 940 mm (0.94 m a module, 32 px). The quarter lines of the lower floor
// come from the box (64, 608)-(352, 896) round both floors' rectangles: N y 680, S y 824, W x 136, E x 280,
// each 16 px beyond the box. Mapping: x → Round(3.135x + 231.36), y → Round(3.135y + 999.98):
//   x 48 → 382, 64 → 432, 134 → 651, 138 → 664, 192 → 833, 278 → 1103, 282 → 1115, 352 → 1335, 368 → 1385;
//   y 592 → 2856, 608 → 2906, 678 → 3126, 682 → 3138, 822 → 3577, 826 → 3589, 896 → 3809, 912 → 3859.
// Quarter bars (pen 1, grey): N (48, 682)-(368, 678), S (48, 826)-(368, 822), W (134, 912)-(138, 592),
//   E (278, 912)-(282, 592).
// Walls, R(6) = 6, R(9) = 9, R(36) = 36, R(45) = 45, R(54) = 54, R(27) = 27:
//   X (64, 608)-(192, 608) 3.4: y 608 ≤ 680, side-end; bar (438, 2900, 827, 2915);
//     label x Round(432 − 36 + 401 / 2) = Round(596.5) = 596, y 2906 − 45 = 2861.
//   X (64, 896)-(192, 896) 6.1: y 896 ≥ 824, side-end; bar (438, 3803, 827, 3818); label (596, 3764).
//   X (192, 608)-(352, 608) 4.0 (the brace): side-end; bar (839, 2900, 1329, 2915);
//     label x Round(833 − 36 + 502 / 2) = 1048, y 2861.
//   Y (64, 896)-(64, 608) 6.1: x 64 ≤ 136, side-end; bar (432 − 6, 3809 − 6, 432 + 9, 2906 + 6);
//     label x 432 − 54 = 378, y Round(3809 − 27 − 903 / 2) = Round(3330.5) = 3330.
// Lx: line 73 (y 608) 3.76 m × 3.4 = 12.78 plus 4.70 m × 4.0 = 18.80: 31.58, odd, at (2620, Trunc(768 × 3.135 +
//   500) = 2907); line 109 (y 896) 3.76 × 6.1 = 22.94 at (2620, Trunc(1056 × 3.135 + 500) = 3810).
//   Sums: N 31.58 at (2820, Trunc(840 × 3.135 + 500) = 3133), S 22.94 at (2820, Trunc(984 × 3.135 + 500) = 3584).
// Ly: line 1 (x 64) 8.46 m × 6.1 = 51.61 at (Round(64 × 3.135 + 230) = 431, Round(790.86) = 791);
//   sum W 51.61 at (Round(136 × 3.135 + 230) = 656, 621); the east band holds no wall: no sum.
TEST_F(QuarterHouse, LowerSideEndSheetWorkedByHand) {
  OpenAndCalculate();
  PrintGroupTwo();
  const auto& jobs = target_.Jobs();
  ASSERT_EQ(jobs.size(), 7u);
  const RecordingCanvas& page = *jobs[3].Pages.at(0);
  EXPECT_EQ(OneText(page, QStringLiteral("1階 側端部壁量")).X1, 280);

  std::vector<Box> quarterBars, sideEnd, central;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle)) {
    if (c.Pen.Style != PenStyle::Solid) continue;  // the legend
    if (c.Brush.Color == clGray) quarterBars.push_back(BoxOf(c));
    else if (c.Brush.Color == clBlack) sideEnd.push_back(BoxOf(c));
    else central.push_back(BoxOf(c));
  }
  EXPECT_EQ(quarterBars, (std::vector<Box>{{382, 3126, 1385, 3138},
                                           {382, 3577, 1385, 3589},
                                           {651, 2856, 664, 3859},
                                           {1103, 2856, 1115, 3859}}));
  EXPECT_EQ(sideEnd, (std::vector<Box>{{438, 2900, 827, 2915},
                                       {438, 3803, 827, 3818},
                                       {839, 2900, 1329, 2915},
                                       {426, 2912, 441, 3803}}));
  EXPECT_TRUE(central.empty());

  std::vector<std::pair<QString, Point>> small;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 7) small.push_back({c.Text, At(c)});
  const std::vector<std::pair<QString, Point>> want = {
      {"3.4", {596, 2861}},    {"6.1", {596, 3764}},    {"4.0", {1048, 2861}},   {"6.1", {378, 3330}},
      {"31.58", {2620, 2907}}, {"31.58", {2820, 3133}}, {"22.94", {2620, 3810}}, {"22.94", {2820, 3584}},
      {"51.61", {431, 791}},   {"51.61", {656, 621}},
  };
  EXPECT_EQ(small, want);
}

// After the calculation the lower floor's quarter rectangle grows two modules north. Printing the group makes
// pieces, requirements, tallies and ratios anew, so every sheet agrees with a fresh calculation of the moved
// house; no flag changes and nothing is said.
TEST_F(QuarterHouse, MovedRectanglePrintsOneRun) {
  OpenAndCalculate();
  PlacedRect& r = Project.QuarterRects[Floor1F][1];
  ASSERT_EQ(r.Y2, 608);
  r.Y2 = 544;
  // The record taken as if the calculation had seen the moved rectangle: the refill alone must bring every sheet
  // up to the house.
  RecordCalculation(Project, {1, 2, 3});

  ProjectData fresh = Project;
  CalcWindowState freshGrids = CalcWindow;
  ASSERT_TRUE(RunWallQuantityCalculation(fresh, freshGrids).Ok);
  for (Floor f : {Floor2F, Floor1F})
    for (QuarterPage pg : {QuarterPage::NS, QuarterPage::WE}) FillQuarterAreaGrid(fresh, freshGrids, f, pg);
  // The move changes what 壁率-1 shows.
  ASSERT_NE(freshGrids.StringGrid38, CalcWindow.StringGrid38);
  ASSERT_NE(freshGrids.StringGrid39, CalcWindow.StringGrid39);
  const auto flags1 = Project.Calc.CalcDone_1Storey, flags2 = Project.Calc.CalcDone_2Storey;

  PrintGroupTwo();
  ASSERT_EQ(target_.Jobs().size(), 7u);
  EXPECT_EQ(Project.Calc.CalcDone_1Storey, flags1);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, flags2);

  // What the sheets read, against the fresh run.
  EXPECT_EQ(CalcWindow.StringGrid37, freshGrids.StringGrid37);
  EXPECT_EQ(CalcWindow.StringGrid38, freshGrids.StringGrid38);
  EXPECT_EQ(CalcWindow.StringGrid39, freshGrids.StringGrid39);
  EXPECT_EQ(CalcWindow.StringGrid31, freshGrids.StringGrid31);
  EXPECT_EQ(CalcWindow.StringGrid32, freshGrids.StringGrid32);
  EXPECT_EQ(CalcWindow.StringGrid33, freshGrids.StringGrid33);
  EXPECT_EQ(CalcWindow.StringGrid34, freshGrids.StringGrid34);
  const CalcResults& got = Project.Calc;
  const CalcResults& want = fresh.Calc;
  EXPECT_EQ(got.QuarterLine, want.QuarterLine);
  EXPECT_EQ(got.SideEndPieces, want.SideEndPieces);
  EXPECT_EQ(got.SideEndLxN, want.SideEndLxN);
  EXPECT_EQ(got.SideEndLxS, want.SideEndLxS);
  EXPECT_EQ(got.SideEndLyW, want.SideEndLyW);
  EXPECT_EQ(got.SideEndLyE, want.SideEndLyE);
  EXPECT_EQ(got.SideEndRequired, want.SideEndRequired);
  EXPECT_EQ(got.BearingWallSegments, want.BearingWallSegments);

  // On paper. 壁率-1: the lower floor's north requirement and ratios, cell (m, k) at (c(2m), r(19 + 2k)) and
  // (c(2m), r(42 + 2k)) with c(i) = 360 + 170i, r(j) = 400 + 55j.
  const RecordingCanvas& ratio = *target_.Jobs()[0].Pages.at(0);
  for (int m = 1; m <= 5; ++m)
    for (int k = 1; k <= 8; ++k) {
      const QString cell = freshGrids.StringGrid38.Cell(m, k);
      if (cell.isEmpty()) continue;
      EXPECT_EQ(TextsAt(ratio, {360 + 340 * m, 400 + 55 * (19 + 2 * k)}), QStringList{cell});
    }
  for (int m = 1; m <= 6; ++m)
    for (int k = 1; k <= 8; ++k) {
      const QString cell = freshGrids.StringGrid39.Cell(m, k);
      if (cell.isEmpty()) continue;
      EXPECT_EQ(TextsAt(ratio, {360 + 340 * m, 400 + 55 * (42 + 2 * k)}), QStringList{cell});
    }
  // 壁率-2: the north pieces reach up to the moved edge's band; 壁率-4: the sums stand at the new lines.
  const QuarterLineCoords& n = want.QuarterLine[Floor1F][BandN];
  EXPECT_EQ(n.Y1, 632);  // box 544..896: a quarter of 352 below 544
  const RecordingCanvas& areas = *target_.Jobs()[1].Pages.at(0);
  std::vector<Box> pieces;
  for (const CanvasCall& c : areas.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Width == 4 && BoxOf(c)[0] < 2400) pieces.push_back(BoxOf(c));
  std::vector<Box> wantPieces;
  for (QuarterBand b : {BandN, BandS})
    for (std::size_t s = 1; s < want.SideEndPieces[Floor1F][b].size(); ++s) {
      const QuarterPiece& q = want.SideEndPieces[Floor1F][b][s];
      if (q.Kind == 0) continue;
      const auto x = [](int v) { return RoundAt(PaperX(GridForm::A, v), 1.0L); };
      const auto y = [](int v) { return RoundAt(PaperY(GridForm::A, v), 1.0L); };
      wantPieces.push_back({x(q.X1), y(q.Y2), x(q.X2), y(q.Y1)});
    }
  EXPECT_EQ(pieces, wantPieces);
  // The north band now starts at the moved edge: Round(544 × 3.135 + 449.69) = Round(2155.13).
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ((*std::min_element(pieces.begin(), pieces.end(), [](const Box& a, const Box& b) { return a[1] < b[1]; }))[1],
            2155);
  const RecordingCanvas& side = *target_.Jobs()[3].Pages.at(0);
  EXPECT_EQ(TextsAt(side, {2820, TruncAt((632 + 160) * 3.135L + 500, 1.0L)}),
            QStringList{FormatFixed(want.SideEndLxN[Floor1F][112][kBandValue], 2)});
}

// The whole group into one PDF file, once for the house and once with its lower floor's rectangle cut into 18
// strips, whose north and south pieces overrun the first page of 壁率-2: one page per sheet plus the continuation
// page. In the render of 壁率-3 a wall across the floor is covered where it runs under the white east piece and
// shows between the bands.
TEST_F(QuarterHouse, GroupTwoIntoOnePdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "no poppler-utils";
  OpenAndCalculate();
  const auto run = [](const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const auto pages = [&](const QString& file) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {file}).split('\n'))
      if (line.startsWith(QStringLiteral("Pages:"))) return line.section(':', 1).trimmed().toInt();
    return -1;
  };

  // A wall of the calculation table across the lower floor at y 752 (the tables are the input check's).
  const int n = ++Project.Calc.BearingWallCount[Floor1F][DirX];
  Project.Calc.BearingWalls[Floor1F][DirX][static_cast<std::size_t>(n)].F = {64, 752, 352, 752, 25};
  const QString house = dir_.filePath(QStringLiteral("house.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(house)); });
  PrintGroupTwo();
  EXPECT_EQ(pages(house), 7);
  ASSERT_EQ(Project.Calc.SideEndPieces[Floor1F][BandE][1], (QuarterPiece{280, 896, 352, 608, 1}));

  // Page 3 at 100 dpi. A device pixel d of the 600 dpi page lies at (10 pt + d × 72 / 600) × 100 / 72 px.
  constexpr int kDpi = 100;
  const QString png = dir_.filePath(QStringLiteral("we"));
  run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"),
                                   QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                   QStringLiteral("-singlefile"), house, png});
  const QImage img(png + QStringLiteral(".png"));
  ASSERT_FALSE(img.isNull());
  const long double s = PageScale(PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(600).width());
  const auto px = [&](long double paper) {
    return static_cast<int>((10 + RoundAt(paper, s) * 72.0L / 600) * kDpi / 72);
  };
  // The darkest pixel in a 7 x 7 window round a plan point.
  const auto darkest = [&](int x, int y) {
    const int cx = px(PaperX(GridForm::A, x)), cy = px(PaperY(GridForm::A, y));
    int least = 255;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) least = std::min(least, qGray(img.pixel(cx + dx, cy + dy)));
    return least;
  };
  EXPECT_LT(darkest(208, 752), 160);  // the wall between the bands
  EXPECT_GT(darkest(316, 752), 245);  // under the white east piece

  // The strips: eighteen rectangles 16 px wide across the lower floor.
  RectList strips{};
  for (int i = 0; i < 18; ++i)
    strips[static_cast<std::size_t>(i + 1)] = PlacedRect{64 + 16 * i, 896, 80 + 16 * i, 608, 1, 0, 0};
  Project.QuarterRects[Floor1F] = strips;
  Project.QuarterRectCount[Floor1F] = 18;
  RecordCalculation(Project, {1, 2, 3});  // as above: the refill makes the strips' pieces
  const QString cut = dir_.filePath(QStringLiteral("strips.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(cut)); });
  PrintGroupTwo();
  const int rowsNS = CalcWindow.StringGrid33.RowCount() - 1;
  ASSERT_GT(rowsNS, 19);
  ASSERT_LE(rowsNS, 19 + 72);
  EXPECT_EQ(pages(cut), 8);
}

}  // namespace
