// The forest adjustment tables under the decrees that change them: forest
// land, forest land under the principles, forest stands of the forest
// valuation by yield class and forest stands by the prevailing species.

#include "decree/annex/uUpravyLesu.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

TPoleUpravy Lesni(int Decree) { return RadkyPredpisu(Decree, BuildForestLandAdjustmentRows); }
TPoleUpravy Zasady(int Decree) { return RadkyPredpisu(Decree, BuildForestLandAdjustmentRowsPrinciples); }
// The yield class is bound in a lambda, because RadkyPredpisu takes something it can call with the
// array alone.
TPoleUpravy Porosty(int Decree, int YieldClass) {
  return RadkyPredpisu(Decree, [YieldClass](TPoleUpravy &Rows) { BuildForestAdjustmentRows(YieldClass, Rows); });
}
TPoleUpravy Dreviny(int Decree) { return RadkyPredpisu(Decree, BuildForestStandAdjustmentRows); }

// Takes the labels in row order with repeats kept. Joined into one string they compare numbering,
// order and row count in a single check, and a failure prints the whole sequence.
QStringList Cisla(const TPoleUpravy &Rows) {
  QStringList cisla;
  for (const TUprava &r : Rows)
    cisla << r.Cislo;
  return cisla;
}

// Looks for label and exact text together, because a label may occur in several rows. The result
// is nullptr if no row matches, and otherwise points into Rows, so it must not be used after Rows
// changes.
const TUprava *NajdiText(const TPoleUpravy &Rows, const QString &Cislo, const char *Text) {
  const auto it =
      std::find_if(Rows.begin(), Rows.end(), [&](const TUprava &r) { return r.Cislo == Cislo && r.Text == U(Text); });
  // The end iterator must not be dereferenced, so a missing row has to be turned into nullptr
  // first.
  return it == Rows.end() ? nullptr : &*it;
}
// The found row lives in Rows: a temporary would leave it dangling.
const TUprava *NajdiText(const TPoleUpravy &&Rows, const QString &Cislo, const char *Text) = delete;

// The value of the first limit row of a number (the row under its heading).
double Mez(const TPoleUpravy &Rows, const char *Cislo) {
  // The kind is tested as well as the label, because a heading can have the same number as its
  // row. For "4. 4." the first match by label alone would be the heading with its value 0.
  for (const TUprava &r : Rows)
    if (r.Cislo == U(Cislo) && r.Typ == utMez)
      return r.Hodnota;
  // The failure is recorded without stopping the test, and 999 lies outside the limits expected in
  // these tests, so the comparison at the caller fails too.
  ADD_FAILURE() << "no limit row " << Cislo;
  return 999;
}

// What every forest table keeps: headings without a value, every other row a
// limit, nothing in the second value, one group per heading number, and the
// rows of a group all exclusive or all not.
void ExpectShape(const TPoleUpravy &Rows) {
  // Holds, for a group number, the exclusivity of the first row met in that group.
  std::map<int, bool> exkluzivni;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const TUprava &r = Rows[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.Hodnota2, 0);
    EXPECT_FALSE(r.Cislo.isEmpty());
    EXPECT_FALSE(r.Text.isEmpty());
    // Group 0 is not allowed here, so headings belong to the group they introduce, unlike the two
    // opening sentences of the pond table Kr1.
    EXPECT_GT(r.Skupina, 0);
    if (r.Typ == utTitulek) {
      EXPECT_EQ(r.Hodnota, 0);
    } else {
      EXPECT_EQ(r.Typ, utMez);
    }
    // emplace inserts only for a group not met before; otherwise it returns the stored entry and
    // the row is compared with that. A comparison with the previous row would not do, since a
    // group may return later: group 15 covers "13.1" to "13.4" and comes back at "17." after
    // groups 16 and 17.
    const auto [it, nova] = exkluzivni.emplace(r.Skupina, r.ExkluzivniVyber);
    if (!nova) {
      EXPECT_EQ(it->second, r.ExkluzivniVyber) << r.Skupina;
    }
  }
}

