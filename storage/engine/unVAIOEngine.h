#pragma once
// The working file of an open document: table slots on disk, one table at a
// time in memory as the current table. Values are entries keyed by ident,
// column, row and type.
//
// What the files hold, for reading one by hand. A number is a signed 32-bit
// integer, little-endian, unless said otherwise; sizes and positions count
// bytes.
//
// THE WORKING FILE (TempFileName(): the open document, uncompressed) is a run
// of blocks, each right behind the one before, to the end of the file:
//   at 0   the file header, 20 bytes: a slot header of 4 bytes of room
//          (RecordSize 4, TableID 0, TableSize 0, TableTag 0) and, as that
//          room, the generator, the last table id handed out;
//   at 20  the table slots, each a slot header of 16 bytes (RecordSize, the
//          room behind the header; TableID; TableSize, the used bytes of the
//          room; TableTag) and RecordSize bytes of room. The table's entries
//          fill the first TableSize bytes; the rest of the room means nothing
//          (zeros in a file that a load wrote).
// A table's position is the offset of its slot header; the file stays below
// 2^31 bytes. A slot of a negative id (written as -1, with TableSize 0) is
// deleted: room that a table may move into. A live id lies between 1 and
// 2^31 - 2 as the program hands them out, each held by one live slot. The
// tag is the caller's: the document store tags its project table 1 and an
// item table with its kind.
// An open takes as the generator the higher of the header's and the highest
// live id, and the last live slot in file order as the current table.
//
// ENTRIES lie back to back in the used bytes of a table, in the order they
// were first written: a header of five numbers, 20 bytes (Size, of the whole
// entry with its header; Ident; Col; Row; Type: 0 integer, 1 double,
// 2 string), then the value:
//   integer  4 bytes (a boolean 1 or 0; any number but 0 reads as true):
//            Size 24;
//   double   8 bytes, IEEE 754, little-endian: Size 28;
//   string   the length n, n bytes of text in code page 1250 (no closing
//            zero), zeros up to a multiple of 8 from the length on:
//            Size 20 + (4 + n rounded up to a multiple of 8).
// A value written again keeps its place, the entries behind it moving when
// its size changes; a new one goes at the end. No two entries share ident,
// column, row and type; a cell may hold a value of each type. A reader takes
// the first 4 or 8 bytes of a longer integer or double entry. A Size of 0
// ends every search of the table, which finds nothing behind it; no document
// holds one.
//
// A COMPRESSED TEXT is a string value that begins with the 38 characters of
// kCompressedTextMarker (ZLibval.h): the marker, the length m, and m bytes of
// a zlib stream (RFC 1950, its own Adler-32 at its end) of the text.
//
// THE DOCUMENT (SaveFile, LoadFile) is a head of 46 bytes, which a load skips
// unread: "VA", the version 1, 8 zero bytes, and from byte 14 on the text
// "Valmira - ocenění nemovitostí" in code page 1250, padded with zeros to 32
// bytes. Then one zlib stream (RFC 1950: the program writes the header 78 01,
// a raw deflate and the Adler-32 of the content, big-endian; a load takes any
// level; nothing behind the stream is read) of the content: the 20 bytes of
// the file header, then each live slot in file order, as its slot header
// (RecordSize as in the working file) and its TableSize used bytes, without
// the rest of the room. Deleted slots are left out, so a table may stand at
// another position after a load, which gives every slot the room its header
// names, zeros behind the used bytes. Any zlib inflate reads the content
// from byte 46 on. A load refuses as damaged a content whose file header
// has another room than 4; a slot header with a negative size, more used
// bytes than room, or an end past 2^31 - 1; a content that ends inside a
// slot header or its used bytes; a stream cut off before its end; a table
// whose entries break the rules above (a Size below 20 or past the used
// bytes, a type other than 0, 1, 2, a value longer than its entry or a
// negative length, two entries of one key); a compressed text that inflates
// to more than 129 MiB; two live slots of one id; a checksum that differs;
// a generator or a live id of 2^31 - 1.
//
// CHECKSUMS: the Adler-32 at the end of the document's stream, of the whole
// content (the program computes it beside the compression, the number zlib
// itself writes), and the one of each compressed text. The head and the
// working file have none.
//
// WRITES of the working file leave, when a run stops between two of them, a
// file that RecoverFile takes back:
//   - CreateTable hands out the next id, writing the generator at once; the
//     table gets its slot when it is first written.
//   - WriteTable writes the whole buffer of the table (a multiple of 16 KiB,
//     or the room of its slot). A table that fits its slot stays there: its
//     bytes first, then its header. Unless only values changed in place
//     since it was read or last written there, a whole copy (room = its used
//     bytes) is first appended to the file, the slot is then written header
//     and bytes at once, and the copy is cut off again (or deleted, when the
//     file cannot be cut).
//   - A table that outgrows its slot takes the smallest deleted slot with
//     room behind the old one (bytes first, then header), or else a slot
//     appended to the file (header, then bytes) with twice its old room
//     rounded down to 16 KiB, or its buffer where that is more; the old slot
//     is then deleted. A new table is appended with room for its buffer.
//   - RecoverFile cuts off a last slot the file ends inside, deletes all but
//     the last in file order of two live slots of one id, and cuts a table's
//     used bytes back before the first entry that breaks the rules above.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QFile;

