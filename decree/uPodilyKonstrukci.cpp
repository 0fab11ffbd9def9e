/*
 * Supplies the standard shares of the construction elements in a building's price, chosen by
 * building family, decree band and type. Each Get function turns its section and type into a table
 * key and passes it to CopyTable, which finds the slot, copies the values and checks that they sum
 * to 1. A key without a slot raises SYS001, whereas a slot without values raises
 * EMissingShareTable, which names the table. The functions at the end read the same register
 * without copying and report a missing table through their result instead of an exception.
 */
#include "decree/uPodilyKonstrukci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"

#include <algorithm>

// ---------------------------------------------------------------- element names

void FillHallElementNames(QStringList &Names) {
  Names.clear();
  for (const char *name : kHallElementNames)
    Names.append(QString::fromUtf8(name));
  // Reads the current section, not a parameter, so the names depend on which section is current at
  // the time of the call. Only decree 364/2010 itself changes the ninth name; later decrees keep
  // the full text.
  if (IsCurrentDecree(CurrentSection(), kDecree364of2010)) {
    QString &ninth = Names[8];
    const qsizetype at = ninth.indexOf(QStringLiteral("keramické"), 0, Qt::CaseInsensitive);
    // The word has nine letters, hence the 9. If the name does not contain it, nothing is removed.
    if (at >= 0)
      ninth.remove(at, 9);
  }
}

// ---------------------------------------------------------------- share tables

namespace {

// A slot with a null Shares differs from no slot at all: the table is known to exist but its
// values are not held, and the two cases lead to different exceptions.
struct TShareTableSlot {
  TShareTableKey Table;
  const double *Shares; // ShareElementCount values; nullptr: not carried by the program
};

// Every table of the decrees, extracted from the published texts by
// tools/extract/podily.py; a key or band missing here has no table at all.
#include "decree/gen/PodilyKonstrukci127.inc"
#include "decree/gen/PodilyKonstrukci.inc"

// Rows known from the printed tables; the extraction must give them unchanged.
constexpr double kBuildingJBefore540[26] = {0.05, 0.18, 0.08, 0.05, 0.02, 0.01, 0.06, 0.03, 0.01,
                                            0.03, 0.03, 0,    0.05, 0.03, 0.05, 0.05, 0.01, 0.03,
                                            0.03, 0.01, 0.02, 0.02, 0.04, 0.01, 0.06, 0.04};
constexpr double kBuildingJFrom540[26] = {0.054, 0.182, 0.084, 0.049, 0.023, 0.007, 0.057, 0.029, 0.013,
                                          0.029, 0.033, 0,     0.053, 0.030, 0.048, 0.051, 0.004, 0.032,
                                          0.031, 0.004, 0.022, 0.019, 0.039, 0.013, 0.057, 0.037};
constexpr double kFamilyHouse0Before540[26] = {0.08, 0.21, 0.08, 0.07, 0.03, 0.01, 0.06, 0.03, 0.01,
                                               0.02, 0.01, 0.03, 0.05, 0.02, 0.01, 0.05, 0.04, 0.01,
                                               0.03, 0.02, 0.01, 0.03, 0.01, 0.04, 0.01, 0.03};
constexpr double kFamilyHouse0From540[26] = {0.082, 0.212, 0.079, 0.073, 0.034, 0.009, 0.058, 0.028, 0.005,
                                             0.023, 0.010, 0.032, 0.052, 0.022, 0.010, 0.052, 0.043, 0.006,
                                             0.032, 0.019, 0.005, 0.031, 0.005, 0.041, 0.003, 0.034};
constexpr double kGarage0From540[12] = {0.060, 0.289, 0.191, 0.100, 0.068, 0.019,
                                        0.051, 0.023, 0.013, 0.060, 0.068, 0.058};
constexpr double kMinorBuilding0From540[12] = {0.062, 0.304, 0.193, 0.108, 0.069, 0.019,
                                               0.049, 0.038, 0.031, 0.010, 0.068, 0.049};
constexpr double kMinorBuilding0From540Variant[12] = {0.071, 0.322, 0.206, 0.093, 0.057, 0.016,
                                                      0.057, 0.046, 0.023, 0.012, 0.063, 0.034};

// The printed elements equal, the rest of the table 0.
template <std::size_t N, std::size_t M> constexpr bool Holds(const double (&table)[N], const double (&printed)[M]) {
  // A printed row may be shorter than its table, for example 26 values against 30; the surplus
  // elements must then be exactly 0. Exact comparison works because equal decimal literals give
  // equal doubles.
  for (std::size_t i = 0; i < N; ++i)
    if (table[i] != (i < M ? printed[i] : 0.0))
      return false;
  return true;
}
// Checked while compiling, so an extraction that alters one of these rows stops the build instead
// of changing prices unnoticed.
static_assert(Holds(kSharesBuildingBefore540of2002_1950, kBuildingJBefore540));
static_assert(Holds(kSharesBuildingFrom540of2002_1950, kBuildingJFrom540));
static_assert(Holds(kSharesFamilyHouseBefore540of2002_0, kFamilyHouse0Before540));
static_assert(Holds(kSharesFamilyHouseFrom540of2002_0, kFamilyHouse0From540));
static_assert(Holds(kSharesGarageFrom540of2002_0, kGarage0From540));
static_assert(Holds(kSharesMinorBuildingFrom540of2002_0, kMinorBuilding0From540));
static_assert(Holds(kSharesMinorBuildingFrom540of2002Variant_0, kMinorBuilding0From540Variant));

// Returns the first slot with an equal key, or nullptr if there is none. The slot belongs to the
// constant register.
const TShareTableSlot *FindSlot(const TShareTableKey &table) {
  const auto it = std::find_if(kShareTables.begin(), kShareTables.end(),
                               [&](const TShareTableSlot &s) { return s.Table == table; });
  return it == kShareTables.end() ? nullptr : &*it;
}

[[noreturn]] void RaiseSys001() { throw Exception(QStringLiteral("SYS001")); }

// N comes from the caller's array and must not exceed the length of the stored table, because
// copy_n reads N values unchecked. The requested key serves only the error message, as it can
// differ from the table's key. On either of the first two exceptions the caller's array is
// unchanged; when the sum fails, it has already been overwritten.
template <std::size_t N> void CopyTable(const TShareTableKey &table, int requestedKey, std::array<double, N> &shares) {
  const TShareTableSlot *slot = FindSlot(table);
  if (!slot)
    RaiseSys001();
  if (!slot->Shares)
    throw EMissingShareTable(table, requestedKey);
  std::copy_n(slot->Shares, N, shares.begin());
  double sum = 0;
  for (double v : shares)
    sum += v;
  // Decimal shares seldom add up to exactly 1.0 in binary, so a plain comparison would reject good
  // tables. For garage type 0 from 540/2002 the first six shares give 0.727 and the rest 0.273.
  if (FloatsDiffer(sum, 1.0))
    RaiseSys001();
}

// A regime sorts after 540/2002, so it takes the newer tables.
TShareBand Band540(const TDataOddilu &Section) {
  return IsDecreeEarlierThan(Section, kDecree540of2002) ? TShareBand::Before540of2002 : TShareBand::From540of2002;
}

} // namespace

