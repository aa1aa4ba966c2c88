#!/usr/bin/env bash
# Starts the Windows program from a copy folder under build/, so that its
# settings and words files do not litter build/win. On Windows (MSYS2) it
# runs directly; on Linux under Wine with the project's private prefix.
# Without a real display (or with JIX_SCREENSHOT_ONLY=1) it takes a
# screenshot a few seconds after start-up and then stops the program; a
# virtual display gets openbox, so the window has its frame as on a desktop.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="$root/build/win/Jix.exe"
run_dir="$root/build/run"
shot="$root/build/screenshot.png"
settle="${JIX_SCREENSHOT_DELAY:-5}"

if [ ! -f "$exe" ]; then
  echo "The program is not built yet: $exe is missing (run make build-win)." >&2
  exit 1
fi
mkdir -p "$run_dir"
cp -f "$exe" "$run_dir/Jix.exe"
for f in dWords.txt ReadMe.htm; do
  [ -f "$root/build/win/$f" ] && cp -f "$root/build/win/$f" "$run_dir/$f"
done
# The help page's pictures.
[ -d "$root/build/win/help" ] && cp -rf "$root/build/win/help" "$run_dir/"
cd "$run_dir"

case "$(uname -s)" in
  MINGW*|MSYS*|CYGWIN*)
    exec ./Jix.exe "$@"
    ;;
esac

# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
jix_wine_prefix
JIX_XVFB_PID=""
JIX_WM_PID=""
jix_display || { echo "No display could be started." >&2; exit 1; }

if [ -z "$JIX_XVFB_PID" ] && [ "${JIX_SCREENSHOT_ONLY:-0}" != "1" ]; then
  # A real display: the program runs until the user ends it.
  exec wine ./Jix.exe "$@"
fi

wine ./Jix.exe "$@" &
jix_pid=$!
stop() {
  kill "$jix_pid" 2>/dev/null || true
  wait "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  jix_display_stop
}
trap stop EXIT
sleep "$settle"
if ! kill -0 "$jix_pid" 2>/dev/null; then
  echo "Jix.exe ended before the screenshot." >&2
  exit 1
fi
import -display "$DISPLAY" -window root "$shot"
echo "Screenshot: $shot"
