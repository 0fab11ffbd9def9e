/*
 * Finds base prices and guideline values in tables compiled into the program. For comparison and
 * index prices the section's decree selects the table, the region and location are turned into a
 * row by that table's layout, and the cell is read. A place outside the layout gives a warning and
 * 0, while a row inside it whose value is not held raises EMissingDecreeValues. Building land is
 * searched over a range of rows instead, and its later tables take the decree from
 * CurrentSection(). Guideline values depend on no section, and their Require variants turn a 0
 * into an exception.
 */
#include "decree/uSmerneHodnoty.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <span>

// A negative Row selects the message without a row number. Other rows are counted from 0 and
// printed one higher, so Row 0 reads as row 1.
EMissingDecreeValues::EMissingDecreeValues(const char *Table, const char *Decree, int Row)
    : Exception(Row < 0 ? QStringLiteral("Hodnoty tabulky %1 podle %2 nejsou v programu k dispozici !")
                              .arg(QString::fromUtf8(Table), QString::fromUtf8(Decree))
                        : QStringLiteral("Hodnoty tabulky %1 podle %2, řádek č. %3, nejsou v programu k dispozici !")
                              .arg(QString::fromUtf8(Table), QString::fromUtf8(Decree))
                              .arg(Row + 1)) {}

// Region and Location are printed counted from 1, but Kind appears as it was passed.
EMissingGuidelineValue::EMissingGuidelineValue(int Region, int Location, int Kind)
    : Exception(QStringLiteral("Směrná jednotková hodnota pro kraj č. %1, lokalitu č. %2 a druh %3 není stanovena, "
                               "směrnou hodnotu nelze určit !")
                    .arg(Region + 1)
                    .arg(Location + 1)
                    .arg(Kind)) {}

