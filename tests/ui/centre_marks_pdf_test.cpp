// On the torsion plans (偏-3, 偏-6) each centre mark's character reads as its own mark's (a quarter em nearer its
// centre than the other's), on no wall bar, ring or text, beside its mark with nothing between or, closed in, within
// a module, in the houses where it strayed; a multiplier in the way slides along its wall; where nothing within a
// module is clear, farther off with a leader, or in the key under the plan; a character that reads right stays where it
// stands. Real windows offscreen: 既存ファイル, 偏心率計算, 印刷 through the dialog onto a recording target at the
// PDF's resolution.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "MarkRules.h"
#include "TestSupport.h"
#include "TextRules.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/SheetFrame.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

class CentreMarks : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    ASSERT_TRUE(dir_.isValid());
    keeper_ = std::make_unique<PrintWindowsKeeper>();
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    SetPrintTargetOpener([this](bool&) { return std::unique_ptr<PrintTarget>(new ForwardingTarget(*recording_)); });
  }
  void TearDown() override { keeper_.reset(); }

  // One floor's plans: 偏-2 or 偏-5 (walls and multipliers, no marks) and 偏-3 or 偏-6.
  struct FloorPlans {
    std::string sheet;
    const RecordingCanvas* rigidity = nullptr;
    const RecordingCanvas* torsion = nullptr;
  };

  // 既存ファイル: a copy of the house; 入力チェック, 偏心率計算; 印刷 > 偏心率計算, 全て Check On, 印刷 onto a
  // recording target with the PDF's pages.
  std::vector<FloorPlans> PrintPlans(const QString& house) {
    const QString path = dir_.filePath(QFileInfo(house).fileName());
    EXPECT_TRUE(QFile::copy(TestDataPath(house), path));
    TestUi().AnswerPath(path);
    Form_Main->N12->trigger();
    EXPECT_EQ(Project.CurrentFileName, path) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();
    Form_Main->N6->trigger();
    EXPECT_TRUE(Form_InputCheck->Button4->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
    QTest::mouseClick(Form_InputCheck->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    TestUi().Clear();

    target_ = std::make_unique<RecordingPrintTarget>();
    target_->Dpi = PdfPrintTarget::kResolution;
    target_->WidthPortrait = PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(target_->Dpi).width();
    recording_ = target_.get();
    Form_Main->N114->trigger();
    EXPECT_TRUE(Form_Prn->isVisible()) << TestUi().Messages().join('|').toStdString();
    QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Messages().isEmpty()) << TestUi().Messages().join('|').toStdString();
    std::vector<FloorPlans> floors;
    for (const QString& floor : {QStringLiteral("1階"), QStringLiteral("2階")}) {
      FloorPlans plans;
      for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) {
        const QString item = Form_Prn->CheckListBox1->item(i)->text();
        if (!item.startsWith(floor) || static_cast<std::size_t>(i) >= target_->Jobs().size()) continue;
        const RecordingCanvas* page = target_->Jobs()[static_cast<std::size_t>(i)].Pages.front().get();
        if (item.contains(QStringLiteral("剛心算定伏図"))) plans.rigidity = page;
        if (item.contains(QStringLiteral("ねじり剛性伏図"))) {
          plans.torsion = page;
          plans.sheet = house.toStdString() + " " + item.toStdString();
        }
      }
      if (plans.torsion) floors.push_back(plans);
    }
    Form_Prn->hide();
    TestUi().Clear();
    return floors;
  }

  QTemporaryDir dir_;
  std::unique_ptr<RecordingPrintTarget> target_;
  RecordingPrintTarget* recording_ = nullptr;
  std::unique_ptr<PrintWindowsKeeper> keeper_;
};

// The multipliers of a plan: its 7 pt texts on white, left of the right-hand table and below the top one.
std::vector<CanvasCall> Multipliers(const RecordingCanvas& page, int width) {
  const long double s = PageScale(width);
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 7 && c.Brush.Style == BrushStyle::Solid && c.X1 < TruncAt(2590, s) && c.Y1 > TruncAt(790, s))
      out.push_back(c);
  return out;
}

