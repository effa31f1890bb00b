#!/usr/bin/env python3
"""Colour blindness on the board: simulates protanopia, deuteranopia and tritanopia (the full-
severity matrices of Machado, Oliveira and Fernandes 2009, applied to the 8-bit sRGB values as
most simulators do) on pictures of the board, and tells how far apart the tile and piece colours
stay under each.

    scripts/cvd-simulate.py [PICTURE.ppm ...]

Each binary PPM picture (P6, as the accessibility test writes with KELDA_SCREENSHOTS=DIR) gets
PICTURE-protanopia.ppm, PICTURE-deuteranopia.ppm and PICTURE-tritanopia.ppm beside it. The table
gives each colour as seen, and the smallest CIE76 difference between two tile colours and between
two piece colours: under about 10 the colours are easily confused, which is what View > Tile Marks
is for.
"""
import itertools
import sys

MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
TILES = {"Red tile": (255, 166, 166), "Green tile": (51, 255, 129), "Blue tile": (27, 204, 255)}
PIECES = {"Red piece": (210, 0, 0), "Green piece": (0, 215, 0), "Blue piece": (0, 0, 230)}


def simulate(matrix, rgb):
    return tuple(max(0, min(255, round(sum(m * c for m, c in zip(row, rgb))))) for row in matrix)


def lab(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           0.0193 * r + 0.1192 * g + 0.9505 * b)
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
         for t in (xyz[0] / 0.95047, xyz[1], xyz[2] / 1.08883)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def difference(a, b):
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def closest(colours):
    return min((difference(colours[a], colours[b]), a, b)
               for a, b in itertools.combinations(colours, 2))


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM picture")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def write_simulated(path):
    width, height, pixels = read_ppm(path)
    for name, matrix in MATRICES.items():
        table = {}
        out = bytearray(len(pixels))
        for i in range(0, len(pixels), 3):
            rgb = bytes(pixels[i:i + 3])
            if rgb not in table:
                table[rgb] = bytes(simulate(matrix, rgb))
            out[i:i + 3] = table[rgb]
        target = path.rsplit(".", 1)[0] + f"-{name}.ppm"
        with open(target, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(out))
        print(f"wrote {target}")


def main():
    for path in sys.argv[1:]:
        write_simulated(path)
    for name, matrix in [("normal vision", ((1, 0, 0), (0, 1, 0), (0, 0, 1)))] + list(
            MATRICES.items()):
        tiles = {k: simulate(matrix, v) for k, v in TILES.items()}
        pieces = {k: simulate(matrix, v) for k, v in PIECES.items()}
        print(f"{name}:")
        for label, rgb in list(tiles.items()) + list(pieces.items()):
            print(f"    {label:12} {rgb}")
        for kind, colours in (("tiles", tiles), ("pieces", pieces)):
            d, a, b = closest(colours)
            print(f"    closest {kind}: {a} and {b}, difference {d:.1f}")


if __name__ == "__main__":
    main()
