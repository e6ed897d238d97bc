// The key plan entered with the mouse through the real window, offscreen:
// walls and openings by two presses with the rubber band between them, columns
// and room names by one press, deletion by a right press, the 200 % mapping,
// and presses on a plan whose page is not the active one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <map>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "draw/Canvas.h"
#include "plan/Unit_Fuse.h"

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->installEventFilter(this);
  }
  // Lets pending repaints happen, then returns the paints counted and starts anew.
  std::map<QObject*, int> Take() {
    QApplication::processEvents();
    std::map<QObject*, int> out;
    out.swap(paints_);
    return out;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_[watched];
    return false;
  }

 private:
  std::map<QObject*, int> paints_;
};

// What the exclusive-or band leaves on a pixel of the colour given.
QColor XorAqua(const QColor& c) { return QColor::fromRgb((c.rgb() ^ clAqua.rgb()) | 0xff000000u); }

class KeyPlanMouseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
  void SetUp() override {
    // Leave the general items first: their apply would take the storey count
    // from the window's list.
    ShowForm(Form_Calc);
    ResetProjectData(Project);
    TestUi().Clear();
    TestUi().onModal = nullptr;
    Form_Main->N3Click();  // 100 %, shown maximized, activated: 1F tab, column mode
    QApplication::processEvents();
    ASSERT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Fuse));
    ASSERT_TRUE(Form_Fuse->PageControl4->isTabVisible(1));
    ASSERT_EQ(Form_Fuse->InputMode(), KeyPlanMode::Column);
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().onModal = nullptr;
  }

  static TPaintBox* Box(Floor f) { return Form_Fuse->PaintBoxOf(f); }
  static void Click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void ClickTab(int index) {
    QTabBar* bar = Form_Fuse->PageControl4->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  static void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // A press and its release at (x, y) of a paint box, in the box's pixels.
  static void Press(Floor f, int x, int y, Qt::MouseButton button = Qt::LeftButton) { ::Press(Box(f), x, y, button); }
  static void Move(Floor f, int x, int y) { ::Move(Box(f), x, y); }
  static QImage Grab(Floor f) { return Box(f)->grab().toImage(); }
  static std::vector<Seg> Walls(Floor f, Dir d) {
    return Entries(Project.PlanWalls[f][d], Project.PlanWallCount[f][d]);
  }
  static std::vector<Seg> Openings(Floor f, Dir d) {
    return Entries(Project.Openings[f][d], Project.OpeningCount[f][d]);
  }
};

TEST_F(KeyPlanMouseTest, WallByTwoPressesWithTheBandBetweenThem) {
  PaintCounter paints{Box(Floor1F), Box(Floor2F)};
  Click(Form_Fuse->SpeedButton5);
  const QImage plain = Grab(Floor1F);
  paints.Take();

  // The first press only takes the point.
  Press(Floor1F, 106, 293);
  EXPECT_EQ(Project.ClickCount, 1);
  EXPECT_TRUE(Walls(Floor1F, DirX).empty());

  // The band follows the mouse from the snapped first point (104, 296): a
  // band two pixels across, in exclusive-or over the plan, only on the plan pressed.
  paints.Take();
  Move(Floor1F, 200, 296);
  EXPECT_EQ(paints.Take(), (std::map<QObject*, int>{{Box(Floor1F), 1}}));
  QImage img = Grab(Floor1F);
  for (QPoint at : {QPoint(104, 296), QPoint(150, 295), QPoint(150, 296), QPoint(200, 296)}) {
    SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
    EXPECT_EQ(img.pixelColor(at), XorAqua(plain.pixelColor(at)));
  }
  EXPECT_EQ(img.pixelColor(150, 298), plain.pixelColor(150, 298));

  // Moved on, the band leaves its old place.
  Move(Floor1F, 104, 500);
  img = Grab(Floor1F);
  EXPECT_EQ(img.pixelColor(150, 296), plain.pixelColor(150, 296));
  EXPECT_EQ(img.pixelColor(104, 400), XorAqua(plain.pixelColor(104, 400)));

  // The second press stores the wall on the row of the first and clears the band.
  paints.Take();
  Press(Floor1F, 184, 304);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_EQ(Walls(Floor1F, DirX), (std::vector<Seg>{{104, 296, 184, 296, 0}}));
  EXPECT_TRUE(Walls(Floor1F, DirY).empty());
  EXPECT_TRUE(TestUi().Messages().isEmpty());
  EXPECT_EQ(paints.Take(), (std::map<QObject*, int>{{Box(Floor1F), 1}}));
  img = Grab(Floor1F);
  EXPECT_EQ(img.pixelColor(104, 400), plain.pixelColor(104, 400));
  EXPECT_NE(img.pixelColor(150, 296), plain.pixelColor(150, 296));  // the wall itself

  // Once done, the mouse draws no band; an element shorter than 16 px is
  // dropped without a repaint, and the next press is a first press again.
  paints.Take();  // the grab's own paint
  Move(Floor1F, 300, 600);
  EXPECT_TRUE(paints.Take().empty());
  Press(Floor1F, 400, 600);
  paints.Take();
  Press(Floor1F, 408, 600);
  EXPECT_TRUE(paints.Take().empty());
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_EQ(Project.PlanWallCount[Floor1F][DirX], 1);
  Press(Floor1F, 400, 600);
  EXPECT_EQ(Project.ClickCount, 1);
}

