// List-shaped fields: reference combos as entries of 4128, combos whose lines
// carry codes, note columns with their end marks and integer pairs.

#include "persistence/uPoleBunek.h"
#include "persistence/uPoleMrizek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/persistence/FieldTest.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"

#include <QSignalSpy>

#include <limits>

namespace {

constexpr int kRefs = kItemReferencesIdent;
constexpr int kNotes = kRowNotesIdent;
constexpr int kPairs = kMiningMunicipalitiesIdent;
constexpr int kA = 1;
constexpr int kB = 2;

// The document has two named sections. Items are made in the first unless a test says otherwise,
// so an item of the second is shown with its section in front of the name.
class ListFields : public FieldTest {
protected:
  void SetUp() override {
    FieldTest::SetUp();
    Document.NamedSections({{kA, QStringLiteral("A")}, {kB, QStringLiteral("B")}});
  }
  struct TItem {
    int Position;
    int Id;
  };
  // Gives both numbers because they are used differently: a reference stores the Id of an item,
  // while the functions that fill a combo take the Position of the item whose window is open.
  TItem Item(int kind, const QString &name, int section = kA) {
    TTableBuilder t = doc.Table(kind).Text(kItemNameIdent, name).Int(kItemSectionIdent, section);
    const int position = t.Write();
    return {position, t.Id()};
  }
};

// A reference survives store, load and the window's refill: the same line is
// selected again and the second store writes the same bytes.
TEST_F(ListFields, EveryKindOfReferenceComesBackSelectedAfterTheRefill) {
  const TItem self = Item(1090, QStringLiteral("Obecná položka"));
  const TItem building = Item(1000, QStringLiteral("Budova"));
  const TItem garage = Item(1006, QStringLiteral("Garáž"), kB);
  const TItem pond = Item(1020, QStringLiteral("Rybník"));
  using TFill = std::function<void(TComboBoxV &)>;
  const TFill general = [&](TComboBoxV &c) { FillGeneralItemReferenceCombo(c, self.Position); };
  const TFill land = [&](TComboBoxV &c) { FillBuildingLandReferenceCombo(c, pond.Position); };
  // The reference is one number for several things: the Id of an item, a section turned into a
  // number by SectionIDToRef, -1 for none and -10 for no land. The last two are both shown as
  // "...", so only the value tells them apart.
  const struct {
    const char *Name;
    TFill Fill;
    int Reference;
    QString Shown;
  } cases[] = {
      {"item", general, building.Id, QStringLiteral("Budova")},
      {"item of another section", general, garage.Id, QStringLiteral("[Oddíl \"B\"] Garáž")},
      {"section", general, SectionIDToRef(kB), QStringLiteral("[Oddíl \"B\"]")},
      {"none", general, -1, QStringLiteral("...")},
      {"no land", land, -10, QStringLiteral("...")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TComboBoxV window;
    // The value is set before the lines exist; the fill then selects the line that carries it.
    window.Value = c.Reference;
    c.Fill(window);
    ASSERT_EQ(window.currentText(), c.Shown);
    const QByteArray first = Store([&](TVAIOEngine &e) { WriteValueCombos(e, kRefs, &window); });
    EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 0, 0), c.Reference);
    EXPECT_EQ(Engine().ReadText(kRefs, QString(), 0, 0), c.Shown);

    TComboBoxV fresh;
    QSignalSpy changes(&fresh, &QComboBox::currentIndexChanged);
    // At this point the combo has no lines yet. The read leaves the reference in Value, and the
    // fill below finds its line, so the order is read first and fill afterwards.
    ReadValueCombos(Engine(), kRefs, &fresh);
    EXPECT_EQ(fresh.Value, c.Reference);
    c.Fill(fresh);
    EXPECT_EQ(fresh.currentText(), c.Shown);
    // Neither the read nor the fill may announce a change of the line, since a window would take
    // it for a choice made by the user.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteValueCombos(e, kRefs, &fresh); }), first);
  }
}

TEST_F(ListFields, ValueCombosStoreTheirValueTruncatedTowardZero) {
  TComboBoxV first, second, third;
  first.setEditable(true);
  first.setEditText(QStringLiteral("T"));
  first.Value = 12.9;
  second.Value = -3.7;
  third.Value = std::numeric_limits<double>::quiet_NaN();
  Store([&](TVAIOEngine &e) { WriteValueCombos(e, kRefs, &first, &second, &third); });
  // The arguments after the entry are the fallback, the column and the row. Row -1 holds the
  // counts, and column 0 of it the number of rows, here one for each combo.
  EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 0, -1), 3);
  EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 2, -1), 0);
  EXPECT_EQ(Engine().ReadText(kRefs, QString(), 0, 0), QStringLiteral("T"));
  EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 0, 0), 12);
  // Cut toward zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would give -4.
  EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 0, 1), -3);
  EXPECT_EQ(Engine().ReadInteger(kRefs, 0, 0, 2), -1) << "no number is no reference";
}

