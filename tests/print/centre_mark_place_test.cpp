// A centre mark's character takes its layout place when clear, else the clear place nearest it beside its own mark,
// else the place a multiplier frees by sliding the least along its wall, else the clear place nearest its mark
// within a module, else the nearest clear place farther off with a leader to its ring, else the key; each place clear
// and, of marks more than half an em apart, a quarter em nearer its own centre. Core only, cells in the sheet's face
// at 600 dpi.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>
#include <cmath>
#include <memory>
#include <numbers>

#include "../MarkRules.h"
#include "draw/RecordingCanvas.h"
#include "print/CentreMarkPlace.h"

namespace {

// A mark at (1000, 1000) as the torsion plan draws the centre of gravity at scale 1.4: ring 15 s + 2, cross 25 s.
constexpr double kS = 1.4;
const CentreMarkDisc kMark{QPointF(1000, 1000), 15 * kS + 2, 25 * kS + 3};
// 重 below it, at (GX − 20 s, GY + 30 s).
const QPoint kLayout(1000 - 28, 1000 + 42);
// A module of the plan at that scale.
constexpr double kModule = 32 * 3.135 * kS;

struct Sheet {
  RecordingCanvas c{600};
  Sheet() { c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 8, clBlack}); }
  TextCellBox Char(QPoint at, const QString& t = QStringLiteral("重")) { return TextCellAt(c, at.x(), at.y(), t); }
  TextCellBox Label(QPoint at, const QString& t) {
    c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 7, clBlack});
    const TextCellBox cell = TextCellAt(c, at.x(), at.y(), t);
    c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 8, clBlack});
    return cell;
  }
};

double Gap(const QRect& box, QPointF centre) {
  const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - (box.right() + 1)});
  const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - (box.bottom() + 1)});
  return std::hypot(dx, dy);
}

TEST(CentreMarkPlace, FreeLayoutPlaceStays) {
  Sheet sheet;
  CentreMarkRoom room;
  const int mark = room.AddMark(kMark);
  room.AddBar(QRectF(QPointF(600, 1300), QPointF(1400, 1325)));  // a wall well below
  EXPECT_EQ(room.Place(sheet.Char(kLayout), mark).At, kLayout);
}

// An X wall's bar across the layout place: the character goes to the nearest side where its cell clears the bar,
// the mark's ring and cross, stays within half an em of the ring and sees no bar between.
TEST(CentreMarkPlace, BarUnderTheMarkSendsTheCharacterToTheNearestFreeSide) {
  Sheet sheet;
  CentreMarkRoom room;
  const int mark = room.AddMark(kMark);
  const QRectF bar(QPointF(600, 1040), QPointF(1400, 1065));
  room.AddBar(bar);
  const TextCellBox layout = sheet.Char(kLayout);
  const QPoint at = room.Place(layout, mark).At;
  QRect placed = layout.Box;
  placed.moveTopLeft(at);
  EXPECT_NE(at, kLayout);
  EXPECT_FALSE(QRectF(placed).intersects(bar));
  EXPECT_GT(Gap(placed, kMark.Centre), kMark.Reach);
  EXPECT_LE(Gap(placed, kMark.Centre) - kMark.Ring, layout.Em / 2.0);
  // Above the bar: beside the mark, not beyond the wall.
  EXPECT_LT(placed.bottom(), bar.top());
}

