"""Soil-unit (BPEJ) prices: the code/value files of agricultural land.

Layout of each file: 8-byte records, int32 BPEJ code and int32 price in
hundredths of a crown per m2, ascending by code; no title, no count.

Sources and periods (every text in ../shared/decrees)
- data.065 (456/2008, 460/2009, 364/2010, 387/2011, 450/2012 and the state
  property regimes of 2009 and 2010): 3/2008 annex 22 in its wording of
  2013-01-01 (2008-3.md). 456/2008 item 72 changed seven prices of annex 22;
  460/2009 (items 59-63 go from annex 21 to 23), 364/2010 (items 51-56 from
  21 to 38), 387/2011 (items 23-24 from 21 to 37) and 450/2012 (items 33-35
  from 21 to 38) do not touch it (2008-456.md, 2009-460.md, 2010-364.md,
  2011-387.md, 2012-450.md). So the last wording holds from 1.1.2009 to the
  end of 3/2008.
- data.055 (3/2008 before 456/2008, and the regimes of 2008): the same annex
  with item 72 of 456/2008 (2008-456.md) undone, which prints the seven
  replaced prices.
- data.075 (the guideline values of 419/2013): 419/2013 annex 3, "Základní
  ceny vybraných zemědělských pozemků podle BPEJ" (2013-419.md, the wording
  of 2019). Neither 127/2018 nor 279/2018 changed annexes 3 to 5
  (LATER-AMENDMENTS.md), so this is their wording from 2014 on. 441/2013 to
  53/2016 name the same file for their own annex 4, whose wording of 2014 to
  2016 is at hand nowhere (337/2022 replaced it whole; 2013-441.md is the
  wording of 2024): the program refuses the file for those decrees. Their
  annex 4 of 2024 prints every code of 419/2013's list at the same price
  (checked below); it adds 823 codes the guideline list does not have.

Export defects met: the cells of a page run together ("**00100**14,62"),
sometimes without the bold marks ("330544,94" = 33054 and 4,94); a code is
always five digits and a price has two decimals, so a page reads as code,
price, code, price... without choice. 419/2013 runs its whole table in one
line, the empty cells at the end of its columns as "--" pairs and a few
cells with blanks ("06811 1,47"). Checked: codes unique, each of the five
columns of a page ascending, every page above the one before (419/2013: the
whole list ascending), prices between 0.5 and 30 Kč/m2, the seven replaced
prices as item 72 prints them.

Left missing (no file written); each file serves several decree periods,
and no one wording serves them all:
- data.045 (182/1988 to 40/1991): 316/1990 item 23 replaced annex 9 of
  182/1988 ("Příloha č. 9 zní", read with read_file on flatiocom/czech-law-
  md, zakony/1990/316-1990.md, offsets 0 and 16 000); 182/1988's first
  wording (before 316/1990) is at hand nowhere.
- data.035 (393/1991, 110/1992, 611/1992): 611/1992 item 25 added annex 8a
  (60 codes, none of annex 8) beside annex 8 (zakony/1992/611-1992.md, offset 0); 110/1992
  changes § 25 only (zakony/1992/110-1992.md). Annex 8 is one wording for
  the three, but under 611/1992 the prices are those of annexes 8 and 8a.
- data.015 (178/1994 without the annex-16 flag): its table 1 was struck out
  by 295/1995 item 62; no text at hand prints it.
- data.005 (178/1994 with the flag, 295/1995, 279/1997, 127/1999, 173/2000):
  178/1994's table 2 (295/1995 item 62 only struck table 1 and the heads) is
  one wording for 178/1994 and 295/1995 (00100: 12,44), but 279/1997 printed
  its own annex 16, whose first wording is at hand nowhere (338/2001 item 41
  replaced it, 00100: 12,52), and 127/1999 item 78 renamed its BPEJ 75202
  to 75201.
- data.025 (338/2001 to 76/2007): 279/1997 annex 16 as 338/2001 item 41
  printed it (325/2002 replaces no annex) and 540/2002 annex 19 (which
  452/2003, 640/2004, 617/2006 and 76/2007 leave alone) list the same 2 199
  codes but differ in four prices: 53939 2,01 against 0,74, 53949 2,15
  against 0,74, 94167 0,75 against 0,72 and 96401 2,49 against 2,48
  (checked below; 338/2001 prints "21945,96" for 21941 5,96, which the last
  wording of 279/1997 has).
"""

