// Construction-element names, the share tables with their decree bands, and
// the currency and unit texts of the valuation services.

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <variant>

namespace {

// GoogleTest builds a new fixture for every test, so a decree set in one test does not come from
// the fixture of another. Tests that need a different decree set it on Document themselves, often
// once per case.
class SharesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The document type matters for the currency texts, which differ between official documents
    // and dpMajetekStatu; the decree gives the tests a starting band, the one from 540/2002 on.
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
  }
  TDocumentState Document;
};

// ---------------------------------------------------------------- outcome of a lookup

struct TSys001 {};
// Keeps the table that was resolved apart from the key that was asked for, since several types can
// share a table: family house 3, for example, resolves to table 1.
struct TMissing {
  TShareTableKey Table;
  int Requested;
};
using TOutcome = std::variant<std::vector<double>, TSys001, TMissing>;

// Runs one lookup on an array of N shares and folds its three possible endings into one value, so
// that tests can compare results without handling exceptions themselves. An exception that neither
// handler matches passes through and fails the test.
template <std::size_t N, typename F> TOutcome Outcome(F lookup) {
  std::array<double, N> shares;
  // A marker that no real share can equal, as shares are not negative. It shows whether a lookup
  // that raised had already written into the caller's array.
  shares.fill(-7.0);
  try {
    lookup(shares);
  } catch (const EMissingShareTable &e) {
    // A lookup that raises must leave the array as it was, so all N elements still have to hold
    // the marker, not just the first.
    for (double v : shares)
      EXPECT_EQ(v, -7.0) << "a failed lookup changed the array";
    return TMissing{e.Table(), e.RequestedKey()};
  } catch (const Exception &e) {
    // Any other Exception is accepted as a refused key, but its message must be exactly SYS001; a
    // different text is reported here while the outcome still counts as TSys001.
    EXPECT_EQ(e.Message(), QStringLiteral("SYS001"));
    for (double v : shares)
      EXPECT_EQ(v, -7.0) << "a failed lookup changed the array";
    return TSys001{};
  }
  // Copied into a vector so that arrays of 30, 26 and 16 shares fit the same alternative of
  // TOutcome.
  return std::vector<double>(shares.begin(), shares.end());
}

// Sends a family to its own lookup function with the array size that function takes: 30 elements
// for buildings, halls and family houses, 26 for recreation buildings, 16 for garages and minor
// buildings. The variant flag reaches minor buildings only; for the other families it has no
// effect. CurrentSection() is read at the time of the call, so the decree must be set before.
TOutcome Lookup(TShareFamily family, int key, bool variant = false) {
  switch (family) {
  case TShareFamily::Building:
    return Outcome<30>([&](TObjemy30 &s) { GetBuildingElementShares(key, s, CurrentSection()); });
  case TShareFamily::Hall:
    return Outcome<30>([&](TObjemy30 &s) { GetHallElementShares(key, s, CurrentSection()); });
  case TShareFamily::FamilyHouse:
    return Outcome<30>([&](TObjemy30 &s) { GetFamilyHouseElementShares(key, s, CurrentSection()); });
  case TShareFamily::RecreationBuilding:
    return Outcome<26>([&](TObjemy26 &s) { GetRecreationBuildingElementShares(key, s, CurrentSection()); });
  case TShareFamily::Garage:
    return Outcome<16>([&](TObjemy16 &s) { GetGarageElementShares(key, s, CurrentSection()); });
  case TShareFamily::MinorBuilding:
    return Outcome<16>([&](TObjemy16 &s) { GetMinorBuildingElementShares(key, variant, s, CurrentSection()); });
  }
  // Reached only with a value outside the enumerators above; it then looks like a refused key
  // although nothing was raised.
  return TSys001{};
}

bool IsSys001(const TOutcome &o) { return std::holds_alternative<TSys001>(o); }
// Gives null when the outcome is another alternative. The pointer refers into the outcome passed
// in, so it is valid only as long as that object lives; the same holds for Shares below.
const TMissing *Missing(const TOutcome &o) { return std::get_if<TMissing>(&o); }
const std::vector<double> *Shares(const TOutcome &o) { return std::get_if<std::vector<double>>(&o); }

// A decree in force that selects Band.
int DecreeOfBand(TShareBand band) {
  // Two bands may share one decree, because the family and the type decide which of them applies:
  // 338/2001 comes after 127/1999 and before 540/2002 and so lies in both of the first two. The
  // variant band needs the variant flag in addition to the decree. The switch has no default,
  // which lets a compiler warn when a band is added and not handled.
  switch (band) {
  case TShareBand::Before540of2002:
  case TShareBand::From127of1999Before540of2002:
    return kDecree338of2001;
  case TShareBand::From540of2002:
  case TShareBand::From540of2002Variant:
    return kDecree441of2013;
  case TShareBand::Decree178of1994:
    return kDecree178of1994;
  case TShareBand::Decree295of1995:
    return kDecree295of1995;
  case TShareBand::Before127of1999:
    return kDecree279of1997;
  }
  return 0;
}

} // namespace

// ---------------------------------------------------------------- element names

TEST_F(SharesTest, ElementNameTablesHaveTheirFamilySpecificRows) {
  // The indices count from 0 while the decrees' elements count from 1, so index 25 is element 26.
  // EXPECT_STREQ compares the characters; comparing the pointers would say nothing about the text.
  EXPECT_STREQ(kBuildingElementNames[0], "Základy vč. zemních prací");
  EXPECT_STREQ(kBuildingElementNames[25], "Instalační pref. jádra");
  EXPECT_STREQ(kHallElementNames[0], "Základy a vybavení");
  EXPECT_STREQ(kHallElementNames[13], "Povrchy podlah");
  EXPECT_STREQ(kBuildingElementNames[13], "Povrch podlah");
  EXPECT_STREQ(kFamilyHouseElementNames[25], "Ostatní");
  EXPECT_STREQ(kRecreationBuildingElementNames[21], "Ostatní");
  EXPECT_STREQ(kGarageElementNames[9], "Vrata");
  EXPECT_STREQ(kMinorBuildingElementNames[7], "Schodiště");
  // Halls and buildings agree on everything else up to element 25.
  for (int i = 1; i < 25; ++i) {
    // Index 13 is skipped because halls say "Povrchy podlah" where buildings say "Povrch podlah",
    // both checked above. The loop starts at 1 since the foundations row differs as well, and
    // stops before 25, where the hall names already reach their surplus rows.
    if (i != 13) {
      EXPECT_STREQ(kHallElementNames[i], kBuildingElementNames[i]) << i;
    }
  }

  // The surplus rows that end every family.
  const char *surplus = "Přebývající konstrukce";
  // Checks both directions in one comparison: rows from first on must carry the surplus text, and
  // rows before it must not. With first 26 and 30 names, indices 26 to 29 are surplus and 0 to 25
  // are real elements.
  auto surplusFrom = [&](const auto &names, std::size_t first) {
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(std::string(names[i]) == surplus, i >= first) << i;
  };
  surplusFrom(kBuildingElementNames, 26);
  surplusFrom(kHallElementNames, 25);
  surplusFrom(kFamilyHouseElementNames, 26);
  surplusFrom(kRecreationBuildingElementNames, 22);
  surplusFrom(kGarageElementNames, 12);
  surplusFrom(kMinorBuildingElementNames, 12);
}

