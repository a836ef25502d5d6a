#!/usr/bin/env bash
# Regenerates the level cell faces and the sample place pictures (UI/Level/,
# UI/Place/), drawn with Pillow alone. See docs/art.md.
# Deterministic: the same run gives the same bytes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import PIL' >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    $SUDO apt-get install -y python3-pil
fi
"$PYTHON" "$ROOT/tools/art/make_level_art.py" --root "$ROOT/resources/Resources" "$@"
