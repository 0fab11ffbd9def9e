#include "engine/buildings/uRodinnyDum.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <vector>

namespace {

using namespace ReportNotation;

TVAIOEngine &Engine() { return DM->IOEngine; }

// "koeficientem K{Dv}" or "koeficienty K{D4}, K{D5} a K{Di}".
QString FactorsInWords(const QStringList &Factors) {
  if (Factors.size() == 1)
    return QStringLiteral("koeficientem ") + Factors.front();
  return QStringLiteral("koeficienty ") + Factors.mid(0, Factors.size() - 1).join(QStringLiteral(", ")) +
         QStringLiteral(" a ") + Factors.back();
}

// The price of the unit the item stands for: its share of the counted floor
// area of all flats and non-residential spaces of the house. The decrees
// from 617/2006 on do not price it; the state-property procedures always do,
// in a text of their own.
double PriceUnitInFamilyHouse(int Position, int Kind, double HousePrice, bool StateProperty,
                              const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  if (!ReadFieldChecked(e, TRodinnyRozvrzeni::Byt))
    return HousePrice;
  if (!StateProperty && IsDecreeAtLeast(Section, kDecree617of2006)) {
    Line(QStringLiteral("{R") + FlatInFamilyHouseRejectedText(Section, Kind) + QStringLiteral("}\r"));
    return HousePrice;
  }
  QString word;
  GetFlatOrNonResidentialWord(ReadFieldInteger(e, TRodinnyRozvrzeni::DruhJednotky), word);
  const QString share = QStringLiteral("Cena ") + word +
                        QStringLiteral(" se stanoví jako podíl z rodinného domu o hodnotě {B") + M(HousePrice, 2) +
                        U(0, Section) + QStringLiteral("}") + QStringLiteral(". Velikost podílu se rovná poměru ") +
                        QStringLiteral("započítané podlahové plochy ") + word +
                        QStringLiteral(" ZPP{D1} k započítaným podlahovým plochám všech bytů ") +
                        QStringLiteral("a nebytových prostorů (bez společných částí) ZPP{D2}.") + QStringLiteral("\r");
  if (StateProperty) {
    Line(QStringLiteral("Výpočet ceny ") + word + QStringLiteral(" podle ") + CitedParagraph(kFlatKind, Section) +
         QStringLiteral(". "));
    Line(share, kParValues);
  } else {
    Line(QStringLiteral("Výpočet ceny ") + word + QStringLiteral(" podle ") +
             CitedParagraph(kFlatKind, Section, SectionSign()) + QStringLiteral(". ") + share,
         kParColumns);
  }
  const QString unitCaption = StateProperty ? QString() : QStringLiteral(" ZPP{D1}");
  const QString houseCaption = StateProperty ? QString() : QStringLiteral(" ZPP{D2}");
  const double unitArea = WriteRoomFloorAreaTable(Section, Position, kRoomTableIdent, true, unitCaption);
  double houseArea = WriteRoomFloorAreaTable(Section, Position, kTotalRoomTableIdent, true, houseCaption);
  if (FloatLess(houseArea, unitArea)) {
    houseArea = unitArea;
    WarnAboutItem(QStringLiteral("zadaná podlahová plocha celková je menší než podlahová plocha jednotky !"), tzChyba,
                  Position);
  }
  const int p = CalcPrecision;
  const double price = houseArea > 0 ? RoundToDecimals(2, HousePrice * unitArea / houseArea) : 0;
  const QString computation = M(HousePrice, 2) + U(0, Section) + QStringLiteral(" x ") + N(unitArea, p, 2) +
                              QStringLiteral(" / ") + N(houseArea, p, 2) + QStringLiteral(" = {B") + M(price, 2) +
                              U(0, Section) + QStringLiteral("}");
  if (StateProperty) {
    Line(QStringLiteral("Výpočet ceny ") + word);
    Line(computation + QStringLiteral("\r"));
  } else {
    Line(QStringLiteral("Cena ") + word + QStringLiteral("\t") + computation, kParPriceLine);
    Line(QString(), kParStandard);
  }
  // Without a floor area of the unit the share is 0: say so instead of
  // pricing it at 0 unnoticed.
  if (unitArea <= 0)
    WarnAboutItem(QStringLiteral("podlahová plocha jednotky není zadána, cena jednotky je 0 !"), tzChyba, Position);
  return price;
}

// § 35 odst. 1 of 441/2013 (in every wording up to 53/2016): a completed
// family house, recreational cottage or recreational house up to this
// enclosed space is priced by comparison, not by the cost method.
constexpr double kComparisonMaximumEnclosedSpace = 1100;

// A house that § 35 odst. 1 would price by comparison, priced here by § 13,
// is told in the messages: only a house of an original farmstead (which the
// item does not record) and the cases of § 35 odst. 4 take the cost method.
void WarnWhenPricedByComparison(int Position, const TDataOddilu &Section) {
  if (!IsDecreeAtLeast(Section, kDecree441of2013) || IsCostValueSectionActive(Section))
    return;
  const double space = GetEnclosedSpaceOrFloorArea(Section, Position, false);
  if (space <= 0 || space > kComparisonMaximumEnclosedSpace ||
      ReadFieldChecked(Engine(), TRodinnyRozvrzeni::Nedokoncena))
    return;
  const QString prefix = GetLegalReferencePrefix(Section);
  const QString comparison = prefix + GetParagraphNumber(Section, kFamilyHouseByPriceIndexKind);
  WarnAboutItemOnce(QStringLiteral("dokončená stavba s obestavěným prostorem ") + FormatNumber(2, false, 2, space) +
                        QStringLiteral(" m3 (do 1 100 m3 včetně) se jako rodinný dům, rekreační chalupa nebo "
                                       "rekreační domek oceňuje podle ") +
                        comparison + QStringLiteral(" odst. 1 porovnávacím způsobem; nákladovým způsobem podle ") +
                        prefix + GetParagraphNumber(Section, kFamilyHouseKind) +
                        QStringLiteral(" jen patří-li k původní zemědělské usedlosti nebo v případech ") + comparison +
                        QStringLiteral(" odst. 4 !"),
                    tzVarovani, Position);
}

} // namespace

