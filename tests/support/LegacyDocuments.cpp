/*
 * Builds documents of old file layouts byte by byte for tests, and takes such files apart again. A
 * file is a 1024-byte header followed by records laid end to end, each starting with its size in
 * four bytes and its kind in two, little-endian. Record setters write fields at fixed offsets; a
 * document collects finished records and joins them, plain or compressed. Some records point to
 * others by file position, so the order in which records are added, and their exact sizes, decide
 * what those pointers must hold.
 */
#include "tests/support/LegacyDocuments.h"

#include <QFile>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace {

// The code page has one byte per character, so the length byte in front of a text counts
// characters too: "Dům" takes 3 bytes here, but 4 in UTF-8.
QByteArray Cp1250(const QString &Text) {
  QStringEncoder encoder("windows-1250");
  return encoder.encode(Text);
}

} // namespace

// Gives 0 for a kind that is not in the table, such as 1029. The constructor that takes its size
// from here then makes an empty record, without size, kind or name.
int RecordSize314(int Kind) {
  struct Size {
    int Kind, Bytes;
  };
  static constexpr Size kSizes[] = {
      {1000, 164140}, {1001, 164140}, {1002, 42132}, {1003, 152193}, {1004, 152100}, {1005, 152100},
      {1006, 152100}, {1007, 41535},  {1008, 41937}, {1009, 41851},  {1010, 47637},  {1011, 142096},
      {1012, 71624},  {1013, 41269},  {1014, 41244}, {1015, 41529},  {1016, 41829},  {1017, 55739},
      {1018, 55697},  {1019, 41737},  {1020, 71247}, {1021, 71002},  {1022, 41499},  {1023, 41524},
      {1024, 41499},  {1025, 95720},  {1026, 41428}, {1027, 41481},  {1028, 113000}, {1031, 87389},
      {1032, 89381},  {1033, 41481},  {1034, 41339}, {1100, 262312}, {1101, 262312}, {1102, 33466},
  };
  for (const Size &s : kSizes)
    if (s.Kind == Kind)
      return s.Bytes;
  return 0;
}

// The record starts zero-filled, so fields that are never set read as 0 or as empty texts. The
// size checks allow records too short for their own header: one of 5 bytes gets its size but no
// kind.
TLegacyRecord::TLegacyRecord(int Kind, int Size) : Data(Size, '\0') {
  if (Size >= 4)
    Int(0, Size);
  if (Size >= 6)
    qToLittleEndian<std::uint16_t>(std::uint16_t(Kind), Data.data() + 4);
}

TLegacyRecord::TLegacyRecord(int Kind, const QString &Name) : TLegacyRecord(Kind, Name, RecordSize314(Kind)) {}

TLegacyRecord::TLegacyRecord(int Kind, const QString &Name, int Size) : TLegacyRecord(Kind, Size) {
  // The name field ends where the record header does.
  if (Size >= 151)
    Short(6, Name);
}

// At must lie inside the record; the range check is in Bytes, which this setter, Int and Double do
// not go through.
TLegacyRecord &TLegacyRecord::Byte(int At, std::uint8_t Value) {
  Data[At] = char(Value);
  return *this;
}

TLegacyRecord &TLegacyRecord::Int(int At, std::int32_t Value) {
  qToLittleEndian<std::int32_t>(Value, Data.data() + At);
  return *this;
}

TLegacyRecord &TLegacyRecord::Double(int At, double Value) {
  qToLittleEndian<double>(Value, Data.data() + At);
  return *this;
}

// Writes a length byte and then the text, so the text can have at most 255 bytes. What stood
// behind a shorter text stays there.
TLegacyRecord &TLegacyRecord::Short(int At, const QString &Text) {
  const QByteArray bytes = Cp1250(Text);
  Data[At] = char(bytes.size());
  return Bytes(At + 1, bytes);
}

// A text field with room for N characters, followed directly by its number. Cell(1405, 16, "120",
// 120) puts the length at 1405, the text from 1406 and the number at 1422; the cell ends before
// 1430.
TLegacyRecord &TLegacyRecord::Cell(int At, int N, const QString &Text, double Value) {
  Short(At, Text);
  return Double(At + N + 1, Value);
}

