"""The catalogue of engineering structures: data.003, data.013 and data.023.

Layout: title, int32 count, then per row the CZ-CC code, SKP code, name and
unit of measure (short strings), int32 M and M variants of construction name
(short string) and price per unit (double).

Sources and periods (every text read from ../shared/decrees)
- data.013 (456/2008, 460/2009): tables 1 to 24 of 3/2008 annex 5 in its
  wording of 2013-01-01 (2008-3.md), 179 rows; data.023 (364/2010, 387/2011,
  450/2012; 441/2013, 199/2014, 345/2015, 53/2016): the same and table 25,
  182 rows. The amendments: 456/2008 (2008-456.md) points 38 to 44 set the
  CZ-CC codes of tables 1 to 5, 12 and 14 and points 45 to 49 those of
  tables 20 to 24 (and the SKP of 22 to 24), which the script reads and
  checks; 460/2009 point 45 only splits the code line above table 12 into
  "2212 - dálková vedení" and "2222 - místní vedení"; 364/2010 point 41
  appends table 25 (its own print is read and checked too); 387/2011 and
  450/2012 name no point of annex 5. So tables 1 to 24 read the same from
  1.1.2009 to the end of 3/2008, and table 25 from 1.1.2011. Under 441/2013
  the table is annex 15, which no amendment changed (LATER-AMENDMENTS.md):
  its wording of 2026-01-01 (2013-441.md) prints the same rows, codes and
  prices wherever both texts split, which the script checks row by row
  (441/2013 prints the cells of rows 14.1 and 14.6 out of order and
  "jedno sloupová" in 25.1: those names are compared without blanks). One
  code differs: the last wording of 3/2008 prints CZ-CC 222112 above tables
  22 and 23, where 456/2008 (points 47 and 48) put 221112, which 441/2013
  prints: the files carry 221112.
- data.003 (279/1997 to 3/2008 before 456/2008, and the principles
  regimes): one file for the wordings of 279/1997, 540/2002 and 3/2008 as
  first published, whose rows the program's loader renumbers for the
  decrees before 3/2008 (3/2008's table 3 is 540/2002's 2a, its tables 4 on
  are one lower) and whose SKP codes it sets for the periods they differ in.
  Its rows are those of data.013 (tables 1 to 24) with the codes 3/2008 had
  before 456/2008, put back from 456/2008's points 38 to 49 (each checked
  against the point's text): CZ-CC 2302, 230, 230 in table 1, 242 (3.1),
  2141 (4.1), 211 (5.1, 5.2), 2212 (table 12), 2222 and 2212 (table 14),
  2221 (tables 20 to 24), SKP 46.21.42.3 (tables 22 to 24); table 2 carries
  no CZ-CC code, since point 39 replaces "2212", "2222", "2223" and "242"
  without saying which row printed which. A row is priced only where the
  last wordings of 540/2002 and 279/1997 (whose amendments changed no price
  of the annex: 127/1999 points 38 to 47 and 338/2001 points 29 to 31 set
  SKP codes, 452/2003 point 29 adds table 2a, 640/2004 points 25 and 26
  reword the depth rule of the pipes; 173/2000, 325/2002, 617/2006 and
  76/2007 name no point of annex 5) print the same digits and dashes at
  the end of the same row (by its number in their numbering, or, in
  279/1997's table 14, which numbers its headings, by its object). They do
  for every priced row but 3.1 (2a.1), which 279/1997 and 540/2002 before
  452/2003 do not have: it stays without a price. 279/1997 prints the first
  and third prices of 16.5 the other way round, which the loader puts right
  for its decrees. The SKP codes agree with 540/2002's print (rows 43 to 51
  by the loader); 279/1997 prints none above tables 16, 17, 20 and 21 (and
  the loader gives its own to the rest), and its prints name 16.2 "3 × 12
  až 150" and number table 14's rows 14.2 to 14.5 and 14.7 to 14.0: the
  names are 3/2008's with the loader's numbers. The regimes read the same
  file; no text of theirs is at hand.

Rows are written in the decree's order, one per item, because stored
documents keep the row number: tables 1 to 15 at rows 0 to 79 (the pipes of
tables 12 and 13 at 43 to 61, which the window asks the depth of), table 16
at 80 to 92 (the loader's correction of row 84 for the decrees before
540/2002 swaps 847 and 897, the first and third prices of 16.5, as 279/1997
prints them), 17 at 93 to 100, 18 at 101 to 105, 19 at 106 to 108, the gas
pipelines 20 to 23 at 109 to 164 (the loader gives rows from 137 on, table
22 on, the SKP 46.21.31.2 before 338/2001, as 279/1997 printed it), 24 at
165 to 178 and 25 at 179 to 181. The name is the item number and the object
("1.1 Věže chladicí a odplynovače"; pipes "12.1 Vodovody trubní DN 80 mm",
"20.1 Plynovody nízkotlaké a středotlaké ve volném terénu DN 50 mm"), the
variants are the construction characteristics that carry a price, named as
the legend under the table names them; in tables 14 and 15 the nominal
widths of the sub-table ("DN 80/40", "DN 2x100"), the row's name ending in
the kind of line, "(místní)" or "(dálková)". The width headers run together
too ("80/40100/50125/65..."): read as pairs whose second figure is below the
first, rising, they read one way only, which the script asserts.

The units of tables 16 to 25, as the decree prints them: the cables of
16 a) per metre (variants: open terrain or built-up area, one cable or two);
each item of street lighting, 16 b), gives two rows, the same name with
the unit "m" (per metre of the network with a share of the poles) and "ks"
(per pole with a share of the cables); drainage 17.1 to 17.5 per metre,
17.6 to 17.8 per hectare ("ha"); dams (18) per m3; 19.1 per m2 ("*)"),
19.2 and 19.3 per metre ("**)"); gas pipelines per metre (steel, plastic);
regulating stations (24, "cena za 1 kus") and transformer stations (25,
by output) per piece ("ks"). 18.2 to 18.5 and 19.2 print no CZ-CC code of
their own (the column holds one in 18.1, 19.1 and 19.3): they carry none.

Export defects met: the cells run together, the thousands carry a blank
("3 4673 1506 141" = -, -, 3 467, 3 150, 6 141 read with the two leading
dashes). A price run is read as cells of one to three digits, or one to three
digits, a blank and three digits, no leading zeros, "-" an empty cell; every
way of cutting it into the table's column count is counted. Tables 2 and 3
print no blank at all (their thousands are four digits run together with
their neighbours, and 3/2008's text of table 2 lost its dashes): there a cell
is one to four digits. Table 16 a) runs the prices into the last figure of
the name ("3 x 50 až 9034757242871316.2..."); it is read by the rules of
cable_rows (a figure from 1 000 on carries a blank; the cross-sections rise
within a voltage; two cables cost more than one, the built-up area more than
open terrain; prices rise with the cross-section and with the voltage), which
leave one reading of the whole table. A regulating station (24) prints its
output after its name, the same figure ("RS 40040011405 000"), then the
stages and lines (1 or 2) and the price. 364/2010 (and 3/2008 after it)
prints a blank between the cells of table 25 too ("150 000 170 000 - -"),
which reads several ways: 441/2013 prints the same digits without it and
reads one way, which the other prints admit.

Settled by another print: a row whose own print reads more than one way, or
none, takes the reading the older prints of the same row (540/2002 and
279/1997, in their own numbering: 3/2008's table 3 is their 2a or missing,
its tables 4 on are one lower) give where they print the same digits with
their thousands blanks; where they still leave two, 441/2013's print
(table 2: dashes kept, no blanks) decides; the prints of 3/2008 and
441/2013 must hold the reading taken. `--list` shows them:
- 2.1 to 2.3 by 540/2002 and 279/1997, 2.4 by them with 441/2013 ("9863
  0451 702" is 986, 3 045, 1 702 or 98, 63 045, 1 702 in the older prints);
  3/2008 lost the table's dashes ("819826403359161975541640");
- 4.3 "10 5271431012 5718 8379 074" (a blank lost) by 540/2002 and
  279/1997 ("14 310");
- 11.5 "---4318-" by 279/1997 ("4 318"; 540/2002 prints "4318" too).

Left missing: a row whose run cuts more than one way in every print keeps
its name, codes and unit but gets no variants, so that the rows after it
keep their numbers (documents store the row):
- 5.2 "1 0751 0928757961 081289": six readings ("875", "796", "1 081" or
  "87", "579", "61 081" ...), printed alike by 540/2002 and 279/1997;
- 10.1 "5931 323-267-": 593 and 1 323, or 59 and 31 323, or 5 and 931 323;
- 10.4 "8021 428---": 802 and 1 428, or 80 and 21 428 (both alike in every
  print).
The widths of the high-pressure pipelines for which the decree prints no
price ("--": 22.2, 22.5, 22.7, 22.10, 22.12 and the same of 23) have no
variants either.
"""

