#pragma once
// The description frame of item windows and text parts: the report editor
// control edPopis on the page "Text" with a formatting tool bar, the page
// shown as a draft strip or as an A4 page with the document's margins, its
// own scroll bars, a status bar with page and line and a zoom slider; the
// photos of the description on the page "Fotografie". The frame holds no
// document data of its own: the text lives in edPopis, the photos in
// Fotografie.
//
// The frame's code: frPopis.cpp (construction, tabs, zoom, search, Clear),
// frPopisFormat.cpp (tool bar, formatting commands and their menus),
// frPopisStrana.cpp (page view, scroll bars, status, page-count fields),
// frPopisFoto.cpp (the photo frames, TFotografie, on the page "Fotografie").

#include "ui/controls/frFotografie.h"

#include <QColor>
#include <QPointer>
#include <QTextDocument>
#include <QWidget>

#include <memory>

#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QSlider;
class QTabWidget;
class QToolBar;
class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;
class QTimer;
class QToolButton;
class TEditV;
class TVLineControl;
class TPopis;
class TRichEditEx;

enum TStylZobrazeni { szKoncept, szTisk };

// What the frame asks of the window that holds it. The item-window base
// installs it (the frame's layer cannot know item windows); without it the
// font-size box keeps nothing from the window and no snippet menu pops up.
class IPopisHost {
public:
  virtual ~IPopisHost() = default;
  // The window holding Frame leaves ENTER to the focused control while Value.
  virtual void NastavIgnorovatEnter(QWidget &Frame, bool Value) = 0;
  // Pops up the snippet menu of item kind Id for Editor at the mouse.
  virtual void VytvorMenu(QWidget &Frame, int Id, TRichEditEx &Editor) = 0;
};
extern IPopisHost *PopisHost;

// What the frame asks of its ruler. The ruler's unit makes a widget that
// implements it and plugs it in with TPopis::PripojPravitko; until then the
// ruler's strip stays empty.
class IPravitkoPopisu {
public:
  virtual ~IPravitkoPopisu() = default;
  // Origin (the editor's left inside the page panel), resolution and zoom.
  virtual void NastavMeritko(int Pocatek, int PixelPerInch, double Meritko) = 0;
  // Reads the tab stops and indents of the caret paragraph.
  virtual void NactiTabelatory() = 0;
  // New tab stops are left tab stops again.
  virtual void VychoziTabelator() = 0;
};

// Two arrow buttons that step a number (the font size next to its box).
class TUpDown : public QWidget {
  Q_OBJECT
public:
  explicit TUpDown(QWidget *parent = nullptr);
  int Min = 1;
  int Max = 99;
  int Position = 10;
  // One step up (+1) or down (-1) within Min..Max.
  void Krok(int Smer);

Q_SIGNALS:
  // The new position; emitted only when it changed.
  void Changing(int Value);
};

class TPopis : public QWidget {
  Q_OBJECT
public:
  explicit TPopis(QWidget *parent = nullptr);
  ~TPopis() override;

  // Empties the text and the photos and resets the frame: one empty photo
  // frame stays, ready for a photo.
  void Clear();
  // Selects the next occurrence of AText after the selection, wrapping once
  // to the start; a message when there is none.
  void HledejText(const QString &AText, QTextDocument::FindFlags AOptions);

  // Page view (frPopisStrana.cpp).
  void UpdatePageSizePos();
  void UpdateHScroll();
  void UpdateVScroll();
  void UpdateCursorPos();
  void UpdateCursorVisible();
  void UpdateZoom() {}
  // Writes the current page count into the page-count fields of the text
  // (while DynamickaMakra); nothing when the count did not change.
  void AktualizujPocetStran();

  // Fills FontName with the font families, sorted.
  void GetFontNames();
  void SetModified(bool) {}
  void RichEditChange() { SetModified(false); }

  // The tool bar from the editor's state at the caret.
  void edPopisSelectionChange();

  double Meritko() const;
  int Zoom() const { return FZoom; }
  void SetZoom(int Value);
  bool ZalozkaFoto() const { return FZalozkaFoto; }
  void SetZalozkaFoto(bool Value);
  TStylZobrazeni StylZobrazeni() const { return FStylZobrazeni; }
  void SetStylZobrazeni(TStylZobrazeni Value);
  // An invalid colour is the automatic text colour (clWindowText) or no
  // background (clWindow).
  QColor AktualniBarvaPisma() const { return FAktualniBarvaPisma; }
  void SetAktualniBarvaPisma(const QColor &Value);
  QColor AktualniBarvaPozadi() const { return FAktualniBarvaPozadi; }
  void SetAktualniBarvaPozadi(const QColor &Value);
  // The width of the text area in twips, less one.
  int MaxTWIPS() const;
  bool IgnorovatProtected = false;
  bool DynamickaMakra = false;
  // The item kind of the window holding the frame: its snippets are offered.
  int idObjektu = 0;

  // Plugs the ruler in: Widget goes into paPravitko.
  void PripojPravitko(QWidget *Widget, IPravitkoPopisu *Pravitko);

