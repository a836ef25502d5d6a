#!/usr/bin/env bash
# Runs the game in a real window on a virtual display from a fresh install.
#
#   window_smoke.sh EXE FRAME.png
#       runs until the menu is up (the loading scene waits 2 s, the menu's
#       buttons are in by 0.75 s after that), checks that it exits cleanly and
#       saved its last frame, which shows the menu.
#   window_smoke.sh EXE OUTDIR SCENARIO.txt
#       runs the scenario inside the window, data under OUTDIR/data and its
#       screenshots in OUTDIR; fails when the scenario fails.
set -euo pipefail
exe="$1"
out="$2"
scenario="${3:-}"
export SDL_AUDIODRIVER=dummy
# Under the sanitizers, the display and message-bus libraries keep a few
# allocations to process exit; memory errors still abort the run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if [ -n "$scenario" ]; then
    rm -rf "$out"
    mkdir -p "$out"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --data "$out/data" --scenario "$scenario" --out "$out"
    exit 0
fi
rm -f "$out"
rm -rf "$(dirname "$out")/data"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --data "$(dirname "$out")/data" --seconds 4 --save-last-frame "$out"
test -s "$out" || { echo "window_smoke: no frame saved"; exit 1; }
echo "window_smoke: window opened, ran 4 s, frame saved to $out"
