/*
 * Prices a flat or a non-residential unit by the cost method and writes the calculation into the
 * report as it goes. The two public price functions run the same PriceFlat and differ in one flag,
 * which selects the decree-driven or the state-property procedure. PriceFlat opens the item table
 * first, because the helpers read their fields from DM->IOEngine without being told which item is
 * meant. It then checks for refusal, derives the basic price and the coefficients, multiplies them
 * into ZCU, applies the area and passes the result through the closing reductions. The printed
 * formula and the computed product depend on the same decree conditions and have to be changed
 * together.
 */
#include "engine/buildings/uByt.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/buildings/uZaverStavby.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uBytRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"

namespace {

using namespace ReportNotation;

// Flats in multi-flat buildings, valued by comparison under decree 540/2002.
constexpr int kConstructionAnnexRef = 11;

// These are stored codes, compared directly with the Umisteni field. They must stay consecutive
// from 0 to 2, because the checks for an unknown location test only the two ends of the range.
constexpr int kInBuilding = 0;
constexpr int kInHall = 1;
constexpr int kInFamilyHouse = 2;

using L = TBytRozvrzeni;

// The stored text ends up inside {B...} groups of the report markup, so it is escaped first; raw
// markup characters in it could otherwise upset the group.
QString StoredText(const TLayoutEntry &Entry) { return EscapeMarkupText(ReadFieldText(DM->IOEngine, Entry)); }

// The refusals write one red line and price the flat at 0.
bool Refused(int Location, const TDataOddilu &Section) {
  // The location matters only in the first condition: a flat in a family house is refused before
  // 617/2006 and accepted from that decree on. Under 178/1994 and 295/1995 the refusal applies
  // whatever the location is.
  if ((Location == kInFamilyHouse && IsDecreeEarlierThan(Section, kDecree617of2006)) ||
      IsCurrentDecree(Section, kDecree178of1994) || IsCurrentDecree(Section, kDecree295of1995)) {
    Line(QStringLiteral("{R") + FlatInFamilyHouseRejectedText(Section, kFlatKind) + QStringLiteral("}\r"));
    return true;
  }
  TVAIOEngine &e = DM->IOEngine;
  // This applies under 540/2002 alone, and only to a flat (kind 0) in a building whose use code is
  // 1950 or 2150. The report then names the paragraph of the comparison method instead. A
  // non-residential unit in the same building goes on to be priced here.
  if (IsCurrentDecree(Section, kDecree540of2002) && Location == kInBuilding && ReadFieldInteger(e, L::Druh) == 0 &&
      IsBuildingCode1950Or2150(ReadFieldNumber(e, L::Uziti))) {
    Line(QStringLiteral("Byty ve vícebytových domech se ve znění této vyhlášky oceňují podle {G§\u00a0") +
         GetParagraphNumber(Section, kFlatByComparisonKind) + QStringLiteral("}.\r"));
    return true;
  }
  return false;
}

// The state-property procedures refuse a flat in a family house alone.
bool RefusedStateProperty(int Location, const TDataOddilu &Section) {
  if (Location != kInFamilyHouse)
    return false;
  Line(QStringLiteral("{R") + FlatInFamilyHouseRejectedText(Section, kFlatKind) + QStringLiteral("}\r"));
  return true;
}

// The state-property procedures always write the form before 441/2013 and
// close it in the columns layout.
void WriteExplanation(const QString &Word, bool StateProperty, const TDataOddilu &Section) {
  // This is the exact opposite of withKp in PriceFlat. If the two drift apart, the report explains
  // a formula with K{Dp} while the ZCU line leaves it out, or the other way round.
  const bool from441 = !StateProperty && IsDecreeAtLeast441of2013(Section);
  const QString paragraph = GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kFlatKind);
  if (from441) {
    WriteBuildingCostFormula(Section);
    Line(QStringLiteral("Základní cena upravená jednotky se podle {G") + paragraph +
             QStringLiteral("} určí podle vzorce"),
         kParStandard);
  } else {
    Line(QStringLiteral("Výpočet ceny ") + Word + QStringLiteral(" podle {G") + paragraph +
             QStringLiteral("}. Základní cena ZC ") + Word +
             QStringLiteral(" se násobí koeficienty K{D1}, K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce"),
         kParColumns);
  }
  Line(QString(), kParIndent);
  Line(from441 ? QStringLiteral("ZCU = ZC x K{D1} x K{D4} x K{D5} x K{Di},")
               : QStringLiteral("ZCU = ZC x K{D1} x K{D4} x K{D5} x K{Di} x K{Dp},"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("ZCU\tzákladní cena upravená,"));
  Line(QStringLiteral("ZC\tzákladní cena,"));
  Line(QStringLiteral("K{D1}\tkoeficient přepočtu ZC podle druhu konstrukce,"));
  Line(QStringLiteral("K{D4}\tkoeficient vybavení stavby,"));
  Line(QStringLiteral("K{D5}\tkoeficient polohový,"));
  if (from441) {
    Line(QStringLiteral("K{Di}\tkoeficient změny cen."));
  } else {
    Line(QStringLiteral("K{Di}\tkoeficient změny cen,"));
    Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
  }
  Line(QString(), StateProperty ? kParValues : kParStandard);
}

// An unknown code would price the flat at 0 without a word; say so.
void WarnUnknownCodes(int Position, int Location, int UnitKind) {
  // The warnings do not stop the pricing. An unknown location gets a basic price of 0 in
  // PriceFlat, whereas an unknown unit kind keeps its basic price, and before 441/2013 the kind
  // word in the texts stays empty.
  if (Location < kInBuilding || Location > kInFamilyHouse)
    WarnAboutItem(QStringLiteral("neznámé umístění bytu (") + QString::number(Location) + QStringLiteral(") !"),
                  tzChyba, Position);
  if (UnitKind != 0 && UnitKind != 1)
    WarnAboutItem(QStringLiteral("neznámý druh jednotky (") + QString::number(UnitKind) + QStringLiteral(") !"),
                  tzChyba, Position);
}

// The basic price of the state-property procedures, per m2: the fixed prices
// of the two residential types for a flat, otherwise the price per m3 times
// the factor of the location and the kind of unit.
double WriteFlatBasePriceStateProperty(int Location, int UnitKind, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  const int p = CalcPrecision;
  // One field serves two purposes. Read as a number it is the price per m3 and also the code
  // compared with 1950 and 2150; read as an integer it selects the SKP code, from the halls' list
  // or the buildings' list.
  const double v = ReadFieldNumber(e, L::Uziti);
  const int purpose = ReadFieldInteger(e, L::Uziti);
  const QString skp =
      Location == kInHall ? GetSkpCodeForDecreeHall(Section, purpose) : GetSkpCodeForDecree(Section, purpose);
  Line(QStringLiteral("SKP\t{B") + CutAtSlash(skp) + u'}', kParValues);
  Line(QStringLiteral("Účel užití\t{B") + StoredText(L::Uziti) + QStringLiteral("}\r"));
  const QString annex = QStringLiteral("\tzákladní cena podle přílohy č.\u00a0") +
                        (Location == kInHall ? QStringLiteral("3") : QStringLiteral("2")) + u'\r';
  // The two residential types have a fixed price per m2, so no factor is applied: 1950 gives 8020,
  // and 2150 gives 9630. Without this branch 1950 would become 1950 x 3.56 = 6942.
  if (Location == kInBuilding && UnitKind == 0 && IsBuildingCode1950Or2150(v)) {
    const double zc = v == 1950 ? 8020 : 9630;
    Line(QStringLiteral("ZC = {B") + M(zc, 2) + U(5, Section) + u'}' + annex);
    return zc;
  }
  // The starting value 3.8 is left for halls, for both unit kinds, since PriceFlat has already
  // refused family houses and does not call this for an unknown location. In a building a flat
  // takes 3.56 and another unit 3.4. The factor and its text are set separately and must be kept
  // equal, because the text is what the report shows.
  double factor = 3.8;
  QString factorText = N(3.8, 1, 2);
  if (Location == kInBuilding && UnitKind == 0) {
    factor = 3.56;
    factorText = N(3.56, 2, 2);
  } else if (Location == kInBuilding) {
    factor = 3.4;
    factorText = N(3.4, 1, 2);
  }
  // Converts the price per m3 to a price per m2. A flat in a building with 2000 per m3 gives 2000
  // x 3.56 = 7120 per m2.
  const double zc = RoundToDecimals(p, v * factor);
  Line(QStringLiteral("ZC = ") + N(v, p, 2) + U(6, Section) + QStringLiteral(" x ") + factorText +
       QStringLiteral(" = {B") + M(zc, p) + U(5, Section) + u'}' + annex);
  return zc;
}

} // namespace

