#pragma once
// The report editor control: a rich-text editor laid out against a fixed A4
// reference page so that line and page breaks on screen match the print,
// with page-break paragraphs, keep-with-next, zoom, paragraph styles, a
// context menu, page header and footer, printing and pure-RTF files.

#include "ui/controls/uRtfPrevod.h"
#include "ui/controls/uRxRichEdit.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>

#include <memory>
#include <vector>

class QAction;
class QIODevice;
class QMenu;
class QDragMoveEvent;
class QDropEvent;
class QPainter;
class QPrinter;
class QTextBlock;
class QTextDocument;
class QTimer;
struct TFootnoteMark;

// The page rectangle in twips on the A4 reference paper (0, 0, 11905, 16837).
struct TPageRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TPageRect &) const = default;
};

// The A4 reference paper in twips.
inline constexpr int kPaperWidthTwips = 11905;
inline constexpr int kPaperHeightTwips = 16837;

// One laid-out page of a document: its lines and vertical extent in layout
// pixels, and the footnotes whose marks are on it.
struct TLaidOutPage {
  int FirstLine = 0;
  qreal Top = 0;
  qreal Bottom = 0;
  QList<int> Notes;      // indices into FootnoteMarks of the document
  qreal NotesHeight = 0; // the notes with the separator above them; 0 without notes
};

// How the editor shows its pages when their notes take room after them: the
// text of page k is shown lower by the rooms of the pages above it. Layout
// positions are those of the text's one continuous flow.
struct TPageOffsets {
  QList<qreal> Tops; // where each page begins (the first page from the very top)
  QList<int> Rooms;  // the room after each page
  qreal End = 0;     // the bottom of the text; the last page's room is below it
  int PageAt(qreal Y) const;
  int Offset(int Page) const;
  int Total() const { return Offset(int(Rooms.size())); }
  // The end of Page in the layout: where the next page begins, or the text's end.
  qreal PageEnd(int Page) const;
  qreal ToView(qreal Y) const;
  // A point in a room belongs to the last line of its page.
  qreal FromView(qreal Y) const;
};

// The text laid out on paper and cut into its pages, as printing draws it.
struct TPrintCopy {
  TPrintCopy();
  TPrintCopy(TPrintCopy &&) noexcept;
  TPrintCopy &operator=(TPrintCopy &&) noexcept;
  ~TPrintCopy();
  std::unique_ptr<QImage> Device; // what the copy is laid out for; outlives it
  std::unique_ptr<QTextDocument> Document;
  QList<TLaidOutPage> Pages;
};

class TRichEditEx : public TRxRichEdit {
  Q_OBJECT
  Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)
  Q_PROPERTY(bool ShowPageBreaks READ ShowPageBreaks WRITE SetShowPageBreaks)
  Q_PROPERTY(bool HidePopup READ HidePopup WRITE SetHidePopup)

