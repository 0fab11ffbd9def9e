#pragma once
// Municipality names as the lists write them: codes in front of list entries,
// tolerant comparison of names and regions, and the population bands that
// follow a name ("Kolín 10 001 - 50 000 obyvatel", "Benešov nad 50 000",
// "Kolín 2-10 tisíc") or the number of a city district ("Praha 5").

#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>

// The upper bound of an open band ("nad 50 000").
constexpr int kOpenBandUpper = INT_MAX;

// A place name split into its name, the number written after it when there is
// no band (0 otherwise) and its population band (0 and 0 without a band).
struct TPopulationBand {
  QString Name;
  int Number = 0;
  int Lower = 0;
  int Upper = 0;
  bool operator==(const TPopulationBand &) const = default;
};

// The code in front of a list entry ("123 - Benešov" gives 123, "12" gives
// 12); 0 for an empty entry or "...". A text that is not an integer raises
// an Exception. ParseLeadingCodeOf is the same operation.
int ParseLeadingCode(const QString &Entry);
int ParseLeadingCodeOf(const QString &Entry);

// Name without blanks, in upper case.
QString NormalizeNameForCompare(const QString &Name);
// True when A and B are equal once blanks are removed and both are in upper case.
bool SameNameIgnoringBlanks(const QString &A, const QString &B);
// A quick test before parsing many entries: false when the name that
// ParsePopulationBand takes from Entry cannot be Name, because Entry, its
// blanks and the word "obyvatel" disregarded, does not begin with Name.
bool MayBeginWithName(const QString &Entry, const QString &Name);
// As above after the first "KRAJ" is removed from each ("Kraj Vysočina" is
// the same region as "Vysočina").
bool SameRegionName(const QString &A, const QString &B);

// The 1-based position of the last character that is neither a blank nor a
// digit; 0 when there is none.
int LastNonDigitPosition(const QString &Text);

// Takes a population number off the end of Text: one ending in "tisíc",
// "tisíce" or "tis." counts in thousands, one ending in "000" or "001" as
// written.
// False, and both left as they were, when Text ends otherwise.
bool ParsePopulationNumber(QString &Text, int &Number);

// Splits a municipality entry or a Kp area name; "obyvatel" is ignored. An
// entry that ends in a population the band words do not explain gives an
// empty name and zeros.
TPopulationBand ParsePopulationBand(const QString &Entry);

// The leading number of Text once its blanks are removed; -1 when it does
// not begin with a digit.
int ParseBandNumber(const QString &Text);
// The population band a location line names ("do 2 000 obyvatel", "nad
// 50 000 obyvatel", "od 1 001 obyvatel", "2 001 a více obyvatel",
// "10 001 - 50 000 obyvatel"); false for a line that names a place.
bool ParseBandRange(const QString &Text, int &Lower, int &Upper);

// The positions of a Kp file's area names in the order the decree prints
// them. A document stores its Kp area as the row's position, so a file keeps
// a row it gained after those it had; here each row goes back among the rows
// of its city or district: the district's own row and the city's areas by
// number, then the bands from the largest. A row that names no place keeps
// its position.
QVector<int> KpAreasInPrintedOrder(const QStringList &Names);
