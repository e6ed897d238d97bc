// Frame segments cut from the stored frame lines by walls, openings and columns, with the sorts they leave
// behind; core only.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <tuple>

#include "FrameLineHouse.h"
#include "NValueFixtures.h"
#include "TestSupport.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/ProjectImage.h"
#include "model/NValueWindowState.h"
#include "nvalue/FrameSegments.h"
#include "nvalue/NValueCalc.h"

namespace {

// The edge cases are written once along the frame and run in both directions: a position `a` along the
// frame and a line `l` across it become, along X, x = 64 + a on y = 32 + l and, along Y, y = 896 - a (the
// lower end first) on x = 64 + l. Both directions then sort their lines by l.
struct Along {
  int line, from, to;
  bool operator==(const Along&) const = default;
};

struct Plan {
  NHouse& h;
  Dir d;
  int PlanLine(int l) const { return d == DirX ? 32 + l : 64 + l; }
  int PlanAt(int a) const { return d == DirX ? 64 + a : 896 - a; }
  void Frame(int l, int from, int to, int tag = 0) { h.Frame(Floor1F, d, PlanLine(l), PlanAt(from), PlanAt(to), tag); }
  void Wall(int l, int from, int to) { h.Wall(Floor1F, d, PlanLine(l), PlanAt(from), PlanAt(to), 20); }
  void Opening(int l, int from, int to) { h.Opening(Floor1F, d, PlanLine(l), PlanAt(from), PlanAt(to)); }
  void Column(int l, int a) {
    if (d == DirX)
      h.Column(Floor1F, PlanAt(a), PlanLine(l));
    else
      h.Column(Floor1F, PlanLine(l), PlanAt(a));
  }
  // The segments of rows 1..count back along the frame.
  std::vector<Along> Segments() const {
    std::vector<Along> v;
    const NValueResults& n = h.p->NValue;
    for (int i = 1; i <= n.FrameSegmentCount[Floor1F][d]; ++i) {
      const FrameSegment& s = n.FrameSegments[Floor1F][d][static_cast<std::size_t>(i)];
      if (d == DirX)
        v.push_back({s.Y1 - 32, s.X1 - 64, s.X2 - 64});
      else
        v.push_back({s.X1 - 64, 896 - s.Y1, 896 - s.Y2});
    }
    return v;
  }
  // Rows 1..rows of the stored frame lines back along the frame.
  std::vector<Along> Lines(std::size_t rows) const {
    std::vector<Along> v;
    for (std::size_t i = 1; i <= rows; ++i) {
      const auto& f = h.p->FrameLines[Floor1F][d][i].F;
      if (d == DirX)
        v.push_back({f[1] - 32, f[0] - 64, f[2] - 64});
      else
        v.push_back({f[0] - 64, 896 - f[1], 896 - f[3]});
    }
    return v;
  }
};

// What holds after every build, whatever the input: rows 1..count start inside the grid, the rows after them
// are empty, the frame lines (fields 1-4, rows 1..count) and the wall table (rows 1..100) are sorted where
// their keys are positive.
void ExpectBuildInvariants(const ProjectData& p, Floor f, Dir d) {
  const NValueResults& n = p.NValue;
  const int count = n.FrameSegmentCount[f][d];
  ASSERT_GE(count, 0);
  ASSERT_LE(count, kFrameSegmentCapacity);
  for (int i = 1; i <= kFrameSegmentCapacity; ++i) {
    const FrameSegment& s = n.FrameSegments[f][d][static_cast<std::size_t>(i)];
    if (i > count) {
      EXPECT_EQ(s, FrameSegment{}) << "row " << i;
      continue;
    }
    EXPECT_TRUE(s.X1 >= 64 && s.X1 <= 672 && s.Y1 >= 32 && s.Y1 <= 896) << "row " << i;
  }
  const std::size_t k1 = d == DirX ? 1 : 0, k2 = d == DirX ? 0 : 1;
  auto sorted = [&](const auto& rows, int n, const char* what) {
    for (int i = 1; i < n; ++i) {
      const auto& a = rows[static_cast<std::size_t>(i)].F;
      const auto& b = rows[static_cast<std::size_t>(i + 1)].F;
      if (a[k1] <= 0 || b[k1] <= 0) continue;
      EXPECT_TRUE(a[k1] < b[k1] || (a[k1] == b[k1] && (a[k2] <= b[k2] || b[k2] <= 0))) << what << " row " << i;
    }
  };
  sorted(p.FrameLines[f][d], std::clamp(p.FrameLineCount[f][d], 0, kFrameLineCapacity), "frame lines");
  sorted(p.Calc.BearingWalls[f][d], kWallTableCapacity, "walls");
}

struct SegmentCase {
  const char* name;
  std::function<void(Plan&)> build;
  std::vector<Along> expected;
  std::optional<std::vector<Along>> expectedY = std::nullopt;  // where the Y direction differs
  std::vector<Along> lines = {};  // when given, the stored frame lines' first rows after the build
};

// A full frame-line list: 50 lines stored from the last line to the first.
void FiftyLinesBackwards(Plan& p) {
  for (int k = 49; k >= 0; --k) p.Frame(12 * k, 0, 64);
}
std::vector<Along> FiftyLinesInOrder() {
  std::vector<Along> v;
  for (int k = 0; k < 50; ++k) v.push_back({12 * k, 0, 64});
  return v;
}

const SegmentCase kSegmentCases[] = {
    // Walls.
    {"a wall inside: two pieces, the second in the row after the copied lines",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Frame(160, 0, 64);
       p.Wall(96, 64, 128);
     },
     {{96, 0, 64}, {160, 0, 64}, {96, 128, 256}}},
    {"a wall over the end: the segment ends at the wall's start",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Wall(96, 192, 320);
     },
     {{96, 0, 192}}},
    {"a wall over the start: the segment starts at the wall's end",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Wall(96, 0, 64);
     },
     {{96, 64, 256}}},
    {"a wall exactly over a line and a longer one over another: nothing is left",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Frame(160, 32, 96);
       p.Wall(96, 0, 256);
       p.Wall(160, 0, 128);
     },
     {}},
    {"walls touching either end and a wall of no length cut nothing",
     [](Plan& p) {
       p.Frame(96, 64, 128);
       p.Wall(96, 0, 64);
       p.Wall(96, 128, 192);
       p.Wall(96, 96, 96);
     },
     {{96, 64, 128}}},
    // Identical lines.
    {"two identical lines, a wall inside: X cuts the first only, Y both",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Frame(96, 0, 256);
       p.Wall(96, 64, 128);
     },
     {{96, 0, 64}, {96, 0, 256}, {96, 128, 256}},
     std::vector<Along>{{96, 0, 64}, {96, 0, 64}, {96, 128, 256}, {96, 128, 256}}},
    {"two identical lines, an opening inside: both are cut",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Frame(96, 0, 256);
       p.Opening(96, 64, 128);
     },
     {{96, 0, 64}, {96, 0, 64}, {96, 128, 256}, {96, 128, 256}}},
    {"a wall and then an opening on one line",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Wall(96, 32, 64);
       p.Opening(96, 160, 192);
     },
     {{96, 0, 32}, {96, 64, 160}, {96, 192, 256}}},
    // Columns.
    {"a column inside: two segments meeting at it",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Column(96, 128);
     },
     {{96, 0, 128}, {96, 128, 256}}},
    {"columns at the ends change nothing",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Column(96, 0);
       p.Column(96, 256);
     },
     {{96, 0, 256}}},
    {"two columns inside: three segments, each new piece at the end of the table",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Column(96, 192);
       p.Column(96, 64);
     },
     {{96, 0, 64}, {96, 192, 256}, {96, 64, 192}}},
    // Lines apart.
    {"a line away from every wall, opening and column stays whole",
     [](Plan& p) {
       p.Frame(96, 0, 256);
       p.Wall(160, 0, 256);
       p.Opening(224, 64, 128);
       p.Column(288, 128);
     },
     {{96, 0, 256}}},
    {"a line starting outside the grid yields nothing",
     [](Plan& p) { p.Frame(96, -32, 256); },
     {}},
    {"no frame lines: no segments, the wall table sorted all the same",
     [](Plan& p) {
       p.Wall(160, 64, 128);
       p.Wall(96, 128, 192);
       p.Wall(96, 0, 64);
     },
     {}},
    {"lines on several rows come out sorted by line before the cut",
     [](Plan& p) {
       p.Frame(224, 0, 128);
       p.Frame(96, 0, 128);
       p.Frame(160, 0, 128);
       p.Column(96, 64);
     },
     {{96, 0, 64}, {160, 0, 128}, {224, 0, 128}, {96, 64, 128}}},
    // The count at its ends.
    {"a count of 50: every row of the list is sorted, the last included, and all 50 are copied",
     FiftyLinesBackwards, FiftyLinesInOrder(), std::nullopt, FiftyLinesInOrder()},
    {"a count of 0: the filled rows are no frame lines, stay unsorted and give no segment; the walls are sorted",
     [](Plan& p) {
       p.Frame(160, 0, 64);
       p.Frame(96, 0, 128);
       p.h.p->FrameLineCount[Floor1F][p.d] = 0;
       p.Wall(160, 0, 64);
       p.Wall(96, 64, 128);
     },
     {},
     std::nullopt,
     {{160, 0, 64}, {96, 0, 128}}},
};

