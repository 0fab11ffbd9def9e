// The fixed lists of the item windows: sample sources, population bands of
// the guideline value, production-building kinds, ornamental plants of the
// decree data files and the drop-down width of a combo.

#include "decree/uIdPredpisu.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The plant files the tests create in the program folder; TearDown deletes them after each test.
const char *const kPlantFiles[] = {"data.100", "data.101", "data.102"};

// LocationMatcher and the files in the program folder outlive a single test, so the fixture resets
// them to keep the tests independent of their order.
class FixedListsTest : public ::testing::Test {
protected:
  void SetUp() override { LocationMatcher = nullptr; }
  void TearDown() override {
    // A test may have set a lambda that holds references to its local variables. Those are gone by
    // now, so it must not stay callable.
    LocationMatcher = nullptr;
    // Removing a file that was never written only returns false, which is ignored. The test of the
    // missing file relies on none being left.
    for (const char *name : kPlantFiles)
      QFile::remove(ProgramFolder() + QLatin1String(name));
  }
  TDocumentState Document;
};

// The number stored with each line, in the order shown. A line without one would read as 0.
std::vector<int> Objects(const QComboBox &Combo) {
  std::vector<int> result;
  for (int i = 0; i < Combo.count(); ++i)
    result.push_back(Combo.itemData(i).toInt());
  return result;
}

std::vector<QString> Texts(const QComboBox &Combo) {
  std::vector<QString> result;
  for (int i = 0; i < Combo.count(); ++i)
    result.push_back(Combo.itemText(i));
  return result;
}

// ---------------------------------------------------------------- sample sources

TEST_F(FixedListsTest, PortalListHasFiveSourcesRegisterFirst) {
  QComboBox combo;
  combo.addItem(QStringLiteral("old"));
  FillRealEstatePortalList(combo);
  // Filled twice over an old line: the list must be cleared first, or it would have more than five
  // lines.
  FillRealEstatePortalList(combo);
  // The stored number is not the position: the second line carries 4.
  EXPECT_EQ(Objects(combo), (std::vector<int>{0, 4, 1, 2, 3}));
  for (int i = 0; i < combo.count(); ++i)
    EXPECT_FALSE(combo.itemText(i).isEmpty());
}

// ---------------------------------------------------------------- population bands

struct TMatcherCall {
  QString Text;
  int Population = -1;
  QComboBox *Region = nullptr;
  QComboBox *Location = nullptr;
  int Mode = -1;
  int Calls = 0;
};

void ThreeLines(QComboBox &Combo) {
  Combo.addItem(QStringLiteral("a"));
  Combo.addItem(QStringLiteral("b"));
  Combo.addItem(QStringLiteral("c"));
  // Starts on the last line, so a result of 0 or 1 shows that the tested function moved the
  // selection.
  Combo.setCurrentIndex(2);
}

TEST_F(FixedListsTest, PopulationBandsWithoutMatcherShowTheFirstEntries) {
  QComboBox region;
  QComboBox location;
  ThreeLines(region);
  ThreeLines(location);
  // The municipality is set although no matcher is there to look it up; the selection must still
  // go to the first lines.
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevVyjmenovane = U("Kolín"); });
  FillPopulationBandCombos(region, location, 1);
  EXPECT_EQ(region.currentIndex(), 0);
  EXPECT_EQ(location.currentIndex(), 0);
}

