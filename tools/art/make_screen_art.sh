#!/usr/bin/env bash
# Regenerates the pictures of the start-up screens and the parental gate
# (UI/Startup/, UI/ParentGate/), drawn with Pillow alone. See docs/art.md.
# Deterministic: the same run gives the same bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pillow_env.sh"
"$PYTHON" "$ROOT/tools/art/make_screen_art.py" --root "$ROOT/resources/Resources" "$@"
