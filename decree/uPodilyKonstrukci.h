#pragma once
// The construction elements of the cost method: the element names of each
// structure family and the standard shares of the elements per type of
// structure and decree band.

#include "storage/engine/unErrors.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <span>

struct TDataOddilu;

// Shares of the elements, element n at index n - 1; each a fraction of 1.
using TObjemy30 = std::array<double, 30>; // buildings, halls, family houses
using TObjemy26 = std::array<double, 26>; // recreation buildings
using TObjemy16 = std::array<double, 16>; // garages, minor buildings

// ---------------------------------------------------------------- element names (UTF-8, element order)

inline constexpr std::array<const char *, 30> kBuildingElementNames{{
    "Základy vč. zemních prací",
    "Svislé konstrukce",
    "Stropy",
    "Zastřešení mimo krytinu",
    "Krytiny střech",
    "Klempířské konstrukce",
    "Úpravy vnitřních povrchů",
    "Úpravy vnějších povrchů",
    "Vnitřní obklady keramické",
    "Schody",
    "Dveře",
    "Vrata",
    "Okna",
    "Povrch podlah",
    "Vytápění",
    "Elektroinstalace",
    "Bleskosvod",
    "Vnitřní vodovod",
    "Vnitřní kanalizace",
    "Vnitřní plynovod",
    "Ohřev teplé vody",
    "Vybavení kuchyní",
    "Vnitřní hyg. zař. včetně WC",
    "Výtahy",
    "Ostatní",
    "Instalační pref. jádra",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

// Read through FillHallElementNames, which knows the wording of 364/2010.
inline constexpr std::array<const char *, 30> kHallElementNames{{
    "Základy a vybavení",
    "Svislé konstrukce",
    "Stropy",
    "Zastřešení mimo krytinu",
    "Krytiny střech",
    "Klempířské konstrukce",
    "Úpravy vnitřních povrchů",
    "Úpravy vnějších povrchů",
    "Vnitřní obklady keramické",
    "Schody",
    "Dveře",
    "Vrata",
    "Okna",
    "Povrchy podlah",
    "Vytápění",
    "Elektroinstalace",
    "Bleskosvod",
    "Vnitřní vodovod",
    "Vnitřní kanalizace",
    "Vnitřní plynovod",
    "Ohřev teplé vody",
    "Vybavení kuchyní",
    "Vnitřní hyg. zař. včetně WC",
    "Výtahy",
    "Ostatní",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

inline constexpr std::array<const char *, 30> kFamilyHouseElementNames{{
    "Základy vč. zemních prací",
    "Svislé konstrukce",
    "Stropy",
    "Zastřešení mimo krytinu",
    "Krytiny střech",
    "Klempířské konstrukce",
    "Vnitřní omítky",
    "Fasádní omítky",
    "Vnější obklady",
    "Vnitřní obklady",
    "Schody",
    "Dveře",
    "Okna",
    "Podlahy obyt. místností",
    "Podlahy ostat. místností",
    "Vytápění",
    "Elektroinstalace",
    "Bleskosvod",
    "Rozvod vody",
    "Zdroj teplé vody",
    "Instalace plynu",
    "Kanalizace",
    "Vybavení kuchyní",
    "Vnitřní hyg. vybavení",
    "Záchod",
    "Ostatní",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

inline constexpr std::array<const char *, 26> kRecreationBuildingElementNames{{
    "Základy vč. zemních prací",
    "Podezdívka",
    "Svislé konstrukce",
    "Stropy",
    "Zastřešení mimo krytinu",
    "Krytiny střech",
    "Klempířské konstrukce",
    "Úprava povrchů",
    "Schodiště",
    "Dveře",
    "Okna",
    "Podlahy",
    "Vytápění",
    "Elektroinstalace",
    "Rozvod vody",
    "Zdroj teplé vody",
    "Rozvod propan-butanu",
    "Kanalizace",
    "Záchod",
    "Okenice",
    "Vnitřní hyg. vybavení",
    "Ostatní",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

inline constexpr std::array<const char *, 16> kGarageElementNames{{
    "Základy",
    "Obvodové stěny",
    "Stropy",
    "Krov",
    "Krytina",
    "Klempířské konstrukce",
    "Úpravy povrchů",
    "Dveře",
    "Okna",
    "Vrata",
    "Podlahy",
    "Elektroinstalace",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

inline constexpr std::array<const char *, 16> kMinorBuildingElementNames{{
    "Základy",
    "Obvodové stěny",
    "Stropy",
    "Krov",
    "Krytina",
    "Klempířské konstrukce",
    "Úpravy povrchů",
    "Schodiště",
    "Dveře",
    "Okna",
    "Podlahy",
    "Elektroinstalace",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
    "Přebývající konstrukce",
}};

// The 30 hall element names of the decree in force; under 364/2010 element 9
// loses its "keramické" and reads "Vnitřní obklady ".
void FillHallElementNames(QStringList &Names);

// ---------------------------------------------------------------- standard shares

// Each lookup copies the table of its key and of the decree band in force
// into Shares. A key without a table, and a table that does not sum to 1,
// raise Exception("SYS001"); a table that the decree has but the program does
// not carry raises EMissingShareTable. Shares changes only on success or on
// a failed sum check.
void GetBuildingElementShares(int Code, TObjemy30 &Shares, const TDataOddilu &Section);
void GetHallElementShares(int Code, TObjemy30 &Shares, const TDataOddilu &Section);
void GetFamilyHouseElementShares(int HouseType, TObjemy30 &Shares, const TDataOddilu &Section);
void GetRecreationBuildingElementShares(int BuildingType, TObjemy26 &Shares, const TDataOddilu &Section);
void GetGarageElementShares(int GarageType, TObjemy16 &Shares, const TDataOddilu &Section);
void GetMinorBuildingElementShares(int BuildingType, bool Variant, TObjemy16 &Shares, const TDataOddilu &Section);

enum class TShareFamily { Building, Hall, FamilyHouse, RecreationBuilding, Garage, MinorBuilding };

// The decree band a table belongs to.
enum class TShareBand {
  Before540of2002,
  From540of2002,
  From540of2002Variant,         // minor buildings, variant true
  Decree178of1994,              // recreation buildings only
  Decree295of1995,              // recreation buildings only
  Before127of1999,              // recreation types 14, 15, 18 and 19 before 540/2002
  From127of1999Before540of2002, // the same types from 127/1999
};

// One table of one decree band: the family, the band and the key that picks
// it (types sharing a table are keyed by the lowest of them).
struct TShareTableKey {
  TShareFamily Family;
  TShareBand Band;
  int Key;
  bool operator==(const TShareTableKey &) const = default;
};

int ShareElementCount(TShareFamily Family);
QString ShareFamilyName(TShareFamily Family); // Czech, plural ("budovy", "garáže" ...)
QString ShareBandName(TShareBand Band);       // Czech ("před vyhláškou 540/2002 Sb." ...)
// "budovy typu 1950, před vyhláškou 540/2002 Sb."
QString ShareTableDescription(const TShareTableKey &Table);

// A table of the decree whose values the program does not carry.
class EMissingShareTable : public Exception {
public:
  EMissingShareTable(const TShareTableKey &Table, int RequestedKey);
  const TShareTableKey &Table() const { return FTable; }
  // The type or code that was asked for; differs from Table().Key when it
  // shares another type's table.
  int RequestedKey() const { return FRequestedKey; }

private:
  TShareTableKey FTable;
  int FRequestedKey;
};

// Every table the decrees define (152), by family and band, and those of
// them the program does not carry.
QVector<TShareTableKey> AllShareTables();
QVector<TShareTableKey> MissingShareTables();
bool IsShareTableAvailable(const TShareTableKey &Table);
// The values of one table (ShareElementCount of its family), as the lookups
// copy them; empty for a table the program does not carry or the decrees do
// not have. For readers that choose the band themselves, like the converter
// of old documents.
std::span<const double> ShareTableValues(const TShareTableKey &Table);