TEST(FrameSegments, EdgeCasesOfBothDirections) {
  for (const SegmentCase& c : kSegmentCases)
    for (Dir d : {DirX, DirY}) {
      SCOPED_TRACE(testing::Message() << c.name << (d == DirX ? " (X)" : " (Y)"));
      NHouse h;
      Plan plan{h, d};
      c.build(plan);
      BuildFrameSegments(*h.p, Floor1F);
      EXPECT_EQ(plan.Segments(), d == DirY && c.expectedY ? *c.expectedY : c.expected);
      if (!c.lines.empty()) EXPECT_EQ(plan.Lines(c.lines.size()), c.lines);
      ExpectBuildInvariants(*h.p, Floor1F, d);
      // The other direction had nothing to cut.
      EXPECT_EQ(h.p->NValue.FrameSegmentCount[Floor1F][d == DirX ? DirY : DirX], 0);
      EXPECT_EQ(h.p->NValue.FrameSegmentOverflow[Floor1F][d], 0);
    }
}

// Lines and walls from a damaged file go through the steps as stored; every sweep of the walls runs over the
// table's fixed rows, so even a reversed wall that keeps splitting the pieces it makes stops at row 100.
TEST(FrameSegments, DamagedInputGoesThroughAsStored) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(d == DirX ? "X" : "Y");
    {
      // A reversed line stays reversed; around a wall it is taken as wholly covered.
      NHouse h;
      Plan plan{h, d};
      plan.Frame(96, 256, 0);
      plan.Frame(160, 256, 0);
      plan.Wall(160, 64, 128);
      BuildFrameSegments(*h.p, Floor1F);
      EXPECT_EQ(plan.Segments(), (std::vector<Along>{{96, 256, 0}}));
    }
    {
      // A row beyond the count stays out of the sort: it is not brought into the counted rows, and the row
      // keeps its place and all its fields.
      NHouse h;
      Plan plan{h, d};
      plan.Frame(160, 0, 64, 1);
      plan.Frame(96, 0, 128, 2);
      h.p->FrameLineCount[Floor1F][d] = 1;
      const FrameLine past = h.p->FrameLines[Floor1F][d][2];
      BuildFrameSegments(*h.p, Floor1F);
      EXPECT_EQ(plan.Segments(), (std::vector<Along>{{160, 0, 64}}));
      EXPECT_EQ(h.p->FrameLines[Floor1F][d][2], past);
    }
    {
      // A reversed wall inside a line: its piece meets it again. Along X the wall splits one row and stops;
      // along Y every piece is split again until the table is full.
      NHouse h;
      Plan plan{h, d};
      plan.Frame(96, 0, 256);
      plan.Wall(96, 128, 64);
      BuildFrameSegments(*h.p, Floor1F);
      const std::vector<Along> rows = plan.Segments();
      if (d == DirX) {
        EXPECT_EQ(rows, (std::vector<Along>{{96, 0, 128}, {96, 64, 256}}));
        EXPECT_EQ(h.p->NValue.FrameSegmentOverflow[Floor1F][d], 0);
      } else {
        ASSERT_EQ(rows.size(), 100u);
        EXPECT_EQ(rows[0], (Along{96, 0, 128}));
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], (Along{96, 64, 128})) << "row " << i + 1;
        EXPECT_EQ(h.p->NValue.FrameSegmentOverflow[Floor1F][d], 1);
      }
      ExpectBuildInvariants(*h.p, Floor1F, d);
    }
  }
}

