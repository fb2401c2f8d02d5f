#!/usr/bin/env python3
# Writes the seed files of the dataset_survey fuzz target into
# fuzz/corpus/dataset_survey: small valid datasets and the odd shapes that
# survey work must take (tiny fields, one row, one sample, many sensors,
# values that are not numbers) or that the reader must refuse (sizes beyond
# its limits, an empty grid, sides of no size). Run it again after changing it.
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "dataset_survey")


def dataset(name, width, height, sensors, value, field=(3.0, 4.0), walking=0,
            parallel=False, positions=(), declared=None):
    """A version 3 file; value(s, x, y) gives each value. declared
    (width, height, sensors) overrides the counts of the header only."""
    w, h, n = declared or (width, height, sensors)
    out = bytearray(b"BM3D-File3")
    raw = name.encode()
    out += struct.pack("<i", len(raw)) + raw
    out += struct.pack("<5i", 10, 30, 17, 6, 2024)
    out += struct.pack("<ii", w, h)
    out += struct.pack("<ff", 0.0, 100.0)
    out += struct.pack("<i", n)
    for s in range(sensors):
        for x in range(width):
            for y in range(height):
                out += struct.pack("<f", value(s, x, y))
    out += struct.pack("<ff", *field)
    out += struct.pack("<i?", walking, parallel)
    out += struct.pack("<iii?", 200, 950, 100, False)
    out += struct.pack("<6f", 0, 0, 0, 0, 0, -5)
    out += struct.pack("<i", 0)
    for p in positions:
        out += struct.pack("<f", p)
    return bytes(out)


def bump(s, x, y):
    # A level per row, a slope and one object.
    return 50 + 2 * (x % 2) + 0.3 * y + 20 * math.exp(-((x - 3) ** 2 + (y - 4) ** 2) / 2) + s


def walk_positions(rows):
    # The start of the walk and the end of every row, a metre apart.
    points = []
    for k in range(rows + 1):
        points += [52.0 + 1e-5 * k, 13.0 + (4e-5 if k % 2 else 0)]
    return points


SEEDS = {
    "small-zigzag.b3d": dataset("small", 6, 8, 2, bump, positions=walk_positions(6)),
    "small-parallel.b3d": dataset("parallel", 6, 8, 1, bump, walking=1, parallel=True,
                                  positions=walk_positions(6)),
    "tiny-sides.b3d": dataset("tiny", 4, 5, 1, bump, field=(0.1, 0.1)),
    "no-size-sides.b3d": dataset("no size", 4, 5, 1, bump, field=(1e-12, 1e-12)),
    "huge-sides.b3d": dataset("huge", 3, 4, 1, bump, field=(1e6, 1e6)),
    "one-row.b3d": dataset("one row", 1, 12, 1, bump),
    "one-sample.b3d": dataset("one sample", 9, 1, 2, bump),
    # As many cells as a small file holds, on the smallest and the most
    # stretched fields read: the filters' windows counted in cells are widest.
    "long-row-tiny.b3d": dataset("long row", 1, 900, 1, bump, field=(0.1, 0.1)),
    "many-rows-tiny.b3d": dataset("many rows", 900, 1, 1, bump, field=(0.1, 0.1)),
    "square-stretched.b3d": dataset("stretched", 30, 30, 1, bump, field=(1e6, 0.1),
                                    positions=walk_positions(30)),
    "one-cell.b3d": dataset("one cell", 1, 1, 1, bump),
    "many-sensors.b3d": dataset("many", 2, 2, 245, lambda s, x, y: s + x - y),
    "not-numbers.b3d": dataset("nan", 4, 5, 2, lambda s, x, y: [math.nan, math.inf, -math.inf,
                                                               3.4e38, -3.4e38, 1.0][
                                   (s + x * 5 + y) % 6]),
    "all-nan-sensor.b3d": dataset("all nan", 3, 4, 2,
                                  lambda s, x, y: math.nan if s == 0 else x * y),
    "flat.b3d": dataset("flat", 5, 6, 1, lambda s, x, y: 7.0),
    "huge-declared.b3d": dataset("declared", 2, 2, 1, bump, declared=(100000, 1000, 1)),
    "too-many-sensors.b3d": dataset("declared", 2, 2, 1, bump, declared=(2, 2, 246)),
    "empty-grid.b3d": dataset("empty", 0, 5, 1, bump),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, content in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(content)
