"""Base prices of the decree comparison methods of garages, flats and
cottages: the first method (a base price ZC and a price-range coefficient
per wear band, decrees 452/2003 to 76/2007) and the index method (one base
price per location, 3/2008 as amended by 456/2008 to 441/2013 as amended by
345/2015, but 441/2013 itself). Writes decree/gen/PorovnavaciCenyZmen.inc
from the amending decrees 452/2003, 456/2008, 460/2009, 364/2010 and
387/2011 and decree/gen/PorovnavaciCeny.inc from the other texts, all in
../shared/decrees.

Sources, wording and the decree period each gives:
- 452/2003 (2004): annex 16 table 1 (garages), annex 17 table 1 (flats),
  new annex 17a tables 1a to 1d (cottages by type group, garden cottages):
  items 33, 34 and 46 of 2003-452.md. Annex 17a did not exist before
  452/2003, so the cottage tables hold from 452/2003 only.
- 640/2004 (2005 to 2006): items 33, 34 and 39 of 2004-640.md.
- 617/2006 and 76/2007 (2007 to 31.1.2008): annexes 16, 17 and 17a of
  2002-540.md, the last wording of 540/2002. 76/2007 changed only annex 36
  (2007-76.md), and the tables differ from those of 640/2004, so this
  wording is the one 617/2006 gave.
- 3/2008 as amended by 456/2008 (2009): annexes 18, 19, 20 and 20a table 1
  replaced by items 66, 68, 69 and 70 of 456/2008 (2008-456.md). The index
  method came with 456/2008; the first method of 3/2008's own wording (2008)
  is not at hand.
- 3/2008 as amended by 460/2009 (2010), 364/2010 (2011) and 387/2011
  (2012): each replaced table 1 of annexes 18, 19, 20 and 20a, so each
  holds for its year only: items 50, 55, 56 and 57 of 2009-460.md, items 45,
  48, 49 and 50 of 2010-364.md and items 19 to 22 of 2011-387.md.
- 3/2008 as amended by 450/2012 (2013): annexes 18, 19, 20 and 20a of
  2008-3.md, the last wording. 450/2012 replaced table 1 of all four
  (items 29 to 32 of 2012-450.md).
- 441/2013 as amended by 199/2014 (2015) and by 345/2015 (2016 on; 53/2016
  changed only annex 2): table 1 of annexes 24 (family houses), 25
  (cottages), 26 (garages) and 27 (flats), items 30 to 33 of 2014-199.md and
  23 to 26 of 2015-345.md. 2013-441.md is the wording of 2026, whose annexes
  24 to 27 later amendments replaced again (its Praha garage price is 20 691
  against 7 062), so 441/2013's own wording (2014) is not at hand.
Not at hand, so missing: the first method before 452/2003 (the repository
holds 540/2002 only in its last wording, whose annexes 16 and 17 452/2003
replaced; 279/1997 has no such tables) and under 3/2008 (2008: 456/2008
replaced table 1 of annexes 18 to 20a, and only the last wording of 3/2008
is stored); the index method of 441/2013 itself. Where the program quotes
single values of those tables they stay in uSmerneHodnoty.cpp.

Export defects met: thousands separators lost ("212600,27" is 21 260 and
0,27; "7062"), prices stuck to the labels, decimal points for commas
("6670.35"), price-range coefficients with one decimal ("1 8530,31 4920,28"
is 1 853 and 0,3, then 1 492 and 0,28), repeated table heads and the note
"Oblast katastrálních území podle přílohy č. 36." inside the tables, Brno
before Jihomoravský kraj in 617/2006, the garden-cottage table of 617/2006
titled as the cottage table, the two- and four-column tables of 199/2014
and 345/2015 flattened row by row (columns of 47 and 49 cells, and of 46,
45, 44 and 40), the table heads repeated at each page of 387/2011, the
garage table of 460/2009 printed out of order (Olomoucký kraj between
Jihomoravský and Plzeňský kraj, three of its bands printed a second time
after Ústecký kraj, which are dropped), "2 001 10 000" without its dash in
364/2010. A first-method row is split into its price and coefficient
pairs on the coefficients (0,dd): the two-decimal reading is taken when its
prices fall with the wear band; otherwise the one reading with one-decimal
coefficients whose prices fall, if exactly one does; a two-decimal reading
that fails the grouping or the ranges (ZC, coefficient 0,15 to 0,75) gives
way to the only other reading left, else the row stays missing. Two rows
were read so: 617/2006 garages, Karlovarský kraj 10 001 - 50 000, and
617/2006 flats, BRNO 1 ("33 0560,429 8560,45..." is 33 056 and 0,4, then
29 856 and 0,45). A location without a price ("-" or nothing) has the price
0, as the decree gives none; so have the rows the program lists but the
decree does not (the first band of Jihomoravský kraj without Brno). The
tables of 460/2009 to 387/2011 mark every location without a price with
"-", so there a label followed by nothing lost its price and stays missing.

Left missing (python3 porovnavaci.py --list):
- 617/2006 garages, Karlovarský kraj 2 001 - 10 000: "1 5650,91 2870,3..."
  gives the coefficient 0,9 or 0,91, beyond the range, whichever way read.
- 617/2006 garages, BRNO 9: "1 5240311 0400,30" lost a decimal comma.
- 617/2006 garden cottages, PRAHA 24: "3 06200,30..." splits two ways.
- 456/2008 family houses, Luhačovice: "3 5141 " (a stray digit).
- 199/2014 garages, Jihomoravský kraj nad 10 000: "18321", beyond the range
  of the table (345/2015 gives 1 553 for the row).
- 460/2009 garages, Jihočeský kraj 10 001 - 50 000, 2 001 - 10 000 and do
  2 000: not printed ("JIHOČESKÝ KRAJ nad 50 000 obyvatel 2 633LIBERECKÝ").
- 364/2010 family houses, Ostrava 4: "Ostrava 4 Ostrava 5 3 623".
- 387/2011 flats, Chomutov: "ChomutovLitoměřice19 796".
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import vyhlasky  # noqa: E402

OUTPUT = "decree/gen/PorovnavaciCeny.inc"
OUTPUT_CACHED = "decree/gen/PorovnavaciCenyZmen.inc"
# The tables of the amending decrees, written to OUTPUT_CACHED.
CACHED = {"452of2003", "456of2008", "460of2009", "364of2010", "387of2011"}

# ---------------------------------------------------------------- labels

def rx(pattern):
    return re.compile(pattern, re.I)


HEADS = {
    "praha": r"(?:HLAVNÍ MĚSTO PRAHA|Hl\. m(?:\.|ěsto) Praha)",
    "stc": r"STŘEDOČESKÝ KRAJ",
    "jhc": r"JIHOČESKÝ KRAJ",
    "plz": r"PLZE[ŇN]SKÝ KRAJ",
    "kv": r"KARLOVARSKÝ KRAJ",
    "ust": r"ÚSTECKÝ KRAJ",
    "lib": r"LIBERECKÝ KRAJ",
    "hk": r"KRÁL(?:OV[ÉE]HRADECKÝ|\. HRADECKÝ) KRAJ",
    "par": r"PARDUBICKÝ KRAJ",
    "vys": r"(?:KRAJ VYSOČINA|VYSOČINA(?: KRAJ)?)",
    "jmk": r"JIHOMORAVSKÝ ?KRAJ(?:\s*[-–]\s*\(KROMĚ BRNA\))?",
    "brno": r"BRNO(?! ?\d)",
    "olo": r"OLOMOUCKÝ KRAJ",
    "zl": r"ZLÍNSKÝ KRAJ",
    "msk": r"MORAVSKOSLEZSKÝ KRAJ",
}

BAND = [
    r"(?:nad 50 ?000|50 ?000 a vícev?)(?: obyvatel)?",
    r"(?:nad )?10 ?00[01]\s*(?:[-–]|do)\s*(?:49 ?999|50 ?000)(?: obyvatel)?",
    # 364/2010 prints one "2 001 10 000" without its dash.
    r"(?:nad )?2 ?00[01]\s*(?:[-–]|do)?\s*(?:9 ?999|10 ?000)(?: obyvatel)?",
    r"do (?:2 ?000|1 ?999)\s*(?:obyvatel)?",
]
# Jihomoravský kraj without Brno, index method from 460/2009.
BAND_JMK_OVER_10000 = r"nad 10 ?000(?: obyvatel)?"


def numbered(name, first, last):
    return [r"%s %d\s*\**" % (name, n) for n in range(first, last + 1)]


def districts(*names):
    return [re.escape(n).replace(r"\ ", r"\s*") + r"\s*\**" for n in names]


PRAGUE_EAST = r"Praha\s*[-–]\s*východ\s*\**"
PRAGUE_WEST = r"Praha\s*[-–]\s*západ\s*\**"

DISTRICTS = {
    "stc": districts("Benešov", "Beroun", "Kladno", "Kolín", "Kutná Hora", "Mělník", "Mladá Boleslav",
                     "Nymburk", "Poděbrady")[:9] + [PRAGUE_EAST, PRAGUE_WEST] + districts("Příbram", "Rakovník"),
    "jhc": districts("České Budějovice", "Český Krumlov", "Jindřichův Hradec", "Písek", "Prachatice",
                     "Strakonice", "Tábor"),
    "plz": numbered("Plzeň", 1, 3) + districts("Domažlice", "Klatovy", "Rokycany", "Tachov"),
    "kv": numbered("Karlovy Vary", 1, 4) + [r"Cheb\s*\**", r"Františkovy lázně\s*\**", r"Mariánské lázně\s*\**",
                                             r"Sokolov\s*\**"],
    "ust": districts("Děčín", "Chomutov", "Litoměřice", "Louny", "Most", "Teplice", "Ústí nad Labem"),
    "lib": districts("Česká Lípa", "Jablonec nad Nisou", "Liberec", "Semily"),
    "hk": districts("Hradec Králové", "Jičín", "Náchod") + [r"Rychnov nad Kn\.?"] + districts("Trutnov"),
    "par": districts("Chrudim", "Pardubice", "Svitavy", "Ústí nad Orlicí"),
    "vys": districts("Havlíčkův Brod", "Jihlava", "Pelhřimov", "Třebíč", "Žďár nad Sázavou"),
    "olo": districts("Jeseník", "Olomouc", "Prostějov", "Přerov", "Šumperk"),
    "zl": districts("Kroměříž", "Luhačovice", "Uherské Hradiště", "Vsetín", "Zlín"),
}
REGIONS = ["praha", "stc", "jhc", "plz", "kv", "ust", "lib", "hk", "par", "vys", "jmk", "olo", "zl", "msk"]


def band_region(key, bands=(0, 1, 2, 3)):
    return [("h", HEADS[key], None)] + [("v", BAND[b], (key, b)) for b in bands]


def numbered_cells(name, key, last, first=1, star=r"\s*\**"):
    """Cells "PRAHA 1" to "PRAHA <last>"; those before first are read and
    dropped (the cottage tables give no price to PRAHA 1 to 3 and BRNO 1,
    which the program does not list)."""
    return [("v" if n >= first else "x", r"%s %d%s" % (name, n, star), (key, n - first)) for n in range(1, last + 1)]


def first_method_cells(praha_first, brno_first, brno_before_south_moravia):
    """The rows of a first-method table in the decree's order: Praha, the
    regions by bands, Brno after Jihomoravský kraj (452/2003, 640/2004) or
    before it, the region then without its first band (617/2006)."""
    cells = [("h", HEADS["praha"], None)] + numbered_cells("PRAHA", "praha", 28, praha_first, "")
    for key in REGIONS[1:10]:
        cells += band_region(key)
    brno = [("h", r"Brno(?! ?\d)", None)] + numbered_cells("BRNO", "brno", 12, brno_first, "")
    if brno_before_south_moravia:
        cells += brno + [("h", HEADS["jmk"] + r"(?: BEZ BRNA)?", None)] + [("v", BAND[b], ("jmk", b)) for b in (1, 2, 3)]
    else:
        cells += band_region("jmk") + brno
    for key in REGIONS[11:]:
        cells += band_region(key)
    return cells


def first_method_rows(praha, brno):
    """The program's rows: Praha, regions 1 to 10 by bands, Brno, the rest."""
    keys = [("praha", n) for n in range(praha)]
    keys += [(key, b) for key in REGIONS[1:11] for b in range(4)]
    keys += [("brno", n) for n in range(brno)]
    keys += [(key, b) for key in REGIONS[11:] for b in range(4)]
    return keys