// Capacity: 50 identical lines cut by one opening make exactly 100 pieces; a second opening inside the
// pieces would need rows 101..150, which are stored nowhere (the pieces they were cut from end at the
// opening all the same). A third opening over the whole line then leaves no segment at all, so the
// segment finding is the calculation's only one, and it keeps the N-value done flags at 0.
struct CapacityCase {
  const char* name;
  std::vector<std::pair<int, int>> openings;
  int count, overflow;
  std::vector<Along> rows51To100;  // each of these rows, when the table holds them
};

const CapacityCase kCapacityCases[] = {
    {"one opening: exactly 100 pieces", {{64, 96}}, 100, 0, {{96, 96, 256}}},
    {"a second opening: the 101st piece has no row", {{64, 96}, {160, 192}}, 100, 50, {{96, 96, 160}}},
    {"a third opening over the whole line", {{64, 96}, {160, 192}, {0, 256}}, 0, 50, {}},
};

TEST(FrameSegments, OneHundredPiecesAgainstOneHundredAndOne) {
  for (const CapacityCase& c : kCapacityCases)
    for (Dir d : {DirX, DirY}) {
      SCOPED_TRACE(testing::Message() << c.name << (d == DirX ? " (X)" : " (Y)"));
      NHouse h;
      Plan plan{h, d};
      for (int k = 0; k < 50; ++k) plan.Frame(96, 0, 256);
      for (auto [from, to] : c.openings) plan.Opening(96, from, to);
      BuildFrameSegments(*h.p, Floor1F);
      ExpectBuildInvariants(*h.p, Floor1F, d);
      EXPECT_EQ(h.p->NValue.FrameSegmentCount[Floor1F][d], c.count);
      EXPECT_EQ(h.p->NValue.FrameSegmentOverflow[Floor1F][d], c.overflow);
      const std::vector<Along> rows = plan.Segments();
      for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], (i < 50 ? Along{96, 0, 64} : c.rows51To100[0])) << "row " << i + 1;

      const QString finding = QStringLiteral("1階") + (d == DirX ? "X" : "Y") +
                              QStringLiteral("方向のフレーム線の分割が100を超えています。超えた分は計算されていません！");
      h.p->Calc.CalcDone_1Storey[4] = 1;
      h.p->Calc.CalcDone_2Storey[4] = 1;
      NValueWindowState w;
      const QStringList findings = RunNValueCalculation(*h.p, w);
      EXPECT_EQ(findings.contains(finding), c.overflow > 0);
      if (c.count == 0) {
        EXPECT_EQ(findings, QStringList{finding});
        ClearNValueDoneOnFindings(*h.p);
        EXPECT_EQ(h.p->Calc.CalcDone_1Storey[4], 0);
        EXPECT_EQ(h.p->Calc.CalcDone_2Storey[4], 0);
      }
    }
}

