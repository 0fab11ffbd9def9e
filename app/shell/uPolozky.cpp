/*
 * Builds and runs the project window: a tree of items between two icon lists, with a section
 * legend, a search box and a status bar. AktualizujPolozky drives a refresh: it reads parent and
 * child file positions as flat pairs, then fills the left list, the tree and the right list from
 * them. An item's file position, kept under Qt::UserRole, links its visible row to its FNodeInfo
 * record, where kind, database ID and price text are looked up. FAktivniKontejner names the list
 * whose selection counts, with null standing for the tree. The window closes only through Zavri.
 */
#include "app/shell/uPolozky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include "storage/helpers/unAktualniOddil.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplitter>
#include <QTreeWidgetItemIterator>

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// Points to the window constructed last; the destructor resets it only if it still points to the
// object being destroyed.
TPolozky *Polozky = nullptr;

namespace {

// The price text of a row, drawn over the row's right end on the window
// background so that a long name is cut off by it.
class TCenaDelegate final : public QStyledItemDelegate {
public:
  // The window becomes the QObject parent and so deletes the delegate; setItemDelegate does not
  // take ownership.
  explicit TCenaDelegate(TPolozky &Okno) : QStyledItemDelegate(&Okno), FOkno(Okno) {}
  void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override {
    QStyledItemDelegate::paint(Painter, Option, Index);
    // The text is empty for rows without a computed price, and such rows keep the plain look
    // painted above.
    QString cena = FOkno.CtiCenuUzlu(Index.data(Qt::UserRole).toInt());
    if (cena.isEmpty())
      return;
    const QRect row = Option.rect.adjusted(0, 1, 0, 0);
    const QFontMetrics fm(Option.font);
    QStyleOptionViewItem text = Option;
    initStyleOption(&text, Index);
    // Where the name ends: icon, 8 pixels of gap, then the text. With left 20, icon 16 and a 100
    // pixel name it ends at 144; a 70 pixel price in a row ending at 200 would start at 130, so it
    // gets the "... " prefix.
    const int nameEnd = row.left() + Option.decorationSize.width() + 8 + fm.horizontalAdvance(text.text);
    if (row.right() - fm.horizontalAdvance(cena) < nameEnd)
      cena = QStringLiteral("... ") + cena;
    // The box is measured after the prefix was added, so it covers the dots too, and it never
    // starts left of the row.
    QRect box = row;
    box.setLeft(qMax(row.left(), row.right() - fm.horizontalAdvance(cena)));
    Painter->fillRect(box, FOkno.palette().window());
    Painter->setPen(FOkno.palette().windowText().color());
    Painter->drawText(row, Qt::AlignRight | Qt::AlignTop, cena);
  }

private:
  TPolozky &FOkno;
};

QIcon Ikona(int Index) {
  // The program's icon list is not in this build; a coloured square per index
  // keeps kinds apart.
  static QHash<int, QIcon> cache;
  // Each index is drawn once; later calls return the cached icon, which matters because every
  // refresh asks for an icon per row.
  auto it = cache.find(Index);
  if (it != cache.end())
    return *it;
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  // The hue steps by 47 degrees: index 21 gives 987 % 360 = 267. As 47 and 360 share no factor,
  // indexes 0 to 359 all get different hues.
  g.setBrush(QColor::fromHsv((Index * 47) % 360, 140, 220));
  g.setPen(Qt::darkGray);
  g.drawRect(1, 1, 13, 13);
  return *cache.insert(Index, QIcon(p));
}

int IkonaPolozky(int Kind, int Sign, bool Platna, bool Aktivni) {
  int icon = 0;
  if (Kind == kGroupKind)
    icon = 21;
  else if (Kind == kTitleDeedKind)
    icon = 57;
  else if (CurrentSection().Metodika == dpMajetekStatu) {
    if (IsComparisonItemKind(Kind))
      icon = 51;
    else if (IsIncomeItemKind(Kind))
      icon = 52;
    else if (IsCostItemKind(Kind))
      icon = 53;
  }
  // The tests from here on overwrite the icon chosen by kind, and the last match wins: inactive
  // beats not allowed, which beats a negative sign. An inactive group with a negative sign
  // therefore gets 12.
  if (Sign < 0)
    icon = 11;
  if (!Platna)
    icon = 40;
  if (!Aktivni)
    icon = 12;
  return icon;
}

// All nodes in tree order.
QList<QTreeWidgetItem *> VsechnyUzly(const QTreeWidget *Tree) {
  // A parent comes before its children, and collapsed branches are included. The const_cast is
  // there because the iterator takes a non-const tree; nothing is changed through it.
  QList<QTreeWidgetItem *> out;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(Tree)); *it; ++it)
    out << *it;
  return out;
}

} // namespace

