// Capitalisation rates by decree period, and the default rate and rate rows
// that the rental-house and income-method windows rely on.

#include "decree/annex/uMiryKapitalizace.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds the rate rows through RadkyPredpisu for one decree id. Tests that compare decimals inside
// row texts pass 1 and expect a decimal comma; the others leave 0 because they read only numeric
// fields or texts without decimals.
TPoleUpravy Miry(int Decree, int DecimalSeparator = 0) {
  return RadkyPredpisu(Decree, BuildCapitalisationRateRows, DecimalSeparator);
}

// Takes the first row whose text matches exactly. A text that is not found is recorded as a
// failure without stopping the test, and -1 is returned so that the end iterator is not
// dereferenced; no expected rate is negative, so the caller's comparison fails as well.
double HodnotaRadku(const TPoleUpravy &Pole, const QString &Text) {
  const auto r = std::find_if(Pole.begin(), Pole.end(), [&](const TUprava &u) { return u.Text == Text; });
  EXPECT_NE(r, Pole.end()) << Text.toStdString();
  return r == Pole.end() ? -1 : r->Hodnota;
}

// One expected outcome per decree. PrvniHodnota and Vychozi agree up to 387/2011, where row 0 is
// itself a rate. From 450/2012 row 0 is a heading, so they part: 0 against 7.5.
struct TPeriod {
  int Decree;
  std::size_t Pocet;
  double PrvniHodnota; // of row 0
  const char *Radek;   // a row that tells the period apart
  double HodnotaRadku;
  double Vychozi; // rate of a new rental-house window
};

// 20000001 lies between 127/1999 and 173/2000 and gets the 127/1999 rates.
const TPeriod kPeriods[] = {
    {kDecree182of1988, 1, 14, "Míra kapitalizace stanovená MF", 14, 14},
    {kDecree295of1995, 1, 14, "Míra kapitalizace stanovená MF", 14, 14},
    {kDecree279of1997, 5, 18, "Stavby pro hromadné ubytování (hotely) a stravování", 15, 18},
    {kDecree127of1999, 5, 12, "Stavby pro hromadné ubytování (hotely) stravování", 11, 12},
    {20000001, 5, 12, "Majetková práva", 14, 12},
    {kDecree173of2000, 5, 11, "Garáže a domy s nájemními byty", 7, 11},
    {kDecree338of2001, 5, 11, "Bytové domy", 5, 11},
    {kDecree325of2002, 5, 11, "Ostatní nemovitosti", 8, 11},
    {kDecree540of2002, 12, 10, "Bytové domy", 4, 10},
    {kDecree76of2007, 12, 10, "Bytové domy", 4, 10},
    {kDecree3of2008, 12, 10, "Bytové domy", 5, 10},
    {kDecree387of2011, 12, 10, "Bytové domy", 5, 10},
    {kPrinciples14Feb2008, 11, 10, "Bytové domy", 4, 10},
    {kPrinciples1Jan2010, 11, 10, "Majetková práva", 12, 10},
    {kDecree450of2012, 34, 0, "K - Bytové domy netypové", 4.5, 7.5},
    {kDecree441of2013, 34, 0, "L - Nemovité věci pro výrobu", 7.5, 7.5},
    {kDecree53of2016, 34, 0, "Ostatní nemovité věci neuvedené", 8, 7.5},
};

// Runs the same checks over the whole table. The row picked by Radek matters because neighbouring
// periods can share size and first rate: 76/2007 and 3/2008 both have 12 rows starting at 10, and
// only "Bytové domy" at 4 or 5 separates them.
TEST(CapitalisationRates, EachPeriodHasItsRowsAndDefaultRate) {
  for (const TPeriod &p : kPeriods) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy pole = Miry(p.Decree);
    // Must be fatal, since row 0 is read next. A wrong count ends the whole test, so the periods
    // after it are not checked in that run.
    ASSERT_EQ(pole.size(), p.Pocet);
    EXPECT_EQ(pole[0].Hodnota, p.PrvniHodnota);
    EXPECT_EQ(HodnotaRadku(pole, QString::fromUtf8(p.Radek)), p.HodnotaRadku);
    EXPECT_EQ(VychoziMiraKapitalizace(pole), p.Vychozi);
    for (const TUprava &r : pole) {
      EXPECT_TRUE(r.ExkluzivniVyber);
      EXPECT_EQ(r.Hodnota2, 0);
      // Checked in both directions: a value row has to count as a rate and a row of another type
      // must not, whatever its number.
      EXPECT_EQ(JeMiraKapitalizace(r), r.Typ == utHodnota);
      if (r.Typ != utHodnota) {
        EXPECT_EQ(r.Hodnota, 0);
      }
    }
  }
}

