#!/usr/bin/env python3
"""Fails when program code takes a count stored in an item table as it stands.

A count is a stored integer that bounds a loop or sizes an allocation. The
integer at a column other than -1 of row -1 is one wherever it goes; one read
from any other row (or through a layout entry) is one where a loop's own
condition orders against it, where it sizes a container or a buffer, or where
it is kept in a name that later does either (within the block that declares
the name, the function that assigns it, the file for a member).

Such a count comes from the document: a damaged one (negative, INT_MIN,
2^31-1) must not drive a loop or an allocation. It is read through
StoredListCount (or CheckedCount, or bounded by std::min), or compared where
it is read ("if (e.ReadInteger(T, 0, 0, -1) > 0)"); a comparison in a loop's
own condition is no check, as the loop runs to the count.

Usage: counts.py <source folder>
"""

import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sources import found_line, sources, strip_comments  # noqa: E402

CHECKERS = {"StoredListCount", "CheckedCount", "StoredFieldCount", "std::min", "min"}
SIZERS = ("resize", "reserve", "fill")
COMPARISON_AFTER = re.compile(r"\s*(==|!=|<=|>=|<(?!<)|>(?!>))")
COMPARISON_BEFORE = re.compile(r"(==|!=|<=|>=|(?<![<-])<|(?<![->])>)\s*(?:\w+(?:\(\))?(?:\.|->))*$")
ORDERED_AFTER = re.compile(r"\s*(<=|>=|<(?!<)|>(?!>))")
ORDERED_BEFORE = re.compile(r"(<=|>=|(?<![<-])<|(?<![->])>)\s*(?:\w+(?:\(\))?(?:\.|->))*$")
CALL = re.compile(r"\b(?:ReadInteger|ReadFieldInteger)\s*\(")
NAME_BEFORE_PAREN = re.compile(r"([\w:]+)\s*$")
LOOP = re.compile(r"\b(for|while)\s*\(")
# The target of "x = ", "x.y = " or "p->y = " ending just before the '='.
ASSIGNED = re.compile(r"((?:\w+\s*(?:\.|->)\s*)*)(\w+)\s*=$")
NOT_CODE_BLOCK = re.compile(r"\b(namespace|class|struct|union|enum|extern)\b")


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


def enclosing_brackets(text, at):
    """Offsets of the open brackets ('(', '[', '{') that hold offset at, innermost first."""
    found, depth = [], 0
    for i in range(at - 1, -1, -1):
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                found.append(i)
            else:
                depth -= 1
    return found


def outer_chars(text, at):
    """The characters before offset at that stand outside any bracket closed before it,
    nearest first, as (offset, character); an open bracket holding at ends the walk."""
    depth = 0
    for i in range(at - 1, -1, -1):
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                yield i, c
                return
            depth -= 1
        elif depth == 0:
            yield i, c


def enclosing_call(text, at):
    """The name of the innermost call whose parentheses hold offset at, or None."""
    for i, c in outer_chars(text, at):
        if c == "(":
            m = NAME_BEFORE_PAREN.search(text[:i])
            return m.group(1) if m else None
        if c in "[{;":
            return None
    return None


def block_end(text, open_at):
    """The offset of the '}' that closes the block opened at open_at."""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def is_code_block(text, open_at):
    """Whether the '{' at open_at opens code (a function, a statement), not a namespace or a type."""
    head = re.split(r"[;{}]", text[:open_at])[-1]
    return "(" in head or "=" in head or not NOT_CODE_BLOCK.search(head)


def clauses(header):
    """The clauses of a for header split at its top-level semicolons."""
    depth, cuts = 0, [-1]
    for i, c in enumerate(header):
        depth += c in "([{"
        depth -= c in ")]}"
        if c == ";" and depth == 0:
            cuts.append(i)
    cuts.append(len(header))
    return [header[a + 1 : b] for a, b in zip(cuts, cuts[1:])]


def loop_condition(text, m):
    """The condition of the loop whose header LOOP matched at m; empty for a range-based for."""
    open_at = m.end() - 1
    _, close = arguments(text, open_at)
    header = text[open_at + 1 : close - 1]
    if m.group(1) == "while":
        return header
    parts = clauses(header)
    return parts[1] if len(parts) == 3 else ""


def in_loop_condition(text, at):
    """Whether offset at lies in the condition of a for or while loop."""
    for open_at in enclosing_brackets(text, at):
        if text[open_at] == "{":
            return False
        if text[open_at] != "(":
            continue
        m = LOOP.search(text, max(0, open_at - 8), open_at + 1)
        if not m or m.end() != open_at + 1:
            continue
        return m.group(1) == "while" or len(clauses(text[open_at + 1 : at])) == 2
    return False


def bounds_something(text, name, member):
    """Whether name (a member when member) bounds a loop or sizes an allocation in text."""
    word = (r"\b" if member else r"(?<![\w.>])") + re.escape(name) + r"\b(?!\s*\()"
    if any(re.search(word, loop_condition(text, m)) for m in LOOP.finditer(text)):
        return True
    sizes = [
        r"\b(?:" + "|".join(SIZERS) + r")\s*\(\s*" + word,
        r"\bnew\s+[\w:<>]+\s*\[\s*" + word,
        r"(?:(?<!-)>|\bQByteArray|\bQString)\s*\w*\s*[({]\s*" + word + r"\s*[,)}]",
    ]
    return any(re.search(s, text) for s in sizes)


def assigned_name(text, at):
    """(name, member, declared) of what the expression holding offset at is assigned to, or None."""
    for i, c in outer_chars(text, at):
        if c in "([{;,":
            return None
        if c == "=" and text[i - 1] not in "=!<>" and text[i + 1] != "=":
            m = ASSIGNED.search(text[: i + 1].rstrip())
            if not m:
                return None
            before = re.split(r"[;{}(]", text[: m.start()])[-1]
            member = bool(m.group(1)) or re.fullmatch(r"F[A-Z]\w*", m.group(2)) is not None
            declared = not member and re.search(r"[\w>*&]\s*$", before) is not None
            return m.group(2), member, declared
    return None


def kept_as_count(code, at, after):
    """Whether the read at offset at (its call ending at after) sizes something or is kept in a name that does."""
    if enclosing_call(code, at) in SIZERS:
        return True
    target = assigned_name(code, at)
    if not target:
        return False
    name, member, declared = target
    end = len(code)
    if not member:
        blocks = [o for o in enclosing_brackets(code, at) if code[o] == "{"]
        code_blocks = [o for o in blocks if is_code_block(code, o)]
        if declared and blocks:
            end = block_end(code, blocks[0])
        elif code_blocks:
            end = block_end(code, code_blocks[-1])
    return bounds_something(code[after:end], name, member)


def is_header_count(args):
    """Whether the read is of a row -1 count: a column other than -1 (a literal one only 0 or 1)."""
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
        args, after = arguments(code, m.end() - 1)
        if enclosing_call(code, m.start()) in CHECKERS:
            continue
        before = code[: m.start()]
        if in_loop_condition(code, m.start()):
            # Ordered against in the loop's own condition, the read is the loop's bound.
            if ORDERED_AFTER.match(code, after) or ORDERED_BEFORE.search(before):
                found.append(m.start())
            continue
        if COMPARISON_AFTER.match(code, after) or COMPARISON_BEFORE.search(before):
            continue
        if is_header_count(args) or kept_as_count(code, m.start(), after):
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