def index_band_cells(praha, brno, jmk_bands):
    """Garages and cottages of the index method: Praha, nine regions by
    bands, Brno, Jihomoravský kraj without Brno, three regions by bands."""
    cells = [("h", HEADS["praha"], None)] + numbered_cells("PRAHA", "praha", praha)
    for key in REGIONS[1:10]:
        cells += band_region(key)
    cells += [("h", HEADS["brno"], None)] + numbered_cells("BRNO", "brno", brno)
    cells += [("h", HEADS["jmk"], None)] + [("v", b, ("jmk", i + 1)) for i, b in enumerate(jmk_bands)]
    for key in REGIONS[11:]:
        cells += band_region(key)
    return cells


def index_band_rows(praha, brno):
    keys = [("praha", n) for n in range(praha)]
    keys += [(key, b) for key in REGIONS[1:10] for b in range(4)]
    keys += [("brno", n) for n in range(brno)]
    keys += [(key, b) for key in REGIONS[10:] for b in range(4)]
    return keys


def index_district_cells(praha, brno):
    """Flats and family houses of the index method: the districts and bands
    of each region in the order of the program's location lists."""
    cells = []
    for key in REGIONS:
        cells.append(("h", HEADS[key], None))
        if key == "praha":
            labels = [r"Praha %d\s*\**" % n for n in range(1, praha + 1)]
        elif key == "jmk":
            labels = [r"Brno %d\s*\**" % n for n in range(1, brno + 1)]
            labels += districts("Blansko", "Břeclav", "Hodonín", "Vyškov", "Znojmo")
        elif key == "msk":
            labels = [r"Ostrava %d\s*\**" % n for n in range(1, 13)]
            labels += districts("Bruntál", "Frýdek-Místek", "Havířov", "Karviná", "Nový Jičín", "Opava")
        else:
            labels = list(DISTRICTS[key])
        if key != "praha":
            labels += [BAND[b] for b in ((2, 3) if key == "jhc" else (1, 2, 3))]
        cells += [("v", label, (key, i)) for i, label in enumerate(labels)]
    return cells


