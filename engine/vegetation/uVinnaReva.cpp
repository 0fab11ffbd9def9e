/*
 * Prices the vineyard rows of an item and writes them as a report table, either under the decree
 * of the section or as state property. Both entry functions write the heading and explanations,
 * let one TVineyards object price and print the rows, then write the total and notes and pass the
 * total on to the ownership share. For each row the regime selects a base price function, and the
 * adjustment, the minimum and the count then turn that price into the row's price. The object
 * gathers the total, the adjustment reasons and the minimum mark while the rows are written, so
 * the notes have to come after them.
 */
#include "engine/vegetation/uVinnaReva.h"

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
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace ReportNotation;

namespace {

using L = TVinnaRozvrzeni;

constexpr int kVineAnnex = 20;

// Regime A, ages 0 to 7: the grafted (s = 1) and the other variety types,
// low (t = 0) and other training.
constexpr double kA1Low[] = {17, 22, 25, 29, 33, 37, 41, 45};
constexpr double kA1High[] = {22, 29, 35, 42, 49, 56, 63, 70};
constexpr double kAOtherLow[] = {15, 20, 23, 27, 31, 35, 39, 43};
constexpr double kAOtherHigh[] = {20, 27, 33, 40, 47, 54, 61, 68};
// Regime B, ages 0 to 9.
constexpr double kB1Low[] = {49, 55, 61, 67, 73, 73, 73, 73, 73, 73};
constexpr double kB1High[] = {55, 65, 73, 120, 130, 130, 130, 130, 130, 130};
constexpr double kBOtherLow[] = {46, 52, 58, 64, 70, 70, 70, 70, 70, 70};
constexpr double kBOtherHigh[] = {52, 62, 70, 117, 127, 127, 127, 127, 127, 127};

// Regime C, ages 1 to 8, and the yearly step after them.
struct TTableC {
  // Indexed by age minus 1, so the entry for age 8 is the last one and the start of the yearly
  // decrease.
  std::array<double, 8> Entries;
  double Step;
};
// First index is the variety number less 1, second is 0 for low training and 1 for any other. The
// fourth variety has equal columns, so training does not change its price.
constexpr TTableC kC[4][2] = {
    {{{108, 121, 143, 147, 160, 160, 160, 160}, 6}, {{121, 143, 161, 264, 286, 286, 286, 286}, 13}},
    {{{101, 114, 128, 141, 154, 154, 154, 154}, 6}, {{114, 136, 154, 257, 279, 279, 279, 279}, 13}},
    {{{86, 91, 109, 120, 131, 131, 131, 131}, 5}, {{97, 115, 131, 218, 237, 237, 237, 237}, 11}},
    {{{169, 204, 225, 369, 380, 380, 380, 380}, 19}, {{169, 204, 225, 369, 380, 380, 380, 380}, 19}},
};

// Regime D, ages 1 to 30; regime E reads the published tables.
using TAges30 = std::array<double, 30>;
constexpr TAges30 kDGarden = {87,  131, 205, 257, 298, 338, 338, 338, 329, 320, 301, 283, 265, 246, 228,
                              210, 191, 173, 155, 136, 118, 99,  81,  63,  44,  36,  26,  20,  20,  20};
constexpr TAges30 kDEuropeanMiddle = {46, 53, 82, 94, 95, 111, 111, 111, 105, 99, 93, 86, 80, 74, 68,
                                      62, 56, 49, 43, 37, 31,  25,  19,  13,  6,  4,  4,  4,  4,  4};
constexpr TAges30 kDEuropeanHigh = {35, 41, 72, 82, 83, 97, 97, 97, 92, 87, 81, 76, 70, 65, 60,
                                    54, 49, 44, 38, 33, 28, 22, 17, 12, 6,  4,  4,  4,  4,  4};
constexpr TAges30 kDHybridMiddle = {45, 52, 80, 90, 91, 101, 101, 101, 95, 90, 84, 78, 73, 67, 61,
                                    56, 50, 44, 39, 33, 28,  22,  16,  11, 5,  4,  4,  4,  4,  4};
constexpr TAges30 kDHybridHigh = {35, 40, 70, 78, 79, 93, 93, 93, 88, 83, 78, 72, 67, 62, 57,
                                  52, 46, 41, 36, 31, 26, 20, 15, 10, 7,  4,  4,  4,  4,  4};
constexpr TAges30 kDRootstockBefore2002 = {75, 89, 94, 95, 99, 99, 99, 94, 89, 81, 84, 79, 73, 68, 63,
                                           58, 53, 48, 43, 38, 33, 28, 22, 17, 15, 13, 10, 8,  6,  4};
constexpr TAges30 kDRootstock = {75, 81, 89, 94, 95, 99, 99, 99, 94, 89, 84, 79, 73, 68, 63,
                                 58, 53, 48, 43, 38, 33, 28, 22, 17, 15, 13, 10, 8,  6,  4};

// Ages outside the table take its nearest end: age 0 reads the entry for 1 and age 45 the entry
// for 30.
double At30(const TAges30 &Table, int Age) { return Table[size_t(std::clamp(Age, 1, 30) - 1)]; }

using TRegime = TAnnexRegime;

TRegime RegimeInForce(const TDataOddilu &Section) { return AnnexRegimeInForce(Section, kDecree338of2001); }

// From 338/2001 up to 640/2004 inclusive: the planting column and the
// minimums by planting.
bool PlantingPeriod(const TDataOddilu &Section) {
  return IsDecreeAtLeast(Section, kDecree338of2001) && !IsDecreeLaterThan(Section, kDecree640of2004);
}

// Serves one item: Write adds to the total, the reasons and the mark, so a second item needs a
// fresh object. StateProperty has to be set before Write, which derives the regime, the columns
// and the minimum from it.
struct TVineyards {
  bool StateProperty = false;
  TSeznamUpravy Reasons;
  double Total = 0;
  bool Marked = false;

