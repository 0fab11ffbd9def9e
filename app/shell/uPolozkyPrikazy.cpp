// The commands of the project window: its buttons and keys, adding, copying,
// removing items and moving between sections. Opening is beside the factory
// (uPolozkyOkna.cpp); the popup menus, the bulk changes, dragging and the
// clipboard are in uPolozkyUpravy.cpp.

#include "app/shell/uPolozky.h"

#include "app/shell/fmVyberOddilu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrevodPolozek.h"
#include "persistence/ItemStore.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uKopirovani.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A command button of the column at the window's right edge.
QPushButton *Tlacitko(QWidget *Panel, const char *Jmeno, const QString &Titulek, const QString &Napoveda,
                      QStyle::StandardPixmap Ikona) {
  auto *tlacitko = new QPushButton(Titulek, Panel);
  tlacitko->setObjectName(QString::fromLatin1(Jmeno));
  tlacitko->setToolTip(Napoveda);
  tlacitko->setIcon(Panel->style()->standardIcon(Ikona));
  tlacitko->setFocusPolicy(Qt::TabFocus);
  return tlacitko;
}

} // namespace

// Buttons, double clicks and keys all enter a command through here. The commands report refusals
// by raising, and an exception must not unwind into Qt's event dispatch, so whatever is raised
// ends here as a message and the caller carries on normally.
void TPolozky::Proved(const std::function<void()> &Prikaz) {
  try {
    Prikaz();
  } catch (...) {
    ShowCurrentException();
  }
}

// Needs ListBox, lvUvod and lvZaver to exist already, because their signals and the tree's
// viewport are hooked up at the end.
void TPolozky::VytvorPrikazy() {
  paTlacitka = new QWidget(this);
  paTlacitka->setObjectName(QStringLiteral("paTlacitka"));
  btLV = Tlacitko(paTlacitka, "btLV", QStringLiteral("List vlastnictví"),
                  QStringLiteral("Přidat další list vlastnictví"), QStyle::SP_FileDialogDetailedView);
  btParagraf = Tlacitko(paTlacitka, "btParagraf", QStringLiteral("Paragraf"),
                        QStringLiteral("Přidat další položku k ocenění"), QStyle::SP_FileIcon);
  btSkupina = Tlacitko(paTlacitka, "btSkupina", QStringLiteral("&Skupina"),
                       QStringLiteral("Přidat skupinu položek k ocenění"), QStyle::SP_DirIcon);
  btObecna = Tlacitko(paTlacitka, "btObecna", QStringLiteral("&Obecná"),
                      QStringLiteral("Přidat obecnou položku k ocenění"), QStyle::SP_FileDialogListView);
  btUpravit = Tlacitko(paTlacitka, "btUpravit", QStringLiteral("&Upravit"), QStringLiteral("Upravit vybranou položku"),
                       QStyle::SP_FileDialogContentsView);
  btKopie = Tlacitko(paTlacitka, "btKopie", QStringLiteral("&Kopie"), QStringLiteral("Zkopírovat vybranou položku"),
                     QStyle::SP_FileLinkIcon);
  btOdebrat = Tlacitko(paTlacitka, "btOdebrat", QStringLiteral("&Odebrat"), QStringLiteral("Odebrat vybranou položku"),
                       QStyle::SP_TrashIcon);
  btVzad = Tlacitko(paTlacitka, "btVzad", QString(), QStringLiteral("Předchozí oddíl ocenění"), QStyle::SP_ArrowBack);
  btVpred =
      Tlacitko(paTlacitka, "btVpred", QString(), QStringLiteral("Následující oddíl ocenění"), QStyle::SP_ArrowForward);
  // Pairs each button with its handler so that one loop can route every click through Proved.
  const std::pair<QPushButton *, void (TPolozky::*)()> prikazy[] = {
      {btLV, &TPolozky::btLVClick},           {btParagraf, &TPolozky::btParagrafClick},
      {btSkupina, &TPolozky::btSkupinaClick}, {btObecna, &TPolozky::btObecnaClick},
      {btUpravit, &TPolozky::btUpravitClick}, {btKopie, &TPolozky::btKopieClick},
      {btOdebrat, &TPolozky::btOdebratClick}, {btVzad, &TPolozky::btVzadClick},
      {btVpred, &TPolozky::btVpredClick}};
  // The init-capture copies the member pointer into the lambda: the table is a local array that is
  // gone once this method returns, while the connection lives on.
  for (const auto &[tlacitko, prikaz] : prikazy)
    connect(tlacitko, &QPushButton::clicked, this,
            [this, prikaz = prikaz] { Proved([this, prikaz] { (this->*prikaz)(); }); });

  auto *sloupec = new QVBoxLayout(paTlacitka);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->setSpacing(4);
  for (QPushButton *b : {btLV, btParagraf, btSkupina, btObecna, btUpravit, btKopie, btOdebrat})
    sloupec->addWidget(b);
  // The stretch takes up the spare height, which keeps the two section arrows at the bottom of the
  // column.
  sloupec->addStretch(1);
  auto *oddily = new QHBoxLayout;
  oddily->addWidget(btVzad);
  oddily->addWidget(btVpred);
  sloupec->addLayout(oddily);
  paTlacitka->setFixedWidth(132);

  VytvorNabidky();

  connect(ListBox, &QTreeWidget::itemDoubleClicked, this, [this] { Proved([this] { btUpravitClick(); }); });
  for (QListWidget *seznam : {lvUvod, lvZaver})
    connect(seznam, &QListWidget::itemDoubleClicked, this, [this] { Proved([this] { btUpravitClick(); }); });
  // A tree view receives its mouse and drag events on the viewport, not on the view itself, so the
  // filter and the drop permission go there. UdalostPrikazu recognises these events by comparing
  // Watched with that viewport.
  ListBox->viewport()->installEventFilter(this);
  ListBox->viewport()->setAcceptDrops(true);
}

