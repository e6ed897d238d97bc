#!/usr/bin/env python3
# Writes half_lines.jk2: a two-storey house 16 x 12 grid steps whose N-value
# frames and columns stand on half and quarter lines, so that the printed
# tables hold the widest names and positions a frame or a column can have:
# frames X14.5 (Y walls from Y0 to Y2.75), Y2.75 (from X14.5 to X16) and
# Y10.25 (from X11.5 to X14.75 below, in two walls meeting at X13 above), and
# a column at X14.75 / Y10.25 for the column table. CR LF, as the program
# writes it. The layout is worked out from the block shapes, independently of
# the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import print_house_items, put, rows, slots, write  # noqa: E402

# General items: those of the print house (make_print_house.py), under another name.
print_house_items("半端通りの家", "京都府京都市1-2")

# Plan pixels: grid line Xi at x = 64 + 32 i, Yj at y = 896 - 32 j.
X = lambda i: int(64 + 32 * i)   # noqa: E731
Y = lambda j: int(896 - 32 * j)  # noqa: E731

# Both floors stand on X0..X16, Y0..Y12, walled all round on the key plan.
OUTER_X = [[X(0), Y(0), X(16), Y(0), 0, 0, 0], [X(0), Y(12), X(16), Y(12), 0, 0, 0]]
OUTER_Y = [[X(0), Y(0), X(0), Y(12), 0, 0, 0], [X(16), Y(0), X(16), Y(12), 0, 0, 0]]
for block in (23, 25):
    rows(block, OUTER_X)          # PlanWallsX_1F, PlanWallsX_2F
for block in (24, 26):
    rows(block, OUTER_Y)          # PlanWallsY_1F, PlanWallsY_2F

# Panel bearing walls: [x1, y1, x2, y2, definition, 0, 0]; every end on a column.
PANEL_X_1F = [[X(0), Y(0), X(4), Y(0), 1, 0, 0],
              [X(14.5), Y(2.75), X(16), Y(2.75), 2, 0, 0],
              [X(11.5), Y(10.25), X(14.75), Y(10.25), 1, 0, 0]]
PANEL_Y_1F = [[X(0), Y(0), X(0), Y(4), 1, 0, 0],
              [X(14.5), Y(0), X(14.5), Y(2.75), 1, 0, 0],
              [X(16), Y(10.25), X(16), Y(12), 2, 0, 0]]
PANEL_X_2F = [[X(0), Y(0), X(4), Y(0), 1, 0, 0],
              [X(11.5), Y(10.25), X(13), Y(10.25), 1, 0, 0],
              [X(13), Y(10.25), X(14.75), Y(10.25), 1, 0, 0]]
PANEL_Y_2F = [[X(0), Y(0), X(0), Y(4), 1, 0, 0],
              [X(14.5), Y(0), X(14.5), Y(2.75), 1, 0, 0]]
rows(5, PANEL_X_1F)
rows(6, PANEL_Y_1F)
rows(7, PANEL_X_2F)
rows(8, PANEL_Y_2F)


def ends(walls):
    return [(w[0], w[1]) for w in walls] + [(w[2], w[3]) for w in walls]


CORNERS = [(X(0), Y(0)), (X(16), Y(0)), (X(0), Y(12)), (X(16), Y(12))]
columns_1f = sorted(set(CORNERS + ends(PANEL_X_1F) + ends(PANEL_Y_1F)))
columns_2f = sorted(set(CORNERS + ends(PANEL_X_2F) + ends(PANEL_Y_2F)))
# Columns: [x, y, size code 1..3, 0, 0, 0]; sizes in turn.
rows(35, [[x, y, 1 + k % 3, 0, 0, 0] for k, (x, y) in enumerate(columns_1f)])
rows(36, [[x, y, 1 + k % 3, 0, 0, 0] for k, (x, y) in enumerate(columns_2f)])

# Quarter and centroid rectangles: the whole floor.
for block in (41, 42, 44, 45):
    put(block, 1, [X(0), Y(0), X(16), Y(12), 1, 0, 0])

# Item counts: slot = block - 2.
slots(2, {3: len(PANEL_X_1F), 4: len(PANEL_Y_1F), 5: len(PANEL_X_2F), 6: len(PANEL_Y_2F),
          21: 2, 22: 2, 23: 2, 24: 2,
          33: len(columns_1f), 34: len(columns_2f),
          39: 1, 40: 1, 42: 1, 43: 1})

write("half_lines.jk2")
