#pragma once
// The definitions of the bearing-wall window that belong to the project: the
// selected item and shown text of the twelve specification lists, the four
// user-defined face names and the texts of the face multipliers, their totals
// and the opening-reduction tables of both floors. The window's controls write
// every change here, and the project file reads and writes it (block 1, slots
// 35 to 104). The project reset leaves it alone, as it leaves the window alone.

#include <QString>
#include <array>
#include <cstdint>

// Specification lists ComboBox1..ComboBox12: odd numbers list face (1)
// specifications, even numbers face (2).
inline constexpr int kWallComboCount = 12;
// Highest edit number whose text is kept here (Edit73).
inline constexpr int kWallLastStoredEdit = 73;

struct WallWindowState {
  // Selected item of ComboBox1..ComboBox12, indexed by the combo's number
  // (slot 0 unused); -1 = no item selected.
  std::array<int, kWallComboCount + 1> ComboIndex{};
  // The text each list shows: its selected item or a text the user typed. Not
  // saved (the file keeps the index only); the printed sheets show it.
  std::array<QString, kWallComboCount + 1> ComboText{};
  // Texts indexed by edit number: Edit5, Edit6, Edit16, Edit17 (user-defined
  // face names), Edit20..Edit35 (face multipliers), Edit36..Edit43 (totals
  // 基準壁倍率計), Edit44..Edit58 (1F opening reduction: five heights h, five
  // H, five coefficients), Edit59..Edit73 (the same for 2F). Other slots unused.
  std::array<QString, kWallLastStoredEdit + 1> EditText{};

  QString& Edit(int n) { return EditText.at(static_cast<std::size_t>(n)); }
  const QString& Edit(int n) const { return EditText.at(static_cast<std::size_t>(n)); }

  // The user's edits of the definitions so far (the project's record of
  // change counts them with its own, ChangeRecord). Not saved, not compared.
  std::uint64_t Edits = 0;

  bool operator==(const WallWindowState& o) const {
    return ComboIndex == o.ComboIndex && ComboText == o.ComboText && EditText == o.EditText;
  }
};

// The state the window has when it is created.
WallWindowState WallWindowDefaults();

// The index the project file keeps for ComboBox k: its selected item; with no
// item selected, the item whose text the list shows exactly (a list the user
// has not touched shows an item's text without selecting it), so that the
// reopened list shows the same name; otherwise -1.
int SavedComboIndex(const WallWindowState& w, int k);

// True for the edit numbers kept in WallWindowState::EditText.
bool IsWallStoredEdit(int n);

// Slot of GeneralItemsText that holds ComboBox k (35..46), or -1.
int WallImageSlotOfCombo(int k);
// Slot of GeneralItemsText that holds Edit n (47..50 for the names,
// n + 31 for Edit20..Edit73), or -1 for an edit that is not saved.
int WallImageSlotOfEdit(int n);

// The items of a specification list and the multiplier text that picking
// each writes into its face edit (an empty multiplier writes nothing).
struct WallSpecItem {
  QString Text;
  QString Multiplier;
};
// Number of items of ComboBox k (0 for a k out of 1..12).
int WallSpecItemCount(int k);
// Item i of ComboBox k; an empty item for an index out of range.
WallSpecItem WallSpecItemAt(int k, int i);
