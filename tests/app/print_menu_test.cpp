// Each print item opens the print dialog for its group only when the group's flag of the current storey count is
// set, and otherwise says what to run first; the real main menu and print dialog, offscreen.

#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "file/ChangeGuard.h"
#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"

namespace {

struct Item {
  QAction* TForm_Main::*action;
  int group;
  const char* notYet1;  // the message of a clear flag, one storey
  const char* notYet2;  // two storeys
};

const char* const kWall = "まず壁量・四分割・柱の計算を行って下さい！";
const char* const kOneStoreyNoDirectBelow = "平屋建は直下率計算が不要です！";

const Item kItems[] = {
    {&TForm_Main::N111, 1, kWall, kWall},
    {&TForm_Main::N112, 2, kWall, kWall},
    {&TForm_Main::N116, 3, kWall, "まず壁量・四分割・柱のを行って下さい！"},
    {&TForm_Main::N113, 4, "まずＮ値計算を行って下さい！", "まずＮ値計算を行って下さい！"},
    {&TForm_Main::N114, 5, "まず偏心率計算を行って下さい！", "まず偏心率計算を行って下さい！"},
    {&TForm_Main::N115, 6, kOneStoreyNoDirectBelow, "まず直下率計算を行って下さい！"},
};

class PrintMenu : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    saved_ = std::make_unique<ProjectData>(Project);
    Form_Prn->hide();
    TestUi().Clear();
  }
  void TearDown() override {
    Form_Prn->hide();
    Project = *saved_;
    TestUi().Clear();
  }
  std::unique_ptr<ProjectData> saved_;
};

// Storey count {0, 1, 2} x item x the item's flag {0, 1}; the other set holds
// the opposite flag, so a reading of the wrong set shows.
TEST_F(PrintMenu, GatingByStoreyCountItemAndFlag) {
  for (int storeys : {0, 1, 2}) {
    for (const Item& item : kItems) {
      for (int flag : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "storeys " << storeys << " group " << item.group << " flag " << flag);
        Form_Prn->hide();
        TestUi().Clear();
        Project.StoreyCount = storeys;
        Project.PrintMenuChoice = 0;
        Project.Calc.CalcDone_1Storey.fill(storeys == 1 ? flag : 1 - flag);
        Project.Calc.CalcDone_2Storey.fill(storeys == 2 ? flag : 1 - flag);
        RecordCalculation(Project, {1, 2, 3, 4, 5, 6});

        (Form_Main->*item.action)->trigger();

        EXPECT_EQ(Project.PrintMenuChoice, item.group);
        const bool opens = flag == 1 && (storeys == 2 || (storeys == 1 && item.group != 6));
        EXPECT_EQ(Form_Prn->isVisible(), opens);
        if (opens) {
          EXPECT_FALSE(Form_Prn->isModal());
          EXPECT_EQ(Form_Prn->ShownChoice(), item.group);
        }
        QStringList messages;
        if (storeys == 1 && item.group == 6)
          messages << kOneStoreyNoDirectBelow;
        else if (storeys != 0 && flag == 0)
          messages << QString::fromUtf8(storeys == 1 ? item.notYet1 : item.notYet2);
        EXPECT_EQ(TestUi().Messages(), messages);
      }
    }
  }
}

// A second item picked while the dialog is open: it takes up the new group.
TEST_F(PrintMenu, OpenDialogTakesUpTheGroupPickedNext) {
  Project.StoreyCount = 2;
  Project.Calc.CalcDone_2Storey.fill(1);
  // The dialog's showing takes the storey count from the general items' list,
  // whichever it holds: both sets of flags are set.
  Project.Calc.CalcDone_1Storey.fill(1);
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});
  Form_Main->N111->trigger();
  ASSERT_TRUE(Form_Prn->isVisible());
  Form_Main->N113->trigger();
  EXPECT_TRUE(Form_Prn->isVisible());
  EXPECT_EQ(Form_Prn->ShownChoice(), 4);
}

}  // namespace
