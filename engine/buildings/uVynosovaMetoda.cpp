/*
 * Capitalises the yearly rent of an item into a price and writes each step of the calculation into
 * the report as it goes. The public functions differ only in the kind they pass to one shared
 * routine. That routine opens the item's table, writes the heading and the formula or a reference
 * to it, then reads rent, deduction and rate and passes the result through the ownership share.
 * The fields are read through the shared IOEngine, so the table must be opened before anything
 * else.
 */
#include "engine/buildings/uVynosovaMetoda.h"

#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>

using namespace ReportNotation;

namespace {

using L = TStavbaVynosovaRozvrzeni;

// The two decimals concern the printed text only; the calculation goes on with the unformatted
// value.
QString Money(double Value, const TDataOddilu &Section) { return M(Value, 2) + U(kUnitCrowns, Section); }
QString Pct(double Value, const TDataOddilu &Section) { return N(Value, 2, 2) + U(kUnitPercent, Section); }

// Ends in a comma and a space; the building legend chops off that last space, the rental house
// keeps it.
constexpr char kRentLegend[] =
    "N\troční nájemné snížené s ohledem na stavebně technický stav nemovitosti a její ekonomickou životnost, o "
    "nezbytně vynakládané náklady na obnovu, opravy, údržbu, správu, daň z nemovitosti a pojistné, ";

// Kind selects the wording and the way the rent is reduced, while the lower-case kind reported by
// the opened table selects the explanation block and the paragraph number.
double PriceByIncome(int Position, int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const bool building = Kind == kBuildingIncomeKind;
  const bool flat = Kind == kFlatIncomeKind;
  const QByteArray closing = building ? QByteArray(kParColumns) : QByteArray("\\pard\\tx1200\\tx4000\\f0 ");
  // True only for the item that has to write the formula in full; a later one gets its reference
  // written by this call, closed with the given paragraph format.
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), closing)) {
    // The group opened by {G is closed by the brace that starts the text of each branch below, so
    // a new branch must begin with it too.
    QString first = QStringLiteral("Výpočet ceny stavby výnosovou metodou podle {G") +
                    GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kind);
    if (building)
      first += QStringLiteral("}. Cena stavby, popř. s příslušenstvím a pozemkem v souladu se svým účelem užití se při "
                              "ocenění výnosovou metodou vypočte podle vzorce");
    else if (flat)
      first += QStringLiteral("}. Cena bytu, který je ve vlastnictví podle zákona o vlastnictví bytů, jeho vybavení a "
                              "příslušenství, včetně podílu na společných částech domu a jejich vybavení, které jsou "
                              "stavebně součástí stavby, se při ocenění výnosovou metodou vypočte podle vzorce");
    else
      first += QStringLiteral("}. Cena se vypočte podle vzorce");
    Line(first, kParColumns);
    Line(QString(), kParIndent);
    Line(QStringLiteral("CV = N/p x 100,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("CV\tcena zjištěná výnosovým způsobem,"));
    if (flat)
      Line(QStringLiteral("N\troční nájemné v úrovni obvyklého nájemného upravené,"));
    else if (building)
      Line(QString::fromUtf8(kRentLegend).chopped(1));
    else
      Line(QString::fromUtf8(kRentLegend));
    Line(QStringLiteral("p\tmíra kapitalizace v procentech."));
    Line(QString(), "\\pard\\tx1200\\tx4000\\f0 ");
  }
  // Rounded before use, so that the printed rent is the one the price is computed from.
  const double R = RoundToDecimals(2, ReadFieldNumber(e, L::Najemne));
  Line(QStringLiteral("Roční nájemné\t{B") + Money(R, Section) + QStringLiteral("}"), "\\pard\\qj\\tx2000\\f0 ");
  double net = 0;
  if (flat) {
    // For a flat the deduction is an amount in crowns, not a percentage as in the other branch.
    double D = ReadFieldNumber(e, TBytVynosovaRozvrzeni::Odpocet);
    QString mark;
    // The deduction is capped at 40 % of the rent: 45000 from 100000 gives 0.45 and becomes 40000,
    // with a mark that calls up the footnote below. A zero rent skips the test, which would
    // otherwise divide by zero.
    if (R != 0 && D / R > 0.4) {
      D = 0.4 * R;
      mark = QStringLiteral("{H *)}");
    }
    Line(QStringLiteral("Srážka nájemného\t{B") + M(D, 2) + mark + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    if (!mark.isEmpty())
      Line(QStringLiteral("{H*)} byla použita maximální stanovená hodnota 40") + U(kUnitPercent, Section) +
           QStringLiteral(" z ročního nájemného\r"));
    // A deduction above the rent, possible here when the rent is zero, gives 0 and not a negative
    // price.
    net = std::max(0.0, RoundToDecimals(CalcPrecision, R - D));
    Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" - ") + M(D, CalcPrecision) +
         U(kUnitCrowns, Section) + QStringLiteral(" = {B") + Money(net, Section) + QStringLiteral("}\r"));
  } else {
    const double d = ReadFieldNumber(e, L::Srazky);
    Line(QStringLiteral("Srážka nájemného\t{B") + Pct(d, Section) + QStringLiteral("}\r"));
    // A deduction of 40 % gives the factor 0.6; one above 100 % makes it negative, which the limit
    // on the next step turns into 0.
    const double f = (100 - d) / 100;
    net = std::max(0.0, RoundToDecimals(CalcPrecision, R * f));
    Line(QStringLiteral("N = ") + Money(R, Section) + QStringLiteral(" x ") + N(f, CalcPrecision, 2) +
         QStringLiteral(" = {B") + Money(net, Section) + QStringLiteral("}\r"));
  }
  // Rounding comes before the test for a positive rate, so 0.004 counts as zero.
  const double p = RoundToDecimals(2, ReadFieldNumber(e, L::Mira));
  if (Kind == kRentalHouseKind)
    Line(QStringLiteral("Míra kapitalizace\t{B") + Pct(p, Section) + QStringLiteral("}\r"));
  else
    Line(QStringLiteral("Míra kapitalizace {B\t") + Pct(p, Section) + QStringLiteral("}\r"));
  // The item is not abandoned: the warning is issued, the price becomes 0 and the report lines are
  // still written.
  if (!(p > 0))
    WarnAboutItemAlways(QStringLiteral("Míra kapitalizace není kladná, cena zjištěná výnosovým způsobem činí 0 Kč !"),
                        tzVarovani, Position);
  // A net rent of 60000 at a rate of 8 gives 60000 / 8 x 100 = 750000; the condition keeps a zero
  // rate out of the division.
  const double cv = p > 0 ? RoundToDecimals(2, net / p * 100) : 0;
  Line((Kind == kRentalHouseKind ? QStringLiteral("CV = ") : QStringLiteral("C{Dv} = ")) + Money(net, Section) +
       QStringLiteral(" / ") + N(p, 2, 2) + QStringLiteral(" x 100 = {B") + Money(cv, Section) + QStringLiteral("}\r"));
  // The share is applied last, to the price already rounded to two decimals.
  return ApplyItemOwnershipShare(Position, cv, L::Podil, Section);
}

} // namespace

double PriceRentalHouseStateProperty(int Position, const TDataOddilu &Section) {
  return PriceByIncome(Position, kRentalHouseKind, Section);
}
double PriceBuildingByIncomeStateProperty(int Position, const TDataOddilu &Section) {
  return PriceByIncome(Position, kBuildingIncomeKind, Section);
}
// The only one of the three whose deduction is an amount with an upper limit.
double PriceFlatByIncomeStateProperty(int Position, const TDataOddilu &Section) {
  return PriceByIncome(Position, kFlatIncomeKind, Section);
}
