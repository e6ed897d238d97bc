#pragma once
// The whole project in memory: general values, the item arrays of the key plan
// and of the bearing-wall window, the stored frame lines, the reserved blocks of
// the project file, the interaction state the editors share, the shell state and
// the results of the calculations. One global instance, Project, holds it all;
// core procedures take the ProjectData they work on so a file can be loaded into
// a copy first.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/FloorDir.h"
#include "model/ProjectImage.h"
#include "model/Records.h"
#include "model/BalanceData.h"
#include "model/ChangeRecord.h"
#include "model/CalcData.h"
#include "model/NValueData.h"
#include "model/PageCodes.h"
#include "model/PrintData.h"
#include "model/QuickTableData.h"
#include "model/WallWindowState.h"

// A block of the project file that belongs to no input or calculation: its
// integers are only loaded, saved and cleared.
struct ReservedIntBlock {
  int Block = 0;  // number of the block in the project file (1..114)
  int Rows = 0;   // index range 0..Rows-1
  int Cols = 0;
  std::vector<int> Cells;  // Rows * Cols, row-major
  int& At(int row, int col) { return Cells.at(static_cast<std::size_t>(row * Cols + col)); }
  int At(int row, int col) const { return Cells.at(static_cast<std::size_t>(row * Cols + col)); }
};

struct ProjectData {
  ProjectData();

  // --- General values (general-items window and project loader) ---
  int StoreyCount = 0;   // 1 平屋, 2 2階建
  int GridModule = 0;    // mm: 910, 940, 985 or 1000
  PerFloor<double> StoreyHeight{};       // StoreyHeight_1F, StoreyHeight_2F (mm)
  PerFloor<QString> StoreyHeightText{};  // as typed
  PerFloor<double> FloorArea{};          // FloorArea_1F, FloorArea_2F (m²)
  PerFloor<QString> FloorAreaText{};     // FloorAreaText_1F, FloorAreaText_2F
  PerFloor<double> CalcFloorArea{};      // CalcFloorArea_1F, CalcFloorArea_2F
  PerFloorDir<double> ExposedArea{};     // ExposedAreaX_1F ... ExposedAreaY_2F
  double WindCoefficient = 0;            // cm/m²
  // The numeric general items whose text the last apply could not read as a
  // number, by edit (Edit5 .. Edit19), each with that text. Such an item keeps
  // its value from before, and a calculation that reads it computes nothing.
  std::array<std::optional<QString>, 20> UnreadGeneralItems{};
  QString RoofSpec, ExteriorWallSpec, BaseShearCoefText, SolarPanels;
  PerFloor<double> AtticArea{};           // AtticArea_1F, AtticArea_2F
  PerFloor<double> AtticCeilingHeight{};  // AtticCeilingHeight_1F, _2F
  PerFloor<double> AtticIncrement{};      // AtticIncrement_1F, _2F
  std::array<double, 7> PanelWallMultiplier{};       // [1..6]; 5 and 6 stay 0
  std::array<double, 5> PanelQuasiWallMultiplier{};  // [1..4]

  // Text image of blocks 1 and 2 of the project file.
  std::array<QString, 121> GeneralItemsText{};
  std::array<QString, 121> ItemCountsText{};
  // Text twins of the integer arrays (PanelWallsTextX_1F ... ReservedItemsText[b]).
  ProjectImage Image;

  // --- Key plan ---
  PerFloorDir<SegmentList> PlanWalls{};     // PlanWallsX_1F ... PlanWallsY_2F (非耐力壁)
  PerFloorDir<int> PlanWallCount{};         // PlanWallCountX_1F ...
  PerFloorDir<SegmentList> Openings{};      // OpeningsX_1F ... (開口)
  PerFloorDir<int> OpeningCount{};          // OpeningCountX_1F ...
  PerFloor<ColumnList> Columns{};           // Columns_1F, Columns_2F (柱)
  PerFloor<int> ColumnCount{};              // ColumnCount_1F, ColumnCount_2F
  PerFloor<RoomLabelList> RoomNames{};      // RoomNames_1F, RoomNames_2F (室名)
  PerFloor<int> RoomNameCount{};            // RoomNameCount_1F, RoomNameCount_2F

