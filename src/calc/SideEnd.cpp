#include "calc/SideEnd.h"

#include <algorithm>
#include <cstdlib>

#include "calc/ExactDecimal.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

constexpr QuarterBand kBands[kQuarterBandCount] = {BandN, BandS, BandW, BandE};
constexpr int kPageDrop = 160;  // plan y to page y on the 1/4壁量 pages

// Module length in metres per 32 px; 0 for a module the program does not offer.
double ModuleMetres(int gridModule) {
  // Any other value yields 0, which makes every length and area in the band tables 0.
  switch (gridModule) {
    case 910:
      return 0.91;
    case 940:
      return 0.94;
    case 985:
      return 0.985;
    case 1000:
      return 1.0;
    default:
      return 0;
  }
}

// The row kind a piece counts as on this floor and storey count; 0 where it
// does not count.
double CountedKind(const QuarterPiece& q, Floor f, int storeys) {
  // The upper floor counts Kind 2 only; a two-storey lower floor counts Kind 2 and Kind 1 apart; a
  // one-storey lower floor counts Kind 1 only; any other storey count counts nothing.
  if (f == Floor2F) return q.Kind == 2 ? 2.0 : 0.0;
  if (storeys == 2) return q.Kind == 2 ? 2.0 : (q.Kind == 1 ? 1.0 : 0.0);
  if (storeys == 1) return q.Kind == 1 ? 1.0 : 0.0;
  return 0.0;
}

// The coefficient text of a floor and storey count, with the name the
// quick-table grid shows it by.
struct CoefficientText {
  const QString* Text;
  const char* Name;
  bool Whole;  // the two-storey texts are whole numbers
};

// On the lower floor any storey count other than 2 takes the one-storey text.
CoefficientText CoefficientOf(const ProjectData& p, Floor f) {
  const QuickRefData& q = p.QuickRef;
  if (f == Floor2F) return {&q.WallCoef_2Storey2F, "2階建2階", true};
  if (p.StoreyCount == 2) return {&q.WallCoef_2Storey1F, "2階建1階", true};
  return {&q.WallCoef_1Storey, "平屋", false};
}

std::optional<double> ReadCoefficient(const CoefficientText& c) {
  // Whole texts go through ParseInt and the one-storey text through ParseNumber; either failing
  // gives no value.
  if (c.Whole) {
    const std::optional<int> v = ParseInt(*c.Text);
    if (!v) return std::nullopt;
    return static_cast<double>(*v);
  }
  return ParseNumber(*c.Text);
}

SideEndRequiredRow RowAt(const SideEndRequiredRows& t, int r) {
  // Rows outside 1..size-1 read as a default-constructed row, so summary lookups at n+1 or n+2 on
  // a short table need no bounds check by the caller.
  return r >= 1 && r < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(r)] : SideEndRequiredRow{};
}

