#include "storage/helpers/unFormat.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';

// Its exact value as an 80-bit number is 0.49990000000000000000876, below
// the double nearest to 0.4999; the comparison must keep that difference.
constexpr long double kRoundingThreshold = 0.4999L;

// Digits the number-to-text conversion produces before it prints zeros.
constexpr int kSignificantDigits = 18;

int TextDecimals(int decimals) { return decimals < 0 ? 1 : decimals; }

bool CommaSeparator() { return DecimalSeparatorChoice == 1; }

// Plain fixed-point text with exactly `decimals` decimals and a point; at
// most 18 significant digits, halves of the last shown digit away from zero,
// and no minus sign when every digit shown is 0.
template <typename T> std::string FixedText(T value, int decimals) {
  if (!std::isfinite(value))
    RaiseInvalidFloatOperation();
  char sci[64];
  const auto conv =
      std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1);
  // sci: "d.ddddddddddddddddde+XX"
  std::array<char, kSignificantDigits> digits;
  digits[0] = sci[0];
  std::copy_n(sci + 2, kSignificantDigits - 1, digits.begin() + 1);
  int exponent = 0;
  const char *e = sci + 1 + kSignificantDigits;
  std::from_chars(e + 2, conv.ptr, exponent);
  if (e[1] == '-')
    exponent = -exponent;

  // Digits whose place is at least 10^-decimals.
  const long long kept = static_cast<long long>(exponent) + decimals + 1;
  std::string n;
  bool roundUp = false;
  if (kept >= kSignificantDigits) {
    n.assign(digits.data(), digits.size());
    n.append(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else if (kept >= 0) {
    n.assign(digits.data(), static_cast<std::size_t>(kept));
    roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
  }
  if (roundUp) {
    int i = int(n.size()) - 1;
    for (; i >= 0 && n[std::size_t(i)] == '9'; --i)
      n[std::size_t(i)] = '0';
    if (i >= 0)
      ++n[std::size_t(i)];
    else
      n.insert(n.begin(), '1');
  }
  const std::size_t firstNonZero = n.find_first_not_of('0');
  n.erase(0, firstNonZero == std::string::npos ? n.size() : firstNonZero);
  const bool nonZero = !n.empty();
  if (n.size() <= std::size_t(decimals))
    n.insert(0, std::size_t(decimals) + 1 - n.size(), '0');

  std::string out;
  out.reserve(n.size() + 2);
  if (nonZero && std::signbit(value))
    out.push_back('-');
  const std::size_t integerDigits = n.size() - std::size_t(decimals);
  out.append(n, 0, integerDigits);
  if (decimals > 0) {
    out.push_back('.');
    out.append(n, integerDigits, std::string::npos);
  }
  return out;
}

// The 1-based position of the first point, 0 when there is none.
std::size_t PointPosition(const std::string &s) {
  const std::size_t i = s.find('.');
  return i == std::string::npos ? 0 : i + 1;
}

void StripTrailingZeros(std::string &s, std::size_t point, long long minDecimals) {
  while (static_cast<long long>(s.size()) > static_cast<long long>(point) + minDecimals && s.back() == '0')
    s.pop_back();
}

// A grouping position: the character at 1-based position i of an integer
// part of length L gets a no-break space before it.
template <typename Char> bool GroupBefore(std::size_t i, std::size_t integerLength, Char previous) {
  return i >= 2 && i <= integerLength && (integerLength - i) % 3 == 2 && previous != Char('-');
}

// GroupThousands and ApplyDecimalSeparator of a text the conversion made
// (no blanks, nothing to trim).
QString GroupAndSeparate(std::string_view s) {
  const std::size_t point = s.find('.');
  const std::size_t integerLength = point == std::string_view::npos ? s.size() : point;
  const char16_t separator = CommaSeparator() ? u',' : u'.';
  QString out;
  out.reserve(qsizetype(s.size() + integerLength / 3));
  for (std::size_t i = 1; i <= s.size(); ++i) {
    const char c = s[i - 1];
    if (i >= 2 && GroupBefore(i, integerLength, s[i - 2]))
      out.append(QChar(kNoBreakSpace));
    out.append(c == '.' ? QChar(separator) : QChar::fromLatin1(c));
  }
  return out;
}

bool IsWhole(double v) { return v - std::trunc(v) == 0; }

} // namespace

double RoundToDecimals(int Decimals, double Value) {
  if (!std::isfinite(Value))
    RaiseInvalidFloatOperation();
  if (Decimals < 0)
    Decimals = 1;
  const bool negative = Value < 0;
  double factor = 1;
  for (int i = 0; i < Decimals; ++i)
    factor *= 10;
  // The products and the quotient are formed in extended precision and
  // stored as doubles, as the original program's floating-point unit did.
  double y = static_cast<double>(static_cast<long double>(std::fabs(Value)) * static_cast<long double>(factor));
  if (!std::isfinite(y))
    return Value; // so many decimals that no digit can change
  if (static_cast<long double>(y - std::trunc(y)) > kRoundingThreshold)
    y = static_cast<double>(static_cast<long double>(y) + 1.0L);
  double r = static_cast<double>(static_cast<long double>(std::trunc(y)) / static_cast<long double>(factor));
  if (negative)
    r = -1 * r;
  return r;
}

QString FormatNumber(std::uint8_t Decimals, bool StripZeros, int MinDecimals, double Value) {
  const double v = RoundToDecimals(Decimals, Value);
  std::string s = FixedText(v, Decimals);
  const std::size_t p = PointPosition(s);
  if ((StripZeros || IsWhole(v)) && p > 0)
    StripTrailingZeros(s, p, MinDecimals);
  if (!s.empty() && s.back() == '.')
    s.pop_back();
  return GroupAndSeparate(s);
}

