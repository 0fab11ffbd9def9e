// Where the values of each record kind go: the forms of the fields, the
// grids, the text values, and the kinds with steps of their own.

#include "convert/uSpolecne.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/convert/ConvertedDocument.h"
#include "tests/support/TableEntries.h"

namespace {

using Zaznamy314 = ConvertedDocument;

// Expands a stored text value, so that a test can compare the text itself and not depend on the
// exact compressed bytes.
QByteArray Inflated(const QByteArray &Packed) {
  QByteArray text;
  DecompressText(Packed, text);
  return text;
}

// A building with a value in every form its layout has.
TLegacyRecord Building(int Kind) {
  // Sample record shared by the tests of kinds 1000 and 1001. Nearly every field has a value of
  // its own, so one read from a neighbour's offset shows up as a wrong number.
  TLegacyRecord r(Kind, QStringLiteral("Výrobní hala"));
  // A text with room 64 followed by an integer and a Double: 151 + 65 = 216 and 216 + 4 = 220. The
  // text and both numbers end up under one id.
  r.Short(151, QStringLiteral("1950 obytná")).Int(216, 3).Double(220, 1950);
  r.Short(228, QStringLiteral("zděná")).Int(293, 1).Double(297, 2.5);
  // Floor grids: legacy row 0 becomes grid row 1.
  r.Cell(305, 64, QStringLiteral("1.NP"), 0).Cell(305 + 73, 255, QStringLiteral("10*12"), 120);
  r.Cell(305 + 337, 16, QStringLiteral("120"), 120);
  // Row 31 is the last of the floor grid: 305 + 32 × 362 = 11889, exactly where the second grid
  // begins.
  r.Cell(305 + 31 * 362, 64, QStringLiteral("poslední"), 0);
  r.Cell(11889 + 362, 64, QStringLiteral("2.NP"), 0).Cell(11889 + 362 + 73, 255, QStringLiteral("8*10"), 80);
  r.Cell(23473, 255, QStringLiteral("3.2"), 3.2).Cell(23762, 255, QStringLiteral("150"), 150);
  r.Cell(24051, 16, QStringLiteral("1.05"), 1.05).Cell(24076, 16, QStringLiteral("0.9"), 0.9);
  r.Cell(24101, 16, QStringLiteral("2.1"), 2.1).Cell(24126, 16, QStringLiteral("0.8"), 0.8);
  r.Cell(24151, 16, QStringLiteral("30"), 30).Cell(24176, 16, QStringLiteral("50"), 50);
  // The 7 checks that a flag byte counts as set when it is not zero, not only when it is 1.
  r.Byte(24201, 1).Byte(24202, 0).Byte(24203, 7).Cell(24204, 16, QStringLiteral("1/2"), 0.5).Byte(24229, 1);
  // Element table: two elements in use (count 3).
  r.Double(24230 + 65, 3);
  r.Cell(24230 + 895, 64, QStringLiteral("Základy"), 1).Cell(24230 + 895 + 73, 128, QStringLiteral("0.06"), 0.06);
  r.Cell(24230 + 895 + 210, 128, QStringLiteral("10"), 10).Cell(24230 + 895 + 621, 128, QStringLiteral("5"), 5);
  // Element columns begin at 0 and 73 and then every 137 bytes: 210, 347, 484 and 621. So 484 is
  // column 4 and 621 column 5.
  r.Cell(24230 + 2 * 895, 64, QStringLiteral("Zdivo"), 2).Cell(24230 + 2 * 895 + 484, 128, QStringLiteral("20"), 20);
  // A row past the count is not taken.
  r.Cell(24230 + 3 * 895, 64, QStringLiteral("navíc"), 3);
  // Share table: count 4, rows 1 and 3 in use, row 2 empty.
  r.Double(60030 + 65, 4);
  r.Cell(60030 + 758, 64, QStringLiteral("Základy"), 1).Cell(60030 + 758 + 73, 128, QStringLiteral("6"), 6);
  r.Cell(60030 + 758 + 484, 128, QStringLiteral("10"), 10);
  // In use but beyond a gap, since row 2 stays empty. This is the row that separates counting the
  // used rows from copying them.
  r.Cell(60030 + 3 * 758, 64, QStringLiteral("Zdivo:Zdivo"), 2);
  r.Block(90350, QByteArray("K4 popis"));
  QByteArray packed;
  // Encoded to code page 1250 before compression, because the stored text is expected in that
  // encoding when it is expanded again.
  CompressText(ToCp1250(QStringLiteral("Popis haly, žlutý kůň")), packed);
  r.Bytes(123149, packed);
  r.Byte(155948, 1);
  return r;
}

// Follows each value of the sample building to its id. Cell gives text and number joined by a bar,
// so 1.05|1.05 means that both halves arrived.
TEST_F(Zaznamy314, ABuildingsFieldsTakeTheirFormsAndIds) {
  ConvertOne(Building(1000));
  EXPECT_EQ(FromCp1250(Text(kItemNameIdent)), QStringLiteral("Výrobní hala"));
  // One id carries the text, the integer and the Double of the same field; the three reads must
  // not disturb one another.
  EXPECT_EQ(FromCp1250(Text(4099)), QStringLiteral("1950 obytná"));
  EXPECT_EQ(Engine.ReadInteger(4099, 0), 3);
  EXPECT_EQ(Engine.ReadDouble(4099, 0), 1950);
  EXPECT_EQ(Engine.ReadInteger(4098, 0), 1);
  EXPECT_EQ(Engine.ReadDouble(4098, 0), 2.5);
  EXPECT_EQ(Cell(4102, 0, 0), QStringLiteral("3.2|3.2"));
  EXPECT_EQ(Cell(4103, 0, 0), QStringLiteral("150|150"));
  const struct {
    int Ident;
    const char *Cell;
  } cells[] = {{4104, "1.05|1.05"}, {4105, "0.9|0.9"}, {4106, "2.1|2.1"}, {4107, "0.8|0.8"},
               {4108, "30|30"},     {4109, "50|50"},   {4110, "1/2|0.5"}};
  for (const auto &c : cells)
    EXPECT_EQ(Cell(c.Ident, 0, 0), QString::fromUtf8(c.Cell)) << c.Ident;
  // The default passed to each read is the opposite of the expected flag, so a value that was
  // never stored fails instead of passing by luck.
  EXPECT_TRUE(Engine.ReadBoolean(4115, false));
  EXPECT_FALSE(Engine.ReadBoolean(4113, true));
  EXPECT_TRUE(Engine.ReadBoolean(4114, false));
  EXPECT_TRUE(Engine.ReadBoolean(4116, false));
  EXPECT_TRUE(Engine.ReadBoolean(4117, false));

  // Floor grids.
  for (const int id : {4100, 4101}) {
    // Size of a grid: entry 0 holds the rows and entry 1 the columns. The 32 here leaves out the
    // caption row, so the data run from row 1 to row 32.
    EXPECT_EQ(Engine.ReadInteger(id, 0, 0, -1), 32);
    EXPECT_EQ(Engine.ReadInteger(id, 0, 1, -1), 3);
    EXPECT_EQ(FromCp1250(Text(id, 0, 0)), QStringLiteral("Popis podlaží"));
    EXPECT_EQ(FromCp1250(Text(id, 1, 0)), QStringLiteral("Matematický výraz"));
    EXPECT_EQ(FromCp1250(Text(id, 2, 0)), QStringLiteral("Výsledná hodnota"));
  }
  EXPECT_EQ(Cell(4100, 0, 1), QStringLiteral("1.NP|0"));
  EXPECT_EQ(Cell(4100, 1, 1), QStringLiteral("10*12|120"));
  EXPECT_EQ(Cell(4100, 2, 1), QStringLiteral("120|120"));
  // Legacy row 31 moved down by one, behind the captions.
  EXPECT_EQ(Cell(4100, 0, 32), QStringLiteral("poslední|0"));
  EXPECT_EQ(Cell(4101, 0, 2), QStringLiteral("2.NP|0"));
  EXPECT_EQ(Cell(4101, 1, 2), QStringLiteral("8*10|80"));

  // Element grid: rows 1 to count - 1.
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), 3);
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 1, -1), 6);
  const char *captions[] = {"Konstrukce", "Podíly", "Pod", "Std", "Nad", "Chybí"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(FromCp1250(Text(4118, c, 0)), QString::fromUtf8(captions[c]));
  EXPECT_EQ(Cell(4118, 0, 1), QStringLiteral("Základy|1"));
  EXPECT_EQ(Cell(4118, 1, 1), QStringLiteral("0.06|0.06"));
  EXPECT_EQ(Cell(4118, 2, 1), QStringLiteral("10|10"));
  EXPECT_EQ(Cell(4118, 5, 1), QStringLiteral("5|5"));
  EXPECT_EQ(Cell(4118, 0, 2), QStringLiteral("Zdivo|2"));
  EXPECT_EQ(Cell(4118, 4, 2), QStringLiteral("20|20"));
  // The question mark stands for an entry that was not stored, as opposed to an empty text. Row 3
  // has a name in the record but lies past the count.
  EXPECT_EQ(Text(4118, 0, 3), QByteArray("?"));

  // Share grid: the rows in use are counted, the first of them written.
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 0, -1), 4);
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 1, -1), 5);
  // Rows 1 and 3 are in use, which gives 2. Rows 1 and 2 are then written, so row 2 arrives as an
  // empty cell and the text of row 3 is not stored.
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 2, -1), 2);
  EXPECT_EQ(Text(4119, 0, 0), QByteArray("?"));
  EXPECT_EQ(Cell(4119, 0, 1), QStringLiteral("Základy|1"));
  EXPECT_EQ(Cell(4119, 1, 1), QStringLiteral("6|6"));
  EXPECT_EQ(Cell(4119, 4, 1), QStringLiteral("10|10"));
  EXPECT_EQ(Cell(4119, 0, 2), QStringLiteral("|0"));
  EXPECT_EQ(Text(4119, 0, 3), QByteArray("?"));

  // Every text block becomes a compressed text value, a plain one too.
  const QByteArray k4 = Text(4112);
  // The block was put into the record uncompressed, so the marker shows that the conversion packed
  // it.
  EXPECT_TRUE(k4.startsWith(QByteArray(kCompressedTextMarker)));
  EXPECT_EQ(Inflated(k4), QByteArray("K4 popis"));
  EXPECT_EQ(FromCp1250(Inflated(Text(4111))), QStringLiteral("Popis haly, žlutý kůň"));
}

