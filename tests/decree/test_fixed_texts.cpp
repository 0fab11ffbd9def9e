// Classification codes of the building and hall types, cemetery prices, the
// categories of the agricultural-land supplement, forest types and the fixed
// texts of the item windows, by the decree in force.

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unPomucky.h"
#include "tests/support/DocumentState.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Checks the lookup tables and fixed texts that the item windows show, mostly by comparing them
// with expected values written out row by row. Where a result depends on the decree, the test
// first sets it through the fixture's document and then passes CurrentSection() to the lookup, so
// that order must be kept. The setting stays until the next call, which is why the loops set it
// again for each case. Lookups that take no section, such as cemetery prices and forest types, are
// checked without setting a decree.
class FixedTextsTest : public ::testing::Test {
protected:
  // googletest builds a new fixture for each test, so a decree or regime set in one test does not
  // carry over through this member into the next.
  TDocumentState Document;
};

TEST_F(FixedTextsTest, ClassificationCodeTables) {
  for (const int decree : {kDecree295of1995, kDecree540of2002, kDecree3of2008, kDecree456of2008, kDecree460of2009,
                           kDecree450of2012, kDecree441of2013, kPrinciples14Feb2008}) {
    Document.Decree(decree);
    EXPECT_EQ(GetSkpCodeForDecree(CurrentSection(), 0), QStringLiteral("46.21.18.1..1")) << decree;
    // Indexes outside the table must give an empty string rather than an entry of a neighbour. Qt
    // treats a null and an empty QString as equal, so either one passes.
    EXPECT_EQ(GetSkpCodeForDecree(CurrentSection(), -1), QString()) << decree;
    // The longest building table, that of 460/2009, has 24 entries with indexes 0 to 23, so 24
    // lies past the end for each decree in the loop.
    EXPECT_EQ(GetSkpCodeForDecree(CurrentSection(), 24), QString()) << decree;
    EXPECT_EQ(GetSkpCodeForDecreeHall(CurrentSection(), 0), QStringLiteral("46.21.16.3..2")) << decree;
  }
  // An empty expected string has two meanings: the decree has no such codes at all, as with CzCc
  // under 540/2002, or the index is past the end, as with hall index 18, since the hall tables
  // checked here hold at most 15 entries.
  const struct {
    int Decree;
    int Index;
    const char *Skp, *CzCc, *HallSkp, *HallCzCc;
  } cases[] = {
      {kDecree295of1995, 12, "46.21.51.2.1", "", "46.21.13.3..2", ""},
      {kDecree540of2002, 12, "46.21.51.2..1", "", "46.21.13.3..2", ""},
      {kDecree540of2002, 18, "46.21.15.3..1", "", "", ""},
      {kDecree3of2008, 0, "46.21.18.1..1", "1264", "46.21.16.3..2", "1261"},
      {kDecree3of2008, 18, "46.21.15.3.1", "1271", "", ""},
      {kDecree456of2008, 7, "46.21.14.3..1/2", "123", "46.21.51.2..2", "125112"},
      {kDecree460of2009, 7, "46.21.14.3..1/2", "123", "46.21.51.2..2", "125112"},
      {kDecree460of2009, 21, "46.21.14.2.1", "123", "", ""},
      {kDecree460of2009, 10, "46.21.14.2..1", "123", "46.21.14.2.2", "123"},
      {kDecree450of2012, 7, "46.21.19.1..1", "121", "46.21.51.2..2", "125112"},
      {kDecree450of2012, 22, "46.21.15.3.1", "12712", "", ""},
      {kDecree450of2012, 23, "", "", "", ""},
      {kPrinciples14Feb2008, 18, "46.21.15.3.1", "", "", ""},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(GetSkpCodeForDecree(CurrentSection(), c.Index), QLatin1String(c.Skp)) << c.Decree << " " << c.Index;
    EXPECT_EQ(GetCzCcCodeForDecree(CurrentSection(), c.Index), QLatin1String(c.CzCc)) << c.Decree << " " << c.Index;
    EXPECT_EQ(GetSkpCodeForDecreeHall(CurrentSection(), c.Index), QLatin1String(c.HallSkp))
        << c.Decree << " " << c.Index;
    EXPECT_EQ(GetCzCcCodeForDecreeHall(CurrentSection(), c.Index), QLatin1String(c.HallCzCc))
        << c.Decree << " " << c.Index;
  }
}

