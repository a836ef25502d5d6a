#!/usr/bin/env python3
"""Draws the pictures of the place list and the level grid: the three level
cell faces (UI/Level/CellUnlock, CellPlaying, CellLock), the video badge of a
place entered through a reward video (UI/Place/BtnIconVideo) and four sample
place pictures (UI/Place/Place1 to Place4: meadow, beach, snow, night) that
the scenarios' sample places show. Pillow only; the same run gives the same bytes
(PNG without time stamps)."""
import argparse
import math
import os

from PIL import Image, ImageDraw

SCALE = 4  # drawn large, then reduced, for smooth edges

CREAM = (255, 248, 236, 255)
OUTLINE = (224, 184, 120, 255)
WHITE = (255, 255, 255, 255)
EDGE = (0, 0, 0, 70)
FACES = {
    "CellUnlock": ((74, 168, 255, 255), (43, 123, 209, 255)),
    "CellPlaying": ((92, 201, 92, 255), (58, 154, 60, 255)),
    "CellLock": ((184, 184, 184, 255), (140, 140, 140, 255)),
}
CELL_W, CELL_H, LIP = 160, 168, 8
PLACE = 320


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def big(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SCALE, h * SCALE), colour)


def s(*v):
    return [c * SCALE for c in v]


def cell(name):
    face, lip = FACES[name]
    img = big(CELL_W, CELL_H)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(2, 2 + LIP, CELL_W - 2, CELL_H - 2), radius=28 * SCALE, fill=lip)
    d.rounded_rectangle(s(2, 2, CELL_W - 2, CELL_H - 2 - LIP), radius=28 * SCALE, fill=face, outline=lip,
                        width=4 * SCALE)
    # A light band across the upper face.
    band = big(CELL_W, CELL_H)
    ImageDraw.Draw(band).rounded_rectangle(s(14, 12, CELL_W - 14, 58), radius=18 * SCALE, fill=(255, 255, 255, 46))
    img = Image.alpha_composite(img, band)
    d = ImageDraw.Draw(img)
    cx, cy = CELL_W / 2, (CELL_H - LIP) / 2
    if name == "CellPlaying":
        tri = [(cx - 26, cy - 34), (cx - 26, cy + 34), (cx + 34, cy)]
        d.polygon([(x * SCALE + 3 * SCALE, y * SCALE + 3 * SCALE) for x, y in tri], fill=EDGE)
        d.polygon([(x * SCALE, y * SCALE) for x, y in tri], fill=WHITE)
    elif name == "CellLock":
        for off, colour in ((3, EDGE), (0, WHITE)):
            d.arc(s(cx - 22 + off, cy - 44 + off, cx + 22 + off, cy + 4 + off), 180, 360, fill=colour, width=10 * SCALE)
            d.line(s(cx - 17 + off, cy - 20 + off, cx - 17 + off, cy + off), fill=colour, width=10 * SCALE)
            d.line(s(cx + 17 + off, cy - 20 + off, cx + 17 + off, cy + off), fill=colour, width=10 * SCALE)
            d.rounded_rectangle(s(cx - 32 + off, cy - 6 + off, cx + 32 + off, cy + 40 + off), radius=8 * SCALE,
                                fill=colour)
        d.ellipse(s(cx - 6, cy + 6, cx + 6, cy + 18), fill=FACES["CellLock"][1])
        d.rectangle(s(cx - 3, cy + 14, cx + 3, cy + 28), fill=FACES["CellLock"][1])
    return img.resize((CELL_W, CELL_H), Image.LANCZOS)


def gradient(img, top, bottom, y0=0, y1=None):
    w, h = img.size
    y1 = h if y1 is None else y1
    d = ImageDraw.Draw(img)
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))


def hill(d, cx, cy, rx, ry, colour):
    d.ellipse(s(cx - rx, cy - ry, cx + rx, cy + ry), fill=colour)


def meadow(img):
    gradient(img, (120, 200, 255, 255), (214, 240, 255, 255))
    d = ImageDraw.Draw(img)
    d.ellipse(s(220, 40, 280, 100), fill=(255, 214, 80, 255))
    hill(d, 60, 300, 220, 110, (120, 200, 90, 255))
    hill(d, 280, 320, 200, 120, (92, 180, 70, 255))
    for i, (x, y) in enumerate([(60, 250), (120, 270), (200, 262), (250, 290), (90, 300), (170, 300), (290, 250)]):
        colour = [(255, 120, 140, 255), (255, 255, 255, 255), (255, 210, 70, 255)][i % 3]
        d.ellipse(s(x - 7, y - 7, x + 7, y + 7), fill=colour)
        d.ellipse(s(x - 3, y - 3, x + 3, y + 3), fill=(255, 170, 40, 255))


