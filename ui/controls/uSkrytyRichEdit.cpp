/*
 * Keeps a text document without a window and breaks its lines at a fixed pixel width, so that RTF
 * or plain text can be measured, restyled and written back as RTF. Loading resets the default
 * font, fills the document and lays it out again; the font methods then change formats in place,
 * and line counts and texts are read from that same document. The small class at the end swaps the
 * shared HiddenRichEdit pointer while its object lives.
 */
#include "ui/controls/uSkrytyRichEdit.h"

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace {

// Text without an explicit font starts in the font of the built-in texts.
const char *const kDefaultFontName = "Arial";
constexpr qreal kDefaultPointSize = 10;

// An explicit size wins, then the document's default font, then 10 points; pointSizeF gives -1 for
// a font sized in pixels. Half-points keep a size such as 10.5 whole: it becomes 21.
int HalfPoints(const QTextCharFormat &format, const QTextDocument &document) {
  qreal size = format.fontPointSize();
  if (size <= 0)
    size = document.defaultFont().pointSizeF();
  if (size <= 0)
    size = kDefaultPointSize;
  return int(std::lround(size * 2));
}

} // namespace

int TSkrytyRichEdit::LayoutWidthPixels() {
  const TRtfPage a4;
  return TwipsToPixels(a4.PaperWidth - a4.MarginLeft - a4.MarginRight, kLayoutDpi);
}

TSkrytyRichEdit::TSkrytyRichEdit()
    : FDevice(1, 1, QImage::Format_ARGB32_Premultiplied), FDocument(std::make_unique<QTextDocument>()) {
  // 96 dots per 0.0254 m are about 3779.5 dots per metre, rounded to 3780.
  const int dotsPerMeter = int(std::lround(kLayoutDpi / 0.0254));
  FDevice.setDotsPerMeterX(dotsPerMeter);
  FDevice.setDotsPerMeterY(dotsPerMeter);
  FDocument->setUndoRedoEnabled(false);
  QFont font(QString::fromLatin1(kDefaultFontName));
  font.setPointSizeF(kDefaultPointSize);
  FDocument->setDefaultFont(font);
  ApplyLayout();
}

TSkrytyRichEdit::~TSkrytyRichEdit() {
  // The layout must not paint on the device once the device is gone.
  FDocument->documentLayout()->setPaintDevice(nullptr);
}

void TSkrytyRichEdit::ApplyLayout() {
  FDocument->setDocumentMargin(0);
  FDocument->documentLayout()->setPaintDevice(&FDevice);
  FDocument->setTextWidth(LayoutWidthPixels());
}

// SetFontName leaves its family in the default font, so the font goes back to Arial 10 before the
// new text arrives.
void TSkrytyRichEdit::LoadRtf(const QByteArray &Rtf) {
  QFont font = FDocument->defaultFont();
  font.setFamily(QString::fromLatin1(kDefaultFontName));
  font.setPointSizeF(kDefaultPointSize);
  FDocument->setDefaultFont(font);
  if (!ReadRtf(Rtf, *FDocument))
    FDocument->setPlainText(FromCp1250(Rtf));
  ApplyLayout();
}

int TSkrytyRichEdit::LineCount() const {
  FDocument->documentLayout()->documentSize(); // lays out the whole text
  int lines = 0;
  // A paragraph counts at least one line, even without a layout. An empty text has one empty block
  // and ends at 1 - 1 = 0; "a" with a paragraph mark has two blocks and gives 1.
  for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next()) {
    const QTextLayout *layout = block.layout();
    lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
  }
  // Like the Windows control's line list: the empty line after the last
  // paragraph mark is no line of the text.
  if (FDocument->lastBlock().length() <= 1)
    --lines;
  return qMax(0, lines);
}

QString TSkrytyRichEdit::PlainText() const {
  QString text = FDocument->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

void TSkrytyRichEdit::SetFontName(const QString &FontName) {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{FontName});
  QTextCursor all(FDocument.get());
  all.select(QTextCursor::Document);
  // The first merge reaches the characters, the second the paragraph marks, which carry the font
  // of empty paragraphs. Sizes stay, since the merged format holds just the family.
  all.mergeCharFormat(format);
  all.mergeBlockCharFormat(format);
  QFont font = FDocument->defaultFont();
  font.setFamily(FontName);
  FDocument->setDefaultFont(font);
}

void TSkrytyRichEdit::ScaleFontSizes(const std::function<int(int)> &Scale) {
  // Collected first: changing a format may merge fragments under a running iterator.
  struct TRun {
    int Start, Length, Size;
  };
  // Scale takes and returns half-points. The stored positions stay valid while formats are
  // written, because a format change does not alter the text length.
  std::vector<TRun> runs;
  std::vector<std::pair<int, int>> marks; // block position, size of its paragraph mark
  for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next()) {
    marks.emplace_back(block.position(), Scale(HalfPoints(block.charFormat(), *FDocument)));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.charFormat().isImageFormat())
        continue;
      runs.push_back({fragment.position(), fragment.length(), Scale(HalfPoints(fragment.charFormat(), *FDocument))});
    }
  }
  QTextCursor cursor(FDocument.get());
  for (const TRun &run : runs) {
    QTextCharFormat format;
    format.setFontPointSize(run.Size / 2.0);
    cursor.setPosition(run.Start);
    cursor.setPosition(run.Start + run.Length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
  for (const auto &[position, size] : marks) {
    QTextCharFormat format;
    format.setFontPointSize(size / 2.0);
    cursor.setPosition(position);
    cursor.mergeBlockCharFormat(format);
  }
}

QByteArray TSkrytyRichEdit::Rtf() const { return WriteRtf(*FDocument); }

THiddenRichEditInstallation::THiddenRichEditInstallation() : FPrevious(HiddenRichEdit) { HiddenRichEdit = &FEditor; }

// The pointer goes back before FEditor is destroyed. Nested installations must end in the reverse
// order of their creation, because each restores what it found.
THiddenRichEditInstallation::~THiddenRichEditInstallation() { HiddenRichEdit = FPrevious; }