TLegacyRecord &TLegacyRecord::Bytes(int At, const QByteArray &Bytes) {
  // A field may end exactly at the end of the record, but not one byte later.
  if (At < 0 || At + Bytes.size() > Data.size())
    throw std::out_of_range("a field past the end of its record");
  std::memcpy(Data.data() + At, Bytes.constData(), size_t(Bytes.size()));
  return *this;
}

int TLegacyRecord::Kind() const { return qFromLittleEndian<std::uint16_t>(Data.constData() + 4); }

// The closing zero counts as part of the field and must fit in the record too.
TLegacyRecord &TLegacyRecord::Block(int At, const QByteArray &Text) { return Bytes(At, Text + QByteArray(1, '\0')); }

// Changes just the stored size, not the length of Data, so the two can differ. Offset goes by the
// real length, LegacyRecords by the stored one.
TLegacyRecord &TLegacyRecord::SizeField(std::int32_t Size) { return Int(0, Size); }

TLegacyDocument::TLegacyDocument(int Version, std::uint8_t Decree, std::int32_t Decimals) : Header(1024, '\0') {
  Header[151] = char(Decree);
  qToLittleEndian<std::int32_t>(Version, Header.data() + 185);
  qToLittleEndian<std::int32_t>(Decimals, Header.data() + 189);
}

TLegacyDocument &TLegacyDocument::Add(const TLegacyRecord &Record) {
  Records.push_back(Record);
  return *this;
}

// The position is taken before the record is added, when the end of the file is where it will
// start; the first record gives 1024.
int TLegacyDocument::Append(const TLegacyRecord &Record) {
  const std::int64_t at = Offset(Records.size());
  Add(Record);
  return int(at);
}

TLegacyDocument &TLegacyDocument::HeaderByte(int At, std::uint8_t Value) {
  Header[At] = char(Value);
  return *this;
}

TLegacyDocument &TLegacyDocument::HeaderInt(int At, std::int32_t Value) {
  qToLittleEndian<std::int32_t>(Value, Header.data() + At);
  return *this;
}

TLegacyDocument &TLegacyDocument::HeaderDouble(int At, double Value) {
  qToLittleEndian<double>(Value, Header.data() + At);
  return *this;
}

// Replaces as many bytes as it writes, so the header keeps its 1024 bytes as long as the text ends
// inside it. Offset relies on that length.
TLegacyDocument &TLegacyDocument::HeaderShort(int At, const QString &Text) {
  const QByteArray bytes = Cp1250(Text);
  Header[At] = char(bytes.size());
  Header.replace(At + 1, bytes.size(), bytes);
  return *this;
}

// Adds up the records before Index. Index may equal the number of records, which gives the
// position of the next one to be added, but must not be greater.
std::int64_t TLegacyDocument::Offset(std::size_t Index) const {
  std::int64_t at = 1024;
  for (std::size_t i = 0; i < Index; ++i)
    at += Records[i].Data.size();
  return at;
}

QByteArray TLegacyDocument::Bytes() const {
  QByteArray file = Header;
  for (const TLegacyRecord &r : Records)
    file += r.Data;
  return file;
}

QByteArray TLegacyDocument::Compressed() const {
  const QByteArray plain = Bytes();
  // Goes in as the room available, here the worst case for this input, and comes back from
  // compress2 as the length used; the resize below cuts the rest off.
  uLongf size = compressBound(uLong(plain.size()));
  QByteArray packed(qsizetype(size), '\0');
  if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(plain.constData()),
                uLong(plain.size()), 6) != Z_OK)
    throw std::runtime_error("zlib");
  packed.resize(qsizetype(size));
  return packed;
}

namespace {

void WriteFile(const QString &Path, const QByteArray &Data) {
  QFile file(Path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Data) != Data.size())
    throw std::runtime_error("cannot write a legacy document");
}

} // namespace

void TLegacyDocument::Write(const QString &Path) const {
  // A .zdp file is written plain and any other name compressed; Save writes plain bytes whatever
  // the name.
  WriteFile(Path, Path.endsWith(QLatin1String(".zdp"), Qt::CaseInsensitive) ? Bytes() : Compressed());
}

void TLegacyDocument::Save(const QString &Path) const { WriteFile(Path, Bytes()); }

std::int32_t LegacyInt(const QByteArray &Data, int At) {
  return qFromLittleEndian<std::int32_t>(Data.constData() + At);
}

double LegacyDouble(const QByteArray &Data, int At) { return qFromLittleEndian<double>(Data.constData() + At); }

