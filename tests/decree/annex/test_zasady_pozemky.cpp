// Building land under the state-property principles: the three adjustment
// tables and the article on the base price, for each regime.

#include "decree/annex/uZasadyPozemky.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The builder takes WholeTable ahead of the array, so the lambda binds it and hands RadkyPredpisu
// a callable that needs the array alone. The builders of tables 2 and 3 take just the array and
// are passed as they are.
TPoleUpravy Tabulka1(int Regime, bool WholeTable, int DecimalSeparator = 0) {
  return RadkyPredpisu(
      Regime, [&](TPoleUpravy &Pole) { BuildBuildingLandAdjustments1Principles(WholeTable, Pole); }, DecimalSeparator);
}

TPoleUpravy Tabulka2(int Regime) { return RadkyPredpisu(Regime, BuildBuildingLandAdjustments2Principles); }
TPoleUpravy Tabulka3(int Regime) { return RadkyPredpisu(Regime, BuildBuildingLandAdjustments3Principles); }
// DecimalSeparator decides the decimal mark in the formula texts: 0 gives a point, as in "x 5.0",
// and 1 gives a comma, as in "x 5,0".
TPoleUpravy Clanek(int Regime, int DecimalSeparator = 0) {
  return RadkyPredpisu(Regime, BuildBuildingLandParagraphRowsPrinciples, DecimalSeparator);
}

// QStringLiteral accepts literals alone, while this also decodes char pointers read from the
// tables at run time, such as CisloKomercni3.
QString U(const char *Text) { return QString::fromUtf8(Text); }

// Row order and repeated numbers are kept, so one comparison of the list checks the sequence, the
// count and the numbers together.
QStringList Cisla(const TPoleUpravy &Pole) {
  QStringList cisla;
  for (const TUprava &r : Pole)
    cisla << r.Cislo;
  return cisla;
}

// Expected word for word in item 14 of table 2 in the two earlier regimes and in table 3 in each
// regime. The later item 15 of table 2 is derived from it by replacing "např. hotely", so that
// piece must stay here with its space.
const QString kKomercni =
    U("Pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např. hotely, "
      "administrativní budovy, obchodní domy, parkoviště, sportoviště a rekreační plocha, pozemek těžební s ložiskem");

// What differs between the regimes. Values that the regimes share, such as the town rows of item
// 2, are written in the tests themselves.
struct TRezim {
  int Regime;
  // Selects the layout of the end of table 2: items 14 to 16 when true, items 14 to 17 with the
  // rows 14.1 to 14.7 when false.
  bool Do2009;
  // Table 1 loses its six sports rows from 30.1.2009, 64 - 6 = 58. Table 2 has 18 rows common to
  // the regimes, then 3 or 11 more, which gives 21 or 29.
  std::size_t Pocet1, Pocet2;
  // The town rows of item 13 of table 1.
  double Mesta13[4];
  // The commercial land of table 2 (before 30.1.2009) and of table 3.
  double Komercni;
  // Kept as text because it is compared with the row number and appended to the sentence in
  // paragraph 5). Table 3 also expects its integer value as the group.
  const char *CisloKomercni3;
};

// The first regime alone has the lower amounts, 200 to 80 for the towns and 100 for commercial
// land. The second already has the higher amounts but still the older layout, so amounts and
// layout change at different dates.
const TRezim kRezimy[] = {
    {kPrinciples14Feb2008, true, 64, 21, {200, 150, 100, 80}, 100, "14"},
    {kPrinciples1May2008, true, 64, 21, {250, 200, 165, 125}, 150, "14"},
    {kPrinciples30Jan2009, false, 58, 29, {250, 200, 165, 125}, 150, "15"},
    {kPrinciples1Jan2010, false, 58, 29, {250, 200, 165, 125}, 150, "15"},
    {kProcedures1Apr2010, false, 58, 29, {250, 200, 165, 125}, 150, "15"},
};