TEST_F(SharesTest, HallElementNineLosesCeramicOnlyUnder364of2010) {
  // The old entry must be replaced, not kept: were the names appended to it, the size would be 31
  // and every index would be shifted by one.
  QStringList names{QStringLiteral("stale")};
  Document.Decree(kDecree387of2011);
  FillHallElementNames(names);
  ASSERT_EQ(names.size(), 30);
  EXPECT_EQ(names[8], QStringLiteral("Vnitřní obklady keramické"));
  EXPECT_EQ(names[0], QStringLiteral("Základy a vybavení"));

  Document.Decree(kDecree364of2010);
  FillHallElementNames(names);
  ASSERT_EQ(names.size(), 30);
  // The blank at the end belongs to the expected text; trimming it would make this comparison
  // fail.
  EXPECT_EQ(names[8], QStringLiteral("Vnitřní obklady "));
  EXPECT_EQ(names[29], QStringLiteral("Přebývající konstrukce"));
}

// ---------------------------------------------------------------- the register of tables

TEST_F(SharesTest, RegisterHoldsEveryTableOfTheDecreesOnce) {
  // 152 is the sum of the family counts checked below: 37 buildings, 26 halls, 8 family houses, 48
  // recreation buildings, 12 garages and 21 minor buildings. A table added to the register has to
  // be added to both the total and its family.
  const QVector<TShareTableKey> all = AllShareTables();
  EXPECT_EQ(all.size(), 152);
  std::set<std::tuple<int, int, int>> seen;
  std::map<TShareFamily, int> perFamily;
  for (const TShareTableKey &t : all) {
    // The insertion reports false when the same family, band and key came up before, so a table
    // registered twice is named by its description even if the total happens to be right.
    EXPECT_TRUE(seen.insert({int(t.Family), int(t.Band), t.Key}).second) << ShareTableDescription(t).toStdString();
    ++perFamily[t.Family];
  }
  // Each term is the number of tables in one band. Buildings differ by one between their bands,
  // which fits BandAndKeyChoice, where code 2115 is refused before 540/2002 and accepted from it
  // on.
  EXPECT_EQ(perFamily[TShareFamily::Building], 18 + 19);
  EXPECT_EQ(perFamily[TShareFamily::Hall], 13 + 13);
  EXPECT_EQ(perFamily[TShareFamily::FamilyHouse], 4 + 4);
  EXPECT_EQ(perFamily[TShareFamily::RecreationBuilding], 4 + 4 + 22 + 18);
  EXPECT_EQ(perFamily[TShareFamily::Garage], 6 + 6);
  EXPECT_EQ(perFamily[TShareFamily::MinorBuilding], 7 + 7 + 7);

  // Every table is extracted from the decrees; none is left out.
  for (const TShareTableKey &t : all)
    EXPECT_TRUE(IsShareTableAvailable(t)) << ShareTableDescription(t).toStdString();
  EXPECT_TRUE(MissingShareTables().isEmpty());
}

// Every table of the register is reached by its lookup under a decree of its
// band, and answers with its values or as a missing table, never SYS001.
TEST_F(SharesTest, EveryRegisteredTableIsReachedByItsLookup) {
  for (const TShareTableKey &t : AllShareTables()) {
    Document.Decree(DecreeOfBand(t.Band));
    // The table's own key serves as the type to look up, and the variant flag is set just for the
    // variant band. Without the flag, a minor building under 441/2013 would end in the plain table
    // of the same key.
    const TOutcome o = Lookup(t.Family, t.Key, t.Band == TShareBand::From540of2002Variant);
    const std::string what = ShareTableDescription(t).toStdString();
    if (IsShareTableAvailable(t)) {
      // An assertion here, not an expectation, because the next line dereferences the pointer.
      ASSERT_NE(Shares(o), nullptr) << what;
      const std::vector<double> &s = *Shares(o);
      EXPECT_EQ(int(s.size()), ShareElementCount(t.Family)) << what;
      double sum = 0;
      for (double v : s) {
        EXPECT_GE(v, 0.0) << what;
        sum += v;
      }
      // Compared with a tolerance: shares such as 0.054 have no exact binary form, so adding up to
      // 30 of them need not give exactly 1.0.
      EXPECT_TRUE(FloatsEqual(sum, 1.0)) << what << " sums to " << sum;
      // Multiples of 0.01 before 540/2002, of 0.001 from it on.
      const bool before540 = t.Band != TShareBand::From540of2002 && t.Band != TShareBand::From540of2002Variant;
      // A share is scaled to a whole number before it is rounded: 0.05 times 100 is 5, and 0.054
      // times 1000 is 54. A three-decimal value in an older band shows, as 0.054 times 100 gives
      // 5.4, far outside the 1e-9 allowed for binary error.
      const double step = before540 ? 100 : 1000;
      for (double v : s)
        EXPECT_NEAR(v * step, std::round(v * step), 1e-9) << what;
      // The surplus elements are never given a share.
      const int surplusFrom = t.Family == TShareFamily::Garage || t.Family == TShareFamily::MinorBuilding ? 12
                              : t.Family == TShareFamily::RecreationBuilding                              ? 22
                              : t.Family == TShareFamily::Hall                                            ? 25
                                                                                                          : 26;
      // The limit matches the first surplus row of the family's names: 12, 22, 25 or 26. An exact
      // comparison with 0 is right here, since these elements are not computed but left empty. The
      // message adds 1 to give the element number.
      for (std::size_t i = std::size_t(surplusFrom); i < s.size(); ++i)
        EXPECT_EQ(s[i], 0.0) << what << " element " << i + 1;
    } else {
      // A table that is registered but not available must be reported by its own key, so the
      // exception has to name the very table the loop is at.
      const TMissing *m = Missing(o);
      ASSERT_NE(m, nullptr) << what;
      EXPECT_EQ(m->Table, t) << what;
    }
  }
}

