// On the torsion plans (偏-3, 偏-6) each centre mark's character reads as its own mark's (a quarter em nearer its
// centre than the other's), on no wall bar, ring or text, beside its mark with nothing between or, closed in, within
// a module, in the houses where it strayed; a multiplier in the way slides along its wall; the layout place only where
// nothing within a module is clear. Real windows offscreen: 既存ファイル, 偏心率計算, 印刷 through the dialog onto a
// recording target at the PDF's resolution.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "MarkRules.h"
#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/SheetFrame.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

class CentreMarks : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(*recording_)); });
  }
  void TearDown() override { keeper_.reset(); }

  // One floor's plans: 偏-2 or 偏-5 (walls and multipliers, no marks) and 偏-3 or 偏-6.
  struct FloorPlans {
    std::string sheet;
    const RecordingCanvas* rigidity = nullptr;
    const RecordingCanvas* torsion = nullptr;
  };

  // 既存ファイル: a copy of the house; 入力チェック, 偏心率計算; 印刷 > 偏心率計算, 全て Check On, 印刷 onto a
  // recording target with the PDF's pages.
  std::vector<FloorPlans> PrintPlans(const QString& house) {
    const QString path = dir_.filePath(QFileInfo(house).fileName());
    EXPECT_TRUE(QFile::copy(TestDataPath(house), path));
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    EXPECT_EQ(Project.CurrentFileName, path) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();
    Form_Main->N6->trigger();
    EXPECT_TRUE(Form_InputCheck->Button4->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    QTest::mouseClick(Form_InputCheck->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();

    target_ = std::make_unique<RecordingPrintTarget>();
    target_->Dpi = PdfPrintTarget::kResolution;
    target_->WidthPortrait = PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(target_->Dpi).width();
    recording_ = target_.get();
    Form_Main->N114->trigger();
    EXPECT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    std::vector<FloorPlans> floors;
    for (const QString& floor : {QStringLiteral("1階"), QStringLiteral("2階")}) {
      FloorPlans plans;
      for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) {
        const QString item = Form_Prn->CheckListBox1->item(i)->text();
        if (!item.startsWith(floor) || static_cast<std::size_t>(i) >= target_->Jobs().size()) continue;
        const RecordingCanvas* page = target_->Jobs()[static_cast<std::size_t>(i)].Pages.front().get();
        if (item.contains(QStringLiteral("剛心算定伏図"))) plans.rigidity = page;
        if (item.contains(QStringLiteral("ねじり剛性伏図"))) {
          plans.torsion = page;
          plans.sheet = house.toStdString() + " " + item.toStdString();
        }
      }
      if (plans.torsion) floors.push_back(plans);
    }
    Form_Prn->hide();
    TestUi().Clear();
    return floors;
  }

  QTemporaryDir dir_;
  std::unique_ptr<RecordingPrintTarget> target_;
  RecordingPrintTarget* recording_ = nullptr;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// The multipliers of a plan: its 7 pt texts on white, left of the right-hand table and below the top one.
std::vector<CanvasCall> Multipliers(const RecordingCanvas& page, int width) {
  const long double s = PageScale(width);
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 7 && c.Brush.Style == BrushStyle::Solid && c.X1 < TruncAt(2590, s) && c.Y1 > TruncAt(790, s))
      out.push_back(c);
  return out;
}

// The houses where a character strayed from its mark: 偏-3 of the one-storey house ("重" onto a bar beside "2.0"),
// 偏-6 of the carry-down house ("剛" across a wall bar, beside "2.0"), a centre of gravity half a module above the
// crossing of an X and a Y wall (its "重" pushed beside "剛"), a dense plan about both centres, a centre of
// gravity closed in by three walls and a multiplier, two open floors whose centres stand 1.1 em apart on a diagonal
// and one whose centres stand 0.95 em apart (each character as near the other mark as its own: "⊕剛" over "重◎"),
// both centres at a wall crossing of 2 x 2 one-module rooms (beside the outer walls) and of 4 x 4 (nothing within a
// module free: the layout places stay), and both in the middle of a closed one-module room. The torsion plan draws the walls and multipliers of the
// rigidity plan; a multiplier stands elsewhere only where it slid along its wall to free a side of a mark: on the
// closed-in house the right wall's "2.5", up its wall, so that "重" stands above its mark.
TEST_F(CentreMarks, CharactersStandByTheirOwnMarks) {
  const struct {
    const char* house;
    int slid;  // multipliers moved from their places on the rigidity plan; -1: not counted
  } houses[] = {{"acceptance/one-storey.jk2", 0},
                {"acceptance/two-storey-carry-down.jk2", 0},
                {"marks_crossing.jk2", 0},
                {"marks_dense.jk2", -1},
                {"marks_boxed.jk2", 1},
                {"marks_diagonal.jk2", 0},
                {"marks_near.jk2", 0},
                {"marks_grid.jk2", -1},
                {"marks_packed.jk2", -1},
                {"marks_room.jk2", -1}};
  for (const auto& h : houses) {
    const std::vector<FloorPlans> floors = PrintPlans(QString::fromUtf8(h.house));
    ASSERT_FALSE(floors.empty()) << h.house;
    int slid = 0;
    for (const FloorPlans& f : floors) {
      const RecordingCanvas& page = *f.torsion;
      EXPECT_EQ(TextCalls(page, QStringLiteral("剛")).size(), 1u) << f.sheet;
      EXPECT_EQ(TextCalls(page, QStringLiteral("重")).size(), 1u) << f.sheet;
      ExpectMarksBesideTheirCharacters(f.sheet, page, target_->Dpi);

      ASSERT_NE(f.rigidity, nullptr) << f.sheet;
      const std::vector<CanvasCall> before = Multipliers(*f.rigidity, target_->WidthPortrait);
      const std::vector<CanvasCall> after = Multipliers(page, target_->WidthPortrait);
      ASSERT_EQ(before.size(), after.size()) << f.sheet;
      for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Text, before[k].Text) << f.sheet;
        if (after[k].X1 == before[k].X1 && after[k].Y1 == before[k].Y1) continue;
        ++slid;
        // Along its wall only.
        EXPECT_TRUE(after[k].X1 == before[k].X1 || after[k].Y1 == before[k].Y1) << f.sheet;
        if (QString::fromUtf8(h.house) == QStringLiteral("marks_boxed.jk2")) {
          EXPECT_EQ(after[k].Text, QStringLiteral("2.5")) << f.sheet;
          EXPECT_EQ(after[k].X1, before[k].X1) << f.sheet;
          EXPECT_LT(after[k].Y1, before[k].Y1) << f.sheet;
          // 重 above its mark, the ring drawn last.
          const CanvasCall weight = OneText(page, QStringLiteral("重"));
          const CanvasCall ring = page.CallsOf(CanvasOp::Ellipse).back();
          EXPECT_LE(weight.Y1 + Canvas::FontPixelSize(8, target_->Dpi), ring.Y1) << f.sheet;
        }
      }
    }
    if (h.slid >= 0) {
      EXPECT_EQ(slid, h.slid) << h.house;
    }
  }
}

}  // namespace
