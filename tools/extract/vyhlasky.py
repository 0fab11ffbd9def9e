"""Shared by the extraction scripts: finding a decree's text and its annexes,
splitting the run-together cells of the published tables, and writing the
program's tables (C++ constexpr data) and data files.

Every script builds a dict {path relative to the source tree: bytes, or a
function giving the bytes} in outputs(), and hands it to main(): without
arguments it writes the files, with --check it compares them with the
committed ones and fails on any difference. A file whose function raises
MissingSource is left as committed (and not compared): its text is not at hand.
Where the decree folder is there, it holds every text the extractions read,
so a check that skips an output fails instead of being skipped.

The decree texts are read from ../shared/decrees beside the source tree, or
from the folder that VALMIRA_DECREES names; texts of amending decrees that are
not there may be kept, outside the source tree, in the folder that
VALMIRA_DECREE_CACHE names (default ../decree-cache beside the source tree),
under the same names ("2008-456.md"). They are never copied into the tree.
Every run ends with the number of outputs it checked (or extracted) and the
number it skipped.
"""

import argparse
import os
import re
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SKIPPED = 77  # ctest's SKIP_RETURN_CODE: the texts are not on this machine


class MissingSource(Exception):
    """A decree text the extraction reads is not at hand."""


def decree_folder():
    named = os.environ.get("VALMIRA_DECREES")
    return Path(named) if named else ROOT.parent / "shared" / "decrees"


def cache_folder():
    named = os.environ.get("VALMIRA_DECREE_CACHE")
    return Path(named) if named else ROOT.parent / "decree-cache"


def decree_text(name):
    """The text of a decree file, such as "2013-441.md"."""
    for folder in (decree_folder(), cache_folder()):
        path = folder / name
        if path.is_file():
            return path.read_text(encoding="utf-8")
    raise MissingSource(name)


# An amending decree prints a replaced annex after "Příloha č. 2 zní:", its
# head opening with a quotation mark.
_ANNEX_HEAD = re.compile(r"^[„\"]?(?:\*\*)?Příloha č\. (\d+[a-z]?)\b(?! zní).*$", re.M)


def after_heads(text, heads):
    """The text after each head up to the next one, the last up to the end of
    the text; heads are the (start, end) spans of the heads, in the order of
    the text: the annexes of a decree, the rows of a table."""
    following = [start for start, _ in heads[1:]] + [len(text)]
    return [text[end:until] for (_, end), until in zip(heads, following)]


def rows_in_order(text, heads, at=0, where="table"):
    """[(match, its text up to the next head)] of the rows of a table: each of
    heads (patterns) is found from at, after the one before it; the last
    row's text runs to the end of the text. where names the table in the
    error of a missing row."""
    found = []
    for head in heads:
        m = re.compile(head).search(text, at)
        if not m:
            raise ValueError("%s: row %r not found after %r" % (where, getattr(head, "pattern", head), text[at:at + 60]))
        found.append(m)
        at = m.end()
    return list(zip(found, after_heads(text, [m.span() for m in found])))


def annexes(text):
    """The annexes of a decree text as {number: text}; "21", "22a"."""
    heads = list(_ANNEX_HEAD.finditer(text))
    found = {}
    # An annex's text opens with its head.
    for m, body in zip(heads, after_heads(text, [(m.start(), m.start()) for m in heads])):
        # Cross-references ("Příloha č. 2 zní:") sit inside an amending
        # decree; the first head of a number is kept, later repeats appended.
        found[m.group(1)] = found.get(m.group(1), "") + body
    return found


def annex(text, number):
    found = annexes(text)
    if str(number) not in found:
        raise MissingSource("annex %s" % number)
    return found[str(number)]


def split_fixed(run, decimals, dash="-"):
    """Splits a run of numbers with a fixed count of decimals, written with a
    decimal comma, such as "0,0820,0710,054" -> [0.082, 0.071, 0.054]. A dash
    stands for an absent value (None). Returns None when the run does not
    split cleanly."""
    values = []
    i = 0
    pattern = re.compile(r"\d+,\d{%d}" % decimals)
    while i < len(run):
        if run.startswith(dash, i):
            values.append(None)
            i += len(dash)
            continue
        m = pattern.match(run, i)
        if not m:
            return None
        values.append(float(m.group(0).replace(",", ".")))
        i = m.end()
    return values


