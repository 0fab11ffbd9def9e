#pragma once
// The item tables of the market income kinds: the yield value by perpetual
// rent (1078), for a lease term (1079) and the economic rent (1091), with the
// market value frame, the owner costs frame and the interest rate dialog
// that their windows share.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uTrzniHodnotaRozvrzeni.h"


// The owner costs frame (TUdrzovaciNaklady). A cost with a unit keeps its
// text, its number and the unit's index (0 crowns, 1 per cent) under one id.
struct TUdrzovaciNakladyRozvrzeni {
  static constexpr int kKc = 0;
  static constexpr int kProcenta = 1;

  static constexpr TLayoutEntry ReferenceCN = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry ReferencePozemek = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry VypocetOddilu = CheckedEntry(kShowCalculationIdent, true);
  // 0 by economic life, 1 a flat rate.
  static constexpr TLayoutEntry Metoda = RadioPairEntry(kAmortisationMethodIdent, 0);
  static constexpr TLayoutEntry UrokovaMira = NumberEntry(kInterestRateIdent, "0", 0);
  // Amortisation by economic life cannot be computed without it.
  static constexpr TLayoutEntry Zivotnost = PricedRequiredEntry(NumberEntry(kEconomicLifeIdent, "15", 15));
  static constexpr TLayoutEntry Pausal = NumberEntry(kFlatRateAmortisationIdent, "0", 0);
  static constexpr TLayoutEntry Opravy = CustomEntry(kMaintenanceIdent);
  static constexpr TLayoutEntry Pojistne = CustomEntry(kInsuranceIdent);
  static constexpr TLayoutEntry Sprava = CustomEntry(kManagementIdent);
  static constexpr TLayoutEntry Dane = NumberEntry(kPropertyTaxIdent, "0", 0);
  static constexpr TLayoutEntry Riziko = NumberEntry(kVacancyRiskIdent, "0", 0);
  static constexpr TLayoutEntry Spory = NumberEntry(kInducedCostsIdent, "0", 0);
  static constexpr TLayoutEntry NajemPozemek = CustomEntry(kUsualLandRentIdent);
  static constexpr TLayoutEntry VypocetPozemku = CheckedEntry(kShowLandCalculationIdent, true);
  static constexpr TLayoutEntry OstatniNaklady = NumberEntry(kOtherCostsIdent, "0", 0);
  static constexpr TLayoutEntry NakladyPronajem = NumberEntry(kLettingCostsIdent, "0", 0);
  static constexpr TLayoutEntry PopisOdpisy = StringFieldEntry(kAmortisationNoteIdent);
  static constexpr TLayoutEntry PopisOpravy = StringFieldEntry(kMaintenanceNoteIdent);
  static constexpr TLayoutEntry PopisPojistne = StringFieldEntry(kInsuranceNoteIdent);
  static constexpr TLayoutEntry PopisSprava = StringFieldEntry(kManagementNoteIdent);
  static constexpr TLayoutEntry PopisDane = StringFieldEntry(kPropertyTaxNoteIdent);
  static constexpr TLayoutEntry PopisRiziko = StringFieldEntry(kVacancyRiskNoteIdent);
  static constexpr TLayoutEntry PopisSpory = StringFieldEntry(kInducedCostsNoteIdent);
  static constexpr TLayoutEntry PopisNajemPozemek = StringFieldEntry(kLandRentNoteIdent);
  static constexpr TLayoutEntry PopisOstatniNaklady = StringFieldEntry(kOtherCostsNoteIdent);
  static constexpr TLayoutEntry PopisNakladyPronajem = StringFieldEntry(kLettingCostsNoteIdent);

  static constexpr TLayoutEntry Polozky[] = {
      ReferenceCN,
      ReferencePozemek,
      VypocetOddilu,
      Metoda,
      UrokovaMira,
      Zivotnost,
      Pausal,
      Opravy,
      Pojistne,
      Sprava,
      Dane,
      Riziko,
      Spory,
      NajemPozemek,
      VypocetPozemku,
      OstatniNaklady,
      NakladyPronajem,
      PopisOdpisy,
      PopisOpravy,
      PopisPojistne,
      PopisSprava,
      PopisDane,
      PopisRiziko,
      PopisSpory,
      PopisNajemPozemek,
      PopisOstatniNaklady,
      PopisNakladyPronajem,
  };
};

