// The shipped named-territory files read through the program's own loader:
// each territory in one group, the areas the decree annexes print for
// territories checked by eye, and the number of areas of each city.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uPolohaOceneni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ShippedData.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

class NamedTerritoriesTest : public ::testing::Test {
protected:
  void TearDown() override { RemoveDataFiles(); }
  // The groups in force under the decree, read from the shipped file.
  QHash<int, QString> Under(int Decree, const char *File) {
    Document.DocumentType(dpUredni).Decree(Decree);
    EXPECT_EQ(SouborVyjmenovanychKU(), U(File));
    ShipDataFile(U(File));
    QHash<int, QString> skupiny;
    NactiVyjmenovanaKU(skupiny);
    return skupiny;
  }
  TDocumentState Document;
};

// Areas of a city: the number after the city's name in each group's name.
std::map<QString, int> AreaCounts(const QHash<int, QString> &Skupiny) {
  std::map<QString, QSet<int>> oblasti;
  static const QRegularExpression nazev(QStringLiteral("^(.*) (\\d+)$"));
  for (const QString &skupina : Skupiny) {
    const QRegularExpressionMatch m = nazev.match(skupina);
    EXPECT_TRUE(m.hasMatch()) << skupina.toStdString();
    oblasti[m.captured(1)].insert(m.captured(2).toInt());
  }
  std::map<QString, int> pocty;
  for (const auto &[mesto, cisla] : oblasti) {
    pocty[mesto] = int(cisla.size());
    for (int n = 1; n <= int(cisla.size()); ++n)
      EXPECT_TRUE(cisla.contains(n)) << mesto.toStdString() << " " << n;
  }
  return pocty;
}

struct TTerritory {
  int KodKU;
  const char *Skupina; // nullptr: in no group
};

struct TNamedCase {
  int Decree;
  const char *File;
  // The 481 rows of table a), less those the code list does not confirm and
  // Palhanec; the loader refuses a code that two groups name.
  int Territories;
  std::vector<TTerritory> Checked;
};

// Read by eye from table a) of each annex (order number, name, code, area).
const TNamedCase kCases[] = {
    {kDecree456of2008,
     "data.206",
     467,
     {{602582, "Praha 12"}, // 1Benice6025821257Lysolaje
      {729931, "Praha 21"}, // 57Lysolaje729931212Běchovice
      {601527, "Praha 25"}, // 2Běchovice6015272558Malá Chuchle
      {612006, "Brno 7"},   // 1Bohunice612006725Město Brno
      {610003, "Brno 1"},   // 25Město Brno61000312Bosonohy
      {611565, "Brno 12"},  // Sadová6115651211Husovice
      // Printed "Trója" and "Dvorská": the code list names them "Troja" and
      // "Dvorska".
      {730190, nullptr},
      {633895, nullptr}}},
    {kPrinciples1Jan2010, "data.206", 467, {{602582, "Praha 12"}, {611565, "Brno 12"}}},
    {kDecree460of2009,
     "data.207",
     462,
     {{602582, "Praha 12"}, // 1Benice602582122Běchovice
      {601527, "Praha 25"}, // 2Běchovice601527253Bohnice
      {730190, "Praha 7"},  // 94Troja730190795Třebonice
      {612227, "Brno 9"},   // 3Brněnské Ivanovice6122279
      {610003, "Brno 1"},   // 25Město Brno610003126Mokrá Hora
      {722120, "Plzeň 2"},  // 1Bolevec72212022Božkov
      {676195, "Plzeň 3"},  // 12Křimice6761953Poděbrady
      // Plzeň 1, among the rows 13 to 23 of Plzeň that the text leaves out.
      {721981, nullptr},
      {676071, nullptr}}}, // printed "Křesice"
    {kDecree364of2010,
     "data.208",
     475,
     {{611484, "Brno 3"},   // 20 Královo Pole 611484 3
      {610003, "Brno 1"},   // 25 Město Brno 610003 1
      {612171, "Brno 9"},   // 42 Tuřany 612171 9
      {729051, "Praha 21"}, // 83 Smíchov 729051 21
      {727121, "Praha 1"},  // 28 Hradčany 727121 1
      {729353, "Praha 20"}, // 100 Veleslavín 729353 20
      {714534, "Ostrava 10"},
      {722731, "Plzeň 2"}, // 18 Plzeň 4 722731 2
      {622052, "České Budějovice 2"},
      // Printed "Nedvězí"; the code list names it "Nedvězí u Říčan".
      {702323, nullptr},
      // Area 5 of Opava in table a), 4 in table b): left out.
      {777188, nullptr}}},
    {kDecree387of2011, "data.208", 475, {{611484, "Brno 3"}, {729051, "Praha 21"}}},
    {kDecree450of2012, "data.208", 475, {{611484, "Brno 3"}, {729051, "Praha 21"}}},
    {kDecree199of2014,
     "data.20A",
     474,
     {{611484, "Brno 3"},   // Královo Pole611484344: area 3, then order 44
      {612171, "Brno 9"},   // Tuřany612171919
      {729051, "Praha 21"}, // Smíchov7290512128
      {729353, "Praha 6"},  // Veleslavín729353645: area 6 from 2015
      {731382, "Praha 9"},  // Prosek731382918
      {741825, nullptr},    // printed "Roudnická"
      {702323, nullptr}}},
    {kDecree345of2015, "data.20A", 474, {{729353, "Praha 6"}}},
    {kDecree53of2016, "data.20A", 474, {{729353, "Praha 6"}}},
};

