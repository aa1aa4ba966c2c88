#!/usr/bin/env bash
# The alarm soak: the real Jix.exe with four 3-second views restarting
# themselves, for ten minutes, its threads and memory measured every second
# by the driver, which prints the measurements at the end. It runs after the
# main suite, on a virtual display of its own, in the suite's prefix.
#
#   tests/e2e/soak_run.sh              (make test-e2e runs it after the suite)
#   JIX_SOAK_SECONDS=SECONDS           a shorter run while developing (at least 70)
#   JIX_E2E_VERBOSE=1                  a progress line a minute
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$ROOT"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

BIN="$ROOT/build/win"
NAME=alarm_soak
FOLDER="$ROOT/build/e2e-soak/$NAME"
export JIX_SOAK_SECONDS="${JIX_SOAK_SECONDS:-600}"
# The run itself, the settings prepared before it and the close after it.
CASE_TIMEOUT=$((JIX_SOAK_SECONDS + 120))
for f in "$BIN/Jix.exe" "$BIN/jix_driver.exe"; do
  [ -f "$f" ] || { echo "FAIL $NAME: $f is missing; run 'make build' first"; exit 1; }
done

JIX_XVFB_PID=""
JIX_WM_PID=""
jix_stop_on_exit

jix_wine_prefix
jix_virtual_display || { echo "FAIL $NAME: no virtual display (Xvfb) could be started"; exit 1; }
jix_window_manager || true
wineserver -k >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 || true
wine cmd /c exit >/dev/null 2>&1 || true

jix_run_case "$NAME" "$FOLDER" "$CASE_TIMEOUT"
rc=$?
[ "$rc" -eq 0 ] || [ "$rc" -eq 77 ]
