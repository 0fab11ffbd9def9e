/*
 * Joins the rich text editor, its ruler, scroll bars and zoom slider with the photo page in one
 * frame with two tabs. The constructor builds the parts first and connects the signals afterwards,
 * since the handlers use those parts. Most editor events run through Guarded, and requests that
 * come in bursts go through Posli, which merges them into one later call. The slider holds the
 * current zoom, and tbZoomChange carries it to the editor, the scroll steps and the remembered
 * defaults. Handlers that take a Sender treat null as a call from code.
 */
#include "ui/controls/frPopis.h"

#include "ui/controls/fmNajit.h"
#include "ui/controls/uPravitko.h"

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

IPopisHost *PopisHost = nullptr;

namespace {
constexpr int kZoomKrok = 25;

// The ruler as the frame drives it: the page layout gives it the origin,
// resolution and zoom, and with them the text width and the view.
class TPravitkoRamce final : public IPravitkoPopisu {
public:
  TPravitkoRamce(TPopis &Ramec, TPravitko &Pravitko) : FRamec(Ramec), FPravitko(Pravitko) {}
  void NastavMeritko(int Pocatek, int PixelPerInch, double Meritko) override {
    FPravitko.SetMaxTWIPS(FRamec.MaxTWIPS());
    FPravitko.SetTiskovyPohled(FRamec.StylZobrazeni() == szTisk);
    FPravitko.SetPocatek(Pocatek);
    FPravitko.SetPixelPerInch(PixelPerInch);
    FPravitko.SetMeritko(Meritko);
  }
  void NactiTabelatory() override { FPravitko.NactiTabelatory(); }
  void VychoziTabelator() override { FPravitko.SetAktivniStyl(tsOrdinary); }

private:
  TPopis &FRamec;
  TPravitko &FPravitko;
};

// Runs a handler so that no exception crosses the event loop.
template <class F> void Guarded(F &&f) {
  try {
    f();
  } catch (...) {
    ShowCurrentException();
  }
}
} // namespace

// ---------------------------------------------------------------- small controls

TUpDown::TUpDown(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Up comes first and so lies on top; the two buttons, each 11 high, fill the fixed height of 22.
  for (const int smer : {1, -1}) {
    auto *button = new QToolButton(this);
    button->setArrowType(smer > 0 ? Qt::UpArrow : Qt::DownArrow);
    button->setAutoRepeat(true);
    button->setFixedSize(15, 11);
    // Without this a click would take the focus away from the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, smer] { Krok(smer); });
    layout->addWidget(button);
  }
  setFixedSize(15, 22);
}

void TUpDown::Krok(int Smer) {
  // At a limit the value does not change, so a button held down repeats without raising Changing.
  // Position is stored before the signal, and a receiver that reads it gets the new value.
  const int value = qBound(Min, Position + Smer, Max);
  if (value == Position)
    return;
  Position = value;
  Q_EMIT Changing(value);
}

// ---------------------------------------------------------------- the frame

