/*
 * Shows one photo with its caption and size choice, and takes a new picture from files, the
 * clipboard or the map. FObsah holds the picture, while Obsah reads the caption and the size back
 * from the controls. A new picture is built in a local copy, handed to NastavObraz and followed by
 * NewHeight, which comes second because the height depends on the image kept. A size choice sets
 * the width first, then the height, and a resize lays the controls out again. Signals tell the
 * owner once the frame is up to date.
 */
#include "ui/controls/frFotografie.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uNahledFoto.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

// The picture of the frame, or a mark for a metafile that is kept undrawn.
class TObrazFotografie : public QWidget {
public:
  explicit TObrazFotografie(QWidget *parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }
  QImage Obraz;
  bool Metafile = false;
  std::function<void()> OnClick, OnDblClick;

private:
  QPixmap FZmenseny;
  QImage FZmensenyZ; // the picture FZmenseny was made of

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (!Obraz.isNull()) {
      // Stretched: the frame's height follows the picture's proportions.
      // Scaled once per size, not on every paint of a large photo.
      if (FZmenseny.size() != size() || FZmensenyZ.cacheKey() != Obraz.cacheKey()) {
        // cacheKey differs for another image even at the same size, so a photo replaced in an
        // unchanged frame still renews the pixmap.
        FZmenseny = QPixmap::fromImage(Obraz.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        FZmensenyZ = Obraz;
      }
      p.drawPixmap(0, 0, FZmenseny);
    } else if (Metafile) {
      // Kept as it came; this program cannot draw it.
      p.fillRect(rect(), QColor(0xE8, 0xE8, 0xE8));
      p.drawText(rect(), Qt::AlignCenter, QStringLiteral("WMF/EMF"));
    }
  }
  // The base handler is not called, so a press is accepted here and does not go on to the parent.
  // A double click first arrives as a plain press, so OnClick runs before OnDblClick.
  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton && OnClick)
      OnClick();
  }
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton && OnDblClick)
      OnDblClick();
  }
};

namespace {

// The dashed outline behind the picture.
class TObrys : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DashLine));
    // A pen one pixel wide draws the right and bottom edges one pixel beyond the rectangle's size;
    // without the reduction they would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

constexpr int kDesignWidth = 193;
constexpr int kEmptyHeight = 160;
// The caption, the radio buttons and the margins under the picture.
constexpr int kBelowPicture = 60;
constexpr int kLongestSide = 1024;

const QString kFilter = QStringLiteral("Vše (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png|soubory BMP "
                                       "(*.bmp)|*.bmp|soubory JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|soubory PNG "
                                       "(*.png)|*.png");

// "Text|patterns|Text|patterns" as the Qt dialog's filter list.
QString QtFilter(const QString &filter) {
  // The parts come in pairs of text and patterns. "soubory JPEG (*.jpg; *.jpeg)" with
  // "*.jpg;*.jpeg" becomes "soubory JPEG (*.jpg *.jpeg)": the text is cut at its first bracket so
  // that the patterns appear once, and Qt wants spaces between them. A last part without a partner
  // is dropped.
  const QStringList parts = filter.split(u'|');
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    names << parts[i].section(u'(', 0, 0).trimmed() + QStringLiteral(" (") + patterns.replace(u';', u' ') +
                 QStringLiteral(")");
  }
  return names.join(QStringLiteral(";;"));
}

QStringList OpenDialog(QWidget *parent, const QString &filter, bool multi) {
  if (multi)
    return QFileDialog::getOpenFileNames(parent, QString(), QString(), QtFilter(filter));
  const QString file = QFileDialog::getOpenFileName(parent, QString(), QString(), QtFilter(filter));
  // Qt returns an empty name on cancel; as an empty list it looks the same to the caller as a
  // cancelled multiple choice.
  return file.isEmpty() ? QStringList() : QStringList{file};
}

// The clipboard's picture as a bitmap, in the formats other programs offer it.
bool ClipboardImage(QImage &image) {
  // The first format whose bytes decode wins. Bytes that do not decode only move the search on to
  // the next format.
  for (const char *mime : {"application/x-qt-image", "image/png", "image/bmp", "image/jpeg"}) {
    QByteArray bytes;
    if (!UI().ReadClipboard(QString::fromLatin1(mime), bytes) || bytes.isEmpty())
      continue;
    image = QImage::fromData(bytes);
    if (!image.isNull())
      return true;
  }
  return false;
}

} // namespace

void NactiFotografii(const QString &FileName, TObsahFotografie &Photo) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(QDir::toNativeSeparators(FileName), file.errorString()));
  // Only pictures that can be shown: the file dialog offers no other.
  TObsahFotografie photo = Photo;
  if (!SetPhotoPicture(photo, file.readAll()) || photo.Obraz.isNull())
    throw EFileException(QDir::toNativeSeparators(FileName));
  // Photo is assigned only here, after both throws, so a failed load leaves the caller's contents
  // whole. A metafile is recognised but has no image, so it ends in the exception above.
  Photo = photo;
}