// The last entry of each table and the entry after it: a table of the wrong
// band or a shifted insertion shows here.
TEST_F(FixedTextsTest, CodeTableLengthsPerBand) {
  // A length of 0 means that the lookup is already empty at index 0, so the decree offers no CzCc
  // codes at all.
  const struct {
    int Decree;
    int Buildings, Halls, CzCcBuildings, CzCcHalls;
  } cases[] = {
      {kDecree295of1995, 18, 13, 0, 0},     {kDecree540of2002, 19, 13, 0, 0},    {kDecree3of2008, 19, 13, 19, 13},
      {kDecree456of2008, 23, 14, 23, 14},   {kDecree460of2009, 24, 15, 24, 15},  {kDecree441of2013, 23, 15, 23, 15},
      {kPrinciples14Feb2008, 19, 13, 0, 0}, {kProcedures1Apr2010, 19, 13, 0, 0},
  };
  // Counts entries from index 0 up to the first empty code. It relies on the lookups returning an
  // empty string past the end, as otherwise the loop would not stop there, and an empty entry
  // inside a table would shorten the count. For buildings under 295/1995, indexes 0 to 17 give
  // codes and 18 is empty, so the result is 18. The decree must be set before the call.
  const auto length = [](QString (*Code)(const TDataOddilu &, int)) {
    int n = 0;
    while (!Code(CurrentSection(), n).isEmpty())
      ++n;
    return n;
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(length(GetSkpCodeForDecree), c.Buildings) << c.Decree;
    EXPECT_EQ(length(GetSkpCodeForDecreeHall), c.Halls) << c.Decree;
    EXPECT_EQ(length(GetCzCcCodeForDecree), c.CzCcBuildings) << c.Decree;
    EXPECT_EQ(length(GetCzCcCodeForDecreeHall), c.CzCcHalls) << c.Decree;
  }
}

TEST_F(FixedTextsTest, CodeSamplesAroundTheInsertions) {
  // The samples pin down shifts between decrees. The pair 46.21.19.1..1/2 and 113012 sits at index
  // 9 under 460/2009 but at index 8 under 441/2013, so a stored index does not mean the same
  // building type under both.
  const struct {
    int Decree;
    bool Hall;
    int Index;
    const char *Skp, *CzCc;
  } cases[] = {
      // the second entry of a code, cut off by the writers
      {kDecree460of2009, false, 9, "46.21.19.1..1/2", "113012"},
      {kDecree460of2009, false, 22, "46.21.13.2.1", "1252"},
      {kDecree441of2013, false, 6, "46.21.14.3..1", "122"},
      {kDecree441of2013, false, 8, "46.21.19.1..1/2", "113012"},
      {kDecree441of2013, false, 20, "46.21.14.2.1", "123"},
      {kDecree3of2008, false, 12, "46.21.51.2.1", "125"},
      {kDecree456of2008, true, 4, "46.21.19.9..2/2", "1274"},
      {kDecree456of2008, true, 10, "46.21.13.2..2", "1252"},
      {kDecree441of2013, true, 14, "46.21.13.3..2", "125113"},
      {kDecree3of2008, true, 12, "46.21.13.3..2", "125"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const QString skp =
        c.Hall ? GetSkpCodeForDecreeHall(CurrentSection(), c.Index) : GetSkpCodeForDecree(CurrentSection(), c.Index);
    const QString czcc =
        c.Hall ? GetCzCcCodeForDecreeHall(CurrentSection(), c.Index) : GetCzCcCodeForDecree(CurrentSection(), c.Index);
    EXPECT_EQ(skp, QLatin1String(c.Skp)) << c.Decree << " " << c.Index;
    EXPECT_EQ(czcc, QLatin1String(c.CzCc)) << c.Decree << " " << c.Index;
  }
  // The loop above ends on another decree, so 460/2009 is set again. Its entry 7 is
  // 46.21.14.3..1/2, and CutAtSlash drops the slash and what follows it.
  Document.Decree(kDecree460of2009);
  EXPECT_EQ(CutAtSlash(GetSkpCodeForDecree(CurrentSection(), 7)), QStringLiteral("46.21.14.3..1"));
}

TEST_F(FixedTextsTest, CemeteryPricesAndUnits) {
  // Rows run from 0 to 13 and columns from 0 to 8; the last five cases step outside or hit an
  // empty cell. A price of 0 is returned both for a position outside the table and for some cells
  // inside it, such as row 8, column 8, so callers cannot tell the two apart by the value.
  const struct {
    int Row, Col;
    double Price;
  } prices[] = {
      {0, 0, 1019}, {0, 8, 360},   {1, 5, 2318}, {2, 2, 4745}, {3, 3, 7571}, {4, 6, 14391}, {5, 8, 1600},
      {6, 0, 2080}, {7, 7, 18708}, {8, 8, 0},    {9, 2, 732},  {10, 4, 875}, {11, 0, 0},    {11, 8, 140},
      {12, 8, 140}, {13, 1, 1800}, {13, 2, 0},   {-1, 0, 0},   {14, 0, 0},   {0, 9, 0},     {0, -1, 0},
  };
  for (const auto &p : prices)
    EXPECT_EQ(CemeteryObjectValue(p.Row, p.Col), p.Price) << p.Row << " " << p.Col;

  // The units, unlike the prices, depend on the decree: rows 0 and 1 are in "bm" under the two
  // older decrees and in "m" under the two later ones below.
  Document.Decree(kDecree452of2003);
  EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 0), QStringLiteral("bm"));
  EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 1), QStringLiteral("bm"));
  Document.Decree(kDecree540of2002);
  EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 1), QStringLiteral("bm"));
  for (const int decree : {kDecree3of2008, kDecree441of2013}) {
    Document.Decree(decree);
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 0), QStringLiteral("m")) << decree;
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 1), QStringLiteral("m")) << decree;
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 2), QStringLiteral("m2")) << decree;
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 8), QStringLiteral("kus")) << decree;
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 13), QStringLiteral("m3 OP")) << decree;
    // Row 14 is the first past the table, and has neither a unit here nor a price above.
    EXPECT_EQ(CemeteryObjectUnit(CurrentSection(), 14), QString()) << decree;
  }
}

