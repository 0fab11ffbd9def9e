#pragma once
// The shared photo preview: one window for the whole program, created on
// first use, that shows a photo large and steps through the photo frames of
// its description.

#include <QByteArray>
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class TFotografie;

class TPreview : public QDialog {
  Q_OBJECT
public:
  explicit TPreview(QWidget *parent = nullptr);

  // Shows the picture file of the stream (bitmap, PNG or JPEG by its first
  // bytes); a picture that cannot be drawn leaves the window empty.
  void SetPhoto(const QByteArray &AStream);
  // Shows the window for that frame; back and forward go to the frames before
  // and after it in its description.
  void SlideShow(TFotografie *ARamecek);

  TFotografie *Ramecek() const { return FRamecek; }
  // Forgets the frame (it goes away); the photo stays shown.
  void Odpoj();

  QLabel *imNahled;
  QPushButton *btZpet, *btVpred;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void Zobraz();
  QImage FObraz;
  QPointer<TFotografie> FRamecek;
};

// The one preview window, created on first use.
TPreview &Preview();
// Frees it (a description frame is destroyed).
void UvolniNahled();
// A frame that goes away is no longer the preview's.
void ZavriNahledRamecku(TFotografie *ARamecek);
