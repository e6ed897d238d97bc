// A key-plan wall or opening written twice, wholly or in part, in a file the program opens: the check names the
// record, 直下率計算 computes nothing and says why, group 6 stays withdrawn; deleting and drawing the wall again in the
// key-plan window lets it run; the check's other direct-below findings leave the button and the calculation as they
// were. The real windows, offscreen, printing to a recording target.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "app/JkFixtures.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "calc/CalcFixtures.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "plan/Unit_Fuse.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"

namespace {

using Record = std::array<int, 7>;

// A list of the key plan in the project file: its block (23 walls, 29 openings; then X 1F, Y 1F, X 2F, Y 2F)
// of 101 rows of 7 lines, and its count in the item counts (block 2, lines 122.. from slot 0).
struct FileList {
  Floor f;
  Dir d;
  bool openings;
  int Block() const { return (openings ? 29 : 23) + 2 * f + d; }
  int FirstLine() const { return 243 + (Block() - 3) * 707; }  // blocks 3..34 of 101 x 7 after line 242
  int CountLine() const { return 122 + (openings ? 27 : 21) + 2 * f + d; }
};

const FileList k2FXWalls{Floor2F, DirX, false};
const FileList k2FYWalls{Floor2F, DirY, false};
const FileList k2FXOpenings{Floor2F, DirX, true};
const FileList k1FYWalls{Floor1F, DirY, false};
const FileList k1FXOpenings{Floor1F, DirX, true};

QByteArray LShape() { return FileBytes(calc_test::CasePath(QStringLiteral("two-storey-l-shape"), ".jk2")); }

// Record `row` of a list as the file holds it.
Record RecordOf(const QList<QByteArray>& lines, const FileList& l, int row) {
  Record r{};
  for (int f = 0; f < 7; ++f) r[static_cast<std::size_t>(f)] = lines[l.FirstLine() - 1 + row * 7 + f].toInt();
  return r;
}

// The L-shaped house with records appended to a list (its count raised); `copyOf` > 0 appends that row of the
// list again, otherwise `record`.
struct Append {
  FileList list;
  int copyOf = 0;
  Record record{};
};
QByteArray LShapeAppending(std::initializer_list<Append> appends) {
  QList<QByteArray> lines = Lines(LShape());
  for (const Append& a : appends) {
    const int count = lines[a.list.CountLine() - 1].toInt() + 1;
    const Record r = a.copyOf > 0 ? RecordOf(lines, a.list, a.copyOf) : a.record;
    for (int f = 0; f < 7; ++f)
      lines[a.list.FirstLine() - 1 + count * 7 + f] = QByteArray::number(r[static_cast<std::size_t>(f)]);
    lines[a.list.CountLine() - 1] = QByteArray::number(count);
  }
  return JoinCrLf(lines);
}

const QString kStopDirectBelow = QStringLiteral("直下率計算結果を中止します！");

// The memo's lines about records written twice.
QStringList TwiceLines(const QStringList& memo) {
  QStringList out;
  for (const QString& l : memo)
    if (l.contains(QStringLiteral("二重に入力されています"))) out << l;
  return out;
}

class DirectBelowWrittenTwice : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(*target_)); });
    Form_Chokka->hide();
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    Form_Chokka->hide();
    keeper_.reset();
  }

  // 既存ファイル on a copy of `bytes`, then 入力チェック・壁量ほか.
  void OpenAndCheck(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("house%1.jk2").arg(++files_));
    ASSERT_TRUE(WriteBytes(path, bytes));
    DiscardChangesOnNextCommand();
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    ASSERT_EQ(Project.CurrentFileName, path) << TestUi().Messages().join(QLatin1Char('|')).toStdString();
    Check();
  }
  static void Check() {
    TestUi().Clear();
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
  }

  // 直下率計算, as the user clicks it.
  static void DirectBelowButton() {
    TestUi().Clear();
    ASSERT_TRUE(Form_InputCheck->Button5->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    QTest::mouseClick(Form_InputCheck->Button5, Qt::LeftButton);
    QApplication::processEvents();
  }

  // 印刷 → 直下率計算, 全て, 印刷: the texts of the wall sheet's ratio box ("= 0.39"); empty when the print menu
  // refused, its messages then in TestUi().
  QStringList PrintedWallRatio() {
    target_ = std::make_unique<RecordingPrintTarget>();
    TestUi().Clear();
    Form_Main->N115->trigger();
    if (!Form_Prn->isVisible()) return {};
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);  // 全て Check On
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);  // 印刷
    Form_Prn->hide();
    QStringList out;
    if (target_->Jobs().empty()) return out;
    for (const CanvasCall& c : PageOf(*target_).CallsOf(CanvasOp::Text))
      if (c.Text.startsWith(QStringLiteral("= "))) out << c.Text;
    return out;
  }

  QTemporaryDir dir_;
  int files_ = 0;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  std::unique_ptr<RecordingPrintTarget> target_ = std::make_unique<RecordingPrintTarget>();
};

