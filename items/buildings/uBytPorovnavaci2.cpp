/*
 * Sets up the flat's price index window on top of the garage's one: the constructor takes off the
 * volume page and adds a table of floor areas, which then follows each change of decree. The
 * pages, bands and location handling come from the garage's methods called here.
 */
#include "items/buildings/uBytPorovnavaci2.h"

#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

TBytPorovnavaci2::TBytPorovnavaci2(QWidget *parent)
    : TObytnaPorovnavaci2(QStringLiteral("Byt - porovnávací způsob"), kFlatByPriceIndexKind, parent) {
  setObjectName(QStringLiteral("BytPorovnavaci2"));
  cbRekonstrukce->setText(QStringLiteral("Stavba nebo byt po celkové rekonstrukci"));
  laTextKoefS->setText(
      QStringLiteral("Stavba nebo byt s nástavbou, přístavbou, popřípadě se stavebními úpravami, jejichž objemové "
                     "podíly ze stavby činí alespoň 50 % a které by se podle stáří zařadily do jiné kategorie oproti "
                     "původní části stavby"));
  // The flat is measured by its floor area, not by a volume.
  pcVymery->removeTab(0);
  PodlahovaPlocha = Vytvor<TPodlahovaPlocha2>("PodlahovaPlocha");
  pcVymery->addTab(PodlahovaPlocha, QStringLiteral("Podlahová plocha"));
}

void TBytPorovnavaci2::FormCreate() {
  // Has to come first: the garage's FormCreate ends in the virtual ZmenaVyhlasky(), which lands in
  // this class and uses PodlahovaPlocha. The volume table taken off its tab still exists, so the
  // garage's code may go on using it.
  PripravPodlahovouPlochu(*PodlahovaPlocha);
  TGarazPorovnavaci2::FormCreate();
}

void TBytPorovnavaci2::ZmenaVyhlasky() {
  TGarazPorovnavaci2::ZmenaVyhlasky();
  // A municipality not found leaves the user's region as it is.
  DoporucPolohu(false);
  PodlahovaPlocha->ZmenaVyhlasky();
}

TItemDescriptor TBytPorovnavaci2::MakeDescriptor() { return MakeDescriptorOf<TBytPorovnavaci2>(); }