// Returning true consumes the event, so the list does not also apply its own handling of the key.
// A key counts as handled even when its command fails, since Proved has already shown the message.
bool TPolozky::UdalostPrikazu(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::KeyPress && (Watched == ListBox || Watched == lvUvod || Watched == lvZaver)) {
    const auto *klavesa = static_cast<QKeyEvent *>(Event);
    if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
      Proved([this] { btUpravitClick(); });
      return true;
    }
    // The two text-part lists know only Enter; Delete, copy and paste act on tree items, so other
    // keys there go back to the list.
    if (Watched != ListBox)
      return false;
    if (klavesa->key() == Qt::Key_Delete) {
      Proved([this] { btOdebratClick(); });
      return true;
    }
    if (klavesa->matches(QKeySequence::Copy)) {
      Proved([this] { meKopirovatClick(); });
      return true;
    }
    if (klavesa->matches(QKeySequence::Paste)) {
      Proved([this] { meVlozitClick(); });
      return true;
    }
    return false;
  }
  if (Watched == ListBox->viewport())
    return UdalostTazeni(Event);
  return false;
}

// Guards the commands that add an item: they do nothing while another window is open. Hidden
// subwindows do not count, nor does this window itself, and without a main window or MDI area the
// answer is false.
bool TPolozky::JineOknoOtevreno() const {
  const QMdiArea *area = HlavniOknoPolozek ? HlavniOknoPolozek->MDIArea() : nullptr;
  if (!area)
    return false;
  for (const QMdiSubWindow *okno : area->subWindowList())
    if (okno->widget() != this && !okno->isHidden())
      return true;
  return false;
}

// ---------------------------------------------------------------- buttons