TEST(PrinciplesBuildingLand, EachRegimeHasItsRowCounts) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    const TPoleUpravy t1 = Tabulka1(r.Regime, true);
    const TPoleUpravy t2 = Tabulka2(r.Regime);
    const TPoleUpravy t3 = Tabulka3(r.Regime);
    const TPoleUpravy clanek = Clanek(r.Regime);
    EXPECT_EQ(t1.size(), r.Pocet1);
    EXPECT_EQ(t2.size(), r.Pocet2);
    EXPECT_EQ(t3.size(), 1u);
    EXPECT_EQ(clanek.size(), 19u);
    // The list holds pointers, so the four arrays are visited without being copied.
    for (const TPoleUpravy *t : {&t1, &t2, &t3, &clanek})
      for (const TUprava &u : *t) {
        EXPECT_FALSE(u.Text.isEmpty()) << u.Cislo.toStdString();
        EXPECT_EQ(u.Hodnota2, 0) << u.Cislo.toStdString();
        // Checks both directions at once: a heading or information row must have the value 0, and
        // a row of another type must not. A priced row that lost its value fails here even though
        // the row counts still match.
        EXPECT_EQ(u.Typ == utTitulek || u.Typ == utInformace, u.Hodnota == 0) << u.Cislo.toStdString();
      }
  }
}

// The pond window, and the building-land window for any paragraph but the
// one with code 2, get the two rows of item 1 alone.
TEST(PrinciplesBuildingLand, Table1WithoutWholeTableIsItem1Alone) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    const TPoleUpravy t = Tabulka1(r.Regime, false);
    // Stops the test on a wrong count, since the lines below index both rows.
    ASSERT_EQ(t.size(), 2u);
    // The braces follow the field order of TUprava: type, number, text, value, second value,
    // group, exclusive choice. Comparing the whole row also catches a change in a field that has
    // no check of its own.
    EXPECT_EQ(t[0], (TUprava{utMez, U("1"),
                             U("Pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) a pozemek ostatní "
                               "plocha se způsobem využití sportoviště, nezastavěný pozemek určený postupem podle "
                               "stavebního zákona k tomuto účelu, nebo takto skutečně užívaný, vzhledem k její "
                               "nevýznamnosti z hlediska geografického hospodářského či kulturního"),
                             -20, 0, 1, false}));
    EXPECT_EQ(t[1],
              (TUprava{utHodnota, U("1.1"), U("Pozemek uvedený v čl. 4 odst. 1 písm. a) bod 3"), -25, 0, 1, false}));
  }
}

