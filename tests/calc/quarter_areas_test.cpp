// The quarter division keeps every piece of floor area: cuts leave exactly the parts outside the upper floor,
// bands hold their clipped pieces in the order the sheets list them, and the area tables add them up; core only.

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "calc/QuarterAreas.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

using Rect = std::array<int, 4>;  // X1 (west), Y1 (south), X2 (east), Y2 (north)
using Piece = std::array<int, 5>;  // the same and the kind

std::unique_ptr<ProjectData> House(int storeys, const std::vector<Rect>& lower, const std::vector<Rect>& upper,
                                   int module = 910) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->GridModule = module;
  const auto put = [&](Floor f, const std::vector<Rect>& rects) {
    p->QuarterRectCount[f] = static_cast<int>(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i)
      p->QuarterRects[f][i + 1] = PlacedRect{rects[i][0], rects[i][1], rects[i][2], rects[i][3], 0, 0, 0};
  };
  put(Floor1F, lower);
  put(Floor2F, upper);
  return p;
}

// The occupied slots 1..n of a list; every slot after them must be empty.
std::vector<Piece> Occupied(const QuarterPieceSlots& list) {
  std::vector<Piece> out;
  std::size_t s = 1;
  for (; s < list.size() && !list[s].Empty(); ++s)
    out.push_back({list[s].X1, list[s].Y1, list[s].X2, list[s].Y2, list[s].Kind});
  for (; s < list.size(); ++s) EXPECT_EQ(list[s], QuarterPiece{}) << "slot " << s << " after the last piece";
  EXPECT_GE(list.size(), static_cast<std::size_t>(kQuarterSlots + 1));
  return out;
}

std::vector<Piece> LowerFloorPieces(const std::vector<Rect>& lower, const std::vector<Rect>& upper) {
  auto p = House(2, lower, upper);
  BuildQuarterPieces_1F(*p);
  const std::vector<Piece> pieces = Occupied(p->Calc.QuarterPieces[Floor1F]);
  EXPECT_EQ(p->Calc.QuarterPieceCount[Floor1F], static_cast<int>(pieces.size()));
  return pieces;
}

// --- Cuts ---------------------------------------------------------------------------------------------

// B is (100, 300)-(300, 100). A reaches across it in x as west part 50..150, east part 250..350, full width
// 50..350 or inside 150..250; in y as north part 50..150, south part 250..350, full height 50..350 or inside
// 150..250. The first part takes B's slot, the others follow in the order west, east, north.
struct CutCase {
  const char* name;
  Rect a;
  std::vector<Piece> parts;
};

