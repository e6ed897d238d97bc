// A printer picked in 印刷設定 gets one job per printed sheet, A4 in the sheet's orientation with its texts, also after
// a run to a PDF file (which stays as written), and a queue gone before a sheet or a printer that would write to a file
// ends the run as not ready; the real windows and dialogs, Qt's CUPS printing and a private CUPS server.
//
// scripts/test.sh starts the server (scripts/test-cups.sh: CUPS_SERVER, HORUNDA_CUPS_DIR); each case adds its own
// queue, a file device writing to /dev/null, and reads each job's document from the server's spool.

#include <gtest/gtest.h>

#include <optional>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "file/ChangeGuard.h"
#include "ModalScript.h"
#include "GeneralItemsQuiet.h"
#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"
#include "ui/Unit_PrinterSetup.h"
#include "ui/Unit_UiServices.h"

namespace {

struct ToolRun {
  int code = -1;
  QString out;
};

ToolRun Tool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  ToolRun r;
  if (!p.waitForFinished(30000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Why the private server cannot be used, empty when it can.
QString ServerMissing() {
  if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("HORUNDA_CUPS_DIR"))
    return QStringLiteral("no private CUPS server (CUPS_SERVER, HORUNDA_CUPS_DIR): scripts/test.sh starts one");
  for (const char* tool : {"lpstat", "lpadmin", "pdfinfo", "pdftotext"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
  const ToolRun r = Tool(QStringLiteral("lpstat"), {QStringLiteral("-r")});
  if (!r.out.contains(QStringLiteral("is running")))
    return QStringLiteral("the CUPS server at %1 is not running").arg(qEnvironmentVariable("CUPS_SERVER"));
  return {};
}

QString CupsDir() { return qEnvironmentVariable("HORUNDA_CUPS_DIR"); }

// The queue's completed jobs, oldest first.
std::vector<int> CompletedJobs(const QString& queue) {
  const ToolRun r = Tool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
  std::vector<int> ids;
  for (const QString& line : r.out.split('\n')) {
    const QString job = line.section(' ', 0, 0);
    if (job.startsWith(queue + QLatin1Char('-'))) ids.push_back(job.mid(queue.size() + 1).toInt());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<int> WaitForCompletedJobs(const QString& queue, std::size_t count) {
  std::vector<int> ids;
  for (int i = 0; i < 300; ++i) {
    ids = CompletedJobs(queue);
    if (ids.size() >= count) break;
    QThread::msleep(100);
  }
  return ids;
}

// The document of a job as the server received it (Qt sends PDF).
QString JobDocument(int id) { return CupsDir() + QStringLiteral("/spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')); }

// The jobs the server was asked to create on the queue, as its access log lists them.
int JobsRequested(const QString& queue) {
  QFile log(CupsDir() + QStringLiteral("/log/access_log"));
  if (!log.open(QIODevice::ReadOnly)) return 0;
  const QByteArray target = "/printers/" + queue.toUtf8() + ' ';
  int n = 0;
  for (const QByteArray& line : log.readAll().split('\n'))
    if (line.contains(target) && (line.contains("Create-Job") || line.contains("Print-Job"))) ++n;
  return n;
}

struct Document {
  QStringList pageSizes;  // pdfinfo's "595 x 842 pts (A4)", one per page
  QString text;           // pdftotext, compatibility forms folded, without blanks
};

Document ReadDocument(const QString& file) {
  Document d;
  const ToolRun info = Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("9"), file});
  for (const QString& line : info.out.split('\n'))
    if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral(" size: ")))
      d.pageSizes << line.section(QStringLiteral(" size: "), 1).trimmed();
  d.text = Tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).out.normalized(QString::NormalizationForm_KC);
  d.text.remove(QRegularExpression(QStringLiteral("\\s")));
  return d;
}

bool HasText(const Document& d, const QString& text) {
  QString want = text.normalized(QString::NormalizationForm_KC);
  want.remove(QRegularExpression(QStringLiteral("\\s")));
  return d.text.contains(want);
}

const QString kPortrait = QStringLiteral("595 x 842 pts (A4)");
const QString kLandscape = QStringLiteral("842 x 595 pts (A4)");

struct PrintQueueTest : ::testing::Test {
  QString queue;
  QtUiServices real;
  ProjectData saved;
  NValueWindowState savedNchi;
  QPrinter::OutputFormat savedFormat = QPrinter::PdfFormat;
  QString savedPrinter;

  std::optional<GeneralItemsQuiet> quiet_;
  void SetUp() override {
    if (const QString why = ServerMissing(); !why.isEmpty()) {
      if (!qEnvironmentVariableIsEmpty("HORUNDA_REQUIRE_CUPS")) FAIL() << why.toStdString();
      GTEST_SKIP() << why.toStdString();
    }
    EnsureApplicationWindows();
    quiet_.emplace();
    TestUi().Clear();
    saved = Project;
    savedNchi = NValueWindow;
    savedFormat = SharedPrinter().outputFormat();
    savedPrinter = SharedPrinter().printerName();
    static int serial = 0;
    queue = QStringLiteral("horunda-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    const ToolRun add = Tool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"),
                                                        QStringLiteral("-v"), QStringLiteral("file:/dev/null")});
    ASSERT_EQ(add.code, 0) << add.out.toStdString();
    SetPrintTargetOpener(&OpenSharedPrinterTarget);
    Form_Prn->GeneralItems = [] {
      GeneralItemsInput in;
      in.ListIndex[1] = 1;  // 2階建
      in.Edit[3] = QStringLiteral("試験住宅");
      return in;
    };
    // What the dialog reads is the project as it stands, and as it was calculated.
    NoteGeneralItems(Project, Form_Prn->GeneralItems());
    RecordCalculation(Project, {1, 2, 3, 4, 5, 6});
  }
  void TearDown() override {
    if (queue.isEmpty()) return;
    Form_Prn->hide();
    SetUiServices(&TestUi());
    SetPrintTargetOpener({});
    // The program's own reader again, as the other tests find it.
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    Tool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    QPrinter& printer = SharedPrinter();
    printer.setOutputFormat(savedFormat);
    if (savedFormat == QPrinter::NativeFormat && !savedPrinter.isEmpty()) printer.setPrinterName(savedPrinter);
    Project = saved;
    NValueWindow = savedNchi;
  }

  // 印刷設定 from the menu, an entry picked in its dialog and confirmed.
  void PickInPrinterSetup(const QString& entry) {
    SetUiServices(&real);
    bool listed = false;
    ModalScript script;
    script.Then<TPrinterSetupDialog>([&](TPrinterSetupDialog* d) {
      const int row = d->ComboPrinter->findText(entry);
      listed = row >= 0;
      if (listed) d->ComboPrinter->setCurrentIndex(row);
      QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    script.Start();
    Form_Main->N17->trigger();
    SetUiServices(&TestUi());
    ASSERT_TRUE(script.Done());
    ASSERT_FALSE(script.TimedOut());
    ASSERT_TRUE(listed) << "印刷設定 does not list " << entry.toStdString();
  }
  void PickQueueInPrinterSetup() {
    ASSERT_NO_FATAL_FAILURE(PickInPrinterSetup(queue));
    ASSERT_EQ(SharedPrinter().outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(SharedPrinter().printerName(), queue);
  }

  // 印刷 clicked; for a PDF run the file is named in the real save dialog.
  void ClickPrint(const QString& pdfFile = QString()) {
    ModalScript script;
    if (!pdfFile.isEmpty())
      script.Then<QFileDialog>([&](QFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, pdfFile);
        QTest::keyClick(edit, Qt::Key_Return);
      });
    // A PDF run goes through the real seam for its save dialog: a message
    // box it met would stay up until the script's time is over.
    if (!pdfFile.isEmpty()) SetUiServices(&real);
    script.Start();
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    SetUiServices(&TestUi());
    ASSERT_TRUE(script.Done());
    ASSERT_FALSE(script.TimedOut());
  }

  void ShowGroup(int group) {
    Project.PrintMenuChoice = group;
    Form_Prn->hide();
    Form_Prn->show();
    Form_Prn->Button1Click();  // 全て Check On
  }
};

// Group 4 of a two-storey project with one frame: three sheets, three jobs in
// list order, each A4 (the frame sheet landscape) with its own texts.
TEST_F(PrintQueueTest, EachSheetIsOneJobOnThePickedPrinter) {
  PickQueueInPrinterSetup();
  Project.Calc.CalcDone_2Storey[4] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  NValueWindow.SpeedButtonCaption[2] = QStringLiteral("X2通");
  ShowGroup(4);
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  EXPECT_TRUE(Form_Prn->isVisible());

  const std::vector<int> jobs = WaitForCompletedJobs(queue, 3);
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(JobsRequested(queue), 3);
  const struct {
    QString orientation;
    QStringList texts;
  } expected[] = {
      {kPortrait, {"Ｎ値計算書", "告示接合伏図", "計画名", "試験住宅"}},
      {kPortrait, {"告示接合伏図", "計画名", "試験住宅"}},
      {kLandscape, {"通軸組", "試験住宅"}},
  };
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE("job " + std::to_string(k + 1));
    const Document doc = ReadDocument(JobDocument(jobs[k]));
    ASSERT_FALSE(doc.pageSizes.isEmpty());
    for (const QString& size : doc.pageSizes) EXPECT_EQ(size, expected[k].orientation);
    for (const QString& text : expected[k].texts)
      EXPECT_TRUE(HasText(doc, text)) << text.toStdString() << " not in " << doc.text.toStdString();
  }
  EXPECT_EQ(ReadDocument(JobDocument(jobs[0])).pageSizes.size(), 1);
  EXPECT_FALSE(HasText(ReadDocument(JobDocument(jobs[1])), QStringLiteral("Ｎ値計算書")));
}

// A group printed to a PDF file, then the queue picked in 印刷設定 and the
// group printed again: one job per sheet reaches the queue, and the PDF file
// stays byte for byte as the first run wrote it.
TEST_F(PrintQueueTest, PrinterPickedAfterAPdfRunGetsTheJobs) {
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/horunda-pdf-XXXXXX"));
  const QString pdf = dir.filePath(QStringLiteral("columns.pdf"));
  ASSERT_NO_FATAL_FAILURE(PickInPrinterSetup(kPdfPrinterEntry));
  ASSERT_EQ(SharedPrinter().outputFormat(), QPrinter::PdfFormat);
  Project.Calc.CalcDone_2Storey[3] = 1;
  ShowGroup(3);
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
  ASSERT_NO_FATAL_FAILURE(ClickPrint(pdf));
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  QFile written(pdf);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray firstRun = written.readAll();
  written.close();
  ASSERT_TRUE(firstRun.startsWith("%PDF"));
  EXPECT_EQ(ReadDocument(pdf).pageSizes.size(), 3);

  PickQueueInPrinterSetup();
  ASSERT_NO_FATAL_FAILURE(ClickPrint());
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  const std::vector<int> jobs = WaitForCompletedJobs(queue, 3);
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(JobsRequested(queue), 3);
  const QString codes[] = {QStringLiteral("柱-1"), QStringLiteral("柱-2"), QStringLiteral("柱-3")};
  for (std::size_t k = 0; k < 3; ++k) {
    const Document doc = ReadDocument(JobDocument(jobs[k]));
    EXPECT_EQ(doc.pageSizes, QStringList{kPortrait}) << "job " << k + 1;
    EXPECT_TRUE(HasText(doc, codes[k])) << "job " << k + 1 << ": " << doc.text.toStdString();
  }
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll() == firstRun) << "the PDF file was written again";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("columns.pdf")});
}

