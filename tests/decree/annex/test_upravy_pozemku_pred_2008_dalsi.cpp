// Tables 2 and 3 of the building-land adjustments before 3/2008, by decree period.

#include "decree/annex/uUpravyPozemkuPred2008.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Checks the second and third table of adjustments for each decree. OverObdobi compares a whole
// table with its entry in kObdobi2 or kObdobi3: size, end rows, combinable labels and number of
// surcharges. OverMesta walks the blocks of 80 town rows that 617/2006 brings, and the remaining
// tests pick single rows by label through Radek and Radky. Those two return pointers or references
// into the table they are given, so the table has to outlive their use.
TPoleUpravy Tabulka2(int Decree) { return RadkyPredpisu(Decree, BuildBuildingLandAdjustments2Old); }
TPoleUpravy Tabulka3(int Decree) { return RadkyPredpisu(Decree, BuildBuildingLandAdjustments3Old); }

// The pointers refer to rows inside Pole and dangle once it is gone. Tests also subtract them or
// step to the next row, which relies on the rows lying side by side in table order.
std::vector<const TUprava *> Radky(const TPoleUpravy &Pole, const char *Cislo) {
  std::vector<const TUprava *> radky;
  for (const TUprava &r : Pole)
    if (r.Cislo == QString::fromUtf8(Cislo))
      radky.push_back(&r);
  return radky;
}

// For labels that must occur exactly once. The check is not fatal, because gtest's fatal macros
// need a function returning void; a missing row therefore yields an empty static one, and the
// caller's comparisons go on without a dangling reference. With duplicates the first row is
// returned after the failure is recorded. A table built inside the same EXPECT expression lives
// until that comparison is done.
const TUprava &Radek(const TPoleUpravy &Pole, const char *Cislo) {
  const std::vector<const TUprava *> radky = Radky(Pole, Cislo);
  EXPECT_EQ(radky.size(), 1u) << Cislo;
  static const TUprava kZadny{};
  return radky.empty() ? kZadny : *radky.front();
}

// The labels of the rows that may be applied together with others.
QString Spolecne(const TPoleUpravy &Pole) {
  // Labels are joined in table order and repeated if they repeat, so one string comparison pins
  // which rows combine, their order and their number.
  QStringList cisla;
  for (const TUprava &r : Pole)
    if (!r.ExkluzivniVyber)
      cisla << r.Cislo;
  return cisla.join(QLatin1Char(' '));
}

// Filled by position. Unlike the end rows of table 1, these have no expected kind; OverObdobi
// checks the kinds by general rules instead.
struct TObdobi {
  int Decree;
  std::size_t Pocet;
  const char *PrvniCislo;
  const char *PrvniText;
  const char *PosledniCislo;
  double PosledniHodnota;
  const char *PosledniText;
  // Labels separated by single spaces, written exactly as in the table, dots included, because the
  // string is compared as a whole.
  const char *Spolecne;
  // Rows that raise the price; every other row lowers it or carries 0.
  int Prirazky;
};

constexpr const char *kPristup = "Přístup po nezpevněné komunikaci";
constexpr const char *kPristup1994 =
    "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový porvch)";
// Differs from kPristup1994 only in the spelling of the last word. Both are compared letter by
// letter, so they must stay separate.
constexpr const char *kPristup2002 =
    "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový povrch)";
constexpr const char *kTridy1994 = "Pozemek na hlavních třídách, hlavních náměstích nebo ve výhodně položených částech "
                                   "obce";
constexpr const char *kTridy1999 = "Pozemek na hlavních třídách, hlavních náměstích nebo v jiných výhodně položených "
                                   "částech obce s ohledem na účel užití staveb na nich postavených nebo k jejich "
                                   "výstavbě určených";
// A heading such as "6." is listed with its sub-items, because it too is expected to be
// combinable; leaving it out would fail the comparison.
constexpr const char *kZaklady1988 = "6. 6.1 6.2 6.3 9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4";
constexpr const char *kZaklady1991 = "7. 7.1 7.2 10. 10.1 10.2 10.3 11. 11.1 11.2 11.3 11.4 13. 13.1 13.2";
constexpr const char *kZaklady1994 = "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4";
// From 540/2002 the main items lose their dot and the combinable blocks are 10 and 11 instead of 9
// and 10. The list holds through 76/2007, even though the table itself grows from 20 to 102 rows.
constexpr const char *kZaklady2002 = "10 10.1 10.2 10.3 11 11.1 11.2 11.3 11.4 11.5 11.6";

