#include "engine/buildings/uKrokyStaveb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uTechnologie.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVymery.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unIdentifikatory.h"

void FlatInFamilyHouseRejectedText(int ItemKind, QString &Text) {
  Text = QStringLiteral("Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
         GetLegalReferencePrefix() + GetParagraphNumber(ItemKind) + QStringLiteral(" ocenit !");
}

double ApplyMarketPositionCoefficient(int Position, double Price) {
  Q_UNUSED(Position);
  if (PriceWithoutKp || IsCostValueSectionActive())
    return Price;
  throw Exception(QStringLiteral("Koeficient úpravy ceny dle polohy a trhu pp nelze stanovit: index trhu a index "
                                 "polohy podle vyhlášky č.\u00a0441/2013 Sb. (příloha č.\u00a03, tabulky "
                                 "č.\u00a01, 3 a\u00a04) program zatím nevyhodnocuje."));
}

double ApplyStepsAfterWear(int Position, double Price, double Kp) {
  TVAIOEngine &e = DM->IOEngine;
  if (IsDecreeAtLeast(kDecree364of2010))
    Price = PriceTechnologicalEquipment(Price, Kp);
  if (IsBuildingDecreeLaterThan295of1995())
    Price = ApplyRadonReduction(e.ReadBoolean(kRadonIdent), Price);
  if (IsBuildingDecreeAtLeast441of2013())
    Price = ApplyMoralWear(Price);
  if (IsDecreeAtLeast441of2013())
    Price = ApplyMarketPositionCoefficient(Position, Price);
  return Price;
}

double ApplyItemOwnershipShare(int Position, double Price) {
  TVAIOEngine &e = DM->IOEngine;
  return ApplyOwnershipShare(Position, FromCp1250(e.ReadString(kOwnershipShareIdent)), Price,
                             e.ReadDouble(kOwnershipShareIdent));
}
