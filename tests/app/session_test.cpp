// A user's whole session through the real windows, offscreen: the general
// items typed and picked, the key plan and the bearing walls entered with the
// mouse, the definitions changed, then 名付けて保存, 新規ファイル and 既存ファイル
// through the main menu, with the dialogs answered through the recording seam.
// Everything entered must come back from the file, into the project and into
// the windows, and saving again must write the same bytes.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "JkFixtures.h"
#include "SavedWindows.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "UserInput.h"
#include "model/ProjectData.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "plan/Unit_Fuse.h"
#include "walls/Unit_Wall.h"
#include "model/WallWindowState.h"

namespace {

// --- What a user does with the mouse and the keyboard ---

void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Key presses that carry the characters of a text, one each (Japanese too).
void Keys(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QImage Grab(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

QWidget* ActiveChild() {
  QMdiSubWindow* sub = Form_Main->MdiArea()->activeSubWindow();
  return sub ? sub->widget() : nullptr;
}

// --- What the session must get back ---

// The entered data of the project, as the file keeps it.
struct Entered {
  std::array<QString, 121> general;
  int storeyCount = 0;
  PerFloorDir<SegmentList> planWalls, openings;
  PerFloorDir<int> planWallCount, openingCount;
  PerFloor<ColumnList> columns;
  PerFloor<int> columnCount;
  PerFloor<RoomLabelList> roomNames;
  PerFloor<int> roomNameCount;
  PerFloorDir<PlacedWallList> panelWalls, braces, quasiWalls;
  PerFloorDir<int> panelWallCount, braceCount, quasiWallCount;
  PerFloor<RectList> quarterRects, centroidRects;
  PerFloor<int> quarterRectCount, centroidRectCount;
  std::array<double, 7> panelMultipliers{};
  std::array<double, 5> quasiMultipliers{};
  WallWindowState wallWindow;

  static Entered Take() {
    const ProjectData& p = Project;
    Entered e;
    e.general = p.GeneralItemsText;
    e.storeyCount = p.StoreyCount;
    e.planWalls = p.PlanWalls;
    e.planWallCount = p.PlanWallCount;
    e.openings = p.Openings;
    e.openingCount = p.OpeningCount;
    e.columns = p.Columns;
    e.columnCount = p.ColumnCount;
    e.roomNames = p.RoomNames;
    e.roomNameCount = p.RoomNameCount;
    e.panelWalls = p.PanelWalls;
    e.panelWallCount = p.PanelWallCount;
    e.braces = p.Braces;
    e.braceCount = p.BraceCount;
    e.quasiWalls = p.PanelQuasiWalls;
    e.quasiWallCount = p.PanelQuasiWallCount;
    e.quarterRects = p.QuarterRects;
    e.quarterRectCount = p.QuarterRectCount;
    e.centroidRects = p.CentroidRects;
    e.centroidRectCount = p.CentroidRectCount;
    e.panelMultipliers = p.PanelWallMultiplier;
    e.quasiMultipliers = p.PanelQuasiWallMultiplier;
    e.wallWindow = p.WallWindow;
    return e;
  }
  bool operator==(const Entered&) const = default;
};

// The controls of the definitions page.
struct DefinitionsShown {
  std::vector<int> comboIndex;
  QStringList comboText, edits;

  static DefinitionsShown Take() {
    DefinitionsShown d;
    for (int k = 1; k <= kWallComboCount; ++k) {
      d.comboIndex.push_back(Form_Wall->ComboBoxAt(k)->currentIndex());
      d.comboText << Form_Wall->ComboBoxAt(k)->currentText();
    }
    for (int n = 0; n <= kWallLastStoredEdit; ++n)
      if (IsWallStoredEdit(n)) d.edits << Form_Wall->DefinitionEdit(n)->text();
    return d;
  }
  bool operator==(const DefinitionsShown&) const = default;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    savedWindows = std::make_unique<SavedWindows>();
    TestUi().Clear();
    TestUi().onModal = nullptr;
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    TestUi().onModal = nullptr;
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    PickTab(Form_Wall->PageControl1, static_cast<int>(WallPage::Definitions));
    savedWindows->Restore();
    TestUi().Clear();
  }

  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> savedWindows;  // put back at the end
};

TEST_F(SessionTest, EverythingEnteredComesBackFromTheSavedFile) {
  TForm_Ippan& ippan = *Form_Ippan;
  TForm_Fuse& fuse = *Form_Fuse;
  TForm_Wall& wall = *Form_Wall;

  // ---- The general items, as the program starts: typed and picked -------
  Form_Main->N2->trigger();
  ASSERT_EQ(ActiveChild(), Form_Ippan);
  ASSERT_EQ(Project.StoreyCount, 2);
  PickRow(ippan.ListBox1, 1);  // 2階建
  PickRow(ippan.ListBox2, 2);
  PickRow(ippan.ListBox3, 3);
  PickRow(ippan.ListBox4, 2);
  PickRow(ippan.ListBox5, 1);
  PickRow(ippan.ListBox6, 0);
  const struct {
    int edit;
    const char* text;
  } typed[] = {
      {1, "設計　花子"}, {2, "花子設計室"}, {3, "山田邸新築工事"}, {4, "東京都中央区１－２－３"},
      {5, "85.5"},       {6, "62.25"},      {7, "90"},             {8, "64.5"},
      {13, "12.5"},      {14, "30.75"},     {15, "14"},            {16, "33.25"},
      {17, "45"},        {18, "2900"},      {19, "3000"},
  };
  TestUi().Clear();
  for (const auto& t : typed) TypeOver(ippan.EditAt(t.edit), QString::fromUtf8(t.text));
  // The first digit of each storey height is too small on its way to the height.
  EXPECT_EQ(TestUi().Messages(),
            (QStringList{QStringLiteral("2階の階高が小さすぎです！"), QStringLiteral("1階の階高が小さすぎです！")}));
  const GeneralItemsInput generalTyped = ippan.ReadInput();

  // ---- The key plan, opened from the menu: leaving the general items applies them
  TestUi().Clear();
  Form_Main->N3->trigger();
  QApplication::processEvents();
  ASSERT_EQ(ActiveChild(), Form_Fuse);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_EQ(Project.GridModule, 985);
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor2F], 2900);
  EXPECT_DOUBLE_EQ(Project.ExposedArea[Floor1F][DirY], 33.25);
  EXPECT_EQ(Project.GeneralItemsText[3], QStringLiteral("山田邸新築工事"));