void TPolozky::NastavTlacitka() {
  // Only the caption depends on the valuation method; the click handler stays the same.
  if (CurrentSection().Metodika == dpMajetekStatu)
    btParagraf->setText(QStringLiteral("Článek"));
  else if (CurrentSection().Metodika == dpTrzni || CurrentSection().Metodika == dpMakler)
    btParagraf->setText(QStringLiteral("Položka"));
  else
    btParagraf->setText(QStringLiteral("Paragraf"));
  const bool viceOddilu = SectionCount() > 1;
  btVzad->setVisible(viceOddilu);
  btVpred->setVisible(viceOddilu);
}

// For a broker's document four buttons disappear and the remaining ones grow from 30 to 40 pixels,
// with icons of 24 instead of 16.
void TPolozky::ViditelnostKomponent() {
  const bool makler = IsBrokerDocument(CurrentSection());
  for (QPushButton *b : {btLV, btObecna, btKopie, btSkupina})
    b->setVisible(!makler);
  const int vyska = makler ? 40 : 30;
  const int ikona = makler ? 24 : 16;
  for (QPushButton *b : {btLV, btParagraf, btSkupina, btObecna, btUpravit, btKopie, btOdebrat, btVzad, btVpred}) {
    b->setFixedHeight(vyska);
    b->setIconSize(QSize(ikona, ikona));
  }
}

// ---------------------------------------------------------------- adding

void TPolozky::PridejPolozku(int Druh, bool DoKontejneru) {
  // Qt keeps a current item even when nothing is selected. Such an item is treated as no choice,
  // and the container search then starts from the last node.
  QTreeWidgetItem *vybrany = ListBox->currentItem();
  if (vybrany && !vybrany->isSelected())
    vybrany = nullptr;
  const QTreeWidgetItem *kontejner = DoKontejneru ? NajdiAktualniLVneboSkupinu(vybrany) : nullptr;
  // The container's table position is taken out of the node before the window is created, because
  // creating it can rebuild the tree and leave the node pointer dangling. -1 stands for no
  // container.
  const int poziceKontejneru = kontejner ? kontejner->data(0, Qt::UserRole).toInt() : -1;
  QWidget *okno = NovaPolozka(Druh);
  // NovaPolozka has already stored the new table, so the window knows its position and the id can
  // be read from there. The container is addressed by position, its new member by id.
  if (okno && poziceKontejneru > 0)
    AddToContainer(poziceKontejneru, ReadItemId(dynamic_cast<IItemWindow *>(okno)->PoziceVSouboru()));
  FAktivniKontejner = ListBox;
}

void TPolozky::btParagrafClick() {
  if (JineOknoOtevreno() || !Paragrafy)
    return;
  Paragrafy->LoadData();
  const int druh = Paragrafy->ShowModal();
  // Only results above 100 are taken as item kinds: 101 would add an item, 100 or less adds
  // nothing.
  if (druh > 100)
    PridejPolozku(druh, true);
}

void TPolozky::btSkupinaClick() {
  if (!JineOknoOtevreno())
    PridejPolozku(kGroupKind, true);
}

void TPolozky::btObecnaClick() {
  if (JineOknoOtevreno())
    return;
  repaint();
  PridejPolozku(kGeneralItemKind, true);
}

// Passes false, so a new title deed is never put into the group or deed that happens to be
// selected.
void TPolozky::btLVClick() {
  if (!JineOknoOtevreno())
    PridejPolozku(kTitleDeedKind, false);
}

// ---------------------------------------------------------------- copying

void TPolozky::btKopieClick() {
  // Only a tree selection counts here, so an entry chosen in a text-part list ends in the message
  // below.
  QString nazev;
  const int pozice = ZjistiVybranouPolozku(true, nazev);
  if (pozice < 0)
    throw Exception(QStringLiteral("Není vybrána žádná položka, ze které by bylo možné kopii vytvořit\u00A0!"));
  if (IsTextPartKind(ItemKindAt(pozice)))
    throw Exception(QStringLiteral("Z této položky kopii vytvořit nelze\u00A0!"));
  // With a single section the copy stays in it and no question is asked; a negative dialog result
  // abandons the command before anything is copied.
  int oddil = ActiveSectionId;
  if (SectionCount() > 1) {
    TVyberOddilu dialog(this);
    oddil = dialog.Execute();
    if (oddil < 0)
      return;
  }
  // Within one section the decree does not change, so the copy is opened without conversion. The
  // first entry of the list is the copy itself, the one whose window opens.
  if (oddil == ActiveSectionId) {
    TStringList nove;
    CopyItemTables(pozice, oddil, nove);
    if (nove.Count() > 0)
      OtevriKopii(nove.Objects(0));
  } else {
    ZkopirujDoOddilu(pozice, oddil);
  }
  FAktivniKontejner = ListBox;
}