import difflib
import functools
import itertools
import re
import sys

import vyhlasky

TITLE = "Základní ceny staveb inženýrských a speciálních pozemních"

_CELL_BLANK = re.compile(r"[1-9]\d{0,2}(?: \d{3})?")
_CELL_FOUR = re.compile(r"[1-9]\d{0,3}")


def splits(run, columns, four_digits=False):
    """Every way of cutting a price run into `columns` cells; a cell is None
    (a dash) or an integer."""
    return vyhlasky.all_splits(run, columns, vyhlasky.whole_cells(_CELL_FOUR if four_digits else _CELL_BLANK))


# Table number: (unit, column count, whether the cells are 1-4 digits).
TABLES = {
    1: ("m3", 5, False),
    2: ("m3", 8, True),
    3: ("m3", 7, True),
    4: ("m2", 5, False),
    5: ("m2", 6, False),
    6: ("m2", 4, False),
    7: ("m2", 9, False),
    8: ("m", 7, False),
    9: ("ks", 1, False),
    10: ("m", 5, False),
    11: ("m3", 5, False),
    12: ("m", 4, False),
    13: ("m", 4, False),
}
ROWS = {1: 3, 2: 4, 3: 1, 4: 3, 5: 2, 6: 1, 7: 3, 8: 7, 9: 5, 10: 6, 11: 8, 12: 9, 13: 10}
PIPES = {12: ("Vodovody trubní", "2212, 2222", "46.21.32.1"), 13: ("Kanalizace trubní", "2223", "46.21.41.4")}


def item_label(table, row):
    # The tenth item of a table is printed as "13.0".
    return "%d.%d" % (table, row % 10)


def table_text(text, table):
    start = text.index("\n- %d. " % table)
    end = text.index("\n- %d. " % (table + 1), start)
    return text[start:end]


def legend(block, columns, table):
    """The construction names of the columns, from the lines under the table."""
    if table == 9:
        return ["cena za 1 kus"]
    if table == 6:
        names = re.findall(r"^- ?(\d)\.? (.+)$", block, re.M)
    else:
        names = re.findall(r"^(\d) (.+)$", block, re.M)
    names = [n for n in names if 1 <= int(n[0]) <= columns][:columns]
    assert [int(n[0]) for n in names] == list(range(1, columns + 1)), (table, names)
    return [n[1].strip().rstrip(".") for n in names]