  QWidget* plan1F = fuse.PaintBoxOf(Floor1F);
  QWidget* plan2F = fuse.PaintBoxOf(Floor2F);
  // Walls: two presses, the band following the mouse between them.
  Click(fuse.SpeedButton5);
  Press(plan1F, 106, 293);
  Move(plan1F, 150, 296);
  Press(plan1F, 184, 304);
  Press(plan1F, 200, 304);
  Press(plan1F, 203, 498);
  // An opening of the kind picked.
  Click(fuse.SpeedButton6);
  PickRow(fuse.ListBox6, 1);  // マド
  Press(plan1F, 256, 320);
  Press(plan1F, 352, 322);
  // Columns of the size picked.
  Click(fuse.SpeedButton4);
  PickRow(fuse.ListBox4, 2);  // 120
  Press(plan1F, 130, 421);
  PickRow(fuse.ListBox4, 1);  // 105
  Press(plan1F, 201, 297);
  // A room name, answered through its dialog.
  Click(fuse.SpeedButton32);
  TestUi().onModal = [](ModalForm form, const UiAnswer& a) {
    EXPECT_EQ(form, ModalForm::RoomName);
    Project.CurrentRoomName = a.text;  // what the dialog leaves on its way
  };
  TestUi().Answer(UiAnswer{MsgResult::Ok, {}, true, QStringLiteral("和室①")});
  Press(plan1F, 203, 702);
  TestUi().onModal = nullptr;
  // A wall on the upper floor.
  PickTab(fuse.PageControl4, 1);
  Click(fuse.SpeedButton5);
  Press(plan2F, 104, 600);
  Press(plan2F, 296, 600);
  PickTab(fuse.PageControl4, 0);

  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  ASSERT_EQ(Project.PlanWallCount[Floor1F][DirX], 1);
  EXPECT_EQ(Project.PlanWalls[Floor1F][DirX][1], (PlanSegment{104, 296, 184, 296, 0, 0, 0}));
  ASSERT_EQ(Project.PlanWallCount[Floor1F][DirY], 1);
  EXPECT_EQ(Project.PlanWalls[Floor1F][DirY][1], (PlanSegment{200, 496, 200, 304, 0, 0, 0}));
  ASSERT_EQ(Project.OpeningCount[Floor1F][DirX], 1);
  EXPECT_EQ(Project.Openings[Floor1F][DirX][1], (PlanSegment{256, 320, 352, 320, 3, 0, 0}));
  ASSERT_EQ(Project.ColumnCount[Floor1F], 2);
  EXPECT_EQ(QPoint(Project.Columns[Floor1F][1].X, Project.Columns[Floor1F][1].Y), QPoint(128, 424));
  EXPECT_EQ(Project.Columns[Floor1F][1].Size, 3);
  EXPECT_EQ(QPoint(Project.Columns[Floor1F][2].X, Project.Columns[Floor1F][2].Y), QPoint(200, 296));
  EXPECT_EQ(Project.Columns[Floor1F][2].Size, 2);
  ASSERT_EQ(Project.RoomNameCount[Floor1F], 1);
  EXPECT_EQ(Project.RoomNames[Floor1F][1], (RoomLabel{"200", "704", QStringLiteral("和室①")}));
  ASSERT_EQ(Project.PlanWallCount[Floor2F][DirX], 1);
  EXPECT_EQ(Project.PlanWalls[Floor2F][DirX][1], (PlanSegment{104, 600, 296, 600, 0, 0, 0}));

