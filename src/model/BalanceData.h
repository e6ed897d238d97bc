#pragma once
// Results of the eccentricity and direct-below calculations.

#include <QString>
#include <array>

#include "model/FloorDir.h"

// A direct-below line piece: along X (X1, Y, X2, Flag), along Y (X, Y1, Y2, Flag).
struct DirectBelowSegment {
  int A = 0, B = 0, C = 0;
  int Flag = 0;
  bool operator==(const DirectBelowSegment&) const = default;
};

// A direct-below column check: X, Y and Flag (1 when a lower-floor column stands below).
struct DirectBelowColumnCheck {
  int X = 0, Y = 0;
  int Flag = 0;
  bool operator==(const DirectBelowColumnCheck&) const = default;
};

// A per-grid-line direct-below tally: thirteen integers, fields 1..13 in F[1..13]
// (F[0] unused). The wall tallies use fields 1 to 5, 10 and 11, the column
// tallies fields 1, 5 and 6; the others stay 0.
struct DirectBelowTally {
  std::array<int, 14> F{};
  bool operator==(const DirectBelowTally&) const = default;
};

// Field numbers of DirectBelowTally.
namespace TallyField {
constexpr int Position = 1;        // y of the grid row (X lines), x of the grid column (Y lines)
constexpr int LineLength = 2;      // px of the upper lines on the row
constexpr int LineFlag = 3;        // flag of the last line added (always 0)
constexpr int OverlapLength = 4;   // px of the parts standing on a lower frame
constexpr int OverlapFlag = 5;     // 1 once such a part was added
constexpr int CountedOverlap = 10;
constexpr int CountedLine = 11;
constexpr int OverColumns = 5;     // column tallies: upper columns with a lower column below
constexpr int Columns = 6;         // column tallies: upper columns on the row
}  // namespace TallyField

// Every direct-below list holds all the walls and openings of one floor and
// direction (100 + 100).
constexpr int kDirectBelowCapacity = 200;

// Tally tables: records 0..110 along X (rows 0..108 at y = 32 + 8r, totals in
// record 109) and 0..80 along Y (columns 0..76 at x = 64 + 8r, totals in 77);
// the column tallies are laid out as the X table.
constexpr int kDirectBelowTallyLastX = 110;
constexpr int kDirectBelowRowsX = 109;
constexpr int kDirectBelowTallyLastY = 80;
constexpr int kDirectBelowRowsY = 77;

struct FloorEccentricity {
  double GravityCentreX = 0, GravityCentreY = 0;          // m
  int GravityCentrePixelX = 0, GravityCentrePixelY = 0;   // px
  double GravityCentrePageX = 0, GravityCentrePageY = 0;  // printed page
  double RigidityCentreX = 0, RigidityCentreY = 0;
  int RigidityCentrePixelX = 0, RigidityCentrePixelY = 0;
  double RigidityCentrePageX = 0, RigidityCentrePageY = 0;
  double EccentricDistanceX = 0, EccentricDistanceY = 0;
  double ElasticRadiusX = 0, ElasticRadiusY = 0;
  double EccentricityRatioX = 0, EccentricityRatioY = 0;
};

// Torsion term tables: TorsionTermsY_1F / _2F [1..115] (line j = 1..109,
// Σ(Lx·Ȳ²) in entry 110) and TorsionTermsX_1F / _2F [1..83] (line i = 1..77,
// Σ(Ly·X̄²) in entry 78).
using TorsionTableY = std::array<double, 116>;
using TorsionTableX = std::array<double, 84>;

// Rigidity and torsion tables along the horizontal lines (j = 1..109 at plan
// y 184 + 8j, Y0 at j = 109) and the vertical lines (i = 1..77 at x 56 + 8i):
// coordinates [1..113] and [1..81], moments and terms [1..115] and [1..83]
// (the floor sums in 110 and 78).
constexpr int kEccLinesY = 109;       // horizontal lines
constexpr int kEccLinesX = 77;        // vertical lines
constexpr int kEccSumY = 110;         // Σ slot of the horizontal-line tables
constexpr int kEccSumX = 78;          // Σ slot of the vertical-line tables
constexpr int kEccDimSlotsY = 113;    // dimension lists of horizontal lines [1..113]
constexpr int kEccDimSlotsX = 81;     // dimension lists of vertical lines [1..81]
using EccCoordsY = std::array<double, kEccDimSlotsY + 1>;
using EccCoordsX = std::array<double, kEccDimSlotsX + 1>;

