// Every group of the print house, calculated through the windows, prints from 印刷 with every item ticked into one PDF
// file per run: its sheets in list order, each page A4 (portrait, the frame sheets landscape) and inked, its text read
// back exactly as printed, no rule through a text and no text into another (nor on the calculation window's pages);
// every sheet of every house under tests/data keeps its texts apart (measured in the faces at the PDF's resolution;
// only the meetings a table names and explains pass) and its tables' rules and the column plans' rings whole under
// the texts' boxes; a second run
// replaces the file whole, an unwritable folder is said and keeps the older file. Real windows offscreen, Qt's PDF
// writer read back with poppler.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/CalcPages.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "DrawingRules.h"
#include "MarkRules.h"
#include "TableRowRules.h"
#include "TextRules.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/SheetFrame.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// One item of a group's list: its text, and what only the first page of its sheet shows (the sheet code of the
// code box; for a frame sheet its item text in the title).
struct Item {
  const char* text;
  const char* mark;
  bool landscape = false;
};

struct Group {
  const char* name;
  QAction* TForm_Main::*menu;
  std::vector<Item> items;
};

// The house's lists for two storeys. Its frame buttons (N-value calculation): Y0, Y9 along X, X0, X4 along Y.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"壁量計算", &TForm_Main::N111,
       {{"壁量計算表", "壁量-1"},
        {"1階 耐力壁伏図", "壁量-2"},
        {"1階 耐力壁壁量集計", "壁量-3"},
        {"1階 準耐力壁等伏図", "壁量-4"},
        {"1階 準耐力壁等集計", "壁量-5"},
        {"2階 耐力壁伏図", "壁量-6"},
        {"2階 耐力壁壁量集計", "壁量-7"},
        {"2階 準耐力壁等伏図", "壁量-8"},
        {"2階 準耐力壁等集計", "壁量-9"}}},
      {"四分割計算", &TForm_Main::N112,
       {{"四分割計算表", "壁率-1"},
        {"1階北南1/4部面積", "壁率-2"},
        {"1階西東1/4部面積", "壁率-3"},
        {"1階側端部壁量", "壁率-4"},
        {"2階北南1/4部面積", "壁率-5"},
        {"2階西東1/4部面積", "壁率-6"},
        {"2階側端部壁量", "壁率-7"}}},
      {"柱小径計算", &TForm_Main::N116, {{"柱判定表", "柱-1"}, {"1階 柱伏図", "柱-2"}, {"2階 柱伏図", "柱-3"}}},
      {"Ｎ値計算", &TForm_Main::N113,
       {{"1階告示接合伏図", "Ｎ値-1"},
        {"2階告示接合伏図", "Ｎ値-2"},
        {"Y0通軸組", "Y0\\s*通軸組", true},
        {"Y9通軸組", "Y9\\s*通軸組", true},
        {"X0通軸組", "X0\\s*通軸組", true},
        {"X4通軸組", "X4\\s*通軸組", true}}},
      {"偏心率計算", &TForm_Main::N114,
       {{"偏心率計算表", "偏-1"},
        {"1階剛心算定伏図", "偏-2"},
        {"1階ねじり剛性伏図", "偏-3"},
        {"1階重心算定伏図", "偏-4"},
        {"2階剛心算定伏図", "偏-5"},
        {"2階ねじり剛性伏図", "偏-6"},
        {"2階重心算定伏図", "偏-7"}}},
      {"直下率計算", &TForm_Main::N115, {{"壁直下率計算表", "直-1"}, {"柱直下率計算表", "直-2"}}},
  };
  return groups;
}

// One page of a PDF file as poppler reads it.
struct Page {
  QString size;  // "595 x 842 pts (A4)"
  QString text;
  int ink = 0;   // dark pixels at 30 dpi
};

