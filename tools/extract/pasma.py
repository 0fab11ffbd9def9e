"""Band texts ("popis pásma") of the comparative and index methods.

Writes decree/gen/TextyPasem.h: for each table, one entry per characteristic
in the decree's order, with the band texts (one line per band, "I. ", "II. ",
..., a star after the full stop where the decree stars the band) and the
values printed beside each band, so that the tests can check every split
against the program's values. The band builders put a text where the program
shows the band's numeral alone, for the periods in which the wording was in
force; elsewhere the numeral stays.

Sources and periods
- 3/2008 (2008-3.md, wording of 2013-01-01 after 450/2012):
  - annex 18a, tables 1 to 6 (market index of the comparative method and the
    location tables): 460/2009 replaced the whole annex ("Příloha č. 18a
    zní", read_file zakony/2009/460-2009.md offsets 16000-48000, point 54);
    364/2010 changed one value of table 6 (point 47, 0,2 -> 0,02), 387/2011
    and 450/2012 did not touch it (their points on annexes 18 to 20a replace
    table 1 only: 387/2011 points 19-22, 450/2012 points 29-32). The wording
    holds from 460/2009 to 450/2012.
  - annex 18, table 2 (garages): 460/2009 struck the floor row and a value
    (points 51-53), 364/2010 inserted the type row 0 (point 46); the rows
    1 to 6 read the same from 460/2009 to 450/2012.
  - annex 19, table 2 (flats): 460/2009 replaced the annex (point 55),
    364/2010 table 1 only (point 48): from 460/2009 to 450/2012.
  - annex 20 and 20a, table 2 (cottages, family houses): 364/2010 replaced
    both annexes (points 49, 50): from 364/2010 to 450/2012. Under 460/2009
    the cottage table was that of 460/2009 point 56 and the family-house table
    was older (460/2009 replaced its table 1 only): not extracted, those bands
    keep their numerals.
  Decrees before 460/2009 and 441/2013 on (whose comparative method prices by
  annexes 24 to 27 and the land indexes) have no text here for these tables.
- 441/2013 annex 2, table 2 (municipality index) and annex 3, tables 1 and 2
  (market index and limiting influences of land): 199/2014 replaced both
  annexes (2014-199.md, points 28, 29: wording of 199/2014); 345/2015
  replaced annex 2 tables 1 and 2 (point 21) and annex 3 (point 22); 53/2016
  replaced annex 2 table 1 only, so the 345/2015 wording holds for 53/2016
  too. The wording of 441/2013 before 199/2014 is not at hand.
- Not extracted: 441/2013 annexes 24 to 27, table 2 (the text at hand is the
  2026 wording, reprinted by a later amendment, so the wording of 2014 to
  2016 is not at hand) and the guideline tables of 419/2013 (the text at hand
  is the 2019 wording, whose tables have other rows and values than the
  program's).

Export defects met and repaired
- The cells run together: "včetně03Obyvatelstvo" is band text, value 0 and
  the next characteristic's number 3. A band's value is taken from the end of
  its text as the longest run that reads as a value of a band (a number from
  -1 to 2 without leading zeros, or a range "a až b"), so that "m20" is "m2"
  and 0, and "50000,85" is "5000" and 0,85; every band count is checked
  against the table's, and the tests check every value split off against
  the program's.
- Missing or wrong numerals: "IIIKompletní" (annex 18a table 5), "VI.Stavba"
  for IV (annex 20), "vEkologické", "v.Nadstandardní", "v.Významně"
  (annex 20a), "IIIústřední" (annex 20), "IVJednotka" (199/2014 annex 3).
- Plain misspellings corrected: "prašností" (annex 18a table 3, band I of
  row 1: "prašnosti"), "m" for "m2" (annex 20 row 8 band III, annex 20a
  row 10 band II), "mino stavbu" (annex 20, row 5: "mimo stavbu"),
  "výhled. horská střediska" (annex 18a table 5: "vyhled.").
- A comma left between a band's text and its value is dropped ("park3),"
  and "k jednotce)," in 441/2013 annex 3, "plynem," in annex 20a).
- A blank is put after a band's numeral (and its star), and before a
  footnote mark run into the word before it ("pásmo1)" -> "pásmo 1)"). The
  footnote a) on the spa places of 441/2013 annex 2 is the program's "*"
  from 345/2015 on (its note names the list of spa places) and is left out
  under 199/2014, whose note the program does not carry.
"""

import re
import sys

