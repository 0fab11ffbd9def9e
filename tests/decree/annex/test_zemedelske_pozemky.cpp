// The land tables by decree period: agricultural-land adjustments, base and
// fixed prices, the position coefficient, minimum prices, the reduction row
// and K5.

#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The builders put no-break spaces into some texts. Naming the character makes it visible in the
// expected strings, where it would look like an ordinary space.
const QChar kNbsp(0x00A0);

// The lambda binds LocationOnly, which comes before the array in the builder's parameters. With
// true the result is item 1 alone, with false the whole table. DecimalSeparator 0 gives a point in
// the texts and 1 a comma.
TPoleUpravy Upravy(int Decree, bool LocationOnly, int DecimalSeparator = 0) {
  return RadkyPredpisu(
      Decree, [&](TPoleUpravy &p) { BuildFarmLandAdjustmentRows(LocationOnly, p); }, DecimalSeparator);
}

// Returns pointers into Pole, so the array must outlive the result. The callers therefore keep it
// in a named variable instead of passing a temporary. The result is a list because a number may
// occur more than once, as 3.5 does, and it is empty when the number is missing.
std::vector<const TUprava *> SCislem(const TPoleUpravy &Pole, const char *Cislo) {
  std::vector<const TUprava *> r;
  for (const TUprava &u : Pole)
    if (u.Cislo == QString::fromUtf8(Cislo))
      r.push_back(&u);
  return r;
}

// Expected shape of the table under one decree. The flags explain the counts: the note on cut-off
// land adds one row, the rows 3.5 add two, and the forest note adds four with its three rows.
struct TObdobiUprav {
  int Decree;
  std::size_t JenPoloha; // rows with LocationOnly
  std::size_t Vse;       // the whole table
  bool Poznamka;         // the note on cut-off land closes item 1
  bool Radky35;          // both rows 3.5
  bool Les;              // the note on land next to a forest
  bool NoveZneni31;      // the wording of 3.1 and 3.2 from 456/2008
};

// The rows after item 1 number 10 at first, 12 with both rows 3.5 (27 - 15), and 16 with the
// forest part (38 - 22). Item 1 itself grows from 15 to 16 with its note and to 22 from 173/2000.
// The principles stay at 34 rows without the forest part, though the later ones take over the new
// wording of 3.1 and 3.2.
const TObdobiUprav kObdobiUprav[] = {
    {kDecree182of1988, 15, 25, false, false, false, false},  {kDecree178of1994, 15, 25, false, false, false, false},
    {kDecree295of1995, 15, 25, false, false, false, false},  {kDecree279of1997, 15, 27, false, true, false, false},
    {kDecree127of1999, 16, 28, true, true, false, false},    {kDecree173of2000, 22, 34, true, true, false, false},
    {kDecree325of2002, 22, 34, true, true, false, false},    {kDecree540of2002, 22, 34, true, true, false, false},
    {kDecree640of2004, 22, 34, true, true, false, false},    {kDecree617of2006, 22, 38, true, true, true, false},
    {kDecree76of2007, 22, 38, true, true, true, false},      {kDecree3of2008, 22, 38, true, true, true, false},
    {kDecree456of2008, 22, 38, true, true, true, true},      {kDecree441of2013, 22, 38, true, true, true, true},
    {kPrinciples1May2008, 22, 34, true, true, false, false}, {kPrinciples30Jan2009, 22, 34, true, true, false, true},
    {kPrinciples1Jan2010, 22, 34, true, true, false, true},
};

