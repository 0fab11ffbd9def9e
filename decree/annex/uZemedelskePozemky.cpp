/*
 * Fills lists of annex rows for farm land: surcharges and deductions, base prices, the position
 * coefficient, lowest prices, the price reduction and the coefficient K5. The wording and figures
 * sit in constant tables, and the builders pick among them by comparing the decree of
 * CurrentSection() with fixed decrees, so the same call gives other rows once the current section
 * falls under another decree. Each builder wraps the caller's Rows in a TPridavacUprav, adds rows
 * in display order and calls Dokonci after the last one. Rows whose text depends on the decree, or
 * carries a number kept elsewhere, are stored unfinished and completed just before they are added.
 */
#include "decree/annex/uZemedelskePozemky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

#include <array>
#include <span>

namespace {

using TRadek = TRadekPrilohy;

// ---------------------------------------------------------------- adjustments of agricultural land

// Item 1 of the annex on agricultural land of the decrees before 173/2000
// (the surcharges for land in and around towns).
constexpr std::array<TRadek, 15> kPolozka1Do2000{{
    {"1.", utTitulek, 1, true, 0,
     "Jde-li o pozemky ve vlastním území města nebo obce a v jejich okolí všechna katastrální území, jejichž "
     "kterákoliv část se nachází do níže určené vzdálenosti od nejblíže položeného bodu na hranici vlastního území "
     "města nebo obce:"},
    {"1.1.1", utHodnota, 1, true, 560, "hlavní město Praha - vlastní území"},
    {"1.1.2", utHodnota, 1, true, 280, "hlavní město Praha - okolí do 7 km"},
    {"1.2.1", utHodnota, 1, true, 310, "města nad 250 tis. obyvatel - vlastní území"},
    {"1.2.2", utHodnota, 1, true, 155, "města nad 250 tis. obyvatel - okolí do 5 km"},
    {"1.3.1", utHodnota, 1, true, 250, "města se 100 - 250 tis. obyvatel - vlastní území"},
    {"1.3.2", utHodnota, 1, true, 125, "města se 100 - 250 tis. obyvatel - okolí do 4 km"},
    {"1.4.1", utHodnota, 1, true, 200, "města s 50 - 100 tis. obyvatel - vlastní území"},
    {"1.4.2", utHodnota, 1, true, 100, "města s 50 - 100 tis. obyvatel - okolí do 3 km"},
    {"1.5.1", utHodnota, 1, true, 160, "města s 20 - 50 tis. obyvatel - vlastní území"},
    {"1.5.2", utHodnota, 1, true, 80, "města s 20 - 50 tis. obyvatel - okolí do 2 km"},
    {"1.6.1", utHodnota, 1, true, 130, "města s 5 - 20 tis. obyvatel - vlastní území"},
    {"1.6.2", utHodnota, 1, true, 65, "města s 5 - 20 tis. obyvatel - okolí do 1 km"},
    {"1.7.1", utHodnota, 1, true, 110, "města a obce se 2 - 5 tis. obyvatel - vlastní území"},
    {"1.7.2", utHodnota, 1, true, 55, "města a obce se 2 - 5 tis. obyvatel - sousední katastrální území"},
}};

// Item 1 of the annex on agricultural land from 173/2000. Row "1.7.2" is
// completed below: 173/2000 words its end differently.
constexpr std::array<TRadek, 21> kPolozka1Od2000{{
    {"1.", utTitulek, 1, true, 0,
     "Jde-li o pozemky na území obce nebo obcí sousedních nebo v jejich okolí ve všech katastrálních územích, "
     "jejichž kterákoli část se nachází do níže určené vzdálenosti od nejblíže položeného bodu na hranici území "
     "obce:"},
    {"1.1.1", utHodnota, 1, true, 560, "hlavní město Praha - území hlavního města"},
    {"1.1.2", utHodnota, 1, true, 280, "hlavní město Praha - území sousedních obcí"},
    {"1.1.3", utHodnota, 1, true, 140, "hlavní město Praha - katastrální území v okolí do 7 km"},
    {"1.2.1", utHodnota, 1, true, 320, "obce nad 250 tis. obyvatel - území obce"},
    {"1.2.2", utHodnota, 1, true, 160, "obce nad 250 tis. obyvatel - území sousedních obcí"},
    {"1.2.3", utHodnota, 1, true, 80, "obce nad 250 tis. obyvatel - katastrální území v okolí do 5 km"},
    {"1.3.1", utHodnota, 1, true, 240, "obce se 100 - 250 tis. obyvatel - území obce"},
    {"1.3.2", utHodnota, 1, true, 120, "obce se 100 - 250 tis. obyvatel - území sousedních obcí"},
    {"1.3.3", utHodnota, 1, true, 60, "obce se 100 - 250 tis. obyvatel - katastrální území v okolí do 4 km"},
    {"1.4.1", utHodnota, 1, true, 200, "obce s 50 - 100 tis. obyvatel - území obce"},
    {"1.4.2", utHodnota, 1, true, 100, "obce s 50 - 100 tis. obyvatel - území sousedních obcí"},
    {"1.4.3", utHodnota, 1, true, 50, "obce s 50 - 100 tis. obyvatel - katastrální území v okolí do 3 km"},
    {"1.5.1", utHodnota, 1, true, 160, "obce s 25 - 50 tis. obyvatel - území obce"},
    {"1.5.2", utHodnota, 1, true, 80, "obce s 25 - 50 tis. obyvatel - území sousedních obcí"},
    {"1.6.1", utHodnota, 1, true, 120, "obce s 10 - 25 tis. obyvatel - území obce"},
    {"1.6.2", utHodnota, 1, true, 60, "obce s 10 - 25 tis. obyvatel - území sousedních obcí"},
    {"1.7.1", utHodnota, 1, true, 80, "obce s 5 - 10 tis. obyvatel - území obce"},
    {"1.7.2", utHodnota, 1, true, 40, "obce s 5 - 10 tis. obyvatel - "},
    {"1.8.1", utHodnota, 1, true, 40, "obce s 2 - 5 tis. obyvatel - území obce"},
    {"1.8.2", utHodnota, 1, true, 20, "obce s 2 - 5 tis. obyvatel - sousední katastrální území"},
}};
// Zero-based index of row "1.7.2" in kPolozka1Od2000: the heading is 0, "1.1.1" is 1, "1.7.1" is
// 17 and "1.7.2" is 18. Inserting or removing a row above it shifts the index, and the completed
// ending would then be attached to the wrong row.
constexpr std::size_t kRadek172 = 18;

// The note on land cut off from the municipality: the coefficient 0.65 also
// stands in its text. From 127/1999 to 325/2002 (A), from 540/2002 (B).
constexpr double kKoefOddeleneho = 0.65;
// Used from 127/1999 until 173/2000 takes over. The text stops right before the number, with a
// trailing space, because PridejPoznamkuOddeleneho appends the coefficient and the full stop.
constexpr const char *kPoznamkaOddelenehoA =
    "Je-li oceňovaný zemědělský pozemek v katastrálním území, které je oddělené např. územím jiné obce od vlastního "
    "území, upraví se příslušná přirážka podle položky č. 1 koeficientem ";
// Used from 173/2000 up to the last decree before 540/2002. It differs from the A text only in the
// missing space in "č.1".
constexpr const char *kPoznamkaOddelenehoB =
    "Je-li oceňovaný zemědělský pozemek v katastrálním území, které je oddělené např. územím jiné obce od vlastního "
    "území, upraví se příslušná přirážka podle položky č.1 koeficientem ";
// Used from 540/2002 on; here the land is cut off from the rest of the same municipality's
// territory rather than from its own core territory.
constexpr const char *kPoznamkaOddelenehoC =
    "Je-li oceňovaný zemědělský pozemek v katastrálním území, které je oddělené územím jiné obce od ostatního "
    "území téže obce, upraví se příslušná přirážka podle položky č.1 koeficientem ";

// Items 2 and the heading of item 3 (deductions for distance and reduced use).
constexpr std::array<TRadek, 6> kPolozka2{{
    {"2.", utTitulek, 2, true, 0,
     "Jde-li o pozemky, jejichž vzdálenost od nejbližších míst souvisle zastavěné části obce je:"},
    {"2.1", utHodnota, 2, true, -3, "2-3 km"},
    {"2.2", utHodnota, 2, true, -6, "3-4 km"},
    {"2.3", utHodnota, 2, true, -10, "4-5 km"},
    {"2.4", utHodnota, 2, true, -15, "nad 5 km"},
    {"3.", utTitulek, 3, false, 0, "Jde-li o pozemky, jejichž zemědělské využití je prokazatelně sníženo:"},
}};

// Rows 3.1 and 3.2 before 456/2008 (before the principles of 30.1.2009);
// 127/1999 lengthens the end of 3.1.
constexpr std::array<TRadek, 2> kPolozka31Do2008{{
    {"3.1", utMez, 3, false, -15, "- zvýšenou balvanovitostí nebo jinými pevnými překážkami"},
    {"3.2", utMez, 3, false, -25,
     "- zvýšeným výskytem stožárů elektrického vedení (6 a více sloupů nebo stožárů na 1 ha z.p.)"},
}};
// Ending of row 3.1 for decrees before 127/1999. It begins with a comma because it is joined
// directly to the table text, with no separator added.
constexpr const char *kKonec31Do1999 = ", kromě dále uvedených";
constexpr const char *kKonec31Od1999 = " (např. šachet kanalizačních sběračů apod.), kromě dále uvedených";

// Both rows are complete here, so unlike kPolozka31Do2008 they are added without any ending. The
// limits stay at -15 and -25; what changes is the wording, such as 4 instead of 6 poles per
// hectare in row 3.2.
constexpr std::array<TRadek, 2> kPolozka31Od2008{{
    {"3.1", utMez, 3, false, -15,
     "- zvýšenou balvanitostí (např. 4 a více výčnělků mateční horniny nad povrch pozemku na 1 ha z.p.) nebo jinými "
     "pevnými překážkami (např. šachet kanalizačních sběračů apod.), kromě dále uvedených"},
    {"3.2", utMez, 3, false, -25,
     "- zvýšeným výskytem stožárů elektrovodných zařízení (4 a více sloupů nebo stožárů na 1 ha z.p.)"},
}};

// Kept apart from rows 3.1 and 3.2 because these two are the same under every decree, while the
// rows before them change.
constexpr std::array<TRadek, 2> kPolozka33{{
    {"3.3", utMez, 3, false, -35, "- potřebou odvodnění"},
    {"3.4", utMez, 3, false, -30,
     "- lokalizací ve zvláště chráněných územích se zvýšenou ochranou životního prostředí"},
}};

// From 279/1997.
constexpr std::array<TRadek, 2> kPolozka35{{
    {"3.5", utMez, 3, false, -15, "- vlivem imisního zatížení - při středním znečištění"},
    {"3.5", utMez, 3, false, -20, "- vlivem imisního zatížení - při silném znečistění"},
}};

// From 617/2006: land next to a forest.
constexpr std::array<TRadek, 4> kPoznamkaLes{{
    {"Pozn.:", utTitulek, 4, true, 0,
     "U zemědělského pozemku bezprostředně sousedícího s lesním pozemkem s lesním porostem lze základní cenu podle "
     "bonitované půdně ekologické jednotky v důsledku zastínění a odčerpávání vody i živin lesním porostem snížit v "
     "pásu do šířky\u00A020\u00A0m\u00A0o:"},
    {"a)", utMez, 4, true, -60, "při sklonu oceňovaného pozemku k jihu"},
    {"b)", utMez, 4, true, -40, "při jeho východní a západní orientaci"},
    {"c)", utMez, 4, true, -20, "při jeho severní expozici"},
}};

// Adds the note as a coefficient row in group 1, next to the item 1 surcharges it modifies. The
// number printed in the text and the value of the row both come from kKoefOddeleneho, so they
// can't drift apart. Text has to end where the number belongs.
void PridejPoznamkuOddeleneho(TPridavacUprav &Pridavac, const char *Text) {
  Pridavac.Pridej(1, true, utKoef, QStringLiteral("Pozn.:"),
                  QString::fromUtf8(Text) + CisloVTextu(2, kKoefOddeleneho) + QStringLiteral("."), kKoefOddeleneho);
}

// ---------------------------------------------------------------- base price

constexpr const char *kZakladniCena = "Průměrná základní cena zěmědělského pozemku v katastrálním území ";

// The fixed prices of unusable and other land: 173/2000 to 325/2002,
// 127/1999, 279/1997, 295/1995, and 178/1994 with the decrees before it.
// 127/1999 and 173/2000 word them alike but number the paragraphs apart.
struct TPevneCeny {
  // Paragraph label shown with the row. It is stored per period because the same wording appears
  // under "3)" in one period and "2)" in another.
  const char *Cislo1;
  // Price per m2 handed on as the value of the row. The text beside it spells out the same amount
  // by hand, for example 0.7 next to "0.70 Kč/m2", so a changed price has to be changed in both
  // places.
  double Cena1;
  const char *Text1;
  const char *Cislo2;
  double Cena2;
  const char *Text2;
};
// Shared by the first two entries of kPevneCeny, so an edit here changes the wording of both
// periods.
constexpr const char *kNevyuzitelny1999 =
    "Hospodářsky nevyužitelný pozemek a neplodná půda, jako je například roklina, mez s kamením, ochranná hráz, "
    "skála, močál, bažina, se oceňuje cenou 0.70 Kč/m2.";
constexpr const char *kOstatni1999 =
    "Pozemek neuvedený v odstavcích 2 a 3 a pozemek, který prokazatelně není stavebním, zemědělským a lesním "
    "pozemkem ani pozemkem vodní nádrže a ostatní vodní plochy, se oceňuje cenou 7 Kč/m2.";
// Ordered from the newest period to the oldest, and ObdobiPevnychCen returns positions in this
// order. Adding or moving an entry means adjusting the returned numbers as well.
constexpr std::array<TPevneCeny, 5> kPevneCeny{{
    {"3)", 0.7, kNevyuzitelny1999, "4)", 7, kOstatni1999},
    {"2)", 0.7, kNevyuzitelny1999, "3)", 7, kOstatni1999},
    {"1)", 0.5,
     "Hospodářsky nevyužitelný pozemek a neplodná půda, jako je například roklina, mez s kamením, ochranná hráz, "
     "skála, močál, bažina, se oceňuje cenou 0.50 Kč/m2.",
     "2)", 5,
     "Pozemek neuvedený v odstavci 1 a pozemek, který prokazatelně není stavebním, zemědělským a lesním pozemkem "
     "ani pozemkem vodní nádrže a ostatní vodní plochy, se oceňuje cenou 5 Kč/m2."},
    {"1)", 0.5,
     "Hospodářsky nevyužitelné pozemky a neplodná půda, například roklina, vysoká mez s kamením, ochranná hráz a "
     "skály se oceňují cenou 0.50 Kč/m2.",
     "2)", 5,
     "Pozemky neuvedené v odstavci 1 a pozemky, které nejsou stavebními, zemědělskými a lesními pozemky a vodními "
     "plochami, se oceňují cenou 5 Kč/m2."},
    {"1)", 0.5,
     "Neplodná půda, například roklina, vysoká mez s kamením, ochranná hráz, velká vodní nádrž a skály se oceňují "
     "cenou 0.50 Kč/m2.",
     "2)", 5,
     "Pozemky neuvedené v odstavci 1 a pozemky, které nejsou stavebními, zemědělskými a lesními pozemky, se "
     "oceňují cenou 5 Kč/m2."},
}};

// Gives the index into kPevneCeny, from 0 to 4, for the decree of the current section. The tests
// run from the newest threshold to the oldest and the first match wins, so their order matters:
// with the 178/1994 test first, every later decree would end up at 3.
std::size_t ObdobiPevnychCen() {
  // The comparison is strict, so a decree named in a test belongs to the next period down.
  // 127/1999 itself fails here, passes the 279/1997 test and gets 1; 178/1994 fails all four and
  // gets 4.
  if (IsDecreeLaterThan(CurrentSection(), kDecree127of1999))
    return 0;
  if (IsDecreeLaterThan(CurrentSection(), kDecree279of1997))
    return 1;
  if (IsDecreeLaterThan(CurrentSection(), kDecree295of1995))
    return 2;
  if (IsDecreeLaterThan(CurrentSection(), kDecree178of1994))
    return 3;
  return 4;
}

// ---------------------------------------------------------------- position coefficient

// The coefficient of agricultural land by its position before 364/2010 and
// from 364/2010 (then with the coefficient Kp of annex 39).
constexpr std::array<TRadek, 3> kUmisteniDo2010{{
    {"4)", utTitulek, 1, true, 0,
     "Cena pozemku ..., se zjistí jako součin ceny uvedené v §\u00A028 odst. 1 písm. a) až l), jeho výměry v m2 a"},
    {"a)", utHodnota, 1, true, 0.09, "koeficientu 0.09, jde-li o pozemek v zastavěném území a v zastavitelné ploše"},
    {"b)", utHodnota, 1, true, 0.06, "koeficientu 0.06, jde-li o pozemek v nezastavěném území"},
}};
// Only the 0.06 row for land outside built-up territory remains, and it has no letter because
// there is no second case to tell it from.
constexpr std::array<TRadek, 2> kUmisteniOd2010{{
    {"4)", utTitulek, 1, true, 0,
     "Cena pozemku ..., se zjistí jako součin ceny uvedené v §\u00A028 odst. 1 písm. a) až l), jeho výměry v m2, "
     "koeficientu Kp z přílohy č. 39 a"},
    {"", utHodnota, 1, true, 0.06, "koeficientu 0.06, jde-li o pozemek v nezastavěném území"},
}};

// ---------------------------------------------------------------- minimum prices of building land

// The price closes each value row's text, with the currency per m2 after it.
constexpr std::array<TRadek, 4> kMinimalniCeny{{
    {"", utTitulek, 1, true, 0,
     "Jde-li o pozemek zapsaný v evidenci nemovitostí jako zemědelská půda nebo lesní pozemek, je nejnizší cenou:"},
    {"-", utHodnota, 1, true, 6.2,
     "cena pozemku vedeného v evidenci nemovitostí jako orná půda, ovocný sad, vinice nebo chmelnice činí "},
    {"-", utHodnota, 1, true, 3.2, "cena pozemku vedeného v evidenci nemovitostí jako louka nebo pastvina činí "},
    {"-", utHodnota, 1, true, 3.8, "cena pozemku vedeného v evidenci nemovitostí jako lesní pozemek\r\nčiní "},
}};
// Passed to UnitSuffix together with the current section, so the unit text is obtained when the
// row is built instead of being stored in the table.
constexpr int kJednotkaKcNaM2 = 5;

// The value is negative because it is a deduction in per cent. By its text, 50 is the most that
// may be taken off, hence a limit row and not a fixed value.
constexpr TRadek kSnizeniCeny{"-",  utMez, 1,
                              true, -50,   "Na základě věcného zdůvodnění lze cenu snížit až o 50\u00A0%."};

// ---------------------------------------------------------------- location coefficient K5

// K5 by municipality group: before 540/2002, from 540/2002, from 441/2013.
constexpr std::array<TRadek, 5> kK5Do2002{{
    {"", utInterval, 1, true, 1.2, "Praha, Brno, Ostrava (1.20-1.25)", 1.25},
    {"", utInterval, 1, true, 1.1,
     "Ostatní statutární města a lázeňská místa - Běloves, Bílina, Jeseník, Karlovy Vary, Mariánské Lázně, "
     "Poděbrady, Teplice v Čechách (1.10-1.15)",
     1.15},
    {"", utHodnota, 1, true, 1.05, "Okresní města a ostatní lázeňská místa (1.05)"},
    {"", utHodnota, 1, true, 1, "Ostatní města (1.00)"},
    {"", utHodnota, 1, true, 0.85, "Ostatní obce (0.85)"},
}};
// The first four rows of 540/2002 stay in 441/2013, which splits the other
// municipalities by population.
constexpr std::array<TRadek, 4> kK5Od2002{{
    {"", utInterval, 1, true, 1.2, "Praha, Brno, Ostrava (1.20-1.25)", 1.25},
    {"", utInterval, 1, true, 1.1, "Ostatní statutární města a lázeňská místa typu A (1.10-1.15)", 1.15},
    {"", utHodnota, 1, true, 1.05,
     "Města, která byla k 31. prosinci 2002 sídly okresních úřadů a ostatní lázeňská místa typu B (1.05)"},
    {"", utHodnota, 1, true, 1, "Ostatní města (1.00)"},
}};
// Held apart from kK5Od2002 so that the four shared rows needn't be repeated for 441/2013, where
// two rows replace this one.
constexpr TRadek kK5OstatniObce2002{"", utHodnota, 1, true, 0.85, "Ostatní obce (0.85)"};
constexpr std::array<TRadek, 2> kK5OstatniObce2013{{
    {"", utHodnota, 1, true, 0.9, "Ostatní obce s 1001 obyvatel a více (0.90)"},
    {"", utHodnota, 1, true, 0.8, "Ostatní obce do 1000 obyvatel včetně (0.80)"},
}};

} // namespace