// Word is left untouched for a unit kind other than 0 or 1, so the caller has to initialise it;
// PriceFlat passes an empty string.
void GetFlatKindWordStateProperty(int UnitKind, QString &Word) {
  if (UnitKind == 0)
    Word = QStringLiteral("bytu");
  else if (UnitKind == 1)
    Word = QStringLiteral("nebytového prostoru");
}

// From 441/2013 on the texts use one word for both kinds and UnitKind is not looked at. Before
// that, an unknown kind leaves Word as the caller set it.
void GetFlatKindWord(int UnitKind, QString &Word, const TDataOddilu &Section) {
  if (IsDecreeAtLeast441of2013(Section))
    Word = QStringLiteral("jednotky");
  else if (UnitKind == 0)
    Word = QStringLiteral("bytu");
  else if (UnitKind == 1)
    Word = QStringLiteral("nebytového prostoru");
}

namespace {

// The official valuation chooses refusals, texts, basic price and closing
// steps by the decree in force; the state-property procedures refuse only a
// flat in a family house, price the basic price themselves, apply Kp always
// and close with the wear and the radon reduction alone.
double PriceFlat(int Position, bool StateProperty, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // Has to come before the first field is read, as it selects the item table. It also fills kind,
  // which the completion step needs near the end.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = DM->IOEngine;
  const int location = ReadFieldInteger(e, L::Umisteni);
  // The heading is already written at this point, so a refused item still appears in the report,
  // followed by the reason, and contributes 0.
  if (StateProperty ? RefusedStateProperty(location, Section) : Refused(location, Section))
    return 0;

  const int unitKind = ReadFieldInteger(e, L::Druh);
  WarnUnknownCodes(Position, location, unitKind);
  QString word;
  if (StateProperty)
    GetFlatKindWordStateProperty(unitKind, word);
  else
    GetFlatKindWord(unitKind, word, Section);
  const char *closing = StateProperty ? kParValues : kParStandard;
  // The long explanation is written only when this call returns true; otherwise the report refers
  // to the earlier one. The call therefore has an effect of its own and must run once per item
  // that is not refused.
  if (FirstUseOrReferPriceDerivation(kFlatKind, QStringLiteral("bytu"), closing))
    WriteExplanation(word, StateProperty, Section);

  Line(QStringLiteral("{BCharakteristika ") + word + u'}', closing);
  Line(QString());
  Line(QStringLiteral("Umístění\t{B") + StoredText(L::Umisteni) + u'}', kParValues);
  Line(QString());

  const int p = CalcPrecision;
  // An unknown location has no basic price (warned about above).
  const bool knownLocation = location >= kInBuilding && location <= kInFamilyHouse;
  // With an unknown location zc is 0, which makes ZCU and the starting price 0 too, yet the
  // remaining lines are still written.
  const double zc = !knownLocation  ? 0
                    : StateProperty ? WriteFlatBasePriceStateProperty(location, unitKind, Section)
                                    : WriteFlatBasePrice(Section);
  double k1 = 1;
  // In a family house K1 is fixed at 1 and the construction field is not read. Only the official
  // valuation from 617/2006 on gets here, because the earlier cases and the state-property
  // procedure are refused above.
  if (location == kInFamilyHouse) {
    Line(QStringLiteral("K{D1} = {B") + N(1, 2, 2) + QStringLiteral("}\r"));
  } else {
    // The number of this field is the coefficient itself, and its text is the name of the
    // construction shown beside it.
    k1 = ReadFieldNumber(e, L::Konstrukce);
    Line(QStringLiteral("Konstrukce\t{B") + StoredText(L::Konstrukce) + u'}');
    if (StateProperty)
      Line(QStringLiteral("K{D1} = {B") + N(k1, p, 2) +
           QStringLiteral("}\tkoeficient přepočtu ZC podle druhu konstrukce z přílohy č.\u00a04\r"));
    else
      Line(QStringLiteral("K{D1} = {B") + N(k1, p, 2) +
           QStringLiteral("}\t\tkoef. přepočtu ZC podle druhu konstrukce z přílohy č.\u00a0") +
           GetAnnexNumber(Section, kConstructionAnnexRef) + u'\r');
  }

  const double k4 = Valuation::ComputeEquipmentCoefficientK4(Section, Position);
  WarnEquipmentCoefficientRange(Position, k4);
  // The stored value goes to the check, while the product below uses the value returned by the
  // function that writes the line.
  const double k5Stored = ReadFieldNumber(e, L::Poloha);
  const double k5 = WritePositionCoefficientK5(Section, k5Stored);
  CheckPositionCoefficientK5(Section, Position, k5Stored);
  const double ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, L::Ki));

  // The state-property procedure applies Kp under every decree, the official one only before
  // 441/2013. Where it does not apply, kp stays 1, which is neutral in the product and is what the
  // closing steps receive.
  const bool withKp = StateProperty || !IsDecreeAtLeast441of2013(Section);
  double kp = 1;
  if (withKp)
    kp = WriteSaleabilityCoefficientKp(
        Section, ReadFieldText(e, TKpBoxRozvrzeni::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
        ReadFieldNumber(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
  Line(QString());
  WarnPriceChangeCoefficientUnset(Position);
  if (withKp)
    WarnSaleabilityCoefficientUnset(Section, Position);
  // Rounding happens once, after the whole product, so no rounding errors build up between the
  // factors. For zc 9630, k1 1, k4 1, k5 1.1, ki 2 and kp 0.5 the result is 10593.
  const double zcu = RoundToDecimals(p, zc * k1 * k4 * k5 * ki * kp);
  QString zcuLine = QStringLiteral("ZCU = ") + M(zc, p) + U(5, Section) + QStringLiteral(" x ") + N(k1, p, 2) +
                    QStringLiteral(" x ") + N(k4, p + 2, 2) + QStringLiteral(" x ") + N(k5, p, 2) +
                    QStringLiteral(" x ") + N(ki, p, 2);
  // Uses the same condition as the Kp line above, so that the factors printed here are the ones
  // that were multiplied.
  if (withKp)
    zcuLine += QStringLiteral(" x ") + N(kp, p + 2, 2);
  Line(zcuLine + QStringLiteral(" = {B") + M(zcu, p) + U(5, Section) + QStringLiteral("}\r"));

  const double area = GetEnclosedSpaceOrFloorArea(Section, Position, true);
  // Starts from the rounded ZCU, so the printed line can be recalculated by hand: 10593 x 60 m2 =
  // 635580.
  double price = RoundToDecimals(2, zcu * area);
  Line(QStringLiteral("Výchozí cena stavby\t") + M(zcu, p) + U(5, Section) + QStringLiteral(" x ") + N(area, p, 2) +
           U(2, Section) + QStringLiteral(" = {B") + M(price, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParValues);

  // From here on every step takes the price left by the one before it and returns the reduced or
  // unchanged amount, so the order decides what base a later step works on.
  price = ApplyCompletionDegree(Section, kind, price);
  // The coefficient for a missing foundation belongs only to the official valuation before
  // 452/2003; the state-property procedure skips it under any decree.
  if (!StateProperty && IsDecreeEarlierThan(Section, kDecree452of2003))
    price = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), price);
  // The limit in percent is 80 for the official valuation before 127/1999 and 85 otherwise,
  // including the state-property procedure. It is passed to the linear method only; the analytic
  // one does not receive it.
  const double maxWear = !StateProperty && IsDecreeEarlierThan(Section, kDecree127of1999) ? 80 : 85;
  if (ReadFieldChecked(e, L::Analytika))
    price = WriteAnalyticWear(Section, true, price);
  else
    price = WriteLinearWear(Section, Position, true, price, maxWear);
  // Only the official ending is given kp. In the state-property procedure Kp has already entered
  // the price through ZCU and is not handed on.
  return StateProperty ? FinishStatePropertyPrice(Position, price, Section)
                       : FinishCostMethodPrice(Position, price, kp, Section);
}

} // namespace

double PriceFlatByDecree(int Position, const TDataOddilu &Section) { return PriceFlat(Position, false, Section); }

double PriceFlatStateProperty(int Position, const TDataOddilu &Section) { return PriceFlat(Position, true, Section); }
