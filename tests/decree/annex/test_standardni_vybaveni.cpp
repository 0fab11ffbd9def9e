// The standard equipment rows of minor buildings and garages by type and
// decree.

#include "decree/annex/uStandardniVybaveni.h"
#include "decree/uIdPredpisu.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// Decoding keeps the tabs of the literals, so the number of tabs between the name of a part and
// its description is compared as well.
QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

// The builders are given only a type and an array, so the decree has to reach them through the
// document state. A test therefore sets Document.Decree before its first build and again whenever
// it wants another wording.
class StandardEquipmentTest : public ::testing::Test {
protected:
  // The frame that a result keeps whatever the type: twelve unnumbered text rows in one exclusive
  // group without values. The texts are left to the tests, because a type without a standard has
  // the same frame with empty texts.
  static void ExpectTwelveTextRows(const TPoleUpravy &Rows) {
    // A fatal failure leaves only this helper, not the test that called it.
    ASSERT_EQ(Rows.size(), 12u);
    for (const TUprava &row : Rows) {
      EXPECT_EQ(row.Typ, utText);
      EXPECT_TRUE(row.Cislo.isEmpty());
      EXPECT_EQ(row.Hodnota, 0);
      EXPECT_EQ(row.Hodnota2, 0);
      EXPECT_EQ(row.Skupina, 1);
      EXPECT_TRUE(row.ExkluzivniVyber);
    }
  }
  TDocumentState Document;
};

TEST_F(StandardEquipmentTest, MinorBuildingOfBrickWithAttic) {
  Document.Decree(kDecree441of2013);
  TPoleUpravy rows;
  BuildMinorBuildingStandardRows(0, rows);
  ExpectTwelveTextRows(rows);
  // One to three tabs follow the name of the part, fewer after a longer name: three after "Krov",
  // one after "Obvodové stěny".
  const char *expected[] = {
      "Základy\t\t\tzákladové pásy a patky",
      "Obvodové stěny\tzděné, betonové tloušťky 15-30 cm",
      "Stropy\t\t\tjakékoliv bez rozlišení druhu materiálu",
      "Krov\t\t\tjakýkoliv umožňující podkroví",
      "Krytina\t\t\tjakákoliv kromě měděné",
      "Klempířské práce\tžlaby, svody z pozinkovaného plechu",
      "Úprava povrchů\t\tjakékoliv omítky",
      "Schodiště\t\tdřevěné",
      "Dveře\t\t\tdřevěné nebo kovové, kromě svlakových",
      "Okna\t\t\tzdvojená, popřípadě jednoduchá",
      "Podlahy\t\t\tbetonové, dlažby",
      "Elektroinstalace\t\tsvětelná a motorová",
  };
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(rows[i].Text, U(expected[i])) << i;
}

// Picks single lines by type and row. Types may share a line, as types 1 and 3 do for the roof
// truss in row 3, so a change to one wording can show under several types.
TEST_F(StandardEquipmentTest, SampleLinesOfEveryType) {
  const struct {
    int Type;
    size_t Row;
    const char *Text;
  } cases[] = {
      {1, 3, "Krov\t\t\tbez krovu, neumožňující podkroví"},
      {1, 7, "Schodiště\t\tneuvažuje se"},
      {2, 1, "Obvodové stěny\toboustranně obíjené, zdivo tloušťky do 15 cm"},
      {2, 6, "Úprava povrchů\t\tnátěry, impregnace, popřípadě omítka"},
      {2, 8, "Dveře\t\t\tdřevěné nebo kovové"},
      {2, 11, "Elektroinstalace\t\tsvětelná, popřípadě motorová"},
      {3, 3, "Krov\t\t\tbez krovu, neumožňující podkroví"},
      {4, 1, "Obvodové stěny\tjednostranně obíjené"},
      {4, 2, "Stropy\t\t\tdřevěné, popřípadě kovové"},
      {4, 9, "Okna\t\t\tjednoduchá"},
      {5, 11, "Elektroinstalace\t\tsvětelná"},
      {5, 7, "Schodiště\t\tneuvažuje se"},
  };
  // Set once before the loop, because the cases vary only the type and the row.
  Document.Decree(kDecree3of2008);
  for (const auto &c : cases) {
    TPoleUpravy rows;
    BuildMinorBuildingStandardRows(c.Type, rows);
    ExpectTwelveTextRows(rows);
    EXPECT_EQ(rows[c.Row].Text, U(c.Text)) << c.Type << " " << c.Row;
  }
}

