// The project file: its block table, reading, converting, building and writing
// the text image, on hand-made fixtures and on projects made in the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <utility>
#include <unistd.h>

#include "FullLists.h"
#include "TestHelpers.h"
#include "app/JkFixtures.h"
#include "TestSupport.h"
#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/ProjectImage.h"
#include "file/ProjectImageWindows.h"

namespace {

struct Loaded {
  std::unique_ptr<ProjectData> project;
  bool ok = false;
  ProjectFileError error;
};

// Reads and applies bytes the way the open command does: into a reset project.
Loaded Load(const QByteArray& bytes) {
  Loaded l{FreshProject(), false, {}};
  l.ok = ReadProjectText(bytes, *l.project, &l.error) && ApplyLoadedProject(*l.project, &l.error);
  return l;
}

QByteArray Encode(ProjectData& p) {
  QByteArray bytes;
  ProjectFileError error;
  EXPECT_TRUE(EncodeProjectText(p, &bytes, &error)) << error.Reason.toStdString();
  return bytes;
}

// A project with every list full of values, reserved blocks and counts included.
std::unique_ptr<ProjectData> FullProject(unsigned seed) {
  auto p = FreshProject();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> coord(1, 900);
  FillEveryList(*p, [&] { return coord(rng); }, QStringLiteral("部屋%1"));
  // Walls and openings with their ends in the order the editors store them.
  const auto order = [](auto& lists) {
    for (Floor f : {Floor1F, Floor2F})
      for (Dir d : {DirX, DirY})
        for (auto& r : lists[f][d]) {
          if (d == DirX && r.X1 > r.X2) std::swap(r.X1, r.X2);
          if (d == DirY && r.Y1 < r.Y2) std::swap(r.Y1, r.Y2);
        }
  };
  order(p->PanelWalls);
  order(p->Braces);
  order(p->MudWalls);
  order(p->PanelQuasiWalls);
  order(p->PlanWalls);
  order(p->Openings);
  for (ReservedIntBlock& r : p->ReservedItems)
    for (int& v : r.Cells) v = coord(rng) - 450;
  for (int s = 1; s <= 112; ++s)
    if (!BlockOfCountSlot(s)) p->ReservedCount[s] = coord(rng);
  for (int k = 1; k <= 4; ++k) {
    p->PanelWallMultiplier[k] = k * 1.25;
    p->PanelQuasiWallMultiplier[k] = 0.5 * k;
  }
  for (int s = 0; s <= 120; ++s) p->GeneralItemsText[s] = QStringLiteral("0");
  p->GeneralItemsText[3] = QStringLiteral("満杯邸");
  for (int s = 28; s <= 33; ++s) p->GeneralItemsText[s] = QStringLiteral("0");
  return p;
}

}  // namespace

// --- The layout ---

TEST(ProjectFileLayout, BlocksStartWhereTheFileHasThem) {
  // First lines of the blocks as stored files have them.
  const std::pair<int, int> firstLines[] = {
      {1, 1},          {2, 122},        {3, 243},        {5, 1657},       {9, 4485},
      {11, 5899},      {17, 10141},     {23, 14383},     {29, 18625},     {35, 22867},
      {36, 23473},     {37, 24079},     {38, 24685},     {41, 25126},     {44, 25567},
      {46, 25861},     {61, 28066},     {62, 28213},     {65, 30334},     {73, 31510},
      {74, 31657},     {79, 33697},     {82, 34921},     {91, 38593},     {94, 39817},
      {101, 42673},    {102, 43081},    {106, 45909},    {107, 46616},    {108, 46769},
      {109, 46922},    {110, 47075},    {111, 47228},    {114, 49349}};
  for (auto [block, line] : firstLines) EXPECT_EQ(ProjectBlock(block).FirstLine, line) << block;
  const BlockSpec& last = ProjectBlock(114);
  EXPECT_EQ(last.FirstLine + last.Lines() - 1, kProjectFileLines);
}

