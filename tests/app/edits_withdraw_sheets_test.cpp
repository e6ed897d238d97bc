// A sheet prints only from a calculation of the project as it stands: after an edit made through its window, the
// print menu and 印刷 in a print dialog left open say which calculation to run and print nothing, until that
// calculation runs again and the sheet prints its new figures; looking only withdraws nothing. The real windows,
// offscreen, with a recording print target.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "plan/Unit_Fuse.h"
#include "print/PrintMenu.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PlanBox.h"
#include "walls/Unit_Wall.h"

namespace {

const QString kCalculateFirst = QStringLiteral("まず壁量・四分割・柱の計算を行って下さい！");
const QString kWithdrawn = kChangedSinceCalculation + QLatin1Char('\r') + kCalculateFirst;

// The lower floor's Y row of the earthquake judgement: required, design, ratio, verdict.
QString LowerFloorY() {
  const ResultGrid& g = CalcWindow.StringGrid3;
  return QStringList{g.Cell(3, 4), g.Cell(4, 4), g.Cell(5, 4), g.Cell(6, 4)}.join(QLatin1Char(' '));
}

QStringList PageTexts(const RecordingCanvas& c) {
  QStringList texts;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text)) texts << call.Text;
  return texts;
}

void Click(QAbstractButton* b) {
  ASSERT_TRUE(b->isEnabled());
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

// Typed over an edit and left with Tab, as a user leaves it.
void TypeAndTab(QLineEdit* e, const QString& text) {
  ASSERT_NO_FATAL_FAILURE(TypeOver(e, text));
  QTest::keyClick(e, Qt::Key_Tab);
  QApplication::processEvents();
}

// A press on a plan paint box at a plan point (100 %).
void PressPlan(QWidget* box, Qt::MouseButton button, int x, int y) {
  QTest::mouseClick(box, button, {}, QPoint(x, y));
  QApplication::processEvents();
}

class EditsWithdrawSheets : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(printed_)); });
  }
  void TearDown() override { keeper_.reset(); }

  // 入力チェック, then 壁量･四分割･柱径計算.
  static void Calculate() {
    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    TestUi().Clear();
    ASSERT_NO_FATAL_FAILURE(Click(Form_InputCheck->Button1));
    ASSERT_EQ(TestUi().Messages(), QStringList());
  }
  // 印刷 > 壁量計算表: the dialog comes up.
  static void OpenWallQuantityPrint() {
    TestUi().Clear();
    Form_Main->N111->trigger();
    ASSERT_EQ(TestUi().Messages(), QStringList());
    ASSERT_TRUE(Form_Prn->isVisible());
  }
  // 壁量計算表 ticked and 印刷 pressed in the dialog; the number of jobs it printed.
  int PrintTable() {
    TestUi().Clear();
    const int before = static_cast<int>(printed_.Jobs().size());
    if (Form_Prn->CheckListBox1->count() > 0) Form_Prn->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    QApplication::processEvents();
    return static_cast<int>(printed_.Jobs().size()) - before;
  }
  QStringList LastSheet() const { return PageTexts(*printed_.Jobs().back().Pages.front()); }

  // 印刷 in the dialog left open, then the print menu: nothing prints, and both say the input changed.
  void ExpectWithdrawn() {
    EXPECT_EQ(PrintTable(), 0);
    EXPECT_EQ(TestUi().Messages(), QStringList{kWithdrawn});
    Form_Prn->hide();
    TestUi().Clear();
    Form_Main->N111->trigger();
    EXPECT_FALSE(Form_Prn->isVisible());
    EXPECT_EQ(TestUi().Messages(), QStringList{kWithdrawn});
  }

  // The print house opened and calculated, 壁量-1 printed with the dialog left open.
  void CalculatedAndPrinted() {
    TestUi().Clear();
    ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_));
    Form_InputCheck->hide();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    ASSERT_EQ(LowerFloorY(), QStringLiteral("30.32 57.49 1.90 OK"));
    ASSERT_NO_FATAL_FAILURE(OpenWallQuantityPrint());
    ASSERT_EQ(PrintTable(), 1);
    ASSERT_TRUE(LastSheet().contains(QStringLiteral("57.49")));
    ASSERT_EQ(TestUi().Messages(), QStringList());
  }

  QTemporaryDir dir_;
  RecordingPrintTarget printed_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

struct EditCase {
  const char* name;
  std::function<void()> edit;  // through its window
};

