/*
 * Turns the general-items window's texts and list choices into project values and produces the
 * warnings and refusals that name them. One table of numeric items drives the apply, the names the
 * calculations use and the reasons an item could not be read. The change checks store a value as
 * soon as it parses and report bad text only once, when an edit first turns to it. Opening a
 * project runs the same checks through CheckLoadedGeneralItems, which also moves the texts the
 * checks last saw forward.
 */
#include "model/GeneralItems.h"

#include <QRegularExpression>
#include <optional>
#include <utility>

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// A row outside the list, such as the -1 of no choice, gives an empty text.
QString At(const QStringList& items, int row) {
  return row >= 0 && row < items.size() ? items[row] : QString();
}

// The apply uses this bound test, so a choice outside its list leaves the project value as it was
// instead of writing an empty text.
bool ValidRow(const QStringList& items, int row) { return row >= 0 && row < items.size(); }

// A numeric item of the general items: its edit, the message of applying it
// when its text is no number, the name the calculations give it when they
// refuse its value, and the project value it sets.
struct NumericItem {
  int edit;
  const char* message;
  const char* name;
  double* (*target)(ProjectData&);
};

// The order of this table is the order of the apply's messages and of the unread reasons. Each
// edit number indexes Edit, GeneralItemsText and UnreadGeneralItems alike. The captureless lambdas
// convert to the plain function pointer in target.
const NumericItem kNumericItems[] = {
    {5, "法定床面積・1階の入力が正しくありません！", "法定床面積・1階",
     [](ProjectData& p) { return &p.FloorArea[Floor1F]; }},
    {6, "法定床面積・2階の入力が正しくありません！", "法定床面積・2階",
     [](ProjectData& p) { return &p.FloorArea[Floor2F]; }},
    {7, "1階壁量算定用床面積の入力が正しくありません！", "壁量算定用床面積・1階",
     [](ProjectData& p) { return &p.CalcFloorArea[Floor1F]; }},
    {8, "2階壁量算定用床面積の入力が正しくありません！", "壁量算定用床面積・2階",
     [](ProjectData& p) { return &p.CalcFloorArea[Floor2F]; }},
    {13, "X方向2階見付面積の入力が正しくありません！", "見付面積・2階X方向",
     [](ProjectData& p) { return &p.ExposedArea[Floor2F][DirX]; }},
    {14, "X方向1階見付面積の入力が正しくありません！", "見付面積・1階X方向",
     [](ProjectData& p) { return &p.ExposedArea[Floor1F][DirX]; }},
    {15, "Y方向2階見付面積の入力が正しくありません！", "見付面積・2階Y方向",
     [](ProjectData& p) { return &p.ExposedArea[Floor2F][DirY]; }},
    {16, "Y方向1階見付面積の入力が正しくありません！", "見付面積・1階Y方向",
     [](ProjectData& p) { return &p.ExposedArea[Floor1F][DirY]; }},
    {17, "見付面積に乗ずる数値の入力が正しくありません！", "見付面積に乗ずる数値",
     [](ProjectData& p) { return &p.WindCoefficient; }},
    {18, "2階階高の数値入力が正しくありません！", "階高・2階",
     [](ProjectData& p) { return &p.StoreyHeight[Floor2F]; }},
    {19, "1階階高の数値入力が正しくありません！", "階高・1階",
     [](ProjectData& p) { return &p.StoreyHeight[Floor1F]; }},
};

// Same wording as the table's messages for edits 18, 19, 5 and 6, so a change check and an apply
// report a bad text in the same words.
const QString kStoreyHeight2FError = QStringLiteral("2階階高の数値入力が正しくありません！");
const QString kStoreyHeight1FError = QStringLiteral("1階階高の数値入力が正しくありません！");
const QString kFloorArea1FError = QStringLiteral("法定床面積・1階の入力が正しくありません！");
const QString kFloorArea2FError = QStringLiteral("法定床面積・2階の入力が正しくありません！");

