/*
 * Computes the land unit price ZCU and writes its formula to the report in the same pass, so that
 * the printed factors are the ones multiplied. For the official price, the decree in force picks a
 * period, the period's table turns the item's code into a variant, and the variant becomes a
 * TScheme; the state-property price goes from its code straight to a scheme. Run then works
 * through the scheme in a fixed order: coefficient lines, base, product, limits, result line,
 * notes. The coefficients, the price and the limit marks are shared through the fields of one
 * TZCU, which is built anew for each price.
 */
#include "engine/land/uZCUPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uZnaceni.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"

#include <functional>
#include <vector>

namespace {

using namespace ReportNotation;

// The star put after a number that a limit replaced; the note under the formula explains it. An
// empty FMark stands for "no limit used".
const QString &LimitMark() {
  static const QString mark = QStringLiteral("{H *)}");
  return mark;
}

// The adjustment-coefficient lines a formula shows: both, or one "K{DU}"
// line with the first or the second coefficient.
enum TKLines { klNone, klU1U2, klU1, klU2 };
// The Ki and Kp lines: none; both as stored; Kp fixed at 1.00; Kp without
// its justification and adjustment; Ki only (Kp 1).
enum TKpLine { kpNone, kpNormal, kpFixed, kpNoJustification, kpOmitted };
// The first four kinds stand for fields of TZCU that are read when the product is formed, so a
// scheme can be built before Ki and Kp are known. Only fConst uses the Value and Text stored in
// the factor.
enum TFactorKind { fU1, fU2, fKi, fKp, fConst };

struct TFactor {
  TFactorKind Kind;
  double Value = 0;
  QString Text = {};
};

// The period of the formulas: A from 540/2002 (and the state-property
// regimes), B from 279/1997, C from 178/1994, D from 393/1991, E from
// 316/1990, F before.
enum TPeriod { pA, pB, pC, pD, pE, pF };

// A code has a meaning only within its period: code 1 is variant 1 in period A, 9 in B, 25 in C
// and 30 in D. The variant numbers are the case labels of OfficialVariant.
struct TCodeVariant {
  int Code;
  int Variant;
};

// Code 10 has no entry here, so it is priced at 0 in this period.
constexpr TCodeVariant kPeriodA[] = {{0, 1},   {1, 1},   {2, 2},   {3, 3},   {4, 3},   {5, 4},   {6, 5},   {7, 6},
                                     {8, 6},   {9, 7},   {11, 8},  {12, 9},  {13, 10}, {14, 5},  {15, 11}, {16, 12},
                                     {17, 13}, {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 19}};
constexpr TCodeVariant kPeriodB[] = {{0, 1},  {1, 9},  {2, 2},  {3, 3},   {4, 11}, {5, 4}, {6, 5},
                                     {7, 20}, {8, 21}, {9, 22}, {10, 23}, {11, 1}, {12, 8}};
constexpr TCodeVariant kPeriodC[] = {{0, 24}, {1, 25}, {2, 26}, {3, 27}, {4, 28}, {5, 29}};
constexpr TCodeVariant kPeriodD[] = {{0, 24}, {1, 30}, {2, 31}, {3, 32}, {4, 32}, {5, 32}, {6, 32}};
// Codes 2 and 3 are left out on purpose of the lookup: they yield variant 0 and no formula.
constexpr TCodeVariant kPeriodE[] = {{0, 24}, {1, 31}, {4, 32}, {5, 34}};
constexpr TCodeVariant kPeriodF[] = {{0, 33}, {1, 34}, {2, 32}, {3, 32}, {4, 32}, {5, 34}};

// Returns 0 for a code that is not in the table; no variant has that number, so callers can take
// it as "nothing to price".
template <size_t N> int Lookup(const TCodeVariant (&Table)[N], int Code) {
  for (const TCodeVariant &e : Table)
    if (e.Code == Code)
      return e.Variant;
  return 0;
}

// The tests must run from the newest decree to the oldest, because a new decree also passes each
// older "at least" test.
TPeriod DecreePeriod(const TDataOddilu &Section) {
  if (IsDecreeAtLeast(Section, kDecree540of2002))
    return pA;
  if (IsDecreeAtLeast(Section, kDecree279of1997))
    return pB;
  if (IsDecreeAtLeast(Section, kDecree178of1994))
    return pC;
  if (IsDecreeAtLeast(Section, kDecree393of1991))
    return pD;
  if (IsDecreeAtLeast(Section, kDecree316of1990))
    return pE;
  return pF;
}

int VariantOf(int Code, const TDataOddilu &Section) {
  switch (DecreePeriod(Section)) {
  case pA:
    return Lookup(kPeriodA, Code);
  case pB:
    return Lookup(kPeriodB, Code);
  case pC:
    return Lookup(kPeriodC, Code);
  case pD:
    return Lookup(kPeriodD, Code);
  case pE:
    return Lookup(kPeriodE, Code);
  case pF:
    return Lookup(kPeriodF, Code);
  }
  return 0;
}

// The fixed prices per m2 of the oldest decrees.
double FixedLandUnitPrice(int Code, const TDataOddilu &Section) {
  // Each code that the tables map to variant 32 needs a price here, otherwise the report shows a
  // price of 0. In period D the prices of codes 3 and 4 drop with decree 611/1992, code 3 from
  // 6.20 to 5.00.
  switch (DecreePeriod(Section)) {
  case pD:
    switch (Code) {
    case 3:
      return IsDecreeEarlierThan(Section, kDecree611of1992) ? 6.20 : 5.00;
    case 4:
      return IsDecreeEarlierThan(Section, kDecree611of1992) ? 3.20 : 2.40;
    case 5:
      return 3.80;
    case 6:
      return 3.00;
    default:
      return 0;
    }
  case pE:
    return Code == 4 ? 3.00 : 0;
  case pF:
    return Code == 2 ? 2.00 : (Code == 3 || Code == 4) ? 0.40 : 0;
  default:
    return 0;
  }
}

// Fixed factors: one decimal, two cut down to two, two kept.
QString F1(double Value) { return FormatNumber(1, false, 1, Value); }
QString F2(double Value) { return N(Value, 2, 2); }
QString F2k(double Value) { return FormatNumber(2, false, 2, Value); }

// The value goes into the product and the text into the printed line, so the two must be given in
// agreement.
TFactor Const(double Value, const QString &Text) { return {fConst, Value, Text}; }

// One formula: its heading, the coefficient lines, a base (ZC times a fixed
// factor, optionally rounded, capped or raised) and the factors after it,
// the limits, and which marks and notes the result shows.
struct TScheme {
  QString Formula = {}; // empty: no heading
  TKLines K = klNone;
  TKpLine KiKp = kpNone;
  // A fixed factor belongs here rather than in Factors when rounding, the cap or the floor has to
  // act on ZC times the factor, before the coefficients are applied.
  double BaseFactor = 0; // 0: the base is ZC itself
  QString BaseText = {};
  // Takes effect only together with a BaseFactor; a base that is ZC itself is not rounded.
  int BaseRounding = -1; // decimals; -1 not rounded
  double Cap = 0;        // 0: none
  double Floor = 0;      // 0: none
  std::vector<TFactor> Factors = {};
  // Runs after Cap and Floor and before the factors; it may change FBase and FMark.
  std::function<void()> BaseLimit = {};
  // Runs on the rounded ZCU before the result line is written; it may change FZCU and FMark.
  std::function<void()> Limit = {};
  // Turns off just the star behind the result; the notes are governed by the two flags below.
  bool MarkInResult = true;
  bool MinimumNote = true;
  // The cap or the minimum note, never both.
  bool OneLimitNote = false;
};

// Prices one piece of land. The calculation overwrites the adjustment coefficients and leaves
// FCapped and FRaised set, so an object serves for one call of Official or StateProperty.
class TZCU {
public:
  TZCU(const QString &Caption, int MinimumSubsection, double EnteredMinimum, double ZC, double KU1, double KU2,
       double KiIn, double KpIn, const QString &KpText, double KpAdjust, const QByteArray &KpJustification,
       bool ApplyMinimum, const TDataOddilu &Section)
      : FSection(Section), FCaption(Caption), FMinimumSubsection(MinimumSubsection), FEnteredMinimum(EnteredMinimum),
        FZC(ZC), FKU1(KU1), FKU2(KU2), FKiIn(KiIn), FKpIn(KpIn), FKpText(KpText), FKpAdjust(KpAdjust),
        FKpJustification(KpJustification), FApplyMinimum(ApplyMinimum), FP(CalcPrecision),
        FUnit(U(kUnitPerSquareMetre, Section)) {}

