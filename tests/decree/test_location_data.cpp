// The location reference data read from fixture files in the shipped
// layouts: the territories with their municipality by date, the lexicon, the
// agricultural prices and named territories, and the refusal of damaged or
// hostile files before anything is sized by their counts.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Day numbers are the unit of the dates in TZUJ and Platnost, so expected days go through the same
// DateToDayNumber conversion that the data uses.
int D(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }

// The files are written anew before each test and removed after it, so a test may overwrite or
// delete one without touching the next.
class LocationDataTest : public ::testing::Test {
protected:
  void SetUp() override { WriteFixtureLocationFiles(); }
  void TearDown() override { RemoveDataFiles(); }
  // The functions that depend on the document take no document argument. They read the type and
  // decree set through this object, so it has to be set before they are called.
  TDocumentState Document;
};

TEST_F(LocationDataTest, TerritoriesLoadWithTheirMunicipalitiesNeighboursAndAmenities) {
  TKatastryCR data;
  NactiKatastryCR(data);
  // Fatal, because the lines below index into the list by the positions that Index returns.
  ASSERT_EQ(data.Katastry.size(), 7);
  ASSERT_EQ(data.Index(kFixtureVesKU), 6);
  // An unknown code gives -1, which must not be used as a position.
  EXPECT_EQ(data.Index(123), -1);
  const TKatastrCR &soused = data.Katastry[data.Index(kFixtureSousedKU)];
  EXPECT_EQ(soused.NazevKatastru, QStringLiteral("Sousedov"));
  // The file gives no date for the first entry: it holds from 1.1.2006.
  ASSERT_EQ(soused.ZUJPole.size(), 1);
  // The fields are the first day, the municipality and a second code; 38718 is the day number of
  // 1.1.2006.
  EXPECT_EQ(soused.ZUJPole[0], (TZUJ{38718, 538000, 0}));
  // Neighbours and the territories within 3 km are positions in data.Katastry, not territory
  // codes.
  EXPECT_EQ(soused.Sousede, (QVector<int>{0, 2}));
  EXPECT_EQ(soused.Do3Km, (QVector<int>{0}));
  EXPECT_TRUE(soused.Do4Km.isEmpty());
  ASSERT_EQ(soused.PoleSZ.size(), 1);
  EXPECT_EQ(soused.PoleSZ[0].Splneno, 10);
  EXPECT_EQ(soused.PoleSZ[0].Jistota, 1);
  EXPECT_EQ(soused.PoleSZ[0].Long2, 4.0);
  EXPECT_TRUE(soused.PoleSZ[0].Cedule1 && soused.PoleSZ[0].Cedule2);
  // "00001100": sewerage and water, no gas.
  EXPECT_TRUE(soused.Kanalizace);
  EXPECT_TRUE(soused.Vodovod);
  EXPECT_FALSE(soused.Plyn);
  const TKatastrCR &ves = data.Katastry[data.Index(kFixtureVesKU)];
  EXPECT_FALSE(ves.Kanalizace || ves.Vodovod || ves.Plyn);
  // Two building-land records are still accepted; a third makes the file refused, as the
  // damaged-file test shows.
  EXPECT_EQ(ves.PoleSZ.size(), 2);
  ASSERT_EQ(data.IndexMapy.size(), 3);
  EXPECT_EQ(data.IndexMapy[2].KodKU, kFixtureZmenenyKU);
}

TEST_F(LocationDataTest, TheMunicipalityOfAChangedTerritoryFollowsTheDate) {
  TKatastryCR data;
  NactiKatastryCR(data);
  const QVector<TZUJ> &pole = data.Katastry[data.Index(kFixtureZmenenyKU)].ZUJPole;
  // The two dates are the last day of the old entry and the first day of the new one, so an error
  // of one day in the comparison shows.
  EXPECT_EQ(AktualniZUJ(D(2012, 12, 31), pole), 545058);
  EXPECT_EQ(AktualniZUJ(D(2013, 1, 1), pole), 500071);
  EXPECT_FALSE(AktualniZUJ2(D(2012, 12, 31), pole, 500071));
  EXPECT_TRUE(AktualniZUJ2(D(2013, 1, 1), pole, 500071));
  EXPECT_TRUE(AktualniZUJ2(D(2012, 12, 31), pole, 545058));
}

