#pragma once
// Conversion of an item table to the decree now in force after the decree or
// the valuation date of its section changed: the kind's own conversion, the
// index tables of 441/2013 and later, the Kp value, the location coefficient
// K5 and the lifetimes that depend on the valuation date.
//
// Each step works on the document engine's current table and only there: it
// writes nothing to the working file, so that a caller can convert a whole
// section on copies and write them back only when every item converted. A
// step returns true when it changed the table. What the user must check goes
// to Notes, each text with the item message prefix.

#include <QString>
#include <QVector>

#include <functional>

// The decree id in force before the change; the project properties set it just
// before they store the newly picked decree.
extern int PreviousDecreeId;

// A note of the conversion for the messages window. Typ takes the values of
// TTypZpravy: 2 information, 3 warning, 4 error.
struct TPoznamkaPrevodu {
  int IDPolozky = -1;
  QString Zprava;
  int Typ = 2;
  bool operator==(const TPoznamkaPrevodu &) const = default;
};
using TPoznamkyPrevodu = QVector<TPoznamkaPrevodu>;

// The conversion of the item's kind and of its index tables. Position is the
// table's position (the construction-element shares are re-applied there);
// PreviousDecree the decree the item was entered under.
bool PrevedAktualniPolozku(int Position, int PreviousDecree, TPoznamkyPrevodu &Notes);
// The Kp value number of the item by its kind, and Kp from the section's values.
bool AktualizujKpAktualniPolozky();
// The section's K5 into an item whose K5 falls into another step.
bool SrovnejK5AktualniPolozky(int Position);
// Remaining and total lifetimes from the year or age at the valuation date.
bool PrepoctiZivotnostAktualniPolozky();

// 1.2 from 1.2 on, 1.1 from 1.1 on, else Value (with the tolerance 1e-6).
double K5Step(double Value);

// Where the notes of a conversion of single items (ConvertItemForDecree of
// uPrevodPolozek.h: copies and pasted items) go; the application sends them
// to the messages window. Unset, they are dropped.
extern std::function<void(const TPoznamkaPrevodu &)> PoznamkaPrevodu;
