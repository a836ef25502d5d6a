#!/usr/bin/env bash
# Regenerates the tile art of the tile game:
#   resources/Resources/Sprite/fruits/1.png .. 20.png   (fruit pictures, Twemoji)
#   resources/Resources/Sprite/Tile/tile_bg.png          (tile background, drawn here)
#   resources/Resources/Sprite/Tile/tile_shadow.png      (cover shadow, drawn here)
# Usage: tools/art/make_tile_art.sh [--sheet FILE.png]
#   --sheet writes a contact sheet of every fruit on the tile, with and
#   without the shadow, for checking by eye (not part of the game).
# Deterministic: the emoji package is pinned by version and checksum.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/twemoji_env.sh"

"$PYTHON" "$ROOT/tools/art/make_tile_art.py" \
    --svg-dir "$SVG_DIR" \
    --out "$ROOT/resources/Resources/Sprite" \
    "$@"
