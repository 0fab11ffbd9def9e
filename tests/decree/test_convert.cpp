// Conversion of an item table to another decree: the kind converters, the
// index tables of 199/2014, K5, the lifetimes and the notes for the user.

#include "decree/uIdPredpisu.h"
#include "decree/uPrevodPredpisu.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ShippedData.h"

#include <gtest/gtest.h>

namespace {

// Writes small item tables, converts them between decrees and compares the cells and the notes
// left behind. A test fills a table through the builder, opens it to make it current, and then
// runs the conversion, the K5 levelling or the lifetime recount on that open table. The target
// decree comes from the document while the old one is an argument, so the document has to be
// switched before the converter is called. Results are read back through the engine by identifier,
// column and row, and a cell can hold a text and a number that must both be right.
const QChar kNbsp(0x00A0);

// Gives the opening of an expected note. "3. Sad" becomes Položka "3. Sad": with three no-break
// spaces: before the quote, inside the name and after the colon. Notes are compared whole, so an
// ordinary space here would make them differ.
QString Prefix(const char *Name) {
  QString name = QString::fromUtf8(Name);
  name.replace(QLatin1Char(' '), kNbsp);
  return QStringLiteral("Položka") + kNbsp + QLatin1Char('"') + name + QStringLiteral("\":") + kNbsp;
}

// Holds the document state, the data module with its engine, and the builder that writes through
// this engine. One item table at a time is the subject; opening another one moves the later calls
// to it.
class ConvertTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.DocumentType(dpUredni);
    // A global setting, given anew before each test so that a value left by another test does not
    // carry over.
    CalcPrecision = 3;
  }
  // Runs before the members are destroyed, while the engine that works on the file still exists.
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Returns the builder unfinished, with just the name set, so that a test can chain further
  // cells. Nothing is in the file until Open writes it.
  TTableBuilder Item(int Kind, const char *Name) {
    TTableBuilder t = doc.Table(Kind);
    t.Text(kItemNameIdent, QString::fromUtf8(Name));
    return t;
  }
  // Writes the table and makes it the current one.
  int Open(TTableBuilder &t) {
    // The position is kept because the converter and the K5 levelling are given it after the table
    // is open. The next Open overwrites it.
    FPos = t.Write();
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(FPos, id, next);
    return FPos;
  }
  // Converts the current table from decree From to decree To.
  bool Convert(int From, int To) {
    // The target must be in the document before the call, since the converter gets just the old
    // decree. The tests take the result to mean that the table was changed, which does not imply a
    // note: a change of wording alone gives true and no note.
    Document.Decree(To);
    return PrevedAktualniPolozku(FPos, From, Notes);
  }
  TVAIOEngine &E() { return dm.IOEngine; }

  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("convert.va")};
  // Takes the engine of dm, so it has to be declared after dm: members are built in the order of
  // their declaration.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("convert.va")};
  // Handed to every conversion of a test. Where the whole list is compared after several
  // conversions, it must be cleared between them.
  TPoznamkyPrevodu Notes;
  int FPos = 0;
};

// Shared by the orchard and the vineyard, whose rows are emptied or reset and have to be filled in
// again by hand.
const QString kManual = QStringLiteral("nebylo možné použít automatický převod, položku je třeba upravit manuálně !");

