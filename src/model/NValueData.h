#pragma once
// Results of the N-value calculation: the elements and column records of every
// floor and direction, the combined records of the lower floor, the rows of the
// N-value table, the joint marks, the frame names, the outer corners and the
// frame segments. Positions are plan pixels of the 100 % view; the records keep
// them as reals holding whole pixel values. Along an X frame a record's Line is
// the y of the frame and X1/X2 are x positions; along a Y frame Line is the x of
// the frame and X1/X2 are y positions (the lower end first).
//
// Every record type lists its fields in the order of their numbers; Field(i) gives
// 0-based access for the reset and for routines shared across record kinds.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

#include "model/FloorDir.h"
#include "model/Records.h"

// One element of a frame line (a bearing wall, a frame segment or an opening).
struct NValueElement {
  double Line = 0;
  double Spare2 = 0;
  double Floor = 0;  // 2.0 upper floor, 1.0 lower floor, 0 empty slot
  double X1 = 0;     // start along the frame
  double X2 = 0;     // end along the frame
  double NonWall = 0;     // 0 bearing wall, 1.0 frame segment or opening
  double Multiplier = 0;  // wall multiplier (table value / 10); 0 for non-walls
  double Spare8 = 0, Spare9 = 0;
  double BraceSize = 0;       // 15, 30, 45, 90, 1515, 3030, 4545, 9090 or 0
  double BraceDirection = 0;  // 1, 2, 3 (crossed) or 0
  static constexpr int FieldCount = 11;
  double& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  double Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const NValueElement&) const = default;

 private:
  static constexpr std::array<double NValueElement::*, 11> kFields{
      &NValueElement::Line,       &NValueElement::Spare2,    &NValueElement::Floor,
      &NValueElement::X1,         &NValueElement::X2,        &NValueElement::NonWall,
      &NValueElement::Multiplier, &NValueElement::Spare8,    &NValueElement::Spare9,
      &NValueElement::BraceSize,  &NValueElement::BraceDirection};
};

// One column position on a frame line of one floor.
struct NValueColumn {
  double Line = 0;  // 0 marks an empty record
  double Spare2 = 0;
  double Floor = 0;
  double X1 = 0;  // the column's position along the frame
  double X2 = 0;  // far end of the element that starts here; 0 in an end record
  double A1 = 0;  // wall-multiplier difference
  double Multiplier = 0;
  double Corner = 0;  // 1.0 at an outer corner (出隅)
  double NonWall = 0;
  double BraceSize = 0;
  double BraceDirection = 0;
  double BraceCorrection = 0;  // 補正値
  static constexpr int FieldCount = 12;
  double& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  double Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const NValueColumn&) const = default;

 private:
  static constexpr std::array<double NValueColumn::*, 12> kFields{
      &NValueColumn::Line,       &NValueColumn::Spare2,    &NValueColumn::Floor,
      &NValueColumn::X1,         &NValueColumn::X2,        &NValueColumn::A1,
      &NValueColumn::Multiplier, &NValueColumn::Corner,    &NValueColumn::NonWall,
      &NValueColumn::BraceSize,  &NValueColumn::BraceDirection, &NValueColumn::BraceCorrection};
};

// An upper-floor column carried by a lower-floor column: its position (0: the
// slot is empty), its A1 (its A2 once the lower-floor rows have used it), its
// corner flag and its brace correction.
struct UpperColumnSlot {
  double UpperX = 0;
  double UpperA = 0;
  double UpperCorner = 0;
  double UpperCorrection = 0;
  bool operator==(const UpperColumnSlot&) const = default;
};

// The working record of the lower-floor N-values: a column record with five
// slots of upper columns, ordered along the frame (1 and 2 inside the element
// that ends here, 3 straight above, 4 and 5 inside the element that starts
// here). Slots[0] is unused.
struct NValueCombinedColumn {
  double Line = 0;
  double X1 = 0;
  double X2 = 0;
  double A1 = 0;
  double Corner = 0;
  double Floor = 0;  // 1.0 lower-floor column, 2.0 upper-floor column
  std::array<UpperColumnSlot, 6> Slots{};
  double BraceCorrection = 0;
  double Spare28 = 0, Spare29 = 0, Spare30 = 0;
  // Fields by number: 1-6 as above, 7-21 UpperX, UpperA,
  // UpperCorner of slots 1-5, 22 BraceCorrection, 23-27 UpperCorrection of
  // slots 1-5, 28-30 spare.
  static constexpr int FieldCount = 30;
  double& Field(int i);
  double Field(int i) const { return const_cast<NValueCombinedColumn*>(this)->Field(i); }
  bool operator==(const NValueCombinedColumn&) const = default;
};

