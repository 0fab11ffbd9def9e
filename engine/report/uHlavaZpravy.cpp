/*
 * Writes the outer frame of a report stream, pads centred titles with dashes and lays stored
 * pictures out in rows with caption lines. The head has to come first, because writing it empties
 * a buffer or file, and the tail last, as it closes the document. For attachments, a stored
 * picture is drawn and encoded as its own RTF group, while the captions wait in a list with their
 * positions until the row is full or the pictures end. The page margins, the table style and the
 * current report stream are shared state.
 */
#include "engine/report/uHlavaZpravy.h"
#include "storage/helpers/unPomucky.h"

#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>

namespace {

constexpr int kA4WidthTwips = 11905;
constexpr int kPictureGap = 60;
// A row keeps at most this many captions.
constexpr int kMaxCaptionsPerRow = 10;
// Every step of a title adds two dashes; a measure that never reaches the
// width must not keep us here.
constexpr int kMaxTitleLength = 2000;

QIODevice *Target(QIODevice *Stream) { return Stream ? Stream : CurrentReportStream; }

int MeasureTitle(const QString &Text) {
  if (TitleTextWidthPixels)
    return TitleTextWidthPixels(Text);
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(Text);
}

// The limits bound the pixels stored in the report, while the size on paper comes from
// AttachmentWidthTwips. A picture 2000 pixels wide with size code 2 is drawn 700 wide.
int PixelLimit(int SizeCode) {
  switch (SizeCode) {
  case 1:
    return 1050;
  case 2:
  case 4:
    return 700;
  default:
    return 350;
  }
}

// Kind has to be in upper case already; nullptr makes ZapisObrazek return an empty group.
const char *ImageFormatOfKind(const QByteArray &Kind) {
  if (Kind == "TBITMAP")
    return "BMP";
  if (Kind == "TICON")
    return "ICO";
  if (Kind == "TJPEGIMAGE")
    return "JPEG";
  if (Kind == "TPNGIMAGE")
    return "PNG";
  // Metafiles have no renderer here; they give no picture, as unknown kinds.
  return nullptr;
}

struct TCaption {
  QString Text;
  int Left;
};

void FlushCaptionRow(const QVector<TCaption> &Captions, QIODevice *Stream) {
  const TStylTabulky saved = TStylTabulky::Kopie(StylTabulky, -1);
  const bool realTable = StylTabulky.RadekTabulky;
  if (!realTable)
    WriteMarkupLine(QStringLiteral("\r"), QByteArray(), -1, Stream);

  QByteArray prefix = "\\pard";
  QString text;
  for (int i = 0; i < Captions.size(); ++i) {
    // The first caption starts at the left edge, so only later ones set a tab stop. Two half-width
    // pictures in a row of 9000 twips put the second caption at 4530.
    if (i > 0)
      prefix += "\\tx" + QByteArray::number(Captions[i].Left);
    if (!Captions[i].Text.isEmpty())
      text += QStringLiteral("{V") + EscapeMarkupText(Captions[i].Text) + QLatin1Char('}');
    text += QLatin1Char('\t');
  }
  text = TrimText(text);
  if (text.isEmpty())
    return;

  if (realTable)
    BeginReportTableKeepRow(CurrentSection(), 1, {}, true);
  // The positions are page twips already.
  WriteMarkupLine(text, prefix, ReportColourIndexes[rcZvyraznenyText], Stream, false);
  if (realTable) {
    // The table style in force before the caption row comes back here, but with the row index as
    // it now stands.
    StylTabulky = TStylTabulky::Kopie(saved, StylTabulky.IndexRadku);
    Stream->write("\\f0\\fs" + QByteArray::number(ScaleForFontSize(20)) + ' ');
  } else {
    // Back to the normal size after the small caption font.
    WriteMarkupLine(QString(), "\\f0\\fs20", -1, Stream);
  }
}

} // namespace

void WriteRtfHead(QIODevice *Stream) {
  QIODevice *target = Target(Stream);
  if (!target)
    return;
  // A buffer or file loses its old content; another kind of device is only rewound.
  if (auto *buffer = qobject_cast<QBuffer *>(target)) {
    buffer->seek(0);
    buffer->buffer().clear();
  } else if (auto *file = qobject_cast<QFileDevice *>(target)) {
    file->seek(0);
    file->resize(0);
  }
  target->seek(0);
  QByteArray header;
  BuildRtfHeader(header);
  target->write(header);
}

void WriteRtfTail(QIODevice *Stream) {
  if (QIODevice *target = Target(Stream))
    target->write("}\r\n");
}

void WriteDashedTitle(const QString &Title, int Width) {
  static const QChar kDash(0x2014);
  QString title = Title.isEmpty() ? QString(kDash) : Title;

  // The dashes go behind the last opening brace with its format letter and in front of the first
  // closing brace, so they share the title's format. In "{B Ab}" left is 2 and right is 5.
  const qsizetype lastOpen = title.lastIndexOf(QLatin1Char('{'));
  qsizetype left = lastOpen < 0 ? 0 : qMin(lastOpen + 2, title.size());
  const qsizetype firstClose = title.indexOf(QLatin1Char('}'));
  qsizetype right = firstClose < 0 ? title.size() : firstClose;

  while (MeasureTitle(title) < Width && title.size() < kMaxTitleLength) {
    // The right dash goes in first, which shifts left only when it lies beyond right. One pass
    // turns "{B Ab}" into "{B— Ab—}" and moves right from 5 to 7, again onto the closing brace.
    title.insert(right, kDash);
    if (left > right)
      ++left;
    title.insert(left, kDash);
    right += left <= right ? 2 : 1;
  }
  WriteMarkupLine(title, "\\pard\\qc\\f0\\fs20 ", -1, nullptr, true);
}

