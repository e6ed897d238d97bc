// Every multiplier kind of a floor and direction shows on the wall-quantity page with its multiplier, lengths and
// total, none cut off, and the rows shown add up to the floor total; the page and its scroll range grow where the
// kinds leave 970 × 1120. Core pages on a recording canvas, and the real calculation window, offscreen.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "CalcFixtures.h"
#include "TestSupport.h"
#include "calc/CalcPages.h"
#include "calc/Unit_Calc.h"
#include "calc/WallQuantityPages.h"
#include "draw/RecordingCanvas.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "ui/Unit_PlanBox.h"

namespace {

// n quasi-bearing kinds in one direction of the lower floor, kind k a wall of k + 1 modules (k from 1) on a line of
// its own, multipliers 0.100, 0.150, … (thousandths), as the table builder leaves them.
void SetKinds(ProjectData& p, Dir d, int n) {
  CalcResults& r = p.Calc;
  WallTable& t = r.QuasiWalls[Floor1F][d];
  MultiplierKindList& kinds = r.QuasiMultiplierKinds[Floor1F][d];
  t = {};
  kinds = {};
  for (int k = 1; k <= n; ++k) {
    const int mult = 100 + 50 * (k - 1);
    const int length = 32 * (k + 1);
    if (d == DirX)
      t[static_cast<std::size_t>(k)].F = {64, 32 * k, 64 + length, 32 * k, mult, 0, 0, 0, 2, 0};
    else
      t[static_cast<std::size_t>(k)].F = {32 + 32 * k, 896, 32 + 32 * k, 896 - length, mult, 0, 0, 0, 2, 0};
    kinds[static_cast<std::size_t>(k)] = mult;
  }
  r.QuasiWallCount[Floor1F][d] = n;
  r.QuasiMultiplierKindCount[Floor1F][d] = n;
}

struct Text {
  int x, y;
  QString text;
};

std::vector<Text> PageTexts(const ProjectData& p) {
  RecordingCanvas c;
  DrawWallQuantityPage(c, p, Floor1F, WallClass::Quasi);
  std::vector<Text> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text)) out.push_back({call.X1, call.Y1, call.Text});
  return out;
}

QStringList At(const std::vector<Text>& texts, int x, int y) {
  QStringList out;
  for (const Text& t : texts)
    if (t.x == x && t.y == y) out << t.text;
  return out;
}

// The column of the n-th X kind: right to left over the page, then on right of the line-quantity column.
TEST(EveryKindRow, PlacesOfTheKinds) {
  EXPECT_EQ(KindPlace(DirX, 1), 864);
  EXPECT_EQ(KindPlace(DirX, 4), 696);
  EXPECT_EQ(KindPlace(DirX, 16), 24);
  EXPECT_EQ(KindPlace(DirX, 17), 976);
  EXPECT_EQ(KindPlace(DirX, 20), 1144);
  EXPECT_EQ(KindPlace(DirY, 1), 39);
  EXPECT_EQ(KindPlace(DirY, 24), 1074);
}

