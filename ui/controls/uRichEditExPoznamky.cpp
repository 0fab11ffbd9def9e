// The report editor's pages on screen with their footnotes: the text stays
// one continuous flow in the document and its layout; only the view shows
// each page lower by the rooms of the notes above it. Painting, the mouse,
// the caret's visibility and the scroll range go through the same offsets.

#include "ui/controls/uRichEditEx.h"

#include "ui/controls/uPanelV.h"

#include <QAbstractTextDocumentLayout>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <limits>

// ---- the offsets

int TPageOffsets::PageAt(qreal Y) const {
  int page = 0;
  while (page + 1 < Tops.size() && Tops[page + 1] <= Y)
    ++page;
  return page;
}

int TPageOffsets::Offset(int Page) const {
  int offset = 0;
  for (int i = 0; i < Page && i < Rooms.size(); ++i)
    offset += Rooms[i];
  return offset;
}

qreal TPageOffsets::PageEnd(int Page) const { return Page + 1 < Tops.size() ? Tops[Page + 1] : End; }

qreal TPageOffsets::ToView(qreal Y) const { return Y + Offset(PageAt(Y)); }

qreal TPageOffsets::FromView(qreal Y) const {
  int offset = 0;
  for (int page = 0; page < Tops.size(); ++page) {
    const qreal end = PageEnd(page);
    if (Y < end + offset)
      return Y - offset;
    if (Y < end + offset + Rooms[page])
      return qMax(Tops[page], end - 1);
    offset += Rooms[page];
  }
  return Y - offset;
}

// ---- the shown pages

bool TRichEditEx::ShowsNotes() const {
  return FShowPageBreaks && !FShownPages.isEmpty() && FShownPages.first().Start.document() == document();
}

TPageOffsets TRichEditEx::ShownPages() const {
  TPageOffsets result;
  if (!ShowsNotes())
    return result;
  QAbstractTextDocumentLayout *layout = document()->documentLayout();
  result.End = layout->documentSize().height();
  for (const TShownPage &shown : FShownPages) {
    qreal top = 0;
    if (!result.Tops.isEmpty()) {
      // Where the page's first line is now: edits since the last
      // calculation move it, and no line is ever cut in two.
      const QTextBlock block = shown.Start.block();
      top = layout->blockBoundingRect(block).top();
      if (const QTextLayout *text = block.layout(); text && text->lineCount() > 0)
        if (const QTextLine line = text->lineForTextPosition(shown.Start.positionInBlock()); line.isValid())
          top += line.y();
      top = qBound(result.Tops.last(), top, result.End);
    }
    result.Tops.append(top);
    result.Rooms.append(shown.Room);
  }
  return result;
}

int TRichEditEx::ShownTextBottom() const {
  // While the text is still being laid out, what is laid out so far (as the
  // scroll range has it): the whole would be laid out here at once.
  if (!LaidOutToEnd() && !ShowsNotes())
    return verticalScrollBar()->maximum() + viewport()->height() - 1;
  return TextRect().bottom() + ShownPages().Total();
}

void TRichEditEx::ForgetShownPages() {
  const bool shown = ShowsNotes();
  FShownPages.clear();
  if (shown)
    UpdateShownRange();
}

void TRichEditEx::UpdateShownRange() {
  if (FAdjustingRange)
    return;
  const QScopedValueRollback<bool> guard(FAdjustingRange, true);
  const int height = qRound(document()->documentLayout()->documentSize().height());
  verticalScrollBar()->setRange(0, qMax(0, height + ShownPages().Total() - viewport()->height()));
}

// The text control asks the editor to show and to repaint rectangles of the
// continuous flow; with the pages apart they are shown elsewhere. The base's
// own answer to the first is replaced (when this Qt has it under its known
// name); the second is only added to.
void TRichEditEx::RouteTextControl() {
  QObject *control = nullptr;
  for (QObject *child : children())
    if (child->metaObject()->indexOfSignal("visibilityRequest(QRectF)") >= 0)
      control = child;
  if (!control)
    return;
  if (QObject::disconnect(control, SIGNAL(visibilityRequest(QRectF)), this, SLOT(_q_ensureVisible(QRectF))))
    connect(control, SIGNAL(visibilityRequest(QRectF)), this, SLOT(ShowTextRect(QRectF)));
  connect(control, SIGNAL(updateRequest(QRectF)), this, SLOT(RepaintTextRect(QRectF)));
}

