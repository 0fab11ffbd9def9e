#pragma once
// The item tables of the kinds priced from a rent or from other items' prices:
// the rental house (1015, also holding the variant 1046), the income method
// of state property for a building (1076) and a flat (1077), and the
// building right (1069).

#include "persistence/layout/uRamceRozvrzeni.h"

// The entry read with its default although the pricing of some decrees
// cannot do without it.
constexpr TLayoutEntry WithDefault(TLayoutEntry Entry) {
  Entry.RequiredForValuation = false;
  return Entry;
}

inline constexpr const char *kDevelopmentClassTexts[] = {
    "A. Změny okolí a podmínek s pozitivním dopadem na výnosnost nebo poptávku po oceňované nemovitosti, nemovitost "
    "má rozvojové možnosti.",
    "B. Změny okolí a podmínek s pozitivním dopadem na výnosnost nebo poptávku po oceňované nemovitosti, nemovitost "
    "nemá rozvojové možnosti.",
    "C. Bez zásadních změn - stabilizovaná oblast, nemovitost má rozvojové možnosti.",
    "D. Bez zásadních změn - stabilizovaná oblast, nemovitost nemá rozvojové možnosti.",
    "E. Změny okolí a podmínek s negativním dopadem na poptávku po oceňované nemovitosti, nemovitost má rozvojové "
    "možnosti.",
    "F. Změny okolí a podmínek s negativním dopadem na poptávku po oceňované nemovitosti, nemovitosti nemá rozvojové "
    "možnosti.",
};

// Kind 1015 (TNajemni). A unit choice keeps its index beside the amount
// under the amount's id.
struct TNajemniRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr int kKc = 0;
  static constexpr int kProcenta = 1;

  // 1046 for the set of buildings and land, else 0.
  static constexpr TLayoutEntry Paragraf = CustomEntry(kParagraphKindIdent);
  static constexpr TLayoutEntry ReferenceCN = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry ReferencePozemek = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry SouborStaveb = CheckedEntry(kSetOfBuildingsIdent);
  static constexpr TLayoutEntry VypocetOddilu = CheckedEntry(kShowCalculationIdent, true);
  static constexpr TLayoutEntry VypocetPozemku = CheckedEntry(kShowLandCalculationIdent, true);
  static constexpr TLayoutEntry Najemne = PricedRequiredEntry(NumberEntry(kAnnualRentIdent));
  static constexpr TLayoutEntry PopisNajemne = StringFieldEntry(kRentNoteIdent);
  // Computed from the rented spaces by the rent dialog, kept by it.
  static constexpr TLayoutEntry TabulkaNajemneho = GridEntry(kRentedSpacesTableIdent);
  static constexpr TLayoutEntry Dane = PricedRequiredEntry(NumberEntry(kPropertyTaxIdent));
  static constexpr TLayoutEntry Pojistne = PricedRequiredEntry(NumberEntry(kInsuranceIdent));
  static constexpr TLayoutEntry Odpisy = PricedRequiredEntry(NumberEntry(kDepreciationIdent));
  static constexpr TLayoutEntry DanPozemek = PricedRequiredEntry(NumberEntry(kLandRentIdent));
  static constexpr TLayoutEntry JednotkaPozemku = IndexEntry(kLandRentIdent, kKc);
  static constexpr TLayoutEntry Mira = PricedRequiredEntry(NumberEntry(kCapitalisationRateIdent));
  static constexpr TLayoutEntry Zivotnost = PricedRequiredEntry(NumberEntry(kEconomicLifeIdent));
  static constexpr TLayoutEntry Opravy = PricedRequiredEntry(NumberEntry(kMaintenanceIdent));
  static constexpr TLayoutEntry Sprava = PricedRequiredEntry(NumberEntry(kManagementIdent));
  // The class is required under 456/2008 and 460/2009 only; a table
  // without it shows and takes the first class.
  static constexpr TLayoutEntry Analyza = {.Ident = kDevelopmentClassIdent,
                                           .Form = TStoredForm::TextIndex,
                                           .RequiredForValuation = true,
                                           .DefaultText = kDevelopmentClassTexts[0],
                                           .DefaultInteger = 0};
  static constexpr TLayoutEntry PopisZatrideni = StringFieldEntry(kDevelopmentClassNoteIdent);
  static constexpr TLayoutEntry Srazky = NumberEntry(kRentDeductionIdent, "25", 25);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent, "1/1", 1);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Paragraf,
      ReferenceCN,
      ReferencePozemek,
      SouborStaveb,
      VypocetOddilu,
      VypocetPozemku,
      Najemne,
      PopisNajemne,
      TabulkaNajemneho,
      Dane,
      Pojistne,
      Odpisy,
      DanPozemek,
      JednotkaPozemku,
      Mira,
      Zivotnost,
      Opravy,
      Sprava,
      Popis,
      PopisFotografie,
      Analyza,
      PopisZatrideni,
      Srazky,
      Podil,
  };
};

// Kinds 1076 (TStavbaVynosova) and 1077 (TBytVynosova): the first reduces
// the rent by a percentage, the second by an amount.
struct TStavbaVynosovaRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr TLayoutEntry Najemne = PricedRequiredEntry(NumberEntry(kAnnualRentIdent));
  static constexpr TLayoutEntry Mira = PricedRequiredEntry(NumberEntry(kCapitalisationRateIdent));
  static constexpr TLayoutEntry Srazky = NumberEntry(kRentDeductionIdent, "25", 25);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent, "1/1", 1);

  static constexpr TLayoutEntry Polozky[] = {Nazev, Najemne, Mira, Srazky, Podil, Popis, PopisFotografie};
};

struct TBytVynosovaRozvrzeni : TStavbaVynosovaRozvrzeni {
  static constexpr TLayoutEntry Odpocet = NumberEntry(kDepreciationIdent);

  static constexpr TLayoutEntry Polozky[] = {Nazev, Najemne, Mira, Odpocet, Podil, Popis, PopisFotografie};
};

// Kind 1069 (TPravoStavby): every value but the name, the references and
// the description is read without a default.
struct TPravoStavbyRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr int kKc = 0;
  static constexpr int kProcenta = 1;

  static constexpr TLayoutEntry DalsiUzivani = RequiredEntry(NumberEntry(kRightYearsLeftIdent));
  static constexpr TLayoutEntry Nahrada = RequiredEntry(CheckedEntry(kCompensationIdent));
  static constexpr TLayoutEntry NahradaCastka = RequiredEntry(NumberEntry(kCompensationIdent));
  static constexpr TLayoutEntry SeStavbou = RequiredEntry(CheckedEntry(kBuildingRightWithStructureIdent));
  static constexpr TLayoutEntry NajemPozemek = RequiredEntry(NumberEntry(kUsualLandRentIdent));
  static constexpr TLayoutEntry JednotkaNajmu = RequiredEntry(IndexEntry(kUsualLandRentIdent));
  static constexpr TLayoutEntry ReferencePozemek = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry ReferenceStavba = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry VypocetPozemku = RequiredEntry(CheckedEntry(kShowLandCalculationIdent));
  static constexpr TLayoutEntry VypocetStavby = RequiredEntry(CheckedEntry(kShowCalculationIdent));
  static constexpr TLayoutEntry Podil = RequiredEntry(NumberEntry(kOwnershipShareIdent));

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,         DalsiUzivani,     Nahrada,         NahradaCastka,  SeStavbou,     NajemPozemek,
      JednotkaNajmu, ReferencePozemek, ReferenceStavba, VypocetPozemku, VypocetStavby, Podil,
      Popis,         PopisFotografie,
  };
};
