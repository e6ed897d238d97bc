#!/usr/bin/env python3
# Writes print_house.jk2: a small two-storey house with one or more of every
# element the printed sheets draw, on both floors: key-plan walls, openings,
# columns of all three sizes, panel walls, a brace, a mud wall, a quasi wall,
# quarter and centroid rectangles and room names. Small enough that its sheets
# can be worked by hand. CR LF, as the program writes it.
# The layout is worked out from the block shapes, independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import print_house_items, put, slots, write  # noqa: E402

# General items: a two-storey house with its areas, heights and wall definitions.
print_house_items("印刷の家", "京都府京都市1-1")

# The lower floor is 9 x 9 grid steps (X 64..352, Y 896..608), the upper
# floor its left part (X 64..192). Every wall and opening ends on a column of
# its floor, as the check asks.
# Item counts: slot = block - 2, but room names (blocks 108, 109) in 61, 62.
slots(2, {3: 2, 4: 1, 5: 1, 6: 1,        # panel walls X1F, Y1F, X2F, Y2F
          9: 1, 12: 1,                    # braces X1F, Y2F
          17: 1, 18: 1,                   # mud walls X2F, Y2F (blocks 19, 20)
          21: 2, 22: 2, 23: 2, 24: 2,     # key-plan walls
          27: 1, 29: 1,                   # openings X1F, X2F
          33: 7, 34: 5,                   # columns
          39: 1, 40: 1, 42: 1, 43: 1,     # quarter and centroid rectangles
          61: 2, 62: 1,                   # room names
          110: 1})                        # quasi wall Y1F

# Key plan.
put(23, 1, [64, 896, 352, 896, 0, 0, 0])              # PlanWallsX_1F
put(23, 2, [64, 608, 352, 608, 0, 0, 0])
put(24, 1, [64, 896, 64, 608, 0, 0, 0])               # PlanWallsY_1F
put(24, 2, [352, 896, 352, 608, 0, 0, 0])
put(25, 1, [64, 896, 192, 896, 0, 0, 0])              # PlanWallsX_2F
put(25, 2, [64, 608, 192, 608, 0, 0, 0])
put(26, 1, [64, 896, 64, 608, 0, 0, 0])               # PlanWallsY_2F
put(26, 2, [192, 896, 192, 608, 0, 0, 0])
put(29, 1, [192, 896, 352, 896, 3, 0, 0])             # OpeningsX_1F
put(31, 1, [64, 608, 192, 608, 1, 0, 0])              # OpeningsX_2F
put(35, 1, [64, 896, 2, 0, 0, 0])                     # Columns_1F
put(35, 2, [192, 896, 1, 0, 0, 0])
put(35, 3, [352, 896, 3, 0, 0, 0])
put(35, 4, [352, 768, 1, 0, 0, 0])
put(35, 5, [64, 608, 1, 0, 0, 0])
put(35, 6, [192, 608, 3, 0, 0, 0])
put(35, 7, [352, 608, 2, 0, 0, 0])
put(36, 1, [64, 896, 1, 0, 0, 0])                     # Columns_2F
put(36, 2, [192, 896, 3, 0, 0, 0])
put(36, 3, [192, 768, 2, 0, 0, 0])
put(36, 4, [64, 608, 2, 0, 0, 0])
put(36, 5, [192, 608, 1, 0, 0, 0])
put(108, 1, ["128", "800", "居間"])                    # RoomNames_1F
put(108, 2, ["256", "704", "和室"])
put(109, 1, ["96", "736", "洋室"])                     # RoomNames_2F

# Bearing walls.
put(5, 1, [64, 896, 192, 896, 1, 0, 0])               # PanelWallsX_1F
put(5, 2, [64, 608, 192, 608, 2, 0, 0])
put(6, 1, [64, 896, 64, 608, 1, 0, 0])                # PanelWallsY_1F
put(7, 1, [64, 896, 192, 896, 2, 0, 0])               # PanelWallsX_2F
put(8, 1, [64, 896, 64, 608, 1, 0, 0])                # PanelWallsY_2F
put(11, 1, [192, 608, 352, 608, 6, 3, 0])             # BracesX_1F
put(14, 1, [192, 896, 192, 768, 7, 1, 0])             # BracesY_2F
put(19, 1, [352, 896, 352, 768, 1, 0, 0])             # MudWallsX_2F (vertical, off the 2F)
put(20, 1, [192, 768, 192, 608, 3, 0, 0])             # MudWallsY_2F
put(112, 1, [352, 768, 352, 608, 3, 50, 0])           # PanelQuasiWallsY_1F
put(41, 1, [64, 896, 352, 608, 1, 0, 0])              # QuarterRects_1F
put(42, 1, [64, 896, 192, 608, 1, 0, 0])              # QuarterRects_2F
put(44, 1, [64, 896, 352, 608, 1, 0, 0])              # CentroidRects_1F
put(45, 1, [64, 896, 192, 608, 1, 0, 0])              # CentroidRects_2F

write("print_house.jk2")

# The same house with two 1F X frame lines stored out of the calculation's
# order (y 896 before y 32), the first with the four last fields set, as a file
# written elsewhere or by hand may hold them.
slots(2, {81: 2})                                      # their count
put(79, 1, [64, 896, 672, 896, 5, 6, 7, 8])           # FrameLinesX_1F
put(79, 2, [64, 32, 672, 32, 0, 0, 0, 0])
write("print_house_frames.jk2")
