/*
 * Checks the helpers that round numbers and write numbers, money, dates and small texts the way
 * the document shows them, and that scale sizes to its font. Most tests walk a table of inputs and
 * expected results. The formatting functions take the separator, money style, date style and font
 * size from global settings, not from arguments, so a test has to set those before the call.
 * Expected texts show the no-break space as a visible sign, which is turned into the real
 * character just before comparing.
 */
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// GoogleTest builds a new fixture object for every test, so Document is constructed before each
// body and destroyed after it. The tests below write global settings, so a new one should use this
// fixture too.
class FormatTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

// Expected texts are written with ␣ for the no-break space.
QString T(const char *utf8) {
  // Decoding comes first: the sign takes several bytes in UTF-8 and becomes a single QChar only in
  // the QString, where the replacement can find it.
  QString s = QString::fromUtf8(utf8);
  s.replace(QChar(u'␣'), QChar(u'\u00A0'));
  return s;
}

// Values for DecimalSeparatorChoice. The cases below also try 2 and 3, which act like the point.
constexpr int kPoint = 0;
constexpr int kComma = 1;

// ---------------------------------------------------------------- rounding

struct TRoundCase {
  // Negative counts are allowed and give one decimal in the cases below: 1.26 with -1 becomes 1.3,
  // and 1.24 with -5 becomes 1.2.
  int Decimals;
  double Value;
  double Expected;
};

// A remainder counts as a half from 0.4999 on, not from 0.5. This is what makes 1.005 come out as
// 1.01: the stored double is slightly below 1.005, and scaled by 100 it leaves about
// 0.49999999999999, which is over the threshold. Halves go away from zero, so -2.5 becomes -3.
const TRoundCase kRoundCases[] = {
    {2, 1.005, 1.01},
    {0, 2.5, 3},
    {0, -2.5, -3},
    {0, 0.49991, 1},
    {0, 0.49989, 0},
    {-1, 1.26, 1.3},
    {-5, 1.24, 1.2},
    // the double nearest 0.4999 lies above the threshold held in extended precision
    {0, 0.4999, 1},
    {0, std::nextafter(0.4999, 0.0), 0},
    // 2.4999 is stored as 2.49989999999999979
    {0, 2.4999, 2},
    {2, 2.675, 2.68},
    {2, 1.234, 1.23},
    {3, 1.2345, 1.235},
    {0, 0.5, 1},
    {0, -0.5, -1},
    {0, 1.5, 2},
    {1, 0.04, 0},
    {2, 123456789.125, 123456789.13},
    {2, -1234567.891, -1234567.89},
    {0, 1e20, 1e20},
    {5, 3.141592653589793, 3.14159},
    {2, 0, 0},
};

TEST_F(FormatTest, RoundToDecimals) {
  // EXPECT_EQ compares the doubles exactly, so the result must be the very double that the decimal
  // literal gives, not one close to it.
  for (const auto &c : kRoundCases)
    EXPECT_EQ(RoundToDecimals(c.Decimals, c.Value), c.Expected) << c.Decimals << " " << c.Value;
}

// Needs its own test because -0.0 == 0.0, so the table above cannot see the sign. A negative value
// rounded to nothing keeps its minus here, while FormatNumber writes "0,00" for the same -0.001.
TEST_F(FormatTest, RoundToDecimalsSignOfZero) {
  EXPECT_TRUE(std::signbit(RoundToDecimals(2, -0.001)));
  EXPECT_TRUE(std::signbit(RoundToDecimals(0, -0.4)));
  EXPECT_FALSE(std::signbit(RoundToDecimals(2, -0.0))); // negative zero counts as zero
  EXPECT_FALSE(std::signbit(RoundToDecimals(2, 0.001)));
}

