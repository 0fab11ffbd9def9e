/*
 * Keeps the members of a container as table ids in Polozky and shows them beside the free items of
 * the section in two trees. Each node carries its table id, which ties a tree to the array and
 * lets a selection survive a rebuild. A button moves one node and then changes the array to match,
 * while ZobrazPolozky rebuilds both trees from the document and the array. Loading fills only the
 * array, so the trees show a loaded list once ZobrazPolozky has run.
 */
#include "items/summary/uKontejner.h"

#include "items/framework/uFormular.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uInfoPanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TUzel {
  QString Text;
  int ID;
};

QTreeWidget *NovyStrom(const char *Name) {
  auto *tree = new QTreeWidget;
  tree->setObjectName(QString::fromLatin1(Name));
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
  tree->setFrameShape(QFrame::NoFrame);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long name scrolls rather than being cut short.
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The only column is also the last one, and stretching it would override the resize to contents.
  tree->header()->setStretchLastSection(false);
  return tree;
}

int IDUzlu(const QTreeWidgetItem *Node) { return Node->data(0, Qt::UserRole).toInt(); }

// The selected node; null when none.
QTreeWidgetItem *Vybrany(const QTreeWidget &Tree) {
  // The current item of a tree need not be selected, so both are tested.
  QTreeWidgetItem *node = Tree.currentItem();
  return node && node->isSelected() ? node : nullptr;
}

QTreeWidgetItem *NovyUzel(QTreeWidget &Tree, const QString &Text, int ID) {
  auto *node = new QTreeWidgetItem(&Tree);
  node->setText(0, Text);
  node->setData(0, Qt::UserRole, ID);
  node->setIcon(0, Tree.style()->standardIcon(QStyle::SP_FileIcon));
  return node;
}

void SeradPrirozene(QVector<TUzel> &Nodes) {
  std::stable_sort(Nodes.begin(), Nodes.end(),
                   [](const TUzel &a, const TUzel &b) { return NaturalCompare(a.Text, b.Text) < 0; });
}

// Replaces the nodes of Tree, in natural order, and selects the one with
// table id Selected when it is among them.
void Napln(QTreeWidget &Tree, QVector<TUzel> Nodes, int Selected) {
  // Nodes is the function's own copy, so sorting it leaves the caller's list alone.
  SeradPrirozene(Nodes);
  // Clearing deletes the old nodes and the selection with them. If no new node has the id
  // Selected, the tree ends up with nothing selected.
  Tree.clear();
  for (const TUzel &n : Nodes) {
    QTreeWidgetItem *node = NovyUzel(Tree, n.Text, n.ID);
    if (n.ID == Selected)
      Tree.setCurrentItem(node);
  }
}

// Sorts the nodes naturally, keeping the selection.
void Serad(QTreeWidget &Tree) {
  const QTreeWidgetItem *selected = Vybrany(Tree);
  QVector<TUzel> nodes;
  for (int i = 0; i < Tree.topLevelItemCount(); ++i)
    nodes.append({Tree.topLevelItem(i)->text(0), IDUzlu(Tree.topLevelItem(i))});
  // The nodes are rebuilt, not moved, so the selection is passed on as an id. It is read while the
  // arguments are evaluated, before Napln deletes the node that selected points to.
  Napln(Tree, nodes, selected ? IDUzlu(selected) : -1);
}

// Moves the selected node of From into To, in natural order; its table id.
// Without a selected node raises Message.
int Presun(QTreeWidget &From, QTreeWidget &To, const QString &Message) {
  QTreeWidgetItem *node = Vybrany(From);
  if (!node)
    throw Exception(Message);
  // Past this point a node is certain. The exception above leaves both trees untouched, and the
  // callers never get to change the member array.
  const int id = IDUzlu(node);
  NovyUzel(To, node->text(0), id);
  Serad(To);
  // Deleting a tree item also takes it out of its tree. It comes last because the text of the copy
  // is read from it.
  delete node;
  return id;
}

} // namespace

