#pragma once
// The tools program's duties. "IECache": for a list of web addresses, the
// local file holding each one's cached copy in the program's browser cache
// and the time the copy was fetched. Opening a target with the shell is no
// duty of this program: nothing here starts another program.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The browser cache of the program (a QNetworkDiskCache folder) in the
// user's cache folder.
QString SlozkaCacheProhlizece();

// One address looked up: the file with the cached bytes (written into
// SlozkaKopii, as Jmeno) and the fetch time as a day number in local time
// (0 when the cache does not know it). Empty Soubor: not found.
struct TZaznamCache {
  QString Soubor;
  double Cas = 0;
};
TZaznamCache NajdiVCache(const QString &SlozkaCache, const QString &Adresa, const QString &SlozkaKopii,
                         const QString &Jmeno);

// Keeps Data as the cached copy of Adresa, fetched at Cas, so that a later
// look-up finds it; false when the cache cannot take it.
bool UlozDoCache(const QString &SlozkaCache, const QString &Adresa, const QByteArray &Data, const QDateTime &Cas);

// The day number of a UTC time in local time, written as the main program
// reads it: up to 15 significant digits, a point, no grouping.
QString CasTextem(double Cas);

// Runs the program on its parameters (without the program's own name) and
// returns the exit code: 1 when the "IECache" duty failed, 0 otherwise.
// SlozkaCache: empty for SlozkaCacheProhlizece().
int SpustNastroje(const QStringList &Parametry, const QString &SlozkaCache = QString());