// The interest rate dialog (TUrokovaMira): the items of the usual rent and
// of the principal, the owner's monthly costs per m2 and the increase for
// the risk of incomplete letting (text, index and number).
struct TUrokovaMiraRozvrzeni {
  static constexpr TLayoutEntry ReferenceON = ReferenceEntry(kItemReferencesIdent, 2);
  static constexpr TLayoutEntry ReferenceTH = ReferenceEntry(kItemReferencesIdent, 3);
  static constexpr TLayoutEntry Navyseni = {
      .Ident = kRateIncreaseIdent, .Form = TStoredForm::Custom, .DefaultText = "+0.00"};
  static constexpr TLayoutEntry NakladyVlastnika = NumberEntry(kOwnerCostsIdent, "60", 60);
  static constexpr TLayoutEntry PopisNakladyVlastnika = StringFieldEntry(kOwnerCostsNoteIdent);
  static constexpr TLayoutEntry VypocetUrokoveMiry = CheckedEntry(kShowRateCalculationIdent, true);

  static constexpr TLayoutEntry Polozky[] = {ReferenceON,      ReferenceTH,           Navyseni,
                                             NakladyVlastnika, PopisNakladyVlastnika, VypocetUrokoveMiry};
};

// The fields of the three windows besides the frames.
struct TVynosyRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // Computed from the rented spaces by the rent dialog, kept by it.
  static constexpr TLayoutEntry TabulkaNajemneho = GridEntry(kRentedSpacesTableIdent);
  static constexpr TLayoutEntry PopisNajemne = StringFieldEntry(kRentNoteIdent);
  static constexpr TLayoutEntry MiraKapitalizace = PricedRequiredEntry(NumberEntry(kCapitalisationRateIdent));
  static constexpr TLayoutEntry PopisMiraKapitalizace = StringFieldEntry(kCapitalisationRateNoteIdent);
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent, "1/1", 1));
  static constexpr TLayoutEntry DelkaPronajmu = NumberEntry(kLeaseYearsIdent, "0", 0);

  static constexpr TLayoutEntry MiraAPopis[] = {MiraKapitalizace, PopisMiraKapitalizace, Podil, Popis, PopisFotografie};
};

// Kind 1078 (TTrzniVynosova).
struct TTrzniVynosovaRozvrzeni : TVynosyRozvrzeni {
  static constexpr TLayoutEntry Najemne = PricedRequiredEntry(NumberEntry(kAnnualRentIdent));

  static constexpr TLayoutEntry Zacatek[] = {Nazev,
                                             TTrzniHodnotaRozvrzeni::Operace,
                                             TTrzniHodnotaRozvrzeni::Hodnota,
                                             TTrzniHodnotaRozvrzeni::Komentar,
                                             Najemne,
                                             PopisNajemne,
                                             TabulkaNajemneho};
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, TUdrzovaciNakladyRozvrzeni::Polozky, MiraAPopis, TUrokovaMiraRozvrzeni::Polozky);
};

// Kind 1079 (TVynosovkaZasobitel): without amortisation; a table without its
// rent does not load.
struct TVynosovkaZasobitelRozvrzeni : TVynosyRozvrzeni {
  static constexpr TLayoutEntry Najemne = RequiredEntry(NumberEntry(kAnnualRentIdent));

  static constexpr TLayoutEntry Zacatek[] = {Nazev,
                                             TTrzniHodnotaRozvrzeni::Operace,
                                             TTrzniHodnotaRozvrzeni::Hodnota,
                                             TTrzniHodnotaRozvrzeni::Komentar,
                                             Najemne,
                                             PopisNajemne,
                                             DelkaPronajmu,
                                             TabulkaNajemneho};
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, TUdrzovaciNakladyRozvrzeni::Polozky, MiraAPopis, TUrokovaMiraRozvrzeni::Polozky);
};

// Kind 1091 (TEkonomickeNajemne): the value of the property under 4142, the
// frame's estimate of the rent under 4162.
struct TEkonomickeNajemneRozvrzeni : TVynosyRozvrzeni {
  static constexpr TLayoutEntry Cena = PricedRequiredEntry(NumberEntry(kPriceIdent, "0", 0));
  static constexpr TLayoutEntry KomentarKCene = StringFieldEntry(kValueCommentIdent);

  static constexpr TLayoutEntry Zacatek[] = {Nazev,
                                             TTrzniHodnotaRozvrzeni::Operace,
                                             TTrzniHodnotaRozvrzeni::HodnotaNajemneho,
                                             TTrzniHodnotaRozvrzeni::KomentarNajemneho,
                                             Cena,
                                             KomentarKCene};
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, TUdrzovaciNakladyRozvrzeni::Polozky, MiraAPopis, TUrokovaMiraRozvrzeni::Polozky);
};
