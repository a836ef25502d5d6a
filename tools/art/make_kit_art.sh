#!/usr/bin/env bash
# Regenerates the art of the UI kit: the page dots (AppCommon/UI/UIKit/ScrollView/)
# and the loading frames (UI/UIKit/UIViewLoading/), drawn with Pillow alone.
# See docs/art.md. Deterministic: the same run gives the same bytes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import PIL' >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    $SUDO apt-get install -y python3-pil
fi
"$PYTHON" "$ROOT/tools/art/make_kit_art.py" --root "$ROOT/resources/Resources" "$@"
