// Table 1 of the building-land adjustments before 3/2008, by decree period.

#include "decree/annex/uUpravyPozemkuPred2008.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the first table of adjustments, one decree at a time. Tabulka asks RadkyPredpisu for the
// rows of one decree, and each test inspects that result by position, by label or by group. The
// first three tests loop over kObdobi, which holds the expected row count and the two end rows for
// a decree; the later ones name their decrees directly and look inside the table. The tests share
// constants only, so they can run in any order.
TPoleUpravy Tabulka(int Decree) { return RadkyPredpisu(Decree, BuildBuildingLandAdjustments1Old); }

// Several rows can carry one label, as the towns under "1.3" do, so the result is a list in table
// order, empty when nothing matches. The match is exact: "1" does not find "1.".
std::vector<QString> Texty(const TPoleUpravy &Pole, const QString &Cislo) {
  std::vector<QString> texty;
  for (const TUprava &r : Pole)
    if (r.Cislo == Cislo)
      texty.push_back(r.Text);
  return texty;
}

// Filled by position, so the field order must match the rows of kObdobi. The first row is pinned
// by its kind, the last one by its value.
struct TObdobi {
  int Decree;
  std::size_t Pocet;
  const char *PrvniCislo;
  TUpravaTyp PrvniTyp;
  const char *PrvniText;
  const char *PosledniCislo;
  double PosledniHodnota;
  const char *PosledniText;
};

constexpr const char *k1990 = "Jde-li o samostatné sídlo nebo část obce, které není s obcí stavebně srostlé";
// Differs from k1990 only in the verb. Texts are compared exactly, so the two cannot be merged.
constexpr const char *k1991 = "Jde-li o samostatné sídlo nebo část obce, které nejsou s obcí stavebně srostlé";
constexpr const char *kOkraj = "Pozemek v okrajovém území obce nebo jiných nevýhodně položených částech obce s ohledem "
                               "na účel užití staveb na nich postavených nebo k jejich výstavbě určených";
constexpr const char *kNevyznamna2002 = "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) vzhledem k "
                                        "její nevýznamnosti z hlediska geografického, hospodářského či kulturního";
constexpr const char *kNevyznamna2006 = "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na "
                                        "její nevýznamnost z hlediska zeměpisného, kulturního či hospodářského";
constexpr const char *kVyznamna2006 = "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na "
                                      "její význam z hlediska zeměpisného, kulturního či hospodářského";

// Labels end in a dot up to 611/1992 and lose it from 178/1994 on. 295/1995 and 279/1997 have no
// entry here; their size is checked in the test on Karviná below.
const TObdobi kObdobi[] = {
    {kDecree182of1988, 13, "1.", utHodnota, "Přístup po nezpevněné komunikaci", "10.", -30, k1990},
    {kDecree316of1990, 20, "1.", utTitulek, k1990, "1.4", -30, "v ostatních městech a obcích"},
    {kDecree589of1990, 20, "1.", utTitulek, k1990, "1.4", -30, "v ostatních městech a obcích"},
    {kDecree40of1991, 20, "1.", utTitulek, k1990, "1.4", -30, "v ostatních městech a obcích"},
    {kDecree393of1991, 15, "1.", utTitulek, k1991, "2.2", -30, "V městech a obcích uvedených v bodě 1.3 a 1.4"},
    {kDecree110of1992, 15, "1.", utTitulek, k1991, "2.2", -30, "V městech a obcích uvedených v bodě 1.3 a 1.4"},
    {kDecree611of1992, 15, "1.", utTitulek, k1991, "2.2", -30, "V městech a obcích uvedených v bodě 1.3 a 1.4"},
    {kDecree178of1994, 13, "1", utTitulek, k1991, "1.4", -30, "V ostatních městech a obcích"},
    {kDecree127of1999, 13, "1", utTitulek, k1991, "1.4", -30, "V ostatních městech a obcích"},
    {kDecree173of2000, 13, "1", utTitulek, kOkraj, "1.4", -20, "V ostatních obcích"},
    {kDecree338of2001, 27, "1", utTitulek, kOkraj, "1.4", -20, "V ostatních obcích"},
    {kDecree325of2002, 27, "1", utTitulek, kOkraj, "1.4", -20, "V ostatních obcích"},
    {kDecree540of2002, 58, "1", utMez, kNevyznamna2002, "13.4", 80, "v ostatních obcích"},
    {kDecree452of2003, 58, "1", utMez, kNevyznamna2002, "13.4", 80, "v ostatních obcích"},
    {kDecree640of2004, 64, "1", utMez, kNevyznamna2002, "13.5 f)", 40,
     "sportoviště a rekreační plocha - bezpečnost provozu"},
    {kDecree617of2006, 84, "1", utMez, kNevyznamna2006, "16", 80, kVyznamna2006},
    {kDecree76of2007, 84, "1", utMez, kNevyznamna2006, "16", 80, kVyznamna2006},
};