// The bearing-wall window on one of its pages, activated as the menu shows it.
void WallPage_(WallPage page) {
  Form_Main->N5->trigger();
  RunFormActivate(Form_Wall);
  ASSERT_NO_FATAL_FAILURE(PickPage(page));
  TestUi().Clear();
}

void KeyPlan() {
  Form_Main->N3->trigger();
  QApplication::processEvents();
  TestUi().Clear();
}

const EditCase kEdits[] = {
    {"面材壁倍率-1 片面(1) typed on 耐力壁定義",
     [] {
       ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::Definitions));
       ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit20, QStringLiteral("0.0")));
     }},
    {"a specification picked on 耐力壁定義",
     [] {
       ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::Definitions));
       ASSERT_NO_FATAL_FAILURE(PickItem(Form_Wall->ComboBox3, 5));
     }},
    {"壁量算定用床面積 1F typed in 一般事項",
     [] {
       Form_Main->N2->trigger();
       ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Ippan->Edit7, QStringLiteral("80.00")));
     }},
    {"the plan name typed in 一般事項",
     [] {
       Form_Main->N2->trigger();
       ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Ippan->Edit3, Form_Ippan->Edit3->text() + QStringLiteral("改")));
     }},
    {"平屋 picked as the storey count",
     [] {
       Form_Main->N2->trigger();
       ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox1, 0));
       ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox1, 1));
     }},
    {"a panel wall deleted on 耐力壁配置",
     [] {
       ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
       const PlacedWall w = Project.PanelWalls[Floor1F][DirY][1];
       const int before = Project.PanelWallCount[Floor1F][DirY];
       PressPlan(Form_Wall->PaintBox41, Qt::RightButton, w.X1, w.Y1 - 8);
       ASSERT_EQ(Project.PanelWallCount[Floor1F][DirY], before - 1);
     }},
    {"a brace placed on 耐力壁配置",
     [] {
       ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
       ASSERT_NO_FATAL_FAILURE(Click(Form_Wall->SpeedButton2));
       ASSERT_NO_FATAL_FAILURE(PickRow(Form_Wall->ListBox2, 0));
       const int before = Project.BraceCount[Floor1F][DirX];
       PressPlan(Form_Wall->PaintBox41, Qt::LeftButton, 104, 296);
       PressPlan(Form_Wall->PaintBox41, Qt::LeftButton, 184, 296);
       TestUi().Clear();
       ASSERT_EQ(Project.BraceCount[Floor1F][DirX], before + 1);
     }},
    {"a key-plan wall deleted",
     [] {
       KeyPlan();
       ASSERT_NO_FATAL_FAILURE(Click(Form_Fuse->SpeedButton5));
       const PlanSegment s = Project.PlanWalls[Floor1F][DirX][1];
       const int before = Project.PlanWallCount[Floor1F][DirX];
       PressPlan(Form_Fuse->PaintBox11, Qt::RightButton, s.X1 + 8, s.Y1);
       ASSERT_EQ(Project.PlanWallCount[Floor1F][DirX], before - 1);
     }},
    {"a key-plan column placed",
     [] {
       KeyPlan();
       ASSERT_NO_FATAL_FAILURE(Click(Form_Fuse->SpeedButton4));
       const int before = Project.ColumnCount[Floor1F];
       PressPlan(Form_Fuse->PaintBox11, Qt::LeftButton, 72, 40);
       TestUi().Clear();
       ASSERT_EQ(Project.ColumnCount[Floor1F], before + 1);
     }},
};

// Each edit after a calculation: 印刷 in the dialog left open and the print menu say the project changed and print
// nothing; a new calculation prints its own figures.
TEST_F(EditsWithdrawSheets, EveryEditWithdrawsTheSheetsUntilTheNextCalculation) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(CalculatedAndPrinted());
    ASSERT_NO_FATAL_FAILURE(c.edit());
    TestUi().Clear();
    ExpectWithdrawn();

    // A new calculation, where the check of the edited house lets it run.
    Form_Main->N6->trigger();
    if (Project.StoreyCount == 2 && Form_InputCheck->Button1->isEnabled()) {
      ASSERT_NO_FATAL_FAILURE(Calculate());
      const QString figures = LowerFloorY();
      ASSERT_NO_FATAL_FAILURE(OpenWallQuantityPrint());
      EXPECT_EQ(PrintTable(), 1);
      EXPECT_TRUE(LastSheet().contains(CalcWindow.StringGrid3.Cell(4, 4))) << figures.toStdString();
    }
    Form_Prn->hide();
  }
}

