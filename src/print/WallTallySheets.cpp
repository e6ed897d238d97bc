#include "print/WallTallySheets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/Canvas.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/LineValueLayout.h"
#include "print/PaperWallBar.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr GridForm kGrid = GridForm::B1;
constexpr int kKindsPerPage = 3;
// Horizontal input-grid lines (X walls) and vertical ones (Y walls); the kind
// rows hold the kind's length, place and multiplier in the three slots after them.
constexpr int kLinesX = 109, kLinesY = 77;

struct Variant {
  SheetId Sheet;
  int Divisor;        // stored multiplier to the real one
  bool LabelOnWhite;  // bar labels, and with them the figures, over white
  bool YRulesFirst;   // the Y table's rules before the X table's
};

Variant VariantOf(Floor f, WallClass wc) {
  if (wc == WallClass::Bearing)
    return f == Floor1F ? Variant{SheetId::WallQuantity3, 10, true, false}
                        : Variant{SheetId::WallQuantity7, 10, false, false};
  return {f == Floor1F ? SheetId::WallQuantity5 : SheetId::WallQuantity9, 1000, true, true};
}

std::size_t At(int slot) { return static_cast<std::size_t>(slot); }

// The rows of a kind table that print, in row order: kinds with a length and
// a place (a kind without length has none). Their order is their rank.
template <class KindTable>
std::vector<int> RankedKinds(const KindTable& t, int lines) {
  std::vector<int> rows;
  for (int k = 1; k < static_cast<int>(t.size()); ++k) {
    const auto& row = t[At(k)];
    if (row[At(lines + 1)] != 0 && row[At(lines + 2)] != 0) rows.push_back(k);
  }
  return rows;
}

// The kinds of one page: ranks 3·page + 1 to 3·page + 3, with their place
// 1 to 3 in the table.
std::vector<std::pair<int, int>> KindsOfPage(const std::vector<int>& ranked, int pageIndex) {
  std::vector<std::pair<int, int>> out;
  for (int place = 1; place <= kKindsPerPage; ++place) {
    const int rank = kKindsPerPage * pageIndex + place;
    if (rank <= static_cast<int>(ranked.size())) out.push_back({ranked[At(rank - 1)], place});
  }
  return out;
}

struct Tables {
  const KindLineTableX& KindsX;
  const KindLineTableY& KindsY;
  const GridLineTableX& QX;
  const GridLineTableY& QY;
};

Tables TablesOf(const ProjectData& p, Floor f, WallClass wc) {
  const CalcResults& r = p.Calc;
  if (wc == WallClass::Bearing)
    return {r.BearingKindLengthsX[f], r.BearingKindLengthsY[f], r.BearingQuantityPerLineX[f],
            r.BearingQuantityPerLineY[f]};
  return {r.QuasiKindLengthsX[f], r.QuasiKindLengthsY[f], r.QuasiQuantityPerLineX[f], r.QuasiQuantityPerLineY[f]};
}

// --- Boxes ---

void Rule(SheetPage& page, int x1, int y1, int x2, int y2) {
  page.C().Line(page.T(x1), page.T(y1), page.T(x2), page.T(y2));
}

void YTableRules(SheetPage& page, bool downward) {
  for (int y : {559, 701, 843}) Rule(page, 254, y, 2630, y);
  if (downward)
    Rule(page, 356, 417, 356, 985);
  else
    Rule(page, 356, 985, 356, 417);
}

void XTableBox(SheetPage& page) {
  page.C().Rectangle(page.T(2630), page.T(843), page.T(3302), page.T(4124));
  Rule(page, 3140, 843, 3140, 4124);
  Rule(page, 2801, 906, 2801, 4124);
  Rule(page, 2972, 906, 2972, 4124);
  Rule(page, 2630, 985, 3302, 985);
  Rule(page, 2630, 906, 3140, 906);
}

void Header(SheetPage& page, int x, int y, const QString& text) { page.C().TextOut(page.T(x), page.T(y), text); }

// The two boxes in the frame's pen (3, clear brush), their rules and headers.
// The bearing-wall sheets draw the X box before the Y box's rules, the quasi
// sheets the Y box whole first.
void DrawBoxes(SheetPage& page, const Variant& v) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 3);
  c.SetClearBrush();
  c.Rectangle(page.T(254), page.T(417), page.T(2630), page.T(985));
  if (v.YRulesFirst) {
    YTableRules(page, true);
    XTableBox(page);
    c.SetFont(CanvasFont{kFace, 8, clBlack});
    Header(page, 2798, 852, QStringLiteral("壁倍率"));
    Header(page, 3174, 894, QStringLiteral("Lx"));
    Header(page, 275, 435, QStringLiteral("Ly"));
  } else {
    XTableBox(page);
    c.SetFont(CanvasFont{kFace, 8, clBlack});
    Header(page, 2798, 852, QStringLiteral("壁倍率"));
    Header(page, 3174, 894, QStringLiteral("Lx"));
    YTableRules(page, false);
    Header(page, 275, 435, QStringLiteral("Ly"));
  }
}

