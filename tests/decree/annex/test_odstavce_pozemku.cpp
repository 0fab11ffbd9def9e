// The paragraph on building land outside the price map, by decree period:
// the land windows show it for reading.

#include "decree/annex/uOdstavcePozemku.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

namespace {

// Non-breaking space, kept apart because it looks like an ordinary one in a literal yet compares
// as different. Six in a row indent the formulas from 441/2013 on.
const QString kNbsp = QStringLiteral("\u00A0");

// Builds the paragraph rows for one decree id. Separator 0 gives a decimal point and 1 a comma,
// but only in numbers that the builder formats; several tests below pin numbers that stay the same
// under both.
TPoleUpravy Radky(int Decree, int DecimalSeparator = 0) {
  return RadkyPredpisu(Decree, BuildBuildingLandParagraphRows, DecimalSeparator);
}

// How a period words its rows: all for reading (§ 28 to 364/2010), headings,
// subsection (1) as text and the rest for reading (387/2011, 450/2012), or
// headings and text (from 441/2013).
enum TDruhy { dInformace, dParagraf28a, dText };

// Expected shape of one period. With Pocet 0 the remaining fields are not read, so their values in
// the table are mere fillers.
struct TPeriod {
  int Decree;
  std::size_t Pocet;
  TDruhy Druhy;
  const char *PrvniCislo;
  int PosledniSkupina;
};

const TPeriod kPeriods[] = {
    {kDecree182of1988, 0, dInformace, "", 0},
    {kDecree76of2007, 0, dInformace, "", 0},
    {kDecree3of2008, 28, dInformace, "(1)", 12},
    {kDecree456of2008, 28, dInformace, "(1)", 12},
    {kDecree460of2009, 28, dInformace, "(1)", 12},
    {kDecree364of2010, 28, dInformace, "(1)", 12},
    {kPrinciples1Jan2010, 28, dInformace, "(1)", 12},
    {kDecree387of2011, 30, dParagraf28a, "§\u00A028", 13},
    {kDecree450of2012, 30, dParagraf28a, "§\u00A028", 13},
    {kDecree441of2013, 24, dText, "§\u00A04", 16},
    {kDecree199of2014, 24, dText, "§\u00A04", 16},
    {kDecree345of2015, 25, dText, "§\u00A04", 16},
    {kDecree53of2016, 25, dText, "§\u00A04", 16},
};

// Derives the expected type from the label and the position. For 387/2011, row 0 "§ 28" and row 26
// "§ 28a" are headings, row 1 is subsection (1) and so text, and the other rows are for reading.
TUpravaTyp OcekavanyDruh(TDruhy Druhy, const TUprava &r, std::size_t i) {
  const bool paragraf = r.Cislo.startsWith(QStringLiteral("§"));
  switch (Druhy) {
  case dInformace:
    return utInformace;
  case dParagraf28a:
    return paragraf ? utTitulek : i == 1 ? utText : utInformace;
  case dText:
    return paragraf ? utTitulek : utText;
  }
  // Reached only by a value outside the enum. It yields a type that no branch above expects, so a
  // paragraph row would not match it.
  return utHodnota;
}

TEST(BuildingLandParagraph, EachPeriodHasItsRows) {
  for (const TPeriod &p : kPeriods) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy pole = Radky(p.Decree);
    ASSERT_EQ(pole.size(), p.Pocet);
    // Periods before 3/2008 have no rows; stopping here keeps pole[0] and back() from being read
    // on an empty list.
    if (pole.empty())
      continue;
    EXPECT_EQ(pole[0].Cislo, QString::fromUtf8(p.PrvniCislo));
    EXPECT_EQ(pole.back().Skupina, p.PosledniSkupina);
    int skupina = 1;
    for (std::size_t i = 0; i < pole.size(); ++i) {
      const TUprava &r = pole[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(r.Typ, OcekavanyDruh(p.Druhy, r, i));
      EXPECT_EQ(r.Hodnota, 0);
      EXPECT_EQ(r.Hodnota2, 0);
      // Only the heading of § 28a can be ticked beside another row.
      EXPECT_EQ(r.ExkluzivniVyber, r.Cislo != QStringLiteral("§\u00A028a"));
      // Groups start at 1 or higher and may repeat or rise but not fall. Lettered rows stay in the
      // group of their subsection, so equal neighbours are normal.
      EXPECT_GE(r.Skupina, skupina);
      skupina = r.Skupina;
    }
  }
}

// Letters are found by offset from a): i) is 8 rows on and l) is 11. For 450/2012, a) is row 2
// because the "§ 28" heading comes first, which puts i) in row 10 and l) in row 13.
TEST(BuildingLandParagraph, PragueBasePriceAndLettersFollowTheDecree) {
  const struct {
    int Decree;
    std::size_t Pismeno; // row of letter a)
    const char *Praha, *PismenoI;
  } kCases[] = {
      {kDecree3of2008, 1, "2 050 Kč v hlavním městě Praze,", "400 Kč ve městech, v nichž byla"},
      {kDecree456of2008, 1, "2 250 Kč v hlavním městě Praze,", "400 Kč ve městech Benešov, Beroun"},
      {kDecree450of2012, 2, "2 250 Kč v hlavním městě Praze,", "400 Kč ve městech Benešov, Beroun"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy pole = Radky(c.Decree);
    // Guards the farthest index read below, the row of l).
    ASSERT_GT(pole.size(), c.Pismeno + 11);
    EXPECT_EQ(pole[c.Pismeno].Cislo, QStringLiteral("a)"));
    EXPECT_EQ(pole[c.Pismeno].Text, QString::fromUtf8(c.Praha));
    EXPECT_TRUE(pole[c.Pismeno + 8].Text.startsWith(QString::fromUtf8(c.PismenoI)))
        << pole[c.Pismeno + 8].Text.toStdString();
    EXPECT_EQ(pole[c.Pismeno + 11].Cislo, QStringLiteral("l)"));
    // All the letters belong to subsection (1), so the last one must still be in group 1.
    EXPECT_EQ(pole[c.Pismeno + 11].Skupina, 1);
  }
}

TEST(BuildingLandParagraph, PragueNeighbourFormulaTakesTheSeparatorOnlyForItsFactor) {
  for (const int decree : {kDecree3of2008, kDecree364of2010, kDecree387of2011}) {
    for (const int separator : {0, 1}) {
      // Packs both loop variables into one trace number; its last digit is the separator.
      SCOPED_TRACE(decree * 10 + separator);
      const TPoleUpravy pole = Radky(decree, separator);
      // The heading that 387/2011 puts in front moves letter b) from row 2 to row 3.
      const TUprava &b = pole[decree == kDecree387of2011 ? 3 : 2];
      EXPECT_EQ(b.Cislo, QStringLiteral("b)"));
      const QString faktor = separator ? QStringLiteral("0,007414") : QStringLiteral("0.007414");
      EXPECT_TRUE(b.Text.contains(QStringLiteral("vzorce\r\n\r\n\tCp = 35 + (a - 1000) x ") + faktor +
                                  QStringLiteral(",\r\n\r\nv němž\r\n")))
          << b.Text.toStdString();
      // The 5.0 keeps its point under both separators, unlike the factor above; the comma after it
      // is punctuation.
      EXPECT_TRUE(b.Text.contains(QStringLiteral("\r\n\r\n\tZC = Cp x 5.0,\r\nkde\r\nCp … cena pozemku")));
      EXPECT_TRUE(b.Text.endsWith(QStringLiteral("použije se a\u00A0=\u00A01000,")));
    }
  }
}

// Two changes arrive together with 460/2009: the coefficient for other towns goes from 1,00 to
// 1,15 and the lowest price from 10 to 20 Kč/m2. 456/2008 is the control before the change and
// 364/2010 shows that it lasts.
TEST(BuildingLandParagraph, From460of2009SmallTownQuarriesAndTheFloorRise) {
  const struct {
    int Decree;
    const char *Koef, *Nejmene;
  } kCases[] = {
      {kDecree456of2008, "1,00", "10"},
      {kDecree460of2009, "1,15", "20"},
      {kDecree364of2010, "1,15", "20"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy pole = Radky(c.Decree, 1);
    ASSERT_EQ(pole.size(), 28U);
    EXPECT_EQ(pole[23].Cislo, QStringLiteral("(8)"));
    EXPECT_EQ(pole[23].Skupina, 8);
    EXPECT_TRUE(pole[23].Text.endsWith(QStringLiteral("koeficientem %1 v ostatních městech a obcích. Takto upravená "
                                                      "cena se dále vynásobí koeficienty Ki z přílohy č. 38 a "
                                                      "Kp z přílohy č. 39.")
                                           .arg(QString::fromUtf8(c.Koef))))
        << pole[23].Text.toStdString();
    EXPECT_EQ(pole[27].Cislo, QStringLiteral("(12)"));
    EXPECT_EQ(pole[27].Text,
              QStringLiteral("Cena zjištěná podle odstavců 1 až 11 činí nejméně %1 Kč/m2.").arg(c.Nejmene));
  }
  // 3/2008 prices quarries by one coefficient.
  const TPoleUpravy pole = Radky(kDecree3of2008);
  // Built with separator 0, yet the coefficient reads 0,75: this number is fixed text and does not
  // follow the setting.
  EXPECT_TRUE(pole[23].Text.endsWith(QStringLiteral("vynásobená koeficientem 0,75. Tato cena se dále neupravuje.")));
  EXPECT_EQ(pole[27].Text, QStringLiteral("Cena zjištěná podle odstavců 1 až 11 činí nejméně 10 Kč/m2."));
}

TEST(BuildingLandParagraph, RoadsQuoteTheirShortNameFrom460of2009) {
  for (const int decree : {kDecree460of2009, kDecree450of2012}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Radky(decree);
    // One index serves both decrees. 450/2012 has an extra heading at the top, but its roads
    // subsection still lands in row 20 and in group 7.
    const std::size_t i = 20;
    EXPECT_EQ(pole[i].Skupina, 7);
    EXPECT_TRUE(pole[i].Text.contains(QStringLiteral("(dále jen \"komunikace\")"))) << pole[i].Text.toStdString();
    EXPECT_EQ(pole[i + 1].Cislo, QStringLiteral("a)"));
    EXPECT_EQ(pole[i + 2].Cislo, QStringLiteral("b)"));
  }
  // In the earlier wording the row has no quotation mark at all, so the short name cannot be there
  // in quoted form.
  EXPECT_FALSE(Radky(kDecree456of2008)[20].Text.contains(QStringLiteral("\"")));
}

// From 387/2011 the group runs one ahead of the subsection number: (6) is in group 7 and (9) in
// group 10. The "§ 28a" heading shares group 11 with its own subsection (1), and (3) ends in group
// 13. Code that takes the group for the subsection number would go wrong here.
TEST(BuildingLandParagraph, CommonProvisionsOf2011FollowInTheirOwnGroups) {
  const TPoleUpravy pole = Radky(kDecree387of2011);
  ASSERT_EQ(pole.size(), 30U);
  const struct {
    std::size_t Radek;
    const char *Cislo;
    int Skupina;
  } kRows[] = {{20, "(6)", 7},         {23, "(7)", 8},  {24, "(8)", 9}, {25, "(9)", 10},
               {26, "§\u00A028a", 11}, {27, "(1)", 11}, {29, "(3)", 13}};
  for (const auto &r : kRows) {
    SCOPED_TRACE(r.Radek);
    EXPECT_EQ(pole[r.Radek].Cislo, QString::fromUtf8(r.Cislo));
    EXPECT_EQ(pole[r.Radek].Skupina, r.Skupina);
  }
  EXPECT_EQ(pole[26].Typ, utTitulek);
  EXPECT_FALSE(pole[26].ExkluzivniVyber);
  // The floor now stands in subsection (9) and so refers to subsections 1 to 8, where the earlier
  // decrees had it in (12) and referred to 1 to 11.
  EXPECT_EQ(pole[25].Text, QStringLiteral("Cena zjištěná podle odstavců 1 až 8 činí nejméně 20 Kč/m2."));
}

// The separator must change while the digits stay as the decree prints them: 0,40 keeps its
// trailing zero and 1,2 has one decimal place.
TEST(BuildingLandParagraph, RoadBoundsOf2013KeepTheDecreesDecimals) {
  for (const int separator : {0, 1}) {
    SCOPED_TRACE(separator);
    const TPoleUpravy pole = Radky(kDecree441of2013, separator);
    ASSERT_EQ(pole.size(), 24U);
    EXPECT_EQ(pole[5].Text, QStringLiteral("...\r\n") + kNbsp);
    // The bounds are a continuation of the row above and carry no label, so they can be found only
    // by index.
    EXPECT_EQ(pole[6].Cislo, QString());
    EXPECT_EQ(pole[6].Skupina, 3);
    const QString mez =
        separator ? QStringLiteral("ZC x 0,40 < ZCU < ZC x 1,2.") : QStringLiteral("ZC x 0.40 < ZCU < ZC x 1.2.");
    EXPECT_TRUE(
        pole[6].Text.endsWith(mez + QStringLiteral("\r\n\r\nPro komunikaci, která je veřejnosti nepřístupná nebo "
                                                   "přístupná omezeně, nebo je-li společně užívaná s\u00A0nemovitou "
                                                   "věcí komerčně využívanou, včetně parkovacích a\u00A0obslužných "
                                                   "ploch, se toto omezení neuplatní.")))
        << pole[6].Text.toStdString();
    const QString pul = separator ? QStringLiteral("0,5") : QStringLiteral("0.5");
    EXPECT_TRUE(pole[7].Text.endsWith(QStringLiteral("koeficientem\u00A0") + pul + QStringLiteral(".")));
    const QString osm = separator ? QStringLiteral("0,8") : QStringLiteral("0.8");
    // The closing comma is part of the sentence and stays a comma under either separator.
    EXPECT_TRUE(pole[8].Text.endsWith(kNbsp.repeated(6) + QStringLiteral("ZCU = ZC x ") + osm + QStringLiteral(",")))
        << pole[8].Text.toStdString();
  }
}

// Both decrees share the road bounds 0,15 and 0,75, and the formulas in rows 8 and 10 tell them
// apart: 53/2016 multiplies by It as well.
TEST(BuildingLandParagraph, FormulasOfEachPeriodFromTwoThousandFourteen) {
  const struct {
    int Decree;
    const char *Skladka, *VodniDilo;
  } kCases[] = {
      {kDecree199of2014, "ZCU = ZC x Ip x 0,8,", "ZCU = ZC x Ip x k,"},
      {kDecree53of2016, "ZCU = ZC x It x Ip x 0,8,", "ZCU = ZC x It x Ip x k,"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy pole = Radky(c.Decree, 1);
    EXPECT_TRUE(pole[6].Text.endsWith(QStringLiteral("\r\n\r\n") + kNbsp.repeated(6) +
                                      QStringLiteral("ZC x 0,15 < ZCU < ZC x 0,75.")))
        << pole[6].Text.toStdString();
    EXPECT_EQ(pole[7].Cislo, QStringLiteral("(4)"));
    EXPECT_TRUE(pole[8].Text.endsWith(kNbsp.repeated(6) + QString::fromUtf8(c.Skladka)));
    EXPECT_TRUE(pole[10].Text.endsWith(kNbsp.repeated(6) + QString::fromUtf8(c.VodniDilo)));
    EXPECT_EQ(pole[11].Text, QStringLiteral("..."));
    // This row explains the symbol k from the formula in row 10, so its label is the symbol and
    // not a subsection number or letter.
    EXPECT_EQ(pole[12].Cislo, QStringLiteral("k"));
  }
}

// Row 20 holds the same text in both tables although its label and group differ, which is why the
// texts are compared with each other. In 345/2015 the "§ 5" heading is row 17 in group 11, and
// three rows later (3) is in group 13.
TEST(BuildingLandParagraph, From2015TheCommonProvisionsLoseASubsection) {
  const TPoleUpravy e = Radky(kDecree199of2014);
  const TPoleUpravy f = Radky(kDecree345of2015);
  ASSERT_EQ(e.size(), 24U);
  ASSERT_EQ(f.size(), 25U);
  // "Popisy hodnocených znaků ..." is subsection 4 in 199/2014, 3 from 345/2015.
  EXPECT_EQ(e[20].Cislo, QStringLiteral("(4)"));
  EXPECT_EQ(e[20].Skupina, 14);
  EXPECT_EQ(f[20].Cislo, QStringLiteral("(3)"));
  EXPECT_EQ(f[20].Skupina, 13);
  EXPECT_EQ(e[20].Text, f[20].Text);
  EXPECT_EQ(f[17].Cislo, QStringLiteral("§\u00A05"));
  EXPECT_EQ(f[17].Skupina, 11);
  // 345/2015 closes the paragraph with an empty row.
  EXPECT_EQ(f[24].Cislo, QString());
  EXPECT_EQ(f[24].Text, QString());
  // The empty row has a group of its own, so the last group is 16 as in 199/2014, while the last
  // row with text is in group 15.
  EXPECT_EQ(f[24].Skupina, 16);
  EXPECT_EQ(f[23].Text, QStringLiteral("...\r\n") + kNbsp);
  EXPECT_EQ(f[23].Skupina, 15);
}

} // namespace