TEST_F(ConvertTest, AnOrchardIsClearedOnlyWhenTheChangeCrosses173of2000) {
  struct TCase {
    int From, To;
    bool Cleared;
  };
  // The change is crossed once forward and once back. The third pair lies wholly on the later
  // side, as 173/2000 itself already belongs there, and must leave the row alone.
  const TCase cases[] = {{kDecree127of1999, kDecree173of2000, true},
                         {kDecree338of2001, kDecree127of1999, true},
                         {kDecree173of2000, kDecree338of2001, false}};
  for (const TCase &c : cases) {
    Notes.clear();
    auto t = Item(1025, "3. Sad");
    // Row 0 is the header and row 1 the data. Each cell pairs a text with a number, so the count
    // is stored both as "12" and as 12.
    t.Grid(kOrchardTableIdent, {{{"druh", 0}, {"počet", 0}}, {{"jabloň", 4}, {"12", 12}}});
    Open(t);
    EXPECT_EQ(Convert(c.From, c.To), c.Cleared) << c.From << " " << c.To;
    EXPECT_EQ(E().ReadText(kOrchardTableIdent, QString(), 0, 1), c.Cleared ? QString() : QStringLiteral("jabloň"));
    // The default is -1, so reading 0 tells a cell set to zero from one that gives the default.
    EXPECT_EQ(E().ReadDouble(kOrchardTableIdent, -1, 1, 1), c.Cleared ? 0 : 12);
    EXPECT_EQ(E().ReadText(kOrchardTableIdent, QString(), 0, 0), QStringLiteral("druh")) << "the header stays";
    if (c.Cleared)
      EXPECT_EQ(Notes, (TPoznamkyPrevodu{{E().TableID(), Prefix("3. Sad") + kManual, 4}}));
    else
      EXPECT_TRUE(Notes.isEmpty());
  }
}

TEST_F(ConvertTest, PragueRowsOfAGarageComparisonAreCutTo21From364of2010) {
  auto t = Item(1040, "1. Garáž");
  // The location is counted from zero: 22 stands for PRAHA 23. Number and text are set together
  // because the conversion has to change both, to 20 and PRAHA 21.
  t.Int(kRegionIdent, 0).Int(kRegionLocationIdent, 22).Text(kRegionLocationIdent, QStringLiteral("PRAHA 23"));
  Open(t);
  EXPECT_TRUE(Convert(kDecree460of2009, kDecree364of2010));
  EXPECT_EQ(E().ReadInteger(kRegionLocationIdent, -1), 20);
  EXPECT_EQ(E().ReadText(kRegionLocationIdent, QString()), QStringLiteral("PRAHA 21"));
  EXPECT_EQ(Notes, (TPoznamkyPrevodu{{E().TableID(),
                                      Prefix("1. Garáž") + QStringLiteral("poloha nebyla automaticky převedena, je "
                                                                          "třeba ji upravit manuálně !"),
                                      3}}));
}

TEST_F(ConvertTest, BrnoRowsOfAHouseComparisonMoveBy3Across460of2009) {
  struct TCase {
    int From, To, Row, NewRow;
  };
  // Row 14 goes down to 11 and comes back up to 14, but row 10 goes to 8 where taking off 3 would
  // give 7, so the shift is not the same for all rows. The last pair does not cross the change and
  // keeps 14.
  const TCase cases[] = {{kDecree456of2008, kDecree460of2009, 10, 8},
                         {kDecree456of2008, kDecree460of2009, 14, 11},
                         {kDecree460of2009, kDecree456of2008, 11, 14},
                         {kDecree460of2009, kDecree364of2010, 14, 14}};
  for (const TCase &c : cases) {
    auto t = Item(1042, "2. Dům");
    t.Int(kRegionIdent, 10).Int(kRegionLocationIdent, c.Row);
    Open(t);
    // Notes pile up over the cases, which does not matter here because this test compares just the
    // rows.
    Convert(c.From, c.To);
    EXPECT_EQ(E().ReadInteger(kRegionLocationIdent, -1), c.NewRow) << c.Row;
  }
}

