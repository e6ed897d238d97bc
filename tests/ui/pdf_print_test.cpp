// A print run to PDF writes one file of A4 pages in list order with the CJK faces embedded, nothing when nothing
// is ticked, and keeps an older file whole when the run does not end; the real dialog and Qt's PDF writer, offscreen.

#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "file/ChangeGuard.h"
#include "GeneralItemsQuiet.h"
#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/ColumnSheets.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"
#include "ui/Unit_UiServices.h"

namespace {

bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// "Page    1 size: 595 x 842 pts (A4)" lines of pdfinfo, one per page.
QStringList PageSizes(const QString& file, int pages) {
  const QString out = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                      QString::number(pages), file});
  QStringList sizes;
  for (const QString& line : out.split('\n'))
    if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral(" size: ")))
      sizes << line.section(QStringLiteral(" size: "), 1).trimmed();
  return sizes;
}

int PageCount(const QString& file) {
  const QString out = RunTool(QStringLiteral("pdfinfo"), {file});
  for (const QString& line : out.split('\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.section(':', 1).trimmed().toInt();
  return -1;
}

const QString kPortrait = QStringLiteral("595 x 842 pts (A4)");
const QString kLandscape = QStringLiteral("842 x 595 pts (A4)");

// A two-storey house for group 3: columns judged on both floors, the grids filled.
void HouseForColumns(ProjectData& p, CalcWindowState& w) {
  p.Calc.CalcDone_2Storey[3] = 1;
  p.Calc.CalcDone_2Storey[4] = 1;
  p.PrintMenuChoice = 3;
  const int xs[] = {64, 160, 256, 352};
  for (int f = 0; f < 2; ++f) {
    p.ColumnCount[static_cast<std::size_t>(f)] = 4;
    ResultGrid& g = f == 0 ? w.StringGrid41 : w.StringGrid42;
    g.SetSize(6, 5);
    g.SetCell(0, 0, QStringLiteral("X座標"));
    for (int k = 1; k <= 4; ++k) {
      PlanColumn& c = p.Columns[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)];
      c.X = xs[k - 1];
      c.Y = 320;
      c.Size = k % 3 + 1;
      c.RequiredSize = 2;
      c.Result = k % 2;
      g.SetCell(0, k, QString::number((c.X - 64) / 32));
      g.SetCell(5, k, c.Result ? QStringLiteral("OK") : QStringLiteral("NG"));
    }
  }
  RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the house as it now stands
}

struct PdfDialogTest : ::testing::Test {
  QTemporaryDir dir;
  QString file;
  ProjectData saved;
  CalcWindowState savedGrids;
  NValueWindowState savedNchi;

  std::optional<GeneralItemsQuiet> quiet_;
  void SetUp() override {
    EnsureApplicationWindows();
    quiet_.emplace();
    TestUi().Clear();
    saved = Project;
    savedGrids = CalcWindow;
    savedNchi = NValueWindow;
    file = dir.filePath(QStringLiteral("sheets.pdf"));
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
    Form_Prn->GeneralItems = [] {
      GeneralItemsInput in;
      in.ListIndex[1] = 1;  // 2階建
      in.Edit[3] = QStringLiteral("見本");
      return in;
    };
    // What the dialog reads is the project as it stands, and as it was calculated.
    NoteGeneralItems(Project, Form_Prn->GeneralItems());
    RecordCalculation(Project, {1, 2, 3, 4, 5, 6});
    HouseForColumns(Project, CalcWindow);
  }
  void TearDown() override {
    Form_Prn->hide();
    SetPrintTargetOpener({});
    // The program's own reader again, as the other tests find it.
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    Project = saved;
    CalcWindow = savedGrids;
    NValueWindow = savedNchi;
  }
  void Show(int group) {
    Project.PrintMenuChoice = group;
    Form_Prn->hide();
    Form_Prn->show();
  }
  void Tick(std::initializer_list<int> rows) {
    for (int r : rows) Form_Prn->CheckListBox1->item(r)->setCheckState(Qt::Checked);
  }
};

TEST_F(PdfDialogTest, GroupThreeIsOneFileOfPagesInListOrder) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  Show(3);
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  Tick({0, 1, 2});
  const auto start = std::chrono::steady_clock::now();
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(PageCount(file), 3);
  // Grid lines go into the file as lines, not pixel by pixel: three pages
  // with two embedded faces stay small.
  EXPECT_LT(QFileInfo(file).size(), 200 * 1024);
  EXPECT_EQ(PageSizes(file, 3), (QStringList{kPortrait, kPortrait, kPortrait}));
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {file});
  EXPECT_TRUE(fonts.contains(QStringLiteral("IPAPGothic"))) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains(QStringLiteral("IPAPMincho"))) << fonts.toStdString();
  EXPECT_FALSE(fonts.contains(QStringLiteral("Noto"))) << fonts.toStdString();
  EXPECT_LT(seconds, 3.0);  // three sheets; each well under a second

  // The plan page (柱-2) rendered small: ink where the grid and the marks are.
  const QString png = dir.filePath(QStringLiteral("page2"));
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                   QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                   QStringLiteral("-singlefile"), file, png});
  QImage img(png + QStringLiteral(".png"));
  ASSERT_FALSE(img.isNull());
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 160;
  EXPECT_GT(dark, 500);
}

