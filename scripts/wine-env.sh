#!/usr/bin/env bash
# Sourced by the make targets: a private Wine prefix under build/, created once
# before anything runs in it, with no installer or crash dialogs.
JIX_ROOT="${JIX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export WINEPREFIX="${WINEPREFIX:-$JIX_ROOT/build/wineprefix}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export WINEARCH=win64

jix_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.jix-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w || true
    # No crash dialog: a crashing program just ends, and the test sees it.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    wineserver -w || true
    touch "$WINEPREFIX/.jix-ready"
  fi
}

# A private virtual display, chosen without a race: Xvfb itself takes the
# display's lock, so of several suites starting at once each gets its own
# number (a taken one makes Xvfb exit, and the next is tried). Xvfb writes
# the number to -displayfd once it accepts connections. Sets DISPLAY and
# JIX_XVFB_PID. The numbers start high, above the ones people type by hand.
jix_virtual_display() {
  local ready n i first=$((200 + $$ % 100))
  ready="$(mktemp)"
  for i in $(seq 0 99); do
    n=$((200 + (first - 200 + i) % 100))
    Xvfb ":$n" -displayfd 3 -screen 0 "${JIX_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    JIX_XVFB_PID=$!
    local step
    for step in $(seq 1 200); do
      if [ -s "$ready" ]; then
        rm -f "$ready"
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$JIX_XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill "$JIX_XVFB_PID" 2>/dev/null || true
    wait "$JIX_XVFB_PID" 2>/dev/null || true
    JIX_XVFB_PID=""
  done
  rm -f "$ready"
  return 1
}

# openbox on DISPLAY, so that windows get frames and maximise, full screen and
# closing dialogs behave as on a desktop. Sets JIX_WM_PID; without openbox it
# says so in one line and the caller goes on without a window manager.
# JIX_WINDOW_MANAGER=none runs without one on purpose.
jix_window_manager() {
  JIX_WM_PID=""
  if [ "${JIX_WINDOW_MANAGER:-openbox}" = none ]; then
    return 1
  fi
  if ! command -v openbox >/dev/null 2>&1; then
    echo "no window manager: openbox is not installed; running without one" >&2
    return 1
  fi
  # The system's own configuration, not a personal one, so every machine behaves alike.
  local config=()
  [ -f /etc/xdg/openbox/rc.xml ] && config=(--config-file /etc/xdg/openbox/rc.xml)
  openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
  JIX_WM_PID=$!
  local i
  for i in $(seq 1 100); do
    # A running manager names itself on the root window.
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    kill -0 "$JIX_WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill "$JIX_WM_PID" 2>/dev/null || true
  JIX_WM_PID=""
  echo "no window manager: openbox did not start on $DISPLAY; running without one" >&2
  return 1
}

# At the script's end, however it ends: the Wine server goes, and the display
# and window manager this shell started.
jix_stop_on_exit() {
  trap 'wineserver -k >/dev/null 2>&1 || true; jix_display_stop' EXIT
  trap 'exit 130' INT TERM
}

# Ends the virtual display and its window manager, if this shell started them.
jix_display_stop() {
  if [ -n "${JIX_WM_PID:-}" ]; then
    kill "$JIX_WM_PID" 2>/dev/null || true
    wait "$JIX_WM_PID" 2>/dev/null || true
    JIX_WM_PID=""
  fi
  if [ -n "${JIX_XVFB_PID:-}" ]; then
    kill "$JIX_XVFB_PID" 2>/dev/null || true
    wait "$JIX_XVFB_PID" 2>/dev/null || true
    JIX_XVFB_PID=""
  fi
}

# A display for the program: the caller's, or a private virtual one with a
# window manager (JIX_XVFB_SCREEN: its size, 1024x768x24 unless set).
jix_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  jix_virtual_display || return 1
  jix_window_manager || true
}

# Runs one end-to-end case in a fresh folder holding Jix.exe (and dWords.txt)
# under a time limit, and prints its line ("ok NAME (Ns)" or why it failed; a
# skip's reason the driver prints itself). Returns the driver's code: 0 pass,
# 77 skip, anything else a failure.
#   jix_run_case NAME FOLDER SECONDS [WHERE]   WHERE is added to the ok line
jix_run_case() {
  local name="$1" folder="$2" limit="$3" where="${4:+ $4}" bin="$JIX_ROOT/build/win"
  local started rc seconds
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$bin/Jix.exe" "$folder/"
  [ -f "$bin/dWords.txt" ] && cp "$bin/dWords.txt" "$folder/"
  started=$(date +%s)
  timeout -k 5 "$limit" wine "$bin/jix_driver.exe" "$name" "$folder" 2>"$folder/driver.stderr" | tr -d '\r'
  rc=${PIPESTATUS[0]}
  seconds=$(( $(date +%s) - started ))
  case "$rc" in
    0) echo "ok   $name$where (${seconds}s)" ;;
    77) ;;
    124|137) echo "FAIL $name: did not finish within ${limit}s" ;;
    *) echo "FAIL $name (exit code $rc, ${seconds}s)" ;;
  esac
  return "$rc"
}
