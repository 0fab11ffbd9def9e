#pragma once
// The forest site type (SLT) of a grid row, chosen in the combo that lists
// the types with their price in hundredths of a crown per m2: the windows of
// forest land and of the simplified forest stand share it.

#include <QString>

#include <functional>

class QComboBox;
class TStringGridV;

// The type chosen in Combo and its price into row AR.
void NastavTypLesa(const QComboBox &Combo, TStringGridV &Grid, int SloupecTypu, int SloupecCeny, int AR);
// Combo shows the type of the grid's current row, changing no cell.
void UkazTypLesa(QComboBox &Combo, const TStringGridV &Grid, int SloupecTypu);
// A typed character: a digit, or a third character, starts a new search
// text; the first type that holds it is chosen and Zmena runs.
void HledejTypLesa(QString &Hledane, QChar Key, QComboBox &Combo, const std::function<void()> &Zmena);
