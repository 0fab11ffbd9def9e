/*
 * Rebuilds the forest site type combo for the current section while keeping the user's choice.
 */
#include "ui/helpers/uDataPredpisuWidgets.h"

#include "decree/uDataPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillForestSiteTypeCombo(QComboBox &Combo) {
  const int index = Combo.currentIndex();
  // Kept as text, not index, because the same type may stand on another line of the new list.
  const QString code = index >= 0 && index < Combo.count() ? Combo.itemText(index) : QString();
  TStringList list;
  try {
    list = ForestSiteTypeList(CurrentSection());
  } catch (...) {
    const QSignalBlocker blocker(Combo);
    Combo.clear();
    throw;
  }
  AssignComboLines(Combo, list);
  SetComboIndexSilently(Combo, code.isEmpty() ? -1 : list.IndexOf(code));
}