  // A code without a variant in the period returns 0 and writes nothing to the report.
  double Official(int Code) {
    const int variant = VariantOf(Code, FSection);
    if (variant == 0)
      return 0;
    OfficialVariant(variant, Code);
    return FZCU;
  }

  // The codes here are a numbering of their own and do not pass through the period tables, so the
  // decree does not choose the formula. An unlisted code returns 0 without writing a line.
  double StateProperty(int Code) {
    const std::function<void()> minimum = [this] { StatePropertyMinimum(); };
    const QString full = QStringLiteral("ZCU = ZC x K{DU1} x K{DU2} x K{Di} x K{Dp}");
    const QString half = QStringLiteral("ZCU = ZC x ") + F1(0.5);
    switch (Code) {
    // ZCU is ZC itself, unrounded, so the lines are written directly and Run is not used; the
    // minimum still has to come before the result line, which shows its mark.
    case 16:
      Line(QStringLiteral("ZCU = ZC"));
      Line(QString());
      FZCU = FZC;
      StatePropertyMinimum();
      Line(QStringLiteral("ZCU = {B") + M(FZCU, FP) + FMark + FUnit + QStringLiteral("}\r"));
      LimitNote(FMark, false);
      break;
    case 0:
      Run({.Formula = full, .K = klU1U2, .KiKp = kpNormal, .Factors = {{fU1}, {fU2}, {fKi}, {fKp}}, .Limit = minimum});
      break;
    case 1:
      Run({.Formula = half + QStringLiteral(" x K{DU1} x K{DU2} x K{Di} x K{Dp}"),
           .K = klU1U2,
           .KiKp = kpNormal,
           .Factors = {Const(0.5, F1(0.5)), {fU1}, {fU2}, {fKi}, {fKp}},
           .MinimumNote = false});
      break;
    // The line K{DU} shows KU1 here, while code 4 prints KU2 under the same label; K and the
    // factor list must name the same one.
    case 2:
      Run({.Formula = QStringLiteral("ZCU = ZC x ") + F1(0.6) + QStringLiteral(" x K{DU} x K{Di} x K{Dp}"),
           .K = klU1,
           .KiKp = kpFixed,
           .Factors = {Const(0.6, F1(0.6)), {fU1}, {fKi}, {fKp}},
           .MinimumNote = false});
      break;
    case 3:
      Run({.Formula = full, .K = klU1U2, .KiKp = kpFixed, .Factors = {{fU1}, {fU2}, {fKi}, {fKp}}, .Limit = minimum});
      break;
    case 4:
      Run({.Formula = half + QStringLiteral(" x K{DU} x K{Di}"),
           .K = klU2,
           .KiKp = kpOmitted,
           .Factors = {Const(0.5, F1(0.5)), {fU2}, {fKi}},
           .MinimumNote = false});
      break;
    // The half is a base factor because the cap of 100 applies before the coefficients: ZC 300
    // gives 150, cut to 100, and coefficients above 1 can still lift ZCU over 100.
    case 5:
      Run({.Formula = half + QStringLiteral(" x K{DU1} x K{DU2} x K{Di} x K{Dp}"),
           .K = klU1U2,
           .KiKp = kpFixed,
           .BaseFactor = 0.5,
           .BaseText = F1(0.5),
           .Cap = 100,
           .Factors = {{fU1}, {fU2}, {fKi}, {fKp}},
           .MarkInResult = false,
           .MinimumNote = false});
      break;
    default:
      return 0;
    }
    return FZCU;
  }

private:
  // Held by reference, so the section must outlive the object.
  const TDataOddilu &FSection;
  const QString FCaption;
  const int FMinimumSubsection;
  const double FEnteredMinimum;
  const double FZC;
  // Not const, since CoefficientLines replaces a negative value by 1.
  double FKU1, FKU2;
  const double FKiIn, FKpIn;
  const QString FKpText;
  const double FKpAdjust;
  const QByteArray FKpJustification;
  const bool FApplyMinimum;
  const int FP;
  const QString FUnit;