// Twelve and twenty kinds in X and in Y: each kind's multiplier, its one line length and its total at its place,
// every text on the page as sized, and the kind totals times their multipliers give the floor totals shown.
TEST(EveryKindRow, EveryKindShowsAndTheRowsAddUpToTheTotal) {
  for (int n : {12, 20}) {
    SCOPED_TRACE(std::to_string(n) + " kinds");
    auto p = CalcProject(1);
    SetKinds(*p, DirX, n);
    SetKinds(*p, DirY, n);
    RefreshWallQuantityPage(*p, Floor1F, WallClass::Quasi);
    const std::vector<Text> texts = PageTexts(*p);
    const WallPageSize size = WallQuantityPageSize(*p, Floor1F, WallClass::Quasi);
    EXPECT_EQ(size, (WallPageSize{n > 16 ? 920 + 56 * (n - 16) + 56 : 970, 1120}));

    double sumX = 0, sumY = 0;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE("kind " + std::to_string(k));
      const QString multiplier = FormatFixed((100 + 50 * (k - 1)) / 1000.0, 2);
      const QString length = FormatFixed(WallLengthMetres(32 * (k + 1), 910), 2);
      // X: the kind on horizontal line 4k − 3 (y 32k), an odd line in the left sub-column.
      const int c = KindPlace(DirX, k);
      EXPECT_EQ(At(texts, c, 172), QStringList{multiplier});
      EXPECT_EQ(At(texts, c, 8 * (4 * k - 3) + 184), QStringList{length});
      EXPECT_EQ(At(texts, c, 1072), QStringList{length});
      // Y: the kind on vertical line 4k − 3 (x 32k + 32), one stair down from its row's top.
      const int r = KindPlace(DirY, k);
      EXPECT_EQ(At(texts, 16, r + 11), QStringList{multiplier});
      EXPECT_EQ(At(texts, 32 * k + 32, r + 44), QStringList{length});
      EXPECT_EQ(At(texts, 710, r + 11), QStringList{length});
      sumX = RoundFixed(sumX + At(texts, c, 1072).value(0).toDouble() * multiplier.toDouble(), 2);
      sumY = RoundFixed(sumY + At(texts, 710, r + 11).value(0).toDouble() * multiplier.toDouble(), 2);
    }
    EXPECT_EQ(At(texts, 919, 1072), QStringList{FormatFixed(sumX, 2)});
    EXPECT_EQ(At(texts, 710, 3), QStringList{FormatFixed(sumY, 2)});
    // No row is cut: every text starts on the page and has a line of room below it.
    for (const Text& t : texts) {
      EXPECT_GE(t.x, 0) << t.text.toStdString();
      EXPECT_LE(t.x + 24, size.Width) << t.text.toStdString();
      EXPECT_LE(t.y + 14, size.Height) << t.text.toStdString();
    }
  }
}

// Past the 23rd Y kind the page grows downwards: the 25th row of lengths still has its room.
TEST(EveryKindRow, ManyYKindsMakeThePageTaller) {
  auto p = CalcProject(1);
  SetKinds(*p, DirY, 25);
  // Three lines apart (x 64, 88, …, 640), all on the plan.
  for (int k = 1; k <= 25; ++k) {
    auto& e = p->Calc.QuasiWalls[Floor1F][DirY][static_cast<std::size_t>(k)].F;
    e[0] = e[2] = 64 + 24 * (k - 1);
  }
  RefreshWallQuantityPage(*p, Floor1F, WallClass::Quasi);
  EXPECT_EQ(WallQuantityPageSize(*p, Floor1F, WallClass::Quasi), (WallPageSize{970, 45 * 25 - 6 + 60}));
  const std::vector<Text> texts = PageTexts(*p);
  EXPECT_EQ(At(texts, 16, KindPlace(DirY, 25) + 11), QStringList{QStringLiteral("1.30")});
}

// The calculation window: the 準耐力-1F page with twenty X kinds grows, its paint box and scroll range with it, so
// the kinds right of the line-quantity column are within reach; with three kinds it is 970 × 1120 again.
TEST(EveryKindRow, TheWindowsPageGrowsWithItsKinds) {
  auto savedProject = std::make_unique<ProjectData>(Project);
  auto savedGrids = std::make_unique<CalcWindowState>(CalcWindow);
  ResetProjectData(Project);
  Project.StoreyCount = 1;
  auto form = std::make_unique<TForm_Calc>();
  form->show();
  TPlanScrollBox* scroll = form->ScrollBoxOf(PageCode::CalcQuasi1F);
  QWidget* sheet = form->findChild<QWidget*>(QStringLiteral("TabSheet24"));
  ASSERT_TRUE(scroll && sheet);

  SetKinds(Project, DirX, 20);
  form->PageControl1->setCurrentIndex(0);
  form->PageControl2->setCurrentWidget(sheet);  // the user picks 準耐力-1F
  EXPECT_EQ(form->PaintBoxOf(PageCode::CalcQuasi1F)->size(), QSize(1200, 1120));
  EXPECT_EQ(scroll->HorzRange(), 1200);
  EXPECT_EQ(scroll->VertRange(), 1120);

  SetKinds(Project, DirX, 3);
  form->PageControl2->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("TabSheet21")));
  form->PageControl2->setCurrentWidget(sheet);
  EXPECT_EQ(form->PaintBoxOf(PageCode::CalcQuasi1F)->size(), QSize(970, 1120));
  EXPECT_EQ(scroll->HorzRange(), 970);

  form.reset();
  Project = *savedProject;
  CalcWindow = *savedGrids;
}

}  // namespace
