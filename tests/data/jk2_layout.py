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
