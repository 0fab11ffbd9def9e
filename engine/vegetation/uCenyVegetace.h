#pragma once
// What the vegetation writers of plantings share: the age tables of the
// annexes, of which the program holds only the rows the decrees were
// transcribed with, and the stop when a price needs a row it lacks.

#include "storage/engine/unErrors.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>

#include <span>

// A price needs an annex value the program does not hold; the message names
// the section's decree, the table and the row.
class EMissingVegetationPrice : public Exception {
public:
  EMissingVegetationPrice(const TDataOddilu &Section, const QString &Table, const QString &Row);
};

// The section's decree as the message names it ("vyhlášky č. 441/2013 Sb.").
QString DecreeInForceName(const TDataOddilu &Section);

// A run of consecutive ages of an annex table from FirstAge on.
struct TAgeRun {
  int FirstAge;
  std::span<const double> Values;
};

// An annex table of ages 1..Ages of which the program holds the runs given;
// ValueAt raises EMissingVegetationPrice, naming Table and the age, for an
// age between them.
struct TSparseAgeTable {
  int Ages;
  std::span<const TAgeRun> Runs;

  // Age within 1..Ages.
  double ValueAt(int Age, const QString &Table, const TDataOddilu &Section) const;
};

// The annex regimes of the plantings under the section's decree: before
// 393/1991, before 178/1994, before EndOfC, before 617/2006 and from it (a
// principles regime is E).
enum class TAnnexRegime { A, B, C, D, E };
TAnnexRegime AnnexRegimeInForce(const TDataOddilu &Section, int EndOfC);

// Whether the section's decree lies in [From, Before); Before beyond every
// decree leaves the period open. Never under a principles regime.
bool DecreeInPeriod(const TDataOddilu &Section, int From, int Before);

// The whole part of a value rounded to 0 decimals, as the writers read ages
// and indexes from their grids.
int WholeRounded(double Value);