  // Both stay 1 in schemes without Ki and Kp lines.
  double FKi = 1, FKp = 1, FZCU = 0;
  // Set by the limit functions when they replace a value; it supplies the star in the result and
  // decides whether the minimum note is written.
  QString FMark;
  // Set when a maximum was used, either by Cap in Run or by the limit of variant 17.
  bool FCapped = false;
  bool FRaised = false;

  double Round(double Value) const { return RoundToDecimals(FP, Value); }

  // A coefficient that reads negative is an empty cell (stored as -1): the
  // item is warned about and the coefficient counts as 1.
  static double Present(double Value, const QString &Name) {
    // Zero is not taken for a missing value: it passes unchanged and makes the whole product 0.
    if (!(Value < 0))
      return Value;
    WarnAboutCurrentItem(Name + QStringLiteral(" chybí nebo je záporný, pozemek se oceňuje bez něj !"), tzChyba);
    return 1;
  }

  void Heading(const QString &Formula) {
    Line(Formula + QStringLiteral("\tpodle {G") + EscapeMarkupText(FCaption) + QLatin1Char('}'), kParPriceLine);
    Line(QString(), kParColumns);
  }

  // The percentage is the distance from 1: K 1.25 is shown as 25 %, K 0.9 as -10 %.
  void AdjustmentLine(const QString &Name, double K) {
    const double percent = (K - 1) * 100;
    Line(QStringLiteral("K{D") + Name + QStringLiteral("} = {B") + N(K, FP + 2, 2) +
         QStringLiteral("}\tkoeficient úprav (úprava ") + PlusSignIfPositive(percent) + N(percent, FP + 2, 0) +
         QStringLiteral(" %)"));
  }

  void CoefficientLines(TKLines K) {
    // The check comes before the lines are written, so the line and the product use the same
    // value. A coefficient that the formula does not use is not checked and raises no warning.
    if (K == klU1U2 || K == klU1)
      FKU1 = Present(FKU1, QStringLiteral("koeficient úprav KU1"));
    if (K == klU1U2 || K == klU2)
      FKU2 = Present(FKU2, QStringLiteral("koeficient úprav KU2"));
    switch (K) {
    case klNone:
      return;
    case klU1U2:
      AdjustmentLine(QStringLiteral("U1"), FKU1);
      AdjustmentLine(QStringLiteral("U2"), FKU2);
      break;
    case klU1:
      AdjustmentLine(QStringLiteral("U"), FKU1);
      break;
    case klU2:
      AdjustmentLine(QStringLiteral("U"), FKU2);
      break;
    }
    Line(QString());
  }