import vyhlasky

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]
_NUMBER = r"-? ?(?:0|[1-9]\d*)(?:, ?\d+)?"
_VALUE = re.compile(r"(?:(?:až ?)?%s(?: ?až ?%s)?)\**" % (_NUMBER, _NUMBER))


def _numbers(run):
    return [float(n.replace(" ", "").replace(",", ".")) for n in re.findall(_NUMBER, run)]


def split_value(chunk):
    """Band text and the values printed after it: the longest tail of the
    chunk that reads as a band value, each number from -1 to 2."""
    for i in range(len(chunk)):
        if i and chunk[i - 1] == "-":
            continue
        tail = chunk[i:]
        if not _VALUE.fullmatch(tail):
            continue
        values = _numbers(tail)
        if values and all(-1 <= v <= 2 for v in values):
            if tail.lstrip().startswith("až"):
                values = [0.0] + values
            return chunk[:i].strip().rstrip(",").rstrip(), values
    raise ValueError("no band value at the end of %r" % chunk)


def bands(body, count, name):
    """The bands of one characteristic: [(numeral with star, text, values)]."""
    found = []
    pos = 0
    for k in range(count):
        marker = ROMAN[k] + "."
        at = body.find(marker, pos)
        # A numeral follows the name or the value of the band before it.
        while k and at >= 0 and not re.search(r"[\d*]\s*$", body[:at]):
            at = body.find(marker, at + 1)
        if at < 0:
            raise ValueError("%s: band %s not found" % (name, marker))
        if k:
            found[-1].append(body[pos:at])
        pos = at + len(marker)
        star = body.startswith("*", pos)
        if star:
            pos += 1
        found.append([marker + ("*" if star else "")])
    found[-1].append(body[pos:])
    result = []
    for numeral, chunk in found:
        text, values = split_value(chunk.rstrip())
        result.append((numeral, text, values))
    if re.search(r"\b(?:I|V|X)+\.", " ".join(t for _, t, _ in result)):
        raise ValueError("%s: a numeral stayed inside a band text" % name)
    return result


def table_line(annex_text, number):
    """The one line of a table: the line after its "Tabulka č. N" head."""
    m = re.search(r"Tabulka č\. %d\**\s*\n?(.*)" % number, annex_text)
    if not m:
        raise vyhlasky.MissingSource("table %d" % number)
    line = m.group(1)
    if not line.startswith("Znak") and "Znak" in line[:40]:
        line = line[line.index("Znak"):]
    if not line.strip():
        line = annex_text[m.end():].lstrip("\n").split("\n", 1)[0]
    return line


def rows(line, characteristics, end, fixes=(), prefix=""):
    """Splits a table's line into its characteristics. characteristics lists
    (number, name as printed, band count); end is the text after the last."""
    for wrong, right in fixes:
        if wrong not in line:
            raise ValueError("defect %r not found" % wrong)
        line = line.replace(wrong, right)
    heads = [r"%s%s\s*%s" % (prefix, number, re.escape(name)) for number, name, _ in characteristics]
    # The text after the last characteristic closes it as a head of its own.
    found = vyhlasky.rows_in_order(line, heads + ([re.escape(end)] if end else []))
    return [(number, bands(body, count, name)) for (number, name, count), (_, body) in zip(characteristics, found)]


# ---------------------------------------------------------------- tables

# 3/2008 annex 18a.
MARKET_18A = [(1, "Situace na dílčím", 5), (2, "Vlastnictví nemovitostí", 2), (3, "Vliv právních vztahů", 3)]
GARAGES_18A = [(1, "Poloha v obci", 5), (2, "Dopravní dostupnost", 2), (3, "Obyvatelstvo v okolí", 2),
               (4, "Změny v okolí", 5), (5, "Vlivy neuvedené", 3)]
COTTAGES_18A = [(1, "Životní prostředí", 6), (2, "Přírodní lokalita", 5), (3, "Poloha v zástavbě", 3),
                (4, "Dopravní dostupnost", 3), (5, "Hromadná doprava", 3), (6, "Parkovací možnosti", 3),
                (7, "Obchod a služby", 3), (8, "Sportoviště", 2), (9, "Obyvatelstvo v okolí", 2),
                (10, "Změny v okolí", 5), (11, "Vlivy neuvedené", 3)]
