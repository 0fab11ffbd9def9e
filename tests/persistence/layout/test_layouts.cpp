// The item-table layouts hold for the writers: every value a kind's writer
// reads from the item's own table is an entry of the kind's layout at that
// cell, read with the layout's default or, where the layout says so, as
// required. A writer and a window that read the same table cannot disagree.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/land/uZemedelskyPozemek.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/market/uTrzniVynosy.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/vegetation/uVegetace.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/layout/uBytRozvrzeni.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "persistence/layout/uLesniPozemekRozvrzeni.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"
#include "persistence/layout/uOkrasneRozvrzeni.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/layout/uOvocneZjedRozvrzeni.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"
#include "persistence/layout/uZemedelsky2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/buildings/BuildingItems.h"
#include "tests/engine/buildings/PointBuildingItems.h"
#include "tests/engine/market/MarketTestSupport.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/CostBuildingTables.h"
#include "tests/support/DataFile.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QtEndian>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Prices sample items while a hook in the storage engine records the reads of one table, then
// holds these reads against the layout of the item's kind. ReadsHoldLayout looks both ways: for a
// read that the layout does not have, and for a layout entry that was neither read nor named by
// the case as unread. The hook, the traced id and the list of reads are global, so one trace runs
// at a time. The kinds checked are gathered as well, and an environment reports after a full run
// those that no case covered.
struct TRecordedRead {
  int Ident;
  TIdentType Type;
  int Col;
  int Row;
  bool Required;
  double DefaultNumber;
  QByteArray DefaultString;
  // The tag of the table read; 0 for a read a test makes up.
  int Kind = 0;
};

// The reads of the table with this id; -1 records none.
int TracedTableId = -1;
// Filled by RecordRead and emptied only when the next TReadTraceGuard is made. The reads therefore
// outlive their guard, and the text part case compares them after its guard has gone.
std::vector<TRecordedRead> TracedReads;
// The kinds whose reads of complete samples a case held against their layout.
std::set<int> CheckedKinds;

// The kind of the current table: its tag, or the further kind of its class
// that its table names in the paragraph's kind (a rental house and land is
// a table of the rental house). Looked up in the bytes, so that the trace
// reads nothing of its own.
int KindOfTable(const TVAIOEngine &Engine) {
  // The tag alone does not settle the kind: a class with a further kind stores both under one tag,
  // and the difference is in an entry of the table.
  const int tag = Engine.TableTag();
  const TItemWindowClass *c = ItemWindowClassOfKind(tag);
  // With no class for the tag, or a class without a further kind, there is nothing to tell apart
  // and the bytes need not be walked.
  if (!c || c->OtherKind == 0)
    return tag;
  const std::uint8_t *table = Engine.Table().data();
  // The entries follow one another from the start of the table. The walk ends when fewer bytes
  // than one entry header are left.
  for (int pos = 0; Engine.TableSize() - pos >= kEntryHeaderSize;) {
    // Header fields are little-endian 32-bit integers counted from the start of the entry: the
    // length at 0, the id at 4, the cell at 8 and 12, the type at 16. The value follows the
    // header.
    const auto field = [&](int At) { return qFromLittleEndian<std::int32_t>(table + pos + At); };
    // A length below the header's own size would leave pos in place or move it back, and the loop
    // might never end. The walk gives up here and the tag is the answer.
    if (field(0) < kEntryHeaderSize)
      break;
    // The entry counts only as an integer in cell (0, 0). For the class with the kinds 1015 and
    // 1046, a table tagged 1015 that stores 1046 here is taken as 1046; with another number stored
    // it stays 1015.
    if (field(4) == kParagraphKindIdent && field(8) == 0 && field(12) == 0 && field(16) == itInteger)
      return field(kEntryHeaderSize) == c->OtherKind ? c->OtherKind : tag;
    // The length includes the header, so adding it leads straight to the next entry.
    pos += field(0);
  }
  // The table names no paragraph kind, so it is of the kind its tag says.
  return tag;
}

// The engine calls this through ReadTrace. Reads of other tables are dropped, because a writer may
// follow references to other items whose reads belong to other layouts.
void RecordRead(const TVAIOEngine &Engine, const TEngineRead &Read) {
  if (Engine.TableID() != TracedTableId)
    return;
  // DefaultString may be null, for a read that has no text default, and is then kept as an empty
  // byte array. The kind is worked out anew for each read, from the table that is current at that
  // moment.
  TracedReads.push_back({Read.Ident, Read.Type, Read.Col, Read.Row, Read.Required, Read.DefaultNumber,
                         Read.DefaultString ? *Read.DefaultString : QByteArray(), KindOfTable(Engine)});
}

// Switches the recording on for one table during the life of the object, also when the pricing
// leaves by an exception. Two guards must not overlap: the end of either one removes the hook for
// both, and the start of the second empties the list of the first.
class TReadTraceGuard {
public:
  // The id is set and the old reads are dropped before the hook goes in, so that nothing is
  // recorded under the previous id.
  explicit TReadTraceGuard(int TableId) {
    TracedTableId = TableId;
    TracedReads.clear();
    TVAIOEngine::ReadTrace = RecordRead;
  }
  // The hook is removed before the id is reset. TracedReads is left as it is for the caller to
  // use.
  ~TReadTraceGuard() {
    TVAIOEngine::ReadTrace = nullptr;
    TracedTableId = -1;
  }
};

// Tells which value types may be stored in an entry of the given form. One cell can hold several
// values under one id, told apart by their type: a choice keeps its text beside its index. A read
// of a type that the form does not store is no read of that entry.
bool FormStores(TStoredForm Form, TIdentType Type) {
  switch (Form) {
  case TStoredForm::Text:
  case TStoredForm::StringField:
  case TStoredForm::Description:
  case TStoredForm::RichText:
    return Type == itString;
  case TStoredForm::TextNumber:
    // A typed number is kept twice, as the text the user wrote and as the value, for example "1/2"
    // and 0.5. Either may be read.
    return Type == itString || Type == itDouble;
  case TStoredForm::TextIndex:
  case TStoredForm::TextCode:
    // The text of the choice and the integer behind it. A double is left out here, and is accepted
    // only for the form with a code value below.
    return Type == itString || Type == itInteger;
  case TStoredForm::TextIndexCodeValue:
    // All of text, index and code value are stored, as string, integer and double.
    return true;
  case TStoredForm::Checked:
  case TStoredForm::RadioPair:
  case TStoredForm::Radio:
  case TStoredForm::Index:
  case TStoredForm::Measure:
    // One integer. A number that belongs to a box, under the same id and in the same cell, is an
    // entry of its own with another form, so a double must not match the box.
    return Type == itInteger;
  case TStoredForm::Grid:
  case TStoredForm::Photos:
  case TStoredForm::Custom:
    // Grids, photos and custom fields mix types in their cells, so the type says nothing about
    // them.
    return true;
  }
  // Reached only by a form that has no case above. It then stores nothing, so that each read of it
  // shows as a mismatch instead of passing.
  return false;
}

// What a read of Entry must pass: required or its default.
QString ReadDisagreement(const TLayoutEntry &E, const TRecordedRead &R) {
  // An entry that covers many cells has no single default to compare, so a read that falls into it
  // is accepted as it is.
  if (E.AnyCell())
    return {};
  // The code value of a choice has no default in the layout: the windows never read it.
  const bool required = E.Required || (E.Form == TStoredForm::TextIndexCodeValue && R.Type == itDouble);
  // A value that some pricing steps cannot do without may be read by others
  // with the window's default.
  if (R.Required && !required && !E.RequiredForValuation)
    return QStringLiteral("read as required, the layout has a default");
  // The reverse has no exception. RequiredForValuation allows a required read of a value that has
  // a default, but it never asks for one. A value that the layout requires must not be given a
  // default by a writer, which would price an item with the value missing.
  if (!R.Required && required)
    return QStringLiteral("read with a default, the layout has none");
  // A required read carries no default, so nothing is left to compare.
  if (R.Required)
    return {};
  // Only the default that belongs to the type read is compared; the record's other default field
  // has no meaning for it.
  switch (R.Type) {
  case itString:
    // The read passes its default in code page 1250, while the layout holds UTF-8. The layout's
    // text is converted before the comparison, or each default with a Czech letter would seem to
    // differ.
    if (R.DefaultString != ToCp1250(QString::fromUtf8(E.DefaultText)))
      return QStringLiteral("default text \"%1\", the layout's \"%2\"")
          .arg(FromCp1250(R.DefaultString), QString::fromUtf8(E.DefaultText));
    return {};
  case itInteger:
    // The record keeps integer defaults as a double too. Small whole numbers such as -1 or 0 are
    // exact in it, so the plain comparison holds.
    if (R.DefaultNumber != E.DefaultInteger)
      return QStringLiteral("default %1, the layout's %2").arg(R.DefaultNumber).arg(E.DefaultInteger);
    return {};
  case itDouble:
    // Compared without a tolerance: a writer that passes 5 where the layout has 0 is reported, and
    // so would be the smallest difference in the way the two are written.
    if (R.DefaultNumber != E.DefaultNumber)
      return QStringLiteral("default %1, the layout's %2").arg(R.DefaultNumber).arg(E.DefaultNumber);
    return {};
  }
  // Another type has no default to compare and counts as agreeing. Whether the entry stores the
  // type at all is settled earlier, by ReadsEntry.
  return {};
}

// Whether Read is of Entry's value: its id at its cell (at any cell of a
// grid or frame), of a type the entry stores.
bool ReadsEntry(const TLayoutEntry &Entry, const TRecordedRead &Read) {
  // The type is part of the match. Two entries may share id and cell, as the box and the value of
  // the obsolescence do, and only the type read tells which of them was meant. The entry itself
  // decides about the id, since a row's adjustment list is stored under an id that differs from
  // the entry's own.
  return Entry.HoldsIdent(Read.Ident) && (Entry.AnyCell() || (Entry.Col == Read.Col && Entry.Row == Read.Row)) &&
         FormStores(Entry.Form, Read.Type);
}

// One line per read that the layout does not hold; empty when all agree.
QStringList LayoutMismatches(const TItemLayout &Layout, const std::vector<TRecordedRead> &Reads) {
  // Collects all the disagreements instead of stopping at the first, so that one run shows
  // everything a changed writer or layout has broken.
  QStringList found;
  // Every way a cell is read, not only the first.
  std::set<std::tuple<int, int, int, int, bool, double, QByteArray>> seen;
  // The reads come pooled from many pricings, so the same cell turns up again and again.
  for (const TRecordedRead &r : Reads) {
    // The item's section, kept by the store itself, and its name, which the
    // heading reads as required and the tree, references and recapitulation
    // with an empty default.
    if (r.Ident == kItemSectionIdent || r.Ident == kItemNameIdent)
      continue;
    // The whole manner of the read is the key, not the cell alone. A cell read as required by one
    // writer and with a default by another gives two keys and is judged twice, while a hundred
    // equal reads give one line at most.
    if (!seen.insert({r.Ident, int(r.Type), r.Col, r.Row, r.Required, r.DefaultNumber, r.DefaultString}).second)
      continue;
    const TLayoutEntry *entry = nullptr;
    // The first entry that fits decides, and the read is held to its default. Where entries
    // overlap, their order in the layout matters.
    for (const TLayoutEntry &e : Layout.Entries)
      if (ReadsEntry(e, r)) {
        entry = &e;
        break;
      }
    // The type is printed as the number of its enumerator, since one cell may hold several types.
    const QString where = QStringLiteral("%1 (%2, %3) type %4").arg(r.Ident).arg(r.Col).arg(r.Row).arg(int(r.Type));
    // No entry fits: the writer reads an id, a cell or a type that the layout does not know, and
    // there is no default to compare it with.
    if (!entry) {
      found << where + QStringLiteral(": not an entry of ") + QString::fromLatin1(Layout.ClassName);
      continue;
    }
    // The entry exists; what remains is whether the read treats a missing value as the layout
    // does.
    const QString disagreement = ReadDisagreement(*entry, r);
    if (!disagreement.isEmpty())
      found << where + QStringLiteral(": ") + disagreement;
  }
  return found;
}

// Entries are copied and passed by value, so they are told apart by content and not by address.
// The form is needed because a box and its number may share id and cell. Defaults are no part of
// the identity.
bool SameEntry(const TLayoutEntry &A, const TLayoutEntry &B) {
  return A.Ident == B.Ident && A.Form == B.Form && A.Col == B.Col && A.Row == B.Row;
}

// Includes the form, without which the box and the value of one id would print alike and a message
// could not say which of them was missed.
QString EntryName(const TLayoutEntry &E) {
  return QStringLiteral("%1 (%2, %3) form %4").arg(E.Ident).arg(E.Col).arg(E.Row).arg(int(E.Form));
}

// Whether some read touches Entry. The slots of a reference combo share the
// id and tell apart by the row alone.
bool EntryRead(const TItemLayout &Layout, const TLayoutEntry &Entry, const std::vector<TRecordedRead> &Reads) {
  // An entry that takes any cell would accept the read of one slot for all the slots of its id.
  // With more than one custom entry of the id, the row must therefore match as well: with slots 0
  // and 1, a read in row 1 touches only the second. The list's count in row -1 then touches
  // neither. A single custom entry is touched by a read in any row.
  const bool bySlot = Entry.Form == TStoredForm::Custom &&
                      std::count_if(Layout.Entries.begin(), Layout.Entries.end(), [&](const TLayoutEntry &e) {
                        return e.Form == TStoredForm::Custom && e.Ident == Entry.Ident;
                      }) > 1;
  // A single read is enough, whatever its default; whether that default is right is the business
  // of LayoutMismatches.
  return std::any_of(Reads.begin(), Reads.end(),
                     [&](const TRecordedRead &r) { return ReadsEntry(Entry, r) && (!bySlot || r.Row == Entry.Row); });
}

// An entry a test names as never read by its writers: the one given, or
// every entry of an id.
struct TNotRead {
  // Left implicit, like the constructor below, so that a case can write ids and layout entries
  // side by side in one braced list.
  TNotRead(int AIdent) : Ident(AIdent) {}
  // The id is kept beside the entry only for the message about a name that the layout lacks.
  TNotRead(const TLayoutEntry &AEntry) : Ident(AEntry.Ident), Entry(AEntry) {}
  // An id names each entry that carries it, an entry only itself. Naming the obsolescence by its
  // id covers both the box and the value; naming TMoralniOpotrebeniRozvrzeni::Hodnota leaves the
  // box to be checked.
  bool Names(const TLayoutEntry &E) const { return Entry ? SameEntry(*Entry, E) : E.Ident == Ident; }
  int Ident;
  std::optional<TLayoutEntry> Entry;
};

// The converse of LayoutMismatches, for the reads of complete samples: one
// line per entry of Layout that no read touched and NotRead does not name
// (a writer that stops before its own field), and per entry NotRead names
// that a read touched after all or that the layout lacks.
QStringList UnreadEntries(const TItemLayout &Layout, const std::vector<TRecordedRead> &Reads,
                          const std::vector<TNotRead> &NotRead) {
  // Works in two passes: over the layout, for entries nobody read, and over the names, for those
  // that do not hold.
  QStringList found;
  const auto named = [&](const TLayoutEntry &e) {
    return std::any_of(NotRead.begin(), NotRead.end(), [&](const TNotRead &n) { return n.Names(e); });
  };
  // An entry is reported if it is neither exempt, nor named, nor touched by a read. The name and
  // the section are exempt here as they are in LayoutMismatches.
  for (const TLayoutEntry &e : Layout.Entries)
    // The name is the heading's, and the section the store's own.
    if (e.Ident != kItemNameIdent && e.Ident != kItemSectionIdent && !named(e) && !EntryRead(Layout, e, Reads))
      found << EntryName(e) + QStringLiteral(": never read");
  // This pass keeps the lists of exceptions true. When a writer begins to read a field that is
  // named, or the layout loses it, the case fails until the name is taken out.
  for (const TNotRead &n : NotRead) {
    bool entry = false;
    // The loop goes on after a match, because an id may name several entries. Each one that was
    // read gives a line of its own.
    for (const TLayoutEntry &e : Layout.Entries)
      if (n.Names(e)) {
        entry = true;
        if (EntryRead(Layout, e, Reads))
          found << EntryName(e) + QStringLiteral(": read, though named as never read");
      }
    // Not one entry fits the name, so a mistyped id or one of another kind is reported as well.
    if (!entry)
      found << QStringLiteral("%1: not an entry of %2").arg(n.Ident).arg(QString::fromLatin1(Layout.ClassName));
  }
  return found;
}