// The house as it is: 直下率計算 runs and 直-1 prints 0.39.
TEST_F(DirectBelowWrittenTwice, TheHouseAsItIsPrintsItsRatio) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCheck(LShape()));
  EXPECT_EQ(TwiceLines(Form_InputCheck->MemoLines()), QStringList());
  ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
  EXPECT_TRUE(Form_Chokka->isVisible());
  EXPECT_EQ(PrintedWallRatio(), QStringList{QStringLiteral("= 0.39")});
}

// A record of a list written again, wholly or over a stretch of the same line: the check names it among the
// direct-below findings; 直下率計算 stays enabled and says why it computes nothing (it used to print the stretch
// counted twice: 0.46, 0.33 and 0.44 for the first three cases); the print menu refuses group 6.
TEST_F(DirectBelowWrittenTwice, ARecordOverAnotherOfItsListStopsTheCalculation) {
  struct Case {
    const char* what;
    QByteArray file;
    QStringList lines;   // the check's lines about it
    QStringList lists;   // the lists the refusal names
  };
  const Case cases[] = {
      {"2F X wall 1 again", LShapeAppending({{k2FXWalls, 1}}),
       {QStringLiteral("2階　Y8通 X2を始点とするX方向非耐力壁が二重に入力されています！")},
       {QStringLiteral("2階X方向非耐力壁が二重に入力されています！")}},
      {"2F Y wall 1 again", LShapeAppending({{k2FYWalls, 1}}),
       {QStringLiteral("2階　X2通 Y0を始点とするY方向非耐力壁が二重に入力されています！")},
       {QStringLiteral("2階Y方向非耐力壁が二重に入力されています！")}},
      {"2F X opening 1 again", LShapeAppending({{k2FXOpenings, 1}}),
       {QStringLiteral("2階　Y8通 X4を始点とするX方向開口が二重に入力されています！")},
       {QStringLiteral("2階X方向開口が二重に入力されています！")}},
      // Over the right half of 2F X wall 1 (128..384 on y 640) and on beyond it.
      {"2F X wall over a stretch", LShapeAppending({{k2FXWalls, 0, {256, 640, 448, 640, 0, 0, 0}}}),
       {QStringLiteral("2階　Y8通 X6を始点とするX方向非耐力壁が一部二重に入力されています！")},
       {QStringLiteral("2階X方向非耐力壁が二重に入力されています！")}},
      // Inside 2F Y wall 1 (896 up to 640 on x 128).
      {"2F Y wall inside another", LShapeAppending({{k2FYWalls, 0, {128, 800, 128, 704, 0, 0, 0}}}),
       {QStringLiteral("2階　X2通 Y3を始点とするY方向非耐力壁が一部二重に入力されています！")},
       {QStringLiteral("2階Y方向非耐力壁が二重に入力されています！")}},
      // The lower floor: a Y wall over the lower part of 1F Y wall 1 (896 up to 640 on x 64), and a door between
      // two columns over the right half of the window 96..160 on y 640.
      {"1F lists", LShapeAppending({{k1FYWalls, 0, {64, 896, 64, 832, 0, 0, 0}}, {k1FXOpenings, 0, {128, 640, 160, 640, 2, 0, 0}}}),
       {QStringLiteral("1階　X0通 Y0を始点とするY方向非耐力壁が一部二重に入力されています！"),
        QStringLiteral("1階　Y8通 X2を始点とするX方向開口が一部二重に入力されています！")},
       {QStringLiteral("1階Y方向非耐力壁が二重に入力されています！"), QStringLiteral("1階X方向開口が二重に入力されています！")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(OpenAndCheck(c.file));
    const QStringList memo = Form_InputCheck->MemoLines();
    EXPECT_EQ(TwiceLines(memo), c.lines);
    EXPECT_TRUE(memo.contains(kStopDirectBelow)) << memo.join(QLatin1Char('|')).toStdString();
    // The other calculations go on as before.
    EXPECT_TRUE(Form_InputCheck->Button1->isEnabled());

    const double ratio = Project.Balance.WallDirectBelowRatio;
    ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
    EXPECT_EQ(TestUi().Messages(),
              QStringList{(c.lists + QStringList{QStringLiteral("キープラン入力で重なった部分を削除し、入力し直してください。"),
                                                 QStringLiteral("直下率計算を中止します！")})
                              .join(QLatin1Char('\r'))});
    EXPECT_EQ(Project.Calc.CalcDone_2Storey[6], 0);
    EXPECT_EQ(Project.Balance.WallDirectBelowRatio, ratio);
    EXPECT_FALSE(Form_Chokka->isVisible());
    EXPECT_TRUE(Form_InputCheck->isVisible());
    EXPECT_EQ(PrintedWallRatio(), QStringList());
    EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("まず直下率計算を行って下さい！")});
    EXPECT_FALSE(Form_Prn->isVisible());
    Form_InputCheck->hide();
  }
}