const CutCase kCuts[] = {
    {"west_north", {50, 150, 150, 50}, {{100, 300, 300, 150, 1}, {150, 150, 300, 100, 1}}},
    {"west_south", {50, 350, 150, 250}, {{100, 250, 300, 100, 1}, {150, 300, 300, 250, 1}}},
    {"west_full", {50, 350, 150, 50}, {{150, 300, 300, 100, 1}}},
    {"west_inside", {50, 250, 150, 150}, {{100, 300, 300, 250, 1}, {150, 250, 300, 150, 1}, {100, 150, 300, 100, 1}}},
    {"east_north", {250, 150, 350, 50}, {{100, 300, 300, 150, 1}, {100, 150, 250, 100, 1}}},
    {"east_south", {250, 350, 350, 250}, {{100, 250, 300, 100, 1}, {100, 300, 250, 250, 1}}},
    {"east_full", {250, 350, 350, 50}, {{100, 300, 250, 100, 1}}},
    {"east_inside", {250, 250, 350, 150}, {{100, 300, 300, 250, 1}, {100, 250, 250, 150, 1}, {100, 150, 300, 100, 1}}},
    {"full_north", {50, 150, 350, 50}, {{100, 300, 300, 150, 1}}},
    {"full_south", {50, 350, 350, 250}, {{100, 250, 300, 100, 1}}},
    {"full_full", {50, 350, 350, 50}, {}},
    {"full_inside", {50, 250, 350, 150}, {{100, 300, 300, 250, 1}, {100, 150, 300, 100, 1}}},
    {"inside_north", {150, 150, 250, 50}, {{100, 300, 300, 150, 1}, {100, 150, 150, 100, 1}, {250, 150, 300, 100, 1}}},
    {"inside_south", {150, 350, 250, 250}, {{100, 250, 300, 100, 1}, {100, 300, 150, 250, 1}, {250, 300, 300, 250, 1}}},
    {"inside_full", {150, 350, 250, 50}, {{100, 300, 150, 100, 1}, {250, 300, 300, 100, 1}}},
    {"inside_inside",
     {150, 250, 250, 150},
     {{100, 300, 300, 250, 1}, {100, 250, 150, 150, 1}, {250, 250, 300, 150, 1}, {100, 150, 300, 100, 1}}},
    // Edges touching from outside, or lying wholly beside B, cut nothing.
    {"touching_west", {50, 300, 100, 100}, {{100, 300, 300, 100, 1}}},
    {"touching_south", {100, 400, 300, 300}, {{100, 300, 300, 100, 1}}},
    {"touching_corner", {300, 100, 400, 0}, {{100, 300, 300, 100, 1}}},
    {"beside_full_height", {400, 900, 500, 8}, {{100, 300, 300, 100, 1}}},
    // Sharing B's west edge over its full height: no sliver on the west.
    {"west_edge_shared", {100, 300, 150, 100}, {{150, 300, 300, 100, 1}}},
};

class QuarterCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(QuarterCut, LeavesThePartsOfBOutsideAInTheirSlotOrder) {
  const CutCase& c = GetParam();
  std::vector<Piece> expected{{c.a[0], c.a[1], c.a[2], c.a[3], 2}};
  expected.insert(expected.end(), c.parts.begin(), c.parts.end());
  EXPECT_EQ(LowerFloorPieces({{100, 300, 300, 100}}, {c.a}), expected);
}

INSTANTIATE_TEST_SUITE_P(SixteenWaysAndMore, QuarterCut, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuarterPieces, ListsOfOneFloorOnlyAndOverlappingUpperRectanglesStayWhole) {
  // An upper rectangle that overhangs the lower floor stays one piece; overlapping upper rectangles are not
  // cut against each other, nor overlapping lower ones.
  EXPECT_EQ(LowerFloorPieces({}, {{50, 350, 350, 50}, {200, 400, 500, 0}}),
            (std::vector<Piece>{{50, 350, 350, 50, 2}, {200, 400, 500, 0, 2}}));
  EXPECT_EQ(LowerFloorPieces({{100, 300, 300, 100}, {200, 400, 400, 200}}, {}),
            (std::vector<Piece>{{100, 300, 300, 100, 1}, {200, 400, 400, 200, 1}}));
  EXPECT_EQ(LowerFloorPieces({}, {}), std::vector<Piece>{});
}

TEST(QuarterPieces, SecondUpperRectangleCutsThePartsOfTheFirst) {
  // The north-west and south-east corners of the lower rectangle lie under the upper floor.
  EXPECT_EQ(LowerFloorPieces({{64, 512, 448, 128}}, {{64, 320, 256, 128}, {352, 512, 448, 416}}),
            (std::vector<Piece>{{64, 320, 256, 128, 2},
                                {352, 512, 448, 416, 2},
                                {64, 416, 448, 320, 1},
                                {256, 320, 448, 128, 1},
                                {64, 512, 352, 416, 1}}));
  // An upper rectangle inside the lower one.
  EXPECT_EQ(LowerFloorPieces({{64, 512, 448, 128}}, {{160, 416, 352, 160}}),
            (std::vector<Piece>{{160, 416, 352, 160, 2},
                                {64, 512, 448, 416, 1},
                                {64, 416, 160, 160, 1},
                                {352, 416, 448, 160, 1},
                                {64, 160, 448, 128, 1}}));
}

// --- Whole runs -------------------------------------------------------------------------------------------

struct Row {
  QString label, ns, ew, area, total;
};

