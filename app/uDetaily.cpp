/*
 * Builds the "Informace" window and decides between it and a short message box. Info drives the
 * work: it commits the active item's input, refreshes the project tree, then either fills the
 * window through Vypln or shows the text of KratkaInformace. Both ways read the current section,
 * the section list and the MDI area's current child window afresh, so the dialog itself holds no
 * document data between calls.
 */
#include "app/uDetaily.h"

#include "app/shell/uPolozky.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uVypocet.h"
#include "items/framework/MyForm.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The first argument is 0 for a section that rounds prices to whole crowns and 2 otherwise, so the
// item price and the total follow the same rule.
QString Penize(double Cena) { return FormatMoney(RoundPricesToWholeCrowns(CurrentSection()) ? 0 : 2, Cena); }

bool MetodikaSDetaily() { return CurrentSection().Metodika == 1 || CurrentSection().Metodika == 2; }

// Gives two answers: Aktivni tells whether the area has a current child window at all, while the
// result is null also when that window holds something other than a TMyForm.
TMyForm *AktivniPolozka(QMdiArea *Area, bool &Aktivni) {
  QMdiSubWindow *okno = Area ? Area->currentSubWindow() : nullptr;
  Aktivni = okno != nullptr;
  return okno ? qobject_cast<TMyForm *>(okno->widget()) : nullptr;
}

} // namespace

TDetaily::TDetaily(QMdiArea *Area, QWidget *Parent) : QDialog(Parent), FArea(Area) {
  setObjectName(QStringLiteral("Detaily"));
  setWindowTitle(QStringLiteral("Informace"));
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("paDetaily"));
  // The selector matches the object name set just above; without that name the white background
  // would not apply.
  panel->setStyleSheet(QStringLiteral("#paDetaily { background: white; }"));
  laOblast = new QLabel(QStringLiteral("Oblast"), panel);
  laOblast2 = new QLabel(panel);
  laOblast2->setTextFormat(Qt::PlainText);
  auto *oblast = new QHBoxLayout;
  oblast->addWidget(laOblast);
  oblast->addSpacing(5);
  oblast->addWidget(laOblast2);
  oblast->addStretch();
  auto *kp = new QGridLayout;
  kp->setHorizontalSpacing(4);
  // Column n of both rows belongs to coefficient n. Column 0 holds the caption "Kp" over a label
  // that stays empty, since Vypln starts at 1.
  for (int n = 0; n < 14; ++n) {
    laHorni[std::size_t(n)] = new QLabel(n == 0 ? QStringLiteral("Kp") : QString::number(n), panel);
    laDolni[std::size_t(n)] = new QLabel(panel);
    laHorni[std::size_t(n)]->setMinimumWidth(36);
    kp->addWidget(laHorni[std::size_t(n)], 0, n);
    kp->addWidget(laDolni[std::size_t(n)], 1, n);
  }
  laCena1 = new QLabel(panel);
  laCena2 = new QLabel(panel);
  laCena3 = new QLabel(panel);
  laCena4 = new QLabel(QStringLiteral("Cena aktuální položky"), panel);
  laCena5 = new QLabel(panel);
  laCena6 = new QLabel(panel);
  for (QLabel *l : {laCena2, laCena5})
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto *ceny = new QGridLayout;
  ceny->addWidget(laCena1, 0, 0);
  ceny->addWidget(laCena2, 0, 1, Qt::AlignRight);
  ceny->addWidget(laCena3, 0, 2);
  ceny->addWidget(laCena4, 1, 0);
  ceny->addWidget(laCena5, 1, 1, Qt::AlignRight);
  ceny->addWidget(laCena6, 1, 2);
  ceny->setColumnStretch(3, 1);
  auto *obsah = new QVBoxLayout(panel);
  obsah->addLayout(oblast);
  obsah->addLayout(kp);
  obsah->addSpacing(8);
  obsah->addLayout(ceny);
  btZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  btZavrit->setDefault(true);
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(btZavrit);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(dole);
  connect(btZavrit, &QPushButton::clicked, this, &QDialog::reject);
}

