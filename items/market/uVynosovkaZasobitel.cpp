/*
 * Hands its kind and caption to the shared yield window and takes its table layout from the shared
 * yield descriptor.
 */
#include "items/market/uVynosovkaZasobitel.h"

#include "storage/helpers/unDruhyPolozek.h"

TVynosovkaZasobitel::TVynosovkaZasobitel(QWidget *parent)
    : TOknoVynosove(kDruh, QStringLiteral("Výnosová metoda (zásobitel)"), parent) {
  setObjectName(QStringLiteral("VynosovkaZasobitel"));
}

TItemDescriptor TVynosovkaZasobitel::MakeDescriptor() { return VynosovyDescriptor<TVynosovkaZasobitel>(); }
