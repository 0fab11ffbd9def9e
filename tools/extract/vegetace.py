"""Forest-stand, fruit-tree, vine, hop and ornamental-plant tables from the
published decrees.

Every text is read from ../shared/decrees; nothing from a cache. Which
amendment touched which annex is checked from the amendments' own texts
(AMENDED_ANNEXES: every item "V příloze č. N ..." or "Příloha č. N zní"
that names an annex this script reads), so a wording holds exactly as long
as the notes below say.

Sources and the periods their wordings hold for:

- 441/2013 in its last wording (2013-441.md). By LATER-AMENDMENTS.md no
  amendment changed annexes 36 to 39 and annex 34 changed in words only, so
  their values are those of 2014 to 53/2016: annex 34 tables 2 and 3 (stand
  prices per m2 outside forest land), from 441/2013 on; annexes 36 (fruit
  trees), 37 (vine), 38 (hop) and 39 (ornamental plants), which print the
  same tables as 3/2008's annexes 34 to 37 (the script checks it), so those
  rows hold from 617/2006 (the lawns of annex 39 from 460/2009) on.
- 199/2014, which replaces annexes 30 (A_u) and 32 (f_a) of 441/2013: from
  199/2014 on; 345/2015 (annexes 3 and 41) and 53/2016 (annex 2) keep them.
- 3/2008 (wording of 1.1.2013, after 450/2012): annexes 28 (timber-yield
  prices A_u), 30 (age-value factors f_a), 32 tables 2 and 3 (stand prices),
  33 (the simplified method), 34 (fruit trees), 35 (vine), 36 (hop) and 37
  tables 2, 3, 5 and 6 (ornamental plants). Of its amendments 456/2008
  corrects two cells of annex 33 (items 74, 75: table 4, ages 61 to 80,
  site class 9, printed "06,0", and table 6, ages 1 to 20, site class 2,
  printed "0„50"), which stay missing before 456/2008; 460/2009 adds "a
  více" to the last age of annex 30 (item 65), changes words and two
  coefficients of annex 32 table 1 (items 67, 68, kept by hand), adds a
  note to annex 33 (item 69) and replaces table 5 (lawns) of annex 37
  (item 72; items 70 to 78 change only words of it), whose lawn prices
  therefore hold from 460/2009; 387/2011 changes points 4, 7.2 and 7.3 of
  annex 37 (items 24, 25); 364/2010 and 450/2012 leave these annexes.
- 540/2002 in its last wording (after 76/2007): annexes 26 (A_u), 28 (f_a),
  30 tables 2 and 3 (stand prices), 31 (fruit trees), 32 (vine), 33 (hop)
  and 34 (ornamental plants). 617/2006 replaced annexes 31 to 34 (items 87
  to 90; its own print reads as the last wording); 452/2003 changes only a
  label of annex 32 (item 52); 640/2004 and 76/2007 leave them. So annexes
  26, 28 and 30 hold from 540/2002, annexes 31 to 34 from 617/2006 (their
  first wording is not at hand), to before 3/2008. Its A_u, f_a, stand
  prices, fruit-tree tables and ornamental prices but the lawns equal
  3/2008's; its lawns have six ages, sown only, and hold from 617/2006 to
  before 3/2008. It has no tables of the simplified method.
- 279/1997: annexes 23 (A_u), 25 (f_a) and 27 tables 2 and 3 (stand prices)
  as 127/1999 printed them (items 86, 88, 91, 92), from 127/1999; 173/2000
  changed the pine's site class 6 in annexes 23 and 25 (items 39, 41 to 43,
  checked number for number against both prints; items 44 to 47 add empty
  columns), so 127/1999's pine rows hold to before 173/2000 and the last
  wording (1997-279.md) from 173/2000 to before 540/2002; it equals
  540/2002's tables, which thus hold from 127/1999 (the pine from 173/2000).
  The beech of rotation 120, site class 5, is 62,48 in both prints (the
  62.58 the program held before 540/2002 has no text and is gone). Annex 28
  (fruit trees) as 173/2000 printed it (item 51) and annex 31 (ornamental
  plants, table 1) as 173/2000 printed it (item 54), which 338/2001 (items
  55 to 57: point 4, the position coefficients) and 325/2002 leave: from
  173/2000 to before 540/2002. 279/1997's first wordings of these annexes
  (279/1997 and, but for the forest annexes, 127/1999) are not at hand.
- 178/1994 in its last wording (after 295/1995): annexes 22 (A_u), 24 (f_a),
  26 tables 2 and 3 (stand prices), 27 (fruit trees) and 30 (ornamental
  plants). 295/1995 replaced the poplar's tables of annexes 22 and 24 (items
  68, 70; checked against 178/1994's text); its items 69 and 71 to 74 touch
  annex 23's header, annex 25 (the adjustments, not read here), annex 26
  table 1 (the poplar's comparative site classes, kept by hand) and the
  headers of annexes 27 and 28, none of annex 30: so these hold from
  178/1994 to before 279/1997, the poplar's A_u and f_a from 295/1995 (its
  first tables are not at hand).

Export defects met: the tables lost their cell separators (prices with two
decimals and factors with three are split by their fixed decimals); a row
label sticks to its first value ("6 – 100,088" is the ages 6 to 10 and
0,088), split where the value's single integer digit begins; the oak table
of rotation 160 labels its row of the ages 141 to 150 "141 - 149" in both
texts; 199/2014 has a stray " 1" before the label "11 - 20" of the ash,
rotation 120; the site-class header sticks to the first rotation ("8 940" is
site class 9 and rotation 40); a dash stands for a site class without a
factor; the broadleaved table 3 of annex 32 labels its first row "01 - 10".
127/1999's and 279/1997's f_a tables head a group's name on the line after
its heading, print only the classes with values (173/2000 added the empty
ones without values), lose the comma of "1,006" ("1 006"), label the fir's
"11 - 20" "10 - 20" and the black locust's "1 - 5" "6 - 5"; both head the
beech's third table "8. skupina dřevin: BUK"; 279/1997's last wording
garbles some labels into "5.I", "10.VI" and "20.XI" (1-5, 6-10, 11-20), and
heads its broadleaved stand prices "1" to "9" and its first row "01 - 10".
178/1994 writes decimal points, heads its groups "SKUPINA DŘEVIN: SMRK",
labels its factors' rows 1-5, 6-9, 10-19, ..., the rotation alone (the
poplar's "nad 40"), prints some tables by pairs (two labels, then their two
rows), turns the 0 of two oak factors into a 4 ("4.316", "4.176" are 0,316
and 0,176: a factor is at most about 1), loses the comma of "0,469", and
labels its coniferous stand prices' row of the ages 21 to 30 "20 - 30".
178/1994's fruit-tree table lost its cells and its line breaks: a row is
its label, the prices of the years 1 to 15 (a dash for a year not priced,
two blanks left inside rows, which end a cell), the age from which the
price falls and the yearly fall, run together ("...1536 1536 21 59"). A row
is read every way its prices rise or hold, none below note 2's lowest price
of the shape the row names (or of any shape of its kind: 30 a tree, 20 a
berry bush), then an age of one or two digits (the first unpriced year
where the row has dashes, else after the 15th) and the fall. Note 1 fixes
the walnut: it rises by 122 a year to the age of 20 and holds to 35, so its
15th price is 1 540 + 122 = 1 662 and its fall starts at 36 (its other
reading, 16 623 held to 66, then less 6, has neither); the rows by age rise
so to 2 272 at 20, which the rows the program quoted (220 and 144 at the
ages 62 and 63) confirm. Ten rows read one way. Six end alike, and no
print of the same table before or after is at hand (295/1995 changes only
its headings and note 2's wording): the last rows the program quoted
settle each, as exactly one reading gives them and the other holds its
15th price to the end of the table: the quarter standards "...899899 1952"
(899 held to the age of 18, then less 52 a year, or 8 991 held to 94, then
less 2; quoted 119, 67, 60 at 33 to 35), the cherry's low standards
"...836836 1655" (836 to 15, less 55, or 8 361 to 64, less 5; quoted 121,
66 at 28 and 29), the plums "...825825 1955" (825 to 18, less 55, or 8 251
to 94, less 5; quoted 220, 165 at 29 and 30), the damsons "...729729 1948"
(729 to 18, less 48, or 7 291 to 93, less 8; quoted 201, 153 at 29 and
30), the apricot "...11621162 16116" (1 162 to 15, less 116, or 11 621 to
60, less 16; quoted 350, 234 at 22 and 23) and the other species
"...375375 1615" (375 to 15, less 15, or 3 751 to 60, less 5; quoted 150,
135 at 30 and 31). Its rows by age follow the rule of the table (the last
price held to the age, then less the fall each year, not below note 2's
lowest price of the shape), to the length of the program's tables; one
reading of every row gives the first and last rows the program quoted.
In the fruit-tree tables the lowest price carries "*)" stuck to the next
value, and the raspberry table ends after age 15 ("the same price for older
plantings"), which the lookup keeps by holding the last entry.
540/2002 prints its rotations' symbol "u" after the site-class header, ends
the age-value factors at the rotation without "a více", labels the stand
prices' rows "1 - 10" and "01 až 10", and lost every blank of its fruit-tree
tables, as 441/2013's did: the intensive plantings (items 1 to 20, prices
of two decimals) split at their decimals after each age label; the garden
plantings (items 21 to 44, whole prices run together) are read every way
their rows of ten prices rise or hold, then fall or hold, to the price
marked "*)", the lowest (none is below it, and it ends in 0, so every price
has two digits or more), whose copies fill the last row: every table but
item 43 reads one way; item 43 also reads 21 ways that begin "51, 55, 82"
(its lowest price is 35), which 3/2008's print with its blanks excludes;
all 24 tables equal 3/2008's. Its
ornamental tables lack the blank of "&gt; 5" and "&gt; 40" in their headers,
and rows 5 of table 2 and 33 of table 6 read
only with a price of five digits that lost its blank.
The ornamental plants' whole prices lost their cells but keep a blank as the
thousands separator ("6203 01010 080" is 620, 3 010, 10 080), and the item
number of the next row sticks to the last price: a row is read every way
its run splits into the table's number of prices, and taken when exactly
one reading rises or holds with age (a class the decree does not price is
0, and every later one); table 2, item 1 prints 43 820 without its blank
and reads so only when four and five digits are allowed. Where more than
one reading rises, a value every reading gives stands, and the others only
as a neighbouring print of the same row fixes them with its own blanks and
dashes; else they stay missing (-1: the price stops with its message).
441/2013's lawn item 28 "203040" (20, 30, 40 or 20, 304, 0) is settled by
the same table as 460/2009 (item 72) and 3/2008 print it, "20 30 40 - - -".
Left missing: table 3, item 18 "3205208201 4300" (320, 520, 820, 1 430 or
3, 205, 208, 201 430; its last class 0 in both) of 540/2002, 617/2006,
3/2008 and 441/2013, which all print it so, while 173/2000's table before
prints other groups of climbers; 540/2002's and 617/2006's lawn item 28
"203040505050" at the ages 5 and over 5 (50, 50 or 505, 0; the ages 1 to 4
are 20, 30, 40, 50 in both), as no lawn table comes before it and
460/2009's has other age classes; 178/1994's item 9 "35757575" (35, 75, 75,
75 or 3, 57, 57, 575), whose wording no other print at hand gives:
173/2000's heathers (38, 75, 75 per piece by other age classes) are another
wording's prices. The perennials (table 4) are checked against their fixed
prices. 441/2013's annex 39 sets the tree marks and the lawns laid from
turf in bold, prints its lawns run together and heads item 13's prices per
piece "Kč/m2". 178/1994's annex 30 prints a standard's number ("ON 46
4920") before the prices, its roses as "common/climbing" pairs
("30/3030/360..."), a dash where the highest price reached before holds
(its note 6), and item 9's name on after its prices;
279/1997's annex 31 prints its roses "a/b" (two groups) and its heathers
per piece and per m2 as "a b", its unit "Kč/m" or "Kč/m2" before the
prices (the reading decides which), and a dash for a class not priced.
The vine tables lost their blanks but in 3/2008's print: a table rises to
its top and then falls, its last price the lowest, and has exactly one such
reading; the hop tables are split by their decimals.

The plant names of the ornamental-plant window (data.102, from 3/2008 on and
the principles regimes): 3/2008's annex 37, tables 7 to 27, which 441/2013's
annex 40 prints name for name (checked: 732 plants in the same order, the
same numbers, three names spelled otherwise, taken as PLANT_SPELLINGS says).
A record is the group's number (the table's place, 1 to 21, the number the
program's group lines carry), the plant's place in the list, its Czech and
its international name. data.100 (540/2002 before 617/2006) is not at hand;
data.101 (617/2006 to 3/2008) stays missing: 617/2006's list (727 plants,
numbered otherwise than 3/2008's) prints each plant's two names run together
without italics, so where one ends is not printed.

Left missing: the ornamental rows whose runs read two ways (above: table 3,
item 18 from 617/2006 on but its last class, the ages 5 and over 5 of the
extensive lawn of 617/2006 to before 3/2008, 178/1994's item 9); 441/2013's
first wordings of annexes 30 and 32 (before 199/2014), its simplified
method (annex 35, at hand only as 443/2016 and 337/2022 printed it); the
lawns of 3/2008 before 460/2009 (but the
ornamental lawn kept by hand); the two cells of annex 33 before 456/2008;
540/2002's fruit-tree and ornamental annexes before 617/2006 (their first
wording) and 279/1997's first wordings (its forest annexes before 127/1999,
its fruit trees and ornamental plants before 173/2000); 178/1994's poplar
tables before 295/1995; the state-property tables; the tables of the
decrees before 178/1994 (but the fruit trees the program held), whose
amendments 316/1990, 40/1991, 110/1992 and 611/1992 are not at hand; of
173/2000's fruit trees the ages 1 to 6 of item 43 (blueberries), whose run
reads two ways and which the program quoted no row of.
279/1997's fruit-tree annex 28 (173/2000's print, 1997-279.md): its export
lacks the "**" around the table headings (a table is the line its heading
"Tabulka č. N" begins) and lost every blank of the age tables, as 540/2002's
did: they are read by the same splitters (intensive items 1 to 20 by their
decimals, garden items 21 to 44 every way they rise, then fall to the lowest
price), the lowest price marked "*", which its note calls the lowest base
price of the tree. Further defects: the header of table 15 reads "vek";
table 39 has "|" before "věk", table 45 a stray "I" after its mark; the
labels "31-40" of items 7 and 44 lost their dash, so every place the next
label may begin, with or without its dash, is tried. All 44 tables read,
every one but item 43 one way: its first row
"429515592651716752752701598495" is 429, 515, 592, 651, 716, 752, 752, 701,
598, 495 or 42, 95, 155, then 926, 5 171, 6 752 or 926, 51 716, 752 or 9
265, 1 716, 752, and no print of the same table before (279/1997's first
wording) or after (540/2002's) is at hand, so its ages 1 to 6 are missing
(-1); the rows the program quoted for these years (garden item 21: 355, 456,
605, 785, 985, 1 920 at the ages 14 to 16, 120 at 50; item 36; intensive
items 1 and 20) equal them (the script checks it).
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
# 540/2002's last wording, the same values as 3/2008: its forest annexes as
# published, its fruit-tree and ornamental annexes as 617/2006 replaced them.
PERIOD_540_2002 = ("kDecree540of2002", "kDecree441of2013")
# The fruit trees, the ornamental plants, the vine and the hop of 617/2006's
# print, 3/2008 and 441/2013 (annexes 36 to 39, which no amendment changed).
PERIOD_617_2006 = ("kDecree617of2006", "kNoLaterDecree")
# Its lawns of six ages; 3/2008 printed its own, not at hand.
PERIOD_617_2006_LAWNS = ("kDecree617of2006", "kDecree3of2008")
# Annex 33 before 456/2008 corrected two of its cells.
PERIOD_3_2008_FIRST = ("kDecree3of2008", "kDecree456of2008")
PERIOD_456_2008 = ("kDecree456of2008", "kDecree441of2013")
# 460/2009 replaced table 5 (lawns) of annex 37.
PERIOD_460_2009 = ("kDecree460of2009", "kNoLaterDecree")
# 441/2013's annex 34 (stand prices), changed in words only after 53/2016.
PERIOD_441_2013 = ("kDecree441of2013", "kNoLaterDecree")
PERIOD_199_2014 = ("kDecree199of2014", "kNoLaterDecree")
# 178/1994's forest annexes in its last wording (after 295/1995), to before
# 279/1997; its poplar tables from 295/1995, which printed them.
PERIOD_178_1994_FOREST = ("kDecree178of1994", "kDecree279of1997")
PERIOD_178_1994_BEFORE_295 = ("kDecree178of1994", "kDecree295of1995")
PERIOD_295_1995 = ("kDecree295of1995", "kDecree279of1997")
# 279/1997's forest annexes as 127/1999 printed them, and as 173/2000 amended
# them, to before 540/2002.
PERIOD_127_1999 = ("kDecree127of1999", "kDecree173of2000")
PERIOD_173_2000_FOREST = ("kDecree173of2000", "kDecree540of2002")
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
        for rotation, prices in zip(rotations, _price_rows(run[len(header):], [str(r) for r in rotations], classes)):
            tables[(group, rotation)] = prices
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


# ---------------------------------------------------------------- amendments

# The items of each amendment that touch an annex of its base decree this
# script reads: {text: ({annexes read}, {annex: [items]})}.
AMENDED_ANNEXES = {
    "1995-295.md": ({"22", "24", "26", "27", "30"}, {"22": [68], "24": [70], "26": [72], "27": [73]}),
    "1999-127.md": ({"23", "25", "27", "28", "31"}, {"23": [86], "25": [88], "27": [90, 91, 92], "28": [93],
                                                     "31": [96, 97]}),
    "2000-173.md": ({"23", "25", "27", "28", "31"}, {"23": [39, 40], "25": [41, 42, 43, 44, 45, 46, 47],
                                                     "28": [51], "31": [54]}),
    "2001-338.md": ({"23", "25", "27", "28", "31"}, {"31": [55, 56, 57]}),
    "2002-325.md": ({"23", "25", "27", "28", "31"}, {}),
    "2003-452.md": ({"26", "28", "30", "31", "32", "33", "34"}, {"32": [52]}),
    "2004-640.md": ({"26", "28", "30", "31", "32", "33", "34"}, {}),
    "2006-617.md": ({"26", "28", "30", "31", "32", "33", "34"}, {"31": [87], "32": [88], "33": [89], "34": [90]}),
    "2007-76.md": ({"26", "28", "30", "31", "32", "33", "34"}, {}),
    "2008-456.md": ({"28", "30", "32", "33", "34", "35", "36", "37"}, {"33": [74, 75]}),
    "2009-460.md": ({"28", "30", "32", "33", "34", "35", "36", "37"},
                    {"30": [65], "32": [67, 68], "33": [69], "37": [70, 71, 72, 73, 74, 75, 76, 77, 78]}),
    "2010-364.md": ({"28", "30", "32", "33", "34", "35", "36", "37"}, {}),
    "2011-387.md": ({"28", "30", "32", "33", "34", "35", "36", "37"}, {"37": [24, 25]}),
    "2012-450.md": ({"28", "30", "32", "33", "34", "35", "36", "37"}, {}),
    "2014-199.md": ({"30", "32", "34", "36", "37", "38", "39"}, {"30": [34], "32": [35]}),
    "2015-345.md": ({"30", "32", "34", "36", "37", "38", "39"}, {}),
    "2016-53.md": ({"30", "32", "34", "36", "37", "38", "39"}, {}),
}


def amended_annexes(name, annexes):
    """{annex: [items]} of an amending decree's items that begin "V příloze
    č. N" or "Příloha č. N zní" for an annex N of Annexes."""
    found = {}
    for line in vyhlasky.decree_text(name).splitlines():
        m = re.match(r"^- (\d+)\. (?:V příloze č\. (\d+[a-z]?)\b|Příloha č\. (\d+[a-z]?) zní)", line)
        if m and (m.group(2) or m.group(3)) in annexes:
            found.setdefault(m.group(2) or m.group(3), []).append(int(m.group(1)))
    return found