// Records that only touch another of their list at an end, and records of length 0, are the ordinary case: no
// line, and the calculation runs. The house has 608 px of upper lines along X, 480 of them over frames, and 608 px
// along Y over none: 480 / 1216 = 0.39. A 2F X wall from the end of wall 1 on (384..448 on y 640) adds 64 px over
// no frame: 480 / 1280 = 0.375, printed 0.38; records of length 0 add nothing.
TEST_F(DirectBelowWrittenTwice, RecordsThatTouchOrHaveNoLengthLetItRun) {
  struct Case {
    const char* what;
    QByteArray file;
    QString ratio;
  };
  const Case cases[] = {
      {"2F X wall touching wall 1 at its end", LShapeAppending({{k2FXWalls, 0, {384, 640, 448, 640, 0, 0, 0}}}),
       QStringLiteral("= 0.38")},
      {"two 2F Y walls of length 0 at one point, on a wall",
       LShapeAppending({{k2FYWalls, 0, {128, 768, 128, 768, 0, 0, 0}}, {k2FYWalls, 0, {128, 768, 128, 768, 0, 0, 0}}}),
       QStringLiteral("= 0.39")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(OpenAndCheck(c.file));
    EXPECT_EQ(TwiceLines(Form_InputCheck->MemoLines()), QStringList());
    ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
    EXPECT_EQ(TestUi().Messages(), QStringList());
    EXPECT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
    EXPECT_EQ(PrintedWallRatio(), QStringList{c.ratio});
    Form_InputCheck->hide();
  }
}

// The file still opens: the designer deletes the wall written twice with a right press in wall mode on the upper
// floor (both copies go), draws it again with two presses, checks again, and 直下率計算 runs and prints 0.39.
TEST_F(DirectBelowWrittenTwice, DeletedAndDrawnAgainItRuns) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCheck(LShapeAppending({{k2FXWalls, 1}})));
  ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
  ASSERT_EQ(Project.Calc.CalcDone_2Storey[6], 0);
  ASSERT_EQ(TestUi().Messages().size(), 1);
  TestUi().Clear();
  Form_InputCheck->hide();

  Form_Main->N3->trigger();  // キープラン入力
  QApplication::processEvents();
  QTabBar* bar = Form_Fuse->PageControl4->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());  // 2階
  QTest::mouseClick(Form_Fuse->SpeedButton5, Qt::LeftButton);          // 壁
  TPaintBox* plan = Form_Fuse->PaintBoxOf(Floor2F);
  ASSERT_EQ(Project.PlanWallCount[Floor2F][DirX], 4);
  Press(plan, 256, 640, Qt::RightButton);
  EXPECT_EQ(Entries(Project.PlanWalls[Floor2F][DirX], Project.PlanWallCount[Floor2F][DirX]),
            (std::vector<Seg>{{128, 896, 256, 896}, {256, 768, 384, 768}}));
  Press(plan, 128, 640);
  Press(plan, 384, 640);
  EXPECT_EQ(Entries(Project.PlanWalls[Floor2F][DirX], Project.PlanWallCount[Floor2F][DirX]),
            (std::vector<Seg>{{128, 896, 256, 896}, {256, 768, 384, 768}, {128, 640, 384, 640}}));
  EXPECT_EQ(TestUi().Messages(), QStringList());

  ASSERT_NO_FATAL_FAILURE(Check());
  EXPECT_EQ(TwiceLines(Form_InputCheck->MemoLines()), QStringList());
  ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
  EXPECT_EQ(PrintedWallRatio(), QStringList{QStringLiteral("= 0.39")});
}

// The check's other findings that stop the direct-below results leave 直下率計算 as it was: a plan name missing
// writes its line and the closing line, and the calculation still runs and prints.
TEST_F(DirectBelowWrittenTwice, AnotherDirectBelowFindingKeepsTheButton) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCheck(WithLine(LShape(), 4, "0")));  // 計画名
  const QStringList memo = Form_InputCheck->MemoLines();
  EXPECT_TRUE(memo.contains(QStringLiteral("計画名の入力がありません"))) << memo.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(memo.contains(kStopDirectBelow));
  ASSERT_NO_FATAL_FAILURE(DirectBelowButton());
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[6], 1);
  EXPECT_EQ(PrintedWallRatio(), QStringList{QStringLiteral("= 0.39")});
}

}  // namespace
