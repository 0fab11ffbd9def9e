// The changes the project window makes to item tables directly: the popup
// menus (exclude, include, subtract, add, the bulk changes, the title of a
// text part), dragging into a group or title-deed record, and the clipboard.

#include "app/shell/uPolozky.h"

#include "app/shell/fmPrevzeniIndexu.h"
#include "decree/uPolohaOceneni.h"
#include "decree/uPredpisy.h"
#include "engine/report/uCenaPolozky.h"
#include "items/framework/uDialogy.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uKopirovani.h"
#include "storage/document/uOdkazy.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"

#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// The name is built once and returned by reference, so copying, pasting and the test for a
// pasteable item all use the same clipboard format.
const QString &FormatPolozky() {
  static const QString mime = QString::fromLatin1(ValmiraItemMimeType);
  return mime;
}

// An empty read means the clipboard holds nothing in this format. Text or files copied elsewhere
// therefore do not enable the paste entry.
bool SchrankaMaPolozku() {
  QByteArray data;
  ReadClipboardBytes(FormatPolozky(), data);
  return !data.isEmpty();
}

// Tree nodes carry the position of their item table in the user role of column 0. It is a position
// and not an ID, so it serves only while the tables stay where they are.
int Pozice(const QTreeWidgetItem *Uzel) { return Uzel->data(0, Qt::UserRole).toInt(); }

// Opens the item table at Pozice, lets Zmena write into it and writes it back
// when Zmena wrote; the document then counts as changed. A position that
// holds no item table is refused before anything is written.
void ZmenTabulku(int Pozice, const std::function<bool(TVAIOEngine &)> &Zmena) {
  ItemKindAt(Pozice);
  TVAIOEngine &e = DM->IOEngine;
  int id = 0;
  int dalsi = 0;
  e.OpenTable(Pozice, id, dalsi);
  if (!Zmena(e))
    return;
  e.WriteTable(Pozice);
  e.Flush();
  // Reached only after the write. A Zmena that returns false has already left above, so a table
  // that was merely looked at does not mark the document as changed.
  DocumentSaved = false;
}

// The payload only gives the drag some data of its own. The drop itself works from FDragNode and
// the source widget and does not read these bytes back.
const char kMimeUzlu[] = "application/x-valmira-tree-node";

} // namespace

// ---------------------------------------------------------------- popup menus

void TPolozky::VytvorNabidky() {
  pmPolozky = new QMenu(this);
  pmPolozky->setObjectName(QStringLiteral("pmPolozky"));
  pmPolozky->setToolTipsVisible(true);
  meVyradit = pmPolozky->addAction(QStringLiteral("Dočasně vyřadit z ocenění"));
  meVyradit->setToolTip(QStringLiteral("Dočasné vyřazení položky z posudku, náhled výpočtu položky zůstátá umožněn."));
  meZaradit = pmPolozky->addAction(QStringLiteral("Zařadit do ocenění"));
  meZaradit->setToolTip(QStringLiteral("Opětovné zařazení položky do posudku."));
  pmPolozky->addSeparator();
  meOdcitat = pmPolozky->addAction(QStringLiteral("Odčítat od ostatních položek"));
  mePricitat = pmPolozky->addAction(QStringLiteral("Přičítat k ostatním položkám"));
  pmPolozky->addSeparator();
  meKopirovat = pmPolozky->addAction(QStringLiteral("Kopírovat"));
  meKopirovat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  meVlozit = pmPolozky->addAction(QStringLiteral("Vložit"));
  meVlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  pmPolozky->addSeparator();
  QMenu *hromadne = pmPolozky->addMenu(QStringLiteral("Hromadné úpravy"));
  meHromadne = hromadne->menuAction();
  meZmenaK5 = hromadne->addAction(QStringLiteral("Úprava koeficientu K5"));
  meZmenaPodilu = hromadne->addAction(QStringLiteral("Úprava vlastnického podílu"));
  meIndexy = hromadne->addAction(QStringLiteral("Úprava převzetí indexu trhu a polohy"));
  // The tree's keys run copy and paste (UdalostPrikazu); the menu only names them.
  for (QAction *a : {meKopirovat, meVlozit})
    a->setShortcutContext(Qt::WidgetShortcut);

  pmUvodZaver = new QMenu(this);
  pmUvodZaver->setObjectName(QStringLiteral("pmUvodZaver"));
  meZmenitTitulek = pmUvodZaver->addAction(QStringLiteral("Změnit titulek"));

  // Each entry is paired with its handler in one table, so that all of them are connected the same
  // way and run through Proved.
  const std::pair<QAction *, void (TPolozky::*)()> prikazy[] = {
      {meVyradit, &TPolozky::meVyraditClick},     {meZaradit, &TPolozky::meZaraditClick},
      {meOdcitat, &TPolozky::meOdcitatClick},     {mePricitat, &TPolozky::mePricitatClick},
      {meKopirovat, &TPolozky::meKopirovatClick}, {meVlozit, &TPolozky::meVlozitClick},
      {meZmenaK5, &TPolozky::meZmenaK5Click},     {meZmenaPodilu, &TPolozky::meZmenaPodiluClick},
      {meIndexy, &TPolozky::meIndexyClick},       {meZmenitTitulek, &TPolozky::meZmenitTitulekClick}};
  // The handler pointer is copied into the lambda because the table is a local array that is gone
  // by the time an entry is clicked.
  for (const auto &[polozka, prikaz] : prikazy)
    connect(polozka, &QAction::triggered, this,
            [this, prikaz = prikaz] { Proved([this, prikaz] { (this->*prikaz)(); }); });
  // aboutToShow comes before the menu is drawn, so the entries are set for the current selection
  // each time the menu opens.
  connect(pmPolozky, &QMenu::aboutToShow, this, [this] { Proved([this] { pmPolozkyPopup(); }); });
  connect(pmUvodZaver, &QMenu::aboutToShow, this, [this] { Proved([this] { pmUvodZaverPopup(); }); });

  ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scrolling view reports the point in viewport coordinates, so it must be mapped from the
  // viewport and not from the tree, or the menu would be shifted by the header and frame.
  connect(ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &At) { pmPolozky->popup(ListBox->viewport()->mapToGlobal(At)); });
  for (QListWidget *seznam : {lvUvod, lvZaver}) {
    seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(seznam, &QWidget::customContextMenuRequested, this,
            [this, seznam](const QPoint &At) { pmUvodZaver->popup(seznam->viewport()->mapToGlobal(At)); });
  }
}

