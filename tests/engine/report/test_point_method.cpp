// The per-floor rules of the point method: element values by name, the
// floors an element counts on and the reduced counting of large areas.

#include "engine/report/uBodovaMetoda.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

TEST(PointMethod, FindNamedPointValue) {
  const std::vector<THodnotaPrvku> hodnoty = {
      {U("1.1A"), 3}, {U("Krov"), 1.5}, {U("1.1A"), 7}, {U("krb "), 2}, {U(""), 9},
  };
  const struct {
    const char *Name;
    double Value;
  } cases[] = {
      {"1.1A", 3},                // the first of two equal names
      {"Krov", 1.5}, {"KROV", 0}, // case counts
      {"1.1a", 0},   {"krb", 0},  // blanks count
      {"krb ", 2},   {"", 9},     {"chybí", 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FindNamedPointValue(hodnoty, U(c.Name)), c.Value) << c.Name;
  EXPECT_EQ(FindNamedPointValue({}, U("Krov")), 0);
}

TEST(PointMethod, ElementAppliesToFloor) {
  const struct {
    std::uint8_t Code;
    int Level;
    bool Largest;
    bool NoLevelZero;
    bool Applies;
  } cases[] = {
      {0, 0, false, false, true},  {0, 3, false, false, true}, {0, -1, false, false, true}, {1, 0, false, false, true},
      {1, 1, false, false, false}, {1, 0, true, true, true},   {2, 1, false, false, true},  {2, 0, false, false, false},
      {2, 2, true, true, false},   {3, 0, true, true, false},  {3, 1, false, false, true},  {3, 4, false, false, true},
      {4, 1, true, false, true},   {4, 2, true, false, true},  {4, 1, false, false, false}, {4, 0, true, true, false},
      {5, 0, false, false, true},  {5, 0, true, true, true},   {5, 1, false, true, true},   {5, 1, false, false, false},
      {5, 2, false, true, false},  {6, 0, true, true, false},  {6, 1, true, true, false},   {255, 1, true, true, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ElementAppliesToFloor(c.Code, c.Level, c.Largest, c.NoLevelZero), c.Applies)
        << int(c.Code) << " " << c.Level << " " << c.Largest << " " << c.NoLevelZero;
}

TEST(PointMethod, CountAreaOver80AtHalf) {
  const struct {
    double Area;
    bool Reduce;
    double Counted;
  } cases[] = {
      {80, true, 80},       {80.5, true, 80.25}, {120, true, 100}, {120, false, 120},
      {79.99, true, 79.99}, {0, true, 0},        {200, true, 140}, {80.5, false, 80.5},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(CountAreaOver80AtHalf(c.Area, c.Reduce), c.Counted) << c.Area << " " << c.Reduce;
}

TEST(PointMethod, LargestUpperFloor) {
  const struct {
    std::vector<TPodlaziBodu> Floors;
    bool Reduce;
    int Largest;
  } cases[] = {
      {{}, false, -1},
      // Level 0 never counts, however large.
      {{{0, 500}, {1, 90}, {2, 120}}, false, 2},
      {{{0, 500}}, false, -1},
      // The first of equal areas.
      {{{1, 100}, {2, 100}, {3, 99}}, false, 0},
      // Areas compared after rounding to two decimals: 100.004 equals 100.
      {{{1, 100}, {2, 100.004}}, false, 0},
      {{{1, 100}, {2, 100.006}}, false, 1},
      // Every upper area 0: no floor is chosen.
      {{{0, 80}, {1, 0}, {2, 0}}, false, -1},
      {{{1, 0}, {2, 30}}, false, 1},
      // The reduction keeps the order of areas.
      {{{1, 90}, {2, 150}}, true, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(LargestUpperFloor(cases[i].Floors, cases[i].Reduce), cases[i].Largest) << i;
}

TEST(PointMethod, HasNoLevelZeroFloor) {
  EXPECT_TRUE(HasNoLevelZeroFloor({}));
  const std::vector<TPodlaziBodu> bezSuterenu = {{1, 50}, {2, 40}};
  const std::vector<TPodlaziBodu> seSuterenem = {{1, 50}, {0, 40}};
  EXPECT_TRUE(HasNoLevelZeroFloor(bezSuterenu));
  EXPECT_FALSE(HasNoLevelZeroFloor(seSuterenem));
}

} // namespace
