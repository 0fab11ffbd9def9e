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
// frPopisStrana.cpp (page view, scroll bars, status, page-count fields).

#include "ui/controls/frFoto.h"

#include <QColor>
#include <QTextDocument>
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QScrollBar;
class QSlider;
class QTabWidget;
class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;
class QTimer;
class QToolButton;
class TEditV;
class TPopis;
class TRichEditEx;

enum TStylZobrazeni { szKoncept, szTisk };

// What the frame asks of the window that holds it. The item-window base
// installs it (the frame's layer cannot know item windows); without it the
// font-size box keeps nothing from the window and no snippet menu pops up.
class TPopisHost {
public:
  virtual ~TPopisHost() = default;
  // The window holding Frame leaves ENTER to the focused control while Value.
  virtual void NastavIgnorovatEnter(QWidget &Frame, bool Value) = 0;
  // Pops up the snippet menu of item kind Id for Editor at the mouse.
  virtual void VytvorMenu(QWidget &Frame, int Id, TRichEditEx &Editor) = 0;
};
extern TPopisHost *PopisHost;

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

// A thin vertical line over the page (the margin guide lines).
class TVLinka : public QWidget {
  Q_OBJECT
public:
  explicit TVLinka(QWidget *parent = nullptr);
  QColor Barva;

protected:
  void paintEvent(QPaintEvent *event) override;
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
  // Shows Fotografie again after they were replaced (a load).
  void ZobrazFotografie();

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
  QWidget *paFoto;
  QListWidget *lvFotografie;
  TFotografie Fotografie;

  // The colour table of the colour menus: Czech name and colour.
  struct TBarva {
    const char *Nazev;
    unsigned Rgb;
  };
  static const TBarva Barvy[16];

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
  QWidget *FLevaLinka;
  QWidget *FPravaLinka;
  QWidget *FPravitko = nullptr;
  IPravitkoPopisu *FPravitkoRozhrani = nullptr;
  QButtonGroup *FZarovnani;
  // The tool bar's buttons and separators in display order.
  QList<QWidget *> FTlacitka;
  // The last key or mouse input in the editor, for the page-count refresh.
  qint64 FPosledniVstup = 0;

  // ---- photo frames: the declarations of the photo frames' code follow here.
};

// The custom colours of the colour dialog from the settings text "BARVY"
// (lines "ColorA=BBGGRR" ... "ColorP=..." joined with ";"), and back. Colours
// missing from the text are white.
QList<QColor> VlastniBarvyZNastaveni(const QString &Text);
QString VlastniBarvyDoNastaveni(const QList<QColor> &Barvy);
