// The acceptance house of the eccentricity calculation, opened and checked as a fresh program does and run
// through the eccentricity button's chain: every rigidity and torsion field it names; core only, no window.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "balance/BalanceLaunch.h"
#include "balance/Eccentricity.h"
#include "balance/EccentricityPages.h"
#include "calc/CalcFixtures.h"
#include "draw/RecordingCanvas.h"

#include <algorithm>

using namespace calc_test;

namespace {

// Converts an index read from the fixture into a container index. The tables are indexed from 1,
// so At(j) with j = 1 reads the first line's slot, not slot 0.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Fixture numbers are stored as two-decimal strings, so each computed double is compared through
// its text: 8.8 becomes "8.80". This avoids exact floating-point equality on the stored value.
QString Fixed(double v) { return FormatFixed(v, 2); }

// The text drawn at (x, y), or a null string.
QString TextAt(const RecordingCanvas& c, int x, int y) {
  // Returns the first text call recorded at exactly that point. The default {} is a null QString,
  // which the sum check uses to tell "nothing drawn here" apart from drawn text.
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text))
    if (call.X1 == x && call.Y1 == y) return call.Text;
  // Reached only when no text call sits at (x, y).
  return {};
}

// The fixture gives a line as [[x1, y1], [x2, y2]]. Only a call drawn in that same direction
// matches, so the same segment recorded from the other end does not count.
bool HasLine(const RecordingCanvas& c, const QJsonArray& line) {
  const QJsonArray a = line[0].toArray(), b = line[1].toArray();
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line))
    if (call.X1 == a[0].toInt() && call.Y1 == a[1].toInt() && call.X2 == b[0].toInt() && call.Y2 == b[1].toInt())
      return true;
  return false;
}

// Each test starts from the fixture house opened, checked and run through the whole eccentricity
// chain once in SetUp. It then compares the stored Balance and Calc tables, and the pages painted
// from them, with the expected JSON.
class EccentricityAcceptance : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expectations load first, so a missing fixture stops the test before the house is opened;
    // a failed ASSERT in SetUp skips the test body.
    const QJsonObject all = Expected(QStringLiteral("balance/one-storey-eccentricity"));
    ASSERT_FALSE(all.isEmpty());
    expected = all["eccentricity"].toObject();
    house = OpenAndCheck(QStringLiteral("balance/one-storey-eccentricity"));
    // Every test dereferences house.p, so a failed open must end the test here.
    ASSERT_TRUE(house.p);
    // The window state is local and discarded; the tests read only what the run leaves in the
    // project.
    CalcWindowState w;
    ASSERT_TRUE(RunEccentricityCalculation(*house.p, w).Ok);
  }

  QJsonObject FloorCase(Floor floor) const {
    // Any floor other than Floor1F reads the "2F" entry.
    return expected["floors"].toObject()[floor == Floor1F ? "1F" : "2F"].toObject();
  }

  QJsonObject expected;
  CheckedHouse house;
};

TEST_F(EccentricityAcceptance, OriginsAndColumnExtents) {
  const BalanceResults& b = house.p->Balance;
  const QJsonObject o = expected["origins"].toObject();
  EXPECT_EQ(b.GravityPlanOriginX, o["GravityPlanOriginX"].toInt());
  EXPECT_EQ(b.GravityPlanOriginY, o["GravityPlanOriginY"].toInt());
  EXPECT_EQ(b.RigidityPlanOriginX, o["RigidityPlanOriginX"].toInt());
  EXPECT_EQ(b.RigidityPlanOriginY, o["RigidityPlanOriginY"].toInt());
  EXPECT_EQ(b.ColumnExtentMaxX, o["ColumnExtentMaxX"].toInt());
  EXPECT_EQ(b.ColumnExtentMinY, o["ColumnExtentMinY"].toInt());
  EXPECT_EQ(b.ColumnExtentMaxXOfFloor[Floor1F], o["ColumnExtentMaxX_1F"].toInt());
  EXPECT_EQ(b.ColumnExtentMinYOfFloor[Floor1F], o["ColumnExtentMinY_1F"].toInt());
  EXPECT_EQ(b.ColumnExtentMaxXOfFloor[Floor2F], o["ColumnExtentMaxX_2F"].toInt());
  EXPECT_EQ(b.ColumnExtentMinYOfFloor[Floor2F], o["ColumnExtentMinY_2F"].toInt());
  // The per-floor dimension extents are checked on top of the stored column extents above; the
  // floor is streamed so a failure names it.
  for (Floor floor : {Floor1F, Floor2F}) {
    const QJsonObject ext = FloorCase(floor)["extents"].toObject();
    EXPECT_EQ(DimensionExtentMinY(*house.p, floor), ext["min_y"].toInt()) << floor;
    EXPECT_EQ(DimensionExtentMaxX(*house.p, floor), ext["max_x"].toInt()) << floor;
  }
}