import re
import sys

import vyhlasky

ITEM_72 = re.compile(r"pro kód (\d{5}) cena „(\d+,\d\d)“ nahrazuje cenou „(\d+,\d\d)“")


def hundredths(text):
    whole, decimals = text.split(",")
    return int(whole) * 100 + int(decimals)


def page_records(page):
    """Code and price pairs of one page of annex 22 in reading order."""
    run = page.replace("**", " ").replace("BPEJ", " ").replace("Kč/m2", " ")
    records = []
    i = 0
    code = re.compile(r"\s*(\d{5})")
    price = re.compile(r"\s*(\d{1,2},\d\d)")
    while run[i:].strip():
        c = code.match(run, i)
        assert c, "no code at %r" % run[i:i + 30]
        p = price.match(run, c.end())
        assert p, "no price after %s: %r" % (c.group(1), run[c.end():c.end() + 30])
        records.append((int(c.group(1)), hundredths(p.group(1))))
        i = p.end()
    return records


def check_page(records):
    for column in range(5):
        codes = [code for code, _ in records[column::5]]
        assert codes == sorted(codes) and len(set(codes)) == len(codes), "column %d out of order" % column


def annex22_2013():
    text = vyhlasky.annex(vyhlasky.decree_text("2008-3.md"), 22)
    pages = [line for line in text.splitlines() if "Kč/m2" in line]
    assert len(pages) == 9, len(pages)
    prices = {}
    last = -1
    for page in pages:
        records = page_records(page)
        check_page(records)
        assert min(code for code, _ in records) > last
        last = max(code for code, _ in records)
        for code, value in records:
            assert code not in prices, code
            assert 50 <= value <= 3000, (code, value)
            prices[code] = value
    return prices


def annex22_2008():
    prices = dict(annex22_2013())
    changes = ITEM_72.findall(vyhlasky.decree_text("2008-456.md"))
    assert len(changes) == 7, changes
    for code, before, after in changes:
        assert prices[int(code)] == hundredths(after), code
        prices[int(code)] = hundredths(before)
    return prices


def code_value_run(run):
    """{code: hundredths} of a run of code and price cells; blanks and the
    "--" pairs of empty cells between them are skipped."""
    prices = {}
    i = 0
    cell = re.compile(r"(?:\s|--)*(\d{5})\s*(\d{1,2},\d\d)")
    while run[i:].strip(" -"):
        m = cell.match(run, i)
        assert m, "no code and price at %r" % run[i:i + 30]
        code = int(m.group(1))
        assert code not in prices, code
        prices[code] = hundredths(m.group(2))
        i = m.end()
    return prices


def guideline_annex3():
    """419/2013 annex 3: the soil-unit prices of the guideline value."""
    text = vyhlasky.annex(vyhlasky.decree_text("2013-419.md"), 3)
    head = "BPEJKč/m2"
    table = [line for line in text.splitlines() if line.startswith(head)]
    assert len(table) == 1, len(table)
    prices = code_value_run(table[0][len(head):])
    codes = list(prices)
    assert codes == sorted(codes), "the list is out of order"
    assert len(prices) == 2172, len(prices)
    for code, value in prices.items():
        assert 50 <= value <= 3000, (code, value)
    # 441/2013's annex 4 of 2024 prints each of these codes at this price.
    later = vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 4)
    table = [line for line in later.splitlines() if line.startswith("BPEJ*Kč/m2")]
    assert len(table) == 1, len(table)
    later = code_value_run(re.sub(r"BPEJ\s*\**\s*Kč/m2", " ", table[0]).replace("*", " "))
    assert all(later.get(code) == value for code, value in prices.items()), "441/2013 annex 4 differs"
    return prices


