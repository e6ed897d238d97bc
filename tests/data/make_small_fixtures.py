#!/usr/bin/env python3
# Writes two small project files beside known_values.jk2, each made by hand for
# the round trip through the open and save commands:
#   one_storey_lf.jk2  a one-storey house whose lines end in LF alone, ended by
#                      a byte 0x1A with bytes after it; its general items hold
#                      "0" in the area and height fields, which the window shows
#                      as "00.00" or "00.0";
#   upper_floor.jk2    a two-storey house with items on the upper floor in
#                      every kind of list, in CR LF as the program writes it.
# The layout is worked out from the block shapes, independently of the program.
import os

import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import SHAPES, FIRST  # noqa: E402


class Project:
    def __init__(self):
        self.lines = ["0"] * 50055

    def put(self, block, row, values, first_field=1):
        rows, cols = SHAPES[block - 1]
        for i, v in enumerate(values):
            self.lines[FIRST[block - 1] - 1 + row * cols + (first_field - 1) + i] = str(v)

    def slots(self, block, values):
        for s, v in values.items():
            self.put(block, s, [v])

    def wall_definitions(self, faces, totals, reduction, combos, names):
        self.slots(1, {35 + i: v for i, v in enumerate(combos)})
        self.slots(1, {47 + i: v for i, v in enumerate(names)})
        self.slots(1, {51 + i: v for i, v in enumerate(faces + totals + reduction)})

    def write(self, name, eol, tail=b""):
        here = os.path.dirname(os.path.abspath(__file__))
        with open(os.path.join(here, name), "wb") as f:
            f.write("".join(l + eol for l in self.lines).encode("cp932") + tail)


