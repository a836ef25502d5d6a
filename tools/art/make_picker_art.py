#!/usr/bin/python3
"""Draws the pictures of the share and rating pickers, the pay grid and the
coin shop's rows, with Pillow alone: a rounded badge per share target
(UI/Share/share_icon_<source>), per app store (UI/Comment/icon_<source>, a
white star over the store's short name) and per pay method
(AppCommon/UI/Pay/pay_icon_<source>, a coin sign over the short name), and
three tinted nine-slice row backgrounds (UI/Shop/CellBg<Colour>). The badges
are our own letter marks, not the services' logos.

Usage: tools/art/make_picker_art.py   (needs python3-pil and fonts-comfortaa;
same input, same files)
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
RES = os.path.join(ROOT, "resources/Resources")
SCALE = 4
FONT_BOLD = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
WHITE = (255, 255, 255, 255)
ICON = 256   # the picture; the badge is 208 across, centred, with a lip
BADGE = 208

# source: (short name, face colour, lip colour)
SHARE = {
    "weixin": ("WX", (92, 201, 92), (62, 150, 62)),
    "weixinfriend": ("WF", (60, 170, 110), (38, 122, 78)),
    "qq": ("QQ", (74, 168, 255), (44, 120, 206)),
    "qqzone": ("QZ", (255, 191, 60), (214, 150, 20)),
    "weibo": ("WB", (236, 84, 84), (180, 52, 52)),
    "email": ("@", (140, 120, 230), (100, 82, 180)),
    "sms": ("SMS", (255, 167, 51), (214, 124, 20)),
}
STORES = {
    "appstore": ("AS", (74, 168, 255), (44, 120, 206)),
    "gp": ("GP", (60, 170, 110), (38, 122, 78)),
    "huawei": ("HW", (236, 84, 84), (180, 52, 52)),
    "oppo": ("OP", (92, 201, 92), (62, 150, 62)),
    "vivo": ("VV", (80, 130, 240), (52, 92, 190)),
    "xiaomi": ("MI", (255, 140, 40), (210, 100, 16)),
    "taptap": ("TT", (40, 190, 200), (24, 140, 150)),
}
PAY = {
    "weixin": ("WX", (92, 201, 92), (62, 150, 62)),
    "qq": ("QQ", (74, 168, 255), (44, 120, 206)),
}
# The shop's rows: pale tints with an outline of the same hue, radius 40.
ROWS = {"Blue": ((221, 239, 255), (120, 178, 235)), "Orange": ((255, 230, 199), (235, 160, 80)),
        "Yellow": ((255, 243, 196), (222, 184, 70))}
ROW_SIZE = 168


def save(img, rel):
    path = os.path.join(RES, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def star(d, cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill)


def coin(d, cx, cy, r, face):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=WHITE)
    d.ellipse([cx - r * 0.78, cy - r * 0.78, cx + r * 0.78, cy + r * 0.78], fill=face)
    font = ImageFont.truetype(FONT_BOLD, int(r * 1.2))
    d.text((cx, cy), "$", font=font, fill=WHITE, anchor="mm")


def badge(short, face, lip, mark=None):
    s = SCALE
    img = Image.new("RGBA", (ICON * s, ICON * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    x0 = (ICON - BADGE) // 2
    y0 = (ICON - BADGE) // 2 - 4
    lip_h = 10
    d.rounded_rectangle([x0 * s, (y0 + lip_h) * s, (x0 + BADGE) * s, (y0 + BADGE + lip_h) * s], radius=48 * s,
                        fill=lip + (255,))
    d.rounded_rectangle([x0 * s, y0 * s, (x0 + BADGE) * s, (y0 + BADGE) * s], radius=48 * s, fill=face + (255,))
    cx = ICON / 2 * s
    if mark:
        mark(d, cx, (y0 + 66) * s, 40 * s, face + (255,))
        ty, size = y0 + 146, 64 if len(short) <= 2 else 48
    else:
        ty, size = y0 + BADGE / 2, 96 if len(short) <= 2 else 70
    font = ImageFont.truetype(FONT_BOLD, size * s)
    d.text((cx, ty * s), short, font=font, fill=WHITE, anchor="mm")
    return img.resize((ICON, ICON), Image.LANCZOS)


def row(fill, outline):
    s = SCALE
    img = Image.new("RGBA", (ROW_SIZE * s, ROW_SIZE * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([2 * s, 2 * s, (ROW_SIZE - 2) * s, (ROW_SIZE - 2) * s], radius=40 * s, fill=fill + (255,),
                        outline=outline + (255,), width=6 * s)
    return img.resize((ROW_SIZE, ROW_SIZE), Image.LANCZOS)


def main():
    for source, (short, face, lip) in SHARE.items():
        save(badge(short, face, lip), "UI/Share/share_icon_" + source)
    for source, (short, face, lip) in STORES.items():
        save(badge(short, face, lip, lambda d, x, y, r, f: star(d, x, y, r, WHITE)), "UI/Comment/icon_" + source)
    for source, (short, face, lip) in PAY.items():
        save(badge(short, face, lip, coin), "AppCommon/UI/Pay/pay_icon_" + source)
    for name, (fill, outline) in ROWS.items():
        save(row(fill, outline), "UI/Shop/CellBg" + name)


if __name__ == "__main__":
    main()
