#!/usr/bin/env bash
# Starts the Windows program from a copy folder under build/, so that its
# settings and words files do not litter build/win. On Windows (MSYS2) it
# runs directly; on Linux under Wine with the project's private prefix.
# With a display it just starts the program. Without one (or with
# JIX_SCREENSHOT_ONLY=1) it shows what a newcomer would see: it answers the
# first-run question the first time (Normal mode; the settings stay in
# build/run/, so later runs are not asked again), starts a demonstration
# count (/m=25 g, unless arguments are given), takes a screenshot of the
# window counting and stops the program. A virtual display gets openbox, so
# the window has its frame as on a desktop.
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

# The question comes only while there are no settings yet.
first_run=0
[ -f dJixSet.dat ] || first_run=1
[ $# -gt 0 ] || set -- /m=25 g
wine ./Jix.exe "$@" &
jix_pid=$!
stop() {
  # Closed as a person closes it (taskkill without /f sends WM_CLOSE), so
  # that Jix saves its settings and the next run is not asked again.
  if kill -0 "$jix_pid" 2>/dev/null; then
    timeout 10 wine taskkill /im Jix.exe >/dev/null 2>&1 || true
    local i
    for i in $(seq 1 100); do
      kill -0 "$jix_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  kill "$jix_pid" 2>/dev/null || true
  wait "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  jix_display_stop
}
trap stop EXIT
fail() {
  echo "run: $1" >&2
  exit 1
}
# shellcheck source=scripts/first_run.sh
source "$root/scripts/first_run.sh"
if [ "$first_run" = 1 ]; then
  jix_answer_first_run || fail "the first-run question could not be answered (above)."
fi
jix_wait_window Jix 60 >/dev/null || fail "no main window titled \"Jix\" within 60 s."
# The pointer off the window: no tooltip over the count.
xdotool mousemove 0 0 >/dev/null 2>&1 || true
sleep "$settle"
kill -0 "$jix_pid" 2>/dev/null || fail "Jix.exe ended before the screenshot."
import -display "$DISPLAY" -window root "$shot" || fail "import could not take the screenshot."
echo "Screenshot: $shot (settings in $run_dir)"
