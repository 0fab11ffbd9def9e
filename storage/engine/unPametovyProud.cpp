/*
 * A growing byte buffer with one position shared by reading and writing, saved whole to a device
 * or file. Seek moves the position unchecked, so Read and Write test it before they touch the
 * buffer. Saving goes by FSize, not by the position or the larger buffer.
 */
#include "storage/engine/unPametovyProud.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unZapisSouboru.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <limits>

TTurboStream::TTurboStream() : FData(kStep) {}

std::int32_t TTurboStream::Read(void *buffer, std::int32_t count) {
  // 64 bits, because the position may be far below zero. With size 10 and position 7, a read of 5
  // gives 3.
  const std::int64_t n = std::min<std::int64_t>(count, std::int64_t(FSize) - FPosition);
  if (n <= 0 || FPosition < 0)
    return 0;
  std::memcpy(buffer, FData.data() + FPosition, size_t(n));
  FPosition += std::int32_t(n);
  return std::int32_t(n);
}

std::int32_t TTurboStream::Write(const void *buffer, std::int32_t count) {
  if (count <= 0)
    return 0;
  // A position before the start or past 2 GiB has nowhere to write to.
  const std::int64_t end = std::int64_t(FPosition) + count;
  if (FPosition < 0 || end > std::numeric_limits<std::int32_t>::max())
    throw EInOutError(QStringLiteral("Chyba při zápisu do paměťového proudu !"));
  // Keeps the buffer larger than the content: a first write of 262144 bytes grows it to 524288.
  // After a seek past the end the gap reads as zeros, since resize clears new bytes.
  if (FData.size() <= size_t(end))
    FData.resize(size_t(end) + kStep);
  std::memcpy(FData.data() + FPosition, buffer, size_t(count));
  FPosition = std::int32_t(end);
  if (FPosition > FSize)
    FSize = FPosition;
  return count;
}

std::int32_t TTurboStream::Seek(std::int32_t offset, std::int16_t origin) {
  switch (origin) {
  case 0:
    FPosition = offset;
    break;
  case 1:
    FPosition = std::int32_t(std::int64_t(FPosition) + offset);
    break;
  case 2:
    FPosition = std::int32_t(std::int64_t(FSize) + offset);
    break;
  default:
    break;
  }
  return FPosition;
}

void TTurboStream::SaveToStream(QIODevice &stream) {
  if (FSize > 0 && stream.write(reinterpret_cast<const char *>(FData.data()), FSize) != FSize)
    throw EInOutError(QStringLiteral("Chyba při zápisu (%1) !").arg(FileErrorReason(stream)));
}

void TTurboStream::SaveToFile(const QString &fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !")
                          .arg(QDir::toNativeSeparators(fileName), FileErrorReason(file)));
  // A throw here skips the commit, so QSaveFile drops its temporary file and an existing target
  // stays as it was.
  SaveToStream(file);
  if (!FlushAndCommit(file))
    throw EInOutError(QStringLiteral("Chyba při zápisu do souboru %1 (%2) !")
                          .arg(QDir::toNativeSeparators(fileName), FileErrorReason(file)));
}