SMALL_18A = [(1, "Význam obce", 3), (2, "Poloha nemovitosti", 3), (3, "Okolní zástavba", 3),
             (4, "Obchod, služby", 3), (5, "Školství a sport", 3), (6, "Zdravotní zařízení", 3),
             (7, "Veřejná doprava", 3), (8, "Obyvatelstvo", 2), (9, "Nezaměstnanost", 3), (10, "Změny v okolí", 5),
             (11, "Vlivy neuvedené", 3)]
MID_18A = [(1, "Význam obce", 3), (2, "Úřady v obci", 3), (3, "Poloha nemovitosti", 4), (4, "Okolní zástavba", 5),
           (5, "Obchod, služby", 3), (6, "Školství a sport", 3), (7, "Zdravotnické zařízení", 3),
           (8, "Veřejná doprava", 5), (9, "Obyvatelstvo", 2), (10, "Nezaměstnanost", 3), (11, "Změny v okolí", 5),
           (12, "Vlivy neuvedené", 3)]
LARGE_18A = [(1, "Poloha nemovitosti", 3), (2, "Význam lokality", 3), (3, "Okolní zástavba", 5),
             (4, "Dopravní spojení", 3), (5, "Parkovací možnosti", 3), (6, "Obyvatelstvo", 2),
             (7, "Změny v okolí", 5), (8, "Vlivy neuvedené", 3)]

# 3/2008 annexes 18 to 20a, table 2, without the type row 0.
GARAGES_18 = [(1, "Druh stavby", 2), (2, "Konstrukce", 3), (3, "Technické vybavení", 5), (4, "Příslušenství", 5),
              (5, "Kriterium jinde neuvedené", 5), (6, "Stavebně- technický stav", 5)]
FLATS_19 = [(1, "Typ stavby", 4), (2, "Společné části domu", 5), (3, "Příslušenství domu", 3),
            (4, "Umístění bytu v domě", 3), (5, "Orientace obyt.", 3), (6, "Základní příslušenství bytu", 5),
            (7, "Další vybavení bytu", 5), (8, "Vytápění bytu", 5), (9, "Kriterium jinde neuvedené", 5),
            (10, "Stavebně- technický stav", 5)]
COTTAGES_20 = [(1, "Druh stavby", 2), (2, "Svislé konstrukce", 5), (3, "Střešní konstrukce", 3),
               (4, "Napojení stavby na sítě", 3), (5, "Vybavení", 5), (6, "Vytápění stavby", 4),
               (7, "Příslušenství stavby", 5), (8, "Výměra pozemků", 3), (9, "Kriterium jinde neuvedené", 5),
               (10, "Stavebně- technický stav", 5)]
HOUSES_20A = [(1, "Druh stavby", 3), (2, "Provedení obvodových stěn", 5), (3, "Tloušťka obvod", 3),
              (4, "Podlažnost", 3), (5, "Napojení na sítě", 5), (6, "Způsob vytápění stavby", 5),
              (7, "Zákl. příslušenství v RD", 5), (8, "Ostatní vybavení v RD", 2), (9, "Venkovní úpravy", 5),
              (10, "Vedlejší stavby", 3), (11, "Pozemky ve funkčním celku", 3), (12, "Kriterium jinde neuvedené", 5),
              (13, "Stavebně- technický stav", 5)]

# 441/2013 annex 2 table 2 and annex 3 tables 1 and 2.
MUNICIPALITY_199 = [(1, "Velikost obce", 5), (2, "Hospodářsko-správní", 4), (3, "Poloha obce", 5),
                    (4, "Technická infrastruktura", 4), (5, "Dopravní obslužnost", 4), (6, "Občanská vybavenost", 6)]
MUNICIPALITY_345 = [(n, name, 6 if n == 3 else c) for n, name, c in MUNICIPALITY_199]
MARKET_LAND = [(1, "Situace na dílčím", 3), (2, "Vlastnické vztahy", 5), (3, "Změny v okolí", 3),
               (4, "Vliv právních vztahů", 3), (5, "Ostatní neuvedené", 3), (6, "Povodňové riziko", 4)]
LIMITING_LAND = [(1, "Geometrický tvar", 2), (2, "Svažitost pozemku", 4), (3, "Ztížené základové", 3),
                 (4, "Chráněná území", 4), (5, "Omezení užívání", 3), (6, "Ostatní neuvedené", 2)]

MISSPELLINGS = [("prašností-0,10", "prašnosti-0,10"), ("Nad 400 m0,03", "Nad 400 m20,03"),
                ("i mino stavbu", "i mimo stavbu")]