// Expects CurrentSection() to be the target section already, since the tests and conversions work
// against it. Conversion may move a table, so each position is held in a local variable and
// written back to the list for the caller to use.
void TPolozky::PrevedNaPredpis(TStringList &Nove, int ZdrojovyPredpis) {
  for (int i = 0; i < Nove.Count(); ++i) {
    int pozice = Nove.Objects(i);
    ConvertItemForDecree(pozice, ZdrojovyPredpis);
    if (IsDecreeLaterThan295of1995(CurrentSection()))
      UpdateItemKpIndex(pozice);
    SyncItemLocationCoefficient(pozice);
    Nove.SetObject(i, pozice);
  }
}

// The order matters. The source decree must be read before ReadProjectHeader replaces the current
// section's settings, and the conversion must follow it. The tree is rebuilt once the target
// section is active, and the copy's window opens last, on converted tables.
void TPolozky::ZkopirujDoOddilu(int Pozice, int Oddil) {
  TStringList nove;
  CopyItemTables(Pozice, Oddil, nove);
  const int zdroj = CurrentSection().Vyhlaska;
  // The section's decree and settings are in force for the conversion and from now on.
  ReadProjectHeader(Oddil);
  PrevedNaPredpis(nove, zdroj);
  ActiveSectionId = Oddil;
  WriteProjectHeader(Oddil);
  AktualizujPolozky(Oddil, true);
  if (nove.Count() > 0)
    OtevriKopii(nove.Objects(0));
}

// ---------------------------------------------------------------- removing

void TPolozky::btOdebratClick() {
  // Repaints at once, before the question blocks the command.
  repaint();
  QString nazev;
  const int pozice = ZjistiVybranouPolozku(true, nazev);
  if (pozice < 0)
    throw Exception(QStringLiteral("Není vybrána žádná položka, kterou by bylo možné odebrat\u00A0!"));
  // No is the default button, so pressing Enter straight after Delete removes nothing.
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete položku \"") + nazev + QStringLiteral("\" odebrat ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  // A refused deletion raises before the rebuild, leaving the tree as it was. After a successful
  // one the rebuild is needed because the nodes carry table positions.
  if (!DeleteItemTables(pozice, ActiveSectionId))
    throw Exception(QStringLiteral("Položku \"") + nazev + QStringLiteral("\" nelze odebrat ..."));
  AktualizujPolozky(ActiveSectionId, true);
}

// ---------------------------------------------------------------- sections

void TPolozky::PrejdiNaOddil(int Posun) {
  // The index test is not covered by the range test: an unknown section gives -1, and a step of +1
  // would make that 0, a valid target. At either end the step is ignored; with three sections,
  // index 2 and +1 give 3, which is out of range.
  const int index = SectionIndexById(ActiveSectionId);
  const int cil = index + Posun;
  if (index < 0 || cil < 0 || cil >= Sections.size())
    return;
  const int oddil = Sections[cil].IDOddilu;
  // The section's header is loaded before the section becomes active and the tree is rebuilt, so
  // the rebuild works with the new section's settings.
  ReadProjectHeader(oddil);
  ActiveSectionId = oddil;
  WriteProjectHeader(oddil);
  AktualizujPolozky(oddil, true);
}

void TPolozky::btVzadClick() { PrejdiNaOddil(-1); }

void TPolozky::btVpredClick() { PrejdiNaOddil(1); }
