/*
 * Prices a structure from a single amount entered with the item, which is either the cost of
 * acquiring it or the price of a comparable structure. That choice and the decree period decide
 * whether Ki and Kp multiply the amount. Completion, the adjustments that apply and the ownership
 * share follow, each working on the price left by the one before. The official and the
 * state-property routines share the text, coefficient and share helpers but keep separate
 * sequences of closing steps.
 */
#include "engine/buildings/uJinaStavba.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

using namespace ReportNotation;

namespace {

using L = TJinaRozvrzeni;

// These layouts are sent as paragraph prefixes; the price line has right-aligned tabs for the
// amount, and kAfterPrice restores left tabs after it.
const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kColumns = QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
const QByteArray kPriceLine = QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
const QByteArray kAfterPrice = QByteArrayLiteral("\\pard\\tx1200\\tx4000\\f0 ");

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Money(double Value, const TDataOddilu &Section, int Decimals = 2) {
  return M(Value, Decimals) + U(kUnitCrowns, Section);
}

// The decree periods of the writer.
enum class TObdobi { A, B, C };

// Decree 295/1995 itself still belongs to A; B begins with the decrees after it and ends before
// 441/2013, where C begins.
TObdobi ObdobiPredpisu(const TDataOddilu &Section) {
  if (IsDecreeAtLeast(Section, kDecree441of2013))
    return TObdobi::C;
  return IsDecreeLaterThan(Section, kDecree295of1995) ? TObdobi::B : TObdobi::A;
}

// Ends with a full stop and a space, since each caller appends a complete sentence.
QString Zacatek(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("Výpočet ceny jiné stavby podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, Kind) + QStringLiteral("}. ");
}

// The full text is written only when FirstUseOrReferPriceDerivation allows it, otherwise the
// routine stops there. The rest picks the wording by decree and has to match the factors used in
// PriceOtherStructureByDecree.
void WriteExplanation(int Kind, TObdobi Obdobi, const TDataOddilu &Section) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kColumns))
    return;
  // Decrees before 178/1994 also fall in period A but have a wording of their own, so they are
  // handled before the common text is built.
  if (IsDecreeEarlierThan(Section, kDecree178of1994)) {
    Line(Zacatek(Kind, Section) +
             QStringLiteral("Cena stavby se rovná nákladům na pořízení stejné nebo porovnatelné stavby v místě stavby "
                            "a v době jejího převodu nebo přechodu po odečtení přiměřeného opotřebení.\r"),
         kJustified);
    return;
  }
  // Left without a full stop on purpose: C continues with a new sentence, B with a comma, A with
  // nothing, and the last line closes all three.
  QString text =
      Zacatek(Kind, Section) + QStringLiteral("Cena stavby se zjistí podle výše nákladů, které by byly nutné na "
                                              "její pořízení v místě stavby a v době jejího ocenění");
  if (Obdobi == TObdobi::C)
    text += QStringLiteral(". Použije-li se ke zjištění ceny porovnání s cenou srovnatelných staveb, "
                           "vynásobí se takto zjištěná cena koeficientem K{Di} podle skutečného účelu užití "
                           "a\u00a0dále se v ocenění zohlední, zda je stavba nemovitou věcí, nebo je její součástí");
  else if (Obdobi == TObdobi::B)
    text += QStringLiteral(", a upraví se koeficientem K{Dp}. Použije-li se ke zjištění ceny porovnání s cenou "
                           "srovnatelných staveb, vynásobí se takto zjištěná cena koeficienty K{Di} a K{Dp}");
  Line(text + QStringLiteral(".\r"), kJustified);
}

// Naklady only selects the label, acquisition cost or comparable price; the amount is printed the
// same way.
QString NLine(double N, bool Naklady, const TDataOddilu &Section) {
  return QStringLiteral("N = {B") + Money(N, Section) + QStringLiteral("}") +
         (Naklady ? QStringLiteral("\tnáklady na pořízení") : QStringLiteral("\tcena srovnatelné stavby"));
}

// Reading and reporting are one step here: the call writes the Ki line and returns the value to
// multiply by, so it must be made just once per item.
double ReadKi(const TDataOddilu &Section) {
  return WritePriceChangeCoefficientKi(Section, ReadFieldNumber(Engine(), L::Ki));
}

double ReadKp(const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  return WriteSaleabilityCoefficientKp(Section, ReadFieldText(e, L::Kp),
                                       ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni), ReadFieldNumber(e, L::Kp),
                                       ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
}

// The unset Ki and Kp are told also while the price is computed for the
// project tree or the preview, where no report text is written.
void WarnKi(int Position) { WarnPriceChangeCoefficientUnset(Position, true); }
void WarnKp(int Position, const TDataOddilu &Section) { WarnSaleabilityCoefficientUnset(Section, Position, true); }

