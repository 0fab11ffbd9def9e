#pragma once
// Services of the valuation engine that the decree layer calls: the currency
// word and the unit suffixes of printed numbers (pure functions of a
// section's settings), and the two building
// computations that only the valuation engine can do. The engine sits above
// this layer, so it installs its implementation of those two at start-up.

#include "storage/engine/unErrors.h"

#include <QString>

struct TDataOddilu;

// "Kč"; "Kčs" in an official valuation under a decree earlier than 178/1994
// unless the section forces crowns (VynutitKc).
QString GetCurrencyName(const TDataOddilu &Section);

// The unit text of unit code Code (only its lowest seven bits count). Every
// text starts with a no-break space; codes 20 to 127 give an empty text.
// Bracketed: trimmed of blanks and no-break spaces and put in "[" "]".
void GetUnitSuffix(const TDataOddilu &Section, int Code, bool Bracketed, QString &Text);
QString UnitSuffix(int Code, const TDataOddilu &Section, bool Bracketed = false);

// The building computations of the valuation engine.
class IBuildingComputations {
public:
  virtual ~IBuildingComputations() = default;
  // The equipment coefficient K4 of the building item whose table is the
  // engine's current table (at TablePos), from its construction-element table
  // (kElementTableIdent). Changes nothing in the table.
  virtual double ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int TablePos) = 0;
  // The share of the construction in row Row of the construction-element
  // table derived from its acquisition cost (column 5); Divisor gets the cost
  // that corresponds to a share of 1.
  virtual double ComputeConstructionShareFromCost(const TDataOddilu &Section, int TablePos, int Row, bool Flag,
                                                  QString &Text, double &Divisor, QString &Text2) = 0;
};

// Installed by the valuation engine at start-up; not owned here.
extern IBuildingComputations *BuildingComputations;

// Installs Computations for the lifetime of the guard and puts back the
// previous one afterwards.
class TBuildingComputationsGuard {
public:
  explicit TBuildingComputationsGuard(IBuildingComputations *Computations);
  ~TBuildingComputationsGuard();
  TBuildingComputationsGuard(const TBuildingComputationsGuard &) = delete;
  TBuildingComputationsGuard &operator=(const TBuildingComputationsGuard &) = delete;

private:
  IBuildingComputations *FPrevious;
};

// Raised by the two calls below while no valuation engine is installed.
class EValuationEngineMissing : public Exception {
public:
  EValuationEngineMissing();
};

// Forward to the installed engine.
double ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int TablePos);
double ComputeConstructionShareFromCost(const TDataOddilu &Section, int TablePos, int Row, bool Flag, QString &Text,
                                        double &Divisor, QString &Text2);

// The annex number that the report cites for reference RefId under the decree
// in force (the legal references of the valuation engine); the notes of some
// band tables name an annex. Installed by the valuation engine at start-up.
using TAnnexNumberLookup = QString (*)(int RefId);
extern TAnnexNumberLookup AnnexNumberLookup;

// Raised by AnnexNumber while no lookup is installed.
class EAnnexNumbersMissing : public Exception {
public:
  EAnnexNumbersMissing();
};

QString AnnexNumber(int RefId);
