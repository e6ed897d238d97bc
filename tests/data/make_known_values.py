#!/usr/bin/env python3
# Writes known_values.jk2: a project file made by hand, with known values in
# every kind of block, in code page 932 with CR LF line ends. The layout is
# worked out here from the block shapes, independently of the program.
import os

import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import SHAPES, FIRST  # noqa: E402

lines = ["0"] * 50055

def put(block, row, values, first_field=1):
    rows, cols = SHAPES[block - 1]
    for i, v in enumerate(values):
        lines[FIRST[block - 1] - 1 + row * cols + (first_field - 1) + i] = str(v)

def slot(block, s, v):
    put(block, s, [v])

# Block 1: general items, multipliers, list choices, bearing-wall definitions.
general = {
    1: "山田　太郎", 2: "0", 3: "テスト邸～新築工事①", 4: "東京都千代田区1-2-3",
    5: "120.50", 6: "80.25", 7: "121.00", 8: "81.00", 9: "0.0", 10: "0.0", 11: "0.0", 12: "0.0",
    13: "25.5", 14: "40.25", 15: "30.00", 16: "45.75", 17: "50", 18: "2900", 19: "3100",
    20: "6.1", 21: "3.4", 22: "2.5", 23: "0", 24: "6.1", 25: "3.4", 26: "2.5", 27: "1.25",
    28: "1", 29: "2", 30: "4", 31: "3", 32: "1", 33: "0",
    34: "予備の欄",
    35: "1", 36: "0", 37: "6", 38: "2", 39: "5", 40: "-1", 41: "4", 42: "1", 43: "3", 44: "0",
    45: "2", 46: "1",
    47: "自社仕様Ａ", 48: "", 49: "0", 50: "準耐～仕様",
}
faces = ["3.7", "2.4", "2.5", "0.9", "1.6", "0.9", "1.5", "1.0",
         "3.7", "2.4", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"]
totals = ["6.1", "3.4", "2.5", "2.5", "6.1", "3.4", "2.5", "1.0"]
reduction = ["0.8", "1.2", "2.1", "2.8", "2.6", "3.2", "3.2", "3.2", "3.2", "0",
             "0.15", "0.22", "0.39", "0.52", "0.52",
             "0.8", "1.2", "2.1", "2.8", "2.6", "2.9", "2.9", "2.9", "2.9", "2.9",
             "0.17", "0.25", "0.43", "0.58", "0.54"]
for i, v in enumerate(faces + totals + reduction):
    general[51 + i] = v  # Edit20..Edit73
for s, v in general.items():
    slot(1, s, v)

# Block 2: counts (reserved slots 1, 8, 35, 74, 75 carry values of their own).
counts = {1: 7, 3: 2, 4: 1, 8: -3, 9: 1, 16: 1, 21: 3, 27: 1, 33: 2, 35: 12, 37: 1, 39: 1,
          42: 1, 61: 2, 74: 74, 75: 75, 81: 2, 109: 1, 112: 1}
for s, v in counts.items():
    slot(2, s, v)

put(3, 0, [1, 2, 3, 4, 5, 6, 7])                       # reserved
put(3, 100, [-2147483648], 7)
put(5, 1, [64, 320, 160, 320, 1, 0, 0])                # PanelWallsX_1F
put(5, 2, [192, 320, 288, 320, 3, 0, 0])
put(5, 3, [0, 0, 0, 0, 0, 0, 1])                       # emptied slot, flag 1
put(6, 1, [96, 704, 96, 384, 2, 0, 0])                 # PanelWallsY_1F
put(11, 1, [64, 896, 160, 896, 5, 3, 0])               # BracesX_1F
put(18, 1, [224, 800, 224, 640, 2, 0, 0])              # MudWallsY_1F
put(23, 1, [64, 896, 672, 896, 0, 0, 0])               # PlanWallsX_1F
put(23, 2, [64, 32, 352, 32, 0, 0, 0])
put(23, 3, [352, 32, 672, 32, 0, 0, 0])
put(29, 1, [96, 896, 128, 896, 2, 1, 2])               # OpeningsX_1F
put(35, 1, [64, 896, 1, 2, 2, 1])                      # Columns_1F
put(35, 2, [672, 32, 3, 0, 0, 0])
put(35, 5, [0, 0, 0, 1, 1, 0])                         # beyond the count: check fields only
put(39, 1, [64, 896, 352, 576, 1, 0, 0])               # StructBlocks_2F
put(41, 1, [64, 896, 672, 32, 1, 7, 8])                # QuarterRects_1F
put(44, 1, [96, 800, 256, 640, 6, 0, 0])               # CentroidRects_1F
put(47, 20, [99], 7)                                   # reserved
put(79, 1, [64, 896, 672, 896, 5, 6, 7, 8])            # FrameLinesX_1F
put(79, 2, [64, 32, 672, 32, 0, 0, 0, 0])
put(79, 10, [1, 2, 3, 4])                              # beyond the count, nothing deletes there
put(101, 50, [123456], 8)                              # reserved
put(106, 0, [-1])                                      # reserved
put(107, 0, ["予備", "テキスト", ""])                    # reserved texts
put(108, 1, ["128", "320", "居間～食堂"])               # RoomNames_1F
put(108, 2, ["352", "704", "和室①"])
put(108, 3, ["0", "0", ""])                            # emptied slot
put(111, 1, [64, 512, 192, 512, 2, 60, 0])             # PanelQuasiWallsX_1F
put(114, 1, [672, 896, 672, 576, 4, 15, 0])            # PanelQuasiWallsY_2F

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "known_values.jk2"), "wb") as f:
    f.write("".join(l + "\r\n" for l in lines).encode("cp932"))