void TRichEditEx::ShowTextRect(const QRectF &Rect) {
  QRectF shown = Rect;
  if (ShowsNotes()) {
    const TPageOffsets pages = ShownPages();
    shown.moveTop(pages.ToView(Rect.top()));
  }
  QMetaObject::invokeMethod(this, "_q_ensureVisible", Qt::DirectConnection, Q_ARG(QRectF, shown));
}

void TRichEditEx::RepaintTextRect(const QRectF &Rect) {
  if (!ShowsNotes() || !Rect.isValid())
    return; // the base repaints these itself
  const TPageOffsets pages = ShownPages();
  const int dx = horizontalScrollBar()->value();
  const int dy = verticalScrollBar()->value();
  const qreal top = pages.ToView(Rect.top());
  const qreal bottom = pages.ToView(Rect.bottom());
  viewport()->update(QRectF(Rect.left() - dx, top - dy, Rect.width(), bottom - top).toAlignedRect());
}

// ---- painting

void TRichEditEx::DrawBreakLines(QPainter &Painter, const QList<qreal> &Ys) const {
  QPen pen{QColor(TLineControl::LineColor)};
  pen.setStyle(Qt::DotLine);
  pen.setWidth(2);
  Painter.setPen(pen);
  const int dy = verticalScrollBar()->value();
  const int height = viewport()->height();
  for (const qreal y : Ys) {
    const int top = int(std::lround(y)) - dy + 1;
    if (top > 0 && top + 2 < height)
      Painter.drawLine(0, top, viewport()->width(), top);
  }
}

// The base paints the continuous flow at the scroll position; shown lower by
// Shift, a page is what the base paints Shift pixels higher up. The scroll
// bar is moved for that paint only, without signals, so nothing scrolls.
void TRichEditEx::PaintShifted(const QRegion &Region, int Shift) {
  QScrollBar *bar = verticalScrollBar();
  const QSignalBlocker blocker(bar);
  const int value = bar->value();
  const int minimum = bar->minimum();
  const int maximum = bar->maximum();
  if (value - Shift < minimum)
    bar->setMinimum(value - Shift);
  bar->setValue(value - Shift);
  QPaintEvent part(Region); // the base clips its text to the event's rectangle
  TRxRichEdit::paintEvent(&part);
  bar->setValue(value);
  bar->setRange(minimum, maximum);
}

void TRichEditEx::PaintShownPages(const QPaintEvent &Event) {
  const TPageOffsets pages = ShownPages();
  const int dx = horizontalScrollBar()->value();
  const int dy = verticalScrollBar()->value();
  const QRect area = viewport()->rect();
  constexpr int kFar = std::numeric_limits<int>::max() / 4;
  const int count = int(pages.Tops.size());
  for (int page = 0; page < count; ++page) {
    const int offset = pages.Offset(page);
    const int top = page == 0 ? -kFar : int(std::floor(pages.Tops[page])) + offset - dy;
    const int bottom = page + 1 < count ? int(std::floor(pages.Tops[page + 1])) + offset - dy : kFar;
    const QRegion part = Event.region() & QRect(area.left(), qMax(top, area.top() - 1), area.width(),
                                                qMin(bottom, area.bottom() + 1) - qMax(top, area.top() - 1));
    if (!part.isEmpty())
      PaintShifted(part, offset);
  }

  QPainter painter(viewport());
  const int dpi = FReferenceDevice.logicalDpiY();
  for (int page = 0; page < count; ++page) {
    const TLaidOutPage &laid = FShownPages[page].Laid;
    if (laid.Notes.isEmpty())
      continue;
    const int top = int(std::floor(pages.PageEnd(page))) + pages.Offset(page) - dy;
    const QRect room(area.left(), top, area.width(), pages.Rooms[page]);
    if (!Event.region().intersects(room))
      continue;
    painter.save();
    painter.setClipRect(room);
    PaintFootnotes(painter, *document(), laid, QPointF(-dx, top + laid.NotesHeight), FPageRect, dpi);
    painter.restore();
  }
  if (FCanDrawPageBreaks && !FInPrinting) {
    QList<qreal> ys;
    for (int page = 1; page < count; ++page)
      ys.append(std::floor(pages.Tops[page]) + pages.Offset(page));
    DrawBreakLines(painter, ys);
  }
}

