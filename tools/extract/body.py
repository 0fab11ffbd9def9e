"""The points of the construction-element point tables of the point-method
decrees (annexes 1 to 5: family houses, cottages, garages and outbuildings,
fences, minor buildings), written as decree/annex/uBodoveTabulkyBody.inc:
one array per annex and variant holding the points of the element rows (the
rows that are neither a group nor a sub-heading) in the order of the rows of
decree/annex/uBodoveTabulky.cpp, which this script reads for the rows' levels,
kinds and labels.

Sources and periods
- 182/1988, 1988-182.md: the wording of 1991-01-21 (after 316/1990, 589/1990
  and 40/1991). Annexes 1, 2 and 4 hold for every decree before 393/1991:
  316/1990 (read_file zakony/1990/316-1990.md, offset 0, the whole
  amendment) only struck the last sentence below the table of annex 1 (Čl. I
  point 19), replaced annexes 3, 7 and 9 and repealed annex 5; 589/1990
  (zakony/1990/589-1990.md, offset 0) and 40/1991 (zakony/1991/40-1991.md,
  offset 0) replaced no annex. Annex 3 of this text is the one 316/1990
  printed (same points, read side by side): it holds from 316/1990 to
  393/1991.
- 393/1991, 1991-393.md: the wording of 1993-01-01. Neither 110/1992
  (zakony/1992/110-1992.md, offset 0) nor 611/1992 (zakony/1992/611-1992.md,
  offset 0) replaced annexes 1 to 4, so they hold for 393/1991 throughout,
  and the program uses them for the later decrees that still score by
  points.
- Annex 3 before 316/1990 and annex 5 (repealed by 316/1990): the original
  1988 wording is not at hand (the repository holds 182/1988 only in its
  1991 wording); only the points given with the tables' rows (PRINTED) are
  carried, every other row stays missing (kBodyChybi).

Reading the export
- The cells of each table run together on one line: a row's number ("2.1.",
  "2.1" in annex 3 of 182/1988, "a)"), its label, then its points. Each row
  is found by its number in row order; its points are the digits that end
  the text before the next row's number.
- A label that ends in a digit ("výměry nad 5 m2", "pořízené po roce 1960")
  sticks to the points ("m225"): the label's own trailing digits, known from
  its wording, are taken off first. Each such row is checked below by the
  monotonic rules and by the points of the other variant; none split two
  ways.
- 393/1991 annex 1, group 4 (ceilings): the points sit one row early ("4.1.s
  rovným podhledem605a) pořízené po roce 1960485b) pořízené do roku 1960");
  within a group the points found are therefore given to the element rows in
  order, which also serves groups of one element ("19.Bleskosvod85").
- 393/1991 annex 3 numbers its first element of group 2 "2.2." twice.
- Sub-headings that carry no number in the annex ("u chat podsklepených do
  1/2 zastavěné plochy") are found by their wording.

Values left missing (no text at hand, nothing split two ways): annex 3 before
316/1990, 41 of its 43 element rows (all but the two options of group 1);
annex 5, 55 of its 61 element rows (all but 1.1 to 1.4, 15.1 and 16.1).
Annexes 1 to 4 of 182/1988 (with annex 3 from 316/1990) and of 393/1991:
none (400 and 400 points).
"""

import re
import sys

import vyhlasky

ROWS_SOURCE = "decree/annex/uBodoveTabulky.cpp"
OUTPUT = "decree/annex/uBodoveTabulkyBody.inc"
MISSING = "kBodyChybi"
BOILER = "[KOTEL]"  # the marker of a boiler row's label

# (points array, rows array, decree text or None, annex)
TABLES = [
    ("kBodyPriloha1Pred393", "kPriloha1", "1988-182.md", "1"),
    ("kBodyPriloha1Od393", "kPriloha1", "1991-393.md", "1"),
    ("kBodyPriloha2Pred393", "kPriloha2", "1988-182.md", "2"),
    ("kBodyPriloha2Od393", "kPriloha2", "1991-393.md", "2"),
    ("kBodyPriloha3Pred316", "kPriloha3Pred316", None, "3"),
    ("kBodyPriloha3Pred393", "kPriloha3", "1988-182.md", "3"),
    ("kBodyPriloha3Od393", "kPriloha3", "1991-393.md", "3"),
    ("kBodyPriloha4Pred393", "kPriloha4", "1988-182.md", "4"),
    ("kBodyPriloha4Od393", "kPriloha4", "1991-393.md", "4"),
    ("kBodyPriloha5", "kPriloha5", None, "5"),
]