// The values the program carries, element by element, as the printed tables
// give them. The standard share tables of the cost method and the built-in
// shares of the converter of old documents both print a few of the same
// tables; there the two printings must agree value by value, as the program
// keeps one table for both.
namespace {
// One row ties a request to a table and to its printed values. Type is what the caller asks for
// and Table is where it must end; they differ when types share a table, as with garage 7, which
// ends in table 5. The variant may also be set where it has no effect, as for a minor building
// before 540/2002.
struct TPrintedTable {
  const char *Name;
  int Decree;
  TShareFamily Family;
  int Type;
  bool Variant;
  TShareTableKey Table;
  // The elements printed (1 to 26 or 1 to 12); the rest are 0. Empty: not printed there.
  std::vector<double> Standard;
  std::vector<double> Converter;
};

// Fills the printed elements up to the length of the family's array, so 26 building values become
// 30 and 12 garage values become 16. The list is taken by value, which leaves the case's own data
// unpadded. A list longer than the family would be cut by the resize, so printed rows must not
// exceed that length.
std::vector<double> Padded(std::vector<double> printed, TShareFamily family) {
  printed.resize(std::size_t(ShareElementCount(family)), 0.0);
  return printed;
}
} // namespace

TEST_F(SharesTest, CarriedTablesHoldThePrintedValues) {
  using F = TShareFamily;
  using B = TShareBand;
  // A 0 inside a list stands for an element that has no share in that table and must be kept, as
  // the position gives the element: leaving out the twelfth value of building J would move all
  // later shares by one.
  const TPrintedTable cases[] = {
      {"building J before 540/2002",
       kDecree338of2001,
       F::Building,
       1950,
       false,
       {F::Building, B::Before540of2002, 1950},
       {0.05, 0.18, 0.08, 0.05, 0.02, 0.01, 0.06, 0.03, 0.01, 0.03, 0.03, 0,    0.05,
        0.03, 0.05, 0.05, 0.01, 0.03, 0.03, 0.01, 0.02, 0.02, 0.04, 0.01, 0.06, 0.04},
       {0.05, 0.18, 0.08, 0.05, 0.02, 0.01, 0.06, 0.03, 0.01, 0.03, 0.03, 0,    0.05,
        0.03, 0.05, 0.05, 0.01, 0.03, 0.03, 0.01, 0.02, 0.02, 0.04, 0.01, 0.06, 0.04}},
      {"building J from 540/2002",
       kDecree441of2013,
       F::Building,
       1950,
       false,
       {F::Building, B::From540of2002, 1950},
       {0.054, 0.182, 0.084, 0.049, 0.023, 0.007, 0.057, 0.029, 0.013, 0.029, 0.033, 0,     0.053,
        0.030, 0.048, 0.051, 0.004, 0.032, 0.031, 0.004, 0.022, 0.019, 0.039, 0.013, 0.057, 0.037},
       {0.054, 0.182, 0.084, 0.049, 0.023, 0.007, 0.057, 0.029, 0.013, 0.029, 0.033, 0,     0.053,
        0.03,  0.048, 0.051, 0.004, 0.032, 0.031, 0.004, 0.022, 0.019, 0.039, 0.013, 0.057, 0.037}},
      {"family house 0 before 540/2002",
       kDecree338of2001,
       F::FamilyHouse,
       0,
       false,
       {F::FamilyHouse, B::Before540of2002, 0},
       {0.08, 0.21, 0.08, 0.07, 0.03, 0.01, 0.06, 0.03, 0.01, 0.02, 0.01, 0.03, 0.05,
        0.02, 0.01, 0.05, 0.04, 0.01, 0.03, 0.02, 0.01, 0.03, 0.01, 0.04, 0.01, 0.03},
       {}},
      {"family house 0 from 540/2002",
       kDecree441of2013,
       F::FamilyHouse,
       0,
       false,
       {F::FamilyHouse, B::From540of2002, 0},
       {0.082, 0.212, 0.079, 0.073, 0.034, 0.009, 0.058, 0.028, 0.005, 0.023, 0.010, 0.032, 0.052,
        0.022, 0.010, 0.052, 0.043, 0.006, 0.032, 0.019, 0.005, 0.031, 0.005, 0.041, 0.003, 0.034},
       {}},
      {"garage 0 from 540/2002",
       kDecree441of2013,
       F::Garage,
       0,
       false,
       {F::Garage, B::From540of2002, 0},
       {0.060, 0.289, 0.191, 0.100, 0.068, 0.019, 0.051, 0.023, 0.013, 0.060, 0.068, 0.058},
       {0.06, 0.289, 0.191, 0.1, 0.068, 0.019, 0.051, 0.023, 0.013, 0.06, 0.068, 0.058}},
      {"minor building 0 from 540/2002",
       kDecree441of2013,
       F::MinorBuilding,
       0,
       false,
       {F::MinorBuilding, B::From540of2002, 0},
       {0.062, 0.304, 0.193, 0.108, 0.069, 0.019, 0.049, 0.038, 0.031, 0.010, 0.068, 0.049},
       {0.062, 0.304, 0.193, 0.108, 0.069, 0.019, 0.049, 0.038, 0.031, 0.01, 0.068, 0.049}},
      {"minor building 0 from 540/2002, variant",
       kDecree441of2013,
       F::MinorBuilding,
       0,
       true,
       {F::MinorBuilding, B::From540of2002Variant, 0},
       {0.071, 0.322, 0.206, 0.093, 0.057, 0.016, 0.057, 0.046, 0.023, 0.012, 0.063, 0.034},
       {0.071, 0.322, 0.206, 0.093, 0.057, 0.016, 0.057, 0.046, 0.023, 0.012, 0.063, 0.034}},
      // Printed only among the converter's shares.
      {"garage 7 before 540/2002",
       kDecree338of2001,
       F::Garage,
       7,
       false,
       {F::Garage, B::Before540of2002, 5},
       {},
       {0.09, 0.34, 0, 0.17, 0.09, 0.02, 0.07, 0.03, 0.01, 0.05, 0.13, 0}},
      {"garage 3 from 540/2002",
       kDecree441of2013,
       F::Garage,
       3,
       false,
       {F::Garage, B::From540of2002, 3},
       {},
       {0.078, 0.327, 0.276, 0, 0.043, 0.026, 0.054, 0.014, 0.012, 0.044, 0.08, 0.046}},
      {"minor building 7 before 540/2002, variant ignored",
       kDecree338of2001,
       F::MinorBuilding,
       7,
       true,
       {F::MinorBuilding, B::Before540of2002, 6},
       {},
       {0.12, 0.31, 0, 0.34, 0.13, 0.04, 0.06, 0, 0, 0, 0, 0}},
      {"minor building 1 from 540/2002",
       kDecree441of2013,
       F::MinorBuilding,
       1,
       false,
       {F::MinorBuilding, B::From540of2002, 1},
       {},
       {0.071, 0.318, 0.198, 0.073, 0.081, 0.017, 0.061, 0, 0.03, 0.011, 0.082, 0.058}},
      {"minor building 4 from 540/2002, variant",
       kDecree441of2013,
       F::MinorBuilding,
       4,
       true,
       {F::MinorBuilding, B::From540of2002Variant, 4},
       {},
       {0.088, 0.29, 0.22, 0.09, 0.055, 0.016, 0.064, 0.042, 0.022, 0.014, 0.071, 0.028}},
  };
  for (const TPrintedTable &c : cases) {
    Document.Decree(c.Decree);
    const TOutcome o = Lookup(c.Family, c.Type, c.Variant);
    ASSERT_NE(Shares(o), nullptr) << c.Name;
    const std::vector<double> &got = *Shares(o);
    // The lookup and the direct access by table key must agree, which proves the routing; the
    // comparisons with the printed values below prove the contents. The span is copied into a
    // vector because a span has no equality operator.
    const std::span<const double> table = ShareTableValues(c.Table);
    EXPECT_EQ(got, std::vector<double>(table.begin(), table.end())) << c.Name;
    if (!c.Standard.empty()) {
      // Exact equality is intended: the lists and the carried table are the same decimal numbers,
      // and 0.030 and 0.03 give the same double.
      EXPECT_EQ(got, Padded(c.Standard, c.Family)) << c.Name;
    }
    if (!c.Converter.empty()) {
      EXPECT_EQ(got, Padded(c.Converter, c.Family)) << c.Name;
    }
    if (!c.Standard.empty() && !c.Converter.empty()) {
      // The sizes must agree before the loop, which uses one index for both lists. The loop then
      // names the single element that differs, which a comparison of whole vectors would leave to
      // the reader.
      ASSERT_EQ(c.Standard.size(), c.Converter.size()) << c.Name;
      for (std::size_t i = 0; i < c.Standard.size(); ++i)
        EXPECT_EQ(c.Standard[i], c.Converter[i]) << c.Name << ", element " << i + 1;
    }
  }
}

