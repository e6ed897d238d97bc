// The print gate and the save question as properties of random sessions through the real windows: typing (left
// with Tab or not), picks, clicks on totals and plans, switches of windows and pages, zoom, 入力チェック and the
// calculations, on several houses. After every step:
//   - a group the print menu opens prints what a fresh calculation of the project as it stands prints;
//   - a step that only looks (a window, a page, zoom) leaves what a save would write as it was, withdraws no group
//     and asks nothing; 入力チェック withdraws no group and asks nothing;
//   - an edit, or a visit to the bearing-wall window (which takes its totals again), after which a save would write
//     something else makes 新規ファイル ask; a visit that leaves the save alone withdraws nothing and asks nothing;
//   - at the end, 新規ファイル asks when a save would write something else than the file with what the checks and
//     calculations wrote on their own before any edit.
// What a save would write is taken from the save itself (the image built and encoded from a copy of the project
// and the general items as their window shows them), not from the record the program keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <random>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "SaveBytes.h"
#include "UserInput.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "nvalue/Unit_Nchi.h"
#include "balance/BalanceLaunch.h"
#include "calc/CalcLauncher.h"
#include "calc/InputCheck.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "file/ChangeGuard.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/CalcWindowState.h"
#include "model/GeneralItems.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "nvalue/NValueTable.h"
#include "plan/Unit_Fuse.h"
#include "print/PrintMenu.h"
#include "print/PrintRun.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"
#include "walls/Unit_Wall.h"