// The cases cover four forms of the table: 26 rows up to 127/1999, 15 from 173/2000, 18 from
// 540/2002 and 23 from 3/2008. Several decrees are tested for each form, so a change placed at the
// wrong decree shows.
TEST(ForestLandTable, VariantsByDecree) {
  const struct {
    int Decree;
    std::size_t Rows;
    const char *FirstText;
    const char *LastCislo;
    const char *LastText;
    double LastValue;
  } cases[] = {
      {kDecree279of1997, 26, "Imisní lesy", "3.b", "lesy v uznaných oborách a bažantnicích", 0},
      {kDecree127of1999, 26, "Imisní lesy", "3.b", "lesy v uznaných oborách a bažantnicích", 0},
      {kDecree173of2000, 15, "Imisní lesy", "4.1",
       "stanovené zvláštním předpisem nebo správním rozhodnutím (např. ochranná pásma energetických rozvodných "
       "zařízení, rozhodnutí o využití území apod.)",
       -50},
      {kDecree338of2001, 15, "Imisní lesy", "4.1",
       "stanovené zvláštním předpisem nebo správním rozhodnutím (např. ochranná pásma energetických rozvodných "
       "zařízení, rozhodnutí o využití území apod.)",
       -50},
      {kDecree325of2002, 15, "Imisní lesy", "4.1",
       "stanovené zvláštním předpisem nebo správním rozhodnutím (např. ochranná pásma energetických rozvodných "
       "zařízení, rozhodnutí o využití území apod.)",
       -50},
      {kDecree540of2002, 18, "Imisní lesy", "5.2", "na haldách, výsypkách apod.", -50},
      {kDecree76of2007, 18, "Imisní lesy", "5.2", "na haldách, výsypkách apod.", -50},
      {kDecree3of2008, 23, "Lesy imisní", "7.1", nullptr, -40},
      {kDecree460of2009, 23, "Lesy imisní", "7.1", nullptr, -40},
      {kDecree53of2016, 23, "Lesy imisní", "7.1", nullptr, -40},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy rows = Lesni(c.Decree);
    ASSERT_EQ(rows.size(), c.Rows);
    ExpectShape(rows);
    EXPECT_EQ(rows.front().Text, U(c.FirstText));
    EXPECT_EQ(rows.back().Cislo, U(c.LastCislo));
    // The cases from 3/2008 on give no last text here; it is long and is compared in the test
    // From3of2008.
    if (c.LastText) {
      EXPECT_EQ(rows.back().Text, U(c.LastText));
    }
    // The oldest form ends with a limit of 0, which ExpectShape permits: it demands 0 of headings
    // but does not forbid it elsewhere.
    EXPECT_EQ(rows.back().Hodnota, c.LastValue);
  }
}

TEST(ForestLandTable, BeforeAndFrom173of2000) {
  const TPoleUpravy a = Lesni(kDecree295of1995);
  // After 3.9 the numbering goes on with 3.a and 3.b. Counting from row 0, row 10 is the heading
  // "2.", row 17 is "3.3" and row 22 is "3.8".
  EXPECT_EQ(Cisla(a).join(' '), "1. 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2. 2.1 2.2 2.3 3. 3.1 3.2 3.3 3.4 3.5 3.6 "
                                "3.7 3.8 3.9 3.a 3.b");
  EXPECT_EQ(a[1].Hodnota, -60);
  EXPECT_EQ(a[3].Hodnota, -20);
  EXPECT_EQ(a[10].Text, U("Ochranné lesy"));
  EXPECT_FALSE(a[10].ExkluzivniVyber);
  EXPECT_EQ(a[17].Hodnota, -40);
  EXPECT_EQ(a[22].Text, U("lesy příměstské se zvýšenou zdravotně - rekreační funkcí"));

  const TPoleUpravy b = Lesni(kDecree540of2002);
  // Row 7 is "2.3", row 12 is "3.1" and row 16 is "5.1". Group 5 is what distinguishes this form
  // from the one of 15 rows, which ends with "4.1".
  EXPECT_EQ(Cisla(b).join(' '), "1. 1.1 1.2 1.3 2. 2.1 2.2 2.3 2.4 2.5 2.6 3. 3.1 4. 4.1 5. 5.1 5.2");
  EXPECT_EQ(b[7].Text, U("lesy národních parků - 1. zóna"));
  EXPECT_EQ(b[7].Hodnota, -40);
  EXPECT_EQ(b[12].Text, U("(např. v závislosti na šíři extrémně protáhlých či malých parcel)"));
  EXPECT_TRUE(b[12].ExkluzivniVyber);
  EXPECT_EQ(b[15].Text, U("Lesní pozemky na antropogenních půdách"));
  EXPECT_EQ(b[16].Text, U("v pískovnách, hlinících"));
  EXPECT_EQ(b[16].Hodnota, -20);
  EXPECT_FALSE(b[16].ExkluzivniVyber);
}

