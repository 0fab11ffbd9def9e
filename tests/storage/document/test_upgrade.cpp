// The upgrade of documents saved by older versions and its item converters.

#include "storage/document/uIOStroj.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uPrevodBudov.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/OldDocuments.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

// The decree an old header gets when a test does not name another one.
constexpr int kDecree2006 = 20060617;
constexpr int kRoundedTotalIdentForTest = 4243;

// Gives each test an empty working file and the land converters as they are installed. A test adds
// a header and items, may replace single converters in LandUpgradeSteps, runs
// CheckAndConvertDocument and reads the result back through the engine. The helpers share one
// current table, so what a read returns depends on the table opened last.
class UpgradeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Saved before a test can replace a converter. Many replacements capture local variables by
    // reference, so one left in the global after its test would use variables that no longer
    // exist.
    FConverters = LandUpgradeSteps;
    DM = &dm;
    static int counter = 0;
    dm.IOEngine.SetTempFileName(TestPath(QStringLiteral("upgrade%1.va").arg(++counter)));
    // The file is already open when a test begins. Tests that loop over several documents destroy
    // it and create a new one for each round.
    dm.IOEngine.CreateFile();
  }
  void TearDown() override {
    LandUpgradeSteps = FConverters;
    UpgradeServices = TUpgradeServices();
    dm.IOEngine.DestroyFile();
  }
  TVAIOEngine &Engine() { return dm.IOEngine; }
  TLandUpgradeSteps FConverters;

  // Returns the builder before it is written, so a test can add entries to the header and then
  // call Write.
  TTableBuilder OldHeader(int version, int decree = kDecree2006) { return OldProjectHeader(Engine(), version, decree); }
  void Open(int position) { OpenTableGetTag(position); }
  // Opens the project table before it reads, so the header becomes the current table. A test that
  // goes on reading an item must open that item again.
  int HeaderInt(int ident, int def, int col = 0, int row = 0) {
    OpenProjectTable();
    return Engine().ReadInteger(ident, def, col, row);
  }
  QString HeaderText(int ident, int col = 0, int row = 0) {
    OpenProjectTable();
    return Engine().ReadText(ident, QString(), col, row);
  }
  // Asks for the tags by position and opens no table, so the current table stays as it was.
  int TablesOfKind(int kind) {
    int n = 0;
    for (int p = Engine().FindFirstTable(); p >= 0; p = Engine().FindNextTable(p))
      n += Engine().ReadTableTag(p) == kind;
    return n;
  }
  // Flushed first, because the file is read past the engine and would lack anything still waiting
  // to be written. Tests compare the result from before and after a refused upgrade.
  QByteArray FileBytes() {
    Engine().Flush();
    QFile f(Engine().TempFileName());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("upgrade.va")};
};

// ---------------------------------------------------------------------------
// Shared helpers

TEST(UpgradeHelpers, ColonFields) {
  // Fields are separated, not ended, by colons: an empty text has one field, and the colon at the
  // end of 1:2: opens an empty third.
  EXPECT_EQ(CountColonFields(QString()), 1);
  EXPECT_EQ(CountColonFields(QStringLiteral("1:2:")), 3);
  EXPECT_EQ(ColonFieldText(QStringLiteral("100:50"), 2), QStringLiteral("50"));
  // Fields are numbered from 1. Field 0 and a field past the last give an empty text.
  EXPECT_EQ(ColonFieldText(QStringLiteral("100:50"), 3), QString());
  EXPECT_EQ(ColonFieldText(QStringLiteral("100"), 0), QString());
  // A field may hold a calculation, which is worked out: 2*25 gives 50.
  EXPECT_DOUBLE_EQ(ColonFieldNumber(QStringLiteral("100:2*25"), 2), 50.0);
  // A missing field gives -1, while a field that is there but empty gives 0, as the last check
  // shows. Callers can tell the two apart.
  EXPECT_DOUBLE_EQ(ColonFieldNumber(QStringLiteral("100:50"), 3), -1.0);
  EXPECT_DOUBLE_EQ(ColonFieldNumber(QStringLiteral("100:50"), 0), -1.0);
  EXPECT_DOUBLE_EQ(ColonFieldNumber(QStringLiteral("30 %"), 1), 30.0) << "an estimate counts by its number";
  EXPECT_DOUBLE_EQ(ColonFieldNumber(QStringLiteral("10:"), 2), 0.0);
}

TEST(UpgradeHelpers, NumberedCaption) {
  // A caption that already has a number keeps it, even if another is given. A negative number
  // counts by its size, so -7 gives 7. In 1x. the digits are not followed by a dot, so this is no
  // number and one is put in front.
  struct Case {
    const char *text;
    int number;
    const char *result;
  } cases[] = {
      {"12. Okna", 3, "12. Okna"},
      {"Okna", -7, "7. Okna"},
      {"1x. Okna", 2, "2. 1x. Okna"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(NumberedCaption(QString::fromUtf8(c.text), c.number), QString::fromUtf8(c.result)) << c.text;
}

TEST_F(UpgradeTest, AnUnparsableCellBecomesZeroWithAMessage) {
  // The message names the item, so a table with a title has to be open when the cell is read.
  const int pos = TTableBuilder(Engine(), 1000).Text(kItemNameIdent, QStringLiteral("Dům")).Write();
  Open(pos);
  QVector<TUpgradeMessage> messages;
  // Messages are collected through a pointer to this local list. It is cleared before the checks,
  // since a failed ASSERT leaves the test at once and would otherwise leave the global pointing to
  // a dead list.
  UpgradeMessages = &messages;
  const double value = ColonFieldNumber(QStringLiteral("100:12+*3"), 2);
  // The second cell can be worked out, but 5-9 is negative. That is treated like an unreadable
  // cell: it becomes 0 and adds a message of its own, which makes two.
  const double negative = ColonFieldNumber(QStringLiteral("5-9"), 1);
  UpgradeMessages = nullptr;
  EXPECT_DOUBLE_EQ(value, 0.0) << "not the caret position of the error";
  EXPECT_DOUBLE_EQ(negative, 0.0);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0].ItemId, Engine().TableID());
  EXPECT_TRUE(messages[0].Text.contains(QStringLiteral("Dům"))) << messages[0].Text.toStdString();
  EXPECT_TRUE(messages[0].Text.contains(QStringLiteral("12+*3")));
  EXPECT_TRUE(ShowMessagesAfterLoad);
  // The flag is global and would be seen by later tests that expect no messages.
  ShowMessagesAfterLoad = false;
}

TEST_F(UpgradeTest, InsertGridRowsMovesTheRowsDown) {
  // A grid keeps its row count in column 0 of row -1. A cell can hold a text and a number under
  // the same ident, column and row, so the test fills both and expects both to move.
  TTableBuilder b(Engine(), 1000);
  b.Int(4389, 3, 0, -1).Int(4389, 3, 1, -1);
  for (int r = 0; r < 3; ++r)
    b.Text(4389, QStringLiteral("r%1").arg(r), 0, r)
        .Int(4389, 10 + r, 0, r)
        .Text(4389, QStringLiteral("v%1").arg(r), 1, r)
        .Double(4389, r + 0.5, 1, r)
        .Text(4389, QStringLiteral("c%1").arg(r), 2, r);
  Open(b.Write());
  InsertGridRows(4389, 0, 1, {1});
  TVAIOEngine &e = Engine();
  EXPECT_EQ(e.ReadInteger(4389, 0, 0, -1), 4);
  EXPECT_EQ(e.ReadInteger(4389, 0, 1, -1), 2);
  EXPECT_EQ(e.ReadText(4389, QStringLiteral("?"), 0, 0), QString());
  // The inserted row takes its number in column 0 from the list that was passed in. Its caption is
  // empty, and the next column gets a zero shown as 0.00.
  EXPECT_EQ(e.ReadInteger(4389, 0, 0, 0), 1);
  EXPECT_EQ(e.ReadText(4389, QString(), 1, 0), QStringLiteral("0.00"));
  // The old row r must now be found at r + 1 with its texts and numbers. Moving the rows from the
  // top down would overwrite a row before it was read, and the three different rows would show it.
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(e.ReadText(4389, QString(), 0, r + 1), QStringLiteral("r%1").arg(r));
    EXPECT_EQ(e.ReadInteger(4389, 0, 0, r + 1), 10 + r);
    EXPECT_DOUBLE_EQ(e.ReadDouble(4389, 0, 1, r + 1), r + 0.5);
    EXPECT_EQ(e.ReadText(4389, QString(), 2, r + 1), QStringLiteral("c%1").arg(r));
  }
}