std::vector<Page> ReadPages(const QString& pdf, const QString& pngStem) {
  std::vector<Page> pages;
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (!count.hasMatch()) return pages;
  const int n = count.captured(1).toInt();
  pages.resize(static_cast<std::size_t>(n));
  const QString sizes = RunTool(
      QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(n), pdf});
  const QRegularExpression sizeLine(QStringLiteral("Page\\s+(\\d+) size:\\s+(.+)"));
  for (const QString& line : sizes.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = sizeLine.match(line);
    const int k = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (k >= 1 && k <= n) pages[static_cast<std::size_t>(k - 1)].size = m.captured(2).trimmed();
  }
  const QStringList texts =
      RunTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
          .split(QLatin1Char('\f'));
  for (int k = 0; k < n && k < texts.size(); ++k) pages[static_cast<std::size_t>(k)].text = texts[k];
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, pngStem});
  for (int k = 0; k < n; ++k) {
    // pdftoppm pads the page number to the width of the last one.
    const QString number = QString::number(k + 1).rightJustified(QString::number(n).size(), QLatin1Char('0'));
    const QImage img(pngStem + QLatin1Char('-') + number + QStringLiteral(".png"));
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 160;
    pages[static_cast<std::size_t>(k)].ink = img.isNull() ? -1 : dark;
  }
  return pages;
}

const QString kPortrait = QStringLiteral("595 x 842 pts (A4)");
const QString kLandscape = QStringLiteral("842 x 595 pts (A4)");

// The pages of a run against the group's list: each sheet starts on a page showing its mark, in list order; a page
// without a mark continues the sheet before it (tallies, frame elevations), and no page shows the mark of another
// group's sheet; every page of a sheet has the sheet's size and ink.
void ExpectSheetsInListOrder(const Group& g, const std::vector<Page>& pages) {
  std::size_t next = 0;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const Page& page = pages[k];
    QStringList marks;
    for (const Item& item : g.items)
      if (page.text.contains(QRegularExpression(QString::fromUtf8(item.mark)))) marks << QString::fromUtf8(item.mark);
    for (const Group& other : Groups())
      for (const Item& item : other.items)
        EXPECT_TRUE(&other == &g || !page.text.contains(QRegularExpression(QString::fromUtf8(item.mark))))
            << g.name << " page " << k + 1 << " shows " << item.mark;
    if (!marks.isEmpty()) {
      ASSERT_LT(next, g.items.size()) << g.name << " page " << k + 1 << " starts a sheet past the list";
      EXPECT_TRUE(marks.contains(QString::fromUtf8(g.items[next].mark)))
          << g.name << " page " << k + 1 << " shows " << marks.join(' ').toStdString() << ", not "
          << g.items[next].mark;
      ++next;
    } else {
      ASSERT_GT(next, 0u) << g.name << ": the first page shows no sheet";
    }
    const Item& sheet = g.items[next - 1];
    EXPECT_EQ(page.size.toStdString(), (sheet.landscape ? kLandscape : kPortrait).toStdString())
        << g.name << " page " << k + 1;
    // At 30 dpi the frame's header, title and boxes alone darken about 100 pixels, a blank page none.
    EXPECT_GT(page.ink, 60) << g.name << " page " << k + 1 << " (" << sheet.mark << ")";
  }
  EXPECT_EQ(next, g.items.size()) << g.name << ": sheets found";
}

// The time every sheet's header shows, in the PDF and in the recorded run alike.
const QDateTime kJobTime(QDate(2026, 3, 14), QTime(8, 49, 44));

// A recording target with the PDF target's pages, fonts and places at the same scale, at the fixed time of day.
std::unique_ptr<RecordingPrintTarget> PdfScaleRecording() {
  auto target = std::make_unique<RecordingPrintTarget>();
  target->Time = kJobTime;
  target->Dpi = PdfPrintTarget::kResolution;
  target->WidthPortrait = PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(target->Dpi).width();
  target->WidthLandscape = PdfSheetLayout(SheetOrientation::Landscape).paintRectPixels(target->Dpi).width();
  return target;
}

class TimedPdfTarget : public PdfPrintTarget {
 public:
  using PdfPrintTarget::PdfPrintTarget;
  QDateTime JobTime() const override { return kJobTime; }
};

// The text without its blanks, the ideographic space included.
QString WithoutBlanks(const QString& t) {
  QString out;
  for (const QChar ch : t)
    if (!ch.isSpace()) out += ch;
  return out;
}