// Columns of the decrees' tables, typed from the published texts, reached by
// the types that take them: the family houses beyond type 0, the halls and
// the recreation buildings of every band now give their shares.
TEST_F(SharesTest, LookupsGiveTheColumnsOfTheDecreesTables) {
  using F = TShareFamily;
  // Key is the type asked for: a small number for houses and recreation buildings, a four-digit
  // code for halls and buildings. Some rows come in pairs that differ in very little. Recreation
  // type 14 has 0.27 and 0.01 in elements 3 and 9 before 127/1999, but 0.28 and 0 from it on, so a
  // band chosen wrongly fails on just those two values.
  const struct {
    const char *Name;
    int Decree;
    F Family;
    int Key;
    std::vector<double> Printed; // the decree's items in element order; the rest are 0
  } cases[] = {
      {"house 1 (B, F, I, M) under 345/2015",
       kDecree345of2015,
       F::FamilyHouse,
       1,
       {0.071, 0.223, 0.084, 0.052, 0.032, 0.008, 0.062, 0.031, 0.004, 0.023, 0.024, 0.033, 0.052,
        0.022, 0.011, 0.044, 0.041, 0.006, 0.030, 0.018, 0.005, 0.028, 0.005, 0.051, 0.004, 0.036}},
      {"house 3, half cellared, is house 1",
       kDecree345of2015,
       F::FamilyHouse,
       3,
       {0.071, 0.223, 0.084, 0.052, 0.032, 0.008, 0.062, 0.031, 0.004, 0.023, 0.024, 0.033, 0.052,
        0.022, 0.011, 0.044, 0.041, 0.006, 0.030, 0.018, 0.005, 0.028, 0.005, 0.051, 0.004, 0.036}},
      {"house 4 (C, G, J, N) under 3/2008",
       kDecree3of2008,
       F::FamilyHouse,
       4,
       {0.054, 0.234, 0.091, 0.054, 0.033, 0.008, 0.061, 0.028, 0.005, 0.022, 0.023, 0.032, 0.051,
        0.021, 0.013, 0.053, 0.042, 0.006, 0.029, 0.017, 0.005, 0.027, 0.005, 0.043, 0.003, 0.040}},
      {"house 5 (D, H, K, O) under 279/1997", kDecree279of1997, F::FamilyHouse, 5, {0.04, 0.24, 0.09, 0.04, 0.03, 0.01,
                                                                                    0.06, 0.03, 0.01, 0.02, 0.04, 0.03,
                                                                                    0.05, 0.02, 0.01, 0.04, 0.04, 0.01,
                                                                                    0.03, 0.02, 0.01, 0.03, 0.01, 0.05,
                                                                                    0.01, 0.03}},
      {"hall A under 387/2011", kDecree387of2011, F::Hall, 2055, {0.073, 0.174, 0.073, 0.082, 0.023, 0.006, 0.071,
                                                                  0.033, 0.028, 0.010, 0.038, 0,     0.057, 0.040,
                                                                  0.048, 0.063, 0.003, 0.033, 0.031, 0.003, 0.018,
                                                                  0,     0.042, 0.010, 0.041}},
      {"hall M before 540/2002", kDecree338of2001, F::Hall, 2424, {0.12, 0.24, 0.09, 0.10, 0.03, 0.01, 0.05, 0.03, 0,
                                                                   0.01, 0.03, 0.02, 0.04, 0.05, 0,    0.06, 0.01, 0.01,
                                                                   0.01, 0,    0.01, 0,    0.02, 0,    0.06}},
      {"building Z from 540/2002", kDecree540of2002, F::Building, 2115, {0.131, 0.304, 0.138, 0.070, 0.029, 0.007,
                                                                         0.039, 0.027, 0,     0.018, 0.024, 0.030,
                                                                         0.034, 0.030, 0,     0.061, 0.004, 0,
                                                                         0,     0,     0,     0,     0,     0,
                                                                         0.054, 0}},
      {"recreation I, not cellared, under 441/2013",
       kDecree441of2013,
       F::RecreationBuilding,
       18,
       {0.082, 0.040, 0.280, 0.101, 0.072, 0.050, 0.008, 0.101, 0,     0.032, 0.051,
        0.041, 0.032, 0.030, 0,     0,     0,     0,     0.003, 0.020, 0.029, 0.028}},
      {"recreation H, not cellared, before 127/1999",
       kDecree279of1997,
       F::RecreationBuilding,
       14,
       {0.08, 0.04, 0.27, 0.10, 0.06, 0.04, 0.01, 0.09, 0.01, 0.03, 0.05,
        0.04, 0.03, 0.03, 0.02, 0,    0.01, 0.02, 0.01, 0.02, 0.02, 0.02}},
      {"recreation H, not cellared, from 127/1999",
       kDecree127of1999,
       F::RecreationBuilding,
       14,
       {0.08, 0.04, 0.28, 0.10, 0.06, 0.04, 0.01, 0.09, 0,    0.03, 0.05,
        0.04, 0.03, 0.03, 0.02, 0,    0.01, 0.02, 0.01, 0.02, 0.02, 0.02}},
      {"recreation 16 under 295/1995: not cellared, attic",
       kDecree295of1995,
       F::RecreationBuilding,
       16,
       {0.06, 0.04, 0.25, 0.09, 0.09, 0.04, 0.01, 0.09, 0.02, 0.03, 0.05,
        0.04, 0.03, 0.03, 0.02, 0.01, 0.01, 0.02, 0.01, 0.01, 0.02, 0.03}},
      {"recreation 21 under 178/1994: cellared, attic",
       kDecree178of1994,
       F::RecreationBuilding,
       21,
       {0.06, 0,    0.27, 0.10, 0.09, 0.04, 0.01, 0.08, 0.04, 0.03, 0.05,
        0.04, 0.03, 0.03, 0.02, 0.01, 0.01, 0.02, 0.01, 0.01, 0.02, 0.03}},
      {"recreation 2 under 178/1994: not cellared, no attic",
       kDecree178of1994,
       F::RecreationBuilding,
       2,
       {0.08, 0.04, 0.27, 0.10, 0.06, 0.04, 0.01, 0.09, 0,    0.03, 0.05,
        0.04, 0.03, 0.03, 0.02, 0.01, 0.01, 0.02, 0.01, 0.01, 0.02, 0.03}},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const TOutcome o = Lookup(c.Family, c.Key);
    ASSERT_NE(Shares(o), nullptr) << c.Name;
    // The printed lists stop at the family's last real element, 25 for halls and 22 for recreation
    // buildings, so the padding also checks that the surplus elements stay 0.
    EXPECT_EQ(*Shares(o), Padded(c.Printed, c.Family)) << c.Name;
  }
}

