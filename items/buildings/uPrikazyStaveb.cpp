/*
 * Carries out the commands that several building windows share, working on the frames and boxes
 * the caller hands in. The table commands look at the current page and pass the work to the K4 or
 * the analytic frame's own button handler. Share tables that cannot be found arrive as
 * EMissingShareTable. TChybejiciPodily keeps the texts of those already met in one set, filled by
 * both reading and storing, so a table reported while reading is not raised again while storing.
 */
#include "items/buildings/uPrikazyStaveb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "items/frames/fmTechnologie.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/MyForm.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QPushButton>

void TTabulkyStavby::PrepocitejObjemy() const {
  const int stranka = Stranky->currentIndex();
  if (stranka == StrankaK4 && K4->cbK4Rucne->isChecked())
    K4->PrepocitejObjemy();
  else if (stranka == StrankaAnalytika && Analytika->cbRucne->isChecked())
    Analytika->PrepocitejObjemy();
}

// Calls the frame's click handler with the frame's own button as the sender. A page other than K4
// counts as the analytic one here, so the command relies on PovolPrikazy having disabled it on the
// remaining pages.
void TTabulkyStavby::Rozdel() const {
  if (Stranky->currentIndex() == StrankaK4)
    K4->TabulkabtVlozitClick(K4->Tabulka->btVlozit);
  else
    Analytika->TabulkabtVlozitClick(Analytika->Tabulka->btVlozit);
}

void TTabulkyStavby::ZrusDeleni() const {
  if (Stranky->currentIndex() == StrankaK4)
    K4->TabulkabtObebratClick(K4->Tabulka->btObebrat);
  else
    Analytika->TabulkabtObebratClick(Analytika->Tabulka->btObebrat);
}

void TTabulkyStavby::PovolPrikazy(QAction *Prepocet, QAction *Rozdelit, QAction *Zrusit) const {
  const int stranka = Stranky->currentIndex();
  const bool tabulka = stranka == StrankaK4 || stranka == StrankaAnalytika;
  for (QAction *a : {Prepocet, Rozdelit, Zrusit})
    a->setEnabled(tabulka);
  K4->AktualizujFormular();
  Analytika->AktualizujFormular();
}

void TTabulkyStavby::NastavAnalytiku(bool Analyticka, bool Nedokoncena) const {
  Analytika->SetAnalytika(Analyticka);
  Analytika->SetRozestavena(Nedokoncena);
  Stranky->setTabVisible(StrankaAnalytika, Analyticka || Nedokoncena);
  Stranky->setTabText(StrankaAnalytika, Analytika->TitulekZalozky());
}

void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis) {
  // The names travel through the system clipboard: paste puts them in at the cursor, and whatever
  // the user had copied before is replaced.
  QApplication::clipboard()->setText(K4.SeznamKonstrukci());
  Popis.edPopis->paste();
}

void ZobrazTechnologii(TMyForm &Okno) {
  TTechnologie dialog(&Okno);
  int pozice = Okno.PoziceVSouboru();
  dialog.ZobrazTabulku(pozice, kEquipmentTableIdent);
  Okno.SetPoziceVSouboru(pozice);
}

void VyberKiRodinnehoDomu(TKiBox &KiBox) {
  // The later decree has to be asked first: one that is at least 460/2009 is also at least 3/2008,
  // so in the other order the two-code list would never be chosen.
  if (IsDecreeAtLeast(CurrentSection(), kDecree460of2009))
    KiBox.VyberKiDleSKP({QStringLiteral("46.21.11.1"), QStringLiteral("46.21.11.2")});
  else if (IsDecreeAtLeast(CurrentSection(), kDecree3of2008))
    KiBox.VyberKiDleSKP({QStringLiteral("46.21.11.1"), QStringLiteral("46.21.11.2"), QStringLiteral("46.21.12")});
  else
    KiBox.VyberKiDleSKP({QStringLiteral("46.21.11")});
}

void UpozorniBezZakladu(const QCheckBox &Zaklady) {
  if (Zaklady.isChecked())
    WarnMissingFoundationsSetting();
}

void UpozorniRadon(const QCheckBox &Radon) {
  if (Radon.isChecked())
    WarnRadonReductionRule();
}

TBoxyStavby VytvorBoxyStavby(QWidget *Skupina) {
  TBoxyStavby b;
  b.Analytika = Vytvor<QCheckBox>("cbAnalytika", QStringLiteral("Analytická metoda"), Skupina);
  b.Nedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), Skupina);
  b.Zaklady = Vytvor<QCheckBox>("cbZaklady", QStringLiteral("Stavba bez základů"), Skupina);
  b.Radon = Vytvor<QCheckBox>("cbRadon", QStringLiteral("Výskyt radonu"), Skupina);
  b.Technologie = Vytvor<QPushButton>("btTechZarizeni", QStringLiteral("Technologické zařízení"), Skupina);
  // Made without a parent, so the caller must install the grid in the group or in another layout.
  b.Mrizka = new QGridLayout;
  TRadkyFormulare(b.Mrizka)
      .Radek({b.Analytika, b.Zaklady, {b.Technologie, 1, Qt::AlignRight}})
      .Radek({b.Nedokoncena, b.Radon})
      .Mrizka()
      ->setColumnStretch(2, 1);
  return b;
}

bool TChybejiciPodily::Nacti(const std::function<void()> &Cteni) {
  // Only a missing share table is turned into false; other exceptions pass through to the caller.
  try {
    Cteni();
    return true;
  } catch (const EMissingShareTable &e) {
    FOznamene.insert(e.Message());
    if (OknoZpravy) {
      OknoZpravy->PridejZpravu(-1, e.Message(), tzVarovani);
      OknoZpravy->AktualizujZpravy();
    }
    return false;
  }
}

void TChybejiciPodily::UlozAPrepocti(IItemWindow &Okno, const std::function<void()> &BezPodilu) {
  if (!MayStoreItemWindow(Okno))
    return;
  try {
    StoreAndRecalcConstructionTable(Okno);
  } catch (const EMissingShareTable &e) {
    if (BezPodilu)
      BezPodilu();
    if (FOznamene.contains(e.Message()))
      return;
    // Remembered before the rethrow. If two cells are committed while the same table is missing,
    // the first raises the exception and the second ends quietly at the check above, after
    // BezPodilu has run both times.
    FOznamene.insert(e.Message());
    throw;
  }
}
