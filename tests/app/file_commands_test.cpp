// The file commands of the main menu and the close query, driven through the
// real windows and the recording seam.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include <sys/stat.h>

#include "file/ChangeGuard.h"
#include "JkFixtures.h"
#include "SavedWindows.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "model/ProjectData.h"
#include "model/ProjectImage.h"
#include "file/ProjectFile.h"
#include "model/WallWindowState.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "walls/Unit_Wall.h"

namespace {

const QString kNotEntered = QStringLiteral("計画名が未入力です！（保存をキャンセルします）");
const QString kNoName = QStringLiteral("計画名がありません。保存をキャンセルします！");

// What a failed command must leave as it was.
struct Snapshot {
  std::array<QString, 121> general, counts;
  PerFloorDir<PlacedWallList> panelWalls;
  PerFloorDir<int> panelWallCount;
  PerFloor<RoomLabelList> roomNames;
  int storeyCount = 0;
  std::array<double, 7> multipliers{};
  WallWindowState wallWindow;
  QString currentFile, caption;
  std::array<QString, 20> edits;
  std::array<int, 7> lists{};

  static Snapshot Take() {
    Snapshot s;
    s.general = Project.GeneralItemsText;
    s.counts = Project.ItemCountsText;
    s.panelWalls = Project.PanelWalls;
    s.panelWallCount = Project.PanelWallCount;
    s.roomNames = Project.RoomNames;
    s.storeyCount = Project.StoreyCount;
    s.multipliers = Project.PanelWallMultiplier;
    s.wallWindow = Project.WallWindow;
    s.currentFile = Project.CurrentFileName;
    s.caption = Form_Main->Caption();
    const GeneralItemsInput in = Form_Ippan->ReadInput();
    s.edits = in.Edit;
    s.lists = in.ListIndex;
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir.isValid());
    savedWindows = std::make_unique<SavedWindows>();
    TestUi().Clear();
    // A known start: the new-project texts, no current file, nothing changed.
    StartUnchanged(Project, Form_Ippan->ReadInput());
    NewProjectCommand();
    TestUi().Clear();
  }
  void TearDown() override {
    EXPECT_FALSE(TestUi().HasPendingAnswers());
    TestUi().Clear();
    savedWindows->Restore();
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // Opens a file through 既存ファイル.
  void Open(const QString& path) {
    TestUi().AnswerPath(path);
    OpenProjectCommand();
  }

  QString FixturePath() {
    const QString path = Path(QStringLiteral("known.jk2"));
    if (!QFileInfo::exists(path)) {
      EXPECT_TRUE(WriteBytes(path, KnownValues()));
    }
    return path;
  }

  void SetPlanName(const QString& name) { Form_Ippan->Edit3->setText(name); }

  QTemporaryDir dir;
  std::unique_ptr<SavedWindows> savedWindows;  // put back at the end
};

// --- 新規ファイル ---

TEST_F(FileCommandsTest, NewFileResetsTheProjectAndSetsTheNewProjectTexts) {
  Open(FixturePath());
  Form_Ippan->Edit18->setText(QStringLiteral("3200"));
  Form_Ippan->Edit19->setText(QStringLiteral("3200"));
  Project.Calc.CalcDone_2Storey[1] = 1;
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::No);  // the storey heights typed are not kept

  NewProjectCommand();

  // The new project's texts are the program's: no range check warns about them.
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral(" 変更を保存しますか？ ")});
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ"));
  EXPECT_EQ(Project.CurrentFileName, QString());
  EXPECT_EQ(Project.PanelWallCount[Floor1F][DirX], 0);
  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[1], 0);  // nothing of the project before is printable
  const GeneralItemsInput in = Form_Ippan->ReadInput();
  const char* texts[20] = {nullptr, "",      "",      "",      "",     "00.00", "00.00", "00.00",
                           "00.00", "00.00", "00.00", "00.0",  "00.0", "00.0",  "00.00", "00.00",
                           "00.00", "50",    "00.00", "00.00"};
  for (int k = 1; k <= 19; ++k) EXPECT_EQ(in.Edit[k], QString::fromLatin1(texts[k])) << "Edit" << k;
  EXPECT_EQ(in.ListIndex, (std::array<int, 7>{-1, 0, 0, 0, 0, 0, 1}));
  // The bearing-wall definitions are kept.
  EXPECT_EQ(Project.WallWindow.Edit(5), QStringLiteral("自社仕様Ａ"));
}

// --- 既存ファイル ---

TEST_F(FileCommandsTest, OpenAsksFirstAndCancellingChangesNothing) {
  Open(FixturePath());
  TestUi().Clear();
  const Snapshot before = Snapshot::Take();

  Open(QString());  // the dialog is cancelled

  ASSERT_EQ(TestUi().Events().size(), 1u);
  EXPECT_EQ(TestUi().Events()[0].kind, UiEvent::OpenFile);
  EXPECT_EQ(TestUi().Events()[0].title, QStringLiteral("ホルンダファイル (*.jk2)"));
  EXPECT_TRUE(Snapshot::Take() == before);
}

