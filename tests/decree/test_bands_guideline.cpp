// The guideline tables of buildings and units: their rows and factors by
// kind, the same under every decree in force.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaSmernychHodnot.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Pasem repeats the number of factors on purpose of a check: the test asserts that both agree
// before it reads a factor by band. Nazev is UTF-8 and holds the line breaks of the row title.
struct TOcekavanyRadek {
  int Cislo;
  const char *Nazev;
  int Pasem;
  std::vector<double> Hodnoty;
};

// In row 2 the first three factors belong to one storey and the last three to two storeys, each in
// the order flat roof, pitched roof without usable space, pitched roof with usable space. One
// storey with a usable roof space thus has 1.30, two storeys 1.20.
const TOcekavanyRadek kRodinnyDum[] = {
    {1, "Druh stavby", 3, {1.00, 0.99, 0.98}},
    {2, "Podlaží a typ zastřešení", 6, {1.00, 1.10, 1.30, 1.00, 1.05, 1.20}},
    {3, "Účelové využití\r\npůdního prostoru", 2, {1.00, 1.10}},
    {4, "Podzemní podlaží", 2, {1.00, 0.95}},
    {5, "Obvodové stěny", 3, {0.80, 1.00, 1.05}},
    {6, "Materiál obvodových stěn", 6, {0.55, 0.75, 0.95, 1.00, 1.05, 0.98}},
    {7, "Způsob vytápění", 6, {0.96, 0.98, 1.00, 1.02, 1.05, 1.10}},
    {8, "Napojení stavby\r\nna rozvody a odpady", 5, {0.80, 0.95, 0.98, 1.00, 1.02}},
    {9, "Příslušenství\r\n(WC, koupelna)", 5, {0.90, 0.95, 1.00, 1.04, 1.10}},
    {10, "Vybavení kuchyně", 3, {0.99, 1.00, 1.05}},
    {11, "Stav stavby", 3, {0.80, 1.00, 1.25}},
    {12, "Povodňové riziko\r\npodle specifikace\r\npovodňových zón", 4, {1.00, 0.95, 0.80, 0.70}},
};
// Has no row for the kitchen, so the state of the building is row 10 and the flood risk row 11,
// one lower than for the family house.
const TOcekavanyRadek kChata[] = {
    {1, "Druh stavby", 2, {1.01, 1.00}},
    {2, "Podlaží a typ zastřešení", 6, {1.00, 1.10, 1.50, 1.00, 1.05, 1.25}},
    {3, "Účelové využití\r\npůdního prostoru", 2, {1.00, 1.10}},
    {4, "Podzemní podlaží", 2, {1.00, 0.98}},
    {5, "Obvodové stěny", 3, {0.80, 1.00, 1.10}},
    {6, "Materiál obvodových stěn", 6, {0.65, 0.55, 0.65, 1.00, 1.05, 0.98}},
    {7, "Způsob vytápění", 6, {0.96, 0.98, 1.00, 1.05, 1.10, 1.15}},
    {8, "Napojení stavby\r\nna rozvody a odpady", 5, {0.80, 0.90, 0.95, 1.00, 1.05}},
    {9, "Příslušenství\r\n(WC, koupelna)", 5, {0.90, 0.95, 1.00, 1.05, 1.15}},
    {10, "Stav stavby", 3, {0.80, 1.00, 1.25}},
    {11, "Povodňové riziko\r\npodle specifikace\r\npovodňových zón", 4, {1.00, 0.95, 0.80, 0.70}},
};
// The perimeter walls have no row of their own here, and the material has seven bands, the last
// for a shelter. Row 2 equals that of the cottage, including the factor 1.50.
const TOcekavanyRadek kGaraz[] = {
    {1, "Druh stavby", 2, {1.00, 0.95}},
    {2, "Podlaží a typ zastřešení", 6, {1.00, 1.10, 1.50, 1.00, 1.05, 1.25}},
    {3, "Účelové využití\r\npůdního prostoru", 2, {1.00, 1.10}},
    {4, "Podzemní podlaží", 2, {1.00, 0.98}},
    {5, "Materiál obvodových stěn", 7, {0.82, 0.80, 0.85, 0.87, 1.00, 1.05, 0.65}},
    {6, "Způsob vytápění", 2, {1.00, 1.05}},
    {7, "Napojení stavby\r\nna rozvody a odpady", 4, {0.80, 1.00, 1.05, 1.10}},
    {8, "Další konstrukce\r\na vybavení", 5, {0.90, 1.00, 1.10, 1.15, 1.20}},
    {9, "Stav stavby", 3, {0.80, 1.00, 1.25}},
    {10, "Povodňové riziko\r\npodle specifikace\r\npovodňových zón", 4, {1.00, 0.95, 0.80, 0.70}},
};
// The title of row 6 contains no-break spaces, written as escapes so that they can be told from
// ordinary ones.
const TOcekavanyRadek kByt[] = {
    {1, "Převažující účel\r\nužití stavby", 4, {1.05, 1.00, 0.95, 0.90}},
    {2, "Konstrukce stavby", 4, {0.90, 0.95, 1.00, 1.10}},
    {3, "Společné části domu", 6, {0.98, 1.00, 1.10, 1.15, 1.15, 1.20}},
    {4, "Umístění bytu v domě", 3, {0.95, 1.00, 1.05}},
    {5, "Základní příslušenství bytu", 5, {0.85, 0.90, 1.00, 1.05, 1.10}},
    {6, "Další vybavení bytu\r\na\u00a0prostory užívané\r\nspolu s\u00a0bytem", 4, {0.97, 0.99, 1.00, 1.04}},
    {7, "Způsob vytápění", 4, {0.90, 0.98, 1.00, 1.07}},
    {8, "Stavebně-technický\r\nstav bytu", 3, {0.85, 1.00, 1.15}},
    {9, "Stavebně-technický\r\nstav stavby", 3, {0.95, 1.00, 1.15}},
    {10, "Povodňové riziko\r\npodle specifikace\r\npovodňových zón", 4, {1.00, 0.95, 0.80, 0.70}},
};
// Expected for three unit kinds, 1, 2 and 3. The 0.45 in row 3 belongs to agricultural use and is
// the lowest factor of the tables.
const TOcekavanyRadek kNebytovy[] = {
    {1, "Druh stavby", 2, {0.80, 0.60}},
    {2, "Konstrukce stavby", 4, {0.90, 0.95, 1.00, 1.10}},
    {3, "Převažující účel\r\nužití stavby", 6, {1.00, 0.95, 0.65, 0.60, 0.45, 0.85}},
    {4, "Technické vybavení", 4, {0.80, 1.00, 1.05, 1.10}},
    {5, "Další vybavení", 3, {0.90, 1.10, 1.10}},
    {6, "Vytápění", 3, {0.95, 1.00, 1.15}},
    {7, "Stavebně-technický\r\nstav nebytového prostoru", 3, {0.85, 1.00, 1.10}},
    {8, "Stavebně-technický\r\nstav stavby", 3, {0.95, 1.00, 1.05}},
    {9, "Povodňové riziko\r\npodle specifikace\r\npovodňových zón", 4, {1.00, 0.95, 0.80, 0.70}},
};

