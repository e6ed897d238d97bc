// The check request through the main menu shows this run's findings and buttons in the input-check window,
// 戻る brings back the input windows, and a save after a check keeps what the check sorted; the real windows,
// offscreen.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "app/SavedWindows.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "file/ProjectFile.h"
#include "model/ProjectData.h"
#include "plan/Unit_Fuse.h"
#include "walls/Unit_Wall.h"

namespace {

// The memo is compared whole and in order, so a line left over from an earlier house, or one
// missing, fails the test.
const QStringList kOneStoreyMemo{
    QStringLiteral("１階X方向準耐力壁等の入力が不十分です。しかし"),
    QStringLiteral("平屋建では直下率計算書は不要"),
    QStringLiteral("壁量・四分割法・柱小径計算結果を表示します！"),
};

// The first finding appears twice, so the memo must keep repeated findings as separate lines; the
// last line says the calculation is stopped.
const QStringList kCheckStopsMemo{
    QStringLiteral("1階　Y6通 X3を始点とするX方向開口が柱に接続していません！"),
    QStringLiteral("1階　Y6通 X3を始点とするX方向開口が柱に接続していません！"),
    QStringLiteral("1階　X6通 Y5を始点とするY方向開口が壁と重複しています！"),
    QStringLiteral("1階1/4矩形の入力が不十分です"),
    QStringLiteral("1階重心矩形の入力が不十分です"),
    QStringLiteral("1階　X3通 Y2を始点とするY方向筋カイが柱に接続していません！"),
    QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！"),
};

class InputCheckWindowTest : public ::testing::Test {
 protected:
  // The window snapshot is taken before any test changes the windows, and TestUi is cleared so
  // answers and messages from earlier tests cannot leak in.
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    saved = std::make_unique<SavedWindows>();
    TestUi().Clear();
  }
  // A queued answer still pending means a dialog the test expected never appeared. The check
  // window is hidden before the saved window states are restored.
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    Form_InputCheck->hide();
    saved->Restore();
  }

  // Opens a copy of an acceptance house through 既存ファイル.
  QString Open(const QString& name) {
    // The house is copied into the temporary directory so a later save overwrites the copy and
    // never the test data. The old file is removed first because QFile::copy does not overwrite an
    // existing file.
    const QString path = dir.filePath(name + QStringLiteral(".jk2"));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("acceptance/") + name + QStringLiteral(".jk2")), path));
    // The queued path is what the open dialog of OpenProjectCommand receives.
    TestUi().AnswerPath(path);
    OpenProjectCommand();
    EXPECT_EQ(Project.CurrentFileName, path);
    TestUi().Clear();  // the range warnings the general items give for the loaded texts
    return path;
  }

  // Index n holds Button n's enabled state. Slots 0 and 2 stay false because the window has no
  // such buttons. For example, {false, true, false, true, true, false, true} means buttons 1, 3, 4
  // and 6 are on and 5 is off.
  std::array<bool, 7> Buttons() const {
    std::array<bool, 7> b{};
    for (int n : {1, 3, 4, 5, 6}) b[static_cast<std::size_t>(n)] = Form_InputCheck->ButtonAt(n)->isEnabled();
    return b;
  }

  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> saved;
};

