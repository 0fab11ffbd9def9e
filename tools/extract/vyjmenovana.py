"""The named territories (files "data.200" to "data.20A"): the cadastral
territories of the cities that a decree divides into areas, each with the
area it belongs to. Layout: title, int32 count of groups, then per group its
name (short string, the city and the area number as the decree's Kp rows and
the listed-municipality rows of the building-land price name it: "Brno 3",
"Praha 12", "České Budějovice 2"), an int32 count and the territory codes
(int32). Groups go by city in the annex's order, areas ascending; codes in
the annex's order.

Sources and periods (every text in ../shared/decrees)
- data.208 (364/2010, 387/2011, 450/2012): annex 39 of 3/2008, "Zařazení
  katastrálních území měst do oblastí", table a) (order number, territory
  name, its code, area number; two columns per line). Each of 364/2010,
  387/2011 and 450/2012 replaced annex 39 ("Příloha č. 39 zní:"), so each
  period has its own text: 364/2010 point 57 (2010-364.md), 387/2011 point
  27 (2011-387.md) and 3/2008 in its wording of 2013-01-01, which is
  450/2012's (2008-3.md). The file is written from 364/2010's table; the
  extraction stops unless the other two read the same (city, order number,
  name, code, area) for every row they read one way, so one file serves the
  three periods.
- data.206 (456/2008, and the regimes from 30.01.2009): annex 39 as 456/2008
  printed it (2008-456.md), 28 areas of Praha and 12 of Brno; 460/2009
  replaced it.
- data.207 (460/2009): annex 39 as 460/2009 printed it (2009-460.md). Its
  table a) runs in one column, order numbers 1 to n, headed once ("Praha"),
  each other city's name running into its first row ("...7274153Brno1
  Bohunice"). The text stops Plzeň's table after its row 12 (Křimice, then
  "Poděbrady"): the rows 13 to 23 stay missing, so Plzeň 1 has no group.
- data.20A (199/2014, 345/2015, 53/2016): annex 2 of 441/2013, "Tabulky
  č. 3", table a), as 199/2014 point 28 printed it (2014-199.md). 345/2015
  does not touch annex 2 and 53/2016 replaces its table 1 only (2015-345.md,
  2016-53.md), so the table holds for the three.

Reading the rows. 364/2010 and 387/2011 part the cells by blanks; 199/2014
and 450/2012 run them together ("1Bohunice612006725Město Brno6100031...":
order 1, Bohunice, 612006, area 7; order 25, Město Brno, 610003, area 1). A
city's run is read as rows in the order the two columns give (1, h+1, 2,
h+2, ... for n rows, h = n - n // 2), each row an order number, a name (a
name ends in a number only after a blank: "Plzeň 4"), a six-digit code and
an area number; every reading of the whole run is tried, and only readings
whose areas are 1 to k with none left out are kept. A row that the kept
readings read two ways stays missing. The city names head each table
("ČeskéBudějovice" run together in some texts).

Export defects met: a stray backslash after "Vyšehrad7273002" in 199/2014
(dropped); codes stuck to the name ("Dubeč633330", "Zábřeh-VŽ714089") in
364/2010; the heading of Poděbrady run into the first row ("kódnázev
kód1 Kluk") in 364/2010.

Check against the state's code list: every (name, code) is compared with
../shared/data/location/katastralni_uzemi.csv (columns kod, nazev; the
RÚIAN state of January 2019), names compared without case, blanks, dots and
dashes. A pair whose code is not in the list or whose name differs stays
missing. The pairs left out are listed below (LEFT_OUT) so that the files
are the same where the list is not at hand; where it is, the extraction
stops unless the pairs that fail are exactly those.

Areas the city does not have: Palhanec (Opava, order 11, 777188) is area 5
in table a) of every wording here, but table b) puts it in area 4 and the
annex's Kp table (364/2010) and the building-land rows (199/2014) know
Opava 1 to 4 only; it stays missing (AREA_NOT_PRINTED). For 456/2008,
460/2009 and 364/2010 the extraction stops where a group names an area that
the Kp table of the same annex does not print.

Counts: table a) has 481 rows in each wording from 364/2010 on, 22 cities;
data.208 holds 475 territories in 111 groups, data.20A 474 in 111 groups
(Praha 21 areas, Brno 9, Ostrava 12; Mariánské Lázně keeps areas 1 and 2
only, as the code list confirms neither territory of its area 3). data.206
holds 467 territories in 120 groups (Praha 27 of its 28 areas: Troja, the
only territory of Praha 7, is misspelt), data.207 462 in 117.

Table a) and table b) (areas with the names of their territories) disagree
in a few places (Vysoká u Jihlavy: area 3 in a), 2 in b); Rochlice u Liberce
in areas 2 and 3 of b)); table a) is taken, as it carries the codes, which
the annex makes decisive ("V případě odchylného uvedení názvu katastrálního
území je rozhodující kód katastrálního území").

Left missing (no file written)
- data.200 (127/1999), data.201 (173/2000), data.202 (338/2001, 325/2002):
  printed by 127/1999 (annex 33, Praha only, 1999-127.md), 173/2000 (Čl. II,
  2000-173.md) and 338/2001 (2001-338.md; 325/2002 replaces no annex), each
  the only wording of its period, but in a layout of their own: an area
  number, then its territories, each with one or more territory numbers
  ("1Hradčany727121, 729558Josefov727008..."), those after the first old
  numbers that are no current codes, and a few names cut short ("Kaliště u
  Českých 86622084"). This reader does not take that layout yet; the Kp
  files of those periods, whose area names ("PRAHA 1") the groups would
  have to match, are not shipped either.
- data.203 (540/2002): 452/2003 replaced annex 36 and its lists; the first
  wording is at hand nowhere.
- data.204 (452/2003 to 76/2007): 452/2003 (2003-452.md), 640/2004 (which
  printed annex 36 without lists), 617/2006 (2006-617.md) and 76/2007 (the
  last wording, 2002-540.md) would have to be compared, in the layout above.
- data.205 (3/2008 and the regimes before 30.01.2009): only the later
  wordings of annex 39 are at hand; 456/2008 replaced it.
- data.209 (441/2013, and the guideline values): the text at hand is the
  wording of 2026, which differs from 199/2014's (no Havířov and
  Luhačovice tables); the wording of 2014 is not at hand, nor 419/2013's own
  of 2014 (2013-419.md is that of 2019).
"""