// The starting price N x Ki x Kp of the factors that apply, with its line;
// NDecimals formats N (Naklady).
double StartingPrice(int Position, double Naklady, bool SKi, bool SKp, int NDecimals, const TDataOddilu &Section) {
  // A factor that does not apply stays 1 and is not read, so it leaves no line, no warning and no
  // trace in the formula. Ki comes before Kp in the lines, the warnings and the product.
  const double ki = SKi ? ReadKi(Section) : 1;
  const double kp = SKp ? ReadKp(Section) : 1;
  Line(QString());
  if (SKi)
    WarnKi(Position);
  if (SKp)
    WarnKp(Position, Section);
  QString cinitele;
  if (SKi)
    cinitele += QStringLiteral(" x ") + N(ki, CalcPrecision, 2);
  if (SKp)
    cinitele += QStringLiteral(" x ") + N(kp, CalcPrecision + 2, 2);
  // The full product is formed first and rounded to 2 decimals on return: 1000000 x 2.1 x 0.8
  // gives 1680000.
  const double cs = Naklady * ki * kp;
  Line(QStringLiteral("Výchozí cena stavby\t") + Money(Naklady, Section, NDecimals) + cinitele +
           QStringLiteral(" = {B") + Money(cs, Section) + QStringLiteral("}"),
       kPriceLine);
  Line(QString(), kAfterPrice);
  return RoundToDecimals(2, cs);
}

// The share is passed both as typed text and as a number, the latter being what the field
// evaluates to.
double ShareOf(int Position, double Price, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  return ApplyOwnershipShare(Position, ReadFieldText(e, L::Podil), Price, ReadFieldNumber(e, L::Podil), Section);
}

} // namespace

// Carries out the official valuation: the period decides the starting price, and separate decree
// tests then decide the closing steps.
double PriceOtherStructureByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const TObdobi obdobi = ObdobiPredpisu(Section);
  WriteExplanation(kind, obdobi, Section);

  TVAIOEngine &e = Engine();
  const int zpusob = ReadFieldInteger(e, L::Zpusob);
  const double n = RoundToDecimals(2, ReadFieldNumber(e, L::Naklady));
  // Way 0 means the amount is an acquisition cost; any other value is treated as a comparable
  // price.
  const bool naklady = zpusob == 0;
  // Before 279/1997 the amount is labelled as a cost whatever way is stored. This affects only the
  // label, not the choice of factors below.
  Line(NLine(n, IsDecreeEarlierThan(Section, kDecree279of1997) || naklady, Section), kColumns);
  Line(QString());

  // Period A keeps this value: no coefficient applies and no starting price line is written.
  double cs = n;
  switch (obdobi) {
  case TObdobi::C:
    // From 441/2013 on an acquisition cost is taken over unchanged, with a starting price line of
    // its own because StartingPrice is not called. A comparable price is multiplied by Ki, without
    // Kp.
    if (naklady) {
      Line(QStringLiteral("Výchozí cena stavby\t{B") + Money(n, Section) + QStringLiteral("}"), kPriceLine);
      Line(QString(), kAfterPrice);
    } else {
      cs = StartingPrice(Position, n, true, false, 2, Section);
    }
    break;
  case TObdobi::B:
    // Kp applies here to both ways, while Ki is added only for a comparable price.
    cs = StartingPrice(Position, n, !naklady, true, 2, Section);
    break;
  case TObdobi::A:
    break;
  }
  cs = ApplyCompletionDegree(Section, kind, cs);
  // For decrees after 178/1994 the no-foundation step comes before the wear estimate and radon
  // after it, so wear is estimated on the already adjusted price. For 178/1994 and earlier only
  // the wear estimate applies.
  if (IsDecreeLaterThan(Section, kDecree178of1994)) {
    cs = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), cs);
    cs = WriteExpertWearEstimate(Section, cs);
    if (IsBuildingDecreeLaterThan295of1995(Section))
      cs = ApplyRadonReduction(Section, ReadFieldChecked(e, L::Radon), cs);
  } else {
    cs = WriteExpertWearEstimate(Section, cs);
  }
  // Moral wear works on the price left after wear and radon, and the ownership share is taken from
  // what remains.
  if (IsBuildingDecreeAtLeast441of2013(Section))
    cs = ApplyMoralWear(Section, cs);
  return ShareOf(Position, cs, Section);
}

// The state-property sequence does not depend on the decree: Kp always applies, Ki only for a
// comparable price, and the price goes from completion through no-foundation and radon to the
// share, with no wear estimate.
double PriceOtherStructureStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kColumns))
    Line(Zacatek(kind, Section) +
             QStringLiteral("Cena stavby se zjistí podle výše nákladů, které byly nutné na její pořízení a upraví se "
                            "koeficientem K{Dp}. Použije-li se ke zjištění ceny porovnání s cenou srovnatelných "
                            "staveb, vynásobí se takto zjištěná cena koeficienty K{Di} a K{Dp}.\r"),
         kColumns);

  TVAIOEngine &e = Engine();
  const bool naklady = ReadFieldInteger(e, L::Zpusob) == 0;
  const double n = RoundToDecimals(2, ReadFieldNumber(e, L::Naklady));
  Line(NLine(n, naklady, Section) + QStringLiteral("\r"), kColumns);
  // The amount is formatted here with CalcPrecision decimals instead of 2; this changes the
  // printed text only, since n is already rounded to 2.
  double cs = StartingPrice(Position, n, !naklady, true, CalcPrecision, Section);
  cs = ApplyCompletionDegree(Section, kind, cs);
  cs = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), cs);
  cs = ApplyRadonReduction(Section, ReadFieldChecked(e, L::Radon), cs);
  return ShareOf(Position, cs, Section);
}
