// Writes valid documents, working files and text values made by the engine
// into the folder given, so the fuzzer starts past the format checks.

#include "FuzzSupport.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Seed and WriteBytes get only bare names, so both globals must be set before the first Seed call.
// gWork points at a folder object owned by the caller.
QString gOut;
QTemporaryDir *gWork = nullptr;

void WriteBytes(const QString &name, const QByteArray &bytes) { WriteSeedFile(QDir(gOut).filePath(name), bytes); }

// Builds one working file with Fill, then stores it as <name>.va and <name>.vad.
void Seed(const QString &name, const std::function<void(TVAIOEngine &)> &fill) {
  // The working file lives in the temporary folder; only its finished bytes are copied to the
  // output, so "empty" yields empty.va and empty.vad.
  const QString working = gWork->filePath(name + QStringLiteral(".va"));
  TVAIOEngine engine;
  engine.SetTempFileName(working);
  engine.CreateFile();
  fill(engine);
  engine.SaveFile(QDir(gOut).filePath(name + QStringLiteral(".vad")));
  // The working file is read back only after SaveFile and CloseFile, when the engine is done with
  // it.
  engine.CloseFile();
  QFile file(working);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("cannot read %1").arg(working));
  WriteBytes(name + QStringLiteral(".va"), file.readAll());
}

// Returns the position, which WriteTable and DeleteTable take; the id is dropped.
int NewTable(TVAIOEngine &engine, int tag) {
  int position = 0;
  int id = 0;
  engine.CreateTable(position, id, tag);
  return position;
}

// Takes no table, so call it between NewTable and WriteTable, as the seeds below do.
void Values(TVAIOEngine &engine) {
  engine.WriteInteger(1, 42);
  engine.WriteBoolean(2, true);
  engine.WriteDouble(3, 1234567.89);
  engine.WriteText(4, QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"));
  QByteArray packed;
  // The text is converted to code page 1250 before packing, and the packed bytes go in through
  // WriteString, not WriteText.
  CompressText(ToCp1250(QStringLiteral("Stavba je založena na betonových pasech. ").repeated(8)), packed);
  engine.WriteString(5, packed);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      engine.WriteDouble(kElementTableIdent, row * 10 + col + 0.5, col, row);
}

} // namespace

int main(int argc, char **argv) {
  return SeedWriterMain(argc, argv, [](const QString &out, QTemporaryDir &work) {
    gOut = out;
    gWork = &work;
    Seed(QStringLiteral("empty"), [](TVAIOEngine &) {});
    Seed(QStringLiteral("one-table"), [](TVAIOEngine &e) {
      int pos = NewTable(e, 7);
      Values(e);
      e.WriteTable(pos);
    });
    // Kept under 64 KiB each, the usual -max_len.
    Seed(QStringLiteral("several"), [](TVAIOEngine &e) {
      int first = NewTable(e, 1);
      Values(e);
      e.WriteTable(first);
      int gone = NewTable(e, 2);
      e.WriteInteger(9, 9);
      e.WriteTable(gone);
      // Deleted only after it was written, and before the third table is created.
      e.DeleteTable(gone);
      int small = NewTable(e, 3);
      e.WriteText(1, QStringLiteral("Garáž"));
      e.WriteTable(small);
    });
    // A table that outgrew its slot: the old slot stays behind, deleted.
    Seed(QStringLiteral("moved"), [](TVAIOEngine &e) {
      int pos = NewTable(e, 4);
      Values(e);
      e.WriteTable(pos);
      // Added after the first WriteTable, so the second write at the same position has 17000 more
      // bytes to place.
      e.WriteString(6, QByteArray(17000, 'x'));
      e.WriteTable(pos);
    });
    // These two values bypass the engine: bare text bytes, one packed and one plain, with no
    // document around them.
    QByteArray packed;
    CompressText(ToCp1250(QStringLiteral("Obývací pokoj, kuchyň, koupelna s WC")), packed);
    WriteBytes(QStringLiteral("text-compressed.bin"), packed);
    WriteBytes(QStringLiteral("text-plain.bin"), ToCp1250(QStringLiteral("Předsíň")));
  });
}
