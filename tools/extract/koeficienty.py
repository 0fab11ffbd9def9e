"""The price-change coefficients Ki (files "data.0x8": short string code,
double Ki) and the saleability coefficients Kp (files "data.0x7": short
string area name, 13 doubles) of the decrees, as the program reads them.

Sources, each only for its own period. The Ki annexes are read from the
decree texts in ../shared/decrees, the amending decrees in full (1999-127.md,
2000-173.md, 2003-452.md, 2008-456.md, 2009-460.md, 2010-364.md,
2011-387.md, 2014-199.md, 2015-345.md), each at its annex:

Ki, by SKP code (the annexes before 3/2008):
- data.018, 127/1999: 127/1999 point 98, annex 32 of 279/1997.
- data.028, 173/2000: 173/2000 point 55, annex 32 of 279/1997.
- data.038, 338/2001 and 325/2002: annex 32 of 279/1997 in its last wording
  (1997-279.md). 338/2001 point 58 printed it (2001-338.md: the same values,
  with slips of its own, "46.21. 11.3" and "46.2.14.2.3"), and 325/2002
  replaces no annex 32, so it holds for both.
- data.058, 452/2003: 452/2003 point 53, annex 35 of 540/2002.
- data.068, 640/2004: 640/2004 point 49, annex 35 of 540/2002 (2005).
- data.078, 617/2006 and 76/2007: annex 35 of 540/2002 in its last wording.
  76/2007 amends annex 36 only (read with read_file, zakony/2007/76-2007.md,
  offset 0, 3 655 characters), and the values differ from 640/2004's, so the
  last wording is 617/2006's.
Ki, by CZ-CC code with its SKP codes (3/2008 and later):
- data.098, 456/2008: 456/2008 point 76, annex 38 of 3/2008.
- data.0A8, 460/2009: 460/2009 point 79.
- data.0B8, 364/2010: 364/2010 point 56.
- data.0C8, 387/2011: 387/2011 point 26, annex 38 of 3/2008.
- data.0D8, 450/2012: annex 38 of 3/2008 in its wording of 2013; its values
  differ from 387/2011's, so 450/2012 replaced it.
- data.0F8, 199/2014: 199/2014 point 36, annex 41 of 441/2013.
- data.0G8, 345/2015 and 53/2016: 345/2015 point 27, annex 41 of 441/2013;
  53/2016 replaces no annex 41.
Kp (annex 36 of 540/2002), each read from its decree's text in
../shared/decrees:
- data.057, 452/2003: 452/2003 point 54 (2003-452.md), 486 rows of 13
  values.
- data.067, 640/2004: 640/2004 point 50, annex 36 of 540/2002.
- data.077, 617/2006: 617/2006 point 92 (2006-617.md), 482 rows, read from
  its own print. The extraction checks it against the last wording of
  540/2002: 617/2006's rows with the four after "Kladno 3" and the five of
  Jičín as 76/2007 (2007-76.md) replaced them, and its three rows after
  "Plzeň 3" and four after "Ostrava 12", must be the last wording's 489 rows
  value for value (one name differs, "Most nad 25 001", printed "nad 25 000"
  in the last wording).
- data.087, 76/2007: annex 36 of 540/2002 in its last wording (2002-540.md).
Kp of 3/2008, annex 39. Each amendment of 3/2008 replaced the whole annex
("Příloha č. 39 zní:"), so each period has the wording its own decree
printed; the texts differ (Praha 1, column 1: 1,243 in 456/2008, 1,285 in
460/2009, 1,597 in 364/2010, 1,118 in 387/2011, 0,914 in 450/2012), which
shows each replaced the one before:
- data.0A7, 456/2008 (2009, and the regime of 30.01.2009): 456/2008 point 77
  (2008-456.md).
- data.0B7, 460/2009 (2010): 460/2009 point 80 (2009-460.md).
- data.0C7, 364/2010 (2011): 364/2010 point 57 (2010-364.md).
- data.0D7, 387/2011 (2012): 387/2011 point 27 (2011-387.md).
- data.0E7, 450/2012 (2013): 450/2012 point 36 (2012-450.md), its own
  print. 3/2008 in its wording of 2013 (2008-3.md, the text this file was
  read from before) prints Jičín's columns 8 and 9 the other way round
  ("0,656 0,460"), which put them the wrong way in the file; 450/2012 prints
  Sklady 0,460 and Inženýrské stavby 0,656, and every other value of the two
  tables is the same, in the same order.

Columns. The annex's columns 1 to 12 are those of annex 36 of 540/2002
(Výroba, Obchod, Doprava a spoje, Školy a kultura, Zdravotnictví,
Zemědělství, Bytové domy, Sklady, Inženýrské stavby, Garáže, Rodinné domy,
Chaty), and the annex's notes give them the same uses ("Koeficient ze
sloupce 1 přísluší stavbám typu L, M, R z přílohy č. 2 ..."), which is how
the program's tables of Kp value numbers by building and hall type read
them; so Kp 1 to Kp 12 are columns 1 to 12. Kp 13 is the flats' Kp
(540/2002's column 13, "Byty"). 460/2009 prints a column 13 of its own
(so does 456/2008; "Koeficient ze sloupce 13 přísluší k bytu ve vícebytovém domě typu J, K"),
which is Kp 13. The other wordings have no column 13 and give flats in
apartment buildings column 7 ("Koeficient ze sloupce 7 přísluší ... bytům
... v bytových domech typu J, K, oceňovaných podle § 13"): Kp 13 is column 7.

Rows. Every value has three decimals, so a row's run splits one way. A value
printed with a point for the comma reads one way too ("0.489" Luhačovice 1,
"0.2650,370" Olomouc nad 5 000 obyvatel, 364/2010). A row with a value of
two decimals is left out, since a digit may be lost: "0,89 1,038"
(Luhačovice 1), "1,42 0,785" (Uherské Hradiště do 1 000 obyvatel), "0,54
0,507" (Karviná 2 001 - 5 000) in 456/2008; "0,96 0,776" (Příbram nad 5 000
obyvatel), "0,71 1,196" (Trutnov do 1 000 obyvatel) in 460/2009; "0,82
0,561" (Brno 2) in 364/2010; "2,361,156" (Brno 5), "0,451,053" (Nový Jičín
5 001 - 15 000), "1,650,547" (Opava 1) in 450/2012. The full texts print
the eight misprinted rows of 456/2008 to 364/2010 as the cut pieces read
before did, and no other row of them is broken. Band rows are named by the
district above them, as in the files of 540/2002 ("Benešov 2 001 - 5 000",
"Benešov nad 5 000 obyvatel"); a stray "1" before a band ("1 do 1 000
obyvatel") and a doubled dash ("1 001 -– 2 000") of 460/2009 and a stray
"1" before a name ("1,0001Praha 2", 450/2012) are put right, a heading run
together with the first place ("STŘEDOČESKÝ KRAJBenešov") and a district
with its first band ("Praha-východ15 001 – 25 000") are parted, and
450/2012's "Ústí nad Orlicí 2 301 – 5 000" is the band "2 001 - 5 000" (3/2008
in its wording of 2013 prints it so, with the same values, and the band
below ends at 2 000). A place whose own row is left out must not find a band
of its district instead: the extraction stops where a town's row (not a
city's numbered area) is left out while a band of its district ships; a
city's areas never take a band (the location panel does not look for a band
for a listed cadastral area). Values are read as printed, also where one
looks misprinted: 0,041 (Uherské Hradiště 15 001 - 25 000, column 4,
456/2008; 0,641 in 460/2009).

Spanning cells. 387/2011 and 450/2012 print a cell once for the rows it
spans: a city's areas after the first of a block (Praha 2 and 3 after Praha
1, Praha 5 to 21 after Praha 4), a district's bands; the export keeps the
value in the first row, so the other rows print 11 values (387/2011) or 11
and 9 (450/2012). Which columns such a row lacks is settled from the year
before (kp_spanned): 364/2010 for 387/2011, 387/2011 as settled for
450/2012. For each block (consecutive short rows of one city or district
with as many values; a block of one row is weighed with the block after it
in its city or district) every choice of the columns it lacks is tried,
each lacking cell taking the value of the nearest row above in the same
city or district that prints that column. A choice's distance is, in mean
moves (the mean |ln(value / value the year before)| over the rows printed
whole in both years), the sum of each printed value's |ln(value / value the
year before)| and, once for the block, each taken cell's mean over the
block's rows (it is one cell). A choice is taken only where it leads every
other by ln 100 (a hundredfold likelihood under such moves), or where the
text marks it: 387/2011 prints its values apart, but in the row that opens
a spanned block the export ran the spanning cell into the next value
("1,4083,135" Praha 1, "1,1981,590" Benešov, "1,1451,462" Beroun,
"0,6072,162" Praha 4, each column 9 and the 10th); a block whose best
choice is the column so marked in its opening row is taken whatever its
lead (kp_marked; a row with two such runs, Jáchymov's, marks nothing). 450/2012
runs every value of a row together, so it marks nothing. The rows of a
block are taken or left together, and a block below a row left out is left
out. Every choice taken: column 9 (Inženýrské stavby) in 387/2011, columns 9
or 4, 5 and 9 (Školy a kultura, Zdravotnictví) in 450/2012. The rows a mark
settles (Praha 2 and 3 of 387/2011, lead 4.29) come after the rows the lead
alone settles, which the files held before them.
Rows shipped (each file one more for "..."), and rows left out:
  data.057 452/2003: 486. data.077 617/2006: 482.
  data.0A7 456/2008: 485 shipped; 3 left out (values of two decimals).
  data.0B7 460/2009: 483 shipped; 2 left out (the same).
  data.0C7 364/2010: 477; 1 left out (Brno 2).
  data.0D7 387/2011: 449 (84 printed whole, 365 settled, Praha 2 and 3 by
    Praha 1's mark); 29 left out, the blocks whose best choice leads by less
    than ln 100 (4.61) and that no mark settles: Poděbrady 2 (9, 12, 2.94), the
    bands of Praha-východ (9, 10, 1.23) and Praha-západ (10, 9, 0.51),
    Rakovník's bands (9, 8, 3.50), Františkovy Lázně 2 (9, 8, 4.39), Most 2, 3
    and its bands (9, 8, 3.31), the bands of Žďár nad Sázavou (9, 8, 2.16),
    Brno-venkov (9, 8, 3.27) and Prostějov (9, 8, 4.59), Luhačovice 2 (8, 9,
    3.98).
  data.0E7 450/2012: 269 (85 printed whole, 184 settled); 209 left out:
    Opava 1 and Brno 5 (values of two decimals; Brno 5 settled, not
    shipped); the places of the 29 rows 387/2011 leaves out (no row of the
    year before); the blocks whose lead is under ln 100, and the rows below
    them in their city or district: Praha 2 and 3 (columns 4, 5 and 9
    best, 4, 5 and 8 next, lead 2.39), Kladno, Plzeň, Karlovy Vary, Hradec
    Králové, Jihlava, Zlín and Opava from area 2 down to their bands,
    Mariánské Lázně 2 and 3, and the bands of Benešov, Beroun, Mělník,
    Nymburk, Příbram, České Budějovice, Strakonice, Tábor, Plzeň-sever,
    Tachov, Sokolov, Litoměřice, Ústí nad Labem, Česká Lípa, Jablonec nad
    Nisou, Liberec, Semily, Náchod, Rychnov nad Kněžnou, Pardubice, Svitavy,
    Pelhřimov, Vyškov, Jeseník, Olomouc, Uherské Hradiště, Vsetín, Bruntál,
    Frýdek-Místek, Nový Jičín and Ostrava.
  Each block left out and why: kp_of_387()[2], kp_of_450()[2].

Keys of the Ki files. The program looks Ki up by SKP codes: the codes of
its building and hall tables ("46.21.14.3..1", the ninth place 1 a
building, 2 a hall; some written "46.21.51.2.1"), and fixed codes: "46.21.11"
(family house), "46.21.11.4", "46.21.19.9", "46.21.64.6", "46.25.22.1",
"46.25.22.2", "46.24.12.8", and the SKP codes of the outdoor-structure
price lists ("46.23.11.5", "46.23.11." as the lists print it, "46.21.64.5",
"46.24.12.6"; not the fences' "46.21.64.4", whose Ki the annexes of 3/2008
and 441/2013 tie to the building by which the land's location was set).
Each file holds, in the annex's order, every
code as printed (blanks and the typing slips "46 21.19.9..1", "46.21 64.5"
put right; a row "..2" of 640/2004 is the hall of the code above it), then
the single codes a printed range names ("46.21.11.3-4" gives "46.21.11.3"
and "46.21.11.4", "46.21.17..1 a 3" gives "46.21.17.1" and "46.21.17.3",
"46.21.41.1,2,9" gives .1, .2 and .9), then each code the program asks for
that no printed code equals, with the Ki of the first row whose code covers
it ("46.21.14.3.." covers "46.21.14.3..1" and "46.21.14.3..2"; a code
without the ninth place covers both). "46.21.11", the family house, takes
the Ki of "46.21.11.1" (houses with one dwelling); under 540/2002 all four
rows of 46.21.11 have the same Ki. The lookup takes the first record of a
key, so a code that two rows name gives the first row's Ki.

Codes printed in two rows with two Ki. The annexes by SKP code (127/1999 to
617/2006) print no code twice. Each annex by CZ-CC code (456/2008 to
345/2015) prints these under two or three CZ-CC codes with different Ki:
46.21.19.1 (113 students' housing, 121 hotels), 46.21.14.3.. (122
administration, 123 services, with 46.21.14.2..), 46.21.11.2 (1121, 1122),
46.21.64.1 (2212, 2222, 2223, and 1252 "46.21.64.1 a 2" from 460/2009),
46.21.41.9 (2222, 2223), and 46.21.19.9.. (1273 without a value, 1274). So
each file of these annexes ends with every CZ-CC code that prints a value,
with its Ki, and a building or hall type finds the row of the CZ-CC code
its type names (the program's types carry CZ-CC codes such as 121, 113012,
125111: the record of the code or of the group it begins with), hotels
2,057 and students' housing 2,051 under 345/2015. A type naming a group
the annex divides (112: 1121 and 1122) goes by its SKP code, 46.21.12..
under 1122. The outdoor rows that print no SKP code (2221 to 2224) are
looked up by their CZ-CC code too.

Merged cells of the CZ-CC annexes: Ki is given per CZ-CC code, and the
export prints a value once, in the first row of its CZ-CC code; the further
rows of that code ("46.21.11.3-4" under 111) take it. A row of another CZ-CC
code without a value of its own (1273, 2153, 2302 to 2304) cannot be told
from the text and is left out: its codes are missing, and so is its CZ-CC
code. A code it shares with a row that prints a value finds that row
("46.21.19.9", outbuildings and garages, 1274's), but the hall type of the
monuments, CZ-CC 1273, gets no Ki from the file and the valuer types it.

Slips of the print, each read the only way its cell reads: 279/1997 in its
last wording writes "1.605", "1.611", "1.654" and "1 557" for a value (a
decimal dot or blank; 338/2001 prints the same values); 127/1999 writes
"1, 509", "1 438", "46.21,14.4..1", "46.23,11.2", the code of 46.21.33.2 as
".2" after the value above it and the hall marker of 46.21.51.1 as ".2"
(SKP_SLIPS); 456/2008 to 364/2010 write "46.21.11.3-.4", "46.21.42.1,.2",
"46.21.41.4,.9", "46.21.17.. 1,3" and "46.21.36..,37..", read as 387/2011
writes them ("46.21.11.3-4", "46.21.42.1,2", "46.21.17..1 a 3",
"46.21.36-37.."); 364/2010 runs a value into the next CZ-CC code ("2,165213
Plochy letišť"), which the tokens split.
Rows left out, as they print no value of their own (merged cells): 127/1999
and 173/2000 46.21.52.1 and 46.21.52.3 (one value printed for three rows of
46.21.52); 456/2008 CZ-CC 1262 (46.21.17.2). The rows of CZ-CC 1273, 2153
and 2302 to 2304 print none in any of the CZ-CC annexes.
127/1999 prints the energy buildings (46.21.51.2..1 and ..2 in every other
wording) as 46.21.51.1 and 46.21.51.1..2; kept as printed, so the program's
46.21.51.2 codes find no Ki under 127/1999 (1.0): which code was meant
cannot be told from the text alone.

Kp files: the first record is "..." with 13 values 1.0, the entry that
stands for no chosen area (the project properties warn on it and Kp is 1).
Then every row of the annex in order, but that a row a file gains goes after
every row the file had (kp_rows_added_last): a document keeps its Kp area as
the position of the area's row, so a position stored before keeps its row.
So data.0C7 ends with Olomouc nad 5 000 obyvatel and Luhačovice 1, read
since a value with a point for the comma is read, and data.0D7 and data.0E7
hold the rows printed whole, then the rows the year before settles (each
part in the order printed); a renamed row keeps its place. A row of a
population band ("nad 5000 do 15000 obyvatel", "5 001 – 15 000", "5 - 15 tis. obyvatel") is named
by the district above it ("BENEŠOV nad 5000 do 15000 obyvatel", "Benešov
5 001 - 15 000", "BENEŠOV 5 - 15 tis. obyvatel"), also where the district is
printed apart from its first band ("**Praha-východ**15 001 – 25 000" in
540/2002's last wording, whose bands the file named by Poděbrady, Plzeň and
Brno above them before), the dash of a band written "-" so that the band is
read. 617/2006's export runs headings, districts and first bands together
("STŘEDOČESKÝ KRAJBenešov", "Praha-východ15 001 – 25 000"; 452/2003's
"Praha-východ15 - 25 tis. obyvatel") and has stray digits before and after
names ("1,032 1Luhačovice 2", "Havířov 1 1 0,641"); they are parted and
dropped. Every row has 13 values of three decimals; a table where a row
does not stops the extraction. One value is printed with two decimals,
"0,45" (Kp 8) in the row "do 1 000 obyvatel" of Frýdek-Místek in 617/2006
and in 540/2002's last wording, a known slip of the export or of the print;
the run splits no other way, and it is read as printed (0.45). Rows: 486
areas of 452/2003 and of 640/2004, 482 of 617/2006, 489 of 540/2002's last
wording (with the rows 76/2007 added), each file one more for "...".
"46.24.12.6" (drainage, CZ-CC 2153, whose row has no value of its own)
stays missing.
Ki records: 114 in data.018, 115 in data.028, 120 in data.038, 118 in
data.058 to data.078, 153 in data.098 (37 CZ-CC codes), 157 in data.0A8 to
data.0G8 (38).

Left missing: Ki of 279/1997 as first published (data.008; 127/1999 replaced
annex 32, so its last wording is not the first, and no text at hand prints
the first), of 540/2002 as first published (data.048; 452/2003 replaced
annex 35, and the texts at hand are 2002-540.md after 617/2006 and the
annexes 452/2003, 640/2004 and 617/2006 printed), of 3/2008 as first
published (data.088, also the regimes of 2008; only its wording after
450/2012 is at hand, and 456/2008 replaced annex 38), of 441/2013 as first
published (data.0E8, 2014 to 30.9.2014; the text at hand is the wording of
2026, and 199/2014, 345/2015 and every later amendment replaced annex 41).
Kp of 3/2008 in its first wording
(data.097; only the last wording is at hand, and 456/2008 and every later
amendment replaced the annex), of the regimes of 2008 (data.997; no text of
theirs is at hand), and the rows listed above. The Ki lists by CZ-CC and SKP
of the Ki box
(data.0x9) are not written.
"""