// ---------------------------------------------------------------------------
// Building converters

TEST_F(UpgradeTest, ElementCaptionsAreNumberedAndRenamed) {
  TTableBuilder b(Engine(), 1000);
  // Row 0 is the heading, so 4 rows mean elements 1 to 3. The second caption has blanks around it
  // and no number: it is trimmed, gets 2 from its row and is then renamed.
  b.Int(kElementTableIdent, 4, 0, -1)
      .Text(kElementTableIdent, QStringLiteral("1. Základy a zemní práce"), 0, 1)
      .Text(kElementTableIdent, QStringLiteral("  Zdivo "), 0, 2)
      .Text(kElementTableIdent, QStringLiteral("4. Krov, střecha"), 0, 3);
  Open(b.Write());
  RenameElementCaptions(1000, kElementTableIdent);
  EXPECT_EQ(Engine().ReadText(kElementTableIdent, QString(), 0, 1), QStringLiteral("1. Základy vč. zemních prací"));
  EXPECT_EQ(Engine().ReadText(kElementTableIdent, QString(), 0, 2), QStringLiteral("2. Svislé konstrukce"));
  EXPECT_EQ(Engine().ReadText(kElementTableIdent, QString(), 0, 3), QStringLiteral("4. Zastřešení mimo krytinu"));

  // The same old caption gets another new name for kind 1001, so the names depend on the kind
  // passed in as well as on the caption.
  TTableBuilder hall(Engine(), 1001);
  hall.Int(kElementTableIdent, 2, 0, -1).Text(kElementTableIdent, QStringLiteral("1. Základy a zemní práce"), 0, 1);
  Open(hall.Write());
  RenameElementCaptions(1001, kElementTableIdent);
  EXPECT_EQ(Engine().ReadText(kElementTableIdent, QString(), 0, 1), QStringLiteral("1. Základy a vybavení"));
}

TEST_F(UpgradeTest, CompletionDegreesFollowTheParts) {
  TTableBuilder b(Engine(), 1000);
  // The caption a:b:c stands for three parts in one row. The degree must have as many fields,
  // hence 100:100:100.
  b.Int(kAnalyticTableIdent, 2, 0, -1)
      .Int(kAnalyticTableIdent, 1, 2, -1)
      .Text(kAnalyticTableIdent, QStringLiteral("a:b:c"), 0, 1)
      .Bool(4228, true);
  Open(b.Write());
  FillCompletionDegrees(1000);
  EXPECT_EQ(Engine().ReadText(kAnalyticTableIdent, QString(), 6, 1), QStringLiteral("100:100:100"));
  // Read with a default of true, so false can only come from a stored value. The entry must have
  // been written, not removed.
  EXPECT_FALSE(Engine().ReadBoolean(4228, true));
  EXPECT_EQ(Engine().ReadText(kCompletionDegreeIdent, QString()), QStringLiteral("100"));
}

// Builds a catalogue in which the unit and the code contain the class number. The tests can then
// see from m8 or cz8 which class was used.
TInzenyrske CatalogueWith(int classes, double price) {
  TInzenyrske catalogue(classes);
  for (int i = 0; i < classes; ++i) {
    catalogue[i].CZCC = QStringLiteral("cz%1").arg(i);
    catalogue[i].MJ = QStringLiteral("m%1").arg(i);
    for (int v = 0; v < 5; ++v)
      catalogue[i].Konstrukce.append({QStringLiteral("v%1").arg(v), price});
  }
  return catalogue;
}

TEST_F(UpgradeTest, EngineeringStructure) {
  const TInzenyrske catalogue = CatalogueWith(90, 500.0);
  // Writes one item and returns its position, so each case below starts from a table of its own.
  auto structure = [&](int cls, int type, double price) {
    return TTableBuilder(Engine(), 1002)
        .Text(kItemNameIdent, QStringLiteral("Plot"))
        .Int(kKindChoiceIdent, cls)
        .Int(kConstructionIdent, type)
        .Double(kConstructionIdent, price)
        .Write();
  };
  // A code of the old catalogue moves to its new class and type.
  Open(structure(7, 0, 500.0));
  UpgradeEngineeringStructure(catalogue);
  // Class 7 with type 0 becomes class 8 with type 4. Unit and code are then taken from the new
  // class, not from the old one.
  EXPECT_EQ(Engine().ReadInteger(kKindChoiceIdent, 0), 8);
  EXPECT_EQ(Engine().ReadInteger(kConstructionIdent, 0), 4);
  EXPECT_EQ(Engine().ReadText(kUnitIdent, QString()), QStringLiteral("m8"));
  EXPECT_EQ(Engine().ReadText(4254, QString()), QStringLiteral("cz8"));
  // A class mapped as a whole keeps its type.
  int cls = 0, type = 0;
  // Type 5 is passed in and comes back as 5, while the class goes from 11 to 12.
  MapEngineeringStructureCode(11, 5, cls, type);
  EXPECT_EQ(cls, 12);
  EXPECT_EQ(type, 5);

  // The item's price of 420 differs from the catalogue's 500, so the result shows which of the two
  // was kept.
  Open(structure(84, 2, 420.0));
  UpgradeEngineeringStructure(catalogue);
  EXPECT_DOUBLE_EQ(Engine().ReadDouble(kPriceIdent, 0.0), 500.0) << "class 84 takes the catalogue's price";

  // Same type and price as the case before; only the class differs. This one cannot be converted
  // and must be refused with the name of the item.
  Open(structure(83, 2, 420.0));
  try {
    UpgradeEngineeringStructure(catalogue);
    ADD_FAILURE() << "converted";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Nelze převést inženýrskou stavbu \"Plot\". Kontaktuje výrobce programu !"));
  }
}

TEST_F(UpgradeTest, FloorTableFallsBackToTheStoredAreaAndHeight) {
  // The old cell holds a volume, 10 x 12 x 3 = 360, beside a height of 3, which gives a floor area
  // of 120. If the item's own area differs from that by more than the tolerance, the stored area
  // is used: 120.004 still passes, 120.006 does not.
  struct Case {
    double itemArea;
    bool fallsBack;
  } cases[] = {
      {120.0, false}, {120.004, false}, {120.006, true}, // the item's area is no longer the mean of its floors
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.itemArea);
    TTableBuilder b(Engine(), 1000);
    b.Int(kFloorsTableIdent, 4, 0, -1)
        .Text(kFloorsTableIdent, QStringLiteral("10 x 12 x 3"), 1, 1)
        .Double(kFloorsTableIdent, 360.0, 1, 1)
        .Text(kFloorsTableIdent, QStringLiteral("3"), 2, 1)
        .Double(kFloorsTableIdent, 3.0, 2, 1)
        // An unused row is cleared.
        .Text(kFloorsTableIdent, QStringLiteral("5 x 5 x 2"), 1, 2)
        .Double(kFloorsTableIdent, 50.0, 1, 2)
        .Double(kAreaIdent, c.itemArea)
        .Double(kAverageFloorHeightIdent, 3.0);
    Open(b.Write());
    UpgradeFloorTable();
    TVAIOEngine &e = Engine();
    EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 1, 0), QStringLiteral("Zastavěná plocha podlaží [m2]"));
    EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 2, 0), QStringLiteral("Výška podlaží [m]"));
    // The old formula is kept in column 4, as column 1 now holds an area.
    EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 4, 1), QStringLiteral("10 x 12 x 3"));
    EXPECT_EQ(e.ReadText(kFloorsTableIdent, QStringLiteral("?"), 1, 2), QString());
    EXPECT_DOUBLE_EQ(e.ReadDouble(kFloorsTableIdent, -1, 1, 2), 0.0);
    EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 2, 1), QStringLiteral("3.00"));
    if (c.fallsBack) {
      EXPECT_DOUBLE_EQ(e.ReadDouble(kFloorsTableIdent, 0, 1, 1), c.itemArea);
      // The number keeps 120.006, and only the text shown is rounded.
      EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 1, 1), QStringLiteral("120.01"));
    } else {
      EXPECT_DOUBLE_EQ(e.ReadDouble(kFloorsTableIdent, 0, 1, 1), 120.0);
      const QString area = e.ReadText(kFloorsTableIdent, QString(), 1, 1);
      // The text must have lost the factor for the height. The check allows for any way of writing
      // what is left, as long as 12 is in it and 3 is not.
      EXPECT_TRUE(area.contains(QStringLiteral("12")) && !area.contains(QStringLiteral("3"))) << area.toStdString();
    }
  }
}