int AttachmentRowWidthTwips() {
  return kA4WidthTwips - CmToTwips(LeftMarginCm) - CmToTwips(RightMarginCm) - kPictureGap;
}

int AttachmentWidthTwips(int SizeCode, int AvailableWidth) {
  // In a row of 9000 twips the codes 1, 2 and 4 give 9000, 4470 and 5960, the rest 2960. Three
  // small pictures and two gaps fill the 9000 exactly.
  switch (SizeCode) {
  case 1:
    return AvailableWidth;
  case 2:
    return (AvailableWidth - kPictureGap) / 2;
  case 4:
    return (AvailableWidth - kPictureGap) * 2 / 3;
  default:
    return (AvailableWidth - 2 * kPictureGap) / 3;
  }
}

void ZapisObrazek(const QByteArray &Kind, const QByteArray &Data, int SizeCode, QByteArray &Rtf, int &Width,
                  int AvailableWidth) {
  Rtf.clear();
  Width = 0;
  const char *format = ImageFormatOfKind(Kind.toUpper());
  if (!format)
    return;
  QImage picture;
  if (!picture.loadFromData(Data, format) || picture.width() <= 0 || picture.height() <= 0)
    return;

  // Wider pictures are shrunk and smaller ones keep their pixels. The 64-bit product avoids
  // overflow, and a very flat picture keeps at least one line.
  const int bitmapWidth = qMin(picture.width(), PixelLimit(SizeCode));
  const int bitmapHeight = qMax(1, int(qint64(picture.height()) * bitmapWidth / picture.width()));
  QImage bitmap(bitmapWidth, bitmapHeight, QImage::Format_RGB32);
  // Transparent parts of the picture come out white.
  bitmap.fill(Qt::white);
  {
    // The painter has to end before the bitmap is saved, hence the inner block.
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, bitmapWidth, bitmapHeight), picture);
    if (FramePhotos) {
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
      painter.setBrush(Qt::NoBrush);
      // The outline reaches one pixel beyond the given size, so the minus one keeps its right and
      // bottom edges on the bitmap.
      painter.drawRect(0, 0, bitmapWidth - 1, bitmapHeight - 1);
    }
  }

  Width = AttachmentWidthTwips(SizeCode, AvailableWidth);
  // The height keeps the proportions of the drawn bitmap: 700 by 350 pixels at 4470 twips wide
  // gives 2235.
  const int height = int(qint64(bitmapHeight) * Width / bitmapWidth);

  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "PNG");
  }
  // A PNG picture as the report editor and word processors read it: its own
  // size in pixels, the size on paper in twips.
  Rtf = "{\\pict\\pngblip\\picw" + QByteArray::number(bitmapWidth) + "\\pich" + QByteArray::number(bitmapHeight) +
        "\\picwgoal" + QByteArray::number(Width) + "\\pichgoal" + QByteArray::number(height) + " \r\n" + png.toHex() +
        "\r\n}";
}

void WriteItemAttachments(TVAIOEngine &Engine, QIODevice *Stream, int Tag) {
  if (!Stream || SuppressReportText)
    return;
  const int available = AttachmentRowWidthTwips();
  // The pictures are rows 1 to count, their count in row 0.
  const int count = StoredListCount(Engine, Tag, 0, 0, 0);
  int used = 0;
  QVector<TCaption> captions;
  for (int i = 1; i <= count; ++i) {
    const int sizeCode = Engine.ReadInteger(Tag, 1, 1, i);
    QByteArray data;
    DecompressText(Engine.ReadString(Tag, QByteArray(), 1, i), data);
    const QByteArray kind = Engine.ReadString(Tag, QByteArray(), 0, i).toUpper();
    QByteArray group;
    int width = 0;
    ZapisObrazek(kind, data, sizeCode, group, width, available);
    // A picture that cannot be shown takes no room and brings no caption.
    if (group.isEmpty())
      continue;

    // The gap after the last picture is already in used. In a row of 9000 twips a third small
    // picture gives 6040 + 2960 - 60 = 8940 and stays; a fourth gives 11960 and opens a new row.
    if (used + width - kPictureGap > available) {
      FlushCaptionRow(captions, Stream);
      used = 0;
      captions.clear();
    }
    if (used > 0)
      Stream->write("\\fs" + QByteArray::number(2 * DocumentFontSize) + "\\~");
    // Past the tenth, a picture is still written but its caption is left out.
    if (captions.size() < kMaxCaptionsPerRow)
      captions.append({FromCp1250(Engine.ReadString(Tag, QByteArray(), 2, i)), used});
    used += width + kPictureGap;
    Stream->write(group);
  }
  if (count > 0)
    FlushCaptionRow(captions, Stream);
}

// Searches backwards and stops at position 0, since Qt takes a start of -1 as the last character
// and the search would begin again.
QByteArray RemoveLastParagraphMark(const QByteArray &Text) {
  // Only the control word itself: not "\pard", not an escaped backslash
  // followed by the letters.
  for (qsizetype at = Text.lastIndexOf("\\par"); at >= 0; at = at > 0 ? Text.lastIndexOf("\\par", at - 1) : -1) {
    const qsizetype after = at + 4;
    if (after < Text.size() && Text[after] >= 'a' && Text[after] <= 'z')
      continue;
    // An odd number of backslashes in front means this one is the second half of an escaped pair.
    qsizetype slashes = 0;
    for (qsizetype k = at - 1; k >= 0 && Text[k] == '\\'; --k)
      ++slashes;
    if (slashes % 2 != 0)
      continue;
    QByteArray result = Text;
    result.remove(at, 4);
    return result;
  }
  return Text;
}
