// Frame segments cut from the stored frame lines by walls, openings and columns, with the sorts they leave
// behind; core only.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "NValueFixtures.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/NValueWindowState.h"
#include "nvalue/FrameSegments.h"
#include "nvalue/NValueCalc.h"

namespace {

// Frame segments. Along X a segment runs x1..x2 on line y1; along Y from y1 (lower) up to y2 on line x1.
using Seg = std::array<int, 4>;

std::vector<Seg> Segments(const NHouse& h, Floor f, Dir d) {
  std::vector<Seg> v;
  const int n = h.p->NValue.FrameSegmentCount[f][d];
  for (int i = 1; i <= n; ++i) {
    const FrameSegment& s = h.p->NValue.FrameSegments[f][d][static_cast<std::size_t>(i)];
    v.push_back({s.X1, s.Y1, s.X2, s.Y2});
  }
  for (int i = n + 1; i <= kFrameSegmentCapacity; ++i)
    EXPECT_EQ(h.p->NValue.FrameSegments[f][d][static_cast<std::size_t>(i)], FrameSegment{}) << i;
  return v;
}

struct SegmentCase {
  const char* name;
  Dir d;
  std::function<void(NHouse&)> build;
  std::vector<Seg> expected;
};

const SegmentCase kSegmentCases[] = {
    {"a wall inside: two pieces, the second after the copied lines", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Frame(Floor1F, DirX, 400, 64, 128);
       h.Wall(Floor1F, DirX, 200, 128, 192, 20);
     },
     {{64, 200, 128, 200}, {64, 400, 128, 400}, {192, 200, 320, 200}}},
    {"a wall covering exactly or beyond leaves nothing", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Frame(Floor1F, DirX, 232, 96, 160);
       h.Wall(Floor1F, DirX, 200, 64, 320, 20);
       h.Wall(Floor1F, DirX, 232, 64, 192, 20);
     },
     {}},
    {"touching walls and a wall of no length cut nothing", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 128, 192);
       h.Wall(Floor1F, DirX, 200, 64, 128, 20);
       h.Wall(Floor1F, DirX, 200, 192, 256, 20);
       h.Wall(Floor1F, DirX, 200, 160, 160, 20);
     },
     {{128, 200, 192, 200}}},
    {"walls over either half shorten the segment", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Frame(Floor1F, DirX, 232, 64, 320);
       h.Wall(Floor1F, DirX, 200, 32, 128, 20);
       h.Wall(Floor1F, DirX, 232, 256, 384, 20);
     },
     {{128, 200, 320, 200}, {64, 232, 256, 232}}},
    {"two identical X lines: a wall cuts the first only", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Wall(Floor1F, DirX, 200, 128, 192, 20);
     },
     {{64, 200, 128, 200}, {64, 200, 320, 200}, {192, 200, 320, 200}}},
    {"two identical X lines: an opening cuts both", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Opening(Floor1F, DirX, 200, 128, 192);
     },
     {{64, 200, 128, 200}, {64, 200, 128, 200}, {192, 200, 320, 200}, {192, 200, 320, 200}}},
    {"two identical Y lines: a wall cuts both", DirY,
     [](NHouse& h) {
       h.Frame(Floor1F, DirY, 160, 896, 640);
       h.Frame(Floor1F, DirY, 160, 896, 640);
       h.Wall(Floor1F, DirY, 160, 832, 768, 20);
     },
     {{160, 896, 160, 832}, {160, 896, 160, 832}, {160, 768, 160, 640}, {160, 768, 160, 640}}},
    {"columns inside cut, a column at an end does not", DirX,
     [](NHouse& h) {
       h.Frame(Floor1F, DirX, 200, 64, 320);
       h.Column(Floor1F, 64, 200);
       h.Column(Floor1F, 128, 200);
       h.Column(Floor1F, 256, 200);
     },
     {{64, 200, 128, 200}, {128, 200, 256, 200}, {256, 200, 320, 200}}},
    {"a Y column inside cuts, a line elsewhere stays whole", DirY,
     [](NHouse& h) {
       h.Frame(Floor1F, DirY, 160, 896, 768);
       h.Frame(Floor1F, DirY, 224, 896, 768);
       h.Column(Floor1F, 160, 832);
     },
     {{160, 896, 160, 832}, {224, 896, 224, 768}, {160, 832, 160, 768}}},
    {"a line starting outside the grid yields nothing", DirX,
     [](NHouse& h) { h.Frame(Floor1F, DirX, 200, 32, 320); },
     {}},
};

TEST(FrameSegments, LinesAreCutByWallsOpeningsAndColumns) {
  for (const SegmentCase& c : kSegmentCases) {
    SCOPED_TRACE(c.name);
    NHouse h;
    c.build(h);
    BuildFrameSegments(*h.p, Floor1F);
    EXPECT_EQ(Segments(h, Floor1F, c.d), c.expected);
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

}  // namespace