  void KiKpLines(TKpLine Mode) {
    // Before decree 295/1995 neither coefficient exists, whatever is stored.
    const bool used = IsDecreeLaterThan295of1995(FSection);
    // The factor used is the one the writer returns, not the stored one. Where the decree has no
    // Ki, the stored value is passed on unchecked, so an empty cell causes no warning.
    FKi = WritePriceChangeCoefficientKi(FSection,
                                        used ? Present(FKiIn, QStringLiteral("koeficient změny cen Ki")) : FKiIn);
    switch (Mode) {
    case kpNone:
    // With kpOmitted the Ki line has been written above, but Kp gets no line and does not affect
    // the product.
    case kpOmitted:
      FKp = 1;
      break;
    case kpFixed:
      FKp = WriteSaleabilityCoefficientKp(FSection, QStringLiteral("1.00"), QByteArray(), 1, 0);
      break;
    case kpNormal:
    case kpNoJustification: {
      const double kp = used ? Present(FKpIn, QStringLiteral("koeficient prodejnosti Kp")) : FKpIn;
      // If a negative Kp was replaced by 1, the stored text no longer matches the number and an
      // empty one is passed instead.
      const QString text = kp == FKpIn ? FKpText : QString();
      FKp = Mode == kpNormal ? WriteSaleabilityCoefficientKp(FSection, text, FKpJustification, kp, FKpAdjust)
                             : WriteSaleabilityCoefficientKp(FSection, text, QByteArray(), kp, 0);
      break;
    }
    }
  }

  double Value(const TFactor &Factor) const {
    switch (Factor.Kind) {
    case fU1:
      return FKU1;
    case fU2:
      return FKU2;
    case fKi:
      return FKi;
    case fKp:
      return FKp;
    case fConst:
      break;
    }
    return Factor.Value;
  }

  // Must cover the same kinds as Value, so that each factor printed is the factor multiplied.
  QString Text(const TFactor &Factor) const {
    switch (Factor.Kind) {
    case fU1:
      return N(FKU1, FP + 2, 2);
    case fU2:
      return N(FKU2, FP + 2, 2);
    case fKi:
      return N(FKi, FP, 2);
    case fKp:
      return N(FKp, FP + 2, 2);
    case fConst:
      break;
    }
    return Factor.Text;
  }

  // The coefficient lines must come first: they set FKU1, FKU2, FKi and FKp, which the product
  // below reads.
  void Run(const TScheme &S) {
    if (!S.Formula.isEmpty())
      Heading(S.Formula);
    CoefficientLines(S.K);
    if (S.KiKp != kpNone)
      KiKpLines(S.KiKp);

    double base = FZC;
    if (S.BaseFactor != 0) {
      base = FZC * S.BaseFactor;
      if (S.BaseRounding >= 0)
        base = RoundToDecimals(S.BaseRounding, base);
    }
    // A base exactly equal to the cap is not marked as capped. The base is rounded before this
    // comparison.
    const bool baseCapped = S.Cap > 0 && base > S.Cap;
    if (baseCapped) {
      base = S.Cap;
      FCapped = true;
    }
    if (S.Floor > 0 && base < S.Floor) {
      base = S.Floor;
      FRaised = true;
    }
    // The base moves to a field so that BaseLimit, which takes no arguments, can change it; from
    // here on FBase counts and not the local variable.
    FBase = base;
    if (S.BaseLimit)
      S.BaseLimit();
    double product = FBase;
    for (const TFactor &f : S.Factors)
      product *= Value(f);
    // Only the finished product is rounded. Limit follows the rounding, so a price it puts in
    // place stays as computed, for example 0.6 x ZC.
    FZCU = Round(product);
    if (S.Limit)
      S.Limit();

    if (S.KiKp != kpNone)
      Line(QString());
    QString line = QStringLiteral("ZCU = ");
    // A capped or raised base stands in place of ZC and its factor.
    if (baseCapped || FRaised)
      line += M(baseCapped ? S.Cap : S.Floor, 2) + LimitMark() + FUnit;
    else {
      // A base raised by BaseLimit also ends up here, since it sets FMark and not FRaised: the
      // line keeps ZC and its factor, and the star stands at the result.
      line += M(FZC, 2) + FUnit;
      if (S.BaseFactor != 0)
        line += QStringLiteral(" x ") + S.BaseText;
    }
    for (const TFactor &f : S.Factors)
      line += QStringLiteral(" x ") + Text(f);
    line +=
        QStringLiteral(" = {B") + M(FZCU, FP) + (S.MarkInResult ? FMark : QString()) + FUnit + QStringLiteral("}\r");
    Line(line);

    // The "x" is just a non-empty text: LimitNote writes nothing for an empty mark and does not
    // print the mark itself.
    if (S.OneLimitNote) {
      LimitNote(FCapped ? QStringLiteral("x") : FMark, FCapped);
      return;
    }
    // These notes do not exclude each other: in variant 3 the base can be capped at 500 and low
    // coefficients can still bring ZCU under the minimum.
    if (S.MinimumNote)
      LimitNote(FMark, false);
    if (FRaised)
      LimitNote(QStringLiteral("x"), false);
    if (FCapped)
      LimitNote(QStringLiteral("x"), true);
  }