// Every garage and minor-building type under each band finds its own table;
// since no two tables are equal, a type routed to the wrong one shows.
TEST_F(SharesTest, EveryGarageAndMinorBuildingTypeFindsItsTable) {
  using F = TShareFamily;
  using B = TShareBand;
  // The table of each type 0 to 7.
  const int garageTable[8] = {0, 1, 2, 3, 4, 5, 4, 5};
  // Minor buildings of types 6 and 7 share table 6, whereas garages pair differently: type 6 takes
  // table 4 and type 7 takes table 5.
  const int minorTable[8] = {0, 1, 2, 3, 4, 5, 6, 6};
  // Lists each way a decree and the variant flag can choose a band for these two families. Before
  // 540/2002 both settings of the flag lead to the same band; from it on they part. The 2008
  // regime is expected to behave like a decree from 540/2002 on.
  const struct {
    int Decree;
    F Family;
    bool Variant;
    B Band;
  } bands[] = {
      {kDecree338of2001, F::Garage, false, B::Before540of2002},
      {kDecree441of2013, F::Garage, false, B::From540of2002},
      {kPrinciples14Feb2008, F::Garage, false, B::From540of2002},
      {kDecree338of2001, F::MinorBuilding, false, B::Before540of2002},
      {kDecree338of2001, F::MinorBuilding, true, B::Before540of2002},
      {kDecree441of2013, F::MinorBuilding, false, B::From540of2002},
      {kDecree441of2013, F::MinorBuilding, true, B::From540of2002Variant},
      {kPrinciples14Feb2008, F::MinorBuilding, true, B::From540of2002Variant},
  };
  for (const auto &b : bands) {
    Document.Decree(b.Decree);
    for (int type = 0; type < 8; ++type) {
      // Built from the expected mapping and not from the lookup's answer, so the test does not
      // repeat the routing it checks. Garage type 7 under 441/2013, for instance, must give table
      // 5 of the band from 540/2002.
      const TShareTableKey table{b.Family, b.Band, b.Family == F::Garage ? garageTable[type] : minorTable[type]};
      const std::string what = ShareTableDescription(table).toStdString() + ", type " + std::to_string(type) +
                               (b.Variant ? ", variant" : "");
      const std::span<const double> values = ShareTableValues(table);
      // Both families have 16 elements. An expected key that does not exist would give an empty
      // span and stop the test here, with the table named.
      ASSERT_EQ(int(values.size()), 16) << what;
      const TOutcome o = Lookup(b.Family, type, b.Variant);
      ASSERT_NE(Shares(o), nullptr) << what;
      EXPECT_EQ(*Shares(o), std::vector<double>(values.begin(), values.end())) << what;
    }
  }
}

