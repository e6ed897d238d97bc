#pragma once
// The frame every printed sheet shares: the page-scale factor, the positions
// in logical units, the date text, the catalogue of the 31 sheets, the header
// line, the title, the plan-name and sheet-code boxes, the five forms of the
// paper plan grid and the mapping of plan points onto them.
//
// Positions are logical units: a value v prints at Trunc(v × s) (T) or, where
// a sheet says so, at Round(v × s) with halves to even (R), s and the product
// in long double. Font sizes are points, pen widths device pixels.
//
// Sheet procedures of the catalogue (one routine per family, floor a
// parameter): PrintWallQuantityTable, PrintBearingWallPlan_1F/_2F,
// PrintBearingWallTally_1F/_2F, PrintQuasiWallPlan_1F/_2F,
// PrintQuasiWallTally_1F/_2F, PrintWallRatioTable, PrintQuarterAreaNS_1F/_2F,
// PrintQuarterAreaWE_1F/_2F, PrintSideEndWalls_1F/_2F, PrintColumnCheckTable,
// PrintColumnPlan_1F/_2F, PrintJointPlan_1F/_2F, PrintFrameSheet,
// PrintEccentricityTable, PrintStiffnessCentrePlan_1F/_2F,
// PrintTorsionPlan_1F/_2F, PrintGravityCentrePlan_1F/_2F,
// PrintWallDirectBelowSheet, PrintColumnDirectBelowSheet.

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

#include "print/PrintTarget.h"

class Canvas;
class TextRoom;

// The sheets in catalogue order.
enum class SheetId {
  WallQuantity1, WallQuantity2, WallQuantity3, WallQuantity4, WallQuantity5,
  WallQuantity6, WallQuantity7, WallQuantity8, WallQuantity9,
  WallRatio1, WallRatio2, WallRatio3, WallRatio4, WallRatio5, WallRatio6, WallRatio7,
  Column1, Column2, Column3,
  NValue1, NValue2, FrameSheet,
  Eccentricity1, Eccentricity2, Eccentricity3, Eccentricity4, Eccentricity5, Eccentricity6, Eccentricity7,
  DirectBelow1, DirectBelow2,
};
inline constexpr int kSheetCount = 31;

enum class HeaderForm { H1, H2, H3, H4 };
enum class GridForm { None, A, B1, B2, C, D };

struct SheetSpec {
  SheetId Id;
  QString Code;       // empty for the frame sheet
  QString Procedure;
  int Group;          // print-menu group
  QString ListItem;   // the frame sheet: caption + "軸組"
  QString Title;
  bool Landscape;
  HeaderForm Header;
  int TitleX, TitleY;
  int NameBoxX;
  bool CodeCloseAscii;
  GridForm Grid;
};

const std::array<SheetSpec, kSheetCount>& SheetCatalogue();
const SheetSpec& Sheet(SheetId id);

// --- Scale and conversions ---

// The page-scale factor of a printable width W: the table's rows from the top,
// W / 3360 outside them. `sideEnd`: the 1.0 row ends at 3449 (壁率-4, 壁率-7).
long double PageScale(int w, bool sideEnd = false);
// Trunc(v × s) and Round(v × s) with halves to even.
int TruncAt(long double v, long double s);
int RoundAt(long double v, long double s);

// "2025/9/05 pm 03:04:05": year, month without leading zero, two-digit day,
// am/pm, hour on the 12-hour clock (0 o'clock as 12), minutes and seconds.
QString SheetDateText(const QDateTime& t);

// The first literal of the header line.
QString HeaderLiteral(HeaderForm h);

// --- Paper plan grid and mapping ---

struct GridFormSpec {
  int X0, Y0;           // origin
  int VTop, VBottom;    // verticals from / to
  bool VTicks;          // ticks above the verticals, 526..542 style: VTickTop..VTickBottom
  int VTickTop, VTickBottom;
  int XLabelX, XLabelY;
  int HEnd;             // horizontals to x
  int HTickFrom, HTickTo;
  int YLabelX;
  long double Ox, Oy;   // plan-to-paper offsets
};
const GridFormSpec& GridFormOf(GridForm f);
// One grid module on paper, in logical units.
inline constexpr long double kGridStep = 100.31L;
// Plan pixels to logical units.
inline constexpr long double kPlanToPaper = 3.135L;

// --- A sheet being printed ---

// What every sheet reads beside the project: the plan name as the general
// items' edit reads at print time.
struct SheetPage {
  PrintTarget& Target;
  const SheetSpec& Spec;
  long double S;
  QString Date;
  QString PlanName;
  Canvas& C() { return Target.PageCanvas(); }
  int T(long double v) const { return TruncAt(v, S); }
  int R(long double v) const { return RoundAt(v, S); }
  // A page continuing the sheet: the frame's header line only, same date.
  void ContinuationPage();
  // A further page of the sheet with the whole frame again: header line,
  // title and both boxes, same date; pen and brush as the frame leaves them.
  void FramedPage();
};

// Frame steps 1 to 12 around `content`: orientation, A4, W, s, SheetCode,
// begin, date, pen and brush, header, title, boxes, content, end. Returns
// false when the target is not ready (W ≤ 0 or the job cannot begin); then
// nothing is begun. `title` replaces the catalogue's title (the frame sheet's
// comes from its item).
bool PrintFramedSheet(PrintTarget& target, const SheetSpec& spec, const QString& planName,
                      QString& sheetCode, const std::function<void(SheetPage&)>& content,
                      const QString& title = {});

// The header line at (190, 20) in "MS Ｐ明朝" 9 pt.
void DrawSheetHeader(SheetPage& page);
// The title and the plan-name and sheet-code boxes; `title` is the frame
// sheet's own title, unused by the others.
void DrawSheetTitleAndBoxes(SheetPage& page, const QString& title);

// The paper plan grid of a form: dotted lines, ticks and labels, Y27 at the top.
// With a room, its labels are taken, so that the plan's labels placed later
// keep clear of them.
void DrawPaperGrid(SheetPage& page, GridForm form, TextRoom* room = nullptr);

// A plan point on a grid form, unconverted: (x × 3.135 + ox, y × 3.135 + oy).
inline long double PaperX(GridForm f, long double x) { return x * kPlanToPaper + GridFormOf(f).Ox; }
inline long double PaperY(GridForm f, long double y) { return y * kPlanToPaper + GridFormOf(f).Oy; }