// Row 0 of the market index: option and value; converted to 199/2014 and back.
TEST_F(ConvertTest, MarketIndexOptionsFollow199of2014BothWays) {
  auto t = Item(1050, "4. Pozemek");
  // Column 0 holds the chosen option and column 1 its value. Rows 0 to 2 start with option 1 and
  // value 0, and row 1 is then given option 3, so that two different options go through the
  // mapping.
  for (int r = 0; r < 3; ++r)
    t.Int(kMarketIndexIdent, 1, 0, r).Double(kMarketIndexIdent, 0, 1, r);
  t.Int(kMarketIndexIdent, 3, 0, 1);
  Open(t);
  EXPECT_TRUE(Convert(kDecree441of2013, kDecree199of2014));
  // Option 1 becomes 0 while option 3 becomes 4, so options are mapped one by one and not shifted
  // by a common amount.
  EXPECT_EQ(E().ReadInteger(kMarketIndexIdent, -1, 0, 0), 0);
  EXPECT_DOUBLE_EQ(E().ReadDouble(kMarketIndexIdent, 9, 1, 0), -0.03);
  // The text of the value has to be rewritten with its number, or the table would show the old
  // figure beside the new one.
  EXPECT_EQ(E().ReadText(kMarketIndexIdent, QString(), 1, 0), FormatNumber(2, false, 2, -0.03));
  EXPECT_EQ(E().ReadInteger(kMarketIndexIdent, -1, 0, 1), 4);
  EXPECT_EQ(E().ReadInteger(kMarketIndexIdent, -1, 0, 2), 0);
  EXPECT_EQ(Notes, (TPoznamkyPrevodu{
                       {E().TableID(),
                        Prefix("4. Pozemek") + QStringLiteral("byly aktualizovány znaky v tabulce \"Index trhu s "
                                                              "nemovitými věcmi\", proveďte jejich kontrolu !"),
                        3}}));
  Notes.clear();
  // Starts from the table just converted, not from a fresh one. Options 0 and 4 turn back into 1
  // and 3, so the round trip restores what rows 0 and 1 held at first.
  EXPECT_TRUE(Convert(kDecree199of2014, kDecree441of2013));
  EXPECT_EQ(E().ReadInteger(kMarketIndexIdent, -1, 0, 0), 1);
  EXPECT_EQ(E().ReadInteger(kMarketIndexIdent, -1, 0, 1), 3);
  EXPECT_EQ(Notes.size(), 1);
  // Between two decrees on the same side nothing changes.
  Notes.clear();
  EXPECT_FALSE(Convert(kDecree441of2013, kDecree441of2013));
  EXPECT_TRUE(Notes.isEmpty());
}

TEST_F(ConvertTest, IndexTablesTakenFromAnotherItemGetNoNote) {
  auto t = Item(1050, "4. Pozemek");
  // The flag marks the indexes as taken from another item. The table is converted all the same;
  // the flag just keeps the note away.
  t.Int(kLocationIndexIdent, 2, 0, 0).Int(kLocationIndexIdent, 3, 0, 1).Bool(kIndexesByReferenceIdent, true);
  Open(t);
  EXPECT_TRUE(Convert(kDecree441of2013, kDecree199of2014));
  EXPECT_EQ(E().ReadInteger(kLocationIndexIdent, -1, 0, 1), 4);
  // Row 7 was not written above, yet it reads 1 and not the default -1: the conversion also fills
  // rows that held no option.
  EXPECT_EQ(E().ReadInteger(kLocationIndexIdent, -1, 0, 7), 1);
  EXPECT_TRUE(Notes.isEmpty());
}

// Category 12 has no counterpart, so its number and text stay together as entered instead of being
// replaced by a near one. The note quotes the 12, which lets the valuer find what has to be
// changed.
TEST_F(ConvertTest, AGreeneryCategoryTheNewListLacksIsReportedAndKept) {
  auto t = Item(1039, "5. Porost");
  t.Int(kGreeneryCategoryIdent, 12).Text(kGreeneryCategoryIdent, QStringLiteral("stará"));
  Open(t);
  Convert(kDecree441of2013, kDecree199of2014);
  EXPECT_EQ(E().ReadInteger(kGreeneryCategoryIdent, -1), 12);
  EXPECT_EQ(E().ReadText(kGreeneryCategoryIdent, QString()), QStringLiteral("stará"));
  EXPECT_EQ(Notes, (TPoznamkyPrevodu{
                       {E().TableID(),
                        Prefix("5. Porost") + QStringLiteral("zařazení koeficientu Kz 12 platný předpis nemá, je třeba "
                                                             "jej upravit manuálně !"),
                        3}}));
}

