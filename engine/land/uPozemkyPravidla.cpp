/*
 * Turns a building-land paragraph code, a section's decree and its territory settings into the
 * flags, coefficients and base price that pricing needs. The two flag functions pick one branch by
 * decree and then look the code up in fixed lists. The base-price function works in steps
 * (population, letter coefficient, isolation) and builds the explaining markup alongside the
 * number, so a change to one step has to be made in both. Results depend on the section passed in,
 * except in the functions that read CurrentSection() themselves.
 */
#include "engine/land/uPozemkyPravidla.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uParagrafy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unPomucky.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int kReducedPriceBit = 1 << 21;
constexpr double kIsolationCoefficient = 0.65;
constexpr int kMinimumPopulation = 1000;
constexpr double kPopulationBase = 35;
// Added per inhabitant above kMinimumPopulation: 5000 inhabitants give 35 + 4000 x 0.007414 =
// 64.656, rounded to 64.66.
constexpr double kPopulationStep = 0.007414;
constexpr int kUnitPerSquareMetre = 5;

bool In(int Code, std::initializer_list<int> Codes) {
  return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}

// Both ends belong to the range.
bool Between(int Code, int First, int Last) { return Code >= First && Code <= Last; }

// Zeros cut to at least 2 decimals, but a whole number without any: a given
// price of 100 reads "100", not "100,00".
QString Number(std::uint8_t Decimals, double Value) {
  // Rounding comes before the test for a whole number, so 99.999 at 2 decimals becomes 100 and
  // prints without decimals.
  const double rounded = RoundToDecimals(Decimals, Value);
  return FormatNumber(Decimals, true, rounded == std::trunc(rounded) ? 0 : 2, rounded);
}

QString PricePerSquareMetre(const TDataOddilu &Section, double Price) {
  return FormatMoney(2, Price) + UnitSuffix(kUnitPerSquareMetre, Section);
}

QString BuildingLandParagraph(const TDataOddilu &Section) {
  return GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kBuildingLandKind);
}

} // namespace

// The principles regime settles all six outputs alone and returns. Otherwise the adjustment
// columns are chosen first, then Ki and Kp, then KpAdjustable, and later steps overwrite earlier
// ones, so their order matters. In each branch the codes of Adjust3 are disjoint from those of
// Adjust1 and Adjust2; a code moved between the lists must leave its old one.
void GetBuildingPlotVariantFields(int Code, const TDataOddilu &Section, bool &Adjust1, bool &Adjust2, bool &Adjust3,
                                  bool &UsesKi, bool &UsesKp, bool &KpAdjustable) {
  if (IsPrinciplesRegimeInForce(Section)) {
    Adjust1 = In(Code, {0, 1, 2, 3, 5});
    Adjust2 = In(Code, {0, 1, 3, 5});
    Adjust3 = Code == 4;
    UsesKi = Code != 16;
    UsesKp = !In(Code, {2, 3, 4, 5, 9, 16});
    KpAdjustable = Code != 4;
    return;
  }

  // Tested from the newest decree to the oldest, because a newer decree would also pass the test
  // for an older one.
  if (IsDecreeAtLeast(Section, kDecree279of1997)) {
    Adjust1 = In(Code, {0, 1, 2, 5, 10, 11, 12, 13, 17, 19, 22});
    Adjust2 = In(Code, {0, 1, 2, 5, 10, 11, 12, 13, 17, 19});
    Adjust3 = In(Code, {3, 4, 6, 14, 15, 18, 20, 21});
  } else if (IsDecreeAtLeast(Section, kDecree178of1994)) {
    Adjust1 = In(Code, {0, 2});
    Adjust2 = In(Code, {0, 2});
    Adjust3 = In(Code, {1, 3});
  } else if (IsDecreeAtLeast(Section, kDecree393of1991)) {
    Adjust1 = In(Code, {0, 1});
    Adjust2 = Code == 0;
    Adjust3 = Code == 2;
  } else {
    Adjust1 = Code == 0;
    Adjust2 = Code == 0 && IsDecreeAtLeast(Section, kDecree316of1990);
    Adjust3 = In(Code, {1, 5});
  }

  UsesKi = IsDecreeLaterThan295of1995(Section);
  UsesKp = UsesKi;
  // For these later decrees the code decides, replacing the two values just set from the decree
  // alone.
  if (IsDecreeLaterThan(Section, kDecree325of2002)) {
    UsesKi = !In(Code, {9, 16});
    UsesKp = UsesKi;
  }

  if (IsDecreeEarlierThan(Section, kDecree640of2004))
    KpAdjustable = IsDecreeFrom338of2001Before441of2013(Section);
  else if (IsCurrentDecree(Section, kDecree640of2004)) {
    UsesKp = Code != 17;
    KpAdjustable = UsesKp;
  } else if (IsDecreeEarlierThan(Section, kDecree3of2008))
    KpAdjustable = !In(Code, {5, 17});
  else
    KpAdjustable = true;

  // Code 17 is shut out last, whatever was set above. This matters for the final branch, which
  // allows the adjustment for every code.
  if (IsDecreeAtLeast(Section, kDecree640of2004) && Code == 17)
    KpAdjustable = false;
}

