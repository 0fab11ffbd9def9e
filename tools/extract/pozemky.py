"""Land: the location index of land and the building-land base prices of the
listed municipalities, decree 441/2013 as amended.

Sources (all in ../shared/decrees):
- 199/2014 (2014-199.md), item 29 "Příloha č. 3 zní": annex 3 tables 3 and 4,
  the wording from 199/2014 until 345/2015 replaced the annex.
- 345/2015 (2015-345.md), item 22 "Příloha č. 3 zní": annex 3 tables 3 and 4
  from 1 January 2016. 53/2016 (2016-53.md) replaces only annex 2 table 1, so
  345/2015's annex 3 also holds under 53/2016.
- Annex 2 table 1 (base prices of the listed municipalities, Kč/m2): 199/2014
  item 28 ("Příloha č. 2 zní"), 345/2015 item 21 (tables 1 and 2 replaced,
  from 1 January 2016), 53/2016 article I (table 1 replaced, from 12 February
  2016). The four columns of the table are flattened row-wise with the region
  heads among the rows; every entry is a name followed by its price, and the
  area numbers that end a name ("Praha - oblast 2, 3, 6,16 800") run into the
  price. An entry is split where its area numbers cover the town's areas once
  each with the rows around it; the split must be the only one.
- Not at hand: annex 3 and annex 2 of 441/2013 as first published (2014):
  2013-441.md, and zakony/2013/441-2013.md of the public repository (the same
  text, its only stored version), are the last wording (2026), after annex 3
  and annex 2 were replaced by 199/2014, 345/2015 and later decrees. Those
  values stay missing, except the few the program carries already.
- The guideline values of 419/2013 are not extracted: 2013-419.md is the
  wording of 2019, whose annex 2 has eight characteristics with other factors
  (1,01; 1,00; 0,80; 0,85; 0,80; 0,60; 0,50) where the modelled table has nine
  (1,03; 1; 0,8; 0,99; 0,98; 0,85; 0,85), and whose unit values start at
  105 731 where the modelled table starts at 62 845.

The band tables: the values of characteristics 1 to 11 (table 3, kinds 0 to
4, columns e to i) and 1 to 7 (table 4, kinds 5 to 9). Each band ends in a run
of five cells: a number with two decimals, "0", "-" (a band without value for
the kind) or a range "a až b" (the valuer enters the value between a and b);
the number of the next characteristic sticks to the last run of the previous
one. A run is split into exactly five cells; a run that splits more than one
way is left missing. The band texts and names are the program's own (they
differ from the decree's only in dashes and line breaks).

Export defects met and how they are handled:
- 199/2014 table 3, characteristic 7 band I: "-0,1 0" (a stray space) read as
  -0,10, the value 345/2015 prints.
- 345/2015 table 4: "0 až0,08", "0 až- 0,02", "0 až- 0,10" (spaces moved).
- 345/2015 table 3, characteristic 7 band II, column i: "0,01 až -0,06" where
  199/2014 prints "-0,01 až -0,06" for the same cell, and where every other
  cell of the band has both limits negative: a lost minus sign, read as
  -0,01 až -0,06.
- 345/2015 annex 2 table 1: the prices of Náchod and Litoměřice are not in the
  text (the names run into the next entry, "NáchodProstějov1 300"; the head
  "KRÁL. HRADECKÝ KRAJ" is lost as well); read again with read_file at offset
  9900 of zakony/2015/345-2015.md: the same. They stay missing for 345/2015.
  Its Ostrava areas 1, 3 and 10 read "104 180", split as 4 180 (199/2014 and
  53/2016 print 1 480); kept as printed.
- 199/2014 annex 2 table 1: "Domažlice1165" without the thousands space.

Values left missing: 345/2015 annex 2 rows Náchod and Litoměřice; every value
of 441/2013 as first published beyond those the program carried before.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import vyhlasky  # noqa: E402

SCRIPT = "pozemky.py"

# ---------------------------------------------------------------- band cells

_NUMBER = r"(?:-?\d,\d\d|0)"
# A run of cells: digits, commas, dashes and "až" with the spaces around it.
_RUN = re.compile(r"(?:[-\d,]| až |až )+")


def _cell_value(text):
    if text == "-":
        return ("nd",)
    if " až " in text:
        a, b = (float(x.replace(",", ".")) for x in text.split(" až "))
        return ("range", min(a, b), max(a, b))
    return ("value", float(text.replace(",", ".")))


def split_cells(run, count, tail):
    """Every way of reading run as count cells followed by tail (the number
    of the next characteristic, or "")."""
    if not run.endswith(tail):
        return []
    return vyhlasky.all_splits(run[:len(run) - len(tail)], count, _cells, dash=None)


_CELLS = [re.compile(p) for p in (r"-", r"%s až %s" % (_NUMBER, _NUMBER), r"-?\d,\d\d", r"0")]


def _cells(run, i):
    # Every cell that starts at i, not only the longest one; a dash is a
    # cell of its own, and starts a negative value as well.
    return [(m.end(), m.group(0)) for m in (c.match(run, i) for c in _CELLS) if m]


# The bands of each characteristic, from characteristic 1 (one band: the
# factors of the kinds) in the order of the table.
TABLE3_BANDS = [1, 7, 6, 3, 3, 7, 4, 4, 2, 3, 3]
TABLE4_BANDS = [1, 4, 3, 4, 3, 4, 3]
KINDS = 5

FIXES = {
    "2014-199.md": [("-0,1 0II.", "-0,10II.")],
    "2015-345.md": [
        ("0 až0,08", "0 až 0,08"),
        ("0 až- 0,02", "0 až -0,02"),
        ("0 až- 0,10", "0 až -0,10"),
        ("-0,01 až -0,030,01 až -0,06", "-0,01 až -0,03-0,01 až -0,06"),
    ],
}


def _fixed(name, text):
    for old, new in FIXES.get(name, []):
        if old not in text:
            raise AssertionError("%s: the defect %r is not in the text" % (name, old))
        text = text.replace(old, new, 1)
    return text


def table_body(annex_text, number):
    start = annex_text.index("**Tabulka č. %d**" % number)
    end = annex_text.index("Index polohy:", start)
    return annex_text[start:end]


def band_runs(body, bands):
    """The cells of every band of the table as [characteristic][band][kind]
    (a band None where its run splits more than one way)."""
    # The runs that end a band read as five cells, the last band of a
    # characteristic followed by the next one's number.
    runs = []
    for m in _RUN.finditer(body):
        run = m.group(0).lstrip(",")
        tails = [""] + [str(n) for n in range(2, len(bands) + 1)]
        ways = {t: split_cells(run, KINDS, t) for t in tails}
        ways = {t: w for t, w in ways.items() if w}
        if ways:
            runs.append((run, ways))
    expected = sum(bands)
    if len(runs) != expected:
        raise AssertionError("%d runs of values where the table has %d bands" % (len(runs), expected))
    table = []
    position = 0
    for index, count in enumerate(bands):
        characteristic = []
        for band in range(count):
            last = band == count - 1
            tail = str(index + 2) if last and index + 1 < len(bands) else ""
            run, ways = runs[position]
            position += 1
            if tail not in ways:
                raise AssertionError("characteristic %d band %d: %r does not end as expected" % (index + 1, band + 1, run))
            if len(ways[tail]) > 1:
                print("left missing, splits %d ways: %r" % (len(ways[tail]), run), file=sys.stderr)
                characteristic.append([None] * KINDS)
            else:
                characteristic.append([_cell_value(c) for c in ways[tail][0]])
        table.append(characteristic)
    return table


def location_tables(name):
    text = _fixed(name, vyhlasky.decree_text(name))
    annex = vyhlasky.annex(text, 3)
    t3 = band_runs(table_body(annex, 3), TABLE3_BANDS)
    t4 = band_runs(table_body(annex, 4), TABLE4_BANDS)
    return t3, t4


def _cpp_cell(cell):
    if cell is None:
        return "X"
    if cell[0] == "nd":
        return "ND"
    if cell[0] == "range":
        return "E(%s, %s)" % (vyhlasky.cpp_number(cell[1]), vyhlasky.cpp_number(cell[2]))
    return vyhlasky.cpp_number(cell[1])


def _cpp_table(symbol, table, max_bands):
    lines = ["constexpr TBunkaPasma %s[%d][%d][%d] = {" % (symbol, len(table) - 1, max_bands, KINDS)]
    for index, characteristic in enumerate(table[1:], start=2):
        lines.append("    // characteristic %d" % index)
        lines.append("    {")
        for band in characteristic:
            lines.append("        {%s}," % ", ".join(_cpp_cell(c) for c in band))
        lines.append("    },")
    lines.append("};")
    return lines


def _factors(t3, t4):
    cells = t3[0][0] + t4[0][0]
    assert all(c is not None and c[0] == "value" for c in cells), "a factor of characteristic 1 does not read"
    return [c[1] for c in cells]


def location_include():
    variants = [("199", "2014-199.md", "199/2014, item 29 (annex 3 replaced)"),
                ("345", "2015-345.md", "345/2015, item 22 (annex 3 replaced; 53/2016 keeps it)")]
    lines = []
    sources = []
    for symbol, name, source in variants:
        t3, t4 = location_tables(name)
        sources.append("441/2013 annex 3 tables 3 and 4 as worded by " + source)
        lines.append("")
        lines.append("// %s" % source)
        lines.append("constexpr double kFaktory%s[10] = {%s};" % (
            symbol, ", ".join(vyhlasky.cpp_number(v) for v in _factors(t3, t4))))
        lines += _cpp_table("kTabulka3Hodnoty%s" % symbol, t3, max(TABLE3_BANDS))
        lines += _cpp_table("kTabulka4Hodnoty%s" % symbol, t4, max(TABLE4_BANDS))
    header = vyhlasky.generated_header(SCRIPT, sources)
    header += ("// [characteristic from 2][band][kind within the table]; X a cell that does not read,\n"
               "// ND a band without value for the kind, E(min, max) a value the valuer enters.\n")
    return (header + "\n".join(lines) + "\n").encode("utf-8")


# ---------------------------------------------------------------- annex 2 table 1

_HEAD = re.compile(r"(?:HLAVNÍ MĚSTO PRAHA|[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ][A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ.]+ (?:[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]+ )?KRAJ|"
                   r"KRAJ VYSOČINA)")
_PRICE = re.compile(r"[1-9]\d{0,2}(?: \d{3})+|[1-9]\d*")


def _normal(name):
    name = re.sub(r"\s*-\s*", " - ", name)
    return re.sub(r"\s+", " ", name).strip()


def listed_rows():
    """The program's rows of the municipalities of 199/2014 and later, in
    order: (town, area number or None)."""
    source = (vyhlasky.ROOT / "decree" / "uPolohaOceneni.cpp").read_text(encoding="utf-8")
    block = source[source.index("kListedMunicipalities2014[] = {"):]
    block = block[:block.index("};")]
    rows = []
    for name in re.findall(r'\{0, "([^"]+)", -?\d+\}', block):
        m = re.fullmatch(r"(.+?) (\d+)", name)
        rows.append((m.group(1), int(m.group(2))) if m else (_normal(name), None))
    assert len(rows) == 166, "the list of 199/2014 and later has 166 rows, not %d" % len(rows)
    return rows


def _entries(body):
    """(name, the digits after it) of every entry, heads removed; a name whose
    price the text lacks runs into the next name and is split off at the
    capital letter ("NáchodProstějov1 300")."""
    body = _HEAD.sub("|", body)
    entries = []
    for m in re.finditer(r"([^\d|]+)(\d[\d, ]*)?", body):
        names = re.split(r"(?<=[a-záčďéěíňóřšťúůýž])(?=[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ])", m.group(1))
        entries += [(n, "") for n in names[:-1]]
        entries.append((names[-1], (m.group(2) or "").strip()))
    return entries


def _splits(numbers, areas):
    """Every reading of numbers as the town's areas followed by a price."""
    ways = []
    for i in range(len(numbers) + 1):
        head, price = numbers[:i], numbers[i:].strip()
        if not _PRICE.fullmatch(price):
            continue
        found = [int(a) for a in re.findall(r"\d+", head)]
        if not re.fullmatch(r"(?:\d+\s*,\s*)*\d+\s*,?\s*", head) or not all(a in areas for a in found):
            continue
        ways.append((found, int(price.replace(" ", ""))))
    return ways