TEST_F(UpgradeTest, ElementTablesAreRebuilt) {
  TTableBuilder b(Engine(), 1000);
  // Element 1 with parts in columns 2 and 4; row 2 an extra cost in Kč.
  b.Int(kElementTableIdent, 3, 0, -1)
      .Text(kElementTableIdent, QStringLiteral("Základy"), 0, 1)
      .Double(kElementTableIdent, 1.0, 0, 1)
      .Text(kElementTableIdent, QStringLiteral("6"), 1, 1)
      .Double(kElementTableIdent, 6.0, 1, 1)
      .Text(kElementTableIdent, QStringLiteral("60"), 2, 1)
      .Double(kElementTableIdent, 60.0, 2, 1)
      .Text(kElementTableIdent, QStringLiteral("40"), 4, 1)
      .Double(kElementTableIdent, 40.0, 4, 1)
      .Text(kElementTableIdent, QStringLiteral("Přípojka"), 0, 2)
      .Text(kElementTableIdent, QStringLiteral("5000 Kč"), 1, 2)
      .Double(kElementTableIdent, 5000.0, 1, 2)
      // The detail table: one data row of two parts.
      .Int(kAnalyticTableIdent, 3, 0, -1)
      .Int(kAnalyticTableIdent, 1, 2, -1)
      .Text(kAnalyticTableIdent, QStringLiteral("1. Základy:1. Základy"), 0, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("3.6:2.4"), 1, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("60:40"), 2, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("20:20"), 3, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("60:30 %"), 4, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("80:50"), 5, 1)
      .Text(kAnalyticTableIdent, QStringLiteral("100:100"), 6, 1);
  int pos = b.Write();
  Open(pos);
  // The position is passed in, and the table is opened again afterwards, so that the reads below
  // do not depend on which table the converter left open.
  RebuildElementTables(pos);
  Open(pos);
  TVAIOEngine &e = Engine();
  constexpr int t = kElementTableIdent;
  // Each part gets a row of its own, so the element takes two rows. With the heading and the extra
  // cost that makes 4.
  EXPECT_EQ(e.ReadInteger(t, 0, 0, -1), 4);
  EXPECT_EQ(e.ReadInteger(t, 0, 1, -1), 8);
  EXPECT_EQ(e.ReadInteger(t, -5, -1, 1), 1);
  // Column -1 holds the id of the row. The first part of element 1 has id 1 and the second 201;
  // the extra cost in second place has 102, which is 100 plus its number.
  EXPECT_EQ(e.ReadInteger(t, -5, -1, 2), 201);
  EXPECT_EQ(e.ReadText(t, QString(), 0, 1), QStringLiteral("1. Základy"));
  // The default of -5 shows that the 0 is really stored.
  EXPECT_DOUBLE_EQ(e.ReadDouble(t, -5, 0, 2), 0.0) << "the number only on the element's first row";
  EXPECT_EQ(e.ReadText(t, QString(), 4, 1), QStringLiteral("P"));
  EXPECT_EQ(e.ReadText(t, QString(), 4, 2), QStringLiteral("N"));
  EXPECT_EQ(e.ReadText(t, QString(), 3, 2), QStringLiteral("40"));
  // The extra cost keeps its amount as the price.
  EXPECT_EQ(e.ReadText(t, QString(), 0, 3), QStringLiteral("2. Přípojka"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(t, 0, 0, 3), -2.0);
  EXPECT_DOUBLE_EQ(e.ReadDouble(t, 0, 5, 3), 5000.0);
  EXPECT_EQ(e.ReadInteger(t, 0, -1, 3), 102);

  constexpr int d = kAnalyticTableIdent;
  EXPECT_EQ(e.ReadInteger(d, 0, 1, -1), 8);
  EXPECT_EQ(e.ReadText(d, QString(), 0, 1), QStringLiteral("1. Základy"));
  // Column 7 holds the id of the element row that a detail row belongs to, which links the two
  // tables.
  EXPECT_DOUBLE_EQ(e.ReadDouble(d, 0, 7, 1), 1.0);
  EXPECT_DOUBLE_EQ(e.ReadDouble(d, 0, 7, 2), 201.0) << "the second part is the element's second row";
  EXPECT_EQ(e.ReadText(d, QString(), 1, 2), QStringLiteral("2.4"));
  EXPECT_EQ(e.ReadText(d, QString(), 4, 2), QStringLiteral("30.00 %"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(d, 0, 4, 2), 30.0);
  // The first part also gets a percent sign here, although only the second part's cell in column 4
  // was written as an estimate.
  EXPECT_EQ(e.ReadText(d, QString(), 5, 1), QStringLiteral("80.00 %"));
}

TEST_F(UpgradeTest, FloorAreaGridOfAComparedHouse) {
  // The larger of the two areas goes into the first row. If the first area is the larger one, a
  // second row holds the difference: 150 and 100 give 150 - (100) = 50. For 80 and 120 there is no
  // second row.
  struct Case {
    double a, b;
    int rows; // rows written after the heading
    double first;
  } cases[] = {{80, 120, 1, 120}, {150, 100, 2, 150}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a);
    Open(TTableBuilder(Engine(), 1042)
             .Text(4273, QString::number(c.a))
             .Double(4273, c.a)
             .Text(4274, QString::number(c.b))
             .Double(4274, c.b)
             .Write());
    BuildFloorAreaGrid();
    EXPECT_DOUBLE_EQ(Engine().ReadDouble(4302, 0, 2, 1), c.first);
    EXPECT_EQ(Engine().ReadText(4302, QString(), 2, 1), QString::number(c.first));
    // A caption in row 2 is the sign that the second row was written.
    EXPECT_EQ(!Engine().ReadText(4302, QString(), 0, 2).isEmpty(), c.rows == 2);
    if (c.rows == 2) {
      EXPECT_EQ(Engine().ReadText(4302, QString(), 2, 2), QStringLiteral("150 - (100)"));
      EXPECT_DOUBLE_EQ(Engine().ReadDouble(4302, 0, 3, 2), 50.0);
    }
  }
}

// ---------------------------------------------------------------------------
// The procedure

TEST_F(UpgradeTest, EveryOlderVersionIsUpgradedAndStamped) {
  // Newer versions have five digits and older ones three. Since 70910 is greater than 799, plain
  // comparison of the numbers still puts them in order of age.
  const int versions[] = {300, 400, 401, 404, 503, 600, 601, 605, 700, 701,   703,   704,   706,   708,   709,   711,
                          751, 763, 774, 775, 776, 777, 778, 790, 799, 70910, 71000, 71005, 71103, 71105, 71107, 71109};
  int n = 0;
  for (int version : versions) {
    SCOPED_TRACE(version);
    Engine().SetTempFileName(TestPath(QStringLiteral("old%1.va").arg(++n)));
    Engine().CreateFile();
    OldHeader(version).Write();
    OldBuilding(Engine()).Write();
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    EXPECT_EQ(HeaderInt(kProjectVersionIdent, 0), 71200);
    // Number and text of the version are stored under the same ident, and the upgrade must set
    // both.
    EXPECT_EQ(HeaderText(kProjectVersionIdent), QStringLiteral("Valmira 7.13.7"));
    EXPECT_FALSE(ShowMessagesAfterLoad);
    if (version < 706) {
      // Documents below version 706 get a section list: one section named A., with the count in
      // column 0 of row -1.
      EXPECT_EQ(HeaderInt(kProjectSectionsIdent, 0, 0, -1), 1);
      EXPECT_EQ(HeaderText(kProjectSectionsIdent, 0, 0), QStringLiteral("A."));
    }
    if (version < 778) {
      // The default of a missing section is 0, so these parts are looked for in section 0 for
      // documents of any age in this range.
      EXPECT_GE(FindSectionTextPart(1112, 0), 0);
      EXPECT_GE(FindSectionTextPart(1113, 0), 0);
    }
    if (version < 709) {
      EXPECT_EQ(TablesOfKind(1107), 1);
    }
    Engine().DestroyFile();
  }
}

TEST_F(UpgradeTest, NewerAndPreReleaseDocumentsAreRefusedUnchanged) {
  // The version number decides, and the text only words the refusal. Without a text the name is
  // made from the number, so 71201 becomes 712. Version 702 is refused although it is older than
  // the current one.
  struct Case {
    int version;
    const char *text;
    const char *refusal;
  } cases[] = {
      {71201, "Valmira 7.13.9", "Soubor nelze otevřít, protože byl uložen ve verzi Valmira 7.13.9 !"},
      {71201, "", "Soubor nelze otevřít, protože byl uložen ve verzi Valmira 712 !"},
      {702, "", "Tento posudek byl uložen ve zkušební verzi Valmira 7(BETA 1) !"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    OldHeader(c.version).Text(kProjectVersionIdent, QString::fromUtf8(c.text)).Write();
    // Taken after the header is written and compared after the refusal, which must come before the
    // file is changed in any way.
    const QByteArray before = FileBytes();
    try {
      CheckAndConvertDocument(QStringLiteral("x.vad"));
      ADD_FAILURE() << "accepted";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(FileBytes(), before);
    Engine().DestroyFile();
    Engine().CreateFile();
  }
}

// The upgrade's own land converters run on an old item: the hop garden's
// surcharge column becomes its area column, then its deductions and
// surcharges are joined into one adjustment column before it.
TEST_F(UpgradeTest, AnOldHopGardenIsConvertedByTheUpgrade) {
  OldHeader(400, kDecree2006).Write();
  // A heading row and one data row. The area stands in column 5 both as a text and as the number
  // 250, and it is followed through the upgrade.
  const TTestGrid grid = {
      {{QStringLiteral("Pol.")}, {"a"}, {"b"}, {"c"}, {"d"}, {"Plocha"}},
      {{"1"}, {}, {}, {}, {}, {"250", 250}},
  };
  TTableBuilder(Engine(), 1027).Grid(kHopGardenTableIdent, grid).Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  // The grown table may have moved to the end of the file.
  int id = 0, next = 0;
  Engine().OpenTable(Engine().FindTableByTag(1027), id, next);
  // Row -1 holds the column count in column 1. There are six columns after the upgrade, as before
  // it, and the area is still 250 in column 5.
  EXPECT_EQ(Engine().ReadInteger(kHopGardenTableIdent, -1, 1, -1), 6);
  EXPECT_EQ(Engine().ReadText(kHopGardenTableIdent, {}, 5, 0), QStringLiteral("Plocha\r\nchmelnice [m2]"));
  EXPECT_DOUBLE_EQ(Engine().ReadDouble(kHopGardenTableIdent, -1, 5, 1), 250);
}

// The land converters of the hooks, each recording its call.
struct TRecorder {
  // One line per call, in the order in which the upgrade makes them.
  QStringList Calls;
  // The converters returned here hold a pointer to this recorder, so it must stay in place and
  // outlive the upgrade that uses them.
  TLandUpgradeSteps Steps() {
    TLandUpgradeSteps s;
    // Builds a converter that logs its name and the tag of the table open at that moment. A line
    // such as BuildPondLandPrice 1022 therefore shows both the step and the kind it ran on.
    auto record = [this](const char *name) {
      return [this, name] {
        Calls << QString::fromLatin1(name) + QLatin1Char(' ') + QString::number(DM->IOEngine.TableTag());
      };
    };
    // Converters with arguments wrap the plain recorder and drop the arguments. Those whose
    // arguments matter to the test have their own lambdas further down.
    s.MergePondParameters = [r = record("MergePondParameters")](const TDataOddilu &, int) { r(); };
    s.AddHopGardenAreaColumn = record("AddHopGardenAreaColumn");
    s.AddOrnamentalSurchargeColumn = record("AddOrnamentalSurchargeColumn");
    s.InsertRecreationComparisonRow = record("InsertRecreationComparisonRow");
    s.TakeAreaFromParcel = [r = record("TakeAreaFromParcel")](int) { r(); };
    // Logs the ident and both columns as well, because this one converter serves several kinds
    // with different columns.
    s.MergeAdjustmentColumns = [this](int ident, int a, int b, bool withB) {
      Calls << QStringLiteral("MergeAdjustmentColumns %1 %2 %3 %4 %5")
                   .arg(DM->IOEngine.TableTag())
                   .arg(ident)
                   .arg(a)
                   .arg(b)
                   .arg(withB);
    };
    s.NegateAdjustmentColumn = [r = record("NegateAdjustmentColumn")](int, int) { r(); };
    s.UpgradeBuildingLand = [r = record("UpgradeBuildingLand")](const TDataOddilu &, bool &toAgricultural) {
      r();
      // Tells the upgrade that the item is to become agricultural land. The upgrade then changes
      // its kind, which the counts in the test below make visible.
      toAgricultural = true;
    };
    s.MergeOtherLandPrice = [r = record("MergeOtherLandPrice")](const TDataOddilu &, int) { r(); };
    s.BuildPondLandPrice = [r = record("BuildPondLandPrice")](const TDataOddilu &) { r(); };
    // Logs the price instead of the table, to show that the value comes from the project header.
    s.AddBasePriceColumns = [this](double price) { Calls << QStringLiteral("AddBasePriceColumns %1").arg(price); };
    s.WriteReferenceSlots = [this](int, int count, const QString &n1, int r1, const QString &, int, const QString &,
                                   int) {
      Calls
          << QStringLiteral("WriteReferenceSlots %1 %2 %3 %4").arg(DM->IOEngine.TableTag()).arg(count).arg(n1).arg(r1);
    };
    s.MoveGroupMembers = record("MoveGroupMembers");
    s.BuildMarketLandGrid = record("BuildMarketLandGrid");
    s.InsertComparisonHeadRow = record("InsertComparisonHeadRow");
    s.AddLandToMarketPrice = record("AddLandToMarketPrice");
    s.AddSpeciesColumn = [r = record("AddSpeciesColumn")](int) { r(); };
    s.BuildCoverAreaGrid = record("BuildCoverAreaGrid");
    s.ConvertFlagToValue = record("ConvertFlagToValue");
    return s;
  }
};

TEST_F(UpgradeTest, TheStepsRunInOrderOnTheirKinds) {
  // The 150 in entry 22 must turn up again as the argument of AddBasePriceColumns.
  OldHeader(400, kDecree2006).Double(22, 150.0).Write();
  // The kinds are written in an order that is not the order of the steps. The log can then show
  // that the upgrade runs step by step over the file, not item by item.
  for (int kind : {1080, 1044, 1037, 1022, 1027, 1017, 1016, 1102, 1040, 1023, 1010})
    TTableBuilder(Engine(), kind).Text(kItemNameIdent, QStringLiteral("k%1").arg(kind)).Write();
  // A second building, this one with a reference to an item named Dům with number 7. The first has
  // none, so the log must show an empty name with -1 for one and Dům 7 for the other.
  TTableBuilder(Engine(), 1010).Text(kOldReference1Ident, QStringLiteral("Dům")).Int(kOldReference1Ident, 7).Write();
  TRecorder recorder;
  LandUpgradeSteps = recorder.Steps();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  // The calls in the order of the steps, in file order within a step.
  const QStringList want = {
      QStringLiteral("MergePondParameters 1022"),
      QStringLiteral("AddHopGardenAreaColumn 1027"),
      QStringLiteral("TakeAreaFromParcel 1037"),
      QStringLiteral("MergeAdjustmentColumns 1027 4223 4 5 1"),
      QStringLiteral("MergeAdjustmentColumns 1017 4180 4 5 1"),
      QStringLiteral("MergeAdjustmentColumns 1023 4182 6 7 1"),
      QStringLiteral("AddBasePriceColumns 150"),
      QStringLiteral("BuildPondLandPrice 1022"),
      QStringLiteral("UpgradeBuildingLand 1016"),
      QStringLiteral("WriteReferenceSlots 1037 1  -1"),
      QStringLiteral("WriteReferenceSlots 1022 3 ... -1"),
      QStringLiteral("MoveGroupMembers 1102"),
      QStringLiteral("WriteReferenceSlots 1040 1  -1"),
      QStringLiteral("WriteReferenceSlots 1010 1  -1"),
      QStringLiteral("WriteReferenceSlots 1010 1 Dům 7"),
      QStringLiteral("BuildMarketLandGrid 1080"),
      QStringLiteral("InsertComparisonHeadRow 1040"),
      QStringLiteral("AddLandToMarketPrice 1080"),
      QStringLiteral("AddSpeciesColumn 1023"),
      QStringLiteral("BuildCoverAreaGrid 1037"),
      QStringLiteral("ConvertFlagToValue 1040"),
  };
  EXPECT_EQ(recorder.Calls, want);
  EXPECT_EQ(TablesOfKind(1016), 0) << "building land that became agricultural land";
  // One was written by the test, and the other is the building land that changed its kind.
  EXPECT_EQ(TablesOfKind(1017), 2);
}

TEST_F(UpgradeTest, TheFirstSectionComesFromColumnZero) {
  // Either of two things gives the second method: regime 1, or the decree 99990801 with regime 0.
  // Only the case with neither gets dpUredni.
  struct Case {
    int regime;
    int decree;
    int method;
  } cases[] = {{0, kDecree2006, dpUredni}, {1, kDecree2006, dpMajetekStatu}, {0, 99990801, dpMajetekStatu}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.decree);
    OldHeader(400, c.decree).Int(41, c.regime).Write();
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    // Read with -5 as the default, so the 0 is known to be stored and not just missing.
    EXPECT_EQ(HeaderInt(kProjectSectionsIdent, -5, 0, 0), 0);
    EXPECT_EQ(HeaderInt(kProjectSectionsIdent, -5, 2, -1), 0);
    EXPECT_EQ(HeaderInt(38, -5), c.method);
    Engine().DestroyFile();
    Engine().CreateFile();
  }
}

TEST_F(UpgradeTest, ComparisonRowsOnlyForDocumentsBeforeThePreRelease) {
  // Versions 701 and 703 get the additional row; from 704 on the table stays as it was.
  struct Case {
    int version;
    bool added;
  } cases[] = {{701, true}, {703, true}, {704, false}, {705, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    OldHeader(c.version).Write();
    const int pos = TTableBuilder(Engine(), 1040).Int(kK5Ident, 4, 0, -1).Write();
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    // Looked up again by its tag, because a table that grows may move to another position.
    Open(Engine().FindTableByTag(1040));
    EXPECT_EQ(Engine().ReadInteger(kK5Ident, 0, 0, -1), c.added ? 5 : 4);
    if (c.added) {
      // The four old rows are 0 to 3, so the row that is added comes last, at index 4.
      EXPECT_EQ(Engine().ReadText(kK5Ident, QString(), 0, 4), QStringLiteral("II. Bez dalších vlivů"));
      EXPECT_EQ(Engine().ReadInteger(kK5Ident, 0, 0, 4), 1);
    }
    Q_UNUSED(pos);
    Engine().DestroyFile();
    Engine().CreateFile();
  }
  // A third-variant house gets a new first row; the others move down.
  OldHeader(703).Write();
  // Here the new row goes in front, so the count grows from 11 to 12 and the row at 0 moves to 1.
  // It has a caption, a choice and a coefficient, and the checks below follow all three.
  TTableBuilder(Engine(), 1042)
      .Text(4273, QStringLiteral("80"))
      .Double(4273, 80.0)
      .Text(4274, QStringLiteral("80"))
      .Double(4274, 80.0)
      .Int(kK5Ident, 3, -1, -1)
      .Int(kK5Ident, 11, 0, -1)
      .Text(kK5Ident, QStringLiteral("první"), 0, 0)
      .Int(kK5Ident, 2, 0, 0)
      .Text(kK5Ident, QStringLiteral("5"), 1, 0)
      .Double(kK5Ident, 5.0, 1, 0)
      .Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  Open(Engine().FindTableByTag(1042));
  EXPECT_EQ(Engine().ReadInteger(kK5Ident, 0, 0, -1), 12);
  EXPECT_EQ(Engine().ReadText(kK5Ident, QString(), 0, 0), QStringLiteral("I. Bez většího významu"));
  EXPECT_EQ(Engine().ReadText(kK5Ident, QString(), 0, 1), QStringLiteral("první"));
  EXPECT_EQ(Engine().ReadInteger(kK5Ident, 0, 0, 1), 2);
  EXPECT_DOUBLE_EQ(Engine().ReadDouble(kK5Ident, 0, 1, 1), 5.0);
}

TEST_F(UpgradeTest, TextPartsAreCreatedOnlyWhenMissing) {
  // Starts with the closing part, the notes and the introduction already there. The upgrade must
  // leave these single and add the seven kinds checked at the end.
  OldHeader(706).Write();
  TTableBuilder(Engine(), 1107).Text(kItemNameIdent, QStringLiteral("Závěr")).Write();
  TTableBuilder(Engine(), 1108).Text(kItemNameIdent, QStringLiteral("Moje poznámky")).Write();
  TTableBuilder(Engine(), 1100).Text(kItemNameIdent, QStringLiteral("Úvod")).Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  EXPECT_EQ(TablesOfKind(1107), 1) << "the closing part is not doubled";
  EXPECT_EQ(TablesOfKind(1108), 1);
  Open(Engine().FindTableByTag(1100));
  // An existing introduction is kept but gets the new title.
  EXPECT_EQ(Engine().ReadText(kItemNameIdent, QString()), QStringLiteral("Úvod posudku"));
  for (int kind : {1105, 1106, 1109, 1110, 1111, 1112, 1113})
    EXPECT_EQ(TablesOfKind(kind), 1) << kind;
}

// A document older than sections gets its one section, and its items,
// groups and text parts stand in it: the tree, the report and the merge
// find a table by its section number. A document that has sections keeps
// its items where they were.
TEST_F(UpgradeTest, ItemsOfADocumentWithoutSectionsStandInItsSection) {
  // An expected value of -1 means that the table still has no section entry, since the read below
  // uses -1 as its default. Documents from 706 on have sections of their own, and their tables are
  // not touched.
  const struct Case {
    int Version;
    int Expected; // the section of a table saved without one
  } cases[] = {{300, 0}, {400, 0}, {503, 0}, {600, 0}, {700, 0}, {704, 0}, {706, -1}, {709, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Version);
    // The fixture has already made a file, so each round begins by replacing it; the last one is
    // removed by TearDown.
    Engine().DestroyFile();
    Engine().CreateFile();
    OldHeader(c.Version).Write();
    OldBuilding(Engine()).Write();
    TTableBuilder(Engine(), 1014).Text(kItemNameIdent, QStringLiteral("Plot")).Write();
    TTableBuilder(Engine(), 1100).Text(kItemNameIdent, QStringLiteral("Úvod")).Write();
    TTableBuilder(Engine(), kGroupKind).Text(kItemNameIdent, QStringLiteral("Skupina")).Write();
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    for (const int kind : {1000, 1014, 1100, int(kGroupKind)}) {
      SCOPED_TRACE(kind);
      // Found by tag after the upgrade, because positions from before it may no longer hold.
      const int position = Engine().FindTableByTag(kind);
      ASSERT_GE(position, 0);
      Open(position);
      EXPECT_EQ(Engine().ReadInteger(kItemSectionIdent, -1), c.Expected);
    }
    // The working section's items are the user's to remove.
    if (c.Expected == 0) {
      // Deletion works on a section, so this succeeds only if the item really belongs to section
      // 0.
      EXPECT_NO_THROW(DeleteItemTables(Engine().FindTableByTag(1014), 0));
      EXPECT_EQ(TablesOfKind(1014), 0);
    }
  }
}

TEST_F(UpgradeTest, ListedMunicipalityPriceIsResetOnlyFor71000) {
  // The later version has the same header, so the version alone decides whether the price is
  // reset.
  for (int version : {71000, 71004}) {
    SCOPED_TRACE(version);
    OldHeader(version)
        .Int(kProjectSectionsIdent, 1, 0, -1)
        .Int(kProjectSectionsIdent, 0, 0, 0)
        .Text(92, QStringLiteral("Praha - západ"))
        .Double(22, 800.0)
        .Int(kProjectMessagesIdent, 1, 0, -1)
        .Text(kProjectMessagesIdent, QStringLiteral("dřívější"), 1, 0)
        .Write();
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    OpenProjectTable();
    TDataOddilu d;
    ReadSectionSettings(0, d);
    const bool reset = version == 71000;
    EXPECT_EQ(d.NazevVyjmenovane, QStringLiteral("Praha - západ"));
    EXPECT_DOUBLE_EQ(d.ZCStavebnich, reset ? 0.0 : 800.0);
    EXPECT_EQ(d.PouzitUpravy, reset);
    EXPECT_EQ(ShowMessagesAfterLoad, reset);
    // The earlier message stays first. The upgrade adds two rows behind it, a heading for the
    // conversion and the warning, which makes 3.
    EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 0, -1), reset ? 3 : 1);
    EXPECT_EQ(HeaderText(kProjectMessagesIdent, 1, 0), QStringLiteral("dřívější"));
    if (reset) {
      EXPECT_TRUE(HeaderText(kProjectMessagesIdent, 1, 1).startsWith(QStringLiteral("Konverze datového souboru (")));
      EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 2, 1), 1);
      // Column 0 of a message holds the id of its item, as the pond test shows. It is -1 here, as
      // the warning concerns the project.
      EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 0, 2), -1);
      EXPECT_EQ(HeaderText(kProjectMessagesIdent, 1, 2),
                QStringLiteral("Byla zjištěna chybná základní cena stavebních pozemků - je nutná její ruční oprava ve "
                               "vlastnostech projektu !!!"));
      EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 2, 2), 4);
    }
    ShowMessagesAfterLoad = false;
    Engine().DestroyFile();
    Engine().CreateFile();
  }
}

