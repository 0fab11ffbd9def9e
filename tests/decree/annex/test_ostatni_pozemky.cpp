// The paragraphs on other land, land of water areas and other land under the
// guideline values, by decree period: the land windows show them for reading.

#include "decree/annex/uOstatniPozemky.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

namespace {

// Kept apart from the literals so that the indent of a formula line can be built with
// kNbsp.repeated(6). The texts are compared exactly, so an ordinary blank in its place would not
// match.
const QString kNbsp = QStringLiteral("\u00A0");

// One line of a period table: the decree to build the rows for and the figures OverObdobi holds
// them against. With Pocet 0 the check ends after the size, so the label, kinds and last group of
// such a line are not read.
struct TPeriod {
  int Decree;
  std::size_t Pocet;
  const char *PrvniCislo; // label of row 0
  TUpravaTyp PrvniTyp;
  TUpravaTyp TypTextu; // kind of the other rows
  // Group of the last row. Because OverRadky lets the groups only rise or stay, it is also the
  // highest group of the table.
  int PosledniSkupina;
};

// Every row is exclusive, carries no value and the groups never go back.
void OverRadky(const TPoleUpravy &Pole) {
  // Starting at 1 makes the first comparison demand a group of at least 1; after that a row is
  // measured against the one before it. Groups 1, 1, 3 would pass, as a gap is allowed, while 1,
  // 2, 1 would fail at the third row.
  int skupina = 1;
  for (const TUprava &r : Pole) {
    EXPECT_TRUE(r.ExkluzivniVyber);
    EXPECT_EQ(r.Hodnota, 0);
    EXPECT_EQ(r.Hodnota2, 0);
    EXPECT_GE(r.Skupina, skupina);
    skupina = r.Skupina;
  }
}

void OverObdobi(const TPeriod &p, const TPoleUpravy &pole) {
  SCOPED_TRACE(p.Decree);
  // The size has to be settled before a row is indexed. A fatal failure here leaves only
  // OverObdobi, so the calling test goes on with its next decree.
  ASSERT_EQ(pole.size(), p.Pocet);
  OverRadky(pole);
  // No rows at all is a valid result for a decree without the paragraph. Without this return
  // pole[0] and pole.back() would read from an empty array.
  if (pole.empty())
    return;
  EXPECT_EQ(pole[0].Cislo, QString::fromUtf8(p.PrvniCislo));
  EXPECT_EQ(pole[0].Typ, p.PrvniTyp);
  EXPECT_EQ(pole[0].Skupina, 1);
  // Row 0 has its own expected kind, so the loop starts at 1. From 441/2013 a utTitulek heading
  // stands over utText rows, while the five-row form uses utInformace for both.
  for (std::size_t i = 1; i < pole.size(); ++i)
    EXPECT_EQ(pole[i].Typ, p.TypTextu) << i;
  EXPECT_EQ(pole.back().Skupina, p.PosledniSkupina);
}

// The tested periods fall into three forms: no rows up to 460/2009 and under the principles, five
// unheaded rows from 364/2010 to 450/2012, and from 441/2013 a headed paragraph that grows from 15
// to 16 to 19 rows but stays at seven groups.
const TPeriod kOtherLand[] = {
    {kDecree182of1988, 0, "", utTitulek, utText, 0},          {kPrinciples1Jan2010, 0, "", utTitulek, utText, 0},
    {kDecree460of2009, 0, "", utTitulek, utText, 0},          {kDecree364of2010, 5, "1)", utInformace, utInformace, 5},
    {kDecree387of2011, 5, "1)", utInformace, utInformace, 5}, {kDecree450of2012, 5, "1)", utInformace, utInformace, 5},
    {kDecree441of2013, 15, "§\u00A09", utTitulek, utText, 7}, {kDecree199of2014, 16, "§\u00A09", utTitulek, utText, 7},
    {kDecree345of2015, 19, "§\u00A09", utTitulek, utText, 7}, {kDecree53of2016, 19, "§\u00A09", utTitulek, utText, 7},
};

TEST(OtherLandParagraph, EachPeriodHasItsRows) {
  for (const TPeriod &p : kOtherLand)
    OverObdobi(p, RadkyPredpisu(p.Decree, BuildOtherLandParagraphRows));
}

// Only the end of the first text is compared, from the reference to § 28 on. The one part of it
// that varies is the subsection number, 7 under 364/2010 and 6 under the other two decrees.
TEST(OtherLandParagraph, RowOneNamesTheSubsectionOfItsDecree) {
  const struct {
    int Decree;
    const char *Odstavec;
  } kCases[] = {{kDecree364of2010, "7"}, {kDecree387of2011, "6"}, {kDecree450of2012, "6"}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.Decree);
    // The last argument selects the decimal comma, on which the expected "0,30" depends.
    const TPoleUpravy pole = RadkyPredpisu(c.Decree, BuildOtherLandParagraphRows, 1);
    ASSERT_EQ(pole.size(), 5U);
    EXPECT_TRUE(pole[0].Text.endsWith(QStringLiteral("podle §\u00A028\u00A0odst.\u00A02 nebo\u00A0") +
                                      QString::fromUtf8(c.Odstavec) +
                                      QStringLiteral(" a vynásobí se koeficientem 0,30. Tato cena činí "
                                                     "nejméně 20\u00A0Kč/m2.")))
        << pole[0].Text.toStdString();
  }
}

