#pragma once

#include "storage/helpers/unDataOddilu.h"
// Price factors of the market comparison and the evaluation of the samples of
// a market item (market value or usual rent of a building, a flat or land).
//
// The factor table of a market window: row 0 the header, one row per factor
// below it; column 0 the group (its number as text, the number less one as
// value), column 1 the factor (its name and its id), then per sample a column
// of its adjustments in percent (row 0 holds the id of the sample's table as
// value) followed by a hidden companion column. The price strip under it has
// the same columns and one row: the caption in column 1, each sample's
// adjusted price in the sample's column.

#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

class TVAIOEngine;

struct TCenotvornyFaktor {
  int ID = 0;      // the value of the factor's row in column 1
  int Skupina = 0; // 1 to 5; the default sets use 1 to 3
  QString Faktor;
  QString Popis;  // shown on request by the window
  double Mez = 0; // recommended limit of the adjustment as a fraction (0.1 = 10 %)
};
using TCenotvorneFaktory = QVector<TCenotvornyFaktor>;

// The default sets; each replaces what Factors held. ForRent gives the wording
// of the usual rent (kinds 1088 and 1086) instead of the market value (1080
// and 1084).
void BuildBuildingPriceFactors(bool ForRent, TCenotvorneFaktory &Factors);
void BuildFlatPriceFactors(bool ForRent, TCenotvorneFaktory &Factors);
void BuildBuildingLandPriceFactors(TCenotvorneFaktory &Factors);
void BuildFarmLandPriceFactors(TCenotvorneFaktory &Factors);

// The two grids of a market window as these operations use them: a text and
// a number per cell. The window's grid control implements it.
class IMarketGrid {
public:
  virtual ~IMarketGrid() = default;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int Value) = 0;
  virtual QString Cells(int Col, int Row) const = 0;
  virtual void SetCells(int Col, int Row, const QString &Text) = 0;
  virtual double Values(int Col, int Row) const = 0;
  virtual void SetValues(int Col, int Row, double Value) = 0;
  virtual void Repaint() {}
};

// Puts Factors into the factor table (one row each, the column count kept)
// and sets every sample's adjustment to "0"; row 0 keeps the samples' ids.
void FillPriceFactorGrid(IMarketGrid &Grid, const TCenotvorneFaktory &Factors);

// The items "1" to "5" of a window's factor-group combo.
QVector<QString> FactorGroupItems();

// What the evaluation needs of the market window whose samples it prices.
class IMarketItemWindow {
public:
  virtual ~IMarketItemWindow() = default;
  // Position of the item's (the valued property's) table in the working file.
  virtual int PoziceVSouboru() const = 0;
  // Writes the window's controls into its item tables.
  virtual void StoreItemWindow(bool Flush) = 0;
};

// What one item table, the valued property's or a sample's, gives the
// evaluation. The switches are the valued property's: its table alone is
// read for them, and its section's settings for whether the document is a
// broker's opinion.
struct TBuildingComparisonData {
  double Measures[4] = {}; // usable area, built-up area, floor area, enclosed volume
  int MeasureChoice = 0;   // which of them a sample is compared by
  double Price = 0;
  double Adjustment = 0; // to the real price, in percent
  int Weight = 1;
  double LandValue = 0;          // of the land plots table
  bool SeparateLandValue = true; // take the land value off the sample's price
  bool DetailedComparison = false;
  bool BrokerDocument = false;
};

struct TLandComparisonData {
  double Price = 0;
  double Adjustment = 0;
  int Weight = 1;
  double Area = 0; // of the land plots table
  bool DetailedComparison = false;
  bool BrokerDocument = false;
};

struct TFlatComparisonData {
  double UsableArea = 0;
  double FloorArea = 0;
  int MeasureChoice = 0; // 0 the usable area, 2 the floor area
  double Price = 0;
  double Adjustment = 0;
  int Weight = 1;
  bool DetailedComparison = false;
  bool BrokerDocument = false;
};