// The whole table leaves item 1 out and keeps 1.1; the town rows of items 2
// and 13 come in the annex's order, one exclusive group each.
TEST(PrinciplesBuildingLand, Table1TownRows) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    const TPoleUpravy t = Tabulka1(r.Regime, true);
    // The highest index read below is 31 + 26 = 57, so 58 rows are the least that this test needs.
    // The longer tables add their rows after these.
    ASSERT_GE(t.size(), 58u);
    // Positions in the whole table: 0 is item 1.1, 1 the heading 2, 2 to 28 its 27 town rows, 29
    // item 12, 30 the heading 13, and 31 to 57 its 27 town rows.
    EXPECT_EQ(t[0].Cislo, QStringLiteral("1.1"));
    EXPECT_EQ(t[1].Cislo, QStringLiteral("2"));
    EXPECT_EQ(t[1].Typ, utTitulek);
    EXPECT_TRUE(t[1].ExkluzivniVyber);
    EXPECT_EQ(t[29].Cislo, QStringLiteral("12"));
    EXPECT_EQ(t[29].Typ, utMez);
    EXPECT_EQ(t[29].Hodnota, 80);
    EXPECT_TRUE(t[29].Text.endsWith(U("vzhledem k jejímu významu z hlediska geografického, hospodářského či "
                                      "kulturního")));
    EXPECT_EQ(t[30].Cislo, QStringLiteral("13"));
    EXPECT_EQ(t[30].Typ, utTitulek);

    // Deductions of item 2 by town step, the same in each regime. The amounts of item 13 come from
    // the regime's own record.
    const double mesta2[] = {-50, -40, -30, -20};
    const double *const mesta13 = r.Mesta13;
    // A braced list needs elements of one type, so both tuples are built from std::size_t, int and
    // const double *. Each names the first town row, the item, which is also the group, and the
    // four values by step.
    for (const auto &[zacatek, skupina, hodnoty] : {std::tuple{std::size_t(2), 2, static_cast<const double *>(mesta2)},
                                                    std::tuple{std::size_t(31), 13, mesta13}}) {
      SCOPED_TRACE(skupina);
      // Praha, 15 regional towns, 9 towns and the other district towns, the rest.
      const int pocty[] = {1, 15, 10, 1};
      // Runs on across the steps and is not reset. For item 2 it gives 2.1 at 2, 2.2 at 3 to 17,
      // 2.3 at 18 to 27 and 2.4 at 28.
      std::size_t i = zacatek;
      for (int stupen = 1; stupen <= 4; ++stupen)
        for (int n = 0; n < pocty[stupen - 1]; ++n, ++i) {
          // Towns of one step share the number, so 2.2 stands on 15 rows, and a row can be told
          // from its neighbours by its text but not by its number.
          EXPECT_EQ(t[i].Cislo, QStringLiteral("%1.%2").arg(skupina).arg(stupen)) << i;
          EXPECT_EQ(t[i].Typ, utMez) << i;
          EXPECT_EQ(t[i].Skupina, skupina) << i;
          EXPECT_TRUE(t[i].ExkluzivniVyber) << i;
          EXPECT_EQ(t[i].Hodnota, hodnoty[stupen - 1]) << i;
        }
      // The texts at the edges of each step show that the towns are in place: offset 15 is the
      // last regional town, 16 the first of the next ten, 25 the tenth of them and 26 the
      // remaining places.
      EXPECT_EQ(t[zacatek].Text, U("v hl.m. Praze"));
      EXPECT_EQ(t[zacatek + 1].Text, U("v Brně"));
      EXPECT_EQ(t[zacatek + 2].Text, U("Českých Budějovicích"));
      EXPECT_EQ(t[zacatek + 15].Text, U("Zlíně"));
      EXPECT_EQ(t[zacatek + 16].Text, U("v Českém Krumlově"));
      EXPECT_EQ(t[zacatek + 24].Text, U("Teplicích"));
      EXPECT_EQ(t[zacatek + 25].Text, U("v ostatních městech která k 31. prosinci 2002 byla sídly okresních úřadů"));
      EXPECT_EQ(t[zacatek + 26].Text, U("v ostatních obcích"));
    }
  }
}

TEST(PrinciplesBuildingLand, Table1SportsGroundsUntil2009) {
  const TPoleUpravy t = Tabulka1(kPrinciples1May2008, true);
  ASSERT_EQ(t.size(), 64u);
  // The number has a no-break space before the letter, so a comparison with an ordinary space
  // would fail.
  const QString nbsp = QStringLiteral("\u00A0");
  const char *pismena[] = {"a)", "b)", "c)", "d)", "e)", "f)"};
  const double hodnoty[] = {60, 40, 50, 60, 40, 50};
  for (std::size_t i = 0; i < 6; ++i) {
    // The sports rows follow the last town row: 31 + 27 = 58, up to 63.
    const TUprava &r = t[58 + i];
    EXPECT_EQ(r.Cislo, QStringLiteral("13.5") + nbsp + U(pismena[i]));
    EXPECT_EQ(r.Typ, utMez);
    // Numbered under item 13 but placed in group 14, apart from the exclusive choice among the
    // towns in group 13. The rows are not exclusive.
    EXPECT_EQ(r.Skupina, 14);
    EXPECT_FALSE(r.ExkluzivniVyber);
    EXPECT_EQ(r.Hodnota, hodnoty[i]);
    EXPECT_TRUE(r.Text.startsWith(U("sportoviště a rekreační plocha - "))) << i;
  }
  EXPECT_EQ(t[58].Text,
            U("sportoviště a rekreační plocha - velmi dobré přírodní podmínky (kvalita terénu pro konkrétní účel "
              "užití)"));
  EXPECT_EQ(t[63].Text, U("sportoviště a rekreační plocha - bezpečnost provozu"));
  // From 30.1.2009 the table ends with the last town row. Sports grounds are then found in table 2
  // as items 14.1 to 14.7.
  EXPECT_EQ(Tabulka1(kPrinciples30Jan2009, true).back().Cislo, QStringLiteral("13.4"));
}