TEST_F(FileCommandsTest, OpenPutsTheProjectIntoTheWindowsAndTheCaption) {
  const QString path = FixturePath();
  Open(path);

  EXPECT_EQ(TestUi().Messages(), QStringList());
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);
  EXPECT_EQ(Project.CurrentFileName, path);
  const GeneralItemsInput in = Form_Ippan->ReadInput();
  EXPECT_EQ(in.Edit[1], QStringLiteral("山田　太郎"));
  EXPECT_EQ(in.Edit[2], QStringLiteral("0"));
  EXPECT_EQ(in.Edit[3], QStringLiteral("テスト邸～新築工事①"));
  EXPECT_EQ(in.Edit[19], QStringLiteral("3100"));
  EXPECT_EQ(in.ListIndex, (std::array<int, 7>{-1, 1, 2, 4, 3, 1, 0}));
  EXPECT_EQ(Project.StoreyCount, 2);
  EXPECT_EQ(Project.PanelWallCount[Floor1F][DirX], 2);
  EXPECT_EQ(Project.RoomNames[Floor1F][2].Name, QStringLiteral("和室①"));
  EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[4], 1.25);
  // The change checks of the floor areas and storey heights stored their values.
  EXPECT_DOUBLE_EQ(Project.FloorArea[Floor1F], 120.5);
  EXPECT_DOUBLE_EQ(Project.StoreyHeight[Floor1F], 3100);
  EXPECT_EQ(Project.WallWindow.ComboIndex[1], 1);
  EXPECT_EQ(Project.WallWindow.Edit(53), QString());
}

TEST_F(FileCommandsTest, AOneStoreyProjectLoadsWithoutAnUpperStoreyWarning) {
  // Slot 18 (2階階高) "0" comes back as "00.00": a one-storey house has no
  // upper storey, whatever order the window takes its items in.
  const QString path = Path(QStringLiteral("one.jk2"));
  ASSERT_TRUE(WriteBytes(path, WithLine(WithLine(KnownValues(), 29, "0"), 19, "0")));
  Form_Ippan->Edit18->setText(QStringLiteral("2900"));
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::No);  // the storey height typed is not kept
  Open(path);
  EXPECT_EQ(TestUi().Messages(), QStringList{QStringLiteral(" 変更を保存しますか？ ")});
  EXPECT_EQ(Form_Ippan->Edit18->text(), QStringLiteral("00.00"));
  EXPECT_EQ(Project.StoreyCount, 1);
  EXPECT_EQ(Form_Ippan->ListBox1->currentRow(), 0);
}

TEST_F(FileCommandsTest, OpenShowsTheBearingWallDefinitions) {
  // Edit20 (slot 51) holding letters: its face sum reports it as the load goes on.
  const QString path = Path(QStringLiteral("letters.jk2"));
  ASSERT_TRUE(WriteBytes(path, WithLine(KnownValues(), 52, "abc")));
  Open(path);
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].contains(QStringLiteral("「abc」が数値ではありません")))
      << TestUi().Messages()[0].toStdString();
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);
  EXPECT_EQ(Form_Wall->Edit20->text(), QStringLiteral("abc"));
  EXPECT_EQ(Form_Wall->Edit21->text(), QStringLiteral("2.4"));
  EXPECT_EQ(Form_Wall->Edit5->text(), QStringLiteral("自社仕様Ａ"));
  EXPECT_EQ(Form_Wall->Edit6->text(), QString());
  EXPECT_EQ(Form_Wall->Edit53->text(), QString());
  EXPECT_EQ(Form_Wall->Edit73->text(), QStringLiteral("0.54"));
  EXPECT_EQ(Form_Wall->ComboBox1->currentIndex(), 1);
  EXPECT_EQ(Form_Wall->ComboBox6->currentIndex(), -1);
}

struct BadFileCase {
  const char* what;
  QByteArray (*bytes)();
  const char* shown;  // part of the message
};