# The number of rows of each table.
ROW_COUNTS = {"kPriloha1": 232, "kPriloha2": 176, "kPriloha3Pred316": 59, "kPriloha3": 111, "kPriloha4": 24,
              "kPriloha5": 81}

# Points given with the rows of the tables, by points array and row
# identifier: the extraction must give the same.
PRINTED = {
    "kBodyPriloha1Pred393": {"1.1A": 310, "1.1B": 205, "1.2A": 220, "1.2B": 140, "1.3A": 100, "1.3B": 65,
                             "9.1A": 25, "17.1A": 180, "17.1B": 100},
    "kBodyPriloha1Od393": {"1.1A": 600, "1.1B": 390, "1.2A": 425, "1.2B": 270, "1.3A": 195, "1.3B": 125,
                           "9.1A": 55, "17.1A": 635, "17.1B": 350},
    "kBodyPriloha2Pred393": {"1.1A": 400, "1.1B": 190, "1.2A": 285, "1.2B": 140, "1.3A": 140, "1.3B": 70,
                             "10.1": 50, "16.1A": 100},
    "kBodyPriloha2Od393": {"1.1A": 1000, "1.1B": 480, "1.2A": 710, "1.2B": 355, "1.3A": 355, "1.3B": 175,
                           "10.1": 115, "16.1A": 455},
    "kBodyPriloha3Pred316": {"A": 320, "B": 140},
    "kBodyPriloha3Pred393": {"A": 320, "B": 140, "11.1A": 100, "11.2A": 80},
    "kBodyPriloha3Od393": {"A": 615, "B": 270, "11.1A": 350, "11.2A": 175},
    "kBodyPriloha4Pred393": {"1.1": 45, "1.2": 30, "1.3": 10, "2.1": 45, "2.2": 30, "2.3": 10, "3.1": 145,
                             "3.2": 80, "3.3": 45, "3.4": 35, "4.1": 30, "4.2": 10, "4.3": 20, "4.4": 10, "4.5": 5,
                             "5.1": 35, "5.2": 25, "5.3": 20, "5.4": 5},
    "kBodyPriloha4Od393": {"1.1": 100, "1.2": 65, "1.3": 25, "2.1": 105, "2.2": 70, "2.3": 25, "3.1": 335,
                           "3.2": 200, "3.3": 110, "3.4": 45, "4.1": 65, "4.2": 25, "4.3": 50, "4.4": 30, "4.5": 15,
                           "5.1": 75, "5.2": 55, "5.3": 40, "5.4": 10},
    "kBodyPriloha5": {"1.1": 40, "1.2": 35, "1.3": 30, "1.4": 15, "15.1": 60, "16.1": 165},
}

# Rows whose number the export prints wrongly: (decree, annex, row id) -> the
# number printed.
PRINTED_NUMBER = {("1991-393.md", "3", "2.1"): "2.2."}

# Orders the points of an annex must keep: each chain of row identifiers
# never rises (deeper, larger, higher or more of the wall weigh more).
def _chains():
    chains = {}
    depth = [["1.1A", "1.2A", "1.3A"], ["1.1B", "1.2B", "1.3B"], ["1.1A", "1.1B"], ["1.2A", "1.2B"],
             ["1.3A", "1.3B"]]
    house = list(depth)
    house += [["9.%d%s" % (i, x) for i in range(1, 5)] for x in "AB"]
    house += [["10.%d%s" % (i, x) for i in range(1, 5)] for x in "ABCDEFG"]
    house += [["27.1", "27.2"]]
    cottage = list(depth)
    for x in "ABC":
        for first in (1, 4, 7):
            cottage.append(["3.%d%s" % (first + 2, x), "3.%d%s" % (first + 1, x), "3.%d%s" % (first, x)])
        for height in (1, 2, 3):
            cottage.append(["3.%d%s" % (height, x), "3.%d%s" % (height + 3, x), "3.%d%s" % (height + 6, x)])
    cottage += [["25.1", "25.2"], ["4.1C", "4.1B", "4.1A"], ["4.2B", "4.2A"]]
    garage = [["A", "B"], ["3.1", "3.2", "3.3", "3.4", "3.5"], ["10.1", "10.2", "10.3"]]
    fence = [["1.1", "1.2", "1.3"], ["2.1", "2.2", "2.3"], ["3.1", "3.2", "3.3", "3.4"],
             ["5.1", "5.2", "5.3", "5.4"]]
    for variant in ("Pred393", "Od393"):
        chains["kBodyPriloha1" + variant] = house
        chains["kBodyPriloha2" + variant] = cottage
        chains["kBodyPriloha3" + variant] = garage
        chains["kBodyPriloha4" + variant] = fence
    return chains


