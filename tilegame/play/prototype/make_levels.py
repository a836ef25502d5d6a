#!/usr/bin/env python3
"""Writes the layered-tile prototype's level templates.

    python3 tilegame/play/prototype/make_levels.py [--check]

Writes resources/Resources/Level/Level1.prefab .. Level20.prefab and the tile
templates resources/Resources/Level/Tile/Tile1.prefab .. Tile20.prefab (one per
tile type, the fruit pictures "Sprite/fruits/N"). The same script gives the
same files byte for byte. --check writes nothing and exits 1 when a committed
file differs from what the script makes.

Geometry, in the level's own canvas units (the level template is drawn at
scale 0.9): tiles are 136 x 145 on a 150-unit lattice; each floor is shifted
half a step (75) against the floor below, in x, in y or in both, so a tile
covers the tiles below it within 75 units in both axes, as the board's
clickability test counts it. Every tile above the lowest floor rests on at
least one tile of the floor below. The board only looks at the floor directly
above, so the script also checks that a tile drawn over a tile two or more
floors down keeps it covered, through a chain of tiles in between, until the
tile above is gone; tiles that would break this are left out.
"""
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "resources", "Resources", "Level")

LEVELS = 20
TYPES = 20
SEED = 20261227
STEP = 150
HALF = 75
TILE_W, TILE_H = 136, 145
BOARD_Y = 120          # centre of the lowest floor's grid
BAR_Y = -640
UNDO_Y = -860
BADGE_Y = 830
LEVEL_SCALE = 0.9
X_LIMIT = 450          # tile centres, so the board keeps clear of the screen edges
Y_MIN, Y_MAX = -440, 680

# Lowest floor (columns, rows) and number of floors of each level.
SHAPES = {1: (3, 2, 2), 2: (3, 3, 2), 3: (4, 3, 2), 4: (4, 3, 3), 5: (4, 4, 3), 6: (5, 3, 3), 7: (5, 4, 3),
          8: (5, 4, 4), 9: (4, 5, 4), 10: (5, 5, 4), 11: (5, 4, 4), 12: (5, 5, 4), 13: (5, 5, 5), 14: (6, 4, 5),
          15: (5, 5, 5), 16: (6, 5, 5), 17: (5, 6, 5), 18: (6, 5, 5), 19: (6, 6, 5), 20: (6, 6, 6)}
# Half-step shifts between neighbouring floors, by level pattern.
SHIFTS = [(HALF, HALF), (HALF, 0), (0, HALF)]


def covers(upper, lower):
    return abs(upper[0] - lower[0]) <= HALF and abs(upper[1] - lower[1]) <= HALF


def overlaps(a, b):
    return abs(a[0] - b[0]) < TILE_W and abs(a[1] - b[1]) < TILE_H


def blocked(floors, j, b, k, t):
    """Tile b of floor j stays covered while tile t of floor k > j is there."""
    if k == j + 1:
        return covers(t, b)
    return any(covers(m, b) and blocked(floors, j + 1, m, k, t) for m in floors[j + 1])


def chain_ok(floors):
    for k in range(2, len(floors)):
        for t in floors[k]:
            for j in range(k - 1):
                for b in floors[j]:
                    if overlaps(t, b) and not blocked(floors, j, b, k, t):
                        return (k, t)
    return None


def build_floors(n, rng):
    cols, rows, count = SHAPES[n]
    x0 = -(cols - 1) * STEP / 2
    y0 = BOARD_Y + (rows - 1) * STEP / 2
    floors = [[(int(x0 + STEP * c), int(y0 - STEP * r)) for r in range(rows) for c in range(cols)]]
    sx, sy = SHIFTS[n % len(SHIFTS)]
    for f in range(1, count):
        # Alternate the shift's sign so the stack does not drift to one side.
        sign = 1 if f % 2 else -1
        dx, dy = sign * sx, sign * sy
        below = floors[-1]
        # Lattice of this floor: the floor below shifted by (dx, dy), and its neighbours.
        cand = set()
        for (x, y) in below:
            for ox in (-STEP, 0, STEP):
                for oy in (-STEP, 0, STEP):
                    cand.add((x + dx + ox, y + dy + oy))
        # Each floor narrows: a tile sits on two tiles (a shift in one axis) or
        # on four (a diagonal shift).
        need = 2 if (dx == 0 or dy == 0) else 4
        keep = 1.0 if n == 1 else 0.9 if f == 1 else 0.8
        cells = []
        for p in sorted(cand, key=lambda q: (-q[1], q[0])):
            if not (abs(p[0]) <= X_LIMIT and Y_MIN <= p[1] <= Y_MAX):
                continue
            rests = sum(1 for b in below if covers(p, b))
            if rests >= need and rng.random() < keep:
                cells.append(p)
        if not cells:
            break
        floors.append(cells)
    # Leave out tiles that would stay tappable under a tile far above.
    while True:
        bad = chain_ok(floors)
        if not bad:
            break
        k, t = bad
        floors[k].remove(t)
        # Tiles higher up that now rest on nothing go too.
        for f in range(k + 1, len(floors)):
            floors[f] = [p for p in floors[f] if any(covers(p, b) for b in floors[f - 1])]
        floors = [fl for fl in floors if fl]
    # Whole triples: drop tiles of the highest floor (they hold nothing up).
    while sum(len(fl) for fl in floors) % 3:
        floors[-1].pop()
        if not floors[-1]:
            floors.pop()
    return floors


