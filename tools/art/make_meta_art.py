#!/usr/bin/python3
"""Draws the art of the tile game's prize popups (spin wheel, reward light,
sparkles) with Pillow alone; see docs/art.md. The same run gives the same
bytes. Files land under resources/Resources/UI/Meta/:
  Wheel         720 x 720   eight sectors, each centred 45 x k degrees
                            clockwise from the top, with a gold rim and studs
  WheelHub      160 x 160   the hub laid over the wheel's centre
  WheelPointer  120 x 150   the pointer above the wheel, tip down
  Light         640 x 640   soft rays behind a prize, transparent
  Sparkle       96 x 96     a four-pointed sparkle for the chest's burst
"""

import argparse
import math
import os

from PIL import Image, ImageDraw, ImageFilter

SS = 4  # supersampling

SECTOR_COLOURS = [
    (0xFF, 0x8A, 0x65), (0xFF, 0xD1, 0x5C), (0x6F, 0xCF, 0x7C), (0x5A, 0xB8, 0xFF),
    (0xFF, 0x8A, 0x65), (0xFF, 0xD1, 0x5C), (0x6F, 0xCF, 0x7C), (0x5A, 0xB8, 0xFF),
]
RIM = (0xF2, 0xA9, 0x2E)
RIM_DARK = (0xC9, 0x7A, 0x12)
STUD = (0xFF, 0xF6, 0xD8)
LINE = (0xFF, 0xF8, 0xEC)


def down(img, size):
    return img.resize(size, Image.LANCZOS)


def wheel():
    n = 720 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = n / 2
    r_out = c - 4 * SS
    r_rim = r_out - 34 * SS
    d.ellipse([c - r_out, c - r_out + 10 * SS, c + r_out, c + r_out], fill=RIM_DARK)
    d.ellipse([c - r_out, c - r_out, c + r_out, c + r_out - 10 * SS], fill=RIM)
    box = [c - r_rim, c - r_rim, c + r_rim, c + r_rim]
    for k in range(8):
        # Pillow's angles run clockwise from +x; the top is -90.
        mid = -90 + 45 * k
        d.pieslice(box, mid - 22.5, mid + 22.5, fill=SECTOR_COLOURS[k])
    for k in range(8):
        a = math.radians(-90 + 45 * k + 22.5)
        d.line([c, c, c + r_rim * math.cos(a), c + r_rim * math.sin(a)], fill=LINE, width=6 * SS)
    for k in range(16):
        a = math.radians(-90 + 22.5 * k)
        rr = (r_out + r_rim) / 2 - 4 * SS
        x, y = c + rr * math.cos(a), c + rr * math.sin(a)
        s = 9 * SS
        d.ellipse([x - s, y - s, x + s, y + s], fill=STUD)
    return down(img, (720, 720))


def hub():
    n = 160 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([4 * SS, 10 * SS, n - 4 * SS, n - 4 * SS], fill=RIM_DARK)
    d.ellipse([4 * SS, 4 * SS, n - 4 * SS, n - 10 * SS], fill=RIM)
    d.ellipse([30 * SS, 28 * SS, n - 30 * SS, n - 34 * SS], fill=(0xFF, 0xE0, 0x8A))
    return down(img, (160, 160))


def pointer():
    w, h = 120 * SS, 150 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tip = (w / 2, h - 6 * SS)
    d.polygon([(10 * SS, 40 * SS), (w - 10 * SS, 40 * SS), tip], fill=(0xB8, 0x2E, 0x2E))
    d.ellipse([10 * SS, 6 * SS, w - 10 * SS, 96 * SS], fill=(0xB8, 0x2E, 0x2E))
    d.polygon([(18 * SS, 44 * SS), (w - 18 * SS, 44 * SS), (w / 2, h - 22 * SS)], fill=(0xE8, 0x4A, 0x4A))
    d.ellipse([18 * SS, 12 * SS, w - 18 * SS, 88 * SS], fill=(0xE8, 0x4A, 0x4A))
    d.ellipse([44 * SS, 36 * SS, w - 44 * SS, 64 * SS], fill=(0xFF, 0xF6, 0xD8))
    return down(img, (120, 150))


def light():
    n = 640
    rays = Image.new("L", (n * SS, n * SS), 0)
    d = ImageDraw.Draw(rays)
    c = n * SS / 2
    for k in range(12):
        a0 = math.radians(30 * k - 6)
        a1 = math.radians(30 * k + 6)
        r = c
        d.polygon([(c, c), (c + r * math.cos(a0), c + r * math.sin(a0)), (c + r * math.cos(a1), c + r * math.sin(a1))],
                  fill=255)
    rays = rays.resize((n, n), Image.LANCZOS).filter(ImageFilter.GaussianBlur(6))
    # Fade out toward the edge.
    fade = Image.new("L", (n, n), 0)
    fp = fade.load()
    for y in range(n):
        for x in range(n):
            dist = math.hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2)
            fp[x, y] = int(max(0.0, 1.0 - dist) ** 1.2 * 200)
    alpha = Image.new("L", (n, n), 0)
    ap, rp = alpha.load(), rays.load()
    for y in range(n):
        for x in range(n):
            ap[x, y] = rp[x, y] * fp[x, y] // 255
    img = Image.new("RGBA", (n, n), (0xFF, 0xF1, 0xA8, 0))
    img.putalpha(alpha)
    return img


def sparkle():
    n = 96 * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = n / 2
    a, b = c - 2 * SS, 12 * SS
    d.polygon([(c, c - a), (c + b, c - b), (c + a, c), (c + b, c + b), (c, c + a), (c - b, c + b), (c - a, c),
               (c - b, c - b)], fill=(0xFF, 0xE0, 0x6A))
    d.ellipse([c - 10 * SS, c - 10 * SS, c + 10 * SS, c + 10 * SS], fill=(0xFF, 0xFF, 0xF0))
    return down(img, (96, 96))


def save(img, path):
    img.save(path, optimize=False)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "../../resources/Resources/UI/Meta"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, fn in [("Wheel", wheel), ("WheelHub", hub), ("WheelPointer", pointer), ("Light", light),
                     ("Sparkle", sparkle)]:
        save(fn(), os.path.join(args.out, name + ".png"))


if __name__ == "__main__":
    main()