import collections
import functools
import itertools
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import vyhlasky  # noqa: E402

KP_VALUES = 13

# ---------------------------------------------------------------- codes


def parse_code(code):
    """A code as (groups, marker): "46.21.14.3..1" -> (("46","21","14","3"), "1");
    "46.21.51.2.1" (five groups) -> the same form; "46.21.12.." -> (("46","21","12"), None)."""
    m = re.fullmatch(r"(\d\d(?:\.\d+)*)(?:(\.{2,3})(\d))?\.*", code)
    if not m:
        raise ValueError("not a code: %r" % code)
    groups = m.group(1).split(".")
    marker = m.group(3)
    if marker is None and len(groups) == 5:
        groups, marker = groups[:4], groups[4]
    return tuple(groups), marker


def covers(printed, asked):
    """Whether the printed code (groups, marker) covers the asked one."""
    (pg, pm), (ag, am) = printed, asked
    return len(pg) <= len(ag) and ag[: len(pg)] == pg and (pm is None or am is None or pm == am)


def single_codes(printed):
    """The single codes a printed code names: ranges and lists split."""
    text = printed.replace(" ", "")
    m = re.fullmatch(r"(46\.\d\d)\.(\d\d)-(\d\d)(\.\.)?", text)
    if m:
        return ["%s.%s" % (m.group(1), n) for n in range(int(m.group(2)), int(m.group(3)) + 1)]
    m = re.fullmatch(r"(46\.\d\d\.\d\d)\.\.(\d)a(\d)", text)
    if m:
        return ["%s.%s" % (m.group(1), d) for d in (m.group(2), m.group(3))]
    m = re.fullmatch(r"(46\.\d\d\.\d\d)\.(\d)(?:-(\d)|((?:,\d)+)|a(\d))", text)
    if m:
        first = int(m.group(2))
        if m.group(3):
            digits = range(first, int(m.group(3)) + 1)
        elif m.group(4):
            digits = [first] + [int(d) for d in m.group(4).split(",")[1:]]
        else:
            digits = [first, int(m.group(5))]
        return ["%s.%d" % (m.group(1), d) for d in digits]
    return []


