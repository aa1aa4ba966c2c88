#!/usr/bin/env python3
"""Which folder includes which, and no include that climbs a floor.

The folders are floors: resources at the bottom, then core, then store and
display (which never include each other), then dialogs, then ui. A file may
include its own folder and any floor below it; tests/ and bench/ may include
anything, and no floor includes them. Prints the matrix of includes between
folders and fails, naming the file and the line, on every include that climbs.

    scripts/check_floors.py [ROOT]
    scripts/check_floors.py --self-test    (the check finds what it is for)
"""
import os
import posixpath
import re
import sys
import tempfile

FLOORS = {"resources": 0, "core": 1, "store": 2, "display": 2, "dialogs": 3, "ui": 4}
# Above every floor: the program's own code never includes them.
OUTSIDE = {"tests": 5, "bench": 5}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def target_folder(included, here):
    """The folder an include names: its first part from the root (a path with
    "../" taken from the file's own folder), or the file's own folder."""
    if included.startswith(("./", "../")):
        included = posixpath.normpath(posixpath.join(here, included))
    first = included.split("/", 1)[0]
    if "/" in included and (first in FLOORS or first in OUTSIDE):
        return first
    return here


def floor_of(folder):
    return FLOORS[folder] if folder in FLOORS else OUTSIDE[folder]


def climbs(source, target):
    if source == target:
        return False
    if floor_of(target) < floor_of(source):
        return False
    return True  # a higher floor, or the other folder of the same floor


def scan(root):
    """The includes between folders, counted, and the ones that climb."""
    counts = {}
    faults = []
    for folder in FLOORS:
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp", ".rc")):
                continue
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = target_folder(m.group(1), folder)
                    counts[(folder, target)] = counts.get((folder, target), 0) + 1
                    if climbs(folder, target):
                        faults.append(f"{folder}/{name}:{number}: includes {m.group(1)}"
                                      f" ({folder} is floor {floor_of(folder)}, {target} is floor {floor_of(target)})")
    return counts, faults


# (what, file, its text, how many climbs the check must find)
SELF_TEST_CASES = [
    ("own folder, bare name", "core/a.cpp", '#include "a.h"\n', 0),
    ("a floor below", "dialogs/a.cpp", '#include "core/b.h"\n#include "store/c.h"\n#include "display/d.h"\n', 0),
    ("resources from core", "core/a.cpp", '#include "resources/resource.h"\n', 0),
    ("system header", "core/a.cpp", "#include <windows.h>\n", 0),
    ("core calls up to ui", "core/a.cpp", '#include "ui/controls.h"\n', 1),
    ("store beside display", "store/a.h", '#include "display/b.h"\n', 1),
    ("display beside store", "display/a.cpp", '#include "store/b.h"\n', 1),
    ("dialogs up to ui", "dialogs/a.cpp", '#include "ui/b.h"\n', 1),
    ("spaced directive", "core/a.cpp", '  #  include "dialogs/b.h"\n', 1),
    ("through ../", "core/a.cpp", '#include "../ui/b.h"\n', 1),
    ("a test header in a floor", "core/a.h", '#include "tests/fake/fake_platform.h"\n', 1),
    ("resources up to core", "resources/jix.rc", '#include "core/a.h"\n', 1),
]


def self_test():
    failed = 0
    for what, path, text, expected in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, os.path.dirname(path)))
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
            _, faults = scan(root)
        if len(faults) == expected:
            print(f"ok   {what}")
        else:
            print(f"FAIL {what}: {len(faults)} climb(s) found, {expected} expected: {faults}")
            failed += 1
    print(f"{len(SELF_TEST_CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    counts, faults = scan(root)

    names = list(FLOORS)
    width = max(len(n) for n in names) + 2
    print("includes (row includes column, number of lines):")
    print(" " * width + "".join(n.rjust(width) for n in names))
    for row in names:
        cells = "".join((str(counts[(row, col)]) if (row, col) in counts else ".").rjust(width) for col in names)
        print(row.ljust(width) + cells)
    if faults:
        print(f"\n{len(faults)} include(s) climb a floor:", file=sys.stderr)
        for fault in faults:
            print("  " + fault, file=sys.stderr)
        return 1
    print("\nNo include climbs a floor.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