TEST_F(KeyPlanMouseTest, OpeningTakesTheKindPickedInTheKindList) {
  Click(Form_Fuse->SpeedButton6);
  ClickRow(Form_Fuse->ListBox6, 1);  // "マド"
  Press(Floor1F, 200, 304);
  Press(Floor1F, 203, 402);
  EXPECT_EQ(Openings(Floor1F, DirY), (std::vector<Seg>{{200, 400, 200, 304, 3}}));
  ClickRow(Form_Fuse->ListBox6, 0);  // "戸（掃出し）"
  Press(Floor1F, 352, 320);
  Press(Floor1F, 256, 320);
  EXPECT_EQ(Openings(Floor1F, DirX), (std::vector<Seg>{{256, 320, 352, 320, 2}}));
  EXPECT_TRUE(Walls(Floor1F, DirX).empty());
  EXPECT_TRUE(Walls(Floor1F, DirY).empty());
}

TEST_F(KeyPlanMouseTest, ColumnTakesTheSizePickedInTheSizeListAndIsOverwrittenInPlace) {
  PaintCounter paints{Box(Floor1F)};
  ClickRow(Form_Fuse->ListBox4, 2);  // "120"
  paints.Take();
  Press(Floor1F, 130, 421);
  ASSERT_EQ(Project.ColumnCount[Floor1F], 1);
  const PlanColumn& c = Project.Columns[Floor1F][1];
  EXPECT_EQ(QPoint(c.X, c.Y), QPoint(128, 424));
  EXPECT_EQ(c.Size, 3);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_EQ(paints.Take(), (std::map<QObject*, int>{{Box(Floor1F), 1}}));

  ClickRow(Form_Fuse->ListBox4, 1);  // "105" on the same point
  Press(Floor1F, 127, 426);
  EXPECT_EQ(Project.ColumnCount[Floor1F], 1);
  EXPECT_EQ(c.Size, 2);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("入力が重複しています。\r上書きします！")});
}

// A quick second click arrives as a double click: it is a press like any other.
TEST_F(KeyPlanMouseTest, AQuickSecondClickIsASecondPress) {
  auto doubleClick = [](Floor f, int x, int y) {
    const QPointF at(x, y), global = Box(f)->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(Box(f), &e);
    }
  };
  // A column, then the same column again: the overwrite.
  doubleClick(Floor1F, 320, 512);
  EXPECT_EQ(Project.ColumnCount[Floor1F], 1);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("入力が重複しています。\r上書きします！")});

  // A wall's two presses on one point: too short, dropped, and the input ends.
  Click(Form_Fuse->SpeedButton5);
  doubleClick(Floor1F, 320, 512);
  EXPECT_EQ(Project.ClickCount, 0);
  EXPECT_TRUE(Walls(Floor1F, DirX).empty());
}