namespace {

// Values of a table that are not in the program yet.
constexpr double kNotGiven = -1;

// A table of single values: Rows rows, of which the program holds the
// leading ones (kNotGiven where a row between them is not held).
struct TValueTable {
  const char *Table;
  const char *Decree;
  // The full length of the table, which may exceed the values held: 125 rows against 7 for
  // building land under 441/2013. It limits row ranges and tells how many rows the last region
  // owns.
  int Rows;
  std::span<const double> Leading;
};

// The value of Row, which lies within the table; NameRow names it in the
// message of a value the program lacks.
double ValueOf(const TValueTable &T, int Row, bool NameRow = false) {
  // A row beyond the held values and a row marked kNotGiven end in the same exception. The exact
  // comparison works because the marker is stored and never calculated.
  const double value = Row < int(T.Leading.size()) ? T.Leading[Row] : kNotGiven;
  if (value == kNotGiven)
    throw EMissingDecreeValues(T.Table, T.Decree, NameRow ? Row : -1);
  return value;
}

// Only reports the place; each caller then supplies the 0 itself.
void WarnOutsideTable(const char *Table, int Region, int Location) {
  WarnAboutDecreeData(QStringLiteral("Kraj č. %1 a lokalita č. %2 nejsou v tabulce %3 platného předpisu, hodnota "
                                     "z tabulky se nepoužije !")
                          .arg(Region + 1)
                          .arg(Location + 1)
                          .arg(QString::fromUtf8(Table)));
}

// The first row of Region and the number of its rows when regions own Sizes
// rows in turn and the last region owns the rest of Rows.
struct TRegionRows {
  int First;
  int Count;
};

template <std::size_t N> TRegionRows RowsOfRegion(const std::array<int, N> &Sizes, int Rows, int Region) {
  // The sizes before Region add up to its first row. With the sizes 28, 16, 9 and so on of the
  // 171-row table, region 1 starts at row 28 and has 16 rows; region 13 has no size of its own,
  // starts at 150 and gets the remaining 21. The min keeps the end of the sum within Sizes.
  const int first = std::accumulate(Sizes.begin(), Sizes.begin() + std::min<int>(Region, N), 0);
  return {first, Region < int(N) ? Sizes[Region] : Rows - first};
}

// Row of Location in a table whose regions own the rows Sizes (the last one
// the rest); -1 outside.
template <std::size_t N> int RegionSizeRow(const std::array<int, N> &Sizes, int Rows, int Region, int Location) {
  // Region may equal N, because the last region is the one without an entry in Sizes.
  if (Region < 0 || Region > int(N) || Location < 0)
    return -1;
  const TRegionRows r = RowsOfRegion(Sizes, Rows, Region);
  return Location < r.Count ? r.First + Location : -1;
}

// ------------------------------------------------------------ first generation

// One wear band of a first-generation row; ZC -1 where the program lacks
// the cell, 0 where the decree gives no price for the location.
struct TComparisonBand {
  double ZC;
  double PriceRange;
};
using TComparisonRow = std::array<TComparisonBand, 4>;

// A single cell the program holds of a table it does not carry whole.
struct TComparisonCell {
  int Row;
  int Band;
  double ZC;
  double PriceRange;
};

#include "decree/gen/PorovnavaciCeny.inc"
#include "decree/gen/PorovnavaciCenyZmen.inc"

// Garages and flats own 92 rows (Praha 28, Brno 12, the other regions
// four), cottages 88 (Praha 25, Brno 11).
static_assert(std::size(kGarages452of2003) == 92 && std::size(kFlats452of2003) == 92 &&
              std::size(kGarages640of2004) == 92 && std::size(kFlats640of2004) == 92 &&
              std::size(kGarages617of2006) == 92 && std::size(kFlats617of2006) == 92);
// 25 + 11 + 13 regions of four rows make 88, so the highest row that ComparisonRow gives for
// cottages, 87, is the last one here.
static_assert(std::size(kCottagesAB452of2003) == 88 && std::size(kCottagesCDI452of2003) == 88 &&
              std::size(kCottagesEFGH452of2003) == 88 && std::size(kGardenCottages452of2003) == 88 &&
              std::size(kCottagesAB640of2004) == 88 && std::size(kCottagesCDI640of2004) == 88 &&
              std::size(kCottagesEFGH640of2004) == 88 && std::size(kGardenCottages640of2004) == 88 &&
              std::size(kCottages617of2006) == 88 && std::size(kGardenCottages617of2006) == 88);

// Rows is read first, and Given serves only where Rows is too short or marks the cell as not held.
// With both empty, any place within the layout raises EMissingDecreeValues.
struct TComparisonTable {
  const char *Table;
  const char *Decree;
  bool ThreeBands;
  std::span<const TComparisonRow> Rows;
  std::span<const TComparisonCell> Given;
};

// The tables from 3/2008 on hold single-precision numbers.
constexpr double Single(float Value) { return Value; }

// The price range passes through float, so it differs slightly from the double 0.23; writing it as
// a double would change the results.
constexpr std::array<TComparisonCell, 1> kGarages2008{{{0, 0, Single(7021), Single(0.23f)}}};

constexpr const char *kGarageTable = "porovnávací metody garáží";
constexpr const char *kFlatTable = "porovnávací metody bytů";
constexpr const char *kCottageTable = "porovnávací metody rekreačních chat a domků";
constexpr const char *kGardenCottageTable = "porovnávací metody zahrádkářských chat";

constexpr const char *kUpTo540of2002 = "vyhlášky č. 540/2002 Sb. a starších";
constexpr const char *k452of2003 = "vyhlášky č. 452/2003 Sb.";
constexpr const char *k640of2004 = "vyhlášky č. 640/2004 Sb.";
constexpr const char *k617of2006 = "vyhlášek č. 617/2006 Sb. a 76/2007 Sb.";
constexpr const char *kFrom3of2008 = "vyhlášky č. 3/2008 Sb. a pozdějších";

// By the periods of ComparisonPeriod.
constexpr std::array<TComparisonTable, 5> kGarageTables{{
    {kGarageTable, kUpTo540of2002, false, {}, {}},
    {kGarageTable, k452of2003, false, kGarages452of2003, {}},
    {kGarageTable, k640of2004, false, kGarages640of2004, {}},
    {kGarageTable, k617of2006, false, kGarages617of2006, {}},
    {kGarageTable, kFrom3of2008, false, {}, kGarages2008},
}};
constexpr std::array<TComparisonTable, 5> kFlatTables{{
    {kFlatTable, kUpTo540of2002, false, {}, {}},
    {kFlatTable, k452of2003, false, kFlats452of2003, {}},
    {kFlatTable, k640of2004, false, kFlats640of2004, {}},
    {kFlatTable, k617of2006, false, kFlats617of2006, {}},
    {kFlatTable, kFrom3of2008, false, {}, {}},
}};
// The cottage tables came with 452/2003: the decrees before it have none.
constexpr std::array<TComparisonTable, 5> kGardenCottageTables{{
    {kGardenCottageTable, kUpTo540of2002, false, {}, {}},
    {kGardenCottageTable, k452of2003, false, kGardenCottages452of2003, {}},
    {kGardenCottageTable, k640of2004, false, kGardenCottages640of2004, {}},
    {kGardenCottageTable, k617of2006, false, kGardenCottages617of2006, {}},
    {kGardenCottageTable, kFrom3of2008, false, {}, {}},
}};
// Before 617/2006 by groups of kinds: 0 and 1 (types A and B), 2, 3 and 9
// (C, D and I), 4 to 7 (E to H); each before 452/2003, under 452/2003 and
// under 640/2004.
constexpr std::array<TComparisonTable, 9> kCottageKindTables{{
    {kCottageTable, kUpTo540of2002, false, {}, {}},
    {kCottageTable, k452of2003, false, kCottagesAB452of2003, {}},
    {kCottageTable, k640of2004, false, kCottagesAB640of2004, {}},
    {kCottageTable, kUpTo540of2002, true, {}, {}},
    {kCottageTable, k452of2003, true, kCottagesCDI452of2003, {}},
    {kCottageTable, k640of2004, true, kCottagesCDI640of2004, {}},
    {kCottageTable, kUpTo540of2002, false, {}, {}},
    {kCottageTable, k452of2003, false, kCottagesEFGH452of2003, {}},
    {kCottageTable, k640of2004, false, kCottagesEFGH640of2004, {}},
}};
// Unlike the garage and flat tables, this one is not indexed by period: 0 stands for period 3 and
// 1 for period 4.
constexpr std::array<TComparisonTable, 2> kCottageTables{{
    {kCottageTable, k617of2006, false, kCottages617of2006, {}},
    {kCottageTable, kFrom3of2008, false, {}, {}},
}};

// Five decree periods: before 452/2003, 452/2003, 640/2004, 617/2006 and
// 76/2007, 3/2008 and later.
int ComparisonPeriod(const TDataOddilu &Section) {
  // The tests run from the oldest decree on. The last line is reached only when the three before
  // it fail, and it splits what remains at 3/2008.
  if (IsDecreeEarlierThan(Section, kDecree452of2003))
    return 0;
  if (IsCurrentDecree(Section, kDecree452of2003))
    return 1;
  if (IsCurrentDecree(Section, kDecree640of2004))
    return 2;
  return IsDecreeEarlierThan(Section, kDecree3of2008) ? 3 : 4;
}

// Sets both outputs to 0 for a place outside the layout. When the cell is not held it throws
// before touching them, so the caller's variables keep their old content.
void LookupComparisonCell(const TComparisonTable &T, int Region, int Location, double Wear, bool Cottage, double &ZC,
                          double &PriceRange) {
  const int row = ComparisonRow(Region, Location, Cottage);
  if (row < 0) {
    WarnOutsideTable(T.Table, Region, Location);
    ZC = 0;
    PriceRange = 0;
    return;
  }
  // The band must be chosen by the table's own scale, since three-band and four-band tables number
  // the same wear differently.
  const int band = WearBand(Wear, T.ThreeBands);
  // A price of 0 passes as a real entry, meaning no price for the location; only the marker -1
  // sends the search on to the single cells.
  if (row < int(T.Rows.size()) && T.Rows[size_t(row)][size_t(band)].ZC >= 0) {
    ZC = T.Rows[size_t(row)][size_t(band)].ZC;
    PriceRange = T.Rows[size_t(row)][size_t(band)].PriceRange;
    return;
  }
  // Garages from 3/2008 on depend on this search alone: region 0, location 0 with a wear of 10
  // gives 7021, while a wear of 11 falls in band 1 and throws.
  const auto cell = std::find_if(T.Given.begin(), T.Given.end(),
                                 [&](const TComparisonCell &c) { return c.Row == row && c.Band == band; });
  if (cell == T.Given.end())
    throw EMissingDecreeValues(T.Table, T.Decree, row);
  ZC = cell->ZC;
  PriceRange = cell->PriceRange;
}

// ------------------------------------------------------------ index method

// The index method came with 456/2008: 3/2008 in its own wording has none.
constexpr std::array<const char *, 8> kIndexMembers{"vyhlášky č. 456/2008 Sb.",
                                                    "vyhlášky č. 460/2009 Sb.",
                                                    "vyhlášky č. 364/2010 Sb.",
                                                    "vyhlášky č. 387/2011 Sb.",
                                                    "vyhlášky č. 450/2012 Sb.",
                                                    "vyhlášky č. 441/2013 Sb.",
                                                    "vyhlášky č. 199/2014 Sb.",
                                                    "vyhlášky č. 345/2015 Sb. a pozdějších"};

// Counts how many of the later decrees the section's decree has reached, so 387/2011 gives 3, its
// place in kIndexMembers. Decrees before 456/2008 also give 0, and IndexValue has to turn them
// away itself.
int IndexMember(const TDataOddilu &Section) {
  constexpr std::array<int, 7> later{kDecree460of2009, kDecree364of2010, kDecree387of2011, kDecree450of2012,
                                     kDecree441of2013, kDecree199of2014, kDecree345of2015};
  int member = 0;
  for (int decree : later)
    if (IsDecreeAtLeast(Section, decree))
      ++member;
  return member;
}

// Garages and cottages: region 0 owns A rows, region 10 (Brno) B - A, the
// others four.
struct TFixedOffsets {
  int A;
  int B;
  int Rows;
};
// Rows equals B plus 13 regions of four: 40 + 52 = 92, 37 + 52 = 89 and 30 + 52 = 82. A change of
// A or B has to keep this sum and the lengths asserted below.
constexpr std::array<TFixedOffsets, 3> kIndexOffsets{{{28, 40, 92}, {28, 37, 89}, {21, 30, 82}}};

// Flats and family houses: regions 0 to 12 own these rows, region 13 the rest.
struct TRegionSizes {
  std::array<int, 13> Sizes;
  int Rows;
};
// Region 10 shrinks from 20 to 17 rows in the second shape and region 0 from 28 to 21 in the
// third. The last region keeps 21 rows throughout, for example 171 - 150.
constexpr std::array<TRegionSizes, 3> kFlatRegionSizes{{
    {{28, 16, 9, 10, 11, 10, 7, 8, 7, 8, 20, 8, 8}, 171},
    {{28, 16, 9, 10, 11, 10, 7, 8, 7, 8, 17, 8, 8}, 168},
    {{21, 16, 9, 10, 11, 10, 7, 8, 7, 8, 17, 8, 8}, 161},
}};

// The table shapes of the eight members: before 460/2009, 460/2009, from 364/2010.
int IndexTableShape(const TDataOddilu &Section) { return std::min(IndexMember(Section), 2); }

// Of 441/2013, whose wording is not at hand, the program holds the
// leading rows only.
constexpr std::array<double, 1> kGarageIndex441of2013{10088};
constexpr std::array<double, 1> kFlatIndex441of2013{70148};
constexpr std::array<double, 1> kFamilyHouseIndex441of2013{14715};
// The first three locations of Praha have no price.
constexpr std::array<double, 3> kCottageNoPrice{0, 0, 0};

// These lengths must equal Rows of the matching shape in kIndexOffsets and kFlatRegionSizes. A
// shorter array would not be read past its end, but its last rows would be reported as values not
// held.
static_assert(std::size(kGarageIndex456of2008) == 92 && std::size(kCottageIndex456of2008) == 92 &&
              std::size(kFlatIndex456of2008) == 171 && std::size(kFamilyHouseIndex456of2008) == 171);
static_assert(std::size(kGarageIndex460of2009) == 89 && std::size(kCottageIndex460of2009) == 89 &&
              std::size(kFlatIndex460of2009) == 168 && std::size(kFamilyHouseIndex460of2009) == 168);
// From here on the members share the third shape, with 82 and 161 rows. The arrays of 441/2013 are
// held only in part and therefore have no such check.
static_assert(std::size(kGarageIndex364of2010) == 82 && std::size(kCottageIndex364of2010) == 82 &&
              std::size(kFlatIndex364of2010) == 161 && std::size(kFamilyHouseIndex364of2010) == 161);
static_assert(std::size(kGarageIndex387of2011) == 82 && std::size(kCottageIndex387of2011) == 82 &&
              std::size(kFlatIndex387of2011) == 161 && std::size(kFamilyHouseIndex387of2011) == 161);
static_assert(std::size(kGarageIndex450of2012) == 82 && std::size(kCottageIndex450of2012) == 82 &&
              std::size(kFlatIndex450of2012) == 161 && std::size(kFamilyHouseIndex450of2012) == 161);
static_assert(std::size(kGarageIndex199of2014) == 82 && std::size(kCottageIndex199of2014) == 82 &&
              std::size(kFlatIndex199of2014) == 161 && std::size(kFamilyHouseIndex199of2014) == 161);
static_assert(std::size(kGarageIndex345of2015) == 82 && std::size(kCottageIndex345of2015) == 82 &&
              std::size(kFlatIndex345of2015) == 161 && std::size(kFamilyHouseIndex345of2015) == 161);

using TIndexMembers = std::array<std::span<const double>, 8>;
// The position is the result of IndexMember, so the order must match kIndexMembers. A swapped
// entry would take prices from one decree while the error message names another.
constexpr TIndexMembers kGarageIndex{kGarageIndex456of2008, kGarageIndex460of2009, kGarageIndex364of2010,
                                     kGarageIndex387of2011, kGarageIndex450of2012, kGarageIndex441of2013,
                                     kGarageIndex199of2014, kGarageIndex345of2015};
constexpr TIndexMembers kFlatIndex{kFlatIndex456of2008, kFlatIndex460of2009, kFlatIndex364of2010,
                                   kFlatIndex387of2011, kFlatIndex450of2012, kFlatIndex441of2013,
                                   kFlatIndex199of2014, kFlatIndex345of2015};
// Under 441/2013 rows 0 to 2 return 0 without an exception, and any later row throws.
constexpr TIndexMembers kCottageIndex{kCottageIndex456of2008, kCottageIndex460of2009, kCottageIndex364of2010,
                                      kCottageIndex387of2011, kCottageIndex450of2012, kCottageNoPrice,
                                      kCottageIndex199of2014, kCottageIndex345of2015};
constexpr TIndexMembers kFamilyHouseIndex{kFamilyHouseIndex456of2008, kFamilyHouseIndex460of2009,
                                          kFamilyHouseIndex364of2010, kFamilyHouseIndex387of2011,
                                          kFamilyHouseIndex450of2012, kFamilyHouseIndex441of2013,
                                          kFamilyHouseIndex199of2014, kFamilyHouseIndex345of2015};

double IndexValue(const char *Table, const TIndexMembers &Members, int Row, int Region, int Location, int Rows,
                  const TDataOddilu &Section) {
  // This test comes before the decree is checked, so a place outside the layout only warns, even
  // under a decree that has no index method.
  if (Row < 0) {
    WarnOutsideTable(Table, Region, Location);
    return 0;
  }
  // IndexMember gives 0 for these decrees too, so without this test they would be priced from the
  // table of 456/2008.
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    throw EMissingDecreeValues(Table, "vyhlášky č. 3/2008 Sb. a starších", Row);
  const int member = IndexMember(Section);
  return ValueOf({Table, kIndexMembers[size_t(member)], Rows, Members[size_t(member)]}, Row, true);
}

// ------------------------------------------------------------ building land and guideline values

// 441/2013 as first published (2014), whose table no text at hand prints (the
// later decrees replaced it): the program holds the rows known; any other row
// stops the price.
constexpr std::array<double, 7> kBuildingLand2013{38700, kNotGiven, kNotGiven, 9080, 9080, 22570, 7300};
constexpr const char *kBuildingLandTable = "základních cen stavebních pozemků obcí";
constexpr TValueTable kBuildingLandTable2013{kBuildingLandTable, "vyhlášky č. 441/2013 Sb.", 125, kBuildingLand2013};

// The municipality rows of 199/2014 and later, annex 2 table 1 of each
// decree that replaced it.
#include "decree/gen/ZakladniCenyStavebnichPozemku.inc"

// BuildingLandTable2014 picks entries by number, so they must stay in the order of the decrees.
constexpr std::array<TValueTable, 3> kBuildingLandTables2014{{
    {kBuildingLandTable, "vyhlášky č. 199/2014 Sb.", 166, kBuildingLand199},
    {kBuildingLandTable, "vyhlášky č. 345/2015 Sb.", 166, kBuildingLand345},
    {kBuildingLandTable, "vyhlášky č. 53/2016 Sb. a pozdějších", 166, kBuildingLand53},
}};

// Any decree earlier than 345/2015 gets the table of 199/2014, so the caller must already know
// that the 2014 tables apply. The choice follows the current section at the moment of the call.
const TValueTable &BuildingLandTable2014() {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree345of2015))
    return kBuildingLandTables2014[0];
  return kBuildingLandTables2014[IsDecreeEarlierThan(CurrentSection(), kDecree53of2016) ? 1 : 2];
}