TPolozky::TPolozky(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Polozky"));
  setWindowTitle(QStringLiteral("Projekt ocenění"));
  setMinimumSize(500, 510);

  lvUvod = new QListWidget(this);
  lvZaver = new QListWidget(this);
  for (QListWidget *l : {lvUvod, lvZaver}) {
    l->setViewMode(QListView::IconMode);
    l->setMovement(QListView::Static);
    l->setWordWrap(true);
    l->setIconSize(QSize(24, 24));
    l->setFixedWidth(96);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter see the focus arriving in the list, which is how the list becomes the
    // active one.
    l->installEventFilter(this);
  }
  lvUvod->setObjectName(QStringLiteral("lvUvod"));
  lvZaver->setObjectName(QStringLiteral("lvZaver"));

  ListBox = new QTreeWidget(this);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  ListBox->setHeaderHidden(true);
  ListBox->setIconSize(QSize(16, 16));
  ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows stay in insertion order while the tree is being filled; SestavStromPolozek sorts once at
  // the end.
  ListBox->setSortingEnabled(false);
  ListBox->setItemDelegate(new TCenaDelegate(*this));
  ListBox->installEventFilter(this);

  edHledej = new QLineEdit(this);
  edHledej->setObjectName(QStringLiteral("edHledej"));
  sbHledej = new QToolButton(this);
  sbHledej->setObjectName(QStringLiteral("sbHledej"));
  sbHledej->setText(QStringLiteral("Hledat"));
  sbHledej->setToolTip(QStringLiteral("Hledat název položky"));
  connect(sbHledej, &QToolButton::clicked, this, &TPolozky::HledejPolozku);
  connect(edHledej, &QLineEdit::returnPressed, this, &TPolozky::HledejPolozku);

  paNezarazeno = new QLabel(this);
  paNezarazeno->setPixmap(style()->standardIcon(QStyle::SP_BrowserStop).pixmap(32));
  paNezarazeno->setToolTip(QStringLiteral("Tento oddíl je dočasně vyřazen z ocenění !"));
  paNezarazeno->hide();
  imSouborPoskozen = new QLabel(this);
  imSouborPoskozen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
  imSouborPoskozen->setToolTip(QStringLiteral("Soubor projektu je poškozen !"));
  imSouborPoskozen->hide();

  sbPolozky = new QStatusBar(this);
  sbPolozky->setObjectName(QStringLiteral("sbPolozky"));
  sbPolozky->setSizeGripEnabled(false);

  auto *hledani = new QHBoxLayout;
  hledani->addWidget(edHledej, 1);
  hledani->addWidget(sbHledej);
  hledani->addWidget(paNezarazeno);
  hledani->addWidget(imSouborPoskozen);
  auto *stred = new QVBoxLayout;
  stred->addWidget(ListBox, 1);
  stred->addLayout(hledani);
  // Keep this ahead of the row layout below, which takes in paTlacitka; the constructor body
  // itself does not create that widget.
  VytvorPrikazy();
  auto *seznamy = new QHBoxLayout;
  seznamy->addWidget(lvUvod);
  seznamy->addLayout(stred, 1);
  seznamy->addWidget(lvZaver);
  seznamy->addWidget(paTlacitka);
  auto *paSeznamPolozek = new QWidget(this);
  paSeznamPolozek->setLayout(seznamy);
  seznamy->setContentsMargins(0, 0, 0, 0);
  paLegendaOddilu = new QWidget(this);
  reLegendaOddilu = new TRichEditEx(paLegendaOddilu);
  reLegendaOddilu->setObjectName(QStringLiteral("reLegendaOddilu"));
  reLegendaOddilu->setReadOnly(true);
  reLegendaOddilu->setLineWrapMode(QTextEdit::NoWrap);
  reLegendaOddilu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  InitDescriptionEditor(*reLegendaOddilu);
  connect(reLegendaOddilu, &TRichEditEx::OnURLClick, this, [](const QString &url) { OpenLinkInBrowser(url); });
  auto *legenda = new QVBoxLayout(paLegendaOddilu);
  legenda->setContentsMargins(0, 0, 0, 0);
  legenda->addWidget(reLegendaOddilu);
  spPolozky = new QSplitter(Qt::Vertical, this);
  spPolozky->addWidget(paSeznamPolozek);
  spPolozky->addWidget(paLegendaOddilu);
  // The user can drag the legend down to nothing, but not the lists; extra height goes to the
  // lists as well.
  spPolozky->setCollapsible(0, false);
  spPolozky->setStretchFactor(0, 1);
  // The lists keep more than 385 pixels whatever the legend's height.
  paSeznamPolozek->setMinimumHeight(386);
  paLegendaOddilu->hide();

  auto *okno = new QVBoxLayout(this);
  okno->setContentsMargins(2, 2, 2, 0);
  okno->addWidget(spPolozky, 1);
  okno->addWidget(sbPolozky);

  NastavTlacitka();
  ViditelnostKomponent();
  Polozky = this;
  StromPolozek = this;
}

