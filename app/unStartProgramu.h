#pragma once
// The checks of the program start that need no window: the date after which
// the program warns that it may be outdated (no network is asked), and the
// one notice of the start that the user sees once.

#include <QDate>
#include <QString>

// 30 days after the date serial of the setting "AKTKONTROLA" (days since
// 30.12.1899; missing or not a number counts as 0), but not before Fixed.
QDate TerminKontrolyVerze(const QDate &Fixed);

// The text of the outdated-version warning when Today lies after the
// threshold counted from the release day of this version; empty otherwise.
QString VarovaniZastaraleVerze(const QDate &Today);

// The one box of the program start: the installation check's text and the
// outdated-version warning together; empty when both are empty or when the
// user has seen this very text at an earlier start. A text returned counts
// as seen from then on (setting "UPOZORNENI").
QString UpozorneniPriStartu(const QString &Instalace, const QString &Verze);
