// Notes under the land tables: rows with the same reason share a mark, a
// reason written for another value is not printed, the labels go on past
// the ninth and past "z"; the base-price warning and the maximum deduction
// of the land adjustments.

#include "engine/land/uPoznamkyPozemku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

namespace {

// Checks how reasons stored with a plot become marks in its table and notes below it, then two
// separate land rules: the base-price warning and the largest allowed deduction. Plot stores the
// parcels and reasons, Mark asks for the mark of one row and fills List, and WriteFootnotes prints
// what List has gathered. List is shared by the calls within a test, so a row's label depends on
// which rows were asked before it. Output is compared through Taken, which is first called once to
// drop what earlier steps wrote.
constexpr int kParcels = kBuildingLandParcelTableIdent;
// Expected settings: kColumns goes with the heading and the notes, kParagraph with the empty
// paragraph that closes the list.
const QByteArray kColumns = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kParagraph = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

// RowId is the id stored in the parcel table, which may differ from the row's position. Value is
// the number the reason was written for; a cell showing another number gets no mark.
struct TReason {
  int RowId;
  const char *Text;
  double Value;
};

class LandFootnotesTest : public LandReportTest {
protected:
  LandFootnotesTest() : LandReportTest(QStringLiteral("LANDNOTES")) {}

  // A plot with Rows parcel rows (ids 1 .. Rows unless RowIds say otherwise)
  // and the reasons stored for its rows in column Column.
  void Plot(int Rows, const std::vector<TReason> &Reasons, const std::vector<int> &RowIds = {}, int Column = 0) {
    Item(1016, QStringLiteral("Zahrada"), [&](TTableBuilder &t) {
      // The stored count is one more than the parcels because they start at row 1; three parcels
      // give 4.
      t.Int(kParcels, Rows + 1, 0, -1);
      // Ids go into column -1. When RowIds is given it needs at least Rows entries, since the
      // indexing is unchecked.
      for (int r = 1; r <= Rows; ++r)
        t.Int(kParcels, RowIds.empty() ? r : RowIds[size_t(r - 1)], -1, r);
      // Text and value share one cell, addressed by column and row id, so both are found with the
      // same key.
      for (const TReason &reason : Reasons)
        t.Text(kRowNotesIdent, QString::fromUtf8(reason.Text), Column, reason.RowId)
            .Double(kRowNotesIdent, reason.Value, Column, reason.RowId);
    });
  }
  QString Mark(int Row, double Value, QChar First = QLatin1Char('a'), int Column = 0) {
    // Starting from a non-empty text proves that a row without a note has its mark cleared and not
    // merely left alone.
    QString mark = QStringLiteral("stale");
    FootnoteForAdjustedCell(kParcels, List, Row, Value, First, Column, mark);
    return mark;
  }

  TSeznamPoznamky List;
};

} // namespace

TEST_F(LandFootnotesTest, RowsWithTheSameReasonShareAMark) {
  // Rows 1 and 3 carry different values, so the sharing goes by text alone; row 2 has no reason
  // and uses up no label.
  Plot(3, {{1, "ZC podle cenové mapy", 500}, {3, "ZC podle cenové mapy", 420}});
  EXPECT_EQ(Mark(1, 500), QStringLiteral("{H a)}"));
  EXPECT_EQ(Mark(2, 300), QString());
  EXPECT_EQ(Mark(3, 420), QStringLiteral("{H a)}"));
  ASSERT_EQ(List.size(), 1);
  EXPECT_EQ(List[0], (TPoznamkaTabulky{QStringLiteral("a"), QStringLiteral("ZC podle cenové mapy")}));

  Taken();
  WriteFootnotes(List, QStringLiteral("Poznámky"), false);
  // In the table the mark has a space before the label, "{H a)}"; in the printed list it has none,
  // "{Ha)}".
  EXPECT_EQ(
      Taken(),
      RenderMarkup({{"Poznámky", kColumns}, {"", {}}, {"{Ha)} ZC podle cenové mapy", kColumns}, {"", kParagraph}}));
}

TEST_F(LandFootnotesTest, AReasonIsPrintedOnlyForTheValueItWasWrittenFor) {
  Plot(2, {{1, "odvozeno", 500}, {2, "jiný důvod", 7}});
  EXPECT_EQ(Mark(1, 450), QString()) << "written for 500";
  EXPECT_EQ(Mark(1, 500 + 5e-7), QStringLiteral("{H a)}")) << "below the tolerance";
  EXPECT_EQ(Mark(2, 0), QString()) << "a value of 0 has no note";
  EXPECT_EQ(List.size(), 1);
  // The label comes from the position in List, not from the marks already given with this first
  // character: one note is present, so the next is number 2 even though the first was "a".
  EXPECT_EQ(Mark(2, 7, QLatin1Char('1')), QStringLiteral("{H 2)}")) << "the second note of the list";
}