// The large numbers for 617/2006 can be added up: 19 rows before item 17, its heading, 80 town
// rows and items 18 and 19 make 102. The 80 towns and those last two items are the 82 surcharges;
// the heading carries 0.
const TObdobi kObdobi2[] = {
    {kDecree182of1988, 19, "2.", kPristup, "10.4", -5, "stavba pod povrchem pozemku", kZaklady1988, 0},
    {kDecree316of1990, 19, "2.", kPristup, "10.4", -5, "stavba pod povrchem pozemku", kZaklady1988, 0},
    {kDecree589of1990, 19, "2.", kPristup, "10.4", -5, "stavba pod povrchem pozemku", kZaklady1988, 0},
    {kDecree40of1991, 19, "2.", kPristup, "10.4", -5, "stavba pod povrchem pozemku", kZaklady1988, 0},
    {kDecree393of1991, 23, "3.", kPristup, "14.", 100,
     "Pozemek na hlavních třídách nebo hlavních náměstích v centru sídelního útvaru", kZaklady1991, 4},
    {kDecree110of1992, 23, "3.", kPristup, "14.", 100,
     "Pozemek na hlavních třídách nebo hlavních náměstích v centru sídelního útvaru", kZaklady1991, 4},
    {kDecree611of1992, 23, "3.", kPristup, "14.", 100,
     "Pozemek na hlavních třídách nebo hlavních náměstích v centru sídelního útvaru", kZaklady1991, 4},
    {kDecree178of1994, 19, "2.", kPristup1994, "13", 200, kTridy1994, kZaklady1994, 3},
    {kDecree295of1995, 19, "2.", kPristup1994, "13", 200, kTridy1994, kZaklady1994, 3},
    {kDecree279of1997, 20, "2.", kPristup1994, "13", 200, kTridy1994, "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4 10.5", 3},
    {kDecree127of1999, 20, "2.", kPristup1994, "13", 200, kTridy1999, "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4 10.5", 3},
    {kDecree173of2000, 20, "2.", kPristup1994, "13", 200, kTridy1999, "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4 10.5", 3},
    {kDecree338of2001, 21, "2.", kPristup1994, "13", 200, kTridy1999,
     "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4 10.5 10.6", 3},
    {kDecree325of2002, 21, "2.", kPristup1994, "13", 200, kTridy1999,
     "9. 9.1 9.2 9.3 10. 10.1 10.2 10.3 10.4 10.5 10.6", 3},
    {kDecree540of2002, 20, "3", kPristup2002, "15", 10, "Možnost napojení na rozvod plynu", kZaklady2002, 2},
    {kDecree452of2003, 20, "3", kPristup2002, "15", 10, "Možnost napojení na rozvod plynu", kZaklady2002, 2},
    {kDecree640of2004, 21, "3", kPristup2002, "16", 100,
     "Pozemek určený pro sportoviště nebo takto již užívaný vzhledem k jeho významu z hlediska mezinárodního a "
     "celostátního využití",
     kZaklady2002, 3},
    {kDecree617of2006, 102, "3",
     "přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový povrch)", "19", 10,
     "pozemek s možností jeho napojení na rozvod plynu", kZaklady2002, 82},
    {kDecree76of2007, 102, "3",
     "přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový povrch)", "19", 10,
     "pozemek s možností jeho napojení na rozvod plynu", kZaklady2002, 82},
};

constexpr const char *kVymera1988 = "Úhrnná výměra pozemků náležejících k rekreačnímu objektu je menší než 400 m2";
// The singular of the wording in kVymera1988; it applies from 393/1991.
constexpr const char *kVymera1991 = "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 m2";
constexpr const char *kPristupChaty1994 =
    "Přístup po nezpevněné komunikaci (nemá živičný, dlážděný nebo betonový porvch)";
// The 1994 sentence with a second one added. The shorter text stands directly in the 178/1994
// entry below, as no other decree uses it.
constexpr const char *kVymera1995 =
    "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 m2. Neuplatní se zahrádkářských chat.";
// The same text as kPristup1994. Table 3 still has it from 540/2002 to 640/2004, when table 2
// already expects kPristup2002, so the two tables need their own constants.
constexpr const char *kPristupChaty2002 =
    "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový porvch)";
