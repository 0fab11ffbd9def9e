/*
 * Prices stands growing outside forest land, in three writers that also produce the report text.
 * Each row's price is one product of area, share, a price per m2 looked up by group, site class
 * and age, and a set of coefficients that the decree selects. The first two writers read their
 * rows through NactiRadek; the third has a layout of its own and fills the same struct itself.
 * Rows with an age below the table are refused before anything is written for them. Item fields
 * are read from the shared engine once OpenItemTable has run, and the helpers for coefficients
 * write their report lines as they calculate.
 */
#include "engine/vegetation/uNelesniPorost.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/vegetation/uRadkyPorostu.h"
#include "engine/vegetation/uTabulkyLesa.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"

#include <cmath>

using namespace ReportNotation;

namespace {

using L = TLes2Rozvrzeni;

constexpr char kParF[] = "\\pard\\tx1200\\tx4000\\f0 ";
// RTF tab stops in twips; tqr makes the stop after it right-aligned. The heading and row lines
// have to hold their tabs in the same order, and some columns are left empty by two tabs in a row.
constexpr char kParT[] =
    "\\pard\\tx600\\tx2400\\tx3200\\tx4000\\tx4800\\tqr\\tx6400\\tqr\\tx8000\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// Gives the engine held by the data module, the one from which the item's own fields are read. DM
// must exist by the time a writer is called.
TVAIOEngine &Engine() { return DM->IOEngine; }

struct TRadek {
  QString Cislo;
  int g = 0, a = 0, s = 0, u = 0;
  // Stocking, area in m2 and share as a fraction. The member P is the share, while the local P in
  // the functions below is the number of decimals of the calculation, so r.P and P often meet in
  // one expression. Z stays 0 where the layout has no stocking.
  double Z = 0, V = 0, P = 0;
};

// Reads a row in the layout of stands on non-forest land. The rotation is taken as entered,
// without limits by species group.
TRadek NactiRadek(const TStandRows &Rows, int Row) {
  TRadek r;
  r.Cislo = Rows.Text(L::kSloupecCislo, Row);
  r.g = Rows.Group(Row);
  // The age is cut to whole years without rounding: 15.7 counts as 15.
  r.a = int(std::trunc(Rows.Number(L::kSloupecStari, Row)));
  r.s = int(std::trunc(Rows.Number(L::kSloupecBonita, Row)));
  r.Z = RoundToDecimals(2, Rows.Number(L::kSloupecZakmeneni, Row));
  r.u = int(std::trunc(Rows.Number(L::kSloupecObmyti, Row)));
  r.V = RoundToDecimals(2, Rows.Number(L::kSloupecVymera, Row));
  // The share is rounded to two decimals after the division, so 33.33 % enters the product as
  // 0.33.
  r.P = RoundToDecimals(2, Rows.Number(L::kSloupecPodil, Row) / 100);
  return r;
}

// The stand price tables have no row below the age -9: such a row is
// refused with a warning that names it.
bool VekVTabulce(const TRadek &r, int Position) {
  // The lowest age in the table is itself still priced. Only the lower end is tested here.
  if (r.a >= kLowestStandPriceAge)
    return true;
  WarnAboutItem(QStringLiteral("Stáří %1 let řádku ").arg(r.a) + r.Cislo +
                    QStringLiteral(" je mimo tabulku cen porostů, řádek se neoceňuje !"),
                tzChyba, Position);
  // Callers skip the row on false before writing its table, so a refused row leaves a warning but
  // no line in the report and nothing in the total.
  return false;
}

// C_lp rounded to 2 decimals and SSB of a row, with their lines.
void CenaASrovnavaciBonita(const TRadek &r, double &Clp, double &Ssb, const QString &Symbol,
                           const TDataOddilu &Section) {
  // Groups up to 5 read price table 1 and the others table 2; within the table the column follows
  // from group and site class and the row from the age. The price is rounded before use, so the
  // product is built from the figure shown in the report.
  Clp = RoundToDecimals(2, StandPricePerM2(r.g <= 5 ? 1 : 2, StandPriceColumn(r.g, r.s), r.a, Section));
  Line(Symbol + QStringLiteral(" = {B") + M(Clp, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral("}"));
  // The coefficient depends on the species group and the decree alone, not on the age or the site
  // class of the row.
  Ssb = ComparativeSiteClassCoefficient(r.g, Section);
  Line(QStringLiteral("SSB{Dsd} = {B") + N(Ssb, 2, 2) + QStringLiteral("}"));
}

// K_v for the row, with the yearly step k chosen by the caller. With age 40 and rotation 100 a
// step of 0.005 gives 1 - 0.005 x 60 = 0.70 and a step of 0.004 gives 0.76. From the rotation on
// it is 1. Either way a line is written, so call it once per row.
double KoeficientVeku(const TRadek &r, double k) {
  const int P = CalcPrecision;
  if (r.a < r.u) {
    double kv = RoundToDecimals(P, 1 - k * (r.u - r.a));
    // Reached when the years missing to the rotation exceed 1 / k, for instance more than 200 with
    // a step of 0.005. The row stays in the report, but its price becomes 0.
    if (kv < 0) {
      WarnAboutCurrentItem(QStringLiteral("Koeficient K{v} řádku ") + r.Cislo +
                               QStringLiteral(" vychází záporný, řádek se oceňuje s koeficientem 0 !"),
                           tzVarovani);
      kv = 0;
    }
    Line(QStringLiteral("K{Dv} = 1 - ") + N(k, 3, 2) + QStringLiteral(" x (") + N(r.u, 0, 2) + QStringLiteral(" - ") +
         N(r.a, 0, 2) + QStringLiteral(") = {B") + N(kv, P, 2) + QStringLiteral("}"));
    return kv;
  }
  Line(QStringLiteral("K{Dv} = {B") + FormatNumber(2, false, 2, 1.0) + QStringLiteral("}"));
  return 1;
}

// Writes the line of K_p and returns its value. The first writers call it once per row, the one
// for non-forest stands once for the whole item.
double ZapisKp(const TDataOddilu &Section) {
  return WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
}

// Common opening of the explanation. It ends by switching to the indented paragraph, in which the
// caller has to write the formula next, before Legenda.
void ZacatekVysvetleni(int Kind, const TDataOddilu &Section) {
  Line(QStringLiteral("Výpočet ceny lesního porostu na nelesním pozemku podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, Kind) +
           QStringLiteral("}. Cena jednotlivých skupin dřevin se zjistí podle vzorce"),
       kParColumns);
  Line(QString(), kParIndent);
}

// The legend's lines that both writers share, up to C_lp.
void Legenda(const QString &A, const QString &S) {
  Line(QStringLiteral("kde"), kParLegend);
  Line(S + QStringLiteral("\tcena skupin dřevin,"));
  Line(QStringLiteral("V{Dlp}\tvýměra lesního porostu,"));
  Line(QStringLiteral("P{Dsd}\tpodíl skupiny dřevin v lesním porostu,"));
  Line(QStringLiteral("Z{Dlp}\tzakmenění lesního porostu,"));
  Line(QStringLiteral("C{Dlp}\tcena lesní porostu v Kč/m{H2}, pro jehličnaté porosty uvedená v tabulce 2, pro "
                      "listnaté porosty uvedená v tabulce 3 přílohy č.\u00a0") +
       A + QStringLiteral(","));
}

} // namespace

// Prices the stand for the whole area of each row, not per m2. The oldest decrees use five
// factors; those later than 295/1995 add K_p, from 540/2002 on K_v joins, and from 3/2008 on also
// K_sv for an item flagged in Trvaly. The explanation and the calculation test the decree
// separately, so a changed boundary has to be moved in both.
double PriceForestStandOnNonForestLandByDecree(int Position, const TDataOddilu &Section) {
  // The tests run from the newest decree down, and that order matters: a decree later than
  // 325/2002 is also later than 295/1995 and would otherwise get annex 27 instead of 30.
  const QString A = IsDecreeAtLeast(Section, kDecree3of2008)       ? QStringLiteral("32")
                    : IsDecreeLaterThan(Section, kDecree325of2002) ? QStringLiteral("30")
                    : IsDecreeLaterThan(Section, kDecree295of1995) ? QStringLiteral("27")
                                                                   : QStringLiteral("26");
  const QString S = IsDecreeAtLeast(Section, kDecree3of2008) ? QStringLiteral("ZC{DSD}") : QStringLiteral("C{Dsd}");
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  // The flag is read only from 3/2008 on; for earlier decrees the item counts as not flagged,
  // whatever the field holds. The read comes after OpenItemTable, which selects the item.
  const bool trvaly = IsDecreeAtLeast(Section, kDecree3of2008) && ReadFieldChecked(Engine(), L::Trvaly);
  WriteItemHeading(Section, QString(), false);

  const int P = CalcPrecision;
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("porostu"), kParF)) {
    ZacatekVysvetleni(kind, Section);
    if (!IsDecreeLaterThan(Section, kDecree295of1995))
      Line(QStringLiteral("C{Dsd} = V{Dlp} x P{Dsd} x Z{Dlp} x C{Dlp} x SSB{Dsd},"));
    else if (IsDecreeEarlierThan(Section, kDecree540of2002))
      Line(QStringLiteral("C{Dsd} = V{Dlp} x P{Dsd} x Z{Dlp} x C{Dlp} x SSB{Dsd} x K{Dp},"));
    else if (IsDecreeEarlierThan(Section, kDecree3of2008))
      Line(QStringLiteral("C{Dsd} = V{Dlp} x P{Dsd} x Z{Dlp} x C{Dlp} x SSB{Dsd} x K{Dv} x K{Dp},"));
    else if (trvaly)
      Line(QStringLiteral("ZC{DSD} = V{DLP} x P{DSD} x Z{DLP} x C{DLP} x SSB{DSD} x K{Dv} x K{Dp} x K{Dsv},"));
    else
      Line(QStringLiteral("ZC{DSD} = V{DLP} x P{DSD} x Z{DLP} x C{DLP} x SSB{DSD} x K{Dv} x K{Dp},"));
    Legenda(A, S);
    if (IsDecreeLaterThan(Section, kDecree295of1995)) {
      Line(QStringLiteral("SSB{Dsd}\tsoučinitel srovnávací bonity skupiny dřevin uvedený v tabulce 1 přílohy "
                          "č.\u00a0") +
           A + QStringLiteral(","));
      if (IsDecreeLaterThan(Section, kDecree325of2002))
        Line(QStringLiteral("K{Dv}\tvěkový koeficient lesního porostu,"));
      // The legend ends with K_sv when the item is flagged and with K_p otherwise, hence the two
      // endings with a full stop.
      if (trvaly) {
        Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti,"));
        Line(QStringLiteral("K{Dsv}\tkoeficient sadovnického významu."));
      } else {
        Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
      }
    } else {
      Line(QStringLiteral("SSB{Dsd}\tsoučinitel srovnávací bonity skupiny dřevin uvedený v tabulce 1 přílohy "
                          "č.\u00a0") +
           A + QStringLiteral("."));
    }
    Line(QString());
  }

