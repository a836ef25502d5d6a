#!/usr/bin/python3
"""Draws the user-interface art of the tile game. Called by make_ui_art.sh,
which fetches the emoji package; see docs/art.md.

Sizes are in pixels at the reference resolution 1080 x 1920 (1 px = 1 canvas
unit). Everything lands under resources/Resources/UI/:
  Panel*, Button*, BarBg, BarFill   nine-slice images; their borders (left,
      bottom, right, top in pixels) are written to borders.json.
  RoundButton*, SliderKnob, BarSlot simple images.
  BgMenu, BgBoard                   full-screen vertical gradients, one pixel
                                    wide (stretched across the screen).
  Icons/*                           Twemoji pictures (some recoloured).
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SUPERSAMPLE = 4

OUTLINE_COLOUR = (0xE0, 0xB8, 0x78)
SHADOW_COLOUR = (0x6B, 0x4A, 0x2A)

# Panels: the body (outline included) sits PANEL_PAD px inside the image; the
# rest is the drop shadow.
PANEL_RADIUS = 40
PANEL_OUTLINE = 6
PANEL_PAD = {"left": 20, "top": 12, "right": 20, "bottom": 28}
PANEL_SHADOW_OFFSET = 8
PANEL_SHADOW_BLUR = 7
PANEL_SHADOW_ALPHA = 0.30
PANEL_CORNER = PANEL_RADIUS + 16    # body part of each border
PANEL_MIDDLE = 16                   # stretched part
PANELS = [
    ("Panel", (0xFF, 0xFF, 0xFF)),
    ("PanelCream", (0xFF, 0xF8, 0xEC)),
]

# Buttons: face on top, an 8 px darker lip below it, a thin outline in the
# lip colour all round, a soft light band across the top of the face.
BUTTON_W, BUTTON_H = 128, 144
BUTTON_RADIUS = 36
BUTTON_LIP = 8
BUTTON_OUTLINE = 4
BUTTON_BORDER = {"left": 56, "right": 56, "top": 64, "bottom": 64}
ROUND_W, ROUND_H = 160, 168
BUTTONS = [
    # name, face, lip and outline
    ("Green", (0x5C, 0xC9, 0x5C), (0x3A, 0x9A, 0x3C)),
    ("Orange", (0xFF, 0xA7, 0x33), (0xD9, 0x7A, 0x0E)),
    ("Blue", (0x4A, 0xA8, 0xFF), (0x2B, 0x7B, 0xD1)),
    ("Grey", (0xB8, 0xB8, 0xB8), (0x8C, 0x8C, 0x8C)),
]

# Bar: a rounded trough; the fill goes inside it, BAR_INSET px in from every
# edge of the trough.
BAR_W, BAR_H = 96, 48
BAR_RADIUS = 20
BAR_OUTLINE = 4
BAR_INSET = 4
BAR_TROUGH = (0xF2, 0xE0, 0xBC)
BAR_TROUGH_SHADE = (0xE2, 0xC8, 0x98)
BAR_OUTLINE_COLOUR = (0xC8, 0x96, 0x58)
FILL_W, FILL_H = BAR_W - 2 * BAR_INSET, BAR_H - 2 * BAR_INSET
FILL_RADIUS = BAR_RADIUS - BAR_INSET
FILL_COLOUR = (0xFF, 0xBE, 0x3B)
FILL_RIM = (0xF0, 0x94, 0x18)
BAR_BORDER = {"left": 32, "right": 32, "top": 26, "bottom": 20}
FILL_BORDER = {"left": 28, "right": 28, "top": 16, "bottom": 16}

# Bar slot mark: one of the seven places of the play screen's bar, a
# recessed cell a little smaller than a tile (a tile in the bar covers it).
SLOT_W, SLOT_H = 108, 116
SLOT_RADIUS = 16
SLOT_FACE = (0xE8, 0xD2, 0xA6)
SLOT_SHADE = (0xD6, 0xB6, 0x80)   # the inner top edge: the cell reads as sunk
SLOT_SHADE_DEPTH = 6

KNOB_W, KNOB_H = 72, 76
KNOB_LIP = 4
KNOB_OUTLINE = 5
KNOB_LIP_COLOUR = (0xD2, 0xA0, 0x5A)

SCREEN_W, SCREEN_H = 1080, 1920
BACKGROUNDS = [
    ("BgMenu", (0x8F, 0xD3, 0xFF), (0xD8, 0xF1, 0xFF)),
    ("BgBoard", (0xF6, 0xE7, 0xC8), (0xFF, 0xF6, 0xE5)),
]

ICON = 128
SMALL_ICON = 64

# Twemoji recolours: coins gold (#FFC93C) and stars yellow with an orange
# outline, in Twemoji's own palette otherwise.
STAR_FILL = "#FFCC4D"
STAR_OUTLINE = "#F4900C"
COIN_RECOLOUR = {"#FFAC33": "#FFC93C"}
# The coin keeps Twemoji's rim and faces (its first four circles); the
# building embossed on it reads as a bank at icon size, so a star takes its
# place, sunk into the face like the rim: a light edge below, the star in
# the rim's orange.
COIN_CIRCLES = 4
COIN_STAR_SCALE = 0.5
COIN_STAR_CENTRE = (18, 17)
COIN_STAR_COLOUR = "#F4900C"
COIN_STAR_EDGE = "#FFE8B6"
# The red strike of Twemoji's muted speaker, laid over the music note.
STRIKE_PATH = ('<path fill="#DD2E44" d="M31.003 33.003 3.997 5.997a1.41 1.41 0 0 1 0-1.994l.006-.006a1.41 '
               '1.41 0 0 1 1.994 0l27.006 27.006a1.41 1.41 0 0 1 0 1.994l-.006.006a1.41 1.41 0 0 1-1.994 0z"/>')

# Switch icons are white, so they read on both switch faces (green when on,
# grey when off); the off ones carry the red strike, cut out of the white
# shape with a gap around it.
WHITE = "#FFFFFF"
STRIKE_RED = "#DD2E44"
STRIKE_GAP = 2.6   # width of the gap cut around the strike, in SVG units
# Edge of a button sign drawn without its square (the Play triangle).
GLYPH_EDGE = "#000000"
GLYPH_EDGE_OPACITY = 0.3

# Icon name -> (Twemoji file name, description, treatment, extra sizes).
ICONS = [
    ("Coin", "1fa99", "coin", "gold coin", [SMALL_ICON]),
    ("Star", "2b50", "star", "star", [SMALL_ICON]),
    ("StarEmpty", "2b50", "star", "star grey", [SMALL_ICON]),
    ("Settings", "2699", "gear", "", []),
    ("SoundOn", "1f50a", "speaker high volume", "white", []),
    ("SoundOff", "1f507", "muted speaker", "white strike", []),
    ("MusicOn", "1f3b5", "musical note", "white", []),
    ("MusicOff", "1f3b5", "musical note", "white strike", []),
    ("Undo", "21a9", "right arrow curving left", "", []),
    ("Shuffle", "1f500", "shuffle tracks button", "", []),
    ("Hint", "1f4a1", "light bulb", "", []),
    ("Pause", "23f8", "pause button", "", []),
    ("Home", "1f3e0", "house", "", []),
    ("Replay", "1f501", "repeat button", "", []),
    ("Play", "25b6", "play button", "glyph", []),
    ("Close", "2716", "multiply", "", []),
    ("Gift", "1f381", "wrapped gift", "", []),
    ("PiggyBank", "1f437", "pig face", "", []),
    ("SpinWheel", "1f3a1", "ferris wheel", "", []),
    ("Shop", "1f6d2", "shopping cart", "", []),
    ("Video", "1f3ac", "clapper board", "", []),
    ("Lock", "1f512", "locked", "", []),
    ("HandPointer", "1f446", "backhand index pointing up", "", []),
    ("Trophy", "1f3c6", "trophy", "", []),
    ("Chest", "1f4e6", "package", "", []),
    ("Heart", "2764", "red heart", "", []),
]

NINE_SLICE = {}   # resource key -> [left, bottom, right, top]


# ---------------------------------------------------------------- drawing --

def canvas(w, h):
    return Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))


def rounded(draw, box, radius, colour):
    """Hard-edged rounded rectangle on a supersampled canvas; box gives the
    edges (left, top, right, bottom) in final pixels."""
    s = SUPERSAMPLE
    left, top, right, bottom = box
    draw.rounded_rectangle([left * s, top * s, right * s - 1, bottom * s - 1], max(0, radius) * s,
                           fill=colour)


def downsample(big):
    # Averaging with premultiplied alpha keeps the edge colours true.
    w, h = big.size
    return big.convert("RGBa").resize((w // SUPERSAMPLE, h // SUPERSAMPLE),
                                      Image.BOX).convert("RGBA")


def mask_of(big):
    """Alpha of a supersampled drawing, at the final size."""
    return downsample(big).getchannel("A")


def over(bottom, top):
    return Image.alpha_composite(bottom, top)


def vertical_gradient(w, h, top_colour, bottom_colour):
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / (h - 1) if h > 1 else 0
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top_colour, bottom_colour))
                        + (255,))
    return column.resize((w, h), Image.NEAREST)


def clip(image, mask):
    """image with its alpha multiplied by mask."""
    out = image.copy()
    out.putalpha(ImageChops.multiply(image.getchannel("A"), mask))
    return out


def draw_panel(face):
    body_w = 2 * PANEL_CORNER + PANEL_MIDDLE
    body_h = body_w
    p = PANEL_PAD
    w, h = body_w + p["left"] + p["right"], body_h + p["top"] + p["bottom"]
    body_box = (p["left"], p["top"], p["left"] + body_w, p["top"] + body_h)

    shape = canvas(w, h)
    left, top, right, bottom = body_box
    rounded(ImageDraw.Draw(shape), (left, top + PANEL_SHADOW_OFFSET, right, bottom + PANEL_SHADOW_OFFSET),
            PANEL_RADIUS, (0, 0, 0, 255))
    shadow_alpha = mask_of(shape).filter(ImageFilter.GaussianBlur(PANEL_SHADOW_BLUR))
    shadow_alpha = shadow_alpha.point(lambda a: round(a * PANEL_SHADOW_ALPHA))
    image = Image.new("RGBA", (w, h), SHADOW_COLOUR + (0,))
    image.putalpha(shadow_alpha)

    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    rounded(draw, body_box, PANEL_RADIUS, OUTLINE_COLOUR + (255,))
    o = PANEL_OUTLINE
    rounded(draw, (left + o, top + o, right - o, bottom - o), PANEL_RADIUS - o, face + (255,))
    image = over(image, downsample(big))

    border = {"left": p["left"] + PANEL_CORNER, "right": p["right"] + PANEL_CORNER,
              "top": p["top"] + PANEL_CORNER, "bottom": p["bottom"] + PANEL_CORNER}
    return image, border


def light_band(w, top, bottom, inset, radius, alpha):
    big = canvas(w, bottom + 1)
    rounded(ImageDraw.Draw(big), (inset, top, w - inset, bottom), radius, (255, 255, 255, alpha))
    return big


def draw_button(face, dark):
    w, h = BUTTON_W, BUTTON_H
    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    rounded(draw, (0, 0, w, h), BUTTON_RADIUS, dark + (255,))
    o = BUTTON_OUTLINE
    face_box = (o, o, w - o, h - BUTTON_LIP - o)
    rounded(draw, face_box, BUTTON_RADIUS - o, face + (255,))
    # Light band over the upper part of the face, inside the top border.
    band_top, band_bottom = o + 6, BUTTON_BORDER["top"] - 8
    band = canvas(w, h)
    rounded(ImageDraw.Draw(band), (o + 14, band_top, w - o - 14, band_bottom), (band_bottom - band_top) // 2,
            (255, 255, 255, 56))
    return downsample(over(big, band)), dict(BUTTON_BORDER)


def draw_round_button(face, dark):
    w, h = ROUND_W, ROUND_H
    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    rounded(draw, (0, 0, w, h), w // 2, dark + (255,))
    o = BUTTON_OUTLINE
    d = w - 2 * o
    rounded(draw, (o, o, o + d, o + d), d // 2, face + (255,))
    # Light crescent: an ellipse across the top, cut to the face.
    band = canvas(w, h)
    s = SUPERSAMPLE
    ImageDraw.Draw(band).ellipse([(o + 22) * s, (o + 8) * s, (w - o - 22) * s - 1, (o + 62) * s - 1],
                                 fill=(255, 255, 255, 64))
    face_mask = canvas(w, h)
    rounded(ImageDraw.Draw(face_mask), (o, o, o + d, o + d), d // 2, (255, 255, 255, 255))
    band = clip(band, face_mask.getchannel("A"))
    return downsample(over(big, band))


def draw_bar_bg():
    w, h = BAR_W, BAR_H
    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    rounded(draw, (0, 0, w, h), BAR_RADIUS, BAR_OUTLINE_COLOUR + (255,))
    o = BAR_OUTLINE
    rounded(draw, (o, o, w - o, h - o), BAR_RADIUS - o, BAR_TROUGH_SHADE + (255,))
    # The lighter trough starts a little lower: a shaded rim at the top reads
    # as an inset groove.
    rounded(draw, (o, o + 5, w - o, h - o), BAR_RADIUS - o, BAR_TROUGH + (255,))
    return downsample(big), dict(BAR_BORDER)


def draw_bar_fill():
    w, h = FILL_W, FILL_H
    shape = canvas(w, h)
    rounded(ImageDraw.Draw(shape), (0, 0, w, h), FILL_RADIUS, (255, 255, 255, 255))
    # Flat colour (the middle rows are stretched), a darker rim at the
    # bottom and a light band on top, both inside the borders.
    body = canvas(w, h)
    draw = ImageDraw.Draw(body)
    s = SUPERSAMPLE
    draw.rectangle([0, 0, w * s - 1, h * s - 1], fill=FILL_COLOUR + (255,))
    draw.rectangle([0, (h - 6) * s, w * s - 1, h * s - 1], fill=FILL_RIM + (255,))
    band = canvas(w, h)
    rounded(ImageDraw.Draw(band), (8, 5, w - 8, 13), 4, (255, 255, 255, 110))
    body = over(body, band)
    return downsample(clip(body, shape.getchannel("A"))), dict(FILL_BORDER)


def draw_bar_slot():
    w, h = SLOT_W, SLOT_H
    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    rounded(draw, (0, 0, w, h), SLOT_RADIUS, SLOT_SHADE + (255,))
    rounded(draw, (0, SLOT_SHADE_DEPTH, w, h), SLOT_RADIUS, SLOT_FACE + (255,))
    shape = canvas(w, h)
    rounded(ImageDraw.Draw(shape), (0, 0, w, h), SLOT_RADIUS, (255, 255, 255, 255))
    return downsample(clip(big, shape.getchannel("A")))


def draw_knob():
    w, h = KNOB_W, KNOB_H
    big = canvas(w, h)
    draw = ImageDraw.Draw(big)
    d = w
    rounded(draw, (0, KNOB_LIP, d, KNOB_LIP + d), d // 2, KNOB_LIP_COLOUR + (255,))
    rounded(draw, (0, 0, d, d), d // 2, OUTLINE_COLOUR + (255,))
    o = KNOB_OUTLINE
    rounded(draw, (o, o, d - o, d - o), d // 2 - o, (0xFF, 0xFF, 0xFF, 255))
    return downsample(big)


def check_nine_slice(name, image, border):
    """The stretched middle of a nine-slice image must repeat one row and one
    column exactly, or stretching would smear a shape."""
    w, h = image.size
    l, r, t, b = border["left"], border["right"], border["top"], border["bottom"]
    if l + r >= w or t + b >= h:
        sys.exit(f"error: {name}: border {border} leaves no middle in {w}x{h}")
    px = image.load()
    for y in range(h):
        ref = px[l, y]
        for x in range(l, w - r):
            if px[x, y] != ref:
                sys.exit(f"error: {name}: column {x} differs from column {l} at row {y}")
    for x in range(w):
        ref = px[x, t]
        for y in range(t, h - b):
            if px[x, y] != ref:
                sys.exit(f"error: {name}: row {y} differs from row {t} at column {x}")


# ------------------------------------------------------------------ icons --

def svg_text(svg_dir, code):
    path = os.path.join(svg_dir, code + ".svg")
    if not os.path.isfile(path):
        sys.exit(f"error: {path} is not in the emoji package")
    with open(path, encoding="utf-8") as f:
        return f.read()


def inner_svg(text):
    m = re.fullmatch(r'\s*<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">(.*)</svg>\s*', text,
                     re.S)
    if not m:
        sys.exit("error: unexpected emoji SVG header")
    return m.group(1)


def wrap_svg(inner):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">{inner}</svg>'


def coin_with_star(text, star_text):
    """The coin's rim and faces with a sunk star in place of the building."""
    inner = inner_svg(text)
    circles = re.findall(r'<circle [^>]*/>', inner)
    if len(circles) < COIN_CIRCLES or not inner.startswith("".join(circles[:COIN_CIRCLES])):
        sys.exit("error: coin picture changed shape")
    star = re.fullmatch(r'<path fill="#FFAC33" (d="[^"]*")/>', inner_svg(star_text))
    if not star:
        sys.exit("error: star picture changed shape")
    cx, cy = COIN_STAR_CENTRE

    def placed(fill, dy):
        return (f'<path fill="{fill}" {star.group(1)} transform="translate({cx} {cy + dy}) '
                f'scale({COIN_STAR_SCALE}) translate(-18 -18)"/>')
    return wrap_svg("".join(circles[:COIN_CIRCLES]) + placed(COIN_STAR_EDGE, 0.7) + placed(COIN_STAR_COLOUR, 0))


