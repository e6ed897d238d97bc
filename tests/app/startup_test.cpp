// Program start: the windows in their order, kinds and captions, which are
// visible, the active child, and the main menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "TestSupport.h"
#include "model/ProjectData.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Startup.h"
#include "app/Unit_Ver.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "plan/Unit_Shitsu.h"
#include "print/Unit_Prn.h"
#include "walls/Unit_Wall.h"

namespace {

enum class Kind { Child, Separate, Dialog };

struct WindowCase {
  QWidget* (*form)();
  const char* className;
  const char* caption;
  Kind kind;
  bool visible;
  bool maximized;   // at start only the active child is: the maximized children
                    // before it hand the maximized state on, as frames do
  QSize clientArea; // the form's design size (empty: set by its own show handler)
};

template <class T>
QWidget* W(T* p) { return p; }

// In the order the program creates them, after the main window.
const WindowCase kWindows[] = {
    {[] { return W(Form_InputCheck); }, "TForm_InputCheck", "入力チェック", Kind::Separate, true, false, {554, 276}},
    {[] { return W(Form_Calc); }, "TForm_Calc", "計算表", Kind::Child, true, false, {1284, 684}},
    {[] { return W(Form_Nchi); }, "TForm_Nchi", "変換N値", Kind::Child, true, false, {1284, 687}},
    {[] { return W(Form_Ver); }, "TForm_Ver", "バージョン情報", Kind::Separate, true, false, {}},
    {[] { return W(Form_Sousa); }, "TForm_Sousa", "操作の概要", Kind::Separate, true, false, {}},
    {[] { return W(Form_Shitsu); }, "TForm_Shitsu", "", Kind::Dialog, false, false, {334, 212}},
    {[] { return W(Form_Prn); }, "TForm_Prn", "   印  刷", Kind::Dialog, false, false, {514, 363}},
    {[] { return W(Form_Fes); }, "TForm_Fes", "偏心率", Kind::Child, true, false, {1284, 717}},
    {[] { return W(Form_Chokka); }, "TForm_Chokka", "直下率", Kind::Child, true, false, {1284, 689}},
    {[] { return W(Form_Wall); }, "TForm_Wall", "耐力壁配置", Kind::Child, true, false, {1276, 682}},
    {[] { return W(Form_Fuse); }, "TForm_Fuse", "キープラン", Kind::Child, true, false, {1284, 711}},
    {[] { return W(Form_Ippan); }, "TForm_Ippan", "一般事項", Kind::Child, true, true, {1422, 648}},
};

class StartupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
};

TEST_F(StartupTest, MainWindowIsMaximizedWithItsCaption) {
  ASSERT_NE(Form_Main, nullptr);
  EXPECT_TRUE(Startup().mainVisible);
  EXPECT_TRUE(Startup().mainMaximized);
  EXPECT_EQ(Startup().mainCaption, QStringLiteral("ホルンダ2.0"));
  EXPECT_TRUE(Form_Main->isVisible());
  EXPECT_TRUE(Form_Main->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral("ホルンダ2.0"));
  EXPECT_STREQ(Form_Main->metaObject()->className(), "TForm_Main");
  // Restored, the frame has its design place, and its client area below the
  // menu bar is 838 x 500.
  const QRect normal = Form_Main->normalGeometry();
  EXPECT_EQ(normal.topLeft(), QPoint(308, 182));
  EXPECT_EQ(normal.size() - QSize(0, Form_Main->menuBar()->height()), QSize(838, 500));
}

TEST_F(StartupTest, WindowsAreCreatedInTheirOrder) {
  QStringList expected, seen;
  for (const auto& c : kWindows) expected << QString::fromLatin1(c.className);
  for (QWidget* w : Startup().creationOrder) seen << QString::fromLatin1(w->metaObject()->className());
  EXPECT_EQ(seen, expected);
}

TEST_F(StartupTest, WindowsHaveTheirClassKindCaptionAndState) {
  for (const auto& c : kWindows) {
    QWidget* w = c.form();
    ASSERT_NE(w, nullptr) << c.className;
    SCOPED_TRACE(c.className);
    EXPECT_STREQ(w->metaObject()->className(), c.className);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    const StartupWindowState* start = Startup().Find(w);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->visible, c.visible);
    EXPECT_EQ(start->maximized, c.maximized);
    if (!c.maximized && c.clientArea.isValid()) {
      EXPECT_EQ(start->clientArea, c.clientArea);
    }
    QMdiSubWindow* sub = Form_Main->SubWindowOf(w);
    switch (c.kind) {
      case Kind::Child:
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isVisible());
        break;
      case Kind::Separate:
        EXPECT_EQ(sub, nullptr);
        EXPECT_TRUE(w->isWindow());
        // Floats above the frame: a top-level window owned by the main window.
        // On X11 only a window of dialog type tells the window manager its
        // owner; an ordinary one would drop behind the maximized frame.
        EXPECT_EQ(w->parentWidget(), Form_Main);
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        break;
      case Kind::Dialog:
        EXPECT_EQ(sub, nullptr);
        EXPECT_TRUE(w->isWindow());
        break;
    }
  }
}

TEST_F(StartupTest, GeneralItemsIsTheActiveChild) {
  EXPECT_EQ(Startup().activeChild, Form_Ippan);
}

