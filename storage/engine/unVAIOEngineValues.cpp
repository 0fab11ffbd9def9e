// The values of the current table: entries found, read and written in its
// bytes; none of them touches the file.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngineDetail.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace VAIOEngineDetail;

void TVAIOEngine::Damaged() const { RaiseDamaged(); }

// The walks over raw bytes take FTableSize as their bound, so it must lie inside the buffer before
// FindIdent or WriteTable goes on.
void TVAIOEngine::CheckUsedSize() const {
  if (FTableSize < 0 || size_t(FTableSize) > FTable.size())
    Damaged();
}

// Cuts or extends the used bytes and leaves no spare room behind them. A cut can take entries
// away, so the keys are forgotten, and with FStoredEntriesKept cleared an in-place WriteTable
// first tries to put a whole copy at the end of the file.
void TVAIOEngine::SetTableSize(int size) {
  if (size < 0)
    Damaged();
  ForgetKeys();
  FStoredEntriesKept = false;
  FTableSize = size;
  FTable.resize(size_t(size));
  // FTableDirty bounds the bytes that may be non-zero; those above the new size have left the
  // buffer.
  FTableDirty = std::min(FTableDirty, size_t(size));
}

bool TVAIOEngine::EntriesAreSound(const std::uint8_t *table, int size) {
  TEntryKeySet keys;
  return SoundEntries(table, size, keys);
}

// Gathers the keys of a large table in one walk. The state is unusable until the walk ends exactly
// at FTableSize, so a zero size or a malformed entry leaves FindIdent to walk the bytes itself and
// to stop at the mark or report the damage there.
void TVAIOEngine::BuildKeys() {
  FKeys.clear();
  FKeysState = ksUnusable;
  const std::uint8_t *table = FTable.data();
  for (int pos = 0; pos < FTableSize;) {
    if (FTableSize - pos < 4)
      return;
    const std::int32_t size = Get32(table + pos);
    if (size < kEntryHeaderSize || size > FTableSize - pos)
      return;
    // The type is not part of the key: the set can prove that an entry is absent, but a hit still
    // needs the walk to compare types.
    FKeys.insert({Get32(table + pos + 4), Get32(table + pos + 8), Get32(table + pos + 12)});
    pos += size;
  }
  FKeysState = ksValid;
}

// When nothing is found, Position tells PutIdent where the new entry belongs: at the zero size
// that ends the entries, or at FTableSize. Large tables rule out absent keys by the exact set,
// small ones by a filter that can only say "no" or "perhaps".
TVAIOEngine::TSearch TVAIOEngine::FindIdent(int ident, TIdentType type, int col, int row) {
  CheckUsedSize();
  if (FTableSize >= FKeyIndexMinSize) {
    if (FKeysState == ksUnknown)
      BuildKeys();
    // No entry has this ident, column and row: both passes would find nothing
    // and leave the search start where it is.
    if (FKeysState == ksValid && !FKeys.contains({ident, col, row}))
      return {false, FTableSize};
  } else if (FKeyFilterValid && !FKeyFilter.MayHold(ident, col, row))
    return {false, FTableSize};
  const std::uint8_t *table = FTable.data();
  // The first pass starts at the last entry whose key matched, so reads in stored order find their
  // entry after a short step; the second starts at the front.
  int pos = std::max(FLastIdentPos, 0);
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass walks the table from its start: when it ends without a
    // find or an end mark, it has seen every key.
    const bool filling = pass == 1 && FKeyFilterUsed && !FKeyFilterValid && FTableSize < FKeyIndexMinSize;
    if (filling)
      FKeyFilter.Clear();
    while (pos < FTableSize) {
      if (FTableSize - pos < 4)
        Damaged();
      const std::int32_t size = Get32(table + pos);
      if (size == 0)
        return {false, pos};
      if (size < kEntryHeaderSize || size > FTableSize - pos)
        Damaged();
      const std::uint8_t *e = table + pos;
      if (filling)
        FKeyFilter.Add(Get32(e + 4), Get32(e + 8), Get32(e + 12));
      // An entry with the right key but another type does not end the walk, as one key can be
      // stored under several types. The search start moves to it all the same.
      if (Get32(e + 4) == ident && Get32(e + 8) == col && Get32(e + 12) == row) {
        FLastIdentPos = pos;
        if (Get32(e + 16) == type)
          return {true, pos};
      }
      pos += size;
    }
    // Only a second pass that ran to FTableSize makes the filter valid. A table closed by a zero
    // size never gets here, so the early answer above can give FTableSize as the place for a new
    // entry.
    FKeyFilterValid = FKeyFilterValid || filling;
    pos = 0;
  }
  return {false, FTableSize};
}