def white_icon(text, strike):
    """Every shape white; with `strike`, the picture's own red strike (or the
    muted speaker's, laid over) in red with a gap cut around it."""
    inner = inner_svg(text)
    own = [m for m in re.findall(r'<path [^>]*/>', inner) if f'fill="{STRIKE_RED}"' in m]
    inner = "".join(m for m in re.findall(r'<(?:path|circle|ellipse|rect) [^>]*/>', inner) if m not in own)
    if not inner:
        sys.exit("error: switch picture has no shapes")
    inner = re.sub(r'fill="#[0-9A-Fa-f]{3,6}"', f'fill="{WHITE}"', inner)
    if not strike:
        return wrap_svg(inner)
    line = own[0] if own else STRIKE_PATH
    gap = line.replace(f'fill="{STRIKE_RED}"', 'fill="black" stroke="black" '
                       f'stroke-width="{STRIKE_GAP}" stroke-linejoin="round"')
    mask = f'<mask id="gap"><rect width="36" height="36" fill="white"/>{gap}</mask>'
    return wrap_svg(f'{mask}<g mask="url(#gap)">{inner}</g>{line}')


def glyph_icon(text):
    """The white sign of a button emoji without the coloured square behind
    it, with a thin dark edge, so it sits on any button face."""
    inner = inner_svg(text)
    shapes = re.findall(r'<(?:path|circle|ellipse|rect) [^>]*/>', inner)
    sign = [m for m in shapes if re.search(r'fill="#F{3}(?:F{3})?"', m, re.I)]
    if not sign or len(sign) == len(shapes):
        sys.exit("error: button picture changed shape")
    edge = f' stroke="{GLYPH_EDGE}" stroke-opacity="{GLYPH_EDGE_OPACITY}" stroke-width="1.2" stroke-linejoin="round"/>'
    sign = [m.replace("/>", edge) for m in sign]
    # Centred and grown to fill the place the square took.
    return wrap_svg(f'<g transform="translate(18 18) scale(1.25) translate(-18 -18)">{"".join(sign)}</g>')


