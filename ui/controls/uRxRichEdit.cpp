/*
 * Extends QTextEdit with selection by table row, table or paragraph, RTF output of such parts, and
 * pictures that keep their original bytes. The cursor methods compute a range without touching the
 * editor; the selection methods apply it and GetRTFSelection writes it. TRxParaAttributes learns
 * the row boundaries by requesting the current row through GetRTFSelection and parsing it, and
 * caches the result until a change of caret, selection or text clears it. WatchDocument keeps the
 * signal connections on the current document and layout.
 */
#include "ui/controls/uRxRichEdit.h"

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QtEndian>
#include <QtMath>

#include <utility>

namespace {

QTextCursor CursorAt(QTextDocument &Document, int Pos) {
  QTextCursor cursor(&Document);
  // characterCount counts the final paragraph separator, so the last valid position is one less;
  // values outside the range are clamped.
  cursor.setPosition(qBound(0, Pos, Document.characterCount() - 1));
  return cursor;
}

// The cells of one table row from the left, a cell spanning columns once.
QVector<QTextTableCell> RowCells(QTextTable &Table, int Row) {
  QVector<QTextTableCell> cells;
  for (int c = 0; c < Table.columns(); ++c) {
    const QTextTableCell cell = Table.cellAt(Row, c);
    // cellAt gives the same cell for each column it spans, and column() names its first one. A
    // cell over columns 0 and 1 followed by one in column 2 yields two entries.
    if (cell.isValid() && cell.column() == c)
      cells.append(cell);
  }
  return cells;
}

// The cell of the caret of Cursor and its table; false outside tables.
bool CaretCell(const QTextCursor &Cursor, QTextTable *&Table, QTextTableCell &Cell) {
  QTextCursor at(Cursor);
  // The start of the selection decides, so a selection that begins in a table counts as inside it
  // wherever it ends.
  at.setPosition(Cursor.selectionStart());
  Table = at.currentTable();
  if (Table == nullptr)
    return false;
  Cell = Table->cellAt(at);
  return Cell.isValid();
}

// Twips from screen pixels, rounded as MulDiv rounds.
int ScreenPixelsToTwipsRounded(int Pixels) {
  const int ppi = UI().ScreenPixelsPerInch() > 0 ? UI().ScreenPixelsPerInch() : 96;
  // Adding half the divisor rounds to the nearest value; 64 bits keep the product from
  // overflowing. At 96 pixels per inch, 100 pixels give 1500 twips.
  return int((qint64(Pixels) * 1440 + ppi / 2) / ppi);
}

int ScreenPixelsFromTwips(int Twips) {
  const int ppi = UI().ScreenPixelsPerInch() > 0 ? UI().ScreenPixelsPerInch() : 96;
  return int((qint64(Twips) * ppi + 720) / 1440);
}

template <class T> T ReadLe(const QByteArray &Bytes, int At) {
  // Does not check the length: Bytes must hold At + sizeof(T) bytes, which the callers ensure by
  // testing the size first.
  return qFromLittleEndian<T>(reinterpret_cast<const uchar *>(Bytes.constData()) + At);
}

// The kind and the size in twips of a metafile; without a stated size one inch square.
void MetafileKindAndSize(const QByteArray &Bytes, QByteArray &Kind, int &Width, int &Height) {
  Width = Height = 1440;
  // An enhanced metafile starts with a record of type 1 and has its signature at offset 40; its
  // frame lies at offsets 24 to 39 as left, top, right and bottom.
  if (Bytes.size() >= 44 && Bytes.startsWith(QByteArray("\1\0\0\0", 4)) && Bytes.mid(40, 4) == " EMF") {
    Kind = "emf";
    // rclFrame in 0.01 mm
    const qint64 w = qint64(ReadLe<qint32>(Bytes, 32)) - ReadLe<qint32>(Bytes, 24);
    const qint64 h = qint64(ReadLe<qint32>(Bytes, 36)) - ReadLe<qint32>(Bytes, 28);
    if (w > 0 && h > 0 && w < 10000000 && h < 10000000) {
      // 2540 units are one inch, so a frame 5080 wide gives 2880 twips. Empty, reversed or huge
      // frames keep the default of one inch.
      Width = int((w * 1440 + 1270) / 2540);
      Height = int((h * 1440 + 1270) / 2540);
    }
    return;
  }
  Kind = "wmf";
  // The placeable header gives the box as left, top, right and bottom from offset 6 and the units
  // per inch at 14: 1000 units at 500 per inch give 2880 twips. Other data is reported as "wmf"
  // with the default size.
  if (Bytes.size() >= 22 && Bytes.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) {
    const int w = int(ReadLe<qint16>(Bytes, 10)) - ReadLe<qint16>(Bytes, 6);
    const int h = int(ReadLe<qint16>(Bytes, 12)) - ReadLe<qint16>(Bytes, 8);
    const int inch = ReadLe<quint16>(Bytes, 14);
    if (w > 0 && h > 0 && inch > 0) {
      Width = int((qint64(w) * 1440 + inch / 2) / inch);
      Height = int((qint64(h) * 1440 + inch / 2) / inch);
    }
  }
}

QByteArray PngBytes(const QImage &Image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Image.save(&buffer, "PNG");
  return bytes;
}

} // namespace