// Widens the default hint so that a name of about 50 average characters fits. With 7 pixel
// characters, a 16 pixel icon, 20 of indentation and a 16 pixel scroll bar the tree wants 402; if
// its own hint is 256, the window gains 146. It is never narrowed.
QSize TPolozky::sizeHint() const {
  constexpr int kZnakuNazvu = 50;
  QSize hint = QWidget::sizeHint();
  const int seznam = ListBox->fontMetrics().averageCharWidth() * kZnakuNazvu + ListBox->iconSize().width() +
                     ListBox->indentation() + ListBox->verticalScrollBar()->sizeHint().width();
  hint.rwidth() += std::max(0, seznam - ListBox->sizeHint().width());
  return hint;
}

// Each global is cleared only if it still points here, so destroying an old window does not
// disconnect a newer one.
TPolozky::~TPolozky() {
  if (Polozky == this)
    Polozky = nullptr;
  if (StromPolozek == this)
    StromPolozek = nullptr;
  if (ProjectTreeWindow == this)
    ProjectTreeWindow = nullptr;
}

// Rereads the section and refills the whole window. Does nothing while no document is open; that
// test comes before the wait cursor, since each override needs its matching restore.
void TPolozky::AktualizujPolozky(int AOddilID, bool ACenyPolozek) {
  if (!DocumentOpen)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Prices need both the caller's request and the setting "CENY" equal to "A"; without a stored
  // setting they are off.
  FCeny = ACenyPolozek && ReadSettingsString(QStringLiteral("CENY"), QStringLiteral("N")) == QLatin1String("A");

  // An item chosen for the tree (just closed, added or copied) is what the
  // user works on next: the tree becomes the active list.
  if (AktualniPolozka >= 0)
    FAktivniKontejner = ListBox;
  TStringList pairs;
  // A failed read only shows the damage icon; the window is still filled with whatever pairs were
  // delivered.
  imSouborPoskozen->setVisible(!BuildSectionItemTree(pairs, AOddilID));
  QVector<int> rodice, deti;
  // Even entries are parents, odd ones their children: positions 100, 200, 200, 300 give rodice
  // {100, 200} and deti {200, 300}. An unpaired last entry is dropped.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    rodice << pairs.Objects(i);
    deti << pairs.Objects(i + 1);
  }
  // Must come before the three fills below, because each of them appends its own records.
  FNodeInfo.clear();
  FNodeInfo.reserve(256);

  const bool makler = IsBrokerDocument(CurrentSection());
  NaplnSeznam(lvUvod,
              makler ? QList<int>{kOpinionIntroductionKind}
                     : QList<int>{kIntroductionKind, kFindingsKind, kMarketAnalysisKind, kSectionIntroductionKind},
              deti, true);
  SestavStromPolozek(AOddilID, rodice, deti);
  NaplnSeznam(
      lvZaver,
      makler ? QList<int>{kOpinionClosingKind, kAnnexesKind, kWorkingNotesKind}
             : QList<int>{kSectionClosingKind, kReportClosingKind, kExpertClauseKind, kAnnexesKind, kWorkingNotesKind},
      deti, false);

  QString titulek = makler ? QStringLiteral("Odborné vyjádření") : QStringLiteral("Projekt ocenění");
  // The section is named only if there are several. The index counts from zero, so the second of
  // three is shown as (2/3).
  if (SectionCount() > 1) {
    QString jmeno;
    SectionNameById(AOddilID, jmeno);
    titulek +=
        QStringLiteral(" - oddíl \"%1\" (%2/%3)").arg(jmeno).arg(SectionIndexById(AOddilID) + 1).arg(SectionCount());
  }
  setWindowTitle(titulek);

  QString stav;
  // FCelkem is ready only after SestavStromPolozek, so the status text has to be put together
  // after it.
  if (FCeny) {
    QString jednotka;
    GetUnitSuffix(CurrentSection(), 0, false, jednotka);
    stav = QStringLiteral("Celková cena: ") + FormatMoney(2, FCelkem) + jednotka + QStringLiteral(" | ");
  }
  sbPolozky->showMessage(stav + QStringLiteral("Počet položek: %1").arg(PocetPolozek()));
  reLegendaOddilu->clear();
  ReadRtf(CurrentSection().LegendaOddilu.toLatin1(), *reLegendaOddilu->document());
  paLegendaOddilu->setVisible(CurrentSection().ZobrazovatLegendu);
  NastavTlacitka();
  paNezarazeno->setVisible(CurrentSection().Nezarazovat);
  ViditelnostKomponent();
  // The lists were refilled with their selections: only the active one keeps its highlight.
  ZvyrazniAktivniSeznam();
  QApplication::restoreOverrideCursor();
}

