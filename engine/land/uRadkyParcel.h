#pragma once
// What the parcel tables of the land writers share: the rows of the parcel
// grid that hold a parcel, the total row closing the table and the note on
// the minimum price under it.

#include <QString>
#include <QVector>

// The grid rows of the current item table (row 0 is the header) whose
// column-2 text is not empty.
QVector<int> ParcelRows(int GridIdent);

// The total row with its rule, in a table keeping the rows' index, and the
// empty line after the table.
void WriteParcelTableTotal(double TotalArea, double TotalPrice);

// "{H*)} byla použita minimální stanovená cena ..." naming Minimum per m2.
void WriteMinimumPriceNote(double Minimum);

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
  void WriteTotal(double Minimum) const;
};