// The lowest or the highest price of the rows First to Last.
double BuildingLandBasePriceOfRows(const TValueTable &T, int First, int Last, bool Highest) {
  // A Last below First causes no warning, because the lines below read it as the single row First.
  if (First < 0 || First >= T.Rows || Last >= T.Rows) {
    WarnAboutDecreeData(QStringLiteral("Řádky %1 až %2 přesahují tabulku %3 platného předpisu, řádky mimo tabulku se "
                                       "nepoužijí !")
                            .arg(First + 1)
                            .arg(Last + 1)
                            .arg(QString::fromUtf8(T.Table)));
  }
  const int first = std::max(First, 0);
  // In a table of 166 rows the range 160 to 170 is cut to 160 to 165 after the warning.
  const int last = std::min(std::max(Last, First), T.Rows - 1);
  // Nothing is left when the range lies wholly before or after the table; First 170 in 166 rows
  // gives 170 > 165 and the price 0.
  if (first > last)
    return 0;
  // Each row of the range is read through ValueOf, so one value not held stops the whole price
  // instead of distorting the result. In the 2013 table rows 3 to 5 give 9080 as the lowest and
  // 22570 as the highest price.
  double price = ValueOf(T, first, true);
  for (int row = first + 1; row <= last; ++row)
    price = Highest ? std::max(price, ValueOf(T, row, true)) : std::min(price, ValueOf(T, row, true));
  return price;
}