// Converts the same sample under both kinds and compares the whole tables, so a field handled for
// one kind only is found without listing the ids.
TEST_F(Zaznamy314, AHallHasTheLayoutOfABuilding) {
  ConvertOne(Building(1000));
  const QByteArray building = TableBytes(Engine, Engine.FindTableByTag(1000));
  ConvertOne(Building(1001));
  const QByteArray hall = TableBytes(Engine, Engine.FindTableByTag(1001));
  // Compared with == inside EXPECT_TRUE so that a failure lists the changed entries rather than
  // two long runs of raw bytes.
  EXPECT_TRUE(hall == building) << ChangedEntries(building, hall);
}

// A short text longer than its room, as a damaged length byte makes it,
// ends at its room and never reads into the next field.
TEST_F(Zaznamy314, AShortTextEndsAtItsRoom) {
  TLegacyRecord r(1013, QStringLiteral("Kůlna"));
  // The order matters: the length byte is overwritten with 200 after the text is in place. The
  // room of 16 ends at 151 + 17 = 168, where the Double 7 begins, so a longer read would run into
  // it.
  r.Short(151, QStringLiteral("1234567890123456")).Byte(151, 200).Double(168, 7);
  ConvertOne(r);
  EXPECT_EQ(Cell(4147, 0, 0), QStringLiteral("1234567890123456|7"));
}

