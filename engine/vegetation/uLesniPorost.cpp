/*
 * Prices forest stands row by row and writes each step of the calculation into the report as it is
 * made. NactiRadek reads a row and clamps its rotation; the writer then derives the timber yield
 * price A_u, the culture cost c and the price per m2 H_a, applies the entered adjustment and
 * multiplies by area and share. H_a comes from one of three formulas, chosen by the age against
 * the rotation and by A_u against c. The official writer also switches formulas by decree, the
 * state-property writer does not. Helpers that return a coefficient write its line too, so the
 * order of calls is the order of the report.
 */
#include "engine/vegetation/uLesniPorost.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uDuvodyUprav.h"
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
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"

#include <cmath>

using namespace ReportNotation;

namespace {

using L = TLes1Rozvrzeni;

constexpr char kParF[] = "\\pard\\tx1200\\tx4000\\f0 ";
// Tab stops of the stand table, in twips. In RTF tqr right-aligns the stop that follows it, so the
// last four columns are right-aligned. The two heading lines and the row line share these stops: a
// tab added to one of them shifts its columns against the others.
constexpr char kParT[] =
    "\\pard\\tx600\\tx2400\\tx3200\\tx4000\\tx4800\\tqr\\tx6400\\tqr\\tx8000\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

QString Kp1() { return QStringLiteral("1.00"); }
// Writes the line of K_p and returns the value for the product, so the call has to stand where the
// line belongs in the report and must run once per row. The value 1 is handed over both as text
// and as a number.
double ZapisKp(const TDataOddilu &Section) {
  return WriteSaleabilityCoefficientKp(Section, Kp1(), QByteArray(), 1.0, 0);
}

// A coefficient that comes out negative takes the price of the row to 0;
// the valuer is told which row.
double NezapornyKoeficient(double K, const QString &Symbol, const QString &Radek) {
  // A result of exactly 0 passes without a warning; only a negative one is reported and replaced.
  if (K >= 0)
    return K;
  WarnAboutCurrentItem(QStringLiteral("Koeficient ") + Symbol + QStringLiteral(" řádku ") + Radek +
                           QStringLiteral(" vychází záporný, řádek se oceňuje s koeficientem 0 !"),
                       tzVarovani);
  return 0;
}

// K_v for age a and rotation u: 1 once the age reaches the rotation, otherwise 1 less k for each
// missing year. With u = 100 and a = 60 it is 1 - 0.004 x 40 = 0.84 before 3/2008 and 1 - 0.005 x
// 40 = 0.80 from it on. Radek serves only the warning.
double VekovyKoeficient(int a, int u, const QString &Radek, const TDataOddilu &Section) {
  const int P = CalcPrecision;
  if (u <= a) {
    // The value 1 gets a line just for the decrees from 540/2002 up to, but not including,
    // 460/2009, the same span in which ZapisVysvetleni puts K_v into the formula.
    if (IsDecreeAtLeast(Section, kDecree540of2002) && IsDecreeEarlierThan(Section, kDecree460of2009))
      Line(QStringLiteral("K{Dv} = {B") + FormatNumber(2, false, 2, 1.0) +
               QStringLiteral("}\tvěkový koeficient lesního porostu"),
           kParF);
    return 1;
  }
  const double k = IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.004 : 0.005;
  // Rounded before the test for a negative value, so the figure tested, printed and multiplied is
  // the same one. With k = 0.005 the result turns negative once more than 200 years are missing,
  // with 0.004 once more than 250 are.
  const double kv = NezapornyKoeficient(RoundToDecimals(P, 1 - k * (u - a)), QStringLiteral("K{v}"), Radek);
  // From 460/2009 on the line is left out when the rounded coefficient equals 1, as it then
  // changes nothing in the price.
  if (IsDecreeEarlierThan(Section, kDecree460of2009) || FloatsDiffer(kv, 1))
    Line(QStringLiteral("K{Dv} = 1 - ") + N(k, 3, 2) + QStringLiteral(" x (") + N(u, 0, 2) + QStringLiteral(" - ") +
             N(a, 0, 2) + QStringLiteral(") = {B") + N(kv, P, 2) +
             QStringLiteral("}\tvěkový koeficient lesního porostu"),
         kParF);
  return kv;
}

// Writes the formula and its legend when FirstUseOrReferPriceDerivation returns true; on false
// nothing more is added here. The calculation does not depend on this text, so a change of a
// formula in PriceForestStandByDecree has to be repeated here by hand.
void ZapisVysvetleni(int Kind, const TDataOddilu &Section) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("porostu"), kParF))
    return;
  // One flag governs both the formula and the legend, so that K_v and K_p are explained exactly
  // when the formula shows them.
  const bool sKv = IsDecreeAtLeast(Section, kDecree540of2002) && IsDecreeEarlierThan(Section, kDecree460of2009);
  Line(QStringLiteral("Výpočet ceny lesního porostu na lesním pozemku podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, Kind) +
           QStringLiteral("}. Základní cena H{Da} jednotlivých skupin dřevin se zjistí podle vzorce"),
       kParColumns);
  Line(QString(), kParIndent);
  Line(sKv ? QStringLiteral("H{Da} = [(A{Du} - c) x f{Da} + c] x B{Da} x K{Dv} x K{Dp},")
           : QStringLiteral("H{Da} = [(A{Du} - c) x f{Da} + c] x B{Da},"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("H{Da}\tcena skupiny dřevin ve věku ke dni ocenění,"));
  Line(QStringLiteral("A{Du}\tcena mýtní výtěže skupiny dřevin ve věku obmýtí u pro příslušný bonitní stupeň,"));
  Line(QStringLiteral("f{Da}\tvěkový hodnotový faktor pro obmýtí u, věk ke dni ocenění a příslušný bonitní stupeň,"));
  Line(QStringLiteral("c\tnáklady na zajištěnou kulturu,"));
  if (sKv) {
    Line(QStringLiteral("B{Da}\tzakmenění ve věku ke dni ocenění,"));
    Line(QStringLiteral("K{Dv}\tvěkový koeficient lesního porostu"));
    Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti"));
  } else {
    Line(QStringLiteral("B{Da}\tzakmenění ve věku ke dni ocenění."));
  }
  // The sentence on additions and deductions appears only for decrees later than 295/1995. Before
  // 540/2002 it also names K_p, because there K_p is applied after the adjustment and not within
  // the formula of H_a.
  if (IsDecreeLaterThan(Section, kDecree295of1995)) {
    Line(QString());
    const QString uvod = QStringLiteral("Základní cena H{Da} se dále upraví přirážkami a srážkami podle přílohy "
                                        "č.\u00a0") +
                         GetAnnexNumber(Section, 27);
    if (IsDecreeEarlierThan(Section, kDecree540of2002))
      Line(uvod + QStringLiteral(" se zdůvodněním a koeficientem K{Dp} z přílohy č.\u00a0") +
           GetAnnexNumber(Section, 18) + QStringLiteral("."));
    else
      Line(uvod + QStringLiteral(" se zdůvodněním."));
  }
  // Paragraph settings in RTF last until the next reset, so this empty line ends the legend's
  // indent and sets the tab stops for the coefficient lines that follow.
  Line(QString(), kParF);
}

// Counterpart of ZapisVysvetleni for the state-property writer. The formula carries K_v and K_p
// without asking for the decree; the section supplies just the legal reference and the paragraph
// number.
void ZapisVysvetleniMajetkuStatu(int Kind, const TDataOddilu &Section) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("porostu"), kParF))
    return;
  Line(QStringLiteral("Výpočet ceny lesního porostu na lesním pozemku podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, Kind) +
           QStringLiteral("}. Základní cena za m2 jednotlivých skupin dřevin se zjistí podle vzorce"),
       kParColumns);
  Line(QString(), kParIndent);
  Line(QStringLiteral("H{Da} = [(A{Du} - c) x f{Da} + c] x B{Da} x K{Dv} x K{Dp},"));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("H{Da}\tcena skupiny dřevin ve věku ke dni ocenění,"));
  Line(QStringLiteral("A{Du}\tcena mýtní výtěže skupiny dřevin ve věku obmýtí u pro příslušný bonitní stupeň,"));
  Line(QStringLiteral("f{Da}\tvěkový hodnotový faktor pro obmýtí u, věk ke dni ocenění a příslušný bonitní stupeň,"));
  Line(QStringLiteral("c\tnáklady na zajištěnou kulturu,"));
  Line(QStringLiteral("B{Da}\tzakmenění ve věku ke dni ocenění,"));
  Line(QStringLiteral("K{Dv}\tvěkový koeficient lesního porostu,"));
  Line(QStringLiteral("K{Dp}\tkoeficient prodejnosti."));
  Line(QString(), kParF);
}