using TTable = std::vector<std::uint8_t>;

enum TIdentType : std::int32_t { itInteger = 0, itDouble = 1, itString = 2 };

struct TTableHeader {
  std::int32_t RecordSize = 0; // capacity of the slot's data area
  std::int32_t TableID = 0;    // -1 marks a deleted slot
  std::int32_t TableSize = 0;  // used bytes of the data area
  std::int32_t TableTag = 0;
};

struct TFileHeader {
  TTableHeader TableHeader;
  std::int32_t Generator = 0; // the last table id handed out
};

constexpr int kTableHeaderSize = 16;
constexpr int kFileHeaderSize = 20;
constexpr int kEntryHeaderSize = 20;

class TVAIOEngine;

// One read of a value, as the read-trace hook sees it: Required when read
// without a default; the default as a number (integer and double reads) or
// as bytes (string reads).
struct TEngineRead {
  int Ident = 0;
  TIdentType Type = itInteger;
  int Col = 0;
  int Row = 0;
  bool Required = false;
  double DefaultNumber = 0;
  const QByteArray *DefaultString = nullptr;
};

class TVAIOEngine {
public:
  // Called on every value read of every engine when set; for tests that
  // check what a reader reads. Null in the program.
  using TReadTrace = void (*)(const TVAIOEngine &Engine, const TEngineRead &Read);
  static inline TReadTrace ReadTrace = nullptr;
  // Called after every change of every engine's working file when set; for
  // tests that stop a run between two writes. Null in the program.
  using TWriteTrace = void (*)(const TVAIOEngine &Engine);
  static inline TWriteTrace WriteTrace = nullptr;

  TVAIOEngine();
  ~TVAIOEngine();
  TVAIOEngine(const TVAIOEngine &) = delete;
  TVAIOEngine &operator=(const TVAIOEngine &) = delete;

  // Properties.
  const QString &TempFileName() const { return FTempFileName; }
  // Takes effect at the next create, open or load.
  void SetTempFileName(const QString &name) { FTempFileName = name; }
  int Generator() const { return FGenerator; }
  // Also rewrites the generator in the file header when the file is open.
  void SetGenerator(int value);
  qint64 DiskLimit() const { return FDiskLimit; }
  void SetDiskLimit(qint64 limit) { FDiskLimit = limit; }
  bool Opened() const { return FOpened; }
  // The current table's bytes; its length is the capacity. Change them right
  // after this call: the engine forgets what it knew about the table's keys here.
  TTable &Table() {
    ForgetKeys();
    FTableDirty = kUnknownDirty;
    FStoredEntriesKept = false;
    return FTable;
  }
  const TTable &Table() const { return FTable; }
  int TableSize() const { return FTableSize; }
  // Sets the used size and resizes the buffer to exactly that many bytes.
  void SetTableSize(int size);
  int LastIdentPos() const { return FLastIdentPos; }
  void SetLastIdentPos(int pos) { FLastIdentPos = pos; }
  int TableID() const { return FTableID; }
  // Tables of at least this many used bytes keep a set of their keys, so that
  // a key they lack is known without scanning them twice.
  int KeyIndexMinSize() const { return FKeyIndexMinSize; }
  void SetKeyIndexMinSize(int bytes) { FKeyIndexMinSize = bytes; }
  // Smaller tables learn which keys they may hold while a missing key is
  // looked for, and later misses cost no scan.
  void SetKeyFilterUsed(bool used) { FKeyFilterUsed = used; }
  int TableTag() const { return FTableTag; }

  // Values of the current table; none of them writes the file.
  void WriteInteger(int ident, std::int32_t data, int col = 0, int row = 0);
  void WriteBoolean(int ident, bool data, int col = 0, int row = 0);
  void WriteDouble(int ident, double data, int col = 0, int row = 0);
  // Data is the 8-bit (code page 1250) text.
  void WriteString(int ident, const QByteArray &data, int col = 0, int row = 0);
  // WriteString of the text in code page 1250.
  void WriteText(int ident, const QString &data, int col = 0, int row = 0);

