"""Forest-stand and fruit-tree tables from the published decrees.

Sources and the periods their wordings hold for:

- 3/2008 (wording of 1.1.2013, after 450/2012), annex 28 (timber-yield prices
  A_u), annex 30 (age-value factors f_a) and annex 34 (fruit trees). Of the
  amendments, 450/2012 (read_file flatiocom/czech-law-md
  zakony/2012/450-2012.md, offsets 0 to 64000: it replaces or amends annexes
  2, 16 to 21, 38 and 39), 387/2011 (zakony/2011/387-2011.md, offsets 0 to
  80000: annexes 1, 10, 18 to 21, 38, 39 and in annex 37 the vegetation cover
  and points 7.2, 7.3) and 364/2010 (zakony/2010/364-2010.md, offsets 0 to
  48000: annexes 2, 3, 5, 6, 11, 17 to 21, 38, 39) leave annexes 28, 30 and
  34 as they were. 460/2009 and 456/2008 were not read through, so these
  wordings hold from 364/2010 to before 441/2013; under 3/2008, 456/2008 and
  460/2009 the values stay missing.
- 199/2014, which replaces annexes 30 (A_u) and 32 (f_a) of 441/2013: from
  199/2014 on; 345/2015 (annexes 3 and 41) and 53/2016 (annex 2) keep them.

Export defects met: the tables lost their cell separators (prices with two
decimals and factors with three are split by their fixed decimals); a row
label sticks to its first value ("6 – 100,088" is the ages 6 to 10 and
0,088), split where the value's single integer digit begins; the oak table
of rotation 160 labels its row of the ages 141 to 150 "141 - 149" in both
texts; 199/2014 has a stray " 1" before the label "11 - 20" of the ash,
rotation 120; the site-class header sticks to the first rotation ("8 940" is site
class 9 and rotation 40); a dash stands for a site class without a factor.
In the fruit-tree tables the lowest price carries "*)" stuck to the next
value, and the raspberry table ends after age 15 ("the same price for older
plantings"), which the lookup keeps by holding the last entry.

Left missing: the 441/2013 wordings of these annexes before 199/2014 (its
original annexes 30 and 32, and annex 36 of fruit trees, whose text at hand
is the wording of 2026); every value under 3/2008, 456/2008 and 460/2009;
the ornamental plants, the stand prices per m2 and the simplified method's
tables of every period; the decrees before 3/2008.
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
PERIOD_3_2008 = ("kDecree364of2010", "kDecree441of2013")
PERIOD_199_2014 = ("kDecree199of2014", "kNoLaterDecree")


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


# ---------------------------------------------------------------- output


def _numbers(values):
    return ", ".join("-1" if v is None else vyhlasky.cpp_number(v) for v in values)


def _array(name, values):
    return "constexpr double %s[] = {%s};\n" % (name, _numbers(values))


def generate():
    text_2008 = vyhlasky.decree_text("2008-3.md")
    text_2014 = vyhlasky.decree_text("2014-199.md")
    au_2008 = timber_yield_prices(vyhlasky.annex(text_2008, 28))
    fa_2008 = age_value_factors(vyhlasky.annex(text_2008, 30))
    fruit_2008 = fruit_tree_prices(vyhlasky.annex(text_2008, 34))
    au_2014 = timber_yield_prices(vyhlasky.annex(text_2014, 30))
    fa_2014 = age_value_factors(vyhlasky.annex(text_2014, 32))

    out = [vyhlasky.generated_header("vegetace.py", [
        "3/2008 (wording after 450/2012) annexes 28, 30 and 34, from 364/2010 to before 441/2013;",
        "199/2014 annexes 30 and 32 of 441/2013, from 199/2014 on.",
    ])]
    out.append("#pragma once\n\n#include \"decree/uIdPredpisu.h\"\n\nnamespace VegetationGen {\n\n")
    out.append("// No decree of the program follows: a period open at its end.\n")
    out.append("constexpr int kNoLaterDecree = 99999999;\n\n")
    out.append("// A timber-yield price row: Kč per m2 by site class.\n")
    out.append("struct TMytniVytaz {\n  int Od, Do;\n  int Skupina, Obmyti;\n  double Ceny[9];\n};\n\n")
    out.append("constexpr TMytniVytaz kMytniVytaz[] = {\n")
    for (od, do), tables in ((PERIOD_3_2008, au_2008), (PERIOD_199_2014, au_2014)):
        for (group, rotation), prices in sorted(tables.items()):
            out.append("    {%s, %s, %d, %d, {%s}},\n" % (od, do, group, rotation, _numbers(prices)))
    out.append("};\n\n")

    out.append("// An age-value factor table: rows by age class, row-major by site class;\n")
    out.append("// -1 where the decree gives no factor.\n")
    out.append("struct TFaktory {\n  int Od, Do;\n  int Skupina, Obmyti;\n  const double *F;\n  int Radku;\n};\n\n")
    entries = []
    for tag, (od, do), tables in (("2008", PERIOD_3_2008, fa_2008), ("2014", PERIOD_199_2014, fa_2014)):
        for (group, rotation), rows in sorted(tables.items()):
            name = "kF%s_%d_%d" % (tag, group, rotation)
            out.append(_array(name, [v for row in rows for v in row]))
            entries.append("    {%s, %s, %d, %d, %s, %d},\n" % (od, do, group, rotation, name, len(rows)))
    out.append("\nconstexpr TFaktory kFaktory[] = {\n" + "".join(entries) + "};\n\n")

    out.append("// A fruit-tree table: prices by age from 1; the last is the lowest price,\n")
    out.append("// which older plantings keep. Vysadba 0 intensive (Kč per m2), 1 garden.\n")
    out.append("struct TOvocne {\n  int Od, Do;\n  int Polozka, Vysadba, Druh1, Druh2, Tvar1, Tvar2;\n")
    out.append("  const double *Ceny;\n  int Veku;\n};\n\n")
    entries = []
    od, do = PERIOD_3_2008
    for item, prices in sorted(fruit_2008.items()):
        planting, s1, s2, f1, f2 = FRUIT_ITEMS[item]
        name = "kOvocne2008_%d" % item
        out.append(_array(name, prices))
        entries.append("    {%s, %s, %d, %d, %d, %d, %d, %d, %s, %d},\n" % (
            od, do, item, planting, s1, s2, -1 if f1 is None else f1, 99 if f2 is None else f2, name,
            len(prices)))
    out.append("\nconstexpr TOvocne kOvocne[] = {\n" + "".join(entries) + "};\n\n")
    out.append("} // namespace VegetationGen\n")
    return "".join(out).encode("utf-8")


def outputs():
    return {OUTPUT: generate}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