TEST(PrinciplesBuildingLand, Table2ItemsToRestrictions) {
  const TPoleUpravy t = Tabulka2(kPrinciples14Feb2008);
  const QStringList cisla{"3",    "4",    "5",  "6",    "7",    "8",    "9",    "10",   "10.1",
                          "10.2", "10.3", "11", "11.1", "11.2", "11.3", "11.4", "11.5", "11.6"};
  // Compares the 18 rows that precede the part depending on the regime. Table2EndsByRegime checks
  // the rest from index 18.
  EXPECT_EQ(Cisla(t).mid(0, 18), cisla);
  // Items 3 to 9 are one row each and form a group of their own, numbered like the item: index 0
  // is group 3 and index 6 is group 9.
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(t[i].ExkluzivniVyber) << i;
    EXPECT_EQ(t[i].Skupina, int(i) + 3);
  }
  for (std::size_t i = 7; i < 18; ++i)
    EXPECT_FALSE(t[i].ExkluzivniVyber) << i;
  // The two headings differ in type: item 10 at index 7 is a title, item 11 at index 11 an
  // information row. Both carry the value 0.
  EXPECT_EQ(t[7].Typ, utTitulek);
  EXPECT_EQ(t[11].Typ, utInformace);
  EXPECT_EQ(t[11].Skupina, 11);
  EXPECT_EQ(t[16],
            (TUprava{utMez, U("11.5"), U("Záplavové území obce stanovené vodoprávním úřadem"), -25, 0, 11, false}));
  EXPECT_EQ(t[4].Text, U("Nepříznivé docházkové vzdálenosti od zastávky veřejné dopravy - více než 1.5 km "
                         "(neuvažuje se, je-li v místě městská doprava)"));
  EXPECT_EQ(t[10].Text, U("únosnost základové půdy při odvozeném normovém namáhání základové půdy do 0.20 MPa a nad "
                          "0.61 MPa při výpočtové metodě mezních stavů v úrovni základové spáry"));
}

