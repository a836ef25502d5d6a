#!/usr/bin/env bash
# Regenerates the user-interface art of the tile game under
# resources/Resources/UI/: panels, buttons, bars and the slider knob (drawn
# here, nine-slice borders in borders.json), the two background gradients
# (drawn here) and the icons in Icons/ (Twemoji). See docs/art.md.
# Usage: tools/art/make_ui_art.sh [--sheet FILE.png]
#   --sheet writes a contact sheet of panels, buttons with a text sample and
#   the icons on a panel, for checking by eye (not part of the game).
# Deterministic: the emoji package is pinned by version and checksum.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/twemoji_env.sh"

"$PYTHON" "$ROOT/tools/art/make_ui_art.py" \
    --svg-dir "$SVG_DIR" \
    --out "$ROOT/resources/Resources/UI" \
    "$@"
