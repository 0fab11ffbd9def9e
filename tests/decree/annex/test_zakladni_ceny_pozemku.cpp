// Building-land base prices by decree period: the rows each annex lists, the
// groups the picker relies on and the formula texts in the document's
// decimal separator.

#include "decree/annex/uZakladniCenyPozemku.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Separator 1 gives a decimal comma and 0 a point, as the formula texts below show; tests that
// don't look at the separator use the comma.
TPoleUpravy Ceny(int Decree, int DecimalSeparator = 1) {
  return RadkyPredpisu(Decree, BuildBuildingLandBasePriceRows, DecimalSeparator);
}

// The result points into Pole, so the caller has to keep the table in a variable for as long as it
// uses the pointers.
std::vector<const TUprava *> Radky(const TPoleUpravy &Pole, const QString &Text) {
  std::vector<const TUprava *> r;
  for (const TUprava &u : Pole)
    if (u.Text == Text)
      r.push_back(&u);
  return r;
}

// Matches the whole label, not its first letter: "b) 1." is not counted under "b)", and a no-break
// space in a label differs from a plain one.
long PocetSeZnackou(const TPoleUpravy &Pole, const char *Cislo) {
  return std::count_if(Pole.begin(), Pole.end(), [&](const TUprava &u) { return u.Cislo == QString::fromUtf8(Cislo); });
}

struct TObdobi {
  int Decree;
  std::size_t Pocet;
  const char *Cislo; // a row that tells the period apart
  const char *Text;
  double Hodnota;
  long PocetI; // rows labelled "i)"
};

// Each text has to occur once in its table, since the test looks the row up by it. The regimes do
// not follow the decrees in step: the principles of 1 January 2010 still have 50 rows with Jirkov
// under j), although 456/2008 already has 98.
const TObdobi kObdobi[] = {
    {kDecree182of1988, 15, "b)", "Jeseníku", 15, 0},
    {kDecree316of1990, 22, "c)", "v Ústí nad Labem", 150, 0},
    {kDecree40of1991, 22, "b)", "v Brně", 200, 0},
    {kDecree393of1991, 16, "d)", "v obcích s počtem obyvatel nad 15 000", 150, 0},
    {kDecree611of1992, 16, "c)", "Jeseníku", 500, 0},
    {kDecree178of1994, 18, "c)", "Jeseníku", 500, 1},
    {kDecree295of1995, 18, "e)", "v Jeseníku", 150, 1},
    {kDecree279of1997, 18, "g)", "v obcích nad 2 tisíce obyvatel do 5 tisíc obyvatel", 75, 1},
    {kDecree127of1999, 20, "a)\u00A02.",
     "v obcích okresu Praha-východ a Praha-západ, jejichž katastrální území sousedí s jednotlivými katastrálními "
     "územími hlavního města Prahy",
     350, 1},
    {kDecree173of2000, 28, "i)", "35 Kč v obcích do 1 tisíce obyvatel", 35, 1},
    {kDecree338of2001, 34, "a)", "v Praze", 2050, 1},
    {kDecree325of2002, 34, "k)", "v obcích s počtem obyvatel do 1 tisíce obyvatel", 35, 1},
    {kDecree540of2002, 45, "a)", "v Praze", 2050, 1},
    {kDecree452of2003, 46, "g)", "Mladé Boleslavi", 500, 1},
    {kDecree640of2004, 46, "g)", "Mladé Boleslavi", 500, 1},
    {kDecree617of2006, 50, "g)", "Přerově", 500, 1},
    {kDecree76of2007, 50, "g)", "Děčíně", 500, 1},
    {kDecree3of2008, 50, "a)", "v hlavním městě Praze", 2050, 1},
    {kDecree456of2008, 98, "a)", "v hlavním městě Praze", 2250, 48},
    {kDecree387of2011, 98, "k)", "v Litomyšli", 200, 48},
    {kDecree441of2013, 98, "i)", "Žďár nad Sázavou", 400, 48},
    {kDecree53of2016, 98, "h)", "v Jirkově", 250, 48},
    {kPrinciples14Feb2008, 50, "a)", "v hlavním městě Praze", 2050, 1},
    {kPrinciples1Jan2010, 50, "j)", "v Jirkově", 250, 1},
};

