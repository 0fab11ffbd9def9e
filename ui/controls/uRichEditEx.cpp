#include "ui/controls/uRichEditEx.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unZapisSouboru.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uTiskStran.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStreamBuffer = 4096;
// How long the keys rest before the pages are laid out again (ms).
constexpr qint64 kInputRest = 150;

TPageRect EffectivePage(const TPageRect &page) {
  if (page.IsEmpty())
    return TPageRect{0, 0, kPaperWidthTwips, kPaperHeightTwips};
  return page;
}

void SetDeviceDpi(QImage &device, int dpi) {
  const int dpm = int(std::lround(dpi / 0.0254));
  device.setDotsPerMeterX(dpm);
  device.setDotsPerMeterY(dpm);
}

QImage MakeReferenceDevice(int dpi) {
  QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  SetDeviceDpi(device, dpi);
  return device;
}

// Runs a handler so that no exception crosses the event loop.
template <class F> void Guarded(F &&f) {
  try {
    f();
  } catch (...) {
    ShowCurrentException();
  }
}

// The room above a page's footnotes: a short rule with space around it.
constexpr int kNoteSeparatorTwips = 240;

// A note laid out as it is shown: at the width of the page's text.
std::unique_ptr<QTextDocument> LaidOutNote(const TFootnoteMark &mark, QImage &device, qreal width) {
  std::unique_ptr<QTextDocument> note = FootnoteDocument(mark);
  note->documentLayout()->setPaintDevice(&device);
  note->setDocumentMargin(0);
  note->setTextWidth(width);
  return note;
}

// A text without footnotes has no format for them: the text itself need
// not be searched then.
bool MayHaveFootnotes(const QTextDocument &document) {
  const QList<QTextFormat> formats = document.allFormats();
  return std::any_of(formats.cbegin(), formats.cend(),
                     [](const QTextFormat &format) { return format.hasProperty(rpFootnote); });
}

bool IsMarkBlock(const QTextBlock &block) { return block.text() == QString(TRichEditEx::PageBreakMark); }

// Replaces the page macros and the page fields of Document by the numbers.
void ReplacePageMacros(QTextDocument &document, int page, int pages) {
  const QString pageText = QString::number(page);
  const QString pagesText = QString::number(pages);
  for (const auto &[macro, value] :
       {std::pair{QStringLiteral("<%strana%>"), pageText}, std::pair{QStringLiteral("<%pocetstran%>"), pagesText}}) {
    QTextCursor cursor(&document);
    for (;;) {
      cursor = document.find(macro, cursor);
      if (cursor.isNull())
        break;
      cursor.insertText(value);
    }
  }
  // Fields read from RTF show their result; give them this page's numbers.
  struct TField {
    int Position, Length;
    QString Text;
  };
  QList<TField> fields;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QString kind = fragment.charFormat().property(rpField).toString();
      if (kind == QLatin1String("PAGE"))
        fields.append({fragment.position(), fragment.length(), pageText});
      else if (kind == QLatin1String("NUMPAGES"))
        fields.append({fragment.position(), fragment.length(), pagesText});
    }
  for (auto it = fields.crbegin(); it != fields.crend(); ++it) {
    QTextCursor cursor(&document);
    cursor.setPosition(it->Position);
    cursor.setPosition(it->Position + it->Length, QTextCursor::KeepAnchor);
    const QTextCharFormat format = cursor.charFormat();
    cursor.insertText(it->Text, format);
  }
}

// Where a line (counted over all lines of a document) is: its block and its
// index in the block; an invalid block past the end.
struct TLinePlace {
  QTextBlock Block;
  int InBlock = 0;
};

// The places of the first lines of Pages, in one walk over the blocks (the
// pages come in the order of their lines).
QList<TLinePlace> PlacesOfFirstLines(const QTextDocument &document, const QList<TLaidOutPage> &pages) {
  QList<TLinePlace> places;
  places.reserve(pages.size());
  QTextBlock block = document.begin();
  int first = 0;
  for (const TLaidOutPage &laid : pages) {
    for (; block.isValid(); block = block.next()) {
      const QTextLayout *layout = block.layout();
      const int count = qMax(1, layout ? layout->lineCount() : 0);
      if (laid.FirstLine < first + count)
        break;
      first += count;
    }
    places.append(block.isValid() && laid.FirstLine >= first ? TLinePlace{block, laid.FirstLine - first}
                                                             : TLinePlace{});
  }
  return places;
}

// Splits the paragraphs that a page break cuts (in the print copy) and that
// the layout draws, so that no line, bullet or shading of another page is
// drawn, not even clipped; the positions of the lines stay as they were. A
// plain paragraph that the pages draw line by line stays whole: cut, its
// last line on the page would lose its justification. Tells whether anything
// was cut.
bool SplitAtPageBreaks(QTextDocument &document, const QList<TLaidOutPage> &pages) {
  // Where the cuts go, all found on the layout as it is; cut from the end,
  // each cut leaves the text before it where it was.
  QList<int> cuts;
  const bool whole = DrawnWholeByLayout(document);
  const QList<TLinePlace> places = PlacesOfFirstLines(document, pages);
  for (qsizetype i = 1; i < places.size(); ++i) {
    const TLinePlace &place = places[i];
    if (!place.Block.isValid() || place.InBlock == 0 || (!whole && !IsDecoratedBlock(place.Block)) ||
        QTextCursor(place.Block).currentTable())
      continue;
    cuts.append(place.Block.position() + place.Block.layout()->lineAt(place.InBlock).textStart());
  }
  if (cuts.isEmpty())
    return false;
  // Nothing is laid out while cutting (a document without a page lays
  // nothing out); the copy is laid out once more as a whole afterwards.
  const QSizeF page = document.pageSize();
  document.setPageSize(QSizeF(0, 0));
  for (qsizetype i = cuts.size() - 1; i >= 0; --i) {
    const QTextBlock block = document.findBlock(cuts[i]);
    QTextBlockFormat first = block.blockFormat();
    QTextBlockFormat rest = first;
    rest.setTextIndent(0);
    rest.setTopMargin(0);
    first.setBottomMargin(0);
    QTextList *list = block.textList();
    QTextCursor cursor(&document);
    cursor.setPosition(cuts[i]);
    cursor.insertBlock(rest, cursor.charFormat());
    if (list) {
      list->remove(cursor.block());
      QTextBlockFormat unlisted = cursor.blockFormat();
      unlisted.setIndent(list->format().indent());
      cursor.setBlockFormat(unlisted);
    }
    QTextCursor(cursor.block().previous()).setBlockFormat(first);
  }
  document.setPageSize(page);
  return true;
}