TEST(ForestLandTable, From3of2008) {
  const TPoleUpravy c = Lesni(kDecree3of2008);
  // The first eighteen numbers are those expected under 540/2002 and the five from "6." on are
  // added behind them. Rows up to 17 can thus be compared with the earlier form by the same index,
  // as rows 7, 12 and 16 are.
  EXPECT_EQ(Cisla(c).join(' '), "1. 1.1 1.2 1.3 2. 2.1 2.2 2.3 2.4 2.5 2.6 3. 3.1 4. 4.1 5. 5.1 5.2 6. 6.1 6.2 7. 7.1");
  EXPECT_EQ(c[5].Text, U("v pásmu hygienické ochrany vodního zdroje I. stupně"));
  EXPECT_EQ(c[7].Text, U("v 1. zóně národního parku"));
  EXPECT_EQ(c[12].Text, U("(např. v závislosti na šíři extrémně protáhlých či malých pozemků)"));
  EXPECT_EQ(c[16].Text, U("lomy k těžbě písku, hlíny apod."));
  EXPECT_EQ(c[17].Text, U("na haldě, výsypce apod."));
  EXPECT_EQ(c[20].Text, U("edafické kategorie G, R, T, V ve všech vegetačních stupních"));
  EXPECT_EQ(c[20].Hodnota, -50);
  EXPECT_TRUE(c[20].ExkluzivniVyber);
  EXPECT_EQ(c[22].Text, U("(rokle, důlní propadliny atd.) - edafické kategorie B, K, M, S, W ve všech vegetačních "
                          "stupních označených u lesního typu na třetím místě zleva číslicí 9 (např. 4K9)"));
  EXPECT_EQ(c[22].Skupina, 7);
}

// The principles table is that of 3/2008 with the wording of the earlier
// decrees in the special-purpose forests, the plot shape and the sand pits.
TEST(ForestLandTable, PrinciplesDifferFrom3of2008OnlyInTheirWording) {
  const TPoleUpravy c = Lesni(kDecree3of2008);
  // Keyed by row index: rows 5 to 9, 12 and 16. A row that is not listed must equal that of 3/2008
  // in every compared field, so a new difference in wording has to be entered here.
  const std::map<std::size_t, const char *> jinak = {
      {5, "v pásmu ochrany vodních zdrojů I. stupně"},
      {6, "v ochranném pásmu zdrojů léčivých vod"},
      {7, "lesy národních parků - 1. zóna"},
      {8, "lesy národních parků - 2. zóna"},
      {9, "ve zvláště chráněných oblastech"},
      {12, "(např. v závislosti na šíři extrémně protáhlých či malých parcel)"},
      {16, "v pískovně, hliníku"},
  };
  // The decrees include ones for which the ordinary forest land table has 26, 18 and 23 rows. The
  // principles table must come out the same under all of them, so its builder must not follow the
  // decree.
  for (const int decree : {kDecree279of1997, kDecree540of2002, kDecree3of2008, kPrinciples14Feb2008,
                           kPrinciples1Jan2010, kDecree53of2016}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy z = Zasady(decree);
    ASSERT_EQ(z.size(), c.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
      // Only the text of a copy is replaced, so label, value, kind, group and exclusivity are
      // still required to be those of 3/2008.
      TUprava ocekavany = c[i];
      // Tested first because at() throws for a key that is not in the map.
      if (jinak.count(i))
        ocekavany.Text = U(jinak.at(i));
      EXPECT_EQ(z[i], ocekavany) << i;
    }
  }
}