TEST(BuildingLandBasePrices, EachPeriodHasItsRows) {
  for (const TObdobi &o : kObdobi) {
    SCOPED_TRACE(o.Decree);
    // Kept in a variable because the pointers collected below refer to its rows.
    const TPoleUpravy pole = Ceny(o.Decree);
    ASSERT_EQ(pole.size(), o.Pocet);
    const auto radky = Radky(pole, QString::fromUtf8(o.Text));
    // Ends the test before radky[0] is read if the text is missing, and also rejects a text that
    // occurs twice.
    ASSERT_EQ(radky.size(), 1u) << o.Text;
    EXPECT_EQ(radky[0]->Cislo, QString::fromUtf8(o.Cislo));
    EXPECT_EQ(radky[0]->Typ, utHodnota);
    EXPECT_EQ(radky[0]->Hodnota, o.Hodnota);
    EXPECT_EQ(PocetSeZnackou(pole, "i)"), o.PocetI);
    EXPECT_EQ(pole[0].Typ, utTitulek);
    EXPECT_EQ(pole[0].Cislo, QStringLiteral("1"));
    // Rules for the whole table: a priced row must be above zero, and headings, texts and
    // information rows must carry 0. The coefficient row is exempt, as it holds a value without
    // being a price.
    for (const TUprava &r : pole) {
      EXPECT_TRUE(r.ExkluzivniVyber);
      EXPECT_EQ(r.Hodnota2, 0);
      EXPECT_FALSE(r.Text.isEmpty());
      if (r.Typ == utHodnota) {
        EXPECT_GT(r.Hodnota, 0) << r.Text.toStdString();
      } else if (r.Typ != utKoef) {
        EXPECT_EQ(r.Hodnota, 0) << r.Text.toStdString();
      }
    }
  }
}

// Up to 338/2001 every letter is a group of its own; from 540/2002 the whole
// table, heading included, is group 1; the principles keep the heading in 0.
TEST(BuildingLandBasePrices, Groups) {
  // The expected group is computed from the first letter of the label: a) gives 1, "b) 1." gives 2
  // and l) gives 12. Row 0 is left out because its label is "1", not a letter. Every later row
  // therefore needs a label that starts with a lower-case letter.
  for (const int decree :
       {kDecree182of1988, kDecree393of1991, kDecree178of1994, kDecree127of1999, kDecree173of2000, kDecree338of2001}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Ceny(decree);
    EXPECT_EQ(pole[0].Skupina, 0);
    for (std::size_t i = 1; i < pole.size(); ++i) {
      const QChar pismeno = pole[i].Cislo[0];
      EXPECT_EQ(pole[i].Skupina, pismeno.unicode() - 'a' + 1) << pole[i].Cislo.toStdString();
    }
  }
  for (const int decree : {kDecree540of2002, kDecree3of2008, kDecree53of2016, kPrinciples30Jan2009}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Ceny(decree);
    EXPECT_EQ(pole[0].Skupina, decree == kPrinciples30Jan2009 ? 0 : 1);
    for (std::size_t i = 1; i < pole.size(); ++i)
      EXPECT_EQ(pole[i].Skupina, 1);
    // The coefficient of a detached cadastral area closes the table.
    EXPECT_EQ(pole.back().Cislo, QStringLiteral("l)"));
    // The stored 0.65 and the 0,65 in the sentence have to agree; the text ends with a comma as
    // separator because the table was built with the default.
    EXPECT_EQ(pole.back().Typ, utKoef);
    EXPECT_EQ(pole.back().Hodnota, 0.65);
    EXPECT_TRUE(pole.back().Text.endsWith(QStringLiteral("koeficientem 0,65.")));
  }
}

