"""The price lists of outdoor structures (venkovní úpravy) as the program's
data files: a title, the row count, and per row the CZ-CC code, the SKP
code, the name (item number, a blank and the description as printed), the
unit, the expected lifetime as printed and the unit price in crowns.

Sources and periods:
- "data.094", decrees 364/2010 to 450/2012: 3/2008 annex 11 in its last
  wording (2013-01-01, after 450/2012). 387/2011 and 450/2012 did not touch
  it (their points go from annex 1 or 2 to annexes 10, 16 and 18; read with
  read_file, flatiocom/czech-law-md zakony/2011/387-2011.md and
  zakony/2012/450-2012.md, offset 0). Whether 364/2010 replaced it does not
  matter: this wording was in force from 364/2010 on either way.
- "data.0A4", decrees 441/2013 to 53/2016: 441/2013 annex 17 in the wording
  of 2026-01-01. 199/2014, 345/2015 and 53/2016 do not amend it, nor do
  443/2016 (zakony/2016/443-2016.md offsets 0 and 16000: its points go from
  annex 3 to annex 20), 457/2017 (offsets 0 and 32000: annex 3 to 24),
  188/2019 (offset 0: annex 2 to 21) and 488/2020 (offsets 0 and 22000:
  annex 3 to 20); the later amendments were not read, but the 2026 wording
  prints the very table 3/2008 printed in 2013, so none of them changed it.
  441/2013 renumbers items 3.3 and 3.4 of 3/2008 as 3.2 and 3.3; every other
  number, text, unit, price and lifetime is the same in both. That is why
  its decrees read a file of their own.

The two prints of the one table are split together. The export lost the
cell borders: a row reads "1.1.3Přípojka vody DN 50 mmm42040 - 60" = item
1.1.3, the description, the unit "m", the price 420 and the lifetime
"40 - 60". The rules:
- The item numbers run in order: each next number is one that can follow
  the last one (its first sub-item, the next one of any level, or the first
  sub-item of that when its heading has no row) and stands where a number
  may stand (after "**", a digit or the dot that ends an SKP code; never
  after a blank, "/", "×", "," or "-" within a text). 3/2008 has no item 3.2:
  a number one further on is taken where it opens a heading ("**3.3").
  A row without a number of its own ("dtto - technologie" under 2.5.x)
  belongs to the item before it and keeps its number.
- The lifetime ends the row: two whole numbers around a dash, the first
  below the second, the second at most 120.
- The price before it has a blank between the thousands ("1 180"); 3/2008
  prints some without it ("1270"), which its rows may read only where they
  cannot be read with the blank.
- The unit before the price is one the annex uses. The export dropped the
  superscript 2 or 3 of a unit in some rows of one print or the other: one
  print reads "…podklad štěrkopísekm27040 - 60" (m + 270, or m2 + 70), the
  other "…m227040 - 60" (m2 + 270). So a unit read as "m" may be a square or
  cubic metre, and a row is taken when exactly one price and lifetime fit
  both prints; its unit is the square or cubic metre where a print shows
  it, else the metre. A row that leaves two prices stays out of the files.
- CZ-CC and SKP are those printed in the headings over the row. A CZ-CC of
  six digits ("242091*)") is the four-digit code followed by the number of
  a footnote; "242; 1241" gives the codes "242,1241", between which the
  window lets the user choose.

Export defects met besides: "**" marks and blanks within numbers ("1. 1");
the head of the table printed again within it; the two rows of each sewage
plant (2.5.x) printed column by column in 3/2008; "mž" for "m2" (8.3.25)
and "m pohl. pl." for "m2 pohl. pl." (13.6.3, 13.7) in 3/2008; the CZ-CC
"2420" of the fences printed "242091".

Left out of both files, their price splitting two ways in both prints (the
valuer types the row's price): 1.1.1, 1.1.2, 1.1.6.1, 1.1.6.2, 3.1.3, 3.1.4,
3.1.7, the pillars 3.2.1 and 3.2.2 (3.3.1 and 3.3.2 of 3/2008), 4.3.1 to
4.3.4, 7.5, 7.6, 8.1.2, 8.3.14, 8.3.15, 8.3.19, 9.6, 9.7, 9.12, 9.13, 10.2,
10.4, 10.6, 11.1, 11.11, 12.3 to 12.5, 13.9.1 and 34.2 to 34.9: 40 of 283
rows (`--missing` lists them).

Not written: "data.074" and "data.084" (3/2008 to 460/2009: whether 456/2008,
460/2009 or 364/2010 amended annex 11 was not read); "data.034" and
"data.044" (540/2002 to 76/2007: 640/2004 amended annex 11, points 27 and 28,
"bm" becoming "m" and item 2.5 renamed; 452/2003, 617/2006 and 76/2007 were
not read); "data.004", "data.014" and "data.024" (178/1994 to 325/2002: one
file serves 178/1994 and 279/1997, whose annexes differ; the amendments of
279/1997 were not read); "data.054" and "data.064" (before 178/1994).
"""

