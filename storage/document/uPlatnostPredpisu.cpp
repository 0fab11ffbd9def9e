#include "storage/document/uPlatnostPredpisu.h"

#include "decree/uSeznamPredpisu.h"

#include <cmath>

namespace {

template <std::size_t N, typename Day> int IdInForce(const std::array<TDatedId, N> &table, Day day) {
  for (const TDatedId &e : table)
    if (e.FirstDay <= day)
      return e.Id;
  return table.back().Id;
}

} // namespace

int DecreeIdForDate(int Methodology, double Date) {
  switch (Methodology) {
  case 1:
    return IdInForce(kDecreeDates, std::trunc(Date));
  case 2:
    return IdInForce(kRegimeDates, Date);
  case 6:
    return kGuidelineDecree.Id;
  default:
    return 0;
  }
}

int LexiconVersionForDate(int Date) { return IdInForce(kLexiconDates, Date); }

int AgriculturalDecreeForDate(int Date) { return IdInForce(kAgriculturalDecreeDates, Date); }

int EffectiveDecreeForRegime(int DecreeId, int Date) {
  if (DecreeId != kLatestRegimeId)
    return DecreeId;
  return Date == 0 ? 20120450 : DecreeIdForDate(1, Date);
}

int NormalizeRegimeDecreeId(int DecreeId) {
  switch (DecreeId) {
  case 20090460:
  case 20100364:
  case 20110387:
  case 20120450:
    return kLatestRegimeId;
  default:
    return DecreeId;
  }
}
