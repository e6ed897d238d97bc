/*
 * Turns a project into the file's text image and turns a read image back into project values.
 * ComposeProjectImage writes the multipliers, wall-window entries and counts into the general and
 * count slots, and has each integer block build its texts. ApplyLoadedProject runs after
 * ReadProjectText has filled those texts. It parses the general items, then the counts, then each
 * integer block and room-name list, and stops at the first fault that the LoadContext records.
 * FileRealText and ParseFileReal are the number form used in both directions.
 */
#include "file/ProjectImage.h"

#include <cstdio>
#include <optional>

#include "model/Numbers.h"
#include "model/ProjectData.h"

// --- Messages ---

QString ProjectFileErrorText(const ProjectFileError& error) {
  // A line of zero or below points at no place in the file, so only the reason is shown.
  if (error.Line <= 0) return error.Reason;
  const QString field = FieldNameOfLine(error.Line);
  if (field.isEmpty()) return QStringLiteral("%1行目：%2").arg(error.Line).arg(error.Reason);
  return QStringLiteral("%1行目（%2）：%3").arg(error.Line).arg(field, error.Reason);
}

// --- Numbers ---

bool ParseFileReal(QStringView text, double* value) {
  // A text of more than 64 characters is refused without being parsed.
  if (text.size() > 64) return false;
  std::optional<double> v = ParseNumber(text.toString());
  if (!v) return false;
  *value = *v;
  return true;
}

QString FileRealText(double value) {
  // This test is also true for -0.0, so both zeros are written as "0".
  if (value == 0) return QStringLiteral("0");  // no "-0"
  char buf[64];
  // %.15G keeps 15 significant digits, drops trailing zeros and writes any exponent in capitals:
  // 2.5 gives "2.5", 1e20 gives "1E+20".
  std::snprintf(buf, sizeof buf, "%.15G", value);
  return QString::fromLatin1(buf);
}

// --- Building and applying ---

int GeneralItemsListSize(int list) {
  // 階数, 屋根葺材, 外壁材, グリッド, せん断力係数, 太陽光発電設備
  static constexpr int kSizes[7] = {0, 2, 3, 5, 4, 2, 2};
  // For example, list 3 has 5 items. Any other list number gives 0, and then the range check in
  // LoadGeneralItems accepts only -1.
  return list >= 1 && list <= 6 ? kSizes[list] : 0;
}

// g and c are written only at the slots named below, so every other slot keeps what the caller
// passed in. For example, the general-item choices at slots 28 to 33 are kept.
void ComposeProjectImage(const ProjectData& p, ImageSlots& g, ImageSlots& c, ProjectImage& image) {
  g[0] = QStringLiteral("0");
  for (int k = 1; k <= 4; ++k) {
    // For k = 1, slot 20 holds the wall multiplier and slot 24 the quasi-wall multiplier;
    // LoadGeneralItems reads the same slots.
    g[static_cast<std::size_t>(19 + k)] = FileRealText(p.PanelWallMultiplier[k]);
    g[static_cast<std::size_t>(23 + k)] = FileRealText(p.PanelQuasiWallMultiplier[k]);
  }
  const WallWindowState& w = p.WallWindow;
  for (int k = 1; k <= kWallComboCount; ++k)
    g[static_cast<std::size_t>(WallImageSlotOfCombo(k))] = IntText(SavedComboIndex(w, k));
  for (int n : {5, 6, 16, 17}) g[static_cast<std::size_t>(WallImageSlotOfEdit(n))] = w.Edit(n);
  for (int n = 20; n <= kWallLastStoredEdit; ++n) {
    const QString& t = w.Edit(n);
    // An empty edit is written as "0", and WallWindowFromImage turns "0" back into an empty edit.
    // An edit that holds exactly "0" therefore comes back empty.
    g[static_cast<std::size_t>(WallImageSlotOfEdit(n))] = t.isEmpty() ? QStringLiteral("0") : t;
  }
  for (int s = 105; s < kImageSlots; ++s) g[static_cast<std::size_t>(s)] = QStringLiteral("0");

  c[0] = QStringLiteral("0");
  // A slot tied to a block takes that block's current count; any other slot takes the
  // ReservedCount kept from loading.
  for (int s = 1; s <= 112; ++s) {
    const BlockSpec* list = BlockOfCountSlot(s);
    c[static_cast<std::size_t>(s)] =
        IntText(list ? list->Count(const_cast<ProjectData&>(p)) : p.ReservedCount[static_cast<std::size_t>(s)]);
  }
  for (int s = 113; s < kImageSlots; ++s) c[static_cast<std::size_t>(s)] = QStringLiteral("0");

  ImageBuilder out;
  for (const BlockSpec& b : ProjectBlocks())
    if (b.Kind == BlockKind::Integers) b.BuildTexts(p, b, out);
  out.Finish(image);
}

// Writes into the project's own texts and image, so slots left unset keep what p held.
void BuildImageFromProject(ProjectData& p) { ComposeProjectImage(p, p.GeneralItemsText, p.ItemCountsText, p.Image); }

