// Worked houses give, after the check request and the wall-quantity chain, the quarter division worked beside
// them field by field: box, quarter positions and lines, pieces, bands, area tables and the pages' grids;
// core only, the project loaded through the program's own loader.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/QuarterAreas.h"
#include "calc/QuarterPages.h"
#include "model/CalcWindowState.h"

namespace {

// Band names in band-index order (N, S, W, E), used both as JSON keys and as message tags.
const char* const kBandKeys[kQuarterBandCount] = {"N", "S", "W", "E"};

// Turns a floor's piece slots into [X1, Y1, X2, Y2, Kind] arrays. Slot 0 is skipped, and the list
// ends at the first empty slot or at the end of the slots, so any piece after a gap is not
// compared.
QJsonArray PiecesJson(const QuarterPieceSlots& list) {
  QJsonArray a;
  for (std::size_t s = 1; s < list.size() && !list[s].Empty(); ++s)
    a.append(QJsonArray{list[s].X1, list[s].Y1, list[s].X2, list[s].Y2, list[s].Kind});
  return a;
}

// Checks one floor against its worked figures. The outline's box and quarter positions come first,
// then the pieces. After that, each band's quarter line, band pieces and area table are checked in
// N, S, W, E order.
void ExpectFloor(const ProjectData& p, Floor f, const QJsonObject& e, const std::string& at) {
  const CalcResults& c = p.Calc;
  const QuarterOutline o = FindQuarterOutline(p, f);
  const QJsonObject box = e["box"].toObject(), q = e["quarter_positions"].toObject();
  // The outline's corners are deduced as long long by CTAD, so the JSON integers are widened to
  // match; a mismatch in any of the four reports as one failure.
  EXPECT_EQ((std::array{o.XMin, o.YMin, o.XMax, o.YMax}),
            (std::array<long long, 4>{box["xmin"].toInt(), box["ymin"].toInt(), box["xmax"].toInt(),
                                      box["ymax"].toInt()}))
      << at << " box";
  EXPECT_EQ((std::array{o.YN, o.YS, o.XW, o.XE}),
            (std::array<long long, 4>{q["yN"].toInt(), q["yS"].toInt(), q["xW"].toInt(), q["xE"].toInt()}))
      << at << " quarter positions";

  // Parts the worked figures count as lost beyond slot 40 are kept here, after the others.
  QJsonArray pieces = e["pieces"].toArray();
  // Lost parts go on after the listed pieces, so they must also follow them in the stored slots.
  for (const QJsonValue& lost : e["parts_lost_beyond_slot_40"].toArray()) pieces.append(lost);
  EXPECT_EQ(PiecesJson(c.QuarterPieces[f]), pieces) << at << " pieces";
  // The stored count includes the lost parts, because it is compared with the merged array.
  EXPECT_EQ(c.QuarterPieceCount[f], pieces.size()) << at;

  for (int b = 0; b < kQuarterBandCount; ++b) {
    const QString key = QString::fromLatin1(kBandKeys[b]);
    const std::string band = at + " " + kBandKeys[b];
    const QuarterLineCoords& l = c.QuarterLine[f][b];
    EXPECT_EQ((QJsonArray{l.X1, l.Y1, l.X2, l.Y2}), e["quarter_lines"][key].toArray()) << band << " line";
    EXPECT_EQ(PiecesJson(c.SideEndPieces[f][b]), e["bands"][key].toArray()) << band << " band";

    const QJsonArray rows = e["area_tables"][key].toArray();
    // The row count must agree both with the stated count and with the number of worked rows, so a
    // table that is too long or too short fails even if the rows shown match.
    EXPECT_EQ(c.QuarterAreaRowCount[f][b], e["area_row_counts"][key].toInt()) << band;
    EXPECT_EQ(c.QuarterAreaRowCount[f][b], rows.size()) << band;
    const QuarterAreaRows& table = c.QuarterAreaTable[f][b];
    for (int r = 0; r < rows.size(); ++r) {
      // QuarterRow is 1-based, so worked row r is stored row r + 1.
      const QuarterAreaRow t = QuarterRow(table, r + 1);
      const QJsonObject x = rows[r].toObject();
      EXPECT_EQ(t.KindLabel, x["区分"].toString()) << band << " row " << r + 1;
      EXPECT_EQ(t.LengthNS, x["縦"].toString()) << band << " row " << r + 1;
      EXPECT_EQ(t.LengthEW, x["横"].toString()) << band << " row " << r + 1;
      EXPECT_EQ(t.PieceArea, x["面積"].toString()) << band << " row " << r + 1;
      EXPECT_EQ(t.CumulativeArea, x["計"].toString()) << band << " row " << r + 1;
    }
    // The row just past the last must be a default row, so nothing stale is left after the table.
    EXPECT_EQ(QuarterRow(table, static_cast<int>(rows.size()) + 1), QuarterAreaRow{}) << band;
  }
}

// Parameterised by house name; each name picks both the worked figures and the project file.
class QuarterGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(QuarterGolden, WallQuantityChainGivesTheWorkedQuarterDivision) {
  const QString name = QString::fromLatin1(GetParam());
  const QJsonObject e = calc_test::Expected(name);
  ASSERT_FALSE(e.isEmpty());
  calc_test::CheckedHouse h = calc_test::OpenAndCheck(name);
  // An empty Refusal means the check request accepted the house; otherwise the chain is never run.
  ASSERT_TRUE(h.result.Refusal.isEmpty()) << h.result.Refusal.toStdString();
  ProjectData& p = *h.p;
  CalcWindowState w;
  // The wall-quantity chain fills p.Calc and the window state, and both are read below.
  const StepOutcome run = RunWallQuantityCalculation(p, w);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();

