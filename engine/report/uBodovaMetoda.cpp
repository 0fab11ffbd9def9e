/*
 * Holds the stateless rules by which the point method decides what counts on a floor. The caller
 * first finds the largest upper floor and whether level 0 is missing, then passes both answers as
 * flags to the test made for each element.
 */
#include "engine/report/uBodovaMetoda.h"

#include "storage/helpers/unFormat.h"

#include <algorithm>

double FindNamedPointValue(std::span<const THodnotaPrvku> Values, const QString &Name) {
  const auto it = std::ranges::find(Values, Name, &THodnotaPrvku::Name);
  return it == Values.end() ? 0 : it->Value;
}

bool ElementAppliesToFloor(std::uint8_t Code, int Level, bool IsLargestUpperFloor, bool NoLevelZeroFloor) {
  switch (Code) {
  case fpKazde:
    return true;
  case fpSuteren:
    return Level == 0;
  case fpPrizemi:
    return Level == 1;
  case fpNadzemni:
    return Level > 0;
  case fpNejvetsi:
    return Level > 0 && IsLargestUpperFloor;
  case fpNejnizsi:
    // Without a level 0 floor, level 1 takes over as the lowest; with one, level 1 does not match.
    return Level == 0 || (Level == 1 && NoLevelZeroFloor);
  default:
    return false;
  }
}

double CountAreaOver80AtHalf(double Area, bool Reduce) {
  if (Reduce && Area > 80)
    return 80 + (Area - 80) * 0.5;
  return Area;
}

int LargestUpperFloor(std::span<const TPodlaziBodu> Floors, bool Reduce) {
  int nejvetsi = -1;
  double plocha = 0;
  for (std::size_t i = 0; i < Floors.size(); ++i) {
    if (Floors[i].Level <= 0)
      continue;
    const double p = CountAreaOver80AtHalf(RoundToDecimals(2, Floors[i].Area), Reduce);
    if (p > plocha) {
      plocha = p;
      nejvetsi = static_cast<int>(i);
    }
  }
  return nejvetsi;
}

bool HasNoLevelZeroFloor(std::span<const TPodlaziBodu> Floors) {
  return std::ranges::none_of(Floors, [](const TPodlaziBodu &f) { return f.Level == 0; });
}
