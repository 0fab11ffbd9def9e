#pragma once
// The stream conversion of the report editor's RTF: while an editor is
// registered as the pure-RTF editor, saving turns the editor's text into a
// complete printable document (A4, margins, header and footer with page
// fields, real page breaks) and loading turns page breaks back into
// page-break lines. Otherwise the text passes unchanged.

#include <QByteArray>

class TRichEditEx;

// The editor whose pure-RTF save or load runs now; none otherwise.
extern TRichEditEx *PureRtfEditor;

// Registers Editor as the pure-RTF editor for the guard's lifetime.
class TPureRtfRegistration {
public:
  explicit TPureRtfRegistration(TRichEditEx *editor);
  ~TPureRtfRegistration();
  TPureRtfRegistration(const TPureRtfRegistration &) = delete;
  TPureRtfRegistration &operator=(const TPureRtfRegistration &) = delete;

private:
  TRichEditEx *FPrevious;
};

// What the save conversion takes from the registered editor.
struct TPureRtfPage {
  QByteArray Header; // RTF documents, 8-bit
  QByteArray Footer;
  int Left = 0; // the page rectangle in twips
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class TRtfConversion {
public:
  TRtfConversion();
  // Converts the bytes just read and returns what is ready; the beginning of
  // a control word cut by the end of Bytes is kept for the next call.
  QByteArray ConvertReadStream(const QByteArray &bytes);
  // Converts the bytes given (Position: their offset in the whole stream)
  // and returns what is ready to be written.
  QByteArray ConvertWriteStream(const QByteArray &bytes, qint64 position);
  // The text still held back at the end of the stream, passed on
  // unconverted; a saved document whose leading groups never completed is
  // written as nothing.
  QByteArray FinishRead();
  QByteArray FinishWrite();

  bool DoneHeadAndFoot() const { return FDoneHeadAndFoot; }

private:
  bool FDoneHeadAndFoot = false;
  QByteArray FData;
};

// Text routines of the conversion; positions are 1-based, 0 means none.
namespace RtfPrevod {
int GroupEnd(const QByteArray &s, int from);
int BodyStart(const QByteArray &s);
int HeldBackLength(const QByteArray &token, const QByteArray &s);
int LastWord(const QByteArray &word, const QByteArray &s, int from, int to);
int GroupCount(const QByteArray &s);
QByteArray Group(const QByteArray &s, int index);
int GroupIndex(const QByteArray &s, const QByteArray &group);
int EntryCount(const QByteArray &s);
QByteArray Entry(const QByteArray &s, int index);
int EntryIndex(const QByteArray &s, const QByteArray &entry);
void Renumber(QByteArray &s, const QByteArray &w1, const QByteArray &w2, int newNumber, int oldNumber);
// The content of the table group that Word ("\fonttbl", "\colortbl") opens
// (after the word, up to the group end); empty when there is none.
QByteArray TableContent(const QByteArray &s, const QByteArray &word, bool *found = nullptr);
// Merges the font and colour tables of the header or footer text P into F
// and C and renumbers P's references.
void MergeTables(QByteArray &p, QByteArray &fonts, QByteArray &colors);
// Rewrites the document start of D (complete leading groups) for Page.
QByteArray RewriteDocumentStart(const QByteArray &d, const TPureRtfPage &page);
// The header or footer text to insert: "\rtf1" becomes Destination, page
// macros become fields, cut at the first NUL.
QByteArray PrepareHeaderText(const QByteArray &rtf, const QByteArray &destination);
// Converts the ready part of D into the returned text; D keeps the rest.
QByteArray ConvertBody(QByteArray &d);
QByteArray ConvertRead(QByteArray &d);
// S with each page break word made a page-break line again.
QByteArray PageWordsToLines(const QByteArray &s);
} // namespace RtfPrevod