def index_district_rows(praha, brno):
    return [c[2] for c in index_district_cells(praha, brno) if c[0] == "v"]


def interleave(cells, lengths):
    """The order in which a table of columns of the given lengths (cells in
    reading order, column after column) was flattened row by row."""
    assert sum(lengths) == len(cells), (sum(lengths), len(cells))
    columns, start = [], 0
    for n in lengths:
        columns.append(cells[start:start + n])
        start += n
    return [col[r] for r in range(max(lengths)) for col in columns if r < len(col)]


# ---------------------------------------------------------------- reading

NOISE = [
    re.compile(r"Technické a morální opotřebení.*?0123456(?:78)?", re.S),
    re.compile(r"Oblast katastrálních území podle přílohy č\. 36\.\s*"),
    # Table heads repeated at each page of 387/2011.
    re.compile(r"Kraj v členění na vyjmenované obce a velikostní kategorie obcí podle počtu obyvatel a oblastí"
               r" Index\. prům\. cena \(Kč/m[23]\)\s*"),
    re.compile(r"Kraj/\(obec\) \(oblast katastrálních území\) počet obyvatel Indexovaná průměrná cena"
               r" \(Kč/m3\)\s*"),
]


def clean(text):
    text = text.replace("**", "").replace("\n", " ")
    for noise in NOISE:
        text = noise.sub(" ", text)
    return text


