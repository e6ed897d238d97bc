// Golden houses worked independently of this program: after the check request and the wall-quantity chain,
// every column record, every cell of the 柱の小径 tables and every mark are as worked, and a save writes the
// sorted records; core only, the project loaded and saved through the program's own file routines.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/ColumnCheck.h"
#include "draw/RecordingCanvas.h"

using namespace calc_test;

namespace {

Floor FloorOf(const QString& f) { return f == QStringLiteral("2F") ? Floor2F : Floor1F; }

QJsonArray Records(const ProjectData& p, Floor f) {
  QJsonArray out;
  for (int i = 1; i <= p.ColumnCount[f]; ++i) {
    const PlanColumn& c = p.Columns[f][static_cast<std::size_t>(i)];
    out.append(QJsonObject{{"X", c.X}, {"Y", c.Y}, {"SizeCode", c.Size}, {"Class", c.Class},
                           {"RequiredCode", c.RequiredSize}, {"Result", c.Result}});
  }
  return out;
}

QJsonArray SavedRecords(const ProjectData& p, Floor f) {
  QJsonArray out;
  for (int i = 1; i <= p.ColumnCount[f]; ++i) {
    const PlanColumn& c = p.Columns[f][static_cast<std::size_t>(i)];
    out.append(QJsonArray{c.X, c.Y, c.Size, c.Class, c.RequiredSize, c.Result});
  }
  return out;
}

QJsonArray Box(const CanvasCall& c) { return QJsonArray{c.X1, c.Y1, c.X2, c.Y2}; }

// The marks as the worked houses write them, read back from the drawing: for
// each column its ring or cross, then its label; the legend is left out.
QJsonArray Marks(const ProjectData& p, Floor f) {
  RecordingCanvas canvas;
  DrawColumnCheck(canvas, p, f);
  const auto& calls = canvas.Calls();
  QJsonArray out;
  std::size_t k = 0;
  for (int i = 1; i <= p.ColumnCount[f]; ++i) {
    const PlanColumn& c = p.Columns[f][static_cast<std::size_t>(i)];
    QJsonObject m{{"at", QJsonArray{c.X, c.Y}}, {"result", c.Result}};
    if (k + 1 < calls.size() && calls[k].Op == CanvasOp::Ellipse) {
      m["ring"] = QJsonArray{Box(calls[k]), Box(calls[k + 1])};
      k += 2;
    } else if (k + 1 < calls.size() && calls[k].Op == CanvasOp::Line) {
      m["cross"] = QJsonArray{Box(calls[k]), Box(calls[k + 1])};
      k += 2;
    }
    if (k < calls.size() && calls[k].Op == CanvasOp::Text) {
      m["label"] = QJsonArray{calls[k].Text, calls[k].X1, calls[k].Y1};
      ++k;
    }
    out.append(m);
  }
  return out;
}

class ColumnGolden : public testing::TestWithParam<const char*> {};

TEST_P(ColumnGolden, RecordsTablesMarksAndSave) {
  const QString name = QString::fromUtf8(GetParam());
  const QJsonObject e = Expected(name);
  ASSERT_FALSE(e.isEmpty());
  CheckedHouse h = OpenAndCheck(name);
  ASSERT_TRUE(h.result.Refusal.isEmpty());
  ProjectData& p = *h.p;
  auto w = std::make_unique<CalcWindowState>();
  const StepOutcome outcome = RunWallQuantityCalculation(p, *w);
  ASSERT_TRUE(outcome.Ok) << outcome.Message.toStdString();

  const QJsonObject columns = e["columns"].toObject();
  ASSERT_FALSE(columns.isEmpty());
  for (const QString& key : columns.keys()) {
    SCOPED_TRACE(key.toStdString());
    const Floor f = FloorOf(key);
    const QJsonObject expected = columns[key].toObject();
    EXPECT_EQ(Records(p, f), expected["records"].toArray());
    EXPECT_EQ(Marks(p, f), expected["marks"].toArray());
  }

  const QJsonObject grids = e["grids"].toObject();
  for (Floor f : {Floor1F, Floor2F}) {
    const QString gridName = f == Floor1F ? "StringGrid41" : "StringGrid42";
    SCOPED_TRACE(gridName.toStdString());
    const ResultGrid& g = ColumnCheckGrid(*w, f);
    if (!grids.contains(gridName)) {
      EXPECT_EQ(g, CalcWindowState().StringGrid41);  // a fresh program's grid: the chain did not fill it
      continue;
    }
    const QJsonObject expected = grids[gridName].toObject();
    EXPECT_EQ(g.ColCount(), expected["cols"].toInt());
    EXPECT_EQ(g.RowCount(), expected["rows"].toInt());
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.FixedRows(), 1);
    const QJsonArray rows = expected["cells"].toArray();
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < rows[r].toArray().size(); ++c)
        EXPECT_EQ(g.Cell(c, r), rows[r][c].toString()) << "(" << c << ", " << r << ")";
  }

  // A save writes the records in their sorted order with the check's fields.
  QTemporaryDir dir;
  const QString path = dir.filePath("saved.jk2");
  BuildProjectImage(p, h.items);
  QString error;
  ASSERT_TRUE(WriteProjectFile(path, p, &error)) << error.toStdString();
  auto fresh = std::make_unique<ProjectData>();
  ResetProjectData(*fresh);
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError loadError;
  ASSERT_TRUE(LoadProjectFile(path, *fresh, *loaded, &loadError));
  const QJsonObject saved = e["column_records_saved"].toObject();
  for (const QString& key : saved.keys())
    EXPECT_EQ(SavedRecords(*loaded, FloorOf(key)), saved[key].toArray()) << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Houses, ColumnGolden, testing::Values("one-storey", "exact-ties", "two-storey-l-shape"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
