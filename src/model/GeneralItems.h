#pragma once
// The general items of the project: what the general-items window shows, how its
// texts and list choices become project values, and the range warnings of the
// storey heights and floor areas. The window only reads its controls, calls
// these procedures and shows the messages they return.

#include <QString>
#include <QStringList>
#include <array>

struct ProjectData;

// Items of the window's lists, in their order.
const QStringList& StoreyItems();        // ListBox1 階数
const QStringList& RoofItems();          // ListBox2 屋根葺材
const QStringList& ExteriorWallItems();  // ListBox3 外壁材
const QStringList& GridModuleItems();    // ListBox4 グリッド
const QStringList& BaseShearItems();     // ListBox5 せん断力係数
const QStringList& SolarPanelItems();    // ListBox6 太陽光発電設備

// What applying the general items writes for a list choice (row from 0). An
// empty text (or 0 for the module) for a row that is no item of the list.
QString RoofSpecText(int row);          // row 2: "瓦屋根(ふき土無)", half-width brackets
QString ExteriorWallSpecText(int row);
int GridModuleValue(int row);           // 910, 940, 985, 1000
QString BaseShearCoefTextOf(int row);   // "0.2", "0.3"
QString SolarPanelsText(int row);       // "なし", "あり"

// The texts and choices of the general-items window.
struct GeneralItemsInput {
  std::array<QString, 20> Edit{};                    // [1..19]: texts of Edit1..Edit19
  std::array<int, 7> ListIndex{-1, -1, -1, -1, -1, -1, -1};  // [1..6]: ListBox1..6, -1 none
  bool operator==(const GeneralItemsInput&) const = default;
};

// The items the window shows as it is created, before the defaults below.
GeneralItemsInput GeneralItemsAtCreation();
// The default floor areas and storey heights (SetGeneralItemDefaults):
// Edit5..Edit8 "10.0", Edit18 and Edit19 "3200"; the edits they set.
inline constexpr int kGeneralItemDefaultEdits[] = {5, 6, 7, 8, 18, 19};
GeneralItemsInput GeneralItemDefaults();
// What the window's creation writes into the project before its items: the
// storey count 2 and "0" in slots 0 to 100 of GeneralItemsText.
void StartGeneralItems(ProjectData& p);
// The items 新規ファイル puts into the window: the texts of a new project, the
// first item of every list but the solar panels' second (なし).
GeneralItemsInput NewProjectGeneralItems();

// The upper-floor items of the general items: 法定床面積・2階 (Edit6),
// 壁量算定用床面積 2F (Edit8), 見付面積 X and Y of the 2F (Edit13, Edit15) and
// 2階階高 (Edit18).
bool IsUpperFloorItem(int edit);
// Whether general item Edit<edit> counts in a project of this storey count:
// every item does, except the upper-floor items of a one-storey house. Nothing
// reads, validates or warns about an item that does not count (applying the
// items, the lookup of the required wall quantities, the input check, the
// checks run while a project is opened); where a formula needs its value it is
// 0. Its text stays in the window, the project and the file, so choosing 2階建
// again brings it back.
bool GeneralItemCounts(int edit, int storeyCount);

// Copies the general items into the project: storey count, list texts and the
// module, the list positions and the typed texts into GeneralItemsText, then the
// numeric items one after the other. Returns the messages of the items whose
// text is no number, in the order of the items; such an item keeps its previous
// value, is kept with its text in UnreadGeneralItems until an apply reads it,
// and the rest is still applied. An item that does not count for the storey
// count applied (GeneralItemCounts) keeps its text in GeneralItemsText, is 0 as
// a number and is never reported. Items that differ from those noted last are
// an edit of the project (NoteGeneralItems).
QStringList ApplyGeneralItems(const GeneralItemsInput& in, ProjectData& p);