  double FBase = 0;

  void LimitNote(const QString &Mark, bool Maximum) {
    if (Mark.isEmpty())
      return;
    Line(Maximum ? QStringLiteral("{H*)} byla použita maximální stanovená cena\r")
                 : QStringLiteral("{H*)} byla použita minimální stanovená cena\r"));
  }

  // ClearMark is false when an earlier limit of the same scheme may have set the mark, which must
  // survive to the result line. With FApplyMinimum off the price is left alone.
  void ApplyMinimum(bool ClearMark) {
    if (ClearMark)
      FMark.clear();
    const double minimum = MinimumLandUnitPrice(FMinimumSubsection, FZC, FSection);
    if (FApplyMinimum && FloatLess(FZCU, minimum)) {
      FZCU = minimum;
      FMark = LimitMark();
    }
  }

  // The minimum is 0 here, so only a negative price is changed.
  void StatePropertyMinimum() {
    FMark.clear();
    if (FApplyMinimum && FloatLess(FZCU, 0)) {
      FZCU = 0;
      FMark = LimitMark();
    }
  }

  // Raises ZCU to Minimum below it by the tolerance, whatever ApplyMinimum says.
  void RaiseTo(double Minimum) {
    if (FloatLess(FZCU, Minimum)) {
      FZCU = Minimum;
      FMark = LimitMark();
    }
  }

  // The minimum of the variants of paragraph 5 (and 6) before decree 540/2002.
  void OlderMinimum(bool FiveBefore127of1999) {
    // From 338/2001 the minimum obeys FApplyMinimum, while the fixed 7.00 and 5.00 of the older
    // decrees apply regardless of it. Without the flag, a price before 127/1999 is not raised.
    if (IsDecreeAtLeast(FSection, kDecree338of2001))
      ApplyMinimum(true);
    else if (IsDecreeAtLeast(FSection, kDecree127of1999))
      RaiseTo(7.00);
    else if (FiveBefore127of1999)
      RaiseTo(5.00);
  }

  // From 617/2006 on ZCU is at least 0.6 x ZC.
  void SixTenthsFloor(bool Always) {
    // Clears the mark, so it has to run before ApplyMinimum(false). With ZC 100 and a product of
    // 45, ZCU becomes 60.
    FMark.clear();
    const double floor = 0.6 * FZC;
    if ((Always || IsDecreeLaterThan(FSection, kDecree617of2006)) && floor > FZCU) {
      FZCU = floor;
      FMark = LimitMark();
    }
  }

