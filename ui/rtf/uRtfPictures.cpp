// The RTF reader's pictures, shapes and fields: picture data decoded within a
// pixel budget, pictures and text of shapes, page fields and hyperlinks.
//
// A shape (\shp) keeps no position or wrapping here: its picture (the "pib"
// property) becomes an inline picture where the shape is anchored, and a text
// box's text (\shptxt) becomes paragraphs there. What the shape's writer drew
// for readers without shapes (\shprslt) is not read, so a shape brings one
// picture, not two; a shape with neither, such as a line, brings nothing.

#include "ui/rtf/uRtfReaderState.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

namespace rtf_reader {

void TReader::PictureWord(TKw kw, std::string_view, bool, int param) {
  if (kw >= kwShp) {
    ShapeWord(kw, param);
    return;
  }
  TState &s = State();
  switch (kw) {
  case kwShpPict:
    return;
  case kwPict: {
    // A shape's picture property holds one picture.
    const bool shapes = s.Dest == TDest::ShapePib && !Shapes.empty() && !Shapes.back().HasPicture;
    if (Picture || (s.Dest != TDest::Body && !shapes) || s.Opened != TOpened::None) {
      s.Dest = TDest::Skip;
      return;
    }
    Picture = std::make_unique<TPicture>();
    Picture->Target = s.Target;
    if (shapes) {
      Shapes.back().HasPicture = true;
      Picture->Shape = int(Shapes.size()) - 1;
    }
    s.Dest = TDest::Pict;
    s.Opened = TOpened::Pict;
    return;
  }
  case kwField:
    // One thing opened per group: its close finishes exactly that.
    if (s.Dest != TDest::Body || s.Opened != TOpened::None)
      return;
    Fields.push_back(TField());
    s.Field = int(Fields.size()) - 1;
    s.Opened = TOpened::Field;
    return;
  case kwFldInst:
    if (s.Field >= 0 && s.Dest == TDest::Body)
      s.Dest = TDest::FieldInst;
    else
      s.Dest = TDest::Skip;
    return;
  case kwFldRslt:
    if (s.Field >= 0 && s.Dest == TDest::Body) {
      const QString inst = Fields[size_t(s.Field)].Instruction.trimmed();
      const QString name = inst.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
      s.Char.FieldSlot = s.Field;
      if (name == QLatin1String("PAGE")) {
        s.Char.FieldKind = fkPage;
      } else if (name == QLatin1String("NUMPAGES")) {
        s.Char.FieldKind = fkNumPages;
      } else if (name == QLatin1String("HYPERLINK")) {
        QString href = inst.mid(9).trimmed();
        if (href.startsWith(QLatin1Char('"')))
          href = href.mid(1).section(QLatin1Char('"'), 0, 0);
        else
          href = href.section(QLatin1Char(' '), 0, 0);
        Links.push_back(href);
        s.Char.FieldKind = fkLink;
        s.Char.Link = int(Links.size()) - 1;
      } else {
        s.Char.FieldKind = fkNone;
      }
    }
    return;
  case kwPngBlip:
  case kwJpegBlip:
  case kwEmfBlip:
  case kwWmetafile:
    if (s.Dest == TDest::Pict && Picture)
      Picture->Kind = kw == kwPngBlip    ? QStringLiteral("png")
                      : kw == kwJpegBlip ? QStringLiteral("jpeg")
                      : kw == kwEmfBlip  ? QStringLiteral("emf")
                                         : QStringLiteral("wmf");
    return;
  case kwPicW:
  case kwPicH:
  case kwPicWGoal:
  case kwPicHGoal:
  case kwPicScaleX:
  case kwPicScaleY:
    if (s.Dest != TDest::Pict || !Picture)
      return;
    (kw == kwPicW        ? Picture->PicW
     : kw == kwPicH      ? Picture->PicH
     : kw == kwPicWGoal  ? Picture->GoalW
     : kw == kwPicHGoal  ? Picture->GoalH
     : kw == kwPicScaleX ? Picture->ScaleX
                         : Picture->ScaleY) = param;
    return;
  default:
    return;
  }
}

void TReader::ShapeWord(TKw kw, int param) {
  TState &s = State();
  switch (kw) {
  case kwShp:
  case kwShpGrp:
    // Where text may go, or among the shapes of a group shape.
    if ((s.Dest != TDest::Body && s.Dest != TDest::ShapeInst) || s.Opened != TOpened::None) {
      s.Dest = TDest::Skip;
      return;
    }
    Shapes.push_back(TShape());
    s.Dest = TDest::ShapeInst;
    s.Opened = TOpened::Shape;
    return;
  case kwShpInst:
  case kwSp:
    if (s.Dest != TDest::ShapeInst)
      s.Dest = TDest::Skip;
    PropertyName.clear();
    return;
  case kwShpRslt:
    s.Dest = TDest::Skip;
    return;
  case kwSn:
    s.Dest = s.Dest == TDest::ShapeInst ? TDest::ShapeName : TDest::Skip;
    PropertyName.clear();
    return;
  case kwSv:
    s.Dest = s.Dest == TDest::ShapeInst && !Shapes.empty() && !Shapes.back().HasPicture &&
                     PropertyName.trimmed() == QLatin1String("pib")
                 ? TDest::ShapePib
                 : TDest::Skip;
    return;
  case kwShpTxt:
    if (s.Dest != TDest::ShapeInst || s.Opened != TOpened::None) {
      s.Dest = TDest::Skip;
      return;
    }
    // The box's text stands apart from the text it is anchored in and starts
    // from the document's formats, not the anchor's; in a table cell it stays
    // in the cell whatever its own paragraph words say.
    s.CellShape = s.CellShape || s.Para.InTable;
    if (!Target().Current.Runs.empty())
      EndParagraph(false);
    s.Char = PlainChar();
    s.Para = DefaultPara;
    s.Dest = TDest::Body;
    s.Opened = TOpened::ShapeText;
    return;
  case kwShpLeft:
  case kwShpRight:
  case kwShpTop:
  case kwShpBottom:
    if (s.Dest == TDest::ShapeInst && !Shapes.empty()) {
      TShape &shape = Shapes.back();
      (kw == kwShpLeft    ? shape.Left
       : kw == kwShpRight ? shape.Right
       : kw == kwShpTop   ? shape.Top
                          : shape.Bottom) = param;
    }
    return;
  default:
    return;
  }
}

void TReader::FinishShapeText() {
  if (!Target().Current.Runs.empty())
    EndParagraph(false);
}

void TReader::FinishField() {
  TState &s = State();
  if (s.Field < 0 || size_t(s.Field) >= Fields.size())
    return;
  const TField field = Fields[size_t(s.Field)];
  Fields.pop_back();
  if (field.HadResult)
    return;
  // A page field without a shown result still has to show a number.
  const QString name = field.Instruction.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
  if (name != QLatin1String("PAGE") && name != QLatin1String("NUMPAGES"))
    return;
  TChar ch = s.Char;
  ch.FieldKind = name == QLatin1String("PAGE") ? fkPage : fkNumPages;
  ch.FieldSlot = -1;
  AppendText(QStringLiteral("1"), ch);
}

void TReader::FinishPicture() {
  std::unique_ptr<TPicture> pict = std::move(Picture);
  if (!pict || pict->Kind.isEmpty() || size_t(pict->Target) >= Targets.size())
    return;
  TTarget &t = Targets[size_t(pict->Target)];
  const bool bitmap = pict->Kind == QLatin1String("png") || pict->Kind == QLatin1String("jpeg");
  QImage image;
  if (bitmap && !pict->Data.isEmpty()) {
    QBuffer buffer(&pict->Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pict->Kind.toLatin1());
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    // The stated size decides before any pixel is decoded.
    if (size.isValid() && pixels > 0 && pixels <= kMaxImagePixels && pixels <= PixelBudget) {
      if (reader.read(&image))
        PixelBudget -= pixels;
      else
        image = QImage();
    }
  }
  // The goal size in twips: given, or from the picture's own size.
  const auto fromOwnSize = [&](int imageSize, int picSize) {
    // Bitmaps state pixels (15 twips at 96 dpi), metafiles hundredths of a millimetre.
    const qint64 twips = !image.isNull() ? qint64(imageSize) * 15
                         : bitmap        ? qint64(std::max(picSize, 0)) * 15
                                         : qint64(std::max(picSize, 0)) * 1440 / 2540;
    return int(std::min<qint64>(twips, INT_MAX));
  };
  int goalW = pict->GoalW > 0 ? pict->GoalW : fromOwnSize(image.width(), pict->PicW);
  int goalH = pict->GoalH > 0 ? pict->GoalH : fromOwnSize(image.height(), pict->PicH);
  int scaleX = pict->ScaleX > 0 ? std::min(pict->ScaleX, 10000) : 100;
  int scaleY = pict->ScaleY > 0 ? std::min(pict->ScaleY, 10000) : 100;
  // A shape's picture without a size of its own has the shape's, when the
  // shape has one.
  if (pict->Shape >= 0 && size_t(pict->Shape) < Shapes.size()) {
    const TShape &shape = Shapes[size_t(pict->Shape)];
    const auto extent = [](int from, int to) { return int(std::clamp(qint64(to) - from, qint64(0), kMaxShapeTwips)); };
    const int width = extent(shape.Left, shape.Right), height = extent(shape.Top, shape.Bottom);
    if (width > 0 && height > 0) {
      if (pict->GoalW <= 0) {
        goalW = width;
        scaleX = 100;
      }
      if (pict->GoalH <= 0) {
        goalH = height;
        scaleY = 100;
      }
    }
  }
  QString name;
  if (!image.isNull()) {
    name = QStringLiteral("valmira-rtf:") +
           QString::fromLatin1(QCryptographicHash::hash(pict->Data, QCryptographicHash::Sha1).toHex());
    t.Doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    Resources.emplace_back(name, image);
  } else {
    // Metafiles and undecodable pictures show one small grey image, stretched.
    name = kPlaceholderName;
    if (!t.HasPlaceholder) {
      QImage placeholder(16, 16, QImage::Format_RGB32);
      placeholder.fill(QColor(0xD0, 0xD0, 0xD0));
      t.Doc->addResource(QTextDocument::ImageResource, QUrl(name), placeholder);
      Resources.emplace_back(name, placeholder);
      t.HasPlaceholder = true;
    }
  }
  QTextImageFormat f;
  f.setName(name);
  if (goalW > 0)
    f.setWidth(TwipsToTextUnits(qreal(goalW) * scaleX / 100.0));
  if (goalH > 0)
    f.setHeight(TwipsToTextUnits(qreal(goalH) * scaleY / 100.0));
  f.setProperty(rpPictureBytes, pict->Data);
  f.setProperty(rpPictureKind, pict->Kind);
  f.setProperty(rpPictureGoalWidth, goalW);
  f.setProperty(rpPictureGoalHeight, goalH);
  TRun run;
  run.Text = QString(QChar::ObjectReplacementCharacter);
  run.Format = f;
  run.Image = true;
  t.Current.Runs.push_back(std::move(run));
}

} // namespace rtf_reader
