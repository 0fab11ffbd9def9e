#pragma once
// The shared photo preview: one window for the whole program that shows a
// photo at its own size and steps through the photo frames of its
// description; a photo run shows its photos in it while the rest of the
// program waits.

#include "storage/engine/unUserInterface.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;
class TFotografie;
class TPopis;
struct TObsahFotografie;

class TPreview : public QDialog {
  Q_OBJECT
public:
  explicit TPreview(QWidget *parent = nullptr);
  ~TPreview() override;

  // Shows the picture (none shows nothing); the window takes its size, at
  // least 110 x 45 and at most the screen's, and names it in the caption.
  void SetPhoto(const QImage &APicture);
  // Shows the picture file of the stream, whatever its format; one that
  // cannot be decoded shows the error in a 160 x 130 picture instead.
  void SetPhoto(const QByteArray &AStream);
  // Shows the window for that frame; back and forward go to the frames before
  // and after it in its description.
  void SlideShow(TFotografie *ARamecek);
  // Saves the shown picture in its own format to a file the user names.
  void sbSavePictureClick();

  TFotografie *Ramecek() const;
  // Forgets the frame (it goes away); the photo stays shown.
  void Odpoj();

  // The picture as shown.
  const QImage &Obraz() const { return FObraz; }

  bool DotazNaUzavreni = false;
  QString TextDotazu;

  QLabel *imPhoto;
  QToolButton *sbSavePicture, *sbVzad, *sbVpred;

  // True while the offers manager, itself above every window, is shown: a
  // preview made then must not open behind it. The manager installs it.
  static std::function<bool()> SpravceNabidekViditelny;

public Q_SLOTS:
  // Esc closes the window, asking first like its close button.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void Zobraz();
  void UmistiTlacitka();
  QImage FObraz;
  QByteArray FData;
  QPointer<TFotografie> FRamecek;
};

// The picture of a file's bytes, its format decided by the bytes alone:
// portals serve GIF and WebP under any name, and addresses often have no
// extension. Null when it cannot be decoded.
QImage DekodujObrazek(const QByteArray &AData);

// The one preview window, created on first use.
TPreview &Preview();
// The preview window when one exists.
TPreview *AktualniNahled();
// Frees it (a description frame is destroyed).
void UvolniNahled();
// A frame that goes away is no longer the preview's.
void ZavriNahledRamecku(TFotografie *ARamecek);

// Writes the picture file Data under a name the user picks, with the
// extension of its class; nothing happens when the user picks none.
void UlozObrazekDoSouboru(QWidget *Parent, const QByteArray &Data);

// The preview of a photo run, for the run's lifetime: a new preview that asks
// AOtazka before it closes, the only window besides message boxes that takes
// input; the window that was active gets back activation and focus however
// the run ends.
class TNahledBehu {
public:
  explicit TNahledBehu(const QString &AOtazka);
  ~TNahledBehu();
  TNahledBehu(const TNahledBehu &) = delete;
  TNahledBehu &operator=(const TNahledBehu &) = delete;

  // Shows the photo and lets the window answer the user.
  void Zobraz(const QByteArray &AData);
  // The user closed the preview: the run stops.
  bool Ukonceno() const;

private:
  QPointer<TPreview> FNahled;
  QPointer<QWidget> FAktivniOkno, FFokus;
};

// A run of photos into the photo frames of a description: each photo is shown
// in the run's preview, asked for unless every photo is taken, and put into a
// new frame with its caption "obr. " and its number.
class TBehFotografii {
public:
  // AOtazkaKonce is asked when the user closes the preview, AOtazka for each
  // photo; AVse takes every photo unasked; AZmensitVse reduces large photos
  // unasked; ACislo is the number of the frame before the first new one.
  TBehFotografii(TPopis *APopis, const QString &AOtazkaKonce, const QString &AOtazka, bool AVse, bool AZmensitVse,
                 int ACislo);
  // False when the run ends here (the preview closed, No to all).
  bool Pridej(TObsahFotografie APhoto);
  // The preview goes; the empty frame that takes the next photo comes.
  void Dokonci();
  int Pridano() const { return FPridano; }

private:
  TBusyCursor FKurzor;
  TPopis *FPopis;
  std::optional<TNahledBehu> FNahled;
  QString FOtazka;
  bool FVse, FZmensitVse;
  int FCislo;
  int FPridano = 0;
};
