#!/usr/bin/env python3
# Writes dense_rooms.jk2: a two-storey house of one-module rooms walled on
# every side, to hold the labels of its plans off the drawing around them.
# - Lower floor, a block of rooms X0..X4 by Y6..Y8, one module each, a panel
#   wall on every side of every room (3.7 and 2.5 in turn), a column at every
#   wall end: at each L corner the Y wall's multiplier runs into the X wall's
#   and goes down its wall, onto the bar of the room's lower wall, with no
#   clear place to go.
# - Lower floor, a row of such rooms X0..X4 by Y0..Y1 and over it two rooms
#   X0-X1 and X3-X4 walled on the left and the top, a 45 brace on each top
#   wall: the brace's size runs into its wall's multiplier, the left wall's
#   multiplier stands left of it, and it goes down, onto the next row's wall
#   and its columns, though there is room right of the multiplier.
# - Lower floor, a Y wall X7 two modules long (Y6..Y8) and an X wall X6-X7
#   ending at its middle: the Y wall's multiplier runs into the X wall's and
#   goes up, onto the end of the X wall's bar (and, on the plan, its lines and
#   column), though there is room above, by its own wall.
# - Upper floor, the block X0..X4 by Y6..Y8 again, its tally printing the
#   labels without boxes, over walls on X0, X4 and Y0.
# The gap between the blocks keeps the centres of gravity and rigidity on
# open ground.
# Room names stand on Y4, between the blocks. Every line is a whole grid line;
# every wall ends on a column of its floor, as the check asks. CR LF, as the
# program writes it. The layout is worked out from the block shapes,
# independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import print_house_items, put, rows, slots, write  # noqa: E402

print_house_items("密な家", "京都府京都市3-4",
                  faces=["3.7", "0.0", "2.5", "0.0", "1.6", "0.9", "0.0", "0.0",
                         "4.3", "0.9", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"],
                  totals=["3.7", "2.5", "2.5", "0.0", "5.2", "3.4", "2.5", "1.0"])


def gx(i):
    return 64 + 32 * i


def gy(j):
    return 896 - 32 * j


class Floor:
    def __init__(self):
        self.x, self.y, self.braces, self.columns = [], [], [], []

    def column(self, x, y):
        if (x, y) not in self.columns:
            self.columns.append((x, y))

    def wall_x(self, j, i1, i2, kind):
        self.x.append([gx(i1), gy(j), gx(i2), gy(j), kind, 0, 0])
        self.column(gx(i1), gy(j))
        self.column(gx(i2), gy(j))

    def wall_y(self, i, j1, j2, kind):
        # Along Y the first end is the lower one on the plan (the larger y).
        self.y.append([gx(i), gy(j1), gx(i), gy(j2), kind, 0, 0])
        self.column(gx(i), gy(j1))
        self.column(gx(i), gy(j2))

    def rooms(self, i0, i1, j0, j1, kind_of=lambda i, j: 1):
        # Every side of every room between Xi0..Xi1 and Yj0..Yj1, one module a wall.
        for j in range(j0, j1 + 1):
            for i in range(i0, i1):
                self.wall_x(j, i, i + 1, kind_of(i, j))
        for i in range(i0, i1 + 1):
            for j in range(j0, j1):
                self.wall_y(i, j, j + 1, kind_of(i, j))


lower = Floor()
# Alternate 3.7 and 2.5, so that neighbouring labels differ.
lower.rooms(0, 4, 6, 8, lambda i, j: 1 + (i + j) % 2)
lower.rooms(0, 4, 0, 1, lambda i, j: 1 + (i + j) % 2)
# Over that row, two rooms X0-X1 and X3-X4 walled on the left and the top,
# a 45 brace (single) on each top wall: its size runs into the wall's
# multiplier, and the room's left wall's multiplier stands left of it.
for i in (0, 3):
    lower.wall_x(2, i, i + 1, 1)
    lower.wall_y(i, 1, 2, 2)
    lower.braces.append([gx(i), gy(2), gx(i + 1), gy(2), 2, 1, 0])
# A T junction: an X wall X6-X7 ending at the middle of the Y wall X7 (Y6..Y8).
lower.wall_y(7, 6, 8, 1)
lower.wall_x(7, 6, 7, 2)
upper = Floor()
upper.rooms(0, 4, 6, 8, lambda i, j: 1 + (i + j) % 2)
upper.wall_y(0, 0, 6, 2)
upper.wall_y(4, 0, 6, 2)
upper.wall_x(0, 0, 4, 2)

# Outlines of the key plan: X0..X7 by Y0..Y8 below, X0..X4 by Y0..Y8 above.
outlines = {lower: (gx(0), gy(0), gx(7), gy(8)), upper: (gx(0), gy(0), gx(4), gy(8))}
for f, (x1, y1, x2, y2) in outlines.items():
    for x, y in [(x1, y1), (x2, y1), (x1, y2), (x2, y2)]:
        f.column(x, y)

# Item counts: slot = block - 2, but room names (blocks 108, 109) in 61, 62.
slots(2, {3: len(lower.x), 4: len(lower.y), 5: len(upper.x), 6: len(upper.y),
          9: len(lower.braces),
          21: 2, 22: 2, 23: 2, 24: 2,     # key-plan walls
          33: len(lower.columns), 34: len(upper.columns),
          39: 1, 40: 1, 42: 1, 43: 1,     # quarter and centroid rectangles
          61: 1, 62: 1})                  # room names

for f, bx, by, rect in ((lower, 23, 24, (41, 44)), (upper, 25, 26, (42, 45))):
    x1, y1, x2, y2 = outlines[f]
    rows(bx, [[x1, y1, x2, y1, 0, 0, 0], [x1, y2, x2, y2, 0, 0, 0]])     # PlanWallsX
    rows(by, [[x1, y1, x1, y2, 0, 0, 0], [x2, y1, x2, y2, 0, 0, 0]])     # PlanWallsY
    for block in rect:                                                   # quarter and centroid rectangles
        put(block, 1, [x1, y1, x2, y2, 1, 0, 0])
rows(35, [[x, y, 2, 0, 0, 0] for x, y in lower.columns])                 # Columns_1F
rows(36, [[x, y, 1, 0, 0, 0] for x, y in upper.columns])                 # Columns_2F
rows(108, [["96", "768", "居間"]])                                       # RoomNames_1F
rows(109, [["96", "768", "洋室"]])                                        # RoomNames_2F

rows(5, lower.x)
rows(6, lower.y)
rows(7, upper.x)
rows(8, upper.y)
rows(11, lower.braces)

write("dense_rooms.jk2")