TEST_F(FileCommandsTest, ABadFileChangesNeitherProjectNorWindowsNorCaption) {
  const BadFileCase cases[] = {
      {"a count beyond the capacity", [] { return WithLine(KnownValues(), 125, "101"); }, "125行目"},
      {"a wall beyond its count", [] { return WithLine(KnownValues(), 1657 + 21, "64"); }, "1678行目"},
      {"a list choice beyond its list", [] { return WithLine(KnownValues(), 30, "7"); }, "30行目"},
      {"a specification beyond its list", [] { return WithLine(KnownValues(), 36, "6"); }, "36行目"},
      {"a multiplier that is no number", [] { return WithLine(KnownValues(), 22, "3,4"); }, "22行目"},
      {"a negative count", [] { return WithLine(KnownValues(), 122 + 61, "-1"); }, "183行目"},
      {"a room position left beyond its count", [] { return WithLine(KnownValues(), 46778, "128"); },
       "46778行目"},
      {"a text that is no CP932", [] { return WithLine(KnownValues(), 4, "\x82\xFF"); }, "4行目"},
      {"a letter in an integer block", [] { return WithLine(KnownValues(), 49400, "1O"); }, "49400行目"},
      {"a file that ends early", [] { return KnownValues().left(100000); }, "50055行"},
      {"an empty file", [] { return QByteArray(); }, "50055行"},
  };
  Open(FixturePath());
  SetPlanName(QStringLiteral("開いた後に変えた名前"));
  TestUi().Clear();
  const Snapshot before = Snapshot::Take();
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Path(QStringLiteral("bad.jk2"));
    ASSERT_TRUE(WriteBytes(path, c.bytes()));
    TestUi().Clear();
    // The plan name typed is not kept.
    NoteGeneralItems(Project, Form_Ippan->ReadInput());
    const bool asks = ChangedSinceSaved(Project);
    if (asks) TestUi().AnswerButton(MsgResult::No);
    Open(path);
    QStringList messages = TestUi().Messages();
    if (asks) ASSERT_EQ(messages.takeFirst(), QStringLiteral(" 変更を保存しますか？ "));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ファイルを読み込めませんでした。\r") + path + "\r"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.shown))) << messages[0].toStdString();
    EXPECT_TRUE(Snapshot::Take() == before);
  }
  // A file that is not there.
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::No);  // the plan name typed is not kept
  Open(Path(QStringLiteral("missing.jk2")));
  EXPECT_EQ(TestUi().Messages().size(), 2);
  EXPECT_TRUE(Snapshot::Take() == before);
}

// What is no regular file is refused at once, unread: a named pipe with no
// writer (which would hold the program), a device without end, a folder; and
// so is a file larger than any project file.
TEST_F(FileCommandsTest, WhatIsNoProjectFileIsRefusedUnread) {
  const QString fifo = Path(QStringLiteral("pipe.jk2"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString large = Path(QStringLiteral("large.jk2"));
  {
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.write(KnownValues()) > 0);
    ASSERT_TRUE(f.resize(kMaxProjectFileBytes + 1));
  }
  const struct {
    QString path;
    const char* shown;
  } cases[] = {
      {fifo, "通常のファイルではありません"},
      {QStringLiteral("/dev/zero"), "通常のファイルではありません"},
      {dir.path(), "通常のファイルではありません"},
      {large, "ファイルが大きすぎます"},
  };
  Open(FixturePath());
  TestUi().Clear();
  const Snapshot before = Snapshot::Take();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    TestUi().Clear();
    Open(c.path);
    const QStringList messages = TestUi().Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ファイルを読み込めませんでした。\r") + c.path + "\r"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.shown))) << messages[0].toStdString();
    EXPECT_TRUE(Snapshot::Take() == before);
  }
  // A file of exactly the largest size is read: the project and extra lines.
  ASSERT_TRUE(QFile::resize(large, kMaxProjectFileBytes));
  TestUi().Clear();
  Open(large);
  EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
  EXPECT_EQ(Project.CurrentFileName, large);
}

// --- Round trips through the windows ---

TEST_F(FileCommandsTest, OpenAndSaveWriteTheSameBytes) {
  const QString path = FixturePath();
  Open(path);
  TestUi().Clear();
  EXPECT_TRUE(SaveProjectCommand());  // to the current file, no dialog
  EXPECT_EQ(TestUi().Events().size(), 0u);
  EXPECT_EQ(FileBytes(path), KnownValues());
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);
}

