/*
 * Copies the constant registers row by row into fresh Qt lists, keeping their order.
 */
#include "decree/uSeznamPredpisu.h"

namespace {

// N is deduced from the argument: 29 for decrees, 5 for regimes.
template <std::size_t N> QVector<TSeznamPolozka> ToList(const std::array<TRegisterEntry, N> &table) {
  QVector<TSeznamPolozka> list;
  list.reserve(qsizetype(N));
  for (const TRegisterEntry &e : table)
    list.push_back({QString::fromUtf8(e.Name), e.Id});
  return list;
}

} // namespace

QVector<TSeznamPolozka> NaplnSeznamPredpisu() { return ToList(kDecreeRegister); }

QVector<TSeznamPolozka> NaplnSeznamZasad() { return ToList(kRegimeRegister); }