// --- Bars ---

// A label that would run into one written before it moves the least that
// clears it, along its wall or away from it (below an X wall, left of a Y
// wall): at an L corner the Y wall's multiplier no longer covers the X wall's.
// Moved, it keeps off the other walls' bars where a place within a module of
// its own does, so that it hides no end of a bar and stands by its own wall.
void DrawBars(SheetPage& page, TextRoom& room, const ProjectData& p, Floor f, WallClass wc, const Variant& v) {
  const CalcResults& r = p.Calc;
  const PaperWallBarStyle style{4, v.LabelOnWhite};
  struct Entry {
    Dir d;
    int x1, y1, x2, y2;
    QString label;
  };
  std::vector<Entry> entries;
  for (Dir d : {DirX, DirY}) {
    if (wc == WallClass::Bearing) {
      const int n = std::clamp(r.BearingWallSegmentCount[f][d], 0, kWallTableCapacity);
      for (int j = 1; j <= n; ++j) {
        const BearingWallSegment& e = r.BearingWallSegments[f][d][At(j)];
        entries.push_back({d, e[0], e[1], e[2], e[3], WallMultiplierLabel(e[4], v.Divisor)});
      }
    } else {
      const int n = std::clamp(r.QuasiWallCount[f][d], 0, kWallTableCapacity);
      for (int j = 1; j <= n; ++j) {
        const auto& e = r.QuasiWalls[f][d][At(j)].F;
        entries.push_back({d, e[0], e[1], e[2], e[3], WallMultiplierLabel(e[4], v.Divisor)});
      }
    }
  }
  // Every bar is kept, and its label planned, before any label is placed,
  // those drawn later too.
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    const PlacedPaperWallBar bar = PlacePaperWallBar(page, kGrid, e.d, e.x1, e.y1, e.x2, e.y2, e.label);
    room.Keep(PaperWallBarArea(bar, style.PenWidth), static_cast<int>(k) + 1, ItemKind::Wall);
    room.Plan(TextCellAt(page.C(), bar.LabelAt.x(), bar.LabelAt.y(), e.label), static_cast<int>(k) + 1);
  }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    const KeepOff keep{static_cast<int>(k) + 1, page.T(100)};
    DrawPaperWallBar(page, kGrid, e.d, e.x1, e.y1, e.x2, e.y2, e.label, style, &room, &keep);
  }
}

// --- Figures ---
//
// Figures of neighbouring lines stand closer than a figure is wide or tall
// (lines a quarter module apart, or a module apart with figures of five
// places). A figure that would run into one written before it moves the least
// that clears it: in the X table down its column, in the Y table across its
// row, within the table. The lines of a group of four in the Y table then
// climb their stair from left to right: a figure goes right of the one it
// clears, left only where the row has no room to the right.

QString Length(double v) { return FormatFixed(v, 2); }
QString Multiplier(double v) { return FormatFixed(v, 1); }

int RoundPixel(long double v) { return static_cast<int>(std::nearbyintl(v)); }

void Figure(Canvas& c, TextRoom& room, QPoint at, const QString& text, const std::vector<Shift>& ways,
            const QRect& within, WayOrder order = WayOrder::Nearest) {
  const QPoint placed = room.Place(c, at, text, ways, within, order);
  c.TextOut(placed.x(), placed.y(), text);
}

// The band between two heights (X table: a figure goes down its column) or
// between two rules across (Y table: along its row), open the other way.
constexpr int kOpen = 1 << 28;
QRect Heights(int top, int bottom) { return QRect(QPoint(-kOpen, top), QPoint(kOpen, bottom)); }
QRect Across(int left, int right) { return QRect(QPoint(left, -kOpen), QPoint(right, kOpen)); }

void WriteXTable(SheetPage& page, TextRoom& room, const Tables& t, const std::vector<int>& ranked, int pageIndex) {
  Canvas& c = page.C();
  const auto lineY = [&page](int i) { return page.R((8 * i + 184) * 3.135L + 500); };
  const QRect rows = Heights(page.T(985) + 1, page.T(4124) - 1);
  const std::vector<Shift> down{Shift::Down};
  const auto lines = [&](const auto& values, const std::array<int, 2>& subColumnX) {
    WriteHorizontalLineValues(c, LineSlots(values), 1, kLinesX, subColumnX, lineY, 0,
                              [&](int x, int y, const QString& text) { Figure(c, room, {x, y}, text, down, rows); });
  };
  for (const auto& [row, place] : KindsOfPage(ranked, pageIndex)) {
    const auto& L = t.KindsX[At(row)];
    const long double p = 920 - 56 * place;  // the kind's column on the calculation window
    const long double base = p * 3.135L + 276.36L;
    const int col = page.R(base);
    // Even lines 75.24 units (24 window pixels) further right.
    const int evenCol = RoundPixel(page.R(75.24L) + base * page.S);
    lines(L, {col, evenCol});
    const double length = L[At(kLinesX + 1)];
    if (length != 0) {
      Figure(c, room, {col, page.R(3860.72L)}, Length(length), down, rows);
      Figure(c, room, {page.R(p * 3.135L + 306.36L), page.R(919.22L)}, Multiplier(L[At(kLinesX + 3)]), {}, {});
    }
  }
  lines(t.QX, {page.R(3147.425L), page.R(3222.665L)});
  Figure(c, room, {page.R(3147.425L), page.R(3860.72L)}, Length(t.QX[At(kLinesX + 1)]), down, rows);
}

