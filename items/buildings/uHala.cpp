/*
 * Adapts the general building window to halls. Nearly every override passes the hall's use,
 * element or decree section to a decree lookup and returns the answer, so the base class runs the
 * form and this class supplies its data. The one check made here concerns the total enclosed
 * volume: it runs when the text of the total changes and once at the end of FormCreate.
 */
#include "items/buildings/uHala.h"

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "decree/uTypyStaveb.h"
#include "engine/report/uParagrafy.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/uSeznamyWidgets.h"

THala::THala(QWidget *parent) : TBudova(QStringLiteral("Hala"), parent) {
  connect(ObestavenyProstor->edCelkovaVymera, &QLineEdit::textChanged, this,
          [this] { ObestavenyProstoredCelkovaVymeraChange(); });
}

TItemDescriptor THala::MakeDescriptor() { return MakeDescriptorOf<THala>(); }

void THala::FormCreate() {
  // The message must exist before the base FormCreate runs, because a total changed there already
  // fires the check, which uses it as the hint.
  FChybaObjemu = QStringLiteral("Není splněna podmínka minimální velikosti obestavěného prostoru (viz ") +
                 GetAnnexNumber(CurrentSection(), 2) + QStringLiteral(") !");
  TBudova::FormCreate();
  // A total the base left unchanged sends no signal, so the first state is set by hand.
  ObestavenyProstoredCelkovaVymeraChange();
}

void THala::ObestavenyProstoredCelkovaVymeraChange() {
  // The comparison is strict: 400 passes, 399.99 and an empty form's 0 are marked.
  const bool chyba = ObestavenyProstor->edCelkovaVymera->Value < kMinimalniObjem;
  ObestavenyProstor->SetChybaCelkem(chyba);
  ObestavenyProstor->edCelkovaVymera->setToolTip(chyba ? FChybaObjemu : QString());
}

int THala::DruhStavby() const { return kHallKind; }

void THala::VyplnUziti() { FillHallTypeItems(*cbUziti); }

void THala::VyplnKonstrukce() { FillHallStructureItems(*cbKonstrukce); }

std::optional<double> THala::KiUziti(int AIndex) const { return LookupHallTypeKi(AIndex); }

int THala::KpUziti(int AIndex) const { return KpIndexForHallUse(AIndex); }

int THala::HlavniStavbaUziti(int AKod) const { return MainBuildingKindForHallUse(AKod); }

QStringList THala::NazvyKonstrukci() const {
  QStringList nazvy;
  FillHallElementNames(nazvy);
  return nazvy;
}

void THala::PodilyUziti(int AKod, std::array<double, 30> &APodily) const {
  GetHallElementShares(AKod, APodily, CurrentSection());
}

QStringList THala::KiListUziti(int ARezim, int AIndex) const { return HallKiClassificationEntries(ARezim, AIndex); }

void THala::FormularK4PopisStandardu(int AKonstrukce, QString &APopis) const {
  // The standard depends on the use selected at the moment of the call.
  HallElementStandardText(AKonstrukce, TypeLetterOfUse(cbUziti->currentText()), APopis);
}

void THala::FormularAnalytikaZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const {
  QString rozpeti;
  BuildingElementLifetimeText(AKonstrukce, true, rozpeti);
  SplitLifetimeRange(rozpeti, AMinZiv, AMaxZiv);
}