TEST(FarmLandAdjustments, EachPeriodHasItsRows) {
  for (const TObdobiUprav &o : kObdobiUprav) {
    SCOPED_TRACE(o.Decree);
    const TPoleUpravy poloha = Upravy(o.Decree, true);
    ASSERT_EQ(poloha.size(), o.JenPoloha);
    for (const TUprava &r : poloha)
      EXPECT_EQ(r.Skupina, 1);
    // The note is recognised by its type: where it exists it is the last row of item 1 and a
    // coefficient, and elsewhere the last row must be of another type.
    EXPECT_EQ(poloha.back().Typ == utKoef, o.Poznamka);
    const TPoleUpravy vse = Upravy(o.Decree, false);
    ASSERT_EQ(vse.size(), o.Vse);
    // Item 1 must open the whole table unchanged. This form of std::equal does not check the
    // second length. The two asserts above guarantee that the whole table is the longer one, for
    // example 25 rows against 15.
    EXPECT_TRUE(std::equal(poloha.begin(), poloha.end(), vse.begin()));
    EXPECT_EQ(SCislem(vse, "3.5").size(), o.Radky35 ? 2u : 0u);
    // The number a) occurs once where the forest part is present and not at all without it, so its
    // count shows whether the part was built.
    EXPECT_EQ(SCislem(vse, "a)").size(), o.Les ? 1u : 0u);
    const auto r31 = SCislem(vse, "3.1");
    ASSERT_EQ(r31.size(), 1u);
    // Compares two truth values, so the new wording must appear from 456/2008 and must be absent
    // before. The same holds for row 3.2 below.
    EXPECT_EQ(r31[0]->Text.startsWith(QStringLiteral("- zvýšenou balvanitostí (např. 4 a více")), o.NoveZneni31);
    EXPECT_EQ(SCislem(vse, "3.2")[0]->Text.contains(QStringLiteral("elektrovodných zařízení (4 a více")),
              o.NoveZneni31);
    // Only the rows of reduced use may be combined.
    for (const TUprava &r : vse) {
      // Group 3 holds the rows of reduced use. Rows of the other groups must be marked as
      // exclusive.
      EXPECT_EQ(r.ExkluzivniVyber, r.Skupina != 3) << r.Cislo.toStdString();
      EXPECT_EQ(r.Hodnota2, 0);
    }
  }
}

TEST(FarmLandAdjustments, OlderWordingOfItemOne) {
  // Separator 1 is passed so that the coefficient in the note is written with a comma. The same
  // note is built again below with 0 and a point.
  const TPoleUpravy pole = Upravy(kDecree127of1999, true, 1);
  EXPECT_EQ(pole[0].Typ, utTitulek);
  EXPECT_EQ(pole[3].Cislo, QStringLiteral("1.2.1"));
  EXPECT_EQ(pole[3].Hodnota, 310);
  EXPECT_EQ(pole[14].Text, QStringLiteral("města a obce se 2 - 5 tis. obyvatel - sousední katastrální území"));
  EXPECT_EQ(pole[14].Hodnota, 55);
  // The note follows the 15 location rows, hence index 15. Its value is a multiplier and not a
  // surcharge: by its text, a surcharge of 55 would become 55 x 0.65 = 35.75.
  const TUprava &pozn = pole[15];
  EXPECT_EQ(pozn.Cislo, QStringLiteral("Pozn.:"));
  EXPECT_EQ(pozn.Typ, utKoef);
  EXPECT_EQ(pozn.Hodnota, 0.65);
  EXPECT_TRUE(pozn.Text.endsWith(QStringLiteral("podle položky č. 1 koeficientem 0,65.")));
  EXPECT_TRUE(Upravy(kDecree127of1999, true, 0)[15].Text.endsWith(QStringLiteral("koeficientem 0.65.")));
}

