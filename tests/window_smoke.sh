#!/usr/bin/env bash
# Opens the game in a real window on a virtual display from a fresh install,
# runs until the menu is up (the loading scene waits 2 s, the menu's buttons
# are in by 0.75 s after that) and checks that it exits cleanly and saved its
# last frame, which shows the menu.
set -euo pipefail
exe="$1"
out="$2"
rm -f "$out"
rm -rf "$(dirname "$out")/data"
export SDL_AUDIODRIVER=dummy
# Under the sanitizers, the display and message-bus libraries keep a few
# allocations to process exit; memory errors still abort the run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --data "$(dirname "$out")/data" --seconds 4 --save-last-frame "$out"
test -s "$out" || { echo "window_smoke: no frame saved"; exit 1; }
echo "window_smoke: window opened, ran 4 s, frame saved to $out"
