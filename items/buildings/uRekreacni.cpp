/*
 * Fits the small-building window TMalaStavba to a recreational cottage by overriding the points
 * where buildings differ: list entries, default shares, element names, standards and lifetimes.
 * The construction and the roof together select the standard of an element, and the decree decides
 * whether the Ki edit shows. FormCreate adds the cottage's coefficients between the base's set-up
 * and the closing DokonciVytvoreni.
 */
#include "items/buildings/uRekreacni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/frames/frKpBox.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QLabel>

TRekreacni::TRekreacni(QWidget *parent) : TMalaStavba({.Titulek = "Rekreační chata", .Druh = kCottageKind}, parent) {
  setObjectName(QStringLiteral("Rekreacni"));
  tsData->setObjectName(QStringLiteral("tsRekreacni"));
  PridejStrankyIndexu();
}

void TRekreacni::FormCreate() {
  TMalaStavba::FormCreate();
  NastavKi(QStringLiteral("46.21.11.4"));
  KpBox->NastavKp(12);
  DokonciVytvoreni();
}

void TRekreacni::VyplnSeznamy() {
  FillCellarTypeItems(*cbUziti);
  // Cleared first, so the list can be filled again. The order is fixed by ZamykaStrechu, which
  // tests for index 4, and by PopisStandardu.
  cbKonstrukce->clear();
  for (const char *t :
       {"zděná v tloušťce nad 15 cm", "dřevěná srubová", "dřevěná oboustanně obíjená, zdivo tloušťky do 15 cm",
        "montovaná na bázi dřevní hmoty", "dřevěná jednostranně obíjená"})
    cbKonstrukce->addItem(QString::fromUtf8(t));
  VyplnPodkroviAStrechu();
}

QList<double> TRekreacni::VychoziPodily() const {
  TObjemy26 podily{};
  // Nothing is caught here, so an exception from the lookup reaches the caller.
  GetRecreationBuildingElementShares(0, podily, CurrentSection());
  return Podily(podily);
}

QStringList TRekreacni::NazvyKonstrukci() const { return Nazvy(kRecreationBuildingElementNames); }

void TRekreacni::PopisStandardu(int AKonstrukce, QString &APopis) const {
  // Two numbers per construction: construction 3 with roof 1 gives 7. Both combos must have a
  // choice, as -1 is not corrected here.
  RecreationBuildingElementStandardText(AKonstrukce, 2 * cbKonstrukce->currentIndex() + cbStrecha->currentIndex(),
                                        APopis);
}

QString TRekreacni::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  RecreationBuildingElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

void TRekreacni::ZmenaVyhlasky() {
  // Decree 295/1995 itself still hides the Ki; only later ones show it.
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laKi->setVisible(po295);
  edKi->setVisible(po295);
  TMalaStavba::ZmenaVyhlasky();
}

TItemDescriptor TRekreacni::MakeDescriptor() {
  using L = TRekreacniRozvrzeni;
  TDescriptorBuilder<TRekreacni> d;
  const TPoleMaleStavby<TRekreacni> p = SpolecnaPole<L>(d);
  const TFieldRef ki = d.TextNumber(L::Ki, Clen<TRekreacni>(&TMalaStavba::edKi));
  SpolecneNacitani(d, p, ki, {}, {});
  return d.ItemOfClass();
}
