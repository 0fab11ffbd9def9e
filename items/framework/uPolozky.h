#pragma once
// The project window: the items of the current section as a tree (groups and
// title-deed records hold their members, an item hangs under every item that
// refers to it), the report's text parts in two short lists beside it, and a
// status line with the item count and, when prices are shown, the total.

#include "items/framework/MyForm.h"

#include <QListWidget>
#include <QString>
#include <QTreeWidget>
#include <QVector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSplitter;
class QStatusBar;
class TRichEditEx;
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

class TPolozky : public QWidget, public TStromPolozek {
  Q_OBJECT
public:
  // Installs itself as the tree the item windows ask (StromPolozek).
  explicit TPolozky(QWidget *parent = nullptr);
  ~TPolozky() override;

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

  // TStromPolozek.
  void PovolPrikazy(bool Povolit) override;
  QString DalsiVPoradi(bool AKorenovaPolozka) override;
  void SetAktualniPolozka(int Position) override { AktualniPolozka = Position; }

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
  bool JeKontejner(const QTreeWidgetItem *Node) const;

  QVector<TNodeInfo> FNodeInfo;
  QWidget *FAktivniKontejner = nullptr;
  bool FCeny = false;
  bool FZavirat = false;
  double FCelkem = 0;
};

// The program's project window while it exists; null otherwise.
extern TPolozky *Polozky;