void GetFlatOrNonResidentialWord(int Kind, QString &Word) {
  if (Kind == 0)
    Word = QStringLiteral("bytu");
  else if (Kind == 1)
    Word = QStringLiteral("nebytového prostoru");
}

QStringList HouseFactors() { return {QStringLiteral("K{D4}"), QStringLiteral("K{D5}")}; }

void WriteHouseFormulaParagraph(int Kind, TCostPeriod Period, const QString &Word, const QStringList &Base,
                                const TDataOddilu &Section) {
  const QStringList factors = FactorsOfPeriod(Period, Base);
  QString heading;
  if (Period == TCostPeriod::C)
    heading = QStringLiteral("Základní cena upravená ") + Word + QStringLiteral(" se podle ") +
              CitedParagraph(Kind, Section) + QStringLiteral(" určí podle vzorce");
  else
    heading = QStringLiteral("Výpočet ceny ") + Word + QStringLiteral(" podle ") +
              CitedParagraph(Kind, Section, Period == TCostPeriod::A ? SectionSign() : QString()) +
              QStringLiteral(". Základní cena se násobí ") + FactorsInWords(factors) + QStringLiteral(" podle vzorce");
  WriteZcuFormulaParagraph(Kind, heading, factors, Period == TCostPeriod::C, Section);
}

void WriteHouseCharacteristicsHeading(const QString &Word) {
  Line(QStringLiteral("{BCharakteristika ") + Word + QStringLiteral("}"), kParStandard);
  Line(QString());
}

THouseZcu WriteHouseZcu(int Position, TCostPeriod Period, double ZC, double Equipment, const TDataOddilu &Section,
                        bool WithK5) {
  const int p = CalcPrecision;
  std::vector<TZcuFactor> factors = {{Equipment, p + 2}};
  if (WithK5)
    factors.push_back({WritePositionCoefficient(Position, Section), p});
  const TPeriodCoefficients coefficients = WritePeriodCoefficients(Position, Period, Section);
  if (Period != TCostPeriod::A)
    factors.push_back({coefficients.Ki, p});
  if (Period == TCostPeriod::B)
    factors.push_back({coefficients.Kp, p + 2});
  THouseZcu r;
  r.ZCU = WriteZcuLine(ZC, factors, U(6, Section), QStringLiteral(" = "));
  r.Kp = coefficients.Kp;
  return r;
}

double PriceFamilyHouse(int Position, TCostPeriod Period, bool StateProperty, const TDataOddilu &Section) {
  const int kind = BeginCostItem(Position, Section);
  // No K4 from shares the program never had.
  CheckStandardSharesForItemKind(kind, Section);
  const QString word = QStringLiteral("stavby");
  WriteHouseFormulaParagraph(kind, Period, word, HouseFactors(), Section);

  // The family-house block has adjusted ZC for type, construction, roof,
  // attic and row position already: no K1 to K3.
  WriteHouseCharacteristicsHeading(word);
  const double zc = WriteFamilyHouseBasePrice(Section, true);
  if (zc <= 0)
    WarnBasePriceNotFound(Position);

  const double k4 = WriteEquipmentCoefficient(Position, Section);
  const THouseZcu zcu = WriteHouseZcu(Position, Period, zc, k4, Section);
  const double price =
      PriceByEnclosedSpace(Position, kind, zcu.ZCU, zcu.Kp,
                           StateProperty ? StatePropertyClosingSteps(Section) : BuildingClosingSteps(Section), Section);
  return PriceUnitInFamilyHouse(Position, kind, price, StateProperty, Section);
}

double PriceFamilyHouseByDecree(int Position, const TDataOddilu &Section) {
  // Told before the price, which may stop on what the house lacks.
  WarnWhenPricedByComparison(Position, Section);
  return PriceFamilyHouse(Position, CostPeriodOfDecree(Section), false, Section);
}
