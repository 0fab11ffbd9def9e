#pragma once
// A record document converted into tables, opened for reading.

#include "storage/engine/unVAIOEngine.h"
#include "tests/support/LegacyDocuments.h"

#include <gtest/gtest.h>

#include <vector>

struct TConvertedTable {
  int Position;
  int Id;
  int Tag;
};

class ConvertedDocument : public ::testing::Test {
protected:
  void TearDown() override { Engine.CloseFile(); }

  // Saves Document, converts it and opens the result.
  void Convert(const TLegacyDocument &Document);
  // The live tables in file order.
  std::vector<TConvertedTable> Tables();
  // Makes the table current.
  void Open(const TConvertedTable &Table);
  // Makes the first table tagged Tag current.
  void OpenTag(int Tag);
  // Converts a document of the one record and opens its table.
  void ConvertOne(const TLegacyRecord &Record, std::uint8_t DecreeIndex = 7);
  QByteArray Text(int Ident, int Col = 0, int Row = 0);
  QString Cell(int Ident, int Col, int Row);

  QString Path = QStringLiteral("posudek.zdp");
  TVAIOEngine Engine;
};
