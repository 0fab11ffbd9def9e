/*
 * Shows a window for editing a store of named text snippets, each with the item kinds it belongs
 * to and a flag for automatic insertion. The list rows carry record numbers; selecting a row
 * queues a refresh that loads its record into the fields. Nothing is saved while typing: the
 * record is written when focus enters the list panel and when the window closes. Saving goes to
 * the selected row, so it must happen while that row is still the one the fields show. A text that
 * is too long sends the focus back and locks the list until it has been shortened.
 */
#include "app/shell/uZasobnik.h"

#include "app/shell/fmVyberDruhu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both roles have the same number but belong to different trees: record numbers sit in lvTexty and
// item kinds in lvParagrafy.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole;

// Snippets in Czech order of their names.
class TPolozkaTextu : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // sortItems compares rows through this operator, so accented Czech names fall where a Czech
  // reader expects them and not by character code.
  bool operator<(const QTreeWidgetItem &Other) const override {
    return CzechCollator().compare(text(0), Other.text(0)) < 0;
  }
};

struct TTextovaCast {
  const char *Nazev;
  int Druh;
};

// One of the two tables is used, depending on whether the section is a broker document. The names
// are UTF-8 and must be read with fromUtf8.
constexpr TTextovaCast kCastiPosudku[] = {
    {"Úvod posudku", kIntroductionKind},     {"Nález", kFindingsKind},
    {"Analýza trhu", kMarketAnalysisKind},   {"Úvod oddílu", kSectionIntroductionKind},
    {"Závěr oddílu", kSectionClosingKind},   {"Závěr posudku", kReportClosingKind},
    {"Znalecká doložka", kExpertClauseKind}, {"Přílohy", kAnnexesKind}};
constexpr TTextovaCast kCastiVyjadreni[] = {
    {"Úvod vyjádření", kOpinionIntroductionKind}, {"Závěr vyjádření", kOpinionClosingKind}, {"Přílohy", kAnnexesKind}};

// The panel counts as inside itself. A null widget, which Qt reports when no widget has the focus,
// counts as outside.
bool Uvnitr(const QWidget *Widget, const QWidget *Panel) {
  return Widget && (Widget == Panel || Panel->isAncestorOf(Widget));
}

} // namespace