// Reads the text of an edit whose change is being checked. An unfinished number
// gives nothing and no message; any other text that is no number gives nothing
// and the item's message, unless the text before the change was no number of
// that kind already.
std::optional<double> ReadChecked(const QString& text, const QString& previous,
                                  const QString& message, QStringList& out) {
  // Example: previous "3", text "3a" gives the message, and the next keystroke "3ab" (previous
  // "3a") gives none. "-" or "1e" is partial, so it gives neither a value nor a message.
  if (std::optional<double> v = ParseNumber(text)) return v;
  const auto holdsLetters = [](const QString& t) { return !ParseNumber(t) && !IsPartialNumber(t); };
  if (holdsLetters(text) && !holdsLetters(previous)) out << message;
  return std::nullopt;
}

}  // namespace

const QStringList& StoreyItems() {
  static const QStringList items{QStringLiteral("平屋"), QStringLiteral("2階建")};
  return items;
}

const QStringList& RoofItems() {
  static const QStringList items{QStringLiteral("金属板ぶき"), QStringLiteral("スレート屋根"),
                                 QStringLiteral("瓦屋根（ふき土無)")};
  return items;
}

const QStringList& ExteriorWallItems() {
  static const QStringList items{QStringLiteral("サイディング"), QStringLiteral("金属板張"),
                                 QStringLiteral("モルタル等"), QStringLiteral("土塗り壁等"),
                                 QStringLiteral("下見板張")};
  return items;
}

const QStringList& GridModuleItems() {
  static const QStringList items{QStringLiteral("＠910"), QStringLiteral("@940"),
                                 QStringLiteral("＠985"), QStringLiteral("＠1000")};
  return items;
}

const QStringList& BaseShearItems() {
  static const QStringList items{QStringLiteral("0.2"), QStringLiteral("0.3")};
  return items;
}

const QStringList& SolarPanelItems() {
  static const QStringList items{QStringLiteral("なし"), QStringLiteral("あり")};
  return items;
}

QString RoofSpecText(int row) {
  // The lookup of the required wall quantities keys on these texts; the third
  // list item itself mixes bracket widths.
  static const QStringList texts{QStringLiteral("金属板ぶき"), QStringLiteral("スレート屋根"),
                                 QStringLiteral("瓦屋根(ふき土無)")};
  return At(texts, row);
}

QString ExteriorWallSpecText(int row) { return At(ExteriorWallItems(), row); }

int GridModuleValue(int row) {
  static const int modules[] = {910, 940, 985, 1000};
  // The bound of 4 matches the four GridModuleItems. Any other row gives 0.
  return row >= 0 && row < 4 ? modules[row] : 0;
}

QString BaseShearCoefTextOf(int row) { return At(BaseShearItems(), row); }

QString SolarPanelsText(int row) { return At(SolarPanelItems(), row); }

bool IsPartialNumber(const QString& text) {
  static const QRegularExpression partial(
      QStringLiteral("^[+-]?(|\\.|([0-9]+\\.?[0-9]*|\\.[0-9]+)[eE][+-]?)$"));
  // The text is trimmed first, so blanks around "-" or "." still count as partial.
  return partial.match(text.trimmed()).hasMatch();
}

// Edit[0] stays empty and ListIndex[0] stays -1. Lists 1 to 5 start at row 0, and the solar-panel
// list at row 1.
GeneralItemsInput GeneralItemsAtCreation() {
  GeneralItemsInput in;
  auto set = [&in](int first, int last, const char* text) {
    for (int k = first; k <= last; ++k) in.Edit[static_cast<std::size_t>(k)] = QString::fromLatin1(text);
  };
  set(1, 4, "0");
  set(5, 8, "10.0");
  set(9, 12, "0.0");
  set(13, 13, "00.0");
  set(14, 16, "000.00");
  set(17, 17, "50");
  set(18, 19, "30.0");
  in.ListIndex = {-1, 0, 0, 0, 0, 0, 1};
  return in;
}

