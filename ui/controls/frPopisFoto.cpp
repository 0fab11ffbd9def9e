// The photo page of the description frame: the gallery of photo frames, its
// tool bar and scroll bar, and the commands on the frames.

#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uNahledFoto.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kToolbarHeight = 28;
constexpr int kScrollBarWidth = 17;
// ArrangeFoto ends a row when x + width - kGap would pass this limit. With frames 300 wide, the
// second starts at x 310 and gives 310 + 300 - 5 = 605, which still fits, so two such frames and
// the gap between them fill a row exactly.
constexpr int kRowWidth = 605;
constexpr int kGap = 5;

// Resizes of the page and the sliding panel move the panel and its scroll bar.
class TSledovaniStranky : public QObject {
public:
  // The filter is a child of the description frame, so it is deleted along with it. The callback
  // is passed in from VytvorStrankuFotografii, where the private layout method can be reached.
  TSledovaniStranky(TPopis *popis, std::function<void()> resized)
      : QObject(popis), FPopis(popis), FResized(std::move(resized)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) {
      // A resize of the page needs the whole layout done again. A resize of the sliding panel
      // changes only how far it can scroll, so there sbFotoChange is enough.
      if (watched == FPopis->paFoto)
        FResized();
      else if (watched == FPopis->paPosun)
        FPopis->sbFotoChange();
    }
    // False lets the event go on to the widget, which still has to handle its own resize.
    return false;
  }

private:
  TPopis *FPopis;
  std::function<void()> FResized;
};

// The pictures of tbRamecek: a photo with a frame (down) and without (up).
QIcon FrameIcon(bool framed) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(QRect(3, 4, 10, 8), QColor(0x6A, 0x9F, 0xD8));
  p.fillRect(QRect(3, 9, 10, 3), QColor(0x5C, 0x9E, 0x4C));
  if (framed) {
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(1, 2, 13, 11));
  }
  return QIcon(pixmap);
}