TEST(BuildingLandAdjustments1Old, EachPeriodHasItsRows) {
  for (const TObdobi &o : kObdobi) {
    SCOPED_TRACE(o.Decree);
    const TPoleUpravy pole = Tabulka(o.Decree);
    // Fatal, because front() and back() need a row to exist. It leaves the whole test, so the
    // decrees after a wrong count are not looked at in that run.
    ASSERT_EQ(pole.size(), o.Pocet);
    EXPECT_EQ(pole.front().Cislo, QString::fromUtf8(o.PrvniCislo));
    EXPECT_EQ(pole.front().Typ, o.PrvniTyp);
    EXPECT_EQ(pole.front().Text, QString::fromUtf8(o.PrvniText));
    EXPECT_EQ(pole.back().Cislo, QString::fromUtf8(o.PosledniCislo));
    EXPECT_EQ(pole.back().Hodnota, o.PosledniHodnota);
    EXPECT_EQ(pole.back().Text, QString::fromUtf8(o.PosledniText));
    for (const TUprava &r : pole) {
      EXPECT_EQ(r.Hodnota2, 0);
      EXPECT_FALSE(r.Text.isEmpty());
      // Headings and information lines carry no adjustment, so their value has to stay 0.
      if (r.Typ == utTitulek || r.Typ == utInformace) {
        EXPECT_EQ(r.Hodnota, 0) << r.Cislo.toStdString();
      }
    }
  }
}

// Only the subsoil items of 182/1988 and the sports grounds of 640/2004 may be
// applied together; every other row excludes the others of its group.
TEST(BuildingLandAdjustments1Old, OnlySubsoilAndSportsGroundRowsCombine) {
  for (const TObdobi &o : kObdobi) {
    SCOPED_TRACE(o.Decree);
    for (const TUprava &r : Tabulka(o.Decree)) {
      // The group number counts only together with its decree: group 5 is combinable in 640/2004,
      // while group 8 of the same decree would have to be exclusive.
      const bool spolecne =
          (o.Decree == kDecree182of1988 && r.Skupina == 8) || (o.Decree == kDecree640of2004 && r.Skupina == 5);
      EXPECT_EQ(r.ExkluzivniVyber, !spolecne) << r.Cislo.toStdString();
    }
  }
  // The loop has tied combinable rows to group 5. Six of them, with the last six rows all in group
  // 5, means that they form the closing block, indexes 58 to 63 of the 64 rows.
  const TPoleUpravy pole = Tabulka(kDecree640of2004);
  EXPECT_EQ(std::count_if(pole.begin(), pole.end(), [](const TUprava &r) { return !r.ExkluzivniVyber; }), 6);
  EXPECT_TRUE(std::all_of(pole.end() - 6, pole.end(), [](const TUprava &r) { return r.Skupina == 5; }));
}

// Items 12 and 13 (from 540/2002) and item 16 (617/2006) raise the price;
// every other row lowers it.
TEST(BuildingLandAdjustments1Old, OnlyFavourablePositionRaisesThePrice) {
  for (const TObdobi &o : kObdobi) {
    SCOPED_TRACE(o.Decree);
    for (const TUprava &r : Tabulka(o.Decree)) {
      // Needs the decree constants to grow with time. The test is on the group, not on the printed
      // item number: group 3 raises the price in 452/2003 but not in 617/2006, where only group 4
      // does.
      const bool zvysuje = (o.Decree >= kDecree540of2002 && o.Decree < kDecree617of2006 && r.Skupina >= 3) ||
                           (o.Decree >= kDecree617of2006 && r.Skupina == 4);
      if (r.Typ == utInformace)
        continue; // the heading of item 13 carries no value
      if (zvysuje) {
        EXPECT_GT(r.Hodnota, 0) << r.Cislo.toStdString();
      } else {
        // Zero is allowed here because headings carry it.
        EXPECT_LE(r.Hodnota, 0) << r.Cislo.toStdString();
      }
    }
  }
}

