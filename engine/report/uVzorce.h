#pragma once
// Text services the writers apply to a line before it goes to the report
// writer: spacing of a formula typed by the user, line wrapping with indented
// continuation lines, and the one-line form of a characteristic of a
// price-index table. Pure functions of their arguments, the real-table flag
// of the report tables (tables wrap by themselves) and the document's decimal
// separator.

#include <QString>

// Keeps every operator on the line of the operand before it and lets a line
// break after it; then the document's decimal separator and "x" for "*".
QString InsertNoBreakSpacesAroundOperators(const QString &Text);

// At most one break ("\r\n" and Indent TABs), placed so that the last line
// has at most MaxLen characters.
QString WrapTextOnce(const QString &Text, int MaxLen, int Indent);

// Lines of at most MaxLen characters, cut preferably after the last
// Separator (one character), else after the last space; each continuation
// indented by Indent TABs. A MaxLen below 1 wraps nothing.
QString WrapTextAtSeparator(const QString &Text, int MaxLen, int Indent, const QString &Separator);

// A word of I, V and X up to its first full stop (II., IV.); empty counts.
bool IsRomanNumeralLabel(const QString &Text);

// The leading roman-numeral label, a TAB and the rest; without a label a
// no-break space stands in the label column.
QString SplitRomanNumeralLabel(const QString &Text);

// Removes the footnote marks ("*)", " a)" to " d)", ",**", "*") and line breaks.
QString StripFootnoteMarks(const QString &Text);

// Label of the band, TAB, and "name: band text" wrapped at its colon.
QString FormatIndexCharacteristicLine(const QString &Name, const QString &BandText, int MaxLen, int Indent);