// Every edit an opened file fills keeps the whole text, however long: the
// save writes back what was opened, character for character.
TEST_F(FileCommandsTest, LongTextsComeBackWholeThroughOpenAndSave) {
  const QString text = QString(20000, QChar(0x3042)) + QString(20000, QLatin1Char('x'));
  const QByteArray longText = Cp932(text);
  const struct {
    const char* what;
    int line;
    QLineEdit* (*edit)();
  } cases[] = {
      {"the plan name", 4, [] { return Form_Ippan->Edit3; }},
      {"a general item's number field", 20, [] { return Form_Ippan->Edit19; }},
      {"a bearing-wall specification name", WallImageSlotOfEdit(5) + 1, [] { return Form_Wall->Edit5; }},
      {"a bearing-wall definition field", WallImageSlotOfEdit(73) + 1, [] { return Form_Wall->Edit73; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray bytes = WithLine(KnownValues(), c.line, longText);
    const QString path = Path(QStringLiteral("long.jk2"));
    ASSERT_TRUE(WriteBytes(path, bytes));
    TestUi().Clear();
    Open(path);
    EXPECT_TRUE(c.edit()->text() == text);
    EXPECT_TRUE(SaveProjectCommand());
    EXPECT_TRUE(FileBytes(path) == bytes);
  }
}

TEST_F(FileCommandsTest, TheFirstSaveAfterAnOpenMakesOnlyTheReplacements) {
  // Slot 6 (法定床面積 2F) "0" comes back as "00.00"; the face Edit27 (slot 58)
  // "0" comes back empty, its change makes it "0.0" and the total Edit39
  // (slot 70) the sum of the row; Edit53 (slot 84) "0" comes back empty and is
  // saved as "0" again.
  QByteArray original = KnownValues();
  original = WithLine(original, 7, "0");
  original = WithLine(original, 59, "0");
  original = WithLine(original, 85, "0");
  const QString path = Path(QStringLiteral("zeros.jk2"));
  ASSERT_TRUE(WriteBytes(path, original));
  Open(path);
  EXPECT_TRUE(SaveProjectCommand());
  const QByteArray first = FileBytes(path);

  const QList<QByteArray> a = Lines(original), b = Lines(first);
  ASSERT_EQ(b.size(), kProjectFileLines);
  QList<int> changed;
  for (int i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) changed << i + 1;
  EXPECT_EQ(changed, (QList<int>{7, 59, 71}));
  EXPECT_EQ(b[6], "00.00");
  EXPECT_EQ(b[58], "0.0");
  EXPECT_EQ(b[70], "1.5");  // 1.5 + 0.0
  EXPECT_EQ(b[84], "0");

  // Every later cycle writes the same bytes.
  Open(path);
  EXPECT_TRUE(SaveProjectCommand());
  EXPECT_EQ(FileBytes(path), first);
}

struct FixtureCase {
  const char* file;
  // Lines (from 1) that the first save writes otherwise, and what they hold then.
  std::vector<std::pair<int, QByteArray>> replaced;
  void (*check)();  // values of the project as opened
};

TEST_F(FileCommandsTest, SmallProjectsComeBackThroughOpenAndSave) {
  const FixtureCase cases[] = {
      {"one_storey_lf.jk2",
       // General items holding "0": the areas come back as "00.00", the
       // ceiling heights and the 2F X exposed area as "00.0".
       {{7, "00.00"}, {9, "00.00"}, {10, "00.00"}, {11, "00.00"}, {12, "00.0"}, {13, "00.0"},
        {14, "00.0"}, {16, "00.00"}, {19, "00.00"}},
       [] {
         EXPECT_EQ(Project.StoreyCount, 1);
         EXPECT_EQ(Form_Ippan->ListBox1->currentRow(), 0);
         EXPECT_EQ(Form_Ippan->Edit1->text(), QStringLiteral("0"));
         EXPECT_EQ(Form_Ippan->Edit6->text(), QStringLiteral("00.00"));
         EXPECT_EQ(Form_Ippan->Edit11->text(), QStringLiteral("00.0"));
         EXPECT_EQ(Project.BraceCount[Floor1F][DirY], 2);
         EXPECT_EQ(Project.Braces[Floor1F][DirY][2], (PlacedWall{352, 896, 352, 800, 6, 3, 0}));
         EXPECT_EQ(Project.ColumnCount[Floor1F], 4);
         EXPECT_EQ(Project.Columns[Floor1F][4], (PlanColumn{352, 608, 3, 0, 0, 0}));
         EXPECT_EQ(Project.RoomNames[Floor1F][2], (RoomLabel{"224", "640", QStringLiteral("和６")}));
         EXPECT_EQ(Project.CentroidRects[Floor1F][1], (PlacedRect{64, 896, 352, 608, 4, 0, 0}));
         EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[4], 1);
         EXPECT_EQ(Project.WallWindow.Edit(16), QString());
         EXPECT_EQ(Project.WallWindow.Edit(17), QStringLiteral("土壁＋構造用合板"));
         EXPECT_EQ(Project.WallWindow.ComboIndex[11], -1);
         EXPECT_EQ(Project.WallWindow.Edit(69), QString());  // "0" in the 2F reduction table
       }},
      {"upper_floor.jk2",
       {},
       [] {
         EXPECT_EQ(Project.StoreyCount, 2);
         EXPECT_EQ(Form_Ippan->ReadInput().ListIndex, (std::array<int, 7>{-1, 1, 1, 0, 1, 0, 1}));
         EXPECT_EQ(Form_Ippan->Edit10->text(), QStringLiteral("0.00"));
         EXPECT_EQ(Project.PanelWallCount[Floor2F][DirY], 2);
         EXPECT_EQ(Project.PanelWalls[Floor2F][DirY][2], (PlacedWall{480, 704, 480, 608, 4, 0, 0}));
         EXPECT_EQ(Project.BraceCount[Floor2F][DirX], 1);
         EXPECT_EQ(Project.Braces[Floor2F][DirX][1], (PlacedWall{96, 576, 192, 576, 7, 3, 0}));
         EXPECT_EQ(Project.MudWallCount[Floor2F][DirY], 1);
         EXPECT_EQ(Project.PlanWallCount[Floor2F][DirX], 1);
         EXPECT_EQ(Project.OpeningCount[Floor2F][DirY], 1);
         EXPECT_EQ(Project.Openings[Floor2F][DirY][1], (PlanSegment{96, 672, 96, 640, 3, 0, 0}));
         EXPECT_EQ(Project.ColumnCount[Floor2F], 3);
         EXPECT_EQ(Project.StructBlockCount[Floor2F], 1);
         EXPECT_EQ(Project.QuarterRectCount[Floor2F], 1);
         EXPECT_EQ(Project.CentroidRectCount[Floor2F], 2);
         EXPECT_EQ(Project.CentroidRects[Floor2F][2], (PlacedRect{288, 704, 480, 576, 8, 0, 0}));
         EXPECT_EQ(Project.RoomNameCount[Floor2F], 1);
         EXPECT_EQ(Project.FrameLineCount[Floor2F][DirX], 1);
         EXPECT_EQ(Project.FrameLineCount[Floor2F][DirY], 2);
         EXPECT_EQ(Project.FrameLines[Floor2F][DirY][2], (FrameLine{{480, 704, 480, 576, 9, 9, 9, 9}}));
         EXPECT_EQ(Project.PanelQuasiWallCount[Floor2F][DirX], 1);
         EXPECT_EQ(Project.PanelQuasiWalls[Floor2F][DirY][1], (PlacedWall{480, 608, 480, 576, 3, 25, 0}));
         EXPECT_DOUBLE_EQ(Project.PanelQuasiWallMultiplier[1], 5.2);
         EXPECT_EQ(Project.WallWindow.ComboIndex[5], 4);
         EXPECT_EQ(Project.WallWindow.Edit(6), QString());
       }},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    QByteArray original = FileBytes(TestDataPath(QString::fromLatin1(c.file)));
    ASSERT_FALSE(original.isEmpty());
    const QString path = Path(QString::fromLatin1(c.file));
    ASSERT_TRUE(WriteBytes(path, original));
    Open(path);
    ASSERT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + path);
    c.check();

    // The first save: CR LF after every line and nothing after the last; the
    // values as read, but for the texts the windows replace.
    ASSERT_TRUE(SaveProjectCommand());
    const QByteArray first = FileBytes(path);
    EXPECT_EQ(first.count("\r\n"), kProjectFileLines);
    EXPECT_EQ(first.count('\n'), kProjectFileLines);
    EXPECT_TRUE(first.endsWith("\r\n"));
    if (const qsizetype end = original.indexOf('\x1A'); end >= 0) original.truncate(end);
    QList<QByteArray> expected = Lines(original);
    for (const auto& [line, text] : c.replaced) expected[line - 1] = text;
    EXPECT_EQ(first, JoinCrLf(expected));

    // Every later cycle writes the same bytes.
    Open(path);
    ASSERT_TRUE(SaveProjectCommand());
    EXPECT_EQ(FileBytes(path), first);
  }
}