TEST(BuildingLandBasePrices, JesenikAndTheSmallMunicipalitiesMove) {
  struct TPripad {
    int Decree;
    const char *Jesenik;
    // Expected values of the last three rows, counted from the end of the table because its length
    // differs: 18 rows under 279/1997 but 20 under 127/1999.
    double G, H, I;
  };
  const TPripad pripady[] = {
      {kDecree178of1994, "c)", 70, 40, 25},
      {kDecree295of1995, "e)", 70, 40, 25},
      {kDecree279of1997, "e)", 75, 50, 35},
      {kDecree127of1999, "e)", 75, 50, 35},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy pole = Ceny(p.Decree);
    // The preposition belongs to the text in some periods and not in others, so both spellings are
    // accepted.
    const auto jesenik = std::find_if(pole.begin(), pole.end(), [](const TUprava &u) {
      return u.Text == QStringLiteral("Jeseníku") || u.Text == QStringLiteral("v Jeseníku");
    });
    // Without a match the iterator must not be dereferenced below.
    ASSERT_NE(jesenik, pole.end());
    EXPECT_EQ(jesenik->Cislo, QString::fromUtf8(p.Jesenik));
    // The price follows the letter: 500 while Jeseník is under c), 150 once it is under e).
    EXPECT_EQ(jesenik->Hodnota, p.Jesenik[0] == 'c' ? 500 : 150);
    EXPECT_EQ(pole[pole.size() - 3].Hodnota, p.G);
    EXPECT_EQ(pole[pole.size() - 2].Hodnota, p.H);
    EXPECT_EQ(pole[pole.size() - 1].Hodnota, p.I);
  }
}

TEST(BuildingLandBasePrices, RowsOfOneLetterShareTheLabel) {
  // Rows under one letter repeat its label, so a label alone does not identify a row in these
  // tables.
  const TPoleUpravy n = Ceny(kDecree456of2008);
  EXPECT_EQ(PocetSeZnackou(n, "g)"), 14);
  EXPECT_EQ(PocetSeZnackou(n, "h)"), 6);
  EXPECT_EQ(PocetSeZnackou(n, "k)"), 2);
  const TPoleUpravy m = Ceny(kDecree3of2008);
  // 3/2008 moved Jirkov from j) to h).
  EXPECT_EQ(PocetSeZnackou(m, "h)"), 6);
  EXPECT_EQ(PocetSeZnackou(m, "j)"), 3);
  const TPoleUpravy h = Ceny(kDecree173of2000);
  // Here the label includes the sub-number, written with a plain space.
  EXPECT_EQ(PocetSeZnackou(h, "b) 1."), 3);
  EXPECT_EQ(PocetSeZnackou(h, "c) 1."), 6);
  EXPECT_EQ(h[1].Typ, utInformace);
}

