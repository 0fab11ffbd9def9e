// The location index of land: rows, numbering, notes, the first
// characteristic, the entered and undefined bands by kind, the values of the
// decrees from 199/2014, and the values the program does not carry of
// 441/2013 as first published.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/decree/StavbaPasem.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <tuple>

namespace {

// The expected names are compared with exact QString equality, so the places where the built text
// holds a no-break space must hold one here too. Joining it in as a named constant keeps it
// visible; an ordinary space would look the same and fail.
const QString kNbsp = QStringLiteral("\u00A0");

// The kind is captured by value and handed to the builder together with the current section, while
// PostavPasma supplies the decree and the field to fill. A build that raises still returns a
// result: Chybi, Zprava and Znaky describe the failure and Pole keeps the rows, so the callers can
// check both outcomes the same way.
TStavbaPasem Poloha(int Decree, int Kind) {
  return PostavPasma(Decree, [Kind](TPolePorovnavaci &p) { BuildLandLocationIndexBands(Kind, p, CurrentSection()); });
}

// The loops below only ask whether a period is V441, so V199 and V345 share their expectations
// there. What 345/2015 changed against 199/2014 is covered by the case tables, which name the
// decree itself.
enum TVar { V441, V199, V345 };

// Both sets of principles are expected to give the same tables as 441/2013, and 53/2016 the same
// as 345/2015. A new period needs a row here to be covered by the tests that loop over all
// periods.
const struct {
  int Decree;
  TVar Varianta;
} kObdobi[] = {
    {kDecree441of2013, V441}, {kPrinciples1Jan2010, V441}, {kPrinciples14Feb2008, V441},
    {kDecree199of2014, V199}, {kDecree345of2015, V345},    {kDecree53of2016, V345},
};

// This sentence is the whole note of table 4 under 441/2013 and also the beginning of the note of
// table 3.
const QString kPoznamka441 =
    QStringLiteral("Začlenění do kvalitativního pásma se posuzuje pro všechny pozemky v jednotném funkčním celku.");
// Built from the constant above, which must stay defined first: objects of one source file are
// initialized in the order of their definitions, so swapping the two would append to a string not
// yet constructed.
const QString kPoznamka441T3 =
    kPoznamka441 + QStringLiteral("\r\n\r\n* Ve městech a obcích nad 5 000 obyvatel se hodnotí dopravní spojení do "
                                  "centra obce, u ostatních obcí počet denních spojů.");
// The asterisks match the marks in the row names, such as "doprava *" and "neuvedené **". The line
// breaks count as well: an empty line stands before the first mark, but only a single break before
// the second.
const QString kPoznamka199T3 = QStringLiteral(
    "Začlenění do kvalitativního pásma se posuzuje pro všechny pozemky v jednotném funkčním celku.\r\n\r\n* V obcích "
    "s MHD se hodnotí dopravní spojení do centra obce, u ostatních obcí se výše hodnoty kvalitativního pásma určuje v "
    "návaznosti na počet denních spojů a vzdálenosti zastávky od oceňovaného pozemku.\r\n** Zařazení do "
    "kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho hodnoty.");
// Three marks are explained here, because table 4 uses "*,**" at the utility networks and "***" at
// the other influences. Unlike in the note for table 3, an empty line separates all the
// paragraphs.
const QString kPoznamka199T4 = QStringLiteral(
    "* U liniových staveb se tento znak neposuzuje (jeho hodnota je nulová).\r\n\r\n** U pozemků s povrchovou těžbou "
    "se posuzuje vybavenost obce, jejíž základní cena byla pro ocenění použita.\r\n\r\n*** Zařazení do kvalitativního "
    "pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho hodnoty.");

// Bands per row, in row order.
const std::vector<int> kPasma3_441{10, 6, 6, 3, 3, 7, 5, 3, 2, 3, 3};
// Against 441/2013 three rows change their count: characteristic 2 goes from 6 bands to 7,
// characteristic 7 from 5 to 4 and characteristic 8 from 3 to 4.
const std::vector<int> kPasma3_199{10, 7, 6, 3, 3, 7, 4, 4, 2, 3, 3};
// The second entry belongs to the placeholder row, which has four bands without text.
// Characteristic 2 is therefore the third entry, with 3 bands.
const std::vector<int> kPasma4_441{10, 4, 3, 3, 3, 4, 3};
// There is no placeholder from 199/2014 on, so the position equals the characteristic number less
// one. The 4 in second place is now a real characteristic, not the empty row of the older table.
const std::vector<int> kPasma4_199{10, 4, 3, 4, 3, 4, 3};

// Comparing the whole vector also checks the number of rows and their order, since a missing or
// moved row changes its length or its sequence.
std::vector<int> Pasma(const TPolePorovnavaci &p) {
  std::vector<int> v;
  for (const TTabPorovnavaciRadek &r : p.TabPorovnavaci)
    v.push_back(BandCount(r));
  return v;
}

TEST(LandLocationBands, RowsNumbersAndNotesOfEveryPeriodAndKind) {
  for (const auto &o : kObdobi) {
    for (int kind = 0; kind < kDruhuPolohyPozemku; ++kind) {
      // The trace adds the decree and the kind to any failure inside this pass; without it a
      // failed line would not tell which combination broke.
      SCOPED_TRACE(testing::Message() << o.Decree << " kind " << kind);
      const TStavbaPasem s = Poloha(o.Decree, kind);
      const TPolePorovnavaci &p = s.Pole;
      OverRadkyPasem(p);
      // Kinds below the limit use table 3 with 11 rows, the others table 4 with 7 rows. The two
      // tables number different characteristics, so nearly every expectation depends on this flag.
      const bool t4 = kind >= kPrvniDruhTabulky4;
      std::vector<int> cisla;
      std::vector<bool> platne;
      for (const TTabPorovnavaciRadek &r : p.TabPorovnavaci) {
        cisla.push_back(r.Cislo);
        platne.push_back(r.Platna);
      }
      if (!t4) {
        EXPECT_EQ(cisla, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(platne, std::vector<bool>(11, true));
        EXPECT_EQ(Pasma(p), o.Varianta == V441 ? kPasma3_441 : kPasma3_199);
        EXPECT_EQ(p.Poznamka, o.Varianta == V441 ? kPoznamka441T3 : kPoznamka199T3);
      } else if (o.Varianta == V441) {
        // The number 2 occurs twice: first on the placeholder, then on the real characteristic. A
        // search by number alone would stop at the placeholder, so code that looks up rows must
        // also mind Platna or the position.
        EXPECT_EQ(cisla, (std::vector<int>{1, 2, 2, 3, 4, 5, 6}));
        EXPECT_EQ(platne, (std::vector<bool>{true, false, true, true, true, true, true}));
        EXPECT_EQ(Pasma(p), kPasma4_441);
        EXPECT_EQ(p.Poznamka, kPoznamka441);
        const TTabPorovnavaciRadek &z = p.TabPorovnavaci[1];
        EXPECT_EQ(z.NazevZnaku, QStringLiteral("-"));
        // The four bare numerals are why this row counts four bands in kPasma4_441, although it
        // offers nothing to choose.
        EXPECT_EQ(z.PopisPasma, QStringLiteral("I.\r\nII.\r\nIII.\r\nIV."));
        // The placeholder carries no numbers of its own, so its values must equal a default-built
        // set.
        EXPECT_EQ(z.Hodnoty, THodnotyPor{});
      } else {
        EXPECT_EQ(cisla, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(platne, std::vector<bool>(7, true));
        EXPECT_EQ(Pasma(p), kPasma4_199);
        EXPECT_EQ(p.Poznamka, kPoznamka199T4);
      }
    }
  }
}

TEST(LandLocationBands, FirstCharacteristicListsEveryKindWithTheFactorsOfItsPeriod) {
  // The position in the list is the kind, so kind 0 has 1.03 here and 1.01 from 199/2014. Only
  // kinds 0, 3 and 4 differ between the two lists.
  const THodnotyPor f441{1.03, 1, 0.85, 0.5, 0.6, 0.8, 0.4, 0.45, 0.6, 0.3};
  const THodnotyPor f199{1.01, 1, 0.85, 0.55, 0.65, 0.8, 0.4, 0.45, 0.6, 0.3};
  // The list serves twice: as the band texts of the first row and, at the end of the test, as the
  // names returned by LandLocationKindName. The two sources thus cannot drift apart unnoticed.
  // These bands carry no Roman numeral, unlike those of the other characteristics.
  const QStringList druhy{QStringLiteral("Rezidenční stavby v obcích do 2000 obyvatel včetně"),
                          QStringLiteral("Rezidenční stavby v ostatních obcích nad 2000 obyvatel"),
                          QStringLiteral("Stavby pro rodinnou rekreaci"),
                          QStringLiteral("Budovy pro školství a zdravotnictví"),
                          QStringLiteral("Budovy pro obchod a administrativu"),
                          QStringLiteral("Garáže"),
                          QStringLiteral("Výroba"),
                          QStringLiteral("Sklady, doprava a spoje"),
                          QStringLiteral("Inženýrské stavby"),
                          QStringLiteral("Zemědělství")};
  for (const auto &o : kObdobi)
    for (int kind = 0; kind < kDruhuPolohyPozemku; ++kind) {
      SCOPED_TRACE(testing::Message() << o.Decree << " kind " << kind);
      // The row is copied because the build result is a temporary that is destroyed at the end of
      // this statement; a reference into it would dangle.
      const TTabPorovnavaciRadek r = Poloha(o.Decree, kind).Pole.TabPorovnavaci.at(0);
      EXPECT_EQ(r.NazevZnaku,
                QStringLiteral("Druh hlavní stavby\r\nv") + kNbsp + QStringLiteral("jednotném funkčním celku"));
      EXPECT_EQ(RadkyPasem(r), druhy);
      EXPECT_EQ(r.Hodnoty, o.Varianta == V441 ? f441 : f199);
      // All factors in this row are fixed by the decree, so no band may have limits for an entered
      // value.
      EXPECT_EQ(r.Meze, NoBandLimits());
    }
  for (int kind = 0; kind < kDruhuPolohyPozemku; ++kind)
    EXPECT_EQ(LandLocationKindName(kind), druhy[kind]);
  // An index just outside either end gives an empty name rather than a failure.
  EXPECT_TRUE(LandLocationKindName(-1).isEmpty());
  EXPECT_TRUE(LandLocationKindName(10).isEmpty());
}

// The example column of the decree: position in the municipality, kinds 0 to 4.
TEST(LandLocationBands, PositionInTheMunicipalityTakesTheColumnOfTheKind) {
  // Indexed by band first and kind second, the way the table is printed. For example v441[4][2] is
  // 0.08: band V for recreation buildings. A built row holds just one column of this matrix, so a
  // builder that mixed up the kinds would fail here.
  const double v441[6][5] = {{0, 0.05, -0.02, 0.1, 0.1},      {0, 0, -0.01, 0.08, 0.05},
                             {-0.01, -0.1, 0.05, 0.02, 0},    {-0.02, -0.15, 0.08, 0, -0.03},
                             {-0.2, -0.2, 0.08, -0.08, -0.1}, {-0.05, -0.05, 0.03, 0.05, 0.02}};
  // From 199/2014 several values move closer to zero; band V of kind 1, for instance, goes from
  // -0.2 to -0.1.
  const double v199[6][5] = {{0.01, 0.03, -0.01, 0.1, 0.1},    {0, 0.02, 0, 0.08, 0.05},
                             {-0.01, -0.05, 0.05, 0.02, 0},    {-0.02, -0.08, 0.07, 0, -0.03},
                             {-0.08, -0.1, 0.08, -0.05, -0.1}, {-0.03, -0.03, 0.03, 0.05, 0.02}};
  // This characteristic can be checked under 441/2013 too, because it is one of the two in table 3
  // whose values are carried for that decree. Kinds of table 4 are left out, as their third row is
  // something else.
  for (const auto &o : kObdobi)
    for (int kind = 0; kind < kPrvniDruhTabulky4; ++kind) {
      SCOPED_TRACE(testing::Message() << o.Decree << " kind " << kind);
      const TTabPorovnavaciRadek r = Poloha(o.Decree, kind).Pole.TabPorovnavaci.at(2);
      EXPECT_EQ(r.NazevZnaku, QStringLiteral("Poloha pozemku v obci"));
      EXPECT_EQ(r.PopisPasma,
                QStringLiteral("I. Střed obce – centrum obce\r\nII. Navazující na střed (centrum) obce\r\n"
                               "III. Okrajové části obce\r\nIV. Části obce nesrostlé s obcí (mimo "
                               "samot)\r\nV. Samoty\r\nVI. Ostatní neuvedené"));
      for (int band = 0; band < 6; ++band)
        EXPECT_EQ(r.Hodnoty[std::size_t(band)], (o.Varianta == V441 ? v441 : v199)[band][kind]) << band;
    }
}

// An entered band: characteristic number, band from 1, kind, limits.
struct TZadane {
  // This is the number of the characteristic, not the index of its row; Radek turns one into the
  // other. The same number means different things in the two tables, so it has to be read together
  // with Druh.
  int Znak;
  // Counted from 1 like the Roman numerals, so the index into Hodnoty and Meze is one less.
  int Pasmo;
  int Druh;
  double Min;
  double Max;
};

const TZadane kZadane441[] = {
    {2, 5, 0, -0.3, 0},  {2, 5, 1, -0.3, 0},  {2, 5, 2, -0.25, 0}, {2, 6, 0, -0.25, 0}, {2, 6, 1, -0.25, 0},
    {2, 6, 2, -0.25, 0}, {9, 1, 0, -0.4, 0},  {9, 1, 1, -0.4, 0},  {9, 1, 2, -0.4, 0},  {9, 1, 3, -0.05, 0},
    {9, 1, 4, -0.03, 0}, {11, 1, 0, -0.3, 0}, {11, 1, 1, -0.3, 0}, {11, 1, 2, -0.3, 0}, {11, 1, 3, -0.3, 0},
    {11, 1, 4, -0.3, 0}, {11, 3, 0, 0, 0.3},  {11, 3, 1, 0, 0.3},  {11, 3, 2, 0, 0.3},  {11, 3, 3, 0, 0.3},
    {11, 3, 4, 0, 0.3},  {2, 1, 8, 0, 0.05},  {2, 3, 7, -0.03, 0}, {2, 3, 8, -0.05, 0}, {2, 3, 9, -0.01, 0},
    {3, 1, 8, -0.02, 0}, {3, 3, 7, 0, 0.03},  {5, 1, 6, 0, 0.08},  {5, 1, 7, 0, 0.04},  {5, 2, 6, 0, 0.04},
    {5, 2, 7, 0, 0.02},  {6, 1, 5, -0.3, 0},  {6, 1, 6, -0.3, 0},  {6, 1, 7, -0.3, 0},  {6, 1, 8, -0.3, 0},
    {6, 1, 9, -0.3, 0},  {6, 3, 5, 0, 0.3},   {6, 3, 6, 0, 0.3},   {6, 3, 7, 0, 0.3},   {6, 3, 8, 0, 0.3},
    {6, 3, 9, 0, 0.3},
};

// Valid for every period from 199/2014 on. Gaps are meaningful: characteristic 7 has no entry for
// kind 2, because its band II is a fixed 0 there, and characteristic 3, band III has none for kind
// 6, whose fixed value changes with 345/2015.
const TZadane kZadane199[] = {
    {2, 6, 0, -0.15, 0},     {2, 6, 1, -0.15, 0},     {2, 6, 2, -0.2, 0},      {2, 7, 0, -0.1, 0},
    {2, 7, 1, -0.1, 0},      {2, 7, 2, -0.05, 0},     {7, 2, 0, -0.06, -0.01}, {7, 2, 1, -0.06, -0.01},
    {7, 2, 3, -0.03, -0.01}, {7, 2, 4, -0.06, -0.01}, {7, 3, 0, 0, 0.02},      {7, 3, 1, 0, 0.02},
    {7, 3, 3, 0, 0.01},      {7, 3, 4, 0, 0.02},      {9, 1, 0, -0.3, 0},      {9, 1, 1, -0.3, 0},
    {9, 1, 2, -0.3, 0},      {9, 1, 3, -0.3, 0},      {9, 1, 4, -0.3, 0},      {11, 1, 0, -0.3, 0},
    {11, 1, 1, -0.3, 0},     {11, 1, 2, -0.3, 0},     {11, 1, 3, -0.3, 0},     {11, 1, 4, -0.3, 0},
    {11, 3, 0, 0, 0.3},      {11, 3, 1, 0, 0.3},      {11, 3, 2, 0, 0.3},      {11, 3, 3, 0, 0.3},
    {11, 3, 4, 0, 0.3},      {2, 2, 7, 0, 0.08},      {2, 3, 7, 0, 0.1},       {2, 4, 7, 0, 0.1},
    {3, 1, 8, 0, 0.05},      {3, 3, 7, -0.1, 0},      {3, 3, 8, -0.1, 0},      {3, 3, 9, -0.1, 0},
    {4, 1, 5, -0.1, 0},      {4, 1, 6, -0.1, 0},      {4, 1, 7, -0.12, 0},     {4, 1, 8, -0.02, 0},
    {4, 3, 5, 0, 0.03},      {4, 3, 6, 0, 0.1},       {4, 3, 7, 0, 0.08},      {4, 3, 8, 0, 0.05},
    {5, 1, 8, -0.02, 0},     {5, 3, 8, 0, 0.02},      {5, 3, 9, 0, 0.02},      {6, 1, 5, -0.1, 0},
    {6, 1, 6, -0.1, 0},      {6, 1, 7, -0.1, 0},      {6, 1, 8, -0.1, 0},      {6, 1, 9, -0.1, 0},
    {6, 3, 5, 0, 0.1},       {6, 3, 6, 0, 0.1},       {6, 3, 7, 0, 0.1},       {6, 3, 8, 0, 0.1},
    {6, 3, 9, 0, 0.1},       {6, 4, 6, 0.11, 0.3},    {6, 4, 8, 0.11, 0.3},    {7, 1, 5, -0.3, 0},
    {7, 1, 6, -0.3, 0},      {7, 1, 7, -0.3, 0},      {7, 1, 8, -0.3, 0},      {7, 1, 9, -0.3, 0},
    {7, 3, 5, 0, 0.3},       {7, 3, 6, 0, 0.3},       {7, 3, 7, 0, 0.3},       {7, 3, 8, 0, 0.3},
    {7, 3, 9, 0, 0.3},
};

// Bands without a value: characteristic, band from 1, kind.
const std::set<std::tuple<int, int, int>> kNd199{{4, 3, 0}, {4, 3, 1}, {4, 3, 3}, {4, 3, 4}, {6, 1, 3},
                                                 {6, 2, 3}, {6, 4, 5}, {6, 4, 7}, {6, 4, 9}};

// The row of a characteristic number; under 441/2013 the kinds of table 4
// have the placeholder before the characteristic numbered 2.
std::size_t Radek(TVar Varianta, int Kind, int Znak) {
  // Under 441/2013 characteristic 2 of kind 5 is at index 2, as the placeholder takes index 1,
  // while characteristic 1 stays at index 0. From 199/2014, or for kinds of table 3,
  // characteristic 2 is at index 1.
  return std::size_t(Varianta == V441 && Kind >= kPrvniDruhTabulky4 && Znak >= 2 ? Znak : Znak - 1);
}

// Every entered band has its limits, every undefined band is marked, and no
// other band of the kind's column is either.
TEST(LandLocationBands, EnteredAndUndefinedBandsFollowTheKind) {
  // The check runs in two passes. The first goes from the expected list to the built rows and
  // notes each band it has met; the second goes through all built bands and makes sure that the
  // markers appear nowhere else.
  for (const auto &o : kObdobi)
    for (int kind = 0; kind < kDruhuPolohyPozemku; ++kind) {
      SCOPED_TRACE(testing::Message() << o.Decree << " kind " << kind);
      const TPolePorovnavaci p = Poloha(o.Decree, kind).Pole;
      // Keyed by the row index rather than the characteristic number, since the placeholder and
      // the real characteristic 2 share a number under 441/2013.
      std::set<std::pair<std::size_t, int>> zadane;
      // The two lists differ in length. Plain arrays in a conditional expression would decay to
      // pointers and lose it, so both are wrapped in a span, which only refers to the constants.
      for (const TZadane &z :
           o.Varianta == V441 ? std::span<const TZadane>(kZadane441) : std::span<const TZadane>(kZadane199)) {
        if (z.Druh != kind)
          continue;
        const std::size_t r = Radek(o.Varianta, kind, z.Znak);
        // A fatal check, because the next line indexes with this value and continuing would read
        // outside the table.
        ASSERT_LT(r, p.TabPorovnavaci.size());
        const TTabPorovnavaciRadek &radek = p.TabPorovnavaci[r];
        const std::size_t b = std::size_t(z.Pasmo - 1);
        EXPECT_LT(z.Pasmo, BandCount(radek) + 1);
        // An entered band needs two things together: the marker in place of a number, and the
        // switched-on limits with the right range.
        EXPECT_EQ(radek.Hodnoty[b], BandValueInRange) << z.Znak << '/' << z.Pasmo;
        EXPECT_EQ(radek.Meze[b], (TMinMax{true, z.Min, z.Max})) << z.Znak << '/' << z.Pasmo;
        zadane.insert({r, z.Pasmo});
      }
      for (std::size_t r = 0; r < p.TabPorovnavaci.size(); ++r)
        for (int b = 1; b <= BandCount(p.TabPorovnavaci[r]); ++b) {
          const double h = p.TabPorovnavaci[r].Hodnoty[std::size_t(b - 1)];
          const int znak = p.TabPorovnavaci[r].Cislo;
          // The undefined bands are keyed by characteristic number, which is unique within a table
          // from 199/2014 on. Under 441/2013 no band may be marked undefined, not even one whose
          // value the program lacks.
          const bool nd = o.Varianta != V441 && kNd199.count({znak, b, kind}) > 0;
          // Comparing two truth values catches both errors, a marker that is missing and one that
          // is not expected. It relies on the marker being equal to itself, so it could not be a
          // NaN.
          EXPECT_EQ(h == BandValueUndefined, nd) << znak << '/' << b;
          // Only the value is checked for the remaining bands, not their limits.
          if (!zadane.count({r, b})) {
            EXPECT_NE(h, BandValueInRange) << znak << '/' << b;
          }
        }
    }
}

TEST(LandLocationBands, ConnectionBandThreeIsUndefinedExceptForRecreation) {
  for (int kind = 0; kind < kPrvniDruhTabulky4; ++kind) {
    const TTabPorovnavaciRadek r = Poloha(kDecree199of2014, kind).Pole.TabPorovnavaci.at(3);
    EXPECT_EQ(RadkyPasem(r).at(2), QStringLiteral("III. Pozemek nelze napojit na žádné sítě v obci"));
    // Agrees with kNd199, which lists characteristic 4, band 3 for kinds 0, 1, 3 and 4 but not for
    // kind 2.
    EXPECT_EQ(r.Hodnoty[2], kind == 2 ? -0.15 : BandValueUndefined) << kind;
  }
}

// Names and bands that change between the periods.
TEST(LandLocationBands, TextsThatDifferBetweenThePeriods) {
  const struct {
    int Decree;
    int Kind;
    // A zero-based row index, not a characteristic number. Row 2 is characteristic 2 for kind 5
    // under 441/2013, because of the placeholder, but characteristic 3 for kind 6 under 199/2014.
    std::size_t Radek;
    // Includes the line breaks, which are part of the stored name and differ between periods even
    // where the words are nearly the same.
    QString Nazev;
    QString PosledniPasmo;
  } kCases[] = {
      {kDecree441of2013, 0, 1,
       QStringLiteral("Převažující zástavba\r\nv") + kNbsp + QStringLiteral("okolí pozemku\r\na") + kNbsp +
           QStringLiteral("životní prostředí"),
       QStringLiteral("VI. Stavby pro zemědělství")},
      {kDecree199of2014, 0, 1,
       QStringLiteral("Převažující zástavba\r\nv") + kNbsp + QStringLiteral("okolí pozemku\r\na") + kNbsp +
           QStringLiteral("životní prostředí"),
       QStringLiteral("VII. Stavby pro zemědělství")},
      {kDecree345of2015, 0, 1,
       QStringLiteral("Převažující zástavba\r\nv") + kNbsp + QStringLiteral("okolí pozemku\r\na") + kNbsp +
           QStringLiteral("životní prostředí"),
       QStringLiteral("VII. Stavby pro zemědělství a ostatní neuvedené")},
      {kDecree53of2016, 4, 1,
       QStringLiteral("Převažující zástavba\r\nv") + kNbsp + QStringLiteral("okolí pozemku\r\na") + kNbsp +
           QStringLiteral("životní prostředí"),
       QStringLiteral("VII. Stavby pro zemědělství a ostatní neuvedené")},
      {kDecree441of2013, 1, 3, QStringLiteral("Možnost napojení pozemku\r\nna inženýrské sítě,\r\nkteré obec má"),
       QStringLiteral("III. Pozemek nelze napojit na žádné sítě v obci")},
      {kDecree345of2015, 1, 3,
       QStringLiteral("Možnost napojení\r\npozemku na inženýrské\r\nsítě, které jsou v") + kNbsp +
           QStringLiteral("obci"),
       QStringLiteral("III. Pozemek nelze napojit na žádné sítě v obci")},
      {kDecree441of2013, 2, 5, QStringLiteral("Dopravní dostupnost"),
       QStringLiteral("VII. Komunikace (zpevněná) ke hranici pozemku, parkování na pozemku")},
      {kDecree199of2014, 2, 5, QStringLiteral("Dopravní dostupnost\r\nk pozemku"),
       QStringLiteral("VII. Příjezd po zpevněné komunikaci, s možností parkování na pozemku")},
      {kDecree441of2013, 3, 6, QStringLiteral("Hromadná doprava *"),
       QStringLiteral("V. Zastávka hromadné dopravy do 200 m (MHD, příměstské linky měst)")},
      {kDecree199of2014, 3, 6, QStringLiteral("Osobní hromadná\r\ndoprava *"),
       QStringLiteral("IV. MHD – centrum obce")},
      {kDecree441of2013, 4, 7, QStringLiteral("Poloha pozemku z hlediska\r\nkomerční využitelnosti"),
       QStringLiteral("III. Výhodná – stavba s komerční využitelností")},
      {kDecree199of2014, 4, 7, QStringLiteral("Poloha pozemku\r\nnebo stavby\r\nz hlediska komerční využitelnosti"),
       QStringLiteral("IV. Výhodná – pro pozemek se stavbou s komerční využitelností")},
      {kDecree441of2013, 0, 10, QStringLiteral("Vlivy ostatní neuvedené"), QStringLiteral("III. Vlivy zvyšující cenu")},
      {kDecree199of2014, 0, 10, QStringLiteral("Vlivy ostatní\r\nneuvedené **"),
       QStringLiteral("III. Vlivy zvyšující cenu")},
      {kDecree441of2013, 5, 2, QStringLiteral("Možnost napojení pozemku\r\nna inženýrské sítě,\r\nkteré obec má"),
       QStringLiteral("III. Pozemek nelze napojit na žádné sítě v obci")},
      {kDecree199of2014, 5, 1, QStringLiteral("Převažující zástavba\r\nv okolí pozemku"),
       QStringLiteral("VI. Stavby pro zemědělství nebo bez okolní zástavby")},
      {kDecree199of2014, 6, 2, QStringLiteral("Možnost napojení pozemku\r\nna inženýrské sítě\r\nobce *,**"),
       QStringLiteral("III. Pozemek nelze napojit na žádné sítě v obci")},
      {kDecree441of2013, 7, 3, QStringLiteral("Dopravní dostupnost"),
       QStringLiteral("III. Komunikace (zpevněná) ke hranici pozemku, vlečka, železnice")},
      {kDecree199of2014, 7, 3,
       QStringLiteral("Dopravní dostupnost\r\nk hranici pozemku\r\n(areálu, pozemku s povrchovou těžbou) *"),
       QStringLiteral("IV. Příjezd po zpevněné komunikaci pro nákladní dopravu vlečka nebo železnice")},
      {kDecree441of2013, 8, 4, QStringLiteral("Parkovací možnosti"),
       QStringLiteral("III. Výborné parkovací možnosti na pozemku")},
      {kDecree345of2015, 8, 4, QStringLiteral("Parkovací možnosti *"),
       QStringLiteral("III. Výborné parkovací možnosti (na pozemcích společně využívaných)")},
      {kDecree441of2013, 9, 5, QStringLiteral("Výhodnost polohy pozemku\r\nz hlediska komerční\r\nvyužitelnosti"),
       QStringLiteral("IV. Nevýhodná")},
      {kDecree199of2014, 9, 5, QStringLiteral("Výhodnost polohy pozemku\r\nz hlediska komerční\r\nvyužitelnosti"),
       QStringLiteral("IV. Pozemky komerčně využívané – (např. pozemek s povrchovou těžbou, golfová hřiště, pozemky "
                      "pod stavbami obnovitelných zdrojů apod.)")},
      {kDecree441of2013, 9, 6, QStringLiteral("Vlivy ostatní neuvedené"), QStringLiteral("III. Vlivy zvyšující cenu")},
      {kDecree199of2014, 9, 6, QStringLiteral("Vlivy ostatní\r\nneuvedené ***"),
       QStringLiteral("III. Vlivy zvyšující cenu")},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " kind " << c.Kind << " row " << c.Radek);
    const TTabPorovnavaciRadek r = Poloha(c.Decree, c.Kind).Pole.TabPorovnavaci.at(c.Radek);
    EXPECT_EQ(r.NazevZnaku, c.Nazev);
    // The last band is the one compared because added, removed or renumbered bands tend to show
    // there; the bands in between are not checked by this loop.
    EXPECT_EQ(RadkyPasem(r).last(), c.PosledniPasmo);
  }
  // The seven bands of the prevailing development from 199/2014.
  EXPECT_EQ(RadkyPasem(Poloha(kDecree199of2014, 1).Pole.TabPorovnavaci.at(1)),
            (QStringList{QStringLiteral("I. Rezidenční zástavba"), QStringLiteral("II. Obchodní centra"),
                         QStringLiteral("III. Rekreační oblasti"), QStringLiteral("IV. Bez zástavby"),
                         QStringLiteral("V. Výrobní objekty – (řemesla, sklady) nerušící okolí"),
                         QStringLiteral("VI. Výrobní objekty – (průmysl – výrobní haly) zatěžující okolí"),
                         QStringLiteral("VII. Stavby pro zemědělství")}));
}

// Values as the decrees print them: characteristic (its row), band from 1,
// kind; 345/2015 changes the unconnected production plot of table 4.
TEST(LandLocationBands, ValuesOfTheDecreeTakeTheColumnOfTheKind) {
  const struct {
    int Decree;
    int Kind;
    // A characteristic number again. Subtracting one gives the row, which holds only because all
    // cases are from 199/2014 or later, where no placeholder shifts the rows.
    int Znak;
    int Pasmo;
    double Hodnota;
  } kCases[] = {
      {kDecree199of2014, 0, 2, 1, 0.03},   {kDecree199of2014, 4, 2, 2, 0.1},    {kDecree199of2014, 3, 2, 3, -0.15},
      {kDecree199of2014, 2, 4, 3, -0.15},  {kDecree199of2014, 3, 6, 3, -0.07},  {kDecree199of2014, 4, 7, 1, -0.1},
      {kDecree199of2014, 2, 7, 2, 0},      {kDecree199of2014, 1, 8, 4, 0.08},   {kDecree199of2014, 0, 10, 3, 0.02},
      {kDecree199of2014, 6, 3, 3, -0.2},   {kDecree345of2015, 6, 3, 3, -0.1},   {kDecree53of2016, 6, 3, 3, -0.1},
      {kDecree199of2014, 6, 4, 4, 0.12},   {kDecree345of2015, 9, 2, 4, 0.01},   {kDecree345of2015, 5, 3, 3, -0.02},
      {kDecree53of2016, 8, 2, 1, 0},       {kDecree53of2016, 1, 5, 2, -0.01},   {kDecree53of2016, 1, 6, 7, 0.01},
      {kDecree345of2015, 4, 7, 4, 0.03},   {kDecree345of2015, 2, 9, 2, 0},      {kDecree345of2015, 7, 4, 4, 0.1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " kind " << c.Kind << " characteristic " << c.Znak);
    // The result is kept in a variable since the row below is taken by reference and must not
    // outlive it.
    const TStavbaPasem s = Poloha(c.Decree, c.Kind);
    EXPECT_FALSE(s.Chybi);
    const TTabPorovnavaciRadek &r = s.Pole.TabPorovnavaci.at(std::size_t(c.Znak - 1));
    // Confirms that the computed row really is the wanted characteristic before its value is
    // trusted.
    EXPECT_EQ(r.Cislo, c.Znak);
    // The comparison is exact, without tolerance, so the builder has to store the printed value
    // and not the result of a calculation. For {kDecree199of2014, 6, 3, 3, -0.2} this reads the
    // third value of the third row.
    EXPECT_EQ(r.Hodnoty[std::size_t(c.Pasmo - 1)], c.Hodnota);
    // A fixed value must come without limits, otherwise the band would look like an entered one.
    EXPECT_EQ(r.Meze[std::size_t(c.Pasmo - 1)], TMinMax{});
  }
}

// From 199/2014 every kind has all its values; the bands beyond a row's last
// stay 0.
TEST(LandLocationBands, EveryKindHasItsValuesFrom199of2014) {
  for (int decree : {kDecree199of2014, kDecree345of2015, kDecree53of2016})
    for (int kind = 0; kind < kDruhuPolohyPozemku; ++kind) {
      SCOPED_TRACE(testing::Message() << decree << " kind " << kind);
      const TStavbaPasem s = Poloha(decree, kind);
      // The text of the raised message is added to the failure, so it shows at once which
      // characteristics lack values.
      EXPECT_FALSE(s.Chybi) << s.Zprava.toStdString();
      for (const TTabPorovnavaciRadek &r : s.Pole.TabPorovnavaci)
        for (int b = BandCount(r); b < kPocetPasem; ++b)
          EXPECT_EQ(r.Hodnoty[std::size_t(b)], 0) << r.Cislo << '/' << b;
    }
}

// Under 441/2013 as first published the program carries only the values
// listed for the decree; a kind whose column needs others raises, naming the
// decree, the table and the characteristics, and leaves every row in the
// table.
TEST(LandLocationBands, ValuesNotCarriedRaiseNamingDecreeTableAndCharacteristics) {
  // All of table 3 except characteristics 1 and 3, whose values are carried and tested above. For
  // table 4 only the first characteristic is carried, hence 2 to 6 in the cases below.
  const QList<int> t3{2, 4, 5, 6, 7, 8, 9, 10, 11};
  const struct {
    int Decree;
    int Kind;
    QList<int> Znaky;
  } kCases[] = {
      {kDecree441of2013, 0, t3},
      {kDecree441of2013, 4, t3},
      {kPrinciples1Jan2010, 2, t3},
      {kDecree441of2013, 5, {2, 3, 4, 5, 6}},
      {kDecree441of2013, 9, {2, 3, 4, 5, 6}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " kind " << c.Kind);
    const TStavbaPasem s = Poloha(c.Decree, c.Kind);
    EXPECT_TRUE(s.Chybi);
    EXPECT_EQ(s.Znaky, c.Znaky);
    // The failure must not cut the table short: all 11 rows, or 7 with the placeholder, are there
    // even though their values are incomplete.
    EXPECT_EQ(s.Pole.TabPorovnavaci.size(), c.Kind < kPrvniDruhTabulky4 ? 11u : 7u);
  }
  // The whole message is compared once, which fixes the joining of the numbers with commas and a
  // final "a", the quoted kind and the no-break spaces in the citation.
  EXPECT_EQ(Poloha(kDecree441of2013, 5).Zprava,
            QStringLiteral("Hodnoty kvalitativních pásem znaků 2, 3, 4, 5 a 6 indexu polohy pozemku pro druh hlavní "
                           "stavby \"Garáže\" (vyhláška č.\u00A0441/2013\u00A0Sb., příloha č.\u00A03, tabulka "
                           "č.\u00A04) nejsou v programu k dispozici !"));
  // A kind of table 3 must be reported with table number 3, so only that part of the message is
  // compared.
  EXPECT_TRUE(Poloha(kDecree441of2013, 0)
                  .Zprava.contains(QStringLiteral(
                      "\"Rezidenční stavby v obcích do 2000 obyvatel včetně\" (vyhláška č.\u00A0441/2013\u00A0Sb., "
                      "příloha č.\u00A03, tabulka č.\u00A03)")));
}

// A kind outside the table (a damaged document) is built as kind 0.
TEST(LandLocationBands, KindOutsideTheTableIsBuiltAsKindZero) {
  EXPECT_FALSE(IsLandLocationKind(-1));
  EXPECT_FALSE(IsLandLocationKind(10));
  EXPECT_TRUE(IsLandLocationKind(9));
  // One decree that raises for kind 0 and one that does not, so the fallback is tested on both
  // paths.
  for (int decree : {kDecree441of2013, kDecree345of2015}) {
    const TStavbaPasem nula = Poloha(decree, 0);
    // The values just past each end of the range, and one far beyond it.
    for (int kind : {-1, 10, 1000}) {
      const TStavbaPasem s = Poloha(decree, kind);
      EXPECT_EQ(s.Pole.TabPorovnavaci, nula.Pole.TabPorovnavaci) << kind;
      EXPECT_EQ(s.Pole.Poznamka, nula.Pole.Poznamka) << kind;
      // Under 441/2013 the message names the kind, so equality shows that the fallback takes place
      // before the text is put together.
      EXPECT_EQ(s.Zprava, nula.Zprava) << kind;
    }
  }
}

} // namespace