def table_rows(text, table):
    """[(label, CZ-CC, SKP, object, run)] of one table, in order."""
    block = table_text(text, table)
    body = next(line for line in block.split("\n") if "Číslo položky" in line)
    count = ROWS[table]
    labels = [item_label(table, r) for r in range(1, count + 1)]
    pipe = table in PIPES
    rows = []
    for label, rest in item_texts(body, labels, r"\d+ mm" if pipe else r"[\d .]*?4\d\.\d\d\."):
        run = re.search(r"[-\d ]*$", rest)
        head, price = rest[: run.start()], run.group(0).strip()
        if pipe:
            name, cz, skp = PIPES[table]
            assert all(code in block for code in cz.split(", ") + [skp, name]), table
            dn = re.match(r"(\d+ mm)$", head.strip())
            # The run starts right after "mm": the width cannot swallow a price.
            rows.append((label, cz, skp, "%s DN %s" % (name, dn.group(1)), price))
            continue
        codes = re.match(r"([\d .]*?)(4\d\.\d\d\.[\d. ]*?)(?=[^\d. ])", head)
        assert codes, (table, label, head)
        cz = codes.group(1).strip()
        # "46.23.. 14": 441/2013 prints the same code "46.23. 14", the Ki
        # annexes "46.23.14"; a code ends in ".." only when it names a class.
        skp = re.sub(r"\.\.(?=\d)", ".", codes.group(2).replace(" ", ""))
        rows.append((label, cz, skp, head[codes.end():].strip(), price))
    return rows, legend(block, TABLES[table][1], table)


# Tables 14 and 15: lines of heat and steam pipes, one sub-table per kind of
# line (local, long-distance), each with its own codes and nominal widths.
WIDTH_TABLES = {14: 10, 15: 8}


def widths(header):
    """The nominal widths of a header run: "2x1002x150..." or "80/40100/50...",
    where the second figure of a pair is below the first and the widths rise;
    only a header that reads one way is taken."""
    header = header.replace("×", "x")  # 441/2013 prints a multiplication sign
    if header.startswith("2x"):
        parts = header.split("2x")[1:]
        assert all(re.fullmatch(r"[1-9]\d*", p) for p in parts), header
        return ["DN 2x" + p for p in parts]

    def cells(text, at):
        m = re.compile(r"([1-9]\d*)/").match(text, at)
        if not m:
            return
        for end in range(m.end() + 1, len(text) + 1):
            second = text[m.end():end]
            if re.fullmatch(r"[1-9]\d*", second) and int(second) < int(m.group(1)):
                yield end, (int(m.group(1)), "DN %s/%s" % (m.group(1), second))

    def rising(taken, end, width):
        return not taken or width[0] > taken[-1][0]

    found = vyhlasky.all_splits(header, None, cells, dash=None, follows=rising)
    assert len(found) == 1, (header, found)
    return [name for _, name in found[0]]


def width_rows(text, table):
    """[(row, variants or None, every split, run)] of table 14 or 15."""
    block = table_text(text, table)
    lines = block.split("\n")
    labels = [item_label(table, r) for r in range(1, WIDTH_TABLES[table] + 1)]
    result = []
    for i, line in enumerate(lines):
        if not line.startswith("Číslo položky"):
            continue
        codes = re.search(r"CZ\s*[-–]\s*CC\s+(\d+)\s+SKP\s+([\d.]+)", lines[i - 1])
        head = re.match(r"Číslo položkyObjekt a způsob vedení \((\w+)\)Jmenovitá světlost potrubí DN(.*)$", line)
        assert codes and head, (table, line)
        first = re.compile(re.escape(labels[len(result)]) + r"(?=\*|[A-Z])").search(head.group(2))
        names = widths(head.group(2)[: first.start()].replace("**A: Podzemní vedení**", ""))
        body = head.group(2)[first.start():]
        heads = []
        at = 0
        while len(result) + len(heads) < len(labels):
            m = re.compile(re.escape(labels[len(result) + len(heads)]) + r"(?=\*|[A-Z])").search(body, at)
            if not m:
                break
            heads.append(m)
            at = m.end()
        for m, rest in zip(heads, vyhlasky.after_heads(body, [m.span() for m in heads])):
            run = re.search(r"[-\d ]*$", rest)
            obj = rest[: run.start()].replace("**", "").strip()
            price = run.group(0).strip()
            found = splits(price, len(names))
            variants = None
            if len(found) == 1:
                variants = [(names[c], float(v)) for c, v in enumerate(found[0]) if v is not None]
            name = "%s %s (%s)" % (m.group(0), obj, head.group(1))
            result.append(((m.group(0), codes.group(1), codes.group(2), name, "m"), variants, found, price))
    assert [r[0][0] for r in result] == labels, (table, [r[0][0] for r in result])
    return result


def catalogue(text):
    """[(row, variants or None, every split, run)] for tables 1 to 15."""
    result = []
    for table in range(1, 14):
        unit, columns, four = TABLES[table]
        rows, names = table_rows(text, table)
        for label, cz, skp, obj, run in rows:
            found = splits(run, columns, four)
            variants = None
            if len(found) == 1:
                variants = [(names[c], float(p)) for c, p in enumerate(found[0]) if p is not None]
            result.append(((label, cz, skp, "%s %s" % (label, obj), unit), variants, found, run))
    for table in WIDTH_TABLES:
        result += width_rows(text, table)
    return result


# ---------------------------------------------------------------- tables 16 to 25

_CODES = re.compile(r"CZ\s*[-–]\s*CC\s*(\d+)\s*SKP\s*(\d\d\.\d\d\.\d\d\.\d)")
_CELL_MORE = re.compile(r"[1-9]\d{0,2}(?: \d{3})*")