// Appends item 1 with its note and, unless LocationOnly is set, the deductions of items 2 and 3
// and the forest note. Decrees before 127/1999 get item 1 without the note on cut-off land.
void BuildFarmLandAdjustmentRows(bool LocationOnly, TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000)) {
    PridejRadky(pridavac, kPolozka1Do2000);
    if (IsDecreeAtLeast(CurrentSection(), kDecree127of1999))
      PridejPoznamkuOddeleneho(pridavac, kPoznamkaOddelenehoA);
  } else {
    // Walks by index instead of adding the whole table at once, because row kRadek172 ends in "- "
    // and needs its ending: neighbouring municipalities under 173/2000 itself, neighbouring
    // cadastral areas under any later decree.
    for (std::size_t i = 0; i < kPolozka1Od2000.size(); ++i) {
      const TRadek &r = kPolozka1Od2000[i];
      if (i == kRadek172)
        PridejRadek(pridavac, r,
                    QString::fromUtf8(r.Text) + (IsCurrentDecree(CurrentSection(), kDecree173of2000)
                                                     ? QStringLiteral("území sousedních obcí")
                                                     : QStringLiteral("sousední katastrální území")));
      else
        PridejRadek(pridavac, r);
    }
    PridejPoznamkuOddeleneho(pridavac, IsDecreeEarlierThan(CurrentSection(), kDecree540of2002) ? kPoznamkaOddelenehoB
                                                                                               : kPoznamkaOddelenehoC);
  }
  // The note on cut-off land is added before this test, since it modifies the item 1 surcharges
  // and is therefore needed in the location-only list too.
  if (!LocationOnly) {
    PridejRadky(pridavac, kPolozka2);
    // Under a principles regime the change of wording is dated by the principles of 30.1.2009,
    // otherwise by decree 456/2008. The flag is kept because the forest note below depends on it
    // as well.
    const bool principy = IsPrinciplesRegimeInForce(CurrentSection());
    const bool prvniZneni = principy ? IsDecreeEarlierThan(CurrentSection(), kPrinciples30Jan2009)
                                     : IsDecreeEarlierThan(CurrentSection(), kDecree456of2008);
    if (prvniZneni) {
      // Reached only for the older wording. Under 279/1997, for example, prvniZneni is true and
      // the decree precedes 127/1999, so row 3.1 ends with ", kromě dále uvedených" and lacks the
      // example of sewer shafts.
      const char *konec = IsDecreeEarlierThan(CurrentSection(), kDecree127of1999) ? kKonec31Do1999 : kKonec31Od1999;
      PridejRadek(pridavac, kPolozka31Do2008[0],
                  QString::fromUtf8(kPolozka31Do2008[0].Text) + QString::fromUtf8(konec));
      // Row 3.2 is already complete in the table; only row 3.1 needs an ending.
      PridejRadek(pridavac, kPolozka31Do2008[1]);
    } else {
      PridejRadky(pridavac, kPolozka31Od2008);
    }
    PridejRadky(pridavac, kPolozka33);
    // The two rows added here share the number "3.5" and differ in text and limit, -15 for medium
    // and -20 for heavy pollution, so a row can't be identified by its number alone.
    if (IsDecreeLaterThan(CurrentSection(), kDecree295of1995))
      PridejRadky(pridavac, kPolozka35);
    // The forest note is left out under a principles regime, whatever the decree.
    if (!principy && IsDecreeLaterThan(CurrentSection(), kDecree640of2004))
      PridejRadky(pridavac, kPoznamkaLes);
  }
  pridavac.Dokonci();
}