// Returns a pointer into FTable, good only until the table is next resized or replaced. An entry
// that is absent or of another type gives nullptr; one too short for the value its reader expects
// counts as damage, not as missing.
const std::uint8_t *TVAIOEngine::EntryData(int ident, TIdentType type, int col, int row, int minDataSize) {
  const TSearch s = FindIdent(ident, type, col, row);
  if (!s.Found)
    return nullptr;
  if (Get32(FTable.data() + s.Position) < kEntryHeaderSize + minDataSize)
    Damaged();
  return FTable.data() + s.Position + kEntryHeaderSize;
}

// Replaces the entry of this key and type in place, or adds it where FindIdent says. The entry is
// built in FIdent first, and the table's bytes stay untouched until the new size has passed its
// check. The data may come in two pieces, so that a string's length and text need no joining.
void TVAIOEngine::PutIdent(int ident, TIdentType type, int col, int row, const void *data, int dataSize,
                           const void *data2, int data2Size) {
  const int newLength = kEntryHeaderSize + dataSize + data2Size;
  if (FIdent.size() <= size_t(newLength))
    FIdent.resize(size_t(RoundUpToStep(newLength, kIdentStep)));
  std::uint8_t *e = FIdent.data();
  Put32(e, newLength);
  Put32(e + 4, ident);
  Put32(e + 8, col);
  Put32(e + 12, row);
  Put32(e + 16, type);
  std::memcpy(e + kEntryHeaderSize, data, size_t(dataSize));
  if (data2Size > 0)
    std::memcpy(e + kEntryHeaderSize + dataSize, data2, size_t(data2Size));
  FIdentSize = newLength;

  const TSearch s = FindIdent(ident, type, col, row);
  const int pos = s.Position;
  // Zero both at the end of the table and at an end mark, so a new entry is inserted there and
  // replaces nothing. A 24-byte entry replaced by one of 32 bytes adds 8 to the used size.
  const int oldLength = pos < FTableSize ? Get32(FTable.data() + pos) : 0;
  const qint64 newTableSize = qint64(FTableSize) + newLength - oldLength;
  if (newTableSize > kMaxFilePosition)
    throw EVAIOEngineError(QStringLiteral("Tabulka pracovního souboru je příliš velká !"));
  if (FTable.size() <= size_t(newTableSize))
    FTable.resize(size_t(RoundUpToStep(newTableSize, kTableStep)));
  if (newLength != oldLength) {
    // The entries behind move before the new one is copied in, or a longer entry would overwrite
    // the start of its neighbour.
    std::memmove(FTable.data() + pos + newLength, FTable.data() + pos + oldLength,
                 size_t(FTableSize - pos - oldLength));
    // A changed length inside the bytes the file already holds shifts entries under the old used
    // size, and WriteTable must know it. Appending behind them shifts nothing.
    if (pos < FStoredSize)
      FStoredEntriesKept = false;
  }
  std::memcpy(FTable.data() + pos, FIdent.data(), size_t(newLength));
  // A table that shrinks leaves old bytes above its new end: going from 120 to 112 used bytes
  // keeps the mark at 120, and OpenTable clears up to it.
  FTableDirty = std::max({FTableDirty, size_t(FTableSize), size_t(newTableSize)});
  FTableSize = int(newTableSize);
  // Without the new key in the set or filter, the next search would report the entry absent, and
  // another write would append a duplicate.
  if (FKeysState == ksValid)
    FKeys.insert({ident, col, row});
  if (FKeyFilterValid)
    FKeyFilter.Add(ident, col, row);
}

void TVAIOEngine::WriteInteger(int ident, std::int32_t data, int col, int row) {
  std::uint8_t bytes[4];
  Put32(bytes, data);
  PutIdent(ident, itInteger, col, row, bytes, 4);
}

// Stored as an integer entry, so ReadInteger with the same key sees 0 or 1.
void TVAIOEngine::WriteBoolean(int ident, bool data, int col, int row) { WriteInteger(ident, data ? 1 : 0, col, row); }

void TVAIOEngine::WriteDouble(int ident, double data, int col, int row) {
  std::uint8_t bytes[8];
  qToLittleEndian<double>(data, bytes);
  PutIdent(ident, itDouble, col, row, bytes, 8);
}