TEST_F(UpgradeTest, PondDepthsAreChecked) {
  OldHeader(71105).Write();
  // The two other depths are 0.0000011 above and below 1.5, just outside the tolerance, so each
  // gives a message. The second table has differences of 0.0000009 and must give none.
  const int pond = TTableBuilder(Engine(), 1020)
                       .Text(kItemNameIdent, QStringLiteral("Rybník"))
                       .Double(4186, 1.5)
                       .Double(4201, 1.5000011)
                       .Double(4188, 1.4999989)
                       .Write();
  // Within the tolerance of the comparison: no message.
  const int same =
      TTableBuilder(Engine(), 1021).Double(4186, 1.5).Double(4201, 1.5000009).Double(4188, 1.4999991).Write();
  Q_UNUSED(same);
  // Read before the upgrade; the messages are then expected to name this id.
  const int pondId = ReadItemId(pond);
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  EXPECT_TRUE(ShowMessagesAfterLoad);
  // A heading and two messages, both for the first table.
  EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 0, -1), 3);
  for (int row : {1, 2})
    EXPECT_EQ(HeaderInt(kProjectMessagesIdent, 0, 0, row), pondId);
  EXPECT_TRUE(HeaderText(kProjectMessagesIdent, 1, 1).contains(QStringLiteral("koeficientů Kr")));
  EXPECT_TRUE(HeaderText(kProjectMessagesIdent, 1, 1).contains(QStringLiteral("Rybník")));
  EXPECT_TRUE(HeaderText(kProjectMessagesIdent, 1, 2).contains(QStringLiteral("ceny kbelu")));
  ShowMessagesAfterLoad = false;
}

