/*
 * Walks one stored table row by row and prints each priced row into the report while two running
 * sums build up. The item table is opened first, since the cell reads name only the table's
 * identifier, a column and a row. The ownership share is applied once, to the finished sum.
 */
#include "engine/land/uNahrada.h"

#include "engine/land/uRadkyParcel.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unSeznamy.h"

using namespace ReportNotation;

namespace {

using L = TNahradaRozvrzeni;

QString Cell(int Col, int Row) { return DM->IOEngine.ReadText(L::Pozemky.Ident, QString(), Col, Row); }
double Number(int Col, int Row) { return DM->IOEngine.ReadDouble(L::Pozemky.Ident, 0, Col, Row); }

} // namespace

double PriceTemporaryLandUseCompensation(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  // The derivation goes out only when this call returns true, so it is not printed unconditionally
  // with each item.
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("pozemku"), kParValues))
    Line(QStringLiteral("Výpočet ceny náhrady za dočasné užívání pozemků podle {G§\u00a0") +
             GetParagraphNumber(Section, kind) + QStringLiteral("}.\r"),
         kParValues);

  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(L::Pozemky.Ident);
  Line(QStringLiteral("Pol.\tpopis\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\tvýměra\tnáhrada\t"),
       "\\pard\\tx600\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t\t") + UB(kUnitSquareMetre, Section) + u'\t' + UB(kUnitCrowns, Section) +
       QStringLiteral("\t}"));

  double total = 0, totalArea = 0;
  const int rows = StoredListCount(DM->IOEngine, L::Pozemky.Ident, 0);
  // Row 0 is never priced, so a count of 0 or 1 leaves both totals at 0.
  for (int r = 1; r < rows; ++r) {
    const double a = RoundToDecimals(2, Number(L::kSloupecSazba, r));
    const double b = RoundToDecimals(2, Number(L::kSloupecVymera, r));
    // Both values must be 0 to skip a row; a rate without an area still prints, with a price of 0.
    if (a == 0 && b == 0)
      continue;
    // Rounding each row makes the total the sum of the row prices: 1.25 x 10.33 = 12.9125 counts
    // as 12.91.
    const double c = RoundToDecimals(2, a * b);
    // The rate and area as typed: an expression stays one.
    Line(EscapeMarkupText(Cell(L::kSloupecCislo, r)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(Cell(L::kSloupecPopis, r)), 18, 1) + QStringLiteral("\t{M") +
         EscapeMarkupText(Cell(L::kSloupecSazba, r)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(Cell(L::kSloupecVymera, r)) + QStringLiteral("}\t{B") + N(c, 2, 2) + QStringLiteral("}\t"));
    total += c;
    totalArea += b;
  }
  WriteParcelTableTotal(totalArea, total, 2, kParValues);
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}
