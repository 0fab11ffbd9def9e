/*
 * Shows photos in one preview window shared through Instance, and drives runs that add photos to a
 * description. Both SetPhoto overloads store the picture and end in Zobraz, which sizes the window
 * and fills the label; SlideShow then ties the window to a frame and shows it. TNahledBehu
 * replaces the shared window with a modal one for its lifetime. TBehFotografii builds on that:
 * Pridej is called per photo until it returns false, then Dokonci removes the preview and adds the
 * closing empty frame.
 */
#include "ui/controls/uNahledFoto.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// Set by Preview() and TNahledBehu, cleared by the window's destructor, so it does not outlast the
// window however that is deleted.
TPreview *Instance = nullptr;

constexpr int kMinimalniSirka = 110;
constexpr int kMinimalniVyska = 45;
constexpr QSize kChybovyObrazek(160, 130);
constexpr int kTlacitko = 24;

QToolButton *Tlacitko(QWidget *Parent, const char *Name, const QString &Hint, QStyle::StandardPixmap Icon) {
  auto *button = new QToolButton(Parent);
  button->setObjectName(QLatin1String(Name));
  button->setToolTip(Hint);
  button->setIcon(Parent->style()->standardIcon(Icon));
  button->setAutoRaise(true);
  button->resize(kTlacitko, kTlacitko);
  return button;
}

// What a stream that cannot be decoded shows instead: the reason, written
// into a small picture, so that the user sees why nothing else is there.
QImage ChybovyObrazek(const QString &Zprava) {
  QImage image(kChybovyObrazek, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.drawText(QRect(10, 10, image.width() - 20, image.height() - 20),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Zprava);
  return image;
}

// A null image is not written, so the result is then empty, which UlozObrazekDoSouboru takes as
// nothing to save.
QByteArray Zakoduj(const QImage &Image, const char *Format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Image.save(&buffer, Format);
  return bytes;
}

// Searches all ancestors, not just the direct parent. A null frame belongs to no description.
bool PatriDoPopisu(const QWidget *ARamecek) {
  for (const QWidget *w = ARamecek ? ARamecek->parentWidget() : nullptr; w; w = w->parentWidget())
    if (qobject_cast<const TPopis *>(w))
      return true;
  return false;
}

} // namespace

std::function<bool()> TPreview::SpravceNabidekViditelny;

TPreview::TPreview(QWidget *parent)
    : QDialog(parent), imPhoto(new QLabel(this)),
      sbSavePicture(
          Tlacitko(this, "sbSavePicture", QStringLiteral("Uložit fotografii na disk"), QStyle::SP_DialogSaveButton)),
      sbVzad(Tlacitko(this, "sbVzad", QStringLiteral("Předcházející fotografie"), QStyle::SP_ArrowBack)),
      sbVpred(Tlacitko(this, "sbVpred", QStringLiteral("Následující fotografie"), QStyle::SP_ArrowForward)) {
  setObjectName(QStringLiteral("Preview"));
  Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (SpravceNabidekViditelny && SpravceNabidekViditelny())
    flags |= Qt::WindowStaysOnTopHint;
  // Set before the first show, since changing the flags of a visible window hides it.
  setWindowFlags(flags);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Náhled"));
  imPhoto->setObjectName(QStringLiteral("imPhoto"));
  imPhoto->setAlignment(Qt::AlignCenter);
  // The label fills the whole window, so it has to lie beneath the buttons.
  imPhoto->lower();
  sbVzad->hide();
  sbVpred->hide();
  // The neighbour is looked up at the click, so frames added or removed meanwhile are taken into
  // account.
  const auto step = [this](bool forward) {
    TFotografie *next = forward ? TPopis::NasledujiciRamecek(FRamecek) : TPopis::PredchoziRamecek(FRamecek);
    if (next)
      next->ZobrazNahled();
  };
  connect(sbVzad, &QToolButton::clicked, this, [step] { step(false); });
  connect(sbVpred, &QToolButton::clicked, this, [step] { step(true); });
  // Saving can throw EInOutError, and Qt does not support exceptions passing through its signal
  // delivery, so the error is shown here.
  connect(sbSavePicture, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { sbSavePictureClick(); }); });
  setFixedSize(kMinimalniSirka, kMinimalniVyska);
}

TPreview::~TPreview() {
  FObraz = QImage();
  // A preview that is not the shared one must leave the pointer alone.
  if (Instance == this)
    Instance = nullptr;
}

void TPreview::SetPhoto(const QImage &APicture) {
  FObraz = APicture;
  // Without its file the picture is saved as a bitmap.
  FData.clear();
  Zobraz();
}