// One band's table from its piece list; returns its count n.
int FillBandTable(const QuarterPieceSlots& list, SideEndRequiredRows& t, Floor f, int storeys, double m,
                  double coefficient) {
  // Room for a row per slot and the two summary rows after the last.
  t.assign(std::max<std::size_t>(kSideEndRequiredRows + 1, list.size() + 2), SideEndRequiredRow{});
  const std::size_t rows = t.size();

  // Kinds and areas of the counted pieces.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const QuarterPiece& q = list[i];
    SideEndRequiredRow& row = t[i];
    row.Kind = CountedKind(q, f, storeys);
    if (row.Kind == 0) continue;
    // Lengths are pixel spans at 32 px per module, in metres to 2 places: with m 0.91, a piece 64
    // px tall and 96 wide gives 1.82 by 2.73 and an area of 4.97 (4.9686 rounded).
    const double ns = RoundFixed(static_cast<double>(std::llabs(static_cast<long long>(q.Y1) - q.Y2)) * m / 32, 2);
    const double ew = RoundFixed(static_cast<double>(std::llabs(static_cast<long long>(q.X2) - q.X1)) * m / 32, 2);
    row.Area = RoundFixed(ns * ew, 2);
    row.RunArea = row.Area;
    row.Coefficient = coefficient;
  }
  // Runs of one kind: the last row of a run carries the run's area.
  for (std::size_t i = 1; i + 1 < rows; ++i) {
    // A run's area moves down row by row: kinds 2, 2, 1 with areas 4.97, 3.00, 2.00 leave RunArea
    // 0, 7.97, 2.00, so each run's area sits only on its last row.
    if (t[i].Kind > 0 && t[i].Kind == t[i + 1].Kind) {
      t[i + 1].RunArea += t[i].RunArea;
      t[i].RunArea = 0;
    }
  }
  // Required is the coefficient times RunArea, so it is 0 on every row but a run's last; n counts
  // the rows with a positive kind.
  int n = 0;
  for (std::size_t i = 1; i < rows; ++i) {
    if (t[i].Kind <= 0) continue;
    t[i].Required = RoundFixed(t[i].Coefficient * t[i].RunArea, 2);
    ++n;
  }

  // Summary rows and the band total, not rounded again.
  SideEndRequiredRow& under = t[static_cast<std::size_t>(n) + 1];
  // Row n+1 sums the Kind-2 rows and row n+2, on the lower floor only, the Kind-1 rows; because
  // only run ends carry RunArea, each sum equals the area of its kind.
  for (int i = 1; i <= n; ++i) {
    const SideEndRequiredRow& row = t[static_cast<std::size_t>(i)];
    SideEndRequiredRow* sum = nullptr;
    if (row.Kind == 2.0) sum = &under;
    else if (row.Kind == 1.0 && f == Floor1F) sum = &t[static_cast<std::size_t>(n) + 2];
    if (!sum) continue;
    sum->RunArea += row.RunArea;
    sum->Required += row.Required;
    sum->Coefficient = row.Coefficient;
  }
  // On the lower floor the band total in row n+2 adds both summaries; on the upper floor it is row
  // n+1's Required alone, which is what SideEndBandTotal reads back.
  if (f == Floor1F) {
    SideEndRequiredRow& lean = t[static_cast<std::size_t>(n) + 2];
    lean.Total = under.Required + lean.Required;
  } else {
    under.Total = under.Required;
  }
  return n;
}

int SegmentCountOf(const CalcResults& c, Floor f, Dir d) {
  return std::clamp(c.BearingWallCount[f][d], 0, kWallTableCapacity);
}

// Band tally of one direction over entries 1..lastSlot (112 or 80): `pos` gives a
// line's position, `first` keeps a position in the first band (north or
// west), `second` in the other.
template <class Table, class PerLine, class Pos, class Keep1, class Keep2>
void TallyBands(Table& first, Table& second, const PerLine& perLine, int lastSlot, int totalSlot, Pos pos,
                Keep1 keepFirst, Keep2 keepSecond) {
  for (int i = 1; i <= lastSlot; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const BandLineEntry e{perLine[s], pos(i)};
    // Each line goes whole into the table whose limit its position meets; the other table gets a
    // zero entry in that slot.
    first[s] = keepFirst(e[kBandPos]) ? e : BandLineEntry{0, 0};
    second[s] = keepSecond(e[kBandPos]) ? e : BandLineEntry{0, 0};
  }
  // The floor total and the slot after it never count.
  for (Table* t : {&first, &second}) {
    (*t)[static_cast<std::size_t>(totalSlot)][kBandValue] = 0;
    (*t)[static_cast<std::size_t>(totalSlot) + 1][kBandValue] = 0;
    // Zeroing comes before the sum, which covers slots 1..lastSlot-1 with positive values only and
    // is stored in lastSlot, where FillWallRatioRows reads the band's existing amount.
    double sum = 0;
    for (int i = 1; i < lastSlot; ++i) {
      const double v = (*t)[static_cast<std::size_t>(i)][kBandValue];
      if (v > 0) sum += v;
    }
    (*t)[static_cast<std::size_t>(lastSlot)][kBandValue] = sum;
  }
}