// The reads of complete samples hold Layout both ways: every read is one of
// its entries, and every entry but those of NotRead is read.
::testing::AssertionResult ReadsHoldLayout(const TItemLayout &Layout, const std::vector<TRecordedRead> &Reads,
                                           const std::vector<TNotRead> &NotRead) {
  // Notes the kinds for the check at the end of the run. A read that a test made up has the kind 0
  // and proves nothing about a writer. The kinds are noted before the comparison, so a case that
  // fails is not reported a second time as a kind without a case.
  for (const TRecordedRead &r : Reads)
    if (r.Kind != 0)
      CheckedKinds.insert(r.Kind);
  // Both directions go into one message, each finding on its own line.
  const QStringList found = LayoutMismatches(Layout, Reads) + UnreadEntries(Layout, Reads, NotRead);
  if (found.isEmpty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << found.join('\n').toStdString();
}

// ---------------------------------------------------------------- the checker itself

TEST(LayoutMismatches, AReadOutsideTheLayoutOrWithAnotherDefaultIsFound) {
  // The building's layout serves as the example because it has a box, a typed number, a choice
  // with a code value and a table.
  const TItemLayout &budova = *ItemLayoutOfKind(kBuildingKind);
  // Makes a read of cell (0, 0). The two cases about another cell are written out in full at the
  // end of the list.
  const auto read = [](int Ident, TIdentType Type, bool Required, double Default = 0, QByteArray Text = {}) {
    return TRecordedRead{Ident, Type, 0, 0, Required, Default, Text};
  };
  // Each row is one read and whether it must pass. The box for missing foundations has the layout
  // default 1: a read with the default 1 agrees, while a required read and one with the default 0
  // do not. A read at (2, 5) of the floors table passes because a grid takes any cell; the radon
  // box read at (1, 0) does not.
  const struct {
    TRecordedRead Read;
    bool Agrees;
  } cases[] = {
      {read(kWithoutFoundationsIdent, itInteger, false, 1), true},
      {read(kWithoutFoundationsIdent, itInteger, true), false}, // the box's missing value ticks it
      {read(kWithoutFoundationsIdent, itInteger, false, 0), false},
      {read(kKpAdjustmentIdent, itString, false, 0, "0"), true},
      {read(kKpAdjustmentIdent, itString, false, 0, ""), false},
      {read(kBuildingTypeIdent, itDouble, true), true}, // the code value
      {read(kBuildingTypeIdent, itInteger, false, -1), true},
      {read(kBuildingTypeIdent, itInteger, false, 0), false},
      {read(kRoofIdent, itInteger, false, -1), false}, // the building has no roof choice
      {read(kRadonIdent, itDouble, false), false},     // a check box has no number
      // The linear wear stops without the age; other steps take the window's 0.
      {read(kAgeIdent, itDouble, true), true},
      {read(kAgeIdent, itDouble, false, 0), true},
      {read(kAgeIdent, itDouble, false, 5), false},
      {{kFloorsTableIdent, itDouble, 2, 5, false, 0, {}}, true},
      {{kRadonIdent, itInteger, 1, 0, false, 0, {}}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Read.Ident);
    // Each read is passed alone, so that the verdict is its own. Rows marked false must give a
    // mismatch, so a checker that accepted everything would fail here.
    EXPECT_EQ(LayoutMismatches(budova, {c.Read}).isEmpty(), c.Agrees)
        << LayoutMismatches(budova, {c.Read}).join('\n').toStdString();
  }
}

// One read of each entry of Layout at its cell, of a type it stores, but for
// the entry Left.
std::vector<TRecordedRead> ReadsOfEveryEntryBut(const TItemLayout &Layout, const TLayoutEntry &Left) {
  // Gives the reads of an ideal writer that forgets exactly one field.
  std::vector<TRecordedRead> reads;
  for (const TLayoutEntry &e : Layout.Entries) {
    // The tests pass an empty entry to leave out nothing, which works as long as no entry of the
    // layout equals a default-made one in id, form and cell.
    if (SameEntry(e, Left))
      continue;
    // Takes the first type that fits in the order integer, double, string. For the obsolescence
    // this gives an integer for the box and a double for its value, so leaving out one is not
    // hidden by the read of the other.
    const TIdentType type = FormStores(e.Form, itInteger)  ? itInteger
                            : FormStores(e.Form, itDouble) ? itDouble
                                                           : itString;
    // The default given here need not agree with the layout, because UnreadEntries looks only at
    // id, cell and type.
    reads.push_back({e.Ident, type, e.Col, e.Row, false, 0, {}});
  }
  return reads;
}

// An entry no read touched is found unless named; a named entry that was
// read, or that the layout lacks, is found too. The box and the value of the
// obsolescence share their id and cell and tell apart by the type read.
TEST(UnreadEntries, AnEntryNoReadTouchedIsFoundUnlessNamed) {
  const TItemLayout &budova = *ItemLayoutOfKind(kBuildingKind);
  // With nothing left out there must be no finding. This is the base for the cases below: whatever
  // they report comes from the one entry they drop.
  EXPECT_TRUE(UnreadEntries(budova, ReadsOfEveryEntryBut(budova, {}), {}).isEmpty());
  // The first two share one id and cell, so each must be missed without the other being blamed;
  // the last is the table of the K4 group.
  for (const TLayoutEntry &left : {TMoralniOpotrebeniRozvrzeni::Hodnota, TMoralniOpotrebeniRozvrzeni::Uplatnit,
                                   TStavbaRozvrzeni::Podil, TK4Rozvrzeni::Tabulka}) {
    SCOPED_TRACE(left.Ident);
    const std::vector<TRecordedRead> reads = ReadsOfEveryEntryBut(budova, left);
    // The full list is compared, so that a second entry reported beside the one left out fails the
    // test too.
    EXPECT_EQ(UnreadEntries(budova, reads, {}), QStringList{EntryName(left) + QStringLiteral(": never read")});
    EXPECT_TRUE(UnreadEntries(budova, reads, {left}).isEmpty());
  }
  const std::vector<TRecordedRead> all = ReadsOfEveryEntryBut(budova, {});
  // Radon was read in this set, so naming it as unread must be reported.
  EXPECT_EQ(UnreadEntries(budova, all, {TStavbaRozvrzeni::Radon}),
            QStringList{EntryName(TStavbaRozvrzeni::Radon) + QStringLiteral(": read, though named as never read")});
  // The benefit of an easement is no field of a building. Nothing can touch it, so the name itself
  // is the finding.
  EXPECT_EQ(UnreadEntries(budova, all, {kEasementBenefitIdent}),
            QStringList{QStringLiteral("%1: not an entry of TBudova").arg(kEasementBenefitIdent)});
}

// The kinds of the class map, each of which the round trip of the item
// windows fills with samples, that no case in Checked holds against their
// layout: one line each.
QStringList KindsWithoutACase(const std::set<int> &Checked) {
  // Walks the class table and not the set it is given, so that a kind added to the table is missed
  // here until a case checks it.
  QStringList found;
  for (const TItemWindowClass &c : kItemWindowClasses) {
    std::vector<int> kinds;
    // A class may edit a run of kinds, as the text editor does from 1105 to 1113; each of them
    // needs its own reads.
    for (int kind = c.Kind; kind <= c.LastKind; ++kind)
      kinds.push_back(kind);
    // The further kind counts like the others; KindOfTable makes sure that reads of its tables are
    // noted under it. The sample kinds of the market classes are not asked for.
    if (c.OtherKind != 0)
      kinds.push_back(c.OtherKind);
    // One line per kind. The class name has no promised end mark, so its length is passed along
    // with its start.
    for (const int kind : kinds)
      if (!Checked.contains(kind))
        found << QStringLiteral("%1 (%2): no case traces its reads")
                     .arg(kind)
                     .arg(QString::fromLatin1(c.ClassName.data(), qsizetype(c.ClassName.size())));
  }
  return found;
}

TEST(KindsWithoutACase, AKindNoCaseCheckedIsFound) {
  // Filled by the same rule as the function under test, so it is the smallest set that leaves
  // nothing to report.
  std::set<int> all;
  for (const TItemWindowClass &c : kItemWindowClasses) {
    for (int kind = c.Kind; kind <= c.LastKind; ++kind)
      all.insert(kind);
    if (c.OtherKind != 0)
      all.insert(c.OtherKind);
  }
  // The full set gives an empty list, so what the loop below finds is due to the one kind taken
  // out.
  EXPECT_TRUE(KindsWithoutACase(all).isEmpty());
  // Among these are the further kind of a class and one kind out of the text editor's run, which
  // reach the list by different branches of the function.
  for (const int left : {kFishPondKind, kRentalHouseAndLandKind, kAnnexesKind}) {
    std::set<int> checked = all;
    checked.erase(left);
    // The lookup by kind also finds the owner of a further kind, so the expected line can name the
    // class for each of the three.
    const TItemWindowClass *c = ItemWindowClassOfKind(left);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(KindsWithoutACase(checked),
              QStringList{QStringLiteral("%1 (%2): no case traces its reads")
                              .arg(left)
                              .arg(QString::fromLatin1(c->ClassName.data(), qsizetype(c->ClassName.size())))});
  }
}

// ---------------------------------------------------------------- the writers

// The dispatchers under the loaded section's settings.
double PriceOfficial(int Position, int Kind) { return ItemPriceByKind(Position, Kind, CurrentSection()); }
// Like its neighbours, it brings a dispatcher to the two parameters that ReadsOfPricing takes
// through a plain function pointer. The section is fetched at the moment of the call, so that it
// has the settings the case made before.
double PriceStateProperty(int Position, int Kind) { return CenaPolozkyMajetekStatu(Position, Kind, CurrentSection()); }
double PriceStatePropertyRegime(int Position, int Kind) {
  return CenaPolozkyMajetekStatuNova(Position, Kind, CurrentSection());
}
double PriceGuideline(int Position, int Kind) { return CenaPolozkySmerna(Position, Kind, CurrentSection()); }

// Gives each case a document in which the writers can price, with a report marked as running and
// only the building and building plot writers registered. A case that needs others registers them
// itself. Much of what the writers use is global, so TearDown puts it back, or the result of a
// case would depend on those run before it.
class WriterReadsTest : public ReportDocumentFixture {
protected:
  WriterReadsTest() : ReportDocumentFixture(QStringLiteral("lay")) {}
  void SetUp() override {
    // The base is set up first and torn down last, so that all the steps between fall within its
    // life.
    ReportDocumentFixture::SetUp();
    // The heading and the user texts keep state between calls; what an earlier test left must not
    // change which fields are read.
    ResetItemHeadingState();
    ResetUserTextState();
    // These globals are fixed so that no case depends on the settings of another.
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    // The official valuation is where each case starts. Those that price for state property, as a
    // guideline value or for the market change the type themselves, and inside a loop they must
    // change it back before the next official pricing.
    Document.DocumentType(dpUredni);
    ReportRunning = true;
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.1; });
    // Cleared before anything is registered, so that the set of writers is known: these two groups
    // and what the case adds.
    ClearItemWriters();
    RegisterBuildingItemWriters();
    RegisterBuildingPlotWriters();
    // The lookup in use is kept first, then replaced by one that asks the current section for the
    // number of an annex.
    FAnnexLookup = AnnexNumberLookup;
    AnnexNumberLookup = [](int RefId) { return GetAnnexNumber(CurrentSection(), RefId); };
  }
  void TearDown() override {
    // The replacement must not stay behind, as it works on the current section of this fixture's
    // document.
    AnnexNumberLookup = FAnnexLookup;
    ReportRunning = false;
    ClearItemWriters();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // Prices the item at Position under Decree; the reads of its own table.
  // A complete sample prices; a sample meant to stop says so, and what it
  // read until it stopped counts all the same.
  std::vector<TRecordedRead> ReadsOfPricing(int Position, int Kind, int Decree,
                                            double (*Price)(int, int) = PriceOfficial, bool Stops = false) {
    // The decree is set on the document for good, not only for this pricing. The next call sets
    // its own.
    Document.Decree(Decree);
    int id = 0;
    int next = 0;
    // Callers know the position of the table while the trace goes by its id, so the table is
    // opened to learn the id.
    DM->IOEngine.OpenTable(Position, id, next);
    TScriptedUserInterface ui;
    // Made last before the pricing and gone on return, so that neither the set-up nor the checks
    // of the case are recorded.
    const TReadTraceGuard trace(id);
    try {
      Price(Position, Kind);
      // Expectations are used here and not assertions: a wrong outcome fails the case, but the
      // reads are still returned and compared. The two words "priced" and "stopped" in the
      // messages are what the test of this function looks for.
      EXPECT_FALSE(Stops) << "kind " << Kind << ", decree " << Decree << " priced";
    } catch (const std::exception &e) {
      // A writer that throws is accepted only if the case said so. Otherwise the reads of a broken
      // pricing would pass for those of a complete sample.
      EXPECT_TRUE(Stops) << "kind " << Kind << ", decree " << Decree << " stopped: " << e.what();
    }
    Taken();
    // Returned as a copy, because the next trace empties the global list.
    return TracedReads;
  }

private:
  // The lookup found by SetUp, held until TearDown puts it back.
  TAnnexNumberLookup FAnnexLookup = nullptr;
};

// The decrees whose writers differ: before 295/1995, the coefficients of
// 540/2002 and the market and location indexes of 441/2013, here as amended
// by 199/2014, whose location tables the program holds whole.
constexpr int kDecrees[] = {kDecree393of1991, kDecree178of1994, kDecree540of2002, kDecree3of2008, kDecree199of2014};

// One full set of values for a building priced by cost, with as many fields filled as the kinds
// need between them. Callers vary only the analytic method and the unfinished state.
TCostBuildingRows Rows(bool Analytic, bool Unfinished) {
  TCostBuildingRows r;
  r.Purpose = {QStringLiteral("budova"), 0};
  r.PurposeCode = 2000;
  r.Construction = {QStringLiteral("zděná"), 0};
  r.ConstructionCode = 1;
  r.Roof = {QStringLiteral("šikmá"), 0};
  r.Attic = {QStringLiteral("není"), 0};
  r.RowHouse = {QStringLiteral("není"), 0};
  r.CzCc = {QStringLiteral("111"), 0};
  // The grid helpers add what surrounds the rows, so only the data rows are given here, each cell
  // as the text and its number.
  r.EnclosedSpace = EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QStringLiteral("500"), 500}}});
  r.Floors = FloorsGrid({{{QStringLiteral("1. NP")}, {QStringLiteral("120"), 120}, {QStringLiteral("3"), 3}}});
  // Average area and height repeat the single floor above them, 120 and 3, so the sample does not
  // contradict itself.
  r.AverageArea = {QStringLiteral("120"), 120};
  r.AverageHeight = {QStringLiteral("3"), 3};
  r.K4 = {QStringLiteral("1"), 1};
  // Text and number are passed separately and nothing compares them here. The text has the decimal
  // comma of the user, the number is the value: "1,1" and 1.1.
  r.K5 = {QStringLiteral("1,1"), 1.1};
  r.Ki = {QStringLiteral("2"), 2};
  r.Kp = {QStringLiteral("0,8"), 0.8};
  r.Age = {QStringLiteral("30"), 30};
  r.FurtherLife = {QStringLiteral("10"), 10};
  // The age 30 and the further life 10 give the total of 40. The total is stored although the
  // writers work it out from the two.
  r.TotalLife = {QStringLiteral("40"), 40};
  r.Share = {QStringLiteral("1/2"), 0.5};
  r.CompletionDegree = {QStringLiteral("80"), 80};
  // The boxes are ticked so that the writers go into the branches behind them, where further
  // fields are read.
  r.Radon = true;
  r.Analytic = Analytic;
  r.Unfinished = Unfinished;
  r.WithoutFoundations = true;
  r.MoralWear = true;
  r.MoralWearValue = {QStringLiteral("10"), 10};
  r.UnitInHouse = true;
  r.Description = QStringLiteral("Popis stavby");
  return r;
}

TEST_F(WriterReadsTest, CostBuildingWritersReadTheirKindsLayout) {
  for (const int kind : {kBuildingKind, kHallKind, kFamilyHouseKind, kCottageKind, kOutbuildingKind, kGarageKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    // Two variants under five decrees make ten pricings for a kind. Their reads are pooled, since
    // a field counts as read if any one of them needs it.
    for (const bool analytic : {false, true}) {
      TTableBuilder table = builder->Table(kind);
      table.Text(kItemNameIdent, QStringLiteral("Stavba"));
      // A false result would leave a table without the kind's rows and make the rest pointless, so
      // the test ends here.
      ASSERT_TRUE(WriteCostBuildingItemTable(table, kind, Rows(analytic, analytic)));
      // The table is written once and priced under each decree, so that differences between the
      // decrees come from the writers and not from the sample.
      const int position = WriteItem(table);
      for (const int decree : kDecrees) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
    // The writers read the item's rows at all.
    EXPECT_GT(reads.size(), 20u);
    // The pickers' remembered choice and the grids' unlock boxes are the
    // window's; the writers take the total life as age and further life and
    // compute K4 from the element table; the sample takes its own indexes.
    std::vector<TNotRead> notRead{kKpChoiceIdent, kTotalLifeIdent, kElementTableUnlockedIdent,
                                  kAnalyticTableUnlockedIdent, TIndexyRozvrzeni::FunkcniCelek};
    // The outbuilding and the garage do read the stored K4. Naming it for them too would be
    // reported as read though named.
    if (kind != kOutbuildingKind && kind != kGarageKind)
      notRead.push_back(kK4Ident);
    // The family house's window has two further fields that its writer leaves alone. The other
    // kinds must not be given these names, because UnreadEntries also reports a name that is not
    // in the layout.
    if (kind == kFamilyHouseKind)
      notRead.insert(notRead.end(), {kKiChoiceIdent, kRecreationIdent});
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, notRead));
  }
}

// The flat in each location, with and without the analytic wear and with
// surplus rows valued by the building, under the decree periods and a
// principles regime.
TEST_F(WriterReadsTest, FlatWriterReadsItsLayout) {
  using L = TBytRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kFlatKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // One code value of the use for each location, taken by the location as the index: 2150 for 0,
  // 1700 for 1 and 0 for 2.
  const double codes[] = {2150, 1700, 0};
  // Three locations, each with and without the analytic method, give six tables. Each is priced
  // under four decrees and one principles regime, thirty pricings in all.
  for (const int location : {0, 1, 2})
    for (const bool analytic : {false, true}) {
      TTableBuilder t = builder->Table(kFlatKind);
      t.Text(kItemNameIdent, QStringLiteral("Byt"));
      // The analytic variants are non-residential units, whose garage and
      // cellar boxes count.
      t.Choice(L::Druh.Ident, {QStringLiteral("byt"), analytic ? 1 : 0});
      t.Choice(L::Umisteni.Ident, {QStringLiteral("v budově"), location});
      // A choice with a code stores three values under one id: the text, the index and the code as
      // a double. Here the code follows the location.
      t.CodeChoice(L::Uziti.Ident, {QStringLiteral("bytový dům"), 0}, codes[location]);
      t.CodeChoice(L::Konstrukce.Ident, {QStringLiteral("1. zděné"), 0}, 0.939);
      t.Bool(L::Garaz.Ident, false).Bool(L::Sklep.Ident, true);
      for (const TLayoutEntry &e : {L::Strecha, L::Podkrovi, L::Radovy})
        t.Choice(e.Ident, {QStringLiteral("není"), 0});
      // Row 0 is the header, so the data starts in row 1: one room with the coefficient 1 and the
      // area 50.
      t.Grid(L::Plocha.Ident,
             {{{QStringLiteral("Místnost")}, {}, {}, {}},
              {{QStringLiteral("pokoj")}, {QStringLiteral("1,00"), 1}, {QStringLiteral("50"), 50}, {}}});
      t.Number(kK4Ident, {QStringLiteral("1"), 1}).Number(kK5Ident, {QStringLiteral("1,05"), 1.05});
      t.Number(kKiIdent, {QStringLiteral("2,2"), 2.2}).Int(kKiChoiceIdent, -1);
      t.Number(kKpIdent, {QStringLiteral("0,9"), 0.9}).Number(kKpAdjustmentIdent, {QStringLiteral("0"), 0});
      t.Int(kKpChoiceIdent, -1);
      t.Number(kAgeIdent, {QStringLiteral("20"), 20}).Number(kFurtherLifeIdent, {QStringLiteral("60"), 60});
      // 20 years of age and 60 further years make the total of 80.
      t.Number(kTotalLifeIdent, {QStringLiteral("80"), 80});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
      t.Bool(kRadonIdent, true).Bool(kWithoutFoundationsIdent, true).Bool(kAnalyticMethodIdent, analytic);
      // Unfinished goes with the analytic method, so that both states are covered without doubling
      // the number of tables.
      t.Bool(kUnfinishedIdent, analytic);
      t.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
      t.String(kMoralWearJustificationIdent, "zastaralé");
      t.Bool(kElementTableUnlockedIdent, false);
      // Row 0 stays for the header, row 1 takes the foundations and the rows 2 to 5 the four
      // surplus constructions.
      TTestGrid elements(6, std::vector<TTestCell>(6));
      elements[1][0] = {QStringLiteral("1. Základy"), 1};
      elements[1][1] = {QStringLiteral("S"), 0};
      // The surplus constructions with their costs: the shares they give are
      // measured by the unit or, as marked, by the building.
      for (int number = 27; number <= 30; ++number) {
        // The constructions 27 to 30 go to the rows 2 to 5, number minus 25. The number behind the
        // text is the negative one, -27 to -30, while the text shows it without the sign.
        elements[size_t(number - 25)][0] = {QStringLiteral("%1. Přebývající konstrukce").arg(number), -double(number)};
        elements[size_t(number - 25)][1] = {QStringLiteral("S"), 0};
        elements[size_t(number - 25)][5] = {QStringLiteral("50000"), 50000};
      }
      t.Grid(kElementTableIdent, elements);
      t.Number(L::PlochaStavby.Ident, {QStringLiteral("400"), 400});
      // Only one cell is ticked, so that among the surplus rows both ways of measuring the share
      // occur in the same sample.
      t.Bool(kSharedMeasureIdent, true, 0, 1);
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Byt"));
      t.Description(kK4DescriptionIdent, kK4DescriptionAttachmentsIdent, QStringLiteral("Vybavení"));
      const int position = WriteItem(t);
      for (const int decree : {kDecree178of1994, kDecree540of2002, kDecree3of2008, kDecree199of2014}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kFlatKind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
      // The principles apply to state property, so the document type changes with them.
      Document.DocumentType(dpMajetekStatu).Regime(0);
      const std::vector<TRecordedRead> regime = ReadsOfPricing(position, kFlatKind, kPrinciples14Feb2008);
      reads.insert(reads.end(), regime.begin(), regime.end());
      // Put back inside the loop: the next table is again priced under the decrees as an official
      // valuation.
      Document.DocumentType(dpUredni);
    }
  EXPECT_GT(reads.size(), 20u);
  // The pickers' remembered choices, the unlock boxes, the total life and
  // K4 as for the buildings; the sample takes its own indexes.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads,
                              {kKiChoiceIdent, kKpChoiceIdent, kTotalLifeIdent, kK4Ident, kElementTableUnlockedIdent,
                               kAnalyticTableUnlockedIdent, TIndexyRozvrzeni::FunkcniCelek}));
}