TEST(LocationMunicipalityByDate, TheEntryInForceOrTheFirstWhenAllStartLater) {
  // The entries are ordered by their first day, and each holds until the day before the next one
  // starts.
  const QVector<TZUJ> pole = {{100, 1, 7}, {200, 2, 0}, {300, 3, 0}};
  // Day 50 lies before the first start and still gives code 1. Day 199 is the last of the first
  // entry, and 200 already belongs to the second.
  const struct { int Datum, ZUJ; } cases[] = {{50, 1}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {9999, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(AktualniZUJ(c.Datum, pole), c.ZUJ) << c.Datum;
  // The second code of the entry in force matches as well.
  EXPECT_TRUE(AktualniZUJ2(150, pole, 7));
  // On day 250 the entry from day 200 is in force; code 7 belongs to the entry before it and no
  // longer matches.
  EXPECT_FALSE(AktualniZUJ2(250, pole, 7));
  EXPECT_EQ(AktualniZUJ(5, {}), 0);
  // With no entries AktualniZUJ gives 0, yet asking for code 0 must still be answered with no.
  EXPECT_FALSE(AktualniZUJ2(5, {}, 0));
}

TEST_F(LocationDataTest, TheLexiconGivesNewMunicipalitiesTheirFirstDay) {
  // 500046 is the new municipality of 1.1.2011.
  std::vector<TFixtureObec> obce = FixtureObce();
  obce.push_back({"Nové Město", 500046, "Jihlava", 100, false, "00000000"});
  // data.06L is the file of edition 20061215, which is loaded next, so the extended list has to be
  // saved first.
  FixtureLexikon(obce).Save(QStringLiteral("data.06L"));
  TLexikon lexikon;
  NactiLexikon(20061215, lexikon);
  ASSERT_EQ(lexikon.Polozky.size(), 9);
  const TPolozkaLexikon &nova = lexikon.Polozky[lexikon.Index(500046)];
  EXPECT_EQ(nova.Platnost, D(2011, 1, 1));
  EXPECT_EQ(lexikon.Polozky[lexikon.Index(500071)].Platnost, D(2013, 1, 1));
  // A municipality without a known first day keeps 0; only the two codes left out here carry a
  // date.
  for (const TPolozkaLexikon &p : lexikon.Polozky)
    if (p.ZUJ != 500046 && p.ZUJ != 500071) {
      EXPECT_EQ(p.Platnost, 0) << p.ZUJ;
    }
  const TPolozkaLexikon &soused = lexikon.Polozky[lexikon.Index(538000)];
  EXPECT_EQ(soused.NazevOkresu, QStringLiteral("Praha-západ"));
  // The normalised name is in upper case but keeps its diacritics.
  EXPECT_EQ(soused.NormalizovanyNazevOkresu, QStringLiteral("PRAHA-ZÁPAD"));
  EXPECT_EQ(soused.ObyvatelCelkem, 3000);
  EXPECT_EQ(lexikon.Okresy.size(), 5);
}

TEST_F(LocationDataTest, UnknownEditionsAreRefusedByTheirMessage) {
  TLexikon lexikon;
  try {
    NactiLexikon(20990101, lexikon);
    // FAIL returns from the test without throwing, so the handler below sees nothing but
    // exceptions of the loader.
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Nepodporovaná verze lexikonu !"));
  }
  // An entry is put in beforehand so that a refused edition can be seen to leave the caller's
  // prices alone.
  QHash<int, double> ceny{{1, 2.0}};
  try {
    NactiZemedelskeCeny(20150344, ceny);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Nepodporovaná verze předpisu !"));
  }
  // The previous prices stay.
  EXPECT_EQ(ceny.value(1), 2.0);
  NactiZemedelskeCeny(20151210, ceny);
  EXPECT_EQ(ceny.value(kFixtureJihlavaKU), 12.5);
  // A successful load replaces the map instead of adding to it, so the entry put in above is gone.
  EXPECT_FALSE(ceny.contains(1));
}

TEST(LocationEditions, EditionFiles) {
  EXPECT_EQ(SouborLexikonu(20061215), QStringLiteral("data.06L"));
  EXPECT_EQ(SouborLexikonu(19991105), QStringLiteral("data.09L"));
  EXPECT_EQ(SouborZemedelskychCen(20151210), QStringLiteral("data.0LB"));
  EXPECT_EQ(SouborZemedelskychCen(20000387), QStringLiteral("data.0AB"));
  // An edition without a price file gives an empty name; NactiZemedelskeCeny refuses the same
  // number with an exception.
  EXPECT_TRUE(SouborZemedelskychCen(20150344).isEmpty());
}

TEST(LocationNamedTerritories, TheFileFollowsTheDocumentTypeAndDecree) {
  TDocumentState document;
  // The same decree can lead to different results by document type: 441/2013 gives data.209 for
  // dpUredni and no file for dpTrzni.
  const struct {
    int Typ, Predpis;
    const char *Soubor;
  } cases[] = {
      {dpUredni, kDecree53of2016, "data.20A"},
      {dpUredni, kDecree199of2014, "data.20A"},
      {dpUredni, kDecree441of2013, "data.209"},
      {dpUredni, kDecree450of2012, "data.208"},
      {dpUredni, kDecree460of2009, "data.207"},
      {dpUredni, kDecree456of2008, "data.206"},
      {dpUredni, kDecree3of2008, "data.205"},
      {dpUredni, kDecree617of2006, "data.204"},
      {dpUredni, kDecree540of2002, "data.203"},
      {dpUredni, kDecree325of2002, "data.202"},
      {dpUredni, kDecree173of2000, "data.201"},
      {dpUredni, kDecree127of1999, "data.200"},
      {dpUredni, kDecree279of1997, ""},
      {dpMajetekStatu, kPrinciples1May2008, "data.205"},
      {dpMajetekStatu, kPrinciples30Jan2009, "data.206"},
      {dpMajetekStatu, kPrinciples1Jan2010, "data.206"},
      {dpSmernaHodnota, kDecree419of2013, "data.209"},
      {dpTrzni, kDecree441of2013, ""},
  };
  for (const auto &c : cases) {
    // Both settings must be made before the call, as SouborVyjmenovanychKU has no parameters and
    // goes by the document's state.
    document.DocumentType(c.Typ).Decree(c.Predpis);
    EXPECT_EQ(SouborVyjmenovanychKU(), QString::fromLatin1(c.Soubor)) << c.Typ << " " << c.Predpis;
  }
}

TEST_F(LocationDataTest, NamedTerritoriesAndTheTwoFixedNames) {
  Document.DocumentType(dpUredni).Decree(kDecree3of2008);
  QHash<int, QString> skupiny;
  NactiVyjmenovanaKU(skupiny);
  QString nazev;
  EXPECT_TRUE(NazevVyjmenovanehoKU(kFixtureBrnoKU, skupiny, nazev));
  EXPECT_EQ(nazev, QStringLiteral("Brno 3"));
  EXPECT_FALSE(NazevVyjmenovanehoKU(kFixtureVesKU, skupiny, nazev));
  // A miss clears the name; otherwise the caller would go on showing Brno 3 from the hit before.
  EXPECT_TRUE(nazev.isEmpty());
  // Fixed between 617/2006 and 441/2013 only.
  EXPECT_TRUE(NazevVyjmenovanehoKU(645991, skupiny, nazev));
  EXPECT_EQ(nazev, QStringLiteral("Pardubice 6"));
  EXPECT_TRUE(NazevVyjmenovanehoKU(721018, skupiny, nazev));
  EXPECT_EQ(nazev, QStringLiteral("Jihlava 3"));
  // The map is the same as above, so the different answer comes from the decree alone.
  Document.Decree(kDecree441of2013);
  EXPECT_FALSE(NazevVyjmenovanehoKU(645991, skupiny, nazev));
  Document.DocumentType(dpTrzni);
  NactiVyjmenovanaKU(skupiny);
  // For a document type without a file the load empties the map, so the groups of the previous
  // decree do not linger.
  EXPECT_TRUE(skupiny.isEmpty());
}

TEST(LocationSearch, TheFirstHitAfterTheShownEntryWrappingToTheStart) {
  const QStringList texty = {QStringLiteral("600001 - LHOTA"), QStringLiteral("712345 - ÚJEZD"),
                             QStringLiteral("600099 - BĚLÁ"), QStringLiteral("800000 - TÝNEC")};
  // Za is the position shown now, and the search starts behind it. From 0, "6000" skips 600001 and
  // finds 600099 at 2; from 2 it wraps round to 0. The shown entry is tried last, so "újezd" from
  // 1 finds 1 again. Both -1 and 99, beyond the end, start at the first text.
  const struct {
    const char *Hledany;
    int Za, Nalez;
  } cases[] = {{"6000", 0, 2}, {"6000", 2, 0}, {"6000", -1, 0}, {"újezd", 1, 1},
               {"bělá", 3, 2}, {"nic", 0, -1}, {"6000", 99, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(NajdiVTextech(texty, QString::fromUtf8(c.Hledany), c.Za), c.Nalez) << c.Hledany << " " << c.Za;
  EXPECT_EQ(NajdiVTextech({}, QStringLiteral("x"), 0), -1);
}

// ---------------------------------------------------------------- damaged files

QString Chyba(const QString &Soubor) { return QStringLiteral("Chyba při čtení souboru \"%1\"").arg(Soubor); }

// The start-up load fails with the file error naming the file and leaves
// no territories behind.
void ExpectStartupFailure(const QString &Soubor) {
  TKatastryCR data;
  // One entry is put in first, so the final check proves that the failed load cleared the list and
  // did not merely leave it untouched.
  data.Katastry.resize(1);
  try {
    NactiKatastryCR(data);
    // Not fatal, so the check for an empty list still runs. An exception of another type is not
    // caught here and fails the test.
    ADD_FAILURE() << "loaded " << Soubor.toStdString();
  } catch (const EFileException &e) {
    EXPECT_EQ(e.Message(), Chyba(Soubor));
  }
  EXPECT_TRUE(data.Katastry.isEmpty());
}

TDataFile HostileCount(const char *Titulek) {
  // A count that would size two thousand million records, and no records.
  TDataFile f;
  // The title and the count are all there is: 0x7fffffff is 2147483647, the largest signed 32-bit
  // value, and the file ends right behind it.
  f.String(QString::fromLatin1(Titulek)).Int32(0x7fffffff);
  return f;
}

TEST_F(LocationDataTest, DamagedTerritoryFilesAreRefusedNamingTheFile) {
  std::vector<TFixtureKatastr> dvakrat = FixtureKatastryCR();
  // The name differs and only the code repeats, so the refusal rests on the code.
  dvakrat.push_back({kFixtureJihlavaKU, "Jihlava II", {{0, 586846, 0}}, {}});
  std::vector<TFixtureKatastr> mimo = FixtureKatastryCR();
  // Seven territories take positions 0 to 6, which makes 7 the first position out of range.
  mimo[3].Sousede = {7};
  std::vector<TFixtureKatastr> triSZ = FixtureKatastryCR();
  triSZ[3].SZ = {{10, 1}, {10, 1}, {10, 1}};
  std::vector<TFixtureKatastr> neznamaObec = FixtureKatastryCR();
  // The territory file is sound by itself here; the municipality is missing from the amenities
  // file, yet the error has to name the territory file.
  neznamaObec[3].Obce = {{0, 999999, 0}};
  const TDataFile dobry = FixtureKatastry(FixtureKatastryCR());
  const struct {
    const char *Pripad;
    TDataFile Soubor;
  } cases[] = {
      {"code twice", FixtureKatastry(dvakrat)},
      {"neighbour beyond the list", FixtureKatastry(mimo)},
      {"three building-land records", FixtureKatastry(triSZ)},
      {"municipality missing from the amenities", FixtureKatastry(neznamaObec)},
      {"hostile count", HostileCount("Katastry")},
      {"cut short", TDataFile(dobry).CutTo(dobry.Size() - 3)},
      {"empty", TDataFile()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Pripad);
    // Only this file is replaced. The others stay as SetUp wrote them, so the failure can come
    // from nowhere else.
    c.Soubor.Save(kSouborKatastru);
    ExpectStartupFailure(kSouborKatastru);
  }
}

TEST_F(LocationDataTest, DamagedLexiconsAndMapIndexesAreRefusedNamingTheFile) {
  std::vector<TFixtureObec> dvakrat = FixtureObce();
  // 554782 is already Praha's code in the fixture list; again the name is new and the code is not.
  dvakrat.push_back({"Praha znovu", 554782, "Jihlava", 1, false, "0"});
  TDataFile spatnyIndex = FixtureLexikon(FixtureObce());
  // The last entry's town byte is the last byte; the amenity index before
  // it points past the table.
  QByteArray bajty = spatnyIndex.Data();
  bajty[bajty.size() - 2] = char(40);
  const struct {
    const char *Pripad;
    QString Soubor;
    TDataFile Obsah;
  } cases[] = {
      {"municipality twice", kSouborVybaveni, FixtureLexikon(dvakrat)},
      {"amenity index beyond its table", kSouborVybaveni, TDataFile().Raw(bajty)},
      {"hostile string table", kSouborVybaveni, HostileCount("Lexikon")},
      {"hostile map index", kSouborMapy, TDataFile().String(QStringLiteral("Mapa")).Byte(1).Int32(0x20000000)},
      {"outline beyond the file", kSouborMapy,
       TDataFile().String(QStringLiteral("Mapa")).Byte(1).Int32(1).Int32(1).Int32(1 << 30)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Pripad);
    // The cases damage different files. Without writing all of them again, an amenities file
    // damaged earlier could fail first and be named in place of the map file.
    WriteFixtureLocationFiles();
    c.Obsah.Save(c.Soubor);
    ExpectStartupFailure(c.Soubor);
  }
}

TEST_F(LocationDataTest, MissingStartupFilesAreNamed) {
  for (const QString &soubor : {kSouborVybaveni, kSouborKatastru, kSouborMapy}) {
    // Brings back the file removed in the previous round, so exactly one is missing each time.
    WriteFixtureLocationFiles();
    QFile::remove(TestPath(soubor));
    ExpectStartupFailure(soubor);
  }
}

TEST_F(LocationDataTest, DuplicatedCodesInPricesAndNamedTerritoriesAreRefused) {
  // The decree decides that data.205 is read, the file saved with the repeated code below.
  Document.DocumentType(dpUredni).Decree(kDecree3of2008);
  FixtureVyjmenovanaKU({{"Brno 3", {kFixtureBrnoKU}}, {"Brno 4", {kFixtureVesKU, kFixtureBrnoKU}}})
      .Save(QStringLiteral("data.205"));
  QHash<int, QString> skupiny{{1, QStringLiteral("x")}};
  try {
    NactiVyjmenovanaKU(skupiny);
    FAIL();
  } catch (const EFileException &e) {
    EXPECT_EQ(e.Message(), Chyba(QStringLiteral("data.205")));
  }
  FixtureZemedelskeCeny({{1, 1.0}, {2, 2.0}, {1, 3.0}}).Save(QStringLiteral("data.0LB"));
  QHash<int, double> ceny;
  EXPECT_THROW(NactiZemedelskeCeny(20151210, ceny), EFileException);
  // Codes 1 and 2 come before the repeated 1, but a refused file hands over none of its prices.
  EXPECT_TRUE(ceny.isEmpty());
  HostileCount("Ceny").Save(QStringLiteral("data.0LB"));
  EXPECT_THROW(NactiZemedelskeCeny(20151210, ceny), EFileException);
}

} // namespace