// The cells of one floor's band rows of StringGrid39 (rows first..first+3).
void FillWallRatioRows(const ProjectData& p, ResultGrid& g, Floor f, int first) {
  const CalcResults& c = p.Calc;
  struct Band {
    double R = 0, E = 0, S = 0;
  };
  std::array<Band, kQuarterBandCount> bands{};
  for (QuarterBand b : kBands) {
    Band& x = bands[b];
    // R is the band's required total, E its tallied existing amount and S their ratio to 2 places;
    // S is 0 when R is 0.
    x.R = RoundFixed(SideEndBandTotal(c, f, b), 2);
    switch (b) {
      case BandN:
        x.E = c.SideEndLxN[f][kGridLineSlotsX][kBandValue];
        break;
      case BandS:
        x.E = c.SideEndLxS[f][kGridLineSlotsX][kBandValue];
        break;
      case BandW:
        x.E = c.SideEndLyW[f][kGridLineSlotsY][kBandValue];
        break;
      case BandE:
        x.E = c.SideEndLyE[f][kGridLineSlotsY][kBandValue];
        break;
    }
    // For example R 2.00 and E 3.00 give S 1.50.
    x.S = x.R > 0 ? RoundFixed(x.E / x.R, 2) : 0.0;
  }
  constexpr QuarterBand kOpposite[kQuarterBandCount] = {BandS, BandN, BandE, BandW};
  static const std::optional<ExactDecimal> kOne = DecimalOfText(QStringLiteral("1")),
                                           kHalf = DecimalOfText(QStringLiteral("0.5"));
  for (QuarterBand b : kBands) {
    const Band& x = bands[b];
    const double opposite = bands[kOpposite[b]].S;
    // w compares a band with the opposite one: a north S of 0.80 against a south S of 2.00 gives
    // 0.40.
    const double w = opposite > 0 ? RoundFixed(x.S / opposite, 2) : 0.0;
    // A band passes when S exceeds 1 or w is at least 0.5; each comparison receives both the exact
    // decimal of the value and the double. In the example, north gets NG (0.80, 0.40) and south
    // gets OK on an S of 2.00.
    const bool ok = GreaterThan(DecimalOfDouble(x.S), x.S, kOne, 1.0) || AtLeast(DecimalOfDouble(w), w, kHalf, 0.5);
    // Rows sit at first plus the band's value, the same offset FillWallRatioGrid uses for the
    // captions at 4k+1+b.
    const int row = first + b;
    g.SetCell(2, row, FormatFixed(x.R, 2));
    g.SetCell(3, row, FormatFixed(x.E, 2));
    g.SetCell(4, row, FormatFixed(x.S, 2));
    g.SetCell(5, row, FormatFixed(w, 2));
    g.SetCell(6, row, ok ? QStringLiteral("OK") : QStringLiteral("NG"));
  }
}

const QString kBandCaption[kQuarterBandCount] = {QStringLiteral("　北1/4"), QStringLiteral("　南1/4"),
                                                 QStringLiteral("　西1/4"), QStringLiteral("　東1/4")};

}  // namespace