# The codes the program asks the Ki file for: its building and hall tables
# and the fixed codes of the windows and of the conversion on a decree change.
PROGRAM_CODES = [
    "46.21.11", "46.21.11.4", "46.21.19.9", "46.21.64.6", "46.25.22.1", "46.25.22.2", "46.24.12.8",
    "46.21.18.1..1", "46.21.14.6..1", "46.21.19.9..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1",
    "46.21.14.3..1", "46.21.19.1..1", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1",
    "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1",
    "46.21.13.2.1", "46.21.15.3.1", "46.21.14.2.1", "46.21.51.2..1", "46.21.13.3..1", "46.21.15.2..1",
    "46.21.14.4..1", "46.21.14.5..1", "46.21.13.2..1", "46.21.15.3..1",
    "46.21.16.3..2", "46.21.63.1..2", "46.21.14.2..2", "46.21.19.9..2", "46.21.13.1..2", "46.21.51.2..2",
    "46.21.14.4..2", "46.21.14.5..2", "46.21.14.2.2", "46.21.13.2..2", "46.21.15.3..2", "46.21.15.2..2",
    "46.21.13.3..2",
]
FAMILY_HOUSE = "46.21.11"
# The SKP codes of the outdoor-structure price lists ("data.094", "data.0A4")
# that no printed code equals. The fences' "46.21.64.4" is left out: the
# annexes give a fence the Ki of the building by which the land's location
# coefficient was set, so the valuer chooses it.
OUTDOOR_CODES = ["46.23.11.5", "46.23.11.", "46.21.64.5", "46.24.12.6"]


