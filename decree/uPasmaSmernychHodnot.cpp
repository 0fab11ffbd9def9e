/*
 * Fills a TPolePorovnavaci with the rating rows of a building or a unit, taken from constant
 * tables compiled into the program. The two public functions pick a table by Kind and hand it to
 * Build, which adds its rows in array order through a TStavitelPasem. Rows that several tables
 * have in common are defined once and copied in by name, so a change to one of them reaches each
 * table that lists it. FactorsAreSound tests the five tables at compile time, so the run-time code
 * adds rows without checking them.
 */
#include "decree/uPasmaSmernychHodnot.h"

#include <span>

namespace {

// Characteristics whose band wording the program lacks carry numerals only
// (BandNumeralsOnly); their factors are complete.

constexpr char kPodlaziPasma[] = "I. 1 NP - plochá střecha\r\n"
                                 "II. 1 NP - šikmá střecha, krov neumožňující účelové využití\r\n"
                                 "III. 1 NP - šikmá střecha, krov umožňující účelové využití\r\n"
                                 "IV. 2 NP - plochá střecha\r\n"
                                 "V. 2 NP - šikmá střecha, krov neumožňující účelové využití\r\n"
                                 "VI. 2 NP - šikmá střecha, krov umožňující účelové využití";

// The names here serve more than one table, while the bands and factors beside them may differ
// from table to table.
constexpr char kPodlaziNazev[] = "Podlaží a typ zastřešení";
// The same name heads six numeral bands for houses and cottages but seven worded bands for
// garages, so only the name can be shared.
constexpr char kMaterialNazev[] = "Materiál obvodových stěn";
constexpr char kVytapeniNazev[] = "Způsob vytápění";
constexpr char kNapojeniNazev[] = "Napojení stavby\r\nna rozvody a odpady";
constexpr char kPrislusenstviNazev[] = "Příslušenství\r\n(WC, koupelna)";
constexpr char kPrevazujiciUcelNazev[] = "Převažující účel\r\nužití stavby";

// Rows that stand alike in several tables.
constexpr TZnakData kUcelovePudy{"Účelové využití\r\npůdního prostoru", BandNumeralsOnly(2), {1.00, 1.10}, {}};
constexpr TZnakData kStavStavby{"Stav stavby",
                                "I. Stavba ve špatném stavu - nutná rekonstrukce\r\n"
                                "II. Stavba ve stavu odpovídajícím stáří\r\n"
                                "III. Stavba ve výborném stavu (popřípadě po rekonstrukci)",
                                {0.80, 1.00, 1.25},
                                {}};
constexpr TZnakData kPovodnoveRiziko{"Povodňové riziko\r\npodle specifikace\r\npovodňových zón",
                                     "I. Zóna se zanedbatelným nebezpečím výskytu záplav\r\n"
                                     "II. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\n"
                                     "III. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\n"
                                     "IV. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)",
                                     {1.00, 0.95, 0.80, 0.70},
                                     {}};
// Used by both unit tables, for flats and for non-residential units; changing a factor here
// changes both.
constexpr TZnakData kKonstrukceStavby{"Konstrukce stavby", BandNumeralsOnly(4), {0.90, 0.95, 1.00, 1.10}, {}};
// Garden cottages and garages share these two.
constexpr TZnakData kPodlaziChatyGaraze{kPodlaziNazev, kPodlaziPasma, {1.00, 1.10, 1.50, 1.00, 1.05, 1.25}, {}};
// Not usable for family houses, whose second band is 0.95 instead of 0.98.
constexpr TZnakData kPodzemniChatyGaraze{"Podzemní podlaží", BandNumeralsOnly(2), {1.00, 0.98}, {}};

// Family house, recreation house.
constexpr TZnakData kRodinnyDum[] = {
    {"Druh stavby",
     "I. Samostatný rodinný dům\r\nII. Dvojdomek, dům řadový\r\nIII. Rekreační chalupa, rekreační domek",
     {1.00, 0.99, 0.98},
     {}},
    {kPodlaziNazev, kPodlaziPasma, {1.00, 1.10, 1.30, 1.00, 1.05, 1.20}, {}},
    kUcelovePudy,
    {"Podzemní podlaží", BandNumeralsOnly(2), {1.00, 0.95}, {}},
    {"Obvodové stěny", BandNumeralsOnly(3), {0.80, 1.00, 1.05}, {}},
    {kMaterialNazev, BandNumeralsOnly(6), {0.55, 0.75, 0.95, 1.00, 1.05, 0.98}, {}},
    {kVytapeniNazev, BandNumeralsOnly(6), {0.96, 0.98, 1.00, 1.02, 1.05, 1.10}, {}},
    {kNapojeniNazev, BandNumeralsOnly(5), {0.80, 0.95, 0.98, 1.00, 1.02}, {}},
    {kPrislusenstviNazev, BandNumeralsOnly(5), {0.90, 0.95, 1.00, 1.04, 1.10}, {}},
    {"Vybavení kuchyně", BandNumeralsOnly(3), {0.99, 1.00, 1.05}, {}},
    kStavStavby,
    kPovodnoveRiziko,
};

// Garden cottage, recreation cottage.
constexpr TZnakData kChata[] = {
    {"Druh stavby", "I. Zahrádkářská chata\r\nII. Rekreační chata", {1.01, 1.00}, {}},
    kPodlaziChatyGaraze,
    kUcelovePudy,
    kPodzemniChatyGaraze,
    {"Obvodové stěny", BandNumeralsOnly(3), {0.80, 1.00, 1.10}, {}},
    {kMaterialNazev, BandNumeralsOnly(6), {0.65, 0.55, 0.65, 1.00, 1.05, 0.98}, {}},
    {kVytapeniNazev, BandNumeralsOnly(6), {0.96, 0.98, 1.00, 1.05, 1.10, 1.15}, {}},
    {kNapojeniNazev, BandNumeralsOnly(5), {0.80, 0.90, 0.95, 1.00, 1.05}, {}},
    {kPrislusenstviNazev, BandNumeralsOnly(5), {0.90, 0.95, 1.00, 1.05, 1.15}, {}},
    kStavStavby,
    kPovodnoveRiziko,
};

// Garage, ancillary building.
constexpr TZnakData kGaraz[] = {
    {"Druh stavby", "I. Garáž\r\nII. Doplňková stavba", {1.00, 0.95}, {}},
    kPodlaziChatyGaraze,
    kUcelovePudy,
    kPodzemniChatyGaraze,
    {kMaterialNazev,
     "I. Kovové, plechové\r\nII. Dřevěné jednostranně obíjené\r\nIII. Dřevěné oboustranně obíjené\r\n"
     "IV. Zdivo tloušťky do 15 cm včetně\r\nV. Zdivo tloušťky nad 15 cm\r\nVI. Železobetonové\r\nVII. Přístřešek",
     {0.82, 0.80, 0.85, 0.87, 1.00, 1.05, 0.65},
     {}},
    {kVytapeniNazev, BandNumeralsOnly(2), {1.00, 1.05}, {}},
    {kNapojeniNazev, BandNumeralsOnly(4), {0.80, 1.00, 1.05, 1.10}, {}},
    {"Další konstrukce\r\na vybavení", BandNumeralsOnly(5), {0.90, 1.00, 1.10, 1.15, 1.20}, {}},
    kStavStavby,
    kPovodnoveRiziko,
};

// Flat (residential unit).
constexpr TZnakData kByt[] = {
    {kPrevazujiciUcelNazev,
     "I. Rodinný dům\r\nII. Bytový dům\r\n"
     "III. Budovy pro ubytování, administrativu, sport, školství a zdravotnictví\r\n"
     "IV. Ostatní stavby výše neuvedené",
     {1.05, 1.00, 0.95, 0.90},
     {}},
    kKonstrukceStavby,
    {"Společné části domu", BandNumeralsOnly(6), {0.98, 1.00, 1.10, 1.15, 1.15, 1.20}, {}},
    {"Umístění bytu v domě", BandNumeralsOnly(3), {0.95, 1.00, 1.05}, {}},
    {"Základní příslušenství bytu", BandNumeralsOnly(5), {0.85, 0.90, 1.00, 1.05, 1.10}, {}},
    {"Další vybavení bytu\r\na\u00a0prostory užívané\r\nspolu s\u00a0bytem",
     BandNumeralsOnly(4),
     {0.97, 0.99, 1.00, 1.04},
     {}},
    {kVytapeniNazev, BandNumeralsOnly(4), {0.90, 0.98, 1.00, 1.07}, {}},
    {"Stavebně-technický\r\nstav bytu", BandNumeralsOnly(3), {0.85, 1.00, 1.15}, {}},
    {"Stavebně-technický\r\nstav stavby", BandNumeralsOnly(3), {0.95, 1.00, 1.15}, {}},
    kPovodnoveRiziko,
};

// Non-residential unit: garage, cellar or box room.
constexpr TZnakData kNebytovyProstor[] = {
    {"Druh stavby", "I. Nebytový prostor garáž\r\nII. Nebytový prostor sklep nebo komora", {0.80, 0.60}, {}},
    kKonstrukceStavby,
    {kPrevazujiciUcelNazev,
     "I. Pro bydlení\r\nII. Pro administrativu a hotely\r\nIII. Pro průmysl, dopravu a skladování\r\n"
     "IV. Pro zdravotnictví a školství a sport\r\nV. Pro zemědělství\r\nVI. Pro garážování",
     {1.00, 0.95, 0.65, 0.60, 0.45, 0.85},
     {}},
    {"Technické vybavení", BandNumeralsOnly(4), {0.80, 1.00, 1.05, 1.10}, {}},
    {"Další vybavení", BandNumeralsOnly(3), {0.90, 1.10, 1.10}, {}},
    {"Vytápění", BandNumeralsOnly(3), {0.95, 1.00, 1.15}, {}},
    {"Stavebně-technický\r\nstav nebytového prostoru", BandNumeralsOnly(3), {0.85, 1.00, 1.10}, {}},
    {"Stavebně-technický\r\nstav stavby", BandNumeralsOnly(3), {0.95, 1.00, 1.05}, {}},
    kPovodnoveRiziko,
};

// The index is a product: a band of factor 0 (or a factor beyond the bands)
// would silently zero the guideline value.
constexpr bool FactorsAreSound(std::span<const TZnakData> Tabulka) {
  // Tests whole rows, including unused places past the last band, and stops at the first row that
  // breaks a rule.
  for (const TZnakData &z : Tabulka) {
    // The count comes from the band text, not from the factors, so the two can be checked against
    // each other.
    const int pasma = ZnakBandCount(z);
    for (int i = 0; i < kPocetPasem; ++i) {
      // One comparison catches both mistakes. With three bands and two factors, place 2 has a band
      // but no positive factor; with two bands and three factors, place 2 has a factor but no
      // band. Either way the two sides differ and the table is refused.
      if ((i < pasma) != (z.Hodnoty[i] > 0))
        return false;
      // Factors here are fixed numbers, so a row must not bring limits for a value chosen from a
      // range.
      if (z.Meze[i][0] != 0 || z.Meze[i][1] != 0)
        return false;
    }
  }
  // Also the result for an empty table, since the loop then has nothing to refuse.
  return true;
}
// A new table has to be added to this list, or its factors go unchecked. A mismatch stops the
// build instead of reaching a valuation.
static_assert(FactorsAreSound(kRodinnyDum) && FactorsAreSound(kChata) && FactorsAreSound(kGaraz) &&
              FactorsAreSound(kByt) && FactorsAreSound(kNebytovyProstor));

// Common path of both public functions. Kind goes to the builder as the table id and the note is
// left empty. The rows are added in array order and all as in force, because these tables do not
// depend on a decree.
void Build(int Kind, std::span<const TZnakData> Tabulka, TPolePorovnavaci &Pole) {
  TStavitelPasem stavitel(Pole, Kind, QString());
  for (const TZnakData &z : Tabulka)
    stavitel.AddBandRow(z, true);
}

} // namespace

// Selects the table only; Kind is passed on unchanged, so the id of the result always equals the
// argument, even for a kind without rows.
void BuildGuidelineBuildingTypeBands(int Kind, TPolePorovnavaci &Pole) {
  switch (Kind) {
  case 0:
    Build(Kind, kRodinnyDum, Pole);
    break;
  case 1:
    Build(Kind, kChata, Pole);
    break;
  case 2:
    Build(Kind, kGaraz, Pole);
    break;
  default:
    // An unknown kind still goes through Build with an empty span: the builder is set up on Pole
    // with that id, and the loop adds no row.
    Build(Kind, {}, Pole);
  }
}

void BuildGuidelineUnitTypeBands(int Kind, TPolePorovnavaci &Pole) {
  // The two arrays differ in length, ten rows against nine. Without the explicit spans the
  // conditional would reduce both to plain pointers and lose the row count that Build needs.
  Build(Kind, Kind == 0 ? std::span<const TZnakData>(kByt) : std::span<const TZnakData>(kNebytovyProstor), Pole);
}