struct BandExpectation {
  QuarterBand band;
  std::vector<Piece> pieces;
  std::vector<Row> rows;
};

struct RunCase {
  const char* name;
  int storeys;
  std::vector<Rect> lower, upper;
  Floor floor;
  std::array<QuarterLineCoords, 4> lines;
  std::vector<BandExpectation> bands;
};

const RunCase kRuns[] = {
    {"one_storey",
     1,
     {{64, 512, 448, 128}},
     {},
     Floor1F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     {{BandN, {{64, 224, 448, 128, 1}}, {{"下屋", "2.73", "10.92", "29.81", "29.81"}}},
      {BandW, {{64, 512, 160, 128, 1}}, {{"下屋", "10.92", "2.73", "29.81", "29.81"}}}}},
    {"upper_floor_inside_the_lower",
     2,
     {{64, 512, 448, 128}},
     {{160, 416, 352, 160}},
     Floor1F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     {{BandN,
       {{160, 224, 352, 160, 2}, {64, 224, 160, 160, 2}, {352, 224, 448, 160, 2}, {64, 160, 448, 128, 2}},
       {{"2階1F", "1.82", "5.46", "9.94", "9.94"},
        {"2階1F", "1.82", "2.73", "4.97", "14.91"},
        {"2階1F", "1.82", "2.73", "4.97", "19.88"},
        {"2階1F", "0.91", "10.92", "9.94", "29.82"}}},
      // No part of the upper floor in the band: it stays 下屋.
      {BandS, {{64, 512, 448, 416, 1}}, {{"下屋", "2.73", "10.92", "29.81", "29.81"}}}}},
    {"upper_floor_between_the_lines",
     2,
     {{64, 512, 448, 128}},
     {{160, 416, 352, 224}},
     Floor1F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     // The north strip ends on the north line from inside: it is in the band whole; the upper rectangle
     // touches both lines from outside the bands.
     {{BandN, {{64, 224, 448, 128, 1}}, {{"下屋", "2.73", "10.92", "29.81", "29.81"}}},
      {BandS, {{64, 512, 448, 416, 1}}, {{"下屋", "2.73", "10.92", "29.81", "29.81"}}},
      {BandW,
       {{64, 512, 160, 416, 1}, {64, 416, 160, 224, 1}, {64, 224, 160, 128, 1}},
       {{"下屋", "2.73", "2.73", "7.45", "7.45"},
        {"下屋", "5.46", "2.73", "14.91", "22.36"},
        {"下屋", "2.73", "2.73", "7.45", "29.81"}}}}},
    {"band_order_by_kind_then_exchange",
     2,
     {{64, 512, 448, 128}},
     {{64, 320, 256, 128}, {352, 512, 448, 416}},
     Floor1F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     {{BandE,
       {{352, 512, 448, 416, 2}, {352, 320, 448, 128, 2}, {352, 416, 448, 320, 2}},
       {{"2階1F", "2.73", "2.73", "7.45", "7.45"},
        {"2階1F", "5.46", "2.73", "14.91", "22.36"},
        {"2階1F", "2.73", "2.73", "7.45", "29.81"}}}}},
    {"upper_floor_pieces",
     2,
     {},
     {{128, 896, 256, 640}, {256, 768, 384, 640}},
     Floor2F,
     {{{112, 704, 400, 704}, {112, 832, 400, 832}, {192, 912, 192, 624}, {320, 912, 320, 624}}},
     {{BandN,
       {{128, 704, 256, 640, 2}, {256, 704, 384, 640, 2}},
       {{"2F部", "1.82", "3.64", "6.62", "6.62"}, {"2F部", "1.82", "3.64", "6.62", "13.24"}}},
      {BandE, {{320, 768, 384, 640, 2}}, {{"2F部", "3.64", "1.82", "6.62", "6.62"}}}}},
    // A span of 10 px: the quarter falls on 2.5 and 7.5, rounded half to even to 2 and 8.
    {"span_of_10_px",
     1,
     {{64, 138, 104, 128}},
     {},
     Floor1F,
     {{{48, 130, 120, 130}, {48, 136, 120, 136}, {74, 154, 74, 112}, {94, 154, 94, 112}}},
     {{BandN, {{64, 130, 104, 128, 1}}, {{"下屋", "0.06", "1.14", "0.07", "0.07"}}}}},
    // Equal rectangles of a damaged file: the lower floor keeps the first of equal pieces, the upper floor both.
    {"equal_pieces_on_the_lower_floor",
     2,
     {},
     {{64, 512, 448, 128}, {64, 512, 448, 128}},
     Floor1F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     {{BandN, {{64, 224, 448, 128, 2}}, {{"2階1F", "2.73", "10.92", "29.81", "29.81"}}}}},
    {"equal_pieces_on_the_upper_floor",
     2,
     {},
     {{64, 512, 448, 128}, {64, 512, 448, 128}},
     Floor2F,
     {{{48, 224, 464, 224}, {48, 416, 464, 416}, {160, 528, 160, 112}, {352, 528, 352, 112}}},
     {{BandN,
       {{64, 224, 448, 128, 2}, {64, 224, 448, 128, 2}},
       {{"2F部", "2.73", "10.92", "29.81", "29.81"}, {"2F部", "2.73", "10.92", "29.81", "59.62"}}}}},
    // No rectangles: the lines lie around 0 and every band is empty.
    {"no_rectangles",
     2,
     {},
     {},
     Floor1F,
     {{{-16, 0, 16, 0}, {-16, 0, 16, 0}, {0, 16, 0, -16}, {0, 16, 0, -16}}},
     {{BandN, {}, {}}, {BandS, {}, {}}, {BandW, {}, {}}, {BandE, {}, {}}}},
};

class QuarterRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(QuarterRun, LinesBandsAndTables) {
  const RunCase& c = GetParam();
  auto p = House(c.storeys, c.lower, c.upper);
  DecomposeQuarterAreas(*p, c.floor);
  const CalcResults& r = p->Calc;
  for (int b = 0; b < 4; ++b) EXPECT_EQ(r.QuarterLine[c.floor][b], c.lines[b]) << "line " << b;
  for (const BandExpectation& e : c.bands) {
    const std::string at = "band " + std::to_string(e.band);
    EXPECT_EQ(Occupied(r.SideEndPieces[c.floor][e.band]), e.pieces) << at;
    const QuarterAreaRows& table = r.QuarterAreaTable[c.floor][e.band];
    EXPECT_EQ(r.QuarterAreaRowCount[c.floor][e.band], static_cast<int>(e.rows.size())) << at;
    for (std::size_t i = 0; i < e.rows.size(); ++i) {
      const QuarterAreaRow& t = table[i + 1];
      EXPECT_EQ((std::array{t.KindLabel, t.LengthNS, t.LengthEW, t.PieceArea, t.CumulativeArea}),
                (std::array{e.rows[i].label, e.rows[i].ns, e.rows[i].ew, e.rows[i].area, e.rows[i].total}))
          << at << " row " << i + 1;
    }
    for (std::size_t i = e.rows.size() + 1; i < table.size(); ++i) EXPECT_EQ(table[i], QuarterAreaRow{}) << at;
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, QuarterRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuarterRun, LowerFloorOfAnUnknownStoreyCountIsOnlyCleared) {
  auto p = House(2, {{64, 512, 448, 128}}, {{160, 416, 352, 160}});
  DecomposeQuarterAreas_1F(*p);
  const auto lines = p->Calc.QuarterLine[Floor1F];
  p->StoreyCount = 0;
  DecomposeQuarterAreas_1F(*p);
  const CalcResults& r = p->Calc;
  EXPECT_EQ(r.QuarterLine[Floor1F], lines);  // the lines keep their values
  EXPECT_EQ(r.QuarterPieceCount[Floor1F], 0);
  EXPECT_EQ(r.QuarterPieces[Floor1F], EmptyQuarterPieceSlots());
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(r.QuarterAreaRowCount[Floor1F][b], 0) << b;  // no count describes rows just cleared
    EXPECT_EQ(r.SideEndPieces[Floor1F][b], EmptyQuarterPieceSlots()) << b;
    EXPECT_EQ(r.QuarterAreaTable[Floor1F][b], EmptyQuarterAreaRows()) << b;
  }
}

