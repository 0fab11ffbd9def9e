/*
 * Holds the opening and the closing steps that cost-method writers share. A writer opens its item
 * first, computes its own price, and then passes it to one of the two finishing functions, which
 * apply the adjustments and return the final price.
 */
#include "engine/buildings/uZaverStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uTechnologie.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

} // namespace

int BeginItemPrice(int Position, int Kind, void (*WriteExplanation)(const TDataOddilu &), const TDataOddilu &Section,
                   const char *ClosingPrefix) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // The explanation is tracked under the caller's Kind, while the value returned is the kind of
  // the table actually opened.
  if (FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), ClosingPrefix))
    WriteExplanation(Section);
  return kind;
}

void WriteExplanationFormula(const QString &Formula, std::initializer_list<QString> Legend,
                             bool FirstLegendOwnParagraph, const char *ClosingPrefix) {
  Line(QString(), kParIndent);
  Line(Formula);
  Line(QStringLiteral("kde"), kParLegend);
  bool first = true;
  for (const QString &entry : Legend) {
    // An empty prefix continues the current paragraph; only the first entry may open a new one.
    Line(entry, first && FirstLegendOwnParagraph ? QByteArray(kParLegend) : QByteArray());
    first = false;
  }
  Line(QString(), ClosingPrefix);
}

double FinishCostMethodPrice(int Position, double Price, double Kp, const TDataOddilu &Section) {
  // The inner call runs first, so the share is taken from the fully adjusted price.
  return ApplyItemOwnershipShare(Section, Position,
                                 ApplyStepsAfterWear(Position, Price, Kp, AfterWearClosingSteps(Section), Section));
}

double FinishStatePropertyPrice(int Position, double Price, const TDataOddilu &Section) {
  // Only radon is switched on; the other steps keep their defaults, and the Kp passed below is the
  // neutral factor 1.
  TClosingSteps steps;
  steps.Radon = true;
  return ApplyItemOwnershipShare(Section, Position, ApplyStepsAfterWear(Position, Price, 1, steps, Section));
}
