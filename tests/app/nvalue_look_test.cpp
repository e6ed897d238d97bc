// Looking at the N値 window changes nothing: picking its table page runs the N-value calculation again, yet on a
// house whose stored frame lines are out of the calculation's order a save still writes what it wrote before, no
// sheet is withdrawn and 新規ファイル asks nothing; the N値 計算 button keeps writing the sorted lines as the program's
// own write; a print after looking puts every text where a fresh print of the saved file puts it. The real windows,
// offscreen, with a recording print target.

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
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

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
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet62));
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  EXPECT_TRUE(SaveBytes() == before) << "looking changed what a save writes";
  EXPECT_TRUE(Printable(Form_Main->N113));
  EXPECT_FALSE(NewFileAsks());
}

// N値 計算 leaves the bearing-wall tables in its own order, which a look after it keeps: on marks_packed the Y walls
// of a line by lower end from the top of the plan down, where the check left them from the bottom up.
TEST_F(NValueLook, NValueButtonLeavesTheWallTablesSortedAndALookKeepsThem) {
  ASSERT_NO_FATAL_FAILURE(OpenAsking(QStringLiteral("marks_packed.jk2")));
  ASSERT_NO_FATAL_FAILURE(CheckAndCalculate(3));
  int sharedLines = 0;
  for (Floor f : {Floor1F, Floor2F}) {
    const WallTable& walls = Project.Calc.BearingWalls[f][DirY];
    for (std::size_t i = 1; i < static_cast<std::size_t>(Project.Calc.BearingWallCount[f][DirY]); ++i) {
      const auto &a = walls[i].F, &b = walls[i + 1].F;
      EXPECT_LE(a[0], b[0]) << "row " << i;
      if (a[0] != b[0]) continue;
      EXPECT_LT(a[1], b[1]) << "row " << i;
      ++sharedLines;
    }
  }
  ASSERT_GT(sharedLines, 0);
  const auto sorted = std::make_unique<PerFloorDir<WallTable>>(Project.Calc.BearingWalls);
  const QByteArray before = SaveBytes();
  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet62));
  ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->TabSheet61));
  EXPECT_TRUE(Project.Calc.BearingWalls == *sorted) << "looking undid the sort of N値 計算";
  EXPECT_TRUE(SaveBytes() == before) << "looking changed what a save writes";
  EXPECT_TRUE(Printable(Form_Main->N113));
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

// A print after looks against a fresh print: the N値 window's table page sorts the bearing-wall tables as its
// calculation runs, the segment lists the wall, quarter and eccentricity sheets place their labels by are copied from
// those tables when a print refills its group, so the look must leave the tables as it found them. Each case runs
// its calculations on a fresh open and prints (no look), then opens the same file again, runs the same calculations,
// picks every tab of the N値 window and prints again: every text of every page stands where it stood.
struct PrintAfterLookCase {
  const char* name;
  const char* house;
  std::vector<int> buttons;  // input-check buttons, each clicked after its own 入力チェック
  QAction* TForm_Main::*group;
};

const PrintAfterLookCase kPrintAfterLookCases[] = {
    {"packed_eccentricity", "marks_packed.jk2", {1, 4}, &TForm_Main::N114},
    {"packed_quarter", "marks_packed.jk2", {1}, &TForm_Main::N112},
    {"leader_quarter", "marks_leader.jk2", {4, 1}, &TForm_Main::N112},
};

void PrintTo(const PrintAfterLookCase& c, std::ostream* os) { *os << c.name; }

// A text as a page holds it: sheet (job), page, place, size, text.
using TextPlace = std::tuple<std::size_t, std::size_t, int, int, int, QString>;

std::string Describe(const TextPlace& t) {
  const auto& [job, page, x, y, size, text] = t;
  return "sheet " + std::to_string(job + 1) + " page " + std::to_string(page + 1) + " \"" + text.toStdString() +
         "\" (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(size) + "pt";
}

class PrintAfterLook : public NValueLook, public testing::WithParamInterface<PrintAfterLookCase> {
 protected:
  // 入力チェック and each button in turn.
  static void Calculate(const std::vector<int>& buttons) {
    for (int button : buttons) {
      TestUi().Clear();
      Form_Main->N6->trigger();
      QApplication::processEvents();
      ASSERT_TRUE(Form_InputCheck->isVisible());
      ASSERT_NO_FATAL_FAILURE(Click(Form_InputCheck->ButtonAt(button)));
      Form_InputCheck->hide();
      TestUi().Clear();
    }
  }

