/*
 * Passes the factor operations' IMarketGrid calls straight on to a TStringGridVModel held by
 * reference, which must outlive the adapter, and fills the factor-group combo.
 */
#include "ui/helpers/uCenotvorneFaktoryWidgets.h"

#include "ui/controls/uStringGridVModel.h"

#include <QComboBox>
#include <QSignalBlocker>

int TMarketGridCells::ColCount() const { return FGrid.ColCount(); }
int TMarketGridCells::RowCount() const { return FGrid.RowCount(); }
void TMarketGridCells::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
QString TMarketGridCells::Cells(int Col, int Row) const { return FGrid.Cells(Col, Row); }
void TMarketGridCells::SetCells(int Col, int Row, const QString &Text) { FGrid.SetCells(Col, Row, Text); }
double TMarketGridCells::Values(int Col, int Row) const { return FGrid.Values(Col, Row); }
void TMarketGridCells::SetValues(int Col, int Row, double Value) { FGrid.SetValues(Col, Row, Value); }

void FillFactorGroupItems(QComboBox *GroupCombo) {
  // Clearing and adding items moves the current index; with signals blocked, the window's handlers
  // do not run on the half-filled list.
  const QSignalBlocker blocker(GroupCombo);
  GroupCombo->clear();
  for (const QString &item : FactorGroupItems())
    GroupCombo->addItem(item);
}
