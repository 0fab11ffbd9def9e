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

const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kColumns = QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
const QByteArray kPriceLine = QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
const QByteArray kAfterPrice = QByteArrayLiteral("\\pard\\tx1200\\tx4000\\f0 ");

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Money(double Value, int Decimals = 2) { return M(Value, Decimals) + U(kUnitCrowns); }

// The decree periods of the writer.
enum class TObdobi { A, B, C };

TObdobi ObdobiPredpisu() {
  if (IsDecreeAtLeast(kDecree441of2013))
    return TObdobi::C;
  return IsDecreeLaterThan(kDecree295of1995) ? TObdobi::B : TObdobi::A;
}

QString Zacatek(int Kind) {
  return QStringLiteral("Výpočet ceny jiné stavby podle {G") + GetLegalReferencePrefix() + GetParagraphNumber(Kind) +
         QStringLiteral("}. ");
}

void WriteExplanation(int Kind, TObdobi Obdobi) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kColumns))
    return;
  if (IsDecreeEarlierThan(kDecree178of1994)) {
    Line(Zacatek(Kind) +
             QStringLiteral("Cena stavby se rovná nákladům na pořízení stejné nebo porovnatelné stavby v místě stavby "
                            "a v době jejího převodu nebo přechodu po odečtení přiměřeného opotřebení.\r"),
         kJustified);
    return;
  }
  QString text = Zacatek(Kind) + QStringLiteral("Cena stavby se zjistí podle výše nákladů, které by byly nutné na "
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

QString NLine(double N, bool Naklady) {
  return QStringLiteral("N = {B") + Money(N) + QStringLiteral("}") +
         (Naklady ? QStringLiteral("\tnáklady na pořízení") : QStringLiteral("\tcena srovnatelné stavby"));
}

double ReadKi() { return WritePriceChangeCoefficientKi(ReadFieldNumber(Engine(), L::Ki)); }

double ReadKp() {
  TVAIOEngine &e = Engine();
  return WriteSaleabilityCoefficientKp(ReadFieldText(e, L::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
                                       ReadFieldNumber(e, L::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
}

// The unset Ki and Kp are told also while the price is computed for the
// project tree or the preview, where no report text is written.
void WarnKi(int Position) { WarnPriceChangeCoefficientUnset(Position, true); }
void WarnKp(int Position) { WarnSaleabilityCoefficientUnset(Position, true); }

// The starting price N x Ki x Kp of the factors that apply, with its line;
// NDecimals formats N (Naklady).
double StartingPrice(int Position, double Naklady, bool SKi, bool SKp, int NDecimals) {
  const double ki = SKi ? ReadKi() : 1;
  const double kp = SKp ? ReadKp() : 1;
  Line(QString());
  if (SKi)
    WarnKi(Position);
  if (SKp)
    WarnKp(Position);
  QString cinitele;
  if (SKi)
    cinitele += QStringLiteral(" x ") + N(ki, CalcPrecision, 2);
  if (SKp)
    cinitele += QStringLiteral(" x ") + N(kp, CalcPrecision + 2, 2);
  const double cs = Naklady * ki * kp;
  Line(QStringLiteral("Výchozí cena stavby\t") + Money(Naklady, NDecimals) + cinitele + QStringLiteral(" = {B") + Money(cs) +
           QStringLiteral("}"),
       kPriceLine);
  Line(QString(), kAfterPrice);
  return RoundToDecimals(2, cs);
}

double ShareOf(int Position, double Price) {
  TVAIOEngine &e = Engine();
  return ApplyOwnershipShare(Position, ReadFieldText(e, L::Podil), Price, ReadFieldNumber(e, L::Podil));
}

} // namespace

double PriceOtherStructureByDecree(int Position) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(QString(), false);
  const TObdobi obdobi = ObdobiPredpisu();
  WriteExplanation(kind, obdobi);

  TVAIOEngine &e = Engine();
  const int zpusob = ReadFieldInteger(e, L::Zpusob);
  const double n = RoundToDecimals(2, ReadFieldNumber(e, L::Naklady));
  const bool naklady = zpusob == 0;
  Line(NLine(n, IsDecreeEarlierThan(kDecree279of1997) || naklady), kColumns);
  Line(QString());

  double cs = n;
  switch (obdobi) {
  case TObdobi::C:
    if (naklady) {
      Line(QStringLiteral("Výchozí cena stavby\t{B") + Money(n) + QStringLiteral("}"), kPriceLine);
      Line(QString(), kAfterPrice);
    } else {
      cs = StartingPrice(Position, n, true, false, 2);
    }
    break;
  case TObdobi::B:
    cs = StartingPrice(Position, n, !naklady, true, 2);
    break;
  case TObdobi::A:
    break;
  }
  cs = ApplyCompletionDegree(kind, cs);
  if (IsDecreeLaterThan(kDecree178of1994)) {
    cs = ApplyNoFoundationCoefficient(ReadFieldChecked(e, L::BezZakladu), cs);
    cs = WriteExpertWearEstimate(cs);
    if (IsBuildingDecreeLaterThan295of1995())
      cs = ApplyRadonReduction(ReadFieldChecked(e, L::Radon), cs);
  } else {
    cs = WriteExpertWearEstimate(cs);
  }
  if (IsBuildingDecreeAtLeast441of2013())
    cs = ApplyMoralWear(cs);
  return ShareOf(Position, cs);
}

double PriceOtherStructureStateProperty(int Position) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kColumns))
    Line(Zacatek(kind) +
             QStringLiteral("Cena stavby se zjistí podle výše nákladů, které byly nutné na její pořízení a upraví se "
                            "koeficientem K{Dp}. Použije-li se ke zjištění ceny porovnání s cenou srovnatelných "
                            "staveb, vynásobí se takto zjištěná cena koeficienty K{Di} a K{Dp}.\r"),
         kColumns);

  TVAIOEngine &e = Engine();
  const bool naklady = ReadFieldInteger(e, L::Zpusob) == 0;
  const double n = RoundToDecimals(2, ReadFieldNumber(e, L::Naklady));
  Line(NLine(n, naklady) + QStringLiteral("\r"), kColumns);
  double cs = StartingPrice(Position, n, !naklady, true, CalcPrecision);
  cs = ApplyCompletionDegree(kind, cs);
  cs = ApplyNoFoundationCoefficient(ReadFieldChecked(e, L::BezZakladu), cs);
  cs = ApplyRadonReduction(ReadFieldChecked(e, L::Radon), cs);
  return ShareOf(Position, cs);
}