  void OfficialVariant(int Variant, int Code) {
    // Use "minimum" when it is the scheme's sole limit on ZCU, and "kept" after another limit that
    // may have set the mark.
    const std::function<void()> minimum = [this] { ApplyMinimum(true); };
    const std::function<void()> kept = [this] { ApplyMinimum(false); };
    const QString k12 = QStringLiteral(" x K{DU1} x K{DU2} x K{Di} x K{Dp}");
    const QString k2 = QStringLiteral(" x K{DU} x K{Di} x K{Dp}");
    const QString zc = QStringLiteral("ZCU = ZC x ");
    const TFactor u1{fU1}, u2{fU2}, ki{fKi}, kp{fKp};
    switch (Variant) {
    case 1:
      Run({.Formula = QStringLiteral("ZCU = ZC") + k12,
           .K = klU1U2,
           .KiKp = kpNormal,
           .Factors = {u1, u2, ki, kp},
           .Limit = minimum});
      break;
    case 2:
      Run({.Formula = zc + F1(0.5) + k12,
           .K = klU1U2,
           .KiKp = kpNormal,
           .Factors = {Const(0.5, F1(0.5)), u1, u2, ki, kp},
           .Limit = minimum});
      break;
    case 3:
    case 5:
    case 11: {
      // Variant 3 has no last factor and ignores this value. With ZC 800 the base is 600, cut to
      // 500; with coefficients of 1, variant 3 gives 500, variant 11 gives 400 and variant 5 gives
      // 200.
      const double last = Variant == 5 ? 0.4 : 0.8;
      TScheme s{.Formula = zc + F2(0.75) + k2,
                .K = klU2,
                .KiKp = kpNormal,
                .BaseFactor = 0.75,
                .BaseText = F2(0.75),
                .Cap = 500,
                .Factors = {u2, ki, kp}};
      if (Variant == 3) {
        // Under 640/2004 alone the stored Kp is ignored and 1.00 is used.
        if (IsCurrentDecree(FSection, kDecree640of2004))
          s.KiKp = kpFixed;
        s.Limit = minimum;
      } else {
        // The heading and the factor list are extended together, so the formula shown matches the
        // product.
        s.Formula += QStringLiteral(" x ") + F1(last);
        s.Factors.push_back(Const(last, F1(last)));
        s.Limit = Variant == 5 ? std::function<void()>([this] { OlderMinimum(true); }) : minimum;
      }
      Run(s);
      break;
    }
    case 4:
      Run({.Formula = QStringLiteral("ZCU = ZC") + k12 + QStringLiteral(" x ") + F1(0.4),
           .K = klU1U2,
           .KiKp = IsDecreeAtLeast(FSection, kDecree617of2006) && IsDecreeEarlierThan(FSection, kDecree76of2007)
                       ? kpNoJustification
                       : kpNormal,
           .Factors = {u1, u2, ki, kp, Const(0.4, F1(0.4))},
           .Limit = [this] { OlderMinimum(true); }});
      break;
    case 6:
      // Under 452/2003 a second minimum of 50 follows the general one and does not depend on
      // FApplyMinimum: ZC 70 gives 42, raised to 50.
      Run({.Formula = zc + F2k(0.6), .Factors = {Const(0.6, F2k(0.6))}, .Limit = [this] {
             ApplyMinimum(true);
             if (IsCurrentDecree(FSection, kDecree452of2003) && FZCU < 50) {
               FZCU = 50.00;
               FMark = LimitMark();
             }
           }});
      break;
    case 7: {
      // The factor rises with 3/2008: ZC 100 gives 50 before it and 75 from it on.
      const bool before = IsDecreeEarlierThan(FSection, kDecree3of2008);
      const QString text = before ? F2k(0.5) : F2(0.75);
      Run({.Formula = zc + text, .Factors = {Const(before ? 0.5 : 0.75, text)}, .Limit = minimum});
      break;
    }
    case 8:
    case 9:
    case 10:
    case 23: {
      // Factors after the coefficients, each shown separately: variant 10 turns ZC 100 with
      // coefficients of 1 into 100 x 0.8 x 0.4 = 32.
      std::vector<double> tail;
      if (Variant == 8)
        tail = {0.4};
      else if (Variant == 9)
        tail = {0.8};
      else if (Variant == 10)
        tail = {0.8, 0.4};
      else
        tail = {0.3};
      TScheme s{
          .Formula = QStringLiteral("ZCU = ZC") + k12, .K = klU1U2, .KiKp = kpNormal, .Factors = {u1, u2, ki, kp}};
      for (double f : tail) {
        s.Formula += QStringLiteral(" x ") + F1(f);
        s.Factors.push_back(Const(f, F1(f)));
      }
      s.Limit = Variant == 23 ? std::function<void()>([this] { OlderMinimum(false); }) : minimum;
      Run(s);
      break;
    }
    // ZC is taken over without coefficients or rounding, so Run is not used and the heading
    // carries no caption.
    case 12:
      Line(QStringLiteral("ZCU = ZC"), kParColumns);
      Line(QString());
      FZCU = FZC;
      ApplyMinimum(true);
      Line(QStringLiteral("ZCU = {B") + M(FZCU, FP) + FMark + FUnit + QStringLiteral("}\r"));
      LimitNote(FMark, false);
      break;
    case 13:
      // Differs from variant 2 in that the half is rounded and capped at 75 before the
      // coefficients: ZC 200 gives 100, cut to 75. The cap takes hold above ZC 150.
      Run({.Formula = zc + F1(0.5) + k12,
           .K = klU1U2,
           .KiKp = kpNormal,
           .BaseFactor = 0.5,
           .BaseText = F1(0.5),
           .BaseRounding = 2,
           .Cap = 75,
           .Factors = {u1, u2, ki, kp},
           .Limit = minimum});
      break;
    case 14:
      // The floor equals the fixed factor, so it acts when the coefficients together are below 1:
      // ZC 100 with 0.9 gives 54, raised to 60. The general minimum comes second and keeps the
      // mark.
      Run({.Formula = zc + F2k(0.6) + k2,
           .K = klU2,
           .KiKp = kpNormal,
           .Factors = {Const(0.6, F2k(0.6)), u2, ki, kp},
           .Limit = [this, kept] {
             SixTenthsFloor(false);
             kept();
           }});
      break;
    case 15:
      Run({.Formula = QStringLiteral("ZCU = ZC") + k12,
           .K = klU1U2,
           .KiKp = kpNormal,
           .Factors = {u1, u2, ki, kp},
           .Limit = [this, kept] {
             SixTenthsFloor(false);
             kept();
           }});
      break;
    case 16:
    case 18:
      Run({.Formula = QStringLiteral("ZCU = ZC") + k2,
           .K = Variant == 16 ? klU2 : klU1,
           .KiKp = kpNormal,
           .Factors = {Variant == 16 ? u2 : u1, ki, kp},
           .Limit = minimum});
      break;
    case 17:
      // Holds ZCU between 0.6 and 1.8 times ZC: with ZC 100, a product of 45 becomes 60 and one of
      // 200 becomes 180. The floor applies under each decree here.
      Run({.Formula = QStringLiteral("ZCU = ZC") + k2,
           .K = klU2,
           .KiKp = kpNormal,
           .Factors = {u2, ki, kp},
           .Limit =
               [this, kept] {
                 SixTenthsFloor(true);
                 const double cap = 3 * (0.6 * FZC);
                 if (cap < FZCU) {
                   FZCU = cap;
                   FMark = LimitMark();
                   FCapped = true;
                 }
                 kept();
               },
           .OneLimitNote = true});
      break;
    case 19:
      TownSize();
      break;
    case 20:
    // The two variants differ in the limit: 20 raises the base to 40 before Ki and Kp, 21 applies
    // the general minimum to the finished price. For ZC 50 under 173/2000 the base is 30, so
    // variant 20 continues with 40.
    case 21: {
      const bool older = IsDecreeEarlierThan(FSection, kDecree173of2000);
      const double f = older ? 0.7 : 0.6;
      TScheme s{.Formula = zc + F1(f) + QStringLiteral(" x K{Di} x K{Dp}"),
                .KiKp = kpNormal,
                .BaseFactor = f,
                .BaseText = Variant == 20 ? F1(f) : QString::fromLatin1(older ? "0.7" : "0.6"),
                .BaseRounding = 2,
                .Factors = {ki, kp}};
      if (Variant == 20) {
        s.BaseLimit = [this] {
          FMark.clear();
          if (FBase < 40) {
            FBase = 40.00;
            FMark = LimitMark();
          }
        };
        // The mark set on the base must reach the result line, so it is not cleared here.
        s.Limit = kept;
      } else
        s.Limit = minimum;
      Run(s);
      break;
    }
    case 22:
      Run({.Formula = zc + F1(0.5) + QStringLiteral(" x K{Di} x K{Dp}"),
           .KiKp = kpNormal,
           .Factors = {Const(0.5, F1(0.5)), ki, kp},
           .Limit = minimum});
      break;
    case 24:
      Run({.Formula = QStringLiteral("ZCU = ZC x K{DU1} x K{DU2}"),
           .K = klU1U2,
           .Factors = {u1, u2},
           .MarkInResult = false,
           .MinimumNote = false});
      break;
    case 25:
      // ZC 200 gives 150, cut to 100 before KU2 is applied.
      Run({.Formula = zc + F2(0.75) + QStringLiteral(" x K{DU}"),
           .K = klU2,
           .BaseFactor = 0.75,
           .BaseText = F2(0.75),
           .BaseRounding = FP,
           .Cap = 100,
           .Factors = {u2},
           .MarkInResult = false,
           .MinimumNote = false});
      break;
    case 26:
    case 27: {
      // A fixed minimum of 5.00 that does not depend on FApplyMinimum.
      const std::function<void()> five = [this] {
        FMark.clear();
        if (FZCU < 5) {
          FZCU = 5.00;
          FMark = LimitMark();
        }
      };
      // In variant 27 the cap comes before the 0.4: ZC 200 gives 150, cut to 100, and with KU2 of
      // 1 the price is 40. Variant 26 has no cap.
      if (Variant == 26)
        Run({.Formula = QStringLiteral("ZCU = ZC x K{DU1} x K{DU2} x ") + F1(0.4),
             .K = klU1U2,
             .Factors = {u1, u2, Const(0.4, F1(0.4))},
             .Limit = five});
      else
        Run({.Formula = zc + F2(0.75) + QStringLiteral(" x K{DU} x ") + F1(0.4),
             .K = klU2,
             .BaseFactor = 0.75,
             .BaseText = F2(0.75),
             .Cap = 100,
             .Factors = {u2, Const(0.4, F1(0.4))},
             .Limit = five});
      break;
    }
    case 28:
      Run({.Formula = zc + F1(0.7), .Factors = {Const(0.7, F1(0.7))}, .MarkInResult = false, .MinimumNote = false});
      break;
    case 29:
      // The price is ZC as it stands, with no coefficient, rounding or limit.
      FZCU = FZC;
      Line(QStringLiteral("ZCU = {B") + M(FZC, 2) + FUnit + QStringLiteral("}\tcena podle cenové mapy\r"));
      break;
    case 30:
      Run({.Formula = QStringLiteral("ZCU = ZC x K{DU} x ") + F1(0.3),
           .K = klU1,
           .Factors = {u1, Const(0.3, F1(0.3))},
           .Limit = [this] {
             // The one place where the minimum entered by the caller is used; it applies whatever
             // FApplyMinimum says.
             FMark.clear();
             if (FZCU < FEnteredMinimum) {
               FZCU = FEnteredMinimum;
               FMark = LimitMark();
             }
           }});
      break;
    case 31:
      // There is no base factor, so the floor acts on ZC itself: ZC 80 is replaced by 100, and KU2
      // may then take the price below 100. Run writes the minimum note for a raised base by
      // itself, hence MinimumNote is off.
      Run({.Formula = QStringLiteral("ZCU = ZC x K{DU}"),
           .K = klU2,
           .Floor = 100,
           .Factors = {u2},
           .MarkInResult = false,
           .MinimumNote = false});
      break;
    case 32:
      // Neither ZC nor any coefficient enters; this is why the code is passed along with the
      // variant.
      FZCU = FixedLandUnitPrice(Code, FSection);
      Line(QStringLiteral("ZCU = {B") + M(FZCU, FP) + FUnit + QStringLiteral("}\r"));
      break;
    case 33:
    case 34:
      Run({.Formula = QStringLiteral("ZCU = ZC x K{DU}"),
           .K = Variant == 33 ? klU1 : klU2,
           .Factors = {Variant == 33 ? u1 : u2},
           .MarkInResult = false,
           .MinimumNote = false});
      break;
    default:
      break;
    }
  }