def _cover(town, entries, areas):
    """The one reading of a town's entries whose areas cover each of the
    town's areas once: {area: price}."""
    found = []

    def walk(i, used, prices):
        if i == len(entries):
            if used == areas:
                found.append(dict(prices))
            return
        for numbers_, price in _splits(entries[i], areas):
            if used.isdisjoint(numbers_) and len(set(numbers_)) == len(numbers_):
                walk(i + 1, used | set(numbers_), prices + [(a, price) for a in numbers_])

    walk(0, set(), [])
    if len(found) != 1:
        raise AssertionError("%s: the areas %r split %d ways" % (town, entries, len(found)))
    return found[0]


def building_land_prices(name, table_text):
    rows = listed_rows()
    areas = {}
    for town, area in rows:
        if area is not None:
            areas.setdefault(town, set()).add(area)
    body = table_text[table_text.index("HLAVNÍ MĚSTO PRAHA"):]
    body = body[:body.index("\n")]
    prices = {}
    by_town = {}
    missing = []
    for raw_name, numbers in _entries(body):
        label = _normal(raw_name)
        town = _normal(re.sub(r"(?: - oblast| oblast -| - oblast,)?,?$", "", label))
        if town in areas:
            by_town.setdefault(town, []).append(numbers)
        elif not numbers:
            missing.append(town)
        elif _PRICE.fullmatch(numbers):
            prices[(town, None)] = int(numbers.replace(" ", ""))
        else:
            raise AssertionError("%s: %r has no price: %r" % (name, label, numbers))
    for town, entries in by_town.items():
        for area, price in _cover(town, entries, areas[town]).items():
            prices[(town, area)] = price
    values = [prices.pop(row, None) for row in rows]
    if prices:
        raise AssertionError("%s: rows the program does not list: %r" % (name, sorted(prices)))
    gaps = [rows[i][0] for i, v in enumerate(values) if v is None]
    if sorted(gaps) != sorted(missing):
        raise AssertionError("%s: rows without a price %r, names without one %r" % (name, gaps, missing))
    return values