// Samples the tables before headings came in. Here the type alone tells a rate from a remark, as
// labels are empty and the group stays 1.
TEST(CapitalisationRates, UpTo387of2011AllRowsAreUnlabelledRatesOfGroupOne) {
  for (const int decree :
       {kDecree182of1988, kDecree279of1997, kDecree338of2001, kDecree540of2002, kDecree3of2008, kPrinciples30Jan2009}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Miry(decree);
    for (std::size_t i = 0; i < pole.size(); ++i) {
      EXPECT_TRUE(pole[i].Cislo.isEmpty());
      EXPECT_EQ(pole[i].Skupina, 1);
      // Only 540/2002 to 387/2011 close with an information row.
      const bool informace = i == 11;
      // Tables of one or five rows never reach index 11, so each of their rows must be a rate; in
      // a table of twelve rows index 11 is the last one.
      EXPECT_EQ(pole[i].Typ, informace ? utInformace : utHodnota);
    }
  }
}

// Asks for separator 1, so the half per cent set into the sentence must read 0,5 and not 0.5.
TEST(CapitalisationRates, InformationRowsNameTheirParagraphAndFollowTheSeparator) {
  const QString pulProcenta = QStringLiteral("0,5\u00A0%");
  const TPoleUpravy f = Miry(kDecree617of2006, 1);
  // Spaces count in these comparisons: 617/2006 has an ordinary space after "odst.", while
  // 460/2009 below has a non-breaking one.
  EXPECT_TRUE(f[11].Text.startsWith(QStringLiteral("U staveb oceňovaných podle §\u00A021 odst. 2 se")));
  EXPECT_TRUE(f[11].Text.endsWith(QStringLiteral("připočte ") + pulProcenta +
                                  QStringLiteral(" na pokrytí zvýšeného rizika s docílením pronájmu celkové "
                                                 "podlahové plochy.")));
  const TPoleUpravy g = Miry(kDecree460of2009, 1);
  EXPECT_TRUE(g[11].Text.startsWith(QStringLiteral("U staveb oceňovaných podle §\u00A022 odst.\u00A02 se")));
  // The later wording states the half per cent twice, so both places must follow the separator.
  EXPECT_EQ(g[11].Text.count(pulProcenta), 2);
  EXPECT_TRUE(g[11].Text.endsWith(QStringLiteral("kapitalizace o ") + pulProcenta + QStringLiteral(".")));
}