constexpr const char *kOmezeni1990 = "5. 5.1 5.2 6. 6.1 6.2 6.3 6.4";
// The same rows as in kOmezeni1990, but the main labels 5 and 6 have no dot.
constexpr const char *kOmezeni1994 = "5 5.1 5.2 6 6.1 6.2 6.3 6.4";
// Adds 6.5, which accounts for the step from 15 to 16 rows at 338/2001.
constexpr const char *kOmezeni2001 = "5 5.1 5.2 6 6.1 6.2 6.3 6.4 6.5";
constexpr const char *kSilnice2006 =
    "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s polohou mimo sídelní část "
    "obce; v případě měst vyjmenovaných v příloze č. 36 jejich centrální část, "
    "zpravidla oblast č. 1, s výjimkou Ostravy, kde jde o k.ú. Moravská Ostrava";

// The last field is 0 throughout: no row of table 3 may raise the price. The 162 rows of 617/2006
// are two blocks, each an information line followed by 80 town rows.
const TObdobi kObdobi3[] = {
    {kDecree182of1988, 10, "1.", kPristup, "8.", -4, kVymera1988, "5. 5.1 5.2", 0},
    {kDecree316of1990, 16, "1.", kPristup, "10.", -4, kVymera1988, kOmezeni1990, 0},
    {kDecree589of1990, 16, "1.", kPristup, "10.", -4, kVymera1988, kOmezeni1990, 0},
    {kDecree40of1991, 16, "1.", kPristup, "10.", -4, kVymera1988, kOmezeni1990, 0},
    {kDecree393of1991, 16, "1.", kPristup, "10.", -4, kVymera1991, kOmezeni1990, 0},
    {kDecree110of1992, 16, "1.", kPristup, "10.", -4, kVymera1991, kOmezeni1990, 0},
    {kDecree611of1992, 16, "1.", kPristup, "10.", -4, kVymera1991, kOmezeni1990, 0},
    {kDecree178of1994, 15, "1", kPristupChaty1994, "9", -10,
     "Úhrnná výměra pozemku náležejícího k rekreačnímu objektu je menší než 400 m2.", kOmezeni1994, 0},
    {kDecree295of1995, 15, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni1994, 0},
    {kDecree279of1997, 15, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni1994, 0},
    {kDecree127of1999, 15, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni1994, 0},
    {kDecree173of2000, 15, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni1994, 0},
    {kDecree338of2001, 16, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni2001, 0},
    {kDecree325of2002, 16, "1", kPristupChaty1994, "9", -10, kVymera1995, kOmezeni2001, 0},
    {kDecree540of2002, 17, "1", kPristupChaty2002, "10", -35,
     "Zastavěného i příslušejícího k zahrádkářské chatě v osadě, kromě chatových osad", kOmezeni2001, 0},
    {kDecree452of2003, 17, "1", kPristupChaty2002, "10", -35,
     "Zastavěného i příslušejícího k zahrádkářské chatě v osadě, kromě chatových osad", kOmezeni2001, 0},
    {kDecree640of2004, 16, "1", kPristupChaty2002, "9", -10,
     "Zastavěného i příslušejícího k rekreační chatě s výměrou menší než 400 m2 v osadě, kromě zahrádkářských osad",
     kOmezeni2001, 0},
    {kDecree617of2006, 162, "12", kSilnice2006, "13.4", -5, "v ostatních obcích", "", 0},
    {kDecree76of2007, 162, "12", kSilnice2006, "13.4", -5, "v ostatních obcích", "", 0},
};