JudgementOutcome CalcSideEndRequired(ProjectData& p, Floor f) {
  CalcResults& c = p.Calc;
  // The coefficient is read only where a piece needs it, and before anything is stored.
  bool anyCounted = false;
  // The coefficient text is needed only when some piece of some band counts on this floor; with
  // none, every table is still rebuilt with a coefficient of 0.
  for (QuarterBand b : kBands)
    for (const QuarterPiece& q : c.SideEndPieces[f][b]) anyCounted = anyCounted || CountedKind(q, f, p.StoreyCount) > 0;
  double coefficient = 0;
  if (anyCounted) {
    const CoefficientText text = CoefficientOf(p, f);
    const std::optional<double> v = ReadCoefficient(text);
    // A text that fails to read returns the message before any table or count is written, so the
    // earlier results stay.
    if (!v)
      return {false, QStringLiteral("早見表の必要壁量（") + QString::fromUtf8(text.Name) + QStringLiteral("）「") +
                         *text.Text + QStringLiteral("」が数値ではないため、側端部の必要壁量が計算できません！")};
    // The text is divided by 100: a text of 34 gives 0.34.
    coefficient = *v / 100;
  }
  const double m = ModuleMetres(p.GridModule);
  for (QuarterBand b : kBands)
    c.SideEndRequiredCount[f][b] =
        FillBandTable(c.SideEndPieces[f][b], c.SideEndRequired[f][b], f, p.StoreyCount, m, coefficient);
  return {};
}

double SideEndBandTotal(const CalcResults& c, Floor f, QuarterBand b) {
  const SideEndRequiredRows& t = c.SideEndRequired[f][b];
  const int n = std::max(c.SideEndRequiredCount[f][b], 0);
  // n is clamped to 0 first; the lower floor's total is row n+2's Total and the upper floor's is
  // row n+1's Required, where FillBandTable writes them.
  return f == Floor1F ? RowAt(t, n + 2).Total : RowAt(t, n + 1).Required;
}

ResultGrid& SideEndRequiredGrid(CalcWindowState& w, Floor f) { return f == Floor2F ? w.StringGrid37 : w.StringGrid38; }

void FillSideEndRequiredGrid(const ProjectData& p, CalcWindowState& w, Floor f) {
  const CalcResults& c = p.Calc;
  ResultGrid& g = SideEndRequiredGrid(w, f);
  // The upper floor has one row per band and the lower two, so band b starts at row b+1 or 2b+1.
  const int dataRows = f == Floor2F ? 4 : 8;
  g.SetSize(6, dataRows + 1);
  g.SetFixed(1, 1);
  g.ClearCells(1, 5, 1, dataRows);
  const QString header[] = {QStringLiteral("　側端部"), QStringLiteral("　区分"),   QStringLiteral("　数値"),
                            QStringLiteral("　面積"),   QStringLiteral("　必要値"), QStringLiteral("　必要計")};
  for (int col = 0; col < 6; ++col) g.SetCell(col, 0, header[col]);
  const int rowsPerBand = f == Floor2F ? 1 : 2;
  for (QuarterBand b : kBands) g.SetCell(0, rowsPerBand * b + 1, kBandCaption[b]);

  if (f == Floor2F) {
    // A one-storey project leaves only the header and captions on the upper floor's grid; bands
    // with no counted rows below keep blank cells.
    if (p.StoreyCount == 1) return;
    for (QuarterBand b : kBands) {
      const int n = c.SideEndRequiredCount[f][b];
      if (n < 1) continue;
      const SideEndRequiredRow s = RowAt(c.SideEndRequired[f][b], n + 1);
      const int row = b + 1;
      g.SetCell(1, row, QStringLiteral("　2階部"));
      g.SetCell(2, row, FormatFixed(s.Coefficient, 2));
      g.SetCell(3, row, FormatFixed(s.RunArea, 2));
      g.SetCell(4, row, FormatFixed(s.Required, 2));
      g.SetCell(5, row, FormatFixed(s.Total, 2));
    }
    return;
  }

  // The lower floor writes a value only when it is above 0.
  const auto put = [&g](int col, int row, double v) {
    if (v > 0) g.SetCell(col, row, FormatFixed(v, 2));
  };
  for (QuarterBand b : kBands) {
    const int n = c.SideEndRequiredCount[f][b];
    if (n < 1) continue;
    const SideEndRequiredRows& t = c.SideEndRequired[f][b];
    const SideEndRequiredRow under = RowAt(t, n + 1), lean = RowAt(t, n + 2);
    const int first = 2 * b + 1, second = 2 * b + 2;
    // On a two-storey lower floor the first row shows the under-upper-floor summary and the second
    // the lean-to summary, whose Total includes both; a one-storey floor shows only the second
    // row; any other storey count writes nothing for the band.
    if (p.StoreyCount == 2) {
      g.SetCell(1, first, QStringLiteral("　2階建部"));
      put(2, first, under.Coefficient);
      put(3, first, under.RunArea);
      put(4, first, under.Required);
      g.SetCell(1, second, QStringLiteral("　全下屋"));
    } else if (p.StoreyCount == 1) {
      g.SetCell(1, second, QStringLiteral("　下屋"));
    } else {
      continue;
    }
    put(2, second, lean.Coefficient);
    put(3, second, lean.RunArea);
    put(4, second, lean.Required);
    put(5, second, lean.Total);
  }
}

