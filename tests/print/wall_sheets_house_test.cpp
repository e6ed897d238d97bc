// The print house, opened, checked and calculated through the menu, prints 壁量-3 and 壁量-5 of its lower floor
// through the print dialog with every bar, label and figure worked by hand at s = 1; real windows offscreen,
// recording target.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"

namespace {

// The lower floor of the house (tests/data/print_house.jk2) on the 940 mm module: lengths are pixels × 1.88 / 64.
// The calculation builds its wall tables in this order:
//   bearing X: (64,608)-(192,608) 3.4 panel; (64,896)-(192,896) 6.1 panel; (192,608)-(352,608) 4.0 brace
//   bearing Y: (64,896)-(64,608) 6.1 panel
//   quasi Y:   (352,768)-(352,608) 2.5 × reduction 0.50 = 1.25, stored 1250
// Ends on paper, R(x × 3.135 + 231.36) and R(y × 3.135 + 999.98):
//   x 64 → 431.99 → 432, 192 → 833.28 → 833, 352 → 1334.88 → 1335
//   y 608 → 2906.06 → 2906, 768 → 3407.66 → 3408, 896 → 3808.94 → 3809
// X bars (P1x + 6, P1y − 9, P2x − 6, P2y + 9), labels at (Round(P1x − 36 + (P2x − P1x) / 2), P1y + 12):
//   3.4: (438, 2897, 827, 2915), Round(396 + 200.5) = 596 (to even) → (596, 2918)
//   6.1: (438, 3800, 827, 3818), (596, 3821)
//   4.0: (839, 2897, 1329, 2915), Round(797 + 251) = 1048 → (1048, 2918)
// Y bars (Px − 6, P1y − 6, Px + 9, P2y + 6), recorded top first; labels at (Px − 72, Round(P1y − 27 + (P2y − P1y) / 2)):
//   6.1: (426, 2912, 441, 3803), Round(3782 − 451.5) = 3330 (to even) → (360, 3330)
//   1.25 → "1.3" (half away from zero): (1329, 2912, 1344, 3402), Round(3381 − 251) = 3130 → (1263, 3130)
const Box kBearingBars[] = {{438, 2897, 827, 2915}, {438, 3800, 827, 3818}, {839, 2897, 1329, 2915},
                            {426, 2912, 441, 3803}};
struct Label {
  const char* text;
  Point at;
};
const Label kBearingLabels[] = {{"3.4", {596, 2918}}, {"6.1", {596, 3821}}, {"4.0", {1048, 2918}}, {"6.1", {360, 3330}}};

// 壁量-3 figures. Kinds in the order of the table's kinds: 3.4 (P 864), 6.1 (808), 4.0 (752).
//   line 73 (y 608): 3.4 128 px = 3.76, 4.0 160 px = 4.70; Lx = 3.76 × 3.4 = 12.784 → 12.78, + 4.70 × 4 = 31.58
//   line 109 (y 896): 6.1 3.76; Lx = 22.936 → 22.94
//   ΣLx = 12.78, + 22.936 → 35.72, + 18.8 = 54.52
//   line y R((8i + 184) × 3.135 + 500): 73 → 2907.68 → 2908, 109 → 3810.56 → 3811; both odd: sub-column 0
//   kind columns 2985, 2809, 2634; multipliers at x 3015, 2839, 2664, y 919; lengths and ΣLx at y 3861; Lx at x 3147.
//   Y line 1 (x 64): 6.1 288 px = 8.46 at x R(430.64) = 431, line 1 ≡ 1 mod 4: lowest sub-row of the first kind
//   row R((39 + 44) × 3.135 + 402) = 662; its length at (2456, 559), multiplier at (280, 611);
//   Ly = 8.46 × 6.1 = 51.606 → 51.61 at (431, R(520.86) = 521), ΣLy at (2456, 417).
const Label kBearingFigures[] = {
    {"3.76", {2985, 2908}}, {"3.76", {2985, 3861}}, {"3.4", {3015, 919}},
    {"3.76", {2809, 3811}}, {"3.76", {2809, 3861}}, {"6.1", {2839, 919}},
    {"4.70", {2634, 2908}}, {"4.70", {2634, 3861}}, {"4.0", {2664, 919}},
    {"31.58", {3147, 2908}}, {"22.94", {3147, 3811}}, {"54.52", {3147, 3861}},
    {"8.46", {431, 662}}, {"8.46", {2456, 559}}, {"6.1", {280, 611}},
    {"51.61", {431, 521}}, {"51.61", {2456, 417}},
};

// 壁量-5: no quasi wall along X, one along Y on line 37 (x 352): 160 px = 4.70 of kind 1.25;
//   line x R(352 × 3.135 + 230) = R(1333.52) = 1334, 37 ≡ 1 mod 4 → sub-row 662; Ly 4.70 × 1.25 = 5.875 → 5.88
//   at (1334, 521); ΣLy 5.88 at (2456, 417); ΣLx "0.00" at (3147, 3861), always printed.
const Label kQuasiFigures[] = {
    {"4.70", {1334, 662}}, {"4.70", {2456, 559}}, {"1.3", {280, 611}},
    {"5.88", {1334, 521}}, {"5.88", {2456, 417}}, {"0.00", {3147, 3861}},
};

class WallSheetsHouse : public testing::Test {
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

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  RecordingPrintTarget target_;
};

void ExpectFigures(const RecordingCanvas& page, const Label* begin, const Label* end) {
  for (const Label* l = begin; l != end; ++l)
    EXPECT_TRUE(TextsAt(page, l->at).contains(QString::fromUtf8(l->text)))
        << l->text << " at " << l->at[0] << "," << l->at[1] << ": " << TextsAt(page, l->at).join('|').toStdString();
}

TEST_F(WallSheetsHouse, LowerFloorTalliesWorkedByHand) {
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  ASSERT_EQ(Project.GridModule, 940);
  ASSERT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
  TestUi().Clear();

  Form_Main->N111->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 9);
  Form_Prn->CheckListBox1->item(2)->setCheckState(Qt::Checked);  // 1階 耐力壁壁量集計
  Form_Prn->CheckListBox1->item(4)->setCheckState(Qt::Checked);  // 1階 準耐力壁等集計
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  const auto& jobs = target_.Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  ASSERT_EQ(jobs[0].Pages.size(), 1u);
  ASSERT_EQ(jobs[1].Pages.size(), 1u);
  EXPECT_EQ(Project.Print.SheetCode, QStringLiteral("壁量-5"));

