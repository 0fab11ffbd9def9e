#pragma once
// The item tables of the buildings that the oldest decrees (before 178/1994)
// price by points per floor, and of the operating building priced by the
// m3. Values without which no price can be made are read by the writers
// without a default, while the windows load them with one: a table stored
// only in part still opens to be put right instead of closing unstored.

#include "persistence/layout/uRamceRozvrzeni.h"

// What every point-method building keeps.
struct TBodovaStavbaRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // A building valued as one floor is named in the report by it.
  static constexpr TLayoutEntry Nazev = PricedRequiredEntry(TNazevRozvrzeni::Nazev);
  // The floors: label (its number the row id), kind, kind of area, area as
  // typed and its value, and, for the garage, whether it is for parking.
  static constexpr TLayoutEntry Podlazi = GridEntry(kStoreyTableIdent);
  enum TSloupecPodlazi : int { kPopis = 0, kPodlazi, kDruhVymery, kVymera, kVysledek, kGarazovani };
  // The choices of the construction-element frame, floor by floor.
  static constexpr TLayoutEntry Konstrukce = CustomEntry(kConstructionChoicesIdent);
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry Nedokoncena = PricedRequiredEntry(CheckedEntry(kUnfinishedIdent));
  static constexpr TLayoutEntry PopisKonstrukci = PricedRequiredEntry(DescriptionEntry(kConstructionDescriptionIdent));
  static constexpr TLayoutEntry PopisKonstrukciFotografie = PhotosEntry(kConstructionDescriptionAttachmentsIdent);

  static constexpr TLayoutEntry Stari[] = {TStariRozvrzeni::Stari, TStariRozvrzeni::Dalsi, TStariRozvrzeni::Celkova};
  static constexpr TLayoutEntry Konec[] = {
      Podil, Konstrukce, Nedokoncena, Popis, PopisFotografie, PopisKonstrukci, PopisKonstrukciFotografie,
  };
  static constexpr TLayoutEntry Jmeno[] = {Nazev};
  static constexpr TLayoutEntry Tabulka[] = {Podlazi};
};

// The family house (TRodinnyB) and the cottage (TChata).
struct TRodinnyBRozvrzeni : TBodovaStavbaRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Tabulka, Stari, Konec);
};

// The apartment house (TObytny): the living area before 316/1990, the
// built-up area from it on, and the enclosed space of a large house.
struct TObytnyRozvrzeni : TBodovaStavbaRozvrzeni {
  static constexpr TLayoutEntry Plocha = PricedRequiredEntry(NumberEntry(kAreaIdent));
  static constexpr TLayoutEntry Obestaveny = NumberEntry(kHouseEnclosedSpaceIdent, "600", 600);
  static constexpr TLayoutEntry Vlastni[] = {Plocha, Obestaveny};
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Vlastni, Tabulka, Stari, Konec);
};

// The recreation house or chalet (TChalupa).
struct TChalupaRozvrzeni : TBodovaStavbaRozvrzeni {
  // 0 "rekreační domek", 1 "rekreační chalupa", whose large floors count half.
  static constexpr TLayoutEntry Typ = PricedRequiredEntry(ChoiceEntry(kTypeChoiceIdent));
  enum : int { kDomek = 0, kChalupa = 1 };
  static constexpr TLayoutEntry Vlastni[] = {Typ};
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Vlastni, Tabulka, Stari, Konec);
};

// The garage (TGarazB) and the outbuilding (TVedlejsiB): the built-up area
// their price by the whole building uses before 316/1990.
struct TGarazBRozvrzeni : TBodovaStavbaRozvrzeni {
  static constexpr TLayoutEntry Plocha = NumberEntry(kAreaIdent, "20.00", 20);
  static constexpr TLayoutEntry Vlastni[] = {Plocha};
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Vlastni, Tabulka, Stari, Konec);
};

// The dwelling part of an operating building (TProvozniB).
struct TProvozniBRozvrzeni : TBodovaStavbaRozvrzeni {
  static constexpr TLayoutEntry Plocha = PricedRequiredEntry(NumberEntry(kAreaIdent));
  static constexpr TLayoutEntry Vlastni[] = {Plocha};
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Vlastni, Tabulka, Stari, Konec);
};

// The fence (TPlot): sections instead of floors.
struct TPlotRozvrzeni : TBodovaStavbaRozvrzeni {
  // Item number (its number the row id), name, length as typed and its value.
  static constexpr TLayoutEntry Useky = GridEntry(kFenceTableIdent);
  enum TSloupecUseku : int { kCislo = 0, kNazevUseku, kDelka, kVysledekDelky };
  static constexpr TLayoutEntry Sekce[] = {Useky};
  static constexpr auto Polozky = SpojRozvrzeni(Jmeno, Sekce, Stari, Konec);
};

// The operating or agricultural building (TProvozniA), priced by the m3.
struct TProvozniARozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr TLayoutEntry Nazev = TNazevRozvrzeni::Nazev;
  static constexpr TLayoutEntry Uziti = PricedRequiredEntry(ChoiceEntry(kBuildingTypeIdent));
  static constexpr TLayoutEntry Konstrukce = PricedRequiredEntry(ChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry Obestaveny = GridEntry(kEnclosedSpaceTableIdent);
  static constexpr TLayoutEntry Podil = TBodovaStavbaRozvrzeni::Podil;
  static constexpr TLayoutEntry Nedokoncena = TBodovaStavbaRozvrzeni::Nedokoncena;
  // In per cent; read with 0 as the completion of every other building.
  static constexpr TLayoutEntry Stupen = NumberEntry(kCompletionDegreeIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Uziti,
      Konstrukce,
      Obestaveny,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Podil,
      Nedokoncena,
      Stupen,
      Popis,
      PopisFotografie,
  };
};