TEST_F(ListFields, CombosWithoutAnEntryKeepTheirTextAndValue) {
  // A list with a count of 1 and its only row. The second combo would be row 1, which is not below
  // the count, so it is left alone.
  TTableBuilder t = doc.Table(1000).Int(kRefs, 1, 0, -1).Text(kRefs, QStringLiteral("Dům"), 0, 0).Int(kRefs, 5, 0, 0);
  OpenBuilt(t);
  TComboBoxV first, second;
  second.setEditable(true);
  second.setEditText(QStringLiteral("beze změny"));
  second.Value = 8;
  ReadValueCombos(Engine(), kRefs, &first, &second);
  EXPECT_EQ(first.Value, 5);
  EXPECT_EQ(second.currentText(), QStringLiteral("beze změny"));
  EXPECT_EQ(second.Value, 8);
}

TEST_F(ListFields, AValueComboRowGrowsTheListAndIsReadOnlyWhenPresent) {
  TComboBoxV own, fromUnit;
  own.Value = 3;
  fromUnit.setEditable(true);
  fromUnit.setEditText(QStringLiteral("Funkční celek"));
  fromUnit.Value = 44;
  // Row 1 is written into an empty list, so the count becomes 2 although row 0 has not been
  // written.
  Store([&](TVAIOEngine &e) { WriteValueComboRow(e, kRefs, fromUnit, 1); });
  EXPECT_EQ(Engine().ReadInteger(kRefs, -1, 0, -1), 2);
  EXPECT_EQ(Engine().ReadInteger(kRefs, -1, 1, -1), -1) << "the other counts are not touched";
  // Row 0 needs a count of only 1. The count is raised when a row needs it but not lowered, or row
  // 1 would be lost.
  WriteValueComboRow(Engine(), kRefs, own, 0);
  EXPECT_EQ(Engine().ReadInteger(kRefs, -1, 0, -1), 2);

  TComboBoxV fresh;
  fresh.setEditable(true);
  ReadValueComboRow(Engine(), kRefs, fresh, 1);
  EXPECT_EQ(fresh.currentText(), QStringLiteral("Funkční celek"));
  EXPECT_EQ(fresh.Value, 44);
  TComboBoxV beyond;
  beyond.Value = 9;
  // Row 2 is not below the count of 2, so the combo keeps its 9.
  ReadValueComboRow(Engine(), kRefs, beyond, 2);
  EXPECT_EQ(beyond.Value, 9);
}

TEST_F(ListFields, TheCodeValueOfASelectedLine) {
  // A code of zero or more is the value itself; a negative one stands for thousandths with the
  // sign turned, so -250 gives 0.25. The smallest int cannot be negated as an int, so the step to
  // double has to come first: 2147483.648.
  const struct {
    int Object;
    double Expected;
  } cases[] = {{7, 7}, {0, 0}, {-250, 0.25}, {-1500, 1.5}, {std::numeric_limits<int>::min(), 2147483.648}};
  for (const auto &c : cases) {
    TComboBoxV combo;
    combo.AddObject(QStringLiteral("první"), 1);
    combo.AddObject(QStringLiteral("kód"), c.Object);
    combo.setCurrentIndex(-1);
    // Also the value of a line with the code 0, so the result alone does not tell whether a line
    // is selected.
    EXPECT_EQ(ComboSelectedCodeValue(combo), 0) << "nothing selected";
    combo.setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(ComboSelectedCodeValue(combo), c.Expected) << c.Object;
  }
}