// Returns void so that the size check can be fatal. That check leaves only this function, not the
// calling test, so a wrong count in one decree does not keep the next ones from being checked. It
// has to come first, because front() and back() need a row.
void OverObdobi(const TObdobi &o, const TPoleUpravy &pole) {
  ASSERT_EQ(pole.size(), o.Pocet);
  EXPECT_EQ(pole.front().Cislo, QString::fromUtf8(o.PrvniCislo));
  EXPECT_EQ(pole.front().Text, QString::fromUtf8(o.PrvniText));
  EXPECT_EQ(pole.back().Cislo, QString::fromUtf8(o.PosledniCislo));
  EXPECT_EQ(pole.back().Hodnota, o.PosledniHodnota);
  EXPECT_EQ(pole.back().Text, QString::fromUtf8(o.PosledniText));
  EXPECT_EQ(Spolecne(pole), QString::fromUtf8(o.Spolecne));
  // Counts strictly positive values. Headings are held to 0 and the other rows to a value other
  // than 0 below, so whatever is not counted here is a heading or a deduction.
  EXPECT_EQ(std::count_if(pole.begin(), pole.end(), [](const TUprava &r) { return r.Hodnota > 0; }), o.Prirazky);
  for (const TUprava &r : pole) {
    EXPECT_EQ(r.Hodnota2, 0);
    EXPECT_FALSE(r.Text.isEmpty());
    // Each row has to belong to a numbered group; 0 would leave it without one.
    EXPECT_NE(r.Skupina, 0) << r.Cislo.toStdString();
    if (r.Typ == utTitulek || r.Typ == utInformace) {
      EXPECT_EQ(r.Hodnota, 0) << r.Cislo.toStdString();
    } else {
      // The reverse of the heading rule: a row that is not a heading or an information line must
      // change the price, and its kind must be one of the two that carry a value.
      EXPECT_NE(r.Hodnota, 0) << r.Cislo.toStdString();
      EXPECT_TRUE(r.Typ == utHodnota || r.Typ == utMez) << r.Cislo.toStdString();
    }
  }
}

TEST(BuildingLandAdjustments2Old, EachPeriodHasItsRows) {
  for (const TObdobi &o : kObdobi2) {
    // The trace also covers checks made inside OverObdobi, whose own messages do not name the
    // decree.
    SCOPED_TRACE(o.Decree);
    OverObdobi(o, Tabulka2(o.Decree));
  }
}

TEST(BuildingLandAdjustments3Old, EachPeriodHasItsRows) {
  for (const TObdobi &o : kObdobi3) {
    SCOPED_TRACE(o.Decree);
    OverObdobi(o, Tabulka3(o.Decree));
  }
}

// The municipality groups as the annexes of 617/2006 list them, one row each.
std::vector<QString> MestaSkupin() {
  // OverMesta matches this list to the table by index, so the order counts: Prague, 15 regional
  // towns, 63 other towns, the rest. Mladá Boleslav stands in it twice, in two grammatical forms,
  // because the table has a row for each; dropping one would leave 79 entries and shift all that
  // follow.
  std::vector<QString> mesta{QStringLiteral("v hlavním městě Praze")};
  for (const char *mesto : {"v Brně",
                            "Českých Budějovicích",
                            "Františkových Lázních",
                            "Hradci Králové",
                            "Jihlavě",
                            "Karlových Varech",
                            "Liberci",
                            "Mariánských Lázních",
                            "Olomouci",
                            "Opavě",
                            "Ostravě",
                            "Pardubicích",
                            "Plzni",
                            "Ústí nad Labem",
                            "Zlíně",
                            "v Českém Krumlově",
                            "Děčíně",
                            "Frýdku-Místku",
                            "Havířově",
                            "Chomutově",
                            "Jáchymově",
                            "Karviné",
                            "Kladně",
                            "Luhačovicích",
                            "Mladé Boleslavi",
                            "Mostě",
                            "Poděbradech",
                            "Přerově",
                            "Teplicích",
                            "Benešov",
                            "Beroun",
                            "Blansko",
                            "Bruntál",
                            "Břeclav",
                            "Česká Lípa",
                            "Domažlice",
                            "Havlíčkův Brod",
                            "Hodonín",
                            "Cheb",
                            "Chrudim",
                            "Jablonec nad Nisou",
                            "Jeseník",
                            "Jičín",
                            "Jindřichův Hradec",
                            "Klatovy",
                            "Kolín",
                            "Kroměříž",
                            "Kutná Hora",
                            "Litoměřice",
                            "Louny",
                            "Mělník",
                            "Mladá Boleslav",
                            "Náchod",
                            "Nový Jičín",
                            "Nymburk",
                            "Pelhřimov",
                            "Písek",
                            "Prachatice",
                            "Prostějov",
                            "Příbram",
                            "Rakovník",
                            "Rokycany",
                            "Rychnov nad Kněžnou",
                            "Semily",
                            "Sokolov",
                            "Strakonice",
                            "Svitavy",
                            "Šumperk",
                            "Tábor",
                            "Tachov",
                            "Trutnov",
                            "Třebíč",
                            "Uherské Hradiště",
                            "Ústí nad Orlicí",
                            "Vsetín",
                            "Vyškov",
                            "Znojmo",
                            "Žďár nad Sázavou"})
    mesta.push_back(QString::fromUtf8(mesto));
  mesta.push_back(QStringLiteral("v ostatních obcích"));
  return mesta;
}

