/*
 * Binds the shared income window to its own kind and caption, and takes its descriptor from the
 * shared template.
 */
#include "items/market/uEkonomickeNajemne.h"

#include "storage/helpers/unDruhyPolozek.h"

TEkonomickeNajemne::TEkonomickeNajemne(QWidget *parent)
    : TOknoVynosove(kDruh, QStringLiteral("Ekonomické nájemné"), parent) {
  setObjectName(QStringLiteral("EkonomickeNajemne"));
}

TItemDescriptor TEkonomickeNajemne::MakeDescriptor() { return VynosovyDescriptor<TEkonomickeNajemne>(); }
