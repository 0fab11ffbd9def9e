/*
 * Lets the floor-table calculations, which know only the IDimensionTable interface, read a grid
 * control. Each function wraps its grid in a temporary adapter and passes it to the calculation of
 * the same name.
 */
#include "ui/helpers/uTabulkaRozmeruWidgets.h"

#include "decree/uTabulkaRozmeru.h"
#include "ui/controls/uStringGridV.h"

namespace {

// Reads through to the grid on each call, so no cell is copied.
class TGridDimensions final : public IDimensionTable {
public:
  explicit TGridDimensions(const TStringGridV &Grid) : FGrid(Grid) {}
  int RowCount() const override { return FGrid.RowCount(); }
  double Value(int Col, int Row) const override { return FGrid.Values(Col, Row); }
  QString Text(int Col, int Row) const override { return FGrid.Cells(Col, Row); }

private:
  // Held by reference: the grid has to outlive the adapter, which holds here because the adapter
  // ends with the call expression.
  const TStringGridV &FGrid;
};

} // namespace

// The adapter argument selects the overload for IDimensionTable; passing Grid itself would make
// the function call itself without end.
double DimensionTableMeanArea(const TStringGridV &Grid) { return DimensionTableMeanArea(TGridDimensions(Grid)); }

double DimensionTableWeightedHeight(const TStringGridV &Grid) {
  return DimensionTableWeightedHeight(TGridDimensions(Grid));
}

double DimensionTableMeanAreaFromExpressions(const TStringGridV &Grid, QString &Text) {
  return DimensionTableMeanAreaFromExpressions(TGridDimensions(Grid), Text);
}

double DimensionTableWeightedHeightFromExpressions(const TStringGridV &Grid) {
  return DimensionTableWeightedHeightFromExpressions(TGridDimensions(Grid));
}