TEST(ProjectFileLayout, CountSlotsAndReservedBlocksMatchTheProject) {
  // The count slots follow the blocks 3..46 (slot = block - 2) and the quasi walls.
  for (int b = 3; b <= 46; ++b) {
    const BlockSpec& s = ProjectBlock(b);
    if (s.ReservedIndex < 0) {
      EXPECT_EQ(s.CountSlot, b - 2) << b;
    }
  }
  const std::pair<int, int> countSlots[] = {{111, 109}, {112, 110}, {113, 111}, {114, 112}, {108, 61},
                                       {109, 62},  {79, 81},   {82, 84},   {91, 93},   {94, 96}};
  for (auto [block, slot] : countSlots) {
    EXPECT_EQ(ProjectBlock(block).CountSlot, slot) << block;
    EXPECT_EQ(BlockOfCountSlot(slot), &ProjectBlock(block)) << slot;
  }
  // 74 reserved count slots hold ReservedCount; 72 reserved integer blocks.
  int reservedSlots = 0;
  for (int s = 1; s <= 112; ++s) reservedSlots += BlockOfCountSlot(s) ? 0 : 1;
  EXPECT_EQ(reservedSlots, 74);
  auto p = FreshProject();
  int reservedBlocks = 0;
  for (const BlockSpec& s : ProjectBlocks()) {
    if (s.ReservedIndex < 0) continue;
    ++reservedBlocks;
    const ReservedIntBlock& r = p->ReservedItems.at(s.ReservedIndex);
    EXPECT_EQ(r.Block, s.Block);
    EXPECT_EQ(r.Rows, s.Rows);
    EXPECT_EQ(r.Cols, s.Cols);
  }
  EXPECT_EQ(reservedBlocks, 72);
}

// --- The hand-made fixture, value by value ---