  // 1 leaves the product unchanged for items without the flag.
  double ksv = 1;
  if (trvaly) {
    const int index = ReadFieldInteger(Engine(), L::Ksv);
    ksv = NonForestStandClassValue(index);
    // 0 is taken as the sign of a class outside the list. The calculation goes on after the
    // warning, so the report is still complete, but each row comes out at 0.
    if (ksv == 0)
      WarnAboutItem(QStringLiteral("Třída sadovnického významu (%1) není v seznamu tříd, porost se oceňuje s "
                                   "koeficientem K{sv} = 0 !")
                        .arg(index),
                    tzChyba, Position);
    Line(QStringLiteral("Sadovnický význam{B\t") + EscapeMarkupText(ReadFieldText(Engine(), L::Ksv)) +
             QStringLiteral("}"),
         kParF);
    Line(QStringLiteral("K{Dsv} = {B") + N(ksv, 2, 2) + QStringLiteral("}\tkoeficient sadovnického významu\r"));
  }

  const TStandRows rows(L::Porost, L::kSloupecSkupina, Position);
  // Decides the look of the table: later than 325/2002 the rotation has its own column and the
  // figures are formatted from the numbers; before, the column is empty and the text is shown as
  // typed.
  const bool po325 = IsDecreeLaterThan(Section, kDecree325of2002);
  double total = 0;
  for (int row : rows.Rows()) {
    const TRadek r = NactiRadek(rows, row);
    // Has to come before the table is opened, since a skipped row would otherwise leave it
    // unfinished.
    if (!VekVTabulce(r, Position))
      continue;
    BeginReportTableKeepRow(Section, 2, {800}, false);
    Line(QStringLiteral("Pol.\tskupina -\tstáří\tbonitní\tzakme-\t") + (po325 ? QStringLiteral("obmýtí") : QString()) +
             QStringLiteral("\t\tvýměra\tpodíl\t"),
         kParT);
    Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\tnění\t\t\tpozemku ") + UB(kUnitSquareMetre, Section) +
         QStringLiteral("\t") + UB(kUnitPercent, Section) + QStringLiteral("\t}"));
    // The shared start of both row variants. It ends inside an open brace, so whatever is appended
    // must begin with the age and then close that brace.
    const QString zacatek = EscapeMarkupText(r.Cislo) + QStringLiteral("\t{M") +
                            WrapTextOnce(rows.GroupAndSpecies(row), 12, 1) + QStringLiteral("}\t{M");
    if (po325)
      Line(zacatek + N(r.a, 0, 2) + QStringLiteral("}\t{M") + N(r.s, 0, 2) + QStringLiteral("}\t{M") + N(r.Z, 2, 2) +
           QStringLiteral("}\t{M") + N(r.u, 0, 2) + QStringLiteral("}\t\t{M") +
           N(rows.Number(L::kSloupecVymera, row), 2, 0) + QStringLiteral("}\t{M") +
           N(rows.Number(L::kSloupecPodil, row), 2, 0) + QStringLiteral("}\t"));
    else
      Line(zacatek + EscapeMarkupText(rows.Text(L::kSloupecStari, row)) + QStringLiteral("}\t{M") +
           EscapeMarkupText(rows.Text(L::kSloupecBonita, row)) + QStringLiteral("}\t{M") +
           EscapeMarkupText(rows.Text(L::kSloupecZakmeneni, row)) + QStringLiteral("}\t\t\t{M") +
           N(rows.Number(L::kSloupecVymera, row), 2, 0) + QStringLiteral("}\t{M") +
           EscapeMarkupText(rows.Text(L::kSloupecPodil, row)) + QStringLiteral("}\r"));
    EndReportTable();
    if (po325)
      Line(QString());

