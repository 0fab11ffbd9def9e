// The shipped price lists of outdoor structures, read through the program's
// reader under the decrees that open them: the rows, the prices, units and
// lifetimes as the decrees print them, and the numbering of each decree.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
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
  ShipDataFile(OutdoorStructuresFileName(CurrentSection()));
  TVenkovniUpravy list;
  LoadOutdoorStructuresPriceList(CurrentSection(), list);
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

void ExpectRow(const TVenkovniUpravy &List, const TRowCase &Case, const QString &Unit) {
  SCOPED_TRACE(Case.Number);
  const TPolozkaVenkovni *row = Row(List, U(Case.Number));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->Nazev.contains(U(Case.Name))) << row->Nazev.toStdString();
  EXPECT_EQ(row->MJ, Unit);
  EXPECT_EQ(row->Zivotnost, U(Case.Lifetime));
  EXPECT_EQ(row->Cena, Case.Price);
  EXPECT_EQ(row->CZCC, U(Case.CzCc));
  EXPECT_EQ(row->SKP, U(Case.Skp));
}

// Rows as 441/2013 annex 17 prints them; 3/2008 annex 11 (after 450/2012)
// prints the same rows with the same figures.
const TRowCase kRows[] = {
    // the first row of the file: "mmm34040" splits two ways in both prints,
    // 279/1997 prints the same row "mmbm34040"
    {"1.1.1", "Přípojka vody DN 25 mm", "m", "40 - 60", 340, "2222", ""},
    {"1.1.3", "Přípojka vody DN 50 mm", "m", "40 - 60", 420, "2222", ""},
    {"9.12", "Obrubníky betonové - montované", "m", "40 - 60", 265, "211", "46.23.11.5"},
    {"12.5", "betonové s teracem na terén", "m", "40 - 60", 295, "2420", "46.21.64.5"},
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
    // 283 rows, 20 of which split two ways in every print and are left out.
    ASSERT_EQ(list.size(), 263);
    EXPECT_TRUE(list.first().Nazev.startsWith(QStringLiteral("1.1.1 ")));
    EXPECT_EQ(Row(list, U("34.2")), nullptr);
    EXPECT_TRUE(list.last().Nazev.startsWith(QStringLiteral("34.1 ")));
    for (const TRowCase &c : kRows)
      ExpectRow(list, c, U(c.Unit));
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

bool SameRows(const TVenkovniUpravy &A, const TVenkovniUpravy &B) {
  if (A.size() != B.size())
    return false;
  for (qsizetype i = 0; i < A.size(); ++i)
    if (A[i].CZCC != B[i].CZCC || A[i].SKP != B[i].SKP || A[i].Nazev != B[i].Nazev || A[i].MJ != B[i].MJ ||
        A[i].Zivotnost != B[i].Zivotnost || A[i].Cena != B[i].Cena)
      return false;
  return true;
}

// 3/2008 in its first year printed the codes that 456/2008 changed: the SKP
// of the connections, the CZ-CC 242 of walls, stairs, greenhouses and the
// arbour, and no code of the fences. 456/2008 and 460/2009 read the list of
// 364/2010 (its only change, striking item 3.2, has no text at hand).
TEST(ShippedOutdoorLists, TheFirstYearOf3Of2008HasTheCodesBefore456Of2008) {
  const TVenkovniUpravy later = ShippedList(kDecree364of2010);
  EXPECT_TRUE(SameRows(ShippedList(kDecree456of2008), later));
  EXPECT_TRUE(SameRows(ShippedList(kDecree460of2009), later));
  const TVenkovniUpravy first = ShippedList(kDecree3of2008);
  ASSERT_EQ(first.size(), later.size());
  const struct {
    const char *Number;
    const char *CzCc;
    const char *Skp;
  } cases[] = {{"1.1.3", "2222", "46.21.41.1"}, {"2.5.16", "2223", "46.21.41.4"}, {"3.1.1", "2224", "46.21.43.9"},
               {"4.2", "2221", "46.21.42.3"},   {"5.1.1", "2153", "46.24.12.6"},   {"7.1", "2222", "46.21.42.2"},
               {"11.2", "242", "46.21.64.5"},   {"13.1", "", "46.21.64.4"},        {"14.1", "", "46.21.64.4"},
               {"19.4", "242", "46.39.99"},     {"23.1", "242", "46.39.99"},       {"34.1", "242", "46.39.99"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Number);
    const TPolozkaVenkovni *row = Row(first, U(c.Number));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CZCC, U(c.CzCc));
    EXPECT_EQ(row->SKP, U(c.Skp));
  }
  for (qsizetype i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].Nazev, later[i].Nazev) << i;
    EXPECT_EQ(first[i].Cena, later[i].Cena) << i;
    EXPECT_EQ(first[i].MJ, later[i].MJ) << i;
  }
}

