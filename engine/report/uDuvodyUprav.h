#pragma once
// Footnotes of itemised adjustments in the report tables of the land, pond,
// forest and vegetation writers. A table row shows a total adjustment; the
// user may have itemised it in the adjustments dialog (item number, reason,
// value, justification), stored as a grid of its own under a base ident plus
// the row id. While a writer writes its table it registers the itemised
// adjustments of each row and puts the footnote mark behind the row's
// adjustment; rows with identical adjustments share one number. After the
// table one "Důvody úpravy" block per footnote lists them.
//
// The list belongs to the calling writer (one per report table); nothing
// here keeps state between calls.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

struct TDataOddilu;

// One itemised adjustment as stored: item number, reason, value (percent, or
// a plain number for the ponds) and the justification in its stored form
// (possibly still compressed).
struct TAdjustmentReasonRow {
  QString CisloPolozky;
  QString DuvodUpravy;
  double Uprava = 0;
  QByteArray OduvodneniUpravy;
  // Exact: a value differing in the sixth decimal is another footnote.
  bool operator==(const TAdjustmentReasonRow &) const = default;
};

// One footnote: its number and the stored rows, position 0 standing for the
// header row of the stored grid and left empty.
struct TAdjustmentReasonGroup {
  int Index = 0;
  QVector<TAdjustmentReasonRow> Upravy;
};

// The footnotes of one table in order of registration; the group at position
// k has the number k + 1.
using TSeznamUpravy = QVector<TAdjustmentReasonGroup>;

// How WriteAdjustmentReasons shows the values.
enum : std::uint8_t { kAdjustmentPercent = 1, kAdjustmentPlain = 2 };

void ClearAdjustmentReasons(TSeznamUpravy &List);

// The footnote number of the itemised adjustments of row Row of the grid
// GridIdent stored under BaseIdent + the row id, registering them when no
// group holds the same rows; -1 when the row has none to show, or, with
// CheckTotal, when they do not add up to ExpectedTotal (the adjustment the
// table shows for the row). Reads the current table of the document engine.
int RegisterAdjustmentReasons(int GridIdent, TSeznamUpravy &List, int Row, double ExpectedTotal, int BaseIdent,
                              bool CheckTotal);

// "{H n)}" for the row's footnote (registered with the total checked), or
// an empty text.
QString GetAdjustmentFootnoteMark(int GridIdent, TSeznamUpravy &List, int Row, double ExpectedTotal, int BaseIdent);

// One "Důvody úpravy" block per footnote: numbered headings unless
// Unnumbered (for tables that hold at most one group), the values in
// ValueMode, and the group's total when WriteTotal.
void WriteAdjustmentReasons(const TDataOddilu &Section, const TSeznamUpravy &List, bool Unnumbered,
                            std::uint8_t ValueMode, bool WriteTotal);

// The sum of the values of the group at GroupPosition (0-based); 0 when the
// list has no group there.
double SumAdjustmentPercents(const TSeznamUpravy &List, int GroupPosition);

// A value as the blocks show it: percent mode at most 2 decimals and " %",
// any other mode exactly 2 decimals without a unit.
QString FormatAdjustmentValue(double Value, std::uint8_t ValueMode);
