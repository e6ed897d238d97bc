// The print list of each group and the run of its ticked sheets: target asked first, then refill, order, stops; core only.

#include <gtest/gtest.h>

#include <functional>

#include "file/ChangeGuard.h"
#include "PrintTestSupport.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintMenu.h"
#include "print/PrintRun.h"

namespace {

QStringList Texts(const std::vector<PrintListItem>& items) {
  QStringList out;
  for (const auto& i : items) out << i.Text;
  return out;
}

TEST(PrintList, ItemsByGroupStoreysAndFlag) {
  const NValueWindowState nchi;
  const struct {
    int group, storeys, flag;
    QStringList texts;
  } cases[] = {
      {3, 1, 1, {"柱判定表", "1階 柱伏図"}},
      {3, 2, 1, {"柱判定表", "1階 柱伏図", "2階 柱伏図"}},
      {3, 2, 0, {}},
      {1, 1, 1, {"壁量計算表", "1階 耐力壁伏図", "1階 耐力壁壁量集計", "1階 準耐力壁等伏図", "1階 準耐力壁等集計"}},
      {2, 2, 1, {"四分割計算表", "1階北南1/4部面積", "1階西東1/4部面積", "1階側端部壁量", "2階北南1/4部面積",
                 "2階西東1/4部面積", "2階側端部壁量"}},
      {5, 1, 1, {"偏心率計算表", "1階剛心算定伏図", "1階ねじり剛性伏図", "1階重心算定伏図"}},
      {6, 1, 1, {}},
      {6, 2, 1, {"壁直下率計算表", "柱直下率計算表"}},
      {4, 1, 1, {"1階告示接合伏図"}},
      {0, 2, 1, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Texts(PrintListItems(c.group, c.storeys, c.flag, nchi)), c.texts)
        << "group " << c.group << " storeys " << c.storeys << " flag " << c.flag;
  const auto two = PrintListItems(3, 2, 1, nchi);
  EXPECT_EQ(two[2].Sheet, SheetId::Column3);
  EXPECT_FALSE(two[2].Checked);
}

// Frame buttons captioned Y1通, Y3通 and X2通 in that button order, the rest empty.
TEST(PrintList, FrameItemsFromCaptionsWithoutGaps) {
  NValueWindowState nchi;
  nchi.SpeedButtonCaption[3] = QStringLiteral("Y1通");
  nchi.SpeedButtonCaption[20] = QStringLiteral("Y3通");
  nchi.SpeedButtonCaption[30] = QStringLiteral("X2通");
  const auto items = PrintListItems(4, 2, 1, nchi);
  EXPECT_EQ(Texts(items), (QStringList{"1階告示接合伏図", "2階告示接合伏図", "Y1通軸組", "Y3通軸組", "X2通軸組"}));
  EXPECT_EQ(items[3].Sheet, SheetId::FrameSheet);
  EXPECT_TRUE(PrintListItems(4, 2, 0, nchi).empty());
}

TEST(PrintList, PrintButtonEnabled) {
  for (int g = 1; g <= 6; ++g) {
    EXPECT_TRUE(PrintButtonEnabled(g, 1));
    EXPECT_EQ(PrintButtonEnabled(g, 0), g != 4) << g;
  }
}

// --- Runs ---

// A recording target that hands its call log to the test when the run lets it go.
struct LoggingTarget : RecordingPrintTarget {
  QStringList* out;
  explicit LoggingTarget(QStringList* o) : out(o) {}
  ~LoggingTarget() override { *out = Log(); }
};

struct PrintRunTest : ::testing::Test {
  ProjectData p;
  CalcWindowState w;
  int opened = 0;
  QStringList order;  // hooks and sheets, in order
  QStringList log;    // the last target's calls
  PrintRunHooks hooks;
  std::function<void(RecordingPrintTarget&)> setUp;

  void SetUp() override {
    p.StoreyCount = 2;
    p.Calc.CalcDone_2Storey[3] = 1;
    RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
    SetPrintTargetOpener([this](bool&) {
      ++opened;
      order << QStringLiteral("open");
      auto t = std::make_unique<LoggingTarget>(&log);
      if (setUp) setUp(*t);
      return std::unique_ptr<PrintTarget>(std::move(t));
    });
    hooks.Started = [this] { order << QStringLiteral("started"); };
    hooks.Refill = [this](int g) { order << QStringLiteral("refill %1").arg(g); };
    hooks.PlanName = [this] {
      order << QStringLiteral("name");
      return QStringLiteral("ABC");
    };
    hooks.BetweenSheets = [this] { order << QStringLiteral("sheet ") + p.Print.SheetCode; };
  }
  void TearDown() override { SetPrintTargetOpener({}); }

  std::vector<PrintListItem> Ticked(int group, std::initializer_list<int> ticks) {
    auto items = PrintListItems(group, p.StoreyCount, 1, NValueWindowState{});
    for (int i : ticks) items.at(static_cast<std::size_t>(i)).Checked = true;
    return items;
  }
};

TEST_F(PrintRunTest, TickedSheetsInListOrderRefillFirst) {
  const auto out = RunPrintList(Ticked(3, {0, 2}), 3, p, w, hooks);
  EXPECT_EQ(out.Message, QString());
  EXPECT_EQ(out.SheetsPrinted, 2);
  EXPECT_EQ(opened, 1);
  // The target (and whatever its opener asks) before the run holds the
  // interface and before anything is refilled.
  EXPECT_EQ(order, (QStringList{"open", "started", "refill 3", "name", "sheet 柱-1", "name", "sheet 柱-3"}));
  EXPECT_EQ(log.filter(QStringLiteral("begin")).size(), 2);
  EXPECT_EQ(log.last(), QStringLiteral("end run"));
}

TEST_F(PrintRunTest, NothingTickedOpensNothing) {
  const auto out = RunPrintList(Ticked(3, {}), 3, p, w, hooks);
  EXPECT_EQ(out.Message, QString());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(order, (QStringList{"started", "refill 3"}));  // the grids are refilled all the same
}

// A group not calculated, or calculated before the project changed, prints
// nothing and says which calculation to run first.
TEST_F(PrintRunTest, GroupNotCalculatedForTheProjectAsItStandsPrintsNothing) {
  const QString notYet = QStringLiteral("まず壁量・四分割・柱のを行って下さい！");
  struct Case {
    const char* name;
    std::function<void(ProjectData&)> change;
    QString message;
  };
  const Case cases[] = {
      {"flag clear", [](ProjectData& q) { q.Calc.CalcDone_2Storey[3] = 0; }, notYet},
      {"an edit after the calculation", [](ProjectData& q) { MarkEdited(q); },
       kChangedSinceCalculation + QLatin1Char('\r') + notYet},
      {"a definition edited after it", [](ProjectData& q) { MarkEdited(q.WallWindow); },
       kChangedSinceCalculation + QLatin1Char('\r') + notYet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectData q = p;
    c.change(q);
    const auto out = RunPrintList(Ticked(3, {0, 1}), 3, q, w, hooks);
    EXPECT_EQ(out.SheetsPrinted, 0);
    EXPECT_EQ(out.Message, c.message);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(opened, 0);
  }
}

// The second ticked sheet cannot begin: the first stays printed, the third is
// not tried, the run is ended and the message returned.
TEST_F(PrintRunTest, NotReadyAtTheKthSheet) {
  setUp = [](RecordingPrintTarget& t) { t.RefuseJob = 2; };
  const auto out = RunPrintList(Ticked(3, {0, 1, 2}), 3, p, w, hooks);
  EXPECT_EQ(out.Message, QStringLiteral("プリンターの準備ができていません"));
  EXPECT_EQ(out.SheetsPrinted, 1);
  EXPECT_EQ(log, (QStringList{"orientation P", "A4", "width", "begin", "end", "orientation P", "A4", "width",
                              "begin refused", "end run"}));
}

TEST_F(PrintRunTest, TargetReasonAndFailedEndRun) {
  setUp = [](RecordingPrintTarget& t) {
    t.RefuseJob = 1;
    t.RefuseText = QStringLiteral("PDFファイルを書き込めません：x.pdf");
  };
  EXPECT_EQ(RunPrintList(Ticked(3, {1}), 3, p, w, hooks).Message, QStringLiteral("PDFファイルを書き込めません：x.pdf"));
  setUp = [](RecordingPrintTarget& t) { t.FailEndRun = true; };
  const auto out = RunPrintList(Ticked(3, {1}), 3, p, w, hooks);
  EXPECT_EQ(out.Message, QStringLiteral("PDFファイルを書き込めません：run.pdf"));
  EXPECT_EQ(out.SheetsPrinted, 1);
}

// No printer: the grids are refilled, then the first ticked sheet cannot
// begin. A cancelled file name takes the run back before anything happens.
TEST_F(PrintRunTest, NoPrinterOrCancelledName) {
  SetPrintTargetOpener({});
  EXPECT_EQ(RunPrintList(Ticked(3, {0}), 3, p, w, hooks).Message, QStringLiteral("プリンターの準備ができていません"));
  EXPECT_EQ(order, (QStringList{"started", "refill 3"}));
  order.clear();
  SetPrintTargetOpener([this](bool& cancelled) {
    order << QStringLiteral("asked");
    cancelled = true;
    return std::unique_ptr<PrintTarget>();
  });
  const auto out = RunPrintList(Ticked(3, {0}), 3, p, w, hooks);
  EXPECT_EQ(out.Message, QString());
  EXPECT_EQ(out.SheetsPrinted, 0);
  EXPECT_EQ(order, QStringList{"asked"});
}

// Every sheet of every group prints at least its frame, one job each, in list order.
TEST_F(PrintRunTest, EveryGroupPrintsItsFrames) {
  for (int g = 1; g <= 6; ++g) p.Calc.CalcDone_2Storey[static_cast<std::size_t>(g)] = 1;
  RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  NValueWindowState nchi;
  nchi.SpeedButtonCaption[1] = QStringLiteral("X1通");
  for (int g = 1; g <= 6; ++g) {
    auto items = PrintListItems(g, 2, 1, nchi);
    for (auto& i : items) i.Checked = true;
    order.clear();
    const auto out = RunPrintList(items, g, p, w, hooks);
    EXPECT_EQ(out.SheetsPrinted, static_cast<int>(items.size())) << g;
    EXPECT_EQ(log.filter(QStringLiteral("begin")).size(), static_cast<int>(items.size())) << g;
    QStringList codes;
    for (const auto& i : items)
      if (i.Sheet != SheetId::FrameSheet) codes << QStringLiteral("sheet ") + Sheet(i.Sheet).Code;
    QStringList printed = order.filter(QStringLiteral("sheet "));
    if (g == 4) printed.removeLast();  // the frame sheet leaves the code as it was
    EXPECT_EQ(printed, codes) << g;
  }
}

}  // namespace
