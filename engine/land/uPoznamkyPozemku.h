#pragma once
// Notes under the land tables: a row whose value the user changed by hand
// with a reason written for it gets a superscript mark in the table, and the
// reasons are listed under the table. Also the warning about a building-land
// base price that does not fit the section's cadastral territory, and the
// greatest deduction the land adjustments of items 3.4 and 3.5 may reach.

#include <QChar>
#include <QString>
#include <QVector>

struct TDataOddilu;

// One note: its label (a letter or a number) and its text.
struct TPoznamkaTabulky {
  QString Znacka;
  QString Text;
  bool operator==(const TPoznamkaTabulky &) const = default;
};
// The notes of one table in the order they were first met; owned by the
// writer that prints the table.
using TSeznamPoznamky = QVector<TPoznamkaTabulky>;

void ClearFootnotes(TSeznamPoznamky &List);

// The label of note Index (0-based) of a table whose labels start at
// FirstMark. Digits count on in decimal (1 ... 9, 10, 11 ...), letters run
// through the alphabet and go on with two letters (a ... z, aa, ab ...), so
// a label never becomes a character that the report markup reads.
QString FootnoteLabel(QChar FirstMark, int Index);

// Mark "{H " + label + ")}" of the reason stored in kRowNotesIdent for the
// row's id and Column when it was written for Value; empty when Value is 0,
// when the reason was written for another value. Rows with the same reason
// share one note.
void FootnoteForAdjustedCell(int TableAttribute, TSeznamPoznamky &List, int Row, double Value, QChar FirstMark,
                             int Column, QString &Mark);
// The same for a reason text the caller has, with Mark "{H" + label + ")}";
// empty for an empty text or when Value and StoredValue differ.
void FootnoteForReasonText(TSeznamPoznamky &List, const QString &Text, QChar FirstMark, double Value,
                           double StoredValue, QString &Mark);
// The notes under a table with their heading; nothing for an empty list.
void WriteFootnotes(const TSeznamPoznamky &List, const QString &Heading, bool Spaced);

// Warns about Item when ZC is not the building-land base price of the
// section's cadastral territory (never when the section has none).
void CheckBuildingPlotBasePrice(int Item, double ZC, const TDataOddilu &Section);

// The rules of a building-land paragraph reported both forms of its second
// adjustment: an error about Item in the messages window (never a dialog in
// the middle of a report); the first form counts.
void WarnBothSecondAdjustmentForms(int Item);

// The lowest total deduction in percent (negative) the adjustments of the
// item number may reach; -100 for no limit.
double MaximumLandDeductionPercent(const QString &ItemNumber, const QString &Text, const TDataOddilu &Section);