TEST(PrinciplesBuildingLand, Table2EndsByRegime) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    const TPoleUpravy t = Tabulka2(r.Regime);
    // Must hold before the copy below, because begin() + 18 is valid only if the table has at
    // least 18 rows.
    ASSERT_EQ(t.size(), r.Pocet2);
    // Index n here is row 18 + n of the table.
    const TPoleUpravy konec(t.begin() + 18, t.end());
    if (r.Do2009) {
      EXPECT_EQ(Cisla(konec), QStringList({"14", "15", "16"}));
      EXPECT_EQ(konec[0], (TUprava{utMez, U("14"), kKomercni, r.Komercni, 0, 14, true}));
      EXPECT_EQ(konec[1], (TUprava{utMez, U("15"), U("Možnost napojení na rozvod plynu"), 10, 0, 15, true}));
      EXPECT_EQ(konec[2].Hodnota, 100);
      EXPECT_EQ(konec[2].Skupina, 16);
      continue;
    }
    EXPECT_EQ(Cisla(konec),
              QStringList({"14", "14.1", "14.2", "14.3", "14.4", "14.5", "14.6", "14.7", "15", "16", "17"}));
    // Not exclusive, and neither are the checked rows 14.1 and 14.7 of the same group, unlike
    // items 15 and 16.
    EXPECT_EQ(konec[0], (TUprava{utTitulek, U("14"), U("Pozemek - sportoviště a rekreační plocha"), 0, 0, 14, false}));
    EXPECT_EQ(konec[1],
              (TUprava{utMez, U("14.1"), U("velmi dobré přírodní podmínky (kvalita terénu pro konkrétní účel užití)"),
                       60, 0, 14, false}));
    EXPECT_EQ(konec[5].Text, U("kvalitní servis sportovních potřeb (opravny, půjčovny apod.)"));
    EXPECT_EQ(konec[7], (TUprava{utMez, U("14.7"), U("využití celostátní a případně mezinárodní"), 100, 0, 14, false}));
    // Item 15 of this table is worded without the space after "např.".
    EXPECT_EQ(konec[8].Typ, utMez);
    EXPECT_EQ(konec[8].Hodnota, 150);
    EXPECT_TRUE(konec[8].ExkluzivniVyber);
    // QString::replace changes the string it is called on, so a copy is taken and the shared
    // constant stays intact for the other tests.
    EXPECT_EQ(konec[8].Text, QString(kKomercni).replace(U("např. hotely"), U("např.hotely")));
    EXPECT_EQ(konec[9], (TUprava{utMez, U("16"), U("Možnost napojení na rozvod plynu"), 10, 0, 16, true}));
    // The last item keeps its value of 100 but moves from number 16 to 17, because sports grounds
    // take number 14 and push the later items up by one.
    EXPECT_EQ(konec[10].Skupina, 17);
    EXPECT_EQ(konec[10].Hodnota, 100);
  }
}

TEST(PrinciplesBuildingLand, Table3IsCommercialLand) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    const TPoleUpravy t = Tabulka3(r.Regime);
    ASSERT_EQ(t.size(), 1u);
    const QString cislo = U(r.CisloKomercni3);
    // The group equals the number, so "14" is expected with group 14 and "15" with group 15.
    EXPECT_EQ(t[0], (TUprava{utMez, cislo, kKomercni, r.Regime == kPrinciples14Feb2008 ? 100. : 150., 0, cislo.toInt(),
                             true}));
  }
}

TEST(PrinciplesBuildingLand, ArticleRows) {
  const TPoleUpravy t = Clanek(kPrinciples1Jan2010);
  // The first number has both brackets and the later paragraphs just the closing one. One opening
  // row, the letters a) to l) and the paragraphs 2) to 7) give 1 + 12 + 6 = 19 rows.
  EXPECT_EQ(Cisla(t), QStringList({"(1)", "a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)", "i)", "j)", "k)", "l)", "2)",
                                   "3)", "4)", "5)", "6)", "7)"}));
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].Typ, utInformace) << i;
    EXPECT_TRUE(t[i].ExkluzivniVyber) << i;
    // The opening row and the letters, indexes 0 to 12, form group 1. After that each paragraph
    // has its own number as group: index 13 gives 2 and index 18 gives 7.
    EXPECT_EQ(t[i].Skupina, i < 13 ? 1 : int(i) - 11) << i;
  }
  EXPECT_EQ(t[1].Text, U("2 050 Kč v hlavním městě Praze,"));
  // The comma is expected although the separator here is 0, so this coefficient is fixed text and
  // does not follow the setting as the formulas do.
  EXPECT_TRUE(t[12].Text.endsWith(U("pod písmeny a) až k) upraví koeficientem 0,65.")));
  // The decree's double space before "z přílohy č. 34".
  EXPECT_TRUE(t[13].Text.endsWith(U("koeficienty Ki z přílohy č. 33 a Kp  z přílohy č. 34.")));
  EXPECT_TRUE(t[15].Text.contains(U("Kp z přílohy č. 34.\r\nJsou-li tyto pozemky")));
  EXPECT_TRUE(t[18].Text.startsWith(U("Je-li na pozemku určeném k zastavění")));
}