TZasobnik::TZasobnik(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      paZasobnik(new QWidget(this)), reText(new TRichEditEx(paZasobnik)), cbAutomat(new QCheckBox(paZasobnik)),
      edNazev(new QLineEdit(paZasobnik)), laNazev(new QLabel(paZasobnik)), lvParagrafy(new QTreeWidget(paZasobnik)),
      paPolozky(new QWidget(paZasobnik)), lvTexty(new QTreeWidget(paPolozky)), btPridat(new QPushButton(paPolozky)),
      btOdebrat(new QPushButton(paPolozky)) {
  setObjectName(QStringLiteral("Zasobnik"));
  setWindowTitle(QStringLiteral("Zásobník textů"));
  setMinimumSize(700, 500);
  resize(692, 573);

  cbAutomat->setText(QStringLiteral("Automaticky vkládat do popisu datových položek"));
  laNazev->setText(QStringLiteral("Název položky"));
  laNazev->setBuddy(edNazev);
  // Keeps the typed name within the size that the record has for it.
  edNazev->setMaxLength(kSnippetNameSize);
  lvParagrafy->setHeaderHidden(true);
  lvParagrafy->setRootIsDecorated(false);
  // The groups are expanded once after filling, and the user cannot fold them.
  lvParagrafy->setItemsExpandable(false);
  lvParagrafy->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvParagrafy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvTexty->setHeaderLabels({QStringLiteral("Položky zásobníku")});
  lvTexty->setRootIsDecorated(false);
  lvTexty->setColumnWidth(0, 200);
  lvTexty->setSelectionMode(QAbstractItemView::SingleSelection);
  lvTexty->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvTexty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  btPridat->setText(QStringLiteral("Přidat   "));
  btPridat->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  btOdebrat->setText(QStringLiteral("Odebrat"));
  btOdebrat->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

  // Tab types a tab character in the snippet instead of leaving the editor.
  reText->setTabChangesFocus(false);
  reText->setLineWrapMode(QTextEdit::NoWrap);
  reText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSize(8);
  reText->setFont(tahoma);
  reText->SetShowPageBreaks(false);
  reText->SetHidePopup(false);
  reText->setFixedHeight(125);

  auto *seznam = new QVBoxLayout(paPolozky);
  seznam->setContentsMargins(0, 0, 0, 0);
  seznam->addWidget(lvTexty, 1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btPridat);
  tlacitka->addWidget(btOdebrat);
  tlacitka->addStretch();
  seznam->addLayout(tlacitka);
  paPolozky->setFixedWidth(230);

  auto *vpravo = new QVBoxLayout;
  vpravo->addWidget(laNazev);
  vpravo->addWidget(edNazev);
  vpravo->addWidget(cbAutomat);
  vpravo->addWidget(lvParagrafy, 1);
  auto *nahore = new QHBoxLayout;
  nahore->addWidget(paPolozky);
  nahore->addLayout(vpravo, 1);
  auto *cely = new QVBoxLayout(paZasobnik);
  cely->setContentsMargins(6, 6, 6, 6);
  cely->addLayout(nahore, 1);
  cely->addWidget(reText);
  auto *okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->addWidget(paZasobnik);

  // Exceptions are caught in the slot because they must not pass through Qt's event handling.
  connect(btPridat, &QPushButton::clicked, this, [this] {
    try {
      btPridatClick();
    } catch (const Exception &) {
      ShowCurrentException();
    }
  });
  connect(btOdebrat, &QPushButton::clicked, this, [this] {
    try {
      btOdebratClick();
    } catch (const Exception &) {
      ShowCurrentException();
    }
  });
  connect(edNazev, &QLineEdit::textChanged, this, &TZasobnik::edNazevChange);
  connect(lvTexty, &QTreeWidget::itemSelectionChanged, this, &TZasobnik::lvTextyChange);
  // The application's signal gives both the old and the new widget, which is needed to tell a move
  // between panels from a move within one.
  connect(qApp, &QApplication::focusChanged, this, &TZasobnik::FocusChanged);
  // Keys arrive at the tree but mouse events at its viewport, so eventFilter has to watch both.
  lvTexty->installEventFilter(this);
  lvTexty->viewport()->installEventFilter(this);

  // FormCreate.
  DataLine = std::make_unique<TSouborZasobniku>(SnippetStorePath(), true);
  NactiPolozky();
  LoadData();
  CanLoad = true;
  Setrid();
  // Selecting the first row queues the refresh. An empty store gives no selection change, so
  // RefreshData is called directly to clear and disable the fields.
  if (lvTexty->topLevelItemCount() > 0)
    lvTexty->setCurrentItem(lvTexty->topLevelItem(0));
  else
    RefreshData();
  InitDescriptionEditor(*reText);
  reText->ApplyDocumentMargins();
}

TZasobnik::~TZasobnik() {
  // Focus moves while the children go: no handler may run on a window half gone.
  disconnect(qApp, nullptr, this, nullptr);
}

void TZasobnik::Zobraz(QWidget *Parent) {
  std::unique_ptr<TZasobnik> okno;
  try {
    // Creation is inside the try because the constructor opens and reads the store.
    okno = std::make_unique<TZasobnik>(Parent);
  } catch (const Exception &) {
    ShowCurrentException();
    return;
  }
  okno->exec();
}

// ---------------------------------------------------------------- lists

void TZasobnik::NactiPolozky() {
  const QSignalBlocker blocker(lvParagrafy);
  lvParagrafy->clear();
  auto skupina = [this](const QString &Nazev) {
    auto *item = new QTreeWidgetItem(lvParagrafy, {Nazev});
    item->setFlags(Qt::ItemIsEnabled);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    // Kind 0 marks a row that stands for no item kind. Loading skips code 0 and saving skips kinds
    // that are not positive, so headings and notes take no part in either.
    item->setData(0, kKindRole, 0);
    return item;
  };
  auto druh = [](QTreeWidgetItem *Skupina, const QString &Text, int Druh) {
    auto *item = new QTreeWidgetItem(Skupina, {Text});
    item->setData(0, kKindRole, Druh);
    if (Druh > 0) {
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    } else {
      item->setFlags(Qt::ItemIsEnabled);
    }
  };
  QTreeWidgetItem *texty = skupina(QStringLiteral("Textové položky"));
  if (IsBrokerDocument(CurrentSection()))
    for (const TTextovaCast &c : kCastiVyjadreni)
      druh(texty, QString::fromUtf8(c.Nazev), c.Druh);
  else
    for (const TTextovaCast &c : kCastiPosudku)
      druh(texty, QString::fromUtf8(c.Nazev), c.Druh);
  QTreeWidgetItem *data = skupina(QStringLiteral("Datové položky"));
  // Without a valuation method there are no kinds to offer, so a note of kind 0 takes their place.
  if (CurrentSection().Metodika != 0)
    for (const TNabizenyDruh &d : NabizeneDruhy())
      druh(data, d.Text, d.Druh);
  else
    druh(data, QStringLiteral("Datové položky nelze zobrazit, protože není vybrána metodika ocenění ..."), 0);
  lvParagrafy->expandAll();
}

QTreeWidgetItem *TZasobnik::PridejPolozku(const QString &Nazev, int Zaznam) {
  auto *item = new TPolozkaTextu(QStringList{Nazev});
  // The row keeps its record number, so sorting the list does not disturb the link to the file.
  item->setData(0, kRecordRole, Zaznam);
  lvTexty->addTopLevelItem(item);
  return item;
}

void TZasobnik::LoadData() {
  // Numbers count unused records too. If record 1 of 0 to 2 is unused, the list gets rows for 0
  // and 2 with those numbers.
  for (int number = 0; number < DataLine->PocetZaznamu(); ++number) {
    const TZaznamZasobniku record = DataLine->Cti(number);
    if (record.Pouzity())
      PridejPolozku(record.Nazev(), number);
  }
}

void TZasobnik::Setrid() {
  lvTexty->sortItems(0, Qt::AscendingOrder);
  lvTexty->setColumnWidth(0, std::max(200, lvTexty->viewport()->width()));
}

// Returns -1 when nothing is selected, which the callers take as no record to load or save.
int TZasobnik::VybranyZaznam() const {
  const QList<QTreeWidgetItem *> selected = lvTexty->selectedItems();
  return selected.isEmpty() ? -1 : selected.first()->data(0, kRecordRole).toInt();
}

// ---------------------------------------------------------------- the shown snippet

void TZasobnik::VymazData() {
  // Without the blocker, clearing the field would run edNazevChange and blank the name of the row
  // in the list.
  const QSignalBlocker blocker(edNazev);
  edNazev->clear();
  cbAutomat->setChecked(false);
  for (QTreeWidgetItemIterator it(lvParagrafy); *it; ++it)
    if ((*it)->flags() & Qt::ItemIsUserCheckable)
      (*it)->setCheckState(0, Qt::Unchecked);
  reText->clear();
  // The remembered texts must match the emptied fields, since SaveData compares against them to
  // find changes.
  FNactenyNazev.clear();
  FNactenyText.clear();
}

void TZasobnik::PovolPolozky(bool Povol) {
  for (QWidget *w : std::initializer_list<QWidget *>{edNazev, cbAutomat, lvParagrafy, reText})
    w->setEnabled(Povol);
  // Disabled fields take the button colour as their background. Colours come from the window's own
  // palette, so enabling brings the normal one back.
  const QPalette::ColorRole role = Povol ? QPalette::Base : QPalette::Button;
  for (QWidget *w : std::initializer_list<QWidget *>{edNazev, lvParagrafy->viewport()}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, palette().color(role));
    w->setPalette(p);
  }
}

