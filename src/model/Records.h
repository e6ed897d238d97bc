#pragma once
// Record types of the project's item arrays. Every record keeps its fields in
// the order the project file stores them; Field(i) gives 0-based access for the
// file image and for routines shared across record kinds.

#include <QString>
#include <array>
#include <cstddef>

enum Floor : int { Floor1F = 0, Floor2F = 1 };
enum Dir : int { DirX = 0, DirY = 1 };

// A key-plan wall or opening.
struct PlanSegment {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Kind = 0;        // openings: 2 戸（掃出し）, 3 マド
  int ColumnEnds = 0;  // number of ends on columns (0..2)
  int Flag = 0;        // 1 in a slot emptied by deletion; openings: 2 over a bearing wall
  static constexpr int FieldCount = 7;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const PlanSegment&) const = default;

 private:
  static constexpr std::array<int PlanSegment::*, 7> kFields{
      &PlanSegment::X1, &PlanSegment::Y1, &PlanSegment::X2, &PlanSegment::Y2,
      &PlanSegment::Kind, &PlanSegment::ColumnEnds, &PlanSegment::Flag};
};

// A key-plan column.
struct PlanColumn {
  int X = 0, Y = 0;
  int Size = 0;          // 1 = 90, 2 = 105, 3 = 120 mm
  int Class = 0;         // written by the column check
  int RequiredSize = 0;  // written by the column check
  int Result = 0;        // 1 OK, 0 NG
  static constexpr int FieldCount = 6;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const PlanColumn&) const = default;

 private:
  static constexpr std::array<int PlanColumn::*, 6> kFields{
      &PlanColumn::X, &PlanColumn::Y, &PlanColumn::Size,
      &PlanColumn::Class, &PlanColumn::RequiredSize, &PlanColumn::Result};
};

// A room name with its position; all three are texts (X and Y as decimal pixel values).
struct RoomLabel {
  QString X = QStringLiteral("0");
  QString Y = QStringLiteral("0");
  QString Name = QStringLiteral("0");
  static constexpr int FieldCount = 3;
  QString& Field(int i) { return i == 0 ? X : (i == 1 ? Y : (i == 2 ? Name : badField())); }
  const QString& Field(int i) const { return const_cast<RoomLabel*>(this)->Field(i); }
  bool operator==(const RoomLabel&) const = default;

 private:
  static QString& badField();
};

// A wall placed on the bearing-wall window.
struct PlacedWall {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Kind = 0;       // panel/quasi: multiplier kind 1..4; brace: type 1..8; mud wall: 1..3
  int Attribute = 0;  // brace: 1/2 end pressed first, 3 crossed; quasi: opening reduction x 100
  int Flag = 0;       // 1 in a slot emptied by deletion
  static constexpr int FieldCount = 7;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const PlacedWall&) const = default;

 private:
  static constexpr std::array<int PlacedWall::*, 7> kFields{
      &PlacedWall::X1, &PlacedWall::Y1, &PlacedWall::X2, &PlacedWall::Y2,
      &PlacedWall::Kind, &PlacedWall::Attribute, &PlacedWall::Flag};
};

// A placed rectangle: (X1, Y1) lower left, (X2, Y2) upper right.
struct PlacedRect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Kind = 0;
  int Spare1 = 0, Spare2 = 0;  // saved and loaded, never written by the input
  static constexpr int FieldCount = 7;
  int& Field(int i) { return this->*kFields.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return this->*kFields.at(static_cast<std::size_t>(i)); }
  bool operator==(const PlacedRect&) const = default;

 private:
  static constexpr std::array<int PlacedRect::*, 7> kFields{
      &PlacedRect::X1, &PlacedRect::Y1, &PlacedRect::X2, &PlacedRect::Y2,
      &PlacedRect::Kind, &PlacedRect::Spare1, &PlacedRect::Spare2};
};

// A stored N-value frame line: four coordinates and four fields nothing reads.
struct FrameLine {
  std::array<int, 8> F{};
  static constexpr int FieldCount = 8;
  int& Field(int i) { return F.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return F.at(static_cast<std::size_t>(i)); }
  bool operator==(const FrameLine&) const = default;
};

// A row of the calculation wall tables (ten integers).
struct WallTableEntry {
  std::array<int, 10> F{};
  static constexpr int FieldCount = 10;
  int& Field(int i) { return F.at(static_cast<std::size_t>(i)); }
  int Field(int i) const { return F.at(static_cast<std::size_t>(i)); }
  bool operator==(const WallTableEntry&) const = default;
};

// Fixed-capacity lists: index 0 present, items used from index 1 to the count.
template <class T, int Capacity>
using ItemList = std::array<T, Capacity + 1>;

constexpr int kSegmentCapacity = 100;  // walls / openings per floor and direction
constexpr int kColumnCapacity = 100;
constexpr int kRoomNameCapacity = 50;
constexpr int kPlacedWallCapacity = 100;
constexpr int kRectCapacity = 20;
constexpr int kFrameLineCapacity = 50;
// The plans are about a thousand pixels wide; no editor places a point beyond
// this distance from the origin, so a position read from a file stays within
// it, and sums and products of positions stay far from the ends of int.
constexpr int kPlanPositionLimit = 100000;

using SegmentList = ItemList<PlanSegment, kSegmentCapacity>;
using ColumnList = ItemList<PlanColumn, kColumnCapacity>;
using RoomLabelList = ItemList<RoomLabel, kRoomNameCapacity>;
using PlacedWallList = ItemList<PlacedWall, kPlacedWallCapacity>;
using RectList = ItemList<PlacedRect, kRectCapacity>;
using FrameLineList = ItemList<FrameLine, kFrameLineCapacity>;