namespace {

enum class StepKind { Edit, Visit, Look, Check, Calculation };

const char* KindName(StepKind k) {
  switch (k) {
    case StepKind::Edit: return "edit";
    case StepKind::Visit: return "visit";
    case StepKind::Look: return "look";
    case StepKind::Check: return "check";
    case StepKind::Calculation: return "calculation";
  }
  return "";
}

QAction* PrintMenuItem(int group) {
  switch (group) {
    case PrintWallQuantity: return Form_Main->N111;
    case PrintQuarter: return Form_Main->N112;
    case PrintColumns: return Form_Main->N116;
    case PrintNValue: return Form_Main->N113;
    case PrintEccentricity: return Form_Main->N114;
    default: return Form_Main->N115;
  }
}

// Every text of every page of a run, page by page.
QStringList RunTexts(const RecordingPrintTarget& target, std::size_t fromJob) {
  QStringList out;
  for (std::size_t j = fromJob; j < target.Jobs().size(); ++j)
    for (const auto& page : target.Jobs()[j].Pages) {
      out << QStringLiteral("-- page");
      for (const CanvasCall& call : page->CallsOf(CanvasOp::Text)) out << call.Text;
    }
  return out;
}

void Settle() { QApplication::processEvents(); }

class PrintGateWalk : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(*into_)); });
  }
  void TearDown() override { keeper_.reset(); }

  std::mt19937& Rng() { return rng_; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Coin() { return Pick(2) == 1; }

  // Which groups the print menu opens its dialog for, as a user finds out by choosing them.
  std::array<bool, 7> PrintableGroups() {
    std::array<bool, 7> open{};
    for (int g = 1; g <= 6; ++g) {
      Form_Prn->hide();
      TestUi().Clear();
      PrintMenuItem(g)->trigger();
      Settle();
      open[static_cast<std::size_t>(g)] = Form_Prn->isVisible();
      Form_Prn->hide();
    }
    TestUi().Clear();
    return open;
  }

  // A fresh calculation of the project as it stands, on a copy, as a designer would run it for group g: 入力チェック,
  // then the group's calculation (壁量･四分割･柱径計算 for groups 1 to 3); then the dialog's sheets printed from the
  // copy. Empty when the fresh calculation cannot run.
  std::optional<QStringList> FreshPrint(int group, const std::vector<PrintListItem>& items) {
    auto p = std::make_unique<ProjectData>(Project);
    CalcWindowState w = CalcWindow;
    NValueWindowState n = NValueWindow;
    const GeneralItemsInput in = Form_Ippan->ReadInput();
    p->ZoomPercent = 100;
    p->CheckKeyPlanFlag = 1;
    p->CheckWallPlanFlag = 1;
    ApplyGeneralItems(in, *p);
    auto checked = [&](int button) {
      const CheckRequestResult r = RunCheckRequest(*p, in);
      return CheckEnablesCalculation(r, button);
    };
    if (group <= PrintColumns) {
      if (!checked(1) || !RunWallQuantityCalculation(*p, w).Ok) return std::nullopt;
      SetWallQuantityDoneFlags(*p);
    }
    if (group == PrintNValue) {
      if (!checked(3)) return std::nullopt;
      LaunchNValueCalculation(*p, n);
    } else if (group == PrintEccentricity) {
      if (!checked(4) || !RunEccentricityCalculation(*p, w).Ok) return std::nullopt;
      SetEccentricityDoneFlags(*p);
    } else if (group == PrintDirectBelow) {
      if (!checked(5)) return std::nullopt;
      RunDirectBelowCalculation(*p);
    }
    RecordingPrintTarget fresh;
    RecordingPrintTarget* const real = into_;
    into_ = &fresh;
    std::swap(NValueWindow, n);  // the frame sheets read the N-value window's grid
    PrintRunHooks hooks;
    hooks.PlanName = [&] { return in.Edit[3]; };
    const PrintRunOutcome out = RunPrintList(items, group, *p, w, hooks);
    std::swap(NValueWindow, n);
    into_ = real;
    if (!out.Message.isEmpty()) return std::nullopt;
    return RunTexts(fresh, 0);
  }

  // Prints group g through its dialog, a random choice of its sheets ticked; compares with a fresh calculation.
  void PrintAndCompare(int group) {
    TestUi().Clear();
    PrintMenuItem(group)->trigger();
    Settle();
    ASSERT_TRUE(Form_Prn->isVisible());
    QListWidget* list = Form_Prn->CheckListBox1;
    ASSERT_GT(list->count(), 0);
    const int must = Pick(list->count());
    for (int i = 0; i < list->count(); ++i)
      list->item(i)->setCheckState(i == must || Pick(4) == 0 ? Qt::Checked : Qt::Unchecked);
    const std::vector<PrintListItem> items = Form_Prn->Items();
    const std::size_t before = printed_.Jobs().size();
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    Settle();
    const QStringList messages = TestUi().Messages();
    Form_Prn->hide();
    TestUi().Clear();
    ASSERT_EQ(messages, QStringList()) << "group " << group;
    const QStringList printed = RunTexts(printed_, before);
    ASSERT_FALSE(printed.isEmpty()) << "group " << group;
    ++compared_;
    const std::optional<QStringList> fresh = FreshPrint(group, items);
    ASSERT_TRUE(fresh.has_value()) << "group " << group << " printed, but a fresh calculation cannot run";
    if (printed != *fresh) {
      QStringList diff;
      for (qsizetype i = 0; i < std::max(printed.size(), fresh->size()) && diff.size() < 12; ++i) {
        const QString a = i < printed.size() ? printed[i] : QString();
        const QString b = i < fresh->size() ? fresh->at(i) : QString();
        if (a != b) diff << QStringLiteral("#%1 printed「%2」 fresh「%3」").arg(i).arg(a, b);
      }
      FAIL() << "group " << group << " printed other figures than a fresh calculation:\n"
             << diff.join(QLatin1Char('\n')).toStdString();
    }
  }

  // 新規ファイル through the menu with キャンセル ready: whether it asked (the project stays either way when it asks).
  bool NewFileAsks() {
    TestUi().Clear();
    const QString file = Project.CurrentFileName;
    TestUi().AnswerButton(MsgResult::Cancel);
    Form_Main->N11->trigger();
    Settle();
    const bool asked = !TestUi().HasPendingAnswers();
    if (!asked) TestUi().Clear();
    EXPECT_EQ(Project.CurrentFileName, file) << "新規ファイル discarded the project";
    TestUi().Clear();
    return asked;
  }

  // --- The steps -------------------------------------------------------------------------------------------------

  // Key presses over the whole text of an edit; what the edit makes of them (some reformat as they go) is what the
  // walk goes on with.
  static void TypeInto(QLineEdit* e, const QString& text, bool tab) {
    e->setFocus();
    e->selectAll();
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    if (tab) QTest::keyClick(e, Qt::Key_Tab);
    Settle();
  }

  // A field typed without Tab is left before a look, as the click of the look would leave it: what it writes then is
  // the edit's, and makes 新規ファイル ask like the edit. The look is measured from there.
  void LeaveTypedField() {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field) return;
    field->clearFocus();
    Settle();
    TestUi().Clear();
    const QByteArray now = SaveBytes();
    if (now != stepStart_) {
      EXPECT_TRUE(ChangedSinceSaved(Project)) << "a field left after typing changed what a save would write, and "
                                                 "新規ファイル does not ask: " << FirstDifference(stepStart_, now);
      asks_ = true;
    }
    stepStart_ = now;
  }

  void ShowWallPage(WallPage page) {
    Form_Main->N5->trigger();
    RunFormActivate(Form_Wall);
    ASSERT_NO_FATAL_FAILURE(PickPage(page));
    Settle();
  }

  QString SomeMultiplier() {
    static const char* const kTexts[] = {"0.0", "0.5", "1.0", "2.4", "2.5", "3.7", "6.1"};
    return QString::fromLatin1(kTexts[Pick(7)]);
  }

  StepKind RandomStep(QString* what) {
    // Weighted towards what reaches the sheets: the multipliers, the calculations and the visits that take the
    // definitions' totals again.
    static const int kStepOfDraw[] = {0, 0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11, 11, 11, 11};
    switch (kStepOfDraw[Pick(20)]) {
      case 0: {  // a face multiplier typed on 耐力壁定義
        ShowWallPage(WallPage::Definitions);
        const int n = 20 + Pick(16);
        const QString text = SomeMultiplier();
        const bool tab = Coin();
        *what = QStringLiteral("type %1 into Edit%2 of 耐力壁定義%3").arg(text).arg(n).arg(tab ? " + Tab" : "");
        TypeInto(Form_Wall->DefinitionEdit(n), text, tab);
        return StepKind::Edit;
      }
      case 1: {  // a specification picked
        ShowWallPage(WallPage::Definitions);
        const int k = 1 + Pick(12);
        QComboBox* c = Form_Wall->ComboBoxAt(k);
        const int index = Pick(std::max(1, c->count()));
        *what = QStringLiteral("pick item %1 of ComboBox%2").arg(index).arg(k);
        if (c->count() > 0) PickItem(c, index);
        return StepKind::Edit;
      }
      case 2: {  // a click on a total
        ShowWallPage(WallPage::Definitions);
        const int n = 36 + Pick(8);
        *what = QStringLiteral("click the total Edit%1").arg(n);
        QTest::mouseClick(Form_Wall->DefinitionEdit(n), Qt::LeftButton);
        Settle();
        return StepKind::Edit;
      }
      case 3: {  // a kind multiplier typed on 耐力壁配置
        ShowWallPage(WallPage::BearingWalls);
        QLineEdit* edits[] = {Form_Wall->Edit1, Form_Wall->Edit2, Form_Wall->Edit3, Form_Wall->Edit4};
        const int k = Coin() ? 0 : Pick(4);  // the first kind is the one most houses place
        const QString text = SomeMultiplier();
        const bool tab = Coin();
        *what = QStringLiteral("type %1 into the kind-%2 multiplier%3").arg(text).arg(k + 1).arg(tab ? " + Tab" : "");
        TypeInto(edits[k], text, tab);
        return StepKind::Edit;
      }
      case 4: {  // a general item typed
        Form_Main->N2->trigger();
        Settle();
        static const int kEdits[] = {5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19};
        static const char* const kTexts[] = {"30.50", "45.00", "80.00", "2.80", "0.50", "75", "nan", "３０．５０"};
        const int n = kEdits[Pick(12)];
        const QString text = QString::fromUtf8(kTexts[Pick(8)]);
        const bool tab = Coin();
        *what = QStringLiteral("type %1 into Edit%2 of 一般事項%3").arg(text).arg(n).arg(tab ? " + Tab" : "");
        QLineEdit* e = Form_Ippan->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
        TypeInto(e, text, tab);
        TestUi().Clear();
        return StepKind::Edit;
      }
      case 5: {  // a bearing wall deleted on 耐力壁配置
        ShowWallPage(WallPage::BearingWalls);
        const int count = Project.PanelWallCount[Floor1F][DirY];
        *what = QStringLiteral("delete a 1F Y panel wall (of %1)").arg(count);
        if (count > 0) {
          const PlacedWall w = Project.PanelWalls[Floor1F][DirY][static_cast<std::size_t>(1 + Pick(count))];
          QTest::mouseClick(Form_Wall->PaintBox41, Qt::RightButton, {}, QPoint(w.X1, w.Y1 - 8));
          Settle();
        }
        TestUi().Clear();
        return StepKind::Edit;
      }
      case 6: {  // a key-plan column placed
        Form_Main->N3->trigger();
        Settle();
        QTest::mouseClick(Form_Fuse->SpeedButton4, Qt::LeftButton);
        const QPoint at(40 + 32 * Pick(6), 40 + 32 * Pick(6));
        *what = QStringLiteral("place a key-plan column at (%1, %2)").arg(at.x()).arg(at.y());
        QTest::mouseClick(Form_Fuse->PaintBox11, Qt::LeftButton, {}, at);
        Settle();
        TestUi().Clear();
        return StepKind::Edit;
      }
      case 7: {  // the windows looked at
        if (Coin()) {
          LeaveTypedField();
          *what = QStringLiteral("look at 一般事項 and キープラン");
          Form_Main->N2->trigger();
          Settle();
          Form_Main->N3->trigger();
          Settle();
          TestUi().Clear();
          return StepKind::Look;
        }
        const int page = Pick(Form_Wall->PageControl1->count());
        *what = QStringLiteral("visit page %1 of the bearing-wall window").arg(page);
        ShowWallPage(static_cast<WallPage>(page));
        TestUi().Clear();
        return StepKind::Visit;
      }
      case 8: {  // zoom
        *what = QStringLiteral("zoom the key plan");
        LeaveTypedField();
        Form_Main->N3->trigger();
        Settle();
        QTest::mouseClick(Coin() ? Form_Fuse->SpeedButton200 : Form_Fuse->SpeedButton100, Qt::LeftButton);
        Settle();
        TestUi().Clear();
        return StepKind::Look;
      }
      case 9: {  // a result window brought forward and paged through
        QWidget* forms[] = {Form_Calc, Form_Nchi, Form_Fes, Form_Chokka};
        QWidget* form = forms[Pick(4)];
        *what = QStringLiteral("look at %1 and its pages").arg(form->objectName());
        LeaveTypedField();
        LookThroughPages(form);
        TestUi().Clear();
        return StepKind::Look;
      }
      case 10: {
        *what = QStringLiteral("入力チェック");
        TestUi().Clear();
        Form_Main->N6->trigger();
        Settle();
        Form_InputCheck->hide();
        TestUi().Clear();
        return StepKind::Check;
      }
      default: {  // a calculation button of the check window
        static const int kButtons[] = {1, 1, 3, 4, 5};
        const int b = kButtons[Pick(5)];
        *what = QStringLiteral("入力チェック, then calculation button %1").arg(b);
        TestUi().Clear();
        Form_Main->N6->trigger();
        Settle();
        if (Form_InputCheck->isVisible() && Form_InputCheck->ButtonAt(b)->isEnabled()) {
          QTest::mouseClick(Form_InputCheck->ButtonAt(b), Qt::LeftButton);
          Settle();
        }
        Form_InputCheck->hide();
        TestUi().Clear();
        return StepKind::Calculation;
      }
    }
  }

  void Walk(const QString& house, unsigned seed, int steps) {
    rng_.seed(seed);
    ASSERT_NO_FATAL_FAILURE(OpenAndCheck(dir_, house));
    Settle();
    Form_InputCheck->hide();
    TestUi().Clear();
    std::array<bool, 7> printable = PrintableGroups();
    asks_ = false;
    // What a save writes with the file's contents and what the program wrote on its own (the check's and the
    // calculations' sorts) before any edit.
    QByteArray settled = SaveBytes();
    EXPECT_FALSE(ChangedSinceSaved(Project)) << "opening and checking made 新規ファイル ask";
    for (int step = 0; step < steps; ++step) {
      stepStart_ = SaveBytes();
      QString what;
      const StepKind kind = RandomStep(&what);
      const QByteArray before = stepStart_;
      SCOPED_TRACE(QStringLiteral("%1 step %2 (%3): %4").arg(house).arg(step).arg(QLatin1String(KindName(kind)), what)
                       .toStdString());
      if (HasFatalFailure()) return;
      const QByteArray after = SaveBytes();
      const bool wrote = after != before;
      const std::array<bool, 7> now = PrintableGroups();

      if (kind == StepKind::Look) {
        EXPECT_FALSE(wrote) << "looking changed what a save would write, " << FirstDifference(before, after);
      }
      if ((kind == StepKind::Edit || kind == StepKind::Visit) && wrote) {
        EXPECT_TRUE(NewFileAsks()) << "a save would write something else, and 新規ファイル does not ask";
        asks_ = true;
      }
      if (kind == StepKind::Look || kind == StepKind::Check || (kind == StepKind::Visit && !wrote)) {
        for (int g = 1; g <= 6; ++g) {
          EXPECT_TRUE(!printable[static_cast<std::size_t>(g)] || now[static_cast<std::size_t>(g)])
              << "group " << g << " withdrawn by looking or by the check";
        }
        if (!asks_) {
          EXPECT_FALSE(ChangedSinceSaved(Project)) << "looking or the check made 新規ファイル ask";
        }
      }
      printable = now;
      asks_ = asks_ || ChangedSinceSaved(Project);
      if (!asks_ && (kind == StepKind::Check || kind == StepKind::Calculation)) settled = SaveBytes();

      // One group that prints, printed and held against a fresh calculation.
      std::vector<int> open;
      for (int g = 1; g <= 6; ++g)
        if (now[static_cast<std::size_t>(g)]) open.push_back(g);
      if (!open.empty()) {
        ASSERT_NO_FATAL_FAILURE(PrintAndCompare(open[static_cast<std::size_t>(Pick(static_cast<int>(open.size())))]));
      }
    }
    // The end of the walk: 新規ファイル asks when the project differs from its file and the program's own writes.
    if (SaveBytes() != settled) {
      EXPECT_TRUE(NewFileAsks());
    }
  }

  QTemporaryDir dir_;
  RecordingPrintTarget printed_;
  RecordingPrintTarget* into_ = &printed_;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
  std::mt19937 rng_;
  int compared_ = 0;
  QByteArray stepStart_;  // what a save wrote when the step began (or when a look left a typed field)
  bool asks_ = false;     // an edit since the file was opened
};

