#pragma once
// The kinds of room of the floor-area tables of flats and family houses and
// their counting coefficients, by the decree or state-property regime in force.

#include <QString>
#include <QVector>

struct TDataOddilu;

// A kind of room of the floor-area tables and its counting coefficient under
// the decree in force. A kind that the decree does not count stays in the
// list with Platnost false, so that a stored id can still be recognised.
struct TKoeficient {
  int ID = 0;
  bool Platnost = false;
  QString Nazev;
  double Koef = 0;
};

// The room kinds of the decree or state-property regime in force, in list
// order. The two families use different ids for like kinds; a stored id is
// looked up in the list of the decree in force.
QVector<TKoeficient> ZjistiKoeficienty(const TDataOddilu &Section);
