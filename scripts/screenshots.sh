#!/usr/bin/env bash
# Makes the pictures of the help page and the README from the real program:
# build/win/Jix.exe under Wine on a private virtual display, each picture
# from a fresh start, posed by the keys a user would press. The pictures go
# to resources/help/ (beside the help page, and into the release) and docs/.
#
# Wine draws the window frames itself here (no window manager), in a prefix
# of its own with Wine's Windows fonts, so the pictures look like Windows and
# the test prefix stays as it is.
#
# A picture is one line at the end of this file:
#   shot NAME FRAME KEY...
# NAME is the picture's file name without .png; FRAME is what is cut out:
# "main" (the main window), "all" (every window the program shows, menus
# too) or the exact caption of a window; the KEYs go to the main window one
# after another (xdotool key names). A KEY "click:CAPTION:X:Y" clicks the
# window of that caption at (X, Y) from its top left corner instead, for
# what no key reaches (the tabs of the options sheet).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe="$root/build/win/Jix.exe"
[ -f "$exe" ] || { echo "screenshots: $exe is missing (run make build-win)" >&2; exit 1; }

export WINEPREFIX="$root/build/wineprefix-shots"
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
# shellcheck source=scripts/version.sh
source "$root/scripts/version.sh"
caption="Jix $JIX_VERSION"  # the prompt's and the options sheet's
out_help="$root/resources/help"
out_docs="$root/docs"
mkdir -p "$out_help" "$out_docs"

# ---- the prefix: own frames, Wine's fonts (once) ----
prepare_prefix() {
  jix_wine_prefix
  [ -f "$WINEPREFIX/.jix-shots-ready" ] && return 0
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  local fonts=/usr/share/wine/fonts
  if [ ! -f "$fonts/marlett.ttf" ]; then
    # The caption buttons need Marlett; take Wine's fonts from their package
    # without installing it for the whole machine.
    local unpack="$root/build/fonts-wine"
    if [ ! -f "$unpack/usr/share/wine/fonts/marlett.ttf" ]; then
      rm -rf "$unpack" && mkdir -p "$unpack"
      (cd "$unpack" && apt-get download fonts-wine >/dev/null 2>&1 && dpkg -x fonts-wine_*.deb .) ||
        echo "screenshots: Wine's fonts are not to be had; the caption buttons will show letters" >&2
    fi
    fonts="$unpack/usr/share/wine/fonts"
  fi
  if [ -d "$fonts" ]; then cp -f "$fonts"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"; fi
  wineserver -w || true
  touch "$WINEPREFIX/.jix-shots-ready"
}

# ---- the program, in a folder that reads well in the pictures: C:\Jix ----
folder="$WINEPREFIX/drive_c/Jix"
jix_pid=""
JIX_XVFB_PID=""
finish() {
  [ -n "$jix_pid" ] && kill "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$JIX_XVFB_PID" ] && kill "$JIX_XVFB_PID" 2>/dev/null || true
}
trap finish EXIT

# The X window with exactly this caption, waited for with a bound (10 s).
wait_window() {
  local i id
  for i in $(seq 1 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshots: no window \"$1\" within 10 s" >&2
  return 1
}

start_jix() {
  (cd "$folder" && exec wine ./Jix.exe "$@") &
  jix_pid=$!
}

stop_jix() {
  # Ended, not closed: the settings file stays as prepared for the next picture.
  kill "$jix_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  jix_pid=""
}

# WxH+X+Y of the frame: the named window, or all visible windows but the root.
frame_of() {
  local frame="$1" ids id
  case "$frame" in
    main) ids="$(wait_window Jix)" ;;
    all) ids="$(xdotool search --onlyvisible --name '' 2>/dev/null || true)" ;;
    *) ids="$(wait_window "$frame")" ;;
  esac
  local x0=100000 y0=100000 x1=0 y1=0 X Y WIDTH HEIGHT
  for id in $ids; do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -ge 1024 ] && continue    # the root window
    [ "$WIDTH" -le 1 ] && continue
    [ "$X" -lt "$x0" ] && x0=$X
    [ "$Y" -lt "$y0" ] && y0=$Y
    [ $((X + WIDTH)) -gt "$x1" ] && x1=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$y1" ] && y1=$((Y + HEIGHT))
  done
  [ "$x1" -gt 0 ] || { echo "screenshots: nothing to cut out for \"$frame\"" >&2; return 1; }
  echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}

# Cuts the frame out of the screen; no time stamps in the file, so an
# unchanged picture is the same file.
# JIX_SHOT_DOCS_ONLY=1: the picture is the README's alone (docs/), not the help page's.
capture() {
  local name="$1" frame="$2" geometry
  geometry="$(frame_of "$frame")"
  if [ "${JIX_SHOT_DOCS_ONLY:-0}" = 1 ]; then
    import -window root -crop "$geometry" +repage -strip "$out_docs/$name.png"
    echo "Picture: docs/$name.png"
    return 0
  fi
  import -window root -crop "$geometry" +repage -strip "$out_help/$name.png"
  cp -f "$out_help/$name.png" "$out_docs/$name.png"
  echo "Picture: resources/help/$name.png, docs/$name.png"
}

