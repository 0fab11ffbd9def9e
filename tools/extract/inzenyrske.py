"""The catalogue of engineering structures: data.013 and data.023.

Layout: title, int32 count, then per row the CZ-CC code, SKP code, name and
unit of measure (short strings), int32 M and M variants of construction name
(short string) and price per unit (double).

Sources and periods
- data.023 (364/2010, 387/2011, 450/2012; 441/2013, 199/2014, 345/2015,
  53/2016) and data.013 (456/2008, 460/2009): 3/2008 annex 5 in its wording
  of 2013-01-01 (../shared/decrees/2008-3.md), tables 1 to 15. No amendment
  replaced the annex or a price of those tables (read_file on
  flatiocom/czech-law-md): 456/2008 items 38-44 (zakony/2008/456-2008.md
  offset 16000; items 45-49 go on to tables 20 to 24) set the CZ-CC codes
  of tables 1 to 5, 12 and 14 to the ones the last wording prints,
  460/2009 item 45 (zakony/2009/460-2009.md offset 0) only splits the code
  line above table 12 into "2212 - dálková vedení" and "2222 - místní
  vedení", 364/2010 item 41 (zakony/2010/364-2010.md offset 0)
  appends table 25, and 387/2011 (zakony/2011/387-2011.md offset 0: items 17
  and 18 go from annex 1 to 10) and 450/2012 (zakony/2012/450-2012.md offset
  0: items 25-27 go from annex 2 to 16) leave the annex alone. So tables 1 to
  15 read the same from 1.1.2009 to the end of 3/2008, and the two files are
  the same. Under 441/2013 the table is annex 15; 199/2014, 345/2015 and
  53/2016 do not replace it, and its wording of 2026-01-01
  (../shared/decrees/2013-441.md) prints the same rows, codes and prices
  wherever both texts split (8.4 splits only in 3/2008: 441/2013 lost a
  blank; 441/2013 prints the cells of rows 14.1 and 14.6 out of order): the
  script checks that row by row, so the prices did not change from 3/2008 to
  441/2013's last wording.
- data.003 (3/2008 before 456/2008, the earlier decrees and the regimes): not
  written. It serves the wordings of 279/1997 to 3/2008 at once, and 456/2008
  item 39 does not say which of the replaced CZ-CC codes belonged to which row
  of table 2.

Rows are written in the decree's order, one per item, because stored
documents keep the row number: tables 1 to 15 (80 rows, the pipes of tables
12 and 13 at rows 43 to 61, the heat and steam lines of 14 and 15 at 62 to
79; the loader's correction of row 84 for the decrees before 540/2002 swaps
847 and 897, the first and third prices of item 16.5, in this order). The
name is the item number and the object ("1.1 Věže chladicí a odplynovače";
pipes "12.1 Vodovody trubní DN 80 mm"), the variants are the construction
characteristics that carry a price, named as the legend under the table
names them; in tables 14 and 15 the nominal
widths of the sub-table ("DN 80/40", "DN 2x100"), the row's name ending in
the kind of line, "(místní)" or "(dálková)". The width headers run together
too ("80/40100/50125/65..."): read as pairs whose second figure is below the
first, rising, they read one way only, which the script asserts.

Export defects met: the cells run together, the thousands carry a blank
("3 4673 1506 141" = -, -, 3 467, 3 150, 6 141 read with the two leading
dashes). A price run is read as cells of one to three digits, or one to three
digits, a blank and three digits, no leading zeros, "-" an empty cell; every
way of cutting it into the table's column count is counted. Tables 2 and 3
print no blank at all (their thousands are four digits run together with
their neighbours, and 3/2008's text of table 2 lost its dashes): there a cell
is one to four digits.

Left missing: a row whose run cuts more than one way, or none, keeps its
name, codes and unit but gets no variants, so that the rows after it keep
their numbers (documents store the row):
- 2.1 to 2.4: 3/2008 lost the table's dashes ("819826403359161975541640",
  eight columns of one to four digits: 2220 ways); 441/2013 prints them and
  would give one reading, but that is not the wording of 456/2008 to 450/2012;
- 4.3 "10 5271431012 5718 8379 074": a blank lost ("14310"), no reading;
- 5.2 "1 0751 0928757961 081289": six readings ("875", "796", "1 081" or
  "87", "579", "61 081" ...);
- 10.1 "5931 323-267-": 593 and 1 323, or 59 and 31 323, or 5 and 931 323;
- 10.4 "8021 428---": 802 and 1 428, or 80 and 21 428;
- 11.5 "---4318-": four digits without a blank in a table that writes them.
Tables 16 to 25 are not written: the cable rows of table 16 end their name
in a figure ("3 x 50 až 90" before "347572..."), which leaves the start of
the prices open, and 17 to 25 have other layouts (two units in one table,
pressure stages, transformer outputs).
"""