def rect(size, pos=None, stretch=False):
    fields = {"sizeDelta": list(size)}
    if stretch:
        fields = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    if pos is not None:
        fields["anchoredPosition"] = list(pos)
    return {"type": "RectTransform", "fields": fields}


def image(sprite, raycast=False, sliced=False):
    out = [{"type": "Image", "fields": {"sprite": sprite, "raycastTarget": raycast}}]
    if sliced:
        out.append({"type": "NineSliceArt"})
    return out


def tile_template(k):
    return {
        "name": "Tile%d" % k,
        "components": [rect((TILE_W, TILE_H))] + image("Sprite/Tile/tile_bg", raycast=True) + [
            {"type": "Button"},
            {"type": "proto.Tile", "fields": {"tileType": k, "shadow": {"ref": "Shadow"}}},
            {"type": "proto.ScaleTransision", "fields": {"scaleOnEnable": False}},
        ],
        "children": [
            # The fruit fills about 75 % of the face, whose centre is above the lip.
            {"name": "Icon", "components": [rect((102, 102), (0, 5))] + image("Sprite/fruits/%d" % k)},
            {"name": "Shadow", "active": False,
             "components": [rect((TILE_W, TILE_H))] + image("Sprite/Tile/tile_shadow")},
        ],
    }


def level_template(n, rng):
    floors = build_floors(n, rng)
    total = sum(len(fl) for fl in floors)
    triples = total // 3
    kinds = min(triples, TYPES, 3 + (n - 1) * 17 // 19)
    amounts = [3 * (triples // kinds + (1 if i < triples % kinds else 0)) for i in range(kinds)]
    assert sum(amounts) == total
    children = [{
        "name": "Badge",
        "components": [rect((300, 150), (0, BADGE_Y))] + image("UI/PanelCream", sliced=True),
        "children": [
            {"name": "Star", "components": [rect((88, 88), (-62, 8))] + image("UI/Icons/Star")},
            {"name": "Number", "components": [rect((140, 110), (48, 6)), {"type": "Text", "fields": {
                "text": str(n), "font": "Comfortaa Bold", "fontSize": 72, "alignment": 4,
                "color": "#8A5A2BFF", "raycastTarget": False}}]},
        ],
    }]
    place = 0
    for f, cells in enumerate(floors):
        markers = []
        for (x, y) in cells:
            place += 1
            markers.append({"name": "P%d" % place,
                            "components": [rect((TILE_W, TILE_H), (x, y - BOARD_Y)), {"type": "proto.Tile"}]})
        children.append({"name": "Floor%d" % (f + 1),
                         "components": [rect((0, 0), (0, BOARD_Y)), {"type": "proto.Floor"}],
                         "children": markers})
    children.append({"name": "Bar", "components": [rect((1110, 210), (0, BAR_Y))] +
                     image("UI/PanelCream", raycast=True, sliced=True)})
    children.append({"name": "Undo",
                     "components": [rect((160, 168), (0, UNDO_Y))] + image("UI/RoundButtonBlue", raycast=True) +
                     [{"type": "Button"}],
                     "children": [{"name": "Icon", "components": [rect((96, 96), (0, 4))] +
                                   image("UI/Icons/Undo")}]})
    return {
        "name": "Level%d" % n,
        "scale": [LEVEL_SCALE, LEVEL_SCALE, 1],
        "components": [
            rect((1080, 1920)),
            {"type": "proto.LevelController", "fields": {
                "floors": [{"ref": "Floor%d" % (f + 1)} for f in range(len(floors))],
                "bar": {"ref": "Bar"},
                "TypeOfLevel": ["Level/Tile/Tile%d" % (i + 1) for i in range(kinds)],
                "TileAmount": amounts,
                "undoBtn": {"ref": "Undo"},
            }},
        ],
        "children": children,
    }


def files():
    out = {}
    for k in range(1, TYPES + 1):
        out[os.path.join(OUT, "Tile", "Tile%d.prefab" % k)] = tile_template(k)
    for n in range(1, LEVELS + 1):
        out[os.path.join(OUT, "Level%d.prefab" % n)] = level_template(n, random.Random(SEED * 100 + n))
    return {p: json.dumps(j, indent=1) + "\n" for p, j in out.items()}


def main():
    check = "--check" in sys.argv[1:]
    differ = []
    for path, text in files().items():
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        differ.append(path)
            except OSError:
                differ.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    for p in differ:
        print("differs from the generator: " + os.path.relpath(p, ROOT))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
