#!/usr/bin/env python3
# Writes houses whose centre marks stand among walls or close together, for
# the torsion plan's marks "剛" and "重":
#   marks_crossing.jk2  the centre of gravity half a module above the crossing of
#                       an X wall and a Y wall that ends there, the centre of
#                       rigidity apart, on open ground;
#   marks_dense.jk2     one-module walls on the module lines about both
#                       centres, their multipliers close together;
#   marks_boxed.jk2     the centre of gravity between an X wall below it, Y
#                       walls left and right and, above it, the multiplier of
#                       the right one: no side is free until that multiplier
#                       slides up its wall;
#   marks_diagonal.jk2  two storeys, each an open floor walled round, whose
#                       centre of gravity stands 12 px up and 12 px left of the
#                       centre of rigidity (about 1.1 em apart on the sheet);
#   marks_near.jk2      one open floor, the centre of gravity 12 px left of and
#                       8 px above the centre of rigidity (about 0.95 em);
#   marks_grid.jk2      a floor of 2 x 2 one-module rooms walled on every side,
#                       both centres at the middle wall crossing;
#   marks_packed.jk2    the same with 4 x 4 rooms: nothing within a module of
#                       the centres is free;
#   marks_room.jk2      a closed one-module room in the middle of a floor of
#                       three by three modules, both centres at its middle;
#   marks_packed_47.jk2 the 4 x 4 rooms of marks_packed with walls of a kind
#                       whose multiplier is 4.7: the layout place of "剛"
#                       stands over a "4.7", whose figures it would cover;
#   marks_leader.jk2    the 2 x 2 rooms of marks_grid in the lower-left corner
#                       of an open floor of 4 x 4 modules: the centre of
#                       rigidity at the rooms' middle wall crossing, that of
#                       gravity at the middle of the floor, the rooms' upper
#                       right corner; "剛" finds no place within half an em of
#                       its ring and is joined to it by a leader;
#   marks_block.jk2     8 x 3 one-module rooms under an open floor walled
#                       round, the centre of gravity in their left half:
#                       both characters stand above the rooms, their
#                       leaders come down into them;
#   marks_block_wide.jk2 the same farther right, "重" left of the rooms.
# General items as the one-storey acceptance house (the two-storey one: as the
# carry-down house); every wall ends on a column. CR LF, as the program writes
# it. The layout is worked out from the block shapes, independently of the
# program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import SHAPES, FIRST  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class House:
    def __init__(self, items="one-storey.jk2"):
        with open(os.path.join(HERE, "acceptance", items), "rb") as f:
            given = f.read().decode("cp932").split("\r\n")
        rows, cols = SHAPES[0]
        self.lines = ["0"] * 50055
        self.lines[:rows * cols] = given[:rows * cols]
        self.floors = [[], []]  # the columns of each floor
        self.counts = {}

    def put(self, block, row, values):
        rows, cols = SHAPES[block - 1]
        for i, v in enumerate(values):
            self.lines[FIRST[block - 1] - 1 + row * cols + i] = str(v)

    def add(self, block, values):
        n = self.counts.get(block, 0) + 1
        self.counts[block] = n
        self.put(block, n, values)

    def column(self, x, y, floor=0):
        if (x, y) not in self.floors[floor]:
            self.floors[floor].append((x, y))

    def wall(self, block, x1, y1, x2, y2, kind):
        # Panel walls along X (block 5) or Y (block 6) of the lower floor, of
        # the upper floor along X (block 7) or Y (block 8).
        self.add(block, [x1, y1, x2, y2, kind, 0, 0])
        floor = 1 if block in (7, 8) else 0
        self.column(x1, y1, floor)
        self.column(x2, y2, floor)

    def outline(self, outline, centroid, kind=1, floor=0):
        """The key plan's walls round the floor, its quarter rectangle and its
        centroid rectangle; floor 0 is the lower floor, 1 the upper. The upper
        floor's rectangle is a light roof (kind 4)."""
        x1, y1, x2, y2 = outline
        self.add(23 + 2 * floor, [x1, y1, x2, y1, 0, 0, 0])  # PlanWallsX_1F / _2F
        self.add(23 + 2 * floor, [x1, y2, x2, y2, 0, 0, 0])
        self.add(24 + 2 * floor, [x1, y1, x1, y2, 0, 0, 0])  # PlanWallsY_1F / _2F
        self.add(24 + 2 * floor, [x2, y1, x2, y2, 0, 0, 0])
        for x, y in [(x1, y1), (x2, y1), (x1, y2), (x2, y2)]:
            self.column(x, y, floor)
        self.add(41 + floor, [x1, y1, x2, y2, 1, 0, 0])      # QuarterRects_1F / _2F
        self.add(44 + floor, list(centroid) + [kind, 0, 0])  # CentroidRects_1F / _2F

    def write(self, name, outline=None, centroid=None):
        if outline:
            self.outline(outline, centroid)
        for floor, columns in enumerate(self.floors):
            for x, y in columns:
                self.add(35 + floor, [x, y, 2, 0, 0, 0])     # Columns_1F / _2F
        # Item counts: slot = block - 2.
        rows, cols = SHAPES[1]
        for block, n in self.counts.items():
            self.lines[FIRST[1] - 1 + block - 2] = str(n)
        with open(os.path.join(HERE, name), "wb") as f:
            f.write("".join(l + "\r\n" for l in self.lines).encode("cp932"))