// The houses where a character strayed from its mark: 偏-3 of the one-storey house ("重" onto a bar beside "2.0"),
// 偏-6 of the carry-down house ("剛" across a wall bar, beside "2.0"), a centre of gravity half a module above the
// crossing of an X and a Y wall (its "重" pushed beside "剛"), a dense plan about both centres, a centre of
// gravity closed in by three walls and a multiplier, two open floors whose centres stand 1.1 em apart on a diagonal
// and one whose centres stand 0.95 em apart (each character as near the other mark as its own: "⊕剛" over "重◎"),
// both centres at a wall crossing of 2 x 2 one-module rooms (beside the outer walls) and of 4 x 4 (nothing within a
// module free: see KeyWhereNoPlaceTakesALeader), and both in the middle of a closed one-module room. The torsion plan draws the walls and multipliers of the
// rigidity plan; a multiplier stands elsewhere only where it slid along its wall to free a side of a mark: on the
// closed-in house the right wall's "2.5", up its wall, so that "重" stands above its mark.
TEST_F(CentreMarks, CharactersStandByTheirOwnMarks) {
  const struct {
    const char* house;
    int slid;  // multipliers moved from their places on the rigidity plan; -1: not counted
  } houses[] = {{"acceptance/one-storey.jk2", 0},
                {"acceptance/two-storey-carry-down.jk2", 0},
                {"marks_crossing.jk2", 0},
                {"marks_dense.jk2", -1},
                {"marks_boxed.jk2", 1},
                {"marks_diagonal.jk2", 0},
                {"marks_near.jk2", 0},
                {"marks_grid.jk2", -1},
                {"marks_packed.jk2", 0},
                {"marks_packed_47.jk2", 0},
                {"marks_room.jk2", -1}};
  for (const auto& h : houses) {
    const std::vector<FloorPlans> floors = PrintPlans(QString::fromUtf8(h.house));
    ASSERT_FALSE(floors.empty()) << h.house;
    int slid = 0;
    for (const FloorPlans& f : floors) {
      const RecordingCanvas& page = *f.torsion;
      EXPECT_EQ(TextCalls(page, QStringLiteral("剛")).size(), 1u) << f.sheet;
      EXPECT_EQ(TextCalls(page, QStringLiteral("重")).size(), 1u) << f.sheet;
      ExpectMarksBesideTheirCharacters(f.sheet, page, target_->Dpi);
      ExpectNoTextRunsIntoAnother(f.sheet, page, target_->Dpi);

      ASSERT_NE(f.rigidity, nullptr) << f.sheet;
      const std::vector<CanvasCall> before = Multipliers(*f.rigidity, target_->WidthPortrait);
      const std::vector<CanvasCall> after = Multipliers(page, target_->WidthPortrait);
      ASSERT_EQ(before.size(), after.size()) << f.sheet;
      for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Text, before[k].Text) << f.sheet;
        if (after[k].X1 == before[k].X1 && after[k].Y1 == before[k].Y1) continue;
        ++slid;
        // Along its wall only.
        EXPECT_TRUE(after[k].X1 == before[k].X1 || after[k].Y1 == before[k].Y1) << f.sheet;
        if (QString::fromUtf8(h.house) == QStringLiteral("marks_boxed.jk2")) {
          EXPECT_EQ(after[k].Text, QStringLiteral("2.5")) << f.sheet;
          EXPECT_EQ(after[k].X1, before[k].X1) << f.sheet;
          EXPECT_LT(after[k].Y1, before[k].Y1) << f.sheet;
          // 重 above its mark, the ring drawn last.
          const CanvasCall weight = OneText(page, QStringLiteral("重"));
          const CanvasCall ring = page.CallsOf(CanvasOp::Ellipse).back();
          EXPECT_LE(weight.Y1 + Canvas::FontPixelSize(8, target_->Dpi), ring.Y1) << f.sheet;
        }
      }
    }
    if (h.slid >= 0) {
      EXPECT_EQ(slid, h.slid) << h.house;
    }
  }
}