// One or two fields of every kind with a plain layout, from the far end of
// the record where a wrong offset shows first.
TEST_F(Zaznamy314, EveryKindTakesItsFieldsFromTheirOffsets) {
  // Each case puts a single cell into an otherwise empty record and names the id where it must
  // appear.
  struct Case {
    int Kind;
    int Offset; // of a cell of 16
    int Ident;
  };
  // Several kinds share an id but not its offset: 4110 is read at 1116 for kind 1002 and at 12257
  // for kind 1003. A change to one layout must therefore not be copied to the others.
  const Case cases[] = {
      {1002, 1116, 4110},  {1002, 972, 4105},   {1003, 12257, 4110}, {1003, 12104, 4104}, {1004, 12164, 4110},
      {1004, 12011, 4104}, {1005, 12163, 4110}, {1006, 12136, 4109}, {1007, 519, 4110},   {1007, 343, 4140},
      {1008, 921, 4110},   {1008, 894, 4109},   {1009, 835, 4110},   {1009, 378, 4143},   {1011, 2135, 4110},
      {1011, 1981, 4104},  {1012, 288, 4157},   {1013, 253, 4110},   {1013, 226, 4160},   {1014, 228, 4110},
      {1014, 151, 4161},   {1015, 513, 4170},   {1015, 463, 4145},   {1016, 715, 4110},   {1016, 741, 4176},
      {1017, 11184, 4110}, {1018, 11225, 4110}, {1019, 465, 4110},   {1019, 151, 4142},   {1020, 1917, 4206},
      {1020, 1545, 4110},  {1021, 1697, 4203},  {1021, 1545, 4110},  {1022, 483, 4208},   {1022, 176, 4110},
      {1023, 358, 4110},   {1023, 508, 4107},   {1024, 383, 4110},   {1024, 458, 4107},   {1025, 52656, 4110},
      {1026, 267, 4110},   {1026, 342, 4107},   {1027, 365, 4110},   {1027, 440, 4107},   {1028, 69936, 4110},
      {1031, 11914, 4110}, {1032, 11914, 4110}, {1033, 465, 4110},   {1034, 323, 4110},   {1034, 221, 4219},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.Kind) + " at " + std::to_string(c.Offset));
    TLegacyRecord r(c.Kind, QStringLiteral("Položka %1").arg(c.Kind));
    // The text has a decimal comma and the number is stored separately. Both must arrive as they
    // are, which shows that the text is neither parsed again nor reformatted.
    r.Cell(c.Offset, 16, QStringLiteral("12,5"), 12.5);
    ConvertOne(r);
    EXPECT_EQ(FromCp1250(Text(kItemNameIdent)), QStringLiteral("Položka %1").arg(c.Kind));
    EXPECT_EQ(Cell(c.Ident, 0, 0), QStringLiteral("12,5|12.5"));
  }
}