// The text of every page read back is what the run wrote on it, character for character (blanks aside, where
// poppler puts its own), with no CJK radical (U+2E80..U+2FDF) in place of an ideograph.
void ExpectTextsReadBack(const Group& g, const std::vector<Page>& pages, const RecordingPrintTarget& printed) {
  std::vector<const RecordingCanvas*> written;
  for (const auto& job : printed.Jobs())
    for (const auto& page : job.Pages) written.push_back(page.get());
  ASSERT_EQ(pages.size(), written.size()) << g.name;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    QString expected;
    for (const CanvasCall& call : written[k]->CallsOf(CanvasOp::Text)) expected += call.Text;
    EXPECT_EQ(WithoutBlanks(pages[k].text).toStdString(), WithoutBlanks(expected).toStdString())
        << g.name << " page " << k + 1;
    for (const QChar ch : pages[k].text)
      EXPECT_FALSE(ch.unicode() >= 0x2E80 && ch.unicode() <= 0x2FDF)
          << g.name << " page " << k + 1 << ": U+" << QString::number(ch.unicode(), 16).toUpper().toStdString();
  }
}

class EverySheetPdf : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    // The dialog reads the storey count and plan name from the general-items window, as the program wires it.
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    SetPrintTargetOpener([this](bool&) {
      if (recording_) return std::unique_ptr<PrintTarget>(new ForwardingTarget(*recording_));
      return std::unique_ptr<PrintTarget>(new TimedPdfTarget(file_));
    });
  }
  void TearDown() override { keeper_.reset(); }

  // 既存ファイル: a copy of the print house.
  void OpenHouse() {
    const QString path = dir_.filePath(QStringLiteral("print_house.jk2"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("print_house.jk2")), path));
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    ASSERT_EQ(Project.CurrentFileName, path);
    ASSERT_EQ(Project.StoreyCount, 2);
    TestUi().Clear();
  }

  // 入力チェック, then one of its calculation buttons.
  void Calculate(QPushButton* TForm_InputCheck::*button) {
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    ASSERT_TRUE((Form_InputCheck->*button)->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    QTest::mouseClick(Form_InputCheck->*button, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();
  }

  // 印刷 → the group's menu item, the list as the table says, 全て Check On, 印刷; into `file`, saying
  // `messages`.
  void PrintGroup(const Group& g, const QString& file, const QStringList& messages = {}) {
    file_ = file;
    (Form_Main->*g.menu)->trigger();
    ASSERT_TRUE(Form_Prn->isVisible()) << g.name << ": " << TestUi().Messages().join('|').toStdString();
    QStringList shown, listed;
    for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) shown << Form_Prn->CheckListBox1->item(i)->text();
    for (const Item& item : g.items) listed << QString::fromUtf8(item.text);
    ASSERT_EQ(shown, listed) << g.name;
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_EQ(TestUi().Messages(), messages) << g.name;
    TestUi().Clear();
    Form_Prn->hide();
  }

  QString GroupFile(std::size_t g) const { return dir_.filePath(QStringLiteral("group%1.pdf").arg(g + 1)); }

  // The group printed once more, on a recording target, at the same time of day.
  std::unique_ptr<RecordingPrintTarget> Record(const Group& g) {
    auto target = PdfScaleRecording();
    recording_ = target.get();
    PrintGroup(g, QString());
    recording_ = nullptr;
    return target;
  }

  QTemporaryDir dir_;
  QString file_;
  RecordingPrintTarget* recording_ = nullptr;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// A folder no run can write into, as far as this process can make one: read-only by its mode, and for a process
// that writes whatever the mode says (root), immutable as well. Given back writable when it goes.
class LockedFolder {
 public:
  explicit LockedFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (Writable() && !QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty()) {
      immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
  }
  ~LockedFolder() {
    if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool Writable() const {
    QFile probe(path_ + QStringLiteral("/probe"));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok) probe.remove();
    return ok;
  }

 private:
  QString path_;
  bool immutable_ = false;
};

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EverySheetPdf, HouseEveryGroupEveryItemOneFileEach) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  OpenHouse();

  // Each calculation button withdraws the groups of the others it invalidates, so each group prints after its own.
  const auto& groups = Groups();
  std::vector<std::unique_ptr<RecordingPrintTarget>> printed(groups.size());
  const auto print = [&](std::size_t g) {
    PrintGroup(groups[g], GroupFile(g));
    printed[g] = Record(groups[g]);
  };
  Calculate(&TForm_InputCheck::Button1);  // 壁量･四分割･柱径計算
  for (std::size_t g : {0u, 1u, 2u}) print(g);
  Calculate(&TForm_InputCheck::Button3);  // Ｎ値　計算
  print(3);
  Calculate(&TForm_InputCheck::Button4);  // 偏心率計算
  print(4);
  Calculate(&TForm_InputCheck::Button5);  // 直下率計算
  print(5);

  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::vector<Page> pages = ReadPages(GroupFile(g), dir_.filePath(QStringLiteral("g%1").arg(g + 1)));
    ASSERT_GE(pages.size(), groups[g].items.size()) << groups[g].name;
    ExpectSheetsInListOrder(groups[g], pages);
    ExpectTextsReadBack(groups[g], pages, *printed[g]);
  }

  // Group 6 again under the name of group 1's file: the file then holds the two direct-below sheets alone.
  PrintGroup(groups[5], GroupFile(0));
  const std::vector<Page> again = ReadPages(GroupFile(0), dir_.filePath(QStringLiteral("again")));
  EXPECT_EQ(again.size(), 2u);
  ExpectSheetsInListOrder(groups[5], again);
}