// A merge upgrades another document while one is open: the steps are given
// the upgraded document's decree, and the loaded section stays the open one's
// all the while.
TEST_F(UpgradeTest, TheStepsGetTheDocumentsDecreeAndTheLoadedSectionStays) {
  // Gives the open document a decree that differs from the upgraded one, so a mix-up between the
  // two would show in the values recorded below.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = 20140441; });
  OldHeader(700, 20020540).Write();
  TTableBuilder(Engine(), 1016).Write();
  TTableBuilder(Engine(), 1080).Write();
  // Written by the replaced converter, which takes the decree from its argument. The list beside
  // it takes the decree from the loaded section at the same moment.
  int given = 0;
  QList<int> loaded;
  LandUpgradeSteps.UpgradeBuildingLand = [&](const TDataOddilu &Document, bool &) {
    given = Document.Vyhlaska;
    loaded << CurrentSection().Vyhlaska;
  };
  LandUpgradeSteps.BuildMarketLandGrid = [&] { loaded << CurrentSection().Vyhlaska; };
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  EXPECT_EQ(given, 20020540);
  // One entry from each of the two converters. Both saw the open document's decree while the other
  // file was being upgraded.
  EXPECT_EQ(loaded, (QList<int>{20140441, 20140441}));
  EXPECT_EQ(CurrentSection().Vyhlaska, 20140441);
}

