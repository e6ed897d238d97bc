#include "nvalue/NValueTable.h"

#include <algorithm>

#include "file/ChangeGuard.h"
#include "calc/WallTallies.h"
#include "model/NValueData.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "nvalue/NValueCalc.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The row field (1-based) each grid column shows.
constexpr std::array<int, kNValueGridColumns> kColumnFields{1, 3, 4, 6, 16, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kFirstListColumn = 6, kLastListColumn = 10;

int RowCount(const ProjectData& p, Floor f, Dir d) {
  return std::clamp(p.NValue.NValueRowCount[f][d], 0, kNValueRowCapacity);
}

void ResetGrid(ResultGrid& g, int rows) {
  g.SetSize(kNValueGridColumns, rows);
  g.SetFixed(0, 1);
  const auto& titles = NValueGridTitles();
  for (int c = 0; c < kNValueGridColumns; ++c) g.SetCell(c, 0, titles[At(c)]);
  g.ClearCells(0, kNValueGridColumns - 1, 1, rows - 1);
}

// Writes the rows of one floor and direction from grid row firstRow + 1 on.
void WriteGroup(const ProjectData& p, Floor f, Dir d, int firstRow, bool lists, ResultGrid& g) {
  const NValueColumnList& records = p.NValue.NValueColumns[f][d];
  const NValueRowList& rows = p.NValue.NValueRows[f][d];
  for (int i = 1; i <= RowCount(p, f, d); ++i) {
    if (!(records[At(i)].Line > 0)) continue;
    const NValueRow& row = rows[At(i)];
    for (int c = 0; c < kNValueGridColumns; ++c) {
      const bool listColumn = c >= kFirstListColumn && c <= kLastListColumn;
      g.SetCell(c, firstRow + i, listColumn && !lists ? QString() : row.Field(kColumnFields[At(c)] - 1));
    }
  }
}

bool HasBearingWalls(const ProjectData& p, Floor f) {
  return p.Calc.BearingWallCount[f][DirX] > 0 || p.Calc.BearingWallCount[f][DirY] > 0;
}

// What the calculation sorts where it stands that other parts of the program read in its order: the stored frame
// lines, which a save writes, and the bearing-wall tables, from which the wall-quantity, quarter and eccentricity
// calculations copy the segment lists their plans place labels by, and which the quarter and joint plans and the
// tallies read.
class SortedInPlace {
 public:
  explicit SortedInPlace(const ProjectData& p) : frameLines_(p.FrameLines), bearingWalls_(p.Calc.BearingWalls) {}
  void PutBack(ProjectData& p) const {
    p.FrameLines = frameLines_;
    p.Calc.BearingWalls = bearingWalls_;
  }

 private:
  PerFloorDir<FrameLineList> frameLines_;
  PerFloorDir<WallTable> bearingWalls_;
};

}  // namespace

const std::array<QString, kNValueGridColumns>& NValueGridTitles() {
  static const std::array<QString, kNValueGridColumns> titles{
      QStringLiteral("通"),     QStringLiteral("階"),           QStringLiteral("位置"),
      QStringLiteral("A1"),     QStringLiteral("補正"),         QStringLiteral("B1"),
      QStringLiteral("A2(補正値込)"), QStringLiteral("    B2"), QStringLiteral("     a"),
      QStringLiteral("     b"), QStringLiteral("    W"),        QStringLiteral("L"),
      QStringLiteral("N値"),    QStringLiteral("告示金物")};
  return titles;
}

void FillNValueGrid(const ProjectData& p, NValueWindowState& w) {
  ResultGrid& g = w.StringGrid1;
  const int b = RowCount(p, Floor1F, DirX), d = RowCount(p, Floor1F, DirY);
  if (p.StoreyCount == 1) {
    ResetGrid(g, b + d + 2);
    WriteGroup(p, Floor1F, DirX, 0, false, g);
    WriteGroup(p, Floor1F, DirY, b + 1, false, g);
  } else if (p.StoreyCount == 2) {
    const int a = RowCount(p, Floor2F, DirX), c = RowCount(p, Floor2F, DirY);
    ResetGrid(g, a + b + c + d + 4);
    WriteGroup(p, Floor2F, DirX, 0, false, g);
    WriteGroup(p, Floor1F, DirX, a + 1, true, g);
    WriteGroup(p, Floor2F, DirY, a + b + 2, false, g);
    WriteGroup(p, Floor1F, DirY, a + b + c + 3, true, g);
  }
}

void EmptyNValueGrid(NValueWindowState& w) {
  ResultGrid& g = w.StringGrid1;
  g.ClearCells(0, kNValueGridColumns - 1, 1, g.RowCount() - 1);
  g.SetSize(g.ColCount(), 1);
}

void SetNValueDoneFlags(ProjectData& p) {
  CalcResults& c = p.Calc;
  for (int i : {1, 2, 4, 5}) c.CalcDone_1Storey[At(i)] = c.CalcDone_2Storey[At(i)] = 0;
  if (p.StoreyCount == 1 && HasBearingWalls(p, Floor1F))
    c.CalcDone_1Storey[4] = 1;
  else if (p.StoreyCount == 2 && HasBearingWalls(p, Floor1F) && HasBearingWalls(p, Floor2F))
    c.CalcDone_2Storey[4] = 1;
  ClearNValueDoneOnFindings(p);
  RecordCalculation(p, {4});
}

QStringList LaunchNValueCalculation(ProjectData& p, NValueWindowState& w) {
  for (Floor f : {Floor2F, Floor1F})
    for (Dir d : {DirX, DirY}) TallyWalls(p, f, WallClass::Bearing, d);
  const QStringList findings = RunNValueCalculation(p, w);
  FillNValueGrid(p, w);
  SetNValueDoneFlags(p);
  p.Calc.LastCalcKind = 3;
  return findings;
}

QStringList RecalculateNValueTable(ProjectData& p, NValueWindowState& w) {
  // Picking the table page is a look: what the calculation writes is the program's own (only the N値 window and
  // sheets read it, and it records no group), and what it sorts where it stands goes back as it was, so a save
  // after a look writes what it wrote before and every sheet prints as it would have without the look.
  const ProgramWrites own(p);
  const SortedInPlace found(p);
  EmptyNValueGrid(w);
  w.DownButton = 1;
  const QStringList findings = RunNValueCalculation(p, w);
  FillNValueGrid(p, w);
  ClearNValueDoneOnFindings(p);
  found.PutBack(p);
  return findings;
}

std::optional<PageCode> NValuePageCode(int pageIndex, int storeyCount) {
  switch (pageIndex) {
    case 0:
      return PageCode::NValueTable;
    case 1:
      return PageCode::NValueFrames;
    case 2:
      return PageCode::NValueJointPlan1F;
    case 3:
      if (storeyCount == 2) return PageCode::NValueJointPlan2F;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

int NValueWheelScroll(int wheelDelta) { return -(wheelDelta / 6); }
