"""Forest-stand, fruit-tree and ornamental-plant tables from the published decrees.

Sources and the periods their wordings hold for:

- 3/2008 (wording of 1.1.2013, after 450/2012): annex 28 (timber-yield prices
  A_u), annex 30 (age-value factors f_a), annex 32 tables 2 and 3 (stand
  prices per m2 outside forest land), annex 33 (the simplified method's
  prices), annex 34 (fruit trees) and annex 37 tables 2, 3, 5 and 6
  (ornamental plants). None of its amendments replaced a price of these
  tables but those named here:
  - 456/2008, from 1.1.2009 (read_file flatiocom/czech-law-md
    zakony/2008/456-2008.md, offsets 0 to 32000 and 48000 to the end but
    96000 to 128000, which print annexes 18a, 19 and 39): items 1 to 77; of
    these annexes it corrects only annex 33, table 4, ages 61 to 80, site
    class 9 (printed "06,0") and table 6, ages 1 to 20, site class 2
    (printed "0„50"), which stay missing before 456/2008;
  - 460/2009, from 1.1.2010 (zakony/2009/460-2009.md, offsets 0 to 64000 and
    112000 to the end; 64000 to 112000 print annex 39): items 1 to 80; it
    adds "a více" to the last age of annex 30, changes two coefficients of
    table 1 of annex 32 (kept by hand), adds notes to annex 33 and replaces
    table 5 (lawns) and table 30 of annex 37, whose lawn prices therefore
    hold from 460/2009 (before it the lawns had six ages, not at hand);
  - 364/2010 (zakony/2010/364-2010.md, offsets 0 to 48000: annexes 2, 3, 5,
    6, 11, 17 to 21, 38, 39), 387/2011 (zakony/2011/387-2011.md, offsets 0
    to 80000: annexes 1, 10, 18 to 21, 38, 39 and in annex 37 the vegetation
    cover and points 7.2, 7.3) and 450/2012 (zakony/2012/450-2012.md,
    offsets 0 to 64000: annexes 2, 16 to 21, 38 and 39) leave them.
  So these wordings hold from 3/2008 to before 441/2013.
- 540/2002 in its last wording (after 76/2007): annexes 26 (A_u), 28 (f_a),
  30 tables 2 and 3 (stand prices per m2), 31 (fruit trees) and 34
  (ornamental plants). 76/2007 (zakony/2007/76-2007.md, read whole: 3655
  characters) replaces only prices of annex 36, and 617/2006
  (zakony/2006/617-2006.md, offsets 0 to 16000, 32000 to 48000 and 64000
  to the end; its items go by annex number) prints
  annexes 31 (item 87) and 34 (item 90) in full, and no other of annexes 24
  to 34 (offsets 64000 to 112000 hold items 84 to 90: annexes 18, 20, 21,
  31, 32, 33, 34); 452/2003 (zakony/2003/452-2003.md, offsets 0 to 16000,
  32000 to 48000 and 88000 to the end) amends annexes 18, 20, 23 and 32
  and replaces 35 and 36 (items 47 to 53 and its last), and 640/2004 (at hand) replaces annexes 35
  and 36 and amends others below 24. So annexes 26, 28 and 30 hold as first
  published from 540/2002, annexes 31 and 34 from 617/2006 (their first
  wording is not at hand), to before 3/2008. Its A_u, f_a, stand prices,
  fruit-tree tables and ornamental prices but the lawns equal 3/2008's (the
  script checks it), so those rows hold on to before 441/2013; its lawns
  have six ages, sown only, and hold from 617/2006 to before 3/2008. It has no tables of the simplified method (its § 33 gives
  a formula).
- 199/2014, which replaces annexes 30 (A_u) and 32 (f_a) of 441/2013: from
  199/2014 on; 345/2015 (annexes 3 and 41) and 53/2016 (annex 2) keep them.
- 178/1994 in its last wording (after 295/1995): annex 27 (fruit trees).
  295/1995 (at hand), item 73, changes only the words of its header and of
  note 2; no other item touches it. So its prices hold from 178/1994 to
  before 279/1997, which replaced the decree.

Export defects met: the tables lost their cell separators (prices with two
decimals and factors with three are split by their fixed decimals); a row
label sticks to its first value ("6 – 100,088" is the ages 6 to 10 and
0,088), split where the value's single integer digit begins; the oak table
of rotation 160 labels its row of the ages 141 to 150 "141 - 149" in both
texts; 199/2014 has a stray " 1" before the label "11 - 20" of the ash,
rotation 120; the site-class header sticks to the first rotation ("8 940" is site
class 9 and rotation 40); a dash stands for a site class without a factor;
the broadleaved table 3 of annex 32 labels its first row "01 - 10".
178/1994's fruit-tree table lost its cells and its line breaks: a row is
its label, the prices of the years 1 to 15 (a dash for a year not priced,
two blanks left inside rows), the age from which the price falls and the
yearly fall, run together ("...1536 1536 21 59"). A row is read as its
prices rising or holding, each within half the larger plus 30 of the one
before, then an age of one or two digits (the first unpriced year where the
row has dashes, else after the 15th) and a fall of one to three digits:
every row has exactly one reading. Its rows by age follow the rule of the
table (the last price held to the age, then less the fall each year, not
below note 2's lowest price of the shape), to the length of the program's
tables; the first and last rows the program held before are checked.
In the fruit-tree tables the lowest price carries "*)" stuck to the next
value, and the raspberry table ends after age 15 ("the same price for older
plantings"), which the lookup keeps by holding the last entry.
540/2002 prints its rotations' symbol "u" after the site-class header, ends
the age-value factors at the rotation without "a více", labels the stand
prices' rows "1 - 10" and "01 až 10", and lost every blank of its fruit-tree
tables: the intensive plantings (items 1 to 20, prices of two decimals) split
at their decimals after each age label; the garden plantings (items 21 to
44, whole prices run together) are read as prices of two to four digits,
each within half the larger plus 30 of the one before, ten to a row: every
row has exactly one such reading, and all 24 tables equal 3/2008's. Its
ornamental tables lack the blank of "&gt; 5" and "&gt; 40" in their headers, and rows 5 of table 2 and 33
of table 6 read only with a price of five digits that lost its blank.
The ornamental plants' whole prices lost their cells but keep a blank as the
thousands separator ("6203 01010 080" is 620, 3 010, 10 080), and the item
number of the next row sticks to the last price: a row is read every way
its run splits into the table's number of prices, and taken when exactly
one reading rises or holds with age (a class the decree does not price is
0, and every later one); table 2, item 1 prints 43 820 without its blank
and reads so only when four and five digits are allowed. The perennials
(table 4) are checked against their fixed prices.

Left missing: the 441/2013 wordings of these annexes before 199/2014 (its
original annexes 30 and 32) and every wording of its annexes 33 to 36 and 39
(stand prices, simplified method, fruit trees, ornamental plants): neither
199/2014, 345/2015 nor 53/2016 replaces them, and the text at hand is the
wording of 2026, which later amendments may have replaced; 540/2002's
lawn item 28 ("203040505050" reads as 20, 30, 40, 50, 50, 50 and as 20, 30,
40, 50, 505, 0); 540/2002's fruit-tree and ornamental annexes before
617/2006 (their first wording); the lawns of 3/2008 before 460/2009; the two
cells of annex 33 before 456/2008; annex 37 of 3/2008 and annex 34 of
540/2002, table 3, item 18 ("pnoucí dřeviny III", "3205208201 4300" reads
as 320, 520, 820, 1 430, 0 and as 3, 205, 208, 201 430, 0); the
state-property tables; every table of the decrees before 540/2002 but the
fruit trees of 178/1994 and of 279/1997 as 173/2000 printed them;
178/1994's walnut (item 12 of the program's list): its printed row (1 662
falling by 76 a year from the age of 36, down to 120 at the age of 55)
disagrees with the last rows the program held (220 and 144 at the ages 62
and 63), which are kept and the row stays missing.
279/1997's fruit-tree annex 28 as first published (from 279/1997 to before
173/2000) is not at hand. Its last wording (1997-279.md) is the annex 173/2000
printed whole (zakony/2000/173-2000.md, offsets 0 to 32000: item 51); neither
338/2001 (zakony/2001/338-2001.md, offsets 0 to 16000 and 32000 to the end:
items 53 to 60 pass from annex 26 to 29, 31 to 34) nor 325/2002
(zakony/2002/325-2002.md, read whole) amends it, so it holds from 173/2000 to
before 540/2002, and is extracted for those years (kOvocne2000). Its export
lacks the "**" around the table headings (a table is the line its heading
"Tabulka č. N" begins) and lost every blank of the age tables, as 540/2002's
did: they are read by the same splitters (intensive items 1 to 20 by their
decimals, garden items 21 to 44 by the gradual rule), the lowest price
marked "*". Further defects: the header of table 15 reads "vek"; table 39
has "|" before "věk", table 45 a stray "I" after its mark; the labels
"31-40" of items 7 and 44 lost their dash, so every place the next label may
begin, with or without its dash, is tried, and each row still has exactly
one reading. All 44 tables read; the rows the program quoted for these years
(garden item 21: 355, 456, 605, 785, 985, 1 920 at the ages 14 to 16, 120 at
50; item 36; intensive items 1 and 20) equal them (the script checks it).
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import vyhlasky  # noqa: E402

OUTPUT = "engine/vegetation/gen/uTabulkyVegetaceGen.h"

# Species groups: site classes and tabulated rotations.
GROUPS = {
    1: (9, (80, 100, 120)), 2: (9, (80, 100, 120)), 3: (9, (80, 100, 120)),
    4: (9, (80, 100, 120)), 5: (5, (80, 100, 120)), 6: (9, (100, 120, 140)),
    7: (9, (120, 140, 160)), 8: (3, (80, 100, 120)), 9: (5, (60, 80)),
    10: (3, (60, 80)), 11: (9, (60, 80)), 12: (9, (40, 50)), 13: (3, (60, 80)),
}

# The periods: [from, before) as the decree constants of the program.
PERIOD_3_2008 = ("kDecree3of2008", "kDecree441of2013")
# 540/2002's last wording, the same values as 3/2008: its forest annexes as
# published, its fruit-tree and ornamental annexes as 617/2006 replaced them.
PERIOD_540_2002 = ("kDecree540of2002", "kDecree441of2013")
PERIOD_617_2006 = ("kDecree617of2006", "kDecree441of2013")
# Its lawns of six ages; 3/2008 printed its own, not at hand.
PERIOD_617_2006_LAWNS = ("kDecree617of2006", "kDecree3of2008")
# Annex 33 before 456/2008 corrected two of its cells.
PERIOD_3_2008_FIRST = ("kDecree3of2008", "kDecree456of2008")
PERIOD_456_2008 = ("kDecree456of2008", "kDecree441of2013")
# 460/2009 replaced table 5 (lawns) of annex 37.
PERIOD_460_2009 = ("kDecree460of2009", "kDecree441of2013")
PERIOD_199_2014 = ("kDecree199of2014", "kNoLaterDecree")
# 178/1994's fruit-tree annex: 295/1995 changed only its header words, and
# 279/1997 replaced the decree.
PERIOD_178_1994 = ("kDecree178of1994", "kDecree279of1997")
# 279/1997's annex 28 as 173/2000 printed it; 338/2001 and 325/2002 leave it,
# and 540/2002 replaced the decree.
PERIOD_173_2000 = ("kDecree173of2000", "kDecree540of2002")
# The rows the program quoted for these years: {item: {age: price}}.
FRUIT_2000_QUOTED = {
    21: {1: 355, 2: 456, 3: 605, 4: 785, 5: 985, 14: 1920, 15: 1920, 16: 1920, 50: 120},
    36: {1: 31, 2: 35, 3: 44, 4: 48, 5: 48, 6: 43, 12: 10, 13: 10, 14: 10, 15: 10},
    1: {1: 8.63, 2: 10.79, 3: 11.65, 39: 1.09, 40: 1.00},
    20: dict(enumerate([21.85, 26.22, 24.57, 21.26, 17.13, 12.99, 8.86, 4.72, 2.24, 1.00], 1)),
}


def _squash(text):
    return re.sub(r"\s+", "", text.replace("*", "")).replace("–", "-")


def _group_blocks(text):
    """(group, rotation or None, table line) for each table of an annex."""
    lines = text.splitlines()
    found = []
    for i, line in enumerate(lines):
        m = re.match(r"^- (\d+)\. skupina dřevin:.*?(?:Obmýtí:\s*(\d+))?\s*$", line.replace("*", ""))
        if m:
            found.append((int(m.group(1)), int(m.group(2)) if m.group(2) else None, lines[i + 1]))
    return found


def timber_yield_prices(annex_text):
    """{(group, rotation): [prices by site class]}."""
    tables = {}
    for group, _, line in _group_blocks(annex_text):
        classes, rotations = GROUPS[group]
        run = _squash(line.split("(RVB)", 1)[1])
        # 540/2002 prints the rotation's symbol "u" after the header.
        run = run[1:] if run.startswith("u") else run
        header = "".join(str(c) for c in range(1, classes + 1))
        assert run.startswith(header), (group, run[:20])
        pos = len(header)
        for rotation in rotations:
            label = str(rotation)
            assert run.startswith(label, pos), (group, rotation, run[pos:pos + 20])
            pos += len(label)
            prices = []
            for _ in range(classes):
                m = re.compile(r"\d+,\d{2}").match(run, pos)
                assert m, (group, rotation, run[pos:pos + 20])
                prices.append(float(m.group(0).replace(",", ".")))
                pos = m.end()
            tables[(group, rotation)] = prices
        assert pos == len(run), (group, run[pos:])
    assert len(tables) == sum(len(r) for _, r in GROUPS.values())
    return tables


_VALUE3 = re.compile(r"[01],\d{3}|-")


def _factor_row(run, pos, classes):
    values = []
    for _ in range(classes):
        m = _VALUE3.match(run, pos)
        assert m, run[pos:pos + 20]
        values.append(None if m.group(0) == "-" else float(m.group(0).replace(",", ".")))
        pos = m.end()
    return values, pos


# Row labels that the published texts print otherwise than the rule gives:
# the oak's "141 - 149" in both texts, a stray " 1" before the ash's "11 - 20"
# in 199/2014.
LABEL_DEFECTS = {(7, 160, "141-150"): "141-149", (8, 120, "11-20"): "111-20"}


def age_value_factors(annex_text):
    """{(group, rotation): rows of factors by site class (None: no factor)}."""
    tables = {}
    for group, rotation, line in _group_blocks(annex_text):
        classes, _ = GROUPS[group]
        run = _squash(line.split("(RVB)", 1)[1])
        header = "".join(str(c) for c in range(1, classes + 1))
        assert run.startswith(header), (group, rotation)
        pos = len(header)
        labels = ["1-5", "6-10"] + ["%d-%d" % (10 * k + 1, 10 * k + 10) for k in range(1, rotation // 10 - 1)]
        labels += ["%d-%d" % (rotation - 9, rotation - 1), "%davíce" % rotation]
        rows = []
        for label in labels:
            if not run.startswith(label, pos):
                label = LABEL_DEFECTS.get((group, rotation, label), label)
            # Before 460/2009 the last age is the rotation alone.
            if label.endswith("avíce") and not run.startswith(label, pos):
                label = label[:-len("avíce")]
            assert run.startswith(label, pos), (group, rotation, label, run[pos:pos + 20])
            row, pos = _factor_row(run, pos + len(label), classes)
            rows.append(row)
        assert pos == len(run), (group, rotation, run[pos:])
        assert len(rows) == rotation // 10 + 2
        tables[(group, rotation)] = rows
    assert len(tables) == sum(len(r) for _, r in GROUPS.values()), len(tables)
    return tables


# Fruit-tree tables of the 3/2008 annex by item number: planting (0 intensive,
# 1 garden), species and shapes of the program's lists (1-based species,
# 0-based shapes; None: every shape).
FRUIT_ITEMS = {
    1: (0, 1, 2, 0, 1), 2: (0, 1, 2, 2, 2), 3: (0, 1, 2, 3, 3), 4: (0, 1, 2, 4, 4),
    5: (0, 1, 2, 5, 5), 6: (0, 1, 2, 6, 6), 7: (0, 3, 3, 0, 1), 8: (0, 3, 3, 2, 2),
    9: (0, 3, 3, 3, 3), 10: (0, 4, 4, None, None), 11: (0, 5, 5, 0, 0), 12: (0, 5, 5, 1, 1),
    13: (0, 6, 6, None, None), 14: (0, 7, 7, None, None), 15: (0, 8, 8, 0, 0), 16: (0, 8, 8, 1, 1),
    17: (0, 9, 9, None, None), 18: (0, 10, 10, 0, 0), 19: (0, 10, 10, 1, 1), 20: (0, 11, 11, None, None),
    21: (1, 1, 4, 0, 1), 22: (1, 1, 4, 2, 3), 23: (1, 1, 4, 4, 4), 24: (1, 1, 4, 5, 6),
    25: (1, 5, 5, 0, 1), 26: (1, 5, 5, 2, 2), 27: (1, 6, 6, None, None), 28: (1, 7, 8, None, None),
    29: (1, 9, 11, None, None), 30: (1, 12, 12, None, None), 31: (1, 13, 14, None, None),
    32: (1, 15, 15, None, None), 33: (1, 16, 16, None, None), 34: (1, 17, 18, None, None),
    35: (1, 19, 20, None, None), 36: (1, 21, 22, None, None), 37: (1, 23, 23, None, None),
    38: (1, 24, 24, None, None), 39: (1, 25, 25, None, None), 40: (1, 26, 28, None, None),
    41: (1, 29, 29, None, None), 42: (1, 30, 30, None, None), 43: (1, 31, 31, None, None),
    44: (1, 32, 32, None, None),
}


def fruit_tree_prices(annex_text):
    """{item: [price by age from 1]}."""
    parts = re.split(r"\*\*Tabulka č\. (\d+)\*\*", annex_text)
    tables = {}
    for number, body in zip(parts[1::2], parts[2::2]):
        item = int(number) - 2
        if item < 1:
            continue
        body = body.split("*) stejná cena", 1)[0].replace("**", " ").replace("*)", " ")
        body = body.split("Tyto ceny", 1)[0]
        start = re.search(r"(?<![\d,-])1-10\s", body)
        assert start, item
        assert re.search(r"\b%d\s*[A-ZČŠŽ]" % item, body[:start.start()]), (item, body[:start.start()])
        decimals = item <= 20
        tokens = body[start.start():].split()
        prices = []
        expected = 1
        for token in tokens:
            if re.fullmatch(r"\d+-\d+", token):
                low, high = map(int, token.split("-"))
                assert low == expected and high == low + 9, (item, token)
                assert len(prices) == low - 1, (item, token, len(prices))
                expected = high + 1
                continue
            pattern = r"\d+,\d{2}" if decimals else r"\d+"
            assert re.fullmatch(pattern, token), (item, token)
            prices.append(float(token.replace(",", ".")))
        tables[item] = prices
    assert sorted(tables) == list(range(1, 45)), sorted(tables)
    return tables



def _fruit_tables(annex_text, first, last, unmarked=False):
    """(item, table text) of the fruit-tree items First to Last; table N of
    the annex prices item N - 2. Unmarked: the headings lack "**" and start
    their line (173/2000's wording)."""
    heading = r"(?m)^Tabulka č\. (\d+)" if unmarked else r"\*\*Tabulka č\. (\d+)\*\*"
    parts = re.split(heading, annex_text)
    for number, body in zip(parts[1::2], parts[2::2]):
        if first <= int(number) - 2 <= last:
            # An unmarked table is its heading's line.
            yield int(number) - 2, body.split("\n", 1)[0] if unmarked else body


def intensive_fruit_prices_run_together(annex_text, unmarked=False):
    """{item: [Kč per m2 by age from 1]} of the intensive plantings (items 1
    to 20) where the wording lost every blank of the age tables (540/2002):
    each row label "a-b" is followed by ten prices of two decimals. Unmarked
    (173/2000): headings without "**", and a label may have lost its dash."""
    tables = {}
    for item, body in _fruit_tables(annex_text, 1, 20, unmarked):
        run = _squash(body.split("*) stejná cena", 1)[0].replace("**", "").replace("*)", ""))
        if unmarked:
            run = run.replace("|", "")
        # 173/2000 prints one header "vek".
        age = "v[ěe]k" if unmarked else "věk"
        head = re.match(r"p\.č\.značka%s12345678910%d[A-Za-zČŠŽčšž-]+" % (age, item), run)
        assert head, (item, run[:40])
        pos = head.end()
        prices = []
        while pos < len(run):
            label = "%d-%d" % (len(prices) + 1, len(prices) + 10)
            if unmarked and not run.startswith(label, pos):
                label = label.replace("-", "")
            assert run.startswith(label, pos), (item, run[pos:pos + 20])
            pos += len(label)
            for _ in range(10):
                m = re.compile(r"\d+,\d{2}").match(run, pos)
                if not m:
                    break
                prices.append(float(m.group(0).replace(",", ".")))
                pos = m.end()
        assert prices and len(prices) % 10 == 0, (item, len(prices))
        tables[item] = prices
    assert sorted(tables) == list(range(1, 21)), sorted(tables)
    return tables


def _smooth_splits(run, count, previous):
    """Every reading of Run as Count whole prices of two to four digits, no
    leading zero, each differing from the one before by at most half the
    larger plus 30 (the age tables rise and fall gradually)."""
    found = []

    def walk(i, values):
        if len(values) == count:
            if i == len(run):
                found.append(values)
            return
        for h in (2, 3, 4):
            token = run[i:i + h]
            if len(token) < h or token[0] == "0":
                break
            x = int(token)
            p = values[-1] if values else previous
            if p is not None and abs(x - p) > 0.5 * max(x, p) + 30:
                continue
            walk(i + h, values + [x])

    walk(0, [])
    return found


def _row_ends(rest, low, unmarked):
    """Where the row after the label of the ages from Low may end: before the
    next label, found by its dash; unmarked (173/2000) also before every
    occurrence of the next label without its dash, or at the run's end."""
    dash = rest.find("-%d" % (low + 19))
    end = len(rest) if dash < 0 else dash - len(str(low + 10))
    assert dash < 0 or rest[end:dash] == str(low + 10), (low, rest[:40])
    if not unmarked:
        return [end]
    ends = {len(rest)} | {m.start() for m in re.finditer("(?=%d-?%d)" % (low + 10, low + 19), rest)}
    return sorted(ends)


def garden_fruit_prices_run_together(annex_text, unmarked=False):
    """{item: [Kč per piece by age from 1]} of the garden plantings (items 21
    to 44) where the wording lost every blank (540/2002): each age row of ten
    prices is read the one way the gradual rule allows; the row that ends
    with "*)" holds fewer, and the copies of its last price after the mark
    fill the table. Unmarked (173/2000): headings without "**", the lowest
    price marked "*", a label may have lost its dash (every place the next
    label may begin is tried, and the row must still read one way only)."""
    tables = {}
    for item, body in _fruit_tables(annex_text, 21, 44, unmarked):
        body = body.split("*) stejná cena", 1)[0].split("Tyto ceny", 1)[0]
        if unmarked:
            body = body.replace("|", "").replace("*", "#")
        run = _squash(body.replace("**", "").replace("*)", "#"))
        age = "v[ěe]k" if unmarked else "věk"
        head = re.match(r"p\.č\.značka%s12345678910%d[A-Za-zČŠŽčšž-]+?(?=1-10)" % (age, item), run)
        assert head, (item, run[:40])
        rest = run[head.end():]
        prices = []
        low = 1
        while rest:
            label = "%d-%d" % (low, low + 9)
            if unmarked and not rest.startswith(label):
                label = label.replace("-", "")
            assert rest.startswith(label), (item, rest[:20])
            rest = rest[len(label):]
            readings = []
            for end in _row_ends(rest, low, unmarked):
                main, mark, tail = rest[:end].partition("#")
                if mark and end != len(rest) or not main.isdigit():
                    continue
                counts = range(1, 11) if mark else [10]
                readings += [(end, r) for c in counts for r in _smooth_splits(main, c, prices[-1] if prices else None)]
            assert len(readings) == 1, (item, low, rest[:60], readings[:3])
            end, reading = readings[0]
            row, rest = rest[:end], rest[end:]
            main, mark, tail = row.partition("#")
            prices += reading
            if mark:
                last = str(prices[-1])
                assert tail == last * (len(tail) // len(last)), (item, tail)
                prices += [prices[-1]] * (len(tail) // len(last))
                assert not rest, (item, rest)
            low += 10
        tables[item] = prices
    assert sorted(tables) == list(range(21, 45)), sorted(tables)
    return tables


# ---------------------------------------------------------------- fruit trees of 178/1994

# Annex 27 of 178/1994 by row: species and shapes of the program's list, the
# lowest price of note 2 for the row's shapes, and the rows the program
# quoted before (table length in ages, first entries, last entries), which
# the extraction must give unchanged.
FRUIT_1994 = [
    (1, 2, 0, 1, 120, 44, [284, 365, 484, 628], [238, 179, 120]),
    (1, 2, 2, 2, 60, 35, [228, 281, 359], [119, 67, 60]),
    (1, 2, 3, 3, 30, 22, [158, 200, 267], [90, 46, 30]),
    (1, 2, 4, 4, 30, 18, [158, 195, 249], [66, 33, 30]),
    (3, 3, 0, 1, 120, 48, [296, 382, 502], [221, 167, 120]),
    (3, 3, 2, 2, 60, 29, [248, 312, 403], [121, 66]),
    (4, 4, None, None, 120, 27, [225, 283, 364], [200, 150]),
    (5, 6, None, None, 120, 30, [227, 275, 346], [220, 165]),
    (7, 9, None, None, 120, 30, [235, 274, 334], [201, 153]),
    (10, 10, None, None, 120, 23, [223, 270, 364], [350, 234]),
    (11, 11, None, None, 120, 19, [239, 303, 439], [259, 129]),
    (12, 12, None, None, 120, 63, [310, 353, 413], [220, 144]),
    (13, 13, None, None, 20, 10, [45, 52, 64], [60, 40]),
    (14, 15, None, None, 20, 13, [41, 51, 68], [56, 38]),
    (16, 16, None, None, 20, 14, [41, 58, 87], [54, 29]),
    (17, 18, None, None, 20, 7, [25, 28, 35], [38, 29]),
    (19, 19, None, None, 120, 31, [198, 217, 245], [150, 135]),
]
FRUIT_1994_COLUMNS = 15
# Rows whose extraction differs from the rows quoted before: left as they were.
FRUIT_1994_DIFFERING = []


def _fruit_1994_readings(run, count):
    """Every reading of Run as Count prices that rise or hold, each within the
    gradual rule of the one before, then the age the yearly decrease starts
    (one or two digits) and the decrease (one to three digits)."""
    found = []
    for cut in range(len(run)):
        for prices in _smooth_splits(run[:cut], count, None):
            if any(a > b for a, b in zip(prices, prices[1:])):
                continue
            tail = run[cut:]
            for a in (1, 2):
                age, step = tail[:a], tail[a:]
                if not age or age[0] == "0" or not 1 <= len(step) <= 3 or step[0] == "0":
                    continue
                found.append((prices, int(age), int(step)))
    return found


def fruit_prices_1994(annex_text):
    """{row index of FRUIT_1994: [Kč by age from 1 to the row's table length]}.
    The table lost its cells: a row is its label, the run of prices of the
    years 1 to 15 (a dash for a year not priced), the age from which the price
    falls yearly and the yearly fall. Each row must have exactly one reading;
    a price falls from that age by the fall each year down to the row's
    lowest price."""
    body = annex_text.split("od stáří leto Kč", 1)[1].split("\n", 1)[0].replace("za 1 m2 plochy", "za m² plochy")
    rows = re.findall(r"([^\d-]+)([\d\s-]+)", body)
    assert len(rows) == len(FRUIT_1994), [label for label, _ in rows]
    tables = {}
    for index, ((label, cells), row) in enumerate(zip(rows, FRUIT_1994)):
        _, _, shape, _, floor, ages, first, last = row
        run = re.sub(r"\s+", "", cells)
        dashes = run.count("-")
        assert re.fullmatch(r"\d+-*\d+", run), (label, run)
        digits = run.replace("-", "")
        count = FRUIT_1994_COLUMNS - dashes
        readings = [r for r in _fruit_1994_readings(digits, count)
                    if (r[1] == count + 1 if dashes else r[1] > count)]
        assert len(readings) == 1, (label, readings)
        prices, start, step = readings[0]
        values = []
        for age in range(1, ages + 1):
            if age <= count:
                values.append(prices[age - 1])
            elif age < start:
                values.append(prices[-1])
            else:
                values.append(max(prices[-1] - step * (age - start + 1), floor))
        if values[:len(first)] == first and values[-len(last):] == last:
            # A row of every shape keeps above the highest lowest price: no
            # shape's own lowest price is needed within its table.
            assert shape is not None or floor == 20 or values[-1] > floor, (label, values[-1])
            tables[index] = values
        else:
            FRUIT_1994_DIFFERING.append((index, label, start, step, values[-len(last):]))
    return tables


# ---------------------------------------------------------------- stands outside forest land


def _price_rows(run, labels, columns):
    """Rows of two-decimal prices, each after its label, in a squashed run."""
    rows = []
    pos = 0
    for label in labels:
        assert run.startswith(label, pos), (label, run[pos:pos + 20])
        pos += len(label)
        row = []
        for _ in range(columns):
            m = re.compile(r"\d+,\d{2}").match(run, pos)
            assert m, (label, run[pos:pos + 20])
            row.append(float(m.group(0).replace(",", ".")))
            pos = m.end()
        rows.append(row)
    assert pos == len(run), run[pos:pos + 40]
    return rows


def _table_body(annex_text, number, end):
    """The text of table Number of an annex up to the marker End."""
    m = re.search(r"Tabulka č\. %d\**\s*\n" % number, annex_text)
    assert m, number
    body = annex_text[m.end():]
    return body.split(end, 1)[0]


def stand_prices(annex_text):
    """{1 coniferous, 2 broadleaved: rows of Kč per m2 by class of comparative site}."""
    tables = {}
    for kind, number, rows in ((1, 2, 12), (2, 3, 16)):
        run = _squash(_table_body(annex_text, number, "**Tabulka")).replace("až", "-")
        head = re.match(r"Věkporostu.*?bonity010203040506070809", run)
        assert head, run[:80]
        labels = ["%d-%d" % (10 * k + 1, 10 * k + 10) for k in range(rows - 1)]
        labels.append("nad%d" % (10 * (rows - 1)))
        rest = run[head.end():]
        # The broadleaved table labels its first row "01 - 10".
        if kind == 2:
            assert rest.startswith("01-10"), rest[:20]
            rest = rest[1:]
        tables[kind] = _price_rows(rest, labels, 9)
    return tables


# ---------------------------------------------------------------- simplified method

# The tables of annex 33 by letter: table number, age rows (the last "over"),
# columns and the header of the site classes.
SIMPLIFIED = {
    "A": (1, 7, 9, "123456789"), "B": (2, 7, 9, "123456789"), "C": (3, 8, 9, "123456789"),
    "D": (4, 9, 9, "123456789"), "F": (5, 5, 5, "1,23,45,67,89"), "G": (6, 5, 5, "12345"),
}

# Cells 456/2008 corrected ("06,0" and "0„50" before): table, row, column.
CORRECTED_BY_456_2008 = (("D", 3, 8), ("G", 0, 1))


def simplified_prices(annex_text):
    """{table letter: rows of Kč per m2 by site class}."""
    tables = {}
    for letter, (number, rows, columns, header) in SIMPLIFIED.items():
        body = _table_body(annex_text, number, "\n- ").split("\nU dřev")[0].split("\nV případě")[0]
        run = _squash(body)
        head = "Věkovátřída" + "Bonitnístupeň(RVB)" + header
        assert run.startswith(head), (letter, run[:60])
        labels = ["%d-%d" % (20 * k + 1, 20 * k + 20) for k in range(rows - 1)]
        labels.append("nad%d" % (20 * (rows - 1)))
        tables[letter] = _price_rows(run[len(head):], labels, columns)
    return tables


# ---------------------------------------------------------------- ornamental plants


def _grouped_parses(run, count, relaxed):
    """Every way to read Run as Count whole numbers written with a blank as
    the thousands separator and run together; Relaxed also reads four and
    five digits without the separator."""

    def cells(run, i):
        if not run[i].isdigit():
            return []
        if run[i] == "0":
            return [(i + 1, 0)]
        found = []
        for h in (1, 2, 3):
            head = run[i:i + h]
            if len(head) < h or not head.isdigit():
                break
            found.append((i + h, int(head)))
            tail = run[i + h + 1:i + h + 4]
            if run[i + h:i + h + 1] == " " and len(tail) == 3 and tail.isdigit():
                found.append((i + h + 4, int(head) * 1000 + int(tail)))
        if relaxed:
            for h in (4, 5):
                head = run[i:i + h]
                if len(head) == h and head.isdigit():
                    found.append((i + h, int(head)))
        return found

    return [tuple(v) for v in vyhlasky.all_splits(run, count, cells, dash=None)]


def _priced_by_age(values):
    """Prices rise or hold with age; a class the decree does not price is 0,
    and after it no class is priced."""
    nonzero = [v for v in values if v]
    if list(values[:len(nonzero)]) != nonzero:
        return False
    return all(a <= b for a, b in zip(nonzero, nonzero[1:]))


# Rows read only with a price of four or five digits that lacks its blank.
RELAXED_ROWS = []


def split_prices(run, count, label):
    """The one reading of a run of whole prices, or None when none or more
    than one reading keeps the rules (the row stays missing)."""
    run = run.strip()
    for relaxed in (False, True):
        parses = [p for p in _grouped_parses(run, count, relaxed) if _priced_by_age(p)]
        if parses:
            if len(parses) != 1:
                return None
            if relaxed:
                RELAXED_ROWS.append(label)
            return list(parses[0])
    return None


def _item_runs(body, header_end, first, last):
    """{item: its text with the run of prices}, items First to Last in order,
    after the header's last class HeaderEnd."""
    assert header_end in body, (header_end, body[:80])
    body = body.split(header_end, 1)[1]
    items = {}
    starts = []
    pos = 0
    for item in range(first, last + 1):
        m = re.compile(r"%d(?=[^\W\d_])" % item).search(body, pos)
        assert m, (item, body[pos:pos + 60])
        starts.append((item, m.start(), m.end()))
        pos = m.end()
    for n, (item, start, end) in enumerate(starts):
        stop = starts[n + 1][1] if n + 1 < len(starts) else len(body)
        items[item] = body[end:stop]
    return items


def _trailing_run(text):
    m = re.search(r"[\d ]+$", text.rstrip("\n"))
    assert m, text[-40:]
    return m.group(0)


# The program's list of groups from 617/2006 by annex item; items 13 and 16
# price pieces and square metres (two groups each).
ORNAMENTAL_ITEMS = {item: item - 1 for item in range(1, 13)}
ORNAMENTAL_ITEMS.update({14: 14, 15: 15, 17: 18, 18: 19, 19: 20, 20: 21, 21: 22})
ORNAMENTAL_SPLIT = {13: (12, 13), 16: (16, 17)}
# Lawns sown (items 25 to 28) and laid from pre-grown turf (25 to 27).
ORNAMENTAL_LAWNS = {25: (26, 36), 26: (27, 37), 27: (28, 38), 28: (29, None)}
ORNAMENTAL_HEDGES = {item: item + 1 for item in range(29, 35)}
# The perennials (items 22 to 24) have one price at any age.
PERENNIALS = {22: 60, 23: 80, 24: 110}


def ornamental_prices(annex_text, six_lawn_ages=False):
    """({group index: prices by age class}, [(group, class) left missing]).
    Six_lawn_ages: the wording before 460/2009, whose lawns are sown only and
    have six age classes run together."""
    prices = {}
    missing = []

    def take(group, run, count, label):
        values = split_prices(run, count, label)
        if values is None:
            missing.append(label)
        else:
            prices[group] = values

    trees = _item_runs(_table_body(annex_text, 2, "\n- "), "&gt; 140", 1, 6)
    for item, text in trees.items():
        assert re.match(r"[LJ]s [lI]{1,3}", text), text[:10]
        take(ORNAMENTAL_ITEMS[item], re.sub(r"^[LJ]s [lI]{1,3}", "", text), 10, "tabulka č. 2, položka %d" % item)

    shrubs = _item_runs(_table_body(annex_text, 3, "\n- "), "&gt;40", 7, 21)
    for item, text in shrubs.items():
        if item in ORNAMENTAL_SPLIT:
            pieces, area = ORNAMENTAL_SPLIT[item]
            per_piece = text.split("Kč/ks", 1)[1].split("Kč/m2", 1)
            take(pieces, per_piece[0], 5, "tabulka č. 3, položka %d (Kč/ks)" % item)
            take(area, per_piece[1], 5, "tabulka č. 3, položka %d (Kč/m2)" % item)
        else:
            take(ORNAMENTAL_ITEMS[item], _trailing_run(text), 5, "tabulka č. 3, položka %d" % item)

    perennials_body = _table_body(annex_text, 4, "\n*)")
    perennials = _item_runs(perennials_body, "&gt; 5" if "&gt; 5" in perennials_body else "&gt;5", 22, 24)
    for item, text in perennials.items():
        assert _trailing_run(text).strip() == "%d%d" % (PERENNIALS[item], PERENNIALS[item]), (item, text)

    lawns = _table_body(annex_text, 5, "\n*)")
    if six_lawn_ages:
        for item, text in _item_runs(lawns, "&gt;5", 25, 28).items():
            take(ORNAMENTAL_LAWNS[item][0], _trailing_run(text), 6, "tabulka č. 5, položka %d" % item)
        lawns = ""
    for item, (sown, turf) in ORNAMENTAL_LAWNS.items() if lawns else ():
        m = re.search(r"\b%d trávník [^\d]*\)((?: (?:\d+|-)){6})" % item, lawns)
        assert m, (item, lawns[:80])
        values = m.group(1).split()
        prices[sown] = [int(v) for v in values[:3]]
        if turf is None:
            assert values[3:] == ["-"] * 3, values
        else:
            prices[turf] = [int(v) for v in values[3:]]

    hedges_body = annex_text.split("Tabulka č. 6", 1)[1].split("\n*)", 1)[0]
    hedges = _item_runs(hedges_body, "&gt; 40" if "&gt; 40" in hedges_body else "&gt;40", 29, 34)
    for item, text in hedges.items():
        take(ORNAMENTAL_HEDGES[item], _trailing_run(text), 5, "tabulka č. 6, položka %d" % item)
    return prices, missing


# ---------------------------------------------------------------- output


def _numbers(values):
    return ", ".join("-1" if v is None else vyhlasky.cpp_number(v) for v in values)


def _array(name, values):
    return "constexpr double %s[] = {%s};\n" % (name, _numbers(values))


def _fruit_item_tables(table, tag, period, tables):
    """The arrays and the TOvocne table of fruit-tree tables by item."""
    od, do = period
    arrays, entries = [], []
    for item, prices in sorted(tables.items()):
        planting, s1, s2, f1, f2 = FRUIT_ITEMS[item]
        name = "kOvocne%s_%d" % (tag, item)
        arrays.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %d, %d, %d, %d, %d, %s, %d},\n" % (
            od, do, item, planting, s1, s2, -1 if f1 is None else f1, 99 if f2 is None else f2, name,
            len(prices)))
    return "".join(arrays) + "\nconstexpr TOvocne %s[] = {\n" % table + "".join(entries) + "};\n\n"