// ---------------------------------------------------------------------------
// TRxParaAttributes

bool TRxParaAttributes::Table() const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  return CaretCell(FEditor.textCursor(), table, cell);
}

int TRxParaAttributes::ColCount() const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  if (!CaretCell(FEditor.textCursor(), table, cell))
    return 0;
  return int(RowCells(*table, cell.row()).size());
}

// Index of the cell within RowCells, which differs from the column number when cells are merged:
// behind a cell over columns 0 and 1 the next one has index 1. Outside tables it is -1.
int TRxParaAttributes::Col() const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  if (!CaretCell(FEditor.textCursor(), table, cell))
    return -1;
  const QVector<QTextTableCell> cells = RowCells(*table, cell.row());
  for (int i = 0; i < cells.size(); ++i)
    if (cells[i].column() == cell.column())
      return i;
  // A cell reaching down from a row above.
  int before = 0;
  for (const QTextTableCell &c : cells)
    if (c.column() < cell.column())
      ++before;
  return before;
}

void TRxParaAttributes::UpdateWhenEmpty() {
  // The position guards against changes made while the editor's signals were blocked.
  if (FTableRowRTF.isEmpty() || FRowPosition != FEditor.textCursor().selectionStart())
    UpdateTableInfo();
}

int TRxParaAttributes::GetColX(int Index) {
  UpdateWhenEmpty();
  // Index 0 is the left edge of the row and index n the right edge of its nth cell, so a row of
  // two cells has three values.
  return Index >= 0 && Index < FColXCount ? FColX[Index] : 0;
}

int TRxParaAttributes::ColXCount() {
  UpdateWhenEmpty();
  return FColXCount;
}

int TRxParaAttributes::ColLeftIndent() {
  UpdateWhenEmpty();
  return FColLeftIndent;
}

int TRxParaAttributes::ColRightIndent() {
  UpdateWhenEmpty();
  return FColRightIndent;
}

Qt::Alignment TRxParaAttributes::TableAlignment() {
  UpdateWhenEmpty();
  return FTableAlignment;
}

void TRxParaAttributes::UpdateTableInfo() {
  // Outside a table or with a selection nothing is read and the stored values stay.
  if (!Table() || FEditor.textCursor().hasSelection())
    return;
  QByteArray rtf;
  try {
    rtf = FEditor.GetRTFSelection(stCurrTableRow);
  } catch (...) {
    // Asked from event handlers: a failed write leaves no row information.
    rtf.clear();
  }
  ParseTableRowRtf(rtf);
  // Must follow the parsing, which resets the position to -1.
  FRowPosition = FEditor.textCursor().selectionStart();
}

