"""The standard shares of the construction elements (152 tables), from the
share annexes of the valuation decrees, written as decree/gen/PodilyKonstrukci.inc;
the four tables that undo 127/1999 go to decree/gen/PodilyKonstrukci127.inc.
Every text is read from ../shared/decrees.

Sources and the periods their wording held
------------------------------------------
- 178/1994 annex 14, tables 1 to 4 (buildings, halls, family houses,
  recreation buildings). The text at hand is the wording after 295/1995; the
  amending decree 295/1995 (at hand, its point 60) rewrote only points 2 to 7
  of the annex, not its tables, so the tables held unchanged from 1994 to the
  end of 1997. They give the recreation tables of the bands "178/1994" and
  "295/1995" (4 columns each: not, or half, cellared / cellared, each with a
  roof allowing an attic or not); the two bands therefore hold equal tables.
  Its tables 1 to 3 are only compared with those of 279/1997 (below).
- 279/1997 annex 14 in its last wording (2002-07-19). Its amendments:
  127/1999 (1999-127.md, points 69 to 72) changed table 4 only,
  columns H and CH: the foundations and walls of H II and CH II, the walls of
  H I and CH I, and it struck the stair shares of H I, H II, CH I and CH II;
  173/2000 (2000-173.md, points 26 and 27) and 325/2002 (2002-325.md,
  point 4) changed only the text of the annex; 338/2001 (2001-338.md, point 36)
  added table 5 (minor buildings) and table 6 (garages). So tables 1 to 4
  hold from 1998 to 2002 (table 4 columns H and CH from 1999-07-01 on; the
  wording before is the last wording with the four changes of 127/1999 undone,
  the struck stair share being what the column sum of 1 leaves), tables 5
  and 6 from 2001-10-01 to 2002: no wording at hand gives garage or minor
  building shares before 338/2001, the band holds the table of 338/2001.
- 540/2002 annex 14 (last wording, 2007): its amendments 452/2003
  (2003-452.md, point 32: the column label CH becomes I, no value), 640/2004
  (2004-640.md), 617/2006 (2006-617.md, points 78 and 79: points of the text
  only) and 76/2007 (2007-76.md) left the tables as they are; they held
  2003-2007.
- 3/2008 annex 15 (wording of 2013): its amendments 456/2008, 460/2009
  (points 48 and 49: points of the text only), 364/2010, 387/2011 and
  450/2012 (2008-456.md to 2012-450.md) never replaced the annex or its
  tables; they held 2008-02-01 to 2013.
  Under 387/2011 (2012) the hall shares are therefore those of 3/2008.
- 441/2013 annex 21 (wording of 2026): 199/2014, 345/2015 and 53/2016 (at
  hand) do not touch it; its tables are value for value those of 3/2008.

Bands. The program keeps one table per key "before 540/2002" and one "from
540/2002" (to 53/2016, and under the principles regimes):
- from 540/2002: 3/2008 (in force longest, 2008-2013); 540/2002 and 441/2013
  are compared with it cell by cell and print the same values;
- before 540/2002: 279/1997 (1998-2002, longer than 178/1994); 178/1994
  prints other values in four cells (DIFFERENCES_178 below): family houses
  A, E, CH, L (types 0 and 2) stairs "-" and other 0,04 (279/1997: 0,01 and
  0,03), buildings B and O other (the misprints below). The program, which
  has one table for both, holds the values of 279/1997 also for 1994-1997;
- recreation types 14, 15, 18 and 19 before 540/2002: before 127/1999 and
  from it, as above.

Keys. Building and hall codes are the letters of the type tables (A 2740 ...
Z 2115; halls A 2055 ... M 2424), the base prices of annex 2 and 3 of
540/2002 and 3/2008. Family houses: column A,E,CH,L is the house with one
storey, not or half cellared (types 0 and 2), B,F,I,M with two (1 and 3),
C,G,J,N cellared with one (4), D,H,K,O cellared with two (5), as the price
table of annex 6 names the types. Recreation buildings: column I of a letter
is not or half cellared, II cellared; type = 2 x letter + column for A to H,
18 + column for I (CH in 279/1997), which has no roof allowing an attic.
Garages: A, B, C not cellared / cellared, types 0 to 5. Minor buildings: the
letters A to G are the types 0 to 6; from 540/2002 column II is the variant.
Rows are mapped to the program's elements by their names (the element name
lists of decree/uPodilyKonstrukci.h), abbreviations allowed; a row that maps
to no element stops the extraction.

Export defects met, and how handled
-----------------------------------
- values run together and stick to the item number: split by the known
  column count, 2 decimals before 540/2002 and 3 from it; some cells of the
  minor-building tables of 540/2002, 3/2008 and 441/2013 dropped their
  trailing zero ("0,080,092" = 0.08, 0.092): every share begins with "0,", so
  a cell of 2 decimals is taken where the next cell begins; every split is
  enumerated and one that does not stand alone stops the extraction (none);
- dashes for absent elements; "x)", "×)" and "×;" footnote marks of the
  minor-building roof ("podhled") are dropped;
- 279/1997 minor buildings "0f050,06": read 0,05 (338/2001, which added the
  table, prints "0,050,06"; the column sums to 1 with it);
- 279/1997 buildings, F, other ("0,0ó"): a digit lost; the column sum of 1
  gives 0.06, as 178/1994 prints;
- 279/1997 buildings, J, prefabricated cores "0, 04": blank dropped;
- 279/1997 recreation, stairs: 14 values, the four struck by 127/1999 (H I,
  H II, CH I, CH II) lost their dashes;
- 540/2002 buildings, prefabricated cores: only the value of J is printed;
  540/2002 halls "0.012": a decimal point;
- 3/2008 garages: "Klempířské0,019...0,017konstrukce", the label split around
  the values.

Misprints of the decrees (the texts, not the export)
----------------------------------------------------
- 279/1997 (table 5 of 338/2001) minor building G, walls: 0,29, in 338/2001
  too; column G then sums to 0.98. The program holds 0.31, with which the
  column sums to 1 (540/2002 prints 0.310 for G I), as the converter of old
  documents has always carried this table.
- 178/1994 buildings, other: B 0,05 and O 0,06 (279/1997: 0,03 and 0,05);
  the columns sum to 1.02 and 1.01. Only compared, not used.

Values left missing: none; every column of every table sums to 1.
"""

