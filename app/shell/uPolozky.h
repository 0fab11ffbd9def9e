#pragma once
// The project window: the items of the current section as a tree (groups and
// title-deed records hold their members, an item hangs under every item that
// refers to it), the report's text parts in two short lists beside it, and a
// status line with the item count and, when prices are shown, the total.
// From it items are opened, added, copied, moved, removed and pasted (the
// commands), each window through the item window factory VytvorOkno, the
// only place that knows which window class edits which item kind.

#include "items/framework/MyForm.h"
#include "storage/document/uRozhraniOken.h"

#include <QListWidget>
#include <QString>
#include <QTreeWidget>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class TRichEditEx;
class TStringList;
class TVAIOEngine;
class QToolButton;

// One entry of the tree or of a text-part list, in the order they were made.
struct TNodeInfo {
  int PoziceVSouboru = -1;
  int IDPolozky = 0;
  int DBIDPolozky = -1;
  bool JePlatna = false;
  bool JeAktivni = false;
  bool JeKorenova = false;
  QString Cena; // drawn at the row's right edge; empty unless prices are shown
};

class TPolozky : public QWidget, public IStromPolozek, public IProjectTreeWindow {
  Q_OBJECT
public:
  // The data of the entry "Vlastnosti projektu" of the introduction list.
  static constexpr int kVlastnostiProjektu = -1024;

  // Installs itself as the tree the item windows ask (StromPolozek).
  explicit TPolozky(QWidget *parent = nullptr);
  ~TPolozky() override;

  // Activation: the tree of the current section is rebuilt (so closing an
  // item window shows and selects what it stored) and the active list gets
  // the focus.
  void FormActivate();

  // Rebuilds the window for section AOddilID; nothing while no document is open.
  void AktualizujPolozky(int AOddilID, bool ACenyPolozek);
  int PocetPolozek() const;
  // The position and name of the selected entry of the active list; -1 when
  // none, -1024 for "Vlastnosti projektu". APouzeDatove: only the tree counts.
  int ZjistiVybranouPolozku(bool APouzeDatove, QString &ANazev) const;
  QTreeWidgetItem *NajdiPolozku(int APoziceVSouboru) const;
  // Selects the first node of the item with table id AIDPolozky; its absolute index or -1.
  int VyberPolozku(int AIDPolozky);
  int ZjistiNodeInfoIndex(int APoziceVSouboru) const;
  int GetNodeID(int AData) const;
  QString CtiCenuUzlu(int AData) const;
  bool ExistujePolozkaDleAdresy(int AAdresa) const;
  bool ExistujePolozkaDleID(int AIDPolozky) const;
  bool ExistujePolozkaDleTypu(int ATypPolozky) const;
  // The nearest group or title-deed record at or above ANode (from the last node when null).
  QTreeWidgetItem *NajdiAktualniLVneboSkupinu(QTreeWidgetItem *ANode) const;
  // Selects the next node whose name contains the search text, wrapping once.
  void HledejPolozku();

  // Closes the window as the program does it (the user cannot).
  void Zavri();

  // IStromPolozek.
  void PovolPrikazy(bool Povolit) override;
  QString DalsiVPoradi(bool AKorenovaPolozka) override;
  void SetAktualniPolozka(int Position) override { AktualniPolozka = Position; }
  bool Vnorena(int Position) const override;

  // IProjectTreeWindow: the tree as the price entry points walk it.
  void RebuildWithoutPrices(int SectionId) override;
  // The nodes in tree order, each with its parent and depth.
  QVector<TPolozkaStromu> Nodes() const override;

  // ---- the item window factory (uPolozkyOkna.cpp)

  // The window for item kind ID, shown as a child of the main window's MDI
  // area with its name edit focused; Kde is the item's table position (0 for
  // a new item). Null when the kind opens no window: a message was shown, or
  // the kind has none. It neither reads nor writes the item's table.
  QWidget *VytvorOkno(int ID, int Kde);
  // The three ways a window is filled. Each returns the window, null when
  // none opened; a fill that fails closes the window unstored and raises.
  // The item at table position P.
  QWidget *OtevriPolozku(int P);
  // A new item of kind Druh in the current section: its table is created
  // with the window's defaults and becomes AktualniPolozka.
  QWidget *NovaPolozka(int Druh);
  // The copy whose tables were just made, at P: " - kopie" ends its name.
  QWidget *OtevriKopii(int P);

  // ---- commands (uPolozkyPrikazy.cpp; opening beside the factory, the menus,
  // dragging and the clipboard in uPolozkyUpravy.cpp); they raise the
  // messages the user sees

  // Captions and visibility of the command buttons for the document type and
  // the number of sections; their layout for a broker's expert opinion.
  void NastavTlacitka();
  void ViditelnostKomponent();

  void btParagrafClick();
  void btSkupinaClick();
  void btObecnaClick();
  void btLVClick();
  void btUpravitClick();
  void btKopieClick();
  void btOdebratClick();
  void btVzadClick();
  void btVpredClick();