TEST_F(UpgradeTest, AFailedStepLeavesTheFileAsItWasAndNamesTheItem) {
  OldHeader(703).Write();
  OldBuilding(Engine()).Write();
  TTableBuilder(Engine(), 1080).Text(kItemNameIdent, QStringLiteral("Byt 3+1")).Write();
  // Taken when all tables are in place, so it is the exact state that a failed upgrade has to
  // bring back.
  const QByteArray before = FileBytes();
  // Stands for any converter that fails in the middle of the upgrade, when the file may already
  // have been changed by earlier steps.
  LandUpgradeSteps.BuildMarketLandGrid = [] { throw Exception(QStringLiteral("Not found")); };
  try {
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    ADD_FAILURE() << "upgraded";
  } catch (const Exception &e) {
    // The item's name is put in front of the original message, which must still be there, so the
    // user learns both the place and the cause.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Byt 3+1\""))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("Not found")));
  }
  // The engine must be usable again after the file was put back, as the header read below needs it
  // open.
  EXPECT_TRUE(Engine().Opened());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(HeaderInt(kProjectVersionIdent, 0), 703);
  // The copy kept during the upgrade has this ending, and it must not be left behind.
  EXPECT_FALSE(QFile::exists(Engine().TempFileName() + QStringLiteral(".pred")));
}

// A document lacking an entry that must be there is refused as damaged, never
// with the engine's English word for a missing entry: the version of the
// project header, or an entry an upgrade step reads without a default.
TEST_F(UpgradeTest, AMissingEntryIsRefusedAsDamage) {
  // A project table with an entry but no version, which cannot be classed as old or new.
  TTableBuilder(Engine(), kProjectTableTag).Int(kProjectCalcPrecisionIdent, 3).Write();
  try {
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    ADD_FAILURE() << "accepted without a version";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
  }
}

TEST_F(UpgradeTest, AnEntryAStepMissesIsDamageOfItsItem) {
  OldHeader(703).Write();
  OldBuilding(Engine()).Write();
  TTableBuilder(Engine(), 1080).Text(kItemNameIdent, QStringLiteral("Byt 3+1")).Write();
  const QByteArray before = FileBytes();
  // ReadInteger without a default raises an exception if the entry is missing. The upgrade must
  // turn that into the damaged-file message and add the item's name.
  LandUpgradeSteps.BuildMarketLandGrid = [this] { Engine().ReadInteger(kParagraphIdent); };
  try {
    CheckAndConvertDocument(QStringLiteral("x.vad"));
    ADD_FAILURE() << "upgraded";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Převod položky \"Byt 3+1\" se nezdařil: Datový soubor je poškozen !"));
  }
  EXPECT_EQ(FileBytes(), before);
}