// A share the record leaves empty is the whole, as a new item's window
// stores it: the report prices the item as it stands instead of at nothing
// with an empty share line. A share typed, zero too, stays as typed.
TEST_F(Zaznamy314, AnEmptyOwnershipShareBecomesTheWhole) {
  // The whole is filled in only when the text is blank and the number is zero. A typed 0 stays,
  // and so does an empty text with 0.25, where the number alone shows that a share was given.
  const struct Share {
    const char *Text;
    double Value;
    const char *Expected;
  } shares[] = {{"", 0, "1/1|1"}, {" ", 0, "1/1|1"}, {"0", 0, "0|0"}, {"1/2", 0.5, "1/2|0.5"}, {"", 0.25, "|0.25"}};
  const struct {
    int Kind;
    int Offset;
  } kinds[] = {{1000, 24204}, {1002, 1116},  {1003, 12257}, {1007, 519},   {1013, 253},
               {1016, 715},   {1019, 465},   {1020, 1545},  {1022, 176},   {1023, 358},
               {1025, 52656}, {1028, 69936}, {1031, 11914}, {1032, 11914}, {1034, 323}};
  // Runs each kind with each share, 15 × 5 combinations, since the rule has to hold wherever the
  // share sits in the record.
  for (const auto &k : kinds) {
    for (const Share &share : shares) {
      SCOPED_TRACE(std::to_string(k.Kind) + " \"" + share.Text + "\"");
      ConvertOne(
          TLegacyRecord(k.Kind, QStringLiteral("x")).Cell(k.Offset, 16, QString::fromUtf8(share.Text), share.Value));
      EXPECT_EQ(Cell(kOwnershipShareIdent, 0, 0), QString::fromUtf8(share.Expected));
    }
  }
}

// The text value of each kind sits at its own offset.
TEST_F(Zaznamy314, EveryKindTakesItsDescriptionFromItsOffset) {
  // For kind 1102 the offset 667 follows from its layout: 128 member integers of 4 bytes start at
  // 155, and 155 + 512 = 667.
  const struct {
    int Kind;
    int Offset;
  } cases[] = {{1000, 123149}, {1002, 1141},  {1003, 111202}, {1004, 111109}, {1005, 111109}, {1007, 544},
               {1008, 946},    {1009, 860},   {1010, 6646},   {1011, 101105}, {1012, 30633},  {1013, 278},
               {1014, 253},    {1015, 538},   {1016, 838},    {1017, 11210},  {1018, 11250},  {1019, 746},
               {1020, 38448},  {1021, 38203}, {1022, 508},    {1023, 533},    {1024, 508},    {1025, 52681},
               {1026, 437},    {1027, 490},   {1028, 69961},  {1031, 13599},  {1032, 15591},  {1033, 490},
               {1034, 348},    {1102, 667}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    ConvertOne(TLegacyRecord(c.Kind, QStringLiteral("x")).Block(c.Offset, "popis položky"));
    EXPECT_EQ(Inflated(Text(kItemDescriptionIdent)), QByteArray("popis položky"));
  }
}

// This kind has only a text for its type and no number behind it. The conversion stores -1 beside
// it, so that 0 is not taken for a real choice.
TEST_F(Zaznamy314, OutdoorWorksKeepTheirTypeAsATextAndMinusOne) {
  ConvertOne(TLegacyRecord(1008, QStringLiteral("Oplocení"))
                 .Short(151, QStringLiteral("plot drátěný"))
                 .Short(33745, QStringLiteral("30")));
  EXPECT_EQ(FromCp1250(Text(4136)), QStringLiteral("plot drátěný"));
  EXPECT_EQ(Engine.ReadInteger(4136, 0), -1);
  // A field stored as text alone; it is far into the record, at 33745, and gets no number.
  EXPECT_EQ(Text(4145), QByteArray("30"));
}

// The cell under 4232 has no source in the record, so its 0.00|0 must come from the conversion.
// The flag at 704 and the cell with room 32 right behind it are real fields and go to separate
// ids.
TEST_F(Zaznamy314, OtherLandGetsAnEmptyAdjustment) {
  ConvertOne(TLegacyRecord(1019, QStringLiteral("Zahrada")).Byte(704, 1).Cell(705, 32, QStringLiteral("15"), 15));
  EXPECT_EQ(Cell(4232, 0, 0), QStringLiteral("0.00|0"));
  EXPECT_TRUE(Engine.ReadBoolean(4124, false));
  EXPECT_EQ(Cell(4183, 0, 0), QStringLiteral("15|15"));
}

