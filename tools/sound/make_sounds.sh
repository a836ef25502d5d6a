#!/usr/bin/env bash
# Regenerates every sound of the game from nothing but code: the tile game's
# effects, voices and music under resources/Resources/Sounds/ and the
# framework's sounds under resources/Resources/AppCommon/Audio/. See
# docs/sound.md.
# Usage: tools/sound/make_sounds.sh [--measure] [--keep-wav DIR] [NAME ...]
#   NAME         only the sounds whose path ends with NAME (e.g. block_click)
#   --measure    print the table of lengths, peaks and RMS of the written files
#   --keep-wav   also keep the rendered WAVs in DIR (for listening or editing)
# Synthesised by tools/sound/make_sounds.py (Python standard library), encoded
# to Ogg Vorbis by SoX in repeatable mode: the same input gives the same files.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$ROOT/resources/Resources"
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON="$(command -v python3)"
QUALITY_FX=5     # Vorbis quality of the effects (short: size hardly matters)
QUALITY_MUSIC=3  # Vorbis quality of the music loops

measure=0
keep=""
names=()
while [ $# -gt 0 ]; do
    case "$1" in
        --measure) measure=1 ;;
        --keep-wav) keep="$2"; shift ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        *) names+=("$1") ;;
    esac
    shift
done

if ! command -v sox >/dev/null 2>&1 || ! sox -h 2>/dev/null | grep -q ' vorbis'; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "installing sox with its Vorbis support"
    $SUDO apt-get update
    $SUDO apt-get install -y sox libsox-fmt-base
fi

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

PYTHONDONTWRITEBYTECODE=1 "$PYTHON" "$ROOT/tools/sound/make_sounds.py" "$TMP/wav" "${names[@]}"

written=()
while IFS= read -r wav; do
    rel="${wav#"$TMP/wav/"}"
    rel="${rel%.wav}"
    quality=$QUALITY_FX
    case "$rel" in Sounds/Music/*|AppCommon/Audio/Bg) quality=$QUALITY_MUSIC ;; esac
    mkdir -p "$(dirname "$OUT/$rel")"
    # -R: repeatable (fixed stream serial number); -D: no dither
    sox -R -D "$wav" -C "$quality" "$OUT/$rel.ogg"
    written+=("$OUT/$rel.ogg")
done < <(find "$TMP/wav" -name '*.wav' | LC_ALL=C sort)

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp -r "$TMP/wav/." "$keep/"
fi

echo "wrote ${#written[@]} files"
if [ "$measure" -eq 1 ]; then
    mkdir -p "$TMP/dec"
    decoded=()
    for ogg in "${written[@]}"; do
        rel="${ogg#"$OUT/"}"
        mkdir -p "$(dirname "$TMP/dec/$rel")"
        sox -R -D "$ogg" -b 32 -e signed-integer -t wavpcm "$TMP/dec/${rel%.ogg}.wav"
        decoded+=("$TMP/dec/${rel%.ogg}.wav")
    done
    PYTHONDONTWRITEBYTECODE=1 "$PYTHON" "$ROOT/tools/sound/measure.py" "$TMP/dec" "${decoded[@]}"
fi
