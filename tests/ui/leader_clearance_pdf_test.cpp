// On the torsion plans (偏-3, 偏-6) a leader from "剛" or "重" to its ring may cross a wall bar or a line, but it runs
// beside none: no stretch of it lies within 30 degrees of a bar's side, a grid line or a dimension line, less than a
// quarter em from it, for more than half an em, where it would read as that line's outline. Measured by the marks'
// rule on the houses whose leaders ran beside a wall or a grid line. Real windows offscreen: 既存ファイル, 入力チェック,
// 偏心率計算, 印刷 > 偏心率計算 with every item ticked onto a recording target at the PDF's resolution.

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
#include "TextRules.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/SheetFrame.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

class LeaderClearance : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(*target_)); });
  }
  void TearDown() override { keeper_.reset(); }

  struct Sheet {
    std::string name;
    const RecordingCanvas* rigidity = nullptr;  // 偏-2 or 偏-5: the walls and their multipliers, no marks
    const RecordingCanvas* torsion = nullptr;
  };

  // 既存ファイル: a copy of the house; 入力チェック, 偏心率計算; 印刷 > 偏心率計算, 全て Check On, 印刷.
  std::vector<Sheet> PrintTorsionPlans(const QString& house) {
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
    Form_Main->N114->trigger();
    EXPECT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    std::vector<Sheet> sheets;
    for (const QString& floor : {QStringLiteral("1階"), QStringLiteral("2階")}) {
      Sheet sheet;
      for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) {
        const QString item = Form_Prn->CheckListBox1->item(i)->text();
        if (!item.startsWith(floor) || static_cast<std::size_t>(i) >= target_->Jobs().size()) continue;
        const RecordingCanvas* page = target_->Jobs()[static_cast<std::size_t>(i)].Pages.front().get();
        if (item.contains(QStringLiteral("剛心算定伏図"))) sheet.rigidity = page;
        if (item.contains(QStringLiteral("ねじり剛性伏図"))) {
          sheet.torsion = page;
          sheet.name = house.toStdString() + " " + item.toStdString();
        }
      }
      if (sheet.torsion) sheets.push_back(sheet);
    }
    Form_Prn->hide();
    TestUi().Clear();
    return sheets;
  }

  QTemporaryDir dir_;
  std::unique_ptr<RecordingPrintTarget> target_;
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

// marks_leader: the 2 x 2 one-module rooms in the corner of an open floor, 剛 beyond the lower right room, its leader
// up to the ring (it went up 0.15 em beside the middle wall for 0.8 em, framing a "2.5"). marks_block: 8 x 3 one-module
// rooms under an open floor, both centres within them, both characters above the rooms on leaders down into them (剛's
// came straight down 0.15 em beside a wall for 0.8 em). marks_block_wide: the same rooms farther right, 重 left of them
// (its leader rose at 28 degrees off a grid line, within a quarter em of it for 0.54 em, before it came into the rooms).
// Each character reads as its mark's, by its ring, on a leader clear of the lines beside it, or in the key; no text
// runs into another; the multipliers stand where the rigidity plan puts them.
TEST_F(LeaderClearance, LeadersRunBesideNoBarOrLine) {
  for (const char* house : {"marks_leader.jk2", "marks_block.jk2", "marks_block_wide.jk2"}) {
    const std::vector<Sheet> sheets = PrintTorsionPlans(QString::fromUtf8(house));
    ASSERT_EQ(sheets.size(), 1u) << house;
    const Sheet& f = sheets.front();
    const RecordingCanvas& page = *f.torsion;
    EXPECT_EQ(TextCalls(page, QStringLiteral("剛")).size(), 1u) << f.name;
    EXPECT_EQ(TextCalls(page, QStringLiteral("重")).size(), 1u) << f.name;
    ExpectMarksBesideTheirCharacters(f.name, page, target_->Dpi);
    ExpectNoTextRunsIntoAnother(f.name, page, target_->Dpi);

    ASSERT_NE(f.rigidity, nullptr) << f.name;
    const std::vector<CanvasCall> before = Multipliers(*f.rigidity, target_->WidthPortrait);
    const std::vector<CanvasCall> after = Multipliers(page, target_->WidthPortrait);
    ASSERT_EQ(before.size(), after.size()) << f.name;
    for (std::size_t k = 0; k < after.size(); ++k) {
      EXPECT_EQ(after[k].Text, before[k].Text) << f.name;
      EXPECT_EQ(QPoint(after[k].X1, after[k].Y1), QPoint(before[k].X1, before[k].Y1)) << f.name;
    }
  }
}

}  // namespace
