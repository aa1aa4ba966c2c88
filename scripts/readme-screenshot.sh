#!/usr/bin/env bash
# Makes docs/screenshot.png for the README: the real program under Wine on a
# virtual display, first-run question answered, a 25-minute count running in
# a medium-sized window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$root/build/readme-shot"
rm -rf "$work"
mkdir -p "$work" "$root/docs"
[ -f "$root/build/win/Jix.exe" ] || { echo "readme-screenshot: build/win/Jix.exe is missing (make build-win)." >&2; exit 1; }
cp "$root/build/win/Jix.exe" "$root/build/win/dWords.txt" "$work/"
cd "$work"

source "$root/scripts/wine-env.sh"
# shellcheck source=scripts/first_run.sh
source "$root/scripts/first_run.sh"
jix_wine_prefix
# A bare virtual display: the picture is the window alone, without a manager's frame.
JIX_XVFB_PID=""
jix_virtual_display || { echo "readme-screenshot: no virtual display could be started." >&2; exit 1; }

wine ./Jix.exe /m=25 g &
jix_pid=$!
stop() {
  kill "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  jix_display_stop
}
trap stop EXIT

fail() {
  echo "readme-screenshot: $1" >&2
  exit 1
}

kill -0 "$jix_pid" 2>/dev/null || fail "Jix.exe ended at once under Wine."
jix_answer_first_run || fail "the first-run question could not be answered (above)."
main="$(jix_wait_window Jix 30)" || fail "no main window titled \"Jix\" within 30 s of the answer."
xdotool windowsize "$main" 480 320 || fail "xdotool could not size the main window."
sleep "${JIX_SCREENSHOT_DELAY:-6}"
kill -0 "$jix_pid" 2>/dev/null || fail "Jix.exe ended before the picture."
import -window "$main" "$root/docs/screenshot.png" || fail "import could not take the picture."
echo "Screenshot: docs/screenshot.png"