// Like the variant fields, the branches run from the newest decree to the oldest. For example,
// code 3 under the branch of decree 279/1997 gets the second deduction only.
void GetBuildingPlotAdjustmentRules(int Code, const TDataOddilu &Section, bool &FirstDeduction, bool &FirstSurcharge,
                                    bool &SecondDeduction, bool &SecondSurcharge) {
  // Cleared first because the three older branches never set FirstSurcharge, and a decree before
  // 393/1991 matches no branch and must leave all four false.
  FirstDeduction = false;
  FirstSurcharge = false;
  SecondDeduction = false;
  SecondSurcharge = false;

  if (IsPrinciplesRegimeInForce(Section)) {
    FirstDeduction = In(Code, {0, 1, 3, 5});
    FirstSurcharge = FirstDeduction;
    SecondDeduction = FirstDeduction;
    SecondSurcharge = In(Code, {0, 1, 3, 4, 5});
  } else if (IsDecreeAtLeast(Section, kDecree540of2002)) {
    FirstDeduction = In(Code, {0, 1, 2, 5, 11, 12, 13, 17, 19, 22});
    FirstSurcharge = FirstDeduction;
    // The gaps between the ranges are deliberate parts of the rule: codes 7 to 10 and 16 get no
    // second deduction, and code 22 has only the first pair of adjustments.
    SecondDeduction = Between(Code, 0, 6) || Between(Code, 11, 15) || Between(Code, 17, 21);
    SecondSurcharge = In(Code, {0, 1, 2, 5, 11, 12, 13, 17, 19});
  } else if (IsDecreeAtLeast(Section, kDecree279of1997)) {
    FirstDeduction = In(Code, {0, 1, 2, 5, 10, 11, 12});
    SecondDeduction = Between(Code, 0, 6) || Between(Code, 10, 12);
    SecondSurcharge = FirstDeduction;
  } else if (IsDecreeAtLeast(Section, kDecree178of1994)) {
    FirstDeduction = In(Code, {0, 2});
    SecondDeduction = Between(Code, 0, 3);
    SecondSurcharge = FirstDeduction;
  } else if (IsDecreeAtLeast(Section, kDecree393of1991)) {
    FirstDeduction = In(Code, {0, 1});
    SecondDeduction = In(Code, {0, 2});
    SecondSurcharge = Code == 0;
  }
}

// The position of the letter in "BDFHJ" is the class index, so "d" becomes D, index 1, and can
// give 3.5. An empty text or a letter outside the five yields index -1, which ends as 1.0. The
// decree is taken from the current section, so a caller pricing another section needs the index
// form.
double BasePriceLetterCoefficient(const QString &Letter) {
  if (Letter.isEmpty())
    return BasePriceLetterIndexCoefficient(-1, CurrentSection());
  char16_t c = Letter.at(0).unicode();
  if (c >= u'a' && c <= u'z')
    c = char16_t(c - u'a' + u'A');
  const QString classes = QStringLiteral("BDFHJ");
  return BasePriceLetterIndexCoefficient(int(classes.indexOf(QChar(c))), CurrentSection());
}

double BasePriceLetterIndexCoefficient(int Index, const TDataOddilu &Section) {
  // Up to and including decree 325/2002 the letter has no effect on the price.
  if (!IsDecreeLaterThan(Section, kDecree325of2002))
    return 1.0;
  switch (Index) {
  case 0:
    // Only class B changed its coefficient over time: 4.0 before decree 617/2006, 5.0 from it on.
    return IsDecreeEarlierThan(Section, kDecree617of2006) ? 4.0 : 5.0;
  case 1:
    return 3.5;
  case 2:
    return 3.0;
  case 3:
    return 2.5;
  case 4:
    return 2.0;
  default:
    return 1.0;
  }
}

bool TerritoryHasReducedPriceFlag(int Flags) { return (Flags & kReducedPriceBit) != 0; }

bool CurrentTerritoryHasReducedPriceFlag() { return TerritoryHasReducedPriceFlag(CurrentSection().PriznakyKU); }

