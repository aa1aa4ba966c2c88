#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian or Ubuntu machine,
# only when something is missing. Runs apt-get directly as root, else via sudo.
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for p in cmake make g++ clang libclang-rt-14-dev googletest g++-mingw-w64-x86-64 \
         wine wine64 xvfb x11-utils imagemagick fonts-liberation xauth xdotool python3 openbox; do
  have_pkg "$p" || need+=("$p")
done
# clang's libFuzzer runtime comes with a versioned package; accept any installed one.
if printf '%s\n' "${need[@]}" | grep -qx libclang-rt-14-dev; then
  if ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    need=("${need[@]/libclang-rt-14-dev}")
  fi
fi
mapfile -t need < <(printf '%s\n' "${need[@]}" | sed '/^$/d')

if [ "${#need[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing: ${need[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