// The formulas: the multipliers with the decimals of the article, in the
// document's separator, each on a line of its own after a tab.
TEST(PrinciplesBuildingLand, ArticleFormulaTexts) {
  const TPoleUpravy carka = Clanek(kPrinciples14Feb2008, 1);
  // Letter b) is the one row checked here with the formula for Cp as well. The separator changes
  // both 5,0 and 0,007414, while the whole numbers 35 and 1000 have no decimals to change.
  EXPECT_EQ(carka[2].Text,
            U("v obcích, jejichž katastrální území sousedí s některým z katastrálních území hlavního města Prahy "
              "částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x 5,0,\r\nkde\r\nCp … cena pozemku v Kč "
              "(zaokrouhlená na dvě desetinná místa) vypočtená podle vzorce:\r\n\r\n\tCp = 35 + (a - 1000) x "
              "0,007414,\r\n\r\nkde\r\na … je počet obyvatel v obci; pro a vždy platí a >= 1000, v případě, že "
              "počet obyvatel je nižší než 1000, použije se a\u00A0=\u00A01000,"));
  EXPECT_EQ(carka[4].Text, U("v obcích, jejichž katastrální území sousedí s katastrálním územím města uvedeného pod "
                             "písmenem\u00A0c), částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x 3,5 s tím,\r\n\r\n"
                             "že v Bohumíně činí základní cena 400 Kč a v Hlučíně 300 Kč,"));

  const TPoleUpravy tecka = Clanek(kPrinciples14Feb2008, 0);
  // Index is the row position, where 2 is b), 4 is d), 6 is f), 8 is h), 10 is j) and 11 is k).
  // The multipliers fall from 5.0 for b) to 1.0 for k), each with one decimal even when it is
  // whole.
  const struct {
    std::size_t Index;
    const char *Konec;
  } vzorce[] = {
      {2, "\tCp = 35 + (a - 1000) x 0.007414,"},
      {4, "\tZC = Cp x 3.5 s tím,"},
      {6, "vzorce:\r\n\r\n\tZC = Cp x 3.0 s tím,\r\n\r\nže v Otrokovicích činí základní cena 400 Kč a v Přelouči "
          "200 Kč,"},
      {8, "vzorce\r\n\r\n\tZC = Cp x 2.5 s tím,\r\n\r\nže v Bílině a Krupce"},
      {10, "vzorce\r\n\r\n\tZC = Cp x 2.0 s tím,\r\n\r\nže v České Třebové a v Jirkově"},
      {11, "pod písmeny a) až j) částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x 1.0,"},
  };
  // Looks for the piece anywhere in the text, because h) and j) go on after the towns named here.
  for (const auto &v : vzorce)
    EXPECT_TRUE(tecka[v.Index].Text.contains(U(v.Konec))) << v.Index;
  EXPECT_TRUE(tecka[2].Text.contains(U("\tZC = Cp x 5.0,\r\nkde\r\n")));
}

// Paragraph 5) names the annex item on commercial land: 14 until 30.1.2009,
// 15 from then on.
TEST(PrinciplesBuildingLand, ArticleParagraph5NamesTheCommercialItem) {
  for (const TRezim &r : kRezimy) {
    SCOPED_TRACE(r.Regime);
    // Clanek returns a temporary array, so the row is copied out. A reference to its element would
    // outlive the array. Index 16 is 13 rows of group 1 plus paragraphs 2), 3) and 4).
    const TUprava odstavec5 = Clanek(r.Regime)[16];
    EXPECT_EQ(odstavec5.Cislo, QStringLiteral("5)"));
    // Uses the same field that Table3IsCommercialLand expects as the row number, which keeps the
    // article's reference and the table in step.
    EXPECT_TRUE(odstavec5.Text.endsWith(U("Dále se tato cena upraví podle přílohy č. 16 pol. ") + U(r.CisloKomercni3) +
                                        U(" a koeficientem Ki z přílohy č. 33.")));
    EXPECT_TRUE(odstavec5.Text.startsWith(U("Základní cena pozemku, na který bylo vydáno rozhodnutí o změně využití "
                                            "území, týkající se těžebních")));
  }
}

} // namespace