def ki_records(rows):
    """rows: [(printed codes, Ki)] in the annex's order -> [(key, Ki)]."""
    keys = {}

    def add(key, value):
        keys.setdefault(key, value)

    for codes, value in rows:
        for code in codes:
            add(code, value)
    for codes, value in rows:
        for code in codes:
            for single in single_codes(code):
                add(single, value)
    parsed = [([parse_code(s) for c in codes for s in (single_codes(c) or [c])], value) for codes, value in rows]
    for asked in PROGRAM_CODES + OUTDOOR_CODES:
        if asked in keys:
            continue
        wanted = parse_code(FAMILY_HOUSE + ".1" if asked == FAMILY_HOUSE else asked)
        for printed, value in parsed:
            if any(covers(p, wanted) for p in printed):
                add(asked, value)
                break
    return list(keys.items())


def ki_file(records):
    return vyhlasky.record_file(
        "Koeficienty změn cen staveb Ki",
        [vyhlasky.short_string(k) + vyhlasky.double(v) for k, v in records])


# ---------------------------------------------------------------- Ki by SKP


def skp_rows(annex):
    """The rows of an annex of Ki by SKP code: [([code], Ki)]."""
    body = annex.split("hodnota Ki", 1)[-1] if "hodnota Ki" in annex else annex.split("Koeficient1234", 1)[1]
    body = body.replace("**", " ")
    body = re.split(r"\*\)|\n\*|\nU pozemků", body)[0]
    token = re.compile(
        r"(?P<code>46[ .]\s?\d\d[ .]\d\d(?:\.\d)?(?:\.{2,3}\s?\d)?)"
        r"|(?P<cont>\.{2,3}\d)(?=\d,\d{3})"
        r"|(?P<value>\d,\d{3})")
    rows = []
    headings = {}
    code = None
    last = None
    for m in token.finditer(body):
        if m.group("code"):
            code = re.sub(r"\s", "", m.group("code")).replace("46.21", "46.21").replace("4621", "46.21")
            code = re.sub(r"^46(\d)", r"46.\1", code)
            code = re.sub(r"^(46\.\d\d)(\d)", r"\1.\2", code)
            last = code
        elif m.group("cont"):
            base = parse_code(last)[0]
            code = ".".join(base) + m.group("cont")
        else:
            if code is None:
                raise ValueError("a value without a code near %r" % body[m.start() - 40:m.end()])
            rows.append(([code], float(m.group("value").replace(",", "."))))
            code = None
    # A heading (46.21.11) whose rows have one Ki has that Ki.
    for codes, value in rows:
        head = ".".join(parse_code(codes[0])[0][:3])
        headings.setdefault(head, set()).add(value)
    family = headings.get(FAMILY_HOUSE, set())
    if len(family) == 1:
        rows.append(([FAMILY_HOUSE], family.pop()))
    return rows


# Slips of 127/1999 that no rule reads: the code of the row "vedení
# trolejová vleček" prints as ".2" right after the value of 46.21.33.1 (under
# the heading 46.21.33, the code 46.21.33.2 of every other wording), and the
# hall marker of 46.21.51.1 with one dot.
SKP_SLIPS = [
    ("drah1,556.2vedení trolejová vleček", "drah1,55646.21.33.2vedení trolejová vleček"),
    ("energetiku1,508.21,508", "energetiku1,508..21,508"),
]


def skp_printed_forms(annex):
    """279/1997 prints its column head run into the bold first row
    ("Koeficient123**46**"), a few values with a dot, a blank or a comma and
    a blank for the decimal comma ("1.605", "1 557", "1, 509"), each the only
    reading of its cell (a label or a hall marker before it, a code, a hall
    marker or the end after it), and codes with a comma ("46.21,14.4..1");
    written as the other annexes write them."""
    text = annex.replace("Koeficient123**46**", "Koeficient12346")
    for slip, reading in SKP_SLIPS:
        text = text.replace(slip, reading)
    text = re.sub(r"46\.(\d\d),(\d\d)\.", r"46.\1.\2.", text)
    return re.sub(r"(?:(?<=[^\W\d_])|(?<=\))|(?<=\.\.2))(\d)(?:[. ]|, )(\d{3})(?=46[ .]|\.{2,3}\d|\*|\s*$)",
                  r"\1,\2", text, flags=re.M)


# ---------------------------------------------------------------- Ki by CZ-CC

_CZCC_CODE = (r"46\.\d\d(?:\.\d{1,2}(?:-\d{1,2})?)?(?:\.\d(?:-\d)?)?"
              r"(?:\.\.?(?: ?\d(?![\d.])(?: a \d)?)?)?(?:,\d)*(?: a \d)?")


def czcc_rows(annex):
    """The rows of an annex of Ki by CZ-CC code: [(printed SKP codes, Ki)]; a
    row without its own value takes the value of its CZ-CC code printed
    above it, and is left out when its CZ-CC code has none."""
    body, token, values = _czcc_values(annex)
    return _with_shared_values(body, token, values)