TEST_F(StartupTest, ChildWindowsAreCreatedInOrder) {
  QStringList order;
  for (QMdiSubWindow* w : Form_Main->MdiArea()->subWindowList(QMdiArea::CreationOrder))
    order << QString::fromLatin1(w->widget()->metaObject()->className());
  EXPECT_EQ(order, (QStringList{"TForm_Calc", "TForm_Nchi", "TForm_Fes", "TForm_Chokka",
                                "TForm_Wall", "TForm_Fuse", "TForm_Ippan"}));
}

TEST_F(StartupTest, ARestoredChildWindowHasItsDesignClientArea) {
  // The restore button of a maximized child brings back the form's own size,
  // not a frame shrunk to its title bar.
  for (const auto& c : kWindows) {
    if (c.kind != Kind::Child) continue;
    SCOPED_TRACE(c.className);
    QWidget* w = c.form();
    QMdiSubWindow* sub = Form_Main->SubWindowOf(w);
    ASSERT_NE(sub, nullptr);
    ShowFormMaximized(w);
    sub->showNormal();
    EXPECT_EQ(w->size(), c.clientArea);
  }
  ShowFormMaximized(Form_Ippan);
}

TEST_F(StartupTest, ClosingAChildWindowMinimizesIt) {
  QMdiSubWindow* sub = Form_Main->SubWindowOf(Form_Calc);
  ASSERT_NE(sub, nullptr);
  ShowForm(Form_Calc);
  sub->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_TRUE(sub->isVisible());
  ShowForm(Form_Calc);
  EXPECT_FALSE(sub->isMinimized());
  ShowForm(Form_Ippan);
}

struct MenuCase {
  const char* name;
  const char* caption;
  const char* parent;  // "" for the menu bar
};

const MenuCase kMenu[] = {
    {"N1", "ファイル(&F)", ""},
    {"N11", "新規ファイル", "N1"},
    {"N12", "既存ファイル", "N1"},
    {"N13", "上書保存", "N1"},
    {"N14", "名付けて保存", "N1"},
    {"N15", "", "N1"},
    {"N16", "印刷", "N1"},
    {"N111", "壁量計算表", "N16"},
    {"N112", "四分割計算", "N16"},
    {"N116", "柱小径計算", "N16"},
    {"N113", "Ｎ値計算表", "N16"},
    {"N114", "偏心率計算", "N16"},
    {"N115", "直下率計算", "N16"},
    {"N17", "印刷設定", "N1"},
    {"N18", "", "N1"},
    {"N19", "終了", "N1"},
    {"N2", "一般事項(&I)", ""},
    {"N3", "キープラン入力(&P)", ""},
    {"N5", "耐力壁配置(&D)", ""},
    {"N6", "入力チェック・壁量ほか(&C)", ""},
    {"H1", "ヘルプ(&H)", ""},
    {"H2", "操作の概要", "H1"},
    {"H3", "バージョン", "H1"},
};

// Walks the menu bar depth-first, as the user sees it.
void Collect(const QList<QAction*>& actions, const QString& parent,
             std::vector<std::tuple<QString, QString, QString>>& out) {
  for (QAction* a : actions) {
    out.emplace_back(a->objectName(), a->isSeparator() ? QString() : a->text(), parent);
    if (a->menu()) Collect(a->menu()->actions(), a->objectName(), out);
  }
}

TEST_F(StartupTest, MainMenuHasEveryItemInOrder) {
  std::vector<std::tuple<QString, QString, QString>> seen;
  Collect(Form_Main->menuBar()->actions(), QString(), seen);
  ASSERT_EQ(seen.size(), std::size(kMenu));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(kMenu[i].name);
    EXPECT_EQ(std::get<0>(seen[i]), QString::fromLatin1(kMenu[i].name));
    EXPECT_EQ(std::get<1>(seen[i]), QString::fromUtf8(kMenu[i].caption));
    EXPECT_EQ(std::get<2>(seen[i]), QString::fromLatin1(kMenu[i].parent));
  }
}

TEST_F(StartupTest, PrintSubmenuListsSixSheetGroupsInPrintOrder) {
  QStringList captions;
  for (QAction* a : Form_Main->N16->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"壁量計算表", "四分割計算", "柱小径計算", "Ｎ値計算表",
                                   "偏心率計算", "直下率計算"}));
}

TEST_F(StartupTest, ProjectIsResetAtStart) {
  // Other tests change the project (leaving the general items applies them), so
  // the frame's creation handler is run again on a changed project.
  Project.StoreyCount = 1;
  Project.GridModule = 1000;
  Project.ActivePageCode = PageCode::BearingWalls2F;
  Form_Main->FormCreate();
  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_EQ(Project.GridModule, 910);
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
}

}  // namespace

// The standard dialogs speak Japanese: Qt's own translations are installed at
// start (the package qt6-translations-l10n brings them; install-deps.sh
// installs it), so a missing file fails here rather than passing quietly.
TEST(StartupLanguage, StandardDialogButtonsReadJapanese) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("はい(Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("いいえ(N)"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("キャンセル"));
  QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Save);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("開く"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("保存"));
  // The start above installed them; they load from where Qt keeps them.
  EXPECT_TRUE(InstallQtJapaneseTranslations(*QCoreApplication::instance()));
}

// Every window carries the program's own icon, not the toolkit's.
TEST_F(StartupTest, WindowsCarryTheProgramIcon) {
  const QImage expected = ProgramIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(expected.isNull());
  for (QWidget* w : {static_cast<QWidget*>(Form_Main), static_cast<QWidget*>(Form_Sousa),
                     static_cast<QWidget*>(Form_Ver), static_cast<QWidget*>(Form_InputCheck)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(w->windowIcon().pixmap(32, 32).toImage() == expected);
  }
}
