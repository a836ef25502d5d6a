#!/usr/bin/env bash
# Regenerates the art of the UI kit: the page dots (AppCommon/UI/UIKit/ScrollView/)
# and the loading frames (UI/UIKit/UIViewLoading/), drawn with Pillow alone.
# See docs/art.md. Deterministic: the same run gives the same bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pillow_env.sh"
"$PYTHON" "$ROOT/tools/art/make_kit_art.py" --root "$ROOT/resources/Resources" "$@"