TEST_F(InputCheckWindowTest, MenuShowsOnlyThisRunsFindingsAndButtons) {
  Open(QStringLiteral("check-stops"));
  // The window is hidden first, so the visibility check shows that the menu command itself opened
  // it.
  Form_InputCheck->hide();
  Form_Main->N6->trigger();
  EXPECT_TRUE(Form_InputCheck->isVisible());
  EXPECT_EQ(Form_InputCheck->MemoLines(), kCheckStopsMemo);
  // When the check stops, only 戻る (Button6) stays enabled.
  EXPECT_EQ(Buttons(), (std::array<bool, 7>{false, false, false, false, false, false, true}));
  EXPECT_EQ(Form_InputCheck->Memo1->font().family(), QStringLiteral("MS Pゴシック"));
  EXPECT_EQ(Form_InputCheck->Memo1->font().pointSize(), 11);

  // A second house: the memo holds its findings only, and the buttons open again.
  Open(QStringLiteral("one-storey"));
  Form_Main->N6->trigger();
  EXPECT_EQ(Form_InputCheck->MemoLines(), kOneStoreyMemo);
  // The second house enables its buttons again, so state from the stopping house does not carry
  // over; 直下率計算 stays off for one storey.
  EXPECT_EQ(Buttons(), (std::array<bool, 7>{false, true, false, true, true, false, true}));
  // Running the check again on the same house must replace the memo, not append to it.
  Form_Main->N6->trigger();
  EXPECT_EQ(Form_InputCheck->MemoLines(), kOneStoreyMemo);
  EXPECT_EQ(Project.ZoomPercent, 100);
  EXPECT_EQ(Project.CheckKeyPlanFlag, 1);
  EXPECT_EQ(Project.CheckWallPlanFlag, 1);
  EXPECT_TRUE(TestUi().Messages().isEmpty());
}

TEST_F(InputCheckWindowTest, ReturnShowsBothInputWindowsMaximizedWallWindowInFront) {
  Open(QStringLiteral("one-storey"));
  Form_Main->N6->trigger();
  // Both sub-windows are minimized so the test can show that 戻る brings them back.
  for (QWidget* w : {static_cast<QWidget*>(Form_Fuse), static_cast<QWidget*>(Form_Wall)})
    Form_Main->SubWindowOf(w)->showMinimized();
  // Clicking through QTest goes through the button's real clicked connection rather than calling
  // the handler directly.
  QTest::mouseClick(Form_InputCheck->Button6, Qt::LeftButton);
  EXPECT_FALSE(Form_InputCheck->isVisible());
  // The key-plan window came up first and handed its maximized state on to the
  // bearing-wall window, as maximized children of a frame do.
  QMdiSubWindow* fuse = Form_Main->SubWindowOf(Form_Fuse);
  EXPECT_TRUE(fuse->isVisible() && !fuse->isMinimized());
  EXPECT_TRUE(Form_Main->SubWindowOf(Form_Wall)->isMaximized());
  EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Wall));
}

TEST_F(InputCheckWindowTest, ReturnDoesNothingBeforeACheck) {
  // A CheckKeyPlanFlag of 0 stands for no check having run; in that case Button6Click must leave
  // both the window and the active sub-window as they are.
  Project.CheckKeyPlanFlag = 0;
  Form_InputCheck->show();
  Form_Main->MdiArea()->setActiveSubWindow(Form_Main->SubWindowOf(Form_Ippan));
  Form_InputCheck->Button6Click();
  EXPECT_TRUE(Form_InputCheck->isVisible());
  EXPECT_EQ(Form_Main->MdiArea()->activeSubWindow(), Form_Main->SubWindowOf(Form_Ippan));
}

TEST_F(InputCheckWindowTest, MultiplierNotInTenthsRefusesTheRequestAndChangesNothing) {
  Open(QStringLiteral("check-stops"));
  Form_InputCheck->hide();
  // Kind 1 is placed on 1F; an unplaced kind with such a value would pass.
  Project.PanelWallMultiplier[1] = 2.45;
  // This full copy of the project is compared list by list afterwards, showing that the refusal
  // neither sorted nor computed anything.
  const auto before = std::make_unique<ProjectData>(Project);
  Form_Main->N6->trigger();
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("面材の壁倍率（種別1）が0.1単位ではありません！")});
  EXPECT_FALSE(Form_InputCheck->isVisible());
  EXPECT_EQ(Project.Calc.BearingWalls, before->Calc.BearingWalls);
  EXPECT_EQ(Project.Calc.QuasiWalls, before->Calc.QuasiWalls);
  EXPECT_EQ(Project.Openings, before->Openings);
  EXPECT_EQ(Project.Braces, before->Braces);
  EXPECT_EQ(Project.PanelWalls, before->PanelWalls);
}