// Prices are recomputed on each activation. Setting the focus afterwards goes through eventFilter
// and so confirms the active list; a hidden or disabled list is left alone.
void TPolozky::FormActivate() {
  AktualizujPolozky(ActiveSectionId, true);
  if (FAktivniKontejner && FAktivniKontejner->isEnabled() && FAktivniKontejner->isVisible())
    FAktivniKontejner->setFocus(Qt::ActiveWindowFocusReason);
}

// Skips the pricing whatever the setting says; rows lose their price text and the status bar its
// total.
void TPolozky::RebuildWithoutPrices(int SectionId) { AktualizujPolozky(SectionId, false); }

// Flattens the tree for callers, parents before children. Level 0 is a top-level node; its parent
// kind and position are 0 and its parent name is empty.
QVector<TPolozkaStromu> TPolozky::Nodes() const {
  QVector<TPolozkaStromu> nodes;
  for (const QTreeWidgetItem *n : VsechnyUzly(ListBox)) {
    const QTreeWidgetItem *rodic = n->parent();
    int uroven = 0;
    for (const QTreeWidgetItem *p = rodic; p; p = p->parent())
      ++uroven;
    const int pozice = n->data(0, Qt::UserRole).toInt();
    const int poziceRodice = rodic ? rodic->data(0, Qt::UserRole).toInt() : 0;
    nodes.append(TPolozkaStromu(GetNodeID(pozice), pozice, n->text(0), rodic ? GetNodeID(poziceRodice) : 0,
                                poziceRodice, rodic ? rodic->text(0) : QString(), uroven));
  }
  return nodes;
}