TEST_F(KeyPlanMouseTest, RoomNameIsAnsweredThroughTheDialog) {
  Click(Form_Fuse->SpeedButton32);
  TestUi().onModal = [](ModalForm form, const UiAnswer& a) {
    EXPECT_EQ(form, ModalForm::RoomName);
    Project.CurrentRoomName = a.text;  // what the dialog leaves on its way
  };
  TestUi().Answer(UiAnswer{MsgResult::Ok, {}, true, QStringLiteral("台所")});
  Press(Floor1F, 203, 702);
  ASSERT_EQ(Project.RoomNameCount[Floor1F], 1);
  const RoomLabel& label = Project.RoomNames[Floor1F][1];
  EXPECT_EQ(label.X, QStringLiteral("200"));
  EXPECT_EQ(label.Y, QStringLiteral("704"));
  EXPECT_EQ(label.Name, QStringLiteral("台所"));

  // Closed with "キャンセル": nothing stored.
  TestUi().Answer(UiAnswer{MsgResult::Cancel, {}, false, QStringLiteral("居間")});
  Press(Floor1F, 400, 500);
  EXPECT_EQ(Project.RoomNameCount[Floor1F], 1);
  EXPECT_EQ(Project.RoomNames[Floor1F][2].Name, QStringLiteral("0"));
  EXPECT_EQ(Project.ClickCount, 0);
}

TEST_F(KeyPlanMouseTest, RightPressDeletesWhatTheModeEnters) {
  // Entered with the mouse: a column, and two walls that meet at (320, 512).
  Press(Floor1F, 320, 512);
  Click(Form_Fuse->SpeedButton5);
  Press(Floor1F, 192, 512);
  Press(Floor1F, 320, 512);
  Press(Floor1F, 320, 512);
  Press(Floor1F, 320, 640);
  ASSERT_EQ(Walls(Floor1F, DirX), (std::vector<Seg>{{192, 512, 320, 512, 0}}));
  ASSERT_EQ(Walls(Floor1F, DirY), (std::vector<Seg>{{320, 640, 320, 512, 0}}));

  PaintCounter paints{Box(Floor1F)};
  // With a first point pending, a right press deletes no wall and keeps the point.
  Press(Floor1F, 100, 100);
  Press(Floor1F, 320, 512, Qt::RightButton);
  EXPECT_EQ(Project.PlanWallCount[Floor1F][DirX] + Project.PlanWallCount[Floor1F][DirY], 2);
  EXPECT_EQ(Project.ClickCount, 1);
  Press(Floor1F, 100, 100);  // dropped: too short
  EXPECT_EQ(Project.ClickCount, 0);
  paints.Take();

  // In wall mode the junction takes both walls and leaves the column.
  Press(Floor1F, 318, 514, Qt::RightButton);
  EXPECT_TRUE(Walls(Floor1F, DirX).empty());
  EXPECT_TRUE(Walls(Floor1F, DirY).empty());
  EXPECT_EQ(Project.ColumnCount[Floor1F], 1);
  EXPECT_EQ(paints.Take(), (std::map<QObject*, int>{{Box(Floor1F), 1}}));

  // In column mode the column goes.
  Click(Form_Fuse->SpeedButton4);
  Press(Floor1F, 320, 512, Qt::RightButton);
  EXPECT_EQ(Project.ColumnCount[Floor1F], 0);
  EXPECT_EQ(Project.Columns[Floor1F][1].X, 0);
}

