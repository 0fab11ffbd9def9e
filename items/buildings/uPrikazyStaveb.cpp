#include "items/buildings/uPrikazyStaveb.h"

#include "decree/uPodilyKonstrukci.h"
#include "items/frames/fmTechnologie.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/framework/MyForm.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

void TTabulkyStavby::PrepocitejObjemy() const {
  const int stranka = Stranky->currentIndex();
  if (stranka == StrankaK4 && K4->cbK4Rucne->isChecked())
    K4->PrepocitejObjemy();
  else if (stranka == StrankaAnalytika && Analytika->cbRucne->isChecked())
    Analytika->PrepocitejObjemy();
}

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

void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis) {
  QApplication::clipboard()->setText(K4.SeznamKonstrukci());
  Popis.edPopis->paste();
}

void VlozNazvyPasem(TFormularIndexy &Indexy, TPopis &Popis) {
  const QString text = Indexy.pcIndexy->tabText(Indexy.pcIndexy->indexOf(Indexy.tsIndexTrhu)) + QStringLiteral("\r\n") +
                       Indexy.IndexTrhu->Znaky + QStringLiteral("\r\n\r\n") +
                       Indexy.pcIndexy->tabText(Indexy.pcIndexy->indexOf(Indexy.tsIndexPolohy)) +
                       QStringLiteral("\r\n") + Indexy.IndexPolohy->Znaky;
  QApplication::clipboard()->setText(text);
  Popis.edPopis->paste();
}

void ZobrazTechnologii(TMyForm &Okno) {
  TTechnologie dialog(&Okno);
  int pozice = Okno.PoziceVSouboru();
  dialog.ZobrazTabulku(pozice, kEquipmentTableIdent);
  Okno.SetPoziceVSouboru(pozice);
}

bool TChybejiciPodily::Nacti(const std::function<void()> &Cteni) {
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

void TChybejiciPodily::UlozAPrepocti(IItemWindow &Okno) {
  if (!MayStoreItemWindow(Okno))
    return;
  try {
    StoreAndRecalcConstructionTable(Okno);
  } catch (const EMissingShareTable &e) {
    if (FOznamene.contains(e.Message()))
      return;
    FOznamene.insert(e.Message());
    throw;
  }
}