// Tells Postav which of the two builder functions to call.
enum TBuilder { bStavba, bJednotka };

// Radky is a view of one of the arrays above and owns nothing. They live as long as the program,
// so the view stays valid. An empty view means that the kind has no rows.
struct TTabulka {
  TBuilder Builder;
  int Kind;
  std::span<const TOcekavanyRadek> Radky;
};

// Building kinds 3 and -1 have no table and must give an empty one, while unit kinds 1, 2 and 3
// share their rows.
const TTabulka kTabulky[] = {
    {bStavba, 0, kRodinnyDum}, {bStavba, 1, kChata},      {bStavba, 2, kGaraz},
    {bStavba, 3, {}},          {bStavba, -1, {}},         {bJednotka, 0, kByt},
    {bJednotka, 1, kNebytovy}, {bJednotka, 3, kNebytovy}, {bJednotka, 2, kNebytovy},
};

// The tables do not depend on the decree, so regimes and decrees from the
// oldest to the newest give them alike.
const int kPredpisy[] = {kDecree182of1988, kDecree3of2008,   kPrinciples14Feb2008, kPrinciples1Jan2010,
                         kDecree460of2009, kDecree441of2013, kDecree419of2013,     kDecree53of2016};

// The table starts with an old note and 40 rows, more than the longest table of 12, so a builder
// that failed to replace either would be noticed. Callers set up the document state first. Radky
// is not read here.
TPolePorovnavaci Postav(const TTabulka &t) {
  TPolePorovnavaci pole;
  pole.Poznamka = QStringLiteral("stará");
  pole.TabPorovnavaci.resize(40);
  if (t.Builder == bStavba)
    BuildGuidelineBuildingTypeBands(t.Kind, pole);
  else
    BuildGuidelineUnitTypeBands(t.Kind, pole);
  return pole;
}

