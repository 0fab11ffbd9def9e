/*
 * Fills a checkable list from the project's sections, lets the user tick rows and turns the ticked
 * ones back into pairs of section id and municipality code. ZobrazSeznam drives this: NactiData
 * builds the rows, exec runs the dialog, and UlozData runs after acceptance. FNacitani mutes the
 * change handler during the fill, and FZmeneno decides whether done asks before discarding. One
 * dialog is reused between calls, so each fill starts from a cleared list.
 */
#include "items/frames/uSeznamKU.h"

#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Role in column 0 that carries the section id: NactiData writes it and IDOddilu reads it back.
constexpr int kIdRole = Qt::UserRole;

const QString kDotazZavrit = QStringLiteral("\rOpravdu chcete zavřít formulář bez uložení údajů ?");

// Opens the project table when the open document has one.
bool OtevriProjekt() {
  // The order matters: DM is tested before its engine is used, and the table is looked up only in
  // an opened document.
  if (!DM || !DM->IOEngine.Opened() || DM->IOEngine.FindTableByTag(kProjectTableTag) < 0)
    return false;
  OpenProjectTable();
  return true;
}

// QPointer turns null if the parent window destroys the dialog, so SeznamKU() then builds a new
// one instead of returning a dangling reference.
QPointer<TSeznamKU> gSeznamKU;

} // namespace

TSeznamKU::TSeznamKU(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      lvSeznamKU(new QTreeWidget(this)),
      btUlozit(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("SeznamKU"));
  setWindowTitle(QStringLiteral("Obce ve vymezeném prostoru pro povrchovou těžbu"));
  lvSeznamKU->setObjectName(QStringLiteral("lvSeznamKU"));
  btUlozit->setObjectName(QStringLiteral("btUlozit"));
  btStorno->setObjectName(QStringLiteral("btStorno"));

  lvSeznamKU->setColumnCount(2);
  lvSeznamKU->setHeaderLabels({QStringLiteral("Název obce"), QStringLiteral("Definována v oddílu")});
  lvSeznamKU->setRootIsDecorated(false);
  lvSeznamKU->setItemsExpandable(false);
  lvSeznamKU->setUniformRowHeights(true);
  lvSeznamKU->setSelectionMode(QAbstractItemView::SingleSelection);
  lvSeznamKU->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvSeznamKU->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvSeznamKU->setFrameShape(QFrame::NoFrame);
  QHeaderView *hlavicka = lvSeznamKU->header();
  hlavicka->setStretchLastSection(false);
  hlavicka->setMinimumSectionSize(100);
  hlavicka->setSectionResizeMode(0, QHeaderView::Stretch);
  hlavicka->setSectionResizeMode(1, QHeaderView::Interactive);
  hlavicka->resizeSection(1, 300);

  btUlozit->setDefault(true);
  btStorno->setAutoDefault(false);
  connect(btUlozit, &QPushButton::clicked, this, &QDialog::accept);
  connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(lvSeznamKU, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *Radek) { lvSeznamKUChange(Radek); });
  // A click counts as a change even if no check mark moves, so cancelling afterwards asks for
  // confirmation.
  connect(lvSeznamKU, &QTreeWidget::itemClicked, this, [this] {
    FZmeneno = true;
    lvSeznamKU->viewport()->update();
  });

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(btUlozit);
  tlacitka->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(lvSeznamKU, 1);
  auto *dole = new QHBoxLayout;
  dole->setContentsMargins(8, 0, 8, 0);
  dole->addLayout(tlacitka);
  layout->addLayout(dole);
  lvSeznamKU->setMinimumSize(520, 260);
  // Must follow the layout setup, because the hint is computed from it and from the list's 520 by
  // 260 minimum.
  setFixedSize(sizeHint());
}

int TSeznamKU::IDOddilu(const QTreeWidgetItem &Radek) { return Radek.data(0, kIdRole).toInt(); }