// Bars close the mark in on the left, right and below; above it stands the right wall's multiplier. Of the two ways
// it may slide along its wall, up frees the side above. Where its wall is too short, nothing beside the mark is
// free: the character takes the clear place nearest its mark within a module (below the lower bar, the nearest), and
// the multiplier stays.
TEST(CentreMarkPlace, MultiplierSlidesTheLeastAlongItsWallElseTheNearestPlaceWithinAModule) {
  struct Case {
    const char* name;
    int wallTop;  // the right wall's top end; the multiplier's middle stays between it and the wall's lower end
    MarkStep step;
  } cases[] = {{"a long wall", 700, MarkStep::Slid},
               {"a wall too short to clear the side", 930, MarkStep::WithinModule}};
  for (const Case& k : cases) {
    Sheet sheet;
    CentreMarkRoom room;
    room.SetModule(kModule);
    const int mark = room.AddMark(kMark);
    const QRectF below(QPointF(850, 1035), QPointF(1150, 1060));
    room.AddBar(below);
    room.AddBar(QRectF(QPointF(915, 900), QPointF(935, 1060)));  // left
    const QRectF right(QPointF(1065, k.wallTop), QPointF(1085, 1060));
    room.AddBar(right);
    const TextCellBox label = sheet.Label(QPoint(975, 920), QStringLiteral("2.5"));
    const int id = room.AddLabel({label, false, static_cast<int>(right.top()), static_cast<int>(right.bottom()), right});
    const TextCellBox layout = sheet.Char(kLayout);
    const MarkPlacement placement = room.Place(layout, mark);
    const QPoint at = placement.At;
    EXPECT_EQ(placement.Step, k.step) << k.name;
    EXPECT_TRUE(placement.Leader.empty()) << k.name << ": one mark, within a module";
    const QRect moved = room.Label(id).Box;
    QRect placed = layout.Box;
    placed.moveTopLeft(at);
    if (k.step == MarkStep::WithinModule) {
      EXPECT_EQ(moved, label.Box) << k.name;
      EXPECT_FALSE(QRectF(placed).intersects(below)) << k.name;
      EXPECT_GT(placed.top(), below.bottom()) << k.name << ": below the lower bar";
      EXPECT_LE(Gap(placed, kMark.Centre) - kMark.Ring, kModule) << k.name;
      EXPECT_GT(Gap(placed, kMark.Centre) - kMark.Ring, layout.Em / 2.0) << k.name << ": none nearer was clear";
      continue;
    }
    EXPECT_EQ(moved.left(), label.Box.left()) << k.name;
    EXPECT_LT(moved.top(), label.Box.top()) << k.name;
    EXPECT_LT(placed.bottom(), kMark.Centre.y()) << k.name << ": above the mark";
    EXPECT_LT(moved.bottom(), placed.top()) << k.name;
    // The least slide: a step less leaves the character no room above (the quarter em it keeps from a text).
    EXPECT_LE(placed.top() - (moved.bottom() + 1), layout.Em / 4 + 1 + layout.Em / 32) << k.name;
  }
}

// Two centres on a diagonal, the centre of gravity up-left: at 1.1 em and 1.0 em apart the layout places and the
// least moves read "⊕剛" over "重◎"; each character now stands a quarter em nearer its own centre than the other's,
// on the far side of its own mark.
// Nearer than half an em the margin is waived, and each still keeps off the other's ring and cross.
TEST(CentreMarkPlace, NearMarksEachKeepTheirCharacterAQuarterEmNearer) {
  const struct {
    const char* name;
    double apart;  // in em
  } cases[] = {{"1.1 em", 1.1}, {"1.0 em", 1.0}, {"0.6 em", 0.6}, {"0.4 em", 0.4}, {"together", 0}};
  for (const auto& k : cases) {
    Sheet sheet;
    CentreMarkRoom room;
    room.SetModule(kModule);
    const double em = sheet.Char(kLayout).Em;
    const QPointF r(1000, 1000);
    const QPointF g = r - QPointF(1, 1) * (k.apart * em / std::sqrt(2.0));
    const CentreMarkDisc rigidity{r, 20 * kS + 2, 25 * kS + 3}, gravity{g, 15 * kS + 2, 25 * kS + 3};
    const int rid = room.AddMark(rigidity);
    const int gid = room.AddMark(gravity);
    const struct {
      QString text;
      int id;
      CentreMarkDisc own, other;
      QPoint layout;
    } chars[] = {{QStringLiteral("剛"), rid, rigidity, gravity, QPoint(1000 - 28, 1000 - 84)},
                 {QStringLiteral("重"), gid, gravity, rigidity,
                  QPoint(static_cast<int>(std::lround(g.x() - 28)), static_cast<int>(std::lround(g.y() + 42)))}};
    for (const auto& ch : chars) {
      const TextCellBox layout = sheet.Char(ch.layout, ch.text);
      QRect placed = layout.Box;
      const MarkPlacement placement = room.Place(layout, ch.id);
      const MarkStep step = placement.Step;
      placed.moveTopLeft(placement.At);
      // Beside its mark, or by the other of two centres together: it reads as its own without a leader.
      EXPECT_TRUE(placement.Leader.empty()) << k.name << " " << ch.text.toStdString();
      const QPointF middle = QRectF(placed).center();
      const std::string name = std::string(k.name) + " " + ch.text.toStdString();
      // Where the centres meet, the other's rings and cross stand between each character and its mark: then the
      // nearest clear place. Apart, the far side is free.
      if (k.apart == 0) {
        EXPECT_EQ(step, MarkStep::WithinModule) << name;
      } else {
        EXPECT_TRUE(step == MarkStep::Layout || step == MarkStep::Beside) << name;
      }
      EXPECT_GT(Gap(placed, ch.other.Centre), ch.other.Reach) << name;
      if (k.apart > 0.5) {
        EXPECT_GE(QLineF(middle, ch.other.Centre).length() - QLineF(middle, ch.own.Centre).length(), em / 4) << name;
      }
      // Moved off a layout place by the other mark, it goes round to the side of its own mark away from the other
      // (within 45 degrees of straight away), so the pair reads "重⊕" over "◎剛", not 剛 beside the other ring.
      if (k.apart >= 1.0) {
        const QLineF away(ch.own.Centre, ch.own.Centre + (ch.own.Centre - ch.other.Centre));
        const QLineF out(ch.own.Centre, middle);
        const double angle = std::min(away.angleTo(out), 360 - away.angleTo(out));
        EXPECT_LE(angle, 45.0 + 1e-6) << name << " stands " << angle << " degrees off the far side";
      }
    }
  }
}