import re
import sys
from pathlib import Path

import vyhlasky

HEADER = vyhlasky.ROOT / "decree" / "uPodilyKonstrukci.h"
OUTPUT = "decree/gen/PodilyKonstrukci.inc"
OUTPUT_127 = "decree/gen/PodilyKonstrukci127.inc"

BUILDING_CODES = dict(zip("ABCDEFGHIJKLMNOPRSZ",
                          [2740, 2830, 2538, 2611, 2579, 2807, 2710, 2669, 2239, 1950,
                           2150, 2786, 3076, 3247, 2695, 2560, 2460, 2231, 2115]))
HALL_CODES = dict(zip("ABCDEFGHIJKLM",
                      [2055, 2029, 1996, 2379, 1620, 1731, 2311, 2348, 2124, 1599, 1468, 1930, 2424]))

UPPER = "A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"
LETTER = "A-Za-zÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"


class ExtractionError(Exception):
    pass


def check(condition, message):
    if not condition:
        raise ExtractionError(message)


# ---------------------------------------------------------------- element names


def element_names():
    """The program's element names by family, from the C++ header."""
    text = HEADER.read_text(encoding="utf-8")
    names = {}
    for family, array in (("building", "kBuildingElementNames"), ("hall", "kHallElementNames"),
                          ("house", "kFamilyHouseElementNames"), ("recreation", "kRecreationBuildingElementNames"),
                          ("garage", "kGarageElementNames"), ("minor", "kMinorBuildingElementNames")):
        m = re.search(array + r"\{\{(.*?)\}\};", text, re.S)
        check(m, "no %s in %s" % (array, HEADER))
        names[family] = re.findall(r'"([^"]*)"', m.group(1))
    return names


