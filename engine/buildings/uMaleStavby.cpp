/*
 * Prices a cottage, an outbuilding or a garage through one common sequence, with the differences
 * between them kept in a table row per kind. PriceSmallBuilding writes the formula, takes the base
 * price from the kind's table, applies the equipment coefficient and passes the result to the
 * shared house steps, ending in PriceByEnclosedSpace. Calculation and report are produced
 * together, so the order of the calls is also the order of the report. The three decree entry
 * points fix the kind and leave the state-property procedure off.
 */
#include "engine/buildings/uMaleStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace ReportNotation;

// What sets one small building apart from the others. The outbuilding and
// the garage are the plainer ones: ZC with 2 decimals, the attic text not
// emphasised, the equipment coefficient as entered before 540/2002 and the
// analytic wear only after 173/2000. The state-property procedures cite an
// annex of their own.
struct TSmallBuilding {
  int Kind;
  // Goes into the heading and the formula paragraph inside a Czech sentence, so it has to stay in
  // this inflected form and in UTF-8.
  const char *Word;
  const char *CzCc;
  const char *Skp;
  // GetAnnexNumber turns this number into the annex of the decree in force, whereas the
  // state-property annex below is printed as it stands.
  int Annex;
  const char *StatePropertyAnnex;
  bool Plain;
};

constexpr TSmallBuilding kSmallBuildings[] = {
    {kCottageKind, "chaty", "111", "46.21.11.4", 6, "7", false},
    {kOutbuildingKind, "vedlejší stavby", "1274", "46.21.19.9", 8, "8", true},
    {kGarageKind, "garáže", "1274", "46.21.19.9", 7, "9", true},
};

TVAIOEngine &Engine() { return DM->IOEngine; }

QString ChoiceText(const TLayoutEntry &Entry) { return EscapeMarkupText(ReadFieldText(Engine(), Entry)); }

// Steps 3 to 6: the characteristics, ZC from the kind's table and the attic.
double WriteSmallBuildingBasePrice(int Position, const TSmallBuilding &B, bool StateProperty,
                                   const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  WriteHouseCharacteristicsHeading(QString::fromUtf8(B.Word));
  // The CZ-CC line needs decree 3/2008 or later and is left out for state property, while the SKP
  // line is written for state property under any decree.
  if (!StateProperty && IsDecreeAtLeast(Section, kDecree3of2008))
    Line(QStringLiteral("CZ-CC\t{B") + QLatin1String(B.CzCc) + QStringLiteral("}"), kParValues);
  if (StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B") + QLatin1String(B.Skp) + QStringLiteral("}"), kParValues);
  Line(QStringLiteral("Stavba\t{B") + ChoiceText(TMalaStavbaRozvrzeni::Uziti) + QStringLiteral("}"), kParValues);
  Line(QStringLiteral("Konstrukce\t{B") + ChoiceText(TMalaStavbaRozvrzeni::Konstrukce) + QStringLiteral("}"));
  const QString roof = QStringLiteral("Střecha\t{B") + ChoiceText(TMalaStavbaRozvrzeni::Strecha) + QStringLiteral("}");
  if (B.Plain) {
    Line(roof + QStringLiteral("\r"));
  } else {
    Line(roof);
    Line(QString());
  }

  double zc = SmallBuildingBasePrice(B.Kind, ReadFieldInteger(e, TMalaStavbaRozvrzeni::Konstrukce),
                                     ReadFieldInteger(e, TMalaStavbaRozvrzeni::Uziti));
  // The warning does not stop the computation: the later steps go on with the value that was
  // returned.
  if (zc <= 0)
    WarnBasePriceNotFound(Position);
  Line(QStringLiteral("ZC = {B") + M(zc, B.Plain ? 2 : p) + U(6, Section) +
       QStringLiteral("}\tzákladní cena podle přílohy č.\u00a0") +
       (StateProperty ? QString::fromLatin1(B.StatePropertyAnnex) : GetAnnexNumber(Section, B.Annex)) +
       QStringLiteral("\r"));

  // Only the choices 1 to 3 carry a coefficient. Any other value leaves ZC unchanged and writes no
  // attic lines.
  const int attic = ReadFieldInteger(e, TMalaStavbaRozvrzeni::Podkrovi);
  if (attic >= 1 && attic <= 3) {
    const double a = SmallBuildingAtticCoefficient(attic);
    const QString atticText = ChoiceText(TMalaStavbaRozvrzeni::Podkrovi);
    Line(QStringLiteral("Podkroví\t") + (B.Plain ? atticText : QStringLiteral("{B") + atticText + QStringLiteral("}")) +
         QStringLiteral("\r"));
    Line(QStringLiteral("ZC = ") + M(zc, p) + U(6, Section) + QStringLiteral(" x ") + N(a, 3, 2) +
         QStringLiteral("{H *)} = {B") + M(zc * a, p) + U(6, Section) + QStringLiteral("}\r"));
    Line(QStringLiteral("{H*)} koeficient vyjadřující náklady na účelové využití podkroví\r"));
    // Rounded to the precision printed above, so the later steps work with the figure the reader
    // sees. With ZC 1 503 and a coefficient of, say, 1.12 the product is 1 683.36 before rounding.
    zc = RoundToDecimals(p, zc * a);
  }
  return zc;
}