TEST_F(ConvertTest, TheItemK5FollowsTheSectionOnlyIntoAnotherStep) {
  struct TCase {
    double Item, Section, Result;
  };
  // 1.15 and 1.12 share a step, so the item keeps its own figure, while 1.25 lies in another step
  // and replaces it. 1.0 and 1.05 count as different steps, although cutting both to tenths would
  // join them. The negative K5 stays whatever the section holds.
  const TCase cases[] = {{1.15, 1.12, 1.15}, {1.15, 1.25, 1.25}, {1.0, 1.05, 1.05}, {-1, 1.25, -1}};
  for (const TCase &c : cases) {
    auto t = Item(1007, "6. Studna");
    t.Double(kK5Ident, c.Item).Text(kK5Ident, QString::number(c.Item));
    Open(t);
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = c.Section; });
    // No decree changes here: the levelling is called directly and compares the open table with
    // the current section. It must return true exactly when the item's K5 is replaced.
    EXPECT_EQ(SrovnejK5AktualniPolozky(FPos), c.Item != c.Result) << c.Item << " " << c.Section;
    EXPECT_DOUBLE_EQ(E().ReadDouble(kK5Ident, 0), c.Result);
  }
  // A value half a millionth under a step already counts as that step, which absorbs small
  // rounding errors.
  EXPECT_EQ(K5Step(1.0999995), 1.1);
  // Inside a step the value is cut down, not rounded to the nearest: 1.19 gives 1.1 and not 1.2.
  EXPECT_EQ(K5Step(1.19), 1.1);
}

// Where the lexicon leaves the class of the place open, a village's 0,85
// (3/2008 annex 14) is no other step to bring to the section's 1,00.
TEST_F(ConvertTest, AVillagesK5StaysWhereTheClassOfThePlaceIsOpen) {
  struct TCase {
    int Area;
    double Item, Result;
  };
  // With area 640000 the village's 0.85 stays, but 0.9 is still brought to the section's 1.0. With
  // area 0 even 0.85 is brought there, so both the area and the figure decide.
  const TCase cases[] = {{640000, 0.85, 0.85}, {640000, 0.9, 1.0}, {0, 0.85, 1.0}};
  Document.Decree(kDecree450of2012);
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.0; });
  for (const TCase &c : cases) {
    // Changes just the area code; the K5 of 1.0 set before the loop serves all three cases.
    ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = c.Area; });
    auto t = Item(1007, "6. Studna");
    t.Double(kK5Ident, c.Item).Text(kK5Ident, QString::number(c.Item));
    Open(t);
    EXPECT_EQ(SrovnejK5AktualniPolozky(FPos), c.Item != c.Result) << c.Area << " " << c.Item;
    EXPECT_DOUBLE_EQ(E().ReadDouble(kK5Ident, 0), c.Result);
  }
}