// Index counts from zero while the rows are numbered from 1, so index 10 of the family house is
// row 11, the state of the building.
QString Radek(const TPolePorovnavaci &Pole, int Index) { return Pole.TabPorovnavaci[std::size_t(Index)].PopisPasma; }

} // namespace

TEST(GuidelineBands, RowsAndFactorsByKindUnderEveryDecree) {
  for (int predpis : kPredpisy)
    for (const TTabulka &t : kTabulky) {
      SCOPED_TRACE(testing::Message() << "decree " << predpis << ", builder " << t.Builder << ", kind " << t.Kind);
      // Created anew for each of the 8 x 9 combinations and alive while the table is built.
      TDocumentState document;
      document.Decree(predpis);
      const TPolePorovnavaci pole = Postav(t);
      // The kind is stored even when there is no table for it, so -1 comes back as -1 with no
      // rows.
      EXPECT_EQ(pole.TableID, t.Kind);
      EXPECT_TRUE(pole.Poznamka.isEmpty());
      ASSERT_EQ(pole.TabPorovnavaci.size(), t.Radky.size());
      for (std::size_t i = 0; i < t.Radky.size(); ++i) {
        const TTabPorovnavaciRadek &r = pole.TabPorovnavaci[i];
        const TOcekavanyRadek &o = t.Radky[i];
        SCOPED_TRACE(o.Nazev);
        EXPECT_TRUE(r.Platna);
        EXPECT_EQ(r.Cislo, o.Cislo);
        EXPECT_EQ(r.NazevZnaku, QString::fromUtf8(o.Nazev));
        EXPECT_EQ(BandCount(r), o.Pasem);
        // Checks the expected data itself and protects the indexing in the loop below.
        ASSERT_EQ(int(o.Hodnoty.size()), o.Pasem);
        // Goes through all the places for bands, not just those in use. The first row of the
        // family house has 1.00, 0.99, 0.98 and then zeros. No band has limits or a list of
        // choices.
        for (int b = 0; b < kPocetPasem; ++b) {
          EXPECT_EQ(r.Hodnoty[std::size_t(b)], b < o.Pasem ? o.Hodnoty[std::size_t(b)] : 0) << "band " << b;
          EXPECT_EQ(r.Meze[std::size_t(b)], TMinMax{});
          EXPECT_TRUE(r.SeznamHodnot[std::size_t(b)].isEmpty());
        }
        EXPECT_TRUE(r.Komentar.isEmpty());
        // Each band line begins with its numeral.
        const QStringList pasma = r.PopisPasma.split(QStringLiteral("\r\n"));
        // BandNumeral counts from zero, so the first line must start with "I.". The point is part
        // of the check, otherwise "II" would also pass as "I".
        for (int b = 0; b < int(pasma.size()); ++b)
          EXPECT_TRUE(pasma[b].startsWith(BandNumeral(b) + QLatin1Char('.'))) << pasma[b].toStdString();
      }
    }
}

// A factor of 0 would zero the whole guideline value; every band of every
// table is a factor between the lowest and the highest that the tables hold.
TEST(GuidelineBands, EveryBandIsAFactorBetween045And150) {
  TDocumentState document;
  document.Decree(kDecree419of2013);
  // The starting values lie outside the range of the factors, so the first band read replaces
  // both.
  double nejnizsi = 10, nejvyssi = 0;
  for (const TTabulka &t : kTabulky) {
    const TPolePorovnavaci pole = Postav(t);
    for (const TTabPorovnavaciRadek &r : pole.TabPorovnavaci)
      for (int b = 0; b < BandCount(r); ++b) {
        nejnizsi = std::min(nejnizsi, r.Hodnoty[std::size_t(b)]);
        nejvyssi = std::max(nejvyssi, r.Hodnoty[std::size_t(b)]);
      }
  }
  // Exact comparison works because std::min and std::max return a stored factor without
  // calculating. 0.45 comes from the non-residential units, 1.50 from the cottage and the garage.
  EXPECT_EQ(nejnizsi, 0.45);
  EXPECT_EQ(nejvyssi, 1.50);
}