def treat_svg(text, treatment, svg_dir):
    if "glyph" in treatment:
        return glyph_icon(text)
    if "white" in treatment:
        return white_icon(text, "strike" in treatment)
    if "coin" in treatment:
        text = coin_with_star(text, svg_text(svg_dir, "2b50"))
    if "gold" in treatment:
        for old, new in COIN_RECOLOUR.items():
            if old not in text:
                sys.exit(f"error: coin picture has no {old} to recolour")
            text = text.replace(f'fill="{old}"', f'fill="{new}"')
    if "star" in treatment:
        inner = inner_svg(text)
        if inner.count('fill="#FFAC33"') != 1:
            sys.exit("error: star picture changed shape")
        inner = inner.replace('fill="#FFAC33"', f'fill="{STAR_FILL}" stroke="{STAR_OUTLINE}" '
                              'stroke-width="1.8" stroke-linejoin="round"')
        # Shrunk a little about the centre so the outline stays inside.
        text = wrap_svg(f'<g transform="translate(18 18.4) scale(0.92) translate(-18 -18.4)">{inner}</g>')
    return text


def render_svg(text, size, work_dir):
    svg = os.path.join(work_dir, "icon.svg")
    png = os.path.join(work_dir, "icon.png")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(text)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png", "-o", png, svg],
                   check=True)
    with Image.open(png) as im:
        icon = im.convert("RGBA")
    if icon.size != (size, size):
        sys.exit(f"error: icon rendered at {icon.size}, expected {size}x{size}")
    return icon