// Sub-rows of a vertical line by its number mod 4 (0, 1, 2, 3), as steps of
// 11 window pixels below a row's top: the leftmost line of a group of four
// prints lowest.
constexpr int kStair[4] = {11, 44, 33, 22};

void WriteYTable(SheetPage& page, TextRoom& room, const Tables& t, const std::vector<int>& ranked, int pageIndex) {
  Canvas& c = page.C();
  const auto lineX = [&page](int i) { return page.R((8 * i + 56) * 3.135L + 230); };
  const QRect row = Across(page.T(356) + 1, page.T(2630) - 1);
  const std::vector<Shift> across{Shift::Right, Shift::Left};
  const auto lines = [&](const auto& values, const std::array<int, 4>& subRowY) {
    const auto place = [&](int x, int y, const QString& text) {
      Figure(c, room, {x, y}, text, across, row, WayOrder::AsGiven);
    };
    WriteVerticalLineValues(c, LineSlots(values), 1, kLinesY, subRowY, lineX, 0, place);
  };
  const auto subRows = [&page](long double top) {
    std::array<int, 4> ys{};
    for (std::size_t m = 0; m < 4; ++m) ys[m] = page.R((top + kStair[m]) * 3.135L + 402);
    return ys;
  };
  // The Ly row (417.405, 451.89, 486.375, 520.86 for lines 4m, 4m − 1,
  // 4m − 2, 4m − 3) first: its lowest sub-row reaches a hair into the first kind
  // row, and the line's wall quantity keeps its place where the two meet.
  lines(t.QY, {page.R(417.405L), page.R(520.86L), page.R(486.375L), page.R(451.89L)});
  for (const auto& [kind, place] : KindsOfPage(ranked, pageIndex)) {
    const auto& L = t.KindsY[At(kind)];
    const long double b = 45 * place - 6;  // the kind's row on the calculation window
    lines(L, subRows(b));
    const double length = L[At(kLinesY + 1)];
    if (length != 0) {
      Figure(c, room, {page.R(2455.85L), page.R((b + 11) * 3.135L + 402)}, Length(length), across, row);
      Figure(c, room, {page.R(280.16L), page.R((b + 11) * 3.135L + 454)}, Multiplier(L[At(kLinesY + 3)]), {}, {});
    }
  }
  const double total = t.QY[At(kLinesY + 1)];
  if (total != 0) Figure(c, room, {page.R(2455.85L), page.R(417.405L)}, Length(total), across, row);
}

}  // namespace

SheetId WallTallySheet(Floor f, WallClass wc) { return VariantOf(f, wc).Sheet; }

int WallTallyPageCount(const ProjectData& p, Floor f, WallClass wc) {
  const Tables t = TablesOf(p, f, wc);
  const int kinds = static_cast<int>(std::max(RankedKinds(t.KindsX, kLinesX).size(),
                                              RankedKinds(t.KindsY, kLinesY).size()));
  return std::max(1, (kinds + kKindsPerPage - 1) / kKindsPerPage);
}

void DrawWallTally(SheetPage& page, const ProjectData& p, Floor f, WallClass wc) {
  const Variant v = VariantOf(f, wc);
  const Tables t = TablesOf(p, f, wc);
  const std::vector<int> rankedX = RankedKinds(t.KindsX, kLinesX);
  const std::vector<int> rankedY = RankedKinds(t.KindsY, kLinesY);
  const int pages = WallTallyPageCount(p, f, wc);
  for (int pg = 0; pg < pages; ++pg) {
    if (pg > 0) page.FramedPage();
    DrawBoxes(page, v);
    TextRoom room;
    DrawPaperGrid(page, kGrid, &room);
    DrawBars(page, room, p, f, wc, v);
    // The figures keep the font and brush the last bar label left (the grid
    // labels' 8 pt and clear brush on a floor without walls).
    WriteXTable(page, room, t, rankedX, pg);
    WriteYTable(page, room, t, rankedY, pg);
  }
}

bool PrintWallTally(PrintTarget& target, ProjectData& p, Floor f, WallClass wc, const QString& planName) {
  return PrintFramedSheet(target, Sheet(WallTallySheet(f, wc)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawWallTally(page, p, f, wc); });
}
