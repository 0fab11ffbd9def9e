#pragma once
// Record documents as the record-based versions saved them: a 1024-byte
// header and fixed-layout records, plain or as one zlib stream. The tests of
// the conversion build them field by field, and so do the seeds of its fuzz
// target.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The whole size of a version-314 record of the kind; 0 for a kind the
// version does not know.
int RecordSize314(int Kind);

// One record: its size at 0 and its kind at 4, the rest zero until set.
class TLegacyRecord {
public:
  TLegacyRecord(int Kind, int Size);
  // A record named Name (the short text at 6) of the kind's version-314
  // size, or of Size bytes.
  TLegacyRecord(int Kind, const QString &Name);
  TLegacyRecord(int Kind, const QString &Name, int Size);
  TLegacyRecord &Byte(int At, std::uint8_t Value);
  TLegacyRecord &Int(int At, std::int32_t Value);
  TLegacyRecord &Double(int At, double Value);
  // A short text: its length byte and its characters in code page 1250.
  TLegacyRecord &Short(int At, const QString &Text);
  // A cell of N: a short text and the Double at At + N + 1.
  TLegacyRecord &Cell(int At, int N, const QString &Text, double Value);
  // Bytes as they stand.
  TLegacyRecord &Bytes(int At, const QByteArray &Data);
  // A text block: its characters and the NUL behind.
  TLegacyRecord &Block(int At, const QByteArray &Text);
  int Kind() const;
  // The size field alone, to damage a record.
  TLegacyRecord &SizeField(std::int32_t Size);

  QByteArray Data;
};

class TLegacyDocument {
public:
  explicit TLegacyDocument(int Version = 314, std::uint8_t Decree = 7, std::int32_t Decimals = 2);
  TLegacyDocument &Add(const TLegacyRecord &Record);
  // Adds the record and gives its file offset, which references hold.
  int Append(const TLegacyRecord &Record);
  TLegacyDocument &HeaderByte(int At, std::uint8_t Value);
  TLegacyDocument &HeaderInt(int At, std::int32_t Value);
  TLegacyDocument &HeaderDouble(int At, double Value);
  TLegacyDocument &HeaderShort(int At, const QString &Text);
  // The file offset of record Index.
  std::int64_t Offset(std::size_t Index) const;
  QByteArray Bytes() const;
  // The whole file as one zlib stream, the container of ".zp2" and ".zpp".
  QByteArray Compressed() const;
  // Writes Bytes (".zdp") or Compressed (any other name) to Path.
  void Write(const QString &Path) const;
  // Writes Bytes to Path whatever its name.
  void Save(const QString &Path) const;

  QByteArray Header;
  std::vector<TLegacyRecord> Records;
};

// A document of each record version, with the kinds whose layout changes
// on the way to version 314 and references between them; every one of them
// converts. The tests check them, the fuzz target of the conversion starts
// from them and the benchmark repeats their items.
struct TLegacySample {
  QString Name;
  TLegacyDocument Document;
};
std::vector<TLegacySample> LegacySampleDocuments();
// A document of Items items of the oldest layout: buildings, flats, land,
// ponds and text parts in turn, the flats and groups referring back.
TLegacyDocument LegacyLargeDocument(int Items);

// Readers of a record document for the tests' checks.
std::int32_t LegacyInt(const QByteArray &Data, int At);
double LegacyDouble(const QByteArray &Data, int At);
QString LegacyShort(const QByteArray &Data, int At);
// The records of a record document, from byte 1024 on, each whole.
std::vector<QByteArray> LegacyRecords(const QByteArray &File);
QByteArray ReadLegacyFile(const QString &Path);