// A copy is made by appending its text piece by piece, and the pieces
// appended last stay deep in the document's trees: the look-ups of positions
// there (dozens for each table cell drawn) made the last pages of a report of
// 260 pages a third slower to draw than its first ones, of 525 pages two
// thirds. As many paragraphs appended behind them and taken away again leave
// them as shallow as the rest; the text and its formats stay as they were.
void SettleAppendedText(QTextDocument &document) {
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  const int end = cursor.position();
  cursor.beginEditBlock();
  for (int i = document.blockCount(); i > 0; --i)
    cursor.insertBlock();
  cursor.setPosition(end);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cursor.endEditBlock();
}

} // namespace

TRichEditEx::TRichEditEx(QWidget *parent) : TRxRichEdit(parent) {
  FPixelPerInch = logicalDpiX() > 0 ? logicalDpiX() : 96;
  FReferenceDevice = MakeReferenceDevice(FPixelPerInch);

  FOwnMenu = new QMenu(this);
  FZasobnikItem = FOwnMenu->addAction(QStringLiteral("Texty ze zásobníku"));
  FZasobnikItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(FZasobnikItem, &QAction::triggered, this, [this] { Q_EMIT OnTextStore(); });
  FOwnMenu->addSeparator();
  FMakraItem = FOwnMenu->addAction(QStringLiteral("Textová makra"));
  FMakraItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(FMakraItem, &QAction::triggered, this, [this] { Guarded([this] { ShowMacroMenu(); }); });
  FOwnMenu->addSeparator();
  FCisloItem = FOwnMenu->addAction(QStringLiteral("Číslo slovy"));
  FCisloItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
  connect(FCisloItem, &QAction::triggered, this, [this] { Guarded([this] { NumberInWords(); }); });
  FOwnMenu->addSeparator();
  FCutItem = FOwnMenu->addAction(QStringLiteral("Vyjmout"));
  FCutItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(FCutItem, &QAction::triggered, this, [this] { cut(); });
  FCopyItem = FOwnMenu->addAction(QStringLiteral("Kopírovat"));
  FCopyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(FCopyItem, &QAction::triggered, this, [this] { copy(); });
  FPasteItem = FOwnMenu->addAction(QStringLiteral("Vložit"));
  FPasteItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  connect(FPasteItem, &QAction::triggered, this, [this] { paste(); });
  FPopupMenu = FOwnMenu;

  FTimer = new QTimer(this);
  FTimer->setInterval(150);
  connect(FTimer, &QTimer::timeout, this, [this] { Guarded([this] { TimerTick(); }); });

  FStepTimer = new QTimer(this);
  FStepTimer->setSingleShot(true);
  FStepTimer->setInterval(0);
  connect(FStepTimer, &QTimer::timeout, this, [this] { Guarded([this] { PageCalcStep(); }); });

  // The text grows while the calculation lays it out: that needs no new one.
  connect(this, &TRxRichEdit::ResizeRequest, this, [this] {
    if (FCalcUntil <= 0)
      ContentChanged();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT OnHScroll(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT OnVScroll(); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { FCursorToShow = false; });
  // The base sets the range of the continuous flow; the rooms of the notes come on top.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (ShowsNotes())
      UpdateShownRange();
    if (FCursorToShow) {
      ensureCursorVisible();
      FCursorToShow = !viewport()->rect().contains(cursorRect().center());
    }
  });
  RouteTextControl();

  FollowDocument();
  ApplyDocumentMargins();
}

TRichEditEx::~TRichEditEx() {
  // A document shown here may outlive the editor: it must not keep the
  // editor's reference device.
  if (FDocument && FDocument->documentLayout()->paintDevice() == &FReferenceDevice)
    FDocument->documentLayout()->setPaintDevice(nullptr);
}

void TRichEditEx::FollowDocument() {
  QTextDocument *doc = document();
  if (doc == FDocument)
    return;
  if (FDocument) {
    // The timer is the context of the connection, so that the base's own
    // disconnections from the document leave it alone.
    disconnect(FDocument, nullptr, FTimer, nullptr);
    if (FDocument->documentLayout()->paintDevice() == &FReferenceDevice)
      FDocument->documentLayout()->setPaintDevice(nullptr);
  }
  FDocument = doc;
  ForgetShownPages();
  connect(doc, &QTextDocument::contentsChanged, FTimer, [this] { ContentChanged(); });
  connect(doc, &QTextDocument::documentLayoutChanged, FTimer, [this] { ApplyZoom(); });
  ApplyZoom();
}

// ---- page set-up and zoom

void TRichEditEx::ApplyDocumentMargins() {
  SetPageRect(TPageRect{CmToTwips(LeftMarginCm), CmToTwips(TopMarginCm), kPaperWidthTwips - CmToTwips(RightMarginCm),
                        kPaperHeightTwips - CmToTwips(BottomMarginCm)});
}

void TRichEditEx::SetPageRect(const TPageRect &Value) {
  FPageRect = Value;
  const TPageRect page = EffectivePage(FPageRect);
  FLineWidth = TwipsToPixels(page.Right - page.Left, FPixelPerInch);
  ApplyZoom();
}

TPureRtfPage TRichEditEx::PureRtfPage() const {
  return TPureRtfPage{FHeader, FFooter, FPageRect.Left, FPageRect.Top, FPageRect.Right, FPageRect.Bottom};
}