// Two tables hold the same values only where the decrees print two columns
// alike (at two decimals before 540/2002, and 295/1995 kept the recreation
// tables of 178/1994), so a type routed to another table shows elsewhere.
TEST_F(SharesTest, TablesHoldTheSameValuesOnlyWhereTheDecreesPrintThemAlike) {
  using F = TShareFamily;
  using B = TShareBand;
  // Keyed by the values themselves, so finding two equal tables among 152 takes one pass. Tables
  // of different lengths cannot be equal keys.
  std::map<std::vector<double>, TShareTableKey> seen;
  std::vector<std::pair<TShareTableKey, TShareTableKey>> alike;
  for (const TShareTableKey &t : AllShareTables()) {
    const std::span<const double> values = ShareTableValues(t);
    // Empty tables would all count as alike and hide the real pairs, so the test stops at the
    // first one.
    ASSERT_FALSE(values.empty()) << ShareTableDescription(t).toStdString();
    // When the values are already there, the map keeps its old entry, and a repeat is therefore
    // paired with the first table that had them. Recreation table 6 before 540/2002 thus appears
    // twice below, with table 10 and with table 18, and no pair of 10 and 18 is listed.
    const auto [it, inserted] = seen.emplace(std::vector<double>(values.begin(), values.end()), t);
    if (!inserted)
      alike.push_back({it->second, t});
  }
  const std::vector<std::pair<TShareTableKey, TShareTableKey>> expected = {
      {{F::Building, B::Before540of2002, 2710}, {F::Building, B::Before540of2002, 2669}},
      {{F::RecreationBuilding, B::Decree178of1994, 0}, {F::RecreationBuilding, B::Decree295of1995, 0}},
      {{F::RecreationBuilding, B::Decree178of1994, 1}, {F::RecreationBuilding, B::Decree295of1995, 1}},
      {{F::RecreationBuilding, B::Decree178of1994, 2}, {F::RecreationBuilding, B::Decree295of1995, 2}},
      {{F::RecreationBuilding, B::Decree178of1994, 3}, {F::RecreationBuilding, B::Decree295of1995, 3}},
      {{F::RecreationBuilding, B::Before540of2002, 4}, {F::RecreationBuilding, B::Before540of2002, 8}},
      {{F::RecreationBuilding, B::Before540of2002, 5}, {F::RecreationBuilding, B::Before540of2002, 9}},
      {{F::RecreationBuilding, B::Before540of2002, 6}, {F::RecreationBuilding, B::Before540of2002, 10}},
      {{F::RecreationBuilding, B::Before540of2002, 7}, {F::RecreationBuilding, B::Before540of2002, 11}},
      {{F::RecreationBuilding, B::Before540of2002, 6}, {F::RecreationBuilding, B::Before127of1999, 18}},
      {{F::RecreationBuilding, B::Before540of2002, 7}, {F::RecreationBuilding, B::Before127of1999, 19}},
  };
  // The comparison includes the order of the pairs, which follows the order of AllShareTables().
  // Rearranging the register can therefore change this list without any value having changed.
  EXPECT_EQ(alike, expected);
  // Each pair stands for one table that added no new entry: 152 less 11 leaves 141 different sets
  // of values.
  EXPECT_EQ(seen.size(), 152u - expected.size());
  // A key that no decree has gives nothing.
  EXPECT_TRUE(ShareTableValues({TShareFamily::Garage, TShareBand::From540of2002, 6}).empty());
}

// ---------------------------------------------------------------- bands and keys

struct TBandCase {
  const char *Name;
  int Decree;
  TShareFamily Family;
  // The type or code handed to the lookup, not the key of the table that answers.
  int Key;
  bool Variant;
  // Expected: SYS001, or the table the key resolves to (carried or not).
  bool Sys001;
  // Read only when Sys001 is false. In the refused cases the band is just a zero value and the
  // table key 0, and neither means anything.
  TShareBand Band;
  int TableKey;
};