// Row numbers of the forest valuation table joined by blanks.
QString CislaPorostu(int Decree) { return Cisla(Porosty(Decree, 3)).join(' '); }

TEST(ForestStandValuationTable, RowsByDecree) {
  // 127/1999 has two rows fewer than 279/1997 because the heading "9A." and its row drop out. The
  // jump to 74 under 173/2000 comes mainly from the 38 skidding and damage rows, "11." to "17.",
  // at the end.
  const struct {
    int Decree;
    std::size_t Rows;
  } cases[] = {
      {kDecree279of1997, 45},    {kDecree127of1999, 43}, {kDecree173of2000, 74},
      {kDecree338of2001, 74},    {kDecree76of2007, 74},  {kDecree3of2008, 78},
      {kPrinciples1Jan2010, 78}, {kDecree460of2009, 79}, {kDecree53of2016, 79},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    // Classes 0 and 12 have no limits of their own, and 1 and 9 are the outermost classes tested
    // with limits. The number and shape of the rows must not depend on the class; only values may.
    for (const int trida : {0, 1, 5, 9, 12}) {
      const TPoleUpravy rows = Porosty(c.Decree, trida);
      EXPECT_EQ(rows.size(), c.Rows) << trida;
      ExpectShape(rows);
    }
  }
  // A doubled number such as "4. 4." is a heading followed by its single row.
  EXPECT_EQ(CislaPorostu(kDecree279of1997),
            "1. 1.A 1.B 1.C 1.D 1.1 1.2 1.3 1.4 1.5 2. 2.1 2.2 2.3 3. 3.1 3.2 3.3 3.4 3.5 3.6 3.7 3.8 3.9 3.a 3.b "
            "4. 4. 5. 5.1 5.2 5.3 5.4 6. 6. 7. 7. 8. 8. 9. 9. 9A. 9A. 9B. 9B.");
  // Not earlier than 127/1999, so no "9A.", and not later, so no groups 12 to 17.
  EXPECT_EQ(CislaPorostu(kDecree127of1999),
            "1. 1.A 1.B 1.C 1.D 1.1 1.2 1.3 1.4 1.5 2. 2.1 2.2 2.3 3. 3.1 3.2 3.3 3.4 3.5 3.6 3.7 3.8 3.9 3.a 3.b "
            "4. 4. 5. 5.1 5.2 5.3 5.4 6. 6. 7. 7. 8. 8. 9. 9. 9B. 9B.");
  // These 38 labels close the table under both decrees compared below: 36 rows before them make
  // the 74 of 338/2001, and 41 make the 79 of 460/2009.
  const QString pribliziovani = "11. 11. 12. 12. 12. 12. 13.1 13.1 13.1 13.1 13.2 13.2 13.2 13.2 13.3 13.3 13.3 "
                                "13.3 13.4 13.4 13.4 13.4 14. 14. 14. 14. 15. 15. 15. 15. 16. 16. 16. 16. 17. 17. "
                                "17. 17.";
  // Both "9B." and "11." "Ostatní vlivy" stand between 127/1999 and 3/2008.
  EXPECT_EQ(CislaPorostu(kDecree338of2001),
            "1. 1.1 1.2 1.3 1.4 1.5 2. 2.1 2.2 2.3 3. 3.1 3.2 3.3 3.4 3.5 4. 4. 5. 5.1 5.2 5.3 5.4 6. 6. 7. 7. 8. "
            "8. 9. 9. 9B. 9B. 10. 10.1 10.2 " +
                pribliziovani);
  // More than 32 rows, all kept in their order.
  EXPECT_EQ(CislaPorostu(kDecree460of2009),
            "1. 1.1 1.2 1.3 1.4 1.5 2. 2.1 2.2 2.3 3. 3.1 3.2 3.3 3.4 3.5 3.6 3.7 4. 4. 5. 5.1 5.2 5.3 5.4 6. 6. "
            "7. 7.1 7.2 8. 8. 9. 9. 10. 10.1 10.2 10.3 10.4 10.5 10.6 " +
                pribliziovani);
}