constexpr const char *kGuidelineDecree = "vyhlášky č. 419/2013 Sb.";

struct TGuidelineTable {
  TValueTable Values;
  // Rows of regions 0 to 12; region 13 owns what remains of Values.Rows.
  std::array<int, 13> Sizes;
};

constexpr std::array<double, 4> kGuidelineBuildings0{41201, 22701, 22701, 16861};
// With the region sizes 1, 2 and 2 these four rows reach the first location of region 2. In the
// other three guideline tables the four held rows all belong to region 0.
constexpr std::array<double, 4> kGuidelineBuildings1{7830, 4755, 9130, 4642};
constexpr std::array<double, 4> kGuidelineBuildings2{21220, 11283, 11283, 11283};
constexpr std::array<double, 4> kGuidelineUnits{62845, 47401, 47401, 38781};

// Indexed by Kind. The sizes add up to 117, 26 and 30, which leaves region 13 with 8, 2 and 2
// rows.
constexpr std::array<TGuidelineTable, 3> kGuidelineBuildingTables{{
    {{"směrných hodnot rodinných domů a staveb", kGuidelineDecree, 125, kGuidelineBuildings0},
     {21, 15, 9, 7, 8, 9, 6, 7, 6, 7, 8, 7, 7}},
    {{"směrných hodnot staveb podle velikosti obce", kGuidelineDecree, 28, kGuidelineBuildings1},
     {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2}},
    {{"směrných hodnot staveb podle zóny", kGuidelineDecree, 32, kGuidelineBuildings2},
     {6, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
}};
constexpr TGuidelineTable kGuidelineUnitTable{{"směrných hodnot jednotek", kGuidelineDecree, 136, kGuidelineUnits},
                                              {21, 15, 9, 7, 10, 9, 6, 7, 6, 7, 12, 7, 7}};

double GuidelineValue(const TGuidelineTable &T, int Region, int Location) {
  const int row = RegionSizeRow(T.Sizes, T.Values.Rows, Region, Location);
  if (row < 0) {
    WarnOutsideTable(T.Values.Table, Region, Location);
    return 0;
  }
  // The row is not passed on for the message, so an exception from here names only the table and
  // the decree.
  return ValueOf(T.Values, row);
}

// A 0 arises from a place outside the table or a building kind without a table. A value not held
// has already thrown EMissingDecreeValues and does not get this far.
double Required(double Value, int Region, int Location, int Kind) {
  if (Value == 0)
    throw EMissingGuidelineValue(Region, Location, Kind);
  return Value;
}

} // namespace

int ComparisonRow(int Region, int Location, bool Cottage) {
  // Praha owns 28 rows (cottages 25), Brno (11) twelve (eleven), the others four.
  const int praha = Cottage ? 25 : 28;
  const int brno = Cottage ? 11 : 12;
  if (Region < 0 || Region > 14 || Location < 0)
    return -1;
  // Brno is region 11 here but region 10 in IndexMethodRow, so rows of the two layouts must not be
  // exchanged, even where both have 92.
  const int count = Region == 0 ? praha : Region == 11 ? brno : 4;
  if (Location >= count)
    return -1;
  if (Region == 0)
    return Location;
  // Region * 4 counts only four rows for Praha, so praha - 4 adds the rest, and past region 11
  // brno - 4 is added as well. For garages region 11 starts at 44 + 24 = 68 and region 12 at 48 +
  // 32 = 80, twelve rows later.
  return Region * 4 + (Region <= 11 ? praha - 4 : praha + brno - 8) + Location;
}

// An upper limit belongs to the lower band: a wear of 25 is band 1 of four but band 0 of three.
// Wear is not checked, so a negative one falls in band 0 and anything above 50 in the last band.
int WearBand(double Wear, bool ThreeBands) {
  if (ThreeBands)
    return Wear <= 25 ? 0 : Wear <= 50 ? 1 : 2;
  return Wear <= 10 ? 0 : Wear <= 25 ? 1 : Wear <= 50 ? 2 : 3;
}

int IndexMethodRow(int Region, int Location, const TDataOddilu &Section) {
  // The shape must come from the same section that later selects the values, because the offsets
  // change with the decree.
  const TFixedOffsets &o = kIndexOffsets[IndexTableShape(Section)];
  if (Region < 0 || Region > 14 || Location < 0)
    return -1;
  const int count = Region == 0 ? o.A : Region == 10 ? o.B - o.A : 4;
  if (Location >= count)
    return -1;
  if (Region == 0)
    return Location;
  // Up to region 10 only Praha's A rows need adding; past it B covers Praha and Brno together. In
  // the first shape region 10 starts at 36 + 28 = 64 and region 11 at 36 + 40 = 76, right after
  // Brno's 12 rows.
  return Region <= 10 ? (Region - 1) * 4 + o.A + Location : (Region - 2) * 4 + o.B + Location;
}

int FlatIndexMethodRow(int Region, int Location, const TDataOddilu &Section) {
  // Regions run from 0 to 13 here, one fewer than IndexMethodRow accepts. Family houses use this
  // row as well.
  const TRegionSizes &s = kFlatRegionSizes[IndexTableShape(Section)];
  return RegionSizeRow(s.Sizes, s.Rows, Region, Location);
}

void LookupGarageComparisonPrices(int Region, int Location, double Wear, double &ZC, double &PriceRange,
                                  const TDataOddilu &Section) {
  LookupComparisonCell(kGarageTables[size_t(ComparisonPeriod(Section))], Region, Location, Wear, false, ZC, PriceRange);
}

void LookupFlatComparisonPrices(int Region, int Location, double Wear, double &ZC, double &PriceRange,
                                const TDataOddilu &Section) {
  LookupComparisonCell(kFlatTables[size_t(ComparisonPeriod(Section))], Region, Location, Wear, false, ZC, PriceRange);
}

void LookupCottageComparisonPrices(bool Special, int Kind, int Region, int Location, double Wear, double &ZC,
                                   double &PriceRange, const TDataOddilu &Section) {
  const int period = ComparisonPeriod(Section);
  // Garden cottages are settled first, so Kind is neither used nor checked for them.
  if (Special) {
    LookupComparisonCell(kGardenCottageTables[size_t(period)], Region, Location, Wear, true, ZC, PriceRange);
    return;
  }
  // From 617/2006 on one table serves all kinds, so Kind is ignored here too. The period can only
  // be 3 or 4 at this point.
  if (!IsDecreeEarlierThan(Section, kDecree617of2006)) {
    LookupComparisonCell(kCottageTables[period == 4 ? 1 : 0], Region, Location, Wear, true, ZC, PriceRange);
    return;
  }
  // Kind 8, a negative kind or one above 9 belongs to no group and raises an exception instead of
  // taking the first one.
  int group = 0;
  if (Kind == 0 || Kind == 1)
    group = 0;
  else if (Kind == 2 || Kind == 3 || Kind == 9)
    group = 1;
  else if (Kind >= 4 && Kind <= 7)
    group = 2;
  else
    throw Exception(QStringLiteral("SYS0133"));
  // Each group holds three tables in a row, and period is at most 2 because later decrees have
  // returned above. Kind 9 under 640/2004 is group 1, period 2, so entry 5, which uses three wear
  // bands.
  LookupComparisonCell(kCottageKindTables[size_t(group * 3 + period)], Region, Location, Wear, true, ZC, PriceRange);
}

// The row and the row count both come from the shape of the same section, so they agree with each
// other.
double GarageIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section) {
  return IndexValue("indexní metody garáží", kGarageIndex, IndexMethodRow(Region, Location, Section), Region, Location,
                    kIndexOffsets[size_t(IndexTableShape(Section))].Rows, Section);
}

double CottageIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section) {
  return IndexValue("indexní metody rekreačních chalup a domků", kCottageIndex,
                    IndexMethodRow(Region, Location, Section), Region, Location,
                    kIndexOffsets[size_t(IndexTableShape(Section))].Rows, Section);
}

double FlatIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section) {
  return IndexValue("indexní metody bytů", kFlatIndex, FlatIndexMethodRow(Region, Location, Section), Region, Location,
                    kFlatRegionSizes[size_t(IndexTableShape(Section))].Rows, Section);
}

double FamilyHouseIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section) {
  return IndexValue("indexní metody rodinných domů", kFamilyHouseIndex, FlatIndexMethodRow(Region, Location, Section),
                    Region, Location, kFlatRegionSizes[size_t(IndexTableShape(Section))].Rows, Section);
}

// First and Last are counted from 0 and both belong to the range. This variant consults no section
// and reads the 2013 table whatever decree is current.
double LowestBuildingLandBasePrice2013(int First, int Last) {
  return BuildingLandBasePriceOfRows(kBuildingLandTable2013, First, Last, false);
}

double LowestBuildingLandBasePrice2014(int First, int Last) {
  return BuildingLandBasePriceOfRows(BuildingLandTable2014(), First, Last, false);
}

double HighestBuildingLandBasePrice2013(int First, int Last) {
  return BuildingLandBasePriceOfRows(kBuildingLandTable2013, First, Last, true);
}