TEST(FarmLandAdjustments, NewerWordingOfItemOneAndItsNote) {
  // The 22 rows of item 1 put 1.7.2 at index 18 and the note at index 21. The wording of the
  // neighbouring territories and of the note changes at different decrees, so both are read in
  // each block.
  const TPoleUpravy d = Upravy(kDecree173of2000, true);
  EXPECT_EQ(d[18].Cislo, QStringLiteral("1.7.2"));
  EXPECT_EQ(d[18].Text, QStringLiteral("obce s 5 - 10 tis. obyvatel - území sousedních obcí"));
  EXPECT_EQ(d[4].Hodnota, 320);
  EXPECT_EQ(d[21].Text, QStringLiteral("Je-li oceňovaný zemědělský pozemek v katastrálním území, které je oddělené "
                                       "např. územím jiné obce od vlastního území, upraví se příslušná přirážka "
                                       "podle položky č.1 koeficientem 0.65."));
  // Under these two decrees the rows already speak of the neighbouring cadastral territory, while
  // the note still has its earlier wording with "např.".
  for (const int decree : {kDecree338of2001, kDecree325of2002}) {
    const TPoleUpravy p = Upravy(decree, true);
    EXPECT_EQ(p[18].Text, QStringLiteral("obce s 5 - 10 tis. obyvatel - sousední katastrální území"));
    EXPECT_TRUE(p[21].Text.contains(QStringLiteral("oddělené např. územím")));
  }
  // From 540/2002 the note is reworded too, but its coefficient stays 0.65.
  const TPoleUpravy f = Upravy(kDecree540of2002, true);
  EXPECT_EQ(f[18].Text, QStringLiteral("obce s 5 - 10 tis. obyvatel - sousední katastrální území"));
  EXPECT_TRUE(f[21].Text.contains(QStringLiteral("oddělené územím jiné obce od ostatního území téže obce")));
  EXPECT_EQ(f[21].Hodnota, 0.65);
}

TEST(FarmLandAdjustments, EndOfRow31BeforeAndFrom127of1999) {
  // Held in a variable because SCislem returns pointers into the array that are used in the next
  // statement.
  const auto do1999 = Upravy(kDecree279of1997, false);
  EXPECT_EQ(SCislem(do1999, "3.1")[0]->Text,
            QStringLiteral("- zvýšenou balvanovitostí nebo jinými pevnými překážkami, kromě dále uvedených"));
  // 76/2007 stands for the decrees from 127/1999 up to the rewording of 456/2008, which
  // EachPeriodHasItsRows checks.
  const auto od1999 = Upravy(kDecree76of2007, false);
  EXPECT_EQ(SCislem(od1999, "3.1")[0]->Text,
            QStringLiteral("- zvýšenou balvanovitostí nebo jinými pevnými překážkami (např. šachet kanalizačních "
                           "sběračů apod.), kromě dále uvedených"));
  EXPECT_EQ(SCislem(od1999, "3.1")[0]->Typ, utMez);
  EXPECT_EQ(SCislem(od1999, "3.1")[0]->Hodnota, -15);
}

TEST(FarmLandAdjustments, ForestNoteFrom617of2006) {
  const TPoleUpravy pole = Upravy(kDecree76of2007, false);
  ASSERT_EQ(pole.size(), 38u);
  // The forest part comes after the 34 rows that the table had before: the note is at index 34 and
  // its three rows at 35 to 37, which makes 38.
  const TUprava &pozn = pole[34];
  EXPECT_EQ(pozn.Typ, utTitulek);
  EXPECT_EQ(pozn.Skupina, 4);
  // The width and its unit are joined by no-break spaces, so the expected text is put together
  // from pieces around kNbsp.
  EXPECT_TRUE(pozn.Text.endsWith(QStringLiteral("v pásu do šířky") + kNbsp + QStringLiteral("20") + kNbsp +
                                 QStringLiteral("m") + kNbsp + QStringLiteral("o:")));
  const double hodnoty[] = {-60, -40, -20};
  // The three deductions exclude one another, so one of -60, -40 and -20 can apply.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pole[35 + i].Typ, utMez);
    EXPECT_EQ(pole[35 + i].Hodnota, hodnoty[i]);
    EXPECT_TRUE(pole[35 + i].ExkluzivniVyber);
  }
  // Two rows share the number 3.5, and the order in the list is the order in the table: -15 first,
  // then -20.
  const auto r35 = SCislem(pole, "3.5");
  EXPECT_EQ(r35[0]->Hodnota, -15);
  EXPECT_EQ(r35[1]->Hodnota, -20);
  EXPECT_EQ(SCislem(pole, "2.4")[0]->Hodnota, -15);
}