  void Write(int Position, const TDataOddilu &Section) {
    const TPlantingGrid grid{L::Tabulka.Ident};
    const int g = CalcPrecision;
    // State property takes regime E whatever the decree of the section is.
    const TRegime regime = StateProperty ? TRegime::E : RegimeInForce(Section);
    const bool purposes = StateProperty || IsDecreeAtLeast(Section, kDecree617of2006);
    const bool planting = !StateProperty && PlantingPeriod(Section);
    const bool adjusted = StateProperty || IsDecreeAtLeast(Section, kDecree393of1991);
    const bool countAsStored = StateProperty || IsDecreeAtLeast(Section, kDecree338of2001);
    // Row 0 is not priced, and a row without planting text is passed over with neither a line nor
    // a price.
    for (int r = 1; r < grid.Rows(); ++r) {
      if (grid.Text(L::kSloupecVysadba, r).isEmpty())
        continue;
      const int age = WholeRounded(grid.Number(L::kSloupecStari, r));
      const bool intensive = std::trunc(grid.Number(L::kSloupecVysadba, r)) == 0;
      const int variety = int(std::trunc(grid.Number(L::kSloupecOdruda, r)));
      const int t = int(std::trunc(grid.Number(L::kSloupecVedeni, r)));
      double zc = 0, minimum = 0;
      // Regimes A and B leave this true, since they price any variety other than the first from
      // their second pair of tables.
      bool listed = true;
      switch (regime) {
      case TRegime::A:
        // The stored variety counts from 0 while the functions for A, B and C count from 1, hence
        // the added 1. D and E take the stored value as it is.
        zc = VineBasePriceA(variety + 1, t, age);
        break;
      case TRegime::B:
        zc = VineBasePriceB(variety + 1, t, age);
        break;
      case TRegime::C:
        listed = variety >= 0 && variety <= 3;
        zc = VineBasePriceC(variety + 1, t, age);
        break;
      case TRegime::D:
        zc = VineBasePriceD(variety, t, age, intensive, listed, Section);
        break;
      case TRegime::E:
        listed = variety >= 0 && variety <= 3;
        // The one case that fills in minimum; after the others it is still 0 at this point.
        zc = VineBasePriceE(variety, age, minimum);
        break;
      }
      // The warning does not drop the row, which goes on through the steps below with a base price
      // of 0.
      if (!listed)
        WarnAboutItem(QStringLiteral("Odrůda nebo pěstitelský záměr v řádku %1 (%2) není v seznamu platného "
                                     "předpisu, řádek nemá základní cenu !")
                          .arg(grid.Text(L::kSloupecCislo, r), grid.Text(L::kSloupecOdruda, r)),
                      tzChyba, Position);
      // Regime C falls by its step without a floor, so an old vineyard can come out negative: its
      // second variety in low training at age 34 gives 154 - 26 * 6 = -2, which becomes 0 here.
      zc = std::max(zc, 0.0);
      // Here the floor of 20 acts on the base price, before the adjustment, so a reduction can
      // still go under it: a base of 15 becomes 20 and with -10 % gives 18. Under 173/2000 the
      // floor is applied after the adjustment instead, and the same row ends at 20.
      if (!StateProperty && IsDecreeLaterThan(Section, kDecree178of1994) &&
          IsDecreeEarlierThan(Section, kDecree338of2001) && !IsCurrentDecree(Section, kDecree173of2000))
        zc = std::max(zc, 20.0);

      double adj = 0, unit = zc;
      if (adjusted) {
        adj = RoundToDecimals(g, grid.Number(L::kSloupecUprava, r));
        // Dividing a percentage by 100 moves it two decimal places, so the factor keeps two more
        // than the adjustment and loses none of its digits.
        const double factor = RoundToDecimals(g + 2, (100 + adj) / 100);
        unit = RoundToDecimals(g, zc * factor);
      }
      if (!StateProperty && IsCurrentDecree(Section, kDecree173of2000))
        unit = std::max(unit, 20.0);
      bool marked = false;
      // Compares with the minimum that VineBasePriceE returned, or with 0 if another regime priced
      // the row.
      if (StateProperty || IsDecreeLaterThan(Section, kDecree640of2004)) {
        marked = unit < minimum;
      } else if (PlantingPeriod(Section)) {
        // The same values that end the regime D tables: 4 for the intensive ones and 20 for the
        // garden one. An intensive European vine in middle training aged 25 has a base of 6; with
        // -50 % it comes to 3, so it is raised to 4 and marked.
        minimum = intensive ? 4 : 20;
        marked = unit < minimum;
      }
      if (marked)
        unit = minimum;
      Marked = Marked || marked;

      double count = grid.Number(L::kSloupecPocet, r);
      // Fractions of the count survive just for intensive plantings in the periods that take it as
      // stored; otherwise 12.7 counts as 12.
      if (!(countAsStored && intensive))
        count = std::trunc(count);
      // Rounded before it is added, so that the total equals the sum of the printed row prices.
      const double price = RoundToDecimals(2, unit * count);
      Total += price;

      const QString countText = count != std::trunc(count) ? N(count, 2, 2) : N(count, 0, 0);
      const QString unitText = EscapeMarkupText(grid.Text(L::kSloupecJednotka, r));
      QString line = EscapeMarkupText(grid.Text(L::kSloupecCislo, r));
      line += planting ? QStringLiteral("\t{M") + EscapeMarkupText(FirstCharUpper(grid.Text(L::kSloupecVysadba, r))) +
                             QStringLiteral("}")
                       : QStringLiteral("\t");
      QString variant = grid.Text(L::kSloupecOdruda, r);
      // Where the column holds a purpose instead of a variety, the training is not printed with
      // it.
      if (!purposes)
        variant += QStringLiteral(" - vedení ") + grid.Text(L::kSloupecVedeni, r);
      line += QStringLiteral("\t{M") +
              (StateProperty ? EscapeMarkupText(variant) : WrapTextOnce(EscapeMarkupText(variant), 16, 2)) +
              QStringLiteral("}\t{M") + QString::number(age) + QStringLiteral("}\t{M") + M(zc, 2) + QStringLiteral("}");
      // The footnote call gets Reasons, which WriteNotes later prints. Both branches put out two
      // tabs, so the count stays in its column even when no adjustment applies.
      if (adjusted)
        line += QStringLiteral("\t{M") + PlusSignIfPositive(adj) + N(adj, g, 0) + QStringLiteral("}\t") +
                GetAdjustmentFootnoteMark(grid.Ident, Reasons, r, adj, L::Upravy.Ident);
      else
        line += QStringLiteral("\t\t");
      if (StateProperty)
        line += QStringLiteral("\t{M") + countText + QStringLiteral("} ") + unitText + QStringLiteral("\t{B") +
                M(price, 2) + (marked ? QStringLiteral("}\t{H*)}") : QStringLiteral("}"));
      else
        line += QStringLiteral("\t{M") + countText + QStringLiteral(" ") + unitText + QStringLiteral("}\t{B") +
                M(price, 2) + (marked ? QStringLiteral("}\t{H *)}") : QStringLiteral("}\t"));
      Line(line);
    }
  }