# 9 x 9 modules, X 64..352, Y 896..608. The centroid rectangle puts the centre
# of gravity at (192, 752), half a module above the crossing (192, 768) of the
# X wall 128..256 and the Y wall that runs down from it; the walls at X 320 and
# Y 832 put the centre of rigidity about a module and a half to the right.
h = House()
for y in (896, 608):
    h.wall(5, 64, y, 352, y, 1)
h.wall(5, 128, 768, 256, 768, 3)
h.wall(5, 256, 832, 352, 832, 1)
for x in (64, 352, 320):
    h.wall(6, x, 896, x, 608, 1)
h.wall(6, 192, 896, 192, 768, 2)
h.write("marks_crossing.jk2", (64, 896, 352, 608), (64, 896, 320, 608))

# The same outline with one-module walls on the module lines from X 128 to
# X 288 and from Y 704 to Y 800, a module apart, about the centre of the house,
# their multipliers close about the centres; the centroid rectangle puts the
# centre of gravity half a module left of the middle.
h = House()
for y in (896, 608):
    h.wall(5, 64, y, 352, y, 1)
for x in (64, 352):
    h.wall(6, x, 896, x, 608, 1)
for i, y in enumerate(range(704, 801, 32)):
    for x in range(128 + 32 * (i % 2), 288, 64):
        h.wall(5, x, y, x + 32, y, 1 + i % 3)
for i, x in enumerate(range(128, 289, 32)):
    for y in range(704 + 32 * (i % 2), 800, 64):
        h.wall(6, x, y + 32, x, y, 1 + i % 3)
h.write("marks_dense.jk2", (64, 896, 352, 608), (64, 896, 320, 608))

# The centre of gravity at (192, 752) again: the X wall 160..224 on Y 768 below
# it, a Y wall on X 176 from Y 768 to 736 left of it, and one on X 208 from Y
# 768 to 704 right of it, whose multiplier stands left of its middle, above
# the centre; the walls at X 320 and Y 832 keep the centre of rigidity apart.
h = House()
for y in (896, 608):
    h.wall(5, 64, y, 352, y, 1)
h.wall(5, 160, 768, 224, 768, 3)
h.wall(5, 256, 832, 352, 832, 1)
for x in (64, 352, 320):
    h.wall(6, x, 896, x, 608, 1)
h.wall(6, 176, 768, 176, 736, 2)
h.wall(6, 208, 768, 208, 704, 2)
h.write("marks_boxed.jk2", (64, 896, 352, 608), (64, 896, 320, 608))

# Two storeys on the same 9 x 9 modules, each walled round with walls of one
# kind (2.5), so the centre of rigidity of each floor is the middle (208, 752).
# The centroid rectangles, X 64..328 and Y 872..608 on both floors, put the
# centre of gravity of each floor (the lower one's of both floors' loads) at
# (196, 740): 12 px (about 53 units of the sheet at 600 dpi) left and as many
# above, 1.1 em of the marks' characters away.
h = House("two-storey-carry-down.jk2")
for floor, (bx, by) in enumerate([(5, 6), (7, 8)]):
    for y in (896, 608):
        h.wall(bx, 64, y, 352, y, 1)
    for x in (64, 352):
        h.wall(by, x, 896, x, 608, 1)
    h.outline((64, 896, 352, 608), (64, 872, 328, 608), kind=4 if floor else 1, floor=floor)
h.write("marks_diagonal.jk2")