TEST_F(EccentricityAcceptance, RigidityTablesDimensionLinesAndCentre) {
  const ProjectData& p = *house.p;
  const BalanceResults& b = p.Balance;
  for (Floor floor : {Floor1F, Floor2F}) {
    SCOPED_TRACE(floor == Floor1F ? "1F" : "2F");
    const QJsonObject r = FloorCase(floor)["rigidity"].toObject();
    std::vector<int> lines;
    // Only lines carrying X walls are listed in the fixture. Their j values are collected so that
    // the remaining lines can be checked below.
    for (const QJsonValue& v : r["horizontal_lines"].toArray()) {
      const QJsonObject l = v.toObject();
      const int j = l["j"].toInt();
      lines.push_back(j);
      EXPECT_EQ(l["plan_y"].toInt(), EccLineY(j));
      EXPECT_EQ(Fixed(p.Calc.BearingQuantityPerLineX[floor][At(j)]), l["Lx"].toString()) << j;
      EXPECT_EQ(Fixed(b.RigidityCoordsY[floor][At(j)]), l["Y"].toString()) << j;
      EXPECT_EQ(Fixed(b.RigidityMomentsY[floor][At(j)]), l["LxY"].toString()) << j;
    }
    // Every line absent from the fixture must hold a coordinate and moment of 0, so a value left
    // on a line without walls fails here.
    for (int j = 1; j <= kEccLinesY; ++j)
      if (std::find(lines.begin(), lines.end(), j) == lines.end()) {
        EXPECT_EQ(b.RigidityCoordsY[floor][At(j)], 0) << j;
        EXPECT_EQ(b.RigidityMomentsY[floor][At(j)], 0) << j;
      }
    for (const QJsonValue& v : r["vertical_lines"].toArray()) {
      const QJsonObject l = v.toObject();
      const int i = l["i"].toInt();
      EXPECT_EQ(l["x"].toInt(), EccLineX(i));
      EXPECT_EQ(Fixed(p.Calc.BearingQuantityPerLineY[floor][At(i)]), l["Ly"].toString()) << i;
      EXPECT_EQ(Fixed(b.RigidityCoordsX[floor][At(i)]), l["X"].toString()) << i;
      EXPECT_EQ(Fixed(b.RigidityMomentsX[floor][At(i)]), l["LyX"].toString()) << i;
    }
    // The kEccSumY and kEccSumX slots hold the column totals, next to the per-line entries.
    EXPECT_EQ(Fixed(p.Calc.BearingQuantityPerLineX[floor][kEccSumY]), r["sum_Lx"].toString());
    EXPECT_EQ(Fixed(b.RigidityMomentsY[floor][kEccSumY]), r["sum_LxY"].toString());
    EXPECT_EQ(Fixed(p.Calc.BearingQuantityPerLineY[floor][kEccSumX]), r["sum_Ly"].toString());
    EXPECT_EQ(Fixed(b.RigidityMomentsX[floor][kEccSumX]), r["sum_LyX"].toString());

    const QJsonArray dimsX = r["dims_X"].toArray();
    for (const QJsonValue& v : dimsX) {
      const QJsonObject d = v.toObject();
      const std::size_t k = At(d["k"].toInt());
      EXPECT_EQ(b.RigidityDimX[floor].Ends[k], d["end"].toInt());
      EXPECT_EQ(b.RigidityDimX[floor].Places[k], d["row"].toInt());
      EXPECT_EQ(b.RigidityDimX[floor].Labels[k], d["label"].toString());
      EXPECT_EQ(b.RigidityDimX[floor].LabelLefts[k], d["label_left"].toInt());
      EXPECT_EQ(b.RigidityDimX[floor].LabelTops[k], d["label_top"].toInt());
    }
    // The slot after the last listed dimension must hold an end of 0. That zero ends the list, so
    // a surplus entry is caught here.
    EXPECT_EQ(b.RigidityDimX[floor].Ends[At(dimsX.size() + 1)], 0);
    const QJsonArray dimsY = r["dims_Y"].toArray();
    for (const QJsonValue& v : dimsY) {
      const QJsonObject d = v.toObject();
      const std::size_t k = At(d["k"].toInt());
      EXPECT_EQ(b.RigidityDimY[floor].Ends[k], d["end"].toInt());
      EXPECT_EQ(b.RigidityDimY[floor].Labels[k], d["label"].toString());
      // Y dimensions in the fixture may omit their column or label position; only the keys present
      // are compared.
      if (d.contains("col")) EXPECT_EQ(b.RigidityDimY[floor].Places[k], d["col"].toInt());
      if (d.contains("label_left")) {
        EXPECT_EQ(b.RigidityDimY[floor].LabelLefts[k], d["label_left"].toInt());
        EXPECT_EQ(b.RigidityDimY[floor].LabelTops[k], d["label_top"].toInt());
      }
    }
    EXPECT_EQ(b.RigidityDimY[floor].Ends[At(dimsY.size() + 1)], 0);

    // What the page draws of it: the sums' texts, the dimension lines.
    RecordingCanvas c;
    PaintRigidityPage(c, p, floor);
    // Σ(Lx·Y) is drawn at a fixed point. A null fixture value means the page must draw nothing
    // there, which TextAt reports as a null string.
    const QString sumLxY = TextAt(c, 890, 1072);
    if (r["sum_LxY_text"].isNull())
      EXPECT_TRUE(sumLxY.isNull());
    else
      EXPECT_EQ(sumLxY, r["sum_LxY_text"].toString());
    // The position of Σ(Ly·X) is read from the fixture instead of being fixed, because it is not
    // the same on every floor.
    const QJsonArray at = r["sum_LyX_text_at"].toArray();
    EXPECT_EQ(TextAt(c, at[0].toInt(), at[1].toInt()), r["sum_LyX_text"].toString());
    // Only dimensions whose fixture entry has a "line" must appear on the canvas; the others are
    // checked only as stored values.
    for (const QJsonArray& dims : {dimsX, dimsY})
      for (const QJsonValue& v : dims)
        if (v.toObject().contains("line")) {
          EXPECT_TRUE(HasLine(c, v.toObject()["line"].toArray()));
        }

    const QJsonObject centre = FloorCase(floor)["centre"].toObject();
    const FloorEccentricity& e = b.Eccentricity[floor];
    EXPECT_EQ(Fixed(e.RigidityCentreX), centre["Xs"].toString());
    EXPECT_EQ(Fixed(e.RigidityCentreY), centre["Ys"].toString());
    EXPECT_EQ(e.RigidityCentrePixelX, centre["pixel_x"].toInt());
    EXPECT_EQ(e.RigidityCentrePixelY, centre["pixel_y"].toInt());
    // "computed" says whether the floor has a rigidity centre at all; the centre figures above are
    // compared either way.
    EXPECT_EQ(HasRigidityCentre(p, floor), centre["computed"].toBool());
  }
}