import re
import sys

import vyhlasky

TITLE = "Venkovní úpravy"

# The units of the rows, longest first so that a unit is not cut short.
UNITS = [
    "mž",
    "m3 OP nadzem. části",
    "m2 pohl. pl.",
    "m pohl. pl.",
    "m3 OP",
    "m2 ZP",
    "m2",
    "m3",
    "kus",
    "m",
]


# 3/2008 prints "m pohl. pl." in two rows of fences; its legend knows only
# the square metre of the visible face.
UNIT_OF = {"m pohl. pl.": "m2 pohl. pl.", "mž": "m2"}

# 3/2008 prints the two rows of each sewage plant (2.5.x) column by column:
# both names, both units, both prices, both lifetimes.
PLANT = re.compile(r"(?P<name>.*?) - stavební část dtto - technologiekus kus"
                   r"(?P<p1>[1-9]\d{0,2} \d{3}) (?P<p2>[1-9]\d{0,2} \d{3})(?P<l1>\d\d - \d\d) (?P<l2>\d\d - \d\d)")


def table_body(text):
    """The annex text after its heading lines, the table run together."""
    lines = text.split("\n")
    start = next(i for i, l in enumerate(lines) if HEAD in l)
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("Cena venkovních úprav")), len(lines))
    # The head of the table is printed again on every page.
    return "".join(lines[start:end]).replace(HEAD, "")


HEAD = "Číslo položkyPopisJednotkaKčPředpokl. životnost"


def following_numbers(number):
    parts = [int(p) for p in number.split(".")]
    found = [parts + [1], parts + [1, 1]]
    for k in range(len(parts), 0, -1):
        q = parts[:k]
        q[-1] += 1
        # A heading without a row of its own may be left out ("4.3.1"
        # follows "4.2").
        found += [q, q + [1]]
    return [".".join(map(str, q)) for q in found]


def skipping_numbers(number):
    """The numbers after one left out (3/2008 has no item 3.2): taken only
    where they open a heading ("**")."""
    parts = [int(p) for p in number.split(".")]
    found = []
    for k in range(len(parts), 0, -1):
        q = parts[:k]
        q[-1] += 2
        found.append(q)
    return [".".join(map(str, q)) for q in found]


def number_end(body, at, number):
    """Where the item number that starts at `at` ends, or None."""
    pattern = r"\.\s?".join(number.split(".")) + r"\.?"
    m = re.compile(pattern).match(body, at)
    if not m:
        return None
    after = body[m.end():]
    before = body[at - 1] if at > 0 else "*"
    if "." not in number:
        # An item heading: after "**" its name or "**" follows; after the
        # lifetime of the row before, a dot and its name.
        if before == "*":
            return m.end() if re.match(r"\s?(\*\*|[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ])", after) else None
        if before.isdigit() and m.group(0).endswith(".") and re.match(r"[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]", after):
            return m.end()
        return None
    # A description follows (one may open with a number: "3 fázová").
    if not re.match(r"\*\*|dtto|[^\W\d_]|\d [^\W\d_]", after):
        return None
    # Never a number within a text ("DN 25", "3×400/230", "tl. 20"), nor
    # the end of another number ("3.3.2" holds "3.2"), but after the dot
    # that ends a code ("SKP 46.23.11.10.1").
    if before in " /×,-":
        return None
    if before == "." and "SKP" not in body[max(0, at - 16):at]:
        return None
    return m.end()