// The values of one stand row that both writers read alike.
struct TRadek {
  int Row = 0;
  QString Cislo;
  // Group, age, site class and rotation as whole numbers. u keeps the rotation as entered,
  // uPouzite the one within the limits of the group; the calculation has to use uPouzite.
  int g = 0, a = 0, s = 0, u = 0, uPouzite = 0;
  double Ba = 0;
  // True when the entered rotation was moved to a limit; it switches on footnote 1 in the report.
  bool Mez = false;
};

TRadek NactiRadek(const TStandRows &Rows, int Row) {
  TRadek r;
  r.Row = Row;
  r.Cislo = Rows.Text(L::kSloupecCislo, Row);
  r.g = Rows.Group(Row);
  // The age is rounded to whole years and so 59.6 counts as 60, while the site class and the
  // rotation below are cut: 3.9 becomes 3. The cast then only changes the type of the age.
  r.a = int(std::trunc(RoundToDecimals(0, Rows.Number(L::kSloupecStari, Row))));
  r.s = int(std::trunc(Rows.Number(L::kSloupecBonita, Row)));
  r.Ba = RoundToDecimals(2, Rows.Number(L::kSloupecZakmeneni, Row));
  r.u = int(std::trunc(Rows.Number(L::kSloupecObmyti, Row)));
  // Keeps the rotation within the range of its species group before it reaches the price lookups.
  // With limits of 80 and 120 an entered 150 becomes 120 and Mez is set. std::clamp requires the
  // lower limit not to exceed the upper one, so the two limit functions must agree for each group.
  r.uPouzite = std::clamp(r.u, ForestGroupLowestRotation(r.g), ForestGroupHighestRotation(r.g));
  r.Mez = r.uPouzite != r.u;
  return r;
}

} // namespace

