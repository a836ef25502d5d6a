#!/usr/bin/env bash
# Rebuilds the 1000 level files, the solver report, the curve plot and the
# table of redrawn levels:
#   tools/levelgen/regenerate.sh [extra generator options, e.g. --jobs 4]
# Writes resources/Resources/LevelData/Level<N>.json, docs/levels_report.csv,
# docs/levels_curve.png and tools/levelgen/LevelRedrawTable.cpp, rebuilds the
# generator with that table, then reads the files back, checks them and writes
# the level templates.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
if [ "$jobs" -gt 4 ]; then jobs=4; fi
cmake --preset default >/dev/null
cmake --build --preset default --target tm_levelgen_cli -j "$jobs"
bin=build/default/tm_levelgen_cli
"$bin" generate --out resources/Resources/LevelData --report docs/levels_report.csv \
       --plot docs/levels_curve.png --redraws tools/levelgen/LevelRedrawTable.cpp "$@"
cmake --build --preset default --target tm_levelgen_cli -j "$jobs"
"$bin" check --dir resources/Resources/LevelData
"$bin" templates --dir resources/Resources/LevelData --to resources/Resources/NewLevel