def price_splits(run, columns, gap=False):
    """Every way of cutting a run of prices that may pass a million ("1 010
    000"); with gap (364/2010's print of table 25) a blank may stand between
    two cells."""
    def cells(text, at):
        for end, value in vyhlasky.whole_cells(_CELL_MORE)(text, at):
            yield end + 1 if gap and text.startswith(" ", end) else end, value

    found = vyhlasky.all_splits(run.strip(), columns, cells)
    if gap:
        found += [s for s in vyhlasky.all_splits(run.replace(" - ", "-").replace(" -", "-").strip(), columns, cells)
                  if s not in found]
    return found


def body_of(block):
    """The table line of a block: from "Číslo položky" to the end of its line
    (3/2008 prints some tables on the line of their codes)."""
    at = block.index("Číslo položky")
    end = block.find("\n", at)
    return block[at:] if end < 0 else block[at:end]


def codes_of(block):
    m = _CODES.search(block)
    assert m, block[:200]
    return m.group(1), m.group(2)


def cable_rows(block):
    """Table 16 a): high-voltage cables, "3 x 50 až 90" and four prices (open
    terrain, built-up area; one cable, two) run together with the last figure
    of the name. Read by these rules, and only where they leave one reading:
    a figure from 1 000 on carries a blank, as the prices do; in a group of one
    voltage the cross-sections rise from row to row, each range above the one
    before; in a row two cables cost more than one and the built-up area more
    than open terrain; down a group every column rises with the cross-section;
    and a cable of a higher voltage costs more, column by column, than one of a
    lower voltage whose range of cross-sections overlaps its own."""
    cz, skp = codes_of(block)
    body = body_of(block)
    head = re.match(r"Číslo položkyObjektve volném terénu ?v zastavěném prostoru ?počet kabelů1212", body)
    assert head, body[:120]
    rows = []
    group = None
    for part in re.split(r"(Kabelové vedení \d+ kV)", body[head.end():]):
        if part.startswith("Kabelové vedení"):
            group = part
            continue
        pieces = re.split(r"(16\.\d)(?=3 [x×] )", part)
        assert pieces[0] == "", pieces[0]
        for j in range(1, len(pieces), 2):
            rows.append((pieces[j], group, pieces[j + 1][len("3 x "):]))
    assert [r[0] for r in rows] == ["16.%d" % i for i in range(1, 8)], rows
    figure = re.compile(r"[1-9]\d{0,2}")

    def readings(text):
        m = re.match(r"([1-9]\d*) až (.*)$", text)
        low, rest = (int(m.group(1)), m.group(2)) if m else (None, text)
        for k in range(1, 4):
            if not figure.fullmatch(rest[:k]):
                continue
            high = int(rest[:k])
            if low is not None and high <= low:
                continue
            name = ("%d až %d" % (low, high)) if low is not None else str(high)
            for prices in splits(rest[k:], 4):
                if None in prices:
                    continue
                one, two, built_one, built_two = prices
                if two > one and built_two > built_one and built_one > one and built_two > two:
                    yield (low if low is not None else high, high), name, prices

    def fits(combo):
        for (label, group, _), (span, _, prices) in zip(rows, combo):
            for (label2, group2, _), (span2, _, prices2) in zip(rows, combo):
                if label2 <= label:
                    continue
                rises = all(b > a for a, b in zip(prices, prices2))
                if group2 == group and not (span2[0] > span[1] and rises):
                    return False
                if group2 != group and span2[0] <= span[1] and span[0] <= span2[1]:
                    volts, volts2 = (int(re.search(r"\d+", g).group(0)) for g in (group, group2))
                    if volts2 > volts and not rises:
                        return False
        return True

    candidates = [list(readings(text)) for _, _, text in rows]
    combos = [c for c in itertools.product(*candidates) if fits(c)]
    assert len(combos) == 1, (len(combos), [len(c) for c in candidates])
    result = []
    names = ["ve volném terénu, 1 kabel", "ve volném terénu, 2 kabely", "v zastavěném prostoru, 1 kabel",
             "v zastavěném prostoru, 2 kabely"]
    for (label, group, text), (_, name, prices) in zip(rows, combos[0]):
        variants = [(n, float(p)) for n, p in zip(names, prices)]
        row = (label, cz, skp, "%s %s 3 x %s" % (label, group, name), "m")
        result.append((row, variants, [prices], text))
    return result


def lighting_rows(block):
    """Table 16 b): street lighting, a price per metre of the network (with a
    share of the poles) and one per pole (with a share of the cables). Each
    item gives two rows, one of each unit."""
    cz, skp = codes_of(block)
    body = body_of(block)
    head = re.match(r"Číslo položkyObjekt(za 1 m délky vedení \(včetně podílu? ceny sloupů\)) ?"
                    r"(za 1 kus sloupu \(včetně podílu ceny kabelů\)) ?(Sítě kabelové se sloupy)", body)
    assert head, body[:200]
    per_metre, per_pole, group = head.group(1).replace("podílů", "podílu"), head.group(2), head.group(3)
    pieces = re.split(r"(16\.[890])(?=[^\W\d_])", body[head.end():])
    result = []
    for j in range(1, len(pieces), 2):
        label, rest = pieces[j], pieces[j + 1].strip()
        m = re.match(r"(.*? m) ?([-\d ]+)$", rest)
        found = splits(m.group(2).strip(), 2)
        assert len(found) == 1 and None not in found[0], (label, rest)
        name = "%s %s %s" % (label, group, m.group(1))
        result.append(((label, cz, skp, name, "m"), [(per_metre, float(found[0][0]))], found, m.group(2)))
        result.append(((label, cz, skp, name, "ks"), [(per_pole, float(found[0][1]))], found, m.group(2)))
    assert [r[0][0] for r in result] == ["16.8", "16.8", "16.9", "16.9", "16.0", "16.0"], result
    return result