void TRxParaAttributes::ParseTableRowRtf(const QByteArray &Rtf) {
  FTableRowRTF = Rtf;
  // No caret has this position, so the next getter asks for the row again unless UpdateTableInfo
  // sets the real one.
  FRowPosition = -1;
  FColX.clear();
  FColXCount = 0;
  const QByteArray trowd(rtfTrowd), trgaph(rtfTrgaph), trleft(rtfTrleft), cellx(rtfCellx);
  const int p = FindRtfControlWord(trowd, Rtf, 1, -1);
  if (p == 0)
    return;
  FTableAlignment = Qt::AlignLeft;
  if (FindRtfControlWord(QByteArray(rtfTrqr), Rtf, 1, -1) != 0)
    FTableAlignment = Qt::AlignRight;
  if (FindRtfControlWord(QByteArray(rtfTrqc), Rtf, 1, -1) != 0)
    FTableAlignment = Qt::AlignHCenter;
  const int g1 = FindRtfControlWord(trgaph, Rtf, p, -1);
  FColLeftIndent = g1 != 0 ? RtfControlWordValueAt(trgaph, Rtf, g1) : 0;
  // The search begins at the word just found, so the same \trgaph supplies both indents; \trleft
  // is then looked for from there on.
  const int g2 = FindRtfControlWord(trgaph, Rtf, g1, -1);
  FColRightIndent = g2 != 0 ? RtfControlWordValueAt(trgaph, Rtf, g2) : 0;
  int q = FindRtfControlWord(trleft, Rtf, g2, -1);
  // The list starts with the left edge, 0 if none is given.
  // "\trowd\trgaph70\trleft100\cellx2000\cellx4000" gives 100, 2000 and 4000.
  FColX.append(q != 0 ? RtfControlWordValueAt(trleft, Rtf, q) : 0);
  FColXCount = 1;
  // The first row only, when the text holds more (a row of one cell comes with its table).
  const int nextRow = FindRtfControlWord(trowd, Rtf, p + 1, -1);
  const int last = nextRow != 0 ? nextRow - 1 : -1;
  for (;;) {
    q = FindRtfControlWord(cellx, Rtf, q, last);
    if (q == 0)
      break;
    FColX.append(RtfControlWordValueAt(cellx, Rtf, q));
    ++FColXCount;
    ++q;
  }
}

// ---------------------------------------------------------------------------
// TRxRichEdit

TRxRichEdit::TRxRichEdit(QWidget *parent) : QTextEdit(parent), FParagraph(*this) {
  // Connected first, so that the cache is empty before any other handler runs.
  connect(this, &QTextEdit::selectionChanged, this, [this] {
    FParagraph.ClearTableRowRTF();
    WatchDocument();
  });
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
    FParagraph.ClearTableRowRTF();
    WatchDocument();
  });
  connect(this, &QTextEdit::textChanged, this, [this] {
    FParagraph.ClearTableRowRTF();
    WatchDocument();
  });
  WatchDocument();
}

TRxRichEdit::~TRxRichEdit() = default;

// Moves the connections to the current document and layout, either of which can be replaced. The
// handlers call this on each change of caret, selection or text; comparing with the watched
// pointers keeps repeated calls from connecting twice.
void TRxRichEdit::WatchDocument() {
  QTextDocument *doc = document();
  if (doc != FWatchedDocument) {
    if (FWatchedDocument != nullptr)
      disconnect(FWatchedDocument, nullptr, this, nullptr);
    FWatchedDocument = doc;
    connect(doc, &QTextDocument::contentsChanged, this, [this] { FParagraph.ClearTableRowRTF(); });
  }
  QAbstractTextDocumentLayout *layout = doc->documentLayout();
  if (layout != FWatchedLayout) {
    if (FWatchedLayout != nullptr)
      disconnect(FWatchedLayout, nullptr, this, nullptr);
    FWatchedLayout = layout;
    // The size the layout reports: asking for the document's size here
    // would lay the whole text out on every step of a lazy layout.
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this](const QSizeF &Size) {
      FTextRect = QRect(0, 0, qCeil(Size.width()), qCeil(Size.height()));
      Q_EMIT ResizeRequest(FTextRect);
    });
  }
}

QRect TRxRichEdit::TextRect() const {
  // Asks the layout instead of returning FTextRect, which can make a lazy layout process the whole
  // text.
  const QSizeF size = document()->documentLayout()->documentSize();
  return QRect(0, 0, qCeil(size.width()), qCeil(size.height()));
}

// x is the offset in the paragraph and y the paragraph number, not the line on screen; with a
// selection its start is taken.
QPoint TRxRichEdit::CursorPos() const {
  const int pos = textCursor().selectionStart();
  const QTextBlock block = document()->findBlock(pos);
  if (!block.isValid())
    return QPoint(0, 0);
  return QPoint(pos - block.position(), block.blockNumber());
}