// Sets up the item menu for the current selection. The four state entries start hidden and come
// back only when an item table is found, each pair according to what that table holds.
void TPolozky::pmPolozkyPopup() {
  QAction *const stav[] = {meVyradit, meZaradit, meOdcitat, mePricitat};
  for (QAction *a : stav)
    a->setVisible(false);
  QString nazev;
  const int pozice = ZjistiVybranouPolozku(false, nazev);
  if (pozice > 0) {
    // The position is stored on the entries, and ZmenPolozku reads it from there when one of them
    // is clicked.
    for (QAction *a : stav)
      a->setData(pozice);
    // The table must be opened first: the two queries below take no position and so depend on what
    // is open.
    OpenTableGetTag(pozice);
    const bool zapocitana = IsItemCounted();
    meVyradit->setVisible(zapocitana);
    meZaradit->setVisible(!zapocitana);
    // A sign of 1 offers subtracting and a sign of -1 offers adding. With 0 neither entry is
    // shown.
    const int znamenko = GetItemSign();
    meOdcitat->setVisible(znamenko >= 1);
    mePricitat->setVisible(znamenko < 0);
  }
  // One selected item enables copying and the state entries, two or more enable the bulk changes
  // instead. With three items selected, for example, excluding is greyed while the K5 change can
  // be reached.
  const qsizetype vybrano = ListBox->selectedItems().size();
  meKopirovat->setEnabled(vybrano == 1);
  meVlozit->setEnabled(SchrankaMaPolozku());
  meHromadne->setEnabled(vybrano > 1);
  for (QAction *a : stav)
    a->setEnabled(vybrano == 1);
  meZmenaK5->setVisible(CurrentSection().Metodika == dpUredni);
  // Taking over indexes needs the official method and also a decree no older than 441/2013,
  // whereas the K5 entry above needs the method alone.
  meIndexy->setVisible(CurrentSection().Metodika == dpUredni && IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
}

// Besides the position, this keeps the current title in FTitulek, which the title command later
// offers as the starting text. A negative position hides the entry.
void TPolozky::pmUvodZaverPopup() {
  const int pozice = ZjistiVybranouPolozku(false, FTitulek);
  meZmenitTitulek->setData(pozice);
  meZmenitTitulek->setVisible(pozice >= 0);
}

// ---------------------------------------------------------------- exclude, include, subtract, add

void TPolozky::ZmenPolozku(const QAction *Entry, const QString &Otazka,
                           const std::function<void(TVAIOEngine &)> &Zmena) {
  // The position was put on the entry when the menu opened. It is checked before the name is read
  // for the question, and ZmenTabulku checks it again before writing.
  const int pozice = Entry->data().toInt();
  ItemKindAt(pozice);
  QString nazev;
  ReadItemName(pozice, nazev);
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete položku \"") + nazev + QLatin1Char('"') + Otazka,
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbYes) != mrYes)
    return;
  // These changes have no case in which nothing is written, so the wrapper reports true and the
  // table is saved.
  ZmenTabulku(pozice, [&](TVAIOEngine &e) {
    Zmena(e);
    return true;
  });
  AktualizujPolozky(ActiveSectionId, true);
}