def numbered_legend(block):
    """{column: construction name} from the lines under a table."""
    return {int(n): t.strip().rstrip(".") for n, t in re.findall(r"^-? ?(\d) (.+)$", block, re.M)}


def item_texts(body, labels, follow, at=0):
    """[(number, its text up to the next number)] of the items of a table
    line, each number found after the one before it; follow is what may stand
    after a number."""
    heads = [re.escape(label) + "(?=" + follow + ")" for label in labels]
    return [(m.group(0), text) for m, text in vyhlasky.rows_in_order(body, heads, at)]


def variants_of(found, columns, names):
    """The priced variants of a run that reads one way, else None."""
    if len(found) != 1:
        return None
    return [(names[c], float(p)) for c, p in zip(columns, found[0]) if p is not None]


def drainage_rows(block):
    """Table 17: per metre (columns 1 to 6) and per hectare (1, 4, 5 and 6)."""
    cz, skp = codes_of(block)
    names = numbered_legend(block)
    result = []
    bodies = [line for line in block.split("\n") if line.startswith("Číslo položky")]
    assert len(bodies) == 2, bodies
    for body, unit, first, last in ((bodies[0], "m", 1, 5), (bodies[1], "ha", 6, 8)):
        head = re.match(r"Číslo položkyObjektKonstrukční charakteristika(\d+?)(?=17\.%d)" % first, body)
        columns = [int(c) for c in head.group(1)]
        labels = ["17.%d" % i for i in range(first, last + 1)]
        for label, rest in item_texts(body, labels, r"[^\W\d_]", head.end()):
            run = re.search(r"[-\d ]*$", rest)
            found = splits(run.group(0).strip(), len(columns))
            obj = rest[: run.start()].strip()
            row = (label, cz, skp, "%s %s" % (label, obj), unit)
            result.append((row, variants_of(found, columns, names), found, run.group(0)))
    return result


def coded_rows(block, table, count, columns):
    """Tables 18 and 19: each row prints its SKP code and some their CZ-CC
    (the others print none: they stay without one)."""
    body = body_of(block)
    names = numbered_legend(block)
    labels = ["%d.%d" % (table, i) for i in range(1, count + 1)]
    result = []
    for label, rest in item_texts(body, labels, r"\d*46\.\d\d\.\d\d\.\d[^\d.]"):
        codes = re.match(r"(\d*?)(46\.\d\d\.\d\d\.\d)(?=[^\d.])", rest)
        run = re.search(r"[-\d ]*$", rest)
        obj = rest[codes.end(): run.start()].strip()
        # Table 19 marks a price per square metre "*)" and per metre "**)".
        unit = "m3"
        if table == 19:
            unit = "m" if obj.endswith("**)") else "m2"
            assert obj.endswith("*)"), obj
            obj = re.sub(r"\s*\*+\)$", "", obj)
        found = splits(run.group(0).strip(), columns)
        row = (label, codes.group(1), codes.group(2), "%s %s" % (label, obj), unit)
        result.append((row, variants_of(found, range(1, columns + 1), names), found, run.group(0)))
    return result


def heading(block):
    """The title of a table, over one or two lines, up to its codes."""
    title = re.match(r"\n- \d+\. (.*?)(?=\n?CZ\s*[-–]\s*CC)", block, re.S).group(1)
    return " ".join(title.split())


def gas_rows(block, table):
    """Tables 20 to 23: gas pipelines by nominal width, steel and plastic."""
    cz, skp = codes_of(block)
    names = numbered_legend(block)
    title = heading(block)
    result = []
    labels = ["%d.%d" % (table, i) for i in range(1, 15)]
    for label, rest in item_texts(body_of(block), labels, r"\d+ mm"):
        width = re.match(r"(\d+ mm)([-\d ]*)$", rest)
        found = splits(width.group(2).strip(), 2)
        row = (label, cz, skp, "%s %s DN %s" % (label, title, width.group(1)), "m")
        result.append((row, variants_of(found, (1, 2), names), found, width.group(2)))
    return result


def station_rows(block):
    """Table 24: gas regulating stations, "RS 1200" followed by its output
    (the same figure), the reduction stages and the regulating lines (1 or
    2 each) and the price of one station."""
    cz, skp = codes_of(block)
    body = body_of(block)
    result = []
    parts = re.split(r"\*\*(STL - NTL|VTL - STL \(bez meziodběru\))\*\*", body)
    for k in range(1, len(parts), 2):
        pressure = parts[k]
        for m in re.finditer(r"(24\.\d+)(RS [^R*]*?)(?=24\.\d+RS |$)", parts[k + 1]):
            text = m.group(2)
            found = []
            for size in range(1, 6):
                r = re.fullmatch(r"RS (\d{%d})\1([12])([12])([1-9]\d{0,2}(?: \d{3})*)" % size, text)
                if r:
                    found.append(r)
            assert len(found) == 1, text
            r = found[0]
            name = ("%s Regulační stanice plynu %s RS %s, výkon %s m3/h, počet redukčních stupňů %s, "
                    "počet regulačních řad %s" % (m.group(1), pressure, r.group(1), r.group(1), r.group(2),
                                                   r.group(3)))
            price = int(r.group(4).replace(" ", ""))
            result.append(((m.group(1), cz, skp, name, "ks"), [("cena za 1 kus", float(price))], [[price]], text))
    assert [r[0][0] for r in result] == ["24.%d" % i for i in range(1, 15)], result
    return result


