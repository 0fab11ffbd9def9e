/*
 * Derives an interest rate by pricing two referenced items, dividing each price by the item's
 * usable area and setting the yearly net rent against the principal. Pricing may leave another
 * table current, so PriceOfReference reopens the income item before the next field is read.
 * WriteDerivedRateIfUsed runs the derivation silently first and prints it only when it reproduces
 * the stored rate. The arithmetic sits in small functions that touch neither the report nor the
 * tables.
 */
#include "engine/market/uUrokovaMira.h"

#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

using namespace ReportNotation;

namespace {

using R = TUrokovaMiraRozvrzeni;

constexpr char kParRateValues[] = "\\pard\\qj\\tx300\\qj\\tx5000\\f0 ";
// A narrow UTF-8 literal, so it has to pass through QString::fromUtf8 where it is used.
constexpr char kZeroPrincipal[] =
    "Jistina (tržní hodnota stavby na m2) odvozená z trhu je nulová, úroková míra z ní vychází 0 !";

TVAIOEngine &Engine() { return DM->IOEngine; }

QString PerM2(const TDataOddilu &Section) { return U(kUnitPerSquareMetre, Section); }

// Entry is read from the current table, so the item at Position must be current on entry.
// Reopening it after the pricing lets two calls follow each other, the second reading its own
// reference from the right table.
TMarketAmount PriceOfReference(int Position, const TLayoutEntry &Entry, bool ShowText, bool WithoutPlots) {
  const TMarketAmount a = MarketAmountOfReference(ReadFieldInteger(Engine(), Entry), ShowText, WithoutPlots);
  OpenTableGetTag(Position);
  return a;
}

// With an area of 1 the price already is the price per m2 and the division is left out. Otherwise
// the line shows it: a price of 12000 and an area of 60 give 12000 / 60 m2 = 200.
void WriteAmountLine(const QString &Symbol, const TMarketAmount &A, const QString &Tail, const TDataOddilu &Section) {
  const QString perM2 = QStringLiteral("{B") + M(A.PerM2, CalcPrecision + 2) + PerM2(Section) + QStringLiteral("}");
  if (!FloatsDiffer(A.Area, 1))
    Line(Symbol + QStringLiteral(" = ") + perM2 + Tail, kParRateValues);
  else
    Line(Symbol + QStringLiteral(" = ") + M(A.Price, 2) + U(kUnitCrowns, Section) + QStringLiteral(" / ") +
             N(A.Area, 2, 0) + QStringLiteral(" m2 = ") + perM2 + Tail,
         kParRateValues);
}

} // namespace

TMarketAmount MarketAmountOfReference(int Reference, bool ShowText, bool WithoutPlots) {
  TMarketAmount a;
  double price = 0;
  {
    // The flag is only ever switched on here: a caller that already prices without plots keeps
    // that state in nested pricing. The price has to be computed inside this block, while the
    // guard holds.
    TValueGuard<bool> plots(MarketValueWithoutPlots, WithoutPlots || MarketValueWithoutPlots);
    price = PriceReferencedItem(Reference, ShowText);
  }
  a.Price = RoundToDecimals(2, price);
  // A negative reference has no table to look up, so the area stays 0 and both prices per m2
  // remain 0, even if a price was found.
  const int target = Reference >= 0 ? Engine().FindTableByID(Reference) : -1;
  a.Area = GetItemUsableArea(target);
  if (FloatsDiffer(a.Area, 0)) {
    // The report's figure starts from the rounded price, so a reader can recompute it from the
    // printed line; the exact one starts from the unrounded price.
    a.PerM2 = RoundToDecimals(CalcPrecision + 2, a.Price / a.Area);
    a.ExactPerM2 = price / a.Area;
  }
  return a;
}

double GetItemUsableArea(int Position) {
  if (Position < 0)
    return 0;
  OpenTableGetTag(Position);
  return RoundToDecimals(2, Engine().ReadDouble(kUsableAreaTableIdent, 0, -1, 0));
}