// Excluding only clears a flag. The item and its other values stay in the document, and
// meZaraditClick can set the flag again.
void TPolozky::meVyraditClick() {
  ZmenPolozku(meVyradit, QStringLiteral(" dočasně vyřadit z ocenění ?"),
              [](TVAIOEngine &e) { e.WriteBoolean(kItemCountedIdent, false); });
}

void TPolozky::meZaraditClick() {
  ZmenPolozku(meZaradit, QStringLiteral(" opět zařadit do ocenění ?"),
              [](TVAIOEngine &e) { e.WriteBoolean(kItemCountedIdent, true); });
}

// Subtracting is stored as a sign of -1 and adding as 1; the amounts of the item are not touched
// here.
void TPolozky::meOdcitatClick() {
  ZmenPolozku(meOdcitat, QStringLiteral(" odčítat od ostatních položek posudku ?"),
              [](TVAIOEngine &e) { e.WriteInteger(kItemSignIdent, -1); });
}

void TPolozky::mePricitatClick() {
  ZmenPolozku(mePricitat, QStringLiteral(" přičítat k ostatním položkám posudku ?"),
              [](TVAIOEngine &e) { e.WriteInteger(kItemSignIdent, 1); });
}

// ---------------------------------------------------------------- bulk changes

void TPolozky::ZmenVybrane(const std::function<bool(TVAIOEngine &)> &Zmena) {
  {
    // The block ends the busy cursor before the list is refreshed.
    const TBusyCursor cekani;
    // Every selected table goes through the same Zmena, which may decline a table by returning
    // false. The list is refreshed once after the loop and not after each item.
    for (const QTreeWidgetItem *uzel : ListBox->selectedItems())
      ZmenTabulku(Pozice(uzel), Zmena);
  }
  AktualizujPolozky(ActiveSectionId, true);
}

// Returns false when the user cancels or the text is no valid number; after a cancel the check
// does not run. Callers use Hodnota only on true. Text holds what was typed, so it can be stored
// next to the value.
bool TPolozky::ZadejCislo(const QString &Titulek, const QString &Vyzva, QString &Text, double &Hodnota) {
  return InputQuery(this, Titulek, Vyzva, Text) && ValidateNumberInput(Text, true, Hodnota, false);
}

void TPolozky::ZapisCisloVybranym(int Ident, double Hodnota, const QString &Text) {
  ZmenVybrane([&](TVAIOEngine &e) {
    // Item kinds without this value are left unwritten, so a mixed selection is allowed and only
    // the items that have the field change.
    if (!e.IdentExists(Ident, itDouble))
      return false;
    e.WriteDouble(Ident, Hodnota);
    // The number and its text share one identifier and must be written together. A share typed as
    // 1/2 keeps that notation beside its numeric value.
    e.WriteText(Ident, Text);
    return true;
  });
}

void TPolozky::meZmenaK5Click() {
  QString text = FormatNumber(2, true, 0, CurrentSection().K5);
  double k5 = 0;
  if (!ZadejCislo(QStringLiteral("Úprava koeficientu K5"), QStringLiteral("Zadejte novou hodnotu koeficientu K5:"),
                  text, k5))
    return;
  // The confirmation comes up only when the value differs from the section's K5 and
  // JeK5OtevreneTridy does not accept it. DeclineChangeOfRecommendedValue returning true means the
  // user backed out, and nothing is written.
  if (FloatsDiffer(k5, CurrentSection().K5) && !JeK5OtevreneTridy(CurrentSection(), k5) &&
      DeclineChangeOfRecommendedValue())
    return;
  // Number and text are both brought to two decimals so that they agree: 1.236 is stored as 1.24.
  ZapisCisloVybranym(kK5Ident, RoundToDecimals(2, k5), FormatNumber(2, true, 0, k5));
}

