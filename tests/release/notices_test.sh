#!/usr/bin/env bash
# THIRD-PARTY-NOTICES.txt names every library the link of Jix.exe really
# takes code from: the linker's map (build/win/Jix.map) lists each archive
# member it pulled in and each object it loaded; every one that comes from
# the tool chain (an absolute path, not the project's own libraries) must be
# under a "Linked from:" line of the notices, and each such section must
# carry a licence text.
#
#   tests/release/notices_test.sh [MAP] [NOTICES]     (make test-dist runs it)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
map="${1:-$root/build/win/Jix.map}"
notices="${2:-$root/THIRD-PARTY-NOTICES.txt}"
[ -f "$map" ] || { echo "FAIL $map is missing (make build-win)"; exit 1; }
[ -f "$notices" ] || { echo "FAIL $notices is missing"; exit 1; }

python3 - "$map" "$notices" <<'PY'
import re, sys
map_text = open(sys.argv[1], errors="replace").read()
notices = open(sys.argv[2], encoding="utf-8").read()

# Archive members come first in the map, up to the discarded sections; the
# objects loaded are its LOAD lines.
members = re.split(r"\n(?:Discarded input sections|Memory Configuration)", map_text, maxsplit=1)[0]
used = {}
for path, member in re.findall(r"^(/\S+?\.a)\((\S+?)\)", members, re.M):
    used.setdefault(path.rsplit("/", 1)[-1], member)
for path in re.findall(r"^LOAD (/\S+\.o)$", map_text, re.M):
    used.setdefault(path.rsplit("/", 1)[-1], "whole")

# "Linked from:" lists, with their indented continuation lines; each starts a section.
named = {}
sections = re.split(r"\n(?=Linked from:)", notices)
for section in sections[1:]:
    lines = section.split("\n")
    listed = [lines[0][len("Linked from:"):]]
    for line in lines[1:]:
        if not line.startswith("  "):
            break
        listed.append(line)
    for name in re.split(r"[,\s]+", " ".join(listed)):
        if name:
            named[name] = section
faults = []
if not used:
    faults.append(f"the map {sys.argv[1]} lists no library of the tool chain: not a linker map?")
for name, member in sorted(used.items()):
    if name not in named:
        faults.append(f"the link takes {name} (member {member}), which THIRD-PARTY-NOTICES.txt does not name")
for name in sorted(set(named) & set(used)):
    if not re.search(r"^(License: |Permission is hereby granted|.*GENERAL PUBLIC LICENSE)", named[name], re.M):
        faults.append(f"the section naming {name} carries no licence text")
for fault in faults:
    print("  " + fault)
print(f"  libraries the link takes from the tool chain: {' '.join(sorted(used))}")
sys.exit(1 if faults else 0)
PY
if [ $? -eq 0 ]; then
  echo "ok   THIRD-PARTY-NOTICES.txt names every library linked into Jix.exe, each with its licence"
  exit 0
fi
echo "FAIL THIRD-PARTY-NOTICES.txt and the link of Jix.exe"
exit 1
