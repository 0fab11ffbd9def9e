#include "engine/land/uKontrolyZemedelskych.h"

#include "decree/uPevneTexty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>

namespace {

using namespace ReportNotation;

using L = TTabulkaUpravyRozvrzeni;
// Every stored row takes an entry of at least this many bytes.
constexpr int kMinimumRowBytes = 24;

QString Percent(double Value, const TDataOddilu &Section) { return N(Value, 2, 0) + U(kUnitPercent, Section); }

} // namespace

void CheckAverageAgriculturalBasePrice(int ItemPosition, double Value, const TDataOddilu &Section) {
  if (Section.PrumZCZem == 0 || !FloatsDiffer(Value, Section.PrumZCZem))
    return;
  WarnAboutItem(M(Value, 2) + U(kUnitPerSquareMetre, Section) +
                    QStringLiteral(" je chybná hodnota pro průměrnou ZC zemědělských pozemků (neodpovídá zvolenému "
                                   "k.ú. a cenovému předpisu) !"),
                tzChyba, ItemPosition);
}

void CheckAgriculturalLocationSurcharge(int ItemPosition, double Value, const TDataOddilu &Section) {
  // A territory whose flags the data could not tell has no surcharge to
  // hold the value against: it is not called wrong.
  if ((Section.PriznakyKU & kUnknownTerritoryFlagsBit) != 0) {
    WarnAboutItemOnce(QStringLiteral("polohovou přirážku zemědělských pozemků nelze ověřit: data programu neuvádějí "
                                     "sousední katastrální území a jejich vzdálenosti !"),
                      tzVarovani, ItemPosition);
    return;
  }
  if (!FloatsDiffer(Value, Section.PrirazkaZem))
    return;
  WarnAboutItem(Percent(Value, Section) +
                    QStringLiteral(" je chybná polohová přirážka zemědělských pozemků (odpovídající přirážka pro "
                                   "zvolené k.ú. a cenový předpis je ") +
                    Percent(Section.PrirazkaZem, Section) + QStringLiteral(") !"),
                tzChyba, ItemPosition);
}

void CheckBpejRowLocationSurcharge(int ItemPosition, int Row, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  const int ident = kAdjustmentSet1Ident + e.ReadInteger(kAgriculturalParcelTableIdent, Row, -1, Row);
  // Rows beyond what the table can hold are absent anyway; a damaged count
  // must not keep the check reading them.
  const int count = std::min(e.ReadInteger(ident, 0, 0, -1), e.TableSize() / kMinimumRowBytes + 1);
  double surcharge = 0;
  for (int r = 1; r < count; ++r)
    if (e.ReadText(ident, QString(), L::kSloupecCislo, r).startsWith(QLatin1String("1."))) {
      surcharge = e.ReadDouble(ident, 0.0, L::kSloupecUprava, r);
      break;
    }
  CheckAgriculturalLocationSurcharge(ItemPosition, surcharge, Section);
}