TEST_F(FormatTest, RoundToDecimalsRaisesForNaNAndInfinity) {
  EXPECT_THROW(RoundToDecimals(2, std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(RoundToDecimals(2, std::numeric_limits<double>::infinity()), EInvalidOp);
  EXPECT_THROW(RoundToDecimals(0, -std::numeric_limits<double>::infinity()), EInvalidOp);
  // The formatters must let the exception through and not write a text for a value that is no
  // number.
  EXPECT_THROW(FormatNumber(2, true, 2, std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(FormatMoney(2, std::numeric_limits<double>::infinity()), EInvalidOp);
  EXPECT_THROW(FormatExtended(2, true, std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

// ---------------------------------------------------------------- numbers

struct TNumberCase {
  int Separator;
  // The upper limit of decimals, which wins over MinDecimals: 0.04 with 1 and a minimum of 2 gives
  // "0,0".
  int Decimals;
  // When true, trailing zeros go until MinDecimals is reached. When false, a value with a fraction
  // keeps its full Decimals, so 3.1 with 4 gives "3,1000", but a whole value is still cut to
  // MinDecimals: 5 gives "5" with 0 and "5,00" with 2.
  bool StripZeros;
  int MinDecimals;
  double Value;
  const char *Expected;
};

// Rounding comes before grouping and before the sign is decided: 999.5 without decimals becomes
// "1␣000", gaining a group, and -0.4 becomes "0" without a minus.
const TNumberCase kNumberCases[] = {
    {kComma, 2, true, 2, 1234.5, "1␣234,50"},
    {kComma, 2, true, 0, 1234.5, "1␣234,5"},
    {kComma, 2, true, 0, 1234, "1␣234"},
    {kComma, 2, false, 2, 0.5, "0,50"},
    {kComma, 2, false, 0, 5, "5"},
    {kComma, 2, false, 2, 5, "5,00"},
    {kComma, 0, true, 2, 999.5, "1␣000"},
    {kComma, 2, true, 0, -1234567.891, "-1␣234␣567,89"},
    {kComma, 2, true, 2, -0.001, "0,00"},
    {kComma, 1, true, 2, 0.04, "0,0"},
    {kPoint, 2, true, 2, 1234.5, "1␣234.50"},
    {kPoint, 2, true, 0, -1234567.891, "-1␣234␣567.89"},
    {kPoint, 2, false, 2, 0.5, "0.50"},
    {kPoint, 0, true, 2, 999.5, "1␣000"},
    {kComma, 2, true, 0, 100, "100"}, // integer zeros stay
    {kComma, 0, true, 0, 1000, "1␣000"},
    {kComma, 2, true, 2, -1234.5, "-1␣234,50"},
    {kComma, 2, true, 0, -123.4, "-123,4"},
    {kComma, 2, true, 0, -123456, "-123␣456"},
    {kComma, 4, true, 2, 3.14159, "3,1416"},
    {kComma, 4, false, 0, 3.1, "3,1000"},
    {kComma, 5, true, 0, 0.000001, "0"},
    {kComma, 0, true, 0, -0.4, "0"},
    {kComma, 3, true, 2, 2.5, "2,50"},
    {kComma, 2, true, 2, 1e22, "10␣000␣000␣000␣000␣000␣000␣000,00"},
    // 18 significant digits, then zeros
    {kComma, 0, true, 0, 1.2345678901234568e23, "123␣456␣789␣012␣345␣686␣000␣000"},
    {kComma, 2, true, 2, 12.345, "12,35"},
    {2, 2, true, 2, 1234.5, "1␣234.50"}, // another setting behaves like the point
};

TEST_F(FormatTest, FormatNumber) {
  for (const auto &c : kNumberCases) {
    DecimalSeparatorChoice = c.Separator;
    // Decimals is an int in the table and is narrowed only for the call. Streamed as std::uint8_t,
    // it would print as a character in the failure message.
    EXPECT_EQ(FormatNumber(std::uint8_t(c.Decimals), c.StripZeros, c.MinDecimals, c.Value), T(c.Expected))
        << c.Decimals << " " << c.StripZeros << " " << c.MinDecimals << " " << c.Value;
  }
}

struct TTextCase {
  const char *Text;
  const char *Expected;
};

// Blanks already in the text are dropped before grouping, so "12 345.5" does not get two. The
// minus is not counted as a digit ("-123" stays whole), and digits after the point are not
// grouped.
const TTextCase kGroupCases[] = {
    {"-123", "-123"},
    {"-123456", "-123␣456"},
    {"12 345.5", "12␣345.5"},
    {"1234", "1␣234"},
    {"123", "123"},
    {"12", "12"},
    {"-1234", "-1␣234"},
    {"1234567.1234", "1␣234␣567.1234"},
    {"", ""},
    {"  1234 ", "1␣234"},
    {"-1234567", "-1␣234␣567"},
    {"1.5", "1.5"},
};

TEST_F(FormatTest, GroupThousands) {
  for (const auto &c : kGroupCases)
    EXPECT_EQ(GroupThousands(QString::fromUtf8(c.Text)), T(c.Expected)) << c.Text;
}

// ---------------------------------------------------------------- money

struct TMoneyCase {
  int Separator;
  // Value for CurrencyFormatChoice: 0 ends whole amounts in two zeros, the other values tried end
  // them in a dash.
  int Currency;
  int Decimals;
  double Value;
  const char *Expected;
};

// Whether an amount is whole is decided after rounding: 999.999 with 2 decimals becomes 1000 and
// ends in ",-". An amount with a fraction shows at least two decimals, so 1234.5 with 3 gives
// "1␣234,50" while 1.234 keeps its third digit.
const TMoneyCase kMoneyCases[] = {
    {kComma, 1, 2, 1234, "1␣234,-"},    {kComma, 1, 0, 1234.4, "1␣234,-"},
    {kComma, 1, 2, 1234.5, "1␣234,50"}, {kComma, 1, 2, -1234, "-1␣234,-"},
    {kComma, 1, 2, 0.001, "0,-"},       {kComma, 0, 2, 1234, "1␣234,00"},
    {kComma, 0, 0, 1234.4, "1␣234,00"}, {kComma, 0, 2, 1234.5, "1␣234,50"},
    {kComma, 0, 2, -1234, "-1␣234,00"}, {kComma, 0, 2, 0.001, "0,00"},
    {kPoint, 1, 2, 1234, "1␣234.-"},    {kPoint, 0, 2, 1234, "1␣234.00"},
    {kPoint, 1, 2, 1234.5, "1␣234.50"}, {kPoint, 0, 0, 1234567.5, "1␣234␣568.00"},
    {kComma, 1, 3, 1234.5, "1␣234,50"}, {kComma, 1, 3, 1.234, "1,234"},
    {kComma, 1, 2, -0.001, "0,-"},      {kComma, 1, 2, 999.999, "1␣000,-"},
    {kComma, 1, 2, -0.5, "-0,50"},      {kComma, 7, 2, 1234, "1␣234,-"}, // any other money setting ends in ",-"
};

TEST_F(FormatTest, FormatMoney) {
  for (const auto &c : kMoneyCases) {
    DecimalSeparatorChoice = c.Separator;
    CurrencyFormatChoice = c.Currency;
    EXPECT_EQ(FormatMoney(c.Decimals, c.Value), T(c.Expected))
        << c.Separator << " " << c.Currency << " " << c.Decimals << " " << c.Value;
  }
}

struct TSuffixCase {
  int Separator;
  int Currency;
  const char *Expected;
};

// The same endings FormatMoney puts on whole amounts, under the same two settings; a change to one
// has to be made in the other.
const TSuffixCase kSuffixCases[] = {
    {kPoint, 0, ".00"}, {kPoint, 1, ".-"}, {kComma, 0, ",00"}, {kComma, 1, ",-"}, {kPoint, 5, ".-"},
};

TEST_F(FormatTest, MoneyWholeSuffix) {
  for (const auto &c : kSuffixCases) {
    DecimalSeparatorChoice = c.Separator;
    CurrencyFormatChoice = c.Currency;
    EXPECT_EQ(MoneyWholeSuffix(), QString::fromUtf8(c.Expected));
  }
}

// ---------------------------------------------------------------- extended

struct TExtendedCase {
  int Decimals;
  bool StripZeros;
  long double Value;
  const char *Expected;
};

// There is no minimum argument here; two decimals are the fixed floor. 2.5 with 4 is stripped to
// "2,50", while with 1 it stays "2,5". The L suffixes matter: 1.0 / 3.0 in double would lose
// digits before the call.
const TExtendedCase kExtendedCases[] = {
    {2, true, 2.5L, "2,50"},
    {4, true, 2.5L, "2,50"},
    {4, false, 2.125L, "2,1250"},
    {2, false, 2.125L, "2,13"}, // the last shown digit rounds half away from zero
    {0, false, 2.5L, "3"},
    {4, false, 3.0L, "3,00"}, // whole: cut down to two decimals
    {3, true, 1234567.1L, "1␣234␣567,10"},
    {2, true, -0.001L, "0,00"},
    {1, true, 2.5L, "2,5"},
    {5, false, -1234.56789L, "-1␣234,56789"},
    // extended precision shows 18 digits where a double has only 17
    {20, false, 1.0L / 3.0L, "0,33333333333333333300"},
};

TEST_F(FormatTest, FormatExtended) {
  DecimalSeparatorChoice = kComma;
  for (const auto &c : kExtendedCases)
    EXPECT_EQ(FormatExtended(c.Decimals, c.StripZeros, c.Value), T(c.Expected))
        << c.Decimals << " " << c.StripZeros << " " << double(c.Value);
}

// ---------------------------------------------------------------- small texts

TEST_F(FormatTest, ApplyDecimalSeparator) {
  // Only the comma setting changes the text; 3 leaves the point in place just as kPoint does.
  DecimalSeparatorChoice = kComma;
  EXPECT_EQ(ApplyDecimalSeparator(QStringLiteral("2.5*3")), QStringLiteral("2,5*3"));
  DecimalSeparatorChoice = kPoint;
  EXPECT_EQ(ApplyDecimalSeparator(QStringLiteral("2.5*3")), QStringLiteral("2.5*3"));
  DecimalSeparatorChoice = 3;
  EXPECT_EQ(ApplyDecimalSeparator(QStringLiteral("2.5*3")), QStringLiteral("2.5*3"));
}

struct TPlusCase {
  double Value;
  const char *Expected;
};

// The limit is one millionth and lies outside: 1e-6 gives no sign, 0.000002 does. Amounts that
// small count as zero.
const TPlusCase kPlusCases[] = {
    {0.0000005, ""}, {0.01, "+"}, {-1, ""}, {0, ""}, {0.000002, "+"}, {1e-6, ""},
};

TEST_F(FormatTest, PlusSignIfPositive) {
  for (const auto &c : kPlusCases)
    EXPECT_EQ(PlusSignIfPositive(c.Value), QString::fromUtf8(c.Expected)) << c.Value;
}

// Only the asterisk is replaced; the decimal point and the plus stay.
TEST_F(FormatTest, ReplaceAsteriskWithX) {
  EXPECT_EQ(ReplaceAsteriskWithX(QStringLiteral("2.5*3*4")), QStringLiteral("2.5x3x4"));
  EXPECT_EQ(ReplaceAsteriskWithX(QStringLiteral("2+3")), QStringLiteral("2+3"));
}

// ---------------------------------------------------------------- dates

struct TDayCase {
  int Year, Month, Day;
  int DayNumber;
};

// Day 0 is 30 December 1899. 1900 has no 29 February, so 28 February is day 60 and 1 March is day
// 61. The last two rows are the ends of the supported range, the years 1 and 9999.
const TDayCase kDayCases[] = {
    {1899, 12, 30, 0}, {1899, 12, 31, 1},   {1900, 1, 1, 2},      {1899, 12, 29, -1}, {1900, 2, 28, 60},
    {1900, 3, 1, 61},  {2000, 1, 1, 36526}, {2000, 2, 29, 36585}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
};

TEST_F(FormatTest, DayNumbersAndDates) {
  for (const auto &c : kDayCases) {
    const QDate date(c.Year, c.Month, c.Day);
    EXPECT_EQ(DateToDayNumber(date), c.DayNumber) << c.Year << "-" << c.Month << "-" << c.Day;
    EXPECT_EQ(DayNumberToDate(c.DayNumber), date) << c.DayNumber;
  }
  // the time of day does not move the date, also before day 0
  EXPECT_EQ(DayNumberToDate(36526.75), QDate(2000, 1, 1));
  // The fraction is cut towards zero: -1.5 is day -1, the 29th. Rounding down would give day -2,
  // the 28th.
  EXPECT_EQ(DayNumberToDate(-1.5), QDate(1899, 12, 29));
  // One day past either end gives an invalid date and is not moved to the nearest valid one.
  EXPECT_FALSE(DayNumberToDate(-693594).isValid());
  EXPECT_FALSE(DayNumberToDate(2958466).isValid());
  EXPECT_FALSE(DayNumberToDate(std::numeric_limits<double>::quiet_NaN()).isValid());
  // An invalid date shares number 0 with 30 December 1899, so the way back cannot tell them apart.
  // FormatDateText accordingly writes nothing for day 0.
  EXPECT_EQ(DateToDayNumber(QDate()), 0);
}

struct TDateTextCase {
  int Format;
  double DayNumber;
  const char *Expected;
};

// Day 0 is empty in both formats, though its neighbours 1 and -1 are written. Unknown formats and
// NaN also give an empty text and do not raise. The year is padded to four digits, as in
// "1.1.0001".
const TDateTextCase kDateTextCases[] = {
    {0, 36526, "1.1.2000"},
    {1, 36526, "1.␣ledna␣2000"},
    {0, 36526.5, "1.1.2000"},
    {0, 45291, "31.12.2023"},
    {1, 45291, "31.␣prosince␣2023"},
    {1, -693593, "1.␣ledna␣0001"},
    {0, -693593, "1.1.0001"},
    {2, 36526, ""},
    {-1, 36526, ""},
    {0, std::numeric_limits<double>::quiet_NaN(), ""},
    {0, 0, ""},
    {1, 0, ""},
    {0, 1, "31.12.1899"},
    {0, -1, "29.12.1899"},
};

TEST_F(FormatTest, FormatDateText) {
  for (const auto &c : kDateTextCases) {
    DateFormatChoice = c.Format;
    EXPECT_EQ(FormatDateText(c.DayNumber), T(c.Expected)) << c.Format << " " << c.DayNumber;
  }
}

TEST_F(FormatTest, FormatDateTextMonthNames) {
  const char *const months[] = {"ledna",    "února", "března", "dubna", "května",    "června",
                                "července", "srpna", "září",   "října", "listopadu", "prosince"};
  DateFormatChoice = 1;
  // Goes through DateToDayNumber, so a wrong day number would show here as a wrong month or day.
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(FormatDateText(DateToDayNumber(QDate(2023, m, 15))),
              T("15.␣") + QString::fromUtf8(months[m - 1]) + T("␣2023"));
}

// ---------------------------------------------------------------- font sizes

struct TFontCase {
  int FontSize;
  int Value;
  int Expected;
};

// The scaling is not one plain factor: at size 12 both 16 and 17 give 20, and 24 gives 28, where
// 1.2 would make 28.8. Sizes 10 and 14 leave the value as it is.
const TFontCase kFontCases[] = {
    {11, 20, 22}, {11, 18, 19}, {11, 10, 11}, {12, 20, 24}, {12, 18, 22}, {12, 17, 20}, {12, 15, 18},
    {12, 16, 20}, {12, 21, 25}, {12, 24, 28}, {10, 20, 20}, {10, 17, 17}, {14, 20, 20},
};

TEST_F(FormatTest, ScaleForFontSize) {
  for (const auto &c : kFontCases) {
    DocumentFontSize = c.FontSize;
    EXPECT_EQ(ScaleForFontSize(c.Value), c.Expected) << c.FontSize << " " << c.Value;
  }
}

} // namespace