// Shows at most one item per kind, in the order of Druhy rather than of the file. The selection is
// remembered by stored position, since clear() destroys the entries; if that item is gone, no row
// is selected.
void TPolozky::NaplnSeznam(QListWidget *List, const QList<int> &Druhy, const QVector<int> &Pozice, bool SVlastnostmi) {
  const QVariant vybrana = List->currentItem() ? List->currentItem()->data(Qt::UserRole) : QVariant();
  List->clear();
  if (SVlastnostmi) {
    auto *e = new QListWidgetItem(Ikona(13), QStringLiteral("Vlastnosti projektu"), List);
    // This entry stands for no item in the file: it carries a special value in place of a position
    // and gets no FNodeInfo record.
    e->setData(Qt::UserRole, kVlastnostiProjektu);
  }
  for (int druh : Druhy) {
    for (int pozice : Pozice) {
      if (ReadTableKind(pozice) != druh)
        continue;
      int kind = 0, id = -1;
      QString nazev;
      ReadItemHeader(pozice, kind, nazev, id);
      auto *e = new QListWidgetItem(Ikona(druh == kWorkingNotesKind ? 20
                                          : druh == kAnnexesKind    ? 21
                                                                    : 19),
                                    nazev, List);
      e->setData(Qt::UserRole, pozice);
      // Marked as not root and given no price; SpoctiCeny skips text parts, so these entries add
      // nothing to the total.
      FNodeInfo.append({pozice, druh, id, true, true, false, QString()});
      break;
    }
  }
  for (int i = 0; i < List->count(); ++i)
    if (vybrana.isValid() && List->item(i)->data(Qt::UserRole) == vybrana)
      List->setCurrentRow(i);
}

void TPolozky::SestavStromPolozek(int AOddilID, const QVector<int> &Rodice, const QVector<int> &Deti) {
  // Both values are file positions. A requested item takes precedence over the current node, and
  // the request is reset below so that it works for one rebuild only.
  int vybrat = AktualniPolozka;
  if (vybrat < 0 && ListBox->currentItem())
    vybrat = ListBox->currentItem()->data(0, Qt::UserRole).toInt();
  AktualniPolozka = -1;
  // The topmost visible node is read before clear() deletes it; its position is used at the end to
  // restore the scroll.
  const QTreeWidgetItem *horni = ListBox->itemAt(0, 0);
  const int horniPozice = horni ? horni->data(0, Qt::UserRole).toInt() : -1;

  ListBox->setUpdatesEnabled(false);
  ListBox->clear();
  QHash<int, QTreeWidgetItem *> uzly;
  for (int i = 0; i < Deti.size(); ++i) {
    const int pozice = Deti[i];
    int kind = 0, id = -1;
    QString nazev;
    ReadItemHeader(pozice, kind, nazev, id);
    if (IsTextPartKind(kind) || IsMarketSampleKind(kind))
      continue;
    // This read and the calls for activity and sign take no position, so they must stay after
    // ReadItemHeader for the same item.
    if (DM->IOEngine.ReadInteger(kItemSectionIdent, -1) != AOddilID)
      continue;
    const bool platna = IsItemKindAllowed(kind, CurrentSection());
    const bool aktivni = IsItemCounted();
    const int znamenko = GetItemSign();
    // Only nodes already created are found, so a parent must precede its children in the pairs. If
    // the parent was skipped or comes later, the node lands at the top level and counts as a root
    // in the total.
    QTreeWidgetItem *rodic = uzly.value(Rodice[i], nullptr);
    auto *uzel = rodic ? new QTreeWidgetItem(rodic) : new QTreeWidgetItem(ListBox);
    uzel->setText(0, nazev);
    uzel->setData(0, Qt::UserRole, pozice);
    uzel->setIcon(0, Ikona(IkonaPolozky(kind, znamenko, platna, aktivni)));
    uzly.insert(pozice, uzel);
    FNodeInfo.append({pozice, kind, id, platna, aktivni, rodic == nullptr, QString()});
  }
  // Sorts siblings at every level by name. DalsiVPoradi depends on this when it takes the last
  // sibling as the highest label.
  ListBox->sortItems(0, Qt::AscendingOrder);
  FCelkem = 0;
  if (FCeny)
    SpoctiCeny();
  ListBox->expandAll();
  // If the wanted item is no longer in the tree, the first top-level node is chosen; an empty tree
  // gets no selection.
  QTreeWidgetItem *vyber = uzly.value(vybrat, nullptr);
  if (!vyber)
    vyber = ListBox->topLevelItem(0);
  if (vyber)
    ListBox->setCurrentItem(vyber);
  ListBox->setUpdatesEnabled(true);
  // Finds nothing on the first build, when the remembered position is -1, or when the top item has
  // gone.
  if (QTreeWidgetItem *h = NajdiPolozku(horniPozice))
    ListBox->scrollToItem(h, QAbstractItemView::PositionAtTop);
}

