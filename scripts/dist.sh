#!/usr/bin/env bash
# Makes the release: build/dist/Jix-<version>-win64.zip with Jix.exe, the help
# page and its pictures, the words file, the licence and the notices of the
# runtime linked into the program, flat, ready to be unpacked into a folder
# and run. Beside it: SHA256SUMS (for sha256sum -c), and the winget manifest
# set and the Scoop manifest made from the templates in packaging/.
#
# The zip is the same, byte for byte, each time it is made from the same
# commit: the entries come in a fixed order, all with one time (the commit's,
# or SOURCE_DATE_EPOCH when set), the same attributes and the same
# compression.
#
#   scripts/dist.sh [ZIP]    ZIP defaults to build/dist/Jix-<version>-win64.zip
#                            (the checksums and manifests are made for the default only)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# shellcheck source=scripts/version.sh
source scripts/version.sh
# Where the releases are published, the one line a packager changes: the
# manifests point there for the zip, and Scoop looks there for new versions.
# A placeholder until the project has a public release page.
JIX_RELEASE_URL="${JIX_RELEASE_URL:-https://jix.example.invalid/releases}"
zip="${1:-build/dist/Jix-$JIX_VERSION-win64.zip}"
[ -f build/win/Jix.exe ] || { echo "dist: build/win/Jix.exe is missing (run make build-win)" >&2; exit 1; }

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || true)"
fi
# Outside a git checkout, a fixed time still gives the same zip every time.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1767225600}"

mkdir -p "$(dirname "$zip")"
python3 - "$zip" <<'EOF'
import os, sys, time, zipfile

zip_path = sys.argv[1]
# (name in the zip, file in the tree), in the order they are written.
entries = [("Jix.exe", "build/win/Jix.exe"), ("ReadMe.htm", "resources/ReadMe.htm")]
help_folder = "resources/help"
if os.path.isdir(help_folder):
    for name in sorted(os.listdir(help_folder)):
        if os.path.isfile(os.path.join(help_folder, name)):
            entries.append(("help/" + name, os.path.join(help_folder, name)))
# LICENSE.txt: a name without an extension does not open on a double click.
entries += [("dWords.txt", "resources/dWords.txt"), ("LICENSE.txt", "LICENSE"),
            ("THIRD-PARTY-NOTICES.txt", "THIRD-PARTY-NOTICES.txt")]

# Zip times are local times in 2-second steps from 1980 on; the UTC fields
# of the commit time stand for it, so the time zone of the build is no input.
stamp = max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800)
date_time = time.gmtime(stamp)[:6]

partial = zip_path + ".partial"
with zipfile.ZipFile(partial, "w") as archive:
    for name, source in entries:
        info = zipfile.ZipInfo(name, date_time)
        info.create_system = 0          # MS-DOS attributes, whatever the build machine
        info.external_attr = 0x20       # "archive", a plain file
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(source, "rb") as f:
            archive.writestr(info, f.read(), compresslevel=9)
os.replace(partial, zip_path)
print(f"Release: {zip_path} ({len(entries)} files)")
EOF

[ -n "${1:-}" ] && exit 0
scripts/release_manifests.sh "$zip" "$JIX_VERSION" "$JIX_RELEASE_URL"
