"""The prices of wells from 441/2013 on: engine/buildings/gen/uStudnyGen.h.

Source: 441/2013 annex 16 in the wording of 2026-01-01
(../shared/decrees/2013-441.md). No amendment changed annex 16
(LATER-AMENDMENTS.md: annexes 5 to 19 by none, nor by 199/2014, 345/2015 and
53/2016), so it is the annex of 441/2013 to 53/2016. Table 1: the dug well,
a price per metre of each depth band (up to 5 m, the next 5 m, beyond 10 m)
and the price of one hand and one electric pump by the whole depth; table 2:
the drilled well by inner diameter (up to 150 mm, up to 300 mm, up to 500
mm) and depth (up to 10 m; up to 25 m for the narrowest, 20 m for the
others; deeper), one price per metre for the whole depth and the pumps. The
script asserts those bands, which the writer keeps.

Export defects met: the cells run together, and some thousands lack their
blank ("12102 41012 720", "14552 1409 660": 1 455 and 2 140, or 145 and 52
140). A row is read as three cells (a cell is one to three digits, or one
to three digits, a blank and three digits, or four digits); where that
leaves more than one reading, 3/2008's print of the same table decides: it
ends every price in ",-" ("1 455,- 2 140,- 9 660,-"), so it reads one way,
and the reading taken must be one of 441/2013's with the same digits.

The older prints give the same prices (checked here, for the tables the
writer types by hand from 178/1994 on): 3/2008 annex 10 (its table II as
387/2011 point 18 replaced it, the same prices), 540/2002 annex 10, and
279/1997 and 178/1994 annex 10, which print the electric pump of a drilled
well over 150 up to 300 mm and up to 10 m deep at 9 860 instead of 9 660.
"""

import re
import sys

import vyhlasky

OUTPUT = "engine/buildings/gen/uStudnyGen.h"

_CELL = re.compile(r"[1-9]\d{0,2}(?: \d{3})?|[1-9]\d{3}")

DUG = ["od 0 m do 5 m včetně", "nad 5 m do 10 m včetně", "nad 10 m"]
DRILLED = [("do 150 mm včetně", "od 0 do 10 m včetně", "nad 10 m do 25 m včetně", "nad 25 m"),
           ("nad 150 mm do 300 mm včetně", "od 0 do 10 m včetně", "nad 10 m do 20m včetně", "nad 20 m"),
           ("nad 300 mm do 500 mm včetně", "od 0 do 10 m včetně", "nad 10 m do 20m včetně", "nad 20 m")]
# A drilled well's first row names its diameter before its depth.
DRILLED_LABELS = [(diameter if j == 0 else "") + depth for diameter, *depths in DRILLED for j, depth in enumerate(depths)]


def rows_441():
    """The twelve rows of annex 16, each as every reading of its three
    prices: [dug band 1..3, drilled row 1..9]."""
    text = vyhlasky.annex(vyhlasky.decree_text("2013-441.md"), 16)
    dug, drilled = text.split("II. Ceny vrtaných studní")
    assert "CZ - CC 2222; SKP 46.25.22.2" in dug and "CZ - CC 2222; SKP 46.25.22.1" in drilled
    runs = []
    for part, start, labels in ((dug, "Číslo položky", DUG), (drilled, "Číslo pol.", DRILLED_LABELS)):
        body = next(line for line in part.split("\n") if line.startswith(start))
        heads = [re.escape("%d%s" % (number, label)) for number, label in enumerate(labels, 1)]
        runs += [run for _, run in vyhlasky.rows_in_order(body, heads, body.index("elektrické") + len("elektrické"))]
    return [vyhlasky.all_splits(run, 3, vyhlasky.whole_cells(_CELL), dash=None) for run in runs]


def dashed(name, annex_number=10, split_on="II. Ceny vrtaných studní"):
    """The 36 prices of a print that ends every price in ",-", in the order
    of annex 16 (the dug well's three bands, then the drilled well's nine
    rows), each row as (per metre, hand pump, electric pump)."""
    text = vyhlasky.annex(vyhlasky.decree_text(name), annex_number)
    prices = [int(p.replace(" ", "")) for p in re.findall(r"(\d{1,3}(?: \d{3})?),-", text)]
    assert len(prices) == 36, (name, len(prices))
    return [prices[i:i + 3] for i in range(0, 36, 3)]


def table_387():
    """Table II of 3/2008 annex 10 as 387/2011 (point 18) replaced it."""
    text = vyhlasky.decree_text("2011-387.md")
    part = text[text.index("V příloze č. 10 tabulka II. Ceny vrtaných studní"):]
    part = part[: part.index("“")]
    prices = [int(p.replace(" ", "")) for p in re.findall(r"(\d{1,3}(?: \d{3})?),-", part)]
    assert len(prices) == 27, len(prices)
    return [prices[i:i + 3] for i in range(0, 27, 3)]


def annex_441():
    """The twelve rows of annex 16, each settled as described above."""
    own = rows_441()
    by_3_2008 = dashed("2008-3.md")
    rows = []
    for readings, settled in zip(own, by_3_2008):
        if len(readings) == 1:
            rows.append(readings[0])
            continue
        assert settled in readings, (readings, settled)
        rows.append(settled)
    return rows


def check_older(rows):
    assert dashed("2008-3.md") == rows
    assert table_387() == rows[3:]
    assert dashed("2002-540.md") == rows
    older = [list(r) for r in rows]
    older[6][2] = 9860
    assert dashed("1997-279.md") == older
    assert dashed("1994-178.md") == older


def header():
    rows = annex_441()
    check_older(rows)

    def cell(r):
        return "{%s, %s, %s}" % tuple(vyhlasky.cpp_number(v) for v in r)

    dug = ", ".join(cell(r) for r in rows[:3])
    drilled = (",\n" + " " * 37).join("{%s}" % ", ".join(cell(r) for r in rows[3 + 3 * i: 6 + 3 * i])
                                      for i in range(3))
    text = vyhlasky.generated_header("studny.py", ["441/2013 annex 16 (no amendment changed it), from 441/2013 on."])
    text += """#pragma once

namespace WellsGen {

// The price per metre and the prices of one hand and one electric pump.
struct TWellCell {
  double PerMetre;
  double HandPump;
  double ElectricPump;
};

// The dug well by its three depth bands (the pumps of the deepest band
// reached); the drilled well by diameter (up to 15 cm, up to 30 cm, wider)
// and depth (up to 10 m, up to the middle bound, deeper).
struct TWellAnnex {
  TWellCell Dug[3];
  TWellCell Drilled[3][3];
};

constexpr TWellAnnex kFrom441of2013{{%s},
                                    {%s}};

} // namespace WellsGen
""" % (dug, drilled)
    return text.encode("utf-8")


def outputs():
    return {OUTPUT: header}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