QString FormatExtended(int Decimals, bool StripZeros, long double Value) {
  // The original set the process-wide decimal separator to the point here;
  // our conversions never depend on it, so nothing is changed.
  std::string s = FixedText(Value, TextDecimals(Decimals));
  const std::size_t p = PointPosition(s);
  if ((StripZeros || Value - std::trunc(Value) == 0) && p > 0)
    StripTrailingZeros(s, p, 2);
  return GroupAndSeparate(s);
}

QString FormatMoney(int Decimals, double Value) {
  const double v = RoundToDecimals(Decimals, Value);
  std::string s = FixedText(v, TextDecimals(Decimals));
  const std::size_t p = PointPosition(s);
  if (IsWhole(v)) {
    if (p > 0)
      s.resize(p - 1);
    return GroupAndSeparate(s) + MoneyWholeSuffix();
  }
  if (p > 0)
    StripTrailingZeros(s, p, 2);
  return GroupAndSeparate(s);
}

QString GroupThousands(const QString &Text) {
  QString s = Text;
  s.remove(QLatin1Char(' '));
  const qsizetype point = s.indexOf(QLatin1Char('.'));
  const std::size_t integerLength = std::size_t(point < 0 ? s.size() : point);
  QString out;
  out.reserve(s.size() + qsizetype(integerLength / 3));
  for (std::size_t i = 1; i <= std::size_t(s.size()); ++i) {
    if (i >= 2 && GroupBefore(i, integerLength, s[qsizetype(i) - 2].unicode()))
      out.append(QChar(kNoBreakSpace));
    out.append(s[qsizetype(i) - 1]);
  }
  // Blanks and control characters go, the no-break spaces stay.
  qsizetype first = 0, last = out.size();
  while (first < last && out[first].unicode() <= u' ')
    ++first;
  while (last > first && out[last - 1].unicode() <= u' ')
    --last;
  return out.mid(first, last - first);
}

QString ApplyDecimalSeparator(const QString &Text) {
  if (!CommaSeparator())
    return Text;
  QString out = Text;
  out.replace(QLatin1Char('.'), QLatin1Char(','));
  return out;
}

QString MoneyWholeSuffix() {
  return ApplyDecimalSeparator(CurrencyFormatChoice == 0 ? QStringLiteral(".00") : QStringLiteral(".-"));
}

QString PlusSignIfPositive(double Value) { return FloatGreater(Value, 0) ? QStringLiteral("+") : QString(); }

QString ReplaceAsteriskWithX(const QString &Text) {
  QString out = Text;
  out.replace(QLatin1Char('*'), QLatin1Char('x'));
  return out;
}

namespace {

// Delphi's range of dates: 1.1.0001 to 31.12.9999.
constexpr double kFirstDayNumber = -693593;
constexpr double kLastDayNumber = 2958465;

QDate DayZero() { return QDate(1899, 12, 30); }

QString FourDigitYear(int year) { return QString::number(year).rightJustified(4, QLatin1Char('0')); }

} // namespace

QDate DayNumberToDate(TDateTime Date) {
  if (!(Date > kFirstDayNumber - 1 && Date < kLastDayNumber + 1))
    return QDate();
  return DayZero().addDays(static_cast<qint64>(std::trunc(Date)));
}

int DateToDayNumber(const QDate &Date) { return Date.isValid() ? int(DayZero().daysTo(Date)) : 0; }

QString FormatDateText(TDateTime Date) {
  static constexpr std::array<const char16_t *, 12> kMonthsGenitive{
      u"ledna",    u"února", u"března", u"dubna", u"května",    u"června",
      u"července", u"srpna", u"září",   u"října", u"listopadu", u"prosince",
  };
  // Day 0 is a date never set (a new document's inspection date), not 30.12.1899.
  if ((DateFormatChoice != 0 && DateFormatChoice != 1) || Date == 0)
    return QString();
  const QDate date = DayNumberToDate(Date);
  if (!date.isValid())
    return QString();
  const QString day = QString::number(date.day());
  const QString year = FourDigitYear(date.year());
  if (DateFormatChoice == 0)
    return day + QLatin1Char('.') + QString::number(date.month()) + QLatin1Char('.') + year;
  QString out = day + QLatin1Char('.') + QChar(kNoBreakSpace);
  out += QStringView(kMonthsGenitive[std::size_t(date.month() - 1)]);
  out += QChar(kNoBreakSpace);
  out += year;
  return out;
}

int ScaleForFontSize(int Value) {
  if (DocumentFontSize == 11)
    return Value * 11 / 10;
  if (DocumentFontSize == 12) {
    const int t = Value * 12 / 10;
    return (Value % 2 == 0 && t % 2 != 0) ? t + 1 : t;
  }
  return Value;
}

TDateTime DateTimeToDayNumber(const QDateTime &DateTime) {
  const double days = DateToDayNumber(DateTime.date());
  const double time = DateTime.time().msecsSinceStartOfDay() / 86400000.0;
  return days >= 0 ? days + time : days - time;
}

int GetAgeFromYearOrAge(double Value, int ValuationDate) {
  if (Value > 999) {
    const int year = DayNumberToDate(ValuationDate).year();
    const double age = std::trunc(year - RoundToDecimals(0, Value));
    return age < 0 ? 0 : int(age);
  }
  return int(std::trunc(RoundToDecimals(0, Value)));
}