def to_grey(icon):
    """Empty star: the same picture in greys (luminance, a little darkened)."""
    grey = icon.convert("L").point(lambda v: round(v * 0.86))
    out = Image.merge("RGBA", (grey, grey, grey, icon.getchannel("A")))
    return out


# ------------------------------------------------------------------- main --

def save(image, out, key):
    path = os.path.join(out, key + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=True)


def contact_sheet(drawn, icons, path):
    """Panels, buttons with a text sample, the bar and the icons on a panel,
    over both backgrounds, for checking by eye."""
    sheet = Image.new("RGBA", (1600, 1900), (0, 0, 0, 255))
    sheet.alpha_composite(drawn["BgMenu"].resize((800, 1900)), (0, 0))
    sheet.alpha_composite(drawn["BgBoard"].resize((800, 1900)), (800, 0))
    font_path = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
    font = ImageFont.truetype(font_path, 44) if os.path.isfile(font_path) else ImageFont.load_default()

    def sliced(key, w, h):
        im = drawn[key]
        l, b, r, t = NINE_SLICE["UI/" + key]
        iw, ih = im.size
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        xs = [(0, l, 0, l), (l, iw - r, l, w - r), (iw - r, iw, w - r, w)]
        ys = [(0, t, 0, t), (t, ih - b, t, h - b), (ih - b, ih, h - b, h)]
        for sx0, sx1, dx0, dx1 in xs:
            for sy0, sy1, dy0, dy1 in ys:
                if dx1 > dx0 and dy1 > dy0:
                    part = im.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
                    out.alpha_composite(part, (dx0, dy0))
        return out

    def label(x, y, w, h, text):
        d = ImageDraw.Draw(sheet)
        d.text((x + w // 2, y + (h - BUTTON_LIP) // 2), text, font=font, anchor="mm", fill="white",
               stroke_width=3, stroke_fill=(0x3A, 0x2A, 0x1A))

    for side, panel in ((0, "Panel"), (800, "PanelCream")):
        sheet.alpha_composite(sliced(panel, 740, 1360), (side + 30, 30))
        for i, (name, _, _) in enumerate(BUTTONS):
            x, y = side + 90, 80 + i * 170
            sheet.alpha_composite(sliced("Button" + name, 380, 136), (x, y))
            label(x, y, 380, 136, ["Play", "Buy 900", "Later", "Locked"][i])
            sheet.alpha_composite(drawn["RoundButton" + name], (x + 420, y - 16))
            icon = icons[["Pause", "Shop", "Settings", "Lock"][i]]
            small = icon.resize((96, 96), Image.LANCZOS)
            sheet.alpha_composite(small, (x + 420 + 32, y - 16 + 28))
        y = 770
        sheet.alpha_composite(sliced("BarBg", 560, 48), (side + 90, y))
        sheet.alpha_composite(sliced("BarFill", 360, 40), (side + 90 + BAR_INSET, y + BAR_INSET))
        for k in range(3):
            star = icons["Star64" if k < 2 else "StarEmpty64"]
            sheet.alpha_composite(star, (side + 90 + 150 + k * 160, y - 8))
        sheet.alpha_composite(drawn["SliderKnob"], (side + 90 + 360 - 36, y - 14))
        sheet.alpha_composite(icons["Coin64"], (side + 660, y - 8))
        names = [n for n in icons if not n.endswith("64")]
        for i, n in enumerate(names):
            cx, cy = side + 70 + (i % 6) * 112, 850 + (i // 6) * 100
            sheet.alpha_composite(icons[n].resize((96, 96), Image.LANCZOS), (cx, cy))
    # Small elements at native size at the bottom.
    x = 40
    for key in ["Panel", "PanelCream", "ButtonGreen", "ButtonOrange", "ButtonBlue", "ButtonGrey", "BarBg",
                "BarFill", "SliderKnob"]:
        sheet.alpha_composite(drawn[key], (x, 1500))
        x += drawn[key].size[0] + 20
    x = 40
    for n in ["Coin", "Star", "StarEmpty", "MusicOn", "MusicOff", "SoundOn", "SoundOff", "Chest", "Close"]:
        sheet.alpha_composite(icons[n], (x, 1730))
        x += 140
    sheet.convert("RGB").save(path, "PNG")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg-dir", required=True, help="unpacked @twemoji/svg package")
    parser.add_argument("--out", required=True, help="resources/Resources/UI")
    parser.add_argument("--sheet", help="also write a contact sheet to this file")
    args = parser.parse_args()

    drawn = {}

    def nine(key, image, border):
        check_nine_slice(key, image, border)
        NINE_SLICE["UI/" + key] = [border["left"], border["bottom"], border["right"], border["top"]]
        drawn[key] = image

    for name, face in PANELS:
        nine(name, *draw_panel(face))
    for name, face, dark in BUTTONS:
        nine("Button" + name, *draw_button(face, dark))
        drawn["RoundButton" + name] = draw_round_button(face, dark)
    nine("BarBg", *draw_bar_bg())
    nine("BarFill", *draw_bar_fill())
    drawn["SliderKnob"] = draw_knob()
    drawn["BarSlot"] = draw_bar_slot()
    for name, top, bottom in BACKGROUNDS:
        # One column: the gradient is stretched across the screen when drawn,
        # which at the reference size gives the same pixels as a full picture.
        drawn[name] = vertical_gradient(1, SCREEN_H, top, bottom)

    for key, image in drawn.items():
        save(image, args.out, key)
    with open(os.path.join(args.out, "borders.json"), "w", encoding="utf-8") as f:
        rows = [f'  "{key}": {json.dumps(NINE_SLICE[key])}' for key in sorted(NINE_SLICE)]
        f.write("{\n" + ",\n".join(rows) + "\n}\n")

    icons = {}
    with tempfile.TemporaryDirectory() as work_dir:
        for name, code, _, treatment, extra in ICONS:
            text = treat_svg(svg_text(args.svg_dir, code), treatment, args.svg_dir)
            for size in [ICON] + extra:
                icon = render_svg(text, size, work_dir)
                if "grey" in treatment:
                    icon = to_grey(icon)
                key = name if size == ICON else f"{name}{size}"
                save(icon, args.out, "Icons/" + key)
                icons[key] = icon

    if args.sheet:
        contact_sheet(drawn, icons, args.sheet)
    print(f"wrote {len(drawn)} drawn images, {len(icons)} icons and borders.json under {args.out}")


if __name__ == "__main__":
    main()
