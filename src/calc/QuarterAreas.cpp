#include "calc/QuarterAreas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_set>

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// Rectangles that obey the placement rules (no two of a floor overlapping)
// never come near this many pieces: the pieces are then disjoint rectangles on
// the grid of the rectangles' edges, at most 79 × 79 cells, and the 20 upper
// rectangles. Only a damaged file (corners swapped, rectangles nested) could
// make every cut multiply the pieces; there the cutting stops appending parts
// at this count, so that a repaint still ends.
constexpr int kQuarterPieceCeiling = 20000;

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int RectCount(const ProjectData& p, Floor f) { return std::clamp(p.QuarterRectCount[f], 0, kRectCapacity); }

QuarterPiece PieceOf(const PlacedRect& r, int kind) { return QuarterPiece{r.X1, r.Y1, r.X2, r.Y2, kind}; }

// The slot s of a list, growing the list where s lies beyond it.
QuarterPiece& SlotAt(QuarterPieceSlots& list, int s) {
  if (s >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(s) + 1);
  return list[static_cast<std::size_t>(s)];
}

// Moves the occupied slots up to 1..n in their order, empties the rest and
// keeps at least the 40 slots every list has; returns n.
int CloseGaps(QuarterPieceSlots& list) {
  int n = 0;
  for (std::size_t s = 1; s < list.size(); ++s)
    if (!list[s].Empty()) list[static_cast<std::size_t>(++n)] = list[s];
  for (std::size_t s = static_cast<std::size_t>(n) + 1; s < list.size(); ++s) list[s] = QuarterPiece{};
  list.resize(std::max<std::size_t>(kQuarterSlots + 1, static_cast<std::size_t>(n) + 1));
  return n;
}

// Module length in metres per 32 px; 0 for a module the program does not offer.
double ModuleMetres(int gridModule) {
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

struct PieceHash {
  std::size_t operator()(const QuarterPiece& q) const {
    std::size_t h = 0;
    for (int v : {q.X1, q.Y1, q.X2, q.Y2, q.Kind}) h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
  }
};

}  // namespace

QuarterOutline FindQuarterOutline(const ProjectData& p, Floor f) {
  std::vector<const PlacedRect*> rects;
  const bool upper = f == Floor2F || p.StoreyCount == 2;
  const bool lower = f == Floor1F;
  for (Floor g : {Floor2F, Floor1F}) {
    if ((g == Floor2F && !upper) || (g == Floor1F && !lower)) continue;
    for (int i = 1; i <= RectCount(p, g); ++i) rects.push_back(&p.QuarterRects[g][static_cast<std::size_t>(i)]);
  }
  QuarterOutline o;
  if (rects.empty()) return o;
  o.XMin = rects.front()->X1;
  o.XMax = rects.front()->X2;
  o.YMin = rects.front()->Y2;
  o.YMax = rects.front()->Y1;
  for (const PlacedRect* r : rects) {
    o.XMin = std::min<long long>(o.XMin, r->X1);
    o.XMax = std::max<long long>(o.XMax, r->X2);
    o.YMin = std::min<long long>(o.YMin, r->Y2);
    o.YMax = std::max<long long>(o.YMax, r->Y1);
  }
  // A quarter of the span as a real number, rounded half to even.
  const auto quarter = [](long long span, int parts) {
    return static_cast<long long>(std::nearbyint(static_cast<double>(parts * span) / 4.0));
  };
  o.YN = o.YMin + quarter(o.YMax - o.YMin, 1);
  o.YS = o.YMin + quarter(o.YMax - o.YMin, 3);
  o.XW = o.XMin + quarter(o.XMax - o.XMin, 1);
  o.XE = o.XMin + quarter(o.XMax - o.XMin, 3);
  return o;
}

bool QuarterPiecesOverlap(const QuarterPiece& a, const QuarterPiece& b) {
  return a.X1 < b.X2 && a.X2 > b.X1 && a.Y2 < b.Y1 && a.Y1 > b.Y2;
}

