// The item table of the flat window.

#include "items/buildings/uByt.h"

#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uBytRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>

namespace {

using L = TBytRozvrzeni;

// A choice whose list the location refills: selected by its code, or by its
// text, never by a bare index that may now mean another entry. A choice the
// list no longer holds is left unselected and named in the messages window.
TFieldRef ChoiceByCode(TDescriptorBuilder<TByt> &d, const TLayoutEntry &E, TComboBoxV *TByt::*Combo,
                       const char *Popisek) {
  // The lambdas below outlive this call, so they capture by value: E is a reference, yet [=]
  // copies the entry it refers to.
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](TByt &w) { WriteCodeValueCombo(DM->IOEngine, Ident, *(w.*Combo)); },
      [=](TByt &w, const TLoadContext &) {
        // Three stored values are read for one choice, and StoredChoiceIndex looks them up in the
        // list as it is now. A negative stored index means that nothing was chosen, so the search
        // is skipped and the combo stays at -1.
        TVAIOEngine &e = DM->IOEngine;
        TComboBoxV &combo = *(w.*Combo);
        const QString text = e.ReadText(Ident, QString::fromUtf8(E.DefaultText));
        const int index = e.ReadInteger(Ident, E.DefaultInteger);
        const double code = e.ReadDouble(Ident, 0);
        const int vybrany = index < 0 ? -1 : StoredChoiceIndex(combo, text, index, code);
        // Set silently, so that loading does not look like a choice by the user.
        SetComboIndexSilently(combo, vybrany);
        // The stored code is kept in the combo even when no entry was selected.
        combo.Value = code;
        // Warns only about a lost choice. A stored index 3 whose entry is no longer found gives -1
        // and a message; a stored -1 gives -1 and no message. The text quotes edNazev, which is
        // why the name must be loaded before these fields.
        if (index >= 0 && vybrany < 0 && OknoZpravy) {
          OknoZpravy->PridejZpravu(e.TableID(),
                                   QStringLiteral("Položka \"") + w.edNazev->text() + QStringLiteral("\": ") +
                                       QString::fromUtf8(Popisek) + QStringLiteral(" \"") + text +
                                       QStringLiteral("\" v seznamu aktuálního předpisu není, zvolte ji znovu !"),
                                   tzVarovani);
          OknoZpravy->AktualizujZpravy();
        }
      },
      // The sampled location's own list, as a user would choose from it.
      [=](TByt &w) {
        // The list has to be filled first, otherwise there would be no entries of this location to
        // sample.
        w.NaplnSeznamyUmisteni();
        descriptor_detail::SampleCombo(*(w.*Combo));
      },
      [=](TByt &w) { return QList<QObject *>{w.*Combo}; });
}

} // namespace

