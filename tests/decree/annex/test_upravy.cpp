// The way every annex builder fills its array, and numbers inside row texts.

#include "decree/annex/uUpravy.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// Fills an array through TPridavacUprav, starting from one stale row, and can record the array's
// length after each added row. The fields are derived from the index so that a misplaced row
// shows: row 4 gets group 1, exclusive, label "4" and the values 4 and 4.5.
TPoleUpravy Radky(int Pocet, std::vector<std::size_t> *DelkyPredDokoncenim = nullptr) {
  TPoleUpravy pole{TUprava{utText, "stará", "řádka", 1, 2, 3, true}};
  TPridavacUprav pridavac(pole);
  for (int i = 0; i < Pocet; ++i) {
    pridavac.Pridej(i % 3, i % 2 == 0, utInterval, QString::number(i), QStringLiteral("řádek"), i, i + 0.5);
    if (DelkyPredDokoncenim)
      DelkyPredDokoncenim->push_back(pole.size());
  }
  // The count of rows added is separate from the length of the array, which runs ahead of it in
  // blocks until Dokonci trims it.
  EXPECT_EQ(pridavac.Pocet(), Pocet);
  pridavac.Dokonci();
  return pole;
}

// Growth comes with the first row that no longer fits, not when a block is full: the length is 32
// after row 32, 64 after row 33 and 96 after row 65.
TEST(AnnexRows, ArrayGrowsByThirtyTwoAndIsTrimmedToTheRowsWritten) {
  struct TCase {
    int Pocet;
    std::size_t DelkaPredPrvnimRustem; // after row 32
    std::size_t DelkaPoRustu;          // after row 33, if written
  };
  for (const TCase c : {TCase{0, 0, 0}, TCase{1, 0, 0}, TCase{32, 32, 0}, TCase{33, 32, 64}, TCase{65, 32, 64}}) {
    SCOPED_TRACE(c.Pocet);
    std::vector<std::size_t> delky;
    const TPoleUpravy pole = Radky(c.Pocet, &delky);
    ASSERT_EQ(pole.size(), std::size_t(c.Pocet));
    // The recorded lengths are as many as the rows added, so each guard keeps the index within
    // them; for 0 and 1 rows none is read.
    if (c.Pocet >= 32) {
      EXPECT_EQ(delky[31], c.DelkaPredPrvnimRustem);
    }
    if (c.Pocet >= 33) {
      EXPECT_EQ(delky[32], c.DelkaPoRustu);
    }
    if (c.Pocet >= 65) {
      EXPECT_EQ(delky[64], 96u);
    }
  }
}

// Forty rows force one growth past 32, so the comparison also covers rows that were written before
// the array was enlarged.
TEST(AnnexRows, RowsKeepEveryFieldInTheirOrderAndNothingOfTheOldArray) {
  const TPoleUpravy pole = Radky(40);
  for (int i = 0; i < 40; ++i) {
    const TUprava &r = pole[std::size_t(i)];
    EXPECT_EQ(
        r, (TUprava{utInterval, QString::number(i), QStringLiteral("řádek"), double(i), i + 0.5, i % 3, i % 2 == 0}));
  }
}

// A new kind can only be added at the end: placed before utText it would move utText to 6 and fail
// here.
TEST(AnnexRows, KindOrdinalsAreFixed) {
  EXPECT_EQ(int(utTitulek), 0);
  EXPECT_EQ(int(utHodnota), 1);
  EXPECT_EQ(int(utMez), 2);
  EXPECT_EQ(int(utKoef), 3);
  EXPECT_EQ(int(utInformace), 4);
  EXPECT_EQ(int(utText), 5);
  EXPECT_EQ(int(utInterval), 6);
  EXPECT_EQ(sizeof(TUpravaTyp), 1u);
}

TEST(AnnexRows, NumbersInTextsFollowTheDocumentsSeparator) {
  TDocumentState document;
  struct TCase {
    int Separator;
    int Decimals;
    double Value;
    QString Cislo;
  };
  // Covers a dropped zero decimal (2.0 gives "2"), a half rounded up (0.25 to one decimal gives
  // "0,3") and a non-breaking space between thousands.
  for (const TCase &c : {TCase{0, 1, 0.5, "0.5"}, TCase{1, 1, 0.5, "0,5"}, TCase{1, 1, 2.0, "2"},
                         TCase{1, 1, 0.25, "0,3"}, TCase{1, 2, 1250.5, QStringLiteral("1\u00A0250,5")}}) {
    // The separator is a global that the formatting reads, so it has to be set before the calls of
    // each case.
    DecimalSeparatorChoice = c.Separator;
    EXPECT_EQ(CisloVTextu(c.Decimals, c.Value), c.Cislo);
    EXPECT_EQ(ProcentaVTextu(c.Decimals, c.Value), c.Cislo + QStringLiteral("\u00A0%"));
  }
}

} // namespace
