// A one-storey house has no upper floor: whatever its upper general items hold, opening it, a new project, the
// check request and the wall-quantity calculation read none of them and warn about none; the real windows, offscreen.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "UserInput.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/CalcFixtures.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/ProjectData.h"
#include "print/PrintWindowsFixture.h"

namespace {

class UpperFloorItems : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
  }
  void TearDown() override {
    TestUi().Clear();
    keeper_.reset();
  }

  // 既存ファイル on a copy of `source`.
  void Open(const QString& source) {
    const QString path = dir_.filePath(QFileInfo(source).fileName());
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(source, path));
    DiscardChangesOnNextCommand();
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    ASSERT_EQ(Project.CurrentFileName, path);
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// The print house drawn as two storeys, its general items typed to 1F 58.00 and an upper legal area, roof 瓦,
// wall モルタル等, solar あり, heights 2850 / 2950: as 平屋 the upper area is no part of the lookup whatever it
// holds (ratio 0, bucket 0.0, case 8_2, coefficient 25), as 2階建 it is (17.40 / 58.00 = 0.3, case 9_2).
TEST_F(UpperFloorItems, OneStoreyLeavesTheUpperLegalAreaOutOfTheCalculation) {
  struct Case {
    int storeys;
    const char* upper;
    const char* bucket;
    const char* caseLabel;
    const char* coefficient;  // 平屋 column of the row found
    QStringList checkMessages, calcMessages;
  };
  const Case cases[] = {
      {1, "17.40", "0.0", "8_2", "25", {}, {}},
      {1, "abc", "0.0", "8_2", "25", {}, {}},
      {1, "", "0.0", "8_2", "25", {}, {}},
      {2, "17.40", "0.2", "9_2", "26", {}, {}},
      {2, "abc", "", "", "", {QStringLiteral("法定床面積・2階の入力が正しくありません！")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.storeys) + " storeys, 法定床面積・2階 \"" + c.upper + "\"");
    ASSERT_NO_FATAL_FAILURE(Open(TestDataPath(QStringLiteral("print_house.jk2"))));
    ASSERT_EQ(Project.StoreyCount, 2);
    ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit5, QStringLiteral("58.00")));
    ASSERT_NO_FATAL_FAILURE(TypeOver(Form_Ippan->Edit6, QString::fromUtf8(c.upper)));
    ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox2, 2));  // 瓦屋根
    ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox3, 2));  // モルタル等
    ASSERT_NO_FATAL_FAILURE(PickRow(Form_Ippan->ListBox1, c.storeys - 1));
    TestUi().Clear();

    Form_Main->N6->trigger();
    ASSERT_TRUE(Form_InputCheck->isVisible());
    EXPECT_EQ(TestUi().Messages(), c.checkMessages);
    EXPECT_EQ(Project.StoreyCount, c.storeys);
    ASSERT_TRUE(Form_InputCheck->Button1->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    TestUi().Clear();
    QTest::mouseClick(Form_InputCheck->Button1, Qt::LeftButton);
    const QuickRefData& q = Project.QuickRef;
    if (c.bucket[0] == '\0') {
      // Two storeys need their upper area: the calculation stops and says why, naming the item once.
      EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("法定床面積・2階「abc」は数値として読めません！")});
      EXPECT_EQ(q.QuickTableCase, QString());
      continue;
    }
    EXPECT_EQ(TestUi().Messages(), c.calcMessages);
    EXPECT_EQ(q.FloorAreaRatioClass, QString::fromUtf8(c.bucket));
    EXPECT_EQ(q.QuickTableCase, QString::fromUtf8(c.caseLabel));
    EXPECT_EQ(q.WallCoef_1Storey, QString::fromUtf8(c.coefficient));
    if (c.storeys == 1) {
      // The earthquake rows of the lower floor take 25 per m² of the calculation floor area; the upper rows stay
      // empty, and the text typed stays in the window and the project.
      EXPECT_EQ(CalcWindow.StringGrid3.Cell(2, 2), QStringLiteral("0.25"));  // 1F X
      EXPECT_EQ(CalcWindow.StringGrid3.Cell(2, 1), QString());  // 2F X
      EXPECT_EQ(Form_Ippan->Edit6->text(), QString::fromUtf8(c.upper));
      EXPECT_EQ(Project.FloorAreaText[Floor2F], QString::fromUtf8(c.upper));
      EXPECT_DOUBLE_EQ(Project.FloorArea[Floor2F], 0);
    }
    Form_InputCheck->hide();
  }
}

// Opening a one-storey file whose upper storey height reads "0" (shown "00.00"): no storey-height box, whatever
// the order in which the window takes the items; 2階建 again brings the upper items back as they were typed.
TEST_F(UpperFloorItems, OpeningAOneStoreyFileShowsNoStoreyHeightBox) {
  Form_Ippan->Edit18->setText(QStringLiteral("2800"));
  Form_Ippan->Edit19->setText(QStringLiteral("2800"));
  TestUi().Clear();
  ASSERT_NO_FATAL_FAILURE(Open(calc_test::CasePath(QStringLiteral("one-storey"), ".jk2")));
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Form_Ippan->Edit18->text(), QStringLiteral("00.00"));
  EXPECT_EQ(Project.StoreyCount, 1);
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor1F], 3100);
}

// 新規ファイル after storey heights of 3200: the new project's texts are the program's, and no box comes up.
TEST_F(UpperFloorItems, NewFileShowsNoStoreyHeightBox) {
  Form_Ippan->Edit18->setText(QStringLiteral("3200"));
  Form_Ippan->Edit19->setText(QStringLiteral("3200"));
  TestUi().Clear();
  DiscardChangesOnNextCommand();
  Form_Main->N11->trigger();
  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Form_Ippan->Edit18->text(), QStringLiteral("00.00"));
  EXPECT_EQ(Form_Ippan->Edit19->text(), QStringLiteral("00.00"));
  // What the user types afterwards is checked as always.
  Form_Ippan->Edit19->setText(QStringLiteral("3600"));
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral("1階の階高が3500mmを超えています！")});
}

}  // namespace