  // 壁量-3: bars in table order, labels, figures, and nothing else (frame 4, headers 3, grid labels 48).
  const RecordingCanvas& bearing = *jobs[0].Pages[0];
  std::vector<Box> bars;
  for (const CanvasCall& c : bearing.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Width == 4) bars.push_back({c.X1, c.Y1, c.X2, c.Y2});
  EXPECT_EQ(bars, std::vector<Box>(std::begin(kBearingBars), std::end(kBearingBars)));
  ExpectFigures(bearing, std::begin(kBearingLabels), std::end(kBearingLabels));
  ExpectFigures(bearing, std::begin(kBearingFigures), std::end(kBearingFigures));
  EXPECT_EQ(bearing.CallsOf(CanvasOp::Text).size(), 4u + 3 + 48 + std::size(kBearingLabels) + std::size(kBearingFigures));
  EXPECT_EQ(OneText(bearing, QStringLiteral("54.52")).Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));

  // 壁量-5: the one quasi wall, its label and figures.
  const RecordingCanvas& quasi = *jobs[1].Pages[0];
  std::vector<Box> qbars;
  for (const CanvasCall& c : quasi.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Width == 4) qbars.push_back({c.X1, c.Y1, c.X2, c.Y2});
  EXPECT_EQ(qbars, (std::vector<Box>{{1329, 2912, 1344, 3402}}));
  EXPECT_TRUE(TextsAt(quasi, {1263, 3130}).contains(QStringLiteral("1.3")));
  ExpectFigures(quasi, std::begin(kQuasiFigures), std::end(kQuasiFigures));
  EXPECT_EQ(quasi.CallsOf(CanvasOp::Text).size(), 4u + 3 + 48 + 1 + std::size(kQuasiFigures));
  EXPECT_EQ(OneText(quasi, QStringLiteral("0.00")).Font.Size, 7);  // the bar label's size
}

}  // namespace
