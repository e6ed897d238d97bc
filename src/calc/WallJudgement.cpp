#include "calc/WallJudgement.h"

#include <optional>

#include "calc/ExactDecimal.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

const QString kOK = QStringLiteral("OK");
const QString kNG = QStringLiteral("NG");

QString Fixed2(double v) { return FormatFixed(v, 2); }

// A figure of the judgements: its binary value, which is stored and shown, and
// its exact decimal, which is compared (absent where it could not be had; the
// binary value is compared then).
struct Figure {
  double Binary = 0;
  std::optional<ExactDecimal> Exact;
};

Figure FigureOf(double v) { return Figure{v, DecimalOfDouble(v)}; }

std::optional<ExactDecimal> Product(const std::optional<ExactDecimal>& a, const std::optional<ExactDecimal>& b) {
  if (!a || !b) return std::nullopt;
  return *a * *b;
}

std::optional<ExactDecimal> Sum(const std::optional<ExactDecimal>& a, const std::optional<ExactDecimal>& b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

bool IsPositive(const Figure& f) { return GreaterThan(f.Exact, f.Binary, ExactDecimal{}, 0.0); }

// Design value B + Q of a floor and direction.
Figure DesignValue(const CalcResults& c, Floor floor, Dir dir) {
  const Figure b = FigureOf(BearingTotal(c, floor, dir));
  const Figure q = FigureOf(QuasiTotal(c, floor, dir));
  return Figure{b.Binary + q.Binary, Sum(b.Exact, q.Exact)};
}

// The required wall quantity per floor area (cm/m²) that the lookup gave for
// a floor of this storey count, with the name the quick-table grid shows it by.
struct Coefficient {
  const QString* Text;
  const char* Name;
};

Coefficient SeismicCoefficient(const ProjectData& p, Floor floor) {
  const QuickRefData& q = p.QuickRef;
  if (p.StoreyCount == 1) return {&q.WallCoef_1Storey, "平屋"};
  if (floor == Floor2F) return {&q.WallCoef_2Storey2F, "2階建2階"};
  return {&q.WallCoef_2Storey1F, "2階建1階"};
}

// Earthquake requirement of a floor: coefficient × floor area / 100.
Figure SeismicRequirement(double coefficient, const std::optional<ExactDecimal>& exactCoefficient, double area) {
  const Figure a = FigureOf(area);
  std::optional<ExactDecimal> product = Product(exactCoefficient, a.Exact);
  std::optional<ExactDecimal> exact;
  if (product) exact = ShiftDown(*product, 2);
  return Figure{coefficient * area / 100, exact};
}

// Wind requirement of a floor and direction: exposed area × WindCoefficient / 100.
Figure WindRequirement(const ProjectData& p, Floor floor, Dir dir) {
  const Figure e = FigureOf(p.ExposedArea[floor][dir]);
  const Figure perM = FigureOf(p.WindCoefficient / 100);
  std::optional<ExactDecimal> product = Product(e.Exact, DecimalOfDouble(p.WindCoefficient));
  std::optional<ExactDecimal> exact;
  if (product) exact = ShiftDown(*product, 2);
  return Figure{e.Binary * perM.Binary, exact};
}

// A stored requirement as a figure: the exact decimal of the computation that
// produced it, when the current inputs give that very value again, else the
// decimal the stored value stands for.
Figure StoredRequirement(double stored, const std::optional<Figure>& recomputed) {
  if (recomputed && recomputed->Binary == stored) return Figure{stored, recomputed->Exact};
  return FigureOf(stored);
}

std::optional<Figure> RecomputedSeismic(const ProjectData& p, Floor floor) {
  const Coefficient c = SeismicCoefficient(p, floor);
  std::optional<double> value = ParseNumber(*c.Text);
  if (!value) return std::nullopt;
  return SeismicRequirement(*value, DecimalOfText(*c.Text), p.CalcFloorArea[floor]);
}

void JudgeRow(ResultGrid& g, int row, double area, double coefficientPerM, const Figure& required,
              const Figure& design) {
  g.SetCell(1, row, Fixed2(area));
  g.SetCell(2, row, Fixed2(coefficientPerM));
  g.SetCell(3, row, Fixed2(required.Binary));
  g.SetCell(4, row, Fixed2(design.Binary));
  const bool positive = IsPositive(required);
  g.SetCell(5, row, Fixed2(positive ? design.Binary / required.Binary : 0.0));
  const bool ok = positive && AtLeast(design.Exact, design.Binary, required.Exact, required.Binary);
  g.SetCell(6, row, ok ? kOK : kNG);
}

// Size, headers and row labels of StringGrid3 / StringGrid4, data cells "0".
void SetUpJudgementGrid(ResultGrid& g, const QString& floorHeader, const QString& areaHeader) {
  g.SetSize(7, 5);
  g.SetFixed(0, 1);
  g.FillCells(1, 6, 1, 4, QStringLiteral("0"));
  const QString headers[] = {floorHeader,
                             areaHeader,
                             QStringLiteral("数値(m/㎡)"),
                             QStringLiteral("必要値(m)"),
                             QStringLiteral("設計値(m)"),
                             QStringLiteral("設/必"),
                             QStringLiteral("判定")};
  for (int c = 0; c < 7; ++c) g.SetCell(c, 0, headers[c]);
  for (int r = 1; r <= 4; ++r) g.SetCell(0, r, RowFloor(r - 1) == Floor2F ? QStringLiteral(" 2F") : QStringLiteral(" 1F"));
}

void SetUpSeismicGrid(ResultGrid& g) { SetUpJudgementGrid(g, QStringLiteral("　階"), QStringLiteral("面積（㎡)")); }
void SetUpWindGrid(ResultGrid& g) { SetUpJudgementGrid(g, QStringLiteral("  階"), QStringLiteral("見付(㎡)")); }

// The data rows (0 to 3) that a storey count fills; the others are emptied.
bool RowInUse(const ProjectData& p, int r) {
  return p.StoreyCount == 2 || (p.StoreyCount == 1 && RowFloor(r) == Floor1F);
}

}  // namespace