void TRichEditEx::SetZoom(int Value) {
  FZoom = Value;
  BeginUpdate();
  ApplyZoom();
  EndUpdate();
}

void TRichEditEx::ApplyZoom() {
  if (document() != FDocument && FDocument) {
    FollowDocument();
    return;
  }
  const int zoom = FZoom > 0 ? FZoom : 100;
  const int dpi = qMax(1, int(std::lround(FPixelPerInch * zoom / 100.0)));
  SetDeviceDpi(FReferenceDevice, dpi);
  QTextDocument *doc = document();
  doc->setDocumentMargin(0);
  doc->documentLayout()->setPaintDevice(&FReferenceDevice);
  const TPageRect page = EffectivePage(FPageRect);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // The text measured at the new resolution: the width set sets the page
  // anew, which lays the whole text out again, lazily, where marking it
  // dirty would lay all of it out at once (a long report loaded took ten
  // times its read for that).
  setLineWrapColumnOrWidth(TwipsToPixels(page.Right - page.Left, FReferenceDevice.logicalDpiX()));
  ContentChanged();
}

void TRichEditEx::SetShowPageBreaks(bool Value) {
  const bool shown = ShowsNotes();
  FShowPageBreaks = Value;
  if (shown != ShowsNotes())
    UpdateShownRange();
  if (Value)
    ContentChanged();
  else
    viewport()->update();
}

// ---- text

void TRichEditEx::Clear() {
  TRxRichEdit::clear();
  ForgetShownPages();
  FBreakPosArray.clear();
  FBreakYs.clear();
  FBreakPosCount = 0;
  FCanDrawPageBreaks = false;
  ApplyZoom();
}

int TRichEditEx::TextLength() const { return document()->characterCount() - 1; }

void TRichEditEx::BeginUpdate() { ++UpdateLevel; }

void TRichEditEx::EndUpdate() {
  if (UpdateLevel > 0)
    --UpdateLevel;
  if (UpdateLevel == 0)
    viewport()->update();
}

bool TRichEditEx::KeepWithNext(int ASelStart, int /*ASelCount*/) const {
  const QTextBlock block = document()->findBlock(ASelStart);
  return block.isValid() && block.blockFormat().property(rpKeepWithNext).toBool();
}

int TRichEditEx::LineOfPosition(int Position) const {
  QTextDocument *doc = document();
  // The text down to the position (the lines above it counted too).
  doc->documentLayout()->blockBoundingRect(doc->findBlock(qBound(0, Position, doc->characterCount() - 1)));
  int line = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextLayout *layout = block.layout();
    const int count = qMax(1, layout ? layout->lineCount() : 1);
    if (Position < block.position() + block.length() || !block.next().isValid()) {
      if (layout && layout->lineCount() > 0) {
        const QTextLine textLine = layout->lineForTextPosition(qMax(0, Position - block.position()));
        if (textLine.isValid())
          return line + textLine.lineNumber();
      }
      return line;
    }
    line += count;
  }
  return line;
}

// ---- page layout

QList<TLaidOutPage> TRichEditEx::LayOutPages(QTextDocument &Document, const TPageRect &Page, int Dpi, qreal Until,
                                             bool *Complete) {
  QAbstractTextDocumentLayout *layout = Document.documentLayout();
  if (Until < 0)
    layout->documentSize(); // the whole layout
  bool complete = true;

  // Units that a page break cannot split: a line, or a whole table row; with
  // the height of the footnotes whose marks are in it.
  struct TUnit {
    int Line;
    qreal Top, Bottom;
    int Block;
    bool Mark, Keep;
    qreal Notes = 0;
  };
  QList<TUnit> units;
  int line = 0;
  const TPageRect page = EffectivePage(Page);
  const std::vector<TFootnoteMark> marks =
      MayHaveFootnotes(Document) ? FootnoteMarks(Document) : std::vector<TFootnoteMark>();
  std::vector<int> markUnit(marks.size(), 0);
  std::vector<qreal> noteHeight(marks.size(), 0);
  QImage device = MakeReferenceDevice(Dpi);
  size_t nextMark = 0;
  QList<int> lineUnits; // the unit of each line of the block
  const QTextTable *lastTable = nullptr;
  int lastRow = -1;
  for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
    // Each block asked for is laid out, the text above it first.
    const QRectF rect = layout->blockBoundingRect(block);
    if (Until >= 0 && rect.top() > Until) {
      complete = false;
      break;
    }
    const QTextTable *table = QTextCursor(block).currentTable();
    const int row = table ? table->cellAt(block.position()).row() : -1;
    const bool mark = !table && IsMarkBlock(block);
    const bool keep = block.blockFormat().property(rpKeepWithNext).toBool();
    const QTextLayout *textLayout = block.layout();
    const int lineCount = textLayout ? textLayout->lineCount() : 0;
    lineUnits.clear();
    for (int i = 0; i < qMax(1, lineCount); ++i) {
      qreal top = rect.top();
      qreal bottom = rect.bottom();
      if (i < lineCount) {
        const QTextLine textLine = textLayout->lineAt(i);
        top = rect.top() + textLine.y();
        bottom = top + textLine.height();
      }
      if (table && table == lastTable && row == lastRow && !units.isEmpty()) {
        units.last().Top = qMin(units.last().Top, top);
        units.last().Bottom = qMax(units.last().Bottom, bottom);
      } else {
        units.append(TUnit{line, top, bottom, block.blockNumber(), mark, keep});
      }
      lineUnits.append(int(units.size()) - 1);
      lastTable = table;
      lastRow = row;
      ++line;
    }
    for (; nextMark < marks.size() && marks[nextMark].Position < block.position() + block.length(); ++nextMark) {
      int inBlock = 0;
      if (lineCount > 0)
        if (const QTextLine at = textLayout->lineForTextPosition(marks[nextMark].Position - block.position());
            at.isValid())
          inBlock = qMin(at.lineNumber(), int(lineUnits.size()) - 1);
      markUnit[nextMark] = lineUnits[inBlock];
      noteHeight[nextMark] = LaidOutNote(marks[nextMark], device, (page.Right - page.Left) * qreal(Dpi) / 1440.0)
                                 ->documentLayout()
                                 ->documentSize()
                                 .height();
      units[markUnit[nextMark]].Notes += noteHeight[nextMark];
    }
  }

  const qreal pageHeight = (page.Bottom - page.Top) * qreal(Dpi) / 1440.0;
  const qreal separator = kNoteSeparatorTwips * qreal(Dpi) / 1440.0;
  QList<TLaidOutPage> pages;
  size_t pageMark = 0;
  const int n = int(units.size());
  int start = 0;
  while (start < n) {
    if (units[start].Mark) { // a mark at the top of a page only skips itself
      ++start;
      continue;
    }
    const qreal top = units[start].Top;
    int k = start;
    bool forced = false;
    qreal notes = 0;
    while (k < n) {
      if (units[k].Mark) {
        forced = true;
        break;
      }
      const qreal withNotes = notes + units[k].Notes;
      const qreal room = withNotes > 0 ? withNotes + separator : 0;
      if (k > start && units[k].Bottom - top + room > pageHeight + 0.01)
        break;
      notes = withNotes;
      ++k;
    }
    int end = k;
    if (!forced && end < n) {
      // Keep with next: the kept paragraphs move to the next page, unless
      // they start the page.
      int m = end;
      while (m > start && units[m - 1].Keep) {
        const int block = units[m - 1].Block;
        while (m > start && units[m - 1].Block == block)
          --m;
      }
      if (m > start && m < end)
        end = m;
    }
    TLaidOutPage laid{units[start].Line, top, units[end - 1].Bottom, {}, 0};
    for (; pageMark < marks.size() && markUnit[pageMark] < end; ++pageMark) {
      laid.Notes.append(int(pageMark));
      laid.NotesHeight += noteHeight[pageMark];
    }
    if (!laid.Notes.isEmpty())
      laid.NotesHeight += separator;
    pages.append(laid);
    start = forced ? end + 1 : end;
  }
  if (Complete)
    *Complete = complete;
  if (!complete) {
    // The last page may go on below what is laid out.
    if (!pages.isEmpty())
      pages.removeLast();
    return pages;
  }
  if (pages.isEmpty())
    pages.append(TLaidOutPage{0, 0, 0, {}, 0});
  return pages;
}