// The mark in the middle of a field of figures set a third of an em apart, figures over the mark too, so that no
// character's cell fits between them and no leader reaches its ring: the character goes to the key, its cell taken by
// nothing. Take one figure away and the hole it leaves within a module is where the character goes.
TEST(CentreMarkPlace, CharacterGoesToTheKeyWhereNoLeaderReachesItsMark) {
  for (const bool hole : {false, true}) {
    Sheet sheet;
    CentreMarkRoom room;
    room.SetModule(kModule);
    room.SetBounds(QRectF(QPointF(600, 600), QPointF(1400, 1400)));
    const int mark = room.AddMark(kMark);
    const TextCellBox layout = sheet.Char(kLayout);
    const int em = layout.Em, w = layout.Box.width();
    QRect hollow;
    for (int y = 1000 - 400; y <= 1000 + 400; y += em + em / 3)
      for (int x = 1000 - 400; x <= 1000 + 400; x += w + em / 3) {
        const TextCellBox figure = sheet.Char(QPoint(x, y), QStringLiteral("田"));
        if (hole && hollow.isNull() && x > 1000 + kMark.Reach + em / 2 && figure.Box.contains(QPoint(x + 1, 1000))) {
          hollow = figure.Box;
          continue;
        }
        room.AddText(figure);
      }
    const MarkPlacement placed = room.Place(layout, mark);
    if (!hole) {
      EXPECT_EQ(placed.Step, MarkStep::Key);
      EXPECT_TRUE(placed.Leader.empty());
      continue;
    }
    ASSERT_FALSE(hollow.isNull());
    EXPECT_EQ(placed.Step, MarkStep::WithinModule);
    EXPECT_TRUE(placed.Leader.empty()) << "one mark: within a module it reads as its own";
    QRect cell = layout.Box;
    cell.moveTopLeft(placed.At);
    EXPECT_TRUE(hollow.adjusted(-em / 3, -em / 3, em / 3, em / 3).contains(cell)) << placed.At.x() << ", " << placed.At.y();
  }
}