double BearingTotal(const CalcResults& c, Floor floor, Dir dir) {
  return dir == DirX ? c.BearingQuantityPerLineX[floor][110] : c.BearingQuantityPerLineY[floor][78];
}

double QuasiTotal(const CalcResults& c, Floor floor, Dir dir) {
  return dir == DirX ? c.QuasiQuantityPerLineX[floor][110] : c.QuasiQuantityPerLineY[floor][78];
}

Floor RowFloor(int r) { return r % 2 == 0 ? Floor2F : Floor1F; }
Dir RowDir(int r) { return r < 2 ? DirX : DirY; }

JudgementOutcome JudgeSeismicWallQuantity(ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid3;
  SetUpSeismicGrid(g);
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return {};

  // Every coefficient is read before anything is stored.
  struct FloorCoefficient {
    double Value = 0;
    std::optional<ExactDecimal> Exact;
  };
  PerFloor<FloorCoefficient> coefficient{};
  for (Floor floor : {Floor2F, Floor1F}) {
    if (p.StoreyCount == 1 && floor == Floor2F) continue;
    const Coefficient c = SeismicCoefficient(p, floor);
    std::optional<double> value = ParseNumber(*c.Text);
    if (!value) {
      g.ClearCells(1, 6, 1, 4);
      return {false, QStringLiteral("早見表の必要壁量（") + QString::fromUtf8(c.Name) + QStringLiteral("）「") +
                         *c.Text + QStringLiteral("」が数値ではないため、壁量判定ができません！")};
    }
    coefficient[floor] = {*value, DecimalOfText(*c.Text)};
  }

  CalcResults& calc = p.Calc;
  for (int r = 0; r < 4; ++r) {
    const int row = r + 1;
    if (!RowInUse(p, r)) {
      g.ClearCells(1, 6, row, row);
      continue;
    }
    const Floor floor = RowFloor(r);
    const Dir dir = RowDir(r);
    const double area = p.CalcFloorArea[floor];
    const Figure required = SeismicRequirement(coefficient[floor].Value, coefficient[floor].Exact, area);
    calc.SeismicRequired[floor][dir] = required.Binary;
    JudgeRow(g, row, area, coefficient[floor].Value / 100, required, DesignValue(calc, floor, dir));
  }
  return {};
}

void JudgeWindWallQuantity(ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid4;
  SetUpWindGrid(g);
  CalcResults& calc = p.Calc;
  calc.WindCoefficientPerM = p.WindCoefficient / 100;
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return;
  for (int r = 0; r < 4; ++r) {
    const int row = r + 1;
    if (!RowInUse(p, r)) {
      g.ClearCells(1, 6, row, row);
      continue;
    }
    const Floor floor = RowFloor(r);
    const Dir dir = RowDir(r);
    const Figure required = WindRequirement(p, floor, dir);
    calc.WindRequired[floor][dir] = required.Binary;
    JudgeRow(g, row, p.ExposedArea[floor][dir], calc.WindCoefficientPerM, required, DesignValue(calc, floor, dir));
  }
}

void JudgeQuasiWallShare(ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid9;
  g.SetSize(4, 4);
  g.SetFixed(0, 0);
  g.ClearCells(0, 3, 0, 3);
  CalcResults& calc = p.Calc;
  if (p.StoreyCount == 1) calc.GoverningRequired[Floor2F] = {0.0, 0.0};
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return;

  for (int r = 0; r < 4; ++r) {
    if (!RowInUse(p, r)) continue;
    const Floor floor = RowFloor(r);
    const Dir dir = RowDir(r);
    const Figure seismic = StoredRequirement(calc.SeismicRequired[floor][dir], RecomputedSeismic(p, floor));
    const Figure wind = StoredRequirement(calc.WindRequired[floor][dir], WindRequirement(p, floor, dir));
    // Equal requirements take the wind one (the same number).
    const Figure governing =
        GreaterThan(seismic.Exact, seismic.Binary, wind.Exact, wind.Binary) ? seismic : wind;
    const Figure quasi = FigureOf(QuasiTotal(calc, floor, dir));
    calc.GoverningRequired[floor][dir] = governing.Binary;
    g.SetCell(0, r, Fixed2(governing.Binary));
    g.SetCell(1, r, Fixed2(quasi.Binary));

    const bool positive = IsPositive(governing);
    calc.QuasiShare[floor][dir] = positive ? quasi.Binary / governing.Binary : 0.0;
    g.SetCell(2, r, Fixed2(calc.QuasiShare[floor][dir]));
    // share <= 0.5, that is 2·Q <= governing; a share of 0 is within.
    const bool ok = !positive || AtLeast(governing.Exact, governing.Binary, Sum(quasi.Exact, quasi.Exact),
                                         2 * quasi.Binary);
    g.SetCell(3, r, ok ? kOK : kNG);
  }
}

