// Looking at the N値 window changes nothing: picking its table page runs the N-value calculation again, yet on a
// house whose stored frame lines are out of the calculation's order a save still writes what it wrote before, no
// sheet is withdrawn and 新規ファイル asks nothing; the N値 計算 button keeps writing the sorted lines as the program's
// own write. The real windows, offscreen, with a recording print target.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SaveBytes.h"
#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "file/ChangeGuard.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "print/PrintMenu.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"

namespace {

void Click(QAbstractButton* b) {
  ASSERT_TRUE(b->isEnabled());
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

// A tab of the N値 window picked with the mouse.
void PickTab(QWidget* page) {
  QTabWidget* tabs = Form_Nchi->PageControl1;
  QTabBar* bar = tabs->tabBar();
  const int i = tabs->indexOf(page);
  ASSERT_GE(i, 0);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
  QApplication::processEvents();
  ASSERT_EQ(tabs->currentWidget(), page);
}

// The N値 window brought forward among the result windows, as Ctrl+Tab brings it.
void BringNchiForward() {
  QMdiSubWindow* sub = Form_Main->SubWindowOf(Form_Nchi);
  ASSERT_NE(sub, nullptr);
  sub->show();
  Form_Main->MdiArea()->setActiveSubWindow(sub);
  RunFormActivate(Form_Nchi);
  QApplication::processEvents();
}

class NValueLook : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(printed_)); });
  }
  void TearDown() override { keeper_.reset(); }

  // 既存ファイル on a copy of a house, no answer ready for a question: opening asks nothing.
  void OpenAsking(const QString& house) {
    const QString path = dir_.filePath(house);
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(TestDataPath(house), path));
    TestUi().Clear();
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    QApplication::processEvents();
    // Warnings on the general items may show; no question.
    for (const UiEvent& e : TestUi().Events())
      EXPECT_TRUE(e.kind != UiEvent::Message || e.buttons == MsgButtons::Ok) << e.text.toStdString();
    ASSERT_EQ(Project.CurrentFileName, path);
    TestUi().Clear();
  }

  // 入力チェック, then one of its calculation buttons.
  static void CheckAndCalculate(int button) {
    TestUi().Clear();
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    ASSERT_NO_FATAL_FAILURE(Click(Form_InputCheck->ButtonAt(button)));
    Form_InputCheck->hide();
    TestUi().Clear();
  }

  // 新規ファイル with キャンセル ready: whether it asked (when it does not, the project is new from then on, so a
  // test asks this last).
  static bool NewFileAsks() {
    TestUi().Clear();
    TestUi().AnswerButton(MsgResult::Cancel);
    Form_Main->N11->trigger();
    QApplication::processEvents();
    const bool asked = !TestUi().HasPendingAnswers();
    TestUi().Clear();
    return asked;
  }

  // The print menu item of a group: whether its dialog comes up, with no message.
  static bool Printable(QAction* item) {
    Form_Prn->hide();
    TestUi().Clear();
    item->trigger();
    QApplication::processEvents();
    const bool open = Form_Prn->isVisible() && TestUi().Messages().isEmpty();
    Form_Prn->hide();
    TestUi().Clear();
    return open;
  }

  QTemporaryDir dir_;
  RecordingPrintTarget printed_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// The path: the print house calculated through N値 計算, then the edited house opened, checked and
// calculated, the N値 window brought forward and its frame page, then its table page picked.
TEST_F(NValueLook, TablePageOfAHouseWithFrameLinesOutOfOrderWithdrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
  Form_InputCheck->hide();
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(3));
  ASSERT_NO_FATAL_FAILURE(OpenAsking(QStringLiteral("print_house_frames.jk2")));
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(1));
  ASSERT_TRUE(Printable(Form_Main->N111));
  const QByteArray before = SaveBytes();
  ASSERT_EQ(Project.FrameLines[Floor1F][DirX][1].F[1], 896);

  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet62));
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  // The table was computed from the lines in order: the frame on Y0 is named first.
  EXPECT_EQ(Project.NValue.FrameNames[DirX][1], QStringLiteral("Y0通"));

  EXPECT_TRUE(SaveBytes() == before) << "looking at the table changed what a save writes, "
                                      << FirstDifference(before, SaveBytes());
  EXPECT_TRUE(Printable(Form_Main->N111)) << "looking at the table withdrew the wall-quantity sheets";
  EXPECT_FALSE(ChangedSinceSaved(Project)) << "looking at the table made 新規ファイル ask";

  // 壁量計算表 prints, its figures those of the calculation.
  Form_Main->N111->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i)
    Form_Prn->CheckListBox1->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
  const std::size_t jobs = printed_.Jobs().size();
  TestUi().Clear();
  ASSERT_NO_FATAL_FAILURE(Click(Form_Prn->Button4));
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(printed_.Jobs().size(), jobs + 1);
  Form_Prn->hide();
  EXPECT_FALSE(NewFileAsks());
}