// One row of the N-value table: seventeen texts.
struct NValueRow {
  QString Line = QStringLiteral("0");      // 1 通 (Y3, X4.5)
  QString Spare2 = QStringLiteral("0");    // 2 empty text in a written row
  QString Storey = QStringLiteral("0");    // 3 階
  QString Position = QStringLiteral("0");  // 4 位置
  QString Corner = QStringLiteral("0");    // 5 corner flag as text
  QString A1 = QStringLiteral("0");        // 6
  QString B1 = QStringLiteral("0");        // 7
  QString A2 = QStringLiteral("0");        // 8 lists of the upper-column slots
  QString B2 = QStringLiteral("0");        // 9
  QString a = QStringLiteral("0");         // 10
  QString b = QStringLiteral("0");         // 11
  QString W = QStringLiteral("0");         // 12
  QString L = QStringLiteral("0");         // 13
  QString N = QStringLiteral("0");         // 14 N値
  QString Hardware = QStringLiteral("0");  // 15 告示金物
  QString Correction = QStringLiteral("0");  // 16 補正
  QString Spare17 = QStringLiteral("0");     // 17
  static constexpr int FieldCount = 17;
  QString& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  const QString& Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const NValueRow&) const = default;

 private:
  static constexpr std::array<QString NValueRow::*, 17> kFields{
      &NValueRow::Line, &NValueRow::Spare2,   &NValueRow::Storey,     &NValueRow::Position,
      &NValueRow::Corner, &NValueRow::A1,     &NValueRow::B1,         &NValueRow::A2,
      &NValueRow::B2,   &NValueRow::a,        &NValueRow::b,          &NValueRow::W,
      &NValueRow::L,    &NValueRow::N,        &NValueRow::Hardware,   &NValueRow::Correction,
      &NValueRow::Spare17};
};

// One hardware mark of a joint plan. HardwareKind: 1 釘, 2 CPL, 3 VP, 4 羽子板,
// 5 羽子ｽｸﾘｭ, 6..15 HD-10..HD-55, 0 for an N-value above the table ("NG").
// A mark whose X is below 32 is an empty slot.
struct JointMark {
  int X = 0, Y = 0, HardwareKind = 0;
  static constexpr int FieldCount = 3;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const JointMark&) const = default;

 private:
  static constexpr std::array<int JointMark::*, 3> kFields{&JointMark::X, &JointMark::Y,
                                                          &JointMark::HardwareKind};
};

// One outer corner of a floor; Flag is 1 in every point found, 0 when empty.
struct CornerPoint {
  int X = 0, Y = 0, Flag = 0;
  static constexpr int FieldCount = 3;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const CornerPoint&) const = default;

 private:
  static constexpr std::array<int CornerPoint::*, 3> kFields{&CornerPoint::X, &CornerPoint::Y,
                                                            &CornerPoint::Flag};
};

// A row of the outer-corner working table: a quarter-method rectangle, (X1, Y1)
// lower left and (X2, Y2) upper right, with a flag per corner that stays 1
// while the corner is still an outer-corner candidate.
struct CornerRect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int FlagX1Y1 = 0, FlagX2Y1 = 0, FlagX2Y2 = 0, FlagX1Y2 = 0;
  bool operator==(const CornerRect&) const = default;
};

// A piece of a stored frame line that no bearing wall or opening covers. X
// segments: X1..X2 along the line Y1 (Y2 carried along). Y segments: Y1 (lower
// end) to Y2 along the line X1 (X2 carried along). Four zeros: an empty row.
struct FrameSegment {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const FrameSegment&) const = default;
};

constexpr int kNValueElementCapacity = 100;
constexpr int kNValueColumnCapacity = 200;
constexpr int kNValueRowCapacity = 100;  // rows and marks, for records 1..100
// Twenty rectangles can leave eighty outer corners; the table holds them all.
constexpr int kOuterCornerCapacity = 80;
constexpr int kCornerRectCapacity = 20;
constexpr int kFrameSegmentCapacity = 100;
constexpr int kFramePositionCapacity = 300;
constexpr int kFrameNameCapacity = 30;