# One picture from a fresh start, with a 25-minute time in the boxes unless
# JIX_SHOT_ARGS gives another command line.
shot() {
  local name="$1" frame="$2"
  shift 2
  # shellcheck disable=SC2086 # the command line is split into its arguments
  start_jix ${JIX_SHOT_ARGS:-/m=25}
  local main X Y WIDTH HEIGHT
  main="$(wait_window Jix)"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  # Focus by a click on the caption (a click in the time area opens the
  # quick-set popup); the pointer then rests low in the window, where the
  # context menu opens (its bottom right corner at the pointer).
  xdotool mousemove $((X + 60)) $((Y + 10)) click 1
  sleep 0.3
  xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 20))
  local key id rest
  for key in "$@"; do
    case "$key" in
      click:*)
        rest="${key#click:}"
        id="$(wait_window "${rest%%:*}")"
        rest="${rest#*:}"
        eval "$(xdotool getwindowgeometry --shell "$id")"
        xdotool mousemove $((X + ${rest%%:*})) $((Y + ${rest#*:})) click 1
        sleep 2  # a page of many controls takes its time to appear under Wine
        ;;
      *) xdotool key "$key" ;;
    esac
    sleep 0.4
  done
  # No tooltip of a control under the pointer in the picture.
  [ "$frame" = all ] || xdotool mousemove 1020 760
  sleep 1
  capture "$name" "$frame"
  stop_jix
}

# The first start: the question, then Normal mode; closing writes the
# settings, into which the window's place is then written: 480 x 320 pixels
# (times JIX_SHOT_SCALE, 1 unless set) at (40, 40), so every picture shows a
# medium window at one place. The question's picture is taken at scale 1 only.
first_start() {
  local scale="${JIX_SHOT_SCALE:-1}"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$exe" "$root/build/win/dWords.txt" "$folder/"
  start_jix
  wait_window "$caption" >/dev/null
  sleep 1
  [ "$scale" = 1 ] && capture first-run "$caption"
  xdotool key Tab Return        # the second button: Normal mode
  wait_window Jix >/dev/null
  sleep 1
  xdotool key alt+F4            # closes, and so saves
  local i
  for i in $(seq 1 100); do
    kill -0 "$jix_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_jix
  python3 - "$folder/dJixSet.dat" "$scale" <<'EOF'
import struct, sys
path = sys.argv[1]
scale = float(sys.argv[2])
data = bytearray(open(path, "rb").read())
assert data[:8] == b"JIXY1540", "the first start wrote no settings file"
# windowPlacement: file offset 208, 44 bytes (length, flags, show command,
# minimised and maximised positions, the normal rectangle).
width, height = round(480 * scale), round(320 * scale)
data[208:252] = struct.pack("<3I8i", 44, 0, 1, -1, -1, -1, -1, 40, 40, 40 + width, 40 + height)
open(path, "wb").write(data)
EOF
}

prepare_prefix
unset DISPLAY
# No window manager: Wine draws the frames, and openbox would take Alt+F4 for itself.
jix_virtual_display || { echo "screenshots: no virtual display could be started" >&2; exit 1; }
first_start

shot main main
shot menu all m
shot about "About Jix" m Down Down Return
JIX_SHOT_ARGS="/s=3 g" shot time-up "$caption"
# "Until...", the menu's third entry from the bottom with one view.
shot until Until m Up Up Up Return
shot options-timer "$caption" o
shot options-quick-set "$caption" o "click:$caption:92:40"
shot options-misc "$caption" o "click:$caption:155:40"
shot options-keys "$caption" o "click:$caption:192:40"
# The options with Blitz 3+2 picked from the presets (Alt+P, then the list's second row).
shot chess "Chess Clock Options" m Down Down Down Down Down Down Down Down Down Down Right Up Return alt+p Home Down
# A running count with Show Ring Time, the eleventh entry from the menu's bottom, switched on.
JIX_SHOT_ARGS="/m=25 g" shot ring-time main m Up Up Up Up Up Up Up Up Up Up Up Up Return

# The main window at 150 % (144 DPI), for the README: a prefix of its own,
# so the one above stays at 100 %.
stop_jix
export WINEPREFIX="$root/build/wineprefix-shots-150"
folder="$WINEPREFIX/drive_c/Jix"
prepare_prefix
if [ ! -f "$WINEPREFIX/.jix-shots-144" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
  wineserver -w || true
  touch "$WINEPREFIX/.jix-shots-144"
fi
JIX_SHOT_SCALE=1.5 first_start
JIX_SHOT_DOCS_ONLY=1 shot main-150 main

