#pragma once
// The item tables of the cost-method buildings beside the building: the
// ancillary building and the garage (one layout for both), the family house
// and the recreational cottage.

#include "persistence/layout/uRamceRozvrzeni.h"

// The choices the small buildings share.
struct TMalaStavbaRozvrzeni : TStavbaRozvrzeni {
  static constexpr TLayoutEntry Uziti = ChoiceEntry(kBuildingTypeIdent);
  static constexpr TLayoutEntry Konstrukce = ChoiceEntry(kConstructionIdent);
  static constexpr TLayoutEntry Strecha = ChoiceEntry(kRoofIdent);
  static constexpr TLayoutEntry Podkrovi = ChoiceEntry(kAtticIdent);
};

struct TVedlejsiRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Uziti,
      Konstrukce,
      Strecha,
      Podkrovi,
      Obestaveny,
      Vybaveni,
      Poloha,
      Ki,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Stupen,
      Podil,
      Radon,
      Analytika,
      BezZakladu,
      Nedokoncena,
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisK4,
      TPopisRozvrzeni::PopisK4Fotografie,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      Technologie,
  };
};

// The cottage's entries; the family house's follow it with its own.
struct TRekreacniRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Uziti,
      Konstrukce,
      Strecha,
      Podkrovi,
      Obestaveny,
      Vybaveni,
      Poloha,
      Ki,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Podil,
      Radon,
      Analytika,
      BezZakladu,
      Nedokoncena,
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisK4,
      TPopisRozvrzeni::PopisK4Fotografie,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      Technologie,
  };
};

struct TRodinnyRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Radovy = ChoiceEntry(kRowHouseIdent);
  // The first code is chosen when none is stored.
  static constexpr TLayoutEntry CzCc = ChoiceEntry(kCzCcIdent, 0);
  static constexpr TLayoutEntry Rekreace = CheckedEntry(kRecreationIdent);
  static constexpr TLayoutEntry Byt = CheckedEntry(kUnitInHouseIdent);
  // 0 a flat, 1 a non-residential space.
  static constexpr TLayoutEntry DruhJednotky = RadioPairEntry(kTypeChoiceIdent);
  static constexpr TLayoutEntry PlochaJednotky = GridEntry(kRoomTableIdent);
  static constexpr TLayoutEntry PlochaCelkova = GridEntry(kTotalRoomTableIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Uziti,
      Konstrukce,
      Strecha,
      Podkrovi,
      Radovy,
      CzCc,
      Rekreace,
      Obestaveny,
      Vybaveni,
      Poloha,
      TKiBoxRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Podil,
      Radon,
      Analytika,
      BezZakladu,
      Nedokoncena,
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisK4,
      TPopisRozvrzeni::PopisK4Fotografie,
      Byt,
      DruhJednotky,
      PlochaJednotky,
      PlochaCelkova,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      Technologie,
  };
};