// Every value the window keeps, a pipeline (kind 43, with its depth) and a
// structure of another kind, under each decree and a state-property section.
TEST_F(WriterReadsTest, EngineeringStructureWriterReadsItsLayout) {
  using L = TInzenyrRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kEngineeringStructureKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // The two structures take different branches, as the depth belongs to the pipeline. Both have it
  // stored, so the sample is the same but for the kind.
  for (const int druh : {10, 43}) {
    for (const bool statni : {false, true}) {
      // Set before the table is built and kept for all the decrees of this pass; two structures,
      // two document types and five decrees make twenty pricings.
      Document.DocumentType(statni ? dpMajetekStatu : dpUredni);
      TTableBuilder t = builder->Table(kEngineeringStructureKind);
      t.Text(kItemNameIdent, QStringLiteral("Stoka"));
      t.Text(L::Druh.Ident, QStringLiteral("Stoka")).Int(L::Druh.Ident, druh);
      // Together with the double after it, this fills one choice with all three of its values: the
      // text, the index 0 and the code value 500.
      t.Text(L::Konstrukce.Ident, QStringLiteral("betonová")).Int(L::Konstrukce.Ident, 0);
      t.Double(L::Konstrukce.Ident, 500);
      t.Number(L::Pocet.Ident, {QStringLiteral("100"), 100}).Number(L::Hloubka.Ident, {QStringLiteral("3"), 3});
      t.Number(kK5Ident, {QStringLiteral("1,1"), 1.1}).Bool(L::Liniova.Ident, true);
      t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
      t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
      t.String(kKpJustificationIdent, "").Int(kKpChoiceIdent, 0);
      t.Text(L::Skp.Ident, QStringLiteral("46.21.41")).Text(L::CzCc.Ident, QStringLiteral("2223"));
      // The price is the same 500 as the code value of the construction above.
      t.Number(L::Cena.Ident, {QStringLiteral("500"), 500}).Text(L::Jednotka.Ident, QStringLiteral("m"));
      t.Number(kAgeIdent, {QStringLiteral("30"), 30}).Number(kFurtherLifeIdent, {QStringLiteral("10"), 10});
      t.Number(kTotalLifeIdent, {QStringLiteral("40"), 40});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
      t.Bool(kRadonIdent, true).Bool(kWithoutFoundationsIdent, true).Bool(kUnfinishedIdent, true);
      t.Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
      // The box and the number of the obsolescence share one id and are told apart by their type.
      t.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Stoka"));
      const int position = WriteItem(t);
      for (const int decree : kDecrees) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kEngineeringStructureKind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 20u);
  // The pickers' remembered choices; the total life is age and further life;
  // the structure takes its own indexes.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads,
                              {kKiChoiceIdent, kKpChoiceIdent, kTotalLifeIdent, TIndexyRozvrzeni::FunkcniCelek}));
}

// The well, the cemetery structure and outdoor works, unfinished and whole, under each
// period of their writers.
TEST_F(WriterReadsTest, SmallStructureWritersReadTheirKindsLayout) {
  // The outdoor works can be a share of another item of the section, so the writers of the summary
  // items are needed besides those of the structures.
  RegisterSummaryItemWriters();
  TTableBuilder building = builder->Table(kGeneralItemKind);
  building.Text(kItemNameIdent, QStringLiteral("Dům")).Number(kPriceIdent, {QStringLiteral("2000000"), 2000000});
  // Puts the building into the loaded section, where the simplified outdoor works look for it.
  building.Int(kItemSectionIdent, LoadedSectionId);
  building.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Dům"));
  WriteItem(building);
  // Copied at once, because the tables written in the loop below change lastId.
  const int buildingId = lastId;
  const struct {
    int Kind;
    std::function<void(TTableBuilder &)> Fill;
  } kinds[] = {
      {kWellKind,
       [](TTableBuilder &t) {
         FillWell(t, {1, 12, 20, 1, 1, true, 1.1, 2, 0.9});
       }},
      {kCemeteryStructureKind, [](TTableBuilder &t) { FillCemeteryStructure(t, {}); }},
      {kOutdoorWorksKind, [](TTableBuilder &t) { FillOutdoorWorks(t, {}); }},
      // A fence that takes the Ki of its main building.
      {kOutdoorWorksKind,
       [](TTableBuilder &t) {
         FillOutdoorWorks(t, {.Type = "13.1 Plot"});
         // Written after the common rows of the outdoor works, since only this fence has the tick.
         t.Bool(kFenceKiFromBuildingIdent, true);
       }},
      // Simplified: a share of the price of a building of the section.
      {kOutdoorWorksKind,
       [=](TTableBuilder &t) {
         // The id of the building was copied above and is captured by value, so the function stays
         // valid whenever the loop calls it.
         FillOutdoorWorks(t, {.Type = "12 Oplocení", .Percentage = true, .Building = buildingId, .Percent = 3});
       }},
  };
  // The reads of both routes of the outdoor works together.
  std::map<int, std::vector<TRecordedRead>> readsOfKind;
  // The outdoor works appear three times in the list. Each route reads fields that the others
  // leave alone, so the reads are gathered by kind and judged only when all the routes have run.
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.Kind);
    std::vector<TRecordedRead> &reads = readsOfKind[k.Kind];
    // The completion degree is stored in both passes; only the box changes, and with it whether
    // the degree is wanted.
    for (const bool unfinished : {false, true}) {
      TTableBuilder table = builder->Table(k.Kind);
      table.Text(kItemNameIdent, QStringLiteral("Objekt"));
      k.Fill(table);
      table.Bool(kUnfinishedIdent, unfinished).Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
      table.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
      table.String(kMoralWearJustificationIdent, "zastaralé");
      const int position = WriteItem(table);
      // The decrees of kDecrees and 295/1995 besides. Five samples, each finished and unfinished,
      // give sixty pricings.
      for (const int decree :
           {kDecree393of1991, kDecree178of1994, kDecree295of1995, kDecree540of2002, kDecree3of2008, kDecree199of2014}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, k.Kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
  }
  // Judged outside the loop over the samples, once per kind. Judging after each sample would
  // report the entries of the other routes as never read.
  for (const auto &[kind, reads] : readsOfKind) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(reads.size(), 10u);
    // The pickers' remembered choices and the total life as for the
    // buildings; the obsolescence is a tick of these structures, its value
    // and reason the window's.
    std::vector<TNotRead> notRead{kKpChoiceIdent, kTotalLifeIdent, TIndexyRozvrzeni::FunkcniCelek};
    // These two names fit only the outdoor works; given for the well or the cemetery structure,
    // they would be held against their layouts as well.
    if (kind == kOutdoorWorksKind)
      notRead.insert(notRead.end(), {kKiChoiceIdent, kEconomicLifeIdent});
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, notRead));
  }
}

// The point-method buildings of the oldest decrees under each decree their
// writers tell apart, finished and unfinished, one floor valued as the
// building before 316/1990 and two floors with a basement after it; the
// operating building by the m3.
TEST_F(WriterReadsTest, PointMethodWritersReadTheirLayouts) {
  // The sample all the kinds share: a ground floor of 100 and a basement of 50, with a few choices
  // by group. Only what a kind has beyond this is written by its own function.
  const TPointItem floors{.Floors = {{"Přízemí", 1, 0, "100", 100, 1}, {"Sklep", 0, 0, "50", 50, 2, 1}},
                          .Choices = {{0, {{"A", 1}, {"1.1", 1}}}, {1, {{"9.1A", 1}}}, {2, {{"1.1A", 1}}}}};
  const struct {
    int Kind;
    std::function<void(TTableBuilder &)> Fill;
  } kinds[] = {
      {kOldFamilyHouseKind, {}},
      {kOldApartmentHouseKind,
       [](TTableBuilder &t) {
         // The first of the two apartment houses has an enclosed space for the whole house, the
         // second has only the area. Together they cover the writer with and without it.
         t.Number(kAreaIdent, {QStringLiteral("200"), 200});
         t.Number(kHouseEnclosedSpaceIdent, {QStringLiteral("600"), 600});
       }},
      {kOldApartmentHouseKind,
       [](TTableBuilder &t) {
         t.Number(kAreaIdent, {QStringLiteral("150"), 150});
       }},
      {kOldCottageKind, {}},
      {kOldRecreationHouseKind,
       [](TTableBuilder &t) {
         t.Choice(kTypeChoiceIdent, {QStringLiteral("chalupa"), 1});
       }},
      {kOldGarageKind,
       [](TTableBuilder &t) {
         t.Number(kAreaIdent, {QStringLiteral("40"), 40});
       }},
      {kOldOutbuildingKind,
       [](TTableBuilder &t) {
         t.Number(kAreaIdent, {QStringLiteral("40"), 40});
       }},
      {kOldFarmDwellingKind,
       [](TTableBuilder &t) {
         t.Number(kAreaIdent, {QStringLiteral("160"), 160});
       }},
      {kOldFenceKind,
       [](TTableBuilder &t) {
         t.Grid(kFenceTableIdent, {{{QStringLiteral("Pol.")}, {QStringLiteral("Popis")}, {QStringLiteral("Délka")}},
                                   {{QStringLiteral("1"), 1}, {QStringLiteral("Plot")}, {QStringLiteral("10"), 10}}});
       }},
      {kOldFarmBuildingKind,
       [](TTableBuilder &t) {
         // The farm building is valued by volume, so it gets a purpose, a construction and an
         // enclosed space on top of the floors.
         t.Choice(kBuildingTypeIdent, {QStringLiteral("účel"), 2});
         t.Choice(kConstructionIdent, {QStringLiteral("konstrukce"), 1});
         t.Grid(kEnclosedSpaceTableIdent,
                EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QStringLiteral("100"), 100}}}));
         t.Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
       }},
  };
  // The reads of both apartment houses together.
  std::map<int, std::vector<TRecordedRead>> readsOfKind;
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.Kind);
    std::vector<TRecordedRead> &reads = readsOfKind[k.Kind];
    // Ten samples in two states under three decrees make sixty pricings.
    for (const bool unfinished : {false, true}) {
      TTableBuilder table = builder->Table(k.Kind);
      table.Text(kItemNameIdent, QStringLiteral("Stavba"));
      // A copy, because the shared sample is constant and only the unfinished state changes.
      TPointItem item = floors;
      item.Unfinished = unfinished;
      FillCommon(table, item);
      // Some kinds need nothing beyond the common rows and have an empty function here. Calling an
      // empty std::function throws, so it must be asked first.
      if (k.Fill)
        k.Fill(table);
      const int position = WriteItem(table);
      for (const int decree : {kDecree182of1988, kDecree316of1990, kDecree393of1991}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, k.Kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
  }
  // As with the small structures, the reads are judged per kind after all the samples, here for
  // the sake of the two apartment houses.
  for (const auto &[kind, reads] : readsOfKind) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(reads.size(), 10u);
    // The point method knows no total life.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kTotalLifeIdent}));
  }
}

