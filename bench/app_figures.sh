#!/usr/bin/env bash
# Start-up, memory and CPU figures of the game, measured from outside the
# process on a virtual display (see app_figures.py for what each figure is).
#
#   bench/app_figures.sh [--runs N] [--figures start,rss,idle,play,paused] \
#       NAME=EXE[,SCENARIO_EXE] [NAME=EXE[,SCENARIO_EXE] ...]
#
# e.g. bench/app_figures.sh now=build/default/app/tilematch,build/default/app/tilematch_scenario
# Several builds are measured in turn, run by run, so their figures compare.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension XTEST" \
    python3 "$here/app_figures.py" "$@"