QString LegacyShort(const QByteArray &Data, int At) {
  QStringDecoder decoder("windows-1250");
  // Without the cast a length above 127 could turn negative where char is signed, and mid would
  // then return all the rest of the data.
  return decoder.decode(Data.mid(At + 1, std::uint8_t(Data[At])));
}

// Expects the plain, uncompressed bytes. Each returned piece is a whole record with its size and
// kind, and fewer than 4 bytes left at the end are ignored.
std::vector<QByteArray> LegacyRecords(const QByteArray &File) {
  std::vector<QByteArray> records;
  for (qsizetype at = 1024; at + 4 <= File.size();) {
    const std::int32_t size = LegacyInt(File, int(at));
    // A size of 0 would keep the loop at the same place for ever, and a negative one would send it
    // backwards.
    if (size <= 0 || at + size > File.size())
      throw std::runtime_error("a record past the end");
    records.push_back(File.mid(at, size));
    at += size;
  }
  return records;
}

// An empty result means either an empty file or one that could not be opened.
QByteArray ReadLegacyFile(const QString &Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// A family house of the oldest layout with one element priced in parts.
TLegacyRecord OldFamilyHouse() {
  TLegacyRecord d(1003, 32990);
  // The table at 12218 has rows 200 bytes apart, so 12218 + 200 + 17 is a field of its second row.
  // The counts 10 and 11 of the last two texts include the closing zero; "á" takes two bytes in
  // UTF-8.
  d.Short(151, QStringLiteral("Rodinný dům"))
      .Int(216, 2)
      .Double(220, 150)
      .Double(12107, 1)
      .Byte(12190, 1)
      .Double(12218 + 42, 0.3)
      .Double(12218 + 67, 0.1)
      .Double(12218 + 200 + 17, 0.05)
      .Double(12218 + 200 + 42, 0.15)
      .Short(15218, QStringLiteral("0.5:0.5"))
      .Short(15218 + 274, QStringLiteral("2"))
      .Short(23438, QStringLiteral("7"))
      .Bytes(27548, QByteArray("Poznámka", 10))
      .Bytes(28605, QByteArray("Popis domu", 11));
  return d;
}

TLegacyRecord Pond313(int Kind) {
  // Both kinds share the field offsets used below and differ in length. The cells are 25 bytes
  // each (1 + 16 + 8), so 1405 and 1430 adjoin, and the byte at 1455 follows directly.
  TLegacyRecord p(Kind, Kind == 1020 ? 34827 : 34582);
  p.Short(151, QStringLiteral("Rybník"))
      .Double(485, 12.5)
      .Byte(1404, 1)
      .Cell(1405, 16, QStringLiteral("120"), 120)
      .Cell(1430, 16, QStringLiteral("2"), 2)
      .Byte(1455, 1)
      .Cell(1456, 16, QStringLiteral("80"), 80)
      .Cell(1481, 16, QStringLiteral("300"), 300);
  return p;
}

} // namespace

