/*
 * Works out the annual rent that covers the interest on a property's value and its yearly costs,
 * and writes the derivation into the report as it goes. WriteEconomicRent opens the item's table,
 * reads and rounds each input, prints it and divides interest plus costs by the risk coefficient.
 * MarketEconomicRent calls it first, so the derivation stands above the rounded estimate, and then
 * applies the ownership share. Calculation and text are interleaved, so moving a step also moves
 * its lines in the report.
 */
#include "engine/market/uEkonomickeNajemne.h"

#include "engine/market/uTrzniHodnota.h"
#include "engine/market/uUrokovaMira.h"
#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>

using namespace ReportNotation;

namespace {

using L = TEkonomickeNajemneRozvrzeni;
using C = TUdrzovaciNakladyRozvrzeni;

constexpr char kParC[] = "\\pard\\qj\\tx3000\\f0 ";
constexpr char kRiskTooHigh[] = "Riziko neúplného pronajmutí a jiné vyvolané náklady dosahují 100\u00a0% nebo více, "
                                "ekonomické nájemné se nezjistí a činí 0 Kč !";

TVAIOEngine &Engine() { return DM->IOEngine; }
QString Money(double Value, const TDataOddilu &Section, int Decimals = 2) {
  return M(Value, Decimals) + U(kUnitCrowns, Section);
}
QString Percent(double Value, int Decimals, const TDataOddilu &Section) {
  return N(Value, Decimals, 2) + U(kUnitPercent, Section);
}

} // namespace

