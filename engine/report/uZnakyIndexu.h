#pragma once
// The characteristics of the index method: a band chosen in an item window
// turned into its value and band text, the checks of a stored choice, and
// the basic price of a building plot derived from the price of a municipality
// named in the decree by the municipality coefficients of the section.

#include "decree/uTabulkyPorovnavaci.h"

#include <QByteArray>
#include <QString>

struct TDataOddilu;

class TVAIOEngine;

// Row Row of Table evaluated against the choice stored under Ident in the
// current table of Engine (band at column 0, entered value or chosen text at
// column 1, justification at column 2). Returns the row's Platna, false also
// outside the table; the outputs are cleared first and stay so then. A band
// beyond the band texts counts as band I; an entered value is brought within
// the band's limits; a band by choice or without a value counts 0.
bool EvaluateIndexCharacteristic(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row,
                                 QString &BandText, double &Value, QByteArray &Justification, QString &ChoiceText);

// What is wrong with a stored choice of a row in force, for the writers' warnings.
enum class TStoredBandProblem {
  None,
  // The stored band is not one of the row's bands; band I is used instead.
  OutOfRange,
  // The band used stands in the decree without a value for the case.
  NoValue,
};
TStoredBandProblem CheckStoredBand(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row);
// The warning about Problem in the characteristic Name; empty for None.
QString StoredBandWarning(TStoredBandProblem Problem, const QString &Name);

// Whether the band of row Row was chosen by the valuer or recommended by
// the system, not left at the one the row started with; true for a row not
// in force and for a table stored without the flag (a document of an
// earlier version).
bool IsStoredBandChosen(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row);
// The warning about a characteristic priced at a band nobody chose; a band
// numbered "II." is named by its numeral.
QString UnchosenBandWarning(const QString &Name, const QString &BandText);
// Sends that warning about the item at position Item to the messages window
// when the band of row Row was not chosen.
void WarnIfBandNotChosen(TVAIOEngine &Engine, const TPolePorovnavaci &Table, int Ident, int Row, int Item);

// "Vyjmenovaný okres", "Vyjmenovaná oblast" (a name with a digit) or "Vyjmenovaná obec".
QString NamedLocationLabel(const QString &Name);

// Writes the derivation of the basic price ZC of a building plot for the
// loaded section and returns it. With ExplainOnce the table of coefficients
// is written only at the first use in a report; the result line always.
double WriteBuildingPlotBasePrice(const TDataOddilu &Section, bool ExplainOnce);
// The same with the table of municipality coefficients given.
double WriteBuildingPlotBasePrice(const TDataOddilu &Section, bool ExplainOnce, const TPolePorovnavaci &Coefficients);

// The base price ZC of an urbanised plot of the guideline value for the loaded
// section: the listed price, or that price times the municipality
// coefficients, whose table and formula are written at the first use in a
// report only; ZC rounded to 2 decimals.
double WriteUrbanisedPlotBasePrice(const TDataOddilu &Section);
double WriteUrbanisedPlotBasePrice(const TDataOddilu &Section, const TPolePorovnavaci &Coefficients);