// Bars cover everything within a module of the mark: the character takes the clear place nearest its mark beyond
// them, and a leader from its cell to its ring crosses the bars (never along one, nor along the grid lines through the
// mark) and no text. Placed 0.8 em from a second mark, a character beside its own mark but farther than half an em
// from its ring gets a leader too.
TEST(CentreMarkPlace, BeyondAModuleTheCharacterHasALeaderToItsRing) {
  Sheet sheet;
  CentreMarkRoom room;
  room.SetModule(kModule);
  room.SetBounds(QRectF(QPointF(500, 500), QPointF(1500, 1500)));
  const int mark = room.AddMark(kMark);
  const TextCellBox layout = sheet.Char(kLayout);
  const double inner = kMark.Reach + 4, outer = kMark.Ring + kModule + layout.Em;
  const QPointF c = kMark.Centre;
  // Four blocks round the mark, leaving only its rings and cross bare.
  const QRectF blocks[] = {QRectF(QPointF(c.x() - outer, c.y() - outer), QPointF(c.x() + outer, c.y() - inner)),
                           QRectF(QPointF(c.x() - outer, c.y() + inner), QPointF(c.x() + outer, c.y() + outer)),
                           QRectF(QPointF(c.x() - outer, c.y() - inner), QPointF(c.x() - inner, c.y() + inner)),
                           QRectF(QPointF(c.x() + inner, c.y() - inner), QPointF(c.x() + outer, c.y() + inner))};
  for (const QRectF& b : blocks) room.AddBar(b);
  room.AddLine(QLineF(c.x(), 500, c.x(), 1500), false);
  room.AddLine(QLineF(500, c.y(), 1500, c.y()), false);
  const MarkPlacement placed = room.Place(layout, mark);
  ASSERT_EQ(placed.Step, MarkStep::Farther);
  QRect cell = layout.Box;
  cell.moveTopLeft(placed.At);
  EXPECT_GT(Gap(cell, c) - kMark.Ring, kModule);
  for (const QRectF& b : blocks) EXPECT_FALSE(QRectF(cell).intersects(b));
  ASSERT_GE(placed.Leader.size(), 2u);
  ASSERT_LE(placed.Leader.size(), 3u);
  const QRectF box(cell);
  const QPointF start(placed.Leader.front());
  EXPECT_LE(std::max({box.left() - start.x(), start.x() - box.right(), box.top() - start.y(), start.y() - box.bottom()}),
            1.5);
  EXPECT_NEAR(QLineF(QPointF(placed.Leader.back()), c).length(), kMark.Ring - 1, 1.0);
  for (std::size_t k = 0; k + 1 < placed.Leader.size(); ++k) {
    const QPoint a = placed.Leader[k], b = placed.Leader[k + 1];
    // Along neither grid line through the mark.
    EXPECT_FALSE(a.x() == b.x() && std::abs(a.x() - c.x()) < 3) << k;
    EXPECT_FALSE(a.y() == b.y() && std::abs(a.y() - c.y()) < 3) << k;
  }

  // The page drawn as the sheet draws it: the bars, the mark, the character and its leader, the grid lines dotted. The
  // mark rule, measuring the page on its own, finds the leader and passes it; with a figure on the leader's way, or
  // with no leader, it fails.
  const auto draw = [&](RecordingCanvas& page, bool leader, bool figure) {
    page.SetPen(CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy});
    page.Line(static_cast<int>(c.x()), 500, static_cast<int>(c.x()), 1500);
    page.Line(500, static_cast<int>(c.y()), 1500, static_cast<int>(c.y()));
    page.SetPen(CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy});
    page.SetSolidBrush(clGray);
    for (const QRectF& b : blocks)
      page.Rectangle(static_cast<int>(std::ceil(b.left() + 1)), static_cast<int>(std::ceil(b.top() + 1)),
                     static_cast<int>(b.right()), static_cast<int>(b.bottom()));
    page.SetPen(CanvasPen{clBlack, 4, PenStyle::Solid, PenMode::Copy});
    page.SetClearBrush();
    const int r = static_cast<int>(std::lround(15 * kS));
    page.Ellipse(static_cast<int>(c.x()) - r, static_cast<int>(c.y()) - r, static_cast<int>(c.x()) + r,
                 static_cast<int>(c.y()) + r);
    page.Line(static_cast<int>(c.x()) - 35, static_cast<int>(c.y()), static_cast<int>(c.x()) + 35, static_cast<int>(c.y()));
    page.Line(static_cast<int>(c.x()), static_cast<int>(c.y()) - 35, static_cast<int>(c.x()), static_cast<int>(c.y()) + 35);
    page.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 8, clBlack});
    page.TextOut(placed.At.x(), placed.At.y(), QStringLiteral("重"));
    page.SetPen(CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy});
    if (leader)
      for (std::size_t k = 0; k + 1 < placed.Leader.size(); ++k)
        page.Line(placed.Leader[k].x(), placed.Leader[k].y(), placed.Leader[k + 1].x(), placed.Leader[k + 1].y());
    if (figure) {
      // On the middle of its longest stretch.
      QLineF longest;
      for (std::size_t k = 0; k + 1 < placed.Leader.size(); ++k) {
        const QLineF s{QPointF(placed.Leader[k]), QPointF(placed.Leader[k + 1])};
        if (s.length() > longest.length()) longest = s;
      }
      const QPointF mid = longest.center();
      page.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 7, clBlack});
      page.TextOut(static_cast<int>(mid.x()) - 20, static_cast<int>(mid.y()) - 20, QStringLiteral("2.5"));
    }
  };
  {
    RecordingCanvas page{600};
    draw(page, true, false);
    ExpectMarksBesideTheirCharacters("a leader", page, 600);
  }
  {
    RecordingCanvas page{600};
    draw(page, true, true);
    EXPECT_NONFATAL_FAILURE(ExpectMarksBesideTheirCharacters("a figure on the leader", page, 600),
                            "has a leader through");
  }
  {
    RecordingCanvas page{600};
    draw(page, false, false);
    EXPECT_NONFATAL_FAILURE(ExpectMarksBesideTheirCharacters("no leader", page, 600), "has no leader");
  }

  // Two marks 0.8 em apart, nothing about them: each character reads as its own beside its mark, without a leader;
  // where the character must stand farther than half an em off its ring it needs one.
  CentreMarkRoom pair;
  pair.SetModule(kModule);
  const int own = pair.AddMark(kMark);
  pair.AddMark({c + QPointF(0.8 * layout.Em, 0), 20 * kS + 2, 25 * kS + 3});
  EXPECT_FALSE(pair.NeedsLeader(layout, own));
  TextCellBox far = layout;
  far.Box.moveTopLeft(kLayout + QPoint(0, layout.Em));
  EXPECT_TRUE(pair.NeedsLeader(far, own));
  EXPECT_FALSE(pair.Leader(far, own).empty());
}