    double clp = 0, ssb = 0;
    CenaASrovnavaciBonita(r, clp, ssb, QStringLiteral("C{Dlp}"), Section);
    const QString u2 = U(kUnitSquareMetre, Section), u5 = U(kUnitPerSquareMetre, Section);
    double c = 0;
    if (IsDecreeLaterThan(Section, kDecree295of1995)) {
      // Called before the branches because both products below use K_p and its line belongs above
      // them. The decrees in the last branch do not know the coefficient and get no line.
      const double kp = ZapisKp(Section);
      Line(QString());
      if (IsDecreeEarlierThan(Section, kDecree540of2002)) {
        Line(QString());
        // The product is rounded once, at the end. An area of 1000 m2, a share of 0.5, a stocking
        // of 0.9, a price of 20 and SSB = 0.8 give 7200 with K_p = 1.
        c = RoundToDecimals(2, r.V * r.P * r.Z * clp * ssb * kp);
        Line(QStringLiteral("C{Dsd} = ") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P, P, 2) +
             QStringLiteral(" x ") + N(r.Z, P, 2) + QStringLiteral(" x ") + M(clp, 2) + u5 + QStringLiteral(" x ") +
             N(ssb, 2, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") + M(c, 2) +
             U(kUnitCrowns, Section) + QStringLiteral("}\r"));
      } else {
        // The yearly step is 0.004 before 3/2008 and 0.005 from it on. On the example above an age
        // coefficient of 0.70 would bring 7200 down to 5040.
        const double kv = KoeficientVeku(r, IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.004 : 0.005);
        Line(QString());
        // K_sv enters the product under the same flag that puts it into the printed formula.
        c = RoundToDecimals(2, r.V * r.P * r.Z * clp * ssb * kv * kp * (trvaly ? ksv : 1.0));
        Line(S + QStringLiteral(" = ") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P, P, 2) +
             QStringLiteral(" x ") + N(r.Z, P, 2) + QStringLiteral(" x ") + M(clp, 2) + u5 + QStringLiteral(" x ") +
             N(ssb, 2, 2) + QStringLiteral(" x ") + N(kv, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) +
             (trvaly ? QStringLiteral(" x ") + N(ksv, P, 2) : QString()) + QStringLiteral(" = {B") + M(c, 2) +
             U(kUnitCrowns, Section) + QStringLiteral("}\r"));
      }
    } else {
      Line(QString());
      // The oldest formula: neither the age nor the saleability reduces the price, and the age
      // acts only through the price table.
      c = RoundToDecimals(2, r.V * r.P * r.Z * clp * ssb);
      Line(QStringLiteral("C{Dsd} = ") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P, P, 2) +
           QStringLiteral(" x ") + N(r.Z, P, 2) + QStringLiteral(" x ") + M(clp, 2) + u5 + QStringLiteral(" x ") +
           N(ssb, 2, 2) + QStringLiteral(" = {B") + M(c, 2) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    }
    total += c;
  }
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

double PriceForestStandOnNonForestLandStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const int P = CalcPrecision;
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("porostu"), kParF)) {
    ZacatekVysvetleni(kind, Section);
    Line(QStringLiteral("C{Dsd} = V{Dlp} x P{Dsd} x Z{Dlp} x C{Dlp} x SSB{Dsd} x K{Dv} x K{Dp},"));
    Legenda(QStringLiteral("28"), QStringLiteral("C{Dsd}"));
    Line(QStringLiteral("SSB{Dsd}\tsoučinitel srovnávací bonity skupiny dřevin uvedený v tabulce 1 přílohy "
                        "č.\u00a028,"));
    Line(QStringLiteral("K{Dv}\tvěkový koeficient lesního porostu,"));
    Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
    Line(QString(), kParF);
  }
  const TStandRows rows(L::Porost, L::kSloupecSkupina, Position);
  double total = 0;
  for (int row : rows.Rows()) {
    const TRadek r = NactiRadek(rows, row);
    // The same refusal as in the official writer: the row is left out of both the report and the
    // sum.
    if (!VekVTabulce(r, Position))
      continue;
    Line(QStringLiteral("pol.\tskupina -\tstáří\tbonitní\tzakme-\tobmýtí\t\tvýměra\tpodíl"), kParT);
    Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\tnění\t\t\t") + UB(kUnitSquareMetre, Section) +
         QStringLiteral("\t") + UB(kUnitPercent, Section) + QStringLiteral("}"));
    Line(EscapeMarkupText(r.Cislo) + QStringLiteral("\t{M") + WrapTextOnce(rows.GroupAndSpecies(row), 12, 1) +
         QStringLiteral("}\t{M") + EscapeMarkupText(rows.Text(L::kSloupecStari, row)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecBonita, row)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecZakmeneni, row)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecObmyti, row)) + QStringLiteral("} \t\t{M") +
         N(rows.Number(L::kSloupecVymera, row), 2, 0) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecPodil, row)) + QStringLiteral("}\r"));
    double clp = 0, ssb = 0;
    CenaASrovnavaciBonita(r, clp, ssb, QStringLiteral("C{Dlp}"), Section);
    // These two calls also write their lines, so their order is the order of K_v and K_p in the
    // report as well as in the product.
    const double kv = KoeficientVeku(r, 0.004);
    const double kp = ZapisKp(Section);
    Line(QString());
    const double c = RoundToDecimals(2, r.V * r.P * r.Z * clp * ssb * kv * kp);
    Line(QStringLiteral("C{Dsd} = ") + N(r.V, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" x ") +
         N(r.P, P, 2) + QStringLiteral(" x ") + N(r.Z, P, 2) + QStringLiteral(" x ") + M(clp, 2) +
         U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + N(ssb, 2, 2) + QStringLiteral(" x ") + N(kv, P, 2) +
         QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") + M(c, 2) + U(kUnitCrowns, Section) +
         QStringLiteral("}\r"));
    // Sums the rounded row prices; the ownership share is applied to the sum and not to the single
    // rows.
    total += c;
  }
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

