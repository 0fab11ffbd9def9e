// The frame of the conversion: the project table from the file header, one
// table per record in file order, references turned into table ids, and
// the refusal of documents that cannot be read or converted.

#include "convert/uPrevodDoTabulek.h"
#include "convert/uSpolecne.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/convert/ConvertedDocument.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QDateTime>
#include <QFile>

#include <cmath>

namespace {

QByteArray FileBytes(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using PrevodDoTabulek = ConvertedDocument;

TEST_F(PrevodDoTabulek, AHeaderAloneGivesTheProjectTableAlone) {
  TLegacyDocument document(314, 3);
  document.HeaderInt(189, 3)
      .HeaderInt(193, 17)
      .HeaderInt(197, 5)
      .HeaderByte(201, 1)
      .HeaderShort(205, QStringLiteral("Znalecký posudek č. 12"))
      .HeaderShort(461, QStringLiteral("Ing. Novák"))
      .HeaderByte(717, 200)
      .HeaderByte(718, 9)
      .HeaderDouble(719, 37500.25);
  const double before = DateTimeToDayNumber(QDateTime::currentDateTime());
  Convert(document);
  const double after = DateTimeToDayNumber(QDateTime::currentDateTime());

  const std::vector<TConvertedTable> tables = Tables();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].Id, 1);
  EXPECT_EQ(tables[0].Tag, 1);
  Open(tables[0]);
  const QByteArray mark = Text(4097);
  ASSERT_EQ(mark.size(), 31);
  EXPECT_EQ(mark.left(4), QByteArray("VA\0\0", 4));
  EXPECT_GE(Engine.ReadDouble(11, 0), before);
  EXPECT_LE(Engine.ReadDouble(11, 0), after);
  EXPECT_EQ(Engine.ReadInteger(12, 0), 400);
  EXPECT_EQ(Engine.ReadInteger(2, 0), 3);
  EXPECT_EQ(Engine.ReadDouble(10, 0), 37500.25);
  EXPECT_EQ(Engine.ReadInteger(1, 0), 19990127);
  EXPECT_EQ(FromCp1250(Text(3)), QStringLiteral("Znalecký posudek č. 12"));
  EXPECT_EQ(FromCp1250(Text(4)), QStringLiteral("Ing. Novák"));
  EXPECT_EQ(Engine.ReadInteger(6, 0), 200);
  EXPECT_EQ(Engine.ReadInteger(5, 0), 9);
  EXPECT_EQ(Engine.ReadInteger(7, 0), 17);
  EXPECT_TRUE(Engine.ReadBoolean(8, false));
  EXPECT_TRUE(Engine.ReadBoolean(9, false));
  EXPECT_FALSE(QFile::exists(Path + QLatin1Char('$')));
}

TEST_F(PrevodDoTabulek, TheSwitchesOfTheHeaderAreOffForZeroAndNegativeValues) {
  TLegacyDocument document;
  document.HeaderInt(197, -3).HeaderByte(201, 0);
  Convert(document);
  OpenTag(1);
  EXPECT_FALSE(Engine.ReadBoolean(8, true));
  EXPECT_FALSE(Engine.ReadBoolean(9, true));
}

// The low seven bits name the decree; the whole byte is the document's
// decree index that the built-in shares go by.
TEST_F(PrevodDoTabulek, TheDecreeIndexNamesTheDecree) {
  const struct {
    std::uint8_t Byte;
    int Decree;
  } cases[] = {{0, 19940178}, {1, 19950295}, {2, 19970279}, {3, 19990127},    {4, 20000173},
               {5, 20010338}, {6, 20020325}, {7, 20020540}, {0x87, 20020540}, {0x80, 19940178}};
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.Byte));
    Convert(TLegacyDocument(314, c.Byte));
    OpenTag(1);
    EXPECT_EQ(Engine.ReadInteger(1, 0), c.Decree);
    EXPECT_EQ(IndexVyhlaskyDokumentu, c.Byte);
  }
}

TEST_F(PrevodDoTabulek, TheDocumentsDecimalPlacesAreKeptForTheConversion) {
  Convert(TLegacyDocument().HeaderInt(189, 4));
  EXPECT_EQ(DesetinnaMistaDokumentu, 4);
}

