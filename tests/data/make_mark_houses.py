#!/usr/bin/env python3
# Writes two one-storey houses whose centre marks stand among walls, for the
# torsion plan's marks "剛" and "重":
#   marks_crossing.jk2  the centre of gravity half a module above the crossing of
#                       an X wall and a Y wall that ends there, the centre of
#                       rigidity apart, on open ground;
#   marks_dense.jk2     one-module walls on the module lines about both
#                       centres, their multipliers close together;
#   marks_boxed.jk2     the centre of gravity between an X wall below it, Y
#                       walls left and right and, above it, the multiplier of
#                       the right one: no side is free until that multiplier
#                       slides up its wall.
# General items as the one-storey acceptance house; every wall ends on a
# column. CR LF, as the program writes it. The layout is worked out from the
# block shapes, independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import SHAPES, FIRST  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class House:
    def __init__(self):
        with open(os.path.join(HERE, "acceptance", "one-storey.jk2"), "rb") as f:
            given = f.read().decode("cp932").split("\r\n")
        rows, cols = SHAPES[0]
        self.lines = ["0"] * 50055
        self.lines[:rows * cols] = given[:rows * cols]
        self.columns = []
        self.counts = {}

    def put(self, block, row, values):
        rows, cols = SHAPES[block - 1]
        for i, v in enumerate(values):
            self.lines[FIRST[block - 1] - 1 + row * cols + i] = str(v)

    def add(self, block, values):
        n = self.counts.get(block, 0) + 1
        self.counts[block] = n
        self.put(block, n, values)

    def column(self, x, y):
        if (x, y) not in self.columns:
            self.columns.append((x, y))

    def wall(self, block, x1, y1, x2, y2, kind):
        # Panel walls along X (block 5) or Y (block 6) of the lower floor.
        self.add(block, [x1, y1, x2, y2, kind, 0, 0])
        self.column(x1, y1)
        self.column(x2, y2)

    def write(self, name, outline, centroid):
        x1, y1, x2, y2 = outline
        self.add(23, [x1, y1, x2, y1, 0, 0, 0])      # PlanWallsX_1F
        self.add(23, [x1, y2, x2, y2, 0, 0, 0])
        self.add(24, [x1, y1, x1, y2, 0, 0, 0])      # PlanWallsY_1F
        self.add(24, [x2, y1, x2, y2, 0, 0, 0])
        for x, y in [(x1, y1), (x2, y1), (x1, y2), (x2, y2)]:
            self.column(x, y)
        for x, y in self.columns:
            self.add(35, [x, y, 2, 0, 0, 0])          # Columns_1F
        self.add(41, [x1, y1, x2, y2, 1, 0, 0])      # QuarterRects_1F
        self.add(44, list(centroid) + [1, 0, 0])      # CentroidRects_1F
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
