#include "convert/uPrevodDoTabulek.h"

#include "storage/engine/unErrors.h"

void PrevedDoTabulek(const QString &) {
  throw Exception(QStringLiteral("Převod starších posudků zatím není k dispozici."));
}