void TRichEditEx::PaintFootnotes(QPainter &Painter, const QTextDocument &Document, const TLaidOutPage &Laid,
                                 const QPointF &BottomLeft, const TPageRect &Page, int Dpi) {
  if (!Laid.Notes.isEmpty())
    PaintFootnotes(Painter, FootnoteMarks(Document), Laid, BottomLeft, Page, Dpi);
}

void TRichEditEx::PaintFootnotes(QPainter &Painter, const std::vector<TFootnoteMark> &Marks, const TLaidOutPage &Laid,
                                 const QPointF &BottomLeft, const TPageRect &Page, int Dpi) {
  if (Laid.Notes.isEmpty())
    return;
  QImage device = MakeReferenceDevice(Dpi);
  const TPageRect page = EffectivePage(Page);
  const qreal width = (page.Right - page.Left) * qreal(Dpi) / 1440.0;
  const qreal separator = kNoteSeparatorTwips * qreal(Dpi) / 1440.0;
  qreal y = BottomLeft.y() - Laid.NotesHeight;
  Painter.save();
  Painter.setPen(QPen(Qt::black, Dpi / 144.0)); // half a point
  Painter.drawLine(QPointF(BottomLeft.x(), y + separator / 2), QPointF(BottomLeft.x() + width / 3, y + separator / 2));
  y += separator;
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (const int index : Laid.Notes) {
    if (index < 0 || size_t(index) >= Marks.size())
      continue;
    const std::unique_ptr<QTextDocument> note = LaidOutNote(Marks[size_t(index)], device, width);
    Painter.save();
    Painter.translate(BottomLeft.x(), y);
    note->documentLayout()->draw(&Painter, context);
    Painter.restore();
    y += note->documentLayout()->documentSize().height();
  }
  Painter.restore();
}

bool TRichEditEx::CalculatePages(bool Force) {
  // Gives way to typing: the calculation waits until the keys have rested.
  if (!Force && FLastInput.isValid() && FLastInput.elapsed() < kInputRest)
    return false;
  FollowDocument();
  // Numbers that an edit put out of order are part of that edit.
  if ((Force || FCalcUntil <= 0) && MayHaveFootnotes(*document()))
    RenumberFootnotes(*document(), true);
  qreal until = -1;
  if (!Force && !LaidOutToEnd()) {
    // The shown pages first, then twice as far at each step: a long text
    // shows at once and is laid out whole in a few steps afterwards. A text
    // laid out already (an edit in it) is paged at once.
    const int dpi = FReferenceDevice.logicalDpiY();
    const TPageRect page = EffectivePage(FPageRect);
    const qreal pageHeight = (page.Bottom - page.Top) * qreal(dpi) / 1440.0;
    const qreal shown = verticalScrollBar()->value() + viewport()->height() + pageHeight;
    until = qMax(shown, 2 * FCalcUntil);
  }
  bool complete = true;
  const QList<TLaidOutPage> pages =
      LayOutPages(*document(), FPageRect, FReferenceDevice.logicalDpiY(), until, &complete);
  FBreakPosArray.clear();
  FBreakYs.clear();
  for (int i = 1; i < pages.size(); ++i) {
    FBreakPosArray.append(pages[i].FirstLine);
    FBreakYs.append(pages[i].Top);
  }
  FBreakPosCount = int(FBreakPosArray.size());
  if (!complete) {
    FCalcUntil = until;
    return false;
  }
  FCalcUntil = 0;
  FStepTimer->stop();
  KeepShownPages(pages);
  return true;
}

