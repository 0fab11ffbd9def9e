#pragma once
// Users' own texts in the report. Rich texts cannot pass through the markup
// converter: the writer leaves a marker paragraph and keeps the RTF aside,
// and once the report is in the report editor every marker is replaced by its
// RTF. Afterwards the placeholders "<%name%>" of the text parts are filled
// with project data. Also the full title of the decree in force.

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <limits>

class QIODevice;
class QTextDocument;
class TVAIOEngine;

// The RTF documents waiting for their marker lines; entry i belongs to the
// marker of index i. Grown by 256 entries.
extern QVector<QByteArray> EmbeddedTexts;
extern int EmbeddedTextCount;
// The declarations that samples from listing portals C and D bring along,
// for the placeholders "<%prohlaseniportalc%>" and "<%prohlaseniportald%>".
extern QByteArray PortalDeclarationC;
extern QByteArray PortalDeclarationD;
// Back to the start of a run: 256 empty entries, count 0, no declarations.
void ResetUserTextState();

// The marker paragraph text of entry Index.
QString EmbeddedTextMarker(int Index);

// Writes one user text (RTF, or plain text that is read as markup, optionally
// followed by the bytes of a table with its attachments under kDescriptionAttachmentsIdent) into the
// current report stream.
void WriteUserRichText(const QByteArray &Text, bool NoLeadingParagraph);

// The full title of the decree or procedure in force; empty when unknown.
// An amendment in force is cited as the decree it changes in the wording up
// to that amendment ("…, ve znění vyhlášky č. …").
void TitulVyhlasky(QString &Title);
// The valuation act that the decree in force carries out, for an official
// or state-property valuation by a decree from 279/1997 on; empty otherwise.
QString ValuationActTitle();

// Puts every embedded text in place of its marker, then fills the
// placeholders; of the text from position From on, the text before it being
// finished already.
void DokonciPosudek(QTextDocument &Editor, const QString &DecreeTitle, const QByteArray &ItemList, int From = 0);
// Appends the RTF of Stream (read from its start) to the report window's
// editor and finishes it with DokonciPosudek. Nothing without a report window.
void LoadReportIntoWindow(QIODevice &Stream, const QString &DecreeTitle, const QByteArray &ItemList);
// Text put into the report editor from position From on other than by
// LoadReportIntoWindow: the next piece loaded fills its placeholders too.
void MarkReportTextUnfilled(int From);
// Fills every placeholder from position From on, in passes while anything
// was replaced (at most 17).
void VyplnSablonu(QTextDocument &Editor, const QString &DecreeTitle, const QByteArray &ItemList, int From = 0);

// The report's document while a report is built into it: a document without
// a page lays nothing out, so its text is laid out once, when the page comes
// back, and not after every insert. A pause inside another of the same
// document leaves the page to the outer one.
class TLayoutPause {
public:
  explicit TLayoutPause(QTextDocument &Document);
  ~TLayoutPause();
  TLayoutPause(const TLayoutPause &) = delete;
  TLayoutPause &operator=(const TLayoutPause &) = delete;

  // The page Document has while it is not paused.
  static QSizeF PageOf(const QTextDocument &Document);

private:
  static const TLayoutPause *Of(const QTextDocument &Document);
  QTextDocument &FDocument;
  QSizeF FPage;
  bool FOwn = false;
  TLayoutPause *FOuter = nullptr;
  static inline TLayoutPause *Innermost = nullptr;
};

// Replaces every occurrence of Placeholder (case ignored) by the text part of
// Engine's current table (kTextPartRtfIdent and its attachments under kDescriptionAttachmentsIdent), which takes
// over the format of the place. True when one was found. The search starts at
// position From, before which the caller knows there is none; it stops after
// Limit occurrences, where the caller knows there are no more.
bool NahradZastupnyText(QTextDocument &Editor, const QByteArray &Placeholder, TVAIOEngine &Engine, int From = 0,
                        int Limit = std::numeric_limits<int>::max());
// The same for a stored text value (text, optionally table bytes), through
// the data module's scratch engine.
bool ReplacePlaceholderWithText(QTextDocument &Editor, const QByteArray &Placeholder, const QByteArray &Text,
                                int From = 0, int Limit = std::numeric_limits<int>::max());
// Plain replacement of every occurrence (at most Limit), case ignored. True
// when anything was replaced.
bool ReplaceAllInRichEdit(QTextDocument &Editor, const QString &Find, const QString &Replace, int From = 0,
                          int Limit = std::numeric_limits<int>::max());
// Black text on white, and no undo history.
void ClearRichEditFormatting(QTextDocument &Editor);

// Rtf without its last "}" and whatever follows it.
QByteArray StripDocumentEnd(const QByteArray &Rtf);