void GetBuildingElementShares(int Code, TObjemy30 &Shares, const TDataOddilu &Section) {
  CopyTable({TShareFamily::Building, Band540(Section), Code}, Code, Shares);
}

void GetHallElementShares(int Code, TObjemy30 &Shares, const TDataOddilu &Section) {
  CopyTable({TShareFamily::Hall, Band540(Section), Code}, Code, Shares);
}

void GetFamilyHouseElementShares(int HouseType, TObjemy30 &Shares, const TDataOddilu &Section) {
  // Half a cellar changes nothing in the shares: types 2 and 3 are 0 and 1.
  const int key = (HouseType == 2 || HouseType == 3) ? HouseType - 2 : HouseType;
  // The original type is passed along for the message: type 3 reads table 1, and if that table is
  // missing the user still sees type 3.
  CopyTable({TShareFamily::FamilyHouse, Band540(Section), key}, HouseType, Shares);
}

void GetRecreationBuildingElementShares(int BuildingType, TObjemy26 &Shares, const TDataOddilu &Section) {
  TShareBand band;
  int key = BuildingType;
  // The two single-decree cases must come before the test for 540/2002, which they would also
  // meet. In both, the types repeat in fours, so type 14 reads table 14 % 4 = 2.
  if (IsCurrentDecree(Section, kDecree178of1994)) {
    band = TShareBand::Decree178of1994;
    key = BuildingType % 4; // a negative type stays negative and has no table
  } else if (IsCurrentDecree(Section, kDecree295of1995)) {
    band = TShareBand::Decree295of1995;
    key = BuildingType % 4;
  } else if (IsDecreeEarlierThan(Section, kDecree540of2002)) {
    // Only these four types have separate tables on either side of 127/1999. Type 14 before that
    // decree uses Before127of1999, while type 13 uses Before540of2002 on both sides.
    const bool changedBy127 = key == 14 || key == 15 || key == 18 || key == 19;
    if (!changedBy127)
      band = TShareBand::Before540of2002;
    else if (IsDecreeEarlierThan(Section, kDecree127of1999))
      band = TShareBand::Before127of1999;
    else
      band = TShareBand::From127of1999Before540of2002;
  } else {
    band = TShareBand::From540of2002;
  }
  CopyTable({TShareFamily::RecreationBuilding, band, key}, BuildingType, Shares);
}

void GetGarageElementShares(int GarageType, TObjemy16 &Shares, const TDataOddilu &Section) {
  // Types 6 and 7 have no tables of their own and share those of 4 and 5.
  const int key = (GarageType == 6 || GarageType == 7) ? GarageType - 2 : GarageType;
  CopyTable({TShareFamily::Garage, Band540(Section), key}, GarageType, Shares);
}

