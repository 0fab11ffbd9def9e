#pragma once
// A decree table row written the short way, for the adjustment tests.

#include "decree/annex/uUpravy.h"

inline TUprava Row(TUpravaTyp Typ, const char *Cislo, const char *Text, double Hodnota, int Skupina = 0,
                   bool Exkluzivni = false, double Hodnota2 = 0) {
  TUprava u;
  u.Typ = Typ;
  u.Cislo = QString::fromUtf8(Cislo);
  u.Text = QString::fromUtf8(Text);
  u.Hodnota = Hodnota;
  u.Hodnota2 = Hodnota2;
  u.Skupina = Skupina;
  u.ExkluzivniVyber = Exkluzivni;
  return u;
}
