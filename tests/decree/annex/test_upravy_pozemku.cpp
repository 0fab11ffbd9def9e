// Building-land adjustments of the decrees from 3/2008 on: the rows of the
// three tables for each decree period.

#include "decree/annex/uUpravyPozemku.h"
#include "decree/uIdPredpisu.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TBuilder = void (*)(TPoleUpravy &);

// A builder takes nothing but the array to fill, so the decree reaches it through the document
// state. The decree must be set before the call, and the document object stays alive until the
// builder has returned.
TPoleUpravy Tabulka(int Decree, TBuilder Builder) {
  TDocumentState document;
  document.Decree(Decree);
  TPoleUpravy pole;
  Builder(pole);
  return pole;
}

// Joined into the expected texts wherever the row has a no-break space. QString comparison tells
// it apart from an ordinary blank, so replacing one by the other fails the test.
const QString kNbsp = QStringLiteral("\u00A0");

// A decree and the number of rows each of the three tables must have under it.
struct TPeriod {
  int Decree;
  std::size_t Pocet1, Pocet2, Pocet3;
};

const TPeriod kPeriods[] = {
    {kDecree3of2008, 82, 20, 242},  {kDecree456of2008, 7, 20, 25},  {kDecree460of2009, 7, 20, 25},
    {kDecree364of2010, 10, 20, 25}, {kDecree387of2011, 10, 20, 28}, {kDecree450of2012, 10, 20, 28},
    {kDecree441of2013, 10, 20, 28}, {kDecree53of2016, 10, 20, 28},
};

// Checks rules that hold for whole tables in every period, which the selected rows of the next
// test cannot cover. The sizes are compared without stopping, so the rules are still checked row
// by row when a count is wrong.
TEST(BuildingLandAdjustments, EachPeriodHasItsRowCountsAndChoice) {
  for (const TPeriod &p : kPeriods) {
    SCOPED_TRACE(p.Decree);
    const TPoleUpravy t1 = Tabulka(p.Decree, BuildBuildingLandAdjustments1);
    const TPoleUpravy t2 = Tabulka(p.Decree, BuildBuildingLandAdjustments2);
    const TPoleUpravy t3 = Tabulka(p.Decree, BuildBuildingLandAdjustments3);
    EXPECT_EQ(t1.size(), p.Pocet1);
    EXPECT_EQ(t2.size(), p.Pocet2);
    EXPECT_EQ(t3.size(), p.Pocet3);
    // Table 1 is made of exclusive choices: one row is picked within a group, for example one
    // location among the 1.2 rows.
    for (const TUprava &r : t1) {
      EXPECT_TRUE(r.ExkluzivniVyber);
      EXPECT_TRUE(r.Cislo.startsWith(QStringLiteral("1.")));
    }
    for (const TUprava &r : t2) {
      // Table 2 rows can be combined, so none of them is exclusive.
      EXPECT_FALSE(r.ExkluzivniVyber);
      // Ties type to value in both directions: a limit of zero fails, and so does a heading or
      // note that carries a value.
      EXPECT_EQ(r.Typ == utMez, r.Hodnota != 0) << r.Cislo.toStdString();
      // Item 2.11, the gas connection with +10, is the only surcharge in table 2. Every other row
      // must be zero or negative, such as -4 for item 2.7.
      EXPECT_EQ(r.Hodnota > 0, r.Cislo == QStringLiteral("2.11")) << r.Cislo.toStdString();
    }
    for (const TUprava &r : t3)
      EXPECT_TRUE(r.ExkluzivniVyber);
    for (const TPoleUpravy *t : {&t1, &t2, &t3})
      for (const TUprava &r : *t) {
        EXPECT_FALSE(r.Text.isEmpty());
        // Hodnota2 is the upper end of an interval, as in -50 to 250, and must stay 0 for every
        // other type. An interval ending at exactly 0 would break this rule.
        EXPECT_EQ(r.Hodnota2 != 0, r.Typ == utInterval);
        // Headings and notes must not contribute to a sum. Zero alone does not mark them, though,
        // because a utHodnota row may be 0 too, as item 3.1.4 is under 3/2008.
        if (r.Typ == utTitulek || r.Typ == utInformace) {
          EXPECT_EQ(r.Hodnota, 0);
        }
      }
  }
}

// One expected row at a fixed position in one table of one decree. The index counts from 0 and
// includes headings and notes, so a row inserted in a builder moves all the cases after it.
struct TRadekCase {
  int Decree;
  TBuilder Builder;
  std::size_t Index;
  TUprava Radek;
};

