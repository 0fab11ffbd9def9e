#include "engine/buildings/uMaleStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

constexpr char kCharacteristicsPrefix[] = "\\pard\\tx1200\\tx4000\\f0 ";

// What sets one small building apart from the others. The outbuilding and
// the garage are the plainer ones: ZC with 2 decimals, the attic text not
// emphasised, the equipment coefficient as entered before 540/2002 and the
// analytic wear only after 173/2000.
struct TSmallBuilding {
  const char *Word;
  const char *CzCc;
  const char *Skp;
  int Annex;
  bool Plain;
};

constexpr TSmallBuilding kCottage{"chaty", "111", "46.21.11.4", 6, false};
constexpr TSmallBuilding kOutbuilding{"vedlejší stavby", "1274", "46.21.19.9", 8, true};
constexpr TSmallBuilding kGarage{"garáže", "1274", "46.21.19.9", 7, true};

TVAIOEngine &Engine() { return DM->IOEngine; }

QString ChoiceText(int Ident) { return EscapeMarkupText(FromCp1250(Engine().ReadString(Ident))); }

// Steps 3 to 6: the characteristics, ZC from the kind's table and the attic.
double WriteSmallBuildingBasePrice(int Position, int Kind, const TSmallBuilding &B) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  WriteHouseCharacteristicsHeading(QString::fromUtf8(B.Word));
  if (IsDecreeAtLeast(kDecree3of2008))
    Line(QStringLiteral("CZ-CC\t{B") + QLatin1String(B.CzCc) + QStringLiteral("}"), kCharacteristicsPrefix);
  if (IsDecreeLaterThan295of1995())
    Line(QStringLiteral("SKP\t{B") + QLatin1String(B.Skp) + QStringLiteral("}"), kCharacteristicsPrefix);
  Line(QStringLiteral("Stavba\t{B") + ChoiceText(kBuildingTypeIdent) + QStringLiteral("}"), kCharacteristicsPrefix);
  Line(QStringLiteral("Konstrukce\t{B") + ChoiceText(kConstructionIdent) + QStringLiteral("}"));
  const QString roof = QStringLiteral("Střecha\t{B") + ChoiceText(kRoofIdent) + QStringLiteral("}");
  if (B.Plain) {
    Line(roof + QStringLiteral("\r"));
  } else {
    Line(roof);
    Line(QString());
  }

  double zc = SmallBuildingBasePrice(Kind, e.ReadInteger(kConstructionIdent), e.ReadInteger(kBuildingTypeIdent));
  if (zc <= 0)
    WarnBasePriceNotFound(Position);
  Line(QStringLiteral("ZC = {B") + M(zc, B.Plain ? 2 : p) + U(6) +
       QStringLiteral("}\tzákladní cena podle přílohy č.\u00a0") + GetAnnexNumber(B.Annex) + QStringLiteral("\r"));

  const int attic = e.ReadInteger(kAtticIdent);
  if (attic >= 1 && attic <= 3) {
    const double a = SmallBuildingAtticCoefficient(attic);
    const QString atticText = ChoiceText(kAtticIdent);
    Line(QStringLiteral("Podkroví\t") + (B.Plain ? atticText : QStringLiteral("{B") + atticText + QStringLiteral("}")) +
         QStringLiteral("\r"));
    Line(QStringLiteral("ZC = ") + M(zc, p) + U(6) + QStringLiteral(" x ") + N(a, 3, 2) +
         QStringLiteral("{H *)} = {B") + M(zc * a, p) + U(6) + QStringLiteral("}\r"));
    Line(QStringLiteral("{H*)} koeficient vyjadřující náklady na účelové využití podkroví\r"));
    zc = RoundToDecimals(p, zc * a);
  }
  return zc;
}

// Period A factors: the cottage's are those of the family house.
double PriceSmallBuilding(int Position, const TSmallBuilding &B, const QStringList &PeriodAFactors) {
  const int kind = BeginCostItem(Position);
  const TCostPeriod period = CostPeriodOfDecree();
  WriteHouseFormulaParagraph(kind, period, QString::fromUtf8(B.Word),
                             period == TCostPeriod::A ? PeriodAFactors : HouseFactors());
  const double zc = WriteSmallBuildingBasePrice(Position, kind, B);

  TVAIOEngine &e = Engine();
  const double equipment =
      B.Plain && IsDecreeEarlierThan(kDecree540of2002)
          ? WriteEquipmentCoefficientLine(Position, e.ReadString(kK4DescriptionIdent), e.ReadDouble(kK4Ident))
          : WriteEquipmentCoefficient(Position);
  const bool withK5 = period != TCostPeriod::A || PeriodAFactors.contains(QStringLiteral("K{D5}"));
  const THouseZcu zcu = WriteHouseZcu(Position, period, zc, equipment, withK5);

  TClosingSteps steps = BuildingClosingSteps();
  if (B.Plain)
    steps.Analytic = steps.Analytic && IsDecreeLaterThan(kDecree173of2000);
  return PriceByEnclosedSpace(Position, kind, zcu.ZCU, zcu.Kp, steps);
}

} // namespace

double PriceCottageByDecree(int Position) { return PriceSmallBuilding(Position, kCottage, HouseFactors()); }

double PriceOutbuildingByDecree(int Position) {
  // Decree 178/1994 knows no position coefficient of an outbuilding.
  QStringList periodA = {QStringLiteral("K{Dv}")};
  if (IsDecreeLaterThan(kDecree178of1994))
    periodA << QStringLiteral("K{D5}");
  return PriceSmallBuilding(Position, kOutbuilding, periodA);
}

double PriceGarageByDecree(int Position) {
  return PriceSmallBuilding(Position, kGarage, {QStringLiteral("K{Dv}"), QStringLiteral("K{D5}")});
}