  // Call after Write, which sets the mark and collects the reasons.
  void WriteNotes(const TDataOddilu &Section) const {
    if (Marked)
      Line(QStringLiteral("{H*)} pro ocenění byla použita minimální stanovená ZC\r"));
    WriteAdjustmentReasons(Section, Reasons, false, kAdjustmentPercent, false);
  }
};

} // namespace

// Reads the table up to LastIndex, holds its last value through PlateauEnd, then takes off Step
// for each further year down to Floor. With kA1High, 70 is held through age 9 and age 10 gives 67.
// LastIndex must lie inside Table, as it is not checked.
double VineAgeTablePrice(std::span<const double> Table, int LastIndex, int PlateauEnd, int Age, double Floor,
                         double Step) {
  Age = std::max(Age, 0);
  if (Age <= LastIndex)
    return Table[size_t(Age)];
  const double last = Table[size_t(LastIndex)];
  if (Age <= PlateauEnd)
    return last;
  return std::max(last - (Age - PlateauEnd) * Step, Floor);
}

// S equal to 1 selects the grafted tables and any other value the second pair. Low training loses
// 2 a year after age 9, other training 3, down to 0.
double VineBasePriceA(int S, int T, int Age) {
  const bool low = T == 0;
  if (S == 1)
    return low ? VineAgeTablePrice(kA1Low, 7, 9, Age, 0, 2) : VineAgeTablePrice(kA1High, 7, 9, Age, 0, 3);
  return low ? VineAgeTablePrice(kAOtherLow, 7, 9, Age, 0, 2) : VineAgeTablePrice(kAOtherHigh, 7, 9, Age, 0, 3);
}