// Loads the selected record into the fields, or clears and disables them when no row is selected.
// With CanLoad off the fields are only enabled.
void TZasobnik::RefreshData() {
  const int number = VybranyZaznam();
  if (number < 0) {
    VymazData();
    PovolPolozky(false);
    return;
  }
  if (CanLoad) {
    const TZaznamZasobniku record = DataLine->Cti(number);
    {
      const QSignalBlocker blocker(edNazev);
      edNazev->setText(record.Nazev());
    }
    QString text;
    try {
      // When unpacking fails, text stays empty and so does the remembered text below. SaveData
      // then sees no change and leaves the stored text alone.
      text = FromCp1250(record.Text());
    } catch (const EZlibError &) {
      // The damaged text is kept in the file unless the user writes a new one.
      ShowCurrentException();
    }
    // The file uses CR LF and the editor plain LF; TextEditoru turns it back before saving.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    reText->setPlainText(text);
    InitDescriptionEditor(*reText);
    // The comparison values are read back from the controls and not from the record, so anything a
    // control alters on loading does not count as an edit.
    FNactenyNazev = edNazev->text();
    FNactenyText = reText->toPlainText();
    cbAutomat->setChecked(record.Automaticky());
    // All ticks are cleared first, because the loop below only sets them and those of the previous
    // snippet would remain.
    for (QTreeWidgetItemIterator it(lvParagrafy); *it; ++it)
      if ((*it)->flags() & Qt::ItemIsUserCheckable)
        (*it)->setCheckState(0, Qt::Unchecked);
    for (int slot = 0; slot < kSnippetCodeCount; ++slot) {
      const int code = record.Kod(slot);
      if (code == 0)
        continue;
      // A code with no row in the current list ticks nothing here, yet it stays in the record when
      // that is saved.
      for (QTreeWidgetItemIterator it(lvParagrafy); *it; ++it)
        if ((*it)->data(0, kKindRole).toInt() == code)
          (*it)->setCheckState(0, Qt::Checked);
    }
  }
  PovolPolozky(true);
}

