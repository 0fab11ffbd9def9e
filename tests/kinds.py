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

The same holds where the kind or its number passes through a name of the
file: a local that holds a kind ("const int d = Item.Kind();") names a kind,
a constant of a kind number ("constexpr int kPond = 1013;") is that number
and a constant of a named kind is that kind. A braced list is read with the
statement it stands in ("QSet<int>{1013, 1020}.contains(Kind)"), a set of
kind numbers is handling them whatever its name, and two bounds of kind
numbers ("d >= 1013 && d <= 1028") are a range of kinds whatever they bound.

Usage: kinds.py <source folder>
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sources import found_line, sources, strip_comments  # noqa: E402

HEADER = "storage/helpers/unDruhyPolozek.h"
# A kind number, with the suffix an integer literal may carry ("1013u").
NUMBER = r"\b(?:1[01]\d{2}|120[01])(?:[uU](?:ll|LL|l|L)?|(?:ll|LL|l|L)[uU]?)?\b"
SUBJECT = r"\b(?:\w*[Kk]ind\w*|\w*Druh\w*|druh\w*|\w*Tag|tag)\b|\bWord\s*\(\s*4\s*\)"
CASE = re.compile(r"\bcase\s+" + NUMBER + r"\s*:")
STATEMENT = re.compile(r"[^;{}]+")
RANGE_CALL = re.compile(r"\b\w*(?:[Rr]ange|[Bb]etween|[Cc]lamp|[Bb]ound|[Ii]nterval)\w*\s*\(")
SET_TYPE = re.compile(r"\b(?:(?:unordered_|flat_)?set|QSet|\w*Set)\s*<")
ORDERED_NUMBER = re.compile(r"(?:<=|>=|(?<![<>-])<|(?<![->])>)\s*" + NUMBER + "|" + NUMBER + r"\s*(?:<=|>=|<(?!<)|>(?!>))")
# A braced list of a kind number: no statement inside.
BRACED_LIST = re.compile(r"\{[^{};]*" + NUMBER + r"[^{};]*\}")
# Words after which a brace opens a block, not a list.
BLOCK_WORDS = {"else", "do", "try", "const", "override", "noexcept", "final", "mutable", "volatile"}


def kind_names(header_text):
    """The named kinds of the header, without the bounds of the whole numbering."""
    names = re.findall(r"constexpr int (k\w+Kind)\b", header_text)
    return [n for n in names if n not in ("kFirstItemKind", "kLastItemKind")]


def with_lists_in_statements(code):
    """Code with the braces of each braced list made parentheses, offsets
    kept, so that a list is part of the statement it stands in."""
    while True:
        changed = False
        out = list(code)
        for m in BRACED_LIST.finditer(code):
            before = code[: m.start()].rstrip()
            word = re.search(r"(\w+)$", before)
            if before.endswith(")") or (word and word.group(1) in BLOCK_WORDS):
                continue
            out[m.start()], out[m.end() - 1] = "(", ")"
            changed = True
        code = "".join(out)
        if not changed:
            return code


def alternatives(names):
    return r"\b(?:" + "|".join(map(re.escape, sorted(names))) + r")\b" if names else r"(?!)"


def local_names(code, named):
    """The names of the file that stand for a kind: (locals that hold a kind,
    constants of a kind number, constants of a named kind)."""
    subject = re.compile(SUBJECT)
    number = NUMBER
    holders, numbers, kinds = set(), set(), set()
    declared = r"\b(?:int|auto|unsigned|long|short|std::int32_t|qint32|quint32|uint)\s+"
    for value, found in ((number, numbers), (named, kinds)):
        for m in re.finditer(r"(?:^|[^\w.>])(\w+)\s*=\s*(?:" + value + r")\s*(?=[;,)])", code):
            found.add(m.group(1))
        for m in re.finditer(declared + r"(\w+)\s*\(\s*(?:" + value + r")\s*\)", code):
            found.add(m.group(1))
        for m in re.finditer(r"^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+\(?[ \t]*(?:" + value + r")[ \t]*\)?[ \t]*$", code, re.M):
            found.add(m.group(1))
    # A local set to a kind read from somewhere: "Item.Kind()", "e.TableTag()", "Druh".
    for m in re.finditer(r"(?:^|[^\w.>])(\w+)\s*=\s*((?:[\w:]+\s*(?:\.|->|::)\s*)*(\w+)\s*(?:\([^()]*\))?)\s*;", code):
        last = m.group(3)
        # Not a question about a kind, nor a look-up by one.
        if subject.fullmatch(last) and not re.fullmatch(r"(?:Is|Has|Je)[A-Z]\w*|\w*By[A-Z]\w*", last):
            holders.add(m.group(1))
    return holders - numbers - kinds, numbers, {k for k in kinds if not subject.fullmatch(k)}


def offences(text, names):
    """Offsets in text (C++ source) where a kind is handled by number or by range."""
    code = with_lists_in_statements(strip_comments(text))
    holders, local_numbers, local_kinds = local_names(code, alternatives(names))
    subject = re.compile(SUBJECT)
    named = alternatives(set(names) | local_kinds)
    ordered = re.compile(r"(?:(?<![<>-])<|(?<![->])>|<=|>=)\s*" + named + "|" + named + r"\s*(?:<(?!<)|>(?!>)|<=|>=)")
    counted = re.compile(r"(?<![+-])[+-]\s*" + named + "|" + named + r"\s*[+-](?![+-])")
    number = re.compile(NUMBER)
    # A kind, as the file names it, set against a number, as the file names it.
    kind = r"(?:" + SUBJECT + "|" + alternatives(holders) + r")(?:\s*\([^()]*\))?"
    value = r"(?:" + NUMBER + "|" + alternatives(local_numbers) + ")"
    operator = r"(?:==|!=|<=|>=|<(?!<)|(?<!-)>(?!>)|(?<![+-])[+-](?![+-]))"
    against = re.compile(kind + r"\s*" + operator + r"\s*" + value + "|" + value + r"\s*" + operator + r"\s*" + kind)
    local_case = re.compile(r"\bcase\s+" + alternatives(local_numbers) + r"\s*:")
    found = [m.start() for m in CASE.finditer(code)] + [m.start() for m in local_case.finditer(code)]
    for m in STATEMENT.finditer(code):
        statement, at = m.group(0), m.start()
        hit = None
        if subject.search(statement) and not re.match(r"\s*case\b", statement):
            hit = number.search(statement)
        if not hit:
            hit = against.search(statement)
        if not hit and SET_TYPE.search(statement):
            hit = re.search(NUMBER, statement)
        if not hit:
            bounds = list(ORDERED_NUMBER.finditer(statement))
            if len(bounds) >= 2:
                hit = bounds[0]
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
