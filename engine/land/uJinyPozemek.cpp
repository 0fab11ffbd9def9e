#include "engine/land/uJinyPozemek.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemekIndexem.h"
#include "engine/report/uRozcestnik.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"

namespace {

using L = TPozemekSIndexyRozvrzeni;

// The route of a paragraph whose computation the program lacks.
enum class TChybi { ZakladniCenaObce, PrumernaCenaZemedelskych, CenaStavebnihoPozemku };

// Stops the pricing of the item whose paragraph Odstavec (read from the
// current table) values Druh by the route Chybi.
[[noreturn]] void NeniVypocet(const QString &Druh, const TLayoutEntry &Odstavec, TChybi Chybi) {
  TVAIOEngine &e = DM->IOEngine;
  const QString text = ReadFieldText(e, Odstavec);
  if (ReadFieldInteger(e, Odstavec) < 0 && Chybi != TChybi::PrumernaCenaZemedelskych)
    throw Exception(QStringLiteral("U položky ") + Druh +
                    QStringLiteral(" není zvolen odstavec, podle kterého se oceňuje !"));
  const QString podle = text.isEmpty() ? QString() : QStringLiteral(" podle ") + text;
  const QString cesta = Chybi == TChybi::PrumernaCenaZemedelskych
                            ? QStringLiteral(" z průměrné základní ceny zemědělských pozemků v katastrálním území")
                        : Chybi == TChybi::ZakladniCenaObce
                            ? QStringLiteral(" ze základní ceny stavebního pozemku obce")
                            : QStringLiteral(" jako cenu stavebního pozemku");
  throw Exception(QStringLiteral("Cenu ") + Druh + podle + cesta + QStringLiteral(" program zatím nezjišťuje !"));
}

// The paragraph code of the item at Position, by Odstavec.
int Kod(int Position, const TLayoutEntry &Odstavec) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  return ReadFieldInteger(DM->IOEngine, Odstavec);
}

// Other land before 441/2013: the building-land manner for every
// subsection but 2 after decree 325/2002, else the agricultural average.
[[noreturn]] void JinyPozemekBezVypoctu(int Position) {
  using J = TJinyPozemekRozvrzeni;
  const int code = Kod(Position, J::Odstavec);
  const bool stavebni = code != 2 && IsDecreeLaterThan(kDecree325of2002);
  NeniVypocet(QStringLiteral("jiného pozemku"), J::Odstavec,
              stavebni ? TChybi::CenaStavebnihoPozemku : TChybi::PrumernaCenaZemedelskych);
}

} // namespace

double PriceOtherLandByDecree(int Position) { JinyPozemekBezVypoctu(Position); }

double PriceOtherLandStateProperty(int Position) { JinyPozemekBezVypoctu(Position); }

double PriceOtherLandByLocationIndex(int Position) {
  const int code = Kod(Position, L::Odstavec);
  if (code == 3 || code == 31 || code == 32)
    return PriceLandByPriceIndex(Position);
  NeniVypocet(QStringLiteral("jiného pozemku"), L::Odstavec,
              code == 4 ? TChybi::PrumernaCenaZemedelskych : TChybi::ZakladniCenaObce);
}

double PriceWaterAreaLand(int Position) {
  const int code = Kod(Position, L::Odstavec);
  if (code == 2)
    return PriceLandByPriceIndex(Position);
  NeniVypocet(QStringLiteral("pozemku vodní plochy"), L::Odstavec,
              code == 6 ? TChybi::PrumernaCenaZemedelskych : TChybi::ZakladniCenaObce);
}

void RegisterOtherLandWriters() {
  RegisterItemWriter(TItemWriter::PriceOtherLandByDecree, PriceOtherLandByDecree);
  RegisterItemWriter(TItemWriter::PriceOtherLandStateProperty, PriceOtherLandStateProperty);
  RegisterItemWriter(TItemWriter::PriceOtherLandByLocationIndex, PriceOtherLandByLocationIndex);
  RegisterItemWriter(TItemWriter::PriceWaterAreaLand, PriceWaterAreaLand);
}