// The kept segments become elements in slots W + i, after the walls and before the openings, each with no
// multiplier and no brace.
TEST(FrameSegments, SegmentsTakeTheSlotsAfterTheWalls) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(d == DirX ? "X" : "Y");
    NHouse h;
    Plan plan{h, d};
    plan.Frame(96, 0, 256);
    plan.Wall(96, 64, 128);
    plan.Wall(160, 0, 64);
    plan.Opening(224, 0, 64);
    ComputeNValues(*h.p, DirX);
    ComputeNValues(*h.p, d);
    const NValueElementList& e = h.p->NValue.NValueElements[Floor1F][d];
    auto at = [&](int slot) {
      const NValueElement& x = e[static_cast<std::size_t>(slot)];
      return std::tuple(x.Line, x.X1, x.X2, x.NonWall, x.Multiplier);
    };
    const double l96 = plan.PlanLine(96), l224 = plan.PlanLine(224);
    EXPECT_EQ(at(3), std::tuple(l96, double(plan.PlanAt(0)), double(plan.PlanAt(64)), 1.0, 0.0));
    EXPECT_EQ(at(4), std::tuple(l96, double(plan.PlanAt(128)), double(plan.PlanAt(256)), 1.0, 0.0));
    EXPECT_EQ(at(5), std::tuple(l224, double(plan.PlanAt(0)), double(plan.PlanAt(64)), 1.0, 0.0));
    EXPECT_EQ(e[6], NValueElement{});
  }
}