def read_cells(text, cells, limit):
    """{key: (label, value text)} of the value cells, each value found
    between its label and the next one; labels are looked up in order."""
    text = clean(text)
    found = vyhlasky.rows_in_order(text, [rx(pattern) for _, pattern, _ in cells])
    for (_, gap), (_, pattern, _) in zip(found, cells[1:]):
        assert len(gap) <= limit, "label %r too far: %r" % (pattern, gap[:120])
    values = {}
    for i, ((kind, _, key), (m, gap)) in enumerate(zip(cells, found)):
        gap = gap.strip()
        if i + 1 == len(found):
            # The notes under the table follow the last value.
            gap = re.match(r"[\d\s,.-]*", gap).group(0).strip()
        if kind == "h":
            assert not gap, "text after a head: %r" % gap
        elif kind == "v":
            values[key] = (m.group(0).strip(), gap)
    return values


INTEGER = re.compile(r"^(?:[1-9]\d{0,2}(?: \d{3})+|[1-9]\d*)$")


def integer(text):
    text = text.strip()
    return int(text.replace(" ", "")) if INTEGER.match(text) else None


def split_pairs(run, bands, zc_range, kcr_range=(0.15, 0.75)):
    """The (ZC, coefficient) pairs of a first-method row, or None when the
    run reads no way or more than one way."""
    run = run.strip()
    commas = [i for i, c in enumerate(run) if c in ",." and i > 0 and run[i - 1] == "0"]
    if len(commas) != bands:
        return None

    def reading(decimals):
        pairs, start = [], 0
        for p, d in zip(commas, decimals):
            end = p + 1 + d
            if end > len(run) or not run[p + 1:end].isdigit():
                return None
            zc = integer(run[start:p - 1])
            kcr = int(run[p + 1:end]) / (10 ** d)
            if zc is None or not zc_range[0] <= zc <= zc_range[1] or not kcr_range[0] <= kcr <= kcr_range[1]:
                return None
            pairs.append((zc, kcr))
            start = end
        return pairs if start == len(run) else None

    def falling(r):
        return all(a[0] >= b[0] for a, b in zip(r, r[1:]))

    # The coefficients have two decimals; a few lost the second. Prices fall
    # with the wear band, with exceptions: a reading with one-decimal
    # coefficients is taken only when the two-decimal one fails and it is
    # the only one left, or when it alone makes the prices fall.
    strict = reading([2] * bands)
    if strict and falling(strict):
        return strict
    others = [r for r in (reading([1 if mask >> k & 1 else 2 for k in range(bands)]) for mask in range(1, 2 ** bands))
              if r]
    if strict:
        others = [r for r in others if falling(r)]
        if len(others) == 1:
            REREAD.append(run)
            return others[0]
        return strict
    if len(others) > 1:
        others = [r for r in others if falling(r)]
    if len(others) == 1:
        REREAD.append(run)
        return others[0]
    return None


