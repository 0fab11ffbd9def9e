/*
 * Prices one item or a whole section recursively. ComputeItemPrice opens the item's table, reads
 * its attributes, pushes it on PricingStack and dispatches to the writer family of its section's
 * document type; a writer that prices a referenced item comes back through the same entry.
 * SectionPrice sums the top-level items through that entry too. The depth, the stack, the pricing
 * section and the currency are held by scope objects, so an exception from a nested item unwinds
 * them as well.
 */
#include "engine/report/uCenaPolozky.h"

#include "decree/uPredpisy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "persistence/layout/ItemKindRecords.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <optional>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

constexpr int kStackGrowth = 256;

// The section whose items are priced now: the section of the item whose
// writer runs, or the section being summed. An excluded item of it prices
// 0; an item of another section is priced even when excluded there.
int gPricingSectionId = -1;

class TDepthGuard {
public:
  TDepthGuard() { ++PricingDepth; }
  ~TDepthGuard() { --PricingDepth; }
  TDepthGuard(const TDepthGuard &) = delete;
  TDepthGuard &operator=(const TDepthGuard &) = delete;
};

class TStackEntry {
public:
  TStackEntry(int Position, int Kind) {
    // The vector only grows here, in steps of 256; PricingStackCount tells how many entries are
    // live. With size 256 and count 256 it becomes 512.
    if (PricingStack.size() <= PricingStackCount)
      PricingStack.resize(PricingStackCount + kStackGrowth);
    PricingStack[PricingStackCount] = {Position, Kind};
    ++PricingStackCount;
  }
  ~TStackEntry() { --PricingStackCount; }
  TStackEntry(const TStackEntry &) = delete;
  TStackEntry &operator=(const TStackEntry &) = delete;
};

[[noreturn]] void RaiseCycle() {
  QString name;
  // Names the item on top of the stack, the one whose reference closes the loop. When A refers to
  // B and B back to A, the message names B, where the reference has to be changed.
  ReadItemName(PricingStack[PricingStackCount - 1].Kde, name);
  throw Exception(QStringLiteral("Byla zjištěna cyklická závislost mezi položkami při výpočtu ceny položky \"%1\". "
                                 "Pro správný výpočet ceny stavby je třeba upravit odkaz na položku !")
                      .arg(name));
}

// The sum of the valuation items at the top of the section's tree; items
// that another item refers to are priced by it, not a second time here.
double SectionPrice(int SectionId) {
  // Makes this section the one whose exclusions apply while its items are summed, even when
  // another section is loaded.
  const TValueGuard<int> pricing(gPricingSectionId, SectionId);
  TStringList pairs;
  BuildSectionItemTree(pairs, SectionId);
  double result = 0;
  // The list holds pairs: the even entry carries the level, the odd one after it the item's
  // position. A level other than 0 is a nested item and is skipped.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    if (pairs.Objects(i) != 0)
      continue;
    const int child = pairs.Objects(i + 1);
    if (IsValuationItemKind(ReadTableKind(child)))
      result += ComputeItemPrice(child, -1, true);
  }
  return result;
}

// The settings of the section an item belongs to: the loaded section's are
// the shell's current ones, another's are read from the document.
TDataOddilu SettingsOfSection(int SectionId) {
  if (SectionId == LoadedSectionId)
    return CurrentSection();
  TDataOddilu settings;
  // Makes the project table the current one, so attributes of an item must be read before this
  // function is called.
  OpenProjectTable(Engine());
  ReadSectionSettings(Engine(), SectionId, settings);
  return settings;
}

// The dispatcher of the section's document type; none for the types under
// which nothing is priced.
std::optional<TDispatcher> SectionDispatcher(const TDataOddilu &Section) {
  switch (Section.Metodika) {
  case dpUredni:
    return TDispatcher::Official;
  case dpMajetekStatu:
    return HasStatePropertyRegime(Section) ? TDispatcher::StatePropertyRegime : TDispatcher::StateProperty;
  case dpTrzni:
  case dpMakler:
    return TDispatcher::Market;
  case dpSmernaHodnota:
    return TDispatcher::Guideline;
  default:
    return std::nullopt;
  }
}