struct WalkCase {
  const char* house;
  unsigned seed;
};

const WalkCase kWalks[] = {
    {"print_house.jk2", 11},
    {"acceptance/two-storey-l-shape.jk2", 23},
    {"acceptance/one-storey.jk2", 37},
    {"print_house.jk2", 41},
    {"acceptance/two-storey-carry-down.jk2", 53},
    {"print_house.jk2", 67},
    {"acceptance/one-storey-frames.jk2", 71},
    {"acceptance/two-storey-l-shape.jk2", 89},
    // Frame lines stored out of the calculation's order: the N値 window's table page calculates again on a look.
    {"print_house_frames.jk2", 97},
    {"frame_lines.jk2", 101},
    {"known_values.jk2", 103},
};

TEST_F(PrintGateWalk, EveryPrintedGroupIsAFreshCalculationAndEveryChangeAsks) {
  const int steps = qEnvironmentVariableIntValue("HORUNDA_WALK_STEPS") > 0 ? qEnvironmentVariableIntValue("HORUNDA_WALK_STEPS") : 60;
  for (const WalkCase& c : kWalks) {
    ASSERT_NO_FATAL_FAILURE(Walk(TestDataPath(QString::fromLatin1(c.house)), c.seed, steps));
  }
  // The walks reached the sheets: groups were calculated and printed along the way.
  EXPECT_GT(compared_, 0);
}

}  // namespace
