#pragma once
// Builds a band table under a decree the way a window asks for it, into a
// table that holds rows and a note from before, and keeps what a missing
// value raised.

#include "decree/uSloupcePasem.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>

struct TStavbaPasem {
  TPolePorovnavaci Pole;
  bool Chybi = false;
  QList<int> Znaky;
  QString Zprava;
};

inline TStavbaPasem PostavPasma(int Decree, const std::function<void(TPolePorovnavaci &)> &Build) {
  TDocumentState document;
  document.Decree(Decree);
  TStavbaPasem s;
  s.Pole.TableID = 77;
  s.Pole.Poznamka = QStringLiteral("stará poznámka");
  s.Pole.TabPorovnavaci.resize(40);
  s.Pole.TabPorovnavaci[0].Komentar = QStringLiteral("starý");
  try {
    Build(s.Pole);
  } catch (const EMissingBandValues &e) {
    s.Chybi = true;
    s.Znaky = e.Znaky();
    s.Zprava = e.Message();
  }
  return s;
}

// What holds for every row a builder adds: no comment, no choices, limits in
// force exactly on the entered bands, nothing beyond the last band.
inline void OverRadkyPasem(const TPolePorovnavaci &Pole) {
  EXPECT_EQ(Pole.TableID, 0);
  for (std::size_t r = 0; r < Pole.TabPorovnavaci.size(); ++r) {
    SCOPED_TRACE(r);
    const TTabPorovnavaciRadek &radek = Pole.TabPorovnavaci[r];
    EXPECT_TRUE(radek.Komentar.isEmpty());
    const int pocet = BandCount(radek);
    EXPECT_EQ(radek.PopisPasma.split(QStringLiteral("\r\n")).size(), pocet);
    for (int i = 0; i < kPocetPasem; ++i) {
      const std::size_t p = std::size_t(i);
      EXPECT_TRUE(radek.SeznamHodnot[p].isEmpty());
      EXPECT_EQ(radek.Meze[p].Pouzito, radek.Hodnoty[p] == BandValueInRange) << i;
      if (radek.Meze[p].Pouzito) {
        EXPECT_LT(radek.Meze[p].Min, radek.Meze[p].Max) << i;
      } else {
        EXPECT_EQ(radek.Meze[p], TMinMax{}) << i;
      }
      if (i >= pocet) {
        EXPECT_EQ(radek.Hodnoty[p], 0) << i;
      }
    }
  }
}

inline QStringList RadkyPasem(const TTabPorovnavaciRadek &Radek) {
  return Radek.PopisPasma.split(QStringLiteral("\r\n"));
}