// One list of dimension lines of an eccentricity plan, slots 1..Slots: the
// line's end (x of a vertical line, plan y of a horizontal one; 0 after the
// last), the row (X lines) or column (Y lines) it is drawn on, its value, its
// label ("0.00"; "0" where none) and the label's left and top.
template <int Slots>
struct EccDimList {
  std::array<int, Slots + 1> Ends{};
  std::array<int, Slots + 1> Places{};  // RigidityDimRowsX / RigidityDimColsY ...
  std::array<double, Slots + 1> Values{};
  std::array<QString, Slots + 1> Labels{};
  std::array<int, Slots + 1> LabelLefts{};
  std::array<int, Slots + 1> LabelTops{};
  bool operator==(const EccDimList&) const = default;
};
using EccDimListX = EccDimList<kEccDimSlotsX>;
using EccDimListY = EccDimList<kEccDimSlotsY>;

// --- Centre of gravity (重心) of each floor ---

// CentroidRectTable: entries 1..25; entry n belongs to rectangle n, entry 21
// holds the floor's sum and entry 22 (lower floor only) the sum of both floors.
using CentroidRectTable = std::array<double, 26>;
constexpr int kCentroidTableLast = 25;
constexpr int kCentroidFloorSum = 21;
constexpr int kCentroidBothFloorsSum = 22;
// The per-rectangle texts and drawing places: entries 1..50, 1..count used.
constexpr int kCentroidTextLast = 50;
using CentroidTexts = std::array<QString, kCentroidTextLast + 1>;
using CentroidPlaces = std::array<int, kCentroidTextLast + 1>;

struct FloorGravity {
  // GravityAreas_1F / _2F (A in m², Σ(A·w) in 21), GravityMomentsX_1F / _2F
  // (A·w·x), GravityMomentsY_1F / _2F (A·w·y).
  CentroidRectTable GravityAreas{};
  CentroidRectTable GravityMomentsX{};
  CentroidRectTable GravityMomentsY{};
  // CentroidCoordsX_1F / _2F, CentroidCoordsY_1F / _2F: the centroid in metres, "0.00".
  CentroidTexts CentroidCoordsX{};
  CentroidTexts CentroidCoordsY{};
  // Dimension lines of the gravity page (plan px): CentroidDimRowsX_1F (y of
  // the X line), CentroidDimLabelLeftsX_1F, CentroidDimLabelTopsX_1F (its
  // label), CentroidDimColsY_1F (x of the Y line), CentroidDimLabelLeftsY_1F,
  // CentroidDimLabelTopsY_1F, and the 2F twins.
  CentroidPlaces CentroidDimRowsX{};
  CentroidPlaces CentroidDimLabelLeftsX{};
  CentroidPlaces CentroidDimLabelTopsX{};
  CentroidPlaces CentroidDimColsY{};
  CentroidPlaces CentroidDimLabelLeftsY{};
  CentroidPlaces CentroidDimLabelTopsY{};
  // Set when the floor has wall quantity in both directions but no torsional
  // stiffness: rex, rey, Rex and Rey are then no number (their values stay 0)
  // and show "－". A result, cleared with them by the project reset.
  bool ElasticRadiiNotComputable = false;
};

// The gravity tables of both floors (1F, 2F).
struct GravityResults {
  PerFloor<FloorGravity> Floors{};
};

struct BalanceResults {
  // GravityCentreX_1F ... EccentricityRatioY_2F, per floor.
  PerFloor<FloorEccentricity> Eccentricity{};

  // Plan origins of the eccentricity plans (px): the rigidity and torsion
  // plans are drawn 160 px lower than the key plan.
  int RigidityPlanOriginX = 64, RigidityPlanOriginY = 1056;
  int GravityPlanOriginX = 64, GravityPlanOriginY = 896;
  // Column extents (key-plan px): ColumnExtentMaxX, ColumnExtentMinY over the
  // floors present; ColumnExtentMaxX_1F / _2F, ColumnExtentMinY_1F / _2F per floor.
  int ColumnExtentMaxX = 0, ColumnExtentMinY = 0;
  PerFloor<int> ColumnExtentMaxXOfFloor{};
  PerFloor<int> ColumnExtentMinYOfFloor{};
  // TorsionTermsY_1F / _2F and TorsionTermsX_1F / _2F.
  PerFloor<TorsionTableY> TorsionTermsY{};
  PerFloor<TorsionTableX> TorsionTermsX{};

  // Rigidity tables, per floor; the reset leaves them and every list below alone.
  // RigidityCoordsY_1F / _2F [1..113]: Y of line j where Lx > 0, else 0.
  PerFloor<EccCoordsY> RigidityCoordsY{};
  // RigidityMomentsY_1F / _2F [1..115]: Lx·Y of line j; Σ(Lx·Y) in 110.
  PerFloor<TorsionTableY> RigidityMomentsY{};
  // RigidityCoordsX_1F / _2F [1..81]: X of line i where Ly > 0, else 0.
  PerFloor<EccCoordsX> RigidityCoordsX{};
  // RigidityMomentsX_1F / _2F [1..83]: Ly·X of line i; Σ(Ly·X) in 78.
  PerFloor<TorsionTableX> RigidityMomentsX{};
  // Dimension lines of the rigidity page: RigidityDimEndsX_1F, RigidityDimRowsX_1F,
  // RigidityDimValuesX_1F, RigidityDimLabelsX_1F, RigidityDimLabelLeftsX_1F,
  // RigidityDimLabelTopsX_1F (and _2F) are RigidityDimX[floor].Ends, .Places,
  // .Values, .Labels, .LabelLefts, .LabelTops; RigidityDimEndsY_1F,
  // RigidityDimColsY_1F ... are RigidityDimY[floor] alike.
  PerFloor<EccDimListX> RigidityDimX{};
  PerFloor<EccDimListY> RigidityDimY{};

