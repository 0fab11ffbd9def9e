#pragma once
// The report writer: lines of report markup turned into RTF (code page 1250)
// and appended to the report stream, and the small state every writer shares.

#include "storage/document/uRozhraniOken.h" // ReportWindow
#include "storage/engine/unStrazce.h"

#include <QByteArray>
#include <QString>
#include <array>

class QIODevice;
class QTextDocument;
struct TDataOddilu;

// The colour slots of the report style, as indexes into ReportColourIndexes.
enum TReportColourSlot {
  rcNazev = 0,         // item headings
  rcRadekNazvu,        // highlight of heading lines
  rcZjistenaCena,      // found prices
  rcRadekZjisteneCeny, // highlight of found-price lines
  rcZvyraznenyText,    // emphasised text, the default line colour
  rcDilciCastkaKc,     // partial amounts in the currency
  rcParagraf,          // legal references
  rcLichyRadek,        // shading of odd table rows
  rcSudyRadek,         // shading of even table rows
  rcRamecekTabulky,    // table borders
};

// Where text goes when a writer passes no stream; null while prices are
// computed without text. Owned by the report generator that sets it.
extern QIODevice *CurrentReportStream;
// The last WriteMarkupLine was given the page-break paragraph as its prefix.
extern bool PageBreakWritten;
// RTF colour-table indexes of the ten colour slots.
extern std::array<int, 10> ReportColourIndexes;

// The paragraph holding only 0xA4, which the report editor shows as a page break.
extern const QByteArray kPageBreakParagraph;

// While it lives, a bold amount followed by the currency word takes the
// colour of partial amounts when the word is that of Section (an item of
// another section may be in "Kčs"); outside, the loaded section's word.
class TItemCurrencyScope {
public:
  explicit TItemCurrencyScope(const TDataOddilu &Section);

private:
  TValueGuard<QByteArray> FGuard;
};

// Converts one line of markup (Text, written in code page 1250) and appends
// it as one paragraph, or one table row, to Stream or CurrentReportStream.
// Colour is an RTF colour index for the B and M marks, -1 for the slot of
// emphasised text. Prefix positions are given for a text width of 8800 twips;
// ScalePositions scales them to the page.
void WriteMarkupLine(const QString &Text, const QByteArray &Prefix, int Colour = -1, QIODevice *Stream = nullptr,
                     bool ScalePositions = true);
// Prefix with "\keepn" after its first "\pard" (in front when it has none).
QByteArray AddKeepWithNext(const QByteArray &Prefix);
// The \tx, \li and \fi positions of Prefix scaled to the page width.
QByteArray ScaleParagraphPositions(const QByteArray &Prefix);
// The \fs sizes of Prefix scaled to the document font size.
QByteArray ScaleFontSizesInPrefix(const QByteArray &Prefix);
// A user's or an imported text made safe to stand in markup: it shows as
// written and can neither open marks nor inject RTF.
QString EscapeMarkupText(const QString &Text);