def czcc_records(annex):
    """The Ki records of an annex by CZ-CC code: its SKP codes, then each
    CZ-CC code that prints a value, with it. An SKP code printed under two
    CZ-CC codes keeps the first one's Ki; a building type and an outdoor row
    without an SKP code find their own row by its CZ-CC code."""
    body, token, values = _czcc_values(annex)
    return ki_records(_with_shared_values(body, token, values)) + list(values.items())


def _czcc_values(annex):
    body = annex.replace("**", "")
    body = re.sub(r"Kód CZ-CC\s*Kód\s*SKP\s*Název položky\s*Hodnota Ki\s*1\s*2\s*3\s*4", " ", body)
    body = re.sub(r"SEKCE \d\s*[–-]\s*[A-ZÁ-Ž ]+?(?=\d)", " ", body)
    body = re.split(r"\n(?:U pozemků|Koeficient změny cen staveb pro oplocení)", body)[0]
    token = re.compile(r"(?P<value>\d,\d{3})|(?P<code>%s)|(?P<czcc>\d{2,4})(?=\s?(?:46\.|[A-ZÁ-Ž]))" % _CZCC_CODE)
    values = {}  # CZ-CC code -> its Ki
    czcc = None
    for m in token.finditer(body):
        if m.group("czcc"):
            czcc = m.group("czcc")
        elif m.group("value"):
            if czcc in values:
                raise ValueError("two values of CZ-CC %s" % czcc)
            values[czcc] = float(m.group("value").replace(",", "."))
    return body, token, values


def _with_shared_values(body, token, values):
    rows = []
    czcc = None
    group = []
    last_end = -1

    def flush():
        if group:
            if czcc in values:
                rows.append((list(group), values[czcc]))
            group.clear()

    for m in token.finditer(body):
        if m.group("code"):
            if group and body[last_end:m.start()].strip():
                flush()
            group.append(re.sub(r"\s*a\s*", " a ", re.sub(r"\s", "", m.group("code"))))
            last_end = m.end()
        elif m.group("czcc"):
            flush()
            czcc = m.group("czcc")
        else:
            flush()
    flush()
    return rows


def czcc_printed_forms(annex):
    """456/2008, 460/2009 and 364/2010 write a list or a range of codes with
    a dot before each further digit ("46.21.11.3-.4", "46.21.42.1,.2",
    "46.21.17.. 1,3", "46.21.36..,37..") and the head in small letters; the
    annex as 387/2011 writes them, which the rules above read."""
    text = annex.replace("Kód cz-cc", "Kód CZ-CC")
    text = re.sub(r"(46\.\d\d\.\d\d\.\d)([-,])\.(\d)", r"\1\2\3", text)
    text = re.sub(r"(46\.\d\d\.\d\d)\.\. ?(\d),(\d)(?![\d.,])", r"\1..\2 a \3", text)

    def pair(m):
        if int(m.group(3)) != int(m.group(2)) + 1:
            raise ValueError("not a pair of neighbouring codes: %r" % m.group(0))
        return "%s.%s-%s.." % m.groups()

    return re.sub(r"(46\.\d\d)\.(\d\d)\.\.,(\d\d)\.\.", pair, text)


# ---------------------------------------------------------------- Kp


# A value printed with two decimals is read only where the run splits no
# other way (the next value follows at once) and only where it is known.
_KP_VALUE = r"\d,(?:\d{3}|\d{2}(?=\s*\d,\d{3}))"
SHORT_KP_VALUES = [("Frýdek-Místek do 1 000 obyvatel", ["0,45"])]
_KP_BAND = re.compile(r"(?:nad |do |\d)")
_KP_REGION = re.compile(r"(?i)kraj|hlavní město")


def kp_rows(annex):
    """[(area name, 13 values)] of an annex of Kp in the order printed."""
    body = annex.split("12345678910111213", 1)[1]
    body = re.split(r"\n\*\)", body)[0]
    body = body.replace("Hl. m. Praha", "|Hl. m. Praha|").replace("**", "|").replace("\n", "|")
    body = re.sub(r"(kraj|KRAJ|Vysočina|Hlavní město Praha)(?=[A-ZÁ-Ž])", r"\1|", body)
    run = re.compile("".join(r"\s*(%s)" % _KP_VALUE for _ in range(KP_VALUES)))
    rows = []
    district = None
    pos = 0
    for m in run.finditer(body):
        name = body[pos:m.start()]
        pos = m.end()
        # A stray digit after a row's last value or after a name ("1,032
        # 1Luhačovice 2", "Havířov 1 1 0,641" in 617/2006).
        parts = [re.sub(r"^\d\s*(?=[^\W\d_])|(?<=[^\W\d_] \d) \d$", "", p.strip()) for p in name.split("|")]
        parts = [p for p in parts if p and not re.fullmatch(r"\d", p)]
        if not parts or re.search(r"\d,\d{3}", name):
            raise ValueError("a row of Kp does not have %d values: %r" % (KP_VALUES, name))
        name = re.sub(r"\s+", " ", parts[-1])
        # A district printed apart from its first band ("**Praha-východ**15 001 –
        # 25 000" in 540/2002's last wording).
        if len(parts) > 1 and _KP_BAND.match(name) and not _KP_REGION.search(parts[-2]):
            district = re.sub(r"\s+", " ", parts[-2])
        printed = list(m.groups())
        values = [float(v.replace(",", ".")) for v in printed]
        assert len(values) == KP_VALUES
        # A district run together with its first band ("Praha-východ15 001 –
        # 25 000", "Praha-východ15 - 25 tis. obyvatel").
        joined = re.match(r"(.*[^\s\d])\s*((?:nad|do) \d.*|\d{1,2} \d{3} [–-].*|\d{1,2} ?[–-] ?\d{1,2} tis\..*)$", name)
        if joined and not _KP_BAND.match(name):
            district, name = joined.group(1), joined.group(2)
        if _KP_BAND.match(name):
            if district is None:
                raise ValueError("a band without a district: %r" % name)
            name = district + " " + re.sub(r"\s*[–-]\s*", " - ", name)
        else:
            district = re.sub(r"\s+\d+$", "", name)
        short = [v for v in printed if len(v) < 5]
        if short and (name, short) not in SHORT_KP_VALUES:
            raise ValueError("a value of Kp with two decimals in %r: %s" % (name, short))
        rows.append((name, values))
    rest = body[pos:].replace("|", "").strip()
    if re.search(r"\d,\d{3}", rest):
        raise ValueError("values after the last row of Kp: %r" % rest[:80])
    return rows


def kp_amended_by_76_2007(rows, text):
    """617/2006's rows as 76/2007 changes them: each quoted run of rows
    replaces the rows after "Kladno 3" and those of Jičín ("se mění"), or
    comes after "Plzeň 3" and "Ostrava 12" ("doplňují")."""
    rows = list(rows)
    pos = 0
    for block in re.finditer(r"„\n(.*?)\n“", text, re.S):
        order = text[pos:block.start()]
        pos = block.end()
        after = re.findall(r"za řádkem „([^“]+)“", order)
        anchor = after[-1] if after else re.search(r"obec (\w+) se mění", order).group(1)
        names = [name for name, _ in rows]
        start = names.index(anchor) + (1 if after else 0)
        district = re.sub(r"\s+\d+$", "", anchor)
        new = []
        for m in re.finditer(r"(.+?)\s*((?:\d,\d{3}\s*){%d})" % KP_VALUES, block.group(1)):
            label = m.group(1).strip()
            if _KP_BAND.match(label):
                label = district + " " + re.sub(r"\s*[–-]\s*", " - ", label)
            new.append((label, [float(v.replace(",", ".")) for v in m.group(2).split()]))
        rows[start:start + (0 if "doplňují" in order else len(new))] = new
    return rows


