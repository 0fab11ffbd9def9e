// What the engine's files share; its sections are in the files of the same
// name: values, file access, tables, file and documents.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngineDetail.h"

#include <QDir>
#include <QFileDevice>

#include <algorithm>
#include <limits>

#include <cerrno>
#include <unistd.h>

namespace {

QString FileError(const QString &pattern, const QFileDevice &file) {
  return pattern.arg(QDir::toNativeSeparators(file.fileName()), FileErrorReason(file));
}

} // namespace

namespace VAIOEngineDetail {

void RaiseDamaged() { throw EVAIOEngineError(DamagedFileMessage()); }

void RaiseOpenError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Soubor %1 nelze otevřít (%2) !"), file));
}
void RaiseReadError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Chyba při čtení souboru %1 (%2) !"), file));
}
void RaiseWriteError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Chyba při zápisu do souboru %1 (%2) !"), file));
}

void WritePiecesAt(QFileDevice &file, qint64 pos, iovec *pieces, int count) {
  int first = 0;
  for (;;) {
    while (first < count && pieces[first].iov_len == 0)
      ++first;
    if (first == count)
      return;
    const ssize_t done = ::pwritev(file.handle(), pieces + first, count - first, off_t(pos));
    if (done < 0 && errno == EINTR)
      continue;
    if (done <= 0)
      RaiseWriteError(file);
    pos += done;
    // A write cut short goes on where it stopped.
    for (size_t left = size_t(done); left > 0; ++first) {
      iovec &piece = pieces[first];
      const size_t n = std::min(left, piece.iov_len);
      piece.iov_base = static_cast<std::uint8_t *>(piece.iov_base) + n;
      piece.iov_len -= n;
      left -= n;
      if (piece.iov_len > 0)
        break;
    }
  }
}

int SoundEntriesEnd(const std::uint8_t *table, int size, TEntryKeySet &keys) {
  // Ident, column, row and type of every entry: a table the engine wrote
  // never holds two entries of one key, and which of two a search finds
  // depends on where the previous search ended.
  keys.Start(size_t(size) / kEntryHeaderSize);
  int pos = 0;
  while (pos < size) {
    if (size - pos < 4)
      break;
    // A zero size would end every search that meets it, so entries behind
    // it would be found or not depending on where the last search stopped.
    const std::int32_t length = Get32(table + pos);
    if (length < kEntryHeaderSize || length > size - pos)
      break;
    const std::int32_t type = Get32(table + pos + 16);
    const int data = length - kEntryHeaderSize;
    // No reader takes an entry of another type.
    if (type != itInteger && type != itDouble && type != itString)
      break;
    if ((type == itInteger && data < 4) || (type == itDouble && data < 8))
      break;
    if (type == itString) {
      if (data < 4)
        break;
      const std::int32_t textLength = Get32(table + pos + kEntryHeaderSize);
      if (textLength < 0 || textLength > data - 4)
        break;
    }
    if (!keys.Insert(TEntryKey(std::uint32_t(Get32(table + pos + 4))) << 96 |
                     TEntryKey(std::uint32_t(Get32(table + pos + 8))) << 64 |
                     TEntryKey(std::uint32_t(Get32(table + pos + 12))) << 32 | TEntryKey(std::uint32_t(type))))
      break;
    pos += length;
  }
  return pos;
}

int FittingTextsEnd(const std::uint8_t *table, int size) {
  for (int pos = 0; pos < size;) {
    const std::int32_t length = Get32(table + pos);
    if (Get32(table + pos + 16) == itString &&
        !CompressedTextFits(table + pos + kEntryHeaderSize + 4, Get32(table + pos + kEntryHeaderSize)))
      return pos;
    pos += length;
  }
  return size;
}

} // namespace VAIOEngineDetail

using namespace VAIOEngineDetail;

int RoundUpToStep(qint64 value, int step) {
  if (value <= 0)
    return 0;
  const qint64 rounded = (value + step - 1) / step * step;
  if (rounded > std::numeric_limits<int>::max())
    RaiseDamaged();
  return int(rounded);
}

TVAIOEngine::TVAIOEngine() { FIdent.resize(kIdentStep); }

TVAIOEngine::~TVAIOEngine() = default;