// Expected values of one block of town rows. Skupina serves both as the group number and as the
// prefix of the labels, and Hodnoty[0] to Hodnoty[3] belong to the endings ".1" to ".4".
struct TSkupinaMest {
  int Skupina;
  TUpravaTyp Typ;
  std::array<double, 4> Hodnoty;
};

// The 80 rows from First on: Prague, 15 regional towns, 63 other named towns,
// the other municipalities, labelled "<group>.1" to "<group>.4".
void OverMesta(TPoleUpravy::const_iterator First, const TSkupinaMest &s) {
  // Built once and shared by all calls. The size check that follows protects kMesta[i] in the
  // loop, which runs over exactly 80 rows.
  static const std::vector<QString> kMesta = MestaSkupin();
  ASSERT_EQ(kMesta.size(), 80u);
  // Rows in each grade; they add up to the 80 names.
  const std::array<int, 4> pocty{1, 15, 63, 1};
  // Runs on across the grades while k starts again in each. The third grade thus begins at i = 16,
  // after Prague and the 15 regional towns, with "v Českém Krumlově" labelled "17.3" when the
  // group is 17.
  std::size_t i = 0;
  for (int stupen = 0; stupen < 4; ++stupen) {
    for (int k = 0; k < pocty[std::size_t(stupen)]; ++k, ++i) {
      // Reads up to First[79] without a check of its own, so callers have to make sure beforehand
      // that 80 rows follow First.
      const TUprava &r = First[std::ptrdiff_t(i)];
      SCOPED_TRACE(i);
      // stupen counts from 0 and the labels from 1: group 12 with stupen 3 gives "12.4".
      EXPECT_EQ(r.Cislo, QStringLiteral("%1.%2").arg(s.Skupina).arg(stupen + 1));
      EXPECT_EQ(r.Text, kMesta[i]);
      EXPECT_EQ(r.Typ, s.Typ);
      EXPECT_EQ(r.Skupina, s.Skupina);
      EXPECT_EQ(r.Hodnota, s.Hodnoty[std::size_t(stupen)]);
      EXPECT_TRUE(r.ExkluzivniVyber);
    }
  }
}

TEST(BuildingLandAdjustments2Old, From2006TheFavourablePositionIsGradedByTown) {
  for (const int decree : {kDecree617of2006, kDecree76of2007}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Tabulka2(decree);
    // Together with the fixed position of item 17 this keeps the reads below in range: index 19
    // plus 82 is 101, the last row.
    ASSERT_EQ(pole.size(), 102u);
    // The exact comparison finds the heading "17" and not the town rows "17.1" to "17.4" after it.
    const auto polozka17 =
        std::find_if(pole.begin(), pole.end(), [](const TUprava &r) { return r.Cislo == QStringLiteral("17"); });
    // Also fails when the heading is missing, since the search then ends at 102, so polozka17 is
    // not read in that case.
    ASSERT_EQ(polozka17 - pole.begin(), 19);
    EXPECT_EQ(polozka17->Typ, utTitulek);
    EXPECT_TRUE(polozka17->ExkluzivniVyber);
    // The grades fall from 250 for Prague over 200 and 165 to 125 for the other municipalities,
    // and the rows are limits, not the fixed values that table 3 uses.
    OverMesta(polozka17 + 1, {17, utMez, {250, 200, 165, 125}});
    // Offset 81 is the first row after the heading and its 80 towns.
    EXPECT_EQ(polozka17[81].Cislo, QStringLiteral("18"));
    EXPECT_EQ(polozka17[81].Hodnota, 125);
    EXPECT_EQ(polozka17[82].Cislo, QStringLiteral("19"));
  }
}