def tables_of_2008():
    text = vyhlasky.decree_text("2008-3.md")
    a18a = vyhlasky.annex(text, "18a")
    found = {}
    for name, number, chars, end in [
        ("TrhPorovnani", 1, MARKET_18A, "Index trhu"),
        ("PolohaGarazi", 2, GARAGES_18A, "Index polohy"),
        ("PolohaChat", 3, COTTAGES_18A, "Index polohy"),
        ("PolohaMalychObci", 4, SMALL_18A, "Index polohy"),
        ("PolohaStrednichObci", 5, MID_18A, "Index polohy"),
        ("PolohaVelkychMest", 6, LARGE_18A, "Index polohy"),
    ]:
        fixes = [f for f in MISSPELLINGS if f[0] in table_line(a18a, number)]
        if number == 5:
            fixes += [("0,02IIIKompletní", "0,02III.Kompletní"), ("výhled. horská", "vyhled. horská")]
        found[name] = rows(table_line(a18a, number), chars, end, fixes)
    found["StavbaGarazi"] = rows(table_line(vyhlasky.annex(text, "18"), 2), GARAGES_18, "Index konstrukce")
    found["StavbaBytu"] = rows(table_line(vyhlasky.annex(text, "19"), 2), FLATS_19, "Index konstrukce")
    found["StavbaChat"] = rows(
        table_line(vyhlasky.annex(text, "20"), 2), COTTAGES_20, "Index konstrukce",
        [("0,85*VI.Stavba", "0,85*IV.Stavba"), ("0IIIústřední", "0III.ústřední")] + MISSPELLINGS[1:])
    found["StavbaRodinnychDomu"] = rows(
        table_line(vyhlasky.annex(text, "20a"), 2), HOUSES_20A, "Index konstrukce",
        [("0,04vEkologické", "0,04V.Ekologické"), ("0,04v.Nadstandardní", "0,04V.Nadstandardní"),
         ("0,05v.Významně", "0,05V.Významně"), ("ploše nad 25 m0III", "ploše nad 25 m20III")])
    return found, _house_footnotes(vyhlasky.annex(text, "20a"))


def _house_footnotes(annex_text):
    """Footnotes b) to d) under the family-house table."""
    notes = []
    for letter in "bcd":
        m = re.search(r"^%s\) (.*)$" % letter, annex_text, re.M)
        if not m:
            raise ValueError("footnote %s) not found" % letter)
        notes.append("%s) %s" % (letter, m.group(1).strip()))
    return notes


def _amendment_table(text, point_head, number):
    at = text.find(point_head)
    if at < 0:
        raise vyhlasky.MissingSource(point_head)
    return table_line(text[at:], number)


def _spaced_marks(table):
    return [(number, [(numeral, re.sub(r"(?<=[^\s\d])(\d\))", r" \1", text), values)
                      for numeral, text, values in bands_of_row]) for number, bands_of_row in table]


def land_tables(decree, municipality_head, annex3_head, municipality, fixes, spa_mark):
    text = vyhlasky.decree_text(decree)
    spa = _amendment_table(text, municipality_head, 2)
    spa = spa.replace("typu Aa)", "typu A" + spa_mark).replace("typu Ba)", "typu B" + spa_mark)
    found = {
        "Obec": rows(spa, municipality, None, prefix="O"),
        "TrhPozemku": rows(_amendment_table(text, annex3_head, 1), MARKET_LAND, "Index trhu", fixes),
        "OmezeniPozemku": _spaced_marks(
            rows(_amendment_table(text, annex3_head, 2), LIMITING_LAND, "Index omezujících")),
    }
    return found, _limiting_footnotes(text[text.find(annex3_head):])


def _limiting_footnotes(text):
    """Footnotes 1. to 4. under the table of limiting influences: the first
    with its list a) to f), one item a line."""
    start = text.find("- 1. Ochrannými pásmy")
    if start < 0:
        raise ValueError("footnote 1. not found")
    lines = []
    for line in text[start:].split("\n"):
        if not line.startswith("- "):
            break
        lines.append(line[2:].strip())
    if [l[:2] for l in lines] != ["1.", "a)", "b)", "c)", "d)", "e)", "f)", "2.", "3.", "4."]:
        raise ValueError("footnotes of the limiting influences: %r" % lines)
    return ["\r\n".join(lines[:7])] + lines[7:]


# ---------------------------------------------------------------- output


def band_lines(bands_of_row):
    return "\r\n".join("%s %s" % (numeral, text) for numeral, text, _ in bands_of_row)


