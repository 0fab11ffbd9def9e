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

int BeginItemPrice(int Position, int Kind, void (*WriteExplanation)()) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(QString(), false);
  if (FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kParStandard))
    WriteExplanation();
  return kind;
}

void WriteExplanationFormula(const QString &Formula, std::initializer_list<QString> Legend,
                             bool FirstLegendOwnParagraph) {
  Line(QString(), kParIndent);
  Line(Formula);
  Line(QStringLiteral("kde"), kParLegend);
  bool first = true;
  for (const QString &entry : Legend) {
    Line(entry, first && FirstLegendOwnParagraph ? QByteArray(kParLegend) : QByteArray());
    first = false;
  }
  Line(QString(), kParStandard);
}

double FinishCostMethodPrice(int Position, double Price, double Kp) {
  return ApplyItemOwnershipShare(Position, ApplyStepsAfterWear(Position, Price, Kp, AfterWearClosingSteps()));
}