// An unknown decree is an error the caller shows: no box from the
// conversion, and the document is left as it was.
TEST_F(PrevodDoTabulek, AnUnknownDecreeIsRefusedWithItsOwnError) {
  for (const std::uint8_t index : {std::uint8_t(8), std::uint8_t(0x7F), std::uint8_t(0x88)}) {
    SCOPED_TRACE(int(index));
    TScriptedUserInterface ui;
    TLegacyDocument document(314, index);
    document.Add(TLegacyRecord(1013, QStringLiteral("Kůlna")));
    const QString path = TestPath(QStringLiteral("neznama.zdp"));
    document.Save(path);
    try {
      PrevedDoTabulek(path);
      ADD_FAILURE() << "converted";
    } catch (const EUnknownDecree &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Neznámá vyhláška !!!"));
    }
    EXPECT_TRUE(ui.Shown.isEmpty());
    EXPECT_EQ(FileBytes(path), document.Bytes());
    EXPECT_FALSE(QFile::exists(path + QLatin1Char('$')));
  }
}

TEST_F(PrevodDoTabulek, RecordsBecomeTablesInFileOrderFromIdTwo) {
  TLegacyDocument document;
  document.Add(TLegacyRecord(1013, QStringLiteral("Kůlna")));
  document.Add(TLegacyRecord(1029, QStringLiteral("neznámá"), 400));
  document.Add(TLegacyRecord(1014, QStringLiteral("Plot")));
  document.Add(TLegacyRecord(1030, QStringLiteral("neznámá"), 400));
  document.Add(TLegacyRecord(1035, QStringLiteral("neznámá"), 400));
  document.Add(TLegacyRecord(1103, QStringLiteral("neznámá"), 400));
  document.Add(TLegacyRecord(1013, QStringLiteral("Sklep")));
  Convert(document);
  const std::vector<TConvertedTable> tables = Tables();
  ASSERT_EQ(tables.size(), 4u);
  const int tags[] = {1, 1013, 1014, 1013};
  const char *names[] = {nullptr, "Kůlna", "Plot", "Sklep"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tables[size_t(i)].Id, i + 1);
    EXPECT_EQ(tables[size_t(i)].Tag, tags[i]);
    if (names[i]) {
      Open(tables[size_t(i)]);
      EXPECT_EQ(FromCp1250(Text(kItemNameIdent)), QString::fromUtf8(names[i]));
    }
  }
}

// The records of every kind stand in the one section the document gets, 0,
// groups and text parts too: without the number no tree, report or merge
// finds them.
TEST_F(PrevodDoTabulek, EveryTableStandsInSectionZero) {
  TLegacyDocument document;
  for (const int kind : {1003, 1016, 1020, 1100, 1101, 1102})
    document.Add(TLegacyRecord(kind, QStringLiteral("Položka %1").arg(kind)));
  Convert(document);
  const std::vector<TConvertedTable> tables = Tables();
  ASSERT_EQ(tables.size(), 7u);
  for (const TConvertedTable &t : tables) {
    if (t.Tag == 1) // the project table
      continue;
    SCOPED_TRACE(t.Tag);
    Open(t);
    EXPECT_EQ(Engine.ReadInteger(kItemSectionIdent, -1), 0);
  }
}

// References hold record positions: a converted record's gives its table
// id, any other position -10; below -10 nothing is looked up.
TEST_F(PrevodDoTabulek, ReferencesBecomeTableIds) {
  TLegacyDocument document;
  const int house = document.Append(TLegacyRecord(1003, QStringLiteral("Dům")));
  const int skipped = document.Append(TLegacyRecord(1029, QStringLiteral("neznámá"), 400));
  const int intro = document.Append(TLegacyRecord(1100, QStringLiteral("Úvod")));
  const struct {
    double Position;
    int Id;
  } cases[] = {
      {double(house), 2}, {double(skipped), -10}, {double(intro), -10}, {-1, -10},          {-9, -10}, {-10, -10},
      {-11, -11},         {house + 0.75, 2},      {1e12, -10},          {std::nan(""), -10}};
  for (const auto &c : cases)
    document.Add(
        TLegacyRecord(1010, QStringLiteral("Památka")).Short(151, QStringLiteral("Dům")).Double(280, c.Position));
  Convert(document);
  const std::vector<TConvertedTable> tables = Tables();
  ASSERT_EQ(tables.size(), 3u + std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Position);
    Open(tables[3 + i]);
    EXPECT_EQ(Engine.ReadInteger(kOldReference1Ident, 0), cases[i].Id);
    EXPECT_EQ(FromCp1250(Text(kOldReference1Ident)), QStringLiteral("Dům"));
  }
}