# The one name the last wording of 540/2002 prints otherwise than 617/2006,
# whose row 76/2007 left as it was: "nad 25 000" for "nad 25 001".
KP_NAMES_617_540 = {"Most nad 25 001": "Most nad 25 000"}


def kp_of_617():
    """617/2006's own print of annex 36; checked against the last wording of
    540/2002, which must be it as 76/2007 changed it."""
    rows = kp_rows(_annex("2006-617.md", 36))
    amended = kp_amended_by_76_2007(rows, vyhlasky.decree_text("2007-76.md"))
    last = kp_rows(_annex("2002-540.md", 36))
    differ = [(a, b) for a, b in zip(amended, last)
              if a[1] != b[1] or kp_same_place(KP_NAMES_617_540.get(a[0], a[0])) != kp_same_place(b[0])]
    if len(amended) != len(last) or differ:
        raise ValueError("617/2006's Kp with 76/2007's rows is not the last wording of 540/2002: %r" % differ[:1])
    return rows


# ---------------------------------------------------------------- Kp of 3/2008

# A heading row of the table, repeated on every page of some exports.
# Its column numbers are sometimes misprinted ("0 12 3", "6 1 8").
_KP_HEADER = re.compile(r"Obce \(kategorie[^)]*\)\s*STAVBY\D*?0(?:[ \t]*\d{1,2}){12,13}")
# A value of three decimals, or one printed with two where the next value
# follows ("0,82 0,561", "2,361,156" = 2,36 and 1,156).
_KP_CELL = r"\d,\d\d(?=\s*\d,\d{3})|\d,\d{3}"
_KP_RUN = re.compile(r"(?:%s)(?:\s*(?:%s))*" % (_KP_CELL, _KP_CELL))
# A value with a point for the comma ("0.489", "0.2650,370" in 364/2010)
# reads one way.
_KP_POINT = re.compile(r"(?<![\d,.])(\d)\.(\d{3})(?=\s|\d,\d{3})")


def kp_columns(annex):
    """12, or 13 where the table has the column of flats ("Byty")."""
    head = _KP_HEADER.search(annex)
    if not head:
        raise ValueError("no heading of the Kp table")
    return 13 if "Byty" in head.group() else 12


def kp_rows_by_column(annex):
    """The rows of annex 39 of 3/2008 in the order printed, as [name, values,
    short, joined]: short holds the columns printed with two decimals, joined
    the column whose value the export ran into the next where it parted every
    other pair of the row ("1,4083,135", Praha 1 in 387/2011: column 9), or
    None."""
    body = annex.split("Tabulky č. 1", 1)[1]
    body = re.split(r"\n\*\)", body)[0]
    body = _KP_HEADER.sub("|", body)
    body = _KP_POINT.sub(r"\1,\2", body)
    body = body.replace("**", "|").replace("\n", "|")
    # A heading run together with the first place ("STŘEDOČESKÝ KRAJBenešov").
    body = re.sub(r"(kraj|KRAJ|Vysočina|Hlavní město Praha)(?=[A-ZÁ-Ž])", r"\1|", body)
    columns = kp_columns(annex)
    rows = []
    district = None
    pos = 0
    for m in _KP_RUN.finditer(body):
        between = body[pos:m.start()]
        pos = m.end()
        spans = [c.span() for c in re.finditer(_KP_CELL, m.group())]
        cells = [m.group()[a:b] for a, b in spans]
        runs = [j for j in range(len(spans) - 1) if spans[j][1] == spans[j + 1][0]]
        values = [float(v.replace(",", ".")) for v in cells]
        if len(values) > columns:
            raise ValueError("a row of Kp with %d values near %r" % (len(values), between[-40:]))
        # A stray digit after the last value of a row ("1,0001Praha 2").
        parts = [re.sub(r"^\d(?=[^\W\d_])", "", re.sub(r"\s+", " ", p.strip())) for p in between.split("|")]
        parts = [p for p in parts if p and not re.fullmatch(r"\d", p)]
        if not parts or any(re.search(r"\d[.,]\d", p) for p in parts):
            raise ValueError("values of Kp without a name near %r" % body[m.start() - 60:m.end()])
        # A stray "1" before a band ("1 do 1 000 obyvatel").
        name = re.sub(r"^\d (?=(?:do|nad) \d)", "", parts[-1])
        if len(parts) > 1 and _KP_BAND.match(name) and not _KP_REGION.search(parts[-2]):
            district = parts[-2]
        # A district run together with its first band ("Praha-východ15 001 – 25 000").
        joined = re.match(r"(.*[^\s\d])\s*((?:nad|do) \d.*|\d{1,2} \d{3} [–-].*)$", name)
        if joined and not _KP_BAND.match(name):
            district, name = joined.group(1), joined.group(2)
        if _KP_BAND.match(name):
            if district is None:
                raise ValueError("a band without a district: %r" % name)
            name = district + " " + re.sub(r"\s*[–-]+\s*", " - ", name)
        else:
            district = re.sub(r"\s+\d+$", "", name)
        rows.append([name, values, {i for i, v in enumerate(cells) if len(v) < 5},
                     runs[0] if len(runs) == 1 else None])
    rest = body[pos:].replace("|", "").strip()
    if re.search(r"\d,\d{3}", rest):
        raise ValueError("values after the last row of Kp: %r" % rest[:80])
    return rows


_KP_BAND_OF_DISTRICT = re.compile(r"(.*?) (?:(?:nad|do) \d[\d ]*(?:obyvatel)?|\d[\d ]* - \d[\d ]*)$")


def is_band(name):
    return bool(_KP_BAND_OF_DISTRICT.fullmatch(name))


def kp_group(name):
    """The city or district a row belongs to: "Praha 2" and "Praha 4" are
    Praha's, "Kladno 2 001 - 5 000" Kladno's."""
    band = _KP_BAND_OF_DISTRICT.fullmatch(name)
    return band.group(1) if band else re.sub(r" \d+$", "", name)


def kp_same_place(name):
    """A name as the tables of two years may both write it: "Cheb 1001 - 2
    000" and "Cheb 1 001 - 2 000", "nad 5000" and "nad 5 000"."""
    return re.sub(r"(?<=\d) (?=\d)", "", name)


def with_flats(values):
    """Kp 1 to Kp 13 of a row: without a column of flats, Kp 13 is column 7."""
    return values if len(values) == KP_VALUES else values + [values[6]]


def kp_rows_of_columns(annex):
    """[(area name, Kp 1 to Kp 13)] of the rows that print every column and
    no value with two decimals: Kp N is column N; without a column 13
    (flats), Kp 13 is column 7."""
    columns = kp_columns(annex)
    rows = kp_rows_by_column(annex)
    kept = [(name, values) for name, values, short, _ in rows if len(values) == columns and not short]
    return kp_checked(rows, kept)


