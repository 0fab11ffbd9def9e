#pragma once
// The end of a section's recapitulation: the total with its variants, the
// final price rounded by the rule of the document type with the sentence that
// names the rule, the amount in words; the page-break line and the final
// recapitulation by sections. Nothing is written without a report stream or
// while text is suppressed; the amounts are computed either way.

#include "storage/helpers/unGlobals.h"

#include <QByteArray>
#include <QString>

// Heading of level 1 in the report.
inline const QByteArray kSectionHeadingPrefix = QByteArrayLiteral("\\pard\\qj\\f0\\fs28\\s1 ");

void WritePageBreakLine();

// Value unchanged for a Step below 1, else rounded to whole multiples of Step.
double MarketValueRounding(int Step, double Value);

// Openings of the final sentence; Mode 2 names the item Name (escaped here).
QString TotalPhraseCostValue(int Mode, const QString &Name);
QString TotalPhrasePrice(int Mode, const QString &Name);
QString TotalPhraseMarketValue(int Mode, const QString &Name);

// With WriteTotals the "Celkem" line and the variant totals; then, with
// WriteFinal or under a document type other than 1 and 2, the final amount
// rounded by the document type, its sentence and the amount in words.
// Returns the final amount (Total unchanged when nothing final is written).
double WriteTotalAndPriceInWords(bool WriteTotals, bool WriteFinal, int Mode, const QString &Name, double Total,
                                 double TotalWithoutKp, double TotalWithoutWear, double TotalWithoutKpAndWear);

// The final recapitulation by sections, unless every section is partial.
void WriteSectionTotals(const TOddilyPosudku &Sections);
