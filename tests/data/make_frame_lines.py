#!/usr/bin/env python3
# Writes frame_lines.jk2: a two-storey house whose stored N-value frame lines
# (blocks 79, 82, 91 and 94) are out of order and carry a different value in
# every one of fields 5 to 8, with a few openings and columns for the frame
# segments to meet. A calculation sorts fields 1-4 of each table; fields 5-8
# stay in their rows. CR LF, as the program writes it.
# The layout is worked out from the block shapes, independently of the program.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jk2_layout import put, slots, write  # noqa: E402

# General items: two storeys (list index 0), the rest as a new project leaves it;
# the empty area and height fields as the general-items window writes them back.
slots(1, {s: "00.00" for s in list(range(5, 11)) + list(range(14, 20))})
slots(1, {s: "00.0" for s in range(11, 14)})
slots(1, {20: "1", 21: "1", 22: "1", 23: "1", 24: "1", 25: "1", 26: "1", 27: "1",
          28: "0", 29: "0", 30: "0", 31: "0", 32: "0", 33: "0"})
slots(1, {35 + i: "-1" for i in range(12)})
slots(1, {47 + i: "" for i in range(4)})

# Item counts.
slots(2, {27: 1, 30: 1, 33: 2, 34: 1, 81: 4, 84: 3, 93: 3, 96: 2})

put(29, 1, [160, 800, 224, 800, 3, 0, 0])              # OpeningsX_1F
put(32, 1, [96, 704, 96, 672, 2, 0, 0])                # OpeningsY_2F
put(35, 1, [288, 704, 2, 0, 0, 0])                     # Columns_1F
put(35, 2, [96, 848, 1, 0, 0, 0])
put(36, 1, [96, 640, 2, 0, 0, 0])                      # Columns_2F

# FrameLinesX_1F: sorted by y, then x, the first four fields come in the order 2, 3, 1, 4.
put(79, 1, [96, 800, 480, 800, 11, 12, 13, 14])
put(79, 2, [96, 704, 288, 704, 21, 22, 23, 24])
put(79, 3, [288, 704, 480, 704, 31, 32, 33, 34])
put(79, 4, [64, 896, 480, 896, 41, 42, 43, 44])
# FrameLinesX_2F: order 3, 2, 1.
put(82, 1, [160, 640, 320, 640, -1, 0, 7, 100])
put(82, 2, [96, 640, 160, 640, 5, 6, 7, 8])
put(82, 3, [96, 576, 480, 576, 9, 10, 11, 12])
# FrameLinesY_1F: sorted by x, then the lower end's y; order 3, 2, 1.
put(91, 1, [480, 896, 480, 704, 1, 1, 1, 1])
put(91, 2, [96, 896, 96, 800, 2, 2, 2, 2])
put(91, 3, [96, 800, 96, 704, 3, 3, 3, 3])
# FrameLinesY_2F: order 2, 1.
put(94, 1, [320, 704, 320, 576, 7, 7, 0, 0])
put(94, 2, [96, 704, 96, 576, 8, 0, 8, 0])

write("frame_lines.jk2")