TEST(OtherLandParagraph, FormulaRowsBreakLinesAndLeaveOutTheSymbols) {
  const TPoleUpravy b = RadkyPredpisu(kDecree441of2013, BuildOtherLandParagraphRows);
  ASSERT_EQ(b.size(), 15U);
  // The formula belongs to the same row as the sentence before it: two CR LF pairs leave an empty
  // line and six non-breaking spaces indent it. A change of the line ends alone would fail here.
  EXPECT_TRUE(b[2].Text.endsWith(QStringLiteral("se určí podle vzorce\r\n\r\n") + kNbsp.repeated(6) +
                                 QStringLiteral("ZCU = ZC x k,")));
  EXPECT_EQ(b[3].Cislo, QString());
  // This unlabelled row holds three dots and a second line made of a single non-breaking space, so
  // the text does not end in a bare line break.
  EXPECT_EQ(b[3].Text, QStringLiteral("...\r\n") + kNbsp);
  EXPECT_EQ(b[4].Cislo, QStringLiteral("k"));

  const TPoleUpravy d = RadkyPredpisu(kDecree345of2015, BuildOtherLandParagraphRows);
  ASSERT_EQ(d.size(), 19U);
  // Under 345/2015 the formula has the two further factors It and Ip and stands in row 4 instead
  // of row 2, so row indices cannot be carried over from the block above.
  EXPECT_TRUE(d[4].Text.endsWith(kNbsp.repeated(6) + QStringLiteral("ZCU = ZC x It x Ip x k,")));
  EXPECT_EQ(d[7].Text, QStringLiteral("0,40......v obcích s\u00A0počtem nad 250\u00A0000 obyvatel,"));
  EXPECT_EQ(d[12].Cislo, QStringLiteral("a)"));
  EXPECT_EQ(d[14].Cislo, QStringLiteral("c)"));
  // The decree closes the paragraph with an empty row.
  EXPECT_EQ(d[18].Cislo, QString());
  EXPECT_EQ(d[18].Text, QString());
  // The empty closing row still belongs to the last group, which is why it also satisfies the
  // PosledniSkupina of 7 in kOtherLand.
  EXPECT_EQ(d[18].Skupina, 7);
}

// Count, label, kinds and last group are the same for the five decrees. What does change between
// them, the pond coefficients, is left to the next test.
const TPeriod kWaterArea[] = {
    {kDecree450of2012, 9, "§\u00A08", utTitulek, utText, 7}, {kDecree441of2013, 9, "§\u00A08", utTitulek, utText, 7},
    {kDecree199of2014, 9, "§\u00A08", utTitulek, utText, 7}, {kDecree345of2015, 9, "§\u00A08", utTitulek, utText, 7},
    {kDecree53of2016, 9, "§\u00A08", utTitulek, utText, 7},
};

TEST(WaterAreaParagraph, EachPeriodHasItsRows) {
  for (const TPeriod &p : kWaterArea)
    OverObdobi(p, RadkyPredpisu(p.Decree, BuildWaterAreaLandParagraphRows));
}

