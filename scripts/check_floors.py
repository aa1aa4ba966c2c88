#!/usr/bin/env python3
"""Which folder includes which, and no include that climbs a floor.

The folders are floors: resources at the bottom, then core, then store and
display (which never include each other), then dialogs, then ui. A file may
include its own folder and any floor below it; tests/ and bench/ may include
anything. Prints the matrix of includes between folders and fails, naming the
file and the line, on every include that climbs.

    scripts/check_floors.py [ROOT]
"""
import os
import re
import sys

FLOORS = {"resources": 0, "core": 1, "store": 2, "display": 2, "dialogs": 3, "ui": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def target_folder(included, here):
    """The folder an include names: its first part, or the file's own folder."""
    first = included.split("/", 1)[0]
    if "/" in included and first in FLOORS:
        return first
    return here


def climbs(source, target):
    if source == target:
        return False
    if FLOORS[target] < FLOORS[source]:
        return False
    return True  # a higher floor, or the other folder of the same floor


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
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
                                      f" ({folder} is floor {FLOORS[folder]}, {target} is floor {FLOORS[target]})")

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