// 540/2002 annex 11: SKP codes only, the transformer stations 3.2 that 3/2008
// no longer has, and the running metre "bm" until 640/2004 wrote "m".
TEST(ShippedOutdoorLists, TheListOf540Of2002) {
  const TRowCase rows[] = {
      {"1.1.1", "Přípojka vody DN 25 mm", "m", "40 - 60", 340, "", "46.21.41.1"},
      {"3.1.1", "3 fázová příp. NN pro rodinné domy", "m", "40 - 60", 140, "", "46.21.43.9"},
      {"3.2.1", "Stožárová trafostanice 110 kVA", "kus", "20 - 40", 150000, "", "46.21.43.4"},
      {"3.2.6", "Kobková trafostanice 400 kVA", "kus", "20 - 40", 365000, "", "46.21.43.4"},
      {"6.1.1", "Betonový monolitický 45/45 - 60/75 cm", "m", "40 - 60", 2015, "", "46.21.42.2"},
      // the superscript printed as a quotation mark ("m\"37040")
      {"8.3.11", "dtto, lože z MC", "m2", "40 - 60", 370, "", "46.23.11.5"},
      {"13.9", "dtto, tl. nad 30 cm", "m3 OP nadzem. části", "40 - 60", 3750, "", "46.21.64.4"},
      {"23", "Altán dřevěné vázané konstrukce", "m2 ZP", "40 - 60", 3250, "", "46.39.99"},
      {"34.1", "Dřevěná terasa, výška do 0,5 m nad urovnaný terén", "m2", "10 - 30", 970, "", "46.39.99"},
  };
  for (const int decree : {kDecree540of2002, kDecree452of2003, kDecree640of2004, kDecree76of2007, kPrinciples1Jan2010}) {
    SCOPED_TRACE(decree);
    const TVenkovniUpravy list = ShippedList(decree);
    // 288 rows, 20 of which split two ways in every print.
    ASSERT_EQ(list.size(), 268);
    const bool runningMetre = decree == kDecree540of2002 || decree == kDecree452of2003;
    for (const TRowCase &c : rows)
      ExpectRow(list, c, runningMetre && U(c.Unit) == u"m" ? U("bm") : U(c.Unit));
    EXPECT_EQ(Row(list, U("3.3.1")), nullptr);
  }
}

// 279/1997 annex 11 as 127/1999 amended it, in force until 540/2002: the
// running metre "bm", the numbers the export printed without their last zero
// ("9.1" for 9.10) and the items that are one row ("15").
TEST(ShippedOutdoorLists, TheListOf279Of1997From127Of1999) {
  const TRowCase rows[] = {
      {"1.1.1", "Přípojka vody DN 25 mm", "bm", "40 - 60", 340, "", "46.21.41.1"},
      {"3.2.1", "Stožárová trafostanice 110 kVA", "kus", "20 - 40", 150000, "", "46.21.43.4"},
      {"8.1.1", "Škvárové tl. do 150 mm", "m2", "10 - 20", 45, "", "46.23.11.5"},
      {"8.2.1", "Plochy s povrchem betonovým monolitickým tl. 10 cm", "m2", "40 - 60", 235, "", "46.23.11.5"},
      {"9.10", "obrubník chodníkový kamenný 20 × 25, stojatý", "bm", "40 - 60", 570, "", "46.23.11.5"},
      {"13.13", "Betonový ráh mezi sloupky", "bm", "40 - 60", 150, "", "46.21.64.4"},
      {"15", "Zemní sklep zděný nebo betonový", "m3 OP", "40 - 60", 1800, "", "46.39.99"},
      {"19.4", "Foliovníky skružové", "m2 ZP", "5 - 10", 910, "", "46.39.99"},
      {"34.1", "Dřevěná terasa, výška do 0,5 m nad urovnaný terén", "m2", "15 - 30", 970, "", "46.39.99"},
  };
  for (const int decree : {kDecree127of1999, kDecree173of2000, kDecree338of2001, kDecree325of2002}) {
    SCOPED_TRACE(decree);
    const TVenkovniUpravy list = ShippedList(decree);
    // 281 rows, 19 of which split two ways in every print.
    ASSERT_EQ(list.size(), 262);
    for (const TRowCase &c : rows)
      ExpectRow(list, c, U(c.Unit));
    EXPECT_EQ(Row(list, U("34.2")), nullptr);
  }
}

// Every row has a unit of the annex, a positive price, a lifetime of two
// rising numbers and a number that follows the one before it.
TEST(ShippedOutdoorLists, EveryRowIsWhole) {
  const QSet<QString> units{U("m"),     U("m2"),    U("m3"),           U("kus"),
                            U("m3 OP"), U("m2 ZP"), U("m2 pohl. pl."), U("m3 OP nadzem. části")};
  const QSet<QString> before640{U("bm"),    U("m2"),    U("m3"),           U("kus"),
                                U("m3 OP"), U("m2 ZP"), U("m2 pohl. pl."), U("m3 OP nadzem. části")};
  const QRegularExpression lifetime(QStringLiteral("^(\\d+) - (\\d+)$"));
  const QRegularExpression number(QStringLiteral("^(\\d+(?:\\.\\d+)*)\\.? \\S"));
  for (const int decree : {kDecree173of2000, kDecree540of2002, kDecree76of2007, kDecree3of2008, kDecree460of2009,
                           kDecree450of2012, kDecree53of2016}) {
    SCOPED_TRACE(decree);
    QList<int> previous;
    for (const TPolozkaVenkovni &row : ShippedList(decree)) {
      SCOPED_TRACE(row.Nazev.toStdString());
      EXPECT_TRUE((decree <= kDecree540of2002 ? before640 : units).contains(row.MJ)) << row.MJ.toStdString();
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
      // 279/1997 and 540/2002 print no CZ-CC; 3/2008 before 456/2008 none
      // for fences.
      if (decree >= kDecree456of2008) {
        EXPECT_FALSE(row.CZCC.isEmpty());
      }
    }
  }
}

} // namespace
