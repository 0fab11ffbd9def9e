// The shipped catalogues of engineering structures (3/2008 annex 5 from
// 456/2008 on, the same table as 441/2013 annex 15; before 456/2008 the same
// prices with the codes 3/2008 first printed), read through the program's
// own loader: its rows in the decree's order, prices as the decree
// prints them, the rows an older print settles, and the rows whose
// run-together prices split more than one way in every print carrying no
// price.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *text) { return QString::fromUtf8(text); }

class EngineeringCatalogueTest : public ::testing::Test {
protected:
  TDocumentState Document;
  // Puts the shipped file of the decree into the program folder, as the
  // build does, and loads it.
  TInzenyrske Load(int Decree) {
    Document.Decree(Decree);
    const QString name = EngineeringStructureFileName(CurrentSection());
    EXPECT_TRUE(name == QStringLiteral("data.003") || name == QStringLiteral("data.013") ||
                name == QStringLiteral("data.023"))
        << Decree;
    QFile::remove(TestPath(name));
    EXPECT_TRUE(QFile::copy(QStringLiteral(VALMIRA_DATA_DIR "/") + name, TestPath(name)));
    TInzenyrske catalogue;
    LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
    return catalogue;
  }
};

struct TVariant {
  const char *Name;
  double Price;
};

struct TRowCase {
  int Row;
  const char *CZCC;
  const char *SKP;
  const char *Name;
  const char *MJ;
  std::vector<TVariant> Variants;
};