void TSeznamKU::NactiData(const TOddilyZUJ &AOddilyZUJ) {
  // Setting texts and check states emits itemChanged; this flag keeps those signals from counting
  // as user edits.
  FNacitani = true;
  lvSeznamKU->setUpdatesEnabled(false);
  try {
    lvSeznamKU->clear();
    if (OtevriProjekt()) {
      for (const TOddilPosudku &oddil : Sections) {
        TDataOddilu data;
        ReadSectionSettings(oddil.IDOddilu, data);
        if (data.Metodika != CurrentSection().Metodika || data.Vyhlaska != CurrentSection().Vyhlaska)
          continue;
        auto *radek = new QTreeWidgetItem(lvSeznamKU);
        radek->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        radek->setText(0, data.NazevObce);
        radek->setData(0, kIdRole, oddil.IDOddilu);
        radek->setText(1, QStringLiteral("[Oddíl \"") + oddil.NazevOddilu + QStringLiteral("\"]"));
        // Id and code must both match: a stored pair (3, 100) leaves section 3 unchecked once its
        // code reads 200, unless it is the loaded section.
        const bool zaskrtnout =
            oddil.IDOddilu == LoadedSectionId || AOddilyZUJ.contains(TOddilZUJ{oddil.IDOddilu, data.ZUJ});
        radek->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
      }
    }
  } catch (...) {
    // Painting and change tracking are restored before rethrowing, otherwise the reused dialog
    // would stay frozen and deaf to edits.
    lvSeznamKU->setUpdatesEnabled(true);
    FNacitani = false;
    throw;
  }
  lvSeznamKU->setUpdatesEnabled(true);
  FNacitani = false;
  FZmeneno = false;
}

void TSeznamKU::UlozData(TOddilyZUJ &AOddilyZUJ) const {
  // Cleared first, so the result is empty when no project table can be opened.
  AOddilyZUJ.clear();
  if (!OtevriProjekt())
    return;
  for (int i = 0; i < lvSeznamKU->topLevelItemCount(); ++i) {
    const QTreeWidgetItem &radek = *lvSeznamKU->topLevelItem(i);
    const int id = IDOddilu(radek);
    // The id is checked against the present sections before its settings are read.
    if (radek.checkState(0) != Qt::Checked || SectionIndexById(id) < 0)
      continue;
    TDataOddilu data;
    ReadSectionSettings(id, data);
    AOddilyZUJ.append(TOddilZUJ{id, data.ZUJ});
  }
}

bool TSeznamKU::ZobrazSeznam(TOddilyZUJ &AOddilyZUJ) {
  NactiData(AOddilyZUJ);
  lvSeznamKU->setFocus(Qt::OtherFocusReason);
  // On rejection the caller's list is untouched, since NactiData only reads it.
  if (exec() != QDialog::Accepted)
    return false;
  UlozData(AOddilyZUJ);
  return true;
}

void TSeznamKU::lvSeznamKUChange(QTreeWidgetItem *Radek) {
  if (FNacitani || !Radek)
    return;
  FZmeneno = true;
  // The current section always belongs to the list.
  if (IDOddilu(*Radek) == LoadedSectionId && Radek->checkState(0) != Qt::Checked) {
    // Without the blocker, restoring the check mark would emit itemChanged and re-enter this
    // handler.
    const QSignalBlocker blocker(lvSeznamKU);
    Radek->setCheckState(0, Qt::Checked);
    lvSeznamKU->viewport()->update();
  }
}

void TSeznamKU::done(int r) {
  // Returning without the base call keeps the dialog open; any answer but Yes does so, and No is
  // the default.
  if (r != QDialog::Accepted && FZmeneno &&
      ShowMessageDlgDefBtn(kDotazZavrit, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  QDialog::done(r);
}

TSeznamKU &SeznamKU() {
  if (!gSeznamKU) {
    gSeznamKU = new TSeznamKU(QApplication::activeWindow());
    static bool uklid = false;
    // Registers the cleanup once, even if the dialog is created again.
    if (!uklid) {
      uklid = true;
      // Widgets must go before the application object does.
      qAddPostRoutine([] { delete gSeznamKU.data(); });
    }
  }
  return *gSeznamKU;
}
