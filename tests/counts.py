#!/usr/bin/env python3
"""Fails when program code takes a row or column count stored in an item table
(the integer at a column other than -1 of row -1) as it stands.

Such a count comes from the document: a damaged one (negative, INT_MIN,
2^31-1) must not drive a loop or an allocation. It is read through
StoredListCount (or CheckedCount, or bounded by std::min), or compared where
it is read ("if (e.ReadInteger(T, 0, 0, -1) > 0)").

Usage: counts.py <source folder>
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sources import found_line, sources, strip_comments  # noqa: E402

CHECKERS = {"StoredListCount", "CheckedCount", "StoredFieldCount", "std::min", "min"}
COMPARISON_AFTER = re.compile(r"\s*(==|!=|<=|>=|<(?!<)|>(?!>))")
COMPARISON_BEFORE = re.compile(r"(==|!=|<=|>=|(?<![<-])<|(?<![->])>)\s*(?:\w+(?:\(\))?(?:\.|->))*$")
CALL = re.compile(r"\bReadInteger\s*\(")
NAME_BEFORE_PAREN = re.compile(r"([\w:]+)\s*$")


def arguments(text, open_at):
    """The top-level arguments of the call whose '(' is at open_at, and the offset after its ')'."""
    depth, start, args = 0, open_at + 1, []
    for i in range(open_at, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i].strip())
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(text[start:i].strip())
            start = i + 1
    return args, len(text)


def enclosing_call(text, at):
    """The name of the innermost call whose parentheses hold offset at, or None."""
    depth = 0
    for i in range(at - 1, -1, -1):
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return None
                m = NAME_BEFORE_PAREN.search(text[:i])
                return m.group(1) if m else None
            depth -= 1
        elif c == ";" and depth == 0:
            return None
    return None


def is_count(args):
    """Whether the read is of a count: a column other than -1 (or a literal 0 or 1) at row -1."""
    if len(args) != 4 or args[3].replace(" ", "") != "-1":
        return False
    col = args[2].replace(" ", "")
    if col == "-1":
        return False
    return not re.fullmatch(r"\d+", col) or col in ("0", "1")


def unchecked_reads(text):
    """Offsets of the stored-count reads of text (C++ source) that no check guards."""
    code = strip_comments(text)
    found = []
    for m in CALL.finditer(code):
        open_at = m.end() - 1
        args, after = arguments(code, open_at)
        if not is_count(args):
            continue
        if COMPARISON_AFTER.match(code, after) or COMPARISON_BEFORE.search(code[: m.start()]):
            continue
        if enclosing_call(code, m.start()) in CHECKERS:
            continue
        found.append(m.start())
    return found


def check_tree(root):
    return [found_line(path, text, at) for path, text in sources(root) for at in unchecked_reads(text)]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    lines = check_tree(root)
    if lines:
        print("Read these stored counts through StoredListCount (storage/helpers/unSeznamy.h):")
        print("\n".join(lines))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
