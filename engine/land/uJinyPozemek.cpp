#include "engine/land/uJinyPozemek.h"

#include "engine/land/uPozemekIndexem.h"
#include "engine/report/uRozcestnik.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"

namespace {

using L = TPozemekSIndexyRozvrzeni;

// The route of a paragraph whose computation the program lacks.
enum class TChybi { ZakladniCenaObce, PrumernaCenaZemedelskych };

[[noreturn]] void NeniVypocet(const QString &Druh, TChybi Chybi) {
  TVAIOEngine &e = DM->IOEngine;
  const QString odstavec = ReadFieldText(e, L::Odstavec);
  if (ReadFieldInteger(e, L::Odstavec) < 0)
    throw Exception(QStringLiteral("U položky ") + Druh +
                    QStringLiteral(" není zvolen odstavec, podle kterého se oceňuje !"));
  throw Exception(QStringLiteral("Cenu ") + Druh + QStringLiteral(" podle ") + odstavec +
                  (Chybi == TChybi::PrumernaCenaZemedelskych
                       ? QStringLiteral(" z průměrné základní ceny zemědělských pozemků v katastrálním území")
                       : QStringLiteral(" ze základní ceny stavebního pozemku obce")) +
                  QStringLiteral(" program zatím nezjišťuje !"));
}

// The paragraph code of the item at Position.
int Odstavec(int Position) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  return ReadFieldInteger(DM->IOEngine, L::Odstavec);
}

} // namespace

double PriceOtherLandByLocationIndex(int Position) {
  const int code = Odstavec(Position);
  if (code == 3 || code == 31 || code == 32)
    return PriceLandByPriceIndex(Position);
  NeniVypocet(QStringLiteral("jiného pozemku"),
              code == 4 ? TChybi::PrumernaCenaZemedelskych : TChybi::ZakladniCenaObce);
}

double PriceWaterAreaLand(int Position) {
  const int code = Odstavec(Position);
  if (code == 2)
    return PriceLandByPriceIndex(Position);
  NeniVypocet(QStringLiteral("pozemku vodní plochy"),
              code == 6 ? TChybi::PrumernaCenaZemedelskych : TChybi::ZakladniCenaObce);
}

void RegisterOtherLandWriters() {
  RegisterItemWriter(TItemWriter::PriceOtherLandByLocationIndex, PriceOtherLandByLocationIndex);
  RegisterItemWriter(TItemWriter::PriceWaterAreaLand, PriceWaterAreaLand);
}