TEST(BuildingLandAdjustments3Old, From2006RoadsOutsideTheSettlementAreGradedByTown) {
  const TPoleUpravy pole = Tabulka3(kDecree617of2006);
  // Needed for the fixed indexes below: heading at 0, towns at 1 to 80, second heading at 81,
  // towns at 82 to 161.
  ASSERT_EQ(pole.size(), 162u);
  EXPECT_EQ(pole[0].Cislo, QStringLiteral("12"));
  EXPECT_EQ(pole[0].Typ, utInformace);
  EXPECT_EQ(pole[0].Skupina, 12);
  // Deductions shrink with the size of the town: -30 for Prague, -5 for the other municipalities.
  OverMesta(pole.begin() + 1, {12, utHodnota, {-30, -20, -10, -5}});
  EXPECT_EQ(pole[81].Cislo, QStringLiteral("13"));
  EXPECT_EQ(pole[81].Typ, utInformace);
  EXPECT_EQ(pole[81].Skupina, 13);
  EXPECT_EQ(pole[81].Text, QStringLiteral("pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s polohou mimo "
                                          "zastavěné území obce a zastavitelnou plochu obce"));
  // The second block differs from the first only in its two upper grades, -25 and -15; the lower
  // two are again -10 and -5.
  OverMesta(pole.begin() + 82, {13, utHodnota, {-25, -15, -10, -5}});
}

// Item 10.5 of table 2: flood areas came in with 279/1997 and changed wording
// and value with 173/2000.
TEST(BuildingLandAdjustments2Old, FloodAreaItemByDecree) {
  // A null Text means that the decree must not have item 10.5 at all; Hodnota is not read then.
  struct TPripad {
    int Decree;
    const char *Text;
    double Hodnota;
  };
  const TPripad pripady[] = {
      {kDecree178of1994, nullptr, 0},
      {kDecree295of1995, nullptr, 0},
      {kDecree279of1997, "Inundační pásmo", -8},
      {kDecree127of1999, "Inundační pásmo", -8},
      {kDecree173of2000, "Zátopové území obce stanovené vodohospodářským orgánem", -10},
      {kDecree338of2001, "Zátopové území obce stanovené vodohospodářským orgánem", -10},
      {kDecree325of2002, "Zátopové území obce stanovené vodohospodářským orgánem", -10},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy pole = Tabulka2(p.Decree);
    if (p.Text == nullptr) {
      EXPECT_TRUE(Radky(pole, "10.5").empty());
      continue;
    }
    const TUprava &r = Radek(pole, "10.5");
    EXPECT_EQ(r.Text, QString::fromUtf8(p.Text));
    EXPECT_EQ(r.Hodnota, p.Hodnota);
    EXPECT_EQ(r.Typ, utMez);
    EXPECT_EQ(r.Skupina, 10);
    // Ahead of 10.6 where there is one, and always ahead of item 11.
    EXPECT_EQ(Radky(pole, "11").front() - &r, p.Decree >= kDecree338of2001 ? 2 : 1);
  }
}

TEST(BuildingLandAdjustments2Old, CommercialItemWordingByDecree) {
  // Five decrees but three wordings: 279/1997 repeats the text of 295/1995, and 325/2002 that of
  // 127/1999. The value stays 100 in all of them.
  const std::pair<int, const char *> pripady[] = {
      {kDecree178of1994, "Pozemek určený pro stavbu s urychlenou návratností investic nebo takovou stavbou již "
                         "zastavěný, např. hotely, administrativní budovy, obchodní domy, parkoviště apod."},
      {kDecree295of1995, "Pozemek určený pro stavbu s urychlenou návratností investic a dálnic, rychlostních "
                         "komunikací, nebo takovou stavbou již zastavěný, např. hotely, administrativní budovy, "
                         "obchodní domy, parkoviště apod."},
      {kDecree279of1997, "Pozemek určený pro stavbu s urychlenou návratností investic a dálnic, rychlostních "
                         "komunikací, nebo takovou stavbou již zastavěný, např. hotely, administrativní budovy, "
                         "obchodní domy, parkoviště apod."},
      {kDecree127of1999, "Pozemek určený pro stavbu s komerční využitelností a dálnic, rychlostních komunikací, nebo "
                         "takovou stavbou již zastavěný, např. hotely, administrativní budovy, obchodní domy, "
                         "parkoviště apod."},
      {kDecree325of2002, "Pozemek určený pro stavbu s komerční využitelností a dálnic, rychlostních komunikací, nebo "
                         "takovou stavbou již zastavěný, např. hotely, administrativní budovy, obchodní domy, "
                         "parkoviště apod."},
  };
  for (const auto &[decree, text] : pripady) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Tabulka2(decree);
    const TUprava &r = Radek(pole, "12");
    EXPECT_EQ(r.Text, QString::fromUtf8(text));
    EXPECT_EQ(r.Hodnota, 100);
    // Item 13 must begin directly after the single row of item 12.
    EXPECT_EQ(&r + 1, Radky(pole, "13").front());
  }
}

