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
};

// Copies the general items into the project: storey count, list texts and the
// module, the list positions and the typed texts into GeneralItemsText, then the
// numeric items one after the other. Returns the messages of the items whose
// text is no number, in the order of the items; such an item keeps its previous
// value and the rest is still applied.
QStringList ApplyGeneralItems(const GeneralItemsInput& in, ProjectData& p);

// Range warnings run on every change of the storey-height and floor-area edits.
// Each stores its value(s) and returns the warnings to show. A text that is
// still being typed ("", "-", ".") is no number yet: nothing is stored and
// nothing is shown. Any other text that is no number keeps the stored value
// and gives one message naming the item, when the edit turns to it: previous
// is the edit's text before the change, and a text that already held letters
// is not reported again at every further keystroke.
QStringList CheckStoreyHeight2F(const QString& edit18, const QString& previous,
                                ProjectData& p);  // Edit18 2階階高
QStringList CheckStoreyHeight1F(const QString& edit19, const QString& previous,
                                ProjectData& p);  // Edit19 1階階高
QStringList CheckFloorArea1F(const QString& edit5, const QString& previous,
                             ProjectData& p);  // Edit5 法定床面積 1F
// Edit6 法定床面積 2F: stores both floor areas and checks their total. A lower
// floor area that is no number stores nothing and is not reported again: its
// own check has told it.
QStringList CheckTotalFloorArea(const QString& edit5, const QString& edit6,
                                const QString& previous6, ProjectData& p);

// True for a text that is the start of a number but no number yet: empty, a
// sign, a point, or a mantissa waiting for its exponent.
bool IsPartialNumber(const QString& text);
