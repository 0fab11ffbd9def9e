#include "engine/land/uRadkyParcel.h"

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

using namespace ReportNotation;

namespace {

// A functional unit larger than this is reduced.
constexpr double kReductionArea = 1000;
constexpr double kReductionFactor = 0.8;
constexpr double kReductionBase = 200;

} // namespace

QVector<int> ParcelRows(int GridIdent) {
  TVAIOEngine &e = DM->IOEngine;
  QVector<int> rows;
  const int count = StoredListCount(e, GridIdent, 0);
  for (int r = 1; r < count; ++r)
    if (!e.ReadText(GridIdent, QString(), 2, r).isEmpty())
      rows.append(r);
  return rows;
}

void WriteParcelTableTotal(double TotalArea, double TotalPrice, int AreaMinDecimals, const QByteArray &After) {
  BeginReportTableKeepRow(2, {1600}, true);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{M") + N(TotalArea, 2, AreaMinDecimals) + QStringLiteral("}\t{B") + M(TotalPrice, 2) +
           QStringLiteral("}\t"),
       "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  EndReportTable();
  Line(QString(), After.isEmpty() ? QByteArray(kParStandard) : After);
}

double WriteParcelsAtUnitPrice(double UnitPrice, double &TotalArea) {
  TVAIOEngine &e = DM->IOEngine;
  BeginReportTableKeepRow(2, {1600}, false);
  Line(QStringLiteral("Pol.\tpopis\tvýměra\tcena\t"), "\\pard\\tx600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\tpozemku ") + UB(kUnitSquareMetre) + QStringLiteral("\tpozemku ") + UB(kUnitCrowns) +
       QStringLiteral("\t}"));
  double total = 0;
  TotalArea = 0;
  for (int r : ParcelRows(kBuildingLandParcelTableIdent)) {
    const double a = RoundToDecimals(2, e.ReadDouble(kBuildingLandParcelTableIdent, 0, 2, r));
    const double price = RoundToDecimals(2, UnitPrice * a);
    Line(EscapeMarkupText(e.ReadText(kBuildingLandParcelTableIdent, QString(), 0, r)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(e.ReadText(kBuildingLandParcelTableIdent, QString(), 1, r)), 40, 1) +
         QStringLiteral("\t{M") + N(a, 2, 0) + QStringLiteral("}\t{B") + M(price, 2) + QStringLiteral("}\t"));
    TotalArea += a;
    total += price;
  }
  WriteParcelTableTotal(TotalArea, total);
  return total;
}

double WriteReductionCoefficient(double Vp, QString &Factor) {
  Factor.clear();
  if (Vp <= kReductionArea)
    return 1;
  const int precision = CalcPrecision;
  const double r = RoundToDecimals(precision, (kReductionFactor * Vp + kReductionBase) / Vp);
  Line(QStringLiteral("R = (200 + ") + N(kReductionFactor, 1, 2) + QStringLiteral(" x ") + N(Vp, 2, 2) +
       U(kUnitSquareMetre) + QStringLiteral(") / ") + N(Vp, 2, 2) + U(kUnitSquareMetre) + QStringLiteral(" = {B") +
       N(r, precision, 2) + QStringLiteral("}\tredukční koeficient"));
  Line(QString());
  Factor = QStringLiteral(" x ") + N(r, precision, 2);
  return r;
}

void WriteMinimumPriceNote(double Minimum) {
  Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(Minimum, 2) + U(kUnitPerSquareMetre) +
       QStringLiteral("\r"));
}

void TParcelTotals::WriteRow(const QString &Line, double RowArea, double RowPrice, bool RowRaised,
                             const QString &MinimumMark) {
  QString text = Line + QStringLiteral("{B") + M(RowPrice, 2) + QStringLiteral("}\t");
  if (RowRaised)
    text += MinimumMark;
  ReportNotation::Line(text);
  Area += RowArea;
  Price += RowPrice;
  Raised = Raised || RowRaised;
}

void TParcelTotals::WriteTotal(double Minimum) const {
  WriteParcelTableTotal(Area, Price);
  if (Raised)
    WriteMinimumPriceNote(Minimum);
}
