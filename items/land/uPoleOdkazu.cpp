/*
 * Keeps a reference combo's Value in step with its chosen line, and warns after a refill when the
 * stored id is gone.
 */
#include "items/land/uPoleOdkazu.h"

#include "engine/report/uNadpisPolozky.h"

void PrevezmiOdkaz(TComboBoxV &Combo) {
  const int i = Combo.currentIndex();
  Combo.Value = i >= 0 ? ComboObject(Combo, i) : -1;
}

void ObnovOdkaz(TComboBoxV &Combo, int Position, void (*Vypln)(TComboBoxV &, int), const QString &Varovani) {
  // Read before Vypln rebuilds the list; a negative id means no reference.
  const int stored = int(Combo.Value);
  Vypln(Combo, Position);
  if (stored >= 0 && ComboIndexOfObject(Combo, stored) < 0)
    WarnAboutItemAlways(Varovani, tzVarovani, Position);
}
