/*
 * Builds the sheet catalogue once and supplies the frame all sheets share. PageScale picks the
 * scale s from the page width, and SheetPage's T and R map logical units through it.
 * PrintFramedSheet runs a fixed order: orientation, ForceA4, width, begin, then pen, header, title
 * and boxes. It then hands the page to the sheet's content and ends the sheet. ContinuationPage
 * and FramedPage repeat the header, or the whole frame, on later pages and keep the first page's
 * date. DrawPaperGrid draws one of five grid forms from GridFormOf, whose offsets PaperX and
 * PaperY also read.
 */
#include "print/SheetFrame.h"

#include <cmath>
#include <stdexcept>

#include "draw/Canvas.h"
#include "print/TextRoom.h"

namespace {

const QString kHeaderFace = QStringLiteral("MS Ｐ明朝");
const QString kSheetFace = QStringLiteral("MS Pゴシック");
const QString kNameCloseCommon = QStringLiteral("　　　　　　邸　）");
const QString kNameCloseSideEnd = QStringLiteral("　　邸　）");
const QString kNameCloseTorsion = QStringLiteral("　　　　　　邸）");

// Converts the UTF-8 literals to QString so the table can be written with plain literals; the
// arguments follow SheetSpec's field order.
SheetSpec Row(SheetId id, const char* code, const char* proc, int group, const char* item, const char* title,
              bool landscape, HeaderForm h, int tx, int ty, int nameX, bool ascii, GridForm grid) {
  return SheetSpec{id, QString::fromUtf8(code), QString::fromUtf8(proc), group, QString::fromUtf8(item),
                   QString::fromUtf8(title), landscape, h, tx, ty, nameX, ascii, grid};
}

std::array<SheetSpec, kSheetCount> BuildCatalogue() {
  using S = SheetId;
  using H = HeaderForm;
  using G = GridForm;
  constexpr bool P = false, L = true, A = true, F = false;
  // P/L fill Landscape and A/F fill CodeCloseAscii. Each row must sit at its SheetId's index,
  // because Sheet() looks a spec up by the enum's value.
  return {
      Row(S::WallQuantity1, "壁量-1", "PrintWallQuantityTable", 1, "壁量計算表", "壁量計算表", P, H::H1, 260, 150, 1000, A, G::None),
      Row(S::WallQuantity2, "壁量-2", "PrintBearingWallPlan_1F", 1, "1階 耐力壁伏図", "１階耐力壁伏図", P, H::H1, 260, 180, 1100, F, G::A),
      Row(S::WallQuantity3, "壁量-3", "PrintBearingWallTally_1F", 1, "1階 耐力壁壁量集計", "１階耐力壁壁量集計", P, H::H1, 260, 180, 1100, F, G::B1),
      Row(S::WallQuantity4, "壁量-4", "PrintQuasiWallPlan_1F", 1, "1階 準耐力壁等伏図", "１階準耐力壁等伏図", P, H::H1, 260, 180, 1100, F, G::A),
      Row(S::WallQuantity5, "壁量-5", "PrintQuasiWallTally_1F", 1, "1階 準耐力壁等集計", "１階準耐力壁等集計", P, H::H1, 260, 180, 1100, F, G::B1),
      Row(S::WallQuantity6, "壁量-6", "PrintBearingWallPlan_2F", 1, "2階 耐力壁伏図", "２階耐力壁伏図", P, H::H3, 260, 180, 1100, F, G::A),
      Row(S::WallQuantity7, "壁量-7", "PrintBearingWallTally_2F", 1, "2階 耐力壁壁量集計", "２階耐力壁壁量集計", P, H::H3, 260, 180, 1100, F, G::B1),
      Row(S::WallQuantity8, "壁量-8", "PrintQuasiWallPlan_2F", 1, "2階 準耐力壁等伏図", "２階準耐力壁等伏図", P, H::H1, 260, 180, 1100, F, G::A),
      Row(S::WallQuantity9, "壁量-9", "PrintQuasiWallTally_2F", 1, "2階 準耐力壁等集計", "２階準耐力壁等集計", P, H::H1, 260, 180, 1100, F, G::B1),
      Row(S::WallRatio1, "壁率-1", "PrintWallRatioTable", 2, "四分割計算表", "壁率比計算表", P, H::H3, 260, 180, 1000, F, G::None),
      Row(S::WallRatio2, "壁率-2", "PrintQuarterAreaNS_1F", 2, "1階北南1/4部面積", "1階北南1/4部面積", P, H::H2, 260, 180, 1000, F, G::A),
      Row(S::WallRatio3, "壁率-3", "PrintQuarterAreaWE_1F", 2, "1階西東1/4部面積", "1階西東1/4部面積", P, H::H2, 260, 180, 1000, F, G::A),
      Row(S::WallRatio4, "壁率-4", "PrintSideEndWalls_1F", 2, "1階側端部壁量", "1階 側端部壁量", P, H::H2, 280, 180, 1230, F, G::B2),
      Row(S::WallRatio5, "壁率-5", "PrintQuarterAreaNS_2F", 2, "2階北南1/4部面積", "2階北南1/4部面積", P, H::H2, 260, 180, 1000, F, G::A),
      Row(S::WallRatio6, "壁率-6", "PrintQuarterAreaWE_2F", 2, "2階西東1/4部面積", "2階西東1/4部面積", P, H::H2, 260, 180, 1000, F, G::A),
      Row(S::WallRatio7, "壁率-7", "PrintSideEndWalls_2F", 2, "2階側端部壁量", "2階 側端部壁量", P, H::H2, 280, 180, 1230, F, G::B2),
      Row(S::Column1, "柱-1", "PrintColumnCheckTable", 3, "柱判定表", "柱判定表", P, H::H3, 260, 180, 1100, F, G::None),
      Row(S::Column2, "柱-2", "PrintColumnPlan_1F", 3, "1階 柱伏図", "１階　柱 伏図", P, H::H3, 260, 180, 1100, F, G::A),
      Row(S::Column3, "柱-3", "PrintColumnPlan_2F", 3, "2階 柱伏図", "２階　柱伏図", P, H::H3, 260, 180, 1100, F, G::A),
      Row(S::NValue1, "Ｎ値-1", "PrintJointPlan_1F", 4, "1階告示接合伏図", "Ｎ値計算書", P, H::H3, 260, 180, 1000, A, G::A),
      Row(S::NValue2, "Ｎ値-2", "PrintJointPlan_2F", 4, "2階告示接合伏図", "2階告示接合伏図", P, H::H3, 260, 180, 1000, A, G::A),
      Row(S::FrameSheet, "", "PrintFrameSheet", 4, "軸組", "", L, H::H3, 260, 180, 0, F, G::None),
      Row(S::Eccentricity1, "偏-1", "PrintEccentricityTable", 5, "偏心率計算表", "偏心率計算書", P, H::H2, 260, 180, 1000, F, G::None),
      Row(S::Eccentricity2, "偏-2", "PrintStiffnessCentrePlan_1F", 5, "1階剛心算定伏図", "1階剛心算定伏図", P, H::H3, 260, 180, 1100, F, G::C),
      Row(S::Eccentricity3, "偏-3", "PrintTorsionPlan_1F", 5, "1階ねじり剛性伏図", "1階ねじり剛性伏図", P, H::H4, 260, 180, 1100, F, G::C),
      Row(S::Eccentricity4, "偏-4", "PrintGravityCentrePlan_1F", 5, "1階重心算定伏図", "1階重心算定伏図", P, H::H2, 260, 180, 1100, F, G::A),
      Row(S::Eccentricity5, "偏-5", "PrintStiffnessCentrePlan_2F", 5, "2階剛心算定伏図", "2階剛心算定伏図", P, H::H3, 260, 180, 1100, F, G::C),
      Row(S::Eccentricity6, "偏-6", "PrintTorsionPlan_2F", 5, "2階ねじり剛性伏図", "2階ねじり剛性伏図", P, H::H4, 260, 180, 1100, F, G::C),
      Row(S::Eccentricity7, "偏-7", "PrintGravityCentrePlan_2F", 5, "2階重心算定伏図", "2階重心算定伏図", P, H::H2, 260, 180, 1100, F, G::A),
      Row(S::DirectBelow1, "直-1", "PrintWallDirectBelowSheet", 6, "壁直下率計算表", "壁直下率計算書", P, H::H3, 260, 180, 1100, F, G::D),
      Row(S::DirectBelow2, "直-2", "PrintColumnDirectBelowSheet", 6, "柱直下率計算表", "柱直下率計算書", P, H::H3, 260, 180, 1100, F, G::D),
  };
}

// Only these two sheets take the shortened 1.0 scale row and the short name-box close.
bool IsSideEnd(SheetId id) { return id == SheetId::WallRatio4 || id == SheetId::WallRatio7; }

// A 3-pixel frame pen for the five listed sheets, 1 pixel for all the others.
int FramePenWidth(SheetId id) {
  switch (id) {
    case SheetId::WallQuantity3:
    case SheetId::WallQuantity5:
    case SheetId::WallQuantity6:
    case SheetId::WallQuantity7:
    case SheetId::WallQuantity9:
      return 3;
    default:
      return 1;
  }
}

// The side-end test comes first, then the torsion sheet; every other sheet takes the common close.
QString NameClose(SheetId id) {
  if (IsSideEnd(id)) return kNameCloseSideEnd;
  if (id == SheetId::Eccentricity3) return kNameCloseTorsion;
  return kNameCloseCommon;
}

void SetFramePen(Canvas& c, SheetId id) {
  c.SetSolidPen(clBlack, FramePenWidth(id));
  c.SetClearBrush();
}

}  // namespace