# Runs whose two-decimal reading fails and of whose other readings the
# monotonic rule kept one.
REREAD = []


class Table:
    """One table as the program holds it: rows of values, None where the
    program lacks the value."""

    def __init__(self, name, source, rows, missing):
        self.name, self.source, self.rows, self.missing = name, source, rows, missing


def first_method(name, source, text, cells, row_keys, bands, zc_range):
    values = read_cells(text, cells, 80)
    rows, missing = [], []
    for key in row_keys:
        if key not in values:
            rows.append([(0, 0)] * bands + [None] * (4 - bands))
            continue
        label, run = values[key]
        pairs = split_pairs(run, bands, zc_range)
        if pairs is None:
            missing.append("%s %s: %r" % (key[0], label, run))
            rows.append([None] * 4)
        else:
            rows.append(pairs + [None] * (4 - bands))
    return Table(name, source, rows, missing)


def index_method(name, source, text, cells, row_keys, value_range, limit=20, blank_lost=False, absent=()):
    """blank_lost: a location printed without value nor "-" lost its value
    (the tables of 460/2009 to 387/2011 mark every location without a price
    with "-"); the absent locations, whose rows the text lost, stay missing."""
    values = read_cells(text, cells, limit)
    rows, missing = [], []
    for key in row_keys:
        if key in absent:
            missing.append("%s %d: not printed" % key)
            rows.append(None)
            continue
        label, value = values.get(key, ("", ""))
        if value == "-" or (value == "" and not (blank_lost and key in values)):
            rows.append(0)
            continue
        v = integer(value)
        if v is None or not value_range[0] <= v <= value_range[1]:
            missing.append("%s %s: %r" % (key[0], label, value))
            rows.append(None)
        else:
            rows.append(v)
    return Table(name, source, rows, missing)


def between(text, start, end):
    i = text.index(start)
    j = text.index(end, i + len(start))
    return text[i + len(start):j]


def table_one(annex_text):
    return between(annex_text, "Tabulka č. 1", "Tabulka č. 2")