def generate():
    text_2008 = vyhlasky.decree_text("2008-3.md")
    text_2014 = vyhlasky.decree_text("2014-199.md")
    au_2008 = timber_yield_prices(vyhlasky.annex(text_2008, 28))
    fa_2008 = age_value_factors(vyhlasky.annex(text_2008, 30))
    fruit_2008 = fruit_tree_prices(vyhlasky.annex(text_2008, 34))
    fruit_1994 = fruit_prices_1994(vyhlasky.annex(vyhlasky.decree_text("1994-178.md"), 27))
    # The walnut's quoted last rows (220 and 144 at the ages 62 and 63) do
    # not follow from the printed row (1 662 falling by 76 a year from the
    # age of 36 reaches the lowest price 120 at 55): that row stays as quoted.
    assert [d[0] for d in FRUIT_1994_DIFFERING] == [11], FRUIT_1994_DIFFERING
    assert len(fruit_1994) == 16
    au_2014 = timber_yield_prices(vyhlasky.annex(text_2014, 30))
    fa_2014 = age_value_factors(vyhlasky.annex(text_2014, 32))
    stands_2008 = stand_prices(vyhlasky.annex(text_2008, 32))
    simplified_2008 = simplified_prices(vyhlasky.annex(text_2008, 33))
    ornamental_2008, ornamental_missing = ornamental_prices(vyhlasky.annex(text_2008, 37))
    assert ornamental_missing == ["tabulka č. 3, položka 18"], ornamental_missing
    assert RELAXED_ROWS == ["tabulka č. 2, položka 1"], RELAXED_ROWS

    # 540/2002's last wording prints the same forest, fruit-tree and
    # ornamental prices as 3/2008 (its lawns aside): one row serves both.
    text_2002 = vyhlasky.decree_text("2002-540.md")
    assert timber_yield_prices(vyhlasky.annex(text_2002, 26)) == au_2008
    assert age_value_factors(vyhlasky.annex(text_2002, 28)) == fa_2008
    assert stand_prices(vyhlasky.annex(text_2002, 30)) == stands_2008
    fruit_2002 = intensive_fruit_prices_run_together(vyhlasky.annex(text_2002, 31))
    fruit_2002.update(garden_fruit_prices_run_together(vyhlasky.annex(text_2002, 31)))
    assert fruit_2002 == fruit_2008
    del RELAXED_ROWS[:]
    ornamental_2002, missing_2002 = ornamental_prices(vyhlasky.annex(text_2002, 34), six_lawn_ages=True)
    assert missing_2002 == ["tabulka č. 3, položka 18", "tabulka č. 5, položka 28"], missing_2002
    assert RELAXED_ROWS == ["tabulka č. 2, položka 1", "tabulka č. 2, položka 5", "tabulka č. 6, položka 33"]
    lawns_2002 = {group: prices for group, prices in ornamental_2002.items() if group in (26, 27, 28)}
    assert all(ornamental_2002[g] == ornamental_2008[g] for g in ornamental_2002 if g not in lawns_2002)
    assert sorted(lawns_2002) == [26, 27, 28]

    annex_2000 = vyhlasky.annex(vyhlasky.decree_text("1997-279.md"), 28)
    fruit_2000 = intensive_fruit_prices_run_together(annex_2000, unmarked=True)
    fruit_2000.update(garden_fruit_prices_run_together(annex_2000, unmarked=True))
    assert sorted(fruit_2000) == list(range(1, 45)), sorted(fruit_2000)
    for item, quoted in FRUIT_2000_QUOTED.items():
        assert all(fruit_2000[item][age - 1] == price for age, price in quoted.items()), item
    # Item 36 prices the raspberries to the age of 15, the last held after it.
    assert len(fruit_2000[36]) == 15

    out = [vyhlasky.generated_header("vegetace.py", [
        "3/2008 (wording after 450/2012) annexes 28, 30, 32, 33, 34 and 37, from 3/2008 to before 441/2013",
        "(annex 33 whole from 456/2008, annex 37 table 5 from 460/2009); the same prices of annexes 28,",
        "30 and 32 from 540/2002 and of annexes 34 and 37 from 617/2006, where 540/2002's last wording",
        "prints them (its annexes 26, 28, 30, 31 and 34), and its lawns from 617/2006 to before 3/2008;",
        "199/2014 annexes 30 and 32 of 441/2013, from 199/2014 on; 178/1994 annex 27 (wording after",
        "295/1995), from 178/1994 to before 279/1997; 279/1997 annex 28 as 173/2000 printed it, from",
        "173/2000 to before 540/2002.",
    ])]
    out.append("#pragma once\n\n#include \"decree/uIdPredpisu.h\"\n\nnamespace VegetationGen {\n\n")
    out.append("// No decree of the program follows: a period open at its end.\n")
    out.append("constexpr int kNoLaterDecree = 99999999;\n\n")
    out.append("// A timber-yield price row: Kč per m2 by site class.\n")
    out.append("struct TMytniVytaz {\n  int Od, Do;\n  int Skupina, Obmyti;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TMytniVytaz kMytniVytaz[] = {\n")
    for (od, do), tables in ((PERIOD_540_2002, au_2008), (PERIOD_199_2014, au_2014)):
        for (group, rotation), prices in sorted(tables.items()):
            out.append("    {%s, %s, %d, %d, {%s}},\n" % (od, do, group, rotation, _numbers(prices)))
    out.append("};\n\n")

    out.append("// An age-value factor table: rows by age class, row-major by site class;\n")
    out.append("// -1 where the decree gives no factor.\n")
    out.append("struct TFaktory {\n  int Od, Do;\n  int Skupina, Obmyti;\n  const double *F;\n  int Radku;\n};\n\n")
    entries = []
    for tag, (od, do), tables in (("2008", PERIOD_540_2002, fa_2008), ("2014", PERIOD_199_2014, fa_2014)):
        for (group, rotation), rows in sorted(tables.items()):
            name = "kF%s_%d_%d" % (tag, group, rotation)
            out.append(_array(name, [v for row in rows for v in row]))
            entries.append("    {%s, %s, %d, %d, %s, %d},\n" % (od, do, group, rotation, name, len(rows)))
    out.append("\nconstexpr TFaktory kFaktory[] = {\n" + "".join(entries) + "};\n\n")

    out.append("// A fruit-tree table: prices by age from 1; the last is the lowest price,\n")
    out.append("// which older plantings keep. Vysadba 0 intensive (Kč per m2), 1 garden.\n")
    out.append("struct TOvocne {\n  int Od, Do;\n  int Polozka, Vysadba, Druh1, Druh2, Tvar1, Tvar2;\n")
    out.append("  const double *Ceny;\n  int Veku;\n};\n\n")
    out.append(_fruit_item_tables("kOvocne", "2008", PERIOD_617_2006, fruit_2008))

    out.append("// 178/1994's annex 27 (regime of 178/1994 to 127/1999), the years its\n")
    out.append("// wording held: the rows by age to the program's table length.\n")
    entries = []
    od, do = PERIOD_178_1994
    for index, prices in sorted(fruit_1994.items()):
        s1, s2, f1, f2 = FRUIT_1994[index][:4]
        name = "kOvocne1994_%d" % (index + 1)
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, 0, %d, %d, %d, %d, %s, %d},\n" % (
            od, do, index + 1, s1, s2, -1 if f1 is None else f1, 99 if f2 is None else f2, name, len(prices)))
    out.append("\nconstexpr TOvocne kOvocne1994[] = {\n" + "".join(entries) + "};\n\n")

    out.append("// 279/1997's annex 28 as 173/2000 printed it (regime of 173/2000 to 540/2002).\n")
    out.append(_fruit_item_tables("kOvocne2000", "2000", PERIOD_173_2000, fruit_2000))

    out.append("// A stand price row outside forest land: Kč per m2 by class of comparative\n")
    out.append("// site. Drevo 1 coniferous, 2 broadleaved; Radek the age row of ten years.\n")
    out.append("struct TCenaPorostu {\n  int Od, Do;\n  int Drevo, Radek;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TCenaPorostu kCenyPorostu[] = {\n")
    od, do = PERIOD_540_2002
    for kind, rows in sorted(stands_2008.items()):
        for r, prices in enumerate(rows):
            out.append("    {%s, %s, %d, %d, {%s}},\n" % (od, do, kind, r, _numbers(prices)))
    out.append("};\n\n")

    out.append("// A row of the simplified method: Kč per m2 by site class, Tabulka 'A' to 'G'\n")
    out.append("// as the program names the annex tables 1 to 6; Radek the age row of twenty\n")
    out.append("// years; -1 where the wording has no value.\n")
    out.append("struct TZjednodusene {\n  int Od, Do;\n  char Tabulka;\n  int Radek;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TZjednodusene kZjednodusene[] = {\n")
    for (od, do), corrected in ((PERIOD_3_2008_FIRST, CORRECTED_BY_456_2008), (PERIOD_456_2008, ())):
        for letter, rows in sorted(simplified_2008.items()):
            for r, prices in enumerate(rows):
                prices = [None if (letter, r, c) in corrected else v for c, v in enumerate(prices)]
                prices += [None] * (9 - len(prices))
                out.append("    {%s, %s, '%s', %d, {%s}},\n" % (od, do, letter, r, _numbers(prices)))
    out.append("};\n\n")

    out.append("// Ornamental plants: the prices of a group (the 0-based index of the program's\n")
    out.append("// list from 617/2006) by age class, Kč per piece, m2 or m.\n")
    out.append("struct TOkrasne {\n  int Od, Do;\n  int Skupina;\n  const double *Ceny;\n  int Trid;\n};\n\n")
    entries = []
    lawns = {26, 27, 28, 29, 36, 37, 38}
    for group, prices in sorted(ornamental_2008.items()):
        od, do = PERIOD_460_2009 if group in lawns else PERIOD_617_2006 if group in ornamental_2002 else PERIOD_3_2008
        name = "kOkrasne2008_%d" % group
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %s, %d},\n" % (od, do, group, name, len(prices)))
    for group, prices in sorted(lawns_2002.items()):
        od, do = PERIOD_617_2006_LAWNS
        name = "kOkrasne2006_%d" % group
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %s, %d},\n" % (od, do, group, name, len(prices)))
    out.append("\nconstexpr TOkrasne kOkrasne[] = {\n" + "".join(entries) + "};\n\n")
    out.append("} // namespace VegetationGen\n")
    return "".join(out).encode("utf-8")


def outputs():
    return {OUTPUT: generate}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