def transformer_rows(block):
    """Table 25: transformer stations by output, one price a piece."""
    cz, skp = codes_of(block)
    body = body_of(block)
    outputs = re.findall(r"(\d+) kVA", body[: body.index("25.1")])
    assert outputs == ["100", "160", "250", "400"], outputs
    names = ["výkon %s kVA" % o for o in outputs]
    result = []
    parts = re.split(r"(?:\*\*)?(Stožárová|Kobková) \(v Kč/ks\) ?(?:\*\*)?", body)
    for k in range(1, len(parts), 2):
        kind = parts[k].lower()
        for m in re.finditer(r"(25\.\d) ?(.*?)(?=25\.\d|$)", parts[k + 1]):
            rest = m.group(2).strip()
            obj = re.match(r"(.*?[^\d\s]) ?(\d[-\d ]*)$", rest)
            # 364/2010 (and 3/2008 after it) put a blank between the cells
            # too: its run reads many ways, 441/2013's one (see rows_of_period).
            found = price_splits(obj.group(2), 4, gap=" - " in rest or "000 " in obj.group(2))
            variants = None
            if len(found) == 1:
                variants = [(n, float(p)) for n, p in zip(names, found[0]) if p is not None]
            name = "%s %s (%s)" % (m.group(1), obj.group(1), kind)
            result.append(((m.group(1), cz, skp, name, "ks"), variants, found, obj.group(2)))
    assert [r[0][0] for r in result] == ["25.1", "25.2", "25.3"], result
    return result


def later_tables(text, last):
    """[(row, variants or None, every split, run)] for tables 16 to last."""
    blocks = {}
    for table in range(16, last + 1):
        start = text.index("\n- %d. " % table)
        following = text.find("\n- %d. " % (table + 1), start)
        blocks[table] = text[start: following if following >= 0 else len(text)]
    cables, lighting = re.split(r"\n- b\) ", blocks[16])
    result = cable_rows(cables) + lighting_rows(lighting) + drainage_rows(blocks[17])
    result += coded_rows(blocks[18], 18, 5, 2) + coded_rows(blocks[19], 19, 3, 7)
    for table in range(20, 24):
        result += gas_rows(blocks[table], table)
    result += station_rows(blocks[24])
    if last >= 25:
        result += transformer_rows(blocks[25])
    return result


# ---------------------------------------------------------------- settled by older prints

# The older prints of the annex, in which table 3 of 3/2008 is 2a (540/2002
# from 452/2003; 279/1997 has no such table) and tables 4 on are one lower.
OLDER = [("540/2002", "2002-540.md"), ("279/1997", "1997-279.md")]


def older_label(label, decree):
    table, item = label.split(".")
    if int(table) <= 2:
        return label
    if int(table) == 3:
        return "2a." + item if decree == "540/2002" else None
    return "%d.%s" % (int(table) - 1, item)


# What may follow an item number in the older prints: an SKP code, a pipe's
# width, a cable, a regulating station or the object's name.
_OLDER_ITEM = r"(?=4\d\.\d\d|\d[\d ]*mm|3 [×x] |RS |[^\W\d_])"


def older_rows(text):
    """{item number in an older print's own numbering: the text of its row,
    up to the next item or the end of the line}. The tenth item of a table
    before the gas pipelines (19 on in that numbering) is printed "N.0"."""
    found = {}
    blocks = re.split(r"\n- (\d+a?)\. ", text)
    for k in range(1, len(blocks), 2):
        table, block = blocks[k], blocks[k + 1]

        def number(item):
            return "%s.%d" % (table, 0 if item == 10 and int(table.rstrip("a")) < 19 else item)

        at = 0
        item = 1
        while True:
            m = re.compile(re.escape(number(item)) + _OLDER_ITEM).search(block, at)
            if not m:
                break
            end = block.find("\n", m.end())
            end = end if end >= 0 else len(block)
            n = re.compile(re.escape(number(item + 1)) + _OLDER_ITEM).search(block, m.end(), end)
            found[number(item)] = block[m.end(): n.start() if n else end]
            at = m.end()
            item += 1
    return found


@functools.lru_cache(maxsize=None)
def older_print(source):
    return older_rows(vyhlasky.annex(vyhlasky.decree_text(source), 5))


def letters(text):
    return re.sub(r"[\W\d_]", "", text.lower())


def admits(run, prices):
    """Whether a print's run holds these cells: the same digits and dashes,
    blanks aside, or, where the print lost every dash (3/2008's table 2), the
    same digits."""
    compact = run.replace(" ", "")
    joined = "".join("-" if p is None else str(p) for p in prices)
    return compact == joined or ("-" not in compact and compact == joined.replace("-", ""))


def settle(row, run, later_run, columns, four):
    """The prices of a row whose print reads more than one way (or none),
    settled by the older prints of the same row (its number in that decree's
    numbering, the same SKP code and object) that print the same digits with
    their thousands blanks: the readings they all admit, where the table
    writes its thousands without a blank (table 2) also 441/2013's (which
    keeps the dashes 3/2008 lost), and that the prints of 3/2008 and 441/2013
    hold, must be one. Returns (prices, decrees that decided) or None."""
    label, _, skp, name, _ = row
    obj = name.split(" ", 1)[1]
    common = None
    decrees = []
    for decree, source in OLDER:
        old = older_label(label, decree)
        text = old and older_print(source).get(old)
        if not text or not text.startswith(skp):
            continue
        printed = re.search(r"[-\d ]*$", text)
        if re.sub(r"\D", "", printed.group(0)) != re.sub(r"\D", "", run):
            continue
        if difflib.SequenceMatcher(None, letters(text[: printed.start()]), letters(obj)).ratio() < 0.8:
            continue
        readings = {tuple(r) for r in splits(printed.group(0).strip(), columns)}
        if not readings:
            # 540/2002 prints "4318" without its blank as 3/2008 does.
            continue
        common = readings if common is None else common & readings
        decrees.append(decree)
    if not common:
        return None
    if four and len(common) > 1:
        common &= {tuple(r) for r in splits(later_run, columns, True)}
        decrees.append("441/2013")
    common = [p for p in common if admits(run, p) and admits(later_run, p)]
    if len(common) != 1:
        return None
    return list(common[0]), decrees


