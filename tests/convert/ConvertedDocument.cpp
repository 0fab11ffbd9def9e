/*
 * Converts a record document into tables and reads them back through the one engine that the
 * fixture's helpers share. A conversion has to come first; after it, reads go to whichever table
 * was opened last, so switching tables needs another open.
 */
#include "tests/convert/ConvertedDocument.h"

#include "convert/uPrevodDoTabulek.h"
#include "storage/engine/unCodePage.h"
#include "tests/support/TestProgramFolder.h"

void ConvertedDocument::Convert(const TLegacyDocument &Document) {
  // A test may convert more than once under the same path, so the engine lets go of the previous
  // file before it is overwritten.
  Engine.CloseFile();
  Path = TestPath(QStringLiteral("posudek.zdp"));
  Document.Save(Path);
  PrevedDoTabulek(Path);
  Engine.SetTempFileName(Path);
  Engine.OpenFile();
}

std::vector<TConvertedTable> ConvertedDocument::Tables() {
  std::vector<TConvertedTable> tables;
  for (int p = Engine.FindFirstTable(); p > 0; p = Engine.FindNextTable(p))
    tables.push_back({p, Engine.ReadTableID(p), Engine.ReadTableTag(p)});
  return tables;
}

void ConvertedDocument::Open(const TConvertedTable &Table) {
  int id = 0, next = 0;
  Engine.OpenTable(Table.Position, id, next);
}

void ConvertedDocument::OpenTag(int Tag) {
  const int position = Engine.FindTableByTag(Tag);
  ASSERT_GT(position, 0) << "no table of kind " << Tag;
  int id = 0, next = 0;
  Engine.OpenTable(position, id, next);
}

void ConvertedDocument::ConvertOne(const TLegacyRecord &Record, std::uint8_t DecreeIndex) {
  TLegacyDocument document(314, DecreeIndex);
  document.Add(Record);
  Convert(document);
  const int kind = Record.Kind();
  OpenTag(kind);
}

QByteArray ConvertedDocument::Text(int Ident, int Col, int Row) { return Engine.ReadString(Ident, "?", Col, Row); }

// Joins both halves of a cell, so "a" with 2.5 gives "a|2.5"; the fallbacks make an absent cell
// "?|-999".
QString ConvertedDocument::Cell(int Ident, int Col, int Row) {
  return FromCp1250(Engine.ReadString(Ident, "?", Col, Row)) + QLatin1Char('|') +
         QString::number(Engine.ReadDouble(Ident, -999, Col, Row));
}