TPopis::TPopis(QWidget *parent)
    : QWidget(parent), edPopis(new TRichEditEx), tcPopis(new QTabWidget(this)), Fotografie(1),
      FAktualniBarvaPozadi(255, 0, 0) {
  setObjectName(QStringLiteral("TPopis"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tcPopis);
  tcPopis->setObjectName(QStringLiteral("tcPopis"));
  tcPopis->setTabPosition(QTabWidget::South);
  tcPopis->setDocumentMode(true);
  QFont tabFont(QStringLiteral("Tahoma"));
  tabFont.setPointSize(8);
  tcPopis->tabBar()->setFont(tabFont);

  paEditor = new QWidget;
  paEditor->setObjectName(QStringLiteral("paEditor"));
  VytvorNastrojovouListu();
  VytvorStranku();
  VytvorStavovouListu();
  VytvorNabidkyBarev();
  VytvorNabidky();
  tcPopis->addTab(paEditor, QStringLiteral("Text"));

  VytvorStrankuFotografii();
  // Connected only after the pages are made, because adding the first tab already raises
  // currentChanged.
  connect(tcPopis, &QTabWidget::currentChanged, this, [this] { Guarded([this] { tcPopisChange(tcPopis); }); });

  tmRefreshMakra = new QTimer(this);
  tmRefreshMakra->setInterval(100);
  // One start gives one refresh; a start while the timer is running begins the 100 ms again.
  tmRefreshMakra->setSingleShot(true);
  connect(tmRefreshMakra, &QTimer::timeout, this, [this] { Guarded([this] { AktualizujPocetStran(); }); });

  // The editor and its events.
  edPopis->setObjectName(QStringLiteral("edPopis"));
  edPopis->setFrameShape(QFrame::NoFrame);
  // The frame scrolls with its own bars. The editor's hidden bar still keeps its range, and
  // rangeChanged below reports it.
  edPopis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edPopis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edPopis->setTabChangesFocus(false);
  edPopis->SetShowPageBreaks(true);
  // Both objects need the filter: keys and focus arrive at the editor, mouse presses at its
  // viewport.
  edPopis->installEventFilter(this);
  edPopis->viewport()->installEventFilter(this);
  connect(edPopis, &QTextEdit::cursorPositionChanged, this, [this] { Guarded([this] { edPopisSelectionChange(); }); });
  connect(edPopis, &QTextEdit::selectionChanged, this, [this] { Guarded([this] { edPopisSelectionChange(); }); });
  connect(edPopis, &QTextEdit::textChanged, this, [this] { Guarded([this] { edPopisChange(); }); });
  connect(edPopis, &TRichEditEx::OnPageCalc, this, [this] {
    Guarded([this] {
      UpdateVScroll();
      UpdateCursorPos();
      AktualizujPocetStran();
    });
  });
  // Queued, because a scroll update run directly would fall into the middle of the paint that
  // raised it.
  connect(edPopis, &TRichEditEx::OnPaint, this, [this] { PosliUpdateVScroll(); });
  connect(edPopis, &TRichEditEx::OnVScroll, this, [this] { PosliUpdateVScroll(); });
  connect(edPopis->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { PosliUpdateVScroll(); });
  connect(edPopis, &TRxRichEdit::ResizeRequest, this, [this](const QRect &Rect) {
    FTextBottom = Rect.bottom();
    PosliUpdateVScroll();
  });
  connect(edPopis, &TRichEditEx::OnURLClick, this, [](const QString &url) { OpenLinkInBrowser(url); });
  connect(edPopis, &TRichEditEx::OnTextStore, this, [this] {
    // Tested at each signal, not once at construction, so the host may be installed after the
    // frame was made.
    if (PopisHost)
      Guarded([this] { PopisHost->VytvorMenu(*this, idObjektu, *edPopis); });
  });

  // The page of the document's margins and the editor's macros.
  edPopis->ApplyDocumentMargins();
  QString macros;
  BuildTextMacroList(TTextMacroOptions{}, macros);
  edPopis->SetMacros(macros.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
  GetFontNames();

  auto *pravitko = new TPravitko(edPopis, paPopis);
  pravitko->setObjectName(QStringLiteral("FPravitko"));
  auto rozhrani = std::make_unique<TPravitkoRamce>(*this, *pravitko);
  PripojPravitko(pravitko, rozhrani.get());
  // The frame owns this interface from here on; FPravitkoRozhrani is only a plain pointer to it.
  FVlastniPravitko = std::move(rozhrani);

  edPopisSelectionChange();
  SetStylZobrazeni(szKoncept);
  FZalozkaFoto = true;
}

TPopis::~TPopis() {
  // The editor's and the tabs' signals must not reach a half-destroyed frame.
  edPopis->disconnect(this);
  tcPopis->disconnect(this);
  // FVlastniPravitko frees the frame's own interface right after this body, so the plain pointer
  // to it is cleared first.
  FPravitkoRozhrani = nullptr;
  edPopis->removeEventFilter(this);
  edPopis->viewport()->removeEventFilter(this);
}

void TPopis::Clear() {
  // The local struct calls EndUpdate on each way out, also when a step below throws; otherwise the
  // editor would stay locked in its update.
  edPopis->BeginUpdate();
  struct TEnd {
    TRichEditEx *Editor;
    ~TEnd() { Editor->EndUpdate(); }
  } end{edPopis};
  FMakroPocetStran = -1;
  edPopis->Clear();
  InitDescriptionEditor(*edPopis);

  sbVertikal->hide();
  UpdatePageSizePos();
  UpdateHScroll();
  sbHorizont->setValue(edPopis->x() - 8);
  sbPanel[0]->setText(QStringLiteral("Stránka: 0 z 0"));
  sbPanel[1]->setText(QStringLiteral("Řádek: 0 z 0"));

  {
    // With the signal blocked, tbZoomChange runs exactly once, by the call below. It runs even
    // when the slider already had this value, where setValue would raise nothing.
    const QSignalBlocker blocker(tbZoom);
    tbZoom->setValue(DescriptionEditorZoom(*this));
  }
  tbZoomChange(nullptr);
  edPopis->ApplyDocumentMargins();

  // One empty entry, not an empty list, so that the gallery still has a frame that offers a photo.
  Fotografie = TSeznamFotografii(1);
  ZobrazFotografie();
}

void TPopis::PripojPravitko(QWidget *Widget, IPravitkoPopisu *Pravitko) {
  // Another interface in place of the frame's own frees the own one. An interface from outside is
  // not freed here and must stay valid while it is attached.
  if (FVlastniPravitko.get() != Pravitko)
    FVlastniPravitko.reset();
  // The old widget is deleted, so a widget passed in belongs to the frame from then on.
  delete FPravitko;
  FPravitko = Widget;
  FPravitkoRozhrani = Pravitko;
  if (Widget) {
    Widget->setParent(paPravitko);
    Widget->setGeometry(paPravitko->rect());
    Widget->show();
  }
  UpdatePageSizePos();
}

// ---------------------------------------------------------------- tabs

void TPopis::SetZalozkaFoto(bool Value) {
  FZalozkaFoto = Value;
  tcPopis->setTabVisible(1, Value);
  tcPopisChange(nullptr);
}

void TPopis::tcPopisChange(QObject *Sender) {
  // Index -1, when no tab is current, counts as the text page.
  const bool text = tcPopis->currentIndex() <= 0;
  paTrack->setVisible(text);
  // Only a call from code resets the ruler's tab stop style; switching tabs by hand leaves it as
  // chosen.
  if (Sender == nullptr && FPravitkoRozhrani)
    FPravitkoRozhrani->VychoziTabelator();
  FrameResize();
}

// ---------------------------------------------------------------- zoom

double TPopis::Meritko() const { return tbZoom->value() / 100.0; }

void TPopis::SetZoom(int Value) {
  FZoom = Value;
  {
    const QSignalBlocker blocker(tbZoom);
    tbZoom->setValue(Value);
  }
  tbZoomChange(nullptr);
}

void TPopis::tbZoomChange(QObject *Sender) {
  const int position = tbZoom->value();
  edPopis->SetZoom(position);
  // The scroll step grows with the zoom: 100 gives 10 and 125 gives 12, the fraction being
  // dropped.
  sbVertikal->setSingleStep(position / 10);
  sbVertikal->setPageStep(position / 10);
  // Two zooms are remembered, one for the window of a text part and one for items, so a change in
  // one does not alter the other.
  if (EditorDefaultsHost) {
    if (EditorDefaultsHost->InTextPartWindow(*this))
      EditorDefaultsHost->SetZoomEditoru(position);
    else
      EditorDefaultsHost->SetZoomPolozky(position);
  }
  laZoom->setText(QStringLiteral("%1 %").arg(position));
  FrameResize();
  // Only a change that came from a control gives the focus back to the editor; SetZoom and Clear
  // pass null and leave it where it is.
  if (Sender && edPopis->isEnabled() && edPopis->isVisible())
    edPopis->setFocus(Qt::OtherFocusReason);
}

void TPopis::imZoomMinusClick() {
  // The slider cuts a step of 25 that would pass the end of its range.
  if (tbZoom->value() > tbZoom->minimum())
    tbZoom->setValue(tbZoom->value() - kZoomKrok);
}

void TPopis::imZoopPlusClick() {
  if (tbZoom->value() < tbZoom->maximum())
    tbZoom->setValue(tbZoom->value() + kZoomKrok);
}

// ---------------------------------------------------------------- search

void TPopis::HledejText(const QString &AText, QTextDocument::FindFlags AOptions) {
  HledejVEditoru(*edPopis, AText, AOptions);
}

void TPopis::tbHledejClick() { ZobrazNajit(this); }

// ---------------------------------------------------------------- events

bool TPopis::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == edPopis && Event->type() == QEvent::KeyPress) {
    // Stays false when the handler throws, so the key then goes on to the editor; true would
    // swallow it.
    bool handled = false;
    Guarded([&] { handled = edPopisKeyDown(static_cast<QKeyEvent *>(Event)); });
    return handled;
  }
  if (Watched == edPopis && Event->type() == QEvent::FocusIn)
    Guarded([this] { edPopisSelectionChange(); });
  if (Watched == edPopis->viewport() && Event->type() == QEvent::MouseButtonPress)
    FPosledniVstup = QDateTime::currentMSecsSinceEpoch();
  if (Watched == paPopis && Event->type() == QEvent::Resize)
    Guarded([this] { FrameResize(); });
  if (Watched == tbPopis && Event->type() == QEvent::Resize)
    Guarded([this] { PanelV1Resize(); });
  if (Watched == FontSize) {
    if (Event->type() == QEvent::FocusIn)
      FontSizeEnter();
    else if (Event->type() == QEvent::FocusOut)
      Guarded([this] { FontSizeExit(); });
    else if (Event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(Event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Guarded([this] { FontSizeReturn(); });
        // Enter is used up here, so it does not reach the field or a default button of the window.
        return true;
      }
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

bool TPopis::edPopisKeyDown(QKeyEvent *Event) {
  FPosledniVstup = QDateTime::currentMSecsSinceEpoch();
  // The key has not reached the editor yet; the queued call runs after it has moved the caret.
  Posli(FCursorVisiblePosted, &TPopis::UpdateCursorVisible);
  // The keypad flag is dropped so that it cannot spoil the exact comparison with Ctrl.
  // Ctrl+Shift+F still does not match.
  const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier && (Event->key() == Qt::Key_F || Event->key() == Qt::Key_H)) {
    tbHledejClick();
    return true;
  }
  return ChranenyText(Event);
}

void TPopis::edPopisChange() {
  // The flag suppresses one call of the selection handler. It is cleared last in both cases, so it
  // holds for a single text change.
  if (!FJizVolanoOnSelectionChange)
    edPopisSelectionChange();
  FJizVolanoOnSelectionChange = false;
}

void TPopis::PosliUpdateVScroll() { Posli(FVScrollPosted, &TPopis::UpdateVScroll); }

void TPopis::Posli(bool &Posted, void (TPopis::*Method)()) {
  if (Posted)
    return;
  Posted = true;
  // Ten requests before the event loop turns make one call. Posted is captured by reference, so it
  // must be a member of the frame; with this as the context, a call still waiting is dropped when
  // the frame is destroyed.
  QMetaObject::invokeMethod(
      this,
      [this, &Posted, Method] {
        // Cleared before the method runs, so a request made by the method itself is queued again,
        // not lost.
        Posted = false;
        Guarded([this, Method] { (this->*Method)(); });
      },
      Qt::QueuedConnection);
}
