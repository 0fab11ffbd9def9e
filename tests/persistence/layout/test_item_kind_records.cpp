// The checks the build makes on the item kind records, shown on the slips a
// new kind can make: each would otherwise leave the kind priced 0 in the
// tree and the report without a word.

#include "persistence/layout/ItemKindRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ItemKindRecordChecks;
using W = TItemWriter;

constexpr TItemKindRecord kPond{.Kind = kFishPondKind,
                                .Class = "TRybnik1",
                                .Official = From(kDecree178of1994),
                                .OfficialWriter = W::PricePondByDecree,
                                .StatePropertyWriter = W::PricePondStateProperty,
                                .OfferedUnderRegime = true};

// The program's own records with the pond's replaced by Pond, or left out.
std::vector<TItemKindRecord> RecordsWithPond(const TItemKindRecord *Pond) {
  std::vector<TItemKindRecord> records;
  for (const TItemKindRecord &r : kItemKindRecords)
    if (r.Kind != kFishPondKind)
      records.push_back(r);
    else if (Pond)
      records.push_back(*Pond);
  return records;
}

TEST(ItemKindRecords, TheProgramsRecordsPassEveryCheck) {
  EXPECT_TRUE(KindsAreUnique(kItemKindRecords));
  EXPECT_TRUE(EveryWriterHasAKind(kItemKindRecords));
  EXPECT_TRUE(ValuedKindsReachAWriter(kItemKindRecords));
  EXPECT_TRUE(ValuedKindsReachAWriter(RecordsWithPond(&kPond)));
}

TEST(ItemKindRecords, TheChecksCatchTheSlipsOfANewKind) {
  TItemKindRecord noBand = kPond;
  noBand.Official = kNever;
  TItemKindRecord bandWithoutWriter = kPond;
  bandWithoutWriter.OfficialWriter = kNoWriter;
  TItemKindRecord offeredWithoutWriter{
      .Kind = kFishPondKind, .OfferedInMarket = true, .GuidelineWriter = W::PricePondByDecree};
  TItemKindRecord noKind = kPond;
  noKind.Kind = kFirstItemKind - 1;

  // The record left out: its writers are named by none.
  const std::vector<TItemKindRecord> without = RecordsWithPond(nullptr);
  EXPECT_FALSE(WriterHasAKind(without, W::PricePondByDecree));
  EXPECT_FALSE(EveryWriterHasAKind(without));
  // A writer but no decree it values under, a decree band but no writer, a
  // document type that values it where no writer is reached.
  for (const TItemKindRecord &slip : {noBand, bandWithoutWriter, offeredWithoutWriter})
    EXPECT_FALSE(ValuedKindsReachAWriter(RecordsWithPond(&slip)));
  // The kind given twice, or not a kind.
  std::vector<TItemKindRecord> twice = RecordsWithPond(&kPond);
  twice.push_back(kPond);
  EXPECT_FALSE(KindsAreUnique(twice));
  EXPECT_FALSE(KindsAreUnique(RecordsWithPond(&noKind)));
}

// A kind without a record has no window class and no writer, so neither a
// window nor a price can be made for it.
TEST(ItemKindRecords, AKindWithoutARecordHasNoWindowClass) {
  for (int kind : {kMarketRealEstateSampleKind, kOldIncomeJustificationKind})
    EXPECT_EQ(ItemKindRecord(kind), nullptr) << kind;
  EXPECT_EQ(ItemKindRecord(kFishPondKind)->Class, "TRybnik1");
}

} // namespace
