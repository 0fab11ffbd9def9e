/*
 * Looks up which decree, procedure or lexicon version a day number falls under, and converts
 * between the newest state-property procedure and the official decrees. The dated tables share one
 * search, which depends on their newest-first order.
 */
#include "storage/document/uPlatnostPredpisu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unFormat.h"

#include <QDate>

#include <cmath>

namespace {

// The first entry that has begun by the given day wins. In kRegimeDates, 15.3.2010 passes over the
// entry of 1.4.2010 and stops at that of 1.1.2010.
template <std::size_t N, typename Day> int IdInForce(const std::array<TDatedId, N> &table, Day day) {
  for (const TDatedId &e : table)
    if (e.FirstDay <= day)
      return e.Id;
  return table.back().Id;
}

} // namespace

int DecreeIdForDate(int Methodology, double Date) {
  switch (Methodology) {
  case dpUredni:
    return IdInForce(kDecreeDates, std::trunc(Date));
  case dpMajetekStatu:
    return IdInForce(kRegimeDates, Date);
  case dpSmernaHodnota:
    return kGuidelineDecree.Id;
  default:
    return 0;
  }
}

int LexiconVersionForDate(int Date) { return IdInForce(kLexiconDates, Date); }

int AgriculturalDecreeForDate(int Date) { return IdInForce(kAgriculturalDecreeDates, Date); }

int EffectiveDecreeForRegime(int DecreeId, int Date) {
  if (DecreeId != kProcedures1Apr2010)
    return DecreeId;
  return Date == 0 ? kDecree450of2012 : DecreeIdForDate(dpUredni, Date);
}

int NormalizeRegimeDecreeId(int DecreeId) {
  switch (DecreeId) {
  case kDecree460of2009:
  case kDecree364of2010:
  case kDecree387of2011:
  case kDecree450of2012:
    return kProcedures1Apr2010;
  default:
    return DecreeId;
  }
}

QString NewestDecreeNote(int Methodology, int DecreeId, double Date) {
  const TDatedId &newest = kDecreeDates.front();
  // The note needs all three conditions; a time of day does not affect the date test.
  if (Methodology != dpUredni || DecreeId != newest.Id || std::trunc(Date) < kFirstDayAfterNewestDecree)
    return {};
  // The id holds the year times 10000 plus the number, so 20160053 would read 53/2016.
  const QString number = QString::number(newest.Id % 10000) + QLatin1Char('/') + QString::number(newest.Id / 10000);
  return QStringLiteral("Oceňovací předpisy programu končí vyhláškou č. ") + number +
         QStringLiteral(" Sb. platnou od ") + DayNumberToDate(newest.FirstDay).toString(QStringLiteral("d.M.yyyy")) +
         QStringLiteral(": ocenění k pozdějšímu datu se provádí podle ní, novější předpisy program neobsahuje !");
}
