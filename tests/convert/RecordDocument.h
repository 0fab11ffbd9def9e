#pragma once
// Record documents of version 314 as the record-based versions saved them:
// a 1024-byte header and the records back to back, built field by field.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The whole size of a version-314 record of the kind; 0 for a kind the
// version does not know.
int RecordSize314(int Kind);

class TRecord {
public:
  // A record of the kind's version-314 size, or of Size bytes.
  TRecord(int Kind, const QString &Name);
  TRecord(int Kind, const QString &Name, int Size);

  // A short text: its length byte and its characters in code page 1250.
  TRecord &Text(int Offset, const QString &Text);
  TRecord &Double(int Offset, double Value);
  TRecord &Integer(int Offset, std::int32_t Value);
  TRecord &Byte(int Offset, std::uint8_t Value);
  // A cell of Length: the short text and the Double right behind it.
  TRecord &Cell(int Offset, int Length, const QString &Text, double Value);
  // A text block: the text in code page 1250, ended by a zero byte.
  TRecord &Block(int Offset, const QByteArray &Text);
  TRecord &Bytes(int Offset, const QByteArray &Bytes);
  // Raw bytes of the record.
  QByteArray &Data() { return FData; }
  const QByteArray &Data() const { return FData; }

private:
  QByteArray FData;
};

class TRecordDocument {
public:
  // Version 314 of decree index DecreeIndex with two decimal places.
  explicit TRecordDocument(std::uint8_t DecreeIndex = 7);
  // Header fields.
  TRecordDocument &HeaderByte(int Offset, std::uint8_t Value);
  TRecordDocument &HeaderInteger(int Offset, std::int32_t Value);
  TRecordDocument &HeaderDouble(int Offset, double Value);
  TRecordDocument &HeaderText(int Offset, const QString &Text);
  // Appends the record; returns its position in the file.
  int Add(const TRecord &Record);
  void Save(const QString &FileName) const;
  QByteArray Bytes() const;

private:
  QByteArray FHeader;
  QByteArray FRecords;
};
