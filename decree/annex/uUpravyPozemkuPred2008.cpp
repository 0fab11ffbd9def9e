/*
 * Selects the land price adjustments of the decrees before 3/2008 from constant tables and adds
 * them to a caller's TPoleUpravy. Each of the three public functions wraps that object in a
 * TPridavacUprav, walks a chain of decree comparisons from the newest to the oldest, hands the
 * matching table to the Pridej helpers and closes with Dokonci. The helpers drop lines whose
 * period does not cover the decree in force and expand town lists into single rows. The decree is
 * not a parameter: it is read through CurrentSection(), so the right section must be current
 * before a call.
 */
#include "decree/annex/uUpravyPozemkuPred2008.h"

#include "decree/annex/uMestaPriloh.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>
#include <initializer_list>
#include <span>

namespace {

using TMesta = std::span<const char *const>;
using namespace MestaPriloh;

// One line of an annex table. With Mesta the line is one row per town, all
// under the line's label and value; Text then precedes the towns when set.
struct TRadek {
  // Item number as the annex prints it, kept as text because forms such as "1", "1." and "13.5 a)"
  // all occur. It is not a unique key: in kVarianta1994 two lines are numbered "1.3", and a line
  // with towns repeats its number for each of them.
  const char *Cislo;
  // Headings carry utTitulek or utInformace together with the value 0, while lines with a
  // percentage carry utHodnota or utMez. The type is passed on unchanged, so one line gives the
  // same type to all its towns.
  TUpravaTyp Typ;
  // Ties a heading to the lines below it and limits which rows exclude one another. It has to be
  // distinct only within the rows of one build and need not match the item number: in
  // kVarianta2002 item 12 is group 3 and item 13 is group 4.
  int Skupina;
  // Signed percentage: -10 stands for a reduction by ten per cent and 80 for an increase by
  // eighty.
  double Hodnota;
  // Label of the row, or nullptr when the towns alone supply the labels. A line with neither a
  // text nor towns would add no row at all.
  const char *Text;
  // A view that does not own the names, so it must point to arrays that live as long as the
  // tables, as the namespace-scope constants here do. The tables are initialised by position,
  // which is why a line that sets Spolecne or a period but has no towns writes {} here first.
  TMesta Mesta = {};
  // Rows that may be applied together with the others of their group.
  bool Spolecne = false;
  // A row of a table that serves several decrees may belong to some of them
  // only: from the decree Od, before the decree Do (0: no bound).
  int Od = 0;
  // Exclusive, unlike Od, so two consecutive wordings can name the same decree without overlapping
  // or leaving a gap. In kTabulka2Z1994 item 10.5 is -8 with Do at 173/2000 and -10 with Od at
  // 173/2000; under 173/2000 itself only the -10 line passes.
  int Do = 0;
};

// Annex of 182/1988, adjustments of the price of building land.
constexpr std::array<TRadek, 13> kVarianta1988{{
    {"1.", utHodnota, 1, -10, "Přístup po nezpevněné komunikaci"},
    {"2.", utHodnota, 2, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"3.", utHodnota, 3, -5, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"4.", utHodnota, 4, -10,
     "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více než 200 m"},
    {"5.", utMez, 5, -7,
     "Nepříznivé docházkové vzdálenosti (obchod potravinami, zdravotní středisko, správní centrum) od pozemku "
     "náležejícího k rodinnému domku nebo určeného k výstavbě rodinného domku - více než 1.5 km (neuvažuje se, je-li "
     "v místě věřejná doprava)"},
    {"6.", utMez, 6, -5, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach aj.)"},
    // The misspelling is the decree's.
    {"7.", utHodnota, 7, -4, "Orientace pozmeku na SV, S a SZ"},
    {"8.", utInformace, 8, 0, "Ztížené základové podmínky", {}, true},
    {"8.1", utHodnota, 8, -4, "- svažitost terénu", {}, true},
    {"8.2", utHodnota, 8, -5, "- hladina spodní vody", {}, true},
    {"8.3", utHodnota, 8, -5, "- únosnost základové půdy", {}, true},
    {"9.", utHodnota, 9, -3, "Omezení užívání pozemku (např. pozemek v ochranném pásmu, chráněná krajinná oblast)"},
    {"10.", utHodnota, 10, -30, "Jde-li o samostatné sídlo nebo část obce, které není s obcí stavebně srostlé"},
}};

// Annex of 316/1990, 589/1990 and 40/1991.
constexpr std::array<const char *, 16> kMesta1990{"v Českých Budějovicích",
                                                  "Plzni",
                                                  "Ústí nad Labem",
                                                  "Liberci",
                                                  "Hradci Králové",
                                                  "Pardubicích",
                                                  "Ostravě",
                                                  "Olomouci",
                                                  "Františkových Lázních",
                                                  "Jáchymově",
                                                  "Jeseníku",
                                                  "Karlových Varech",
                                                  "Luhačovicích",
                                                  "Mariánských Lázních",
                                                  "Poděbradech",
                                                  "Teplicích"};
// Five lines that become 20 rows: the heading, Prague, Brno, one row for each of the 16 towns at
// -40, and the remaining municipalities. All of them share group 1, so one location excludes the
// others.
constexpr std::array<TRadek, 5> kVarianta1990{{
    {"1.", utTitulek, 1, 0, "Jde-li o samostatné sídlo nebo část obce, které není s obcí stavebně srostlé"},
    {"1.1", utHodnota, 1, -60, "v hl. m. Praze"},
    {"1.2", utHodnota, 1, -55, "v Brně"},
    {"1.3", utHodnota, 1, -40, nullptr, kMesta1990},
    {"1.4", utHodnota, 1, -30, "v ostatních městech a obcích"},
}};

// Annex of 393/1991, 110/1992 and 611/1992 (C) and of 178/1994 to 127/1999
// (D): D numbers the heading "1" without the dot, adds Karviné and drops item 2.
constexpr std::array<const char *, 3> kMestaLazne1991{"Ve statutárních městech", "Františkových Lázních",
                                                      "Mariánských Lázních"};
// Used by both kVarianta1991 and kVarianta1994, so a change here alters the rows of all decrees
// from 393/1991 to 127/1999. That is why Karviné, which belongs only to the later ones, is a line
// of its own in kVarianta1994.
constexpr std::array<const char *, 6> kMesta1991{"V Českém Krumlově", "Jáchymově",   "Jeseníku",
                                                 "Luhačovicích",      "Poděbradech", "Teplicích"};
// Shared heading of kVarianta1991 and kVarianta1994. The 1988 and 1990 tables keep their own
// literal because the wording there differs ("není" in place of "nejsou").
constexpr const char *kSidlo1991 = "Jde-li o samostatné sídlo nebo část obce, které nejsou s obcí stavebně srostlé";
// Two independent groups: a separate settlement (1) and a part joined to the municipality later
// (2). The texts of 2.1 and 2.2 refer to items 1.1 to 1.4 by number, so renumbering group 1 would
// make them wrong. Expanded, the table gives 15 rows: 12 in group 1 and 3 in group 2.
constexpr std::array<TRadek, 8> kVarianta1991{{
    {"1.", utTitulek, 1, 0, kSidlo1991},
    {"1.1", utHodnota, 1, -60, "V hl. m. Praze"},
    {"1.2", utHodnota, 1, -55, nullptr, kMestaLazne1991},
    {"1.3", utHodnota, 1, -40, nullptr, kMesta1991},
    {"1.4", utHodnota, 1, -30, "V ostatních městech a obcích"},
    {"2.", utTitulek, 2, 0,
     "Jde-li o část obce, která je s obcí stavebně srostlá, avšak byla k obci přičleněna po "
     "1.1.1965"},
    {"2.1", utHodnota, 2, -45, "V městech uvedených v bodě 1.1, 1.2"},
    {"2.2", utHodnota, 2, -30, "V městech a obcích uvedených v bodě 1.3 a 1.4"},
}};
// Item 1.3 comes out as seven rows, the six towns of kMesta1991 followed by Karviné, each with
// -40. With the heading, Prague, the three labels of item 1.2 and the last line that makes 13
// rows.
constexpr std::array<TRadek, 6> kVarianta1994{{
    {"1", utTitulek, 1, 0, kSidlo1991},
    {"1.1", utHodnota, 1, -60, "V hl. m. Praze"},
    {"1.2", utHodnota, 1, -55, nullptr, kMestaLazne1991},
    {"1.3", utHodnota, 1, -40, nullptr, kMesta1991},
    {"1.3", utHodnota, 1, -40, "Karviné"},
    {"1.4", utHodnota, 1, -30, "V ostatních městech a obcích"},
}};

// Annex of 173/2000 (E) and of 338/2001 and 325/2002 (F).
constexpr const char *kOkraj2000 = "Pozemek v okrajovém území obce nebo jiných nevýhodně položených částech obce s "
                                   "ohledem na účel užití staveb na nich postavených nebo k jejich výstavbě určených";
// The same seven towns that kVarianta1994 lists under 1.3, but in another order, with Karviné
// third and Jeseník last. Rows are added in array order, so the order here is the order of the
// rows.
constexpr std::array<const char *, 7> kMesta2000{"V Českém Krumlově", "Jáchymově", "Karviné", "Luhačovicích",
                                                 "Poděbradech",       "Teplicích", "Jeseníku"};
// Compared with kVarianta1994 each rate is milder, for example Prague -50 in place of -60 and the
// last line -20 in place of -30, and the lines with a percentage are utMez rather than utHodnota.
// Item 1.2 still takes its towns from kMestaLazne1991.
constexpr std::array<TRadek, 5> kVarianta2000{{
    {"1", utTitulek, 1, 0, kOkraj2000},
    {"1.1", utMez, 1, -50, "V hl. městě Praze"},
    {"1.2", utMez, 1, -40, nullptr, kMestaLazne1991},
    {"1.3", utMez, 1, -30, nullptr, kMesta2000},
    {"1.4", utMez, 1, -20, "V ostatních obcích"},
}};
// Each entry becomes the whole label of one row, so the leading dash of the first and the "a" of
// the last are shown as they stand here. The towns are named one by one where kMestaLazne1991 had
// the single entry "Ve statutárních městech".
constexpr std::array<const char *, 15> kMestaKraje2001{"- v Brně",
                                                       "Českých Budějovicích",
                                                       "Plzni",
                                                       "Karlových Varech",
                                                       "Liberci",
                                                       "Ústí nad Labem",
                                                       "Hradci Králové",
                                                       "Pardubicích",
                                                       "Jihlavě",
                                                       "Olomouci",
                                                       "Opavě",
                                                       "Ostravě",
                                                       "Zlíně",
                                                       "Františkových Lázních",
                                                       "a Mariánských Lázních"};
// An entry need not be a single town: "v ostatních okresních městech" covers a class of towns and
// still becomes one row with the number and value of item 1.3, like its neighbours.
constexpr std::array<const char *, 9> kMesta2001{
    "V Českém Krumlově", "Jáchymově", "Karviné",   "Luhačovicích",
    "Poděbradech",       "Jeseníku",  "Teplicích", "v ostatních okresních městech",
    "Havířově"};
// Numbers, types and rates equal those of kVarianta2000; only the town lists differ. The result is
// 27 rows: the heading, Prague, 15 towns at -40, 9 entries at -30 and the last line at -20.
constexpr std::array<TRadek, 5> kVarianta2001{{
    {"1", utTitulek, 1, 0, kOkraj2000},
    {"1.1", utMez, 1, -50, "V hl. městě Praze"},
    {"1.2", utMez, 1, -40, nullptr, kMestaKraje2001},
    {"1.3", utMez, 1, -30, nullptr, kMesta2001},
    {"1.4", utMez, 1, -20, "V ostatních obcích"},
}};

// Annex of 540/2002 and 452/2003; 640/2004 adds the sports grounds of 13.5.
constexpr std::array<const char *, 9> kMesta2002{"v Českém Krumlově", "Havířově", "Jáchymově",   "Karviné",  "Kladně",
                                                 "Luhačovicích",      "Mostě",    "Poděbradech", "Teplicích"};
// Used twice in kVarianta2002, after the towns of 2.3 at -30 and after those of 13.3 at 100. It
// stays outside kMesta2002 and so needs a line of its own that repeats the number and value of the
// line before it.
constexpr const char *kOkresni2002 = "v ostatních městech, která k 31. prosinci 2002 byla sídly okresních úřadů";
// Item numbers jump from 2 to 12 because items 3 to 11 of the same annex stand in kTabulka2Z2002.
// Disadvantageous locations are group 2 and advantageous ones group 4; both are graded by the same
// four classes of municipality, so a change to kMestaT1 or kMesta2002 reaches both.
constexpr std::array<TRadek, 14> kVarianta2002{{
    {"1", utMez, 1, -20,
     "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) vzhledem k její nevýznamnosti z hlediska "
     "geografického, hospodářského či kulturního"},
    {"2", utInformace, 2, 0, kOkraj2000},
    {"2.1", utMez, 2, -50, "v hl. m. Praze"},
    {"2.2", utMez, 2, -40, nullptr, kMestaT1},
    {"2.3", utMez, 2, -30, nullptr, kMesta2002},
    {"2.3", utMez, 2, -30, kOkresni2002},
    {"2.4", utMez, 2, -20, "- v ostatních obcích"},
    {"12", utMez, 3, 80,
     "Pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) vzhledem k její významnosti z hlediska "
     "geografického, hospodářského či kulturního"},
    {"13", utInformace, 4, 0,
     "Pozemek ve výhodně položených částech obce s ohledem na účel užití staveb na nich postavených nebo k jejich "
     "výstavbě určených"},
    {"13.1", utMez, 4, 200, "- v hl. m. Praze"},
    {"13.2", utMez, 4, 150, nullptr, kMestaT1},
    {"13.3", utMez, 4, 100, nullptr, kMesta2002},
    {"13.3", utMez, 4, 100, kOkresni2002},
    {"13.4", utMez, 4, 80, "v ostatních obcích"},
}};
// All six lines are marked Spolecne because the qualities of one sports ground can hold at the
// same time. They use group 5, the first number free after groups 1 to 4 of kVarianta2002, with
// which they are built.
constexpr std::array<TRadek, 6> kSportoviste2004{{
    {"13.5 a)",
     utMez,
     5,
     40,
     "sportoviště a rekreační plocha - velmi dobré přírodní podmínky (kvalita terénu pro konkrétní účel užití)",
     {},
     true},
    {"13.5 b)",
     utMez,
     5,
     30,
     "sportoviště a rekreační plocha - velmi dobré klimatické podmínky zejména s ohledem na sezonní provoz",
     {},
     true},
    {"13.5 c)",
     utMez,
     5,
     30,
     "sportoviště a rekreační plocha - kvalita poskytovaných služeb související s využitím pozemku",
     {},
     true},
    {"13.5 d)", utMez, 5, 40, "sportoviště a rekreační plocha - vhodná dostupnost (příjezd, přístup)", {}, true},
    {"13.5 e)",
     utMez,
     5,
     20,
     "sportoviště a rekreační plocha - kvalitní servis sportovních potřeb (opravny, půjčovny apod.)",
     {},
     true},
    {"13.5 f)", utMez, 5, 40, "sportoviště a rekreační plocha - bezpečnost provozu", {}, true},
}};

// Annex of 617/2006 and 76/2007.
constexpr std::array<TRadek, 10> kVarianta2006{{
    {"1", utMez, 1, -20,
     "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na její nevýznamnost z hlediska "
     "zeměpisného, kulturního či hospodářského"},
    {"2", utInformace, 2, 0,
     "pozemek s nevýhodnou polohou na území obce z hlediska účelu užití stavby na něm zřízené, popřípadě k jejímu "
     "zřízení určený"},
    {"2.1", utMez, 2, -50, "- v hlavním městě Praze"},
    {"2.2", utMez, 2, -40, nullptr, kMestaT1},
    {"2.3", utMez, 2, -30, nullptr, kMestaT2DoMelnika},
    {"2.3", utMez, 2, -30, "Mladá Boleslav"},
    {"2.3", utMez, 2, -30, nullptr, kMestaT2OdNachoda},
    {"2.4", utMez, 2, -20, "- v ostatních obcích"},
    {"15", utMez, 3, -25, "nezastavěný pozemek ve funkčním celku se stavbou protipovodňové ochrany území"},
    {"16", utMez, 4, 80,
     "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na její význam z hlediska "
     "zeměpisného, kulturního či hospodářského"},
}};

// Adds exactly one row. The label comes as a separate argument because it may be either the text
// of the line or one of its towns; everything else is taken from the line.
void Pridej(TPridavacUprav &Pridavac, const TRadek &Radek, const char *Text) {
  Pridavac.Pridej(Radek.Skupina, !Radek.Spolecne, Radek.Typ, QString::fromUtf8(Radek.Cislo), QString::fromUtf8(Text),
                  Radek.Hodnota);
}

// Tells whether a line belongs to the decree in force, taking its period as half-open from Od to
// Do. Item 12 of kTabulka2Z1994 has three wordings, split at 295/1995 and 127/1999; under 279/1997
// only the one from 295/1995 to before 127/1999 passes.
bool PlatiRadek(const TRadek &Radek) {
  // The test for 0 stands first in each half, so an open bound is settled without passing 0 to the
  // decree comparisons. A line with both bounds 0 belongs to every decree that uses its table.
  return (Radek.Od == 0 || IsDecreeAtLeast(CurrentSection(), Radek.Od)) &&
         (Radek.Do == 0 || IsDecreeEarlierThan(CurrentSection(), Radek.Do));
}

// Expands one table into rows in the order of its lines, which keeps a heading above the lines
// that follow it. An empty table adds nothing.
void Pridej(TPridavacUprav &Pridavac, std::span<const TRadek> Radky) {
  for (const TRadek &r : Radky) {
    // Tested once per line, before the towns, so a period holds for the whole town list and cannot
    // differ between towns of one line.
    if (!PlatiRadek(r))
      continue;
    // Independent of the loop below, not an alternative to it: a line may have both a text and
    // towns. The second line of RadkyMest gives "v Brně" first and then the towns of
    // kMestaT1PoBrne, all with the same number and value.
    if (r.Text != nullptr)
      Pridej(Pridavac, r, r.Text);
    // Runs zero times for a line without towns. Item 1.3 of kVarianta1990 has no text and 16
    // towns, so it yields 16 rows that differ only in their label.
    for (const char *mesto : r.Mesta)
      Pridej(Pridavac, r, mesto);
  }
}

} // namespace

