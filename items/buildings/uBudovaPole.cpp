// The item table of the building window.

#include "items/buildings/uBudova.h"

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

namespace {

// A floor or volume grid: the fresh window's rows stay, the editors go to
// the current row.
TFieldRef GridField(TDescriptorBuilder<TBudova> &d, const TLayoutEntry &E, TTabulka *TBudova::*Frame) {
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](TBudova &w) { WriteGridToTable(DM->IOEngine, Ident, (w.*Frame)->sgTabulka->Model()); },
      [=](TBudova &w, const TLoadContext &) {
        TTabulka *tabulka = w.*Frame;
        ReadGridFromTable(DM->IOEngine, Ident, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      [=](TBudova &w) {
        TStringGridV *grid = (w.*Frame)->sgTabulka;
        grid->SetCells(0, 2, QStringLiteral("2. NP"));
        grid->SetCells(1, 2, QStringLiteral("120,5"));
        grid->SetValues(1, 2, 120.5);
        grid->SetCells(2, 2, QStringLiteral("3,10"));
        grid->SetValues(2, 2, 3.1);
        (w.*Frame)->ZjistiCelkem();
      },
      [=](TBudova &w) { return QList<QObject *>{(w.*Frame)->sgTabulka}; });
}

} // namespace

TItemDescriptor TBudova::Layout() {
  using L = TBudovaRozvrzeni;
  TDescriptorBuilder<TBudova> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TBudova::edNazev, {.CopyName = true});
  const TFieldRef uziti = d.TextIndexCodeValue(L::Uziti, &TBudova::cbUziti);
  const TFieldRef konstrukce = d.TextIndexCodeValue(L::Konstrukce, &TBudova::cbKonstrukce);
  const TFieldRef objem = GridField(d, L::Obestaveny, &TBudova::ObestavenyProstor);
  const TFieldRef podlazi = GridField(d, L::Podlazi, &TBudova::ZastavenaPlocha);
  const TFieldRef vyska = d.TextNumber(L::PrumernaVyska, &TBudova::edPrumVyska);
  const TFieldRef plocha = d.TextNumber(L::PrumernaPlocha, &TBudova::edPZP);
  const TFieldRef vybaveni = d.TextNumber(L::Vybaveni, &TBudova::edVybaveni);
  const TFieldRef poloha = d.TextNumber(L::Poloha, &TBudova::edPoloha);
  const TFieldRef ki = d.TextNumber(L::Ki, &TBudova::edKi);
  const TStepGroup kp = d.Frame(&TBudova::KpBox, TKpBox::Layout(false));
  const TStepGroup stari = d.Frame(&TBudova::FormularStari, TFormularStari::Layout());
  const TFieldRef podil = d.TextNumber(L::Podil, &TBudova::edPodil);
  const TFieldRef radon = d.Checked(L::Radon, &TBudova::cbRadon);
  const TFieldRef analytika = d.Checked(L::Analytika, &TBudova::cbAnalytika);
  const TFieldRef zaklady = d.Checked(L::BezZakladu, &TBudova::cbZaklady);
  const TFieldRef nedokoncena = d.Checked(L::Nedokoncena, &TBudova::cbNedokoncena);
  const TStepGroup moralni = d.Frame(&TBudova::MoralniOpotrebeni, TMoralniOpotrebeni::Layout());
  const TStepGroup k4 = d.Frame(&TBudova::FormularK4, TFormularK4::Layout());
  const TStepGroup tabulkaAnalytiky = d.Frame(&TBudova::FormularAnalytika, TFormularAnalytika::Layout());
  const TFieldRef popis = DescriptionField<TBudova>(d, L::Popis, L::PopisFotografie, &TBudova::PopisPolozky);
  const TFieldRef popisK4 = DescriptionField<TBudova>(d, L::PopisK4, L::PopisK4Fotografie, &TBudova::PopisK4);
  const TStepGroup indexy = d.Frame(&TBudova::FormularIndexy, TFormularIndexy::Layout());
  const TFieldRef popisPasma =
      DescriptionField<TBudova>(d, L::PopisPasma, L::PopisPasmaFotografie, &TBudova::PopisPasma);
  d.KeptByDialog(L::Technologie);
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
               d.Handler([](TBudova &w) { w.cbAnalytikaNedokoncenaClick(nullptr); }),
               popis,
               popisK4,
               indexy,
               popisPasma});
  return d.ItemOfClass();
}
