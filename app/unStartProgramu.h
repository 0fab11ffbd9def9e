#pragma once
// The checks of the program start that need no window: the date after which
// the program warns that it may be outdated (no network is asked).

#include <QDate>
#include <QString>

// 30 days after the date serial of the setting "AKTKONTROLA" (days since
// 30.12.1899; missing or not a number counts as 0), but not before Fixed.
QDate TerminKontrolyVerze(const QDate &Fixed);

// The text of the outdated-version warning when Today lies after the
// threshold counted from the release day of this version; empty otherwise.
QString VarovaniZastaraleVerze(const QDate &Today);