void TPolozky::meZmenaPodiluClick() {
  QString text = QStringLiteral("1/1");
  double podil = 0;
  if (!ZadejCislo(QStringLiteral("Úprava vlastnického podílu"), QStringLiteral("Zadejte nový vlastnický podíl:"), text,
                  podil))
    return;
  // NeplatnyPodil returns the reason as text, and an empty text means the share is acceptable. The
  // check comes before any table is written, so a refused share changes none of the selected
  // items.
  if (const QString chyba = NeplatnyPodil(podil); !chyba.isEmpty()) {
    UI().ErrorSound();
    ShowMessageDlg(QLatin1Char('\r') + chyba, mtError, MsgButtons({mbOK}));
    return;
  }
  ZapisCisloVybranym(kOwnershipShareIdent, podil, text);
}

void TPolozky::meIndexyClick() {
  TPrevzetiIndexu dialog(this);
  if (!dialog.PrevezmiIndexy())
    return;
  const int zvolena = dialog.VybranaPolozka();
  // The dialog was confirmed without a chosen item. No references are written here, and only the
  // list is refreshed.
  if (zvolena < 0) {
    AktualizujPolozky(ActiveSectionId, true);
    return;
  }
  ZmenVybrane([&](TVAIOEngine &e) {
    if (!e.IdentExists(kIndexesByReferenceIdent, itInteger))
      return false;
    // An item cannot take indexes from itself. With items 5, 7 and 9 selected and 7 chosen, 5 and
    // 9 get the flag and the reference, while 7 gets the flag cleared and no reference is written
    // to it.
    const bool prevzit = e.TableID() != zvolena;
    e.WriteBoolean(kIndexesByReferenceIdent, prevzit);
    if (prevzit)
      WriteValueComboRow(e, kItemReferencesIdent, *dialog.cbFunkcniCelek, 1);
    return true;
  });
}

void TPolozky::meZmenitTitulekClick() {
  // Both the position and the starting title come from pmUvodZaverPopup, so that must have run for
  // the same list before this command.
  const int pozice = meZmenitTitulek->data().toInt();
  QString titulek = FTitulek;
  if (!InputQuery(this, QStringLiteral("Titulek"), QStringLiteral("Zadejte nový titulek"), titulek))
    return;
  ZmenTabulku(pozice, [&](TVAIOEngine &e) {
    e.WriteText(kItemNameIdent, titulek);
    return true;
  });
  AktualizujPolozky(ActiveSectionId, true);
}

// ---------------------------------------------------------------- clipboard

void TPolozky::meKopirovatClick() {
  QString nazev;
  // The popup stores no position on the copy entry, so the selected item is looked up here.
  const int pozice = ZjistiVybranouPolozku(true, nazev);
  if (pozice >= 0)
    PolozkaDoSchranky(pozice);
}

void TPolozky::meVlozitClick() {
  if (SchrankaMaPolozku())
    PolozkaZeSchranky();
}

void TPolozky::PolozkaDoSchranky(int APozice) {
  const TBusyCursor cekani;
  ItemKindAt(APozice);
  QByteArray data;
  CopyItemToClipboard(APozice, data);
  WriteClipboardBytes(FormatPolozky(), data);
}

void TPolozky::PolozkaZeSchranky() {
  // Declared outside the block so the warnings outlive it: the messages appear after the busy
  // cursor has ended and the list shows the new items.
  TVarovaniVlozeniSet varovani;
  {
    const TBusyCursor cekani;
    QByteArray data;
    ReadClipboardBytes(FormatPolozky(), data);
    // Both early returns leave the whole method, so an empty clipboard or a paste that added
    // nothing neither marks the document as changed nor shows a warning.
    if (data.isEmpty())
      return;
    TStringList nove;
    int predpis = 0;
    PasteItemFromClipboard(data, ActiveSectionId, nove, predpis, varovani);
    if (nove.Count() == 0)
      return;
    DocumentSaved = false;
    // Converting the new items to the decree comes before the refresh, so the list is built from
    // the converted items.
    PrevedNaPredpis(nove, predpis);
    AktualizujPolozky(ActiveSectionId, true);
  }
  // The two flags are independent, so one paste can show both messages in turn.
  if (varovani.testFlag(vvNeprepojenyOdkaz))
    ShowMessageDlg(QStringLiteral("Zkontrolujte, zda byly všechny odkazy na jiné položky správně propojeny !"),
                   mtWarning, MsgButtons({mbOK}));
  if (varovani.testFlag(vvJineNastaveni))
    ShowMessageDlg(QStringLiteral("Překontrolujte platnost údajů položky (položka byla zkopírována z jiného cenového "
                                  "předpisu/metodiky) !"),
                   mtWarning, MsgButtons({mbOK}));
}

