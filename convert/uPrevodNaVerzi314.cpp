#include "convert/uPrevodNaVerzi314.h"

#include "storage/engine/unErrors.h"

void PrevedNaVerzi314(const QString &) {
  throw Exception(QStringLiteral("Převod starších posudků zatím není k dispozici."));
}