CHAINS = _chains()


# ---------------------------------------------------------------- rows


class Row:
    def __init__(self, level, kind, label):
        self.level = level
        self.kind = kind
        self.label = label
        self.id = ""

    def scored(self):
        return self.kind not in ("ktGR", "ktLA")


_BLOCK = re.compile(r"constexpr TBodovyRadek (\w+)\[\] = \{\n(.*?)\n\};", re.S)
_ROW = re.compile(r'\{(\d), (kt\w\w),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
_PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"')


def identifier(rows, level, label):
    """The identifier the row adder derives from a row's label."""
    ident = ""
    if level == 0:
        ident = "0"
    elif level == 2:
        for earlier in reversed(rows):
            if earlier.level == 1:
                ident = earlier.id
                break
    if " " in label:
        ident += label[:label.index(" ")]
    ident = ident.rstrip(").")
    return ident.strip().upper()


def read_rows():
    text = (vyhlasky.ROOT / ROWS_SOURCE).read_text(encoding="utf-8")
    tables = {}
    for name, body in _BLOCK.findall(text):
        rows = []
        for level, kind, pieces in _ROW.findall(body):
            label = "".join(_PIECE.findall(pieces))
            assert "\\" not in label, label
            row = Row(int(level), kind, label)
            row.id = identifier(rows, row.level, label)
            rows.append(row)
        tables[name] = rows
    for name, count in ROW_COUNTS.items():
        assert len(tables.get(name, [])) == count, (name, len(tables.get(name, [])), count)
    return tables


# ---------------------------------------------------------------- reading an annex


def table_line(decree, number):
    """The line of an annex that holds its table."""
    for line in vyhlasky.annex(vyhlasky.decree_text(decree), number).splitlines():
        if line.startswith("Znak č."):
            return line
    raise AssertionError("no table in annex %s of %s" % (number, decree))


_FOLLOWED_BY_LABEL = r"(?=[\s*]*[^\W\d_])"


def number_pattern(row, group, decree, annex):
    """The pattern of a row's number in the table; None for the one element
    of a group numbered as the group ("19. Bleskosvod")."""
    first, _, rest = row.label.partition(" ")
    first = PRINTED_NUMBER.get((decree, annex, row.id), first)
    if re.fullmatch(r"\d+\.\d+\.-\d+\.\d+\.", first):
        return re.escape(rest)
    if re.fullmatch(r"[a-z]\)", first):
        return re.escape(first) + r"(?=\s)"
    if re.fullmatch(r"\d+\.\d+\.", first):
        return re.escape(first[:-1]) + r"\.?" + _FOLLOWED_BY_LABEL
    assert re.fullmatch(r"\d+\.", first), row.label
    if row.level > 0 and group is not None and group.label.split(" ")[0] == first:
        return None
    return re.escape(first) + _FOLLOWED_BY_LABEL


def trailing_points(text, row):
    """The points that end the text of a row; None when it ends in no digit.
    A label that ends in a digit gives its own digits up first."""
    text = text.rstrip(" *")
    run = re.search(r"\d+$", text)
    if not run:
        return None
    digits = run.group(0)
    label = row.label.replace(BOILER, "").rstrip()
    own = re.search(r"(\D)(\d+)$", label)
    if own:
        assert digits.startswith(own.group(2)) and text[run.start() - 1] == own.group(1), (row.label, text)
        digits = digits[len(own.group(2)):]
    if not digits:
        return None
    assert len(digits) <= 4, (row.label, text)
    return int(digits)


def extract(rows, decree, annex):
    """The points of the element rows of rows, in order, read from the table
    of the annex."""
    line = table_line(decree, annex)
    numbered = []  # (row, pattern of its number)
    group = None
    for row in rows:
        if row.level == 0:
            group = row
        pattern = number_pattern(row, group, decree, annex)
        if pattern is not None:
            numbered.append((row, pattern))
    texts = vyhlasky.rows_in_order(line, [pattern for _, pattern in numbered], where="%s annex %s" % (decree, annex))
    points = {id(row): trailing_points(text, row) for (row, _), (_, text) in zip(numbered, texts)}
    # Within each group the points found go to its element rows in order.
    values = []
    groups = []
    for row in rows:
        if row.level == 0:
            groups.append((row, []))
        groups[-1][1].append(row)
    shifted = []
    for head, members in groups:
        got = [points.get(id(r)) for r in members if points.get(id(r)) is not None]
        scored = [r for r in members if r.scored()]
        assert len(got) == len(scored), "%s annex %s group %s: %d points for %d rows" % (
            decree, annex, head.label, len(got), len(scored))
        if any(points.get(id(r)) is not None for r in members if not r.scored()) and len(scored) > 1:
            shifted.append(head.label)
        values += got
    return values, shifted


# ---------------------------------------------------------------- checks


def check(name, rows, values):
    scored = [r for r in rows if r.scored()]
    assert len(values) == len(scored), name
    by_id = {r.id: v for r, v in zip(scored, values)}
    for ident, printed in PRINTED.get(name, {}).items():
        assert by_id[ident] == printed, (name, ident, by_id[ident], printed)
    for chain in CHAINS.get(name, []):
        got = [by_id[i] for i in chain]
        assert all(a >= b for a, b in zip(got, got[1:])), (name, chain, got)
    for v in values:
        assert v is None or v > 0, (name, v)


def check_variants(before, after, rows):
    """393/1991 raised the points of every row; a point sticking to its label
    or given to the wrong row shows up here."""
    scored = [r for r in rows if r.scored()]
    for r, a, b in zip(scored, before, after):
        assert b >= a and b <= 10 * a, (r.id, r.label, a, b)


# ---------------------------------------------------------------- output


def points_array(name, values):
    lines = ["constexpr int %s[] = {" % name]
    cells = [str(v) if v is not None else MISSING for v in values]
    line = ""
    for cell in cells:
        if line and len(line) + len(cell) + 2 > 116:
            lines.append("    " + line.rstrip())
            line = ""
        line += cell + ", "
    if line:
        lines.append("    " + line.rstrip())
    lines.append("};")
    return "\n".join(lines)


def generate():
    tables = read_rows()
    arrays = {}
    shifted_groups = []
    for name, rows_name, decree, annex in TABLES:
        rows = tables[rows_name]
        scored = [r for r in rows if r.scored()]
        if decree is None:
            printed = PRINTED.get(name, {})
            values = [printed.get(r.id) for r in scored]
        else:
            values, shifted = extract(rows, decree, annex)
            shifted_groups += ["%s annex %s: %s" % (decree, annex, g) for g in shifted]
        check(name, rows, values)
        arrays[name] = values
    for annex, rows_name in (("1", "kPriloha1"), ("2", "kPriloha2"), ("3", "kPriloha3"), ("4", "kPriloha4")):
        check_variants(arrays["kBodyPriloha%sPred393" % annex], arrays["kBodyPriloha%sOd393" % annex],
                       tables[rows_name])
    assert shifted_groups == ["1991-393.md annex 1: 4. Stropy"], shifted_groups

    out = [vyhlasky.generated_header("body.py", [
        "182/1988 in the wording of 1991-01-21 (annex 3 as 316/1990 replaced it) and 393/1991 in the",
        "wording of 1993-01-01, annexes 1 to 4; annex 3 before 316/1990 and annex 5 carry only the points",
        "given with their rows.",
    ])]
    out.append("// The points of the element rows of each annex in row order; kBodyChybi where")
    out.append("// no text at hand gives them.")
    comments = {
        "kBodyPriloha1Pred393": "Annex 1 of 182/1988, for every decree before 393/1991.",
        "kBodyPriloha1Od393": "Annex 1 of 393/1991.",
        "kBodyPriloha2Pred393": "Annex 2 of 182/1988, for every decree before 393/1991.",
        "kBodyPriloha2Od393": "Annex 2 of 393/1991.",
        "kBodyPriloha3Pred316": "Annex 3 of 182/1988 before 316/1990: its wording is not at hand.",
        "kBodyPriloha3Pred393": "Annex 3 as 316/1990 replaced it, up to 393/1991.",
        "kBodyPriloha3Od393": "Annex 3 of 393/1991.",
        "kBodyPriloha4Pred393": "Annex 4 of 182/1988, for every decree before 393/1991.",
        "kBodyPriloha4Od393": "Annex 4 of 393/1991.",
        "kBodyPriloha5": "Annex 5 of 182/1988, repealed by 316/1990: its wording is not at hand.",
    }
    for name, _, _, _ in TABLES:
        out.append("")
        out.append("// " + comments[name])
        out.append(points_array(name, arrays[name]))
    return ("\n".join(out) + "\n").encode("utf-8")


def outputs():
    return {OUTPUT: generate}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