// The other structure by both methods, in an official and a state-property
// document; the building for removal officially (its state-property writer
// asks for completion and foundations that its window does not keep and
// takes a table without them as finished and founded); the monument.
TEST_F(WriterReadsTest, OtherBuildingWritersReadTheirLayouts) {
  // A kind, the document types its writers are tried in, and a function that fills its table for
  // the variant 0 or 1.
  struct TCase {
    int Kind;
    std::vector<int> DocumentTypes;
    std::function<void(TTableBuilder &, int)> Fill;
  };
  const TCase cases[] = {
      {kOtherStructureKind,
       {dpUredni, dpMajetekStatu},
       [](TTableBuilder &t, int Varianta) {
         t.Number(kStructureCostIdent, {QStringLiteral("100000"), 100000});
         // The variant is stored as the index of the valuation method, so that the two passes take
         // one method each.
         t.Text(kMannerChoiceIdent, QStringLiteral("způsob")).Int(kMannerChoiceIdent, Varianta);
         t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
         t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
         t.String(kKpJustificationIdent, "").Int(kKpChoiceIdent, 0);
         t.Number(kExpertWearIdent, {QStringLiteral("20"), 20});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
         t.Bool(kRadonIdent, true).Bool(kWithoutFoundationsIdent, true).Bool(kUnfinishedIdent, true);
         t.Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
         t.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
       }},
      {kBuildingForRemovalKind,
       {dpUredni},
       [](TTableBuilder &t, int) {
         t.Number(kMaterialIdent, {QStringLiteral("500000"), 500000});
         t.Number(kClearingCostIdent, {QStringLiteral("30000"), 30000});
         t.Number(kDemolitionCostIdent, {QStringLiteral("60000"), 60000});
         t.Number(kAdjustmentIdent, {QStringLiteral("20000"), 20000});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kCulturalMonumentKind,
       {dpUredni},
       [](TTableBuilder &t, int) {
         // A list field: the count 1 in cell (0, -1), then the text and the number of its only
         // element in row 0.
         t.Int(kItemReferencesIdent, 1, 0, -1).Text(kItemReferencesIdent, QStringLiteral("Kostel"), 0, 0);
         t.Int(kItemReferencesIdent, -1, 0, 0);
         t.Text(kMonumentCategoryIdent, QStringLiteral("kulturní památka")).Int(kMonumentCategoryIdent, 1);
         TTestGrid grid(2, std::vector<TTestCell>(4));
         grid[1][0] = {QStringLiteral("oltář")};
         grid[1][1] = {QStringLiteral("50000"), 50000};
         t.Grid(kWorksOfArtTableIdent, grid);
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    const TItemLayout *layout = ItemLayoutOfKind(c.Kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    for (const int typ : c.DocumentTypes)
      for (const int varianta : {0, 1}) {
        // The type is set before the table is built and priced. After the last type the official
        // one is put back.
        Document.DocumentType(typ);
        TTableBuilder t = builder->Table(c.Kind);
        t.Text(kItemNameIdent, QStringLiteral("Stavba"));
        // The second and third kind ignore the variant, so their two tables are equal. That costs
        // time but changes nothing in the pooled reads.
        c.Fill(t, varianta);
        t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Stavba"));
        const int position = WriteItem(t);
        for (const int decree : kDecrees) {
          const std::vector<TRecordedRead> more = ReadsOfPricing(position, c.Kind, decree);
          reads.insert(reads.end(), more.begin(), more.end());
        }
      }
    Document.DocumentType(dpUredni);
    // The bound is low because these tables are small. It only shows that the writer got beyond
    // the heading; the full comparison follows.
    EXPECT_GT(reads.size(), 3u);
    // The pickers' remembered choices.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads,
                                c.Kind == kOtherStructureKind ? std::vector<TNotRead>{kKiChoiceIdent, kKpChoiceIdent}
                                                              : std::vector<TNotRead>{}));
  }
}

// The rental house under each period of its writer (land rent in crowns and
// in per cent, both variants), the income method of state property and the
// building right with and without a structure.
TEST_F(WriterReadsTest, IncomeAndBuildingRightWritersReadTheirLayouts) {
  // Writes the combo of one slot of a list of two: the count in row -1 and the choice "..." with
  // -1 in the row of the slot. Called for slot 0 and slot 1, it gives the same count both times.
  const auto reference = [](TTableBuilder &t, int Slot) {
    t.Int(kItemReferencesIdent, 2, 0, -1).Text(kItemReferencesIdent, QStringLiteral("..."), 0, Slot);
    t.Int(kItemReferencesIdent, -1, 0, Slot);
  };
  // Unlike the case above, each row brings its own decrees and its own dispatcher, because the
  // kinds are priced by different routes.
  struct TCase {
    int Kind;
    std::vector<int> Decrees;
    double (*Price)(int, int);
    std::function<void(TTableBuilder &, int)> Fill;
  };
  const TCase cases[] = {
      {kRentalHouseKind,
       {kDecree295of1995, kDecree127of1999, kDecree338of2001, kDecree540of2002, kDecree3of2008, kDecree456of2008,
        kDecree53of2016},
       PriceOfficial,
       [&](TTableBuilder &t, int Varianta) {
         // Variant 0 stores 0, variant 1 the rental house and land. KindOfTable notes the reads of
         // the second table under that further kind, so this one case covers both kinds of the
         // class.
         t.Int(kParagraphKindIdent, Varianta == 0 ? 0 : kRentalHouseAndLandKind);
         reference(t, 0);
         reference(t, 1);
         t.Bool(kSetOfBuildingsIdent, true).Bool(kShowCalculationIdent, true).Bool(kShowLandCalculationIdent, false);
         t.Number(kAnnualRentIdent, {QStringLiteral("100000"), 100000});
         t.String(kRentNoteIdent, "");
         for (const int ident : {kPropertyTaxIdent, kInsuranceIdent, kDepreciationIdent, kManagementIdent})
           t.Number(ident, {QStringLiteral("1000"), 1000});
         // The same 2000 is once an amount in crowns and once a percentage, as the integer beside
         // it says.
         t.Number(kLandRentIdent, {QStringLiteral("2000"), 2000}).Int(kLandRentIdent, Varianta);
         t.Number(kCapitalisationRateIdent, {QStringLiteral("6"), 6});
         t.Number(kEconomicLifeIdent, {QStringLiteral("25"), 25});
         t.Number(kMaintenanceIdent, {QStringLiteral("0,5"), 0.5});
         // The text comes from the program's own list at the same index 1 that is stored with it,
         // so the two agree.
         t.Text(kDevelopmentClassIdent, QString::fromUtf8(kDevelopmentClassTexts[1])).Int(kDevelopmentClassIdent, 1);
         t.String(kDevelopmentClassNoteIdent, "");
         t.Number(kRentDeductionIdent, {QStringLiteral("30"), 30});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kRentalHouseKind,
       {kDecree53of2016},
       PriceStateProperty,
       [](TTableBuilder &t, int) {
         // The state property route needs the rent, the rate, the deduction and the share, so
         // nothing else is written. The same kind has a much fuller table in the row before.
         t.Number(kAnnualRentIdent, {QStringLiteral("100000"), 100000});
         t.Number(kCapitalisationRateIdent, {QStringLiteral("6"), 6});
         t.Number(kRentDeductionIdent, {QStringLiteral("30"), 30});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kBuildingIncomeKind,
       {kDecree53of2016},
       PriceStatePropertyRegime,
       [](TTableBuilder &t, int) {
         t.Number(kAnnualRentIdent, {QStringLiteral("100000"), 100000});
         t.Number(kCapitalisationRateIdent, {QStringLiteral("6"), 6});
         t.Number(kRentDeductionIdent, {QStringLiteral("30"), 30});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kFlatIncomeKind,
       {kDecree53of2016},
       PriceStatePropertyRegime,
       [](TTableBuilder &t, int) {
         t.Number(kAnnualRentIdent, {QStringLiteral("100000"), 100000});
         t.Number(kCapitalisationRateIdent, {QStringLiteral("6"), 6});
         t.Number(kDepreciationIdent, {QStringLiteral("5000"), 5000});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kBuildingRightKind,
       {kDecree53of2016},
       PriceOfficial,
       [&](TTableBuilder &t, int Varianta) {
         t.Number(kRightYearsLeftIdent, {QStringLiteral("12"), 12});
         // The box is ticked in variant 0 only, while the amount is there in both, so the writer
         // is also seen with an amount it has no tick for.
         t.Bool(kCompensationIdent, Varianta == 0).Number(kCompensationIdent, {QStringLiteral("5000"), 5000});
         t.Bool(kBuildingRightWithStructureIdent, Varianta == 0);
         // With the structure the rent is the land's in per cent, without it typed.
         t.Number(kUsualLandRentIdent, {QStringLiteral("3000"), 3000}).Int(kUsualLandRentIdent, 1 - Varianta);
         reference(t, 0);
         reference(t, 1);
         t.Bool(kShowLandCalculationIdent, false).Bool(kShowCalculationIdent, false);
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
  };
  // The deduction from the rent is the state-property regime's, which
  // prices by the rent, the rate, the deduction and the share alone.
  const std::vector<TNotRead> notRead[] = {
      {kRentDeductionIdent},
      {kParagraphKindIdent, kItemReferencesIdent, kSetOfBuildingsIdent, kShowCalculationIdent,
       kShowLandCalculationIdent, kRentNoteIdent, kRentedSpacesTableIdent, kPropertyTaxIdent, kInsuranceIdent,
       kDepreciationIdent, kLandRentIdent, kEconomicLifeIdent, kMaintenanceIdent, kManagementIdent,
       kDevelopmentClassIdent, kDevelopmentClassNoteIdent},
      {},
      {},
      {},
  };
  // The rental house stands in the list twice and is judged twice, once for each route, as the two
  // leave different fields unread.
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    const TItemLayout *layout = ItemLayoutOfKind(c.Kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    for (const int varianta : {0, 1}) {
      TTableBuilder t = builder->Table(c.Kind);
      t.Text(kItemNameIdent, QStringLiteral("Položka"));
      c.Fill(t, varianta);
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Položka"));
      const int position = WriteItem(t);
      for (const int decree : c.Decrees) {
        // The dispatcher of the row is passed on; the default of ReadsOfPricing would take the
        // official route for all of them.
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, c.Kind, decree, c.Price);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
    EXPECT_GT(reads.size(), 5u);
    // c refers to an element of cases, so the difference of the addresses is its index. notRead
    // must therefore have one list for each case and in the same order; a case added in the middle
    // needs its list at the same place.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, notRead[&c - cases]));
  }
}

TEST_F(WriterReadsTest, BuildingLandWriterReadsItsLayout) {
  using L = TStavebniRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kBuildingLandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // Each decree goes with the index of the paragraph stored for it. The number has its meaning
  // only within the decree, so each pair gets a table of its own.
  const struct {
    int Decree;
    int Code;
  } cases[] = {{kDecree393of1991, 2}, {kDecree178of1994, 0}, {kDecree540of2002, 0}, {kDecree460of2009, 0}};
  for (const auto &c : cases) {
    TTableBuilder t = builder->Table(kBuildingLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    // Three adjustments of different sign and size are set, so that each of the three columns has
    // a value for the writer to read.
    grid[1][L::kSloupecCislo] = {QStringLiteral("101")};
    grid[1][L::kSloupecPopis] = {QStringLiteral("zahrada")};
    grid[1][L::kSloupecCena] = {QStringLiteral("300"), 300};
    grid[1][L::kSloupecUprava1] = {QStringLiteral("10"), 10};
    grid[1][L::kSloupecUprava2] = {QStringLiteral("-20"), -20};
    grid[1][L::kSloupecUprava3] = {QStringLiteral("-5"), -5};
    grid[1][L::kSloupecVymera] = {QStringLiteral("100"), 100};
    t.Grid(L::Pozemky.Ident, grid);
    // The derivation of the price belongs to the plot in row 1 of the grid, hence the cell (0, 1).
    // Its value 300 is the price in that row.
    t.Text(L::Vypocty.Ident, QStringLiteral("odvozena"), 0, 1).Double(L::Vypocty.Ident, 300, 0, 1);
    t.Text(L::Odstavec.Ident, QStringLiteral("§ 28 odst. 1")).Int(L::Odstavec.Ident, c.Code);
    t.Text(L::OdstavecMinimum.Ident, QStringLiteral("odst. 1)")).Int(L::OdstavecMinimum.Ident, 0);
    t.Number(L::Minimum.Ident, {QStringLiteral("50"), 50});
    t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
    t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
    t.String(kKpJustificationIdent, "blízko centra").Int(kKpChoiceIdent, 0);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kBuildingLandKind, c.Decree);
    // Pooled over the four decrees; an entry that only one period uses still counts as read.
    reads.insert(reads.end(), more.begin(), more.end());
  }
  EXPECT_GT(reads.size(), 10u);
  // The pickers' remembered choices.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKiChoiceIdent, kKpChoiceIdent}));
}

// The price-map plot in an official valuation, a guideline value and for
// state property.
TEST_F(WriterReadsTest, PriceMapWriterReadsItsLayout) {
  using L = TCenovaMapaRozvrzeni;
  // The fixture registers the building and the building plot writers only; the price map plot
  // belongs to the land writers.
  RegisterLandItemWriters();
  TTableBuilder t = builder->Table(kPriceMapLandKind);
  t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
  TTestGrid grid(3, std::vector<TTestCell>(L::kPocetSloupcu));
  grid[1][L::kSloupecCislo] = {QStringLiteral("101")};
  grid[1][L::kSloupecPopis] = {QStringLiteral("zahrada")};
  grid[1][L::kSloupecCena] = {QStringLiteral("1520"), 1520};
  grid[1][L::kSloupecVymera] = {QStringLiteral("400"), 400};
  // The second plot has a price but no number, description or area, so the writer also meets a row
  // that is only partly filled.
  grid[2][L::kSloupecCena] = {QStringLiteral("1520"), 1520};
  t.Grid(L::Pozemky.Ident, grid);
  t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
  t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
  const int position = WriteItem(t);
  std::vector<TRecordedRead> reads;
  // One table serves the three document types. All go through the same dispatcher, which has the
  // type from the document.
  for (const int type : {dpUredni, dpSmernaHodnota, dpMajetekStatu}) {
    Document.DocumentType(type);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kPriceMapLandKind, kDecree441of2013);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  // The share is looked for by its id, as proof that the writer reached the end of its own rows.
  EXPECT_TRUE(
      std::any_of(reads.begin(), reads.end(), [](const TRecordedRead &r) { return r.Ident == L::Podil.Ident; }));
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kPriceMapLandKind), reads, {}));
}

// An easement writer that returns before reading the share, and one that
// stops there.
double EasementWithoutShare(int Position, int) {
  using L = TBremenoRozvrzeni;
  // A writer made up for the test below, with the signature that ReadsOfPricing expects. It reads
  // through the layout's entries, so its defaults agree with the layout by themselves and only the
  // missing share can be found.
  int id = 0;
  int next = 0;
  DM->IOEngine.OpenTable(Position, id, next);
  const int druh = ReadFieldInteger(DM->IOEngine, L::Druh);
  const double uzitek = ReadFieldNumber(DM->IOEngine, L::Uzitek);
  const double doba = ReadFieldNumber(DM->IOEngine, L::Doba);
  const int zpusob = ReadFieldInteger(DM->IOEngine, L::Zpusob);
  // The results of these two reads are dropped. They are made so that the description and its
  // photos count as read and the share is the only entry left.
  ReadFieldString(DM->IOEngine, TPopisRozvrzeni::Popis);
  ReadFieldInteger(DM->IOEngine, TPopisRozvrzeni::PopisFotografie);
  // A lump sum is returned as it is; otherwise the yearly benefit is multiplied by the years and
  // negated when it is to be deducted. The sample's 1200 over 4 years, added, gives 4800.
  return druh == L::kCastka ? uzitek : uzitek * doba * (zpusob == L::kOdecitat ? -1 : 1);
}
double EasementStoppingAtShare(int Position, int Kind) {
  // Makes the same reads first and then throws where the share would come, so that both writers
  // leave the same trace and differ only in how they end.
  EasementWithoutShare(Position, Kind);
  throw Exception(QStringLiteral("Not found"));
}

// Every read of a writer that leaves out its share holds the layout, so that
// the reads alone pass it; the entries never read name the share, and the
// writer that stops there fails the pricing of a complete sample.
TEST_F(WriterReadsTest, AWriterStoppingBeforeItsOwnFieldIsFound) {
  using L = TBremenoRozvrzeni;
  RegisterSummaryItemWriters();
  const TItemLayout &layout = *ItemLayoutOfKind(kEasementKind);
  TTableBuilder t = builder->Table(kEasementKind);
  t.Text(kItemNameIdent, QStringLiteral("Břemeno"));
  t.Choice(L::Druh.Ident, {QStringLiteral("na dobu určitou"), L::kNaDobuUrcitou});
  t.Number(L::Uzitek.Ident, {QStringLiteral("1200"), 1200}).Number(L::Doba.Ident, {QStringLiteral("4"), 4});
  t.Choice(L::Zpusob.Ident, {QStringLiteral("přičítat"), L::kPricitat});
  // The share is stored in the sample, so a writer that leaves it out cannot be excused by an
  // incomplete table.
  t.Number(L::Podil.Ident, {QStringLiteral("1/3"), 1.0 / 3});
  t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Břemeno"));
  const int position = WriteItem(t);

  const std::vector<TRecordedRead> returned =
      ReadsOfPricing(position, kEasementKind, kDecree441of2013, EasementWithoutShare);
  // This is the point of the test: each read made is right, so this direction alone notices
  // nothing.
  EXPECT_TRUE(LayoutMismatches(layout, returned).isEmpty());
  EXPECT_EQ(UnreadEntries(layout, returned, {}), QStringList{EntryName(L::Podil) + QStringLiteral(": never read")});
  // The combined check must fail for the same reads that passed above.
  EXPECT_FALSE(ReadsHoldLayout(layout, returned, {}));

  // Declared outside the macro, since the reads are compared after it.
  std::vector<TRecordedRead> stopped;
  // ReadsOfPricing fails by an expectation when a sample stops unannounced. The macro catches that
  // failure, requires its text to contain "stopped" and keeps it from failing this test. The
  // assignment inside still takes place.
  EXPECT_NONFATAL_FAILURE(stopped = ReadsOfPricing(position, kEasementKind, kDecree441of2013, EasementStoppingAtShare),
                          "stopped");
  EXPECT_EQ(UnreadEntries(layout, stopped, {}), QStringList{EntryName(L::Podil) + QStringLiteral(": never read")});
  // Said to stop, it passes, and a writer said to stop that prices fails.
  EXPECT_EQ(ReadsOfPricing(position, kEasementKind, kDecree441of2013, EasementStoppingAtShare, true).size(),
            stopped.size());
  // The opposite case: the sample is said to stop but prices, which must fail with "priced" in the
  // text.
  EXPECT_NONFATAL_FAILURE(ReadsOfPricing(position, kEasementKind, kDecree441of2013, EasementWithoutShare, true),
                          "priced");

  // The easement's own writer reads the share: named as never read, it is found.
  const std::vector<TRecordedRead> own = ReadsOfPricing(position, kEasementKind, kDecree441of2013);
  EXPECT_TRUE(ReadsHoldLayout(layout, own, {}));
  // With the real writer the share is read, so the same name that was right for the made-up writer
  // is now the finding.
  EXPECT_EQ(UnreadEntries(layout, own, {L::Podil}),
            QStringList{EntryName(L::Podil) + QStringLiteral(": read, though named as never read")});
}

// Each kind of easement, deducted and added, with and without its share.
TEST_F(WriterReadsTest, EasementWriterReadsItsLayout) {
  using L = TBremenoRozvrzeni;
  RegisterSummaryItemWriters();
  std::vector<TRecordedRead> reads;
  // Three kinds of easement, each deducted and added, make six tables under one decree.
  for (const int druh : {L::kNaDobuUrcitou, L::kNaDozivoti, L::kCastka})
    for (const int zpusob : {L::kOdecitat, L::kPricitat}) {
      TTableBuilder t = builder->Table(kEasementKind);
      t.Text(kItemNameIdent, QStringLiteral("Břemeno"));
      // The text is the same for all three; only the index differs between the tables.
      t.Choice(L::Druh.Ident, {QStringLiteral("na doživotí"), druh});
      t.Number(L::Uzitek.Ident, {QStringLiteral("1200"), 1200});
      t.Number(L::Doba.Ident, {QStringLiteral("4"), 4});
      t.Choice(L::Zpusob.Ident, {QStringLiteral("odečítat"), zpusob});
      // The share is written only to the easements that are added, so the writer is also seen on
      // tables that lack it.
      if (zpusob == L::kPricitat)
        t.Number(L::Podil.Ident, {QStringLiteral("1/3"), 1.0 / 3});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Břemeno"));
      const int position = WriteItem(t);
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kEasementKind, kDecree441of2013);
      reads.insert(reads.end(), more.begin(), more.end());
    }
  // The writer got past the heading to the easement's own rows.
  EXPECT_TRUE(
      std::any_of(reads.begin(), reads.end(), [](const TRecordedRead &r) { return r.Ident == L::Zpusob.Ident; }));
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kEasementKind), reads, {}));
}

// A plot by the index, the road index and the location under the decrees
// of the index method, with its own indexes and with those of another item.
TEST_F(WriterReadsTest, BuildingLandByIndexWriterReadsItsLayout) {
  using L = TStavebni2Rozvrzeni;
  RegisterLandItemWriters();
  // The index method starts from the base price of the section, so the section gets one. It is
  // changed for all the tables of this case at once.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.ZCVyjmenovane = 1000;
    s.PouzitUpravy = false;
  });
  std::vector<TRecordedRead> reads;
  // Three paragraphs, each with its own indexes and with those of another item, give six tables
  // and, under two decrees, twelve pricings.
  for (const int code : {1, 3, 5})
    for (const bool reference : {false, true}) {
      TTableBuilder t = builder->Table(kBuildingLandByIndexKind);
      t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
      TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
      grid[1][L::kSloupecCislo] = {QStringLiteral("101")};
      grid[1][L::kSloupecVymera] = {QStringLiteral("1200"), 1200};
      t.Grid(L::Pozemky.Ident, grid);
      t.Text(L::Odstavec.Ident, QStringLiteral("§ 4 odst. 1")).Int(L::Odstavec.Ident, code);
      // Only the paragraph with the index 3 gets a choice of use other than the first.
      t.Text(L::ZpusobVyuziti.Ident, QString()).Int(L::ZpusobVyuziti.Ident, code == 3 ? 2 : 0);
      t.Bool(kIndexesByReferenceIdent, reference);
      // The road index is a list of five criteria in the rows 0 to 4, each set to its first
      // choice.
      for (int row = 0; row < 5; ++row)
        t.Int(L::Komunikace.Ident, 0, 0, row);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.Number(L::JFC.Ident, {QStringLiteral("1200"), 1200});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
      const int position = WriteItem(t);
      for (const int decree : {kDecree199of2014, kDecree345of2015}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kBuildingLandByIndexKind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
  // The base price is taken back when the last pricing is done; the checks below work on the reads
  // already gathered.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 0; });
  // Names the writer's main fields one by one, so that a failure points at the field by its id
  // before the full comparison lists the rest.
  for (const TLayoutEntry &e : {L::Odstavec, L::ZpusobVyuziti, L::JFC, L::Podil, L::Pozemky})
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == e.Ident; }))
        << e.Ident;
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kBuildingLandByIndexKind), reads, {}));
}

// The garage by the price index, its own and an accessory's, the storey
// characteristic of 456/2008, the reconstruction and raise of s from
// 460/2009, the index of construction of 441/2013.
TEST_F(WriterReadsTest, GarageByPriceIndexWriterReadsItsLayout) {
  using L = TGarazPorovnavaci2Rozvrzeni;
  std::vector<TRecordedRead> reads;
  // As a garage of its own and as an accessory, under four decrees each: eight pricings.
  for (const bool accessory : {false, true}) {
    TTableBuilder t = builder->Table(kGarageByPriceIndexKind);
    t.Text(kItemNameIdent, QStringLiteral("Garáž"));
    // The reconstruction and the raise of s are filled even for the decree that does not use them
    // yet. The table stays the same and only the decree decides.
    FillComparisonGarage(t, {.Reconstructed = true,
                             .YearsSinceReconstruction = 5,
                             .RaiseS = true,
                             .Raise = 0.05,
                             .Accessory = accessory,
                             .TotalAreaText = "40",
                             .TotalArea = 40});
    const int position = WriteItem(t);
    for (const int decree : {kDecree456of2008, kDecree460of2009, kDecree387of2011, kDecree199of2014}) {
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kGarageByPriceIndexKind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
  }
  // The main building and the two built-up areas are in this list, as an accessory garage needs
  // them; the cottage below must not read them.
  for (const TLayoutEntry &e : {L::PolohaA, L::PolohaB, L::Stari, L::Rekonstrukce, L::NavyseniS, L::Podil,
                                L::Prislusenstvi, L::HlavniStavba, L::ZPCelkova, L::ZP1NP, L::Vybaveni})
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == e.Ident; }))
        << e.Ident;
  // The sample takes its own indexes.
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kGarageByPriceIndexKind), reads, {TIndexyRozvrzeni::FunkcniCelek}));
}

// The cottage by the price index under each regime of the decrees; it has
// no main building and no built-up areas to read.
TEST_F(WriterReadsTest, CottageByPriceIndexWriterReadsItsLayout) {
  using L = TRekPorovnavaci2Rozvrzeni;
  TTableBuilder t = builder->Table(kCottageByPriceIndexKind);
  t.Text(kItemNameIdent, QStringLiteral("Chata"));
  // The garage's filler is used here too, since the two kinds share the fields of the price index.
  // The accessory is not set.
  FillComparisonGarage(t, {.Reconstructed = true, .YearsSinceReconstruction = 5, .RaiseS = true, .Raise = 0.05});
  const int position = WriteItem(t);
  std::vector<TRecordedRead> reads;
  for (const int decree : {kDecree456of2008, kDecree460of2009, kDecree387of2011, kDecree199of2014}) {
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kCottageByPriceIndexKind, decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  for (const TLayoutEntry &e : {L::PolohaA, L::PolohaB, L::Stari, L::Rekonstrukce, L::NavyseniS, L::Podil, L::Vybaveni})
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == e.Ident; }))
        << e.Ident;
  // The writers of the garage and of the cottage have much in common. This shows that the garage's
  // own branch is not taken for the cottage.
  for (const int ident : {kAccessoryIdent, kTotalBuiltUpAreaIdent, kFirstFloorBuiltUpAreaIdent})
    EXPECT_FALSE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == ident; }))
        << ident;
  // The sample takes its own indexes.
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kCottageByPriceIndexKind), reads, {TIndexyRozvrzeni::FunkcniCelek}));
}

// The family house and the flat by the price index under each regime: the
// house reads its built-up areas by floor, the flat its rooms instead of a
// volume. The base prices held are those of Praha 1.
TEST_F(WriterReadsTest, FamilyHouseAndFlatByPriceIndexWritersReadTheirLayouts) {
  // For each kind, the table it must read and the one it must not.
  const struct {
    int Kind;
    int Grid;
    int NotRead;
  } cases[] = {
      {kFamilyHouseByPriceIndexKind, kBuiltUpAreaTableIdent, kRoomTableIdent},
      {kFlatByPriceIndexKind, kRoomTableIdent, kEnclosedSpaceTableIdent},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    TTableBuilder t = builder->Table(c.Kind);
    t.Text(kItemNameIdent, QStringLiteral("Položka"));
    FillComparisonGarage(t, {.Reconstructed = true, .YearsSinceReconstruction = 5, .RaiseS = true, .Raise = 0.05});
    t.Int(kLocationCharacteristicsIdent, 4, -1, -1);
    // This table and the rooms after it are written for both kinds. The flat and the house differ
    // only in the kind, and what is read is then the writer's choice and not a matter of what the
    // table contains.
    t.Grid(kBuiltUpAreaTableIdent,
           {{{QStringLiteral("Podlaží")}, {}, {}, {}},
            {{QStringLiteral("1. NP"), 0}, {}, {QStringLiteral("80"), 80}, {QStringLiteral("80"), 80}}});
    t.Grid(kRoomTableIdent, RoomsGrid({{{QStringLiteral("Pokoj")},
                                        {QStringLiteral("1,00 (místnost)"), 1},
                                        {QStringLiteral("20"), 20},
                                        {QStringLiteral("20"), 20}}}));
    const int position = WriteItem(t);
    std::vector<TRecordedRead> reads;
    for (const int decree : {kDecree456of2008, kDecree460of2009, kDecree387of2011, kDecree199of2014}) {
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, c.Kind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == c.Grid; }));
    // The complement of the line before it: the house must leave the rooms alone, and the flat the
    // enclosed space.
    EXPECT_FALSE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == c.NotRead; }));
    // The samples take their own indexes.
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(c.Kind), reads,
                                c.Kind == kFamilyHouseByPriceIndexKind
                                    ? std::vector<TNotRead>{TIndexyRozvrzeni::FunkcniCelek, kRecreationIdent}
                                    : std::vector<TNotRead>{TIndexyRozvrzeni::FunkcniCelek}));
  }
}

