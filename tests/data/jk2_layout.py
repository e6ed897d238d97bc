# The layout of a project file, worked out from the block shapes independently
# of the program: SHAPES holds (rows, cols) of blocks 1..114, FIRST the first
# line (1-based) of each block.

SHAPES = []  # (rows, cols) of blocks 1..114
def add(n, rows, cols):
    SHAPES.extend([(rows, cols)] * n)
add(2, 121, 1)        # 1, 2
add(32, 101, 7)       # 3..34
add(3, 101, 6)        # 35..37
add(24, 21, 7)        # 38..61
add(3, 101, 7)        # 62..64
add(9, 21, 7)         # 65..73
add(28, 51, 8)        # 74..101
add(5, 101, 7)        # 102..106
add(4, 51, 3)         # 107..110
add(4, 101, 7)        # 111..114
assert len(SHAPES) == 114

FIRST = []
_line = 1
for _rows, _cols in SHAPES:
    FIRST.append(_line)
    _line += _rows * _cols
assert _line - 1 == 50055


# --- Writing a file line by line --------------------------------------------
# The generators fill one image of a whole file: every line "0" until written.
lines = ["0"] * 50055


def put(block, row, values):
    """Fields of one row of a block, from its first field."""
    rows, cols = SHAPES[block - 1]
    for i, v in enumerate(values):
        lines[FIRST[block - 1] - 1 + row * cols + i] = str(v)


def slots(block, values):
    """Single-field rows of block 1 or 2, by slot."""
    for s, v in values.items():
        put(block, s, [v])


def rows(block, records):
    """Records of a list from row 1 on."""
    for r, rec in enumerate(records, start=1):
        put(block, r, rec)


def write(name):
    """The image as a file beside this script: CR LF, as the program writes it, in CP932."""
    import os
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp932"))


# --- The print house's general items and wall definitions -------------------
FACES = ["3.7", "2.4", "2.5", "0.9", "1.6", "0.9", "0.0", "0.0",
         "4.3", "0.9", "2.5", "0.9", "1.6", "0.9", "0.5", "0.5"]
TOTALS = ["6.1", "3.4", "2.5", "0.0", "5.2", "3.4", "2.5", "1.0"]
REDUCTION = ["0.8", "1.2", "2.1", "2.8", "2.6", "3.2", "3.2", "3.2", "3.2", "3.2",
             "0.15", "0.22", "0.39", "0.52", "0.49",
             "0.8", "1.2", "2.1", "2.8", "2.6", "0", "0", "0", "0", "0",
             "0", "0", "0", "0", "0"]


def print_house_items(plan, address, faces=FACES, totals=TOTALS):
    """A two-storey house's areas and heights as the print house has them, under its own plan name and address,
    and wall definitions whose kind multipliers (slots 20..27) are the totals of their faces."""
    slots(1, {
        1: "設計　太郎", 2: "印刷設計室", 3: plan, 4: address,
        5: "70.00", 6: "62.50", 7: "70.50", 8: "63.00", 9: "5.00", 10: "0.00", 11: "1.4", 12: "0.0",
        13: "18.5", 14: "36.25", 15: "20.0", 16: "38.75", 17: "50", 18: "2850", 19: "2950",
        28: "1", 29: "1", 30: "0", 31: "1", 32: "0", 33: "1",
    })
    # The kind multipliers as the program writes them: "0.0" as "0", "1.0" as "1".
    slots(1, {20 + i: t[:-2] if t.endswith(".0") else t for i, t in enumerate(totals)})
    slots(1, {35 + i: v for i, v in enumerate(["1", "0", "2", "1", "4", "1", "0", "1", "2", "1", "4", "1"])})
    slots(1, {47 + i: v for i, v in enumerate(["自社仕様", "", "準耐仕様", ""])})
    slots(1, {51 + i: v for i, v in enumerate(faces + totals + REDUCTION)})