// Every sheet of every group, laid out in the installed faces: no rule of the sheet runs through a text and no text
// into another, the tables' figures and headings included (the Ly band of 壁量-3, 壁量-5 and 壁率-4, the upper table
// of 偏-3, the totals of 直-2 under the ratio box).
TEST_F(EverySheetPdf, TextsStandClearOfRulesAndEachOther) {
  OpenHouse();
  const auto& groups = Groups();
  const auto check = [&](std::size_t g) {
    const std::unique_ptr<RecordingPrintTarget> printed = Record(groups[g]);
    ASSERT_EQ(printed->Jobs().size(), groups[g].items.size()) << groups[g].name;
    for (std::size_t item = 0; item < groups[g].items.size(); ++item)
      for (const auto& page : printed->Jobs()[item].Pages)
        ExpectTextsClear(groups[g].items[item].mark, *page, printed->Dpi);
  };
  Calculate(&TForm_InputCheck::Button1);  // 壁量･四分割･柱径計算
  for (std::size_t g : {0u, 1u, 2u}) check(g);
  Calculate(&TForm_InputCheck::Button3);  // Ｎ値　計算
  check(3);
  Calculate(&TForm_InputCheck::Button4);  // 偏心率計算
  check(4);
  Calculate(&TForm_InputCheck::Button5);  // 直下率計算
  check(5);
}

// The calculation window's wall and side-end pages of the house (the quarter pages hold no text of their own), drawn from the results as their paint boxes draw them (96 dpi,
// the window's faces): the tables around the plans keep their texts clear ("有効壁倍率" over the quasi pages' rule at
// y 164, the tallies' figures on their rows).
TEST_F(EverySheetPdf, CalculationPagesKeepTheirTextsClear) {
  OpenHouse();
  Calculate(&TForm_InputCheck::Button1);  // 壁量･四分割･柱径計算
  // The plans left of x 744 under the tables' rows (y 186 on the wall pages, y 139 on the side-end pages).
  const QRect wallPlan(QPoint(0, 186), QPoint(743, 2000)), sideEndPlan(QPoint(0, 139), QPoint(743, 2000));
  const struct {
    PageCode code;
    const char* name;
    QRect plan;
  } pages[] = {
      {PageCode::CalcBearing1F, "耐力壁-1F", wallPlan},         {PageCode::CalcBearing2F, "耐力壁-2F", wallPlan},
      {PageCode::CalcQuasi1F, "準耐力-1F", wallPlan},           {PageCode::CalcQuasi2F, "準耐力-2F", wallPlan},
      {PageCode::CalcSideEnd2F, "1/4壁量（２F)", sideEndPlan},   {PageCode::CalcSideEnd1F, "1/4壁量（１F)", sideEndPlan},
  };
  for (const auto& page : pages) {
    RecordingCanvas c(96);
    ASSERT_TRUE(PaintCalcPage(page.code, c, Project)) << page.name;
    ExpectTextsClear(page.name, c, 96, page.plan);
  }
}