  // The factor by the size of the municipality, with its note under the formula.
  void TownSize() {
    // Without a cadastral area the number of inhabitants cannot be relied on, so a message
    // replaces the formula and the price is 0.
    if (FSection.KodKU == 0) {
      Line(QStringLiteral("{R! Není zvoleno žádné katastrální území, pozemek nelze ocenit !}\r"));
      FZCU = 0;
      return;
    }
    double k = 0;
    QString note;
    // The limits belong to the lower band: exactly 250000 inhabitants gives 0.75, exactly 5000
    // gives the factor for small municipalities.
    if (FSection.PocetObyvatel > 250000) {
      k = 0.5;
      note = QStringLiteral("{H*)} pro města s počtem obyvatel nad 250 tisíc");
    } else if (FSection.PocetObyvatel > 5000) {
      k = 0.75;
      note = QStringLiteral("{H*)} pro města s počtem obyvatel od 5 do 250 tisíc");
    } else {
      k = IsDecreeEarlierThan(FSection, kDecree460of2009) ? 1.0 : 1.15;
      note = QStringLiteral("{H*)} pro obce s počtem obyvatel pod 5 tisíc");
    }
    // The star in this heading refers to the note on the municipality's size, which is part of the
    // formula text, and not to a price limit.
    Run({.Formula =
             QStringLiteral("ZCU = ZC x ") + N(k, 2, 2) + LimitMark() + QStringLiteral(" x K{Di} x K{Dp}\r\r") + note,
         .KiKp = kpNormal,
         .Factors = {Const(k, N(k, FP, 2)), {fKi}, {fKp}},
         .Limit = [this] { ApplyMinimum(true); }});
  }
};

} // namespace