def values_of(bands_of_row):
    cells = []
    for _, _, values in bands_of_row:
        low, high = (values[0], values[-1])
        cells.append("{%s, %s}" % (vyhlasky.cpp_number(low), vyhlasky.cpp_number(high)))
    return "{" + ", ".join(cells) + "}"


def table_source(name, comment, table):
    lines = ["// %s" % comment, "inline constexpr TZneniZnaku kZneni%s[] = {" % name]
    for number, bands_of_row in table:
        lines.append("    // %d" % number)
        lines.append("    {%s, %d, %s}," % (vyhlasky.cpp_string(band_lines(bands_of_row)).replace("\r\n", "\\r\\n"),
                                           len(bands_of_row), values_of(bands_of_row)))
    lines.append("};")
    return "\n".join(lines) + "\n"


def note_source(name, comment, notes):
    lines = ["// %s" % comment, "inline constexpr const char *kZneni%s[] = {" % name]
    for note in notes:
        lines.append("    %s," % vyhlasky.cpp_string(note).replace("\r\n", "\\r\\n"))
    lines.append("};")
    return "\n".join(lines) + "\n"


HEAD = """#pragma once
// The band texts as the decrees print them, one line per band ("I. ", "II.* ",
// ...), and beside each band the numbers printed as its value (both ends of a
// range; a plain value twice).

struct TZneniZnaku {
  const char *Pasma;
  int PocetPasem;
  double Hodnoty[10][2];
};

"""


def header():
    tables_2008, house_notes = tables_of_2008()
    land_199, limiting_199 = land_tables(
        "2014-199.md", "- 28. Příloha č. 2 zní:", "- 29. Příloha č. 3 zní:", MUNICIPALITY_199,
        [("-0,01IVJednotka", "-0,01IV.Jednotka")], "")
    land_345, limiting_345 = land_tables(
        "2015-345.md", "- 21. V příloze č. 2 tabulka č. 1 a tabulka č. 2", "- 22. Příloha č. 3 zní:",
        MUNICIPALITY_345, [], "*")
    out = [vyhlasky.generated_header("pasma.py", [
        "3/2008 annexes 18, 18a, 19, 20 and 20a (wording of 2013); 441/2013 annexes 2 and 3 as",
        "199/2014 and 345/2015 replaced them."]), HEAD]
    for name, comment in [
        ("TrhPorovnani", "3/2008 annex 18a table 1, from 460/2009 to 450/2012"),
        ("PolohaGarazi", "3/2008 annex 18a table 2, from 460/2009 to 450/2012"),
        ("PolohaChat", "3/2008 annex 18a table 3, from 460/2009 to 450/2012"),
        ("PolohaMalychObci", "3/2008 annex 18a table 4, from 460/2009 to 450/2012"),
        ("PolohaStrednichObci", "3/2008 annex 18a table 5, from 460/2009 to 450/2012"),
        ("PolohaVelkychMest", "3/2008 annex 18a table 6, from 460/2009 to 450/2012"),
        ("StavbaGarazi", "3/2008 annex 18 table 2 without the type row, from 460/2009 to 450/2012"),
        ("StavbaBytu", "3/2008 annex 19 table 2, from 460/2009 to 450/2012"),
        ("StavbaChat", "3/2008 annex 20 table 2 without the type row, from 364/2010 to 450/2012"),
        ("StavbaRodinnychDomu", "3/2008 annex 20a table 2 without the type row, from 364/2010 to 450/2012"),
    ]:
        out.append(table_source(name, comment, tables_2008[name]))
    out.append(note_source("PoznamkyRodinnychDomu", "3/2008 annex 20a footnotes b) to d), from 364/2010 to 450/2012",
                           house_notes))
    for suffix, found, notes, period in [("199", land_199, limiting_199, "199/2014"),
                                         ("345", land_345, limiting_345, "345/2015 and 53/2016")]:
        out.append(table_source("Obec" + suffix, "441/2013 annex 2 table 2, %s" % period, found["Obec"]))
        out.append(table_source("TrhPozemku" + suffix, "441/2013 annex 3 table 1, %s" % period,
                                found["TrhPozemku"]))
        out.append(table_source("OmezeniPozemku" + suffix, "441/2013 annex 3 table 2, %s" % period,
                                found["OmezeniPozemku"]))
        out.append(note_source("PoznamkyOmezeni" + suffix,
                               "441/2013 annex 3 table 2, footnotes 1. to 4., %s" % period, notes))
    return "\n".join(out).encode("utf-8")


def outputs():
    return {"decree/gen/TextyPasem.h": header}


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
