#!/usr/bin/env bash
# The release zip as a user gets it: the same bytes when the program is
# linked again and the zip made again; the files it should hold and no
# other; a help page whose links resolve inside it; the checksum file and
# the winget and Scoop manifests made beside it; and, unpacked into a
# fresh folder, a Jix.exe that starts under Wine, asks the first-run
# question, shows its window and writes its settings beside itself only.
#
#   tests/release/dist_test.sh     (after make dist; make test-dist runs both)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

# shellcheck source=scripts/version.sh
source scripts/version.sh
version="$JIX_VERSION"
zip="build/dist/Jix-$version-win64.zip"
work="$root/build/dist-test"
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

[ -f "$zip" ] || { fail "release: $zip is missing (run make dist)"; finish; }
rm -rf "$work"
mkdir -p "$work"

# ---- the same bytes from the same sources ----
cp build/win/Jix.exe "$work/Jix.exe.before"
rm -f build/win/Jix.exe
if ! cmake --build --preset win --target Jix >"$work/relink.log" 2>&1; then
  fail "release: linking Jix.exe again failed (see $work/relink.log)"
  cp "$work/Jix.exe.before" build/win/Jix.exe
  finish
fi
if cmp -s "$work/Jix.exe.before" build/win/Jix.exe; then
  pass "release: Jix.exe linked again is the same file"
else
  fail "release: Jix.exe linked again differs from the one before"
fi
scripts/dist.sh "$work/again.zip" >/dev/null
if cmp -s "$zip" "$work/again.zip"; then
  pass "release: the zip made again is the same file"
else
  fail "release: the zip made again differs from $zip"
fi

# ---- what the zip holds ----
if python3 - "$zip" <<'EOF'
import os, sys, zipfile
zip_path = sys.argv[1]
want = ["Jix.exe", "ReadMe.htm"]
want += ["help/" + n for n in sorted(os.listdir("resources/help"))] if os.path.isdir("resources/help") else []
want += ["dWords.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"]
sources = {"Jix.exe": "build/win/Jix.exe", "ReadMe.htm": "resources/ReadMe.htm",
           "dWords.txt": "resources/dWords.txt", "LICENSE.txt": "LICENSE",
           "THIRD-PARTY-NOTICES.txt": "THIRD-PARTY-NOTICES.txt"}
faults = []
with zipfile.ZipFile(zip_path) as z:
    infos = z.infolist()
    names = [i.filename for i in infos]
    if names != want:
        faults.append(f"the zip holds {names}, expected {want}")
    if len({i.date_time for i in infos}) != 1:
        faults.append("the entries do not all carry one time")
    for name in names:
        source = sources.get(name, os.path.join("resources", name))
        if os.path.isfile(source) and z.read(name) != open(source, "rb").read():
            faults.append(f"{name} in the zip differs from {source}")
    if "dWords.txt" in names:
        words = z.read("dWords.txt")
        # The program ends a line at a carriage return only: a file with bare
        # line feeds would give empty Text and Sound menus.
        if words.count(b"\n") != words.count(b"\r\n") or not words.endswith(b"\r\n"):
            faults.append("dWords.txt does not end every line with CR LF")
    if "LICENSE.txt" in names and b"The Jix developers" not in z.read("LICENSE.txt"):
        faults.append("LICENSE.txt does not name The Jix developers")
for fault in faults:
    print("  " + fault)
sys.exit(1 if faults else 0)
EOF
then
  pass "release: the zip holds the program, the help and its pictures, the words file, the licence and the notices"
else
  fail "release: the zip's contents"
fi

if python3 tests/release/check_help.py --zip "$zip" ReadMe.htm >"$work/help.log"; then
  pass "release: every link, anchor and picture of the help resolves inside the zip"
else
  cat "$work/help.log"
  fail "release: the help inside the zip"
fi

# ---- the checksums and the package manifests beside it ----
if (cd build/dist && sha256sum --quiet -c SHA256SUMS) >"$work/sums.log" 2>&1 &&
   grep -qx "[0-9a-f]\{64\}  $(basename "$zip")" build/dist/SHA256SUMS; then
  pass "release: SHA256SUMS holds the zip's SHA-256 and sha256sum -c verifies it"
else
  cat "$work/sums.log"
  fail "release: build/dist/SHA256SUMS does not verify the zip"
fi
if python3 tests/release/check_manifests.py build/dist "$version"; then
  pass "release: the winget manifests have their schema's fields, Scoop's jix.json parses, both name the zip and its hash"
else
  fail "release: the package manifests"
fi

# ---- unpacked into a fresh folder, it runs ----
driver="build/win/jix_driver.exe"
if [ ! -f "$driver" ]; then
  fail "release: $driver is missing (run make build-win)"
  finish
fi
folder="$work/Jix-$version"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$folder"

JIX_XVFB_PID=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$JIX_XVFB_PID" ] && kill "$JIX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
jix_wine_prefix
if ! jix_display; then
  fail "release: no X display and no Xvfb could be started"
  finish
fi
appdata_before="$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Prallow 2>/dev/null || true)"
before="$(cd "$folder" && find . -type f | sort)"
cp "$folder/dWords.txt" "$work/dWords.unpacked"

timeout -k 5 120 wine "$driver" first_run_normal "$folder" 2>"$work/driver.stderr" | tr -d '\r'
rc=${PIPESTATUS[0]}
if [ "$rc" -eq 0 ]; then
  pass "release: the unpacked Jix.exe asks the first-run question, shows its window and saves its settings"
else
  fail "release: the unpacked Jix.exe under Wine (driver exit code $rc)"
fi

# Only the settings file is new, beside the program; the words file is as shipped.
after="$(cd "$folder" && find . -type f | sort)"
want="$(printf '%s\n./dJixSet.dat\n' "$before" | sort)"
appdata_after="$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Prallow 2>/dev/null || true)"
if [ "$after" != "$want" ]; then
  fail "release: after the run the folder holds: $(echo "$after" | tr '\n' ' ') expected: $(echo "$want" | tr '\n' ' ')"
elif ! cmp -s "$folder/dWords.txt" "$work/dWords.unpacked"; then
  fail "release: the run changed dWords.txt"
elif [ -z "$appdata_before" ] && [ -n "$appdata_after" ]; then
  fail "release: without DefSet.txt the run made $appdata_after"
else
  pass "release: the run wrote dJixSet.dat beside Jix.exe and nothing else"
fi
finish