// There is no lower bound on the decree here, unlike in ViditelnostKomponent, so under an older
// decree the window can open with the Kp rows hidden and just the prices showing.
bool TDetaily::Podrobne() { return IsDecreeEarlierThan(CurrentSection(), kDecree441of2013) && MetodikaSDetaily(); }

QString TDetaily::CenaAktivniPolozky(bool &JePolozka) const {
  bool aktivni = false;
  TMyForm *polozka = AktivniPolozka(FArea, aktivni);
  JePolozka = polozka != nullptr;
  return polozka ? Penize(polozka->CenaPolozky()) : QString();
}

void TDetaily::ViditelnostKomponent() {
  const bool kp = IsDecreeBetween295of1995And441of2013(CurrentSection()) && MetodikaSDetaily();
  laOblast->setVisible(kp);
  laOblast2->setVisible(kp);
  for (int n = 0; n < 14; ++n) {
    // Coefficient 13 needs a decree earlier than 364/2010 as well; columns 0 to 12 depend on kp
    // alone.
    const bool viditelny = kp && (n != 13 || IsDecreeEarlierThan(CurrentSection(), kDecree364of2010));
    laHorni[std::size_t(n)]->setVisible(viditelny);
    laDolni[std::size_t(n)]->setVisible(viditelny);
  }
}

void TDetaily::Vypln() {
  laCena1->setText(Sections.size() <= 1 ? QStringLiteral("Celková cena položek")
                                        : QStringLiteral("Celková cena položek za aktuální oddíl"));
  bool aktivni = false;
  AktivniPolozka(FArea, aktivni);
  // A current window that is not an item window hides the item price row.
  if (aktivni) {
    bool jePolozka = false;
    const QString cena = CenaAktivniPolozky(jePolozka);
    for (QLabel *l : {laCena4, laCena5, laCena6})
      l->setVisible(jePolozka);
    laCena5->setText(cena);
  }
  laOblast2->setText(KpAreaName);
  // This tests the decree but not the methodology; ViditelnostKomponent, called last, decides
  // whether the values are seen.
  const bool kp = IsDecreeBetween295of1995And441of2013(CurrentSection());
  for (int n = 1; n < 14; ++n) {
    double hodnota = 0;
    if (kp) {
      try {
        hodnota = SaleabilityCoefficient(n);
      } catch (...) {
        // A section without Kp shows 0: the window only informs.
        hodnota = 0;
      }
    }
    // All thirteen labels are rewritten on each fill, with 0 where no coefficient applies, so no
    // value from an earlier section remains.
    laDolni[std::size_t(n)]->setText(FormatNumber(3, true, 2, hodnota));
  }
  laCena2->setText(Penize(ComputeTotalOfAllItems(false)));
  const QString mena = GetCurrencyName(CurrentSection());
  laCena3->setText(mena);
  laCena6->setText(mena);
  ViditelnostKomponent();
}

// The item line and the blank line after it appear only with an active item window; otherwise the
// text is the total alone. With one section the caption is "Celková cena", with two or more
// "Celková cena za oddíl".
QString TDetaily::KratkaInformace() const {
  QString text;
  bool jePolozka = false;
  const QString cena = CenaAktivniPolozky(jePolozka);
  if (jePolozka) {
    QString jednotka;
    GetUnitSuffix(CurrentSection(), 0, false, jednotka);
    text = QStringLiteral("Cena aktuální položky: ") + cena + jednotka + QStringLiteral("\r\n\r\n");
  }
  text += (Sections.size() <= 1 ? QStringLiteral("Celková cena") : QStringLiteral("Celková cena za oddíl")) +
          QStringLiteral(": ") + Penize(ComputeTotalOfAllItems(false));
  return text;
}

void TDetaily::Info(bool Show) {
  // Input must be committed and the tree refreshed before any price is read below, or the figures
  // could miss what was just typed.
  if (!CommitActiveItemInput() || !::Polozky)
    return;
  ::Polozky->AktualizujPolozky(ActiveSectionId, true);
  if (Podrobne()) {
    Vypln();
    if (Show)
      exec();
  } else {
    ShowMessageDlg(KratkaInformace(), mtInformation, MsgButtons({mbOK}));
  }
}