// Fewer than 5 bytes count as no photo, and the save button then stays hidden. Otherwise FData
// receives what saving will write: the original bytes where the format is kept, so they are not
// compressed again.
void TPreview::SetPhoto(const QByteArray &AStream) {
  sbSavePicture->hide();
  if (AStream.size() < 5) {
    SetPhoto(QImage());
    return;
  }
  const QImage image = DekodujObrazek(AStream);
  if (image.isNull()) {
    FObraz = ChybovyObrazek(QStringLiteral("Obrázek nelze načíst, jeho formát je neznámý nebo poškozený."));
    FData = Zakoduj(FObraz, "BMP");
  } else {
    FObraz = image;
    // A class the program does not keep is saved as PNG, losing nothing.
    FData = GraphicClassOfData(AStream) == TGraphicClass::Other ? Zakoduj(image, "PNG") : AStream;
  }
  sbSavePicture->show();
  Zobraz();
}

// The neighbours are asked for only when the frame lies in a description; elsewhere both step
// buttons are hidden.
void TPreview::SlideShow(TFotografie *ARamecek) {
  FRamecek = ARamecek;
  const bool slides = PatriDoPopisu(ARamecek);
  sbVzad->setVisible(slides);
  sbVpred->setVisible(slides);
  sbVzad->setEnabled(slides && TPopis::PredchoziRamecek(ARamecek) != nullptr);
  sbVpred->setEnabled(slides && TPopis::NasledujiciRamecek(ARamecek) != nullptr);
  show();
  raise();
}

TFotografie *TPreview::Ramecek() const { return FRamecek; }

void TPreview::Odpoj() {
  FRamecek = nullptr;
  sbVzad->setEnabled(false);
  sbVpred->setEnabled(false);
}

void TPreview::sbSavePictureClick() {
  UlozObrazekDoSouboru(this, FData.isEmpty() && !FObraz.isNull() ? Zakoduj(FObraz, "BMP") : FData);
}

// Goes through close() so that closeEvent can ask. That handler must not call QDialog::closeEvent,
// which itself calls reject().
void TPreview::reject() { close(); }

void TPreview::closeEvent(QCloseEvent *event) {
  // Only an explicit Yes closes the window. Ignoring the event also keeps WA_DeleteOnClose from
  // deleting it.
  if (DotazNaUzavreni &&
      ShowMessageDlgDefBtn(TextDotazu, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes) {
    event->ignore();
    return;
  }
  event->accept();
}

// Zobraz sets the size again from the picture and the screen, not from the current size, so the
// repeated resize settles at once.
void TPreview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  UmistiTlacitka();
  Zobraz();
}

void TPreview::UmistiTlacitka() {
  // The buttons lie over the picture's lower corner, clear of the error
  // text at its top: the window is the picture.
  imPhoto->setGeometry(rect());
  // The buttons start at x = 2, 28 and 54 and end at 78, within the minimum width of 110. Hidden
  // ones keep their place.
  int x = 2;
  for (QToolButton *button : {sbSavePicture, sbVzad, sbVpred}) {
    button->move(x, height() - kTlacitko - 2);
    button->raise();
    x += kTlacitko + 2;
  }
}

// The window is first widened to the picture, then limited to the screen. An 80 x 30 picture gets
// a 110 x 45 window; a 4000 x 3000 one on a free area of 1600 x 900 gets a 1600 x 900 window with
// the picture scaled to 1200 x 900 in its middle.
void TPreview::Zobraz() {
  QSize inner(kMinimalniSirka, kMinimalniVyska);
  if (!FObraz.isNull())
    inner = inner.expandedTo(FObraz.size());
  if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
    inner = inner.boundedTo(screen->availableGeometry().size());
  setFixedSize(inner);
  UmistiTlacitka();
  if (FObraz.isNull()) {
    imPhoto->clear();
    setWindowTitle(QStringLiteral("Náhled"));
    return;
  }
  setWindowTitle(QStringLiteral("%1 x %2").arg(inner.width()).arg(inner.height()));
  // A picture larger than the screen keeps its proportions.
  const QImage shown = FObraz.width() > inner.width() || FObraz.height() > inner.height()
                           ? FObraz.scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : FObraz;
  imPhoto->setPixmap(QPixmap::fromImage(shown));
}