// The garage, flat and cottage by the comparison coefficient, by a linear
// wear, an expert estimate and the analytic method, under each table period.
TEST_F(WriterReadsTest, ComparisonCoefficientWritersReadTheirLayouts) {
  for (const int kind : {kGarageByComparisonKind, kFlatByComparisonKind, kCottageByComparisonKind}) {
    SCOPED_TRACE(kind);
    std::vector<TRecordedRead> reads;
    // Three tables for a kind: a further life of -5 and of 40 without the analytic method, and of
    // 0 with it. With the age of 10 these lead the writers to their different ways of finding the
    // wear.
    for (const auto &[further, analytic] : {std::pair{-5.0, false}, {40.0, false}, {0.0, true}}) {
      TTableBuilder t = builder->Table(kind);
      t.Text(kItemNameIdent, QStringLiteral("Položka"));
      t.Text(kRegionIdent, QStringLiteral("Praha")).Int(kRegionIdent, 0);
      t.Text(kRegionLocationIdent, QStringLiteral("PRAHA 1")).Int(kRegionLocationIdent, 0);
      t.Grid(kEnclosedSpaceTableIdent,
             EnclosedSpaceGrid({{{QStringLiteral("Garáž")}, {}, {QStringLiteral("50"), 50}}}));
      t.Grid(kRoomTableIdent, RoomsGrid({{{QStringLiteral("Pokoj")},
                                          {QStringLiteral("1,00 (místnost)"), 1},
                                          {QStringLiteral("20"), 20},
                                          {QStringLiteral("20"), 20}}}));
      t.Number(kAgeIdent, {QStringLiteral("10"), 10});
      // The text is made from the number, so the two cannot drift apart when the list of cases
      // changes.
      t.Number(kFurtherLifeIdent, {QString::number(further), further});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
      t.Bool(kAnalyticMethodIdent, analytic);
      t.Text(kCottageKindIdent, QStringLiteral("rekreační")).Int(kCottageKindIdent, 0);
      t.Text(kConstructionIdent, QStringLiteral("zděná")).Int(kConstructionIdent, 0);
      t.Text(kRoofIdent, QStringLiteral("umožňuje")).Int(kRoofIdent, 0);
      // Fills 22 rows in one go, each with the text and index of a characteristic and the text and
      // value of an adjustment of 5, so that there are enough rows for the kinds that use fewer.
      for (int r = 0; r < 22; ++r)
        t.Text(kConstructionCharacteristicsIdent, QStringLiteral("I. nejhorší"), 0, r)
            .Int(kConstructionCharacteristicsIdent, 0, 0, r)
            .Text(kCriterionAdjustmentsIdent, QStringLiteral("5"), 0, r)
            .Double(kCriterionAdjustmentsIdent, 5, 0, r);
      t.String(kItemDescriptionIdent, QByteArray()).String(kBandDescriptionIdent, QByteArray());
      const int position = WriteItem(t);
      // Of 3/2008 on the program holds but the garages' cell of the least
      // wear: the other writers stop at the table, having read all they read
      // before it.
      for (const int decree : {kDecree452of2003, kDecree640of2004, kDecree617of2006, kDecree3of2008}) {
        // The last argument says which samples stop: only under 3/2008, and there all but the
        // garage with a further life of -5 or 0. If a sample stops elsewhere, or prices where a
        // stop is announced, the case fails.
        const std::vector<TRecordedRead> more =
            ReadsOfPricing(position, kind, decree, PriceOfficial,
                           decree == kDecree3of2008 && (kind != kGarageByComparisonKind || further == 40));
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
    // Since some of these samples stop, the fields that choose the route are asked for by name.
    for (const int ident : {kRegionIdent, kFurtherLifeIdent, kAnalyticMethodIdent})
      EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == ident; }))
          << ident;
    // The comparison method prices by the table and the wear alone: the
    // window's purpose, construction, element and K4 frames are not priced.
    std::vector<TNotRead> notRead{kElementTableUnlockedIdent,     kElementTableIdent,
                                  kAnalyticTableUnlockedIdent,    kK4DescriptionIdent,
                                  kK4DescriptionAttachmentsIdent, kBuildingTypeIdent};
    // The garage has two more fields in its window that its writers do not take; the flat below
    // has one, its location.
    if (kind == kGarageByComparisonKind)
      notRead.insert(notRead.end(), {kConstructionIdent, kRoofIdent});
    if (kind == kFlatByComparisonKind)
      notRead.push_back(kFlatLocationIdent);
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind), reads, notRead));
  }
}

// Other land and water-area land by every route: the building-plot
// paragraphs priced by the index writer, the others stopped after reading
// their paragraph; under the decrees before and after 199/2014.
TEST_F(WriterReadsTest, OtherAndWaterAreaLandWritersReadTheirLayouts) {
  using Z = TPozemekSIndexyRozvrzeni;
  RegisterLandItemWriters();
  // The paragraphs that lead to the building plot's index method need the base price of the
  // section, as in the case before for the building land.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.ZCVyjmenovane = 1000;
    s.PouzitUpravy = false;
  });
  // For each kind the paragraphs to try, and the building paragraph stored beside them, which the
  // writer needs only when the first choice sends it there.
  const struct {
    int Kind;
    std::vector<int> Codes;
    int BuildingCode;
  } cases[] = {
      {kOtherLandByIndexKind, {3, 31, 4, 5, 21, 22}, 3},
      {kWaterAreaLandKind, {2, 6, 4, 31}, 61},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    std::vector<TRecordedRead> reads;
    for (const int code : c.Codes) {
      TTableBuilder t = builder->Table(c.Kind);
      t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
      // Both kinds keep their plots in a grid with the same columns, so one set of column numbers
      // serves them.
      TTestGrid grid(2, std::vector<TTestCell>(TJinyPozemek2Rozvrzeni::kPocetSloupcu));
      grid[1][TJinyPozemek2Rozvrzeni::kSloupecCislo] = {QStringLiteral("101")};
      grid[1][TJinyPozemek2Rozvrzeni::kSloupecVymera] = {QStringLiteral("120"), 120};
      t.Grid(Z::Pozemky.Ident, grid);
      t.Text(Z::Odstavec.Ident, QStringLiteral("§ 9 odst. 4")).Int(Z::Odstavec.Ident, code);
      t.Text(Z::OdstavecStavebni.Ident, QStringLiteral("§ 4 odst. 3")).Int(Z::OdstavecStavebni.Ident, c.BuildingCode);
      for (int row = 0; row < 5; ++row)
        t.Int(Z::Komunikace.Ident, 0, 0, row);
      t.Number(Z::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.Number(Z::JFC.Ident, {QStringLiteral("120"), 120});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
      const int position = WriteItem(t);
      // One decree before 199/2014 and one after, for each paragraph.
      for (const int decree : {kDecree441of2013, kDecree345of2015}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, c.Kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 0; });
    for (const TLayoutEntry &e : {Z::Odstavec, Z::OdstavecStavebni, Z::JFC, Z::Podil, Z::Pozemky})
      EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == e.Ident; }))
          << e.Ident;
    // The samples take their own indexes; the row notes are the window's.
    std::vector<TNotRead> notRead{TIndexyRozvrzeni::FunkcniCelek, kRowNotesIdent};
    // The water area's window carries entries for indexes and bands that its writer does not read.
    // They are excepted for this kind only, as the other land reads them.
    if (c.Kind == kWaterAreaLandKind)
      notRead.insert(notRead.end(), {kMarketIndexIdent, kLimitingInfluencesIndexIdent, kRoadLandIndexIdent,
                                     kBandDescriptionIdent, kBandDescriptionAttachmentsIdent});
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(c.Kind), reads, notRead));
    // The base price was cleared after the pricings of this kind, so the next kind in the list
    // needs it again.
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 1000; });
  }
  // Clears what the last pass of the loop has just set.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 0; });
}

// Other land before 441/2013 by its own price and by the average
// agricultural price, official and state property, under the decree periods
// whose routes differ.
TEST_F(WriterReadsTest, OtherLandWritersReadTheirLayout) {
  using J = TJinyPozemekRozvrzeni;
  RegisterLandItemWriters();
  std::vector<TRecordedRead> reads;
  // Three paragraphs, which between them reach the plots with a price of their own and those by
  // the average agricultural price.
  for (const int code : {0, 2, 3}) {
    TTableBuilder t = builder->Table(kOtherLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
    t.Text(J::Odstavec.Ident, QStringLiteral("odst. 1")).Int(J::Odstavec.Ident, code);
    t.Text(J::OdstavecStavebni.Ident, QStringLiteral("§ 28 odst. 1")).Int(J::OdstavecStavebni.Ident, 0);
    t.Text(J::OdstavecMinimum.Ident, QStringLiteral("odst. 4")).Int(J::OdstavecMinimum.Ident, 3);
    t.Number(TKiBoxRozvrzeni::Ki.Ident, {QStringLiteral("1,1"), 1.1});
    t.Number(TKpBoxRozvrzeni::Kp.Ident, {QStringLiteral("0,9"), 0.9});
    // Both grids are filled whichever paragraph is chosen: plot 101 with its own price here, plot
    // 102 with the average price below. Each route finds its rows, and the choice is left to the
    // writer.
    TTestGrid own(2, std::vector<TTestCell>(J::kPocetSloupcu));
    own[1][J::kSloupecCislo] = {QStringLiteral("101")};
    own[1][J::kSloupecCena] = {QStringLiteral("1000"), 1000};
    own[1][J::kSloupecSnizeni] = {QStringLiteral("-10"), -10};
    own[1][J::kSloupecVymera] = {QStringLiteral("120"), 120};
    t.Grid(J::Pozemky.Ident, own);
    TTestGrid average(2, std::vector<TTestCell>(J::TSloupecZem::kPocetSloupcu));
    average[1][J::TSloupecZem::kSloupecCislo] = {QStringLiteral("102")};
    average[1][J::TSloupecZem::kSloupecCena] = {QStringLiteral("10"), 10};
    average[1][J::TSloupecZem::kSloupecVymera] = {QStringLiteral("100"), 100};
    t.Grid(J::Zemedelske.Ident, average);
    t.Number(J::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
    const int position = WriteItem(t);
    for (const int decree : {kDecree540of2002, kDecree3of2008, kDecree460of2009}) {
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kOtherLandKind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    // One more pricing by the dispatcher for state property, on the same table. With the three
    // decrees this makes four for each paragraph.
    const std::vector<TRecordedRead> more =
        ReadsOfPricing(position, kOtherLandKind, kDecree3of2008, PriceStateProperty);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  // Ki and Kp are asked for by name as well, since this writer uses them only on some of its
  // routes.
  for (const TLayoutEntry &e : {J::Odstavec, J::OdstavecStavebni, J::OdstavecMinimum, J::Pozemky, J::Zemedelske,
                                J::Podil, TKiBoxRozvrzeni::Ki, TKpBoxRozvrzeni::Kp, TKpBoxRozvrzeni::Uprava})
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == e.Ident; }))
        << e.Ident;
  // The pickers' remembered choices; the third adjustment list belongs to
  // the building-land paragraphs adjusted by the third column, which the
  // samples do not take.
  EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kOtherLandKind), reads, {kKiChoiceIdent, kKpChoiceIdent, J::Upravy3}));
}

TEST_F(WriterReadsTest, GuidelinePlotWriterReadsItsLayouts) {
  using L = TUrbanizovanyRozvrzeni;
  RegisterLandItemWriters();
  Document.DocumentType(dpSmernaHodnota);
  // The guideline value is built on the base price of the section; without one there would be
  // nothing to start from.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 2000; });
  // The two kinds share one layout type and one sample; only the other plot has a paragraph, which
  // is added further down.
  for (const int kind : {kGuidelineUrbanisedPlotKind, kGuidelineOtherPlotKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    TTableBuilder t = builder->Table(kind);
    t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecPopis] = {QStringLiteral("zahrada")};
    grid[1][L::kSloupecVymera] = {QStringLiteral("500"), 500};
    t.Grid(L::Pozemky.Ident, grid);
    t.Int(L::Koeficienty.Ident, 0, -1, -1).Int(L::Koeficienty.Ident, 9, 0, -1).Int(L::Koeficienty.Ident, 0, 0, 0);
    t.Bool(L::Nezastaveny.Ident, false);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Number(L::VymeraCelku.Ident, {QStringLiteral("1500"), 1500});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
    // A field of this kind alone. Writing it to the urbanised plot would put an entry into the
    // table that its layout need not have.
    if (kind == kGuidelineOtherPlotKind)
      t.Text(kParagraphIdent, QStringLiteral("odst. b)")).Int(kParagraphIdent, 1);
    const int position = WriteItem(t);
    // The program does not carry the urbanised-plot bands of 419/2013: the
    // sample stops at them.
    const std::vector<TRecordedRead> reads = ReadsOfPricing(position, kind, kDecree441of2013, PriceGuideline, true);
    // A stop is expected here, so a writer that gave up at its first step would satisfy that as
    // well. The count shows that it came some way.
    EXPECT_GT(reads.size(), 5u);
    // Not reached: the sample stops at the bands before them.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads,
                                {kBuildingLandParcelTableIdent, kOwnershipShareIdent, kBandDescriptionIdent,
                                 kBandDescriptionAttachmentsIdent}));
  }
}