// --- 上書保存 and 名付けて保存 ---

TEST_F(FileCommandsTest, SaveWithoutAFileAsksForOneProposingThePlanName) {
  SetPlanName(QStringLiteral("山田邸"));
  const QString chosen = Path(QStringLiteral("chosen"));  // typed without a suffix
  TestUi().AnswerPath(chosen);
  EXPECT_TRUE(SaveProjectCommand());

  ASSERT_EQ(TestUi().Events().size(), 1u);
  const UiEvent& dialog = TestUi().Events()[0];
  EXPECT_EQ(dialog.kind, UiEvent::SaveFile);
  EXPECT_EQ(dialog.title, QStringLiteral("ホルンダファイル (*.jk2)"));
  EXPECT_EQ(dialog.extra, QStringLiteral("山田邸.jk2"));
  const QString written = chosen + QStringLiteral(".jk2");
  EXPECT_TRUE(QFileInfo::exists(written));
  EXPECT_EQ(Project.CurrentFileName, written);
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + written);

  // Now the file is current: the next save writes it without asking, and the
  // dialog of 名付けて保存 starts in its folder.
  TestUi().Clear();
  EXPECT_TRUE(SaveProjectCommand());
  EXPECT_EQ(TestUi().Events().size(), 0u);
  TestUi().AnswerPath(QString());
  EXPECT_FALSE(SaveProjectAsCommand());
  EXPECT_EQ(TestUi().Events().back().extra, Path(QStringLiteral("山田邸.jk2")));
}