// The plateau ends with the table at age 9, so the decrease starts at age 10: low grafted vines go
// from 73 to 70.
double VineBasePriceB(int S, int T, int Age) {
  const bool low = T == 0;
  if (S == 1)
    return low ? VineAgeTablePrice(kB1Low, 9, 9, Age, 0, 3) : VineAgeTablePrice(kB1High, 9, 9, Age, 0, 6);
  return low ? VineAgeTablePrice(kBOtherLow, 9, 9, Age, 0, 3) : VineAgeTablePrice(kBOtherHigh, 9, 9, Age, 0, 6);
}

// Gives 0 for S outside 1 to 4. Age 0 or less is read as 1.
double VineBasePriceC(int S, int T, int Age) {
  if (S < 1 || S > 4)
    return 0;
  const TTableC &table = kC[S - 1][T == 0 ? 0 : 1];
  Age = std::max(Age, 1);
  if (Age <= 8)
    return table.Entries[size_t(Age - 1)];
  // No floor is applied here, so the caller has to cut negative results. The fourth variety
  // reaches 380 - 20 * 19 = 0 at age 28 and is below zero from 29.
  return table.Entries[7] - (Age - 8) * table.Step;
}

// Unlike in A to C, training 1 selects the high table here and any other value the middle one.
// Listed is always assigned, and turns false for an intensive planting whose variety is not 0 to
// 2.
double VineBasePriceD(int VarietyType, int T, int Age, bool Intensive, bool &Listed, const TDataOddilu &Section) {
  Listed = true;
  // Returns before the variety is looked at, so a planting that is not intensive counts as listed
  // whatever its variety.
  if (!Intensive)
    return At30(kDGarden, Age);
  switch (VarietyType) {
  case 0:
    return At30(T == 1 ? kDEuropeanHigh : kDEuropeanMiddle, Age);
  case 1:
    return At30(T == 1 ? kDHybridHigh : kDHybridMiddle, Age);
  case 2:
    // The two tables part at the younger ages, for example 89 against 81 at age 2, and agree from
    // age 11 on.
    return At30(IsDecreeEarlierThan(Section, kDecree540of2002) ? kDRootstockBefore2002 : kDRootstock, Age);
  default:
    Listed = false;
    return 0;
  }
}