# Totals are the sums of their faces, so that loading leaves them as they are.
FACES = ["3.7", "2.4", "2.5", "0.9", "1.6", "0.9", "0.0", "0.0",
         "4.3", "0.9", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"]
TOTALS = ["6.1", "3.4", "2.5", "0.0", "5.2", "3.4", "2.5", "1.0"]
REDUCTION = ["0.8", "1.2", "2.1", "2.8", "2.6", "3.2", "3.2", "3.2", "3.2", "3.2",
             "0.15", "0.22", "0.39", "0.52", "0.49",
             "0.8", "1.2", "2.1", "2.8", "2.6", "0", "0", "0", "0", "0",
             "0", "0", "0", "0", "0"]

# --- one_storey_lf.jk2 ---
p = Project()
p.slots(1, {
    1: "0", 2: "木造設計室", 3: "平屋の家", 4: "0",
    5: "65.00", 6: "0", 7: "66.25", 8: "0", 9: "0", 10: "0", 11: "0", 12: "0",
    13: "0", 14: "12.50", 15: "0", 16: "14.00", 17: "50", 18: "0", 19: "2800",
    20: "6.1", 21: "3.4", 22: "2.5", 23: "0", 24: "5.2", 25: "3.4", 26: "2.5", 27: "1",
    28: "0", 29: "0", 30: "1", 31: "0", 32: "0", 33: "0",
})
p.wall_definitions(FACES, TOTALS, REDUCTION,
                   combos=["1", "0", "0", "1", "1", "1", "0", "1", "2", "1", "-1", "-1"],
                   names=["ユーザー定義（記入-1)", "ユーザー定義（記入-2)", "", "土壁＋構造用合板"])
p.slots(2, {3: 1, 10: 2, 21: 2, 22: 2, 33: 4, 39: 1, 42: 1, 61: 2})
p.put(5, 1, [64, 896, 160, 896, 1, 0, 0])              # PanelWallsX_1F
p.put(12, 1, [64, 896, 64, 800, 1, 1, 0])              # BracesY_1F
p.put(12, 2, [352, 896, 352, 800, 6, 3, 0])
p.put(23, 1, [64, 896, 352, 896, 0, 0, 0])             # PlanWallsX_1F
p.put(23, 2, [64, 608, 352, 608, 0, 0, 0])
p.put(24, 1, [64, 896, 64, 608, 0, 0, 0])              # PlanWallsY_1F
p.put(24, 2, [352, 896, 352, 608, 0, 0, 0])
p.put(35, 1, [64, 896, 2, 0, 0, 0])                    # Columns_1F
p.put(35, 2, [352, 896, 2, 0, 0, 0])
p.put(35, 3, [64, 608, 1, 0, 0, 0])
p.put(35, 4, [352, 608, 3, 0, 0, 0])
p.put(41, 1, [64, 896, 352, 608, 1, 0, 0])             # QuarterRects_1F
p.put(44, 1, [64, 896, 352, 608, 4, 0, 0])             # CentroidRects_1F
p.put(108, 1, ["96", "640", "居間"])                    # RoomNames_1F
p.put(108, 2, ["224", "640", "和６"])
p.write("one_storey_lf.jk2", "\n", b"\x1a" + "保存後の余り".encode("cp932"))

# --- upper_floor.jk2 ---
p = Project()
p.slots(1, {
    1: "設計　花子", 2: "二階設計事務所", 3: "二階建の家", 4: "大阪府堺市1-1",
    5: "70.00", 6: "62.50", 7: "70.50", 8: "63.00", 9: "5.00", 10: "0.00", 11: "1.4", 12: "0.0",
    13: "18.5", 14: "36.25", 15: "20.0", 16: "38.75", 17: "50", 18: "2850", 19: "2950",
    20: "6.1", 21: "3.4", 22: "2.5", 23: "0", 24: "5.2", 25: "3.4", 26: "2.5", 27: "1",
    28: "1", 29: "1", 30: "0", 31: "1", 32: "0", 33: "1",
})
p.wall_definitions(FACES, TOTALS, REDUCTION,
                   combos=["1", "0", "2", "1", "4", "1", "0", "1", "2", "1", "4", "1"],
                   names=["自社仕様", "", "準耐仕様", ""])
p.slots(2, {6: 2, 11: 1, 18: 1, 23: 1, 24: 1, 30: 1, 34: 3, 37: 1, 40: 1, 43: 2,
            62: 1, 84: 1, 96: 2, 111: 1, 112: 1})
p.put(8, 1, [96, 704, 96, 576, 2, 0, 0])               # PanelWallsY_2F
p.put(8, 2, [480, 704, 480, 608, 4, 0, 0])
p.put(13, 1, [96, 576, 192, 576, 7, 3, 0])             # BracesX_2F
p.put(20, 1, [480, 704, 480, 576, 3, 0, 0])            # MudWallsY_2F
p.put(25, 1, [96, 704, 480, 704, 0, 0, 0])             # PlanWallsX_2F
p.put(26, 1, [96, 704, 96, 576, 0, 0, 0])              # PlanWallsY_2F
p.put(32, 1, [96, 672, 96, 640, 3, 0, 0])              # OpeningsY_2F
p.put(36, 1, [96, 704, 1, 0, 0, 0])                    # Columns_2F
p.put(36, 2, [480, 704, 2, 0, 0, 0])
p.put(36, 3, [96, 576, 3, 0, 0, 0])
p.put(39, 1, [96, 704, 480, 576, 1, 0, 0])             # StructBlocks_2F
p.put(42, 1, [96, 704, 480, 576, 1, 0, 0])             # QuarterRects_2F
p.put(45, 1, [96, 704, 288, 576, 1, 0, 0])             # CentroidRects_2F
p.put(45, 2, [288, 704, 480, 576, 8, 0, 0])
p.put(82, 1, [96, 704, 480, 704, 1, 2, 3, 4])          # FrameLinesX_2F
p.put(94, 1, [96, 704, 96, 576, 0, 0, 0, 0])           # FrameLinesY_2F
p.put(94, 2, [480, 704, 480, 576, 9, 9, 9, 9])
p.put(109, 1, ["128", "672", "洋６"])                   # RoomNames_2F
p.put(113, 1, [96, 576, 288, 576, 1, 50, 0])           # PanelQuasiWallsX_2F
p.put(114, 1, [480, 608, 480, 576, 3, 25, 0])          # PanelQuasiWallsY_2F
p.write("upper_floor.jk2", "\r\n")
