// The worked one-storey house of the acceptance data: its centre of gravity, ratios, gravity page, 重 mark and both
// gravity grids, with the centre of rigidity and the torsion sums fed from the case itself; core only.

#include <gtest/gtest.h>

#include "balance/Gravity.h"
#include "balance/GravityDrawing.h"
#include "calc/CalcFixtures.h"
#include "draw/RecordingCanvas.h"
#include "model/EccentricityWindowState.h"

using namespace calc_test;

namespace {

const QString kCase = QStringLiteral("balance/one-storey-eccentricity");

// The expected data holds most results as two-decimal text, so values are compared after the same
// fixed formatting; for example, 13.648 becomes "13.65".
QString Fixed2(double v) { return FormatFixed(v, 2); }

// The test feeds the case's plan origins, centres of rigidity and torsion sums into the opened
// house, runs the gravity step and the grid fill, then compares each floor's rectangles, page
// drawing, sums, ratios, 重 mark and grid with the case's strings.
TEST(GravityAcceptance, OneStoreyEccentricityHouse) {
  const QJsonObject expected = Expected(kCase);
  ASSERT_FALSE(expected.isEmpty());
  CheckedHouse h = OpenAndCheck(kCase);
  ProjectData& p = *h.p;
  const QJsonObject ecc = expected["eccentricity"].toObject();
  const QJsonObject origins = ecc["origins"].toObject();
  const QJsonObject floors = ecc["floors"].toObject();

  // What the plan-origin, rigidity and torsion steps leave, as the case gives it.
  BalanceResults& b = p.Balance;
  b.GravityPlanOriginX = origins["GravityPlanOriginX"].toInt();
  b.GravityPlanOriginY = origins["GravityPlanOriginY"].toInt();
  b.RigidityPlanOriginX = origins["RigidityPlanOriginX"].toInt();
  b.RigidityPlanOriginY = origins["RigidityPlanOriginY"].toInt();
  b.ColumnExtentMaxX = origins["ColumnExtentMaxX"].toInt();
  b.ColumnExtentMinY = origins["ColumnExtentMinY"].toInt();
  // The per-floor extents are brace-filled in 1F, 2F order, so the first entry must be the 1F
  // value.
  b.ColumnExtentMaxXOfFloor = {origins["ColumnExtentMaxX_1F"].toInt(), origins["ColumnExtentMaxX_2F"].toInt()};
  b.ColumnExtentMinYOfFloor = {origins["ColumnExtentMinY_1F"].toInt(), origins["ColumnExtentMinY_2F"].toInt()};
  for (Floor f : {Floor1F, Floor2F}) {
    const QJsonObject fl = floors[f == Floor1F ? "1F" : "2F"].toObject();
    const QJsonObject centre = fl["centre"].toObject();
    // The unrounded Xs_raw is preferred when the case has it, so the calculation starts from the
    // exact centre rather than its two-decimal display.
    b.Eccentricity[f].RigidityCentreX =
        centre.contains("Xs_raw") ? Raw(centre["Xs_raw"]) : Raw(centre["Xs"]);
    b.Eccentricity[f].RigidityCentreY =
        centre.contains("Ys_raw") ? Raw(centre["Ys_raw"]) : Raw(centre["Ys"]);
    const QJsonObject torsion = fl["torsion"].toObject();
    // Each floor's torsion sums go into slot 110 of the Y terms and slot 78 of the X terms; the KR
    // check below adds exactly these two slots, so both places must name the same indices.
    b.TorsionTermsY[f][110] = Raw(torsion["sum_LxYbar2"]);
    b.TorsionTermsX[f][78] = Raw(torsion["sum_LyXbar2"]);
  }
  // The wall sums come from the check request's tallies.
  EXPECT_EQ(Fixed2(p.Calc.BearingQuantityPerLineX[Floor1F][110]), "13.65");
  EXPECT_EQ(Fixed2(p.Calc.BearingQuantityPerLineY[Floor1F][78]), "5.46");

  // A fresh window state receives the filled grids, so the grid checks see only what
  // FillGravityGrid wrote here.
  EccentricityWindowState w;
  // The calculation and the grid fill both run 2F before 1F, the same order the window test uses.
  CalcGravityAndEccentricity(p, Floor2F);
  CalcGravityAndEccentricity(p, Floor1F);
  FillGravityGrid(p, w, Floor2F);
  FillGravityGrid(p, w, Floor1F);

  for (Floor f : {Floor1F, Floor2F}) {
    const std::string at = f == Floor1F ? "1F" : "2F";
    SCOPED_TRACE(at);
    const QJsonObject fl = floors[QString::fromStdString(at)].toObject();
    const QJsonObject g = fl["gravity"].toObject();
    const FloorGravity& fg = b.Gravity.Floors[f];
    const FloorEccentricity& e = b.Eccentricity[f];

    const QJsonArray rects = g["rects"].toArray();
    // The count must match before the loop, because each case entry's n is used directly as an
    // index into the floor's rectangles and result arrays.
    EXPECT_EQ(CentroidRectCountOf(p, f), rects.size());
    RecordingCanvas page;
    DrawGravityPage(page, p, f);
    const auto texts = page.CallsOf(CanvasOp::Text);
    const auto lines = page.CallsOf(CanvasOp::Line);
    for (const QJsonValue& v : rects) {
      const QJsonObject r = v.toObject();
      const int n = r["n"].toInt();
      const auto i = static_cast<std::size_t>(n);
      SCOPED_TRACE(n);
      const CentroidHalves halves = CentroidHalvesOf(p.CentroidRects[f][i]);
      EXPECT_EQ(halves.HalfW, r["halfW"].toInt());
      EXPECT_EQ(halves.HalfH, r["halfH"].toInt());
      EXPECT_EQ(fg.CentroidCoordsX[i], r["X_text"].toString());
      EXPECT_EQ(fg.CentroidCoordsY[i], r["Y_text"].toString());
      EXPECT_EQ(Fixed2(fg.GravityAreas[i]), r["area"].toString());
      EXPECT_NEAR(fg.GravityMomentsX[i], Raw(r["AwX_raw"]), 1e-9);
      EXPECT_NEAR(fg.GravityMomentsY[i], Raw(r["AwY_raw"]), 1e-9);
      EXPECT_EQ(FormatFixed(CentroidKindWeight(f, p.CentroidRects[f][i].Kind), 1), r["weight"].toString());
      EXPECT_EQ(CentroidRectLookOf(f, p.CentroidRects[f][i].Kind) == CentroidRectLook::Crossed,
                r["crossed"].toBool());
      const QJsonObject dx = r["dim_X"].toObject(), dy = r["dim_Y"].toObject();
      EXPECT_EQ(fg.CentroidDimRowsX[i], dx["row"].toInt());
      EXPECT_EQ(fg.CentroidDimLabelLeftsX[i], dx["label_left"].toInt());
      EXPECT_EQ(fg.CentroidDimLabelTopsX[i], dx["label_top"].toInt());
      EXPECT_EQ(fg.CentroidDimColsY[i], dy["col"].toInt());
      EXPECT_EQ(fg.CentroidDimLabelLeftsY[i], dy["label_left"].toInt());
      EXPECT_EQ(fg.CentroidDimLabelTopsY[i], dy["label_top"].toInt());
      // On the page: the label, then both lines with their ends.
      const QJsonArray labelAt = r["label_at"].toArray();
      // The label is located by its text alone (the first call that matches), and only its
      // position is then compared.
      const auto label = std::find_if(texts.begin(), texts.end(), [&](const CanvasCall& c) {
        return c.Text == r["label"].toString();
      });
      ASSERT_NE(label, texts.end());
      EXPECT_EQ(label->X1, labelAt[0].toInt());
      EXPECT_EQ(label->Y1, labelAt[1].toInt());
      // Both dimension lines are checked with any_of, so their drawing order and position in the
      // call list do not matter, only that one line call has the exact ends.
      for (const QJsonObject& dim : {dx, dy}) {
        const QJsonArray ends = dim["line"].toArray();
        const int x1 = ends[0].toArray()[0].toInt(), y1 = ends[0].toArray()[1].toInt();
        const int x2 = ends[1].toArray()[0].toInt(), y2 = ends[1].toArray()[1].toInt();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CanvasCall& c) {
          return c.X1 == x1 && c.Y1 == y1 && c.X2 == x2 && c.Y2 == y2;
        })) << "line " << x1 << "," << y1 << " " << x2 << "," << y2;
      }
    }

    // These two constants index slots in the same per-floor arrays that hold totals instead of a
    // rectangle: one for the floor and one for both floors.
    const auto sum = static_cast<std::size_t>(kCentroidFloorSum);
    const auto both = static_cast<std::size_t>(kCentroidBothFloorsSum);
    EXPECT_NEAR(fg.GravityAreas[sum], Raw(g["sum_Aw_raw"]), 1e-9);
    EXPECT_EQ(Fixed2(fg.GravityMomentsX[sum]), g["sum_AwX"].toString());
    EXPECT_EQ(Fixed2(fg.GravityMomentsY[sum]), g["sum_AwY"].toString());
    // The both-floor totals are checked only for floors whose case data lists them.
    if (g.contains("both_Aw")) {
      EXPECT_EQ(Fixed2(fg.GravityAreas[both]), g["both_Aw"].toString());
      EXPECT_EQ(Fixed2(fg.GravityMomentsX[both]), g["both_AwX"].toString());
      EXPECT_EQ(Fixed2(fg.GravityMomentsY[both]), g["both_AwY"].toString());
    }
    const std::pair<double, const char*> results[] = {
        {e.GravityCentreX, "Xg"},        {e.GravityCentreY, "Yg"},        {e.RigidityCentreX, "Xs"},
        {e.RigidityCentreY, "Ys"},       {e.EccentricDistanceX, "ex"},    {e.EccentricDistanceY, "ey"},
        {e.ElasticRadiusX, "rex"},       {e.ElasticRadiusY, "rey"},       {e.EccentricityRatioX, "Rex"},
        {e.EccentricityRatioY, "Rey"}};
    for (const auto& [value, key] : results) EXPECT_EQ(Fixed2(value), g[key].toString()) << key;
    // KR is compared as the sum of the two torsion slots set above, formatted to two decimals.
    EXPECT_EQ(Fixed2(b.TorsionTermsY[f][110] + b.TorsionTermsX[f][78]), g["KR"].toString());
    EXPECT_FALSE(fg.ElasticRadiiNotComputable);

    const QJsonObject mark = fl["gravity_mark"].toObject();
    EXPECT_EQ(e.GravityCentrePixelX, mark["pixel_x"].toInt());
    EXPECT_EQ(e.GravityCentrePixelY, mark["pixel_y"].toInt());
    RecordingCanvas torsion;
    DrawGravityMark(torsion, p, f);
    // A drawn mark must be exactly two calls, the disc as an ellipse first and then the text; a
    // mark the case says is not drawn must leave the canvas with no calls at all.
    if (mark["drawn"].toBool()) {
      ASSERT_EQ(torsion.Calls().size(), 2u);
      const CanvasCall& disc = torsion.Calls()[0];
      const QJsonArray d = mark["disc"].toArray();
      EXPECT_EQ(disc.Op, CanvasOp::Ellipse);
      EXPECT_EQ((std::vector<int>{disc.X1, disc.Y1, disc.X2, disc.Y2}),
                (std::vector<int>{d[0].toInt(), d[1].toInt(), d[2].toInt(), d[3].toInt()}));
      const CanvasCall& text = torsion.Calls()[1];
      EXPECT_EQ(text.Text, mark["text"].toString());
      EXPECT_EQ(text.X1, mark["text_at"].toArray()[0].toInt());
      EXPECT_EQ(text.Y1, mark["text_at"].toArray()[1].toInt());
    } else {
      EXPECT_TRUE(torsion.Calls().empty());
    }

    const QJsonObject grid = fl["grid"].toObject();
    // The 1F results are read from StringGrid13 and the 2F results from StringGrid23, the same
    // pair the window's gravity pages show.
    const ResultGrid& rg = f == Floor1F ? w.StringGrid13 : w.StringGrid23;
    EXPECT_EQ(rg.FixedCols(), grid["fixed_cols"].toInt());
    ExpectGridCells(rg, grid, at);
  }
}

}  // namespace