  // ---- The bearing-wall window, opened from the menu ----------------------
  Form_Main->N5->trigger();
  QApplication::processEvents();
  ASSERT_EQ(ActiveChild(), Form_Wall);
  PickTab(wall.PageControl1, static_cast<int>(WallPage::Definitions));
  // A specification picked from its list writes its multiplier into the face,
  // a face typed over changes the total, a name of one's own is typed.
  PickItem(wall.ComboBox1, 5);  // 耐力なし材
  EXPECT_EQ(wall.Edit20->text(), QStringLiteral("0.0"));
  TypeOver(wall.Edit21, QStringLiteral("1.8"));
  EXPECT_EQ(wall.Edit36->text(), QStringLiteral("1.8"));
  PickItem(wall.ComboBox9, 2);
  QLineEdit* name9 = wall.ComboBox9->lineEdit();
  name9->setFocus();
  name9->selectAll();
  Keys(name9, QStringLiteral("自社仕様"));
  TypeOver(wall.Edit5, QStringLiteral("自社仕様Ｂ"));
  wall.Edit20->setFocus();
  const DefinitionsShown definitionsEntered = DefinitionsShown::Take();
  EXPECT_EQ(Project.WallWindow.ComboIndex[1], 5);
  EXPECT_EQ(Project.WallWindow.ComboText[9], QStringLiteral("自社仕様"));
  EXPECT_EQ(Project.WallWindow.Edit(5), QStringLiteral("自社仕様Ｂ"));

  // A panel wall of kind 1 takes the total the page shows, then a brace.
  PickTab(wall.PageControl1, static_cast<int>(WallPage::BearingWalls));
  EXPECT_EQ(wall.Edit1->text(), QStringLiteral("1.8"));
  QWidget* walls1F = wall.PaintBox41;
  Press(walls1F, 104, 296);
  Move(walls1F, 150, 300);
  Press(walls1F, 184, 296);
  Click(wall.SpeedButton2);
  PickRow(wall.ListBox2, 4);
  Press(walls1F, 200, 304);
  Press(walls1F, 200, 400);
  EXPECT_EQ(Project.PanelWalls[Floor1F][DirX][1], (PlacedWall{104, 296, 184, 296, 1, 0, 0}));
  EXPECT_EQ(Project.Braces[Floor1F][DirY][1], (PlacedWall{200, 400, 200, 304, 5, 3, 0}));
  EXPECT_DOUBLE_EQ(Project.PanelWallMultiplier[1], 1.8);

