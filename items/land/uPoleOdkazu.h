#pragma once
// A reference combo of a land window in its descriptor: one line of the
// references field, its text and the referenced table id (the combo's
// Value), and the refill after a load that tells the user when the stored
// reference names an item that is gone, since the writer would price it 0.

#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QString>

// The chosen line's table id into the combo's Value, -1 with none.
void PrevezmiOdkaz(TComboBoxV &Combo);

// Refills Combo for the item at Position by Vypln; a stored reference that
// no line carries any more is warned about with Varovani, naming the item.
void ObnovOdkaz(TComboBoxV &Combo, int Position, void (*Vypln)(TComboBoxV &, int), const QString &Varovani);

template <class W> TFieldRef OdkazField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TComboBoxV *W::*Combo) {
  return d.Custom(
      E, [=](W &w) { WriteValueComboRow(DM->IOEngine, E.Ident, *(w.*Combo), E.Row); },
      [=](W &w, const TLoadContext &) {
        (w.*Combo)->Value = -1;
        ReadValueComboRow(DM->IOEngine, E.Ident, *(w.*Combo), E.Row);
      },
      [=](W &w) {
        // A sample is no choice of the user's: it keeps the value without a check's box.
        if ((w.*Combo)->count() > 0)
          SetComboIndexSilently(*(w.*Combo), (w.*Combo)->count() - 1);
        PrevezmiOdkaz(*(w.*Combo));
      },
      [=](W &w) { return QList<QObject *>{w.*Combo}; });
}
