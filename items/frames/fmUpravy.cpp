/*
 * Shows the adjustment table in a modal dialog, of which Upravy keeps one instance for the whole
 * program. ZobrazUpravy fills the table, runs the dialog and, after acceptance, stores the list
 * and hands back its total. The table frame does the editing, while the dialog takes over three of
 * its buttons to note changes in FZmeneno. Closing goes through done, which can refuse a total or
 * ask about unsaved changes.
 */
#include "items/frames/fmUpravy.h"

#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QPointer becomes null when the dialog is deleted, for instance together with its parent
// window; Upravy then makes a new one.
QPointer<TUpravy> gUpravy;

const QString kPodLimit = QStringLiteral("Celkový součet všech úprav je nižší než -100 % !");

} // namespace

TUpravy::TUpravy(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Upravy"));
  setWindowTitle(QStringLiteral("Úpravy"));
  paUpravy = new QWidget(this);
  TabulkaUpravy = new TTabulkaUpravy(paUpravy);
  TabulkaUpravy->ZobrazCelkem(true);
  btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
  btStorno = new QPushButton(QStringLiteral("Storno"), this);
  // Buttons in a QDialog are auto-default, so Enter pressed in the table could otherwise click one
  // of them.
  btUlozit->setAutoDefault(false);
  btStorno->setAutoDefault(false);
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setSizeGripEnabled(false);

  auto *pa = new QVBoxLayout(paUpravy);
  pa->setContentsMargins(8, 8, 8, 0);
  pa->addWidget(TabulkaUpravy);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->setContentsMargins(8, 0, 8, 0);
  tlacitka->addStretch();
  tlacitka->addWidget(btUlozit);
  tlacitka->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(paUpravy, 1);
  layout->addLayout(tlacitka);
  layout->addWidget(sbStatusBar);
  resize(640, 400);

  connect(btUlozit, &QPushButton::clicked, this, &QDialog::accept);
  connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog marks its changes around the frame's own handlers.
  disconnect(TabulkaUpravy->btVlozit, nullptr, TabulkaUpravy, nullptr);
  disconnect(TabulkaUpravy->btObebrat, nullptr, TabulkaUpravy, nullptr);
  disconnect(TabulkaUpravy->btZduvodneni, nullptr, TabulkaUpravy, nullptr);
  // The three handlers call the frame's own methods, so the frame's connections had to go first;
  // with both in place one click would run the insertion twice.
  connect(TabulkaUpravy->btVlozit, &QPushButton::clicked, this, &TUpravy::TabulkaUpravybtVlozitClick);
  connect(TabulkaUpravy->btObebrat, &QPushButton::clicked, this, &TUpravy::TabulkaUpravybtObebratClick);
  connect(TabulkaUpravy->btZduvodneni, &QAbstractButton::clicked, this, &TUpravy::TabulkaUpravybtZduvodneniClick);
  TabulkaUpravy->OnInfo = [this](QObject *Sender, const QString &Info) { UpravyOnInfo(Sender, Info); };
  TabulkaUpravy->sgTabulka->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) {
      // The key is cleared before reject, which may open the question about unsaved changes.
      Key = 0;
      reject();
    }
  };
}

void TUpravy::UpravyOnInfo(QObject *, const QString &Info) { sbStatusBar->showMessage(Info); }

