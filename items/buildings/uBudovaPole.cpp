// The item table of the building window.

#include "items/buildings/uBudova.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uPoleTabulkyBudov.h"

#include "items/frames/frAnalytika.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>

TItemDescriptor TBudova::MakeDescriptor() { return MakeDescriptorOf<TBudova>(); }

// One template describes the stored fields of the building and of its twin, so both keep the same
// layout. The members belong to TBudova, and Clen<W> presents them as members of the window class
// the descriptor is built for. The declarations name the fields and frames; the order in which
// they are loaded is set separately by LoadOrder.
template <class W> TItemDescriptor TBudova::MakeDescriptorOf() {
  using L = TBudovaRozvrzeni;
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, Clen<W>(&TBudova::edNazev), {.CopyName = true});
  const TFieldRef uziti = d.TextIndexCodeValue(L::Uziti, Clen<W>(&TBudova::cbUziti));
  const TFieldRef konstrukce = d.TextIndexCodeValue(L::Konstrukce, Clen<W>(&TBudova::cbKonstrukce));
  const TFieldRef objem = TabulkaField(d, L::Obestaveny, &TBudova::ObestavenyProstor);
  const TFieldRef podlazi = TabulkaField(d, L::Podlazi, &TBudova::ZastavenaPlocha);
  const TFieldRef vyska = d.TextNumber(L::PrumernaVyska, Clen<W>(&TBudova::edPrumVyska));
  const TFieldRef plocha = d.TextNumber(L::PrumernaPlocha, Clen<W>(&TBudova::edPZP));
  const TFieldRef vybaveni = d.TextNumber(L::Vybaveni, Clen<W>(&TBudova::edVybaveni));
  const TFieldRef poloha = d.TextNumber(L::Poloha, Clen<W>(&TBudova::edPoloha));
  const TFieldRef ki = d.TextNumber(L::Ki, Clen<W>(&TBudova::edKi));
  // A frame brings its own descriptor, and its steps join the load order as one group. A field
  // added to such a frame therefore needs no change here.
  const TStepGroup kp = d.Frame(Clen<W>(&TBudova::KpBox), TKpBox::MakeDescriptor(false));
  const TStepGroup stari = d.Frame(Clen<W>(&TBudova::FormularStari), TFormularStari::MakeDescriptor());
  const TFieldRef podil = d.TextNumber(L::Podil, Clen<W>(&TBudova::edPodil));
  const TFieldRef radon = d.Checked(L::Radon, Clen<W>(&TBudova::cbRadon));
  const TFieldRef analytika = d.Checked(L::Analytika, Clen<W>(&TBudova::cbAnalytika));
  const TFieldRef zaklady = d.Checked(L::BezZakladu, Clen<W>(&TBudova::cbZaklady));
  const TFieldRef nedokoncena = d.Checked(L::Nedokoncena, Clen<W>(&TBudova::cbNedokoncena));
  const TStepGroup moralni = d.Frame(Clen<W>(&TBudova::MoralniOpotrebeni), TMoralniOpotrebeni::MakeDescriptor());
  const TStepGroup k4 = d.Frame(Clen<W>(&TBudova::FormularK4), TFormularK4::MakeDescriptor());
  const TStepGroup tabulkaAnalytiky =
      d.Frame(Clen<W>(&TBudova::FormularAnalytika), TFormularAnalytika::MakeDescriptor());
  const TFieldRef popis = DescriptionField<W>(d, L::Popis, L::PopisFotografie, Clen<W>(&TBudova::PopisPolozky));
  const TFieldRef popisK4 = DescriptionField<W>(d, L::PopisK4, L::PopisK4Fotografie, Clen<W>(&TBudova::PopisK4));
  const TStepGroup indexy = d.Frame(Clen<W>(&TBudova::FormularIndexy), TFormularIndexy::MakeDescriptor());
  const TFieldRef popisPasma =
      DescriptionField<W>(d, L::PopisPasma, L::PopisPasmaFotografie, Clen<W>(&TBudova::PopisPasma));
  // This value belongs to a dialog and has no control in the window, which is why it is missing
  // from the load order below.
  d.KeptByDialog(L::Technologie);
  // The order matters around the handler step: it runs once both check boxes, the K4 table and the
  // analytic table are loaded, so it sees their stored state. Its null sender tells it that no box
  // was clicked. Moved further up, it would work with the ticks or rows from before the load.
  d.LoadOrder({nazev,
               uziti,
               konstrukce,
               objem,
               podlazi,
               vyska,
               plocha,
               vybaveni,
               poloha,
               ki,
               kp,
               stari,
               podil,
               radon,
               zaklady,
               analytika,
               nedokoncena,
               moralni,
               k4,
               tabulkaAnalytiky,
               d.Handler([](W &w) { w.cbAnalytikaNedokoncenaClick(nullptr); }),
               popis,
               popisK4,
               indexy,
               popisPasma});
  return d.ItemOfClass();
}

// The template's body is visible in this source file alone, so the hall's version has to be
// instantiated here or its descriptor would not link. The building's version needs no such line,
// as MakeDescriptor above already uses it.
template TItemDescriptor TBudova::MakeDescriptorOf<THala>();
