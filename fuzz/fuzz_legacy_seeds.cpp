// Writes the sample record documents of the conversion tests, one of each
// record version, as the seeds of fuzz_legacy.

#include "FuzzSupport.h"
#include "tests/support/LegacyDocuments.h"

int main(int argc, char **argv) {
  return SeedWriterMain(argc, argv, [](const QString &Out, QTemporaryDir &) {
    for (const TLegacySample &s : LegacySampleDocuments())
      WriteSeedFile(QDir(Out).filePath(s.Name), s.Document.Bytes());
  });
}