TEST(ProjectFileRead, KnownValuesComeBackInEveryKindOfBlock) {
  const QByteArray bytes = KnownValues();
  // Where a reader recognises a file: the plan name on line 4, the number of
  // 1F X panel walls on line 125, the X1 of the first of them on line 1,664 and
  // the x of the first 1F room name on line 46,772.
  const QList<QByteArray> lines = Lines(bytes);
  ASSERT_EQ(lines.size(), kProjectFileLines);
  EXPECT_EQ(lines[3], Cp932(QStringLiteral("テスト邸～新築工事①")));
  EXPECT_EQ(lines[124], "2");
  EXPECT_EQ(lines[1663], "64");
  EXPECT_EQ(lines[46771], "128");

  Loaded l = Load(bytes);
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  const ProjectData& p = *l.project;

  // Block 1: texts as typed, multipliers, list choices, definitions.
  EXPECT_EQ(p.GeneralItemsText[1], QStringLiteral("山田　太郎"));
  EXPECT_EQ(p.GeneralItemsText[3], QStringLiteral("テスト邸～新築工事①"));
  EXPECT_EQ(p.GeneralItemsText[34], QStringLiteral("予備の欄"));
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[1], 6.1);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[4], 0);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[4], 1.25);
  EXPECT_EQ(p.PanelWallMultiplier[5], 0);
  EXPECT_EQ(p.StoreyCount, 2);
  EXPECT_EQ(p.WallWindow.ComboIndex[1], 1);
  EXPECT_EQ(p.WallWindow.ComboText[1], QStringLiteral("構造用合板厚9大壁CN50@75四周"));
  EXPECT_EQ(p.WallWindow.ComboIndex[3], 6);  // the empty item of ComboBox3
  EXPECT_EQ(p.WallWindow.ComboText[3], QString());
  EXPECT_EQ(p.WallWindow.ComboIndex[6], -1);
  EXPECT_EQ(p.WallWindow.ComboText[6], QString());
  EXPECT_EQ(p.WallWindow.Edit(5), QStringLiteral("自社仕様Ａ"));
  EXPECT_EQ(p.WallWindow.Edit(6), QString());             // an empty line
  EXPECT_EQ(p.WallWindow.Edit(16), QStringLiteral("0"));  // a name reading "0" stays
  EXPECT_EQ(p.WallWindow.Edit(17), QStringLiteral("準耐～仕様"));
  EXPECT_EQ(p.WallWindow.Edit(20), QStringLiteral("3.7"));
  EXPECT_EQ(p.WallWindow.Edit(43), QStringLiteral("1.0"));
  EXPECT_EQ(p.WallWindow.Edit(53), QString());  // "0" in a definition field loads empty
  EXPECT_EQ(p.WallWindow.Edit(73), QStringLiteral("0.54"));

  // Block 2: counts, and the reserved counts of their own slots.
  EXPECT_EQ(p.PanelWallCount[Floor1F][DirX], 2);
  EXPECT_EQ(p.PanelWallCount[Floor1F][DirY], 1);
  EXPECT_EQ(p.BraceCount[Floor1F][DirX], 1);
  EXPECT_EQ(p.MudWallCount[Floor1F][DirY], 1);
  EXPECT_EQ(p.PlanWallCount[Floor1F][DirX], 3);
  EXPECT_EQ(p.OpeningCount[Floor1F][DirX], 1);
  EXPECT_EQ(p.ColumnCount[Floor1F], 2);
  EXPECT_EQ(p.StructBlockCount[Floor2F], 1);
  EXPECT_EQ(p.QuarterRectCount[Floor1F], 1);
  EXPECT_EQ(p.CentroidRectCount[Floor1F], 1);
  EXPECT_EQ(p.RoomNameCount[Floor1F], 2);
  EXPECT_EQ(p.FrameLineCount[Floor1F][DirX], 2);
  EXPECT_EQ(p.PanelQuasiWallCount[Floor1F][DirX], 1);
  EXPECT_EQ(p.PanelQuasiWallCount[Floor2F][DirY], 1);
  EXPECT_EQ(p.ReservedCount[1], 7);
  EXPECT_EQ(p.ReservedCount[8], -3);
  EXPECT_EQ(p.ReservedCount[35], 12);
  EXPECT_EQ(p.ReservedCount[74], 74);
  EXPECT_EQ(p.ReservedCount[75], 75);

  // Integer blocks of every record type.
  EXPECT_EQ(p.PanelWalls[Floor1F][DirX][2], (PlacedWall{192, 320, 288, 320, 3, 0, 0}));
  EXPECT_EQ(p.PanelWalls[Floor1F][DirX][3], (PlacedWall{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(p.PanelWalls[Floor1F][DirY][1], (PlacedWall{96, 704, 96, 384, 2, 0, 0}));
  EXPECT_EQ(p.Braces[Floor1F][DirX][1], (PlacedWall{64, 896, 160, 896, 5, 3, 0}));
  EXPECT_EQ(p.MudWalls[Floor1F][DirY][1], (PlacedWall{224, 800, 224, 640, 2, 0, 0}));
  EXPECT_EQ(p.PlanWalls[Floor1F][DirX][3], (PlanSegment{352, 32, 672, 32, 0, 0, 0}));
  EXPECT_EQ(p.Openings[Floor1F][DirX][1], (PlanSegment{96, 896, 128, 896, 2, 1, 2}));
  EXPECT_EQ(p.Columns[Floor1F][1], (PlanColumn{64, 896, 1, 2, 2, 1}));
  EXPECT_EQ(p.Columns[Floor1F][5], (PlanColumn{0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(p.StructBlocks[Floor2F][1], (PlacedRect{64, 896, 352, 576, 1, 0, 0}));
  EXPECT_EQ(p.QuarterRects[Floor1F][1], (PlacedRect{64, 896, 672, 32, 1, 7, 8}));
  EXPECT_EQ(p.CentroidRects[Floor1F][1], (PlacedRect{96, 800, 256, 640, 6, 0, 0}));
  EXPECT_EQ(p.FrameLines[Floor1F][DirX][1], (FrameLine{{64, 896, 672, 896, 5, 6, 7, 8}}));
  EXPECT_EQ(p.FrameLines[Floor1F][DirX][10], (FrameLine{{1, 2, 3, 4, 0, 0, 0, 0}}));
  EXPECT_EQ(p.PanelQuasiWalls[Floor1F][DirX][1], (PlacedWall{64, 512, 192, 512, 2, 60, 0}));
  EXPECT_EQ(p.PanelQuasiWalls[Floor2F][DirY][1], (PlacedWall{672, 896, 672, 576, 4, 15, 0}));
  const ProjectData& q = p;
  auto reserved = [&](int block) -> const ReservedIntBlock& {
    return q.ReservedItems.at(ProjectBlock(block).ReservedIndex);
  };
  EXPECT_EQ(reserved(3).At(0, 0), 1);
  EXPECT_EQ(reserved(3).At(0, 6), 7);
  EXPECT_EQ(reserved(3).At(100, 6), -2147483647 - 1);
  EXPECT_EQ(reserved(47).At(20, 6), 99);
  EXPECT_EQ(reserved(101).At(50, 7), 123456);
  EXPECT_EQ(reserved(106).At(0, 0), -1);

  // Room names and the reserved texts are texts.
  EXPECT_EQ(p.RoomNames[Floor1F][1], (RoomLabel{"128", "320", QStringLiteral("居間～食堂")}));
  EXPECT_EQ(p.RoomNames[Floor1F][2], (RoomLabel{"352", "704", QStringLiteral("和室①")}));
  EXPECT_EQ(p.RoomNames[Floor1F][3], (RoomLabel{"0", "0", ""}));
  EXPECT_EQ(p.RoomNames[Floor2F][50], (RoomLabel{}));
  EXPECT_EQ(p.ReservedRoomTexts[0][0], (RoomLabel{QStringLiteral("予備"), QStringLiteral("テキスト"), ""}));
}

// --- Round trips ---

TEST(ProjectFileRoundTrip, KnownValuesAreWrittenBackByteForByte) {
  // Read, convert, build the image from the converted values, write: the same
  // bytes. (The general items' edits and lists keep the texts read here.)
  const QByteArray bytes = KnownValues();
  Loaded l = Load(bytes);
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  BuildImageFromProject(*l.project);
  EXPECT_EQ(Encode(*l.project), bytes);
}

TEST(ProjectFileRoundTrip, FullProjectComesBackAndCyclesIdentically) {
  auto p = FullProject(7);
  BuildImageFromProject(*p);
  const QByteArray first = Encode(*p);
  EXPECT_EQ(Lines(first).size(), kProjectFileLines);

  Loaded l = Load(first);
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  const ProjectData& q = *l.project;
  EXPECT_EQ(q.PlanWalls, p->PlanWalls);
  EXPECT_EQ(q.Openings, p->Openings);
  EXPECT_EQ(q.Columns, p->Columns);
  EXPECT_EQ(q.PanelWalls, p->PanelWalls);
  EXPECT_EQ(q.PanelQuasiWalls, p->PanelQuasiWalls);
  EXPECT_EQ(q.Braces, p->Braces);
  EXPECT_EQ(q.MudWalls, p->MudWalls);
  EXPECT_EQ(q.StructBlocks, p->StructBlocks);
  EXPECT_EQ(q.QuarterRects, p->QuarterRects);
  EXPECT_EQ(q.CentroidRects, p->CentroidRects);
  EXPECT_EQ(q.FrameLines, p->FrameLines);
  EXPECT_EQ(q.RoomNames, p->RoomNames);
  EXPECT_EQ(q.ReservedRoomTexts, p->ReservedRoomTexts);
  for (std::size_t i = 0; i < q.ReservedItems.size(); ++i)
    EXPECT_EQ(q.ReservedItems[i].Cells, p->ReservedItems[i].Cells) << q.ReservedItems[i].Block;
  EXPECT_EQ(q.ReservedCount, p->ReservedCount);
  EXPECT_EQ(q.PanelWallMultiplier, p->PanelWallMultiplier);
  EXPECT_EQ(q.PanelQuasiWallMultiplier, p->PanelQuasiWallMultiplier);
  EXPECT_EQ(q.PlanWallCount, p->PlanWallCount);
  EXPECT_EQ(q.RoomNameCount, p->RoomNameCount);
  EXPECT_EQ(q.FrameLineCount, p->FrameLineCount);
  // The lists come back by their choice. The full project's lists are as laid
  // out: those showing an item's text with none picked come back with that item
  // picked; ComboBox1's text names none of its items and comes back empty.
  EXPECT_EQ(q.WallWindow.ComboIndex, (std::array<int, kWallComboCount + 1>{-1, -1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}));
  for (int k = 2; k <= kWallComboCount; ++k) EXPECT_EQ(q.WallWindow.ComboText[k], p->WallWindow.ComboText[k]) << k;
  EXPECT_EQ(q.WallWindow.EditText, p->WallWindow.EditText);

  BuildImageFromProject(*l.project);
  EXPECT_EQ(Encode(*l.project), first);
}

TEST(ProjectFileRoundTrip, GeneralItemsGoIntoTheImageAndComeBackWithTheirReplacements) {
  GeneralItemsInput in;
  for (int k = 1; k <= 19; ++k) in.Edit[k] = QStringLiteral("%1.5").arg(k);
  in.Edit[1].clear();   // 設計者名
  in.Edit[5].clear();   // 法定床面積 1F
  in.Edit[11].clear();  // 平均天井高 2F
  in.Edit[19].clear();  // 1階階高
  in.ListIndex = {-1, 0, 2, 4, 1, 1, -1};
  auto p = FreshProject();
  p->RoofSpec = p->SolarPanels = QStringLiteral("unchanged");
  p->GeneralItemsText[34] = QStringLiteral("kept");
  BuildProjectImage(*p, in);
  EXPECT_EQ(p->GeneralItemsText[1], QStringLiteral("0"));
  EXPECT_EQ(p->GeneralItemsText[2], QStringLiteral("2.5"));
  EXPECT_EQ(p->GeneralItemsText[5], QStringLiteral("0"));
  EXPECT_EQ(p->GeneralItemsText[28], QStringLiteral("0"));
  EXPECT_EQ(p->GeneralItemsText[33], QStringLiteral("-1"));
  EXPECT_EQ(p->GeneralItemsText[34], QStringLiteral("kept"));
  EXPECT_EQ(p->StoreyCount, 1);
  EXPECT_EQ(p->RoofSpec, QStringLiteral("瓦屋根（ふき土無）"));  // full-width brackets
  EXPECT_EQ(p->ExteriorWallSpec, QStringLiteral("下見板張"));
  EXPECT_EQ(p->BaseShearCoefText, QStringLiteral("0.3"));
  EXPECT_EQ(p->SolarPanels, QStringLiteral("unchanged"));  // nothing selected
  const QByteArray once = Encode(*p);
  BuildProjectImage(*p, in);
  EXPECT_EQ(Encode(*p), once);  // building twice gives the same image

  Loaded l = Load(once);
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  const GeneralItemsInput back = GeneralItemsFromImage(*l.project);
  EXPECT_EQ(back.Edit[1], QStringLiteral("0"));
  EXPECT_EQ(back.Edit[5], QStringLiteral("00.00"));
  EXPECT_EQ(back.Edit[11], QStringLiteral("00.0"));
  EXPECT_EQ(back.Edit[19], QStringLiteral("00.00"));
  EXPECT_EQ(back.Edit[18], QStringLiteral("18.5"));
  EXPECT_EQ(back.ListIndex, in.ListIndex);
  EXPECT_EQ(l.project->StoreyCount, 1);
}

TEST(ProjectFileRoundTrip, MultipliersAreWrittenInTheirShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"}, {3, "3"}, {0, "0"}, {-0.0, "0"}, {6.1, "6.1"}, {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"}, {-1.75, "-1.75"}};
  for (auto [value, text] : cases) EXPECT_EQ(FileRealText(value), QString::fromLatin1(text)) << text;
}

// --- What the reader accepts ---

TEST(ProjectFileRead, LineEndsExtraLinesAndEndOfFileMarkAreAccepted) {
  const QByteArray bytes = KnownValues();
  QByteArray lfOnly = bytes;
  lfOnly.replace("\r\n", "\n");
  QByteArray noLastLineEnd = bytes;
  noLastLineEnd.chop(2);
  const QByteArray variants[] = {
      lfOnly,
      bytes + "surplus\r\nlines\r\n",
      bytes + "\x1A" + "anything after the end mark",
      noLastLineEnd,
  };
  for (const QByteArray& v : variants) {
    Loaded l = Load(v);
    ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
    BuildImageFromProject(*l.project);
    EXPECT_EQ(Encode(*l.project), bytes);
  }
}

TEST(ProjectFileRead, IntegersInEveryFormTheFileMayHold) {
  // Blanks before the number, a sign, leading zeros, the widest values.
  const std::pair<QByteArray, int> cases[] = {
      {"  +64", 64},   {"0064", 64},         {"-0", 0},        {"2147483647", 2147483647},
      {"123456789", 123456789}, {"-2147483648", -2147483647 - 1}, {" -7", -7},
      // Plain forms of every width, and leading zeros before them.
      {"7", 7}, {"42", 42}, {"896", 896}, {"1000", 1000}, {"-896", -896}, {"012", 12},
      {"00", 0}, {"0896", 896}};
  const int line = ProjectBlock(3).FirstLine + 5;  // a reserved block takes any integer
  for (const auto& [text, value] : cases) {
    Loaded l = Load(WithLine(KnownValues(), line, text));
    ASSERT_TRUE(l.ok) << text.toStdString() << ": " << ProjectFileErrorText(l.error).toStdString();
    EXPECT_EQ(l.project->ReservedItems.at(ProjectBlock(3).ReservedIndex).At(0, 5), value) << text.toStdString();
    // The image holds the line as read, the lines around it too.
    EXPECT_EQ(l.project->Image.Cell(ProjectBlock(3), 0, 5), QString::fromLatin1(text));
    EXPECT_EQ(l.project->Image.Cell(ProjectBlock(3), 0, 4), QStringLiteral("5"));
    EXPECT_EQ(l.project->Image.Cell(ProjectBlock(3), 0, 6), QStringLiteral("7"));
  }
  // The next save writes them plainly.
  Loaded l = Load(WithLine(WithLine(KnownValues(), 1664, "  +64"), 125, " 2"));
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->PanelWalls[Floor1F][DirX][1].X1, 64);
  BuildImageFromProject(*l.project);
  EXPECT_EQ(Encode(*l.project), KnownValues());
}

TEST(ProjectFileRead, NoStoreySelectedLoadsStoreyCountZero) {
  Loaded l = Load(WithLine(KnownValues(), 29, "-1"));  // slot 28
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->StoreyCount, 0);
}

// --- Bad files: each is refused with its line ---

struct BadLineCase {
  const char* what;
  int line;
  QByteArray text;
  const char* reason;  // part of the reason
};

TEST(ProjectFileRead, BadValuesAreRefusedNamingTheLine) {
  const int wallsX1F = ProjectBlock(5).FirstLine;    // PanelWallsX_1F, count 2
  const int columns1F = ProjectBlock(35).FirstLine;  // Columns_1F, count 2
  const int rooms1F = ProjectBlock(108).FirstLine;   // RoomNames_1F, count 2
  const BadLineCase cases[] = {
      {"a letter in an integer block", wallsX1F + 7, "64a", "整数ではありません"},
      {"a blank after an integer", wallsX1F + 7, "64 ", "整数ではありません"},
      {"a decimal point in an integer", wallsX1F + 7, "64.0", "整数ではありません"},
      {"an empty integer", ProjectBlock(114).FirstLine + 7, "", "整数ではありません"},
      {"an integer beyond 32 bits", ProjectBlock(3).FirstLine, "2147483648", "整数ではありません"},
      {"a reserved block holds integers too", ProjectBlock(62).FirstLine + 5, "x", "整数ではありません"},
      {"a multiplier that is no number", 21, "abc", "浮動小数点数ではありません"},
      {"a list choice that is no integer", 30, "1.0", "整数ではありません"},
      {"a list choice beyond its list", 30, "3", "選択番号3"},   // 屋根葺材 has three items
      {"a list choice below -1", 33, "-2", "選択番号-2"},
      {"a specification beyond its list", 36, "6", "選択番号6"},  // ComboBox1: six items
      {"a count beyond the capacity", 125, "101", "個数101"},
      {"a rectangle count beyond 20", 122 + 39, "21", "個数21"},
      {"a room-name count beyond 50", 122 + 61, "51", "個数51"},
      {"a negative count", 122 + 81, "-1", "個数-1"},
      {"a count that is no integer", 125, "two", "整数ではありません"},
      {"a wall beyond the count", wallsX1F + 3 * 7, "64", "位置が残っています"},
      {"a column beyond the count", columns1F + 3 * 6 + 1, "896", "位置が残っています"},
      {"a room name beyond the count", rooms1F + 3 * 3, "128", "位置が残っています"},
      {"a wall's end far outside the plans", wallsX1F + 7 + 3, "100001", "位置100001が範囲"},
      {"a column in row 0 far outside", columns1F + 1, "-100001", "位置-100001が範囲"},
      {"a frame line beyond its count far outside", ProjectBlock(79).FirstLine + 50 * 8 + 2, "2147483647",
       "位置2147483647が範囲"},
      {"a room name far outside", rooms1F + 3 + 1, " +1073741824", "位置1073741824が範囲"},
      {"a wall along X ending left of its start", wallsX1F + 7 + 2, "32", "X2の値32がX1の値64より小さく、両端の順が逆です"},
      {"a wall along Y ending below its start", ProjectBlock(6).FirstLine + 7 + 3, "800",
       "Y2の値800がY1の値704より大きく、両端の順が逆です"},
  };
  for (const BadLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded l = Load(WithLine(KnownValues(), c.line, c.text));
    ASSERT_FALSE(l.ok);
    EXPECT_EQ(l.error.Line, c.line);
    EXPECT_TRUE(l.error.Reason.contains(QString::fromUtf8(c.reason))) << l.error.Reason.toStdString();
    // The message names the line and the field.
    EXPECT_TRUE(ProjectFileErrorText(l.error).startsWith(QStringLiteral("%1行目（").arg(c.line)))
        << ProjectFileErrorText(l.error).toStdString();
  }
}

// Positions up to 100,000 plan pixels from 0 open; a room-name position the
// drawing cannot convert is no position and opens as well.
TEST(ProjectFileRead, PositionsUpToTheLimitOpen) {
  const int wallsX1F = ProjectBlock(5).FirstLine;
  const int rooms1F = ProjectBlock(108).FirstLine;
  Loaded l = Load(WithLine(WithLine(WithLine(KnownValues(), wallsX1F + 7 + 2, "100000"), wallsX1F + 7 + 3, "-100000"),
                           rooms1F + 3, "99999999999"));
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->PanelWalls[Floor1F][DirX][1].X2, 100000);
  EXPECT_EQ(l.project->PanelWalls[Floor1F][DirX][1].Y2, -100000);
}

