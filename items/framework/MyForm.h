#pragma once
// The base of every item window and of the report text windows: one item
// of the document shown as an MDI child of the main window. It gives them
// one lifecycle (the project tree disabled while an item window is open,
// closing stores, unless "Zavřít okno" on a changed window is told not to),
// the commit of the focused input before a price or preview, the keyboard
// of the item windows, the name check, the main page control's realignment
// and the text snippets of descriptions.
//
// A window class builds its controls in its constructor (member names as
// the layouts name them, object names too: the base finds "edNazev" and
// the main page control by them), then whoever creates it calls
// AfterConstruction once, which hooks them and runs FormCreate.

#include "decree/uTabulkyPorovnavaci.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "persistence/ItemStore.h"
#include "persistence/ItemWindow.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unNabidky.h"
#include "ui/controls/uUdalosti.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <QVector>
#include <QWidget>

#include <cstdint>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class TRichEditEx;

// What item windows need of the main window; the main window installs it
// (InstallItemWindowHost) and takes it back before it goes.
class THlavniOknoPolozek {
public:
  virtual ~THlavniOknoPolozek() = default;
  virtual QMdiArea *MDIArea() = 0;
  // Item windows open maximised (the main window's MaximalizovatOkna).
  virtual bool MaximalizovatOkna() const = 0;
  virtual void SetMaximalizovatOkna(bool Value) = 0;
  // The main window's information balloon at a screen point: shown after
  // Delay and hidden after Hide milliseconds.
  virtual void BalloonInfo(const QPoint &At, const QString &Title, const QString &Text, int Delay, int Hide) = 0;
  // Suspend and resume the redrawing of the MDI area; nested calls are
  // counted and the last EndUpdate repaints the area with all its children.
  virtual void BeginUpdate();
  virtual void EndUpdate();

private:
  int FUpdateCount = 0;
};
extern THlavniOknoPolozek *HlavniOknoPolozek;

// The installed host's redrawing suspended for the scope (nothing without a host).
class TPozastaveneKresleni {
public:
  TPozastaveneKresleni();
  ~TPozastaveneKresleni();
  TPozastaveneKresleni(const TPozastaveneKresleni &) = delete;
  TPozastaveneKresleni &operator=(const TPozastaveneKresleni &) = delete;

private:
  THlavniOknoPolozek *FHost;
};

// What item windows need of the project tree window; the tree installs it
// while it exists (null otherwise).
class IStromPolozek {
public:
  virtual ~IStromPolozek() = default;
  // Enables or disables the tree window with its commands that add, open,
  // copy, move and remove items (btLV, btParagraf, btObecna, btSkupina,
  // btUpravit, btKopie, btVzad, btVpred, btOdebrat).
  virtual void PovolPrikazy(bool Povolit) = 0;
  // The order number proposed for a new item; empty unless numbering is on.
  virtual QString DalsiVPoradi(bool AKorenovaPolozka) = 0;
  // The item the tree selects when it is rebuilt (AktualniPolozka).
  virtual void SetAktualniPolozka(int Position) = 0;
  // Whether the tree shows the item at Position under another node (inside
  // a group or a title-deed record); false for an item it does not show.
  virtual bool Vnorena(int Position) const = 0;
};
extern IStromPolozek *StromPolozek;

// Installs Host (null: none) and the active item window that
// CommitActiveItemInput commits.
void InstallItemWindowHost(THlavniOknoPolozek *Host);
// The current MDI child of the main window when it is an item window or a
// report text window (a TMyForm); null otherwise.
QWidget *AktivniOknoPolozky();

// The rows of the location index of land for a kind of main building. A
// value the program does not carry stays 0 here: the window needs the rows,
// and the valuation refuses the table when it is priced.
TPolePorovnavaci LandLocationIndexRows(int Kind);
// The guideline plot coefficients for Kind, all rows also where the decree's
// values are missing.
TPolePorovnavaci GuidelineLocationIndexRows(int Kind, bool Nezastaveny);

class TMyForm : public QWidget, public TDescribedItemWindow {
  Q_OBJECT
public:
  explicit TMyForm(QWidget *parent = nullptr);
  // FormDestroy: enables the project tree again.
  ~TMyForm() override;

  // Hooks the main page control and the name edit, sets the width of a
  // normal window to the report's text width, then runs FormCreate. Call
  // once, after the constructor of the window class.
  void AfterConstruction();

