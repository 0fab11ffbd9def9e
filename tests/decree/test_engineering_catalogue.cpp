// The shipped catalogues of engineering structures (3/2008 annex 5 from
// 456/2008 on, the same table as 441/2013 annex 15), read through the program's own loader: its
// rows in the decree's order, prices as the decree prints them, and the rows
// whose run-together prices split more than one way carrying no price.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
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
    const QString name = EngineeringStructureFileName();
    EXPECT_TRUE(name == QStringLiteral("data.013") || name == QStringLiteral("data.023")) << Decree;
    QFile::remove(TestPath(name));
    EXPECT_TRUE(QFile::copy(QStringLiteral(VALMIRA_DATA_DIR "/") + name, TestPath(name)));
    TInzenyrske catalogue;
    LoadEngineeringStructureCatalogue(catalogue);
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
};

TEST_F(EngineeringCatalogueTest, RowsAsTheDecreePrintsThem) {
  for (int decree :
       {kDecree456of2008, kDecree460of2009, kDecree364of2010, kDecree450of2012, kDecree441of2013, kDecree53of2016}) {
    const TInzenyrske catalogue = Load(decree);
    ASSERT_EQ(catalogue.size(), 80) << decree;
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

// A run that splits more than one way (or not at all) gives no price; the
// row stays, so that the rows after it keep the numbers documents store.
TEST_F(EngineeringCatalogueTest, AmbiguousRowsCarryNoPrice) {
  const TInzenyrske catalogue = Load(kDecree387of2011);
  ASSERT_EQ(catalogue.size(), 80);
  struct TCase {
    int Row;
    const char *Name;
  };
  const TCase cases[] = {
      {3, "2.1 Nádrže a jímky pozemních čistíren odpadních vod"},            // 24 digits, no dash, 8 columns
      {10, "4.3 Mosty průmyslové, lávky pro chodce"},                        // "1431012 571": a blank lost
      {12, "5.2 Plochy charakteru pozemních komunikací (např. parkoviště)"}, // "8757961 081" splits six ways
      {29, "10.1 Rozvody nadzemní elektrického proudu včetně kabelů"},       // 593 and 1 323, or 59 and 31 323
      {32, "10.4 Vedení silnoproudá podzemní kabelová"},                     // 802 and 1 428, or 80 and 21 428
      {39, "11.5 Šachty svislé, úklonné"},                                   // "4318" without a blank
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(catalogue[c.Row].Nazev, U(c.Name)) << c.Row;
    EXPECT_EQ(catalogue[c.Row].KonstrukcePocet, 0) << c.Row;
    EXPECT_TRUE(catalogue[c.Row].Konstrukce.isEmpty()) << c.Row;
  }
  int priced = 0;
  for (const TPolozkaInzenyrska &row : catalogue)
    priced += row.KonstrukcePocet > 0 ? 1 : 0;
  EXPECT_EQ(priced, 80 - 9);
}

// The pipes, whose window asks for the depth, are rows 43 to 61.
TEST_F(EngineeringCatalogueTest, PipesWhereTheWindowLooksForThem) {
  const TInzenyrske catalogue = Load(kDecree199of2014);
  ASSERT_EQ(catalogue.size(), 80);
  EXPECT_TRUE(catalogue[42].Nazev.startsWith(QStringLiteral("11.8 ")));
  for (int row = 43; row <= 61; ++row)
    EXPECT_TRUE(catalogue[row].Nazev.contains(QStringLiteral(" trubní DN "))) << row;
}

} // namespace