// ---- the mouse and the input method

QPointF TRichEditEx::TextPoint(const QPointF &Point) const {
  if (!ShowsNotes())
    return Point;
  const int dy = verticalScrollBar()->value();
  return QPointF(Point.x(), ShownPages().FromView(Point.y() + dy) - dy);
}

template <class F> void TRichEditEx::ForwardMouse(QMouseEvent *Event, F &&Base) {
  if (!ShowsNotes()) {
    Base(Event);
    return;
  }
  QMouseEvent mapped(Event->type(), TextPoint(Event->position()), Event->scenePosition(), Event->globalPosition(),
                     Event->button(), Event->buttons(), Event->modifiers(), Event->pointingDevice());
  mapped.setTimestamp(Event->timestamp());
  Base(&mapped);
  Event->setAccepted(mapped.isAccepted());
}

void TRichEditEx::mousePressEvent(QMouseEvent *event) {
  FCursorToShow = false;
  ForwardMouse(event, [this](QMouseEvent *e) { TRxRichEdit::mousePressEvent(e); });
}

void TRichEditEx::mouseMoveEvent(QMouseEvent *event) {
  ForwardMouse(event, [this](QMouseEvent *e) { TRxRichEdit::mouseMoveEvent(e); });
}

void TRichEditEx::mouseDoubleClickEvent(QMouseEvent *event) {
  ForwardMouse(event, [this](QMouseEvent *e) { TRxRichEdit::mouseDoubleClickEvent(e); });
}

void TRichEditEx::mouseReleaseEvent(QMouseEvent *event) {
  ForwardMouse(event, [this](QMouseEvent *e) { TRxRichEdit::mouseReleaseEvent(e); });
  const QString url = anchorAt(TextPoint(event->position()).toPoint());
  if (!url.isEmpty() && !textCursor().hasSelection())
    Q_EMIT OnURLClick(url);
}

void TRichEditEx::dragMoveEvent(QDragMoveEvent *event) {
  if (!ShowsNotes()) {
    TRxRichEdit::dragMoveEvent(event);
    return;
  }
  QDragMoveEvent mapped(TextPoint(event->position()).toPoint(), event->possibleActions(), event->mimeData(),
                        event->buttons(), event->modifiers());
  TRxRichEdit::dragMoveEvent(&mapped);
  event->setDropAction(mapped.dropAction());
  event->setAccepted(mapped.isAccepted());
}

void TRichEditEx::dropEvent(QDropEvent *event) {
  if (!ShowsNotes()) {
    TRxRichEdit::dropEvent(event);
    return;
  }
  QDropEvent mapped(TextPoint(event->position()), event->possibleActions(), event->mimeData(), event->buttons(),
                    event->modifiers());
  TRxRichEdit::dropEvent(&mapped);
  event->setDropAction(mapped.dropAction());
  event->setAccepted(mapped.isAccepted());
}

QVariant TRichEditEx::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QVariant value = TRxRichEdit::inputMethodQuery(query);
  if ((query != Qt::ImCursorRectangle && query != Qt::ImAnchorRectangle) || !ShowsNotes())
    return value;
  QRectF rect = value.toRectF();
  const int dy = verticalScrollBar()->value();
  rect.moveTop(ShownPages().ToView(rect.top() + dy) - dy);
  return value.userType() == QMetaType::QRect ? QVariant(rect.toRect()) : QVariant(rect);
}