double DispatchByDocumentType(int Position, int Kind, const TDataOddilu &Section) {
  const std::optional<TDispatcher> dispatcher = SectionDispatcher(Section);
  if (!dispatcher)
    return 0;
  switch (*dispatcher) {
  case TDispatcher::Official:
    return ItemPriceByKind(Position, Kind, Section);
  case TDispatcher::StateProperty:
    return CenaPolozkyMajetekStatu(Position, Kind, Section);
  case TDispatcher::StatePropertyRegime:
    return CenaPolozkyMajetekStatuNova(Position, Kind, Section);
  case TDispatcher::Market:
    return CenaPolozkyTrzni(Position, Kind, Section);
  case TDispatcher::Guideline:
    break;
  }
  return CenaPolozkySmerna(Position, Kind, Section);
}

// From is inclusive and Until exclusive, and 0 leaves that side open. A band with From = 0 and a
// given Until holds for every decree earlier than Until.
bool DecreeBandHolds(const TDecreeBand &Band, const TDataOddilu &Section) {
  return Band.Valued && (Band.From == 0 || IsDecreeAtLeast(Section, Band.From)) &&
         (Band.Until == 0 || IsDecreeEarlierThan(Section, Band.Until));
}

} // namespace

double ComputeItemPrice(int Position, int SectionId, bool ApplyExclusion) {
  if (SectionId >= 0)
    return SectionPrice(SectionId);
  if (Position < 0)
    return 0;

  // Only positions still being priced are on the stack, so an item referred to twice in succession
  // is no cycle. The test must come before the push below, or the item would find itself.
  for (int i = 0; i < PricingStackCount; ++i)
    if (PricingStack[i].Kde == Position)
      RaiseCycle();

  TDepthGuard depth;
  const int kind = OpenTableGetTag(Position);
  // Read now: the section switch below opens the project table.
  const bool counted = IsItemCounted();
  const int sign = GetItemSign();
  const int itemSection = Engine().ReadInteger(kItemSectionIdent, 0);

  TStackEntry entry(Position, kind);

  const TDataOddilu section = SettingsOfSection(itemSection);
  if (!IsItemKindAllowed(kind, section))
    return 0;
  // Compares with the section priced outside this call, so it must precede the guard below. After
  // the guard the two sections would always be equal, and an excluded item reached from another
  // section would price 0 too.
  if (itemSection == PricingSectionId() && ApplyExclusion && !counted)
    return 0;
  const TValueGuard<int> pricing(gPricingSectionId, itemSection);
  const TItemCurrencyScope currency(section);

  // Filled only when empty: the outermost item sets the name and the items it refers to leave it
  // alone. Callers clear it before each item they write.
  if (CurrentReportItemName.isEmpty())
    ReadItemName(Position, CurrentReportItemName);

  double result = DispatchByDocumentType(Position, kind, section);
  // The sign applies to the finished price, so a nested price arrives at its caller already
  // signed: 250 with sign -1 returns -250.
  if (sign < 0)
    result *= -1.0;
  return result;
}

int PricingSectionId() { return gPricingSectionId >= 0 ? gPricingSectionId : LoadedSectionId; }

bool IsItemCounted() { return Engine().ReadBoolean(kItemCountedIdent, true); }

int GetItemSign() { return Engine().ReadInteger(kItemSignIdent, 1); }

bool IsItemKindAllowed(int Kind, const TDataOddilu &Section) {
  const TItemKindRecord *record = ItemKindRecord(Kind);
  if (!record)
    return false;
  if (record->Everywhere)
    return true;
  const std::optional<TDispatcher> dispatcher = SectionDispatcher(Section);
  if (!dispatcher)
    // Nothing is valued under the other document types.
    return false;
  switch (*dispatcher) {
  case TDispatcher::Official:
    return DecreeBandHolds(record->Official, Section);
  case TDispatcher::StateProperty:
    return record->StatePropertyWriter != kNoWriter;
  case TDispatcher::StatePropertyRegime:
    // The offered flag alone is enough, so a kind can be allowed here although it has no writer
    // under this dispatcher. The market case below works the same way.
    return record->RegimeWriter != kNoWriter || record->OfferedUnderRegime;
  case TDispatcher::Market:
    return record->MarketWriter != kNoWriter || record->OfferedInMarket;
  case TDispatcher::Guideline:
    break;
  }
  return record->GuidelineWriter != kNoWriter;
}

TItemWriter ItemKindWriter(int Kind) {
  const std::optional<TDispatcher> dispatcher = SectionDispatcher(CurrentSection());
  return dispatcher ? WriterOfKind(*dispatcher, Kind) : kNoWriter;
}

bool IsTopLevelItemNode(const TPolozkaStromu &Node) {
  // Callers rely on this side effect: IsItemCounted reads the current table right after this test.
  OpenTableGetTag(Node.FPozicePolozky);
  return Node.FUroven == 0;
}
