#pragma once
// RTF in code page 1250, read into a QTextDocument and written back from one.
// What RTF carries beside the body (header, footer, page) travels in TRtfParts.

#include <QByteArray>
#include <QString>
#include <QTextFormat>

#include <cmath>
#include <memory>
#include <vector>

class QTextDocument;
class QTextCursor;

// The lengths of a QTextDocument's formats (indents, tab stops, line heights,
// column widths, paddings, borders, picture sizes) are pixels at 96 dpi, which
// the layout scales to its paint device; RTF states them in twips, 15 to the
// pixel. Fonts are the exception: their sizes are points.
inline constexpr int kTextUnitsPerInch = 96;
inline constexpr qreal kTwipsPerTextUnit = 1440.0 / kTextUnitsPerInch;
inline qreal TwipsToTextUnits(qreal Twips) { return Twips / kTwipsPerTextUnit; }
inline int TextUnitsToTwips(qreal Units) { return int(std::lround(Units * kTwipsPerTextUnit)); }

// Page set-up as RTF states it, in twips.
struct TRtfPage {
  int PaperWidth = 11906; // A4
  int PaperHeight = 16838;
  int MarginLeft = 1701;
  int MarginRight = 851;
  int MarginTop = 1418;
  int MarginBottom = 1418;
  int HeaderDistance = 709; // \headery
  int FooterDistance = 709; // \footery
  bool operator==(const TRtfPage &) const = default;
};

// The parts of an RTF document beside its body.
struct TRtfParts {
  std::unique_ptr<QTextDocument> Header; // null when the RTF has none
  std::unique_ptr<QTextDocument> Footer;
  TRtfPage Page;
  bool HasPage = false; // the RTF set the page (\paperw, \margl, ...)
  TRtfParts();
  ~TRtfParts();
  TRtfParts(TRtfParts &&) noexcept;
  TRtfParts &operator=(TRtfParts &&) noexcept;
};

// Custom properties the reader puts into formats and the writer reads back.
enum TRtfProperty {
  // QTextCharFormat: a field, the value "PAGE" or "NUMPAGES"; the text shown is
  // the field's result (the writer writes the field, not the text).
  rpField = QTextFormat::UserProperty + 100,
  // QTextImageFormat: the picture's original bytes (QByteArray) and their kind
  // ("png", "jpeg", "emf", "wmf"); metafiles are kept as bytes only.
  rpPictureBytes,
  rpPictureKind,
  // QTextImageFormat: the picture's size in twips as RTF gave it (\picwgoal, \pichgoal).
  rpPictureGoalWidth,
  rpPictureGoalHeight,
  // QTextBlockFormat: keep with next paragraph (\keepn).
  rpKeepWithNext,
  // QTextTableCellFormat: the cell's shading colour was set (\clcbpat).
  rpCellShaded,
  // QTextListFormat: the number of the first item (\levelstartat) when not 1;
  // Qt before 6.6 numbers every list from 1 on screen, the writer keeps it.
  rpListStart,
  // QTextCharFormat: the run is a footnote's mark; the value is the note's
  // text as RTF of our own (a whole document without the mark), so it keeps
  // its formats through clone(), fragments and the writer alike.
  rpFootnote,
  // QTextCharFormat of a mark: the run's text is the note's own mark (true)
  // rather than its automatic number.
  rpFootnoteOwnMark,
  // QTextCharFormat of a mark: an endnote (\ftnalt), shown like a footnote
  // and written back as an endnote.
  rpFootnoteEndnote,
};

// Reads RTF into Document (cleared first) and, when Parts is given, the
// header, footer and page. Never throws for malformed input: what cannot be
// understood is skipped. Returns false when the bytes are not RTF at all.
bool ReadRtf(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts = nullptr);
// Inserts RTF at Cursor (the text replaces the selection).
bool InsertRtf(const QByteArray &rtf, QTextCursor &cursor);
// Appends RTF to Document as InsertRtf at its end would; read straight into
// the document when its last paragraph is empty and it keeps no undo history.
bool AppendRtf(const QByteArray &rtf, QTextDocument &document);

// A footnote's mark in a document.
struct TFootnoteMark {
  int Position = 0; // of the mark's first character
  int Length = 0;
  QString Mark;    // what the mark shows
  QByteArray Text; // the note as RTF
  bool OwnMark = false;
};
// The footnote marks of Document in the order they are read.
std::vector<TFootnoteMark> FootnoteMarks(const QTextDocument &document);
// Gives the automatic marks the numbers 1, 2, 3... in document order, as one
// edit (or as part of the last one); true when a mark changed.
bool RenumberFootnotes(QTextDocument &document, bool joinPreviousEdit = false);
// The format of a note's own copy of its mark: its first character's, raised.
QTextCharFormat FootnoteMarkFormat(const QTextDocument &note);
// The note of Mark as a document to show: the mark raised, then the note's text.
std::unique_ptr<QTextDocument> FootnoteDocument(const TFootnoteMark &mark);

// Writes Document (or the selection of Cursor) as RTF in code page 1250.
QByteArray WriteRtf(const QTextDocument &document, const TRtfParts *parts = nullptr);
QByteArray WriteRtfSelection(const QTextCursor &cursor);
