#pragma once
// One photo frame: the picture, its caption and the size choice that says how
// wide the photo is printed (the whole text width, two thirds, a half or a
// third). The frame's width stands for the printed width, so that a gallery
// of frames laid out in lines of about 600 pixels looks like the report's
// page. A description (TPopis) holds a gallery of them; the frame works
// alone as well.

#include "ui/controls/frFoto.h"

#include <QFrame>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TObrazFotografie;

class TFotografie : public QFrame {
  Q_OBJECT
public:
  explicit TFotografie(QWidget *AOwner = nullptr);
  ~TFotografie() override;

  // The frame widths of the size choices, by radio tag (rb11, rb12, rb13, rb23).
  static int SirkaRamecku(int Tag);

  // The frame's contents; the size choice is that of the checked radio.
  TObsahFotografie Obsah() const;
  bool MaObraz() const { return FObsah.MaObraz(); }
  // Takes the picture and the caption of Photo; the size choice stays.
  void NastavObraz(const TObsahFotografie &Photo);
  void VyprazdniObraz();
  // The radio button with that tag is checked and its click runs (also when it
  // was checked already); the tag of the checked one.
  void NastavVelikost(int Tag);
  int Velikost() const;

  // Frame height: from the picture's proportions, or the empty frame's.
  void NewHeight();

  void rb11Click() { RadioClick(0); }
  void rb12Click() { RadioClick(1); }
  void rb13Click() { RadioClick(2); }
  void rb23Click() { RadioClick(3); }

  // Adds a picture: with Ctrl from the clipboard, otherwise from files (one,
  // or several into an empty frame, which are then left in Soubory for the
  // owner). False when the command goes no further: the dialog was
  // cancelled, or the clipboard held no picture, which keeps the frame's own.
  bool sbPridatClick(Qt::KeyboardModifiers Modifiers);
  // Asks, then empties the picture and the caption; with Shift the question
  // is about all photos (OdebratVse). True when the user said yes.
  bool sbOdebratClick(Qt::KeyboardModifiers Modifiers);
  // The map of the document's cadastral territory, a full-width bitmap. A map
  // that cannot be drawn changes nothing. True when drawn.
  bool VlozMapuKU();
  // The shared preview window shows this frame's photo.
  void ZobrazNahled();

  // The files chosen at once into an empty frame; taken over by the owner.
  QStringList Soubory;
  // The yes-to-all answer of the photo size reduction.
  bool AutoOpt = false;
  // Set by the last removal: it asked to remove all photos.
  bool OdebratVse = false;
  // While frames swap their contents their size changes raise nothing.
  bool PresunRamecku = false;
  // An empty frame takes a 4:3 placeholder height.
  bool Pomer4ku3 = false;

  QWidget *paImage1;
  QWidget *Shape1;
  TObrazFotografie *imFoto;
  QLineEdit *edPopis;
  QRadioButton *rb11, *rb12, *rb13, *rb23;
  QLabel *la11, *la23, *la12, *la13;
  QToolButton *sbPridat, *sbOdebrat;

  // The file choice of the add button (Multi: several may be chosen); the
  // program's open dialog unless a test installs its own.
  static std::function<QStringList(QWidget *Parent, const QString &Filter, bool Multi)> VyberSoubory;

Q_SIGNALS:
  void OnAddImage(TFotografie *Sender);
  void OnDelImage(TFotografie *Sender);
  void OnRadioClick(TFotografie *Sender);
  void OnChangeState(TFotografie *Sender);
  // The caption was edited.
  void OnPopisChange(TFotografie *Sender);

protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void RadioClick(int Tag);
  QRadioButton *Radio(int Tag) const;
  void UmistiOvladace();

  TObsahFotografie FObsah;
};

// Draws the map of the cadastral territory with its surroundings into
// Bitmap at the given size; true when drawn. Nothing is drawn until the
// application installs its map (it lives above this library).
extern std::function<bool(int Territory, int Width, int Height, QImage &Bitmap)> KresliMapuKatastruFotografie;

// Loads a picture file that can be shown (BMP, ICO, JPEG, PNG) into Photo;
// raises when it cannot be read or is no such picture, Photo unchanged.
void NactiFotografii(const QString &FileName, TObsahFotografie &Photo);

// When the longer side of the photo exceeds 1024 pixels: unless AAuto, asks
// whether to reduce it (with Yes to all when AHromadne); on yes the photo
// becomes a bitmap whose longer side is 1024. AAuto becomes true after Yes to
// all. A metafile is left alone.
void OptimalizujFoto(TObsahFotografie &AGraphic, bool AHromadne, bool &AAuto);