TEST_F(FixedListsTest, PopulationBandsAskTheMatcherWithTheListedMunicipality) {
  struct TCase {
    bool Adjustments;
    bool Match;
    const char *Text;
  };
  // Without adjustments the matcher gets the bare name; with them " do 1000000" is appended. The
  // third case repeats the second with a matcher that finds nothing.
  for (const TCase &c :
       {TCase{false, true, "Kolín"}, TCase{true, true, "Kolín do 1000000"}, TCase{true, false, "Kolín do 1000000"}}) {
    QComboBox region;
    QComboBox location;
    ThreeLines(region);
    ThreeLines(location);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = U("Kolín");
      s.PouzitUpravy = c.Adjustments;
      s.PocetObyvatel = 31000;
    });
    TMatcherCall call;
    LocationMatcher = [&call, &c](const QString &Text, int Population, QComboBox &Region, QComboBox &Location,
                                  int Mode) {
      // The right side is evaluated before the assignment, so the count of earlier calls is read
      // before the record is overwritten.
      call = {Text, Population, &Region, &Location, Mode, call.Calls + 1};
      // The lines are moved even when the matcher is going to return false, to see what becomes of
      // them then.
      Region.setCurrentIndex(1);
      Location.setCurrentIndex(1);
      return c.Match;
    };
    FillPopulationBandCombos(region, location, 2);
    EXPECT_EQ(call.Calls, 1);
    EXPECT_EQ(call.Text, U(c.Text));
    // The population is passed as its own argument and does not appear in the text.
    EXPECT_EQ(call.Population, 31000);
    EXPECT_EQ(call.Region, &region);
    EXPECT_EQ(call.Location, &location);
    EXPECT_EQ(call.Mode, 2);
    // After a failed match both combos must be back on the first line, whatever the matcher had
    // selected.
    EXPECT_EQ(region.currentIndex(), c.Match ? 1 : 0);
    EXPECT_EQ(location.currentIndex(), c.Match ? 1 : 0);
  }
}

// ---------------------------------------------------------------- production buildings

struct TProductionCase {
  int From;
  int Selected;
  int To;
  int Count;
  int Expected;
};

class FixedListsProductionKinds : public FixedListsTest, public ::testing::WithParamInterface<TProductionCase> {};

