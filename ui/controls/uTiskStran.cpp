#include "ui/controls/uTiskStran.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace {

// Keeps a part handed to the layout off its neighbours' edges.
constexpr qreal kEdge = 0.5;

} // namespace

bool IsDecoratedBlock(const QTextBlock &Block) {
  const QTextBlockFormat format = Block.blockFormat();
  return Block.textList() || format.background().style() != Qt::NoBrush ||
         format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

bool DrawnWholeByLayout(const QTextDocument &Document) {
  const QTextFrame *root = Document.rootFrame();
  const QTextFrameFormat format = root->frameFormat();
  if (format.background().style() != Qt::NoBrush || format.border() > 0)
    return true;
  const QList<QTextFrame *> frames = root->childFrames();
  return std::any_of(frames.cbegin(), frames.cend(),
                     [](QTextFrame *frame) { return !qobject_cast<QTextTable *>(frame); });
}

TPageTextPainter::TPageTextPainter(const QTextDocument &Document) : FDocument(Document) {
  QAbstractTextDocumentLayout *layout = Document.documentLayout();
  QTextFrame *root = Document.rootFrame();
  const QTextFrameFormat rootFormat = root->frameFormat();
  const QRectF rootRect = layout->frameBoundingRect(root);
  FOrigin = rootRect.topLeft().toPoint();
  FBounds = rootRect.adjusted(rootFormat.leftMargin(), 0, -rootFormat.rightMargin(), 0);
  FWhole = DrawnWholeByLayout(Document);
  if (FWhole)
    return;

  // The parts in the order of the text. A run of parts that the layout
  // draws (tables, decorated paragraphs) is one part, reaching from the last
  // ink before it to the first ink after it, since a table's own extent is
  // not told; empty paragraphs carry no ink.
  constexpr qreal far = std::numeric_limits<qreal>::max();
  qreal inkBefore = -far;
  bool inRun = false;
  for (auto it = root->begin(); !it.atEnd(); ++it) {
    QTextFrame *frame = it.currentFrame(); // a table
    const QTextBlock block = frame ? QTextBlock() : it.currentBlock();
    if (!frame && !block.isVisible())
      continue;
    if (frame || IsDecoratedBlock(block)) {
      if (!inRun)
        FParts.append(TPart{{}, inkBefore, far});
      inRun = true;
      continue;
    }
    const QTextLayout *text = block.layout();
    const QRectF rect = text->boundingRect().translated(FOrigin + text->position());
    FParts.append(TPart{block, rect.top(), rect.bottom()});
    if (block.length() > 1) {
      inkBefore = rect.bottom();
      inRun = false;
    }
  }
  qreal inkAfter = far;
  for (auto it = FParts.rbegin(); it != FParts.rend(); ++it) {
    if (!it->Block.isValid())
      it->Bottom = inkAfter;
    else if (it->Block.length() > 1)
      inkAfter = it->Top;
  }
  FReach.resize(FParts.size());
  FOnward.resize(FParts.size());
  qreal reach = -far;
  for (qsizetype i = 0; i < FParts.size(); ++i)
    FReach[i] = reach = std::max(reach, FParts[i].Bottom);
  qreal onward = far;
  for (qsizetype i = FParts.size() - 1; i >= 0; --i)
    FOnward[i] = onward = std::min(onward, FParts[i].Top);
}

void TPageTextPainter::Paint(QPainter &Painter, const QAbstractTextDocumentLayout::PaintContext &Context) const {
  QAbstractTextDocumentLayout *layout = FDocument.documentLayout();
  const QRectF &clip = Context.clip;
  if (FWhole || !clip.isValid() || !Context.selections.isEmpty() || Context.cursorPosition != -1) {
    layout->draw(&Painter, Context);
    return;
  }
  const QRectF lines = clip & FBounds;
  QAbstractTextDocumentLayout::PaintContext narrowed = Context;
  for (qsizetype i = std::lower_bound(FReach.cbegin(), FReach.cend(), clip.top()) - FReach.cbegin();
       i < FParts.size() && FOnward[i] <= clip.bottom(); ++i) {
    const TPart &part = FParts[i];
    if (part.Bottom < clip.top() || part.Top > clip.bottom())
      continue;
    if (part.Block.isValid()) {
      // Line by line: given the clip, the paragraph's layout would also draw
      // the line above it, clipped away yet in a PDF's text.
      const QPen pen = Painter.pen();
      Painter.setPen(Context.palette.color(QPalette::Text));
      const QTextLayout *text = part.Block.layout();
      const QPointF at = FOrigin + text->position();
      for (int l = 0; l < text->lineCount(); ++l) {
        const QTextLine line = text->lineAt(l);
        const qreal top = at.y() + line.y();
        if (top <= lines.bottom() && top + line.height() >= lines.top())
          line.draw(&Painter, at);
      }
      Painter.setPen(pen);
      continue;
    }
    // Only this part lies in the narrowed clip; the layout draws it as it
    // would within the page.
    const qreal top = std::max(clip.top(), part.Top + kEdge);
    const qreal bottom = std::min(clip.bottom(), part.Bottom - kEdge);
    if (bottom <= top)
      continue;
    narrowed.clip = QRectF(clip.left(), top, clip.width(), bottom - top);
    layout->draw(&Painter, narrowed);
  }
}