TEST_F(WriterReadsTest, GuidelineBuildingWriterReadsItsLayout) {
  using B = TStavbaSHRozvrzeni;
  using U = TUrbanizovanyRozvrzeni;
  RegisterLandItemWriters();
  Document.DocumentType(dpSmernaHodnota);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 2000; });
  const TItemLayout *layout = ItemLayoutOfKind(kGuidelineBuildingKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // The two ways of getting the plot's price: without the price map the sample stops, with it the
  // building prices. The pooled reads of both are needed for a full layout, because the first
  // never reaches what follows the plot.
  for (const bool priceMap : {false, true}) {
    TTableBuilder t = builder->Table(kGuidelineBuildingKind);
    t.Text(kItemNameIdent, QStringLiteral("Dům"));
    t.Text(B::Druh.Ident, QStringLiteral("rodinný dům")).Int(B::Druh.Ident, 0);
    t.Bool(B::SamostatnaVec.Ident, true);
    t.Text(B::PolohaA.Ident, QStringLiteral("Praha")).Int(B::PolohaA.Ident, 0);
    t.Text(B::PolohaB.Ident, QStringLiteral("Praha 1")).Int(B::PolohaB.Ident, 0);
    t.Number(B::Stari.Ident, {QStringLiteral("10"), 10});
    // One storey of 100, with the typed expression and the computed area in separate columns.
    TTestGrid grid(2, std::vector<TTestCell>(B::kPocetSloupcu));
    grid[1][B::kSloupecPodlazi] = {QStringLiteral("1. NP"), 0};
    grid[1][B::kSloupecVyraz] = {QStringLiteral("100"), 100};
    grid[1][B::kSloupecPlocha] = {QStringLiteral("100,00"), 100};
    t.Grid(B::Plocha.Ident, grid);
    t.Number(B::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Int(B::Parametry.Ident, 0, -1, -1);
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Dům"));
    t.Bool(B::PouzitOdkazy.Ident, false);
    // The price from the map is stored in both passes; only the tick decides whether it is used.
    t.Number(B::ZCCenovaMapa.Ident, {QStringLiteral("1500"), 1500});
    t.Int(U::Koeficienty.Ident, 0, -1, -1).Int(U::Koeficienty.Ident, 9, 0, -1).Int(U::Koeficienty.Ident, 0, 0, 0);
    t.Number(U::VymeraCelku.Ident, {QStringLiteral("800"), 800});
    t.Bool(B::CenovaMapa.Ident, priceMap);
    t.Bool(U::Nezastaveny.Ident, false);
    // Without the price map it stops at the urbanised-plot bands of
    // 419/2013, which the program does not carry.
    const std::vector<TRecordedRead> more =
        ReadsOfPricing(WriteItem(t), kGuidelineBuildingKind, kDecree441of2013, PriceGuideline, !priceMap);
    // The reads of the sample that stopped count like those of the one that priced.
    reads.insert(reads.end(), more.begin(), more.end());
  }
  EXPECT_GT(reads.size(), 10u);
  // The sample takes its own indexes.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {TIndexyRozvrzeni::FunkcniCelek}));
}

// Every kind of space and the plot share, the plot's data the unit's own or
// from its price map.
TEST_F(WriterReadsTest, GuidelineUnitWriterReadsItsLayout) {
  using J = TJednotkaSHRozvrzeni;
  using U = TUrbanizovanyRozvrzeni;
  RegisterLandItemWriters();
  Document.DocumentType(dpSmernaHodnota);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 2000; });
  const TItemLayout *layout = ItemLayoutOfKind(kGuidelineUnitKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  for (const bool priceMap : {false, true}) {
    TTableBuilder t = builder->Table(kGuidelineUnitKind);
    t.Text(kItemNameIdent, QStringLiteral("Byt"));
    t.Text(J::Druh.Ident, QStringLiteral("byt")).Int(J::Druh.Ident, 0);
    t.Text(J::PolohaA.Ident, QStringLiteral("Praha")).Int(J::PolohaA.Ident, 0);
    t.Text(J::PolohaB.Ident, QStringLiteral("Praha 1")).Int(J::PolohaB.Ident, 0);
    t.Number(J::Stari.Ident, {QStringLiteral("10"), 10});
    // Starts with the header row alone; the loop adds a row for each kind of space.
    TTestGrid grid(1, std::vector<TTestCell>(J::kPocetSloupcu));
    for (const int kind : {J::kByt, J::kGaraz, J::kSklep, J::kKomora, J::kPozemek}) {
      std::vector<TTestCell> row(J::kPocetSloupcu);
      // The number behind the text names the kind of space. The text is the same in all the rows,
      // so the writer cannot be going by it.
      row[J::kSloupecDruh] = {QStringLiteral("druh"), double(kind)};
      row[J::kSloupecVyraz] = {QStringLiteral("10"), 10};
      row[J::kSloupecPlocha] = {QStringLiteral("10,00"), 10};
      grid.push_back(row);
    }
    t.Grid(J::Plocha.Ident, grid);
    t.Number(J::Podil.Ident, {QStringLiteral("1/1"), 1});
    // The flat, the garage and the cellar have parameters of their own, so the writer needs all
    // three kinds of space in the grid to read all three lists.
    t.Int(J::ParametryBytu.Ident, 0, -1, -1);
    t.Int(J::ParametryGaraze.Ident, 3, -1, -1).Int(J::ParametryGaraze.Ident, 0, 0, 0);
    t.Int(J::ParametrySklepu.Ident, 1, -1, -1).Int(J::ParametrySklepu.Ident, 1, 0, 0);
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Byt"));
    t.Bool(J::PouzitOdkazy.Ident, false);
    t.Number(J::ZCCenovaMapa.Ident, {QStringLiteral("1500"), 1500});
    t.Int(U::Koeficienty.Ident, 0, -1, -1).Int(U::Koeficienty.Ident, 9, 0, -1).Int(U::Koeficienty.Ident, 0, 0, 0);
    t.Number(U::VymeraCelku.Ident, {QStringLiteral("800"), 800});
    // As for the guideline building, the pass without the price map stops and the one with it
    // prices.
    t.Bool(J::CenovaMapa.Ident, priceMap);
    t.Bool(U::Nezastaveny.Ident, false);
    // Without the price map it stops at the urbanised-plot bands of
    // 419/2013, which the program does not carry.
    const std::vector<TRecordedRead> more =
        ReadsOfPricing(WriteItem(t), kGuidelineUnitKind, kDecree441of2013, PriceGuideline, !priceMap);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  EXPECT_GT(reads.size(), 10u);
  // The sample takes its own indexes; the kind picker only fills the grid.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {TIndexyRozvrzeni::FunkcniCelek, kKindChoiceIdent}));
}

// Agricultural land by code under each decree period and regime, with a row
// priced by its code and one by the area's average.
TEST_F(WriterReadsTest, AgriculturalLandWriterReadsItsLayout) {
  using L = TZemedelskyRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kAgriculturalLandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // The decree 441/2013 comes three times, once for each document type, because there the type and
  // not the decree chooses the writer's route.
  const struct {
    int Decree;
    int Type;
  } cases[] = {{kDecree182of1988, dpUredni}, {kDecree178of1994, dpUredni},       {kDecree540of2002, dpUredni},
               {kDecree441of2013, dpUredni}, {kDecree441of2013, dpMajetekStatu}, {kDecree441of2013, dpSmernaHodnota}};
  RegisterAgriculturalLandWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    // Set already here, though ReadsOfPricing sets it again: the name of the price file asked for
    // below comes from the current settings.
    Document.Decree(c.Decree);
    Document.DocumentType(c.Type);
    // The official price checks each code against the price list.
    if (const QString soil = SoilUnitPriceFileName(CurrentSection(), false); !soil.isEmpty())
      TDataFile().Int32(10100).Int32(1560).Save(soil);
    TTableBuilder t = builder->Table(kAgriculturalLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Pole"));
    TTestGrid grid(3, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("101")};
    grid[1][L::kSloupecBPEJ] = {QStringLiteral("10100"), 0};
    // The price agrees with the one saved for the code 10100 in the price file, 1560 there and
    // 15.60 here, as the official price checks the two against each other.
    grid[1][L::kSloupecCena] = {QStringLiteral("15,60"), 15.6};
    grid[1][L::kSloupecUprava] = {QStringLiteral("10"), 10};
    grid[1][L::kSloupecVymera] = {QStringLiteral("100"), 100};
    // The asterisk with -1 in place of a code marks the row that is priced by the average of the
    // area. It has no number and no adjustment.
    grid[2][L::kSloupecBPEJ] = {QStringLiteral("*"), -1};
    grid[2][L::kSloupecCena] = {QStringLiteral("7"), 7};
    grid[2][L::kSloupecVymera] = {QStringLiteral("50"), 50};
    t.Grid(L::Pozemky.Ident, grid);
    t.Text(L::Odstavec.Ident, QStringLiteral("§ 14 odst. 4")).Int(L::Odstavec.Ident, 3);
    t.Bool(L::Tab2.Ident, false);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pole"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kAgriculturalLandKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  // The last case left the type at the guideline value; the official one is put back.
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 10u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

TEST_F(WriterReadsTest, ForestDamageWritersReadTheirLayout) {
  using L = TSkodaRozvrzeni;
  RegisterLandItemWriters();
  // Permanent and temporary withdrawal have the same fields, so one sample is built for each and
  // priced once.
  for (const int kind : {kForestDamagePermanentKind, kForestDamageTemporaryKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    TTableBuilder t = builder->Table(kind);
    t.Text(kItemNameIdent, QStringLiteral("Odnětí"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecPopis] = {QStringLiteral("porost")};
    // The text names the forest type and the number behind it is the index 7 of the choice.
    grid[1][L::kSloupecSLT] = {QStringLiteral("8S"), 7};
    grid[1][L::kSloupecRenta] = {QStringLiteral("0,04"), 0.04};
    grid[1][L::kSloupecVymera] = {QStringLiteral("500"), 500};
    t.Grid(L::Tabulka.Ident, grid);
    t.Number(L::VymeraLesa.Ident, {QStringLiteral("500"), 500});
    // The usual and the limited performance differ, 4 against 1, so there is a loss for the writer
    // to price.
    t.Number(L::ObvyklePlneni.Ident, {QStringLiteral("4"), 4});
    t.Number(L::OmezenePlneni.Ident, {QStringLiteral("1"), 1});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Les"));
    const std::vector<TRecordedRead> reads = ReadsOfPricing(WriteItem(t), kind, kDecree441of2013);
    EXPECT_GT(reads.size(), 5u);
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
  }
}

// Forest land in the official valuation before and after 441/2013, under the
// state-property procedures and as a guideline value.
TEST_F(WriterReadsTest, ForestLandWriterReadsItsLayout) {
  using L = TLesniPozemekRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kForestLandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // Two decrees as an official valuation, then the newer one again for state property and as a
  // guideline value.
  const struct {
    int Decree;
    int Type;
  } cases[] = {{kDecree540of2002, dpUredni},
               {kDecree441of2013, dpUredni},
               {kDecree441of2013, dpMajetekStatu},
               {kDecree441of2013, dpSmernaHodnota}};
  // Registered once before the loop; the registration does not depend on the decree or the
  // document type.
  RegisterForestAndUncultivatedLandWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    Document.DocumentType(c.Type);
    TTableBuilder t = builder->Table(kForestLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Les"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("201")};
    grid[1][L::kSloupecSLT] = {QStringLiteral("2B"), 0};
    grid[1][L::kSloupecCena] = {QStringLiteral("8,75"), 8.75};
    // A reduction of 20 per cent, so that the writer goes through its adjustment as well as the
    // plain price.
    grid[1][L::kSloupecUprava] = {QStringLiteral("-20"), -20};
    grid[1][L::kSloupecVymera] = {QStringLiteral("2000"), 2000};
    t.Grid(L::Pozemky.Ident, grid);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Les"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kForestLandKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 10u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

// A forest stand on forest land in the official valuation of three decree
// periods and under the state-property procedures.
TEST_F(WriterReadsTest, ForestStandWriterReadsItsLayout) {
  using L = TLes1Rozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kForestStandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // Three decree periods and one regime of principles. The principles stand in the place of the
  // decree, since ReadsOfPricing sets both in the same way, and the document type belongs with
  // them.
  const struct {
    int Decree;
    int Type;
  } cases[] = {{kDecree127of1999, dpUredni},
               {kDecree3of2008, dpUredni},
               {kDecree199of2014, dpUredni},
               {kPrinciples1May2008, dpMajetekStatu}};
  RegisterVegetationItemWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    // The type must be set by the case: ReadsOfPricing sets only the decree.
    Document.DocumentType(c.Type);
    TTableBuilder t = builder->Table(kForestStandKind);
    t.Text(kItemNameIdent, QStringLiteral("Porost"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    // One stand with each column filled that the periods use between them, from the species to its
    // share, so that no row is skipped as incomplete.
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecSkupina] = {QStringLiteral("smrk"), 0};
    grid[1][L::kSloupecDrevina] = {QStringLiteral("smrk ztepilý"), 0};
    grid[1][L::kSloupecStari] = {QStringLiteral("50"), 50};
    grid[1][L::kSloupecBonita] = {QStringLiteral("1"), 1};
    grid[1][L::kSloupecZakmeneni] = {QStringLiteral("1"), 1};
    grid[1][L::kSloupecObmyti] = {QStringLiteral("100"), 100};
    grid[1][L::kSloupecUprava] = {QStringLiteral("-10"), -10};
    grid[1][L::kSloupecVymera] = {QStringLiteral("2000"), 2000};
    grid[1][L::kSloupecPodil] = {QStringLiteral("100"), 100};
    t.Grid(L::Porost.Ident, grid);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Les"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kForestStandKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 20u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

// A forest stand on other land, also permanent, and under the state-property
// procedures.
TEST_F(WriterReadsTest, ForestStandOnOtherLandWriterReadsItsLayout) {
  using L = TLes2Rozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kForestStandOnNonForestLandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // Two decrees and one regime of principles; the table is built anew for each but has the same
  // content.
  const struct {
    int Decree;
    int Type;
  } cases[] = {{kDecree173of2000, dpUredni}, {kDecree3of2008, dpUredni}, {kPrinciples1May2008, dpMajetekStatu}};
  RegisterVegetationItemWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    Document.DocumentType(c.Type);
    TTableBuilder t = builder->Table(kForestStandOnNonForestLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Porost"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecSkupina] = {QStringLiteral("smrk"), 0};
    grid[1][L::kSloupecDrevina] = {QStringLiteral("smrk ztepilý"), 0};
    grid[1][L::kSloupecStari] = {QStringLiteral("45"), 45};
    grid[1][L::kSloupecBonita] = {QStringLiteral("3"), 3};
    grid[1][L::kSloupecZakmeneni] = {QStringLiteral("1"), 1};
    grid[1][L::kSloupecObmyti] = {QStringLiteral("100"), 100};
    grid[1][L::kSloupecVymera] = {QStringLiteral("1000"), 1000};
    grid[1][L::kSloupecPodil] = {QStringLiteral("100"), 100};
    t.Grid(L::Porost.Ident, grid);
    // Marks the stand as permanent, which brings the writer to the fields that only such a stand
    // has.
    t.Int(L::Trvaly.Ident, 1);
    // The text "3." is the third choice, so the index stored with it is 2.
    t.Choice(L::Ksv.Ident, {QStringLiteral("3."), 2});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Les"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kForestStandOnNonForestLandKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 20u);
  // The forest writers price with Kp 1.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKpIdent, kKpAdjustmentIdent}));
}

// The simplified methods and the non-forest stand, before and from 441/2013.
TEST_F(WriterReadsTest, SimplifiedAndNonForestStandWritersReadTheirLayouts) {
  RegisterVegetationItemWriters();
  // Builds a grid of a header row and one data row, numbered 1 in the first column. The cells are
  // placed by the column numbers of the layout, which differ between the three methods, as does
  // the width.
  const auto grid = [](int Columns, const std::vector<std::pair<int, TTestCell>> &Cells) {
    TTestGrid g(2, std::vector<TTestCell>(size_t(Columns)));
    g[1][0] = {QStringLiteral("1")};
    for (const auto &[col, cell] : Cells)
      g[1][size_t(col)] = cell;
    return g;
  };
  // Cells that come up in more than one of the grids, each with the text and its number.
  const TTestCell smrk{QStringLiteral("smrk"), 0};
  const TTestCell sto{QStringLiteral("100"), 100};
  const TTestCell jedna{QStringLiteral("1"), 1};
  // The kind the non-forest stand's table names.
  int paragraph = 0;
  const struct {
    int Kind;
    std::function<void(TTableBuilder &)> Fill;
  } kinds[] = {
      {kForestStandSimplifiedKind,
       [&](TTableBuilder &t) {
         using L = TLesniZjedRozvrzeni;
         t.Grid(L::Porost.Ident, grid(L::kPocetSloupcu, {{L::kSloupecVek, {QStringLiteral("40"), 40}},
                                                         {L::kSloupecObmyti, sto},
                                                         {L::kSloupecSLT, {QStringLiteral("3K"), 0}},
                                                         {L::kSloupecCena, {QStringLiteral("5"), 5}},
                                                         {L::kSloupecVymera, sto}}));
       }},
      {kForestStandSimplifiedByTableKind,
       [&](TTableBuilder &t) {
         using L = TLesniZjed2Rozvrzeni;
         t.Grid(L::Porost.Ident, grid(L::kPocetSloupcu, {{L::kSloupecSkupina, smrk},
                                                         {L::kSloupecStari, {QStringLiteral("70"), 70}},
                                                         {L::kSloupecBonita, jedna},
                                                         {L::kSloupecZakmeneni, jedna},
                                                         {L::kSloupecVymera, sto}}));
       }},
      {kNonForestStandKind,
       [&](TTableBuilder &t) {
         using L = TNelesniTrvalyRozvrzeni;
         t.Grid(L::Porost.Ident, grid(L::kPocetSloupcu, {{L::kSloupecSkupina, smrk},
                                                         {L::kSloupecStari, {QStringLiteral("5"), 5}},
                                                         {L::kSloupecBonita, jedna},
                                                         {L::kSloupecPokryvnost, jedna},
                                                         {L::kSloupecObmyti, sto},
                                                         {L::kSloupecVymera, sto},
                                                         {L::kSloupecPodil, sto}}));
         t.Text(L::Ksv.Ident, QStringLiteral("1.")).Int(L::Ksv.Ident, 0).Double(L::Ksv.Ident, 1);
         t.Text(L::Kz.Ident, QStringLiteral("typ")).Int(L::Kz.Ident, 2);
         t.Number(L::Poloha.Ident, {QStringLiteral("1"), 1});
         // Read when the function is called, not when the list is made: the variable is captured
         // by reference, and the loop below changes it between the tables.
         t.Int(L::Paragraf.Ident, paragraph);
       }},
  };
  // The list of paragraph kinds has one element for the simplified methods, so the loop over it
  // runs once for them.
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.Kind);
    const TItemLayout *layout = ItemLayoutOfKind(k.Kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    // The non-forest stand's window edits the permanent stand too, in a
    // table of its own kind that names the permanent stand.
    const std::vector<int> paragraphs = k.Kind == kNonForestStandKind
                                            ? std::vector<int>{kNonForestStandKind, kNonForestPermanentStandKind}
                                            : std::vector<int>{0};
    for (const int p : paragraphs)
      for (const int decree : {kDecree3of2008, kDecree199of2014}) {
        // Must come before the table is filled, as the function of the non-forest stand takes the
        // value from this variable. With the permanent stand named, the reads are noted under the
        // further kind of the class.
        paragraph = p;
        Document.Decree(decree);
        TTableBuilder t = builder->Table(k.Kind);
        t.Text(kItemNameIdent, QStringLiteral("Porost"));
        k.Fill(t);
        t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
        t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Les"));
        const std::vector<TRecordedRead> more = ReadsOfPricing(WriteItem(t), k.Kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    // Each kind has its own exceptions below: the simplified method reads all its entries, the
    // non-forest stand leaves only Kp, the method by table Kp and its adjustment.
    EXPECT_GT(reads.size(), 10u);
    // The forest writers price with Kp 1.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads,
                                k.Kind == kForestStandSimplifiedKind ? std::vector<TNotRead>{}
                                : k.Kind == kNonForestStandKind      ? std::vector<TNotRead>{kKpIdent}
                                                                : std::vector<TNotRead>{kKpIdent, kKpAdjustmentIdent}));
  }
}

TEST_F(WriterReadsTest, UncultivatedLandByAveragePriceWriterReadsItsLayout) {
  using L = TZemedelsky3Rozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kUncultivatedLandByAveragePriceKind);
  ASSERT_NE(layout, nullptr);
  RegisterForestAndUncultivatedLandWriters();
  TTableBuilder t = builder->Table(kUncultivatedLandByAveragePriceKind);
  t.Text(kItemNameIdent, QStringLiteral("Pole"));
  TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
  grid[1][L::kSloupecCislo] = {QStringLiteral("301")};
  grid[1][L::kSloupecCena] = {QStringLiteral("100"), 100};
  // A surcharge and a reduction on the same plot, +20 and -10, so that both columns are used.
  grid[1][L::kSloupecPrirazka] = {QStringLiteral("+20"), 20};
  grid[1][L::kSloupecSnizeni] = {QStringLiteral("-10"), -10};
  grid[1][L::kSloupecVymera] = {QStringLiteral("100"), 100};
  t.Grid(L::Pozemky.Ident, grid);
  // The reason for the surcharge is kept outside the grid under its own id, in the row of the plot
  // it explains. Its number 20 is the surcharge of that row.
  t.Text(L::Duvody.Ident, QStringLiteral("1.2.1 území obce"), L::kSloupecDuvodu, 1)
      .Double(L::Duvody.Ident, 20, L::kSloupecDuvodu, 1);
  t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
  t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pole"));
  const int position = WriteItem(t);
  const std::vector<TRecordedRead> reads =
      ReadsOfPricing(position, kUncultivatedLandByAveragePriceKind, kDecree441of2013);
  EXPECT_GT(reads.size(), 5u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

// Before and after the decree that fixed the coefficient.
TEST_F(WriterReadsTest, UncultivatedLandWriterReadsItsLayout) {
  using L = TZemedelsky2Rozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kUncultivatedLandKind);
  ASSERT_NE(layout, nullptr);
  RegisterForestAndUncultivatedLandWriters();
  std::vector<TRecordedRead> reads;
  // The coefficient 0.09 is stored for both decrees, though only the earlier one leaves it to the
  // user.
  for (const int decree : {kDecree3of2008, kDecree364of2010}) {
    TTableBuilder t = builder->Table(kUncultivatedLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Pole"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("401")};
    grid[1][L::kSloupecCena] = {QStringLiteral("500"), 500};
    grid[1][L::kSloupecKoeficient] = {QStringLiteral("0,09"), 0.09};
    grid[1][L::kSloupecVymera] = {QStringLiteral("100"), 100};
    t.Grid(L::Pozemky.Ident, grid);
    // The derivation of the price belongs to row 1 of the grid, and its 500 is the price found
    // there.
    t.Text(L::Vypocty.Ident, QStringLiteral("odvozena"), L::kSloupecVypoctu, 1)
        .Double(L::Vypocty.Ident, 500, L::kSloupecVypoctu, 1);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pole"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kUncultivatedLandKind, decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  EXPECT_GT(reads.size(), 5u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

TEST_F(WriterReadsTest, SummaryWritersReadTheirKindsLayout) {
  RegisterSummaryItemWriters();
  // Opens the table to learn its id, because references are stored by id while WriteItem returns
  // the position. The opened table is then the current one.
  const auto idOf = [](int Position) {
    int id = 0;
    int next = 0;
    DM->IOEngine.OpenTable(Position, id, next);
    return id;
  };
  // The four samples refer to one another: this price, a second item that refers to it, a group of
  // both and a title deed that holds the group. They must be written in this order, since each
  // needs the ids of those before.
  TTableBuilder priced = builder->Table(kGeneralItemKind);
  priced.Text(kItemNameIdent, QStringLiteral("Studna")).Number(kPriceIdent, {QStringLiteral("1000"), 1000});
  priced.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Studna"));
  priced.Int(kItemSectionIdent, LoadedSectionId);
  const int pricedAt = WriteItem(priced);
  const int pricedId = idOf(pricedAt);
  TTableBuilder byReference = builder->Table(kGeneralItemKind);
  byReference.Text(kItemNameIdent, QStringLiteral("Odkaz")).Bool(kPriceByReferenceIdent, true);
  // Slot 0 of the reference combo holds the text and the id of the priced item.
  byReference.ValueComboRow(kItemReferencesIdent, QStringLiteral("Studna"), pricedId, 0);
  byReference.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Odkaz"));
  byReference.Int(kItemSectionIdent, LoadedSectionId);
  const int byReferenceAt = WriteItem(byReference);
  TTableBuilder group = builder->Table(kGroupKind);
  // A list of the two items before. The group takes half of their sum by the share set below.
  group.Text(kItemNameIdent, QStringLiteral("Skupina")).IntList(kItemReferencesIdent, {pricedId, idOf(byReferenceAt)});
  group.Bool(kGroupRecapTreeIdent, true).Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
  group.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Skupina"));
  group.Int(kItemSectionIdent, LoadedSectionId);
  const int groupAt = WriteItem(group);
  TTableBuilder record = builder->Table(kTitleDeedKind);
  record.Text(kItemNameIdent, QStringLiteral("1 LV č. 517")).Text(kTitleDeedNumberIdent, QStringLiteral("517"));
  // The title deed refers to the group and reaches the items only through it.
  record.IntList(kItemReferencesIdent, {idOf(groupAt)});
  record.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("List"));
  const int recordAt = WriteItem(record);

  const struct {
    int Position;
    int Kind;
  } items[] = {{pricedAt, kGeneralItemKind},
               {byReferenceAt, kGeneralItemKind},
               {groupAt, kGroupKind},
               {recordAt, kTitleDeedKind}};
  for (const auto &item : items) {
    SCOPED_TRACE(item.Kind);
    // Only the reads of the item's own table are recorded, although pricing the group or the title
    // deed opens the tables of the items below it.
    const std::vector<TRecordedRead> reads = ReadsOfPricing(item.Position, item.Kind, kDecree441of2013);
    EXPECT_FALSE(reads.empty());
    // Each sample takes one route: by its price or by its reference; the
    // separate-recapitulation switches, the title deed's numbers and its
    // owners' shares are the recapitulation's, not the pricing's.
    std::vector<TNotRead> notRead;
    // Here the reads are judged sample by sample and not pooled, so each has its own exceptions.
    // The first two are told apart by their position, because they are of the same kind.
    if (item.Position == pricedAt)
      notRead = {kShowCalculationIdent, kItemReferencesIdent};
    else if (item.Position == byReferenceAt)
      notRead = {kPriceIdent};
    else if (item.Kind == kGroupKind)
      notRead = {kSeparateRecapIdent, kGroupRecapTotalIdent};
    else
      notRead = {kOrderNumberIdent, kTitleDeedNumberIdent, kSeparateRecapIdent, kOwnershipShareIdent};
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(item.Kind), reads, notRead));
  }
}

// The three income kinds with every cost, both amortisations, a rent
// table, references to priced items and the rate derived from them.
TEST_F(WriterReadsTest, MarketIncomeWritersReadTheirLayouts) {
  using C = TUdrzovaciNakladyRozvrzeni;
  using R = TUrokovaMiraRozvrzeni;
  RegisterSummaryItemWriters();
  RegisterMarketIncomeWriters();
  Document.DocumentType(dpTrzni);
  TTableBuilder priced = builder->Table(kGeneralItemKind);
  priced.Text(kItemNameIdent, QStringLiteral("Dům")).Number(kPriceIdent, {QStringLiteral("2000000"), 2000000});
  // The usable area is stored in a cell with the column -1, outside the rows of a table. The item
  // is priced and has an area, so it can serve for all the references of the income kinds.
  priced.Double(kUsableAreaTableIdent, 100, -1, 0).Int(kItemSectionIdent, LoadedSectionId);
  priced.String(kItemDescriptionIdent, QByteArray());
  WriteItem(priced);
  // Taken now, before the next table changes lastId.
  const int pricedId = lastId;
  // Three kinds with two amortisation methods each. The exceptions depend on both, so each table
  // is judged for itself.
  for (const int kind : {kMarketPerpetualYieldKind, kMarketLeaseYieldKind, kEconomicRentKind})
    for (const int method : {0, 1}) {
      SCOPED_TRACE(kind);
      TTableBuilder t = builder->Table(kind);
      t.Text(kItemNameIdent, QStringLiteral("Výnos")).Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
      t.Int(kItemSectionIdent, LoadedSectionId);
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Výnos"));
      t.Number(kPriceIdent, {QStringLiteral("3000000"), 3000000})
          .Number(kAnnualRentIdent, {QStringLiteral("240000"), 240000});
      // One choice with its text, the index 3 and the value 0, as the rounding is stored in all
      // three forms.
      t.Text(kValueRoundingIdent, QStringLiteral("nezaokrouhlovat"))
          .Int(kValueRoundingIdent, 3)
          .Double(kValueRoundingIdent, 0);
      t.Number(kLeaseYearsIdent, {QStringLiteral("10"), 10}).Text(kRentNoteIdent, QStringLiteral("nájem"));
      t.Text(kValueCommentIdent, QStringLiteral("odhad"));
      // A single rented space of 100 at 2400 gives 240000 a year, the annual rent stored above.
      t.Grid(kRentedSpacesTableIdent, {{{QStringLiteral("Popis")},
                                        {QStringLiteral("podlaží")},
                                        {QStringLiteral("výměra")},
                                        {QStringLiteral("nájemné")},
                                        {QStringLiteral("roční")}},
                                       {{QStringLiteral("byt")},
                                        {QStringLiteral("1. NP")},
                                        {QStringLiteral("100"), 100},
                                        {QStringLiteral("2400"), 2400},
                                        {QStringLiteral("240000"), 240000}}});
      // Four slots of the reference list are filled with the same item, so that whichever slot a
      // method asks for has a price.
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Dům"), pricedId, 0);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Dům"), pricedId, 1);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Dům"), pricedId, 2);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Dům"), pricedId, 3);
      t.Int(C::Metoda.Ident, method).Number(C::UrokovaMira.Ident, {QStringLiteral("3"), 3});
      t.Number(C::Zivotnost.Ident, {QStringLiteral("20"), 20}).Number(C::Pausal.Ident, {QStringLiteral("1"), 1});
      // The integer beside the amount is the unit it is given in. It follows the method, so that
      // both units occur.
      for (const TLayoutEntry &e : {C::Opravy, C::Pojistne, C::Sprava, C::NajemPozemek})
        t.Text(e.Ident, QStringLiteral("2")).Double(e.Ident, 2).Int(e.Ident, method);
      for (const TLayoutEntry &e : {C::Dane, C::Riziko, C::Spory, C::OstatniNaklady, C::NakladyPronajem})
        t.Number(e.Ident, {QStringLiteral("3"), 3});
      // Each cost has a comment of its own, and an empty one might be passed over, so all get the
      // same word.
      for (const TLayoutEntry &e : {C::PopisOdpisy, C::PopisOpravy, C::PopisPojistne, C::PopisSprava, C::PopisDane,
                                    C::PopisRiziko, C::PopisSpory, C::PopisNajemPozemek, C::PopisOstatniNaklady,
                                    C::PopisNakladyPronajem, R::PopisNakladyVlastnika})
        t.Text(e.Ident, QStringLiteral("proto"));
      // All the calculations are asked to be shown, because the fields that go only into the
      // printed working would otherwise stay unread.
      t.Bool(C::VypocetOddilu.Ident, true).Bool(C::VypocetPozemku.Ident, true).Bool(R::VypocetUrokoveMiry.Ident, true);
      t.Text(R::Navyseni.Ident, QStringLiteral("+0.10")).Int(R::Navyseni.Ident, 1).Double(R::Navyseni.Ident, 0.1);
      t.Number(R::NakladyVlastnika.Ident, {QStringLiteral("60"), 60});
      // A typed rate: the derivation is read all the same, to compare.
      t.Number(kCapitalisationRateIdent, {QStringLiteral("5"), 5});
      t.Text(kCapitalisationRateNoteIdent, QStringLiteral("míra"));
      const int position = WriteItem(t);
      // The market dispatcher is given as a lambda without captures, which turns into the plain
      // function pointer that the parameter needs.
      const std::vector<TRecordedRead> reads =
          ReadsOfPricing(position, kind, kDecree441of2013,
                         [](int Position, int Kind) { return CenaPolozkyTrzni(Position, Kind, CurrentSection()); });
      EXPECT_TRUE(std::any_of(reads.begin(), reads.end(),
                              [](const TRecordedRead &r) { return r.Ident == kOwnershipShareIdent; }));
      // Each method reads its own amortisation and land; the economic rent
      // has no rent or letting costs of its own, the others take no stored
      // price; the derivation of the rate shows only for a derived rate the
      // item uses, and the sample types its own.
      std::vector<TNotRead> notRead{R::VypocetUrokoveMiry};
      // The lists are the reverse of each other: the first method has no use for the land
      // reference and the flat percentage, the second none for the interest rate and the life.
      if (method == 0)
        notRead.insert(notRead.end(), {C::ReferencePozemek, C::Pausal, C::VypocetPozemku});
      else
        notRead.insert(notRead.end(), {kInterestRateIdent, kEconomicLifeIdent});
      // The economic rent is looked for and not given, so its table's rent is left alone; the
      // other two kinds start from the rent and leave the price.
      if (kind == kEconomicRentKind)
        notRead.insert(notRead.end(), {kAnnualRentIdent, kLettingCostsIdent, kLettingCostsNoteIdent});
      else
        notRead.push_back(kPriceIdent);
      EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind), reads, notRead));
    }
}

// The report leaves out a text part without lines and photos, and writes
// the text of one that has them.
// Every text part: those of the editor as the report's parts and its
// sections' write them, the introduction and the expert's clause by their
// own writers.
TEST_F(WriterReadsTest, TextPartsAreReadByTheirLayout) {
  // The editor's class covers a run of kinds, which is taken from the class table so that a text
  // part added there is tried here without a change.
  const TItemWindowClass &editor = *ItemWindowClassOfKind(kAnnexesKind);
  std::vector<int> kinds{kIntroductionKind, kExpertClauseKind};
  for (int kind = editor.Kind; kind <= editor.LastKind; ++kind)
    kinds.push_back(kind);
  for (const int kind : kinds)
    for (const bool empty : {true, false}) {
      SCOPED_TRACE(kind);
      // The address tells whether the kind belongs to the editor. The introduction and the
      // expert's clause have classes and writers of their own.
      const bool ofEditor = ItemWindowClassOfKind(kind) == &editor;
      TTableBuilder part = builder->Table(kind);
      part.Text(kItemNameIdent, QStringLiteral("Přílohy"));
      if (!empty) {
        // The Czech letters stand in the RTF as hexadecimal escapes, so the string itself is plain
        // ASCII.
        part.String(kTextPartRtfIdent, "{\\rtf1 P\\'f8\\'edlohy\\par}");
        // Only the editor's parts keep a count of lines. It is what tells a filled part from an
        // empty one, so it must be there for the text to be read.
        if (ofEditor)
          part.Int(kTextPartLineCountIdent, 1);
      }
      const int position = WriteItem(part);
      int id = 0;
      int next = 0;
      DM->IOEngine.OpenTable(position, id, next);
      // Stays false for the introduction and the clause, whose writers return nothing that is used
      // here; it is looked at only for the editor's parts.
      bool written = false;
      {
        // The inner block ends the trace right after the writer, before the checks and the
        // deletion of the table.
        const TReadTraceGuard trace(id);
        if (kind == kIntroductionKind)
          WriteIntroductionPart();
        else if (kind == kExpertClauseKind)
          WriteExpertClausePart();
        else
          written = WriteTextPart(kind, false, -1);
      }
      if (ofEditor) {
        // The writer's result says whether the part was written: not for the empty one, but for
        // the one with text.
        EXPECT_EQ(written, !empty);
        // The blank-line count is the editor's; an empty part is left out unread.
        EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind), TracedReads,
                                    empty ? std::vector<TNotRead>{kTextPartRtfIdent, kTextPartBlankIdent}
                                          : std::vector<TNotRead>{kTextPartBlankIdent}));
      } else {
        // Both the empty and the filled part must be read in full, so there are no exceptions for
        // these two.
        EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind), TracedReads, {}));
      }
      // The writers are not told where the part is and have to find it in the document. A part
      // left behind could be found in place of the next one of the same kind.
      DM->IOEngine.DeleteTable(position);
    }
}