def words(label):
    """The words of a name, lower case, each with a flag: abbreviated."""
    label = re.sub(r"\([^)]*\)", " ", label)  # "Krov (podhled x)"
    label = re.sub(r"\s*-\s*", "-", label)  # "propan - butanu"
    out = []
    for w in label.lower().split():
        abbreviated = w.endswith((".", ","))
        w = w.strip(".,")
        if w:
            out.append((w, abbreviated))
    return out


def same_name(decree_label, program_name):
    a, b = words(decree_label), words(program_name)
    if "".join(w for w, _ in a) == "".join(w for w, _ in b):  # "Ú prava povrchů"
        return True
    if len(a) != len(b):
        return False
    for (x, xa), (y, ya) in zip(a, b):
        if x == y:
            continue
        if xa and y.startswith(x) or ya and x.startswith(y):
            continue
        return False
    return True


def element_of(label, names):
    """The element number (1-based) of a decree row among the program's names."""
    found = [i + 1 for i, n in enumerate(names) if n != "Přebývající konstrukce" and same_name(label, n)]
    check(len(found) == 1, "row %r maps to %s elements" % (label, found or "no"))
    return found[0]


# ---------------------------------------------------------------- tables of a text


def table_lines(annex_text):
    """The lines of the share tables in the annex, in order."""
    lines = []
    for line in annex_text.splitlines():
        if not re.match(r"(Čís|č\.Konstrukce)", line):
            continue
        if "životnost" in line or "Název" in line:
            continue
        lines.append(line)
    return lines


def clean_values(run, decree):
    run = run.replace("x)", "").replace("×)", "").replace("×;", "")
    if decree == "279/1997":
        run = run.replace("0f05", "0,05").replace("ó", "?")
    run = re.sub(r"(\d)\.(\d)", r"\1,\2", run)
    return re.sub(r"\s+", "", run)


def value_start(body):
    """Where the values of a row begin: a digit, or a dash standing for a value."""
    for i, c in enumerate(body):
        if c.isdigit():
            return i
        if c == "-":
            rest = body[i + 1:].lstrip()
            if not rest or rest[0].isdigit() or rest[0] == "-":
                return i
    return len(body)


def rows_of(line, count, decree):
    """The rows 1..count of a table line as (label, cleaned value run)."""
    starts = vyhlasky.rows_in_order(line, [r"%d\.?\s*(?=[%s])" % (i, UPPER) for i in range(1, count + 1)],
                                   where=str(decree))
    header = line[:starts[0][0].start()]
    rows = []
    for _, body in starts:
        at = value_start(body)
        label, run = body[:at], body[at:]
        trailing = re.search(r"[%s][%s\s]{2,}$" % (LETTER, LETTER), run)
        if trailing:
            label += " " + trailing.group(0)
            run = run[:trailing.start()]
        rows.append((label.strip(), clean_values(run, decree)))
    return header, rows


def splits(run, count, decimals):
    """Every way to read run as count cells: dashes or shares "0,dd[d]"."""
    token = re.compile(r"0,[\d?]{%s}" % ",".join(str(d) for d in (min(decimals), max(decimals))))

    def cells(text, at):
        for d in sorted(decimals, reverse=True):
            piece = text[at:at + 2 + d]
            if len(piece) == 2 + d and token.fullmatch(piece):
                yield at + 2 + d, piece

    return vyhlasky.all_splits(run, count, cells)


def units(cell, scale):
    """A share in units of 1/scale (None: absent, "?" a lost digit)."""
    if cell is None:
        return 0
    if "?" in cell:
        return "?"
    whole, frac = cell.split(",")
    return int(whole) * scale + int(frac.ljust(len(str(scale)) - 1, "0"))


class Table:
    """Columns of shares in units of 1/scale, by element number."""

    def __init__(self, decree, family, columns, scale):
        self.decree, self.family, self.columns, self.scale = decree, family, columns, scale
        self.values = {c: {} for c in columns}  # column -> element -> units
        self.elements = {}  # item number of the decree -> element


