#pragma once
// The sheets of print group 4. Ｎ値-1 and Ｎ値-2 are the joint-hardware plans of
// the lower and the upper floor (PrintJointPlan_1F / _2F are
// PrintJointPlan(…, Floor1F / Floor2F)): the panel bearing walls as grey bars
// and, at every column joint of the N-value frames, a square with the code of
// its hardware, the X frames' above left and the Y frames' below right, beside
// a legend of the codes. The frame sheet (PrintFrameSheet) of an item such as
// "Y3通軸組" is a landscape sheet with the frame's elevation over both storeys
// and, below it, the frame's rows of the N-value table, continued on further
// pages when they are many. They compute nothing: the plans read the joint
// marks and the placed panel walls, the frame sheet the N-value column records
// and the N-value table as the last calculation and fill left them.

#include <QString>

#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;
class ResultGrid;

// --- Joint plans ---

// Ｎ値-1 (1F) or Ｎ値-2 (2F). Returns false when the target is not ready.
bool PrintJointPlan(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName);
// The contents alone (grid, legend, walls, marks), on a sheet already framed.
void DrawJointPlan(SheetPage& page, const ProjectData& p, Floor floor);

// --- Frame sheet ---

// The frame an item names: the text before the first "通軸組" ("Y3通軸組" →
// "Y3"); its first letter gives the records' direction: "Y…" an X-direction
// frame (along a grid line Yn), "X…" a Y-direction frame. Not valid when the
// text holds no "通軸組" or the name starts with neither letter.
struct FrameItem {
  QString Name;
  Dir Direction = DirX;
  bool Valid = false;
};
FrameItem ParseFrameItem(const QString& itemText);

// Rows of the frame table on the first page, and on each page after it.
inline constexpr int kFrameRowsFirstPage = 19;
inline constexpr int kFrameRowsFurtherPage = 39;

// The frame sheet of a frame item, landscape, on the N-value table `table`
// (the grid that the N-value window shows). An item that names no frame prints
// the frame, the elevation grid and the table's header row. Returns false when
// the target is not ready.
bool PrintFrameSheet(PrintTarget& target, const QString& itemText, ProjectData& p, const ResultGrid& table,
                     const QString& planName);
// The contents alone (boxes, elevation, table and its further pages), on a
// sheet already framed with its title.
void DrawFrameSheet(SheetPage& page, const QString& itemText, const ProjectData& p, const ResultGrid& table);
