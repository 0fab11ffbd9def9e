/*
 * Prices the hop gardens of one item and writes the computation into the report. Both entry points
 * open the item's table, write heading and explanation, let one shared writer go through the grid
 * rows and pass the summed price on to the ownership share. For each row the writer picks a price
 * regime from the decree: the older ones add a stand part and a structure part that fall linearly
 * with age, the later ones read a price by age and apply an adjustment and a minimum. State
 * property takes the newest regime with its own layout and rounding.
 */
#include "engine/vegetation/uChmelovaReva.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"
#include "engine/vegetation/uCenyVegetace.h"
#include "engine/vegetation/uRadkyVysadeb.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace ReportNotation;

namespace {

using L = TChmelovaRozvrzeni;

constexpr int kHopAnnex = 21;
constexpr char kHeaderPrefix[] =
    "\\pard\\tx600\\tx2600\\tx4000\\tqr\\tx7000\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// Per m2: a stand part a - b x age and a structure part c - d x age.
struct TLinearParts {
  // A and C are the prices at age 0, B and D the loss per year. The stand and the structure each
  // have their own age.
  double A, B, C, D;
};
// Regimes A to C by planting material; a stand part of 0 where the planting
// has none.
constexpr TLinearParts kPartsA[] = {{2.2, 0.088, 4.5, 0.225}, {2.2, 0.088, 4.5, 0.225}, {0, 0, 4.5, 0.225}};
constexpr TLinearParts kPartsB[] = {{4.2, 0.21, 25, 1.25}, {7.0, 0.35, 25, 1.25}, {0, 0, 25, 1.25}};
// Has one planting more than the tables of regimes A and B, so index 3 is valid only here;
// HopBaseParts takes the limit from the size of the table.
constexpr TLinearParts kPartsC[] = {
    {13.4, 0.67, 34, 1.7}, {19.5, 0.975, 34, 1.7}, {22.5, 1.125, 34, 1.7}, {0, 0, 34, 1.7}};

// Regime D, ages 1 to 14.
using TAges14 = std::array<double, 14>;
// One row per planting index, one column per age. The last column doubles as the minimum price, so
// it must stay the lowest value of its row.
constexpr TAges14 kD[] = {
    {51.00, 46.75, 42.50, 38.25, 34.00, 29.75, 25.50, 21.25, 17.00, 12.75, 8.50, 4.25, 4.25, 4.25},
    {56.00, 51.35, 46.65, 42.00, 37.35, 32.65, 28.00, 23.35, 18.65, 14.00, 9.35, 4.65, 4.65, 4.65},
    {56.00, 51.35, 46.65, 42.00, 37.35, 32.65, 28.00, 23.35, 18.65, 14.00, 9.35, 4.65, 4.65, 4.65},
    {61.00, 55.90, 50.85, 45.75, 40.65, 35.60, 30.50, 25.40, 20.35, 15.25, 10.15, 5.10, 5.10, 5.10},
};

using TRegime = TAnnexRegime;

// Regime C ends with decree 173/2000 for hops, the same limit that Write uses for its older table
// layout.
TRegime RegimeInForce(const TDataOddilu &Section) { return AnnexRegimeInForce(Section, kDecree173of2000); }

QString PerM2(const TDataOddilu &Section) { return U(kUnitPerSquareMetre, Section); }

struct TGardens {
  // Has to be set before Write, which derives the regime, the layout and the number of decimals
  // from it.
  bool StateProperty = false;
  // Sums the row prices after rounding, so it agrees with the printed lines. It is never reset,
  // hence a new object for each item.
  double Total = 0;
  int Count = 0;