// Adds either one row with the average price of a cadastral area or two rows with fixed prices.
// AreaName and AveragePrice matter only in the first case and are ignored in the second.
// AveragePrice is passed on unchecked, so a zero shows up as a row with value 0.
void BuildFarmLandBasePriceRows(const QString &AreaName, TPoleUpravy &Rows, double AveragePrice) {
  TPridavacUprav pridavac(Rows);
  // The principles test has to stay in this condition: it sends every principles regime to the
  // average price without consulting the decree, so the fixed prices are reached only by decrees
  // up to 325/2002.
  if (IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeLaterThan(CurrentSection(), kDecree325of2002)) {
    QString nazev = AreaName;
    // Non-breaking spaces keep a name of several words together when the text is wrapped. The work
    // is done on a copy because AreaName is const.
    nazev.replace(QLatin1Char(' '), QChar(0x00A0));
    pridavac.Pridej(1, true, utHodnota, QString(),
                    QString::fromUtf8(kZakladniCena) + QLatin1Char('"') + nazev + QLatin1Char('"'), AveragePrice);
  } else {
    const TPevneCeny &c = kPevneCeny[ObdobiPevnychCen()];
    PridejRadek(pridavac, {c.Cislo1, utHodnota, 1, true, c.Cena1, c.Text1});
    PridejRadek(pridavac, {c.Cislo2, utHodnota, 1, true, c.Cena2, c.Text2});
  }
  pridavac.Dokonci();
}