// Two things vary independently: the decree decides the coefficients and whether rows 4 and 5
// carry "a)" and "b)", the separator decides between "0,06" and "0.06". The cases alternate the
// separator, so both marks are met with labelled and with unlabelled rows.
TEST(WaterAreaParagraph, PondCoefficientsFollowTheDecreeAndTheSeparator) {
  const struct {
    int Decree;
    int Separator;
    const char *Cislo4, *Text4, *Cislo5, *Text5, *Koef2;
  } kCases[] = {
      {kDecree441of2013, 1, "a)", "0,06 u pozemku v zastavěném území, nebo", "b)",
       "0,05 u pozemku v nezastavěném území.", "0,2"},
      {kDecree199of2014, 0, "a)", "0.06 u pozemku v zastavěném území, nebo", "b)",
       "0.05 u pozemku v nezastavěném území.", "0.2"},
      {kDecree345of2015, 1, "", "0,08 u pozemku v zastavěném území, nebo", "", "0,07 u pozemku v nezastavěném území.",
       "0,2"},
      {kDecree53of2016, 0, "", "0.08 u pozemku v zastavěném území, nebo", "", "0.07 u pozemku v nezastavěném území.",
       "0.2"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy pole = RadkyPredpisu(c.Decree, BuildWaterAreaLandParagraphRows, c.Separator);
    ASSERT_EQ(pole.size(), 9U);
    EXPECT_EQ(pole[4].Cislo, QString::fromUtf8(c.Cislo4));
    EXPECT_EQ(pole[4].Text, QString::fromUtf8(c.Text4));
    EXPECT_EQ(pole[5].Cislo, QString::fromUtf8(c.Cislo5));
    EXPECT_EQ(pole[5].Text, QString::fromUtf8(c.Text5));
    // The two pond rows are alternatives of one choice and must stay in one group, also under the
    // decrees where they have no labels.
    EXPECT_EQ(pole[4].Skupina, 4);
    EXPECT_EQ(pole[5].Skupina, 4);
    EXPECT_TRUE(pole[2].Text.endsWith(QStringLiteral("vynásobí se koeficientem ") + QString::fromUtf8(c.Koef2) + "."));
    // The coefficient stands in the middle of a sentence that goes on after "podle", so the text
    // is searched for the part and not compared at its end.
    EXPECT_TRUE(pole[8].Text.contains(QStringLiteral("součin koeficientu %1 a\u00A0průměrné základní ceny zemědělských "
                                                     "pozemků v\u00A0daném katastrálním území, upravené podle")
                                          .arg(c.Separator ? QStringLiteral("0,25") : QStringLiteral("0.25"))));
  }
}

// Two decrees from the ends of the tested range must give the same four rows; only the mark in
// "0,75" and "0,25" follows the separator.
TEST(GuidelineOtherLandParagraph, OneWordingWithTheDocumentsSeparator) {
  for (const int separator : {0, 1}) {
    SCOPED_TRACE(separator);
    const QString carka = separator ? QStringLiteral(",") : QStringLiteral(".");
    for (const int decree : {kDecree441of2013, kDecree53of2016}) {
      const TPoleUpravy pole = RadkyPredpisu(decree, BuildGuidelineOtherLandParagraphRows, separator);
      OverObdobi({decree, 4, "§\u00A011", utTitulek, utText, 3}, pole);
      // OverObdobi checks the size too, but its fatal failure does not end this test, so the size
      // is asserted again before rows 1 to 3 are read.
      ASSERT_EQ(pole.size(), 4U);
      EXPECT_EQ(pole[1].Cislo, QString());
      EXPECT_EQ(pole[2].Cislo, QStringLiteral("a)"));
      EXPECT_TRUE(pole[2].Text.endsWith("koeficientem 0" + carka +
                                        QStringLiteral("75; upravená základní cena jiného pozemku činí nejméně 20 Kč "
                                                       "za m²,")))
          << pole[2].Text.toStdString();
      EXPECT_TRUE(pole[3].Text.endsWith("koeficientem 0" + carka +
                                        QStringLiteral("25; upravená základní cena jiného pozemku činí nejméně 2 Kč "
                                                       "za m².")))
          << pole[3].Text.toStdString();
    }
  }
}

} // namespace
