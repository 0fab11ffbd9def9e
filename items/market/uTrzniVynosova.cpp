/*
 * Sets up the perpetual-rent window by giving its kind and title to TOknoVynosove and using the
 * shared VynosovyDescriptor.
 */
#include "items/market/uTrzniVynosova.h"

#include "storage/helpers/unDruhyPolozek.h"

TTrzniVynosova::TTrzniVynosova(QWidget *parent)
    : TOknoVynosove(kDruh, QStringLiteral("Výnosová metoda (věčná renta)"), parent) {
  setObjectName(QStringLiteral("TrzniVynosova"));
}

TItemDescriptor TTrzniVynosova::MakeDescriptor() { return VynosovyDescriptor<TTrzniVynosova>(); }