void CutQuarterPiece(QuarterPieceSlots& list, int& used, const QuarterPiece& a, int b) {
  const QuarterPiece B = QuarterSlot(list, b);
  const int rowSouth = std::min(a.Y1, B.Y1), rowNorth = std::max(a.Y2, B.Y2);
  const bool south = a.Y1 < B.Y1, north = a.Y2 > B.Y2, west = a.X1 > B.X1, east = a.X2 < B.X2;
  const QuarterPiece southStrip{B.X1, B.Y1, B.X2, a.Y1, 1};
  const QuarterPiece northStrip{B.X1, a.Y2, B.X2, B.Y2, 1};
  const QuarterPiece middleWest{B.X1, rowSouth, a.X1, rowNorth, 1};
  const QuarterPiece middleEast{a.X2, rowSouth, B.X2, rowNorth, 1};

  // B's slot takes the first part in the order south, north, west, east.
  const QuarterPiece* first = south ? &southStrip
                              : north ? &northStrip
                              : west  ? &middleWest
                              : east  ? &middleEast
                                      : nullptr;
  SlotAt(list, b) = first ? *first : QuarterPiece{};
  // The others go after the last used slot in the order west, east, north.
  for (const auto& [present, part] : {std::pair{west, &middleWest}, {east, &middleEast}, {north, &northStrip}}) {
    if (!present || part == first) continue;
    if (used >= kQuarterPieceCeiling) return;
    SlotAt(list, ++used) = *part;
  }
}

void BuildQuarterPieces_1F(ProjectData& p) {
  QuarterPieceSlots& list = p.Calc.QuarterPieces[Floor1F];
  int used = 0;
  for (int i = 1; i <= RectCount(p, Floor2F); ++i)
    SlotAt(list, ++used) = PieceOf(p.QuarterRects[Floor2F][static_cast<std::size_t>(i)], 2);
  for (int i = 1; i <= RectCount(p, Floor1F); ++i)
    SlotAt(list, ++used) = PieceOf(p.QuarterRects[Floor1F][static_cast<std::size_t>(i)], 1);

  // Every upper-floor piece cuts every lower-floor piece after it, the parts
  // appended on the way included; a part never overlaps the piece that cut it,
  // so the loop over the later slots reaches the end of the list.
  for (int i = 1; i < used; ++i) {
    const QuarterPiece a = list[static_cast<std::size_t>(i)];
    if (a.Kind != 2) continue;
    for (int j = i + 1; j <= used; ++j) {
      const QuarterPiece& b = list[static_cast<std::size_t>(j)];
      if (b.Kind == 1 && QuarterPiecesOverlap(a, b)) CutQuarterPiece(list, used, a, j);
    }
  }
  p.Calc.QuarterPieceCount[Floor1F] = CloseGaps(list);
}

