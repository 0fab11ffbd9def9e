#pragma once
// The item tables of building land by the municipal price map (TCenovaMapa)
// and of an easement (TBremeno).

#include "persistence/layout/uRamceRozvrzeni.h"

struct TCenovaMapaRozvrzeni : TNazevRozvrzeni {
  // The columns of the parcels' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecCena = 2, // the base price per m2 of the map
    kSloupecVymera = 3,
    kPocetSloupcu = 4,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kPriceMapParcelTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Pozemky, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};

struct TBremenoRozvrzeni : TNazevRozvrzeni {
  // The indexes of the kinds of easement.
  enum TDruh : int { kNaDobuUrcitou = 0, kNaDozivoti = 1, kCastka = 2 };
  // The price of an easement counted against the valued items (index 0) or
  // added to them (1).
  enum TZpusob : int { kOdecitat = 0, kPricitat = 1 };

  // The price cannot be told without the kind, the benefit, the years and
  // the way it counts.
  static constexpr TLayoutEntry Druh = PricedRequiredEntry(ChoiceEntry(kKindChoiceIdent));
  static constexpr TLayoutEntry Uzitek = PricedRequiredEntry(NumberEntry(kEasementBenefitIdent));
  static constexpr TLayoutEntry Doba = PricedRequiredEntry(NumberEntry(kEasementYearsIdent));
  static constexpr TLayoutEntry Zpusob = PricedRequiredEntry(ChoiceEntry(kMannerChoiceIdent));
  // An easement without a stored share is the whole right.
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent, "1/1", 1);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Druh, Uzitek, Doba, Zpusob, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};