// A frame segment is an element with no multiplier: a frame line beside a wall
// gives the wall's end column the whole multiplier.
TEST(FrameSegments, SegmentsBecomeElementsOfTheirFrames) {
  NHouse h;
  h.Frame(Floor1F, DirX, 896, 64, 256);
  h.Wall(Floor1F, DirX, 896, 64, 128, 20);
  ComputeNValuesX(*h.p);
  EXPECT_EQ(Records(h, Floor1F, DirX),
            (std::vector<RecordView>{{896, 64, 128, 2.0, 0}, {896, 128, 256, 2.0, 0}, {896, 256, 0, 0.0, 0}}));
  EXPECT_EQ(h.Rec(Floor1F, DirX, 2).NonWall, 1.0);
}

using Seg = std::array<int, 4>;

TEST(FrameSegments, WallTablesAndFrameLinesStaySorted) {
  NHouse h(2);
  h.Wall(Floor2F, DirX, 800, 128, 192, 20);
  h.Wall(Floor2F, DirX, 600, 192, 256, 30);
  h.Wall(Floor2F, DirX, 800, 64, 128, 25);
  h.Wall(Floor2F, DirY, 160, 896, 832, 20);
  h.Wall(Floor2F, DirY, 96, 800, 768, 20);
  h.Wall(Floor2F, DirY, 96, 896, 832, 20);
  h.Frame(Floor2F, DirY, 300, 800, 700, 1);
  h.Frame(Floor2F, DirY, 200, 800, 700, 2);
  h.Frame(Floor2F, DirY, 200, 600, 500, 3);
  BuildFrameSegments(*h.p, Floor2F);
  auto walls = [&](Dir d) {
    std::vector<Seg> v;
    for (int i = 1; i <= h.p->Calc.BearingWallCount[Floor2F][d]; ++i) {
      const WallTableEntry& w = h.p->Calc.BearingWalls[Floor2F][d][static_cast<std::size_t>(i)];
      v.push_back({w.F[0], w.F[1], w.F[2], w.F[4]});
    }
    return v;
  };
  EXPECT_EQ(walls(DirX), (std::vector<Seg>{{192, 600, 256, 30}, {64, 800, 128, 25}, {128, 800, 192, 20}}));
  EXPECT_EQ(walls(DirY), (std::vector<Seg>{{96, 800, 96, 20}, {96, 896, 96, 20}, {160, 896, 160, 20}}));
  const auto& lines = h.p->FrameLines[Floor2F][DirY];
  EXPECT_EQ(lines[1], (FrameLine{{200, 600, 200, 500, 1, 1, 1, 1}}));
  EXPECT_EQ(lines[2], (FrameLine{{200, 800, 200, 700, 2, 2, 2, 2}}));
  EXPECT_EQ(lines[3], (FrameLine{{300, 800, 300, 700, 3, 3, 3, 3}}));
}

// Walls with equal starts on one line keep their table order in the records.
TEST(FrameSegments, EqualStartsKeepTheirTableOrder) {
  NHouse h;
  h.Wall(Floor1F, DirX, 896, 64, 128, 30);
  h.Wall(Floor1F, DirX, 800, 64, 128, 10);
  h.Wall(Floor1F, DirX, 896, 64, 96, 20);  // same start as the first
  ComputeNValuesX(*h.p);
  EXPECT_EQ(h.Rec(Floor1F, DirX, 3).X2, 128);
  EXPECT_EQ(h.Rec(Floor1F, DirX, 4).X2, 96);
}

TEST(FrameSegments, ASaveAfterACalculationHoldsTheSortedFrameLines) {
  NHouse h;
  h.Frame(Floor1F, DirX, 800, 64, 128, 7);
  h.Frame(Floor1F, DirX, 700, 96, 160, 8);
  h.Frame(Floor1F, DirX, 700, 64, 96, 9);
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  BuildProjectImage(*h.p, GeneralItemsFromImage(*h.p));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sorted.jk2"));
  QString error;
  ASSERT_TRUE(WriteProjectFile(path, *h.p, &error)) << error.toStdString();
  ProjectData current;
  ResetProjectData(current);
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError fileError;
  ASSERT_TRUE(LoadProjectFile(path, current, *loaded, &fileError));
  const auto& lines = loaded->FrameLines[Floor1F][DirX];
  EXPECT_EQ(loaded->FrameLineCount[Floor1F][DirX], 3);
  EXPECT_EQ(lines[1], (FrameLine{{64, 700, 96, 700, 7, 7, 7, 7}}));
  EXPECT_EQ(lines[2], (FrameLine{{96, 700, 160, 700, 8, 8, 8, 8}}));
  EXPECT_EQ(lines[3], (FrameLine{{64, 800, 128, 800, 9, 9, 9, 9}}));
}