TEST(BuildingLandAdjustments1Old, Decree1988KeepsEachItemInItsGroup) {
  const TPoleUpravy pole = Tabulka(kDecree182of1988);
  // Comparing with a one-element list also proves that the label "7." occurs once.
  EXPECT_EQ(Texty(pole, QStringLiteral("7.")), std::vector<QString>{QStringLiteral("Orientace pozmeku na SV, S a SZ")});
  for (const TUprava &r : pole) {
    // The part before the first dot is the item number: "10." and "10.4" both give 10. A label
    // that does not start with a number gives 0.
    const int polozka = r.Cislo.section(QLatin1Char('.'), 0, 0).toInt();
    EXPECT_EQ(r.Skupina, polozka) << r.Cislo.toStdString();
  }
}

TEST(BuildingLandAdjustments1Old, From1994KarvinaJoinsItem13AndItem2IsGone) {
  for (const int decree : {kDecree178of1994, kDecree295of1995, kDecree279of1997, kDecree127of1999}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Tabulka(decree);
    ASSERT_EQ(pole.size(), 13u);
    const std::vector<QString> mesta = Texty(pole, QStringLiteral("1.3"));
    // Fatal, since back() below needs at least one town.
    ASSERT_EQ(mesta.size(), 7u);
    EXPECT_EQ(mesta.back(), QStringLiteral("Karviné"));
    EXPECT_TRUE(std::none_of(pole.begin(), pole.end(), [](const TUprava &r) { return r.Cislo.startsWith('2'); }));
  }
  // The counterpart from before the change: one town fewer under the same label.
  EXPECT_EQ(Texty(Tabulka(kDecree611of1992), QStringLiteral("1.3")).size(), 6u);
}

TEST(BuildingLandAdjustments1Old, From2006OtherTownsListBothFormsOfMladaBoleslav) {
  for (const int decree : {kDecree617of2006, kDecree76of2007}) {
    SCOPED_TRACE(decree);
    const std::vector<QString> mesta = Texty(Tabulka(decree), QStringLiteral("2.3"));
    // Guards the fixed index 9 as well as front() and back().
    ASSERT_EQ(mesta.size(), 63u);
    EXPECT_EQ(mesta.front(), QStringLiteral("- v Českém Krumlově"));
    EXPECT_EQ(mesta[9], QStringLiteral("Mladé Boleslavi"));
    const auto melnik = std::find(mesta.begin(), mesta.end(), QStringLiteral("Mělník"));
    // Two towns must follow Mělník before melnik[1] and melnik[2] may be read; if it is missing,
    // the search yields end() and this check stops the test.
    ASSERT_LE(melnik + 3, mesta.end());
    EXPECT_EQ(melnik[1], QStringLiteral("Mladá Boleslav"));
    EXPECT_EQ(melnik[2], QStringLiteral("Náchod"));
    EXPECT_EQ(mesta.back(), QStringLiteral("Žďár nad Sázavou"));
  }
}

TEST(BuildingLandAdjustments1Old, From2002TheRegionalTownsShareOneLabel) {
  const TPoleUpravy pole = Tabulka(kDecree540of2002);
  // The same 15 towns are expected under item 2 and again under item 13, though only the count and
  // both ends of each list are compared.
  for (const char *cislo : {"2.2", "13.2"}) {
    const std::vector<QString> mesta = Texty(pole, QString::fromUtf8(cislo));
    ASSERT_EQ(mesta.size(), 15u) << cislo;
    EXPECT_EQ(mesta.front(), QStringLiteral("- v Brně"));
    EXPECT_EQ(mesta.back(), QStringLiteral("Zlíně"));
  }
  EXPECT_EQ(Texty(pole, QStringLiteral("13.3")).size(), 10u);
}

} // namespace
