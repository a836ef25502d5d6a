#!/usr/bin/python3
"""Draws the tile art of the tile game. Called by make_tile_art.sh, which
fetches the emoji package; see docs/art.md.

Sizes are in pixels at PIXELS_PER_UNIT pixels per world unit (a board cell is
1.2 units = 120 px):
  Tile/tile_bg.png, Tile/tile_shadow.png  TILE_W x TILE_H, the square face on
      top and the lower lip below it; the face centre lies FACE_CY px from the
      top, i.e. (TILE_H / 2 - FACE_CY) px above the image centre.
  fruits/N.png  ICON x ICON, to be centred on the face centre.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

PIXELS_PER_UNIT = 100
TILE_W, TILE_H = 120, 128
MARGIN = 2            # transparent border: 4 px gap between neighbouring tiles
FACE = TILE_W - 2 * MARGIN   # 116: face side, outline included
LIP = 8               # height of the darker lower edge under the face
OUTLINE = 3
RADIUS = 18
FACE_CY = MARGIN + FACE / 2  # 60
ICON = 88             # about 75 % of the face
SHADOW_ALPHA = 115    # 45 % of 255

FACE_COLOUR = (0xFF, 0xF8, 0xEC)
OUTLINE_COLOUR = (0xE0, 0xB8, 0x78)
LIP_COLOUR = (0xD2, 0xA0, 0x5A)

SUPERSAMPLE = 4

# Kind number -> (name, Twemoji file name = code point in hex). The first
# kinds are the most distinct ones, since small levels use few kinds.
FRUITS = [
    (1, "red apple", "1f34e"),
    (2, "banana", "1f34c"),
    (3, "grapes", "1f347"),
    (4, "strawberry", "1f353"),
    (5, "tangerine", "1f34a"),
    (6, "watermelon", "1f349"),
    (7, "cherries", "1f352"),
    (8, "pineapple", "1f34d"),
    (9, "blueberries", "1fad0"),
    (10, "pear", "1f350"),
    (11, "lemon", "1f34b"),
    (12, "peach", "1f351"),
    (13, "kiwi fruit", "1f95d"),
    (14, "green apple", "1f34f"),
    (15, "avocado", "1f951"),
    (16, "coconut", "1f965"),
    (17, "carrot", "1f955"),
    (18, "eggplant", "1f346"),
    (19, "melon", "1f348"),
    (20, "olive", "1fad2"),
]


def big_canvas():
    return Image.new("RGBA", (TILE_W * SUPERSAMPLE, TILE_H * SUPERSAMPLE), (0, 0, 0, 0))


def rounded(draw, box, radius, colour):
    """Hard-edged rounded rectangle on a supersampled canvas; box gives the
    edges (left, top, right, bottom) in final pixels."""
    s = SUPERSAMPLE
    left, top, right, bottom = box
    draw.rounded_rectangle([left * s, top * s, right * s - 1, bottom * s - 1], radius * s,
                           fill=colour)


def downsample(big):
    # Averaging with premultiplied alpha keeps the edge colours true.
    return big.convert("RGBa").resize((TILE_W, TILE_H), Image.BOX).convert("RGBA")


BODY_BOX = (MARGIN, MARGIN, TILE_W - MARGIN, MARGIN + FACE + LIP)


def draw_tile_bg():
    big = big_canvas()
    draw = ImageDraw.Draw(big)
    rounded(draw, BODY_BOX, RADIUS, LIP_COLOUR + (255,))
    rounded(draw, (MARGIN, MARGIN, MARGIN + FACE, MARGIN + FACE), RADIUS, OUTLINE_COLOUR + (255,))
    inner = (MARGIN + OUTLINE, MARGIN + OUTLINE, MARGIN + FACE - OUTLINE, MARGIN + FACE - OUTLINE)
    rounded(draw, inner, RADIUS - OUTLINE, FACE_COLOUR + (255,))
    return downsample(big)


def draw_tile_shadow():
    big = big_canvas()
    rounded(ImageDraw.Draw(big), BODY_BOX, RADIUS, (0, 0, 0, SHADOW_ALPHA))
    return downsample(big)


def render_fruit(svg_path, work_dir):
    png = os.path.join(work_dir, "render.png")
    subprocess.run(["rsvg-convert", "-w", str(ICON), "-h", str(ICON), "-f", "png",
                    "-o", png, svg_path], check=True)
    with Image.open(png) as im:
        icon = im.convert("RGBA")
    if icon.size != (ICON, ICON):
        sys.exit(f"error: {svg_path} rendered at {icon.size}, expected {ICON}x{ICON}")
    return icon


def save(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=True)


def contact_sheet(tile, shadow, icons, path):
    """All fruits on tiles at board spacing: two rows plain, two rows shadowed."""
    cols, gap = 10, 20
    cell = int(1.2 * PIXELS_PER_UNIT)
    width = cols * cell + 2 * gap
    height = 4 * cell + 3 * gap + TILE_H - cell
    sheet = Image.new("RGBA", (width, height), (0xF6, 0xE7, 0xC8, 255))
    icon_x = (TILE_W - ICON) // 2
    icon_y = int(FACE_CY - ICON / 2)
    for covered in (False, True):
        for i, icon in enumerate(icons):
            x = gap + (i % cols) * cell
            y = gap + ((i // cols) + (2 if covered else 0)) * cell + (gap if covered else 0)
            one = tile.copy()
            one.alpha_composite(icon, (icon_x, icon_y))
            if covered:
                one = Image.alpha_composite(one, shadow)
            sheet.alpha_composite(one, (x, y))
    sheet.save(path, "PNG")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg-dir", required=True, help="unpacked @twemoji/svg package")
    parser.add_argument("--out", required=True, help="resources/Resources/Sprite")
    parser.add_argument("--sheet", help="also write a contact sheet to this file")
    args = parser.parse_args()

    tile = draw_tile_bg()
    shadow = draw_tile_shadow()
    save(tile, os.path.join(args.out, "Tile", "tile_bg.png"))
    save(shadow, os.path.join(args.out, "Tile", "tile_shadow.png"))

    icons = []
    with tempfile.TemporaryDirectory() as work_dir:
        for number, name, code in FRUITS:
            svg = os.path.join(args.svg_dir, code + ".svg")
            if not os.path.isfile(svg):
                sys.exit(f"error: {svg} ({name}) is not in the emoji package")
            icon = render_fruit(svg, work_dir)
            save(icon, os.path.join(args.out, "fruits", f"{number}.png"))
            icons.append(icon)

    if args.sheet:
        contact_sheet(tile, shadow, icons, args.sheet)
    print(f"wrote {len(icons)} fruits, tile_bg and tile_shadow under {args.out}")


if __name__ == "__main__":
    main()
