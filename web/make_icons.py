#!/usr/bin/env python3
"""Draws the home-screen icons: two matching tiles joined by a link, on the game's blue.
usage: make_icons.py OUTDIR"""
import struct
import sys
import zlib


def png(path, size, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, size)) for x in range(size)) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def inside_rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def pixel(x, y, size):
    u, v = x / size, y / size
    blue, tile, face, gold = (27, 42, 74), (245, 240, 228), (232, 86, 86), (255, 196, 61)
    # The link: a gold bar between the two tiles, drawn below them.
    for (x0, x1) in ((0.22, 0.78),):
        if x0 <= u <= x1 and 0.47 <= v <= 0.53:
            return gold
    for tx in (0.12, 0.56):
        if inside_rounded(u, v, tx, 0.32, tx + 0.32, 0.68, 0.06):
            # A heart-like round picture on each tile.
            du, dv = u - (tx + 0.16), v - 0.5
            return face if du * du + dv * dv < 0.09 ** 2 else tile
    return blue


if __name__ == "__main__":
    out = sys.argv[1]
    for size in (192, 512):
        png(f"{out}/icon-{size}.png", size, pixel)
