#pragma once
// A decree data file in the making, written into the test's program folder:
// numbers little-endian, strings as a length byte and code page 1250.

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/TestProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <vector>

class TDataFile {
public:
  TDataFile &Int32(qint32 Value) { return Bytes(quint32(Value), 4); }
  TDataFile &Double(double Value) { return Bytes(std::bit_cast<quint64>(Value), 8); }
  TDataFile &Word(quint16 Value) { return Bytes(Value, 2); }
  TDataFile &Byte(quint8 Value) { return Bytes(Value, 1); }
  TDataFile &Single(float Value) { return Bytes(std::bit_cast<quint32>(Value), 4); }
  TDataFile &String(const QString &Text) {
    const QByteArray bytes = ToCp1250(Text);
    FData += char(bytes.size());
    FData += bytes;
    return *this;
  }
  TDataFile &Raw(const QByteArray &Data) {
    FData += Data;
    return *this;
  }
  // The first Count bytes only: a file cut short.
  TDataFile &CutTo(qsizetype Count) {
    FData.truncate(Count);
    return *this;
  }
  qsizetype Size() const { return FData.size(); }
  const QByteArray &Data() const { return FData; }
  void Save(const QString &Name) const {
    QFile file(TestPath(Name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(FData), FData.size());
  }

private:
  TDataFile &Bytes(quint64 Value, int Count) {
    for (int i = 0; i < Count; ++i)
      FData += char((Value >> (8 * i)) & 0xFF);
    return *this;
  }
  QByteArray FData;
};

struct TKpArea {
  const char *Name;
  double First; // Kp 1; Kp n is First + (n - 1) / 100
};

// A Kp file: its title, the area count, and per area its name and 13 values.
inline TDataFile KpFile(const std::vector<TKpArea> &Areas) {
  TDataFile f;
  f.String(QStringLiteral("Kp")).Int32(qint32(Areas.size()));
  for (const TKpArea &a : Areas) {
    f.String(QString::fromUtf8(a.Name));
    for (int k = 0; k < kKpValueCount; ++k)
      f.Double(a.First + k / 100.0);
  }
  return f;
}