TEST_F(PrevodDoTabulek, TheThreeReferencesOfALargeReservoirAreEachTurned) {
  TLegacyDocument document;
  const int plot = document.Append(TLegacyRecord(1016, QStringLiteral("Pozemek")));
  const int pond = document.Append(TLegacyRecord(1020, QStringLiteral("Rybník")));
  document.Add(TLegacyRecord(1022, QStringLiteral("Nádrž")).Double(334, pond).Double(475, -1).Double(33440, plot));
  Convert(document);
  OpenTag(1022);
  EXPECT_EQ(Engine.ReadInteger(kOldReference1Ident, 0), 3);
  EXPECT_EQ(Engine.ReadInteger(kOldReference2Ident, 0), -10);
  EXPECT_EQ(Engine.ReadInteger(kOldReference3Ident, 0), 2);
}

TEST_F(PrevodDoTabulek, GroupMembersBecomeTableIds) {
  TLegacyDocument document;
  const int house = document.Append(TLegacyRecord(1003, QStringLiteral("Dům")));
  const int clause = document.Append(TLegacyRecord(1101, QStringLiteral("Doložka")));
  const int skipped = document.Append(TLegacyRecord(1030, QStringLiteral("neznámá"), 400));
  const int garage = document.Append(TLegacyRecord(1006, QStringLiteral("Garáž")));
  TLegacyRecord group(1102, QStringLiteral("Skupina"));
  group.Int(151, 5).Int(155, garage).Int(159, clause).Int(163, skipped).Int(167, house).Int(171, 12345);
  // A position past the member count is no member.
  group.Int(175, house);
  document.Add(group);
  Convert(document);
  OpenTag(1102);
  EXPECT_EQ(Engine.ReadInteger(kOldGroupMemberCountIdent, 0), 5);
  const int members[] = {4, -10, -10, 2, -10};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Engine.ReadInteger(kOldGroupMembersIdent, 0, 0, i), members[i]) << i;
  for (int i = 5; i < 128; ++i)
    EXPECT_EQ(Engine.ReadInteger(kOldGroupMembersIdent, 0, 0, i), -10) << i;
}

// A size that does not carry the walk past the record's own header, a record
// running past the end of the file or a header cut short: the document is
// damaged, refused, and left as it was.
TEST_F(PrevodDoTabulek, ADamagedDocumentIsRefusedAndLeftAsItWas) {
  struct Case {
    const char *What;
    QByteArray Bytes;
  };
  TLegacyDocument good;
  good.Add(TLegacyRecord(1013, QStringLiteral("Kůlna")));
  std::vector<Case> cases;
  for (const int size : {0, 4, 150, -1, -41269}) {
    TLegacyRecord r(1013, QStringLiteral("Kůlna"));
    r.Int(0, size);
    TLegacyDocument d;
    d.Add(r);
    cases.push_back({"size below the header", d.Bytes()});
  }
  {
    TLegacyRecord r(1013, QStringLiteral("Kůlna"));
    r.Int(0, RecordSize314(1013) + 1);
    TLegacyDocument d;
    d.Add(r);
    cases.push_back({"record past the end", d.Bytes()});
  }
  cases.push_back({"last record cut", good.Bytes().left(good.Bytes().size() - 1)});
  cases.push_back({"record header cut", good.Bytes().left(1024 + 100)});
  cases.push_back({"file header cut", good.Bytes().left(1000)});
  cases.push_back({"empty file", QByteArray()});
  {
    // Smaller than the fields of its kind.
    TLegacyDocument d;
    d.Add(TLegacyRecord(1000, QStringLiteral("Budova"), 200));
    cases.push_back({"record smaller than its fields", d.Bytes()});
  }
  const QString path = TestPath(QStringLiteral("poskozeny.zdp"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.Bytes);
    }
    try {
      PrevedDoTabulek(path);
      ADD_FAILURE() << "converted";
    } catch (const EFileException &e) {
      EXPECT_EQ(e.Message(), DamagedFileMessage());
    }
    EXPECT_EQ(FileBytes(path), c.Bytes);
    EXPECT_FALSE(QFile::exists(path + QLatin1Char('$')));
  }
}