// Room-name positions are the dialog's free text: one that is no integer
// opens and is written back as it stands; only a position left beyond the
// count is refused (above).
TEST(ProjectFileRead, RoomPositionsThatAreNoIntegerOpenAndComeBack) {
  const int rooms1F = ProjectBlock(108).FirstLine;  // RoomNames_1F, count 2
  const struct {
    const char* what;
    int line;
    QByteArray text;
  } cases[] = {
      {"a decimal x", rooms1F + 1 * 3, "12.5"},
      {"letters in y", rooms1F + 2 * 3 + 1, "32x"},
      {"an empty y", rooms1F + 1 * 3 + 1, ""},
      {"a decimal beyond the count", rooms1F + 3 * 3, "12.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray bytes = WithLine(KnownValues(), c.line, c.text);
    Loaded l = Load(bytes);
    ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
    EXPECT_EQ(l.project->RoomNameCount[Floor1F], 2);
    BuildImageFromProject(*l.project);
    EXPECT_EQ(Encode(*l.project), bytes);
  }
}

TEST(ProjectFileRead, AReservedCountHasNoRange) {
  Loaded l = Load(WithLine(KnownValues(), 122 + 74, "-99999"));
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->ReservedCount[74], -99999);
}

TEST(ProjectFileRead, InvalidCp932IsReportedWithItsLine) {
  const QByteArray cases[] = {"\xFF", "ab\x82", "\x82\x20x", "\x80"};
  for (const QByteArray& bad : cases) {
    Loaded l = Load(WithLine(KnownValues(), 46772, bad));
    ASSERT_FALSE(l.ok);
    EXPECT_EQ(l.error.Line, 46772) << bad.toHex().toStdString();
    EXPECT_TRUE(l.error.Reason.contains(QStringLiteral("読めない"))) << l.error.Reason.toStdString();
  }
}

