#!/usr/bin/env python3
# Draws the promoted-app icons the scenarios serve from their file host:
# four 256x256 rounded squares with a flat shape each (no dependencies).
# Run from the repository root.
import math
import os
import struct
import zlib

OUT = "tests/scenarios/server/app_center"
S, R = 256, 48


def png(path, w, h, px):
    raw = b"".join(b"\x00" + bytes(sum((px(x, y) for x in range(w)), ())) for y in range(h))

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside_round(x, y):
    cx, cy = min(max(x, R), S - 1 - R), min(max(y, R), S - 1 - R)
    return (x - cx) ** 2 + (y - cy) ** 2 <= R * R


def icon(name, bg, fg, shape):
    def px(x, y):
        if not inside_round(x, y):
            return (0, 0, 0, 0)
        return fg + (255,) if shape(x - S / 2, y - S / 2) else bg + (255,)

    png(os.path.join(OUT, name + ".png"), S, S, px)


def flower(x, y):
    petals = [k * math.pi / 2.5 for k in range(5)]
    return any((x - 60 * math.cos(a)) ** 2 + (y - 60 * math.sin(a)) ** 2 < 38 ** 2 for a in petals) or x * x + y * y < 900


def train(x, y):
    return ((-80 < x < 80 and -40 < y < 40) or (x + 45) ** 2 + (y - 55) ** 2 < 484 or
            (x - 45) ** 2 + (y - 55) ** 2 < 484 or (40 < x < 70 and -80 < y < -40))


def boat(x, y):
    return (0 < y < 40 and abs(x) < 90 - y) or (-90 < y < 0 and 0 < x < 8) or (-90 < y < -10 and -60 < x < 0 and x > (y + 10) * 0.75)


def star(x, y):
    return math.hypot(x, y) < 50 + 40 * math.cos(5 * (math.atan2(y, x) + math.pi / 2))


os.makedirs(OUT, exist_ok=True)
icon("colorgarden", (120, 200, 90), (250, 110, 150), flower)
icon("numbertrain", (90, 160, 230), (250, 210, 60), train)
icon("puzzleharbor", (60, 190, 200), (255, 255, 255), boat)
icon("starsorter", (150, 100, 210), (255, 220, 80), star)