// Every character that reads right where it stands today stays there, to the pixel: those beside their marks, those
// slid clear by a multiplier, and those within a module of two centres together that read as a pair (marks_grid,
// marks_room). No leader is drawn on these sheets.
TEST_F(CentreMarks, CharactersThatReadRightStayWhereTheyStand) {
  const struct {
    const char* house;
    const char* floor;
    QPoint rigidity, gravity;
  } cases[] = {
      {"acceptance/balance/one-storey-eccentricity.jk2", "1階", {805, 4876}, {897, 4954}},
      {"acceptance/exact-ties.jk2", "1階", {1318, 4574}, {1318, 4743}},
      {"acceptance/one-storey-frames.jk2", "1階", {730, 4819}, {897, 4814}},
      {"acceptance/one-storey.jk2", "1階", {1178, 4016}, {1223, 4528}},
      {"acceptance/two-storey-carry-down.jk2", "1階", {897, 4688}, {897, 4849}},
      {"acceptance/two-storey-carry-down.jk2", "2階", {981, 4790}, {897, 4954}},
      {"acceptance/two-storey-l-shape.jk2", "1階", {1446, 4574}, {1301, 4515}},
      {"acceptance/two-storey-l-shape.jk2", "2階", {1301, 4315}, {1455, 4388}},
      {"dense_rooms.jk2", "1階", {980, 4367}, {1033, 4533}},
      {"dense_rooms.jk2", "2階", {957, 4300}, {897, 4533}},
      {"half_lines.jk2", "1階", {1625, 4350}, {1740, 4252}},
      {"half_lines.jk2", "2階", {1446, 4323}, {1740, 4252}},
      {"marks_boxed.jk2", "1階", {1397, 4389}, {1177, 4314}},
      {"marks_crossing.jk2", "1階", {1393, 4389}, {1245, 4408}},
      {"marks_dense.jk2", "1階", {1230, 4300}, {1105, 4440}},
      {"marks_diagonal.jk2", "1階", {1316, 4389}, {1116, 4333}},
      {"marks_diagonal.jk2", "2階", {1316, 4389}, {1116, 4333}},
      {"marks_grid.jk2", "1階", {938, 4849}, {757, 4688}},
      {"marks_near.jk2", "1階", {1316, 4373}, {1116, 4366}},
      {"marks_room.jk2", "1階", {704, 4879}, {919, 4710}},
      {"print_house.jk2", "1階", {658, 4216}, {1138, 4463}},
      {"print_house.jk2", "2階", {765, 4969}, {897, 4463}},
      {"tally_corner.jk2", "1階", {1235, 4231}, {1138, 4463}},
      {"tally_corner.jk2", "2階", {888, 4262}, {897, 4463}},
  };
  QString opened;
  std::vector<FloorPlans> floors;
  for (const auto& k : cases) {
    const QString house = QString::fromUtf8(k.house);
    if (house != opened) {
      floors = PrintPlans(house);
      opened = house;
    }
    const auto f = std::find_if(floors.begin(), floors.end(), [&](const FloorPlans& p) {
      return p.sheet.find(std::string(" ") + k.floor) != std::string::npos;
    });
    ASSERT_NE(f, floors.end()) << k.house << " " << k.floor;
    const RecordingCanvas& page = *f->torsion;
    const CanvasCall rigidity = OneText(page, QStringLiteral("剛")), gravity = OneText(page, QStringLiteral("重"));
    EXPECT_EQ(QPoint(rigidity.X1, rigidity.Y1), k.rigidity) << f->sheet;
    EXPECT_EQ(QPoint(gravity.X1, gravity.Y1), k.gravity) << f->sheet;
    // Thin lines other than the grid's and the tables' rules, the dimension lines and their dots: none.
    for (const mark_rules::Cell& ch : mark_rules::Cells(page, target_->Dpi))
      if (ch.text == QStringLiteral("剛") || ch.text == QStringLiteral("重"))
        for (const mark_rules::PageLine& l : mark_rules::Lines(page))
          EXPECT_FALSE(l.solid && l.width == 1 && mark_rules::DistanceToBox(l.line.p1(), ch.box) <= 1.5 &&
                       mark_rules::DistanceToBox(l.line.p2(), ch.box) > 1.5)
              << f->sheet << ": a leader from " << ch.text.toStdString();
  }
}