std::vector<TLegacySample> LegacySampleDocuments() {
  std::vector<TLegacySample> samples;

  TLegacyDocument current(314);
  current.Add(TLegacyRecord(1016, 41829).Short(151, QStringLiteral("Zahrada")));
  samples.push_back({QStringLiteral("version-314"), current});

  TLegacyDocument ponds(313);
  ponds.Add(Pond313(1020)).Add(Pond313(1021));
  // Points to the second pond: 1024 + 34827 = 35851, stored as a double. A record must already be
  // added before its position can be asked for.
  ponds.Add(TLegacyRecord(1010, 600).Double(280, double(ponds.Offset(1))));
  // A 2 followed by two positions, those of the first pond (1024) and of the 1010 record (70433).
  ponds.Add(TLegacyRecord(1102, 600).Int(151, 2).Int(155, int(ponds.Offset(0))).Int(159, int(ponds.Offset(2))));
  samples.push_back({QStringLiteral("ponds-313"), ponds});

  TLegacyDocument land(310, 7);
  TLegacyRecord field(1017, 39355);
  // Offsets within the row at 347: the number at 138 takes 8 bytes and ends where the text at 146
  // begins.
  field.Short(347, QStringLiteral("Pole")).Short(347 + 146, QStringLiteral("50100")).Double(347 + 138, 1500);
  field.Cell(6423, 32, QStringLiteral("5 %"), 5);
  land.Add(field);
  land.Add(TLegacyRecord(1018, 39313).Short(347 + 146, QStringLiteral("1A")));
  land.Add(TLegacyRecord(1025, 33267).Short(151, QStringLiteral("Jabloň")).Int(184, 3).Int(431, 1));
  land.Add(TLegacyRecord(1028, 33357).Short(151, QStringLiteral("Tis")).Int(280, 19).Int(546, 11));
  land.Add(TLegacyRecord(1000, 5000).Short(151, QStringLiteral("Dům")));
  samples.push_back({QStringLiteral("land-310"), land});

  TLegacyDocument oldest(300, 7);
  oldest.Add(OldFamilyHouse());
  TLegacyRecord flat(1011, 30000);
  flat.Short(1114, QStringLiteral("Byt 2+1")).Byte(22123, 1).Double(374, double(oldest.Offset(0)));
  oldest.Add(flat);
  oldest.Add(TLegacyRecord(1012, 8808).Double(280, double(oldest.Offset(0))).Double(305, 50));
  TLegacyRecord plot(1016, 5125);
  plot.Short(151, QStringLiteral("Zahrada")).Cell(4870, 16, QStringLiteral("850"), 850);
  oldest.Add(plot);
  // Refers to the plot, the record with index 3, at 1024 + 32990 + 30000 + 8808 = 72822.
  oldest.Add(TLegacyRecord(1022, 4868).Double(334, double(oldest.Offset(3))));
  oldest.Add(TLegacyRecord(1020, 6388).Byte(1455, 1).Cell(1456, 16, QStringLiteral("80"), 80));
  oldest.Add(TLegacyRecord(1025, 4751).Short(4527, QStringLiteral("1990")));
  // The text is written without a closing zero; the zero-filled record supplies it.
  oldest.Add(TLegacyRecord(1100, 32966)
                 .Bytes(167, QByteArray("{\\rtf1 \\protect ..........<konec str\\'e1nky>.........."
                                        " \\protect0 dal}")));
  oldest.Add(TLegacyRecord(1101, 4296).Bytes(167, QByteArray("Znalec")));
  oldest.Add(TLegacyRecord(1102, 4796).Int(151, 2).Int(155, int(oldest.Offset(1))).Int(159, int(oldest.Offset(5))));
  samples.push_back({QStringLiteral("oldest-300"), oldest});

  TLegacyDocument outbuildings(250, 5, 3);
  // The row offsets 17, 42 and 67 are those of the old family house, but the table starts
  // elsewhere for each kind: at 17375, 12189 and 24229.
  outbuildings.Add(
      TLegacyRecord(1005, 34048).Double(12078, 1).Double(17375 + 42, 0.2).Short(20375, QStringLiteral("1")));
  outbuildings.Add(TLegacyRecord(1006, 34048).Double(12078, 2));
  outbuildings.Add(TLegacyRecord(1004, 32961).Double(12078, 1).Double(12189 + 17, 0.1));
  outbuildings.Add(TLegacyRecord(1001, 45001).Double(24118, 1).Double(24229 + 67, 0.2));
  samples.push_back({QStringLiteral("outbuildings-250"), outbuildings});
  return samples;
}

// Repeats five records in turn until there are Items of them; 7 gives two houses, two flats and
// one of each other kind. Items must not be negative, since it is compared as an unsigned number.
TLegacyDocument LegacyLargeDocument(int Items) {
  TLegacyDocument d(300, 7);
  for (int i = 0; d.Records.size() < size_t(Items); ++i) {
    switch (i % 5) {
    case 0:
      d.Add(OldFamilyHouse());
      break;
    case 1:
      // The record just before is the house of the same round, so each flat points to its own
      // house: the first to 1024, the second to 79823, one round of 78799 bytes later.
      d.Add(TLegacyRecord(1011, 30000).Byte(22123, 1).Double(374, double(d.Offset(d.Records.size() - 1))));
      break;
    case 2:
      d.Add(TLegacyRecord(1016, 5125).Cell(4870, 16, QStringLiteral("850"), 850));
      break;
    case 3:
      d.Add(TLegacyRecord(1020, 6388).Byte(1404, 1).Cell(1405, 16, QStringLiteral("12"), 12));
      break;
    default:
      d.Add(TLegacyRecord(1101, 4296).Bytes(167, QByteArray("Znalecký posudek")));
      break;
    }
  }
  return d;
}