TEST_F(ListFields, ACodeValueComboKeepsTextAndIndexAndGivesTheValueOnlyWhenAsked) {
  const auto lines = [](TComboBoxV &c) {
    c.AddObject(QStringLiteral("bez kódu"), 0);
    c.AddObject(QStringLiteral("1950 bytový dům"), 1950);
    c.AddObject(QStringLiteral("poloviční"), -500);
  };
  TComboBoxV combo;
  lines(combo);
  combo.setCurrentIndex(2);
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteCodeValueCombo(e, kBuildingTypeIdent, combo); });
  // Index 2 carries the code -500, and what is stored with it is the value 0.5, not the code.
  EXPECT_EQ(Engine().ReadDouble(kBuildingTypeIdent, 0), 0.5);

  TComboBoxV fresh;
  lines(fresh);
  fresh.Value = 7;
  ReadCodeValueCombo(Engine(), kBuildingTypeIdent, fresh);
  EXPECT_EQ(fresh.currentIndex(), 2);
  EXPECT_EQ(fresh.Value, 7) << "only the flats read the value back";
  // The last argument asks for the value too; the -1 before it is the index to use when the field
  // is missing.
  ReadCodeValueCombo(Engine(), kBuildingTypeIdent, fresh, -1, true);
  EXPECT_EQ(fresh.Value, 0.5);
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteCodeValueCombo(e, kBuildingTypeIdent, fresh); }), first);

  // An index the lines do not have selects none; a missing field gives the default.
  TTableBuilder t = doc.Table(1011).Int(kBuildingTypeIdent, 9);
  OpenBuilt(t);
  ReadCodeValueCombo(Engine(), kBuildingTypeIdent, fresh);
  EXPECT_EQ(fresh.currentIndex(), -1);
  // This entry is not in the table, so the given default 1 becomes the index.
  ReadCodeValueCombo(Engine(), kKiIdent, fresh, 1);
  EXPECT_EQ(fresh.currentIndex(), 1);
}

TEST_F(ListFields, NoteColumnsShareAFieldAndEndAtTheirMarks) {
  const TPolePoznamky five{{QStringLiteral("ZC dle obce"), 1250},
                           {QStringLiteral(""), 0},
                           {QStringLiteral("úprava č. 3"), -2.5},
                           {QStringLiteral("x"), 1},
                           {QStringLiteral("poslední"), 99.99}};
  const TPolePoznamky three{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}};
  // The two columns differ in length but share one count of rows, which must be the larger one: 5,
  // not 3. The end of the shorter column is therefore told by a mark of its own.
  const QByteArray first = Store([&](TVAIOEngine &e) {
    WriteCellColumn(e, kNotes, 0, three);
    WriteCellColumn(e, kNotes, 1, five);
  });
  EXPECT_EQ(Engine().ReadInteger(kNotes, 0, 0, -1), 5);
  EXPECT_EQ(Engine().ReadInteger(kNotes, 0, 1, -1), 2);
  // The mark of column 1 is a single zero byte as the text of row 5, right behind the five notes
  // in rows 0 to 4.
  EXPECT_EQ(Engine().ReadString(kNotes, QByteArray(), 1, 5), QByteArray(1, '\0'));
  // Column -1 holds the number of the row itself: row 4 reads 4.
  EXPECT_EQ(Engine().ReadInteger(kNotes, -1, -1, 4), 4);

  // Longer than the stored column and full of old notes, so that the rows behind the mark show
  // whether they are cleared or left.
  TPolePoznamky seven(7, TPoznamka{QStringLiteral("stará"), 8});
  ReadCellColumn(Engine(), kNotes, 1, seven);
  EXPECT_EQ(seven.mid(0, 5), five);
  EXPECT_EQ(seven[5], TPoznamka());
  EXPECT_EQ(seven[6], TPoznamka());
  TPolePoznamky col0(5);
  ReadCellColumn(Engine(), kNotes, 0, col0);
  EXPECT_EQ(col0.mid(0, 3), three);
  EXPECT_EQ(col0[3], TPoznamka()) << "column 0 ends at its own mark";

  TPolePoznamky back(5);
  ReadCellColumn(Engine(), kNotes, 1, back);
  EXPECT_EQ(Store([&](TVAIOEngine &e) {
              // Only the three real notes are written back. With the two cleared rows included,
              // the mark would move from row 3 to row 5 and the bytes would differ.
              WriteCellColumn(e, kNotes, 0, col0.mid(0, 3));
              WriteCellColumn(e, kNotes, 1, back);
            }),
            first);
}

TEST_F(ListFields, AShorterNoteColumnKeepsTheCountsAndEndsAtItsNewMark) {
  Store([&](TVAIOEngine &e) { WriteCellColumn(e, kNotes, 0, TPolePoznamky(4, {QStringLiteral("n"), 1})); });
  WriteCellColumn(Engine(), kNotes, 0, {{QStringLiteral("jen jedna"), 2}});
  EXPECT_EQ(Engine().ReadInteger(kNotes, 0, 0, -1), 4) << "never lowered";
  TPolePoznamky notes(4);
  // The count still says 4 but the mark is now in row 1, so the reader has to go by the mark and
  // clear the other three rows.
  ReadCellColumn(Engine(), kNotes, 0, notes);
  EXPECT_EQ(notes, (TPolePoznamky{{QStringLiteral("jen jedna"), 2}, {}, {}, {}}));
}