// ---------------------------------------------------------------- dragging

bool TPolozky::ListBoxMouseDown(QTreeWidgetItem *Node, Qt::KeyboardModifiers Modifiers) {
  FDragNode = nullptr;
  if (!Node || !Modifiers.testFlag(Qt::AltModifier))
    return false;
  if (GetNodeID(Pozice(Node)) == kTitleDeedKind)
    return false;
  // A node under an item that refers to it stands for the reference, not for a member.
  if (Node->parent() && !JeKontejner(Node->parent()))
    return false;
  FDragNode = Node;
  return true;
}

bool TPolozky::ListBoxDragOver(const QTreeWidgetItem *Target) const {
  if (!FDragNode || !Target || !JeKontejner(Target))
    return false;
  // Walks from the target up to the root. Meeting the dragged node means the target is that node
  // or lies inside it, and dropping there would put a container into itself.
  for (const QTreeWidgetItem *uzel = Target; uzel; uzel = uzel->parent())
    if (uzel == FDragNode)
      return false;
  return true;
}

void TPolozky::ListBoxDragDrop(QTreeWidgetItem *Target) {
  if (!ListBoxDragOver(Target))
    return;
  // The position is taken before FDragNode is cleared, and both nodes are turned into IDs before
  // any member list changes. IDs stay valid when the changes below move tables; positions may not.
  const int pozice = Pozice(FDragNode);
  FDragNode = nullptr;
  const int id = ReadItemId(pozice);
  const int cil = ReadItemId(Pozice(Target));
  // The item leaves its present containers before it joins the new one, so that it is not listed
  // in two.
  RemoveFromAllContainers(id);
  // The items that an ordinary item refers to are taken out of their containers as well. Slots
  // that are not positive hold no reference and are skipped. A dragged container goes without this
  // step.
  if (!IsContainerKind(ReadTableKind(pozice))) {
    int odkazy[4];
    ReadItemReferences(pozice, odkazy[0], odkazy[1], odkazy[2], odkazy[3]);
    for (int odkaz : odkazy)
      if (odkaz > 0)
        RemoveFromAllContainers(ReadItemId(odkaz));
  }
  // Set before the adding, because the removals above may already have changed the document.
  DocumentSaved = false;
  // A container whose member list changed may have moved.
  if (AddToContainer(DM->IOEngine.FindTableByID(cil), id))
    AktualizujPolozky(ActiveSectionId, true);
}

// Handles the drag events of the tree. True means the event is used up, false leaves it to the
// tree's normal handling.
bool TPolozky::UdalostTazeni(QEvent *Event) {
  switch (Event->type()) {
  case QEvent::MouseButtonPress: {
    const auto *mys = static_cast<QMouseEvent *>(Event);
    if (mys->button() != Qt::LeftButton ||
        !ListBoxMouseDown(ListBox->itemAt(mys->position().toPoint()), mys->modifiers()))
      return false;
    // The tree is named as the source, and the later events compare against it to tell their own
    // drag from a foreign one.
    auto *tazeni = new QDrag(ListBox);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeUzlu), QByteArray::number(Pozice(FDragNode)));
    tazeni->setMimeData(data);
    // exec returns only when the drag is over, and the drop is handled inside it. The pointer is
    // cleared afterwards so that a cancelled drag leaves no node behind.
    tazeni->exec(Qt::MoveAction);
    FDragNode = nullptr;
    return true;
  }
  case QEvent::DragEnter: {
    // Only the tree's own nodes; the target decides while moving.
    auto *vstup = static_cast<QDragEnterEvent *>(Event);
    vstup->setDropAction(Qt::MoveAction);
    vstup->setAccepted(vstup->source() == ListBox);
    return true;
  }
  case QEvent::DragMove: {
    auto *nad = static_cast<QDragMoveEvent *>(Event);
    nad->setDropAction(Qt::MoveAction);
    nad->setAccepted(nad->source() == ListBox && ListBoxDragOver(ListBox->itemAt(nad->position().toPoint())));
    return true;
  }
  case QEvent::Drop: {
    auto *upusteni = static_cast<QDropEvent *>(Event);
    // A drop from elsewhere is used up without effect, so the tree does not try to insert it by
    // itself.
    if (upusteni->source() != ListBox)
      return true;
    QTreeWidgetItem *cil = ListBox->itemAt(upusteni->position().toPoint());
    Proved([this, cil] { ListBoxDragDrop(cil); });
    upusteni->acceptProposedAction();
    return true;
  }
  default:
    return false;
  }
}
