// Worked houses give, after the check request and the wall-quantity chain, the side-end balance worked beside
// them field by field: requirement tables, band tallies, wall ratios, the 1/4壁量 drawings and StringGrid37 to 39;
// core only, the project loaded through the program's own loader.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <algorithm>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/SideEnd.h"
#include "calc/SideEndPage.h"
#include "draw/RecordingCanvas.h"
#include "model/CalcWindowState.h"

namespace {

// Band names in band-index order, used both as JSON keys and as message tags.
const char* const kBandKeys[kQuarterBandCount] = {"N", "S", "W", "E"};

// Worked figures are exact decimals; sums of hundredths may carry binary noise.
void ExpectFigure(double actual, const QJsonValue& worked, const std::string& at) {
  // JSON numbers are turned into their decimal text before Raw reads them, so numbers and strings
  // in the worked figures go through the same parse. A 1e-9 tolerance absorbs binary noise in
  // sums.
  EXPECT_NEAR(actual, calc_test::Raw(worked.isDouble() ? QJsonValue(QString::number(worked.toDouble())) : worked),
              1e-9)
      << at;
}

// Checks each band's requirement table. Rows 1..n are the worked rows; slot n+1 holds the kind-2
// summary and slot n+2 the kind-1 summary.
void ExpectRequired(const CalcResults& c, Floor f, const QJsonObject& e, const std::string& at) {
  for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
    const std::string band = at + " " + kBandKeys[b];
    const QJsonObject x = e[QString::fromLatin1(kBandKeys[b])].toObject();
    const int n = x["n"].toInt();
    // An ASSERT here leaves only this helper, so the test goes on to its later checks.
    ASSERT_EQ(c.SideEndRequiredCount[f][b], n) << band;
    const SideEndRequiredRows& t = c.SideEndRequired[f][b];
    const QJsonArray rows = x["rows"].toArray();
    ASSERT_EQ(rows.size(), n) << band;
    for (int i = 1; i <= n; ++i) {
      const QJsonObject r = rows[i - 1].toObject();
      const SideEndRequiredRow& row = t[static_cast<std::size_t>(i)];
      const std::string at2 = band + " row " + std::to_string(i);
      // Kind is compared exactly as a double, with no tolerance.
      EXPECT_EQ(row.Kind, r["Kind"].toDouble()) << at2;
      ExpectFigure(row.Area, r["Area"], at2 + " Area");
      ExpectFigure(row.RunArea, r["RunArea"], at2 + " RunArea");
      ExpectFigure(row.Coefficient, r["Coefficient"], at2 + " Coefficient");
      ExpectFigure(row.Required, r["Required"], at2 + " Required");
    }
    // The two summary rows sit just past the last listed row, so their place moves with n.
    const SideEndRequiredRow& under = t[static_cast<std::size_t>(n) + 1];
    const SideEndRequiredRow& lean = t[static_cast<std::size_t>(n) + 2];
    const QJsonObject k2 = x["kind2_row"].toObject(), k1 = x["kind1_row"].toObject();
    ExpectFigure(under.RunArea, k2["run"], band + " kind-2 run");
    ExpectFigure(under.Required, k2["req"], band + " kind-2 required");
    ExpectFigure(under.Coefficient, k2["coef"], band + " kind-2 coefficient");
    ExpectFigure(lean.RunArea, k1["run"], band + " kind-1 run");
    ExpectFigure(lean.Required, k1["req"], band + " kind-1 required");
    ExpectFigure(lean.Coefficient, k1["coef"], band + " kind-1 coefficient");
    ExpectFigure(SideEndBandTotal(c, f, b), x["band_total"], band + " total");
    // None of the worked houses has a band with more than 40 rows.
    EXPECT_FALSE(x["more_than_40_rows"].toBool()) << band;
  }
}

