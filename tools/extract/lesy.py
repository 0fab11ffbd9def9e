"""Forest site-type prices: the files of forest land by forest site type (SLT).

Layout of each file: 7-byte records, one length byte (2), the two characters
of the code (vegetation zone digit and edaphic category letter, "5K") and an
int32 price in hundredths of a crown per m2. Records go by zone (0 to 9) and
within a zone in the order of the categories in the decree's table.

Sources and periods
- data.056 (3/2008 to 450/2012 and the state property regimes): 3/2008
  annex 24 in its wording of 2013-01-01 (../shared/decrees/2008-3.md). None
  of 456/2008 (items 71-73 go from annex 21 to 23 through 22), 460/2009,
  364/2010, 387/2011 or 450/2012 touches annex 24 (2008-456.md,
  2009-460.md, 2010-364.md, 2011-387.md, 2012-450.md), so this is its only
  wording.
- data.016 (178/1994 before 295/1995): 178/1994 annex 18 as the text at hand
  prints it (wording of 1996-01-01, after 295/1995, its only amendment),
  with 295/1995 item 64 undone: that item prints the three prices it
  replaced (8S, 1O, 1P) and the eight codes it added (1995-295.md).

Export defects met: 3/2008 prints a matrix of 25 categories by 10 zones with
"-" where no price is set (no record then); one row reads "--" for two
dashes; 441/2013 and 419/2013 print the same matrix. 178/1994 lists code and
price run together, with a decimal point or comma, once a blank between.
Checked: 10 cells a row, codes unique, prices between 0.2 and 15 Kč/m2, item
64's new prices as the text shows them.

Left missing (no file written)
- data.006 (295/1995, 279/1997, 127/1999): one name for two wordings that
  differ (9Z: 0,39 in 178/1994 after 295/1995, 0,70 in 279/1997).
- data.026 (173/2000), data.036 (338/2001, 325/2002 and every decree before
  178/1994), data.046 (540/2002 to 76/2007): 279/1997 annex 18 and 540/2002
  annex 21 are at hand only in their last wordings; the amendments between
  were not read, and 393/1991 has no forest site-type table to share a file
  with 338/2001. The 279/1997 table also mixes up I/1 and O/0 in codes.
"""

import re
import sys

import vyhlasky

ZONES = "0123456789"
CELL = re.compile(r"-|\d+,\d\d")
CODE_PRICE = re.compile(r"\s*([0-9][A-Z])\s*(\d)[.,](\d\d)")
ITEM_64_REPLACED = re.compile(r"SLT (\d[A-Z])(?: se cena)? „(\d,\d\d)“ nahrazuje cenou „(\d,\d\d)“")


def hundredths(text):
    whole, decimals = re.split(r"[.,]", text)
    return int(whole) * 100 + int(decimals)


def record(code, value):
    return bytes([2]) + vyhlasky.cp1250(code) + vyhlasky.int32(value)


def site_type_file(categories, prices):
    """Records by zone, then by the categories' order in the table."""
    order = sorted(prices, key=lambda code: (code[0], categories.index(code[1])))
    return b"".join(record(code, prices[code]) for code in order)


def site_type_table(text, number):
    """The categories in the table's order and {code: cell} of a matrix of
    25 categories by 10 zones ("-" or a price)."""
    text = vyhlasky.annex(text, number)
    table = next(line for line in text.splitlines() if line.lstrip("*").startswith("Edafická kategorie"))
    parts = re.split(r"\*\*([A-Z]) ?\*\*", table)[1:]
    categories = parts[0::2]
    assert len(categories) == 25 and len(set(categories)) == 25, categories
    cells = {}
    for category, rest in zip(categories, parts[1::2]):
        row = CELL.findall(re.sub(r"^[^\d-]*", "", rest))
        assert len(row) == 10, (category, row)
        for zone, cell in zip(ZONES, row):
            cells[zone + category] = cell
    return "".join(categories), cells


def priced(cells, no_price=("-",)):
    prices = {code: hundredths(cell) for code, cell in cells.items() if cell not in no_price}
    for code, value in prices.items():
        assert 20 <= value <= 1500, (code, value)
    return prices


def annex24_2008():
    categories, cells = site_type_table(vyhlasky.decree_text("2008-3.md"), 24)
    return categories, priced(cells)


def annex6_2013():
    """441/2013 annex 6, which is 419/2013 annex 5 cell for cell; "0,00"
    stands where 3/2008 prints "-" and is no price either."""
    categories, cells = site_type_table(vyhlasky.decree_text("2013-441.md"), 6)
    assert (categories, cells) == site_type_table(vyhlasky.decree_text("2013-419.md"), 5)
    _, before = site_type_table(vyhlasky.decree_text("2008-3.md"), 24)
    zeros = sorted(code for code, cell in cells.items() if cell == "0,00")
    assert zeros == sorted(code for code, cell in before.items() if cell == "-" and cells[code] != "-"), zeros
    assert len(zeros) == 9, zeros
    return categories, priced(cells, ("-", "0,00"))


def annex18_1994():
    text = vyhlasky.annex(vyhlasky.decree_text("1994-178.md"), 18)
    table = next(line for line in text.splitlines() if line.startswith("KódCena"))
    run = table.replace("KódCena", "").replace("SLTKč/m2", "")
    prices = {}
    i = 0
    while run[i:].strip():
        m = CODE_PRICE.match(run, i)
        assert m, "no code and price at %r" % run[i:i + 20]
        assert m.group(1) not in prices, m.group(1)
        prices[m.group(1)] = int(m.group(2)) * 100 + int(m.group(3))
        i = m.end()
    for code, value in prices.items():
        assert 20 <= value <= 1000, (code, value)
    # Undo 295/1995 item 64: the replaced prices and the added codes.
    amendment = vyhlasky.decree_text("1995-295.md")
    item = next(line for line in amendment.splitlines() if "V příloze č. 18 se základní cena" in line)
    replaced = ITEM_64_REPLACED.findall(item)
    assert len(replaced) == 3, replaced
    for code, before, after in replaced:
        assert prices[code] == hundredths(after), code
        prices[code] = hundredths(before)
    added_line = amendment.splitlines()[amendment.splitlines().index(item) + 1]
    added = re.findall(r"(\d[A-Z])(\d,\d\d)", added_line.replace("Kč/m2", " "))
    assert len(added) == 8, added
    for code, value in added:
        assert prices.pop(code) == hundredths(value), code
    return prices


# The categories of 178/1994 in the order of 3/2008's table, which holds
# every one of them.
def outputs():
    def data_016():
        categories, _ = annex24_2008()
        return site_type_file(categories, annex18_1994())

    def data_056():
        categories, prices = annex24_2008()
        return site_type_file(categories, prices)

    def data_066():
        categories, prices = annex6_2013()
        return site_type_file(categories, prices)

    return {"data/data.056": data_056, "data/data.016": data_016, "data/data.066": data_066}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