// Before 364/2010 the user gets a choice between 0.09 and 0.06; from then on only 0.06 is offered,
// under a heading that also names the coefficient Kp.
void BuildFarmLandLocationCoefficientRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree364of2010))
    PridejRadky(pridavac, kUmisteniDo2010);
  else
    PridejRadky(pridavac, kUmisteniOd2010);
  pridavac.Dokonci();
}

// Takes the printed price from the value of the row, unlike the fixed prices above, whose texts
// contain it. Changing Hodnota in kMinimalniCeny is therefore enough to change both.
void BuildBuildingLandMinimumPriceRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  PridejRadek(pridavac, kMinimalniCeny[0]);
  // Starts at 1 because entry 0 is the heading, already added above without a price.
  for (std::size_t i = 1; i < kMinimalniCeny.size(); ++i) {
    const TRadek &r = kMinimalniCeny[i];
    // The stored text ends in "činí ", so the first row becomes that text, then 6.2 as formatted
    // by FormatNumber, then the unit and a full stop.
    PridejRadek(pridavac, r,
                QString::fromUtf8(r.Text) + FormatNumber(2, false, 2, r.Hodnota) +
                    UnitSuffix(kJednotkaKcNaM2, CurrentSection()) + QStringLiteral("."));
  }
  pridavac.Dokonci();
}

void BuildLandPriceReductionRow(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  PridejRadek(pridavac, kSnizeniCeny);
  pridavac.Dokonci();
}

// Gives five rows before 441/2013 and six from then on, when the 0.85 row gives way to 0.90 and
// 0.80. Interval rows hold the lower bound as their value and the upper bound after the text, such
// as 1.2 and 1.25; the bounds are also written out in the text and must be kept in step.
void BuildLocationCoefficientK5Rows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    PridejRadky(pridavac, kK5Do2002);
  else {
    PridejRadky(pridavac, kK5Od2002);
    // Runs only for 540/2002 and later, so this single comparison is enough to separate the two
    // remaining periods.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
      PridejRadek(pridavac, kK5OstatniObce2002);
    else
      PridejRadky(pridavac, kK5OstatniObce2013);
  }
  pridavac.Dokonci();
}