using NValueElementList = ItemList<NValueElement, kNValueElementCapacity>;
using NValueColumnList = ItemList<NValueColumn, kNValueColumnCapacity>;
using NValueCombinedList = ItemList<NValueCombinedColumn, kNValueColumnCapacity>;
using NValueRowList = ItemList<NValueRow, kNValueRowCapacity>;
using JointMarkList = ItemList<JointMark, kNValueRowCapacity>;
using CornerPointList = ItemList<CornerPoint, kOuterCornerCapacity>;
using CornerRectList = ItemList<CornerRect, kCornerRectCapacity>;
using FrameSegmentList = ItemList<FrameSegment, kFrameSegmentCapacity>;

struct NValueResults {
  // NValueElementsX_1F, NValueElementsY_1F, NValueElementsX_2F, NValueElementsY_2F: slots 1..100.
  PerFloorDir<NValueElementList> NValueElements{};
  // NValueColumnsX_1F ... NValueColumnsY_2F: records 1..200, those with a line in
  // slots 1..k, ordered by Line, then along the frame; no count of their own.
  PerFloorDir<NValueColumnList> NValueColumns{};
  // NValueCombinedColumnsX/Y (the lower-floor records with their upper-column
  // slots) and NValueUpperColumnsX/Y (the staging copy of the upper records).
  PerDir<NValueCombinedList> NValueCombinedColumns{};
  PerDir<NValueCombinedList> NValueUpperColumns{};
  // OuterCorners_1F, OuterCorners_2F: the points found in entries 1..n, zeros after.
  PerFloor<CornerPointList> OuterCorners{};
  // FramePositionsX, FramePositionsY: [1..300], then the distinct frame lines.
  PerDir<std::array<int, kFramePositionCapacity + 1>> FramePositions{};
  // JointMarksX_1F ... JointMarksY_2F: slot i belongs to record i.
  PerFloorDir<JointMarkList> JointMarks{};
  // NValueRowsX_1F ... NValueRowsY_2F: row i belongs to record i.
  PerFloorDir<NValueRowList> NValueRows{};
  // FrameNamesX, FrameNamesY: [1..30] in plan order, empty from the first free slot.
  PerDir<std::array<QString, kFrameNameCapacity + 1>> FrameNames{};

  // What the reset leaves alone.
  // NValueRowCountX_1F, NValueRowCountY_1F, NValueRowCountX_2F, NValueRowCountY_2F (0..100).
  PerFloorDir<int> NValueRowCount{};
  // CornerRects_1F, CornerRects_2F with CornerRectCount_1F, CornerRectCount_2F.
  PerFloor<CornerRectList> CornerRects{};
  PerFloor<int> CornerRectCount{};
  // FrameSegmentsX_1F ... FrameSegmentsY_2F with FrameSegmentCountX_1F ...
  PerFloorDir<FrameSegmentList> FrameSegments{};
  PerFloorDir<int> FrameSegmentCount{};
  // Pieces the last segment build could not keep because the table was full.
  PerFloorDir<int> FrameSegmentOverflow{};
  // Findings of the last calculation of each direction: limits that left
  // elements, columns or frames out. Rebuilt by every calculation.
  PerDir<QStringList> Findings{};
};

inline double& NValueCombinedColumn::Field(int i) {
  switch (i) {
    case 0: return Line;
    case 1: return X1;
    case 2: return X2;
    case 3: return A1;
    case 4: return Corner;
    case 5: return Floor;
    case 21: return BraceCorrection;
    case 27: return Spare28;
    case 28: return Spare29;
    case 29: return Spare30;
    default: break;
  }
  if (i >= 6 && i <= 20) {
    UpperColumnSlot& s = Slots.at(static_cast<std::size_t>((i - 6) / 3 + 1));
    const int k = (i - 6) % 3;
    return k == 0 ? s.UpperX : (k == 1 ? s.UpperA : s.UpperCorner);
  }
  // 22..26: the upper corrections of slots 1..5; anything else is out of range.
  return Slots.at(static_cast<std::size_t>(i - 21)).UpperCorrection;
}
