"""The price lists of outdoor structures (venkovní úpravy) as the program's
data files: a title, the row count, and per row the CZ-CC code, the SKP
code, the name (item number, a blank and the description as printed), the
unit, the expected lifetime as printed and the unit price in crowns.

Sources and periods:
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
- "data.094", decrees 364/2010 to 450/2012: 3/2008 annex 11 in its last
  wording (2013-01-01, after 450/2012). 364/2010 (2010-364.md) amends
  annex 11 by one point only, point 43, which strikes item 3.2
  (transformer stations). 387/2011 and 450/2012 did not touch it (no point
  of 2011-387.md or 2012-450.md names annex 11).
- "data.084", decrees 456/2008 and 460/2009: the rows of "data.094", the
  same file. 460/2009 does not amend annex 11 (no point of 2009-460.md
  names it). The rows of item 3.2, which 364/2010 struck, were in force
  then, but no text at hand prints them in this wording (456/2008 does not
  touch them, 364/2010 only strikes them): they stay out.
- "data.074", decree 3/2008 before 456/2008: the same rows with the codes
  3/2008 printed first. 456/2008 (2008-456.md, points 50 to 63) changes
  only codes in annex 11: it strikes "SKP 46.21.41.1", "46.21.41.4",
  "46.21.43.9", "46.21.42.3", "46.21.42.2" (twice) of items 1 to 4, 6 and
  7, replaces the CZ-CC 2153 of item 5 and 242 of items 11, 12, 19 and 23,
  and adds the CZ-CC of the fences (13, 14). The script reads those points
  and puts the codes back. Item 3.2 stays out as above.
- "data.044", decrees 640/2004 to 76/2007 and the principles regimes:
  540/2002 annex 11 in its last wording (2007-04-13, after 76/2007).
  640/2004 amended it (points 27 and 28: "bm" becomes "m" in every item;
  "technologie" becomes "technologického vybavení" in the heading of item
  2.5, which is no row); 452/2003, 617/2006 and 76/2007 did not (no point
  of 2003-452.md, 2006-617.md or 2007-76.md names annex 11).
- "data.034", decrees 540/2002 and 452/2003: the same rows with the running
  metre "bm" that 640/2004 replaced.
- "data.014" (127/1999) and "data.024" (173/2000, 338/2001, 325/2002), the
  same rows: 279/1997 annex 11 in its last wording (2002-07-19, after
  325/2002). 127/1999 amended it (1999-127.md, points 53 to 63 add rows
  and replace table 19); 173/2000, 338/2001 and 325/2002 did not (no point
  of 2000-173.md, 2001-338.md or 2002-325.md names annex 11). So this
  wording holds from 127/1999 on. 279/1997 writes the running metre "bm",
  which the file keeps.

Every text is read from ../shared/decrees.

Reading the prints. The export lost the cell borders: a row reads
"1.1.3Přípojka vody DN 50 mmm42040 - 60" = item 1.1.3, the description,
the unit "m", the price 420 and the lifetime "40 - 60". The rules:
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
  superscript 2 or 3 of a unit in some rows: "…podklad štěrkopísekm27040 -
  60" is m + 270 or m2 + 70. So a unit read as "m" may be a square or cubic
  metre.
- 540/2002 and 279/1997 may put a blank between the unit and the price
  ("kus 590"); 279/1997 writes the running metre "bm", whose "b" ends no
  description; 540/2002 prints the superscript of 8.3.11 and 8.3.17 as a
  quotation mark ('m"'), a square or cubic metre that another print names.
- 279/1997 prints some numbers without their last zero ("9.1" for 9.10,
  "13.1" for 13.10): where 9.10 may follow, "9.1" is read as 9.10.

Deciding a row. 441/2013 and 3/2008 print one table and are decided
together: a row is taken when exactly one price and lifetime fit both
prints; its unit is the square or cubic metre where a print shows it, else
the metre. 540/2002 and 279/1997 are each decided from their own print. A row left two ways by
its own prints is settled by another wording printing the same row (same
number, same text) separated: where that print admits one reading only (or
the pair 3/2008 and 441/2013 decides it), the reading is one of the own
prints' readings, and all such wordings agree. `--missing` lists the rows
so settled and by which print:
- 441/2013 and 3/2008, by 279/1997 ("bm" separates unit and price): 1.1.1,
  1.1.2, 1.1.6.1, 1.1.6.2, 3.1.3, 3.1.4, 3.1.7, 7.5, 7.6, 9.6, 9.7, 9.12,
  9.13, 10.2, 10.4, 10.6, 11.1, 12.3, 12.4, 12.5 (20 rows);
- 540/2002: the same 20 by 279/1997; 6.1.2, 6.1.3, 6.2.2, 6.2.3, 8.3.11,
  8.3.17, 33.1, 33.7, 33.8 by 3/2008 with 441/2013 and by 279/1997; 8.1.1
  by 3/2008 with 441/2013;
- 279/1997: 8.1.1 by 3/2008 with 441/2013.

Export defects met besides: "**" marks and blanks within numbers ("1. 1");
the head of the table printed again within it; the two rows of each sewage
plant (2.5.x) printed column by column in 3/2008; "mž" for "m2" (8.3.25)
and "m pohl. pl." for "m2 pohl. pl." (13.6.3, 13.7) in 3/2008; the CZ-CC
"2420" of the fences printed "242091"; in 540/2002 blanks inside SKP codes
("46 39 99", "46.3 9.99", "46.21 42.2": its codes are read as groups of two
digits), "3.1.13fázová" for item 3.1.1 "3fázová" (read as "3 fázová", as
the later prints write it), the one row of item 23 printed after the
heading's code ("SKP 46 39 9923Altán"), and the fence units spelt "m2 pohl.
pl", "m2pohl. pl.", "m2 pohl.pl." and "m3 OP nadzem. čás"; in 279/1997 the
same "3fázová", a heading's code closed by "**" before its first item
("SKP 46.21.41.1**1. 1"), a heading and its first item apart ("8.2
8.2.1Plochy"), and the closing quotation mark of 127/1999 after table 19.

Left out, their price splitting two ways in every print at hand (the valuer
types the row's price):
- 441/2013 and 3/2008 (20 of 283 rows): 3.2.1 and 3.2.2 of 441/2013 (3.3.1
  and 3.3.2 of 3/2008), 4.3.1 to 4.3.4, 8.1.2, 8.3.14, 8.3.15, 8.3.19,
  11.11, 13.9.1 and 34.2 to 34.9;
- 540/2002 (20 of 288 rows): the same (3.3.1, 3.3.2, ...);
- 279/1997 (19 of 281 rows): the same but 13.9.1, which it does not have.

Not written: "data.004" (178/1994, 295/1995 and 279/1997 before
127/1999: one file serves 178/1994 and 279/1997, whose annexes differ, and
the first wording of 279/1997 annex 11 is not at hand: 127/1999 points 53
and 60 replace item 2.3 and table 19, whose earlier wording no text
prints); "data.054" and "data.064" (before 178/1994).
"""