  std::int32_t ReadInteger(int ident, std::int32_t def, int col = 0, int row = 0);
  bool ReadBoolean(int ident, bool def, int col = 0, int row = 0);
  double ReadDouble(int ident, double def, int col = 0, int row = 0);
  QByteArray ReadString(int ident, const QByteArray &def, int col = 0, int row = 0);
  QString ReadText(int ident, const QString &def, int col = 0, int row = 0);
  // Without a default: a missing entry raises "Not found".
  std::int32_t ReadInteger(int ident);
  bool ReadBoolean(int ident);
  double ReadDouble(int ident);
  QByteArray ReadString(int ident);

  // An entry of that ident and type exists at (0, 0).
  bool IdentExists(int ident, TIdentType type);

  // Tables; positions are file offsets of slot headers.
  // Raises when the ids are used up (the last id, 2^31-1, is never handed out).
  void CreateTable(int &position, int &id, int tag);
  void OpenTable(int position, int &id, int &next);
  void WriteTable(int &position);
  void DeleteTable(int position);
  int FindTableByID(int id);
  int FindTableByTag(int tag);
  int FindFirstTable();
  int FindNextTable(int position);
  int ReadTableID(int position);
  int ReadTableTag(int position);
  void WriteTableID(int position, int newId);
  void WriteTableTag(int position, int tag);
  void ClearTable();
  // Whether the entries of a table's bytes hold together as the engine
  // writes them: they fill the bytes exactly, each is an integer, double or
  // string with room for its value, a text stays inside its entry, and no two
  // share ident, column, row and type. (A zero size, which ends a search, is
  // not among them.)
  static bool EntriesAreSound(const std::uint8_t *table, int size);

  // File.
  void CreateFile();
  void OpenFile();
  // OpenFile of the working file a run left behind: it may end inside the
  // slot that was being appended, a table that was moving may stand in two
  // slots, and one rewritten in its slot may end in bytes that are no whole
  // entry. The unfinished slot is cut off, the older copy deleted and the
  // table cut back to its last whole entry.
  void RecoverFile();
  void CloseFile();
  void DestroyFile();
  void Flush();
  void ReadFileHeader(TFileHeader &header);
  void WriteFileHeader(const TFileHeader &header);
  // The working file as a compressed document, and back. A document whose
  // generator or a live table id is 2^31-1 is damaged.
  void SaveFile(const QString &fileName);
  void LoadFile(const QString &fileName);

private:
  struct TSearch {
    bool Found = false;
    int Position = 0; // the entry found, or where a new one goes
  };
  TSearch FindIdent(int ident, TIdentType type, int col, int row);
  std::optional<QByteArray> FindString(int ident, int col, int row);
  // Position and size of the data of a found entry, checked against the entry.
  const std::uint8_t *EntryData(int ident, TIdentType type, int col, int row, int minDataSize);
  void PutIdent(int ident, TIdentType type, int col, int row, const void *data, int dataSize,
                const void *data2 = nullptr, int data2Size = 0);
  void CheckUsedSize() const;
  // Fills FKeys from the table; unusable for a table it cannot vouch for
  // (damaged, or holding a zero-size entry that ends every search).
  void BuildKeys();
  // Whatever was known of the table's keys no longer holds.
  void ForgetKeys() {
    FKeysState = ksUnknown;
    FKeyFilterValid = false;
  }
  [[noreturn]] void Damaged() const;

  // The slot headers of the open file, in file order, kept in step with every
  // write, so that finding a table costs no file access.
  struct TSlot {
    qint64 Position;
    TTableHeader Header;
  };
  void EnsureSlots();
  // OpenFile with the slots of the file known already (nullptr: walked here).
  void OpenFile(std::vector<TSlot> *knownSlots);
  TSlot *CachedSlot(qint64 position);
  // With the slots known: the last live table becomes current, and the
  // generator is the higher of the file header's and the highest live id.
  void OpenLastTable(int headerGenerator);