// A pond's flag and its number share one id.
TEST_F(Zaznamy314, APondsDrainsAndFlagsArrive) {
  TLegacyRecord r(1020, QStringLiteral("Rybník"));
  // The flag byte and the cell right after it go to the same id, 4188, one as a Boolean and the
  // other as text with a number. Neither may overwrite the other.
  r.Byte(1418, 1)
      .Cell(1419, 16, QStringLiteral("3"), 3)
      .Short(1872, QStringLiteral("II."))
      .Int(1905, 2)
      .Double(1909, 0.8);
  // Same drain grid as the one built by the upgrade: start 1967, rows of 285 bytes, captions in
  // row 0. Because the captions are already in the record, they are copied and not generated.
  r.Cell(1967, 16, QStringLiteral("Pol.\r\nčíslo"), 0).Cell(1967 + 285 + 25, 32, QStringLiteral("zemní stoka"), 0);
  r.Cell(1967 + 127 * 285 + 139, 64, QStringLiteral("12"), 12);
  ConvertOne(r);
  EXPECT_TRUE(Engine.ReadBoolean(4188, false));
  EXPECT_EQ(Cell(4188, 0, 0), QStringLiteral("3|3"));
  EXPECT_EQ(Engine.ReadInteger(4205, 0), 2);
  EXPECT_EQ(Engine.ReadDouble(4205, 0), 0.8);
  // All 128 legacy rows keep their numbers, with the captions counted among them, so the last row
  // is 127.
  EXPECT_EQ(Engine.ReadInteger(4190, 0, 0, -1), 128);
  EXPECT_EQ(Engine.ReadInteger(4190, 0, 1, -1), 4);
  EXPECT_EQ(Cell(4190, 0, 0), QStringLiteral("Pol.\r\nčíslo|0"));
  EXPECT_EQ(Cell(4190, 1, 1), QStringLiteral("zemní stoka|0"));
  EXPECT_EQ(Cell(4190, 3, 127), QStringLiteral("12|12"));
}