def kp_checked(rows, kept):
    """kept with Kp 13; stops where a place whose own row is left out would
    find a band of its district instead (a city's numbered area never takes
    a band)."""
    names = {name for name, _ in kept}
    bands = {kp_group(n) for n in names if is_band(n)}
    for name, _, _, _ in rows:
        if name not in names and not is_band(name) and not re.search(r" \d+$", name) and name in bands:
            raise ValueError("the row of %s is left out but a band of its district is kept" % name)
    return [(name, with_flats(values)) for name, values in kept]


# ---------------------------------------------------------------- spanning cells

# A choice of the columns a block lacks is taken only where it leads every
# other by ln 100: a hundredfold likelihood when the moves from one year to
# the next are spread as the moves of the rows printed whole in both years
# (see "Spanning cells" above).
KP_CLEAR_LEAD = math.log(100)


def kp_blocks(rows, columns):
    """Runs of consecutive short rows of one city or district with as many
    values each, as lists of indexes into rows."""
    blocks = []
    for i, (name, values, _, _) in enumerate(rows):
        if len(values) == columns:
            continue
        last = blocks[-1] if blocks else None
        if (last and last[-1] == i - 1 and kp_group(rows[last[-1]][0]) == kp_group(name)
                and len(rows[last[-1]][1]) == len(values)):
            last.append(i)
        else:
            blocks.append([i])
    return blocks


def kp_mean_move(rows, previous, columns):
    """The mean |ln(value / value the year before)| over the values of the
    rows printed whole in both years."""
    moves = [abs(math.log(v / p)) for name, values, short, _ in rows
             if len(values) == columns and not short and kp_same_place(name) in previous
             for v, p in zip(values, previous[kp_same_place(name)])]
    if not moves:
        raise ValueError("no row of Kp printed whole in both years")
    return sum(moves) / len(moves)


def kp_spanned(rows, previous, columns=12, marks=True):
    """Settles the short rows of a table that prints spanning cells once.
    rows: kp_rows_by_column's; previous: {kp_same_place(name): values} of the
    year before. Returns {index: (completed values, columns whose value is
    printed with two decimals, its own or the cell it takes)} of the rows
    printed whole or settled, [(names, why)] of the blocks left out and
    [(names, lacking columns)] of those settled. marks: whether the column a
    block's opening row marks (kp_marked) settles a block whose best choice
    it is although the lead is under KP_CLEAR_LEAD."""
    move = kp_mean_move(rows, previous, columns)
    done = {i: (list(values), set(short)) for i, (_, values, short, _) in enumerate(rows) if len(values) == columns}
    printed = {i: set(range(columns)) for i in done}
    left = []
    settled = []
    blocks = kp_blocks(rows, columns)
    k = 0
    while k < len(blocks):
        # A block of one row is weighed with the block after it in its city
        # or district: the cells they share hold them together.
        unit = blocks[k:k + 1]
        following = blocks[k + 1] if k + 1 < len(blocks) else None
        if (len(unit[0]) == 1 and following and following[0] == unit[0][0] + 1
                and kp_group(rows[following[0]][0]) == kp_group(rows[unit[0][0]][0])):
            unit.append(following)
        k += len(unit)
        names = [[rows[i][0] for i in block] for block in unit]
        earlier = [[previous.get(kp_same_place(n)) for n in block] for block in names]
        missing = [n for block, before in zip(names, earlier) for n, p in zip(block, before) if p is None]
        unsettled = [rows[i][0] for i in _kp_rows_above(rows, unit[0][0], columns) if i not in done]
        if missing or unsettled:
            why = ("no row of the year before (%s)" % ", ".join(missing) if missing
                   else "a row above is not settled (%s)" % unsettled[0])
            left.extend((block, why) for block in names)
            continue
        trials = []
        for choices in itertools.product(*(itertools.combinations(range(columns), columns - len(rows[b[0]][1]))
                                           for b in unit)):
            trial = _kp_trial(rows, unit, choices, done, printed, columns)
            if trial is not None:
                distance = sum(_kp_distance(choice, completed, before, move)
                               for choice, completed, before in zip(choices, trial, earlier))
                trials.append((distance, choices, trial))
        trials.sort(key=lambda t: t[0])
        if len(trials) < 2:
            left.extend((block, "no row above prints the columns") for block in names)
            continue
        lead = trials[1][0] - trials[0][0]
        marked = marks and all(set(choice) == kp_marked(rows, block, columns)
                               for block, choice in zip(unit, trials[0][1]))
        if lead < KP_CLEAR_LEAD and not marked:
            why = "columns %s fit best, %s next, lead %.2f" % (
                _kp_columns_named(trials[0][1]), _kp_columns_named(trials[1][1]), lead)
            left.extend((block, why) for block in names)
            continue
        for block, choice, completed in zip(unit, trials[0][1], trials[0][2]):
            for i, row in zip(block, completed):
                done[i] = row
                printed[i] = set(range(columns)) - set(choice)
            settled.append(([rows[i][0] for i in block], choice))
    return done, left, settled


def kp_marked(rows, block, columns):
    """The column the opening row of a block (the row above it in its city or
    district that prints every column) ran into the next one, the text's own
    mark of a cell spanning the block, as a set; empty without a mark."""
    above = _kp_rows_above(rows, block[0], columns)
    opening = rows[above[-1]] if above and len(rows[above[-1]][1]) == columns else None
    return {opening[3]} if opening and opening[3] is not None else set()


def _kp_trial(rows, unit, choices, done, printed, columns):
    """The rows of unit completed by choices, block by block: each lacking
    cell takes the value of the nearest row above in the same city or
    district that prints that column; None where no row above prints it."""
    done = collections.ChainMap({}, done)
    printed = collections.ChainMap({}, printed)
    trial = []
    for block, choice in zip(unit, choices):
        above = _kp_rows_above(rows, block[0], columns)
        source = {j: next((i for i in above if j in printed[i]), None) for j in choice}
        if None in source.values():
            return None
        completed = [_kp_completed(rows[i], choice, source, done) for i in block]
        for i, row in zip(block, completed):
            done[i] = row
            printed[i] = set(range(columns)) - set(choice)
        trial.append(completed)
    return trial


def _kp_distance(choice, completed, earlier, move):
    """How far a block's rows, completed by a choice, lie from the year
    before, in mean moves: each printed value, and each cell the block takes
    from above once (its mean over the block's rows: it is one cell)."""
    own = sum(abs(math.log(v / p)) for (values, _), before in zip(completed, earlier)
              for j, (v, p) in enumerate(zip(values, before)) if j not in choice)
    taken = sum(sum(abs(math.log(values[j] / before[j])) for (values, _), before in zip(completed, earlier))
                / len(earlier) for j in choice)
    return (own + taken) / move


def _kp_rows_above(rows, index, columns):
    """The rows above index in its city or district, nearest first, up to the
    first that prints every column."""
    group = kp_group(rows[index][0])
    above = []
    for i in range(index - 1, -1, -1):
        if kp_group(rows[i][0]) != group:
            break
        above.append(i)
        if len(rows[i][1]) == columns:
            break
    return above