def check_amendments():
    for name, (annexes, expected) in AMENDED_ANNEXES.items():
        found = amended_annexes(name, annexes)
        assert found == expected, (name, found)


# ---------------------------------------------------------------- forest tables before 540/2002

GROUP_NAMES = {"SMRK": 1, "JEDLE": 2, "BOROVICE": 3, "MODŘÍN": 4, "DOUGLASKA": 5, "BUK": 6, "DUB": 7, "JASAN": 8,
               "OLŠE": 9, "OSIKA": 10, "AKÁT": 11, "TOPOL": 12, "BŘÍZA": 13}
# A factor 0.ddd whose 0 the export of 178/1994 turned into a 4.
FACTOR_DEFECTS_1994 = {(7, 120, "4.316"): "0.316", (7, 140, "4.176"): "0.176"}
# Labels 127/1999 prints otherwise than the rule: the fir's "10 - 20" and the
# black locust's "6 - 5".
LABEL_DEFECTS_1999 = {(2, 100, "11-20"): "10-20", (11, 60, "1-5"): "6-5"}


def _factor(token):
    """A factor "0,123", "0.123", or one that lost its comma ("0 469",
    "1 006", squashed)."""
    if re.fullmatch(r"[01][.,]\d{3}", token):
        return float(token.replace(",", "."))
    assert re.fullmatch(r"[01]\d{3}", token), token
    return int(token) / 1000