TEST_F(EccentricityAcceptance, TorsionTablesAndDimensionLines) {
  const ProjectData& p = *house.p;
  const BalanceResults& b = p.Balance;
  for (Floor floor : {Floor1F, Floor2F}) {
    SCOPED_TRACE(floor == Floor1F ? "1F" : "2F");
    const QJsonObject t = FloorCase(floor)["torsion"].toObject();
    const QJsonArray ybar = t["Ybar_all_lines"].toArray();
    // ASSERT rather than EXPECT, because the loop below indexes ybar[j - 1] for every line up to
    // kEccLinesY.
    ASSERT_EQ(ybar.size(), kEccLinesY);
    // Ȳ is checked on every line, with or without walls, not only on the lines listed in
    // horizontal_lines.
    for (int j = 1; j <= kEccLinesY; ++j)
      EXPECT_EQ(Fixed(b.TorsionDistancesY[floor][At(j)]), ybar[j - 1].toString()) << j;
    for (const QJsonValue& v : t["horizontal_lines"].toArray()) {
      const QJsonObject l = v.toObject();
      const std::size_t j = At(l["j"].toInt());
      EXPECT_EQ(Fixed(b.TorsionDistancesY[floor][j]), l["Ybar"].toString()) << j;
      EXPECT_EQ(Fixed(b.TorsionTermsY[floor][j]), l["term"].toString()) << j;
    }
    for (const QJsonValue& v : t["vertical_lines"].toArray()) {
      const QJsonObject l = v.toObject();
      const std::size_t i = At(l["i"].toInt());
      EXPECT_EQ(Fixed(b.TorsionDistancesX[floor][i]), l["Xbar"].toString()) << i;
      EXPECT_EQ(Fixed(b.TorsionTermsX[floor][i]), l["term"].toString()) << i;
    }
    EXPECT_EQ(Fixed(b.TorsionTermsY[floor][kEccSumY]), t["sum_LxYbar2"].toString());
    EXPECT_EQ(Fixed(b.TorsionTermsX[floor][kEccSumX]), t["sum_LyXbar2"].toString());

    RecordingCanvas c;
    PaintTorsionPage(c, p, floor);
    // This is a shared checker for the X and Y torsion lists. place is the fixture key for the
    // position ("row" for X, "col" for Y). Unlike the rigidity lists, every torsion dimension must
    // also appear as a drawn line.
    const auto check = [&](const auto& list, const QJsonArray& dims, const char* place) {
      for (const QJsonValue& v : dims) {
        const QJsonObject d = v.toObject();
        const std::size_t k = At(d["k"].toInt());
        EXPECT_EQ(list.Ends[k], d["end"].toInt()) << k;
        EXPECT_EQ(list.Places[k], d[place].toInt()) << k;
        EXPECT_EQ(list.Labels[k], d["label"].toString()) << k;
        EXPECT_EQ(list.LabelLefts[k], d["label_left"].toInt()) << k;
        EXPECT_EQ(list.LabelTops[k], d["label_top"].toInt()) << k;
        EXPECT_TRUE(HasLine(c, d["line"].toArray())) << k;
      }
      // As with the rigidity lists, the slot after the last dimension must be 0.
      EXPECT_EQ(list.Ends[At(dims.size() + 1)], 0);
    };
    check(b.TorsionDimX[floor], t["dims_X"].toArray(), "row");
    check(b.TorsionDimY[floor], t["dims_Y"].toArray(), "col");

    // The centre mark where the floor has a centre, nowhere else.
    const QJsonObject mark = FloorCase(floor)["centre"].toObject()["mark"].toObject();
    const auto ellipses = c.CallsOf(CanvasOp::Ellipse);
    // Any red-filled ellipse counts as the centre mark. Its presence must match whether the
    // fixture gives a mark for this floor.
    const bool redDisc = std::any_of(ellipses.begin(), ellipses.end(),
                                     [](const CanvasCall& e) { return e.Brush.Color == clRed; });
    EXPECT_EQ(redDisc, !mark.isEmpty());
    if (!mark.isEmpty()) {
      const QJsonArray disc = mark["disc"].toArray(), textAt = mark["text_at"].toArray();
      // The mark must match the fixture's bounding box exactly and be red-filled; the label's text
      // is then checked at its own point.
      EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasCall& e) {
        return e.X1 == disc[0].toInt() && e.Y1 == disc[1].toInt() && e.X2 == disc[2].toInt() &&
               e.Y2 == disc[3].toInt() && e.Brush.Color == clRed;
      }));
      EXPECT_EQ(TextAt(c, textAt[0].toInt(), textAt[1].toInt()), mark["text"].toString());
    }
  }
}

}  // namespace
