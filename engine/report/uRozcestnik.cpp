/*
 * Prices an item by looking up a writer under two keys, the dispatcher and the item kind, and
 * calling it. The kind's record gives a writer id for the dispatcher, and that id selects a slot
 * of gWriters, which RegisterItemWriter must have filled before pricing starts. Two of the
 * dispatchers turn to the official writer when the kind has none of its own.
 */
#include "engine/report/uRozcestnik.h"

#include "engine/report/uStavVypoctu.h"
#include "persistence/layout/ItemKindRecords.h"
#include "storage/engine/unErrors.h"

#include <array>
#include <cstddef>

namespace {

constexpr const char *kWriterNames[] = {
#define VALMIRA_ITEM_WRITER_NAME(Name) #Name,
    VALMIRA_ITEM_WRITERS(VALMIRA_ITEM_WRITER_NAME)
#undef VALMIRA_ITEM_WRITER_NAME
};
// Checks the length only; a name matches its id as long as the enum keeps the order of the macro
// list.
static_assert(std::size(kWriterNames) == std::size_t(kItemWriterCount));

// Filled at start-up by the writers' own modules; main thread only.
std::array<TItemPriceWriter, kItemWriterCount> gWriters;

// Having no writer is a valid result and gives 0, whereas an id with an empty slot throws, so a
// forgotten registration cannot pass for a zero price.
double CallWriter(TItemWriter Writer, int Position, int Kind, const TDataOddilu &Section) {
  if (Writer == kNoWriter)
    return 0;
  const TItemPriceWriter &writer = gWriters[std::size_t(Writer)];
  if (!writer)
    throw Exception(QStringLiteral("Výpočet ceny položky druhu %1 zatím není k dispozici !").arg(Kind));
  return writer(Position, Section);
}

using TColumn = TItemWriter TItemKindRecord::*;

// Guideline leaves the switch by break and shares the final return, which gives the function a
// result on every path.
TColumn ColumnOf(TDispatcher Dispatcher) {
  switch (Dispatcher) {
  case TDispatcher::Official:
    return &TItemKindRecord::OfficialWriter;
  case TDispatcher::StateProperty:
    return &TItemKindRecord::StatePropertyWriter;
  case TDispatcher::StatePropertyRegime:
    return &TItemKindRecord::RegimeWriter;
  case TDispatcher::Market:
    return &TItemKindRecord::MarketWriter;
  case TDispatcher::Guideline:
    break;
  }
  return &TItemKindRecord::GuidelineWriter;
}

// The writer of the kind's record in the dispatcher's own column; none for
// a kind without a record.
TItemWriter OwnWriter(TDispatcher Dispatcher, int Kind) {
  const TItemKindRecord *record = ItemKindRecord(Kind);
  return record ? record->*ColumnOf(Dispatcher) : kNoWriter;
}

// The regime and market dispatchers hand the kinds without a writer of
// their own to the official one.
bool FallsBackToOfficial(TDispatcher Dispatcher) {
  return Dispatcher == TDispatcher::StatePropertyRegime || Dispatcher == TDispatcher::Market;
}

// The fallback goes through ItemPriceByKind rather than straight to the official writer, so
// ExcludeEasements applies to it as well. It nests one level at most, since Official has no
// fallback.
double Dispatch(TDispatcher Dispatcher, int Position, int Kind, const TDataOddilu &Section) {
  const TItemWriter own = OwnWriter(Dispatcher, Kind);
  if (own == kNoWriter && FallsBackToOfficial(Dispatcher))
    return ItemPriceByKind(Position, Kind, Section);
  return CallWriter(own, Position, Kind, Section);
}

} // namespace

// A second registration under the same id replaces the first; an id outside the array throws
// std::out_of_range.
void RegisterItemWriter(TItemWriter Id, TItemPriceWriter Writer) { gWriters.at(std::size_t(Id)) = std::move(Writer); }

void ClearItemWriters() { gWriters.fill(TItemPriceWriter()); }

bool IsItemWriterRegistered(TItemWriter Id) { return bool(gWriters.at(std::size_t(Id))); }

// Id must be a real writer's id, as the index is not range-checked here.
QString ItemWriterName(TItemWriter Id) { return QString::fromLatin1(kWriterNames[std::size_t(Id)]); }

QStringList MissingItemWriters() {
  QStringList names;
  for (int i = 0; i < kItemWriterCount; ++i)
    if (!gWriters[std::size_t(i)])
      names << QString::fromLatin1(kWriterNames[i]);
  return names;
}

// Follows the same choice as Dispatch without calling anything. It ignores ExcludeEasements, so it
// can name a writer for an easement that is currently priced at 0.
TItemWriter WriterOfKind(TDispatcher Dispatcher, int Kind) {
  const TItemWriter own = OwnWriter(Dispatcher, Kind);
  return own == kNoWriter && FallsBackToOfficial(Dispatcher) ? OwnWriter(TDispatcher::Official, Kind) : own;
}

// The easement test precedes the lookup, so an excluded easement gives 0 even if its writer is not
// registered.
double ItemPriceByKind(int Position, int Kind, const TDataOddilu &Section) {
  if (Kind == kEasementKind && ExcludeEasements)
    return 0;
  return Dispatch(TDispatcher::Official, Position, Kind, Section);
}

double CenaPolozkyMajetekStatu(int Position, int Kind, const TDataOddilu &Section) {
  // Priced whatever ExcludeEasements says: the total without easements of
  // this document type keeps their deductions.
  return Dispatch(TDispatcher::StateProperty, Position, Kind, Section);
}

// Unlike CenaPolozkyMajetekStatu, this one can fall back to the official writer, and an easement
// priced that way does obey ExcludeEasements.
double CenaPolozkyMajetekStatuNova(int Position, int Kind, const TDataOddilu &Section) {
  return Dispatch(TDispatcher::StatePropertyRegime, Position, Kind, Section);
}

double CenaPolozkyTrzni(int Position, int Kind, const TDataOddilu &Section) {
  return Dispatch(TDispatcher::Market, Position, Kind, Section);
}

// No fallback here: a kind without a guideline writer is priced at 0.
double CenaPolozkySmerna(int Position, int Kind, const TDataOddilu &Section) {
  return Dispatch(TDispatcher::Guideline, Position, Kind, Section);
}