double WriteEconomicRent(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // ReadFieldNumber takes no position, so the reads below depend on this item's table being the
  // open one.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();
  // The general formula and its legend are written when this call returns true; the item's own
  // figures follow in either case.
  if (FirstUseOrReferPriceDerivation(kEconomicRentKind, QStringLiteral("stavby"), kParColumns)) {
    Line(QStringLiteral("Ekonomické nájemné se vypočte podle vzorce"), kParColumns);
    Line(QString(), kParIndent);
    WriteFractionFormula(QStringLiteral("E = (H x "), QStringLiteral("p "), QStringLiteral("100"),
                         QStringLiteral(" + N) / K{Dr},"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("E\tekonomické roční nájemné,"), kParLegend);
    Line(QStringLiteral("H\thodnota nemovitosti,"), kParLegend);
    Line(QStringLiteral("p\túroková míra v procentech,"), kParLegend);
    Line(QStringLiteral("N\troční udržovací náklady (amortizace, náklady na obnovu, opravy, údržbu, správu, daň z "
                        "nemovitosti, pojistné, ...),"),
         kParLegend);
    Line(QStringLiteral("K{Dr}\tkoeficient rizika (zahrnuje riziko neúplného pronajmutí a jiné vyvolané náklady)."),
         kParLegend);
    Line(QString(), kParColumns);
  }

  const double h = RoundToDecimals(2, ReadFieldNumber(e, L::Cena));
  Line(QStringLiteral("H = {B") + Money(h, Section) + QStringLiteral("}\thodnota nemovitosti"), kParC);
  WriteNoteOrEmptyLine(L::KomentarKCene, kParC, false);

  const int prec = CalcPrecision;
  const double p = RoundToDecimals(prec, ReadFieldNumber(e, L::MiraKapitalizace));
  // The helper gets the rate already rounded, as the calculation uses it. The plain line is
  // written when the helper returns false, so the rate is not stated twice.
  if (!WriteDerivedRateIfUsed(Position, p, false, Section))
    Line(QStringLiteral("p = {B") + Percent(p, prec, Section) + QStringLiteral("}\túroková míra"), kParC);
  WriteNoteOrEmptyLine(L::PopisMiraKapitalizace, kParColumns);

  // Yearly interest in crowns, left unrounded: a value of 3000000 at 5 percent gives 150000.
  const double hp = h * p / 100;
  // One letter variable serves the cost list and the two risk headings after it, so the lettering
  // belongs to a single sequence.
  QChar letter = u'A';
  const double n = WriteAnnualCosts(Position, true, letter, hp, Section);
  Line(QStringLiteral("N = {B") + Money(n, Section) + QStringLiteral("}\troční udržovací náklady\r"), kParAmount);

  Line(NextCostLetter(letter) + QStringLiteral("Náklady spojené s rizikem neúplného pronajmutí stavby N{DR}\r"),
       kParColumns);
  const double risk = RoundToDecimals(prec, ReadFieldNumber(e, C::Riziko));
  Line(QStringLiteral("\tN{DR}\t\t{B") + Percent(risk, 2, Section) + QStringLiteral("}"), kParAmount);
  WriteNoteOrEmptyLine(C::PopisRiziko, kParColumns);
  Line(NextCostLetter(letter) + QStringLiteral("Jiné vyvolané náklady N{DJ}\r"), kParColumns);
  const double induced = RoundToDecimals(prec, ReadFieldNumber(e, C::Spory));
  Line(QStringLiteral("\tN{DJ}\t\t{B") + Percent(induced, 2, Section) + QStringLiteral("}"), kParAmount);
  WriteNoteOrEmptyLine(C::PopisSpory, kParColumns);

  // Shares of 10 and 5 percent give (100 - 10 - 5) / 100 = 0.85. Shares that together reach or
  // pass 100 are held at 0, so the coefficient never turns negative.
  const double kr = std::max(0.0, RoundToDecimals(prec, (100 - risk - induced) / 100));
  Line(QStringLiteral("K{Dr} = (100") + U(kUnitPercent, Section) + QStringLiteral(" - ") +
           Percent(risk, prec, Section) + QStringLiteral(" - ") + Percent(induced, prec, Section) +
           QStringLiteral(") / 100") + U(kUnitPercent, Section) + QStringLiteral(" = {B") + N(kr, prec, 2) +
           QStringLiteral("}\tkoeficient rizika\r"),
       kParAmount);
  if (!FloatsDiffer(kr, 0))
    WarnAboutItemAlways(QString::fromUtf8(kRiskTooHigh), tzVarovani, Position);

  Line(QStringLiteral("{BVýpočet ekonomického nájemného}\r"), kParColumns);
  // A zero coefficient gives a rent of 0 instead of a division by zero, under the same test as the
  // warning above. Otherwise interest of 150000 and costs of 20000 with 0.85 give 170000 / 0.85 =
  // 200000.
  const double rent = FloatsDiffer(kr, 0) ? RoundToDecimals(prec, (hp + n) / kr) : 0;
  WriteFractionFormula(QStringLiteral("E = (") + Money(h, Section) + QStringLiteral(" x "), N(p, prec, 2),
                       QStringLiteral("100"),
                       QStringLiteral(" + ") + Money(n, Section) + QStringLiteral(") / ") + N(kr, prec, 2) +
                           QStringLiteral(" = {B") + Money(rent, Section, prec) + QStringLiteral("}"));
  Line(QString(), kParColumns);
  return rent;
}

double MarketEconomicRent(int Position, const TDataOddilu &Section) {
  const double rent = WriteEconomicRent(Position, Section);
  // The rounding acts on the annual rent, and the monthly figure is a twelfth of that rounded
  // amount, not rounded by the same rule itself.
  const double estimate = ApplyMarketValueRounding(rent, TTrzniHodnotaRozvrzeni::HodnotaNajemneho);
  Line(QStringLiteral("Odhad ročního ekonomického nájemného\t{B") + Money(estimate, Section, 0) +
           QStringLiteral("}\rOdhad měsíčního ekonomického nájemného\t{B") + Money(estimate / 12, Section, 0) +
           QStringLiteral("}"),
       kParAmount);
  WriteNoteOrEmptyLine(TTrzniHodnotaRozvrzeni::KomentarNajemneho, kParColumns);
  // The lines above show the estimate for the whole property; the returned price is the one after
  // the ownership share.
  return ApplyItemOwnershipShare(Position, estimate, L::Podil, Section);
}
