#include "storage/engine/unZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <zlib.h>

#include <cerrno>
#include <vector>

bool FlushAndCommit(QSaveFile &File) {
  if (!File.flush()) {
    // The caller tells why from errno, which the clean-up must not change.
    const int reason = errno;
    File.cancelWriting();
    File.commit(); // only removes the temporary file
    errno = reason;
    return false;
  }
  return File.commit();
}

QString BackupName(const QString &FileName) { return FileName + QStringLiteral(".bak"); }

bool IsBackupName(const QString &FileName) { return FileName.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive); }

namespace {

// Whether File, from its current position, holds a whole zlib stream.
bool HoldsWholeStream(QFile &File) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK)
    return false;
  std::vector<char> in(1 << 16);
  std::vector<unsigned char> out(1 << 16);
  bool end = false;
  int result = Z_OK;
  for (;;) {
    if (z.avail_in == 0 && !end) {
      const qint64 n = File.read(in.data(), qint64(in.size()));
      if (n < 0)
        break;
      end = n == 0;
      z.next_in = reinterpret_cast<Bytef *>(in.data());
      z.avail_in = uInt(n);
    }
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    result = inflate(&z, Z_NO_FLUSH);
    // At the end of the file only output zlib still holds may follow.
    if (result != Z_OK || (end && z.avail_out != 0))
      break;
  }
  inflateEnd(&z);
  return result == Z_STREAM_END;
}

} // namespace

void RemoveStaleSaveFiles(const QString &FileName) {
  const QFileInfo document(FileName);
  // QSaveFile names its file after the document with six random letters.
  const QRegularExpression own(QLatin1Char('^') + QRegularExpression::escape(document.fileName()) +
                               QStringLiteral("\\.[A-Za-z]{6}$"));
  // A save writes the mark of a document first and ends its stream last: a
  // file of that name holding anything else, or a whole document (a copy the
  // user made, or a save killed only as it was renamed), is left alone.
  const QByteArray mark("VA\x01\x00\x00\x00", 6);
  for (const QFileInfo &found : document.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (found.isSymLink() || !own.match(found.fileName()).hasMatch())
      continue;
    QFile file(found.filePath());
    if (!file.open(QIODevice::ReadOnly))
      continue;
    const QByteArray start = file.read(kDocumentHeaderSize);
    bool stale = mark.startsWith(start.left(mark.size()));
    if (stale && start.size() == kDocumentHeaderSize)
      stale = !HoldsWholeStream(file);
    file.close();
    if (stale)
      file.remove();
  }
}
