#pragma once
// The one rounding rule and the text forms of numbers, money and dates that
// every window and report uses. They read the document's settings
// (DecimalSeparatorChoice, CurrencyFormatChoice, DateFormatChoice,
// DocumentFontSize) at the moment of the call.
//
// All conversions here are locale-free: the text always carries a point
// until ApplyDecimalSeparator, and nothing changes the process locale.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

// Days since 30.12.1899; the fraction is the time of day.
using TDateTime = double;

// Halves away from zero; a fraction above 0.4999 (extended precision) also
// rounds up, so that 1.005 rounds to 1.01 as written. A negative Decimals
// counts as 1. Raises EInvalidOp for NaN and infinities.
double RoundToDecimals(int Decimals, double Value);

QString FormatNumber(std::uint8_t Decimals, bool StripZeros, int MinDecimals, double Value);
QString FormatExtended(int Decimals, bool StripZeros, long double Value);
QString FormatMoney(int Decimals, double Value);
QString GroupThousands(const QString &Text);
QString ApplyDecimalSeparator(const QString &Text);
QString MoneyWholeSuffix();
QString PlusSignIfPositive(double Value);
QString ReplaceAsteriskWithX(const QString &Text);
// The date as the report shows it; day 0, a date never set, gives no text.
QString FormatDateText(TDateTime Date);
int ScaleForFontSize(int Value);

// Day numbers and calendar dates. A day number outside 1.1.0001 to
// 31.12.9999 (or NaN) gives an invalid QDate; an invalid QDate gives 0.
QDate DayNumberToDate(TDateTime Date);
int DateToDayNumber(const QDate &Date);
// A value above 999 is a year of construction (the age at the valuation date
// ValuationDate, a day number, 0 for a later year); any other value is the age.
int GetAgeFromYearOrAge(double Value, int ValuationDate);
// A date and time as a day number with the time of day as its fraction; before
// 30.12.1899 the time still counts forward from the (negative) day.
TDateTime DateTimeToDayNumber(const QDateTime &DateTime);