public:
  explicit TRichEditEx(QWidget *parent = nullptr);
  ~TRichEditEx() override;

  static constexpr QChar PageBreakMark = QChar(0x00A4);

  const QStringList &Macros() const { return FMacros; }
  void SetMacros(const QStringList &Value) { FMacros = Value; }
  int Zoom() const { return FZoom; }
  void SetZoom(int Value);
  bool ShowPageBreaks() const { return FShowPageBreaks; }
  void SetShowPageBreaks(bool Value);
  bool HidePopup() const { return FHidePopup; }
  void SetHidePopup(bool Value) { FHidePopup = Value; }
  const QByteArray &Header() const { return FHeader; }
  void SetHeader(const QByteArray &Value) { FHeader = Value; }
  const QByteArray &Footer() const { return FFooter; }
  void SetFooter(const QByteArray &Value) { FFooter = Value; }
  bool PageBreak() const;
  void SetPageBreak(bool Value);
  int PageNumber() const;
  int Pages() const { return FBreakPosCount + 1; }
  int PageCount();
  int ParagraphStyle() const;
  void SetParagraphStyle(int Style);
  QMenu *PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu *Value) { FPopupMenu = Value; }
  QAction *meZasobnik() const { return FZasobnikItem; }
  QAction *meMakra() const { return FMakraItem; }
  QAction *meCislo() const { return FCisloItem; }
  int LineWidth() const { return FLineWidth; }
  int PixelPerInch() const { return FPixelPerInch; }
  int LeftBorder() const { return FLeftBorder; }
  void SetLeftBorder(int Value) { FLeftBorder = Value; }
  int RightBorder() const { return FRightBorder; }
  void SetRightBorder(int Value) { FRightBorder = Value; }

  // The text area on the reference paper; set from the document's margins
  // (LeftMarginCm ... BottomMarginCm) when the editor is created.
  const TPageRect &PageRect() const { return FPageRect; }
  void SetPageRect(const TPageRect &Value);
  void ApplyDocumentMargins();
  // What the pure-RTF save writes beside the text.
  TPureRtfPage PureRtfPage() const;

  void Clear();
  int TextLength() const;
  void BeginUpdate();
  void EndUpdate();

  // RTF in code page 1250 (through the conversion, unchanged unless pure).
  void LoadFromFile(const QString &FileName);
  void LoadFromStream(QIODevice &Stream);
  void SaveToFile(const QString &FileName);
  void SaveToStream(QIODevice &Stream);
  void SaveToPureRTF(const QString &FileName);
  void LoadFromPureRTF(const QString &FileName);

  void Print(const QString &Caption);
  void Print(QPrinter &Printer, const QString &Caption) { PrintEx(Printer, Caption, 0, 9999); }
  void PrintEx(const QString &Caption, int FromPage, int ToPage);
  // Prints on Printer (set to A4 here); used by the two above with the system printer.
  void PrintEx(QPrinter &Printer, const QString &Caption, int FromPage, int ToPage);
  // The two steps of printing: the copy laid out and cut into pages (the
  // page breaks shown follow it), then its pages drawn on Printer.
  TPrintCopy LayOutForPrint();
  void PrintPages(QPrinter &Printer, const TPrintCopy &Copy, const QString &Caption, int FromPage, int ToPage);

  bool KeepWithNext(int ASelStart, int ASelCount) const;
  // Lays out the pages; false when interrupted by input or when only the
  // pages down to the shown ones and some more are laid out yet (both only
  // without Force: the editor goes on by itself, the shown pages first).
  bool CalculatePages(bool Force);
  // The text is laid out to its end (it is laid out lazily, from the top).
  bool LaidOutToEnd() const;
  // Line index (0-based, over all lines of the document) of the first line of page Page (2, 3, ...).
  int BreakLine(int Page) const;
  // Line index of a character position, and the first character of a line.
  int LineOfPosition(int Position) const;
  bool CanDrawPageBreaks() const { return FCanDrawPageBreaks; }
  // Vertical position in document coordinates of the first line of each page after the first.
  QList<qreal> BreakPositions() const;
  // The pages are shown apart, each with its footnotes after its last line
  // (with page breaks shown, once a calculation found notes).
  bool ShowsNotes() const;
  // Where the pages are shown; empty while the text is one flow.
  TPageOffsets ShownPages() const;
  // The bottom of what is shown: the text and the rooms of the notes.
  int ShownTextBottom() const;
  // The caret's rectangles where the caret is shown.
  using TRxRichEdit::inputMethodQuery;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // Evaluates Expression and pastes the number in words at the caret (the
  // clipboard keeps the words); "Chyba v matematickém výrazu !" when it is
  // no valid expression.
  void InsertNumberInWords(const QString &Expression);
  // The text-macro menu built from Macros (owned by the editor).
  QMenu *CreateMacroMenu();

  // Lays out Document against Page (twips) for paper pages: the pages and
  // the break lines; layout units in pixels at Dpi.
  // A page's footnotes take room at its end: its body ends that much higher.
  // With Until (layout pixels) only the pages that end above it, and
  // Complete tells whether they are all.
  static QList<TLaidOutPage> LayOutPages(QTextDocument &Document, const TPageRect &Page, int Dpi, qreal Until = -1,
                                         bool *Complete = nullptr);
  // Paints the footnotes of Laid at the end of its page: Bottom is the end
  // of the page's text area, in the painter's layout pixels.
  static void PaintFootnotes(QPainter &Painter, const QTextDocument &Document, const TLaidOutPage &Laid,
                             const QPointF &BottomLeft, const TPageRect &Page, int Dpi);
  // The same with the notes of the document found once for all its pages.
  static void PaintFootnotes(QPainter &Painter, const std::vector<TFootnoteMark> &Marks, const TLaidOutPage &Laid,
                             const QPointF &BottomLeft, const TPageRect &Page, int Dpi);