TEST(BuildingLandAdjustments2Old, KindsAndGroupsDifferBetweenPeriods) {
  // The headings of the subsoil and restriction items: headings in 617/2006
  // and before 393/1991, information lines in between.
  EXPECT_EQ(Radek(Tabulka2(kDecree617of2006), "10").Typ, utTitulek);
  // The label "10" has no dot from 540/2002 on, while the older tables below need "9." and "10."
  // with it; the wrong form would find no row.
  EXPECT_EQ(Radek(Tabulka2(kDecree640of2004), "10").Typ, utInformace);
  EXPECT_EQ(Radek(Tabulka2(kDecree325of2002), "9.").Typ, utInformace);
  EXPECT_EQ(Radek(Tabulka2(kDecree611of1992), "10.").Typ, utInformace);
  EXPECT_EQ(Radek(Tabulka2(kDecree40of1991), "9.").Typ, utTitulek);

  const TPoleUpravy pole1991 = Tabulka2(kDecree393of1991);
  // The group number need not equal the item number: item "3." is in group 2 here.
  EXPECT_EQ(Radek(pole1991, "3.").Skupina, 2);
  EXPECT_EQ(Radek(pole1991, "8.").Typ, utMez);
  EXPECT_EQ(Radek(pole1991, "13.1").Hodnota, 25);
  EXPECT_EQ(Radek(pole1991, "13.2").Hodnota, 15);
  EXPECT_EQ(Radek(Tabulka2(kDecree182of1988), "7.").Typ, utMez);

  // From 178/1994 every value is a limit.
  for (const int decree : {kDecree178of1994, kDecree540of2002, kDecree617of2006})
    for (const TUprava &r : Tabulka2(decree))
      EXPECT_NE(r.Typ, utHodnota) << decree << ' ' << r.Cislo.toStdString();

  // Item 11.5 keeps its label in both decrees but not its wording, so each text is checked under
  // its own decree.
  EXPECT_EQ(Radek(Tabulka2(kDecree640of2004), "11.5").Text,
            QStringLiteral("Záplavové území obce stanovené vodoprávním úřadem"));
  EXPECT_EQ(Radek(Tabulka2(kDecree617of2006), "11.5").Text,
            QStringLiteral("zátopové území obce stanovené vodohospodářským orgánem"));
}

TEST(BuildingLandAdjustments3Old, RecreationCottageItemsByDecree) {
  // An empty Hodnota10 means that the decree must have no item 10, which is a different
  // expectation from an item with the value 0.
  struct TPripad {
    int Decree;
    double Hodnota8;
    const char *Text8;
    std::optional<double> Hodnota10;
  };
  const char *osada2002 = "Zastavěného i příslušejícího k rekreační chatě v osadě, kromě zahrádkářských osad";
  const char *osada2004 = "Zastavěného i příslušejícího k rekreační nebo zahrádkářské chatě v osadě, kromě chatových "
                          "nebo zahrádkářských osad";
  const TPripad pripady[] = {
      {kDecree178of1994, -25, "Rekreační chaty v osadách", std::nullopt},
      {kDecree295of1995, -15, "Rekreační chaty v osadách", std::nullopt},
      {kDecree325of2002, -15, "Rekreační chaty v osadách", std::nullopt},
      {kDecree540of2002, -15, osada2002, -35},
      {kDecree452of2003, -15, osada2002, -35},
      {kDecree640of2004, -15, osada2004, std::nullopt},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy pole = Tabulka3(p.Decree);
    const TUprava &r = Radek(pole, "8");
    EXPECT_EQ(r.Hodnota, p.Hodnota8);
    EXPECT_EQ(r.Text, QString::fromUtf8(p.Text8));
    EXPECT_EQ(r.Typ, utMez);
    // Item 7 keeps its value in all listed decrees, while item 8 next to it changes.
    EXPECT_EQ(Radek(pole, "7").Hodnota, -5);
    // Item 9 must follow item 8 at once, so no other row may slip in between.
    EXPECT_EQ(&r + 1, Radky(pole, "9").front());
    const std::vector<const TUprava *> polozka10 = Radky(pole, "10");
    // Presence and value are compared in one step: a missing row equals only std::nullopt, and a
    // row that is there must have the expected number. Should there be several rows labelled "10",
    // only the first is looked at.
    EXPECT_EQ(polozka10.empty() ? std::nullopt : std::optional<double>(polozka10.front()->Hodnota), p.Hodnota10);
  }
}

