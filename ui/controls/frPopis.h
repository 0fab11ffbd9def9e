#pragma once
// The description frame of item windows and text parts: the rich-text editor
// of the description on the page "Text" and its photos on the page
// "Fotografie". The photos are kept as the frames' contents (Fotografie);
// the page shows them as a gallery of photo frames (TFotografie).

#include "ui/controls/frFotografie.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TRichEditEx;

class TPopis : public QWidget {
  Q_OBJECT
public:
  explicit TPopis(QWidget *parent = nullptr);

  // Empties the text and the photos; one empty frame stays, ready for a photo.
  void Clear();
  TRichEditEx *edPopis;
  QTabWidget *tcPopis;
  // The item kind whose automatic snippets the editor offers.
  int IDPolozky = 0;

  // ---------------------------------------------------------------- photos
  // (frPopisFoto.cpp) The contents of the photo frames in their order, the
  // empty frame included; what is stored and loaded. The frames write every
  // change into it; after replacing it, ZobrazFotografie shows it again.
  TSeznamFotografii Fotografie;
  // Makes the frames those of Fotografie, with one empty frame at the end
  // when none is empty; no frame is active, then the last one.
  void ZobrazFotografie();
  // The photo frames in their order (the children of paPosun).
  QList<TFotografie *> Ramecky() const;
  // A new empty frame, a third of the width, made active; laid out.
  TFotografie *NovyRamecek();
  // Lays the frames out in lines of about 600 pixels, scrolls to the active
  // one and counts the photos in the tab's caption.
  void ArrangeFoto();
  // The nearest photo frame before or after ARamecek on its panel.
  static TFotografie *PredchoziRamecek(TFotografie *ARamecek);
  static TFotografie *NasledujiciRamecek(TFotografie *ARamecek);
  // Swaps the pictures, captions and size choices of the two frames.
  void VymenRamecky(TFotografie *ARamecek1, TFotografie *ARamecek2);
  // Saves the active frame's picture into a file of its own format.
  void UlozFotografii();
  void RadioClick(TFotografie *Sender);
  void ChangeState(TFotografie *Sender);
  // A frame's add and remove buttons, with the keys held (Ctrl: from the
  // clipboard; Shift: remove all).
  void Fotografie1sbPridatClick(TFotografie *Ramecek, Qt::KeyboardModifiers Modifiers);
  void Fotografie1sbOdebratClick(TFotografie *Ramecek, Qt::KeyboardModifiers Modifiers);
  // The tool buttons of the photo page.
  void tbVlozitKUClick();
  void tbPosunVzadClick();
  void tbPosunVpredClick();
  void tbRamecekClick();
  // The photo-frame option into tbRamecek of every description.
  static void NastavTlacitkaRamecek();
  TFotografie *AktivniRamecek() const { return FAktivniRamecek; }
  void SetAktivniRamecek(TFotografie *Value);
  void sbFotoChange();

  // Where the photo-frame option lives: the document, or a window that edits
  // it meanwhile (the project properties install their check box).
  static std::function<bool()> CtiVolbuRamecku;
  static std::function<void(bool)> ZapisVolbuRamecku;
  // The file name to save a photo under (overwrite asked); empty: cancelled.
  static std::function<QString(QWidget *Parent, const QString &Filter, const QString &Extension)> VyberSouborFoto;

  QWidget *paFoto;
  QWidget *paIkonyGalerie;
  QToolBar *tbIkonyGalerie;
  QToolButton *tbPridatFotografii, *tbUlozitFotografii, *tbOdebratFotorafii, *tbVlozitKU, *tbRamecek, *tbPosunVzad,
      *tbPosunVpred, *tbLupa;
  QScrollBar *sbFoto;
  QWidget *paPosun;

private:
  void VytvorStrankuFotografii();
  void UmistiStrankuFotografii();
  void PrevezmiFotografie();
  QPointer<TFotografie> FAktivniRamecek;
  bool FObnovujeFotografie = false;
};

// Asks for each file, shown in the preview, whether it goes into the report,
// and adds the confirmed ones as frames a third wide with the captions
// "obr. 1", "obr. 2", ...; then one empty frame.
void PriradFotoZeSouboru(TPopis *APopis, const QStringList &ASeznam, bool AAutoOpt);
