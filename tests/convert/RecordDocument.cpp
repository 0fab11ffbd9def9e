/*
 * Builds the byte image of a record document: a 1024-byte header followed by the records in the
 * order they were added. Setters write little-endian values at absolute offsets and return the
 * object for chaining. Record setters all end in one bounds-checked write, while header setters
 * write directly. Adding a record copies its bytes, so it must be filled in first.
 */
#include "tests/convert/RecordDocument.h"

#include "storage/engine/unCodePage.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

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
  // A kind outside the table gives 0, hence an empty record in which any field write fails the
  // test.
  for (const Size &s : kSizes)
    if (s.Kind == Kind)
      return s.Bytes;
  return 0;
}

TRecord::TRecord(int Kind, const QString &Name) : TRecord(Kind, Name, RecordSize314(Kind)) {}

// The guards allow deliberately short records: 150 bytes get the size and kind but no name, 5
// bytes only the size.
TRecord::TRecord(int Kind, const QString &Name, int Size) : FData(Size, '\0') {
  if (Size >= 4)
    Integer(0, Size);
  if (Size >= 6)
    qToLittleEndian<quint16>(quint16(Kind), FData.data() + 4);
  if (Size >= 151)
    Text(6, Name);
}

// A write past the end is reported and dropped, because replace would otherwise lengthen the
// record and shift those after it.
TRecord &TRecord::Bytes(int Offset, const QByteArray &Bytes) {
  EXPECT_LE(Offset + Bytes.size(), FData.size()) << "field at " << Offset << " outside the record";
  if (Offset + Bytes.size() <= FData.size())
    FData.replace(Offset, Bytes.size(), Bytes);
  return *this;
}

// Stores a length byte and then the code page 1250 bytes, so "čaj" becomes 03 E8 61 6A. The text
// may have at most 255 such bytes.
TRecord &TRecord::Text(int Offset, const QString &Text) {
  const QByteArray bytes = ToCp1250(Text);
  return Bytes(Offset, QByteArray(1, char(bytes.size())) + bytes);
}

TRecord &TRecord::Double(int Offset, double Value) {
  char b[8];
  qToLittleEndian<double>(Value, b);
  return Bytes(Offset, QByteArray(b, 8));
}

TRecord &TRecord::Integer(int Offset, std::int32_t Value) {
  char b[4];
  qToLittleEndian<qint32>(Value, b);
  return Bytes(Offset, QByteArray(b, 4));
}

TRecord &TRecord::Byte(int Offset, std::uint8_t Value) { return Bytes(Offset, QByteArray(1, char(Value))); }

// With Offset 100 and Length 10 the text takes 100 to 110 including its length byte, and the value
// starts at 111. A text longer than Length would be partly overwritten by the value.
TRecord &TRecord::Cell(int Offset, int Length, const QString &Text, double Value) {
  this->Text(Offset, Text);
  return Double(Offset + Length + 1, Value);
}

TRecord &TRecord::Block(int Offset, const QByteArray &Text) { return Bytes(Offset, Text + QByteArray(1, '\0')); }

TRecordDocument::TRecordDocument(std::uint8_t DecreeIndex) : FHeader(1024, '\0') {
  HeaderByte(151, DecreeIndex);
  HeaderInteger(185, 314);
  HeaderInteger(189, 2);
}

TRecordDocument &TRecordDocument::HeaderByte(int Offset, std::uint8_t Value) {
  FHeader[Offset] = char(Value);
  return *this;
}

TRecordDocument &TRecordDocument::HeaderInteger(int Offset, std::int32_t Value) {
  qToLittleEndian<qint32>(Value, FHeader.data() + Offset);
  return *this;
}

TRecordDocument &TRecordDocument::HeaderDouble(int Offset, double Value) {
  qToLittleEndian<double>(Value, FHeader.data() + Offset);
  return *this;
}

// The text must end inside the header; replace would otherwise grow it and move every record.
TRecordDocument &TRecordDocument::HeaderText(int Offset, const QString &Text) {
  const QByteArray bytes = ToCp1250(Text);
  FHeader[Offset] = char(bytes.size());
  FHeader.replace(Offset + 1, bytes.size(), bytes);
  return *this;
}

// Returns the record's file position: the first is at 1024, and after one of 41829 bytes the next
// is at 42853.
int TRecordDocument::Add(const TRecord &Record) {
  const int position = 1024 + int(FRecords.size());
  FRecords += Record.Data();
  return position;
}

QByteArray TRecordDocument::Bytes() const { return FHeader + FRecords; }

void TRecordDocument::Save(const QString &FileName) const {
  QFile file(FileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(Bytes()), FHeader.size() + FRecords.size());
}