// Both centres at the middle wall crossing of 4 x 4 one-module rooms, every place within a module covered by a bar or a
// multiplier ("2.5" on marks_packed, "4.7" on marks_packed_47), the plan's grid edge at the building's left and bottom:
// no place takes a leader that crosses no text, so both characters stand in the key under the plan, each beside a
// copy of its mark, and every multiplier reads clear (the layout places put "剛" over two multipliers, "4剛").
TEST_F(CentreMarks, KeyWhereNoPlaceTakesALeader) {
  for (const char* house : {"marks_packed.jk2", "marks_packed_47.jk2"}) {
    const std::vector<FloorPlans> floors = PrintPlans(QString::fromUtf8(house));
    ASSERT_EQ(floors.size(), 1u) << house;
    const RecordingCanvas& page = *floors.front().torsion;
    const long double s = PageScale(target_->WidthPortrait);
    const int gridBottom = TruncAt(3612, s);
    // Two rigidity marks (the plan's and the key's copy), two gravity marks, in that order.
    const std::vector<mark_rules::Mark> marks = mark_rules::Marks(page);
    ASSERT_EQ(marks.size(), 4u) << house;
    EXPECT_LT(marks[0].centre.y(), gridBottom) << house;
    EXPECT_LT(marks[1].centre.y(), gridBottom) << house;
    for (std::size_t k : {2u, 3u}) EXPECT_GT(marks[k].centre.y(), gridBottom) << house;
    EXPECT_EQ(marks[2].rings, 2) << house;
    EXPECT_EQ(marks[3].rings, 1) << house;
    for (const QString& text : {QStringLiteral("剛"), QStringLiteral("重")}) {
      const CanvasCall ch = OneText(page, text);
      EXPECT_GT(ch.Y1, gridBottom) << house << " " << text.toStdString();
    }
    ExpectMarksBesideTheirCharacters(floors.front().sheet, page, target_->Dpi);
    ExpectNoTextRunsIntoAnother(floors.front().sheet, page, target_->Dpi);
    // The multipliers the layout places covered are whole: none of them meets a character's cell.
    const QString figure = QString::fromUtf8(house) == QStringLiteral("marks_packed.jk2") ? QStringLiteral("2.5")
                                                                                          : QStringLiteral("4.7");
    const std::vector<CanvasCall> multipliers = Multipliers(page, target_->WidthPortrait);
    EXPECT_EQ(multipliers.size(), 40u) << house;
    for (const CanvasCall& m : multipliers) EXPECT_EQ(m.Text, figure) << house;
  }
}