// Every house the project holds under tests/data, its folders included, by its path there ("acceptance/one-storey.jk2"),
// in name order: a house added to the data is measured without being named here.
std::vector<std::string> MeasuredHouses() {
  std::vector<std::string> houses;
  const QDir data(TestDataPath(QString()));
  QDirIterator it(data.path(), {QStringLiteral("*.jk2")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) houses.push_back(data.relativeFilePath(it.next()).toStdString());
  std::sort(houses.begin(), houses.end());
  return houses;
}

// The meetings of two texts the sheet rules let pass, each on one sheet of one house and named by both texts and
// their places, with the reason; any other fault of those texts, and the same texts met elsewhere, still fail. An
// entry whose meeting no longer occurs fails too, so that the table holds only what the sheets print.
struct ExceptedMeeting {
  const char* house;  // its path under tests/data
  const char* sheet;  // the print list's item
  const char* first;
  QPoint firstAt;
  const char* second;
  QPoint secondAt;
  const char* reason;
};

// None today: every sheet of every house meets every rule (marks_packed's 剛 and 重, which stood over the
// multipliers at their layout places, now go to the plan's key).
const std::vector<ExceptedMeeting> kExceptedMeetings = {};

// A text as the rules name it in their faults: "\"2.5\" at (945, 4646)".
std::string NamedText(const char* text, QPoint at) {
  return "\"" + std::string(text) + "\" at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

// The entry a fault of a house's sheet (its text as the rules write it) falls under, if any.
const ExceptedMeeting* ExceptionFor(const std::string& house, const std::string& fault) {
  for (const ExceptedMeeting& e : kExceptedMeetings)
    if (house == e.house && fault.find(house + " " + e.sheet + " page ") != std::string::npos &&
        fault.find(NamedText(e.first, e.firstAt)) != std::string::npos &&
        fault.find(NamedText(e.second, e.secondAt)) != std::string::npos)
      return &e;
  return nullptr;
}

class EveryHouseSheets : public EverySheetPdf, public testing::WithParamInterface<std::string> {
 protected:
  // 既存ファイル: a copy of the house.
  void Open(const QString& name) {
    const QString path = dir_.filePath(QFileInfo(name).fileName());
    ASSERT_TRUE(QFile::copy(TestDataPath(name), path));
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    ASSERT_EQ(Project.CurrentFileName, path) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();
  }

  // The group's menu item, 全て Check On, 印刷, onto a recording target at the PDF's resolution; every page of every
  // sheet measured. False when the menu refuses the group.
  bool MeasureGroup(const Group& g, const std::string& house) {
    auto target = PdfScaleRecording();
    recording_ = target.get();
    (Form_Main->*g.menu)->trigger();
    const bool shown = Form_Prn->isVisible();
    if (shown) {
      QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
      QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
      EXPECT_TRUE(TestUi().Messages().isEmpty()) << house << " " << g.name << ": "
                                                 << TestUi().Messages().join('|').toStdString();
      EXPECT_EQ(static_cast<int>(target->Jobs().size()), Form_Prn->CheckListBox1->count()) << house << " " << g.name;
      Form_Prn->hide();
    }
    QStringList items;
    for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) items << Form_Prn->CheckListBox1->item(i)->text();
    TestUi().Clear();
    recording_ = nullptr;
    const auto& jobs = target->Jobs();
    for (std::size_t j = 0; j < jobs.size(); ++j)
      for (std::size_t k = 0; k < jobs[j].Pages.size(); ++k) {
        const QString item = static_cast<int>(j) < items.size() ? items[static_cast<int>(j)] : QString::number(j + 1);
        const std::string sheet = house + " " + item.toStdString() + " page " + std::to_string(k + 1);
        // The rules' faults are caught and given on, but those of the meetings excepted.
        testing::TestPartResultArray faults;
        {
          testing::ScopedFakeTestPartResultReporter catcher(
              testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
          ExpectNoTextRunsIntoAnother(sheet, *jobs[j].Pages[k], target->Dpi);
          ExpectMarksBesideTheirCharacters(sheet, *jobs[j].Pages[k], target->Dpi);
          ExpectTableRowsApart(sheet, *jobs[j].Pages[k], target->Dpi);
          if (item.contains(QStringLiteral("耐力壁"))) {
            const long double s = PageScale(target->WidthPortrait);
            ExpectMovedLabelsOffOtherItems(sheet, *jobs[j].Pages[k], target->Dpi, s, TruncAt(100, s));
            ExpectMovedLabelsReadAsTheirOwn(sheet, *jobs[j].Pages[k], target->Dpi, s, TruncAt(100, s));
          }
          // The column plans' sizes stand on white beside their rings, and the eccentricity plans' tables keep their
          // rules whole about their figures and sums (a plan's labels on white over its grid, walls and dimension
          // lines are meant to hide what they cover).
          if (item.contains(QStringLiteral("柱伏図")))
            ExpectBoxesKeepRulesWhole(sheet, *jobs[j].Pages[k], target->Dpi);
          if (item.contains(QStringLiteral("剛心算定伏図")) || item.contains(QStringLiteral("ねじり剛性伏図"))) {
            const long double s = PageScale(target->WidthPortrait);
            const QRect plan(QPoint(0, TruncAt(790, s)), QPoint(TruncAt(2590, s), TruncAt(4800, s)));
            ExpectBoxesKeepRulesWhole(sheet, *jobs[j].Pages[k], target->Dpi, plan);
          }
        }
        GiveOn(house, faults);
      }
    return shown;
  }

  // The faults caught on a sheet, reported as they came but those of an excepted meeting, which are counted met.
  void GiveOn(const std::string& house, const testing::TestPartResultArray& faults) {
    for (int i = 0; i < faults.size(); ++i) {
      const testing::TestPartResult& f = faults.GetTestPartResult(i);
      if (const ExceptedMeeting* e = ExceptionFor(house, f.message()))
        met_.push_back(e);
      else
        ADD_FAILURE_AT(f.file_name() ? f.file_name() : __FILE__, f.line_number()) << f.message();
    }
  }

  // Every entry of the table for `house` met by one of its faults.
  void ExpectExceptionsMet(const std::string& house) const {
    for (const ExceptedMeeting& e : kExceptedMeetings)
      EXPECT_TRUE(house != e.house || std::find(met_.begin(), met_.end(), &e) != met_.end())
          << house << " " << e.sheet << ": " << NamedText(e.first, e.firstAt) << " and "
          << NamedText(e.second, e.secondAt) << " no longer meet; drop the exception (" << e.reason << ")";
  }

  std::vector<const ExceptedMeeting*> met_;
};

// Every sheet of every group of each house, printed from the dialog with every item ticked after the group's own
// calculation: no text runs into another, figures of one table row keep a gap between them, no text's box hides
// another text, and no text stands on another (two texts that share any height do not meet across); the centre marks'
// characters stand by their marks and the wall plans' moved labels off the other items and read as their own. A
// meeting the exception table names passes on its own sheet, and must still occur.
TEST_P(EveryHouseSheets, NoTextRunsIntoAnother) {
  const std::string house = GetParam();
  Open(QString::fromStdString(house));
  const struct {
    QPushButton* TForm_InputCheck::*button;
    std::vector<std::size_t> groups;
  } steps[] = {{&TForm_InputCheck::Button1, {0, 1, 2}},
               {&TForm_InputCheck::Button3, {3}},
               {&TForm_InputCheck::Button4, {4}},
               {&TForm_InputCheck::Button5, {5}}};
  int printed = 0, calculations = 0;
  for (const auto& step : steps) {
    Form_Main->N6->trigger();
    QPushButton* button = Form_InputCheck->*step.button;
    // A house the input check stops has no calculation to print.
    if (!button->isEnabled()) continue;
    ++calculations;
    QTest::mouseClick(button, Qt::LeftButton);
    const bool calculated = TestUi().Messages().isEmpty();
    TestUi().Clear();
    for (std::size_t g : step.groups) {
      const bool shown = MeasureGroup(Groups()[g], house);
      EXPECT_TRUE(shown || !calculated) << house << " " << Groups()[g].name;
      printed += shown ? 1 : 0;
    }
  }
  EXPECT_EQ(printed > 0, calculations > 0) << house;
  ExpectExceptionsMet(house);
}

INSTANTIATE_TEST_SUITE_P(Houses, EveryHouseSheets, testing::ValuesIn(MeasuredHouses()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The path without ".jk2", so that two folders' houses of one name stay apart.
                           std::string name;
                           for (const char ch : info.param.substr(0, info.param.size() - 4))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// Into a folder that cannot be written: said, with the file's name, and the older file kept as it was.
TEST_F(EverySheetPdf, UnwritableFolderKeepsTheOlderFile) {
  const QString folder = dir_.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString older = folder + QStringLiteral("/直下率.pdf");
  {
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("older");
  }
  OpenHouse();
  Calculate(&TForm_InputCheck::Button5);  // 直下率計算
  {
    LockedFolder lock(folder);
    if (lock.Writable()) GTEST_SKIP() << "this process writes into read-only folders";
    PrintGroup(Groups()[5], older, QStringList{QStringLiteral("PDFファイルを書き込めません：") + older});
    EXPECT_EQ(Contents(older), QByteArray("older"));
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("直下率.pdf")});
}

}  // namespace
