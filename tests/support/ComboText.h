#pragma once
// Whether a closed combo shows its lines whole: the width of its text field
// against the widest line.

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// The pixels the widest line of Combo lacks in its text field; 0 when every
// line shows whole.
inline int MissingComboTextWidth(const QComboBox &Combo) {
  QStyleOptionComboBox option;
  option.initFrom(&Combo);
  option.editable = Combo.isEditable();
  option.frame = Combo.hasFrame();
  option.iconSize = Combo.iconSize();
  const int field =
      Combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &Combo).width();
  int widest = 0;
  for (int i = 0; i < Combo.count(); ++i)
    widest = std::max(widest, Combo.fontMetrics().horizontalAdvance(Combo.itemText(i)) +
                                  (Combo.itemIcon(i).isNull() ? 0 : Combo.iconSize().width() + 4));
  return std::max(0, widest - field);
}