// Formula rows: the multiplier with two decimals, the price formula's factor
// with six, both in the document's separator; the principles write the
// multipliers as plain text.
TEST(BuildingLandBasePrices, FormulaTexts) {
  const QString radek = QStringLiteral("\r\n");
  const TPoleUpravy j = Ceny(kDecree540of2002, 1);
  ASSERT_EQ(j[2].Cislo, QStringLiteral("b)"));
  EXPECT_EQ(j[2].Typ, utText);
  // The whole text is compared once, line breaks included; later checks look at parts. By this
  // text a municipality of 2000 inhabitants gives Cp = 35 + 1000 x 0,007414 = 42,414, rounded to
  // 42,41, and ZC = 42,41 x 4,00 = 169,64.
  EXPECT_EQ(j[2].Text,
            QStringLiteral("v obcích, jejichž katastrální území sousedí s některým z katastrálních území hlavního "
                           "města Prahy částku vypočtenou podle vzorce") +
                radek + radek + QStringLiteral("ZC = Cp x 4,00,") + radek + radek + QStringLiteral("kde") + radek +
                QStringLiteral("Cp cena pozemku v Kč (zaokrouhlená na dvě desetinná místa) vypočtená podle vzorce") +
                radek + QStringLiteral("      Cp = 35 + (a - 1000) x 0,007414,") + radek + QStringLiteral("kde") +
                radek +
                QStringLiteral("a počet obyvatel v obci; pro a vždy platí a >= 1000, v případě, že počet obyvatel "
                               "je nižší než 1000, použije se a = 1000"));
  // This row stops after its formula and does not repeat the explanation of Cp, which endsWith
  // proves.
  EXPECT_TRUE(j[5].Text.endsWith(QStringLiteral("pod písmenem\u00A0c), částku vypočtenou podle vzorce") + radek +
                                 radek + QStringLiteral("ZC = Cp x 3,50,")));
  EXPECT_TRUE(j.back().Text.contains(QStringLiteral("pod písmeny\u00A0a)\u00A0až\u00A0k) upraví")));

  // With separator 0 both numbers change to a point, while the comma after each is punctuation of
  // the sentence and stays.
  const TPoleUpravy tecka = Ceny(kDecree617of2006, 0);
  EXPECT_TRUE(tecka[2].Text.contains(QStringLiteral("ZC = Cp x 5.00,")));
  EXPECT_TRUE(tecka[2].Text.contains(QStringLiteral("0.007414,")));

  const TPoleUpravy n = Ceny(kDecree199of2014, 1);
  EXPECT_TRUE(n[2].Text.contains(radek + QStringLiteral("v němž") + radek));
  // The multiplier 1,00 is still written out, so the price equals Cp here.
  EXPECT_TRUE(n[95].Text.startsWith(QStringLiteral("v ostatních obcích neuvedených pod písmeny a) až j), kromě "
                                                   "Litomyšle")));
  EXPECT_TRUE(n[95].Text.endsWith(QStringLiteral("ZC = Cp x 1,00,")));

  // Asked for a comma, the principles still show 5.00, 3.5 and 1.0 with a point, and only the
  // factor 0,007414 follows the separator. Passing these multipliers through the decrees'
  // formatting would change the point and the number of decimals.
  const TPoleUpravy p = Ceny(kPrinciples1May2008, 1);
  EXPECT_TRUE(p[2].Text.contains(radek + radek + QStringLiteral("ZC = Cp x 5.00,") + radek));
  EXPECT_TRUE(p[2].Text.contains(QStringLiteral("0,007414,")));
  EXPECT_TRUE(p[5].Text.endsWith(radek + radek + QStringLiteral("ZC = Cp x 3.5")));
  EXPECT_TRUE(p[48].Text.endsWith(QStringLiteral("ZC = Cp x 1.0")));

  // The no-break spaces of the later decrees; 338/2001 writes plain spaces.
  const TPoleUpravy m = Ceny(kDecree3of2008, 1);
  // U+00A0 stands after "písmeny" and around the last "a", but not between a), c) and e), so
  // replacing all blanks alike would fail.
  EXPECT_EQ(m[44].Text, QStringLiteral("ve městech, v nichž byla k 31. prosinci 2002 sídla okresních úřadů a nejsou "
                                       "vyjmenována pod písmeny\u00A0a), c), e)\u00A0a\u00A0g)"));
  // Within 173/2000 itself the labels differ: "a) 2." has a no-break space and "a) 1." a plain
  // one. A lookup by label has to use the same character.
  EXPECT_EQ(Ceny(kDecree173of2000)[3].Cislo, QStringLiteral("a)\u00A02."));
  EXPECT_EQ(Ceny(kDecree173of2000)[2].Cislo, QStringLiteral("a) 1."));

  const TPoleUpravy i = Ceny(kDecree338of2001, 1);
  EXPECT_EQ(i.back().Typ, utText);
  // The last row has the letter l), so its group is 12 by the letter rule tested above.
  EXPECT_EQ(i.back().Skupina, 12);
  // Here the row gives Cp directly, without a ZC line or multiplier, and a single line break
  // separates the introduction from the formula where 540/2002 has two.
  EXPECT_EQ(i.back().Text,
            QStringLiteral("v ostatních obcích neuvedených pod písmeny a) až k) částku vypočtenou podle vzorce") +
                radek + QStringLiteral("Cp = 35 + (a - 1000) x 0,007414,") + radek + QStringLiteral("kde") + radek +
                QStringLiteral("Cp ... cena pozemku v Kč/m2 (zaokrouhlí se na dvě desetinná místa)") + radek +
                QStringLiteral("a ... počet obyvatel v obci"));
}

} // namespace
