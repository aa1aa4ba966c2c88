#!/usr/bin/env bash
# The built Jix.exe as the loader sees it: subsystem version 6.0, address
# space layout randomisation with 64-bit addresses, no-execute data; the
# embedded manifest asks for per-monitor DPI awareness; the icon holds every
# frame size the system asks for from 100 % to 200 %; the program imports only
# system libraries and stays under 700 000 bytes; the manifest and the
# version record carry the project version, and the record the file's
# company, copyright and description.
#
#   tests/release/pe_header_test.sh [path/to/Jix.exe]   (make test-pe)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
exe="${1:-$root/build/win/Jix.exe}"
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

if [ ! -f "$exe" ]; then
  echo "FAIL $exe is missing (make build-win)"
  exit 1
fi
objdump=""
for tool in x86_64-w64-mingw32-objdump objdump; do
  if command -v "$tool" >/dev/null 2>&1 && "$tool" -p "$exe" >/dev/null 2>&1; then
    objdump="$tool"
    break
  fi
done
[ -n "$objdump" ] || { echo "FAIL no objdump here reads $exe"; exit 1; }
header="$("$objdump" -p "$exe")"

field() { awk -v name="$1" '$1 == name { print $2; exit }' <<<"$header"; }

major="$(field MajorSubsystemVersion)"
minor="$(field MinorSubsystemVersion)"
if [ "$major" = "6" ] && [ "$minor" = "0" ]; then
  pass "subsystem version 6.0"
else
  fail "subsystem version is '$major.$minor', expected 6.0"
fi

# The flags objdump names under DllCharacteristics, one a line.
flags="$(awk '/^DllCharacteristics/ { on = 1; next } on && /^\t\t/ { print $1; next } on { exit }' <<<"$header")"
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  if grep -qx "$flag" <<<"$flags"; then
    pass "DllCharacteristics has $flag"
  else
    fail "DllCharacteristics lacks $flag (has: $(tr '\n' ' ' <<<"$flags"))"
  fi
done

# A relocation table: without one DYNAMIC_BASE is a promise the loader cannot keep.
if grep -q "^Entry 5 [0-9a-f]* [0-9a-f]*[1-9a-f][0-9a-f]* Base Relocation Directory" <<<"$header"; then
  pass "a base relocation table"
else
  fail "no base relocation table"
fi

# The manifest is embedded as plain text.
if grep -aq "<dpiAwareness[^>]*>PerMonitorV2, PerMonitor</dpiAwareness>" "$exe" &&
   grep -aq "<dpiAware[^>]*>true/pm</dpiAware>" "$exe"; then
  pass "the manifest declares per-monitor DPI awareness (v2, then v1)"
else
  fail "the embedded manifest lacks the DPI awareness entries"
fi

# The version the build was given, in the manifest and in the version record
# (UTF-16 there), as the project defines it.
# shellcheck source=scripts/version.sh
source "$root/scripts/version.sh" || exit 1
if grep -aq "name=\"Prallow.Jix\" version=\"$JIX_VERSION.0.0\"" "$exe" &&
   grep -aq "<description>Jix $JIX_VERSION</description>" "$exe"; then
  pass "the manifest carries version $JIX_VERSION"
else
  fail "the embedded manifest does not carry version $JIX_VERSION"
fi
# The fixed part (major and minor in the high file version word) and the texts.
if python3 - "$exe" "$JIX_VERSION" <<'PY'
import struct, sys
data, version = open(sys.argv[1], "rb").read(), sys.argv[2]
major, minor = (int(part) for part in version.split("."))
at = data.find(struct.pack("<I", 0xFEEF04BD))  # VS_FIXEDFILEINFO's signature
fixed = at >= 0 and struct.unpack_from("<4I", data, at + 8) == ((major << 16) | minor, 0, (major << 16) | minor, 0)
def value(key):
    start = data.find(key.encode("utf-16-le") + b"\0\0")
    return start >= 0 and version.encode("utf-16-le") in data[start:start + 64 + len(key) * 2]
sys.exit(0 if fixed and value("FileVersion") and value("ProductVersion") else 1)
PY
then
  pass "the version record carries version $JIX_VERSION"
else
  fail "the version record does not carry version $JIX_VERSION"
fi

# The file's properties as Explorer shows them: who made it, its copyright,
# what it is; and the manifest runs it with the user's own rights.
if python3 - "$exe" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
want = {"CompanyName": "The Jix developers", "LegalCopyright": "\u00a9 2026 The Jix developers, MIT licence",
        "FileDescription": "Jix desktop timer", "ProductName": "Jix"}
faults = []
for key, text in want.items():
    # A String entry: its key, NUL, padding to 4 bytes, then the value, NUL.
    at = data.find(key.encode("utf-16-le") + b"\0\0")
    if at < 0:
        faults.append(f"no {key}")
        continue
    at += len(key) * 2 + 2
    at += (-at) % 4
    end = data.find(b"\0\0", at)
    while end >= 0 and (end - at) % 2:
        end = data.find(b"\0\0", end + 1)
    value = data[at:end].decode("utf-16-le", "replace")
    if value != text:
        faults.append(f"{key} is {value!r}, expected {text!r}")
for fault in faults:
    print("  " + fault)
sys.exit(1 if faults else 0)
PY
then
  pass "the version record names the company, the copyright, the description and the product"
else
  fail "the version record's texts"
fi
if grep -aq '<requestedExecutionLevel level="asInvoker"' "$exe"; then
  pass "the manifest asks for the user's own rights (asInvoker)"
else
  fail "the embedded manifest lacks requestedExecutionLevel asInvoker"
fi

# The icon file's directory: 6 bytes of header, then 16 a frame (width byte first).
sizes="$(python3 - "$root/resources/jix.ico" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
reserved, kind, count = struct.unpack_from("<3H", data, 0)
assert reserved == 0 and kind == 1, "not an icon file"
print(" ".join(str(data[6 + 16 * i] or 256) for i in range(count)))
PY
)"
if [ "$sizes" = "16 20 24 32 48 64" ]; then
  pass "the icon holds 16, 20, 24, 32, 48 and 64 pixel frames"
else
  fail "the icon's frames are '$sizes', expected '16 20 24 32 48 64'"
fi

# Static, importing only Windows' own libraries, and small.
imports="$(awk '/DLL Name:/ { print tolower($3) }' <<<"$header" | sort | tr '\n' ' ')"
if [ "$imports" = "advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll " ]; then
  pass "imports only system libraries: $imports"
else
  fail "imports '$imports', expected advapi32 comctl32 gdi32 kernel32 msvcrt user32"
fi
size="$(stat -c %s "$exe")"
if [ "$size" -le 700000 ]; then
  pass "the program is $size bytes (at most 700000)"
else
  fail "the program is $size bytes, more than 700000"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
