#pragma once
// The item tables of a fish pond (TRybnik1) and of a small reservoir
// (TRybnik2): the land, the dam, the outlet and spillway with their
// comments, the drains, the coefficients Kr and the data the water-supply
// and production coefficients are derived from.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"

// What the two pond windows keep alike.
struct TRybnikRozvrzeni : TNazevRozvrzeni {
  // The drains table.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecDruh = 1,  // text of the kind and its index as a number: 0 earthen, else piped
    kSloupecSirka = 2, // earthen: width in m; piped: diameter in mm
    kSloupecDelka = 3, // m; a row not above 0 is no drain
    kPocetSloupcu = 4,
  };
  // Dam types as the list offers them.
  enum THraz : int { kHrazUdolni = 0, kHrazBocni = 1, kHrazZahloubena = 2 };

  // The building plot by which land without a unit price is priced.
  static constexpr TLayoutEntry Odkaz = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry Hraz = PricedRequiredEntry(ChoiceEntry(kDamTypeIdent));
  static constexpr TLayoutEntry KomentarHraz = StringFieldEntry(kDamNoteIdent);
  static constexpr TLayoutEntry Plocha = PricedRequiredEntry(NumberEntry(kAreaIdent));
  static constexpr TLayoutEntry DelkaHraze = PricedRequiredEntry(NumberEntry(kDamCrownLengthIdent));
  static constexpr TLayoutEntry SirkaHraze = PricedRequiredEntry(NumberEntry(kDamCrownWidthIdent));
  static constexpr TLayoutEntry VyskaHladiny = PricedRequiredEntry(NumberEntry(kOutletWaterDepthIdent));
  static constexpr TLayoutEntry PrevyseniHraze = NumberEntry(kDamElevationIdent, "0.00");
  static constexpr TLayoutEntry Kbel = PricedRequiredEntry(CheckedEntry(kOutletIdent));
  static constexpr TLayoutEntry KomentarKbel = StringFieldEntry(kOutletNoteIdent);
  // The box and the clear width are two values of one cell.
  static constexpr TLayoutEntry Preliv = PricedRequiredEntry(CheckedEntry(kSpillwayIdent));
  static constexpr TLayoutEntry SirkaPrelivu = PricedRequiredEntry(NumberEntry(kSpillwayIdent));
  static constexpr TLayoutEntry KomentarPreliv = StringFieldEntry(kSpillwayNoteIdent);
  static constexpr TLayoutEntry Stoky = GridEntry(kDrainsTableIdent);
  static constexpr TLayoutEntry KomentarStoky = StringFieldEntry(kDrainsNoteIdent);
  static constexpr TLayoutEntry Stari = PricedRequiredEntry(NumberEntry(kAgeIdent));
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry Kr1 = PricedRequiredEntry(NumberEntry(kKr1Ident));
  static constexpr TLayoutEntry Kr2 = PricedRequiredEntry(NumberEntry(kKr2Ident));
  static constexpr TLayoutEntry Kr3 = PricedRequiredEntry(NumberEntry(kKr3Ident));
  static constexpr TLayoutEntry KatastralniPlocha = PricedRequiredEntry(NumberEntry(kPondCadastralAreaIdent));
  static constexpr TLayoutEntry KoefKz = PricedRequiredEntry(NumberEntry(kSiltingCoefficientIdent));
  static constexpr TLayoutEntry Nadrz = PricedRequiredEntry(NumberEntry(kLandUnitPriceIdent));
  static constexpr TLayoutEntry Umisteni = PricedRequiredEntry(CheckedEntry(kNearBuiltUpAreaIdent));
  // The itemised adjustments of Kr1 (the list of row id 0).
  static constexpr TLayoutEntry UpravyKr1 = CustomEntry(kAdjustmentSet1Ident);
  // Whether the water volume is taken from the pond's operating rules, and
  // that volume in thousands of m3: two values of one cell.
  static constexpr TLayoutEntry ObjemVodyZRadu = CheckedEntry(kWaterVolumeIdent);
  static constexpr TLayoutEntry ObjemVody = NumberEntry(kWaterVolumeIdent, "0");

  static constexpr TLayoutEntry Spolecne[] = {
      Nazev,
      Odkaz,
      Hraz,
      KomentarHraz,
      Plocha,
      DelkaHraze,
      SirkaHraze,
      VyskaHladiny,
      PrevyseniHraze,
      Kbel,
      KomentarKbel,
      Preliv,
      SirkaPrelivu,
      KomentarPreliv,
      Stoky,
      KomentarStoky,
      TKiBoxRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
      Stari,
      Podil,
      Kr1,
      Kr2,
      Kr3,
      KatastralniPlocha,
      KoefKz,
      Nadrz,
      Umisteni,
      UpravyKr1,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};

// Fish pond (item kind 1020).
struct TRybnik1Rozvrzeni : TRybnikRozvrzeni {
  // The kinds of pond as the list offers them.
  enum TDruh : int { kNucenePrutocny = 0, kRegulovanyPrutok = 1 };