// The default name contains a space, which lets a test see what the builder does with it. The
// default price of 12.5 differs from each fixed price, so it cannot be taken for one.
TPoleUpravy ZakladniCena(int Decree, const QString &Nazev = QStringLiteral("Horní Ves"), double Cena = 12.5) {
  return RadkyPredpisu(Decree, [&](TPoleUpravy &p) { BuildFarmLandBasePriceRows(Nazev, p, Cena); });
}

TEST(FarmLandBasePrice, AverageOfTheAreaFrom540of2002AndUnderThePrinciples) {
  for (const int decree : {kDecree540of2002, kDecree441of2013, kPrinciples14Feb2008}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = ZakladniCena(decree);
    ASSERT_EQ(pole.size(), 1u);
    EXPECT_EQ(pole[0].Typ, utHodnota);
    EXPECT_TRUE(pole[0].Cislo.isEmpty());
    // The price handed to the builder must come back unrounded as the row's value.
    EXPECT_EQ(pole[0].Hodnota, 12.5);
    // The space inside the name of the territory becomes a no-break space, and the name is set in
    // quotation marks.
    EXPECT_EQ(pole[0].Text, QStringLiteral("Průměrná základní cena zěmědělského pozemku v katastrálním území \"Horní") +
                                kNbsp + QStringLiteral("Ves\""));
  }
}

// Two rows of fixed prices under one decree, with their paragraph numbers and the start of the
// second text.
struct TPevneCeny {
  int Decree;
  const char *Cislo1;
  double Cena1;
  const char *Cislo2;
  double Cena2;
  const char *Zacatek2; // how the second row starts
};

// The numbering moves on by one paragraph in 127/1999 and again in 173/2000. The prices rise once,
// in 127/1999, from 0.5 and 5 to 0.7 and 7, so the second is ten times the first throughout. Each
// start of the second text is long enough to show the wording that sets its period apart.
const TPevneCeny kPevneCeny[] = {
    {kDecree182of1988, "1)", 0.5, "2)", 5,
     "Pozemky neuvedené v odstavci 1 a pozemky, které nejsou stavebními, "
     "zemědělskými a lesními pozemky, se"},
    {kDecree178of1994, "1)", 0.5, "2)", 5,
     "Pozemky neuvedené v odstavci 1 a pozemky, které nejsou stavebními, "
     "zemědělskými a lesními pozemky, se"},
    {kDecree295of1995, "1)", 0.5, "2)", 5,
     "Pozemky neuvedené v odstavci 1 a pozemky, které nejsou stavebními, "
     "zemědělskými a lesními pozemky a vodními"},
    {kDecree279of1997, "1)", 0.5, "2)", 5, "Pozemek neuvedený v odstavci 1 a pozemek"},
    {kDecree127of1999, "2)", 0.7, "3)", 7, "Pozemek neuvedený v odstavcích 2 a 3"},
    {kDecree173of2000, "3)", 0.7, "4)", 7, "Pozemek neuvedený v odstavcích 2 a 3"},
    {kDecree325of2002, "3)", 0.7, "4)", 7, "Pozemek neuvedený v odstavcích 2 a 3"},
};