GeneralItemsInput GeneralItemDefaults() {
  GeneralItemsInput in;
  // Only the edits in kGeneralItemDefaultEdits get text; every other edit is empty and every list
  // index is -1. A caller should copy only those six edits.
  for (int k : {5, 6, 7, 8}) in.Edit[static_cast<std::size_t>(k)] = QStringLiteral("10.0");
  in.Edit[18] = in.Edit[19] = QStringLiteral("3200");
  return in;
}

void StartGeneralItems(ProjectData& p) {
  p.StoreyCount = 2;
  // Writes slots 0 to 100, so GeneralItemsText must hold at least 101 entries.
  for (std::size_t slot = 0; slot <= 100; ++slot) p.GeneralItemsText[slot] = QStringLiteral("0");
}

GeneralItemsInput NewProjectGeneralItems() {
  GeneralItemsInput in;
  // Edits 1 to 4 match no branch and stay empty. The last branch covers edits 18 and 19.
  for (int k = 1; k <= 19; ++k) {
    QString& text = in.Edit[static_cast<std::size_t>(k)];
    if (k >= 5 && k <= 10)
      text = QStringLiteral("00.00");
    else if (k >= 11 && k <= 13)
      text = QStringLiteral("00.0");
    else if (k >= 14 && k <= 16)
      text = QStringLiteral("00.00");
    else if (k == 17)
      text = QStringLiteral("50");
    else if (k >= 18)
      text = QStringLiteral("00.00");
  }
  in.ListIndex = {-1, 0, 0, 0, 0, 0, 1};
  return in;
}

QString GeneralItemName(int edit) {
  // A linear search: edits 1 to 4 and 9 to 12 are not in the table, so they get an empty name.
  for (const NumericItem& item : kNumericItems)
    if (item.edit == edit) return QString::fromUtf8(item.name);
  return {};
}

QString UnreadItemReason(const QString& item, const QString& text) {
  // Blanks alone count as not entered. Any other text is quoted untrimmed, as typed.
  if (text.trimmed().isEmpty()) return item + QStringLiteral("が入力されていません！");
  return item + QStringLiteral("「") + text + QStringLiteral("」は数値として読めません！");
}

QStringList UnreadGeneralItemReasons(const ProjectData& p) {
  QStringList reasons;
  for (const NumericItem& item : kNumericItems) {
    const std::optional<QString>& text = p.UnreadGeneralItems[static_cast<std::size_t>(item.edit)];
    // The apply already clears the unread text of an item that does not count. This test still
    // matters when StoreyCount has changed since the apply that left the text.
    if (text && GeneralItemCounts(item.edit, p.StoreyCount))
      reasons << UnreadItemReason(QString::fromUtf8(item.name), *text);
  }
  return reasons;
}

bool IsUpperFloorItem(int edit) {
  return edit == 6 || edit == 8 || edit == 13 || edit == 15 || edit == 18;
}

// Example: storey count 1 with edit 6 gives false, and storey count 2 gives true. Any count other
// than 1 lets every item count.
bool GeneralItemCounts(int edit, int storeyCount) { return storeyCount != 1 || !IsUpperFloorItem(edit); }

GeneralItemsCheckedTexts CheckedTextsOf(const GeneralItemsInput& items) {
  return {items.Edit[5], items.Edit[6], items.Edit[18], items.Edit[19]};
}