TEST(GuidelineBands, TextsOfTheTellingRows) {
  TDocumentState document;
  document.Decree(kDecree441of2013);
  // The three building kinds must carry this text in common, although their factors for it differ.
  // The same goes for the state of the building and, for units too, the flood zones.
  const QString podlazi =
      QStringLiteral("I. 1 NP - plochá střecha\r\nII. 1 NP - šikmá střecha, krov neumožňující účelové využití\r\n"
                     "III. 1 NP - šikmá střecha, krov umožňující účelové využití\r\nIV. 2 NP - plochá střecha\r\n"
                     "V. 2 NP - šikmá střecha, krov neumožňující účelové využití\r\n"
                     "VI. 2 NP - šikmá střecha, krov umožňující účelové využití");
  const QString stav = QStringLiteral("I. Stavba ve špatném stavu - nutná rekonstrukce\r\n"
                                      "II. Stavba ve stavu odpovídajícím stáří\r\n"
                                      "III. Stavba ve výborném stavu (popřípadě po rekonstrukci)");
  const QString povoden = QStringLiteral("I. Zóna se zanedbatelným nebezpečím výskytu záplav\r\n"
                                         "II. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\n"
                                         "III. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\n"
                                         "IV. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)");
  // Radek counts from zero, unlike the printed row number. The same text therefore has different
  // positions: the state of the building is at 10 for the house, 9 for the cottage and 8 for the
  // garage.
  const struct {
    TBuilder Builder;
    int Kind;
    int Radek;
    QString Text;
  } pripady[] = {
      {bStavba, 0, 0,
       QStringLiteral("I. Samostatný rodinný dům\r\nII. Dvojdomek, dům řadový\r\n"
                      "III. Rekreační chalupa, rekreační domek")},
      {bStavba, 1, 0, QStringLiteral("I. Zahrádkářská chata\r\nII. Rekreační chata")},
      {bStavba, 2, 0, QStringLiteral("I. Garáž\r\nII. Doplňková stavba")},
      {bJednotka, 3, 0, QStringLiteral("I. Nebytový prostor garáž\r\nII. Nebytový prostor sklep nebo komora")},
      {bStavba, 0, 1, podlazi},
      {bStavba, 1, 1, podlazi},
      {bStavba, 2, 1, podlazi},
      {bStavba, 0, 10, stav},
      {bStavba, 1, 9, stav},
      {bStavba, 2, 8, stav},
      {bStavba, 0, 11, povoden},
      {bStavba, 1, 10, povoden},
      {bStavba, 2, 9, povoden},
      {bJednotka, 0, 9, povoden},
      {bJednotka, 1, 8, povoden},
      {bJednotka, 0, 0,
       QStringLiteral("I. Rodinný dům\r\nII. Bytový dům\r\n"
                      "III. Budovy pro ubytování, administrativu, sport, školství a zdravotnictví\r\n"
                      "IV. Ostatní stavby výše neuvedené")},
      {bJednotka, 1, 2,
       QStringLiteral("I. Pro bydlení\r\nII. Pro administrativu a hotely\r\n"
                      "III. Pro průmysl, dopravu a skladování\r\nIV. Pro zdravotnictví a školství a sport\r\n"
                      "V. Pro zemědělství\r\nVI. Pro garážování")},
      {bStavba, 2, 4,
       QStringLiteral("I. Kovové, plechové\r\nII. Dřevěné jednostranně obíjené\r\n"
                      "III. Dřevěné oboustranně obíjené\r\nIV. Zdivo tloušťky do 15 cm včetně\r\n"
                      "V. Zdivo tloušťky nad 15 cm\r\nVI. Železobetonové\r\nVII. Přístřešek")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(testing::Message() << "builder " << p.Builder << ", kind " << p.Kind << ", row " << p.Radek);
    // The expected rows are left empty because Postav uses just the builder and the kind.
    const TPolePorovnavaci pole = Postav({p.Builder, p.Kind, {}});
    // Stops on a table that is too short, before the row is read by its index.
    ASSERT_LT(std::size_t(p.Radek), pole.TabPorovnavaci.size());
    EXPECT_EQ(Radek(pole, p.Radek), p.Text);
  }
}

// The unit window tells its three tables apart by TableID alone.
TEST(GuidelineBands, UnitTablesOfOtherKindsDifferOnlyInTableId) {
  TDocumentState document;
  document.Decree(kDecree441of2013);
  const TPolePorovnavaci sklep = Postav({bJednotka, 1, {}});
  const TPolePorovnavaci garaz = Postav({bJednotka, 3, {}});
  EXPECT_EQ(sklep.TableID, 1);
  EXPECT_EQ(garaz.TableID, 3);
  // Compares the rows alone, without TableID, which has been checked to be 1 and 3.
  EXPECT_EQ(sklep.TabPorovnavaci, garaz.TabPorovnavaci);
  // The residential unit must differ. This shows that the comparison can tell tables apart and
  // that the equality above means something.
  EXPECT_NE(Postav({bJednotka, 0, {}}).TabPorovnavaci, garaz.TabPorovnavaci);
}