const std::array<SheetSpec, kSheetCount>& SheetCatalogue() {
  // A function-local static is built on the first call only, and C++11 makes that first
  // initialisation run once even across threads.
  static const std::array<SheetSpec, kSheetCount> catalogue = BuildCatalogue();
  return catalogue;
}

// at() throws std::out_of_range for a value cast to SheetId outside the 31 rows.
const SheetSpec& Sheet(SheetId id) { return SheetCatalogue().at(static_cast<std::size_t>(id)); }

long double PageScale(int w, bool sideEnd) {
  struct ScaleRow {
    int From, To;
    long double S;
  };
  static constexpr ScaleRow kRows[] = {
      {2641, 2759, 0.8L},   {3301, 3499, 1.0L},   {3961, 4139, 1.2L},   {4621, 4829, 1.4L},
      {5281, 5519, 1.6L},   {5941, 6209, 1.8L},   {6601, 6899, 2.0L},   {7921, 8279, 2.4L},
      {10561, 11039, 3.2L}, {13201, 13799, 4.0L}, {15841, 16559, 4.8L}, {26401, 27599, 8.0L},
  };
  // Rows are tried top to bottom and the first range holding w wins. A width between rows, such as
  // 3000, falls through to 3000/3360 ≈ 0.893. With sideEnd, w 3470 misses the shortened 1.0 row
  // and scales by 3470/3360 ≈ 1.033.
  for (const ScaleRow& r : kRows) {
    const int to = (sideEnd && r.From == 3301) ? 3449 : r.To;
    if (w >= r.From && w <= to) return r.S;
  }
  return static_cast<long double>(w) / 3360.0L;
}

