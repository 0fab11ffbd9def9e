#include "items/buildings/uPrikazyStaveb.h"

#include "items/frames/fmTechnologie.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/framework/uTabulka.h"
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

void PrepocitejObjemyStranky(const TTabulkyKonstrukci &Tabulky, int Stranka) {
  if (Stranka == Tabulky.StrankaK4 && Tabulky.K4->cbK4Rucne->isChecked())
    Tabulky.K4->PrepocitejObjemy();
  else if (Stranka == Tabulky.StrankaAnalytika && Tabulky.Analytika->cbRucne->isChecked())
    Tabulky.Analytika->PrepocitejObjemy();
}

void RozdelKonstrukci(const TTabulkyKonstrukci &Tabulky, int Stranka) {
  if (Stranka == Tabulky.StrankaK4)
    Tabulky.K4->TabulkabtVlozitClick(Tabulky.K4->Tabulka->btVlozit);
  else
    Tabulky.Analytika->TabulkabtVlozitClick(Tabulky.Analytika->Tabulka->btVlozit);
}

void ZrusDeleni(const TTabulkyKonstrukci &Tabulky, int Stranka) {
  if (Stranka == Tabulky.StrankaK4)
    Tabulky.K4->TabulkabtObebratClick(Tabulky.K4->Tabulka->btObebrat);
  else
    Tabulky.Analytika->TabulkabtObebratClick(Tabulky.Analytika->Tabulka->btObebrat);
}

void PovolPrikazyTabulek(const TTabulkyKonstrukci &Tabulky, int Stranka, QAction *Prepocet, QAction *Rozdelit,
                         QAction *Zrusit) {
  const bool tabulka = Stranka == Tabulky.StrankaK4 || Stranka == Tabulky.StrankaAnalytika;
  for (QAction *a : {Prepocet, Rozdelit, Zrusit})
    a->setEnabled(tabulka);
  Tabulky.K4->AktualizujFormular();
  Tabulky.Analytika->AktualizujFormular();
}

void VlozNazvyPasem(TFormularIndexy &Indexy, TPopis &Popis) {
  const QString text = Indexy.pcIndexy->tabText(Indexy.pcIndexy->indexOf(Indexy.tsIndexTrhu)) + QStringLiteral("\r\n") +
                       Indexy.IndexTrhu->Znaky + QStringLiteral("\r\n\r\n") +
                       Indexy.pcIndexy->tabText(Indexy.pcIndexy->indexOf(Indexy.tsIndexPolohy)) +
                       QStringLiteral("\r\n") + Indexy.IndexPolohy->Znaky;
  QApplication::clipboard()->setText(text);
  Popis.edPopis->paste();
}

void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis) {
  QApplication::clipboard()->setText(K4.SeznamKonstrukci());
  Popis.edPopis->paste();
}

void UpravTechnologii(TOknoPolozkyOceneni &Okno) {
  TTechnologie dialog(&Okno);
  int pozice = Okno.PoziceVSouboru();
  dialog.ZobrazTabulku(pozice, kEquipmentTableIdent);
  Okno.SetPoziceVSouboru(pozice);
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
  b.Mrizka = new QGridLayout;
  TRadkyFormulare(b.Mrizka)
      .Radek({b.Analytika, b.Zaklady, {b.Technologie, 1, Qt::AlignRight}})
      .Radek({b.Nedokoncena, b.Radon})
      .Mrizka()
      ->setColumnStretch(2, 1);
  return b;
}