# ---------------------------------------------------------------- tables

GARAGE_ZC = (300, 10000)
FLAT_ZC = (1000, 100000)
COTTAGE_ZC = (300, 10000)


def first_method_tables(wanted=lambda code: True):
    tables = []
    t452 = (lambda: vyhlasky.decree_text("2003-452.md"))
    t640 = (lambda: vyhlasky.decree_text("2004-640.md"))
    garages, cottages = first_method_cells(1, 1, False), first_method_cells(4, 2, False)
    garage_rows, cottage_rows = first_method_rows(28, 12), first_method_rows(25, 11)
    for code, text, items in (("452of2003", t452, ("- 33.", "- 34.", "- 35.")),
                              ("640of2004", t640, ("- 33.", "- 34.", "- 35."))):
        if not wanted(code):
            continue
        text = text()
        decree = code.replace("of", "/")
        tables.append(first_method("kGarages" + code, "%s Sb., příloha č. 16, tabulka č. 1" % decree,
                                   between(text, items[0], items[1]), garages, garage_rows, 4, GARAGE_ZC))
        tables.append(first_method("kFlats" + code, "%s Sb., příloha č. 17, tabulka č. 1" % decree,
                                   between(text, items[1], items[2]), garages, garage_rows, 4, FLAT_ZC))
    for code, text, start, end in (("452of2003", t452, "- 46.", "Výčet hodnocených"),
                                   ("640of2004", t640, "- 39.", "- 40.")):
        if not wanted(code):
            continue
        text = text()
        decree = code.replace("of", "/")
        part = between(text, start, end) + "\n"
        b = part.index("typu I, II, E" if code == "452of2003" else "typu I, II E")
        c = part.index("typu I, II A,B")
        d = part.index("prostoru zahrádkářské chaty")
        for suffix, letter, chunk, bands in (("CDI", "a", part[:b], 3), ("EFGH", "b", part[b:c], 4),
                                             ("AB", "c", part[c:d], 4), ("Garden", "d", part[d:], 4)):
            name = ("kGardenCottages" if suffix == "Garden" else "kCottages" + suffix) + code
            tables.append(first_method(name, "%s Sb., příloha č. 17a, tabulka č. 1%s" % (decree, letter), chunk,
                                       cottages, cottage_rows, bands, COTTAGE_ZC))
    if not wanted("617of2006"):
        return tables
    t540 = vyhlasky.decree_text("2002-540.md")
    source = "540/2002 Sb. ve znění vyhlášky č. 617/2006 Sb., příloha č. %s, tabulka č. 1"
    garages, cottages = first_method_cells(1, 1, True), first_method_cells(4, 2, True)
    a16 = vyhlasky.annex(t540, "16")
    a17 = vyhlasky.annex(t540, "17")
    a17a = vyhlasky.annex(t540, "17a")
    tables.append(first_method("kGarages617of2006", source % "16", a16[:a16.index("Výčet")], garages, garage_rows,
                               4, GARAGE_ZC))
    tables.append(first_method("kFlats617of2006", source % "17", a17[:a17.index("Výčet")], garages, garage_rows, 4,
                               FLAT_ZC))
    halves = a17a[:a17a.index("Výčet")].split("Základní ceny za m3 obestavěného prostoru rekreační chaty")
    assert len(halves) == 3, len(halves)
    tables.append(first_method("kCottages617of2006", source % "17a", halves[1], cottages, cottage_rows, 4,
                               COTTAGE_ZC))
    # The export titles the second table as the first; it is the garden
    # cottages' (its Praha rows are those of the garden cottages of 452/2003
    # and 640/2004).
    tables.append(first_method("kGardenCottages617of2006", source % "17a", halves[2], cottages, cottage_rows, 4,
                               COTTAGE_ZC))
    return tables


GARAGE_INDEX = (500, 15000)
COTTAGE_INDEX = (500, 15000)
HOUSE_INDEX = (1000, 30000)
FLAT_INDEX = (3000, 150000)


OLD_JMK = [BAND[1], BAND[2], BAND[3]]
NEW_JMK = [BAND_JMK_OVER_10000, BAND[2], BAND[3]]