// Binds each stored entry to its control and keeps the returned references, which LoadOrder then
// arranges. The order of these declarations is not the order of loading: garaz is declared before
// strecha but loaded after it.
TItemDescriptor TByt::MakeDescriptor() {
  TDescriptorBuilder<TByt> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TByt::edNazev, {.CopyName = true});
  const TFieldRef typ = d.TextIndex(L::Druh, &TByt::cbTyp);
  const TFieldRef umisteni = d.TextIndex(L::Umisteni, &TByt::cbUmisteni);
  // Use and construction go through ChoiceByCode because their lists depend on the location; the
  // combos with a fixed list are bound by TextIndex.
  const TFieldRef uziti = ChoiceByCode(d, L::Uziti, &TByt::cbUziti, "účel užití");
  const TFieldRef konstrukce = ChoiceByCode(d, L::Konstrukce, &TByt::cbKonstrukce, "konstrukce");
  const TFieldRef garaz = d.Checked(L::Garaz, &TByt::cbGaraz);
  const TFieldRef sklep = d.Checked(L::Sklep, &TByt::cbSklep);
  const TFieldRef strecha = d.TextIndex(L::Strecha, &TByt::cbStrecha);
  const TFieldRef podkrovi = d.TextIndex(L::Podkrovi, &TByt::cbPodkrovi);
  const TFieldRef radovy = d.TextIndex(L::Radovy, &TByt::cbRadovy);
  const TFieldRef plocha = PodlahovaPlochaField(d, L::Plocha, &TByt::PodlahovaPlocha);
  const TFieldRef vybaveni = d.TextNumber(L::Vybaveni, &TByt::edVybaveni);
  const TFieldRef poloha = d.TextNumber(L::Poloha, &TByt::edPoloha);
  const TFieldRef ki = d.TextNumber(L::Ki, &TByt::edKi);
  const TFieldRef kiSeznam = d.Index(TKiBoxRozvrzeni::Seznam, &TByt::cbKiList);
  // A frame brings its own descriptor, which is nested here as one group, so its fields are
  // described in the frame's class and only their place in the order is decided here.
  const TStepGroup kp = d.Frame(&TByt::KpBox, TKpBox::MakeDescriptor(false));
  const TStepGroup stari = d.Frame(&TByt::FormularStari, TFormularStari::MakeDescriptor());
  const TFieldRef podil = d.TextNumber(L::Podil, &TByt::edPodil);
  const TFieldRef radon = d.Checked(L::Radon, &TByt::cbRadon);
  const TFieldRef analytika = d.Checked(L::Analytika, &TByt::cbAnalytika);
  const TFieldRef zaklady = d.Checked(L::BezZakladu, &TByt::cbZaklady);
  const TFieldRef nedokoncena = d.Checked(L::Nedokoncena, &TByt::cbNedokoncena);
  const TStepGroup moralni = d.Frame(&TByt::MoralniOpotrebeni, TMoralniOpotrebeni::MakeDescriptor());
  const TStepGroup k4 = d.Frame(Clen<TByt>(&TByt::FormularK4), TFormularK4::MakeDescriptor());
  const TFieldRef ppk = d.TextNumber(L::PlochaStavby, &TByt::edPPK);
  // The four flags follow the order of the boxes in the window: PodleStavby[0] belongs to the row
  // -27 and PodleStavby[3] to the row -30.
  const TFieldRef ppk1 = d.Checked(L::PodleStavby[0], &TByt::cbPPK1);
  const TFieldRef ppk2 = d.Checked(L::PodleStavby[1], &TByt::cbPPK2);
  const TFieldRef ppk3 = d.Checked(L::PodleStavby[2], &TByt::cbPPK3);
  const TFieldRef ppk4 = d.Checked(L::PodleStavby[3], &TByt::cbPPK4);
  const TStepGroup tabulkaAnalytiky =
      d.Frame(Clen<TByt>(&TByt::FormularAnalytika), TFormularAnalytika::MakeDescriptor());
  const TFieldRef popis = DescriptionField<TByt>(d, L::Popis, L::PopisFotografie, &TByt::PopisPolozky);
  const TFieldRef popisK4 = DescriptionField<TByt>(d, L::PopisK4, L::PopisK4Fotografie, Clen<TByt>(&TByt::PopisK4));
  const TStepGroup indexy = d.Frame(Clen<TByt>(&TByt::FormularIndexy), TFormularIndexy::MakeDescriptor());
  const TFieldRef popisPasma =
      DescriptionField<TByt>(d, L::PopisPasma, L::PopisPasmaFotografie, Clen<TByt>(&TByt::PopisPasma));
  // This entry has no control in the window to bind to, so it is only declared here and is missing
  // from LoadOrder.
  d.KeptByDialog(L::Technologie);
  // Neither stored nor loaded: the window has no classification of its own.
  d.Custom(L::CzCc, {}, {});
  // Each handler stands between the fields it depends on and those that depend on it. Locations
  // are listed before umisteni is selected; the roof is set before cbStrechaChange, and the attic
  // after it. NaplnSeznamyUmisteni needs the loaded location and must precede uziti and
  // konstrukce, whose codes are searched in the lists it fills. The analytic handler waits for
  // both its check box and its table. ZmenaVyhlasky runs once the fields are in place, and the
  // visibility of K4 is settled last.
  d.LoadOrder({nazev, typ,
               // A stored family house is restored whatever the decree.
               d.Handler([](TByt &w) { w.NactiUmisteni(true); }), umisteni, strecha, d.Handler(&TByt::cbStrechaChange),
               podkrovi, radovy, d.Handler(&TByt::NaplnSeznamyUmisteni), uziti, konstrukce, garaz, sklep, plocha,
               vybaveni, poloha, ki, kiSeznam, kp, stari, podil, radon, zaklady, analytika, nedokoncena, moralni, k4,
               ppk, ppk1, ppk2, ppk3, ppk4, tabulkaAnalytiky, d.Handler([](TByt &w) { w.cbAnalytikaClick(nullptr); }),
               popis, popisK4, indexy, popisPasma, d.Handler(&TByt::ZmenaVyhlasky),
               d.Handler(&TByt::ViditelnostK4PoNacteni)});
  return d.ItemOfClass();
}