import csv
import os
import re
import sys
from pathlib import Path

import vyhlasky

TITLE = "Vyjmenovaná katastrální území"

CITIES = [
    "Praha", "Brno", "Kladno", "Poděbrady", "České Budějovice", "Plzeň", "Františkovy Lázně",
    "Jáchymov", "Karlovy Vary", "Mariánské Lázně", "Most", "Ústí nad Labem", "Liberec",
    "Hradec Králové", "Pardubice", "Jihlava", "Olomouc", "Přerov", "Luhačovice", "Zlín",
    "Havířov", "Opava", "Ostrava",
]

# Pairs of the annex that the state's code list does not confirm: (city,
# order number, name as printed, code). The list names them "Nedvězí u
# Říčan", "Chotěnov u Mariánských Lázní", "Stanoviště u Mariánských Lázní",
# "Rudolice nad Bílinou", "Hostovice u Pardubic" and "Roudnička".
_LEFT_OUT_3_2008 = [
    ("Praha", 66, "Nedvězí", 702323),
    ("Mariánské Lázně", 1, "Chotěnov u Marián. Lázní", 901903),
    ("Mariánské Lázně", 3, "Stanoviště u Marián. Lázní", 691674),
    ("Most", 11, "Rudoltice nad Bílinou", 699691),
    ("Pardubice", 4, "Hostovice", 645991),
]
# 456/2008 misspells nine more: "Dvorská" (Dvorska), "Obrany" (Obřany),
# "Plačíce" (Plačice), "Roudnická" (Roudnička), "Malešice" (Malesice, of
# Plzeň), "Dubec" (Dubeč), "Kreslice" (Křeslice), "Trója" (Troja) and "Brna
# nad Labem" (Brná nad Labem).
_LEFT_OUT_456_2008 = [
    ("Brno", 8, "Dvorská", 633895),
    ("Brno", 28, "Obrany", 612553),
    ("Hradec Králové", 10, "Plačíce", 721212),
    ("Hradec Králové", 14, "Roudnická", 741825),
    ("Mariánské Lázně", 1, "Chotěnov u Marián.Lázní", 901903),
    ("Mariánské Lázně", 3, "Stanoviště u Marián.Lázní", 691674),
    ("Most", 11, "Rudoltice nad Bílinou", 699691),
    ("Pardubice", 4, "Hostovice", 645991),
    ("Plzeň", 16, "Malešice", 690821),
    ("Praha", 16, "Dubec", 633330),
    ("Praha", 45, "Kreslice", 676071),
    ("Praha", 66, "Nedvězí", 702323),
    ("Praha", 94, "Trója", 730190),
    ("Ústí nad Labem", 2, "Brna nad Labem", 609901),
]
# 460/2009: "Staročensko" (Staročernsko), "Křesice" (Křeslice) and
# "Henělov" (Henčlov).
_LEFT_OUT_460_2009 = [
    ("Mariánské Lázně", 1, "Chotěnov u Marián. Lázní", 901903),
    ("Mariánské Lázně", 3, "Stanoviště u Marián.Lázní", 691674),
    ("Most", 11, "Rudoltice nad Bílinou", 699691),
    ("Pardubice", 4, "Hostovice", 645991),
    ("Pardubice", 17, "Staročensko", 619990),
    ("Praha", 45, "Křesice", 676071),
    ("Praha", 66, "Nedvězí", 702323),
    ("Přerov", 3, "Henělov", 638277),
]
LEFT_OUT = {
    "2008-456.md": _LEFT_OUT_456_2008,
    "2009-460.md": _LEFT_OUT_460_2009,
    "2010-364.md": _LEFT_OUT_3_2008,
    "2011-387.md": _LEFT_OUT_3_2008,
    "2008-3.md": _LEFT_OUT_3_2008,
    "2014-199.md": _LEFT_OUT_3_2008 + [("Hradec Králové", 14, "Roudnická", 741825)],
}

