/*
 * Prices a building plot from the price map: a parcel costs the entered base price times its area,
 * and the ownership share is applied to the sum. Two public writers differ in heading, layout and
 * side effects but share WriteParcels, whose flag tells them apart. The official one opens the
 * report table before the parcel rows, closes it after the total, and brackets the rows with the
 * reset and the finish of the recorded plot. The state-property one writes plain tabbed lines and
 * records nothing.
 */
#include "engine/land/uCenovaMapa.h"

#include "engine/land/uRadkyParcel.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

namespace {

using namespace ReportNotation;
using L = TCenovaMapaRozvrzeni;

constexpr char kParHeader[] = "\\pard\\tx600\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParTotal[] = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Cell(int Col, int Row) { return Engine().ReadText(L::Pozemky.Ident, QString(), Col, Row); }

QString HeadingText(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("Výpočet ceny stavebního pozemku podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, Kind) + QStringLiteral("}.");
}

// The parcels with their total; the official writer (Record) keeps the
// plot's area and unit price for the vegetation writers, the
// state-property one closes its rows and total without a table cell.
double WriteParcels(bool Record) {
  TVAIOEngine &e = Engine();
  const QString rowEnd = Record ? QStringLiteral("}\t") : QStringLiteral("}");
  double area = 0, total = 0;
  if (Record)
    ResetLastPlot();
  const int rows = StoredListCount(e, L::Pozemky.Ident, 0);
  // Row 0 is left out; parcels start at row 1. A list with one row or none leaves both sums at 0,
  // and the total line is still written.
  for (int r = 1; r < rows; ++r) {
    // Tests the text, not the number: a row with an empty price is dropped before it is recorded,
    // while an entered 0 goes on to the recording below.
    if (Cell(L::kSloupecCena, r).isEmpty())
      continue;
    const double zc = RoundToDecimals(2, e.ReadDouble(L::Pozemky.Ident, 0, L::kSloupecCena, r));
    const double a = RoundToDecimals(2, e.ReadDouble(L::Pozemky.Ident, 0, L::kSloupecVymera, r));
    if (Record)
      RecordPlotParcel(zc, a);
    // On the official route a row with zero price and zero area has been recorded by now, but it
    // is not printed. A single zero still prints, with a price of 0.
    if (zc == 0 && a == 0)
      continue;
    // Rounded per row so that the printed prices add up to the printed total: 1200.50 x 310.20
    // gives 372395.10.
    const double price = RoundToDecimals(2, zc * a);
    Line(EscapeMarkupText(Cell(L::kSloupecCislo, r)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(Cell(L::kSloupecPopis, r)), 18, 1) + QStringLiteral("\t{M") + M(zc, 2) +
         QStringLiteral("}\t{M") + N(a, 2, 0) + QStringLiteral("}\t{B") + M(price, 2) + rowEnd);
    area += a;
    total += price;
  }
  if (Record) {
    BeginReportTable(CurrentSection(), 2, {1600});
    Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
    Line(QStringLiteral("Celkem\t{M") + N(area, 2, 0) + QStringLiteral("}\t{B") + M(total, 2) + QStringLiteral("}\t"),
         kParTotal);
    EndReportTable();
  } else {
    Line(QStringLiteral("\rCelkem\t{M") + N(area, 2, 0) + QStringLiteral("}\t{B") + M(total, 2) + u'}', kParTotal);
  }
  Line(QString(), kParValues);
  return total;
}

} // namespace

double PriceBuildingPlotByPriceMap(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (Section.Metodika == dpSmernaHodnota)
    Line(QStringLiteral("Určení dílčí směrné hodnoty urbanizovaného pozemku oceněného v cenové mapě stavebních "
                        "pozemků obce podle {G") +
             GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kind) + QStringLiteral("}."),
         kParStandard);
  else
    Line(HeadingText(kind, Section), kParStandard);
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(L::Pozemky.Ident);
  Line(QStringLiteral("Pol.\tpopis\tZC\tvýměra\tcena\t"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t") + UB(5, Section) + QStringLiteral("\tpozemku ") + UB(2, Section) +
       QStringLiteral("\tpozemku ") + UB(0, Section) + QStringLiteral("\t}"));
  // WriteParcels has to finish before FinishRecordedPlot, since it resets the plot and records the
  // parcels. The share touches the returned amount, not the areas and prices handed to the record.
  const double price = ApplyItemOwnershipShare(Section, Position, WriteParcels(true));
  FinishRecordedPlot();
  return price;
}

double PriceBuildingPlotByPriceMapStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  Line(HeadingText(kind, Section) + u'\r', kParValues);
  Line(QStringLiteral("pol.\tpopis\tZC\tvýměra pozemku\tcena pozemku"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t") + UB(5, Section) + u'\t' + UB(2, Section) + u'\t' + UB(0, Section) +
       QStringLiteral("\t}"));
  return ApplyItemOwnershipShare(Section, Position, WriteParcels(false));
}