TEST_P(FixedListsProductionKinds, KeepThePositionWhileItExists) {
  const TProductionCase &c = GetParam();
  QComboBox combo;
  int changes = 0;
  QObject::connect(&combo, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
  Document.Decree(c.From);
  FillProductionBuildingKinds(combo);
  combo.setCurrentIndex(c.Selected);
  // Only signals sent by the second filling are counted.
  changes = 0;
  Document.Decree(c.To);
  FillProductionBuildingKinds(combo);
  EXPECT_EQ(combo.count(), c.Count);
  EXPECT_EQ(combo.currentIndex(), c.Expected);
  // No change signal comes out of the refill, not even when the selection falls back to 0. Code
  // that depends on the selection has to refresh itself after calling this.
  EXPECT_EQ(changes, 0);
}

// Position 7 exists in the eight lines of 441/2013 but not in the seven of 40/1991, so it falls to
// 0. Positions 4, 6 and 2 exist in both lists and stay, whatever text now stands there.
INSTANTIATE_TEST_SUITE_P(Changes, FixedListsProductionKinds,
                         ::testing::Values(TProductionCase{kDecree393of1991, 4, kDecree40of1991, 7, 4},
                                           TProductionCase{kDecree441of2013, 7, kDecree40of1991, 7, 0},
                                           TProductionCase{kDecree40of1991, 6, kDecree393of1991, 8, 6},
                                           TProductionCase{kDecree40of1991, 2, kPrinciples14Feb2008, 8, 2}));

TEST_F(FixedListsTest, ProductionKindTexts) {
  QComboBox combo;
  Document.Decree(kDecree316of1990);
  FillProductionBuildingKinds(combo);
  // The same position has a different text under each decree, so a stored position has a meaning
  // only together with its decree.
  EXPECT_EQ(combo.itemText(3), U("budovy pro zemědělskou výrobu - stodoly, kolny, sýpky"));
  Document.Decree(kDecree393of1991);
  FillProductionBuildingKinds(combo);
  EXPECT_EQ(combo.itemText(3),
            U("4. budovy pro energetiku, vodního hospdářství, čistíren odpadních vod a pro dopravu"));
  EXPECT_EQ(combo.itemText(7), U("8. budovy pro skladování a úpravu produktů"));
}

// ---------------------------------------------------------------- ornamental plants

QByteArray Int32Bytes(qint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i)
    bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// One byte of length, then the text in code page 1250. The length counts encoded bytes: "tis
// červený" has 11, while in UTF-8 it would have 13. A single length byte allows at most 255.
QByteArray StringBytes(const QString &text) {
  const QByteArray bytes = ToCp1250(text);
  return char(bytes.size()) + bytes;
}

struct TPlant {
  qint32 Group;
  const char *Name;
  const char *SecondName;
};

// A title comes first, then for each plant two 32-bit numbers and two strings. There is no count
// of records, so only the end of the data ends the list. The first number is the group; the 777
// after it must not show up in the results.
QByteArray PlantFile(const std::vector<TPlant> &Plants) {
  QByteArray data = StringBytes(U("Okrasné rostliny"));
  for (const TPlant &plant : Plants)
    data += Int32Bytes(plant.Group) + Int32Bytes(777) + StringBytes(U(plant.Name)) + StringBytes(U(plant.SecondName));
  return data;
}

// An existing file is replaced. A failed assertion leaves only this helper and not the calling
// test, which goes on but is marked as failed.
void WriteProgramFile(const char *Name, const QByteArray &Data) {
  QFile file(ProgramFolder() + QLatin1String(Name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(Data), Data.size());
}

// Group 3 is mixed with others on purpose: its plants are records 1, 3 and 5.
const std::vector<TPlant> kPlants = {{3, "zimostráz vždyzelený", "Buxus sempervirens"},
                                     {5, "tis červený", "Taxus baccata"},
                                     {3, "jalovec čínský", "Juniperus chinensis"},
                                     {7, "šeřík obecný", "Syringa vulgaris"},
                                     {3, "zerav západní", "Thuja occidentalis"}};

TEST_F(FixedListsTest, OrnamentalPlantsKeepTheirRecordNumbers) {
  WriteProgramFile("data.102", PlantFile(kPlants));
  Document.Decree(kDecree441of2013);
  QComboBox combo;
  LoadOrnamentalPlantList(combo, 3);
  // The number in the text is the position of the record in the file, not in the filtered list, so
  // it runs 1, 3, 5.
  EXPECT_EQ(Texts(combo), (std::vector<QString>{U("1 zimostráz vždyzelený (Buxus sempervirens)"),
                                                U("3 jalovec čínský (Juniperus chinensis)"),
                                                U("5 zerav západní (Thuja occidentalis)")}));
  EXPECT_EQ(Objects(combo), (std::vector<int>{3, 3, 3}));
  // Nothing is selected after loading; the caller has to choose a line.
  EXPECT_EQ(combo.currentIndex(), -1);
  // A group of -1 lists the plants of all groups.
  LoadOrnamentalPlantList(combo, -1);
  EXPECT_EQ(Objects(combo), (std::vector<int>{3, 5, 3, 7, 3}));
  EXPECT_EQ(combo.itemText(3), U("4 šeřík obecný (Syringa vulgaris)"));
  // A group with no plants gives an empty list and not an error.
  LoadOrnamentalPlantList(combo, 4);
  EXPECT_EQ(combo.count(), 0);
}

// The shipped list of 3/2008 and 441/2013 (3/2008 annex 37, tables 7 to 27,
// which 441/2013 annex 40 prints name for name): 732 plants, each with the
// number of the group line of its table; the lime of table 9 (group 3), the
// 52 shrubs of table 14 (group 8) from 335 to 386.
TEST_F(FixedListsTest, TheShippedPlantListOf3of2008And441of2013) {
  // Copied into the program folder under the name the fixture removes, so the real data do not
  // reach the other tests.
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.102")));
  Document.Decree(kDecree53of2016);
  QComboBox combo;
  LoadOrnamentalPlantList(combo, -1);
  ASSERT_EQ(combo.count(), 732);
  EXPECT_EQ(combo.itemText(0), U("1 pajasan žlaznatý (Ailanthus altissima)"));
  EXPECT_EQ(combo.itemText(88), U("89 lípa srdčitá (Tilia cordata)"));
  EXPECT_EQ(combo.itemData(88).toInt(), 3);
  EXPECT_EQ(combo.itemText(731), U("732 juka (Yucca)"));
  EXPECT_EQ(combo.itemData(731).toInt(), 21);
  LoadOrnamentalPlantList(combo, 8);
  ASSERT_EQ(combo.count(), 52);
  EXPECT_EQ(combo.itemText(0), U("335 javor Grosserův (Acer grosseri)"));
  // The group lies in one piece in the file: 52 records from 335 end at 335 + 51 = 386.
  EXPECT_EQ(combo.itemText(51), U("386 kalina vrásčitolistá (Viburnum rhytidophyllum)"));
}

TEST_F(FixedListsTest, OrnamentalPlantFileFollowsTheDecree) {
  // Each file names its own plant, so the line tells which file was read.
  WriteProgramFile("data.100", PlantFile({{1, "a", "A"}}));
  WriteProgramFile("data.101", PlantFile({{1, "b", "B"}}));
  WriteProgramFile("data.102", PlantFile({{1, "c", "C"}}));
  struct TCase {
    int Decree;
    const char *Line;
  };
  // The decrees stand in order of time: 540/2002 and 640/2004 read data.100, 617/2006 and 76/2007
  // read data.101, and those from 3/2008 on read data.102.
  for (const TCase &c :
       {TCase{kDecree540of2002, "1 a (A)"}, TCase{kDecree640of2004, "1 a (A)"}, TCase{kDecree617of2006, "1 b (B)"},
        TCase{kDecree76of2007, "1 b (B)"}, TCase{kDecree3of2008, "1 c (C)"}, TCase{kPrinciples14Feb2008, "1 c (C)"},
        TCase{kDecree441of2013, "1 c (C)"}}) {
    Document.Decree(c.Decree);
    QComboBox combo;
    LoadOrnamentalPlantList(combo, -1);
    ASSERT_EQ(combo.count(), 1) << c.Decree;
    EXPECT_EQ(combo.itemText(0), U(c.Line)) << c.Decree;
  }
}

TEST_F(FixedListsTest, OrnamentalPlantsBefore540of2002OnlyClear) {
  Document.Decree(kDecree325of2002); // no data file is needed
  QComboBox combo;
  combo.addItem(QStringLiteral("old"));
  LoadOrnamentalPlantList(combo, -1);
  // The old line must go even though nothing is read, or plants of another decree would stay on
  // offer.
  EXPECT_EQ(combo.count(), 0);
}

TEST_F(FixedListsTest, DamagedPlantFileKeepsTheLinesReadBefore) {
  QByteArray data = PlantFile(kPlants);
  // The last second name announces 18 bytes and only 13 are left, so the reading fails in the
  // fifth record.
  data.chop(5); // into the second name of the last record
  WriteProgramFile("data.101", data);
  Document.Decree(kDecree617of2006);
  QComboBox combo;
  // Caught by hand because the message is checked too, and because the combo is examined after the
  // exception.
  try {
    LoadOrnamentalPlantList(combo, -1);
    FAIL() << "a damaged file must raise";
  } catch (const EFileException &e) {
    EXPECT_EQ(e.Message(), U("Chyba při čtení souboru \"data.101\""));
  }
  // The four whole records stay in the list and the cut one adds no line. A caller that catches
  // the exception therefore has a partly filled combo.
  EXPECT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(FixedListsTest, MissingPlantFileRaises) {
  Document.Decree(kDecree441of2013);
  QComboBox combo;
  combo.addItem(QStringLiteral("old"));
  EXPECT_THROW(LoadOrnamentalPlantList(combo, -1), EInOutError);
  // The list is cleared before the file is opened, so the old line is gone even when the opening
  // fails.
  EXPECT_EQ(combo.count(), 0);
  // A file that exists but is empty raises the read error and not the one for a missing file; it
  // does not pass for a list without plants.
  WriteProgramFile("data.102", QByteArray());
  EXPECT_THROW(LoadOrnamentalPlantList(combo, -1), EFileException);
}

// ---------------------------------------------------------------- drop-down width

TEST_F(FixedListsTest, DropDownWidensToTheWidestLine) {
  QComboBox combo;
  combo.resize(120, combo.sizeHint().height());
  combo.addItem(QStringLiteral("ab"));
  FitComboDropDownWidth(combo);
  // Short lines do not shrink the list below the width of the combo itself.
  EXPECT_EQ(combo.view()->minimumWidth(), 120);
  const QString wide = QString(60, QLatin1Char('W'));
  combo.addItem(wide);
  combo.addItem(QStringLiteral("abc"));
  FitComboDropDownWidth(combo);
  // The widest line stands in the middle, so neither the first nor the last one decides. Its text
  // width in the combo's font gets 24 pixels added.
  EXPECT_EQ(combo.view()->minimumWidth(), QFontMetrics(combo.font()).horizontalAdvance(wide) + 24);
}

} // namespace
