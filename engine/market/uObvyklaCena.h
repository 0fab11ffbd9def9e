#pragma once

#include "storage/helpers/unDataOddilu.h"
// The usual price of state property from collected comparable objects (kinds
// 1070 to 1075): each object's unit price, the base price ZC as their mean
// weighted by the degree of match, ZC adjusted by the price factors, times
// the measure of the valued object. The window shows the base price by the
// same computation as the writers.

#include <QString>

#include <vector>

// One row of the grid of comparable objects.
struct TObdobnyObjekt {
  QString CenaText; // a row without a price text does not count
  double Cena = 0;
  double PocetMJ = 0; // must be above 0 to count
  double Koeficient = 0;
  double Vaha = 0; // the index of the chosen degree of match, 0 to 2
};

inline bool Zapocitan(const TObdobnyObjekt &Objekt) { return !Objekt.CenaText.isEmpty() && Objekt.PocetMJ > 0; }

// The base price of the counted objects, added one by one.
class TZakladniCenaObvykla {
public:
  explicit TZakladniCenaObvykla(int Decimals) : FDecimals(Decimals) {}
  // Counts the object (Zapocitan) and gives its unit price, rounded to the
  // decimals; its weight is then PosledniVaha.
  double Pridej(const TObdobnyObjekt &Objekt);
  int PosledniVaha() const { return FPosledniVaha; }
  int Pocet() const { return FPocet; }
  int SoucetVah() const { return FSoucetVah; }
  double ZCmin() const { return FMin; }
  double ZCmax() const { return FMax; }
  // The weighted mean rounded to the decimals; 0 without weights.
  double ZC() const;
  // Fewer than three price data.
  bool MaloUdaju() const { return FPocet < 3; }
  // The greatest unit price exceeds the least more than 1.5 times.
  bool VelkaRelace() const;

private:
  int FDecimals;
  double FSoucet = 0;
  int FSoucetVah = 0;
  int FPocet = 0;
  int FPosledniVaha = 0;
  double FMin = 2147483647;
  double FMax = 0;
};

// The writers, under the settings of the item's section.
double UsualPriceFamilyHouse(int Position, const TDataOddilu &Section);
double UsualPriceCottage(int Position, const TDataOddilu &Section);
double UsualPriceGarage(int Position, const TDataOddilu &Section);
double UsualPriceFlat(int Position, const TDataOddilu &Section);
double UsualPriceLand(int Position, const TDataOddilu &Section);
double UsualPriceBuilding(int Position, const TDataOddilu &Section);

void RegisterUsualPriceWriters();