def timber_yield_prices_1994(annex_text):
    """{(group, rotation): [prices by site class]} of 178/1994's annex 22,
    which heads each group "SKUPINA DŘEVIN: SMRK" and writes a decimal
    point (its poplar, as 295/1995 replaced it, a comma)."""
    tables = {}
    lines = annex_text.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^\**SKUPINA DŘEVIN:\s*([A-ZÁ-Ž]+)", line)
        if not m:
            continue
        group = GROUP_NAMES[m.group(1)]
        classes, rotations = GROUPS[group]
        run = _squash(lines[i + 1])
        head = re.match(r"ObmýtíuBonitnístupeň" + "".join(str(c) for c in range(1, classes + 1)), run)
        assert head, (group, run[:50])
        pos = head.end()
        for rotation in rotations:
            assert run.startswith(str(rotation), pos), (group, rotation, run[pos:pos + 20])
            pos += len(str(rotation))
            prices = []
            for _ in range(classes):
                value = re.compile(r"\d+[.,]\d{2}").match(run, pos)
                assert value, (group, rotation, run[pos:pos + 20])
                prices.append(float(value.group(0).replace(",", ".")))
                pos = value.end()
            tables[(group, rotation)] = prices
        assert pos == len(run), (group, run[pos:])
    assert len(tables) == sum(len(r) for _, r in GROUPS.values()), len(tables)
    return tables


