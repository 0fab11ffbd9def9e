/*
 * Prepares and clears data files in the current program folder. The folder is asked for at each
 * call, so the helpers follow a change of folder between tests. Paths are joined as plain strings,
 * which relies on ProgramFolder() ending with a separator.
 */
#include "tests/support/TestProgramFolder.h"

#include "decree/uDataPredpisu.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QDir>
#include <QFile>

QString TestProgramFolder() { return ProgramFolder(); }

QString TestPath(const QString &name) { return ProgramFolder() + name; }

void WriteNeutralKpFiles() {
  // A title and 20 areas "..." at 13 times 1.0.
  constexpr int kAreas = 20;
  // The explicit length is needed because the literal contains zero bytes. With 13 values an area
  // the file has 5 + 20 * (4 + 13 * 8) = 2165 bytes.
  QByteArray bytes("\0\x14\0\0\0", 5);
  for (int a = 0; a < kAreas; ++a) {
    bytes += QByteArray("\3...", 4);
    for (int k = 0; k < kKpValueCount; ++k)
      bytes += QByteArray("\0\0\0\0\0\0\xf0\x3f", 8);
  }
  // The file name depends on the current section's decree, so the loop switches it and the old
  // value is put back afterwards.
  const int saved = CurrentSection().Vyhlaska;
  ForEveryDecree([&](int Id, bool) {
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = Id; });
    QFile file(TestPath(KpDataFileName(CurrentSection())));
    if (!KpDataFileName(CurrentSection()).isEmpty() && !file.exists() && file.open(QIODevice::WriteOnly))
      file.write(bytes);
  });
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = saved; });
}

void RemoveDataFiles() {
  for (const QString &name : QDir(ProgramFolder()).entryList({QStringLiteral("data.*")}, QDir::Files))
    QFile::remove(ProgramFolder() + name);
}

bool CopyShippedDataFile(const QString &Name) {
  const QString shipped = QStringLiteral(VALMIRA_DATA_DIR "/") + Name;
  // QFile::copy does not overwrite an existing file.
  QFile::remove(ProgramFolder() + Name);
  return QFile::copy(shipped, ProgramFolder() + Name);
}

void ForEveryDecree(const std::function<void(int Id, bool Regime)> &Each) {
  for (const TRegisterEntry &e : kDecreeRegister)
    Each(e.Id, false);
  for (const TRegisterEntry &e : kRegimeRegister)
    Each(e.Id, true);
}
