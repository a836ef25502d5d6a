#!/usr/bin/env python3
"""Draws the pictures of the start-up screens and the parental gate: the age
badge of the splash (UI/Startup/Age8) and the gate's logo, backgrounds, keys,
answer boxes and right/wrong marks (UI/ParentGate/). Pillow only, with the
rounded display font from Debian's fonts-comfortaa; the same run gives the
same bytes (PNG without time stamps)."""
import argparse
import os

from PIL import Image, ImageDraw, ImageFont

SCALE = 4  # drawn large, then reduced, for smooth edges
FONT_BOLD = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"

CREAM = (255, 248, 236, 255)
OUTLINE = (224, 184, 120, 255)
GREEN = (92, 201, 92, 255)
GREEN_LIP = (62, 150, 62, 255)
ORANGE = (255, 167, 51, 255)
ORANGE_LIP = (214, 124, 20, 255)
BLUE = (74, 168, 255, 255)
BLUE_LIP = (44, 120, 206, 255)
RED = (236, 84, 84, 255)
WHITE = (255, 255, 255, 255)
SKY_TOP = (143, 211, 255, 255)
SKY_BOTTOM = (216, 241, 255, 255)


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def canvas(w, h):
    return Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))


def done(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def rounded(d, box, r, fill, outline=None, width=0):
    d.rounded_rectangle([c * SCALE for c in box], radius=r * SCALE, fill=fill, outline=outline, width=width * SCALE)


def panel(w, h, r, fill, outline, width):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (2, 2, w - 2, h - 2), r, fill, outline, width)
    return done(img, w, h)


def key(w, h, r, face, lip, lip_h=8):
    """A pressable rounded block: a darker lower lip under the face."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (2, 2 + lip_h, w - 2, h - 2), r, lip)
    rounded(d, (2, 2, w - 2, h - 2 - lip_h), r, face)
    return done(img, w, h)


def gradient_panel(w, h, r):
    img = canvas(w, h)
    grad = Image.new("RGBA", img.size)
    gd = ImageDraw.Draw(grad)
    for y in range(img.size[1]):
        t = y / max(1, img.size[1] - 1)
        c = tuple(int(SKY_TOP[i] + (SKY_BOTTOM[i] - SKY_TOP[i]) * t) for i in range(3)) + (255,)
        gd.line([(0, y), (img.size[0], y)], fill=c)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([2 * SCALE, 2 * SCALE, (w - 2) * SCALE, (h - 2) * SCALE],
                                           radius=r * SCALE, fill=255)
    img.paste(grad, (0, 0), mask)
    d = ImageDraw.Draw(img)
    rounded(d, (2, 2, w - 2, h - 2), r, None, OUTLINE, 6)
    return done(img, w, h)


def mark(size, fill, ok):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    s = SCALE
    d.ellipse([2 * s, 2 * s, (size - 2) * s, (size - 2) * s], fill=fill, outline=WHITE, width=5 * s)
    w = int(size * 0.11) * s
    if ok:
        pts = [(size * 0.27, size * 0.52), (size * 0.44, size * 0.69), (size * 0.74, size * 0.34)]
        d.line([(x * s, y * s) for x, y in pts], fill=WHITE, width=w, joint="curve")
    else:
        a, b = size * 0.32, size * 0.68
        d.line([(a * s, a * s), (b * s, b * s)], fill=WHITE, width=w)
        d.line([(a * s, b * s), (b * s, a * s)], fill=WHITE, width=w)
    return done(img, size, size)


def logo(size=400):
    """A shield with a padlock: grown-ups only."""
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    s = SCALE
    cx = size / 2
    shield = [(cx, 20), (size - 40, 70), (size - 52, 230), (cx, size - 20), (52, 230), (40, 70)]
    d.polygon([(x * s, (y + 8) * s) for x, y in shield], fill=ORANGE_LIP)
    d.polygon([(x * s, y * s) for x, y in shield], fill=ORANGE)
    # The padlock: a white shackle and body with a keyhole.
    bw, bh = 150, 116
    bx, by = cx - bw / 2, 180
    d.arc([(cx - 50) * s, 110 * s, (cx + 50) * s, 230 * s], 180, 360, fill=WHITE, width=22 * s)
    d.line([((cx - 50 + 11) * s, 170 * s), ((cx - 50 + 11) * s, 190 * s)], fill=WHITE, width=22 * s)
    d.line([((cx + 50 - 11) * s, 170 * s), ((cx + 50 - 11) * s, 190 * s)], fill=WHITE, width=22 * s)
    d.rounded_rectangle([bx * s, by * s, (bx + bw) * s, (by + bh) * s], radius=24 * s, fill=WHITE)
    d.ellipse([(cx - 16) * s, (by + 30) * s, (cx + 16) * s, (by + 62) * s], fill=ORANGE_LIP)
    d.rectangle([(cx - 7) * s, (by + 50) * s, (cx + 7) * s, (by + 90) * s], fill=ORANGE_LIP)
    return done(img, size, size)


def age_badge(w=200, h=240):
    """The age-rating badge: "8+" on green above a cream band."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    s = SCALE
    rounded(d, (4, 4, w - 4, h - 4), 28, GREEN, WHITE, 6)
    rounded(d, (18, h - 78, w - 18, h - 20), 18, CREAM)
    font = ImageFont.truetype(FONT_BOLD, 110 * s)
    d.text((w / 2 * s, (h - 78) / 2 * s + 6 * s), "8+", font=font, fill=WHITE, anchor="mm")
    small = ImageFont.truetype(FONT_BOLD, 34 * s)
    d.text((w / 2 * s, (h - 49) * s), "AGE", font=small, fill=GREEN_LIP, anchor="mm")
    return done(img, w, h)


def fade(w=8, h=96):
    """White, transparent at the top and opaque at the bottom: the lower edge
    of a scrolling text."""
    img = Image.new("RGBA", (w, h))
    for y in range(h):
        a = int(255 * (y / (h - 1)) ** 1.5)
        for x in range(w):
            img.putpixel((x, y), (255, 255, 255, a))
    return img


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="resources/Resources")
    a = ap.parse_args()
    gate = os.path.join(a.root, "UI/ParentGate")
    save(gradient_panel(432, 384, 40), os.path.join(gate, "LogoBg.png"))
    save(logo(), os.path.join(gate, "Logo.png"))
    save(panel(412, 190, 30, CREAM, OUTLINE, 6), os.path.join(gate, "NumBoardBg.png"))
    save(key(160, 160, 30, BLUE, BLUE_LIP), os.path.join(gate, "NumBg.png"))
    save(panel(120, 120, 24, WHITE, OUTLINE, 6), os.path.join(gate, "ResultBg.png"))
    save(mark(96, GREEN, True), os.path.join(gate, "StatusOk.png"))
    save(mark(96, RED, False), os.path.join(gate, "StatusFail.png"))
    save(age_badge(), os.path.join(a.root, "UI/Startup/Age8.png"))
    save(fade(), os.path.join(a.root, "UI/Startup/FadeBottom.png"))


if __name__ == "__main__":
    main()