void ExpectExisting(const CalcResults& c, Floor f, const QJsonObject& e, const std::string& at) {
  for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
    const std::string band = at + " " + kBandKeys[b];
    const QJsonObject x = e[QString::fromLatin1(kBandKeys[b])].toObject();
    const QJsonObject lines = x["lines"].toObject();
    // The N and S bands tally along X grid lines and the W and E bands along Y grid lines, so the
    // number of line slots depends on the band.
    const bool horizontal = b == BandN || b == BandS;
    const int last = horizontal ? kGridLineSlotsX : kGridLineSlotsY;
    // Picks the band's own array; each entry is indexed by line and then by kBandValue.
    const auto value = [&](int i) {
      const auto s = static_cast<std::size_t>(i);
      switch (b) {
        case BandN:
          return c.SideEndLxN[f][s][kBandValue];
        case BandS:
          return c.SideEndLxS[f][s][kBandValue];
        case BandW:
          return c.SideEndLyW[f][s][kBandValue];
        default:
          return c.SideEndLyE[f][s][kBandValue];
      }
    };
    for (int i = 1; i < last; ++i) {
      const QJsonValue worked = lines[QString::number(i)];
      ExpectFigure(value(i), worked.isUndefined() ? QJsonValue(QStringLiteral("0")) : worked,
                   band + " line " + std::to_string(i));
    }
    // The last slot holds the band's sum rather than a line value.
    ExpectFigure(value(last), x["sum_raw"], band + " sum");
  }
}

// Rectangles are compared with their corners put in order, as the canvas draws them.
QJsonArray Ordered(const QJsonArray& r) {
  // For example, [10, 20, 4, 8] becomes [4, 8, 10, 20].
  const int l = std::min(r[0].toInt(), r[2].toInt()), rr = std::max(r[0].toInt(), r[2].toInt());
  const int t = std::min(r[1].toInt(), r[3].toInt()), b = std::max(r[1].toInt(), r[3].toInt());
  return QJsonArray{l, t, rr, b};
}

// Three separate canvases are used, so each drawing's calls are counted on their own.
void ExpectPage(const ProjectData& p, Floor f, const QJsonObject& e, const std::string& at) {
  RecordingCanvas lines;
  DrawQuarterLines(lines, p, f);
  QJsonArray drawnLines;
  for (const CanvasCall& k : lines.CallsOf(CanvasOp::Line)) drawnLines.append(QJsonArray{k.X1, k.Y1, k.X2, k.Y2});
  EXPECT_EQ(drawnLines, e["quarter_lines"].toArray()) << at << " quarter lines";

  RecordingCanvas walls;
  // X walls are drawn before Y walls, and the worked list follows that order.
  DrawQuarterWalls(walls, p, f, DirX);
  DrawQuarterWalls(walls, p, f, DirY);
  const std::vector<CanvasCall> bars = walls.CallsOf(CanvasOp::Rectangle);
  const std::vector<CanvasCall> labels = walls.CallsOf(CanvasOp::Text);
  const QJsonArray worked = e["walls"].toArray();
  ASSERT_EQ(bars.size(), static_cast<std::size_t>(worked.size())) << at;
  std::size_t label = 0;
  for (qsizetype i = 0; i < worked.size(); ++i) {
    const QJsonObject w = worked[i].toObject();
    const CanvasCall& bar = bars[static_cast<std::size_t>(i)];
    const std::string wall = at + " wall " + std::to_string(i + 1);
    EXPECT_EQ((QJsonArray{bar.X1, bar.Y1, bar.X2, bar.Y2}), Ordered(w["rect"].toArray())) << wall;
    // Side-end walls have gray bars and other walls silver. Only side-end walls take a label, and
    // labels are used up in the order they were drawn.
    EXPECT_EQ(bar.Brush.Color, w["side_end"].toBool() ? clGray : clSilver) << wall;
    if (!w["side_end"].toBool()) continue;
    ASSERT_LT(label, labels.size()) << wall;
    const QJsonArray l = w["label"].toArray();
    const CanvasCall& t = labels[label++];
    EXPECT_EQ((QJsonArray{t.Text, t.X1, t.Y1}), l) << wall;
  }
  // Every label must have been matched, so no extra text was drawn.
  EXPECT_EQ(label, labels.size()) << at << " labels";

  RecordingCanvas values;
  WriteSideEndTally(values, p, f, DirX);
  WriteSideEndTally(values, p, f, DirY);
  QJsonArray texts;
  for (const CanvasCall& k : values.CallsOf(CanvasOp::Text))
    texts.append(QJsonArray{k.Text, k.X1, k.Y1, k.Font.Color == clBlue ? "blue" : (k.Font.Color == clBlack ? "black" : "other")});
  EXPECT_EQ(texts, e["texts"].toArray()) << at << " texts";
}

class SideEndGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(SideEndGolden, WallQuantityChainGivesTheWorkedSideEndBalance) {
  const QString name = QString::fromLatin1(GetParam());
  const QJsonObject e = calc_test::Expected(name);
  ASSERT_FALSE(e.isEmpty());
  calc_test::CheckedHouse h = calc_test::OpenAndCheck(name);
  ASSERT_TRUE(h.result.Refusal.isEmpty()) << h.result.Refusal.toStdString();
  ProjectData& p = *h.p;
  auto w = std::make_unique<CalcWindowState>();
  const StepOutcome run = RunWallQuantityCalculation(p, *w);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();

  const QJsonObject quarter = e["quarter"].toObject();
  for (const QString& floor : quarter.keys()) {
    const Floor f = floor == QStringLiteral("2F") ? Floor2F : Floor1F;
    const QJsonObject q = quarter[floor].toObject();
    const std::string at = floor.toStdString();
    ExpectRequired(p.Calc, f, q["required"].toObject(), at + " required");
    ExpectExisting(p.Calc, f, q["existing"].toObject(), at + " existing");
    ExpectPage(p, f, q["page_1_4"].toObject(), at + " page");

    // The wall ratios are the cells of StringGrid39.
    const int first = f == Floor2F ? 1 : 5;
    // StringGrid39 holds the upper floor in rows 1..4 and the lower floor in rows 5..8, one row
    // per band. Columns 2..6 hold R, E, S, W and the judgement.
    for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
      const QJsonObject r = q["wall_ratio"][QString::fromLatin1(kBandKeys[b])].toObject();
      const int row = first + b;
      EXPECT_EQ((QStringList{w->StringGrid39.Cell(2, row), w->StringGrid39.Cell(3, row), w->StringGrid39.Cell(4, row),
                             w->StringGrid39.Cell(5, row), w->StringGrid39.Cell(6, row)}),
                (QStringList{r["R"].toString(), r["E"].toString(), r["S"].toString(), r["W"].toString(),
                             r["judgement"].toString()}))
          << at << " " << kBandKeys[b];
    }
  }

  const QJsonObject grids = e["grids"].toObject();
  calc_test::ExpectGridCells(w->StringGrid38, grids["StringGrid38"].toObject(), "StringGrid38");
  calc_test::ExpectGridCells(w->StringGrid39, grids["StringGrid39"].toObject(), "StringGrid39");
  // Only a two-storey house has worked figures for the upper floor's grid.
  if (p.StoreyCount == 2) {
    calc_test::ExpectGridCells(w->StringGrid37, grids["StringGrid37"].toObject(), "StringGrid37");
  } else {
    // The worked figures leave the upper floor's grid unwritten; this program
    // gives it its headings and captions with every value cell empty.
    EXPECT_FALSE(grids.contains(QStringLiteral("StringGrid37")));
    EXPECT_EQ(calc_test::Rows(w->StringGrid37),
              (std::vector<QStringList>{{"　側端部", "　区分", "　数値", "　面積", "　必要値", "　必要計"},
                                        {"　北1/4", "", "", "", "", ""},
                                        {"　南1/4", "", "", "", "", ""},
                                        {"　西1/4", "", "", "", "", ""},
                                        {"　東1/4", "", "", "", "", ""}}));
  }

  // The pages compute their figures again when they paint: the same figures.
  const CalcResults before = p.Calc;
  // The upper floor is refreshed only when there are two storeys, as the pages would be.
  for (Floor f : {Floor2F, Floor1F}) {
    if (f == Floor2F && p.StoreyCount != 2) continue;
    RefreshSideEndPage(p, f);
  }
  // Recomputing on paint must leave the stored tallies and segments unchanged.
  EXPECT_EQ(p.Calc.SideEndLxN, before.SideEndLxN);
  EXPECT_EQ(p.Calc.SideEndLyE, before.SideEndLyE);
  EXPECT_EQ(p.Calc.BearingWallSegments, before.BearingWallSegments);
  const ResultGrid ratios = w->StringGrid39;
  // Writing the ratio grid again must give the same cells, so it does not depend on being filled
  // only once.
  FillWallRatioGrid(p, *w);
  EXPECT_EQ(w->StringGrid39, ratios);
}

// Test names use underscores, since gtest parameter names may not contain hyphens.
INSTANTIATE_TEST_SUITE_P(Houses, SideEndGolden, ::testing::Values("exact-ties", "one-storey", "two-storey-l-shape"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
