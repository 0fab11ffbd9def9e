#pragma once
// The shape of an adjustment table without its wording: per row the number,
// kind, value, group and exclusivity, compared row by row.

#include "decree/annex/uUpravy.h"

#include <gtest/gtest.h>

#include <vector>

struct TTvarRadku {
  const char *Cislo;
  TUpravaTyp Typ;
  double Hodnota;
  int Skupina;
  bool ExkluzivniVyber;
};

inline void ExpectTvar(const TPoleUpravy &Rows, const std::vector<TTvarRadku> &Tvar) {
  ASSERT_EQ(Rows.size(), Tvar.size());
  for (size_t i = 0; i < Rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(Rows[i].Cislo, QString::fromUtf8(Tvar[i].Cislo));
    EXPECT_EQ(Rows[i].Typ, Tvar[i].Typ);
    EXPECT_DOUBLE_EQ(Rows[i].Hodnota, Tvar[i].Hodnota);
    EXPECT_EQ(Rows[i].Hodnota2, 0);
    EXPECT_EQ(Rows[i].Skupina, Tvar[i].Skupina);
    EXPECT_EQ(Rows[i].ExkluzivniVyber, Tvar[i].ExkluzivniVyber);
    EXPECT_FALSE(Rows[i].Text.isEmpty());
  }
}
