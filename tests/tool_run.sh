#!/usr/bin/env bash
# Runs the desktop tool build from a fresh folder OUTDIR: data in OUTDIR/data,
# the output root in OUTDIR/output, the resource-data root in
# OUTDIR/resource_data. With --project DIR the content root is a copy of DIR
# in OUTDIR/project (the editor's generators write into it). With --twice the
# tool runs a second time on the same output and every output file must come
# out byte-identical. Other settings (TM_TOOL_*) come from the environment.
#
#   tests/tool_run.sh EXE OUTDIR [--project DIR] [--twice]
set -euo pipefail
exe="$1"
out="$2"
shift 2
project=""
twice=0
while [ $# -gt 0 ]; do
    case "$1" in
        --project) project="$2"; shift 2 ;;
        --twice) twice=1; shift ;;
        *) echo "tool_run.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
rm -rf "$out"
mkdir -p "$out"
export TM_TOOL_DATA="$out/data" TM_TOOL_OUTPUT="$out/output" TM_TOOL_RESOURCE_DATA="$out/resource_data"
if [ -n "$project" ]; then
    cp -r "$project" "$out/project"
    export TM_TOOL_RESOURCES="$out/project"
fi
sums() {
    (cd "$out" && find output resource_data -type f 2>/dev/null | sort | xargs -r sha256sum)
}
"$exe" > "$out/run1.log" 2>&1 || { tail -20 "$out/run1.log"; exit 1; }
if [ "$twice" = 1 ]; then
    sums > "$out/sums1.txt"
    rm -rf "$out/data"
    "$exe" > "$out/run2.log" 2>&1 || { tail -20 "$out/run2.log"; exit 1; }
    sums > "$out/sums2.txt"
    if ! diff "$out/sums1.txt" "$out/sums2.txt"; then
        echo "tool_run.sh: the second run changed the output" >&2
        exit 1
    fi
fi
echo "tool_run.sh: ok ($out)"
