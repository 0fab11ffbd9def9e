#pragma once
// Compact views of a band table for tables of expected cases, and the rules
// that every row of every builder keeps.

#include "decree/uTabulkyPorovnavaci.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// "1:5 2:2 5-:3": per row its number, "-" when not in force, and its band count.
inline std::string BandShape(const TPolePorovnavaci &Pole) {
  QStringList parts;
  for (const TTabPorovnavaciRadek &r : Pole.TabPorovnavaci)
    parts << QStringLiteral("%1%2:%3").arg(r.Cislo).arg(r.Platna ? "" : "-").arg(BandCount(r));
  return parts.join(QLatin1Char(' ')).toStdString();
}

// "-0.05;0;[0.01..0.1]": the values of a row's bands, a band in range by its limits.
inline std::string BandValues(const TTabPorovnavaciRadek &r) {
  QStringList parts;
  for (int i = 0; i < BandCount(r); ++i) {
    const double v = r.Hodnoty[std::size_t(i)];
    const TMinMax &m = r.Meze[std::size_t(i)];
    parts << (v == BandValueInRange ? QStringLiteral("[%1..%2]").arg(m.Min).arg(m.Max) : QString::number(v));
  }
  return parts.join(QLatin1Char(';')).toStdString();
}

inline std::vector<std::string> BandValues(const TPolePorovnavaci &Pole) {
  std::vector<std::string> all;
  for (const TTabPorovnavaciRadek &r : Pole.TabPorovnavaci)
    all.push_back(BandValues(r));
  return all;
}

inline QString BandLine(const TTabPorovnavaciRadek &r, int Band) {
  return r.PopisPasma.split(QStringLiteral("\r\n")).value(Band);
}

// Each band line starts with its numeral and a full stop; limits are in force
// exactly on the bands in range; nothing stands beyond the last band; the
// comment and the choices stay empty.
inline void ExpectWellFormedRows(const TPolePorovnavaci &Pole) {
  for (std::size_t n = 0; n < Pole.TabPorovnavaci.size(); ++n) {
    const TTabPorovnavaciRadek &r = Pole.TabPorovnavaci[n];
    SCOPED_TRACE(testing::Message() << "row " << n);
    EXPECT_FALSE(r.NazevZnaku.isEmpty());
    EXPECT_TRUE(r.Komentar.isEmpty());
    const QStringList lines = r.PopisPasma.split(QStringLiteral("\r\n"));
    for (int i = 0; i < kPocetPasem; ++i) {
      const double v = r.Hodnoty[std::size_t(i)];
      const TMinMax &m = r.Meze[std::size_t(i)];
      EXPECT_TRUE(r.SeznamHodnot[std::size_t(i)].isEmpty());
      EXPECT_NE(v, BandValueByChoice);
      EXPECT_NE(v, BandValueUndefined);
      if (i < lines.size()) {
        EXPECT_TRUE(lines[i].startsWith(BandNumeral(i) + QLatin1Char('.'))) << lines[i].toStdString();
        EXPECT_EQ(m.Pouzito, v == BandValueInRange) << "band " << i;
        if (m.Pouzito) {
          EXPECT_LT(m.Min, m.Max) << "band " << i;
        }
      } else {
        EXPECT_EQ(v, 0) << "band " << i;
        EXPECT_EQ(m, TMinMax{}) << "band " << i;
      }
    }
  }
}

using TBandBuilder = void (*)(TPolePorovnavaci &, const TDataOddilu &);

// One builder under the decrees of one period.
struct TBandCase {
  const char *Name;
  TBandBuilder Build;
  std::vector<int> Decrees;
  int TableID;
  std::string Shape;
  std::vector<std::string> Values;
  QString Poznamka;
};

inline std::ostream &operator<<(std::ostream &os, const TBandCase &c) { return os << c.Name; }

inline std::string BandCaseName(const testing::TestParamInfo<TBandCase> &Info) { return Info.param.Name; }

class BandTableTest : public ::testing::TestWithParam<TBandCase> {
protected:
  // Whatever the caller's table held is replaced.
  void ExpectCase() {
    const TBandCase &c = GetParam();
    for (int decree : c.Decrees) {
      SCOPED_TRACE(testing::Message() << "decree " << decree);
      Document.Decree(decree);
      TPolePorovnavaci pole;
      pole.TableID = 99;
      pole.TabPorovnavaci.resize(40);
      pole.Poznamka = QStringLiteral("stará");
      c.Build(pole, CurrentSection());
      EXPECT_EQ(pole.TableID, c.TableID);
      EXPECT_EQ(BandShape(pole), c.Shape);
      EXPECT_EQ(BandValues(pole), c.Values);
      EXPECT_EQ(pole.Poznamka, c.Poznamka);
      ExpectWellFormedRows(pole);
    }
  }
  TDocumentState Document;
};

class BandTextsTest : public ::testing::Test {
protected:
  TPolePorovnavaci Build(TBandBuilder Builder, int Decree) {
    Document.Decree(Decree);
    TPolePorovnavaci pole;
    Builder(pole, CurrentSection());
    return pole;
  }
  TDocumentState Document;
};