// Group 4 with a frame item: the frame sheet's page is landscape, between portrait pages in list order.
TEST_F(PdfDialogTest, FrameSheetPageIsLandscape) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  NValueWindow.SpeedButtonCaption[2] = QStringLiteral("X2通");
  Show(4);
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  Form_Prn->Button1Click();
  Form_Prn->Button4Click();
  EXPECT_EQ(PageSizes(file, 3), (QStringList{kPortrait, kPortrait, kLandscape}));
}

TEST_F(PdfDialogTest, NothingTickedWritesNothing) {
  Show(3);
  Form_Prn->Button4Click();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// A file that cannot be opened is said and stops the run; an older file stays
// whole when a run does not reach its end.
TEST_F(PdfDialogTest, FailedRunsKeepTheOlderFile) {
  file = dir.filePath(QStringLiteral("no/such/dir/x.pdf"));
  Show(3);
  Tick({0});
  Form_Prn->Button4Click();
  EXPECT_EQ(TestUi().Messages(),
            QStringList{QStringLiteral("PDFファイルを書き込めません：") + file});

  const QString older = dir.filePath(QStringLiteral("older.pdf"));
  {
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("older");
  }
  {
    PdfPrintTarget t(older);
    ProjectData p = Project;
    ASSERT_TRUE(PrintColumnPlan(t, p, Floor1F, {}));
    // the run ends without EndRun
  }
  QFile f(older);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("older"));
}

TEST(PdfTarget, A4At600DpiWithTenPointMargins) {
  PdfPrintTarget t(QStringLiteral("unused.pdf"));
  t.SetOrientation(SheetOrientation::Portrait);
  EXPECT_EQ(t.PageWidth(), 4792);
  t.SetOrientation(SheetOrientation::Landscape);
  EXPECT_EQ(t.PageWidth(), 6851);
  EXPECT_EQ(t.Resolution(), 600);
}

}  // namespace

namespace {

// The PDF entry of 印刷設定 asks for the file through the seam, proposing the
// last one, which the printer itself never holds (a printer picked later
// would write into it); a cancelled name cancels the run.
TEST(SharedPrinterTarget, PdfEntryAsksForTheFile) {
  TestUi().Clear();
  QPrinter& printer = SharedPrinter();
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFormat(QPrinter::PdfFormat);
  bool cancelled = false;
  TestUi().AnswerPath(QStringLiteral("/tmp/last.pdf"));
  ASSERT_NE(OpenSharedPrinterTarget(cancelled), nullptr);
  TestUi().AnswerPath(QStringLiteral("/tmp/chosen.pdf"));
  auto t = OpenSharedPrinterTarget(cancelled);
  EXPECT_NE(dynamic_cast<PdfPrintTarget*>(t.get()), nullptr);
  EXPECT_FALSE(cancelled);
  ASSERT_EQ(TestUi().Events().size(), 2u);
  EXPECT_EQ(TestUi().Events()[1].extra, QStringLiteral("/tmp/last.pdf"));
  EXPECT_EQ(printer.outputFileName(), QString());
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  TestUi().AnswerPath(QString());
  EXPECT_EQ(OpenSharedPrinterTarget(cancelled), nullptr);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(TestUi().Events().back().extra, QStringLiteral("/tmp/chosen.pdf"));
  printer.setOutputFormat(format);
  TestUi().Clear();
}

}  // namespace