  // --- Bearing-wall window ---
  PerFloorDir<PlacedWallList> PanelWalls{};       // PanelWallsX_1F ... (面材耐力壁)
  PerFloorDir<int> PanelWallCount{};
  PerFloorDir<PlacedWallList> PanelQuasiWalls{};  // PanelQuasiWallsX_1F ... (面材準耐力壁)
  PerFloorDir<int> PanelQuasiWallCount{};
  PerFloorDir<PlacedWallList> Braces{};           // BracesX_1F ... (筋カイ)
  PerFloorDir<int> BraceCount{};
  PerFloorDir<PlacedWallList> MudWalls{};         // MudWallsX_1F ... (土壁)
  PerFloorDir<int> MudWallCount{};
  PerFloor<RectList> StructBlocks{};              // StructBlocks_1F, _2F (構造ブロック)
  PerFloor<int> StructBlockCount{};
  PerFloor<RectList> QuarterRects{};              // QuarterRects_1F, _2F (1/4法算定用矩形)
  PerFloor<int> QuarterRectCount{};
  PerFloor<RectList> CentroidRects{};             // CentroidRects_1F, _2F (重心算定用矩形)
  PerFloor<int> CentroidRectCount{};
  // Definitions of the bearing-wall window (specification lists, face
  // multipliers, totals, opening reduction); the reset leaves them alone.
  WallWindowState WallWindow = WallWindowDefaults();

  // --- Stored N-value frame lines (only from project files) ---
  PerFloorDir<FrameLineList> FrameLines{};  // FrameLinesX_1F ...
  PerFloorDir<int> FrameLineCount{};        // FrameLineCountX_1F ...

  // --- Reserved blocks of the project file ---
  std::vector<ReservedIntBlock> ReservedItems;  // the 72 reserved integer blocks, by block number
  // Room-name-shaped text arrays of blocks 107 and 110 ([0..50] x 3 texts).
  std::array<RoomLabelList, 2> ReservedRoomTexts{};
  std::array<int, 121> ReservedCount{};  // indexed by the slot of ItemCountsText

  // --- Interaction state shared by the editors ---
  PageCode ActivePageCode = PageCode::None;
  int ZoomPercent = 100;
  int ClickCount = 0;
  int ClickX1 = 0, ClickY1 = 0, ClickX2 = 0, ClickY2 = 0;
  int RubberBandAnchorX = 0, RubberBandAnchorY = 0, CursorX = 0, CursorY = 0;
  int MiddleClickCount = 0;
  int UnderlayMode = 2;
  int PlacementAccepted = 0;
  QString CurrentRoomName;
  QString LimitMessage;

  // --- Shell state ---
  QString CurrentFileName;  // full path of the file last opened or saved
  QString ProjectFile;
  int PrintMenuChoice = 0;  // 1..6
  int CheckKeyPlanFlag = 0;
  int CheckWallPlanFlag = 0;
  // What changed since the project was opened, saved or calculated (not saved).
  ChangeRecord Changes;

  // --- Results ---
  QuickRefData QuickRef;
  CalcResults Calc;
  NValueResults NValue;
  BalanceResults Balance;
  PrintState Print;

  ReservedIntBlock* FindReserved(int block);
};

// The running program's project.
extern ProjectData Project;

// Puts every project variable into the state of a new project. Texts typed into
// the windows, the text image, the lookup results and the plan-view state are
// left alone on purpose; the calculation-done flags are cleared, so the print
// menu offers nothing computed for the project before.
void ResetProjectData(ProjectData& p = Project);

// Puts every calculation result back to what the program holds at start: the
// lookup's results, the wall-quantity, N-value, eccentricity and direct-below
// results with the tables the reset keeps, the blocking flags and the printed
// sheets' copies. After a new or an opened project nothing of the project
// before is left to compute from or to show.
void ClearCalculationResults(ProjectData& p = Project);
