#!/usr/bin/env bash
# Regenerates the pictures of the store-asset capture pages (promo and icon
# backgrounds, HD badge, icon board, copyright form), drawn with Pillow alone.
# Deterministic: the same run gives the same bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pillow_env.sh"
"$PYTHON" "$ROOT/tools/art/make_screenshot_art.py" --root "$ROOT/resources" "$@"