// The filter comes as a description and a pattern divided by a bar, and only the first such pair
// is used. "Images (*.bmp)|*.bmp" becomes the Qt filter "Images (*.bmp)": the text before the
// first bracket, then the pattern in new brackets. Returns an empty string when the user cancels.
QString SaveDialog(QWidget *parent, const QString &filter, const QString &extension) {
  const QStringList parts = filter.split(u'|');
  QFileDialog dialog(parent, QString(), QString(), parts.value(0) + QStringLiteral(";;"));
  dialog.setNameFilter(parts.value(0).section(u'(', 0, 0).trimmed() + QStringLiteral(" (") + parts.value(1) +
                       QStringLiteral(")"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added when the user types a name without a suffix.
  dialog.setDefaultSuffix(extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

} // namespace

// The reading and writing of the frame choice and the save dialog go through replaceable
// functions. NastavTlacitkaRamecek and tbRamecekClick test for an empty function before the call,
// so the first two may also be unset.
std::function<bool()> TPopis::CtiVolbuRamecku = [] { return FramePhotos; };

// The global changes at once in any case, but the setting is written only while a document is
// open.
std::function<void(bool)> TPopis::ZapisVolbuRamecku = [](bool Value) {
  FramePhotos = Value;
  if (DocumentOpen)
    WritePhotoFrameSetting(Value);
};

std::function<QString(QWidget *, const QString &, const QString &)> TPopis::VyberSouborFoto = SaveDialog;

// Builds the page as a tab of tcPopis, which must already exist. The event filter is installed
// before the tab is added, so the first resize that the tab widget causes already lays the page
// out. The frames come last, because ZobrazFotografie uses the panel, the scroll bar and the
// buttons.
void TPopis::VytvorStrankuFotografii() {
  paFoto = new QWidget;
  paFoto->setObjectName(QStringLiteral("paFoto"));
  paPosun = new QWidget(paFoto);
  paPosun->setObjectName(QStringLiteral("paPosun"));
  paIkonyGalerie = new QWidget(paFoto);
  paIkonyGalerie->setObjectName(QStringLiteral("paIkonyGalerie"));
  paIkonyGalerie->setAutoFillBackground(true);
  tbIkonyGalerie = new QToolBar(paIkonyGalerie);
  tbIkonyGalerie->setObjectName(QStringLiteral("tbIkonyGalerie"));
  tbIkonyGalerie->setIconSize(QSize(16, 16));
  sbFoto = new QScrollBar(Qt::Vertical, paFoto);
  sbFoto->setObjectName(QStringLiteral("sbFoto"));
  // The value is a percentage of the part of the panel that does not fit, not a number of pixels.
  // sbFotoChange turns it into a position and ArrangeFoto does the reverse.
  sbFoto->setRange(0, 100);
  const auto button = [this](const char *name, const QString &hint, QStyle::StandardPixmap icon) {
    auto *b = new QToolButton(tbIkonyGalerie);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    tbIkonyGalerie->addWidget(b);
    return b;
  };
  tbPridatFotografii =
      button("tbPridatFotografii", QStringLiteral("Vložit fotografii ze souboru (nebo +CTRL vložit ze schránky)"),
             QStyle::SP_DialogOpenButton);
  tbUlozitFotografii =
      button("tbUlozitFotografii", QStringLiteral("Uložit fotografii na disk"), QStyle::SP_DialogSaveButton);
  tbOdebratFotorafii = button("tbOdebratFotorafii",
                              QStringLiteral("Odebrat aktuální fotografii (nebo +SHIFT odebrat všechny fotografie)"),
                              QStyle::SP_TrashIcon);
  tbVlozitKU = button("tbVlozitKU", QStringLiteral("Vložit mapu katastrálního území"), QStyle::SP_DriveNetIcon);
  tbRamecek = button("tbRamecek", QStringLiteral("V textu ocenění zobrazovat rámečky fotografií"),
                     QStyle::SP_TitleBarNormalButton);
  tbRamecek->setCheckable(true);
  tbPosunVzad = button("tbPosunVzad", QStringLiteral("Přesunout vybranou fotografii"), QStyle::SP_ArrowBack);
  tbPosunVpred = button("tbPosunVpred", QStringLiteral("Přesunout vybranou fotografii"), QStyle::SP_ArrowForward);
  tbLupa = button("tbLupa", QStringLiteral("Zobrazit náhled"), QStyle::SP_FileDialogContentsView);

  // Wraps a command that works on a frame for use by a tool bar button. The active frame and the
  // held keys are read at the moment of the click, and without an active frame the click does
  // nothing.
  const auto active = [this](void (TPopis::*command)(TFotografie *, Qt::KeyboardModifiers)) {
    return [this, command] {
      if (FAktivniRamecek)
        (this->*command)(FAktivniRamecek, QGuiApplication::keyboardModifiers());
    };
  };
  connect(tbPridatFotografii, &QToolButton::clicked, this, active(&TPopis::Fotografie1sbPridatClick));
  connect(tbOdebratFotorafii, &QToolButton::clicked, this, active(&TPopis::Fotografie1sbOdebratClick));
  connect(tbUlozitFotografii, &QToolButton::clicked, this, [this] { UlozFotografii(); });
  connect(tbVlozitKU, &QToolButton::clicked, this, [this] { tbVlozitKUClick(); });
  connect(tbRamecek, &QToolButton::clicked, this, [this] { tbRamecekClick(); });
  connect(tbPosunVzad, &QToolButton::clicked, this, [this] { tbPosunVzadClick(); });
  connect(tbPosunVpred, &QToolButton::clicked, this, [this] { tbPosunVpredClick(); });
  connect(tbLupa, &QToolButton::clicked, this, [this] {
    if (FAktivniRamecek)
      FAktivniRamecek->ZobrazNahled();
  });
  connect(sbFoto, &QScrollBar::valueChanged, this, [this] { sbFotoChange(); });
  // sbFotoChange is called directly as well, since setting 0 on a bar that already stands at 0
  // emits no valueChanged.
  connect(tcPopis, &QTabWidget::currentChanged, this, [this] {
    sbFoto->setValue(0);
    sbFotoChange();
    NastavTlacitkaRamecek();
  });
  // The preview belongs to the descriptions; it goes with any of them.
  connect(this, &QObject::destroyed, [] { UvolniNahled(); });

  auto *filter = new TSledovaniStranky(this, [this] { UmistiStrankuFotografii(); });
  paFoto->installEventFilter(filter);
  paPosun->installEventFilter(filter);
  tcPopis->addTab(paFoto, QStringLiteral("Fotografie"));
  NastavTlacitkaRamecek();
  ZobrazFotografie();
}

// Only the width of the sliding panel is set here. Its height depends on the rows of frames and
// belongs to ArrangeFoto.
void TPopis::UmistiStrankuFotografii() {
  const int w = paFoto->width();
  paIkonyGalerie->setGeometry(0, 0, w, kToolbarHeight);
  tbIkonyGalerie->setGeometry(0, 0, w, kToolbarHeight);
  sbFoto->setGeometry(w - kScrollBarWidth, kToolbarHeight, kScrollBarWidth, paFoto->height() - kToolbarHeight);
  paPosun->resize(w - kScrollBarWidth - kGap, paPosun->height());
  sbFotoChange();
}

// Places the panel by the scroll percentage. With a page 428 high and a panel 800 high, value 0
// gives 29, which the minimum cuts to 28, just under the tool bar. Value 50 gives (428 - 28 - 800)
// * 50 / 100 + 29 = -171. A panel shorter than the view would get a positive shift, and the
// minimum pins that to the tool bar too.
void TPopis::sbFotoChange() {
  const int g = kToolbarHeight;
  const double top = double(paFoto->height() - g - paPosun->height()) * sbFoto->value() / 100 + 1 + g;
  paPosun->move(0, std::min(int(std::nearbyint(top)), g));
  // ArrangeFoto makes the panel at least as high as the view. At exactly that height, 400 on a
  // page of 428, the test is 427 > 428 and the bar stays disabled.
  sbFoto->setEnabled(paPosun->height() + g - 1 > paFoto->height());
}

// The order of the panel's children is the order of the photos, and PrevezmiFotografie stores them
// in it. Qt reorders children when a widget is raised or lowered, so doing that to a frame would
// also move its photo.
QList<TFotografie *> TPopis::Ramecky() const {
  return paPosun->findChildren<TFotografie *>(QString(), Qt::FindDirectChildrenOnly);
}

// Steps back over children that are not photo frames. Null in gives null out, as does the first
// frame, and callers use that to tell that no move is possible.
TFotografie *TPopis::PredchoziRamecek(TFotografie *ARamecek) {
  if (!ARamecek || !ARamecek->parentWidget())
    return nullptr;
  const QObjectList &children = ARamecek->parentWidget()->children();
  for (qsizetype i = children.indexOf(ARamecek) - 1; i >= 0; --i)
    if (auto *frame = qobject_cast<TFotografie *>(children[i]))
      return frame;
  return nullptr;
}

TFotografie *TPopis::NasledujiciRamecek(TFotografie *ARamecek) {
  if (!ARamecek || !ARamecek->parentWidget())
    return nullptr;
  const QObjectList &children = ARamecek->parentWidget()->children();
  const qsizetype at = children.indexOf(ARamecek);
  // Without the test of at, a frame not found in the list (-1) would start the search at 0 and
  // return the first frame as its successor.
  for (qsizetype i = at + 1; at >= 0 && i < children.size(); ++i)
    if (auto *frame = qobject_cast<TFotografie *>(children[i]))
      return frame;
  return nullptr;
}

// Adds an empty frame behind the others, wires its buttons and signals and makes it the active
// one. The name is made of the low 32 bits of its address, and toUpper covers the whole of it, so
// it reads like FOTOGRAFIE0012ABCD. The closing OnRadioClick reaches RadioClick and so
// ArrangeFoto, which does nothing while ZobrazFotografie is rebuilding the gallery.
TFotografie *TPopis::NovyRamecek() {
  auto *frame = new TFotografie(paPosun);
  // Unique among the description's children.
  frame->setObjectName(
      QStringLiteral("Fotografie%1").arg(quintptr(frame) & 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper());
  connect(frame->sbPridat, &QToolButton::clicked, this,
          [this, frame] { Fotografie1sbPridatClick(frame, QGuiApplication::keyboardModifiers()); });
  connect(frame->sbOdebrat, &QToolButton::clicked, this,
          [this, frame] { Fotografie1sbOdebratClick(frame, QGuiApplication::keyboardModifiers()); });
  connect(frame, &TFotografie::OnRadioClick, this, &TPopis::RadioClick);
  connect(frame, &TFotografie::OnChangeState, this, &TPopis::ChangeState);
  // A changed caption does not alter the layout, so the contents are only taken over into
  // Fotografie.
  connect(frame, &TFotografie::OnPopisChange, this, [this] { PrevezmiFotografie(); });
  frame->PresunRamecku = true;
  frame->NastavVelikost(2);
  frame->PresunRamecku = false;
  frame->move(200, frame->y());
  frame->show();
  SetAktivniRamecek(frame);
  Q_EMIT frame->OnRadioClick(frame);
  return frame;
}

// Rebuilds the gallery from Fotografie. The flag keeps ArrangeFoto and PrevezmiFotografie idle
// meanwhile; otherwise the first NovyRamecek would store a half-built gallery over the list being
// shown. One ArrangeFoto at the end does the work for all the frames.
void TPopis::ZobrazFotografie() {
  const TSeznamFotografii photos = Fotografie;
  FObnovujeFotografie = true;
  // Cleared before the frames are deleted, so that the active frame does not name one of them.
  SetAktivniRamecek(nullptr);
  qDeleteAll(Ramecky());
  bool empty = false;
  for (const TObsahFotografie &photo : photos) {
    TFotografie *frame = NovyRamecek();
    frame->PresunRamecku = true;
    frame->NastavObraz(photo);
    // Velikost counts from 1 and NastavVelikost from 0, so a stored 3 is passed as 2.
    frame->NastavVelikost(photo.Velikost - 1);
    frame->PresunRamecku = false;
    empty = empty || !photo.MaObraz();
  }
  // PrevezmiFotografie stores empty frames as well, so the list may already hold one. A new one is
  // added only when it does not.
  if (!empty)
    NovyRamecek();
  FObnovujeFotografie = false;
  SetAktivniRamecek(nullptr);
  ArrangeFoto();
}

void TPopis::PrevezmiFotografie() {
  if (FObnovujeFotografie)
    return;
  TSeznamFotografii photos;
  for (const TFotografie *frame : Ramecky())
    photos.append(frame->Obsah());
  Fotografie = std::move(photos);
}

// Lays the frames out in rows, sizes the panel, scrolls so that the active frame is in view,
// updates the tab's title and finally stores the contents in Fotografie. Commands that change
// frames end with it, since without it neither the layout nor the document list would follow.
void TPopis::ArrangeFoto() {
  if (FObnovujeFotografie)
    return;
  const QList<TFotografie *> frames = Ramecky();
  int x = kGap;
  int y = kGap;
  int h = 0;
  int n = 0;
  QList<TFotografie *> row;
  // Aligns the bottoms of a finished row. At y 5 with heights 240 and 200, h is 240 and the tops
  // become 5 and 45.
  const auto closeRow = [&] {
    for (TFotografie *f : std::as_const(row))
      f->move(f->x(), y + h - f->height());
  };
  for (TFotografie *f : frames) {
    if (f->MaObraz())
      ++n;
    if (x + f->width() - kGap > kRowWidth) {
      closeRow();
      y += h + kGap;
      x = kGap;
      h = f->height();
      row.clear();
    }
    h = std::max(h, f->height());
    // Only x is final here. The top has to wait for closeRow, when the tallest frame of the row is
    // known.
    f->move(x, f->y());
    row.append(f);
    x += f->width() + kGap;
  }
  closeRow();
  paPosun->resize(paPosun->width(), std::max(y + h + kGap, paFoto->height() - kToolbarHeight));

  // The active frame stays 10 pixels inside what is seen.
  const int g = kToolbarHeight;
  // The panel top wanted for the active frame. The upper edge is tested first and the lower one
  // second, so for a frame higher than the view the lower edge decides.
  int t = paPosun->y();
  if (TFotografie *a = FAktivniRamecek) {
    if (paPosun->y() + a->y() < g + 10)
      t = g - a->y() + 10;
    if (a->y() + t + a->height() > paFoto->height() - 10)
      t = paFoto->height() - 10 - a->y() - a->height();
  }
  int position = sbFoto->value();
  // The reverse of the formula in sbFotoChange, skipped when panel and view are equally high
  // because the divisor would be 0. Page 428, panel 800, frame at 400 and 190 high, panel now at
  // 28: t becomes 418 - 400 - 190 = -172, and (-172 - 29) / -400 * 100 rounds to 50. A result
  // below 0 is cut by the bar's own range.
  if (paFoto->height() - g != paPosun->height())
    position = int(std::nearbyint(double(t - 1 - g) / (paFoto->height() - paPosun->height() - g) * 100));
  position = std::min(position, 100);
  if (position != sbFoto->value()) {
    // The signal is held back because sbFotoChange follows anyway; it has to run even with an
    // unchanged value, as the panel's height may be new.
    const QSignalBlocker blocker(sbFoto);
    sbFoto->setValue(position);
  }
  sbFotoChange();

  // The photo page is expected to be the second tab. The number counts frames with a picture, so
  // two photos and an empty frame show as 2.
  if (tcPopis->count() > 1)
    tcPopis->setTabText(1, QStringLiteral("Fotografie (%1)").arg(n));
  if (!FAktivniRamecek && !frames.isEmpty())
    SetAktivniRamecek(frames.last());
  PrevezmiFotografie();
}

// Moves the highlight from the old frame to the new one and sets the arrows by its neighbours.
// With null both arrows go off, because the neighbour searches return null for it.
void TPopis::SetAktivniRamecek(TFotografie *Value) {
  if (FAktivniRamecek)
    FAktivniRamecek->setBackgroundRole(QPalette::Button);
  FAktivniRamecek = Value;
  if (Value)
    Value->setBackgroundRole(QPalette::Highlight);
  tbPosunVzad->setEnabled(PredchoziRamecek(Value) != nullptr);
  tbPosunVpred->setEnabled(NasledujiciRamecek(Value) != nullptr);
  if (Value)
    tbUlozitFotografii->setEnabled(Value->MaObraz());
}

void TPopis::RadioClick(TFotografie *) { ArrangeFoto(); }

// The sender becomes active before the layout, so that ArrangeFoto scrolls to it.
void TPopis::ChangeState(TFotografie *Sender) {
  if (Sender)
    SetAktivniRamecek(Sender);
  ArrangeFoto();
}

// Exchanges the contents and leaves the widgets where they are, so the order of the children
// stays. Both contents are copied first, since filling the first frame overwrites what the second
// needs. Fotografie is brought up to date by the ArrangeFoto of the caller.
void TPopis::VymenRamecky(TFotografie *ARamecek1, TFotografie *ARamecek2) {
  if (!ARamecek1 || !ARamecek2)
    return;
  const TObsahFotografie first = ARamecek1->Obsah();
  const TObsahFotografie second = ARamecek2->Obsah();
  for (const auto &[frame, photo] : {std::pair{ARamecek1, &second}, std::pair{ARamecek2, &first}}) {
    frame->NastavObraz(*photo);
    frame->PresunRamecku = true;
    frame->NastavVelikost(photo->Velikost - 1);
    frame->PresunRamecku = false;
  }
}

void TPopis::Fotografie1sbPridatClick(TFotografie *Ramecek, Qt::KeyboardModifiers Modifiers) {
  // Must be read before sbPridatClick, which may put a picture into the frame.
  const bool empty = !Ramecek->MaObraz();
  if (!Ramecek->sbPridatClick(Modifiers))
    return;
  if (empty) {
    // File names left in Soubory go to PriradFotoZeSouboru, and the clicked empty frame is then
    // deleted. Without them, an empty frame that received a picture is followed by a new empty
    // one, ready for the next photo. Replacing the picture of a filled frame adds nothing.
    if (!Ramecek->Soubory.isEmpty()) {
      const QStringList files = Ramecek->Soubory;
      Ramecek->Soubory.clear();
      PriradFotoZeSouboru(this, files, Ramecek->AutoOpt);
      SetAktivniRamecek(nullptr);
      // Its own button's handler is still running.
      const QPointer<TFotografie> clicked(Ramecek);
      QMetaObject::invokeMethod(
          this,
          [this, clicked] {
            delete clicked.data();
            ArrangeFoto();
          },
          Qt::QueuedConnection);
    } else if (Ramecek->MaObraz()) {
      NovyRamecek();
    }
  }
  ArrangeFoto();
}

void TPopis::Fotografie1sbOdebratClick(TFotografie *Ramecek, Qt::KeyboardModifiers Modifiers) {
  // A No changes nothing, also when an earlier removal asked for all.
  if (Ramecek->sbOdebratClick(Modifiers) && !Ramecek->MaObraz()) {
    // The clicked frame, now empty, stays as the place for the next photo, so the other empty ones
    // go, or all others when OdebratVse is set. Ramecky returns a list of its own, so deleting
    // frames does not disturb the loop.
    for (TFotografie *frame : Ramecky())
      if (frame != Ramecek && (Ramecek->OdebratVse || !frame->MaObraz()))
        delete frame;
  }
  ArrangeFoto();
}

void TPopis::tbVlozitKUClick() {
  TFotografie *frame = FAktivniRamecek;
  if (!frame)
    return;
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete vložit mapu katastrálního území ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbYes) != mrYes)
    return;
  const bool empty = !frame->MaObraz();
  frame->VlozMapuKU();
  // The usual new empty frame is added only if the map really filled an empty one.
  if (empty && frame->MaObraz())
    NovyRamecek();
  ArrangeFoto();
}

// Swaps the photo with the one before it and lets the active mark and the focus follow it.
// ArrangeFoto comes last, as the sizes have moved with the photos and may break the rows
// differently.
void TPopis::tbPosunVzadClick() {
  TFotografie *a = FAktivniRamecek;
  TFotografie *b = PredchoziRamecek(a);
  if (!a || !b)
    return;
  VymenRamecky(b, a);
  SetAktivniRamecek(b);
  b->edPopis->setFocus(Qt::OtherFocusReason);
  ArrangeFoto();
}

void TPopis::tbPosunVpredClick() {
  TFotografie *a = FAktivniRamecek;
  TFotografie *b = NasledujiciRamecek(a);
  if (!a || !b)
    return;
  VymenRamecky(a, b);
  SetAktivniRamecek(b);
  b->edPopis->setFocus(Qt::OtherFocusReason);
  ArrangeFoto();
}

void TPopis::UlozFotografii() {
  TFotografie *frame = FAktivniRamecek;
  if (!frame || !frame->MaObraz())
    return;
  UlozObrazekDoSouboru(this, frame->Obsah().Data);
}

// The button has already toggled itself when the click arrives, so isChecked is the new choice.
// The display is then read back through CtiVolbuRamecku, not taken from the button.
void TPopis::tbRamecekClick() {
  if (ZapisVolbuRamecku)
    ZapisVolbuRamecku(tbRamecek->isChecked());
  NastavTlacitkaRamecek();
}

// The choice is common to the descriptions of the whole application, so the button is set in each
// TPopis found among its widgets, not just in this one. An unset reader counts as no frames.
void TPopis::NastavTlacitkaRamecek() {
  const bool down = CtiVolbuRamecku && CtiVolbuRamecku();
  for (QWidget *widget : QApplication::allWidgets()) {
    auto *popis = qobject_cast<TPopis *>(widget);
    if (!popis)
      continue;
    const QSignalBlocker blocker(popis->tbRamecek);
    popis->tbRamecek->setChecked(down);
    popis->tbRamecek->setIcon(FrameIcon(down));
  }
}

// Loads the files one by one into a fresh photo and hands it to the run, which also holds the two
// questions. When Pridej returns false the remaining files are not read, but Dokonci still closes
// the run.
void PriradFotoZeSouboru(TPopis *APopis, const QStringList &ASeznam, bool AAutoOpt) {
  TBehFotografii beh(APopis, QStringLiteral("\rOpravdu chcete ukončit nahrávání fotografií ?"),
                     QStringLiteral("\rChcete tuto fotografii uložit do posudku ?"), false, AAutoOpt, 0);
  for (const QString &file : ASeznam) {
    TObsahFotografie photo;
    NactiFotografii(file, photo);
    if (!beh.Pridej(photo))
      break;
  }
  beh.Dokonci();
}