// A leader does not run beside a bar's side, a grid line or a dimension line, where it would read as that line's
// outline: no stretch within 30 degrees of one, less than a quarter em from it, side by side for more than half an
// em. Each case puts one bar or line about the straight leader that a lone character 300 pixels off its mark takes on
// an empty plan; where the rule lets that leader be, it stays the same, else another is drawn.
TEST(CentreMarkPlace, ALeaderRunsBesideNoBarSideOrLine) {
  enum Kind { kNothing, kBar, kGridLine, kDimensionLine };
  const struct {
    const char* name;
    double degrees;  // the character's way from its mark, counterclockwise from the right
    Kind kind;
    bool alongX;     // the bar or line runs across (else up and down)
    double offEm;    // from the leader's middle, square to the bar's near side or the line, in em
    double lengthEm;  // the bar's length
    bool kept;
  } cases[] = {
      {"nothing about: ends beside its own cross's arm", 12, kNothing, true, 0, 0, true},
      {"a bar 12 degrees off, 0.15 em from it, for an em", 12, kBar, true, 0.15, 1, false},
      {"the same bar 0.6 em from it", 12, kBar, true, 0.6, 1, true},
      {"the same bar 0.15 em from it for 0.4 em", 12, kBar, true, 0.15, 0.4, true},
      {"a bar crossed at 78 degrees", 12, kBar, false, 0, 2, true},
      {"a grid line 0.15 em from it", 12, kGridLine, true, 0.15, 0, false},
      {"a grid line crossed at 78 degrees", 12, kGridLine, false, 0, 0, true},
      {"a grid line crossed at 33 degrees", 33, kGridLine, true, 0, 0, true},
      {"a grid line crossed at 28 degrees", 28, kGridLine, true, 0, 0, false},
      {"a dimension line 0.15 em from it", 12, kDimensionLine, true, 0.15, 0, false},
  };
  for (const auto& k : cases) {
    Sheet sheet;
    const auto room = [&] {
      auto r = std::make_unique<CentreMarkRoom>();
      r->SetModule(kModule);
      r->SetBounds(QRectF(QPointF(200, 200), QPointF(1800, 1800)));
      r->AddMark(kMark);
      return r;
    };
    const double a = k.degrees * std::numbers::pi / 180;
    TextCellBox cell = sheet.Char(QPoint(0, 0));
    const QPointF middle = kMark.Centre + QPointF(std::cos(a), -std::sin(a)) * 300.0;
    cell.Box.moveTopLeft(QPoint(static_cast<int>(std::lround(middle.x() - cell.Box.width() / 2.0)),
                                static_cast<int>(std::lround(middle.y() - cell.Box.height() / 2.0))));
    const MarkLeader straight = room()->Leader(cell, 0);
    ASSERT_EQ(straight.size(), 2u) << k.name;
    const QPointF mid = QLineF(QPointF(straight[0]), QPointF(straight[1])).center();
    const double em = cell.Em, off = k.offEm * em;
    const auto placed = room();
    switch (k.kind) {
      case kNothing:
        break;
      case kBar:
        // Below the leader (its top side `off` under the leader's middle), or across it.
        placed->AddBar(k.alongX ? QRectF(QPointF(mid.x() - k.lengthEm * em / 2, mid.y() + off),
                                         QPointF(mid.x() + k.lengthEm * em / 2, mid.y() + off + 20))
                                : QRectF(QPointF(mid.x() - 10, mid.y() - k.lengthEm * em / 2),
                                         QPointF(mid.x() + 10, mid.y() + k.lengthEm * em / 2)));
        break;
      case kGridLine:
      case kDimensionLine:
        placed->AddLine(k.alongX ? QLineF(200, mid.y() + off, 1800, mid.y() + off) : QLineF(mid.x(), 200, mid.x(), 1800),
                        k.kind == kDimensionLine);
        break;
    }
    const MarkLeader leader = placed->Leader(cell, 0);
    if (k.kept) {
      EXPECT_EQ(leader, straight) << k.name;
    } else {
      EXPECT_NE(leader, straight) << k.name;
    }
  }
}

}  // namespace