  QFile &File();
  qint64 FileSize();
  void ReadAt(qint64 pos, void *buffer, qint64 count);
  void WriteAt(qint64 pos, const void *buffer, qint64 count);
  void Wrote() const {
    if (WriteTrace) [[unlikely]]
      WriteTrace(*this);
  }
  // The used bytes of the table in the slot at Position, from FReadTables when it
  // holds them.
  void ReadTableBytes(qint64 position, std::uint8_t *buffer, int size);
  void ForgetReadTables();
  // The slot header at Position, checked against the file.
  TTableHeader ReadSlotHeader(qint64 position);
  void WriteSlotHeader(qint64 position, const TTableHeader &header);
  void WarnWhenDiskIsLow();
  // A whole copy of the current table in a slot of its own at the end of the
  // file, its position; -1 when the file has no room left for it.
  qint64 WriteCopyAtEnd();
  // Takes the copy at the end off again.
  void DropCopyAtEnd(qint64 at);
  void MarkDeleted(qint64 position);
  // The current table stands as its slot at Position holds it.
  void Stored(qint64 position);

  std::unique_ptr<QFile> FDataLine;
  int FGenerator = 0;
  int FTableID = -1;
  int FTableTag = 0;
  TTable FTable;
  int FTableSize = 0;
  // Bytes of FTable past this may be taken as zero; what Table() hands out
  // may be changed anywhere.
  static constexpr size_t kUnknownDirty = size_t(-1);
  size_t FTableDirty = kUnknownDirty;
  TTable FIdent;
  int FIdentSize = 0;
  QString FTempFileName;
  // The folder whose free space WarnWhenDiskIsLow checks, for FSpaceFolderOf.
  QString FSpaceFolderOf;
  QString FSpaceFolder;
  std::string FSpaceFolderPath;
  bool FOpened = false;
  int FLastIdentPos = 0;
  qint64 FDiskLimit = 1048576;
  struct TKey {
    std::int32_t Ident, Col, Row;
    bool operator==(const TKey &) const = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey &k) const noexcept {
      return size_t((std::uint64_t(std::uint32_t(k.Ident)) * 0x9E3779B97F4A7C15ull) ^
                    (std::uint64_t(std::uint32_t(k.Col)) << 32 | std::uint32_t(k.Row)) * 0xC2B2AE3D27D4EB4Full);
    }
  };
  std::unordered_set<TKey, TKeyHash> FKeys;
  // ksUnknown: to be built at the next search of a large table.
  enum TKeysState { ksUnknown, ksValid, ksUnusable } FKeysState = ksUnknown;
  int FKeyIndexMinSize = 65536;
  // A key whose bits are not both set is in no entry of the table; valid once
  // a search has walked the whole table and kept in step with every write.
  struct TKeyFilter {
    std::uint64_t Words[16] = {};
    static std::uint64_t Hash(std::int32_t Ident, std::int32_t Col, std::int32_t Row) {
      return TKeyHash()({Ident, Col, Row}) * 0x9E3779B97F4A7C15ull;
    }
    void Clear() { std::fill(std::begin(Words), std::end(Words), 0); }
    void Add(std::int32_t Ident, std::int32_t Col, std::int32_t Row) {
      const std::uint64_t h = Hash(Ident, Col, Row);
      Words[(h >> 54) & 15] |= 1ull << ((h >> 48) & 63);
      Words[(h >> 38) & 15] |= 1ull << ((h >> 32) & 63);
    }
    bool MayHold(std::int32_t Ident, std::int32_t Col, std::int32_t Row) const {
      const std::uint64_t h = Hash(Ident, Col, Row);
      return (Words[(h >> 54) & 15] >> ((h >> 48) & 63) & 1) && (Words[(h >> 38) & 15] >> ((h >> 32) & 63) & 1);
    }
  } FKeyFilter;
  bool FKeyFilterValid = false;
  bool FKeyFilterUsed = true;
  std::vector<TSlot> FSlots;
  // The first live slot of each id, built at the first search by id after
  // the slots changed.
  std::unordered_map<int, qint64> FSlotOfId;
  bool FSlotOfIdValid = false;
  // The used bytes of tables read since the file last changed, by slot
  // position: pricing a project tree opens every item many times over.
  std::unordered_map<qint64, std::vector<std::uint8_t>> FReadTables;
  qint64 FReadTablesBytes = 0;
  qint64 FFileSize = 0;
  bool FSlotsValid = false;
  // EnsureSlots cuts off a last slot that the file ends inside.
  bool FCutUnfinishedSlot = false;
  // The slot the current table was read from or last written to (-1: none),
  // its used size there, and whether every entry of those bytes still stands
  // where it stood, changed in value only.
  qint64 FStoredAt = -1;
  int FStoredSize = 0;
  bool FStoredEntriesKept = true;
};

// Rounds Value up to a multiple of Step; a negative value counts as 0.
int RoundUpToStep(qint64 value, int step);