# The garage table of 460/2009 as the export prints it: Jihočeský kraj
# with its first band only, Olomoucký kraj after Jihomoravský kraj, and
# three bands of Olomoucký kraj printed a second time after Ústecký kraj.
GARAGES_460_REPEAT = "do 2 000 obyvatel 1 550 10 001 – 50 000 2 683 2 001 – 10 000 1 823 do 2 000 obyvatel 1 443 "
GARAGES_460_ABSENT = [("jhc", 1), ("jhc", 2), ("jhc", 3)]


def garage_cells_460():
    cells = index_band_cells(28, 9, NEW_JMK)
    regions = {}
    for cell in cells:
        if cell[0] == "h":
            current = []
            regions[cell[1]] = current
        current.append(cell)
    order = ["praha", "stc", "jhc", "lib", "hk", "par", "vys", "brno", "jmk", "olo", "plz", "kv", "ust", "zl", "msk"]
    out = []
    for key in order:
        region = regions[HEADS[key]]
        out += region[:2] if key == "jhc" else region
    return out


def amended_items(name, items):
    """The table 1 of each replaced annex 18, 19, 20 and 20a, as the items
    of an amending decree print it."""
    text = vyhlasky.decree_text(name)
    starts = {int(m.group(1)): m.start() for m in re.finditer(r"^- (\d+)\. ", text, re.M)}
    ends = sorted(starts.values()) + [len(text)]
    parts = []
    for n in items:
        item = text[starts[n]:next(e for e in ends if e > starts[n])]
        parts.append(item[item.index("Tabulka č. 1"):])
    return parts


def amended_index_tables(wanted=lambda code: True):
    """460/2009, 364/2010 and 387/2011: each replaced table 1 of annexes 18,
    19, 20 and 20a, so each holds from its decree to the next."""
    tables = []
    for code, name, items, praha in (("460of2009", "2009-460.md", (50, 55, 56, 57), 28),
                                     ("364of2010", "2010-364.md", (45, 48, 49, 50), 21),
                                     ("387of2011", "2011-387.md", (19, 20, 21, 22), 21)):
        if not wanted(code):
            continue
        decree = code.replace("of", "/")
        source = "3/2008 Sb. ve znění vyhlášky č. %s Sb., příloha č. %%s, tabulka č. 1" % decree
        parts = amended_items(name, items)
        bands, districts_ = index_band_cells(praha, 9, NEW_JMK), index_district_cells(praha, 9)
        band_rows, district_rows = index_band_rows(praha, 9), index_district_rows(praha, 9)
        garages, absent = bands, ()
        if code == "460of2009":
            assert parts[0].count(GARAGES_460_REPEAT) == 1
            parts[0] = parts[0].replace(GARAGES_460_REPEAT, "do 2 000 obyvatel 1 550 ")
            garages, absent = garage_cells_460(), GARAGES_460_ABSENT
        for k, (table, annex, cells, rows, value_range) in enumerate((
                ("kGarageIndex", "18", garages, band_rows, GARAGE_INDEX),
                ("kFlatIndex", "19", districts_, district_rows, FLAT_INDEX),
                ("kCottageIndex", "20", bands, band_rows, COTTAGE_INDEX),
                ("kFamilyHouseIndex", "20a", districts_, district_rows, HOUSE_INDEX))):
            tables.append(index_method(table + code, source % annex, parts[k], cells, rows, value_range,
                                       blank_lost=True, absent=absent if k == 0 else ()))
    return tables


