#!/usr/bin/env bash
# Makes docs/screenshot.png for the README: the real program under Wine on a
# virtual display, first-run question answered, a 25-minute count running in
# a medium-sized window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/version.sh
source "$root/scripts/version.sh"
caption="Jix $JIX_VERSION"  # the prompt's and the options sheet's
work="$root/build/readme-shot"
rm -rf "$work"
mkdir -p "$work" "$root/docs"
cp "$root/build/win/Jix.exe" "$root/build/win/dWords.txt" "$work/"
cd "$work"

source "$root/scripts/wine-env.sh"
jix_wine_prefix
# A bare virtual display: the picture is the window alone, without a manager's frame.
JIX_XVFB_PID=""
jix_virtual_display

wine ./Jix.exe /m=25 g &
jix_pid=$!
stop() {
  kill "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  jix_display_stop
}
trap stop EXIT

wait_window() {  # a bounded wait (30 s: a cold Wine start is slow) for a top-level window by its exact title
  local i id
  for i in $(seq 1 300); do
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_window "$caption" >/dev/null
xdotool key Tab Return        # the second button: Normal mode
main="$(wait_window Jix)"
xdotool windowsize "$main" 480 320
sleep "${JIX_SCREENSHOT_DELAY:-6}"
import -window "$main" "$root/docs/screenshot.png"
echo "Screenshot: docs/screenshot.png"