  // Before the popup menus show: visibility, enabling and the tags (data) of their entries.
  void pmPolozkyPopup();
  void pmUvodZaverPopup();
  void meVyraditClick();
  void meZaraditClick();
  void meOdcitatClick();
  void mePricitatClick();
  void meKopirovatClick();
  void meVlozitClick();
  void meZmenaK5Click();
  void meZmenaPodiluClick();
  void meIndexyClick();
  void meZmenitTitulekClick();

  // The item at APozice with everything it refers to or contains onto the clipboard.
  void PolozkaDoSchranky(int APozice);
  // The clipboard's item into the current section, converted to its decree.
  void PolozkaZeSchranky();

  // Dragging with ALT into a group or title-deed record. Mouse down on Node:
  // true when it becomes the dragged node (FDragNode).
  bool ListBoxMouseDown(QTreeWidgetItem *Node, Qt::KeyboardModifiers Modifiers);
  // Whether the dragged node may be dropped on Target.
  bool ListBoxDragOver(const QTreeWidgetItem *Target) const;
  // Moves the dragged item (and, for an item, what it refers to) into Target.
  void ListBoxDragDrop(QTreeWidgetItem *Target);
  QTreeWidgetItem *DragNode() const { return FDragNode; }

  const QVector<TNodeInfo> &NodeInfo() const { return FNodeInfo; }
  int AktualniPolozka = -1;

  QTreeWidget *ListBox;
  QListWidget *lvUvod;
  QListWidget *lvZaver;
  QLineEdit *edHledej;
  QToolButton *sbHledej;
  QLabel *paNezarazeno;
  QLabel *imSouborPoskozen;
  QStatusBar *sbPolozky;
  QSplitter *spPolozky;
  QWidget *paLegendaOddilu;
  TRichEditEx *reLegendaOddilu;

  QWidget *paTlacitka;
  QPushButton *btLV;
  QPushButton *btParagraf;
  QPushButton *btSkupina;
  QPushButton *btObecna;
  QPushButton *btUpravit;
  QPushButton *btKopie;
  QPushButton *btVzad;
  QPushButton *btVpred;
  QPushButton *btOdebrat;

  QMenu *pmPolozky;
  QAction *meVyradit;
  QAction *meZaradit;
  QAction *meOdcitat;
  QAction *mePricitat;
  QAction *meKopirovat;
  QAction *meVlozit;
  QAction *meHromadne;
  QAction *meZmenaK5;
  QAction *meZmenaPodilu;
  QAction *meIndexy;
  QMenu *pmUvodZaver;
  QAction *meZmenitTitulek;

  // Wide enough for the item list to show names of about fifty characters.
  QSize sizeHint() const override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  // The user cannot close the window; the program does (Zavri).
  void closeEvent(QCloseEvent *Event) override;

private:
  void NaplnSeznam(QListWidget *List, const QList<int> &Druhy, const QVector<int> &Pozice, bool SVlastnostmi);
  void SestavStromPolozek(int AOddilID, const QVector<int> &Rodice, const QVector<int> &Deti);
  void SpoctiCeny();
  void AktivujSeznam(QWidget *List);
  // Clears the highlight of every list but the active one.
  void ZvyrazniAktivniSeznam();
  bool JeKontejner(const QTreeWidgetItem *Node) const;

  // uPolozkyPrikazy.cpp
  void VytvorPrikazy();
  // The keys of the lists and the mouse of the tree that run commands; true when handled.
  bool UdalostPrikazu(QObject *Watched, QEvent *Event);
  // Runs a command as the program's default handler would: a raised message is shown.
  static void Proved(const std::function<void()> &Prikaz);
  // Whether a window other than this one is open in the main window.
  bool JineOknoOtevreno() const;
  void PridejPolozku(int Druh, bool DoKontejneru);
  void ZkopirujDoOddilu(int Pozice, int Oddil);
  // Every new table of a copy or paste converted from ZdrojovyPredpis to the
  // decree in force; the positions follow tables that moved.
  static void PrevedNaPredpis(TStringList &Nove, int ZdrojovyPredpis);
  void PrejdiNaOddil(int Posun);

  // uPolozkyUpravy.cpp
  void VytvorNabidky();
  // The question "Opravdu chcete položku "name"" + Otazka about the item at
  // Entry's tag; on Yes Zmena writes into its table and the tree is rebuilt.
  void ZmenPolozku(const QAction *Entry, const QString &Otazka, const std::function<void(TVAIOEngine &)> &Zmena);
  // Zmena writes into the table of every selected tree node; it returns
  // whether it wrote. The tree is rebuilt afterwards.
  void ZmenVybrane(const std::function<bool(TVAIOEngine &)> &Zmena);
  // Value and Text under Ident in every selected item that holds Ident as a number.
  void ZapisCisloVybranym(int Ident, double Hodnota, const QString &Text);
  // Asks for a number in an input box; false when cancelled or invalid.
  bool ZadejCislo(const QString &Titulek, const QString &Vyzva, QString &Text, double &Hodnota);
  bool UdalostTazeni(QEvent *Event);

  QVector<TNodeInfo> FNodeInfo;
  QWidget *FAktivniKontejner = nullptr;
  QString FTitulek;
  QTreeWidgetItem *FDragNode = nullptr;
  bool FCeny = false;
  bool FZavirat = false;
  double FCelkem = 0;
};

// The program's project window while it exists; null otherwise.
extern TPolozky *Polozky;
