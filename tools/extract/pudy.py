"""Soil-unit (BPEJ) prices: the code/value files of agricultural land.

Layout of each file: 8-byte records, int32 BPEJ code and int32 price in
hundredths of a crown per m2, ascending by code; no title, no count.

Sources and periods
- data.065 (456/2008, 460/2009, 364/2010, 387/2011, 450/2012 and the state
  property regimes of 2009 and 2010): 3/2008 annex 22 in its wording of
  2013-01-01 (../shared/decrees/2008-3.md). 456/2008 item 72 changed seven
  prices of annex 22; 460/2009 (items 59-63 go from annex 21 to 23), 364/2010
  (items 51-56 from 21 to 38), 387/2011 (items 23-24 from 21 to 37) and
  450/2012 (items 33-35 from 21 to 38) do not touch it (read with read_file on
  flatiocom/czech-law-md, zakony/2008/456-2008.md offsets 48000-80000,
  zakony/2009/460-2009.md 48000, zakony/2010/364-2010.md 32000,
  zakony/2011/387-2011.md 16000, zakony/2012/450-2012.md 16000). So the last
  wording holds from 1.1.2009 to the end of 3/2008.
- data.055 (3/2008 before 456/2008, and the regimes of 2008): the same annex
  with item 72 of 456/2008 undone, which prints the seven replaced prices.
  The item is kept verbatim in the decree cache, 2008-456.md (appended to
  whatever other excerpts of 456/2008 that file holds).

Export defects met: the cells of a page run together ("**00100**14,62"),
sometimes without the bold marks ("330544,94" = 33054 and 4,94); a code is
always five digits and a price has two decimals, so a page reads as code,
price, code, price... without choice. Checked: codes unique, each of the
five columns of a page ascending, every page above the one before, prices
between 0.5 and 30 Kč/m2, the seven replaced prices as item 72 prints them.

Left missing (no file written)
- data.045 (before 393/1991), data.035 (393/1991, 110/1992, 611/1992): the
  texts at hand are the last wordings; the amendments of those periods were
  not read, and 393/1991 has two price annexes (8 and 8a).
- data.015 (178/1994 without the annex-16 flag): its table 1 was struck out
  by 295/1995 item 62; no text at hand prints it.
- data.005 (178/1994 with the flag, 295/1995, 279/1997, 127/1999, 173/2000):
  one name for two wordings that differ (00100: 12,44 in 178/1994 table 2,
  12,52 in 279/1997 annex 16).
- data.025 (338/2001 to 76/2007): 279/1997 annex 16 and 540/2002 annex 19 are
  at hand only in their last wordings; the amendments between (325/2002,
  452/2003, 617/2006, 76/2007) were not read.
- data.075 (441/2013 to 53/2016, guideline values): the text at hand is the
  wording of 2026; 199/2014, 345/2015, 53/2016 and 443/2016 leave annex 4
  alone, the later amendments (457/2017 on) were not all read, so no wording
  of 2014-2016 is established.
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


def code_value_file(prices):
    return b"".join(vyhlasky.int32(code) + vyhlasky.int32(prices[code]) for code in sorted(prices))


def outputs():
    return {
        "data/data.065": lambda: code_value_file(annex22_2013()),
        "data/data.055": lambda: code_value_file(annex22_2008()),
    }


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