  // A quasi wall of the kind checked, its multiplier typed, with a reduction.
  PickTab(wall.PageControl1, static_cast<int>(WallPage::QuasiWalls));
  Click(wall.RadioButton9);
  TypeOver(wall.Edit9, QStringLiteral("2.5"));
  Click(wall.RadioButton13);
  TypeOver(wall.Edit13, QStringLiteral("0.39"));
  Press(wall.PaintBox61, 104, 600);
  Press(wall.PaintBox61, 296, 600);
  EXPECT_EQ(Project.PanelQuasiWalls[Floor1F][DirX][1], (PlacedWall{104, 600, 296, 600, 3, 39, 0}));
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[3], 2.5);

  // Rectangles: a quarter and a centroid rectangle of the kind picked.
  PickTab(wall.PageControl1, static_cast<int>(WallPage::QuarterRects));
  Press(wall.PaintBox21, 256, 384);
  Press(wall.PaintBox21, 128, 512);
  EXPECT_EQ(Project.QuarterRects[Floor1F][1], (PlacedRect{128, 512, 256, 384, 1}));
  PickTab(wall.PageControl1, static_cast<int>(WallPage::CentroidRects));
  PickRow(wall.ListBox7, 2);
  Press(wall.PaintBox51, 32, 928);
  Press(wall.PaintBox51, 128, 800);
  EXPECT_EQ(Project.CentroidRects[Floor1F][1], (PlacedRect{32, 928, 128, 800, 3}));
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();

  const QImage keyPlanEntered = Grab(plan1F);
  const QImage wallPlanEntered = Grab(walls1F);

  // ---- 名付けて保存, the dialog proposing the plan name ------------------
  const QString path = dir.filePath(QStringLiteral("山田邸.jk2"));
  TestUi().Clear();
  TestUi().AnswerPath(path);
  Form_Main->N14->trigger();
  ASSERT_EQ(TestUi().Events().size(), 1u) << TestUi().Messages().join('|').toStdString();
  EXPECT_EQ(TestUi().Events()[0].kind, UiEvent::SaveFile);
  EXPECT_EQ(TestUi().Events()[0].extra, QStringLiteral("山田邸新築工事.jk2"));
  const QByteArray saved = FileBytes(path);
  ASSERT_EQ(Lines(saved).size(), kProjectFileLines);
  EXPECT_EQ(Project.CurrentFileName, path);
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);
  // The file keeps the item picked in a specification list, not the text it
  // shows. A list never touched since the start has its first item picked (the
  // window's first activation picked it) and comes back so. A list holding a
  // typed name comes back with nothing picked and no text; names of one's own
  // go into the four name edits, which the file keeps.
  Entered entered = Entered::Take();
  DefinitionsShown definitionsBack = definitionsEntered;
  for (int k : {2, 3, 4, 7, 8, 11, 12}) ASSERT_EQ(entered.wallWindow.ComboIndex[k], 0) << k;
  ASSERT_EQ(entered.wallWindow.ComboIndex[9], -1);
  entered.wallWindow.ComboText[9].clear();
  definitionsBack.comboText[8].clear();

  // ---- 新規ファイル: the project is reset and the windows show it --------
  TestUi().Clear();
  DiscardChangesOnNextCommand();
  Form_Main->N11->trigger();
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ"));
  EXPECT_EQ(Project.CurrentFileName, QString());
  EXPECT_EQ(ActiveChild(), Form_Ippan);
  for (Floor f : {Floor1F, Floor2F}) {
    EXPECT_EQ(Project.ColumnCount[f], 0);
    EXPECT_EQ(Project.RoomNameCount[f], 0);
    EXPECT_EQ(Project.QuarterRectCount[f], 0);
    EXPECT_EQ(Project.CentroidRectCount[f], 0);
    for (Dir d : {DirX, DirY}) {
      EXPECT_EQ(Project.PlanWallCount[f][d], 0);
      EXPECT_EQ(Project.OpeningCount[f][d], 0);
      EXPECT_EQ(Project.PanelWallCount[f][d], 0);
      EXPECT_EQ(Project.BraceCount[f][d], 0);
      EXPECT_EQ(Project.PanelQuasiWallCount[f][d], 0);
    }
  }
  const GeneralItemsInput fresh = ippan.ReadInput();
  EXPECT_EQ(fresh.Edit[3], QString());
  EXPECT_EQ(fresh.Edit[18], QStringLiteral("00.00"));
  EXPECT_EQ(fresh.ListIndex, (std::array<int, 7>{-1, 0, 0, 0, 0, 0, 1}));
  // The plans are empty again: where the walls were the plans show none.
  const QImage keyPlanNew = Grab(plan1F);
  const QImage wallPlanNew = Grab(walls1F);
  EXPECT_NE(keyPlanNew.pixelColor(150, 296), keyPlanEntered.pixelColor(150, 296));
  EXPECT_NE(wallPlanNew.pixelColor(140, 299), wallPlanEntered.pixelColor(140, 299));
  EXPECT_EQ(wallPlanEntered.pixelColor(140, 299), QColor(0, 255, 255));

  // A new project picks item 0 of every specification list; the other
  // definitions stay. Change them so the file has to bring them back.
  for (int k = 1; k <= kWallComboCount; ++k) EXPECT_EQ(Project.WallWindow.ComboIndex[k], 0) << k;
  PickItem(wall.ComboBox2, 1);
  TypeOver(wall.Edit5, QStringLiteral("別の名前"));
  wall.Edit20->setFocus();
  ASSERT_FALSE(DefinitionsShown::Take() == definitionsEntered);

  // ---- 既存ファイル: everything comes back --------------------------------
  TestUi().Clear();
  DiscardChangesOnNextCommand();
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  EXPECT_EQ(Project.CurrentFileName, path);
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);

  // The project data.
  const Entered loaded = Entered::Take();
  EXPECT_EQ(loaded.general, entered.general);
  EXPECT_EQ(loaded.storeyCount, entered.storeyCount);
  EXPECT_TRUE(loaded.planWalls == entered.planWalls && loaded.planWallCount == entered.planWallCount);
  EXPECT_TRUE(loaded.openings == entered.openings && loaded.openingCount == entered.openingCount);
  EXPECT_TRUE(loaded.columns == entered.columns && loaded.columnCount == entered.columnCount);
  EXPECT_TRUE(loaded.roomNames == entered.roomNames && loaded.roomNameCount == entered.roomNameCount);
  EXPECT_TRUE(loaded.panelWalls == entered.panelWalls && loaded.panelWallCount == entered.panelWallCount);
  EXPECT_TRUE(loaded.braces == entered.braces && loaded.braceCount == entered.braceCount);
  EXPECT_TRUE(loaded.quasiWalls == entered.quasiWalls && loaded.quasiWallCount == entered.quasiWallCount);
  EXPECT_TRUE(loaded.quarterRects == entered.quarterRects &&
              loaded.quarterRectCount == entered.quarterRectCount);
  EXPECT_TRUE(loaded.centroidRects == entered.centroidRects &&
              loaded.centroidRectCount == entered.centroidRectCount);
  EXPECT_EQ(loaded.panelMultipliers, entered.panelMultipliers);
  EXPECT_EQ(loaded.quasiMultipliers, entered.quasiMultipliers);
  EXPECT_TRUE(loaded.wallWindow == entered.wallWindow);
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor1F], 3000);
  EXPECT_DOUBLE_EQ(Project.FloorArea[Floor2F], 62.25);

  // The general-items controls.
  const GeneralItemsInput generalLoaded = ippan.ReadInput();
  for (const auto& t : typed)
    EXPECT_EQ(generalLoaded.Edit[t.edit], generalTyped.Edit[t.edit]) << "Edit" << t.edit;
  EXPECT_EQ(generalLoaded.ListIndex, generalTyped.ListIndex);

  // The definitions page controls.
  EXPECT_TRUE(DefinitionsShown::Take() == definitionsBack);
  EXPECT_EQ(wall.ComboBox1->currentIndex(), 5);
  EXPECT_EQ(wall.ComboBox1->currentText(), QStringLiteral("耐力なし材"));
  EXPECT_EQ(wall.ComboBox9->currentIndex(), -1);
  EXPECT_EQ(wall.ComboBox9->currentText(), QString());
  EXPECT_EQ(wall.Edit5->text(), QStringLiteral("自社仕様Ｂ"));
  EXPECT_EQ(wall.Edit36->text(), QStringLiteral("1.8"));

  // The plans show what was entered.
  EXPECT_EQ(Grab(plan1F), keyPlanEntered);
  EXPECT_EQ(Grab(walls1F), wallPlanEntered);

  // ---- 上書保存 writes the same bytes ------------------------------------
  TestUi().Clear();
  Form_Main->N13->trigger();
  EXPECT_TRUE(TestUi().Events().empty());
  EXPECT_EQ(FileBytes(path), saved);
}

}  // namespace
