// The description frame's page view: the white page in the grey area as a
// draft strip or as the A4 page with the document's margins at the current
// zoom, the frame's own scroll bars, the page and line in the status bar,
// keeping the caret in view, and the page-count fields of the text.
//
// A page-count field is a NUMPAGES field of the text (a fragment whose
// format carries rpField, as the RTF reader makes it from a field and the
// pure-RTF conversion from a protected "<%pocetstran%>" run): its text is the
// count. The user cannot type into a field; Backspace or Delete removes it
// whole.

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uVLineControl.h"
#include "ui/rtf/uRtf.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Text column offset of the draft strip in pixels; it does not grow with the zoom, unlike the
// margins of the print view.
constexpr int kOkraj = 22; // the gutter left of the text in the draft view
const QString kMakroPocetStran = QStringLiteral("<%pocetstran%>");
// A changed page count is written into the text only once the last input is at least this old.
constexpr qint64 kKlidPoVstupu = 100; // ms

// Draws the button icon in code: with Tisk a page outline holding four short lines, otherwise six
// text lines without a page, the last one cut short at x 9 like the end of a paragraph.
QIcon ObrazekZobrazeni(bool Tisk) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(0x50, 0x50, 0x50));
  p.setBrush(Qt::white);
  if (Tisk) {
    p.drawRect(3, 1, 10, 14);
    for (int y = 4; y <= 11; y += 2)
      p.drawLine(5, y, 11, y);
  } else {
    for (int y = 3; y <= 13; y += 2)
      p.drawLine(1, y, y == 13 ? 9 : 14, y);
  }
  return QIcon(pixmap);
}

// The field (rpField) whose text holds position Pos (the character at it);
// From >= To when there is none.
void PoleNaPozici(const QTextDocument &Doc, int Pos, int &From, int &To) {
  From = To = 0;
  const QTextBlock block = Doc.findBlock(Pos);
  // A fragment is a run of one character format, so the field's bounds are those of the fragment
  // that holds Pos. The search ends at that fragment even when it is no field, which leaves the
  // empty range 0, 0.
  for (auto it = block.begin(); block.isValid() && !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (Pos >= fragment.position() && Pos < fragment.position() + fragment.length()) {
      if (!fragment.charFormat().property(rpField).toString().isEmpty()) {
        From = fragment.position();
        To = fragment.position() + fragment.length();
      }
      return;
    }
  }
}

// Widens [From, To) over the fields it touches; true when it touches one.
bool RozsirNaPole(const QTextDocument &Doc, int &From, int &To) {
  bool any = false;
  // To is read again on each pass, so a field that reaches past the old end is still walked to its
  // end. With [5, 6) and a field at [3, 8) the result is [3, 8), and the scan jumps on to 8. An
  // empty range touches nothing and returns false.
  for (int pos = From; pos < To; ++pos) {
    int a = 0, b = 0;
    PoleNaPozici(Doc, pos, a, b);
    if (a < b) {
      any = true;
      From = qMin(From, a);
      To = qMax(To, b);
      pos = b - 1;
    }
  }
  return any;
}

} // namespace

// ---------------------------------------------------------------- building