def all_splits(run, count, cells, dash="-", follows=None):
    """Every way to read a run of run-together cells as count cells, or as
    any number of them where count is None. A dash is an empty cell (None),
    unless dash is None; cells(run, at) gives the (end, value) pairs of the
    cells that may start at position at; follows(taken, end, value), where
    given, tells whether a cell that ends at end may come after the cells
    taken before it (prices that rise with age, and leave the run room for
    the cells still to come)."""
    found = []

    def walk(at, taken):
        if count is not None and len(taken) > count:
            return
        if at == len(run):
            if count is None or len(taken) == count:
                found.append(list(taken))
            return
        if dash is not None and run.startswith(dash, at):
            walk(at + len(dash), taken + [None])
            return
        for end, value in cells(run, at):
            if follows is None or follows(taken, end, value):
                walk(end, taken + [value])

    walk(0, [])
    return found


def whole_cells(pattern):
    """cells() for all_splits: every stretch from at that the whole of
    pattern matches, as a whole number (a blank separates thousands)."""

    def cells(run, at):
        for end in range(at + 1, len(run) + 1):
            if pattern.fullmatch(run[at:end]):
                yield end, int(run[at:end].replace(" ", ""))

    return cells


# ---------------------------------------------------------------- writers


def cp1250(text):
    return text.encode("cp1250")


def short_string(text):
    data = cp1250(text)
    if len(data) > 255:
        raise ValueError("short string longer than 255 bytes: %r" % text)
    return bytes([len(data)]) + data


def int32(value):
    return struct.pack("<i", value)


def double(value):
    return struct.pack("<d", value)


def record_file(title, records):
    """A data file of the record layout: title, count, records (bytes each)."""
    return short_string(title) + int32(len(records)) + b"".join(records)


def cpp_number(value):
    """A double as C++ source that reads back as the same double."""
    if value is None:
        raise ValueError("a missing value has no number")
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def generated_header(script, sources):
    """The first lines of a generated C++ file: what wrote it, from what."""
    lines = ["// Written by tools/extract/%s from the published decrees; do not edit." % script]
    lines += ["// " + s for s in sources]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- main


def main(outputs):
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    try:
        files = outputs()
    except MissingSource as missing:
        print("decree text not at hand: %s" % missing)
        print("0 outputs %s, all skipped" % ("checked" if args.check else "written"))
        if args.check and _texts_at_hand():
            return 1
        return SKIPPED if args.check else 1
    differ = []
    skipped = []
    for relative, content in sorted(files.items()):
        if callable(content):
            try:
                content = content()
            except MissingSource as missing:
                skipped.append("%s (%s)" % (relative, missing))
                continue
        path = ROOT / relative
        if args.check:
            if not path.is_file() or path.read_bytes() != content:
                differ.append(relative)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            if not path.is_file() or path.read_bytes() != content:
                path.write_bytes(content)
                print("written", relative)
    if skipped:
        print("kept as committed, decree text not at hand:", *skipped, sep="\n  ")
    print("%d outputs %s, %d skipped" % (len(files) - len(skipped), "checked" if args.check else "extracted",
                                         len(skipped)))
    if differ:
        print("differs from the extraction:", *differ, sep="\n  ")
        return 1
    if skipped and args.check and _texts_at_hand():
        return 1
    if skipped and len(skipped) == len(files):
        return SKIPPED if args.check else 1
    return 0


def _texts_at_hand():
    """Every text an extraction reads is among the shared decree texts, so
    where they are a skip means that one went missing."""
    if not decree_folder().is_dir():
        return False
    print("the decree texts are at hand in %s: no output may be skipped" % decree_folder())
    return True


if __name__ == "__main__":
    sys.exit("a library of the extraction scripts")
