/*
 * Computes the yield value of an income item and writes each step into the report. The path is the
 * same for perpetual rent and for a lease: annual rent, annual costs, net rent, rate, formula,
 * then the deduction of one-off costs. The two Market functions pass that result through
 * MarketEstimate, which rounds it and applies the ownership share. Fields are read from the
 * current table, so the item is opened first and the helpers that price other items must return
 * with it current.
 */
#include "engine/market/uVynosovaHodnota.h"

#include "engine/market/uTrzniHodnota.h"
#include "engine/market/uUrokovaMira.h"
#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRocniNajemne.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <algorithm>
#include <cmath>

using namespace ReportNotation;

namespace {

using L = TTrzniVynosovaRozvrzeni;
using Z = TVynosovkaZasobitelRozvrzeni;

constexpr char kParRent[] = "\\pard\\qj\\tx2000\\f0 ";
constexpr char kParRight[] = "\\pard\\tqr\\tx7600\\f0 ";

// Shared by both methods; the warning accompanies a value of 0, and the report still shows the
// formula with that result.
constexpr char kRateNotPositive[] =
    "Úroková míra výnosové metody není kladná, výnosová hodnota se nezjistí a činí 0 Kč !";

TVAIOEngine &Engine() { return DM->IOEngine; }
QString Money(double Value, const TDataOddilu &Section, int Decimals = 2) {
  return M(Value, Decimals) + U(kUnitCrowns, Section);
}

// The annual rent R, with the table of rented spaces when it explains R.
double WriteRent(bool Lease, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const double r = RoundToDecimals(2, ReadFieldNumber(e, Lease ? Z::Najemne : L::Najemne));
  // The first call, with true, only supplies the sum; the table is printed by the second call when
  // that sum equals the stored rent. A rent that does not match its table is therefore shown
  // without it. The tests before it spare the calculation when no text is wanted or the rent is 0.
  if (TextWanted() && FloatsDiffer(r, 0) &&
      FloatsEqual(r, WriteAnnualRentTable(Section, L::TabulkaNajemneho.Ident, true)))
    WriteAnnualRentTable(Section, L::TabulkaNajemneho.Ident, false);
  if (Lease) {
    Line(QStringLiteral("Roční nájemné {B\t") + Money(r, Section) + QStringLiteral("}"), kParRent);
    // No blank line replaces a missing note here, because the length of the lease follows as part
    // of the same block.
    WriteNoteOrEmptyLine(L::PopisNajemne, kParRent, false);
  } else {
    Line(QStringLiteral("Roční nájemné\t{B") + Money(r, Section) + QStringLiteral("}"), kParRent);
    WriteNoteOrEmptyLine(L::PopisNajemne, kParRent);
  }
  return r;
}

// N = R - C, not below 0.
double WriteNetRent(double R, double C, const TDataOddilu &Section) {
  // Example: rent 120000 and costs 150000 give N = 0, while the lines below still show both
  // amounts as they are. A negative net rent would otherwise carry through to a negative value.
  const double n = std::max(0.0, RoundToDecimals(2, R - C));
  Line(QString(), kParRight);
  Line(QStringLiteral("Roční nájemné\t") + Money(R, Section), kParRight);
  Line(QStringLiteral("Roční udržovací náklady\t-") + Money(C, Section, CalcPrecision), kParDashes);
  Line(QStringLiteral("\t———————————"), kParDashes);
  Line(QStringLiteral("N = \t{B") + Money(n, Section) + QStringLiteral("}"), kParRight);
  return n;
}

// Example: a value of 1000000 and costs of 60000 give 940000; costs above the value give 0.
// Without one-off costs V comes back unchanged and no text is written.
double DeductOneOffCosts(double V, bool Lease, const TDataOddilu &Section) {
  const double j = WriteOneOffCosts(Section);
  if (!FloatsDiffer(j, 0))
    return V;
  const double reduced = std::max(0.0, V - j);
  Line(QStringLiteral("Vypočtená výnosová hodnota nemovitosti po odečtení jednorázových nákladů"), kParColumns);
  Line(Money(V, Section) + QStringLiteral(" - ") + Money(j, Section) + QStringLiteral(" = {B") +
       Money(reduced, Section) + QStringLiteral("}") + (Lease ? QStringLiteral("\r") : QString()));
  Line(QString(), kParColumns);
  return reduced;
}

void WriteLegendStart(const char *Intro) {
  Line(QString::fromUtf8(Intro), kParColumns);
  Line(QString(), kParIndent);
}

// The item's table must be current, since the rounding and the comment come from its fields. The
// share is applied last, so the estimate line shows the amount before the share and the returned
// value is the one after it.
double MarketEstimate(int Position, double V, const TDataOddilu &Section) {
  const double estimate = ApplyMarketValueRounding(V, TTrzniHodnotaRozvrzeni::Hodnota);
  Line(QStringLiteral("Odhad výnosové hodnoty oceňované nemovitosti\t{B") + Money(estimate, Section, 0) +
           QStringLiteral("}"),
       kParAmount);
  WriteNoteOrEmptyLine(TTrzniHodnotaRozvrzeni::Komentar, kParColumns);
  return ApplyItemOwnershipShare(Position, estimate, L::Podil, Section);
}

} // namespace