// The 2 x 2 one-module rooms of marks_grid in the corner of an open floor, the centre of rigidity at their middle wall
// crossing, that of gravity at their upper right corner: no place within half an em of the rigidity ring is clear, so
// "剛" stands beyond the right wall of the lower right room and a leader joins it to its ring: across that wall, between
// the room's two "2.5"s, across the middle wall, and up to the ring more than a quarter em clear of that wall (a
// stretch closer beside it would read as its outline). "重" stands beside its own mark, beyond the upper right room's wall, and
// needs none. Every multiplier stands where the rigidity plan puts it, and no leader meets one.
TEST_F(CentreMarks, LeaderJoinsACharacterBeyondHalfAnEmToItsRing) {
  const std::vector<FloorPlans> floors = PrintPlans(QStringLiteral("marks_leader.jk2"));
  ASSERT_EQ(floors.size(), 1u);
  const FloorPlans& f = floors.front();
  const RecordingCanvas& page = *f.torsion;
  ExpectMarksBesideTheirCharacters(f.sheet, page, target_->Dpi);
  ExpectNoTextRunsIntoAnother(f.sheet, page, target_->Dpi);

  const std::vector<mark_rules::Mark> marks = mark_rules::Marks(page);
  ASSERT_EQ(marks.size(), 2u) << f.sheet;
  const std::vector<mark_rules::Cell> cells = mark_rules::Cells(page, target_->Dpi);
  const std::vector<mark_rules::PageLine> lines = mark_rules::Lines(page);
  const struct {
    QString text;
    int rings;
    QPointF centre;
    QPoint at;
    const char* leader;  // its points from the character's cell to the ring; none: beside its mark
  } cases[] = {
      {QStringLiteral("剛"), 2, {784, 4912}, {938, 4953}, "(938,4987) (757,4987) (757,4922)"},
      {QStringLiteral("重"), 1, {925, 4772}, {942, 4811}, ""},
  };
  std::vector<QLineF> leaders;
  for (const auto& k : cases) {
    const auto own = std::find_if(marks.begin(), marks.end(), [&](const mark_rules::Mark& m) { return m.rings == k.rings; });
    ASSERT_NE(own, marks.end()) << k.text.toStdString();
    EXPECT_EQ(own->centre, k.centre) << k.text.toStdString();
    const auto ch = std::find_if(cells.begin(), cells.end(), [&](const mark_rules::Cell& c) { return c.text == k.text; });
    ASSERT_NE(ch, cells.end()) << k.text.toStdString();
    EXPECT_EQ(ch->at, k.at) << k.text.toStdString();
    const std::vector<mark_rules::PageLine> leader = mark_rules::LeaderOf(*ch, *own, lines);
    QStringList points;
    const auto point = [](QPointF p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    for (const mark_rules::PageLine& l : leader) {
      EXPECT_EQ(l.width, 1) << k.text.toStdString();
      if (points.isEmpty()) points << point(l.line.p1());
      points << point(l.line.p2());
      leaders.push_back(l.line);
    }
    EXPECT_EQ(points.join(' ').toStdString(), k.leader) << k.text.toStdString();
  }

  // The multipliers: as on the rigidity plan, all "2.5", none met by a leader.
  ASSERT_NE(f.rigidity, nullptr);
  const std::vector<CanvasCall> before = Multipliers(*f.rigidity, target_->WidthPortrait);
  const std::vector<CanvasCall> after = Multipliers(page, target_->WidthPortrait);
  ASSERT_EQ(after.size(), 12u) << f.sheet;
  ASSERT_EQ(before.size(), after.size()) << f.sheet;
  for (std::size_t k = 0; k < after.size(); ++k) {
    EXPECT_EQ(after[k].Text, QStringLiteral("2.5")) << f.sheet;
    EXPECT_EQ(QPoint(after[k].X1, after[k].Y1), QPoint(before[k].X1, before[k].Y1)) << f.sheet;
  }
  for (const mark_rules::Cell& c : cells)
    if (c.text == QStringLiteral("2.5"))
      for (const QLineF& l : leaders)
        EXPECT_FALSE(mark_rules::SegmentMeetsPolygon(l, QPolygonF(c.box)))
            << f.sheet << ": a leader through " << mark_rules::Named(c);
}

// Leaders clear of the lines beside them: a leader may cross a bar or a line but runs beside none, no stretch within
// 30 degrees of a bar's side, a grid line or a dimension line, less than a quarter em from it, for more than half an
// em. marks_leader: 剛's leader went up 0.15 em beside the middle wall for 0.8 em, framing a "2.5". marks_block: 8 x 3
// one-module rooms under an open floor, both characters above the rooms on leaders down into them (剛's came straight
// down 0.15 em beside a wall for 0.8 em). marks_block_wide: the same rooms farther right, 重 left of them (its leader
// rose at 28 degrees off a grid line, within a quarter em of it for 0.54 em). Each character reads as its mark's; no
// text runs into another; the multipliers stand where the rigidity plan puts them.
TEST_F(CentreMarks, LeadersRunBesideNoBarOrLine) {
  for (const char* house : {"marks_leader.jk2", "marks_block.jk2", "marks_block_wide.jk2"}) {
    const std::vector<FloorPlans> floors = PrintPlans(QString::fromUtf8(house));
    ASSERT_EQ(floors.size(), 1u) << house;
    const FloorPlans& f = floors.front();
    const RecordingCanvas& page = *f.torsion;
    EXPECT_EQ(TextCalls(page, QStringLiteral("剛")).size(), 1u) << f.sheet;
    EXPECT_EQ(TextCalls(page, QStringLiteral("重")).size(), 1u) << f.sheet;
    ExpectMarksBesideTheirCharacters(f.sheet, page, target_->Dpi);
    ExpectNoTextRunsIntoAnother(f.sheet, page, target_->Dpi);

    ASSERT_NE(f.rigidity, nullptr) << f.sheet;
    const std::vector<CanvasCall> before = Multipliers(*f.rigidity, target_->WidthPortrait);
    const std::vector<CanvasCall> after = Multipliers(page, target_->WidthPortrait);
    ASSERT_EQ(before.size(), after.size()) << f.sheet;
    for (std::size_t k = 0; k < after.size(); ++k) {
      EXPECT_EQ(after[k].Text, before[k].Text) << f.sheet;
      EXPECT_EQ(QPoint(after[k].X1, after[k].Y1), QPoint(before[k].X1, before[k].Y1)) << f.sheet;
    }
  }
}

}  // namespace
