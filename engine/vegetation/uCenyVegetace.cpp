/*
 * Picks the price rules for plantings from the section's decree and looks up values in age tables
 * that have gaps. A lookup that falls into a gap throws, with the decree, table and row in the
 * message, so no price is computed from a missing value.
 */
#include "engine/vegetation/uCenyVegetace.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unFormat.h"

#include <cmath>

EMissingVegetationPrice::EMissingVegetationPrice(const TDataOddilu &Section, const QString &Table, const QString &Row)
    : Exception(QStringLiteral("Základní cena podle %1, %2, %3 není v programu k dispozici !")
                    .arg(DecreeInForceName(Section), Table, Row)) {}

QString DecreeInForceName(const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("zásad pro oceňování majetku státu");
  // The decree is held as year times 10000 plus its number, so 20130441 prints as 441/2013.
  return QStringLiteral("vyhlášky č. %1/%2 Sb.").arg(Section.Vyhlaska % 10000).arg(Section.Vyhlaska / 10000);
}

double TSparseAgeTable::ValueAt(int Age, const QString &Table, const TDataOddilu &Section) const {
  for (const TAgeRun &run : Runs) {
    // A run with FirstAge 5 and three values covers ages 5 to 7; age 6 reads index 1, age 8 moves
    // on to the next run.
    const int at = Age - run.FirstAge;
    if (at >= 0 && at < int(run.Values.size()))
      return run.Values[size_t(at)];
  }
  throw EMissingVegetationPrice(Section, Table, QStringLiteral("stáří %1 let").arg(Age));
}

// The limits are tested in rising order, so EndOfC has to lie between 178/1994 and 617/2006 for C
// and D to keep their places.
TAnnexRegime AnnexRegimeInForce(const TDataOddilu &Section, int EndOfC) {
  if (IsDecreeEarlierThan(Section, kDecree393of1991))
    return TAnnexRegime::A;
  if (IsDecreeEarlierThan(Section, kDecree178of1994))
    return TAnnexRegime::B;
  if (IsDecreeEarlierThan(Section, EndOfC))
    return TAnnexRegime::C;
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return TAnnexRegime::D;
  return TAnnexRegime::E;
}

bool DecreeInPeriod(const TDataOddilu &Section, int From, int Before) {
  // A principles regime compares with the decrees but is none: no wording of
  // a decree holds for it.
  if (IsPrinciplesRegimeInForce(Section))
    return false;
  return IsDecreeAtLeast(Section, From) && (Before > kDecree53of2016 || IsDecreeEarlierThan(Section, Before));
}

// Rounding first makes 4.9999999 count as 5, where truncation alone would give 4.
int WholeRounded(double Value) { return int(std::trunc(RoundToDecimals(0, Value))); }