TEST(FarmLandBasePrice, FixedPricesBefore540of2002) {
  for (const TPevneCeny &c : kPevneCeny) {
    SCOPED_TRACE(c.Decree);
    // The default name and the price of 12.5 are passed here too, but the rows must show the fixed
    // prices of the decree instead.
    const TPoleUpravy pole = ZakladniCena(c.Decree);
    ASSERT_EQ(pole.size(), 2u);
    EXPECT_EQ(pole[0].Cislo, QString::fromUtf8(c.Cislo1));
    EXPECT_EQ(pole[0].Hodnota, c.Cena1);
    EXPECT_EQ(pole[1].Cislo, QString::fromUtf8(c.Cislo2));
    EXPECT_EQ(pole[1].Hodnota, c.Cena2);
    EXPECT_TRUE(pole[1].Text.startsWith(QString::fromUtf8(c.Zacatek2))) << pole[1].Text.toStdString();
    for (const TUprava &r : pole) {
      EXPECT_EQ(r.Typ, utHodnota);
      // Both rows are in one exclusive group, so one fixed price is chosen.
      EXPECT_EQ(r.Skupina, 1);
      EXPECT_TRUE(r.ExkluzivniVyber);
    }
  }
  EXPECT_TRUE(ZakladniCena(kDecree182of1988)[0].Text.startsWith(QStringLiteral("Neplodná půda, například")));
  // The value 0.5 is written in the text with two decimals.
  EXPECT_TRUE(ZakladniCena(kDecree279of1997)[0].Text.endsWith(QStringLiteral("se oceňuje cenou 0.50 Kč/m2.")));
}

TEST(FarmLandLocationCoefficient, BeforeAndFrom364of2010) {
  // Three rows under the earlier decree: a heading, then the coefficients 0.09 and 0.06. From
  // 364/2010 there are two, with 0.06 in the second and no paragraph letter.
  const TPoleUpravy stare = RadkyPredpisu(kDecree460of2009, BuildFarmLandLocationCoefficientRows);
  ASSERT_EQ(stare.size(), 3u);
  EXPECT_EQ(stare[0].Typ, utTitulek);
  EXPECT_TRUE(stare[0].Text.contains(QStringLiteral("v §") + kNbsp + QStringLiteral("28 odst.")));
  EXPECT_EQ(stare[1].Cislo, QStringLiteral("a)"));
  EXPECT_EQ(stare[1].Hodnota, 0.09);
  EXPECT_EQ(stare[2].Hodnota, 0.06);
  const TPoleUpravy nove = RadkyPredpisu(kDecree364of2010, BuildFarmLandLocationCoefficientRows);
  ASSERT_EQ(nove.size(), 2u);
  EXPECT_TRUE(nove[0].Text.endsWith(QStringLiteral("koeficientu Kp z přílohy č. 39 a")));
  EXPECT_TRUE(nove[1].Cislo.isEmpty());
  EXPECT_EQ(nove[1].Hodnota, 0.06);
}

TEST(BuildingLandMinimumPrices, PricesWithTwoDecimalsAndTheCurrencyOfTheDecree) {
  // Separator 1 gives commas in the texts, while the values stay plain numbers: 6.2 is written as
  // 6,20.
  const TPoleUpravy pole = RadkyPredpisu(kDecree441of2013, BuildBuildingLandMinimumPriceRows, 1);
  ASSERT_EQ(pole.size(), 4u);
  EXPECT_EQ(pole[0].Typ, utTitulek);
  const QString kcM2 = kNbsp + QStringLiteral("Kč/m2.");
  EXPECT_TRUE(pole[1].Text.endsWith(QStringLiteral("chmelnice činí 6,20") + kcM2)) << pole[1].Text.toStdString();
  EXPECT_TRUE(pole[2].Text.endsWith(QStringLiteral("pastvina činí 3,20") + kcM2));
  EXPECT_TRUE(pole[3].Text.endsWith(QStringLiteral("lesní pozemek\r\nčiní 3,80") + kcM2));
  EXPECT_EQ(pole[1].Hodnota, 6.2);
  EXPECT_EQ(pole[3].Hodnota, 3.8);

  // The builder receives just the array, so it takes the decree from the document state. That
  // state must be set before the call and stay alive during it. It is set by hand here because the
  // document type is needed as well as the decree.
  TDocumentState document;
  document.Decree(kDecree611of1992).DocumentType(dpUredni);
  TPoleUpravy kcs;
  BuildBuildingLandMinimumPriceRows(kcs);
  // Under 611/1992 the currency is Kčs. No separator is set for this document, and the price comes
  // out with a point.
  EXPECT_TRUE(kcs[2].Text.endsWith(QStringLiteral("3.20") + kNbsp + QStringLiteral("Kčs/m2.")));
}