// A decree change gives an outdoor work the Ki of its code; a fence or gate,
// whose code has none of its own from 3/2008 on, follows its main building.
TEST_F(ConvertTest, AFenceFollowsItsMainBuildingAfterADecreeChange) {
  struct TCase {
    const char *Type;
    int From, To;
    bool Follows;
  };
  // Every case has the same SKP code, so the difference comes from the type text and the decrees.
  // Steps (12.1) do not follow the building under the same pair of decrees where the fence does,
  // and the fence itself does not when it goes back before 3/2008.
  const TCase cases[] = {{"13.1 Plot ze strojového pletiva", kDecree450of2012, kDecree441of2013, true},
                         {"14.2 Vrátka", kDecree364of2010, kDecree387of2011, true},
                         {"12.1 Schody", kDecree450of2012, kDecree441of2013, false},
                         {"13.1 Plot ze strojového pletiva", kDecree3of2008, kDecree76of2007, false}};
  for (const TCase &c : cases) {
    auto t = Item(1008, "5. Plot");
    t.Text(kTypeChoiceIdent, QString::fromUtf8(c.Type)).Text(kSkpIdent, QStringLiteral("46.21.64.4"));
    t.Double(kKiIdent, 2.2).Text(kKiIdent, QStringLiteral("2,2"));
    Open(t);
    Convert(c.From, c.To);
    // The default is false, so a flag that was not written counts as not following.
    EXPECT_EQ(E().ReadBoolean(kFenceKiFromBuildingIdent, false), c.Follows) << c.Type << " " << c.To;
  }
}

// A decree change gives a building or hall type the Ki of its own row of the
// new decree's annex: 345/2015 prints 46.21.19.1 under CZ-CC 121 (hotels,
// 2,057) and 113 (students' housing, 2,051); the monuments' hall row (1273)
// prints none, so its Ki is left for the valuer with a note.
TEST_F(ConvertTest, ABuildingTypeTakesTheKiOfItsOwnRowAfterADecreeChange) {
  // The engine's K4, which the re-applied shares ask for; its value does not matter here.
  class TK4 : public IBuildingComputations {
    double ComputeEquipmentCoefficientK4(const TDataOddilu &, int) override { return 1; }
    double ComputeConstructionShareFromCost(const TDataOddilu &, int, int, bool, QString &, double &,
                                            QString &) override {
      return 0;
    }
  } k4;
  // Declared after k4 on purpose: locals are destroyed in reverse order, so the guard goes while
  // the object it points to still exists.
  TBuildingComputationsGuard guard(&k4);
  ShipDataFile(QStringLiteral("data.0G8"));
  // Index and code are both needed to find the row: code 2710 gives 2.057 for index 7 and 2.051
  // for index 8, and code 2379 gives 2.088 or nothing. A Ki of 0 marks a type for which no value
  // is expected.
  struct TCase {
    int Kind;
    int Index;
    int Code;
    const char *Type;
    double Ki;
  } const cases[] = {
      {kBuildingKind, 7, 2710, "G. budovy hotelů", 2.057},
      {kBuildingKind, 8, 2710, "G. budovy pro ubytování studentů, zaměstnanců apod.", 2.051},
      {kHallKind, 4, 2379, "D. budovy ostatní jinde neuvedené (ostatní občanská výstavba)", 2.088},
      {kHallKind, 3, 2379, "D. budovy ostatní jinde neuvedené (kulturní nebo historické památky)", 0},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Type);
    Notes.clear();
    auto t = Item(c.Kind, "4. Stavba");
    t.CodeChoice(kBuildingTypeIdent, {QString::fromUtf8(c.Type), c.Index}, c.Code);
    t.Double(kKiIdent, 2.2).Text(kKiIdent, QStringLiteral("2,2"));
    // Shares typed by the valuer: the change re-applies none.
    t.Bool(kElementTableUnlockedIdent, true).Bool(kAnalyticTableUnlockedIdent, true);
    Open(t);
    Convert(kDecree450of2012, kDecree345of2015);
    // Stops here if the type has moved, because the Ki checks below would then speak of another
    // row.
    ASSERT_EQ(E().ReadInteger(kBuildingTypeIdent, -1), c.Index);
    EXPECT_EQ(E().ReadDouble(kKiIdent, -1), c.Ki);
    // Where no Ki is found, the old 2.2 must be gone from both halves of the cell: the number
    // reads 0 and the text is empty. The defaults -1 and "-" would show a missing cell instead.
    EXPECT_EQ(E().ReadText(kKiIdent, QStringLiteral("-")), c.Ki ? FormatNumber(3, true, 2, c.Ki) : QString());
    const TPoznamkaPrevodu note{E().TableID(), Prefix("4. Stavba") + QStringLiteral("koeficient Ki nebyl převeden !"),
                                3};
    // Looks for this one note and ignores others, as the conversion may have more to say about
    // such an item.
    EXPECT_EQ(Notes.contains(note), c.Ki == 0);
  }
}