// Builds table 1, the location of the plot. The comparisons have a lower bound only, so the order
// of the branches supplies the upper one: 617/2006 is also at least 540/2002 and would get the
// wrong table if that test came first. No line of table 1 sets Od or Do, so the choice is made
// entirely here.
void BuildBuildingLandAdjustments1Old(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  // This branch has no upper bound, so a decree newer than 76/2007 would get the same rows. The
  // caller has to keep decrees from 3/2008 on away from here.
  if (IsDecreeAtLeast(CurrentSection(), kDecree617of2006)) {
    // Item 2.3 takes three lines in this table because Mladá Boleslav stands between the two
    // shared town lists; all three carry group 2 and -30, so they act as one item.
    Pridej(pridavac, kVarianta2006);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree540of2002)) {
    // Serves 540/2002, 452/2003 and 640/2004. The sports grounds are added afterwards, so 13.5
    // follows 13.4, and the strict comparison leaves them out for 452/2003 itself.
    Pridej(pridavac, kVarianta2002);
    if (IsDecreeLaterThan(CurrentSection(), kDecree452of2003))
      Pridej(pridavac, kSportoviste2004);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree173of2000)) {
    // Only 173/2000 up to, but not including, 540/2002 gets this far, so whatever is not 173/2000
    // takes the longer town lists of 338/2001 and 325/2002. The explicit span gives both arms one
    // type; the arrays share a type only while both have five lines, and the conversion keeps this
    // valid if one grows.
    Pridej(pridavac, IsCurrentDecree(CurrentSection(), kDecree173of2000) ? std::span<const TRadek>(kVarianta2000)
                                                                         : kVarianta2001);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree178of1994)) {
    // Covers 178/1994 to 127/1999, since 173/2000 and later were taken by the branches above.
    Pridej(pridavac, kVarianta1994);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree393of1991)) {
    // Covers 393/1991, 110/1992 and 611/1992, the only decrees whose table 1 has a second group
    // for parts joined after 1965.
    Pridej(pridavac, kVarianta1991);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree316of1990)) {
    // Covers 316/1990, 589/1990 and 40/1991. Table 1 changed here, whereas table 2 uses one set of
    // rows for these decrees and 182/1988 alike.
    Pridej(pridavac, kVarianta1990);
  } else {
    // Whatever precedes 316/1990 falls here, so there is always a table and no error path. This
    // variant has no town lists: its 13 lines give 13 rows, and only those of group 8, the subsoil
    // conditions, may be combined.
    Pridej(pridavac, kVarianta1988);
  }
  // Called once, after the last row, on every path. An early return from one of the branches would
  // skip it.
  pridavac.Dokonci();
}