bool TRichEditEx::LaidOutToEnd() const {
  const QTextLayout *last = document()->lastBlock().layout();
  return last && last->lineCount() > 0;
}

void TRichEditEx::KeepShownPages(const QList<TLaidOutPage> &Pages) {
  const bool shown = ShowsNotes();
  FShownPages.clear();
  if (std::any_of(Pages.cbegin(), Pages.cend(), [](const TLaidOutPage &laid) { return !laid.Notes.isEmpty(); })) {
    // A little air between the last note and the next page.
    const qreal air = kNoteSeparatorTwips * FReferenceDevice.logicalDpiY() / 1440.0 / 2;
    const QList<TLinePlace> places = PlacesOfFirstLines(*document(), Pages);
    for (qsizetype i = 0; i < Pages.size(); ++i) {
      const TLaidOutPage &laid = Pages[i];
      const auto &[block, inBlock] = places[i];
      QTextCursor start(document());
      if (block.isValid())
        start.setPosition(block.position() +
                          (inBlock < block.layout()->lineCount() ? block.layout()->lineAt(inBlock).textStart() : 0));
      FShownPages.append(TShownPage{start, laid, laid.Notes.isEmpty() ? 0 : int(std::ceil(laid.NotesHeight + air))});
    }
  }
  if (shown || ShowsNotes()) {
    UpdateShownRange();
    viewport()->update();
  }
}

int TRichEditEx::PageCount() {
  CalculatePages(true);
  FCanDrawPageBreaks = true;
  viewport()->update();
  return Pages();
}

int TRichEditEx::BreakLine(int Page) const {
  const int index = Page - 2;
  return index >= 0 && index < FBreakPosCount ? FBreakPosArray[index] : -1;
}

QList<qreal> TRichEditEx::BreakPositions() const { return FBreakYs; }

int TRichEditEx::PageNumber() const {
  const int line = LineOfPosition(textCursor().selectionStart());
  int result = 1;
  for (int i = 0; i < FBreakPosCount; ++i)
    if (line >= FBreakPosArray[i])
      ++result;
    else
      break;
  return result;
}

void TRichEditEx::ContentChanged() {
  FCanDrawPageBreaks = false;
  FCalcUntil = 0;
  FStepTimer->stop();
  viewport()->update();
  if (!FCalcPosted) {
    FCalcPosted = true;
    QMetaObject::invokeMethod(
        this, [this] { Guarded([this] { PageCalcRequest(); }); }, Qt::QueuedConnection);
  }
}

void TRichEditEx::PageCalcRequest() {
  FCalcPosted = false;
  PageCalcStep();
}

void TRichEditEx::TimerTick() {
  FTimer->stop();
  PageCalcStep();
}

void TRichEditEx::PageCalcStep() {
  if (!FShowPageBreaks || FInPrinting)
    return;
  if (CalculatePages(false)) {
    FCanDrawPageBreaks = true;
    viewport()->update();
    Q_EMIT OnPageCalc();
  } else if (FCalcUntil > 0 && !(FLastInput.isValid() && FLastInput.elapsed() < kInputRest)) {
    // The breaks found so far are drawn; the rest after the events waiting.
    FCanDrawPageBreaks = true;
    viewport()->update();
    FStepTimer->start();
  } else {
    FCanDrawPageBreaks = false;
    FTimer->start();
  }
}

// ---- painting

void TRichEditEx::paintEvent(QPaintEvent *event) {
  if (UpdateLevel > 0)
    return;
  FollowDocument();
  if (ShowsNotes()) {
    PaintShownPages(*event);
  } else {
    TRxRichEdit::paintEvent(event);
    if (FShowPageBreaks && !FInPrinting && FCanDrawPageBreaks && !FBreakYs.isEmpty()) {
      QPainter painter(viewport());
      DrawBreakLines(painter, FBreakYs);
    }
  }
  Q_EMIT OnPaint();
}

// ---- page-break lines and keys

bool TRichEditEx::OnPageBreakLine() const { return textCursor().block().text().contains(FPageBreakMark); }

bool TRichEditEx::PageBreak() const { return OnPageBreakLine(); }

