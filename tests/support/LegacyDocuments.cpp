#include "tests/support/LegacyDocuments.h"

#include <QFile>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace {

QByteArray Cp1250(const QString &Text) {
  QStringEncoder encoder("windows-1250");
  return encoder.encode(Text);
}

} // namespace

TLegacyRecord::TLegacyRecord(int Kind, int Size) : Data(Size, '\0') {
  Int(0, Size);
  qToLittleEndian<std::uint16_t>(std::uint16_t(Kind), Data.data() + 4);
}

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

TLegacyRecord &TLegacyRecord::Short(int At, const QString &Text) {
  const QByteArray bytes = Cp1250(Text);
  Data[At] = char(bytes.size());
  return Bytes(At + 1, bytes);
}

TLegacyRecord &TLegacyRecord::Cell(int At, int N, const QString &Text, double Value) {
  Short(At, Text);
  return Double(At + N + 1, Value);
}

TLegacyRecord &TLegacyRecord::Bytes(int At, const QByteArray &Bytes) {
  if (At < 0 || At + Bytes.size() > Data.size())
    throw std::out_of_range("a field past the end of its record");
  std::memcpy(Data.data() + At, Bytes.constData(), size_t(Bytes.size()));
  return *this;
}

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
  uLongf size = compressBound(uLong(plain.size()));
  QByteArray packed(qsizetype(size), '\0');
  if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(plain.constData()),
                uLong(plain.size()), 6) != Z_OK)
    throw std::runtime_error("zlib");
  packed.resize(qsizetype(size));
  return packed;
}

void TLegacyDocument::Write(const QString &Path) const {
  QFile file(Path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write a legacy document");
  file.write(Path.endsWith(QLatin1String(".zdp"), Qt::CaseInsensitive) ? Bytes() : Compressed());
}

std::int32_t LegacyInt(const QByteArray &Data, int At) {
  return qFromLittleEndian<std::int32_t>(Data.constData() + At);
}

double LegacyDouble(const QByteArray &Data, int At) { return qFromLittleEndian<double>(Data.constData() + At); }

QString LegacyShort(const QByteArray &Data, int At) {
  QStringDecoder decoder("windows-1250");
  return decoder.decode(Data.mid(At + 1, std::uint8_t(Data[At])));
}

std::vector<QByteArray> LegacyRecords(const QByteArray &File) {
  std::vector<QByteArray> records;
  for (qsizetype at = 1024; at + 4 <= File.size();) {
    const std::int32_t size = LegacyInt(File, int(at));
    if (size <= 0 || at + size > File.size())
      throw std::runtime_error("a record past the end");
    records.push_back(File.mid(at, size));
    at += size;
  }
  return records;
}

QByteArray ReadLegacyFile(const QString &Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