# ---------------------------------------------------------------- the catalogue of a period


def codes_456():
    """{table: (CZ-CC, SKP or None)} that 456/2008 (points 45 to 49) set for
    tables 20 to 24."""
    text = vyhlasky.decree_text("2008-456.md")
    found = {}
    for m in re.finditer(r"V příloze č\. 5 v položce (2\d)\. [^\n]*?se číslo kódu CZ-CC „\d+“ nahrazuje číslem „(\d+)“"
                         r"(?: a číslo SKP „[\d.]+“ nahrazuje číslem „([\d.]+)“)?", text):
        found[int(m.group(1))] = (m.group(2), m.group(3))
    assert sorted(found) == [20, 21, 22, 23, 24], found
    return found


@functools.lru_cache(maxsize=None)
def rows_of_period(last):
    """The rows of 3/2008 annex 5 in its last wording, tables 1 to last,
    checked against 441/2013 annex 15 (and table 25 against 364/2010's own
    print), the rows whose print reads two ways settled where an older print
    decides them. Returns (rows, settled)."""
    text = vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 5)
    later_text = vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 15)
    rows = catalogue(text) + later_tables(text, last)
    later = catalogue(later_text) + later_tables(later_text, last)
    assert len(rows) == len(later), (len(rows), len(later))
    if last >= 25:
        # 364/2010 point 41 prints the table it appends: the same rows.
        inserted = vyhlasky.decree_text("2010-364.md").split("**25. Trafostanice**")[1].split("“")[0]
        own = transformer_rows("\n- 25. " + inserted)
        assert [r[0] for r in own] == [r[0] for r in rows[-3:]], own
        assert [r[2] for r in own] == [r[2] for r in rows[-3:]], own
    settled = []
    codes = codes_456()
    result = []
    for (row, variants, found, run), (row2, variants2, found2, run2) in zip(rows, later):
        table = int(row[0].split(".")[0])
        if table in (22, 23):
            # 456/2008 gives these tables CZ-CC 221112, as 441/2013 prints
            # it; the last wording of 3/2008 still prints 222112.
            assert row[1] == "222112" and row2[1] == codes[table][0] == "221112", (row, row2)
            row = (row[0], codes[table][0]) + row[2:]
        if table in codes:
            assert (row[1], row[2]) == (codes[table][0], codes[table][1] or row[2]), (row, codes[table])
        # 441/2013 prints the cells of table 14 in another order and writes
        # "jedno sloupová" in 25.1; those names are compared without blanks.
        if table in WIDTH_TABLES:
            assert row[:3] == row2[:3], (row, row2)
        else:
            assert row[:3] + row[4:] == row2[:3] + row2[4:], (row, row2)
            assert row[3].replace(" ", "").replace("×", "x") == row2[3].replace(" ", "").replace("×", "x"), (row, row2)
        if variants is None and table in TABLES:
            _, columns, four = TABLES[table]
            decided = settle(row, run, run2, columns, four)
            if decided:
                prices, decrees = decided
                names = legend(table_text(text, table), columns, table)
                variants = [(names[c], float(p)) for c, p in enumerate(prices) if p is not None]
                settled.append((row[0], prices, decrees))
        if table == 25 and variants is None:
            # The print of 364/2010 separates every cell by a blank; 441/2013
            # prints the same digits without it, and reads one way.
            assert len(found2) == 1 and found2[0] in found, (row[0], found2, found)
            assert found2[0] in own[int(row[0].split(".")[1]) - 1][2], row[0]
            variants = variants2
            settled.append((row[0], found2[0], ["441/2013"]))
        if variants is not None and variants2 is not None:
            assert variants == variants2, (row[0], variants, variants2)
        result.append((row, variants, found, run))
    return result, settled


# ---------------------------------------------------------------- data.003

# The codes of 3/2008 annex 5 as first published, put back from 456/2008's
# points: {point: {row: (code before, code after)}}; "" for the rows of
# table 2, whose replaced codes point 39 lists together ("2212", "2222",
# "2223" and "242") without saying which row had which.
FIRST_CZCC = {
    38: {"1.1": ("2302", "230.."), "1.2": ("230", "230.."), "1.3": ("230", "230..")},
    39: {"2.1": ("", "221232"), "2.2": ("", "125232 222232"), "2.3": ("", "125221"), "2.4": ("", "125221")},
    40: {"3.1": ("242", "242052")},
    41: {"4.1": ("2141", "21411")},
    42: {"5.1": ("211", "211112 211211"), "5.2": ("211", "211123 211223")},
    43: {"12": ("2212", "2212, 2222")},
    44: {"14.1": ("2222", "222214"), "14.6": ("2212", "221214")},
    45: {"20": ("2221", "222112")},
    46: {"21": ("2221", "222112")},
    47: {"22": ("2221", "221112")},
    48: {"23": ("2221", "221112")},
    49: {"24": ("2221", "222129")},
}
FIRST_SKP = {47: ("22", "46.21.42.3", "46.21.31.2"), 48: ("23", "46.21.42.3", "46.21.31.2"),
             49: ("24", "46.21.42.3", "46.21.51.9")}


