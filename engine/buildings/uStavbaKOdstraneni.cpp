/*
 * Prices a building due for removal as the value of its salvaged material, usually less the costs
 * of taking it down, and writes the computation to the report. One routine serves the official
 * valuation and the state-property procedure; a flag selects the layout, whether costs can be left
 * out, and the closing steps. Amounts are read from the item table that this routine opens first.
 */
#include "engine/buildings/uStavbaKOdstraneni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uZaverStavby.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>

using namespace ReportNotation;

namespace {

const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kColumns = QByteArrayLiteral("\\pard\\tx1200\\tx4000\\f0 ");
const QByteArray kAmountColumn = QByteArrayLiteral("\\pard\\qj\\tx3000\\f0 ");

TVAIOEngine &Engine() { return DM->IOEngine; }

// Reads from the table currently open. Rounding on input makes the subtraction work with the same
// two-decimal amounts that the report prints.
double Amount(int Ident) { return RoundToDecimals(2, Engine().ReadDouble(Ident)); }

QString Crowns(double Value, const TDataOddilu &Section) { return M(Value, 2) + U(0, Section); }

// The state-property procedures write the cost form in the columns layout.
void WriteExplanation(int Kind, bool MaterialOnly, const TDataOddilu &Section, bool StateProperty) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kColumns))
    return;
  // The caller never combines MaterialOnly with StateProperty, so this text needs no choice of
  // layout.
  if (MaterialOnly)
    Line(QStringLiteral("Výpočet ceny stavby určené k demolici podle {G§\u00a0") + GetParagraphNumber(Section, Kind) +
             QStringLiteral("}. Cena stavby se rovná ceně materiálu, který lze získat její demolicí.\r"),
         kJustified);
  else
    Line(QStringLiteral("Výpočet ceny stavby určené k odstranění podle {G") + GetLegalReferencePrefix(Section) +
             GetParagraphNumber(Section, Kind) +
             QStringLiteral("}. Cena se zjistí jako cena materiálu z jejího odstranění a sníží se o náklady na "
                            "zbourání, odklizení materiálu a o náklady na úpravu terénu.\r"),
         StateProperty ? kColumns : kJustified);
}

// Before decree 178/1994 the official valuation counts the material alone;
// the state-property procedures always subtract the costs and close with the
// completion, foundation and radon steps.
double PriceBuildingForRemoval(int Position, bool StateProperty, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  // The same flag picks the explanation and the computation, which keeps the cited method and the
  // figures in step.
  const bool materialOnly = !StateProperty && IsDecreeEarlierThan(Section, kDecree178of1994);
  WriteExplanation(kind, materialOnly, Section, StateProperty);

  const double material = Amount(kMaterialIdent);
  Line(QStringLiteral("Cena materiálu\t{B") + Crowns(material, Section) + u'}', kAmountColumn);
  if (!StateProperty)
    Line(QString());

  double price = material;
  if (materialOnly) {
    Line(QString());
  } else {
    const double demolition = Amount(kDemolitionCostIdent);
    const double clearing = Amount(kClearingCostIdent);
    const double terrain = Amount(kAdjustmentIdent);
    Line(QStringLiteral("Náklady na zbourání\t{B") + Crowns(demolition, Section) + u'}');
    Line(QStringLiteral("Náklady na odklizení materiálu\t{B") + Crowns(clearing, Section) + u'}');
    Line(QStringLiteral("Náklady na úpravu terénu\t{B") + Crowns(terrain, Section) + QStringLiteral("}\r"));
    // Costs above the value of the material give 0, not a negative price. Material at 80 000 less
    // 30 000, 15 000 and 10 000 leaves 25 000; material at 50 000 would leave -5 000 and is priced
    // at 0.
    price = std::max(RoundToDecimals(2, material - demolition - clearing - terrain), 0.0);
    const QString computation = Crowns(material, Section) + QStringLiteral(" - ") + Crowns(demolition, Section) +
                                QStringLiteral(" - ") + Crowns(clearing, Section) + QStringLiteral(" - ") +
                                Crowns(terrain, Section) + QStringLiteral(" = {B") + Crowns(price, Section) +
                                QStringLiteral("}\r");
    if (StateProperty) {
      Line(QStringLiteral("Výpočet ceny stavby"));
      Line(computation);
    } else {
      Line(QStringLiteral("Výpočet ceny\t") + computation);
    }
  }

  // The state-property path returns from this block, so the ownership share step at the end
  // belongs to the official valuation alone. Completion is applied before foundations, each step
  // taking the price left by the one before.
  if (StateProperty) {
    // The window of a building for removal keeps neither completion nor
    // foundations: a table without them is of a finished building that
    // stands on foundations, and is priced, not stopped.
    TVAIOEngine &e = Engine();
    if (e.ReadBoolean(kUnfinishedIdent, false))
      price = ApplyCompletionDegree(Section, kind, price);
    price = ApplyNoFoundationCoefficient(Section, e.ReadBoolean(kWithoutFoundationsIdent, false), price);
    return FinishStatePropertyPrice(Position, price, Section);
  }
  // The share is read from one field twice, as a number and as text, and both are passed on.
  TVAIOEngine &e = Engine();
  const double share = e.ReadDouble(kOwnershipShareIdent);
  return ApplyOwnershipShare(Position, e.ReadText(kOwnershipShareIdent, QString()), price, share, Section);
}

} // namespace

// Official valuation: depending on the decree it may count the material alone, and it ends with
// the ownership share.
double PriceBuildingForRemovalByDecree(int Position, const TDataOddilu &Section) {
  return PriceBuildingForRemoval(Position, false, Section);
}

// State-property procedure: the costs are subtracted under every decree.
double PriceBuildingForRemovalStateProperty(int Position, const TDataOddilu &Section) {
  return PriceBuildingForRemoval(Position, true, Section);
}
