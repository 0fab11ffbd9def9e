/*
 * Writes numbers and expressions into value edits and grid cells, and checks or commits what the
 * user typed. Each control holds a number beside its text: the number is stored as given, while
 * only the text is rounded or truncated for display.
 */
#include "ui/helpers/unVstupyWidgets.h"

#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

void SetEditNumber(TEditV *Edit, std::uint8_t Decimals, bool AsInteger, double Value) {
  Edit->Value = Value;
  if (AsInteger) {
    const double whole = std::trunc(Value);
    // Written as a negated test so that NaN fails it as well. The bound lies below 2^63, which
    // keeps the cast to qint64 defined. A Value of 12.7 shows as 12, but Edit->Value keeps 12.7.
    if (!(std::fabs(whole) < 9.2e18))
      RaiseInvalidFloatOperation();
    Edit->setText(QString::number(static_cast<qint64>(whole)));
  } else {
    Edit->setText(FormatNumber(Decimals, true, 2, Value));
  }
}

void SetEditExpression(TEditV *Edit, const QString &Text) {
  const QString text = ApplyDecimalSeparator(Text);
  double value = 0;
  if (!ValidateNumberInput(text, true, value, false))
    return;
  Edit->Value = value;
  Edit->setText(text);
}

void SetGridNumber(TStringGridV *Grid, std::uint8_t Decimals, int Col, int Row, double Value) {
  Grid->SetValues(Col, Row, Value);
  Grid->SetCells(Col, Row, FormatNumber(Decimals, true, 2, Value));
}

void SetGridNumberTwoColumns(TStringGridV *Grid, std::uint8_t Decimals, int Col, int Row, double Value) {
  SetGridNumber(Grid, Decimals, Col, Row, Value);
  SetGridNumber(Grid, Decimals, Col + 1, Row, Value);
}

void SetGridCellText(TStringGridV *Grid, const QString &Text, int Col, int Row) {
  Grid->SetValues(Col, Row, 0);
  Grid->SetCells(Col, Row, IsValidExpression(Text) ? ApplyDecimalSeparator(Text) : Text);
}

void CheckKpAdjustmentLimit(TEditV *Edit) {
  if (IsKpAdjustmentWithinLimit(Edit->Value))
    return;
  Edit->setFocus(Qt::OtherFocusReason);
  throw Exception(KpAdjustmentLimitMessage());
}

bool CommitActiveItemInput() {
  QWidget *window = ActiveItemWindow ? ActiveItemWindow() : nullptr;
  if (!window)
    return true;
  QWidget *focused = window->focusWidget();
  // Other kinds of widgets hold no input to commit, which counts as success.
  if (!focused || !(qobject_cast<QLineEdit *>(focused) || qobject_cast<QComboBox *>(focused) ||
                    qobject_cast<TStringGridV *>(focused)))
    return true;
  // Losing the focus is what triggers the exit validation. A refusal shows either as a focus
  // widget in the window again or as a pending return of the focus, so both are checked.
  focused->clearFocus();
  // A refusing box takes the focus back only after the focus change has ended.
  return window->focusWidget() == nullptr && FocusReturnPending() == nullptr;
}