// The limits of "4.", "5.1" to "5.4" and "6." follow the yield class: "4." is -15 for class 1, -18
// for class 5 and -25 for class 9. Those of "8." and "9." follow the decree, with -40 and -15
// before 3/2008 and -60 and -30 from it on.
TEST(ForestStandValuationTable, ValuesOfTheYieldClass) {
  const struct {
    int Decree;
    int YieldClass;
    // One expected limit per label: Row51 and Row54 belong to "5.1" and "5.4", the others to the
    // label with the same digit.
    double Row4, Row51, Row54, Row6, Row8, Row9;
  } cases[] = {
      {kDecree540of2002, 5, -18, -15, -35, -32, -40, -15},
      {kDecree3of2008, 5, -18, -15, -35, -32, -60, -30},
      {kDecree279of1997, 1, -15, -11, -28, -22, -40, -15},
      {kDecree279of1997, 9, -25, -26, -52, -36, -40, -15},
      {kDecree53of2016, 9, -25, -26, -52, -36, -60, -30},
      {kDecree540of2002, 0, 0, 0, 0, 0, 0, 0},
      {kDecree540of2002, 12, 0, 0, 0, 0, 0, 0},
      {kDecree540of2002, 10, 0, 0, 0, 0, 0, 0},
      {kDecree540of2002, -1, 0, 0, 0, 0, 0, 0},
      {kDecree3of2008, 0, 0, 0, 0, 0, -60, -30},
      {kDecree441of2013, 12, 0, 0, 0, 0, -60, -30},
  };
  // A class outside the table, such as 0, 10, 12 or -1, gives 0 and no failure. Under 540/2002
  // this includes "8." and "9.", while from 3/2008 these two keep -60 and -30: class 12 gives six
  // zeros under 540/2002 but only four under 441/2013.
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " class " << c.YieldClass);
    const TPoleUpravy rows = Porosty(c.Decree, c.YieldClass);
    EXPECT_EQ(Mez(rows, "4."), c.Row4);
    EXPECT_EQ(Mez(rows, "5.1"), c.Row51);
    EXPECT_EQ(Mez(rows, "5.4"), c.Row54);
    EXPECT_EQ(Mez(rows, "6."), c.Row6);
    EXPECT_EQ(Mez(rows, "8."), c.Row8);
    EXPECT_EQ(Mez(rows, "9."), c.Row9);
  }
  // The table of cases covers only the first and last row of heading "5."; the two between them
  // are checked here for one class.
  const TPoleUpravy trida4 = Porosty(kDecree338of2001, 4);
  EXPECT_EQ(Mez(trida4, "5.2"), -17);
  EXPECT_EQ(Mez(trida4, "5.3"), -23);
  const TPoleUpravy trida5 = Porosty(kDecree540of2002, 5);
  const TUprava *nizky = NajdiText(trida5, "8.", "nízký");
  // Asserted and not just expected, because the pointer is dereferenced in the next line.
  ASSERT_TRUE(nizky);
  EXPECT_EQ(nizky->Hodnota, -40);
  EXPECT_TRUE(NajdiText(trida4, "6.",
                        "v horní části korunovým nebo kmenovým zlomem a v dolní části hnilobou jádra o průměrné "
                        "délce 2 m"));
}

// 441/2013, annex 33, table 1, which later amendments changed in the words of
// item 3.7 only: every limit as printed, from 441/2013 to 53/2016.
TEST(ForestStandValuationTable, Table1Of441of2013) {
  // The sign gives the direction of the limit: all items listed lower the value except 3.6 and
  // 3.7, which may raise it by up to 100 and 200.
  const struct {
    const char *Cislo;
    double Hodnota;
  } printed[] = {{"1.1", -20}, {"1.2", -30}, {"1.3", -40}, {"1.4", -60}, {"1.5", -75},
                 {"2.1", -75}, {"2.2", -75}, {"2.3", -75}, {"3.1", -20}, {"3.2", -20},
                 {"3.3", -40}, {"3.4", -20}, {"3.5", -20}, {"3.6", 100}, {"3.7", 200}};
  for (const int decree : {kDecree441of2013, kDecree199of2014, kDecree345of2015, kDecree53of2016}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy rows = Porosty(decree, 3);
    for (const auto &p : printed)
      EXPECT_EQ(Mez(rows, p.Cislo), p.Hodnota) << p.Cislo;
  }
}