def read_table(lines, decree, family, names, columns, rows, decimals, scale, fixes=None, corrections=None,
               sums=None):
    """One decree table, which may be printed as several lines of columns.
    corrections: {(column, element): (printed, held)} in units of 1/scale;
    sums: the columns known not to sum to 1, with their sums."""
    table = Table(decree, family, [c for part in columns for c in part], scale)
    for line, part in zip(lines, columns):
        header, parsed = rows_of(line, rows, decree)
        for number, (label, run) in enumerate(parsed, start=1):
            if fixes and (number, tuple(part)) in fixes:
                cells = fixes[(number, tuple(part))](run)
            else:
                found = splits(run, len(part), decimals)
                check(len(found) == 1, "%s %s row %d (%s): %d ways to read %r" %
                      (decree, family, number, label, len(found), run))
                cells = found[0]
            element = element_of(label, names)
            check(table.elements.setdefault(number, element) == element, "%s: row %d" % (decree, number))
            part_table = dict(zip(part, cells))
            for column in part:
                check(element not in table.values[column], "%s: element %d twice" % (decree, element))
                table.values[column][element] = units(part_table[column], scale)
    for (column, element), (printed, held) in (corrections or {}).items():
        check(table.values[column][element] == printed, "%s: %s %d is not %d" % (decree, column, element, printed))
        table.values[column][element] = held
    # A lost digit is what the column sum of 1 leaves.
    for column in table.columns:
        lost = [e for e, v in table.values[column].items() if v == "?"]
        if lost:
            check(len(lost) == 1, "%s: more than one lost digit in %s" % (decree, column))
            rest = sum(v for v in table.values[column].values() if v != "?")
            table.values[column][lost[0]] = scale - rest
            check(0 < scale - rest < scale // 10, "%s: the lost digit of %s does not fit" % (decree, column))
    for column in table.columns:
        total = sum(table.values[column].values())
        check(total == (sums or {}).get(column, scale), "%s %s column %s sums to %d/%d" % (decree, family, column, total, scale))
    return table


def lines_of(name, annex_number):
    text = vyhlasky.decree_text(name)
    return table_lines(vyhlasky.annex(text, annex_number))


def letters(text):
    return list(text)


def pairs(letters_):
    return [(l, c) for l in letters_ for c in ("I", "II")]


# ---------------------------------------------------------------- the decrees


def from_540_tables(name, decree, annex_number, names):
    """The six tables of 540/2002, 3/2008 or 441/2013."""
    lines = lines_of(name, annex_number)
    d = {}
    if decree == "540/2002":
        check(len(lines) == 6, "%s: %d table lines" % (decree, len(lines)))
        b, h, r, c, m, g = ([x] for x in lines)
        bcols = [letters("ABCDEFGHIJKLMNOPRSZ")]
        hcols = [letters("ABCDEFGHIJKLM")]
        ccols = [pairs(["A", "B", "C", "D", "E", "F", "G", "H", "I"])]
        mcols = [pairs(list("ABCDEFG"))]
        # Only the value of J is printed in the row of prefabricated cores.
        def cores(run):
            check(splits(run, 1, (3,)) == [["0,037"]], "%s cores: %r" % (decree, run))
            return [None] * 9 + ["0,037"] + [None] * 9
        bfix = {(26, tuple(bcols[0])): cores}
    else:
        check(len(lines) == 10, "%s: %d table lines" % (decree, len(lines)))
        b, h, r, c, m, g = lines[0:2], lines[2:4], lines[4:5], lines[5:7], lines[7:9], lines[9:10]
        bcols = [letters("ABCDEFGHI"), letters("JKLMNOPRSZ")]
        hcols = [letters("ABCDEF"), letters("GHIJKLM")]
        ccols = [pairs(list("ABCDE")), pairs(list("FGHI"))]
        mcols = [pairs(list("ABCD")), pairs(list("EFG"))]
        bfix = None
    d["building"] = read_table(b, decree, "building", names["building"], bcols, 26, (3,), 1000, bfix)
    d["hall"] = read_table(h, decree, "hall", names["hall"], hcols, 25, (3,), 1000)
    d["house"] = read_table(r, decree, "house", names["house"], [["A", "B", "C", "D"]], 26, (3,), 1000)
    d["recreation"] = read_table(c, decree, "recreation", names["recreation"], ccols, 22, (3,), 1000)
    d["minor"] = read_table(m, decree, "minor", names["minor"], mcols, 12, (3, 2), 1000)
    d["garage"] = read_table(g, decree, "garage", names["garage"], [pairs(list("ABC"))], 12, (3,), 1000)
    return d


def tables_before_540(name, decree, count, names, building_sums=None):
    """The table lines of 178/1994 or 279/1997 with their buildings, halls and
    family houses, which both print alike (2 decimals, buildings A to S)."""
    lines = lines_of(name, "14")
    check(len(lines) == count, "%s: %d table lines" % (decree, len(lines)))
    d = {"building": read_table(lines[0:1], decree, "building", names["building"],
                                [letters("ABCDEFGHIJKLMNOPRS")], 26, (2,), 100, sums=building_sums),
         "hall": read_table(lines[1:2], decree, "hall", names["hall"], [letters("ABCDEFGHIJKLM")], 25, (2,), 100),
         "house": read_table(lines[2:3], decree, "house", names["house"], [["A", "B", "C", "D"]], 26, (2,), 100)}
    return lines, d


def tables_279(names):
    lines, d = tables_before_540("1997-279.md", "279/1997", 6, names)
    ccols = [pairs(["A", "B", "C", "D", "E", "F", "G", "H", "I"])]

    # The four stair shares struck by 127/1999 lost their dashes.
    def stairs(run):
        found = splits(run, 14, (2,))
        check(len(found) == 1, "279/1997 stairs: %r" % run)
        return found[0] + [None] * 4

    d["recreation"] = read_table(lines[3:4], "279/1997", "recreation", names["recreation"], ccols, 22, (2,), 100,
                                 {(9, tuple(ccols[0])): stairs})
    # G, walls: printed 0,29 (so too in 338/2001), and the column sums to 0.98.
    d["minor"] = read_table(lines[4:5], "279/1997", "minor", names["minor"], [letters("ABCDEFG")], 12, (2,), 100,
                            corrections={("G", 2): (29, 31)})
    d["garage"] = read_table(lines[5:6], "279/1997", "garage", names["garage"], [pairs(list("ABC"))], 12, (2,), 100)
    return d


def tables_178(names):
    # Buildings, other: B 0,05 and O 0,06 where 279/1997 prints 0,03 and
    # 0,05; the columns sum to 1.02 and 1.01.
    lines, d = tables_before_540("1994-178.md", "178/1994", 4, names, building_sums={"B": 102, "O": 101})
    # Not or half cellared / cellared, each with a roof allowing an attic or not.
    d["recreation"] = read_table(lines[3:4], "178/1994", "recreation", names["recreation"],
                                 [[("I", "attic"), ("I", "flat"), ("II", "attic"), ("II", "flat")]], 22, (2,), 100)
    return d


def before_127(table_279):
    """Table 4 of 279/1997 as it read before 127/1999 changed columns H and CH."""
    text = vyhlasky.decree_text("1999-127.md")
    values = {c: dict(v) for c, v in table_279.values.items()}
    struck = []
    for m in re.finditer(r"V příloze č\. 14 tabulce č\. 4 položce č\. (\d+) ve sloupcích (.+?) se "
                         r"(?:číslo „(\d,\d\d)“ nahrazuje číslem „(\d,\d\d)“|čísla (.+?) zrušují)", text):
        item, columns = int(m.group(1)), re.split(r",\s*|\s+a\s+", m.group(2))
        columns = [tuple(c.split()) for c in columns]
        columns = [("I" if c[0] == "CH" else c[0], c[1]) for c in columns]  # CH is I from 540/2002 on
        element = table_279.elements[item]
        for column in columns:
            if m.group(3):
                check(values[column][element] == units(m.group(4), 100), "127/1999: %s %d" % (column, item))
                values[column][element] = units(m.group(3), 100)
            else:
                check(values[column][element] == 0, "127/1999: struck %s %d" % (column, item))
                struck.append((column, element, [units(x, 100) for x in re.findall(r"\d,\d\d", m.group(5))]))
    check(len(struck) == 4, "127/1999: %d struck cells" % len(struck))
    for column, element, named in struck:
        values[column][element] = 100 - sum(values[column].values())
        check(values[column][element] in named, "127/1999: the struck share of %s" % (column,))
    return values


# Cells in which 178/1994 prints other values than 279/1997 (family, column,
# element: 178/1994, 279/1997, in hundredths).
DIFFERENCES_178 = {
    ("building", "B", 25): (5, 3),
    ("building", "O", 25): (6, 5),
    ("house", "A", 11): (0, 1),
    ("house", "A", 26): (4, 3),
}

ELEMENT_NAMES = {}


def differences(a, b):
    out = {}
    for column in a.columns:
        for element in set(a.values[column]) | set(b.values[column]):
            x, y = a.values[column].get(element, 0), b.values[column].get(element, 0)
            if x != y:
                out[(a.family, column, element)] = (x, y)
    return out


# ---------------------------------------------------------------- the register


def register(names, with_127=True):
    """The 152 tables in register order: (family, band, key, values, source).
    Without with_127 the four tables read off 127/1999 have values None, so
    that the rest does not wait for a text kept outside the decree folder."""
    t3 = from_540_tables("2008-3.md", "3/2008", "15", names)
    for other in (from_540_tables("2002-540.md", "540/2002", "14", names),
                  from_540_tables("2013-441.md", "441/2013", "21", names)):
        for family in t3:
            diff = differences(other[family], t3[family])
            check(not diff, "%s differs from 3/2008: %s" % (other[family].decree, diff))
    t279 = tables_279(names)
    t178 = tables_178(names)
    found = {}
    for family in ("building", "hall", "house"):
        found.update(differences(t178[family], t279[family]))
    check(found == DIFFERENCES_178, "178/1994 and 279/1997 differ in %s" % found)
    old_recreation = before_127(t279["recreation"]) if with_127 else None

    count = {"building": 30, "hall": 30, "house": 30, "recreation": 26, "garage": 16, "minor": 16}
    count.update(Building=30, Hall=30, FamilyHouse=30, RecreationBuilding=26, Garage=16, MinorBuilding=16)

    def row(family, values, scale):
        out = [0] * count[family]
        for element, v in values.items():
            out[element - 1] = v
        return [v / scale for v in out]

    s279 = "279/1997 annex 14 (1998-2002)"
    s3 = "3/2008 annex 15, as 540/2002 annex 14 and 441/2013 annex 21"
    tables = []

    def add(family, band, key, table, column, source):
        tables.append((family, band, key, row(family, table.values[column], table.scale), source))

    for band, source, tabs in (("Before540of2002", s279, t279), ("From540of2002", s3, t3)):
        for letter, code in BUILDING_CODES.items():
            if letter in tabs["building"].columns:
                add("Building", band, code, tabs["building"], letter, source + ", type " + letter)
    for band, source, tabs in (("Before540of2002", s279, t279), ("From540of2002", s3, t3)):
        for letter, code in HALL_CODES.items():
            add("Hall", band, code, tabs["hall"], letter, source + ", type " + letter)
    houses = {0: "A", 1: "B", 4: "C", 5: "D"}
    labels = {"A": "A, E, CH, L", "B": "B, F, I, M", "C": "C, G, J, N", "D": "D, H, K, O"}
    for band, source, tabs in (("Before540of2002", s279, t279), ("From540of2002", s3, t3)):
        for key, column in houses.items():
            add("FamilyHouse", band, key, tabs["house"], column, source + ", types " + labels[column])
    r178 = {0: ("I", "attic"), 1: ("II", "attic"), 2: ("I", "flat"), 3: ("II", "flat")}
    for band in ("Decree178of1994", "Decree295of1995"):
        for key, column in r178.items():
            add("RecreationBuilding", band, key, t178["recreation"], column,
                "178/1994 annex 14 table 4 (1994-1997), %s cellared, %s" %
                ("not or half" if column[0] == "I" else "", "attic" if column[1] == "attic" else "no attic"))

    def recreation_column(key):
        letter = "ABCDEFGH"[key // 2] if key < 16 else "I"
        return (letter, ("I", "II")[key % 2])

    for key in range(14):
        c = recreation_column(key)
        add("RecreationBuilding", "Before540of2002", key, t279["recreation"], c, s279 + ", type %s %s" % c)
    for key in (14, 15, 18, 19):
        c = recreation_column(key)
        name = "CH" if c[0] == "I" else c[0]
        tables.append(("RecreationBuilding", "Before127of1999", key,
                       row("recreation", old_recreation[c], 100) if old_recreation else None,
                       "279/1997 annex 14 before 127/1999 (1998 to 1999-06), type %s %s" % (name, c[1])))
    for key in (14, 15, 18, 19):
        c = recreation_column(key)
        name = "CH" if c[0] == "I" else c[0]
        add("RecreationBuilding", "From127of1999Before540of2002", key, t279["recreation"], c,
            "279/1997 annex 14 after 127/1999 (1999-07 to 2002), type %s %s" % (name, c[1]))
    for key in list(range(16)) + [18, 19]:
        c = recreation_column(key)
        add("RecreationBuilding", "From540of2002", key, t3["recreation"], c, s3 + ", type %s %s" % c)
    garage = [("A", "I"), ("A", "II"), ("B", "I"), ("B", "II"), ("C", "I"), ("C", "II")]
    s338 = "279/1997 annex 14 table 6 of 338/2001 (2001-10 to 2002)"
    for band, source, tabs in (("Before540of2002", s338, t279), ("From540of2002", s3, t3)):
        for key, c in enumerate(garage):
            add("Garage", band, key, tabs["garage"], c,
                source + ", type %s %s" % (c[0], "not cellared" if c[1] == "I" else "cellared"))
    s338 = "279/1997 annex 14 table 5 of 338/2001 (2001-10 to 2002)"
    for key, letter in enumerate("ABCDEFG"):
        add("MinorBuilding", "Before540of2002", key, t279["minor"], letter, s338 + ", type " + letter)
    for band, variant in (("From540of2002", "I"), ("From540of2002Variant", "II")):
        for key, letter in enumerate("ABCDEFG"):
            add("MinorBuilding", band, key, t3["minor"], (letter, variant), s3 + ", type %s %s" % (letter, variant))
    check(len(tables) == 152, "%d tables" % len(tables))
    return tables


# ---------------------------------------------------------------- the C++ file


def table_name(family, band, key):
    return "kShares%s%s_%d" % (family, band, key)


def table_definitions(tables):
    out = []
    for family, band, key, values, source in tables:
        out.append("// %s" % source)
        out.append("constexpr double %s[%d] = {%s};" % (table_name(family, band, key), len(values),
                                                      ", ".join(vyhlasky.cpp_number(v) for v in values)))
    return out


def cpp(tables):
    """The register; the tables of 127/1999 are defined in OUTPUT_127."""
    out = [vyhlasky.generated_header("podily.py", [
        "178/1994 annex 14, 279/1997 annex 14 (with 127/1999 and 338/2001), 540/2002 annex 14,",
        "3/2008 annex 15, 441/2013 annex 21. Included by decree/uPodilyKonstrukci.cpp after",
        "PodilyKonstrukci127.inc.",
    ])]
    out.append("")
    out.extend(table_definitions([t for t in tables if t[1] != "Before127of1999"]))
    out.append("")
    out.append("constexpr std::array<TShareTableSlot, %d> kShareTables{{" % len(tables))
    for family, band, key, values, source in tables:
        out.append("    {{TShareFamily::%s, TShareBand::%s, %d}, %s}," % (family, band, key,
                                                                      table_name(family, band, key)))
    out.append("}};")
    return ("\n".join(out) + "\n").encode("utf-8")


def cpp_127(tables):
    out = [vyhlasky.generated_header("podily.py", [
        "279/1997 annex 14 table 4 before 127/1999 changed it. Included by decree/uPodilyKonstrukci.cpp.",
    ])]
    out.append("")
    out.extend(table_definitions([t for t in tables if t[1] == "Before127of1999"]))
    return ("\n".join(out) + "\n").encode("utf-8")


def outputs():
    def names():
        if not ELEMENT_NAMES:
            ELEMENT_NAMES.update(element_names())
        return ELEMENT_NAMES

    return {OUTPUT: lambda: cpp(register(names(), with_127=False)),
            OUTPUT_127: lambda: cpp_127(register(names()))}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
