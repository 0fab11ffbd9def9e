#pragma once
// The coefficient lookups of the decree data files: the Kp value number of a
// building or hall by its use, the price-change coefficient Ki of a
// classification code, the unit price of a soil-quality unit (BPEJ), the
// catalogue of engineering structures and the Kp areas of the project
// properties. Every failed read raises FileReadException (uDataPredpisu.h).

#include "decree/uNazvyObci.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The Kp value number (1 to 13) of a building or hall whose type has the
// 0-based index TypeIndex in the type list of the decree in force. An index
// outside the table of the decree (a type stored under another decree) is
// warned about and gives 0: no Kp value.
int KpIndexForBuildingUse(int TypeIndex);
int KpIndexForHallUse(int TypeIndex);

// Ki of the classification code (compared trimmed, letter case counts) from
// the Ki file of the decree in force; 1.0 before 279/1997 (no file is read)
// and for a code the file does not hold.
double LookupKiCoefficient(const QString &Code);
// Ki of the code as the file prints it (compared trimmed); empty for a code
// the file does not hold, which the valuer types instead. 1.0 before
// 279/1997.
std::optional<double> LookupPrintedKi(const QString &Code);
// Ki of an engineering structure by the codes of its catalogue row. With a
// file of CZ-CC records (from 3/2008 on) by the row's CZ-CC codes (blanks or
// commas between them, the dots of a group ignored) as a building type
// finds its row; a code naming a group the annex divides leaves it to the
// SKP code. Then by the SKP code as printed, else by the row of its group
// ("46.21.21.." for 46.21.21.1). Empty where no row gives one, where the
// row's CZ-CC codes give different Ki or one of them prints none: the valuer
// types Ki. 1.0 before 279/1997.
std::optional<double> LookupStructureKi(const QString &Skp, const QString &CzCc = QString());
// Ki of the building or hall type at Index of the type list of the decree in
// force. From 3/2008 on outside the regimes the annexes give Ki by CZ-CC code
// and print some SKP codes under two of them with two values (46.21.19.1 of
// students' housing and of hotels), so a type takes the Ki of the row of its
// own CZ-CC code, or of the group its code belongs to (113 for 113012); a
// type naming a group that the annex divides (112) takes the Ki of its SKP
// code. Empty when the type's own row prints no value (1273, the monuments).
// Elsewhere the Ki of the type's SKP code, as LookupKiCoefficient.
std::optional<double> LookupBuildingTypeKi(int Index);
std::optional<double> LookupHallTypeKi(int Index);
// Whether an outdoor work of TypeText is a fence or its gate (rows 13 and
// 14), whose Ki the decrees from 3/2008 on (and the principles regimes from
// 2008) take from the building by which the location of the land it
// encloses was set.
bool IsFenceTakingBuildingKi(const QString &TypeText, const TDataOddilu &Section);
// Stops a price whose Ki is blank: a window that cannot read the Ki file
// leaves Ki blank until the user types it. The message is the notice of the
// Ki file while it cannot be read.
[[noreturn]] void RaiseBlankKi();

// The unit price of the soil-quality unit Code. When the file holds the
// code, Price gets its price in crowns and Code the code padded with zeros
// to five digits; otherwise both stay as they were.
void LookupSoilUnitPrice(QString &Code, double &Price, bool Tab2Flag);

// The catalogue of engineering structures.
struct TPolozkaIK {
  QString NazevKonstrukce;
  double CenaKonstrukce = 0;
  bool operator==(const TPolozkaIK &) const = default;
};
using TPolozkyIK = QVector<TPolozkaIK>;

struct TPolozkaInzenyrska {
  QString CZCC;
  QString SKP;
  QString Nazev;
  QString MJ;
  TPolozkyIK Konstrukce;
  int KonstrukcePocet = 0;
  bool operator==(const TPolozkaInzenyrska &) const = default;
};
using TInzenyrske = QVector<TPolozkaInzenyrska>;

// Loads the catalogue of the decree in force (of Section's decree where
// given) and applies the corrections of the decrees older than the file.
void LoadEngineeringStructureCatalogue(TInzenyrske &Catalogue, const TDataOddilu &Section);

// A Kp area fits a municipality when the names are the same but for blanks
// and letter case, the numbers are equal and the population bounds differ
// by at most 1.
bool SaleabilityAreaFits(const TPopulationBand &Area, const TPopulationBand &Municipality);
// The first of Areas that fits the municipality entry (both split by
// ParsePopulationBand); -1 when none does.
int SaleabilityAreaIndex(const QStringList &Areas, const QString &MunicipalityEntry);
