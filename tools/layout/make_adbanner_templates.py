#!/usr/bin/python3
"""Writes the house-ad banner and the remote link bar: the banner template
Prefab/AdKit/Banner/UIAdBanner (a bottom strip holding the entry's background,
icon, title and detail, with the advertising badge at the background's top right),
the link bar template Prefab/Wexo/UIBarWexo (two link buttons side by side), and
the badge picture UI/Home/AdBannerIconAd (an orange rounded tag with "AD" in white,
drawn here pixel by pixel), and two striped sample backgrounds that the banner's
scenario server hands out (tests/scenarios/server/house_ad/). Sizes are canvas units at the reference resolution
1080 x 1920.

Usage: tools/layout/make_adbanner_templates.py   (same input, same files)
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402
from make_kit_templates import CJK, click, text  # noqa: E402
from make_platform_templates import ROOT, write  # noqa: E402

BANNER_W, BANNER_H = 1080, 180


def pivoted(size, pos, anchor, pivot):
    r = rect(size, pos, anchor)
    r["fields"]["pivot"] = list(pivot)
    return r


def raw(raycast=False):
    return {"type": "RawImage", "fields": {"raycastTarget": raycast}}


def banner():
    label = lambda name, size, anchor, pivot, colour: obj(  # noqa: E731
        name, [pivoted((640, 70), (0, 0), anchor, pivot), text("", size, colour, align=3), {"type": "UIText"}])
    return {"name": "UIAdBanner",
            "components": [pivoted((BANNER_W, BANNER_H), (0, 0), (0.5, 0), (0.5, 0)),
                           image(colour="#FFF4DCFF", raycast=True), click(".", "OnClickAd"),
                           {"type": "UIAdBanner",
                            "fields": {"btnClose": ref("BtnClose"), "textTitle": ref("TextTitle"),
                                       "textDetail": ref("TextDetail"), "imageBg": ref("ImageBg"),
                                       "imageIcon": ref("ImageIcon"), "imageAd": ref("ImageAd")}}],
            "children": [
                obj("ImageBg", [rect((BANNER_W, BANNER_H)), raw()]),
                obj("ImageIcon", [rect((BANNER_H, BANNER_H)), raw()]),
                label("TextTitle", 52, (0.5, 0), (0, 0), BROWN),
                label("TextDetail", 38, (0.5, 1), (0, 1), "#7A5A3CFF"),
                obj("ImageAd", [pivoted((96, 48), (0, 0), (1, 1), (1, 1)), raw()]),
                obj("BtnClose", [pivoted((64, 64), (0, 0), (0, 1), (0, 1)), image("UI/Icons/Close", raycast=True),
                                 click(".", "OnClickBtnClose"),
                                 {"type": "UIButton", "fields": {"type": 0, "isFitImageSize": False}}],
                    active=False)]}


def link_button(name, sprite, x, method):
    return obj(name, [rect((460, 130), (x, 0)), image(sprite, raycast=True), {"type": "NineSliceArt"},
                      click(".", method), {"type": "UIImage"},
                      {"type": "UIButton", "fields": {"type": 1, "isFitImageSize": False,
                                                      "imageBg": ref(name), "textTitle": ref(name + "/Text")}}],
               [obj("Text", [rect((420, 100), (0, 4)), text("", 48, WHITE), {"type": "UIText"}])])


def wexo_bar():
    return {"name": "UIBarWexo",
            "components": [rect((1080, 170)), {"type": "UIBarWexo",
                                               "fields": {"btn1": ref("Btn1"), "btn2": ref("Btn2")}}],
            "children": [link_button("Btn1", "UI/ButtonBlue", -250, "OnClickBtn1"),
                         link_button("Btn2", "UI/ButtonGreen", 250, "OnClickBtn2")]}


# 5 x 7 letters of the badge.
GLYPHS = {"A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
          "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"]}


def png(px):
    h, w = len(px), len(px[0])
    raw_rows = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw_rows, 9)) + chunk(b"IEND", b""))


def striped_bg(a, b, w=720, h=120):
    """A left-to-right blend from colour a to colour b with soft diagonal stripes."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            t = x / (w - 1)
            shade = 1.0 if ((x + y) // 24) % 2 else 0.93
            row.append(tuple(int((a[i] * (1 - t) + b[i] * t) * shade) for i in range(3)) + (255,))
        rows.append(row)
    return png(rows)


def badge_png(w=96, h=48, radius=12, cell=4):
    orange, white = (240, 128, 32, 255), (255, 255, 255, 255)
    px = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            cx = min(max(x, radius), w - 1 - radius)
            cy = min(max(y, radius), h - 1 - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                px[y][x] = orange
    text_w = (5 * 2 + 2) * cell
    x0, y0 = (w - text_w) // 2, (h - 7 * cell) // 2
    for i, ch in enumerate("AD"):
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(cell):
                        for dx in range(cell):
                            px[y0 + row * cell + dy][x0 + (i * 7 + col) * cell + dx] = white
    return png(px)


def main():
    write("Prefab/AdKit/Banner/UIAdBanner.prefab", banner())
    write("Prefab/Wexo/UIBarWexo.prefab", wexo_bar())
    with open(os.path.join(ROOT, "resources/Resources/UI/Home/AdBannerIconAd.png"), "wb") as f:
        f.write(badge_png())
    fixtures = os.path.join(ROOT, "tests/scenarios/server/house_ad")
    os.makedirs(fixtures, exist_ok=True)
    for name, a, b in (("bg_a.png", (255, 214, 120), (255, 150, 90)), ("bg_b.png", (140, 210, 255), (120, 230, 170))):
        with open(os.path.join(fixtures, name), "wb") as f:
            f.write(striped_bg(a, b))


if __name__ == "__main__":
    main()
