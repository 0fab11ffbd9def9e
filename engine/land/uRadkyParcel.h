#pragma once
// What the parcel tables of the land writers share: the rows of the parcel
// grid that hold a parcel, the start of a row, the total row closing the
// table and the note on the minimum price under it; for the parcels priced
// one by one from a building-land price, the header, the notes under the
// row and the parcel's price line.

#include "engine/land/uPoznamkyPozemku.h"
#include "engine/report/uDuvodyUprav.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The grid rows of the current item table (row 0 is the header) whose
// column-2 text is not empty.
QVector<int> ParcelRows(int GridIdent);

// The table just begun keeps the parcel numbers (column 0) of grid
// GridIdent whole in its first column: those of every row, or of Row alone.
void KeepParcelNumbersWhole(int GridIdent, int Row = -1);

// The total row with its rule, in a table keeping the rows' index, and the
// empty line after the table (with the paragraph prefix After, the justified
// one when empty); the area with at least AreaMinDecimals.
void WriteParcelTableTotal(double TotalArea, double TotalPrice, int AreaMinDecimals = 0,
                           const QByteArray &After = QByteArray());

// The parcels of the grid 4281 all priced at UnitPrice per m2, as a table
// with its header and total; returns the total price, TotalArea the sum of
// the areas rounded as written.
double WriteParcelsAtUnitPrice(double UnitPrice, double &TotalArea, const TDataOddilu &Section);

// The reduction coefficient R of a functional unit of Vp m2 above 1000 m2,
// rounded to the calculation precision, with its computation line; Factor
// becomes " x R". 1 and nothing written for a smaller unit.
double WriteReductionCoefficient(double Vp, QString &Factor, const TDataOddilu &Section);

// "{H*)} byla použita minimální stanovená cena ..." naming Minimum per m2.
void WriteMinimumPriceNote(double Minimum, const TDataOddilu &Section);

// The running totals of a parcel table.
struct TParcelTotals {
  double Area = 0;
  double Price = 0;
  bool Raised = false; // a row was raised to the minimum

  // Closes Line with the price cell and, for a raised row, MinimumMark;
  // writes it and counts the row.
  void WriteRow(const QString &Line, double RowArea, double RowPrice, bool RowRaised,
                const QString &MinimumMark = QStringLiteral("{H *)}"));
  // The total row, and the note on Minimum when a row was raised.
  void WriteTotal(double Minimum, const TDataOddilu &Section) const;
};

// A percentage with "+" before a positive value, Decimals at most.
QString SignedPercent(double Value, int Decimals);
// (100 + Percent) / 100 at the calculation precision plus 2.
double AdjustmentFactor(double Percent);

// The start of a parcel's row: its number (column 0) and its description
// (column 1) wrapped once, each closed by a tab.
QString ParcelRowStart(int Grid, int Row);

// The start of the row of a parcel of the building-land grid priced on its
// own: the row's start, its base price ZC checked against the section's,
// the note of how that price was found (NotesColumn of the reasons field,
// no mark in the row) and the empty lists of its adjustments.
struct TOwnParcelStart {
  QString Line;
  double Zc = 0;
  TSeznamUpravy Reasons;
  TSeznamPoznamky Notes;
};
TOwnParcelStart StartOwnParcel(int Position, int Row, int ZcColumn, int NotesColumn, const TDataOddilu &Section);

// The two header lines of such a parcel's table: the columns of two
// adjustments (their headings and units, empty where none) and the area.
void WriteOwnParcelHeader(const QString &Label1, const QString &Unit1, const QString &Label2, const QString &Unit2,
                          bool StateProperty, const TDataOddilu &Section);
// The reasons of the parcel's adjustments, an empty line and the note of
// its derived base price.
void WriteOwnParcelNotes(const TSeznamUpravy &Reasons, const TSeznamPoznamky &Notes);
// "Cena pozemku" Zcu per m2 times Area; returns the price, rounded to 2.
double WriteOwnParcelPrice(double Zcu, double Area, const TDataOddilu &Section);
