// One input is pasted as clipboard item data into a small document. Exception
// is how a paste refuses foreign or damaged data; a sanitizer report, any
// other exception, or a working file that can no longer be read afterwards
// is a finding. Valid clipboard data made from the same document seeds the
// run (FUZZ_CLIPBOARD_SEED writes one into the folder it names).

#include "decree/uIdPredpisu.h"
#include "storage/document/uKopirovani.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

std::unique_ptr<QTemporaryDir> gDir;
std::unique_ptr<TDataModuleCore> gDM;
int gItemPosition = 0;

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "fuzz_clipboard: %s\n", what);
  std::abort();
}

// Two items of section 1, the first referring to the second.
void MakeDocument() {
  TVAIOEngine &e = gDM->IOEngine;
  e.CreateFile();
  int position = 0, id = 0;
  e.CreateTable(position, id, 1000);
  e.WriteText(kItemNameIdent, QStringLiteral("Garáž"));
  e.WriteInteger(kItemSectionIdent, 1);
  e.WriteTable(position);
  const int garageId = id;
  e.CreateTable(gItemPosition, id, 1000);
  e.WriteText(kItemNameIdent, QStringLiteral("Dům"));
  e.WriteInteger(kItemSectionIdent, 1);
  TStringList refs;
  refs.AddObject(QString(), garageId);
  WriteStringsToTable(e, kItemReferencesIdent, refs, 0);
  e.WriteTable(gItemPosition);
}

// Every table of the working file opens and its name and references read.
void WalkDocument() {
  TVAIOEngine &e = gDM->IOEngine;
  int count = 0;
  for (int position = e.FindFirstTable(); position >= 0; position = e.FindNextTable(position)) {
    if (++count > 1000)
      Fail("the paste made more tables than the data announces");
    int id = 0, next = 0;
    e.OpenTable(position, id, next);
    try {
      e.ReadText(kItemNameIdent, QString());
      TStringList refs;
      ReadStringsFromTable(e, kItemReferencesIdent, refs);
    } catch (const Exception &) {
      std::fprintf(stderr, "table at %d (tag %d, id %d, %d bytes):", position, e.TableTag(), id, e.TableSize());
      const QByteArray bytes(reinterpret_cast<const char *>(e.Table().data()), e.TableSize());
      std::fprintf(stderr, " %s\n", bytes.toHex(' ').constData());
      throw;
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  gDir = std::make_unique<QTemporaryDir>();
  qputenv("VALMIRA_HOME", gDir->path().toLocal8Bit());
  gDM = std::make_unique<TDataModuleCore>(QStringLiteral("FUZZ.va"));
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = dpUredni;
    s.Vyhlaska = kDecree441of2013;
  });
  if (const char *seedDir = std::getenv("FUZZ_CLIPBOARD_SEED")) {
    MakeDocument();
    QByteArray data;
    CopyItemToClipboard(gItemPosition, data);
    QDir().mkpath(QString::fromLocal8Bit(seedDir));
    QFile seed(QString::fromLocal8Bit(seedDir) + QStringLiteral("/item"));
    if (!seed.open(QIODevice::WriteOnly) || seed.write(data) != data.size())
      Fail("cannot write the seed");
    gDM->IOEngine.DestroyFile();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  MakeDocument();
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  TStringList newItems;
  int sourceDecree = 0;
  TVarovaniVlozeniSet flags;
  try {
    PasteItemFromClipboard(input, 2, newItems, sourceDecree, flags);
    if (std::getenv("FUZZ_CLIPBOARD_VERBOSE"))
      std::fprintf(stderr, "pasted %d items\n", int(newItems.Count()));
  } catch (const Exception &e) {
    if (std::getenv("FUZZ_CLIPBOARD_VERBOSE"))
      std::fprintf(stderr, "refused: %s\n", e.Message().toLocal8Bit().constData());
  }
  try {
    WalkDocument();
  } catch (const Exception &e) {
    std::fprintf(stderr, "fuzz_clipboard: %s\n", e.Message().toLocal8Bit().constData());
    Fail("the working file cannot be read after a paste");
  }
  gDM->IOEngine.DestroyFile();
  return 0;
}