  // While true, ENTER is left to the focused control (the description
  // frame sets it while its font-size box has the focus).
  bool IgnorovatEnter = false;
  // 1 for the report text windows, 0 for item windows.
  int Tag = 0;
  // The form sees keys before the focused control (all item windows but
  // five set it).
  bool KeyPreview = true;
  // The market sample windows have a sizeable border; their main page
  // control is left where the layout puts it.
  bool SizeableBorder = false;
  // The class's own handlers of the main page control's change and of the
  // name edit's exit; the base runs them after its own handling. Set them
  // instead of connecting to the controls.
  TNotifyEvent PuvodniHlavniPCOnChange;
  TNotifyEvent PuvodniNazevOnExit;

  // The main page control: the first tab widget whose parent is the form;
  // null when there is none.
  QTabWidget *HlavniPC() const { return FHlavniPC; }
  // The name edit: the first line edit named "edNazev" (any case).
  QLineEdit *Nazev() const { return FNazev; }

  // IItemWindow; the store, load and reload run over the descriptor.
  int PoziceVSouboru() const override { return FPoziceVSouboru; }
  void SetPoziceVSouboru(int Position) override { FPoziceVSouboru = Position; }
  int VCastiPosudku() const override { return FVCastiPosudku; }
  void SetVCastiPosudku(int Section) override { FVCastiPosudku = Section; }
  // The registered descriptor of the window's class (by its class name).
  const TItemDescriptor *Descriptor() const override;
  QString NazevTridy() const override;
  void ZadostOAktualizaciUdaju() override;

  // The virtual operations, in slot order; the base does nothing.
  virtual void ZmenaVyhlasky();
  virtual void ZmenaMetodiky();
  virtual void ZmenaNastaveni();
  virtual void AktualizaceUdaju();
  virtual TDruhNemovitosti DruhNemovitosti();
  virtual bool UlozRealitniNabidku(TWWWServer AWWWServer, const QString &AURL);
  virtual bool UlozFotografiiNabidky(TWWWServer AWWWServer, const QString &AURL);

  // The read-only preview of the item's valuation text, after the focused
  // input is committed and the window stored; nothing when the input is refused.
  void Nahled();
  // The item's price; -1.0 when the focused input is refused (nothing is
  // stored then).
  double CenaPolozky();
  // Gives the focus to the name edit "edNazev" with its text selected, when it can take it.
  void VyberNazev();
  // The name of a new item into the name edit: the tree's next order number,
  // a blank and the window caption, trimmed; nothing without a project tree.
  void NavrhniNazev();

  // Pops up, at the mouse cursor, the menu of the snippets of item kind ID
  // for AOwner, which owns the menu and receives the chosen snippet at its
  // caret. Returns the menu; null when the store cannot be opened.
  QMenu *VytvorMenu(int ID, TRichEditEx *AOwner);
  // The click of a snippet menu entry: its data is the record number and
  // its menu belongs to the editor.
  void VlozZeZasobniku(QAction *Sender);
  // Inserts the text of snippet Record at Editor's caret (the clipboard is
  // left alone).
  void VlozSnippet(int Record, TRichEditEx *Editor);
  // Appends the automatic snippets of item kind ID to Editor, each as a
  // paragraph, in Czech order of their names.
  void VlozAutomaticky(int ID, TRichEditEx *Editor);

  // Whether a name begins with an order number ("1.", "12/3", "A.1", "b)", "[2]").
  static bool ZacinaPoradovymCislem(const QString &Name);
  // The name edit's check: trims the name; an empty name raises "Neplatný
  // název položky !"; a name without an order number gets the balloon.
  void KontrolaNazvu();