const TRowCase kRows[] = {
    // "--3 4673 1506 141": the first two columns carry no price.
    {0,
     "230..",
     "46.21.51.3",
     "1.1 Věže chladicí a odplynovače",
     "m3",
     {{"monolitická betonová plošná", 3467}, {"kovová", 3150}, {"z jiných materiálů", 6141}}},
    {2,
     "230..",
     "46.25.61.1",
     "1.3 Komíny vysoké a kouřové kanály",
     "m3",
     {{"zděná z cihel, tvárnic nebo bloků", 1670}, {"monolitická betonová plošná", 4142}}},
    // "293023503225-3750--": a table that writes its thousands without a blank.
    {7,
     "242052",
     "46.21.64.5",
     "3.1 Opěrné zdi",
     "m3",
     {{"zděná z cihel nebo z bloků", 2930},
      {"zděná z kamene", 2350},
      {"monolitická betonová tyčová", 3225},
      {"montovaná z dílců betonových tyčových", 3750}}},
    {8,
     "21411",
     "46.21.21.1",
     "4.1 Mosty pozemních komunikací",
     "m2",
     {{"monolitická betonová nepředpjatá", 14657},
      {"monolitická betonová předpjatá", 18561},
      {"montovaná z dílců betonových nepředpjatých", 16788},
      {"montovaná z dílců betonových předpjatých", 17545},
      {"kovová", 22277}}},
    // "46.23.. 14" in 3/2008, "46.23. 14" in 441/2013: the code of the Ki annex.
    {13,
     "213",
     "46.23.14",
     "6.1 Letištní plochy",
     "m2",
     {{"TEVYCED tl. 14 cm (tenká vyztužená cementobetonová deska)", 1990},
      {"Prostá cementobetonová deska", 1500},
      {"Prostá cementobetonová deska", 1450},
      {"Prostá cementobetonová deska (rekonstrukce vzletové a pojížděcí dráhy, pojížděcí dráha, stojánky letadel)",
       1360}}},
    {16,
     "1241",
     "46.21.64.3",
     "7.3 Nástupiště a rampy (cena za 1 m2 zastavěné plochy)",
     "m2",
     {{"dlážděný", 4876},
      {"monolitický", 3950},
      {"montovaný betonový", 4210},
      {"z kameniva - prolévaného živicí", 2860},
      {"z kameniva - obalovaného živicí", 3097}}},
    {23, "", "46.23.13.9", "8.7 Dtto - nezadlážděných", "m", {{"ostatní", 1500}}},
    {24,
     "212",
     "46.23.13.4",
     "9.1 Výhybky na celostátních drahách - na traťových kolejích",
     "ks",
     {{"cena za 1 kus", 504000}}},
    {34, "212", "46.23.13.6", "10.6 Dráhy visuté", "m", {{"nad zemí na rámové konstrukci", 43898}}},
    {43,
     "2212, 2222",
     "46.21.32.1",
     "12.1 Vodovody trubní DN 80 mm",
     "m",
     {{"z trub z plastických hmot", 1640}, {"z trub ocelových", 1344}, {"z trub litinových", 1840}}},
    {62,
     "222214",
     "46.21.42.1",
     "14.1 A/a: Podzemní vedení Dvojitý kanál žl + žl (místní)",
     "m",
     {{"DN 80/40", 8996},
      {"DN 100/50", 10177},
      {"DN 125/65", 10725},
      {"DN 150/80", 11404},
      {"DN 200/100", 14394},
      {"DN 250/125", 15225}}},
    {79,
     "2212",
     "46.21.32.5",
     "15.8 C: Nadzemní vedení (dálková)",
     "m",
     {{"DN 2x600", 17286}, {"DN 2x800", 26106}, {"DN 2x1000", 37771}}},
    {61, "2223", "46.21.41.4", "13.0 Kanalizace trubní DN 2200 mm", "m", {{"z trub železobetonových", 21052}}},
    // Settled by 540/2002 and 279/1997, which print the same digits with
    // their thousands blanks ("8 1982 6403 359-1 6197 554-1 640"); 3/2008
    // prints "819826403359161975541640".
    {3,
     "221232",
     "46.21.64.1",
     "2.1 Nádrže a jímky pozemních čistíren odpadních vod",
     "m3",
     {{"zděná z cihel, tvárnic, bloků", 8198},
      {"monolitická betonová tyčová", 2640},
      {"monolitická betonová plošná", 3359},
      {"montovaná z dílců betonových plošných", 1619},
      {"kovová", 7554},
      {"z jiných materiálů", 1640}}},
    // "9863 0451 702" is 986, 3 045, 1 702 or 98, 63 045, 1 702 in 540/2002;
    // 441/2013 ("98630451702", no blanks, four digits at most) reads the first.
    {6,
     "125221",
     "46.21.64.2",
     "2.4 Zásobníky a jámy pozemní pro zemědělství",
     "m3",
     {{"zděná z cihel, tvárnic, bloků", 3698},
      {"monolitická betonová tyčová", 2042},
      {"monolitická betonová plošná", 1894},
      {"montovaná z dílců betonových plošných", 986},
      {"kovová", 3045},
      {"dřevěná na bází dřevní hmoty", 1702}}},
    // "10 5271431012 5718 8379 074": 540/2002 prints "14 310" with its blank.
    {10,
     "",
     "46.21.21.4",
     "4.3 Mosty průmyslové, lávky pro chodce",
     "m2",
     {{"monolitická betonová nepředpjatá", 10527},
      {"monolitická betonová předpjatá", 14310},
      {"montovaná z dílců betonových nepředpjatých", 12571},
      {"montovaná z dílců betonových předpjatých", 8837},
      {"kovová", 9074}}},
    // "---4318-": 279/1997 prints "4 318".
    {39, "", "46.21.22.5", "11.5 Šachty svislé, úklonné", "m3", {{"ražení mechanizovaným štítem", 4318}}},
    // Row 84, whose first and third prices the loader swaps before 540/2002.
    {84,
     "2214",
     "46.21.34.1",
     "16.5 Kabelové vedení 22 kV 3 x 185",
     "m",
     {{"ve volném terénu, 1 kabel", 847},
      {"ve volném terénu, 2 kabely", 1632},
      {"v zastavěném prostoru, 1 kabel", 897},
      {"v zastavěném prostoru, 2 kabely", 1835}}},
    {80,
     "2214",
     "46.21.34.1",
     "16.1 Kabelové vedení 10 kV 3 x 50 až 90",
     "m",
     {{"ve volném terénu, 1 kabel", 347},
      {"ve volném terénu, 2 kabely", 572},
      {"v zastavěném prostoru, 1 kabel", 428},
      {"v zastavěném prostoru, 2 kabely", 713}}},
    // Street lighting: a row per metre of the network and one per pole.
    {89,
     "2224",
     "46.21.43.2",
     "16.9 Sítě kabelové se sloupy uličními do 8 m",
     "m",
     {{"za 1 m délky vedení (včetně podílu ceny sloupů)", 580}}},
    {90,
     "2224",
     "46.21.43.2",
     "16.9 Sítě kabelové se sloupy uličními do 8 m",
     "ks",
     {{"za 1 kus sloupu (včetně podílu ceny kabelů)", 22000}}},
    {98,
     "2153",
     "46.24.12.6",
     "17.6 Drenáže odvodňovací",
     "ha",
     {{"z trub z plastické hmoty", 54206}, {"z trub z pálené hlíny", 65701}}},
    {101, "2152", "46.24.12.3", "18.1 Hráze, jezy, stupně", "m3", {{"ze zemin", 376}, {"z kamene, kameniva", 209}}},
    // The CZ-CC is printed in the first row of the table only.
    {104, "", "46.24.12.3", "18.4 Hráze hospodářských nádrží", "m3", {{"ze zemin", 1167}}},
    {106,
     "2152",
     "46.24.12.8",
     "19.1 Nádrže na tocích",
     "m2",
     {{"ze zemin a kameniva stabil", 1738}, {"z kamene, kameniva", 481}, {"vegetací", 5405}}},
    {108,
     "2151",
     "46.24.12.1",
     "19.3 Kanály (mimo odvodnění a závlahy)",
     "m",
     {{"ze zemin a kameniva stabil", 5125},
      {"z kamene, kameniva", 10237},
      {"montované betonové", 10157},
      {"bez opevnění", 1310}}},
    {128,
     "222112",
     "46.21.42.3",
     "21.6 Plynovody nízkotlaké a středotlaké uložené v chodnících, komunikacích a plochách charakteru pozemních "
     "komunikací, kromě komunikací a ploch bez krytu DN 100 mm",
     "m",
     {{"z trub ocelových", 1715}}},
    // 456/2008 gives the high-pressure pipelines CZ-CC 221112 and SKP 46.21.31.2.
    {137, "221112", "46.21.31.2", "22.1 Plynovody vysokotlaké volný terén DN 50 mm", "m", {{"z trub ocelových", 640}}},
    // "--": the decree gives no price of either material.
    {138, "221112", "46.21.31.2", "22.2 Plynovody vysokotlaké volný terén DN 63 mm", "m", {}},
    {168,
     "222129",
     "46.21.51.9",
     "24.4 Regulační stanice plynu STL - NTL RS 3000, výkon 3000 m3/h, počet redukčních stupňů 2, počet "
     "regulačních řad 1",
     "ks",
     {{"cena za 1 kus", 1010000}}},
};