TEST(QuarterRun, TheResetClearsTheCountsAndLeavesTheListsAndTables) {
  auto p = House(2, {{64, 512, 448, 128}}, {{160, 416, 352, 160}});
  DecomposeQuarterAreas_2F(*p);
  DecomposeQuarterAreas_1F(*p);
  const CalcResults before = p->Calc;
  ResetProjectData(*p);
  const CalcResults& r = p->Calc;
  EXPECT_EQ(r.QuarterPieceCount, (PerFloor<int>{0, 0}));
  for (Floor f : {Floor1F, Floor2F}) {
    EXPECT_EQ(r.QuarterAreaRowCount[f], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(r.QuarterLine[f], before.QuarterLine[f]);
    EXPECT_EQ(r.QuarterPieces[f], before.QuarterPieces[f]);
    EXPECT_EQ(r.SideEndPieces[f], before.SideEndPieces[f]);
    EXPECT_EQ(r.QuarterAreaTable[f], before.QuarterAreaTable[f]);
  }
}

// --- Generated houses -------------------------------------------------------------------------------------

// Rectangles on the 8 px input grid of the plan, no two of a floor overlapping (the placement refuses that).
std::vector<Rect> Placed(std::mt19937& rng, int count, int maxModules) {
  std::vector<Rect> out;
  std::uniform_int_distribution<int> gx(0, 75), gy(0, 107), size(1, maxModules * 4);
  for (int tries = 0; static_cast<int>(out.size()) < count && tries < 4000; ++tries) {
    const int x1 = 64 + 8 * gx(rng), y2 = 32 + 8 * gy(rng);
    const int x2 = std::min(672, x1 + 8 * size(rng)), y1 = std::min(896, y2 + 8 * size(rng));
    if (x2 <= x1 || y1 <= y2) continue;
    const QuarterPiece r{x1, y1, x2, y2, 1};
    bool free = true;
    for (const Rect& o : out) free = free && !QuarterPiecesOverlap(r, QuarterPiece{o[0], o[1], o[2], o[3], 1});
    if (free) out.push_back({x1, y1, x2, y2});
  }
  return out;
}

// Cells of 8 px of the plan, column-major over 76 × 108.
using Cells = std::vector<int>;
void Paint(Cells& cells, const Piece& q, int value) {
  for (int x = q[0]; x < q[2]; x += 8)
    for (int y = q[3]; y < q[1]; y += 8) cells[static_cast<std::size_t>((x - 64) / 8 * 108 + (y - 32) / 8)] += value;
}

TEST(QuarterPieces, GeneratedHousesCoverEachLowerRectangleOutsideTheUpperFloorExactlyOnce) {
  std::mt19937 rng(2026);
  std::size_t mostPieces = 0;
  for (int house = 0; house < 300; ++house) {
    const int maxModules = house % 3 == 0 ? 2 : 8;
    const std::vector<Rect> lower = Placed(rng, 1 + house % 20, maxModules);
    const std::vector<Rect> upper = Placed(rng, house % 21, maxModules);
    const std::vector<Piece> pieces = LowerFloorPieces(lower, upper);
    mostPieces = std::max(mostPieces, pieces.size());
    const std::string at = "house " + std::to_string(house);

    // Under the upper floor: the upper rectangles; outside it: each lower rectangle less the upper ones.
    Cells expected(76 * 108, 0), covered(76 * 108, 0), upperCells(76 * 108, 0);
    for (const Rect& u : upper) Paint(upperCells, {u[0], u[1], u[2], u[3], 2}, 1);
    for (const Rect& l : lower) Paint(expected, {l[0], l[1], l[2], l[3], 1}, 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (upperCells[i]) expected[i] = 0;
    ASSERT_GE(pieces.size(), upper.size()) << at;
    for (std::size_t i = 0; i < upper.size(); ++i)
      EXPECT_EQ(pieces[i], (Piece{upper[i][0], upper[i][1], upper[i][2], upper[i][3], 2})) << at;
    for (std::size_t i = upper.size(); i < pieces.size(); ++i) {
      const Piece& q = pieces[i];
      ASSERT_EQ(q[4], 1) << at;
      ASSERT_TRUE(q[0] < q[2] && q[3] < q[1]) << at << " piece " << i + 1 << " has no area";
      Paint(covered, q, 1);
    }
    // Disjoint (no cell twice), outside the upper floor, and covering all of the rest.
    EXPECT_EQ(covered, expected) << at;
  }
  // Some houses needed more than 40 slots, and kept every piece.
  EXPECT_GT(mostPieces, static_cast<std::size_t>(kQuarterSlots)) << "the generator never reached 40 pieces";
}

TEST(QuarterPieces, CuttingBeyondFortySlotsKeepsEveryPieceInBandsAndTables) {
  // One lower rectangle with a column of twenty small upper rectangles inside its west band: each cut
  // leaves a south strip, a middle west, a middle east and a north strip, three parts more than before.
  std::vector<Rect> upper;
  for (int k = 0; k < 20; ++k) upper.push_back({72, 80 + 16 * k, 88, 72 + 16 * k});
  auto p = House(2, {{64, 400, 448, 64}}, upper);
  DecomposeQuarterAreas_1F(*p);
  const CalcResults& r = p->Calc;
  EXPECT_EQ(r.QuarterPieceCount[Floor1F], 20 + 1 + 3 * 20);
  EXPECT_EQ(static_cast<int>(Occupied(r.QuarterPieces[Floor1F]).size()), 81);
  // The west band (x < 160) holds every piece, cut to the band: 96 px by 336 px in all, all 2階1F.
  const std::vector<Piece> west = Occupied(r.SideEndPieces[Floor1F][BandW]);
  ASSERT_EQ(west.size(), 81u);
  long long area = 0;
  for (const Piece& q : west) {
    area += static_cast<long long>(q[2] - q[0]) * (q[1] - q[3]);
    EXPECT_EQ(q[4], 2);
  }
  EXPECT_EQ(area, 96LL * 336);
  // Its table has a row for each, the total of all 81 areas on the last, and the row after it reads "0".
  const QuarterAreaRows& table = r.QuarterAreaTable[Floor1F][BandW];
  EXPECT_EQ(r.QuarterAreaRowCount[Floor1F][BandW], 81);
  long long hundredths = 0;
  for (int row = 1; row <= 81; ++row) {
    EXPECT_EQ(table[static_cast<std::size_t>(row)].KindLabel, QStringLiteral("2階1F")) << row;
    hundredths += ParseScaled(table[static_cast<std::size_t>(row)].PieceArea, 2).value_or(-1);
  }
  EXPECT_EQ(ParseScaled(table[81].CumulativeArea, 2), hundredths);
  EXPECT_EQ(QuarterRow(table, 82).KindLabel, QStringLiteral("0"));
}

TEST(QuarterPieces, DamagedRectanglesEndWithoutACrash) {
  // West and east swapped, upper rectangles nested: the formulas run on them as stored, and every cut
  // would double the pieces (2^20 of them) if the cutting did not stop appending parts.
  std::vector<Rect> upper;
  for (int i = 0; i < 20; ++i) upper.push_back({400 - 5 * i, 400, 200 + 5 * i, 100});
  auto p = House(2, {{64, 896, 672, 32}, {672, 32, 64, 896}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX}}, upper);
  const auto start = std::chrono::steady_clock::now();
  DecomposeQuarterAreas_1F(*p);
  DecomposeQuarterAreas_2F(*p);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_GT(p->Calc.QuarterPieceCount[Floor1F], 0);
  EXPECT_LE(p->Calc.QuarterPieceCount[Floor1F], 20000);
}

}  // namespace
