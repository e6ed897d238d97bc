// The definitions the bearing-wall window keeps for the project file.

#include <gtest/gtest.h>

#include "model/ProjectData.h"
#include "model/WallWindowState.h"

namespace {

TEST(WallWindowState, DefaultsAreTheWindowAsCreated) {
  const WallWindowState s = WallWindowDefaults();
  struct Case {
    int edit;
    const char* text;
  };
  const Case cases[] = {
      {5, "ユーザー定義（記入-1)"}, {6, "ユーザー定義（記入-2)"}, {16, "ユーザー定義（記入-3)"},
      {17, "ユーザー定義（記入-4)"}, {20, "3.7"}, {21, "2.4"}, {24, "1.6"}, {27, "0.0"},
      {28, "3.7"}, {35, "0.0"}, {36, "6.1"}, {37, "3.4"}, {38, "2.5"}, {39, "0.0"},
      {40, "6.1"}, {43, "0.0"}, {44, "0.8"}, {48, "2.6"}, {49, "0.0"}, {58, "0.0"},
      {59, "0.8"}, {63, "2.6"}, {64, "0.0"}, {73, "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(s.Edit(c.edit), QString::fromUtf8(c.text)) << "Edit" << c.edit;

  // No list picks an item before the window's first activation; they show texts.
  for (int k = 1; k <= kWallComboCount; ++k) EXPECT_EQ(s.ComboIndex[k], -1) << "ComboBox" << k;
  EXPECT_EQ(s.ComboText[1], QStringLiteral("構造用MFD N50@75"));
  EXPECT_EQ(s.ComboText[12], QStringLiteral("ダイライトMu厚12.5大壁床勝"));
  EXPECT_EQ(s.ComboText[5], QStringLiteral("構造用合板厚9大壁CN50@75四周"));
  EXPECT_EQ(s.ComboText[10], QStringLiteral("石膏ボード厚12.5大壁床勝"));
}

TEST(WallWindowState, ImageSlotsCoverSlots35To104Once) {
  std::array<int, 121> owners{};
  for (int k = 1; k <= kWallComboCount; ++k) ++owners.at(WallImageSlotOfCombo(k));
  for (int n = 0; n <= kWallLastStoredEdit; ++n) {
    const int slot = WallImageSlotOfEdit(n);
    EXPECT_EQ(slot >= 0, IsWallStoredEdit(n)) << "Edit" << n;
    if (slot >= 0) ++owners.at(slot);
  }
  for (int slot = 0; slot <= 120; ++slot)
    EXPECT_EQ(owners[slot], slot >= 35 && slot <= 104 ? 1 : 0) << "slot " << slot;
  EXPECT_EQ(WallImageSlotOfEdit(20), 51);
  EXPECT_EQ(WallImageSlotOfEdit(73), 104);
  EXPECT_EQ(WallImageSlotOfEdit(17), 50);
  EXPECT_EQ(WallImageSlotOfCombo(0), -1);
  EXPECT_EQ(WallImageSlotOfCombo(13), -1);
}

TEST(WallWindowState, SpecificationLists) {
  EXPECT_EQ(WallSpecItemAt(1, 0).Text, QStringLiteral("構造用MDF N50@75"));
  EXPECT_EQ(WallSpecItemAt(7, 0).Text, QStringLiteral("構造用MFD N50@75"));
  EXPECT_EQ(WallSpecItemAt(11, 5).Multiplier, QStringLiteral("0.0"));
  EXPECT_EQ(WallSpecItemCount(3), 7);
  EXPECT_TRUE(WallSpecItemAt(3, 6).Text.isEmpty());
  EXPECT_TRUE(WallSpecItemAt(3, 6).Multiplier.isEmpty());
  EXPECT_EQ(WallSpecItemCount(5), 6);
  EXPECT_EQ(WallSpecItemCount(12), 3);
  EXPECT_EQ(WallSpecItemAt(12, 2).Text, QStringLiteral("耐力なし内装材"));
  EXPECT_TRUE(WallSpecItemAt(2, 3).Text.isEmpty());
  EXPECT_EQ(WallSpecItemCount(0), 0);
}

// The file keeps a list's index. A list with no item picked keeps the item its
// text names, so that a new project's untouched lists come back showing what
// they showed; a text that names no item (ComboBox1's start text differs from
// its item 0 by two letters, a name typed in, an empty text) is kept as -1.
TEST(WallWindowState, SavedIndexOfTheSpecificationLists) {
  WallWindowState s = WallWindowDefaults();
  const int saved[13] = {-1, -1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
  for (int k = 1; k <= kWallComboCount; ++k) EXPECT_EQ(SavedComboIndex(s, k), saved[k]) << "ComboBox" << k;

  struct Case {
    int combo, index;
    const char* text;
    int saved;
  };
  const Case cases[] = {
      {4, 2, "耐力なし内装材", 2},          // picked
      {4, -1, "自社仕様", -1},              // a name of one's own
      {4, -1, "石膏ボード厚12.5大壁床勝", 1},  // typed, but an item's text
      {3, -1, "", -1},                      // not ComboBox3's empty item
      {1, -1, "構造用MDF N50@75", 0},
      {0, -1, "構造用MDF N50@75", -1},
      {13, -1, "構造用MDF N50@75", -1},
  };
  for (const Case& c : cases) {
    if (c.combo >= 1 && c.combo <= kWallComboCount) {
      s.ComboIndex[c.combo] = c.index;
      s.ComboText[c.combo] = QString::fromUtf8(c.text);
    }
    EXPECT_EQ(SavedComboIndex(s, c.combo), c.saved) << c.combo << " " << c.text;
  }
}

TEST(WallWindowState, ProjectResetLeavesTheDefinitionsAlone) {
  ProjectData p;
  EXPECT_EQ(p.WallWindow, WallWindowDefaults());
  p.WallWindow.Edit(36) = "9.9";
  p.WallWindow.ComboIndex[4] = 2;
  ResetProjectData(p);
  EXPECT_EQ(p.WallWindow.Edit(36), "9.9");
  EXPECT_EQ(p.WallWindow.ComboIndex[4], 2);
}

}  // namespace