// A decree change gives an engineering structure the Ki of its own row of
// the new decree's annex. 345/2015 prints bridges as the group row "2141
// 46.21.21.. Mosty a visuté dálnice 1,996", the long-distance water lines
// "2212 46.21.32.. 2,331" apart from the local ones "2222 ... 2,318", and
// no value of drainage (2153): a kind naming both pipeline codes keeps the
// one the valuer chose, and without a row or a choice Ki is left for the
// valuer with a note.
TEST_F(ConvertTest, AnEngineeringStructureTakesTheKiOfItsOwnRowAfterADecreeChange) {
  ShipDataFile(QStringLiteral("data.023"));
  ShipDataFile(QStringLiteral("data.0G8"));
  // Code 21411 has to find the shorter group row 2141. Row 43 comes twice: with the single code
  // 2222 it gets 2.318, but with "2212, 2222" no choice between the two lines has been made, so no
  // Ki may be guessed.
  const struct {
    int Row;
    const char *CzCc;
    double Ki;
  } cases[] = {
      {8, "21411", 1.996},
      {43, "2222", 2.318},
      {43, "2212, 2222", 0},
      {93, "2153", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Row);
    Notes.clear();
    auto t = Item(kEngineeringStructureKind, "6. Stavba");
    t.Int(kKindChoiceIdent, c.Row).Text(kCzCcIdent, QString::fromUtf8(c.CzCc));
    t.Double(kKiIdent, 2.2).Text(kKiIdent, QStringLiteral("2,2"));
    Open(t);
    Convert(kDecree450of2012, kDecree53of2016);
    EXPECT_EQ(E().ReadDouble(kKiIdent, -1), c.Ki);
    EXPECT_EQ(E().ReadText(kKiIdent, QStringLiteral("-")), c.Ki ? FormatNumber(3, true, 2, c.Ki) : QString());
    const TPoznamkaPrevodu note{E().TableID(), Prefix("6. Stavba") + QStringLiteral("koeficient Ki nebyl převeden !"),
                                3};
    EXPECT_EQ(Notes.contains(note), c.Ki == 0);
  }
}

TEST_F(ConvertTest, LifetimeIsNeverShorterThanTheAge) {
  Document.ValuationDate(DateToDayNumber(QDate(2014, 6, 1)));
  auto t = Item(1000, "7. Budova");
  // The age of 80 exceeds the total life of 60, so the total is raised to 80 and the further life
  // becomes 80 - 80 = 0, replacing the stored 5.
  t.Double(kAgeIdent, 80).Double(kTotalLifeIdent, 60).Double(kFurtherLifeIdent, 5);
  Open(t);
  EXPECT_TRUE(PrepoctiZivotnostAktualniPolozky());
  EXPECT_EQ(E().ReadDouble(kTotalLifeIdent, -1), 80);
  EXPECT_EQ(E().ReadDouble(kFurtherLifeIdent, -1), 0);
  auto u = Item(1000, "8. Budova");
  // This age is a year, not a number of years. With the valuation in 2014 the building is 2014 -
  // 1990 = 24 years old, and 100 - 24 leaves 76.
  u.Double(kAgeIdent, 1990).Double(kTotalLifeIdent, 100).Double(kFurtherLifeIdent, 5);
  Open(u);
  EXPECT_TRUE(PrepoctiZivotnostAktualniPolozky());
  EXPECT_EQ(E().ReadDouble(kFurtherLifeIdent, -1), 76);
  EXPECT_EQ(E().ReadText(kFurtherLifeIdent, QString()), QStringLiteral("76"));
}

