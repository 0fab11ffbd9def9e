#pragma once
// The item tables of the buildings not valued by construction elements
// beside the engineering structure: the cultural monument (TKulturni), the
// building for removal (TOdstraneni) and the other structure (TJina).

#include "persistence/layout/uInzenyrRozvrzeni.h"

struct TKulturniRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // The building item the monument is: its text and table id, -1 for none.
  static constexpr TLayoutEntry Reference = ReferenceEntry(kItemReferencesIdent, 0);
  // Read under 178/1994 alone, where the category gives K6.
  static constexpr TLayoutEntry Kategorie = PricedRequiredEntry(ChoiceEntry(kMonumentCategoryIdent));
  // The works of art, two a row: name and price in columns 0 and 1, 2 and 3.
  static constexpr TLayoutEntry Dila = GridEntry(kWorksOfArtTableIdent);

  static constexpr TLayoutEntry Polozky[] = {Nazev, Reference, Kategorie, Dila, Popis, PopisFotografie};
};

struct TOdstraneniRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr TLayoutEntry Material = PricedRequiredEntry(NumberEntry(kMaterialIdent));
  static constexpr TLayoutEntry Odklizeni = PricedRequiredEntry(NumberEntry(kClearingCostIdent));
  static constexpr TLayoutEntry Zbourani = PricedRequiredEntry(NumberEntry(kDemolitionCostIdent));
  static constexpr TLayoutEntry Uprava = PricedRequiredEntry(NumberEntry(kAdjustmentIdent));
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));

  static constexpr TLayoutEntry Polozky[] = {Nazev,  Material, Odklizeni, Zbourani,
                                             Uprava, Podil,    Popis,     PopisFotografie};
};

struct TJinaRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // The acquisition costs or the price of a comparable structure.
  static constexpr TLayoutEntry Naklady = PricedRequiredEntry(NumberEntry(kStructureCostIdent));
  // 0 the acquisition costs, 1 a comparable structure.
  static constexpr TLayoutEntry Zpusob = ChoiceEntry(kMannerChoiceIdent, 1);
  // As the Ki and Kp boxes keep them; the writer stops on a blank one itself.
  static constexpr TLayoutEntry Ki = TKiBoxRozvrzeni::Ki;
  static constexpr TLayoutEntry Kp = TKpBoxRozvrzeni::Kp;
  // The wear in per cent as estimated.
  static constexpr TLayoutEntry Opotrebeni = NumberEntry(kExpertWearIdent, "0");
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry Radon = PricedRequiredEntry(TStavbaRozvrzeni::Radon);
  static constexpr TLayoutEntry BezZakladu = PricedRequiredEntry(TStavbaRozvrzeni::BezZakladu);

  static constexpr TLayoutEntry Zacatek[] = {
      Nazev,
      Naklady,
      Zpusob,
      Ki,
      TKiBoxRozvrzeni::Seznam,
      Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      Opotrebeni,
      Podil,
      Radon,
      BezZakladu,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, TInzenyrRozvrzeni::DokonceniAPopis);
};