namespace {

// Tables 2 and 3 of the same annexes; their wording, misspellings included, is
// the decrees'. The first town of each municipality group stands without the
// dash of table 1.
constexpr TMesta kMestaT1PoBrne{kMestaT1.data() + 1, kMestaT1.size() - 1};
// Leaves out the first town because RadkyMest writes it itself, without the dash, as the text of
// the line. This relies on Český Krumlov being the first entry of kMestaT2DoMelnika, as
// kMestaT1PoBrne relies on Brno in kMestaT1: after a reordering one town would appear twice and
// another would be missing. The source list must not be empty, or size() - 1 would wrap round.
constexpr TMesta kMestaT2PoKrumlove{kMestaT2DoMelnika.data() + 1, kMestaT2DoMelnika.size() - 1};

// The 80 rows of an item graded by municipality group, one row per town:
// Prague, the regional towns, the other named towns, the other municipalities.
constexpr std::array<TRadek, 5> RadkyMest(int Skupina, TUpravaTyp Typ, std::array<const char *, 4> Cisla,
                                          std::array<double, 4> Hodnoty) {
  // Four grades give five lines, since the third is split around Mladá Boleslav and uses index 2
  // of both arrays twice. For item 17 that means 17.1 with 250, 17.2 with 200, two lines of 17.3
  // with 165 and 17.4 with 125. The order of Cisla and Hodnoty must therefore run from Prague to
  // the other municipalities.
  return {{
      {Cisla[0], Typ, Skupina, Hodnoty[0], "v hlavním městě Praze"},
      {Cisla[1], Typ, Skupina, Hodnoty[1], "v Brně", kMestaT1PoBrne},
      {Cisla[2], Typ, Skupina, Hodnoty[2], "v Českém Krumlově", kMestaT2PoKrumlove},
      {Cisla[2], Typ, Skupina, Hodnoty[2], "Mladá Boleslav", kMestaT2OdNachoda},
      {Cisla[3], Typ, Skupina, Hodnoty[3], "v ostatních obcích"},
  }};
}

// clang-format off
// Annex of 617/2006 and 76/2007: items 3 to 17; the towns of item 17 and items 18 and 19 follow.
constexpr std::array<TRadek, 20> kTabulka2Z2006{{
    {"3", utMez, 3, -10, "přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový "
     "povrch)"},
    {"4", utMez, 4, -5, "není-li v místě možnost napojení na veřejný vodovod"},
    {"5", utMez, 5, -7, "není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"6", utMez, 6, -8, "není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost od rozvodu elektrické "
     "energie je větší než 200 m"},
    {"7", utMez, 7, -5, "nepříznivé docházkové vzdálenosti k zastávce veřejné dopravy (ČSAD, MHD apod.) - více než 1.5 "
     "km"},
    {"8", utMez, 8, -10, "negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon aj.)"},
    {"9", utMez, 9, -4, "svažitý pozemek orientovaný na SV, S a SZ"},
    {"10", utTitulek, 10, 0, "ztížené základové podmínky", {}, true},
    {"10.1", utMez, 10, -4, "svažitost terénu přes 15 % v převažující části pozemku", {}, true},
    {"10.2", utMez, 10, -5, "hladina spodní vody méně než 1 m pod úrovní výchozího terénu", {}, true},
    {"10.3", utMez, 10, -5, "únosnost základové půdy při odvozeném normovém namáhání základové půdy do 0.20 MPa a nad "
     "0.61 MPa při výpočtové metodě mezních stavů v úrovni základové spáry", {}, true},
    {"11", utTitulek, 11, 0, "omezení užívání pozemku", {}, true},
    {"11.1", utMez, 11, -5, "ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"11.2", utMez, 11, -3, "chráněná krajinná oblast", {}, true},
    {"11.3", utMez, 11, -3, "národní park", {}, true},
    {"11.4", utMez, 11, -5, "stavba pod povrchem pozemku", {}, true},
    {"11.5", utMez, 11, -25, "zátopové území obce stanovené vodohospodářským orgánem", {}, true},
    {"11.6", utMez, 11, -5, "stavební uzávěra", {}, true},
    {"14", utMez, 14, -25, "nezastavěný pozemek s neupraveným povrchem přírodního sportoviště mimo funkční celek s "
     "tímto sportovištěm"},
    {"17", utTitulek, 17, 0, "pozemek ve výhodně položené části obce se zřetelem na účel užití stavby na něm zřízené "
     "nebo k její výstavbě určený"},
}};

// Items 18 and 19 of 617/2006, after the towns of item 17.
constexpr std::array<TRadek, 2> kTabulka2Z2006Konec{{
    {"18", utMez, 18, 125, "pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, "
     "např. hotelem, restaurací, prodejnou, obchodním domem, administrativním objektem, parkovištěm, apod."},
    {"19", utMez, 19, 10, "pozemek s možností jeho napojení na rozvod plynu"},
}};

// Annex of 540/2002 and 452/2003; 640/2004 adds item 16.
constexpr std::array<TRadek, 21> kTabulka2Z2002{{
    {"3", utMez, 3, -10, "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový "
     "povrch)"},
    {"4", utMez, 4, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"5", utMez, 5, -7, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"6", utMez, 6, -8, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost od rozvodu elektrické "
     "energie je větší než 200 m"},
    {"7", utMez, 7, -5, "Nepříznivé docházkové vzdálenosti od zastávky veřejné dopravy - více než 1.5 km (neuvažuje "
     "se, je-li v místě městská doprava)"},
    {"8", utMez, 8, -10, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon aj.)"},
    {"9", utMez, 9, -4, "Svažitý pozemek orientovaný na SV, S a SZ"},
    {"10", utInformace, 10, 0, "Ztížené základové podmínky", {}, true},
    {"10.1", utMez, 10, -4, "Svažitost terénu přes 15 % v převažující části pozemku", {}, true},
    {"10.2", utMez, 10, -5, "Hladina spodní vody méně než 1 m pod úrovní výchozího terénu", {}, true},
    {"10.3", utMez, 10, -5, "Únosnost základové půdy při odvozeném normovém namáhání základové půdy do 0.20 MPa a nad "
     "0.61 MPa při výpočtové metodě mezních stavů v úrovni základové spáry", {}, true},
    {"11", utInformace, 11, 0, "Omezení užívání pozemku", {}, true},
    {"11.1", utMez, 11, -5, "Ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"11.2", utMez, 11, -3, "Chráněná krajinná oblast", {}, true},
    {"11.3", utMez, 11, -3, "Národní park", {}, true},
    {"11.4", utMez, 11, -5, "Stavba pod povrchem pozemku", {}, true},
    {"11.5", utMez, 11, -25, "Záplavové území obce stanovené vodoprávním úřadem", {}, true},
    {"11.6", utMez, 11, -5, "Stavební uzávěra", {}, true},
    {"14", utMez, 14, 100, "Pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, "
     "např. hotely, administativní budovy, obchodní domy, parkoviště"},
    {"15", utMez, 15, 10, "Možnost napojení na rozvod plynu"},
    {"16", utMez, 16, 100, "Pozemek určený pro sportoviště nebo takto již užívaný vzhledem k jeho významu z hlediska "
     "mezinárodního a celostátního využití", {}, false, kDecree640of2004, 0},
}};

// Annex of 178/1994 to 325/2002; a row with a period belongs only to the decrees of it.
constexpr std::array<TRadek, 25> kTabulka2Z1994{{
    {"2.", utMez, 2, -10, "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový "
     "porvch)"},
    {"3.", utMez, 3, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"4.", utMez, 4, -7, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"5.", utMez, 5, -8, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více než "
     "200 m"},
    {"6.", utMez, 6, -5, "Nepříznivá docházková vzdálenost od zastávky veřejné dopravy - více než 1.5 km (neuvažuje "
     "se, je-li v místě městská doprava)"},
    {"7.", utMez, 7, -10, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon)"},
    {"8.", utMez, 8, -4, "Svažitý pozemek orientovaný na SV, S a SZ"},
    {"9.", utInformace, 9, 0, "Ztížené základové podmínky", {}, true},
    {"9.1", utMez, 9, -4, "- svažitost terénu přes 15 % v převažující části pozemku", {}, true},
    {"9.2", utMez, 9, -5, "- hladina spodní vody minimálně 1 m pod úrovní terénu", {}, true},
    {"9.3", utMez, 9, -5, "- únosnost základové půdy při odvozeném normovém namáhání základové půdy do 0.20 MPa a nad "
     "0.61 MPa při výpočtové metodě mezních stavů v úrovni základové spáry", {}, true},
    {"10.", utInformace, 10, 0, "Omezení užívání pozemku", {}, true},
    {"10.1", utMez, 10, -5, "Ochranné pásmo", {}, true},
    {"10.2", utMez, 10, -3, "Chráněná krajinná oblast", {}, true},
    {"10.3", utMez, 10, -3, "Národní park", {}, true},
    {"10.4", utMez, 10, -5, "Stavba pod povrchem pozemku", {}, true},
    {"10.5", utMez, 10, -8, "Inundační pásmo", {}, true, kDecree279of1997, kDecree173of2000},
    {"10.5", utMez, 10, -10, "Zátopové území obce stanovené vodohospodářským orgánem", {}, true, kDecree173of2000, 0},
    {"10.6", utMez, 10, -5, "Stavební uzávěra", {}, true, kDecree338of2001, 0},
    {"11", utMez, 11, 10, "Možnost napojení na plynovod"},
    {"12", utMez, 12, 100, "Pozemek určený pro stavbu s urychlenou návratností investic a dálnic, rychlostních "
     "komunikací, nebo takovou stavbou již zastavěný, např. hotely, administrativní budovy, obchodní domy, parkoviště "
     "apod.", {}, false, kDecree295of1995, kDecree127of1999},
    {"12", utMez, 12, 100, "Pozemek určený pro stavbu s urychlenou návratností investic nebo takovou stavbou již "
     "zastavěný, např. hotely, administrativní budovy, obchodní domy, parkoviště "
     "apod.", {}, false, 0, kDecree295of1995},
    {"13", utMez, 13, 200, "Pozemek na hlavních třídách, hlavních náměstích nebo ve výhodně položených částech "
     "obce", {}, false, 0, kDecree127of1999},
    {"12", utMez, 12, 100, "Pozemek určený pro stavbu s komerční využitelností a dálnic, rychlostních komunikací, nebo "
     "takovou stavbou již zastavěný, např. hotely, administrativní budovy, obchodní domy, parkoviště "
     "apod.", {}, false, kDecree127of1999, 0},
    {"13", utMez, 13, 200, "Pozemek na hlavních třídách, hlavních náměstích nebo v jiných výhodně položených částech "
     "obce s ohledem na účel užití staveb na nich postavených nebo k jejich výstavbě "
     "určených", {}, false, kDecree127of1999, 0},
}};

// Annex of 393/1991, 110/1992 and 611/1992.
constexpr std::array<TRadek, 23> kTabulka2Z1991{{
    {"3.", utHodnota, 2, -10, "Přístup po nezpevněné komunikaci"},
    {"4.", utHodnota, 4, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"5.", utHodnota, 5, -7, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"6.", utHodnota, 6, -8, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více "
     "než 200 m"},
    {"7.", utInformace, 7, 0, "Nepříznivé docházkové vzdálenosti od pozemku náležejícího k rodinnému domku nebo "
     "určeného k výstavbě rodinného domku - více než 1.5 km (neuvažuje se, je-li v místě městská doprava)", {}, true},
    {"7.1", utHodnota, 7, -4, "Není-li v místě obchod s potravinami", {}, true},
    {"7.2", utHodnota, 7, -4, "Není-li v místě základní škola (1. stupeň)", {}, true},
    {"8.", utMez, 8, -10, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach aj.)"},
    {"9.", utHodnota, 9, -4, "svažitý pozemek orientovaný na SV, S, SZ"},
    {"10.", utInformace, 10, 0, "Ztížené základové podmínky", {}, true},
    {"10.1", utHodnota, 10, -4, "- svažitost terénu", {}, true},
    {"10.2", utHodnota, 10, -5, "- hladina spodní vody", {}, true},
    {"10.3", utHodnota, 10, -5, "- únosnost základové půdy", {}, true},
    {"11.", utInformace, 11, 0, "Omezení užívání pozemku", {}, true},
    {"11.1", utHodnota, 11, -5, "Ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"11.2", utHodnota, 11, -3, "Chráněná krajinná oblast", {}, true},
    {"11.3", utHodnota, 11, -5, "Stavební uzávěra", {}, true},
    {"11.4", utHodnota, 11, -5, "Stavba pod povrchem pozemku", {}, true},
    {"12.", utHodnota, 12, 10, "Možnost zapojení na plynovod"},
    {"13.", utInformace, 13, 0, "Pozemek určený pro stavbu s urychlenou návratností", {}, true},
    {"13.1", utHodnota, 13, 25, "Hotely, administrativní budovy apod.", {}, true},
    {"13.2", utHodnota, 13, 15, "Obchodní domy, obchodní pavilóny, výstaviště, parkoviště apod.", {}, true},
    {"14.", utHodnota, 14, 100, "Pozemek na hlavních třídách nebo hlavních náměstích v centru sídelního útvaru"},
}};

// Annex of 182/1988, 316/1990, 589/1990 and 40/1991.
constexpr std::array<TRadek, 19> kTabulka2Z1988{{
    {"2.", utHodnota, 2, -10, "Přístup po nezpevněné komunikaci"},
    {"3.", utHodnota, 3, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"4.", utHodnota, 4, -7, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"5.", utHodnota, 5, -8, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více "
     "než 200 m"},
    {"6.", utTitulek, 6, 0, "Nepříznivé docházkové vzdálenosti od pozemku náležejícího k rodinnému domku nebo určeného "
     "k výstavbě rodinného domku - více než 1.5 km (neuvažuje se, je-li v místě městská doprava)", {}, true},
    {"6.1", utHodnota, 6, -4, "není-li v místě obchod s potravinami", {}, true},
    {"6.2", utHodnota, 6, -2, "není-li v místě národní výbor", {}, true},
    {"6.3", utHodnota, 6, -4, "není-li v místě základní škola (I. stupeň)", {}, true},
    {"7.", utMez, 7, -7, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach aj.)"},
    {"8.", utHodnota, 8, -4, "Svažitý pozemek orientovaný na SV, S, SZ"},
    {"9.", utTitulek, 9, 0, "Ztížené základové podmínky", {}, true},
    {"9.1", utHodnota, 9, -4, "- svažitost terénu", {}, true},
    {"9.2", utHodnota, 9, -5, "- hladina spodní vody", {}, true},
    {"9.3", utHodnota, 9, -5, "- únosnost základové půdy", {}, true},
    {"10.", utTitulek, 10, 0, "Omezení užívání pozemku", {}, true},
    {"10.1", utHodnota, 10, -5, "ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"10.2", utHodnota, 10, -3, "chráněná krajinná oblast", {}, true},
    {"10.3", utHodnota, 10, -5, "stavební uzávěra", {}, true},
    {"10.4", utHodnota, 10, -5, "stavba pod povrchem pozemku", {}, true},
}};

// 617/2006 and 76/2007: item 12, its towns follow.
constexpr std::array<TRadek, 1> kSilnice12{{
    {"12", utInformace, 12, 0, "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s polohou mimo sídelní část "
     "obce; v případě měst vyjmenovaných v příloze č. 36 jejich centrální část, zpravidla oblast č. 1, s výjimkou "
     "Ostravy, kde jde o k.ú. Moravská Ostrava"},
}};

// Item 13, its towns follow.
constexpr std::array<TRadek, 1> kSilnice13{{
    {"13", utInformace, 13, 0, "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s polohou mimo zastavěné území "
     "obce a zastavitelnou plochu obce"},
}};

// Annex of 178/1994 to 325/2002 and of 540/2002 to 640/2004; a row with a period belongs only to the decrees of it.
constexpr std::array<TRadek, 28> kTabulka3Z1994{{
    {"1", utMez, 1, -7, "Přístup po nezpevněné komunikaci (nemá živičný, dlážděný nebo betonový "
     "porvch)", {}, false, 0, kDecree540of2002},
    {"1", utMez, 1, -7, "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový "
     "porvch)", {}, false, kDecree540of2002, 0},
    {"2", utMez, 2, -5, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více než "
     "200 m"},
    {"3", utMez, 3, -4, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon "
     "aj.)", {}, false, 0, kDecree540of2002},
    {"3", utMez, 3, -4, "Negativní účinky okolí (škodlivé exhalace, výskyt radonu, otřesy, prach "
     "aj.", {}, false, kDecree540of2002, 0},
    {"4", utMez, 4, -3, "Svažitý pozemek přes 15 % v převažující části pozemku orientovaný na SV, S, SZ"},
    {"5", utInformace, 5, 0, "Ztížené základové podmínky", {}, true},
    {"5.1", utHodnota, 5, -5, "Svažitost terénu přes 15 % v převažující části pozemku", {}, true},
    {"5.2", utHodnota, 5, -3, "Hladina spodní vody minimálně 1 m pod úrovní terénu", {}, true, 0, kDecree540of2002},
    {"5.2", utHodnota, 5, -3, "Hladina spodní vody méně než 1 m pod úrovní výchozího "
     "terénu", {}, true, kDecree540of2002, 0},
    {"6", utInformace, 6, 0, "Omezení užívání pozemku", {}, true},
    {"6.1", utHodnota, 6, -5, "Ochranné pásmo (stanovené předpisem)", {}, true, 0, kDecree540of2002},
    {"6.1", utHodnota, 6, -5, "Ochranné pásmo (stanovené právním předpisem)", {}, true, kDecree540of2002, 0},
    {"6.2", utHodnota, 6, -3, "Chráněná krajinná oblast", {}, true},
    {"6.3", utHodnota, 6, -3, "Stavba pod povrchem pozemku", {}, true, 0, kDecree540of2002},
    {"6.3", utHodnota, 6, -3, "Stavba pod povrchem pozemků oceňovaných podle §\u00A028 odst. "
     "4", {}, true, kDecree540of2002, 0},
    {"6.4", utHodnota, 6, -3, "Národní park", {}, true},
    {"6.5", utMez, 6, -5, "stavební uzávěra", {}, true, kDecree338of2001, kDecree540of2002},
    {"6.5", utMez, 6, -5, "Stavební uzávěra", {}, true, kDecree540of2002, 0},
    {"7", utHodnota, 7, -5, "Vzdálenost k zastávce veřejné dopravy je více než 2.5 km"},
    {"8", utMez, 8, -25, "Rekreační chaty v osadách", {}, false, 0, kDecree295of1995},
    {"8", utMez, 8, -15, "Rekreační chaty v osadách", {}, false, kDecree295of1995, kDecree540of2002},
    {"8", utMez, 8, -15, "Zastavěného i příslušejícího k rekreační chatě v osadě, kromě zahrádkářských "
     "osad", {}, false, kDecree540of2002, kDecree640of2004},
    {"8", utMez, 8, -15, "Zastavěného i příslušejícího k rekreační nebo zahrádkářské chatě v osadě, kromě chatových "
     "nebo zahrádkářských osad", {}, false, kDecree640of2004, 0},
    {"9", utMez, 9, -10, "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 "
     "m2.", {}, false, 0, kDecree295of1995},
    {"9", utMez, 9, -10, "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 m2. Neuplatní se "
     "zahrádkářských chat.", {}, false, kDecree295of1995, kDecree540of2002},
    {"9", utMez, 9, -10, "Zastavěného i příslušejícího k rekreační chatě s výměrou menší než 400 m2 v osadě, kromě "
     "zahrádkářských osad", {}, false, kDecree540of2002, 0},
    {"10", utMez, 10, -35, "Zastavěného i příslušejícího k zahrádkářské chatě v osadě, kromě chatových "
     "osad", {}, false, kDecree540of2002, kDecree640of2004},
}};

// Items 1 to 3 of 182/1988 to 611/1992.
constexpr std::array<TRadek, 3> kZacatek3Z1988{{
    {"1.", utHodnota, 1, -7, "Přístup po nezpevněné komunikaci"},
    {"2.", utHodnota, 2, -5, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více "
     "než 200 m"},
    {"3.", utMez, 3, -4, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach aj.)"},
}};

// Item 4 of 316/1990 to 611/1992.
constexpr std::array<TRadek, 1> kSvazity3Z1990{{
    {"4.", utHodnota, 4, -3, "Svažitý pozemek orientovaný na SV, S, SZ"},
}};

// Annex of 393/1991, 110/1992 and 611/1992 from item 5.
constexpr std::array<TRadek, 12> kTabulka3Z1991{{
    {"5.", utInformace, 5, 0, "Ztížené základové podmínky", {}, true},
    {"5.1", utHodnota, 5, -5, "Svažitost terénu", {}, true},
    {"5.2", utHodnota, 5, -3, "Hladina spodní vody", {}, true},
    {"6.", utInformace, 6, 0, "Omezení užívání pozemku", {}, true},
    {"6.1", utHodnota, 6, -5, "Ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"6.2", utHodnota, 6, -3, "Chráněná krajinná oblast", {}, true},
    {"6.3", utHodnota, 6, -3, "Stavební uzávěra", {}, true},
    {"6.4", utHodnota, 6, -3, "Stavba pod povrchem pozemků oceňovaných podle §\u00A014 odst. 2", {}, true},
    {"7.", utHodnota, 7, -5, "Vzdálenost k zastávce veřejné dopravy je více než 2.5 km"},
    {"8.", utHodnota, 8, -15, "Pozemky oceňované podle §\u00A015 odst. 1, které netvoří a nebudou tvořit podle platné "
     "územně plánovací dokumentace funkční celek s jakoukoliv stavbou (území se zákazem výstavby vč. zahrádkářských "
     "chat)"},
    {"9.", utHodnota, 9, -30, "Zahrady v zahrádkových osadách"},
    {"10.", utHodnota, 10, -4, "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 m2"},
}};

// Annex of 316/1990, 589/1990 and 40/1991 from item 5.
constexpr std::array<TRadek, 12> kTabulka3Z1990{{
    {"5.", utTitulek, 5, 0, "Ztížené základové podmínky", {}, true},
    {"5.1", utHodnota, 5, -5, "svažitost terénu", {}, true},
    {"5.2", utHodnota, 5, -3, "hladina spodní vody", {}, true},
    {"6.", utTitulek, 6, 0, "Omezení užívání pozemku", {}, true},
    {"6.1", utHodnota, 6, -5, "ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)", {}, true},
    {"6.2", utHodnota, 6, -3, "chráněná krajinná oblast", {}, true},
    {"6.3", utHodnota, 6, -3, "stavební uzávěra", {}, true},
    {"6.4", utHodnota, 6, -3, "stavba pod povrchem pozemků oceňovaných podle §\u00A014 odst. 2", {}, true},
    {"7.", utHodnota, 7, -5, "Vdálenost k zastávce veřejné dopravy více než 2.5 km"},
    {"8.", utHodnota, 8, -15, "Pozemky oceňované podle §\u00A014 odst. 1, které netvoří a nebudou tvořit podle platné "
     "územně plánovací dokumentace funkční celek s jakoukoliv stavbou (území se zákazem stavby vč. zahrádkářských "
     "chat)"},
    {"9.", utHodnota, 9, -30, "Zahrady v zahrádkových osadách"},
    {"10.", utHodnota, 10, -4, "Úhrnná výměra pozemků náležejících k rekreačnímu objektu je menší než 400 m2"},
}};

// Annex of 182/1988 from item 4.
constexpr std::array<TRadek, 7> kTabulka3Z1988{{
    {"4.", utHodnota, 4, -3, "Orientace pozmeku na SV, S a SZ"},
    {"5.", utInformace, 5, 0, "Ztížené základové podmínky", {}, true},
    {"5.1", utHodnota, 5, -3, "- svažitost terénu", {}, true},
    {"5.2", utHodnota, 5, -3, "- hladina spodní vody", {}, true},
    {"6.", utHodnota, 6, -3, "Omezení užívání pozemku (např. pozemek v ochranném pásmu, chráněná krajinná oblast)"},
    {"7.", utHodnota, 7, -3, "Vdálenost k zastávce veřejné dopravy více než 2.5 km"},
    {"8.", utHodnota, 8, -4, "Úhrnná výměra pozemků náležejících k rekreačnímu objektu je menší než 400 m2"},
}};
// clang-format on

constexpr auto kMesta17 = RadkyMest(17, utMez, {"17.1", "17.2", "17.3", "17.4"}, {250, 200, 165, 125});
// The group must equal that of kSilnice12, whose heading these rows follow. Prague gets -30, Brno
// and the other towns of kMestaT1 -20, the towns of 12.3 -10 and the remaining municipalities -5.
constexpr auto kMesta12 = RadkyMest(12, utHodnota, {"12.1", "12.2", "12.3", "12.4"}, {-30, -20, -10, -5});
// A group of its own, so a choice under item 13 does not exclude one under item 12. The rates are
// -25, -15, -10 and -5, thus milder than item 12 in the first two grades and equal in the last
// two.
constexpr auto kMesta13 = RadkyMest(13, utHodnota, {"13.1", "13.2", "13.3", "13.4"}, {-25, -15, -10, -5});

// Joins several tables into one sequence of rows without copying their lines; the order in the
// braces is the order of the rows. A braced list selects this overload, while a single table goes
// to the one that takes a span.
void Pridej(TPridavacUprav &Pridavac, std::initializer_list<std::span<const TRadek>> Useky) {
  // Each section goes through the span overload, so periods and town lists work the same whether a
  // table is added alone or as a section.
  for (const std::span<const TRadek> usek : Useky)
    Pridej(Pridavac, usek);
}

} // namespace

// Builds table 2. It needs fewer branches than table 1 because kTabulka2Z1994 covers 178/1994 to
// 325/2002 by the periods of its lines: 17 of the 25 have none, and under 338/2001 the second
// 10.5, 10.6 and the last wordings of 12 and 13 join them, 21 rows in all. In kTabulka2Z2002 only
// item 16 has a period, which gives 20 rows before 640/2004 and 21 under it.
void BuildBuildingLandAdjustments2Old(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  // The heading of item 17 is the last line of kTabulka2Z2006, so kMesta17 must come directly
  // after it and items 18 and 19 after the towns. The three sections give 20, 80 and 2 rows, 102
  // in all.
  if (IsDecreeAtLeast(CurrentSection(), kDecree617of2006))
    Pridej(pridavac, {kTabulka2Z2006, kMesta17, kTabulka2Z2006Konec});
  else if (IsDecreeAtLeast(CurrentSection(), kDecree540of2002))
    Pridej(pridavac, kTabulka2Z2002);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree178of1994))
    Pridej(pridavac, kTabulka2Z1994);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree393of1991))
    Pridej(pridavac, kTabulka2Z1991);
  else
    Pridej(pridavac, kTabulka2Z1988);
  // Stands outside the chain so that it follows the rows of whichever table was chosen.
  pridavac.Dokonci();
}

// Builds table 3. One table serves 178/1994 to 640/2004 through periods: item 8 is -25 before
// 295/1995 and then -15 in three successive wordings, and item 10 exists only from 540/2002 to
// before 640/2004. The older decrees are put together from shared pieces: 182/1988 words item 4
// differently, so it skips kSvazity3Z1990 and has 3 + 7 = 10 rows, while 316/1990 and 393/1991
// have 3 + 1 + 12 = 16.
void BuildBuildingLandAdjustments3Old(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  // Each heading must directly precede its own towns, so the sections alternate. Every heading is
  // one row and every town section 80, which makes 162 rows.
  if (IsDecreeAtLeast(CurrentSection(), kDecree617of2006))
    Pridej(pridavac, {kSilnice12, kMesta12, kSilnice13, kMesta13});
  else if (IsDecreeAtLeast(CurrentSection(), kDecree178of1994))
    Pridej(pridavac, kTabulka3Z1994);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree393of1991))
    Pridej(pridavac, {kZacatek3Z1988, kSvazity3Z1990, kTabulka3Z1991});
  else if (IsDecreeAtLeast(CurrentSection(), kDecree316of1990))
    Pridej(pridavac, {kZacatek3Z1988, kSvazity3Z1990, kTabulka3Z1990});
  else
    Pridej(pridavac, {kZacatek3Z1988, kTabulka3Z1988});
  // As in the other two tables, each branch only adds rows and leaves the closing call to this
  // line; a new branch should do the same.
  pridavac.Dokonci();
}