void TRichEditEx::SetPageBreak(bool Value) {
  QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  BeginUpdate();
  if (Value) {
    if (block.blockNumber() > 0) {
      cursor.beginEditBlock();
      cursor.setPosition(block.position());
      const QTextBlockFormat blockFormat = cursor.blockFormat();
      const QTextCharFormat charFormat = block.charFormat();
      cursor.insertBlock(blockFormat, charFormat);
      cursor.movePosition(QTextCursor::PreviousBlock);
      if (QTextList *list = cursor.block().textList())
        list->remove(cursor.block());
      QTextBlockFormat markBlock = blockFormat;
      markBlock.setAlignment(Qt::AlignLeft);
      markBlock.setObjectIndex(-1);
      markBlock.clearProperty(rpKeepWithNext);
      markBlock.setHeadingLevel(0);
      cursor.setBlockFormat(markBlock);
      QTextCharFormat markChar;
      markChar.setFontPointSize(10);
      cursor.insertText(QString(FPageBreakMark), markChar);
      cursor.endEditBlock();
    }
  } else {
    cursor.beginEditBlock();
    if (block.next().isValid()) {
      cursor.setPosition(block.position());
      cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
      cursor.setPosition(block.previous().position() + block.previous().length() - 1);
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
      cursor.setPosition(block.position());
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    cursor.endEditBlock();
  }
  EndUpdate();
}

void TRichEditEx::keyPressEvent(QKeyEvent *event) {
  try {
    FLastInput.restart();
    if (!isReadOnly()) {
      const bool onBreak = OnPageBreakLine();
      const int key = event->key();
      const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
      if (key == Qt::Key_Backspace && onBreak) {
        QTextCursor cursor = textCursor();
        const QTextBlock block = cursor.block();
        if (!cursor.hasSelection() && cursor.positionInBlock() == 0 && block.previous().isValid()) {
          // The whole line before the page-break line goes.
          const QTextBlock previous = block.previous();
          QTextCursor remove(document());
          remove.beginEditBlock();
          if (previous.previous().isValid()) {
            remove.setPosition(previous.previous().position() + previous.previous().length() - 1);
            remove.setPosition(previous.position() + previous.length() - 1, QTextCursor::KeepAnchor);
            remove.removeSelectedText();
          } else {
            const QTextBlockFormat blockFormat = block.blockFormat();
            const QTextCharFormat charFormat = block.charFormat();
            remove.setPosition(previous.position());
            remove.setPosition(block.position(), QTextCursor::KeepAnchor);
            remove.removeSelectedText();
            remove.setBlockFormat(blockFormat);
            remove.setBlockCharFormat(charFormat);
          }
          remove.endEditBlock();
          event->accept();
          return;
        }
        ContentChanged();
      } else if (key == Qt::Key_Delete && onBreak) {
        ContentChanged();
      } else if (key == Qt::Key_T && modifiers == Qt::ControlModifier) {
        Q_EMIT OnTextStore();
        event->accept();
        return;
      } else if (key == Qt::Key_M && modifiers == Qt::ControlModifier) {
        ShowMacroMenu();
        event->accept();
        return;
      } else if (key == Qt::Key_L && modifiers == Qt::AltModifier) {
        NumberInWords();
        event->accept();
        return;
      }
      const QString text = event->text();
      if (!text.isEmpty() && text.at(0).unicode() >= 32 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (onBreak) {
          event->accept();
          return;
        }
        if (text == QString(FPageBreakMark)) {
          SetPageBreak(true);
          event->accept();
          return;
        }
      }
    }
    const int before = textCursor().position();
    TRxRichEdit::keyPressEvent(event);
    // Ctrl+End asks for the end even when the cursor already stands there.
    static constexpr QKeySequence::StandardKey kJumps[] = {
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,   QKeySequence::MoveToNextPage,
        QKeySequence::MoveToPreviousPage,    QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage};
    const bool jump = textCursor().position() != before ||
                      std::any_of(std::begin(kJumps), std::end(kJumps), [event](auto key) { return event->matches(key); });
    FCursorToShow = jump && !viewport()->rect().contains(cursorRect().center());
  } catch (...) {
    ShowCurrentException();
  }
}

// ---- context menu, macros, number in words

void TRichEditEx::contextMenuEvent(QContextMenuEvent *event) {
  if (FHidePopup || !FPopupMenu) {
    event->accept();
    return;
  }
  const bool selected = textCursor().hasSelection();
  FCutItem->setEnabled(selected && !isReadOnly());
  FCopyItem->setEnabled(selected);
  const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
  FPasteItem->setEnabled(!isReadOnly() && mime && (mime->hasText() || mime->hasImage() || mime->hasHtml()));
  FPopupMenu->exec(event->globalPos());
  FPasteItem->setEnabled(true);
  event->accept();
}

QMenu *TRichEditEx::CreateMacroMenu() {
  auto *menu = new QMenu(this);
  QMenu *lastSub = nullptr;   // the sub-menu of the last top-level entry
  QAction *lastTop = nullptr; // the last top-level entry while it has no sub-items
  QString lastTopCaption;
  for (int i = 0; i < FMacros.size(); ++i) {
    const QString &line = FMacros[i];
    const bool sub = line.startsWith(QLatin1Char(' '));
    const qsizetype lt = line.lastIndexOf(QLatin1Char('<'));
    const QString caption = (lt >= 0 ? line.left(lt) : line).trimmed();
    const QString macro = lt >= 0 ? line.mid(lt).trimmed() : QString();
    QMenu *target = menu;
    if (sub && (lastSub || lastTop)) {
      if (!lastSub) {
        lastSub = new QMenu(lastTopCaption, menu);
        menu->insertMenu(lastTop, lastSub);
        menu->removeAction(lastTop);
        lastTop = nullptr;
      }
      target = lastSub;
    }
    QAction *action = nullptr;
    if (caption == QLatin1String("-") && macro.isEmpty())
      action = target->addSeparator();
    else {
      action = target->addAction(caption);
      if (!macro.isEmpty()) {
        action->setData(i);
        connect(action, &QAction::triggered, this,
                [this, macro] { Guarded([this, macro] { InsertTextThroughClipboard(macro); }); });
      }
    }
    if (!sub) {
      lastTop = action;
      lastTopCaption = caption;
      lastSub = nullptr;
    }
  }
  return menu;
}

void TRichEditEx::ShowMacroMenu() {
  QMenu *menu = CreateMacroMenu();
  menu->exec(QCursor::pos());
  menu->deleteLater();
}

void TRichEditEx::InsertTextThroughClipboard(const QString &Text) {
  QGuiApplication::clipboard()->setText(Text);
  paste();
}

void TRichEditEx::NumberInWords() {
  bool ok = false;
  const QString text = QInputDialog::getText(this, QStringLiteral("Slovní vyjádření čísla"),
                                             QStringLiteral("Zadejte číslo"), QLineEdit::Normal, QString(), &ok);
  if (ok)
    InsertNumberInWords(text);
}

void TRichEditEx::InsertNumberInWords(const QString &Expression) {
  QString text = Expression;
  int errorPos = 0;
  const double value = EvaluateExpression(text, errorPos);
  if (errorPos != 0)
    throw Exception(QStringLiteral("Chyba v matematickém výrazu !"));
  InsertTextThroughClipboard(NumberToCzechWords(value));
}

// ---- paragraph style

int TRichEditEx::ParagraphStyle() const { return textCursor().blockFormat().headingLevel() & 0x7F; }

void TRichEditEx::SetParagraphStyle(int Style) {
  if (Style < 0)
    return;
  const QSignalBlocker blocker(this);
  BeginUpdate();
  QPoint scroll;
  GetScrollPos(scroll);
  const QTextCursor saved = textCursor();
  QTextCursor cursor(document()->findBlock(saved.selectionStart()));
  QTextBlockFormat format;
  format.setHeadingLevel(Style);
  cursor.mergeBlockFormat(format);
  setTextCursor(saved);
  SetScrollPos(scroll);
  EndUpdate();
}

// ---- files

QByteArray TRichEditEx::ReadThroughConversion(const QByteArray &Bytes) {
  if (!PureRtfEditor)
    return Bytes; // the conversion passes everything on unchanged
  QByteArray source = Bytes;
  if (Bytes.contains("\\pagebb")) {
    // A break right after a table was written as "page break before" of the
    // next paragraph (see below); here it is a page-break line again.
    // With no paragraph after the table, the break had an empty one of its own.
    static const QRegularExpression breakOfItsOwn(QStringLiteral(R"((\\row\s*)\\pard\\pagebb\\par(?![a-z]))"));
    static const QRegularExpression breakAfterTable(QStringLiteral(R"((\\row\s*)\\pard\\pagebb(?![a-z]))"));
    source = QString::fromLatin1(Bytes)
                 .replace(breakOfItsOwn, QStringLiteral(R"(\1\pard\'a4\par)"))
                 .replace(breakAfterTable, QStringLiteral(R"(\1\pard\'a4\par\pard)"))
                 .toLatin1();
  }
  // All the bytes are here: converted at once, without the stream's pieces.
  return RtfPrevod::PageWordsToLines(source);
}

QByteArray TRichEditEx::WriteThroughConversion() {
  QByteArray bytes = WriteRtf(*document());
  if (PureRtfEditor) {
    // The writer puts the mark of a page-break line into a formatting group
    // ("\\pard...{\\plain... \\'a4}\\par"); the conversion knows the line
    // in the control's own form "\\'a4\\par".
    static const QRegularExpression markGroup(
        QStringLiteral(R"((\\pard(?:\\[a-z]+-?[0-9]* ?)*)\{(?:\\[a-z]+-?[0-9]* ?)*\\'a4\}\\par(?![a-z]))"));
    QString text = QString::fromLatin1(bytes).replace(markGroup, QStringLiteral(R"(\1\'a4\par)"));
    // Word processors drop a \page that follows a table row; the paragraph
    // after the table starts the new page instead.
    static const QRegularExpression markAfterTable(
        QStringLiteral(R"((\\row\s*)\\pard(?:\\[a-z]+-?[0-9]* ?)*\\'a4\\par(?![a-z])\s*\\pard(?![a-z]))"));
    // With another table or the document's end after it, the break has an
    // empty paragraph of its own (the document's last one has no \par of its own).
    static const QRegularExpression markBeforeTable(
        QStringLiteral(R"((\\row\s*)\\pard(?:\\[a-z]+-?[0-9]* ?)*\\'a4\\par(?![a-z])\s*(?=\\trowd(?![a-z])))"));
    static const QRegularExpression markAtEnd(
        QStringLiteral(R"((\\row\s*)\\pard(?:\\[a-z]+-?[0-9]* ?)*\{(?:\\[a-z]+-?[0-9]* ?)*\\'a4\}(?=\s*\}\s*$))"));
    bytes = text.replace(markAfterTable, QStringLiteral(R"(\1\pard\pagebb)"))
                .replace(markBeforeTable, QStringLiteral("\\1\\pard\\pagebb\\par\n"))
                .replace(markAtEnd, QStringLiteral("\\1\\pard\\pagebb\\par\n"))
                .toLatin1();
  }
  TRtfConversion conversion;
  QByteArray result;
  for (qsizetype at = 0; at < bytes.size(); at += kStreamBuffer)
    result += conversion.ConvertWriteStream(bytes.mid(at, kStreamBuffer), at);
  return result + conversion.FinishWrite();
}

void TRichEditEx::LoadBytes(const QByteArray &Bytes) {
  BeginUpdate();
  struct TEnd {
    TRichEditEx *Editor;
    ~TEnd() { Editor->EndUpdate(); }
  } end{this};
  ForgetShownPages();
  {
    const QSignalBlocker blocker(this);
    // Read without a page, so that nothing is laid out before the text is
    // all in; the page that the zoom sets lays it out once, lazily.
    QTextDocument &doc = *document();
    doc.setPageSize(QSizeF(0, 0));
    if (!ReadRtf(Bytes, doc))
      doc.setPlainText(FromCp1250(Bytes));
    // The text went in before the caret, which a loaded text starts with.
    setTextCursor(QTextCursor(&doc));
  }
  ApplyZoom();
}

void TRichEditEx::LoadFromStream(QIODevice &Stream) { LoadBytes(ReadThroughConversion(Stream.readAll())); }

void TRichEditEx::LoadFromFile(const QString &FileName) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EFileException(QStringLiteral("Nelze otevřít soubor %1").arg(FileName));
  LoadFromStream(file);
}