// The bytes the file system gives Path; -1 when it cannot say.
qint64 AllocatedBytes(const QString &Path) {
  // st_blocks counts units of 512 bytes whatever the block size of the file system. The result is
  // the space really used, which for a file with holes is less than its size.
  struct stat st {};
  return ::stat(QFile::encodeName(Path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

// A document may keep much spare room in a slot, which the working file
// leaves as a hole: the copy kept to put the file back has the hole too,
// instead of writing it out as zeros.
TEST_F(UpgradeTest, TheCopyKeptForAFailedUpgradeKeepsTheHoles) {
  OldHeader(703).Write();
  const int market = TTableBuilder(Engine(), 1080).Text(kItemNameIdent, QStringLiteral("Byt 3+1")).Write();
  // 256 MiB, so large that a copy with the hole written out could not be mistaken for one that
  // kept it.
  constexpr qint64 kSpare = qint64(256) << 20;
  // The engine lets go of the file while the test edits it directly, and opens it again afterwards
  // to read the changed slot from disk.
  Engine().CloseFile();
  {
    // The market item is the last slot: its capacity grows into a hole at the end.
    QFile file(Engine().TempFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The position of a table is an offset in the file, and the slot begins with its capacity in
    // four bytes.
    ASSERT_TRUE(file.seek(market));
    std::int32_t capacity = 0;
    ASSERT_EQ(file.read(reinterpret_cast<char *>(&capacity), 4), 4);
    // The capacity is stored in little-endian order, so it is converted before the addition and
    // converted back before it is written.
    capacity = qFromLittleEndian(capacity) + std::int32_t(kSpare);
    const std::int32_t stored = qToLittleEndian(capacity);
    // The read moved the file position on by four bytes; without this seek the write would land
    // behind the capacity.
    ASSERT_TRUE(file.seek(market));
    ASSERT_EQ(file.write(reinterpret_cast<const char *>(&stored), 4), 4);
    // Makes the file as long as the new capacity says. Growing it this way writes no data, so the
    // new part is a hole where the file system supports that.
    ASSERT_TRUE(file.resize(file.size() + kSpare));
  }
  Engine().OpenFile();
  const qint64 size = QFileInfo(Engine().TempFileName()).size();
  // Stays at -1 if the converter is not called or the copy cannot be found, and the check for at
  // least 0 then fails.
  qint64 copied = -1;
  LandUpgradeSteps.BuildMarketLandGrid = [&] {
    // Measured inside the failing step, because the copy exists only while the upgrade runs.
    copied = AllocatedBytes(Engine().TempFileName() + QStringLiteral(".pred"));
    throw Exception(QStringLiteral("Not found"));
  };
  EXPECT_THROW(CheckAndConvertDocument(QStringLiteral("x.vad")), Exception);
  EXPECT_GE(copied, 0);
  // A sixteenth of the spare room, 16 MiB, leaves ample space for the real data but not for the
  // hole written out.
  EXPECT_LT(copied, kSpare / 16);
  EXPECT_EQ(QFileInfo(Engine().TempFileName()).size(), size);
  // The file put back must have its full length and still have the hole, so both its size and its
  // used space are checked.
  EXPECT_LT(AllocatedBytes(Engine().TempFileName()), kSpare / 16);
  Open(Engine().FindTableByTag(1080));
  EXPECT_EQ(Engine().ReadText(kItemNameIdent, QString()), QStringLiteral("Byt 3+1"));
}

TEST_F(UpgradeTest, ATableThatMovesIsConvertedOnce) {
  OldHeader(707).Write();
  for (int i = 0; i < 3; ++i)
    TTableBuilder(Engine(), 1080).Write();
  int calls = 0;
  LandUpgradeSteps.BuildMarketLandGrid = [&] { ++calls; };
  // Each table grows past its slot and moves to the end of the file.
  LandUpgradeSteps.BuildMarketLandGrid = [&] {
    ++calls;
    // 20000 bytes do not fit into the small slot, which forces the table to move. The number of
    // the call is used as the column, so each write has a place of its own.
    DM->IOEngine.WriteString(9999, QByteArray(20000, 'x'), calls, 0);
  };
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  // A moved table comes up again further on in the file. Converting what is found there would
  // raise the count above 3.
  EXPECT_EQ(calls, 3);
}

TEST_F(UpgradeTest, ABuildingOfTheOldestVersionReachesTheCurrentLayout) {
  OldHeader(400, kDecree2006).Write();
  OldestLayoutBuilding(Engine()).Write();
  constexpr int t = kElementTableIdent;
  constexpr int d = kAnalyticTableIdent;
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  EXPECT_FALSE(ShowMessagesAfterLoad) << "every old cell could be read";
  Open(Engine().FindTableByTag(1000));
  TVAIOEngine &e = Engine();
  EXPECT_EQ(e.ReadText(4234, QString()), QStringLiteral("0"));
  EXPECT_TRUE(e.ReadBoolean(kAnalyticTableUnlockedIdent, false)) << "the wall's shares are split";
  // The entry is checked as text, as it is shown, and not as a number.
  EXPECT_EQ(e.ReadText(kRoundedTotalIdentForTest, QString()), QStringLiteral("80"));
  EXPECT_EQ(e.ReadText(kCompletionDegreeIdent, QString()), QStringLiteral("100"));
  // The element table in its current layout, its captions renamed.
  EXPECT_EQ(e.ReadInteger(t, 0, 0, -1), 8);
  EXPECT_EQ(e.ReadInteger(t, 0, 1, -1), 8);
  // One line for each row below the heading. The wall has two parts: the second has no caption and
  // the id 202, which is 200 plus its number. The rows marked S have 100 plus their number.
  const struct {
    const char *caption;
    const char *share;
    const char *kind;
    int id;
  } rows[] = {
      {"1. Základy vč. zemních prací", "10", "P", 1},
      {"2. Svislé konstrukce", "40", "P", 2},
      {"", "40", "N", 202},
      {"3. Přípojka vody", "5 / 1.05", "S", 103},
      {"4. Jiné 4", "", "S", 104},
  };
  for (int r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    // The expected list has no entry for the heading, so table row r is entry r - 1.
    EXPECT_EQ(e.ReadText(t, QString(), 0, r), QString::fromUtf8(rows[r - 1].caption));
    EXPECT_EQ(e.ReadText(t, QString(), 1, r), QString::fromUtf8(rows[r - 1].share));
    EXPECT_EQ(e.ReadText(t, QString(), 4, r), QString::fromUtf8(rows[r - 1].kind));
    EXPECT_EQ(e.ReadInteger(t, 0, -1, r), rows[r - 1].id);
  }
  // The text keeps the formula 5 / 1.05, while the number beside it is the result, about 4.76.
  EXPECT_NEAR(e.ReadDouble(t, 0, 1, 4), 5 / 1.05, 1e-9);
  // The detail table: one row per part, the shares summed into the total lives.
  EXPECT_EQ(e.ReadInteger(d, 0, 1, -1), 8);
  EXPECT_EQ(e.ReadText(d, QString(), 0, 1), QStringLiteral("1. Základy vč. zemních prací"));
  EXPECT_EQ(e.ReadText(d, QString(), 5, 1), QStringLiteral("80.00"));
  EXPECT_EQ(e.ReadText(d, QString(), 6, 1), QStringLiteral("100.00"));
  EXPECT_EQ(e.ReadText(d, QString(), 0, 2), QStringLiteral("2. Svislé konstrukce"));
  EXPECT_EQ(e.ReadText(d, QString(), 1, 2), QStringLiteral("24"));
  EXPECT_EQ(e.ReadText(d, QString(), 5, 2), QStringLiteral("80.00 %"));
  EXPECT_EQ(e.ReadText(d, QString(), 4, 3), QStringLiteral("30.00 %"));
  // The cell shows an estimate in percent, but its number is the plain 30.
  EXPECT_DOUBLE_EQ(e.ReadDouble(d, 0, 4, 3), 30.0);
  EXPECT_DOUBLE_EQ(e.ReadDouble(d, 0, 7, 1), 1.0);
  // The floor table has an area and a height per floor.
  EXPECT_DOUBLE_EQ(e.ReadDouble(kFloorsTableIdent, 0, 1, 1), 120.0);
  EXPECT_EQ(e.ReadText(kFloorsTableIdent, QString(), 4, 1), QStringLiteral("10 x 12 x 3"));
}

TEST_F(UpgradeTest, OldFlatsMoveIntoTheirHouse) {
  // Old enough that flats are still items of their own, kind 1011, beside the house they belong
  // to.
  OldHeader(605, 19950295).Write();
  WriteOldFlatInHouse(Engine());
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  EXPECT_EQ(TablesOfKind(1011), 0);
  // An ASSERT, because the reads below need this table to be there.
  ASSERT_EQ(TablesOfKind(1003), 1);
  Open(Engine().FindTableByTag(1003));
  TVAIOEngine &e = Engine();
  // The house ends up with the name of the flat.
  EXPECT_EQ(e.ReadText(kItemNameIdent, QString()), QStringLiteral("Byt v domě"));
  EXPECT_TRUE(e.ReadBoolean(4268, false));
  // The separate area grids were merged into the floor-area grids later on.
  EXPECT_EQ(e.ReadText(4386, QString(), 0, 1), QStringLiteral("Plocha bytu"));
  EXPECT_EQ(e.ReadText(4386, QString(), 2, 1), QStringLiteral("60+12"));
  // The text keeps the sum 60+12 and the number holds its result, 72.
  EXPECT_DOUBLE_EQ(e.ReadDouble(4386, 0, 2, 1), 72.0);
  EXPECT_EQ(e.ReadText(4386, QString(), 0, 2), QStringLiteral("plocha balkonů"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(4386, 0, 1, 2), 30.0);
  // A heading, the flat and the balconies.
  EXPECT_EQ(e.ReadInteger(4386, 0, 0, -1), 3);
  EXPECT_EQ(e.ReadText(4387, QString(), 0, 1), QStringLiteral("Celková podlahová plocha"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(4387, 0, 2, 1), 140.0);
}

// ---------------------------------------------------------------------------
// Damaged row counts

// A count with a few bits flipped, a huge one and the largest int: each is
// refused as damage before it drives a loop or an allocation.
constexpr std::int32_t kDamagedCounts[] = {1 << 20, 0x40000005, std::numeric_limits<std::int32_t>::max()};

// One place where a converter takes a row count from the file. Ident, Col and Row say where the
// test puts the bad count, and Run calls the converter that has to notice it.
struct TCountSite {
  const char *Name;
  int Ident;
  int Col;
  int Row;
  // Called while the prepared building is the current table. The position is passed for converters
  // that need it; the others ignore it.
  std::function<void(int Position)> Run;
};

const std::vector<TCountSite> &CountSites() {
  static const std::vector<TCountSite> sites = {
      {"FillDetailShareColumn", kAnalyticTableIdent, 2, -1, [](int) { FillDetailShareColumn(); }},
      {"UsesSplitElementShares", kElementTableIdent, 0, -1, [](int) { UsesSplitElementShares(); }},
      {"RenameElementCaptions", kElementTableIdent, 0, -1,
       [](int) { RenameElementCaptions(1000, kElementTableIdent); }},
      {"FillCompletionDegrees", kAnalyticTableIdent, 2, -1, [](int) { FillCompletionDegrees(1000); }},
      {"UpgradeFloorTable", kFloorsTableIdent, 0, -1, [](int) { UpgradeFloorTable(); }},
      {"RebuildElementTables elements", kElementTableIdent, 0, -1, [](int p) { RebuildElementTables(p); }},
      {"RebuildElementTables details", kAnalyticTableIdent, 2, -1,
       [](int p) {
         // Gives column 0 a sound count of 1, so that the damaged one in column 2 is what the
         // converter is tested on.
         DM->IOEngine.WriteInteger(kAnalyticTableIdent, 1, 0, -1);
         RebuildElementTables(p);
       }},
      {"InsertGridRows", kLocationIndexIdent, 0, -1, [](int) { InsertGridRows(kLocationIndexIdent, 0, 1, {1}); }},
      {"ReadAttachmentList", kDescriptionAttachmentsIdent, 0, 0,
       [](int) {
         // The list is only a place for the result; the test looks at whether the call raises an
         // exception.
         QVector<TAttachment> list;
         ReadAttachmentList(list);
       }},
  };
  return sites;
}

// A building whose count at the site's place is Count; it is the current table.
int BuildingWithCount(TVAIOEngine &Engine, const TCountSite &Site, std::int32_t Count) {
  // The table is opened here because the converters work on the current table, and its position is
  // returned for those that want it.
  int position = OldBuilding(Engine).Int(Site.Ident, Count, Site.Col, Site.Row).Write();
  OpenTableGetTag(position);
  return position;
}

TEST_F(UpgradeTest, ADamagedRowCountIsRefusedByEveryConverter) {
  for (const TCountSite &site : CountSites())
    for (std::int32_t count : kDamagedCounts) {
      // The loops try each place with each count, so a failure has to say which pair it belongs
      // to.
      SCOPED_TRACE(std::string(site.Name) + " " + std::to_string(count));
      const int position = BuildingWithCount(Engine(), site, count);
      try {
        site.Run(position);
        ADD_FAILURE() << "accepted";
      } catch (const Exception &e) {
        // The message stands alone here. The item's name is added by the whole upgrade, and the
        // converters are called directly.
        EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
      }
    }
}

// A negative count stands for an empty list: nothing is read, nothing overflows.
TEST_F(UpgradeTest, ANegativeRowCountIsAnEmptyList) {
  // The smallest int is included because taking anything from it would overflow; a converter must
  // see that the count is negative before it calculates with it.
  for (const TCountSite &site : CountSites())
    for (std::int32_t count : {-1, -5, std::numeric_limits<std::int32_t>::min()}) {
      SCOPED_TRACE(std::string(site.Name) + " " + std::to_string(count));
      const int position = BuildingWithCount(Engine(), site, count);
      EXPECT_NO_THROW(site.Run(position));
    }
}

// The whole upgrade stops at the damaged count with the damaged-file message,
// names the item, and leaves the file as it was.
TEST_F(UpgradeTest, TheUpgradeRefusesADamagedCountQuickly) {
  // Each version is chosen so that the step reading the damaged count is still to be run for that
  // document.
  struct Case {
    const char *Name;
    int Version;
    int Ident; // in the building; the project's section list when 0
  } cases[] = {
      {"floors", 751, kFloorsTableIdent},
      {"elements", 400, kElementTableIdent},
      {"sections", 763, 0},
  };
  // Gives each combination its own file name, so no round can meet the file of another.
  int n = 0;
  for (const Case &c : cases)
    for (std::int32_t count : kDamagedCounts) {
      SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(count));
      Engine().SetTempFileName(TestPath(QStringLiteral("damaged%1.va").arg(++n)));
      Engine().CreateFile();
      TTableBuilder header = OldHeader(c.Version);
      // Without an ident the damaged count goes into the section list of the header, and the
      // building stays sound.
      if (!c.Ident)
        header.Int(kProjectSectionsIdent, count, 0, -1);
      header.Write();
      TTableBuilder building = OldBuilding(Engine());
      if (c.Ident)
        building.Int(c.Ident, count, 0, -1);
      building.Write();
      const QByteArray before = FileBytes();
      try {
        CheckAndConvertDocument(QStringLiteral("x.vad"));
        ADD_FAILURE() << "upgraded";
      } catch (const Exception &e) {
        // Only the end is compared, because for a building the name of the item comes first. The
        // section list belongs to no item, so no name is asked for there.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Datový soubor je poškozen !"))) << e.Message().toStdString();
        if (c.Ident) {
          EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Dům\""))) << e.Message().toStdString();
        }
      }
      EXPECT_EQ(FileBytes(), before);
      Engine().DestroyFile();
    }
}

// A document has one project table. Of two, the one read would change as
// soon as the first grew and moved behind the other, so the document's
// version and properties would come from either.
TEST_F(UpgradeTest, ADocumentWithTwoProjectTablesIsRefused) {
  // The last version is the current one: a second project table is refused even when there is
  // nothing to upgrade.
  for (int version : {400, 71000, 71200}) {
    SCOPED_TRACE(version);
    Engine().SetTempFileName(TestPath(QStringLiteral("two-headers%1.va").arg(version)));
    Engine().CreateFile();
    OldHeader(version).Write();
    OldBuilding(Engine()).Write();
    // The second header follows the building, so finding it means looking past the first match and
    // through the rest of the file.
    OldHeader(version).Write();
    const QByteArray before = FileBytes();
    try {
      CheckAndConvertDocument(QStringLiteral("x.vad"));
      ADD_FAILURE() << "opened";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
    }
    EXPECT_EQ(FileBytes(), before);
    Engine().DestroyFile();
  }
}

// A sound count is still read whole.
TEST_F(UpgradeTest, ASoundCountIsStillConverted) {
  constexpr int t = kLocationIndexIdent;
  const int position = TTableBuilder(Engine(), 1000)
                           .Int(t, 2, 0, -1)
                           .Text(t, QStringLiteral("a"), 0, 0)
                           .Text(t, QStringLiteral("b"), 0, 1)
                           .Write();
  Open(position);
  InsertGridRows(t, 0, 1, {7});
  // Two rows plus the inserted one. The row b moves from 1 to 2, and the new row 0 takes the 7
  // from the list, which shows that the guard against damaged counts does not stop a normal table.
  EXPECT_EQ(Engine().ReadInteger(t, 0, 0, -1), 3);
  EXPECT_EQ(Engine().ReadText(t, QString(), 0, 2), QStringLiteral("b"));
  EXPECT_EQ(Engine().ReadInteger(t, 0, 0, 0), 7);
}

} // namespace