# Rows whose area is none that the annex's other tables give the city:
# Palhanec is area 5 in table a), but Opava has the areas 1 to 4 in table b)
# (Palhanec among area 4) and in the rows of the prices.
AREA_NOT_PRINTED = [("Opava", 11, "Palhanec", 777188)]

# 460/2009 prints its table a) in one column.
ONE_COLUMN = {"2009-460.md"}
# Tables the text prints in part: the number of rows printed. 460/2009's
# table of Plzeň stops after row 12 of 23 (Křimice); its other rows are not
# in the text.
PRINTED_IN_PART = {("2009-460.md", "Plzeň"): 12}

# Rows that the run-together texts read two ways: (city, order number).
TWO_WAYS = {
    "2008-456.md": [],
    "2009-460.md": [],
    "2010-364.md": [],
    "2011-387.md": [],
    "2008-3.md": [],
    "2014-199.md": [],
}


def location_list():
    named = os.environ.get("VALMIRA_LOCATION_DATA")
    folder = Path(named) if named else vyhlasky.ROOT.parent / "shared" / "data" / "location"
    path = folder / "katastralni_uzemi.csv"
    if not path.is_file():
        return None
    with path.open(encoding="utf-8", newline="") as f:
        return {int(row["kod"]): row["nazev"] for row in csv.DictReader(f)}


def comparable(name):
    return re.sub(r"[\s.\-–]", "", name).casefold()


def city_of(header):
    key = comparable(header.replace("*", ""))
    found = [c for c in CITIES if key.endswith(comparable(c))]
    if len(found) != 1:
        raise ValueError("no city in the heading %r" % header)
    return found[0]


HEADING = re.compile(r"[Pp]oř\.?\s*[čc]ísl")


def city_runs(part):
    """(city, run of rows) for each table of the part, in order."""
    part = part.replace("**", "")
    runs = []
    head = HEADING.search(part)
    while head:
        name = re.search(r"([^\d\n]*)$", part[:head.start()]).group(1)
        start = head.start() + re.search(r"\d", part[head.start():]).start()
        following = HEADING.search(part, start)
        run = part[start:following.start() if following else len(part)]
        runs.append((city_of(name), re.sub(r"\D*$", "", run).strip()))
        head = following
    return runs


