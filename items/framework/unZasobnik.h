#pragma once
// The reading side of the snippet store "zasobnik.usr" in the user-data
// folder: the snippets an item window offers for its descriptions. The file
// is a row of fixed records of 4428 bytes, little-endian: a used flag, the
// name (a length byte and 64 bytes), the flag of automatic insertion, 8
// reserved bytes, 64 item-kind codes (32-bit) and the text (4097 bytes,
// compressed behind the marker or ending with a zero byte).

#include <QString>
#include <QVector>

constexpr int kSnippetRecordSize = 4428;

struct TSnippet {
  int Record = 0; // the record number, the snippet's identity
  QString Name;
};

// The store of the user-data folder.
QString SnippetStorePath();

// The used snippets that list Kind among their codes, in Czech order of
// their names, one per name (the first record of a name wins); with
// AutomaticOnly only those marked for automatic insertion. False when the
// store cannot be opened.
bool SnippetsOfKind(const QString &Path, int Kind, bool AutomaticOnly, QVector<TSnippet> &Snippets);

// The text of record Record, line breaks as "\n". False when the store
// cannot be opened or holds no such record; a damaged compressed text raises
// the decompression error.
bool SnippetText(const QString &Path, int Record, QString &Text);