void TRichEditEx::SaveToStream(QIODevice &Stream) {
  const QByteArray bytes = WriteThroughConversion();
  if (Stream.write(bytes) != bytes.size())
    throw EFileException(QStringLiteral("Chyba zápisu do souboru"));
}

void TRichEditEx::SaveToFile(const QString &FileName) {
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly))
    throw EFileException(QStringLiteral("Nelze vytvořit soubor %1").arg(FileName));
  SaveToStream(file);
  if (!FlushAndCommit(file))
    throw EFileException(QStringLiteral("Nelze vytvořit soubor %1").arg(FileName));
}

void TRichEditEx::SaveToPureRTF(const QString &FileName) {
  const TBusyCursor busy;
  const TPureRtfRegistration registration(this);
  SaveToFile(FileName);
  document()->setModified(false);
}

void TRichEditEx::LoadFromPureRTF(const QString &FileName) {
  const TBusyCursor busy;
  const TPureRtfRegistration registration(this);
  LoadFromFile(FileName);
}

// ---- printing

void TRichEditEx::Print(const QString &Caption) { PrintEx(Caption, 0, 9999); }

void TRichEditEx::PrintEx(const QString &Caption, int FromPage, int ToPage) {
  QPrinter printer(QPrinter::HighResolution);
  PrintEx(printer, Caption, FromPage, ToPage);
}