// Truncation goes toward zero: 190 at s 0.8 gives 152, and a negative product rounds up toward
// zero.
int TruncAt(long double v, long double s) { return static_cast<int>(std::truncl(v * s)); }

// nearbyintl follows the current rounding mode, which by default is to nearest with halves to
// even: 2.5 gives 2, 3.5 gives 4.
int RoundAt(long double v, long double s) { return static_cast<int>(std::nearbyintl(v * s)); }

QString SheetDateText(const QDateTime& t) {
  const QDate d = t.date();
  const QTime tm = t.time();
  // Hours 0 and 12 both print as 12; hour 0 is am and hour 12 is pm. For example, 15:04:05 prints
  // as "pm 03:04:05".
  int hour12 = tm.hour() % 12;
  if (hour12 == 0) hour12 = 12;
  const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  // The year and month go in unpadded, while the day and the clock fields are zero-padded to two
  // digits.
  return QStringLiteral("%1/%2/%3 %4 %5:%6:%7")
      .arg(d.year())
      .arg(d.month())
      .arg(two(d.day()))
      .arg(tm.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
      .arg(two(hour12), two(tm.minute()), two(tm.second()));
}

QString HeaderLiteral(HeaderForm h) {
  switch (h) {
    case HeaderForm::H1: return QStringLiteral("ホルンダ2.0  計画名：");
    case HeaderForm::H2: return QStringLiteral("ホルンダ　　計画名：");
    case HeaderForm::H3: return QStringLiteral("ホルンダ　　　計画名：");
    case HeaderForm::H4: return QStringLiteral("ホルンダ     計画名：");
  }
  // Reached only for a value outside the four forms; it yields an empty literal.
  return {};
}

const GridFormSpec& GridFormOf(GridForm f) {
  // Fields follow GridFormSpec's order. The forms without ticks carry zeros for the tick bounds,
  // which are unused because VTicks is false.
  static const GridFormSpec kA{260, 550, 550, 3258, true, 526, 542, 237, 476, 2166, 2166, 2182, 2190, 59.38L, 449.69L};
  static const GridFormSpec kB1{432, 1100, 1100, 3874, false, 0, 0, 409, 3900, 2338, 362, 432, 276, 231.36L, 999.98L};
  static const GridFormSpec kB2{432, 1100, 1100, 3824, false, 0, 0, 409, 3830, 2338, 412, 432, 306, 231.36L, 999.98L};
  static const GridFormSpec kC{460, 900, 900, 3612, true, 876, 892, 437, 826, 2366, 2366, 2382, 2390, 259.36L, 799.34L};
  static const GridFormSpec kD{432, 699, 679, 3403, false, 0, 0, 409, 630, 2338, 412, 432, 306, 231.36L, 598.7L};
  switch (f) {
    case GridForm::A: return kA;
    case GridForm::B1: return kB1;
    case GridForm::B2: return kB2;
    case GridForm::C: return kC;
    case GridForm::D: return kD;
    case GridForm::None: break;
  }
  // GridForm::None has no grid, so a sheet without a plan grid must not ask for one.
  throw std::invalid_argument("a sheet without a plan grid");
}

void DrawSheetHeader(SheetPage& page) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kHeaderFace, 9, clBlack});
  QString text = HeaderLiteral(page.Spec.Header) + page.PlanName + QStringLiteral(" 　 ");
  // The frame sheet's header omits the "邸" part and goes straight from the plan name to the date.
  if (page.Spec.Id != SheetId::FrameSheet) text += QStringLiteral("邸　　");
  text += page.Date;
  c.TextOut(page.T(190), page.T(20), text);
}

