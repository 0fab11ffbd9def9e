#pragma once
// The frame of a report (RTF head and closing brace), the dashed titles around
// nested computations and the pictures that users attach to item texts, laid
// out in rows across the page.

#include "storage/document/uRozhraniOken.h" // TitleTextWidthPixels

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class TVAIOEngine;

// Empties Stream (or the current report stream) and writes the RTF head.
// Nothing without a stream.
void WriteRtfHead(QIODevice *Stream = nullptr);
// The closing brace of the document and a line break.
void WriteRtfTail(QIODevice *Stream = nullptr);

// Pads the markup title "{B text}" with em-dashes on both sides, just inside
// its braces, until it is at least Width pixels wide, and writes it centred.
void WriteDashedTitle(const QString &Title, int Width);
// The title is measured by TitleTextWidthPixels, unset in the application font.

// The pictures of the attachment table Tag of Engine's current table, with
// their caption lines, written to Stream.
void WriteItemAttachments(TVAIOEngine &Engine, QIODevice *Stream, int Tag);

// The width available to a row of pictures, in twips.
int AttachmentRowWidthTwips();
// The width in twips of a picture of SizeCode in a row AvailableWidth wide.
int AttachmentWidthTwips(int SizeCode, int AvailableWidth);

// One attachment as an RTF picture group, Width twips wide. Rtf stays empty
// (and Width 0) when the picture cannot be loaded.
void ZapisObrazek(const QByteArray &Kind, const QByteArray &Data, int SizeCode, QByteArray &Rtf, int &Width,
                  int AvailableWidth);

// Text without its last paragraph mark "\par".
QByteArray RemoveLastParagraphMark(const QByteArray &Text);