// The braces pass the values in the order type, label, text, value, second value, group and
// choice. Rows are exclusive by default, which suits tables 1 and 3, so each table 2 row has to
// pass false.
TUprava R(TUpravaTyp Typ, const char *Cislo, const QString &Text, double Hodnota, double Hodnota2, int Skupina,
          bool Exkluzivni = true) {
  return {Typ, QString::fromUtf8(Cislo), Text, Hodnota, Hodnota2, Skupina, Exkluzivni};
}

QString U(const char *Text) { return QString::fromUtf8(Text); }

// Pins whole rows where a period starts, where a town list begins or ends, and where two decrees
// differ. Table 2 has 20 rows in every period, so changes such as "přes 15 %" to "nad 15 %" in
// item 2.8.1 cannot show in the counts and are caught only here.
TEST(BuildingLandAdjustments, RowsAsTheAnnexGivesThem) {
  const auto b1 = BuildBuildingLandAdjustments1;
  const auto b2 = BuildBuildingLandAdjustments2;
  const auto b3 = BuildBuildingLandAdjustments3;
  // In the 3/2008 town lists just the first town carries the "- v" prefix: Brno at index 3 has it,
  // Zlín at index 17 closes the same 15 towns without it. From 387/2011 table 3 grows from 25 to
  // 28 rows by three notes, at indices 25 to 27. The caps of 65 and 75 % are found only in texts,
  // first in items 3.4 and 3.5 and later in the "***)" note, while the values hold just the row's
  // own limit.
  const TRadekCase cases[] = {
      // 3/2008: Praha, 15 and 62 towns, the others.
      {kDecree3of2008, b1, 2, R(utInterval, "1.2.1", U("- v hlavním městě Praze"), -50, 250, 2)},
      {kDecree3of2008, b1, 3, R(utInterval, "1.2.2", U("- v Brně"), -40, 200, 2)},
      {kDecree3of2008, b1, 17, R(utInterval, "1.2.2", U("Zlíně"), -40, 200, 2)},
      {kDecree3of2008, b1, 18, R(utInterval, "1.2.3", U("- v Českém Krumlově"), -30, 165, 2)},
      {kDecree3of2008, b1, 79, R(utInterval, "1.2.3", U("Žďár nad Sázavou"), -30, 165, 2)},
      {kDecree3of2008, b1, 80, R(utInterval, "1.2.4", U("- v ostatních obcích"), -20, 125, 2)},
      {kDecree3of2008, b1, 81,
       R(utMez, "1.3",
         U("pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např. hotelem, "
           "restaurací, prodejnou, obchodním domem, administrativním objektem, parkovištěm, apod."),
         150, 0, 3)},
      {kDecree3of2008, b3, 1, R(utHodnota, "3.1.1", U("- v hlavním městě Praze"), -15, 0, 3)},
      {kDecree3of2008, b3, 2, R(utHodnota, "3.1.2", U("- v Brně"), -10, 0, 3)},
      {kDecree3of2008, b3, 79, R(utHodnota, "3.1.4", U("- v ostatních obcích"), 0, 0, 3)},
      {kDecree3of2008, b3, 80,
       R(utInformace, "3.2",
         U("pozemek oceňovaný podle odstavce 7 (pozemní komunikace) v zastavěném území katastrálního území mimo "
           "sídelní část obce, avšak stavebně a dopravně na ni nenavazující (s prolukou vzdušnou čarou 200 m a více)"),
         0, 0, 3)},
      {kDecree3of2008, b3, 160,
       R(utInformace, "3.3", U("pozemek oceňovaný podle odstavce 7 (pozemní komunikace) nezastavěném území obce"), 0, 0,
         3)},
      {kDecree3of2008, b3, 238, R(utHodnota, "3.3.3", U("Žďár nad Sázavou"), -10, 0, 3)},
      {kDecree3of2008, b3, 239, R(utHodnota, "3.3.4", U("- v ostatních obcích"), -5, 0, 3)},
      {kDecree3of2008, b3, 241,
       R(utHodnota, "3.5", U("pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s nezpevněným, prašným povrchem"),
         -55, 0, 4)},
      // Table 2 before and from 387/2011, with its no-break spaces and the
      // double blank of the annex.
      {kDecree364of2010, b2, 6, R(utMez, "2.7", U("svažitý pozemek orientovaný  na SV, S a SZ"), -4, 0, 2, false)},
      {kDecree3of2008, b2, 8,
       R(utMez, "2.8.1", U("- svažitost terénu přes 15 % v převažující části pozemku"), -4, 0, 3, false)},
      {kDecree387of2011, b2, 8,
       R(utMez, "2.8.1", U("- svažitost terénu nad 15 % v převažující části pozemku"), -4, 0, 3, false)},
      {kDecree460of2009, b2, 10,
       R(utMez, "2.8.3",
         U("- únosnost základové půdy při odvozeném normovaném namáhání základové půdy do 0.20") + kNbsp +
             U("MPa a nad 0.61") + kNbsp + U("MPa při výpočtové metodě mezních stavů v úrovni základové spáry"),
         -5, 0, 3, false)},
      {kDecree456of2008, b2, 16,
       R(utMez, "2.9.5", U("- zátopové území obce stanovené vodohospodářským orgánem"), -25, 0, 4, false)},
      {kDecree53of2016, b2, 16,
       R(utMez, "2.9.5", U("- záplavové území obce stanovené vodohospodářským úřadem"), -25, 0, 4, false)},
      {kDecree364of2010, b2, 19,
       R(utMez, "2.11", U("pozemek s možností jeho napojení na rozvod plynu"), 10, 0, 2, false)},
      {kDecree450of2012, b2, 19,
       R(utMez, "2.11", U("pozemek s možností jeho napojení na veřejný rozvod plynu"), 10, 0, 2, false)},
      // Table 1 from 456/2008.
      {kDecree460of2009, b1, 2, R(utInterval, "1.2.1", U("- ve městě podle odstavce 1 písmeno a)"), -60, 250, 2)},
      {kDecree364of2010, b1, 8,
       R(utMez, "1.4.1",
         U("- polohy v okolí města podle odstavce 1 písmeno a) nebo c) se zvýšenou úrovní sjednaných cen stavebních "
           "pozemků"),
         300, 0, 4)},
      {kDecree387of2011, b1, 0,
       R(utInterval, "1.1",
         U("pozemek v obci uvedené v §") + kNbsp +
             U("28 odstavci 1 písmeno b), d), f), h), j) se zřetelem na její významnost z hlediska zeměpisného, "
               "kulturního a hospodářského"),
         -20, 80, 1)},
      {kDecree387of2011, b1, 1,
       R(utTitulek, "1.2",
         U("výhodnost polohy pozemku na území obce z hlediska účelu užití stavby na něm zřízené, popřípadě k jejímu "
           "zřízení určeného"),
         0, 0, 2)},
      {kDecree53of2016, b1, 9,
       R(utMez, "1.4.2", U("- polohy v turisticky významné obci se zvýšenou úrovní sjednaných cen"), 400, 0, 4)},
      // Table 3 from 456/2008: item 3.1 and the last rows change by decree.
      {kDecree456of2008, b3, 0,
       R(utInformace, "3.1",
         U("pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst "
           "vyjmenovaných v příloze č. 39 oblast č. 1, s výjimkou Ostravy, kde jde o k.ú. Moravská Ostrava); "
           "sídelní částí obce se rozumí k.ú., v němž je magistrát nebo úřad města"),
         0, 0, 3)},
      {kDecree460of2009, b3, 0,
       R(utInformace, "3.1",
         U("pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst "
           "vyjmenovaných v příloze č. 39 oblast č. 1); sídelní částí obce se rozumí k.ú., v němž je magistrát nebo "
           "úřad města"),
         0, 0, 3)},
      {kDecree364of2010, b3, 0,
       R(utTitulek, "3.1",
         U("pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst "
           "vyjmenovaných v příloze č. 39 oblast č. 1); sídelní částí obce se rozumí k.ú., v němž je magistrát nebo "
           "úřad města, s výjimkou města Frýdek-Místek, v němž jsou jeho sídelní částí k.ú. Frýdek a k.ú. Místek"),
         0, 0, 3)},
      {kDecree456of2008, b3, 7,
       R(utHodnota, "3.2.1",
         U("- ve městě podle odstavce") + kNbsp + U("1 písmeno") + kNbsp + U("a) v nezastavěném území"), -35, 0, 3)},
      {kDecree456of2008, b3, 22,
       R(utMez, "3.4",
         U("u pozemku podle odstavce 7 se zpevněným a prašným povrchem v nezastavěném území možnost další srážky "
           "podle této položky, avšak jejich součet může být v tomto případě nejvýše 65") +
             kNbsp + U("%"),
         -30, 0, 4)},
      {kDecree460of2009, b3, 22,
       R(utMez, "3.4",
         U("pozemek podle odstavce 7 se zpevněným a prašným povrchem avšak nejvýše do součtu všech srážek podle "
           "tabulky č. 3 65") +
             kNbsp + U("% v nezastavěném území"),
         -45, 0, 4)},
      {kDecree364of2010, b3, 24,
       R(utMez, "3.5",
         U("pozemek podle odstavce 7 s nezpevněným a prašným povrchem, avšak nejvýše do součtu všech srážek podle "
           "tabulky č. 3 75") +
             kNbsp + U("% v nezastavěném území"),
         -55, 0, 4)},
      // Table 3 from 387/2011 and its notes.
      {kDecree387of2011, b3, 22, R(utMez, "3.4", U("se zpevněným a prašným povrchem v nezastavěném území"), -45, 0, 4)},
      {kDecree387of2011, b3, 24,
       R(utMez, "3.5", U("s nezpevněným a prašným povrchem v nezastavěném území"), -55, 0, 4)},
      {kDecree387of2011, b3, 25,
       R(utInformace, "*)",
         U("Sídelní částí obce se rozumí k. ú., v němž je magistrát nebo úřad města (u měst vyjmenovaných v příloze "
           "č.") +
             kNbsp + U("39 oblast č.") + kNbsp + U("1), s") + kNbsp +
             U("výjimkou města Frýdek-Místek, v němž jsou jeho sídelní částí k.ú. Frýdek a k.ú. Místek."),
         0, 0, 5)},
      {kDecree450of2012, b3, 25,
       R(utInformace, "*)",
         U("Sídelní částí obce se rozumí k. ú., v němž je magistrát nebo úřad města (u měst vyjmenovaných v příloze "
           "č.") +
             kNbsp + U("39 oblast č.") + kNbsp + U("1, u Města Most oblast č.") + kNbsp + U("2), s") + kNbsp +
             U("výjimkou města Frýdek-Místek, v němž jsou jeho sídelní částí k.ú. Frýdek a k.ú. Místek."),
         0, 0, 5)},
      {kDecree53of2016, b3, 27,
       R(utInformace, "***)",
         U("Součet všech srážek podle tabulky č. 3 lze uplatnit v zastavěném území maximálně ve výši 55") + kNbsp +
             U("% a v nezastavěném území maximálně ve výši 75") + kNbsp + U("%."),
         0, 0, 5)},
  };
  for (const TRadekCase &c : cases) {
    // Names decree, label and index, since many cases share a decree or a label and the compared
    // row alone would not identify the entry.
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Radek.Cislo.toStdString() << " row " << c.Index);
    const TPoleUpravy pole = Tabulka(c.Decree, c.Builder);
    // Keeps the index below within the table. A failure ends the whole test, so the cases after it
    // are not checked in that run.
    ASSERT_LT(c.Index, pole.size());
    // Compares the complete row, so a wrong group or choice fails as well as a wrong text. The
    // actual text is added to the message to show which row stands at that position instead.
    EXPECT_EQ(pole[c.Index], c.Radek) << pole[c.Index].Text.toStdString();
  }
}