std::function<QStringList(QWidget *, const QString &, bool)> TFotografie::VyberSoubory = OpenDialog;

std::function<bool(int, int, int, QImage &)> KresliMapuKatastruFotografie = [](int, int, int, QImage &) { return false; };

TFotografie::TFotografie(QWidget *AOwner)
    : QFrame(AOwner), paImage1(new QWidget(this)), Shape1(new TObrys(paImage1)), imFoto(new TObrazFotografie(paImage1)),
      edPopis(new QLineEdit(paImage1)), rb11(new QRadioButton(paImage1)), rb12(new QRadioButton(paImage1)),
      rb13(new QRadioButton(paImage1)), rb23(new QRadioButton(paImage1)),
      la11(new QLabel(QStringLiteral("1/1"), paImage1)), la23(new QLabel(QStringLiteral("2/3"), paImage1)),
      la12(new QLabel(QStringLiteral("1/2"), paImage1)), la13(new QLabel(QStringLiteral("1/3"), paImage1)),
      sbPridat(new QToolButton(paImage1)), sbOdebrat(new QToolButton(paImage1)) {
  setObjectName(QStringLiteral("Fotografie"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  paImage1->setObjectName(QStringLiteral("paImage1"));
  paImage1->setAutoFillBackground(true);
  paImage1->setBackgroundRole(QPalette::Button);
  imFoto->setObjectName(QStringLiteral("imFoto"));
  edPopis->setObjectName(QStringLiteral("edPopis"));
  const std::array<std::pair<QRadioButton *, const char *>, 4> radios{{
      {rb11, "Fotografie na celou šířku stránky"},
      {rb12, "Fotografie na 1/2 šířky stránky"},
      {rb13, "Fotografie na 1/3 šířky stránky"},
      {rb23, "Fotografie na 2/3 šířky stránky"},
  }};
  // The tag counts in the order 1/1, 1/2, 1/3, 2/3, which is not the order on screen. Radio,
  // SirkaRamecku and Velikost use the same numbers, so a change here must be made in them too.
  for (int tag = 0; tag < 4; ++tag) {
    QRadioButton *rb = radios[tag].first;
    rb->setObjectName(QStringLiteral("rb%1").arg(QLatin1String(tag == 0   ? "11"
                                                               : tag == 1 ? "12"
                                                               : tag == 2 ? "13"
                                                                          : "23")));
    rb->setToolTip(QString::fromUtf8(radios[tag].second));
    // clicked comes from the user only, not from setChecked; code that changes the size therefore
    // goes through NastavVelikost, which calls RadioClick itself.
    connect(rb, &QRadioButton::clicked, this, [this, tag] { RadioClick(tag); });
    rb->installEventFilter(this);
  }
  rb13->setChecked(true);
  // The item windows set their font in pixels, the others in points.
  for (QLabel *la : {la11, la23, la12, la13}) {
    QFont font = la->font();
    // pointSizeF is -1 for a font set in pixels; then the pixel size is scaled instead, to at
    // least 1. A font of 11 pixels becomes 9.
    if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * 0.85);
    else
      font.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.85)));
    la->setFont(font);
  }
  sbPridat->setObjectName(QStringLiteral("sbPridat"));
  sbPridat->setToolTip(QStringLiteral("Vložit fotografii ze souboru (nebo +CTRL vložit ze schránky)"));
  sbPridat->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  sbPridat->setAutoRaise(true);
  sbOdebrat->setObjectName(QStringLiteral("sbOdebrat"));
  sbOdebrat->setToolTip(QStringLiteral("Odebrat aktuální fotografii (nebo +SHIFT odebrat všechny fotografie)"));
  sbOdebrat->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  sbOdebrat->setAutoRaise(true);
  imFoto->OnClick = [this] { edPopis->setFocus(Qt::MouseFocusReason); };
  imFoto->OnDblClick = [this] { ZobrazNahled(); };
  edPopis->installEventFilter(this);
  // textEdited, unlike textChanged, stays silent when NastavObraz calls setText, so OnPopisChange
  // reports only typing by the user.
  connect(edPopis, &QLineEdit::textEdited, this, [this](const QString &text) {
    FObsah.Popis = text;
    Q_EMIT OnPopisChange(this);
  });
  resize(kDesignWidth, kEmptyHeight);
}

TFotografie::~TFotografie() {
  // The contents go before the preview is told, so whatever that call asks of this frame finds no
  // picture.
  FObsah = TObsahFotografie();
  ZavriNahledRamecku(this);
}

