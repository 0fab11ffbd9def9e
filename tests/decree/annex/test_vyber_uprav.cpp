/*
 * Checks the functions that put adjustment rows before the user, and the rows for canopy coverage.
 * A scripted window stands in for the real one: a test creates it, sets its answer where one is
 * needed, calls the function and then reads from Shown which rows, title and mode arrived. The
 * window is not passed to the function, so it has to exist before the call; without one, picking
 * gives false and zero. The canopy test needs no window and compares the built rows directly.
 */
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedOknoUprav.h"

#include <gtest/gtest.h>

namespace {

// The heading takes index 0, so the row worth 0.75 is at index 1 and the text row at index 2.
// Dokonci comes after the last Pridej and before the rows are returned.
TPoleUpravy DveHodnoty() {
  TPoleUpravy rows;
  TPridavacUprav p(rows);
  p.Pridej(1, true, utTitulek, QString(), QStringLiteral("Nadpis"), 0);
  p.Pridej(1, true, utHodnota, QStringLiteral("1"), QStringLiteral("a"), 0.75);
  p.Pridej(1, true, utText, QStringLiteral("2"), QStringLiteral("b"), 3);
  p.Dokonci();
  return rows;
}

} // namespace

TEST(PickAdjustment, GivesTheConfirmedRowsValue) {
  TScriptedOknoUprav okno;
  okno.Confirm(1);
  // Starts at a value no row has, so a result that was not written shows up.
  double value = -1;
  EXPECT_TRUE(PickAdjustment(DveHodnoty(), zuKoeficienty, QStringLiteral("Titulek"), value));
  EXPECT_EQ(value, 0.75);
  ASSERT_EQ(okno.Shown.size(), 1);
  EXPECT_EQ(okno.Shown[0].Mode, zuKoeficienty);
  EXPECT_EQ(okno.Shown[0].Title, QStringLiteral("Titulek"));
  EXPECT_TRUE(okno.Shown[0].WithOK);
  EXPECT_FALSE(okno.Shown[0].HasApplied);
}

TEST(PickAdjustment, CancelledOrMissingWindowGivesZero) {
  double value = -1;
  EXPECT_FALSE(PickAdjustment(DveHodnoty(), zuCeny, QString(), value)); // no window installed
  EXPECT_EQ(value, 0);
  TScriptedOknoUprav okno;
  okno.Confirm(-1);
  // Set back to -1, because the first call left 0 and the last check would otherwise pass without
  // any write.
  value = -1;
  EXPECT_FALSE(PickAdjustment(DveHodnoty(), zuCeny, QString(), value));
  EXPECT_EQ(value, 0);
}

TEST(ShowTextLinesWindow, EachLineIsATextRow) {
  struct Case {
    QString Text;
    QStringList Lines;
  };
  // CRLF counts as one break, and a lone CR or LF also ends a line. An empty line in the middle
  // stays as a row, a break at the end adds none, and empty text still opens the window, with no
  // rows.
  const Case cases[] = {
      {QString(), {}},
      {QStringLiteral("a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
      {QStringLiteral("a\r\n\r\nb\r\n"), {"a", "", "b"}},
  };
  for (const Case &c : cases) {
    // Created anew for each case, so Shown holds just the one call.
    TScriptedOknoUprav okno;
    ShowTextLinesWindow(c.Text, QStringLiteral("Informace"));
    ASSERT_EQ(okno.Shown.size(), 1);
    const TPoleUpravy &rows = okno.Shown[0].Rows;
    ASSERT_EQ(int(rows.size()), c.Lines.size()) << c.Text.toStdString();
    for (int i = 0; i < c.Lines.size(); ++i) {
      EXPECT_EQ(rows[std::size_t(i)], (TUprava{utText, QString(), c.Lines[i], 0, 0, 1, false}));
    }
    EXPECT_EQ(okno.Shown[0].Mode, zuZadne);
    EXPECT_EQ(okno.Shown[0].Title, QStringLiteral("Informace"));
  }
}

TEST(ShowComputedValue, OnePriceRowForReading) {
  // One window records both calls in order, so index 0 is the income value and index 1 the rent.
  TScriptedOknoUprav okno;
  ShowComputedIncomeValue(1234.5);
  ShowComputedEconomicRent(99);
  ASSERT_EQ(okno.Shown.size(), 2);
  EXPECT_EQ(okno.Shown[0].Rows,
            (TPoleUpravy{{utHodnota, QString(), QStringLiteral("Výnosová hodnota"), 1234.5, 0, 1, false}}));
  EXPECT_EQ(okno.Shown[0].Title, QStringLiteral("Vypočtená výnosová hodnota nemovitosti"));
  EXPECT_EQ(okno.Shown[1].Rows,
            (TPoleUpravy{{utHodnota, QString(), QStringLiteral("Ekonomické nájemné"), 99, 0, 1, false}}));
  EXPECT_EQ(okno.Shown[1].Title, QStringLiteral("Vypočtené ekonomické nájemné"));
  for (const auto &s : okno.Shown) {
    EXPECT_EQ(s.Mode, zuCeny);
    EXPECT_FALSE(s.WithOK);
  }
}

TEST(CanopyCoverage, TitleChangesWithDecree460of2009) {
  struct Case {
    int Decree;
    const char *Title;
  };
  const Case cases[] = {
      {kDecree3of2008, "Pokrytí povrchu pozemku korunami dřevin v %"},
      {kDecree460of2009, "Pokryvnost pozemku dřevinami v %"},
      {kDecree441of2013, "Pokryvnost pozemku dřevinami v %"},
  };
  for (const Case &c : cases) {
    TPoleUpravy rows = RadkyPredpisu(c.Decree, BuildCanopyCoverageRows);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (TUprava{utTitulek, QString(), QString::fromUtf8(c.Title), 0, 0, 1, true}));
    // The heading is row 0, so the six ranges lie at 1 to 6, falling from 1.0 to 0.5.
    EXPECT_EQ(rows[1], (TUprava{utHodnota, QStringLiteral("1"), QStringLiteral("91 - 100"), 1.0, 0, 1, true}));
    EXPECT_EQ(rows[6],
              (TUprava{utHodnota, QStringLiteral("6"), QStringLiteral("menší nebo rovno 50"), 0.5, 0, 1, true}));
    EXPECT_EQ(rows[4].Hodnota, 0.7);
  }
}