void TPolozky::SpoctiCeny() {
  // The same base goes into every item's price, so it is computed once before the loop; for
  // decrees before 460/2009 it is 0.
  const double zaklad = IsDecreeAtLeast(CurrentSection(), kDecree460of2009) ? ComputeTotalWithoutEasements() : 0;
  QString jednotka;
  GetUnitSuffix(CurrentSection(), 0, false, jednotka);
  for (TNodeInfo &n : FNodeInfo) {
    // Skipped records keep an empty price, so the delegate draws nothing for them.
    if (!n.JePlatna || !n.JeAktivni || IsTextPartKind(n.IDPolozky))
      continue;
    try {
      double cena = ComputeSingleItemPrice(n.PoziceVSouboru, zaklad);
      QString text;
      RoundItemPrice(CurrentSection(), cena, text, true);
      n.Cena = text + jednotka + QLatin1Char(' ');
      // Nested items are priced and shown but not summed: a root at 1000 with a child at 400 and
      // another root at 250 make 1250. An item that throws does not reach this line and is missing
      // from the total.
      if (n.JeKorenova)
        FCelkem += cena;
    } catch (const Exception &) {
      // One item that cannot be priced must not stop the tree.
      n.Cena = QStringLiteral("??? ");
    }
  }
}

// Counts tree nodes only, including groups and inactive items, but not the entries of the side
// lists.
int TPolozky::PocetPolozek() const { return int(VsechnyUzly(ListBox).size()); }

// Returns the file position selected in the active list, or -1. With APouzeDatove the side lists
// give -1; otherwise the result can also be kVlastnostiProjektu, which is no file position.
int TPolozky::ZjistiVybranouPolozku(bool APouzeDatove, QString &ANazev) const {
  ANazev.clear();
  auto *seznam = qobject_cast<QListWidget *>(FAktivniKontejner);
  if (seznam) {
    if (APouzeDatove || !seznam->currentItem() || !seznam->currentItem()->isSelected())
      return -1;
    ANazev = seznam->currentItem()->text();
    return seznam->currentItem()->data(Qt::UserRole).toInt();
  }
  const QTreeWidgetItem *uzel = ListBox->currentItem();
  // clearSelection leaves the current item in place, so being current is not enough; without this
  // test a tree that lost its highlight would still report an item.
  if (!uzel || !uzel->isSelected())
    return -1;
  ANazev = uzel->text(0);
  return uzel->data(0, Qt::UserRole).toInt();
}

// Searches the tree alone, so the position of a side list entry gives nullptr.
QTreeWidgetItem *TPolozky::NajdiPolozku(int APoziceVSouboru) const {
  for (QTreeWidgetItem *n : VsechnyUzly(ListBox))
    if (n->data(0, Qt::UserRole).toInt() == APoziceVSouboru)
      return n;
  return nullptr;
}

// Takes a database ID, not a position, and returns the node's index in tree order. An unknown ID
// or one belonging to a side list gives -1 and leaves the selection as it was.
int TPolozky::VyberPolozku(int AIDPolozky) {
  for (const TNodeInfo &n : FNodeInfo) {
    if (n.DBIDPolozky != AIDPolozky)
      continue;
    QTreeWidgetItem *uzel = NajdiPolozku(n.PoziceVSouboru);
    if (!uzel)
      return -1;
    ListBox->clearSelection();
    ListBox->setCurrentItem(uzel);
    AktivujSeznam(ListBox);
    return int(VsechnyUzly(ListBox).indexOf(uzel));
  }
  return -1;
}

