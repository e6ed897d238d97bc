// A text room with drawn areas: a text moved off another keeps off the areas (but its own item's) where a place
// within reach along its ways is clear and reached without crossing one, else goes where the texts alone send it; a
// text clear of the texts stays at its place, whatever it stands on; core only, on a recording canvas.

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

}  // namespace