QByteArray TZasobnik::TextEditoru() const {
  QString text = reText->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToCp1250(text);
}

// Writes the fields back to the selected record. Platnost false marks the record as unused, which
// is how a snippet is removed: LoadData then passes over it.
void TZasobnik::SaveData(bool Platnost) {
  const int number = VybranyZaznam();
  if (number < 0)
    return;
  // Read first: the reserved bytes and the codes the list does not show stay.
  TZaznamZasobniku record = DataLine->Cti(number);
  record.SetPouzity(Platnost);
  // Setting the substitute name also fires edNazevChange, so the row in the list shows it too.
  if (edNazev->text().trimmed().isEmpty())
    edNazev->setText(QStringLiteral("Bez názvu ..."));
  // Only a changed name is written, which leaves the stored one as it is when the user did not
  // touch it.
  if (edNazev->text() != FNactenyNazev)
    record.SetNazev(edNazev->text());
  record.SetAutomaticky(cbAutomat->isChecked());
  for (QTreeWidgetItemIterator it(lvParagrafy); *it; ++it) {
    const int code = (*it)->data(0, kKindRole).toInt();
    if (code <= 0 || !((*it)->flags() & Qt::ItemIsUserCheckable))
      continue;
    if ((*it)->checkState(0) == Qt::Checked) {
      if (record.ObsahujeKod(code))
        continue;
      // A newly ticked kind takes the first free slot. With slots 5, 0, 9, ticking 7 gives 5, 7,
      // 9, and unticking 5 then gives 0, 7, 9. When no slot is free, the record keeps the codes it
      // has.
      for (int slot = 0; slot < kSnippetCodeCount; ++slot)
        if (record.Kod(slot) == 0) {
          record.SetKod(slot, code);
          break;
        }
    } else {
      // Runs through all the slots without stopping, so a code stored twice is cleared in both.
      for (int slot = 0; slot < kSnippetCodeCount; ++slot)
        if (record.Kod(slot) == code)
          record.SetKod(slot, 0);
    }
  }
  if (reText->toPlainText() != FNactenyText)
    record.SetText(TextEditoru());
  DataLine->Zapis(number, record);
  // The saved state becomes the new basis for comparison, so a second save without edits does not
  // write the name or text anew.
  FNactenyNazev = edNazev->text();
  FNactenyText = reText->toPlainText();
}

void TZasobnik::edNazevChange() {
  // The current row can remain current after its selection is cleared, so both are checked;
  // otherwise typing could rename a row whose record is not being edited.
  if (QTreeWidgetItem *item = lvTexty->currentItem(); item && item->isSelected())
    item->setText(0, edNazev->text());
}