TEST(ForestStandValuationTable, WordingAndValuesThatChangeWithTheDecree) {
  // The items "1.5" and "2.1" are -80 here and -75 in the block for 3/2008. The texts are matched
  // letter for letter, so even a corrected spelling in the table would fail here.
  const TPoleUpravy r279 = Porosty(kDecree279of1997, 2);
  EXPECT_EQ(Mez(r279, "1.5"), -80);
  EXPECT_EQ(Mez(r279, "2.1"), -80);
  EXPECT_TRUE(NajdiText(r279, "3.5", "ve zvláštního chráněných územích"));
  EXPECT_TRUE(NajdiText(r279, "3.8", "příměstské se zvýšenou zdravotně-rekrační funkcí"));
  EXPECT_TRUE(NajdiText(r279, "9A.", "s mimořádně nekvalitními výřezy"));
  EXPECT_TRUE(NajdiText(r279, "7.", "s výřezy 1. jakostní třídy"));

  const TPoleUpravy r2008 = Porosty(kDecree3of2008, 2);
  EXPECT_EQ(Mez(r2008, "1.5"), -75);
  EXPECT_EQ(Mez(r2008, "2.1"), -75);
  EXPECT_TRUE(NajdiText(r2008, "2.3", "v klečovém lesním vegetačním stupni"));
  EXPECT_TRUE(NajdiText(r2008, "3.3", "v 1. zóně národním parku"));
  EXPECT_EQ(Mez(r2008, "3.6"), 100);
  EXPECT_EQ(Mez(r2008, "3.7"), 200);
  EXPECT_EQ(Mez(r2008, "10.6"), -75);
  EXPECT_TRUE(
      NajdiText(r2008, "10.2", "javor babyka, střemcha pozdní, olše zelená, jeřáb ptačí, jíva, lípa, jírovec maďál"));
  // The same label "7." is looked up again under 460/2009, where its heading is longer and a row
  // "7.2" with a positive limit of 20 belongs to it.
  EXPECT_TRUE(NajdiText(r2008, "7.", "Mimořádně kvalitní porosty"));

  const TPoleUpravy r2009 = Porosty(kDecree460of2009, 2);
  EXPECT_TRUE(NajdiText(r2009, "7.", "Mimořádně produkční a mimořádně kvalitní porosty"));
  const TUprava *bonita =
      NajdiText(r2009, "7.2", "Porosty s mimořádně vysokým produkčním potenciálem (porosty s bonitou\u00A0+1)");
  ASSERT_TRUE(bonita);
  EXPECT_EQ(bonita->Hodnota, 20);

  // The last three rows: the slopes over 70 % in stands up to 60 years.
  const struct {
    int Decree;
    // The limit for conifers is the same in the three cases, while from 3/2008 hardwoods go from
    // -82 to -72 and softwoods from -90 to -75. A case with all three values shows that only the
    // right two move.
    double Jehlicnate, Tvrde, Mekke;
  } svahy[] = {{kDecree173of2000, -43, -82, -90}, {kDecree76of2007, -43, -82, -90}, {kDecree3of2008, -43, -72, -75}};
  for (const auto &s : svahy) {
    SCOPED_TRACE(s.Decree);
    const TPoleUpravy rows = Porosty(s.Decree, 2);
    // Four rows are read from the end of the table, the last three and the heading before them.
    ASSERT_GE(rows.size(), 4u);
    // Points to the third row from the end, so posledni[-1] is the heading. With 74 rows these are
    // rows 71 and 70, with 78 rows 75 and 74; counting from the end makes one check serve both
    // lengths.
    const TUprava *posledni = &rows[rows.size() - 3];
    EXPECT_EQ(posledni[-1].Text, U("Přibližování v porostech do 60 let na svazích nad 70 %"));
    EXPECT_EQ(posledni[0].Text, U("skupiny dřevin - jehličnaté"));
    EXPECT_EQ(posledni[0].Hodnota, s.Jehlicnate);
    EXPECT_EQ(posledni[1].Text, U("skupiny dřevin - listnaté tvrdé"));
    EXPECT_EQ(posledni[1].Hodnota, s.Tvrde);
    EXPECT_EQ(posledni[2].Text, U("skupiny dřevin - listnaté měkké"));
    EXPECT_EQ(posledni[2].Hodnota, s.Mekke);
  }
}