def items(body):
    """[(number, text)]: every item number in order and the text up to the
    next one."""
    m = re.match(r"(\*\*)?1", body)
    assert m, "the table does not open with item 1"
    at = m.end(0) - 1
    current, position = "1", number_end(body, at, "1")
    assert position, "item 1"
    found = [[current, position]]
    while True:
        best = None
        for n in following_numbers(current):
            j = body.find(n.split(".")[0], position)
            while j >= 0:
                end = number_end(body, j, n)
                if end:
                    if best is None or j < best[0]:
                        best = (j, end, n)
                    break
                j = body.find(n.split(".")[0], j + 1)
        for n in skipping_numbers(current):
            j = body.find("**" + n, position)
            if j >= 0 and (best is None or j + 2 < best[0]):
                end = number_end(body, j + 2, n)
                if end:
                    best = (j + 2, end, n)
        if not best:
            break
        found[-1].append(best[0])
        found.append([best[2], best[1]])
        current, position = best[2], best[1]
    found[-1].append(len(body))
    return [(n, body[s:e]) for n, s, e in found]


PRICE = re.compile(r"[1-9]\d{0,2}(?: \d{3})*")
# 3/2008 prints some thousands without the blank ("1270").
PRICE_RUN = re.compile(r"[1-9]\d{0,2}(?: \d{3})*|[1-9]\d{3,5}")


def readings(row, price=PRICE):
    """Every (description, unit, price, lifetime) the row text can be read as."""
    m = re.search(r"(\d+) ?- ?(\d+)$", row)
    if not m:
        return []
    run, high = m.group(1), m.group(2)
    found = set()
    for length in (1, 2):
        if length > len(run):
            break
        low = run[-length:]
        if low[0] == "0" or int(low) >= int(high) or int(high) > 120:
            continue
        rest = row[: m.start()] + run[:-length]
        if length == len(run):
            rest = rest.rstrip(" ")
        for unit in UNITS:
            i = rest.rfind(unit)
            while i >= 0:
                digits = rest[i + len(unit):]
                if price.fullmatch(digits):
                    found.add((rest[:i], UNIT_OF.get(unit, unit), int(digits.replace(" ", "")),
                               "%s - %s" % (low, high)))
                i = rest.rfind(unit, 0, i)
    # A unit inside a longer one ("m" of "m2 ZP") is no reading of its own.
    return sorted(r for r in found if not any(o != r and o[0] == r[0] and o[2] == r[2] and o[1].startswith(r[1])
                                              and len(o[1]) > len(r[1]) for o in found))


def clean(text):
    return re.sub(r"\s+", " ", text.replace("**", "")).strip(" -")


def codes(heading):
    """CZ-CC and SKP printed in an item heading (None where it prints none)."""
    czcc = skp = None
    m = re.search(r"CZ\s?[-–]\s?CC\s*(?:\*\*)?(\d+(?:;\s*\d+)*)", heading)
    if m:
        czcc = ",".join(c if len(c) <= 4 else c[:4] for c in re.split(r";\s*", m.group(1)))
    m = re.search(r"SKP\s*(\d\d\.\d\d\.[\d. ]*)", heading)
    if m:
        skp = m.group(1).strip().rstrip(" ")
    return czcc, skp


