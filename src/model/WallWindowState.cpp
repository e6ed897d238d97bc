#include "model/WallWindowState.h"

namespace {

// Face (1) and face (2) lists. Built on first use: the global project is
// initialised from WallWindowDefaults() before this file's statics may be.
constexpr int kFace1Count = 6;
constexpr int kFace2Count = 3;

const WallSpecItem& Face1Item(int i) {
  static const WallSpecItem items[kFace1Count] = {
      {QStringLiteral("構造用MFD N50@75"), QStringLiteral("4.3")},
      {QStringLiteral("構造用合板厚9大壁CN50@75四周"), QStringLiteral("3.7")},
      {QStringLiteral("構造用合板厚9大壁N50@150四周"), QStringLiteral("2.5")},
      {QStringLiteral("ダイライトMu厚12.5大壁床勝"), QStringLiteral("2.4")},
      {QStringLiteral("石膏ボード厚12.5大壁床勝"), QStringLiteral("0.9")},
      {QStringLiteral("耐力なし材"), QStringLiteral("0.0")},
  };
  return items[i];
}

const WallSpecItem& Face2Item(int i) {
  static const WallSpecItem items[kFace2Count] = {
      {QStringLiteral("ダイライトMu厚12.5大壁床勝"), QStringLiteral("2.4")},
      {QStringLiteral("石膏ボード厚12.5大壁床勝"), QStringLiteral("0.9")},
      {QStringLiteral("耐力なし内装材"), QStringLiteral("0.0")},
  };
  return items[i];
}

bool ValidCombo(int k) { return k >= 1 && k <= kWallComboCount; }

}  // namespace

int WallSpecItemCount(int k) {
  if (!ValidCombo(k)) return 0;
  if (k % 2 == 0) return kFace2Count;
  return k == 3 ? kFace1Count + 1 : kFace1Count;  // ComboBox3 ends with an empty item
}

WallSpecItem WallSpecItemAt(int k, int i) {
  if (i < 0 || i >= WallSpecItemCount(k)) return {};
  if (k % 2 == 0) return Face2Item(i);
  if (i == kFace1Count) return {};  // the empty item of ComboBox3
  if (k == 1 && i == 0) return {QStringLiteral("構造用MDF N50@75"), QStringLiteral("4.3")};
  return Face1Item(i);
}

bool IsWallStoredEdit(int n) {
  return n == 5 || n == 6 || n == 16 || n == 17 || (n >= 20 && n <= kWallLastStoredEdit);
}

int WallImageSlotOfCombo(int k) { return ValidCombo(k) ? 34 + k : -1; }

int WallImageSlotOfEdit(int n) {
  switch (n) {
    case 5: return 47;
    case 6: return 48;
    case 16: return 49;
    case 17: return 50;
    default: return (n >= 20 && n <= kWallLastStoredEdit) ? n + 31 : -1;
  }
}

WallWindowState WallWindowDefaults() {
  WallWindowState s;
  // The lists as the window is laid out, showing a text with no item
  // selected: the face lists of the first two rows of each block and of
  // 面材準耐-3 a start text, those of 面材壁倍率-3 and 面材準耐-2 the text of
  // their item 1. The window's first activation picks their item 0.
  s.ComboIndex.fill(-1);
  for (int k = 1; k <= kWallComboCount; ++k) {
    if (k == 5 || k == 6 || k == 9 || k == 10) {
      s.ComboText[k] = WallSpecItemAt(k, 1).Text;
    } else {
      s.ComboText[k] = k % 2 == 1 ? Face1Item(0).Text : Face2Item(0).Text;
    }
  }
  s.ComboIndex[0] = -1;
  s.ComboText[0].clear();

  s.Edit(5) = QStringLiteral("ユーザー定義（記入-1)");
  s.Edit(6) = QStringLiteral("ユーザー定義（記入-2)");
  s.Edit(16) = QStringLiteral("ユーザー定義（記入-3)");
  s.Edit(17) = QStringLiteral("ユーザー定義（記入-4)");

  // Faces and totals of both blocks.
  const char* faces[8] = {"3.7", "2.4", "2.5", "0.9", "1.6", "0.9", "0.0", "0.0"};
  const char* totals[4] = {"6.1", "3.4", "2.5", "0.0"};
  for (int i = 0; i < 8; ++i) {
    s.Edit(20 + i) = QString::fromLatin1(faces[i]);
    s.Edit(28 + i) = QString::fromLatin1(faces[i]);
  }
  for (int i = 0; i < 4; ++i) {
    s.Edit(36 + i) = QString::fromLatin1(totals[i]);
    s.Edit(40 + i) = QString::fromLatin1(totals[i]);
  }
  // Opening reduction per floor: panel heights h, then H and the coefficients.
  const char* heights[5] = {"0.8", "1.2", "2.1", "2.8", "2.6"};
  for (int base : {44, 59}) {
    for (int i = 0; i < 5; ++i) s.Edit(base + i) = QString::fromLatin1(heights[i]);
    for (int i = 5; i < 15; ++i) s.Edit(base + i) = QStringLiteral("0.0");
  }
  return s;
}

int SavedComboIndex(const WallWindowState& w, int k) {
  if (k < 1 || k > kWallComboCount) return -1;
  const int index = w.ComboIndex[static_cast<std::size_t>(k)];
  if (index >= 0) return index;
  const QString& shown = w.ComboText[static_cast<std::size_t>(k)];
  if (shown.isEmpty()) return -1;
  for (int i = 0; i < WallSpecItemCount(k); ++i)
    if (WallSpecItemAt(k, i).Text == shown) return i;
  return -1;
}