int TPolozky::ZjistiNodeInfoIndex(int APoziceVSouboru) const {
  for (int i = 0; i < FNodeInfo.size(); ++i)
    if (FNodeInfo[i].PoziceVSouboru == APoziceVSouboru)
      return i;
  return -1;
}

// Despite the name, this returns the item's kind, not its database ID; an unknown position gives
// -1.
int TPolozky::GetNodeID(int AData) const {
  const int i = ZjistiNodeInfoIndex(AData);
  return i < 0 ? -1 : FNodeInfo[i].IDPolozky;
}

QString TPolozky::CtiCenuUzlu(int AData) const {
  const int i = ZjistiNodeInfoIndex(AData);
  return i < 0 ? QString() : FNodeInfo[i].Cena;
}

bool TPolozky::ExistujePolozkaDleAdresy(int AAdresa) const { return NajdiPolozku(AAdresa) != nullptr; }

// False for a top-level node and also for a position that is not in the tree.
bool TPolozky::Vnorena(int Position) const {
  const QTreeWidgetItem *uzel = NajdiPolozku(Position);
  return uzel && uzel->parent();
}

// Looks through FNodeInfo, so unlike ExistujePolozkaDleAdresy it also finds items shown in the
// side lists.
bool TPolozky::ExistujePolozkaDleID(int AIDPolozky) const {
  return std::any_of(FNodeInfo.begin(), FNodeInfo.end(),
                     [&](const TNodeInfo &n) { return n.DBIDPolozky == AIDPolozky; });
}

bool TPolozky::ExistujePolozkaDleTypu(int ATypPolozky) const {
  return std::any_of(FNodeInfo.begin(), FNodeInfo.end(),
                     [&](const TNodeInfo &n) { return n.IDPolozky == ATypPolozky; });
}

bool TPolozky::JeKontejner(const QTreeWidgetItem *Node) const {
  return Node && IsContainerKind(GetNodeID(Node->data(0, Qt::UserRole).toInt()));
}

// Returns the node itself if it is a container, otherwise its nearest container ancestor, or
// nullptr. A null argument starts from the last node of the tree.
QTreeWidgetItem *TPolozky::NajdiAktualniLVneboSkupinu(QTreeWidgetItem *ANode) const {
  if (!ANode) {
    const QList<QTreeWidgetItem *> vse = VsechnyUzly(ListBox);
    ANode = vse.isEmpty() ? nullptr : vse.last();
  }
  for (; ANode; ANode = ANode->parent())
    if (JeKontejner(ANode))
      return ANode;
  return nullptr;
}

// Finds the name whose leading label the new item should follow and passes that label to
// NextOrderLabel. With "CISLOVANI" other than "A" the result is empty.
QString TPolozky::DalsiVPoradi(bool AKorenovaPolozka) {
  if (ReadSettingsString(QStringLiteral("CISLOVANI"), QStringLiteral("A")) != QLatin1String("A"))
    return QString();
  if (ListBox->topLevelItemCount() == 0)
    return NextOrderLabel(QString(), false);
  QString posledni;
  bool podUroven = false;
  QTreeWidgetItem *vybrany = ListBox->currentItem();
  if (!AKorenovaPolozka && vybrany) {
    QTreeWidgetItem *uzel = NajdiAktualniLVneboSkupinu(vybrany);
    if (!uzel)
      uzel = ListBox->topLevelItem(0);
    if (JeKontejner(uzel)) {
      if (uzel->childCount() > 0) {
        // Only a step down to the right level: the code below goes back to the parent and takes
        // its last child. In a container holding "2.1 Byt" and "2.2 Garáž", the label passed on is
        // "2.2".
        uzel = uzel->child(0);
      } else {
        // An empty container has no sibling to follow, so the selected node's own label is used
        // and podUroven asks for a level below it.
        posledni = vybrany->text(0);
        podUroven = true;
      }
    }
    if (!podUroven) {
      QTreeWidgetItem *rodic = uzel->parent();
      uzel = rodic ? rodic->child(rodic->childCount() - 1) : ListBox->topLevelItem(ListBox->topLevelItemCount() - 1);
      posledni = uzel->text(0);
    }
  }
  // Reached with no name for a root item or when nothing is selected; the last top-level node then
  // sets the label.
  if (posledni.isEmpty())
    posledni = ListBox->topLevelItem(ListBox->topLevelItemCount() - 1)->text(0);
  // A name without a space has no separate label, so an empty one is passed instead of the whole
  // name.
  const int mezera = posledni.indexOf(QLatin1Char(' '));
  const QString prvniSlovo = mezera < 0 ? QString() : posledni.left(mezera).trimmed();
  return NextOrderLabel(prvniSlovo, podUroven);
}