void TPopis::VytvorStranku() {
  // Only the panel above, the grey area, the vertical bar and later the status bar sit in the
  // grid. The ruler strip, the page, the guide lines and the horizontal bar are children of
  // paPopis without a layout, because UpdatePageSizePos computes their geometry itself.
  auto *grid = new QGridLayout(paEditor);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(PanelV1, 0, 0, 1, 2);

  paPopis = new QFrame;
  paPopis->setObjectName(QStringLiteral("paPopis"));
  paPopis->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  paPopis->setAutoFillBackground(true);
  QPalette grey = paPopis->palette();
  grey.setColor(QPalette::Window, QColor(0xBF, 0xCD, 0xDB));
  paPopis->setPalette(grey);
  paPopis->setMinimumSize(60, 80);
  paPopis->installEventFilter(this);
  grid->addWidget(paPopis, 1, 0);

  paPravitko = new QWidget(paPopis);
  paPravitko->setObjectName(QStringLiteral("paPravitko"));
  paPravitko->setAutoFillBackground(true);
  paStranka = new QWidget(paPopis);
  paStranka->setObjectName(QStringLiteral("paStranka"));
  paStranka->setAutoFillBackground(true);
  QPalette white = paStranka->palette();
  white.setColor(QPalette::Window, Qt::white);
  paStranka->setPalette(white);
  paPravitko->setPalette(white);
  edPopis->setParent(paStranka);
  paZaclonka = new QWidget(paStranka);
  paZaclonka->setObjectName(QStringLiteral("paZaclonka"));
  paZaclonka->setAutoFillBackground(true);
  paZaclonka->setPalette(white);
  paZaclonka->hide();
  FLevaLinka = new TVLineControl(paPopis);
  FPravaLinka = new TVLineControl(paPopis);
  for (TVLineControl *line : {FLevaLinka, FPravaLinka}) {
    line->hide();
    line->setFixedWidth(1);
    line->SetColor(QColor(0xD8, 0xD8, 0xD8));
  }
  sbHorizont = new QScrollBar(Qt::Horizontal, paPopis);
  sbHorizont->setObjectName(QStringLiteral("sbHorizont"));
  sbHorizont->setFixedHeight(16);
  sbHorizont->hide();
  // This bar scrolls no widget: its value, negated, becomes the left offset of the page when
  // UpdatePageSizePos lays everything out again.
  connect(sbHorizont, &QScrollBar::valueChanged, this, [this] { UpdatePageSizePos(); });

  sbVertikal = new QScrollBar(Qt::Vertical);
  sbVertikal->setObjectName(QStringLiteral("sbVertikal"));
  sbVertikal->setFixedWidth(16);
  sbVertikal->setSingleStep(10);
  sbVertikal->setPageStep(10);
  sbVertikal->hide();
  grid->addWidget(sbVertikal, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(1, 1);
  connect(sbVertikal, &QScrollBar::valueChanged, this, [this](int Value) {
    // Scrolling the editor may set this bar again; with its signals blocked the handler is not
    // entered a second time. Only Y is replaced in the position read from the editor, so its
    // horizontal scroll stays.
    const QSignalBlocker blocker(sbVertikal);
    QPoint scroll;
    edPopis->GetScrollPos(scroll);
    scroll.setY(Value);
    edPopis->SetScrollPos(scroll);
    if (edPopis->isEnabled() && edPopis->isVisible())
      edPopis->setFocus(Qt::OtherFocusReason);
  });
}

// VytvorStranku must have run before, because the status bar goes into row 2 of the grid that it
// set on paEditor.
void TPopis::VytvorStavovouListu() {
  sbStatusBar = new QFrame;
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
  sbStatusBar->setFixedHeight(26);
  // Placed by hand: the panels must not widen a narrow frame.
  const int widths[] = {120, 120, 50, 250};
  // With a gap of 2 the panels start at x 1, 123, 245 and 297, whatever the width of the frame;
  // what does not fit is clipped.
  int x = 1;
  for (int i = 0; i < 4; ++i) {
    sbPanel[i] = new QLabel(sbStatusBar);
    sbPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sbPanel[i]->setGeometry(x, 2, widths[i], 22);
    sbPanel[i]->setIndent(3);
    x += widths[i] + 2;
  }
  static_cast<QGridLayout *>(paEditor->layout())->addWidget(sbStatusBar, 2, 0, 1, 2);

  // The zoom strip is in no cell of the grid; FrameResize moves it over the right end of the
  // status bar.
  paTrack = new QWidget(paEditor);
  paTrack->setObjectName(QStringLiteral("paTrack"));
  auto *track = new QHBoxLayout(paTrack);
  track->setContentsMargins(0, 0, 0, 0);
  track->setSpacing(2);
  auto speed = [this](const char *Name, const QString &Hint, const QIcon &Icon) {
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(Name));
    b->setToolTip(Hint);
    b->setIcon(Icon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(20, 20);
    return b;
  };
  sbKoncept = speed("sbKoncept", QStringLiteral("Zobrazit jako koncept"), ObrazekZobrazeni(false));
  sbTisk = speed("sbTisk", QStringLiteral("Zobrazit jako při tisku"), ObrazekZobrazeni(true));
  auto *group = new QButtonGroup(paTrack);
  for (QToolButton *b : {sbKoncept, sbTisk}) {
    b->setCheckable(true);
    group->addButton(b);
  }
  sbKoncept->setChecked(true);
  connect(sbKoncept, &QToolButton::clicked, this, [this] { SetStylZobrazeni(szKoncept); });
  connect(sbTisk, &QToolButton::clicked, this, [this] { SetStylZobrazeni(szTisk); });
  laZoom = new QLabel(QStringLiteral("100 %"));
  laZoom->setObjectName(QStringLiteral("laZoom"));
  laZoom->setFixedWidth(44);
  laZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  imZoomMinus = speed("imZoomMinus", QStringLiteral("Oddálit"), QIcon());
  imZoomMinus->setText(QStringLiteral("−"));
  imZoopPlus = speed("imZoopPlus", QStringLiteral("Přiblížit"), QIcon());
  imZoopPlus->setText(QStringLiteral("+"));
  tbZoom = new QSlider(Qt::Horizontal);
  tbZoom->setObjectName(QStringLiteral("tbZoom"));
  tbZoom->setToolTip(QStringLiteral("Lupa"));
  tbZoom->setRange(100, 250);
  tbZoom->setPageStep(25);
  tbZoom->setSingleStep(25);
  tbZoom->setTickInterval(25);
  tbZoom->setTickPosition(QSlider::TicksBelow);
  // The value is set before valueChanged is connected, so building the strip does not run
  // tbZoomChange.
  tbZoom->setValue(100);
  tbZoom->setFixedWidth(110);
  tbZoom->setFocusPolicy(Qt::NoFocus);
  connect(tbZoom, &QSlider::valueChanged, this, [this] { tbZoomChange(tbZoom); });
  connect(imZoomMinus, &QToolButton::clicked, this, [this] { imZoomMinusClick(); });
  connect(imZoopPlus, &QToolButton::clicked, this, [this] { imZoopPlusClick(); });
  for (QWidget *w : std::initializer_list<QWidget *>{sbKoncept, sbTisk, laZoom, imZoomMinus, tbZoom, imZoopPlus})
    track->addWidget(w);
  // The width is taken from the layout only now that all the buttons are in it.
  paTrack->setFixedSize(paTrack->sizeHint().width(), 20);
}

// ---------------------------------------------------------------- view and layout

void TPopis::SetStylZobrazeni(TStylZobrazeni Value) {
  // The style is stored first because the layout below reads it. Checking the button in code emits
  // no clicked signal, so this does not call itself through the two buttons.
  FStylZobrazeni = Value;
  (Value == szTisk ? sbTisk : sbKoncept)->setChecked(true);
  UpdatePageSizePos();
  UpdateHScroll();
}

// The order matters: the page is laid out first, since the horizontal range is computed from its
// width and the vertical one from the editor's new height. The zoom strip comes last and is
// raised, as it overlaps the status bar.
void TPopis::FrameResize() {
  UpdatePageSizePos();
  UpdateHScroll();
  UpdateVScroll();
  paTrack->move(sbStatusBar->x() + sbStatusBar->width() - paTrack->width() - 3, sbStatusBar->y() + 3);
  paTrack->raise();
}

// Places everything in the grey area from four inputs: the view style, the zoom, the document
// margins and the value of the horizontal bar. It runs on a resize, a change of style and each
// move of that bar. FRozvrhuji makes a nested call return at once, as showing and resizing widgets
// here can lead back to this method.
void TPopis::UpdatePageSizePos() {
  if (FRozvrhuji)
    return;
  const QScopedValueRollback<bool> guard(FRozvrhuji, true);
  const double m = Meritko();
  const int ppi = edPopis->PixelPerInch();
  // Centimetres are multiplied by the zoom before the conversion to pixels: the 21 cm of A4 give
  // about 794 px at 96 ppi and scale 1, and about 1191 px at 1.5.
  auto px = [&](double cm) { return TwipsToPixels(CmToTwips(cm * m), ppi); };
  const double lm = LeftMarginCm;
  const double rm = RightMarginCm;
  const QRect client = paPopis->contentsRect();
  const int width = client.width();

  int left = 0;
  int pageWidth = 0;
  if (FStylZobrazeni == szKoncept) {
    // The strip needs the text width, half a centimetre of reserve and the gutter. With margins of
    // 2.5 cm, 96 ppi and scale 1 that is about 624 + 22 = 646 px: an area 700 px wide is filled
    // whole, in one of 500 px the strip keeps its 646 and is scrolled.
    const int strip = px(21.0 - lm - rm + 0.5) + kOkraj;
    if (strip <= width) {
      pageWidth = width;
      sbHorizont->hide();
    } else {
      pageWidth = strip;
      sbHorizont->show();
      left = -sbHorizont->value();
    }
  } else {
    // Pairs with EndUpdate at the end, which tests the same style; a return added in between would
    // leave the editor in its update state.
    edPopis->BeginUpdate();
    paZaclonka->hide();
    pageWidth = px(21.0);
    if (width < pageWidth) {
      sbHorizont->show();
      left = -sbHorizont->value();
    } else {
      sbHorizont->hide();
      // A page that fits is centred: 794 px in an area of 1000 leave 103 on the left.
      left = (width - pageWidth) / 2;
    }
  }
  sbHorizont->setGeometry(client.x(), client.bottom() + 1 - sbHorizont->height(), width, sbHorizont->height());
  paPravitko->setGeometry(client.x() + left, client.y(), pageWidth, 25);
  if (FPravitko)
    FPravitko->setGeometry(paPravitko->rect());
  // The page starts 2 px under the 25 px ruler strip, so top is 27. An area 400 px high leaves the
  // page 369, or 353 when the horizontal bar takes its 16.
  const int top = paPravitko->y() - client.y() + paPravitko->height() + 2;
  const int height = qMax(0, client.height() - 4 - (sbHorizont->isVisible() ? sbHorizont->height() : 0) - top);
  paStranka->setGeometry(client.x() + left, client.y() + top, pageWidth, height);

  // The margin guide lines, in paPopis's client coordinates.
  const int leftLine = FStylZobrazeni == szKoncept ? left + 21 : px(lm) + left - 1;
  const int rightLine = px(21.0 - lm - rm) + leftLine + 3;
  FLevaLinka->setGeometry(client.x() + leftLine, paStranka->y(), 1, height);
  FPravaLinka->setGeometry(client.x() + rightLine, paStranka->y(), 1, height);
  FLevaLinka->setVisible(FStylZobrazeni == szKoncept ? leftLine > 0 : leftLine >= 1);
  FPravaLinka->setVisible(width > rightLine);
  FLevaLinka->raise();
  FPravaLinka->raise();

  // The editor begins at the gutter or at the left margin but runs to the right edge of the page,
  // over the right margin.
  const int editorLeft = FStylZobrazeni == szKoncept ? kOkraj : px(lm);
  edPopis->setGeometry(editorLeft, 0, qMax(0, pageWidth - editorLeft), qMax(0, height - 2));
  edPopis->SetLeftBorder(FStylZobrazeni == szKoncept ? kOkraj : px(lm - 0.45));
  edPopis->SetRightBorder(0);
  // A white strip 0.45 cm wide at the current zoom covers the right end of the editor. It is the
  // editor's sibling, so it has to be raised to lie above it.
  const int curtain = px(0.45);
  paZaclonka->setGeometry(edPopis->x() + edPopis->width() - curtain, edPopis->y(), curtain, edPopis->height());
  paZaclonka->show();
  paZaclonka->raise();
  // The ruler gets the same origin, resolution and scale as the layout above, so that its marks
  // stay over the text.
  if (FPravitkoRozhrani)
    FPravitkoRozhrani->NastavMeritko(edPopis->x(), ppi, m);
  if (FStylZobrazeni == szTisk)
    edPopis->EndUpdate();
}

// Reads the width of paStranka, so it has to follow UpdatePageSizePos. A page of 794 px in an area
// of 500 gives the range 0 to 294; a page that fits gives 0 to 0.
void TPopis::UpdateHScroll() {
  const QSignalBlocker blocker(sbHorizont);
  const int client = paPopis->contentsRect().width();
  const int page = paStranka->width();
  sbHorizont->setRange(0, qMax(0, page - client));
  sbHorizont->setPageStep(qMax(1, qMin(client, page)));
}

void TPopis::UpdateVScroll() {
  // The editor's own bar stays the source of range, page step and position, and sbVertikal copies
  // it. Signals are blocked during the copy, since the bar's handler would otherwise scroll the
  // editor and take the focus.
  const QScrollBar *source = edPopis->verticalScrollBar();
  FTextBottom = edPopis->ShownTextBottom();
  {
    const QSignalBlocker blocker(sbVertikal);
    sbVertikal->setRange(source->minimum(), source->maximum());
    sbVertikal->setPageStep(qMax(1, source->pageStep()));
    sbVertikal->setValue(source->value());
  }
  // Shown only when the text reaches below the viewport. Visibility is changed only when it
  // differs, so an unchanged state causes no new layout.
  const bool visible = edPopis->viewport()->height() < FTextBottom;
  if (visible != sbVertikal->isVisible())
    sbVertikal->setVisible(visible); // the grey area's resize lays the page out again
}

void TPopis::UpdateCursorPos() {
  QTextDocument *doc = edPopis->document();
  // With a selection, the position shown is that of its start, not of the moving end.
  const int position = edPopis->textCursor().selectionStart();
  const int line = edPopis->LineOfPosition(position);
  int count = 0;
  // Lines are counted as wrapped on screen; a paragraph not laid out yet counts as one, so the
  // total never falls below the number of paragraphs.
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    count += qMax(1, block.layout() ? block.layout()->lineCount() : 1);
  int page = 1;
  for (int p = 2; p <= edPopis->Pages(); ++p)
    if (line >= edPopis->BreakLine(p))
      page = p;
  sbPanel[0]->setText(QStringLiteral("Stránka: %1 z %2").arg(page).arg(edPopis->Pages()));
  sbPanel[1]->setText(QStringLiteral("Řádek: %1 z %2").arg(line + 1).arg(count));
}

void TPopis::UpdateCursorVisible() {
  QTextCursor cursor = edPopis->textCursor();
  // A second cursor is used to measure the start of the selection, so the user's own selection is
  // not disturbed.
  QTextCursor reference(edPopis->document());
  reference.setPosition(cursor.selectionStart());
  const QRect rect = edPopis->cursorRect(reference);
  int x = rect.left();
  // Trailing spaces can carry the caret past the line width. It is then put back to the nearest
  // position at the limit in the same row, and the scrolling below works with the limited x.
  const int limit = int(std::trunc(Meritko() * edPopis->LineWidth()));
  if (x > limit) {
    x = limit;
    edPopis->setTextCursor(edPopis->cursorForPosition(QPoint(x, rect.center().y())));
    edPopis->ensureCursorVisible();
  }
  const int client = paPopis->contentsRect().width();
  // Converts the caret from the editor to the visible grey area. In an area 500 px wide, X = 520
  // moves the bar by 30 and the caret ends at 490; X = -30 moves it by -40 and the caret ends at
  // 10. The bar's valueChanged then moves the page.
  const int X = x + (paStranka->x() - paPopis->contentsRect().x()) + edPopis->x();
  if (X < 0)
    sbHorizont->setValue(sbHorizont->value() + X - 10);
  else if (X > client - 10)
    sbHorizont->setValue(sbHorizont->value() + X - (client - 10));
}

// ---------------------------------------------------------------- page-count fields

void TPopis::AktualizujPocetStran() {
  // Works in two passes: it first collects the ranges to change without touching the text, then
  // replaces them all in one edit. It ends early when the count is the one written last time.
  if (!DynamickaMakra)
    return;
  const int pages = edPopis->Pages();
  if (pages == FMakroPocetStran)
    return;
  if (QDateTime::currentMSecsSinceEpoch() - FPosledniVstup < kKlidPoVstupu) {
    // The user is typing: once the keys rest.
    FMakroPocetStran = -1;
    tmRefreshMakra->stop();
    tmRefreshMakra->start();
    return;
  }
  // Stored before the text is edited, so a nested call with the same count ends at the comparison.
  FMakroPocetStran = pages;
  const QString count = QString::number(pages);
  QTextDocument *doc = edPopis->document();

  // Plain positions do not follow edits as cursors do, so they hold only as long as the changes
  // are applied from the end of the text.
  struct TZmena {
    int From, To;
    QTextCharFormat Format;
  };
  QList<TZmena> changes;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Fields that already show the count are left out; if nothing else is found either, the
      // document is not modified and gets no undo step.
      if (fragment.charFormat().property(rpField).toString() == QLatin1String("NUMPAGES") && fragment.text() != count)
        changes.append({fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()});
    }
  // Macros typed or inserted as text become fields.
  for (QTextCursor found = doc->find(kMakroPocetStran); !found.isNull(); found = doc->find(kMakroPocetStran, found)) {
    QTextCharFormat format = found.charFormat();
    // A macro that is already inside a field is skipped: a NUMPAGES field was collected by the
    // loop above, and the same range must not be replaced twice.
    if (!format.property(rpField).toString().isEmpty())
      continue;
    // The rest of the format is kept, so the count appears in the font of the macro it replaces.
    format.setProperty(rpField, QStringLiteral("NUMPAGES"));
    changes.append({found.selectionStart(), found.selectionEnd(), format});
  }
  if (changes.isEmpty())
    return;
  // From the last to the first: replacing the 14 characters of the macro by "3" shifts what
  // follows by 13, but leaves the positions before it valid.
  std::sort(changes.begin(), changes.end(), [](const TZmena &a, const TZmena &b) { return a.From > b.From; });

  const QSignalBlocker blocker(edPopis);
  edPopis->BeginUpdate();
  const QTextCursor saved = edPopis->textCursor(); // moves with the edits
  QPoint scroll;
  edPopis->GetScrollPos(scroll);
  // While this is set, ChranenyText lets everything through.
  IgnorovatProtected = true;
  // Restores the state on leaving the method. It is declared after the cursor, the scroll position
  // and the signal blocker, so it is destroyed before them: both references are still valid and
  // the editor's signals still blocked. The cursor is set before the scroll position, since
  // setting it may scroll the view.
  struct TEnd {
    TPopis &Frame;
    const QTextCursor &Saved;
    const QPoint &Scroll;
    ~TEnd() {
      Frame.IgnorovatProtected = false;
      Frame.edPopis->setTextCursor(Saved);
      Frame.edPopis->SetScrollPos(Scroll);
      Frame.edPopis->EndUpdate();
    }
  } end{*this, saved, scroll};
  QTextCursor edit(doc);
  // One edit block makes the replacements a single undo step. Inserting over a selection replaces
  // it.
  edit.beginEditBlock();
  for (const TZmena &change : std::as_const(changes)) {
    edit.setPosition(change.From);
    edit.setPosition(change.To, QTextCursor::KeepAnchor);
    edit.insertText(count, change.Format);
  }
  edit.endEditBlock();
}

