#!/usr/bin/python3
"""Writes the 68 frames of the UI kit's loading indicator,
resources/Resources/UI/UIKit/UIViewLoading/loading_animate0.png .. loading_animate67.png:
twelve white dots on a ring (96 x 96 px, transparent), the brightest dot a little further
round in each frame, so that the frames played in order turn the ring once. Pure Python
(zlib), no other package; the same input gives byte-identical files.

Usage: tools/art/make_kit_spinner.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/UI/UIKit/UIViewLoading")
SIZE, FRAMES, DOTS = 96, 68, 12
RING, DOT = 34.0, 7.0


def png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def frame(k):
    head = 2 * math.pi * k / FRAMES
    dots = []
    for i in range(DOTS):
        a = 2 * math.pi * i / DOTS
        # How far the dot trails behind the head, 0..1.
        lag = ((head - a) % (2 * math.pi)) / (2 * math.pi)
        dots.append((SIZE / 2 + RING * math.sin(a), SIZE / 2 + RING * math.cos(a), 0.25 + 0.75 * (1 - lag)))
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            alpha = 0.0
            for cx, cy, level in dots:
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = min(1.0, max(0.0, DOT - d + 0.5))
                alpha = max(alpha, cover * level)
            row += [255, 255, 255, int(round(alpha * 255))]
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    for k in range(FRAMES):
        png(os.path.join(OUT, "loading_animate%d.png" % k), frame(k))


if __name__ == "__main__":
    main()
