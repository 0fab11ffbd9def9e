#include "engine/land/uRadkyParcel.h"

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"

using namespace ReportNotation;

namespace {

constexpr int kUnitPerSquareMetre = 5;

} // namespace

QVector<int> ParcelRows(int GridIdent) {
  TVAIOEngine &e = DM->IOEngine;
  QVector<int> rows;
  const int count = e.ReadInteger(GridIdent, 0, 0, -1);
  for (int r = 1; r < count; ++r)
    if (!e.ReadText(GridIdent, QString(), 2, r).isEmpty())
      rows.append(r);
  return rows;
}

void WriteParcelTableTotal(double TotalArea, double TotalPrice) {
  BeginReportTableKeepRow(2, {1600}, true);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{M") + N(TotalArea, 2, 0) + QStringLiteral("}\t{B") + M(TotalPrice, 2) +
           QStringLiteral("}\t"),
       "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  EndReportTable();
  Line(QString(), kParStandard);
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