  // Torsion distances, per floor: TorsionDistancesY_1F / _2F [1..113] (Ȳ of
  // every line j) and TorsionDistancesX_1F / _2F [1..81] (X̄ of line i where Ly > 0).
  PerFloor<EccCoordsY> TorsionDistancesY{};
  PerFloor<EccCoordsX> TorsionDistancesX{};
  // Dimension lines of the torsion page: TorsionDimEndsX_1F, TorsionDimRowsX_1F,
  // TorsionDimLabelsX_1F, TorsionDimLabelLeftsX_1F, TorsionDimLabelTopsX_1F (and
  // _2F) are TorsionDimX[floor].Ends, .Places, .Labels, .LabelLefts, .LabelTops;
  // TorsionDimEndsY_1F, TorsionDimColsY_1F ... are TorsionDimY[floor] alike.
  // The torsion lists keep no values (Values stays 0).
  PerFloor<EccDimListX> TorsionDimX{};
  PerFloor<EccDimListY> TorsionDimY{};
  // Direct-below ratios as fractions (0.60 = 60 %), rounded to two decimals;
  // the only direct-below values the reset touches (it sets both to 0).
  double WallDirectBelowRatio = 0;
  double ColumnDirectBelowRatio = 0;

  // Written only by the direct-below calculations; the reset leaves them alone.
  // DirectBelowLinesX_2F, DirectBelowLinesY_2F (the upper floor's lines) with
  // DirectBelowLineCountX_2F, DirectBelowLineCountY_2F
  PerDir<std::array<DirectBelowSegment, kDirectBelowCapacity + 1>> DirectBelowLines{};
  PerDir<int> DirectBelowLineCount{};
  // DirectBelowFramesX_1F, DirectBelowFramesY_1F (the lower floor's frames) with
  // DirectBelowFrameCountX_1F, DirectBelowFrameCountY_1F
  PerDir<std::array<DirectBelowSegment, kDirectBelowCapacity + 1>> DirectBelowFrames{};
  PerDir<int> DirectBelowFrameCount{};
  // DirectBelowOverlapsX_2F, DirectBelowOverlapsY_2F with
  // DirectBelowOverlapCountX_2F, DirectBelowOverlapCountY_2F
  PerDir<std::array<DirectBelowSegment, kDirectBelowCapacity + 1>> DirectBelowOverlaps{};
  PerDir<int> DirectBelowOverlapCount{};
  // DirectBelowTalliesX [0..110], DirectBelowTalliesY [0..80]
  std::array<DirectBelowTally, kDirectBelowTallyLastX + 1> DirectBelowTalliesX{};
  std::array<DirectBelowTally, kDirectBelowTallyLastY + 1> DirectBelowTalliesY{};
  // DirectBelowColumns_2F: the 100 slots of Columns_2F with their flags.
  std::array<DirectBelowColumnCheck, 101> DirectBelowColumns_2F{};
  // DirectBelowColumnTallies [0..110]
  std::array<DirectBelowTally, kDirectBelowTallyLastX + 1> DirectBelowColumnTallies{};

  // Written by the ratio steps. DirectBelowLineLengthX, DirectBelowLineLengthY,
  // DirectBelowOverlapLengthX, DirectBelowOverlapLengthY (m, two decimals) and
  // their texts DirectBelowLineLengthTextX ... ("0.00").
  PerDir<double> DirectBelowLineLength{};
  PerDir<double> DirectBelowOverlapLength{};
  PerDir<QString> DirectBelowLineLengthText{};
  PerDir<QString> DirectBelowOverlapLengthText{};
  QString WallDirectBelowRatioText;
  int DirectBelowColumnTotal = 0;
  int DirectBelowOverlapColumnTotal = 0;
  QString DirectBelowColumnTotalText;
  QString DirectBelowOverlapColumnTotalText;
  // "0.00", or "－" when no upper column was counted (the ratio is then 0).
  QString ColumnDirectBelowRatioText;

  // Tables, texts, dimension places and flags of the centre of gravity; the
  // reset clears only the flags (the results above hold the figures).
  GravityResults Gravity;
};