// Example: rent 150, costs 30 and principal 24000 give 120 x 12 / 24000 = 0.06 in hundredths, or 6
// per cent. Costs above the rent count as a net rent of 0, so the rate does not turn negative.
double InterestRateFromMarket(double RentPerM2, double OwnerCosts, double PrincipalPerM2, bool Hundredths) {
  if (!FloatsDiffer(PrincipalPerM2, 0))
    return 0;
  const double net = std::max(0.0, RentPerM2 - OwnerCosts);
  return Hundredths ? RoundToDecimals(CalcPrecision + 2, net * 12 / PrincipalPerM2)
                    : RoundToDecimals(CalcPrecision, net * 12 / PrincipalPerM2 * 100);
}

// Increase is in per cent in both modes: 1.5 turns 6 into 7.5, and 0.06 into 0.075. Without an
// increase the rate is returned untouched, with no second rounding.
double AddRiskIncrease(double Rate, double Increase, bool Hundredths) {
  if (!FloatsDiffer(Increase, 0))
    return Rate;
  return Hundredths ? RoundToDecimals(CalcPrecision + 2, Rate + Increase / 100)
                    : RoundToDecimals(CalcPrecision, Rate + Increase);
}

// The item's table must be current on entry, as its fields are read before anything reopens it.
// The steps are: price both items, round to amounts per m2, divide, then add the risk increase.
double DeriveInterestRate(int Position, bool SuppressText, bool Hundredths, const TDataOddilu &Section,
                          TInterestRateDerivation *Derivation) {
  // This replaces the global flag instead of combining with it, so a caller that must stay silent
  // has to pass its own SuppressReportText, as WriteDerivedRateIfUsed does.
  TValueGuard<bool> suppress(SuppressReportText, SuppressText);
  TVAIOEngine &e = Engine();
  Line(QString(), kParColumns);
  Line(QStringLiteral("{BÚroková míra (odvozená z trhu nemovitostí)}"), kParColumns);
  Line(QString(), kParColumns);
  const QString symbol = Hundredths ? QStringLiteral("i") : QStringLiteral("p");
  // The flag is tested first, so a silent pass never reaches the first-use check; the formula and
  // legend are left to a pass that prints.
  if (!SuppressReportText && FirstUseOrReferComputation(4, QStringLiteral("úrokové míry"), kParColumns)) {
    Line(QStringLiteral("Úroková míra se zjistí jako podíl čistého ročního nájemného (odvozeného z trhu nemovitostí) "
                        "a jistiny (tržní hodnoty stavby) podle vzorce"));
    Line(QString(), kParIndent);
    WriteFractionFormula(symbol + QStringLiteral(" = "), QStringLiteral("(N{Do} - N{Dv}) x 12"), QStringLiteral("J"),
                         Hundredths ? QStringLiteral(",") : QStringLiteral(" x 100,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(Hundredths ? QStringLiteral("i\túroková míra setinná,") : QStringLiteral("p\túroková míra v procentech,"),
         kParLegend);
    Line(QStringLiteral("N{Do}\tobvyklé měsíční nájemné hrubé (přepočtené na jednotkovou cenu v Kč/m2 dle užitné "
                        "plochy),"),
         kParLegend);
    Line(QStringLiteral("N{Dv}\tměsíční náklady vlastníka v Kč/m2,"), kParLegend);
    Line(QStringLiteral("J\tjistina (tržní hodnota stavby přepočtená na jednotkovou cenu v Kč/m2 dle užitné plochy)."),
         kParLegend);
    Line(QString(), kParRateValues);
  }
  const bool showItems = !SuppressReportText && ReadFieldChecked(e, R::VypocetUrokoveMiry);

  TMarketAmount rent, principal;
  {
    // The auxiliary colour lasts until the end of this block and so covers both pricings with
    // their titles, but not the summary lines below.
    TAuxiliaryComputation colour;
    if (showItems)
      WriteDashedTitle(QStringLiteral("{B Výpočet tržních hodnot }"), 400);
    rent = PriceOfReference(Position, R::ReferenceON, showItems, false);
    // The principal is priced without plots because the rate relates to the value of the building
    // alone; the rent above is priced without that restriction.
    principal = PriceOfReference(Position, R::ReferenceTH, showItems, true);
    if (showItems)
      WriteDashedTitle(QStringLiteral("{B Konec výpočtu tržních hodnot }"), 400);
    Line(QString(), kParRateValues);
  }

  const double costs = ReadFieldNumber(e, R::NakladyVlastnika);
  WriteAmountLine(QStringLiteral("N{Do}"), rent, QStringLiteral("\tobvyklé měsíční nájemné hrubé"), Section);
  Line(QStringLiteral("N{Dv} = {B") + M(costs, 2) + PerM2(Section) + QStringLiteral("}\tměsíční náklady vlastníka"),
       kParRateValues);
  WriteNoteOrEmptyLine(R::PopisNakladyVlastnika, kParRateValues);
  WriteAmountLine(QStringLiteral("J "), principal, QStringLiteral("\tjistina"), Section);
  Line(QString(), kParRateValues);

  // The rounded amounts per m2 go in, the same ones the fraction below prints, so the printed
  // formula leads to the printed rate.
  double rate = InterestRateFromMarket(rent.PerM2, costs, principal.PerM2, Hundredths);
  const int decimals = Hundredths ? CalcPrecision + 2 : CalcPrecision;
  const QString numerator = QStringLiteral("(") + M(rent.PerM2, CalcPrecision + 2) + PerM2(Section) +
                            QStringLiteral(" - ") + M(costs, 2) + PerM2(Section) + QStringLiteral(") x 12");
  const QString denominator = M(principal.PerM2, CalcPrecision + 2) + PerM2(Section);
  WriteFractionFormula(symbol + QStringLiteral(" = "), numerator, denominator,
                       Hundredths ? QStringLiteral(" = {B") + N(rate, decimals, 2) + QStringLiteral("}")
                                  : QStringLiteral(" x 100 = {B") + N(rate, decimals, 2) + U(kUnitPercent, Section) +
                                        QStringLiteral("}"));

  // The fraction above shows the rate before the increase; this separate line explains the
  // difference from the rate returned.
  const double increase = ReadFieldNumber(e, R::Navyseni);
  if (FloatsDiffer(increase, 0)) {
    Line(QString(), kParRateValues);
    if (Hundredths)
      Line(QStringLiteral("i = ") + N(rate, decimals, 2) + QStringLiteral(" + ") + N(increase / 100, CalcPrecision, 2) +
               QStringLiteral("\tzapočtení zvýšeného rizika neúplného pronajmutí"),
           kParRateValues);
    else
      Line(QStringLiteral("p = ") + N(rate, decimals, 2) + U(kUnitPercent, Section) + QStringLiteral(" + ") +
               N(increase, CalcPrecision, 2) + U(kUnitPercent, Section) +
               QStringLiteral("\tzapočtení zvýšeného rizika neúplného pronajmutí"),
           kParRateValues);
    rate = AddRiskIncrease(rate, increase, Hundredths);
  }
  // Rate here includes the risk increase, while ZeroPrincipal lets the caller tell a rate without
  // a principal from a genuine low one.
  if (Derivation)
    *Derivation = {rate, rent.PerM2, principal.PerM2, !FloatsDiffer(principal.PerM2, 0)};
  return rate;
}

// StoredRate must be in the units Hundredths selects and rounded like the derived rate, or the
// comparison fails. On false nothing has been printed and the caller writes its own rate line; on
// true the derivation has been run a second time, with the report's own text setting.
bool WriteDerivedRateIfUsed(int Position, double StoredRate, bool Hundredths, const TDataOddilu &Section) {
  if (FloatsDiffer(DeriveInterestRate(Position, true, Hundredths, Section), StoredRate))
    return false;
  TInterestRateDerivation derivation;
  DeriveInterestRate(Position, SuppressReportText, Hundredths, Section, &derivation);
  // Without a principal item there is nothing the user could put right.
  if (derivation.ZeroPrincipal && ReadFieldInteger(Engine(), R::ReferenceTH) != -1)
    WarnAboutItemAlways(QString::fromUtf8(kZeroPrincipal), tzVarovani, Position);
  return true;
}