void TallySideEndWalls(ProjectData& p, Floor f, Dir d) {
  CalcResults& c = p.Calc;
  const auto& lines = c.QuarterLine[f];
  if (d == DirX) {
    const double north = static_cast<double>(lines[BandN].Y1) + kPageDrop;
    const double south = static_cast<double>(lines[BandS].Y1) + kPageDrop;
    TallyBands(
        c.SideEndLxN[f], c.SideEndLxS[f], c.BearingQuantityPerLineX[f], kGridLineSlotsX, 110,
        [](int i) { return 8.0 * i + 184; }, [north](double pos) { return pos <= north; },
        [south](double pos) { return pos >= south; });
  } else {
    // Vertical lines take the quarter lines' x unchanged, against positions 8i+56.
    const double west = lines[BandW].X1, east = lines[BandE].X1;
    TallyBands(
        c.SideEndLyW[f], c.SideEndLyE[f], c.BearingQuantityPerLineY[f], kGridLineSlotsY, 78,
        [](int i) { return 8.0 * i + 56; }, [west](double pos) { return pos <= west; },
        [east](double pos) { return pos >= east; });
  }
}

void CopyBearingWallSegments(ProjectData& p, Floor f, Dir d) {
  CalcResults& c = p.Calc;
  const int n = SegmentCountOf(c, f, d);
  for (int i = 1; i <= n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const auto& e = c.BearingWalls[f][d][s].F;
    BearingWallSegment& seg = c.BearingWallSegments[f][d][s];
    // Only the first five values of each entry are copied; the count is clamped to
    // 0..kWallTableCapacity first.
    for (std::size_t k = 0; k < 5; ++k) seg[k] = e[k];
  }
  c.BearingWallSegmentCount[f][d] = n;
}

void FillWallRatioGrid(const ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid39;
  // Rows 1-4 hold the upper floor's bands and rows 5-8 the lower floor's; a one-storey project
  // fills only the lower four, and any other storey count leaves only the captions.
  g.SetSize(7, 9);
  g.SetFixed(2, 1);
  g.ClearCells(1, 6, 1, 8);
  const QString header[] = {QStringLiteral("　階"),     QStringLiteral("　側端部"), QStringLiteral("　必要値"),
                            QStringLiteral("　存在壁量"), QStringLiteral("　充足率"), QStringLiteral("　壁率比"),
                            QStringLiteral("　判定")};
  for (int col = 0; col < 7; ++col) g.SetCell(col, 0, header[col]);
  g.SetCell(0, 1, QStringLiteral("　2F"));
  g.SetCell(0, 5, QStringLiteral("　1F"));
  for (int k = 0; k < 2; ++k)
    for (QuarterBand b : kBands) g.SetCell(1, 4 * k + 1 + b, kBandCaption[b]);

  if (p.StoreyCount == 2) {
    FillWallRatioRows(p, g, Floor2F, 1);
    FillWallRatioRows(p, g, Floor1F, 5);
  } else if (p.StoreyCount == 1) {
    FillWallRatioRows(p, g, Floor1F, 5);
  }
}