// Fixes the layout by index: title in row 0, buildings under row 1, halls under row 16, other
// property under row 29, then two text rows. A row added or dropped shifts these positions and
// breaks the checks below.
TEST(CapitalisationRates, From450of2012HeadingsGroupsAndClosingText) {
  for (const int decree : {kDecree450of2012, kDecree441of2013, kDecree345of2015}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy pole = Miry(decree, 1);
    ASSERT_EQ(pole.size(), 34u);
    const std::size_t nadpisy[] = {0, 1, 16, 29};
    for (const std::size_t i : nadpisy)
      EXPECT_EQ(pole[i].Typ, utTitulek);
    EXPECT_EQ(pole[0].Skupina, 0);
    EXPECT_EQ(pole[1].Text, QStringLiteral("Budovy"));
    EXPECT_EQ(pole[16].Text, QStringLiteral("Haly"));
    EXPECT_EQ(pole[29].Text, QStringLiteral("Ostatní"));
    // Labels restart in the group of halls: a label alone names no row.
    EXPECT_EQ(pole[2].Cislo, QStringLiteral("1"));
    EXPECT_EQ(pole[17].Cislo, QStringLiteral("1"));
    EXPECT_EQ(pole[17].Skupina, 2);
    EXPECT_EQ(pole[17].Hodnota, 9.5);
    EXPECT_EQ(pole[31].Cislo, QStringLiteral("16"));
    EXPECT_EQ(pole[31].Hodnota, 12);
    EXPECT_EQ(pole[32].Typ, utText);
    EXPECT_EQ(pole[32].Text, QStringLiteral(" "));
    const TUprava &zaver = pole[33];
    EXPECT_EQ(zaver.Typ, utText);
    EXPECT_EQ(zaver.Skupina, 4);
    // Two blank-line breaks mean that the closing text has three paragraphs.
    EXPECT_EQ(zaver.Text.count(QStringLiteral("\r\n\r\n")), 2);
    EXPECT_TRUE(zaver.Text.contains(QStringLiteral("připočte 0,1 až 0,5\u00A0% na pokrytí")));
    // The second range carries no per cent sign.
    EXPECT_TRUE(zaver.Text.contains(QStringLiteral("kapitalizace o 0,1 až 0,5.\r\n\r\n")));
    EXPECT_TRUE(zaver.Text.endsWith(QStringLiteral("nejvýše 0,5\u00A0%.")));
    // Relies on decree ids growing with time, so one comparison covers 441/2013 and 345/2015.
    // Comparing each result with this flag also proves that the new wording is absent from
    // 450/2012.
    const bool od441 = decree >= kDecree441of2013;
    EXPECT_EQ(zaver.Text.startsWith(QStringLiteral(
                  "U staveb oceňovaných podle §\u00A031 odst.\u00A01 písm.\u00A0b)\u00A0a\u00A0c) se k příslušné")),
              od441);
    EXPECT_EQ(zaver.Text.startsWith(QStringLiteral("U staveb oceňovaných podle §\u00A022 odst.\u00A02 se")), !od441);
    EXPECT_EQ(pole[0].Text.contains(QStringLiteral("nemovitých věcí")), od441);
    // 441/2013 renames the uses but not the two kinds of apartment houses.
    EXPECT_EQ(pole[15].Text, QStringLiteral("K - Bytové domy netypové"));
    // Samples two rows among the buildings and two among the halls. Row 15 is left out because its
    // name is the same in all three decrees.
    for (const std::size_t i : {2u, 13u, 17u, 28u})
      EXPECT_EQ(pole[i].Text.contains(QStringLiteral(" - Nemovité věci pro ")), od441) << pole[i].Text.toStdString();
    EXPECT_EQ(pole[30].Text == QStringLiteral("Ostatní nemovité věci neuvedené"), od441);
  }
}

// Rows 0 and 1 are headings and row 2 is a rate, so the default has to be found by type and not by
// position.
TEST(CapitalisationRates, HeadingsAndTextRowsAreNeverARateAndANewWindowGetsTheFirstRate) {
  const TPoleUpravy pole = Miry(kDecree450of2012);
  // The table opens with a heading of value 0; the window must not take it.
  EXPECT_EQ(pole[0].Typ, utTitulek);
  EXPECT_EQ(VychoziMiraKapitalizace(pole), 7.5);
  EXPECT_FALSE(JeMiraKapitalizace(pole[0]));
  EXPECT_FALSE(JeMiraKapitalizace(pole[32]));
  EXPECT_FALSE(JeMiraKapitalizace(pole[33]));
  EXPECT_TRUE(JeMiraKapitalizace(pole[2]));
  // With no rate to offer the default is 0, both for an empty list and for a list holding just an
  // information row.
  EXPECT_EQ(VychoziMiraKapitalizace(TPoleUpravy{}), 0);
  EXPECT_EQ(VychoziMiraKapitalizace(TPoleUpravy{TUprava{utInformace, "", "x", 0, 0, 1, true}}), 0);
}

// Builds tables one after another to show that a result depends on the decree asked for and not on
// an earlier call. The compared pairs have equal row counts, so the difference must lie in the
// rows: 5 against 4 for "Bytové domy", or the wording changed by 441/2013.
TEST(CapitalisationRates, EachRequestFollowsTheDecreeInForce) {
  EXPECT_EQ(Miry(kDecree3of2008), Miry(kDecree3of2008));
  EXPECT_NE(Miry(kDecree3of2008), Miry(kDecree540of2002));
  EXPECT_NE(Miry(kDecree450of2012), Miry(kDecree441of2013));
}

} // namespace