// A printer that would write to a file in place of a job is not ready: the
// run stops before its first sheet, and neither the file nor a job is made.
TEST_F(PrintQueueTest, PrinterWritingToAFileIsNotReady) {
  PickQueueInPrinterSetup();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sheets.prn"));
  SharedPrinter().setOutputFileName(file);
  ASSERT_EQ(SharedPrinter().outputFormat(), QPrinter::NativeFormat);
  Project.Calc.CalcDone_2Storey[3] = 1;
  ShowGroup(3);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
  SharedPrinter().setOutputFileName(QString());
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("プリンターの準備ができていません")});
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(JobsRequested(queue), 0);
  EXPECT_TRUE(Form_Prn->isVisible());
}

// The queue removed once the first sheet is printed: the second sheet is not
// ready, the run stops there with the message, the first job is kept, no
// later job is asked for, and the dialog stays open and usable.
TEST_F(PrintQueueTest, QueueGoneBetweenSheetsIsNotReady) {
  PickQueueInPrinterSetup();
  Project.Calc.CalcDone_2Storey[3] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  ShowGroup(3);
  ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);

  QTemporaryDir kept;
  QString firstJob;
  bool removed = false;
  // Runs from the event processing between sheets, once the first job has
  // reached the server.
  std::function<void()> removeQueue = [&] {
    if (JobsRequested(queue) == 0) {
      QTimer::singleShot(10, removeQueue);
      return;
    }
    const std::vector<int> jobs = WaitForCompletedJobs(queue, 1);
    if (jobs.size() == 1) {
      firstJob = kept.filePath(QStringLiteral("first.pdf"));
      QFile::copy(JobDocument(jobs[0]), firstJob);
    }
    removed = Tool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}).code == 0;
  };
  QTimer::singleShot(0, removeQueue);
  QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);

  ASSERT_TRUE(removed);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("プリンターの準備ができていません")});
  EXPECT_EQ(JobsRequested(queue), 1);
  ASSERT_FALSE(firstJob.isEmpty());
  const Document first = ReadDocument(firstJob);
  EXPECT_EQ(first.pageSizes, QStringList{kPortrait});
  EXPECT_TRUE(HasText(first, QStringLiteral("柱判定表"))) << first.text.toStdString();
  EXPECT_TRUE(QPrinterInfo::printerInfo(queue).isNull());
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_FALSE(Form_Prn->Printing());
  EXPECT_TRUE(Form_Prn->Button4->isEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Form_Prn->CheckListBox1->item(r)->checkState(), Qt::Checked);
}

}  // namespace