QStringList ApplyGeneralItems(const GeneralItemsInput& in, ProjectData& p) {
  // Noted before anything is parsed, so the edit mark covers the whole input, bad numbers
  // included. It compares all twenty texts and seven choices.
  NoteGeneralItems(p, in);
  const auto& list = in.ListIndex;
  const auto& edit = in.Edit;

  // The storey count is set before the numeric loop, so that loop judges GeneralItemCounts by the
  // new count. Choosing row 0 (平屋) zeroes the upper-floor items in this same apply.
  if (ValidRow(StoreyItems(), list[1])) p.StoreyCount = list[1] + 1;
  p.StoreyHeightText[Floor2F] = edit[18];
  p.StoreyHeightText[Floor1F] = edit[19];
  if (ValidRow(RoofItems(), list[2])) p.RoofSpec = RoofSpecText(list[2]);
  if (ValidRow(ExteriorWallItems(), list[3])) p.ExteriorWallSpec = ExteriorWallSpecText(list[3]);
  if (ValidRow(GridModuleItems(), list[4])) p.GridModule = GridModuleValue(list[4]);
  if (ValidRow(BaseShearItems(), list[5])) p.BaseShearCoefText = BaseShearCoefTextOf(list[5]);
  if (ValidRow(SolarPanelItems(), list[6])) p.SolarPanels = SolarPanelsText(list[6]);
  // Slots 28 to 33 take the text of each list position as it is, -1 included.
  for (int k = 1; k <= 6; ++k) p.GeneralItemsText[27 + k] = IntText(list[k]);
  p.FloorAreaText[Floor1F] = edit[5];
  p.FloorAreaText[Floor2F] = edit[6];
  // Slots 1 to 4 take edits 1 to 4 raw. The loop below writes the numeric items at their own edit
  // numbers, and nothing here writes edits 9 to 12.
  for (int k = 1; k <= 4; ++k) p.GeneralItemsText[k] = edit[k];

  QStringList messages;
  for (const NumericItem& item : kNumericItems) {
    const QString& text = edit[item.edit];
    std::optional<QString>& unread = p.UnreadGeneralItems[static_cast<std::size_t>(item.edit)];
    // The text is stored whether or not it counts or parses. The unread text is cleared first, so
    // an item that reads now, or no longer counts, loses its earlier unread text.
    p.GeneralItemsText[item.edit] = text;
    unread.reset();
    if (!GeneralItemCounts(item.edit, p.StoreyCount)) {
      *item.target(p) = 0;
      continue;
    }
    if (std::optional<double> v = ParseNumber(text)) {
      *item.target(p) = *v;
    } else {
      unread = text;
      messages << QString::fromUtf8(item.message);
    }
  }
  return messages;
}

bool WindItemsNotNegative(const ProjectData& p, QString& reason) {
  // Listed in edit order 13 to 17, so the first negative found is the first by edit.
  const struct {
    int edit;
    double value;
  } items[] = {
      {13, p.ExposedArea[Floor2F][DirX]}, {14, p.ExposedArea[Floor1F][DirX]}, {15, p.ExposedArea[Floor2F][DirY]},
      {16, p.ExposedArea[Floor1F][DirY]}, {17, p.WindCoefficient},
  };
  for (const auto& item : items) {
    // -0 and NaN both fail the less-than test, so neither is reported.
    if (!GeneralItemCounts(item.edit, p.StoreyCount) || !(item.value < 0)) continue;
    // Named as typed when the typed text is the value the calculation holds.
    const QString& typed = p.GeneralItemsText[static_cast<std::size_t>(item.edit)];
    // Example: typed "-5.0" parses to the stored -5, so the text shows "-5.0". If the typed text
    // does not parse, the optional compares unequal and the stored value is formatted instead.
    const QString shown = ParseNumber(typed) == item.value ? typed : FormatGeneral(item.value);
    reason = GeneralItemName(item.edit) + QStringLiteral("「") + shown + QStringLiteral("」が負の値です！");
    return false;
  }
  return true;
}

QStringList CheckStoreyHeight2F(const QString& edit18, const QString& previous, ProjectData& p) {
  // Judges by the project's current storey count.
  return CheckStoreyHeight2F(edit18, previous, p.StoreyCount, p);
}

QStringList CheckStoreyHeight2F(const QString& edit18, const QString& previous, int storeyCount,
                                ProjectData& p) {
  QStringList out;
  std::optional<double> v = ReadChecked(edit18, previous, kStoreyHeight2FError, out);
  if (!v) return out;
  // The value is stored before any warning, so an out-of-range height is still kept. Example for
  // two storeys: 3500 warns, 3499 does not, and 3.9 warns as too small. A one-storey house warns
  // only when the height is above 0.
  p.StoreyHeight[Floor2F] = *v;
  if (*v > 0 && storeyCount == 1) out << QStringLiteral("平屋のとき2階の階高は0mmです！");
  if (storeyCount == 2 && *v >= 3500) out << QStringLiteral("2階の階高が3500mmを超えています！");
  if (storeyCount == 2 && *v < 4) out << QStringLiteral("2階の階高が小さすぎです！");
  return out;
}