// Read the current table of Engine, without the switches. The building and
// flat readers raise the engine's "Not found" when the chosen measure is
// missing.
TBuildingComparisonData ReadBuildingComparisonData(TVAIOEngine &Engine);
TLandComparisonData ReadLandComparisonData(TVAIOEngine &Engine);
TFlatComparisonData ReadFlatComparisonData(TVAIOEngine &Engine);

// The sample column of the factor table whose row 0 holds SampleId; -1 when
// none.
int FindSampleColumn(const IMarketGrid &FactorGrid, int SampleId);

// K_u, the coefficient that makes a sample's price real: (100 + the
// adjustment in per cent) / 100, unrounded.
double PriceAdjustment(double Adjustment);

// The product over the groups 1 to 5 of (100 + the sum of the column's
// adjustments in the group) / 100, a sum below -100 counting as -100.
double SampleFactorCoefficient(const IMarketGrid &FactorGrid, int Col);

// One sample's price of the valued property, the sample's adjustments being
// column Col of the factor table; 0 when the sample cannot be priced.
double AdjustedBuildingSamplePrice(const IMarketGrid &FactorGrid, int Col, const TBuildingComparisonData &Subject,
                                   const TBuildingComparisonData &Sample);
double AdjustedLandSamplePrice(const IMarketGrid &FactorGrid, int Col, const TLandComparisonData &Subject,
                               const TLandComparisonData &Sample);
double AdjustedFlatSamplePrice(const IMarketGrid &FactorGrid, int Col, const TFlatComparisonData &Subject,
                               const TFlatComparisonData &Sample);

// Follows the price of a sample that cannot be priced (a zero measure or
// factor coefficient, or no value above 0); such a sample is left out of
// both means.
inline constexpr const char *kUnpricedSampleMark = "(nelze ocenit)";

// " (-)" for a value more than 10 % from the mean, " (-) (!)" for more than
// 15 %, else empty.
QString DeviationMarks(double Value, double Mean);

// One line of an item's sample list as the evaluation found it.
struct TMarketSampleResult {
  int TableId = -1;
  QString Name;
  bool TableFound = false;
  int Column = -1;              // of both grids; -1 when the factor grid has none for it
  double FactorCoefficient = 1; // as applied, not rounded
  double Value = 0;             // the valued property's value by this sample
  bool Priced = false;          // counted in the means
  int Weight = 1;
  QString Marks; // DeviationMarks of a priced sample
};
struct TMarketEvaluation {
  std::vector<TMarketSampleResult> Samples; // in the order of the list
  double Mean = 0;
  double WeightedMean = 0;
  int PricedCount = 0;
};

// The evaluation of an item of ItemKind (1080, 1082, 1084, 1086 or 1088);
// the functions below are its forms for the windows. The factors of a usual
// rent always count; those of a market value, in a broker's opinion, only
// in a detailed comparison. Section holds the settings of the item's section.
void ComputeMarketSamplePrices(int ItemKind, IMarketItemWindow &Window, IMarketGrid &FactorGrid, IMarketGrid &PriceGrid,
                               TMarketEvaluation &Result, bool StoreFirst, const TDataOddilu &Section);

// Evaluates the samples of the window's item: writes each sample's price into
// its column of the price strip, marks the prices more than 10 % "(-)" and
// more than 15 % "(!)" from the mean, and returns the mean and the
// weight-weighted mean. Kind 0 the market value, 1 the usual rent (the
// caption; any other kind leaves it). StoreFirst stores the window first.
// Raises "Počty sloupců si neodpovídají !" when the two grids differ in
// their column counts, before anything else. Leaves the document engine on
// the last sample table it opened.
void ComputeBuildingSamplePrices(std::uint8_t Kind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                                 IMarketGrid &PriceGrid, double &Mean, double &WeightedMean, bool StoreFirst);
void ComputeFlatSamplePrices(std::uint8_t Kind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                             IMarketGrid &PriceGrid, double &Mean, double &WeightedMean, bool StoreFirst);
void ComputeLandSamplePrices(IMarketItemWindow &Window, IMarketGrid &FactorGrid, IMarketGrid &PriceGrid, double &Mean,
                             double &WeightedMean, bool StoreFirst);