TEST_F(ListFields, ANoteColumnNeverWrittenReadsEmptyAndOneWithoutItsMarkIsRefused) {
  TTableBuilder none = doc.Table(1016).Text(kItemNameIdent, QStringLiteral("Pozemek"));
  OpenBuilt(none);
  TPolePoznamky notes(3, TPoznamka{QStringLiteral("stará"), 1});
  ReadCellColumn(Engine(), kNotes, 0, notes);
  // A field that is missing altogether is an empty column and not damage: the old notes are
  // cleared.
  EXPECT_EQ(notes, TPolePoznamky(3));

  // Two rows in one column, both filled, but no mark behind them in row 2.
  TTableBuilder cut = doc.Table(1016)
                          .Int(kNotes, 2, 0, -1)
                          .Int(kNotes, 1, 1, -1)
                          .Text(kNotes, QStringLiteral("a"), 0, 0)
                          .Double(kNotes, 1, 0, 0)
                          .Text(kNotes, QStringLiteral("b"), 0, 1)
                          .Double(kNotes, 2, 0, 1);
  OpenBuilt(cut);
  TPolePoznamky kept(2, TPoznamka{QStringLiteral("stará"), 1});
  ExpectDamaged([&] { ReadCellColumn(Engine(), kNotes, 0, kept); });
  // The column is checked to its end before the target is changed, so a refused read leaves all
  // the old notes and not a mixture.
  EXPECT_EQ(kept, TPolePoznamky(2, TPoznamka{QStringLiteral("stará"), 1}));
}

TEST_F(ListFields, IntegerPairsRoundTripAndAMissingHalfReadsMinusOne) {
  const TOddilyZUJ pairs{{1, 554782}, {2, 500011}, {7, -1}};
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteIntegerPairs(e, kPairs, pairs); });
  // Column 1 of the counts is the number of columns: two, one for each half of a pair.
  EXPECT_EQ(Engine().ReadInteger(kPairs, 0, 1, -1), 2);
  // Holds a pair beforehand to show that the read replaces the content and does not add to it.
  TOddilyZUJ back{{9, 9}};
  ReadIntegerPairs(Engine(), kPairs, back);
  EXPECT_EQ(back, pairs);
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteIntegerPairs(e, kPairs, back); }), first);

  // Two pairs with one half each: row 0 has only column 0 and row 1 only column 1. Each missing
  // half reads as -1, the same value a stored pair may hold, as in {7, -1} above.
  TTableBuilder t = doc.Table(1048).Int(kPairs, 2, 0, -1).Int(kPairs, 3, 0, 0).Int(kPairs, 4, 1, 1);
  OpenBuilt(t);
  ReadIntegerPairs(Engine(), kPairs, back);
  EXPECT_EQ(back, (TOddilyZUJ{{3, -1}, {-1, 4}}));
}

// The list-shaped fields refuse a count they cannot hold and keep what they had.
TEST_F(ListFields, DamagedCountsAreRefusedByEveryListReader) {
  const int huge = std::numeric_limits<int>::max();
  // Two negative counts and the largest int. A reader that took the last for a size would try to
  // make room for over two thousand million rows.
  for (const int count : {-1, -4096, huge}) {
    SCOPED_TRACE(count);
    TTableBuilder t = doc.Table(1000)
                          .Int(kRefs, count, 0, -1)
                          .Int(kNotes, count, 0, -1)
                          .Int(kNotes, 1, 1, -1)
                          .Int(kPairs, count, 0, -1);
    OpenBuilt(t);
    TComboBoxV combo;
    combo.Value = 5;
    ExpectDamaged([&] { ReadValueCombos(Engine(), kRefs, &combo); });
    // The old value is still there, so the count is checked before the first combo is filled.
    EXPECT_EQ(combo.Value, 5);
    TPolePoznamky notes(2, TPoznamka{QStringLiteral("stará"), 1});
    ExpectDamaged([&] { ReadCellColumn(Engine(), kNotes, 0, notes); });
    EXPECT_EQ(notes[1].Text, QStringLiteral("stará"));
    TOddilyZUJ pairs{{1, 2}};
    ExpectDamaged([&] { ReadIntegerPairs(Engine(), kPairs, pairs); });
    EXPECT_EQ(pairs.size(), 1);
    // A row is only compared with the count, so this reader has nothing to refuse.
    ReadValueComboRow(Engine(), kRefs, combo, 0);
    // With the huge count, row 0 is below it and counts as present, but it has no entry, so the
    // value becomes 0. With a negative count, row 0 is not below it and the 5 stays.
    EXPECT_EQ(combo.Value, count > 0 ? 0 : 5);
  }
}

} // namespace
