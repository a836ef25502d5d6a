#!/usr/bin/env python3
"""Draws the pictures of the store-asset capture pages: the promo banner's
background (GameData/screenshot/adhomebg.png), the icon's background
(GameData/screenshot/iconbg.png), the icon's HD badge and board
(UI/ScreenShot/IconHD, IconBoard) and the store copyright form's background
(UI/ScreenShot/CopyRight/bg_huawei_<store account>.png). The tiles are the
game's own tile face and fruit pictures. Pillow only; the same run gives the
same bytes (PNG without time stamps)."""
import argparse
import os

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SKY_TOP = (143, 211, 255)
SKY_BOTTOM = (216, 241, 255)
CREAM = (255, 248, 236)
OUTLINE = (224, 184, 120)
BROWN = (90, 58, 30)
GREEN = (92, 201, 92)
ORANGE = (255, 167, 51)


def gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return img


def tile(res, fruit, size):
    face = Image.open(os.path.join(res, "Sprite/Tile/tile_bg.png")).convert("RGBA")
    face = face.resize((size, round(size * face.height / face.width)), Image.LANCZOS)
    pic = Image.open(os.path.join(res, "Sprite/fruits/%d.png" % fruit)).convert("RGBA")
    side = round(size * 0.75)
    pic = pic.resize((side, side), Image.LANCZOS)
    face.alpha_composite(pic, ((face.width - side) // 2, (face.width - side) // 2))
    return face


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def promo_background(res):
    img = gradient(1920, 1080, SKY_TOP, SKY_BOTTOM).convert("RGBA")
    # A loose row of tiles low on the banner, leaving its middle to the title.
    spots = [(120, 640, 1, 220), (360, 760, 5, 200), (600, 650, 9, 180), (1180, 660, 12, 180),
             (1420, 760, 3, 200), (1660, 640, 7, 220), (220, 120, 15, 150), (1620, 110, 18, 150)]
    for x, y, fruit, size in spots:
        t = tile(res, fruit, size)
        img.alpha_composite(t, (x, y))
    return img.convert("RGB")


def icon_background(res):
    img = gradient(1024, 1024, (120, 200, 255), (190, 232, 255)).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([112, 150, 912, 950], radius=120, fill=CREAM + (255,), outline=OUTLINE + (255,), width=18)
    for i, fruit in enumerate((1, 5, 9)):
        t = tile(res, fruit, 230)
        img.alpha_composite(t, (165 + i * 240, 420))
    return img.convert("RGB")


def hd_badge():
    img = Image.new("RGBA", (300, 170), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, 299, 169], radius=48, fill=ORANGE + (255,))
    f = ImageFont.truetype(FONT, 120)
    d.text((150, 82), "HD", font=f, fill=(255, 255, 255, 255), anchor="mm")
    return img


def board():
    img = Image.new("RGBA", (800, 800), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([0, 0, 799, 799], radius=120, outline=OUTLINE + (255,), width=24)
    return img


def copyright_form():
    """A store's software-copyright form, 750 x 1334: the name goes in the
    field centred at (555, 255) from the top, the app id at (322, 292)."""
    w, h = 750, 1334
    img = Image.new("RGB", (w, h), (255, 255, 255))
    d = ImageDraw.Draw(img)
    title = ImageFont.truetype(FONT, 40)
    small = ImageFont.truetype(FONT, 24)
    d.rectangle([0, 0, w, 150], fill=(206, 17, 38))
    d.text((w // 2, 75), "软件著作权登记信息", font=title, fill=(255, 255, 255), anchor="mm")
    d.rectangle([24, 180, w - 24, 1300], outline=(200, 200, 200), width=2)
    d.text((40, 255), "软件名称", font=small, fill=(80, 80, 80), anchor="lm")
    d.rectangle([394, 233, 716, 277], outline=(220, 220, 220), width=2)
    d.text((40, 292), "应用 ID", font=small, fill=(80, 80, 80), anchor="lm")
    d.rectangle([160, 279, 485, 305], outline=(220, 220, 220), width=2)
    rows = ["著作权人", "登记号", "版本号", "首次发表日期", "权利取得方式", "权利范围"]
    for i, r in enumerate(rows):
        y = 380 + i * 120
        d.line([(40, y + 50), (w - 40, y + 50)], fill=(230, 230, 230), width=2)
        d.text((40, y), r, font=small, fill=(120, 120, 120), anchor="lm")
    return img


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="the repository's resources folder")
    a = ap.parse_args()
    res = os.path.join(a.root, "Resources")
    assets = os.path.join(a.root, "Assets")
    save(promo_background(res), os.path.join(assets, "GameData/screenshot/adhomebg.png"))
    save(icon_background(res), os.path.join(assets, "GameData/screenshot/iconbg.png"))
    save(hd_badge(), os.path.join(res, "UI/ScreenShot/IconHD.png"))
    save(board(), os.path.join(res, "UI/ScreenShot/IconBoard.png"))
    save(copyright_form(), os.path.join(res, "UI/ScreenShot/CopyRight/bg_huawei_Ostrelin.png"))


if __name__ == "__main__":
    main()
