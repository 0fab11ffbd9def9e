/*
 * Checks and decodes both file names, then returns what KonverzeSouboru reports.
 */
#include "convert/vacrt.h"

#include "convert/uKonverze.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"

#include <cstring>

namespace {

QString Nazev(const char *Text) {
  // strlen needs a real string, so a null name throws first; an empty one passes.
  if (!Text)
    throw EInOutError(QStringLiteral("Chybí název souboru !"));
  return FromCp1250(Text, qsizetype(std::strlen(Text)));
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool Konverze(const char *ExistingFileName, const char *NewFileName) {
  return KonverzeSouboru(Nazev(ExistingFileName), Nazev(NewFileName));
}