  static constexpr TLayoutEntry Druh = PricedRequiredEntry(CodeValueChoiceEntry(kFishPondKindIdent));
  static constexpr TLayoutEntry Kr4 = PricedRequiredEntry(NumberEntry(kKr4Ident));
  static constexpr TLayoutEntry Kr5 = PricedRequiredEntry(NumberEntry(kKr5Ident));
  static constexpr TLayoutEntry Kr6 = PricedRequiredEntry(NumberEntry(kKr6Ident));
  static constexpr TLayoutEntry Kr7 = PricedRequiredEntry(NumberEntry(kKr7Ident));
  static constexpr TLayoutEntry Kr8 = PricedRequiredEntry(NumberEntry(kKr8Ident));
  static constexpr TLayoutEntry Kr9 = PricedRequiredEntry(NumberEntry(kKr9Ident));
  // Annual flow or the largest annual take, thousands of m3 a year.
  static constexpr TLayoutEntry Prutok = PricedRequiredEntry(NumberEntry(kAnnualFlowIdent));
  // From which the annual flow is proposed: km2 and m, each a text and its
  // number kept by the window, not an edit of it.
  static constexpr TLayoutEntry PlochaPovodi = CustomEntry(kCatchmentAreaIdent);
  static constexpr TLayoutEntry NadmorskaVyska = CustomEntry(kCatchmentAltitudeIdent);

  static constexpr TLayoutEntry Vlastni[] = {
      Druh, ObjemVodyZRadu, ObjemVody, Kr4, Kr5, Kr6, Kr7, Kr8, Kr9, Prutok, PlochaPovodi, NadmorskaVyska,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Spolecne, Vlastni);
};

// Other ponds and small reservoirs (item kind 1021): Kr1 to Kr3 only.
struct TRybnik2Rozvrzeni : TRybnikRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Spolecne);
};

// Large reservoir or other water area (item kind 1022): the structure and
// the built-up part are other items it refers to; its own land is priced
// by paragraph from the building-land plots or the agricultural ones.
struct TRybnik3Rozvrzeni : TNazevRozvrzeni {
  // The building-land plots: the columns of a building plot.
  using enum TStavebniRozvrzeni::TSloupec;
  using TSloupecZem = TZemedelsky3Rozvrzeni::TSloupec;
  // The reasons field: a building-land row's base-price derivation (column
  // 0), an agricultural row's supplement (column 1).
  static constexpr int kSloupecVypoctu = 0;
  static constexpr int kSloupecDuvodu = TZemedelsky3Rozvrzeni::kSloupecDuvodu;
  static constexpr int kVelikostSady = kAdjustmentSet2Ident - kAdjustmentSet1Ident;
  // The paragraph code priced from the average agricultural price.
  static constexpr int kOdstavecZemedelsky = 6;

  // The structure on the plot, the built-up part, and the building plot by
  // which the unbuilt part is priced when no unit price is entered.
  static constexpr TLayoutEntry OdkazStavba = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry OdkazZastavena = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry OdkazNezastavena = ReferenceEntry(kItemReferencesIdent, 2);
  static constexpr TLayoutEntry Plocha = PricedRequiredEntry(NumberEntry(kAreaIdent));
  static constexpr TLayoutEntry Nadrz = PricedRequiredEntry(NumberEntry(kLandUnitPriceIdent));
  static constexpr TLayoutEntry Mocal = PricedRequiredEntry(CheckedEntry(kMarshIdent));
  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  static constexpr TLayoutEntry Zemedelske = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Duvody = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry Odstavec = PricedRequiredEntry(CodeChoiceEntry(kParagraphIdent));
  static constexpr TLayoutEntry OdstavecStavebni = CodeChoiceEntry(kBuildingLandParagraphIdent);
  static constexpr TLayoutEntry Upravy1 = RowTablesEntry(kAdjustmentSet1Ident, kVelikostSady);
  static constexpr TLayoutEntry Upravy2 = RowTablesEntry(kAdjustmentSet2Ident, kVelikostSady);
  static constexpr TLayoutEntry Upravy3 = RowTablesEntry(kAdjustmentSet3Ident, kVelikostSady);
  // An item without them (an older document's) is priced and shown with 1.
  static constexpr TLayoutEntry Ki = NumberEntry(kKiIdent, "1.00", 1);
  static constexpr TLayoutEntry Kp = NumberEntry(kKpIdent, "1.00", 1);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      OdkazStavba,
      OdkazZastavena,
      OdkazNezastavena,
      Plocha,
      Nadrz,
      Mocal,
      Pozemky,
      Duvody,
      Zemedelske,
      Podil,
      Odstavec,
      OdstavecStavebni,
      Ki,
      TKiBoxRozvrzeni::Seznam,
      TKpBoxRozvrzeni::Seznam,
      Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      Upravy1,
      Upravy2,
      Upravy3,
  };
};