TEST_F(FixedTextsTest, AgriculturalSupplementCategories) {
  int bits = 0;
  for (const TAgriculturalSupplementCategory &category : kAgriculturalSupplementCategories) {
    // The overlap is tested before the bit is added to the mask; in the other order each category
    // would collide with itself.
    EXPECT_EQ(bits & category.Bit, 0) << category.Code;
    bits |= category.Bit;
    EXPECT_TRUE(QString::fromUtf8(category.CategoryLine).startsWith(QStringLiteral("   ") + category.Code))
        << category.Code;
  }
  // The categories together cover bits 1 to 20. Bit 0 must stay free because the flags use it for
  // the isolated mark, as the cases below show.
  EXPECT_EQ(bits, 0x1ffffe);

  // Bit 0 sets only the isolated result and gives no code: 0x1 alone yields an empty code and
  // true. Under 173/2000 the same flags give neither, so the decree is tested before the flags
  // count.
  const struct {
    int Decree;
    int Flags;
    const char *Code;
    bool Isolated;
  } cases[] = {
      {kDecree441of2013, 0, "", false},
      {kDecree441of2013, 0x1, "", true},
      {kDecree441of2013, 0x10 | 0x80, "1.2.1", false},
      {kDecree441of2013, 0x10 | 0x80 | 0x1, "1.2.1", true},
      // equal supplements: the later category
      {kDecree441of2013, 0x80000 | 0x40000, "1.8.1", false},
      {kDecree441of2013, 0x20 | 0x2000, "1.5.1", false},
      {kDecree441of2013, 0x100000, "1.8.2", false},
      {kDecree173of2000, 0x10 | 0x1, "", false},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // Both outputs start with values that the case does not expect, so a call that leaves one of
    // them untouched fails. For flags 0 the code must change from "x" to empty and isolated from
    // true to false.
    QString code = QStringLiteral("x");
    bool isolated = !c.Isolated;
    AgriculturalSupplementCategory(CurrentSection(), c.Flags, code, isolated);
    EXPECT_EQ(code, QLatin1String(c.Code)) << c.Flags;
    EXPECT_EQ(isolated, c.Isolated) << c.Flags;
  }
}