// The stored file: open, calculate (the N-value button's calculation), save, as the program does them.
struct Cycle {
  std::unique_ptr<ProjectData> p;
  QByteArray saved;
};

Cycle OpenCalculateSave(const QByteArray& bytes) {
  Cycle c{std::make_unique<ProjectData>(), {}};
  ResetProjectData(*c.p);
  ProjectFileError error;
  EXPECT_TRUE(ReadProjectText(bytes, *c.p, &error) && ApplyLoadedProject(*c.p, &error)) << error.Reason.toStdString();
  NValueWindowState w;
  RunNValueCalculation(*c.p, w);
  BuildProjectImage(*c.p, GeneralItemsFromImage(*c.p));
  EXPECT_TRUE(EncodeProjectText(*c.p, &c.saved, &error)) << error.Reason.toStdString();
  return c;
}

// frame_lines.jk2 (made by make_frame_lines.py) holds unsorted frame lines on both floors and in both
// directions, each row with its own fields 5-8.
TEST(FrameSegments, AStoredFileKeepsFieldsFiveToEightInTheirRows) {
  QFile f(TestDataPath(QStringLiteral("frame_lines.jk2")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray original = f.readAll();
  const Cycle first = OpenCalculateSave(original);

  using Rows = std::vector<FrameLine>;
  auto rows = [&](const ProjectData& p, Floor fl, Dir d) {
    Rows v;
    for (int i = 1; i <= p.FrameLineCount[fl][d]; ++i) v.push_back(p.FrameLines[fl][d][static_cast<std::size_t>(i)]);
    return v;
  };
  const Rows x1{{{96, 704, 288, 704, 11, 12, 13, 14}},
                {{288, 704, 480, 704, 21, 22, 23, 24}},
                {{96, 800, 480, 800, 31, 32, 33, 34}},
                {{64, 896, 480, 896, 41, 42, 43, 44}}};
  const Rows x2{{{96, 576, 480, 576, -1, 0, 7, 100}}, {{96, 640, 160, 640, 5, 6, 7, 8}},
                {{160, 640, 320, 640, 9, 10, 11, 12}}};
  const Rows y1{{{96, 800, 96, 704, 1, 1, 1, 1}}, {{96, 896, 96, 800, 2, 2, 2, 2}},
                {{480, 896, 480, 704, 3, 3, 3, 3}}};
  const Rows y2{{{96, 704, 96, 576, 7, 7, 0, 0}}, {{320, 704, 320, 576, 8, 0, 8, 0}}};

  // The saved file read back: fields 1-4 sorted, 5-8 where they were.
  const Cycle second = OpenCalculateSave(first.saved);
  EXPECT_EQ(rows(*second.p, Floor1F, DirX), x1);
  EXPECT_EQ(rows(*second.p, Floor2F, DirX), x2);
  EXPECT_EQ(rows(*second.p, Floor1F, DirY), y1);
  EXPECT_EQ(rows(*second.p, Floor2F, DirY), y2);
  // The segments were cut from them: the 1F X line at y 704 meets the column at x 288 at its end only, the
  // 1F X opening takes 160..224 out of the line at y 800, the 2F column at (96, 640) cuts nothing along X.
  EXPECT_EQ(second.p->NValue.FrameSegmentCount[Floor1F][DirX], 5);
  EXPECT_EQ(second.p->NValue.FrameSegments[Floor1F][DirX][5], (FrameSegment{224, 800, 480, 800}));

  // Only fields 1-4 of the frame-line rows changed, and a second cycle writes the same bytes.
  const QList<QByteArray> before = original.split('\n'), after = first.saved.split('\n');
  ASSERT_EQ(before.size(), after.size());
  std::vector<int> changed;
  for (int i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) changed.push_back(i + 1);
  EXPECT_FALSE(changed.empty());
  for (int line : changed) {
    bool inFields1To4 = false;
    for (int b : {79, 82, 91, 94}) {
      const int offset = line - ProjectBlock(b).FirstLine;
      if (offset >= 8 && offset < 51 * 8 && offset % 8 < 4) inFields1To4 = true;
    }
    EXPECT_TRUE(inFields1To4) << "line " << line;
  }
  EXPECT_EQ(second.saved, first.saved);
}

// A filled row past a frame-line list's count (a line taken out by lowering the count, or a file written
// elsewhere) is no frame line: the calculation sorts the counted rows only, so the row neither comes into the
// count nor pushes a counted line out of it, and the save writes it as the file held it. The print house with
// the 1F X count 2 over three filled rows (block 79 from line 33705), the two counted ones out of order.
TEST(FrameSegments, ARowPastTheCountStaysOutOfTheSort) {
  QFile f(TestDataPath(QStringLiteral("print_house_frames.jk2")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines[202].trimmed(), QByteArray("2"));  // line 203: the 1F X count
  const int rows[3][8] = {{64, 896, 672, 896, 5, 6, 7, 8}, {64, 512, 672, 512, 1, 1, 1, 1}, {64, 32, 672, 32, 9, 9, 9, 9}};
  ASSERT_EQ(ProjectBlock(79).FirstLine + 8, 33705);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 8; ++k) lines[33704 + 8 * r + k] = QByteArray::number(rows[r][k]) + '\r';
  const Cycle c = OpenCalculateSave(lines.join('\n'));

  ASSERT_EQ(c.p->FrameLineCount[Floor1F][DirX], 2);
  const auto& stored = c.p->FrameLines[Floor1F][DirX];
  EXPECT_EQ(stored[1], (FrameLine{{64, 512, 672, 512, 5, 6, 7, 8}}));
  EXPECT_EQ(stored[2], (FrameLine{{64, 896, 672, 896, 1, 1, 1, 1}}));
  EXPECT_EQ(stored[3], (FrameLine{{64, 32, 672, 32, 9, 9, 9, 9}}));
  // The frames calculated are the two counted lines: no segment lies on the first grid row.
  const NValueResults& n = c.p->NValue;
  for (int i = 1; i <= n.FrameSegmentCount[Floor1F][DirX]; ++i)
    EXPECT_NE(n.FrameSegments[Floor1F][DirX][static_cast<std::size_t>(i)].Y1, 32) << "segment " << i;
  // The save holds the sorted counted rows and the third as the file held it.
  const QList<QByteArray> saved = c.saved.split('\n');
  const int expected[3][8] = {{64, 512, 672, 512, 5, 6, 7, 8}, {64, 896, 672, 896, 1, 1, 1, 1}, {64, 32, 672, 32, 9, 9, 9, 9}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(saved[33704 + 8 * r + k].trimmed().toInt(), expected[r][k]) << "row " << r + 1 << " field " << k + 1;
  // A row past the count of a file whose counted rows are sorted stays out of the sort on every calculation.
  EXPECT_EQ(OpenCalculateSave(c.saved).saved, c.saved);
}

TEST(FrameSegments, AHouseWithFrameLinesWorkedByHand) {
  NHouse h;
  BuildFrameLineHouse(h);
  NValueWindowState w;
  EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());

  auto expect = [&](Dir d, const auto& rows) {
    const int count = static_cast<int>(std::size(rows));
    ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][d], count);
    for (int i = 1; i <= count; ++i) {
      SCOPED_TRACE(testing::Message() << (d == DirX ? "X" : "Y") << " row " << i);
      const WorkedRow& e = rows[i - 1];
      const NValueRow& r = h.Row(Floor1F, d, i);
      EXPECT_EQ(Text(r.Line), e.line);
      EXPECT_EQ(Text(r.Position), e.position);
      EXPECT_EQ(Text(r.Corner), e.corner);
      EXPECT_EQ(Text(r.A1), e.a1);
      EXPECT_EQ(Text(r.Correction), e.correction);
      EXPECT_EQ(Text(r.N), e.n);
      EXPECT_EQ(Text(r.Hardware), e.hardware);
    }
  };
  expect(DirX, kWorkedX);
  expect(DirY, kWorkedY);
  // The frames the segments make are named and captioned like any other.
  EXPECT_EQ(Text(w.Caption(1)), "Y0通");
  EXPECT_EQ(Text(w.Caption(2)), "Y4通");
  EXPECT_EQ(Text(w.Caption(25)), "X0通");
  EXPECT_EQ(Text(w.Caption(26)), "X3通");
  EXPECT_EQ(Text(w.Caption(27)), "X6通");
  // Segment columns get their joint marks: the column at (224, 768) and the free frame end at (160, 768).
  EXPECT_EQ(h.Mark(Floor1F, DirX, 4), (JointMark{224, 768, 1}));
  EXPECT_EQ(h.Mark(Floor1F, DirY, 6), (JointMark{160, 768, 1}));
}

}  // namespace