TEST(ProjectFileRead, AShortFileIsRefused) {
  const QByteArray bytes = KnownValues();
  QList<QByteArray> lines = Lines(bytes);
  const QByteArray cases[] = {
      QByteArray(),
      JoinCrLf(lines.mid(0, 1000)),
      JoinCrLf(lines.mid(0, kProjectFileLines - 1)),
      bytes.left(bytes.indexOf("\r\n", 5000)) + "\x1A" + bytes.mid(5000),
  };
  for (const QByteArray& c : cases) {
    Loaded l = Load(c);
    ASSERT_FALSE(l.ok);
    EXPECT_TRUE(l.error.Reason.contains(QStringLiteral("50055行"))) << l.error.Reason.toStdString();
  }
}

TEST(ProjectFileRead, ALoneCarriageReturnEndsTheValue) {
  // The rest of such a line is skipped up to its line feed.
  Loaded l = Load(WithLine(KnownValues(), 2, QByteArray("abc\rdef")));
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->GeneralItemsText[1], QStringLiteral("abc"));
}

TEST(ProjectFileRead, ControlCodesReadAndWriteAsWindowsHasThem) {
  // The codec's table swaps three control codes; texts hold them as they are.
  Loaded l = Load(WithLine(KnownValues(), 46774, "a\x7F" "b\x1C" "c"));
  ASSERT_TRUE(l.ok) << ProjectFileErrorText(l.error).toStdString();
  EXPECT_EQ(l.project->RoomNames[Floor1F][1].Name, QStringLiteral("a\x7F" "b\x1C" "c"));
  BuildImageFromProject(*l.project);
  EXPECT_EQ(Lines(Encode(*l.project))[46773], "a\x7F" "b\x1C" "c");
}

