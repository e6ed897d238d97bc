#pragma once
// The wall definitions of the bearing-wall window worked on WallWindowState:
// the face sums that give the eight totals (基準壁倍率計), the choice of a
// specification, the multiplier edits of the placing pages that set
// PanelWallMultiplier / PanelQuasiWallMultiplier, and the opening-reduction
// table (coefficient = 0.6 x h / H) with its 80 % test for quasi walls.
//
// Every procedure returns what it has to tell (empty: nothing), with the kind
// of box and whether it stopped there. The windows show it; nothing here talks
// to the user.

#include <QString>
#include <QStringList>

#include "model/Report.h"

struct ProjectData;
struct WallWindowState;

// Rows of the definitions: 0..3 面材壁倍率-1..-4, 4..7 面材準耐-1..-4.
inline constexpr int kWallSpecRows = 8;
// Face edit of a row (face 1 or 2): Edit20 + 2*row + face - 1.
int WallFaceEdit(int row, int face);
// Total edit of a row: Edit36 + row.
int WallTotalEdit(int row);
// Row of a face or total edit (20..43), or -1.
int WallRowOfEdit(int n);
// Face edit that ComboBox k (1..12) writes: Edit20..Edit25 for ComboBox1..6,
// Edit28..Edit33 for ComboBox7..12; -1 for another k.
int WallFaceEditOfCombo(int k);

// Edit n (20..43) takes a text as the window's edit does: when it differs from
// the text held, the change handler of its row runs (the face sum). Other
// edits just take the text. Returns the message for a face that now holds
// letters and held none before. The load of a project file sets the
// definitions through this, so their handlers run as the user's changes do.
QString SetWallDefinitionText(WallWindowState& w, int n, const QString& text);

// The change handler of Edit n (20..43) after its text has changed from
// `previous` to what w holds: the face sum of its row. A face that is empty
// becomes "0.0"; one that is no number (a partial one, or letters) leaves the
// total as it was. Reports a warning for Edit n when it holds letters and
// `previous` held none.
Reports WallDefinitionChanged(WallWindowState& w, int n, const QString& previous);

// A click on a total (Edit36..Edit43): the face sum of its row again. A face
// that is no number leaves everything as it was without a message (it was
// reported when it was typed).
void WallTotalClicked(WallWindowState& w, int n);

// The user picks item `index` of ComboBox k: the list records the choice and
// shows the item, and the face edit of the line takes the item's multiplier
// (the empty last item of ComboBox3 writes nothing). An index out of the list
// changes nothing.
void PickWallSpec(WallWindowState& w, int k, int index);

// Picks item 0 of the specification lists, as the window's first activation
// does for every list that picks no item (allLists false) and 新規ファイル for
// all twelve (allLists true): the list shows the item's text, and no face
// multiplier is written.
void PickFirstWallSpecs(WallWindowState& w, bool allLists);

// The user types a text of their own into ComboBox k: no item is selected any
// more and only the shown name changes.
void TypeWallSpecName(WallWindowState& w, int k, const QString& text);

// A placed panel wall or panel quasi wall keeps only its kind, so a kind's
// multiplier follows its definition the moment the definition is worked on: a
// face typed, a list picked, a total typed or clicked on row `row` (0..7) hands
// the row's total to PanelWallMultiplier[row + 1] (面材壁倍率-1..-4) or
// PanelQuasiWallMultiplier[row - 3] (面材準耐-1..-4), so the plan labels and
// every calculation read the value the definitions show. A total that is no
// number keeps the multiplier (its last valid value). Returns whether the
// multiplier took the total.
bool TakeWallTotal(ProjectData& p, int row);

// A kind multiplier set to a value taken from the definitions: an edit of the
// project when the file would hold another value.
void TakeMultiplier(ProjectData& p, double& multiplier, double value);

// The row whose face ComboBox k (1..12) writes; -1 for another k.
int WallRowOfCombo(int k);

// Leaving a multiplier edit of a placing page: Edit1..Edit4 set
// PanelWallMultiplier[1..4], Edit7..Edit10 PanelQuasiWallMultiplier[1..4].
// A text that is no number keeps the variable and gives the message
// "面材の壁倍率が正しくありません！" or "面材の準耐力壁倍率が正しくありません！" in a
// plain box.
Reports LeaveWallMultiplierEdit(ProjectData& p, int edit, const QString& text);

// A press on a quasi-kind radio button: the kind selected before the press
// (1..4) takes the number in its edit (Edit7..Edit10). A text that is no
// number keeps the variable and gives a warning naming the kind.
Reports RefreshQuasiMultiplier(ProjectData& p, int selectedKind, const QString& text);

// A press on a reduction radio button: the coefficient of the row selected
// before the press (1..5, text of Edit11..Edit15) is read; only a text that is
// no number gives a warning.
Reports CheckReductionCoefficient(int selectedRow, const QString& text);

// Edits of the opening-reduction table: floor 0 (1F) or 1 (2F), row 1..5,
// column 0 = height h, 1 = H, 2 = coefficient. 1F: Edit44.., 2F: Edit59...
int OpeningReductionEdit(int floor, int row, int column);

// h / H below 80 %, decided in decimal: 2.4 over 3.0 is exactly 80 %.
bool BelowEightyPercent(const QString& h, const QString& H);

// 0.6 x h / H written "0.00".
QString OpeningReductionText(double h, double H);

inline const QString kQuasiWallHeightWarning =
    QStringLiteral("準耐力壁は、横架材間垂直距離の80%以上必要です。");

// A click on CheckBox k (1..5: 1F rows 1..5, 6..10: 2F rows 1..5), ticked or
// not: with H above 0 the row's coefficient 0.6 x h / H is written "0.00";
// for row 5 (準耐力壁) a panel below 80 % of H adds the height warning (a plain
// box) first and is still computed. H not above 0 does nothing. A text that is
// no number stops the row with a warning and writes nothing.
Reports ComputeOpeningReductionRow(WallWindowState& w, int checkBox);

// Puts loaded definitions into the bearing-wall window's state the way the
// window takes texts put into its edits (SetWallDefinitionText): the lists take
// their choice and the names their text; every face multiplier and total whose
// text differs from the one held runs the face sum of its row, so an empty face
// becomes "0.0" and the total is worked out again. Returns the messages of the
// faces that hold letters.
QStringList LoadWallDefinitions(WallWindowState& shown, const WallWindowState& loaded);
