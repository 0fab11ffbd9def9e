// The shipped price lists of outdoor structures, read through the program's
// reader under the decrees that open them: the rows, the prices, units and
// lifetimes as the decrees print them, and the numbering of each decree.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ShippedData.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

TVenkovniUpravy ShippedList(int Decree) {
  TDocumentState document;
  document.Decree(Decree);
  ShipDataFile(OutdoorStructuresFileName());
  TVenkovniUpravy list;
  LoadOutdoorStructuresPriceList(list);
  return list;
}

const TPolozkaVenkovni *Row(const TVenkovniUpravy &List, const QString &Number) {
  for (const TPolozkaVenkovni &row : List)
    if (row.Nazev.startsWith(Number + u' '))
      return &row;
  return nullptr;
}

struct TRowCase {
  const char *Number;
  const char *Name; // the start of the description
  const char *Unit;
  const char *Lifetime;
  double Price;
  const char *CzCc;
  const char *Skp;
};

// Rows as 441/2013 annex 17 prints them; 3/2008 annex 11 (after 450/2012)
// prints the same rows with the same figures.
const TRowCase kRows[] = {
    // the first row of the file (1.1.1 and 1.1.2 split two ways)
    {"1.1.3", "Přípojka vody DN 50 mm", "m", "40 - 60", 420, "2222", ""},
    {"1.2", "Vodoměrná šachta - betonová s ocelovým poklopem", "m3 OP", "40 - 60", 3500, "2222", ""},
    // a sewage plant: the structure and its equipment
    {"2.5.16", "Pro 460 - 500 ekvivalentních obyvatel - stavební část", "kus", "50 - 70", 843980, "2223", ""},
    {"2.7.1", "Odlučovač do 2 m", "m3 OP", "60 - 80", 15029, "2223", ""},
    {"5.1.1", "Drenáž z pálených trubek 65 mm", "m", "30 - 50", 55, "2153", "46.24.12.6"},
    // a superscript the one print lost and the other kept
    {"8.1.1", "Škvárové tl. do 150 mm", "m2", "10 - 20", 45, "211", "46.23.11.5"},
    {"8.4.1", "litý asfalt tl. 30 mm, podklad štěrkopísek", "m2", "40 - 60", 270, "211", "46.23.11.5"},
    {"13.1", "Plot ze strojového pletiva na ocelové sloupky", "m2 pohl. pl.", "10 - 30", 240, "2420", "46.21.64.4"},
    {"13.9", "dtto, tl. nad 30 cm", "m3 OP nadzem. části", "40 - 60", 3750, "2420", "46.21.64.4"},
    {"14.1", "Vrátka dřevěná včetně sloupků", "kus", "20 - 30", 1270, "2420", "46.21.64.4"},
    {"19.4", "Fóliovníky skružové", "m2 ZP", "5 - 10", 910, "1271", "46.39.99"},
    {"33.8", "dtto na dvou řadách pilířů bez zásypu", "m", "30 - 50", 3760, "242,1241", "46.21.64.3"},
    // the last row of the file (34.2 to 34.9 split two ways)
    {"34.1", "Dřevěná terasa, výška do 0,5 m nad urovnaný terén", "m2", "10 - 30", 970, "242", "46.39.99"},
};

TEST(ShippedOutdoorLists, TheRowsAsTheDecreesPrintThem) {
  for (const int decree : {kDecree364of2010, kDecree450of2012, kDecree441of2013, kDecree345of2015}) {
    SCOPED_TRACE(decree);
    const TVenkovniUpravy list = ShippedList(decree);
    // 283 rows, 40 of which split two ways and are left out.
    ASSERT_EQ(list.size(), 243);
    EXPECT_TRUE(list.first().Nazev.startsWith(QStringLiteral("1.1.3 ")));
    EXPECT_TRUE(list.last().Nazev.startsWith(QStringLiteral("34.1 ")));
    for (const TRowCase &c : kRows) {
      SCOPED_TRACE(c.Number);
      const TPolozkaVenkovni *row = Row(list, U(c.Number));
      ASSERT_NE(row, nullptr);
      EXPECT_TRUE(row->Nazev.contains(U(c.Name))) << row->Nazev.toStdString();
      EXPECT_EQ(row->MJ, U(c.Unit));
      EXPECT_EQ(row->Zivotnost, U(c.Lifetime));
      EXPECT_EQ(row->Cena, c.Price);
      EXPECT_EQ(row->CZCC, U(c.CzCc));
      EXPECT_EQ(row->SKP, U(c.Skp));
    }
  }
}

// 441/2013 numbers the electricity pillars and boxes 3.2 and 3.3 where 3/2008
// numbers them 3.3 and 3.4; each decree reads its own numbering.
TEST(ShippedOutdoorLists, EachDecreeReadsItsOwnNumbering) {
  const TVenkovniUpravy older = ShippedList(kDecree450of2012);
  const TVenkovniUpravy newer = ShippedList(kDecree53of2016);
  ASSERT_EQ(older.size(), newer.size());
  const struct {
    const char *Older;
    const char *Newer;
    double Price;
  } cases[] = {{"3.3.3", "3.2.3", 5120}, {"3.4.1", "3.3.1", 6900}, {"3.4.7", "3.3.7", 18380}};
  for (const auto &c : cases) {
    const TPolozkaVenkovni *a = Row(older, U(c.Older));
    const TPolozkaVenkovni *b = Row(newer, U(c.Newer));
    ASSERT_NE(a, nullptr) << c.Older;
    ASSERT_NE(b, nullptr) << c.Newer;
    EXPECT_EQ(a->Cena, c.Price);
    EXPECT_EQ(b->Cena, c.Price);
  }
  EXPECT_EQ(Row(newer, U("3.4.1")), nullptr);
  for (qsizetype i = 0; i < older.size(); ++i) {
    EXPECT_EQ(older[i].Cena, newer[i].Cena) << i;
    EXPECT_EQ(older[i].MJ, newer[i].MJ) << i;
  }
}

// Every row has a unit of the annex, a positive price, a lifetime of two
// rising numbers and a number that follows the one before it.
TEST(ShippedOutdoorLists, EveryRowIsWhole) {
  const QSet<QString> units{U("m"),     U("m2"),    U("m3"),           U("kus"),
                            U("m3 OP"), U("m2 ZP"), U("m2 pohl. pl."), U("m3 OP nadzem. části")};
  const QRegularExpression lifetime(QStringLiteral("^(\\d+) - (\\d+)$"));
  const QRegularExpression number(QStringLiteral("^(\\d+(?:\\.\\d+)*)\\.? \\S"));
  for (const int decree : {kDecree450of2012, kDecree53of2016}) {
    QList<int> previous;
    for (const TPolozkaVenkovni &row : ShippedList(decree)) {
      SCOPED_TRACE(row.Nazev.toStdString());
      EXPECT_TRUE(units.contains(row.MJ)) << row.MJ.toStdString();
      EXPECT_GT(row.Cena, 0);
      const QRegularExpressionMatch life = lifetime.match(row.Zivotnost);
      ASSERT_TRUE(life.hasMatch());
      EXPECT_LT(life.captured(1).toInt(), life.captured(2).toInt());
      const QRegularExpressionMatch n = number.match(row.Nazev);
      ASSERT_TRUE(n.hasMatch());
      QList<int> parts;
      for (const QString &p : n.captured(1).split(u'.'))
        parts.append(p.toInt());
      // The same number twice: a row "dtto" under its item.
      EXPECT_GE(parts, previous);
      previous = parts;
      EXPECT_FALSE(row.CZCC.isEmpty());
    }
  }
}

} // namespace