// Every kind of the class map has a case below: a kind added without one
// fails the run. Checked once every case has run, so only a run of all of
// them checks it.
class TEveryKindHasACase final : public ::testing::Environment {
public:
  // Google Test calls this after the last test, when CheckedKinds holds what all the cases have
  // noted.
  void TearDown() override {
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < run.total_test_suite_count(); ++i) {
      const ::testing::TestSuite &suite = *run.GetTestSuite(i);
      // If a filter left out some of the cases, their kinds would be reported as missing although
      // they have a case. The check is then skipped.
      if (std::string_view(suite.name()) == "WriterReadsTest" && suite.test_to_run_count() != suite.total_test_count())
        return;
    }
    // Compared with an empty text, so that a failure prints the kinds that lack a case, one on
    // each line.
    EXPECT_EQ(KindsWithoutACase(CheckedKinds).join('\n').toStdString(), "");
  }
};

// The variable exists only for its initialiser, which registers the environment before main starts
// the tests. Google Test takes over the object and deletes it.
[[maybe_unused]] const ::testing::Environment *const kEveryKindHasACase =
    ::testing::AddGlobalTestEnvironment(new TEveryKindHasACase);

} // namespace

// Each comparison kind in a market valuation and in a broker's opinion, with
// and without the detailed comparison: the reads of the item's table against
// its layout, and those of a sample's table against the samples' layout.
TEST_F(WriterReadsTest, MarketComparisonWritersReadTheirLayouts) {
  // The comparison works on several tables, the item's and one for each sample, so this case runs
  // its own traces and does not go through ReadsOfPricing.
  RegisterMarketComparisonWriters();
  const std::vector<TMarketFactor> factors{{1, "Situace na trhu", 10}, {3, "Stav", 33}};
  TMarketSample offered;
  offered.Name = QStringLiteral("A");
  offered.Price = 3'000'000;
  // All four measures get the same value, so whichever of them a kind compares by is there.
  offered.Usable = offered.BuiltUp = offered.Floor = offered.Volume = 100;
  // One adjustment for each of the two factors above, in their order.
  offered.Factors = {5, -5};
  offered.Plots = {{1000, 400}};
  offered.SaleDate = 41699;
  // Copied when the offered sample is complete, then changed in the name, the label and the source
  // only. What the two share is the same by construction.
  TMarketSample realised = offered;
  realised.Name = QStringLiteral("B");
  realised.Label.reset();
  realised.Source = 0;
  TMarketSubject subject;
  subject.Usable = subject.BuiltUp = subject.Floor = subject.Volume = 90;
  subject.Plots = {{1200, 500}};
  subject.Estimate = 2'500'000;
  for (const int kind :
       {kMarketRealEstateKind, kMarketLandKind, kMarketFlatKind, kUsualRentFlatKind, kUsualRentRealEstateKind}) {
    SCOPED_TRACE(kind);
    std::vector<TRecordedRead> itemReads, sampleReads;
    // Two document types, each with and without the detailed comparison, and each priced once per
    // traced table: eight pricings for a kind.
    for (const int type : {dpTrzni, dpMakler})
      for (const bool detailed : {false, true}) {
        Document.DocumentType(type);
        subject.Detailed = detailed;
        // A new item with its samples is written for each pass, and the trace uses the ids of this
        // pass.
        const TMarketItem item = WriteMarketItem(*builder, kind, subject, factors, {offered, realised});
        // A trace follows one table, so the item is priced twice: once with its own table traced
        // and once with that of the second sample, the realised one.
        for (const int traced : {DM->IOEngine.ReadTableID(item.Position), item.SampleIds[1]}) {
          TScriptedUserInterface ui;
          const TReadTraceGuard trace(traced);
          CenaPolozkyTrzni(item.Position, kind, CurrentSection());
          Taken();
          // The reads go to the list that belongs to the traced table, as the two are held against
          // different layouts.
          auto &reads = traced == item.SampleIds[1] ? sampleReads : itemReads;
          reads.insert(reads.end(), TracedReads.begin(), TracedReads.end());
        }
      }
    // The writers got to the estimate and to the sample's price.
    EXPECT_TRUE(std::any_of(itemReads.begin(), itemReads.end(),
                            [](const TRecordedRead &r) { return r.Ident == kOwnershipShareIdent; }));
    EXPECT_TRUE(std::any_of(sampleReads.begin(), sampleReads.end(),
                            [](const TRecordedRead &r) { return r.Ident == kSampleSourceIdent; }));
    // The measure picker, the notes and the database's keys are the
    // window's; the land takes no separate land value or plots of its own.
    std::vector<TNotRead> itemNotRead{kMeasureChoiceIdent};
    std::vector<TNotRead> sampleNotRead{kSampleDatabaseIdIdent, kSampleDateIdent, kPriceLabelIdent};
    // The list is replaced here and not extended: the measure picker must not be named for the
    // land, whose only exception is the id of the price factors.
    if (kind == kMarketLandKind)
      itemNotRead = {kPriceFactorsIdIdent};
    // The blocks build on one another: the usual rent of real estate passes this one and the next
    // and gets the names of both.
    if (kind == kMarketRealEstateKind || kind == kUsualRentRealEstateKind) {
      itemNotRead.push_back(kConstructionNoteIdent);
      sampleNotRead.insert(sampleNotRead.end(), {kConstructionNoteIdent, kSeparateLandValueIdent});
    }
    if (kind == kUsualRentRealEstateKind) {
      itemNotRead.insert(itemNotRead.end(), {kSeparateLandValueIdent, kPlotsTableIdent});
      sampleNotRead.push_back(kSaleDateIdent);
    }
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind), itemReads, itemNotRead));
    // The samples have a layout of their own under the item's kind plus one.
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(kind + 1), sampleReads, sampleNotRead));
  }
}
// Fruit trees under each annex regime that has rows in the program and under
// the state-property procedures, with an adjustment list on the row.
TEST_F(WriterReadsTest, FruitTreeWriterReadsItsLayout) {
  using L = TOvocneRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kFruitTreesKind);
  ASSERT_NE(layout, nullptr);
  RegisterPlantingWriters();
  std::vector<TRecordedRead> reads;
  // Four decree periods as an official valuation and one regime of principles for state property.
  const struct {
    int Decree;
    int Type;
  } cases[] = {{kDecree393of1991, dpUredni},
               {kDecree279of1997, dpUredni},
               {kDecree540of2002, dpUredni},
               {kDecree441of2013, dpUredni},
               {kPrinciples1May2008, dpMajetekStatu}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.DocumentType(c.Type);
    Document.Decree(c.Decree);
    TTableBuilder t = builder->Table(kFruitTreesKind);
    t.Text(kItemNameIdent, QStringLiteral("Sad"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    // Each choice of the row is stored as the text and its index, so the number is 1 for the
    // second way of planting and 0 for the first choice of the others.
    grid[1][L::kSloupecVysadba] = {QStringLiteral("zahrádkářská"), 1};
    grid[1][L::kSloupecDruh] = {QStringLiteral("jabloň"), 0};
    grid[1][L::kSloupecTvar] = {QStringLiteral("vysokokmen"), 0};
    grid[1][L::kSloupecStari] = {QStringLiteral("1"), 1};
    grid[1][L::kSloupecUprava] = {QStringLiteral("-10"), -10};
    grid[1][L::kSloupecPocet] = {QStringLiteral("3"), 3};
    grid[1][L::kSloupecJednotka] = {QStringLiteral("ks")};
    t.Grid(L::Tabulka.Ident, grid);
    // The reasons for an adjustment are a grid of their own for each row of plants, under the id
    // of the entry plus the row. The plants stand in row 1, so the list is at plus 1, and its -10
    // is the adjustment of that row.
    t.Grid(L::Upravy.Ident + 1, {{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}},
                                 {{QStringLiteral("1")}, {QStringLiteral("poškození")}, {QStringLiteral("-10"), -10}}});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Sad"));
    const std::vector<TRecordedRead> more = ReadsOfPricing(WriteItem(t), kFruitTreesKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 20u);
  // The planting writers price with Kp 1.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKpIdent, kKpAdjustmentIdent}));
}

// Vine and hops under each of their regimes and the state-property procedures.
TEST_F(WriterReadsTest, VineAndHopWritersReadTheirLayouts) {
  RegisterPlantingWriters();
  // The same periods for both plants; the last one is a regime of principles and needs the type
  // for state property.
  const int decrees[] = {kDecree393of1991, kDecree279of1997, kDecree540of2002, kDecree441of2013, kPrinciples1May2008};
  for (const int kind : {kVineKind, kHopsKind}) {
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    for (const int decree : decrees) {
      SCOPED_TRACE(decree);
      // The type follows the decree in each pass, so the order of the list does not matter.
      Document.DocumentType(decree == kPrinciples1May2008 ? dpMajetekStatu : dpUredni);
      Document.Decree(decree);
      TTableBuilder t = builder->Table(kind);
      t.Text(kItemNameIdent, QStringLiteral("Vinice"));
      // The two plants have grids with different columns and are filled apart. The adjustments,
      // the share and the description are common and come after.
      if (kind == kVineKind) {
        using L = TVinnaRozvrzeni;
        TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
        grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
        grid[1][L::kSloupecVysadba] = {QStringLiteral("intenzivní"), 0};
        grid[1][L::kSloupecOdruda] = {QStringLiteral("evropská"), 0};
        grid[1][L::kSloupecVedeni] = {QStringLiteral("střední"), 0};
        grid[1][L::kSloupecStari] = {QStringLiteral("5"), 5};
        grid[1][L::kSloupecUprava] = {QStringLiteral("-10"), -10};
        grid[1][L::kSloupecPocet] = {QStringLiteral("300"), 300};
        grid[1][L::kSloupecJednotka] = {QStringLiteral("m2")};
        t.Grid(L::Tabulka.Ident, grid);
      } else {
        using L = TChmelovaRozvrzeni;
        TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
        grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
        grid[1][L::kSloupecVysadba] = {QStringLiteral("běžná"), 0};
        grid[1][L::kSloupecStariPorostu] = {QStringLiteral("5"), 5};
        grid[1][L::kSloupecStariZarizeni] = {QStringLiteral("5"), 5};
        grid[1][L::kSloupecUprava] = {QStringLiteral("-10"), -10};
        grid[1][L::kSloupecVymera] = {QStringLiteral("3000"), 3000};
        t.Grid(L::Tabulka.Ident, grid);
      }
      // Under the id plus 1 for the row 1, as for the fruit trees. Vine and hops have this entry
      // in common, so it is written once for both.
      t.Grid(TVysadbyRozvrzeni::Upravy.Ident + 1,
             {{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}},
              {{QStringLiteral("1")}, {QStringLiteral("poškození")}, {QStringLiteral("-10"), -10}}});
      t.Number(TVysadbyRozvrzeni::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Vinice"));
      const std::vector<TRecordedRead> more = ReadsOfPricing(WriteItem(t), kind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    Document.DocumentType(dpUredni);
    EXPECT_GT(reads.size(), 20u) << kind;
    // The planting writers price with Kp 1.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKpIdent, kKpAdjustmentIdent}));
  }
}

// The vegetation of a plot before and from 441/2013 (the plot's own reads
// are its writer's).
TEST_F(WriterReadsTest, SimplifiedVegetationWriterReadsItsLayout) {
  using L = TOvocneZjedRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kPlantsSimplifiedKind);
  ASSERT_NE(layout, nullptr);
  RegisterPlantingWriters();
  std::vector<TRecordedRead> reads;
  for (const int decree : {kDecree540of2002, kDecree441of2013}) {
    SCOPED_TRACE(decree);
    TTableBuilder t = builder->Table(kPlantsSimplifiedKind);
    t.Text(kItemNameIdent, QStringLiteral("Porost"));
    t.Choice(L::Typ.Ident, {QStringLiteral("Okrasné rostliny do 1 500 m2"), 1});
    t.Int(L::Pozemek.Ident, -1);
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecPopis] = {QStringLiteral("zahrada")};
    // The typed expression "100+50" is kept as text and its result 150 as the number.
    grid[1][L::kSloupecVymery] = {QStringLiteral("100+50"), 150};
    // A cell with a number and no text: the computed area is there for the writer but shows
    // nothing in the grid.
    grid[1][L::kSloupecPlocha] = {QString(), 150};
    t.Grid(L::Porosty.Ident, grid);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Porost"));
    const std::vector<TRecordedRead> more = ReadsOfPricing(WriteItem(t), kPlantsSimplifiedKind, decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  // The bound is low because this table has few fields; the comparison after it accepts no unread
  // entry at all.
  EXPECT_GT(reads.size(), 8u);
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
}

// Ornamental plants with the K column (2002), with K5 and Kz (2013) and under
// the state-property procedures.
TEST_F(WriterReadsTest, OrnamentalPlantWriterReadsItsLayout) {
  using L = TOkrasneRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kOrnamentalPlantsKind);
  ASSERT_NE(layout, nullptr);
  RegisterPlantingWriters();
  std::vector<TRecordedRead> reads;
  // One decree for each form of the table and the principles, so that the coefficient in the
  // column and the one stored apart are both read.
  for (const int decree : {kDecree540of2002, kDecree441of2013, kPrinciples1May2008}) {
    SCOPED_TRACE(decree);
    Document.DocumentType(decree == kPrinciples1May2008 ? dpMajetekStatu : dpUredni);
    Document.Decree(decree);
    TTableBuilder t = builder->Table(kOrnamentalPlantsKind);
    t.Text(kItemNameIdent, QStringLiteral("Zahrada"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("1")};
    grid[1][L::kSloupecSkupina] = {QStringLiteral("1 listnaté stromy I"), 0};
    grid[1][L::kSloupecNazev] = {QStringLiteral("lípa"), -1};
    grid[1][L::kSloupecStari] = {QStringLiteral("3"), 3};
    grid[1][L::kSloupecUprava] = {QStringLiteral("-10"), -10};
    // The coefficient 1.2 of the row appears again in the entry for the greenery below, in the row
    // 1 that belongs to the same plants.
    grid[1][L::kSloupecK] = {QStringLiteral("1,20"), 1.2};
    grid[1][L::kSloupecPocet] = {QStringLiteral("2"), 2};
    grid[1][L::kSloupecJednotka] = {QStringLiteral("ks")};
    t.Grid(L::Tabulka.Ident, grid);
    t.Text(L::Zelen.Ident, QStringLiteral("zeleň"), 0, 1).Double(L::Zelen.Ident, 1.2, 0, 1);
    t.Number(L::Poloha.Ident, {QStringLiteral("1,00"), 1});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Zahrada"));
    const std::vector<TRecordedRead> more = ReadsOfPricing(WriteItem(t), kOrnamentalPlantsKind, decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 10u);
  // The planting writers price with Kp 1.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKpIdent, kKpAdjustmentIdent}));
}

// The fish pond and the small reservoir, with the land, every part of the
// structure and Kr1's adjustments, in each decree period and for state
// property.
TEST_F(WriterReadsTest, PondWritersReadTheirLayouts) {
  using L = TRybnik1Rozvrzeni;
  RegisterLandItemWriters();
  // The pond and the small reservoir share one layout type and one sample, but each is judged
  // against the layout of its own kind.
  for (const int kind : {kFishPondKind, kSmallReservoirKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    // The flag switches several fields at once: the unit price of the reservoir and the source of
    // the water volume. The two tables together reach both branches of each.
    for (const bool land : {false, true}) {
      TTableBuilder t = builder->Table(kind);
      t.Text(kItemNameIdent, QStringLiteral("Rybník"));
      t.Choice(L::Hraz.Ident, {QStringLiteral("boční"), 1});
      t.String(L::KomentarHraz.Ident, "hráz sypaná");
      // All the measures and coefficients get the same 2. The values do not matter here, only that
      // none is missing or 0.
      for (const TLayoutEntry &e : {L::Plocha, L::DelkaHraze, L::SirkaHraze, L::VyskaHladiny, L::PrevyseniHraze,
                                    L::SirkaPrelivu, L::Stari, L::KatastralniPlocha, L::KoefKz, L::Kr1, L::Kr2, L::Kr3,
                                    L::Kr4, L::Kr5, L::Kr6, L::Kr7, L::Kr8, L::Kr9, L::Prutok})
        t.Number(e.Ident, {QStringLiteral("2"), 2});
      t.Number(L::Nadrz.Ident, land ? TTestNumber{QStringLiteral("0"), 0} : TTestNumber{QStringLiteral("5"), 5});
      t.Int(L::Kbel.Ident, 1).Int(L::Preliv.Ident, 1).Int(L::Umisteni.Ident, 1);
      t.Int(L::ObjemVodyZRadu.Ident, land ? 1 : 0).Number(L::ObjemVody.Ident, {QStringLiteral("30"), 30});
      t.String(L::KomentarKbel.Ident, "kbel").String(L::KomentarPreliv.Ident, "přeliv");
      t.String(L::KomentarStoky.Ident, "stoky");
      // Two drains of different kinds, an open one and a piped one, since the writer may read them
      // differently.
      TTestGrid drains(3, std::vector<TTestCell>(L::kPocetSloupcu));
      drains[1] = {{QStringLiteral("1")},
                   {QStringLiteral("zemní stoka"), 0},
                   {QStringLiteral("2"), 2},
                   {QStringLiteral("50"), 50}};
      drains[2] = {{QStringLiteral("2")},
                   {QStringLiteral("zatrubněná stoka"), 1},
                   {QStringLiteral("400"), 400},
                   {QStringLiteral("10"), 10}};
      t.Grid(L::Stoky.Ident, drains);
      TTestGrid adjustments{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}},
                            {{QStringLiteral("1")}, {QStringLiteral("hráz")}, {QStringLiteral("-0,1"), -0.1}, {}}};
      // Stored under the id of the entry itself, not under an id shifted by a row as with the
      // plants: the list belongs to the single coefficient Kr1.
      t.Grid(L::UpravyKr1.Ident, adjustments);
      t.CodeChoice(L::Druh.Ident, {QStringLiteral("rybník nuceně průtočný"), 0}, 0);
      t.Text(L::PlochaPovodi.Ident, QStringLiteral("2")).Double(L::PlochaPovodi.Ident, 2);
      t.Text(L::NadmorskaVyska.Ident, QStringLiteral("450")).Double(L::NadmorskaVyska.Ident, 450);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("..."), -1, 0);
      t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Rybník"));
      const int position = WriteItem(t);
      for (const int decree :
           {kDecree178of1994, kDecree173of2000, kDecree540of2002, kDecree3of2008, kDecree441of2013}) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
      // The principles are priced by the dispatcher for state property, so the type and the
      // dispatcher change together.
      Document.DocumentType(dpMajetekStatu);
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kind, kPrinciples1May2008, PriceStateProperty);
      reads.insert(reads.end(), more.begin(), more.end());
      // Put back within the loop, as the next table is priced as an official valuation again.
      Document.DocumentType(dpUredni);
    }
    EXPECT_GT(reads.size(), 30u);
    // The picker's remembered choice.
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKiChoiceIdent}));
  }
}