TEST(LandPriceReduction, OneRowOfUpToFiftyPerCent) {
  const TPoleUpravy pole = RadkyPredpisu(kDecree441of2013, BuildLandPriceReductionRow);
  ASSERT_EQ(pole.size(), 1u);
  // The text speaks of a reduction of up to 50, and the value holds the limit with its sign, -50.
  EXPECT_EQ(pole[0], (TUprava{utMez, QStringLiteral("-"),
                              QStringLiteral("Na základě věcného zdůvodnění lze cenu snížit až o 50") + kNbsp +
                                  QStringLiteral("%."),
                              -50, 0, 1, true}));
}

TEST(LocationCoefficientK5, EachPeriodHasItsGroups) {
  // Posledni is the value of the last row and Treti the text of the third, the two places where
  // the periods differ besides the number of rows.
  struct TK5 {
    int Decree;
    std::size_t Pocet;
    double Posledni;
    const char *Treti;
  };
  // The third text changes with 540/2002. A sixth row is added in 441/2013, which lowers the last
  // value from 0.85 to 0.8.
  const TK5 obdobi[] = {
      {kDecree127of1999, 5, 0.85, "Okresní města a ostatní lázeňská místa (1.05)"},
      {kDecree540of2002, 5, 0.85,
       "Města, která byla k 31. prosinci 2002 sídly okresních úřadů a ostatní lázeňská místa typu B (1.05)"},
      {kDecree387of2011, 5, 0.85,
       "Města, která byla k 31. prosinci 2002 sídly okresních úřadů a ostatní lázeňská místa typu B (1.05)"},
      {kDecree441of2013, 6, 0.8,
       "Města, která byla k 31. prosinci 2002 sídly okresních úřadů a ostatní lázeňská místa typu B (1.05)"},
  };
  for (const TK5 &o : obdobi) {
    SCOPED_TRACE(o.Decree);
    const TPoleUpravy pole = RadkyPredpisu(o.Decree, BuildLocationCoefficientK5Rows);
    ASSERT_EQ(pole.size(), o.Pocet);
    // An interval row holds its lower end in Hodnota and its upper end in Hodnota2. Rows with a
    // single value, such as the third with 1.05, leave Hodnota2 at 0.
    EXPECT_EQ(pole[0].Typ, utInterval);
    EXPECT_EQ(pole[0].Hodnota, 1.2);
    EXPECT_EQ(pole[0].Hodnota2, 1.25);
    EXPECT_EQ(pole[1].Typ, utInterval);
    EXPECT_EQ(pole[1].Hodnota, 1.1);
    EXPECT_EQ(pole[1].Hodnota2, 1.15);
    EXPECT_EQ(pole[2].Text, QString::fromUtf8(o.Treti));
    EXPECT_EQ(pole[2].Hodnota2, 0);
    EXPECT_EQ(pole.back().Hodnota, o.Posledni);
    for (const TUprava &r : pole) {
      EXPECT_TRUE(r.Cislo.isEmpty());
      EXPECT_TRUE(r.ExkluzivniVyber);
      // The loop variable refers to the element itself, so its address gives its position: it is
      // below that of pole[2] for rows 0 and 1 alone. The first two rows must be intervals and the
      // others must not. With a copy in the loop the comparison would mean nothing.
      EXPECT_EQ(r.Typ == utInterval, &r < &pole[2]);
    }
  }
  EXPECT_TRUE(RadkyPredpisu(kDecree325of2002, BuildLocationCoefficientK5Rows)[1].Text.contains(
      QStringLiteral("Běloves, Bílina, Jeseník")));
}

} // namespace
