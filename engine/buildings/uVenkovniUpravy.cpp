/*
 * Prices one outdoor work, either as a percentage of a building's price or by unit price,
 * coefficients and count. PriceOutdoorWorks makes that choice and runs the second way:
 * AdjustedBasePrice turns ZC into ZCU, WriteUnitCount supplies the quantity, and the closing steps
 * follow the decree or the state-property rules. Fields are read through the shared DM->IOEngine
 * from its current table. PriceAsBuildingShare and FenceKiBuildings move it to other tables, so
 * the item has to be reopened before its own fields are read again.
 */
#include "engine/buildings/uVenkovniUpravy.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/buildings/uZaverStavby.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <initializer_list>

namespace {

using namespace ReportNotation;

constexpr char kTypePrefix[] = "\\pard\\qj\\fi-1200\\li1200\\tx1200 ";
constexpr char kUnitCountPrefix[] = "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 ";

// One cap for both procedures and every decree, unlike the wells.
constexpr double kMaxWear = 85;

// Codes are compared as text from the first character, so "2.5" catches "2.5.1" but not "12.5".
bool BeginsWithAny(const QString &Text, std::initializer_list<const char *> Codes) {
  for (const char *code : Codes)
    if (Text.startsWith(QLatin1String(code)))
      return true;
  return false;
}

using L = TVenkovniRozvrzeni;

QString StoredText(const TLayoutEntry &Entry) { return ReadFieldText(DM->IOEngine, Entry); }

// A share of the building's price; no coefficient, wear or ownership share.
double PriceAsBuildingShare(int Position, int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  Line(QStringLiteral("Výpočet ceny venkovní úpravy podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, Kind) +
           QStringLiteral(" odst. 2}. Cena stavby se určí jako část z ceny stavby ve funkčním celku.\r"),
       kParColumns);
  // A negative position means that the linked building was not found. The price then stays 0 and a
  // warning is given further down, once the item is open again.
  const int building = e.FindTableByID(ReadFieldInteger(e, L::FunkcniCelek));
  double buildingPrice = 0;
  if (building >= 0) {
    // The building is priced in full just for its amount; the guard keeps the text of that
    // calculation out of this item's report for the length of the block.
    TValueGuard<bool> quiet(SuppressReportText, true);
    buildingPrice = ComputeItemPrice(building, -1, true);
  }
  int id = 0;
  // Pricing the building may leave another table open. Without this step the percentage below
  // could be read from the building instead of the outdoor work.
  OpenItemTable(Position, Kind, id);
  if (building < 0)
    WarnAboutItem(QStringLiteral("není určena stavba, se kterou venkovní úprava tvoří funkční celek !"), tzChyba,
                  Position);

  const int p2 = CalcPrecision + 2;
  // Stored as a percentage, used as a fraction: 3.5 becomes 0.035, so a building worth 2000000
  // gives 70000.
  const double share = ReadFieldNumber(e, L::Procenta) / 100;
  Line(QStringLiteral("Cena stavby se stanoví jako {B") + N(share * 100, p2, 2) + U(7, Section) +
       QStringLiteral("} z ceny {B") + M(buildingPrice, 2) + u'}' + U(0, Section) +
       QStringLiteral(" stavby ve funkčním celku."));
  Line(N(share, p2, 2) + QStringLiteral(" x ") + M(buildingPrice, 2) + U(0, Section) + QStringLiteral(" = {B") +
       M(buildingPrice * share, 2) + U(0, Section) + QStringLiteral("}\r"));
  return RoundToDecimals(2, buildingPrice * share);
}

void WriteLegend(std::initializer_list<const char *> Entries) {
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("ZCU\tzákladní cena upravená,"));
  Line(QStringLiteral("ZC\tzákladní cena,"));
  for (const char *entry : Entries)
    Line(QString::fromUtf8(entry));
}

// The branches mirror AdjustedBasePrice: no formula before 178/1994, K5 alone up to 295/1995, K5,
// Ki and Kp after it, and K5 with Ki from 441/2013. The 441/2013 test precedes the one for decrees
// after 295/1995, which would otherwise take it in with Kp. A change to one function needs the
// same change in the other.
void WriteExplanation(const QString &Paragraph, const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree178of1994)) {
    Line(QStringLiteral("Výpočet ceny venkovní úpravy podle {G§\u00a0") + Paragraph + QStringLiteral("}."));
  } else if (IsDecreeAtLeast441of2013(Section)) {
    WriteBuildingCostFormula(Section);
    Line(QStringLiteral("Základní cena upravená venkovní úpravy se podle {G") + GetLegalReferencePrefix(Section) +
             Paragraph + QStringLiteral("} určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("ZCU = ZC x K{D5} x K{Di},"));
    WriteLegend({"K{D5}\tkoeficient polohový,", "K{Di}\tkoeficient změny cen."});
  } else if (IsDecreeLaterThan295of1995(Section)) {
    // From 640/2004 the text names paragraph section 1 for this method; the share of a building's
    // price cites section 2.
    Line(QStringLiteral("Výpočet ceny venkovní úpravy podle {G") + GetLegalReferencePrefix(Section) + Paragraph +
             (IsDecreeAtLeast(Section, kDecree640of2004) ? QStringLiteral(" odst. 1") : QString()) +
             QStringLiteral("}. Základní cena ZC se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("ZCU = ZC x K{D5} x K{Di} x K{Dp},"));
    WriteLegend({"K{D5}\tkoeficient polohový,", "K{Di}\tkoeficient změny cen,", "K{Dp}\tkoeficient prodejnosti."});
  } else {
    Line(QStringLiteral("Výpočet ceny venkovní úpravy podle {G§\u00a0") + Paragraph +
             QStringLiteral("}. Základní cena ZC se násobí koeficientem K{D5} podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("ZCU = ZC x K{D5},"));
    WriteLegend({"K{D5}\tkoeficient polohový."});
  }
  Line(QString(), kParStandard);
}

void WriteExplanationStateProperty(const TDataOddilu &Section, const QString &Paragraph) {
  Line(QStringLiteral("Výpočet ceny venkovní úpravy podle {G") + GetLegalReferencePrefix(Section) + Paragraph +
           QStringLiteral("}. Základní cena ZC se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
       kParColumns);
  Line(QString(), kParIndent);
  Line(QStringLiteral("ZCU = ZC x K{D5} x K{Di} x K{Dp},"));
  WriteLegend({"K{D5}\tkoeficient polohový,", "K{Di}\tkoeficient změny cen,", "K{Dp}\tkoeficient prodejnosti."});
  Line(QString(), kParValues);
}

// The state-property procedures write no CZ-CC code and always the SKP code.
void WriteCharacteristic(const QString &TypeText, bool StateProperty, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  Line(QStringLiteral("{BCharakteristika venkovní úpravy}"), StateProperty ? kParValues : kParStandard);
  Line(QString());
  if (!StateProperty && IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B") + EscapeMarkupText(ReadFieldText(e, L::CzCc)) + u'}', kParValues);
  if (StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B") + EscapeMarkupText(StoredText(L::Skp)) + u'}', kParValues);
  Line(QStringLiteral("Typ úpravy\t{B") + EscapeMarkupText(TypeText) + u'}', kTypePrefix);
  Line(QString(), kParValues);
}

// The Ki of the outdoor work at Position, its table current: a fence that
// follows its main building takes that building's Ki where the section has
// one (FromBuilding then set), every other item its own.
double OutdoorWorksKi(int Position, const TDataOddilu &Section, bool &FromBuilding) {
  TVAIOEngine &e = DM->IOEngine;
  FromBuilding = false;
  // Read before the search for buildings, while the outdoor work is still the current table. It is
  // also the fallback when no building qualifies.
  const double own = ReadFieldNumber(e, TKiBoxRozvrzeni::Ki);
  if (!ReadFieldChecked(e, L::KiPodleStavby) || !IsFenceTakingBuildingKi(StoredText(L::Typ), Section))
    return own;
  const int section = e.ReadInteger(kItemSectionIdent, -1);
  // The section and the linked building are read from the item first, because the search itself
  // opens other tables.
  const QVector<TKiStavby> buildings = FenceKiBuildings(section, ReadFieldInteger(e, L::FunkcniCelek));
  int kind = 0, id = 0;
  // Must precede both returns below: the caller goes on to read the Kp fields of this item.
  OpenItemTable(Position, kind, id);
  if (buildings.isEmpty())
    return own;
  FromBuilding = true;
  // The list puts the linked building first if it qualifies, otherwise a building of the leading
  // rank.
  return buildings.first().Ki;
}

// ZCU from ZC by the coefficients of the decree in force (K5, Ki and Kp
// under the state-property procedures); Kp gets the saleability
// coefficient applied (1 where it does not apply).
double AdjustedBasePrice(int Position, double Zc, const QString &PerUnit, bool StateProperty, double &Kp,
                         const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  const int p = CalcPrecision;
  Kp = 1;
  // Before 178/1994 there are no coefficients: ZC passes through unrounded, without a ZCU line,
  // and Kp keeps the value 1.
  if (!StateProperty && IsDecreeEarlierThan(Section, kDecree178of1994))
    return Zc;
  const double k5Stored = ReadFieldNumber(e, L::Poloha);
  const double k5 = WritePositionCoefficientK5(Section, k5Stored);
  CheckPositionCoefficientK5(Section, Position, k5Stored);
  QString factors = QStringLiteral(" x ") + N(k5, p, 2);
  double product = Zc * k5;
  if (StateProperty || IsDecreeLaterThan295of1995(Section)) {
    bool kiFromBuilding = false;
    const double ki = WritePriceChangeCoefficientKi(Section, OutdoorWorksKi(Position, Section, kiFromBuilding));
    const bool withKp = StateProperty || !IsDecreeAtLeast441of2013(Section);
    if (withKp)
      Kp = WriteSaleabilityCoefficientKp(
          Section, StoredText(TKpBoxRozvrzeni::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
          ReadFieldNumber(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
    Line(QString());
    // A Ki taken from a building is not this item's own entry, so the warning about an unset one
    // is left out.
    if (!kiFromBuilding)
      WarnPriceChangeCoefficientUnset(Position);
    factors += QStringLiteral(" x ") + N(ki, p, 2);
    product *= ki;
    if (withKp) {
      WarnSaleabilityCoefficientUnset(Section, Position);
      factors += QStringLiteral(" x ") + N(Kp, p + 2, 2);
      product *= Kp;
    }
  } else {
    Line(QString());
  }
  // The product is rounded once, at the end. ZC 500 with K5 1.1, Ki 2 and Kp 0.9 gives 500 x 1.1 x
  // 2 x 0.9 = 990 per unit.
  const double zcu = RoundToDecimals(p, product);
  Line(QStringLiteral("ZCU = ") + M(Zc, p) + PerUnit + factors + QStringLiteral(" = {B") + M(zcu, p) + PerUnit +
       QStringLiteral("}\r"));
  return zcu;
}

double WriteUnitCount(const QString &Unit) {
  TVAIOEngine &e = DM->IOEngine;
  const double count = RoundToDecimals(2, ReadFieldNumber(e, L::Pocet));
  // The count is read a second time as typed, so that an entry such as 12+3 can be printed with
  // its working as well as its result 15. A plain number would only be repeated and takes the
  // shorter line.
  const QString typed = StoredText(L::Pocet);
  const QString value = N(count, 2, 2) + u'\u00a0' + Unit;
  if (HasArithmeticOperator(typed))
    Line(QStringLiteral("P{Dmj} = ") + EscapeMarkupText(InsertNoBreakSpacesAroundOperators(typed)) +
             QStringLiteral(" = {B") + value + QStringLiteral("}\tpočet měrných jednotek"),
         kUnitCountPrefix);
  else
    Line(QStringLiteral("P{Dmj} = {B") + value + QStringLiteral("}\tpočet měrných jednotek"), kUnitCountPrefix);
  Line(QString(), kParStandard);
  return count;
}

} // namespace

// Tells whether the type may be priced as a share; PriceOutdoorWorks also requires the field
// Zjednoduseny to be ticked. The decree has to be later than 640/2004, that decree itself not
// included.
bool CanValueOutdoorWorkAsBuildingShare(const QString &TypeText, const TDataOddilu &Section) {
  if (!IsDecreeLaterThan(Section, kDecree640of2004) || IsPrinciplesRegimeInForce(Section))
    return false;
  if (BeginsWithAny(TypeText, {"2.5", "2.7", "15", "19", "21", "23"}))
    return false;
  // Types beginning with 3.2 are excluded until 364/2010 and allowed from then on.
  return !(TypeText.startsWith(QLatin1String("3.2")) && IsDecreeEarlierThan(Section, kDecree364of2010));
}

// Collects the buildings of one section whose Ki a fence can take, in order of preference. It
// opens one table after another and does not return to the starting one, so a caller that still
// needs its item must reopen it.
QVector<TKiStavby> FenceKiBuildings(int SectionId, int FunctionalUnit) {
  TVAIOEngine &e = DM->IOEngine;
  // The buildings by which the land's location is set come first; an
  // outbuilding, well or outdoor work never sets it.
  const auto rank = [](int Kind) {
    // Rank 0 goes ahead of rank 1; -1 leaves the kind out before its table is opened.
    switch (Kind) {
    case kBuildingKind:
    case kHallKind:
    case kFamilyHouseKind:
    case kCottageKind:
      return 0;
    case kEngineeringStructureKind:
    case kGarageKind:
    case kFlatKind:
      return 1;
    default:
      return -1;
    }
  };
  QVector<TKiStavby> first, later;
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    const int r = rank(e.ReadTableTag(pos));
    if (r < 0)
      continue;
    int kind = 0, id = 0;
    OpenItemTable(pos, kind, id);
    // An absent Ki reads as 0 and is rejected by the test below, as is a building of another
    // section, even if it is the linked one.
    const double ki = e.ReadDouble(kKiIdent, 0.0);
    if (e.ReadInteger(kItemSectionIdent, -1) != SectionId || !(ki > 0))
      continue;
    const TKiStavby building{id, e.ReadText(kItemNameIdent, QString()), ki};
    // The linked building goes to the very front whatever its rank: a linked garage precedes a
    // family house, while an unlinked garage comes after it.
    if (id == FunctionalUnit)
      first.prepend(building);
    else
      (r == 0 ? first : later).append(building);
  }
  return first + later;
}

// Tells whether a type belongs to the comparison price by ruling out listed types, so an unlisted
// or empty type counts as included. Before 540/2002 and under the principles regime the answer is
// no.
bool IsOutdoorWorkInComparisonPrice(const QString &TypeText, const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section) || IsDecreeEarlierThan(Section, kDecree540of2002))
    return false;
  // The tests run from the newest decree back, and each period has its own list. Type 3.2 is out
  // until 364/2010; 2.5 is out only before 456/2008, when 15 and 34 were still in.
  if (IsDecreeAtLeast(Section, kDecree364of2010))
    return !BeginsWithAny(TypeText, {"15", "19", "21", "23", "34"});
  if (IsDecreeAtLeast(Section, kDecree456of2008))
    return !BeginsWithAny(TypeText, {"3.2", "15", "19", "21", "23", "34"});
  return !BeginsWithAny(TypeText, {"2.5", "3.2", "19", "21", "23"});
}

namespace {

// The official valuation may price a share of a building and chooses texts,
// coefficients and closing steps by the decree in force; the state-property
// procedures price by the cost method with K5, Ki and Kp always and close
// with the foundation, wear and radon steps alone.
double PriceOutdoorWorks(int Position, bool StateProperty, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = DM->IOEngine;
  const QString typeText = StoredText(L::Typ);
  // A share of a building's price ends here, so the explanation, unit price and closing steps
  // below do not apply to it.
  if (!StateProperty && CanValueOutdoorWorkAsBuildingShare(typeText, Section) && ReadFieldChecked(e, L::Zjednoduseny))
    return PriceAsBuildingShare(Position, kind, Section);

  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), StateProperty ? kParValues : kParStandard)) {
    if (StateProperty)
      WriteExplanationStateProperty(Section, GetParagraphNumber(Section, kind));
    else
      WriteExplanation(GetParagraphNumber(Section, kind), Section);
  }
  WriteCharacteristic(typeText, StateProperty, Section);

  const int p = CalcPrecision;
  const QString unit = EscapeMarkupText(StoredText(L::Jednotka));
  const QString perUnit = U(0, Section) + u'/' + unit;
  // The unit price comes from the item itself, not from a table in the code.
  const double zc = RoundToDecimals(2, ReadFieldNumber(e, L::Cena));
  Line(QStringLiteral("ZC = {B") + M(zc, 2) + perUnit + u'}');
  Line(QString());
  double kp = 1;
  const double zcu = AdjustedBasePrice(Position, zc, perUnit, StateProperty, kp, Section);

  const double count = WriteUnitCount(unit);
  // Rounded to two places before the closing steps: 990 per unit times 12.5 units gives 12375.
  double price = RoundToDecimals(2, zcu * count);
  Line(QStringLiteral("Výchozí cena stavby\t") + M(zcu, p) + perUnit + QStringLiteral(" x ") + N(count, p, 2) +
           u'\u00a0' + unit + QStringLiteral(" = {B") + M(price, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParValues);

  // Completion is applied before wear here, whereas a well takes them the other way round.
  price = ApplyCompletionDegree(Section, kind, price);
  if (StateProperty) {
    // The state-property procedures apply the foundation coefficient under any decree, and before
    // the wear.
    price = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), price);
    return FinishStatePropertyPrice(Position, WriteLinearWear(Section, Position, true, price, kMaxWear), Section);
  }
  if (IsDecreeAtLeast(Section, kDecree178of1994)) {
    // In an official valuation the foundation coefficient applies from 178/1994 until 617/2006
    // and, as above, ahead of the wear.
    if (IsDecreeEarlierThan(Section, kDecree617of2006))
      price = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), price);
    price = WriteLinearWear(Section, Position, true, price, kMaxWear);
    // The saleability coefficient is already contained in price; it is handed over separately for
    // the steps after wear.
    price = ApplyStepsAfterWear(Position, price, kp, AfterWearClosingSteps(Section), Section);
  } else {
    // Before 178/1994 wear is the sole step between completion and the ownership share.
    price = WriteLinearWear(Section, Position, true, price, kMaxWear);
  }
  // Last step of both official branches. The state-property branch and the share of a building's
  // price have returned before it.
  return ApplyItemOwnershipShare(Section, Position, price);
}

} // namespace

double PriceOutdoorWorksByDecree(int Position, const TDataOddilu &Section) {
  return PriceOutdoorWorks(Position, false, Section);
}

double PriceOutdoorWorksStateProperty(int Position, const TDataOddilu &Section) {
  return PriceOutdoorWorks(Position, true, Section);
}