// Covers the edges where the band or the key changes. 325/2002 lies just before 540/2002 in the
// same year, so the decree's number decides, not the year alone. Recreation types 14 and 19 change
// tables at 127/1999 while type 13 stays in the common older band. Types 16 and 21 exist under the
// decrees of 1994 and 1995, where they resolve to tables 0 and 1, but 16 is refused under
// 441/2013.
TEST_F(SharesTest, BandAndKeyChoice) {
  using F = TShareFamily;
  using B = TShareBand;
  const TBandCase cases[] = {
      {"Z before 540/2002", kDecree338of2001, F::Building, 2115, false, true, {}, 0},
      {"Z from 540/2002", kDecree540of2002, F::Building, 2115, false, false, B::From540of2002, 2115},
      {"Z under a regime", kPrinciples14Feb2008, F::Building, 2115, false, false, B::From540of2002, 2115},
      {"J under a regime", kPrinciples14Feb2008, F::Building, 1950, false, false, B::From540of2002, 1950},
      {"J just before 540/2002", kDecree325of2002, F::Building, 1950, false, false, B::Before540of2002, 1950},
      {"a hall code is no building", kDecree441of2013, F::Building, 2055, false, true, {}, 0},
      {"a building code is no hall", kDecree441of2013, F::Hall, 2740, false, true, {}, 0},
      {"hall M before", kDecree279of1997, F::Hall, 2424, false, false, B::Before540of2002, 2424},
      {"house 2 is house 0", kDecree338of2001, F::FamilyHouse, 2, false, false, B::Before540of2002, 0},
      {"house 3 is house 1", kDecree441of2013, F::FamilyHouse, 3, false, false, B::From540of2002, 1},
      {"house 5", kDecree441of2013, F::FamilyHouse, 5, false, false, B::From540of2002, 5},
      {"house 6", kDecree441of2013, F::FamilyHouse, 6, false, true, {}, 0},
      {"house -1", kDecree441of2013, F::FamilyHouse, -1, false, true, {}, 0},
      {"recreation 16 under 441/2013", kDecree441of2013, F::RecreationBuilding, 16, false, true, {}, 0},
      {"recreation 17 before 540/2002", kDecree338of2001, F::RecreationBuilding, 17, false, true, {}, 0},
      {"recreation 16 under 295/1995", kDecree295of1995, F::RecreationBuilding, 16, false, false, B::Decree295of1995,
       0},
      {"recreation 21 under 178/1994", kDecree178of1994, F::RecreationBuilding, 21, false, false, B::Decree178of1994,
       1},
      {"recreation -1 under 178/1994", kDecree178of1994, F::RecreationBuilding, -1, false, true, {}, 0},
      {"recreation 14 under 279/1997", kDecree279of1997, F::RecreationBuilding, 14, false, false, B::Before127of1999,
       14},
      {"recreation 14 under 127/1999", kDecree127of1999, F::RecreationBuilding, 14, false, false,
       B::From127of1999Before540of2002, 14},
      {"recreation 19 under 338/2001", kDecree338of2001, F::RecreationBuilding, 19, false, false,
       B::From127of1999Before540of2002, 19},
      {"recreation 13 under 279/1997", kDecree279of1997, F::RecreationBuilding, 13, false, false, B::Before540of2002,
       13},
      {"recreation 13 under 611/1992", kDecree611of1992, F::RecreationBuilding, 13, false, false, B::Before540of2002,
       13},
      {"recreation 18 from 540/2002", kDecree441of2013, F::RecreationBuilding, 18, false, false, B::From540of2002, 18},
      {"recreation 20", kDecree441of2013, F::RecreationBuilding, 20, false, true, {}, 0},
      {"garage 6 is garage 4", kDecree338of2001, F::Garage, 6, false, false, B::Before540of2002, 4},
      {"garage 7 is garage 5", kDecree441of2013, F::Garage, 7, false, false, B::From540of2002, 5},
      {"garage 8", kDecree441of2013, F::Garage, 8, false, true, {}, 0},
      {"minor variant ignored before", kDecree338of2001, F::MinorBuilding, 3, true, false, B::Before540of2002, 3},
      {"minor 7 is minor 6", kDecree441of2013, F::MinorBuilding, 7, true, false, B::From540of2002Variant, 6},
      {"minor 5 plain", kDecree441of2013, F::MinorBuilding, 5, false, false, B::From540of2002, 5},
      {"minor 8", kDecree441of2013, F::MinorBuilding, 8, false, true, {}, 0},
  };
  for (const TBandCase &c : cases) {
    Document.Decree(c.Decree);
    const TOutcome o = Lookup(c.Family, c.Key, c.Variant);
    if (c.Sys001) {
      // A refused key must raise SYS001 and not a missing table: the first means that the decree
      // has no such type, the second that the type is valid but its table is not carried.
      EXPECT_TRUE(IsSys001(o)) << c.Name;
      continue;
    }
    const TShareTableKey table{c.Family, c.Band, c.TableKey};
    // Accepts either ending, depending on what the program carries, so the choice of band and key
    // remains tested even for a table without values.
    if (IsShareTableAvailable(table)) {
      ASSERT_NE(Shares(o), nullptr) << c.Name;
      const std::span<const double> values = ShareTableValues(table);
      EXPECT_EQ(*Shares(o), std::vector<double>(values.begin(), values.end())) << c.Name;
    } else {
      const TMissing *m = Missing(o);
      ASSERT_NE(m, nullptr) << c.Name;
      EXPECT_EQ(m->Table, table) << c.Name;
      // The exception has to keep the caller's key next to the table's. For house 3 the table is 1
      // but the requested key must still be 3, as the message shows both.
      EXPECT_EQ(m->Requested, c.Key) << c.Name;
    }
  }
}

TEST_F(SharesTest, TypesSharingATableGiveEqualArrays) {
  // One decree from each side of 540/2002, since the pairing of house types 0 and 2 must hold in
  // both bands.
  for (int decree : {kDecree338of2001, kDecree441of2013}) {
    Document.Decree(decree);
    // The outcomes are temporaries that live until the comparison is finished, which is long
    // enough for the pointers into them. Both lookups have to succeed, as the pointers are
    // dereferenced directly.
    EXPECT_EQ(*Shares(Lookup(TShareFamily::FamilyHouse, 0)), *Shares(Lookup(TShareFamily::FamilyHouse, 2)));
  }
  // Before 540/2002 the variant does not count; from it on it picks another table.
  Document.Decree(kDecree338of2001);
  // Together with the same pair under 441/2013 below, this shows that the flag is ignored before
  // 540/2002 and not merely that the two tables look alike: the later decree must give different
  // shares.
  EXPECT_EQ(*Shares(Lookup(TShareFamily::MinorBuilding, 0, true)),
            *Shares(Lookup(TShareFamily::MinorBuilding, 0, false)));
  Document.Decree(kDecree441of2013);
  EXPECT_NE(*Shares(Lookup(TShareFamily::MinorBuilding, 0, true)),
            *Shares(Lookup(TShareFamily::MinorBuilding, 0, false)));
}

// Every table is carried now; the message stays for a table a later
// extraction cannot give.
TEST_F(SharesTest, MissingTableMessageNamesFamilyTypeAndBand) {
  // Asked for type 3 and answered by table 1: because the two differ, the message adds the table's
  // type in brackets. In the second case below both are 2740 and the brackets are left out.
  const EMissingShareTable shared({TShareFamily::FamilyHouse, TShareBand::From540of2002, 1}, 3);
  EXPECT_EQ(shared.Message(), QStringLiteral("Standardní podíly konstrukcí a vybavení pro rodinné domy typu 3 (tabulka "
                                             "typu 1) (od vyhlášky 540/2002 Sb.) nejsou v programu k dispozici !"));
  const EMissingShareTable own({TShareFamily::Building, TShareBand::Before540of2002, 2740}, 2740);
  EXPECT_EQ(own.Message(), QStringLiteral("Standardní podíly konstrukcí a vybavení pro budovy typu 2740 (před "
                                          "vyhláškou 540/2002 Sb.) nejsou v programu k dispozici !"));
}

// ---------------------------------------------------------------- currency and units