// ---------------------------------------------------------------- commands

void TZasobnik::btPridatClick() {
  lvTexty->clearSelection();
  const int number = DataLine->PrvniVolny();
  // The blank record is written at once, so the new row refers to a record that exists when
  // RefreshData reads it.
  DataLine->Zapis(number, TZaznamZasobniku());
  VymazData();
  CanLoad = false;
  QTreeWidgetItem *item = PridejPolozku(QString(), number);
  lvTexty->setCurrentItem(item);
  lvTexty->scrollToItem(item);
  CanLoad = true;
  // Called directly and not left to the queued refresh, because the name field must be enabled
  // before it can take the focus below.
  RefreshData();
  lvTexty->setColumnWidth(0, std::max(200, lvTexty->viewport()->width()));
  if (edNazev->isEnabled())
    edNazev->setFocus(Qt::OtherFocusReason);
}

void TZasobnik::btOdebratClick() {
  QTreeWidgetItem *item = VybranyZaznam() < 0 ? nullptr : lvTexty->selectedItems().first();
  if (!item)
    return;
  const QString question = QStringLiteral("\rOpravdu chcete odebrat položku \"%1\" ?").arg(item->text(0));
  if (ShowMessageDlg(question, mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return;
  // This must come before the row is deleted, since SaveData finds the record through the selected
  // row.
  SaveData(false);
  int index = lvTexty->indexOfTopLevelItem(item);
  delete item;
  const int count = lvTexty->topLevelItemCount();
  // The row after the removed one moves into its place and is selected. Removing the last of five
  // gives index 4 with four rows left, so 3 is used; removing the only row gives -1 and clears the
  // selection.
  if (index >= count)
    index = count - 1;
  if (index >= 0)
    lvTexty->setCurrentItem(lvTexty->topLevelItem(index));
  else
    lvTexty->clearSelection();
  Setrid();
}

// ---------------------------------------------------------------- focus and selection

void TZasobnik::paPolozkyEnter() { SaveData(true); }

// Checks the text in the form in which it would be stored. If it does not fit, Error stays set,
// the focus returns to the editor and the exception carries the message to FocusChanged.
void TZasobnik::reTextExit() {
  Error = !SnippetTextFits(TextEditoru());
  if (!Error)
    return;
  if (reText->isEnabled())
    reText->setFocus(Qt::OtherFocusReason);
  throw Exception(QStringLiteral("Popis položky je příliš rozsáhlý ..."));
}

void TZasobnik::FocusChanged(QWidget *Old, QWidget *Now) {
  // Only moves inside this window: a message box taking the focus is no exit.
  if (!Uvnitr(Now, this))
    return;
  try {
    // Leaving the editor is handled before entering the list panel. When the text is too long, the
    // exception skips the second step and the snippet is not saved.
    if (Uvnitr(Old, reText) && !Uvnitr(Now, reText)) {
      reTextExit();
    }
    if (Uvnitr(Now, paPolozky) && !Uvnitr(Old, paPolozky))
      paPolozkyEnter();
  } catch (const Exception &) {
    ShowCurrentException();
  }
}

void TZasobnik::lvTextyChange() {
  // One user action can change the selection several times. The flag lets only one refresh wait in
  // the queue.
  if (PostMessageProvedeno)
    return;
  PostMessageProvedeno = true;
  QMetaObject::invokeMethod(this, &TZasobnik::UMRefreshData, Qt::QueuedConnection);
}

void TZasobnik::UMRefreshData() {
  // Cleared before the refresh, so a selection change made during it can queue another one.
  PostMessageProvedeno = false;
  RefreshData();
}

bool TZasobnik::eventFilter(QObject *watched, QEvent *event) {
  // While the text is too long, the list ignores mouse and keys. This also stops the click that
  // took the focus away from selecting another row before the text is shortened.
  if (Error && (watched == lvTexty || watched == lvTexty->viewport())) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
      return true;
    default:
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing the dialog all come through here. If saving fails, the window
// stays open with the user's input still in the fields.
void TZasobnik::done(int r) {
  try {
    SaveData(true);
  } catch (const Exception &) {
    ShowCurrentException();
    return;
  }
  QDialog::done(r);
}
