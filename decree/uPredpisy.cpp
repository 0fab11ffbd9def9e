#include "decree/uPredpisy.h"

#include "storage/helpers/unGlobals.h"

namespace {

// With a regime in force, an argument in this band is a later decree whatever
// the integers say.
bool RegimeOverridesOrder(int decreeId) {
  return CurrentDecreeId >= kFirstRegimeId && decreeId >= kRegimeBandStartId && decreeId < kFirstRegimeId;
}

} // namespace

bool IsCurrentDecree(int DecreeId) { return CurrentDecreeId == DecreeId; }

bool IsDecreeEarlierThan(int DecreeId) { return CurrentDecreeId < DecreeId || RegimeOverridesOrder(DecreeId); }

bool IsDecreeLaterThan(int DecreeId) { return CurrentDecreeId > DecreeId && !RegimeOverridesOrder(DecreeId); }

bool IsDecreeAtLeast(int DecreeId) { return CurrentDecreeId >= DecreeId && !RegimeOverridesOrder(DecreeId); }

bool IsPrinciplesRegimeInForce() { return CurrentDecreeId >= kFirstRegimeId; }

bool HasStatePropertyRegime() { return CurrentRegimeId != 0; }

bool IsBrokerDocument() { return CurrentDocumentType == 5; }

bool IsDecreeLaterThan295of1995() { return IsDecreeLaterThan(19950295); }

bool IsPondDecreeLaterThan295of1995() { return IsDecreeLaterThan295of1995(); }

bool IsBuildingDecreeLaterThan295of1995() { return IsDecreeLaterThan295of1995(); }

bool IsDecreeBetween295of1995And441of2013() { return IsDecreeLaterThan(19950295) && IsDecreeEarlierThan(20130441); }

bool IsDecreeAtLeast441of2013() { return IsDecreeAtLeast(20130441); }

bool IsBuildingDecreeAtLeast441of2013() { return IsDecreeAtLeast441of2013(); }

bool IsDecreeFrom338of2001Before441of2013() {
  return IsDecreeAtLeast(20010338) && IsDecreeBetween295of1995And441of2013();
}

bool IsDecreeAtLeast3of2008NoRegime() { return IsDecreeAtLeast(20080003) && !IsPrinciplesRegimeInForce(); }