// --- Writing ---

TEST(ProjectFileWrite, InputMethodCharactersAreMappedToCp932) {
  auto p = FreshProject();
  BuildImageFromProject(*p);
  p->GeneralItemsText[1] = QString::fromUtf8("\u301C\u2212\u2016\u00A2\u00A3\u00AC");
  const QList<QByteArray> lines = Lines(Encode(*p));
  EXPECT_EQ(lines[1], QByteArray("\x81\x60\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA"));
}

struct RefusedTextCase {
  const char* what;
  void (*set)(ProjectData&);
  const char* field;
  const char* reason;
};

TEST(ProjectFileWrite, TextsThatCannotBeStoredAreRefusedNamingTheField) {
  const RefusedTextCase cases[] = {
      {"a character CP932 lacks", [](ProjectData& p) { p.GeneralItemsText[1] = QStringLiteral("김"); },
       "一般事項「設計者名」", "保存できない文字（김）"},
      {"a character outside the BMP",
       [](ProjectData& p) { p.GeneralItemsText[3] = QString::fromUtf8("邸\U0001F3E0"); },
       "一般事項「建物名（計画名）」", "保存できない文字"},
      {"a line break in a room name",
       [](ProjectData& p) { p.RoomNames[Floor2F][4].Name = QStringLiteral("和\n室"); },
       "2階の室名 4番目の室名", "改行が含まれています"},
      {"a carriage return in a definition name",
       [](ProjectData& p) { p.GeneralItemsText[48] = QStringLiteral("A\rB"); },
       "耐力壁定義「面材壁倍率-4 片面(2)」の仕様名", "改行が含まれています"},
      {"an end-of-file mark", [](ProjectData& p) { p.GeneralItemsText[34] = QStringLiteral("\x1A"); },
       "一般事項ブロックの欄34", "U+001A"},
  };
  for (const RefusedTextCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = FreshProject();
    BuildImageFromProject(*p);
    c.set(*p);
    QByteArray bytes = "untouched";
    ProjectFileError error;
    EXPECT_FALSE(EncodeProjectText(*p, &bytes, &error));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_TRUE(error.Reason.contains(QString::fromUtf8(c.field))) << error.Reason.toStdString();
    EXPECT_TRUE(error.Reason.contains(QString::fromUtf8(c.reason))) << error.Reason.toStdString();
  }
}

