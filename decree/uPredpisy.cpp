/*
 * Answers how the decree number in a section's settings (Vyhlaska) relates to a given decree. The
 * public predicates pass that number to three ordering helpers, which correct plain integer order
 * when a regime is in force. The named tests are fixed comparisons built on these, and nothing
 * here keeps state or changes the section.
 */
#include "decree/uPredpisy.h"

#include "decree/uIdPredpisu.h"
#include "storage/helpers/unDataOddilu.h"

namespace {

// With a regime in force, an argument in this band is a later decree whatever
// the integers say.
bool RegimeOverridesOrder(int InForce, int DecreeId) {
  // The upper bound keeps regime ids out of the band, so two regimes still compare by their
  // integers.
  return InForce >= kFirstRegimeId && DecreeId >= kDecree460of2009 && DecreeId < kFirstRegimeId;
}

bool EarlierThan(int InForce, int DecreeId) { return InForce < DecreeId || RegimeOverridesOrder(InForce, DecreeId); }

bool LaterThan(int InForce, int DecreeId) { return InForce > DecreeId && !RegimeOverridesOrder(InForce, DecreeId); }

// Exact complement of EarlierThan: one of the two holds for every pair, and equal ids count as at
// least.
bool AtLeast(int InForce, int DecreeId) { return InForce >= DecreeId && !RegimeOverridesOrder(InForce, DecreeId); }

} // namespace

bool IsCurrentDecree(const TDataOddilu &Section, int DecreeId) { return Section.Vyhlaska == DecreeId; }

bool IsDecreeEarlierThan(const TDataOddilu &Section, int DecreeId) { return EarlierThan(Section.Vyhlaska, DecreeId); }

bool IsDecreeLaterThan(const TDataOddilu &Section, int DecreeId) { return LaterThan(Section.Vyhlaska, DecreeId); }

bool IsDecreeAtLeast(const TDataOddilu &Section, int DecreeId) { return AtLeast(Section.Vyhlaska, DecreeId); }

bool IsPrinciplesRegimeInForce(const TDataOddilu &Section) { return Section.Vyhlaska >= kFirstRegimeId; }

bool HasStatePropertyRegime(const TDataOddilu &Section) { return Section.PostupUZSVM != 0; }

bool IsBrokerDocument(const TDataOddilu &Section) { return Section.Metodika == dpMakler; }

bool IsDecreeLaterThan295of1995(const TDataOddilu &Section) { return IsDecreeLaterThan(Section, kDecree295of1995); }

bool IsPondDecreeLaterThan295of1995(const TDataOddilu &Section) { return IsDecreeLaterThan295of1995(Section); }

bool IsBuildingDecreeLaterThan295of1995(const TDataOddilu &Section) { return IsDecreeLaterThan295of1995(Section); }

// Both ends are open: 295/1995 itself and 441/2013 itself fail.
bool IsDecreeBetween295of1995And441of2013(const TDataOddilu &Section) {
  return IsDecreeLaterThan(Section, kDecree295of1995) && IsDecreeEarlierThan(Section, kDecree441of2013);
}

bool IsDecreeAtLeast441of2013(const TDataOddilu &Section) { return IsDecreeAtLeast(Section, kDecree441of2013); }

bool IsBuildingDecreeAtLeast441of2013(const TDataOddilu &Section) { return IsDecreeAtLeast441of2013(Section); }

bool IsDecreeFrom338of2001Before441of2013(const TDataOddilu &Section) {
  return IsDecreeAtLeast(Section, kDecree338of2001) && IsDecreeBetween295of1995And441of2013(Section);
}

bool IsDecreeAtLeast3of2008NoRegime(const TDataOddilu &Section) {
  // A regime in force can pass the first test on its number, so regimes are excluded separately.
  return IsDecreeAtLeast(Section, kDecree3of2008) && !IsPrinciplesRegimeInForce(Section);
}