  const QJsonObject quarter = e["quarter"].toObject();
  // QJsonObject keys come back sorted, so a two-storey house must list exactly "1F", "2F" and a
  // one-storey house only "1F".
  ASSERT_EQ(quarter.keys(), p.StoreyCount == 2 ? QStringList({"1F", "2F"}) : QStringList({"1F"}));
  for (const QString& floor : quarter.keys())
    ExpectFloor(p, floor == QStringLiteral("2F") ? Floor2F : Floor1F, quarter[floor].toObject(),
                floor.toStdString());

  // The grids as the pages show them when they paint.
  const QJsonObject grids = e["grids"].toObject();
  // Maps each grid to its floor and page: grids 31 and 32 belong to the upper floor, and 33 and 34
  // to the lower floor.
  const struct {
    const char* grid;
    Floor floor;
    QuarterPage page;
  } pages[] = {{"StringGrid31", Floor2F, QuarterPage::NS},
               {"StringGrid32", Floor2F, QuarterPage::WE},
               {"StringGrid33", Floor1F, QuarterPage::NS},
               {"StringGrid34", Floor1F, QuarterPage::WE}};
  for (const auto& page : pages) {
    FillQuarterAreaGrid(p, w, page.floor, page.page);
    const QJsonObject g = grids[QString::fromLatin1(page.grid)].toObject();
    // A grid with no worked figures is allowed only in a one-storey house, and it must still equal
    // an untouched default grid.
    if (g.isEmpty()) {
      EXPECT_EQ(p.StoreyCount, 1) << page.grid << " has no worked figures";
      EXPECT_EQ(QuarterAreaGrid(w, page.floor, page.page), CalcWindowState().StringGrid31) << page.grid;
      continue;
    }
    calc_test::ExpectGridCells(QuarterAreaGrid(w, page.floor, page.page), g, page.grid);
  }
}

// gtest parameter names may hold only letters, digits and underscores, so "two-storey-l-shape"
// becomes "two_storey_l_shape".
INSTANTIATE_TEST_SUITE_P(Houses, QuarterGolden, ::testing::Values("exact-ties", "one-storey", "two-storey-l-shape"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