def annex16_338of2001():
    """279/1997 annex 16 as 338/2001 item 41 printed it."""
    text = vyhlasky.decree_text("2001-338.md")
    item = text[text.index("- 41. Příloha č. 16 zní:"):text.index("- 42. ")]
    defect = "978890,7021945,96"
    assert item.count(defect) == 1
    item = item.replace(defect, "978890,70219415,96")
    prices = {}
    for line in item.splitlines():
        if line.startswith("BPEJKč/m2"):
            page = code_value_run(line.replace("BPEJKč/m2", ""))
            assert not set(page) & set(prices)
            prices.update(page)
    return prices


def annex19_540of2002():
    """540/2002 annex 19: runs of codes, each followed by as many prices; a
    code or a price sticks to its neighbour at times ("111129,43 8,23
    6,9711300" = 11112, prices 9,43, 8,23 and 6,97, code 11300)."""
    text = vyhlasky.annex(vyhlasky.decree_text("2002-540.md"), 19)
    body = text[text.index("BPEJ Kč/m2") + len("BPEJ Kč/m2"):text.index("**Vymezení")]
    prices = {}
    codes = []
    values = []
    for token in re.findall(r"\d{5}|\d{1,2},\d\d|\S+", body):
        if re.fullmatch(r"\d{5}", token):
            assert not values, token
            codes.append(int(token))
        else:
            assert re.fullmatch(r"\d{1,2},\d\d", token), token
            values.append(hundredths(token))
            if len(values) == len(codes):
                for code, value in zip(codes, values):
                    assert code not in prices, code
                    prices[code] = value
                codes, values = [], []
    assert not codes and not values
    return prices


def check_guideline_annex4():
    """The program's location surcharges of agricultural land (the table of
    decree/uPevneTexty.cpp that the guideline value prices with) are those
    of 419/2013 annex 4, item by item."""
    text = vyhlasky.annex(vyhlasky.decree_text("2013-419.md"), 4)
    table = next(line for line in text.splitlines() if line.startswith("Číslo položky"))
    printed = re.findall(r"(1\.\d\.\d)- [^\d*]*(?:\d+ km)?(\d+)(?=1\.\d\.\d|\*\*|$)", table)
    assert len(printed) == 20, printed
    source = (vyhlasky.ROOT / "decree" / "uPevneTexty.cpp").read_text(encoding="utf-8")
    block = source[source.index("kAgriculturalSupplementCategories["):]
    block = block[:block.index("};")]
    program = re.findall(r'\{0x[0-9a-f]+, "(1\.\d\.\d)", (\d+),', block)
    assert program == printed, (program, printed)


def check_unsettled():
    """The texts that keep data.005 and data.025 from one wording."""
    amended = vyhlasky.decree_text("1999-127.md")
    assert "V příloze č. 16 se BPEJ číslo „75202“ nahrazuje číslem „75201“" in amended
    a16, a19 = annex16_338of2001(), annex19_540of2002()
    assert set(a16) == set(a19) and len(a16) == 2199, (len(a16), len(a19))
    differ = {code: (a16[code], a19[code]) for code in a16 if a16[code] != a19[code]}
    assert differ == {53939: (201, 74), 53949: (215, 74), 94167: (75, 72), 96401: (249, 248)}, differ


def code_value_file(prices):
    return b"".join(vyhlasky.int32(code) + vyhlasky.int32(prices[code]) for code in sorted(prices))


def outputs():
    check_unsettled()
    check_guideline_annex4()
    return {
        "data/data.065": lambda: code_value_file(annex22_2013()),
        "data/data.055": lambda: code_value_file(annex22_2008()),
        "data/data.075": lambda: code_value_file(guideline_annex3()),
    }


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