// The widths fill a line of 600 without passing it: three thirds make 591, two halves 594, and two
// thirds with one third 596.
int TFotografie::SirkaRamecku(int Tag) {
  switch (Tag) {
  case 0:
    return 600;
  case 3:
    return 399;
  case 1:
    return 297;
  default:
    return 197;
  }
}

QRadioButton *TFotografie::Radio(int Tag) const {
  switch (Tag) {
  case 0:
    return rb11;
  case 1:
    return rb12;
  case 3:
    return rb23;
  default:
    return rb13;
  }
}

TObsahFotografie TFotografie::Obsah() const {
  TObsahFotografie obsah = FObsah;
  // The controls decide over FObsah here: NastavObraz does not take the size over, so
  // FObsah.Velikost does not follow the radio buttons. The checked tag plus one is the stored
  // choice, so tag 3 gives vfDveTretiny.
  obsah.Popis = edPopis->text();
  obsah.Velikost = Velikost() + 1;
  return obsah;
}

void TFotografie::NastavObraz(const TObsahFotografie &Photo) {
  FObsah.Trida = Photo.Trida;
  FObsah.Data = Photo.Data;
  FObsah.Obraz = Photo.Obraz;
  FObsah.Popis = Photo.Popis;
  edPopis->setText(Photo.Popis);
  imFoto->Obraz = Photo.Obraz;
  // A class without an image gets the mark, so bytes of another class that did not decode are
  // marked like a metafile.
  imFoto->Metafile = Photo.MaObraz() && Photo.Obraz.isNull();
  imFoto->update();
}

void TFotografie::VyprazdniObraz() { NastavObraz(TObsahFotografie()); }

int TFotografie::Velikost() const {
  for (int tag = 0; tag < 4; ++tag)
    if (Radio(tag)->isChecked())
      return tag;
  return 2;
}

void TFotografie::NastavVelikost(int Tag) {
  Radio(Tag)->setChecked(true);
  RadioClick(Tag);
}

void TFotografie::RadioClick(int Tag) {
  // At one third the label stays short: it starts at 148 in a panel 191 wide, which leaves 43
  // pixels. The wider frames have room for the long text.
  la13->setText(Tag == 2 ? QStringLiteral("1/3") : QStringLiteral("1/3 šířky strany"));
  la13->adjustSize();
  // The width must be set before NewHeight, which computes the height from width().
  resize(SirkaRamecku(Tag), height());
  NewHeight();
  if (PresunRamecku)
    return;
  Q_EMIT OnChangeState(this);
  Q_EMIT OnRadioClick(this);
}

void TFotografie::NewHeight() {
  const int w = width();
  const QImage &image = FObsah.Obraz;
  // An 800 x 600 picture in a frame 197 wide gives 197 x 600 / 800 + 60 = 207.75, cut to 207. A
  // metafile has no image to measure, so it takes the height of an empty frame, 160 or the 4:3
  // one.
  int h = kEmptyHeight;
  if (FObsah.MaObraz() && !image.isNull() && image.width() > 0)
    h = int(std::trunc(double(w) * image.height() / image.width() + kBelowPicture));
  else if (Pomer4ku3)
    h = int(std::trunc(double(w) / 4 * 3 + kBelowPicture));
  resize(w, h);
}

void TFotografie::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  UmistiOvladace();
}

void TFotografie::UmistiOvladace() {
  const int w = width() - 6;
  const int h = height() - 6;
  paImage1->setGeometry(3, 3, w, h);
  // Positions inside paImage1: the picture at (7, 7) of the frame.
  const QRect picture(4, 4, std::max(w - 8, 1), std::max(h - 4 - 55, 1));
  // The outline was created before imFoto and lies beneath it at the same place, so its dashes
  // show while imFoto has nothing to paint.
  Shape1->setGeometry(picture);
  imFoto->setGeometry(picture);
  edPopis->setGeometry(4, h - 50, w - 8, 20);
  sbPridat->setGeometry(4, h - 27, 22, 22);
  sbOdebrat->setGeometry(28, h - 27, 22, 22);
  // On screen: 1/1, 2/3, 1/2, 1/3, each label under its radio button.
  int x = 58;
  const std::array<std::pair<QRadioButton *, QLabel *>, 4> order{
      {{rb11, la11}, {rb23, la23}, {rb12, la12}, {rb13, la13}}};
  for (const auto &[rb, la] : order) {
    rb->setGeometry(x + 2, h - 29, 16, 16);
    la->adjustSize();
    la->move(x, h - 15);
    x += 30;
  }
}

bool TFotografie::eventFilter(QObject *watched, QEvent *event) {
  // The caption and the radio buttons are watched, so focus in one of them reports this frame to
  // the owner. The event is passed on, not consumed.
  if (event->type() == QEvent::FocusIn && watched != this)
    Q_EMIT OnChangeState(this);
  return QFrame::eventFilter(watched, event);
}