void TVAIOEngine::WriteString(int ident, const QByteArray &data, int col, int row) {
  const qint64 length = data.size();
  if (length > kMaxFilePosition - 64)
    throw EVAIOEngineError(QStringLiteral("Tabulka pracovního souboru je příliš velká !"));
  // The length and the text, padded with zeros to a multiple of 8.
  const int padded = RoundUpToStep(length + 4, 8);
  std::uint8_t head[4];
  Put32(head, std::int32_t(length));
  // The text fills its room exactly and goes in without a copy: 4 bytes of text and 4 of length
  // make 8. With 5 bytes of text the sum 9 rounds up to 16, and the body below gets 12 bytes, 7 of
  // them zeros.
  if (padded - 4 == length) {
    PutIdent(ident, itString, col, row, head, 4, data.constData(), int(length));
    return;
  }
  QByteArray body(padded - 4, '\0');
  std::memcpy(body.data(), data.constData(), size_t(length));
  PutIdent(ident, itString, col, row, head, 4, body.constData(), int(body.size()));
}

void TVAIOEngine::WriteText(int ident, const QString &data, int col, int row) {
  WriteString(ident, ToCp1250(data), col, row);
}

// The default covers only an entry that is absent or of another type; a damaged one still raises.
// ReadTrace is called before the search, so it also sees reads that end in the default or in an
// error.
std::int32_t TVAIOEngine::ReadInteger(int ident, std::int32_t def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, col, row, false, double(def), nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, col, row, 4);
  return d ? Get32(d) : def;
}

bool TVAIOEngine::ReadBoolean(int ident, bool def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, col, row, false, def ? 1.0 : 0.0, nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, col, row, 4);
  return d ? Get32(d) != 0 : def;
}

double TVAIOEngine::ReadDouble(int ident, double def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itDouble, col, row, false, def, nullptr});
  const std::uint8_t *d = EntryData(ident, itDouble, col, row, 8);
  return d ? qFromLittleEndian<double>(d) : def;
}

// Keeps a stored empty string apart from a missing one, which gives nullopt. The result is a copy
// and outlives later changes of the table.
std::optional<QByteArray> TVAIOEngine::FindString(int ident, int col, int row) {
  const TSearch s = FindIdent(ident, itString, col, row);
  if (!s.Found)
    return std::nullopt;
  const std::uint8_t *e = FTable.data() + s.Position;
  const std::int32_t size = Get32(e);
  if (size < kEntryHeaderSize + 4)
    Damaged();
  const std::int32_t length = Get32(e + kEntryHeaderSize);
  // The length comes from the file and must fit the room behind it. The padding makes that room
  // larger than the text: "abc" has length 3 in a room of 4.
  if (length < 0 || length > size - kEntryHeaderSize - 4)
    Damaged();
  return QByteArray(reinterpret_cast<const char *>(e + kEntryHeaderSize + 4), length);
}

QByteArray TVAIOEngine::ReadString(int ident, const QByteArray &def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itString, col, row, false, 0, &def});
  return FindString(ident, col, row).value_or(def);
}

QString TVAIOEngine::ReadText(int ident, const QString &def, int col, int row) {
  if (ReadTrace) [[unlikely]] {
    // The trace gets the default in the code page of stored strings; the pointer holds only during
    // the call.
    const QByteArray bytes = ToCp1250(def);
    ReadTrace(*this, {ident, itString, col, row, false, 0, &bytes});
  }
  const std::optional<QByteArray> s = FindString(ident, col, row);
  return s ? FromCp1250(*s) : def;
}

namespace {
[[noreturn]] void RaiseNotFound() { throw EVAIOEngineNotFound(QStringLiteral("Not found")); }
} // namespace

// The readers without a default look only at column 0 and row 0, tell the trace that the value is
// required, and raise EVAIOEngineNotFound where the others would return their default.
std::int32_t TVAIOEngine::ReadInteger(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, 0, 0, true, 0, nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, 0, 0, 4);
  if (!d)
    RaiseNotFound();
  return Get32(d);
}

bool TVAIOEngine::ReadBoolean(int ident) { return ReadInteger(ident) != 0; }

double TVAIOEngine::ReadDouble(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itDouble, 0, 0, true, 0, nullptr});
  const std::uint8_t *d = EntryData(ident, itDouble, 0, 0, 8);
  if (!d)
    RaiseNotFound();
  return qFromLittleEndian<double>(d);
}

QByteArray TVAIOEngine::ReadString(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itString, 0, 0, true, 0, nullptr});
  std::optional<QByteArray> s = FindString(ident, 0, 0);
  if (!s)
    RaiseNotFound();
  return *s;
}

// Looks only at column 0 and row 0, and an entry of another type does not count. No trace is
// called.
bool TVAIOEngine::IdentExists(int ident, TIdentType type) { return FindIdent(ident, type, 0, 0).Found; }