// The factors of period A: those of the family house for the cottage;
// the entered Kv for the outbuilding and the garage, and no K5 for the
// outbuilding under 178/1994.
QStringList PeriodAFactors(int Kind, const TDataOddilu &Section) {
  if (Kind == kCottageKind)
    return HouseFactors();
  // These names are more than text for the formula: PriceSmallBuilding searches the list for K5
  // and passes the answer to WriteHouseZcu, so an entry added or removed here changes the price.
  QStringList factors = {QStringLiteral("K{Dv}")};
  if (Kind == kGarageKind || IsDecreeLaterThan(Section, kDecree178of1994))
    factors << QStringLiteral("K{D5}");
  return factors;
}

} // namespace

double PriceSmallBuilding(int Position, int Kind, bool StateProperty, const TDataOddilu &Section) {
  const auto *b = std::find_if(std::begin(kSmallBuildings), std::end(kSmallBuildings),
                               [Kind](const TSmallBuilding &B) { return B.Kind == Kind; });
  // A kind without a row in the table is priced at 0 before anything is written.
  if (b == std::end(kSmallBuildings))
    return 0;
  const TSmallBuilding &B = *b;
  // The returned kind goes to the share check, the formula paragraph and the closing step, while
  // the Kind parameter selects the table row and the factors.
  const int kind = BeginCostItem(Position, Section);
  // True when the equipment coefficient is taken from the item's own field. The standard shares
  // are then not checked, because WriteEquipmentCoefficient, used in the other case, is not
  // called.
  const bool entered = B.Plain && !StateProperty && IsDecreeEarlierThan(Section, kDecree540of2002);
  // No K4 from shares the program never had.
  if (!entered)
    CheckStandardSharesForItemKind(kind, Section);
  // The state-property procedure uses the formula of period B whatever the decree in force.
  const TCostPeriod period = StateProperty ? TCostPeriod::B : CostPeriodOfDecree(Section);
  const QStringList base = period == TCostPeriod::A ? PeriodAFactors(Kind, Section) : HouseFactors();
  WriteHouseFormulaParagraph(kind, period, QString::fromUtf8(B.Word), base, Section);
  const double zc = WriteSmallBuildingBasePrice(Position, B, StateProperty, Section);

  TVAIOEngine &e = Engine();
  const double equipment = entered ? WriteEquipmentCoefficientLine(Section, Position, e.ReadString(kK4DescriptionIdent),
                                                                   ReadFieldNumber(e, TMalaStavbaRozvrzeni::Vybaveni))
                                   : WriteEquipmentCoefficient(Position, Section);
  const THouseZcu zcu = WriteHouseZcu(Position, period, zc, equipment, Section, base.contains(QStringLiteral("K{D5}")));

  TClosingSteps steps = StateProperty ? StatePropertyClosingSteps(Section) : BuildingClosingSteps(Section);
  // This can only switch the analytic wear off: under 173/2000 and earlier the plain kinds lose
  // it, and later the choice of BuildingClosingSteps stands.
  if (B.Plain && !StateProperty)
    steps.Analytic = steps.Analytic && IsDecreeLaterThan(Section, kDecree173of2000);
  return PriceByEnclosedSpace(Position, kind, zcu.ZCU, zcu.Kp, steps, Section);
}

double PriceCottageByDecree(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kCottageKind, false, Section);
}

double PriceOutbuildingByDecree(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kOutbuildingKind, false, Section);
}

double PriceGarageByDecree(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kGarageKind, false, Section);
}
