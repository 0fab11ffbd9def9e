#pragma once
// The item table of the engineering structure (TInzenyr): the kind of the
// decree's catalogue and its construction variant, the units and depth, the
// codes and unit price the kind gives, and the coefficients.

#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"

struct TInzenyrRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // The first kind is chosen when none is stored.
  static constexpr TLayoutEntry Druh = PricedRequiredEntry(ChoiceEntry(kKindChoiceIdent, 0));
  // With the unit price of the variant as the code value.
  static constexpr TLayoutEntry Konstrukce = PricedRequiredEntry(CodeValueChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry Pocet = PricedRequiredEntry(NumberEntry(kStructureUnitCountIdent));
  static constexpr TLayoutEntry Hloubka = PricedRequiredEntry(NumberEntry(kLayingDepthIdent, "0.00"));
  static constexpr TLayoutEntry Liniova = TInzenyrskaStavbaRozvrzeni::Liniova;
  static constexpr TLayoutEntry Skp = PricedRequiredEntry(TextEntry(kSkpIdent));
  static constexpr TLayoutEntry CzCc = TextEntry(kCzCcIdent);
  // The unit price, which the kind's variant gives and the user may keep.
  static constexpr TLayoutEntry Cena = PricedRequiredEntry(NumberEntry(kPriceIdent));
  static constexpr TLayoutEntry Jednotka = TextEntry(kUnitIdent);

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev,
      Druh,
      Konstrukce,
      Pocet,
      Hloubka,
      TStavbaRozvrzeni::Poloha,
      Liniova,
      TStavbaRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
  };
  static constexpr TLayoutEntry Kody[] = {Skp, CzCc, Cena, Jednotka};
  static constexpr TLayoutEntry Stari[] = {TStariRozvrzeni::Stari, TStariRozvrzeni::Dalsi, TStariRozvrzeni::Celkova};
  static constexpr TLayoutEntry Pripady[] = {
      TStavbaRozvrzeni::Podil,
      TStavbaRozvrzeni::Radon,
      TStavbaRozvrzeni::BezZakladu,
  };
  // The completion, the moral wear and the description, as the other
  // structure keeps them too.
  static constexpr TLayoutEntry DokonceniAPopis[] = {
      TStavbaRozvrzeni::Nedokoncena,
      TStavbaRozvrzeni::Stupen,
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      Popis,
      PopisFotografie,
  };
  static constexpr TLayoutEntry KpBox[] = {
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
  };
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, KpBox, Kody, Stari, Pripady, DokonceniAPopis, TStavbaRozvrzeni::IndexyATechnologie);
};