bool TUpravy::ZobrazUpravy(const TPoleUpravy &APoleUpravy, int &APoziceVSouboru, int ARecID, int ATableID,
                           double &AUpravyCelkem, TZobrazeniUprav AZobrazeni) {
  // The result is false here and on cancelling, and AUpravyCelkem is then left untouched; callers
  // must look at the result before using the total.
  if (APoziceVSouboru <= 0)
    return false;
  // Only the sum identifies the list: 100 + 5 and 102 + 3 would mean the same one, so callers have
  // to keep their ranges apart.
  const int id = ARecID + ATableID;
  TabulkaUpravy->Inicializace(APoleUpravy, APoziceVSouboru, id, AZobrazeni);
  // Queued because the dialog is not shown yet: the repaint and the placing of the button run from
  // the event loop of exec, when the table has its size.
  QMetaObject::invokeMethod(
      TabulkaUpravy,
      [this] {
        TabulkaUpravy->sgTabulka->Repaint();
        TabulkaUpravy->PresunTlacitko();
      },
      Qt::QueuedConnection);
  // Filling the table may leave change marks, so both are cleared after Inicializace; done reads
  // both.
  FZmeneno = false;
  TabulkaUpravy->sgTabulka->SetChange(false);
  if (ActiveRowColour)
    TabulkaUpravy->sgTabulka->SetSelRowColor(ActiveRowColour());
  // The reused dialog is centred anew at each showing. With the parent window's centre at (800,
  // 500) and a size of 640 x 400, its corner goes to (481, 301).
  if (QWidget *nad = parentWidget() ? parentWidget()->window() : nullptr)
    move(nad->frameGeometry().center() - rect().center());
  if (exec() != QDialog::Accepted)
    return false;
  TabulkaUpravy->UlozData(APoziceVSouboru, id);
  AUpravyCelkem = TabulkaUpravy->Celkem();
  return true;
}

void TUpravy::SmazUpravy(int &APoziceVSouboru, int ARecID, int ATableID) {
  // The sum must be formed as in ZobrazUpravy, or another list than the edited one would be
  // cleared.
  TabulkaUpravy->SmazData(APoziceVSouboru, ARecID + ATableID);
}

void TUpravy::TabulkaUpravybtVlozitClick() {
  TabulkaUpravy->btVlozitClick();
  FZmeneno = true;
}

void TUpravy::TabulkaUpravybtObebratClick() {
  TTabulkaUpravy &t = *TabulkaUpravy;
  const int r = t.sgTabulka->Row();
  const QString cislo = t.sgTabulka->Cells(TTabulkaUpravyRozvrzeni::kSloupecCislo, r);
  if (cislo.isEmpty())
    return;
  // No is the default button, so a hasty Enter keeps the row.
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete úpravu \"") + cislo + QStringLiteral("\" odebrat ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  t.OdeberRadek(r);
  FZmeneno = true;
}

void TUpravy::TabulkaUpravybtZduvodneniClick() {
  TabulkaUpravy->btZduvodneniClick();
  FZmeneno = true;
}

// The total is refused by an exception so that it takes the same way as an error from
// sgTabulkaExit: the message is shown and the dialog stays open. A total of exactly -100 passes,
// -100.5 does not.
void TUpravy::done(int r) {
  try {
    // Only a list that is kept has to add up; leaving it unsaved is always allowed.
    if (r == QDialog::Accepted && TabulkaUpravy->Celkem() < -100)
      throw Exception(kPodLimit);
    TabulkaUpravy->sgTabulkaExit();
  } catch (const Exception &) {
    ShowCurrentException();
    return;
  }
  // Read after sgTabulkaExit, so that a change made while leaving the table still counts.
  if (TabulkaUpravy->sgTabulka->Change())
    FZmeneno = true;
  if (r != QDialog::Accepted && FZmeneno &&
      ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  QDialog::done(r);
}

TUpravy &Upravy() {
  if (!gUpravy) {
    QWidget *nad = QApplication::activeWindow();
    // Climbs from the active window to the topmost one, so that the long-lived dialog does not
    // belong to a short-lived dialog.
    while (nad && nad->parentWidget())
      nad = nad->parentWidget()->window();
    gUpravy = new TUpravy(nad);
    // The clean-up is registered once, even if the dialog is made again later; it deletes whatever
    // instance gUpravy holds then, and deleting null does nothing.
    static bool uklid = false;
    if (!uklid) {
      uklid = true;
      // Widgets must go before the application object does.
      qAddPostRoutine([] { delete gUpravy.data(); });
    }
  }
  return *gUpravy;
}