TEST_F(EngineeringCatalogueTest, RowsAsTheDecreePrintsThem) {
  for (int decree :
       {kDecree456of2008, kDecree460of2009, kDecree364of2010, kDecree450of2012, kDecree441of2013, kDecree53of2016}) {
    const TInzenyrske catalogue = Load(decree);
    // 364/2010 appended table 25.
    ASSERT_EQ(catalogue.size(), decree < kDecree364of2010 ? 179 : 182) << decree;
    for (const TRowCase &c : kRows) {
      const TPolozkaInzenyrska &row = catalogue[c.Row];
      EXPECT_EQ(row.CZCC, U(c.CZCC)) << c.Row;
      EXPECT_EQ(row.SKP, U(c.SKP)) << c.Row;
      EXPECT_EQ(row.Nazev, U(c.Name)) << c.Row;
      EXPECT_EQ(row.MJ, U(c.MJ)) << c.Row;
      ASSERT_EQ(row.KonstrukcePocet, int(c.Variants.size())) << c.Row;
      ASSERT_EQ(row.Konstrukce.size(), qsizetype(c.Variants.size())) << c.Row;
      for (size_t v = 0; v < c.Variants.size(); ++v) {
        EXPECT_EQ(row.Konstrukce[qsizetype(v)].NazevKonstrukce, U(c.Variants[v].Name)) << c.Row;
        EXPECT_DOUBLE_EQ(row.Konstrukce[qsizetype(v)].CenaKonstrukce, c.Variants[v].Price) << c.Row;
      }
    }
  }
}

// Table 25 (transformer stations), which 364/2010 appended: 364/2010 prints
// a blank between the cells as well, 441/2013 the same digits without it.
TEST_F(EngineeringCatalogueTest, TransformerStationsFrom364of2010) {
  for (int decree : {kDecree364of2010, kDecree450of2012, kDecree441of2013, kDecree53of2016}) {
    const TInzenyrske catalogue = Load(decree);
    ASSERT_EQ(catalogue.size(), 182) << decree;
    const TPolozkaInzenyrska &first = catalogue[179];
    EXPECT_EQ(first.CZCC, U("221441"));
    EXPECT_EQ(first.SKP, U("46.21.51.9"));
    EXPECT_EQ(first.Nazev, U("25.1 Trafostanice VN/NN jednosloupová Betonový sloup EPV (stožárová)"));
    EXPECT_EQ(first.MJ, U("ks"));
    ASSERT_EQ(first.Konstrukce.size(), 2);
    EXPECT_EQ(first.Konstrukce[1].NazevKonstrukce, U("výkon 160 kVA"));
    EXPECT_DOUBLE_EQ(first.Konstrukce[1].CenaKonstrukce, 170000);
    const TPolozkaInzenyrska &last = catalogue[181];
    EXPECT_EQ(last.Nazev, U("25.3 Transformátor olejový (kobková)"));
    ASSERT_EQ(last.Konstrukce.size(), 4);
    EXPECT_EQ(last.Konstrukce[3].NazevKonstrukce, U("výkon 400 kVA"));
    EXPECT_DOUBLE_EQ(last.Konstrukce[3].CenaKonstrukce, 370000);
  }
  EXPECT_TRUE(Load(kDecree460of2009).back().Nazev.startsWith(U("24.14 ")));
}