QStringList CheckStoreyHeight1F(const QString& edit19, const QString& previous, ProjectData& p) {
  QStringList out;
  std::optional<double> v = ReadChecked(edit19, previous, kStoreyHeight1FError, out);
  if (!v) return out;
  // The 1F height is checked the same way whatever the storey count.
  p.StoreyHeight[Floor1F] = *v;
  if (*v >= 3500) out << QStringLiteral("1階の階高が3500mmを超えています！");
  if (*v < 4) out << QStringLiteral("1階の階高が小さすぎです！");
  return out;
}

QStringList CheckFloorArea1F(const QString& edit5, const QString& previous, ProjectData& p) {
  return CheckFloorArea1F(edit5, previous, p.StoreyCount, p);
}

QStringList CheckFloorArea1F(const QString& edit5, const QString& previous, int storeyCount,
                             ProjectData& p) {
  QStringList out;
  std::optional<double> v = ReadChecked(edit5, previous, kFloorArea1FError, out);
  if (!v) return out;
  p.FloorArea[Floor1F] = *v;
  // The 300 ㎡ limit on the 1F alone applies only to one storey. For two storeys the total is
  // checked in CheckTotalFloorArea.
  if (*v >= 300 && storeyCount == 1) out << QStringLiteral("1階の床面積が300㎡を超えています！");
  return out;
}

QStringList CheckTotalFloorArea(const QString& edit5, const QString& edit6, const QString& previous6,
                                ProjectData& p) {
  QStringList out;
  // Both areas in turn; nothing after the first that is no number is stored.
  // The lower floor's text is reported by its own check when it turns bad, the
  // upper floor's here, whatever the lower one holds.
  std::optional<double> area1F = ParseNumber(edit5);
  // The 1F area is stored whenever it parses, even when the 2F text then fails.
  if (area1F) p.FloorArea[Floor1F] = *area1F;
  std::optional<double> area2F = ReadChecked(edit6, previous6, kFloorArea2FError, out);
  // Without both numbers neither the 2F area nor the total is judged. Example: 120 + 180 = 300
  // warns, and 120 + 179 does not.
  if (!area1F || !area2F) return out;
  p.FloorArea[Floor2F] = *area2F;
  if (p.FloorArea[Floor1F] + p.FloorArea[Floor2F] >= 300)
    out << QStringLiteral("延べ床面積が300㎡を超えています！");
  return out;
}

QStringList CheckLoadedGeneralItems(const GeneralItemsInput& shown, const GeneralItemsInput& loaded,
                                    int storeyCount, GeneralItemsCheckedTexts& checked,
                                    ProjectData& p) {
  QStringList out;
  // An edit is checked where its text changes and it counts; the texts seen follow every edit.
  auto checks = [&](int k) {
    // Only an edit whose opened text differs from what the window shows is checked, so reopening
    // the same texts warns about nothing.
    return loaded.Edit[static_cast<std::size_t>(k)] != shown.Edit[static_cast<std::size_t>(k)] &&
           GeneralItemCounts(k, storeyCount);
  };
  // The texts before the opening supply the previous text to ReadChecked, and checked moves to the
  // opened texts for all four edits, even those not checked.
  const GeneralItemsCheckedTexts before = std::exchange(checked, CheckedTextsOf(loaded));
  if (checks(5)) out << CheckFloorArea1F(loaded.Edit[5], before.Edit5, storeyCount, p);
  // Uses the opened 1F text, so the total judged is that of the opened project, after the 1F check
  // has stored its area.
  if (checks(6)) out << CheckTotalFloorArea(loaded.Edit[5], loaded.Edit[6], before.Edit6, p);
  if (checks(18)) out << CheckStoreyHeight2F(loaded.Edit[18], before.Edit18, storeyCount, p);
  if (checks(19)) out << CheckStoreyHeight1F(loaded.Edit[19], before.Edit19, p);
  return out;
}
