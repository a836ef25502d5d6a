#!/usr/bin/env bash
# Rebuilds the 1000 level files, the solver report and the curve plot:
#   tools/levelgen/regenerate.sh [extra generator options, e.g. --deals 200]
# Writes resources/Resources/LevelData/Level<N>.json, docs/levels_report.csv and
# docs/levels_curve.png, then reads the files back and checks them.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target tm_levelgen_cli -j "$(nproc)"
bin=build/default/tm_levelgen_cli
"$bin" generate --out resources/Resources/LevelData --report docs/levels_report.csv \
       --plot docs/levels_curve.png "$@"
"$bin" check --dir resources/Resources/LevelData
"$bin" templates --dir resources/Resources/LevelData --to resources/Resources/NewLevel
