#!/usr/bin/env python3
# Writes tally_corner.jk2: a two-storey house whose walls put labels and table
# figures close together, to hold every sheet's texts apart.
# - Lower floor, two L corners of walls one grid space long: an X wall ending
#   where a Y wall runs down to the next line, both 3.7 (X0-X1 on Y8, X1 from
#   Y8 to Y7), and a 3.7 beside a 2.5 (X7-X8 on Y8, X8 from Y8 to Y7): the
#   tally and plan sheets put the two multipliers at one place.
# - Lower floor, a 3.7 panel wall with a 45 brace on the same span (X3-X5 on
#   Y0): the brace's size stands under the wall's multiplier.
# - Upper floor, the first corner again: its tally prints the multipliers
#   without boxes, so a label over another mixes the two.
# Every line is a whole grid line: a wall on a half or quarter line would name
# its frame sheet by that line.
# Every wall ends on a column of its floor, as the check asks. CR LF, as the
# program writes it. The layout is worked out from the block shapes,
# independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import print_house_items, put, rows, slots, write  # noqa: E402

# General items as in the print house; kind 1 is 3.7 and kind 2 is 2.5 (one face each).
# Totals are the sums of their faces, so that loading leaves them as they are.
print_house_items("隅の家", "京都府京都市1-2",
                  faces=["3.7", "0.0", "2.5", "0.0", "1.6", "0.9", "0.0", "0.0",
                         "4.3", "0.9", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"],
                  totals=["3.7", "2.5", "2.5", "0.0", "5.2", "3.4", "2.5", "1.0"])

# Grid line Xi at plan x 64 + 32i, Yj at plan y 896 - 32j. The lower floor is
# 9 x 9 grid steps (X0..X9, Y0..Y9), the upper floor its left part (X0..X4).
PANEL_X_1F = [
    [64, 896, 128, 896, 2, 0, 0],    # Y0, X0-X2
    [160, 896, 224, 896, 1, 0, 0],   # Y0, X3-X5, with the brace below
    [64, 640, 96, 640, 1, 0, 0],     # Y8, X0-X1: corner of two 3.7
    [288, 640, 320, 640, 1, 0, 0],   # Y8, X7-X8: corner of a 3.7 and a 2.5
    [64, 608, 192, 608, 2, 0, 0],    # Y9, X0-X4
    [256, 608, 352, 608, 2, 0, 0],   # Y9, X6-X9
]
PANEL_Y_1F = [
    [64, 896, 64, 608, 2, 0, 0],     # X0, Y0-Y9
    [96, 672, 96, 640, 1, 0, 0],     # X1, Y7-Y8
    [320, 672, 320, 640, 2, 0, 0],   # X8, Y7-Y8
    [352, 896, 352, 608, 2, 0, 0],   # X9, Y0-Y9
]
BRACES_X_1F = [[160, 896, 224, 896, 2, 1, 0]]   # 45, single, on Y0 X3-X5
PANEL_X_2F = [
    [64, 896, 192, 896, 2, 0, 0],    # Y0
    [64, 640, 96, 640, 1, 0, 0],     # Y8, X0-X1: corner of two 3.7
    [64, 608, 192, 608, 2, 0, 0],    # Y9
]
PANEL_Y_2F = [
    [64, 896, 64, 608, 2, 0, 0],     # X0
    [96, 672, 96, 640, 1, 0, 0],     # X1, Y7-Y8
    [192, 896, 192, 608, 2, 0, 0],   # X4
]
COLUMNS_1F = [(64, 896), (128, 896), (160, 896), (224, 896), (352, 896), (64, 640), (96, 640), (96, 672),
              (288, 640), (320, 640), (320, 672), (64, 608), (192, 608), (256, 608), (352, 608)]
COLUMNS_2F = [(64, 896), (192, 896), (64, 640), (96, 640), (96, 672), (64, 608), (192, 608)]

# Item counts: slot = block - 2, but room names (blocks 108, 109) in 61, 62.
slots(2, {3: len(PANEL_X_1F), 4: len(PANEL_Y_1F), 5: len(PANEL_X_2F), 6: len(PANEL_Y_2F),
          9: len(BRACES_X_1F),
          21: 2, 22: 2, 23: 2, 24: 2,     # key-plan walls
          33: len(COLUMNS_1F), 34: len(COLUMNS_2F),
          39: 1, 40: 1, 42: 1, 43: 1,     # quarter and centroid rectangles
          61: 1, 62: 1})                  # room names

# Key plan: the outlines of both floors.
rows(23, [[64, 896, 352, 896, 0, 0, 0], [64, 608, 352, 608, 0, 0, 0]])   # PlanWallsX_1F
rows(24, [[64, 896, 64, 608, 0, 0, 0], [352, 896, 352, 608, 0, 0, 0]])   # PlanWallsY_1F
rows(25, [[64, 896, 192, 896, 0, 0, 0], [64, 608, 192, 608, 0, 0, 0]])   # PlanWallsX_2F
rows(26, [[64, 896, 64, 608, 0, 0, 0], [192, 896, 192, 608, 0, 0, 0]])   # PlanWallsY_2F
rows(35, [[x, y, 2, 0, 0, 0] for x, y in COLUMNS_1F])                    # Columns_1F
rows(36, [[x, y, 1, 0, 0, 0] for x, y in COLUMNS_2F])                    # Columns_2F
rows(108, [["160", "800", "居間"]])                                       # RoomNames_1F
rows(109, [["96", "736", "洋室"]])                                        # RoomNames_2F

# Bearing walls.
rows(5, PANEL_X_1F)
rows(6, PANEL_Y_1F)
rows(7, PANEL_X_2F)
rows(8, PANEL_Y_2F)
rows(11, BRACES_X_1F)
put(41, 1, [64, 896, 352, 608, 1, 0, 0])              # QuarterRects_1F
put(42, 1, [64, 896, 192, 608, 1, 0, 0])              # QuarterRects_2F
put(44, 1, [64, 896, 352, 608, 1, 0, 0])              # CentroidRects_1F
put(45, 1, [64, 896, 192, 608, 1, 0, 0])              # CentroidRects_2F

write("tally_corner.jk2")