// The large reservoir by the building-land table, by a water-area paragraph
// and by the average agricultural price, with its unbuilt part, in each
// decree period and for state property.
TEST_F(WriterReadsTest, LargeReservoirWriterReadsItsLayout) {
  using L = TRybnik3Rozvrzeni;
  RegisterLandItemWriters();
  const TItemLayout *layout = ItemLayoutOfKind(kLargeReservoirKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  // Two paragraphs with different routes: one prices the rows of the plot grid, the other those by
  // the average agricultural price.
  for (const int code : {2, L::kOdstavecZemedelsky}) {
    TTableBuilder t = builder->Table(kLargeReservoirKind);
    t.Text(kItemNameIdent, QStringLiteral("Nádrž"));
    // The code serves as the index and as the code value of the choice.
    t.CodeChoice(L::Odstavec.Ident, {QStringLiteral("odst. 3"), code}, code);
    t.CodeChoice(L::OdstavecStavebni.Ident, {QStringLiteral("§ 28 odst. 1"), 0}, 0);
    // Without a unit price the unbuilt part is the referenced plot, marsh or not.
    const double unitPrice = code == 2 ? 0 : 5;
    // The unit price is 0 with the first paragraph and 5 with the second, so the unbuilt part is
    // valued once by the referenced plot and once by the price.
    t.Number(L::Nadrz.Ident, {QString::number(unitPrice), unitPrice});
    t.Number(L::Plocha.Ident, {QStringLiteral("100"), 100});
    t.Int(L::Mocal.Ident, 1);
    // The grid of plots and the one by average price are both filled in each table, whichever of
    // them the paragraph needs.
    TTestGrid parcels(2, std::vector<TTestCell>(L::kPocetSloupcu));
    parcels[1] = {{QStringLiteral("1")},       {QStringLiteral("vodní plocha")}, {QStringLiteral("40"), 40},
                  {QStringLiteral("10"), 10},  {QStringLiteral("-10"), -10},     {},
                  {QStringLiteral("100"), 100}};
    t.Grid(L::Pozemky.Ident, parcels);
    TTestGrid average(2, std::vector<TTestCell>(6));
    average[1] = {{QStringLiteral("1")},      {QStringLiteral("louka")},    {QStringLiteral("20"), 20},
                  {QStringLiteral("10"), 10}, {QStringLiteral("-10"), -10}, {QStringLiteral("100"), 100}};
    t.Grid(L::Zemedelske.Ident, average);
    // Three references share one id and differ in the row alone, which each entry of the layout
    // gives. This is the case for which EntryRead compares rows: each of the three must be read
    // for itself.
    for (const TLayoutEntry &e : {L::OdkazStavba, L::OdkazZastavena, L::OdkazNezastavena})
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("..."), -1, e.Row);
    t.Number(kKiIdent, {QStringLiteral("1"), 1}).Number(kKpIdent, {QStringLiteral("1"), 1});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Nádrž"));
    const int position = WriteItem(t);
    // Six decrees and, after them, the principles for state property; with two paragraphs these
    // are fourteen pricings.
    for (const int decree :
         {kDecree178of1994, kDecree338of2001, kDecree540of2002, kDecree3of2008, kDecree460of2009, kDecree441of2013}) {
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kLargeReservoirKind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    Document.DocumentType(dpMajetekStatu);
    const std::vector<TRecordedRead> more =
        ReadsOfPricing(position, kLargeReservoirKind, kPrinciples30Jan2009, PriceStateProperty);
    reads.insert(reads.end(), more.begin(), more.end());
    Document.DocumentType(dpUredni);
  }
  // The marsh is used only on the way through the unbuilt part, so its read shows that this part
  // was reached.
  EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [](const TRecordedRead &r) { return r.Ident == kMarshIdent; }));
  // The pickers' remembered choices; the third adjustment list as for other
  // land.
  EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {kKiChoiceIdent, kKpChoiceIdent, L::Upravy3}));
}

// The usual price of each kind from comparable objects, with and without its
// justifications and an adjustment: the reads of the item's table against
// its layout.
TEST_F(WriterReadsTest, UsualPriceWritersReadTheirLayouts) {
  using L = TObvyklaCenaRozvrzeni;
  RegisterMarketComparisonWriters();
  for (const int kind : {kFamilyHouseUsualPriceKind, kCottageUsualPriceKind, kGarageUsualPriceKind, kFlatUsualPriceKind,
                         kLandUsualPriceKind, kBuildingUsualPriceKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    // Variant 0 has the adjustment of -10 and both justifications, variant 1 neither. The reads of
    // the two are pooled.
    for (const int varianta : {0, 1}) {
      TTableBuilder t = builder->Table(kind);
      t.Text(kItemNameIdent, QStringLiteral("Objekt"));
      // The flat and the land have no choice of unit in their tables; writing one would add a
      // field that they do not have.
      if (kind != kFlatUsualPriceKind && kind != kLandUsualPriceKind)
        t.Choice(kUnitIdent, {QStringLiteral("m3 OP"), 0});
      TTestGrid grid(3, std::vector<TTestCell>(L::kPocetSloupcu));
      grid[1] = {{QStringLiteral("1")},        {QStringLiteral("dům")},  {QStringLiteral("1000000"), 1e6},
                 {QStringLiteral("100"), 100}, {QStringLiteral("1"), 1}, {QStringLiteral("2"), 1}};
      // The second object has a price without text and a 0 where the first has 100, and its row is
      // shorter than the header, so the writer also meets an incomplete object.
      grid[2] = {{QStringLiteral("2")}, {QStringLiteral("dům")}, {QString(), 9e5}, {QStringLiteral("0"), 0}};
      t.Grid(kSimilarObjectsTableIdent, grid);
      t.Number(kUnitCountIdent, {QStringLiteral("150"), 150});
      // Only the number changes between the variants. The text stays "-10", so what differs in the
      // pricing comes from the number.
      t.Number(kAdjustmentIdent, {QStringLiteral("-10"), varianta == 0 ? -10.0 : 0.0});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Objekt"));
      if (varianta == 0) {
        t.Description(kObjectivisationJustificationIdent, kObjectivisationJustificationAttachmentsIdent,
                      QStringLiteral("Váhy"));
        t.Description(kBasePriceJustificationIdent, kBasePriceJustificationAttachmentsIdent, QStringLiteral("Úprava"));
        // The ticks go with the justifications and stand under the same ids as their texts, told
        // apart by the type.
        t.Bool(kObjectivisationJustificationIdent, true).Bool(kBasePriceJustificationIdent, true);
      }
      const int position = WriteItem(t);
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, kind, kDecree53of2016, PriceStatePropertyRegime);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    EXPECT_GT(reads.size(), 20u);
    EXPECT_TRUE(ReadsHoldLayout(*layout, reads, {}));
  }
}

// The oldest decrees' forest land, forest stand and compensation, and the
// flat finished and unfinished, with and without a surcharge.
TEST_F(WriterReadsTest, OldForestCompensationAndFlatWritersReadTheirLayouts) {
  RegisterLandItemWriters();
  RegisterVegetationItemWriters();
  // One data row numbered 1, with the given cells at the columns of the layout in use.
  const auto grid = [](int Columns, std::initializer_list<std::pair<int, TTestCell>> Cells) {
    TTestGrid g(2, std::vector<TTestCell>(size_t(Columns)));
    g[1][0] = {QStringLiteral("1")};
    for (const auto &[col, cell] : Cells)
      g[1][size_t(col)] = cell;
    return g;
  };
  // Runs one kind from the empty table to the comparison. MustRead is an id that proves the writer
  // came to its last fields; NotRead holds the exceptions and is empty for kinds that read
  // everything.
  const auto check = [&](int Kind, const std::vector<int> &Decrees, const std::function<void(TTableBuilder &)> &Fill,
                         int MustRead, const std::vector<TNotRead> &NotRead = {}) {
    SCOPED_TRACE(Kind);
    std::vector<TRecordedRead> reads;
    // The table is built anew for each decree, so Fill must give the same content each time it is
    // called.
    for (const int decree : Decrees) {
      TTableBuilder t = builder->Table(Kind);
      t.Text(kItemNameIdent, QStringLiteral("Položka"));
      Fill(t);
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Popis"));
      const int position = WriteItem(t);
      const std::vector<TRecordedRead> more = ReadsOfPricing(position, Kind, decree);
      reads.insert(reads.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [&](const TRecordedRead &r) { return r.Ident == MustRead; }));
    EXPECT_TRUE(ReadsHoldLayout(*ItemLayoutOfKind(Kind), reads, NotRead));
  };
  {
    using L = TLesniPozemekBRozvrzeni;
    check(
        kOldForestLandKind, {kDecree393of1991},
        [&](TTableBuilder &t) {
          t.Grid(L::Pozemky.Ident, grid(L::kPocetSloupcu, {{L::kSloupecPorost, {QStringLiteral("listnaté"), 1}},
                                                           {L::kSloupecBonita, {QStringLiteral("3"), 3}},
                                                           {L::kSloupecVymera, {QStringLiteral("100"), 100}}}));
          t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
        },
        L::Podil.Ident);
  }
  {
    using L = TLesniPorostBRozvrzeni;
    // The forest stand is priced under two decrees, as its writer tells these periods apart; the
    // land and the compensation need only one.
    check(
        kOldForestStandKind, {kDecree40of1991, kDecree393of1991},
        [&](TTableBuilder &t) {
          t.Grid(L::Porost.Ident, grid(L::kPocetSloupcu, {{L::kSloupecDruh, {QStringLiteral("listnatý"), 1}},
                                                          {L::kSloupecStari, {QStringLiteral("75"), 75}},
                                                          {L::kSloupecBonita, {QStringLiteral("2"), 2}},
                                                          {L::kSloupecZakmeneni, {QStringLiteral("1"), 1}},
                                                          {L::kSloupecUprava, {QStringLiteral("-5"), -5}},
                                                          {L::kSloupecVymera, {QStringLiteral("100"), 100}}}));
          TTestGrid reasons{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}},
                            {{QStringLiteral("1")}, {QStringLiteral("svah")}, {QStringLiteral("-5"), -5}, {}}};
          // The reason for the -5 in row 1 of the stand, under the entry's id plus that row.
          t.Grid(L::Upravy.Ident + 1, reasons);
          t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
        },
        L::Podil.Ident);
  }
  {
    using L = TNahradaRozvrzeni;
    check(
        kOldLandUseCompensationKind, {kDecree393of1991},
        [&](TTableBuilder &t) {
          t.Grid(L::Pozemky.Ident, grid(L::kPocetSloupcu, {{L::kSloupecPopis, {QStringLiteral("pole")}},
                                                           {L::kSloupecSazba, {QStringLiteral("5"), 5}},
                                                           {L::kSloupecVymera, {QStringLiteral("100"), 100}}}));
          t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
        },
        L::Podil.Ident);
  }
  // The finished and the unfinished flat are checked by separate calls, not pooled, since the
  // completion degree is an exception for only one of them. Pooled, it would count as read through
  // the unfinished flat.
  for (const bool unfinished : {false, true}) {
    using L = TBytBRozvrzeni;
    check(
        kOldFlatKind, {kDecree611of1992},
        [&](TTableBuilder &t) {
          t.Number(L::Cena.Ident, {QStringLiteral("4400"), 4400});
          // The sum as typed and its result, 60 and 12 giving 72.
          t.Number(L::Plocha.Ident, {QStringLiteral("60+12"), 72});
          // The surcharge goes with the unfinished flat; the finished one has the number 0 under
          // the same text.
          t.Number(L::Prirazka.Ident, {QStringLiteral("10"), unfinished ? 10.0 : 0.0});
          t.Number(kAgeIdent, {QStringLiteral("10"), 10});
          t.Number(kFurtherLifeIdent, {QStringLiteral("90"), 90});
          t.Number(kTotalLifeIdent, {QStringLiteral("100"), 100});
          t.Number(L::Podil.Ident, {QStringLiteral("1/2"), 0.5});
          t.Bool(L::Nedokoncena.Ident, unfinished);
          // Stored for both flats, so that its absence from the reads of the finished one is the
          // writer's doing.
          t.Number(L::Stupen.Ident, {QStringLiteral("80"), 80});
        },
        // The old flat knows no total life; a finished one no completion.
        L::Podil.Ident,
        unfinished ? std::vector<TNotRead>{kTotalLifeIdent}
                   : std::vector<TNotRead>{kTotalLifeIdent, kCompletionDegreeIdent});
  }
}
