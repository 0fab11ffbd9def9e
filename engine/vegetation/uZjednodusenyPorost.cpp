/*
 * Prices forest stands in two simplified ways and writes the calculation into the report as it
 * goes. Both writers open the item's table, write the heading and, where needed, the formula with
 * its legend, then print and add up one line per stored row. They differ in the unit price: one
 * computes it from age, rotation and land price, the other looks it up by species group, age and
 * site class. Both finish with the shared total line and return what the ownership share makes of
 * the sum.
 */
#include "engine/vegetation/uZjednodusenyPorost.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZlomek.h"
#include "engine/report/uZnaceni.h"
#include "engine/vegetation/uRadkyPorostu.h"
#include "engine/vegetation/uTabulkyLesa.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

using namespace ReportNotation;

namespace {

// RTF paragraph settings with tab stops in twips. The right-aligned stops at 7200 and 8600 repeat
// those of both row tables, so the total area and price stand under their columns; move them
// together.
constexpr char kParPU[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";
constexpr char kParPC[] = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// The line "Celkem" under the rows of both methods.
void ZapisCelkem(double Area, double Price, const TDataOddilu &Section) {
  BeginReportTable(Section, 2, {1600});
  // The lone tab runs to the only stop, 8800, so the U markup covers the full width of the table.
  Line(QStringLiteral("{U\t}"), kParPU);
  Line(QStringLiteral("Celkem\t{M") + N(Area, 2, 0) + QStringLiteral("}\t{B") + M(Price, 2) + QStringLiteral("}\t"),
       kParPC);
  EndReportTable();
  Line(QString(), kParStandard);
}

// Returns text with the G group still open. The caller must close it, as both do with the brace
// that begins their next literal.
QString Reference(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind);
}

} // namespace