// The exact test for 540/2002 must stand before the one for 338/2001, which that decree passes
// too; later decrees before 3/2008 get 7.00. The subsection counts under 540/2002 alone: ZC 200
// gives 10 for subsection 3 and 6 for subsection 4.
double MinimumLandUnitPrice(int MinimumSubsection, double ZC, const TDataOddilu &Section) {
  if (IsDecreeAtLeast(Section, kDecree460of2009))
    return 20.00;
  if (IsDecreeAtLeast(Section, kDecree3of2008))
    return 10.00;
  if (IsCurrentDecree(Section, kDecree540of2002)) {
    if (MinimumSubsection == 3)
      return 0.05 * ZC;
    if (MinimumSubsection == 4)
      return 0.03 * ZC;
    return 0;
  }
  if (IsDecreeAtLeast(Section, kDecree338of2001))
    return 7.00;
  return 0;
}

// Writes the formula to the report as well as returning the price, so each call adds its lines
// again. A result of 0 can mean that the code has no formula under the decree.
double ZapisZCUPozemku(int Code, const QString &Caption, int MinimumSubsection, double EnteredMinimum, double ZC,
                       double KU1, double KU2, double KiIn, double KpIn, const QString &KpText, double KpAdjust,
                       const QByteArray &KpJustification, bool ApplyMinimum, const TDataOddilu &Section) {
  TZCU zcu(Caption, MinimumSubsection, EnteredMinimum, ZC, KU1, KU2, KiIn, KpIn, KpText, KpAdjust, KpJustification,
           ApplyMinimum, Section);
  return zcu.Official(Code);
}

double WriteLandUnitPriceStateProperty(int Code, const QString &Caption, int MinimumSubsection, double ZC, double KU1,
                                       double KU2, double KiIn, double KpIn, const QString &KpText, double KpAdjust,
                                       const QByteArray &KpJustification, bool ApplyMinimum,
                                       const TDataOddilu &Section) {
  // The entered minimum is passed as 0 because no state-property formula reads it.
  TZCU zcu(Caption, MinimumSubsection, 0, ZC, KU1, KU2, KiIn, KpIn, KpText, KpAdjust, KpJustification, ApplyMinimum,
           Section);
  return zcu.StateProperty(Code);
}
