#!/usr/bin/env python3
"""Fails when program code handles an item kind by its number, or by a range
of named kinds, instead of the kind's name or its family predicate, so that a
search for a kind's name finds every place that handles it.

A statement is read whole, across lines: one that names a kind (a variable
called ...Kind, ...Druh..., Tag) and holds a kind number is handling that
kind by number, however the statement is written ("Kind == 1013",
"InRange(Kind, 1013, 1028)", "Kind - 1013 < 16"). A named kind that is
ordered ("< kPondKind"), counted from ("kPondKind + 2", "Kind - kPondKind")
or used as the bound of a range ("std::clamp(Kind, kA, kB)") stands for the
kinds between, which no search finds.

Usage: kinds.py <source folder>
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sources import found_line, sources, strip_comments  # noqa: E402

HEADER = "storage/helpers/unDruhyPolozek.h"
NUMBER = r"\b(?:1[01]\d{2}|120[01])\b"
SUBJECT = re.compile(r"\b(?:\w*[Kk]ind\w*|\w*Druh\w*|\w*Tag|tag)\b|\bWord\s*\(\s*4\s*\)")
CASE = re.compile(r"\bcase\s+" + NUMBER + r"\s*:")
STATEMENT = re.compile(r"[^;{}]+")
RANGE_CALL = re.compile(r"\b\w*(?:[Rr]ange|[Bb]etween|[Cc]lamp|[Bb]ound|[Ii]nterval)\w*\s*\(")


def kind_names(header_text):
    """The named kinds of the header, without the bounds of the whole numbering."""
    names = re.findall(r"constexpr int (k\w+Kind)\b", header_text)
    return [n for n in names if n not in ("kFirstItemKind", "kLastItemKind")]


def offences(text, names):
    """Offsets in text (C++ source) where a kind is handled by number or by range."""
    code = strip_comments(text)
    named = r"\b(?:" + "|".join(map(re.escape, names)) + r")\b" if names else r"(?!)"
    ordered = re.compile(r"(?:(?<![<>-])<|(?<![->])>|<=|>=)\s*" + named + "|" + named + r"\s*(?:<(?!<)|>(?!>)|<=|>=)")
    counted = re.compile(r"(?<![+-])[+-]\s*" + named + "|" + named + r"\s*[+-](?![+-])")
    number = re.compile(NUMBER)
    found = [m.start() for m in CASE.finditer(code)]
    for m in STATEMENT.finditer(code):
        statement, at = m.group(0), m.start()
        subject = SUBJECT.search(statement)
        hit = None
        if subject and not re.match(r"\s*case\b", statement):
            hit = number.search(statement)
        if not hit:
            hit = ordered.search(statement) or counted.search(statement)
        if not hit:
            call = RANGE_CALL.search(statement)
            if call and len(re.findall(named, statement[call.end():])) >= 2:
                hit = call
        if hit:
            found.append(at + hit.start())
    return sorted(set(found))


def check_tree(root):
    names = kind_names(pathlib.Path(root, HEADER).read_text(encoding="utf-8"))
    if not names:
        raise SystemExit(f"no kind names in {HEADER}")
    return [
        found_line(path, text, at)
        for path, text in sources(root)
        if path.as_posix() != HEADER
        for at in offences(text, names)
    ]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    lines = check_tree(root)
    if lines:
        print(f"Name these kinds, or ask their family predicate ({HEADER}):")
        print("\n".join(lines))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
