#!/usr/bin/env bash
# Regenerates the art of the prize popups under resources/Resources/UI/Meta/
# (spin wheel, hub, pointer, reward light, sparkle), drawn with Pillow alone.
# See docs/art.md. Deterministic: the same run gives the same bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pillow_env.sh"
"$PYTHON" "$ROOT/tools/art/make_meta_art.py" --out "$ROOT/resources/Resources/UI/Meta" "$@"
