// The N-value button opens 変換N値 on the table of its calculation, picking the table tab recalculates, and the
// window's captions, upper-floor tab and page codes follow the project; the real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

#include "FrameLineHouse.h"
#include "NValueFixtures.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "model/NValueWindowState.h"
#include "model/PageCodes.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "ui/Unit_StringGrid.h"

namespace {

const QString kTooManyFrames = QStringLiteral("X方向の通りが24を超えています。25番目以降の軸組は表示・印刷できません！");

QString Shown(const TStringGrid* view, int col, int row) {
  return view->model()->data(view->model()->index(row, col)).toString();
}

QJsonObject Expected(const QString& name) {
  QFile f(TestDataPath(QStringLiteral("acceptance/") + name + QStringLiteral(".expected.json")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object().value("expected").toObject();
}

class NchiWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    saved = std::make_unique<SavedWindows>();
    savedWindow = std::make_unique<NValueWindowState>(NValueWindow);
    savedPage = Form_Nchi->PageControl1->currentIndex();
    TestUi().Clear();
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    Form_InputCheck->hide();
    saved->Restore();
    NValueWindow = *savedWindow;
    {
      const QSignalBlocker quiet(Form_Nchi->PageControl1);
      Form_Nchi->PageControl1->setTabVisible(3, true);
      Form_Nchi->PageControl1->setCurrentIndex(savedPage);
    }
    Form_Nchi->RefreshGrid();
    Form_Nchi->RefreshFrameButtons();
  }

  // Opens a copy of an acceptance house through 既存ファイル and runs the check request.
  void OpenAndCheck(const QString& name) {
    const QString path = dir.filePath(name + QStringLiteral(".jk2"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("acceptance/") + name + QStringLiteral(".jk2")), path));
    TestUi().AnswerPath(path);
    OpenProjectCommand();
    TestUi().Clear();  // the range warnings the general items give for the loaded texts
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    ASSERT_TRUE(Form_InputCheck->Button3->isEnabled());
  }

  // A house whose X direction has 25 frames, put in place of the project as a check would leave it.
  void TwentyFiveFrames() {
    NHouse h(1);
    for (int k = 0; k < 25; ++k) h.Wall(Floor1F, DirX, 64 + 16 * k, 64, 96, 10);
    Project = *h.p;
    Form_InputCheck->show();
  }

  void ExpectGridAsWorked(const QJsonObject& grid) {
    const TStringGrid* view = Form_Nchi->StringGrid1;
    const QJsonArray cells = grid["cells"].toArray();
    ASSERT_EQ(view->model()->rowCount(), cells.size());
    ASSERT_EQ(view->model()->columnCount(), 14);
    for (int r = 0; r < cells.size(); ++r)
      for (int c = 0; c < 14; ++c) EXPECT_EQ(Shown(view, c, r), cells[r][c].toString()) << "row " << r << " col " << c;
  }

  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> saved;
  std::unique_ptr<NValueWindowState> savedWindow;
  int savedPage = 0;
};

TEST_F(NchiWindowTest, WindowIsLaidOutAsDrawn) {
  const PageCode code = Project.ActivePageCode;
  TForm_Nchi f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("変換N値"));
  EXPECT_EQ(f.size(), QSize(1284, 687));
  EXPECT_EQ(f.font().pixelSize(), 12);
  EXPECT_EQ(f.PageControl1->geometry(), QRect(8, 8, 1268, 668));
  EXPECT_EQ(f.PageControl1->font().pixelSize(), 15);
  const QStringList tabs{QStringLiteral(" N値計算表 "), QStringLiteral(" Ｎ値軸組図 "), QStringLiteral("接合仕様伏図(1F) "),
                         QStringLiteral("接合仕様伏図(2F)")};
  ASSERT_EQ(f.PageControl1->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.PageControl1->tabText(i), tabs[i]) << i;
  EXPECT_EQ(f.PageControl1->widget(0), f.TabSheet61);
  EXPECT_EQ(f.PageControl1->widget(3), f.TabSheet64);
  // At creation the lower-floor joint plan is in front, and no handler has run.
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet63);
  EXPECT_EQ(Project.ActivePageCode, code);

  EXPECT_EQ(f.Panel1->parentWidget(), f.TabSheet61);
  EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 1257, 634));
  EXPECT_EQ(f.StringGrid1->parentWidget(), f.Panel1);
  EXPECT_EQ(f.StringGrid1->geometry(), QRect(4, 4, 957, 627));
  EXPECT_EQ(f.StringGrid1->font().pixelSize(), 13);
  EXPECT_EQ(f.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(f.StringGrid1->Grid(), &NValueWindow.StringGrid1);
  // Each section holds the cell and the grid line after it.
  const int widths[] = {41, 34, 33, 51, 39, 38, 88, 112, 106, 109, 105, 40, 53, 69};
  ASSERT_EQ(f.StringGrid1->model()->columnCount(), 14);
  for (int c = 0; c < 14; ++c) EXPECT_EQ(f.StringGrid1->columnWidth(c), widths[c] + 1) << c;
  EXPECT_EQ(f.StringGrid1->rowHeight(0), 19);
  EXPECT_EQ(f.StringGrid1->FixedColour(), QColor(192, 192, 192));
  EXPECT_EQ(f.StringGrid1->CellColour(), QColor(192, 192, 192));
}