void GetMinorBuildingElementShares(int BuildingType, bool Variant, TObjemy16 &Shares, const TDataOddilu &Section) {
  const int key = BuildingType == 7 ? 6 : BuildingType;
  TShareBand band = Band540(Section);
  // The variant exists only in the newer band; for a decree before 540/2002 the flag is ignored.
  if (band == TShareBand::From540of2002 && Variant)
    band = TShareBand::From540of2002Variant;
  CopyTable({TShareFamily::MinorBuilding, band, key}, BuildingType, Shares);
}

// ---------------------------------------------------------------- descriptions and the register

int ShareElementCount(TShareFamily Family) {
  // These lengths have to agree with the arrays the Get functions fill, since ShareTableValues
  // sizes its view by them. There is no default branch, so a compiler can warn about a new family
  // left out here.
  switch (Family) {
  case TShareFamily::Building:
  case TShareFamily::Hall:
  case TShareFamily::FamilyHouse:
    return 30;
  case TShareFamily::RecreationBuilding:
    return 26;
  case TShareFamily::Garage:
  case TShareFamily::MinorBuilding:
    return 16;
  }
  return 0;
}

QString ShareFamilyName(TShareFamily Family) {
  switch (Family) {
  case TShareFamily::Building:
    return QStringLiteral("budovy");
  case TShareFamily::Hall:
    return QStringLiteral("haly");
  case TShareFamily::FamilyHouse:
    return QStringLiteral("rodinné domy");
  case TShareFamily::RecreationBuilding:
    return QStringLiteral("stavby pro rodinnou rekreaci");
  case TShareFamily::Garage:
    return QStringLiteral("garáže");
  case TShareFamily::MinorBuilding:
    return QStringLiteral("drobné stavby");
  }
  return {};
}

QString ShareBandName(TShareBand Band) {
  switch (Band) {
  case TShareBand::Before540of2002:
    return QStringLiteral("před vyhláškou 540/2002 Sb.");
  case TShareBand::From540of2002:
    return QStringLiteral("od vyhlášky 540/2002 Sb.");
  case TShareBand::From540of2002Variant:
    return QStringLiteral("od vyhlášky 540/2002 Sb., druhá varianta");
  case TShareBand::Decree178of1994:
    return QStringLiteral("vyhláška 178/1994 Sb.");
  case TShareBand::Decree295of1995:
    return QStringLiteral("vyhláška 295/1995 Sb.");
  case TShareBand::Before127of1999:
    return QStringLiteral("před vyhláškou 127/1999 Sb.");
  case TShareBand::From127of1999Before540of2002:
    return QStringLiteral("od vyhlášky 127/1999 Sb. před vyhláškou 540/2002 Sb.");
  }
  return {};
}

QString ShareTableDescription(const TShareTableKey &Table) {
  return ShareFamilyName(Table.Family) + QStringLiteral(" typu ") + QString::number(Table.Key) + QStringLiteral(", ") +
         ShareBandName(Table.Band);
}

namespace {
QString MissingTableMessage(const TShareTableKey &table, int requestedKey) {
  // Names both types when they differ, for example "rodinné domy typu 3 (tabulka typu 1)", so that
  // the user recognises the type entered and a maintainer finds the table.
  QString what = ShareFamilyName(table.Family) + QStringLiteral(" typu ") + QString::number(requestedKey);
  if (requestedKey != table.Key)
    what += QStringLiteral(" (tabulka typu ") + QString::number(table.Key) + QLatin1Char(')');
  return QStringLiteral("Standardní podíly konstrukcí a vybavení pro ") + what + QStringLiteral(" (") +
         ShareBandName(table.Band) + QStringLiteral(") nejsou v programu k dispozici !");
}
} // namespace

EMissingShareTable::EMissingShareTable(const TShareTableKey &Table, int RequestedKey)
    : Exception(MissingTableMessage(Table, RequestedKey)), FTable(Table), FRequestedKey(RequestedKey) {}

QVector<TShareTableKey> AllShareTables() {
  QVector<TShareTableKey> tables;
  for (const TShareTableSlot &s : kShareTables)
    tables.append(s.Table);
  return tables;
}

// Lists the slots without values, in register order. Keys with no slot at all cannot appear here.
QVector<TShareTableKey> MissingShareTables() {
  QVector<TShareTableKey> tables;
  for (const TShareTableSlot &s : kShareTables)
    if (!s.Shares)
      tables.append(s.Table);
  return tables;
}

bool IsShareTableAvailable(const TShareTableKey &Table) {
  const TShareTableSlot *slot = FindSlot(Table);
  return slot && slot->Shares;
}

// The view points to constant data, so it stays valid and needs no release. It is empty both for
// an unknown key and for a table without values, and the sum is not checked as it is in CopyTable.
std::span<const double> ShareTableValues(const TShareTableKey &Table) {
  if (!IsShareTableAvailable(Table))
    return {};
  return {FindSlot(Table)->Shares, std::size_t(ShareElementCount(Table.Family))};
}