NAME = re.compile(r"[^\W\d_][^\d]*?(?: \d{1,2})?")
CODE = re.compile(r"\s*(\d{6})\s*")


def column_order(count):
    half = count - count // 2
    order = []
    for i in range(half):
        order.append(i + 1)
        if half + i + 1 <= count:
            order.append(half + i + 1)
    return order


def readings(run, order):
    """Every reading of the run as rows (order number, name, code, area)."""
    memo = {}

    def rest(at, k):
        if (at, k) in memo:
            return memo[(at, k)]
        found = []
        if k == len(order):
            if not run[at:].strip():
                found.append(())
        else:
            number = re.compile(r"\s*%d(?!\d)\s*" % order[k]).match(run, at)
            if number:
                p = number.end()
                for end in range(p + 1, min(len(run), p + 80)):
                    if not (run[end].isdigit() or run[end] == " " and run[end + 1:end + 2].isdigit()):
                        continue
                    name = run[p:end]
                    code = CODE.match(run, end)
                    if not code or name != name.rstrip() or not NAME.fullmatch(name):
                        continue
                    for digits in (1, 2):
                        area = run[code.end():code.end() + digits]
                        if len(area) == digits and area.isdigit() and int(area) > 0:
                            row = (order[k], name, int(code.group(1)), int(area))
                            found += [(row,) + tail for tail in rest(code.end() + digits, k + 1)]
                if len(found) > 100000:
                    raise ValueError("too many readings")
        memo[(at, k)] = found
        return found

    return rest(0, 0)


def one_column(count):
    return list(range(1, count + 1))


def read_city(run, order=column_order, rows=None):
    """The rows read one way, and the order numbers of rows read two ways.
    order gives the order numbers of n rows as the text runs them; rows, the
    number of rows of a table the text prints in part, whose areas then need
    not be 1 to k."""
    kept = []
    for count in range(1, 200) if rows is None else [rows]:
        for reading in readings(run, order(count)):
            areas = {row[3] for row in reading}
            if rows is not None or areas == set(range(1, max(areas) + 1)):
                kept.append(reading)
    if not kept:
        raise ValueError("a table that reads no way: %r" % run[:60])
    by_order = {}
    for reading in kept:
        for row in reading:
            by_order.setdefault(row[0], set()).add(row)
    if len({len(reading) for reading in kept}) != 1:
        raise ValueError("a table read with different row counts: %r" % run[:60])
    one = sorted(next(iter(rows)) for rows in by_order.values() if len(rows) == 1)
    two = sorted(k for k, rows in by_order.items() if len(rows) > 1)
    return one, two


def city_runs_one_column(part):
    """(city, run of rows) of 460/2009's table a): one column, headed once,
    each city's name running into its first row ("...7274153Brno1Bohunice")."""
    part = part.replace("**", "")
    head = HEADING.search(part)
    body = part[head.start():]
    body = body[re.search(r"\d", body).start():]
    bounds = []
    for city in CITIES:
        name = re.escape(city).replace("\\ ", "\\s*")
        bounds += [(m.start(), m.end(), city) for m in re.finditer(r"(?<=\d)%s(?=1[^\W\d_])" % name, body)]
    bounds.sort()
    runs = [(city_of(part[:head.start()].splitlines()[-1]), body[:bounds[0][0]])]
    for (_, _, city), text in zip(bounds, vyhlasky.after_heads(body, [(start, end) for start, end, _ in bounds])):
        runs.append((city, re.sub(r"\D*$", "", text).strip()))
    return runs


def annex_part(source):
    text = vyhlasky.decree_text(source)
    if source in ("2008-3.md", "2008-456.md", "2009-460.md", "2010-364.md", "2011-387.md"):
        text = vyhlasky.annex(text, 39)
    elif source == "2014-199.md":
        text = text[text.index("Příloha č. 2 zní:"):]
    start = re.search(r"a\) (?:abecední|Podle abecedního)", text)
    end = re.search(r"b\) (?:začlenění|Podle začlenění)", text[start.end():])
    part = text[start.end():start.end() + end.start()]
    return part.replace("7273002\\51", "7273002 51")


