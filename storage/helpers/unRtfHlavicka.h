#pragma once
// The prologue of every report text: font table with the document font, the
// colour table with the colours of the report style, the style sheet and the
// default paragraph in the document's font size.

#include <QByteArray>
#include <QString>

// The font-table entry of font 0 for a document font (case ignored); Arial's
// for a font not in the table.
QByteArray DocumentFontTableEntry(const QString &FontName);

// Header becomes the prologue, built from DocumentFontName, DocumentFontSize
// and ReportStyle.
void BuildRtfHeader(QByteArray &Header);
