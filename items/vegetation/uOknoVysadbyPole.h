#pragma once
// The descriptor of the planting windows (included by uOknoVysadby.h).

#include "items/land/uPoleParcel.h"
#include "persistence/uPolePopisu.h"

template <class W>
TItemDescriptor TOknoVysadby::MakeDescriptorOf(const TLayoutEntry &Mrizka, std::function<void(W &)> Vzorek,
                                               std::function<void(W &)> Po) {
  using L = TVysadbyRozvrzeni;
  TDescriptorBuilder<W> d;
  // The controls of the base as members of W, for the builder to bind.
  QLineEdit *W::*edNazev = &W::edNazev;
  TEditV *W::*edKp = &W::edKp;
  TEditV *W::*edKpUprava = &W::edKpUprava;
  TEditV *W::*edPodil = &W::edPodil;
  const TFieldRef nazev = d.Text(L::Nazev, edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<W>(d, Mrizka, &W::Tabulka, Vzorek);
  const TStepGroup prvky = d.Handler([Po](W &w) { Po(w); });
  const TFieldRef kp = d.TextNumber(L::Kp, edKp);
  const TFieldRef kpUprava = d.TextNumber(L::KpUprava, edKpUprava);
  const TFieldRef podil = d.TextNumber(L::Podil, edPodil);
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky);
  d.KeptByDialog(L::Upravy);
  d.LoadOrder({nazev, tabulka, prvky, kp, kpUprava, podil, popis});
  return d.ItemOfClass();
}