double VineBasePriceE(int Purpose, int Age, double &MinPrice) {
  if (Purpose < 0 || Purpose > 3) {
    MinPrice = 0;
    return 0;
  }
  const double(&table)[30] = VegetationGen::kVinice[Purpose];
  // The entry for age 30 doubles as the minimum, which stops a reduction from taking the unit
  // price below that of the oldest tabulated vines.
  MinPrice = table[29];
  return table[std::clamp(Age, 1, 30) - 1];
}

// Returns what the ownership share makes of the total, while the table itself shows the total
// before the share.
double PriceVineByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  WritePlantingExplanation(kind, QStringLiteral("vinné révy"), QStringLiteral("vinné révy"), kVineAnnex, Section);
  if (PlantingKpInForce(Section))
    WritePlantingKp(Section);

  BeginReportTableKeepRow(Section, 2, {1000}, false);
  // The heading chooses its columns by the same decree conditions as Write, so a change to one has
  // to be made in the other.
  const bool purposes = IsDecreeAtLeast(Section, kDecree617of2006);
  Line(QStringLiteral("Pol.\t") + (PlantingPeriod(Section) ? QStringLiteral("v.") : QString()) + QStringLiteral("\t") +
           (purposes ? QStringLiteral("pěstitelský") : QStringLiteral("odrůda")) +
           QStringLiteral("\tstáří\tZC {Djedn.}\túprava\t\tpočet m.j.\tcena\t"),
       kPlantingRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t") + (purposes ? QStringLiteral("záměr") : QString()) + QStringLiteral("\t[roky]\t") +
       UB(kUnitCrowns, Section) + QStringLiteral("\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\t\trévy ") +
       UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TVineyards rows;
  ClearAdjustmentReasons(rows.Reasons);
  rows.Write(Position, Section);
  WritePlantingTableTotal(rows.Total, Section);
  rows.WriteNotes(Section);
  return ApplyItemOwnershipShare(Position, rows.Total, L::Podil, Section);
}

// Follows the same order as the decree version, but with fixed column headings and the Kp part
// written without a decree condition.
double PriceVineStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  WritePlantingExplanationSP(kind, QStringLiteral("vinné révy"), QStringLiteral("vinné révy"),
                             QStringLiteral("vinné révy"), 31, Section);
  WritePlantingKp(Section);

  Line(QStringLiteral("pol.\tv.\tpěstitelský\tstáří\tZC {Djedn.}\túprava\t\tpočet m.j.\tcena révy"),
       kPlantingRowPrefix);
  Line(QStringLiteral("{Učíslo\t\tzáměr\t[roky]\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t") +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TVineyards rows;
  // Has to precede Write; otherwise the rows would be priced by the decree of the section and
  // their columns would not fit the heading above.
  rows.StateProperty = true;
  ClearAdjustmentReasons(rows.Reasons);
  rows.Write(Position, Section);
  WritePlantingTotalLine(M(rows.Total, 2));
  rows.WriteNotes(Section);
  return ApplyItemOwnershipShare(Position, rows.Total, L::Podil, Section);
}
