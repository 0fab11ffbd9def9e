#pragma once
// The market windows' controls for the price factors: the factor table and
// the price strip as the factor operations see them (decree/uCenotvorneFaktory.h),
// and the factor-group combo.

#include "decree/uCenotvorneFaktory.h"

class QComboBox;
class TStringGridVModel;

// A value grid of a market window, for FillPriceFactorGrid and the
// Compute…SamplePrices operations.
class TMarketGridCells : public IMarketGrid {
public:
  explicit TMarketGridCells(TStringGridVModel &Grid) : FGrid(Grid) {}
  int ColCount() const override;
  int RowCount() const override;
  void SetRowCount(int Value) override;
  QString Cells(int Col, int Row) const override;
  void SetCells(int Col, int Row, const QString &Text) override;
  double Values(int Col, int Row) const override;
  void SetValues(int Col, int Row, double Value) override;

private:
  TStringGridVModel &FGrid;
};

// Replaces the items of GroupCombo with the groups "1" to "5".
void FillFactorGroupItems(QComboBox *GroupCombo);
