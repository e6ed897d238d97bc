// A centre mark's character takes its layout place when free, else the free place nearest it beside its own mark,
// else the place a multiplier frees by sliding the least along its wall, else its layout place; core only, cells in
// the sheet's face at 600 dpi.

#include <gtest/gtest.h>

#include <QRectF>

#include "draw/RecordingCanvas.h"
#include "print/CentreMarkPlace.h"

namespace {

// A mark at (1000, 1000) as the torsion plan draws the centre of gravity at scale 1.4: ring 15 s + 2, cross 25 s.
constexpr double kS = 1.4;
const CentreMarkDisc kMark{QPointF(1000, 1000), 15 * kS + 2, 25 * kS + 3};
// 重 below it, at (GX − 20 s, GY + 30 s).
const QPoint kLayout(1000 - 28, 1000 + 42);

struct Sheet {
  RecordingCanvas c{600};
  Sheet() { c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 8, clBlack}); }
  TextCellBox Char(QPoint at) { return TextCellAt(c, at.x(), at.y(), QStringLiteral("重")); }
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
  EXPECT_EQ(room.Place(sheet.Char(kLayout), mark), kLayout);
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
  const QPoint at = room.Place(layout, mark);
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
// it may slide along its wall, up frees the side above; where its wall is too short, the character keeps its layout
// place.
TEST(CentreMarkPlace, MultiplierSlidesTheLeastAlongItsWallElseTheLayoutPlaceStays) {
  struct Case {
    const char* name;
    int wallTop;  // the right wall's top end; the multiplier's middle stays between it and the wall's lower end
    bool slides;
  } cases[] = {{"a long wall", 700, true}, {"a wall too short to clear the side", 930, false}};
  for (const Case& k : cases) {
    Sheet sheet;
    CentreMarkRoom room;
    const int mark = room.AddMark(kMark);
    room.AddBar(QRectF(QPointF(850, 1035), QPointF(1150, 1060)));  // below
    room.AddBar(QRectF(QPointF(915, 900), QPointF(935, 1060)));    // left
    const QRectF right(QPointF(1065, k.wallTop), QPointF(1085, 1060));
    room.AddBar(right);
    const TextCellBox label = sheet.Label(QPoint(975, 920), QStringLiteral("2.5"));
    const int id = room.AddLabel({label, false, static_cast<int>(right.top()), static_cast<int>(right.bottom()), right});
    const TextCellBox layout = sheet.Char(kLayout);
    const QPoint at = room.Place(layout, mark);
    const QRect moved = room.Label(id).Box;
    if (!k.slides) {
      EXPECT_EQ(at, kLayout) << k.name;
      EXPECT_EQ(moved, label.Box) << k.name;
      continue;
    }
    QRect placed = layout.Box;
    placed.moveTopLeft(at);
    EXPECT_EQ(moved.left(), label.Box.left()) << k.name;
    EXPECT_LT(moved.top(), label.Box.top()) << k.name;
    EXPECT_LT(placed.bottom(), kMark.Centre.y()) << k.name << ": above the mark";
    EXPECT_LT(moved.bottom(), placed.top()) << k.name;
    // The least slide: a step less leaves the character no room above (the quarter em it keeps from a text).
    EXPECT_LE(placed.top() - (moved.bottom() + 1), layout.Em / 4 + 1 + layout.Em / 32) << k.name;
  }
}

}  // namespace
