#pragma once
// Whole files as bytes, for the tests that write inputs and read results.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The bytes of Soubor; "(chybí)" when it cannot be read.
inline QByteArray Obsah(const QString &Soubor) {
  QFile f(Soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

inline void Zapis(const QString &Soubor, const QByteArray &Data) {
  QFile f(Soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Data);
}
