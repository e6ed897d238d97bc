#!/usr/bin/env python3
"""Expands the six blocks of the quick-reference table into its 630 rows.

Usage: expand_quick_table.py BLOCKS_CSV OUTPUT_CSV

BLOCKS_CSV holds one line per block and roof/wall combination: block (1 to 6),
roof, wall, column 9, column 10 for the seven buckets, column 11 for the seven
buckets, column 13 (also column 17) and column 15. A value written "25/0.2=26"
is 25, but 26 in bucket "0.2". Lines starting with "#" are comments.

OUTPUT_CSV gets one line per row 1 to 630: the row number, then columns 1 to 11,
13, 15 and 17 as the table holds them. A row r is made of group g and item i,
r = 15 * (g - 1) + i, with g - 1 = 21 * solar + 7 * height pair + bucket and
i - 1 = 5 * roof + wall.
"""
import csv
import sys

SOLAR = ["あり", "なし"]
HEIGHT_PAIRS = [("3200", "3200"), ("2900", "3000"), ("2800", "2900")]
BUCKETS = ["0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"]
ROOFS = ["瓦", "スレート", "金属板ぶき"]
WALLS = ["土", "モルタル", "サイディング", "金属板張", "下見板張"]


def value(cell, bucket):
    """The value of a cell in a bucket, its exception applied."""
    base, _, exception = cell.partition("/")
    if exception:
        at, _, other = exception.partition("=")
        if at == bucket:
            return other
    return base


def main(blocks_path, output_path):
    entries = {}
    with open(blocks_path, encoding="utf-8") as f:
        for line in csv.reader(l for l in f if not l.startswith("#")):
            block, roof, wall = int(line[0]), line[1], line[2]
            if len(line) != 20:
                sys.exit(f"block {block} {roof}/{wall}: {len(line)} fields, 20 expected")
            key = (block, ROOFS.index(roof), WALLS.index(wall))
            if key in entries:
                sys.exit(f"block {block} {roof}/{wall} twice")
            entries[key] = line[3:]
    if len(entries) != 90:
        sys.exit(f"{len(entries)} block lines, 90 expected")

    rows = []
    for solar in range(2):
        for pair in range(3):
            block = 3 * solar + pair + 1
            for b, bucket in enumerate(BUCKETS):
                group = 21 * solar + 7 * pair + b + 1
                for roof in range(3):
                    for wall in range(5):
                        item = 5 * roof + wall + 1
                        v = entries[(block, roof, wall)]
                        c9, c10, c11, c13, c15 = v[0], v[1 + b], v[8 + b], v[15], v[16]
                        rows.append([15 * (group - 1) + item, group, *HEIGHT_PAIRS[pair], "0.2", SOLAR[solar],
                                     bucket, ROOFS[roof], WALLS[wall], value(c9, bucket), c10, c11, c13,
                                     value(c15, bucket), c13])
    rows.sort(key=lambda r: r[0])
    with open(output_path, "w", encoding="utf-8", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["row", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "15", "17"])
        out.writerows(rows)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
