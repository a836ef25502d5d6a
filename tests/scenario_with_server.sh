#!/usr/bin/env bash
# Runs one scenario against the local HTTP server of tests/support/scenario_server.cpp.
#
#   scenario_with_server.sh SERVER_EXE ROUTES.json RUNDIR -- RUNNER_EXE ARGS...
#
# Starts the server on a free 127.0.0.1 port, replaces "$SERVER" in ARGS by its
# base address "http://127.0.0.1:PORT", runs the scenario runner, stops the
# server and passes on the runner's exit code. Requests are logged to
# RUNDIR/out/server_requests.log.
set -uo pipefail
server_exe="$1"
routes="$2"
rundir="$3"
shift 3
[ "${1:-}" = "--" ] && shift
mkdir -p "$rundir/out"
port_file="$rundir/server.port"
rm -f "$port_file" "$rundir/out/server_requests.log"
"$server_exe" --routes "$routes" --port-file "$port_file" --log "$rundir/out/server_requests.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null' EXIT
for _ in $(seq 1 200); do
    [ -s "$port_file" ] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "scenario_with_server: the server did not start"; exit 1; }
    sleep 0.05
done
[ -s "$port_file" ] || { echo "scenario_with_server: no port after 10 s"; exit 1; }
base="http://127.0.0.1:$(tr -d '[:space:]' < "$port_file")"
args=()
for a in "$@"; do args+=("${a//\$SERVER/$base}"); done
echo "scenario_with_server: server at $base"
"${args[@]}"
