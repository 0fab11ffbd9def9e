#pragma once
// What the writers of the comparison with samples share, and the one
// estimate of such an item that its window and its writer both use: the
// samples' values, the plain and weighted means and the resulting value
// rounded by the item's rounding step.
//
// The report operations write markup while they compute and return the same
// result with or without a report.

#include "decree/uCenotvorneFaktory.h"
#include "storage/helpers/unDataOddilu.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TVAIOEngine;

// A grid of the current item table (its text and number per cell), read
// whole; a cell outside it reads as empty text and 0.
class TStoredMarketGrid : public IMarketGrid {
public:
  TStoredMarketGrid() = default;
  TStoredMarketGrid(TVAIOEngine &Engine, int Ident);
  int ColCount() const override { return FCols; }
  int RowCount() const override { return FRows; }
  void SetRowCount(int Value) override;
  QString Cells(int Col, int Row) const override;
  void SetCells(int Col, int Row, const QString &Text) override;
  double Values(int Col, int Row) const override;
  void SetValues(int Col, int Row, double Value) override;
  void SetColCount(int Value);

private:
  struct TCell {
    QString Text;
    double Value = 0;
  };
  const TCell *At(int Col, int Row) const;
  TCell &Ensure(int Col, int Row);
  int FCols = 0;
  int FRows = 0;
  std::vector<std::vector<TCell>> FCells; // by row
};

// The estimate of a comparison item.
struct TMarketEstimate {
  TMarketEvaluation Evaluation;
  // Kind 1080 with the land taken separately: the valued property's plots.
  double LandValue = 0;
  // The rounding step of the market value frame; -1 for a value typed by hand.
  double Step = -1;
  // WeightedMean + LandValue rounded by the step to whole crowns; unset for
  // a typed value.
  std::optional<double> Estimate;
};

// With the window's grids, as the window shows them (the window calls it);
// Step is its rounding choice. Section holds the settings of the item's
// section, the loaded section's without one.
TMarketEstimate EstimateMarketItem(int ItemKind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                                   IMarketGrid &PriceGrid, double Step, bool StoreFirst, const TDataOddilu &Section);
// From the stored tables alone, the item's table at Position (the writers).
// Leaves the item's table current.
TMarketEstimate EstimateStoredMarketItem(int Position, int ItemKind, const TDataOddilu &Section);

// ---- the report's building blocks; all work on the engine's current table

// A comment of the user (compressed rich text as stored); nothing when empty.
void WriteStoredComment(const QString &Stored, bool NoLeadingParagraph);
// K_f of the sample whose adjustments are column Column of Factors, and its
// table of factors.
double ComputePriceFactorKf(int Column, const IMarketGrid &Factors, const TDataOddilu &Section);
// The plots of the current table with their values (WithValues) or areas
// only; the total value (0 without values). Nothing is written for an empty
// table unless WriteWhenEmpty.
// Amounts are in the currency of Section.
double WriteSampleLandPlots(bool WriteWhenEmpty, bool WithValues, const TDataOddilu &Section);
// The areas of the plots of the current table; their total.
double WriteSampleAreas(bool WriteWhenEmpty, const TDataOddilu &Section);
// The samples' values and their weighted mean, as Estimate holds them; an
// unpriceable sample is named and left out.
void WriteWeightedSampleMean(const TMarketEvaluation &Evaluation, const TDataOddilu &Section);
// A sale date; one known to the month only (time 00:00:01) as "březen 2014".
QString FormatSampleDate(double Date);
void WarnMissingMeasures(int Position, const QString &Text, double MeasureSum);
// Count is the number of samples that could be priced; Lines the length of
// the sample list.
void WarnSampleCount(int Position, int Count, int Lines);
// The placeholder of a listing portal's declaration when Identification
// comes from one that asks for it.
void WritePortalDeclarations(const QString &Identification);
// The host of portal C and the name of portal D that the identification of a
// sample is tested against (settings of the program; empty tests nothing).
void SetPortalDeclarationSources(const QString &HostC, const QString &NameD);
// The declaration's RTF with its table widths fitted to the page.
QByteArray PreparePortalDeclaration(const QByteArray &Rtf);
// The breakdown and the characteristics draw their tables as the regime of
// Section allows.
void WriteMeasureBreakdown(int Ident, const QString &RowCaption, const QString &Caption, const QString &UnitText,
                           const TDataOddilu &Section);
void WriteBuildingCharacteristics(const TDataOddilu &Section);
void WriteLandCharacteristics();
void WriteFlatCharacteristics(const TDataOddilu &Section);
