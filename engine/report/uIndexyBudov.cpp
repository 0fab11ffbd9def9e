#include "engine/report/uIndexyBudov.h"

#include "engine/report/uIndexPorovnani.h"

#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZnaceni.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

constexpr char kStandardPrefix[] = "\\pard\\qj\\f0 ";

// The item whose indexes count: the item itself or the one it takes them from.
int IndexSource(int Position) {
  TVAIOEngine &e = DM->IOEngine;
  if (!e.ReadBoolean(kIndexesByReferenceIdent, false))
    return Position;
  return e.FindTableByID(e.ReadInteger(kItemReferencesIdent, -1, 1, 0));
}

} // namespace

double ApplyMarketPositionCoefficient(int Position, double Price) {
  if (PriceWithoutKp || IsCostValueSectionActive())
    return Price;
  Line(QString());
  Line(QStringLiteral("{BVýpočet koeficientu úpravy ceny dle polohy a trhu}"), AddKeepWithNext(kStandardPrefix));
  Line(QString());
  const int source = IndexSource(Position);
  const double market = ComputePriceComparisonIndex(source, Position, kMarketIndexIdent, true, true, -1);
  const double location = ComputePriceComparisonIndex(source, Position, kLocationIndexIdent, false, true, -1);
  const double pp = RoundToDecimals(3, market * location);
  Line(QStringLiteral("pp = ") + N(market, 3, 2) + QStringLiteral(" x ") + N(location, 3, 2) + QStringLiteral(" = {B") +
           N(pp, 3, 2) + QStringLiteral("}\tkoeficient úpravy ceny dle polohy a trhu"),
       "\\pard\\qj\\tx3000\\f0 ");
  Line(QString(), kStandardPrefix);
  const double result = RoundToDecimals(2, Price * pp);
  Line(QStringLiteral("Cena stavby\t") + M(Price, 2) + U(0) + QStringLiteral(" x ") + N(pp, 3, 2) +
           QStringLiteral(" = {B") + M(result, 2) + U(0) + QStringLiteral("}"),
       "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QString(), kStandardPrefix);
  return result;
}