double HighestBuildingLandBasePrice2014(int First, int Last) {
  return BuildingLandBasePriceOfRows(BuildingLandTable2014(), First, Last, true);
}

double GuidelineBuildingUnitValue(int Region, int Location, int Kind) {
  // An unknown kind gives 0 without a warning, unlike a place outside the table;
  // RequireGuidelineBuildingUnitValue turns both into an exception.
  if (Kind < 0 || Kind > 2)
    return 0;
  return GuidelineValue(kGuidelineBuildingTables[Kind], Region, Location);
}

double GuidelineUnitUnitValue(int Region, int Location, int Kind) {
  // Kind 3 is read from building table 2, whose region 0 has 6 locations instead of the 21 of the
  // unit table, so Location must be counted by that layout. Any other kind reads the unit table
  // without being checked.
  if (Kind == 3)
    return GuidelineBuildingUnitValue(Region, Location, 2);
  return GuidelineValue(kGuidelineUnitTable, Region, Location);
}

double RequireGuidelineBuildingUnitValue(int Region, int Location, int Kind) {
  return Required(GuidelineBuildingUnitValue(Region, Location, Kind), Region, Location, Kind);
}

// The message names the Kind passed in, so a failed lookup of kind 3 is reported as 3 although
// building table 2 was searched.
double RequireGuidelineUnitUnitValue(int Region, int Location, int Kind) {
  return Required(GuidelineUnitUnitValue(Region, Location, Kind), Region, Location, Kind);
}