// The grids whose legacy row 0 holds the captions, by their columns.
TEST_F(Zaznamy314, LandAndPlantGridsKeepTheirRowsAndColumns) {
  // Rows is what the record holds and StoredRows what the grid must report. For land that is 32
  // against 200, so the grid is declared larger than the data copied into it.
  struct Case {
    int Kind, Ident, Start, RowSize, Rows, StoredRows;
    std::vector<std::pair<int, int>> Cells; // offset and length, by column
  };
  // Kind 1018 has no column for the cell at 173, so its last column, 5, is read from 198. For kind
  // 1017 the same offset is column 6.
  const Case cases[] = {
      {1017, 4180, 151, 344, 32, 200, {{0, 16}, {25, 64}, {98, 16}, {123, 16}, {148, 16}, {173, 16}, {198, 64}}},
      {1018, 4182, 151, 344, 32, 200, {{0, 16}, {25, 64}, {98, 16}, {123, 16}, {148, 16}, {198, 64}}},
      {1025,
       4210,
       151,
       410,
       128,
       200,
       {{0, 16}, {25, 16}, {50, 32}, {91, 64}, {164, 16}, {189, 16}, {214, 16}, {239, 64}, {312, 16}}},
      {1028,
       4211,
       151,
       545,
       128,
       200,
       {{0, 16}, {25, 128}, {162, 128}, {299, 16}, {324, 16}, {349, 16}, {374, 64}, {447, 16}}},
      {1010, 4150, 374, 196, 32, 32, {{0, 64}, {73, 16}, {98, 64}, {171, 16}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Kind);
    TLegacyRecord r(c.Kind, QStringLiteral("x"));
    // In kind 1010 legacy row 0 is already data, so all its rows move down by one to make space
    // for captions. The other grids keep their row numbers.
    const int first = c.Kind == 1010 ? 1 : 0;
    for (const int row : {0, 1, c.Rows - 1})
      for (size_t col = 0; col < c.Cells.size(); ++col)
        r.Cell(c.Start + row * c.RowSize + c.Cells[col].first, c.Cells[col].second,
               QStringLiteral("%1/%2").arg(row).arg(col), row * 100 + double(col));
    ConvertOne(r);
    EXPECT_EQ(Engine.ReadInteger(c.Ident, 0, 0, -1), c.StoredRows);
    EXPECT_EQ(Engine.ReadInteger(c.Ident, 0, 1, -1), int(c.Cells.size()));
    for (const int row : {0, 1, c.Rows - 1})
      for (size_t col = 0; col < c.Cells.size(); ++col)
        EXPECT_EQ(Cell(c.Ident, int(col), row + first),
                  QStringLiteral("%1/%2|%3").arg(row).arg(col).arg(row * 100 + col))
            << row << " " << col;
    // One column past the last must not exist, otherwise the column count and the cells written
    // would disagree.
    EXPECT_EQ(Text(c.Ident, int(c.Cells.size()), 1), QByteArray("?"));
  }
  // The works of a monument have captions of their own.
  OpenTag(1010);
  EXPECT_EQ(FromCp1250(Text(4150, 0, 0)), QStringLiteral("Dílo"));
  EXPECT_EQ(FromCp1250(Text(4150, 3, 0)), QStringLiteral("Cena"));
}

// A kind-1026 record whose byte at 266 is 0 and whose Double at 334 is 80
// gets 100 with the text 100.00; one with 80.5 keeps 80.5 and its text.
TEST_F(Zaznamy314, YoungVineGetsItsDeductionRaised) {
  // With the flag at 0, 20 is added as long as the sum stays within 100: 80 becomes 100, -3.25
  // becomes 16.75, and 80.5 is left alone. A flag of 1 or 2 also prevents the addition. The text
  // is rewritten with two decimals only when the number changes.
  const struct {
    std::uint8_t Flag;
    double Value;
    const char *Cell;
  } cases[] = {{0, 80, "100.00|100"}, {0, 80.5, "80,5 %|80.5"},  {0, 0, "20.00|20"},
               {1, 80, "80,5 %|80"},  {0, -3.25, "16.75|16.75"}, {2, 10, "80,5 %|10"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Value);
    TLegacyRecord r(1026, QStringLiteral("Vinice"));
    // The cell's Double lies at 317 + 17 = 334. The typed text deliberately differs from most of
    // the numbers, so it is clear whether it was kept or rewritten.
    r.Byte(266, c.Flag).Cell(317, 16, QStringLiteral("80,5 %"), c.Value);
    ConvertOne(r);
    EXPECT_EQ(Cell(4224, 5, 1), QString::fromUtf8(c.Cell));
  }
}

// Three kinds with one planting or parcel in loose fields become a grid of two rows, captions and
// data. The fields are scattered through the record, so each column is checked on its own.
TEST_F(Zaznamy314, VineHopsAndPriceMapGetOneRowGrids) {
  TLegacyRecord vine(1026, QStringLiteral("Vinice"));
  // Texts with room 32 followed by an integer: 367 + 33 = 400. The integer becomes the number of
  // the cell.
  vine.Short(367, QStringLiteral("1995")).Int(400, 4).Short(151, QStringLiteral("Ryzlink")).Int(184, 7);
  vine.Short(196, QStringLiteral("vysoké")).Int(229, 2).Cell(292, 16, QStringLiteral("12"), 12);
  vine.Cell(412, 16, QStringLiteral("5"), 5).Cell(241, 16, QStringLiteral("300"), 300);
  ConvertOne(vine);
  EXPECT_EQ(Engine.ReadInteger(4224, 0, 0, -1), 2);
  EXPECT_EQ(Engine.ReadInteger(4224, 0, 1, -1), 9);
  EXPECT_EQ(FromCp1250(Text(4224, 8, 0)), QStringLiteral("Měrné\r\njedn."));
  EXPECT_EQ(Cell(4224, 1, 1), QStringLiteral("1995|4"));
  EXPECT_EQ(Cell(4224, 2, 1), QStringLiteral("Ryzlink|7"));
  EXPECT_EQ(Cell(4224, 3, 1), QStringLiteral("vysoké|2"));
  EXPECT_EQ(Cell(4224, 4, 1), QStringLiteral("12|12"));
  EXPECT_EQ(Cell(4224, 6, 1), QStringLiteral("5|5"));
  EXPECT_EQ(Cell(4224, 7, 1), QStringLiteral("300|300"));
  // Column 0 has a place in the grid but no field in the record, so nothing may be stored there.
  EXPECT_EQ(Text(4224, 0, 1), QByteArray("?"));

  TLegacyRecord hops(1027, QStringLiteral("Chmelnice"));
  hops.Short(151, QStringLiteral("drátěnka")).Int(280, 1).Cell(390, 16, QStringLiteral("8"), 8);
  // The text has room 64 here, which puts its Double at 292 + 65 = 357. The space in 2 500 must
  // survive in the text while the number is plain 2500.
  hops.Short(292, QStringLiteral("2 500")).Double(357, 2500);
  ConvertOne(hops);
  EXPECT_EQ(Engine.ReadInteger(4223, 0, 0, -1), 2);
  EXPECT_EQ(Engine.ReadInteger(4223, 0, 1, -1), 6);
  EXPECT_EQ(FromCp1250(Text(4223, 5, 0)), QStringLiteral("Plocha\r\nchmelnice [m2]"));
  EXPECT_EQ(Cell(4223, 1, 1), QStringLiteral("drátěnka|1"));
  EXPECT_EQ(Cell(4223, 2, 1), QStringLiteral("8|8"));
  EXPECT_EQ(Cell(4223, 5, 1), QStringLiteral("2 500|2500"));

  TLegacyRecord map(1033, QStringLiteral("Parcela"));
  // Text and number of the second field are far apart, at 176 and 432, and still have to meet in
  // one cell. The first field is an ordinary cell with its number directly behind the text.
  map.Cell(151, 16, QStringLiteral("850"), 850).Short(176, QStringLiteral("640")).Double(432, 640);
  ConvertOne(map);
  EXPECT_EQ(Engine.ReadInteger(4222, 0, 0, -1), 2);
  EXPECT_EQ(Engine.ReadInteger(4222, 0, 1, -1), 4);
  EXPECT_EQ(FromCp1250(Text(4222, 2, 0)), QStringLiteral("Kč/m2"));
  EXPECT_EQ(Cell(4222, 2, 1), QStringLiteral("850|850"));
  EXPECT_EQ(Cell(4222, 3, 1), QStringLiteral("640|640"));
  EXPECT_EQ(Text(4222, 1, 1), QByteArray("?"));
}

// Both forest kinds use grid 4182 but fill its columns from different offsets, and one has two
// columns more.
TEST_F(Zaznamy314, AForestStandBecomesRowOneOfItsGrid) {
  const struct {
    int Kind;
    int Cols;
    // Most pairs are an ordinary cell, with the Double 17 bytes after the text. The pair 196 and
    // 325 is not, so the number's offset cannot be worked out from the text's.
    std::vector<std::pair<int, int>> Cells; // text and Double offsets from column 2 on
  } cases[] = {
      {1023, 10, {{383, 400}, {333, 350}, {483, 500}, {408, 425}, {433, 450}, {458, 475}, {196, 325}}},
      {1024, 8, {{408, 425}, {333, 350}, {433, 450}, {483, 500}, {196, 325}, {358, 375}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    TLegacyRecord r(c.Kind, QStringLiteral("Porost"));
    r.Short(151, QStringLiteral("smrk")).Int(184, 11);
    for (size_t i = 0; i < c.Cells.size(); ++i)
      r.Short(c.Cells[i].first, QStringLiteral("t%1").arg(i + 2)).Double(c.Cells[i].second, double(i + 2));
    ConvertOne(r);
    EXPECT_EQ(Engine.ReadInteger(4182, 0, 0, -1), 2);
    EXPECT_EQ(Engine.ReadInteger(4182, 0, 1, -1), c.Cols);
    EXPECT_EQ(FromCp1250(Text(4182, 1, 0)), QStringLiteral("Skupina\r\ndřeviny"));
    EXPECT_EQ(FromCp1250(Text(4182, c.Cols - 1, 0)), QStringLiteral("Podíl v\r\nporostu [%]"));
    EXPECT_EQ(Cell(4182, 1, 1), QStringLiteral("smrk|11"));
    for (size_t i = 0; i < c.Cells.size(); ++i)
      EXPECT_EQ(Cell(4182, int(i + 2), 1), QStringLiteral("t%1|%1").arg(i + 2));
    // Kind 1023 gets a last column of 100 that no field of the record provides: the single stand
    // makes up the whole. Kind 1024 ends at column 7, so column 9 must be missing.
    if (c.Kind == 1023)
      EXPECT_EQ(Cell(4182, 9, 1), QStringLiteral("100|100"));
    else
      EXPECT_EQ(Text(4182, 9, 1), QByteArray("?"));
  }
}

// Unlike the descriptions, the text of these parts is stored unpacked. It has to come out the same
// whether the record held it plain or compressed.
TEST_F(Zaznamy314, TextPartsKeepTheirTextPlain) {
  const QByteArray rtf = "{\\rtf1 \\b Úvod\\b0 }";
  for (const int kind : {1100, 1101}) {
    ConvertOne(TLegacyRecord(kind, QStringLiteral("Úvod")).Block(167, rtf));
    EXPECT_EQ(Text(4131), rtf);
    QByteArray packed;
    // A long run of one character packs very small, so the expanded text is far larger than the
    // bytes taken from the record. It must still arrive at its full 200000 bytes.
    CompressText(QByteArray(200000, 'x'), packed);
    ConvertOne(TLegacyRecord(kind, QStringLiteral("Úvod")).Bytes(167, packed));
    EXPECT_EQ(Text(4131), QByteArray(200000, 'x'));
  }
}

// A kind-1102 record with member count 3 gets three member entries and
// -10 in rows 3 to 127.
TEST_F(Zaznamy314, AGroupOfThreeGetsThreeMembers) {
  TLegacyDocument document;
  // Append gives the record's position, which is what the group stores for each member.
  const int a = document.Append(TLegacyRecord(1013, QStringLiteral("a")));
  const int b = document.Append(TLegacyRecord(1014, QStringLiteral("b")));
  const int c = document.Append(TLegacyRecord(1007, QStringLiteral("c")));
  document.Add(TLegacyRecord(1102, QStringLiteral("Skupina")).Int(151, 3).Int(155, c).Int(159, a).Int(163, b));
  Convert(document);
  OpenTag(1102);
  EXPECT_EQ(Engine.ReadInteger(4221, 0), 3);
  // The members were listed as c, a, b and read back as 4, 2, 3. The file order a, b, c would give
  // 2, 3, 4, so the group's own order is kept.
  EXPECT_EQ(Engine.ReadInteger(4130, 0, 0, 0), 4);
  EXPECT_EQ(Engine.ReadInteger(4130, 0, 0, 1), 2);
  EXPECT_EQ(Engine.ReadInteger(4130, 0, 0, 2), 3);
  // Unused places hold -10 and not 0, so a reader can tell them from an entry that was never
  // written, like the one at 128 below.
  for (int i = 3; i < 128; ++i)
    EXPECT_EQ(Engine.ReadInteger(4130, 0, 0, i), -10) << i;
  EXPECT_EQ(Engine.ReadInteger(4130, 0, 0, 128), 0);
}

// Garages and flats by comparison carry no element table: they get the
// built-in one and their fixed values.
TEST_F(Zaznamy314, ComparisonKindsGetTheirConstants) {
  for (const int kind : {1031, 1032}) {
    SCOPED_TRACE(kind);
    // Number of comparison features: 10 for kind 1031 and 22 for kind 1032. All offsets after the
    // feature list depend on it.
    const int rows = kind == 1031 ? 10 : 22;
    TLegacyRecord r(kind, QStringLiteral("Garáž"));
    r.Short(151, QStringLiteral("Praha")).Int(216, 3).Short(228, QStringLiteral("centrum")).Int(293, 1);
    r.Double(322, 12.5);
    r.Cell(330, 64, QStringLiteral("přízemí"), 0);
    // A feature takes 141 bytes, and its integer follows a text with room 128, at 129. Numbering
    // from 1 means that the last feature must read back as the row count.
    for (int i = 0; i < rows; ++i)
      r.Short(11939 + 141 * i, QStringLiteral("znak %1").arg(i)).Int(11939 + 141 * i + 129, i + 1);
    // For kind 1031 this is 11939 + 1410 = 13349, for kind 1032 it is 11939 + 3102 = 15041. Adding
    // 25 bytes for each value cell gives 13599 and 15591, where the descriptions start.
    const int values = 11939 + 141 * rows;
    r.Cell(values + 25 * (rows - 1), 16, QStringLiteral("-5"), -5);
    // The second text block lies 32799 bytes after the description, so reading it properly depends
    // on the right number of rows as well.
    r.Block(values + 25 * rows + 32799, "pásma");
    ConvertOne(r);
    EXPECT_EQ(FromCp1250(Text(4212)), QStringLiteral("Praha"));
    EXPECT_EQ(Engine.ReadInteger(4212, 0), 3);
    EXPECT_EQ(Engine.ReadInteger(4213, 0), 1);
    EXPECT_EQ(Cell(4100, 0, 1), QStringLiteral("přízemí|0"));
    // The two kinds differ in their floor grid: kind 1031 has 32 rows of 3 columns with captions,
    // kind 1032 only 5 rows of 4 and no caption in the first cell.
    EXPECT_EQ(Engine.ReadInteger(4100, 0, 0, -1), kind == 1031 ? 32 : 5);
    EXPECT_EQ(Engine.ReadInteger(4100, 0, 1, -1), kind == 1031 ? 3 : 4);
    EXPECT_EQ(Text(4100, 0, 0), kind == 1031 ? ToCp1250(QStringLiteral("Popis podlaží")) : QByteArray("?"));
    EXPECT_EQ(FromCp1250(Text(4215, 0, rows - 1)), QStringLiteral("znak %1").arg(rows - 1));
    EXPECT_EQ(Engine.ReadInteger(4215, 0, 0, rows - 1), rows);
    EXPECT_EQ(Text(4215, 0, rows), QByteArray("?"));
    EXPECT_EQ(Cell(4216, 0, rows - 1), QStringLiteral("-5|-5"));
    EXPECT_EQ(Inflated(Text(4217)), QByteArray("pásma"));
    EXPECT_EQ(Cell(4108, 0, 0), QStringLiteral("0|0"));
    // The record holds a percentage, 12.5. The stored number is the fraction 0.125, while the text
    // keeps the percentage with two decimals.
    EXPECT_EQ(Cell(4109, 0, 0), QStringLiteral("12.50 %|0.125"));
    // The default is -1, so a 0 read back can only be a value that was actually stored.
    EXPECT_EQ(Engine.ReadInteger(4099, -1), 0);
    EXPECT_EQ(Engine.ReadDouble(4099, -1), kind == 1032 ? 1950 : -1);
    EXPECT_EQ(Engine.ReadInteger(4098, -1), kind == 1031 ? 0 : -1);
    EXPECT_EQ(Engine.ReadInteger(4133, -1), kind == 1031 ? 0 : -1);
    for (const int id : {4115, 4116, 4117})
      EXPECT_FALSE(Engine.ReadBoolean(id, true)) << id;
    // An empty text and not the question mark: the entry has to exist even though there is nothing
    // in it.
    EXPECT_EQ(Text(4112), QByteArray());
    EXPECT_EQ(Engine.ReadDouble(4106, 0), 1);
    EXPECT_EQ(Engine.ReadInteger(4124, -1), 0);
    // The built-in elements: a garage of type 0, the building of 1950.
    EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), kind == 1031 ? 17 : 31);
    EXPECT_EQ(Cell(4104, 0, 0), QStringLiteral("1.00|1"));
    EXPECT_EQ(Engine.ReadInteger(4119, 0, 0, -1), kind == 1031 ? 17 : 31);
  }
}

} // namespace