void TRichEditEx::PaintHeaderFooter(QPainter &Painter, const QByteArray &Rtf, int Page, int PageTotal, bool IsHeader,
                                    int Dpi) {
  if (Rtf.isEmpty())
    return;
  QImage device = MakeReferenceDevice(Dpi);
  QTextDocument text;
  text.documentLayout()->setPaintDevice(&device);
  if (!ReadRtf(Rtf, text))
    text.setPlainText(FromCp1250(Rtf));
  ReplacePageMacros(text, Page, PageTotal);
  const TPageRect page = EffectivePage(FPageRect);
  const qreal toPixels = Dpi / 1440.0;
  text.setDocumentMargin(0);
  text.setTextWidth((page.Right - page.Left) * toPixels);
  const qreal height = text.documentLayout()->documentSize().height();
  const qreal middle = IsHeader ? 720 * toPixels : (page.Bottom + 720) * toPixels;
  Painter.save();
  Painter.translate(page.Left * toPixels, middle - height / 2);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  text.documentLayout()->draw(&Painter, context);
  Painter.restore();
}

TPrintCopy::TPrintCopy() = default;
TPrintCopy::TPrintCopy(TPrintCopy &&) noexcept = default;
TPrintCopy &TPrintCopy::operator=(TPrintCopy &&) noexcept = default;
TPrintCopy::~TPrintCopy() = default;

void TRichEditEx::PrintEx(QPrinter &Printer, const QString &Caption, int FromPage, int ToPage) {
  FInPrinting = true;
  struct TRestore {
    TRichEditEx *Editor;
    ~TRestore() {
      Editor->FInPrinting = false;
      Editor->ContentChanged();
    }
  } restore{this};
  PrintPages(Printer, LayOutForPrint(), Caption, FromPage, ToPage);
}

TPrintCopy TRichEditEx::LayOutForPrint() {
  FollowDocument();
  // The document laid out at the 100 % reference resolution, as on screen without zoom.
  const int dpi = FPixelPerInch;
  TPrintCopy copy;
  copy.Device = std::make_unique<QImage>(MakeReferenceDevice(dpi));
  copy.Document.reset(document()->clone());
  QTextDocument &doc = *copy.Document;
  SettleAppendedText(doc);
  RenumberFootnotes(doc);
  doc.documentLayout()->setPaintDevice(copy.Device.get());
  doc.setDocumentMargin(0);
  const TPageRect page = EffectivePage(FPageRect);
  doc.setTextWidth(TwipsToPixels(page.Right - page.Left, dpi));
  QList<TLaidOutPage> &pages = copy.Pages;
  pages = LayOutPages(doc, FPageRect, dpi);
  const int total = int(pages.size());
  if (SplitAtPageBreaks(doc, pages))
    if (const QList<TLaidOutPage> split = LayOutPages(doc, FPageRect, dpi); split.size() == pages.size())
      pages = split;
  FBreakPosCount = 0;
  FBreakPosArray.clear();
  FBreakYs.clear();
  for (int i = 1; i < total; ++i)
    FBreakPosArray.append(pages[i].FirstLine);
  FBreakPosCount = total - 1;
  return copy;
}

void TRichEditEx::PrintPages(QPrinter &Printer, const TPrintCopy &Copy, const QString &Caption, int FromPage,
                             int ToPage) {
  const int dpi = FPixelPerInch;
  const TPageRect page = EffectivePage(FPageRect);
  const QList<TLaidOutPage> &pages = Copy.Pages;
  const int total = int(pages.size());
  Printer.setCopyCount(1);
  Printer.setDocName(Caption);
  Printer.setFullPage(true);
  Printer.setPageSize(QPageSize(QPageSize::A4));
  Printer.setPageOrientation(QPageLayout::Portrait);
  Printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&Printer))
    throw Exception(QStringLiteral("Tisk nelze zahájit !"));
  const qreal scale = Printer.logicalDpiX() / qreal(dpi);
  const qreal scaleY = Printer.logicalDpiY() / qreal(dpi);
  const qreal toPixels = dpi / 1440.0;
  const TPageTextPainter text(*Copy.Document);
  const bool notes =
      std::any_of(pages.cbegin(), pages.cend(), [](const TLaidOutPage &laid) { return !laid.Notes.isEmpty(); });
  const std::vector<TFootnoteMark> marks = notes ? FootnoteMarks(*Copy.Document) : std::vector<TFootnoteMark>();
  bool first = true;
  for (int p = 1; p <= total; ++p) {
    if (p < FromPage || p > ToPage)
      continue;
    if (!first)
      Printer.newPage();
    first = false;
    const TLaidOutPage &laid = pages[p - 1];
    painter.save();
    painter.scale(scale, scaleY);
    painter.save();
    const qreal left = page.Left * toPixels;
    painter.translate(left, page.Top * toPixels - laid.Top);
    const QRectF clip(-left, laid.Top, kPaperWidthTwips * toPixels, laid.Bottom - laid.Top);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    // Blocks that only touch the page's edges (the page-break line before
    // or after it) are not drawn at all.
    context.clip = clip.adjusted(0, 0.5, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    text.Paint(painter, context);
    painter.restore();
    PaintFootnotes(painter, marks, laid, QPointF(left, page.Bottom * toPixels), FPageRect, dpi);
    if (p != 1) {
      PaintHeaderFooter(painter, FHeader, p, total, true, dpi);
      PaintHeaderFooter(painter, FFooter, p, total, false, dpi);
    }
    painter.restore();
  }
  painter.end();
}

bool OpenLinkInBrowser(const QString &Url) {
  const QUrl url(Url.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return false;
  return QDesktopServices::openUrl(url);
}