def points_456():
    text = vyhlasky.decree_text("2008-456.md")
    return {int(m.group(1)): m.group(2) for m in re.finditer(r"^- (\d+)\. (V příloze č\. 5 .*)$", text, re.M)}


def first_codes(row, points):
    """(CZ-CC, SKP) of a row of 3/2008 annex 5 before 456/2008."""
    label, cz, skp, name = row[:4]
    table = label.split(".")[0]
    # Table 14 has a code for its local lines (14.1 to 14.5) and one for the
    # long-distance lines (14.6 to 14.0).
    key_of_row = {label, table}
    if table == "14":
        key_of_row.add("14.1" if name.endswith("(místní)") else "14.6")
    for point, rows in FIRST_CZCC.items():
        for key, (before, after) in rows.items():
            if key not in key_of_row:
                continue
            assert cz == after, (label, cz, after)
            text = points[point]
            assert "„%s“" % after.split(" ")[0] in text or point == 43, (point, after)
            assert not before or "„%s“" % before in text, (point, before)
            cz = before
    for point, (key, before, after) in FIRST_SKP.items():
        if key == table:
            assert skp == after and "„%s“ nahrazuje číslem „%s“" % (before, after) in points[point], (label, skp)
            skp = before
    return cz, skp


def joined(prices):
    return "".join("-" if p is None else str(p) for p in prices)


def older_prints_agree(row, prices, olders):
    """Whether every older print has the row and prints the same digits and
    dashes (blanks aside, trailing empty cells too) at its end. The row is
    the one of the same number in the older numbering, or else the one of
    the same object in that table (279/1997 numbers the headings of its
    table 14, 3/2008's 15, as items: its 14.2 is 15.1). 279/1997 prints the
    first and third prices of 16.5 the other way round, which the program's
    loader puts right for the decrees before 540/2002."""
    obj = letters(re.sub(r" \((místní|dálková)\)$", "", row[3].split(" ", 1)[1]))

    def own_part(text):
        # The heading of the next group of rows ("Kabelové vedení 22 kV",
        # "VTL - STL") ends the row.
        compact = re.sub(r"\s", "", text).replace("–", "-")
        return re.split(r"Kabelovévedení|\*\*(?=[^\W\d_])|VTL-STL", compact)[0]

    def ends_with(text, expected):
        return own_part(text).rstrip("-").endswith(joined(expected).rstrip("-"))

    for decree, rows in olders.items():
        label = older_label(row[0], decree)
        if label is None:
            return False
        expected = list(prices)
        if decree == "279/1997" and row[0] == "16.5":
            expected[0], expected[2] = expected[2], expected[0]
        def same_object(text):
            # A row of pipes or cables prints its width only ("80 mm"): its
            # letters stand in the name the script gives it.
            own = letters(own_part(text))
            return own in letters(row[3]) or difflib.SequenceMatcher(None, own[: len(obj) + 4], obj).ratio() >= 0.8

        if label in rows and ends_with(rows[label], expected) and same_object(rows[label]):
            continue
        table = label.split(".")[0] + "."
        same = [text for other, text in rows.items()
                if other.startswith(table) and ends_with(text, expected) and same_object(text)]
        if len(same) != 1:
            return False
    return True


def first_catalogue():
    """data.003: the rows of 3/2008 annex 5 (tables 1 to 24) with the codes
    it had before 456/2008, and a price only where 540/2002 and 279/1997 (in
    their last wordings, whose amendments changed no price of the annex)
    print it too. Returns (rows, rows left without a price)."""
    rows, settled = rows_of_period(24)
    settled = {label: prices for label, prices, _ in settled}
    points = points_456()
    olders = {decree: older_print(source) for decree, source in OLDER}
    result = []
    dropped = []
    for row, variants, found, run in rows:
        cz, skp = first_codes(row, points)
        if variants:
            prices = found[0] if len(found) == 1 else settled[row[0]]
            if not older_prints_agree(row, prices, olders):
                dropped.append(row[0])
                variants = None
        result.append(((row[0], cz, skp) + row[3:], variants, found, run))
    return result, dropped


def data_file(rows):
    records = []
    for (label, cz, skp, name, unit), variants, _, _ in rows:
        variants = variants or []
        record = b"".join(vyhlasky.short_string(s) for s in (cz, skp, name, unit))
        record += vyhlasky.int32(len(variants))
        for construction, price in variants:
            record += vyhlasky.short_string(construction) + vyhlasky.double(price)
        records.append(record)
    return vyhlasky.record_file(TITLE, records)


def outputs():
    return {
        "data/data.003": lambda: data_file(first_catalogue()[0]),
        "data/data.013": lambda: data_file(rows_of_period(24)[0]),
        "data/data.023": lambda: data_file(rows_of_period(25)[0]),
    }


if __name__ == "__main__":
    if "--list" in sys.argv:
        rows, settled = rows_of_period(25)
        for n, (row, variants, found, run) in enumerate(rows):
            print(n, row, variants if variants else "LEFT OUT %d splits: %r" % (len(found), run))
        for label, prices, decrees in settled:
            print("settled", label, prices, "by", ", ".join(decrees))
        first, dropped = first_catalogue()
        for n, (row, variants, _, _) in enumerate(first):
            print("data.003", n, row[:3], len(variants or []), "variants")
        print("data.003 without the price of 3/2008:", *dropped)
        sys.exit(0)
    sys.exit(vyhlasky.main(outputs))