def rows_of(text, price=PRICE):
    """The priced rows of an annex: [(number, rest of the heading, readings)]
    and the codes of every heading {number: (CZ-CC, SKP)}."""
    body = table_body(text)
    rows = []
    heads = {}
    for number, part in items(body):
        part = part.replace("**", "")
        plant = PLANT.fullmatch(part)
        if plant:
            name = plant.group("name")
            for what, p, life in (("stavební část", "p1", "l1"), ("dtto - technologie", "p2", "l2")):
                value = int(plant.group(p).replace(" ", ""))
                text_of_row = (name + " - " + what) if what.startswith("stav") else what
                rows.append((number, text_of_row, [(text_of_row, "kus", value, plant.group(life))]))
            heads[number] = (None, None)
            continue
        pieces = re.split(r"(?<=\d)(?=dtto)", part)
        priced = [p for p in pieces if re.search(r"\d ?- ?\d+$", p)]
        if not priced:
            heads[number] = codes(part)
            continue
        heads[number] = codes(pieces[0]) if "CZ" in pieces[0] or "SKP" in pieces[0] else (None, None)
        for p in priced:
            # A price without the blank only where no other reading is.
            rows.append((number, p, readings(p) or readings(p, price)))
    return rows, heads


def parent(number):
    return number.rsplit(".", 1)[0] if "." in number else None


def codes_of(number, heads):
    czcc = skp = None
    n = number
    while n is not None:
        c, s = heads.get(n, (None, None))
        czcc = czcc or c
        skp = skp or s
        n = parent(n)
    return czcc or "", skp or ""


def fits(unit, other):
    """Whether two readings of a unit can be the one printed: "m" may be a
    square or cubic metre whose superscript the export dropped."""
    return unit == other or (unit == "m" and other in ("m2", "m3")) or (other == "m" and unit in ("m2", "m3"))


def decide(first, second):
    """The (unit, price, lifetime) of a row from the readings of its two
    prints; None where they leave more than one price or lifetime."""
    if not first or not second:
        return None
    common = {}
    for a in first:
        for b in second:
            if a[2:] == b[2:] and fits(a[1], b[1]):
                units = common.setdefault(a[2:], set())
                units.update((a[1], b[1]))
    if len(common) != 1:
        return None
    (price, life), units = common.popitem()
    explicit = units - {"m"}
    if len(explicit) > 1:
        return None
    return (explicit.pop() if explicit else "m"), price, life


def price_lists():
    """The rows of 441/2013 annex 17 and of 3/2008 annex 11, decided from
    both prints; each list keeps the numbers and texts of its own decree.
    Returns ({decree: rows}, missing)."""
    prints = {
        "441/2013": rows_of(vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 17)),
        "3/2008": rows_of(vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 11), PRICE_RUN),
    }
    a, b = prints["441/2013"][0], prints["3/2008"][0]
    assert len(a) == len(b) == 283, "the prints differ in their rows: %d, %d" % (len(a), len(b))
    assert all("." in r[0] for r in a + b), "a heading read as a priced row"
    lists = {decree: [] for decree in prints}
    missing = []
    for i in range(len(a)):
        renumbered = re.sub(r"^3\.([23])\.", lambda m: "3.%d." % (int(m.group(1)) + 1), a[i][0])
        assert renumbered == b[i][0], "row %s of 441/2013 is row %s of 3/2008" % (a[i][0], b[i][0])
        decided = decide(a[i][2], b[i][2])
        if decided is None:
            missing.append((a[i][0], b[i][0], clean(a[i][1])))
            continue
        unit, price, life = decided
        for decree, (rows, heads) in prints.items():
            number, raw, readings_ = rows[i]
            own = [r for r in readings_ if r[2:] == (price, life)]
            name = clean(own[0][0]) if own else clean(raw)
            czcc, skp = codes_of(number, heads)
            lists[decree].append((czcc, skp, "%s %s" % (number, name), unit, life, float(price)))
    return lists, missing


def data_file(rows):
    records = [b"".join(vyhlasky.short_string(t) for t in r[:5]) + vyhlasky.double(r[5]) for r in rows]
    return vyhlasky.record_file(TITLE, records)


def outputs():
    def file_of(decree):
        def content():
            lists, _ = price_lists()
            return data_file(lists[decree])
        return content

    return {"data/data.094": file_of("3/2008"), "data/data.0A4": file_of("441/2013")}


if __name__ == "__main__":
    if "--missing" in sys.argv:
        lists, missing = price_lists()
        print(len(lists["441/2013"]), "rows;", len(missing), "left out:")
        for m in missing:
            print("  ", *m)
        sys.exit(0)
    sys.exit(vyhlasky.main(outputs))