TEST_F(FileCommandsTest, ACancelledSaveDialogWritesNothingAndTheNextSaveAsksAgain) {
  SetPlanName(QStringLiteral("キャンセル邸"));
  TestUi().AnswerPath(QString());
  EXPECT_FALSE(SaveProjectCommand());
  EXPECT_EQ(Project.CurrentFileName, QString());
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ"));
  TestUi().AnswerPath(QString());
  EXPECT_FALSE(SaveProjectCommand());
  EXPECT_EQ(TestUi().Events().size(), 2u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(FileCommandsTest, SaveAfterNewFileDoesNotOverwriteThePreviousFile) {
  const QString path = FixturePath();
  Open(path);
  NewProjectCommand();
  SetPlanName(QStringLiteral("新しい邸"));
  TestUi().Clear();
  TestUi().AnswerPath(QString());
  EXPECT_FALSE(SaveProjectCommand());
  EXPECT_EQ(TestUi().Events().size(), 1u);
  EXPECT_EQ(TestUi().Events()[0].kind, UiEvent::SaveFile);
  EXPECT_EQ(FileBytes(path), KnownValues());
}

TEST_F(FileCommandsTest, AnEmptyPlanNameStopsEitherSave) {
  const QString path = FixturePath();
  Open(path);
  SetPlanName(QString());
  TestUi().Clear();
  EXPECT_FALSE(SaveProjectCommand());
  EXPECT_FALSE(SaveProjectAsCommand());
  EXPECT_EQ(TestUi().Messages(), (QStringList{kNotEntered, kNoName}));
  EXPECT_EQ(TestUi().Events().size(), 2u);  // no dialog
  EXPECT_EQ(FileBytes(path), KnownValues());
}

TEST_F(FileCommandsTest, SaveAsAlwaysAsksAndAsksBeforeReplacingAFileItNamed) {
  const QString path = FixturePath();
  Open(path);
  const QString other = Path(QStringLiteral("other.jk2"));
  ASSERT_TRUE(WriteBytes(other, "old"));
  TestUi().Clear();
  // Typed "other" without the suffix: the dialog did not ask about other.jk2.
  TestUi().AnswerPath(Path(QStringLiteral("other")));
  TestUi().AnswerButton(MsgResult::No);
  EXPECT_FALSE(SaveProjectAsCommand());
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].endsWith(QStringLiteral("上書きしますか？")));
  EXPECT_EQ(TestUi().Events()[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(FileBytes(other), "old");
  EXPECT_EQ(Project.CurrentFileName, path);

  TestUi().AnswerPath(Path(QStringLiteral("other")));
  TestUi().AnswerButton(MsgResult::Yes);
  EXPECT_TRUE(SaveProjectAsCommand());
  EXPECT_EQ(FileBytes(other), KnownValues());
  EXPECT_EQ(Project.CurrentFileName, other);
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ") + other);
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  const QString path = FixturePath();
  Open(path);
  TestUi().Clear();
  const Snapshot before = Snapshot::Take();

  // Into a folder that cannot be written: its name is a regular file.
  TestUi().AnswerPath(path + QStringLiteral("/inside.jk2"));
  EXPECT_FALSE(SaveProjectAsCommand());
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].startsWith(QStringLiteral("保存できませんでした。\r")));
  EXPECT_EQ(Project.CurrentFileName, before.currentFile);
  EXPECT_EQ(Form_Main->Caption(), before.caption);
  EXPECT_EQ(FileBytes(path), KnownValues());

  // The disk fills up while the current file is rewritten: the old file stays
  // whole, and the close query keeps the program open.
  TestUi().Clear();
  SetPlanName(QStringLiteral("書きかけ邸"));
  {
    FileSizeLimit full(64 * 1024);
    ASSERT_TRUE(full.ok());
    EXPECT_FALSE(SaveProjectCommand());
    TestUi().AnswerButton(MsgResult::Yes);
    EXPECT_FALSE(CloseQueryCommand());
  }
  ASSERT_EQ(TestUi().Messages().size(), 3);
  EXPECT_TRUE(TestUi().Messages()[0].startsWith(QStringLiteral("保存できませんでした。\r") + path))
      << TestUi().Messages()[0].toStdString();
  EXPECT_TRUE(TestUi().Messages()[2].startsWith(QStringLiteral("保存できませんでした。\r")));
  EXPECT_EQ(FileBytes(path), KnownValues());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("known.jk2")});
  EXPECT_EQ(Form_Main->Caption(), before.caption);

  // A plan name CP932 cannot store: refused naming the field, nothing written.
  TestUi().Clear();
  SetPlanName(QStringLiteral("김씨 댁"));
  EXPECT_FALSE(SaveProjectCommand());
  ASSERT_EQ(TestUi().Messages().size(), 1);
  EXPECT_TRUE(TestUi().Messages()[0].contains(QStringLiteral("一般事項「建物名（計画名）」")))
      << TestUi().Messages()[0].toStdString();
  EXPECT_EQ(FileBytes(path), KnownValues());
}

// --- 印刷設定 ---

TEST_F(FileCommandsTest, PrinterSetupShowsTheDialogWhateverItsAnswer) {
  for (bool accepted : {true, false}) {
    TestUi().Clear();
    TestUi().Answer(UiAnswer{MsgResult::Ok, {}, accepted, {}});
    Form_Main->N17->trigger();
    ASSERT_EQ(TestUi().Events().size(), 1u);
    EXPECT_EQ(TestUi().Events()[0].kind, UiEvent::PrinterSetup);
  }
}

// --- The close query ---

