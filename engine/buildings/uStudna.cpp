/*
 * Prices a well from fixed tables and writes the calculation into the report as it goes. The two
 * entry points at the end share PriceWell, whose flag separates the official valuation from the
 * state-property procedures. PriceWell reads the stored fields, settles which table kind applies,
 * lets WriteBasePrice supply the basic price and the pump prices, adds the pumps, then applies the
 * coefficients, wear and completion. The decree of the section decides both the formula computed
 * and the one explained, so WriteExplanation and PriceWell have to change together.
 */
#include "engine/buildings/uStudna.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/gen/uStudnyGen.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/buildings/uZaverStavby.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <cmath>

namespace {

using namespace ReportNotation;

// These values are compared with the integer stored in the field Typ, so they must stay as they
// are. The price tables cover dug and drilled wells; PriceWell turns a driven well into a drilled
// one before pricing.
constexpr int kDug = 0;
constexpr int kDrilled = 1;
constexpr int kDriven = 2;

constexpr char kPumpPrefix[] = "\\pard\\qj\\tx3000\\f0 ";

using WellsGen::TWellAnnex;
using WellsGen::TWellCell;

// Greatest depth in metres for the middle price column, one entry per diameter row. A well 22 m
// deep is still in the middle column at 15 cm diameter, but in the last one at 20 cm.
constexpr double kMiddleBound[3] = {25, 20, 20};

// The first three cells are the depth bands of a dug well, the next three rows drilled wells by
// diameter with depth across. A cell holds the price per metre, one hand pump and one electric
// pump. The electric price is 0 here and in the next table, because PriceWell adds electric pumps
// only from decree 178/1994 on.
constexpr TWellAnnex kBefore393of1991{{{770, 520, 0}, {1410, 700, 0}, {1930, 950, 0}},
                                      {{{385, 700, 0}, {450, 950, 0}, {555, 1050, 0}},
                                       {{575, 700, 0}, {665, 950, 0}, {805, 1050, 0}},
                                       {{930, 700, 0}, {1065, 950, 0}, {1185, 1050, 0}}}};

constexpr TWellAnnex kFrom393of1991{{{1300, 1010, 0}, {2380, 1560, 0}, {3260, 3220, 0}},
                                    {{{650, 1560, 0}, {760, 3220, 0}, {940, 4140, 0}},
                                     {{970, 1560, 0}, {1120, 3220, 0}, {1360, 4140, 0}},
                                     {{1570, 1560, 0}, {1805, 3220, 0}, {2000, 4140, 0}}}};

// Used for official valuations from 178/1994 until 441/2013 takes over with its generated table,
// and for the state-property procedures under whatever decree the section has.
constexpr TWellAnnex kFrom178of1994{{{1950, 1210, 9480}, {3810, 2054, 10780}, {5200, 2772, 11990}},
                                    {{{975, 2140, 9660}, {1210, 2410, 12720}, {1640, 2820, 12840}},
                                     {{1455, 2140, 9660}, {1790, 2410, 12720}, {2380, 2770, 12840}},
                                     {{2355, 2140, 9660}, {2890, 2410, 12720}, {3490, 2770, 12840}}}};

// The official valuation before 540/2002 prices the electric pump of a
// shallow drilled well over 15 up to 30 cm higher.
constexpr double kOlderElectricPumpMidDiameter = 9860;

QString Term(double PerMetre, double Metres, const TDataOddilu &Section) {
  return M(PerMetre, 0) + U(4, Section) + QStringLiteral(" x ") + N(Metres, CalcPrecision, 2) + U(1, Section);
}

// A dug well is charged in slices of 5 m, 5 m and the remainder, while a drilled well pays a
// single rate for its whole depth. A dug well of 12 m under the 1994 table costs 5 x 1950 + 5 x
// 3810 + 2 x 5200 = 39200. A Kind other than kDug is treated as drilled, so the caller has to sort
// out unknown kinds beforehand.
void WriteBasePrice(const TWellAnnex &Annex, int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                    double &ElectricPump, const TDataOddilu &Section, bool OlderElectricPump = false) {
  const int p = CalcPrecision;
  if (Kind == kDug) {
    double rest = Depth;
    QString text = QStringLiteral("ZC = ");
    ZC = 0;
    int band = 0;
    for (; band < 3; ++band) {
      const double metres = band < 2 ? std::min(rest, 5.0) : rest;
      if (band > 0) {
        // The first band is written even at depth 0, which keeps band at 1 or more after the loop.
        // A depth of exactly 5 m leaves nothing for the second band and ends here.
        if (!(rest > 0))
          break;
        text += QStringLiteral(" + ");
      }
      text += Term(Annex.Dug[band].PerMetre, metres, Section);
      ZC += Annex.Dug[band].PerMetre * metres;
      rest -= metres;
    }
    // After the loop band is one past the last band used, whether it broke off or ran out. Pump
    // prices follow the deepest band reached: 2772 and 11990 at 12 m in the 1994 table.
    const TWellCell &deepest = Annex.Dug[band - 1];
    HandPump = deepest.HandPump;
    ElectricPump = deepest.ElectricPump;
    Line(text + QStringLiteral(" = {B") + M(ZC, p) + U(0, Section) + QStringLiteral("}\r"));
    return;
  }
  // Limits belong to the lower class: 15 cm is still row 0, 30 cm still row 1 and 10 m still
  // column 0. With 20 cm and 12 m the cell is row 1, column 1, so the 1994 table gives 1790 x 12 =
  // 21480.
  const int row = Diameter <= 15 ? 0 : Diameter <= 30 ? 1 : 2;
  const int col = Depth <= 10 ? 0 : Depth <= kMiddleBound[row] ? 1 : 2;
  const TWellCell &cell = Annex.Drilled[row][col];
  HandPump = cell.HandPump;
  // Replaces a single cell of the 1994 table, 9860 instead of 9660; its hand pump and rate per
  // metre stay as tabled.
  ElectricPump = row == 1 && col == 0 && OlderElectricPump ? kOlderElectricPumpMidDiameter : cell.ElectricPump;
  ZC = RoundToDecimals(p, cell.PerMetre * Depth);
  Line(QStringLiteral("ZC = ") + M(cell.PerMetre, 2) + U(4, Section) + QStringLiteral(" x ") + N(Depth, p, 2) +
       U(1, Section) + QStringLiteral(" = {B") + M(ZC, p) + U(0, Section) + QStringLiteral("}\r"));
}

QString ParagraphReference(const QString &Prefix, const TDataOddilu &Section) {
  return QStringLiteral("{G") + Prefix + GetParagraphNumber(Section, kWellKind) + u'}';
}

// The explanation with K5, Ki and Kp of the decrees after 295/1995 and of
// the state-property procedures; they differ in their layouts.
void WriteExplanationWithKp(const char *Prefix, const char *ClosingPrefix, const TDataOddilu &Section) {
  Line(QStringLiteral("Výpočet ceny studny podle ") + ParagraphReference(GetLegalReferencePrefix(Section), Section) +
           QStringLiteral(". Základní cena se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
       Prefix);
  WriteExplanationFormula(QStringLiteral("ZCU = ZC x K{D5} x K{Di} x K{Dp},"),
                          {QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,"),
                           QStringLiteral("K{D5}\tkoeficient polohový,"),
                           QStringLiteral("K{Di}\tkoeficient změny cen,"),
                           QStringLiteral("K{Dp}\tkoeficient prodejnosti.")},
                          false, ClosingPrefix);
}

// Chooses the explanation that matches the coefficients PriceWell applies: K5 and Ki from
// 441/2013, none before 295/1995, K5 alone under 295/1995 itself, and K5, Ki and Kp in between.
// The 441/2013 test comes first because those decrees would otherwise fall into the last branch
// with Kp.
void WriteExplanation(const TDataOddilu &Section) {
  const QString intro = QStringLiteral("Výpočet ceny studny podle ");
  if (IsDecreeAtLeast441of2013(Section)) {
    WriteBuildingCostFormula(Section);
    Line(QStringLiteral("Základní cena upravená studny se podle ") +
             ParagraphReference(GetLegalReferencePrefix(Section), Section) + QStringLiteral(" určí podle vzorce"),
         kParStandard);
    WriteExplanationFormula(QStringLiteral("ZCU = ZC x K{D5} x K{Di},"),
                            {QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,"),
                             QStringLiteral("K{D5}\tkoeficient polohový,"),
                             QStringLiteral("K{Di}\tkoeficient změny cen.")},
                            true);
  } else if (IsDecreeEarlierThan(Section, kDecree295of1995)) {
    Line(intro + ParagraphReference(QStringLiteral("§\u00a0"), Section) + u'.', kParStandard);
    Line(QString(), kParStandard);
  } else if (!IsDecreeLaterThan(Section, kDecree295of1995)) {
    Line(intro + ParagraphReference(QStringLiteral("§\u00a0"), Section) +
             QStringLiteral(". Základní cena se násobí koeficientem K{D5} podle vzorce"),
         kParStandard);
    WriteExplanationFormula(QStringLiteral("ZCU = ZC x K{D5},"),
                            {QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,"),
                             QStringLiteral("K{D5}\tkoeficient polohový.")},
                            false);
  } else {
    WriteExplanationWithKp(kParStandard, kParStandard, Section);
  }
}

void WriteExplanationStateProperty(const TDataOddilu &Section) {
  WriteExplanationWithKp(kParColumns, kParValues, Section);
}

// The state-property procedures write no CZ-CC code and always the SKP code.
void WriteCharacteristic(int Kind, const QString &KindText, double Depth, double Diameter, bool StateProperty,
                         const TDataOddilu &Section) {
  Line(QStringLiteral("{BCharakteristika studny}"), StateProperty ? kParValues : kParStandard);
  Line(QString());
  if (!StateProperty && IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B2222}"), kParValues);
  // Driven wells share the code of drilled ones. The kind here is the stored one, so a wide
  // drilled well keeps its drilled code although it is priced as dug.
  if (StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(Kind == kDug ? QStringLiteral("SKP\t{B46.25.22.2}") : QStringLiteral("SKP\t{B46.25.22.1}"), kParValues);
  Line(QStringLiteral("Zatřídění\t{Bstudna ") + EscapeMarkupText(KindText) + u'}', kParValues);
  Line(QStringLiteral("Hloubka{B\t") + N(Depth, CalcPrecision, 2) + U(1, Section) + u'}');
  Line(QStringLiteral("Průměr{B\t") + N(Diameter, CalcPrecision, 2) + U(14, Section) + u'}');
  Line(QString());
}

// Pumps of one kind: their lines, and their term of the pump formula.
void AddPumps(int Count, double UnitPrice, const char *CountLabel, const char *PriceLabel, double &ZC, QString &Formula,
              const TDataOddilu &Section) {
  Line(QString::fromUtf8(CountLabel) + u'\t' + N(Count, 0, 2), kPumpPrefix);
  Line(QString::fromUtf8(PriceLabel) + u'\t' + M(UnitPrice, 2) + U(0, Section));
  Line(QString(), kParColumns);
  // The formula opens with the price before any pump, so it has to be started before ZC is raised
  // below. A second call just appends its term. Two hand pumps and one electric pump on the 12 m
  // dug well give 39200 + 2 x 2772 + 11990 = 56734.
  if (Formula.isEmpty())
    Formula = QStringLiteral("ZC = ") + M(ZC, CalcPrecision) + U(0, Section);
  Formula += QStringLiteral(" + ") + N(Count, 0, 2) + QStringLiteral(" x ") + M(UnitPrice, 2) + U(0, Section);
  ZC += Count * UnitPrice;
}

} // namespace

void WriteWellBasePriceBefore393of1991(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                       double &ElectricPump, const TDataOddilu &Section) {
  WriteBasePrice(kBefore393of1991, Kind, Depth, Diameter, ZC, HandPump, ElectricPump, Section);
}

void WriteWellBasePriceFrom393of1991(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section) {
  WriteBasePrice(kFrom393of1991, Kind, Depth, Diameter, ZC, HandPump, ElectricPump, Section);
}

void WriteWellBasePriceFrom178of1994(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section) {
  // From 441/2013 on the prices are those of its annex 16, read from the text.
  WriteBasePrice(IsDecreeAtLeast441of2013(Section) ? WellsGen::kFrom441of2013 : kFrom178of1994, Kind, Depth, Diameter,
                 ZC, HandPump, ElectricPump, Section, IsDecreeEarlierThan(Section, kDecree540of2002));
}

void WriteWellBasePriceStateProperty(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section) {
  // OlderElectricPump stays false here, so the electric pump of a shallow well over 15 up to 30 cm
  // costs 9660 whatever the decree.
  WriteBasePrice(kFrom178of1994, Kind, Depth, Diameter, ZC, HandPump, ElectricPump, Section);
}

namespace {

// The official valuation chooses annex, coefficients, wear cap and closing
// steps by the decree in force; the state-property procedures have one
// annex, K5, Ki and Kp always, and close with the radon reduction alone.
double PriceWell(int Position, bool StateProperty, const TDataOddilu &Section) {
  using L = TStudnaRozvrzeni;
  const int kind = StateProperty
                       ? BeginItemPrice(Position, kWellKind, WriteExplanationStateProperty, Section, kParValues)
                       : BeginItemPrice(Position, kWellKind, WriteExplanation, Section);
  TVAIOEngine &e = DM->IOEngine;
  const int p = CalcPrecision;

  const int wellKind = ReadFieldInteger(e, L::Typ);
  const QString wellKindText = ReadFieldText(e, L::Typ);
  // Rounding comes before the class limits are tested: 10.004 m counts as 10.00 m and stays in the
  // first drilled column.
  const double depth = RoundToDecimals(2, ReadFieldNumber(e, L::Hloubka));
  const double diameter = RoundToDecimals(2, ReadFieldNumber(e, L::Prumer));
  WriteCharacteristic(wellKind, wellKindText, depth, diameter, StateProperty, Section);

  int pricedKind = wellKind;
  double pricedDiameter = diameter;
  if (wellKind == kDriven) {
    pricedKind = kDrilled;
    // Diameter 0 selects the narrowest row, up to 15 cm.
    pricedDiameter = 0;
    WarnAboutItem(QStringLiteral("narážená studna se oceňuje jako studna vrtaná s průměrem do 150") + U(11, Section) +
                      u'.',
                  tzInformace, Position);
  } else if (wellKind == kDrilled && !FloatLess(diameter, 50)) {
    // Dug prices ignore the diameter, so pricedDiameter is left alone. The switch also matters
    // below: such a well that does not serve its purpose keeps 20 % of its price instead of
    // falling to 0.
    pricedKind = kDug;
    WarnAboutItem(QStringLiteral("vrtaná studna s průměrem od 500") + U(11, Section) +
                      QStringLiteral(" výše se oceňuje jako studna kopaná."),
                  tzInformace, Position);
  }

  // These zeros stand when the kind is unknown: the calculation runs on and ends in a price of 0
  // next to the warning.
  double zc = 0;
  double handPump = 0;
  double electricPump = 0;
  if (pricedKind != kDug && pricedKind != kDrilled) {
    // A kind the annex does not know has no basic price; the item is named
    // rather than priced at 0 in silence.
    WarnAboutItem(QStringLiteral("neznámý druh studny, základní cenu nelze určit !"), tzChyba, Position);
  } else if (StateProperty) {
    WriteWellBasePriceStateProperty(pricedKind, depth, pricedDiameter, zc, handPump, electricPump, Section);
  } else if (IsDecreeEarlierThan(Section, kDecree393of1991)) {
    WriteWellBasePriceBefore393of1991(pricedKind, depth, pricedDiameter, zc, handPump, electricPump, Section);
  } else if (IsDecreeEarlierThan(Section, kDecree178of1994)) {
    WriteWellBasePriceFrom393of1991(pricedKind, depth, pricedDiameter, zc, handPump, electricPump, Section);
  } else {
    WriteWellBasePriceFrom178of1994(pricedKind, depth, pricedDiameter, zc, handPump, electricPump, Section);
  }

  // Counts are cut to whole pumps, 2.9 becoming 2.
  const int handPumps = int(std::trunc(ReadFieldNumber(e, L::RucniCerpadla)));
  const int electricPumps = int(std::trunc(ReadFieldNumber(e, L::ElektrickaCerpadla)));
  QString pumpFormula;
  if (handPumps != 0)
    AddPumps(handPumps, handPump, "Počet ručních čerpadel", "Cena ručního čerpadla", zc, pumpFormula, Section);
  // Before 178/1994 electric pumps appear in neither price nor text; the test holds for the
  // state-property procedures as well.
  if (electricPumps != 0 && IsDecreeAtLeast(Section, kDecree178of1994))
    AddPumps(electricPumps, electricPump, "Počet elektrických čerpadel", "Cena elektrického čerpadla", zc, pumpFormula,
             Section);
  // The pumps are now part of zc, so the coefficients and the factor s below apply to them too.
  if (!pumpFormula.isEmpty())
    Line(pumpFormula + QStringLiteral(" = {B") + M(zc, p) + U(0, Section) + QStringLiteral("}\r"));

  // Factor for a well that permanently does not serve its purpose, 1 for a well in use. The
  // fragment and footnote are set together with it, so the printed formula shows the reduction and
  // its reason.
  double s = 1;
  QString fragment;
  QString footnote;
  if (!ReadFieldChecked(e, L::Slouzi)) {
    // The priced kind decides, not the stored one. Before 178/1994 an official valuation leaves 20
    // % to drilled wells as well.
    if (pricedKind == kDug || (!StateProperty && IsDecreeEarlierThan(Section, kDecree178of1994))) {
      s = 0.2;
      fragment = QStringLiteral(" x ") + N(20, 0, 2) + U(7, Section) + QStringLiteral("{H *)}");
      footnote =
          QStringLiteral("{H*)} cena studny, která trvale neslouží svému účelu, činí 20\u00a0% ze zjištěné ceny");
    } else {
      s = 0;
      fragment = QStringLiteral(" x 0{H *)}");
      footnote = QStringLiteral("{H*)} cena studny, která trvale neslouží svému účelu, má nulovou hodnotu");
    }
  }

  // Stays 1 where the decree has no saleability coefficient, which leaves the product unchanged.
  double kp = 1;
  double zcu = 0;
  QString factors;
  bool writeLine = true;
  if (StateProperty || IsDecreeAtLeast441of2013(Section) || IsDecreeLaterThan(Section, kDecree295of1995)) {
    const double k5 = WritePositionCoefficientK5(Section, ReadFieldNumber(e, L::Poloha));
    CheckPositionCoefficientK5(Section, Position, ReadFieldNumber(e, L::Poloha));
    const double ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, L::Ki));
    const bool withKp = StateProperty || !IsDecreeAtLeast441of2013(Section);
    if (withKp)
      kp = WriteSaleabilityCoefficientKp(
          Section, ReadFieldText(e, TKpBoxRozvrzeni::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
          ReadFieldNumber(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
    Line(QString());
    WarnPriceChangeCoefficientUnset(Position);
    if (withKp)
      WarnSaleabilityCoefficientUnset(Section, Position);
    // Rounded once, after the whole product. With zc 39200, K5 1.1, Ki 2, Kp 0.9 and s 0.2 the
    // result is 15523.2.
    zcu = RoundToDecimals(p, zc * k5 * ki * kp * s);
    factors = QStringLiteral(" x ") + N(k5, p, 2) + QStringLiteral(" x ") + N(ki, p, 2);
    if (withKp)
      factors += QStringLiteral(" x ") + N(kp, p + 2, 2);
  } else if (IsDecreeEarlierThan(Section, kDecree295of1995)) {
    zcu = RoundToDecimals(p, zc * s);
    // Without coefficients the line would merely repeat ZC, so it is written only when s changes
    // the price.
    writeLine = s != 1;
  } else {
    const double k5 = WritePositionCoefficientK5(Section, ReadFieldNumber(e, L::Poloha));
    CheckPositionCoefficientK5(Section, Position, ReadFieldNumber(e, L::Poloha));
    Line(QString());
    zcu = RoundToDecimals(p, zc * k5 * s);
    factors = QStringLiteral(" x ") + N(k5, p, 2);
  }
  if (writeLine)
    Line(QStringLiteral("ZCU = ") + M(zc, p) + U(0, Section) + factors + fragment + QStringLiteral(" = {B") +
         M(zcu, p) + U(0, Section) + QStringLiteral("}\r"));
  if (!footnote.isEmpty())
    Line(footnote + u'\r');

  // A well has no measure units: its price is ZCU; the wear comes before the
  // completion degree.
  const double maxWear = !StateProperty && IsDecreeEarlierThan(Section, kDecree127of1999) ? 80 : 85;
  // The limit of 80 applies to official valuations before 127/1999; later ones and the
  // state-property procedures take 85.
  double price = WriteLinearWear(Section, Position, true, zcu, maxWear);
  price = ApplyCompletionDegree(Section, kind, price);
  return StateProperty ? FinishStatePropertyPrice(Position, price, Section)
                       : FinishCostMethodPrice(Position, price, kp, Section);
}

} // namespace

double PriceWellByDecree(int Position, const TDataOddilu &Section) { return PriceWell(Position, false, Section); }

double PriceWellStateProperty(int Position, const TDataOddilu &Section) { return PriceWell(Position, true, Section); }
