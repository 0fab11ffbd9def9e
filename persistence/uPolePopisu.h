#pragma once
// Rich-text descriptions of item windows in the engine's current table: the
// RTF of the description's editor in the compressed-text form
// (storage/engine/ZLibval.h) under its text id, its photos under its photo id
// (persistence/uPoleFotografii.h). A stored description without the
// compression marker is plain RTF of older versions and reads the same.
//
// The description frame calls these with its editor and the contents of its
// photo frames; after ReadDescription it gives an empty editor its defaults,
// sets its scroll bar, sizes and arranges its photo frames.

#include "persistence/uPoleFotografii.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QTextEdit;
class TRichEditEx;
class TVAIOEngine;

// Produces the RTF of a text.
using TRtfStreamOut = std::function<QByteArray()>;

// The RTF that StreamOut gives, whole: a failure while writing it, or RTF
// that ends before its outermost group closes, raises "Text popisu nelze
// převést do formátu RTF !", so that no cut-off text is ever stored.
QByteArray StreamOutRtf(const TRtfStreamOut &StreamOut);
// The RTF of the editor's whole text, checked as above.
QByteArray GetRichEditRtf(const QTextEdit &Editor);

// Turns the page-break paragraphs of older documents (a paragraph of the
// character 0x1E) into those of the report editor (0xA4).
void ConvertPageBreakMarks(QByteArray &Rtf);
// Replaces the editor's text by the RTF, page-break paragraphs converted.
void LoadRtfIntoRichEdit(TRichEditEx &Editor, const QByteArray &Rtf);

// The description's text under TextIdent and its photos under PhotoIdent; a
// negative id leaves that part out. Everything is prepared before the first
// write: a text or photo that cannot be stored raises and writes nothing.
void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const QTextEdit &Editor,
                      const TFotografie &Photos);
// The same with the text's RTF from StreamOut.
void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const TRtfStreamOut &StreamOut,
                      const TFotografie &Photos);
// Fills the editor and the photos; a negative id leaves that part as it was.
// Damaged stored data raises "Datový soubor je poškozen !" before either is
// changed.
void ReadDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, TRichEditEx &Editor, TFotografie &Photos);

// Whether the text part with tag Tag contains Text (case ignored); true when
// the document has no such part. The part's table becomes the current table.
bool TextPartContains(TVAIOEngine &Engine, int Tag, const QString &Text);
