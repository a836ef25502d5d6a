#!/usr/bin/env python3
"""Draws the UI kit's own pictures: the page dots of a scroll view and the 68
frames of the loading indicator. Pillow only; the same run gives the same
bytes (PNG without time stamps)."""
import argparse
import math
import os

from PIL import Image, ImageDraw

SCALE = 4  # drawn large, then reduced, for smooth edges


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def circle(size, fill, outline=None, width=0):
    big = size * SCALE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([width * SCALE / 2, width * SCALE / 2, big - 1 - width * SCALE / 2, big - 1 - width * SCALE / 2],
              fill=fill, outline=outline, width=width * SCALE)
    return img.resize((size, size), Image.LANCZOS)


def dots(out):
    # Selected: the secondary blue with a white rim; unselected: soft grey.
    save(circle(32, (74, 168, 255, 255), (255, 255, 255, 255), 4), os.path.join(out, "scroll_dot_sel.png"))
    save(circle(32, (184, 184, 184, 200), (255, 255, 255, 255), 4), os.path.join(out, "scroll_dot_unsel.png"))


def loading_frame(i, frames=68, size=128, spokes=12):
    big = size * SCALE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    head = i / frames * spokes  # the bright spoke moves round once per loop
    r_ring = big * 0.36
    r_dot = big * 0.085
    for k in range(spokes):
        lag = (head - k) % spokes  # 0 at the head, growing behind it
        t = max(0.0, 1.0 - lag / (spokes * 0.75))
        a = 70 + int(185 * t)
        rr = r_dot * (0.7 + 0.3 * t)
        ang = -2 * math.pi * k / spokes + math.pi / 2
        cx = big / 2 + r_ring * math.cos(ang)
        cy = big / 2 - r_ring * math.sin(ang)
        d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=(255, 167, 51, a))
    return img.resize((size, size), Image.LANCZOS)


def loading(out, frames=68):
    for i in range(frames):
        save(loading_frame(i, frames), os.path.join(out, "loading_animate%d.png" % i))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="resources/Resources")
    a = ap.parse_args()
    dots(os.path.join(a.root, "AppCommon/UI/UIKit/ScrollView"))
    loading(os.path.join(a.root, "UI/UIKit/UIViewLoading"))


if __name__ == "__main__":
    main()