TEST_F(NchiWindowTest, NValueButtonOpensTheTableOfItsCalculation) {
  OpenAndCheck(QStringLiteral("one-storey-frames"));
  const QJsonObject e = Expected(QStringLiteral("one-storey-frames"));
  QTest::mouseClick(Form_InputCheck->Button3, Qt::LeftButton);

  EXPECT_FALSE(Form_InputCheck->isVisible());
  QMdiSubWindow* sub = Form_Main->SubWindowOf(Form_Nchi);
  EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), sub);
  EXPECT_TRUE(sub->isMaximized());
  ExpectGridAsWorked(e["grid"].toObject());
  const QJsonArray captions = e["captions"].toArray();
  for (int k = 1; k <= kFrameButtonCount; ++k)
    EXPECT_EQ(NValueWindow.Caption(k), captions[k - 1].toString()) << "SpeedButton" << k;
  EXPECT_FALSE(Form_Nchi->PageControl1->isTabVisible(3));
  EXPECT_EQ(Project.Calc.CalcDone_1Storey, (std::array<int, 7>{0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{}));
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// A two-storey house through the check request: the grid holds upper X, lower X, upper Y and lower Y with an
// empty row between groups, and only the lower-floor rows show the upper-column lists of columns 6 to 10.
TEST_F(NchiWindowTest, NValueButtonOnATwoStoreyHouse) {
  OpenAndCheck(QStringLiteral("two-storey-carry-down"));
  const QJsonObject e = Expected(QStringLiteral("two-storey-carry-down"));
  QTest::mouseClick(Form_InputCheck->Button3, Qt::LeftButton);

  ExpectGridAsWorked(e["grid"].toObject());
  const TStringGrid* view = Form_Nchi->StringGrid1;
  // a = 6 upper X rows, b = 4 lower X, c = 4 upper Y, d = 4 lower Y.
  ASSERT_EQ(view->model()->rowCount(), 6 + 4 + 4 + 4 + 4);
  for (int row : {7, 12, 17})
    for (int c = 0; c < 14; ++c) EXPECT_TRUE(Shown(view, c, row).isEmpty()) << "separator " << row << " col " << c;
  struct Group {
    int first, last;
    const char* storey;
    bool lists;
  };
  for (const Group g : {Group{1, 6, "2階", false}, {8, 11, "1階", true}, {13, 16, "2階", false}, {18, 21, "1階", true}})
    for (int row = g.first; row <= g.last; ++row) {
      EXPECT_EQ(Shown(view, 1, row), QString::fromUtf8(g.storey)) << row;
      for (int c = 6; c <= 10; ++c) EXPECT_EQ(Shown(view, c, row).isEmpty(), !g.lists) << row << " col " << c;
    }
  // Y0 X0 of the lower floor carries three upper columns.
  EXPECT_EQ(Shown(view, 6, 10), QStringLiteral(" , ,2.0 ,2.0 ,2.0"));
  EXPECT_EQ(Shown(view, 10, 10), QStringLiteral(" , , ,3.64 ,3.64"));
  EXPECT_EQ(Shown(view, 13, 10), QStringLiteral("HD-20"));

  EXPECT_TRUE(Form_Nchi->PageControl1->isTabVisible(3));
  const QJsonArray captions = e["captions"].toArray();
  for (int k = 1; k <= kFrameButtonCount; ++k)
    EXPECT_EQ(Form_Nchi->SpeedButton[static_cast<std::size_t>(k)]->text(), captions[k - 1].toString()) << k;
  EXPECT_EQ(Project.Calc.CalcDone_2Storey, (std::array<int, 7>{0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Project.Calc.CalcDone_1Storey, (std::array<int, 7>{}));
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// The house of frame lines worked by hand, through the N-value button: its rows as the grid shows them, and its
// frames on the buttons.
TEST_F(NchiWindowTest, TheFrameLineHouseThroughTheNValueButton) {
  NHouse h;
  BuildFrameLineHouse(h);
  Project = *h.p;
  Form_InputCheck->show();
  const CheckEnablingEveryCalculation check;  // a plan of frames only
  Form_InputCheck->Button3Click();

  const TStringGrid* view = Form_Nchi->StringGrid1;
  const int xRows = static_cast<int>(std::size(kWorkedX)), yRows = static_cast<int>(std::size(kWorkedY));
  ASSERT_EQ(view->model()->rowCount(), xRows + yRows + 2);
  auto expect = [&](const WorkedRow& e, int row) {
    SCOPED_TRACE(testing::Message() << "grid row " << row);
    EXPECT_EQ(Shown(view, 0, row), QString::fromUtf8(e.line));
    EXPECT_EQ(Shown(view, 1, row), QStringLiteral("1階"));
    EXPECT_EQ(Shown(view, 2, row), QString::fromUtf8(e.position));
    EXPECT_EQ(Shown(view, 3, row), QString::fromUtf8(e.a1));
    EXPECT_EQ(Shown(view, 4, row), QString::fromUtf8(e.correction));
    EXPECT_EQ(Shown(view, 12, row), QString::fromUtf8(e.n));
    EXPECT_EQ(Shown(view, 13, row), QString::fromUtf8(e.hardware));
    for (int c = 6; c <= 10; ++c) EXPECT_TRUE(Shown(view, c, row).isEmpty()) << c;
  };
  for (int i = 1; i <= xRows; ++i) expect(kWorkedX[i - 1], i);
  for (int c = 0; c < 14; ++c) EXPECT_TRUE(Shown(view, c, xRows + 1).isEmpty()) << c;
  for (int i = 1; i <= yRows; ++i) expect(kWorkedY[i - 1], xRows + 1 + i);

  const std::map<int, QString> captions{{1, "Y0通"}, {2, "Y4通"}, {25, "X0通"}, {26, "X3通"}, {27, "X6通"}};
  for (int k = 1; k <= kFrameButtonCount; ++k)
    EXPECT_EQ(Form_Nchi->SpeedButton[static_cast<std::size_t>(k)]->text(),
              captions.contains(k) ? captions.at(k) : QString())
        << k;
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[4], 1);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

// Picking the table tab runs a new calculation from the data as it stands; other pages show what is stored.
TEST_F(NchiWindowTest, PickingTheTableTabRecalculatesAndThePagesSetTheirCodes) {
  OpenAndCheck(QStringLiteral("one-storey-frames"));
  Form_InputCheck->Button3Click();
  const QJsonObject grid = Expected(QStringLiteral("one-storey-frames"))["grid"].toObject();
  ASSERT_EQ(Shown(Form_Nchi->StringGrid1, 12, 1), QStringLiteral("1.20"));
  QApplication::processEvents();

  // A stale row: the frame page and the lower plan leave it, the table page computes it again.
  NValueRow& row = Project.NValue.NValueRows[Floor1F][DirX][1];
  row.N = QStringLiteral("stale");
  NValueWindow.DownButton = 5;
  PickTab(Form_Nchi->PageControl1, 1);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueFrames);
  EXPECT_EQ(row.N, QStringLiteral("stale"));
  PickTab(Form_Nchi->PageControl1, 2);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan1F);
  EXPECT_EQ(row.N, QStringLiteral("stale"));
  PickTab(Form_Nchi->PageControl1, 0);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueTable);
  EXPECT_EQ(row.N, QStringLiteral("1.20"));
  EXPECT_EQ(NValueWindow.DownButton, 1);
  ExpectGridAsWorked(grid);
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  // The data changed since the button: the new frame's captions and rows come with the pick.
  Project.Calc.BearingWalls[Floor1F][DirX][static_cast<std::size_t>(++Project.Calc.BearingWallCount[Floor1F][DirX])] =
      WallTableEntry{{64, 96, 96, 96, 10, 0, 0, 0, 0, 0}};
  PickTab(Form_Nchi->PageControl1, 1);
  PickTab(Form_Nchi->PageControl1, 0);
  EXPECT_EQ(NValueWindow.Caption(3), Project.NValue.FrameNames[DirX][3]);
  EXPECT_FALSE(NValueWindow.Caption(3).isEmpty());
  const int rows = Project.NValue.NValueRowCount[Floor1F][DirX] + Project.NValue.NValueRowCount[Floor1F][DirY] + 2;
  EXPECT_EQ(Form_Nchi->StringGrid1->model()->rowCount(), rows);
  EXPECT_GT(rows, grid["rows"].toInt());
}

TEST_F(NchiWindowTest, TheUpperFloorTabFollowsTheStoreyCountAtActivation) {
  // A window of its own, in front, so that no other window has prepared its pages.
  TForm_Nchi f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  {
    const QSignalBlocker quiet(f.PageControl1);
    f.PageControl1->setCurrentIndex(3);
  }
  Project.ActivePageCode = PageCode::KeyPlan1F;
  struct Step {
    int storeys;
    bool shown;
    PageCode code;
  };
  // Any other storey count leaves the tab as the last activation had it. A joint plan that comes to the front
  // unprepared is prepared then, with its code: first the upper plan in front, then the lower plan that hiding
  // the upper tab brought forward; later activations leave the code alone.
  for (const Step s : {Step{2, true, PageCode::NValueJointPlan2F}, {1, false, PageCode::NValueJointPlan1F},
                       {0, false, PageCode::NValueJointPlan1F}, {2, true, PageCode::NValueJointPlan1F},
                       {3, true, PageCode::NValueJointPlan1F}, {1, false, PageCode::NValueJointPlan1F}}) {
    Project.StoreyCount = s.storeys;
    f.FormActivate();
    EXPECT_EQ(f.PageControl1->isTabVisible(3), s.shown) << s.storeys;
    EXPECT_EQ(Project.ActivePageCode, s.code) << s.storeys;
  }
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet63);

  // Once the user has been elsewhere, an activation sets no code.
  Project.ActivePageCode = PageCode::KeyPlan1F;
  Project.StoreyCount = 2;
  f.FormActivate();
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
  // The upper plan's tab gives its code for two storeys.
  PickTab(f.PageControl1, 3);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan2F);
}