double PriceForestStandSimplified(int Position, const TDataOddilu &Section) {
  using L = TLesniZjedRozvrzeni;
  int kind = 0, id = 0;
  // Comes first because kind, still 0 here, is needed below for the derivation and the legal
  // reference.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("porostu"), kParColumns)) {
    Line(QStringLiteral("Výpočet ceny lesního porostu zjednodušeným způsobem podle ") + Reference(kind, Section) +
             QStringLiteral("}. Cena porostu se zjistí podle vzorce"),
         kParColumns);
    Line(QString(), kParIndent);
    WriteFractionFormula(QStringLiteral("C = "), QStringLiteral("V"), QStringLiteral("O"),
                         QStringLiteral(" x 10 x Z,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("C\tzjednodušeným způsobem zjištěná cena lesního porostu,"));
    Line(QStringLiteral("V\tvěk lesního porostu,"));
    Line(QStringLiteral("O\tobmýtí lesního porostu,"));
    Line(QStringLiteral("Z\tzákladní cena lesního pozemku z přílohy č.\u00a021."));
    Line(QString(), kParColumns);
  }
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  // Eight tabs for eight stops. The second heading line and the data rows also hold eight tabs
  // each, so a new column needs a change in all three and in the stops.
  Line(QStringLiteral("Pol.\tpopis\tvěk\tobmýtí\tSLT\tZ\tvýměra\tcena\t"),
       "\\pard\\tx600\\tx2600\\tx3200\\tx4000\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t\t\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\tporostu ") +
       UB(kUnitSquareMetre, Section) + QStringLiteral("\tporostu ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  TVAIOEngine &e = DM->IOEngine;
  const int grid = L::Porost.Ident;
  const auto text = [&](int Col, int Row) { return e.ReadText(grid, QString(), Col, Row); };
  const auto number = [&](int Col, int Row) { return e.ReadDouble(grid, 0, Col, Row); };
  double totalPrice = 0, totalArea = 0;
  const int count = StoredListCount(e, grid, 0);
  // Row 0 is not read: a count of 4 gives rows 1 to 3.
  for (int r = 1; r < count; ++r) {
    // A row without an age is neither printed nor added to the totals. An age entered as 0 is not
    // empty, so that row is printed with a price of 0.
    if (text(L::kSloupecVek, r).isEmpty())
      continue;
    // Inputs are rounded before the calculation. V becomes whole, so the integer cast when it is
    // printed loses nothing.
    const double V = RoundToDecimals(0, number(L::kSloupecVek, r));
    const double O = RoundToDecimals(2, number(L::kSloupecObmyti, r));
    const double Z = RoundToDecimals(2, number(L::kSloupecCena, r));
    const double area = RoundToDecimals(2, number(L::kSloupecVymera, r));
    // A rotation of 0 or less priced the row at 0 without a word.
    if (O <= 0)
      WarnAboutItem(QStringLiteral("Obmýtí porostu řádku ") + text(L::kSloupecCislo, r) +
                        QStringLiteral(" není kladné, řádek se oceňuje cenou 0 !"),
                    tzChyba, Position);
    // Price per square metre: V 50, O 120 and Z 5.20 give 50 / 120 * 10 * 5.20 = 21.666... The
    // test on O also keeps the division from zero.
    const double C = O > 0 ? V / O * 10 * Z : 0;
    // Only the product is rounded. With the C above and 300 m2 the price is 6500.00; a C rounded
    // to 21.67 first would give 6501.00.
    const double price = RoundToDecimals(2, C * area);
    // Stored text is escaped before it joins the markup, where a brace would open or close a
    // group.
    Line(EscapeMarkupText(text(L::kSloupecCislo, r)) + QStringLiteral("\t") +
         WrapTextOnce(EscapeMarkupText(text(L::kSloupecPopis, r)), 18, 1) + QStringLiteral("\t{M") +
         QString::number(qint64(V)) + QStringLiteral("}\t{M") + N(O, 0, 2) + QStringLiteral("}\t{M") +
         EscapeMarkupText(text(L::kSloupecSLT, r)) + QStringLiteral("}\t{M") + N(Z, 2, 2) + QStringLiteral("}\t{M") +
         N(area, 2, 0) + QStringLiteral("}\t{B") + M(price, 2) + QStringLiteral("}\t"));
    // Adds the rounded price, so the total equals the sum of the printed rows.
    totalPrice += price;
    totalArea += area;
  }
  ZapisCelkem(totalArea, totalPrice, Section);
  // The share is applied after the total line, which therefore shows the price of the whole stand.
  return ApplyItemOwnershipShare(Position, totalPrice, L::Podil, Section);
}

double PriceForestStandSimplifiedByTable(int Position, const TDataOddilu &Section) {
  using L = TLesniZjed2Rozvrzeni;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // Decides three things together: the K factor in the formula, its legend entry and the
  // coefficient's own passage before the table.
  const bool sKp = IsDecreeBetween295of1995And441of2013(Section);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("porostu"), kParStandard)) {
    Line(QStringLiteral("Výpočet ceny lesního porostu zjednodušeným způsobem podle ") + Reference(kind, Section) +
         QStringLiteral("}. Cena porostu se zjistí podle vzorce"));
    Line(QString(), kParIndent);
    Line(sKp ? QStringLiteral("ZC{DSD} = V{DSD} x C{DSD} x B{Da} x K{Dp},")
             : QStringLiteral("ZC{DSD} = V{DSD} x C{DSD} x B{Da},"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("ZC{DSD}\tzjištěná cena skupiny dřevin v Kč,"));
    Line(QStringLiteral("V{DSD}\tvýměra zastoupené skupiny dřevin v m{H2},"));
    Line(QStringLiteral("C{DSD}\tcena v Kč/m{H2} pro příslušnou skupinu dřevin, věk, bonitní stupeň a zakmenění ") +
         FormatNumber(1, false, 1, 1.0) + QStringLiteral(","));
    if (sKp) {
      Line(QStringLiteral("B{Da}\tzakmenění porostu ve věku ke dni ocenění,"));
      Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
    } else {
      Line(QStringLiteral("B{Da}\tzakmenění porostu ve věku ke dni ocenění."));
    }
    Line(QString(), kParStandard);
  }
  if (sKp) {
    // The coefficient is handed over as 1.00, which is why the product for ZC below can do without
    // it.
    WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
    Line(QString());
  }
  BeginReportTableKeepRow(Section, 2, {800, 1600}, false);
  Line(QStringLiteral("Pol.\tskupina -\tstáří\tbonitní\tC{DSD}\tzakme-\tvýměra\tcena skupiny\t"),
       "\\pard\\tx600\\tx2400\\tx3200\\tqr\\tx4800\\tx5000\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\t") + UB(kUnitPerSquareMetre, Section) +
       QStringLiteral("\tnění\tporostu ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\tdřevin ") +
       UB(kUnitCrowns, Section) + QStringLiteral("\t}"));

  const TStandRows rows(L::Porost, L::kSloupecSkupina, Position, 0, kSimplifiedGroupCount);
  double totalPrice = 0, totalArea = 0;
  // The row numbers come from TStandRows, so this loop has no test for empty rows of its own.
  for (int r : rows.Rows()) {
    const int g = rows.Group(r);
    // The age is rounded to whole years, 34.6 to 35, and a negative one counts as 0. The site
    // class below is cut instead, 3.7 to 3.
    int a = int(std::trunc(RoundToDecimals(0, rows.Number(L::kSloupecStari, r))));
    if (a < 0)
      a = 0;
    const int s = int(std::trunc(rows.Number(L::kSloupecBonita, r)));
    const double Ba = RoundToDecimals(2, rows.Number(L::kSloupecZakmeneni, r));
    const double V = RoundToDecimals(2, rows.Number(L::kSloupecVymera, r));
    const double C = SimplifiedStandPricePerM2(g, a, s, Section);
    // C is the price at full stocking, 1.0, so Ba scales it down: 12.40 * 0.80 * 250 m2 = 2480.00.
    const double ZC = RoundToDecimals(2, C * Ba * V);
    Line(EscapeMarkupText(rows.Text(L::kSloupecCislo, r)) + QStringLiteral("\t{M") +
         WrapTextOnce(rows.GroupAndSpecies(r), 12, 1) + QStringLiteral("}\t{M") + QString::number(a) +
         QStringLiteral("}\t{M") + N(s, 0, 2) + QStringLiteral("}\t{M") + N(C, 2, 2) + QStringLiteral("}\t{M") +
         N(rows.Number(L::kSloupecZakmeneni, r), 2, 2) + QStringLiteral("}\t{M") +
         N(rows.Number(L::kSloupecVymera, r), 2, 0) + QStringLiteral("}\t{B") + M(ZC, 2) + QStringLiteral("}\t"));
    totalPrice += ZC;
    totalArea += V;
  }
  ZapisCelkem(totalArea, totalPrice, Section);
  return ApplyItemOwnershipShare(Position, totalPrice, L::Podil, Section);
}