def beach(img):
    gradient(img, (110, 196, 255, 255), (200, 236, 255, 255), 0, 170 * SCALE)
    gradient(img, (40, 150, 220, 255), (90, 200, 230, 255), 170 * SCALE, 230 * SCALE)
    gradient(img, (250, 222, 160, 255), (236, 196, 130, 255), 230 * SCALE)
    d = ImageDraw.Draw(img)
    d.ellipse(s(40, 50, 110, 120), fill=(255, 200, 70, 255))
    for y in (190, 212):
        for x in range(10, 320, 50):
            d.arc(s(x, y - 8, x + 30, y + 8), 200, 340, fill=(255, 255, 255, 200), width=3 * SCALE)
    d.rounded_rectangle(s(200, 150, 214, 250), radius=6 * SCALE, fill=(160, 110, 60, 255))
    for a in (200, 240, 290, 330):
        r = math.radians(a)
        d.line(s(207, 150, 207 + 60 * math.cos(r), 150 + 30 * math.sin(r) + 14), fill=(60, 170, 80, 255),
               width=12 * SCALE)
    d.ellipse(s(60, 262, 110, 292), fill=(255, 150, 120, 255))


def snow(img):
    gradient(img, (170, 214, 255, 255), (236, 246, 255, 255))
    d = ImageDraw.Draw(img)
    d.polygon(s(-20, 260, 110, 90, 240, 260), fill=(150, 180, 220, 255))
    d.polygon(s(110, 90, 80, 130, 100, 125, 120, 140, 140, 128, 150, 140), fill=WHITE)
    d.polygon(s(120, 280, 240, 120, 360, 280), fill=(120, 156, 206, 255))
    d.polygon(s(240, 120, 212, 158, 232, 152, 246, 166, 262, 154, 272, 162), fill=WHITE)
    hill(d, 160, 330, 240, 90, WHITE)
    for x, y in [(40, 40), (90, 70), (160, 30), (210, 80), (280, 40), (300, 110), (30, 140), (180, 150)]:
        d.ellipse(s(x - 5, y - 5, x + 5, y + 5), fill=WHITE)


def night(img):
    gradient(img, (24, 36, 90, 255), (70, 80, 160, 255))
    moon = big(PLACE, PLACE)
    md = ImageDraw.Draw(moon)
    md.ellipse(s(190, 40, 270, 120), fill=(255, 236, 160, 255))
    md.ellipse(s(212, 30, 292, 110), fill=(0, 0, 0, 0))
    img.alpha_composite(moon)
    d = ImageDraw.Draw(img)
    for x, y, r in [(40, 50, 4), (90, 100, 3), (140, 40, 5), (60, 170, 3), (150, 140, 4), (290, 160, 3),
                    (250, 200, 4), (110, 210, 3)]:
        d.polygon(s(x, y - r * 2, x + r / 2, y - r / 2, x + r * 2, y, x + r / 2, y + r / 2, x, y + r * 2,
                    x - r / 2, y + r / 2, x - r * 2, y, x - r / 2, y - r / 2), fill=(255, 246, 200, 255))
    hill(d, 80, 320, 200, 80, (36, 60, 70, 255))
    hill(d, 300, 330, 180, 90, (28, 48, 58, 255))


def place(draw):
    scene = big(PLACE, PLACE)
    draw(scene)
    mask = big(PLACE, PLACE)
    ImageDraw.Draw(mask).rounded_rectangle(s(6, 6, PLACE - 6, PLACE - 6), radius=34 * SCALE, fill=WHITE)
    out = big(PLACE, PLACE)
    out.paste(scene, (0, 0), mask)
    ImageDraw.Draw(out).rounded_rectangle(s(4, 4, PLACE - 4, PLACE - 4), radius=36 * SCALE, outline=CREAM,
                                          width=8 * SCALE)
    return out.resize((PLACE, PLACE), Image.LANCZOS)


def video_badge():
    """The video mark of a place entered through a reward video: a round
    orange badge with a white camera."""
    n = 112
    img = big(n, n)
    d = ImageDraw.Draw(img)
    d.ellipse(s(2, 8, n - 2, n - 2), fill=(217, 122, 14, 255))
    d.ellipse(s(2, 2, n - 2, n - 8), fill=(255, 167, 51, 255), outline=(217, 122, 14, 255), width=4 * SCALE)
    cy = (n - 6) / 2
    d.rounded_rectangle(s(26, cy - 18, 70, cy + 18), radius=8 * SCALE, fill=WHITE)
    d.polygon(s(72, cy - 4, 88, cy - 16, 88, cy + 16, 72, cy + 4), fill=WHITE)
    return img.resize((n, n), Image.LANCZOS)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="resources/Resources")
    args = ap.parse_args()
    for name in FACES:
        save(cell(name), os.path.join(args.root, "UI/Level", name + ".png"))
    for i, draw in enumerate([meadow, beach, snow, night], 1):
        save(place(draw), os.path.join(args.root, "UI/Place", "Place%d.png" % i))
    save(video_badge(), os.path.join(args.root, "UI/Place", "BtnIconVideo.png"))


if __name__ == "__main__":
    main()
