#pragma once
// Duplicating item tables of the open document: an item with the items of its
// section that it references, a whole section, and the clipboard form of an
// item that any running instance can paste.

#include "storage/helpers/unSeznamy.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <cstdint>
#include <vector>

// The private clipboard format of items, and the MIME type it travels under
// (ClipboardFormatMimeType of the name). Every instance uses the same name.
inline constexpr char ValmiraItemFormatName[] = "Valmira Item";
inline constexpr char ValmiraItemMimeType[] = "application/x-valmira-item";

// The clipboard data: a 28-byte header, then one record per table.
inline constexpr std::int32_t ClipboardItemMark = 1;
inline constexpr std::int32_t ClipboardItemVersion = 71200;
inline constexpr int ClipboardHeaderSize = 28;
inline constexpr int ClipboardRecordHeaderSize = 20;

// One source table and its copy while a section is copied.
struct TPrevod {
  std::int32_t PuvodniKde = 0; // position of the source table
  std::int32_t Kde = 0;        // position of the copy
  std::int32_t PuvodniID = 0;
  std::int32_t NoveID = 0;
};
static_assert(sizeof(TPrevod) == 16);
using TPrevody = std::vector<TPrevod>;

// One pasted record.
struct TPolozkaKonverze {
  int NoveKde = 0;  // position of the new table
  int DBID = 0;     // its id in the document it was copied from
  int NoveDBID = 0; // its id here
  QString Nazev;    // kItemNameIdent
};
using TPoleKonverze = std::vector<TPolozkaKonverze>;

// What a paste asks the user to check.
enum TVarovaniVlozeni : unsigned {
  // A reference could not be linked to a pasted table; it was cleared.
  vvNeprepojenyOdkaz = 1,
  // The data comes from a section of another methodology or decree.
  vvJineNastaveni = 2,
};
Q_DECLARE_FLAGS(TVarovaniVlozeniSet, TVarovaniVlozeni)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVarovaniVlozeniSet)

// The active sample of the comparison item at ItemPosition whose table (id
// OldId) has gone, so that storing the window keeps it: a new table of
// SampleKind in the item's section, written at once, to which the item's
// stored sample list and factor column are tied. Returns the new table's
// position; NewId its id. The window ties its own list line and column to
// NewId as well before it stores.
int RecreateSampleTable(int ItemPosition, int OldId, int SampleKind, int &NewId);

// Copies the item at Position and the items of its section that it
// references (each once, however often it is referenced) into TargetSection.
// NewItems gets one line per new table: its name, its final position as the
// object; the copied item first.
void CopyItemTables(int Position, int TargetSection, TStringList &NewItems);

// Copies every item of SourceSection and its text parts 1105, 1106, 1108,
// 1112 and 1113 into TargetSection and relinks the references among the copies.
void CopySectionItems(int SourceSection, int TargetSection);

// The clipboard data of the item at Position and of the items of its section
// that it references, each table once; empty when Position < 0.
void CopyItemToClipboard(int Position, QByteArray &Data);

// Recreates the tables of Data in TargetSection with new ids and relinks the
// references among them; a reference that leads to no pasted table (another
// section, a whole section, an item not on the clipboard) becomes -1 and sets
// vvNeprepojenyOdkaz. NewItems as for CopyItemTables, in record order.
// SourceDecreeId is the decree of the copied section (0 when nothing was pasted).
// Data not starting with the mark or shorter than the header pastes nothing;
// data of another version or damaged data raises before any table is created.
void PasteItemFromClipboard(const QByteArray &Data, int TargetSection, TStringList &NewItems, int &SourceDecreeId,
                            TVarovaniVlozeniSet &Flags);
