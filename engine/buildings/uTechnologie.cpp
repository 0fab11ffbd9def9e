/*
 * Adds the value of technological equipment to a building price and prints it as a table.
 * ReadCountingRows collects the usable rows from the item table that is currently open;
 * PriceTechnologicalEquipment then writes the explanation, prices row after row and returns the
 * building price raised by the total. Reading comes before any output, because an empty list must
 * leave the report untouched.
 */
#include "engine/buildings/uTechnologie.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTechnologieRozvrzeni.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <vector>

namespace {

using namespace ReportNotation;

// The equipment name starts at the stop 600; cost, wear and price are right-aligned at 5800, 7200
// and 8600.
constexpr char kRowPrefix[] = "\\pard\\tx600\\tqr\\tx5800\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// The explanation block of the equipment among the numbered blocks.
constexpr int kEquipmentBlock = 3;
constexpr int kEquipmentAnnexRef = 12;
constexpr int kNameWrap = 40;

using L = TTechnologieRozvrzeni;

// One row of the equipment grid. Wear is in percent, and Note holds compressed rich text that is
// unpacked only when printed.
struct TEquipmentRow {
  QString Number;
  QString Name;
  double Cost = 0;
  double Wear = 0;
  QByteArray Note;
};

std::vector<TEquipmentRow> ReadCountingRows() {
  TVAIOEngine &e = DM->IOEngine;
  std::vector<TEquipmentRow> rows;
  const int ident = L::Tabulka.Ident;
  const int count = StoredListCount(e, ident, 0);
  // Row 0 is passed over, so a stored count of 0 or 1 yields no rows.
  for (int r = 1; r < count; ++r) {
    TEquipmentRow row;
    row.Name = e.ReadText(ident, QString(), L::kSloupecNazev, r);
    row.Cost = e.ReadDouble(ident, 0, L::kSloupecNaklady, r);
    // Dropping blank rows here also decides whether the equipment appears in the report at all,
    // since the caller tests for an empty list.
    if (row.Name.isEmpty() && row.Cost == 0)
      continue;
    row.Number = e.ReadText(ident, QString(), L::kSloupecCislo, r);
    row.Wear = e.ReadDouble(ident, 0, L::kSloupecOpotrebeni, r);
    row.Note = e.ReadString(ident, QByteArray(), L::kSloupecPopis, r);
    rows.push_back(row);
  }
  return rows;
}

// Kp multiplies the equipment only while the building's price carries it.
bool KpPeriod(const TDataOddilu &Section) { return IsDecreeBetween295of1995And441of2013(Section); }

} // namespace

double PriceTechnologicalEquipment(double Price, double Kp, const TDataOddilu &Section) {
  const std::vector<TEquipmentRow> rows = ReadCountingRows();
  if (rows.empty())
    return Price;

  Line(QString());
  Line(QStringLiteral("{BTechnologické zařízení}"), AddKeepWithNext(kParStandard));
  Line(QString());
  if (FirstUseOrReferComputation(kEquipmentBlock, QStringLiteral("technologického zařízení"), kParColumns)) {
    QString text = QStringLiteral("K ceně stavby se dále podle {G§\u00a0") +
                   GetAnnexNumber(Section, kEquipmentAnnexRef) +
                   QStringLiteral("} připočte cena technologického zařízení určujícího účel užití stavby, ") +
                   QStringLiteral("zjištěná podle výše nákladů na jeho pořízení, snížená o jeho opotřebení");
    // The sentence has to mention Kp in the same period in which its line is printed below.
    if (KpPeriod(Section))
      text += QStringLiteral(" a upravená koeficientem prodejnosti K{Dp} stavby");
    Line(text + QStringLiteral(".\r"), kParStandard);
  }
  if (KpPeriod(Section))
    Line(QStringLiteral("K{Dp} = ") + N(Kp, CalcPrecision + 2, 2) + QStringLiteral("\tkoeficient prodejnosti\r"),
         kParColumns);

  BeginReportTableKeepRow(Section, 2, {1600}, false);
  Line(QStringLiteral("Pol.\ttechnologické zařízení\tpořizovací\topotřebení\tcena tech.\t"), kRowPrefix);
  Line(QStringLiteral("{Učíslo\t\tnáklady ") + UB(0, Section) + QStringLiteral("\t") + UB(7, Section) +
       QStringLiteral("\tzařízení ") + UB(0, Section) + QStringLiteral("\t}"));
  double total = 0;
  for (const TEquipmentRow &row : rows) {
    // Kp is multiplied in without asking for the period, so outside it the caller must pass 1. A
    // cost of 200000 with 30 % wear and Kp 0.9 gives 70 x 200000 / 100 x 0.9 = 126000.
    const double price = RoundToDecimals(2, (100 - row.Wear) * row.Cost / 100 * Kp);
    Line(EscapeMarkupText(row.Number) + QStringLiteral("\t") + WrapTextOnce(EscapeMarkupText(row.Name), kNameWrap, 1) +
             QStringLiteral("\t{M") + M(row.Cost, 2) + QStringLiteral("}\t{M") + N(row.Wear, 2, 0) +
             QStringLiteral("}\t{B") + M(price, 2) + QStringLiteral("}\t"),
         kRowPrefix);
    if (!row.Note.isEmpty()) {
      QByteArray note;
      DecompressText(row.Note, note);
      WriteUserRichText(note, true);
    }
    // The rounded row prices are summed, so the total agrees with the printed column; the rounding
    // after the loop clears the binary remainder of the additions.
    total += price;
  }
  total = RoundToDecimals(2, total);
  BeginReportTable(Section, 2, {1600});
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Cena zařízení celkem\t{B") + M(total, 2) + QStringLiteral("}\t"), kParPriceLine);
  EndReportTable();
  Line(QString(), kParStandard);

  const double result = Price + total;
  Line(QStringLiteral("Cena stavby s technologickým zařízením\t") + M(Price, 2) + U(0, Section) +
           QStringLiteral(" + ") + M(total, 2) + U(0, Section) + QStringLiteral(" = {B") + M(result, 2) +
           U(0, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  return result;
}