def index_tables(wanted=lambda code: True):
    tables = []
    old_jmk, new_jmk = OLD_JMK, NEW_JMK
    for code, name, praha, brno, jmk, source in (
            ("456of2008", "2008-456.md", 28, 12, old_jmk,
             "3/2008 Sb. ve znění vyhlášky č. 456/2008 Sb., příloha č. %s, tabulka č. 1"),
            ("450of2012", "2008-3.md", 21, 9, new_jmk,
             "3/2008 Sb. ve znění vyhlášky č. 450/2012 Sb., příloha č. %s, tabulka č. 1")):
        if not wanted(code):
            continue
        text = vyhlasky.decree_text(name)
        bands, districts_ = index_band_cells(praha, brno, jmk), index_district_cells(praha, brno)
        band_rows, district_rows = index_band_rows(praha, brno), index_district_rows(praha, brno)
        for name, annex, cells, rows, value_range in (
                ("kGarageIndex", "18", bands, band_rows, GARAGE_INDEX),
                ("kFlatIndex", "19", districts_, district_rows, FLAT_INDEX),
                ("kCottageIndex", "20", bands, band_rows, COTTAGE_INDEX),
                ("kFamilyHouseIndex", "20a", districts_, district_rows, HOUSE_INDEX)):
            tables.append(index_method(name + code, source % annex, table_one(vyhlasky.annex(text, annex)), cells,
                                       rows, value_range))
    for code, name, items in (("199of2014", "2014-199.md", (30, 31, 32, 33, 34)),
                              ("345of2015", "2015-345.md", (23, 24, 25, 26, 27))):
        if not wanted(code):
            continue
        text = vyhlasky.decree_text(name)
        decree = code.replace("of", "/")
        source = "441/2013 Sb. ve znění vyhlášky č. %s Sb., příloha č. %%s, tabulka č. 1" % decree

        def item(k):
            return between(text, "- %d. V příloze" % items[k], "- %d. " % items[k + 1])

        # Four columns of 46, 45, 44 and 40 cells and two of 47 and 49,
        # flattened row by row.
        houses = interleave(index_district_cells(21, 9), [46, 45, 44, 40])
        garages = interleave(index_band_cells(21, 9, new_jmk), [47, 49])
        house_rows, garage_rows = index_district_rows(21, 9), index_band_rows(21, 9)
        for table, k, cells, rows, value_range in (
                ("kFamilyHouseIndex", 0, houses, house_rows, HOUSE_INDEX),
                ("kCottageIndex", 1, garages, garage_rows, COTTAGE_INDEX),
                ("kGarageIndex", 2, garages, garage_rows, GARAGE_INDEX),
                ("kFlatIndex", 3, houses, house_rows, FLAT_INDEX)):
            tables.append(index_method(table + code, source % (24 + k), item(k), cells, rows, value_range, 30))
    return tables


# ---------------------------------------------------------------- output


def cpp_cell(cell):
    if cell is None:
        return "{-1, -1}"
    return "{%s, %s}" % (vyhlasky.cpp_number(cell[0]), vyhlasky.cpp_number(cell[1]))


def write_first(table):
    lines = ["// %s" % table.source]
    lines += ["// missing: " + m for m in table.missing]
    lines.append("constexpr TComparisonRow %s[%d] = {" % (table.name, len(table.rows)))
    for row in table.rows:
        lines.append("    {{%s}}," % ", ".join(cpp_cell(c) for c in row))
    lines.append("};")
    return lines


def write_index(table):
    lines = ["// %s" % table.source]
    lines += ["// missing: " + m for m in table.missing]
    lines.append("constexpr double %s[%d] = {" % (table.name, len(table.rows)))
    values = ["-1" if v is None else str(v) for v in table.rows]
    for i in range(0, len(values), 10):
        lines.append("    " + ", ".join(values[i:i + 10]) + ",")
    lines.append("};")
    return lines


def generate(cached):
    def wanted(code):
        return (code in CACHED) == cached

    first = first_method_tables(wanted)
    index = index_tables(wanted) + amended_index_tables(wanted)
    lines = [vyhlasky.generated_header("porovnavaci.py", [
        "Base prices of the comparison methods: first method {ZC, price-range coefficient} per wear band,",
        "index method one price per location; -1 where the program lacks the value, 0 where the decree",
        "gives no price. Rows in the order of the program's region and location lists."])]
    for t in first:
        lines += write_first(t) + [""]
    for t in index:
        lines += write_index(t) + [""]
    return "\n".join(lines).encode("utf-8")


def outputs():
    return {OUTPUT: lambda: generate(False), OUTPUT_CACHED: lambda: generate(True)}


if __name__ == "__main__":
    if "--list" in sys.argv:
        for t in first_method_tables() + index_tables() + amended_index_tables():
            print(t.name, len(t.rows), "rows;", len(t.missing), "missing")
            for m in t.missing:
                print("   ", m)
        print("read by the monotonic rule:", *REREAD, sep="\n    ")
        sys.exit(0)
    sys.exit(vyhlasky.main(outputs))
