#pragma once
// What the vegetation writers of plantings share: the age tables of the
// annexes, of which the program holds only the rows the decrees were
// transcribed with, and the stop when a price needs a row it lacks.

#include "storage/engine/unErrors.h"

#include <QString>

#include <span>

// A price needs an annex value the program does not hold; the message names
// the decree, the table and the row.
class EMissingVegetationPrice : public Exception {
public:
  EMissingVegetationPrice(const QString &Table, const QString &Row);
};

// The decree in force as the message names it ("vyhlášky č. 441/2013 Sb.").
QString DecreeInForceName();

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
  double ValueAt(int Age, const QString &Table) const;
};

// The annex regimes of the plantings: before 393/1991, before 178/1994,
// before EndOfC, before 617/2006 and from it (a principles regime is E).
enum class TAnnexRegime { A, B, C, D, E };
TAnnexRegime AnnexRegimeInForce(int EndOfC);

// Whether the decree in force lies in [From, Before); Before beyond every
// decree leaves the period open. Never under a principles regime.
bool DecreeInPeriod(int From, int Before);

// The whole part of a value rounded to 0 decimals, as the writers read ages
// and indexes from their grids.
int WholeRounded(double Value);
