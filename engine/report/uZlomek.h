#pragma once
// A fraction written over three report lines, its bar and its centred terms
// measured in the report font, for the formulas of the writers.

#include <QChar>
#include <QString>

// Text without markup: each "{" goes with the mark letter after it, each "}" goes.
QString StripMarkupMarks(const QString &Text);
// The width in pixels of Text without its marks, in the report font.
int ReportTextWidth(const QString &Text);
// The shortest run of C whose width in the report font reaches Width pixels;
// empty for a width of 0 or less.
QString PadToTextWidth(QChar C, int Width);
// Three lines: the numerator, Left + the bar + Right, the denominator.
void WriteFractionFormula(const QString &Left, const QString &Numerator, const QString &Denominator,
                          const QString &Right);