// Looks up "10.1" by its complete list of species, so a species added or left out means the row is
// not found. From 3/2008 the row names a single species, and its limit changes from -40 to -60.
TEST(ForestStandValuationTable, DwarfPineOnlyUnder173of2000) {
  const struct {
    int Decree;
    const char *Text;
  } cases[] = {
      {kDecree173of2000,
       "(např. habr obecný, borovice kleč javor babyka, střemcha pozdní, olše zelená, jařáb ptačí, jíva atd.)"},
      {kDecree338of2001, "(např. habr obecný, javor babyka, střemcha pozdní, olše zelená, jařáb ptačí, jíva atd.)"},
      {kDecree76of2007, "(např. habr obecný, javor babyka, střemcha pozdní, olše zelená, jařáb ptačí, jíva atd.)"},
      {kDecree3of2008, "habr obecný"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    // The rows need a named variable, because NajdiText returns a pointer into them and its
    // overload for temporaries is deleted.
    const TPoleUpravy rows = Porosty(c.Decree, 1);
    const TUprava *r = NajdiText(rows, "10.1", c.Text);
    ASSERT_TRUE(r);
    // Group and label numbers drift apart in this table: "10.1" is in group 12 and "11." in group
    // 13, so a group cannot be derived from a label.
    EXPECT_EQ(r->Skupina, 12);
    EXPECT_FALSE(r->ExkluzivniVyber);
    EXPECT_EQ(r->Hodnota, c.Decree == kDecree3of2008 ? -60 : -40);
  }
  // A temporary is fine here, since Mez returns the number itself and not a pointer into the rows.
  EXPECT_EQ(Mez(Porosty(kDecree338of2001, 1), "10.2"), -80);
}

// The skidding rows: "13.1" to "13.4" and "17." one exclusive group across
// their headings, "14." and "15." another.
TEST(ForestStandValuationTable, SkiddingGroups) {
  // Maps a label to the group it must be in. "11.", "12." and "16." have groups to themselves,
  // while five labels lead to 15 and two to 16, so a choice under "17." competes with one under
  // "13.1".
  const std::map<QString, int> skupiny = {{"11.", 13},  {"12.", 14}, {"13.1", 15}, {"13.2", 15}, {"13.3", 15},
                                          {"13.4", 15}, {"14.", 16}, {"15.", 16},  {"16.", 17},  {"17.", 15}};
  for (const int decree : {kDecree173of2000, kDecree3of2008, kDecree53of2016}) {
    SCOPED_TRACE(decree);
    int nalezeno = 0;
    for (const TUprava &r : Porosty(decree, 4)) {
      // Rows with labels outside the map belong to the earlier part of the table and are passed
      // over.
      const auto it = skupiny.find(r.Cislo);
      if (it == skupiny.end())
        continue;
      ++nalezeno;
      EXPECT_EQ(r.Skupina, it->second) << r.Cislo.toStdString();
      EXPECT_TRUE(r.ExkluzivniVyber) << r.Cislo.toStdString();
    }
    // The loop checks only the labels it finds, so a table without these rows would pass
    // unnoticed. The count prevents that: 2 rows of "11.", 4 of "12.", 16 of "13.1" to "13.4" and
    // 4 each of "14." to "17." make 38.
    EXPECT_EQ(nalezeno, 38);
  }
  const TPoleUpravy rows = Porosty(kDecree3of2008, 4);
  EXPECT_TRUE(NajdiText(rows, "14.", "Přibližování na tvrale neúnosném podloží"));
  EXPECT_EQ(Mez(rows, "13.4"), -26);
  EXPECT_TRUE(NajdiText(rows, "11.",
                        "např. škody způsobené střelbou, poddolování lesa, prosychání korun listnáčů, výskyt "
                        "hniloby v dolní části koruny listnáčů"));
}

// The table has at most two rows, so whole rows are compared, including kind, group and
// exclusivity. The rows of a decree share one exclusive group.
TEST(ForestStandSpeciesTable, RowsByDecree) {
  // The expected direction turns round over time: up to 40/1991 prevailing broadleaves lower the
  // value by 10 %. From 393/1991 pine lowers it and oak raises it, and from 611/1992 the increase
  // applies to broadleaves in general.
  const char *listnatePred1991 = "Převládají-li v porostu listnaté dřeviny, hodnota se snižuje o 10\u00A0%.";
  const char *borovice = "V případě, že v porostech převládá borovice, sníží se hodnoty o 10\u00A0%.";
  const char *dub = "V případě, že v porostech převládá dub, zvýší se hodnoty o 10\u00A0%.";
  const char *listnate = "V případě, že v porostech převládají listnaté dřeviny, zvýší se hodnoty o 10\u00A0%.";
  const struct {
    int Decree;
    std::vector<TUprava> Rows;
  } cases[] = {
      {kDecree182of1988, {{utHodnota, "1.", U(listnatePred1991), -10, 0, 1, true}}},
      {kDecree40of1991, {{utHodnota, "1.", U(listnatePred1991), -10, 0, 1, true}}},
      {kDecree393of1991, {{utHodnota, "1.", U(borovice), -10, 0, 1, true}, {utHodnota, "2.", U(dub), 10, 0, 1, true}}},
      {kDecree110of1992, {{utHodnota, "1.", U(borovice), -10, 0, 1, true}, {utHodnota, "2.", U(dub), 10, 0, 1, true}}},
      {kDecree611of1992,
       {{utHodnota, "1.", U(borovice), -10, 0, 1, true}, {utHodnota, "2.", U(listnate), 10, 0, 1, true}}},
      {kDecree53of2016,
       {{utHodnota, "1.", U(borovice), -10, 0, 1, true}, {utHodnota, "2.", U(listnate), 10, 0, 1, true}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    EXPECT_EQ(Dreviny(c.Decree), c.Rows);
  }
}

// A builder replaces what the array held and follows the decree of the call.
TEST(ForestTables, EveryCallBuildsAfresh) {
  // The builders are called directly here and not through RadkyPredpisu, so that one array passes
  // from call to call and the result of one build is the input of the next.
  TDocumentState document;
  // Forty stale rows are far more than the one or two the species table writes, so a builder that
  // appended, or overwrote without shortening, would give the wrong size.
  TPoleUpravy rows(40, TUprava{utText, "x", "stará", 1, 2, 99, true});
  document.Decree(kDecree460of2009);
  BuildForestStandAdjustmentRows(rows);
  ASSERT_EQ(rows.size(), 2u);
  // Going from two rows back to one shows that the second row of the later decree does not remain.
  document.Decree(kDecree182of1988);
  BuildForestStandAdjustmentRows(rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Hodnota, -10);
  // The stale rows had 2 as their second value, so 0 here shows that the field is written anew.
  EXPECT_EQ(rows[0].Hodnota2, 0);

  document.Decree(kDecree3of2008);
  BuildForestLandAdjustmentRows(rows);
  EXPECT_EQ(rows.size(), 23u);
  document.Decree(kDecree338of2001);
  BuildForestLandAdjustmentRows(rows);
  EXPECT_EQ(rows.size(), 15u);
  // No decree is set before this call: it runs under 338/2001 like the one before it. The same
  // array then grows from 15 to 74 rows, so both shrinking and growing are covered.
  BuildForestAdjustmentRows(5, rows);
  EXPECT_EQ(rows.size(), 74u);
}

} // namespace