// Decides about a key before the editor handles it: true means the key is used up, either because
// the field was removed here or because the input was refused with a sound. Keys that neither
// erase nor type, such as the arrows, return false at once.
bool TPopis::ChranenyText(QKeyEvent *Event) {
  if (IgnorovatProtected || edPopis->isReadOnly())
    return false;
  QTextDocument *doc = edPopis->document();
  QTextCursor cursor = edPopis->textCursor();
  int from = cursor.selectionStart();
  int to = cursor.selectionEnd();
  const int key = Event->key();
  const bool erase = key == Qt::Key_Backspace || key == Qt::Key_Delete;
  const QString text = Event->text();
  // Cut counts as typing, so cutting a selection that touches a field is refused, whereas
  // Backspace on the same selection removes it.
  const bool typing =
      (!text.isEmpty() && text.at(0).isPrint() && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) ||
      key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || Event->matches(QKeySequence::Paste) ||
      Event->matches(QKeySequence::Cut);
  if (!erase && !typing)
    return false;
  // Without a selection, the range becomes the one character the key would erase. Backspace at 10
  // behind a field at [8, 10) checks [9, 10), which widens to the whole field. At either end of
  // the document the range stays empty. characterCount includes the final paragraph mark, hence
  // the -1.
  if (erase && from == to) {
    if (key == Qt::Key_Backspace)
      from = qMax(0, from - 1);
    else
      to = qMin(doc->characterCount() - 1, to + 1);
  }
  int a = from, b = to;
  const bool touches = RozsirNaPole(*doc, a, b);
  if (erase && touches) {
    // The whole field goes in one step, with what else was selected.
    QTextCursor remove(doc);
    remove.setPosition(a);
    remove.setPosition(b, QTextCursor::KeepAnchor);
    remove.removeSelectedText();
    edPopis->setTextCursor(remove);
    return true;
  }
  if (typing) {
    // A bare caret is an empty range that touches nothing, so it needs its own test. For a field
    // at [5, 7) typing is refused at 6, but allowed at 5, before the field, and at 7, behind it.
    int fieldFrom = 0, fieldTo = 0;
    PoleNaPozici(*doc, from, fieldFrom, fieldTo);
    const bool inside = fieldFrom < fieldTo && fieldFrom < from;
    if (touches || inside) {
      UI().ErrorSound();
      return true;
    }
    // What is typed after a field is not part of it.
    QTextCharFormat format = edPopis->currentCharFormat();
    // Behind a field the current format still carries rpField; text typed with it would merge into
    // the field's fragment and be replaced with it at the next count.
    if (from == to && !format.property(rpField).toString().isEmpty()) {
      format.clearProperty(rpField);
      edPopis->setCurrentCharFormat(format);
    }
  }
  return false;
}
