#!/usr/bin/env python3
"""Two source files of the program never share a file name, so that a name
(in an include, a commit, a search) finds one unit. The one pair allowed is
an item kind's writer in engine/ and its window in items/, which keep the
unit name of the kind."""

import collections
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sources import FOLDERS  # noqa: E402

SUFFIXES = (".cpp", ".h")


def source_paths(root):
    for folder in FOLDERS:
        base = pathlib.Path(root, folder)
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in SUFFIXES and path.is_file():
                    yield path.relative_to(root).as_posix()


def writer_and_window(paths):
    return len(paths) == 2 and sorted(p.split("/")[0] for p in paths) == ["engine", "items"]


def clashes(paths):
    """"name: path path ..." for every file name held by more than one source."""
    by_name = collections.defaultdict(list)
    for path in paths:
        by_name[path.rsplit("/", 1)[-1]].append(path)
    return [
        f"{name}: {' '.join(sorted(held))}"
        for name, held in sorted(by_name.items())
        if len(held) > 1 and not writer_and_window(held)
    ]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    lines = clashes(source_paths(root))
    if lines:
        print("Give each of these files a name that says what it holds (CODING.md, Names):")
        print("\n".join(lines))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