  // The columns must match the cells that Write puts out: before 173/2000 the structure's age is
  // shown and the adjustment left blank, later the other way round. It is written again for each
  // garden, as each has a table of its own.
  void WriteHeader(bool Before2000, bool From2006, const TDataOddilu &Section) const {
    BeginReportTableKeepRow(Section, 2, {1000}, false);
    if (From2006) {
      Line(QStringLiteral("Pol.\tvýsadba\tstáří porostu\t\túprava\t\tvýměra\t"), kHeaderPrefix);
      Line(QStringLiteral("{Učíslo\t\t[roky]\t\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\tchmelnice ") +
           UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
      return;
    }
    Line(QStringLiteral("Pol.\tvýsadba\tstáří porostu\t") + (Before2000 ? QStringLiteral("stáří zař.") : QString()) +
             QStringLiteral("\t") + (Before2000 ? QString() : QStringLiteral("úprava")) +
             QStringLiteral("\t\tvýměra\t"),
         kHeaderPrefix);
    Line(QStringLiteral("{Učíslo\t\t[roky]\t") + (Before2000 ? QStringLiteral("[roky]") : QString()) +
         QStringLiteral("\t") + (Before2000 ? QString() : UB(kUnitPercent, Section)) +
         QStringLiteral("\t\tchmelnice ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
  }

  // Each row with a planting name is handled in full before the next: cells, unit price, warning,
  // price line. Total and Count are left for the caller, who writes the closing lines.
  void Write(int Position, const TDataOddilu &Section) {
    const TPlantingGrid grid{L::Tabulka.Ident};
    const int g = CalcPrecision;
    const TRegime regime = StateProperty ? TRegime::E : RegimeInForce(Section);
    // True just when the regime is A, B or C, so the layout with the structure's age goes with the
    // formula that uses it.
    const bool before2000 = !StateProperty && IsDecreeEarlierThan(Section, kDecree173of2000);
    const bool from2006 = StateProperty || IsDecreeAtLeast(Section, kDecree617of2006);
    const bool withKp = StateProperty || PlantingKpInForce(Section);
    // Starts at 1, so row 0 is never priced.
    for (int r = 1; r < grid.Rows(); ++r) {
      if (grid.Text(L::kSloupecVysadba, r).isEmpty())
        continue;
      if (Count > 0 && !StateProperty) {
        Line(QString(), kParStandard);
        Line(QString());
      }
      ++Count;
      // One list per row: it is handed to the footnote mark below and later to
      // WriteAdjustmentReasons, and must not carry reasons of another garden.
      TSeznamUpravy reasons;
      ClearAdjustmentReasons(reasons);

      const int ageStand = WholeRounded(grid.Number(L::kSloupecStariPorostu, r));
      const int ageStructure = WholeRounded(grid.Number(L::kSloupecStariZarizeni, r));
      const double adj = RoundToDecimals(g, grid.Number(L::kSloupecUprava, r));
      // Dividing by 100 moves the digits two places, hence two more decimals than the percentage:
      // 12.5 gives 1.125, -15 gives 0.85.
      const double factor = RoundToDecimals(g + 2, (100 + adj) / 100);
      const double area = RoundToDecimals(2, grid.Number(L::kSloupecVymera, r));
      // The default -1 lies outside all the price tables, so a row without a planting number ends
      // up as not listed instead of being priced as planting 0.
      const int planting = int(std::trunc(DM->IOEngine.ReadDouble(L::Tabulka.Ident, -1, L::kSloupecVysadba, r)));

      const QString mark =
          before2000 ? QString() : GetAdjustmentFootnoteMark(grid.Ident, reasons, r, adj, L::Upravy.Ident);
      const QString adjCell = QStringLiteral("{M") + PlusSignIfPositive(adj) + N(adj, g, 0) + QStringLiteral("}\t");
      const QString number = EscapeMarkupText(grid.Text(L::kSloupecCislo, r));
      const QString material = QStringLiteral("\t{M") +
                               WrapTextOnce(EscapeMarkupText(grid.Text(L::kSloupecVysadba, r)), 18, 1) +
                               QStringLiteral("}\t");
      if (StateProperty) {
        Line(QStringLiteral("pol.\tvýsadba\tstáří porostu\t\túprava\t\tvýměra chmelnice"), kHeaderPrefix);
        Line(QStringLiteral("{Učíslo\t\t[roky]\t\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\t") +
             UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
        Line(number + material + QStringLiteral("{M") + EscapeMarkupText(grid.Text(L::kSloupecStariPorostu, r)) +
             QStringLiteral("}\t\t") + adjCell + mark + QStringLiteral("\t{M") +
             EscapeMarkupText(grid.Text(L::kSloupecVymera, r)) + QStringLiteral("}"));
      } else {
        WriteHeader(before2000, from2006, Section);
        const QString sc =
            before2000 ? QStringLiteral("{M") + QString::number(ageStructure) + QStringLiteral("}") : QString();
        const QString ac = before2000 ? QStringLiteral("\t") : adjCell + mark;
        Line(number + material + QStringLiteral("{M") + QString::number(ageStand) + QStringLiteral("}\t") + sc +
             QStringLiteral("\t") + ac + QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t"));
        EndReportTable();
      }

      double zc = 0, unit = 0, minimum = 0;
      bool listed = true, marked = false;
      if (regime == TRegime::A || regime == TRegime::B || regime == TRegime::C) {
        // The cast relies on the enum order A, B, C being 0, 1, 2, which is how HopBaseParts
        // selects its table.
        const THopParts parts = HopBaseParts(int(regime), planting, ageStand, ageStructure);
        listed = parts.Listed;
        zc = RoundToDecimals(2, parts.Stand + parts.Structure);
        // The adjustment is not applied in these regimes; the sum of both parts is the unit price
        // itself.
        unit = zc;
        Line(QStringLiteral("\rZC = ") + M(parts.Structure, g) + PerM2(Section) + QStringLiteral(" + ") +
             M(parts.Stand, g) + PerM2(Section) + QStringLiteral(" = {B") + M(zc, 2) + PerM2(Section) +
             QStringLiteral("}\r"));
      } else {
        const bool d = regime == TRegime::D;
        zc = d ? HopBasePriceD(planting, ageStand, minimum) : HopBasePriceE(planting, ageStand, minimum);
        // The lookups set the minimum to 0 for a planting they do not know, which serves here as
        // the sign of a missing price.
        listed = minimum > 0;
        const int decimals = d || StateProperty ? g : g + 2;
        unit = RoundToDecimals(decimals, zc * factor);
        // Under regime E by decree the minimum applies only from 3/2008 on; regime D and state
        // property have it throughout. In regime D, planting 0 at age 10 costs 12.75; a factor of
        // 0.30 gives 3.825, which is raised to 4.25 and marked with a footnote.
        if ((d || StateProperty || IsDecreeAtLeast(Section, kDecree3of2008)) && unit < minimum) {
          unit = minimum;
          marked = true;
        }
        Line(QString());
        WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
        // The adjustment coefficient gets a line of its own only under regime E by decree;
        // otherwise the factor appears just in the ZC line.
        if (!d && !StateProperty) {
          WriteHopAdjustmentCoefficientKU(factor, Section);
          Line(QString());
        }
        const QString zcLine = QStringLiteral("ZC = ") + M(zc, 2) + PerM2(Section) + QStringLiteral(" x ") +
                               N(factor, StateProperty ? g : g + 2, 2) + QStringLiteral(" = {B") + M(unit, decimals) +
                               (marked ? QStringLiteral("{H *)}") : QString()) + PerM2(Section) + QStringLiteral("}");
        if (StateProperty) {
          Line(zcLine);
          if (marked)
            Line(QStringLiteral("{H*)} byla použita minimální stanovená cena"));
        } else {
          Line(marked ? zcLine + QStringLiteral("\r{H*)} byla použita minimální stanovená cena") : zcLine);
        }
      }
      // The row is not dropped after this warning: its price line is still written and its price
      // added to the total.
      if (!listed)
        WarnAboutItem(QStringLiteral("Výsadba chmelnice v řádku %1 (%2) není v seznamu platného předpisu, chmelnice "
                                     "nemá základní cenu !")
                          .arg(grid.Text(L::kSloupecCislo, r), grid.Text(L::kSloupecVysadba, r)),
                      tzChyba, Position);

      Line(QString());
      // Stays 1 with an empty text where the coefficient is not in force, so neither the price nor
      // the printed formula is affected.
      double kp = 1;
      QString kpFactor;
      if (withKp) {
        kp = WritePlantingKp(Section);
        kpFactor = QStringLiteral(" x ") + N(kp, g + 2, 2);
      }
      // Area, unit price and coefficient are multiplied in one go and rounded once, to 2 decimals.
      const double price = RoundToDecimals(2, area * unit * kp);
      Total += price;
      Line(QStringLiteral("Cena chmelnice\t") + M(unit, StateProperty ? g : g + 2) + PerM2(Section) +
               QStringLiteral(" x ") + N(area, 2, 0) + U(kUnitSquareMetre, Section) + kpFactor +
               QStringLiteral(" = {B") + M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
           kParPriceLine);
      if (StateProperty) {
        Line(QString(), kParStandard);
        Line(QString());
      }
    }
  }
};

} // namespace

// Regime 0 and 1 select the first two tables and any other number the third. In regime C, planting
// 1 with a stand of 4 years and a structure of 10 gives 19.5 - 3.9 = 15.6 and 34 - 17 = 17.
THopParts HopBaseParts(int Regime, int Planting, int AgeStand, int AgeStructure) {
  const std::span<const TLinearParts> table = Regime == 0   ? std::span<const TLinearParts>(kPartsA)
                                              : Regime == 1 ? std::span<const TLinearParts>(kPartsB)
                                                            : std::span<const TLinearParts>(kPartsC);
  if (Planting < 0 || Planting >= int(table.size()))
    return {.Listed = false};
  const TLinearParts &p = table[size_t(Planting)];
  const int g = CalcPrecision;
  THopParts parts;
  // Without the lower limit an old stand would turn negative and eat into the structure's price:
  // in regime A the stand of planting 0 reaches 0 at 25 years, the structure at 20.
  parts.Stand = std::max(RoundToDecimals(g, p.A - p.B * AgeStand), 0.0);
  parts.Structure = std::max(RoundToDecimals(g, p.C - p.D * AgeStructure), 0.0);
  return parts;
}

// Plantings 0 to 3 are known; for others both the price and MinPrice are 0, and Write relies on
// the latter to warn.
double HopBasePriceD(int Planting, int AgeStand, double &MinPrice) {
  if (Planting < 0 || Planting > 3) {
    MinPrice = 0;
    return 0;
  }
  MinPrice = kD[Planting][13];
  // Ages outside the table take its nearest end, so 0 reads as 1 and 30 as 14.
  return kD[Planting][size_t(std::clamp(AgeStand, 1, 14) - 1)];
}

// Works like HopBasePriceD, but only plantings 0 and 1 have a price and the ages run to 20, the
// last of them giving the minimum.
double HopBasePriceE(int Planting, int AgeStand, double &MinPrice) {
  if (Planting < 0 || Planting > 1) {
    MinPrice = 0;
    return 0;
  }
  const double(&table)[20] = VegetationGen::kChmelnice[Planting];
  MinPrice = table[19];
  return table[std::clamp(AgeStand, 1, 20) - 1];
}

void WriteHopAdjustmentCoefficientKU(double Factor, const TDataOddilu &Section) {
  const int g = CalcPrecision;
  // Recovers the percentage from the factor: 0.85 is shown as an adjustment of -15.
  const double p = (Factor - 1) * 100;
  Line(QStringLiteral("K{DU} = {B") + N(Factor, g + 2, 2) + QStringLiteral("}\tkoeficient úprav (úprava ") +
       PlusSignIfPositive(p) + N(p, g + 2, 0) + U(kUnitPercent, Section) + QStringLiteral(")"));
}

double PriceHopsByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // Comes first because the explanation needs kind and the garden rows are read from the opened
  // item.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  WritePlantingExplanation(kind, QStringLiteral("chmelové révy"), QStringLiteral("chmelové révy"), kHopAnnex, Section);
  TGardens gardens;
  gardens.Write(Position, Section);
  Line(QString(), kParStandard);
  // With a single garden the sum would only repeat its price line.
  if (gardens.Count > 1) {
    Line(QStringLiteral("Cena chmelnic celkem\t{B") + M(gardens.Total, 2) + U(kUnitCrowns, Section) +
             QStringLiteral("}"),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return ApplyItemOwnershipShare(Position, gardens.Total, L::Podil, Section);
}

double PriceHopsStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  WritePlantingExplanationSP(kind, QStringLiteral("chmelové révy"), QStringLiteral("chmelové révy"),
                             QStringLiteral("chmelové révy"), 32, Section);
  TGardens gardens;
  // Set before Write so that regime E applies whatever the section's decree is.
  gardens.StateProperty = true;
  gardens.Write(Position, Section);
  Line(QString(), kParStandard);
  // No line with the sum is written here, even for several gardens; the total goes straight to the
  // ownership share.
  return ApplyItemOwnershipShare(Position, gardens.Total, L::Podil, Section);
}