TKontejner::TKontejner(const QString &Caption, const TTexty &Texty, QWidget *parent)
    : TOknoPolozkyOceneni(Caption, parent), FTexty(Texty) {
  tcPolozky = Vytvor<QTabWidget>("tcPolozky");
  paPolozky = Vytvor<QWidget>("paPolozky");
  tcPolozky->addTab(paPolozky, Texty.Zalozka);

  laZdroj = new QLabel(QStringLiteral("Volné položky k zařazení"));
  tvZdroj = NovyStrom("tvZdroj");
  tvCil = NovyStrom("tvCil");
  laPocetPolozek = new QLabel(Texty.Pocet);
  laPocet = Vytvor<QLabel>("laPocet", QStringLiteral("0"));
  btPridat = Vytvor<QPushButton>("btPridat", Texty.Pridat);
  btOdebrat = Vytvor<QPushButton>("btOdebrat", Texty.Odebrat);
  ipInformace = Vytvor<TInfoPanel>("ipInformace");
  ipInformace->SetCaption(Texty.Informace);
  ipInformace->setFixedHeight(40);

  auto *tlacitka = new QVBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(btPridat);
  tlacitka->addWidget(btOdebrat);
  tlacitka->addStretch();
  TRadkyFormulare f(paPolozky);
  f.Radek({laZdroj, TBunka::Mezera(), Vedle({laPocetPolozek, laPocet})})
      .Radek({tvZdroj, tlacitka, tvCil})
      .Radek({{ipInformace, 3}});
  QGridLayout *grid = f.Mrizka();
  // The information panel's top stays 44 pixels above the panel's bottom.
  grid->setContentsMargins(6, 6, 6, 4);
  // Columns 0 and 2 hold the trees and share the spare width equally; the buttons between them
  // keep their own width.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);

  connect(btPridat, &QPushButton::clicked, this, Akce([this] { btPridatClick(); }));
  connect(btOdebrat, &QPushButton::clicked, this, Akce([this] { btOdebratClick(); }));
}

void TKontejner::PridejPolozku(int ID) {
  // Only the used part is searched. Beyond it lie zeros from growing or ids left by removals,
  // which must not count as members.
  if (std::find(Polozky.cbegin(), Polozky.cbegin() + PocetPolozek, ID) != Polozky.cbegin() + PocetPolozek)
    return;
  // With 256 of 256 entries used the array grows to 512 and the new id goes to index 256.
  if (PocetPolozek == Polozky.size())
    Polozky.resize(Polozky.size() + kPrirustek);
  Polozky[PocetPolozek++] = ID;
}

void TKontejner::OdeberPolozku(int ID) {
  const auto end = Polozky.begin() + PocetPolozek;
  const auto it = std::find(Polozky.begin(), end, ID);
  if (it == end)
    return;
  // Closes the gap and keeps the order: removing 205 from {101, 205, 7} leaves {101, 7, 7} with a
  // count of 2, the last entry being unused.
  std::move(it + 1, end, it);
  --PocetPolozek;
}