// 3/2008 repeats the label of an item once per town it names.
TEST(BuildingLandAdjustments, TownListsRepeatTheirLabelIn2008) {
  const TPoleUpravy t1 = Tabulka(kDecree3of2008, BuildBuildingLandAdjustments1);
  const TPoleUpravy t3 = Tabulka(kDecree3of2008, BuildBuildingLandAdjustments3);
  // Counts labels by full equality, not by prefix, so the heading "1.2" does not add to "1.2.2"
  // and "3.1" does not add to "3.1.2".
  const auto pocet = [](const TPoleUpravy &Pole, const char *Cislo) {
    return std::count_if(Pole.begin(), Pole.end(),
                         [&](const TUprava &r) { return r.Cislo == QString::fromUtf8(Cislo); });
  };
  EXPECT_EQ(pocet(t1, "1.2.2"), 15);
  EXPECT_EQ(pocet(t1, "1.2.3"), 62);
  // All three location blocks of table 3 repeat the same 15 and 62 towns, so a town added to a
  // list changes six expectations in this test and also the 82 and 242 in kPeriods.
  for (const char *c : {"3.1.2", "3.2.2", "3.3.2"})
    EXPECT_EQ(pocet(t3, c), 15) << c;
  for (const char *c : {"3.1.3", "3.2.3", "3.3.3"})
    EXPECT_EQ(pocet(t3, c), 62) << c;
  // Item 3.4 does not depend on the town and must appear once, outside the repeated blocks.
  EXPECT_EQ(pocet(t3, "3.4"), 1);
}

} // namespace