// Captions of an earlier calculation are replaced at activation by what the frame-name tables hold.
TEST_F(NchiWindowTest, ActivationTakesTheCaptionsFromTheFrameNames) {
  for (int k = 1; k <= kFrameButtonCount; ++k) NValueWindow.SpeedButtonCaption[static_cast<std::size_t>(k)] = "old";
  Project.NValue.FrameNames[DirX] = {};
  Project.NValue.FrameNames[DirY] = {};
  Project.NValue.FrameNames[DirX][1] = QStringLiteral("Y0通");
  Project.NValue.FrameNames[DirX][25] = QStringLiteral("Y12通");
  Project.NValue.FrameNames[DirY][24] = QStringLiteral("X11.5通");
  Form_Nchi->FormActivate();
  for (int k = 1; k <= kFrameButtonCount; ++k) {
    const QString expected = k == 1 ? QStringLiteral("Y0通") : k == 48 ? QStringLiteral("X11.5通") : QString();
    EXPECT_EQ(NValueWindow.Caption(k), expected) << k;
  }
}

// An incomplete calculation says so once, after the table is filled, and leaves no N-value sheet printable.
TEST_F(NchiWindowTest, FindingsAreShownOnceAndKeepTheSheetsUnprintable) {
  TwentyFiveFrames();
  const CheckEnablingEveryCalculation check;  // a plan of frames only
  Form_InputCheck->Button3Click();
  EXPECT_EQ(TestUi().Messages(), QStringList{kTooManyFrames});
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[4], 0);
  EXPECT_EQ(Form_Nchi->StringGrid1->model()->rowCount(), Project.NValue.NValueRowCount[Floor1F][DirX] + 2);
  EXPECT_FALSE(Form_InputCheck->isVisible());

  TestUi().Clear();
  Project.Calc.CalcDone_1Storey[4] = 1;
  Project.Calc.CalcDone_2Storey[4] = 1;
  PickTab(Form_Nchi->PageControl1, 1);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  PickTab(Form_Nchi->PageControl1, 0);
  EXPECT_EQ(TestUi().Messages(), QStringList{kTooManyFrames});
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[4], 0);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[4], 0);
  TestUi().Clear();
}

}  // namespace