  // The group printed with every item ticked onto a recording target at its own default page: every text, sorted.
  std::vector<TextPlace> PrintGroup(QAction* item) {
    RecordingPrintTarget target;
    SetPrintTargetOpener([&target](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(target)); });
    TestUi().Clear();
    item->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
    std::vector<TextPlace> out;
    if (!Form_Prn->isVisible()) return out;
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_EQ(TestUi().Messages(), QStringList());
    Form_Prn->hide();
    TestUi().Clear();
    SetPrintTargetOpener({});
    EXPECT_EQ(static_cast<int>(target.Jobs().size()), Form_Prn->CheckListBox1->count());
    for (std::size_t j = 0; j < target.Jobs().size(); ++j) {
      const auto& pages = target.Jobs()[j].Pages;
      for (std::size_t k = 0; k < pages.size(); ++k)
        for (const CanvasCall& call : pages[k]->CallsOf(CanvasOp::Text))
          out.emplace_back(j, k, call.X1, call.Y1, call.Font.Size, call.Text);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_P(PrintAfterLook, EveryTextStandsWhereAFreshPrintPutsIt) {
  const PrintAfterLookCase& c = GetParam();
  QAction* group = Form_Main->*c.group;
  ASSERT_NO_FATAL_FAILURE(OpenAsking(QString::fromLatin1(c.house)));
  ASSERT_NO_FATAL_FAILURE(Calculate(c.buttons));
  const std::vector<TextPlace> fresh = PrintGroup(group);
  ASSERT_FALSE(fresh.empty());
  // The table N値 計算 fills after the same calculations.
  ASSERT_NO_FATAL_FAILURE(Calculate({3}));
  const ResultGrid table = NValueWindow.StringGrid1;
  ASSERT_GT(table.RowCount(), 1);

  ASSERT_NO_FATAL_FAILURE(OpenAsking(QString::fromLatin1(c.house)));
  ASSERT_NO_FATAL_FAILURE(Calculate(c.buttons));
  const auto calculated = std::make_unique<CalcResults>(Project.Calc);
  ASSERT_NO_FATAL_FAILURE(BringNchiForward());
  // The last tab first, the table page last, so that each is picked away from another.
  for (int i = Form_Nchi->PageControl1->count() - 1; i >= 0; --i) {
    if (Form_Nchi->PageControl1->isTabVisible(i)) {
      ASSERT_NO_FATAL_FAILURE(PickTab(Form_Nchi->PageControl1->widget(i)));
    }
  }
  ASSERT_EQ(Form_Nchi->PageControl1->currentWidget(), Form_Nchi->TabSheet61);
  TestUi().Clear();
  // The table page shows what N値 計算 shows; the tables and the segment lists copied from them are as found.
  EXPECT_TRUE(NValueWindow.StringGrid1 == table) << "the table page shows other N値 results than N値 計算";
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      const std::string where = std::string(f == Floor1F ? "1F " : "2F ") + (d == DirX ? "X" : "Y");
      EXPECT_TRUE(Project.Calc.BearingWalls[f][d] == calculated->BearingWalls[f][d])
          << where << ": the look left the bearing-wall table in another order";
      EXPECT_TRUE(Project.Calc.BearingWallSegments[f][d] == calculated->BearingWallSegments[f][d]) << where;
      EXPECT_EQ(Project.Calc.BearingWallSegmentCount[f][d], calculated->BearingWallSegmentCount[f][d]) << where;
    }
  const std::vector<TextPlace> looked = PrintGroup(group);

  std::vector<TextPlace> onlyFresh, onlyLooked;
  std::set_difference(fresh.begin(), fresh.end(), looked.begin(), looked.end(), std::back_inserter(onlyFresh));
  std::set_difference(looked.begin(), looked.end(), fresh.begin(), fresh.end(), std::back_inserter(onlyLooked));
  std::string moved;
  for (const TextPlace& t : onlyLooked) moved += "\n  after the look: " + Describe(t);
  for (const TextPlace& t : onlyFresh) moved += "\n  fresh print:     " + Describe(t);
  EXPECT_TRUE(onlyFresh.empty() && onlyLooked.empty()) << "texts placed elsewhere after the look:" << moved;
  EXPECT_EQ(looked.size(), fresh.size());
}

INSTANTIATE_TEST_SUITE_P(Groups, PrintAfterLook, testing::ValuesIn(kPrintAfterLookCases),
                         [](const testing::TestParamInfo<PrintAfterLookCase>& i) { return std::string(i.param.name); });

}  // namespace
