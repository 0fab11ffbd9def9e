/*
 * Gives the cottage its own title and item kind; the garage's window supplies the rest.
 */
#include "items/buildings/uRekPorovnavaci2.h"

#include "storage/helpers/unDruhyPolozek.h"

TRekPorovnavaci2::TRekPorovnavaci2(QWidget *parent)
    : TGarazPorovnavaci2(QStringLiteral("Rekreační chata - porovnávací způsob"), kCottageByPriceIndexKind, parent) {}

TItemDescriptor TRekPorovnavaci2::MakeDescriptor() { return MakeDescriptorOf<TRekPorovnavaci2>(); }
