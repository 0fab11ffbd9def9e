#pragma once
// The item tables of the small cost-method structures priced without a
// construction table: the well, outdoor works and cemetery structures.

#include "persistence/layout/uRamceRozvrzeni.h"

// What the three keep alike after their own values.
struct TMalyObjektRozvrzeni : TStavbaRozvrzeni {
  static constexpr TLayoutEntry OpotrebeniAPopis[] = {
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      Popis,
      PopisFotografie,
  };
};

// The well (TStudna). It keeps no foundations box.
struct TStudnaRozvrzeni : TMalyObjektRozvrzeni {
  // 0 dug, 1 drilled, 2 driven.
  static constexpr TLayoutEntry Typ = PricedRequiredEntry(ChoiceEntry(kTypeChoiceIdent));
  static constexpr TLayoutEntry Slouzi = PricedRequiredEntry(CheckedEntry(kWellInServiceIdent));
  static constexpr TLayoutEntry Hloubka = PricedRequiredEntry(NumberEntry(kWellDepthIdent));
  static constexpr TLayoutEntry Prumer = PricedRequiredEntry(NumberEntry(kWellDiameterIdent));
  static constexpr TLayoutEntry RucniCerpadla = PricedRequiredEntry(NumberEntry(kHandPumpsIdent));
  static constexpr TLayoutEntry ElektrickaCerpadla = PricedRequiredEntry(NumberEntry(kElectricPumpsIdent));
  // Ki is the window's own edit, without a Ki list.

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev, Typ, Slouzi, Hloubka, Prumer, RucniCerpadla, ElektrickaCerpadla, Poloha, Ki,
  };
  static constexpr TLayoutEntry Pripady[] = {Podil, Radon, Nedokoncena, Stupen};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopis, IndexyATechnologie);
};

// The cemetery structure (THrbitovni): object and material pick the unit
// price and unit, which the window fills.
struct THrbitovniRozvrzeni : TMalyObjektRozvrzeni {
  static constexpr TLayoutEntry Objekt = PricedRequiredEntry(ChoiceEntry(kCemeteryObjectIdent));
  static constexpr TLayoutEntry Material = PricedRequiredEntry(ChoiceEntry(kMaterialIdent));
  static constexpr TLayoutEntry Cena = PricedRequiredEntry(NumberEntry(kPriceIdent));
  // Stored with a number, unlike the unit of outdoor works.
  static constexpr TLayoutEntry Jednotka = PricedRequiredEntry(NumberEntry(kUnitIdent));
  static constexpr TLayoutEntry Pocet = PricedRequiredEntry(NumberEntry(kUnitCountIdent));
  static constexpr TLayoutEntry Montaz = PricedRequiredEntry(NumberEntry(kMountingPriceIdent));

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev, Objekt, Material, Cena, Jednotka, Pocet, Montaz, Poloha, Ki,
  };
  static constexpr TLayoutEntry Pripady[] = {Podil, Radon, BezZakladu, Nedokoncena, Stupen};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopis, IndexyATechnologie);
};

// Outdoor works (TVenkovni): a row of the price list, or a share of the
// price of a building in one functional unit with them.
struct TVenkovniRozvrzeni : TMalyObjektRozvrzeni {
  static constexpr TLayoutEntry Zjednoduseny = CheckedEntry(kSimplifiedValuationIdent);
  // The building of the functional unit; the index frame keeps its own in row 1.
  static constexpr TLayoutEntry FunkcniCelek = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry Procenta = NumberEntry(kBuildingPricePercentIdent, "3.5", 3.5);
  // The window reads back only the text of the type.
  static constexpr TLayoutEntry Typ = PricedRequiredEntry(ChoiceEntry(kTypeChoiceIdent));
  static constexpr TLayoutEntry Cena = PricedRequiredEntry(NumberEntry(kPriceIdent));
  // A text, unlike the unit of cemetery structures.
  static constexpr TLayoutEntry Jednotka = PricedRequiredEntry(TextEntry(kUnitIdent));
  static constexpr TLayoutEntry Pocet = PricedRequiredEntry(NumberEntry(kUnitCountIdent));
  static constexpr TLayoutEntry Zivotnost = TextEntry(kEconomicLifeIdent);
  static constexpr TLayoutEntry Skp = TextEntry(kSkpIdent);
  static constexpr TLayoutEntry CzCc = TextEntry(kCzCcIdent);
  // Missing in the documents made before it: their Ki stays as stored.
  static constexpr TLayoutEntry KiPodleStavby = CheckedEntry(kFenceKiFromBuildingIdent);

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev,
      Zjednoduseny,
      FunkcniCelek,
      Procenta,
      Typ,
      Cena,
      Jednotka,
      Pocet,
      Poloha,
      Zivotnost,
      Skp,
      CzCc,
      TKiBoxRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
      KiPodleStavby,
  };
  static constexpr TLayoutEntry Pripady[] = {Podil, Radon, BezZakladu, Nedokoncena, Stupen};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopis, IndexyATechnologie);
};