import difflib
import functools
import re
import sys

import vyhlasky

TITLE = "Venkovní úpravy"

# The units of the rows, longest first so that a unit is not cut short.
UNITS = [
    "m3 OP nadzem. čás",
    "m2 pohl. pl",
    "m2pohl. pl.",
    "m2 pohl.pl.",
    "m2 pohl.pl",
    'm"',
    "bm",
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
# 540/2002 and 279/1997 spell the units of the fences in several ways; 540/2002
# prints the superscript of two paving rows as a quotation mark ('m"'), which
# leaves the square or cubic metre to the other prints.
UNIT_OF.update({"m3 OP nadzem. čás": "m3 OP nadzem. části", "m2 pohl. pl": "m2 pohl. pl.",
                "m2pohl. pl.": "m2 pohl. pl.", "m2 pohl.pl.": "m2 pohl. pl.", "m2 pohl.pl": "m2 pohl. pl."})

# 3/2008 prints the two rows of each sewage plant (2.5.x) column by column:
# both names, both units, both prices, both lifetimes.
PLANT = re.compile(r"(?P<name>.*?) - stavební část dtto - technologiekus kus"
                   r"(?P<p1>[1-9]\d{0,2} \d{3}) (?P<p2>[1-9]\d{0,2} \d{3})(?P<l1>\d\d - \d\d) (?P<l2>\d\d - \d\d)")


def table_body(text):
    """The annex text after its heading lines, the table run together."""
    lines = text.split("\n")
    start = next(i for i, l in enumerate(lines) if HEAD in l)
    end = next((i for i in range(start, len(lines)) if lines[i].startswith(("Cena venkovních úprav", "Poznámka"))),
               len(lines))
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


def items(body, zeros=False):
    """[(number, text)]: every item number in order and the text up to the
    next one. With zeros (279/1997), a number that ends in a zero may be
    printed without it ("9.1" for 9.10)."""
    m = re.match(r"(\*\*)?1", body)
    assert m, "the table does not open with item 1"
    at = m.end(0) - 1
    current, position = "1", number_end(body, at, "1")
    assert position, "item 1"
    found = [[current, position]]
    while True:
        best = None
        for n in following_numbers(current):
            for form in [n, n[:-1]] if zeros and n.endswith("0") and "." in n else [n]:
                j = body.find(form.split(".")[0], position)
                while j >= 0:
                    end = number_end(body, j, form)
                    if end:
                        if best is None or j < best[0]:
                            best = (j, end, n)
                        break
                    j = body.find(form.split(".")[0], j + 1)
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


def readings(row, price=PRICE, gap=False):
    """Every (description, unit, price, lifetime) the row text can be read as;
    with gap (the prints of 540/2002 and 279/1997), a blank may stand between
    the unit and the price, and the "b" of the running metre "bm" never ends
    a description ("mmbm34040" is no "mmb" + "m3" + "40")."""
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
                if gap:
                    digits = digits.lstrip(" ")
                if gap and unit.startswith("m") and rest[:i].endswith("b"):
                    pass
                elif price.fullmatch(digits):
                    found.add((rest[:i], UNIT_OF.get(unit, unit), int(digits.replace(" ", "")),
                               "%s - %s" % (low, high)))
                i = rest.rfind(unit, 0, i)
    # A unit inside a longer one ("m" of "m2 ZP", "m" of "bm") is no reading
    # of its own.
    return sorted(r for r in found
                  if not any(o != r and o[2] == r[2] and len(o[1]) > len(r[1]) and
                             ((o[0] == r[0] and o[1].startswith(r[1])) or o[0] + o[1] == r[0] + r[1]) for o in found))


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


def rows_of(text, price=PRICE, gap=False, codes=codes):
    """The priced rows of an annex: [(number, rest of the heading, readings)]
    and the codes of every heading {number: (CZ-CC, SKP)}."""
    body = table_body(text)
    if gap:
        # 540/2002 and 279/1997 run item 3.1.1 into its text "3fázová",
        # which the later prints write "3 fázová".
        body = body.replace("3.1.13fázová", "3.1.13 fázová")
        # 279/1997 ends a heading's code with "**" before the first item
        # ("SKP 46.21.41.1**1. 1"): no item number ends the code.
        body = re.sub(r"(SKP [\d. ]*\d)\*\*", r"\1 **", body)
        # 279/1997 keeps the closing quotation mark of the amendment that
        # replaced table 19 ("9105 - 10“.").
        body = re.sub(r"(\d)“\.", r"\1", body)
        # 279/1997 prints a heading without a row of its own and its first
        # item apart: "8.2 8.2.1Plochy".
        body = re.sub(r"(\d+\.\d+) (\1\.1)(?=[^\W\d_])", r"\2", body)
    rows = []
    heads = {}
    for number, part in items(body, gap):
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
        # 540/2002 prints the one row of item 23 after its heading, its
        # number again after the code: "Altán zahradní SKP 46 39 9923Altán".
        own = re.match(r"(.*SKP[\d. ]*?)%s(?=[^\W\d_])" % number, priced[0]) if gap and "." not in number else None
        if own:
            heads[number] = codes(own.group(1))
            priced[0] = priced[0][own.end():]
        for p in priced:
            # A price without the blank only where no other reading is.
            rows.append((number, p, readings(p, gap=gap) or readings(p, price, gap)))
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


def codes_540(heading):
    """SKP printed in an item heading of 540/2002, whose export puts blanks
    into some codes ("46 39 99", "46.3 9.99", "46.21 42.2"); its codes are
    groups of two digits and a last one of one or two. 540/2002 prints no
    CZ-CC."""
    m = re.search(r"SKP\s*(\d\d[\d. ]*)", heading)
    if not m:
        return None, None
    digits = re.sub(r"\D", "", m.group(1))
    code = ".".join(digits[i:i + 2] for i in range(0, len(digits), 2))
    # A code that ends in a dot before the next item ("46.23.11.10.1")
    # keeps the dot, as the later prints of the same heading do.
    return None, code + "." if m.group(1).rstrip(" ").endswith(".") else code


def similar(a, b):
    """Whether two prints' texts of a row are the same row: their letters and
    digits, "dtto" and the spelling of the plastic pipes aside."""
    def norm(t):
        t = clean(t).lower().replace("dtto", "").replace("plastikové", "plastové")
        return re.sub(r"[^\w]|_", "", t)[:30]
    return difflib.SequenceMatcher(None, norm(a), norm(b)).ratio() >= 0.8


def values(readings_):
    """{(price, lifetime): {units}} of a print's readings of a row."""
    found = {}
    for r in readings_:
        found.setdefault(r[2:], set()).add(r[1])
    return found


def fits(unit, other):
    """Whether two readings of a unit can be the one printed: "m" may be a
    square or cubic metre whose superscript the export dropped; "bm" (the
    running metre of 540/2002 before 640/2004 and of 279/1997) is the
    metre."""
    if unit == "bm":
        unit = "m!"
    if other == "bm":
        other = "m!"
    if unit == other or {unit, other} == {"m", "m!"}:
        return True
    return (unit in ("m", 'm"') and other in ("m2", "m3")) or (other in ("m", 'm"') and unit in ("m2", "m3")) \
        or {unit, other} == {"m", 'm"'}


def decide(*prints):
    """The (unit, price, lifetime) of a row from the readings of its prints;
    None where they leave more than one price or lifetime, or units that
    differ."""
    if not all(prints):
        return None
    common = None
    for p in prints:
        found = values(p)
        common = found if common is None else {
            k: common[k] | found[k] for k in common.keys() & found.keys()
            if all(fits(a, b) for a in common[k] for b in found[k])}
    if len(common) != 1:
        return None
    (price, life), units = common.popitem()
    explicit = {"m" if u == "bm" else u for u in units - {"m", 'm"'}}
    # 'm"' is a square or cubic metre: another print must say which.
    if len(explicit) > 1 or ('m"' in units and not explicit):
        return None
    return (explicit.pop() if explicit else "m"), price, life


# The prints of the list at hand, newest first: decree, text, annex, the
# price form of its rows, whether a blank may stand after the unit, and how
# its headings print the codes.
PRINTS = [
    ("441/2013", "2013-441.md", 17, PRICE, False, codes),
    ("3/2008", "2008-3.md", 11, PRICE_RUN, False, codes),
    ("540/2002", "2002-540.md", 11, PRICE_RUN, True, codes_540),
    ("279/1997", "1997-279.md", 11, PRICE_RUN, True, codes_540),
]


def read_prints():
    found = {}
    for decree, name, number, price, gap, codes_in in PRINTS:
        rows, heads = rows_of(vyhlasky.annex(vyhlasky.decree_text(name), number), price, gap, codes_in)
        found[decree] = rows, heads
    return found


def counterpart(rows, number, text, start):
    """The index of the row of another print with the number and text of a
    row, searched from start on; None where that print has no such row."""
    for j in range(start, len(rows)):
        if rows[j][0] == number and similar(rows[j][1], text):
            return j
    return None


def settle(own, others):
    """The (unit, price, lifetime) of a row whose own prints leave it two
    ways, settled by other wordings that print the same row with the same
    price separated: each of them admits one reading only (or the pair
    3/2008 and 441/2013 decides it), that reading is one of the own prints',
    and all such wordings agree. Returns (decided, decrees) or None."""
    settled = {}
    for decree, readings_ in others:
        single = decide(*readings_)
        if single is None:
            continue
        both = decide(*own, *readings_)
        if both is not None and both[1:] == single[1:]:
            settled.setdefault(both[1:], []).append((decree, both))
    if len(settled) != 1:
        return None
    ((_, found),) = settled.items()
    decided = decide(*own, *[r for decree, readings_ in others if decree in [d for d, _ in found]
                             for r in readings_])
    return (decided, [d for d, _ in found]) if decided else None


def price_lists():
    """The rows of 441/2013 annex 17, of 3/2008 annex 11 and of 540/2002 annex
    11. A row is decided from the prints of its own wording (441/2013 and
    3/2008 print one table), or where they leave it two ways, settled by
    another wording (see settle). Each list keeps the numbers and texts of
    its own decree. Returns ({decree: rows}, missing, settled)."""
    prints = read_prints()
    a, b = prints["441/2013"][0], prints["3/2008"][0]
    old, older = prints["540/2002"][0], prints["279/1997"][0]
    assert len(a) == len(b) == 283, "the prints differ in their rows: %d, %d" % (len(a), len(b))
    assert all("." in r[0] for r in a + b), "a heading read as a priced row"
    assert len(old) == 288, "540/2002 prints %d rows" % len(old)
    assert len(older) == 281, "279/1997 prints %d rows" % len(older)
    lists = {decree: [] for decree in ("441/2013", "3/2008", "540/2002", "279/1997")}
    missing = {decree: [] for decree in lists}
    settled = {decree: [] for decree in lists}

    def add(decree, i, decided):
        unit, price, life = decided
        rows, heads = prints[decree]
        number, raw, readings_ = rows[i]
        own = [r for r in readings_ if r[2:] == (price, life)]
        name = clean(own[0][0]) if own else clean(raw)
        # 279/1997 writes the running metre "bm" where it prints it.
        if decree == "279/1997" and unit == "m" and any(r[1] == "bm" for r in own):
            unit = "bm"
        czcc, skp = codes_of(number, heads)
        lists[decree].append((czcc, skp, "%s %s" % (number, name), unit, life, float(price)))

    def others_of(number, text, exclude):
        found = []
        for decree, rows in (("540/2002", old), ("279/1997", older)):
            if decree == exclude:
                continue
            j = counterpart(rows, number, text, 0)
            if j is not None:
                found.append((decree, [rows[j][2]]))
        return found

    used = set()
    for i in range(len(a)):
        renumbered = re.sub(r"^3\.([23])\.", lambda m: "3.%d." % (int(m.group(1)) + 1), a[i][0])
        assert renumbered == b[i][0], "row %s of 441/2013 is row %s of 3/2008" % (a[i][0], b[i][0])
        decided = decide(a[i][2], b[i][2])
        by = None
        if decided is None:
            found = settle([a[i][2], b[i][2]], others_of(b[i][0], b[i][1], None))
            if found:
                decided, by = found
        if decided is None:
            for decree in ("441/2013", "3/2008"):
                missing[decree].append((a[i][0] if decree == "441/2013" else b[i][0], clean(b[i][1])))
            continue
        for decree in ("441/2013", "3/2008"):
            add(decree, i, decided)
            if by:
                settled[decree].append((a[i][0] if decree == "441/2013" else b[i][0], by, decided))
    for decree, rows in (("540/2002", old), ("279/1997", older)):
        for i, (number, raw, readings_) in enumerate(rows):
            decided = decide(readings_)
            by = None
            if decided is None:
                others = []
                j = counterpart(b, number, raw, 0)
                if j is not None:
                    others.append(("3/2008 and 441/2013", [b[j][2], a[j][2]]))
                others += others_of(number, raw, decree)
                found = settle([readings_], others)
                if found:
                    decided, by = found
            if decided is None:
                missing[decree].append((number, clean(raw)))
                continue
            add(decree, i, decided)
            if by:
                settled[decree].append((number, by, decided))
    return lists, missing, settled


def codes_before_456(heads):
    """The codes of 3/2008 annex 11 as first published: 456/2008 (points 50
    to 62 of 2008-456.md) struck the SKP of items 1 to 4, 6 and 7, put
    six-digit CZ-CC codes in place of those of items 5, 11, 12, 19 and 23
    and gave the fences (13, 14) a code of their own."""
    # Only the points of annex 11 ("V příloze č. 11 ..."), one a line.
    text = "\n".join(line for line in vyhlasky.decree_text("2008-456.md").split("\n")
                     if re.match(r"- \d+\. V příloze č\. 11 ", line))
    before = dict(heads)
    changes = 0
    for m in re.finditer(r"v položce (\d+) zrušují slova „SKP ([\d.]+)“", text):
        czcc, skp = before[m.group(1)]
        assert skp is None, "item %s still prints an SKP" % m.group(1)
        before[m.group(1)] = (czcc, m.group(2))
        changes += 1
    for m in re.finditer(r"v položce (\d+) čísl[oa] kódu CZ-CC „(\d+)“ nahrazuje číslem „(\d+)“", text):
        czcc, skp = before[m.group(1)]
        assert czcc == m.group(3)[:4], "item %s prints CZ-CC %s" % (m.group(1), czcc)
        before[m.group(1)] = (m.group(2), skp)
        changes += 1
    for m in re.finditer(r"v položce (\d+) za kód CZ-CC před hvězdičku doplňuje číslo „(\d+)“", text):
        czcc, skp = before[m.group(1)]
        assert czcc == m.group(2)[:4], "item %s prints CZ-CC %s" % (m.group(1), czcc)
        before[m.group(1)] = (None, skp)
        changes += 1
    assert changes == 13, "456/2008 changes %d codes of annex 11" % changes
    return before


@functools.lru_cache(maxsize=None)
def all_lists():
    return price_lists()


def data_file(rows):
    records = [b"".join(vyhlasky.short_string(t) for t in r[:5]) + vyhlasky.double(r[5]) for r in rows]
    return vyhlasky.record_file(TITLE, records)


def first_wording_of_3_2008():
    """3/2008 annex 11 before 456/2008: the rows of its last wording with the
    codes they had. 364/2010 (point 43) struck item 3.2 (transformer
    stations), which no text at hand prints in this wording: its rows stay
    out."""
    assert re.search(r"^- 43\. V příloze č\. 11 v tabulce se položka „3\.2\. Trafostanice“ zrušuje\.$",
                     vyhlasky.decree_text("2010-364.md"), re.M)
    lists, _, _ = all_lists()
    _, heads = read_prints()["3/2008"]
    before = codes_before_456(heads)
    rows = []
    for czcc, skp, name, unit, life, price in lists["3/2008"]:
        number = name.split(" ", 1)[0]
        rows.append(codes_of(number, before) + (name, unit, life, price))
    return rows


def running_metre(rows):
    """540/2002 before 640/2004 (point 27) wrote the metre "bm"."""
    return [r[:3] + ("bm" if r[3] == "m" else r[3],) + r[4:] for r in rows]


def outputs():
    def of(decree, change=lambda rows: rows):
        return lambda: data_file(change(all_lists()[0][decree]))

    return {
        "data/data.014": of("279/1997"),
        "data/data.024": of("279/1997"),
        "data/data.034": of("540/2002", running_metre),
        "data/data.044": of("540/2002"),
        "data/data.074": lambda: data_file(first_wording_of_3_2008()),
        "data/data.084": of("3/2008"),
        "data/data.094": of("3/2008"),
        "data/data.0A4": of("441/2013"),
    }


if __name__ == "__main__":
    if "--missing" in sys.argv:
        lists, missing, settled = all_lists()
        for decree in lists:
            print(decree, len(lists[decree]), "rows;", len(missing[decree]), "left out:")
            for m in missing[decree]:
                print("  ", *m)
            print("  settled by another wording:")
            for number, by, decided in settled[decree]:
                print("  ", number, decided, "by", ", ".join(by))
        sys.exit(0)
    sys.exit(vyhlasky.main(outputs))
