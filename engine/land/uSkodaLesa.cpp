/*
 * Computes the damage to a forest owner when timber production is withdrawn or restricted, and
 * writes the worked calculation into the report as it goes. Both public entry points run one
 * shared routine, which differs by a flag: the permanent case divides the yearly loss by 0.02, the
 * temporary case leaves it as a yearly amount. Data flows from the stored table of rents and areas
 * to an area-weighted rent, then to the rent of the whole forest, the restriction coefficient K,
 * the rounded damage and finally the ownership share. The exported helpers hold the rules for K
 * and for rounding, so other code can apply the same ones.
 */
#include "engine/land/uSkodaLesa.h"

#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

// Both messages are UTF-8 bytes, so they must be turned into text with QString::fromUtf8, as the
// throws below do.
const char kOmezeneVyssiNezObvykle[] = "Omezené plnění produkční funkce je vyšší než plnění obvyklé !";
const char kObvyklePlneniNulove[] = "Obvyklé plnění produkční funkce je nulové !";

namespace {

using namespace ReportNotation;
using L = TSkodaRozvrzeni;

// One tolerance serves two purposes: comparing the two fulfilments and absorbing floating-point
// noise before the damage is rounded up.
constexpr double kTolerance = 1e-6;
// RTF paragraph settings: \pard clears earlier tab stops, \tx sets one in twips, and \tqr makes
// the next one right-aligned. The tabs in the lines written below must match these stops in number
// and order.
constexpr char kParLegendEnd[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kParHeader[] = "\\pard\\tx600\\tqr\\tx5000\\tqr\\tx6000\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParRent[] = "\\pard\\tx600\\f0 ";
constexpr char kParValues2[] = "\\pard\\tx3600\\f0 ";

// The text trimmed, one trailing Char removed, trimmed again.
QString TrimTrailingChar(const QString &Text, QChar Char) {
  // The first trim matters because a sum may end in a line break after its last plus sign; without
  // it the plus would not be the last character.
  QString t = Text.trimmed();
  if (t.endsWith(Char))
    t.chop(1);
  return t.trimmed();
}

// Report lines and results are produced in the same pass, so the order of the statements is also
// the order of the printed page.
double ForestDamage(int Position, bool Permanent, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  TVAIOEngine &e = DM->IOEngine;
  const int g = CalcPrecision;

  WriteItemHeading(Section, QString(), false);
  if (Permanent)
    Line(QStringLiteral("Škoda z trvalého odnětí nebo trvalého omezení plnění produkční funkce se jednorázově "
                        "vypočte podle vzorce "));
  Line(QString());
  if (Permanent) {
    Line(QStringLiteral("\t            r x (1 - K)"));
    Line(QStringLiteral("\tS1 = ———————"));
    Line(QStringLiteral("\t               0.02"));
  } else {
    Line(QStringLiteral("\tS2 = r x (1 - K)"));
  }
  Line(QString());
  Line(QStringLiteral("kde"));
  Line(QString());
  Line(Permanent ? QStringLiteral("S1\t= škoda z trvalého odnětí nebo trvalého omezení plnění produkční funkce,")
                 : QStringLiteral("S2\t= roční škoda z dočasného odnětí nebo dočasného omezení plnění produkční "
                                  "funkce,"));
  Line(QStringLiteral("r\t= celková upravená potenciální renta z lesa,"));
  Line(QStringLiteral("K\t= koeficient rozsahu omezení.\r"), kParLegendEnd);
  Line(QString());
  Line(QStringLiteral("pol.\tpopis\tSLT\trenta r\tvýměra SLT"), kParHeader);
  Line(QStringLiteral("{Učíslo\t\t\t") + UB(kUnitPerSquareMetre, Section) + u'\t' + UB(kUnitSquareMetre, Section) +
       QStringLiteral("\t}"));

  const int rows = StoredListCount(e, L::Tabulka.Ident, 0);
  double sumRentArea = 0, sumArea = 0;
  QString t1, t2;
  int used = 0;
  // Row 0 is not read; the data starts at row 1.
  for (int r = 1; r < rows; ++r) {
    const QString slt = e.ReadText(L::Tabulka.Ident, QString(), L::kSloupecSLT, r);
    // A row without an SLT is left out of the printout, both sums and the count that places the
    // line breaks.
    if (slt.isEmpty())
      continue;
    ++used;
    // Rounding comes before multiplying, so the sums use the same values that are passed on for
    // printing.
    const double ri = RoundToDecimals(2, e.ReadDouble(L::Tabulka.Ident, 0, L::kSloupecRenta, r));
    const double ai = RoundToDecimals(2, e.ReadDouble(L::Tabulka.Ident, 0, L::kSloupecVymera, r));
    sumRentArea += ri * ai;
    sumArea += ai;
    Line(EscapeMarkupText(e.ReadText(L::Tabulka.Ident, QString(), L::kSloupecCislo, r)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(e.ReadText(L::Tabulka.Ident, QString(), L::kSloupecPopis, r)), 45, 1) +
         QStringLiteral("\t{M") + EscapeMarkupText(slt) + QStringLiteral("}\t{M") + N(ri, 2, 2) +
         QStringLiteral("}\t{M") + N(ai, 2, 0) + u'}');
    t1 += M(ri, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(ai, 2, 0) + U(kUnitSquareMetre, Section) +
          QStringLiteral(" + ");
    // The rent products break after every third term, the shorter area terms after every fourth.
    if (used % 3 == 0)
      t1 += QStringLiteral("\r\t  ");
    t2 += N(ai, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" + ");
    if (used % 4 == 0)
      t2 += QStringLiteral("\r\t  ");
  }
  Line(QString());
  Line(QString(), kParRent);

  // Mean rent weighted by area: 4.00 on 100 m2 and 7.00 on 200 m2 give 1800 / 300 = 6.00. A zero
  // total area gives rent 0 instead of a division by zero.
  const double rUpr = sumArea != 0 ? RoundToDecimals(g + 2, sumRentArea / sumArea) : 0;
  if (sumArea != 0)
    Line(QStringLiteral("r{Dupr} =\t(") + TrimTrailingChar(t1, u'+') + QStringLiteral(") /\r\n\t(") +
         TrimTrailingChar(t2, u'+') + QStringLiteral(") = {B") + M(rUpr, g + 2) + U(kUnitPerSquareMetre, Section) + u'}');
  else
    Line(QStringLiteral("r{Dupr} =\t") + M(0, 2) + U(kUnitPerSquareMetre, Section));

  // The forest's own area is a separate field, not the sum of the table's areas; the table
  // supplies only the weights.
  const double a = RoundToDecimals(2, ReadFieldNumber(e, L::VymeraLesa));
  const double rent = rUpr * a;
  Line(QString(), kParValues2);
  Line(QStringLiteral("Výměra lesa\t{B") + N(a, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral("}\r"));
  Line(QStringLiteral("r = ") + M(rUpr, g + 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(a, 2, 2) +
       U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") + M(rent, g + 2) + U(kUnitCrowns, Section) + u'}');

  const double usual = ReadFieldNumber(e, L::ObvyklePlneni);
  const double restricted = ReadFieldNumber(e, L::OmezenePlneni);
  Line(QString(), kParValues2);
  Line(QStringLiteral("Obvyklé plnění produkční funkce\t{B") + N(usual, 2, 2) + u'}');
  Line(QStringLiteral("Omezené plnění produkční funkce\t{B") + N(restricted, 2, 2) + u'}');
  // Throws when the fulfilments are unusable, and the exception leaves this function, so no damage
  // is returned.
  const double k = ForestRestrictionCoefficient(usual, restricted);
  Line(QString(), kParRent);
  Line(QStringLiteral("K = ") + N(restricted, 2, 2) + QStringLiteral(" / ") + N(usual, 2, 2) + QStringLiteral(" = {B") +
       N(k, 2, 2) + QStringLiteral("}\r"));

  // With rent 1000 and K 0.75 the yearly loss is 250; the permanent damage is 250 / 0.02 = 12500.
  const double damage = RoundDamageUp(Permanent ? rent * (1 - k) / 0.02 : rent * (1 - k));
  if (Permanent)
    Line(QStringLiteral("S1 = ") + M(rent, g + 2) + U(kUnitCrowns, Section) + QStringLiteral(" x ( 1 - ") + N(k, 2, 2) +
         QStringLiteral(" ) / 0.02 = {B") + M(damage, 2) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
  else
    Line(QStringLiteral("S2 = ") + M(rent, g + 2) + U(kUnitCrowns, Section) + QStringLiteral(" x (1 - ") + N(k, 2, 2) +
         QStringLiteral(") = {B") + M(damage, 2) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
  // The share is applied to the damage already rounded up to whole crowns.
  return ApplyItemOwnershipShare(Position, damage, L::Podil, Section);
}

} // namespace

double ForestRestrictionCoefficient(double Usual, double Restricted) {
  // A usual fulfilment of 0 would let the whole rent count, and a
  // restricted one above it would make the damage 0: both are typing
  // errors, not a forest.
  if (Usual == 0)
    throw Exception(QString::fromUtf8(kObvyklePlneniNulove));
  if (RestrictedAboveUsual(Usual, Restricted))
    throw Exception(QString::fromUtf8(kOmezeneVyssiNezObvykle));
  // The cap catches a restricted value above the usual one by less than the tolerance; otherwise K
  // would pass 1 and the damage would turn negative.
  return std::min(Restricted / Usual, 1.0);
}

bool RestrictedAboveUsual(double Usual, double Restricted) { return Restricted - Usual > kTolerance; }

// Rounds up to a whole number unless the value lies within the tolerance of one: 100.2 becomes
// 101, but 100.0000004 stays 100 and is not raised by a calculation residue.
double RoundDamageUp(double Damage) {
  const double whole = std::round(Damage);
  return std::fabs(Damage - whole) <= kTolerance ? whole : std::ceil(Damage);
}

double ForestDamagePermanent(int Position, const TDataOddilu &Section) { return ForestDamage(Position, true, Section); }
double ForestDamageTemporary(int Position, const TDataOddilu &Section) { return ForestDamage(Position, false, Section); }

// Each key must stay paired with its own formula, as the two results differ by a factor of 50
// before rounding.
void RegisterForestDamageWriters() {
  RegisterItemWriter(TItemWriter::ForestDamagePermanent, ForestDamagePermanent);
  RegisterItemWriter(TItemWriter::ForestDamageTemporary, ForestDamageTemporary);
}
