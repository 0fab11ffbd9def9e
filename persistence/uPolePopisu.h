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

#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleFotografii.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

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
                      const TSeznamFotografii &Photos);
// The same with the text's RTF from StreamOut.
void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const TRtfStreamOut &StreamOut,
                      const TSeznamFotografii &Photos);
// Fills the editor and the photos; a negative id leaves that part as it was.
// Damaged stored data raises "Datový soubor je poškozen !" before either is
// changed.
void ReadDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, TRichEditEx &Editor,
                     TSeznamFotografii &Photos);

// The same for a description frame: its editor's text and its photos.
void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const TPopis &Frame);
// Shows the photos read on the frame's photo page.
void ReadDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, TPopis &Frame);
// The photos of the description's frames alone, as above: the frames that
// hold a picture are written; reading replaces the frames, ends with one
// empty frame and lays them out.
void WriteDescriptionPhotos(TVAIOEngine &Engine, int Ident, const TPopis &Frame);
void ReadDescriptionPhotos(TVAIOEngine &Engine, int Ident, TPopis &Frame);

// The entry of a window's description frame: compressed RTF under TextIdent,
// photos under PhotoIdent (a negative id leaves that part out); AlsoStore
// writes what the frame's store adds after them.
template <class W>
TFieldRef DescriptionField(TDescriptorBuilder<W> &Builder, int TextIdent, int PhotoIdent, TPopis *W::*Frame,
                           std::function<void(const TPopis &)> AlsoStore = {}) {
  return Builder.Custom(
      TextIdent >= 0 ? TextIdent : PhotoIdent,
      [=](W &w) {
        WriteDescription(DM->IOEngine, TextIdent, PhotoIdent, *(w.*Frame));
        if (AlsoStore)
          AlsoStore(*(w.*Frame));
      },
      [=](W &w, const TLoadContext &) { ReadDescription(DM->IOEngine, TextIdent, PhotoIdent, *(w.*Frame)); },
      [=](W &w) {
        TPopis &frame = *(w.*Frame);
        if (TextIdent >= 0)
          frame.edPopis->setPlainText(QStringLiteral("Popis položky %1").arg(TextIdent));
        if (PhotoIdent >= 0) {
          TObsahFotografie photo;
          photo.Trida = QStringLiteral("TMetafile");
          photo.Data = QByteArrayLiteral("\x01\x00\x09\x00metafile");
          photo.Velikost = vfPolovina;
          photo.Popis = QStringLiteral("obr. 1");
          frame.Fotografie = {photo, TObsahFotografie()};
          frame.ZobrazFotografie();
        }
      },
      [=](W &w) { return QList<QObject *>{(w.*Frame)->edPopis}; });
}

// The same for the layout's entries of the description's text and photos.
template <class W>
TFieldRef DescriptionField(TDescriptorBuilder<W> &Builder, const TLayoutEntry &Text, const TLayoutEntry &Photos,
                           TPopis *W::*Frame) {
  return Builder.Bind(Builder.Bind(DescriptionField(Builder, Text.Ident, Photos.Ident, Frame), Text), Photos);
}
// A justification frame: its description, then under the text's id whether
// its plain text holds more than blanks (entry Filled), which the report
// reads instead of unpacking the text.
template <class W>
TFieldRef JustificationField(TDescriptorBuilder<W> &Builder, const TLayoutEntry &Text, const TLayoutEntry &Photos,
                             const TLayoutEntry &Filled, TPopis *W::*Frame) {
  const int ident = Filled.Ident;
  const TFieldRef ref = DescriptionField(Builder, Text.Ident, Photos.Ident, Frame, [ident](const TPopis &Popis) {
    DM->IOEngine.WriteBoolean(ident, !Popis.edPopis->toPlainText().trimmed().isEmpty());
  });
  return Builder.Bind(Builder.Bind(Builder.Bind(ref, Text), Photos), Filled);
}
// The photos alone (a text part keeps its text in a form of its own).
template <class W>
TFieldRef DescriptionPhotosField(TDescriptorBuilder<W> &Builder, const TLayoutEntry &Photos, TPopis *W::*Frame) {
  return Builder.Bind(DescriptionField(Builder, -1, Photos.Ident, Frame), Photos);
}

// Whether the text part with tag Tag contains Text (case ignored); true when
// the document has no such part. The part's table becomes the current table.
bool TextPartContains(TVAIOEngine &Engine, int Tag, const QString &Text);