TEST_F(InputCheckWindowTest, SaveAfterCheckKeepsSortedListsAndOpeningFields) {
  const QString path = Open(QStringLiteral("two-storey-l-shape"));
  // The two ASSERT_NE checks prove the check really changed the lists. Without them, the equality
  // after reloading could pass just because the file already held the same data.
  const auto opened = std::make_unique<ProjectData>(Project);
  Form_Main->N6->trigger();
  Form_InputCheck->hide();
  const auto checked = std::make_unique<ProjectData>(Project);
  // The file holds lists out of line order and openings without their fields.
  ASSERT_NE(opened->PanelWalls, checked->PanelWalls);
  ASSERT_NE(opened->Openings, checked->Openings);
  // An empty message list shows the overwrite raised no prompt.
  Form_Main->N13->trigger();  // 上書保存 to the opened file
  EXPECT_TRUE(TestUi().Messages().isEmpty());

  auto fresh = std::make_unique<ProjectData>();
  ResetProjectData(*fresh);
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError error;
  ASSERT_TRUE(LoadProjectFile(path, *fresh, *loaded, &error));
  EXPECT_EQ(loaded->Openings, checked->Openings);
  EXPECT_EQ(loaded->PanelWalls, checked->PanelWalls);
  EXPECT_EQ(loaded->Braces, checked->Braces);
  EXPECT_EQ(loaded->MudWalls, checked->MudWalls);
  EXPECT_EQ(loaded->PanelQuasiWalls, checked->PanelQuasiWalls);
  // The 1F X panel walls were saved in line order.
  const PlacedWallList& panels = loaded->PanelWalls[Floor1F][DirX];
  // The lists are 1-based, with slots 1 to PanelWallCount, so each slot i is compared with slot
  // i−1. With a count of 3, the pairs checked are 1≤2 and 2≤3.
  for (int i = 2; i <= loaded->PanelWallCount[Floor1F][DirX]; ++i)
    EXPECT_LE(panels[static_cast<std::size_t>(i - 1)].Y1, panels[static_cast<std::size_t>(i)].Y1);
  // Flag 2 is present only because the check filled in the opening's fields before the save.
  EXPECT_EQ(loaded->Openings[Floor1F][DirX][2].Flag, 2);
}

TEST_F(InputCheckWindowTest, WindowIsLaidOutAsDrawn) {
  TForm_InputCheck* f = Form_InputCheck;
  EXPECT_EQ(f->windowTitle(), QStringLiteral("入力チェック"));
  EXPECT_EQ(f->size(), QSize(554, 276));
  EXPECT_EQ(f->Memo1->geometry(), QRect(16, 16, 401, 253));
  // Each expected rectangle is in pixels, and each caption doubles as the failure label.
  const struct {
    QWidget* w;
    QRect r;
    const char* caption;
  } items[] = {
      {f->Button1, {434, 17, 101, 48}, "壁量･四分割･柱径計算"}, {f->Button3, {434, 103, 101, 27}, " Ｎ値　計算"},
      {f->Button4, {434, 134, 101, 27}, "偏心率計算"},          {f->Button5, {434, 164, 101, 27}, "直下率計算"},
      {f->Button6, {434, 235, 101, 27}, "戻る"},
  };
  for (const auto& i : items) {
    EXPECT_EQ(i.w->geometry(), i.r) << i.caption;
    // Every item is a button, so the cast holds. The captions are UTF-8 byte literals, hence
    // fromUtf8.
    EXPECT_EQ(static_cast<QPushButton*>(i.w)->text(), QString::fromUtf8(i.caption));
  }
  EXPECT_EQ(f->Label1->geometry(), QRect(440, 69, 90, 24));
  EXPECT_EQ(f->Label1->text(), QStringLiteral("まず壁量計算をします"));
  // The window must have no Button2 at all, which is why Buttons() never reads slot 2.
  EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Button2")), nullptr);
}

}  // namespace