// Opens the age coefficient to other units. No stand row is at hand here, so the row label is
// empty, and the report line is written just as it is for a row.
double ForestStandAgeCoefficient(int Age, int Rotation, const TDataOddilu &Section) {
  return VekovyKoeficient(Age, Rotation, QString(), Section);
}

// The percentage in brackets is worked back from the coefficient: KU = 0.85 gives (0.85 - 1) x 100
// = -15. It therefore shows the adjustment after any cap, not the one entered. Two extra decimals
// are allowed for both figures.
void WriteForestStandAdjustmentCoefficient(double KU, const TDataOddilu &Section) {
  const int P = CalcPrecision;
  const double p = (KU - 1) * 100;
  Line(QStringLiteral("K{DU} = {B") + N(KU, P + 2, 2) + QStringLiteral("}\tkoeficient úprav (úprava ") +
           PlusSignIfPositive(p) + N(p, P + 2, 0) + U(kUnitPercent, Section) + QStringLiteral(")"),
       kParF);
}

// Values each row on its own and returns the sum after the ownership share. The steps per row are
// the table, the footnotes, the adjustment reasons, A_u, H_a, the adjusted H_au and the price. The
// decree tests inside are ranges in time, so a new decree falls into the newest branch unless a
// further test is added.
double PriceForestStandByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  ZapisVysvetleni(kind, Section);

  const int P = CalcPrecision;
  const TStandRows rows(L::Porost, L::kSloupecSkupina, Position);
  double total = 0;
  int counted = 0;
  TSeznamUpravy reasons;
  for (int row : rows.Rows()) {
    // Blank lines go between stands and not before the first one. The counter also decides later
    // whether a total line is needed.
    if (counted++ > 0) {
      Line(QString(), kParStandard);
      Line(QString());
    }
    const TRadek r = NactiRadek(rows, row);
    // The list is declared outside the loop and reused, so it is emptied before the reasons of
    // this row are collected.
    ClearAdjustmentReasons(reasons);
    BeginReportTableKeepRow(Section, 2, {800}, false);
    Line(QStringLiteral("Pol.\tskupina -\tstáří\tbonitní\tzakme-\tobmýtí\túprava\tvýměra\tpodíl\t"), kParT);
    Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\tnění\t\t") + UB(kUnitPercent, Section) +
         QStringLiteral("\tporostu ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t") +
         UB(kUnitPercent, Section) + QStringLiteral("\t}"));

    const double uEntered = RoundToDecimals(2, rows.Number(L::kSloupecUprava, row));
    // The largest deduction allowed is 90 % before 3/2008 and 75 % from it on; additions have no
    // cap here. An entered -80 stays -80 under an older decree, giving K_U = 0.20, and becomes -75
    // under a newer one, giving 0.25.
    const double cap = IsDecreeEarlierThan(Section, kDecree3of2008) ? -90 : -75;
    const bool capped = uEntered < cap;
    const double Up = capped ? cap : uEntered;
    // The row shows the rotation as entered but the adjustment after the cap. Mark 1 points to the
    // rotation really used, mark 2 to the cut deduction.
    Line(EscapeMarkupText(r.Cislo) + QStringLiteral("\t{M") + WrapTextOnce(rows.GroupAndSpecies(row), 16, 1) +
         QStringLiteral("}\t{M") + QString::number(r.a) + QStringLiteral("}\t{M") + N(r.s, 0, 2) +
         QStringLiteral("}\t{M") + N(r.Ba, 2, 2) + QStringLiteral("}\t{M") +
         N(rows.Number(L::kSloupecObmyti, row), 0, 2) + QStringLiteral("}") +
         (r.Mez ? QStringLiteral("{H 1)}") : QString()) + QStringLiteral("\t{M") + PlusSignIfPositive(Up) +
         N(Up, 2, 0) + QStringLiteral("}") + (capped ? QStringLiteral("{H 2)}") : QString()) + QStringLiteral("\t{M") +
         N(rows.Number(L::kSloupecVymera, row), 2, 0) + QStringLiteral("}\t{M") +
         N(rows.Number(L::kSloupecPodil, row), 2, 0) + QStringLiteral("}\t"));
    EndReportTable();
    Line(QString());
    if (r.Mez)
      Line(QStringLiteral("{H1)} pro ocenění se použije obmýtí {B") + N(r.uPouzite, 0, 2) + QStringLiteral("}"));
    if (capped)
      Line(QStringLiteral("{H2)} byla použita maximální povolená srážka"));
    if (r.Mez || capped)
      Line(QString());
    // The reasons are gathered against the adjustment as entered, not against the capped Up, so
    // they can add up to more than the row shows.
    GetAdjustmentFootnoteMark(L::Porost.Ident, reasons, row, uEntered, L::Upravy.Ident);
    WriteAdjustmentReasons(Section, reasons, true, kAdjustmentPercent, false);

    const int u = r.uPouzite;
    // The lookup takes the clamped rotation. A_u is rounded to the calculation precision at once,
    // so the report can be recalculated from its own figures.
    const double Au = RoundToDecimals(P, TimberYieldPrice(r.g, r.s, u, r.a, Section));
    Line(QStringLiteral("A{Du} = {B") + M(Au, P) + U(kUnitPerSquareMetre, Section) +
             QStringLiteral("}\tcena mýtní výtěže"),
         kParF);
    const double c = SecuredCultureCost(r.g, r.a, Section);
    const QString u5 = U(kUnitPerSquareMetre, Section);
    double Ha = 0;
    // A stand older than its rotation is priced from A_u and the stocking, without c and f_a. This
    // holds only for decrees later than 127/1999; under the older ones such a stand goes on to the
    // two branches below. The test is strict, so an age equal to the rotation does not count.
    if (FloatLess(u, r.a) && IsDecreeLaterThan(Section, kDecree127of1999)) {
      if (IsDecreeEarlierThan(Section, kDecree540of2002) || IsDecreeAtLeast(Section, kDecree460of2009)) {
        Line(QStringLiteral("\rPokud je věk dřeviny vyšší než její obmýtí pak platí vzorec H{Da} = A{Du} x B{Da}\r"));
        Ha = RoundToDecimals(P, Au * r.Ba);
        Line(QStringLiteral("H{Da} = ") + M(Au, P) + u5 + QStringLiteral(" x ") + N(r.Ba, P, 2) +
             QStringLiteral(" = {B") + M(Ha, P) + u5 + QStringLiteral("}\r"));
      } else if (IsDecreeEarlierThan(Section, kDecree3of2008)) {
        const double kp = ZapisKp(Section);
        Line(QStringLiteral(
            "\rPokud je věk dřeviny vyšší než její obmýtí pak platí vzorec H{Da} = A{Du} x B{Da} x K{Dp}\r"));
        Ha = RoundToDecimals(P, Au * r.Ba * kp);
        Line(QStringLiteral("H{Da} = ") + M(Au, P) + u5 + QStringLiteral(" x ") + N(r.Ba, P, 2) +
             QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") + M(Ha, P) + u5 + QStringLiteral("}\r"));
      } else {
        const double kp = ZapisKp(Section);
        Line(QStringLiteral("\rPokud je věk dřeviny vyšší než její obmýtí pak platí vzorec H{Da} = A{Du} x B{Da} x "
                            "K{Dv} x K{Dp}\r"));
        // The age is above the rotation here, so K_v is 1 by definition. It stays in the product
        // to keep the calculation in step with the formula printed above.
        const double kv = 1;
        Line(QStringLiteral("K{Dv} = {B1}\tvěkový koeficient lesního porostu"), kParF);
        Ha = RoundToDecimals(P, Au * r.Ba * kv * kp);
        Line(QStringLiteral("H{Da} = ") + M(Au, P) + u5 + QStringLiteral(" x ") + N(r.Ba, P, 2) +
             QStringLiteral(" x ") + N(kv, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") +
             M(Ha, P) + u5 + QStringLiteral("}\r"));
      }
    } else if (FloatLess(Au, c)) {
      // Where the timber yield is worth less than the culture cost, A_u - c would be negative, so
      // c itself becomes the price, reduced by K_v. The stocking does not enter. With c = 10 and
      // K_v = 0.84 the price is 8.40 per m2, and the asterisk in the report explains the
      // replacement.
      Line(QStringLiteral("c = {B") + M(c, 2) + u5 + QStringLiteral("}\tnáklady na zajištěnou kulturu"), kParF);
      const double kv = VekovyKoeficient(r.a, u, r.Cislo, Section);
      Ha = RoundToDecimals(P, c * kv);
      Line(QString(), kParStandard);
      if (FloatsDiffer(kv, 1))
        Line(QStringLiteral("H{Da} = ") + M(c, 2) + QStringLiteral("{H *)}") + u5 + QStringLiteral(" x ") +
             N(kv, P, 2) + QStringLiteral(" = {B") + M(Ha, P) + u5 + QStringLiteral("}\r"));
      else
        Line(QStringLiteral("H{Da} = {B") + M(Ha, 2) + QStringLiteral("{H *)}") + u5 + QStringLiteral("}\r"));
      Line(QStringLiteral("{H*)} cena mýtní výtěže A{Du} je nižší než náklady na zajištěnou kulturu c\r"));
    } else {
      Line(QStringLiteral("c = {B") + M(c, 2) + u5 + QStringLiteral("}\tnáklady na zajištěnou kulturu"), kParF);
      QString note;
      // note is an output: when the factor function fills it, the factor gets an asterisk and the
      // note follows as its own line.
      const double fa = RoundToDecimals(P, HodnotovyFaktorLesa(r.g, u, r.a, r.s, Au, c, note, Section));
      Line(QStringLiteral("f{Da} = {B") + N(fa, P, 2) + (note.isEmpty() ? QString() : QStringLiteral("{H *)}")) +
               QStringLiteral("}\t\tvěkový hodnotový faktor"),
           kParF);
      if (!note.isEmpty())
        Line(QStringLiteral("\r") + note + QStringLiteral("\r"));
      QString t;
      if (IsDecreeEarlierThan(Section, kDecree540of2002)) {
        // The basic formula interpolates between c and A_u by the age factor. With A_u = 50, c =
        // 10, f_a = 0.25 and a stocking of 0.9 it gives ((50 - 10) x 0.25 + 10) x 0.9 = 18 per m2.
        Ha = RoundToDecimals(P, ((Au - c) * fa + c) * r.Ba);
      } else {
        const double kv = VekovyKoeficient(r.a, u, r.Cislo, Section);
        // K_p belongs to the product only before 460/2009; afterwards it is 1 and its line is not
        // written. The text t collects the same factors for the printed formula, so the two must
        // be changed together.
        const bool sKp = IsDecreeEarlierThan(Section, kDecree460of2009);
        const double kp = sKp ? ZapisKp(Section) : 1;
        Ha = RoundToDecimals(P, ((Au - c) * fa + c) * r.Ba * kv * kp);
        if (sKp)
          t = QStringLiteral(" x ") + N(kv, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2);
        else if (FloatsDiffer(kv, 1))
          t = QStringLiteral(" x ") + N(kv, P, 2);
      }
      Line(QString(), kParStandard);
      Line(QStringLiteral("H{Da} = [(") + M(Au, P) + u5 + QStringLiteral(" - ") + M(c, 2) + u5 +
           QStringLiteral(") x ") + N(fa, P, 2) + QStringLiteral(" + ") + M(c, 2) + u5 + QStringLiteral("] x ") +
           N(r.Ba, P, 2) + t + QStringLiteral(" = {B") + M(Ha, P) + u5 + QStringLiteral("}\r"));
    }

    // Turns the capped percentage into a factor: -15 gives 85 / 100 = 0.85.
    const double KU = RoundToDecimals(P, (100 + Up) / 100);
    WriteForestStandAdjustmentCoefficient(KU, Section);
    Line(QString());

    double Hau = 0;
    // Between 295/1995 and 540/2002, both excluded, K_p multiplies the already adjusted price.
    // From 540/2002 on it has been used within H_a where it applies, and taking it here again
    // would count it twice.
    if (IsDecreeLaterThan(Section, kDecree295of1995) && IsDecreeEarlierThan(Section, kDecree540of2002)) {
      double kp = 1;
      if (IsDecreeEarlierThan(Section, kDecree173of2000)) {
        // Before 173/2000 K_p is derived from the missing years, 0.004 for each: rotation 100 and
        // age 75 give 0.90. At or above the rotation it stays 1.
        if (u > r.a) {
          kp = NezapornyKoeficient(RoundToDecimals(P, 1 - 0.004 * (u - r.a)), QStringLiteral("K{p}"), r.Cislo);
          Line(QStringLiteral("K{Dp} = 1 - ") + N(0.004, 3, 2) + QStringLiteral(" x (") + N(u, 0, 2) +
               QStringLiteral(" - ") + N(r.a, 0, 2) + QStringLiteral(") = {B") + N(kp, P + 2, 2) + QStringLiteral("}"));
        } else {
          Line(QStringLiteral("K{Dp} = {B") + FormatNumber(2, false, 2, 1.0) + QStringLiteral("}"));
        }
      } else {
        kp = ZapisKp(Section);
      }
      Hau = RoundToDecimals(P, Ha * KU * kp);
      Line(QStringLiteral("H{Dau} = ") + M(Ha, P) + u5 + QStringLiteral(" x ") + N(KU, P, 2) + QStringLiteral(" x ") +
           N(kp, P + 2, 2) + QStringLiteral(" = {B") + M(Hau, P) + u5 + QStringLiteral("}\r"));
    } else {
      Hau = RoundToDecimals(P, Ha * KU);
      Line(QStringLiteral("Cena upravená\t") + M(Ha, P) + u5 + QStringLiteral(" x ") + N(KU, P, 2) +
               QStringLiteral(" = {B") + M(Hau, P) + u5 + QStringLiteral("}"),
           kParPriceLine);
      Line(QString(), kParStandard);
    }

    if (IsDecreeLaterThan(Section, kDecree173of2000) && IsDecreeEarlierThan(Section, kDecree540of2002) && u > r.a) {
      Line(QStringLiteral("Základní cena H{Dau} se sníží koeficientem vypočteným jako ") + N(0.004, 3, 2) +
           QStringLiteral(" x rozdíl obmýtí a věku\r"));
      const double K = NezapornyKoeficient(RoundToDecimals(P, 1 - 0.004 * (u - r.a)), QStringLiteral("K"), r.Cislo);
      // The value before the reduction is kept only for the printed line, which shows it as the
      // first factor.
      const double previous = Hau;
      Hau = RoundToDecimals(P, Hau * K);
      Line(QStringLiteral("H{Dau} = ") + M(previous, P) + u5 + QStringLiteral(" x ") + N(K, P, 2) +
           QStringLiteral(" = {B") + M(Hau, P) + u5 + QStringLiteral("}\r"));
    }

    const double area = RoundToDecimals(2, rows.Number(L::kSloupecVymera, row));
    // The share becomes a fraction at the calculation precision and is multiplied by 100 again for
    // the report. A price of 12.24, an area of 1000 m2 and a share of 50 % give 12.24 x 1000 x 0.5
    // = 6120.
    const double share = RoundToDecimals(P, rows.Number(L::kSloupecPodil, row) / 100);
    const double price = RoundToDecimals(2, Hau * area * share);
    Line(QStringLiteral("Cena porostu\t") + M(Hau, P) + u5 + QStringLiteral(" x ") + N(area, 2, 0) +
             U(kUnitSquareMetre, Section) + QStringLiteral(" x ") + N(share * 100, P, 0) + U(kUnitPercent, Section) +
             QStringLiteral(" = {B") + M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
         kParPriceLine);
    // Adds prices already rounded to 2 decimals, so the total equals the sum of the row prices in
    // the report.
    total += price;
  }
  Line(QString(), kParStandard);
  if (counted > 1) {
    Line(QStringLiteral("Cena porostů celkem\t{B") + M(total, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}

// Runs the same steps as PriceForestStandByDecree but with fixed rules: a deduction cap of 90 %,
// 0.004 per missing year and K_p in the product whatever the decree. The section still goes to the
// price lookups, to K_p and to the units.
double PriceForestStandStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  ZapisVysvetleniMajetkuStatu(kind, Section);

  const int P = CalcPrecision;
  const TStandRows rows(L::Porost, L::kSloupecSkupina, Position);
  double total = 0;
  TSeznamUpravy reasons;
  const QString u5 = U(kUnitPerSquareMetre, Section);
  for (int row : rows.Rows()) {
    const TRadek r = NactiRadek(rows, row);
    ClearAdjustmentReasons(reasons);
    Line(QStringLiteral("pol.\tskupina -\tstáří\tbonitní\tzakme-\tobmýtí\túprava\tvýměra pozemku\tpodíl"), kParT);
    Line(QStringLiteral("{Učíslo\tdřevina\t[roky]\tstupeň\tnění\t\t") + UB(kUnitPercent, Section) +
         QStringLiteral("\t") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t") + UB(kUnitPercent, Section) +
         QStringLiteral("\t}"));

    // The entered adjustment is taken unrounded here, and the cap is tested on that value.
    const double uEntered = rows.Number(L::kSloupecUprava, row);
    const bool capped = uEntered < -90;
    const double Up = capped ? -90 : uEntered;
    Line(EscapeMarkupText(r.Cislo) + QStringLiteral("\t{M") + WrapTextOnce(rows.GroupAndSpecies(row), 16, 1) +
         QStringLiteral("}\t{M") + QString::number(r.a) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecBonita, row)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecZakmeneni, row)) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecObmyti, row)) + QStringLiteral("}") +
         (r.Mez ? QStringLiteral("{H 1)}") : QString()) + QStringLiteral("\t{M") + PlusSignIfPositive(Up) +
         N(Up, 2, 0) + QStringLiteral("}") + (capped ? QStringLiteral("{H 2)}") : QString()) + QStringLiteral("\t{M") +
         N(rows.Number(L::kSloupecVymera, row), 2, 0) + QStringLiteral("}\t{M") +
         EscapeMarkupText(rows.Text(L::kSloupecPodil, row)) + QStringLiteral("}\r"));
    if (r.Mez)
      Line(QStringLiteral("{H1)} pro ocenění se použije obmýtí {B") + N(r.uPouzite, 0, 2) + QStringLiteral("}"));
    if (capped)
      Line(QStringLiteral("{H2)} pro ocenění se použije maximální povolená srážka {B") + N(Up, 2, 2) +
           U(kUnitPercent, Section) + QStringLiteral("}"));
    if (r.Mez || capped)
      Line(QString());
    GetAdjustmentFootnoteMark(L::Porost.Ident, reasons, row, uEntered, L::Upravy.Ident);
    WriteAdjustmentReasons(Section, reasons, true, kAdjustmentPercent, false);

    const int u = r.uPouzite;
    const double Au = RoundToDecimals(P, TimberYieldPrice(r.g, r.s, u, r.a, Section));
    Line(QStringLiteral("A{Du} = {B") + N(Au, P, 2) + u5 + QStringLiteral("}"));
    const double c = SecuredCultureCost(r.g, r.a, Section);
    double Ha = 0;
    // Applies without a decree test, unlike the official writer. The branches below can therefore
    // rely on the age not exceeding the rotation.
    if (FloatLess(u, r.a)) {
      const double kp = ZapisKp(Section);
      Line(QStringLiteral(
          "\rPokud je věk dřeviny vyšší než její obmýtí pak platí vzorec H{Da} = A{Du} x B{Da} x K{Dv} x K{Dp}\r"));
      const double kv = 1;
      Line(QStringLiteral("K{Dv} = {B1}"));
      Ha = RoundToDecimals(P, Au * r.Ba * kv * kp);
      Line(QStringLiteral("H{Da} = ") + N(Au, P, 2) + u5 + QStringLiteral(" x ") + N(r.Ba, P, 2) +
           QStringLiteral(" x ") + N(kv, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) + QStringLiteral(" = {B") +
           M(Ha, P) + u5 + QStringLiteral("}\r"));
    } else if (FloatLess(Au, c)) {
      Line(QStringLiteral("c = {B") + N(c, 2, 2) + u5 + QStringLiteral("}\r"));
      Line(QStringLiteral("Cena mýtní výtěže A{Du} je nižší než náklady na zajištěnou kulturu c"));
      // The culture cost stands alone as the price: neither the stocking nor K_v and K_p reduce it
      // here. The entered adjustment below still applies.
      Ha = c;
      Line(QStringLiteral("H{Da} = {B") + M(Ha, 2) + u5 + QStringLiteral("}\r"));
    } else {
      Line(QStringLiteral("c = {B") + N(c, 2, 2) + u5 + QStringLiteral("}"));
      QString note;
      const double fa = RoundToDecimals(P, HodnotovyFaktorLesa(r.g, u, r.a, r.s, Au, c, note, Section));
      Line(QStringLiteral("f{Da} = {B") + N(fa, P, 2) + QStringLiteral("}"));
      double kv = 1;
      // Only an age below or equal to the rotation gets this far, so the other case is equality,
      // with K_v = 1.
      if (u > r.a) {
        kv = NezapornyKoeficient(RoundToDecimals(P, 1 - 0.004 * (u - r.a)), QStringLiteral("K{v}"), r.Cislo);
        Line(QStringLiteral("K{Dv} = 1 - ") + N(0.004, 3, 2) + QStringLiteral(" x (") + N(u, 0, 2) +
             QStringLiteral(" - ") + N(r.a, 0, 2) + QStringLiteral(") = {B") + N(kv, P, 2) + QStringLiteral("}"));
      } else {
        Line(QStringLiteral("K{Dv} = {B") + FormatNumber(2, false, 2, 1.0) + QStringLiteral("}"));
      }
      const double kp = ZapisKp(Section);
      Ha = RoundToDecimals(P, ((Au - c) * fa + c) * r.Ba * kv * kp);
      Line(QStringLiteral("\rH{Da} = [(") + N(Au, P, 2) + u5 + QStringLiteral(" - ") + N(c, 2, 2) + u5 +
           QStringLiteral(") x ") + N(fa, P, 2) + QStringLiteral(" + ") + N(c, 2, 2) + u5 + QStringLiteral("] x ") +
           N(r.Ba, P, 2) + QStringLiteral(" x ") + N(kv, P, 2) + QStringLiteral(" x ") + N(kp, P + 2, 2) +
           QStringLiteral(" = {B") + M(Ha, P) + u5 + QStringLiteral("}\r"));
    }

    Line(QStringLiteral("Základní cena H{Da} se upraví přirážkou a srážkami podle přílohy č.\u00a027 se "
                        "zdůvodněním."));
    const double KU = RoundToDecimals(P, (100 + Up) / 100);
    // The adjustment is the last factor on the price per m2, since K_v and K_p are already inside
    // H_a.
    const double Hau = RoundToDecimals(P, Ha * KU);
    Line(QStringLiteral("H{Dau} = ") + M(Ha, P) + u5 + QStringLiteral(" x ") + N(KU, P, 2) + QStringLiteral(" = {B") +
         M(Hau, P) + u5 + QStringLiteral("}\r"));

    const double area = RoundToDecimals(2, rows.Number(L::kSloupecVymera, row));
    const double share = RoundToDecimals(P, rows.Number(L::kSloupecPodil, row) / 100);
    const double price = RoundToDecimals(2, Hau * area * share);
    Line(QStringLiteral("Cena porostu se zjistí vynásobením základní ceny upravené H{Dau} výměrou porostu a podílu v "
                        "porostu"));
    Line(M(Hau, P) + u5 + QStringLiteral(" x ") + N(area, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" x ") +
         N(share * 100, P, 0) + U(kUnitPercent, Section) + QStringLiteral(" = {B") + M(price, 2) +
         U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    Line(QString());
    Line(QString());
    total += price;
  }
  // The sum goes straight to the ownership share; no line with a total over the rows is written,
  // however many there are.
  return ApplyItemOwnershipShare(Position, total, L::Podil, Section);
}