// Ignores letter case. An empty search text matches every name and so just moves to the next node;
// if nothing matches, the selection stays.
void TPolozky::HledejPolozku() {
  const QString hledany = edHledej->text().trimmed().toUpper();
  const QList<QTreeWidgetItem *> vse = VsechnyUzly(ListBox);
  if (vse.isEmpty())
    return;
  const int vybrany = int(vse.indexOf(ListBox->currentItem()));
  // After the selected node to the end, then from the start up to the selected one.
  for (int k = 1; k <= vse.size(); ++k) {
    // With 5 nodes and index 3 selected the order is 4, 0, 1, 2, 3, so the selected node is tried
    // last. With no current node the search runs from 0.
    const int i = vybrany < 0 ? k - 1 : (vybrany + k) % int(vse.size());
    if (vse[i]->text(0).toUpper().contains(hledany)) {
      ListBox->clearSelection();
      ListBox->setCurrentItem(vse[i]);
      ListBox->setFocus();
      return;
    }
  }
}

void TPolozky::PovolPrikazy(bool Povolit) { setEnabled(Povolit); }

// Only removes highlights from the inactive lists; unlike AktivujSeznam it neither changes the
// active list nor selects anything.
void TPolozky::ZvyrazniAktivniSeznam() {
  QWidget *aktivni = FAktivniKontejner ? FAktivniKontejner : ListBox;
  for (QListWidget *l : {lvUvod, lvZaver})
    if (l != aktivni)
      l->clearSelection();
  if (aktivni != ListBox)
    ListBox->clearSelection();
}

void TPolozky::AktivujSeznam(QWidget *List) {
  FAktivniKontejner = List;
  for (QListWidget *l : {lvUvod, lvZaver})
    if (l != List)
      l->clearSelection();
  // A list that has no current entry yet gets its first one, so that it has a selection to report.
  if (auto *l = qobject_cast<QListWidget *>(List); l && !l->currentItem() && l->count() > 0)
    l->setCurrentRow(0);
  // The tree keeps its current node while another list is active, so returning to it only has to
  // highlight that node again.
  if (List != ListBox)
    ListBox->clearSelection();
  else if (ListBox->currentItem())
    ListBox->currentItem()->setSelected(true);
}

// The focus event is noted but not consumed, so the list still handles it; only a true result from
// UdalostPrikazu stops an event.
bool TPolozky::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::FocusIn && (Watched == ListBox || Watched == lvUvod || Watched == lvZaver))
    AktivujSeznam(static_cast<QWidget *>(Watched));
  if (UdalostPrikazu(Watched, Event))
    return true;
  return QWidget::eventFilter(Watched, Event);
}

void TPolozky::keyPressEvent(QKeyEvent *Event) {
  // ESC must not close the window.
  if (Event->key() == Qt::Key_Escape) {
    Event->accept();
    return;
  }
  QWidget::keyPressEvent(Event);
}

void TPolozky::Zavri() {
  // close() calls closeEvent before it returns, so the flag has to be set around the call.
  FZavirat = true;
  // Inside an MDI area the frame is closed, which in turn asks this widget to close; closing the
  // widget alone would leave the frame to deal with.
  if (QWidget *w = parentWidget(); w && w->inherits("QMdiSubWindow"))
    w->close();
  else
    close();
  FZavirat = false;
}

void TPolozky::closeEvent(QCloseEvent *Event) {
  // A close request from anywhere but Zavri, such as the title bar button, is refused and the
  // window stays open.
  if (FZavirat)
    QWidget::closeEvent(Event);
  else
    Event->ignore();
}