TEST(ProjectFileWrite, AFailedSaveLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("old.jk2"));
  const QByteArray old = KnownValues();
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  auto p = FullProject(3);
  BuildImageFromProject(*p);

  // A folder that cannot be written, even by root: its name is a regular file.
  QString error;
  EXPECT_FALSE(WriteProjectFile(path + QStringLiteral("/new.jk2"), *p, &error));
  EXPECT_FALSE(error.isEmpty());

  // The disk fills up while the new file is written.
  error.clear();
  {
    FileSizeLimit full(64 * 1024);
    ASSERT_TRUE(full.ok());
    EXPECT_FALSE(WriteProjectFile(path, *p, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(FileBytes(path), old);

  // A folder without write permission (root may write anyway).
  if (geteuid() != 0) {
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(WriteProjectFile(path, *p, &error));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_EQ(FileBytes(path), old);
  }

  // A text that cannot be stored: nothing is written over the old file.
  p->GeneralItemsText[2] = QStringLiteral("김");
  EXPECT_FALSE(WriteProjectFile(path, *p, &error));
  EXPECT_EQ(FileBytes(path), old);

  // A good save replaces it.
  p->GeneralItemsText[2] = QStringLiteral("0");
  EXPECT_TRUE(WriteProjectFile(path, *p, &error)) << error.toStdString();
  EXPECT_EQ(FileBytes(path), Encode(*p));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.jk2")});
}
