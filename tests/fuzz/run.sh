#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its committed corpus; a
# crash or a sanitizer report fails the run.
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
status=0
shopt -s nullglob
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$here/corpus/${name#fuzz_}"
  work="$build/corpus-$name"
  mkdir -p "$work"
  [ -d "$corpus" ] && cp -n "$corpus"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=0 -close_fd_mask=3 "$work" >"$build/$name.log" 2>&1; then
    echo "fuzz: $name FAILED"; tail -n 40 "$build/$name.log"; status=1
  fi
done
exit $status