TEST_F(FileCommandsTest, TheCloseQueryAsksAndSavesOnYes) {
  const QString path = FixturePath();
  Open(path);
  SetPlanName(QStringLiteral("終了前に保存"));

  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::Cancel);
  EXPECT_FALSE(CloseQueryCommand());
  ASSERT_EQ(TestUi().Events().size(), 1u);
  const UiEvent& question = TestUi().Events()[0];
  EXPECT_EQ(question.text, QStringLiteral(" 終了の前に保存しますか？ "));
  EXPECT_EQ(question.title, QStringLiteral("　 ホルンダ  の終了"));
  EXPECT_EQ(question.icon, MsgIcon::Question);
  EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(FileBytes(path), KnownValues());

  TestUi().AnswerButton(MsgResult::No);
  EXPECT_TRUE(CloseQueryCommand());
  EXPECT_EQ(FileBytes(path), KnownValues());

  // Yes writes the current file, where it was opened.
  TestUi().AnswerButton(MsgResult::Yes);
  EXPECT_TRUE(CloseQueryCommand());
  EXPECT_EQ(Lines(FileBytes(path))[3], Cp932(QStringLiteral("終了前に保存")));
}

TEST_F(FileCommandsTest, TheCloseQueryKeepsTheProgramOpenWhenTheSaveDoesNotHappen) {
  // An empty plan name.
  SetPlanName(QString());
  TestUi().AnswerButton(MsgResult::Yes);
  EXPECT_FALSE(CloseQueryCommand());
  EXPECT_EQ(TestUi().Messages().last(), kNotEntered);

  // No file yet and the save dialog cancelled.
  SetPlanName(QStringLiteral("未保存邸"));
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::Yes);
  TestUi().AnswerPath(QString());
  EXPECT_FALSE(CloseQueryCommand());
  EXPECT_EQ(TestUi().Events().back().kind, UiEvent::SaveFile);
  EXPECT_EQ(TestUi().Events().back().extra, QStringLiteral("未保存邸.jk2"));

  // A save that fails.
  const QString blocker = Path(QStringLiteral("blocker"));
  ASSERT_TRUE(WriteBytes(blocker, "x"));
  Project.CurrentFileName = blocker + QStringLiteral("/project.jk2");
  TestUi().Clear();
  TestUi().AnswerButton(MsgResult::Yes);
  EXPECT_FALSE(CloseQueryCommand());
  EXPECT_TRUE(TestUi().Messages().last().startsWith(QStringLiteral("保存できませんでした。")));
}

TEST_F(FileCommandsTest, TheProgramEndsWithTheFrameAfterTheQuery) {
  // The frame's close event (終了 or its close box) asks; Cancel refuses it.
  TestUi().AnswerButton(MsgResult::Cancel);
  QCloseEvent refused;
  QCoreApplication::sendEvent(Form_Main, &refused);
  EXPECT_FALSE(refused.isAccepted());

  // No accepts it and ends the message loop, although the separate windows
  // (input check, version, operation summary) are still open.
  QTimer guard;  // ends a loop that would not end by itself
  guard.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(10000);
  bool accepted = false;
  QTimer::singleShot(0, [&] {
    TestUi().AnswerButton(MsgResult::No);
    QCloseEvent close;
    QCoreApplication::sendEvent(Form_Main, &close);
    accepted = close.isAccepted();
  });
  const int rc = QCoreApplication::exec();
  EXPECT_TRUE(accepted);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(rc, 0);
}

TEST_F(FileCommandsTest, TheMenuItemsRunTheCommands) {
  SetPlanName(QStringLiteral("メニュー邸"));
  TestUi().AnswerPath(QString());
  Form_Main->N13->trigger();  // 上書保存 without a file asks
  TestUi().AnswerPath(QString());
  Form_Main->N14->trigger();  // 名付けて保存 asks
  TestUi().AnswerButton(MsgResult::No);  // the plan name typed is not kept
  TestUi().AnswerPath(QString());
  Form_Main->N12->trigger();  // 既存ファイル asks
  ASSERT_EQ(TestUi().Events().size(), 4u);
  EXPECT_EQ(TestUi().Events()[0].kind, UiEvent::SaveFile);
  EXPECT_EQ(TestUi().Events()[1].kind, UiEvent::SaveFile);
  EXPECT_EQ(TestUi().Events()[2].kind, UiEvent::Message);  // whether to save the name typed
  EXPECT_EQ(TestUi().Events()[3].kind, UiEvent::OpenFile);
  Form_Main->SetCaption(QStringLiteral("x"));
  TestUi().AnswerButton(MsgResult::No);
  Form_Main->N11->trigger();
  EXPECT_EQ(Form_Main->Caption(), QStringLiteral(" ホルンダ"));
}

// --- The question before 新規ファイル and 既存ファイル discard a changed project ---

const QString kSaveChanges = QStringLiteral(" 変更を保存しますか？ ");

// A text typed over a general item and left with Tab, as a user leaves it.
void TypeAndTab(QLineEdit* e, const QString& text) {
  Form_Main->N2->trigger();
  ASSERT_NO_FATAL_FAILURE(TypeOver(e, text));
  QTest::keyClick(e, Qt::Key_Tab);
}

