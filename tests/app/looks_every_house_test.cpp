// Looking changes nothing, on every house the tests hold: after opening, and again after 入力チェック and every
// calculation the check lets run, a round of every result window with every page picked, the general items, the key
// plan and its zoom leaves what a save would write as it was, withdraws no print group and makes 新規ファイル ask
// nothing. (The bearing-wall window is no look: its activation takes the definitions' totals again.) The real
// windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>
#include <memory>

#include "SaveBytes.h"
#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "file/ChangeGuard.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "print/PrintWindowsFixture.h"

namespace {

void Settle() { QApplication::processEvents(); }

// Every .jk2 file under the test data, the acceptance houses included.
std::vector<QString> Houses() {
  std::vector<QString> out;
  QDirIterator it(TestDataPath(QString()), {QStringLiteral("*.jk2")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) out.push_back(it.next());
  std::sort(out.begin(), out.end());
  return out;
}

// The print groups whose sheets print, as the record of calculations says.
std::array<bool, 7> Current() {
  std::array<bool, 7> g{};
  for (int i = 1; i <= 6; ++i) g[static_cast<std::size_t>(i)] = CalculationCurrent(Project, i);
  return g;
}

// A round of looks: the general items, the key plan zoomed in and out, every result window with each of its pages.
void LookEverywhere() {
  Form_Main->N2->trigger();
  Settle();
  Form_Main->N3->trigger();
  Settle();
  QTest::mouseClick(Form_Fuse->SpeedButton200, Qt::LeftButton);
  QTest::mouseClick(Form_Fuse->SpeedButton100, Qt::LeftButton);
  Settle();
  for (QWidget* form : {static_cast<QWidget*>(Form_Calc), static_cast<QWidget*>(Form_Nchi),
                        static_cast<QWidget*>(Form_Fes), static_cast<QWidget*>(Form_Chokka)})
    LookThroughPages(form);
  TestUi().Clear();
}

class LooksEveryHouse : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    keeper_ = std::make_unique<PrintWindowsKeeper>();
  }
  void TearDown() override { keeper_.reset(); }

  // One round of looks, measured.
  void ExpectLookChangesNothing(const std::string& when) {
    const QByteArray before = SaveBytes();
    const std::array<bool, 7> printable = Current();
    const bool asked = ChangedSinceSaved(Project);
    LookEverywhere();
    const QByteArray after = SaveBytes();
    EXPECT_TRUE(after == before) << when << ": looking changed what a save would write, "
                                 << FirstDifference(before, after);
    for (int g = 1; g <= 6; ++g)
      EXPECT_EQ(Current()[static_cast<std::size_t>(g)], printable[static_cast<std::size_t>(g)])
          << when << ": looking changed whether group " << g << " prints";
    EXPECT_EQ(ChangedSinceSaved(Project), asked) << when << ": looking changed whether 新規ファイル asks";
  }

  QTemporaryDir dir_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

TEST_F(LooksEveryHouse, LookingAfterOpeningAndAfterEachCalculation) {
  int opened = 0;
  for (const QString& house : Houses()) {
    const std::string name = QDir(TestDataPath(QString())).relativeFilePath(house).toStdString();
    SCOPED_TRACE(name);
    // Houses the program refuses to open (fixtures of its messages) have nothing to look at.
    const bool taken = OpenCopy(dir_, house);
    Settle();
    TestUi().Clear();
    if (!taken) continue;
    ++opened;
    ASSERT_FALSE(ChangedSinceSaved(Project)) << name;
    ASSERT_NO_FATAL_FAILURE(ExpectLookChangesNothing(name + " opened"));
    for (int button : {1, 3, 4, 5}) {
      Form_Main->N6->trigger();
      Settle();
      const bool runs = Form_InputCheck->isVisible() && Form_InputCheck->ButtonAt(button)->isEnabled();
      if (runs) QTest::mouseClick(Form_InputCheck->ButtonAt(button), Qt::LeftButton);
      Settle();
      Form_InputCheck->hide();
      TestUi().Clear();
      ASSERT_NO_FATAL_FAILURE(ExpectLookChangesNothing(name + " after calculation button " + std::to_string(button)));
    }
  }
  EXPECT_GT(opened, 10);
}

}  // namespace
