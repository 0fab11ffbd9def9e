/*
 * Fits the ancillary building's cost window to a garage by overriding what differs: the lists, the
 * element names and shares, the standards, the lifetimes and Kp. Most answers depend on the
 * section's decree or on the chosen construction.
 */
#include "items/buildings/uGaraz.h"

#include "decree/annex/uStandardniVybaveni.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uSeznamyWidgets.h"

TGaraz::TGaraz(QWidget *parent) : TVedlejsi({"Garáž", kGarageKind}, parent) { setObjectName(QStringLiteral("Garaz")); }

void TGaraz::VyplnSeznamy() {
  FillCellarTypeItems(*cbUziti);
  cbKonstrukce->clear();
  // The order counts: SkupinaKonstrukce() and ZamykaStrechu() both take index 2 and up as metal or
  // sheet.
  for (const char *t : {"zděná v tloušťce nad 15 cm", "montovaná", "kovová", "plechová"})
    cbKonstrukce->addItem(QString::fromUtf8(t));
  VyplnPodkroviAStrechu();
}

QList<double> TGaraz::VychoziPodily() const {
  TObjemy16 podily{};
  GetGarageElementShares(0, podily, CurrentSection());
  return Podily(podily);
}

QStringList TGaraz::NazvyKonstrukci() const { return Nazvy(kGarageElementNames); }

// Masonry and prefabricated, 0 and 1, give group 0, as does no selection (-1).
int TGaraz::SkupinaKonstrukce() const { return cbKonstrukce->currentIndex() >= 2 ? 1 : 0; }

int TGaraz::Kp() const {
  // Decrees from 540/2002 to 640/2004, both included, give -1.
  return IsDecreeEarlierThan(CurrentSection(), kDecree540of2002) ||
                 IsDecreeLaterThan(CurrentSection(), kDecree640of2004)
             ? 10
             : -1;
}

void TGaraz::PopisStandardu(int AKonstrukce, QString &APopis) const {
  GarageElementStandardText(AKonstrukce, Varianta(), APopis);
}

QString TGaraz::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  GarageElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

void TGaraz::StandardniVybaveni(int AVarianta, TPoleUpravy &ARadky) const {
  BuildGarageStandardRows(AVarianta, ARadky);
}

TItemDescriptor TGaraz::MakeDescriptor() { return VedlejsiDescriptor<TGaraz>(); }