TEST_F(FixedTextsTest, ForestTypesKeepTheSelectedCode) {
  const TStringList list = ForestTypeList();
  // This is an ASSERT because the reads below go up to index 175 and make no sense on a shorter
  // list.
  ASSERT_EQ(list.Count(), 176);
  EXPECT_EQ(list.Strings(0), QStringLiteral("9Z"));
  EXPECT_EQ(list.Objects(0), 2);
  EXPECT_EQ(list.Strings(175), QStringLiteral("0G"));
  EXPECT_EQ(list.Objects(175), 8);
  EXPECT_EQ(list.Objects(list.IndexOf(QStringLiteral("5D"))), 13);
  EXPECT_EQ(list.Objects(list.IndexOf(QStringLiteral("2P"))), 4);

  QComboBox combo;
  FillForestTypeList(combo);
  EXPECT_EQ(combo.count(), 176);
  // Qt selects the first item by itself when an empty combo box is filled, so the fill has to
  // leave the selection at -1 when nothing was chosen before.
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.setCurrentIndex(combo.findText(QStringLiteral("5D")));
  // A second fill must replace the items, giving 176 and not 352, and find the earlier selection
  // again by its text.
  FillForestTypeList(combo);
  EXPECT_EQ(combo.count(), 176);
  EXPECT_EQ(combo.currentText(), QStringLiteral("5D"));
  EXPECT_EQ(combo.itemData(combo.currentIndex()).toInt(), 13);

  // A selected code that the list does not contain is dropped: the old item disappears and no
  // other type is selected in its place.
  combo.clear();
  combo.addItem(QStringLiteral("9A"));
  combo.setCurrentIndex(0);
  FillForestTypeList(combo);
  EXPECT_EQ(combo.count(), 176);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(FixedTextsTest, LabelsByDecree) {
  EXPECT_EQ(DefaultOwnershipShare(), QStringLiteral("1/1"));
  // The label and the foundations warning follow separate conditions. The 2008 principles share
  // the label of 540/2002 but the warning of the later decrees, so the two cannot be merged into
  // one test.
  const struct {
    int Decree;
    const char *Label;
    bool Foundations;
  } cases[] = {
      {kDecree540of2002, "Nedokončená stavba", false},
      {kDecree617of2006, "Rozestavěná stavba", true},
      {kDecree441of2013, "Rozestavěná stavba", true},
      {kPrinciples14Feb2008, "Nedokončená stavba", true},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(UnfinishedBuildingLabel(CurrentSection()), QString::fromUtf8(c.Label)) << c.Decree;
    EXPECT_EQ(MissingFoundationsWarningApplies(CurrentSection()), c.Foundations) << c.Decree;
  }
}

TEST_F(FixedTextsTest, PriceFactorTextsAreLetteredLines) {
  const QString head =
      QStringLiteral("Základní cenu lze upravit o vlivy následujících cenových faktorů zohledňujících:\r\n\r\n");
  EXPECT_EQ(PriceFactorsTextGarage(),
            head + QStringLiteral("a)\tpolohu garáže v obci, příp. lokalitě (odlehlost),\r\n"
                                  "b)\tpříslušenství garáže (zpevněná plocha, voda),\r\n"
                                  "c)\tprávní vztahy (právo odpovídající věcnému břemenu, zástavní právo),\r\n"
                                  "d)\tpřípadně jiné závažné skutečnosti."));
  // The two spaces after "vztahy" belong to the expected text, so tidying them on either side
  // breaks the match.
  EXPECT_TRUE(PriceFactorsTextLand().contains(QStringLiteral("\r\nb)\tprávní vztahy  (zatížení")));
  EXPECT_TRUE(PriceFactorsTextFamilyHouse().endsWith(QStringLiteral(
      "\r\nf)\tširší vztahy (demografické poměry, životní prostředí, příp. jiné závažné skutečnosti).")));
  EXPECT_TRUE(PriceFactorsTextBuilding().contains(QStringLiteral("\r\nb)\tpříslušenství stavby,\r\nc)\t")));
  EXPECT_TRUE(PriceFactorsTextRecreation().contains(QStringLiteral("\r\na)\tpolohu rekreační chaty v lokalitě,\r\n")));
  // Each criterion starts on its own line with a dash, so the count of line breaks followed by a
  // dash is the number of criteria, seven.
  EXPECT_EQ(ComparisonCriteriaText().count(QStringLiteral("\r\n- ")), 7);
  EXPECT_TRUE(ComparisonCriteriaText().startsWith(QStringLiteral("Porovnávací kritéria:\r\n\r\n- účel užití\r\n")));

  // The flat's text follows the state-property regime of the document, not
  // the decree.
  Document.Decree(kDecree441of2013);
  EXPECT_TRUE(PriceFactorsTextFlat(CurrentSection())
                  .startsWith(head + QStringLiteral("a)\tpolohu domu (v obci),\r\nb)\tpolohu bytu v domě,")));
  EXPECT_TRUE(PriceFactorsTextFlat(CurrentSection()).endsWith(QStringLiteral("skutečnosti ).")));
  // No Decree call comes between the two groups of checks, so the different opening and ending
  // below are due to this Regime call.
  Document.Regime(kPrinciples14Feb2008);
  EXPECT_TRUE(
      PriceFactorsTextFlat(CurrentSection())
          .startsWith(QStringLiteral(
              "Základní cenu za měrnou jednotku dle odst. 3 lze upravit o vlivy následujících cenových faktorů "
              "zohledňujících:\r\n\r\na)\tpolohu domu (v obci),\r\nb)\tpolohu bytu a nebytového prostoru v domě,")));
  EXPECT_TRUE(PriceFactorsTextFlat(CurrentSection())
                  .endsWith(QStringLiteral("lokální topení případně jiné závažné skutečnosti).")));
}

} // namespace