TEST_F(SharesTest, CurrencyWordFollowsDocumentDecreeAndForcedCrowns) {
  // The old word needs three things together: an official document, a decree from the time of the
  // old currency and no forcing. Under 393/1991 an official document gives "Kčs", but the forced
  // flag or the type dpMajetekStatu turns it into "Kč". 611/1992 still gives the old word and
  // 178/1994 the new one.
  const struct {
    int DocumentType;
    int Decree;
    bool ForceKc;
    const char *Expected;
  } cases[] = {
      {dpUredni, kDecree393of1991, false, "Kčs"},      {dpUredni, kDecree393of1991, true, "Kč"},
      {dpMajetekStatu, kDecree393of1991, false, "Kč"}, {dpUredni, kDecree178of1994, false, "Kč"},
      {dpUredni, kPrinciples14Feb2008, false, "Kč"},   {dpUredni, kDecree611of1992, false, "Kčs"},
  };
  for (const auto &c : cases) {
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    // The flag is written for every case, also when it is false, so that the forced setting of the
    // second case does not carry over into the later ones.
    ChangeCurrentSection([&](TDataOddilu &s) { s.VynutitKc = c.ForceKc; });
    EXPECT_EQ(GetCurrencyName(CurrentSection()), QString::fromUtf8(c.Expected)) << c.Decree << ' ' << c.ForceKc;
  }
}

TEST_F(SharesTest, UnitSuffixes) {
  // The no-break space that comes before an unbracketed unit, so that a number and its unit stay
  // on one line. Inside brackets the leading one is dropped, but the one after "tis." is kept.
  const QString nb(QChar(0x00a0));
  // The unit texts hold the exact characters expected, including the marks {H2} and {H3} that some
  // codes carry. Code 130 gives the same unit as 2, and 128 + 4 gives a plain unit, so adding 128
  // to a code does not lose its unit. A code without a unit gives an empty text with no leading
  // space, yet still gets its brackets when they are asked for.
  const struct {
    int Code;
    bool Bracketed;
    QString Expected;
  } cases[] = {
      {0, false, nb + QStringLiteral("Kč")},
      {0, true, QStringLiteral("[Kč]")},
      {2, false, nb + QStringLiteral("m2")},
      {5, true, QStringLiteral("[Kč/m2]")},
      {6, false, nb + QStringLiteral("Kč/m3")},
      {7, false, nb + QStringLiteral("%")},
      {7, true, QStringLiteral("[%]")},
      {9, false, nb + QStringLiteral("bodů")},
      {10, false, nb + QStringLiteral("Kč/bod")},
      {15, false, nb + QStringLiteral("Kč/m2/rok")},
      {17, false, nb + QStringLiteral("tis.") + nb + QStringLiteral("m{H3}/km{H2}/rok")},
      {18, true, QStringLiteral("[tis.") + nb + QStringLiteral("m3]")},
      {19, false, nb + QStringLiteral("tis.") + nb + QStringLiteral("m{H3}/rok")},
      {20, false, QString()},
      {25, false, QString()},
      {25, true, QStringLiteral("[]")},
      {130, false, nb + QStringLiteral("m2")},
      {128 + 4, false, nb + QStringLiteral("Kč/m")},
  };
  for (const auto &c : cases) {
    // Filled beforehand to show that the text is replaced and that codes without a unit clear it
    // instead of leaving the old content.
    QString text = QStringLiteral("stale");
    GetUnitSuffix(CurrentSection(), c.Code, c.Bracketed, text);
    EXPECT_EQ(text, c.Expected) << c.Code << ' ' << c.Bracketed;
  }
  Document.Decree(kDecree393of1991);
  // The currency inside a unit follows the same rule as the currency word, so code 6 changes from
  // "Kč/m3" to "Kčs/m3" once the decree is 393/1991. The fixture's official document type is
  // needed for that.
  EXPECT_EQ(UnitSuffix(6, CurrentSection()), nb + QStringLiteral("Kčs/m3"));
  EXPECT_EQ(UnitSuffix(5, CurrentSection(), true), QStringLiteral("[Kčs/m2]"));
}

// ---------------------------------------------------------------- the seam to the valuation engine

namespace {
class TFixedComputations : public IBuildingComputations {
public:
  double ComputeEquipmentCoefficientK4(const TDataOddilu &, int) override { return 1.25; }
  double ComputeConstructionShareFromCost(const TDataOddilu &, int, int, bool, QString &, double &Divisor,
                                          QString &) override {
    // The divisor is returned through the reference besides the result. The caller starts with 0,
    // so seeing 1000 proves that the reference is passed on unchanged.
    Divisor = 1000;
    return 0.5;
  }
};
} // namespace

TEST_F(SharesTest, BuildingComputationsRaiseUntilAnEngineIsInstalled) {
  // The engine is a global pointer, not part of the fixture, so the test first makes sure that
  // none is installed; otherwise the expected exceptions would not come.
  ASSERT_EQ(BuildingComputations, nullptr);
  QString t1, t2;
  double divisor = 0;
  EXPECT_THROW(ComputeEquipmentCoefficientK4(CurrentSection(), 0), EValuationEngineMissing);
  EXPECT_THROW(ComputeConstructionShareFromCost(CurrentSection(), 0, 1, true, t1, divisor, t2),
               EValuationEngineMissing);
  try {
    // Called a second time to read the message, which EXPECT_THROW above does not give access to.
    // If nothing were raised here the check would be skipped, but that case already fails above.
    ComputeEquipmentCoefficientK4(CurrentSection(), 0);
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" !")));
  }
  {
    TFixedComputations fixed;
    // Declared after the engine on purpose: locals are destroyed in reverse order, so the guard
    // takes the pointer back while the engine still exists. Swapped, the global would point to a
    // destroyed object for a moment.
    TBuildingComputationsGuard guard(&fixed);
    EXPECT_EQ(ComputeEquipmentCoefficientK4(CurrentSection(), 0), 1.25);
    EXPECT_EQ(ComputeConstructionShareFromCost(CurrentSection(), 0, 1, true, t1, divisor, t2), 0.5);
    EXPECT_EQ(divisor, 1000.0);
  }
  // The guard has gone with the block above and must have put back the null found at the start, so
  // tests that run later do not see this engine.
  EXPECT_EQ(BuildingComputations, nullptr);
}