// The edit of the report, step by step: the figures printed before and after a new calculation.
TEST_F(EditsWithdrawSheets, AFaceTypedZeroPrintsTheNewJudgementOnlyAfterTheCalculation) {
  ASSERT_NO_FATAL_FAILURE(CalculatedAndPrinted());
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::Definitions));
  ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit20, QStringLiteral("0.0")));
  EXPECT_EQ(PrintTable(), 0);
  EXPECT_EQ(TestUi().Messages(), QStringList{kWithdrawn});

  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_EQ(LowerFloorY(), QStringLiteral("30.32 26.18 0.86 NG"));
  // The dialog left open prints the new calculation's figures.
  ASSERT_TRUE(Form_Prn->isVisible());
  ASSERT_EQ(PrintTable(), 1);
  EXPECT_TRUE(LastSheet().contains(QStringLiteral("26.18")));
  EXPECT_TRUE(LastSheet().contains(QStringLiteral("0.86")));
  EXPECT_FALSE(LastSheet().contains(QStringLiteral("57.49")));
}

// Windows, pages, zoom and 入力チェック looked at after a calculation: every group stays printable.
TEST_F(EditsWithdrawSheets, LookingOnlyWithdrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(CalculatedAndPrinted());
  const std::uint64_t revision = ProjectRevision(Project);
  KeyPlan();
  ASSERT_NO_FATAL_FAILURE(Click(Form_Fuse->SpeedButton200));
  ASSERT_NO_FATAL_FAILURE(Click(Form_Fuse->SpeedButton100));
  Form_Main->N2->trigger();
  QTest::keyClick(Form_Ippan->Edit7, Qt::Key_Tab);  // left without a change
  for (WallPage page : {WallPage::Definitions, WallPage::BearingWalls, WallPage::QuasiWalls})
    ASSERT_NO_FATAL_FAILURE(WallPage_(page));
  Form_Main->N6->trigger();
  Form_InputCheck->hide();
  for (int i = 0; i < Form_Calc->PageControl2->count(); ++i) Form_Calc->PageControl2->setCurrentIndex(i);
  TestUi().Clear();

  EXPECT_EQ(ProjectRevision(Project), revision);
  EXPECT_EQ(PrintTable(), 1);
  EXPECT_TRUE(LastSheet().contains(QStringLiteral("57.49")));
  EXPECT_EQ(TestUi().Messages(), QStringList());
}

}  // namespace

namespace {

// 新規ファイル with キャンセル ready: whether it asked to save. Only where it must ask: one that does not ask goes on
// to a new project.
bool NewFileAsksToSave() {
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::Cancel);
  Form_Main->N11->trigger();
  QApplication::processEvents();
  const bool asked = !TestUi().HasPendingAnswers();
  TestUi().Clear();
  return asked;
}

// A kind multiplier typed on 耐力壁配置 and calculated; then a visit to 耐力壁配置 takes the definitions' total again.
// The sheets of the calculation no longer belong to the project: the menu and the dialog left open say so, and
// 新規ファイル asks, since a save would now write the total.
TEST_F(EditsWithdrawSheets, AMultiplierTakenAgainFromTheDefinitionsWithdrawsTheSheets) {
  ASSERT_NO_FATAL_FAILURE(CalculatedAndPrinted());
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::Definitions));
  ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit20, QStringLiteral("0.0")));
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(LowerFloorY(), QStringLiteral("30.32 26.18 0.86 NG"));
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
  ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit1, QStringLiteral("6.1")));
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(LowerFloorY(), QStringLiteral("30.32 57.49 1.90 OK"));
  ASSERT_EQ(PrintTable(), 1);  // the dialog left open prints the 6.1 figures while they hold
  ASSERT_TRUE(LastSheet().contains(QStringLiteral("57.49")));
  // Saved: from here only what the program itself takes again changes the project.
  TestUi().AnswerPath(dir_.filePath(QStringLiteral("typed.jk2")));
  Form_Main->N14->trigger();
  ASSERT_EQ(Project.CurrentFileName, dir_.filePath(QStringLiteral("typed.jk2")));
  Form_Ippan->NoteItems();
  ASSERT_FALSE(ChangedSinceSaved(Project));

  Form_Main->N2->trigger();
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
  EXPECT_EQ(Project.PanelWallMultiplier[1], 2.4);
  ExpectWithdrawn();
  EXPECT_TRUE(NewFileAsksToSave());

  // A new calculation prints the project's own figures.
  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_EQ(LowerFloorY(), QStringLiteral("30.32 26.18 0.86 NG"));
  ASSERT_NO_FATAL_FAILURE(OpenWallQuantityPrint());
  ASSERT_EQ(PrintTable(), 1);
  EXPECT_TRUE(LastSheet().contains(QStringLiteral("26.18")));
}