Q_SIGNALS:
  // A click on a link of the text, with its address.
  void OnURLClick(const QString &Url);
  void OnTextStore();
  void OnPageCalc();
  void OnHScroll();
  void OnVScroll();
  void OnPaint();

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;

  QChar FPageBreakMark = PageBreakMark;
  QList<int> FBreakPosArray;
  int FBreakPosCount = 0;
  QAction *FCopyItem = nullptr;
  QAction *FCutItem = nullptr;
  QAction *FPasteItem = nullptr;
  QTimer *FTimer = nullptr;
  bool FInPrinting = false;
  bool FCanDrawPageBreaks = false;

private Q_SLOTS:
  // The text control's requests, in the layout's coordinates.
  void ShowTextRect(const QRectF &Rect);
  void RepaintTextRect(const QRectF &Rect);

private:
  // A page shown apart: its first character follows edits until the pages
  // are laid out again.
  struct TShownPage {
    QTextCursor Start;
    TLaidOutPage Laid;
    int Room = 0;
  };
  void KeepShownPages(const QList<TLaidOutPage> &Pages);
  void ForgetShownPages();
  void RouteTextControl();
  void UpdateShownRange();
  void PaintShownPages(const QPaintEvent &Event);
  void PaintShifted(const QRegion &Region, int Shift);
  void DrawBreakLines(QPainter &Painter, const QList<qreal> &Ys) const;
  // A point of the viewport as shown, as the continuous flow has it.
  QPointF TextPoint(const QPointF &Point) const;
  template <class F> void ForwardMouse(QMouseEvent *Event, F &&Base);

  void ApplyZoom();
  // Follows a document set after construction (QTextEdit::setDocument).
  void FollowDocument();
  void ContentChanged();
  void PageCalcRequest();
  void TimerTick();
  // One step of the page calculation that runs by itself.
  void PageCalcStep();
  void ShowMacroMenu();
  void NumberInWords();
  void InsertTextThroughClipboard(const QString &Text);
  bool OnPageBreakLine() const;
  QByteArray ReadThroughConversion(const QByteArray &Bytes);
  QByteArray WriteThroughConversion();
  void LoadBytes(const QByteArray &Bytes);
  void PaintHeaderFooter(QPainter &Painter, const QByteArray &Rtf, int Page, int PageTotal, bool IsHeader, int Dpi);

  QStringList FMacros;
  int FZoom = 100;
  bool FShowPageBreaks = false;
  bool FHidePopup = false;
  QByteArray FHeader;
  QByteArray FFooter;
  QMenu *FOwnMenu = nullptr;
  QMenu *FPopupMenu = nullptr;
  QAction *FZasobnikItem = nullptr;
  QAction *FMakraItem = nullptr;
  QAction *FCisloItem = nullptr;
  int FLineWidth = 0;
  int FPixelPerInch = 96;
  int FLeftBorder = 0;
  int FRightBorder = 0;
  TPageRect FPageRect;
  bool FCalcPosted = false;
  // How far the running calculation has laid out the pages (layout pixels);
  // 0 when none runs. Its next step waits on FStepTimer.
  qreal FCalcUntil = 0;
  QTimer *FStepTimer = nullptr;
  QElapsedTimer FLastInput;
  // A key moved the cursor past the text laid out so far: the scroll range
  // had not grown yet, so the view is brought to the cursor when it does.
  bool FCursorToShow = false;
  QList<qreal> FBreakYs;
  QList<TShownPage> FShownPages;
  bool FAdjustingRange = false;
  QPointer<QTextDocument> FDocument;
  // The reference device of the layout: its resolution is the screen's
  // pixels per inch times the zoom.
  QImage FReferenceDevice;
};

// Opens a link of a text in the user's browser. Only web addresses (http and
// https) are opened: a link in a document must not start programs or open
// local files. False for any other address.
bool OpenLinkInBrowser(const QString &Url);
