#pragma once
// The entries of the shared frames and of the fields that many item windows
// keep alike, for the layouts of the window classes to include.

#include "persistence/layout/uRozvrzeniPolozky.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unTabulkyKonstrukci.h"

// The item's name.
struct TNazevRozvrzeni {
  static constexpr TLayoutEntry Nazev = TextEntry(kItemNameIdent);
};

// The saleability coefficient box (TKpBox).
struct TKpBoxRozvrzeni {
  static constexpr TLayoutEntry Kp = NumberEntry(kKpIdent);
  static constexpr TLayoutEntry Uprava = NumberEntry(kKpAdjustmentIdent, "0");
  static constexpr TLayoutEntry Zduvodneni = StringFieldEntry(kKpJustificationIdent);
  static constexpr TLayoutEntry Seznam = IndexEntry(kKpChoiceIdent);
};

// The price-change coefficient box (TKiBox).
struct TKiBoxRozvrzeni {
  static constexpr TLayoutEntry Ki = NumberEntry(kKiIdent);
  static constexpr TLayoutEntry Seznam = IndexEntry(kKiChoiceIdent);
};

// The age frame (TFormularStari).
struct TStariRozvrzeni {
  // The linear wear cannot be computed without the age and further life.
  static constexpr TLayoutEntry Stari = PricedRequiredEntry(NumberEntry(kAgeIdent, "0"));
  static constexpr TLayoutEntry Dalsi = PricedRequiredEntry(NumberEntry(kFurtherLifeIdent, "0"));
  static constexpr TLayoutEntry Celkova = NumberEntry(kTotalLifeIdent, "0");
};

// The obsolescence frame (TMoralniOpotrebeni): its box and its value share the id.
struct TMoralniOpotrebeniRozvrzeni {
  static constexpr TLayoutEntry Uplatnit = CheckedEntry(kMoralWearIdent);
  static constexpr TLayoutEntry Hodnota = NumberEntry(kMoralWearIdent, "0");
  static constexpr TLayoutEntry Zduvodneni = StringFieldEntry(kMoralWearJustificationIdent);
};

// The construction-element frames of K4 (TFormularK4) and of the analytic
// wear (TFormularAnalytika): the grid with its columns and its unlock box.
struct TK4Rozvrzeni : TK4Sloupce {
  static constexpr TLayoutEntry Rucne = CheckedEntry(kElementTableUnlockedIdent);
  static constexpr TLayoutEntry Tabulka = GridEntry(kElementTableIdent);
};
struct TAnalytikaRozvrzeni : TAnalytikaSloupce {
  static constexpr TLayoutEntry Rucne = CheckedEntry(kAnalyticTableUnlockedIdent);
  static constexpr TLayoutEntry Tabulka = GridEntry(kAnalyticTableIdent);
};

// The columns of a comparison table (TTabulkaPorovnavaci) in its field, per
// row k: the band, the value input, the comment, and whether the band was
// chosen (1) or is the one the row started with (0); a table stored without
// that cell counts as chosen.
struct TTabulkaPorovnavaciRozvrzeni {
  enum TSloupec : int { kSloupecPasmo = 0, kSloupecHodnota = 1, kSloupecKomentar = 2, kSloupecZvoleno = 3 };
};

// The market and location indexes frame (TFormularIndexy).
struct TIndexyRozvrzeni {
  static constexpr TLayoutEntry PouzitOdkazy = CheckedEntry(kIndexesByReferenceIdent);
  static constexpr TLayoutEntry FunkcniCelek = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry IndexTrhu = CustomEntry(kMarketIndexIdent);
  static constexpr TLayoutEntry IndexPolohy = CustomEntry(kLocationIndexIdent);
};

// The descriptions (TPopis): rich text and photos.
struct TPopisRozvrzeni {
  static constexpr TLayoutEntry Popis = DescriptionEntry(kItemDescriptionIdent);
  static constexpr TLayoutEntry PopisFotografie = PhotosEntry(kDescriptionAttachmentsIdent);
  static constexpr TLayoutEntry PopisK4 = DescriptionEntry(kK4DescriptionIdent);
  static constexpr TLayoutEntry PopisK4Fotografie = PhotosEntry(kK4DescriptionAttachmentsIdent);
  static constexpr TLayoutEntry PopisPasma = DescriptionEntry(kBandDescriptionIdent);
  static constexpr TLayoutEntry PopisPasmaFotografie = PhotosEntry(kBandDescriptionAttachmentsIdent);
};

// The fields of the cost-method building windows that every one of them
// keeps alike.
struct TStavbaRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr TLayoutEntry Obestaveny = GridEntry(kEnclosedSpaceTableIdent);
  static constexpr TLayoutEntry Vybaveni = NumberEntry(kK4Ident);
  // The coefficients that the K4 of the construction table is computed with.
  static constexpr TLayoutEntry Poloha = PricedRequiredEntry(NumberEntry(kK5Ident));
  static constexpr TLayoutEntry Ki = PricedRequiredEntry(TKiBoxRozvrzeni::Ki);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  static constexpr TLayoutEntry Radon = CheckedEntry(kRadonIdent);
  static constexpr TLayoutEntry Analytika = CheckedEntry(kAnalyticMethodIdent);
  // The only box of these windows that a missing value ticks.
  static constexpr TLayoutEntry BezZakladu = CheckedEntry(kWithoutFoundationsIdent, true);
  static constexpr TLayoutEntry Nedokoncena = PricedRequiredEntry(CheckedEntry(kUnfinishedIdent));
  static constexpr TLayoutEntry Stupen = NumberEntry(kCompletionDegreeIdent);
  // The technological equipment, kept by its dialog.
  static constexpr TLayoutEntry Technologie = GridEntry(kEquipmentTableIdent);

  // Runs of entries in the order every cost-method building stores them.
  static constexpr TLayoutEntry KpAStari[] = {
      TKpBoxRozvrzeni::Kp,    TKpBoxRozvrzeni::Uprava, TKpBoxRozvrzeni::Zduvodneni, TKpBoxRozvrzeni::Seznam,
      TStariRozvrzeni::Stari, TStariRozvrzeni::Dalsi,  TStariRozvrzeni::Celkova,
  };
  static constexpr TLayoutEntry Pripady[] = {Podil, Radon, Analytika, BezZakladu, Nedokoncena};
  static constexpr TLayoutEntry OpotrebeniAPopisy[] = {
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      Popis,
      PopisFotografie,
      PopisK4,
      PopisK4Fotografie,
  };
  static constexpr TLayoutEntry IndexyATechnologie[] = {
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      PopisPasma,
      PopisPasmaFotografie,
      Technologie,
  };
};