// A text value behind the marker that does not inflate: its length past
// the block, a stream cut short or no stream at all.
TEST_F(PrevodDoTabulek, ADamagedTextValueIsRefused) {
  QByteArray whole;
  CompressText(QByteArray(5000, 'a'), whole);
  const QByteArray marker(kCompressedTextMarker);
  const QByteArray blocks[] = {
      marker + QByteArray("\xff\xff\x00\x00", 4) + QByteArray(10, 'x'),
      marker + QByteArray("\xff\xff\xff\xff", 4),
      marker + QByteArray("\x08\x00\x00\x00", 4) + QByteArray("not zlib"),
      whole.left(whole.size() - 4),
  };
  const QString path = TestPath(QStringLiteral("text.zdp"));
  for (const QByteArray &block : blocks) {
    TLegacyDocument document;
    document.Add(TLegacyRecord(1014, QStringLiteral("Plot")).Bytes(253, block));
    document.Save(path);
    try {
      PrevedDoTabulek(path);
      ADD_FAILURE() << "converted";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), DamagedFileMessage());
    }
    EXPECT_EQ(FileBytes(path), document.Bytes());
    EXPECT_FALSE(QFile::exists(path + QLatin1Char('$')));
  }
}

// The oldest versions' kinds below 1000 are left out, like any kind the
// layouts do not list: the records around them still convert, and a
// reference to one of them leads nowhere.
TEST_F(PrevodDoTabulek, ARecordOfAKindBelow1000IsLeftOutAndTheRestConverted) {
  for (const int kind : {0, 520, 999}) {
    SCOPED_TRACE(kind);
    TLegacyDocument document;
    document.Add(TLegacyRecord(1013, QStringLiteral("Kůlna")));
    const int old = document.Append(TLegacyRecord(kind, QStringLiteral("Rybník Návesní"), RecordSize314(1020)));
    document.Add(
        TLegacyRecord(1010, QStringLiteral("Památka")).Short(151, QStringLiteral("Rybník")).Double(280, old));
    Convert(document);
    const std::vector<TConvertedTable> tables = Tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[1].Tag, 1013);
    EXPECT_EQ(tables[2].Tag, 1010);
    EXPECT_EQ(tables[2].Id, 3);
    Open(tables[2]);
    EXPECT_EQ(Engine.ReadInteger(kOldReference1Ident, 0), -10);
  }
}

// The element table's header row counts its rows: a count the 40 rows
// cannot hold is damage, not a grid of a million rows.
TEST_F(PrevodDoTabulek, AnElementCountBeyondTheTableIsDamage) {
  for (const double count : {41.0, 1e9, -5.0, std::nan("")}) {
    SCOPED_TRACE(count);
    TLegacyDocument document;
    document.Add(TLegacyRecord(1003, QStringLiteral("Dům")).Double(12283 + 65, count));
    const QString path = TestPath(QStringLiteral("tabulka.zdp"));
    document.Save(path);
    EXPECT_THROW(PrevedDoTabulek(path), EFileException);
    EXPECT_EQ(FileBytes(path), document.Bytes());
  }
}

TEST_F(PrevodDoTabulek, AGroupOfMoreMembersThanItHoldsIsDamage) {
  for (const int count : {129, -1}) {
    TLegacyDocument document;
    document.Add(TLegacyRecord(1102, QStringLiteral("Skupina")).Int(151, count));
    const QString path = TestPath(QStringLiteral("skupina.zdp"));
    document.Save(path);
    EXPECT_THROW(PrevedDoTabulek(path), EFileException) << count;
  }
}

TEST_F(PrevodDoTabulek, AMissingDocumentIsAnInputOutputError) {
  EXPECT_THROW(PrevedDoTabulek(TestPath(QStringLiteral("neni.zdp"))), EInOutError);
  EXPECT_FALSE(QFile::exists(TestPath(QStringLiteral("neni.zdp$"))));
}

} // namespace