TEST_F(StandardEquipmentTest, ShelterAndTheTypesWithoutAStandard) {
  Document.Decree(kDecree441of2013);
  TPoleUpravy rows;
  // Type 7 is the one type above 5 with a wording of its own; its neighbours 6 and 8 are tested
  // for empty texts below.
  BuildMinorBuildingStandardRows(7, rows);
  ExpectTwelveTextRows(rows);
  const char *shelter[] = {
      "Základy\t\t\tzákladové patky",
      "Obvodové stěny\tpilířky z jakéhokoliv materiálu",
      "Stropy\t\t\tneuvažují se",
      "Krov\t\t\tjakýkoliv bez podkroví",
      "Krytina\t\t\tjakákoliv kromě měděné",
      "Klempířské práce\tžlaby, svody z pozinkovaného plechu",
      "Úprava povrchů\t\tnátěr, popřípadě omítka pilířků",
      "Schodiště\t\tneuvažuje se",
      "Dveře\t\t\tneuvažují se",
      "Okna\t\t\tneuvažují se",
      "Podlahy\t\t\tneuvažují se",
      "Elektroinstalace\t\tneuvažuje se",
  };
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(rows[i].Text, U(shelter[i])) << i;

  // One gap inside the range, one number above it and one below. The array still holds the rows of
  // the build before, so empty texts also show that the old ones were replaced.
  for (const int type : {6, 8, -1}) {
    BuildMinorBuildingStandardRows(type, rows);
    ExpectTwelveTextRows(rows);
    for (const TUprava &row : rows)
      EXPECT_TRUE(row.Text.isEmpty()) << type;
  }
  // Garages have wordings for types 0, 1 and 3, so here 2 is the gap. The type numbers are those
  // of garages and do not match the numbers of minor buildings.
  for (const int type : {2, 4, -1}) {
    BuildGarageStandardRows(type, rows);
    ExpectTwelveTextRows(rows);
    for (const TUprava &row : rows)
      EXPECT_TRUE(row.Text.isEmpty()) << type;
  }
}

TEST_F(StandardEquipmentTest, Garages) {
  Document.Decree(kDecree441of2013);
  TPoleUpravy rows;
  BuildGarageStandardRows(3, rows);
  ExpectTwelveTextRows(rows);
  // Garages have no line for a staircase but one for the gate, so doors stand in row 7, windows in
  // row 8 and the gate in row 9. A row index of the minor buildings points to another part here.
  const char *metal[] = {
      "Základy\t\t\tzákladové pásy a patky",
      "Obvodové stěny\tkovová kostra opláštěná plechem",
      "Stropy\t\t\tneuvažuje se (funkci plní krov)",
      "Krov\t\t\tjakýkoliv kovový bez podkroví",
      "Krytina\t\t\tplechová",
      "Klempířské práce\tžlaby a svody z pozinkovaného plechu",
      "Úprava povrchů\t\tnátěry",
      "Dveře\t\t\tkovové",
      "Okna\t\t\tjednoduchá",
      "Vrata\t\t\tplechová",
      "Podlahy\t\t\tbetonové",
      "Elektroinstalace\t\tneuvažuje se",
  };
  for (size_t i = 0; i < 12; ++i)
    EXPECT_EQ(rows[i].Text, U(metal[i])) << i;

  BuildGarageStandardRows(0, rows);
  // Types 0 and 1 are told apart by the wall thickness, up to 20 cm against up to 30 cm, and by
  // the roof truss; only these telling lines are compared.
  EXPECT_EQ(rows[1].Text, U("Obvodové stěny\tzděné, betonové tloušťky 15-20 cm"));
  EXPECT_EQ(rows[3].Text, U("Krov\t\t\tjakýkoliv umožňující zřízení podkroví"));
  EXPECT_EQ(rows[9].Text, U("Vrata\t\t\tjakákoliv standardní, roleta"));
  BuildGarageStandardRows(1, rows);
  EXPECT_EQ(rows[1].Text, U("Obvodové stěny\tzděné, betonové tloušťky 15-30 cm"));
  EXPECT_EQ(rows[3].Text, U("Krov\t\t\tbez krovu"));
  EXPECT_EQ(rows[11].Text, U("Elektroinstalace\t\tsvětelná, popřípadě motorová"));
}

// Only while 178/1994 is in force: the decrees before and after it have the
// later wording.
TEST_F(StandardEquipmentTest, WordingUnderDecree178of1994) {
  const struct {
    int Decree;
    // Doors0 and Doors2 are the door lines of minor building types 0 and 2, which both change
    // under 178/1994 but to different texts.
    const char *Foundations, *Doors0, *Doors2;
  } cases[] = {
      {kDecree178of1994, "Základy\t\t\tzákladové pásy", "Dveře\t\t\tdřevěné náplňové nebo kovové",
       "Dveře\t\t\tsvlakové nebo kovové"},
      {kDecree182of1988, "Základy\t\t\tzákladové pásy a patky", "Dveře\t\t\tdřevěné nebo kovové, kromě svlakových",
       "Dveře\t\t\tdřevěné nebo kovové"},
      {kDecree295of1995, "Základy\t\t\tzákladové pásy a patky", "Dveře\t\t\tdřevěné nebo kovové, kromě svlakových",
       "Dveře\t\t\tdřevěné nebo kovové"},
  };
  // 178/1994 comes first, so the two following cases also show that its wording does not remain
  // once another decree is set.
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TPoleUpravy rows;
    BuildMinorBuildingStandardRows(0, rows);
    EXPECT_EQ(rows[0].Text, U(c.Foundations)) << c.Decree;
    EXPECT_EQ(rows[8].Text, U(c.Doors0)) << c.Decree;
    BuildMinorBuildingStandardRows(2, rows);
    EXPECT_EQ(rows[8].Text, U(c.Doors2)) << c.Decree;
    BuildGarageStandardRows(1, rows);
    // Garages share the foundations line with minor buildings, so one expected text serves both
    // builders.
    EXPECT_EQ(rows[0].Text, U(c.Foundations)) << c.Decree;
  }
}

} // namespace