TEST_F(LandFootnotesTest, AValueStoredWithoutTextMakesAnEmptyNote) {
  Plot(1, {});
  EXPECT_EQ(Mark(1, 5), QString()) << "nothing stored reads as 0";
  // The new item replaces the one Mark reads. Its value of 5 matches although no text was stored,
  // so a note with an empty text is added.
  Item(1016, QStringLiteral("Louka"),
       [](TTableBuilder &t) { t.Int(kParcels, 2, 0, -1).Double(kRowNotesIdent, 5, 0, 1); });
  EXPECT_EQ(Mark(1, 5), QStringLiteral("{H a)}"));
  EXPECT_EQ(List[0].Text, QString());
}

// The notes are keyed by the row id of the table and by the column asked.
TEST_F(LandFootnotesTest, TheRowIdAndTheColumnKeyTheNote) {
  // Row 1 has id 9 and row 2 has id 4; the reason sits under id 9 in column 1, so only row 1 asked
  // in column 1 finds it.
  Plot(2, {{9, "posunutý řádek", 100}}, {9, 4}, 1);
  EXPECT_EQ(Mark(1, 100, QLatin1Char('a'), 0), QString());
  EXPECT_EQ(Mark(1, 100, QLatin1Char('a'), 1), QStringLiteral("{H a)}"));
  EXPECT_EQ(Mark(2, 100, QLatin1Char('a'), 1), QString());
}

// Labels counted on from the first mark's character code would give ":"
// after "9" and "{" after "z", and "{" opens a mark of the report markup.
TEST_F(LandFootnotesTest, LabelsGoOnPastTheNinthAndPastZ) {
  // Index counts from 0. Letters run on like spreadsheet columns: 26 single and 676 double labels
  // put "zz" at 701 and "aaa" at 702. A later first letter shifts the count, so "c" with 24 is 2 +
  // 24 = 26, "aa". A first mark that is neither digit nor letter falls back to numbers from 1, so
  // "*" with 3 gives "4".
  const struct {
    char First;
    int Index;
    const char *Label;
  } cases[] = {
      {'1', 0, "1"},   {'1', 8, "9"},   {'1', 9, "10"},  {'1', 10, "11"},  {'1', 99, "100"},
      {'0', 10, "10"}, {'a', 0, "a"},   {'a', 1, "b"},   {'a', 25, "z"},   {'a', 26, "aa"},
      {'a', 27, "ab"}, {'a', 51, "az"}, {'a', 52, "ba"}, {'a', 701, "zz"}, {'a', 702, "aaa"},
      {'c', 23, "z"},  {'c', 24, "aa"}, {'A', 26, "AA"}, {'*', 3, "4"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FootnoteLabel(QLatin1Char(c.First), c.Index), QString::fromLatin1(c.Label)) << c.First << " " << c.Index;
}

TEST_F(LandFootnotesTest, TheTenthNoteKeepsTheMarkupWhole) {
  std::vector<TReason> reasons;
  // The texts must differ, or rows would share a note and the list would never reach the tenth.
  static const char *texts[] = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11"};
  for (int r = 1; r <= 11; ++r)
    reasons.push_back({r, texts[r - 1], double(r)});
  Plot(11, reasons);
  for (int r = 1; r <= 11; ++r)
    EXPECT_EQ(Mark(r, r, QLatin1Char('1')), QStringLiteral("{H %1)}").arg(r));
  Taken();
  WriteFootnotes(List, QStringLiteral("Poznámky"), false);
  const QByteArray written = Taken();
  EXPECT_TRUE(written.contains(RenderMarkup({{"{H10)} r10", kColumns}, {"{H11)} r11", kColumns}})));
  EXPECT_FALSE(written.contains(":)")) << written.constData();
}

TEST_F(LandFootnotesTest, ReasonTextsTheCallerHas) {
  QString mark = QStringLiteral("stale");
  // Here the caller passes the text, and the two numbers must agree for a mark to be given.
  FootnoteForReasonText(List, QStringLiteral("úprava podle tabulky"), QLatin1Char('a'), 5, 5, mark);
  EXPECT_EQ(mark, QStringLiteral("{Ha)}"));
  FootnoteForReasonText(List, QStringLiteral("jiná"), QLatin1Char('a'), 5, 5, mark);
  EXPECT_EQ(mark, QStringLiteral("{Hb)}"));
  // A known text gets its old mark back even with other numbers.
  FootnoteForReasonText(List, QStringLiteral("úprava podle tabulky"), QLatin1Char('a'), 3, 3, mark);
  EXPECT_EQ(mark, QStringLiteral("{Ha)}"));
  // Unlike a stored value without text, an empty text passed in gives no mark and adds no note.
  FootnoteForReasonText(List, QString(), QLatin1Char('a'), 5, 5, mark);
  EXPECT_EQ(mark, QString());
  // 5 against 6 clears the mark, and the new text must not enter List, which stays at two notes.
  FootnoteForReasonText(List, QStringLiteral("nová"), QLatin1Char('a'), 5, 6, mark);
  EXPECT_EQ(mark, QString());
  EXPECT_EQ(List.size(), 2);
  ClearFootnotes(List);
  EXPECT_TRUE(List.isEmpty());
}

TEST_F(LandFootnotesTest, SpacedNotesAndAnEmptyList) {
  // An empty list writes nothing at all, not even the heading.
  WriteFootnotes(List, QStringLiteral("Poznámky"), true);
  EXPECT_TRUE(Taken().isEmpty());
  // The last argument adds a blank line after each note. Markup inside the heading or a note is
  // kept as it is.
  List = {{QStringLiteral("1"), QStringLiteral("první")}, {QStringLiteral("2"), QStringLiteral("{Bdruhá}")}};
  WriteFootnotes(List, QStringLiteral("{UPoznámky}"), true);
  EXPECT_EQ(Taken(), RenderMarkup({{"{UPoznámky}", kColumns},
                                   {"", {}},
                                   {"{H1)} první", kColumns},
                                   {"", {}},
                                   {"{H2)} {Bdruhá}", kColumns},
                                   {"", {}},
                                   {"", kParagraph}}));
  // The row style must be back to normal after the notes, because it outlives the call.
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
}

TEST_F(LandFootnotesTest, BasePriceOfTheTerritory) {
  TScriptedUserInterface ui;
  const int item = Item(1016, QStringLiteral("Zahrada"));
  // A section price of 0 switches the check off. Bit 21 of the flags lowers the expected price to
  // 65 %: 500 x 0.65 = 325, so entering the full 500 then warns.
  const struct {
    const char *What;
    double SectionPrice;
    int Flags;
    double ZC;
    bool Warns;
  } cases[] = {
      {"no price of the territory", 0, 0, 450, false},
      {"equal", 500, 0, 500, false},
      {"within the tolerance", 500, 0, 500.0000005, false},
      {"another price", 500, 0, 450, true},
      {"isolated territory at 65 %", 500, 1 << 21, 325, false},
      {"isolated territory, the full price entered", 500, 1 << 21, 500, true},
  };
  for (const auto &c : cases) {
    // One ui serves all cases, so messages of the previous case would spoil the count.
    ui.Messages.clear();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.ZCStavebnich = c.SectionPrice;
      s.PriznakyKU = c.Flags;
    });
    CheckBuildingPlotBasePrice(item, c.ZC, CurrentSection());
    ASSERT_EQ(ui.Messages.size(), c.Warns ? 1 : 0) << c.What;
    if (c.Warns) {
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
      EXPECT_TRUE(ui.Messages[0].Text.endsWith(
          T("~Kč/m2 je chybná hodnota pro ZC stavebních pozemků (neodpovídá zvolenému k.ú. a cenovému předpisu) !")))
          << ui.Messages[0].Text.toStdString();
      EXPECT_TRUE(ui.Messages[0].Text.contains(FormatMoney(2, c.ZC))) << c.What;
    }
  }
}