  // The formatting commands of the tool bar (frPopisFormat.cpp).
  void tbZpetClick();
  void tbHledejClick();
  // Bold, italic or underline as Sender (one of their buttons) shows.
  void StylPismaClick(QToolButton *Sender);
  void IndexClick();
  void tbBarvaPismaClick();
  void tbBarvaPozadiClick();
  void ZarovnaniClick(int Tag);
  void tbOdsazeniMinusClick();
  void tbOdsazeniPlusClick();
  void tbZnackyClick();
  void tbNovaStrankaClick();
  void tbObrazekClick();
  // Inserts the picture file at the caret, scaled down to the text width.
  void VlozObrazek(const QString &FileName);
  void cbStylOdstavceChange();
  void FontNameChange();
  void PouzijVelikostPisma(int Size);
  void FontSizeEnter();
  void FontSizeExit();
  void FontSizeReturn();
  void RadkovaniClick(int Tag);
  void MezeraPredClick();
  void MezeraZaClick();
  void CislovaniClick(int Tag);
  void OddelovacClick(int Tag);
  void meRadkovaniPopup();
  void meZnackyPopup();
  void meToolBarPopup();
  void PanelV1Resize();
  // "další barvy »": the colour dialog with the user's custom colours.
  void DalsiBarvy(bool Pozadi);
  void tbZoomChange(QObject *Sender);
  void imZoomMinusClick();
  void imZoopPlusClick();
  void FrameResize();
  void tcPopisChange(QObject *Sender);

  // Applies Change to the character format of the current attributes: the
  // selection, else the word at the caret and what is typed there.
  void ZmenAtributy(const std::function<void(QTextCharFormat &)> &Change);
  // Applies Change to the block format of the paragraphs of the selection.
  void ZmenOdstavec(const std::function<void(QTextBlockFormat &)> &Change);

  TRichEditEx *edPopis;
  QTabWidget *tcPopis;
  QWidget *paEditor;
  QWidget *PanelV1;
  QComboBox *cbStylOdstavce;
  QComboBox *FontName;
  TEditV *FontSize;
  TUpDown *UpDown1;
  QWidget *tbPopis;
  QToolButton *tbZpet, *tbHledej, *tbTucnePismo, *tbKurziva, *tbPodtrzenePismo, *tbHorniIndex, *tbDolniIndex,
      *tbBarvaPisma, *tbBarvaPozadi, *tbZarovnaniVlevo, *tbZarovnaniVpravo, *tbZarovnaniStred, *tbZarovnaniBlok,
      *tbRadkovani, *tbOdsazeniMinus, *tbOdsazeniPlus, *tbZnacky, *tbNovaStranka, *tbObrazek, *tbObjekt, *tbPopupMenu;
  QFrame *tbPopupSeparator;
  QFrame *paPopis;
  QWidget *paPravitko;
  QWidget *paStranka;
  QWidget *paZaclonka;
  QScrollBar *sbHorizont;
  QScrollBar *sbVertikal;
  QFrame *sbStatusBar;
  QLabel *sbPanel[4];
  QWidget *paTrack;
  QToolButton *sbKoncept, *sbTisk;
  QLabel *laZoom;
  QToolButton *imZoomMinus, *imZoopPlus;
  QSlider *tbZoom;
  QMenu *meBarvaPisma, *meBarvaPozadi, *meRadkovani, *meZnacky, *meToolBar;
  QAction *meR10, *meR115, *meR15, *meR20, *meR25, *meR30, *mePredOdstavec, *meZaOdstavec;
  QTimer *tmRefreshMakra;

  // The colour table of the colour menus: Czech name and colour.
  struct TBarva {
    const char *Nazev;
    unsigned Rgb;
  };
  static const TBarva Barvy[16];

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

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void VytvorNastrojovouListu();
  void VytvorStranku();
  void VytvorStavovouListu();
  void VytvorNabidkyBarev();
  void VytvorNabidky();
  void NastavStranku();
  // The editor's key before the editor: protected fields, find keys, caret.
  bool edPopisKeyDown(QKeyEvent *Event);
  void edPopisChange();
  // Refuses a change of a page-count field or deletes the whole field.
  bool ChranenyText(QKeyEvent *Event);
  void PosliUpdateVScroll();
  // Runs Method once after the current event, however often it is asked for meanwhile.
  void Posli(bool &Posted, void (TPopis::*Method)());
  void PrekresliTlacitkaBarev();

  bool FUpdating = false;
  bool FFontSizing = false;
  bool FZalozkaFoto = true;
  bool FJizVolanoOnSelectionChange = false;
  bool FVScrollPosted = false;
  bool FCursorVisiblePosted = false;
  bool FRozvrhuji = false;
  int FTextBottom = 0;
  int FZoom = 100;
  int FMakroPocetStran = -1;
  TStylZobrazeni FStylZobrazeni = szKoncept;
  QColor FAktualniBarvaPisma;
  QColor FAktualniBarvaPozadi;
  TVLineControl *FLevaLinka;
  TVLineControl *FPravaLinka;
  QWidget *FPravitko = nullptr;
  IPravitkoPopisu *FPravitkoRozhrani = nullptr;
  // The frame's own ruler, when it is the one plugged in.
  std::unique_ptr<IPravitkoPopisu> FVlastniPravitko;
  QButtonGroup *FZarovnani;
  // The tool bar's buttons and separators in display order.
  QList<QWidget *> FTlacitka;
  // The last key or mouse input in the editor, for the page-count refresh.
  qint64 FPosledniVstup = 0;

  // ---- photo frames (frPopisFoto.cpp)
  void VytvorStrankuFotografii();
  void UmistiStrankuFotografii();
  void PrevezmiFotografie();
  QPointer<TFotografie> FAktivniRamecek;
  bool FObnovujeFotografie = false;
};

// The custom colours of the colour dialog from the settings text "BARVY"
// (lines "ColorA=BBGGRR" ... "ColorP=..." joined with ";"), and back. Colours
// missing from the text are white.
QList<QColor> VlastniBarvyZNastaveni(const QString &Text);
QString VlastniBarvyDoNastaveni(const QList<QColor> &Barvy);

// Asks for each file, shown in the preview, whether it goes into the report,
// and adds the confirmed ones as frames a third wide with the captions
// "obr. 1", "obr. 2", ...; then one empty frame.
void PriradFotoZeSouboru(TPopis *APopis, const QStringList &ASeznam, bool AAutoOpt);
