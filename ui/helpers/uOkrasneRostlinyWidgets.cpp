/*
 * Builds the group lines in a temporary list with the TStringList overload, then assigns them to
 * the combo.
 */
#include "ui/helpers/uOkrasneRostlinyWidgets.h"

#include "decree/uOkrasneRostliny.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

void FillOrnamentalPlantGroupItems(QComboBox &Combo) {
  TStringList list;
  FillOrnamentalPlantGroupItems(list);
  AssignComboLines(Combo, list);
}
