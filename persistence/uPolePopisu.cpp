/*
 * Stores a description's text as compressed RTF together with its photos, and loads both again.
 * RTF is checked for completeness before it is packed, and both directions do the work that can
 * fail on local copies before they change the table or the controls. The overloads for a
 * description frame pass on its editor and photo list, then have it show the photos after a read.
 * A search in a text part of the document uses the same unpacking and page-break conversion, but
 * loads the text into a hidden editor.
 */
#include "persistence/uPolePopisu.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uSkrytyRichEdit.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QTextEdit>

#include <exception>
#include <memory>

namespace {

QString StreamOutFailed() { return QStringLiteral("Text popisu nelze převést do formátu RTF !"); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether the RTF's outermost group closes, with nothing after it but blanks.
bool IsWholeRtf(const QByteArray &rtf) {
  if (!rtf.startsWith("{\\rtf"))
    return false;
  // Counts open groups. Escaped braces do not count, because the character after a backslash is
  // skipped.
  int depth = 0;
  const qsizetype size = rtf.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char ch = rtf[i];
    if (ch == '\\') {
      if (rtf.mid(i + 1, 3) == "bin") {
        // \binN is followed by N bytes of data, braces among them.
        qsizetype j = i + 4;
        // The bound on n ends the sum once it reaches the size of the text, so a long run of
        // digits cannot overflow it.
        qint64 n = 0;
        while (j < size && IsDigit(rtf[j]) && n < size)
          n = n * 10 + (rtf[j++] - '0');
        if (j < size && rtf[j] == ' ')
          ++j;
        // Stops on the last data byte, as the loop's own step adds one. For \bin3 abc with the
        // backslash at 10, the data lies at 16 to 18 and i becomes 18. A length beyond the end
        // finishes the loop, and the text counts as cut off.
        i = j + n - 1;
      } else {
        ++i; // an escaped character, or the first letter of a control word
      }
      continue;
    }
    if (ch == '{') {
      ++depth;
    } else if (ch == '}' && --depth == 0) {
      // The outermost group has closed; only spaces, line ends and zero bytes may follow.
      for (++i; i < size; ++i)
        if (rtf[i] != ' ' && rtf[i] != '\r' && rtf[i] != '\n' && rtf[i] != '\0')
          return false;
      return true;
    }
  }
  return false;
}

} // namespace

QByteArray StreamOutRtf(const TRtfStreamOut &StreamOut) {
  QByteArray rtf;
  // The program's own Exception keeps its message; any other standard exception is replaced by the
  // message about the RTF.
  try {
    rtf = StreamOut();
  } catch (const Exception &) {
    throw;
  } catch (const std::exception &) {
    throw Exception(StreamOutFailed());
  }
  if (!IsWholeRtf(rtf))
    throw Exception(StreamOutFailed());
  return rtf;
}

QByteArray GetRichEditRtf(const QTextEdit &Editor) {
  return StreamOutRtf([&Editor] { return WriteRtf(*Editor.document()); });
}

void ConvertPageBreakMarks(QByteArray &Rtf) {
  // The paragraph end and line break belong to the pattern, so the character elsewhere in a line
  // stays as it is.
  static const QByteArray older("\\'1e\\par\r\n");
  static const QByteArray current("\\'a4\\par\r\n");
  if (Rtf.contains(older))
    Rtf.replace(older, current);
}

void LoadRtfIntoRichEdit(TRichEditEx &Editor, const QByteArray &Rtf) {
  // The conversion needs bytes it may change, and the buffer reads from this copy without owning
  // it, so the copy must outlive the stream.
  QByteArray copy = Rtf;
  ConvertPageBreakMarks(copy);
  QBuffer stream(&copy);
  stream.open(QIODevice::ReadOnly);
  Editor.LoadFromStream(stream);
}

void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const QTextEdit &Editor,
                      const TSeznamFotografii &Photos) {
  WriteDescription(
      Engine, TextIdent, PhotoIdent, [&Editor] { return WriteRtf(*Editor.document()); }, Photos);
}

void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const TRtfStreamOut &StreamOut,
                      const TSeznamFotografii &Photos) {
  // The text is packed first and written last: its RTF may be refused, and preparing the photos
  // may still raise, and in both cases the table has not been touched yet.
  QByteArray packed;
  if (TextIdent >= 0)
    CompressText(StreamOutRtf(StreamOut), packed);
  // Prepares all its rows before it writes the first.
  if (PhotoIdent >= 0)
    WriteDescriptionPhotos(Engine, PhotoIdent, Photos);
  if (TextIdent >= 0)
    Engine.WriteString(TextIdent, packed);
}

void ReadDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, TRichEditEx &Editor,
                     TSeznamFotografii &Photos) {
  QByteArray rtf;
  if (TextIdent >= 0)
    DecompressText(Engine.ReadString(TextIdent, QByteArray()), rtf);
  // Photos go into a local list, so damage in them raises while the editor still shows its old
  // text.
  TSeznamFotografii photos;
  if (PhotoIdent >= 0)
    ReadDescriptionPhotos(Engine, PhotoIdent, photos);
  if (TextIdent >= 0)
    LoadRtfIntoRichEdit(Editor, rtf);
  if (PhotoIdent >= 0)
    Photos = std::move(photos);
}

void WriteDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, const TPopis &Frame) {
  WriteDescription(Engine, TextIdent, PhotoIdent, *Frame.edPopis, Frame.Fotografie);
}

void ReadDescription(TVAIOEngine &Engine, int TextIdent, int PhotoIdent, TPopis &Frame) {
  ReadDescription(Engine, TextIdent, PhotoIdent, *Frame.edPopis, Frame.Fotografie);
  // Reading only replaces the list, so the frame has to lay out its photos afterwards; when the
  // read raises, the display is left alone.
  Frame.ZobrazFotografie();
}

void WriteDescriptionPhotos(TVAIOEngine &Engine, int Ident, const TPopis &Frame) {
  WriteDescriptionPhotos(Engine, Ident, Frame.Fotografie);
}

void ReadDescriptionPhotos(TVAIOEngine &Engine, int Ident, TPopis &Frame) {
  ReadDescriptionPhotos(Engine, Ident, Frame.Fotografie);
  Frame.ZobrazFotografie();
}

bool TextPartContains(TVAIOEngine &Engine, int Tag, const QString &Text) {
  const int position = Engine.FindTableByTag(Tag);
  if (position < 0)
    return true;
  int id = 0;
  int next = 0;
  // The reads below go to this table. A caller working in another table has to open that one again
  // afterwards.
  Engine.OpenTable(position, id, next);
  QByteArray rtf;
  DecompressText(Engine.ReadString(kTextPartRtfIdent, QByteArray()), rtf);
  ConvertPageBreakMarks(rtf);
  // Owns a temporary editor when no shared one exists and keeps it alive until the search is done.
  // A shared editor has its content replaced by this text.
  std::unique_ptr<TSkrytyRichEdit> own;
  IHiddenRichEdit *editor = HiddenRichEdit;
  if (!editor) {
    own = std::make_unique<TSkrytyRichEdit>();
    editor = own.get();
  }
  editor->LoadRtf(rtf);
  return editor->PlainText().contains(Text, Qt::CaseInsensitive);
}