// The file saved with the typed multiplier, opened again and calculated: a visit to 耐力壁配置 alone takes the total
// again, and the same holds.
TEST_F(EditsWithdrawSheets, AFileWithATypedMultiplierCalculatedThenVisitedWithdrawsTheSheets) {
  ASSERT_NO_FATAL_FAILURE(CalculatedAndPrinted());
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::Definitions));
  ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit20, QStringLiteral("0.0")));
  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
  ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Wall->Edit1, QStringLiteral("6.1")));
  const QString path = dir_.filePath(QStringLiteral("typed.jk2"));
  TestUi().AnswerPath(path);
  Form_Main->N14->trigger();
  ASSERT_EQ(Project.CurrentFileName, path);

  Form_Main->N2->trigger();  // away from 耐力壁配置 before the file is opened again
  Form_Prn->hide();
  TestUi().Clear();
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  ASSERT_EQ(Project.PanelWallMultiplier[1], 6.1);
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(LowerFloorY(), QStringLiteral("30.32 57.49 1.90 OK"));
  Form_Ippan->NoteItems();
  ASSERT_FALSE(ChangedSinceSaved(Project));

  ASSERT_NO_FATAL_FAILURE(WallPage_(WallPage::BearingWalls));
  EXPECT_EQ(Project.PanelWallMultiplier[1], 2.4);
  TestUi().Clear();
  Form_Main->N111->trigger();
  EXPECT_FALSE(Form_Prn->isVisible());
  EXPECT_EQ(TestUi().Messages(), QStringList{kWithdrawn});
  EXPECT_TRUE(NewFileAsksToSave());
}

}  // namespace

namespace {

// The print house saved with its lower floor's X panel walls and its columns in the reverse order, as a file
// written elsewhere may hold them.
QString UnsortedPrintHouse(const QTemporaryDir& dir) {
  auto house = std::make_unique<ProjectData>();
  ProjectFileError error;
  EXPECT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("print_house.jk2")), Project, *house, &error))
      << error.Reason.toStdString();
  const int walls = house->PanelWallCount[Floor1F][DirX];
  const int columns = house->ColumnCount[Floor1F];
  EXPECT_GE(walls, 2);
  EXPECT_GE(columns, 2);
  auto& w = house->PanelWalls[Floor1F][DirX];
  std::reverse(w.begin() + 1, w.begin() + 1 + walls);
  auto& c = house->Columns[Floor1F];
  std::reverse(c.begin() + 1, c.begin() + 1 + columns);
  BuildProjectImage(*house, GeneralItemsFromImage(*house));
  const QString path = dir.filePath(QStringLiteral("unsorted.jk2"));
  QString why;
  EXPECT_TRUE(WriteProjectFile(path, *house, &why)) << why.toStdString();
  return path;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the check and the calculation sort themselves is no edit: a file whose walls and columns they put in order
// is not asked about, and the sheets of the calculation print after further checks.
TEST_F(EditsWithdrawSheets, TheChecksOwnSortsWithdrawNothingAndAskNothing) {
  QTemporaryDir made;
  const QString source = UnsortedPrintHouse(made);
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir_, source));
  const QString path = Project.CurrentFileName;
  Form_InputCheck->hide();
  // The check put the walls and the columns in order: a save would now write another file.
  auto sorted = std::make_unique<ProjectData>(Project);
  BuildProjectImage(*sorted, Form_Ippan->ReadInput());
  QByteArray bytes;
  ASSERT_TRUE(EncodeProjectText(*sorted, &bytes, nullptr));
  ASSERT_NE(bytes, FileBytes(path));
  EXPECT_FALSE(ChangedSinceSaved(Project));

  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(LowerFloorY(), QStringLiteral("30.32 57.49 1.90 OK"));
  Form_Main->N6->trigger();
  Form_InputCheck->hide();
  ASSERT_NO_FATAL_FAILURE(OpenWallQuantityPrint());
  EXPECT_EQ(PrintTable(), 1);
  EXPECT_TRUE(LastSheet().contains(QStringLiteral("57.49")));
  EXPECT_EQ(TestUi().Messages(), QStringList());
  Form_Ippan->NoteItems();
  EXPECT_FALSE(ChangedSinceSaved(Project));
}

}  // namespace
