#include "decree/annex/uUpravyPozemkuPred2008.h"

#include "decree/annex/uMestaPriloh.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"

#include <array>
#include <span>

namespace {

using TMesta = std::span<const char *const>;
using namespace MestaPriloh;

// One line of an annex table. With Mesta the line is one row per town, all
// under the line's label and value; Text then precedes the towns when set.
struct TRadek {
  const char *Cislo;
  TUpravaTyp Typ;
  int Skupina;
  double Hodnota;
  const char *Text;
  TMesta Mesta = {};
  // Rows that may be applied together with the others of their group.
  bool Spolecne = false;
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
constexpr std::array<const char *, 6> kMesta1991{"V Českém Krumlově", "Jáchymově",   "Jeseníku",
                                                 "Luhačovicích",      "Poděbradech", "Teplicích"};
constexpr const char *kSidlo1991 = "Jde-li o samostatné sídlo nebo část obce, které nejsou s obcí stavebně srostlé";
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
constexpr std::array<const char *, 7> kMesta2000{"V Českém Krumlově", "Jáchymově", "Karviné", "Luhačovicích",
                                                 "Poděbradech",       "Teplicích", "Jeseníku"};
constexpr std::array<TRadek, 5> kVarianta2000{{
    {"1", utTitulek, 1, 0, kOkraj2000},
    {"1.1", utMez, 1, -50, "V hl. městě Praze"},
    {"1.2", utMez, 1, -40, nullptr, kMestaLazne1991},
    {"1.3", utMez, 1, -30, nullptr, kMesta2000},
    {"1.4", utMez, 1, -20, "V ostatních obcích"},
}};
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
constexpr std::array<const char *, 9> kMesta2001{
    "V Českém Krumlově", "Jáchymově", "Karviné",   "Luhačovicích",
    "Poděbradech",       "Jeseníku",  "Teplicích", "v ostatních okresních městech",
    "Havířově"};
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
constexpr const char *kOkresni2002 = "v ostatních městech, která k 31. prosinci 2002 byla sídly okresních úřadů";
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

void Pridej(TPridavacUprav &Pridavac, const TRadek &Radek, const char *Text) {
  Pridavac.Pridej(Radek.Skupina, !Radek.Spolecne, Radek.Typ, QString::fromUtf8(Radek.Cislo), QString::fromUtf8(Text),
                  Radek.Hodnota);
}

void Pridej(TPridavacUprav &Pridavac, std::span<const TRadek> Radky) {
  for (const TRadek &r : Radky) {
    if (r.Text != nullptr)
      Pridej(Pridavac, r, r.Text);
    for (const char *mesto : r.Mesta)
      Pridej(Pridavac, r, mesto);
  }
}

} // namespace

void BuildBuildingLandAdjustments1Old(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  if (IsDecreeAtLeast(kDecree617of2006)) {
    Pridej(pridavac, kVarianta2006);
  } else if (IsDecreeAtLeast(kDecree540of2002)) {
    Pridej(pridavac, kVarianta2002);
    if (IsDecreeLaterThan(kDecree452of2003))
      Pridej(pridavac, kSportoviste2004);
  } else if (IsDecreeAtLeast(kDecree173of2000)) {
    Pridej(pridavac, IsCurrentDecree(kDecree173of2000) ? std::span<const TRadek>(kVarianta2000) : kVarianta2001);
  } else if (IsDecreeAtLeast(kDecree178of1994)) {
    Pridej(pridavac, kVarianta1994);
  } else if (IsDecreeAtLeast(kDecree393of1991)) {
    Pridej(pridavac, kVarianta1991);
  } else if (IsDecreeAtLeast(kDecree316of1990)) {
    Pridej(pridavac, kVarianta1990);
  } else {
    Pridej(pridavac, kVarianta1988);
  }
  pridavac.Dokonci();
}
