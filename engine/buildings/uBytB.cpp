/*
 * Prices a flat or non-residential space in one straight pass over the item opened at Position.
 * The price per m2 and the floor area are read from the item, rounded and printed, then multiplied
 * together with an optional percentage increase. The result passes through completion, linear wear
 * and the ownership share, each step taking the price the previous one returned. The steps write
 * their report lines as they run, so the order of the calls is also the order of the text.
 */
#include "engine/buildings/uBytB.h"

#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"

using namespace ReportNotation;

namespace {

using L = TBytBRozvrzeni;

// Upper limit handed to the linear wear step, in percent.
constexpr double kMaxWear = 80;

} // namespace

double PriceFlatByOldDecree(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParValues)) {
    Line(QStringLiteral("Výpočet ceny bytu a nebytového prostoru podle {G§\u00a0") + GetParagraphNumber(Section, kind) +
             QStringLiteral("}. Cena bytu včetně jeho vybavení a příslušenství a včetně podílu na společných částech "
                            "domu se zjistí násobkem počtu m{H2} podlahové plochy bytu a ceny za jeden m{H2} podle "
                            "kategorie bytu. Cena nebytového prostoru se zjistí obdobně - cena za jeden m{H2} je však "
                            "cena sjednaná (nejméně ale 2\u00a0000") +
             U(kUnitPerSquareMetre, Section) + QStringLiteral(")."),
         kParColumns);
    Line(QString(), kParValues);
  }

  // A price per m2 outside the category's range is the valuer's choice.
  const double zc = RoundToDecimals(2, ReadFieldNumber(e, L::Cena));
  Line(QStringLiteral("ZC = {B") + M(zc, 2) + U(kUnitPerSquareMetre, Section) +
           QStringLiteral("}\tcena podle {G§\u00a03a}\r"),
       kParValues);

  // Area and price are rounded to 2 decimals before they are multiplied, so the printed operands
  // give the printed product.
  const double plocha = RoundToDecimals(2, ReadFieldNumber(e, L::Plocha));
  // The text as typed is kept beside its value: an entry such as 5*4 is shown with its result, a
  // plain number only once.
  const QString typed = InsertNoBreakSpacesAroundOperators(EscapeMarkupText(ReadFieldText(e, L::Plocha)));
  const QString value = N(plocha, 2, 2) + U(kUnitSquareMetre, Section);
  const QString areaText = HasArithmeticOperator(typed) ? typed + QStringLiteral(" = {B") + value + u'}'
                                                        : QStringLiteral("{B") + value + u'}';
  Line(QStringLiteral("Podlahová plocha\t") + areaText, kParValues);
  Line(QString(), kParStandard);

  const double u = RoundToDecimals(2, ReadFieldNumber(e, L::Prirazka));
  // Stays exactly 1 when the increase rounds to 0; the price line then has no extra factor and the
  // footnote is left out.
  double k = 1;
  QString factor;
  if (FloatsDiffer(u, 0)) {
    // Turns a percentage into a factor: 15 gives (100 + 15) / 100 = 1.15.
    k = RoundToDecimals(CalcPrecision, (100 + u) / 100);
    factor = N(k, CalcPrecision, 2) + QStringLiteral("{H *)} x ");
  }
  // With ZC 2500, factor 1.15 and 65.46 m2 this gives 188197.50.
  double c = RoundToDecimals(2, zc * k * plocha);
  Line(QStringLiteral("Výchozí cena stavby\t") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") +
           factor + N(plocha, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") + M(c, 2) +
           U(kUnitCrowns, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  if (k != 1)
    Line(QStringLiteral("{H*)} v hlavním městě Praze, ve statutárních městech, Františkových Lázních a Mariánských "
                        "Lázních se cena zvyšuje o ") +
         FormatNumber(2, false, 0, u) + U(kUnitPercent, Section) + u'\r');

  // Wear is taken from the price after completion, and the share is applied last.
  c = ApplyCompletionDegree(Section, kind, c);
  c = WriteLinearWear(Section, Position, true, c, kMaxWear);
  return ApplyItemOwnershipShare(Position, c, L::Podil, Section);
}