namespace {

bool LoadGeneralItems(ProjectData& p, LoadContext& c) {
  const BlockSpec& b = ProjectBlock(1);
  const auto& g = p.GeneralItemsText;
  auto real = [&](int slot, double* target) {
    const QString& t = g[static_cast<std::size_t>(slot)];
    if (ParseFileReal(t, target)) return true;
    return c.Fail(b.LineOf(slot, 0), QStringLiteral("%1は浮動小数点数ではありません").arg(QuotedFileText(t)));
  };
  auto choice = [&](int slot, int items, int* target) {
    const QString& t = g[static_cast<std::size_t>(slot)];
    if (!ParseFileInt(t, target))
      return c.Fail(b.LineOf(slot, 0), QStringLiteral("%1は整数ではありません").arg(QuotedFileText(t)));
    // -1 stands for no choice. List 2, with 3 items, accepts -1 to 2.
    if (*target < -1 || *target >= items)
      return c.Fail(b.LineOf(slot, 0),
                    QStringLiteral("選択番号%1がリストの範囲（-1～%2）を外れています")
                        .arg(*target)
                        .arg(items - 1));
    return true;
  };
  for (int k = 1; k <= 4; ++k)
    if (!real(19 + k, &p.PanelWallMultiplier[k])) return false;
  for (int k = 1; k <= 4; ++k)
    if (!real(23 + k, &p.PanelQuasiWallMultiplier[k])) return false;
  for (int list = 1; list <= 6; ++list) {
    int index = 0;
    if (!choice(27 + list, GeneralItemsListSize(list), &index)) return false;
    // Only list 1 is stored: index 0 gives one storey. The other choices are only checked.
    if (list == 1) p.StoreyCount = index + 1;
  }
  for (int k = 1; k <= kWallComboCount; ++k) {
    int index = 0;
    // These indexes are only checked here; WallWindowFromImage reads them later.
    if (!choice(WallImageSlotOfCombo(k), WallSpecItemCount(k), &index)) return false;
  }
  return true;
}

bool LoadCounts(ProjectData& p, LoadContext& c) {
  const BlockSpec& b = ProjectBlock(2);
  for (int s = 1; s <= 112; ++s) {
    const QString& t = p.ItemCountsText[static_cast<std::size_t>(s)];
    int v = 0;
    if (!ParseFileInt(t, &v))
      return c.Fail(b.LineOf(s, 0), QStringLiteral("%1は整数ではありません").arg(QuotedFileText(t)));
    if (const BlockSpec* list = BlockOfCountSlot(s)) {
      if (v < 0 || v > list->Capacity)
        return c.Fail(b.LineOf(s, 0), QStringLiteral("個数%1が範囲（0～%2）を外れています")
                                          .arg(v)
                                          .arg(list->Capacity));
      list->Count(p) = v;
    } else {
      p.ReservedCount[static_cast<std::size_t>(s)] = v;
    }
  }
  return true;
}

// Room names are texts, their positions too: the room-name dialog stores
// them, and the loader converts none of them, so a position that is no
// integer does not keep the file from opening (the drawing and the deletion
// skip such a name). A position that the drawing does convert must lie within
// the plans' limit, and a row beyond the count may not hold a position other
// than 0, which a deletion's compaction would pull into the list.
bool CheckRoomNames(ProjectData& p, const BlockSpec& b, LoadContext& c) {
  const RoomLabelList& list = b.Texts(p);
  for (int r = 0; r < b.Rows; ++r)
    for (int f = 0; f < b.CoordinateFields; ++f)
      if (const std::optional<int> v = ParseInt(list.at(static_cast<std::size_t>(r)).Field(f)))
        if (!c.Position(b, r, f, *v)) return false;
  const int count = b.Count(p);
  // The rows past the count are checked. With a count of 3 and a capacity of 10, rows 4 to 10 are
  // checked, fields 0 and 1.
  for (int r = count + 1; r <= b.Capacity; ++r) {
    const RoomLabel& rec = list.at(static_cast<std::size_t>(r));
    for (int f = 0; f < 2; ++f) {
      int v = 0;
      // A text that is no integer passes this check, as does "0".
      if (ParseFileInt(rec.Field(f), &v) && v != 0)
        return c.Fail(b.LineOf(r, f), QStringLiteral("%1の個数は%2ですが、%3番目に位置が残っています")
                                          .arg(b.Label)
                                          .arg(count)
                                          .arg(r));
    }
  }
  return true;
}

}  // namespace

void WallWindowFromImage(const ProjectData& p, WallWindowState& w) {
  const auto& g = p.GeneralItemsText;
  for (int k = 1; k <= kWallComboCount; ++k) {
    int index = -1;
    if (!ParseFileInt(g[static_cast<std::size_t>(WallImageSlotOfCombo(k))], &index) ||
        index < 0 || index >= WallSpecItemCount(k))
      index = -1;
    w.ComboIndex[k] = index;
    w.ComboText[k] = index < 0 ? QString() : WallSpecItemAt(k, index).Text;
  }
  for (int n : {5, 6, 16, 17}) w.Edit(n) = g[static_cast<std::size_t>(WallImageSlotOfEdit(n))];
  for (int n = 20; n <= kWallLastStoredEdit; ++n) {
    const QString& t = g[static_cast<std::size_t>(WallImageSlotOfEdit(n))];
    w.Edit(n) = t == QLatin1String("0") ? QString() : t;
  }
}

bool ApplyLoadedProject(ProjectData& p, ProjectFileError* error) {
  LoadContext c;
  c.Image = &p.Image;
  // Counts must be loaded before the blocks, because CheckRoomNames reads b.Count(p).
  bool ok = LoadGeneralItems(p, c) && LoadCounts(p, c);
  for (const BlockSpec& b : ProjectBlocks()) {
    if (!ok) break;
    if (b.Kind == BlockKind::Integers)
      ok = b.LoadValues(p, b, c);
    else if (b.Kind == BlockKind::Texts && b.CountSlot)
      ok = CheckRoomNames(p, b, c);
  }
  if (!ok) {
    if (error) *error = c.Error;
    return false;
  }
  // The wall window is rebuilt only after every check has passed.
  WallWindowFromImage(p, p.WallWindow);
  return true;
}
