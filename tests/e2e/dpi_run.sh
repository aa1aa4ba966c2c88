#!/usr/bin/env bash
# The end-to-end cases at 150 %: the real Jix.exe in a Wine prefix of its own
# whose screen is at 144 DPI (LogPixels 144), so the main suite's prefix stays
# at 96: dpi_144, and cases of the main suite worth a second run at this
# scale. The pictures of a case go to build/e2e-dpi/<case>/.
#
#   tests/e2e/dpi_run.sh      (make test-e2e runs it after the main suite)
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$ROOT"
export WINEPREFIX="$ROOT/build/wineprefix-dpi144"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

BIN="$ROOT/build/win"
# dpi_144 itself, and cases of the main suite worth a second run at this scale:
# the popup's captions, the dialogs' layout, the tips whose wrapping width
# scales, a swatch that follows the colour chooser, a prompt whose long
# message must show whole, the chess band's long names, "Until..." under the
# popup's widened Cancel, and the ring time's line under the digits.
NAMES=(dpi_144 quick_set_popup_captions_fit dialog_layout layout_rules timer_page_tooltips timer_page_swatch_follows_chooser
       time_up_command_line_text chess_long_names until_from_quick_set ring_time_under_digits)
CASE_TIMEOUT="${JIX_E2E_TIMEOUT:-90}"
for f in "$BIN/Jix.exe" "$BIN/jix_driver.exe"; do
  [ -f "$f" ] || { echo "FAIL ${NAMES[0]}: $f is missing; run 'make build' first"; exit 1; }
done

jix_stop_on_exit

jix_wine_prefix
if [ ! -f "$WINEPREFIX/.jix-dpi144" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
  # Wine draws the frames itself (there is no window manager on this screen),
  # so the pictures show them, at 150 % too.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w || true
  touch "$WINEPREFIX/.jix-dpi144"
fi
# A screen of its own, as a 150 % laptop has it (1920 x 1080): the Large
# window, 1200 x 900 at this scale, fits on it.
# Wine draws the frames here (Managed N above), so no window manager runs.
unset DISPLAY
export JIX_XVFB_SCREEN=1920x1080x24 JIX_WINDOW_MANAGER=none
jix_display || { echo "FAIL ${NAMES[0]}: no Xvfb could be started"; exit 1; }
wine cmd /c exit >/dev/null 2>&1 || true

export JIX_E2E_DPI=144  # the cases that need it run only where this says the prefix is set up for it
failed=0
for NAME in "${NAMES[@]}"; do
  jix_run_case "$NAME" "$ROOT/build/e2e-dpi/$NAME" "$CASE_TIMEOUT" "at 144 DPI"
  rc=$?
  [ "$rc" -eq 0 ] || [ "$rc" -eq 77 ] || failed=$((failed + 1))
done
[ "$failed" -eq 0 ]
