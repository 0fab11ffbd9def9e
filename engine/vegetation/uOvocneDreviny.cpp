/*
 * Prices the fruit tree rows of one valuation item and writes them to the report, once by the
 * section's decree and once for state property. Both entry points open the item, write heading,
 * explanation and column titles, and then let TPlantings::Write price and print the grid row by
 * row. Write leaves the total, the adjustment reasons and the minimum flag in the struct, and the
 * lines below the table are made from these, so it has to run before them. The ownership share is
 * applied last and only to the returned value.
 */
#include "engine/vegetation/uOvocneDreviny.h"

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
#include "engine/vegetation/uOvocneCeny.h"
#include "engine/vegetation/uRadkyVysadeb.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <cmath>

using namespace ReportNotation;

namespace {

using L = TOvocneRozvrzeni;

constexpr int kGrid = L::Tabulka.Ident;
constexpr int kFruitTreeAnnex = 19;
// Printed once below the table; its mark has to stay the one that Write puts at the end of a row.
constexpr char kMinimumNote[] = "{H*)} byla použita minimální stanovená ZC {Djedn.}\r";

constexpr TPlantingGrid kRows{kGrid};
QString Text(int Column, int Row) { return kRows.Text(Column, Row); }
double Number(int Column, int Row) { return kRows.Number(Column, Row); }

// Collects the results of one pass over the grid. Total and Marked only ever accumulate, so each
// report needs a fresh instance.
struct TPlantings {
  bool StateProperty = false;
  TSeznamUpravy Reasons;
  double Total = 0;
  bool Marked = false;

  void Write(int Position, const TDataOddilu &Section) {
    const int g = CalcPrecision;
    // State property uses the regime D lists whatever the section's decree is; the section still
    // selects the published tables inside the lookup.
    const TFruitRegime regime = StateProperty ? TFruitRegime::D : FruitTreeRegimeInForce(Section);
    const bool plantingShown = StateProperty || IsDecreeAtLeast(Section, kDecree173of2000);
    const int rows = kRows.Rows();
    for (int r = 1; r < rows; ++r) {
      // A row without a species text is skipped entirely and adds nothing to the total.
      if (Text(L::kSloupecDruh, r).isEmpty())
        continue;
      const int age = WholeRounded(Number(L::kSloupecStari, r));
      // The grid holds the species counted from 0 while the price tables count from 1. The shape
      // below stays 0-based on both sides.
      const int species = int(std::trunc(Number(L::kSloupecDruh, r))) + 1;
      const int form = int(std::trunc(Number(L::kSloupecTvar, r)));
      const int planting = int(std::trunc(Number(L::kSloupecVysadba, r)));
      const TFruitTreeBase base = FruitTreeBasePrice(regime, species, form, age, planting, Section);
      // The warning does not stop the row: it is priced with whatever the lookup returned and is
      // still printed.
      if (!base.Listed)
        WarnAboutItem(QStringLiteral("Druh nebo tvar dřeviny v řádku %1 (%2 %3) není v seznamu platného předpisu, "
                                     "řádek nemá základní cenu !")
                          .arg(Text(L::kSloupecCislo, r), Text(L::kSloupecDruh, r), Text(L::kSloupecTvar, r)),
                      tzChyba, Position);

      const double adj = RoundToDecimals(g, Number(L::kSloupecUprava, r));
      // Dividing by 100 moves the digits two places, so two more decimals keep the whole
      // adjustment: 12.5 % becomes 1.125.
      const double factor = RoundToDecimals(g + 2, (100 + adj) / 100);
      double unit = base.ZC * factor;
      // Beyond the table the minimum is the base price: the row shows it
      // unless the adjustment raised it.
      const bool marked = base.MinPrice > unit || (base.MinimumTaken && unit <= base.MinPrice);
      // The minimum is compared after the adjustment. With ZC and minimum both 20 and MinimumTaken
      // set, 0 % shows 20 with the mark, -10 % gives 18 and is raised to 20, and +10 % gives 22
      // without the mark.
      if (marked)
        unit = base.MinPrice;
      Marked = Marked || marked;

      // The state property condition equals what FruitTreeCountedInPieces returns for regime D, so
      // the two must change together.
      const bool pieces = StateProperty ? planting != 0 && species != 21 && species != 22
                                        : FruitTreeCountedInPieces(regime, species, planting);
      double count = RoundToDecimals(2, Number(L::kSloupecPocet, r));
      if (pieces)
        count = RoundToDecimals(0, count);
      // The unit price is not rounded beforehand: 10.61 at -10 % is 9.549, and 100 m2 cost 954.90
      // rather than 955. Summing the rounded prices keeps the total equal to the printed rows.
      const double price = RoundToDecimals(2, unit * count);
      Total += price;

      QString line = EscapeMarkupText(Text(L::kSloupecCislo, r));
      const QString plantingText = Text(L::kSloupecVysadba, r);
      // The column stays in place when it has no content; without the tab the later cells would
      // move one column to the left.
      line += plantingShown ? QStringLiteral("\t{M") + FirstCharUpper(plantingText.left(1)) + QStringLiteral("}")
                            : QStringLiteral("\t");
      line += QStringLiteral("\t{M") +
              WrapTextOnce(EscapeMarkupText(Text(L::kSloupecDruh, r) + QLatin1Char(' ') + Text(L::kSloupecTvar, r)), 24,
                           2) +
              QStringLiteral("}\t{M") + QString::number(age) + QStringLiteral("}\t{M") + M(base.ZC, 2) +
              QStringLiteral("}\t{M") + PlusSignIfPositive(adj) + N(adj, g, 0) + QStringLiteral("}\t") +
              GetAdjustmentFootnoteMark(kGrid, Reasons, r, adj, L::Upravy.Ident) + QStringLiteral("\t{M") +
              (pieces ? N(count, 0, 0) : N(count, 2, 0)) +
              PrefixNoBreakSpace(EscapeMarkupText(Text(L::kSloupecJednotka, r))) + QStringLiteral("}\t{B") +
              M(price, 2);
      // Each variant closes the brace opened before the price. The decree table has one more
      // column for the mark, so its rows end with a tab even when unmarked.
      if (StateProperty)
        line += marked ? QStringLiteral("}\t{H*)}") : QStringLiteral("}");
      else
        line += marked ? QStringLiteral("}\t{H *)}") : QStringLiteral("}\t");
      Line(line);
    }
  }
};

} // namespace

double PriceFruitTreesByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  WritePlantingExplanation(kind, QStringLiteral("dřevin"), QStringLiteral("ovocných dřevin"), kFruitTreeAnnex, Section);
  if (PlantingKpInForce(Section))
    WritePlantingKp(Section);

  BeginReportTableKeepRow(Section, 2, {1000}, false);
  // Follows the same condition as plantingShown in Write, so the title appears exactly when the
  // rows fill that column.
  const QString v = IsDecreeAtLeast(Section, kDecree173of2000) ? QStringLiteral("v.") : QString();
  Line(QStringLiteral("Pol.\t") + v + QStringLiteral("\tdřevina\tstáří\tZC {Djedn.}\túprava\t\tpočet m.j.\tcena\t"),
       kPlantingRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t\t[roky]\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t") +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t\tdřeviny ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TPlantings rows;
  ClearAdjustmentReasons(rows.Reasons);
  rows.Write(Position, Section);

  WritePlantingTableTotal(rows.Total, Section);
  if (rows.Marked)
    Line(QString::fromUtf8(kMinimumNote));
  WriteAdjustmentReasons(Section, rows.Reasons, false, kAdjustmentPercent, false);
  // The total printed above is the one before the ownership share.
  return ApplyItemOwnershipShare(Position, rows.Total, L::Podil, Section);
}

double PriceFruitTreesStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  WritePlantingExplanationSP(kind, QStringLiteral("dřevin"), QStringLiteral("ovocné dřeviny"),
                             QStringLiteral("ovocných dřevin"), 29, Section);
  WritePlantingKp(Section);

  Line(QStringLiteral("pol.\tv.\tdřevina\tstáří\tZC {Djedn.}\túprava\t\tpočet m.j.\tcena dřeviny"), kPlantingRowPrefix);
  Line(QStringLiteral("{Učíslo\t\t\t[roky]\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t") +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t\t") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TPlantings rows;
  // Must be set before Write, which derives the regime, the counting unit and the row ending from
  // it.
  rows.StateProperty = true;
  ClearAdjustmentReasons(rows.Reasons);
  rows.Write(Position, Section);

  WritePlantingTotalLine(N(rows.Total, 2, 2));
  if (rows.Marked)
    Line(QString::fromUtf8(kMinimumNote));
  WriteAdjustmentReasons(Section, rows.Reasons, false, kAdjustmentPercent, false);
  return ApplyItemOwnershipShare(Position, rows.Total, L::Podil, Section);
}