void SheetPage::ContinuationPage() {
  // NewPage comes first so that C() returns the new page's canvas. ResetState then drops the
  // previous page's state before the frame pen is set again.
  Target.NewPage();
  Canvas& c = C();
  c.ResetState();
  SetFramePen(c, Spec.Id);
  DrawSheetHeader(*this);
}

// Steps 10 and 11: the title and the two boxes (the frame sheet: its title only).
void DrawSheetTitleAndBoxes(SheetPage& page, const QString& title) {
  const SheetSpec& spec = page.Spec;
  Canvas& c = page.C();
  const QString& planName = page.PlanName;
  if (spec.Id != SheetId::FrameSheet) {
    // NValue1 prints a second title line and moves both boxes down to y 300 beneath it.
    int boxY = spec.TitleY;
    c.SetFont(CanvasFont{kSheetFace, 12, clBlack});
    c.TextOut(page.T(spec.TitleX), page.T(spec.TitleY), spec.Title);
    if (spec.Id == SheetId::NValue1) {
      c.TextOut(page.T(260), page.T(300), QStringLiteral("1階告示接合伏図"));
      boxY = 300;
    }
    // Only the size changes, so the boxes keep the sheet face at 10 pt.
    c.SetFontSize(10);
    c.TextOut(page.T(spec.NameBoxX), page.T(boxY), QStringLiteral("（計画名    ") + planName + NameClose(spec.Id));
    // Only Eccentricity1 places its code box further left, at 2500.
    const int codeX = spec.Id == SheetId::Eccentricity1 ? 2500 : 2600;
    const QString codeClose = spec.CodeCloseAscii ? QStringLiteral("　　　　)") : QStringLiteral("　　　　）");
    c.TextOut(page.T(codeX), page.T(boxY), QStringLiteral("（　　　　") + spec.Code + codeClose);
  } else {
    c.SetFont(CanvasFont{kSheetFace, 12, clBlack});
    c.TextOut(page.T(spec.TitleX), page.T(spec.TitleY), title);
  }
}