// An isolated price of 100.00 becomes 65.00. Applying this to a result reduces it again, so prices
// from the two territory functions below must not be passed through it. A price that is not
// isolated comes back unrounded.
double ApplyIsolationCoefficient(bool Isolated, double Price) {
  return Isolated ? RoundToDecimals(2, Price * kIsolationCoefficient) : Price;
}

double CurrentTerritoryBuildingPlotBasePrice() {
  return ApplyIsolationCoefficient(CurrentTerritoryHasReducedPriceFlag(), CurrentSection().ZCStavebnich);
}

double TerritoryBuildingPlotBasePrice(const TDataOddilu &Section) {
  return ApplyIsolationCoefficient(TerritoryHasReducedPriceFlag(Section.PriznakyKU), Section.ZCStavebnich);
}

QString RomanFootnoteMark(int Count, bool Spaced) {
  QString mark = QStringLiteral("{H");
  if (Spaced)
    mark += QLatin1Char(' ');
  // The numeral is plain repetition, so 2 gives "II"; a count of 0 or less leaves just the
  // bracket.
  if (Count > 0)
    mark += QString(Count, QLatin1Char('I'));
  return mark + QStringLiteral(")}");
}

void BuildingPlotBasePriceByPopulation(const TDataOddilu &Section, bool Isolated, bool ByPopulation, int Population,
                                       double GivenPrice, double Coefficient, const QString &Letter, double &Price,
                                       QString &Text) {
  Price = GivenPrice;
  Text.clear();
  QString notes;
  int note = 1;

  if (ByPopulation) {
    // A smaller municipality is priced as one of 1000 inhabitants, which gives 35. The note still
    // prints its real population and says that the minimum was used.
    const int p = std::max(Population, kMinimumPopulation);
    Price = RoundToDecimals(2, kPopulationBase + (p - kMinimumPopulation) * kPopulationStep);
    // The 35 is written out in this text, so a change of kPopulationBase has to be repeated here.
    Text = QStringLiteral("35 + (") + Number(0, p) + RomanFootnoteMark(note, true) + QStringLiteral(" - ") +
           Number(0, kMinimumPopulation) + QStringLiteral(") x ") + Number(6, kPopulationStep);
    notes = RomanFootnoteMark(note, false) + QStringLiteral(" počet obyvatel {B") + Number(0, Population) +
            QLatin1Char('}');
    if (Population < kMinimumPopulation)
      notes += QStringLiteral(" (byla použita minimální stanovená hodnota {M") + Number(0, kMinimumPopulation) +
               QStringLiteral("})");
    notes += QLatin1Char('\r');
    note = 2;
    if (IsDecreeLaterThan(Section, kDecree325of2002)) {
      Price = Price * Coefficient;
      // The brackets are needed because the coefficient multiplies the whole sum, not just its
      // last term.
      Text = QLatin1Char('(') + Text + QStringLiteral(") x ") + Number(1, Coefficient);
    }
  }

  if (!Isolated) {
    // Text is still empty only when the price was given, and then there is no formula to show
    // before the result.
    if (Text.isEmpty())
      Text = QStringLiteral("ZC = {B") + PricePerSquareMetre(Section, Price) + QLatin1Char('}');
    else
      Text = QStringLiteral("ZC = ") + Text + QStringLiteral(" = {B") + PricePerSquareMetre(Section, Price) +
             QLatin1Char('}');
  } else {
    Price = ApplyIsolationCoefficient(true, Price);
    Text = QStringLiteral("ZC = ") + (Text.isEmpty() ? Number(2, GivenPrice) : Text) + QStringLiteral(" x ") +
           Number(2, kIsolationCoefficient) + RomanFootnoteMark(note, true) + QStringLiteral(" = {B") +
           PricePerSquareMetre(Section, Price) + QLatin1Char('}');
    notes += RomanFootnoteMark(note, false) +
             QStringLiteral(" z důvodu odloučenosti se ZC dále upravuje koeficientem ") +
             Number(2, kIsolationCoefficient) + QStringLiteral("\tpodle {G") + BuildingLandParagraph(Section) +
             QStringLiteral(" odst.\u00a01 písm.\u00a0l)}") + QLatin1Char('\r');
  }

  Text += QStringLiteral("\tpodle {G") + BuildingLandParagraph(Section) + QStringLiteral(" odst.\u00a01}");
  if (!Letter.isEmpty())
    Text += QStringLiteral("{G písm.\u00a0") + Letter + QLatin1Char('}');

  if (!notes.isEmpty())
    Text += QStringLiteral("\r\r") + TrimText(notes);

  // A given price, or one multiplied by the coefficient, can still carry more than 2 decimals
  // here, although the text already shows 2.
  Price = RoundToDecimals(2, Price);
}