def annex2_table1(name):
    text = vyhlasky.decree_text(name)
    if name == "2016-53.md":
        start = text.index("**Tabulka č. 1**")
        return text[start:text.index("Rozdělení obcí", start)]
    annex = vyhlasky.annex(text, 2) if name == "2014-199.md" else text[text.index("- 21. V příloze č. 2"):]
    start = annex.index("**Tabulka č. 1**")
    return annex[start:annex.index("Rozdělení obcí", start)]


def building_land_include():
    variants = [("199", "2014-199.md", "199/2014, item 28 (annex 2 replaced)"),
                ("345", "2015-345.md", "345/2015, item 21 (tables 1 and 2 of annex 2 replaced)"),
                ("53", "2016-53.md", "53/2016, article I (table 1 of annex 2 replaced)")]
    rows = listed_rows()
    columns = [building_land_prices(name, annex2_table1(name)) for _, name, _ in variants]
    sources = ["441/2013 annex 2 table 1 as worded by " + s for _, _, s in variants]
    header = vyhlasky.generated_header(SCRIPT, sources)
    header += "// One row per listed municipality or area, in the order of the program's list;\n"
    header += "// kNotGiven where the text gives no price.\n"
    lines = []
    for (symbol, _, source), values in zip(variants, columns):
        lines.append("")
        lines.append("// %s" % source)
        lines.append("constexpr std::array<double, %d> kBuildingLand%s{" % (len(rows), symbol))
        for (town, area), value in zip(rows, values):
            label = town if area is None else "%s %d" % (town, area)
            lines.append("    %s, // %s" % ("kNotGiven" if value is None else value, label))
        lines.append("};")
    return (header + "\n".join(lines) + "\n").encode("utf-8")


def outputs():
    return {
        "decree/gen/PasmaPolohyPozemku.inc": location_include,
        "decree/gen/ZakladniCenyStavebnichPozemku.inc": building_land_include,
    }


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
