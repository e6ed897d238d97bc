#pragma once
// Small projects for the N-value tests, written at the level the calculation
// reads: bearing-wall table entries, openings, columns, quarter-method
// rectangles and stored frame lines, all in plan pixels. A position pair
// (from, to) runs along the line as the tables keep it: X elements from the
// left end, Y elements from the lower end (the larger y).

#include <QString>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/ProjectData.h"

struct NHouse {
  std::unique_ptr<ProjectData> p = std::make_unique<ProjectData>();

  explicit NHouse(int storeys = 1) {
    ResetProjectData(*p);
    p->StoreyCount = storeys;
    p->GridModule = 910;
  }

  static std::array<int, 4> Ends(Dir d, int line, int from, int to) {
    return d == DirX ? std::array{from, line, to, line} : std::array{line, from, line, to};
  }
  void Wall(Floor f, Dir d, int line, int from, int to, int multiplierTenths, int braceSize = 0, int braceDir = 0) {
    const int n = ++p->Calc.BearingWallCount[f][d];
    const auto e = Ends(d, line, from, to);
    p->Calc.BearingWalls[f][d][static_cast<std::size_t>(n)] =
        WallTableEntry{{e[0], e[1], e[2], e[3], multiplierTenths, braceSize, braceDir, 0, 0, 0}};
  }
  void Opening(Floor f, Dir d, int line, int from, int to) {
    const int n = ++p->OpeningCount[f][d];
    const auto e = Ends(d, line, from, to);
    p->Openings[f][d][static_cast<std::size_t>(n)] = PlanSegment{e[0], e[1], e[2], e[3], 3, 0, 0};
  }
  void Column(Floor f, int x, int y) {
    const int n = ++p->ColumnCount[f];
    p->Columns[f][static_cast<std::size_t>(n)] = PlanColumn{x, y, 2, 0, 0, 0};
  }
  // (x1, y1) lower left, (x2, y2) upper right.
  void Rect(Floor f, int x1, int y1, int x2, int y2) {
    const int n = ++p->QuarterRectCount[f];
    p->QuarterRects[f][static_cast<std::size_t>(n)] = PlacedRect{x1, y1, x2, y2, 1, 0, 0};
  }
  void Frame(Floor f, Dir d, int line, int from, int to, int tag = 0) {
    const int n = ++p->FrameLineCount[f][d];
    const auto e = Ends(d, line, from, to);
    p->FrameLines[f][d][static_cast<std::size_t>(n)] = FrameLine{{e[0], e[1], e[2], e[3], tag, tag, tag, tag}};
  }

  const NValueColumn& Rec(Floor f, Dir d, int i) const {
    return p->NValue.NValueColumns[f][d][static_cast<std::size_t>(i)];
  }
  const NValueRow& Row(Floor f, Dir d, int i) const { return p->NValue.NValueRows[f][d][static_cast<std::size_t>(i)]; }
  const JointMark& Mark(Floor f, Dir d, int i) const {
    return p->NValue.JointMarks[f][d][static_cast<std::size_t>(i)];
  }
  int RecordsWithLine(Floor f, Dir d) const {
    int n = 0;
    for (const NValueColumn& r : p->NValue.NValueColumns[f][d]) n += r.Line > 0;
    return n;
  }
};

// A record as the tests list it: line, position, far end, A1, corner flag.
using RecordView = std::tuple<double, double, double, double, double>;

inline std::vector<RecordView> Records(const NHouse& h, Floor f, Dir d) {
  std::vector<RecordView> v;
  for (int i = 1; i <= kNValueColumnCapacity; ++i) {
    const NValueColumn& r = h.Rec(f, d, i);
    if (r.Line > 0) v.emplace_back(r.Line, r.X1, r.X2, r.A1, r.Corner);
  }
  return v;
}

inline std::string Text(const QString& s) { return s.toStdString(); }
