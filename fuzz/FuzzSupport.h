#pragma once
// Shared by the fuzz targets.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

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

// Bytes as the file Path of a seed writer; raises when it cannot.
inline void WriteSeedFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

// The main of a seed writer: Write(Out, Work) writes the seeds into the
// folder Out named on the command line, and its own files into the
// temporary folder Work. What it raises is reported.
template <class F> int SeedWriterMain(int argc, char **argv, F write) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir work;
  if (!work.isValid() || !QDir().mkpath(out)) {
    std::fprintf(stderr, "cannot create the folders\n");
    return 1;
  }
  try {
    write(out, work);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
