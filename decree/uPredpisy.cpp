#include "decree/uPredpisy.h"

#include "decree/uIdPredpisu.h"
#include "storage/helpers/unGlobals.h"

namespace {

// With a regime in force, an argument in this band is a later decree whatever
// the integers say.
bool RegimeOverridesOrder(int decreeId) {
  return CurrentDecreeId >= kFirstRegimeId && decreeId >= kDecree460of2009 && decreeId < kFirstRegimeId;
}

} // namespace

bool IsCurrentDecree(int DecreeId) { return CurrentDecreeId == DecreeId; }

bool IsDecreeEarlierThan(int DecreeId) { return CurrentDecreeId < DecreeId || RegimeOverridesOrder(DecreeId); }

bool IsDecreeLaterThan(int DecreeId) { return CurrentDecreeId > DecreeId && !RegimeOverridesOrder(DecreeId); }

bool IsDecreeAtLeast(int DecreeId) { return CurrentDecreeId >= DecreeId && !RegimeOverridesOrder(DecreeId); }

bool IsPrinciplesRegimeInForce() { return CurrentDecreeId >= kFirstRegimeId; }

bool HasStatePropertyRegime() { return CurrentRegimeId != 0; }

bool IsBrokerDocument() { return CurrentDocumentType == dpMakler; }

bool IsDecreeLaterThan295of1995() { return IsDecreeLaterThan(kDecree295of1995); }

bool IsPondDecreeLaterThan295of1995() { return IsDecreeLaterThan295of1995(); }

bool IsBuildingDecreeLaterThan295of1995() { return IsDecreeLaterThan295of1995(); }

bool IsDecreeBetween295of1995And441of2013() {
  return IsDecreeLaterThan(kDecree295of1995) && IsDecreeEarlierThan(kDecree441of2013);
}

bool IsDecreeAtLeast441of2013() { return IsDecreeAtLeast(kDecree441of2013); }

bool IsBuildingDecreeAtLeast441of2013() { return IsDecreeAtLeast441of2013(); }

bool IsDecreeFrom338of2001Before441of2013() {
  return IsDecreeAtLeast(kDecree338of2001) && IsDecreeBetween295of1995And441of2013();
}

bool IsDecreeAtLeast3of2008NoRegime() { return IsDecreeAtLeast(kDecree3of2008) && !IsPrinciplesRegimeInForce(); }
