#pragma once
// Shared by the fuzz targets.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A temporary folder for the files one input goes through. The engine and the
// settings replace files through QSaveFile, which syncs them to disk: on a
// memory file system that costs nothing, on a disk it bounds a run to a few
// dozen inputs a second. FUZZ_TMPDIR names another parent folder.
inline std::unique_ptr<QTemporaryDir> MakeFuzzFolder() {
  QString parent = qEnvironmentVariable("FUZZ_TMPDIR");
  if (parent.isEmpty()) {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    parent = shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QDir::tempPath();
  }
  return std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral("valmira-fuzz-XXXXXX")));
}

// S without the characters at either end for which Trimmed(c) holds.
template <class Pred> QString TrimmedBy(const QString &s, Pred trimmed) {
  qsizetype b = 0, e = s.size();
  while (b < e && trimmed(s[b]))
    ++b;
  while (e > b && trimmed(s[e - 1]))
    --e;
  return s.mid(b, e - b);
}
