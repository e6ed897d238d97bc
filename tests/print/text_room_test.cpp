// A text room with drawn areas: a text moved off another keeps off the areas (but its own item's) and reads as its own
// item's (nearer it than any other of its kind by a quarter em) where a place within reach along its ways, or across
// its own item clear of the labels still to come, is clear and reached without crossing an area, else goes where the
// drawing or the texts alone send it; a text clear of the texts stays at its place, whatever it stands on; core only,
// on a recording canvas.

#include <gtest/gtest.h>

#include <QRect>
#include <functional>
#include <vector>

#include "draw/RecordingCanvas.h"
#include "print/TextRoom.h"

namespace {

// A label "45" placed at (1000, 1010), 7 pt at 600 dpi (cells 58 pixels high), under the multiplier "3.7" taken at
// (1000, 1000): it runs into it and may go left, right or down.
struct Room {
  RecordingCanvas c{600};
  TextRoom room;
  TextCellBox taken, label;
  const QPoint at{1000, 1010};
  const std::vector<Shift> ways{Shift::Left, Shift::Right, Shift::Down};
  Room() {
    c.SetFont(CanvasFont{QStringLiteral("MS Pゴシック"), 7, clBlack});
    taken = TextCellAt(c, 1000, 1000, QStringLiteral("3.7"));
    label = TextCellAt(c, at.x(), at.y(), QStringLiteral("45"));
    room.Take(taken);
  }
  // Where the texts alone send the label: the least of down under the multiplier's cell (a tenth of an em below it),
  // left or right of it (a quarter em beside it).
  QPoint ByTexts() {
    TextRoom alone;
    alone.Take(taken);
    return alone.Place(c, at, QStringLiteral("45"), ways);
  }
};

int Quarter(int em) { return (em + 3) / 4; }

struct KeepCase {
  const char* name;
  // The areas kept, from the room's cells; the label's own item is 7.
  std::function<void(Room&)> keep;
  int reach;
  // Where the label goes, from the room's cells.
  std::function<QPoint(Room&)> expected;
};

const KeepCase kCases[] = {
    {"OffTheDrawingWhereTheTextsSendIt",
     [](Room& r) { r.room.Keep(QRect(0, 0, 100, 100)); }, 200, [](Room& r) { return r.ByTexts(); }},
    // Down (the least move) would stand on a bar under it, left it would cross a column's edge; right of the
    // multiplier, a quarter em clear, is free.
    {"NearestPlaceThatKeepsOffTheBar",
     [](Room& r) {
       const QPoint down = r.ByTexts();
       r.room.Keep(QRect(down.x(), down.y() + 20, r.label.Box.width(), 10));
       r.room.Keep(QRect(r.label.Box.left() - 12, r.label.Box.top() - 5, 8, 80));
     },
     200,
     [](Room& r) { return QPoint(r.taken.Box.right() + 1 + Quarter(r.taken.Em), r.at.y()); }},
    // The bar under it is its own item's: it goes down as the texts send it.
    {"OwnBarDoesNotCount",
     [](Room& r) {
       const QPoint down = r.ByTexts();
       r.room.Keep(QRect(down.x(), down.y() + 20, r.label.Box.width(), 10), 7);
     },
     200, [](Room& r) { return r.ByTexts(); }},
    // Right is blocked by a column it would have to cross, left by a bar across its way: it stands where the texts
    // send it, on the bar.
    {"NoClearPlaceWithoutCrossingTheDrawing",
     [](Room& r) {
       const QPoint down = r.ByTexts();
       r.room.Keep(QRect(down.x() - 300, down.y() + 20, 800, 200));
       r.room.Keep(QRect(r.taken.Box.right() + 3, r.label.Box.top() - 5, 8, 80));
       r.room.Keep(QRect(r.label.Box.left() - 12, r.label.Box.top() - 5, 8, 80));
     },
     200, [](Room& r) { return r.ByTexts(); }},
    // The place right of the multiplier lies beyond the reach: where the texts send it.
    {"BeyondReachWhereTheTextsSendIt",
     [](Room& r) {
       const QPoint down = r.ByTexts();
       r.room.Keep(QRect(down.x() - 300, down.y() + 20, 800, 200));
       r.room.Keep(QRect(r.label.Box.left() - 12, r.label.Box.top() - 5, 8, 80));
     },
     20, [](Room& r) { return r.ByTexts(); }},
};

// The label's own wall (item 7) runs 4 pixels over its cell, y 996 to 1005; another wall (item 8) 4 pixels under the
// place the texts send it to (under the multiplier a tenth of an em: cell 1064 to 1121), y 1126 to 1135, so that there
// it reads as the other wall's. Left of it a column it would cross; `right` a column right of the multiplier too.
void Walls(Room& r, bool right, ItemKind other = ItemKind::Wall) {
  r.room.Keep(QRect(800, 996, 600, 10), 7, ItemKind::Wall);
  r.room.Keep(QRect(800, 1126, 600, 10), 8, other);
  r.room.Keep(QRect(r.label.Box.left() - 12, r.label.Box.top() - 5, 8, 80));
  if (right) r.room.Keep(QRect(r.taken.Box.right() + 3, r.label.Box.top() - 5, 8, 80));
}
// Across its own wall: its cell taken over the wall as far beyond it as it stood under it (4 pixels), top 934.
QPoint AcrossTheWall(Room& r) { return QPoint(r.at.x(), 996 + 1005 - r.label.Box.top() - r.label.Box.height() + 1); }

const KeepCase kReadingCases[] = {
    // Under the multiplier it would read as the next wall's: right of the multiplier it reads as its own.
    {"NearestPlaceThatReadsAsItsOwn", [](Room& r) { Walls(r, false); }, 200,
     [](Room& r) { return QPoint(r.taken.Box.right() + 1 + Quarter(r.taken.Em), r.at.y()); }},
    // A brace under it is no wall: it goes where the texts send it.
    {"AnotherKindDoesNotCount", [](Room& r) { Walls(r, false, ItemKind::Brace); }, 200,
     [](Room& r) { return r.ByTexts(); }},
    // No place on its own side reads as its own: over its wall.
    {"AcrossItsOwnWall", [](Room& r) { Walls(r, true); }, 200, AcrossTheWall},
    // Over its wall stands the place of a label still to come: it goes on up past it, a tenth of an em over it.
    {"PastALabelToCome",
     [](Room& r) {
       Walls(r, true);
       r.room.Plan(TextCellAt(r.c, AcrossTheWall(r).x(), AcrossTheWall(r).y(), QStringLiteral("2.5")), 9);
     },
     200,
     [](Room& r) {
       return AcrossTheWall(r) - QPoint(0, r.label.Em + (r.label.Em + 9) / 10);
     }},
    // The same within 40 pixels: no place clears the label to come, nor does any off the drawing on its own side;
    // where the texts send it, under the multiplier.
    {"NotOntoALabelToCome",
     [](Room& r) {
       Walls(r, true);
       r.room.Plan(TextCellAt(r.c, AcrossTheWall(r).x(), AcrossTheWall(r).y(), QStringLiteral("2.5")), 9);
     },
     40, [](Room& r) { return r.ByTexts(); }},
    // Its own plan is no label to come.
    {"ItsOwnPlanDoesNotCount",
     [](Room& r) {
       Walls(r, true);
       r.room.Plan(TextCellAt(r.c, AcrossTheWall(r).x(), AcrossTheWall(r).y(), QStringLiteral("45")), 7);
     },
     200, AcrossTheWall},
};

TEST(TextRoomDrawing, MovedTextReadsAsItsOwnItemsWhereItCan) {
  for (const KeepCase& k : kReadingCases) {
    Room r;
    k.keep(r);
    EXPECT_EQ(r.room.Place(r.c, r.at, QStringLiteral("45"), r.ways, KeepOff{7, k.reach}), k.expected(r)) << k.name;
  }
}

TEST(TextRoomDrawing, MovedTextKeepsOffTheAreasWhereItCan) {
  for (const KeepCase& k : kCases) {
    Room r;
    k.keep(r);
    const QPoint placed = r.room.Place(r.c, r.at, QStringLiteral("45"), r.ways, KeepOff{7, k.reach});
    EXPECT_EQ(placed, k.expected(r)) << k.name;
    // The place is taken: the same text there again runs into it.
    EXPECT_FALSE(r.room.IsClear(TextCellAt(r.c, placed.x(), placed.y(), QStringLiteral("45")))) << k.name;
  }
}

// A text that runs into no other stays at its place, on a bar or a column; a room without areas places as before.
TEST(TextRoomDrawing, TextClearOfTheTextsStaysOnTheDrawing) {
  Room r;
  const QPoint free(1000, 2000);
  r.room.Keep(QRect(free, QSize(40, 40)));
  EXPECT_EQ(r.room.Place(r.c, free, QStringLiteral("45"), r.ways, KeepOff{7, 200}), free);
  Room plain;
  EXPECT_EQ(plain.room.Place(plain.c, plain.at, QStringLiteral("45"), plain.ways, KeepOff{7, 200}), plain.ByTexts());
}

// A second text written under the item's first as one label with it (a quasi wall's reduction under its
// multiplier): the room's "45" under its "3.7" of item 7, at 10 pixels under it, runs into it; under it a tenth of an
// em (where the texts alone send it) it stands.
struct UnderCase {
  const char* name;
  std::function<void(Room&)> keep;
  QPoint at;  // where the layout puts it
  // Where it goes; none: where Place puts it, which is not under the multiplier.
  std::function<QPoint(Room&)> expected;
};

QPoint UnderTheMultiplier(Room& r) { return QPoint(r.at.x(), r.taken.Box.bottom() + 1 + (r.taken.Em + 9) / 10); }

const UnderCase kUnderCases[] = {
    // Under the multiplier another wall (item 8) stands about as near as its own, and a column stands on the right:
    // Place takes the text across its own wall; under its multiplier it reads as its wall's with it and stays.
    {"StaysUnderThoughAnotherWallIsAsNear", [](Room& r) { Walls(r, true); }, {1000, 1010}, UnderTheMultiplier},
    // Laid out clear of its multiplier, it stays where the layout puts it.
    {"AtItsLayoutPlaceClearOfTheMultiplier", [](Room& r) { r.room.Keep(QRect(800, 996, 600, 10), 7, ItemKind::Wall); },
     {1000, 1070},
     [](Room&) { return QPoint(1000, 1070); }},
    // Under the multiplier another item's text stands: it goes where Place puts it.
    {"RunsIntoAnotherItemsText",
     [](Room& r) {
       Walls(r, false);
       r.room.Take(r.c, UnderTheMultiplier(r).x() + 20, UnderTheMultiplier(r).y() + 20, QStringLiteral("2.5"));
     },
     {1000, 1010}, nullptr},
    // Under the multiplier it would stand on another item's column: it goes where Place puts it.
    {"MeetsAnotherItemsDrawing",
     [](Room& r) {
       Walls(r, false);
       r.room.Keep(QRect(UnderTheMultiplier(r) + QPoint(10, 30), QSize(30, 30)), 9);
     },
     {1000, 1010}, nullptr},
};

TEST(TextRoomDrawing, TextUnderItsItemsFirstStaysUnderItUnlessItMeetsAnotherItem) {
  for (const UnderCase& k : kUnderCases) {
    Room r, twin;
    k.keep(r);
    k.keep(twin);
    const QPoint byPlace = twin.room.Place(twin.c, k.at, QStringLiteral("45"), twin.ways, KeepOff{7, 200});
    const QPoint placed =
        r.room.PlaceUnder(r.c, r.taken, k.at, QStringLiteral("45"), r.ways, KeepOff{7, 200});
    if (k.expected) {
      EXPECT_EQ(placed, k.expected(r)) << k.name;
    } else {
      EXPECT_EQ(placed, byPlace) << k.name;
      EXPECT_NE(placed, UnderTheMultiplier(r)) << k.name;
    }
    // The place is taken.
    EXPECT_FALSE(r.room.IsClear(TextCellAt(r.c, placed.x(), placed.y(), QStringLiteral("45")))) << k.name;
  }
  // Where another wall is about as near, Place alone takes it across its own wall.
  Room r;
  Walls(r, true);
  EXPECT_EQ(r.room.Place(r.c, r.at, QStringLiteral("45"), r.ways, KeepOff{7, 200}), AcrossTheWall(r));
}

}  // namespace
