/*
 * Binds the controls of a window W to the entries of a layout L, then puts the resulting handles
 * into the sequence in which a saved item is read back. SpolecnaPole has to run first, because
 * SpolecneNacitani works from the TPoleMaleStavby it returns, and both work on the same builder d.
 * The binding order and the reading order differ, so a new shared control needs a line in
 * SpolecnaPole and a place in SpolecneNacitani.
 */
#pragma once
// The shared part of the descriptors of the small-building windows.

#include "items/frames/frAnalytika.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uTabulka.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uStringGridV.h"

template <class L, class W> TPoleMaleStavby<W> SpolecnaPole(TDescriptorBuilder<W> &d) {
  TPoleMaleStavby<W> p;
  p.Nazev = d.Text(L::Nazev, Clen<W>(&TMalaStavba::edNazev), {.CopyName = true});
  p.Uziti = d.TextIndex(L::Uziti, Clen<W>(&TMalaStavba::cbUziti));
  p.Konstrukce = d.TextIndex(L::Konstrukce, Clen<W>(&TMalaStavba::cbKonstrukce));
  p.Strecha = d.TextIndex(L::Strecha, Clen<W>(&TMalaStavba::cbStrecha));
  p.Podkrovi = d.TextIndex(L::Podkrovi, Clen<W>(&TMalaStavba::cbPodkrovi));
  // The lambdas below capture this int by value, since they may run after this function has
  // returned; nothing local may be captured by reference here.
  const int objem = L::Obestaveny.Ident;
  p.Objem = d.Custom(
      L::Obestaveny, [=](W &w) { WriteGridToTable(DM->IOEngine, objem, w.ObestavenyProstor->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        // The row editors are moved only after the grid is filled, because TableEditorsRow looks
        // at the model that was just read.
        TTabulka *tabulka = w.ObestavenyProstor;
        ReadGridFromTable(DM->IOEngine, objem, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      [](W &w) {
        SampleGridRow(w.ObestavenyProstor->sgTabulka->Model());
        w.ObestavenyProstor->ZjistiCelkem();
      },
      [](W &w) { return QList<QObject *>{w.ObestavenyProstor->sgTabulka}; });
  p.Vybaveni = d.TextNumber(L::Vybaveni, Clen<W>(&TMalaStavba::edVybaveni));
  p.Poloha = d.TextNumber(L::Poloha, Clen<W>(&TMalaStavba::edPoloha));
  p.Kp = d.Frame(Clen<W>(&TMalaStavba::KpBox), TKpBox::MakeDescriptor(false));
  p.Stari = d.Frame(Clen<W>(&TMalaStavba::FormularStari), TFormularStari::MakeDescriptor());
  p.Podil = d.TextNumber(L::Podil, Clen<W>(&TMalaStavba::edPodil));
  p.Radon = d.Checked(L::Radon, Clen<W>(&TMalaStavba::cbRadon));
  p.Analytika = d.Checked(L::Analytika, Clen<W>(&TMalaStavba::cbAnalytika));
  p.Zaklady = d.Checked(L::BezZakladu, Clen<W>(&TMalaStavba::cbZaklady));
  p.Nedokoncena = d.Checked(L::Nedokoncena, Clen<W>(&TMalaStavba::cbNedokoncena));
  p.Moralni = d.Frame(Clen<W>(&TMalaStavba::MoralniOpotrebeni), TMoralniOpotrebeni::MakeDescriptor());
  p.K4 = d.Frame(Clen<W>(&TMalaStavba::FormularK4), TFormularK4::MakeDescriptor());
  p.TabulkaAnalytiky = d.Frame(Clen<W>(&TMalaStavba::FormularAnalytika), TFormularAnalytika::MakeDescriptor());
  p.Popis = DescriptionField<W>(d, L::Popis, L::PopisFotografie, Clen<W, TPopis>(&TOknoPolozkyOceneni::PopisPolozky));
  p.PopisK4 = DescriptionField<W>(d, L::PopisK4, L::PopisK4Fotografie, Clen<W>(&TMalaStavba::PopisK4));
  p.Indexy = d.Frame(Clen<W>(&TMalaStavba::FormularIndexy), TFormularIndexy::MakeDescriptor());
  p.PopisPasma = DescriptionField<W>(d, L::PopisPasma, L::PopisPasmaFotografie, Clen<W>(&TMalaStavba::PopisPasma));
  d.KeptByDialog(L::Technologie);
  // QCheckBox does not emit clicked when it is set from code, so the handler is called by hand.
  // SpolecneNacitani puts this step behind the check boxes and the K4 and analytic frames, so it
  // sees their loaded state.
  p.PoNacteni = d.Handler([](W &w) {
    w.cbAnalytikaNedokoncenaClick(nullptr);
    w.PovolKombinace();
  });
  return p;
}

// Ki stands between Poloha and Kp, and Vlastni follows Stari. With both lists empty the order has
// 11 + 9 + 4 = 24 steps; two items in Vlastni would become steps 12 and 13.
template <class W>
void SpolecneNacitani(TDescriptorBuilder<W> &d, const TPoleMaleStavby<W> &p, TLoadItem Ki,
                      std::initializer_list<TLoadItem> Vlastni, std::initializer_list<TLoadItem> Pred) {
  std::vector<TLoadItem> poradi = {p.Nazev,    p.Uziti,  p.Konstrukce, p.Strecha, p.Podkrovi, p.Objem,
                                   p.Vybaveni, p.Poloha, Ki,           p.Kp,      p.Stari};
  poradi.insert(poradi.end(), Vlastni.begin(), Vlastni.end());
  for (const TLoadItem &i : std::initializer_list<TLoadItem>{p.Podil, p.Radon, p.Zaklady, p.Analytika, p.Nedokoncena,
                                                             p.Moralni, p.K4, p.TabulkaAnalytiky, p.PoNacteni})
    poradi.push_back(i);
  // Pred comes after PoNacteni, so its steps meet a window whose handlers have run, but the
  // descriptions and the index frame are not read yet.
  poradi.insert(poradi.end(), Pred.begin(), Pred.end());
  for (const TLoadItem &i : std::initializer_list<TLoadItem>{p.Popis, p.PopisK4, p.Indexy, p.PopisPasma})
    poradi.push_back(i);
  d.LoadOrder(std::span<const TLoadItem>(poradi));
}