TEST_F(LandFootnotesTest, MaximumDeduction) {
  // Under 387/2011 the number and the kind of territory decide, and a percentage in the text is
  // ignored. "nezastavěném" contains "zastavěném", and the larger deduction wins when both are
  // named. Under 3/2008 the number before the first "%" counts, so "do 40% a dále 10 %" gives -40.
  // With no usable number, including one too large for a 32-bit int, the result is -100, the whole
  // price.
  const struct {
    int Decree;
    const char *Number;
    const char *Text;
    double Expected;
  } cases[] = {
      {kDecree387of2011, "3.4", "pozemek v zastavěném území obce", -45},
      {kDecree387of2011, "3.4", "pozemek v nezastavěném území", -65},
      {kDecree387of2011, "3.5", "v zastavěném území", -55},
      {kDecree387of2011, "3.5", "v nezastavěném území", -75},
      {kDecree387of2011, "3.5", "v zastavěném i v nezastavěném území", -75},
      {kDecree387of2011, "3.4", "srážka do 35 %", -100},
      {kDecree387of2011, "3.6", "v zastavěném území", -100},
      {kDecree3of2008, "3.4", "srážka maximálně do 35 %", -35},
      {kDecree3of2008, "3.4", "do 40% a dále 10 %", -40},
      {kDecree3of2008, "", "úprava 12 % -", -12},
      {kDecree3of2008, "3.4", "bez omezení", -100},
      {kDecree3of2008, "3.4", "% bez čísla", -100},
      {kDecree3of2008, "3.4", "úprava %", -100},
      {kDecree3of2008, "3.4", "úprava 99999999999 %", -100},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(
        MaximumLandDeductionPercent(QString::fromUtf8(c.Number), QString::fromUtf8(c.Text), CurrentSection()),
        c.Expected)
        << c.Decree << " " << c.Text;
  }
}