TEST_F(NamedTerritoriesTest, EachTerritoryInTheAreaTheAnnexPrints) {
  for (const TNamedCase &c : kCases) {
    const QHash<int, QString> skupiny = Under(c.Decree, c.File);
    EXPECT_EQ(skupiny.size(), c.Territories) << c.File;
    for (const TTerritory &t : c.Checked) {
      QString nazev;
      const bool nalezeno = NazevVyjmenovanehoKU(t.KodKU, skupiny, nazev);
      EXPECT_EQ(nalezeno, t.Skupina != nullptr) << c.Decree << " " << t.KodKU;
      EXPECT_EQ(nazev, t.Skupina ? U(t.Skupina) : QString()) << c.Decree << " " << t.KodKU;
    }
  }
}

TEST_F(NamedTerritoriesTest, CitiesHaveTheAreasTheAnnexPrints) {
  const std::map<QString, int> kp2010 = AreaCounts(Under(kDecree364of2010, "data.208"));
  const std::map<QString, int> pozemky2014 = AreaCounts(Under(kDecree199of2014, "data.20A"));
  // Twenty-two cities in both; Mariánské Lázně keeps areas 1 and 2 only, as
  // the code list confirms neither territory of its area 3.
  EXPECT_EQ(kp2010.size(), 22u);
  int skupin = 0;
  for (const auto &[mesto, oblasti] : kp2010)
    skupin += oblasti;
  EXPECT_EQ(skupin, 111);
  EXPECT_EQ(pozemky2014.size(), 22u);
  const struct {
    const char *Mesto;
    int Oblasti;
  } printed[] = {{"Praha", 21},  {"Brno", 9},           {"Ostrava", 12}, {"Pardubice", 6}, {"Ústí nad Labem", 6},
                 {"Liberec", 5}, {"Hradec Králové", 5}, {"Přerov", 5},   {"Opava", 4},     {"České Budějovice", 4},
                 {"Plzeň", 3},   {"Mariánské Lázně", 2}};
  for (const auto &p : printed) {
    EXPECT_EQ(kp2010.at(U(p.Mesto)), p.Oblasti) << p.Mesto;
    EXPECT_EQ(pozemky2014.at(U(p.Mesto)), p.Oblasti) << p.Mesto;
  }
}

// The group names are the names of the Kp areas of the same annex, so the
// first pass of the Kp search finds them.
TEST_F(NamedTerritoriesTest, GroupsOf2010NameKpAreasOfTheirAnnex) {
  const QHash<int, QString> skupiny = Under(kDecree364of2010, "data.208");
  ASSERT_EQ(KpDataFileName(CurrentSection()), QStringLiteral("data.0C7"));
  ShipDataFile(QStringLiteral("data.0C7"));
  const QStringList oblasti = SaleabilityAreaNames();
  // 364/2010's Kp table leaves out the row Brno 2 and Luhačovice 1 (a value
  // split two ways).
  const QSet<QString> vynechane = {U("Brno 2"), U("Luhačovice 1")};
  for (const QString &skupina : QSet<QString>(skupiny.cbegin(), skupiny.cend())) {
    if (!vynechane.contains(skupina)) {
      EXPECT_TRUE(oblasti.contains(skupina)) << skupina.toStdString();
    }
  }
}

// So are those of 456/2008 and 460/2009 with the Kp tables of their annexes,
// but the rows those tables leave out.
TEST_F(NamedTerritoriesTest, GroupsOf2009And2010NameKpAreasOfTheirAnnex) {
  const struct {
    int Decree;
    const char *Territories;
    const char *Kp;
    std::vector<const char *> LeftOut;
  } cases[] = {
      // 456/2008's Kp table leaves out Luhačovice 1 (a value of two decimals).
      {kDecree456of2008, "data.206", "data.0A7", {"Luhačovice 1"}},
      {kDecree460of2009, "data.207", "data.0B7", {}},
  };
  for (const auto &c : cases) {
    const QHash<int, QString> skupiny = Under(c.Decree, c.Territories);
    ASSERT_EQ(KpDataFileName(CurrentSection()), U(c.Kp));
    ShipDataFile(U(c.Kp));
    const QStringList oblasti = SaleabilityAreaNames();
    QSet<QString> vynechane;
    for (const char *oblast : c.LeftOut)
      vynechane.insert(U(oblast));
    QSet<QString> chybi;
    for (const QString &skupina : QSet<QString>(skupiny.cbegin(), skupiny.cend()))
      if (!oblasti.contains(skupina))
        chybi.insert(skupina);
    EXPECT_EQ(chybi, vynechane) << c.Territories << ": "
                                << QStringList(chybi.cbegin(), chybi.cend()).join(u',').toStdString();
  }
}

// The groups of 2015 on are rows of the listed municipalities of the
// building-land price where that list divides the city.
TEST_F(NamedTerritoriesTest, GroupsOf2015NameRowsOfTheBuildingLandList) {
  const QHash<int, QString> skupiny = Under(kDecree199of2014, "data.20A");
  const QSet<QString> nedelene = {U("Havířov"), U("Luhačovice"), U("Most")};
  for (const QString &skupina : QSet<QString>(skupiny.cbegin(), skupiny.cend())) {
    const TVyjmenovanaCena v = NajdiVyjmenovanouObec(skupina, -1, QString());
    if (nedelene.contains(skupina.section(QLatin1Char(' '), 0, -2)))
      EXPECT_TRUE(v.PouzitUpravy) << skupina.toStdString();
    else
      EXPECT_EQ(v.Nazev, skupina) << skupina.toStdString();
  }
}

} // namespace