void TKontejner::ZobrazPolozky() {
  const TBusyCursor busy;
  TVAIOEngine &engine = DM->IOEngine;
  const int pozice = PoziceVSouboru();

  tvZdroj->setUpdatesEnabled(false);
  // The selection is noted as an id because clear() destroys the node.
  const QTreeWidgetItem *zdroj = Vybrany(*tvZdroj);
  const int vybranyZdroj = zdroj ? IDUzlu(zdroj) : -1;
  tvZdroj->clear();
  TStringList pary;
  BuildSectionItemTree(pary, ActiveSectionId);
  TPolePolozek zavisle;
  FindDependentItems(pozice, ActiveSectionId, zavisle);
  QVector<TUzel> volne;
  // The list comes in pairs, the parent's table at an even index and the child's at the next one.
  // A parent of 0 marks a top-level item, the only sort offered.
  for (int i = 0; i + 1 < pary.Count(); i += 2) {
    const int dite = pary.Objects(i + 1);
    // An item that depends on this container may not become its member, as the container would
    // then depend on itself.
    if (pary.Objects(i) != 0 || std::find(zavisle.cbegin(), zavisle.cend(), dite) != zavisle.cend())
      continue;
    int druh = 0;
    int id = -1;
    QString nazev;
    ReadItemHeader(dite, druh, nazev, id);
    if (druh == kTitleDeedKind || IsTextPartKind(druh) || IsMarketSampleKind(druh))
      continue;
    // The node gets the table id and not the position dite, because a table can move within the
    // document while its id still finds it.
    volne.append({nazev, id});
  }
  Napln(*tvZdroj, volne, vybranyZdroj);
  tvZdroj->setUpdatesEnabled(true);

  tvCil->setUpdatesEnabled(false);
  const QTreeWidgetItem *cil = Vybrany(*tvCil);
  const int vybranyCil = cil ? IDUzlu(cil) : -1;
  TStringList odkazovane;
  // A new container has no table yet, and so nothing its members refer to.
  if (pozice > 0)
    CollectContainerReferences(odkazovane, pozice, true);
  QVector<TUzel> clenove;
  for (int k = 0; k < PocetPolozek; ++k) {
    const int clen = engine.FindTableByID(Polozky[k]);
    // A member that has no table or is referred to by another member is left out of the tree but
    // stays in Polozky, and so is still stored. The references are compared by table position, not
    // by id.
    if (clen <= 0 || odkazovane.IndexOfObject(clen) >= 0)
      continue;
    QString nazev;
    ReadItemName(clen, nazev);
    clenove.append({nazev, Polozky[k]});
  }
  Napln(*tvCil, clenove, vybranyCil);
  tvCil->setUpdatesEnabled(true);
  // Counts the nodes shown, which can be fewer than PocetPolozek: of five members, one without a
  // table and one referred to by another leave 3.
  laPocet->setText(QString::number(tvCil->topLevelItemCount()));
}

void TKontejner::btPridatClick() {
  // Presun runs first and raises when nothing is selected, so the array changes only together with
  // the trees.
  PridejPolozku(Presun(*tvZdroj, *tvCil, FTexty.NeniKZarazeni));
  laPocet->setText(QString::number(tvCil->topLevelItemCount()));
}

void TKontejner::btOdebratClick() {
  OdeberPolozku(Presun(*tvCil, *tvZdroj, FTexty.NeniKVyrazeni));
  laPocet->setText(QString::number(tvCil->topLevelItemCount()));
}

QString TKontejner::TextSlovniRekapitulace() {
  if (CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu)
    return QStringLiteral("V ocenění udádět samostatnou slovní rekapitulaci se zaokrouhlením");
  return QStringLiteral("V ocenění udádět samostatnou slovní rekapitulaci");
}

void TKontejner::ZapisPolozky(TVAIOEngine &Engine) const {
  TStringList list;
  // Stops at PocetPolozek so that the unused tail of the array is not stored as members.
  for (int k = 0; k < PocetPolozek; ++k)
    list.AddObject(QString(), Polozky[k]);
  WriteStringsToTable(Engine, kItemReferencesIdent, list, -1);
}

void TKontejner::NactiPolozky(TVAIOEngine &Engine) {
  TStringList list;
  ReadStringsFromTable(Engine, kItemReferencesIdent, list);
  // The array becomes exactly as long as the list, so it counts as full. After loading 3 members,
  // adding a fourth makes it 259 entries long.
  Polozky.resize(list.Count());
  for (int k = 0; k < list.Count(); ++k)
    Polozky[k] = list.Objects(k);
  PocetPolozek = list.Count();
}

bool TKontejner::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == tvZdroj || Watched == tvCil) {
    if (Event->type() == QEvent::FocusIn)
      KeyPreview = false;
    else if (Event->type() == QEvent::FocusOut)
      KeyPreview = true;
  }
  // Switching the key preview is a side effect only; the base filter still sees the event and
  // decides whether it is consumed.
  return TOknoPolozkyOceneni::eventFilter(Watched, Event);
}