// What a number is, for every numeric item (Edit5 .. Edit8, Edit13 .. Edit19):
// a decimal in the C locale and nothing else (ParseNumber). "nan", "inf", a
// decimal comma ("33,10"), a hexadecimal ("0x10"), full-width digits
// ("３０．５０") and an empty text are no number.
//
// The name the calculations give a numeric item when they refuse its value:
// "法定床面積・1階", "壁量算定用床面積・2階", "見付面積・1階X方向",
// "見付面積に乗ずる数値", "階高・2階". Empty for another edit.
QString GeneralItemName(int edit);
// Why an item's text gives no number, naming the item:
// "見付面積・1階X方向「nan」は数値として読めません！", and for an empty text (or
// blanks only) "見付面積・1階X方向が入力されていません！".
QString UnreadItemReason(const QString& item, const QString& text);
// Why a calculation that reads the numeric items cannot take them as the last
// apply left them: one line (UnreadItemReason) per item that counts for the
// storey count and whose text was no number, in the order of the items. Empty
// when every item was read.
QStringList UnreadGeneralItemReasons(const ProjectData& p);

// The wind items as the general items stored them: 見付面積 (Edit13..Edit16)
// and 見付面積に乗ずる数値 (Edit17). A negative one would ask for a negative
// wall quantity against the wind: the first, in the order of the edits, is
// named with its text in reason ("見付面積・1階X方向「-5」が負の値です！") and
// false returned. An item that does not count for the storey count
// (GeneralItemCounts) is not read; -0 is 0.
bool WindItemsNotNegative(const ProjectData& p, QString& reason);

// Range warnings run on every change of the storey-height and floor-area edits.
// Each stores its value(s) and returns the warnings to show. A text that is
// still being typed ("", "-", ".") is no number yet: nothing is stored and
// nothing is shown. Any other text that is no number keeps the stored value
// and gives one message naming the item, when the edit turns to it: previous
// is the edit's text before the change, and a text that already held letters
// is not reported again at every further keystroke.
QStringList CheckStoreyHeight2F(const QString& edit18, const QString& previous,
                                ProjectData& p);  // Edit18 2階階高
// The same check judged against a storey count given apart from the project's.
QStringList CheckStoreyHeight2F(const QString& edit18, const QString& previous, int storeyCount,
                                ProjectData& p);
QStringList CheckStoreyHeight1F(const QString& edit19, const QString& previous,
                                ProjectData& p);  // Edit19 1階階高
QStringList CheckFloorArea1F(const QString& edit5, const QString& previous,
                             ProjectData& p);  // Edit5 法定床面積 1F
QStringList CheckFloorArea1F(const QString& edit5, const QString& previous, int storeyCount,
                             ProjectData& p);
// Edit6 法定床面積 2F: stores both floor areas and checks their total. A lower
// floor area that is no number stores nothing and is not reported again: its
// own check has told it.
QStringList CheckTotalFloorArea(const QString& edit5, const QString& edit6,
                                const QString& previous6, ProjectData& p);

// The texts the change checks of Edit5, Edit6, Edit18 and Edit19 last saw.
struct GeneralItemsCheckedTexts {
  QString Edit5, Edit6, Edit18, Edit19;
};

// Opening a project puts its general items into the window's edits. Each of
// Edit5, Edit6, Edit18 and Edit19 whose text changes from what the window
// shows is checked as a change by the user is, in the order of the edits, but
// against the storey count of the project opened (storeyCount), whatever the
// order in which the window takes the edits and the lists; an item that does
// not count for that storey count (GeneralItemCounts) is not checked. What the
// checks store is stored in p, `checked` follows the texts of all four, and the
// warnings are returned in order.
QStringList CheckLoadedGeneralItems(const GeneralItemsInput& shown, const GeneralItemsInput& loaded,
                                    int storeyCount, GeneralItemsCheckedTexts& checked,
                                    ProjectData& p);

// The texts the change checks have seen once a window shows `items` without
// running them (an opened project, a new one).
GeneralItemsCheckedTexts CheckedTextsOf(const GeneralItemsInput& items);

// True for a text that is the start of a number but no number yet: empty, a
// sign, a point, or a mantissa waiting for its exponent.
bool IsPartialNumber(const QString& text);