void TRxRichEdit::SetCursorPos(const QPoint &P) {
  const QTextBlock block = document()->findBlockByNumber(P.y());
  // length() counts the paragraph separator, so "abc" accepts 0 to 3, 3 being its end. Other
  // positions leave the caret alone.
  if (!block.isValid() || P.x() < 0 || block.length() - 1 < P.x())
    return;
  QTextCursor cursor(document());
  cursor.setPosition(block.position() + P.x());
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TRxRichEdit::Select(const QTextCursor &Selection) {
  setTextCursor(Selection);
  ensureCursorVisible();
}

bool TRxRichEdit::RowCursor(int StartPos, QTextCursor &Result) const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  if (!CaretCell(CursorAt(*document(), StartPos), table, cell))
    return false;
  const QVector<QTextTableCell> cells = RowCells(*table, cell.row());
  if (cells.size() < 2)
    return WholeTableCursor(*table, Result);
  Result = QTextCursor(document());
  // A selection with its ends in two different cells makes Qt select whole cells instead of text.
  Result.setPosition(cells.first().firstCursorPosition().position());
  Result.setPosition(cells.last().lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return true;
}

bool TRxRichEdit::WholeTableCursor(QTextTable &Table, QTextCursor &Result) const {
  // Cells are selected only from two cells on; a row of one cell is taken with
  // its whole table (all rows of a table have the same boundaries).
  Result = QTextCursor(document());
  // Both ends lie just outside the table, so that the table itself is part of the selection and
  // not just the text of its cells; qMin holds the end within the document.
  Result.setPosition(Table.firstPosition() - 1);
  Result.setPosition(qMin(Table.lastPosition() + 1, document()->characterCount() - 1), QTextCursor::KeepAnchor);
  return true;
}

bool TRxRichEdit::TableCursor(int StartPos, QTextCursor &Result) const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  if (!CaretCell(CursorAt(*document(), StartPos), table, cell))
    return false;
  if (table->rows() * table->columns() < 2)
    return WholeTableCursor(*table, Result);
  Result = QTextCursor(document());
  Result.setPosition(table->cellAt(0, 0).firstCursorPosition().position());
  Result.setPosition(table->cellAt(table->rows() - 1, table->columns() - 1).lastCursorPosition().position(),
                     QTextCursor::KeepAnchor);
  return true;
}

bool TRxRichEdit::ParagraphCursor(const QTextCursor &Current, QTextCursor &Result) const {
  QTextTable *table = nullptr;
  QTextTableCell cell;
  if (CaretCell(Current, table, cell))
    return false;
  int e = Current.selectionEnd();
  const QString selected = Current.selectedText();
  // A selection ending in a paragraph separator ends at the start of the next paragraph. One step
  // back keeps that paragraph out: with paragraphs "ab" and "cd", a selection of 0 to 3 takes the
  // first alone.
  if (!selected.isEmpty() && selected.endsWith(QChar::ParagraphSeparator))
    --e;
  const QTextBlock first = document()->findBlock(Current.selectionStart());
  const QTextBlock last = document()->findBlock(e);
  const QTextBlock after = last.next();
  int end = document()->characterCount() - 1;
  if (after.isValid()) {
    // Up to the next paragraph; before a table or another frame up to the end
    // of the last paragraph, so that no cell joins the selection.
    const bool sameFrame = QTextCursor(after).currentFrame() == QTextCursor(last).currentFrame();
    end = sameFrame ? after.position() : last.position() + last.length() - 1;
  }
  Result = QTextCursor(document());
  Result.setPosition(first.position());
  Result.setPosition(end, QTextCursor::KeepAnchor);
  return true;
}

bool TRxRichEdit::RowSelection(int StartPos) {
  QTextCursor selection;
  if (!RowCursor(StartPos, selection))
    return false;
  Select(selection);
  return true;
}

bool TRxRichEdit::TableSelection(int StartPos) {
  QTextCursor selection;
  if (!TableCursor(StartPos, selection))
    return false;
  Select(selection);
  return true;
}

bool TRxRichEdit::ParagraphSelection(int StartPos) {
  QTextCursor current = textCursor();
  if (StartPos != current.selectionStart()) {
    const int end = current.selectionEnd();
    // Moves the start and keeps the old end if it lies behind it: a selection from 10 to 20 with
    // StartPos 5 covers 5 to 20, with StartPos 30 just the paragraph at 30.
    current.setPosition(qBound(0, StartPos, document()->characterCount() - 1));
    if (end > current.position())
      current.setPosition(end, QTextCursor::KeepAnchor);
  }
  QTextCursor selection;
  if (!ParagraphCursor(current, selection))
    return false;
  Select(selection);
  return true;
}