QImage DekodujObrazek(const QByteArray &AData) {
  // The reader only points to the buffer, so the buffer is declared first and outlives it.
  QBuffer buffer;
  buffer.setData(AData);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// The window has no parent; it goes when it is closed or through UvolniNahled, and the next call
// makes a new one.
TPreview &Preview() {
  if (!Instance)
    Instance = new TPreview;
  return *Instance;
}

TPreview *AktualniNahled() { return Instance; }

void UvolniNahled() { delete Instance; }

// FRamecek would become null by itself when the frame dies, but Odpoj also disables the step
// buttons.
void ZavriNahledRamecku(TFotografie *ARamecek) {
  if (Instance && Instance->Ramecek() == ARamecek)
    Instance->Odpoj();
}

void UlozObrazekDoSouboru(QWidget *Parent, const QByteArray &Data) {
  if (Data.isEmpty())
    return;
  // The extension follows the content of the data. With "png" the filter reads "soubory PNG
  // (*.png)|*.png".
  const QString extension = GraphicFileExtension(GraphicClassOfData(Data));
  const QString filter = QStringLiteral("soubory %1 (*.%2)|*.%2").arg(extension.toUpper(), extension);
  // Without an installed file chooser the name stays empty and nothing is written.
  const QString name = TPopis::VyberSouborFoto ? TPopis::VyberSouborFoto(Parent, filter, extension) : QString();
  if (name.isEmpty())
    return;
  TBusyCursor busy;
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Data) != Data.size())
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze vytvořit (%2) !").arg(QDir::toNativeSeparators(name), file.errorString()));
}

TNahledBehu::TNahledBehu(const QString &AOtazka) {
  // The old preview goes first, so that it is not remembered below as the window to return to.
  UvolniNahled();
  FAktivniOkno = QApplication::activeWindow();
  FFokus = QApplication::focusWidget();
  Instance = new TPreview;
  FNahled = Instance;
  FNahled->DotazNaUzavreni = true;
  FNahled->TextDotazu = AOtazka;
  // The other windows take no input until the run ends. Modality rather
  // than disabling them: their controls keep the enabled state the windows
  // set and read, and every message box of the run stacks above the preview.
  FNahled->setWindowModality(Qt::ApplicationModal);
  FNahled->show();
  FNahled->raise();
  FNahled->activateWindow();
}

TNahledBehu::~TNahledBehu() {
  // Deleting directly skips closeEvent, so the end of the run asks no question. The pointer is
  // null if the closed window is already gone.
  delete FNahled.data();
  if (FAktivniOkno) {
    FAktivniOkno->raise();
    FAktivniOkno->activateWindow();
  }
  if (FFokus)
    FFokus->setFocus(Qt::OtherFocusReason);
}

void TNahledBehu::Zobraz(const QByteArray &AData) {
  if (!FNahled)
    return;
  FNahled->SetPhoto(AData);
  // Paints the photo and handles waiting input. The user may close the preview in here, so callers
  // check Ukonceno afterwards.
  QCoreApplication::processEvents();
}

// Both tests are needed: a closed window is hidden at once but deleted only later by the event
// loop.
bool TNahledBehu::Ukonceno() const { return !FNahled || !FNahled->isVisible(); }

TBehFotografii::TBehFotografii(TPopis *APopis, const QString &AOtazkaKonce, const QString &AOtazka, bool AVse,
                               bool AZmensitVse, int ACislo)
    : FPopis(APopis), FOtazka(AOtazka), FVse(AVse), FZmensitVse(AZmensitVse), FCislo(ACislo) {
  // An edit of the window commits what it holds before frames come and go.
  if (QWidget *focus = APopis->window()->focusWidget())
    focus->clearFocus();
  // Held as an optional so that the preview opens only after the focus was cleared above, and so
  // that Dokonci can end it early.
  FNahled.emplace(AOtazkaKonce);
}

// True means go on, also after a photo the user declined. The photo is taken by value, so the
// caption set here does not reach the caller's object.
bool TBehFotografii::Pridej(TObsahFotografie APhoto) {
  if (!FNahled)
    return false;
  FNahled->Zobraz(APhoto.Data);
  if (FNahled->Ukonceno())
    return false;
  if (!FVse) {
    // Yes to all sets FVse, which ends the asking for the rest of the run; an answer that is none
    // of the three tested counts as No.
    const int odpoved = ShowMessageDlg(FOtazka, mtConfirmation, MsgButtons({mbYes, mbNo, mbNoToAll, mbYesToAll}));
    if (odpoved == mrNoToAll)
      return false;
    if (odpoved == mrYesToAll)
      FVse = true;
    else if (odpoved != mrYes)
      return true;
  }
  TFotografie *frame = FPopis->NovyRamecek();
  OptimalizujFoto(APhoto, true, FZmensitVse);
  // Only accepted photos use up a number: from ACislo 4, the answers Yes, No, Yes give "obr. 5"
  // and "obr. 6".
  APhoto.Popis = QStringLiteral("obr. %1").arg(++FCislo);
  frame->NastavObraz(APhoto);
  frame->NastavVelikost(2);
  ++FPridano;
  return true;
}

void TBehFotografii::Dokonci() {
  // Ends the preview first, which hands activation and focus back before the last frame is made.
  // Pridej returns false from then on.
  FNahled.reset();
  FPopis->NovyRamecek();
  FPopis->ArrangeFoto();
}