// Unchanged: nothing asked. Changed: asked first (before the open dialog), titled with the caption of a window
// without a file (not the close question's "… の終了": the program goes on), with the close question's icon and
// buttons; Yes saves and goes on, No goes on without saving, キャンセル leaves everything as it was.
TEST_F(FileCommandsTest, NewAndOpenAskBeforeTheyDiscardAChangedProject) {
  const QString other = Path(QStringLiteral("other.jk2"));
  ASSERT_TRUE(WriteBytes(other, KnownValues()));
  enum class Answer { Unchanged, Yes, No, Cancel };
  for (bool open : {false, true}) {
    for (Answer answer : {Answer::Unchanged, Answer::Yes, Answer::No, Answer::Cancel}) {
      SCOPED_TRACE(testing::Message() << (open ? "既存ファイル" : "新規ファイル") << " answer " << int(answer));
      const QString mine = Path(QStringLiteral("mine.jk2"));
      ASSERT_TRUE(WriteBytes(mine, KnownValues()));
      if (ChangedSinceSaved(Project)) TestUi().AnswerButton(MsgResult::No);  // left changed by キャンセル
      Open(mine);
      TestUi().Clear();
      ASSERT_FALSE(ChangedSinceSaved(Project));
      if (answer != Answer::Unchanged) ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Ippan->Edit7, QStringLiteral("77.77")));
      TestUi().Clear();
      const Snapshot before = Snapshot::Take();
      const QByteArray bytesBefore = FileBytes(mine);

      if (answer == Answer::Yes) TestUi().AnswerButton(MsgResult::Yes);
      if (answer == Answer::No) TestUi().AnswerButton(MsgResult::No);
      if (answer == Answer::Cancel) TestUi().AnswerButton(MsgResult::Cancel);
      if (open && answer != Answer::Cancel) TestUi().AnswerPath(other);
      (open ? Form_Main->N12 : Form_Main->N11)->trigger();

      const std::vector<UiEvent>& events = TestUi().Events();
      if (answer == Answer::Unchanged) {
        EXPECT_FALSE(TestUi().Messages().contains(kSaveChanges));
      } else {
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().kind, UiEvent::Message);
        EXPECT_EQ(events.front().text, kSaveChanges);
        EXPECT_EQ(events.front().title, QStringLiteral(" ホルンダ"));
        EXPECT_EQ(events.front().icon, MsgIcon::Question);
        EXPECT_EQ(events.front().buttons, MsgButtons::YesNoCancel);
      }
      if (answer == Answer::Cancel) {
        EXPECT_EQ(events.size(), 1u);  // no open dialog
        EXPECT_TRUE(Snapshot::Take() == before);
        EXPECT_EQ(Form_Ippan->Edit7->text(), QStringLiteral("77.77"));
        EXPECT_EQ(FileBytes(mine), bytesBefore);
        EXPECT_TRUE(ChangedSinceSaved(Project));
        continue;
      }
      // Saved on Yes only, to the file it was opened from.
      EXPECT_EQ(FileBytes(mine).contains(Cp932(QStringLiteral("77.77"))), answer == Answer::Yes);
      if (answer != Answer::Yes) {
        EXPECT_EQ(FileBytes(mine), bytesBefore);
      }
      // The command went on: the other file, or a new project.
      EXPECT_EQ(Project.CurrentFileName, open ? other : QString());
      EXPECT_EQ(Form_Main->Caption(), open ? CaptionWithFile(other) : QStringLiteral(" ホルンダ"));
      EXPECT_NE(Form_Ippan->Edit7->text(), QStringLiteral("77.77"));
      EXPECT_FALSE(ChangedSinceSaved(Project));
    }
  }
}

// Yes with a save that does not happen (no plan name, or the save dialog cancelled) stops the command.
TEST_F(FileCommandsTest, YesWithASaveThatDoesNotHappenStopsTheCommand) {
  for (bool planName : {false, true}) {
    SCOPED_TRACE(planName ? "save dialog cancelled" : "no plan name");
    if (ChangedSinceSaved(Project)) TestUi().AnswerButton(MsgResult::No);
    NewProjectCommand();
    TestUi().Clear();
    ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Ippan->Edit3, planName ? QStringLiteral("計画") : QString()));
    ASSERT_NO_FATAL_FAILURE(TypeAndTab(Form_Ippan->Edit7, QStringLiteral("77.77")));
    TestUi().Clear();
    const Snapshot before = Snapshot::Take();
    TestUi().AnswerButton(MsgResult::Yes);
    if (planName) TestUi().AnswerPath(QString());  // the save dialog cancelled
    Form_Main->N12->trigger();

    QStringList expected{kSaveChanges};
    if (!planName) expected << kNotEntered;
    EXPECT_EQ(TestUi().Messages(), expected);
    for (const UiEvent& e : TestUi().Events()) EXPECT_NE(e.kind, UiEvent::OpenFile);
    // The project, its file, the caption and the window stay (the save built its image only).
    const Snapshot after = Snapshot::Take();
    EXPECT_EQ(after.edits, before.edits);
    EXPECT_EQ(after.lists, before.lists);
    EXPECT_EQ(after.currentFile, before.currentFile);
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.panelWalls, before.panelWalls);
    EXPECT_TRUE(ChangedSinceSaved(Project));
  }
}

}  // namespace