// Present value of a yearly net rent N received for Years years. Example: N = 100000, I = 0.05 and
// 10 years give q^n = 1.62889 and V = 100000 x 0.62889 / (1.62889 x 0.05), about 772173. For 0
// years q^n is 1 and V is 0.
double YieldValueForLease(double N, double I, int Years) {
  // Written as a negation so that a rate that is not a number also ends here; past this line the
  // denominator is above 0.
  if (!(I > 0))
    return 0;
  // q^n computed as exp(n x ln q), with q = I + 1.
  const double qn = std::exp(Years * std::log(I + 1));
  return N * (qn - 1) / (qn * I);
}

// The returned value is not yet rounded to the estimate and carries no share. Example: net rent
// 90000 and p = 6 give 90000 / 6 x 100 = 1500000.
double WriteYieldValue(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // Opening the item comes before everything else, because the heading, rent, costs and rate all
  // rely on its table.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();
  if (FirstUseOrReferPriceDerivation(kMarketPerpetualYieldKind, QStringLiteral("stavby"), kParColumns)) {
    WriteLegendStart("Výnosová hodnota oceňované nemovitosti se vypočte podle vzorce");
    WriteFractionFormula(QStringLiteral("V = "), QStringLiteral("N"), QStringLiteral("p"), QStringLiteral(" x 100,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("V\tvýnosová hodnota,"), kParLegend);
    Line(QStringLiteral("N\troční nájemné snížené o roční udržovací náklady (amortizace, náklady na obnovu, opravy, "
                        "údržbu, správu, daň z nemovitosti, pojistné, ...),"),
         kParLegend);
    Line(QStringLiteral("p\túroková míra výnosové metody v procentech."), kParLegend);
    Line(QString(), kParColumns);
  }
  const double r = WriteRent(false, Section);
  // Only a place for the running letter; WriteAnnualCosts restarts it at A itself.
  QChar letter = u'A';
  const double c = WriteAnnualCosts(Position, false, letter, r, Section);
  const double n = WriteNetRent(r, c, Section);

  // Rounded to the same decimals as the derived percentage, so that WriteDerivedRateIfUsed
  // compares like with like.
  const double p = RoundToDecimals(CalcPrecision, ReadFieldNumber(e, L::MiraKapitalizace));
  if (!WriteDerivedRateIfUsed(Position, p, false, Section))
    Line(QStringLiteral("p = {B") + N(p, CalcPrecision, 2) + U(kUnitPercent, Section) +
             QStringLiteral("}\túroková míra výnosové metody"),
         kParColumns);
  WriteNoteOrEmptyLine(L::PopisMiraKapitalizace, kParColumns);

  if (!(p > 0))
    WarnAboutItemAlways(QString::fromUtf8(kRateNotPositive), tzVarovani, Position);
  // The condition also keeps a rate of 0 out of the division.
  const double v = p > 0 ? RoundToDecimals(2, n / p * 100) : 0;
  Line(QStringLiteral("{BVýpočet výnosové hodnoty nemovitosti}"), kParColumns);
  Line(QString(), kParColumns);
  WriteFractionFormula(QStringLiteral("V = "), Money(n, Section), N(p, CalcPrecision, 2),
                       QStringLiteral(" x 100 = {B") + Money(v, Section) + QStringLiteral("}"));
  Line(QString(), kParColumns);
  return DeductOneOffCosts(v, false, Section);
}

// Follows the same steps as WriteYieldValue but uses the rate in hundredths and the length of the
// lease, both read from the lease's own fields.
double WriteYieldValueForLeaseTerm(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();
  if (FirstUseOrReferPriceDerivation(kMarketLeaseYieldKind, QStringLiteral("stavby"), kParColumns)) {
    WriteLegendStart("Výnosová hodnota oceňované nemovitosti se vypočte podle vzorce");
    WriteFractionFormula(QStringLiteral("V = N x "), QStringLiteral("q{Hn} - 1"), QStringLiteral("q{Hn} x i"),
                         QStringLiteral(","));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("V\tvýnosová hodnota,"), kParLegend);
    Line(QStringLiteral("N\troční nájemné snížené o roční udržovací náklady (náklady na obnovu, opravy, údržbu, "
                        "správu, daň z nemovitosti, pojistné, ...),"),
         kParLegend);
    Line(QStringLiteral("i\túroková míra setinná,"), kParLegend);
    Line(QStringLiteral("q\túroková míra i + 1,"), kParLegend);
    Line(QStringLiteral("n\tdélka pronájmu v letech."), kParLegend);
    Line(QString(), kParColumns);
  }
  const double r = WriteRent(true, Section);
  // The formula works with whole years: a stored 4.6 counts as 5, in the text and in the
  // calculation alike.
  const int years = int(RoundToDecimals(0, ReadFieldNumber(e, Z::DelkaPronajmu)));
  Line(QStringLiteral("Délka pronájmu\t{B") + QString::number(years) + QStringLiteral("}") + YearsWordCz(years) +
           QStringLiteral("\r"),
       kParRent);
  QChar letter = u'A';
  const double c = WriteAnnualCosts(Position, false, letter, r, Section);
  const double n = WriteNetRent(r, c, Section);

  const int decimals = CalcPrecision + 2;
  // The field holds per cent; dividing by 100 shifts the value by two places, hence two more
  // decimals. Example: 5.25 becomes 0.0525.
  const double i = RoundToDecimals(decimals, ReadFieldNumber(e, Z::MiraKapitalizace) / 100);
  if (!WriteDerivedRateIfUsed(Position, i, true, Section))
    Line(QStringLiteral("i = {B") + N(i, decimals, 2) + QStringLiteral("}\túroková míra setinná"), kParColumns);
  WriteNoteOrEmptyLine(Z::PopisMiraKapitalizace, kParColumns);

  if (!(i > 0))
    WarnAboutItemAlways(QString::fromUtf8(kRateNotPositive), tzVarovani, Position);
  Line(QStringLiteral("{BVýpočet výnosové hodnoty nemovitosti}\r"), kParColumns);
  const double q = i + 1;
  Line(QStringLiteral("q = ") + N(q, decimals, 2) + QStringLiteral("\r"), kParColumns);
  // V stays unrounded here and is only printed to the set precision; rounding is left to
  // MarketEstimate. A rate of 0 or less yields 0, matching the warning above.
  const double v = YieldValueForLease(n, i, years);
  WriteFractionFormula(QStringLiteral("V = ") + Money(n, Section) + QStringLiteral(" x "),
                       N(q, decimals, 2) + QStringLiteral("{H") + QString::number(years) + QStringLiteral("} - 1 "),
                       N(q, decimals, 2) + QStringLiteral("{H") + QString::number(years) + QStringLiteral("} x ") +
                           N(i, decimals, 2),
                       QStringLiteral(" = {B") + Money(v, Section, CalcPrecision) + QStringLiteral("}"));
  Line(QString(), kParColumns);
  return DeductOneOffCosts(v, true, Section);
}

double MarketYieldValue(int Position, const TDataOddilu &Section) {
  // The derivation is evaluated as an argument, so its text is in the report before MarketEstimate
  // writes the estimate, and the item's table is the current one by then.
  return MarketEstimate(Position, WriteYieldValue(Position, Section), Section);
}

double MarketYieldValueForLease(int Position, const TDataOddilu &Section) {
  // Same order as in MarketYieldValue: the lease derivation is complete before the estimate is
  // rounded and written.
  return MarketEstimate(Position, WriteYieldValueForLeaseTerm(Position, Section), Section);
}