// The N値 計算 button is the calculation: it still leaves the frame lines sorted for the next save (fields 1 to 4;
// the last four stay in their rows), as the program's own write that asks nothing, and the N値 sheets print.
TEST_F(NValueLook, NValueButtonSortsTheStoredLinesAsItsOwnWrite) {
  ASSERT_NO_FATAL_FAILURE(OpenAsking(QStringLiteral("print_house_frames.jk2")));
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(3));
  const FrameLine& first = Project.FrameLines[Floor1F][DirX][1];
  const FrameLine& second = Project.FrameLines[Floor1F][DirX][2];
  EXPECT_EQ((std::array<int, 8>{first.F[0], first.F[1], first.F[2], first.F[3], first.F[4], first.F[5], first.F[6],
                                first.F[7]}),
            (std::array<int, 8>{64, 32, 672, 32, 5, 6, 7, 8}));
  EXPECT_EQ(second.F[1], 896);
  EXPECT_FALSE(ChangedSinceSaved(Project));
  EXPECT_TRUE(Printable(Form_Main->N113));
  // A look after it leaves the sorted lines and the sheets alone.
  const QByteArray before = SaveBytes();
  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  EXPECT_TRUE(SaveBytes() == before) << "looking changed what a save writes";
  EXPECT_TRUE(Printable(Form_Main->N113));
  EXPECT_FALSE(NewFileAsks());
}

// N値 計算 sorts only the counted frame lines: the print house with the 1F X count 2 (line 203) over three filled
// rows, the third past the count, opened from a file. The counted two come out sorted, fields 5-8 in their rows;
// the third stays out of the count and the save writes it as the file holds it.
TEST_F(NValueLook, NValueButtonSortsOnlyTheCountedFrameLines) {
  QFile source(TestDataPath(QStringLiteral("print_house_frames.jk2")));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = source.readAll().split('\n');
  ASSERT_EQ(lines[202].trimmed(), QByteArray("2"));
  const std::array<std::array<int, 8>, 3> stored{{{64, 896, 672, 896, 5, 6, 7, 8},
                                                  {64, 512, 672, 512, 1, 1, 1, 1},
                                                  {64, 32, 672, 32, 9, 9, 9, 9}}};
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t k = 0; k < 8; ++k) lines[static_cast<int>(33704 + 8 * r + k)] = QByteArray::number(stored[r][k]) + '\r';
  {
    QFile edited(dir_.filePath(QStringLiteral("past_the_count.jk2")));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(lines.join('\n'));
  }
  const QString path = dir_.filePath(QStringLiteral("past_the_count.jk2"));
  TestUi().Clear();
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  ASSERT_EQ(Project.CurrentFileName, path) << TestUi().Messages().join('|').toStdString();
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(3));

  const std::array<std::array<int, 8>, 3> expected{{{64, 512, 672, 512, 5, 6, 7, 8},
                                                    {64, 896, 672, 896, 1, 1, 1, 1},
                                                    {64, 32, 672, 32, 9, 9, 9, 9}}};
  EXPECT_EQ(Project.FrameLineCount[Floor1F][DirX], 2);
  for (std::size_t r = 0; r < 3; ++r)
    EXPECT_EQ(Project.FrameLines[Floor1F][DirX][r + 1].F, expected[r]) << "row " << r + 1;
  // The N値 sheets show the counted frames only: none on the plan's first grid row (Y27).
  for (const QString& name : Project.NValue.FrameNames[DirX]) EXPECT_NE(name, QStringLiteral("Y27通"));
  const QList<QByteArray> saved = SaveBytes().split('\n');
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t k = 0; k < 8; ++k)
      EXPECT_EQ(saved[static_cast<int>(33704 + 8 * r + k)].trimmed().toInt(), expected[r][k])
          << "row " << r + 1 << " field " << k + 1;
}

// The look before any calculation and, where the check lets it run, after N値 計算; the wall calculation of
// frame_lines.jk2 and known_values.jk2 prints nothing, so the save question is all these show.
class NValueLookHouses : public NValueLook, public testing::WithParamInterface<const char*> {};

TEST_P(NValueLookHouses, TablePageAsksNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenAsking(QString::fromLatin1(GetParam())));
  const QByteArray opened = SaveBytes();
  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet62));
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  EXPECT_TRUE(SaveBytes() == opened) << "looking changed what a save writes";
  EXPECT_FALSE(ChangedSinceSaved(Project));

  // 入力チェック: where it lets N値 計算 run, the calculation and a look after it.
  TestUi().Clear();
  Form_Main->N6->trigger();
  const bool calculates = Form_InputCheck->isVisible() && Form_InputCheck->ButtonAt(3)->isEnabled();
  Form_InputCheck->hide();
  TestUi().Clear();
  EXPECT_FALSE(ChangedSinceSaved(Project));
  if (!calculates) {
    EXPECT_FALSE(NewFileAsks());
    return;
  }
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(3));
  const bool printable = Printable(Form_Main->N113);
  const QByteArray calculated = SaveBytes();
  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet62));
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  EXPECT_TRUE(SaveBytes() == calculated) << "looking changed what a save writes";
  EXPECT_EQ(Printable(Form_Main->N113), printable);
  EXPECT_FALSE(NewFileAsks());
}

INSTANTIATE_TEST_SUITE_P(Houses, NValueLookHouses,
                         testing::Values("frame_lines.jk2", "known_values.jk2", "print_house_frames.jk2"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string name = i.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