TEST(BuildingLandAdjustments3Old, WordingAndKindsDifferBetweenPeriods) {
  // The paragraph sign is followed by a no-break space, U+00A0. An ordinary space in the table
  // would look the same and still fail the comparison.
  const QString paragraf = QStringLiteral("§\u00A0");
  EXPECT_EQ(Radek(Tabulka3(kDecree540of2002), "6.3").Text,
            QStringLiteral("Stavba pod povrchem pozemků oceňovaných podle ") + paragraf + QStringLiteral("28 odst. 4"));
  EXPECT_EQ(Radek(Tabulka3(kDecree325of2002), "6.3").Text, QStringLiteral("Stavba pod povrchem pozemku"));
  // Item 6.5 is written with a small initial in 325/2002 and a capital one in 640/2004, so the
  // comparison has to stay case-sensitive.
  EXPECT_EQ(Radek(Tabulka3(kDecree325of2002), "6.5").Text, QStringLiteral("stavební uzávěra"));
  EXPECT_EQ(Radek(Tabulka3(kDecree640of2004), "6.5").Text, QStringLiteral("Stavební uzávěra"));
  EXPECT_EQ(Radek(Tabulka3(kDecree452of2003), "5.2").Text,
            QStringLiteral("Hladina spodní vody méně než 1 m pod úrovní výchozího terénu"));
  EXPECT_EQ(Radek(Tabulka3(kDecree178of1994), "5.2").Text,
            QStringLiteral("Hladina spodní vody minimálně 1 m pod úrovní terénu"));

  const TPoleUpravy pole1991 = Tabulka3(kDecree393of1991);
  const TPoleUpravy pole1990 = Tabulka3(kDecree316of1990);
  EXPECT_EQ(Radek(pole1991, "5.").Typ, utInformace);
  EXPECT_EQ(Radek(pole1990, "5.").Typ, utTitulek);
  EXPECT_EQ(Radek(pole1991, "3.").Typ, utMez);
  // The first 28 characters end just after the paragraph number: 24 for the opening words with
  // their last space, 2 for the sign and the no-break space, 2 for the digits. The rest of the
  // text is not checked.
  EXPECT_EQ(Radek(pole1991, "8.").Text.left(28),
            QStringLiteral("Pozemky oceňované podle ") + paragraf + QStringLiteral("15"));
  EXPECT_EQ(Radek(pole1990, "8.").Text.left(28),
            QStringLiteral("Pozemky oceňované podle ") + paragraf + QStringLiteral("14"));
  EXPECT_EQ(Radek(pole1990, "7.").Text, QStringLiteral("Vdálenost k zastávce veřejné dopravy více než 2.5 km"));
  EXPECT_EQ(Radek(pole1990, "9.").Hodnota, -30);

  const TPoleUpravy pole1988 = Tabulka3(kDecree182of1988);
  EXPECT_EQ(Radek(pole1988, "4.").Text, QStringLiteral("Orientace pozmeku na SV, S a SZ"));
  // In 182/1988 item 6 is a single exclusive row with a value. From 316/1990 the label "6."
  // belongs to the combinable rows instead, together with 6.1 to 6.4.
  EXPECT_EQ(Radek(pole1988, "6.").Typ, utHodnota);
  EXPECT_TRUE(Radek(pole1988, "6.").ExkluzivniVyber);
  // The same label has different values in the two decrees, -3 here and -5 in 316/1990, so a row
  // is identified by decree and label together.
  EXPECT_EQ(Radek(pole1988, "7.").Hodnota, -3);
  EXPECT_EQ(Radek(pole1990, "7.").Hodnota, -5);
}

// The texts are the decrees' own: their numbers do not follow the document's
// decimal separator.
TEST(BuildingLandAdjustmentsOld, TextsKeepTheirDecimalPoint) {
  for (const int decree : {kDecree182of1988, kDecree325of2002, kDecree617of2006}) {
    SCOPED_TRACE(decree);
    // Tabulka2 leaves out the third argument, so this compares the same decree with and without
    // it. Whole tables are compared, not just the rows whose text contains a number.
    EXPECT_EQ(RadkyPredpisu(decree, BuildBuildingLandAdjustments2Old, 1), Tabulka2(decree));
    EXPECT_EQ(RadkyPredpisu(decree, BuildBuildingLandAdjustments3Old, 1), Tabulka3(decree));
  }
}

} // namespace