// Covers three regimes. Before 460/2009 the stand is priced as a forest stand on non-forest land,
// with K_v, K_5 and K_p. From 460/2009 until before 441/2013 K_v drops out, and from 441/2013 on
// K_5 and K_p do too. The coefficients K_sv, K_z, K_5 and K_p belong to the item and are found
// once before the loop; the cover, the age and the table price vary by row.
double PriceNonForestStandByDecree(int Position, const TDataOddilu &Section) {
  using LN = TNelesniTrvalyRozvrzeni;
  TVAIOEngine &e = Engine();
  const int P = CalcPrecision;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  const int paragraf = ReadFieldInteger(e, LN::Paragraf);
  // From 460/2009 until before 387/2011 the item can carry its own paragraph, and 0 means that
  // none is set. Otherwise the kind of the item decides. The same key goes to the first-use test
  // and to the paragraph number, so the explanation and its reference belong together.
  const int key =
      paragraf != 0 && IsDecreeAtLeast(Section, kDecree460of2009) && IsDecreeEarlierThan(Section, kDecree387of2011)
          ? paragraf
          : kind;
  const bool lesni = IsDecreeEarlierThan(Section, kDecree460of2009);
  // Steers only the explanation. The calculation below asks instead whether the decree is earlier
  // than 441/2013, so both conditions need a look when K_5 or K_p changes.
  const bool sK5 = IsDecreeBetween295of1995And441of2013(Section);
  const QString S = lesni ? QStringLiteral("ZC{DSD}") : QStringLiteral("C{DSD}");
  // Index letters inserted into the symbols of area and price, so one set of lines serves both
  // wordings of the formula.
  const QString X = lesni ? QStringLiteral("LP") : QStringLiteral("NP");
  WriteItemHeading(Section, QString(), false);

  if (FirstUseOrReferPriceDerivation(key, QStringLiteral("porostu"), kParStandard)) {
    const QString priloha = GetAnnexNumber(Section, 25);
    Line((lesni ? QStringLiteral("Výpočet ceny lesního porostu na nelesním pozemku podle {G")
                : QStringLiteral("Výpočet ceny nelesního porostu podle {G")) +
             GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, key) +
             QStringLiteral("}. Cena jednotlivých skupin dřevin se zjistí podle vzorce"),
         kParColumns);
    Line(QString(), kParIndent);
    Line(S + QStringLiteral(" = V{D") + X + QStringLiteral("} x P{DSD} x C{D") + X + QStringLiteral("} x SSB{DSD} x ") +
         (lesni ? QStringLiteral("K{Dv} x ") : QString()) + (sK5 ? QStringLiteral("K{D5} x ") : QString()) +
         QStringLiteral("K{Dvp} x K{Dsv} x K{Dz}") + (sK5 ? QStringLiteral(" x K{Dp}") : QString()) +
         QStringLiteral(","));
    Line(QStringLiteral("kde"), kParLegend);
    Line(S + QStringLiteral("\tcena skupin dřevin,"));
    Line(QStringLiteral("V{D") + X + QStringLiteral("}\tvýměra porostu,"));
    Line(QStringLiteral("P{Dsd}\tpodíl skupiny dřevin v porostu,"));
    Line(QStringLiteral("C{D") + X +
         QStringLiteral("}\tcena porostu v Kč/m{H2}, pro jehličnaté porosty uvedená v tabulce č.\u00a02, pro "
                        "listnaté porosty uvedená v tabulce č.\u00a03 přílohy č.\u00a0") +
         priloha + QStringLiteral(","));
    Line(QStringLiteral("SSB{Dsd}\tsoučinitel srovnávací bonity skupiny dřevin uvedený v tabulce č.\u00a01 přílohy "
                        "č.\u00a0") +
         priloha + QStringLiteral(","));
    if (lesni)
      Line(QStringLiteral("K{Dv}\tvěkový koeficient lesního porostu,"));
    if (IsDecreeEarlierThan(Section, kDecree441of2013))
      Line(QStringLiteral("K{D5}\tpolohový koeficient,"));
    Line(QStringLiteral("K{Dvp}\tkoeficient vegetační pokryvnosti,"));
    Line(QStringLiteral("K{Dsv}\tkoeficient sadovnického významu,"));
    if (sK5) {
      Line(QStringLiteral("K{Dz}\tkoeficient typu zeleně,"));
      Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
    } else {
      Line(QStringLiteral("K{Dz}\tkoeficient typu zeleně."));
    }
    Line(QString(), kParStandard);
  }

  double ksv = 0;
  // The field Ksv changes its meaning here. Before 441/2013 it holds a class whose coefficient is
  // looked up, and 0 means a class outside the list. From 441/2013 on the number in the field is
  // the coefficient itself and is taken without a check against the list.
  if (IsDecreeEarlierThan(Section, kDecree441of2013)) {
    const int trida = ReadFieldInteger(e, LN::Ksv);
    ksv = NonForestStandClassValue(trida);
    if (ksv == 0)
      WarnAboutItem(QStringLiteral("Třída sadovnického významu (%1) není v seznamu tříd, porost se oceňuje s "
                                   "koeficientem K{sv} = 0 !")
                        .arg(trida),
                    tzChyba, Position);
  } else {
    ksv = ReadFieldNumber(e, LN::Ksv);
  }
  Line(QStringLiteral("Sadovnický\rvýznam\t{B") + EscapeMarkupText(ReadFieldText(e, LN::Ksv)) + QStringLiteral("}"),
       "\\pard\\qj\\fi-1200\\li1200\\tx1200 ");
  Line(QStringLiteral("K{Dsv} = {B") + N(ksv, 2, 2) + QStringLiteral("}\tkoeficient sadovnického významu\r"));

  const int typ = ReadFieldInteger(e, LN::Kz);
  const double kz = GreeneryTypeCoefficient(typ, Section);
  // Membership in the list is asked for directly and not read from the coefficient, unlike the
  // class above. The calculation continues after the warning.
  if (!IsGreeneryTypeIndex(typ, Section))
    WarnAboutItem(QStringLiteral("Typ zeleně (%1) není v seznamu typů zeleně, porost se oceňuje s koeficientem K{z} = "
                                 "0 !")
                      .arg(typ),
                  tzChyba, Position);
  Line(QStringLiteral("Typ zeleně{B\t") + EscapeMarkupText(ReadFieldText(e, LN::Kz)) + QStringLiteral("}"));
  Line(QStringLiteral("K{Dz} = {B") + N(kz, 2, 2) + QStringLiteral("}\tkoeficient typu zeleně"));
  Line(QString(), kParColumns);

  // Both stay at 1 from 441/2013 on, and the product of that regime does not contain them.
  double k5 = 1, kp = 1;
  if (IsDecreeEarlierThan(Section, kDecree441of2013)) {
    const double poloha = ReadFieldNumber(e, LN::Poloha);
    // The coefficient is worked out and written first, then the entered value is checked; the
    // check returns nothing that the calculation uses.
    k5 = WritePositionCoefficientK5(Section, poloha);
    CheckPositionCoefficientK5(Section, Position, poloha);
    kp = ZapisKp(Section);
    Line(QString());
  }

  const TStandRows rows(LN::Porost, LN::kSloupecSkupina, Position);
  double total = 0;
  int counted = 0;
  const QString u2 = U(kUnitSquareMetre, Section), u5 = U(kUnitPerSquareMetre, Section);
  for (int row : rows.Rows()) {
    // Filled by hand because the columns belong to another layout than those in NactiRadek. Z is
    // left at 0, as this formula has the vegetation cover kvp in place of the stocking; a product
    // using r.Z here would be 0.
    TRadek r;
    r.Cislo = rows.Text(LN::kSloupecCislo, row);
    r.g = rows.Group(row);
    // Rounded to whole years before the cast, so 15.7 counts as 16 here, while NactiRadek takes it
    // as 15.
    r.a = int(std::trunc(RoundToDecimals(0, rows.Number(LN::kSloupecStari, row))));
    r.s = int(std::trunc(rows.Number(LN::kSloupecBonita, row)));
    const double kvp = RoundToDecimals(2, rows.Number(LN::kSloupecPokryvnost, row));
    r.u = int(std::trunc(rows.Number(LN::kSloupecObmyti, row)));
    r.V = RoundToDecimals(2, rows.Number(LN::kSloupecVymera, row));
    r.P = RoundToDecimals(2, rows.Number(LN::kSloupecPodil, row) / 100);
    if (!VekVTabulce(r, Position))
      continue;
    // Counted after the age test, so refused rows neither cause blank lines nor bring about the
    // total line at the end.
    if (counted++ > 0) {
      Line(QString(), kParStandard);
      Line(QString());
    }
    BeginReportTableKeepRow(Section, 2, {1600}, false);
    Line(QStringLiteral("Pol.\tskupina -\tstáří\tbonitní\tpokryv-\tobmýtí\tvýměra\tpodíl\t"),
         "\\pard\\tx600\\tx3200\\tx4000\\tx4800\\tx5600\\tqr\\tx8000\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\tnost\t\tporostu ") + UB(kUnitSquareMetre, Section) +
         QStringLiteral("\t") + UB(kUnitPercent, Section) + QStringLiteral("\t}"));
    Line(EscapeMarkupText(r.Cislo) + QStringLiteral("\t{M") + WrapTextOnce(rows.GroupAndSpecies(row), 24, 1) +
         QStringLiteral("}\t{M") + QString::number(r.a) + QStringLiteral("}\t{M") + N(r.s, 0, 2) +
         QStringLiteral("}\t{M") + N(rows.Number(LN::kSloupecPokryvnost, row), 2, 2) + QStringLiteral("}\t{M") +
         N(r.u, 0, 2) + QStringLiteral("} \t{M") + N(rows.Number(LN::kSloupecVymera, row), 2, 0) +
         QStringLiteral("}\t{M") + N(rows.Number(LN::kSloupecPodil, row), 2, 0) + QStringLiteral("}\t"));
    EndReportTable();
    Line(QString(), kParStandard);

    double c = 0, ssb = 0;
    // In this function c is the price per m2 from the table and cena the price of the row, whereas
    // the two writers above call the row price c.
    CenaASrovnavaciBonita(r, c, ssb, QStringLiteral("C{D") + X + QStringLiteral("}"), Section);
    double cena = 0;
    if (lesni) {
      // Only this regime knows the age coefficient. The step is fixed at 0.005 without a test for
      // 3/2008.
      const double kv = KoeficientVeku(r, 0.005);
      Line(QString(), kParColumns);
      // The longest product, with ten factors, rounded once at the end. The printed line lists
      // them in the same order and breaks before the result.
      cena = RoundToDecimals(2, r.V * r.P * c * ssb * kv * k5 * kvp * ksv * kz * kp);
      Line(QStringLiteral("ZC{DSD}\t= ") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P, P, 2) +
           QStringLiteral(" x ") + M(c, 2) + u5 + QStringLiteral(" x ") + N(ssb, 2, 2) + QStringLiteral(" x ") +
           N(kv, P, 2) + QStringLiteral(" x ") + N(k5, P, 2) + QStringLiteral(" x ") + N(kvp, P, 2) +
           QStringLiteral(" x ") + N(ksv, P, 2) + QStringLiteral(" x ") + N(kz, P, 2) + QStringLiteral(" x ") +
           N(kp, P + 2, 2) + QStringLiteral("\r\t= {B") + M(cena, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"));
    } else if (IsDecreeEarlierThan(Section, kDecree441of2013)) {
      Line(QString(), kParColumns);
      // The same product without K_v; the rotation of the row is still shown in the table but has
      // no effect on the price.
      cena = RoundToDecimals(2, r.V * r.P * c * ssb * k5 * kvp * ksv * kz * kp);
      Line(QStringLiteral("C{DSD} = ") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P, P, 2) +
           QStringLiteral(" x ") + M(c, 2) + u5 + QStringLiteral(" x ") + N(ssb, 2, 2) + QStringLiteral(" x ") +
           N(k5, P, 2) + QStringLiteral(" x ") + N(kvp, P, 2) + QStringLiteral(" x ") + N(ksv, P, 2) +
           QStringLiteral(" x ") + N(kz, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") +
           M(cena, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"));
    } else {
      Line(QString(), kParStandard);
      // An area of 500 m2, a share of 0.4, a price of 30, SSB = 1, a cover of 0.8, K_sv = 1.2 and
      // K_z = 0.5 give 500 x 0.4 x 30 x 0.8 x 1.2 x 0.5 = 2880.
      cena = RoundToDecimals(2, r.V * r.P * c * ssb * kvp * ksv * kz);
      // The share is shown as a percentage here, worked back from the rounded fraction, so an
      // entered 33.33 % appears as 33 %.
      Line(QStringLiteral("Cena skupiny dřevin\t") + N(r.V, 2, 0) + u2 + QStringLiteral(" x ") + N(r.P * 100, P, 0) +
               U(kUnitPercent, Section) + QStringLiteral(" x ") + M(c, 2) + u5 + QStringLiteral(" x ") + N(ssb, 2, 2) +
               QStringLiteral(" x ") + N(kvp, P, 2) + QStringLiteral(" x ") + N(ksv, P, 2) + QStringLiteral(" x ") +
               N(kz, P, 2) + QStringLiteral(" = {B") + M(cena, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
           kParPriceLine);
    }
    total += cena;
  }
  Line(QString(), kParStandard);
  // A total is written only when at least two rows were priced, since a single row's price already
  // is the total.
  if (counted > 1) {
    Line(QStringLiteral("Cena porostů celkem\t{B") + M(total, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return ApplyItemOwnershipShare(Position, total, LN::Podil, Section);
}
