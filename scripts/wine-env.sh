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

# A display for the program: the caller's, or a private virtual one
# (JIX_XVFB_SCREEN: its size, 1024x768x24 unless set).
jix_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local n
  for n in 91 92 93 94 95 96 97 98 99; do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 "${JIX_XVFB_SCREEN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
      JIX_XVFB_PID=$!
      export DISPLAY=":$n"
      local i
      for i in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
      return 1
    fi
  done
  return 1
}
