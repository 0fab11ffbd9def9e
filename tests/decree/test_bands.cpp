/*
 * Checks how a table of comparison bands is put together row by row. TStavitelPasem writes into
 * the caller's TPolePorovnavaci while it lives and cuts the row array to the rows added when it is
 * destroyed. The tests therefore build inside an inner block and read the table after it. Free
 * functions prepare the values, limits and texts that a row takes.
 */
#include "decree/uTabulkyPorovnavaci.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(BandTable, LimitsAreInForceOnlyWhenTheyDiffer) {
  // A pair with equal ends keeps its numbers but is marked as not in force: 0.05 to 0.05 gives
  // false, 0.05, 0.05.
  TMeze m = MakeBandLimits({{-0.05, -0.01}, {0.05, 0.05}, {0, 0}});
  EXPECT_EQ(m[0], (TMinMax{true, -0.05, -0.01}));
  EXPECT_EQ(m[1], (TMinMax{false, 0.05, 0.05}));
  EXPECT_EQ(m[2], TMinMax{});
  EXPECT_EQ(NoBandLimits(), MakeBandLimits({}));
}

TEST(BandTable, GrowsPastThirtyTwoRowsAndTrimsToTheRowsAdded) {
  TPolePorovnavaci pole;
  pole.TabPorovnavaci.resize(3); // whatever the caller held is replaced
  {
    // The block ends the builder's life. Inside it the array has spare rows, 64 for 33 added, and
    // after it exactly 33.
    TStavitelPasem b(pole, 4, QStringLiteral("pozn."));
    for (int i = 0; i < 33; ++i)
      b.AddBandRow(i + 1, QStringLiteral("znak"), QStringLiteral("I. a\r\nII. b"), MakeBandValues({0.1, -0.1}),
                   NoBandLimits(), true);
    EXPECT_EQ(pole.TabPorovnavaci.size(), 64u);
  }
  ASSERT_EQ(pole.TabPorovnavaci.size(), 33u);
  EXPECT_EQ(pole.TableID, 4);
  EXPECT_EQ(pole.Poznamka, QStringLiteral("pozn."));
  for (const TTabPorovnavaciRadek &r : pole.TabPorovnavaci) {
    EXPECT_TRUE(r.Komentar.isEmpty());
    for (const QString &s : r.SeznamHodnot)
      EXPECT_TRUE(s.isEmpty());
  }
  TPolePorovnavaci prazdna;
  { TStavitelPasem b(prazdna, 0, {}); }
  EXPECT_TRUE(prazdna.TabPorovnavaci.empty());
}

TEST(BandTable, TrimsAlsoWhenBuildingFails) {
  TPolePorovnavaci pole;
  try {
    // The exception leaves the block after one row, and the destructor run by stack unwinding
    // still trims the array to it.
    TStavitelPasem b(pole, 0, {});
    b.AddBandRow(1, QStringLiteral("a"), QStringLiteral("I."), {}, {}, true);
    throw std::runtime_error("x");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(pole.TabPorovnavaci.size(), 1u);
}

// Rows in force are numbered without gaps; a row not in force bears the number
// of the next row in force; the construction-type row 0 does not count.
TEST(BandTable, NumbersFollowTheRowsInForce) {
  // The empty second line counts as a band, so there are three. The first limit pair has equal
  // ends and is not in force.
  static constexpr TZnakData znak{"Znak", "I. a\r\n\r\nIII. c", {0.1, 0, -0.1}, {{0, 0}, {0.01, 0.05}}};
  TPolePorovnavaci pole;
  {
    TStavitelPasem b(pole, 0, {});
    b.AddBandRow(0, QStringLiteral("Typ"), QStringLiteral("I."), {}, {}, true);
    b.AddBandRow(znak, true);
    b.AddBandRow(znak, false);
    b.AddBandRow(znak, true);
    b.AddPlaceholderRow(3);
  }
  ASSERT_EQ(pole.TabPorovnavaci.size(), 5u);
  const int cisla[] = {0, 1, 2, 2, 3};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(pole.TabPorovnavaci[std::size_t(i)].Cislo, cisla[i]) << i;
  const TTabPorovnavaciRadek &r = pole.TabPorovnavaci[1];
  EXPECT_EQ(BandCount(r), 3);
  EXPECT_EQ(r.Hodnoty[2], -0.1);
  EXPECT_EQ(r.Meze[1], (TMinMax{true, 0.01, 0.05}));
  EXPECT_FALSE(r.Meze[0].Pouzito);
  const TTabPorovnavaciRadek &m = pole.TabPorovnavaci[4];
  EXPECT_FALSE(m.Platna);
  EXPECT_EQ(m.NazevZnaku, QStringLiteral("-"));
  EXPECT_EQ(m.PopisPasma, QStringLiteral("I.\r\nII.\r\nIII."));
  EXPECT_EQ(m.Hodnoty, THodnotyPor{});
}

TEST(BandTable, ChoicesGoToTheirRow) {
  TPolePorovnavaci pole;
  {
    TStavitelPasem b(pole, 0, {});
    // The returned row index tells SetBandChoices which row gets the texts.
    int r = b.AddBandRow(0, QStringLiteral("Typ"), QStringLiteral("I."), MakeBandValues({BandValueByChoice}), {}, true);
    b.SetBandChoices(r, MakeBandTexts({QStringLiteral(";A - zděný")}));
  }
  EXPECT_EQ(pole.TabPorovnavaci[0].SeznamHodnot[0], QStringLiteral(";A - zděný"));
  EXPECT_TRUE(pole.TabPorovnavaci[0].SeznamHodnot[1].isEmpty());
}
