#!/usr/bin/env bash
# The version is written once, as the project version in CMakeLists.txt; the
# build hands it to the code, the resources and the manifest. The two
# documents that show it as text, README.md and the help page, must name that
# version and no other, and no other file may write the number again (the
# change log, which names each release, has this version as its newest).
#
#   tests/release/version_test.sh     (make test-docs runs it)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
# shellcheck source=scripts/version.sh
source scripts/version.sh || exit 1
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

# Every "Jix <number>" and "Jix-<number>" of a document names the version, and there is one at least.
check_document() {
  local file="$1" found others
  found="$(grep -oE 'Jix[ -][0-9]+\.[0-9]+' "$file" | sed 's/^Jix[ -]//')"
  others="$(printf '%s\n' "$found" | grep -vxF "$JIX_VERSION" | sort -u | tr '\n' ' ')"
  if [ -z "$found" ]; then
    fail "$file names no version (expected Jix $JIX_VERSION)"
  elif [ -n "$others" ]; then
    fail "$file names version $others; CMakeLists.txt says $JIX_VERSION"
  else
    pass "$file names version $JIX_VERSION only"
  fi
}
check_document README.md
check_document resources/ReadMe.htm

# The number itself, written anywhere else, would be a second definition; so
# would its two parts as a version record writes them (major, minor).
files="$( (git ls-files 2>/dev/null || find . -type f -not -path './build/*' -not -path './.git/*' | sed 's|^\./||') |
  grep -vxF -e CMakeLists.txt -e README.md -e resources/ReadMe.htm -e CHANGELOG.md)"
major="${JIX_VERSION%%.*}"
minor="${JIX_VERSION#*.}"
pattern="(^|[^0-9.])(${JIX_VERSION//./\\.}|${major}, ?${minor})([^0-9]|$)"
# shellcheck disable=SC2086
written="$(printf '%s\n' "$files" | while read -r f; do [ -f "$f" ] && grep -IlE "$pattern" "$f"; done | tr '\n' ' ')"
if [ -n "$written" ]; then
  fail "version $JIX_VERSION written again in: $written(take it from jix_version.h or scripts/version.sh)"
else
  pass "no other file writes version $JIX_VERSION"
fi

# The change log names each release once, as history; its newest one is this version.
newest="$(sed -n 's/^## \[\([0-9][0-9.]*\)\].*/\1/p' CHANGELOG.md | head -n 1)"
if ! grep -qx '## \[Unreleased\]' CHANGELOG.md; then
  fail "CHANGELOG.md has no [Unreleased] section"
elif [ "$newest" != "$JIX_VERSION" ]; then
  fail "CHANGELOG.md's newest release is '$newest'; CMakeLists.txt says $JIX_VERSION"
else
  pass "CHANGELOG.md's newest release is $JIX_VERSION, below [Unreleased]"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
