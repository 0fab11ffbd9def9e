#pragma once
// The upgrade of land, vegetation and market items and of item references
// from the layouts of older documents to the current ones. Each converter
// works on the current table of the open document's engine (DM->IOEngine),
// which the upgrade walk has opened and writes back afterwards; a converter
// that opens another table opens the item's own table (Position) again
// before it returns. A required attribute that is missing stops the upgrade
// with the engine's "Not found".
//
// Converters that must open another table discard whatever the walk changed
// in the current table and has not written yet: the caller writes first.
//
// Document is the settings of the document's first section (the project
// header's column 0), not those of the section loaded in the program.

#include "storage/document/uPrevodBudov.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unSeznamy.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

struct TDataOddilu;

// ---------------------------------------------------------------------------
// Services of the layers above that the converters call: the building-land
// price rules of the valuation engine and the paragraph lists of the land
// windows. The application
// installs them at start-up; the tests install their own.

struct TSluzbyPrevoduPozemku {
  // The building-land base price per m2 and the text that explains it.
  std::function<void(const TDataOddilu &Section, bool Isolated, bool ByPopulation, int Population, double GivenPrice,
                     double Coefficient, const QString &Letter, double &Price, QString &Text)>
      BuildingPlotBasePriceByPopulation;
  // Which of the four separately kept adjustments count for a variant.
  std::function<void(int Code, const TDataOddilu &Section, bool &FirstDeduction, bool &FirstSurcharge,
                     bool &SecondDeduction, bool &SecondSurcharge)>
      GetBuildingPlotAdjustmentRules;
  // Which adjustment columns of the building-land grid apply to a variant.
  std::function<void(int Code, const TDataOddilu &Section, bool &Adjust1, bool &Adjust2, bool &Adjust3, bool &UsesKi,
                     bool &UsesKp, bool &KpAdjustable)>
      GetBuildingPlotVariantFields;
  std::function<double(int Index, const TDataOddilu &Section)> BasePriceLetterIndexCoefficient;
  // The paragraph lists of water-area land and of building land, and the
  // building-land subsections; each line's object is the code stored.
  std::function<void(TStringList &Items, const TDataOddilu &Section)> FillWaterAreaParagraphItems;
  std::function<void(TStringList &Items, const TDataOddilu &Section)> FillBuildingLandParagraphItems;
  std::function<void(TStringList &Items, bool Flag, const TDataOddilu &Section)> FillBuildingLandSubsectionItems;
};
extern TSluzbyPrevoduPozemku SluzbyPrevoduPozemku;

// Raised by the base-price computation while the price rules are not installed.
class EPrevodPozemkuBezSluzeb : public Exception {
public:
  EPrevodPozemkuBezSluzeb();
};

// ---------------------------------------------------------------------------
// Converters, in the order of the upgrade steps

// A water-area land's building-land parameters, kept in a table of their own
// (its id in integer 4126), taken into the item; that table is deleted.
void MergePondParameters(const TDataOddilu &Document, int Position);
void AddHopGardenAreaColumn();
void AddOrnamentalSurchargeColumn();
void InsertRecreationComparisonRow();
// The area of the parcel item the simplified fruit stand refers to.
void TakeAreaFromParcel(int Position);
// Deductions (ColA) and surcharges (ColB) become one net adjustment column
// with the reasons of each row in its detail grid; column ColB goes.
void MergeAdjustmentColumns(int Ident, int ColA, int ColB, bool WithB);
void NegateAdjustmentColumn(int Ident, int ColA);
// ToAgricultural tells the caller to re-tag the table as agricultural land.
void UpgradeBuildingLand(const TDataOddilu &Document, bool &ToAgricultural);
void BuildingLandToAgricultural();
void BuildBuildingLandPrice(const TDataOddilu &Document);
// Other land takes over the building-land item it referred to (integer
// 4125); that item is deleted.
void MergeOtherLandPrice(const TDataOddilu &Document, int Position);
void BuildPondLandPrice(const TDataOddilu &Document);
// The text of the first line whose object is Code; "..." when none.
QString TextOfCodeOrDots(const TStringList &List, int Code);
// Price is the first section's building-land base price.
void AddBasePriceColumns(double Price);
void WriteReferenceSlots(int Ident, int Count, const QString &Name1, int Ref1, const QString &Name2, int Ref2,
                         const QString &Name3, int Ref3);
void MoveGroupMembers();
void BuildMarketLandGrid();
void InsertComparisonHeadRow();
void AddLandToMarketPrice();
void AddSpeciesColumn(int Ident);
void BuildCoverAreaGrid();
void ConvertFlagToValue();