import re
import sys

import vyhlasky

TITLE = "Základní ceny staveb inženýrských a speciálních pozemních"

_CELL_BLANK = re.compile(r"[1-9]\d{0,2}(?: \d{3})?")
_CELL_FOUR = re.compile(r"[1-9]\d{0,3}")


def splits(run, columns, four_digits=False):
    """Every way of cutting a price run into `columns` cells; a cell is None
    (a dash) or an integer."""
    cell = _CELL_FOUR if four_digits else _CELL_BLANK

    def cells(text, at):
        for end in range(at + 1, len(text) + 1):
            if cell.fullmatch(text[at:end]):
                yield end, int(text[at:end].replace(" ", ""))

    return vyhlasky.all_splits(run, columns, cells)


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
    heads = []
    at = 0
    for label in labels:
        follow = r"\d+ mm" if pipe else r"[\d .]*?4\d\.\d\d\."
        m = re.compile(re.escape(label) + "(?=" + follow + ")").search(body, at)
        assert m, (table, label)
        heads.append(m)
        at = m.end()
    rows = []
    for i, m in enumerate(heads):
        end = heads[i + 1].start() if i + 1 < len(heads) else len(body)
        rest = body[m.end():end]
        run = re.search(r"[-\d ]*$", rest)
        head, price = rest[: run.start()], run.group(0).strip()
        if pipe:
            name, cz, skp = PIPES[table]
            assert all(code in block for code in cz.split(", ") + [skp, name]), table
            dn = re.match(r"(\d+ mm)$", head.strip())
            # The run starts right after "mm": the width cannot swallow a price.
            rows.append((m.group(0), cz, skp, "%s DN %s" % (name, dn.group(1)), price))
            continue
        codes = re.match(r"([\d .]*?)(4\d\.\d\d\.[\d. ]*?)(?=[^\d. ])", head)
        assert codes, (table, m.group(0), head)
        cz = codes.group(1).strip()
        # "46.23.. 14": 441/2013 prints the same code "46.23. 14", the Ki
        # annexes "46.23.14"; a code ends in ".." only when it names a class.
        skp = re.sub(r"\.\.(?=\d)", ".", codes.group(2).replace(" ", ""))
        rows.append((m.group(0), cz, skp, head[codes.end():].strip(), price))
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
    found = []

    def walk(at, taken):
        if at == len(header):
            found.append(taken)
            return
        m = re.compile(r"([1-9]\d*)/").match(header, at)
        if not m or (taken and int(m.group(1)) <= int(taken[-1][3:].split("/")[0])):
            return
        for end in range(m.end() + 1, len(header) + 1):
            second = header[m.end():end]
            if re.fullmatch(r"[1-9]\d*", second) and int(second) < int(m.group(1)):
                walk(end, taken + ["DN %s/%s" % (m.group(1), second)])

    walk(0, [])
    assert len(found) == 1, (header, found)
    return found[0]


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
        for j, m in enumerate(heads):
            end = heads[j + 1].start() if j + 1 < len(heads) else len(body)
            rest = body[m.end():end]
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


def check_against_441(rows):
    later = catalogue(vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 15))
    assert len(later) == len(rows)
    for (row, variants, _, _), (row2, variants2, _, _) in zip(rows, later):
        # 441/2013 prints the cells of table 14 in another order; its names
        # there are not compared.
        same = row[:3] == row2[:3] if int(row[0].split(".")[0]) in WIDTH_TABLES else row == row2
        assert same, (row, row2)
        if variants is not None and variants2 is not None:
            assert variants == variants2, (row[0], variants, variants2)


def catalogue_file():
    text = vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 5)
    rows = catalogue(text)
    check_against_441(rows)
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
    return {"data/data.013": catalogue_file, "data/data.023": catalogue_file}


if __name__ == "__main__":
    if "--list" in sys.argv:
        rows = catalogue(vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 5))
        for n, (row, variants, found, run) in enumerate(rows):
            print(n, row, variants if variants else "LEFT OUT %d splits: %r" % (len(found), run))
        sys.exit(0)
    sys.exit(vyhlasky.main(outputs))