TEST_F(KeyPlanMouseTest, At200ThePressIsSnappedToTheScreenLatticeAndTakenBackToThePlan) {
  Click(Form_Fuse->SpeedButton200);
  Click(Form_Fuse->SpeedButton5);
  const QImage plain = Grab(Floor1F);
  Press(Floor1F, 181, 555);  // screen lattice (176, 560), plan (104, 296)
  EXPECT_EQ(QPoint(Project.RubberBandAnchorX, Project.RubberBandAnchorY), QPoint(176, 560));
  // The band runs in screen pixels of the 200 % view.
  Move(Floor1F, 400, 560);
  const QImage img = Grab(Floor1F);
  EXPECT_EQ(img.pixelColor(300, 560), XorAqua(plain.pixelColor(300, 560)));
  Press(Floor1F, 337, 570);  // screen (336, 576), plan (184, 304)
  EXPECT_EQ(Walls(Floor1F, DirX), (std::vector<Seg>{{104, 296, 184, 296, 0}}));

  // The corner X0, Y0 at the screen point (96, 1760); the lattice point below
  // it in the margin is clamped onto the grid when stored.
  Click(Form_Fuse->SpeedButton4);
  Press(Floor1F, 97, 1759);
  Press(Floor1F, 160, 1830);
  ASSERT_EQ(Project.ColumnCount[Floor1F], 2);
  EXPECT_EQ(QPoint(Project.Columns[Floor1F][1].X, Project.Columns[Floor1F][1].Y), QPoint(64, 896));
  EXPECT_EQ(QPoint(Project.Columns[Floor1F][2].X, Project.Columns[Floor1F][2].Y), QPoint(96, 896));
}

TEST_F(KeyPlanMouseTest, APendingFirstPointCompletesOnTheOtherFloor) {
  Click(Form_Fuse->SpeedButton5);
  Press(Floor1F, 104, 296);
  ClickTab(1);
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan2F);
  Click(Form_Fuse->SpeedButton5);  // the tab change went back to column mode
  Move(Floor2F, 150, 296);         // the band follows on the plan now shown
  EXPECT_EQ(Project.CursorX, 150);
  Press(Floor2F, 184, 296);
  EXPECT_EQ(Walls(Floor2F, DirX), (std::vector<Seg>{{104, 296, 184, 296, 0}}));
  EXPECT_TRUE(Walls(Floor1F, DirX).empty());
}

TEST_F(KeyPlanMouseTest, PressesOnAPlanWhosePageIsNotActiveStartNothingAndDeleteNothing) {
  struct Case {
    int tab;       // the tab shown
    PageCode pageCode;  // the page code in force
    Floor pressed;
  } cases[] = {
      {0, PageCode::KeyPlan2F, Floor1F},  // the 1F plan while the 2F code is in force
      {1, PageCode::KeyPlan1F, Floor2F},  // the 2F plan while the 1F code is in force
      {0, PageCode::KeyPlan1F, Floor2F},  // the hidden 2F plan
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " code " << PageCodeValue(c.pageCode) << " floor " << c.pressed);
    ResetProjectData(Project);
    for (Floor f : {Floor1F, Floor2F}) {
      PlanSegment& w = Project.PlanWalls[f][DirX][1];
      w.X1 = 96, w.Y1 = 320, w.X2 = 416, w.Y2 = 320;
      Project.PlanWallCount[f][DirX] = 1;
    }
    ClickTab(c.tab);
    Click(Form_Fuse->SpeedButton5);
    Project.ActivePageCode = c.pageCode;
    Project.CursorX = 0;
    const int middle = Project.MiddleClickCount;

    Press(c.pressed, 160, 400);
    Move(c.pressed, 200, 400);
    Press(c.pressed, 300, 400);
    Press(c.pressed, 160, 320, Qt::RightButton);
    EXPECT_EQ(Project.ClickCount, 0);
    for (Floor f : {Floor1F, Floor2F}) {
      EXPECT_EQ(Walls(f, DirX), (std::vector<Seg>{{96, 320, 416, 320, 0}}));
      EXPECT_TRUE(Walls(f, DirY).empty());
    }
    EXPECT_EQ(Project.CursorX, 0);

    // A middle press counts on every plan.
    Press(c.pressed, 160, 400, Qt::MiddleButton);
    EXPECT_EQ(Project.MiddleClickCount, middle + 1);
    ClickTab(0);
  }
}

}  // namespace