  // The location-index table whose first row (the kind of main building)
  // the window follows: a change of that row asks before it leaves the kind
  // the table was built for (InitTableID) and then has the table rebuilt or
  // re-initialised for the new kind once the change event has finished. A
  // table that already follows the window is left as it is.
  void NastavOnChangeHlavniStavby(TTabulkaPorovnavaci *AIndexPolohy);
  // The same for the location coefficients of the guideline values.
  void NastavOnChangeHlavniStavbyUrb(TTabulkaPorovnavaci *AKoeficienty);
  // The location index for kind AHlavniStavba: kinds below 5 and from 5 on
  // have different rows, so a change across 5 builds the table anew (and
  // follows its new first row), a change on the same side keeps the rows
  // and their entries and takes the kind's values. Then TableID and the
  // first row's choice are the kind. The posted form of a change runs it;
  // the index frame calls it directly.
  void UMZmenaHlavniStavby(int AHlavniStavba);
  // The location coefficients of the guideline values for AHlavniStavba,
  // always keeping the rows.
  void UMZmenaHlavniStavbyUrb(int AHlavniStavba);
  TTabulkaPorovnavaci *IndexPolohy() const { return FIndexPolohy; }
  TTabulkaPorovnavaci *Koeficienty() const { return FKoeficienty; }

  // "Zavřít okno" (Esc): a window whose data changed since it was filled
  // asks "Chcete uložit provedené změny položky ?": Yes closes it, which
  // stores it, No closes it without storing and leaves the item as the
  // window found it, Cancel keeps it open. An unchanged window closes.
  void ZavritOkno();
  // Whether the window would store other data than it held when it was
  // filled; false for a window never filled from its table.
  bool ZmenenoOdNacteni();

  // Shows the window as an MDI child at the top-left corner of Area, at the
  // size its controls need (a report text window at the size of the work
  // area), and then maximised when item windows open maximised, so that
  // restoring it gives that size; the child frees the window when it closes.
  QMdiSubWindow *ZobrazV(QMdiArea *Area);

protected:
  // The common part of creation; a class's own FormCreate calls it first:
  // disables the project tree (item windows only) and maximises an item
  // window when item windows open maximised.
  virtual void FormCreate();

  // FormCloseQuery (the focused input must let go) and FormClose (store,
  // record the item in the tree); an input that refuses or a store that
  // fails keeps the window open.
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

  // The tables besides the item's own that hold the window's data, by id
  // (the samples of the market windows); none in the base.
  virtual QVector<int> DalsiTabulky() const { return {}; }
  // The bytes of what the window stores, to tell whether it changed; the
  // item's table is the engine's current table again afterwards.
  virtual QByteArray UlozeneUdaje();
  // Makes the item's table the engine's current table (nothing without one).
  void OtevriTabulkuPolozky();

  // Whether the guideline location coefficients are those of undeveloped
  // land (the urbanised-land window's check box); false elsewhere.
  virtual bool NezastavenyPozemek() const { return false; }
  // The guideline location coefficients have taken another kind of main building.
  virtual void ZmenaKoeficientu() {}

  // Puts the main page control over the whole client area when the active
  // page holds a description frame, else at the left edge at most 632
  // pixels wide.
  void ZarovnejHlavniPC();

private:
  bool KeyDown(QWidget *Receiver, QKeyEvent *Event);
  void NazevExit();
  void HlavniPCChange();
  QMdiSubWindow *SubWindow() const;
  void ZavesHlavniStavbu(TTabulkaPorovnavaci *Tabulka, bool Urb);
  void ZmenaHlavniStavby(TTabulkaPorovnavaci *Tabulka, bool Urb, QObject *Sender);
  // What the window holds once it has been filled and has settled: what
  // it stores and the tables it found.
  void ZapamatujPuvodniStav();
  // Puts the item's tables back as the window found them and closes it
  // without storing.
  void ZavritBezUlozeni();
  void Zavri();

  bool FZmenNaTecku = false;
  QPointer<QTabWidget> FHlavniPC;
  QPointer<QLineEdit> FNazev;
  QPointer<TTabulkaPorovnavaci> FIndexPolohy;
  QPointer<TTabulkaPorovnavaci> FKoeficienty;
  int FPoziceVSouboru = -1;
  int FVCastiPosudku = 0;
  bool FTreeDisabled = false;
  // Whether the window's child in the work area is maximised: its own state
  // reads otherwise while the work area resizes it.
  bool FMaximalizovano = false;
  // Filled from its table: what it stored then, its tables then (the
  // item's own under FIdTabulky) and its further tables.
  bool FPuvodniStav = false;
  QByteArray FPuvodniUdaje;
  TTableSnapshot FPuvodniTabulky;
  int FIdTabulky = 0;
  QVector<int> FPuvodniDalsi;
  // Closing without storing.
  bool FBezUlozeni = false;
};