bool TFotografie::sbPridatClick(Qt::KeyboardModifiers Modifiers) {
  if (Modifiers & Qt::ControlModifier) {
    TBusyCursor busy;
    QImage image;
    // Nothing to paste: the frame keeps what it has.
    if (!ClipboardImage(image))
      return false;
    TObsahFotografie photo = Obsah();
    // photo starts from Obsah, so the caption and the size choice outlast the new picture.
    SetPhotoBitmap(photo, image);
    NastavObraz(photo);
    NewHeight();
    return true;
  }
  // Several files may be chosen only while the frame is empty; a frame with a picture swaps it for
  // a single one.
  const QStringList files = VyberSoubory ? VyberSoubory(this, kFilter, !MaObraz()) : QStringList();
  if (files.isEmpty())
    return false;
  // Nothing is loaded here for several files and no signal is raised: the true result with a
  // filled Soubory hands the work to the owner.
  if (files.size() > 1) {
    Soubory = files;
    return true;
  }
  TObsahFotografie photo = Obsah();
  NactiFotografii(files.constFirst(), photo);
  // A single photo is not offered Yes to all, so AutoOpt is only read here: when it is already
  // true, the photo is reduced without a question.
  OptimalizujFoto(photo, false, AutoOpt);
  NastavObraz(photo);
  NewHeight();
  Q_EMIT OnChangeState(this);
  Q_EMIT OnAddImage(this);
  return true;
}

bool TFotografie::sbOdebratClick(Qt::KeyboardModifiers Modifiers) {
  const bool all = Modifiers & Qt::ShiftModifier;
  const QString question = all ? QStringLiteral("\rOpravdu chcete odebrat všechny fotografie ?")
                               : QStringLiteral("\rOpravdu chcete odebrat vybranou fotografii ?");
  if (ShowMessageDlg(question, mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return false;
  VyprazdniObraz();
  // Set before OnDelImage, so that its receiver can already tell one photo from all.
  OdebratVse = all;
  NewHeight();
  Q_EMIT OnChangeState(this);
  Q_EMIT OnDelImage(this);
  return true;
}

bool TFotografie::VlozMapuKU() {
  // The picture control's width at the full page width.
  const int width = SirkaRamecku(0) - 14;
  // The picture lies 14 pixels inside the frame's width, so the map is 586 wide and 586 / 1.33 =
  // 440 high. It is drawn into a local bitmap, and a failed drawing does not touch the frame.
  const int height = int(std::trunc(width / 1.33));
  QImage bitmap(width, height, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  if (!KresliMapuKatastruFotografie || !KresliMapuKatastruFotografie(CurrentSection().KodKU, width, height, bitmap))
    return false;
  TObsahFotografie photo = Obsah();
  SetPhotoBitmap(photo, bitmap);
  NastavObraz(photo);
  // The picture is already in place, so the height computed on this size change fits the map: 600
  // x 440 / 586 + 60 gives 510.
  NastavVelikost(0);
  NewHeight();
  Q_EMIT OnChangeState(this);
  Q_EMIT OnAddImage(this);
  return true;
}

void TFotografie::ZobrazNahled() {
  TPreview &preview = Preview();
  preview.SetPhoto(FObsah.Data);
  preview.SlideShow(this);
}

void OptimalizujFoto(TObsahFotografie &AGraphic, bool AHromadne, bool &AAuto) {
  const QImage &image = AGraphic.Obraz;
  if (image.isNull() || std::max(image.width(), image.height()) <= kLongestSide)
    return;
  if (!AAuto) {
    const TMsgDlgButtons buttons = AHromadne ? MsgButtons({mbYes, mbNo, mbYesToAll}) : MsgButtons({mbYes, mbNo});
    const int answer = ShowMessageDlg(QStringLiteral("\rChcete optimalizovat velikost fotografie (doporučeno) ?"),
                                      mtConfirmation, buttons);
    // Yes to all also reduces the current photo, as it falls through to the scaling below. An
    // answer other than the two yes buttons keeps the photo at full size.
    if (answer == mrYesToAll)
      AAuto = true;
    else if (answer != mrYes)
      return;
  }
  // Side x 1024 / longer side, a half to the even neighbour (2048 x 1025 gives 1024 x 512).
  const int longer = std::max(image.width(), image.height());
  const auto side = [longer](int Side) { return int(std::nearbyint(double(Side) * kLongestSide / longer)); };
  // A 4000 x 3000 photo becomes 1024 x 768. The image is a reference into AGraphic, so the sizes
  // and the scaled copy are made before SetPhotoBitmap replaces it.
  const QSize size(side(image.width()), side(image.height()));
  SetPhotoBitmap(AGraphic, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