void SheetPage::FramedPage() {
  Target.NewPage();
  Canvas& c = C();
  c.ResetState();
  SetFramePen(c, Spec.Id);
  DrawSheetHeader(*this);
  // An empty title is passed, so a framed page of the frame sheet prints an empty title.
  DrawSheetTitleAndBoxes(*this, {});
}

bool PrintFramedSheet(PrintTarget& target, const SheetSpec& spec, const QString& planName, QString& sheetCode,
                      const std::function<void(SheetPage&)>& content, const QString& title) {
  // Steps 1 to 4: the paper is forced to A4 before its width is read, so a
  // sheet after another paper scales by the A4 page.
  target.SetOrientation(spec.Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait);
  target.ForceA4();
  const int w = target.PageWidth();
  // Returning here leaves the orientation set and A4 forced, but no sheet begun.
  if (w <= 0) return false;
  const long double s = PageScale(w, IsSideEnd(spec.Id));
  // The code is written before BeginSheet, so a refused begin still leaves sheetCode set; the
  // frame sheet leaves it as it was.
  if (spec.Id != SheetId::FrameSheet) sheetCode = spec.Code;  // step 5
  if (!target.BeginSheet()) return false;                      // step 6
  // The job time is read once here, and every later page of the sheet reuses page.Date.
  SheetPage page{target, spec, s, SheetDateText(target.JobTime()), planName};
  Canvas& c = page.C();
  c.ResetState();
  SetFramePen(c, spec.Id);  // step 8
  DrawSheetHeader(page);    // step 9

  DrawSheetTitleAndBoxes(page, title);  // steps 10 and 11

  // The content may add pages through ContinuationPage or FramedPage; the single EndSheet
  // afterwards closes them all.
  content(page);
  target.EndSheet();  // step 12
  return true;
}

void DrawPaperGrid(SheetPage& page, GridForm form, TextRoom* room) {
  const GridFormSpec& g = GridFormOf(form);
  Canvas& c = page.C();
  c.SetPen(CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy});
  c.SetClearBrush();
  c.SetFont(CanvasFont{kSheetFace, 8, clBlack});
  // Draws 20 verticals (X0 to X19) and 28 horizontals. In form A, X19 lies at 260 + 100.31×19 ≈
  // 2165.89, matching HEnd 2166, and the last horizontal lies at 550 + 100.31×27 ≈ 3258.37,
  // matching VBottom 3258.
  for (int i = 0; i <= 19; ++i) {
    const long double x = g.X0 + kGridStep * i;
    c.Line(page.T(x), page.T(g.VTop), page.T(x), page.T(g.VBottom));
    if (g.VTicks) c.Line(page.T(x), page.T(g.VTickTop), page.T(x), page.T(g.VTickBottom));
    const QString label = QStringLiteral("X%1").arg(i);
    c.TextOut(page.T(g.XLabelX + kGridStep * i), page.T(g.XLabelY), label);
    // The label is taken right after it is drawn, at the same place, so later plan labels avoid
    // it.
    if (room) room->Take(c, page.T(g.XLabelX + kGridStep * i), page.T(g.XLabelY), label);
  }
  for (int j = 0; j <= 27; ++j) {
    const long double y = g.Y0 + kGridStep * j;
    c.Line(page.T(g.X0), page.T(y), page.T(g.HEnd), page.T(y));
    c.Line(page.T(g.HTickFrom), page.T(y), page.T(g.HTickTo), page.T(y));
    // Labels count down, so j 0 (the top line) is Y27 and the bottom line is Y0. Each label sits
    // 26 units above its line.
    const QString label = QStringLiteral("Y%1").arg(27 - j);
    c.TextOut(page.T(g.YLabelX), page.T(g.Y0 - 26 + kGridStep * j), label);
    if (room) room->Take(c, page.T(g.YLabelX), page.T(g.Y0 - 26 + kGridStep * j), label);
  }
}
