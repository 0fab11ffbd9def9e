/*
 * Keeps a combo of forest types and a grid row in step: a choice fills the row's cells, the
 * current row sets the combo, and typed characters search its lines.
 */
#include "items/land/uTypyLesa.h"

#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QComboBox>

void NastavTypLesa(const QComboBox &Combo, TStringGridV &Grid, int SloupecTypu, int SloupecCeny, int AR) {
  const int index = Combo.currentIndex();
  if (index < 0)
    return;
  Grid.SetCells(SloupecTypu, AR, Combo.itemText(index));
  Grid.SetValues(SloupecTypu, AR, index);
  // An object of 1234 gives a price of 12.34.
  const double cena = ComboObject(Combo, index) / 100.0;
  Grid.SetCells(SloupecCeny, AR, FormatNumber(2, true, 2, cena));
  Grid.SetValues(SloupecCeny, AR, cena);
  Grid.Repaint();
}

void UkazTypLesa(QComboBox &Combo, const TStringGridV &Grid, int SloupecTypu) {
  const int r = Grid.Row();
  // Row 0 is the header; a type missing from the combo gives index -1.
  if (r >= 1)
    SetComboIndexSilently(Combo, Combo.findText(Grid.Cells(SloupecTypu, r), Qt::MatchExactly));
}

void HledejTypLesa(QString &Hledane, QChar Key, QComboBox &Combo, const std::function<void()> &Zmena) {
  const QChar znak = Key.toUpper();
  // Typing 1, k, s searches for "1", "1K" and then "S".
  if (znak.isDigit() || Hledane.size() >= 2)
    Hledane = znak;
  else
    Hledane += znak;
  for (int i = 0; i < Combo.count(); ++i)
    if (Combo.itemText(i).contains(Hledane)) {
      SetComboIndexSilently(Combo, i);
      Zmena();
      return;
    }
}
