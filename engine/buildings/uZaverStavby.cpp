#include "engine/buildings/uZaverStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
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

constexpr char kStandardPrefix[] = "\\pard\\qj\\f0 ";
constexpr char kFormulaPrefix[] = "\\pard\\li600 ";
constexpr char kLegendPrefix[] = "\\pard\\qj\\fi-600\\li600\\tx600 ";

[[noreturn]] void RaiseIndexesMissing() {
  throw Exception(QStringLiteral("Index trhu a index polohy podle přílohy č.\u00a03 vyhlášky č.\u00a0441/2013\u00a0Sb. "
                                 "(tabulky č.\u00a01, 3 a\u00a04) program zatím neurčuje, cenu stavby nelze "
                                 "zjistit !"));
}

} // namespace

int BeginItemPrice(int Position, int Kind, void (*WriteExplanation)()) {
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(QString(), false);
  if (FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kStandardPrefix))
    WriteExplanation();
  return kind;
}

QString ReadRequiredText(int Ident) { return FromCp1250(DM->IOEngine.ReadString(Ident)); }

void WriteExplanationFormula(const QString &Formula, std::initializer_list<QString> Legend,
                             bool FirstLegendOwnParagraph) {
  Line(QString(), kFormulaPrefix);
  Line(Formula);
  Line(QStringLiteral("kde"), kLegendPrefix);
  bool first = true;
  for (const QString &entry : Legend) {
    Line(entry, first && FirstLegendOwnParagraph ? QByteArray(kLegendPrefix) : QByteArray());
    first = false;
  }
  Line(QString(), kStandardPrefix);
}

double ApplyMarketPositionCoefficient(int Position, double Price) {
  Q_UNUSED(Position);
  if (PriceWithoutKp || IsCostValueSectionActive())
    return Price;
  RaiseIndexesMissing();
}

double FinishCostMethodPrice(int Position, double Price, double Kp) {
  TVAIOEngine &e = DM->IOEngine;
  double price = Price;
  if (IsDecreeAtLeast(kDecree364of2010))
    price = PriceTechnologicalEquipment(price, Kp);
  if (IsBuildingDecreeLaterThan295of1995())
    price = ApplyRadonReduction(e.ReadBoolean(kRadonIdent), price);
  if (IsBuildingDecreeAtLeast441of2013())
    price = ApplyMoralWear(price);
  if (IsDecreeAtLeast441of2013())
    price = ApplyMarketPositionCoefficient(Position, price);
  return ApplyOwnershipShare(Position, ReadRequiredText(kOwnershipShareIdent), price,
                             e.ReadDouble(kOwnershipShareIdent));
}