def _kp_completed(row, lacking, source, done):
    """A short row with the columns it lacks taken from the rows above."""
    _, values, short, _ = row
    completed = []
    shorts = set()
    k = 0
    for j in range(len(values) + len(lacking)):
        if j in lacking:
            completed.append(done[source[j]][0][j])
            if j in done[source[j]][1]:
                shorts.add(j)
        else:
            completed.append(values[k])
            if k in short:
                shorts.add(j)
            k += 1
    return completed, shorts


def _kp_columns_named(choices):
    return " / ".join("+".join(str(j + 1) for j in choice) for choice in choices)


def kp_rows_spanned(annex, previous, slips=(), marks=True, earlier=None):
    """A table of spanning cells settled by the year before (previous: [(area
    name, values)]): the rows to ship [(area name, Kp 1 to Kp 13)], every row
    printed whole or settled [(area name, columns)] (the year before of the
    next table, also those with a value of two decimals, which are not
    shipped), the blocks left out [(names, why)] and those settled [(names,
    lacking columns)]. slips: [(name as printed, name)]. marks: as
    kp_spanned's. earlier: the rows the file had before, which keep their
    places; the rows it gains come after them."""
    rows = kp_rows_by_column(annex)
    for row in rows:
        row[0] = dict(slips).get(row[0], row[0])
    done, left, settled = kp_spanned(rows, {kp_same_place(n): v for n, v in previous}, kp_columns(annex), marks)
    kept = [(rows[i][0], done[i][0]) for i in sorted(done) if not done[i][1]]
    every = [(rows[i][0], done[i][0]) for i in sorted(done)]
    # The files held only the rows printed whole before the settled ones.
    later = [name for names, _ in settled for name in names if name in dict(kept)]
    shipped = kp_rows_added_last(kp_checked(rows, kept), later)
    if earlier is not None:
        had = {name for name, _ in earlier}
        shipped = kp_rows_added_last(shipped, [name for name, _ in shipped if name not in had])
        if shipped[:len(earlier)] != list(earlier):
            raise ValueError("a Kp row the file had moves or changes: %r" % next(
                (a, b) for a, b in zip(shipped, list(earlier) + [None] * len(shipped)) if a != b)[1])
    return shipped, every, left, settled


# 450/2012 prints the band "2 001 – 5 000" of Ústí nad Orlicí as "2 301 –
# 5 000" (3/2008 in its wording of 2013 prints "2 001 – 5 000" with the same
# values, and the band below ends at 2 000).
KP_SLIPS_450 = [("Ústí nad Orlicí 2 301 - 5 000", "Ústí nad Orlicí 2 001 - 5 000")]


# The files of 387/2011 and 450/2012 held the rows the fit settles by its
# lead alone before the rows the marks settle (marks=False gives them).
@functools.lru_cache(maxsize=None)
def kp_of_387(marks=True):
    previous = [(name, values) for name, values, _, _ in kp_rows_by_column(_annex("2010-364.md", 39))]
    return kp_rows_spanned(_annex("2011-387.md", 39), [(n, v) for n, v in previous if len(v) == 12],
                           marks=marks, earlier=kp_of_387(False)[0] if marks else None)


@functools.lru_cache(maxsize=None)
def kp_of_450(marks=True):
    return kp_rows_spanned(_annex("2012-450.md", 39), kp_of_387(marks)[1], KP_SLIPS_450,
                           marks=marks, earlier=kp_of_450(False)[0] if marks else None)


# The rows of 364/2010 read since a value printed with a point for the comma
# is read as printed; the file had every other row before them.
KP_ADDED_364 = ["Olomouc nad 5 000 obyvatel", "Luhačovice 1"]


def kp_rows_added_last(rows, added):
    """rows with those named in added after all the others, each part in the
    order printed. A document keeps its Kp area as the position of the area's
    row in the file, so a row a file gains goes after every row it had: a
    position stored before keeps its row."""
    names = [name for name, _ in rows]
    unknown = [name for name in added if name not in names]
    if unknown:
        raise ValueError("rows to add that the table does not have: %r" % unknown)
    return [r for r in rows if r[0] not in added] + [r for r in rows if r[0] in added]


def kp_file(rows):
    records = [vyhlasky.short_string("...") + b"".join(vyhlasky.double(1.0) for _ in range(KP_VALUES))]
    for name, values in rows:
        records.append(vyhlasky.short_string(name) + b"".join(vyhlasky.double(v) for v in values))
    return vyhlasky.record_file("Koeficienty prodejnosti Kp", records)


# ---------------------------------------------------------------- outputs


def _annex(decree, number):
    return vyhlasky.annex(vyhlasky.decree_text(decree), number)


def outputs():
    return {
        "data/data.018": lambda: ki_file(ki_records(skp_rows(skp_printed_forms(_annex("1999-127.md", 32))))),
        "data/data.028": lambda: ki_file(ki_records(skp_rows(_annex("2000-173.md", 32)))),
        "data/data.038": lambda: ki_file(ki_records(skp_rows(skp_printed_forms(_annex("1997-279.md", 32))))),
        "data/data.058": lambda: ki_file(ki_records(skp_rows(_annex("2003-452.md", 35)))),
        "data/data.068": lambda: ki_file(ki_records(skp_rows(_annex("2004-640.md", 35)))),
        "data/data.078": lambda: ki_file(ki_records(skp_rows(_annex("2002-540.md", 35)))),
        "data/data.098": lambda: ki_file(czcc_records(czcc_printed_forms(_annex("2008-456.md", 38)))),
        "data/data.0A8": lambda: ki_file(czcc_records(czcc_printed_forms(_annex("2009-460.md", 38)))),
        "data/data.0B8": lambda: ki_file(czcc_records(czcc_printed_forms(_annex("2010-364.md", 38)))),
        "data/data.0C8": lambda: ki_file(czcc_records(_annex("2011-387.md", 38))),
        "data/data.0D8": lambda: ki_file(czcc_records(_annex("2008-3.md", 38))),
        "data/data.0F8": lambda: ki_file(czcc_records(_annex("2014-199.md", 41))),
        "data/data.0G8": lambda: ki_file(czcc_records(_annex("2015-345.md", 41))),
        "data/data.057": lambda: kp_file(kp_rows(_annex("2003-452.md", 36))),
        "data/data.067": lambda: kp_file(kp_rows(_annex("2004-640.md", 36))),
        "data/data.077": lambda: kp_file(kp_of_617()),
        "data/data.087": lambda: kp_file(kp_rows(_annex("2002-540.md", 36))),
        "data/data.0A7": lambda: kp_file(kp_rows_of_columns(_annex("2008-456.md", 39))),
        "data/data.0B7": lambda: kp_file(kp_rows_of_columns(_annex("2009-460.md", 39))),
        "data/data.0C7": lambda: kp_file(kp_rows_added_last(kp_rows_of_columns(_annex("2010-364.md", 39)),
                                                            KP_ADDED_364)),
        "data/data.0D7": lambda: kp_file(kp_of_387()[0]),
        "data/data.0E7": lambda: kp_file(kp_of_450()[0]),
    }


if __name__ == "__main__":
    sys.exit(vyhlasky.main(outputs))