# One storey as the last one's lower floor, the centroid rectangle X 64..328,
# Y 880..608: the centre of gravity at (196, 744), 12 px left of and 8 px above
# the centre of rigidity at (208, 752).
h = House()
for y in (896, 608):
    h.wall(5, 64, y, 352, y, 1)
for x in (64, 352):
    h.wall(6, x, 896, x, 608, 1)
h.write("marks_near.jk2", (64, 896, 352, 608), (64, 880, 328, 608))

# One-module rooms walled on every side, every module line walled a module at
# a time with walls of one kind, so that both centres stand where the middle X
# and Y lines cross: 2 x 2 rooms, X 64..128, Y 896..832, centres at (96, 864),
# beyond whose outer walls a place stands free within a module; and 4 x 4 rooms,
# X 64..192, Y 896..768, centres at (128, 832), every place within a module of
# them covered by a wall or a multiplier.
# The last again with walls of kind 1, whose multiplier (the general items'
# line 21) is set to 4.7.
for name, n, kind in (("marks_grid.jk2", 2, 2), ("marks_packed.jk2", 4, 2), ("marks_packed_47.jk2", 4, 1)):
    h = House()
    if kind == 1:
        h.lines[20] = "4.7"
    for k in range(n + 1):
        for a in range(n):
            h.wall(5, 64 + 32 * a, 896 - 32 * k, 96 + 32 * a, 896 - 32 * k, kind)
            h.wall(6, 64 + 32 * k, 896 - 32 * a, 64 + 32 * k, 864 - 32 * a, kind)
    h.write(name, (64, 896, 64 + 32 * n, 896 - 32 * n), (64, 896, 64 + 32 * n, 896 - 32 * n))

# 3 x 3 modules walled round, X 64..160, Y 896..800, and the middle module
# walled on its four sides: both centres at the middle of that room (112, 848).
h = House()
for y in (896, 800):
    h.wall(5, 64, y, 160, y, 1)
for x in (64, 160):
    h.wall(6, x, 896, x, 800, 1)
for y in (864, 832):
    h.wall(5, 96, y, 128, y, 2)
for x in (96, 128):
    h.wall(6, x, 864, x, 832, 2)
h.write("marks_room.jk2", (64, 896, 160, 800), (64, 896, 160, 800))

# The 2 x 2 rooms again, X 64..128, Y 896..832, centre of rigidity (96, 864), in
# the lower-left corner of a floor X 64..192, Y 896..768 whose centroid
# rectangle is the whole floor: the centre of gravity at (128, 832).
h = House()
for k in range(3):
    for a in range(2):
        h.wall(5, 64 + 32 * a, 896 - 32 * k, 96 + 32 * a, 896 - 32 * k, 2)
        h.wall(6, 64 + 32 * k, 896 - 32 * a, 64 + 32 * k, 864 - 32 * a, 2)
h.write("marks_leader.jk2", (64, 896, 192, 768), (64, 896, 192, 768))

# A block of 8 x 3 one-module rooms, every module line walled a module at a
# time, Y 896..800, under an open floor walled round three modules higher (Y
# 704); the centroid rectangle is the left half of the block, so the centre of
# gravity stands at the middle of that half, on a Y wall in the middle row
# (x0 + 64, 848), and that of rigidity, drawn up by the walls round the open
# floor, on the block's middle Y wall two modules to the right and near a
# module higher, in the top row (x0 + 128, about 819). Nothing within a module of either is clear; each character stands
# outside the rooms on a leader that comes into them between their
# multipliers. marks_block.jk2: X 160..416, both characters above the rooms;
# marks_block_wide.jk2: X 288..544, "重" left of them.
for name, x0 in (("marks_block.jk2", 160), ("marks_block_wide.jk2", 288)):
    h = House()
    for k in range(4):
        for a in range(8):
            h.wall(5, x0 + 32 * a, 896 - 32 * k, x0 + 32 + 32 * a, 896 - 32 * k, 2)
    for k in range(9):
        for a in range(3):
            h.wall(6, x0 + 32 * k, 896 - 32 * a, x0 + 32 * k, 864 - 32 * a, 2)
    for x in (x0, x0 + 256):
        h.wall(6, x, 800, x, 704, 2)
    h.wall(5, x0, 704, x0 + 256, 704, 2)
    h.write(name, (x0, 896, x0 + 256, 704), (x0, 896, x0 + 128, 800))
