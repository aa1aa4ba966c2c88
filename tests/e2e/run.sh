#!/usr/bin/env bash
# The end-to-end suite: the real Jix.exe under Wine, driven by jix_driver.exe.
# Each case gets a fresh program folder under build/e2e/, so no case sees
# another's settings. Every case runs under a timeout and Wine is shut down at
# the end, so a hung program cannot hang the run. The suite runs on a virtual
# display of its own with openbox as window manager, as on a desktop.
#
#   tests/e2e/run.sh              every case
#   tests/e2e/run.sh CASE...      only these cases
#   JIX_E2E_VERBOSE=1             progress lines from the driver
#   JIX_E2E_TIMEOUT=SECONDS       limit per case (default 90)
#   JIX_WINDOW_MANAGER=none       no window manager on the virtual display
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$ROOT"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

BIN="$ROOT/build/win"
PROGRAM="$BIN/Jix.exe"
DRIVER="$BIN/jix_driver.exe"
WORK="$ROOT/build/e2e"
CASE_TIMEOUT="${JIX_E2E_TIMEOUT:-90}"

if [ ! -f "$DRIVER" ]; then
  echo "e2e: $DRIVER is missing; run 'make build' first" >&2
  echo "0 passed, 1 failed"
  exit 1
fi

JIX_XVFB_PID=""
JIX_WM_PID=""
jix_stop_on_exit

jix_wine_prefix
if ! jix_virtual_display; then
  echo "e2e: no virtual display (Xvfb) could be started" >&2
  echo "0 passed, 1 failed"
  exit 1
fi
jix_window_manager || true
[ -n "${JIX_E2E_VERBOSE:-}" ] && echo "e2e: display $DISPLAY${JIX_WM_PID:+ with openbox}"
# A Wine server left from an earlier run would keep its old display.
wineserver -k >/dev/null 2>&1 || true
# Start the Wine server now, so the first case does not pay for it in its
# timeout, and keep it for the whole run: a server that ends by itself between
# two cases can turn the next case's start away.
wineserver -p >/dev/null 2>&1 || true
wine cmd /c exit >/dev/null 2>&1 || true

if [ "$#" -gt 0 ]; then
  cases=("$@")
else
  # dpi_144 needs a prefix of its own at 144 DPI: tests/e2e/dpi_run.sh runs it.
  # alarm_soak takes ten minutes: tests/e2e/soak_run.sh runs it after the suite.
  mapfile -t cases < <(timeout 60 wine "$DRIVER" --list 2>/dev/null | tr -d '\r' | grep -vx -e 'dpi_144' -e 'alarm_soak')
fi
if [ "${#cases[@]}" -eq 0 ]; then
  echo "e2e: the driver listed no cases" >&2
  echo "0 passed, 1 failed"
  exit 1
fi

suiteStarted=$(date +%s)
passed=0
failed=0
skipped=0
failures=()
rm -rf "$WORK"
mkdir -p "$WORK"
# A sound device that plays into nothing, so that Wine's PlaySound plays
# wave files (without a device it fails at once), silently.
printf 'pcm.!default {\n  type null\n}\n' >"$WORK/alsa-null.conf"
export ALSA_CONFIG_PATH="$WORK/alsa-null.conf"

for name in "${cases[@]}"; do
  folder="$WORK/$name"
  if [ ! -f "$PROGRAM" ]; then
    echo "SKIP $name: build/win/Jix.exe is not built"
    skipped=$((skipped + 1))
    continue
  fi
  jix_run_case "$name" "$folder" "$CASE_TIMEOUT"
  rc=$?
  case "$rc" in
    0) passed=$((passed + 1)) ;;
    77) skipped=$((skipped + 1)) ;;
    *)
      failed=$((failed + 1))
      failures+=("$name")
      ;;
  esac
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ]; then
    # A failed case may leave a program or a dialog behind; start the next case clean.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 || true
    wine cmd /c exit >/dev/null 2>&1 || true
  fi
done

if [ "${#failures[@]}" -gt 0 ]; then
  echo "failed: ${failures[*]}"
fi
echo "e2e: $(( $(date +%s) - suiteStarted ))s in all"
if [ "$skipped" -gt 0 ]; then
  echo "$passed passed, $failed failed, $skipped skipped"
else
  echo "$passed passed, $failed failed"
fi
[ "$failed" -eq 0 ]