def age_value_factors_1994(annex_text):
    """{(group, rotation): rows of factors by site class (None: no factor)} of
    178/1994's annex 24: rows of the ages 1-5, 6-9, 10-19, ..., the rotation
    alone (the poplar's last "nad 40"); some tables print two labels and
    then their two rows; a dash is a class without a factor."""
    tables = {}
    lines = annex_text.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^\**SKUPINA DŘEVIN:\s*([A-ZÁ-Ž]+)\s*OBMÝTÍ:\s*(\d+)", line)
        if not m:
            continue
        group, rotation = GROUP_NAMES[m.group(1)], int(m.group(2))
        classes, _ = GROUPS[group]
        run = _squash(lines[i + 1])
        head = re.match(r"Věk(?:\(roky\))?Bonitnístupeň([1-9]+?)(?=1-5)", run)
        assert head and head.group(1) == "123456789"[:classes], (group, rotation, run[:60])
        pos = head.end()
        labels = ["1-5", "6-9"] + ["%d-%d" % (10 * k, 10 * k + 9) for k in range(1, rotation // 10)]
        labels.append("%d-%d" % (rotation, rotation))
        rows = []
        while len(rows) < len(labels):
            taken = 0
            while len(rows) + taken < len(labels):
                n = len(rows) + taken
                label = next((l for l in (labels[n], "nad%d" % rotation) if run.startswith(l, pos)), None)
                if label is None or (label.startswith("nad") and n != len(labels) - 1):
                    break
                pos += len(label)
                taken += 1
            assert taken, (group, rotation, labels[len(rows)], run[pos:pos + 20])
            for _ in range(taken):
                row = []
                for _ in range(classes):
                    cell = re.compile(r"[01][.,]\d{3}|0\d{3}|-|4\.\d{3}").match(run, pos)
                    assert cell, (group, rotation, run[pos:pos + 20])
                    token = FACTOR_DEFECTS_1994.get((group, rotation, cell.group(0)), cell.group(0))
                    row.append(None if token == "-" else _factor(token))
                    pos = cell.end()
                rows.append(row)
        assert pos == len(run), (group, rotation, run[pos:])
        assert rows[0] == [None if v is None else 0.0 for v in rows[0]] and all(v in (None, 1.0) for v in rows[-1])
        tables[(group, rotation)] = rows
    assert len(tables) == sum(len(r) for _, r in GROUPS.values()), len(tables)
    return tables


def age_value_factors_1999(annex_text):
    """{(group, rotation): rows of factors by site class (None: no factor)} of
    279/1997's annex 25 as 127/1999 printed it and in its last wording: rows
    of the ages 1-5, 6-10, 11-20, ..., the rotation alone; a table prints
    the classes it has values for (its first row is 0,000 in each), and its
    last wording the empty classes 173/2000 added after them. The name of a
    group may stand on the line after its heading; the beech's third table is
    headed "8. skupina dřevin: BUK" in both texts; 279/1997's last wording
    garbles some labels ("5.I", "10.VI", "20.XI" for 1-5, 6-10, 11-20)."""
    roman = {1: "I", 6: "VI", 11: "XI"}
    tables = {}
    lines = annex_text.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^- (\d+)\. skupina dřevin:\s*([A-ZÁ-Ž]*)\s*Obmýtí:\s*(\d+)\s*$", line.replace("*", ""))
        if not m:
            continue
        group, rotation = GROUP_NAMES.get(m.group(2), int(m.group(1))), int(m.group(3))
        classes, _ = GROUPS[group]
        j = i + 1
        while "(RVB)" not in lines[j]:
            j += 1
        run = _squash(lines[j].split("(RVB)", 1)[1])
        # 127/1999 heads only the classes it prints values for.
        pos = len(re.match(r"1(2(3(4(5(6(7(8(9)?)?)?)?)?)?)?)?", run).group(0))
        assert 3 <= pos <= classes, (group, rotation, run[:20])
        labels = ["1-5", "6-10"] + ["%d-%d" % (10 * k + 1, 10 * k + 10) for k in range(1, rotation // 10 - 1)]
        labels += ["%d-%d" % (rotation - 9, rotation - 1), "%d" % rotation]
        rows = []
        printed = 0
        for label in labels:
            if not run.startswith(label, pos):
                low = int(label.split("-")[0]) if "-" in label else 0
                label = LABEL_DEFECTS_1999.get((group, rotation, label),
                                               "%s.%s" % (label.split("-")[-1], roman.get(low, "")))
            assert run.startswith(label, pos), (group, rotation, label, run[pos:pos + 20])
            pos += len(label)
            if not rows:
                printed = len(re.match(r"(?:0,000)*", run[pos:]).group(0)) // 5
                assert 3 <= printed <= classes, (group, rotation, printed)
            row = []
            for _ in range(printed):
                cell = re.compile(r"[01],\d{3}|1\d{3}").match(run, pos)
                assert cell, (group, rotation, label, run[pos:pos + 20])
                row.append(_factor(cell.group(0)))
                pos = cell.end()
            rows.append(row + [None] * (classes - printed))
        assert pos == len(run), (group, rotation, run[pos:])
        tables[(group, rotation)] = rows
    assert len(tables) == sum(len(r) for _, r in GROUPS.values()), len(tables)
    return tables


def _quoted_numbers(text):
    return [float(v.replace(",", ".")) for v in re.findall(r"\d+,\d+", text)]


def amendments_of_2000(text_2000):
    """173/2000's items 39 and 41 to 43: the pine's prices of site class 6 in
    annex 23 ({rotation: (before, after)}) and its factors of site class 6 in
    annex 25 ({rotation: (before, after)})."""
    prices, factors = {}, {}
    line = next(l for l in text_2000.splitlines() if l.startswith("- 39. V příloze č. 23 ve 3. skupině"))
    before, after = line.split("nahrazují", 1)
    for rotation, b, a in zip((80, 100, 120), _quoted_numbers(before), _quoted_numbers(after)):
        prices[rotation] = (b, a)
    for item, rotation in ((41, 80), (42, 100), (43, 120)):
        line = next(l for l in text_2000.splitlines() if l.startswith("- %d. V příloze č. 25 ve 3. skupině" % item))
        assert "obmýtí %d ve sloupci 6" % rotation in line, line
        before, after = line.split("nahrazují", 1)
        factors[rotation] = (_quoted_numbers(before), _quoted_numbers(after))
    return prices, factors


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


def _rising_then_falling(run, count, previous, falling, lowest, fall=True):
    """Every reading of Run as Count whole prices, no leading zero, none below
    Lowest, that go on from Previous rising or holding and, once they fall
    (Falling: they fell before; never unless Fall), falling or holding:
    [(prices, falling)]."""

    def state(taken):
        last, fell = previous, falling
        for x in taken:
            fell = not (last is None or not fell and x >= last)
            last = x
        return last, fell

    def cells(run, at):
        if run[at] == "0":
            return
        for end in range(at + len(str(lowest)), len(run) + 1):
            x = int(run[at:end])
            if x >= lowest:
                yield end, x

    def follows(taken, end, x):
        # Rising only, every price to come has the digits of this one at least.
        shortest = len(str(lowest if fall else max(x, lowest)))
        if len(run) - end < (count - len(taken) - 1) * shortest:
            return False
        last, fell = state(taken)
        return last is None or not fell and x >= last or fall and x <= last

    return [(values, state(values)[1]) for values in vyhlasky.all_splits(run, count, cells, dash=None, follows=follows)]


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


def _garden_readings(rest, low, prices, falling, unmarked):
    """Every reading of the age rows from the label of the ages from Low on:
    ten prices a row, rising or holding, then falling or holding, until the
    row with the mark of the lowest price; the copies of that price after the
    mark fill the table. No price is below the lowest, which ends in 0 and so
    has two digits or more."""
    label = "%d-%d" % (low, low + 9)
    if unmarked and not rest.startswith(label):
        label = label.replace("-", "")
    assert rest.startswith(label), (low, rest[:20])
    rest = rest[len(label):]
    for end in _row_ends(rest, low, unmarked):
        main, mark, tail = rest[:end].partition("#")
        if mark and end != len(rest) or not main.isdigit():
            continue
        for count in range(1, 11) if mark else [10]:
            for row, fell in _rising_then_falling(main, count, prices[-1] if prices else None, falling, 10):
                values = prices + row
                if not mark:
                    yield from _garden_readings(rest[end:], low + 10, values, fell, unmarked)
                    continue
                last = str(values[-1])
                if min(values) == values[-1] and tail == last * (len(tail) // len(last)):
                    yield values + [values[-1]] * (len(tail) // len(last))


def garden_fruit_prices_run_together(annex_text, unmarked=False, fixed=None):
    """{item: [Kč per piece by age from 1]} of the garden plantings (items 21
    to 44) where the wording lost every blank (540/2002): each table is read
    every way its rows of ten prices keep the marks (the age labels, the
    lowest price marked "*)" and its copies after the mark) and rise or hold,
    then fall or hold; a table with more than one reading keeps what settle()
    leaves (Fixed: {item: the table as a neighbouring print gives it}).
    Unmarked (173/2000): headings without "**", the lowest price marked "*",
    a label may have lost its dash (every place the next label may begin is
    tried)."""
    tables = {}
    for item, body in _fruit_tables(annex_text, 21, 44, unmarked):
        body = body.split("*) stejná cena", 1)[0].split("Tyto ceny", 1)[0]
        if unmarked:
            body = body.replace("|", "").replace("*", "#")
        run = _squash(body.replace("**", "").replace("*)", "#"))
        age = "v[ěe]k" if unmarked else "věk"
        head = re.match(r"p\.č\.značka%s12345678910%d[A-Za-zČŠŽčšž-]+?(?=1-10)" % (age, item), run)
        assert head, (item, run[:40])
        readings = list(_garden_readings(run[head.end():], 1, [], False, unmarked))
        neighbour = (fixed or {}).get(item)
        if neighbour is not None:
            # The neighbouring print fixes the table's ages too.
            readings = [r for r in readings if len(r) == len(neighbour)]
        assert readings and len({len(r) for r in readings}) == 1, (item, readings[:3])
        if len(readings) == 1:
            tables[item] = readings[0]
        else:
            tables[item] = settle("položka %d" % item, readings, neighbour, OPEN_FRUIT_ROWS)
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
# No price of a row is below note 2's lowest price of the shape the row names
# (high and half standards 120, quarter standards 60, dwarf trees 30, berry
# bushes and small trees 20), or of any shape of its kind where it names none
# (a tree 30, a berry bush 20).
LOWEST_1994 = [120, 60, 30, 30, 120, 30, 30, 30, 30, 30, 30, 30, 20, 20, 20, 20, 30]
# Note 1: the walnut (row 11) rises by 122 a year to the age of 20 and holds
# from 21 to 35, so its fall starts at 36.
WALNUT_1994 = (11, 122, 20, 36)


def _fruit_1994_readings(cells, count, lowest):
    """Every reading of a row's Cells (blanks kept: a blank ends a cell) as
    Count prices that rise or hold, none below Lowest, then the age the
    yearly decrease starts (one or two digits) and the decrease: [(prices,
    age, decrease)]. A row with dashes prices the years before them, and its
    decrease starts at the first year not priced; without, after the 15th."""
    found = []
    head, dashes, tail = re.fullmatch(r"([\d ]+?)(-*)(\d+)", cells).groups()
    cuts = [(head, tail)] if dashes else [(cells[:cut], cells[cut:]) for cut in range(1, len(cells))]
    for run, tail in cuts:
        if " " in tail:
            continue
        cell_runs = run.split()
        for prices in _cells_rising(cell_runs, count, lowest):
            for a in (1, 2):
                age, step = tail[:a], tail[a:]
                if not step or age[0] == "0" or step[0] == "0":
                    continue
                if int(age) == count + 1 if dashes else int(age) > count:
                    found.append((prices, int(age), int(step)))
    return found


def _cells_rising(cell_runs, count, lowest):
    """Every reading of runs of cells (a blank between them) as Count prices
    rising or holding, none below Lowest."""
    found = [([], None)]
    for i, run in enumerate(cell_runs):
        final = i == len(cell_runs) - 1
        found = [(values + row, row[-1]) for values, last in found
                 for n in ([count - len(values)] if final else range(1, count - len(values) + 1))
                 for row, _ in _rising_then_falling(run, n, last, False, lowest, fall=False)]
    return [values for values, _ in found]


def _fruit_1994_by_age(reading, ages, floor, walnut):
    """A row's prices by age 1 to Ages: the years printed, the last held to
    the age the decrease starts (the walnut rising as note 1 says), then less
    the decrease each year, not below Floor."""
    prices, start, step = reading
    top = prices[-1]
    values = []
    for age in range(1, ages + 1):
        if age <= len(prices):
            values.append(prices[age - 1])
            continue
        if walnut:
            _, rise, until, _ = WALNUT_1994
            top = prices[-1] + rise * (min(age, until) - len(prices))
        values.append(top if age < start else max(top - step * (age - start + 1), floor))
    return values


def fruit_prices_1994(annex_text):
    """{row index of FRUIT_1994: [Kč by age from 1 to the row's table length,
    None where the printed row reads more than one way]}. The table lost its
    cells: a row is its label, the run of prices of the years 1 to 15 (a dash
    for a year not priced), the age from which the price falls yearly and the
    yearly fall. A row is read every way that keeps those marks, note 2's
    lowest prices and note 1's walnut; of a row read more than one way
    settle() keeps the readings that give the rows the program quoted, and
    leaves open an age they still differ in (no print of the same table
    before or after is at hand). A price falls from that age by the fall
    each year down to the row's lowest price."""
    body = annex_text.split("od stáří leto Kč", 1)[1].split("\n", 1)[0].replace("za 1 m2 plochy", "za m² plochy")
    rows = re.findall(r"([^\d-]+)([\d\s-]+)", body)
    assert len(rows) == len(FRUIT_1994), [label for label, _ in rows]
    tables = {}
    for index, ((label, cells), row) in enumerate(zip(rows, FRUIT_1994)):
        _, _, shape, _, floor, ages, first, last = row
        cells = re.sub(r"\s+", " ", cells.strip())
        assert re.fullmatch(r"[\d ]+-*\d+", cells), (label, cells)
        count = FRUIT_1994_COLUMNS - cells.count("-")
        readings = _fruit_1994_readings(cells, count, LOWEST_1994[index])
        walnut = index == WALNUT_1994[0]
        if walnut:
            _, rise, _, start = WALNUT_1994
            readings = [r for r in readings if r[1] == start and r[0][-1] - r[0][-2] == rise]
        assert readings, label
        by_age = [_fruit_1994_by_age(r, ages, floor, walnut) for r in readings]
        # The rows the program quoted: one reading gives them; where the row
        # reads more than one way they keep only the readings that give them.
        quoted = first + [None] * (ages - len(first) - len(last)) + last
        assert any(all(q is None or q == v for q, v in zip(quoted, r)) for r in by_age), (label, quoted)
        values = by_age[0] if len(by_age) == 1 else settle("řádek %d" % (index + 1), by_age, quoted, OPEN_FRUIT_ROWS)
        # A row of every shape keeps above the highest lowest price: no
        # shape's own lowest price is needed within its table.
        assert shape is not None or floor == 20 or values[-1] is None or values[-1] > floor, (label, values[-1])
        tables[index] = values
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


def stand_prices(annex_text, label_defects=None):
    """{1 coniferous, 2 broadleaved: rows of Kč per m2 by class of comparative
    site}. Label_defects: {(kind, label): the label printed for it}."""
    tables = {}
    for kind, number, rows in ((1, 2, 12), (2, 3, 16)):
        # 178/1994 heads the broadleaved table with a line of its own.
        body = _table_body(annex_text, number, "**Tabulka").split("\nCeny lesních porostů")[0]
        run = _squash(body).replace("až", "-")
        # 279/1997's broadleaved table heads its classes "1" to "9".
        head = re.match(r"Věkporostu.*?bonity(?:010203040506070809|123456789(?=01-10))", run)
        assert head, run[:80]
        labels = ["%d-%d" % (10 * k + 1, 10 * k + 10) for k in range(rows - 1)]
        labels.append("nad%d" % (10 * (rows - 1)))
        rest = run[head.end():]
        # The broadleaved table of 3/2008 and both of 279/1997 label their
        # first row "01 - 10".
        if rest.startswith("01-10"):
            rest = rest[1:]
        labels = [(label_defects or {}).get((kind, l), l) for l in labels]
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


def _grouped_cells(run, i):
    """The whole numbers that may start at I of a run: one to three digits,
    no leading zero, or written with a blank as the thousands separator."""
    if not run[i].isdigit() or run[i] == "0":
        return []
    found = []
    for h in (1, 2, 3):
        head = run[i:i + h]
        if len(head) < h or not head.isdigit():
            break
        found.append((i + h, int(head)))
        tail = run[i + h + 1:i + h + 4]
        if run[i + h:i + h + 1] == " " and len(tail) == 3 and tail.isdigit():
            found.append((i + h + 4, int(head) * 1000 + int(tail)))
    return found


def _grouped_parses(run, count, relaxed):
    """Every way to read Run as Count whole numbers written with a blank as
    the thousands separator and run together; Relaxed also reads four and
    five digits without the separator."""

    def cells(run, i):
        if run[i] == "0":
            return [(i + 1, 0)]
        found = _grouped_cells(run, i)
        if found and relaxed:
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
# Rows whose run reads more than one way: (label, values). A value every
# reading gives stands; where the readings differ, a neighbouring wording's
# print of the same row with its own blanks and dashes keeps the readings
# that agree with it, and a value still read two ways is None (missing).
OPEN_ROWS = []
# The same of the fruit-tree tables: (label, values). Of 178/1994 the rows
# the program quoted keep the readings instead of a neighbouring print.
OPEN_FRUIT_ROWS = []


def settle(label, readings, fixed=None, into=OPEN_ROWS):
    """The values of a row that reads more than one way, listed Into. Fixed:
    the row as a neighbouring print of the same table gives it from its own
    marks, or as the program quoted it (None for a class it does not fix)."""
    if fixed is not None:
        readings = [r for r in readings if all(f is None or f == v for f, v in zip(fixed, r))]
        assert readings, (label, fixed)
    values = [r[0] if all(x == r[0] for x in r) else None for r in zip(*readings)]
    into.append((label, values))
    return values


def split_prices(run, count, label, fixed=None):
    """The values of a run of whole prices: its one reading that keeps the
    rules, or those settle() leaves of several; None when none keeps them
    (the row stays missing)."""
    run = run.strip()
    for relaxed in (False, True):
        parses = [p for p in _grouped_parses(run, count, relaxed) if _priced_by_age(p)]
        if not parses:
            continue
        if relaxed:
            RELAXED_ROWS.append(label)
        return list(parses[0]) if len(parses) == 1 else settle(label, parses, fixed)
    return None


def _item_runs(body, header_end, first, last):
    """{item: its text with the run of prices}, items First to Last in order,
    after the header's last class HeaderEnd."""
    assert header_end in body, (header_end, body[:80])
    body = body.split(header_end, 1)[1]
    items = range(first, last + 1)
    rows = vyhlasky.rows_in_order(body, [r"%d(?=[^\W\d_])" % item for item in items])
    return {item: text for item, (_, text) in zip(items, rows)}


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


def _lawns_with_blanks(lawns):
    """{group: prices} of a lawn table printed with its blanks and dashes
    (3/2008 after 460/2009, 460/2009's own print): sown, then laid from turf."""
    prices = {}
    for item, (sown, turf) in ORNAMENTAL_LAWNS.items():
        m = re.search(r"\b%d trávník [^\d]*\)((?: (?:\d+|-)){6})" % item, lawns)
        assert m, (item, lawns[:80])
        values = m.group(1).split()
        prices[sown] = [int(v) for v in values[:3]]
        if turf is None:
            assert values[3:] == ["-"] * 3, values
        else:
            prices[turf] = [int(v) for v in values[3:]]
    return prices


def ornamental_prices(annex_text, six_lawn_ages=False, fixed=None):
    """({group index: prices by age class, None where missing}, [rows left
    missing]). Six_lawn_ages: the wording before 460/2009, whose lawns are
    sown only and have six age classes run together. Fixed: {group: prices}
    of a neighbouring print of the same tables with its own marks, which
    settles a row that reads more than one way. 441/2013's wording (annex 39) sets the
    tree marks and the lawns laid from turf in bold ("**Ls I**", "**230**")
    and prints its lawns run together: the bold marks go, but those of the
    lawn table, which part its turf prices."""
    prices = {}
    missing = []
    bold_lawns = None
    if "**Ls I**" in annex_text:
        bold_lawns = _table_body(annex_text, 5, "\n*)")
        annex_text = re.sub(r"\*\*(?!Tabulka)", "", annex_text)

    def take(group, run, count, label):
        values = split_prices(run, count, label, (fixed or {}).get(group))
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
            # 441/2013 heads item 13's prices per piece "Kč/m2" too.
            units = re.split(r"Kč/(?:ks|m2)", text)
            assert len(units) == 3, (item, text)
            take(pieces, units[1], 5, "tabulka č. 3, položka %d (Kč/ks)" % item)
            take(area, units[2], 5, "tabulka č. 3, položka %d (Kč/m2)" % item)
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
    if bold_lawns is not None:
        for item, text in _item_runs(bold_lawns, "&gt; 3", 25, 28).items():
            # The last "> 3" of the header; the runs follow the lawn's name.
            m = re.fullmatch(r"[^\d]*\)(\d+)((?:\*\*(?:\d+|-)\*\*){3})\s*", text)
            assert m, (item, text)
            sown, turf = ORNAMENTAL_LAWNS[item]
            take(sown, m.group(1), 3, "tabulka č. 5, položka %d" % item)
            values = re.findall(r"\*\*(\d+|-)\*\*", m.group(2))
            if turf is None:
                assert values == ["-"] * 3, values
            else:
                prices[turf] = [int(v) for v in values]
        lawns = ""
    if lawns:
        prices.update(_lawns_with_blanks(lawns))

    hedges_body = annex_text.split("Tabulka č. 6", 1)[1].split("\n*)", 1)[0]
    hedges = _item_runs(hedges_body, "&gt; 40" if "&gt; 40" in hedges_body else "&gt;40", 29, 34)
    for item, text in hedges.items():
        take(ORNAMENTAL_HEDGES[item], _trailing_run(text), 5, "tabulka č. 6, položka %d" % item)
    return prices, missing


# ---------------------------------------------------------------- ornamental plants before 617/2006


def _pair_readings(run, count, sep):
    """Every reading of Run as Count cells "a<sep>b" or "-" (both not priced),
    a of one to three digits or "-", b of one to three or written with a
    blank as the thousands separator, neither with a leading zero, where each
    side rises or holds with age: [(a values, b values)], None for "-"."""

    def number(i, grouped):
        return [(end, value) for end, value in _grouped_cells(run, i) if grouped or end - i <= 3]

    def pairs(run, i):
        if run.startswith("-", i):
            if run[i + 1:i + 1 + len(sep)] != sep:
                return [(i + 1, None)]
            firsts = [(i + 1, None)]
        else:
            firsts = number(i, False)
        return [(k, (a, b)) for j, a in firsts if run[j:j + len(sep)] == sep for k, b in number(j + len(sep), True)]

    readings = []
    for cells in vyhlasky.all_splits(run, count, pairs, dash=None):
        sides = [[c[n] if c else None for c in cells] for n in (0, 1)]
        if all(_priced_by_age([v or 0 for v in side]) for side in sides):
            readings.append(tuple(sides))
    return readings


def _whole_cells(run, count):
    """The one reading of a run of Count whole prices written with a blank as
    the thousands separator, "-" for a class not priced (0), that rises or
    holds with age; None when there is none or more than one."""
    readings = [[v or 0 for v in reading] for reading in vyhlasky.all_splits(run, count, _grouped_cells, dash="-")]
    readings = [r for r in readings if _priced_by_age(r)]
    return readings[0] if len(readings) == 1 else None


# 178/1994's annex 30 by item: the group indexes of the program's list for
# 178/1994 to 173/2000 (item 5, the roses, prices "common/climbing").
ORNAMENTAL_1994 = {item: item - 1 for item in range(1, 5)}
ORNAMENTAL_1994.update({item: item for item in range(6, 16)})
ORNAMENTAL_1994_ROSES = (4, 5)


def ornamental_prices_1994(annex_text):
    """{group index: prices of the ages to 5, 10, 15, 20, 30 and over 30}
    of 178/1994's annex 30. Its rows lost their cells; a row is its item
    number, its name, the standard's number ("ON 46 4920", which the last
    three rows lack) and the prices, written with a blank as the thousands
    separator; a dash for a class without a price, which by note 6 takes the
    highest price reached before it ("Nejvýše dosažené ceny platí i pro další
    léta trvání"); item 9's name goes on after its prices ("- vřesy a
    vřesovce"). Each row reads one way only."""
    table = next(line for line in annex_text.splitlines() if "nad 30 let1. " in line)
    body = re.sub(r"ON 46 49\d\d", "", table.split("nad 30 let", 1)[1])
    # An item's number sticks to the last price before it.
    rows = vyhlasky.rows_in_order(body, [r"%d\. (?=[A-ZČŘŠŽ])" % item for item in range(1, 16)])

    def held(values):
        # By note 6 a dash takes the highest price reached before it.
        out = []
        for v in values:
            out.append(v if v is not None else out[-1])
        return out

    prices = {}
    for item, (_, text) in enumerate(rows, 1):
        run = re.search(r"[\d/-][\d /-]*", text[len(re.match(r"[^\d]*", text).group(0)) - 1:]).group(0).rstrip()
        if item == 9:
            assert run.endswith("-") and text.rstrip().endswith("vřesy a vřesovce"), text
            run = run[:-1]
        if item == 5:
            readings = _pair_readings(run, 6, "/")
            assert len(readings) == 1, (item, run, readings)
            for group, side in zip(ORNAMENTAL_1994_ROSES, readings[0]):
                prices[group] = held(side)
        else:
            values = vyhlasky.all_splits(run, 6, _grouped_cells, dash="-")
            values = [held(v) for v in values if _priced_by_age([x or 0 for x in v]) and v[0] is not None]
            assert values, (item, run)
            prices[ORNAMENTAL_1994[item]] = values[0] if len(values) == 1 else \
                settle("1994, položka %d" % item, values)
    assert sorted(prices) == list(range(16)), sorted(prices)
    return prices


# 279/1997's annex 31 (173/2000's print) by item: the group indexes of the
# program's list for 173/2000 to 617/2006; item 7 prices two groups
# ("záhonové ... a pnoucí/sadové"), item 13 pieces and square metres.
ORNAMENTAL_2000 = {item: item - 1 for item in range(1, 7)}
ORNAMENTAL_2000.update({item: item for item in range(8, 13)})
ORNAMENTAL_2000.update({item: item + 1 for item in range(14, 22)})
ORNAMENTAL_2000_PAIRS = {7: ((6, 7), "/"), 13: ((13, 14), " ")}


def ornamental_prices_2000(annex_text):
    """{group index: prices of the ages to 5, 10 and 20 and over 20} of
    279/1997's annex 31, table 1, as 173/2000 printed it: a row is its item
    number, its name, the price group (I, II, III or "-"), the unit and the
    prices run together, written with a blank as the thousands separator; a
    dash for a class without a price (0). Item 7 prints the prices of two
    groups as "a/b", item 13 those per piece and per m2 as "a b"; each row
    reads one way only."""
    table = next(line for line in annex_text.splitlines() if "Číslo položkyNázvy skupin okrasných rostlin" in line)
    prices = {}
    for item, text in _item_runs(table, "Věk nad 20 let", 1, 21).items():
        unit = list(re.finditer(r"Kč/(ks|m)", text))[-1]
        run = text[unit.end():].strip()
        if item not in ORNAMENTAL_2000_PAIRS:
            # "Kč/m2", or "Kč/m" before a price that begins with a 2: the
            # unit whose run reads.
            runs = [run] + ([run[1:]] if unit.group(1) == "m" and run.startswith("2") else [])
            readings = [r for r in runs if _whole_cells(r, 4)]
            assert len(readings) == 1, (item, run)
            prices[ORNAMENTAL_2000[item]] = _whole_cells(readings[0], 4)
            continue
        run = run[1:].strip() if run.startswith("2") and item == 13 else run
        if item in ORNAMENTAL_2000_PAIRS:
            groups, sep = ORNAMENTAL_2000_PAIRS[item]
            readings = _pair_readings(run, 4, sep)
            assert len(readings) == 1, (item, run, readings)
            for group, side in zip(groups, readings[0]):
                prices[group] = [v or 0 for v in side]
    assert sorted(prices) == list(range(23)), sorted(prices)
    return prices


# ---------------------------------------------------------------- plant names

PLANT_FILE = "data/data.102"
# Where 3/2008's and 441/2013's lists spell a name otherwise (besides the
# capitals of the perennials, "x" for "×" and the dashes): the reading taken
# by the plant's place in the list. 441/2013 prints "lnula" for Inula and
# "Svatolina"; 3/2008 prints "ornej" for oměj.
PLANT_SPELLINGS = {628: ("Inula", "oman"), 659: ("Santolina", "svatolína"), 679: ("Aconitum", "oměj")}


def plant_names(annex_text, first_table):
    """[(group, international name, Czech name)] of the tables of species by
    group (3/2008 annex 37, tables 7 to 27; 441/2013 annex 40, tables 1 to
    21), in the order of the list; the group is the table's place, 1 to 21,
    which is the number the program's group lines carry (the perennials 19
    to 21). A row is its number, the international name in italics and the
    Czech name run together; 441/2013 prints one without italics (087) and
    sets "(tvar stromu)", "(tvar keře)" after them; 3/2008 splits one name's
    italics."""
    plants = []
    parts = re.split(r"\*\*Tabulka č\. (\d+)\*\*", annex_text)
    for number, body in zip(parts[1::2], parts[2::2]):
        group = int(number) - first_table + 1
        if not 1 <= group <= 21:
            continue
        body = body.strip().split("\n")[0].split("český název", 1)[1].replace("* **", " ").replace(" **", " ")
        rows = re.split(r"(\d{3})(?=\D)", body)[1:]
        for place, text in zip(rows[0::2], rows[1::2]):
            m = re.fullmatch(r"\*([^*]+)\*\s*(\(tvar (?:stromu|keře)\))?([^*]+)", text.strip())
            if m:
                latin = m.group(1).strip() + (" " + m.group(2) if m.group(2) else "")
                czech = m.group(3).strip()
            else:
                latin, czech = None, text.strip()
            plants.append((group, int(place), latin, czech))
    return plants


def plant_file():
    """data.102, the plant names of the ornamental-plant window from 3/2008
    on: 3/2008's list, which 441/2013 prints name for name (732 plants in 21
    groups, the same numbers, the same three misprinted numbers)."""
    listed = plant_names(vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 37), 7)
    later = plant_names(vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 40), 1)
    assert len(listed) == len(later) == 732
    same = lambda t: t.replace("×", "x").replace("–", "-").replace(" ", "").lower()
    differ = []
    for a, b in zip(listed, later):
        assert a[:2] == b[:2], (a, b)
        if b[2] is None:
            # 441/2013 lost the italics of one name: 3/2008's reading holds.
            assert same(a[2] + a[3]) == same(b[3]), (a, b)
        elif same(a[2]) != same(b[2]) or same(a[3]) != same(b[3]):
            differ.append(a[1])
    assert differ == sorted(PLANT_SPELLINGS), differ
    assert all(p[2] for p in listed), [p for p in listed if not p[2]]
    records = []
    for n, (group, place, latin, czech) in enumerate(listed, 1):
        latin, czech = PLANT_SPELLINGS.get(place, (latin, czech))
        records.append(vyhlasky.int32(group) + vyhlasky.int32(n) + vyhlasky.short_string(czech) +
                       vyhlasky.short_string(latin))
    return vyhlasky.short_string("Okrasné rostliny podle vyhlášek č. 3/2008 Sb. a č. 441/2013 Sb.") + b"".join(records)


# ---------------------------------------------------------------- vine and hop


_WHOLE = re.compile(r"[1-9]\d{0,2}")


def _whole_splits(run, count):
    """Every reading of Run as Count whole numbers of one to three digits
    without a leading zero."""
    return vyhlasky.all_splits(run, count, vyhlasky.whole_cells(_WHOLE), dash=None)


def _rise_then_fall(values):
    peak = 0
    while peak + 1 < len(values) and values[peak + 1] >= values[peak]:
        peak += 1
    return all(a >= b for a, b in zip(values[peak:], values[peak + 1:]))


def _age_rows(annex_text, table):
    """The three (vine) or two (hop) rows of ten ages of a table, as the runs
    after the labels "1-10", "11-20" and "21-30"."""
    m = re.search(r"Tabulka č\. %d\**\s*\n(.*)" % table, annex_text)
    assert m, table
    run = _squash(m.group(1)).replace(")", "")
    head = re.match(r"p\.č\.věk12345678910%d\.?1-10" % table, run)
    assert head, (table, run[:40])
    return re.split(r"11-20|21-30", run[head.end():])


def vine_prices(annex_text):
    """[the four tables of ages 1 to 30]: commercial, rootstock and
    non-commercial vineyards in Kč per m2, other vines in Kč per plant. The
    whole prices lost their blanks but in 3/2008's print; a table rises to its
    top and then falls, its last price the lowest, and each table has
    exactly one such reading of its three rows."""
    tables = []
    for table in range(1, 5):
        rows = _age_rows(annex_text, table)
        assert len(rows) == 3, (table, rows)
        readings = [[]]
        for row in rows:
            readings = [r + s for r in readings for s in _whole_splits(row, 10) if _rise_then_fall(r + s)]
        assert len(readings) == 1, (table, readings[:3])
        tables.append(readings[0])
    return tables


def hop_prices(annex_text):
    """[the two tables of ages 1 to 20], Kč per m2: plants not cured and
    cured."""
    tables = []
    for table in (1, 2):
        rows = _age_rows(annex_text, table)
        assert len(rows) == 2, (table, rows)
        values = vyhlasky.split_fixed("".join(rows), 2)
        assert values and len(values) == 20, (table, rows)
        assert all(a > b for a, b in zip(values, values[1:])), (table, values)
        tables.append(values)
    return tables


# ---------------------------------------------------------------- output


def _merged(periods):
    """[(from, before, key, value)] of keyed tables over periods in order,
    [((from, before), {key: value})]: a key whose value holds over periods
    that follow one another gives one row. Sorted by key, then by period."""
    rows = []
    for (od, do), tables in periods:
        for key, value in tables.items():
            last = next((i for i in range(len(rows) - 1, -1, -1) if rows[i][2] == key), None)
            if last is not None and rows[last][1] == od and rows[last][3] == value:
                rows[last] = (rows[last][0], do, key, value)
            else:
                rows.append((od, do, key, value))
    order = [od for (od, _), _ in periods]
    return sorted(rows, key=lambda row: (row[2], order.index(row[0])))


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
    check_amendments()
    text_2008 = vyhlasky.decree_text("2008-3.md")
    text_2014 = vyhlasky.decree_text("2014-199.md")
    au_2008 = timber_yield_prices(vyhlasky.annex(text_2008, 28))
    fa_2008 = age_value_factors(vyhlasky.annex(text_2008, 30))
    fruit_2008 = fruit_tree_prices(vyhlasky.annex(text_2008, 34))
    fruit_1994 = fruit_prices_1994(vyhlasky.annex(vyhlasky.decree_text("1994-178.md"), 27))
    # Six rows end "...899 899 1952" alike: 899 held to the age of 18, then
    # less 52 a year, or 8 991 held to 94, then less 2. The last rows the
    # program quoted settle each of them, as only the first reading gives
    # them (119, 67, 60 at the ages 33 to 35 of the quarter standards, where
    # the other holds 8 991): every age is read.
    assert OPEN_FRUIT_ROWS == [("řádek %d" % row, fruit_1994[row - 1]) for row in (2, 6, 8, 9, 10, 17)], OPEN_FRUIT_ROWS
    assert all(v is not None for values in fruit_1994.values() for v in values)
    assert len(fruit_1994) == 17
    del OPEN_FRUIT_ROWS[:]
    au_2014 = timber_yield_prices(vyhlasky.annex(text_2014, 30))
    fa_2014 = age_value_factors(vyhlasky.annex(text_2014, 32))
    stands_2008 = stand_prices(vyhlasky.annex(text_2008, 32))
    stands_2013 = stand_prices(vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 34))
    simplified_2008 = simplified_prices(vyhlasky.annex(text_2008, 33))
    ornamental_2008, ornamental_missing = ornamental_prices(vyhlasky.annex(text_2008, 37))
    assert not ornamental_missing, ornamental_missing
    assert RELAXED_ROWS == ["tabulka č. 2, položka 1"], RELAXED_ROWS
    # Table 3, item 18 "3205208201 4300" reads 320, 520, 820, 1 430, 0 and
    # 3, 205, 208, 201 430, 0; every print of it (540/2002, 617/2006, 3/2008,
    # 441/2013) runs it together alike, and 173/2000's table before prints
    # other groups of climbers: its first four classes stay missing.
    assert OPEN_ROWS == [("tabulka č. 3, položka 18", [None, None, None, None, 0])], OPEN_ROWS
    # 460/2009's own print of the lawns (item 72), with its blanks and
    # dashes, as 3/2008's wording after it prints them.
    printed = vyhlasky.decree_text("2009-460.md").split("V příloze č. 37 tabulka č. 5 zní:", 1)[1]
    lawns_2009 = _lawns_with_blanks(printed.split("“", 1)[0])
    assert lawns_2009 == {g: p for g, p in ornamental_2008.items() if g in (26, 27, 28, 29, 36, 37, 38)}

    # 441/2013's annexes 36 and 39 in their last wording, which no amendment
    # changed: the same fruit-tree and ornamental prices as 3/2008's.
    text_2013 = vyhlasky.decree_text("2013-441.md")
    fruit_2013 = intensive_fruit_prices_run_together(vyhlasky.annex(text_2013, 36))
    fruit_2013.update(garden_fruit_prices_run_together(vyhlasky.annex(text_2013, 36), fixed=fruit_2008))
    assert fruit_2013 == fruit_2008
    # Item 43 also reads 21 ways that begin 51, 55, 82 (its lowest price is
    # 35): 3/2008's print with its blanks settles it.
    assert [label for label, _ in OPEN_FRUIT_ROWS] == ["položka 43"], OPEN_FRUIT_ROWS
    del OPEN_FRUIT_ROWS[:]
    del RELAXED_ROWS[:], OPEN_ROWS[:]
    # Its extensive lawn "203040" reads 20, 30, 40 and 20, 304, 0: the same
    # table of 460/2009 and 3/2008 prints "20 30 40 - - -".
    ornamental_2013, missing_2013 = ornamental_prices(vyhlasky.annex(text_2013, 39), fixed=lawns_2009)
    assert not missing_2013, missing_2013
    assert OPEN_ROWS == [("tabulka č. 3, položka 18", [None, None, None, None, 0]),
                         ("tabulka č. 5, položka 28", [20, 30, 40])], OPEN_ROWS
    assert ornamental_2013 == ornamental_2008

    # 540/2002's last wording prints the same forest, fruit-tree and
    # ornamental prices as 3/2008 (its lawns aside): one row serves both.
    text_2002 = vyhlasky.decree_text("2002-540.md")
    assert timber_yield_prices(vyhlasky.annex(text_2002, 26)) == au_2008
    assert age_value_factors(vyhlasky.annex(text_2002, 28)) == fa_2008
    assert stand_prices(vyhlasky.annex(text_2002, 30)) == stands_2008

    # Ornamental plants: 178/1994's annex 30, which 295/1995 left, to before
    # 279/1997; 279/1997's annex 31 as 173/2000 printed it, which its last
    # wording keeps (338/2001 changes only its point 4), to before 540/2002.
    # Item 9 of 178/1994 "35757575--" reads 35, 75, 75, 75 and 3, 57, 57, 575
    # (the dashes hold the last): no print of its wording before or after
    # gives that row, 173/2000's heathers (38, 75, 75 by other age classes)
    # belong to another wording with other prices, and it stays missing.
    del OPEN_ROWS[:]
    ornamental_1994 = ornamental_prices_1994(vyhlasky.annex(vyhlasky.decree_text("1994-178.md"), 30))
    assert OPEN_ROWS == [("1994, položka 9", [None] * 6)], OPEN_ROWS
    ornamental_2000 = ornamental_prices_2000(vyhlasky.annex(vyhlasky.decree_text("2000-173.md"), 31))
    assert ornamental_prices_2000(vyhlasky.annex(vyhlasky.decree_text("1997-279.md"), 31)) == ornamental_2000
    assert len(OPEN_ROWS) == 1, OPEN_ROWS

    # 279/1997's forest annexes 23 (A_u), 25 (f_a) and 27 (stand prices) as
    # 127/1999 printed them (items 86, 88, 91 and 92), and their last wording,
    # which 173/2000 changed in the pine's site class 6 (items 39, 41 to 43)
    # and no later amendment touched: the same tables as 540/2002's.
    text_1999 = vyhlasky.decree_text("1999-127.md")
    text_1997 = vyhlasky.decree_text("1997-279.md")
    au_1999 = timber_yield_prices(vyhlasky.annex(text_1999, 23))
    fa_1999 = age_value_factors_1999(vyhlasky.annex(text_1999, 25))
    au_2000 = timber_yield_prices(vyhlasky.annex(text_1997, 23))
    fa_2000 = age_value_factors_1999(vyhlasky.annex(text_1997, 25))
    assert au_2000 == au_2008 and fa_2000 == fa_2008
    prices_2000, factors_2000 = amendments_of_2000(vyhlasky.decree_text("2000-173.md"))
    for rotation, (before, after) in prices_2000.items():
        assert au_1999[(3, rotation)][5] == before and au_2000[(3, rotation)][5] == after, rotation
        assert au_1999[(3, rotation)][:5] + au_1999[(3, rotation)][6:] == \
            au_2000[(3, rotation)][:5] + au_2000[(3, rotation)][6:]
    for rotation, (before, after) in factors_2000.items():
        assert [row[5] for row in fa_1999[(3, rotation)]] == before, rotation
        assert [row[5] for row in fa_2000[(3, rotation)]] == after, rotation
    assert sorted(k for k in au_1999 if au_1999[k] != au_2000[k]) == [(3, 80), (3, 100), (3, 120)]
    assert sorted(k for k in fa_1999 if fa_1999[k] != fa_2000[k]) == [(3, 80), (3, 100), (3, 120)]
    assert stand_prices(vyhlasky.annex(text_1997, 27)) == stands_2008
    for item in (91, 92):
        # 127/1999's own print of tables 2 and 3, digit for digit.
        printed = text_1999.split("- %d. V příloze č. 27" % item, 1)[1].split("\n- ", 1)[0]
        digits = re.sub(r"\D", "", printed.split("bonity", 1)[1])
        table = vyhlasky.annex(text_1997, 27).split("Tabulka č. %d" % (item - 89), 1)[1].split("**Tabulka", 1)[0]
        assert digits == re.sub(r"\D", "", table.split("bonity", 1)[1]), item

    # 178/1994's annexes 22, 24 and 26 (after 295/1995): its poplar tables are
    # those 295/1995 printed (items 68 and 70), and its first poplar tables
    # are not at hand.
    annexes_1994 = vyhlasky.annexes(vyhlasky.decree_text("1994-178.md"))
    au_1994 = timber_yield_prices_1994(annexes_1994["22"])
    fa_1994 = age_value_factors_1994(annexes_1994["24"])
    stands_1994 = stand_prices(annexes_1994["26"], {(1, "21-30"): "20-30"})
    text_1995 = vyhlasky.decree_text("1995-295.md")
    for item, annex in ((68, "22"), (70, "24")):
        printed = text_1995.split("- %d. V příloze č. %s" % (item, annex), 1)[1].split("\n- ", 1)[0]
        runs = re.findall(r"\d[\d,]*\d", re.split(r"zní:|znějí:", printed, 1)[1])
        # 178/1994's text heads the last row of the poplar's rotation 40 "nad 40",
        # 295/1995's "40 - 40".
        squashed = _squash(annexes_1994[annex]).replace("nad40", "40-40")
        assert runs and all(r in squashed for r in runs), item
    for kind, rows in stands_1994.items():
        assert all(a <= b for row in rows for a, b in zip(row[1:], row)), kind
    fruit_2002 = intensive_fruit_prices_run_together(vyhlasky.annex(text_2002, 31))
    fruit_2002.update(garden_fruit_prices_run_together(vyhlasky.annex(text_2002, 31), fixed=fruit_2008))
    assert fruit_2002 == fruit_2008
    assert [label for label, _ in OPEN_FRUIT_ROWS] == ["položka 43"], OPEN_FRUIT_ROWS
    del OPEN_FRUIT_ROWS[:]
    del RELAXED_ROWS[:], OPEN_ROWS[:]
    ornamental_2002, missing_2002 = ornamental_prices(vyhlasky.annex(text_2002, 34), six_lawn_ages=True)
    assert not missing_2002, missing_2002
    assert RELAXED_ROWS == ["tabulka č. 2, položka 1", "tabulka č. 2, položka 5", "tabulka č. 6, položka 33"]
    # Its extensive lawn of six ages "203040505050" reads 20, 30, 40, 50, 50,
    # 50 and 20, 30, 40, 50, 505, 0; 617/2006's print runs it together alike,
    # no lawn table comes before it, and 460/2009's has other age classes:
    # the ages 5 and over 5 stay missing.
    assert OPEN_ROWS == [("tabulka č. 3, položka 18", [None, None, None, None, 0]),
                         ("tabulka č. 5, položka 28", [20, 30, 40, 50, None, None])], OPEN_ROWS
    # 617/2006's own print of the annex, which 76/2007 left, reads the same.
    annex_2006 = vyhlasky.annex(vyhlasky.decree_text("2006-617.md"), 34)
    assert ornamental_prices(annex_2006, six_lawn_ages=True) == (ornamental_2002, [])
    lawns_2002 = {group: prices for group, prices in ornamental_2002.items() if group in (26, 27, 28, 29)}
    # Its lawns are sown only: no lawns laid from turf (groups 36 to 38).
    assert sorted(ornamental_2002) == sorted(set(ornamental_2008) - {36, 37, 38})
    assert all(ornamental_2002[g] == ornamental_2008[g] for g in ornamental_2002 if g not in lawns_2002)

    annex_2000 = vyhlasky.annex(vyhlasky.decree_text("1997-279.md"), 28)
    fruit_2000 = intensive_fruit_prices_run_together(annex_2000, unmarked=True)
    fruit_2000.update(garden_fruit_prices_run_together(annex_2000, unmarked=True))
    assert sorted(fruit_2000) == list(range(1, 45)), sorted(fruit_2000)
    # Item 43 "42951559265171675275270159849511-20..." reads 429, 515, 592,
    # 651, 716, 752 or 42, 95, 155, then 926, 5 171, 6 752 or 926, 51 716,
    # 752 or 9 265, 1 716, 752; the wordings before (279/1997's first) and
    # after (540/2002's first) are not at hand: its ages 1 to 6 stay missing.
    assert OPEN_FRUIT_ROWS == [("položka 43", [None] * 6 + fruit_2000[43][6:])], OPEN_FRUIT_ROWS
    for item, quoted in FRUIT_2000_QUOTED.items():
        assert all(fruit_2000[item][age - 1] == price for age, price in quoted.items()), item
    # Item 36 prices the raspberries to the age of 15, the last held after it.
    assert len(fruit_2000[36]) == 15

    # Vine and hop: 441/2013 annexes 37 and 38, which no amendment changed,
    # print the tables of 3/2008 (annexes 35 and 36) and of 540/2002 as
    # 617/2006 replaced them (annexes 32 and 33; its own print reads alike).
    vine = vine_prices(vyhlasky.annex(text_2013, 37))
    hop = hop_prices(vyhlasky.annex(text_2013, 38))
    text_2006 = vyhlasky.decree_text("2006-617.md")
    for text, vine_annex, hop_annex in ((text_2008, 35, 36), (text_2002, 32, 33), (text_2006, 32, 33)):
        assert vine_prices(vyhlasky.annex(text, vine_annex)) == vine
        assert hop_prices(vyhlasky.annex(text, hop_annex)) == hop

    out = [vyhlasky.generated_header("vegetace.py", [
        "441/2013 annexes 34 and 36 to 39 (last wording, unchanged in values since 2014), from 441/2013 on;",
        "199/2014 annexes 30 and 32 of 441/2013, from 199/2014 on; 3/2008 (wording after 450/2012) annexes",
        "28, 30, 32 to 37 (annex 33 whole from 456/2008, annex 37 table 5 from 460/2009); 540/2002 (last",
        "wording) annexes 26, 28 and 30 from 540/2002 and 31 to 34 from 617/2006 (its lawns to before",
        "3/2008); 279/1997 annexes 23, 25 and 27 as 127/1999 printed them and as 173/2000 amended them,",
        "annexes 28 and 31 as 173/2000 printed them, to before 540/2002; 178/1994 (wording after 295/1995)",
        "annexes 22, 24, 26, 27 and 30, to before 279/1997.",
    ])]
    out.append("#pragma once\n\n#include \"decree/uIdPredpisu.h\"\n\nnamespace VegetationGen {\n\n")
    out.append("// No decree of the program follows: a period open at its end.\n")
    out.append("constexpr int kNoLaterDecree = 99999999;\n\n")
    out.append("// A timber-yield price row: Kč per m2 by site class.\n")
    out.append("struct TMytniVytaz {\n  int Od, Do;\n  int Skupina, Obmyti;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TMytniVytaz kMytniVytaz[] = {\n")
    without_poplar = {key: value for key, value in au_1994.items() if key[0] != 12}
    for od, do, (group, rotation), prices in _merged([
            (PERIOD_178_1994_BEFORE_295, without_poplar), (PERIOD_295_1995, au_1994), (PERIOD_127_1999, au_1999),
            (PERIOD_173_2000_FOREST, au_2000), (PERIOD_540_2002, au_2008), (PERIOD_199_2014, au_2014)]):
        out.append("    {%s, %s, %d, %d, {%s}},\n" % (od, do, group, rotation, _numbers(prices)))
    out.append("};\n\n")

    out.append("// An age-value factor table: rows by age class, row-major by site class;\n")
    out.append("// -1 where the decree gives no factor.\n")
    out.append("struct TFaktory {\n  int Od, Do;\n  int Skupina, Obmyti;\n  const double *F;\n  int Radku;\n};\n\n")
    entries = []
    without_poplar = {key: value for key, value in fa_1994.items() if key[0] != 12}
    for od, do, (group, rotation), rows in _merged([
            (PERIOD_178_1994_BEFORE_295, without_poplar), (PERIOD_295_1995, fa_1994), (PERIOD_127_1999, fa_1999),
            (PERIOD_173_2000_FOREST, fa_2000), (PERIOD_540_2002, fa_2008), (PERIOD_199_2014, fa_2014)]):
        name = "kF%s_%d_%d" % (re.sub(r"kDecree(\d+)of(\d+)", r"\2_\1", od), group, rotation)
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

    out.append("// Vine from 617/2006 on (regime E), ages 1 to 30: commercial, rootstock and\n")
    out.append("// non-commercial vineyards (Kč per m2), other vines (Kč per plant).\n")
    out.append("constexpr double kVinice[4][30] = {\n")
    out.append("".join("    {%s},\n" % _numbers(t) for t in vine))
    out.append("};\n\n")
    out.append("// Hop gardens from 617/2006 on, ages 1 to 20 (Kč per m2): plants not cured,\n")
    out.append("// cured plants.\n")
    out.append("constexpr double kChmelnice[2][20] = {\n")
    out.append("".join("    {%s},\n" % _numbers(t) for t in hop))
    out.append("};\n\n")

    out.append("// A stand price row outside forest land: Kč per m2 by class of comparative\n")
    out.append("// site. Drevo 1 coniferous, 2 broadleaved; Radek the age row of ten years.\n")
    out.append("struct TCenaPorostu {\n  int Od, Do;\n  int Drevo, Radek;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TCenaPorostu kCenyPorostu[] = {\n")
    rows_of = lambda tables: {(kind, r): prices for kind, rows in tables.items() for r, prices in enumerate(rows)}
    for od, do, (kind, r), prices in _merged([
            (PERIOD_178_1994_FOREST, rows_of(stands_1994)), (PERIOD_127_1999, rows_of(stands_2008)),
            (PERIOD_173_2000_FOREST, rows_of(stands_2008)), (PERIOD_540_2002, rows_of(stands_2008)),
            (PERIOD_441_2013, rows_of(stands_2013))]):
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
    out.append("// list of the period: from 178/1994, 173/2000 or 617/2006) by age class, Kč per\n")
    out.append("// piece, m2 or m; 0 for a class the decree does not price, -1 for one whose\n")
    out.append("// printed run reads two ways.\n")
    out.append("struct TOkrasne {\n  int Od, Do;\n  int Skupina;\n  const double *Ceny;\n  int Trid;\n};\n\n")
    entries = []
    lawns = {26, 27, 28, 29, 36, 37, 38}
    for group, prices in sorted(ornamental_2008.items()):
        od, do = PERIOD_460_2009 if group in lawns else PERIOD_617_2006
        name = "kOkrasne2008_%d" % group
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %s, %d},\n" % (od, do, group, name, len(prices)))
    for group, prices in sorted(lawns_2002.items()):
        od, do = PERIOD_617_2006_LAWNS
        name = "kOkrasne2006_%d" % group
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %s, %d},\n" % (od, do, group, name, len(prices)))
    for tag, (od, do), tables in (("1994", PERIOD_178_1994_FOREST, ornamental_1994),
                                  ("2000", PERIOD_173_2000, ornamental_2000)):
        for group, prices in sorted(tables.items()):
            name = "kOkrasne%s_%d" % (tag, group)
            out.append(_array(name, prices))
            entries.append("    {%s, %s, %d, %s, %d},\n" % (od, do, group, name, len(prices)))
    out.append("\nconstexpr TOkrasne kOkrasne[] = {\n" + "".join(entries) + "};\n\n")
    out.append("} // namespace VegetationGen\n")
    return "".join(out).encode("utf-8")


def outputs():
    return {OUTPUT: generate, PLANT_FILE: plant_file}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