QuarterPieceSlots ClipPiecesToBand(const QuarterPieceSlots& pieces, QuarterBand band, const QuarterOutline& box,
                                   bool mixedKinds) {
  QuarterPieceSlots list = pieces;
  if (list.size() < kQuarterSlots + 1) list.resize(kQuarterSlots + 1);

  // 1. Each piece cut to the band; a piece with no part inside it is dropped.
  for (std::size_t s = 1; s < list.size(); ++s) {
    QuarterPiece& q = list[s];
    if (q.Empty()) continue;
    bool stays = false;
    switch (band) {
      case BandN:
        stays = q.Y2 < box.YN;
        if (stays) q.Y1 = static_cast<int>(std::min<long long>(q.Y1, box.YN));
        break;
      case BandS:
        stays = q.Y1 > box.YS;
        if (stays) q.Y2 = static_cast<int>(std::max<long long>(q.Y2, box.YS));
        break;
      case BandW:
        stays = q.X1 < box.XW;
        if (stays) q.X2 = static_cast<int>(std::min<long long>(q.X2, box.XW));
        break;
      case BandE:
        stays = q.X2 > box.XE;
        if (stays) q.X1 = static_cast<int>(std::max<long long>(q.X1, box.XE));
        break;
    }
    if (!stays) q = QuarterPiece{};
  }

  // 2. The first of equal pieces stays.
  if (mixedKinds) {
    std::unordered_set<QuarterPiece, PieceHash> seen;
    for (std::size_t s = 1; s < list.size(); ++s)
      if (!list[s].Empty() && !seen.insert(list[s]).second) list[s] = QuarterPiece{};
  }

  // 3. Each run of consecutive pieces sorted by kind (1 before 2, equal kinds
  // in their order), then the gaps closed.
  for (std::size_t s = 1; s < list.size();) {
    if (list[s].Empty()) {
      ++s;
      continue;
    }
    std::size_t e = s;
    while (e < list.size() && !list[e].Empty()) ++e;
    std::stable_sort(list.begin() + static_cast<std::ptrdiff_t>(s), list.begin() + static_cast<std::ptrdiff_t>(e),
                     [](const QuarterPiece& x, const QuarterPiece& y) { return x.Kind < y.Kind; });
    s = e;
  }
  const int n = CloseGaps(list);

  // 4. On the lower floor of a two-storey house, each Kind-1 piece trades
  // places with the first Kind-2 piece after it; a band led by a Kind-2 piece
  // then becomes Kind 2 throughout.
  if (mixedKinds) {
    int j = 1;
    for (int i = 1; i < n; ++i) {
      if (list[static_cast<std::size_t>(i)].Kind != 1) continue;
      j = std::max(j, i + 1);
      while (j <= n && list[static_cast<std::size_t>(j)].Kind != 2) ++j;
      if (j > n) break;
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    if (list[1].Kind == 2)
      for (int s = 1; s <= n; ++s)
        if (list[static_cast<std::size_t>(s)].Kind == 1) list[static_cast<std::size_t>(s)].Kind = 2;
  }
  return list;
}

int FillQuarterAreaTable(const QuarterPieceSlots& bandList, QuarterAreaRows& table, Floor f, int gridModule) {
  table.assign(std::max<std::size_t>(bandList.size(), kQuarterSlots + 1), QuarterAreaRow{});
  const double m = ModuleMetres(gridModule);
  int count = 0;
  double cumulative = 0;
  for (int r = 1; r < static_cast<int>(bandList.size()); ++r) {
    const QuarterPiece& q = bandList[static_cast<std::size_t>(r)];
    QuarterAreaRow& row = table[static_cast<std::size_t>(r)];
    if (q.Kind == 2)
      row.KindLabel = f == Floor2F ? QStringLiteral("2F部") : QStringLiteral("2階1F");
    else if (q.Kind == 1)
      row.KindLabel = QStringLiteral("下屋");
    if (q.Empty()) continue;
    const double ns = RoundFixed(static_cast<double>(std::llabs(static_cast<long long>(q.Y1) - q.Y2)) * m / 32, 2);
    const double ew = RoundFixed(static_cast<double>(std::llabs(static_cast<long long>(q.X2) - q.X1)) * m / 32, 2);
    const double area = RoundFixed(ns * ew, 2);
    row.LengthNS = FormatFixed(ns, 2);
    row.LengthEW = FormatFixed(ew, 2);
    row.PieceArea = FormatFixed(area, 2);
    // The running total starts again where the kind changes.
    const bool continues = r > 1 && bandList[static_cast<std::size_t>(r - 1)].Kind == q.Kind;
    cumulative = continues ? RoundFixed(cumulative + area, 2) : area;
    row.CumulativeArea = FormatFixed(cumulative, 2);
    ++count;
  }
  return count;
}

void DecomposeQuarterAreas(ProjectData& p, Floor f) {
  CalcResults& c = p.Calc;
  c.QuarterPieces[f] = EmptyQuarterPieceSlots();
  for (int b = 0; b < kQuarterBandCount; ++b) {
    c.SideEndPieces[f][static_cast<std::size_t>(b)] = EmptyQuarterPieceSlots();
    c.QuarterAreaTable[f][static_cast<std::size_t>(b)] = EmptyQuarterAreaRows();
  }
  if (f == Floor1F && p.StoreyCount != 1 && p.StoreyCount != 2) {
    // Nothing of the floor is left to count.
    c.QuarterPieceCount[f] = 0;
    c.QuarterAreaRowCount[f].fill(0);
    return;
  }

  const QuarterOutline o = FindQuarterOutline(p, f);
  auto& lines = c.QuarterLine[f];
  lines[BandN] = {Saturate(o.XMin - 16), Saturate(o.YN), Saturate(o.XMax + 16), Saturate(o.YN)};
  lines[BandS] = {Saturate(o.XMin - 16), Saturate(o.YS), Saturate(o.XMax + 16), Saturate(o.YS)};
  lines[BandW] = {Saturate(o.XW), Saturate(o.YMax + 16), Saturate(o.XW), Saturate(o.YMin - 16)};
  lines[BandE] = {Saturate(o.XE), Saturate(o.YMax + 16), Saturate(o.XE), Saturate(o.YMin - 16)};

  const bool mixedKinds = f == Floor1F && p.StoreyCount == 2;
  if (mixedKinds) {
    BuildQuarterPieces_1F(p);
  } else {
    QuarterPieceSlots& list = c.QuarterPieces[f];
    const int kind = f == Floor2F ? 2 : 1;
    const int n = RectCount(p, f);
    for (int i = 1; i <= n; ++i) SlotAt(list, i) = PieceOf(p.QuarterRects[f][static_cast<std::size_t>(i)], kind);
    c.QuarterPieceCount[f] = n;
  }

  for (QuarterBand b : {BandN, BandS, BandW, BandE})
    c.SideEndPieces[f][b] = ClipPiecesToBand(c.QuarterPieces[f], b, o, mixedKinds);
  for (QuarterBand b : {BandN, BandS, BandW, BandE})
    c.QuarterAreaRowCount[f][b] =
        FillQuarterAreaTable(c.SideEndPieces[f][b], c.QuarterAreaTable[f][b], f, p.GridModule);
}