TEST_F(ConvertTest, KindsThatOnlyAskForAManualCheck) {
  struct TCase {
    int Kind;
    const char *Note;
    int Typ;
  };
  const TCase cases[] = {{1014, "koeficient Ki nebyl převeden !", 3}};
  for (const TCase &c : cases) {
    Notes.clear();
    auto t = Item(c.Kind, "9. Stavba");
    t.Int(kKiChoiceIdent, 4);
    Open(t);
    EXPECT_TRUE(Convert(kDecree441of2013, kDecree199of2014));
    // The default is 0 so that the -1 can just come from the table: the old choice 4 has been
    // withdrawn, not merely left unread.
    EXPECT_EQ(E().ReadInteger(kKiChoiceIdent, 0), -1);
    EXPECT_EQ(Notes, (TPoznamkyPrevodu{{E().TableID(), Prefix("9. Stavba") + QString::fromUtf8(c.Note), c.Typ}}));
  }
}

} // namespace

namespace {

// The old production building: the eighth use exists from 393/1991 only.
TEST_F(ConvertTest, AProductionBuildingOfTheEighthUseFallsToTheSeventhBefore393of1991) {
  auto t = Item(1057, "3. Sklad");
  // Uses are counted from zero, so index 7 is the eighth use and 6 the seventh.
  t.Int(kBuildingTypeIdent, 7).Text(kBuildingTypeIdent, QStringLiteral("8. budovy pro skladování a úpravu produktů"));
  Open(t);
  EXPECT_TRUE(Convert(kDecree393of1991, kDecree316of1990));
  EXPECT_EQ(E().ReadInteger(kBuildingTypeIdent, -1), 6);
  EXPECT_EQ(E().ReadText(kBuildingTypeIdent, QString()), QStringLiteral("ostatní haly"));
  EXPECT_EQ(Notes, (TPoznamkyPrevodu{
                       {E().TableID(), Prefix("3. Sklad") + QStringLiteral("došlo ke změně užití stavby."), 2}}));

  // Forward the index stays and takes the newer wording, without a note.
  Notes.clear();
  // Works on the result of the first conversion. The eighth use does not come back, since nothing
  // in the table tells that it was once chosen; just the text of index 6 changes, and that alone
  // makes the result true.
  EXPECT_TRUE(Convert(kDecree316of1990, kDecree393of1991));
  EXPECT_EQ(E().ReadInteger(kBuildingTypeIdent, -1), 6);
  EXPECT_EQ(E().ReadText(kBuildingTypeIdent, QString()),
            QStringLiteral("7. budovy pro garážování, opravy a údržbu vozidel, strojů a zařízení"));
  EXPECT_TRUE(Notes.isEmpty());
}

// A vineyard across 338/2001 or 617/2006 restarts its rows from the first
// choices; between them nothing moves.
TEST_F(ConvertTest, VineyardRowsRestartAcross338of2001And617of2006) {
  auto t = Item(1026, "4. Vinice");
  // Row 0 is the header, row 1 a filled row whose choices differ from those expected later, and
  // row 2 an empty row that must not be filled.
  t.Grid(kVineyardTableIdent, {{{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}},
                               {{"Ryzlink", 0},
                                {"zahrádkářská", 1},
                                {"všechny", 0},
                                {"nízké", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"ks", 0}},
                               {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}});
  Open(t);
  // Run first, while the row still has its original choices. The cases below then work one after
  // another on the same table.
  EXPECT_FALSE(Convert(kDecree338of2001, kDecree540of2002));
  EXPECT_TRUE(Notes.isEmpty());

  struct TCase {
    int From, To;
    const char *Type, *Training, *Unit;
  } const cases[] = {
      {kDecree127of1999, kDecree338of2001, "evropská", "střední", "m2"},
      {kDecree540of2002, kDecree617of2006, "komerční vinice", "střední", "m2"},
      {kDecree338of2001, kDecree127of1999, "stěpovaná", "nízké", "ks"},
  };
  for (const TCase &c : cases) {
    Notes.clear();
    // From need not match the To of the case before: the last case names 338/2001 although the
    // table was just converted to 617/2006. That works because the rows restart from the first
    // choices whatever they held.
    EXPECT_TRUE(Convert(c.From, c.To));
    EXPECT_EQ(E().ReadText(kVineyardTableIdent, QString(), 1, 1), QString::fromUtf8("intenzivní"));
    EXPECT_EQ(E().ReadText(kVineyardTableIdent, QString(), 2, 1), QString::fromUtf8(c.Type)) << c.To;
    EXPECT_EQ(E().ReadText(kVineyardTableIdent, QString(), 3, 1), QString::fromUtf8(c.Training)) << c.To;
    EXPECT_EQ(E().ReadText(kVineyardTableIdent, QString(), 8, 1), QString::fromUtf8(c.Unit)) << c.To;
    // The number is the position in the new list, 0 for its first choice, and has to agree with
    // the text checked above.
    EXPECT_EQ(E().ReadDouble(kVineyardTableIdent, -1, 2, 1), 0);
    // The empty row stays empty.
    EXPECT_EQ(E().ReadText(kVineyardTableIdent, QString(), 1, 2), QString());
    EXPECT_EQ(Notes, (TPoznamkyPrevodu{{E().TableID(), Prefix("4. Vinice") + kManual, 4}}));
  }
}

TEST_F(ConvertTest, AHopPlantingKeepsItsLineOnlyWhereTheNewListHoldsItsText) {
  auto t = Item(1027, "6. Chmelnice");
  t.Grid(kHopGardenTableIdent,
         {{{"", 0}, {"", 0}}, {{"Žatec", 0}, {"běžná", 0}}, {{"Úštěk", 0}, {"bezvirostní", 1}}, {{"", 0}, {"", 0}}});
  Open(t);
  EXPECT_TRUE(Convert(kDecree279of1997, kDecree127of1999));
  // The default is -2 because -1 is a value the conversion itself writes, for a text it could not
  // find in the new list.
  EXPECT_EQ(E().ReadDouble(kHopGardenTableIdent, -2, 1, 1), 0);
  EXPECT_EQ(E().ReadText(kHopGardenTableIdent, QString(), 1, 1), QStringLiteral("běžná"));
  EXPECT_EQ(E().ReadDouble(kHopGardenTableIdent, -2, 1, 2), -1);
  // The lost choice shows as "?" beside the -1, whereas the empty row 3 stays empty and is not
  // taken for a failed one.
  EXPECT_EQ(E().ReadText(kHopGardenTableIdent, QString(), 1, 2), QStringLiteral("?"));
  EXPECT_EQ(E().ReadText(kHopGardenTableIdent, QString(), 1, 3), QString());
  EXPECT_EQ(Notes, (TPoznamkyPrevodu{{E().TableID(),
                                      Prefix("6. Chmelnice") +
                                          QStringLiteral("některé záznamy tabulky se nepodařilo automaticky převést !"),
                                      4}}));
  // Between decrees of one list nothing changes.
  auto same = Item(1027, "7. Chmelnice");
  same.Grid(kHopGardenTableIdent, {{{"", 0}, {"", 0}}, {{"Žatec", 0}, {"žádná", 3}}});
  Open(same);
  Notes.clear();
  EXPECT_FALSE(Convert(kDecree127of1999, kDecree279of1997));
  EXPECT_EQ(E().ReadText(kHopGardenTableIdent, QString(), 1, 1), QStringLiteral("žádná"));
  EXPECT_TRUE(Notes.isEmpty());
}

} // namespace
