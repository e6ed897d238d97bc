#!/usr/bin/env python3
# Writes quasi_reduction.jk2: a two-storey house whose lower floor holds a
# quasi wall's multiplier and reduction near the top of another quasi wall.
# - Lower floor, an X quasi wall two modules long from a column (X3-X5 on Y6),
#   multiplier 1.2 and reduction 1.00, and one module below its left end the
#   top column of a Y quasi wall running down two modules (X3 from Y5 to Y3),
#   1.2 and 1.00 too. The X wall's reduction stands under its multiplier,
#   about as near the Y wall's lines as its own wall's; nothing else stands
#   within a module of the two walls.
# - Both floors walled on their outlines with panel walls (the lower floor
#   X0..X9 by Y0..Y9, the upper floor its left part X0..X4), so that the
#   check lets every calculation run.
# Every line is a whole grid line; every wall ends on a column of its floor,
# as the check asks. CR LF, as the program writes it. The layout is worked out
# from the block shapes, independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import print_house_items, rows, slots, write  # noqa: E402

# General items as in the print house; bearing kind 1 is 3.7 and kind 2 is 2.5,
# quasi kind 1 is 1.2 (one face each). Totals are the sums of their faces, so
# that loading leaves them as they are.
print_house_items("低減の家", "京都府京都市5-6",
                  faces=["3.7", "0.0", "2.5", "0.0", "1.6", "0.9", "0.0", "0.0",
                         "1.2", "0.0", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"],
                  totals=["3.7", "2.5", "2.5", "0.0", "1.2", "3.4", "2.5", "1.0"])

# Grid line Xi at plan x 64 + 32i, Yj at plan y 896 - 32j.
PANEL_X_1F = [[64, 896, 352, 896, 1, 0, 0], [64, 608, 352, 608, 2, 0, 0]]      # Y0, Y9
PANEL_Y_1F = [[64, 896, 64, 608, 2, 0, 0], [352, 896, 352, 608, 1, 0, 0]]      # X0, X9
PANEL_X_2F = [[64, 896, 192, 896, 1, 0, 0], [64, 608, 192, 608, 2, 0, 0]]      # Y0, Y9
PANEL_Y_2F = [[64, 896, 64, 608, 2, 0, 0], [192, 896, 192, 608, 1, 0, 0]]      # X0, X4
QUASI_X_1F = [[160, 704, 224, 704, 1, 100, 0]]   # Y6, X3-X5
QUASI_Y_1F = [[160, 800, 160, 736, 1, 100, 0]]   # X3, Y3-Y5: its top column one module below the X wall's left end
COLUMNS_1F = [(64, 896), (352, 896), (64, 608), (352, 608),
              (160, 704), (224, 704), (160, 736), (160, 800)]
COLUMNS_2F = [(64, 896), (192, 896), (64, 608), (192, 608)]

# Item counts: slot = block - 2, but room names (blocks 108, 109) in 61, 62.
slots(2, {3: len(PANEL_X_1F), 4: len(PANEL_Y_1F), 5: len(PANEL_X_2F), 6: len(PANEL_Y_2F),
          21: 2, 22: 2, 23: 2, 24: 2,     # key-plan walls
          33: len(COLUMNS_1F), 34: len(COLUMNS_2F),
          39: 1, 40: 1, 42: 1, 43: 1,     # quarter and centroid rectangles
          109: len(QUASI_X_1F), 110: len(QUASI_Y_1F)})

# Key plan: the outlines of both floors.
rows(23, [[64, 896, 352, 896, 0, 0, 0], [64, 608, 352, 608, 0, 0, 0]])   # PlanWallsX_1F
rows(24, [[64, 896, 64, 608, 0, 0, 0], [352, 896, 352, 608, 0, 0, 0]])   # PlanWallsY_1F
rows(25, [[64, 896, 192, 896, 0, 0, 0], [64, 608, 192, 608, 0, 0, 0]])   # PlanWallsX_2F
rows(26, [[64, 896, 64, 608, 0, 0, 0], [192, 896, 192, 608, 0, 0, 0]])   # PlanWallsY_2F
rows(35, [[x, y, 2, 0, 0, 0] for x, y in COLUMNS_1F])                    # Columns_1F
rows(36, [[x, y, 1, 0, 0, 0] for x, y in COLUMNS_2F])                    # Columns_2F

# Bearing and quasi walls.
rows(5, PANEL_X_1F)
rows(6, PANEL_Y_1F)
rows(7, PANEL_X_2F)
rows(8, PANEL_Y_2F)
rows(111, QUASI_X_1F)                                                    # PanelQuasiWallsX_1F
rows(112, QUASI_Y_1F)                                                    # PanelQuasiWallsY_1F
rows(41, [[64, 896, 352, 608, 1, 0, 0]])                                 # QuarterRects_1F
rows(42, [[64, 896, 192, 608, 1, 0, 0]])                                 # QuarterRects_2F
rows(44, [[64, 896, 352, 608, 1, 0, 0]])                                 # CentroidRects_1F
rows(45, [[64, 896, 192, 608, 1, 0, 0]])                                 # CentroidRects_2F

write("quasi_reduction.jk2")
