# Sourced by scripts/run.sh and scripts/readme-screenshot.sh: bounded waits
# for the program's windows on the virtual display, and the first-run
# question answered as a person does, once it has the keyboard.
# shellcheck source=scripts/version.sh
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"
jix_prompt_caption="Jix $JIX_VERSION"  # the first-run question's caption

# The id of a shown top-level window titled exactly NAME, within SECONDS
# (a cold Wine start is slow); prints nothing and fails after that.
jix_wait_window() {
  local name="$1" seconds="${2:-30}" i id
  for i in $(seq 1 $((seconds * 10))); do
    id="$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until the window has the keyboard, asking for it now and then (a
# manager may hand it over only when asked); fails after SECONDS.
jix_wait_front() {
  local id="$1" seconds="${2:-10}" i
  for i in $(seq 1 $((seconds * 10))); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$id" ] && return 0
    if [ $((i % 10)) -eq 1 ]; then
      xdotool windowactivate "$id" >/dev/null 2>&1 || xdotool windowfocus "$id" >/dev/null 2>&1 || true
    fi
    sleep 0.1
  done
  return 1
}

# Answers the first-run question with its second button, Normal mode: waits
# for it to be shown and in front, then Tab and Return. Says what failed.
jix_answer_first_run() {
  local prompt
  if ! prompt="$(jix_wait_window "$jix_prompt_caption" 60)"; then
    echo "The first-run question (\"$jix_prompt_caption\") did not appear within 60 s." >&2
    return 1
  fi
  if ! jix_wait_front "$prompt" 15; then
    echo "The first-run question did not come in front within 15 s (the focus is on $(xdotool getwindowfocus 2>/dev/null || echo nothing))." >&2
    return 1
  fi
  # Wine hands the dialog its first button's focus just after the window takes the keyboard.
  sleep 0.5
  xdotool key --clearmodifiers Tab Return
  local i
  for i in $(seq 1 100); do
    xdotool search --onlyvisible --name "^$jix_prompt_caption\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "The first-run question stayed open 10 s after Tab and Return." >&2
  return 1
}