void TRxRichEdit::GetScrollPos(QPoint &P) const {
  P = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TRxRichEdit::SetScrollPos(const QPoint &P) {
  horizontalScrollBar()->setValue(P.x());
  verticalScrollBar()->setValue(P.y());
}

// Works on copies of the cursor, so the user's selection stays. Destructors restore the signals
// and UpdateLevel, also when writing throws, a case that UpdateTableInfo catches.
QByteArray TRxRichEdit::GetRTFSelection(TSelType ASelType) {
  const QSignalBlocker blocker(this);
  struct TLevel {
    int &Level;
    explicit TLevel(int &L) : Level(L) { ++Level; }
    ~TLevel() { --Level; }
  } level(UpdateLevel);
  QPoint scroll;
  GetScrollPos(scroll);
  QByteArray rtf;
  if (ASelType == stAll) {
    rtf = WriteRtf(*document());
  } else {
    const QTextCursor current = textCursor();
    QTextCursor selection = current;
    bool found = false;
    switch (ASelType) {
    case stCurrTable:
      found = TableCursor(current.selectionStart(), selection);
      break;
    case stCurrTableRow:
      found = RowCursor(current.selectionStart(), selection);
      break;
    case stCurrParagraph:
      found = ParagraphCursor(current, selection);
      break;
    default:
      break;
    }
    // Falls back to the current selection, for example when a row is requested outside a table.
    if (!found)
      selection = current;
    rtf = WriteRtfSelection(selection);
  }
  SetScrollPos(scroll);
  return rtf;
}

bool TRxRichEdit::InsertPicture(const QImage &Shown, const QByteArray &Bytes, const QByteArray &Kind, int GoalWidth,
                                int GoalHeight) {
  if (Shown.isNull())
    return false;
  QUrl name;
  // Counts on until the name is free, since the document may already hold a resource of that name,
  // which addResource would replace.
  do
    name = QUrl(QStringLiteral("rxpicture:%1").arg(++FPictureCounter));
  while (!document()->resource(QTextDocument::ImageResource, name).isNull());
  document()->addResource(QTextDocument::ImageResource, name, Shown);
  QTextImageFormat format;
  format.setName(name.toString());
  format.setWidth(TwipsToTextUnits(GoalWidth));
  format.setHeight(TwipsToTextUnits(GoalHeight));
  // The original bytes, their kind and the size in twips travel with the image format, independent
  // of the picture shown.
  format.setProperty(rpPictureBytes, Bytes);
  format.setProperty(rpPictureKind, QString::fromLatin1(Kind));
  format.setProperty(rpPictureGoalWidth, GoalWidth);
  format.setProperty(rpPictureGoalHeight, GoalHeight);
  QTextCursor cursor = textCursor();
  // One edit block makes removing the selection and inserting the picture a single undo step.
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  cursor.insertImage(format);
  cursor.endEditBlock();
  const int after = cursor.position();
  // An image takes one character, so this selects the new picture.
  cursor.setPosition(after - 1);
  cursor.setPosition(after, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

bool TRxRichEdit::InsertGraphic(const QImage &Image, bool Sizeable) {
  Q_UNUSED(Sizeable);
  if (Image.isNull())
    return false;
  // A plain image comes without file bytes, so it is stored as PNG; at 96 pixels per inch, 96 by
  // 48 pixels give 1440 by 720 twips.
  return InsertPicture(Image, PngBytes(Image), "png", ScreenPixelsToTwipsRounded(Image.width()),
                       ScreenPixelsToTwipsRounded(Image.height()));
}

bool TRxRichEdit::InsertGraphic(const QByteArray &Bytes, bool Sizeable) {
  switch (GraphicClassOfData(Bytes)) {
  case TGraphicClass::Png:
  case TGraphicClass::Jpeg: {
    // The given bytes are stored unchanged, not encoded again; decoding serves display and size.
    const bool png = GraphicClassOfData(Bytes) == TGraphicClass::Png;
    const QImage image = QImage::fromData(Bytes, png ? "PNG" : "JPEG");
    if (image.isNull())
      return false;
    return InsertPicture(image, Bytes, png ? "png" : "jpeg", ScreenPixelsToTwipsRounded(image.width()),
                         ScreenPixelsToTwipsRounded(image.height()));
  }
  case TGraphicClass::Metafile: {
    QByteArray kind;
    int width = 0, height = 0;
    // The size comes from the metafile header; the blank image gets at least one pixel each way
    // because InsertPicture refuses a null image.
    MetafileKindAndSize(Bytes, kind, width, height);
    // Metafiles are not drawn here: a blank surface of their size stands in.
    QImage blank(qMax(1, ScreenPixelsFromTwips(width)), qMax(1, ScreenPixelsFromTwips(height)), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return InsertPicture(blank, Bytes, kind, width, height);
  }
  default:
    // Other formats are decoded by QImage and stored as PNG; data it cannot decode gives a null
    // image and so false.
    return InsertGraphic(QImage::fromData(Bytes), Sizeable);
  }
}

bool TRxRichEdit::InsertGraphicFile(const QString &FileName, bool Sizeable) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  return InsertGraphic(file.readAll(), Sizeable);
}