def read_source(source):
    """{(city, order number): (name, code, area)} of the rows read one way
    and confirmed by the code list, after the checks."""
    rows = {}
    two_ways = []
    part = annex_part(source)
    runs = city_runs_one_column(part) if source in ONE_COLUMN else city_runs(part)
    for city, run in runs:
        one, two = read_city(run, one_column if source in ONE_COLUMN else column_order,
                             PRINTED_IN_PART.get((source, city)))
        two_ways += [(city, k) for k in two]
        for order, name, code, area in one:
            if (city, order) in rows:
                raise ValueError("%s %d twice" % (city, order))
            rows[(city, order)] = (name, code, area)
    if sorted(two_ways) != sorted(TWO_WAYS[source]):
        raise ValueError("%s: rows read two ways %r" % (source, sorted(two_ways)))
    left_out = sorted((city, order, name, code) for (city, order), (name, code, area) in rows.items()
                      if (city, order, name, code) in set(LEFT_OUT[source]))
    codes = location_list()
    if codes is not None:
        failing = sorted((city, order, name, code) for (city, order), (name, code, area) in rows.items()
                         if comparable(codes.get(code, "")) != comparable(name))
        if failing != sorted(LEFT_OUT[source]):
            raise ValueError("%s: pairs the code list does not confirm %r" % (source, failing))
    for city, order, name, code in left_out:
        del rows[(city, order)]
    for city, order, name, code in AREA_NOT_PRINTED:
        if rows.pop((city, order), (name, code))[:2] != (name, code):
            raise ValueError("%s: %s %d is not %s" % (source, city, order, name))
    return rows


def check_printed_areas(rows, table):
    """Every area of a city that the Kp table divides is one of its rows."""
    printed = set()
    for city in CITIES:
        for m in re.finditer(re.escape(city) + r" (\d{1,2}) ?\d[,.]\d", table):
            printed.add((city, int(m.group(1))))
    divided = {city for city, n in printed}
    strays = sorted((city, area) for (city, order), (name, code, area) in rows.items()
                    if city not in divided or (city, area) not in printed)
    if strays:
        raise ValueError("areas the Kp table does not print: %r" % strays)



def groups(rows):
    """[(group name, [codes])] by city in table order, areas ascending."""
    cities = []
    for city, order in rows:
        if city not in cities:
            cities.append(city)
    found = []
    for city in cities:
        areas = {}
        for (c, order), (name, code, area) in sorted(rows.items(), key=lambda item: item[0][1]):
            if c == city:
                areas.setdefault(area, []).append(code)
        for area in sorted(areas):
            found.append(("%s %d" % (city, area), areas[area]))
    codes = [code for name, members in found for code in members]
    if len(codes) != len(set(codes)):
        raise ValueError("a territory in two groups")
    return found


def named_file(found):
    data = vyhlasky.short_string(TITLE) + vyhlasky.int32(len(found))
    for name, codes in found:
        data += vyhlasky.short_string(name) + vyhlasky.int32(len(codes))
        data += b"".join(vyhlasky.int32(code) for code in codes)
    return data


def same_rows(first, other, source):
    """The other wording reads every row it reads one way as the first does."""
    for key, row in other.items():
        if key not in first or first[key][1:] != row[1:]:
            raise ValueError("%s differs at %r: %r" % (source, key, row))
    missing = set(first) - set(other)
    if missing:
        raise ValueError("%s lacks rows %r" % (source, sorted(missing)))


def file_2011():
    rows = read_source("2010-364.md")
    check_printed_areas(rows, vyhlasky.annex(vyhlasky.decree_text("2010-364.md"), 39))
    for other in ("2011-387.md", "2008-3.md"):
        same_rows(rows, read_source(other), other)
    return named_file(groups(rows))


def file_2009():
    rows = read_source("2008-456.md")
    check_printed_areas(rows, vyhlasky.annex(vyhlasky.decree_text("2008-456.md"), 39))
    return named_file(groups(rows))


def file_2010():
    rows = read_source("2009-460.md")
    check_printed_areas(rows, vyhlasky.annex(vyhlasky.decree_text("2009-460.md"), 39))
    return named_file(groups(rows))


def file_2014():
    return named_file(groups(read_source("2014-199.md")))


def outputs():
    return {
        "data/data.206": file_2009,
        "data/data.207": file_2010,
        "data/data.208": file_2011,
        "data/data.20A": file_2014,
    }


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