// Before 456/2008 ("data.003", 279/1997 to 3/2008 as first published): the
// same prices, which 540/2002 and 279/1997 print alike, with the codes
// 3/2008 had before 456/2008 changed them; the loader renumbers the items
// for the older decrees and puts their own SKP codes and 279/1997's order of
// the prices of 16.5 back.
TEST_F(EngineeringCatalogueTest, TheCatalogueBefore456of2008) {
  TInzenyrske catalogue = Load(kDecree3of2008);
  ASSERT_EQ(catalogue.size(), 179);
  // 456/2008 point 38: "2302" became "230..".
  EXPECT_EQ(catalogue[0].CZCC, U("2302"));
  // Point 39 names the replaced codes of table 2 together: none is known.
  EXPECT_EQ(catalogue[3].CZCC, QString());
  ASSERT_EQ(catalogue[3].Konstrukce.size(), 6);
  EXPECT_DOUBLE_EQ(catalogue[3].Konstrukce[4].CenaKonstrukce, 7554);
  // Points 47 and 49: CZ-CC 2221 and SKP 46.21.42.3 before.
  EXPECT_EQ(catalogue[137].CZCC, U("2221"));
  EXPECT_EQ(catalogue[137].SKP, U("46.21.42.3"));
  EXPECT_EQ(catalogue[165].SKP, U("46.21.42.3"));
  // 2a.1, which 279/1997 and 540/2002 before 452/2003 do not have.
  EXPECT_EQ(catalogue[7].Nazev, U("3.1 Opěrné zdi"));
  EXPECT_TRUE(catalogue[7].Konstrukce.isEmpty());
  EXPECT_DOUBLE_EQ(catalogue[84].Konstrukce[0].CenaKonstrukce, 847);

  catalogue = Load(kDecree540of2002);
  EXPECT_EQ(catalogue[7].Nazev, U("2a.1 Opěrné zdi"));
  EXPECT_EQ(catalogue[84].Nazev, U("15.5 Kabelové vedení 22 kV 3 x 185"));
  EXPECT_EQ(catalogue[43].SKP, U("46.21.31.2"));
  EXPECT_DOUBLE_EQ(catalogue[84].Konstrukce[0].CenaKonstrukce, 847);

  // 279/1997 prints 16.5 "8971 6328471 835".
  catalogue = Load(kDecree279of1997);
  EXPECT_DOUBLE_EQ(catalogue[84].Konstrukce[0].CenaKonstrukce, 897);
  EXPECT_DOUBLE_EQ(catalogue[84].Konstrukce[2].CenaKonstrukce, 847);
  EXPECT_EQ(catalogue[137].SKP, U("46.21.31.2"));
  EXPECT_EQ(catalogue[136].SKP, U("46.21.42.3"));
}

// A run that splits more than one way in every print at hand gives no
// price; the row stays, so that the rows after it keep the numbers
// documents store.
TEST_F(EngineeringCatalogueTest, AmbiguousRowsCarryNoPrice) {
  const TInzenyrske catalogue = Load(kDecree387of2011);
  ASSERT_EQ(catalogue.size(), 182);
  struct TCase {
    int Row;
    const char *Name;
  };
  const TCase cases[] = {
      {12, "5.2 Plochy charakteru pozemních komunikací (např. parkoviště)"}, // "8757961 081" splits six ways
      {29, "10.1 Rozvody nadzemní elektrického proudu včetně kabelů"},       // 593 and 1 323, or 59 and 31 323
      {32, "10.4 Vedení silnoproudá podzemní kabelová"},                     // 802 and 1 428, or 80 and 21 428
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(catalogue[c.Row].Nazev, U(c.Name)) << c.Row;
    EXPECT_EQ(catalogue[c.Row].KonstrukcePocet, 0) << c.Row;
    EXPECT_TRUE(catalogue[c.Row].Konstrukce.isEmpty()) << c.Row;
  }
  int priced = 0;
  for (const TPolozkaInzenyrska &row : catalogue)
    priced += row.KonstrukcePocet > 0 ? 1 : 0;
  // The three rows above, and the ten widths of the high-pressure pipelines
  // (tables 22 and 23) for which the decree prints no price.
  EXPECT_EQ(priced, 182 - 3 - 10);
}

// The pipes, whose window asks for the depth, are rows 43 to 61.
TEST_F(EngineeringCatalogueTest, PipesWhereTheWindowLooksForThem) {
  const TInzenyrske catalogue = Load(kDecree199of2014);
  ASSERT_EQ(catalogue.size(), 182);
  EXPECT_TRUE(catalogue[42].Nazev.startsWith(QStringLiteral("11.8 ")));
  for (int row = 43; row <= 61; ++row)
    EXPECT_TRUE(catalogue[row].Nazev.contains(QStringLiteral(" trubní DN "))) << row;
}

} // namespace
