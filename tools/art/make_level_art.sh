#!/usr/bin/env bash
# Regenerates the level cell faces and the sample place pictures (UI/Level/,
# UI/Place/), drawn with Pillow alone. See docs/art.md.
# Deterministic: the same run gives the same bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pillow_env.sh"
"$PYTHON" "$ROOT/tools/art/make_level_art.py" --root "$ROOT/resources/Resources" "$@"
