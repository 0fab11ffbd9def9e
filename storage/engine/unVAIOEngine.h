#pragma once
// The working file of an open document: table slots on disk, one table at a
// time in memory as the current table. Values are entries keyed by ident,
// column, row and type.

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
